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
CREATE TABLE HELPER.M各種コード種別 (
  コード種別 VARCHAR2(4 CHAR) NOT NULL,
  コード種別名称 VARCHAR2(40 CHAR),
  システム区分 VARCHAR2(1 CHAR),
  CONSTRAINT HELPER_M各種コード種別_PK PRIMARY KEY (コード種別)
)
/
CREATE TABLE HELPER.M各種コード (
  運用グループＣＤ NUMBER(10) NOT NULL,
  コード種別 VARCHAR2(4 CHAR) NOT NULL,
  コード VARCHAR2(10 CHAR) NOT NULL,
  コード名称 VARCHAR2(60 CHAR),
  コード略称１ VARCHAR2(20 CHAR),
  コード略称２ VARCHAR2(20 CHAR),
  順位 NUMBER(5),
  CONSTRAINT HELPER_M各種コード_PK PRIMARY KEY (運用グループＣＤ, コード種別, コード)
)
/
CREATE TABLE HELPER.Sサービス事業 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  運用グループ名 VARCHAR2(60 CHAR),
  運用グループ略称 VARCHAR2(20 CHAR),
  運用開始日 DATE,
  運用終了日 DATE,
  運用有無 VARCHAR2(1 CHAR),
  地域ＣＤ VARCHAR2(10 CHAR),
  常勤勤務時間数 NUMBER(7,2),
  単位時間区分 VARCHAR2(2 CHAR),
  時間端数処理方法 VARCHAR2(2 CHAR),
  SYSTEM_CD NUMBER(5),
  CONSTRAINT HELPER_Sサービス事業_PK PRIMARY KEY (運用グループＣＤ)
)
/
CREATE TABLE HELPER.Sサービス実施SVC (
  運用グループＣＤ NUMBER(10) NOT NULL,
  サービス項目ＣＤ VARCHAR2(10 CHAR) NOT NULL
)
/
CREATE TABLE HELPER.Sサービス提供地域 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  地域ＣＤ VARCHAR2(10 CHAR) NOT NULL
)
/
CREATE TABLE HELPER.Sサービス介護保険外 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  利用料金ＣＤ NUMBER(5) NOT NULL,
  利用料金名 VARCHAR2(60 CHAR),
  計算区分 VARCHAR2(2 CHAR),
  利用料金 NUMBER(10,2),
  徴収単位 VARCHAR2(2 CHAR),
  限度回数 NUMBER(5),
  分類ＣＤ VARCHAR2(10 CHAR),
  メモ VARCHAR2(200 CHAR),
  CONSTRAINT HELPER_Sサービス介護保険外_PK PRIMARY KEY (運用グループＣＤ, 利用料金ＣＤ)
)
/
CREATE TABLE HELPER.S標準介護モジュール (
  運用グループＣＤ NUMBER(10) NOT NULL,
  標準介護ＭＤＬＣＤ NUMBER(5) NOT NULL,
  所要時間 NUMBER(5),
  標準介護モジュール名 VARCHAR2(60 CHAR),
  援助内容 VARCHAR2(400 CHAR),
  留意事項 VARCHAR2(400 CHAR),
  CONSTRAINT HELPER_S標準介護モジュール_PK PRIMARY KEY (運用グループＣＤ, 標準介護ＭＤＬＣＤ)
)
/
CREATE TABLE HELPER.S標準介護ＭＤＬ手順 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  標準介護ＭＤＬＣＤ NUMBER(5) NOT NULL,
  手順 NUMBER(5) NOT NULL,
  サービス項目ＣＤ VARCHAR2(10 CHAR),
  所要時間 NUMBER(5),
  ヘルパー VARCHAR2(1 CHAR),
  本人 VARCHAR2(1 CHAR),
  家族 VARCHAR2(1 CHAR),
  実施内容 VARCHAR2(400 CHAR),
  留意事項 VARCHAR2(400 CHAR),
  CONSTRAINT HELPER_S標準介護ＭＤＬ手順_PK PRIMARY KEY (運用グループＣＤ, 標準介護ＭＤＬＣＤ, 手順)
)
/
CREATE TABLE HELPER.Sサービス常勤従業者 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  職員ＣＤ VARCHAR2(10 CHAR) NOT NULL,
  職種 VARCHAR2(40 CHAR),
  勤務時間数 NUMBER(7,2),
  資格ＣＤ VARCHAR2(10 CHAR),
  勤務形態ＣＤ VARCHAR2(10 CHAR),
  勤務曜日 VARCHAR2(7 CHAR),
  順位 NUMBER(5)
)
/
CREATE TABLE HELPER.Sサービス事業休日 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  日付 DATE NOT NULL,
  名称 VARCHAR2(40 CHAR),
  CONSTRAINT HELPER_Sサービス事業休日_PK PRIMARY KEY (運用グループＣＤ, 日付)
)
/
CREATE TABLE HELPER.J常勤換算管理 (
  運用グループＣＤ NUMBER(10) NOT NULL,
  年月 NUMBER(6) NOT NULL
)
/
