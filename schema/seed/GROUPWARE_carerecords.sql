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
-- The care records' preview menu offers the reports related to task 12 of the project, a task of the care records' program: the day's list (report 16 of the operation type 10) of the residents' records
insert into GROUPWARE.UTレポート (運用種別ID, レポートID, レポート名, レポート識別, 主体ID, フォルダ名, モジュール名, 順番) values (10, 16, 'ケア記録一覧', 1, 1, 'modules', 'carerecords.so', 16)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 12, 'ケア記録帳票', 70, 12)
/
insert into GROUPWARE.UG運用レポート (運用グループID, 運用事業ID, 運用レポートID, 運用レポート名, レポートID, 順番, 表示用運用レポート名) values (1, 1, 1, 'ケア記録一覧', 16, 1, 'ケア記録一覧')
/
-- The list's columns: every value of the items 体温 and 水分 (集計条件 4)
insert into GROUPWARE.UG運用レポートXML (運用グループID, 運用事業ID, 運用レポートID, 環境XMLデータ) values (1, 1, 1, '<?xml version="1.0" encoding="Shift_JIS"?>
<ReportDispEnv ClassName="TZXReportDispEnv">
 <CareKirokuPrintKomokuList>
  <CareKirokuPrintKomoku>
   <KomokuID Value="1"/>
   <SEQ Value="1"/>
   <SyukeiJyoken Value="4"/>
  </CareKirokuPrintKomoku>
  <CareKirokuPrintKomoku>
   <KomokuID Value="2"/>
   <SEQ Value="2"/>
   <SyukeiJyoken Value="4"/>
  </CareKirokuPrintKomoku>
 </CareKirokuPrintKomokuList>
</ReportDispEnv>')
/
insert into GROUPWARE.UG関連レポート (運用グループID, 運用事業ID, 運用業務ID, 関連グループID, 関連事業ID, 関連運用レポートID, 主レポート, 順番) values (1, 1, 12, 1, 1, 1, '2', 1)
/
