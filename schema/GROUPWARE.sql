-- Organisation and system tables: operation groups, projects and tasks, their environments, event records, record states, the file store, locks, numbering and server settings
CREATE TABLE GROUPWARE.UG運用グループ (
  運用グループID NUMBER(7) NOT NULL,
  運用グループ名 VARCHAR2(60 CHAR),
  運用グループ略名 VARCHAR2(20 CHAR),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_UG運用グループ_PK PRIMARY KEY (運用グループID)
)
/
CREATE TABLE GROUPWARE.UG運用事業 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  運用事業名 VARCHAR2(60 CHAR),
  運用事業略名 VARCHAR2(20 CHAR),
  運用種別ID NUMBER(5),
  サービス機関IDS VARCHAR2(1000 CHAR),
  定員数 NUMBER(5),
  夜勤時間設定区分 VARCHAR2(1 CHAR),
  夜勤開始時間 NUMBER(4),
  夜勤終了時間 NUMBER(4),
  順番 NUMBER(5),
  更新日時 DATE,
  更新日時_記録項目 DATE,
  更新日時_記録PTN DATE,
  更新日時_記録SCH DATE,
  更新日時_自動転送 DATE,
  更新日時_転送条件 DATE,
  ケア記録記録者区分 NUMBER(3),
  請求管理グループＮＯ NUMBER(5),
  CONSTRAINT GROUPWARE_UG運用事業_PK PRIMARY KEY (運用グループID, 運用事業ID)
)
/
CREATE TABLE GROUPWARE.UG運用業務 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  運用業務ID NUMBER(7) NOT NULL,
  運用業務識別子 VARCHAR2(60 CHAR),
  運用業務名 VARCHAR2(60 CHAR),
  プログラムID NUMBER(7),
  電子回覧使用区分 VARCHAR2(1 CHAR),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_UG運用業務_PK PRIMARY KEY (運用グループID, 運用事業ID, 運用業務ID)
)
/
CREATE TABLE GROUPWARE.UG運用事業サービス (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  サービス機関ID NUMBER(10) NOT NULL,
  CONSTRAINT GROUPWARE_UG運用事業サービス_PK PRIMARY KEY (運用グループID, 運用事業ID, サービス機関ID)
)
/
CREATE TABLE GROUPWARE.UG運用レポート (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  運用レポートID NUMBER(7) NOT NULL,
  運用レポート名 VARCHAR2(60 CHAR),
  レポートID NUMBER(7),
  上余白 NUMBER(5),
  左余白 NUMBER(5),
  順番 NUMBER(5),
  表示用運用レポート名 VARCHAR2(60 CHAR),
  CONSTRAINT GROUPWARE_UG運用レポート_PK PRIMARY KEY (運用グループID, 運用事業ID, 運用レポートID)
)
/
CREATE TABLE GROUPWARE.UG関連業務 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  運用業務ID NUMBER(7) NOT NULL,
  関連グループID NUMBER(7),
  関連事業ID NUMBER(7),
  関連業務ID NUMBER(7),
  順番 NUMBER(5) NOT NULL,
  CONSTRAINT GROUPWARE_UG関連業務_PK PRIMARY KEY (運用グループID, 運用事業ID, 運用業務ID, 順番)
)
/
CREATE TABLE GROUPWARE.UG関連レポート (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  運用業務ID NUMBER(7) NOT NULL,
  関連グループID NUMBER(7),
  関連事業ID NUMBER(7),
  関連運用レポートID NUMBER(7),
  主レポート VARCHAR2(1 CHAR),
  順番 NUMBER(5) NOT NULL,
  CONSTRAINT GROUPWARE_UG関連レポート_PK PRIMARY KEY (運用グループID, 運用事業ID, 運用業務ID, 順番)
)
/
CREATE TABLE GROUPWARE.UG運用業務VER (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  運用業務ID NUMBER(7) NOT NULL,
  バージョン番号 NUMBER(7) NOT NULL,
  作成日時 DATE,
  作成者ID NUMBER(7),
  更新日時 DATE,
  更新者ID NUMBER(7),
  CONSTRAINT GROUPWARE_UG運用業務VER_PK PRIMARY KEY (運用グループID, 運用事業ID, 運用業務ID, バージョン番号)
)
/
CREATE TABLE GROUPWARE.UG運用業務XML (
  バージョン番号 NUMBER(7) NOT NULL,
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  運用業務ID NUMBER(7) NOT NULL,
  環境XMLデータ CLOB,
  作成日時 DATE,
  作成者ID NUMBER(7),
  更新日時 DATE,
  更新者ID NUMBER(7),
  CONSTRAINT GROUPWARE_UG運用業務XML_PK PRIMARY KEY (バージョン番号, 運用グループID, 運用事業ID, 運用業務ID)
)
/
CREATE TABLE GROUPWARE.SU運用業務XML (
  ユーザーID NUMBER(7) NOT NULL,
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  運用業務ID NUMBER(7) NOT NULL,
  環境XMLデータ CLOB,
  CONSTRAINT GROUPWARE_SU運用業務XML_PK PRIMARY KEY (ユーザーID, 運用グループID, 運用事業ID, 運用業務ID)
)
/
CREATE TABLE GROUPWARE.UG運用レポートXML (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  運用レポートID NUMBER(7) NOT NULL,
  環境XMLデータ CLOB,
  CONSTRAINT GROUPWARE_UG運用レポートXML_PK PRIMARY KEY (運用グループID, 運用事業ID, 運用レポートID)
)
/
CREATE TABLE GROUPWARE.UG居室グループ (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  居室グループID NUMBER(7) NOT NULL,
  居室グループ名 VARCHAR2(60 CHAR),
  フロア数 NUMBER(3),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_UG居室グループ_PK PRIMARY KEY (運用グループID, 運用事業ID, 居室グループID)
)
/
CREATE TABLE GROUPWARE.UG役割 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  役割ID NUMBER(7) NOT NULL,
  役割名 VARCHAR2(60 CHAR),
  職員所属ID NUMBER(7),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_UG役割_PK PRIMARY KEY (運用グループID, 運用事業ID, 役割ID)
)
/
CREATE TABLE GROUPWARE.UG役割ケア記録項目 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  役割ID NUMBER(7) NOT NULL,
  ケア記録項目ID NUMBER(7) NOT NULL,
  CONSTRAINT GROUPWARE_UG役割ケア記録項目_PK PRIMARY KEY (運用グループID, 運用事業ID, 役割ID, ケア記録項目ID)
)
/
CREATE TABLE GROUPWARE.UG居室情報 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  居室ID NUMBER(7) NOT NULL,
  居室名 VARCHAR2(60 CHAR),
  居住環境区分 NUMBER(3),
  居室グループID NUMBER(7),
  順番 NUMBER(5),
  運用区分ID NUMBER(5),
  連携コード VARCHAR2(20 CHAR),
  CONSTRAINT GROUPWARE_UG居室情報_PK PRIMARY KEY (運用グループID, 運用事業ID, 居室ID)
)
/
CREATE TABLE GROUPWARE.UG居室算定項目 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  居室算定ID NUMBER(7) NOT NULL,
  事業所ID NUMBER(10),
  社会資源ID NUMBER(5),
  算定項目ID NUMBER(5),
  転室日算定有無 VARCHAR2(1 CHAR),
  空床日算定有無 VARCHAR2(1 CHAR),
  CONSTRAINT GROUPWARE_UG居室算定項目_PK PRIMARY KEY (運用グループID, 運用事業ID, 居室算定ID)
)
/
CREATE TABLE GROUPWARE.UG居室算定対象居室 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  居室算定ID NUMBER(7) NOT NULL,
  居室ID NUMBER(7) NOT NULL,
  CONSTRAINT GROUPWARE_UG居室算定対象居室_PK PRIMARY KEY (運用グループID, 運用事業ID, 居室算定ID, 居室ID)
)
/
CREATE TABLE GROUPWARE.UG食事区分 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  食事区分ID NUMBER(7) NOT NULL,
  食事区分名 VARCHAR2(60 CHAR),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_UG食事区分_PK PRIMARY KEY (運用グループID, 運用事業ID, 食事区分ID)
)
/
CREATE TABLE GROUPWARE.UG食事算定項目 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  食事算定ID NUMBER(7) NOT NULL,
  食事区分ID NUMBER(7),
  関連摂食区分 VARCHAR2(20 CHAR),
  事業所ID NUMBER(10),
  社会資源ID NUMBER(5),
  算定項目ID NUMBER(5),
  CONSTRAINT GROUPWARE_UG食事算定項目_PK PRIMARY KEY (運用グループID, 運用事業ID, 食事算定ID)
)
/
CREATE TABLE GROUPWARE.UG定員数詳細 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  SEQNO NUMBER(7) NOT NULL,
  定員数 NUMBER(5),
  サービス機関IDS VARCHAR2(1000 CHAR),
  運用サービス名 VARCHAR2(60 CHAR),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_UG定員数詳細_PK PRIMARY KEY (運用グループID, 運用事業ID, SEQNO)
)
/
CREATE TABLE GROUPWARE.UT運用種別 (
  運用種別ID NUMBER(7) NOT NULL,
  運用種別名 VARCHAR2(60 CHAR),
  居室情報有無 VARCHAR2(1 CHAR),
  食事区分有無 VARCHAR2(1 CHAR),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_UT運用種別_PK PRIMARY KEY (運用種別ID)
)
/
CREATE TABLE GROUPWARE.UT運用種別社会資源 (
  運用種別ID NUMBER(7) NOT NULL,
  社会資源ID NUMBER(5) NOT NULL,
  CONSTRAINT GROUPWARE_UT運用種別社会資源_PK PRIMARY KEY (運用種別ID, 社会資源ID)
)
/
CREATE TABLE GROUPWARE.UT利用区分 (
  運用種別ID NUMBER(7) NOT NULL,
  利用区分ID NUMBER(5) NOT NULL,
  利用区分名 VARCHAR2(60 CHAR),
  利用区分略称 VARCHAR2(20 CHAR),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_UT利用区分_PK PRIMARY KEY (運用種別ID, 利用区分ID)
)
/
CREATE TABLE GROUPWARE.UTプログラム (
  運用種別ID NUMBER(7) NOT NULL,
  プログラムID NUMBER(7) NOT NULL,
  プログラム名 VARCHAR2(100 CHAR),
  プログラム識別 NUMBER(3),
  主体ID NUMBER(3),
  時間範囲ID NUMBER(3),
  フォルダ名 VARCHAR2(255 CHAR),
  モジュール名 VARCHAR2(255 CHAR),
  FormID NUMBER(5),
  ParamNO NUMBER(5),
  環境フォルダ名 VARCHAR2(255 CHAR),
  環境モジュール名 VARCHAR2(255 CHAR),
  環境FormID NUMBER(5),
  環境ParamNO NUMBER(5),
  U環境フォルダ名 VARCHAR2(255 CHAR),
  U環境モジュール名 VARCHAR2(255 CHAR),
  U環境FormID NUMBER(5),
  U環境ParamNO NUMBER(5),
  C保存 VARCHAR2(1 CHAR),
  C取消 VARCHAR2(1 CHAR),
  C印刷 VARCHAR2(1 CHAR),
  Cプレビュー VARCHAR2(1 CHAR),
  C環境設定 VARCHAR2(1 CHAR),
  転送受信可否 VARCHAR2(1 CHAR),
  業務メニュー非表示 VARCHAR2(1 CHAR),
  プロフィール非表示 VARCHAR2(1 CHAR),
  プログラム識別子 VARCHAR2(60 CHAR),
  互換VIEWSQL VARCHAR2(4000 CHAR),
  サービス機関ID使用 VARCHAR2(1 CHAR),
  付帯VIEWSQL VARCHAR2(4000 CHAR),
  プログラムGUID VARCHAR2(40 CHAR),
  更新NO NUMBER(7),
  開発元 VARCHAR2(100 CHAR),
  作成者 VARCHAR2(100 CHAR),
  サポート連絡先 VARCHAR2(200 CHAR),
  サポート電話番号 VARCHAR2(20 CHAR),
  メニュー項目名 VARCHAR2(100 CHAR),
  備考 VARCHAR2(1000 CHAR),
  リリース日 DATE,
  作成日時 DATE,
  作成者ID NUMBER(7),
  更新日時 DATE,
  更新者ID NUMBER(7),
  電子回覧可否 VARCHAR2(1 CHAR),
  プログラム識別詳細 VARCHAR2(400 CHAR),
  フォルダ名2 VARCHAR2(255 CHAR),
  モジュール名2 VARCHAR2(255 CHAR),
  FormID2 NUMBER(5),
  ParamNO2 NUMBER(5),
  関数名 VARCHAR2(100 CHAR),
  関数名2 VARCHAR2(100 CHAR),
  プログラム識別2 NUMBER(3),
  利用者選択継続 VARCHAR2(1 CHAR),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_UTプログラム_PK PRIMARY KEY (運用種別ID, プログラムID)
)
/
CREATE TABLE GROUPWARE.UT業務区分 (
  運用種別ID NUMBER(7) NOT NULL,
  プログラムID NUMBER(7) NOT NULL,
  業務区分ID NUMBER(5) NOT NULL,
  業務区分名 VARCHAR2(60 CHAR),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_UT業務区分_PK PRIMARY KEY (運用種別ID, プログラムID, 業務区分ID)
)
/
CREATE TABLE GROUPWARE.UTレポート (
  運用種別ID NUMBER(7) NOT NULL,
  レポートID NUMBER(7) NOT NULL,
  レポート名 VARCHAR2(100 CHAR),
  レポート識別 NUMBER(5),
  主体ID NUMBER(3),
  時間範囲ID NUMBER(3),
  フォルダ名 VARCHAR2(255 CHAR),
  モジュール名 VARCHAR2(255 CHAR),
  FormID NUMBER(5),
  ParamNO NUMBER(5),
  環境フォルダ名 VARCHAR2(255 CHAR),
  環境モジュール名 VARCHAR2(255 CHAR),
  環境FormID NUMBER(5),
  環境ParamNO NUMBER(5),
  U環境フォルダ名 VARCHAR2(255 CHAR),
  U環境モジュール名 VARCHAR2(255 CHAR),
  U環境FormID NUMBER(5),
  U環境ParamNO NUMBER(5),
  プログラム識別 NUMBER(3),
  レポート識別子 VARCHAR2(60 CHAR),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_UTレポート_PK PRIMARY KEY (運用種別ID, レポートID)
)
/
CREATE TABLE GROUPWARE.REイベント記録 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  ユーザーID NUMBER(7),
  主体ID NUMBER(3),
  居室グループID NUMBER(7),
  利用者ID VARCHAR2(15 CHAR),
  時間範囲ID NUMBER(3),
  対象日 DATE,
  対象日時 DATE,
  対象月 NUMBER(6),
  対象期間S DATE,
  対象期間E DATE,
  運用事業ID NUMBER(7),
  運用業務ID NUMBER(7),
  業務区分ID NUMBER(5),
  登録状況 VARCHAR2(2 CHAR),
  次回有無 VARCHAR2(1 CHAR),
  XML有無 VARCHAR2(1 CHAR),
  親イベント日 DATE,
  親イベントID NUMBER(7),
  バージョン番号 NUMBER(7),
  作成日時 DATE,
  作成者ID NUMBER(7),
  更新日時 DATE,
  更新者ID NUMBER(7),
  連携キー VARCHAR2(60 CHAR),
  付帯区分ID1 VARCHAR2(20 CHAR),
  付帯ID1 VARCHAR2(20 CHAR),
  付帯区分ID2 VARCHAR2(20 CHAR),
  付帯ID2 VARCHAR2(20 CHAR),
  CONSTRAINT GROUPWARE_REイベント記録_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE GROUPWARE.REイベント記録XML (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  XMLデータ CLOB,
  CONSTRAINT GROUPWARE_REイベント記録XML_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE GROUPWARE.RCケア記録 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ユーザーID NUMBER(7) NOT NULL,
  記録日 DATE NOT NULL,
  記録ID NUMBER(7) NOT NULL,
  利用者ID VARCHAR2(15 CHAR),
  ケア記録項目ID NUMBER(7),
  記録時間 NUMBER(4),
  記録値TEXT VARCHAR2(4000 CHAR),
  記録値NUM NUMBER(20,5),
  記録値TEXT2 VARCHAR2(4000 CHAR),
  記録値NUM2 NUMBER(20,5),
  記録数区分 NUMBER(1),
  主体ID NUMBER(2),
  居室グループID NUMBER(7),
  対象範囲区分 NUMBER(2),
  特記事項 VARCHAR2(4000 CHAR),
  役割ID NUMBER(7),
  転送先個別指定 VARCHAR2(1 CHAR),
  作成日時 DATE,
  作成者ID NUMBER(10),
  更新日時 DATE,
  更新者ID NUMBER(10),
  端末認証ID VARCHAR2(100 CHAR),
  記録者ID NUMBER(10),
  警告レベルID NUMBER(7),
  CONSTRAINT GROUPWARE_RCケア記録_PK PRIMARY KEY (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID)
)
/
-- Case records: dated notes about a resident, or about the operation project without one
CREATE TABLE GROUPWARE.RCケース記録 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ユーザーID NUMBER(7) NOT NULL,
  記録日 DATE NOT NULL,
  記録ID NUMBER(7) NOT NULL,
  対象日 DATE,
  対象期間開始 DATE,
  対象期間終了 DATE,
  利用者ID VARCHAR2(15 CHAR),
  開始時間 NUMBER(4),
  終了時間 NUMBER(4),
  登録区分 NUMBER(2),
  対象範囲区分 NUMBER(2),
  内容 VARCHAR2(4000 CHAR),
  記録者ID NUMBER(10),
  転送先個別指定 VARCHAR2(1 CHAR),
  作成日時 DATE,
  作成者ID NUMBER(10),
  更新日時 DATE,
  更新者ID NUMBER(10),
  役割ID NUMBER(7),
  業務分類ID NUMBER(7),
  分類区分ID NUMBER(7),
  その他分類ID NUMBER(7),
  端末認証ID VARCHAR2(100 CHAR),
  警告レベルID NUMBER(7),
  CONSTRAINT GROUPWARE_RCケース記録_PK PRIMARY KEY (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID)
)
/
CREATE TABLE GROUPWARE.RCケース記録状態 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ユーザーID NUMBER(7) NOT NULL,
  記録日 DATE NOT NULL,
  記録ID NUMBER(7) NOT NULL,
  状態ID NUMBER(7) NOT NULL,
  CONSTRAINT GROUPWARE_RCケース記録状態_PK PRIMARY KEY (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 状態ID)
)
/
-- The other special-note classifications of an operation project, in list order
CREATE TABLE GROUPWARE.RCその他特記分類 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  その他特記分類ID NUMBER(7) NOT NULL,
  その他特記分類名 VARCHAR2(100 CHAR),
  順位 NUMBER(5),
  CONSTRAINT GROUPWARE_RCその他特記分類_PK PRIMARY KEY (運用ID, 運用事業ID, その他特記分類ID)
)
/
-- The deletion log of case records: one row per deleted record key
CREATE TABLE GROUPWARE.RCケース記録_T (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ユーザーID NUMBER(7) NOT NULL,
  記録日 DATE NOT NULL,
  記録ID NUMBER(7) NOT NULL,
  削除日時 DATE,
  対象日 DATE,
  利用者ID VARCHAR2(15 CHAR),
  登録区分 NUMBER(2),
  開始時間 NUMBER(4),
  内容 VARCHAR2(4000 CHAR),
  記録者ID NUMBER(10),
  作成日時 DATE,
  作成者ID NUMBER(10),
  更新日時 DATE,
  更新者ID NUMBER(10),
  業務分類ID NUMBER(7),
  分類区分ID NUMBER(7),
  その他分類ID NUMBER(7),
  端末認証ID VARCHAR2(100 CHAR),
  警告レベルID NUMBER(7),
  CONSTRAINT GROUPWARE_RCケース記録_T_PK PRIMARY KEY (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID)
)
/
-- Files attached to a care record (ファイル区分 1: a picture) and their contents
CREATE TABLE GROUPWARE.RCケア記録FILE (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ユーザーID NUMBER(7) NOT NULL,
  記録日 DATE NOT NULL,
  記録ID NUMBER(7) NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  ファイル区分 NUMBER(2),
  CONSTRAINT GROUPWARE_RCケア記録FILE_PK PRIMARY KEY (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, SEQNO)
)
/
CREATE TABLE GROUPWARE.RCケア記録FILEデータ (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ユーザーID NUMBER(7) NOT NULL,
  記録日 DATE NOT NULL,
  記録ID NUMBER(7) NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  記録ファイル BLOB,
  CONSTRAINT GROUPWARE_RCケア記録FILEデータ_PK PRIMARY KEY (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, SEQNO)
)
/
-- The deletion trail of care records: one row per deleted record key
CREATE TABLE GROUPWARE.RCケア記録_T (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ユーザーID NUMBER(7) NOT NULL,
  記録日 DATE NOT NULL,
  記録ID NUMBER(7) NOT NULL,
  削除日時 DATE,
  利用者ID VARCHAR2(15 CHAR),
  居室グループID NUMBER(7),
  主体ID NUMBER(2),
  ケア記録項目ID NUMBER(7),
  記録時間 NUMBER(4),
  特記事項 VARCHAR2(4000 CHAR),
  記録値TEXT VARCHAR2(4000 CHAR),
  記録値NUM NUMBER(20,5),
  記録値TEXT2 VARCHAR2(4000 CHAR),
  記録値NUM2 NUMBER(20,5),
  作成日時 DATE,
  作成者ID NUMBER(10),
  更新日時 DATE,
  更新者ID NUMBER(10),
  端末認証ID VARCHAR2(100 CHAR),
  記録者ID NUMBER(10),
  警告レベルID NUMBER(7),
  CONSTRAINT GROUPWARE_RCケア記録_T_PK PRIMARY KEY (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID)
)
/
CREATE TABLE GROUPWARE.RCケア記録状態 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ユーザーID NUMBER(7) NOT NULL,
  記録日 DATE NOT NULL,
  記録ID NUMBER(7) NOT NULL,
  状態ID NUMBER(7) NOT NULL,
  CONSTRAINT GROUPWARE_RCケア記録状態_PK PRIMARY KEY (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 状態ID)
)
/
CREATE TABLE GROUPWARE.RC状態 (
  状態ID NUMBER(7) NOT NULL,
  状態名 VARCHAR2(60 CHAR),
  順位 NUMBER(5),
  CONSTRAINT GROUPWARE_RC状態_PK PRIMARY KEY (状態ID)
)
/
CREATE TABLE GROUPWARE.RC状態役割範囲 (
  状態ID NUMBER(7) NOT NULL
)
/
CREATE TABLE GROUPWARE.RCM転送基本条件 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  状態IDS VARCHAR2(1000 CHAR),
  転送条件ID NUMBER(7),
  該当条件区分 VARCHAR2(1 CHAR)
)
/
CREATE TABLE GROUPWARE.DCファイル (
  ファイルID NUMBER(10) NOT NULL,
  親ファイルID NUMBER(10),
  ファイル属性 NUMBER(1),
  ファイル名 VARCHAR2(255 CHAR),
  削除フラグ VARCHAR2(1 CHAR),
  ファイルサイズ VARCHAR2(20 CHAR),
  登録時パス VARCHAR2(1000 CHAR),
  登録時ファイル名 VARCHAR2(255 CHAR),
  登録時更新日時 DATE,
  備考 VARCHAR2(1000 CHAR),
  作成日時 DATE,
  作成者ID NUMBER(7),
  更新日時 DATE,
  更新者ID NUMBER(7),
  CONSTRAINT GROUPWARE_DCファイル_PK PRIMARY KEY (ファイルID)
)
/
CREATE TABLE GROUPWARE.DCファイルデータ (
  ファイルID NUMBER(10) NOT NULL,
  データ BLOB,
  CONSTRAINT GROUPWARE_DCファイルデータ_PK PRIMARY KEY (ファイルID)
)
/
CREATE TABLE GROUPWARE.DC利用者ファイル (
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  ファイルID NUMBER(10) NOT NULL,
  親ファイルID NUMBER(10),
  ファイル属性 NUMBER(1),
  ファイル名 VARCHAR2(255 CHAR),
  削除フラグ VARCHAR2(1 CHAR),
  ファイルサイズ VARCHAR2(20 CHAR),
  登録時パス VARCHAR2(1000 CHAR),
  登録時ファイル名 VARCHAR2(255 CHAR),
  登録時更新日時 DATE,
  備考 VARCHAR2(1000 CHAR),
  作成日時 DATE,
  作成者ID NUMBER(7),
  更新日時 DATE,
  更新者ID NUMBER(7),
  CONSTRAINT GROUPWARE_DC利用者ファイル_PK PRIMARY KEY (利用者ID, ファイルID)
)
/
CREATE TABLE GROUPWARE.DC利用者データ (
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  ファイルID NUMBER(10) NOT NULL,
  データ BLOB,
  CONSTRAINT GROUPWARE_DC利用者データ_PK PRIMARY KEY (利用者ID, ファイルID)
)
/
CREATE TABLE GROUPWARE.SUユーザー (
  ユーザーID NUMBER(7) NOT NULL,
  ユーザー名 VARCHAR2(40 CHAR),
  パスワード VARCHAR2(128 CHAR),
  名前 VARCHAR2(40 CHAR),
  ニックネーム VARCHAR2(40 CHAR),
  性別 VARCHAR2(1 CHAR),
  職員ID NUMBER(10),
  マイトップ列数 NUMBER(1),
  急変運用グループID NUMBER(7),
  急変運用事業ID NUMBER(7),
  急変運用業務ID NUMBER(7),
  ユーザーGUID VARCHAR2(40 CHAR),
  性別表示区分 VARCHAR2(1 CHAR),
  印刷色区分 NUMBER(3),
  担当範囲非表示 VARCHAR2(1 CHAR),
  メニュー非表示 VARCHAR2(1 CHAR),
  ログイン拒否 VARCHAR2(1 CHAR),
  バックアップ管理区分 NUMBER(1),
  口座情報非表示 VARCHAR2(1 CHAR),
  アイコンID NUMBER(3),
  同意欄元号印字 VARCHAR2(10 CHAR),
  入金管理制御 VARCHAR2(1 CHAR),
  CONSTRAINT GROUPWARE_SUユーザー_PK PRIMARY KEY (ユーザーID)
)
/
CREATE TABLE GROUPWARE.SUグループ (
  グループID NUMBER(7) NOT NULL,
  グループ名 VARCHAR2(60 CHAR),
  CONSTRAINT GROUPWARE_SUグループ_PK PRIMARY KEY (グループID)
)
/
CREATE TABLE GROUPWARE.SCサーバー情報 (
  自サーバーGUID VARCHAR2(40 CHAR),
  自サーバー名 VARCHAR2(60 CHAR),
  エンドユーザ名 VARCHAR2(60 CHAR),
  パスワード VARCHAR2(60 CHAR),
  MSサーバー指定 NUMBER(3),
  MSサーバー名 VARCHAR2(60 CHAR),
  MSエリアス名 VARCHAR2(60 CHAR),
  MS共有アドレス VARCHAR2(100 CHAR),
  MS共有ポート番号 NUMBER(6),
  MS共有サービス名 VARCHAR2(60 CHAR),
  印刷色区分 NUMBER(3),
  旧メニュー起動 VARCHAR2(1 CHAR),
  利用者重複チェック VARCHAR2(1 CHAR),
  事業所重複チェック VARCHAR2(1 CHAR),
  利用者ID編集 VARCHAR2(1 CHAR),
  利用者ID桁数 NUMBER(3),
  ネット検索URL VARCHAR2(400 CHAR),
  ネットアクセス VARCHAR2(1 CHAR),
  フォント調整 VARCHAR2(10 CHAR),
  罫線調整 VARCHAR2(10 CHAR),
  バックアップ無効 VARCHAR2(1 CHAR),
  Excel除外エラーMsg VARCHAR2(400 CHAR),
  ネットブラウザ区分 VARCHAR2(1 CHAR),
  ZX終了時動作区分 VARCHAR2(1 CHAR),
  そよ箱連携URL VARCHAR2(400 CHAR),
  OracleVersion VARCHAR2(10 CHAR),
  介護マスタ読込日 DATE,
  排他制御レベル VARCHAR2(2 CHAR)
)
/
CREATE TABLE GROUPWARE.SC利用者業務排他 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  運用業務ID NUMBER(7) NOT NULL,
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  ユーザーID NUMBER(7),
  アクセス日時 DATE,
  ORA_SID NUMBER(10),
  ORA_SERIAL# NUMBER(10),
  CONSTRAINT GROUPWARE_SC利用者業務排他_PK PRIMARY KEY (運用グループID, 運用事業ID, 運用業務ID, 利用者ID)
)
/
CREATE TABLE GROUPWARE.SC運用排他管理 (
  運用グループID NUMBER(7) NOT NULL,
  管理区分 NUMBER(3) NOT NULL,
  CONSTRAINT GROUPWARE_SC運用排他管理_PK PRIMARY KEY (運用グループID, 管理区分)
)
/
CREATE TABLE GROUPWARE.SC運用採番管理 (
  運用グループID NUMBER(7) NOT NULL,
  管理区分 NUMBER(3) NOT NULL,
  日付 DATE NOT NULL,
  最終番号 NUMBER(10),
  CONSTRAINT GROUPWARE_SC運用採番管理_PK PRIMARY KEY (運用グループID, 管理区分, 日付)
)
/
CREATE TABLE GROUPWARE.SC業務間ロック (
  ロックID NUMBER(7) NOT NULL,
  F運用グループID NUMBER(7),
  F運用事業ID NUMBER(7),
  F運用業務ID NUMBER(7),
  T運用グループID NUMBER(7),
  T運用事業ID NUMBER(7),
  T運用業務ID NUMBER(7),
  ロック時間 NUMBER(4),
  ロック条件 NUMBER(3),
  猶予時間 NUMBER(4),
  有効 VARCHAR2(1 CHAR),
  順位 NUMBER(5),
  作成日時 DATE,
  作成者ID NUMBER(7),
  更新日時 DATE,
  更新者ID NUMBER(7),
  CONSTRAINT GROUPWARE_SC業務間ロック_PK PRIMARY KEY (ロックID)
)
/
CREATE TABLE GROUPWARE.ZXケアマネVIEW (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  支援事業者ＣＤ NUMBER(10),
  開始日 DATE,
  終了日 DATE,
  委託先有無 VARCHAR2(1 CHAR),
  委託先事業者ＣＤ NUMBER(10),
  委託先担当者ＣＤ NUMBER(10),
  委託元有無 VARCHAR2(1 CHAR),
  委託元事業者ＣＤ NUMBER(10),
  委託元担当者ＣＤ NUMBER(10),
  -- The consigning care manager's number, for a consigned plan's claim
  委託元担当番号 VARCHAR2(20 CHAR),
  -- The care manager and the entrusted organisation the recipient selection shows
  支援担当者ＣＤ NUMBER(10),
  支援種類ＣＤ VARCHAR2(2 CHAR),
  支援事業者名 VARCHAR2(100 CHAR),
  支援担当番号 VARCHAR2(20 CHAR),
  支援担当名 VARCHAR2(60 CHAR),
  委託先事業者名 VARCHAR2(100 CHAR),
  委託先担当番号 VARCHAR2(20 CHAR),
  委託先担当名 VARCHAR2(60 CHAR),
  -- The movement event each care-manager record comes from
  イベント日 DATE,
  イベントID NUMBER(7)
)
/
CREATE TABLE GROUPWARE.RSMリソース (
  リソースID NUMBER(7) NOT NULL,
  リソース名 VARCHAR2(100 CHAR),
  リソース画像 BLOB,
  画像形式 NUMBER(3),
  CONSTRAINT GROUPWARE_RSMリソース_PK PRIMARY KEY (リソースID)
)
/
CREATE TABLE GROUPWARE.RCケア記録項目 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ケア記録項目ID NUMBER(7) NOT NULL,
  汎用項目ID NUMBER(7),
  名称 VARCHAR2(100 CHAR),
  ケア記録分類ID NUMBER(7),
  主体ID NUMBER(2),
  介護基本設定区分 VARCHAR2(1 CHAR),
  順位 NUMBER(5),
  モバイル端末使用区分 VARCHAR2(1 CHAR),
  非表示フラグ VARCHAR2(1 CHAR),
  CONSTRAINT GROUPWARE_RCケア記録項目_PK PRIMARY KEY (運用ID, 運用事業ID, ケア記録項目ID)
)
/
-- Calculation items attached to a care-record item
CREATE TABLE GROUPWARE.RCケア記録算定項目 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ケア記録項目ID NUMBER(7) NOT NULL,
  算定ID NUMBER(7) NOT NULL,
  サービス機関ID NUMBER(10),
  算定項目ID NUMBER(7),
  項目リストID NUMBER(7),
  算定有無 VARCHAR2(1 CHAR),
  CONSTRAINT GROUPWARE_RCケア記録算定項目_PK PRIMARY KEY (運用ID, 運用事業ID, ケア記録項目ID, 算定ID)
)
/
CREATE TABLE GROUPWARE.MK汎用項目リスト内容 (
  汎用項目ID NUMBER(7) NOT NULL,
  汎用項目リストID NUMBER(7) NOT NULL,
  汎用項目リスト名 VARCHAR2(100 CHAR),
  略称１ VARCHAR2(20 CHAR),
  略称２ VARCHAR2(20 CHAR),
  順位 NUMBER(5),
  集計対象 VARCHAR2(1 CHAR),
  リソース有無 VARCHAR2(1 CHAR),
  リソースID NUMBER(7),
  集計値 NUMBER(12,2),
  CONSTRAINT GROUPWARE_MK汎用項目リスト内容_PK PRIMARY KEY (汎用項目ID, 汎用項目リストID)
)
/
-- Access rights, access log, approval circulation and the event records view
CREATE TABLE GROUPWARE.SCアクセス管理 (
  アクセスグループID NUMBER(7),
  ログ有無 VARCHAR2(1 CHAR),
  ログ保存日数 NUMBER(5),
  ログ対象操作 VARCHAR2(100 CHAR)
)
/
CREATE TABLE GROUPWARE.SCアクセスグループ (
  アクセスグループID NUMBER(7) NOT NULL,
  アクセスグループ名 VARCHAR2(60 CHAR),
  順番 NUMBER(5),
  フルコントロール VARCHAR2(1 CHAR),
  アクセス拒否 VARCHAR2(1 CHAR),
  参照 VARCHAR2(1 CHAR),
  新規 VARCHAR2(1 CHAR),
  変更 VARCHAR2(1 CHAR),
  削除 VARCHAR2(1 CHAR),
  作成日時 DATE,
  作成者ID NUMBER(7),
  更新日時 DATE,
  更新者ID NUMBER(7),
  CONSTRAINT GROUPWARE_SCアクセスグループ_PK PRIMARY KEY (アクセスグループID)
)
/
CREATE TABLE GROUPWARE.SCアクセス権限 (
  アクセスグループID NUMBER(7) NOT NULL,
  権限ID NUMBER(7) NOT NULL,
  階層レベル NUMBER(1),
  運用グループID NUMBER(7),
  運用事業ID NUMBER(7),
  運用業務ID NUMBER(7),
  フルコントロール VARCHAR2(1 CHAR),
  アクセス拒否 VARCHAR2(1 CHAR),
  参照 VARCHAR2(1 CHAR),
  新規 VARCHAR2(1 CHAR),
  変更 VARCHAR2(1 CHAR),
  削除 VARCHAR2(1 CHAR),
  CONSTRAINT GROUPWARE_SCアクセス権限_PK PRIMARY KEY (アクセスグループID, 権限ID)
)
/
CREATE TABLE GROUPWARE.SUユーザー権限 (
  アクセスグループID NUMBER(7) NOT NULL,
  ユーザーID NUMBER(7) NOT NULL,
  CONSTRAINT GROUPWARE_SUユーザー権限_PK PRIMARY KEY (アクセスグループID, ユーザーID)
)
/
CREATE TABLE GROUPWARE.SCアクセスログ (
  ログ日時 DATE,
  ログ種類 NUMBER(3),
  操作種類 NUMBER(3),
  運用グループID NUMBER(7),
  運用事業ID NUMBER(7),
  運用業務ID NUMBER(7),
  ユーザーID NUMBER(7),
  OSユーザー名 VARCHAR2(100 CHAR),
  ドメイン名 VARCHAR2(100 CHAR),
  コンピュータ名 VARCHAR2(100 CHAR),
  IPアドレス VARCHAR2(40 CHAR),
  備考 VARCHAR2(400 CHAR)
)
/
CREATE TABLE GROUPWARE.WFM回覧パターン (
  回覧パターンID NUMBER(7) NOT NULL,
  履歴NO NUMBER(7) NOT NULL,
  適用開始日 DATE,
  適用終了日 DATE,
  回覧パターン名 VARCHAR2(100 CHAR),
  運用グループID NUMBER(7),
  運用事業ID NUMBER(7),
  運用業務ID NUMBER(7),
  居室グループIDS VARCHAR2(400 CHAR),
  承認順序区分 NUMBER(3),
  電子回覧使用有無 VARCHAR2(1 CHAR),
  CONSTRAINT GROUPWARE_WFM回覧パターン_PK PRIMARY KEY (回覧パターンID, 履歴NO)
)
/
CREATE TABLE GROUPWARE.WFM回覧パターン承認者 (
  回覧パターンID NUMBER(7) NOT NULL,
  履歴NO NUMBER(7) NOT NULL,
  SEQNO NUMBER(7) NOT NULL,
  承認者ID NUMBER(7),
  役職名 VARCHAR2(60 CHAR),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_WFM回覧パターン承認者_PK PRIMARY KEY (回覧パターンID, 履歴NO, SEQNO)
)
/
CREATE TABLE GROUPWARE.WF電子回覧 (
  回覧日 DATE NOT NULL,
  回覧NO NUMBER(7) NOT NULL,
  回覧種別 NUMBER(3),
  申請日 DATE,
  申請者ID NUMBER(7),
  承認順序区分 NUMBER(3),
  閲覧制限区分 NUMBER(3),
  RE運用グループID NUMBER(7),
  REイベント日 DATE,
  REイベントID NUMBER(7),
  BB登録日 DATE,
  BB掲示板ID NUMBER(7),
  備考 VARCHAR2(400 CHAR),
  作成日時 DATE,
  作成者ID NUMBER(7),
  更新日時 DATE,
  更新者ID NUMBER(7),
  CONSTRAINT GROUPWARE_WF電子回覧_PK PRIMARY KEY (回覧日, 回覧NO)
)
/
CREATE TABLE GROUPWARE.WF電子回覧承認状況 (
  回覧日 DATE NOT NULL,
  回覧NO NUMBER(7) NOT NULL,
  SEQNO NUMBER(7) NOT NULL,
  承認者ID NUMBER(7),
  役職名 VARCHAR2(60 CHAR),
  承認区分 NUMBER(3),
  承認日時 DATE,
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_WF電子回覧承認状況_PK PRIMARY KEY (回覧日, 回覧NO, SEQNO)
)
/
-- The event records with their operation names and extraction period; an event of this table has no target year, so 対象年 is an empty number
CREATE OR REPLACE VIEW GROUPWARE.REイベント記録VIEW AS
SELECT A.運用グループID, A.イベント日, A.イベントID, A.ユーザーID, A.主体ID, A.居室グループID, A.利用者ID,
       A.時間範囲ID, A.対象日, A.対象日時, A.対象月, A.対象期間S, A.対象期間E, A.運用事業ID, A.運用業務ID,
       A.業務区分ID, A.登録状況, A.次回有無, A.XML有無, A.親イベント日, A.親イベントID, A.バージョン番号,
       A.作成日時, A.作成者ID, A.更新日時, A.更新者ID, A.連携キー,
       C.運用種別ID, E.プログラムID, G.運用グループ略名, C.運用事業略名, E.運用業務名,
       CASE A.時間範囲ID WHEN 1 THEN A.対象日 WHEN 2 THEN TRUNC(A.対象日時)
            WHEN 3 THEN TO_DATE(TO_CHAR(A.対象月 * 100 + 1), 'YYYYMMDD') ELSE A.対象期間S END 抽出期間S,
       CASE A.時間範囲ID WHEN 1 THEN A.対象日 WHEN 2 THEN TRUNC(A.対象日時)
            WHEN 3 THEN TO_DATE(TO_CHAR(DECODE(MOD(A.対象月, 100), 12, A.対象月 + 89, A.対象月 + 1) * 100 + 1), 'YYYYMMDD') - 1
            ELSE A.対象期間E END 抽出期間E,
       K.居室グループ名, -1 サービス機関ID, A.付帯区分ID1, A.付帯ID1, A.付帯区分ID2, A.付帯ID2,
       NULLIF(0, 0) 対象年, G.運用グループ名, C.運用事業名
  FROM GROUPWARE.REイベント記録 A, GROUPWARE.UG運用グループ G, GROUPWARE.UG運用事業 C, GROUPWARE.UG運用業務 E,
       GROUPWARE.UG居室グループ K
 WHERE A.運用グループID = G.運用グループID (+)
   AND A.運用グループID = C.運用グループID (+) AND A.運用事業ID = C.運用事業ID (+)
   AND A.運用グループID = E.運用グループID (+) AND A.運用事業ID = E.運用事業ID (+) AND A.運用業務ID = E.運用業務ID (+)
   AND A.運用グループID = K.運用グループID (+) AND A.運用事業ID = K.運用事業ID (+) AND A.居室グループID = K.居室グループID (+)
/
-- System users (responsibility ranges, roles, group memberships, confirmation stamps, menus) and the update times of master data
CREATE TABLE GROUPWARE.SU担当範囲 (
  ユーザーID NUMBER(7) NOT NULL,
  担当範囲ID NUMBER(7) NOT NULL,
  運用グループID NUMBER(7),
  運用事業ID NUMBER(7),
  居室グループID NUMBER(7),
  居室グループIDS VARCHAR2(1000 CHAR),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_SU担当範囲_PK PRIMARY KEY (ユーザーID, 担当範囲ID)
)
/
CREATE TABLE GROUPWARE.SU役割 (
  ユーザーID NUMBER(7) NOT NULL,
  運用グループID NUMBER(7),
  運用事業ID NUMBER(7),
  役割ID NUMBER(7),
  順番 NUMBER(5) NOT NULL,
  CONSTRAINT GROUPWARE_SU役割_PK PRIMARY KEY (ユーザーID, 順番)
)
/
CREATE TABLE GROUPWARE.SU所属グループ (
  グループID NUMBER(7) NOT NULL,
  ユーザーID NUMBER(7) NOT NULL,
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_SU所属グループ_PK PRIMARY KEY (グループID, ユーザーID)
)
/
CREATE TABLE GROUPWARE.SUユーザー確認印 (
  ユーザーID NUMBER(7) NOT NULL,
  確認印画像 BLOB,
  画像形式 NUMBER(1),
  CONSTRAINT GROUPWARE_SUユーザー確認印_PK PRIMARY KEY (ユーザーID)
)
/
CREATE TABLE GROUPWARE.SC更新日時管理 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  業務種類ID NUMBER(5) NOT NULL,
  更新日時 DATE,
  CONSTRAINT GROUPWARE_SC更新日時管理_PK PRIMARY KEY (運用グループID, 運用事業ID, 業務種類ID)
)
/
CREATE TABLE GROUPWARE.SUメニュー (
  ユーザーID NUMBER(7) NOT NULL,
  メニュー分類ID NUMBER(7) NOT NULL,
  メニューID NUMBER(7) NOT NULL,
  メニュー名 VARCHAR2(60 CHAR),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_SUメニュー_PK PRIMARY KEY (ユーザーID, メニュー分類ID, メニューID)
)
/
CREATE TABLE GROUPWARE.SUメニュー項目 (
  ユーザーID NUMBER(7) NOT NULL,
  メニュー分類ID NUMBER(7) NOT NULL,
  メニューID NUMBER(7) NOT NULL,
  メニュー項目ID NUMBER(7) NOT NULL,
  メニュー項目名 VARCHAR2(60 CHAR),
  運用グループID NUMBER(7),
  運用事業ID NUMBER(7),
  運用業務ID NUMBER(7),
  業務メニュー非表示 VARCHAR2(1 CHAR),
  プロフィール非表示 VARCHAR2(1 CHAR),
  順番 NUMBER(5),
  メニュー種別 NUMBER(1),
  CONSTRAINT GROUPWARE_SUメニュー項目_PK PRIMARY KEY (ユーザーID, メニュー分類ID, メニューID, メニュー項目ID)
)
/
CREATE TABLE GROUPWARE.SUメニュー項目S (
  ユーザーID NUMBER(7) NOT NULL,
  メニュー分類ID NUMBER(7) NOT NULL,
  メニューID NUMBER(7) NOT NULL,
  メニュー項目ID NUMBER(7) NOT NULL,
  サブメニュー項目ID NUMBER(7) NOT NULL,
  サブメニュー項目名 VARCHAR2(60 CHAR),
  運用グループID NUMBER(7),
  運用事業ID NUMBER(7),
  運用業務ID NUMBER(7),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_SUメニュー項目S_PK PRIMARY KEY (ユーザーID, メニュー分類ID, メニューID, メニュー項目ID, サブメニュー項目ID)
)
/
CREATE TABLE GROUPWARE.SUヘッダ項目 (
  ユーザーID NUMBER(7) NOT NULL,
  メニュー項目ID NUMBER(7) NOT NULL,
  メニュー項目名 VARCHAR2(60 CHAR),
  運用グループID NUMBER(7),
  運用事業ID NUMBER(7),
  運用業務ID NUMBER(7),
  業務メニュー非表示 VARCHAR2(1 CHAR),
  プロフィール非表示 VARCHAR2(1 CHAR),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_SUヘッダ項目_PK PRIMARY KEY (ユーザーID, メニュー項目ID)
)
/
CREATE TABLE GROUPWARE.SUマイトップ項目 (
  ユーザーID NUMBER(7) NOT NULL,
  メニュー項目ID NUMBER(7) NOT NULL,
  メニュー項目名 VARCHAR2(60 CHAR),
  運用グループID NUMBER(7),
  運用事業ID NUMBER(7),
  運用業務ID NUMBER(7),
  列番号 NUMBER(1),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_SUマイトップ項目_PK PRIMARY KEY (ユーザーID, メニュー項目ID)
)
/
CREATE TABLE GROUPWARE.SUメニュー分類 (
  ユーザーID NUMBER(7) NOT NULL,
  メニュー分類ID NUMBER(7) NOT NULL,
  メニュー分類名 VARCHAR2(60 CHAR),
  運用グループID NUMBER(7),
  運用事業ID NUMBER(7),
  順番 NUMBER(5),
  CONSTRAINT GROUPWARE_SUメニュー分類_PK PRIMARY KEY (ユーザーID, メニュー分類ID)
)
/
CREATE TABLE GROUPWARE.SUユーザー設定XML (
  ユーザーID NUMBER(7) NOT NULL,
  XMLデータ CLOB,
  最終ログアウト日時 DATE,
  CONSTRAINT GROUPWARE_SUユーザー設定XML_PK PRIMARY KEY (ユーザーID)
)
/
CREATE TABLE GROUPWARE.SUユーザー設定 (
  ユーザーID NUMBER(7) NOT NULL,
  最終メニュー分類ID NUMBER(7),
  最終運用グループID NUMBER(7),
  最終運用事業ID NUMBER(7),
  最終居室グループID NUMBER(7),
  最終役割ID NUMBER(7),
  最終グラフ項目IDS VARCHAR2(1000 CHAR),
  最終グラフ表示範囲 NUMBER(3),
  固定年月 DATE,
  マイトップ配置情報 CLOB,
  付箋表示区分 NUMBER(3),
  確認日時BBS DATE,
  確認日時電子回覧 DATE,
  最終職員所属運用ID NUMBER(7),
  最終職員所属ID NUMBER(7),
  ZKアセス方式選択 NUMBER(3),
  ZK月間新旧選択 NUMBER(3),
  CONSTRAINT GROUPWARE_SUユーザー設定_PK PRIMARY KEY (ユーザーID)
)
/
-- Care-record categories of an operation business
CREATE TABLE GROUPWARE.RCケア記録分類 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ケア記録分類ID NUMBER(7) NOT NULL,
  ケア記録分類名 VARCHAR2(60 CHAR),
  順位 NUMBER(5),
  CONSTRAINT GROUPWARE_RCケア記録分類_PK PRIMARY KEY (運用ID, 運用事業ID, ケア記録分類ID)
)
/
-- Care-record schedules of an operation business: hour slots with the items to record
CREATE TABLE GROUPWARE.RCケア記録SCH (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  スケジュールID NUMBER(7) NOT NULL,
  スケジュール名 VARCHAR2(60 CHAR),
  順位 NUMBER(5),
  CONSTRAINT GROUPWARE_RCケア記録SCH_PK PRIMARY KEY (運用ID, 運用事業ID, スケジュールID)
)
/
CREATE TABLE GROUPWARE.RCケア記録SCH記録 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  スケジュールID NUMBER(7) NOT NULL,
  SEQ NUMBER(7) NOT NULL,
  時間ID NUMBER(3),
  ケア記録項目ID NUMBER(7),
  順位 NUMBER(5),
  CONSTRAINT GROUPWARE_RCケア記録SCH記録_PK PRIMARY KEY (運用ID, 運用事業ID, スケジュールID, SEQ)
)
/
-- Value-state rules of an operation business: the states a care record of an item receives for a value
CREATE TABLE GROUPWARE.RCケア記録自動転送 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  SEQ NUMBER(7) NOT NULL,
  ケア記録項目ID NUMBER(7),
  記録値TEXT VARCHAR2(4000 CHAR),
  記録値NUM NUMBER(20,5),
  状態IDS VARCHAR2(1000 CHAR),
  順位 NUMBER(5),
  CONSTRAINT GROUPWARE_RCケア記録自動転送_PK PRIMARY KEY (運用ID, 運用事業ID, SEQ)
)
/
-- Warning levels of an operation business and the rules that give a care record's value its level
CREATE TABLE GROUPWARE.UG警告レベル (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  警告レベルID NUMBER(7) NOT NULL,
  名称 VARCHAR2(60 CHAR),
  色 NUMBER(10),
  順位 NUMBER(5),
  CONSTRAINT GROUPWARE_UG警告レベル_PK PRIMARY KEY (運用グループID, 運用事業ID, 警告レベルID)
)
/
CREATE TABLE GROUPWARE.UG警告管理 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  警告ID NUMBER(7) NOT NULL,
  警告名 VARCHAR2(60 CHAR),
  適用範囲 VARCHAR2(1 CHAR),
  警告レベルID NUMBER(7),
  ケア記録項目ID NUMBER(7),
  条件区分 VARCHAR2(1 CHAR),
  有効区分 VARCHAR2(1 CHAR),
  順位 NUMBER(5),
  CONSTRAINT GROUPWARE_UG警告管理_PK PRIMARY KEY (運用グループID, 運用事業ID, 警告ID)
)
/
CREATE TABLE GROUPWARE.UG警告管理条件 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  警告ID NUMBER(7) NOT NULL,
  条件ID NUMBER(7) NOT NULL,
  記録値枝番 NUMBER(3),
  記録値1 VARCHAR2(200 CHAR),
  記録値2 VARCHAR2(200 CHAR),
  判定区分 NUMBER(3),
  CONSTRAINT GROUPWARE_UG警告管理条件_PK PRIMARY KEY (運用グループID, 運用事業ID, 警告ID, 条件ID)
)
/
CREATE TABLE GROUPWARE.UG警告管理利用者 (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  警告ID NUMBER(7) NOT NULL,
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  CONSTRAINT GROUPWARE_UG警告管理利用者_PK PRIMARY KEY (運用グループID, 運用事業ID, 警告ID, 利用者ID)
)
/
-- Record patterns of an operation business: named, ordered sets of care-record items
CREATE TABLE GROUPWARE.RCケア記録PTN (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  記録パターンID NUMBER(7) NOT NULL,
  記録パターン名 VARCHAR2(60 CHAR),
  順位 NUMBER(5),
  使用区分 VARCHAR2(1 CHAR),
  CONSTRAINT GROUPWARE_RCケア記録PTN_PK PRIMARY KEY (運用ID, 運用事業ID, 記録パターンID)
)
/
CREATE TABLE GROUPWARE.RCケア記録PTN項目 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  記録パターンID NUMBER(7) NOT NULL,
  ケア記録項目ID NUMBER(7) NOT NULL,
  順位 NUMBER(5),
  CONSTRAINT GROUPWARE_RCケア記録PTN項目_PK PRIMARY KEY (運用ID, 運用事業ID, 記録パターンID, ケア記録項目ID)
)
/
-- General-purpose item definitions of the care records
CREATE TABLE GROUPWARE.MK汎用項目 (
  汎用項目ID NUMBER(7) NOT NULL,
  基本分類ID NUMBER(5),
  記録数区分 NUMBER(1),
  記録項目名1 VARCHAR2(100 CHAR),
  記録項目名2 VARCHAR2(100 CHAR),
  区切り文字区分 NUMBER(1),
  区切り任意文字 VARCHAR2(20 CHAR),
  汎用項目名 VARCHAR2(100 CHAR),
  チェック項目名 VARCHAR2(100 CHAR),
  コンポーネントID NUMBER(3),
  単位ID VARCHAR2(20 CHAR),
  最大文字数 NUMBER(5),
  小数点桁数 NUMBER(2),
  整数最大桁数 NUMBER(2),
  グラフ範囲指定区分 VARCHAR2(1 CHAR),
  グラフ範囲上 NUMBER(15,5),
  グラフ範囲下 NUMBER(15,5),
  グラフ色 NUMBER(10),
  グラフ刻み区分 VARCHAR2(1 CHAR),
  グラフ刻み値 NUMBER(15,5),
  集計区分 NUMBER(2),
  説明 VARCHAR2(1000 CHAR),
  順位 NUMBER(5),
  検索区分 NUMBER(2),
  集計範囲 NUMBER(2),
  CONSTRAINT GROUPWARE_MK汎用項目_PK PRIMARY KEY (汎用項目ID)
)
/
-- Record forwarding: the transfer conditions' IDs and kinds, their target businesses and each record's destinations
CREATE TABLE GROUPWARE.RCM転送業務 (
  運用ID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  転送条件ID NUMBER(7) NOT NULL,
  SEQNO NUMBER(7) NOT NULL,
  転送運用ID NUMBER(7),
  転送運用事業ID NUMBER(7),
  転送運用業務ID NUMBER(7),
  転送業務区分ID NUMBER(7),
  CONSTRAINT GROUPWARE_RCM転送業務_PK PRIMARY KEY (運用ID, 運用事業ID, 転送条件ID, SEQNO)
)
/
CREATE TABLE GROUPWARE.RC転送先 (
  転送元記録区分 NUMBER(3) NOT NULL,
  転送元運用ID NUMBER(7) NOT NULL,
  転送元運用事業ID NUMBER(7) NOT NULL,
  転送元ユーザーID NUMBER(7) NOT NULL,
  転送元記録日 DATE NOT NULL,
  転送元記録ID NUMBER(10) NOT NULL,
  転送先キー NUMBER(5) NOT NULL,
  転送先運用ID NUMBER(7),
  転送先運用事業ID NUMBER(7),
  転送先運用業務ID NUMBER(7),
  転送先業務区分ID NUMBER(7),
  転送先主体ID NUMBER(10),
  転送先居室グループID NUMBER(7),
  転送先利用者ID VARCHAR2(15 CHAR),
  転送先イベント日 DATE,
  転送先イベントID NUMBER(10),
  転送先SEQ NUMBER(7),
  転送元更新日時 DATE,
  CONSTRAINT GROUPWARE_RC転送先_PK PRIMARY KEY (転送元記録区分, 転送元運用ID, 転送元運用事業ID, 転送元ユーザーID, 転送元記録日, 転送元記録ID, 転送先キー)
)
/
-- The affiliation tree of each operation group: organisation units (attribute 1) and the staff members placed in them (attribute 2)
CREATE TABLE GROUPWARE.UG職員所属 (
  運用グループID NUMBER(7) NOT NULL,
  所属ID NUMBER(7) NOT NULL,
  親所属ID NUMBER(7),
  所属名 VARCHAR2(60 CHAR),
  属性 NUMBER(1),
  職員ID NUMBER(10),
  CONSTRAINT GROUPWARE_UG職員所属_PK PRIMARY KEY (運用グループID, 所属ID)
)
/
-- Each user's menu tree of tasks: a node of attribute 2 is a task of an operation group and project, under its parent node
CREATE TABLE GROUPWARE.SU運用業務構成 (
  ユーザーID NUMBER(7) NOT NULL,
  構成ID NUMBER(7) NOT NULL,
  親構成ID NUMBER(7),
  属性 NUMBER(1),
  運用グループID NUMBER(7),
  運用事業ID NUMBER(7),
  運用業務ID NUMBER(7),
  CONSTRAINT GROUPWARE_SU運用業務構成_PK PRIMARY KEY (ユーザーID, 構成ID)
)
/
-- The latest recipients each user selected, per operation group and business
CREATE TABLE GROUPWARE.SU選択利用者 (
  ユーザーID NUMBER(7) NOT NULL,
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  最終選択日時 DATE,
  CONSTRAINT GROUPWARE_SU選択利用者_PK PRIMARY KEY (ユーザーID, 運用グループID, 運用事業ID, ＩＤ番号)
)
/
-- Approval stamp patterns of the printed reports
CREATE TABLE GROUPWARE.MK検印パターン (
  検印パターンID NUMBER(7) NOT NULL,
  検印パターン名 VARCHAR2(100 CHAR),
  順位 NUMBER(5),
  CONSTRAINT GROUPWARE_MK検印パターン_PK PRIMARY KEY (検印パターンID)
)
/
CREATE TABLE GROUPWARE.MK検印パターン検印者 (
  検印パターンID NUMBER(7) NOT NULL,
  検印者ID NUMBER(7) NOT NULL,
  検印者名 VARCHAR2(40 CHAR),
  順位 NUMBER(5),
  承認者ID NUMBER(7),
  CONSTRAINT GROUPWARE_MK検印パターン検印者_PK PRIMARY KEY (検印パターンID, 検印者ID)
)
/
-- The recipient data document and the care-record view it is compiled from
CREATE OR REPLACE VIEW GROUPWARE.ZX記録関係VIEW AS
SELECT 2 AS 種別, A.記録日 AS 対象日S, A.記録ID AS 登録ID, A.主体ID, A.利用者ID, A.居室グループID, A.運用ID AS 運用グループID,
       A.運用事業ID, A.ケア記録項目ID, A.記録時間, A.特記事項 AS 内容, A.記録値TEXT, A.記録値NUM, A.記録値TEXT2, A.記録値NUM2, A.記録数区分,
       A.ユーザーID, D.コンポーネントID, D.小数点桁数,
       A.記録日 AS 登録日, A.記録日 AS 対象日E, NULL AS 運用業務ID, C.名称 AS 対象項目名, A.記録者ID, D.単位ID,
       NULL AS 登録区分, A.作成日時, A.作成者ID, A.更新日時, A.更新者ID, A.端末認証ID,
       G.運用グループ略名, P.運用事業略名
  FROM GROUPWARE.RCケア記録 A, GROUPWARE.RCケア記録項目 C, GROUPWARE.MK汎用項目 D,
       GROUPWARE.UG運用グループ G, GROUPWARE.UG運用事業 P
 WHERE A.運用ID = C.運用ID (+) AND A.運用事業ID = C.運用事業ID (+) AND A.ケア記録項目ID = C.ケア記録項目ID (+)
   AND C.汎用項目ID = D.汎用項目ID (+) AND A.運用ID = G.運用グループID (+)
   AND A.運用ID = P.運用グループID (+) AND A.運用事業ID = P.運用事業ID (+)
UNION ALL
SELECT 3 AS 種別, NVL(B.対象日, B.対象期間開始) AS 対象日S, B.記録ID AS 登録ID, NULL AS 主体ID, B.利用者ID, NULL AS 居室グループID,
       B.運用ID AS 運用グループID, B.運用事業ID, NULL AS ケア記録項目ID, B.開始時間 AS 記録時間, B.内容, NULL AS 記録値TEXT,
       NULL AS 記録値NUM, NULL AS 記録値TEXT2, NULL AS 記録値NUM2, NULL AS 記録数区分, B.ユーザーID, NULL AS コンポーネントID,
       NULL AS 小数点桁数, B.記録日 AS 登録日, NVL(B.対象日, B.対象期間終了) AS 対象日E, NULL AS 運用業務ID, NULL AS 対象項目名,
       B.記録者ID, NULL AS 単位ID, B.登録区分, B.作成日時, B.作成者ID, B.更新日時, B.更新者ID, B.端末認証ID,
       G.運用グループ略名, P.運用事業略名
  FROM GROUPWARE.RCケース記録 B, GROUPWARE.UG運用グループ G, GROUPWARE.UG運用事業 P
 WHERE B.運用ID = G.運用グループID (+)
   AND B.運用ID = P.運用グループID (+) AND B.運用事業ID = P.運用事業ID (+)
/
CREATE TABLE GROUPWARE.RC利用者提供記録 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  作成年月日 DATE,
  作成者ID NUMBER(10),
  備考１ VARCHAR2(4000 CHAR),
  備考２ VARCHAR2(4000 CHAR),
  備考３ VARCHAR2(4000 CHAR),
  備考４ VARCHAR2(4000 CHAR),
  備考５ VARCHAR2(4000 CHAR),
  書式区分 VARCHAR2(2 CHAR),
  CONSTRAINT GROUPWARE_RC利用者提供記録_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE GROUPWARE.RC利用者提供記録値 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  記録ID NUMBER(7) NOT NULL,
  データ種別 VARCHAR2(1 CHAR) NOT NULL,
  ケア記録項目ID NUMBER(7),
  記録日 DATE,
  記録時間 NUMBER(4),
  作成区分 NUMBER(2),
  記録数区分 NUMBER(1),
  記録値TEXT VARCHAR2(4000 CHAR),
  記録値NUM NUMBER(20,5),
  記録値TEXT2 VARCHAR2(4000 CHAR),
  記録値NUM2 NUMBER(20,5),
  特記事項 VARCHAR2(2000 CHAR),
  特記事項記載用 VARCHAR2(2000 CHAR),
  ケア記録条件ID NUMBER(7),
  RCユーザーID NUMBER(7),
  RC記録ID NUMBER(7),
  順位 NUMBER(5),
  CONSTRAINT GROUPWARE_RC利用者提供記録値_PK PRIMARY KEY (運用グループID, イベント日, イベントID, データ種別, 記録ID)
)
/
CREATE TABLE GROUPWARE.RC利用者提供ケース (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  ケースID NUMBER(7) NOT NULL,
  記録日 DATE,
  記録時間 NUMBER(4),
  内容 VARCHAR2(4000 CHAR),
  CONSTRAINT GROUPWARE_RC利用者提供ケース_PK PRIMARY KEY (運用グループID, イベント日, イベントID, ケースID)
)
/
CREATE TABLE GROUPWARE.RC利用者提供達成記録 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  達成ID NUMBER(7) NOT NULL,
  計画NO NUMBER(5),
  課題ID NUMBER(5),
  記録日 DATE,
  目標達成度ID VARCHAR2(10 CHAR),
  備考 VARCHAR2(2000 CHAR),
  CONSTRAINT GROUPWARE_RC利用者提供達成記録_PK PRIMARY KEY (運用グループID, イベント日, イベントID, 達成ID)
)
/

-- Programs delivered from outside the package: their module files and environment XML
CREATE TABLE GROUPWARE.UTプログラムF (
  運用種別ID NUMBER(7) NOT NULL,
  プログラムID NUMBER(7) NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  ファイル名 VARCHAR2(255 CHAR),
  ファイルサイズ NUMBER(10),
  登録時パス VARCHAR2(1000 CHAR),
  登録時ファイル名 VARCHAR2(255 CHAR),
  登録時更新日時 DATE,
  データ BLOB,
  フォルダ名 VARCHAR2(255 CHAR),
  作成日時 DATE,
  作成者ID NUMBER(7),
  更新日時 DATE,
  更新者ID NUMBER(7),
  CONSTRAINT GROUPWARE_UTプログラムF_PK PRIMARY KEY (運用種別ID, プログラムID, SEQNO)
)
/
CREATE TABLE GROUPWARE.UTプログラムK (
  運用種別ID NUMBER(7) NOT NULL,
  プログラムID NUMBER(7) NOT NULL,
  XMLデータ CLOB,
  CONSTRAINT GROUPWARE_UTプログラムK_PK PRIMARY KEY (運用種別ID, プログラムID)
)
/
-- The schedule item master: named, coloured schedule entries with their links, and the care-record items linked to each
CREATE TABLE GROUPWARE.SJスケジュールM (
  SEQNO NUMBER(7) NOT NULL,
  スケジュール名 VARCHAR2(100 CHAR),
  連携区分 NUMBER(3),
  連携運用グループID NUMBER(7),
  連携運用事業ID NUMBER(7),
  連携運用業務ID NUMBER(7),
  連携業務区分ID NUMBER(5),
  連携主体ID NUMBER(3),
  連携利用者ID VARCHAR2(15 CHAR),
  連携居室グループID NUMBER(7),
  連携ケア記録項目ID NUMBER(7),
  連携項目リストID NUMBER(7),
  連携居室グループIDS VARCHAR2(400 CHAR),
  備考 VARCHAR2(400 CHAR),
  背景色 NUMBER(10),
  文字色 NUMBER(10),
  順位 NUMBER(5),
  CONSTRAINT GROUPWARE_SJスケジュールM_PK PRIMARY KEY (SEQNO)
)
/
CREATE TABLE GROUPWARE.SJ記録項目M (
  SEQNO NUMBER(7) NOT NULL,
  記録SEQ NUMBER(7) NOT NULL,
  ケア記録項目ID NUMBER(7),
  順位 NUMBER(5),
  CONSTRAINT GROUPWARE_SJ記録項目M_PK PRIMARY KEY (SEQNO, 記録SEQ)
)
/
-- The care schedule's patterns (one-off and repeating entries of a resident) and the occurrences users edited,
-- recorded or deleted, each linked to the care record written for it
CREATE TABLE GROUPWARE.CSJスケジュールPT (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  パターン日 DATE NOT NULL,
  パターンID NUMBER(7) NOT NULL,
  スケジュール名 VARCHAR2(100 CHAR),
  利用者ID VARCHAR2(15 CHAR),
  繰返有無 VARCHAR2(1 CHAR),
  適用開始日 DATE,
  適用終了日 DATE,
  適用開始時刻 NUMBER(4),
  適用終了時刻 NUMBER(4),
  繰返タイミング VARCHAR2(2 CHAR),
  繰返曜日S VARCHAR2(20 CHAR),
  繰返指定週 NUMBER(3),
  繰返指定曜日 VARCHAR2(1 CHAR),
  繰返指定日 NUMBER(3),
  繰返間隔 NUMBER(5),
  連携ケア記録項目ID NUMBER(7),
  備考 VARCHAR2(400 CHAR),
  背景色 NUMBER(10),
  文字色 NUMBER(10),
  作成日時 DATE,
  作成者ID NUMBER(10),
  更新日時 DATE,
  更新者ID NUMBER(10),
  CONSTRAINT GROUPWARE_CSJスケジュールPT_PK PRIMARY KEY (運用グループID, 運用事業ID, パターン日, パターンID)
)
/
CREATE TABLE GROUPWARE.CSJスケジュールEDIT (
  運用グループID NUMBER(7) NOT NULL,
  運用事業ID NUMBER(7) NOT NULL,
  パターン日 DATE NOT NULL,
  パターンID NUMBER(7) NOT NULL,
  スケジュール日 DATE NOT NULL,
  スケジュールID NUMBER(7) NOT NULL,
  開始日 DATE,
  開始時刻 NUMBER(4),
  終了日 DATE,
  終了時刻 NUMBER(4),
  自動展開日 DATE,
  削除フラグ VARCHAR2(1 CHAR),
  スケジュール名 VARCHAR2(100 CHAR),
  背景色 NUMBER(10),
  文字色 NUMBER(10),
  備考 VARCHAR2(400 CHAR),
  連携ユーザーID NUMBER(7),
  連携記録日 DATE,
  連携記録ID NUMBER(7),
  作成日時 DATE,
  作成者ID NUMBER(10),
  更新日時 DATE,
  更新者ID NUMBER(10),
  CONSTRAINT GROUPWARE_CSJスケジュールEDIT_PK PRIMARY KEY (運用グループID, 運用事業ID, パターン日, パターンID, スケジュール日, スケジュールID)
)
/
