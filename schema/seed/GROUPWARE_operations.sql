-- The operation registry of the modules this build installs, and the installation's first operation group with its common project and tasks, so that ranges and menus can be set from the start
insert into GROUPWARE.UT運用種別 (運用種別ID, 運用種別名, 居室情報有無, 食事区分有無, 順番) values (10, '共通', '1', '1', 1)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 1, 'ユーザー設定', 1, 'modules', 'usersettings.so', NULL, NULL, '1', '1', 'ユーザー設定', 1)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 2, '個人設定', 1, 'modules', 'usersettings.so', 1, 1, '1', '1', '個人設定', 2)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 3, 'Myトップの列数を変更', 1, 'modules', 'usersettings.so', 2, 0, '1', '1', 'Myトップの列数を変更', 3)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 4, 'Ｍｙトップにコンテンツを追加', 1, 'modules', 'usersettings.so', 3, 0, '1', '1', 'Ｍｙトップにコンテンツを追加', 4)
/
insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) values (1, '本部', '本部', 1)
/
insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, 順番) values (1, 1, '共通業務', '共通', 10, 1)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 1, 'ユーザー設定', 1, 1)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 2, '個人設定', 2, 2)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 3, 'Myトップの列数を変更', 3, 3)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 4, 'Ｍｙトップにコンテンツを追加', 4, 4)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 20, '介護報酬請求データ作成', 1, 'modules', 'claimbuild.so', NULL, NULL, '1', '1', '介護報酬請求データ作成', 20)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 20, '介護報酬請求データ作成', 20, 20)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 21, '請求書発行/CSV出力', 1, 'modules', 'claimissue.so', NULL, NULL, '1', '1', '請求書発行/CSV出力', 21)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 21, '請求書発行/CSV出力', 21, 21)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, 主体ID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 63, 1, '訪問看護計画書・報告書', 1, 'modules', 'nursingplans.so', NULL, NULL, '1', '1', '訪問看護計画書・報告書', 63)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 63, '訪問看護計画書・報告書', 63, 63)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 60, '口座振替', 1, 'modules', 'accounttransfer.so', NULL, NULL, '1', '1', '口座振替', 60)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 60, '口座振替', 60, 60)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, 主体ID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 65, 1, '訪問看護記録書Ⅱ', 1, 'modules', 'nursingrecords.so', NULL, NULL, '1', '1', '訪問看護記録書Ⅱ', 65)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 65, '訪問看護記録書Ⅱ', 65, 65)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 66, '訪問看護療養費請求', 1, 'modules', 'nursingclaims.so', NULL, NULL, '1', '1', '訪問看護療養費請求', 66)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 66, '訪問看護療養費請求', 66, 66)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, 主体ID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 70, 1, 'ケア記録', 1, 'modules', 'carerecords.so', NULL, NULL, '1', '1', 'ケア記録', 70)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 70, 'ケア記録', 70, 70)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 76, 'ショートステイ利用実績', 1, 'modules', 'shortstayrecords.so', NULL, NULL, '1', '1', 'ショートステイ利用実績', 76)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 76, 'ショートステイ利用実績', 76, 76)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, 主体ID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 73, 1, 'フェースシート', 1, 'modules', 'facesheet.so', NULL, NULL, '1', '1', 'フェースシート', 73)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 73, 'フェースシート', 73, 73)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, 主体ID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 69, 1, '訪問看護指示書', 1, 'modules', 'nursinginstructions.so', NULL, NULL, '1', '1', '訪問看護指示書', 69)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 69, '訪問看護指示書', 69, 69)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 75, '予定/実績調整', 1, 'modules', 'homehelpadjust.so', NULL, NULL, '1', '1', '予定/実績調整', 75)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 75, '予定/実績調整', 75, 75)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 81, '訪問記録承認', 1, 'modules', 'visitapproval.so', NULL, NULL, '1', '1', '訪問記録承認', 81)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 81, '訪問記録承認', 81, 81)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 82, '一括印刷', 1, 'modules', 'nursingbatchprint.so', NULL, NULL, '1', '1', '一括印刷', 82)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 82, '一括印刷', 82, 82)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, 主体ID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 74, 1, 'リハビリテーション計画書', 1, 'modules', 'rehabplan.so', NULL, NULL, '1', '1', 'リハビリテーション計画書', 74)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 74, 'リハビリテーション計画書', 74, 74)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, 主体ID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 72, 1, 'ケアスケジュール', 1, 'modules', 'careschedule.so', NULL, NULL, '1', '1', 'ケアスケジュール', 72)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 72, 'ケアスケジュール', 72, 72)
/
-- The modules that keep the charges, the claim lists and the tasks
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 22, '介護給付費明細書一覧印刷', 1, 'modules', 'claimlists.so', NULL, NULL, '1', '1', '介護給付費明細書一覧印刷', 22)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 22, '介護給付費明細書一覧印刷', 22, 22)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 50, '請求書／入金情報', 1, 'modules', 'chargeinvoice.so', NULL, NULL, '1', '1', '請求書／入金情報', 50)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 50, '請求書／入金情報', 50, 50)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 51, 'サービス種類別 利用料金', 1, 'modules', 'chargebytype.so', NULL, NULL, '1', '1', 'サービス種類別 利用料金', 51)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 51, 'サービス種類別 利用料金', 51, 51)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 52, '利用料金集計', 1, 'modules', 'chargetotals.so', NULL, NULL, '1', '1', '利用料金集計', 52)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 52, '利用料金集計', 52, 52)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 53, '請求書／領収書　一括発行', 1, 'modules', 'chargebatchprint.so', NULL, NULL, '1', '1', '請求書／領収書　一括発行', 53)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 53, '請求書／領収書　一括発行', 53, 53)
/
insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, U環境フォルダ名, U環境モジュール名, U環境FormID, U環境ParamNO, 業務メニュー非表示, プロフィール非表示, メニュー項目名, 順番) values (10, 90, 'タスク一覧', 1, 'modules', 'taskcontrol.so', NULL, NULL, 'modules', 'taskcontrol.so', 1, 0, '1', '1', 'タスク一覧', 90)
/
insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) values (1, 1, 90, 'タスク一覧', 90, 90)
/
