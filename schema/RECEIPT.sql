-- Insurance claims: the monthly claim records that the claim engine writes per recipient, office and service kind
CREATE TABLE RECEIPT.集計情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR),
  市町村ＣＤ NUMBER(6),
  適用順位 NUMBER(3),
  サービス種類コード VARCHAR2(2 CHAR),
  利用者負担額 NUMBER(10),
  公費本人負担額 NUMBER(10)
)
/
-- Claim statements as stored and the office invoice totalled from them: the statement's payers, recipient and claim header (with their short-stay twins), meal, special-resident and care-plan fee rows, and the invoice rows per office and per service type
ALTER TABLE RECEIPT.集計情報 ADD (
  点数合計 NUMBER(10),
  点数単価 NUMBER(6),
  請求額 NUMBER(10),
  公費点数合計 NUMBER(10),
  公費請求額 NUMBER(10),
  医療費点数合計 NUMBER(10),
  医療費請求額 NUMBER(10),
  医療費利用者負担額 NUMBER(10),
  公費医療点数合計 NUMBER(10),
  公費医療請求額 NUMBER(10),
  公費医療利用者負担額 NUMBER(10)
)
/
CREATE TABLE RECEIPT.基本情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  適用順位 NUMBER(3),
  公費名称 VARCHAR2(40 CHAR),
  公費負担者番号 VARCHAR2(8 CHAR),
  公費受給者番号 VARCHAR2(7 CHAR),
  保険給付率 NUMBER(3),
  公費給付率 NUMBER(3),
  保険請求額 NUMBER(10),
  保険利用者負担額 NUMBER(10),
  公費請求額 NUMBER(10),
  公費本人負担額 NUMBER(10),
  請求区分 VARCHAR2(1 CHAR),
  サービス点数 NUMBER(10),
  保険緊急療養合計額 NUMBER(10),
  保険特定診療合計額 NUMBER(10),
  保険食事提供費請求額 NUMBER(10),
  公費サービス点数 NUMBER(10),
  公費緊急療養合計額 NUMBER(10),
  公費特定診療合計額 NUMBER(10),
  公費食事提供費請求分 NUMBER(10),
  CONSTRAINT RECEIPT_基本情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, 適用順位)
)
/
CREATE TABLE RECEIPT.利用者情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  氏名 VARCHAR2(60 CHAR),
  フリガナ VARCHAR2(60 CHAR),
  保険者番号 NUMBER(8),
  生年月日 DATE,
  性別 VARCHAR2(1 CHAR),
  要介護状態区分コード NUMBER(3),
  認定有効期間開始 DATE,
  認定有効期間終了 DATE,
  居宅SVC計画作成区分CD NUMBER(3),
  居宅介護支援事業所CD NUMBER(10),
  旧措置入所者特例CD NUMBER(3),
  社福軽減率 NUMBER(6,2),
  CONSTRAINT RECEIPT_利用者情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 様式ＣＤ, 被保険者番号)
)
/
CREATE TABLE RECEIPT.利用者請求情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  請求状況 VARCHAR2(1 CHAR),
  確定日付 DATE,
  請求区分 VARCHAR2(1 CHAR),
  エラー有無 VARCHAR2(1 CHAR),
  取下有無 VARCHAR2(1 CHAR),
  更新日付 DATE,
  CONSTRAINT RECEIPT_利用者請求情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ)
)
/
CREATE TABLE RECEIPT.食事費用情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  適用順位 NUMBER(3),
  食事延べ日数 NUMBER(5),
  公費食事延べ日数 NUMBER(5),
  食事提供費合計 NUMBER(10),
  標準負担額月額 NUMBER(10),
  食事請求額 NUMBER(10),
  公費食事請求分 NUMBER(10)
)
/
CREATE TABLE RECEIPT.特定入所介護SVC費等 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  適用順位 NUMBER(3),
  順次番号 NUMBER(3) NOT NULL,
  費用額合計 NUMBER(10),
  保険分請求額合計 NUMBER(10),
  利用者負担額合計 NUMBER(10),
  公費負担額合計 NUMBER(10),
  公費請求額 NUMBER(10),
  公費本人負担月額 NUMBER(10)
)
/
CREATE TABLE RECEIPT.居宅SVC計画費情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  サービスコード VARCHAR2(6 CHAR),
  点数 NUMBER(10),
  請求金額 NUMBER(10),
  公費負担者番号 VARCHAR2(8 CHAR)
)
/
CREATE TABLE RECEIPT.短＿集計情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  適用順位 NUMBER(3),
  サービス種類コード VARCHAR2(2 CHAR),
  点数合計 NUMBER(10),
  点数単価 NUMBER(6),
  請求額 NUMBER(10),
  利用者負担額 NUMBER(10),
  公費点数合計 NUMBER(10),
  公費請求額 NUMBER(10),
  公費本人負担額 NUMBER(10),
  医療費点数合計 NUMBER(10),
  医療費請求額 NUMBER(10),
  医療費利用者負担額 NUMBER(10),
  公費医療点数合計 NUMBER(10),
  公費医療請求額 NUMBER(10),
  公費医療利用者負担額 NUMBER(10)
)
/
CREATE TABLE RECEIPT.短＿基本情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  適用順位 NUMBER(3),
  公費名称 VARCHAR2(40 CHAR),
  公費負担者番号 VARCHAR2(8 CHAR),
  公費受給者番号 VARCHAR2(7 CHAR),
  保険給付率 NUMBER(3),
  公費給付率 NUMBER(3),
  保険請求額 NUMBER(10),
  保険利用者負担額 NUMBER(10),
  公費請求額 NUMBER(10),
  公費本人負担額 NUMBER(10),
  請求区分 VARCHAR2(1 CHAR),
  サービス点数 NUMBER(10),
  保険緊急療養合計額 NUMBER(10),
  保険特定診療合計額 NUMBER(10),
  保険食事提供費請求額 NUMBER(10),
  公費サービス点数 NUMBER(10),
  公費緊急療養合計額 NUMBER(10),
  公費特定診療合計額 NUMBER(10),
  公費食事提供費請求分 NUMBER(10),
  CONSTRAINT RECEIPT_短＿基本情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, 適用順位)
)
/
CREATE TABLE RECEIPT.短＿利用者情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  氏名 VARCHAR2(60 CHAR),
  フリガナ VARCHAR2(60 CHAR),
  保険者番号 NUMBER(8),
  生年月日 DATE,
  性別 VARCHAR2(1 CHAR),
  要介護状態区分コード NUMBER(3),
  認定有効期間開始 DATE,
  認定有効期間終了 DATE,
  居宅サービス計画作成区分コード NUMBER(3),
  居宅介護支援事業所ＣＤ NUMBER(10),
  旧措置入所者特例コード NUMBER(3),
  区分支給限度内日数 VARCHAR2(10 CHAR),
  前月までの利用日数 VARCHAR2(10 CHAR),
  当月の利用日数 VARCHAR2(10 CHAR),
  訪問通所未利用単位数 VARCHAR2(10 CHAR),
  CONSTRAINT RECEIPT_短＿利用者情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 様式ＣＤ, 被保険者番号)
)
/
CREATE TABLE RECEIPT.短＿利用者請求情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  請求状況 VARCHAR2(1 CHAR),
  確定日付 DATE,
  請求区分 VARCHAR2(1 CHAR),
  エラー有無 VARCHAR2(1 CHAR),
  取下有無 VARCHAR2(1 CHAR),
  更新日付 DATE,
  代理受領区分 VARCHAR2(1 CHAR),
  CONSTRAINT RECEIPT_短＿利用者請求情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ)
)
/
CREATE TABLE RECEIPT.介護給付費請求書情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  "保険・公費等区分" NUMBER(1) NOT NULL,
  法別番号 NUMBER(2) NOT NULL,
  請求情報区分 NUMBER(1) NOT NULL,
  サービス件数 NUMBER(10),
  サービス点数 NUMBER(12),
  サービス合計 NUMBER(12),
  サービス保険請求額 NUMBER(12),
  サービス公費請求額 NUMBER(12),
  サービス利用者負担 NUMBER(12),
  食費件数 NUMBER(10),
  食費延べ日数 NUMBER(10),
  食費金額 NUMBER(12),
  食費標準負担額 NUMBER(12),
  食費公費請求額 NUMBER(12),
  食費保険請求額 NUMBER(12),
  制度区分 VARCHAR2(1 CHAR)
)
/
CREATE TABLE RECEIPT.介護給付費請求書サ種 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  サービス種類コード VARCHAR2(2 CHAR) NOT NULL,
  "保険・公費等区分" NUMBER(1) NOT NULL,
  法別番号 NUMBER(2) NOT NULL,
  請求情報区分 NUMBER(1) NOT NULL,
  サービス件数 NUMBER(10),
  サービス点数 NUMBER(12),
  サービス合計 NUMBER(12),
  サービス保険請求額 NUMBER(12),
  サービス公費請求額 NUMBER(12),
  サービス利用者負担 NUMBER(12),
  食費件数 NUMBER(10),
  食費延べ日数 NUMBER(10),
  食費金額 NUMBER(12),
  食費標準負担額 NUMBER(12),
  食費公費請求額 NUMBER(12),
  食費保険請求額 NUMBER(12),
  制度区分 VARCHAR2(1 CHAR)
)
/
CREATE TABLE RECEIPT.介護給付費請求書別紙 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  サービス種類コード VARCHAR2(2 CHAR) NOT NULL,
  施設等区分 VARCHAR2(2 CHAR),
  人員配置区分 VARCHAR2(2 CHAR)
)
/
-- Claim headers, check error log, recipient copies, stay status, amounts, service lines and office rows of each recipient's claim, with their short-stay twins
CREATE TABLE RECEIPT.利用者エラーログ (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  エラー番号 NUMBER(5) NOT NULL,
  枝番 NUMBER(5) NOT NULL,
  エラー内容 VARCHAR2(400 CHAR),
  CONSTRAINT RECEIPT_利用者エラーログ_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, エラー番号, 枝番)
)
/
CREATE TABLE RECEIPT.短＿利用者エラーログ (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  エラー番号 NUMBER(5) NOT NULL,
  枝番 NUMBER(5) NOT NULL,
  エラー内容 VARCHAR2(400 CHAR),
  CONSTRAINT RECEIPT_短＿利用者エラーログ_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, エラー番号, 枝番)
)
/
CREATE TABLE RECEIPT.利用状況 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  開始年月日 DATE,
  中止年月日 DATE,
  中止理由コード NUMBER(3),
  入所年月日 DATE,
  退所年月日 DATE,
  入所実日数 NUMBER(3),
  外泊日数 NUMBER(3),
  退所後状態コード NUMBER(3),
  主傷病 VARCHAR2(200 CHAR),
  DPCコード VARCHAR2(20 CHAR),
  利用者状態等コード VARCHAR2(20 CHAR),
  CONSTRAINT RECEIPT_利用状況_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ)
)
/
CREATE TABLE RECEIPT.明細情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  適用順位 NUMBER(3) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  サービス種類コード VARCHAR2(2 CHAR),
  サービス項目コード VARCHAR2(4 CHAR),
  点数 NUMBER(10),
  日数回数 NUMBER(5),
  サービス点数 NUMBER(10),
  公費対象日数回数 NUMBER(5),
  公費対象サービス点数 NUMBER(10),
  摘要 VARCHAR2(200 CHAR),
  サービス名称 VARCHAR2(100 CHAR),
  印刷順 NUMBER(5),
  保険者番号 VARCHAR2(8 CHAR),
  社会資源ＣＤ NUMBER(5),
  給付率 VARCHAR2(3 CHAR)
)
/
CREATE TABLE RECEIPT.事業所情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  事業所番号 VARCHAR2(10 CHAR),
  事業所名称 VARCHAR2(100 CHAR),
  郵便番号 VARCHAR2(10 CHAR),
  住所１ VARCHAR2(100 CHAR),
  住所２ VARCHAR2(100 CHAR),
  連絡先 VARCHAR2(20 CHAR),
  点数単価 NUMBER(6),
  CONSTRAINT RECEIPT_事業所情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ)
)
/
CREATE TABLE RECEIPT.短＿利用状況 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  開始年月日 DATE,
  中止年月日 DATE,
  中止理由コード NUMBER(3),
  入所年月日 DATE,
  退所年月日 DATE,
  入所実日数 NUMBER(3),
  外泊日数 NUMBER(3),
  退所後状態コード NUMBER(3),
  主傷病 VARCHAR2(200 CHAR),
  DPCコード VARCHAR2(20 CHAR),
  利用者状態等コード VARCHAR2(20 CHAR),
  CONSTRAINT RECEIPT_短＿利用状況_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ)
)
/
CREATE TABLE RECEIPT.短＿明細情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  適用順位 NUMBER(3) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  サービス種類コード VARCHAR2(2 CHAR),
  サービス項目コード VARCHAR2(4 CHAR),
  点数 NUMBER(10),
  日数回数 NUMBER(5),
  サービス点数 NUMBER(10),
  公費対象日数回数 NUMBER(5),
  公費対象サービス点数 NUMBER(10),
  摘要 VARCHAR2(200 CHAR),
  サービス名称 VARCHAR2(100 CHAR),
  印刷順 NUMBER(5),
  保険者番号 VARCHAR2(8 CHAR),
  社会資源ＣＤ NUMBER(5),
  給付率 VARCHAR2(3 CHAR)
)
/
CREATE TABLE RECEIPT.短＿事業所情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  事業所番号 VARCHAR2(10 CHAR),
  事業所名称 VARCHAR2(100 CHAR),
  郵便番号 VARCHAR2(10 CHAR),
  住所１ VARCHAR2(100 CHAR),
  住所２ VARCHAR2(100 CHAR),
  連絡先 VARCHAR2(20 CHAR),
  点数単価 NUMBER(6),
  CONSTRAINT RECEIPT_短＿事業所情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ)
)
/

-- Base-service reductions: per date and service organisation the reduction rate and the calculation item that represents it, read while a month's claims are made
CREATE TABLE RECEIPT.基本サービス減算実績 (
  日付 DATE NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  減算率 NUMBER(5),
  算定項目ＣＤ NUMBER(5),
  CONSTRAINT RECEIPT_基本サービス減算実績_PK PRIMARY KEY (日付, サービス機関ＣＤ)
)
/
