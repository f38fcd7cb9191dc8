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
-- Claim headers, check error log, recipient copies, stay status, amounts, service lines and office rows of each recipient's claim, with their short-stay twins
ALTER TABLE RECEIPT.集計情報 ADD (請求額 NUMBER(10))
/
ALTER TABLE RECEIPT.集計情報 ADD (公費請求額 NUMBER(10))
/
CREATE TABLE RECEIPT.短＿集計情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR),
  市町村ＣＤ NUMBER(6),
  適用順位 NUMBER(3),
  サービス種類コード VARCHAR2(2 CHAR),
  請求額 NUMBER(10),
  利用者負担額 NUMBER(10),
  公費請求額 NUMBER(10),
  公費本人負担額 NUMBER(10)
)
/
CREATE TABLE RECEIPT.利用者請求情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  請求区分 VARCHAR2(1 CHAR),
  請求状況 VARCHAR2(1 CHAR),
  エラー有無 VARCHAR2(1 CHAR),
  取下有無 VARCHAR2(1 CHAR),
  確定日付 DATE,
  更新日付 DATE,
  CONSTRAINT RECEIPT_利用者請求情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ)
)
/
CREATE TABLE RECEIPT.短＿利用者請求情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  請求区分 VARCHAR2(1 CHAR),
  請求状況 VARCHAR2(1 CHAR),
  エラー有無 VARCHAR2(1 CHAR),
  取下有無 VARCHAR2(1 CHAR),
  確定日付 DATE,
  更新日付 DATE,
  代理受領区分 VARCHAR2(1 CHAR),
  CONSTRAINT RECEIPT_短＿利用者請求情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ)
)
/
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
CREATE TABLE RECEIPT.利用者情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  保険者番号 NUMBER(8),
  氏名 VARCHAR2(60 CHAR),
  フリガナ VARCHAR2(60 CHAR),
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
CREATE TABLE RECEIPT.短＿利用者情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  保険者番号 NUMBER(8),
  氏名 VARCHAR2(60 CHAR),
  フリガナ VARCHAR2(60 CHAR),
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
CREATE TABLE RECEIPT.基本情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  適用順位 NUMBER(3) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  請求区分 VARCHAR2(1 CHAR),
  保険給付率 NUMBER(3),
  公費負担者番号 NUMBER(8),
  公費受給者番号 NUMBER(7),
  公費給付率 NUMBER(3),
  保険請求額 NUMBER(10),
  保険利用者負担額 NUMBER(10),
  公費請求額 NUMBER(10),
  公費本人負担額 NUMBER(10),
  公費名称 VARCHAR2(40 CHAR),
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
CREATE TABLE RECEIPT.短＿基本情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  適用順位 NUMBER(3) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  請求区分 VARCHAR2(1 CHAR),
  保険給付率 NUMBER(3),
  公費負担者番号 NUMBER(8),
  公費受給者番号 NUMBER(7),
  公費給付率 NUMBER(3),
  保険請求額 NUMBER(10),
  保険利用者負担額 NUMBER(10),
  公費請求額 NUMBER(10),
  公費本人負担額 NUMBER(10),
  公費名称 VARCHAR2(40 CHAR),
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
