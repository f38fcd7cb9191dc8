/* 算定項目の見直し：廃止される加算を令和３年３月３１日で終了する
insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO) values (10, 1, 65, 3)
/
update BASIC.社会資源算定項目Ｍ
   set 適用終了日 = to_date('2021/03/31')
 where 算定項目ＣＤ in (9001, 9002)
   and 適用開始日 < to_date('2021/04/01')
   and (適用終了日 is null or 適用終了日 > to_date('2021/03/31'))
/
update BASIC.算定項目マスタ
   set 適用終了日 = to_date('2021/03/31')
 where 算定項目ＣＤ in (9001, 9002)
   and 適用開始日 < to_date('2021/04/01')
   and (適用終了日 is null or 適用終了日 > to_date('2021/03/31'))
/
