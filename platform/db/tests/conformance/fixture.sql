-- Conformance fixture: a few rows per table, in the system's own dialect, with the tables and
-- columns its statements name. Rows are chosen so that outer joins meet unmatched rows, nulls
-- reach nvl, decode and concatenation, and orderings meet ties, nulls and text-versus-number keys.

-- Staff, recipients and their masters -----------------------------------------------------------
CREATE TABLE BASIC.職員マスタ (
  職員ＣＤ NUMBER(10) NOT NULL,
  職員姓 VARCHAR2(20 CHAR),
  職員名 VARCHAR2(20 CHAR),
  職員姓カナ VARCHAR2(20 CHAR),
  職員名カナ VARCHAR2(20 CHAR),
  CONSTRAINT FX_職員マスタ_PK PRIMARY KEY (職員ＣＤ)
)
/
insert into BASIC.職員マスタ values (1, '佐藤', '一郎', 'ｻﾄｳ', 'ｲﾁﾛｳ')
/
insert into BASIC.職員マスタ values (2, '鈴木', '次郎', 'ｽｽﾞｷ', 'ｼﾞﾛｳ')
/
insert into BASIC.職員マスタ values (3, '高橋', '三郎', 'ﾀｶﾊｼ', 'ｻﾌﾞﾛｳ')
/
insert into BASIC.職員マスタ values (5, '田中', '美咲', 'ﾀﾅｶ', 'ﾐｻｷ')
/
insert into BASIC.職員マスタ values (15, '山田', '花子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ')
/
insert into BASIC.職員マスタ values (20, '伊藤', null, 'ｲﾄｳ', null)
/
CREATE TABLE BASIC.要介護者マスタ (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  氏名姓 VARCHAR2(40 CHAR),
  氏名名 VARCHAR2(40 CHAR),
  氏名姓カナ VARCHAR2(40 CHAR),
  氏名名カナ VARCHAR2(40 CHAR),
  性別 VARCHAR2(1 CHAR),
  更新日時 DATE,
  CONSTRAINT FX_要介護者マスタ_PK PRIMARY KEY (ＩＤ番号)
)
/
insert into BASIC.要介護者マスタ values ('0000001********', '青木', '和子', 'ｱｵｷ  ', 'ｶｽﾞｺ ', '2', to_date('2020/01/10'))
/
insert into BASIC.要介護者マスタ values ('0000002********', '石川', '正', 'ｲｼｶﾜ', 'ﾀﾀﾞｼ', '1', to_date('2020/01/10'))
/
insert into BASIC.要介護者マスタ values ('0000003********', '上田', '幸子', 'ｳｴﾀﾞ', 'ｻﾁｺ', '2', to_date('2020/01/10'))
/
insert into BASIC.要介護者マスタ values ('0000010********', '江藤', '次郎', 'ｴﾄｳ', 'ｼﾞﾛｳ', '1', to_date('2020/01/10'))
/
insert into BASIC.要介護者マスタ values ('9**************', '浅野', '美樹', 'ｱｻﾉ', 'ﾐｷ', '2', to_date('2020/01/10'))
/
insert into BASIC.要介護者マスタ values ('12*************', '青山', '博', 'ｱｵﾔﾏ', 'ﾋﾛｼ', '1', to_date('2020/01/10'))
/
CREATE TABLE BASIC.家族状況 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  家族ＣＤ NUMBER(5) NOT NULL,
  氏名姓 VARCHAR2(40 CHAR),
  氏名名 VARCHAR2(40 CHAR),
  続柄 VARCHAR2(20 CHAR)
)
/
insert into BASIC.家族状況 values ('0000001********', 1, '青木  ', '太郎', '長男')
/
insert into BASIC.家族状況 values ('0000001********', 2, '青木', '良子 ', '長女')
/
insert into BASIC.家族状況 values ('0000002********', 1, '石川', '花', '妻')
/
CREATE TABLE BASIC.要介護認定情報履歴 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  ＳＥＱＮＯ NUMBER(5) NOT NULL,
  交付年月日 DATE,
  認定状況 VARCHAR2(1 CHAR),
  二次要介護区分ＣＤ NUMBER(3),
  有効期間開始 DATE,
  有効期間終了 DATE,
  認定決定日 DATE,
  申請種別ＣＤ NUMBER(3)
)
/
insert into BASIC.要介護認定情報履歴 values ('0000001********', 1, to_date('2020/04/01'), '0', 4, to_date('2020/04/01'), to_date('2021/03/31'), to_date('2020/03/25'), 1)
/
insert into BASIC.要介護認定情報履歴 values ('0000001********', 2, to_date('2021/03/15'), '0', 5, to_date('2021/04/01'), to_date('2022/03/31'), to_date('2021/03/20'), 2)
/
insert into BASIC.要介護認定情報履歴 values ('0000002********', 1, to_date('2021/01/10'), '1', 3, to_date('2021/02/01'), to_date('2022/01/31'), null, 1)
/
insert into BASIC.要介護認定情報履歴 values ('0000003********', 1, to_date('2019/10/01'), '0', 8, to_date('2019/10/01'), to_date('2020/09/30'), to_date('2019/09/20'), 1)
/
CREATE TABLE BASIC.介護保険証 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  交付年月日 DATE NOT NULL,
  被保険者番号 VARCHAR2(10 CHAR),
  市町村ＣＤ NUMBER(6)
)
/
insert into BASIC.介護保険証 values ('0000001********', to_date('2020/04/01'), '0000012345', 131016)
/
insert into BASIC.介護保険証 values ('0000001********', to_date('2021/03/15'), '0000012345', 131016)
/
insert into BASIC.介護保険証 values ('0000002********', to_date('2020/12/01'), '0000067890', 131024)
/
CREATE TABLE BASIC.事業所マスタ (
  事業所ＣＤ NUMBER(10) NOT NULL,
  事業所名 VARCHAR2(60 CHAR),
  事業者ＣＤ NUMBER(10)
)
/
insert into BASIC.事業所マスタ values (9, '東事業所', 1)
/
insert into BASIC.事業所マスタ values (8, '西事業所', 1)
/
CREATE TABLE BASIC.サービス機関 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  サービス機関名 VARCHAR2(60 CHAR),
  事業所ＣＤ NUMBER(10),
  社会資源ＣＤ NUMBER(5)
)
/
insert into BASIC.サービス機関 values (12, 'ケアプランセンター東', 9, 600)
/
insert into BASIC.サービス機関 values (15, 'ケアプランセンター西', 8, 600)
/
insert into BASIC.サービス機関 values (31, 'デイサービス東', 9, 1500)
/
CREATE TABLE BASIC.社会資源マスタ (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源名 VARCHAR2(60 CHAR),
  サービス分類区分 VARCHAR2(3 CHAR),
  厚生省制定有無 VARCHAR2(1 CHAR)
)
/
insert into BASIC.社会資源マスタ values (330, '短期入所生活介護', '080', '有')
/
insert into BASIC.社会資源マスタ values (600, '居宅介護支援', '010', '有')
/
insert into BASIC.社会資源マスタ values (1500, '通所介護', '030', '有')
/
insert into BASIC.社会資源マスタ values (9999, 'その他', null, '無')
/
CREATE TABLE BASIC.利用履歴 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  開始年月日 DATE NOT NULL,
  終了年月日 DATE
)
/
insert into BASIC.利用履歴 values ('0000001********', 12, to_date('2020/04/01'), null)
/
insert into BASIC.利用履歴 values ('0000001********', 15, to_date('2019/01/01'), to_date('2021/02/28'))
/
insert into BASIC.利用履歴 values ('0000002********', 12, to_date('2021/04/10'), to_date('2021/04/20'))
/
insert into BASIC.利用履歴 values ('0000003********', 12, to_date('2021/01/01'), to_date('2021/03/31'))
/
insert into BASIC.利用履歴 values ('0000003********', 31, to_date('2021/05/01'), null)
/
insert into BASIC.利用履歴 values ('9**************', 12, to_date('2021/01/01'), null)
/
insert into BASIC.利用履歴 values ('12*************', 12, to_date('2021/01/01'), null)
/
CREATE TABLE BASIC.M定型文データ (
  アクセスキー VARCHAR2(100 CHAR) NOT NULL,
  SEQNO NUMBER(10) NOT NULL,
  定型文 VARCHAR2(2000 CHAR),
  選択回数 NUMBER(10),
  最終選択日 DATE,
  公開有無 VARCHAR2(1 CHAR),
  作成者ＣＤ NUMBER(10),
  CONSTRAINT FX_M定型文データ_PK PRIMARY KEY (アクセスキー, SEQNO)
)
/
insert into BASIC.M定型文データ values ('ケア記録.内容', 1, '食事全量摂取', 5, to_date('2021/03/01'), '2', 15)
/
insert into BASIC.M定型文データ values ('ケア記録.内容', 2, '入浴拒否あり', 9, null, '1', 15)
/
insert into BASIC.M定型文データ values ('ケア記録.内容', 3, '夜間良眠', 3, to_date('2021/04/01'), '2', 99)
/
insert into BASIC.M定型文データ values ('ケア記録.内容', 4, '個人メモ', 7, to_date('2021/04/02'), '1', 20)
/
insert into BASIC.M定型文データ values ('ケア記録.内容', 5, '水分補給促す', 9, null, '2', -1)
/
insert into BASIC.M定型文データ values ('ケア記録.内容', 6, '排便あり', 1, null, '2', 5)
/
insert into BASIC.M定型文データ values ('申し送り', 1, '申し送り事項なし', 2, null, '2', 15)
/
CREATE TABLE BASIC.M特入負担限度額 (
  利用者負担段階ＣＤ VARCHAR2(1 CHAR) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  食費 NUMBER(10)
)
/
insert into BASIC.M特入負担限度額 values ('2', to_date('2005/10/01'), null, 390)
/
insert into BASIC.M特入負担限度額 values ('1', to_date('2005/10/01'), to_date('2021/07/31'), 300)
/
insert into BASIC.M特入負担限度額 values ('3', to_date('2021/08/01'), null, 650)
/
insert into BASIC.M特入負担限度額 values ('1', to_date('2021/08/01'), null, 300)
/

-- System tables: exclusive control, system information, versions ---------------------------------
CREATE TABLE BASIC.ＺＸ汎用排他制御 (
  排他制御ＮＯ NUMBER(5) NOT NULL,
  CONSTRAINT FX_ＺＸ汎用排他制御_PK PRIMARY KEY (排他制御ＮＯ)
)
/
insert into BASIC.ＺＸ汎用排他制御 values (2)
/
insert into BASIC.ＺＸ汎用排他制御 values (3)
/
CREATE TABLE BASIC.ＺＸシステム情報 (
  SYSTEM_CD NUMBER(5) NOT NULL,
  SYSTEM_SEQNO NUMBER(5) NOT NULL,
  SCHEMANAME VARCHAR2(30 CHAR)
)
/
insert into BASIC.ＺＸシステム情報 values (10, 1, 'HOMECARE')
/
insert into BASIC.ＺＸシステム情報 values (50, 10, 'BASIC')
/
insert into BASIC.ＺＸシステム情報 values (999, 1, 'BASIC')
/
CREATE TABLE BASIC.ＺＸバージョン履歴 (
  SYSTEM_CD NUMBER(5) NOT NULL,
  SYSTEM_SEQNO NUMBER(5) NOT NULL,
  SEQNO NUMBER(5) NOT NULL
)
/
insert into BASIC.ＺＸバージョン履歴 values (10, 1, 64)
/
insert into BASIC.ＺＸバージョン履歴 values (10, 1, 65)
/
insert into BASIC.ＺＸバージョン履歴 values (50, 10, 3)
/
insert into BASIC.ＺＸバージョン履歴 values (77, 1, 9)
/

-- Care-insurance masters --------------------------------------------------------------------------
CREATE TABLE BASIC.介護サービスマスタ (
  "０１サービス種類CD" VARCHAR2(2 CHAR) NOT NULL,
  "０２サービス項目CD" VARCHAR2(4 CHAR) NOT NULL,
  "０４適用開始年月日" VARCHAR2(8 CHAR) NOT NULL,
  "０５適用終了年月日" VARCHAR2(8 CHAR),
  "０６サービス略称" VARCHAR2(100 CHAR),
  "０７単位数" NUMBER(6)
)
/
insert into BASIC.介護サービスマスタ values ('11', '1111', '20210401', '99999999', '身体介護１', 250)
/
insert into BASIC.介護サービスマスタ values ('11', '1111', '20190401', '20210331', '身体介護１', 249)
/
insert into BASIC.介護サービスマスタ values ('11', '2111', '20210401', '99999999', '生活援助２', 183)
/
insert into BASIC.介護サービスマスタ values ('15', '1111', '20210401', '99999999', '通所介護', 600)
/
CREATE TABLE BASIC.体制設備マスタ (
  体制設備区分ＣＤ NUMBER(5) NOT NULL,
  区分名称 VARCHAR2(60 CHAR),
  種別 NUMBER(3)
)
/
insert into BASIC.体制設備マスタ values (10, '夜勤職員配置', 1)
/
insert into BASIC.体制設備マスタ values (20, 'サービス提供体制', 1)
/
insert into BASIC.体制設備マスタ values (30, '送迎', 2)
/
CREATE TABLE BASIC.社会資源体制設備Ｍ (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  施設等区分ＣＤ NUMBER(5) NOT NULL,
  体制設備区分ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE
)
/
insert into BASIC.社会資源体制設備Ｍ values (1500, 1, 10, to_date('2018/04/01'), to_date('2021/03/31'))
/
insert into BASIC.社会資源体制設備Ｍ values (1500, 1, 10, to_date('2021/04/01'), null)
/
insert into BASIC.社会資源体制設備Ｍ values (1500, 1, 20, to_date('2019/04/01'), null)
/
insert into BASIC.社会資源体制設備Ｍ values (1600, 1, 20, to_date('2019/04/01'), null)
/
insert into BASIC.社会資源体制設備Ｍ values (1500, 2, 20, to_date('2020/04/01'), null)
/
insert into BASIC.社会資源体制設備Ｍ values (1500, 1, 30, to_date('2020/04/01'), null)
/
insert into BASIC.社会資源体制設備Ｍ values (1500, 1, 99, to_date('2020/04/01'), null)
/
CREATE TABLE BASIC.社会資源別単価マスタ (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  体制設備区分ＣＤ NUMBER(5) NOT NULL,
  体制設備ＣＤ NUMBER(5) NOT NULL,
  単価分子 NUMBER(10),
  単価分母 NUMBER(10)
)
/
insert into BASIC.社会資源別単価マスタ values (1500, 10, 1, 2, 3)
/
insert into BASIC.社会資源別単価マスタ values (1500, 10, 2, 1072, 1000)
/
CREATE TABLE BASIC.M利用料金グループVIEW (
  グループＣＤ NUMBER(5) NOT NULL,
  順位_グループ NUMBER(5),
  順位_利用料金 NUMBER(5)
)
/
insert into BASIC.M利用料金グループVIEW values (1, 9, null)
/
insert into BASIC.M利用料金グループVIEW values (2, 10, null)
/
insert into BASIC.M利用料金グループVIEW values (3, 2, 5)
/
insert into BASIC.M利用料金グループVIEW values (4, 1, null)
/
insert into BASIC.M利用料金グループVIEW values (5, 10, 1)
/
insert into BASIC.M利用料金グループVIEW values (6, 9, 3)
/
CREATE TABLE BASIC.医療機関マスタ (
  医療機関分類 NUMBER(3) NOT NULL,
  医療機関ＣＤ NUMBER(10) NOT NULL,
  医療機関名 VARCHAR2(60 CHAR),
  地域ＣＤ NUMBER(5)
)
/
insert into BASIC.医療機関マスタ values (1, 100, '東病院', 1)
/
insert into BASIC.医療機関マスタ values (1, 101, '西医院', 7)
/
CREATE TABLE BASIC.各種名称マスタ (
  区分 VARCHAR2(20 CHAR) NOT NULL,
  ＣＤ NUMBER(5) NOT NULL,
  名称 VARCHAR2(60 CHAR)
)
/
insert into BASIC.各種名称マスタ values ('地域区分', 1, '東地区')
/
insert into BASIC.各種名称マスタ values ('診療科', 7, '内科')
/
CREATE TABLE BASIC.事業者マスタ (
  事業者ＣＤ NUMBER(10) NOT NULL,
  事業者名 VARCHAR2(60 CHAR),
  事業者名カナ VARCHAR2(60 CHAR),
  事業者区分 VARCHAR2(1 CHAR),
  法人種別ＣＤ NUMBER(3)
)
/
insert into BASIC.事業者マスタ values (1, 'オニール・ケア株式会社', 'ｵﾆｰﾙｹｱ', '1', 1)
/
insert into BASIC.事業者マスタ values (2, 'O''NEIL ケアサービス', 'ｵﾆｰﾙ', '1', 2)
/
insert into BASIC.事業者マスタ values (3, 'ケア東京', 'ｹｱﾄｳｷｮｳ', '1', 1)
/
insert into BASIC.事業者マスタ values (4, 'o''neil ケア', null, '2', 1)
/
CREATE TABLE BASIC.銀行テーブル (
  銀行コード VARCHAR2(4 CHAR) NOT NULL,
  銀行名 VARCHAR2(40 CHAR)
)
/
insert into BASIC.銀行テーブル values ('0001', 'みずほ銀行')
/
insert into BASIC.銀行テーブル values ('0005', '三菱ＵＦＪ銀行')
/
CREATE TABLE BASIC.支店テーブル (
  銀行コード VARCHAR2(4 CHAR) NOT NULL,
  支店コード VARCHAR2(3 CHAR) NOT NULL,
  支店名 VARCHAR2(40 CHAR)
)
/
insert into BASIC.支店テーブル values ('0001', '001', '東京営業部')
/
insert into BASIC.支店テーブル values ('0005', '001', '本店')
/
insert into BASIC.支店テーブル values ('0005', '002', '丸の内支店')
/

-- Movement events and their child rows -----------------------------------------------------------
CREATE TABLE BASIC.RI異動 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  異動日 DATE
)
/
insert into BASIC.RI異動 values (3, to_date('2021/03/20'), 1, to_date('2021/03/20'))
/
insert into BASIC.RI異動 values (3, to_date('2021/04/01'), 1, to_date('2021/04/01'))
/
insert into BASIC.RI異動 values (3, to_date('2021/04/02'), 1, to_date('2021/04/02'))
/
insert into BASIC.RI異動 values (3, to_date('2021/04/03'), 2, to_date('2021/04/03'))
/
insert into BASIC.RI異動 values (3, to_date('2021/04/06'), 1, to_date('2021/04/06'))
/
CREATE TABLE BASIC.RI異動居室 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  居室ID NUMBER(7)
)
/
insert into BASIC.RI異動居室 values (3, to_date('2021/04/01'), 1, 101)
/
insert into BASIC.RI異動居室 values (3, to_date('2021/04/02'), 1, 102)
/
CREATE TABLE BASIC.RI異動利用日履歴 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  サービス機関ID NUMBER(10),
  利用日開始日 DATE,
  利用日終了日 DATE
)
/
insert into BASIC.RI異動利用日履歴 values (3, to_date('2021/04/01'), 1, 31, to_date('2021/03/01'), null)
/
insert into BASIC.RI異動利用日履歴 values (3, to_date('2021/04/02'), 1, 31, to_date('2021/01/01'), to_date('2021/03/31'))
/
insert into BASIC.RI異動利用日履歴 values (3, to_date('2021/04/03'), 2, 31, to_date('2021/05/01'), null)
/
insert into BASIC.RI異動利用日履歴 values (3, to_date('2021/04/06'), 1, 32, null, null)
/
CREATE TABLE BASIC.RK請求情報 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  適用開始日 DATE,
  適用終了日 DATE
)
/
insert into BASIC.RK請求情報 values (3, to_date('2021/04/01'), 1, to_date('2021/04/01'), to_date('2021/04/30'))
/
insert into BASIC.RK請求情報 values (3, to_date('2021/04/01'), 1, to_date('2021/03/01'), to_date('2021/03/31'))
/
insert into BASIC.RK請求情報 values (3, to_date('2021/04/02'), 1, to_date('2021/04/02'), to_date('2021/04/02'))
/
insert into BASIC.RK請求情報 values (3, to_date('2021/04/03'), 2, to_date('2021/04/03'), null)
/

-- Operation groups, projects and their facility lists ---------------------------------------------
CREATE TABLE GROUPWARE.UG運用グループ (
  運用グループID NUMBER(7) NOT NULL,
  運用グループ名 VARCHAR2(60 CHAR),
  運用グループ略名 VARCHAR2(20 CHAR),
  順番 NUMBER(5)
)
/
insert into GROUPWARE.UG運用グループ values (3, '本部グループ', '本部', 1)
/
insert into GROUPWARE.UG運用グループ values (4, '支所グループ', '支所', 2)
/
insert into GROUPWARE.UG運用グループ values (5, '準備グループ', '準備', 3)
/
insert into GROUPWARE.UG運用グループ values (9999999, '予約', '予約', 99)
/
CREATE TABLE GROUPWARE.UG運用事業 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  運用事業名 VARCHAR2(60 CHAR),
  運用種別ID NUMBER(5),
  サービス機関IDS VARCHAR2(1000 CHAR),
  順番 NUMBER(5)
)
/
insert into GROUPWARE.UG運用事業 values (3, 7, '特養', 10, '12,15', 1)
/
insert into GROUPWARE.UG運用事業 values (3, 8, '通所', 20, '31', 2)
/
insert into GROUPWARE.UG運用事業 values (4, 1, 'ケアマネ', 20, '12', 1)
/
insert into GROUPWARE.UG運用事業 values (4, 2, 'ショート', 10, '31', 2)
/
CREATE TABLE GROUPWARE.UG食事区分 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  食事区分ID NUMBER(7) NOT NULL,
  食事区分名 VARCHAR2(60 CHAR),
  順番 NUMBER(5)
)
/
insert into GROUPWARE.UG食事区分 values (3, 7, 1, '朝食', 1)
/
insert into GROUPWARE.UG食事区分 values (3, 7, 2, '昼食', 2)
/
insert into GROUPWARE.UG食事区分 values (3, 8, 1, '朝食', 1)
/
CREATE TABLE GROUPWARE.UG食事算定項目 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  食事算定ID NUMBER(7) NOT NULL,
  食事区分ID NUMBER(7),
  事業所ID NUMBER(10),
  社会資源ID NUMBER(5),
  算定項目ID NUMBER(5)
)
/
insert into GROUPWARE.UG食事算定項目 values (3, 7, 1, 2, 9, 1500, 11)
/
insert into GROUPWARE.UG食事算定項目 values (3, 7, 2, 1, 9, 1500, 12)
/
insert into GROUPWARE.UG食事算定項目 values (3, 7, 3, 9, 9, 1500, 10)
/
insert into GROUPWARE.UG食事算定項目 values (3, 7, 4, 1, 8, 1500, 12)
/
CREATE TABLE GROUPWARE.UG職員所属 (
  運用グループID NUMBER(7) NOT NULL,
  所属ID NUMBER(7) NOT NULL,
  親所属ID NUMBER(7),
  所属名 VARCHAR2(60 CHAR),
  属性 NUMBER(1),
  職員ID NUMBER(10)
)
/
insert into GROUPWARE.UG職員所属 values (3, 10, null, '本部', 1, null)
/
insert into GROUPWARE.UG職員所属 values (3, 30, 10, '看護課', 1, null)
/
insert into GROUPWARE.UG職員所属 values (3, 20, 10, '介護課', 1, null)
/
insert into GROUPWARE.UG職員所属 values (3, 40, 20, '一階', 1, null)
/
insert into GROUPWARE.UG職員所属 values (3, 100, 20, '佐藤', 2, 1)
/
insert into GROUPWARE.UG職員所属 values (3, 102, 40, '鈴木', 2, 2)
/
insert into GROUPWARE.UG職員所属 values (3, 103, 20, '高橋', 2, 3)
/
insert into GROUPWARE.UG職員所属 values (4, 50, null, '支所', 1, null)
/
insert into GROUPWARE.UG職員所属 values (4, 60, 50, '支所介護', 1, null)
/

-- Numbering, locks, users and the access log -----------------------------------------------------
CREATE TABLE GROUPWARE.SC運用排他管理 (
  運用グループID NUMBER(7) NOT NULL,
  管理区分 NUMBER(3) NOT NULL,
  CONSTRAINT FX_SC運用排他管理_PK PRIMARY KEY (運用グループID, 管理区分)
)
/
insert into GROUPWARE.SC運用排他管理 values (3, 1)
/
insert into GROUPWARE.SC運用排他管理 values (3, 2)
/
CREATE TABLE GROUPWARE.SC運用採番管理 (
  運用グループID NUMBER(7) NOT NULL,
  管理区分 NUMBER(3) NOT NULL,
  日付 DATE NOT NULL,
  最終番号 NUMBER(10),
  CONSTRAINT FX_SC運用採番管理_PK PRIMARY KEY (運用グループID, 管理区分, 日付)
)
/
insert into GROUPWARE.SC運用採番管理 values (3, 1, to_date('2021/04/01'), 5)
/
insert into GROUPWARE.SC運用採番管理 values (3, 1, to_date('2021/04/02'), 2)
/
insert into GROUPWARE.SC運用採番管理 values (4, 1, to_date('2021/04/01'), 1)
/
CREATE TABLE GROUPWARE.SC利用者業務排他 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  運用業務ID NUMBER(7) NOT NULL,
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  ユーザーID NUMBER(7),
  アクセス日時 DATE,
  ORA_SID NUMBER(10),
  ORA_SERIAL# NUMBER(10)
)
/
insert into GROUPWARE.SC利用者業務排他 values (3, 7, 12, '0000123********', 5, to_date('2021/04/01 10:15:30', 'yyyy/mm/dd hh24:mi:ss'), 45, 3021)
/
CREATE TABLE GROUPWARE.SUユーザー (
  ユーザーID NUMBER(7) NOT NULL,
  ユーザー名 VARCHAR2(40 CHAR),
  名前 VARCHAR2(40 CHAR)
)
/
insert into GROUPWARE.SUユーザー values (5, 'yamada', '山田 花子')
/
insert into GROUPWARE.SUユーザー values (10, 'admin', '管理者')
/
CREATE TABLE GROUPWARE.SCアクセスログ (
  ログ日時 DATE,
  ログ種類 NUMBER(3),
  操作種類 NUMBER(3),
  ユーザーID NUMBER(7),
  備考 VARCHAR2(200 CHAR)
)
/
insert into GROUPWARE.SCアクセスログ values (to_date('2020/01/10 09:00:00', 'yyyy/mm/dd hh24:mi:ss'), 1, 1, 5, null)
/
insert into GROUPWARE.SCアクセスログ values (to_date('2020/02/01 17:30:00', 'yyyy/mm/dd hh24:mi:ss'), 1, 2, 10, '印刷')
/

-- File stores ------------------------------------------------------------------------------------
CREATE TABLE GROUPWARE.DCファイル (
  ファイルID NUMBER(10) NOT NULL,
  親ファイルID NUMBER(10),
  ファイル属性 NUMBER(1),
  ファイル名 VARCHAR2(255 CHAR),
  削除フラグ VARCHAR2(1 CHAR)
)
/
insert into GROUPWARE.DCファイル values (1, null, 1, 'ショルイ', '1')
/
insert into GROUPWARE.DCファイル values (2, null, 1, 'アーカイブ', '1')
/
insert into GROUPWARE.DCファイル values (3, 1, 2, 'ケイヤク.pdf', '1')
/
insert into GROUPWARE.DCファイル values (4, 1, 1, 'ミーティング', '2')
/
insert into GROUPWARE.DCファイル values (5, 4, 2, '04月.docx', '1')
/
insert into GROUPWARE.DCファイル values (6, 4, 2, '03月.docx', '2')
/
insert into GROUPWARE.DCファイル values (7, 2, 2, 'キュウキテイ.pdf', '1')
/
insert into GROUPWARE.DCファイル values (8, -1, 2, 'ゴミ.txt', '1')
/
CREATE TABLE GROUPWARE.DC利用者ファイル (
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  ファイルID NUMBER(10) NOT NULL,
  親ファイルID NUMBER(10),
  ファイル属性 NUMBER(1),
  ファイル名 VARCHAR2(255 CHAR),
  削除フラグ VARCHAR2(1 CHAR)
)
/
insert into GROUPWARE.DC利用者ファイル values ('0000001********', 5, null, 1, 'ケアキロク', '1')
/
insert into GROUPWARE.DC利用者ファイル values ('0000001********', 10, 5, 2, 'ソウダン.pdf', '1')
/
insert into GROUPWARE.DC利用者ファイル values ('0000001********', 11, 5, 1, 'シャシン', '1')
/
insert into GROUPWARE.DC利用者ファイル values ('0000001********', 12, 11, 2, 'ニュウキョ.jpg', '1')
/
insert into GROUPWARE.DC利用者ファイル values ('0000001********', 13, 5, 2, 'アセスメント.xlsx', '2')
/
insert into GROUPWARE.DC利用者ファイル values ('0000001********', 14, 5, 2, 'イケン.pdf', '1')
/
insert into GROUPWARE.DC利用者ファイル values ('0000002********', 5, null, 1, 'ケアキロク', '1')
/
insert into GROUPWARE.DC利用者ファイル values ('0000002********', 20, 5, 2, 'ケイカク.pdf', '1')
/
insert into GROUPWARE.DC利用者ファイル values ('0000002********', 21, 11, 2, 'タニン.pdf', '1')
/

-- Event records, their list view and care records -------------------------------------------------
CREATE TABLE GROUPWARE.REイベント記録 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  利用者ID VARCHAR2(15 CHAR),
  対象日 DATE,
  運用事業ID NUMBER(7),
  業務区分ID NUMBER(5),
  親イベント日 DATE,
  親イベントID NUMBER(7)
)
/
insert into GROUPWARE.REイベント記録 values (3, to_date('2021/03/20'), 1, '0000002********', to_date('2021/03/20'), 7, 1, null, null)
/
insert into GROUPWARE.REイベント記録 values (3, to_date('2021/04/01'), 1, '0000001********', to_date('2021/04/01'), 7, 1, null, null)
/
insert into GROUPWARE.REイベント記録 values (3, to_date('2021/04/02'), 1, '0000002********', to_date('2021/04/02'), 7, 2, to_date('2021/03/20'), 1)
/
insert into GROUPWARE.REイベント記録 values (3, to_date('2021/04/03'), 2, '0000001********', to_date('2021/04/03'), 7, 2, to_date('2021/04/01'), 1)
/
insert into GROUPWARE.REイベント記録 values (3, to_date('2021/04/05'), 1, '0000001********', to_date('2021/04/05'), 7, 2, to_date('2021/04/01'), 1)
/
insert into GROUPWARE.REイベント記録 values (3, to_date('2021/04/06'), 1, '0000001********', to_date('2021/04/06'), 7, 5, to_date('2021/04/05'), 1)
/
insert into GROUPWARE.REイベント記録 values (4, to_date('2021/04/01'), 2, '0000001********', to_date('2021/04/01'), 1, 1, null, null)
/
CREATE TABLE GROUPWARE.REイベント記録VIEW (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7),
  運用種別ID NUMBER(5),
  業務区分ID NUMBER(5),
  利用者ID VARCHAR2(15 CHAR),
  対象期間S DATE,
  対象期間E DATE,
  次回有無 VARCHAR2(1 CHAR),
  更新日時 DATE
)
/
insert into GROUPWARE.REイベント記録VIEW values (3, to_date('2024/04/01'), 1, 7, 10, 1, '0000001********', to_date('2024/04/01'), to_date('2024/04/30'), '1', to_date('2024/04/09 13:45:30', 'yyyy/mm/dd hh24:mi:ss'))
/
insert into GROUPWARE.REイベント記録VIEW values (3, to_date('2024/04/02'), 1, 7, 10, 2, '0000002********', to_date('2024/03/01'), to_date('2024/04/15'), '1', to_date('2024/04/09 13:45:10', 'yyyy/mm/dd hh24:mi:ss'))
/
insert into GROUPWARE.REイベント記録VIEW values (3, to_date('2024/04/03'), 1, 7, 10, 9, '0000003********', null, to_date('2024/04/20'), '1', to_date('2024/04/09 13:44:59', 'yyyy/mm/dd hh24:mi:ss'))
/
insert into GROUPWARE.REイベント記録VIEW values (3, to_date('2024/05/01'), 1, 7, 10, 1, '0000001********', to_date('2024/05/01'), to_date('2024/05/31'), '1', to_date('2024/04/09 14:00:00', 'yyyy/mm/dd hh24:mi:ss'))
/
insert into GROUPWARE.REイベント記録VIEW values (3, to_date('2024/04/04'), 2, 7, 10, 1, '0000002********', to_date('2024/04/12'), to_date('2024/04/30'), '1', to_date('2024/04/09 15:00:00', 'yyyy/mm/dd hh24:mi:ss'))
/
insert into GROUPWARE.REイベント記録VIEW values (3, to_date('2024/04/08'), 3, 8, 20, 1, '0000003********', to_date('2024/04/01'), to_date('2024/04/12'), '1', to_date('2024/04/01'))
/
insert into GROUPWARE.REイベント記録VIEW values (3, to_date('2024/04/08'), 4, 7, 10, 1, '0000010********', to_date('2024/04/01'), to_date('2024/04/07'), null, to_date('2024/04/01'))
/
insert into GROUPWARE.REイベント記録VIEW values (4, to_date('2024/04/09'), 1, 2, 10, 1, '9**************', to_date('2024/04/01'), to_date('2024/04/14'), '1', to_date('2024/04/01'))
/
CREATE TABLE GROUPWARE.UT業務区分 (
  運用種別ID NUMBER(5) NOT NULL,
  業務区分ID NUMBER(5) NOT NULL,
  業務区分名 VARCHAR2(40 CHAR)
)
/
insert into GROUPWARE.UT業務区分 values (10, 1, '入所')
/
insert into GROUPWARE.UT業務区分 values (10, 2, '退所')
/
CREATE TABLE GROUPWARE.RI異動居室VIEW (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  サービス機関ID NUMBER(10) NOT NULL,
  居室名 VARCHAR2(40 CHAR),
  開始日 DATE,
  終了日 DATE
)
/
insert into GROUPWARE.RI異動居室VIEW values (3, 7, '0000001********', 31, '100号', to_date('2020/01/01'), to_date('2020/12/31'))
/
insert into GROUPWARE.RI異動居室VIEW values (3, 7, '0000001********', 31, '101号', to_date('2021/01/01'), to_date('2021/04/10'))
/
insert into GROUPWARE.RI異動居室VIEW values (3, 7, '0000001********', 31, '205号', to_date('2021/04/11'), null)
/
insert into GROUPWARE.RI異動居室VIEW values (3, 7, '0000002********', 31, '102号', to_date('2020/04/01'), null)
/
insert into GROUPWARE.RI異動居室VIEW values (3, 7, '0000003********', 31, '301号', to_date('2021/04/01'), to_date('2021/04/20'))
/
insert into GROUPWARE.RI異動居室VIEW values (3, 7, '0000003********', 31, '302号', to_date('2021/04/01'), null)
/
CREATE TABLE GROUPWARE.RCケア記録 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ユーザーID NUMBER(7) NOT NULL,
  記録日 DATE NOT NULL,
  記録ID NUMBER(7) NOT NULL,
  利用者ID VARCHAR2(15 CHAR),
  記録者ID NUMBER(10),
  記録時間 NUMBER(4),
  ケア記録項目ID NUMBER(7)
)
/
insert into GROUPWARE.RCケア記録 values (3, 7, 5, to_date('2021/04/01'), 1, '0000001********', 15, 930, 11)
/
insert into GROUPWARE.RCケア記録 values (3, 7, 5, to_date('2021/04/01'), 2, '0000001********', 15, 929, 11)
/
insert into GROUPWARE.RCケア記録 values (3, 7, 5, to_date('2021/04/02'), 3, '0000099********', 999, 929, 12)
/
insert into GROUPWARE.RCケア記録 values (3, 7, 5, to_date('2021/04/02'), 4, '0000002********', 1, 930, 11)
/
insert into GROUPWARE.RCケア記録 values (3, 7, 5, to_date('2021/04/01'), 5, '0000002********', 1, 1800, 13)
/
insert into GROUPWARE.RCケア記録 values (3, 7, 5, to_date('2021/04/01'), 6, '0000001********', 1, 2200, 12)
/
CREATE TABLE GROUPWARE.RCケア記録項目 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ケア記録項目ID NUMBER(7) NOT NULL,
  項目名 VARCHAR2(40 CHAR),
  ケア記録分類ID NUMBER(7)
)
/
insert into GROUPWARE.RCケア記録項目 values (3, 7, 11, '食事', 1)
/
insert into GROUPWARE.RCケア記録項目 values (3, 7, 12, '排泄', 99)
/
CREATE TABLE GROUPWARE.RCケア記録分類 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ケア記録分類ID NUMBER(7) NOT NULL,
  分類名 VARCHAR2(40 CHAR)
)
/
insert into GROUPWARE.RCケア記録分類 values (3, 7, 1, '生活')
/
CREATE TABLE GROUPWARE.ZX記録関係VIEW (
  運用グループID NUMBER(7) NOT NULL,
  登録ID NUMBER(7) NOT NULL,
  種別 NUMBER(3),
  登録区分 VARCHAR2(1 CHAR),
  作成者ID NUMBER(7),
  記録者ID NUMBER(10),
  作成日時 DATE,
  内容 VARCHAR2(2000 CHAR),
  利用者ID VARCHAR2(15 CHAR),
  氏名姓 VARCHAR2(40 CHAR),
  氏名名 VARCHAR2(40 CHAR),
  性別 VARCHAR2(1 CHAR)
)
/
insert into GROUPWARE.ZX記録関係VIEW values (3, 1, 2, null, 5, 15, to_date('2021/04/01 18:30:00', 'yyyy/mm/dd hh24:mi:ss'), '夜間に転倒あり', '0000001********', '青木', '和子', '2')
/
insert into GROUPWARE.ZX記録関係VIEW values (3, 2, 3, '1', 99, 5, to_date('2021/03/30 09:00:00', 'yyyy/mm/dd hh24:mi:ss'), '転倒防止の申し送り', '0000002********', '石川', '正', '1')
/
insert into GROUPWARE.ZX記録関係VIEW values (3, 3, 2, null, 5, 1, to_date('2021/04/02 00:00:00', 'yyyy/mm/dd hh24:mi:ss'), '転倒なし', '0000001********', '青木', '和子', '2')
/
insert into GROUPWARE.ZX記録関係VIEW values (3, 4, 2, null, 5, 1, to_date('2021/03/31 12:00:00', 'yyyy/mm/dd hh24:mi:ss'), '食事摂取良好', '0000001********', '青木', '和子', '2')
/
insert into GROUPWARE.ZX記録関係VIEW values (3, 5, 3, '2', 5, 1, to_date('2021/03/31 12:00:00', 'yyyy/mm/dd hh24:mi:ss'), '転倒の報告', '0000002********', '石川', '正', '1')
/
insert into GROUPWARE.ZX記録関係VIEW values (3, 6, 1, null, 5, 1, to_date('2021/03/31 12:00:00', 'yyyy/mm/dd hh24:mi:ss'), '転倒の連絡', '0000002********', '石川', '正', '1')
/
CREATE TABLE GROUPWARE.RC状態 (
  状態ID NUMBER(7) NOT NULL,
  状態名 VARCHAR2(60 CHAR),
  順位 NUMBER(5)
)
/
insert into GROUPWARE.RC状態 values (1, '未確認', 1)
/
insert into GROUPWARE.RC状態 values (2, '確認済', 2)
/
insert into GROUPWARE.RC状態 values (3, '保留', 3)
/

-- Nursing and care-plan schedules -------------------------------------------------------------------
CREATE TABLE KANGO.HK訪問看護記録書2 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  訪問日 DATE,
  実施状況 VARCHAR2(1 CHAR),
  主訪問者ID NUMBER(10)
)
/
insert into KANGO.HK訪問看護記録書2 values (3, to_date('2021/04/01'), 1, to_date('2021/04/01'), '2', 1)
/
insert into KANGO.HK訪問看護記録書2 values (3, to_date('2021/04/05'), 1, to_date('2021/04/05'), '4', 1)
/
insert into KANGO.HK訪問看護記録書2 values (3, to_date('2021/04/03'), 2, to_date('2021/04/05'), '3', 2)
/
insert into KANGO.HK訪問看護記録書2 values (3, to_date('2021/04/06'), 1, to_date('2021/04/06'), '1', 2)
/
insert into KANGO.HK訪問看護記録書2 values (3, to_date('2021/04/02'), 1, to_date('2021/04/05'), '2', 1)
/
insert into KANGO.HK訪問看護記録書2 values (3, to_date('2021/03/20'), 1, to_date('2021/03/20'), '2', 1)
/
CREATE TABLE KANGO.KケアプランVIEW (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7),
  運用種別ID NUMBER(5),
  業務区分ID NUMBER(5),
  利用者ID VARCHAR2(15 CHAR),
  対象期間S DATE,
  対象期間E DATE,
  次回有無 VARCHAR2(1 CHAR),
  更新日時 DATE
)
/
insert into KANGO.KケアプランVIEW values (3, to_date('2024/04/09'), 5, 7, 10, 1, '0000003********', to_date('2024/04/01'), to_date('2024/04/15'), '2', to_date('2024/04/01'))
/
insert into KANGO.KケアプランVIEW values (3, to_date('2024/04/07'), 2, 7, 10, 1, '0000002********', to_date('2024/04/01'), to_date('2024/04/10'), '1', to_date('2024/04/01'))
/
CREATE TABLE HOMECARE.月間利用計画 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  開始時間 NUMBER(4) NOT NULL,
  開始時間枝番 NUMBER(3) NOT NULL,
  終了時間 NUMBER(4),
  サービス機関ＣＤ NUMBER(10),
  保険給付区分 VARCHAR2(1 CHAR),
  保険対象区分 VARCHAR2(1 CHAR)
)
/
insert into HOMECARE.月間利用計画 values ('0000001********', to_date('2021/04/05'), 330, 10, 0, 1, 2400, 31, '1', '1')
/
insert into HOMECARE.月間利用計画 values ('0000001********', to_date('2021/04/06'), 330, 10, 0, 1, 2400, 31, '1', '1')
/
insert into HOMECARE.月間利用計画 values ('0000001********', to_date('2021/04/07'), 330, 10, 0, 1, 2400, 31, '1', '2')
/
insert into HOMECARE.月間利用計画 values ('0000001********', to_date('2021/04/05'), 1500, 20, 930, 1, 1530, 31, '1', '1')
/
insert into HOMECARE.月間利用計画 values ('0000001********', to_date('2021/04/05'), 1500, 20, 930, 2, 1200, 12, '2', '1')
/
insert into HOMECARE.月間利用計画 values ('0000001********', to_date('2021/03/31'), 330, 10, 0, 1, 2400, 31, '1', '1')
/
insert into HOMECARE.月間利用計画 values ('0000002********', to_date('2021/04/05'), 330, 10, 0, 1, 2400, 31, '1', '1')
/
CREATE TABLE HOMECARE.月間利用計画算定項目 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  データ区分 VARCHAR2(1 CHAR) NOT NULL,
  開始時間 NUMBER(4) NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL,
  金額 NUMBER(12,2),
  開始時間枝番 NUMBER(3) NOT NULL
)
/
insert into HOMECARE.月間利用計画算定項目 values ('0000001********', to_date('2021/04/05'), 1500, 20, '1', 930, 1040, 0, 1)
/
CREATE TABLE HOMECARE.割振優先順位 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  管理年 NUMBER(4) NOT NULL,
  管理月 NUMBER(2) NOT NULL,
  サービス区分ＣＤ NUMBER(3) NOT NULL,
  優先順位 NUMBER(5) NOT NULL,
  サービス機関ＣＤ NUMBER(10)
)
/
insert into HOMECARE.割振優先順位 values ('0000001********', 2021, 4, 1, 2, 31)
/
insert into HOMECARE.割振優先順位 values ('0000001********', 2021, 4, 1, 1, 12)
/
insert into HOMECARE.割振優先順位 values ('0000001********', 2021, 4, 2, 1, 15)
/
insert into HOMECARE.割振優先順位 values ('0000001********', 2021, 3, 1, 1, 15)
/
CREATE TABLE HOMECARE.T特定診療月間明細 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス種類ＣＤ VARCHAR2(2 CHAR) NOT NULL,
  識別番号 VARCHAR2(5 CHAR) NOT NULL,
  履歴番号 VARCHAR2(5 CHAR) NOT NULL,
  日付 DATE NOT NULL
)
/
insert into HOMECARE.T特定診療月間明細 values ('0000001********', '22', '10', '1', to_date('2021/04/01'))
/
insert into HOMECARE.T特定診療月間明細 values ('0000001********', '22', '9', '2', to_date('2021/04/01'))
/
insert into HOMECARE.T特定診療月間明細 values ('0000001********', '22', '9', '10', to_date('2021/04/01'))
/
insert into HOMECARE.T特定診療月間明細 values ('0000001********', '22', '9', '9', to_date('2021/04/02'))
/

-- Day-service records ------------------------------------------------------------------------------
CREATE TABLE DAY.Cケース記録内容 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  日付 DATE NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  SEQ NUMBER(5) NOT NULL,
  記録項目ＣＤ NUMBER(5) NOT NULL,
  記録内容 VARCHAR2(200 CHAR)
)
/
insert into DAY.Cケース記録内容 values (9, to_date('2021/04/05'), '0000001********', 1, 1, '全量')
/
insert into DAY.Cケース記録内容 values (9, to_date('2021/04/05'), '0000001********', 1, 2, '入浴済')
/
insert into DAY.Cケース記録内容 values (9, to_date('2021/04/05'), '0000001********', 1, 3, '機能訓練')
/
insert into DAY.Cケース記録内容 values (9, to_date('2021/04/05'), '0000001********', 1, 4, '送迎')
/
insert into DAY.Cケース記録内容 values (9, to_date('2021/04/05'), '0000001********', 2, 1, '半量')
/
CREATE TABLE DAY.M記録項目マスタ (
  事業所ＣＤ NUMBER(10) NOT NULL,
  記録項目ＣＤ NUMBER(5) NOT NULL,
  社会資源ＣＤ NUMBER(5),
  記録分類ＣＤ NUMBER(5),
  記録項目名 VARCHAR2(40 CHAR),
  順位 NUMBER(5)
)
/
insert into DAY.M記録項目マスタ values (9, 1, 1500, 1, '食事量', 2)
/
insert into DAY.M記録項目マスタ values (9, 2, 1500, 2, '入浴', 1)
/
insert into DAY.M記録項目マスタ values (9, 3, 1500, 3, '訓練', 3)
/
insert into DAY.M記録項目マスタ values (9, 4, 1600, 1, '送迎', 1)
/
CREATE TABLE DAY.M各種コード (
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  コード種別 VARCHAR2(4 CHAR) NOT NULL,
  コード NUMBER(5) NOT NULL,
  名称 VARCHAR2(40 CHAR),
  順位 NUMBER(5)
)
/
insert into DAY.M各種コード values (9, 1500, '0060', 1, '食事', 20)
/
insert into DAY.M各種コード values (9, 1500, '0060', 2, '入浴', 10)
/
insert into DAY.M各種コード values (9, 1500, '0070', 3, '別種別', 5)
/

-- Home-help shifts and schedules -------------------------------------------------------------------
CREATE TABLE HELPER.S勤務シフト (
  運用グループＣＤ NUMBER(7) NOT NULL,
  シフトＣＤ NUMBER(5) NOT NULL,
  シフト名 VARCHAR2(20 CHAR),
  開始時間 NUMBER(4),
  終了時間 NUMBER(4),
  順位 NUMBER(5)
)
/
insert into HELPER.S勤務シフト values (3, 1, '早番', 700, 1600, 1)
/
insert into HELPER.S勤務シフト values (3, 2, '日勤', 900, 1800, 2)
/
insert into HELPER.S勤務シフト values (3, 3, '遅番', 1100, 2000, 3)
/
insert into HELPER.S勤務シフト values (4, 1, '早番', 700, 1600, 1)
/
CREATE TABLE HELPER.Hヘルパー勤務シフト (
  運用グループＣＤ NUMBER(7) NOT NULL,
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
insert into HELPER.Hヘルパー勤務シフト values (3, 21, 1, '2', '2', '1', '2', '2', '1', '1')
/
insert into HELPER.Hヘルパー勤務シフト values (3, 21, 3, '1', '1', '2', '1', '1', '2', '1')
/
insert into HELPER.Hヘルパー勤務シフト values (3, 22, 2, '2', '2', '2', '2', '2', '1', '1')
/
insert into HELPER.Hヘルパー勤務シフト values (4, 21, 1, '2', '2', '2', '2', '2', '2', '2')
/
CREATE TABLE HELPER.Hヘルパー (
  運用グループＣＤ NUMBER(7) NOT NULL,
  ヘルパーＣＤ NUMBER(10) NOT NULL,
  姓 VARCHAR2(20 CHAR),
  名 VARCHAR2(20 CHAR)
)
/
insert into HELPER.Hヘルパー values (3, 21, '木村', '愛')
/
insert into HELPER.Hヘルパー values (3, 22, '林', '学')
/
insert into HELPER.Hヘルパー values (3, 23, '森', '光')
/
insert into HELPER.Hヘルパー values (4, 21, '小川', '進')
/
CREATE TABLE HELPER.G月間スケジュール (
  居宅サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  SEQ NUMBER(5) NOT NULL,
  開始時間 NUMBER(4),
  終了時間 NUMBER(4)
)
/
insert into HELPER.G月間スケジュール values (40, '0000001********', to_date('2021/04/10'), 1, 900, 1000)
/
insert into HELPER.G月間スケジュール values (40, '0000002********', to_date('2021/04/10'), 1, 2300, 130)
/
insert into HELPER.G月間スケジュール values (40, '0000003********', to_date('2021/04/11'), 1, 900, 1000)
/
CREATE TABLE HELPER.G月間ＳＣＨ担当者 (
  運用グループＣＤ NUMBER(7) NOT NULL,
  ヘルパーＣＤ NUMBER(10) NOT NULL,
  居宅サービス機関ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  日付 DATE NOT NULL,
  SEQ NUMBER(5) NOT NULL,
  データ区分 NUMBER(1) NOT NULL
)
/
insert into HELPER.G月間ＳＣＨ担当者 values (3, 21, 40, '0000001********', to_date('2021/04/10'), 1, 1)
/
insert into HELPER.G月間ＳＣＨ担当者 values (3, 22, 40, '0000002********', to_date('2021/04/10'), 1, 1)
/
insert into HELPER.G月間ＳＣＨ担当者 values (3, 23, 40, '0000003********', to_date('2021/04/11'), 1, 1)
/

-- Claims -----------------------------------------------------------------------------------------
CREATE TABLE RECEIPT.利用者情報 (
  請求年月 NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL
)
/
insert into RECEIPT.利用者情報 values (202104, '0000001********')
/
insert into RECEIPT.利用者情報 values (202104, '0000002********')
/
insert into RECEIPT.利用者情報 values (202104, '0000003********')
/
insert into RECEIPT.利用者情報 values (202103, '0000001********')
/
CREATE TABLE RECEIPT.基本情報 (
  請求年月 NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  適用順位 NUMBER(3) NOT NULL,
  公費名称 VARCHAR2(40 CHAR)
)
/
insert into RECEIPT.基本情報 values (202104, '0000001********', 1, null)
/
insert into RECEIPT.基本情報 values (202104, '0000001********', 2, '生活保護')
/
insert into RECEIPT.基本情報 values (202104, '0000002********', 1, null)
/
insert into RECEIPT.基本情報 values (202104, '0000003********', 1, null)
/
insert into RECEIPT.基本情報 values (202104, '0000003********', 3, '原爆一般')
/
insert into RECEIPT.基本情報 values (202103, '0000001********', 1, null)
/
CREATE TABLE RECEIPT.集計情報 (
  請求年月 NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  適用順位 NUMBER(3) NOT NULL,
  サービス種類コード VARCHAR2(2 CHAR) NOT NULL,
  利用者負担額 NUMBER(10),
  公費本人負担額 NUMBER(10)
)
/
insert into RECEIPT.集計情報 values (202104, '0000001********', 1, '11', 1000, null)
/
insert into RECEIPT.集計情報 values (202104, '0000001********', 2, '11', 0, 200)
/
insert into RECEIPT.集計情報 values (202104, '0000001********', 2, '15', 0, 999)
/
insert into RECEIPT.集計情報 values (202104, '0000002********', 1, '11', 500, 100)
/
insert into RECEIPT.集計情報 values (202104, '0000003********', 1, '11', 300, null)
/
insert into RECEIPT.集計情報 values (202104, '0000003********', 2, '15', 0, 50)
/
insert into RECEIPT.集計情報 values (202103, '0000001********', 1, '11', 800, null)
/
CREATE TABLE RECEIPT.利用者請求情報 (
  請求年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  様式ＣＤ NUMBER(5) NOT NULL,
  確定日付 DATE,
  請求状況 VARCHAR2(1 CHAR)
)
/
insert into RECEIPT.利用者請求情報 values (202104, 9, '0000001********', 2, null, '1')
/
insert into RECEIPT.利用者請求情報 values (202104, 9, '0000002********', 12, to_date('1899/12/29'), '1')
/
insert into RECEIPT.利用者請求情報 values (202104, 9, '0000003********', 10, to_date('1899/12/31'), '1')
/
insert into RECEIPT.利用者請求情報 values (202104, 9, '0000010********', 2, to_date('2021/05/10'), '3')
/
insert into RECEIPT.利用者請求情報 values (202104, 9, '9**************', 13, to_date('2021/05/10'), '1')
/
insert into RECEIPT.利用者請求情報 values (202104, 9, '0000011********', 9, to_date('2021/05/10'), '8')
/
insert into RECEIPT.利用者請求情報 values (202104, 8, '0000001********', 11, null, '1')
/
insert into RECEIPT.利用者請求情報 values (202103, 9, '0000001********', 1, null, '1')
/

-- Charges and account transfer ---------------------------------------------------------------------
CREATE TABLE RYOKIN.M口座振替取引先口座 (
  口座振替グループＮＯ NUMBER(5) NOT NULL,
  取引先口座ＣＤ NUMBER(5) NOT NULL,
  銀行コード VARCHAR2(4 CHAR),
  支店コード VARCHAR2(3 CHAR),
  口座番号 VARCHAR2(7 CHAR)
)
/
insert into RYOKIN.M口座振替取引先口座 values (1, 1, '0005', '002', '1234567')
/
insert into RYOKIN.M口座振替取引先口座 values (1, 2, '9999', '001', '7654321')
/
insert into RYOKIN.M口座振替取引先口座 values (1, 3, '0001', '009', '1111111')
/
insert into RYOKIN.M口座振替取引先口座 values (1, 4, null, null, null)
/
insert into RYOKIN.M口座振替取引先口座 values (2, 1, '0001', '001', '2222222')
/
CREATE TABLE RYOKIN.F口座振替 (
  口座振替処理年月 NUMBER(6) NOT NULL,
  口座振替グループＮＯ NUMBER(5) NOT NULL,
  取引先口座ＣＤ NUMBER(5) NOT NULL,
  振替件数 NUMBER(7),
  振替金額 NUMBER(12)
)
/
insert into RYOKIN.F口座振替 values (202104, 1, 1, 10, 50000)
/
insert into RYOKIN.F口座振替 values (202103, 1, 2, 3, 9000)
/
insert into RYOKIN.F口座振替 values (202104, 2, 1, 4, 12000)
/
CREATE TABLE RYOKIN.K請求管理 (
  請求処理対象年月 NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  請求ＮＯ NUMBER(10) NOT NULL
)
/
insert into RYOKIN.K請求管理 values (202104, '0000001********', 1001)
/
insert into RYOKIN.K請求管理 values (202104, '0000002********', 1002)
/
insert into RYOKIN.K請求管理 values (202103, '0000001********', 901)
/
CREATE TABLE RYOKIN.S種類別請求管理 (
  請求処理対象年月 NUMBER(6) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス種類コード VARCHAR2(2 CHAR) NOT NULL,
  提供年月 NUMBER(6)
)
/
insert into RYOKIN.S種類別請求管理 values (202104, '0000001********', '11', 202104)
/
insert into RYOKIN.S種類別請求管理 values (202104, '0000001********', '11', 202102)
/
insert into RYOKIN.S種類別請求管理 values (202104, '0000001********', '15', 202103)
/
insert into RYOKIN.S種類別請求管理 values (202104, '0000001********', '17', null)
/
insert into RYOKIN.S種類別請求管理 values (202104, '0000002********', '11', 202104)
/
insert into RYOKIN.S種類別請求管理 values (202103, '0000001********', '11', 202103)
/

-- Columns of every declared kind the schema uses, for the type checks of a write ---------------
CREATE TABLE BASIC.型確認 (
  番号 NUMBER(5) NOT NULL,
  件数 NUMBER(9),
  単価 NUMBER(7,2),
  金額 NUMBER(10,2),
  数値 NUMBER,
  備考 VARCHAR2(100 CHAR),
  区分 VARCHAR2(2 CHAR),
  略称 VARCHAR2(6),
  記号 VARCHAR2(6 BYTE),
  日付 DATE,
  CONSTRAINT FX_型確認_PK PRIMARY KEY (番号)
)
/
