-- The care schedule of the demonstration: 0000006's repeating lines in the common project 1 共通業務 of group 1 from the day she moved in, 2026-04-01, each linked to a record item of GROUPWARE_carerecords.sql: 体温 at 09:00 and 水分 at 10:00 every day of the week (繰返タイミング 5, 月 to 日), so that ケアスケジュール shows them on every day of the demonstration month
insert into GROUPWARE.CSJスケジュールPT (運用グループID, 運用事業ID, パターン日, パターンID, スケジュール名, 利用者ID, 繰返有無, 適用開始日, 適用終了日, 適用開始時刻, 適用終了時刻, 繰返タイミング, 繰返曜日S, 連携ケア記録項目ID, 作成者ID, 更新者ID) values (1, 1, to_date('2026/04/01'), 1, '体温', '0000006********', '2', to_date('2026/04/01'), null, 900, 900, '5', '1,2,3,4,5,6,7', 1, 10, 10)
/
insert into GROUPWARE.CSJスケジュールPT (運用グループID, 運用事業ID, パターン日, パターンID, スケジュール名, 利用者ID, 繰返有無, 適用開始日, 適用終了日, 適用開始時刻, 適用終了時刻, 繰返タイミング, 繰返曜日S, 連携ケア記録項目ID, 作成者ID, 更新者ID) values (1, 1, to_date('2026/04/01'), 2, '水分', '0000006********', '2', to_date('2026/04/01'), null, 1000, 1000, '5', '1,2,3,4,5,6,7', 2, 10, 10)
/
