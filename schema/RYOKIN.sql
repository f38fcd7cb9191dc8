-- User charges: the billing groups with their services and report patterns, the month's charges of each recipient by service type with their lines, the invoices made of them, the payments with their receipts, the recipients' balances and the groups' monthly operation records; the account transfer's groups, creditor accounts, contracts, runs and lines
CREATE TABLE RYOKIN.G請求管理グループ (
  請求管理グループＮＯ NUMBER(5) NOT NULL,
  請求管理グループ名 VARCHAR2(100 CHAR),
  請求開始対象年月 NUMBER(6),
  請求終了対象年月 NUMBER(6),
  帳票パターンＣＤ VARCHAR2(5 CHAR),
  入金処理 VARCHAR2(1 CHAR),
  ゼロ円請求書作成 VARCHAR2(1 CHAR),
  請求書発行帳票 VARCHAR2(1 CHAR),
  領収発行単位 VARCHAR2(1 CHAR),
  領収書発行条件 VARCHAR2(1 CHAR),
  支払方法 VARCHAR2(1 CHAR),
  表示順 NUMBER(5),
  更新日時 DATE,
  CONSTRAINT RYOKIN_G請求管理グループ_PK PRIMARY KEY (請求管理グループＮＯ)
)
/
-- The offices and resources whose charges a billing group invoices, each for a span of months
CREATE TABLE RYOKIN.G所属サービス種類 (
  請求管理グループＮＯ NUMBER(5) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  管理開始年月 NUMBER(6) NOT NULL,
  管理終了年月 NUMBER(6),
  CONSTRAINT RYOKIN_G所属サービス種類_PK PRIMARY KEY (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月)
)
/
-- A billing group's report patterns: the layout of its invoice, receipt and invoice with receipt ("1" to "4"; "2" and "4" carry a stub)
CREATE TABLE RYOKIN.G帳票パターン (
  請求管理グループＮＯ NUMBER(5) NOT NULL,
  帳票パターンＣＤ NUMBER(5) NOT NULL,
  帳票パターン名 VARCHAR2(60 CHAR),
  請求書様式区分 VARCHAR2(1 CHAR),
  領収書様式区分 VARCHAR2(1 CHAR),
  請求領収書様式区分 VARCHAR2(1 CHAR),
  連絡事項 VARCHAR2(2000 CHAR),
  CONSTRAINT RYOKIN_G帳票パターン_PK PRIMARY KEY (請求管理グループＮＯ, 帳票パターンＣＤ)
)
/
-- The charges of a recipient by service type and month, as the charge calculation leaves them; 請求ＮＯ names the invoice that took them in (none while not invoiced)
CREATE TABLE RYOKIN.S種類別請求管理 (
  請求処理対象年月 NUMBER(6) NOT NULL,
  請求管理グループＮＯ NUMBER(5) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  種類別請求ＮＯ NUMBER(5) NOT NULL,
  提供年月 NUMBER(6),
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  要介護度ＣＤ NUMBER(5),
  居宅計画作成区分 VARCHAR2(1 CHAR),
  居宅作成事業所ＣＤ NUMBER(10),
  法人減免減額割合 NUMBER(5,2),
  食費法人減免減額割合 NUMBER(5,2),
  居住費法人減額割合 NUMBER(5,2),
  その他法人減額割合 NUMBER(5,2),
  代理受領有無 VARCHAR2(1 CHAR),
  高額サービス費上限額 NUMBER(10),
  介護給付率 NUMBER(5,2),
  単位数単価 NUMBER(7,2),
  食費限度額 NUMBER(10),
  ユ個限度額 NUMBER(10),
  ユ準個限度額 NUMBER(10),
  従個限度額 NUMBER(10),
  多床室限度額 NUMBER(10),
  サービス提供日 VARCHAR2(400 CHAR),
  保険種類１ VARCHAR2(2 CHAR),
  保険種類２ VARCHAR2(2 CHAR),
  公費負担ＣＤ１ NUMBER(10),
  公費負担ＣＤ２ NUMBER(10),
  小計カテゴリＣＤ NUMBER(10),
  利用額 NUMBER(10),
  医療費控除額 NUMBER(10),
  請求額 NUMBER(10),
  請求ＮＯ NUMBER(5),
  更新日時 DATE,
  CONSTRAINT RYOKIN_S種類別請求管理_PK PRIMARY KEY (請求処理対象年月, 請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, ＩＤ番号, 種類別請求ＮＯ)
)
/
-- The charge lines of a per-type charge record; 金額 is what the line bills. 請求年月 and 数量 are the older columns that the office fee masters still look up
CREATE TABLE RYOKIN.S種類別請求明細 (
  請求処理対象年月 NUMBER(6),
  請求管理グループＮＯ NUMBER(5),
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  種類別請求ＮＯ NUMBER(5),
  SEQNO NUMBER(5) NOT NULL,
  請求年月 NUMBER(6),
  利用料金ＣＤ NUMBER(10) NOT NULL,
  利用料金名 VARCHAR2(60 CHAR),
  利用料金種別 VARCHAR2(4 CHAR),
  サービス種類ＣＤ VARCHAR2(2 CHAR),
  サービス項目ＣＤ VARCHAR2(4 CHAR),
  公費負担ＣＤ NUMBER(10),
  単価 NUMBER(12,3),
  単価表示桁区分 VARCHAR2(1 CHAR),
  回数 NUMBER(7),
  数量 NUMBER(7),
  保険内利用額 NUMBER(10),
  保険外利用額 NUMBER(10),
  付帯金額 NUMBER(10),
  金額 NUMBER(10),
  法人減免対象有無 VARCHAR2(1 CHAR),
  医療費控除対象有無 VARCHAR2(1 CHAR),
  消費税区分 VARCHAR2(1 CHAR),
  順位 NUMBER(5)
)
/
CREATE UNIQUE INDEX RYOKIN_S種類別請求明細_UK ON RYOKIN.S種類別請求明細 (請求処理対象年月, 請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, ＩＤ番号, 種類別請求ＮＯ, SEQNO)
/
CREATE INDEX RYOKIN_S種類別請求明細_IX1 ON RYOKIN.S種類別請求明細 (事業所ＣＤ, 社会資源ＣＤ, 利用料金ＣＤ)
/
-- The invoices: one per recipient, billing group and month and 請求ＮＯ (0 holds a recipient's opening arrears); 請求書ＮＯ is the number printed on it
CREATE TABLE RYOKIN.K請求管理 (
  請求処理対象年月 NUMBER(6) NOT NULL,
  請求管理グループＮＯ NUMBER(5) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  請求ＮＯ NUMBER(5) NOT NULL,
  請求書ＮＯ NUMBER(10),
  利用額 NUMBER(10),
  医療費控除額 NUMBER(10),
  請求額 NUMBER(10),
  領収金額 NUMBER(10),
  請求書発行帳票 VARCHAR2(1 CHAR),
  請求書発行区分 VARCHAR2(1 CHAR),
  請求書発行日 DATE,
  請求書控印刷区分 VARCHAR2(1 CHAR),
  領収発行単位 VARCHAR2(1 CHAR),
  領収書発行区分 VARCHAR2(1 CHAR),
  領収書発行日 DATE,
  領収書控印刷区分 VARCHAR2(1 CHAR),
  支払方法 VARCHAR2(1 CHAR),
  支払期日 DATE,
  引落期日 DATE,
  振込期日 DATE,
  帳票パターンＣＤ NUMBER(5),
  個別連絡事項 VARCHAR2(1 CHAR),
  連絡事項 VARCHAR2(2000 CHAR),
  請求先氏名 VARCHAR2(80 CHAR),
  請求先郵便番号 VARCHAR2(8 CHAR),
  請求先住所 VARCHAR2(200 CHAR),
  変更フラグ VARCHAR2(1 CHAR),
  口振処理状態 VARCHAR2(1 CHAR),
  口振結果コード VARCHAR2(1 CHAR),
  口振処理年月 NUMBER(6),
  口座振替グループＮＯ NUMBER(5),
  作成日時 DATE,
  更新日時 DATE,
  CONSTRAINT RYOKIN_K請求管理_PK PRIMARY KEY (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ)
)
/
-- A recipient's invoices across months, as the account transfer collects them for its contracts
CREATE INDEX RYOKIN_K請求管理_IX1 ON RYOKIN.K請求管理 (ＩＤ番号, 請求管理グループＮＯ, 請求処理対象年月)
/
-- The per-type charge records an invoice bills, each with the part of it paid so far
CREATE TABLE RYOKIN.K請求管理対象明細 (
  請求処理対象年月 NUMBER(6) NOT NULL,
  請求管理グループＮＯ NUMBER(5) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  請求ＮＯ NUMBER(5) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  種類別請求ＮＯ NUMBER(5) NOT NULL,
  提供年月 NUMBER(6),
  順位 NUMBER(5),
  請求額 NUMBER(10),
  入金額 NUMBER(10),
  CONSTRAINT RYOKIN_K請求管理対象明細_PK PRIMARY KEY (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 種類別請求ＮＯ)
)
/
-- The payments received from a recipient in a billing month; 口振作成区分 "2" marks one posted from an account-transfer result
CREATE TABLE RYOKIN.N入金管理 (
  請求処理対象年月 NUMBER(6) NOT NULL,
  請求管理グループＮＯ NUMBER(5) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  入金ＮＯ NUMBER(5) NOT NULL,
  入金日 DATE,
  入金額 NUMBER(10),
  入金方法 VARCHAR2(1 CHAR),
  口振作成区分 VARCHAR2(1 CHAR),
  口振処理年月 NUMBER(6),
  口座振替グループＮＯ NUMBER(5),
  更新日時 DATE,
  CONSTRAINT RYOKIN_N入金管理_PK PRIMARY KEY (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 入金ＮＯ)
)
/
-- What a payment settled of one invoice (入金請求対象年月 and 請求ＮＯ name it), with the receipt issued for it
CREATE TABLE RYOKIN.N入金管理請求書別 (
  請求処理対象年月 NUMBER(6) NOT NULL,
  請求管理グループＮＯ NUMBER(5) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  入金ＮＯ NUMBER(5) NOT NULL,
  入金請求対象年月 NUMBER(6) NOT NULL,
  請求ＮＯ NUMBER(5) NOT NULL,
  入金額 NUMBER(10),
  領収書発行条件 VARCHAR2(1 CHAR),
  領収書発行区分 VARCHAR2(1 CHAR),
  領収書発行日 DATE,
  領収書控印刷区分 VARCHAR2(1 CHAR),
  帳票パターンＣＤ NUMBER(5),
  個別連絡事項 VARCHAR2(1 CHAR),
  連絡事項 VARCHAR2(2000 CHAR),
  CONSTRAINT RYOKIN_N入金管理請求書別_PK PRIMARY KEY (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 入金ＮＯ, 入金請求対象年月, 請求ＮＯ)
)
/
-- How a payment's amount was spread over the charge records of the invoice it settled
CREATE TABLE RYOKIN.N入金管理明細 (
  請求処理対象年月 NUMBER(6) NOT NULL,
  請求管理グループＮＯ NUMBER(5) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  入金ＮＯ NUMBER(5) NOT NULL,
  入金請求対象年月 NUMBER(6) NOT NULL,
  請求ＮＯ NUMBER(5) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  種類別請求ＮＯ NUMBER(5) NOT NULL,
  入金額 NUMBER(10),
  CONSTRAINT RYOKIN_N入金管理明細_PK PRIMARY KEY (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 入金ＮＯ, 入金請求対象年月, 請求ＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 種類別請求ＮＯ)
)
/
-- A recipient's receivable balance in a billing group and month: 請求残高 = 前月請求残高 + 今月請求額 - 今月入金額, carried into the next month's 前月請求残高
CREATE TABLE RYOKIN.K請求残高 (
  請求処理対象年月 NUMBER(6) NOT NULL,
  請求管理グループＮＯ NUMBER(5) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  前月請求残高 NUMBER(10),
  今月入金額 NUMBER(10),
  今月請求額 NUMBER(10),
  請求残高 NUMBER(10),
  CONSTRAINT RYOKIN_K請求残高_PK PRIMARY KEY (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号)
)
/
-- A billing group's operation record of one month: whether the month is closed ("2") and the settings last used to create, change and number its invoices and receipts
CREATE TABLE RYOKIN.U運用管理 (
  請求処理対象年月 NUMBER(6) NOT NULL,
  請求管理グループＮＯ NUMBER(5) NOT NULL,
  確定状況 VARCHAR2(1 CHAR),
  帳票パターンＣＤ NUMBER(5),
  請求書発行帳票 VARCHAR2(1 CHAR),
  領収発行単位 VARCHAR2(1 CHAR),
  現金期日 DATE,
  引落期日 DATE,
  振込期日 DATE,
  請求書発行日 DATE,
  請求書発行区分 VARCHAR2(1 CHAR),
  領収書発行日 DATE,
  領収書発行区分 VARCHAR2(1 CHAR),
  領収書控印刷区分 VARCHAR2(1 CHAR),
  領収帳票パターンＣＤ NUMBER(5),
  入金日 DATE,
  入金方法 VARCHAR2(1 CHAR),
  請求書ＮＯ順序 VARCHAR2(1 CHAR),
  様式タイプ VARCHAR2(1 CHAR),
  前回複写区分 VARCHAR2(1 CHAR),
  更新日時 DATE,
  CONSTRAINT RYOKIN_U運用管理_PK PRIMARY KEY (請求処理対象年月, 請求管理グループＮＯ)
)
/
-- The account transfer's groups: which billing groups are collected together over which months; "2"/"1" flags allow one account to be contracted twice and failed debits of the month itself to be taken in again
CREATE TABLE RYOKIN.M口座振替グループ (
  口座振替グループＮＯ NUMBER(5) NOT NULL,
  口座振替グループ名 VARCHAR2(60 CHAR),
  管理開始月 NUMBER(6),
  管理終了月 NUMBER(6),
  契約口座重複登録区分 VARCHAR2(1 CHAR),
  当月不能分取込区分 VARCHAR2(1 CHAR),
  CONSTRAINT RYOKIN_M口座振替グループ_PK PRIMARY KEY (口座振替グループＮＯ)
)
/
-- The billing groups of a transfer group, each for a span of months
CREATE TABLE RYOKIN.M口座振替請求Ｇ (
  口座振替グループＮＯ NUMBER(5) NOT NULL,
  請求管理グループＮＯ NUMBER(5) NOT NULL,
  管理開始月 NUMBER(6) NOT NULL,
  管理終了月 NUMBER(6),
  CONSTRAINT RYOKIN_M口座振替請求Ｇ_PK PRIMARY KEY (口座振替グループＮＯ, 請求管理グループＮＯ, 管理開始月)
)
/
-- The provider's creditor accounts of a transfer group with what their media files need; 預金種目 holds the post-office deposit kind for 口座区分 "2"
CREATE TABLE RYOKIN.M口座振替取引先口座 (
  口座振替グループＮＯ NUMBER(5) NOT NULL,
  取引先口座ＣＤ NUMBER(5) NOT NULL,
  口座名 VARCHAR2(60 CHAR),
  口座区分 VARCHAR2(1 CHAR),
  銀行コード VARCHAR2(4 CHAR),
  支店コード VARCHAR2(3 CHAR),
  預金種目 VARCHAR2(1 CHAR),
  口座番号 VARCHAR2(20 CHAR),
  委託者コード VARCHAR2(20 CHAR),
  委託者名 VARCHAR2(60 CHAR),
  通帳記号 VARCHAR2(10 CHAR),
  郵貯口座番号 VARCHAR2(10 CHAR),
  郵貯再振替 VARCHAR2(1 CHAR),
  事業主番号 VARCHAR2(20 CHAR),
  事業主名 VARCHAR2(60 CHAR),
  出力形式 VARCHAR2(1 CHAR),
  ファイル名 VARCHAR2(255 CHAR),
  使用区分 VARCHAR2(1 CHAR),
  EOF付加 VARCHAR2(1 CHAR),
  出力単位 VARCHAR2(1 CHAR),
  取扱店名 VARCHAR2(60 CHAR),
  カスタマイズ出力形式 VARCHAR2(1 CHAR),
  テンプレートPATH VARCHAR2(255 CHAR),
  EXCEL開始列 NUMBER(5),
  EXCEL開始行 NUMBER(5),
  顧客番号設定区分 NUMBER(2),
  出力明細並び順 NUMBER(2),
  JCコード VARCHAR2(10 CHAR),
  振替回数区分 NUMBER(2),
  順位 NUMBER(5),
  CONSTRAINT RYOKIN_M口座振替取引先口座_PK PRIMARY KEY (口座振替グループＮＯ, 取引先口座ＣＤ)
)
/
-- The output items of a creditor account's user-customised format
CREATE TABLE RYOKIN.M口座振替カスタム (
  口座振替グループＮＯ NUMBER(5) NOT NULL,
  取引先口座ＣＤ NUMBER(5) NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  カスタム項目キー VARCHAR2(20 CHAR),
  固定情報 VARCHAR2(200 CHAR),
  カスタム項目名 VARCHAR2(60 CHAR),
  順位 NUMBER(5),
  CONSTRAINT RYOKIN_M口座振替カスタム_PK PRIMARY KEY (口座振替グループＮＯ, 取引先口座ＣＤ, SEQNO)
)
/
-- Recipients' transfer contracts: a recipient account debited through a creditor account from a month on; 適用終了区分 "2" ended
CREATE TABLE RYOKIN.M口座振替情報 (
  口座振替グループＮＯ NUMBER(5) NOT NULL,
  取引先口座ＣＤ NUMBER(5) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  利用者口座ＣＤ NUMBER(5) NOT NULL,
  適用開始年月 NUMBER(6) NOT NULL,
  適用終了区分 VARCHAR2(1 CHAR),
  適用終了年月 NUMBER(6),
  備考 VARCHAR2(200 CHAR),
  CONSTRAINT RYOKIN_M口座振替情報_PK PRIMARY KEY (口座振替グループＮＯ, 取引先口座ＣＤ, ＩＤ番号, 利用者口座ＣＤ, 適用開始年月)
)
/
-- A transfer run: one month's debit through one creditor account, with its progress (口振進捗状況 "1" to "6"), result and confirmation states; the columns ending in ２ belong to a second run of the month
CREATE TABLE RYOKIN.F口座振替 (
  口座振替処理年月 NUMBER(6) NOT NULL,
  口座振替グループＮＯ NUMBER(5) NOT NULL,
  取引先口座ＣＤ NUMBER(5) NOT NULL,
  振替日 DATE,
  再振替日 DATE,
  振替結果状態 VARCHAR2(1 CHAR),
  振替結果確定区分 VARCHAR2(1 CHAR),
  媒体出力形式 VARCHAR2(1 CHAR),
  振替データ作成日時 DATE,
  振替データ出力日時 DATE,
  口振進捗状況 VARCHAR2(1 CHAR),
  入金処理年月 NUMBER(6),
  入金日 DATE,
  媒体出力単位 VARCHAR2(1 CHAR),
  媒体出力明細並び順 NUMBER(2),
  実行振替回数区分 NUMBER(2),
  振替日２ DATE,
  再振替日２ DATE,
  振替結果状態２ VARCHAR2(1 CHAR),
  媒体出力形式２ VARCHAR2(1 CHAR),
  振替データ作成日時２ DATE,
  振替データ出力日時２ DATE,
  媒体出力単位２ VARCHAR2(1 CHAR),
  媒体出力明細並び順２ NUMBER(2),
  作成日時 DATE,
  作成者ＣＤ NUMBER(10),
  更新日時 DATE,
  更新者ＣＤ NUMBER(10),
  CONSTRAINT RYOKIN_F口座振替_PK PRIMARY KEY (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ)
)
/
-- A transfer line: one invoice to debit from one recipient account, with a copy of the account as it was taken in and the result read back
CREATE TABLE RYOKIN.F口座振替明細 (
  口座振替処理年月 NUMBER(6) NOT NULL,
  口座振替グループＮＯ NUMBER(5) NOT NULL,
  請求管理グループＮＯ NUMBER(5) NOT NULL,
  取引先口座ＣＤ NUMBER(5) NOT NULL,
  請求処理対象年月 NUMBER(6) NOT NULL,
  請求ＮＯ NUMBER(5) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  利用者口座ＣＤ NUMBER(5) NOT NULL,
  SEQNO NUMBER(10) NOT NULL,
  明細区分 VARCHAR2(1 CHAR),
  引落金額 NUMBER(10),
  新規コード NUMBER(1),
  振替結果コード VARCHAR2(1 CHAR),
  摘要 VARCHAR2(200 CHAR),
  順位 NUMBER(5),
  口座区分 VARCHAR2(2 CHAR),
  銀行コード VARCHAR2(4 CHAR),
  支店コード VARCHAR2(10 CHAR),
  口座番号 VARCHAR2(20 CHAR),
  預金種目 VARCHAR2(2 CHAR),
  通帳記号 VARCHAR2(10 CHAR),
  郵貯口座番号 VARCHAR2(10 CHAR),
  通帳記号_口振 VARCHAR2(10 CHAR),
  郵貯口座番号_口振 VARCHAR2(10 CHAR),
  口座名義人 VARCHAR2(100 CHAR),
  顧客番号 VARCHAR2(20 CHAR),
  振替日 DATE,
  媒体行番号 NUMBER(10),
  振替結果コード２ VARCHAR2(1 CHAR),
  振替日２ DATE,
  媒体行番号２ NUMBER(10),
  CONSTRAINT RYOKIN_F口座振替明細_PK PRIMARY KEY (口座振替処理年月, 口座振替グループＮＯ, 請求管理グループＮＯ, 取引先口座ＣＤ, 請求処理対象年月, 請求ＮＯ, ＩＤ番号, 利用者口座ＣＤ, SEQNO)
)
/
-- An invoice's transfer state is read from its latest line: the lines by invoice
CREATE INDEX RYOKIN_F口座振替明細_IX1 ON RYOKIN.F口座振替明細 (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ)
/
