-- Municipal short-stay programmes: each office's calculation-item entries per validity period, the quarterly usage days of its recipients and their programme registration
CREATE TABLE OPTIONS.ＳＳ算定項目マスタ (
  事業所ＣＤ NUMBER(10) NOT NULL,
  履歴ＮＯ NUMBER(5) NOT NULL,
  適用開始年月日 DATE,
  適用終了年月日 DATE,
  介_木漏_社会資源種類 NUMBER(5),
  介_木漏_利用算定項目 NUMBER(5),
  介_木漏_送迎算定項目 NUMBER(5),
  介_夕凪_社会資源種類 NUMBER(5),
  介_夕凪_利用算定項目 NUMBER(5),
  予_木漏_社会資源種類 NUMBER(5),
  予_木漏_利用算定項目 NUMBER(5),
  予_木漏_送迎算定項目 NUMBER(5),
  予_夕凪_社会資源種類 NUMBER(5),
  予_夕凪_利用算定項目 NUMBER(5),
  木漏_請求単価_基本 NUMBER(10),
  木漏_請求単価_生保 NUMBER(10),
  木漏_請求単価_送迎 NUMBER(10),
  夕凪_請求単価_基本 NUMBER(10),
  夕凪_請求単価_生保 NUMBER(10),
  CONSTRAINT OPTIONS_ＳＳ算定項目マスタ_PK PRIMARY KEY (事業所ＣＤ, 履歴ＮＯ)
)
/
CREATE TABLE OPTIONS.ＳＳ利用実績 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  事業区分 VARCHAR2(1 CHAR) NOT NULL,
  年 NUMBER(4) NOT NULL,
  四半期区分 NUMBER(1) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  サービス利用区分 VARCHAR2(1 CHAR),
  送迎利用有無 VARCHAR2(1 CHAR)
)
/
CREATE INDEX OPTIONS_ＳＳ利用実績_IX ON OPTIONS.ＳＳ利用実績 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 日付)
/
CREATE TABLE OPTIONS.ＳＳ利用者登録情報 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  事業区分 VARCHAR2(1 CHAR) NOT NULL,
  年 NUMBER(4) NOT NULL,
  四半期区分 NUMBER(1) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  登録証発行区 VARCHAR2(20 CHAR),
  登録証番号 VARCHAR2(20 CHAR),
  保険料 VARCHAR2(2 CHAR),
  登録日 DATE,
  介護保険利用単位数１ NUMBER(10),
  介護保険利用単位数２ NUMBER(10),
  介護保険利用単位数３ NUMBER(10),
  CONSTRAINT OPTIONS_ＳＳ利用者登録情報_PK PRIMARY KEY (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号)
)
/
