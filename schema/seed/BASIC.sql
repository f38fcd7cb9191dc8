-- Rows the master schema needs before the system first runs: the general exclusive-control rows, the Japanese eras, and the release and patch level of the database
insert into BASIC.ＺＸ汎用排他制御 (排他制御ＮＯ) values (2)
/
insert into BASIC.ＺＸ汎用排他制御 (排他制御ＮＯ) values (3)
/
insert into BASIC.元号マスタ (名称, 開始年月日) values ('明治', to_date('1868/01/01'))
/
insert into BASIC.元号マスタ (名称, 開始年月日) values ('大正', to_date('1912/07/30'))
/
insert into BASIC.元号マスタ (名称, 開始年月日) values ('昭和', to_date('1926/12/25'))
/
insert into BASIC.元号マスタ (名称, 開始年月日) values ('平成', to_date('1989/01/08'))
/
insert into BASIC.元号マスタ (名称, 開始年月日) values ('令和', to_date('2019/05/01'))
/
insert into BASIC.ＺＸリリース情報 (BUILDNUMBER, COPYRIGHT) values (62, 'Copyright (C) Tessivane')
/
insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO) values (10, 1, 65, 2)
/
