/* 介護マスタの読込日を戻し、各端末で新しいマスタを読み直させる
insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO) values (999, 1, 78, 11)
/
update GROUPWARE.SCサーバー情報 set 介護マスタ読込日 = to_date('2019/10/01')
/
