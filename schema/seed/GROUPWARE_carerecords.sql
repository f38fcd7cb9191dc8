-- The care records of the demonstration: the common project 1 共通業務 of group 1, the administrator's range, keeps the record items 体温 (classification 1 バイタル) and 水分 (classification 2 食事・水分) for each resident, and 0000006's move into 201 on 2026-04-01 is that project's start movement (event 1 of 2026-03-30), so that ケア記録 lists her on the days of her stay; no room rows, so that the month's charges and claims read nothing new
insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID, 記録数区分, 小数点桁数, 整数最大桁数) values (701, '体温', 4, 1, 1, 2)
/
insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID, 記録数区分, 小数点桁数, 整数最大桁数) values (702, '水分', 3, 1, 0, 4)
/
insert into GROUPWARE.RCケア記録分類 (運用ID, 運用事業ID, ケア記録分類ID, ケア記録分類名, 順位) values (1, 1, 1, 'バイタル', 1)
/
insert into GROUPWARE.RCケア記録分類 (運用ID, 運用事業ID, ケア記録分類ID, ケア記録分類名, 順位) values (1, 1, 2, '食事・水分', 2)
/
insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, ケア記録分類ID, 主体ID, 順位, 非表示フラグ) values (1, 1, 1, 701, '体温', 1, 1, 1, '1')
/
insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, ケア記録分類ID, 主体ID, 順位, 非表示フラグ) values (1, 1, 2, 702, '水分', 2, 1, 2, '1')
/
insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, ユーザーID, 利用者ID, 運用事業ID, 業務区分ID) values (1, to_date('2026/03/30'), 1, 10, '0000006********', 1, 1)
/
-- The event numbering of group 1 for that day has handed out its event ID
insert into GROUPWARE.SC運用採番管理 (運用グループID, 管理区分, 日付, 最終番号) values (1, 1, to_date('2026/03/30'), 1)
/
insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 異動日, 開始サービス機関ID, 開終サービス機関ID, 開終開始年月日) values (1, to_date('2026/03/30'), 1, to_date('2026/04/01'), 201, 201, to_date('2026/04/01'))
/
