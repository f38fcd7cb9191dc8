-- The visiting nursing of the demonstration month at organisation 106: 0000004's plan and report of November 2026 by nurse 61, kept in the common project 1 共通業務 of group 1
insert into KANGO.訪問看護計画書 (ＩＤ番号, 履歴ＮＯ, 書式区分, 作成年月日, 作成者ＣＤ, 認定ＮＯ, 看護リハビリ目標, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 同意有無, 同意年月日, 対象年月, 報告書有無, 報告作成年月日, 報告作成者ＣＤ, 報告病状の経過, 報告看護リハビリ, 運用グループID, 運用事業ID) values ('0000004********', 1, '1', to_date('2026/11/02'), 61, 1, '右片麻痺の悪化を防ぎ、自宅での入浴を続ける', 1, 1, 1, '2', to_date('2026/11/02'), 202611, '2', to_date('2026/11/30'), 61, '血圧は安定し、歩行器で屋内を移動している', '入浴介助と下肢の関節可動域訓練を行った', 1, 1)
/
-- 0000004's visits of November 2026 at organisation 106, on the Mondays from 14:00 to 15:00 (20 minutes' travel) by nurse 61, on the 16th with nurse 62: each a record II (実施状況 2, done) kept as event 1 of its day in task 65 of the common project, the day's event numbering at 1
insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, ユーザーID, 利用者ID, 対象日時, 運用事業ID, 運用業務ID) values (1, to_date('2026/11/02'), 1, 10, '0000004********', to_date('2026/11/02 14:00', 'yyyy/mm/dd hh24:mi'), 1, 65)
/
insert into GROUPWARE.SC運用採番管理 (運用グループID, 管理区分, 日付, 最終番号) values (1, 1, to_date('2026/11/02'), 1)
/
insert into KANGO.HK訪問看護記録書2 (運用グループID, イベント日, イベントID, 訪問日, 開始時間, 終了時間, 移動時間, 主訪問者ID, 従訪問者ID, 書式区分, 保険給付区分, 実施状況, サービス機関ID, 予定開始時間, 予定終了時間) values (1, to_date('2026/11/02'), 1, to_date('2026/11/02'), 1400, 1500, 20, 61, null, '1', '1', '2', 106, 1400, 1500)
/
insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, ユーザーID, 利用者ID, 対象日時, 運用事業ID, 運用業務ID) values (1, to_date('2026/11/09'), 1, 10, '0000004********', to_date('2026/11/09 14:00', 'yyyy/mm/dd hh24:mi'), 1, 65)
/
insert into GROUPWARE.SC運用採番管理 (運用グループID, 管理区分, 日付, 最終番号) values (1, 1, to_date('2026/11/09'), 1)
/
insert into KANGO.HK訪問看護記録書2 (運用グループID, イベント日, イベントID, 訪問日, 開始時間, 終了時間, 移動時間, 主訪問者ID, 従訪問者ID, 書式区分, 保険給付区分, 実施状況, サービス機関ID, 予定開始時間, 予定終了時間) values (1, to_date('2026/11/09'), 1, to_date('2026/11/09'), 1400, 1500, 20, 61, null, '1', '1', '2', 106, 1400, 1500)
/
insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, ユーザーID, 利用者ID, 対象日時, 運用事業ID, 運用業務ID) values (1, to_date('2026/11/16'), 1, 10, '0000004********', to_date('2026/11/16 14:00', 'yyyy/mm/dd hh24:mi'), 1, 65)
/
insert into GROUPWARE.SC運用採番管理 (運用グループID, 管理区分, 日付, 最終番号) values (1, 1, to_date('2026/11/16'), 1)
/
insert into KANGO.HK訪問看護記録書2 (運用グループID, イベント日, イベントID, 訪問日, 開始時間, 終了時間, 移動時間, 主訪問者ID, 従訪問者ID, 書式区分, 保険給付区分, 実施状況, サービス機関ID, 予定開始時間, 予定終了時間) values (1, to_date('2026/11/16'), 1, to_date('2026/11/16'), 1400, 1500, 20, 61, 62, '1', '1', '2', 106, 1400, 1500)
/
insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, ユーザーID, 利用者ID, 対象日時, 運用事業ID, 運用業務ID) values (1, to_date('2026/11/23'), 1, 10, '0000004********', to_date('2026/11/23 14:00', 'yyyy/mm/dd hh24:mi'), 1, 65)
/
insert into GROUPWARE.SC運用採番管理 (運用グループID, 管理区分, 日付, 最終番号) values (1, 1, to_date('2026/11/23'), 1)
/
insert into KANGO.HK訪問看護記録書2 (運用グループID, イベント日, イベントID, 訪問日, 開始時間, 終了時間, 移動時間, 主訪問者ID, 従訪問者ID, 書式区分, 保険給付区分, 実施状況, サービス機関ID, 予定開始時間, 予定終了時間) values (1, to_date('2026/11/23'), 1, to_date('2026/11/23'), 1400, 1500, 20, 61, null, '1', '1', '2', 106, 1400, 1500)
/
insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, ユーザーID, 利用者ID, 対象日時, 運用事業ID, 運用業務ID) values (1, to_date('2026/11/30'), 1, 10, '0000004********', to_date('2026/11/30 14:00', 'yyyy/mm/dd hh24:mi'), 1, 65)
/
insert into GROUPWARE.SC運用採番管理 (運用グループID, 管理区分, 日付, 最終番号) values (1, 1, to_date('2026/11/30'), 1)
/
insert into KANGO.HK訪問看護記録書2 (運用グループID, イベント日, イベントID, 訪問日, 開始時間, 終了時間, 移動時間, 主訪問者ID, 従訪問者ID, 書式区分, 保険給付区分, 実施状況, サービス機関ID, 予定開始時間, 予定終了時間) values (1, to_date('2026/11/30'), 1, to_date('2026/11/30'), 1400, 1500, 20, 61, null, '1', '1', '2', 106, 1400, 1500)
/
