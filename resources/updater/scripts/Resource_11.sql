/* 利用者算定情報の移行：廃止される加算を３月３１日で終了し、４月１日から後継の加算に置き換える
insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO) values (10, 1, 66, 9)
/
insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日, 適用終了日, システム区分, 起算日, 月加算算定不可)
select r.利用者ID, r.社会資源ID, r.サービス機関ID, 9101, to_date('2021/04/01'), r.適用終了日, r.システム区分, r.起算日, r.月加算算定不可
  from BASIC.RK利用者算定情報 r
 where r.算定項目ID = 9001
   and r.適用開始日 <= to_date('2021/03/31')
   and (r.適用終了日 is null or r.適用終了日 >= to_date('2021/04/01'))
/
update BASIC.RK利用者算定情報
   set 適用終了日 = to_date('2021/03/31')
 where 算定項目ID = 9001
   and 適用開始日 <= to_date('2021/03/31')
   and (適用終了日 is null or 適用終了日 >= to_date('2021/04/01'))
/
-- ４月１日以降に始まる廃止加算は後継の加算に付け替える
update BASIC.RK利用者算定情報
   set 算定項目ID = 9101
 where 算定項目ID = 9001
   and 適用開始日 >= to_date('2021/04/01')
/
