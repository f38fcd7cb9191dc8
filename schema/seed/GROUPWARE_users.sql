-- The installation's first user: the system administrator (user ID 10) in the access group of the system's administrators, with full control; no password until one is set in the user editor
insert into GROUPWARE.SCアクセスグループ (アクセスグループID, アクセスグループ名, 順番, フルコントロール, アクセス拒否, 参照, 新規, 変更, 削除) values (1, 'システム管理者', 1, '2', '1', '1', '1', '1', '1')
/
insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前, 性別表示区分, 担当範囲非表示, メニュー非表示, ログイン拒否) values (10, 'admin', 'システム管理者', '1', '1', '1', '1')
/
insert into GROUPWARE.SUユーザー権限 (アクセスグループID, ユーザーID) values (1, 10)
/
