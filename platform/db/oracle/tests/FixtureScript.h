/*
 * Holds one SQL script that creates the test tables and fills them with rows picked to tell right
 * query results from nearly right ones. Statements are separated by a line holding a single slash,
 * so whoever runs the script has to split it there and run the pieces in order, each table before
 * its rows. Nothing is dropped first, so the tables must not exist yet. The inserts name no
 * columns: a column added or moved in a CREATE TABLE needs the same change in the inserts for that
 * table.
 */
#pragma once

// A few rows per table, in the system's own dialect, chosen so that outer
// joins meet unmatched rows, nulls reach decode, nvl and concatenation, trees
// have siblings out of name order and deleted folders with live children.
namespace db::oracle::testing {

// Several rows matter together, so check these before editing. Phrase 2 has author 99, who is not
// among staff 1, 2, 5 and 15, and shift 300 has no helper: both are the unmatched side of an outer
// join. Shift 100 exists in groups 1 and 2, so a join that forgets the group gains a row. Folder 4
// is flagged '2' while its file 5 is flagged '1'. User file 14 names parent 11, which belongs to
// the other user, so a tree walk that ignores the user would wrongly reach it.
inline constexpr const char* fixtureScript = R"(
CREATE TABLE BASIC.職員マスタ (
  職員ＣＤ NUMBER(10) NOT NULL, 職員姓 VARCHAR2(20 CHAR), 職員名 VARCHAR2(20 CHAR),
  CONSTRAINT 職員マスタ_PK PRIMARY KEY (職員ＣＤ)) TABLESPACE BASIC_DT PCTFREE 10 STORAGE (INITIAL 64K NEXT 1M)
/
insert into BASIC.職員マスタ values (1, '佐藤', '一郎')
/
insert into BASIC.職員マスタ values (2, '鈴木', '次郎')
/
insert into BASIC.職員マスタ values (5, '田中', null)
/
insert into BASIC.職員マスタ values (15, '山田', '花子')
/
CREATE TABLE BASIC.要介護者マスタ (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL, 氏名姓 VARCHAR2(40 CHAR), 氏名名 VARCHAR2(40 CHAR),
  氏名姓カナ VARCHAR2(40 CHAR), 氏名名カナ VARCHAR2(40 CHAR), 性別 VARCHAR2(1 CHAR), 更新日時 DATE,
  CONSTRAINT 要介護者マスタ_PK PRIMARY KEY (ＩＤ番号))
/
insert into BASIC.要介護者マスタ values ('0000001********', '青木', '和子', 'ｱｵｷ  ', 'ｶｽﾞｺ', '2', to_date('2021/04/01 09:30:00', 'yyyy/mm/dd hh24:mi:ss'))
/
insert into BASIC.要介護者マスタ values ('0000002********', '石川', '正', 'ｲｼｶﾜ', 'ﾀﾀﾞｼ', '1', to_date('2021/03/31'))
/
insert into BASIC.要介護者マスタ values ('12*************', 'O''Neil', null, 'ｵﾆｰﾙ', null, null, null)
/
CREATE TABLE BASIC.M定型文データ (
  アクセスキー VARCHAR2(20 CHAR) NOT NULL, SEQNO NUMBER(5) NOT NULL, 作成者ＣＤ NUMBER(10),
  公開有無 VARCHAR2(1 CHAR), 最終選択日 DATE, 選択回数 NUMBER(5), 定型文 VARCHAR2(200 CHAR))
/
insert into BASIC.M定型文データ values ('K', 1, 1, '2', to_date('2021/04/01'), 3, 'おはようございます')
/
insert into BASIC.M定型文データ values ('K', 2, 99, '2', null, 5, '転倒に注意')
/
insert into BASIC.M定型文データ values ('K', 3, 15, '1', to_date('2021/03/01'), 1, '入浴')
/
insert into BASIC.M定型文データ values ('K', 4, 2, '1', null, 0, '非公開')
/
CREATE TABLE DAY.M記録項目マスタ (
  事業所ＣＤ NUMBER(5), 記録項目ＣＤ NUMBER(5), 記録分類ＣＤ VARCHAR2(4 CHAR), 社会資源ＣＤ NUMBER(5), 順位 NUMBER(3))
/
insert into DAY.M記録項目マスタ values (1, 10, '01', 1500, 2)
/
insert into DAY.M記録項目マスタ values (1, 11, '02', 1500, 1)
/
insert into DAY.M記録項目マスタ values (1, 12, '03', 1500, 3)
/
CREATE TABLE DAY.M各種コード (
  事業所ＣＤ NUMBER(5), 社会資源ＣＤ NUMBER(5), コード種別 VARCHAR2(4 CHAR), コード VARCHAR2(4 CHAR), 名称 VARCHAR2(20 CHAR), 順位 NUMBER(3))
/
insert into DAY.M各種コード values (1, 1500, '0060', '01', '食事', 20)
/
insert into DAY.M各種コード values (1, 1500, '0070', '02', '別種別', 10)
/
insert into DAY.M各種コード values (1, 1500, '0060', '03', '入浴', null)
/
CREATE TABLE HELPER.Hヘルパー勤務シフト (
  運用グループＣＤ NUMBER(5), ヘルパーＣＤ NUMBER(5), シフトＣＤ NUMBER(5), 月 VARCHAR2(1 CHAR))
/
insert into HELPER.Hヘルパー勤務シフト values (1, 7, 100, '1')
/
insert into HELPER.Hヘルパー勤務シフト values (1, 8, 200, '1')
/
CREATE TABLE HELPER.S勤務シフト (
  運用グループＣＤ NUMBER(5), シフトＣＤ NUMBER(5), シフト名 VARCHAR2(20 CHAR), 順位 NUMBER(3))
/
insert into HELPER.S勤務シフト values (1, 100, '早番', 1)
/
insert into HELPER.S勤務シフト values (1, 200, '遅番', 2)
/
insert into HELPER.S勤務シフト values (1, 300, '夜勤', 3)
/
insert into HELPER.S勤務シフト values (2, 100, '他グループ', 1)
/
CREATE TABLE RECEIPT.基本情報 (請求年月 NUMBER(6), ＩＤ番号 VARCHAR2(15 CHAR), 適用順位 NUMBER(1), 公費名称 VARCHAR2(40 CHAR))
/
insert into RECEIPT.基本情報 values (202104, '0000001********', 1, '介護保険')
/
insert into RECEIPT.基本情報 values (202104, '0000001********', 2, '生活保護')
/
insert into RECEIPT.基本情報 values (202104, '0000002********', 1, '介護保険')
/
CREATE TABLE RECEIPT.集計情報 (
  請求年月 NUMBER(6), ＩＤ番号 VARCHAR2(15 CHAR), 適用順位 NUMBER(1), サービス種類コード VARCHAR2(2 CHAR),
  利用者負担額 NUMBER(9), 公費本人負担額 NUMBER(9))
/
insert into RECEIPT.集計情報 values (202104, '0000001********', 1, '11', 1000, null)
/
insert into RECEIPT.集計情報 values (202104, '0000001********', 2, '11', null, 300)
/
insert into RECEIPT.集計情報 values (202104, '0000001********', 2, '15', null, 7000)
/
insert into RECEIPT.集計情報 values (202104, '0000002********', 1, '11', 2000, 100)
/
CREATE TABLE GROUPWARE.DCファイル (ファイルID NUMBER(9), 親ファイルID NUMBER(9), ファイル名 VARCHAR2(100 CHAR), 削除フラグ VARCHAR2(1 CHAR))
/
insert into GROUPWARE.DCファイル values (1, null, 'ショルイ', '1')
/
insert into GROUPWARE.DCファイル values (2, null, 'アーカイブ', '1')
/
insert into GROUPWARE.DCファイル values (3, 1, 'ケイヤク.pdf', '1')
/
insert into GROUPWARE.DCファイル values (4, 1, 'ケイカク', '2')
/
insert into GROUPWARE.DCファイル values (5, 4, '04月.docx', '1')
/
insert into GROUPWARE.DCファイル values (6, 4, '03月.docx', '2')
/
insert into GROUPWARE.DCファイル values (7, 2, 'キュウキテイ.pdf', '1')
/
CREATE TABLE GROUPWARE.DC利用者ファイル (利用者ID VARCHAR2(15 CHAR), ファイルID NUMBER(9), 親ファイルID NUMBER(9), ファイル名 VARCHAR2(100 CHAR), 削除フラグ VARCHAR2(1 CHAR))
/
insert into GROUPWARE.DC利用者ファイル values ('0000001********', 5, null, 'フォルダ', '1')
/
insert into GROUPWARE.DC利用者ファイル values ('0000001********', 10, 5, 'ソウダン.pdf', '1')
/
insert into GROUPWARE.DC利用者ファイル values ('0000001********', 11, 5, 'シャシン', '1')
/
insert into GROUPWARE.DC利用者ファイル values ('0000001********', 12, 11, 'ニュウヨク.jpg', '2')
/
insert into GROUPWARE.DC利用者ファイル values ('0000002********', 5, null, 'フォルダ', '1')
/
insert into GROUPWARE.DC利用者ファイル values ('0000002********', 13, 5, 'ホカ.pdf', '1')
/
insert into GROUPWARE.DC利用者ファイル values ('0000002********', 14, 11, 'ツナガラナイ.pdf', '1')
/
CREATE TABLE RYOKIN.K請求管理 (請求処理対象年月 NUMBER(6), ＩＤ番号 VARCHAR2(15 CHAR), 請求ＮＯ NUMBER(5))
/
insert into RYOKIN.K請求管理 values (202104, '0000001********', 1)
/
insert into RYOKIN.K請求管理 values (202104, '0000002********', 2)
/
insert into RYOKIN.K請求管理 values (202104, '12*************', 3)
/
CREATE TABLE RYOKIN.S種類別請求管理 (請求処理対象年月 NUMBER(6), ＩＤ番号 VARCHAR2(15 CHAR), 提供年月 NUMBER(6))
/
insert into RYOKIN.S種類別請求管理 values (202104, '0000001********', 202102)
/
insert into RYOKIN.S種類別請求管理 values (202104, '0000001********', 202103)
/
insert into RYOKIN.S種類別請求管理 values (202104, '0000001********', null)
/
insert into RYOKIN.S種類別請求管理 values (202104, '0000001********', 202012)
/
insert into RYOKIN.S種類別請求管理 values (202104, '0000002********', 202103)
/
insert into RYOKIN.S種類別請求管理 values (202104, '12*************', null)
/
CREATE TABLE GROUPWARE.RI異動居室 (利用者ID VARCHAR2(15 CHAR), 居室名 VARCHAR2(20 CHAR), 開始日 DATE, 終了日 DATE)
/
insert into GROUPWARE.RI異動居室 values ('0000001********', '101号室', to_date('2021/01/01'), to_date('2021/03/31'))
/
insert into GROUPWARE.RI異動居室 values ('0000001********', '205号室', to_date('2021/04/01'), null)
/
insert into GROUPWARE.RI異動居室 values ('0000002********', '102号室', to_date('2020/10/01'), null)
/
)";

} // namespace db::oracle::testing
