-- The visit-nursing instructions of the demonstration month: 0000004's visiting-nursing instruction from 北総合病院 内科 (physician 青木 誠) for October 2026 to March 2027, kept as an event of the common project 1 共通業務 of group 1, where the administrator's menu runs the nursing tasks
insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ, 住所１) values ('病院', 1, '北総合病院', 'ｷﾀｿｳｺﾞｳﾋﾞｮｳｲﾝ', 'デモ市北町1-1')
/
insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 1, 1, '内科')
/
insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) values ('病院', 1, 1, 1, '青木', '誠', 'ｱｵｷ')
/
insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, ユーザーID, 利用者ID, 対象期間S, 対象期間E, 運用事業ID, 運用業務ID) values (1, to_date('2026/09/28'), 1, 10, '0000004********', to_date('2026/10/01'), to_date('2027/03/31'), 1, 69)
/
-- The event numbering of group 1 for the instruction's day has handed out its event ID
insert into GROUPWARE.SC運用採番管理 (運用グループID, 管理区分, 日付, 最終番号) values (1, 1, to_date('2026/09/28'), 1)
/
insert into BASIC.HK訪問看護指示書 (運用グループID, イベント日, イベントID, 医療機関ID, 指示書区分, 指示開始年月日, 指示終了年月日, 訪看指示書該当有無, 点滴指示書該当有無, 作成年月日, 診療科目ID, 主治医ID, 主傷病１, 書式区分) values (1, to_date('2026/09/28'), 1, 1, 1, to_date('2026/10/01'), to_date('2027/03/31'), '2', '1', to_date('2026/09/28'), 1, 1, '脳梗塞後遺症', '2')
/
