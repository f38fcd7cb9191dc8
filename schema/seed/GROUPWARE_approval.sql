-- The visit approval of the demonstration office: the nurses 61 森 さくら and 62 石井 裕子 of organisation 106 as users 11 and 12 (without a password: they cannot log in until the administrator sets one in the user settings), each in charge of the common project 1 共通業務 of group 1, where their records II are kept; and the administrator's managed staff, the two nurses in that order, and office 1's nursing station 106 as the organisation the administrator last worked at in the nursing screens, in the administrator's settings
insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前, 職員ID, 性別表示区分, 担当範囲非表示, メニュー非表示, ログイン拒否, マイトップ列数) values (11, 'mori', '森 さくら', 61, '1', '1', '1', '1', 1)
/
insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前, 職員ID, 性別表示区分, 担当範囲非表示, メニュー非表示, ログイン拒否, マイトップ列数) values (12, 'ishii', '石井 裕子', 62, '1', '1', '1', '1', 1)
/
insert into GROUPWARE.SU担当範囲 (ユーザーID, 担当範囲ID, 運用グループID, 運用事業ID, 順番) values (11, 1, 1, 1, 1)
/
insert into GROUPWARE.SU担当範囲 (ユーザーID, 担当範囲ID, 運用グループID, 運用事業ID, 順番) values (12, 1, 1, 1, 1)
/
insert into GROUPWARE.SUユーザー設定XML (ユーザーID, XMLデータ, 最終ログアウト日時) values (10, '<?xml version="1.0" encoding="Shift_JIS"?>
<UserConfig ClassName="TZXUserConfig">
 <KanriSyokuinList>61,62</KanriSyokuinList>
 <ZLServiceKikanID Value="106"/>
</UserConfig>', null)
/
