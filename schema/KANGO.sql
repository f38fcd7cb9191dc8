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
-- Visit-nursing plans of a recipient and month, numbered by history number, each row also
-- holding the monthly report to the physician stored with the plan
CREATE TABLE KANGO.訪問看護計画書 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  履歴ＮＯ NUMBER(10) NOT NULL,
  書式区分 VARCHAR2(1 CHAR),
  作成年月日 DATE,
  作成者ＣＤ NUMBER(10),
  認定ＮＯ NUMBER(5),
  看護リハビリ目標 VARCHAR2(4000 CHAR),
  医療機関ＣＤ NUMBER(10),
  診療科目ＣＤ NUMBER(10),
  主治医ＣＤ NUMBER(10),
  同意有無 VARCHAR2(1 CHAR),
  同意年月日 DATE,
  備考 VARCHAR2(4000 CHAR),
  対象年月 NUMBER(6),
  訪問予定の職種 VARCHAR2(400 CHAR),
  報告書有無 VARCHAR2(1 CHAR),
  報告作成年月日 DATE,
  報告作成者ＣＤ NUMBER(10),
  報告家庭介護状況等 VARCHAR2(4000 CHAR),
  報告病状の経過 VARCHAR2(4000 CHAR),
  報告看護リハビリ VARCHAR2(4000 CHAR),
  報告特記事項 VARCHAR2(4000 CHAR),
  報告訪問区分 VARCHAR2(31 CHAR),
  前月報告訪問区分 VARCHAR2(31 CHAR),
  様式区分 VARCHAR2(2 CHAR),
  評価有無 VARCHAR2(1 CHAR),
  評価作成年月日 DATE,
  評価作成者ＣＤ NUMBER(10),
  衛生材料有無 VARCHAR2(1 CHAR),
  衛生材料処置内容 VARCHAR2(4000 CHAR),
  衛生材料種類等 VARCHAR2(4000 CHAR),
  衛生材料必要量 VARCHAR2(4000 CHAR),
  報告衛生材料名称 VARCHAR2(4000 CHAR),
  報告衛生材料頻度 VARCHAR2(4000 CHAR),
  報告衛生材料使用量 VARCHAR2(4000 CHAR),
  報告衛生材料変更有無 VARCHAR2(1 CHAR),
  報告衛生材料変更内容 VARCHAR2(4000 CHAR),
  報告衛生材料有無 VARCHAR2(1 CHAR),
  その他担当者 VARCHAR2(400 CHAR),
  報告その他担当者 VARCHAR2(400 CHAR),
  報告情報提供先 VARCHAR2(400 CHAR),
  報告情報提供日 DATE,
  作成者資格ID NUMBER(10),
  作成者ＣＤ2 NUMBER(10),
  作成者資格ID2 NUMBER(10),
  報告作成者資格ID NUMBER(10),
  報告作成者ＣＤ2 NUMBER(10),
  報告作成者資格ID2 NUMBER(10),
  運用グループID NUMBER(7),
  運用事業ID NUMBER(7),
  GAF判定値 NUMBER(3),
  GAF判定日 DATE,
  CONSTRAINT KANGO_訪問看護計画書_PK PRIMARY KEY (ＩＤ番号, 履歴ＮＯ)
)
/
-- The problems and solutions of a plan, in their order
CREATE TABLE KANGO.訪問看護計画書問題点 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  対象年月 NUMBER(6),
  履歴ＮＯ NUMBER(10) NOT NULL,
  問題ＮＯ NUMBER(5) NOT NULL,
  日付 DATE,
  問題点 VARCHAR2(4000 CHAR),
  解決策 VARCHAR2(4000 CHAR),
  順位 NUMBER(5),
  評価 VARCHAR2(4000 CHAR),
  日付区分 VARCHAR2(1 CHAR),
  開始年月日 DATE,
  終了年月日 DATE
)
/
CREATE INDEX KANGO_訪問看護計画書問題点_IX1 ON KANGO.訪問看護計画書問題点 (ＩＤ番号, 履歴ＮＯ)
/
-- The visit days of the report stored with a plan, one row per kind of visit of a day
CREATE TABLE KANGO.訪問看護計画書訪問日 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  履歴ＮＯ NUMBER(10) NOT NULL,
  訪問日 DATE NOT NULL,
  訪問区分 NUMBER(3) NOT NULL
)
/
CREATE INDEX KANGO_訪問看護計画書訪問日_IX1 ON KANGO.訪問看護計画書訪問日 (ＩＤ番号, 履歴ＮＯ)
/
-- Information-provision letters of a recipient and month, numbered by history number
CREATE TABLE KANGO.訪問看護情報提供書 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  履歴ＮＯ NUMBER(10) NOT NULL,
  情報提供先区分 VARCHAR2(1 CHAR),
  情報提供先名 VARCHAR2(200 CHAR),
  作成年月日 DATE,
  作成者ＣＤ NUMBER(10),
  職業 VARCHAR2(200 CHAR),
  認定ＮＯ NUMBER(5),
  医療機関ＣＤ NUMBER(10),
  診療科目ＣＤ NUMBER(10),
  主治医ＣＤ NUMBER(10),
  主傷病名 VARCHAR2(4000 CHAR),
  日生移動自立区分 VARCHAR2(1 CHAR),
  日生排泄自立区分 VARCHAR2(1 CHAR),
  日生着替自立区分 VARCHAR2(1 CHAR),
  日生食事自立区分 VARCHAR2(1 CHAR),
  日生入浴自立区分 VARCHAR2(1 CHAR),
  日生整容自立区分 VARCHAR2(1 CHAR),
  日生食生活リズム等 VARCHAR2(4000 CHAR),
  日生服薬等状況 VARCHAR2(4000 CHAR),
  日生作業対人関係等 VARCHAR2(4000 CHAR),
  病状障害等状態 VARCHAR2(4000 CHAR),
  訪問日数 NUMBER(5),
  訪問回数 NUMBER(5),
  看護内容 VARCHAR2(4000 CHAR),
  必要保健福祉サービス VARCHAR2(4000 CHAR),
  その他特記事項 VARCHAR2(4000 CHAR),
  対象年月 NUMBER(6),
  書式区分 VARCHAR2(1 CHAR),
  家族介護者情報 VARCHAR2(4000 CHAR),
  日生家族等 VARCHAR2(4000 CHAR),
  医療的ケア留意 VARCHAR2(4000 CHAR),
  傷病の経過 VARCHAR2(4000 CHAR),
  既往歴 VARCHAR2(4000 CHAR),
  その他利用サービス VARCHAR2(4000 CHAR),
  看護上の問題 VARCHAR2(4000 CHAR),
  入院入所医療機関 VARCHAR2(400 CHAR),
  運用グループID NUMBER(7),
  運用事業ID NUMBER(7),
  CONSTRAINT KANGO_訪問看護情報提供書_PK PRIMARY KEY (ＩＤ番号, 履歴ＮＯ)
)
/
-- Visit-nursing reports kept apart from the plans, numbered per recipient; 計画書履歴ＮＯ
-- names the plan a report belongs to, 訪問区分 holds one visit kind a day of 訪問年月
CREATE TABLE KANGO.訪問看護報告書 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  履歴ＮＯ NUMBER(10) NOT NULL,
  書式区分 VARCHAR2(1 CHAR),
  作成年月日 DATE,
  作成者ＣＤ NUMBER(10),
  認定ＮＯ NUMBER(5),
  計画書履歴ＮＯ NUMBER(10),
  家庭介護状況等 VARCHAR2(4000 CHAR),
  訪問年月 NUMBER(6),
  病状の経過 VARCHAR2(4000 CHAR),
  看護リハビリ内容 VARCHAR2(4000 CHAR),
  医療機関ＣＤ NUMBER(10),
  診療科目ＣＤ NUMBER(10),
  主治医ＣＤ NUMBER(10),
  特記事項 VARCHAR2(4000 CHAR),
  住所 VARCHAR2(400 CHAR),
  対象年月 NUMBER(6),
  訪問区分 VARCHAR2(31 CHAR),
  CONSTRAINT KANGO_訪問看護報告書_PK PRIMARY KEY (ＩＤ番号, 履歴ＮＯ)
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
-- Home-visit nursing care-cost claims: one row per claim of a claim month, office, recipient and number
CREATE TABLE KANGO.療養費明細基本情報 (
  請求年月 NUMBER(6) NOT NULL,
  事業所ID NUMBER(10) NOT NULL,
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  請求NO NUMBER(5) NOT NULL,
  対象年月 NUMBER(6),
  保険者番号 VARCHAR2(8 CHAR),
  記号番号 VARCHAR2(100 CHAR),
  記号番号枝番 VARCHAR2(10 CHAR),
  保険種類１ VARCHAR2(1 CHAR),
  保険種類２ VARCHAR2(1 CHAR),
  本人家族区分 VARCHAR2(1 CHAR),
  給付割合区分 NUMBER(2),
  他給付割合 NUMBER(3),
  公費負担医療等CD1 VARCHAR2(10 CHAR),
  公費負担医療等CD2 VARCHAR2(10 CHAR),
  公費開始年月日1 DATE,
  公費開始年月日2 DATE,
  職務上の理由 VARCHAR2(1 CHAR),
  特記 VARCHAR2(200 CHAR),
  心身の状態 VARCHAR2(4000 CHAR),
  主傷病１ VARCHAR2(400 CHAR),
  主傷病２ VARCHAR2(400 CHAR),
  主傷病３ VARCHAR2(400 CHAR),
  主傷病内容 VARCHAR2(4000 CHAR),
  基準告示疾病有無 VARCHAR2(1 CHAR),
  人工呼吸器使用有無 VARCHAR2(1 CHAR),
  気管カニュ使用有無 VARCHAR2(1 CHAR),
  褥瘡有無 VARCHAR2(1 CHAR),
  指示期間１開始 DATE,
  指示期間１終了 DATE,
  指示期間２開始 DATE,
  指示期間２終了 DATE,
  特別指示期間１開始 DATE,
  特別指示期間１終了 DATE,
  特別指示期間２開始 DATE,
  特別指示期間２終了 DATE,
  訪問開始年月日 DATE,
  訪問終了年月日 DATE,
  訪問終了時刻 VARCHAR2(4 CHAR),
  訪問終了状況 VARCHAR2(2 CHAR),
  その他終了内容 VARCHAR2(400 CHAR),
  死亡状況日付 DATE,
  死亡状況時刻 VARCHAR2(4 CHAR),
  死亡状況場所区分 VARCHAR2(2 CHAR),
  死亡状況その他場所 VARCHAR2(400 CHAR),
  医療機関名称 VARCHAR2(200 CHAR),
  主治医名称 VARCHAR2(100 CHAR),
  主治医直近報告年月日 DATE,
  情報提供概要 VARCHAR2(4000 CHAR),
  情報提供先市町村名 VARCHAR2(200 CHAR),
  特記事項 VARCHAR2(4000 CHAR),
  実日数_保険 NUMBER(3),
  実日数_公費１ NUMBER(3),
  実日数_公費２ NUMBER(3),
  合計保険請求額 NUMBER(10),
  合計保険負担金額 NUMBER(10),
  合計公費１請求額 NUMBER(10),
  合計公費２請求額 NUMBER(10),
  合計負担金額割合 NUMBER(10),
  減額単位区分 VARCHAR2(1 CHAR),
  免除支払猶予区分 VARCHAR2(1 CHAR),
  減額免除等数値 NUMBER(10),
  合計公費１負担金額 NUMBER(10),
  合計公費２負担金額 NUMBER(10),
  合計備考 VARCHAR2(400 CHAR),
  訪問日 VARCHAR2(31 CHAR),
  特記１他有無 VARCHAR2(1 CHAR),
  特記１他内容 VARCHAR2(400 CHAR),
  特記２他有無 VARCHAR2(1 CHAR),
  特記２他内容 VARCHAR2(400 CHAR),
  特記３従有無 VARCHAR2(1 CHAR),
  特記４特地有無 VARCHAR2(1 CHAR),
  特記４特地内容 VARCHAR2(400 CHAR),
  特記５介有無 VARCHAR2(1 CHAR),
  特記６支援有無 VARCHAR2(1 CHAR),
  特記７同一日有無 VARCHAR2(1 CHAR),
  特記７同一日内容 VARCHAR2(400 CHAR),
  都道府県番号 VARCHAR2(2 CHAR),
  ステーションコード VARCHAR2(10 CHAR),
  医療保険イベント日 DATE,
  医療保険イベントID NUMBER(10),
  保険者ID NUMBER(10),
  請求区分 NUMBER(1),
  請求結果 NUMBER(1),
  再請求先請求年月 NUMBER(6),
  再請求先事業所ID NUMBER(10),
  再請求先請求NO NUMBER(5),
  利用者請求有無 VARCHAR2(1 CHAR),
  精指示期間１開始 DATE,
  精指示期間１終了 DATE,
  精指示期間２開始 DATE,
  精指示期間２終了 DATE,
  精特別指示期間１開始 DATE,
  精特別指示期間１終了 DATE,
  精特別指示期間２開始 DATE,
  精特別指示期間２終了 DATE,
  訪問住所区分 VARCHAR2(1 CHAR),
  訪問住所 VARCHAR2(400 CHAR),
  訪問日設定区分 VARCHAR2(1 CHAR),
  超重症児有無 VARCHAR2(1 CHAR),
  準超重症児有無 VARCHAR2(1 CHAR),
  特記８同一緊急有無 VARCHAR2(1 CHAR),
  特記８同一緊急内容 VARCHAR2(400 CHAR),
  情報提供学校名 VARCHAR2(200 CHAR),
  情報提供医療機関名 VARCHAR2(200 CHAR),
  特記９退院支援有無 VARCHAR2(1 CHAR),
  特記９退院支援内容 VARCHAR2(400 CHAR),
  特記１０連携有無 VARCHAR2(1 CHAR),
  特記１０連携内容 VARCHAR2(400 CHAR),
  該当疾病コード VARCHAR2(400 CHAR),
  情報提供学校状況 VARCHAR2(1 CHAR),
  情報提供学校回数 NUMBER(3),
  特記１０GAF有無 VARCHAR2(1 CHAR),
  特記１０GAF点数 NUMBER(3),
  特記１０GAF判定日 DATE,
  前回情報提供算定年月 NUMBER(6),
  CONSTRAINT KANGO_療養費明細基本情報_PK PRIMARY KEY (請求年月, 事業所ID, 利用者ID, 請求NO)
)
/
CREATE INDEX KANGO_療養費明細基本情報_IX1 ON KANGO.療養費明細基本情報 (事業所ID, 対象年月)
/
-- The visit days of a care-cost claim, one row per day with up to seven visit marks
CREATE TABLE KANGO.療養費明細訪問日 (
  請求年月 NUMBER(6) NOT NULL,
  事業所ID NUMBER(10) NOT NULL,
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  請求NO NUMBER(5) NOT NULL,
  訪問日 DATE NOT NULL,
  訪問記号ID1 NUMBER(3),
  訪問記号ID2 NUMBER(3),
  訪問記号ID3 NUMBER(3),
  訪問記号ID4 NUMBER(3),
  訪問記号ID5 NUMBER(3),
  訪問記号ID6 NUMBER(3),
  訪問記号ID7 NUMBER(3)
)
/
CREATE INDEX KANGO_療養費明細訪問日_IX1 ON KANGO.療養費明細訪問日 (請求年月, 事業所ID, 利用者ID, 請求NO)
/
-- The detail lines of a care-cost claim, numbered within the claim
CREATE TABLE KANGO.療養費明細詳細 (
  請求年月 NUMBER(6) NOT NULL,
  事業所ID NUMBER(10) NOT NULL,
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  請求NO NUMBER(5) NOT NULL,
  明細NO NUMBER(5) NOT NULL,
  対象年月 NUMBER(6),
  サービス種類CD VARCHAR2(2 CHAR),
  サービス項目CD VARCHAR2(10 CHAR),
  サービス名 VARCHAR2(200 CHAR),
  単価 NUMBER(10),
  日数等 NUMBER(5),
  金額 NUMBER(10),
  公費負担額１ NUMBER(10),
  公費負担額２ NUMBER(10),
  CONSTRAINT KANGO_療養費明細詳細_PK PRIMARY KEY (請求年月, 事業所ID, 利用者ID, 請求NO, 明細NO)
)
/
-- The care-cost claims as the claim forms count them, one row per claim that is not deferred
-- (請求結果 1): its key, service month and insurance kinds, and the representative insurer
-- number the social-insurance claim form is addressed to: the insurer master's care-cost
-- claim number in eight digits when the claim's insurer is in the master, else the claim's
-- own insurer number
CREATE OR REPLACE VIEW KANGO.療養費明細集計用VIEW AS
SELECT A.請求年月, A.事業所ID, A.利用者ID, A.請求NO, A.対象年月, A.保険種類１, A.保険種類２, A.保険者ID, A.保険者番号,
       CASE WHEN M.保険者ID IS NULL THEN A.保険者番号
            ELSE LPAD(NVL(TO_CHAR(M.療養費請求保険者番号), '0'), 8, '0') END 代表保険者番号
  FROM KANGO.療養費明細基本情報 A, BASIC.M医療保険者マスタ M
 WHERE A.保険者ID = M.保険者ID (+)
   AND NVL(A.請求結果, 0) <> 1
/
-- The visit-nursing schedule lines as the claim target list reads them
CREATE OR REPLACE VIEW KANGO.V＿表＿月間利用計画2 AS
SELECT ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, サービス機関ＣＤ, 事業所ＣＤ, 保険給付区分,
       実施状況, 実施日付
  FROM KANGO.月間利用計画
/
-- The nursing record II of one visit, kept under its event record: visit, times, visitors,
-- status, the schedule row it came from, the next visit and the free texts
CREATE TABLE KANGO.HK訪問看護記録書2 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  訪問日 DATE,
  開始時間 NUMBER(4),
  終了時間 NUMBER(4),
  移動時間 NUMBER(4),
  主訪問者ID NUMBER(10),
  従訪問者ID NUMBER(10),
  書式区分 VARCHAR2(1 CHAR),
  保険給付区分 VARCHAR2(1 CHAR),
  実施状況 VARCHAR2(1 CHAR),
  サービス機関ID NUMBER(10),
  社会資源種類ID NUMBER(5),
  予定開始時間 NUMBER(4),
  予定終了時間 NUMBER(4),
  月間_社会資源ＣＤ NUMBER(5),
  月間_資源種ＣＤ NUMBER(5),
  月間_開始時間 NUMBER(4),
  月間_実施資源種ＣＤ NUMBER(5),
  月間_開始時間枝番 NUMBER(3),
  訪問先区分 VARCHAR2(2 CHAR),
  医療機関ID NUMBER(10),
  診療科目ID NUMBER(10),
  主治医ID NUMBER(10),
  次回訪問日 DATE,
  次回開始時間 NUMBER(4),
  次回終了時間 NUMBER(4),
  SOAP設定 VARCHAR2(1 CHAR),
  入力項目１ VARCHAR2(4000 CHAR),
  入力項目２ VARCHAR2(4000 CHAR),
  入力項目３ VARCHAR2(4000 CHAR),
  入力項目４ VARCHAR2(4000 CHAR),
  入力項目５ VARCHAR2(4000 CHAR),
  フェイス判断１ NUMBER(3),
  フェイス判断２ NUMBER(3),
  フェイス判断３ NUMBER(3),
  フェイス判断４ NUMBER(3),
  フェイス判断５ NUMBER(3),
  基本算定区分 NUMBER(5),
  主訪問者資格ID NUMBER(5),
  従訪問者資格ID NUMBER(5),
  GAF判定値 NUMBER(5),
  CONSTRAINT KANGO_HK訪問看護記録書2_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE INDEX KANGO_HK訪問看護記録書2_IX1 ON KANGO.HK訪問看護記録書2 (訪問日)
/
-- The recorded patient-state and nursing-content values of a record II, in list order
CREATE TABLE KANGO.HK記録書2記録値 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  記録区分 VARCHAR2(1 CHAR) NOT NULL,
  記録ID NUMBER(10) NOT NULL,
  ケア記録項目ID NUMBER(10),
  記録値TEXT VARCHAR2(4000 CHAR),
  記録値NUM NUMBER(15,5),
  記録値TEXT2 VARCHAR2(4000 CHAR),
  記録値NUM2 NUMBER(15,5),
  特記事項 VARCHAR2(4000 CHAR),
  ケア記録条件ID NUMBER(10),
  順位 NUMBER(5),
  記録数区分 NUMBER(1)
)
/
CREATE INDEX KANGO_HK記録書2記録値_IX1 ON KANGO.HK記録書2記録値 (運用グループID, イベント日, イベントID)
/
-- The calculation items claimed by a record II
CREATE TABLE KANGO.HK記録書2算定項目 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL
)
/
CREATE INDEX KANGO_HK記録書2算定項目_IX1 ON KANGO.HK記録書2算定項目 (運用グループID, イベント日, イベントID)
/
-- Each visiting staff member's day in an operation business: a note and the approval state
CREATE TABLE KANGO.HK職員別訪問記録 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  職員ID NUMBER(10) NOT NULL,
  日付 DATE NOT NULL,
  備考 VARCHAR2(4000 CHAR),
  承認区分 VARCHAR2(1 CHAR),
  承認前区分 VARCHAR2(1 CHAR),
  CONSTRAINT KANGO_HK職員別訪問記録_PK PRIMARY KEY (運用グループID, 運用事業ID, 職員ID, 日付)
)
/
-- The visit-nursing documents addressed to physicians and recipients: each plan as data
-- kind '1' and, when the plan holds its report, that report as data kind '2', with the
-- recipient's names and sex, the author's name and the physician's institution,
-- department and name (institution codes are read whatever the institution's class)
CREATE OR REPLACE VIEW KANGO.訪問看護書式VIEW AS
SELECT X.ＩＤ番号, X.履歴ＮＯ, X.対象年月, X.データ区分, X.書式区分, X.作成年月日,
       RTRIM(S.職員姓) || RTRIM(S.職員名) 作成者名, R.氏名姓, R.氏名名, R.氏名姓カナ, R.氏名名カナ, R.性別,
       X.医療機関ＣＤ, X.診療科目ＣＤ, X.主治医ＣＤ, I.医療機関名, K.診療科目, D.氏名姓 主治医姓, D.氏名名 主治医名,
       X.運用グループID, X.運用事業ID
  FROM (SELECT ＩＤ番号, 履歴ＮＯ, 対象年月, '1' データ区分, 書式区分, 作成年月日, 作成者ＣＤ, 医療機関ＣＤ, 診療科目ＣＤ,
               主治医ＣＤ, 運用グループID, 運用事業ID
          FROM KANGO.訪問看護計画書
        UNION ALL
        SELECT ＩＤ番号, 履歴ＮＯ, 対象年月, '2' データ区分, 書式区分, 報告作成年月日, 報告作成者ＣＤ, 医療機関ＣＤ, 診療科目ＣＤ,
               主治医ＣＤ, 運用グループID, 運用事業ID
          FROM KANGO.訪問看護計画書
         WHERE 報告書有無 = '2') X,
       BASIC.要介護者マスタ R, BASIC.職員マスタ S,
       (SELECT 医療機関ＣＤ, MIN(医療機関名) 医療機関名 FROM BASIC.医療機関マスタ GROUP BY 医療機関ＣＤ) I,
       (SELECT 医療機関ＣＤ, 診療科目ＣＤ, MIN(診療科目) 診療科目 FROM BASIC.診療科目マスタ
         GROUP BY 医療機関ＣＤ, 診療科目ＣＤ) K,
       (SELECT 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, MIN(氏名姓) 氏名姓, MIN(氏名名) 氏名名 FROM BASIC.主治医マスタ
         GROUP BY 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ) D
 WHERE X.ＩＤ番号 = R.ＩＤ番号 AND X.作成者ＣＤ = S.職員ＣＤ (+)
   AND X.医療機関ＣＤ = I.医療機関ＣＤ (+)
   AND X.医療機関ＣＤ = K.医療機関ＣＤ (+) AND X.診療科目ＣＤ = K.診療科目ＣＤ (+)
   AND X.医療機関ＣＤ = D.医療機関ＣＤ (+) AND X.診療科目ＣＤ = D.診療科目ＣＤ (+) AND X.主治医ＣＤ = D.主治医ＣＤ (+)
/
