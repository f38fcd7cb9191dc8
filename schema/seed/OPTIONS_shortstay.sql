-- The short-stay usage records of the municipality's programme こもれびショートステイ at office 2 (デモ特別養護老人ホーム), whose short stay 202 takes the programme's guests in its shared rooms: the office's calculation items from April 2026 (the shared room, kind 20, is the programme's kind; a day at the programme's basic price carries item 90, a day with transport the transport item 30) and its prices to the municipality
insert into BASIC.算定項目マスタ (算定項目ＣＤ, 適用開始日, 算定項目名, 算定区分, 算定方法, 算定単位, 支給限度額有無, 重複チェック) values (90, to_date('2026/04/01'), 'こもれびショートステイ利用', '1', '1', '1', '2', 0)
/
insert into OPTIONS.ＳＳ算定項目マスタ (事業所ＣＤ, 履歴ＮＯ, 適用開始年月日, 適用終了年月日, 介_木漏_社会資源種類, 介_木漏_利用算定項目, 介_木漏_送迎算定項目, 木漏_請求単価_基本, 木漏_請求単価_生保, 木漏_請求単価_送迎) values (2, 1, to_date('2026/04/01'), NULL, 20, 90, 30, 3000, 4500, 500)
/
-- 0000005's performed stay of November 2026 (HOMECARE_month.sql) as the schedule keeps its items: each day at the basic price with transport
insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ) values ('0000005********', to_date('2026/11/16'), 320, 20, 0, 1, '2', 30)
/
insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ) values ('0000005********', to_date('2026/11/16'), 320, 20, 0, 1, '2', 90)
/
insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ) values ('0000005********', to_date('2026/11/17'), 320, 20, 0, 1, '2', 30)
/
insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ) values ('0000005********', to_date('2026/11/17'), 320, 20, 0, 1, '2', 90)
/
insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ) values ('0000005********', to_date('2026/11/18'), 320, 20, 0, 1, '2', 30)
/
insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ) values ('0000005********', to_date('2026/11/18'), 320, 20, 0, 1, '2', 90)
/
insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ) values ('0000005********', to_date('2026/11/19'), 320, 20, 0, 1, '2', 30)
/
insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ) values ('0000005********', to_date('2026/11/19'), 320, 20, 0, 1, '2', 90)
/
insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ) values ('0000005********', to_date('2026/11/20'), 320, 20, 0, 1, '2', 30)
/
insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ) values ('0000005********', to_date('2026/11/20'), 320, 20, 0, 1, '2', 90)
/
