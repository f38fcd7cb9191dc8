-- Day service: the monthly visit schedules with their calculation items, the case-record contents of each visit, the record items and their list choices, and the recipients' exceptional per-diem days
CREATE TABLE DAY.G月間スケジュール (
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  SEQ NUMBER(5) NOT NULL,
  日付 DATE NOT NULL,
  社会資源ＣＤ NUMBER(5),
  社会資源種類ＣＤ NUMBER(5),
  実施社会資源種類ＣＤ NUMBER(5),
  開始時間 NUMBER(4),
  終了時間 NUMBER(4),
  実施開始時間 NUMBER(4),
  実施終了時間 NUMBER(4),
  実施状況 VARCHAR2(1 CHAR),
  開始時間枝番 NUMBER(3),
  特記事項 VARCHAR2(2000 CHAR),
  適用開始日 DATE,
  適用終了日 DATE,
  作成日時 DATE,
  作成者ＣＤ NUMBER(10),
  更新日時 DATE,
  更新者ＣＤ NUMBER(10),
  CONSTRAINT DAY_G月間スケジュール_PK PRIMARY KEY (事業所ＣＤ, サービス機関ＣＤ, ＩＤ番号, 日付, SEQ)
)
/
CREATE TABLE DAY.G月間ＳＣＨ算定項目 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  SEQ NUMBER(5) NOT NULL,
  日付 DATE NOT NULL,
  データ区分 VARCHAR2(1 CHAR) NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL,
  CONSTRAINT DAY_G月間ＳＣＨ算定項目_PK PRIMARY KEY (事業所ＣＤ, サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, データ区分, 算定項目ＣＤ)
)
/
CREATE TABLE DAY.Cケース記録メイン (
  事業所ＣＤ NUMBER(10) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  SEQ NUMBER(5) NOT NULL,
  作成日時 DATE,
  作成者ＣＤ NUMBER(10),
  更新日時 DATE,
  更新者ＣＤ NUMBER(10),
  CONSTRAINT DAY_Cケース記録メイン_PK PRIMARY KEY (事業所ＣＤ, サービス機関ＣＤ, ＩＤ番号, 日付, SEQ)
)
/
CREATE TABLE DAY.Cケース記録内容 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  SEQ NUMBER(5) NOT NULL,
  記録項目ＣＤ NUMBER(10) NOT NULL,
  記録状況 VARCHAR2(1 CHAR),
  記録内容数値予定 NUMBER(12,4),
  記録内容数値実績 NUMBER(12,4),
  記録内容リストCD予定 NUMBER(10),
  記録内容リストCD実績 NUMBER(10),
  記録内容文字予定 VARCHAR2(2000 CHAR),
  記録内容文字実績 VARCHAR2(2000 CHAR),
  備考 VARCHAR2(2000 CHAR),
  CONSTRAINT DAY_Cケース記録内容_PK PRIMARY KEY (事業所ＣＤ, サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, 記録項目ＣＤ)
)
/
CREATE TABLE DAY.M記録項目マスタ (
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  記録項目ＣＤ NUMBER(10) NOT NULL,
  記録項目名 VARCHAR2(100 CHAR),
  記録分類ＣＤ VARCHAR2(10 CHAR),
  単位ＣＤ VARCHAR2(10 CHAR),
  入力モード VARCHAR2(1 CHAR),
  数値初期値 NUMBER(12,4),
  文字列初期値 VARCHAR2(200 CHAR),
  順位 NUMBER(5),
  表示位置 VARCHAR2(10 CHAR),
  記録種別 VARCHAR2(10 CHAR),
  CONSTRAINT DAY_M記録項目マスタ_PK PRIMARY KEY (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ)
)
/
CREATE TABLE DAY.Mリスト項目マスタ (
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  記録項目ＣＤ NUMBER(10) NOT NULL,
  リストＣＤ NUMBER(10) NOT NULL,
  初期値指定 VARCHAR2(1 CHAR),
  連動有無 VARCHAR2(1 CHAR),
  連動算定項目ＣＤ NUMBER(5),
  リスト名 VARCHAR2(100 CHAR),
  順位 NUMBER(5),
  CONSTRAINT DAY_Mリスト項目マスタ_PK PRIMARY KEY (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ, リストＣＤ)
)
/
CREATE TABLE DAY.M各種コード (
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  コード種別 VARCHAR2(4 CHAR) NOT NULL,
  コード VARCHAR2(10 CHAR) NOT NULL,
  名称 VARCHAR2(100 CHAR),
  順位 NUMBER(5),
  CONSTRAINT DAY_M各種コード_PK PRIMARY KEY (事業所ＣＤ, 社会資源ＣＤ, コード種別, コード)
)
/
CREATE TABLE DAY.月間例外日割日 (
  サービス機関ID NUMBER(10) NOT NULL,
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  年月 VARCHAR2(6 CHAR) NOT NULL,
  自動手動区分 VARCHAR2(1 CHAR),
  例外日割日 VARCHAR2(31 CHAR),
  CONSTRAINT DAY_月間例外日割日_PK PRIMARY KEY (サービス機関ID, 利用者ID, 年月)
)
/
-- Day-service plan goals followed up by achievement records
CREATE TABLE DAY.PT通所計画 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  計画NO NUMBER(5),
  CONSTRAINT DAY_PT通所計画_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE DAY.PT通所計画課題 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  課題ID NUMBER(5) NOT NULL,
  課題 VARCHAR2(400 CHAR),
  短期目標 VARCHAR2(400 CHAR),
  短期目標開始日 DATE,
  短期目標終了日 DATE,
  短期目標実績管理区分 VARCHAR2(1 CHAR),
  短期目標期間区分 VARCHAR2(1 CHAR),
  順位 NUMBER(5),
  CONSTRAINT DAY_PT通所計画課題_PK PRIMARY KEY (運用ID, イベント日, イベントID, 課題ID)
)
/
CREATE TABLE DAY.PT通所計画達成記録 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  課題ID NUMBER(5) NOT NULL,
  記録日 DATE NOT NULL,
  目標達成度ID VARCHAR2(10 CHAR),
  備考 VARCHAR2(400 CHAR),
  CONSTRAINT DAY_PT通所計画達成記録_PK PRIMARY KEY (運用ID, イベント日, イベントID, 課題ID, 記録日)
)
/
