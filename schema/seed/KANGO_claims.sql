-- The visiting nursing under medical insurance of the demonstration month: the resource 4910 with its visit kind, fees (in yen) and the partial and addition items that price them, office 1's organisation 107 that gives it, served by the visiting-nursing project 2 of group 1 with its movement-information task, and 0000001, whose care certification has lapsed, visited by it under the late-stage elderly insurance in November 2026
insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, 略称１, 略称２, サービス種類ＣＤ, サービス種類コード, サービス区分ＣＤ, 厚生省制定有無, 時間設定有無, 事業者区分, 単位区分, 保険給付区分, 地域密着型区分, 外部委託有無, 住所地特例有無, 月定額サービス, 自治体管理区分, 制度区分) values (4910, '訪問看護（医療保険）', '訪問看護医療', '訪問看護医療', 99, '99', 1, '有', '有', '2', '1', '8', '1', '1', '1', '1', '1', '1')
/
insert into BASIC.介護保険名称マスタ (項番, ＣＤ, 適用開始日, 適用終了日, 内容, 内容略称１, 内容略称２, 介護保険用ＣＤ) values (30, 99, to_date('2000/04/01'), null, '訪問看護療養費', '訪問看護医療', '訪問看護医療', '99')
/
insert into BASIC.社会資源種類マスタ (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, 名称, 略称１, 略称２, 略称３, 略称４, 算定単位, しきい値有無, システム区分, 介護内容種別) values (4910, 1, to_date('2000/04/01'), '訪問看護', '訪問看護', '訪問看護', '訪問看護', '訪問看護', '1', '1', '1', '1')
/
-- The emergency visit's addition, which a visit line carries as its calculation item
insert into BASIC.算定項目マスタ (算定項目ＣＤ, 適用開始日, 算定項目名, 算定区分, 算定方法, 算定単位, 支給限度額有無, 重複チェック) values (70, to_date('2000/04/01'), '緊急訪問看護加算', '1', '1', '1', '2', 0)
/
insert into BASIC.社会資源算定項目Ｍ (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, 算定項目ＣＤ, 適用開始日, 算定区分, 基本サービス減算区分, 社会資源種類リスト, 社会資源算定区分, 社会資源算定方法, 日割判断有無, 算定区分変更不可) values (4910, -1, -1, -1, 70, to_date('2000/04/01'), 2, '1', '1', 1, 1, '1', '1')
/
-- A visit of kind 1 takes the basic fee 991010 whole (digit 5), a visit with the emergency item the addition 991060 besides (digit 9); outside the care limit
insert into BASIC.サービス項目部分Ｍ (社会資源ＣＤ, 桁番号, 選択肢ＣＤ, 適用開始日, 適用終了日, 部分項目ＣＤ, 社会資源種類ＣＤ, 社会資源種類ⅡＣＤ, 社会資源種類ⅢＣＤ, 社会資源種類ⅣＣＤ, 施設等区分ＣＤ, 施設等区分ⅡＣＤ, 人員配置区分ＣＤ, 人員配置区分ⅡＣＤ, 時間単位最小, 時間単位最大, 時間帯開始, 時間帯終了, 時間帯開始Ⅱ, 時間帯終了Ⅱ, 算定項目ⅠＣＤ, 要介護状態区分ＣＤ, 要介護状態区分ⅡＣＤ, 要介護状態区分ⅢＣＤ, 旧措置, 限度額有無, 利用票表示有無) values (4910, 5, 1, to_date('2024/06/01'), null, '1010', 1, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, '2', 1, '2')
/
insert into BASIC.サービス項目部分Ｍ (社会資源ＣＤ, 桁番号, 選択肢ＣＤ, 適用開始日, 適用終了日, 部分項目ＣＤ, 社会資源種類ＣＤ, 社会資源種類ⅡＣＤ, 社会資源種類ⅢＣＤ, 社会資源種類ⅣＣＤ, 施設等区分ＣＤ, 施設等区分ⅡＣＤ, 人員配置区分ＣＤ, 人員配置区分ⅡＣＤ, 時間単位最小, 時間単位最大, 時間帯開始, 時間帯終了, 時間帯開始Ⅱ, 時間帯終了Ⅱ, 算定項目ⅠＣＤ, 要介護状態区分ＣＤ, 要介護状態区分ⅡＣＤ, 要介護状態区分ⅢＣＤ, 旧措置, 限度額有無, 利用票表示有無) values (4910, 9, 1060, to_date('2024/06/01'), null, '1060', null, null, null, null, null, null, null, null, null, null, null, null, null, null, 70, null, null, null, '2', 1, '2')
/
-- The fees in yen (one yen a unit) per visit
insert into BASIC.介護マスタVIEW (社会資源ＣＤ, "０１サービス種類CD", "０２サービス項目CD", "０３履歴番号", "０４適用開始年月日", "０５適用終了年月日", "０６サービス略称", "０７単位数", "０８単位数識別", "０９算定単位", "８２支給限度額対区分", "８５特別地域加算") values (4910, '99', '1010', 1, '20240601', '99999999', '訪問看護基本療養費Ⅰ', 5550, '01', '01', '3', '1')
/
insert into BASIC.介護マスタVIEW (社会資源ＣＤ, "０１サービス種類CD", "０２サービス項目CD", "０３履歴番号", "０４適用開始年月日", "０５適用終了年月日", "０６サービス略称", "０７単位数", "０８単位数識別", "０９算定単位", "８２支給限度額対区分", "８５特別地域加算") values (4910, '99', '1060', 1, '20240601', '99999999', '緊急訪問看護加算', 2650, '01', '01', '3', '1')
/
-- The same two fees in the common service master, from which a claim's detail line is chosen by hand
insert into BASIC.介護サービスマスタ ("０１サービス種類CD", "０２サービス項目CD", "０３履歴番号", "０４適用開始年月日", "０５適用終了年月日", "０６サービス略称", "０７単位数", "０８単位数識別", "０９算定単位", "８２支給限度額対区分", "８５特別地域加算") values ('99', '1010', 1, '20240601', '99999999', '訪問看護基本療養費Ⅰ', 5550, '01', '01', '3', '1')
/
insert into BASIC.介護サービスマスタ ("０１サービス種類CD", "０２サービス項目CD", "０３履歴番号", "０４適用開始年月日", "０５適用終了年月日", "０６サービス略称", "０７単位数", "０８単位数識別", "０９算定単位", "８２支給限度額対区分", "８５特別地域加算") values ('99', '1060', 1, '20240601', '99999999', '緊急訪問看護加算', 2650, '01', '01', '3', '1')
/
-- Office 1's organisation of the medical insurance, with its prefecture and station code for the claims
insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, サービス機関名カナ, 機関名印刷用, サービス機関略称, 表示優先順位, 管轄外, 社会資源ＣＤ, 事業所ＣＤ, 施設等区分ＣＤ, 割引率, 印刷名称区分, 以上未満区分, 提供時間評価区分, 市町村ＣＤ, 事業開始日, 利用票時間非表示有無, ＴＥＬ, 都道府県番号, ステーションコード, ステーション名) values (107, 'デモ在宅ケアセンター 訪問看護（医療）', 'デモザイタクケアセンター ホウモンカンゴイリョウ', 'デモ在宅ケアセンター 訪問看護', '在宅訪看医療', 1, '1', 4910, 1, null, null, '2', 0, '1', 1, to_date('2010/04/01'), '1', '03-5555-0106', '13', '9100011', 'デモ在宅ケアセンター 訪問看護ステーション')
/
-- The administrative staff member's affiliation, as the organisation master writes it
insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (9999999, 107)
/
insert into BASIC.MSVC機関体制設備VIEW (サービス機関ＣＤ, 体制設備区分ＣＤ, 適用開始日, 体制設備ＣＤ) values (107, 10, to_date('2010/04/01'), 1)
/
-- The visiting-nursing project that serves organisation 107, with the task whose records are the recipients' movement information
insert into GROUPWARE.UT運用種別 (運用種別ID, 運用種別名, 居室情報有無, 食事区分有無, 順番) values (60, '訪問看護', '1', '1', 2)
/
insert into GROUPWARE.UT運用種別社会資源 (運用種別ID, 社会資源ID) values (60, 4910)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (60, 11, '異動情報', 1, NULL, NULL, NULL, NULL, '1', '1', '異動情報', 11)
/
insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, サービス機関IDS, 順番) values (1, 2, '訪問看護', '訪問看護', 60, '107', 2)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 2, 1, '異動情報', 11, 1)
/
-- 0000001's late-stage elderly insurance (benefit 9 tenths, elderly general) from 2026-10-01, kept as event 1 of 2026-09-25 of the common project, the day's event numbering at 1
insert into BASIC.M医療保険者マスタ (保険者ID, 保険者名, 保険者番号, 療養費請求保険者番号, 療養費請求保険者名) values (1, 'デモ県後期高齢者医療広域連合', 39139998, 39139998, 'デモ県後期高齢者医療広域連合')
/
insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, ユーザーID, 主体ID, 利用者ID, 時間範囲ID, 対象期間S, 対象期間E, 運用事業ID) values (1, to_date('2026/09/25'), 1, 10, 1, '0000001********', 5, to_date('2026/10/01'), null, 1)
/
insert into GROUPWARE.SC運用採番管理 (運用グループID, 管理区分, 日付, 最終番号) values (1, 1, to_date('2026/09/25'), 1)
/
insert into BASIC.RI医療保険情報 (運用グループID, イベント日, イベントID, 適用開始年月日, 適用終了年月日, 保険種類１, 保険種類２, 本人家族区分, 保険者ID, 保険者番号, 記号番号, 給付割合区分) values (1, to_date('2026/09/25'), 1, to_date('2026/10/01'), null, '4', '1', '4', 1, 39139998, '00012345', 2)
/
insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 届出年月日, 職員ＣＤ) values ('0000001********', 107, to_date('2026/10/01'), null, null, null)
/
-- 0000001's visits of November 2026 at organisation 107, the Thursdays from 10:00 to 11:00, planned and done (実施状況 2), and an unplanned emergency visit on Saturday the 21st from 20:00 to 21:00 with the emergency addition
insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間, サービス機関ＣＤ, 事業所ＣＤ, 保険給付区分, 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, 実施状況, 実施社会資源種類ＣＤ, 実施保険対象区分) values ('0000001********', to_date('2026/11/05'), 4910, 1, 1000, 1, 1100, 107, 1, '8', '1', to_date('2026/11/05'), 1000, 1100, '2', 1, '1')
/
insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間, サービス機関ＣＤ, 事業所ＣＤ, 保険給付区分, 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, 実施状況, 実施社会資源種類ＣＤ, 実施保険対象区分) values ('0000001********', to_date('2026/11/12'), 4910, 1, 1000, 1, 1100, 107, 1, '8', '1', to_date('2026/11/12'), 1000, 1100, '2', 1, '1')
/
insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間, サービス機関ＣＤ, 事業所ＣＤ, 保険給付区分, 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, 実施状況, 実施社会資源種類ＣＤ, 実施保険対象区分) values ('0000001********', to_date('2026/11/19'), 4910, 1, 1000, 1, 1100, 107, 1, '8', '1', to_date('2026/11/19'), 1000, 1100, '2', 1, '1')
/
insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間, サービス機関ＣＤ, 事業所ＣＤ, 保険給付区分, 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, 実施状況, 実施社会資源種類ＣＤ, 実施保険対象区分) values ('0000001********', to_date('2026/11/26'), 4910, 1, 1000, 1, 1100, 107, 1, '8', '1', to_date('2026/11/26'), 1000, 1100, '2', 1, '1')
/
insert into KANGO.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間, 実施終了時間, 実施開始時間枝番, 保険給付区分) values ('0000001********', 107, to_date('2026/11/21'), 4910, 1, 2000, 2100, 1, '8')
/
insert into KANGO.計画外実績算定項目 (ＩＤ番号, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間枝番, 実施開始時間, 実施算定項目ＣＤ) values ('0000001********', to_date('2026/11/21'), 4910, 1, 1, 2000, 70)
/
