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
-- Claim statements as stored and the office invoice totalled from them: the statement's payers, recipient and claim header (with their short-stay twins), meal, special-resident and care-plan fee rows, and the invoice rows per office and per service type
ALTER TABLE RECEIPT.集計情報 ADD (
  点数合計 NUMBER(10),
  点数単価 NUMBER(6),
  請求額 NUMBER(10),
  公費点数合計 NUMBER(10),
  公費請求額 NUMBER(10),
  医療費点数合計 NUMBER(10),
  医療費請求額 NUMBER(10),
  医療費利用者負担額 NUMBER(10),
  公費医療点数合計 NUMBER(10),
  公費医療請求額 NUMBER(10),
  公費医療利用者負担額 NUMBER(10)
)
/
CREATE TABLE RECEIPT.基本情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  適用順位 NUMBER(3),
  公費名称 VARCHAR2(40 CHAR),
  公費負担者番号 VARCHAR2(8 CHAR),
  公費受給者番号 VARCHAR2(7 CHAR),
  保険給付率 NUMBER(3),
  公費給付率 NUMBER(3),
  保険請求額 NUMBER(10),
  保険利用者負担額 NUMBER(10),
  公費請求額 NUMBER(10),
  公費本人負担額 NUMBER(10)
)
/
CREATE TABLE RECEIPT.利用者情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  氏名 VARCHAR2(40 CHAR),
  フリガナ VARCHAR2(40 CHAR)
)
/
CREATE TABLE RECEIPT.利用者請求情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  請求状況 NUMBER(1),
  確定日付 DATE
)
/
CREATE TABLE RECEIPT.食事費用情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  適用順位 NUMBER(3),
  食事延べ日数 NUMBER(5),
  公費食事延べ日数 NUMBER(5),
  食事提供費合計 NUMBER(10),
  標準負担額月額 NUMBER(10),
  食事請求額 NUMBER(10),
  公費食事請求分 NUMBER(10)
)
/
CREATE TABLE RECEIPT.特定入所介護SVC費等 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  適用順位 NUMBER(3),
  順次番号 NUMBER(3) NOT NULL,
  費用額合計 NUMBER(10),
  保険分請求額合計 NUMBER(10),
  利用者負担額合計 NUMBER(10),
  公費負担額合計 NUMBER(10),
  公費請求額 NUMBER(10),
  公費本人負担月額 NUMBER(10)
)
/
CREATE TABLE RECEIPT.居宅SVC計画費情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  サービスコード VARCHAR2(6 CHAR),
  点数 NUMBER(10),
  請求金額 NUMBER(10),
  公費負担者番号 VARCHAR2(8 CHAR)
)
/
CREATE TABLE RECEIPT.短＿集計情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  適用順位 NUMBER(3),
  サービス種類コード VARCHAR2(2 CHAR),
  点数合計 NUMBER(10),
  点数単価 NUMBER(6),
  請求額 NUMBER(10),
  利用者負担額 NUMBER(10),
  公費点数合計 NUMBER(10),
  公費請求額 NUMBER(10),
  公費本人負担額 NUMBER(10),
  医療費点数合計 NUMBER(10),
  医療費請求額 NUMBER(10),
  医療費利用者負担額 NUMBER(10),
  公費医療点数合計 NUMBER(10),
  公費医療請求額 NUMBER(10),
  公費医療利用者負担額 NUMBER(10)
)
/
CREATE TABLE RECEIPT.短＿基本情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  適用順位 NUMBER(3),
  公費名称 VARCHAR2(40 CHAR),
  公費負担者番号 VARCHAR2(8 CHAR),
  公費受給者番号 VARCHAR2(7 CHAR),
  保険給付率 NUMBER(3),
  公費給付率 NUMBER(3),
  保険請求額 NUMBER(10),
  保険利用者負担額 NUMBER(10),
  公費請求額 NUMBER(10),
  公費本人負担額 NUMBER(10)
)
/
CREATE TABLE RECEIPT.短＿利用者情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  氏名 VARCHAR2(40 CHAR),
  フリガナ VARCHAR2(40 CHAR)
)
/
CREATE TABLE RECEIPT.短＿利用者請求情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  請求状況 NUMBER(1),
  確定日付 DATE
)
/
CREATE TABLE RECEIPT.介護給付費請求書情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  "保険・公費等区分" NUMBER(1) NOT NULL,
  法別番号 NUMBER(2) NOT NULL,
  請求情報区分 NUMBER(1) NOT NULL,
  サービス件数 NUMBER(10),
  サービス点数 NUMBER(12),
  サービス合計 NUMBER(12),
  サービス保険請求額 NUMBER(12),
  サービス公費請求額 NUMBER(12),
  サービス利用者負担 NUMBER(12),
  食費件数 NUMBER(10),
  食費延べ日数 NUMBER(10),
  食費金額 NUMBER(12),
  食費標準負担額 NUMBER(12),
  食費公費請求額 NUMBER(12),
  食費保険請求額 NUMBER(12),
  制度区分 VARCHAR2(1 CHAR)
)
/
CREATE TABLE RECEIPT.介護給付費請求書サ種 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  サービス種類コード VARCHAR2(2 CHAR) NOT NULL,
  "保険・公費等区分" NUMBER(1) NOT NULL,
  法別番号 NUMBER(2) NOT NULL,
  請求情報区分 NUMBER(1) NOT NULL,
  サービス件数 NUMBER(10),
  サービス点数 NUMBER(12),
  サービス合計 NUMBER(12),
  サービス保険請求額 NUMBER(12),
  サービス公費請求額 NUMBER(12),
  サービス利用者負担 NUMBER(12),
  食費件数 NUMBER(10),
  食費延べ日数 NUMBER(10),
  食費金額 NUMBER(12),
  食費標準負担額 NUMBER(12),
  食費公費請求額 NUMBER(12),
  食費保険請求額 NUMBER(12),
  制度区分 VARCHAR2(1 CHAR)
)
/
CREATE TABLE RECEIPT.介護給付費請求書別紙 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  サービス種類コード VARCHAR2(2 CHAR) NOT NULL,
  施設等区分 VARCHAR2(2 CHAR),
  人員配置区分 VARCHAR2(2 CHAR)
)
/
