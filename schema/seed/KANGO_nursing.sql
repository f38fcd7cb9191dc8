-- The visiting nursing of the demonstration month at organisation 106: 0000004's plan and report of November 2026 by nurse 61, kept in the common project 1 共通業務 of group 1
insert into KANGO.訪問看護計画書 (ＩＤ番号, 履歴ＮＯ, 書式区分, 作成年月日, 作成者ＣＤ, 認定ＮＯ, 看護リハビリ目標, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 同意有無, 同意年月日, 対象年月, 報告書有無, 報告作成年月日, 報告作成者ＣＤ, 報告病状の経過, 報告看護リハビリ, 運用グループID, 運用事業ID) values ('0000004********', 1, '1', to_date('2026/11/02'), 61, 1, '右片麻痺の悪化を防ぎ、自宅での入浴を続ける', 1, 1, 1, '2', to_date('2026/11/02'), 202611, '2', to_date('2026/11/30'), 61, '血圧は安定し、歩行器で屋内を移動している', '入浴介助と下肢の関節可動域訓練を行った', 1, 1)
/
