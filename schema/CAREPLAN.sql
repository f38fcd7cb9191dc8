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
