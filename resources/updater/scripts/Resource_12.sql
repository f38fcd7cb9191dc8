/* 居宅サービス計画と訪問介護の月間計画の算定項目を４月分から後継の加算に置き換える
insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO) values (30, 1, 42, 1)
/
update CAREPLAN.月間利用計画算定項目
   set 算定項目ＣＤ = 9101
 where 算定項目ＣＤ = 9001
   and 日付 >= to_date('2021/04/01')
/
update HOMECARE.月間利用計画算定項目
   set 算定項目ＣＤ = 9101
 where 算定項目ＣＤ = 9001
   and 日付 >= to_date('2021/04/01')
/
