/* 通所の月間スケジュールの算定項目を４月分から後継の加算に置き換える
/* （通所システムのない環境ではこの表がなく、その文は飛ばされる）
insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO) values (100, 1, 39, 1)
/
update DAY.G月間ＳＣＨ算定項目
   set 算定項目ＣＤ = 9101
 where 算定項目ＣＤ = 9001
   and 日付 >= to_date('2021/04/01')
/
