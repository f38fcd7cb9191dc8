/* ４月１日交付の認定履歴にイベント記録を作る（一時列でイベントの鍵を受け渡し、最後に削除する）
insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO) values (999, 1, 78, 10)
/
alter table BASIC.要介護認定情報履歴 add (KEYイベント日 DATE, KEYイベントID NUMBER(7,0))
/
-- 実行日のイベント番号を、その日の最大番号の次から振る
update BASIC.要介護認定情報履歴 h
   set KEYイベント日 = trunc(sysdate),
       KEYイベントID = (select nvl(max(e.イベントID), 0) from GROUPWARE.REイベント記録 e
                         where e.運用グループID = 0 and e.イベント日 = trunc(sysdate))
                     + (select count(*) from BASIC.要介護認定情報履歴 x
                         where x.交付年月日 = to_date('2021/04/01') and x.申請種別ＣＤ = 6
                           and (x.ＩＤ番号 < h.ＩＤ番号 or (x.ＩＤ番号 = h.ＩＤ番号 and x.ＳＥＱＮＯ <= h.ＳＥＱＮＯ)))
 where h.交付年月日 = to_date('2021/04/01')
   and h.申請種別ＣＤ = 6
/
insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 対象日, 登録状況, 作成日時, 更新日時)
select 0, h.KEYイベント日, h.KEYイベントID, h.ＩＤ番号, h.交付年月日, '1', sysdate, sysdate
  from BASIC.要介護認定情報履歴 h
 where h.KEYイベントID is not null
/
update GROUPWARE.SC運用採番管理 n
   set 最終番号 = (select max(e.イベントID) from GROUPWARE.REイベント記録 e
                    where e.運用グループID = 0 and e.イベント日 = trunc(sysdate))
 where n.運用グループID = 0
   and n.管理区分 = 1
   and n.日付 = trunc(sysdate)
   and n.最終番号 < (select max(e.イベントID) from GROUPWARE.REイベント記録 e
                      where e.運用グループID = 0 and e.イベント日 = trunc(sysdate))
/
insert into GROUPWARE.SC運用採番管理 (運用グループID, 管理区分, 日付, 最終番号)
select 0, 1, trunc(sysdate), max(e.イベントID)
  from GROUPWARE.REイベント記録 e
 where e.運用グループID = 0
   and e.イベント日 = trunc(sysdate)
   and not exists (select 1 from GROUPWARE.SC運用採番管理 n
                    where n.運用グループID = 0 and n.管理区分 = 1 and n.日付 = trunc(sysdate))
having max(e.イベントID) is not null
/
update BASIC.要介護認定情報履歴 set KEYイベント日 = null, KEYイベントID = null
/
alter table BASIC.要介護認定情報履歴 drop (KEYイベント日, KEYイベントID)
/
