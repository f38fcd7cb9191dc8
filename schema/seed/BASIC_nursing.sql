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
-- The demonstration nursing station: office 1's organisation 106 (訪問看護, resource 130 of the care insurance) with its area class, its nurses 61 森 さくら and 62 石井 裕子, and 0000004 as its recipient from 2026-10-01
insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, 略称１, 略称２, サービス種類ＣＤ, サービス種類コード, サービス区分ＣＤ, 厚生省制定有無, 時間設定有無, 事業者区分, 単位区分, 保険給付区分, 地域密着型区分, 外部委託有無, 住所地特例有無, 月定額サービス, 自治体管理区分, 制度区分) values (130, '訪問看護', '訪問看護', '訪問看護', 13, '13', 1, '有', '有', '2', '1', '1', '1', '1', '1', '1', '1', '1')
/
insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, サービス機関名カナ, 機関名印刷用, サービス機関略称, 表示優先順位, 管轄外, 社会資源ＣＤ, 事業所ＣＤ, 施設等区分ＣＤ, 割引率, 印刷名称区分, 以上未満区分, 提供時間評価区分, 市町村ＣＤ, 事業開始日, 利用票時間非表示有無, ＴＥＬ) values (106, 'デモ在宅ケアセンター 訪問看護', 'デモザイタクケアセンター ホウモンカンゴ', 'デモ在宅ケアセンター 訪問看護', '在宅訪問看護', 1, '1', 130, 1, null, null, '2', 0, '1', 1, to_date('2010/04/01'), '1', '03-5555-0106')
/
-- The administrative staff member's affiliation, as the organisation master writes it
insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (9999999, 106)
/
insert into BASIC.MSVC機関体制設備VIEW (サービス機関ＣＤ, 体制設備区分ＣＤ, 適用開始日, 体制設備ＣＤ) values (106, 10, to_date('2010/04/01'), 1)
/
insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員姓カナ, 職員名カナ, 性別, 介護支援専門員番号, 退職有無) values (61, '森', 'さくら', 'モリ', 'サクラ', '2', null, '無')
/
insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員姓カナ, 職員名カナ, 性別, 介護支援専門員番号, 退職有無) values (62, '石井', '裕子', 'イシイ', 'ユウコ', '2', null, '無')
/
insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 届出年月日, 職員ＣＤ) values ('0000004********', 106, to_date('2026/10/01'), null, null, null)
/
