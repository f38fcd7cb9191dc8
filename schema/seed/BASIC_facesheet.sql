-- The face sheet of the demonstration: the face-sheet task 73 of the common project 1 共通業務 of group 1 keeps its items (kind 10, classifications 1 家族 and 2 生活: items 1 家族構成, 2 キーパーソン, 3 趣味) as its settings version 1, and 0000006's face sheet from the day she moved in (2026-04-01) is event 1 of that day in that task
insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID) values (1, '文章', 1)
/
insert into GROUPWARE.UG運用業務VER (運用グループID, 運用事業ID, 運用業務ID, バージョン番号, 作成者ID, 更新者ID) values (1, 1, 73, 1, 10, 10)
/
insert into GROUPWARE.UG運用業務XML (バージョン番号, 運用グループID, 運用事業ID, 運用業務ID, 環境XMLデータ, 作成者ID, 更新者ID) values (1, 1, 1, 73, '<?xml version="1.0" encoding="Shift_JIS"?>
<FaceEnv ClassName="TZBFaceEnv">
 <SyubetuHanyoKomokuList>
  <SyubetuHanyoKomoku>
   <BunruiID Value="1"/>
   <HanyoKomoku/>
   <HanyoKomokuID Value="1"/>
   <KomokuID Value="1"/>
   <KomokuName>家族構成</KomokuName>
   <OutPutKeyWord/>
   <SyubetuID Value="10"/>
   <TabName/>
   <ZokuseiID Value=""/>
  </SyubetuHanyoKomoku>
  <SyubetuHanyoKomoku>
   <BunruiID Value="1"/>
   <HanyoKomoku/>
   <HanyoKomokuID Value="1"/>
   <KomokuID Value="2"/>
   <KomokuName>キーパーソン</KomokuName>
   <OutPutKeyWord/>
   <SyubetuID Value="10"/>
   <TabName/>
   <ZokuseiID Value=""/>
  </SyubetuHanyoKomoku>
  <SyubetuHanyoKomoku>
   <BunruiID Value="2"/>
   <HanyoKomoku/>
   <HanyoKomokuID Value="1"/>
   <KomokuID Value="3"/>
   <KomokuName>趣味</KomokuName>
   <OutPutKeyWord/>
   <SyubetuID Value="10"/>
   <TabName/>
   <ZokuseiID Value=""/>
  </SyubetuHanyoKomoku>
 </SyubetuHanyoKomokuList>
 <SyubetuList>
  <Syubetu>
   <SyubetuBunruiList>
    <SyubetuBurnui>
     <BunruiID Value="1"/>
     <BunruiName>家族</BunruiName>
    </SyubetuBurnui>
    <SyubetuBurnui>
     <BunruiID Value="2"/>
     <BunruiName>生活</BunruiName>
    </SyubetuBurnui>
   </SyubetuBunruiList>
   <SyubetuID Value="10"/>
   <SyubetuName>フェース</SyubetuName>
  </Syubetu>
 </SyubetuList>
 <XMLData/>
</FaceEnv>', 10, 10)
/
insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, ユーザーID, 主体ID, 利用者ID, 対象期間S, 運用事業ID, 運用業務ID, 登録状況, 次回有無, XML有無) values (1, to_date('2026/04/01'), 1, 10, 1, '0000006********', to_date('2026/04/01'), 1, 73, '3', '1', '1')
/
-- The event numbering of group 1 for that day has handed out its event ID
insert into GROUPWARE.SC運用採番管理 (運用グループID, 管理区分, 日付, 最終番号) values (1, 1, to_date('2026/04/01'), 1)
/
insert into BASIC.RK記録履歴 (運用ID, イベント日, イベントID, 異動日) values (1, to_date('2026/04/01'), 1, to_date('2026/04/01'))
/
insert into BASIC.RK区分別記録 (運用ID, イベント日, イベントID, 項目ID, 汎用項目ID, 適用開始日, 記録値TEXT) values (1, to_date('2026/04/01'), 1, 1, 1, to_date('2026/04/01'), '長男夫婦と別居。入所前は独居')
/
insert into BASIC.RK区分別記録 (運用ID, イベント日, イベントID, 項目ID, 汎用項目ID, 適用開始日, 記録値TEXT) values (1, to_date('2026/04/01'), 1, 2, 1, to_date('2026/04/01'), '長男 中村 一郎（デモ市在住）')
/
insert into BASIC.RK区分別記録 (運用ID, イベント日, イベントID, 項目ID, 汎用項目ID, 適用開始日, 記録値TEXT) values (1, to_date('2026/04/01'), 1, 3, 1, to_date('2026/04/01'), '俳句、ラジオ体操')
/
