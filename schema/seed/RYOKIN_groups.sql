-- The demonstration billing group: デモ在宅ケアセンター invoices the user charges of office 1's visit care, day service and care planning and of office 2's facility and short stay from April 2026, on the standard report pattern (invoice layout "1", receipt "1", invoice with receipt "2"), payments recorded, no zero-yen invoices
insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 帳票パターンＣＤ, 入金処理, ゼロ円請求書作成, 請求書発行帳票, 領収発行単位, 領収書発行条件, 支払方法, 表示順) values (1, 'デモ在宅ケアセンター', 202604, '1', '2', '1', '1', '1', '2', '1', 1)
/
insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月) values (1, 1, 110, 202604)
/
insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月) values (1, 1, 300, 202604)
/
insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月) values (1, 1, 600, 202604)
/
insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月) values (1, 2, 500, 202604)
/
insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月) values (1, 2, 320, 202604)
/
insert into RYOKIN.G帳票パターン (請求管理グループＮＯ, 帳票パターンＣＤ, 帳票パターン名, 請求書様式区分, 領収書様式区分, 請求領収書様式区分, 連絡事項) values (1, 1, '標準', '1', '1', '2', 'お問い合わせはデモ在宅ケアセンターまで')
/
-- The demonstration transfer group: the billing group's invoices collected from the recipients' accounts at the bank account of the demonstration bank (a code of our own) from April 2026
insert into RYOKIN.M口座振替グループ (口座振替グループＮＯ, 口座振替グループ名, 管理開始月, 契約口座重複登録区分, 当月不能分取込区分) values (1, 'デモ在宅ケアセンター', 202604, '1', '1')
/
insert into RYOKIN.M口座振替請求Ｇ (口座振替グループＮＯ, 請求管理グループＮＯ, 管理開始月) values (1, 1, 202604)
/
insert into RYOKIN.M口座振替取引先口座 (口座振替グループＮＯ, 取引先口座ＣＤ, 口座名, 口座区分, 銀行コード, 支店コード, 預金種目, 口座番号, 委託者コード, 委託者名, 出力形式, 使用区分, EOF付加, 出力単位, 顧客番号設定区分, 出力明細並び順, 順位) values (1, 1, 'デモ銀行 本店', '1', '9900', '001', '1', '1234567', '1370100011', 'ﾃﾞﾓｻﾞｲﾀｸｹｱｾﾝﾀｰ', '1', '2', '1', '3', 1, 1, 1)
/
-- 伊藤 正男's ordinary account at the demonstration bank, used for the transfer (使用区分 and 口振使用区分 "2"), and his contract with the creditor account from April 2026, so that the transfer of the demonstration month takes his invoice in and writes it to the media file
insert into BASIC.R利用者口座情報 (ＩＤ番号, 利用者口座ＣＤ, 口座区分, 銀行コード, 支店コード, 預金種目, 口座番号, 口座名義人, 顧客番号, 使用区分, 口振使用区分, 順位) values ('0000004********', 1, '1', '9900', '001', '1', '7654321', 'ｲﾄｳ ﾏｻｵ', '0000004', '2', '2', 1)
/
insert into RYOKIN.M口座振替情報 (口座振替グループＮＯ, 取引先口座ＣＤ, ＩＤ番号, 利用者口座ＣＤ, 適用開始年月, 適用終了区分) values (1, 1, '0000004********', 1, 202604, '1')
/
