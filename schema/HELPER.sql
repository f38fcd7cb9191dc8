-- Home help: helpers with their services, weekdays, shifts, contracts and wage history; the work shifts, service items and wage tables of the operation groups; the monthly visit schedules with their calculation items and helpers in charge; the recipients' compatibility with helpers and the tables that keep a helper in use
CREATE TABLE HELPER.Hヘルパー (
  運用グループＣＤ NUMBER(10) NOT NULL,
  ヘルパーＣＤ NUMBER(10) NOT NULL,
  ヘルパーＩＤ VARCHAR2(20 CHAR),
  他システム連携ＩＤ VARCHAR2(40 CHAR),
  姓 VARCHAR2(40 CHAR),
  名 VARCHAR2(40 CHAR),
  姓カナ VARCHAR2(60 CHAR),
  名カナ VARCHAR2(60 CHAR),
  性別 VARCHAR2(2 CHAR),
  郵便番号１ VARCHAR2(3 CHAR),
  郵便番号２ VARCHAR2(4 CHAR),
  住所１ VARCHAR2(100 CHAR),
  住所２ VARCHAR2(100 CHAR),
  住所ＵＲＬ VARCHAR2(400 CHAR),
  電話番号１ VARCHAR2(6 CHAR),
  電話番号２ VARCHAR2(6 CHAR),
  電話番号３ VARCHAR2(6 CHAR),
  ＦＡＸ番号１ VARCHAR2(6 CHAR),
  ＦＡＸ番号２ VARCHAR2(6 CHAR),
  ＦＡＸ番号３ VARCHAR2(6 CHAR),
  携帯番号１ VARCHAR2(6 CHAR),
  携帯番号２ VARCHAR2(6 CHAR),
  携帯番号３ VARCHAR2(6 CHAR),
  携帯メールＩＤ VARCHAR2(100 CHAR),
  携帯メールドメイン VARCHAR2(100 CHAR),
  ＰＣメールＩＤ VARCHAR2(100 CHAR),
  ＰＣメールドメイン VARCHAR2(100 CHAR),
  資格ＣＤ NUMBER(5),
  雇用形態ＣＤ NUMBER(5),
  管理区分ＣＤ NUMBER(5),
  グループＣＤ NUMBER(5),
  地域ＣＤ NUMBER(5),
  移動手段ＣＤ NUMBER(5),
  勤務体系ＣＤ NUMBER(5),
  従事開始年月日 DATE,
  従事終了年月日 DATE,
  特記事項 VARCHAR2(2000 CHAR),
  職員ＣＤ NUMBER(10),
  生年月日 DATE,
  CONSTRAINT HELPER_Hヘルパー_PK PRIMARY KEY (運用グループＣＤ, ヘルパーＣＤ)
)
/
CREATE TABLE HELPER.Hヘルパ実施可能SVC (
  運用グループＣＤ NUMBER(10) NOT NULL,
  ヘルパーＣＤ NUMBER(10) NOT NULL,
  サービス項目ＣＤ NUMBER(5) NOT NULL,
  備考 VARCHAR2(200 CHAR)
)
/
CREATE TABLE HELPER.Hヘルパー勤務シフト (
  運用グループＣＤ NUMBER(10) NOT NULL,
  ヘルパーＣＤ NUMBER(10) NOT NULL,
  シフトＣＤ NUMBER(5) NOT NULL,
  月 VARCHAR2(1 CHAR),
  火 VARCHAR2(1 CHAR),
  水 VARCHAR2(1 CHAR),
  木 VARCHAR2(1 CHAR),
  金 VARCHAR2(1 CHAR),
  土 VARCHAR2(1 CHAR),
  日 VARCHAR2(1 CHAR)
)
/
CREATE TABLE HELPER.Hヘルパー勤務曜日 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  ヘルパーＣＤ NUMBER(10) NOT NULL,
  曜日ＣＤ NUMBER(2) NOT NULL
)
/
CREATE TABLE HELPER.Hヘルパ雇用契約期間 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  ヘルパーＣＤ NUMBER(10) NOT NULL,
  履歴ＮＯ NUMBER(5) NOT NULL,
  採用年月日 DATE,
  試用期限 DATE,
  契約終了日 DATE,
  備考 VARCHAR2(200 CHAR)
)
/
CREATE TABLE HELPER.Hヘルパ賃金単種履歴 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  ヘルパーＣＤ NUMBER(10) NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  適用開始日 DATE,
  適用終了日 DATE,
  賃金単価表ＣＤ NUMBER(5),
  賃金単価種別ＣＤ NUMBER(5)
)
/
CREATE TABLE HELPER.S勤務シフト (
  運用グループＣＤ NUMBER(10) NOT NULL,
  シフトＣＤ NUMBER(5) NOT NULL,
  シフト名 VARCHAR2(40 CHAR),
  開始時間 NUMBER(4),
  終了時間 NUMBER(4),
  月 VARCHAR2(1 CHAR),
  火 VARCHAR2(1 CHAR),
  水 VARCHAR2(1 CHAR),
  木 VARCHAR2(1 CHAR),
  金 VARCHAR2(1 CHAR),
  土 VARCHAR2(1 CHAR),
  日 VARCHAR2(1 CHAR),
  備考 VARCHAR2(200 CHAR),
  順位 NUMBER(5),
  CONSTRAINT HELPER_S勤務シフト_PK PRIMARY KEY (運用グループＣＤ, シフトＣＤ)
)
/
CREATE TABLE HELPER.S所属サービス事業 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  居宅サービス機関ＣＤ NUMBER(10) NOT NULL
)
/
CREATE TABLE HELPER.Mサービス項目 (
  サービス項目ＣＤ NUMBER(5) NOT NULL,
  サービス項目名 VARCHAR2(60 CHAR),
  サービス項目名略称 VARCHAR2(20 CHAR),
  介護内容区分ＣＤ NUMBER(5),
  介護内容区分名 VARCHAR2(40 CHAR),
  サービス区分ＣＤ NUMBER(5),
  サービス区分名 VARCHAR2(40 CHAR)
)
/
CREATE TABLE HELPER.T賃金情報管理 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  賃金単価表ＣＤ NUMBER(5) NOT NULL,
  賃金単価表名 VARCHAR2(60 CHAR)
)
/
CREATE TABLE HELPER.T賃金単価種別 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  賃金単価表ＣＤ NUMBER(5) NOT NULL,
  賃金単価種別ＣＤ NUMBER(5) NOT NULL,
  賃金単価種別名 VARCHAR2(60 CHAR)
)
/
CREATE TABLE HELPER.Tヘルパ賃金計算管理 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  ヘルパーＣＤ NUMBER(10) NOT NULL,
  計算年月 NUMBER(6),
  賃金単価表ＣＤ NUMBER(5),
  賃金単価種別ＣＤ NUMBER(5)
)
/
CREATE TABLE HELPER.W週間SVC計画表担当者 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  ヘルパーＣＤ NUMBER(10) NOT NULL,
  W計画ＮＯ NUMBER(10),
  WSEQ NUMBER(5)
)
/
CREATE TABLE HELPER.J常勤換算従業者 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  ヘルパーＣＤ NUMBER(10) NOT NULL,
  年月 NUMBER(6)
)
/
CREATE TABLE HELPER.M利用者ヘルパー相性 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  運用グループＣＤ NUMBER(10) NOT NULL,
  ヘルパーＣＤ NUMBER(10) NOT NULL,
  相性ＣＤ NUMBER(5) NOT NULL
)
/
CREATE TABLE HELPER.G月間スケジュール (
  居宅サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  SEQ NUMBER(5) NOT NULL,
  実施状況 VARCHAR2(1 CHAR),
  社会資源ＣＤ NUMBER(5),
  社会資源種類ＣＤ NUMBER(5),
  開始時間 NUMBER(4),
  終了時間 NUMBER(4),
  実施社会資源種類ＣＤ NUMBER(5),
  実施開始時間 NUMBER(4),
  実施終了時間 NUMBER(4),
  W計画ＮＯ NUMBER(10),
  WSEQ NUMBER(5),
  作成日時 DATE,
  作成者ＣＤ NUMBER(10),
  更新日時 DATE,
  更新者ＣＤ NUMBER(10),
  開始時間枝番 NUMBER(3),
  しきい値 NUMBER(5),
  実施しきい値 NUMBER(5),
  適用開始日 DATE,
  適用終了日 DATE,
  キャンセル理由 VARCHAR2(400 CHAR),
  CONSTRAINT HELPER_G月間スケジュール_PK PRIMARY KEY (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ)
)
/
CREATE TABLE HELPER.G月間ＳＣＨ算定項目 (
  居宅サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  SEQ NUMBER(5) NOT NULL,
  データ区分 VARCHAR2(1 CHAR) NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL
)
/
CREATE TABLE HELPER.G月間ＳＣＨ担当者 (
  居宅サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  SEQ NUMBER(5) NOT NULL,
  データ区分 VARCHAR2(1 CHAR) NOT NULL,
  ヘルパーＣＤ NUMBER(10) NOT NULL,
  順位 NUMBER(3),
  枝番 NUMBER(3),
  賃金計算区分 VARCHAR2(2 CHAR),
  実働開始時間 NUMBER(4),
  実働終了時間 NUMBER(4),
  待機時間 NUMBER(5),
  移動時間 NUMBER(5),
  実働時間連動設定 VARCHAR2(1 CHAR),
  運用グループＣＤ NUMBER(10),
  担当区分ＣＤ VARCHAR2(2 CHAR),
  社会資源種類連動設定 VARCHAR2(1 CHAR),
  社会資源種類ＣＤ VARCHAR2(5 CHAR),
  しきい値 NUMBER(5),
  報告書作成有無 VARCHAR2(1 CHAR),
  報告内容 VARCHAR2(2000 CHAR),
  交通費 NUMBER(10)
)
/
CREATE INDEX HELPER_G月間ＳＣＨ担当者_IX ON HELPER.G月間ＳＣＨ担当者 (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ)
/
CREATE INDEX HELPER_G月間ＳＣＨ算定項目_IX ON HELPER.G月間ＳＣＨ算定項目 (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ)
/
CREATE TABLE HELPER.月間例外日割日 (
  サービス機関ID NUMBER(10) NOT NULL,
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  年月 VARCHAR2(6 CHAR) NOT NULL,
  自動手動区分 VARCHAR2(1 CHAR),
  例外日割日 VARCHAR2(31 CHAR),
  CONSTRAINT HELPER_月間例外日割日_PK PRIMARY KEY (サービス機関ID, 利用者ID, 年月)
)
/
