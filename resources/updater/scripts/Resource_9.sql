/* 令和３年３月３１日と４月１日をまたいで有効な認定に、４月１日交付の認定履歴（申請種別６）と保険証を追加する
insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO) values (10, 1, 66, 7)
/
insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ, 二次要介護区分ＣＤ,
       有効期間開始, 有効期間終了, 認定決定日, 訪問通所適用期間自, 訪問通所適用期間至, 訪問通所限度基準額,
       短期入所管理期間自, 短期入所管理期間至, 短期入所限度基準額, ペアフラグ, 外部委託上限額)
select h.ＩＤ番号, h.ＳＥＱＮＯ + 1, to_date('2021/04/01'), h.認定状況, 6, h.二次要介護区分ＣＤ,
       h.有効期間開始, h.有効期間終了, h.認定決定日, to_date('2021/04/01'), h.訪問通所適用期間至, h.訪問通所限度基準額,
       h.短期入所管理期間自, h.短期入所管理期間至, h.短期入所限度基準額, h.ペアフラグ, h.外部委託上限額
  from BASIC.要介護認定情報履歴 h
 where h.有効期間開始 <= to_date('2021/03/31')
   and h.有効期間終了 >= to_date('2021/04/01')
   and h.ＳＥＱＮＯ = (select max(x.ＳＥＱＮＯ) from BASIC.要介護認定情報履歴 x where x.ＩＤ番号 = h.ＩＤ番号)
/
-- ４月１日からの区分支給限度基準額
update BASIC.要介護認定情報履歴 h
   set 訪問通所限度基準額 = (select m.区分支給限度目安 from BASIC.M区分支給限度基準額 m
                             where m.要介護状態区分ＣＤ = h.二次要介護区分ＣＤ
                               and m.適用開始日 = to_date('2021/04/01'))
 where h.交付年月日 = to_date('2021/04/01')
   and h.申請種別ＣＤ = 6
   and exists (select 1 from BASIC.M区分支給限度基準額 m
                where m.要介護状態区分ＣＤ = h.二次要介護区分ＣＤ
                  and m.適用開始日 = to_date('2021/04/01'))
/
-- 保険証は直前の交付分を写す
insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ, 被保険者番号, 被保険者資格区分)
select c.ＩＤ番号, to_date('2021/04/01'), c.市町村ＣＤ, c.被保険者番号, c.被保険者資格区分
  from BASIC.介護保険証 c
 where c.交付年月日 = (select max(y.交付年月日) from BASIC.介護保険証 y
                        where y.ＩＤ番号 = c.ＩＤ番号 and y.交付年月日 < to_date('2021/04/01'))
   and exists (select 1 from BASIC.要介護認定情報履歴 h
                where h.ＩＤ番号 = c.ＩＤ番号 and h.交付年月日 = to_date('2021/04/01') and h.申請種別ＣＤ = 6)
   and not exists (select 1 from BASIC.介護保険証 z
                    where z.ＩＤ番号 = c.ＩＤ番号 and z.交付年月日 = to_date('2021/04/01'))
/
