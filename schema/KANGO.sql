-- Home-visit nursing: the nursing stations' monthly schedules of service lines and their calculation items
CREATE TABLE KANGO.月間利用計画 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  開始時間 NUMBER(4) NOT NULL,
  開始時間枝番 NUMBER(3) NOT NULL,
  終了時間 NUMBER(4),
  しきい値 NUMBER(5),
  適用開始日 DATE,
  適用終了日 DATE,
  サービス機関ＣＤ NUMBER(10),
  給付区分 VARCHAR2(1 CHAR),
  保険対象区分 VARCHAR2(1 CHAR),
  保険給付区分 VARCHAR2(1 CHAR),
  事業所ＣＤ NUMBER(10),
  実施日付 DATE,
  実施開始時間 NUMBER(4),
  実施終了時間 NUMBER(4),
  実施状況 VARCHAR2(1 CHAR),
  取込状態 NUMBER(10),
  取込連番 NUMBER(10),
  計算順番 NUMBER(5),
  実施社会資源種類ＣＤ NUMBER(5),
  実施保険対象区分 VARCHAR2(1 CHAR),
  実施しきい値 NUMBER(5),
  CONSTRAINT KANGO_月間利用計画_PK PRIMARY KEY (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番)
)
/
CREATE TABLE KANGO.月間利用計画算定項目 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  開始時間 NUMBER(4) NOT NULL,
  開始時間枝番 NUMBER(3) NOT NULL,
  データ区分 VARCHAR2(1 CHAR) NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL,
  金額 NUMBER(12,2),
  CONSTRAINT KANGO_月間利用計画算定項目_PK PRIMARY KEY (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ)
)
/
-- Visit-nursing unplanned actuals: performed visits without a plan line, with their calculation items
CREATE TABLE KANGO.計画外実績 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10),
  実施日付 DATE NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  実施開始時間 NUMBER(4),
  実施終了時間 NUMBER(4),
  実施しきい値 NUMBER(5),
  実施開始時間枝番 NUMBER(3),
  保険給付区分 VARCHAR2(1 CHAR)
)
/
CREATE TABLE KANGO.計画外実績算定項目 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  実施日付 DATE NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  実施開始時間枝番 NUMBER(3),
  実施開始時間 NUMBER(4),
  実施算定項目ＣＤ NUMBER(5) NOT NULL
)
/
-- The recipient's exceptional per-diem days of a month in the nursing plan
CREATE TABLE KANGO.月間例外日割日 (
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  年月 VARCHAR2(6 CHAR) NOT NULL,
  自動手動区分 VARCHAR2(1 CHAR),
  例外日割日 VARCHAR2(31 CHAR),
  CONSTRAINT KANGO_月間例外日割日_PK PRIMARY KEY (利用者ID, 年月)
)
/
-- Visit-nursing plans and information letters, as far as the medical-institution master looks them up
CREATE TABLE KANGO.訪問看護計画書 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  医療機関ＣＤ NUMBER(10),
  CONSTRAINT KANGO_訪問看護計画書_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE KANGO.訪問看護情報提供書 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  医療機関ＣＤ NUMBER(10),
  CONSTRAINT KANGO_訪問看護情報提供書_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
-- Home-visit nursing: the days on which another organisation visited a recipient
CREATE TABLE KANGO.TJ他利用実績 (
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  SEQNO NUMBER(10) NOT NULL,
  日付 DATE,
  サービス機関ID NUMBER(10),
  備考 VARCHAR2(400 CHAR),
  CONSTRAINT KANGO_TJ他利用実績_PK PRIMARY KEY (利用者ID, SEQNO)
)
/
-- Home-visit nursing: the reports an installation registers per prefecture, their output items and templates
CREATE TABLE KANGO.KRM看護帳票 (
  帳票GUID VARCHAR2(38 CHAR) NOT NULL,
  都道府県番号 VARCHAR2(2 CHAR),
  帳票名 VARCHAR2(100 CHAR),
  帳票SQL CLOB,
  条件FIELDS VARCHAR2(400 CHAR),
  順位 NUMBER(5),
  帳票グループGUID VARCHAR2(38 CHAR),
  帳票グループ名 VARCHAR2(100 CHAR),
  帳票グループ名略称 VARCHAR2(40 CHAR),
  CONSTRAINT KANGO_KRM看護帳票_PK PRIMARY KEY (帳票GUID)
)
/
CREATE TABLE KANGO.KRM看護帳票項目 (
  帳票GUID VARCHAR2(38 CHAR) NOT NULL,
  帳票項目ID NUMBER(10) NOT NULL,
  種別 NUMBER(5),
  帳票項目名 VARCHAR2(100 CHAR),
  項目SQL CLOB,
  帳票キーワード VARCHAR2(400 CHAR),
  EXCELシート名 VARCHAR2(100 CHAR),
  順位 NUMBER(5),
  CONSTRAINT KANGO_KRM看護帳票項目_PK PRIMARY KEY (帳票GUID, 帳票項目ID)
)
/
CREATE TABLE KANGO.KRM看護帳票EXCEL (
  帳票GUID VARCHAR2(38 CHAR) NOT NULL,
  ファイル名 VARCHAR2(200 CHAR),
  ファイルサイズ VARCHAR2(20 CHAR),
  登録時パス VARCHAR2(400 CHAR),
  登録時ファイル名 VARCHAR2(200 CHAR),
  登録時更新日時 DATE,
  データ BLOB,
  CONSTRAINT KANGO_KRM看護帳票EXCEL_PK PRIMARY KEY (帳票GUID)
)
/
