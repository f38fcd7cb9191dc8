-- Insurance claims: the monthly claim records that the claim engine writes per recipient, office and service kind
CREATE TABLE RECEIPT.集計情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR),
  市町村ＣＤ NUMBER(6),
  適用順位 NUMBER(3),
  サービス種類コード VARCHAR2(2 CHAR),
  利用者負担額 NUMBER(10),
  公費本人負担額 NUMBER(10)
)
/
-- Base-service reductions: per date and service organisation the reduction rate and the calculation item that represents it, read while a month's claims are made
CREATE TABLE RECEIPT.基本サービス減算実績 (
  日付 DATE NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  減算率 NUMBER(5),
  算定項目ＣＤ NUMBER(5),
  CONSTRAINT RECEIPT_基本サービス減算実績_PK PRIMARY KEY (日付, サービス機関ＣＤ)
)
/
