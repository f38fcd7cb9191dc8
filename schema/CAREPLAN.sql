-- Care planning: the care managers' monthly schedules of service lines and their calculation items
CREATE TABLE CAREPLAN.月間利用計画 (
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
  CONSTRAINT CAREPLAN_月間利用計画_PK PRIMARY KEY (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番)
)
/
CREATE TABLE CAREPLAN.月間利用計画算定項目 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  開始時間 NUMBER(4) NOT NULL,
  開始時間枝番 NUMBER(3) NOT NULL,
  データ区分 VARCHAR2(1 CHAR) NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL,
  金額 NUMBER(12,2),
  CONSTRAINT CAREPLAN_月間利用計画算定項目_PK PRIMARY KEY (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ)
)
/
-- Facility care-plan goals followed up by achievement records
CREATE TABLE CAREPLAN.Kケアプランメイン (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  履歴ＮＯ NUMBER(5) NOT NULL,
  計画ＮＯ NUMBER(5),
  CONSTRAINT CAREPLAN_Kケアプランメイン_PK PRIMARY KEY (サービス機関ＣＤ, ＩＤ番号, 履歴ＮＯ)
)
/
CREATE TABLE CAREPLAN.K施設サービス計画2_1 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  履歴ＮＯ NUMBER(5) NOT NULL,
  課題ＮＯ NUMBER(5) NOT NULL,
  課題 VARCHAR2(400 CHAR),
  短期目標 VARCHAR2(400 CHAR),
  短期期間開始 DATE,
  短期期間終了 DATE,
  短期目標実績管理区分 VARCHAR2(1 CHAR),
  短期期間区分 VARCHAR2(1 CHAR),
  順位 NUMBER(5),
  CONSTRAINT CAREPLAN_K施設サービス計画2_1_PK PRIMARY KEY (サービス機関ＣＤ, ＩＤ番号, 履歴ＮＯ, 課題ＮＯ)
)
/
CREATE TABLE CAREPLAN.K施設計画達成記録 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  履歴ＮＯ NUMBER(5) NOT NULL,
  課題ＮＯ NUMBER(5) NOT NULL,
  記録日 DATE NOT NULL,
  目標達成度ID VARCHAR2(10 CHAR),
  備考 VARCHAR2(400 CHAR),
  CONSTRAINT CAREPLAN_K施設計画達成記録_PK PRIMARY KEY (サービス機関ＣＤ, ＩＤ番号, 履歴ＮＯ, 課題ＮＯ, 記録日)
)
/

-- Care planning: the monthly charge lines of services outside the insurance, beside the care managers' monthly schedules
CREATE TABLE CAREPLAN.月間利用計画料金 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  日付 DATE NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL,
  数量 NUMBER(5),
  金額 NUMBER(12)
)
/
