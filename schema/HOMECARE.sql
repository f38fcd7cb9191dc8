-- Home-care monthly schedules: planned and simulated service lines with their calculation items, welfare-equipment rentals, exceptional per-diem days, monthly care-planning items and allocation priorities
CREATE TABLE HOMECARE.月間ｼﾐｭﾚｰｼｮﾝ (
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
  CONSTRAINT HOMECARE_月間ｼﾐｭﾚｰｼｮﾝ_PK PRIMARY KEY (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番)
)
/
CREATE TABLE HOMECARE.月間シミュ算定項目 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  開始時間 NUMBER(4) NOT NULL,
  開始時間枝番 NUMBER(3) NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL,
  金額 NUMBER(12,2),
  CONSTRAINT HOMECARE_月間シミュ算定項目_PK PRIMARY KEY (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 算定項目ＣＤ)
)
/
CREATE TABLE HOMECARE.月間シミュ福祉用具 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  年月 VARCHAR2(6 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10),
  算定項目ＣＤ NUMBER(5) NOT NULL,
  算定項目枝番 NUMBER(3),
  実日数 NUMBER(3),
  貸与開始日 DATE,
  貸与終了日 DATE,
  福祉用具貸与SEQ NUMBER(5),
  摘要記載内容 VARCHAR2(200 CHAR),
  備考 VARCHAR2(200 CHAR),
  金額 NUMBER(12,2),
  保険給付区分 VARCHAR2(1 CHAR),
  事業所ＣＤ NUMBER(10)
)
/
CREATE TABLE HOMECARE.月間利用計画 (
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
  CONSTRAINT HOMECARE_月間利用計画_PK PRIMARY KEY (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番)
)
/
CREATE TABLE HOMECARE.月間利用計画算定項目 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  開始時間 NUMBER(4) NOT NULL,
  開始時間枝番 NUMBER(3) NOT NULL,
  データ区分 VARCHAR2(1 CHAR) NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL,
  金額 NUMBER(12,2),
  CONSTRAINT HOMECARE_月間利用計画算定項目_PK PRIMARY KEY (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ)
)
/
CREATE TABLE HOMECARE.月間利用計画福祉用具 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  年月 VARCHAR2(6 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10),
  算定項目ＣＤ NUMBER(5) NOT NULL,
  算定項目枝番 NUMBER(3),
  実日数 NUMBER(3),
  貸与開始日 DATE,
  貸与終了日 DATE,
  福祉用具貸与SEQ NUMBER(5),
  摘要記載内容 VARCHAR2(200 CHAR),
  備考 VARCHAR2(200 CHAR),
  金額 NUMBER(12,2),
  保険給付区分 VARCHAR2(1 CHAR),
  事業所ＣＤ NUMBER(10)
)
/
CREATE TABLE HOMECARE.月間例外日割日 (
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  年月 VARCHAR2(6 CHAR) NOT NULL,
  自動手動区分 VARCHAR2(1 CHAR),
  例外日割日 VARCHAR2(31 CHAR),
  CONSTRAINT HOMECARE_月間例外日割日_PK PRIMARY KEY (利用者ID, 年月)
)
/
CREATE TABLE HOMECARE.月間居宅介護支援費 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  年月 NUMBER(6) NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL,
  -- Care-plan support items of a month: whether each is claimed ("2") or left out
  算定有無 VARCHAR2(1 CHAR),
  CONSTRAINT HOMECARE_月間居宅介護支援費_PK PRIMARY KEY (ＩＤ番号, サービス機関ＣＤ, 年月, 算定項目ＣＤ)
)
/
CREATE TABLE HOMECARE.割振優先順位 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  管理年 NUMBER(4) NOT NULL,
  管理月 NUMBER(2) NOT NULL,
  サービス区分ＣＤ NUMBER(3) NOT NULL,
  優先順位 NUMBER(5) NOT NULL,
  サービス機関ＣＤ NUMBER(10),
  CONSTRAINT HOMECARE_割振優先順位_PK PRIMARY KEY (ＩＤ番号, 管理年, 管理月, サービス区分ＣＤ, 優先順位)
)
/
CREATE TABLE HOMECARE.割振優先順位シミュ (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  管理年 NUMBER(4) NOT NULL,
  管理月 NUMBER(2) NOT NULL,
  サービス区分ＣＤ NUMBER(3) NOT NULL,
  優先順位 NUMBER(5) NOT NULL,
  サービス機関ＣＤ NUMBER(10),
  CONSTRAINT HOMECARE_割振優先順位シミュ_PK PRIMARY KEY (ＩＤ番号, 管理年, 管理月, サービス区分ＣＤ, 優先順位)
)
/
CREATE TABLE HOMECARE.割振優先順位実績 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  管理年 NUMBER(4) NOT NULL,
  管理月 NUMBER(2) NOT NULL,
  サービス区分ＣＤ NUMBER(3) NOT NULL,
  優先順位 NUMBER(5) NOT NULL,
  サービス機関ＣＤ NUMBER(10),
  CONSTRAINT HOMECARE_割振優先順位実績_PK PRIMARY KEY (ＩＤ番号, 管理年, 管理月, サービス区分ＣＤ, 優先順位)
)
/
-- Home-care months: the office's own charge items booked on a recipient's day, the unplanned actuals with their calculation items, the months kept outside benefit management, the special-treatment and emergency-care records of facility months, and each recipient's standard services
CREATE TABLE HOMECARE.月間利用計画料金 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  日付 DATE NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL,
  数量 NUMBER(5),
  金額 NUMBER(12)
)
/
CREATE TABLE HOMECARE.計画外実績 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10),
  実施日付 DATE NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  実施開始時間 NUMBER(4),
  実施終了時間 NUMBER(4),
  実施しきい値 NUMBER(5),
  実施開始時間枝番 NUMBER(3),
  保険給付区分 VARCHAR2(1 CHAR),
  取込状態 NUMBER(10),
  取込連番 NUMBER(10),
  計算順番 NUMBER(5)
)
/
CREATE TABLE HOMECARE.計画外実績算定項目 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  実施日付 DATE NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  実施開始時間枝番 NUMBER(3),
  実施開始時間 NUMBER(4),
  実施算定項目ＣＤ NUMBER(5) NOT NULL,
  金額 NUMBER(12,2)
)
/
CREATE TABLE HOMECARE.月間給付管理外 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  年月 NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  CONSTRAINT HOMECARE_月間給付管理外_PK PRIMARY KEY (サービス機関ＣＤ, 年月, ＩＤ番号)
)
/
CREATE TABLE HOMECARE.T特定診療管理 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  傷病名 VARCHAR2(200 CHAR),
  CONSTRAINT HOMECARE_T特定診療管理_PK PRIMARY KEY (サービス機関ＣＤ, ＩＤ番号, サービス提供年月)
)
/
CREATE TABLE HOMECARE.T特定診療月間明細 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  サービス種類ＣＤ VARCHAR2(2 CHAR) NOT NULL,
  識別番号 VARCHAR2(4 CHAR) NOT NULL,
  履歴番号 VARCHAR2(2 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  回数 NUMBER(3),
  傷病名 VARCHAR2(1000 CHAR)
)
/
CREATE TABLE HOMECARE.緊急時施設療養管理 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  所定疾患傷病名１ VARCHAR2(100 CHAR),
  所定疾患傷病名２ VARCHAR2(100 CHAR),
  所定疾患傷病名３ VARCHAR2(100 CHAR),
  所定疾患開始年月日１ DATE,
  所定疾患開始年月日２ DATE,
  所定疾患開始年月日３ DATE,
  緊急時傷病名１ VARCHAR2(100 CHAR),
  緊急時傷病名２ VARCHAR2(100 CHAR),
  緊急時傷病名３ VARCHAR2(100 CHAR),
  緊急治療開始年月日１ DATE,
  緊急治療開始年月日２ DATE,
  緊急治療開始年月日３ DATE,
  往診医療機関名 VARCHAR2(100 CHAR),
  往診日数 NUMBER(3),
  通院医療機関名 VARCHAR2(100 CHAR),
  通院日数 NUMBER(3),
  リハビリ点数 NUMBER(8),
  処理点数 NUMBER(8),
  手術点数 NUMBER(8),
  麻酔点数 NUMBER(8),
  放射線治療点数 NUMBER(8),
  緊急時施設療養費合点 NUMBER(8),
  CONSTRAINT HOMECARE_緊急時施設療養管理_PK PRIMARY KEY (サービス機関ＣＤ, ＩＤ番号, サービス提供年月)
)
/
CREATE TABLE HOMECARE.緊急時施設療養摘要 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  摘要 VARCHAR2(400 CHAR),
  リハビリ点数 NUMBER(8),
  処理点数 NUMBER(8),
  手術点数 NUMBER(8),
  麻酔点数 NUMBER(8),
  放射線治療点数 NUMBER(8),
  順位 NUMBER(5),
  CONSTRAINT HOMECARE_緊急時施設療養摘要_PK PRIMARY KEY (サービス機関ＣＤ, ＩＤ番号, サービス提供年月, SEQNO)
)
/
CREATE TABLE HOMECARE.要介護者標準サービス (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  デフォルト VARCHAR2(1 CHAR),
  備考 VARCHAR2(200 CHAR),
  CONSTRAINT HOMECARE_要介護者標準サービス_PK PRIMARY KEY (ＩＤ番号, 社会資源ＣＤ, サービス機関ＣＤ)
)
/
-- Claim building: the recipient's month of rentals, read with every claim of the month
CREATE INDEX HOMECARE_月間利用計画福祉用具_IX ON HOMECARE.月間利用計画福祉用具 (ＩＤ番号, 年月)
/
-- A recipient's performed visits outside the plan and their items over a period, as every claim,
-- the month's read-ahead and the schedules read and replace them
CREATE INDEX HOMECARE_計画外実績_IX ON HOMECARE.計画外実績 (ＩＤ番号, 実施日付)
/
CREATE INDEX HOMECARE_計画外実績算定項目_IX ON HOMECARE.計画外実績算定項目 (ＩＤ番号, 実施日付)
/
-- A recipient's month of charge lines and of special-treatment days, as the monthly plans read,
-- hold against other workstations and replace them
CREATE INDEX HOMECARE_月間利用計画料金_IX ON HOMECARE.月間利用計画料金 (ＩＤ番号, 日付)
/
CREATE INDEX HOMECARE_T特定診療月間明細_IX ON HOMECARE.T特定診療月間明細 (ＩＤ番号, サービス提供年月)
/
