-- The administrator's task definitions of タスク一覧 (task 90 of the common project 1 共通業務 of group 1): task 1 指示書期限, the end of the latest visiting-nursing instruction (task 69), warned from 30 days before; task 2 フェース見直し, 180 days after the latest face sheet (task 73), warned from 14 days before and for a recipient without one
insert into GROUPWARE.SU運用業務XML (ユーザーID, 運用グループID, 運用事業ID, 運用業務ID, 環境XMLデータ) values (10, 1, 1, 90, '<?xml version="1.0" encoding="Shift_JIS"?>
<TaskCtrlUserEnv ClassName="TtaskcontrolUserEnv">
 <TantoRiyosyaOnly boolean="False"/>
 <TaskList>
  <Task>
   <HyojiNaiyo Value="3"/>
   <IsNoData boolean="False"/>
   <IsWarningDayCnt boolean="True"/>
   <KeikaNissuu Value=""/>
   <ProgramID Value="69"/>
   <TaskName>指示書期限</TaskName>
   <TaskNO Value="1"/>
   <TimeRangeKbn Value="1"/>
   <UnyoGroupID Value="1"/>
   <UnyoGyomuID Value="69"/>
   <UnyoProjectID Value="1"/>
   <UnyoTypeID Value="10"/>
   <WarningDayCnt Value="30"/>
  </Task>
  <Task>
   <HyojiNaiyo Value="2"/>
   <IsNoData boolean="True"/>
   <IsWarningDayCnt boolean="True"/>
   <KeikaNissuu Value="180"/>
   <ProgramID Value="73"/>
   <TaskName>フェース見直し</TaskName>
   <TaskNO Value="2"/>
   <TimeRangeKbn Value="1"/>
   <UnyoGroupID Value="1"/>
   <UnyoGyomuID Value="73"/>
   <UnyoProjectID Value="1"/>
   <UnyoTypeID Value="10"/>
   <WarningDayCnt Value="14"/>
  </Task>
 </TaskList>
</TaskCtrlUserEnv>')
/
