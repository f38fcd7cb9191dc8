/* サービス項目部分の訂正（時間帯の型を NUMBER(4,0) に揃える）
insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO) values (10, 1, 65, 1)
/
alter table BASIC.サービス項目部分Ｍ modify (時間帯開始 NUMBER(4,0), 時間帯終了 NUMBER(4,0))
/
alter table BASIC.サービス項目部分Ｍ modify (時間帯開始Ⅱ NUMBER(4,0), 時間帯終了Ⅱ NUMBER(4,0))
/
update BASIC.サービス項目部分Ｍ
   set 適用終了日 = to_date('2021/03/31')
 where 社会資源ＣＤ in (110, 300)
   and 適用開始日 < to_date('2021/04/01')
   and 適用終了日 is null
/
