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
  公費本人負担額 NUMBER(10),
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
  公費医療利用者負担額 NUMBER(10),
  公費本人負担額超 NUMBER(10),
  医療費点数合計1 NUMBER(10),
  医療費請求額1 NUMBER(10),
  医療費利用者負担額1 NUMBER(10),
  公費医療点数合計1 NUMBER(10),
  公費医療請求額1 NUMBER(10),
  公費医療利用者負担1 NUMBER(10),
  医療費点数合計2 NUMBER(10),
  医療費請求額2 NUMBER(10),
  医療費利用者負担額2 NUMBER(10),
  公費医療点数合計2 NUMBER(10),
  公費医療請求額2 NUMBER(10),
  公費医療利用者負担2 NUMBER(10),
  医療費控除額 NUMBER(10),
  計画点数 NUMBER(10),
  限度額管理対象点数 NUMBER(10),
  限度額管理対象外点数 NUMBER(10),
  サービス実日数 VARCHAR2(3 CHAR),
  サービス名称 VARCHAR2(100 CHAR),
  短期入所計画日数 NUMBER(3),
  短期入所実日数 NUMBER(3),
  サービス提供日 VARCHAR2(31 CHAR)
)
/
-- Claim statements as stored and the office invoice totalled from them: the statement's payers, recipient and claim header (with their short-stay twins), meal, special-resident and care-plan fee rows, and the invoice rows per office and per service type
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
  公費食事請求分 NUMBER(10),
  基本食日数 NUMBER(5),
  基本食単価 NUMBER(10),
  基本食金額 NUMBER(10),
  特別食日数 NUMBER(5),
  特別食単価 NUMBER(10),
  特別食金額 NUMBER(10),
  標準負担額日額 NUMBER(10)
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
  公費本人負担月額 NUMBER(10),
  サービス種類コード VARCHAR2(2 CHAR),
  サービス項目コード VARCHAR2(4 CHAR),
  サービス名称 VARCHAR2(100 CHAR),
  費用単価 NUMBER(10),
  負担限度額 NUMBER(10),
  日数 NUMBER(5),
  公費日数 NUMBER(5),
  費用額 NUMBER(10),
  保険分請求額 NUMBER(10),
  公費負担額 NUMBER(10),
  利用者負担額 NUMBER(10)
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
  公費負担者番号 VARCHAR2(8 CHAR),
  公費受給者番号 VARCHAR2(7 CHAR),
  届出年月日 DATE,
  担当支援専門員番号 VARCHAR2(8 CHAR),
  摘要 VARCHAR2(200 CHAR),
  担当職員ＣＤ NUMBER(10)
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
  公費医療利用者負担額 NUMBER(10),
  計画点数 NUMBER(10),
  限度額管理対象点数 NUMBER(10),
  限度額管理対象外点数 NUMBER(10),
  サービス実日数 VARCHAR2(3 CHAR),
  サービス名称 VARCHAR2(100 CHAR),
  短期入所計画日数 NUMBER(3),
  短期入所実日数 NUMBER(3),
  サービス提供日 VARCHAR2(31 CHAR),
  医療費控除額 NUMBER(10)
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
  人員配置区分 VARCHAR2(2 CHAR),
  事業所区分コード VARCHAR2(2 CHAR),
  地域区分 VARCHAR2(2 CHAR),
  特別地域加算有無 VARCHAR2(1 CHAR),
  緊急訪問看護加算有無 VARCHAR2(1 CHAR),
  特別管理体制 VARCHAR2(1 CHAR),
  機能訓練体制有無 VARCHAR2(1 CHAR),
  食事提供体制有無 VARCHAR2(1 CHAR),
  入浴介助加算有無 VARCHAR2(1 CHAR),
  特別入浴介助加算有無 VARCHAR2(1 CHAR),
  送迎体制 VARCHAR2(1 CHAR),
  夜間勤務条件 VARCHAR2(1 CHAR),
  リハビリ体制有無 VARCHAR2(1 CHAR),
  痴呆専門棟有無 VARCHAR2(1 CHAR),
  基準省令附則 VARCHAR2(1 CHAR),
  医師配置 VARCHAR2(1 CHAR),
  平成１０年省令 VARCHAR2(1 CHAR),
  看護職員勤務条件基準 VARCHAR2(1 CHAR),
  常勤専従医師配置有無 VARCHAR2(1 CHAR),
  精神科医師定診有無 VARCHAR2(1 CHAR),
  食事管理状況 VARCHAR2(1 CHAR),
  特別食提供有無 VARCHAR2(1 CHAR),
  職員欠員状況 VARCHAR2(1 CHAR),
  生活保護法指定有無 VARCHAR2(1 CHAR)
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
-- A claim month's work per office: when its creation first ran (請求管理) and the state of its
-- electronic claim file (請求状況: 2 error, 3 data created, 4 output made; 発行日 the day it
-- was output), and the processing state of each service organisation (請求処理状態: 0
-- untouched, 1 created, 2 checked, 3 done)
CREATE TABLE RECEIPT.請求管理 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  請求年月 NUMBER(6) NOT NULL,
  開始年月日 DATE,
  発行日 DATE,
  請求状況 VARCHAR2(1 CHAR),
  CONSTRAINT RECEIPT_請求管理_PK PRIMARY KEY (事業所ＣＤ, 請求年月)
)
/
CREATE TABLE RECEIPT.請求処理状態 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  請求年月 NUMBER(6) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  状態区分 VARCHAR2(1 CHAR),
  確認日 DATE,
  取込日 DATE,
  CONSTRAINT RECEIPT_請求処理状態_PK PRIMARY KEY (事業所ＣＤ, 請求年月, サービス機関ＣＤ)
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
-- Stored claim data read back for printing and editing: the totals, meal and special-resident columns of each payer, emergency facility care with its remarks, special treatment, social-welfare reductions, benefit-management slip rows, the care-plan fee claim with its detail lines and the applicable systems of the invoice annex (with the short-stay twins)
CREATE TABLE RECEIPT.緊急時施設療養情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  適用順位 NUMBER(3) NOT NULL,
  順次番号 NUMBER(3) NOT NULL,
  緊急時傷病名１ VARCHAR2(100 CHAR),
  緊急時傷病名２ VARCHAR2(100 CHAR),
  緊急時傷病名３ VARCHAR2(100 CHAR),
  緊急治療開始年月日１ DATE,
  緊急治療開始年月日２ DATE,
  緊急治療開始年月日３ DATE,
  所定疾患傷病名１ VARCHAR2(100 CHAR),
  所定疾患傷病名２ VARCHAR2(100 CHAR),
  所定疾患傷病名３ VARCHAR2(100 CHAR),
  所定疾患開始年月日１ DATE,
  所定疾患開始年月日２ DATE,
  所定疾患開始年月日３ DATE,
  所定疾患点数 NUMBER(10),
  所定疾患日数 NUMBER(5),
  所定疾患小計 NUMBER(10),
  往診日数 NUMBER(5),
  往診医療機関名 VARCHAR2(100 CHAR),
  通院日数 NUMBER(5),
  通院医療機関名 VARCHAR2(100 CHAR),
  緊急時治療管理点数 NUMBER(10),
  緊急時治療管理日数 NUMBER(5),
  緊急時治療管理小計 NUMBER(10),
  リハビリ点数 NUMBER(10),
  処理点数 NUMBER(10),
  手術点数 NUMBER(10),
  麻酔点数 NUMBER(10),
  放射線治療点数 NUMBER(10),
  緊急時施設療養費合点 NUMBER(10),
  CONSTRAINT RECEIPT_緊急時施設療養情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, 適用順位, 順次番号)
)
/
CREATE TABLE RECEIPT.摘要情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  適用順位 NUMBER(3) NOT NULL,
  順次番号 NUMBER(3) NOT NULL,
  摘要番号 NUMBER(3) NOT NULL,
  摘要 VARCHAR2(200 CHAR),
  識別番号 VARCHAR2(4 CHAR),
  点数 NUMBER(10),
  日数回数 NUMBER(5),
  サービス点数 NUMBER(10),
  公費対象日数回数 NUMBER(5),
  公費対象SVC単位数 NUMBER(10),
  摘要区分 VARCHAR2(1 CHAR),
  CONSTRAINT RECEIPT_摘要情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, 適用順位, 順次番号, 摘要番号)
)
/
CREATE TABLE RECEIPT.特定診療費明細情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  適用順位 NUMBER(3) NOT NULL,
  順次番号 VARCHAR2(2 CHAR) NOT NULL,
  傷病名 VARCHAR2(100 CHAR),
  識別番号 VARCHAR2(4 CHAR),
  介護特定診療名称 VARCHAR2(100 CHAR),
  単位数 NUMBER(10),
  保険回数 NUMBER(5),
  保険サービス単位数 NUMBER(10),
  公費回数 NUMBER(5),
  公費サービス単位数 NUMBER(10),
  介護特定診療費区分CD VARCHAR2(2 CHAR),
  摘要 VARCHAR2(200 CHAR),
  保険合計単位数 NUMBER(10),
  公費合計単位数 NUMBER(10),
  CONSTRAINT RECEIPT_特定診療費明細情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, 適用順位, 順次番号)
)
/
CREATE TABLE RECEIPT.社福利用者負担軽減 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  サービス種類コード VARCHAR2(2 CHAR) NOT NULL,
  受領利用者負担総額 NUMBER(10),
  軽減額 NUMBER(10),
  軽減後利用者負担額 NUMBER(10),
  備考 VARCHAR2(200 CHAR),
  CONSTRAINT RECEIPT_社福利用者負担軽減_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, サービス種類コード)
)
/
CREATE TABLE RECEIPT.居宅SVC計画費情報明細 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  サービス種類コード VARCHAR2(2 CHAR),
  サービス項目コード VARCHAR2(4 CHAR),
  単位数 VARCHAR2(10 CHAR),
  日数回数 VARCHAR2(10 CHAR),
  サービス単位数 VARCHAR2(10 CHAR),
  摘要 VARCHAR2(200 CHAR),
  サービス名称 VARCHAR2(100 CHAR),
  順位 NUMBER(5),
  保険者番号 VARCHAR2(8 CHAR)
)
/
CREATE TABLE RECEIPT.特定診療費情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  適用順位 NUMBER(3) NOT NULL,
  順次番号 NUMBER(3) NOT NULL,
  傷病名 VARCHAR2(100 CHAR),
  指導管理料点数 NUMBER(10),
  リハビリ点数 NUMBER(10),
  精神科専門療法点数 NUMBER(10),
  画像診断点数 NUMBER(10),
  処置点数 NUMBER(10),
  手術点数 NUMBER(10),
  合計点数 NUMBER(10),
  公費指導管理料点数 NUMBER(10),
  公費リハビリ点数 NUMBER(10),
  公費精神専門療法点数 NUMBER(10),
  公費画像診断点数 NUMBER(10),
  公費処置点数 NUMBER(10),
  公費手術点数 NUMBER(10),
  公費合計点数 NUMBER(10),
  CONSTRAINT RECEIPT_特定診療費情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, 適用順位, 順次番号)
)
/
CREATE TABLE RECEIPT.給付管理票情報 (
  提出年月 NUMBER(6) NOT NULL,
  対象年月 NUMBER(6) NOT NULL,
  居宅介護支援事業所CD NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  種別区分コード NUMBER(1) NOT NULL,
  明細行番号 NUMBER(3) NOT NULL,
  支給限度額 NUMBER(10),
  限度額適用期間開始 DATE,
  限度額適用期間終了 DATE,
  作成区分コード NUMBER(1),
  計画作成区分コード NUMBER(1),
  委託有無 VARCHAR2(1 CHAR),
  委託先事業所ＣＤ NUMBER(10),
  委託先事業所番号 VARCHAR2(10 CHAR),
  委託先支援専門員番号 VARCHAR2(8 CHAR),
  委託先職員ＣＤ NUMBER(10),
  担当職員ＣＤ NUMBER(10),
  担当支援専門員番号 VARCHAR2(8 CHAR),
  サービス事業所ＣＤ NUMBER(10),
  サービス種類コード VARCHAR2(2 CHAR),
  事業所区分コード NUMBER(1),
  給付計画点数日数 NUMBER(10),
  指定サービス分小計 NUMBER(10),
  基準該当サービス小計 NUMBER(10),
  合計点数日数 NUMBER(10),
  前月給付計画日数 NUMBER(10),
  作成年月日 NUMBER(8),
  CONSTRAINT RECEIPT_給付管理票情報_PK PRIMARY KEY (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 種別区分コード, 明細行番号)
)
/
CREATE TABLE RECEIPT.短＿緊急時施設療養情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  適用順位 NUMBER(3) NOT NULL,
  順次番号 NUMBER(3) NOT NULL,
  緊急時傷病名１ VARCHAR2(100 CHAR),
  緊急時傷病名２ VARCHAR2(100 CHAR),
  緊急時傷病名３ VARCHAR2(100 CHAR),
  緊急治療開始年月日１ DATE,
  緊急治療開始年月日２ DATE,
  緊急治療開始年月日３ DATE,
  往診日数 NUMBER(5),
  往診医療機関名 VARCHAR2(100 CHAR),
  通院日数 NUMBER(5),
  通院医療機関名 VARCHAR2(100 CHAR),
  緊急時治療管理点数 NUMBER(10),
  緊急時治療管理日数 NUMBER(5),
  緊急時治療管理小計 NUMBER(10),
  リハビリテーション点数 NUMBER(10),
  処理点数 NUMBER(10),
  手術点数 NUMBER(10),
  麻酔点数 NUMBER(10),
  放射線治療点数 NUMBER(10),
  緊急時施設療養費合計点数 NUMBER(10),
  CONSTRAINT RECEIPT_短＿緊急時施設療養情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, 適用順位, 順次番号)
)
/
CREATE TABLE RECEIPT.短＿摘要情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  適用順位 NUMBER(3) NOT NULL,
  順次番号 NUMBER(3) NOT NULL,
  摘要番号 NUMBER(3) NOT NULL,
  摘要 VARCHAR2(200 CHAR),
  摘要区分 VARCHAR2(1 CHAR),
  CONSTRAINT RECEIPT_短＿摘要情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, 適用順位, 順次番号, 摘要番号)
)
/
CREATE TABLE RECEIPT.短＿特定診療費情報 (
  請求年月 NUMBER(6) NOT NULL,
  サービス提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  市町村ＣＤ NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  適用順位 NUMBER(3) NOT NULL,
  順次番号 NUMBER(3) NOT NULL,
  傷病名 VARCHAR2(100 CHAR),
  指導管理料点数 NUMBER(10),
  リハビリテーション点数 NUMBER(10),
  精神科専門療法点数 NUMBER(10),
  画像診断点数 NUMBER(10),
  処置点数 NUMBER(10),
  手術点数 NUMBER(10),
  合計点数 NUMBER(10),
  公費指導管理料点数 NUMBER(10),
  公費リハビリテーション点数 NUMBER(10),
  公費精神科専門療法点数 NUMBER(10),
  公費画像診断点数 NUMBER(10),
  公費処置点数 NUMBER(10),
  公費手術点数 NUMBER(10),
  公費合計点数 NUMBER(10),
  CONSTRAINT RECEIPT_短＿特定診療費情報_PK PRIMARY KEY (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, 適用順位, 順次番号)
)
/
-- Benefit-management slip summaries of a care-plan office per submission month, the remaining structure items of the invoice annex, the kind of a remarks line (emergency care or special medical care) the medical-expense deduction of the short-stay totals and the creation date of a slip
CREATE TABLE RECEIPT.給付管理票総括票 (
  提出年月 NUMBER(6) NOT NULL,
  居宅介護支援事業所CD NUMBER(10) NOT NULL,
  作成区分 VARCHAR2(1 CHAR),
  保険者番号 VARCHAR2(8 CHAR),
  他訪新規件数 NUMBER(6),
  他訪修正件数 NUMBER(6),
  他訪取消件数 NUMBER(6),
  他短新規件数 NUMBER(6),
  他短修正件数 NUMBER(6),
  他短取消件数 NUMBER(6),
  自訪新規件数 NUMBER(6),
  自訪修正件数 NUMBER(6),
  自訪取消件数 NUMBER(6),
  自短新規件数 NUMBER(6),
  自短修正件数 NUMBER(6),
  自短取消件数 NUMBER(6),
  CONSTRAINT RECEIPT_給付管理票総括票_PK PRIMARY KEY (提出年月, 居宅介護支援事業所CD)
)
/

-- Claim building: the statement key of the line, totals, meal and special-resident tables, which every rebuild of a claim deletes and reads by
CREATE INDEX RECEIPT_明細情報_IX ON RECEIPT.明細情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ)
/
CREATE INDEX RECEIPT_短＿明細情報_IX ON RECEIPT.短＿明細情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ)
/
CREATE INDEX RECEIPT_集計情報_IX ON RECEIPT.集計情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ)
/
CREATE INDEX RECEIPT_短＿集計情報_IX ON RECEIPT.短＿集計情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ)
/
CREATE INDEX RECEIPT_食事費用情報_IX ON RECEIPT.食事費用情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ)
/
CREATE INDEX RECEIPT_特定入所介護SVC費等_IX ON RECEIPT.特定入所介護SVC費等 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ)
/
-- The care-management statements of the comprehensive community support programme (record 8171) are written from these views of the statement's basic, line and totals rows: the rows of the payer orders 1 to 8
CREATE OR REPLACE VIEW RECEIPT.基本情報_計VIEW AS
SELECT * FROM RECEIPT.基本情報 WHERE 適用順位 < 9
/
CREATE OR REPLACE VIEW RECEIPT.明細情報_計VIEW AS
SELECT * FROM RECEIPT.明細情報 WHERE 適用順位 < 9
/
CREATE OR REPLACE VIEW RECEIPT.集計情報_計VIEW AS
SELECT * FROM RECEIPT.集計情報 WHERE 適用順位 < 9
/
-- The latest claim of each statement key (office, form, recipient, municipality, insured number and service month): its claim month, and its state as text: '未確定' while unconfirmed, '取下' when withdrawn, else the insurer's result ('正常', '見送り', '返戻', '査定', '保留', '保留→復活', '保留→返戻', '修正'; '確定' before a result)
CREATE OR REPLACE VIEW RECEIPT.最終請求情報VIEW AS
SELECT B.事業所ＣＤ, B.様式ＣＤ, B.ＩＤ番号, B.市町村ＣＤ, B.被保険者番号, B.サービス提供年月, B.請求年月 AS 最終請求年月,
CASE WHEN B.確定日付 IS NULL OR B.確定日付 <= to_date('1899/12/30', 'yyyy/mm/dd') THEN '未確定'
WHEN B.取下有無 = '2' THEN '取下'
ELSE decode(B.請求状況, '1', '正常', '2', '見送り', '3', '返戻', '4', '査定', '5', '保留', '6', '保留→復活', '7', '保留→返戻', '8', '修正', '確定') END AS 請求状況
FROM RECEIPT.利用者請求情報 B
WHERE B.請求年月 = (SELECT max(C.請求年月) FROM RECEIPT.利用者請求情報 C WHERE C.事業所ＣＤ = B.事業所ＣＤ AND C.様式ＣＤ = B.様式ＣＤ
AND C.ＩＤ番号 = B.ＩＤ番号 AND C.市町村ＣＤ = B.市町村ＣＤ AND C.被保険者番号 = B.被保険者番号 AND C.サービス提供年月 = B.サービス提供年月)
/
