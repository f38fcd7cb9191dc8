-- The installation's first user: the system administrator (user ID 10) in the access group of the system's administrators, with full control; no password until one is set in the user settings; the common project as its range and the user settings in its menu, header and MyTop page
insert into GROUPWARE.SCアクセスグループ (アクセスグループID, アクセスグループ名, 順番, フルコントロール, アクセス拒否, 参照, 新規, 変更, 削除) values (1, 'システム管理者', 1, '2', '1', '1', '1', '1', '1')
/
insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前, 性別表示区分, 担当範囲非表示, メニュー非表示, ログイン拒否, マイトップ列数) values (10, 'admin', 'システム管理者', '1', '1', '1', '1', 1)
/
insert into GROUPWARE.SUユーザー権限 (アクセスグループID, ユーザーID) values (1, 10)
/
insert into GROUPWARE.SU担当範囲 (ユーザーID, 担当範囲ID, 運用グループID, 運用事業ID, 順番) values (10, 1, 1, 1, 1)
/
insert into GROUPWARE.SUメニュー分類 (ユーザーID, メニュー分類ID, メニュー分類名, 運用グループID, 運用事業ID, 順番) values (10, 1, 'システム管理', 1, 1, 1)
/
insert into GROUPWARE.SUメニュー (ユーザーID, メニュー分類ID, メニューID, メニュー名, 順番) values (10, 1, 1, 'システム管理', 1)
/
insert into GROUPWARE.SUメニュー項目 (ユーザーID, メニュー分類ID, メニューID, メニュー項目ID, メニュー項目名, 運用グループID, 運用事業ID, 運用業務ID, 業務メニュー非表示, プロフィール非表示, 順番, メニュー種別) values (10, 1, 1, 1, 'ユーザー設定', 1, 1, 1, '1', '1', 1, 1)
/
insert into GROUPWARE.SUメニュー項目 (ユーザーID, メニュー分類ID, メニューID, メニュー項目ID, メニュー項目名, 運用グループID, 運用事業ID, 運用業務ID, 業務メニュー非表示, プロフィール非表示, 順番, メニュー種別) values (10, 1, 1, 2, '個人設定', 1, 1, 2, '1', '1', 2, 1)
/
insert into GROUPWARE.SUメニュー (ユーザーID, メニュー分類ID, メニューID, メニュー名, 順番) values (10, 1, 2, '請求業務', 2)
/
insert into GROUPWARE.SUメニュー項目 (ユーザーID, メニュー分類ID, メニューID, メニュー項目ID, メニュー項目名, 運用グループID, 運用事業ID, 運用業務ID, 業務メニュー非表示, プロフィール非表示, 順番, メニュー種別) values (10, 1, 2, 3, '介護報酬請求データ作成', 1, 1, 20, '1', '1', 1, 1)
/
insert into GROUPWARE.SUメニュー項目 (ユーザーID, メニュー分類ID, メニューID, メニュー項目ID, メニュー項目名, 運用グループID, 運用事業ID, 運用業務ID, 業務メニュー非表示, プロフィール非表示, 順番, メニュー種別) values (10, 1, 2, 4, '請求書発行/CSV出力', 1, 1, 21, '1', '1', 2, 1)
/
insert into GROUPWARE.SUヘッダ項目 (ユーザーID, メニュー項目ID, メニュー項目名, 運用グループID, 運用事業ID, 運用業務ID, 業務メニュー非表示, プロフィール非表示, 順番) values (10, 1, 'ユーザー設定', 1, 1, 1, '1', '1', 1)
/
insert into GROUPWARE.SUマイトップ項目 (ユーザーID, メニュー項目ID, メニュー項目名, 運用グループID, 運用事業ID, 運用業務ID, 列番号, 順番) values (10, 1, 'Myトップの列数を変更', 1, 1, 3, 1, 1)
/
