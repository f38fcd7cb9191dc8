/* 特定施設の外部利用型給付上限単位数の上乗せ
insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO) values (10, 1, 66, 5)
/
update BASIC.M外部利用型上限数
   set 適用終了日 = to_date('2021/03/31')
 where 適用開始日 < to_date('2021/04/01')
   and 適用終了日 is null
/
insert into BASIC.M外部利用型上限数 (要介護状態区分ＣＤ, 適用開始日, 適用終了日, 上限単位数)
values (3, to_date('2021/04/01'), null, 16765)
/
insert into BASIC.M外部利用型上限数 (要介護状態区分ＣＤ, 適用開始日, 適用終了日, 上限単位数)
values (4, to_date('2021/04/01'), null, 19705)
/
insert into BASIC.M外部利用型上限数 (要介護状態区分ＣＤ, 適用開始日, 適用終了日, 上限単位数)
values (5, to_date('2021/04/01'), null, 27048)
/
insert into BASIC.M外部利用型上限数 (要介護状態区分ＣＤ, 適用開始日, 適用終了日, 上限単位数)
values (6, to_date('2021/04/01'), null, 30938)
/
insert into BASIC.M外部利用型上限数 (要介護状態区分ＣＤ, 適用開始日, 適用終了日, 上限単位数)
values (7, to_date('2021/04/01'), null, 36217)
/
