/*
 * Builds a table of recipients against tasks, where a cell holds the dates of the latest event
 * that answers the task for that recipient. The definitions sit in the user's environment;
 * SelectTasks refers the ones for the current business unit into CTaskList, and LoadFromDB then
 * lists the recipients and runs one query per listed task, filling the cells by task number.
 * SelectTasks therefore has to run before LoadFromDB, and SetControls before both the usage
 * history and the tasks can be read through the registry. The functions in namespace taskcontrol
 * turn a finished cell, or its absence, into a text and a warning state.
 */
#include "modules/tasks/taskcontrol/TaskControl.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/business/recipients/ZVRiyosya.h"
#include "framework/business/recipients/ZVRiyosyaView.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/rtl/DateTime.h"

#include <cmath>

using zx::publish;

// The published strings are independent of the member names: the definition classes carry a
// leading underscore, TZXTaskValue and Ttaskcontrol do not. TZXTaskRiyosya publishes nothing, and
// Ttaskcontrol leaves out CTaskList and TaskRiyosyaList.
ZX_REGISTER_CLASS(TZXTaskFutai, TZXBasic, publish(QStringLiteral("_FutaiKbnID"), &TZXTaskFutai::FutaiKbnID),
                  publish(QStringLiteral("_FutaiID"), &TZXTaskFutai::FutaiID))
ZX_REGISTER_CLASS(TZXTask, TZXBasic, publish(QStringLiteral("_TaskNO"), &TZXTask::TaskNO),
                  publish(QStringLiteral("_TaskName"), &TZXTask::TaskName),
                  publish(QStringLiteral("_UnyoGroupID"), &TZXTask::UnyoGroupID),
                  publish(QStringLiteral("_UnyoProjectID"), &TZXTask::UnyoProjectID),
                  publish(QStringLiteral("_UnyoTypeID"), &TZXTask::UnyoTypeID),
                  publish(QStringLiteral("_UnyoGyomuID"), &TZXTask::UnyoGyomuID),
                  publish(QStringLiteral("_ProgramID"), &TZXTask::ProgramID),
                  publish(QStringLiteral("_GyomuKbnID"), &TZXTask::GyomuKbnID),
                  publish(QStringLiteral("_TimeRangeKbn"), &TZXTask::TimeRangeKbn),
                  publish(QStringLiteral("_HyojiNaiyo"), &TZXTask::HyojiNaiyo),
                  publish(QStringLiteral("_KeikaNissuu"), &TZXTask::KeikaNissuu),
                  publish(QStringLiteral("_IsNoData"), &TZXTask::IsNoData),
                  publish(QStringLiteral("_IsWarningDayCnt"), &TZXTask::IsWarningDayCnt),
                  publish(QStringLiteral("_WarningDayCnt"), &TZXTask::WarningDayCnt),
                  publish(QStringLiteral("_OldKikanID"), &TZXTask::OldKikanID),
                  publish(QStringLiteral("_FutaiORList"), &TZXTask::FutaiORList),
                  publish(QStringLiteral("_FutaiANDList"), &TZXTask::FutaiANDList))
ZX_REGISTER_CLASS(TtaskcontrolUserEnv, TZXUserProgramEnv,
                  publish(QStringLiteral("_TantoRiyosyaOnly"), &TtaskcontrolUserEnv::TantoRiyosyaOnly),
                  publish(QStringLiteral("_TaskList"), &TtaskcontrolUserEnv::TaskList))
ZX_REGISTER_CLASS(TZXTaskValue, TZXBasic, publish(QStringLiteral("KeyDate"), &TZXTaskValue::KeyDate),
                  publish(QStringLiteral("KeyID"), &TZXTaskValue::KeyID),
                  publish(QStringLiteral("TaskNO"), &TZXTaskValue::TaskNO),
                  publish(QStringLiteral("TaskSTDate"), &TZXTaskValue::TaskSTDate),
                  publish(QStringLiteral("TaskEDDate"), &TZXTaskValue::TaskEDDate),
                  publish(QStringLiteral("HyojiDate"), &TZXTaskValue::HyojiDate),
                  publish(QStringLiteral("AdditionalID"), &TZXTaskValue::AdditionalID))
ZX_REGISTER_CLASS(TZXTaskRiyosya, TZXBasic)
ZX_REGISTER_CLASS(Ttaskcontrol, TZXBasic, publish(QStringLiteral("CKijunDate"), &Ttaskcontrol::CKijunDate),
                  publish(QStringLiteral("CUnyoGroupID"), &Ttaskcontrol::CUnyoGroupID),
                  publish(QStringLiteral("CUnyoProjectID"), &Ttaskcontrol::CUnyoProjectID),
                  publish(QStringLiteral("CUnyoTypeID"), &Ttaskcontrol::CUnyoTypeID),
                  publish(QStringLiteral("CRiyoKbn"), &Ttaskcontrol::CRiyoKbn),
                  publish(QStringLiteral("CRiyosyaKana"), &Ttaskcontrol::CRiyosyaKana),
                  publish(QStringLiteral("CRiyosyaSort"), &Ttaskcontrol::CRiyosyaSort),
                  publish(QStringLiteral("CTantoCD"), &Ttaskcontrol::CTantoCD),
                  publish(QStringLiteral("CTaskCtrlUserEnv"), &Ttaskcontrol::CTaskCtrlUserEnv),
                  publish(QStringLiteral("CItakuUmu"), &Ttaskcontrol::CItakuUmu),
                  publish(QStringLiteral("CItakuKikanCD"), &Ttaskcontrol::CItakuKikanCD))

namespace {

// The operation type whose tasks every business unit lists.
constexpr int kCommonUnyoType = 10;

// Source of events for a program that brings no statement of its own.
const QString kEventView = QStringLiteral("GROUPWARE.REイベント記録VIEW");
const QString kKikanPlaceholder = QStringLiteral(":KikanID");

// Gives a null number a meaning chosen by the caller: -1 where an ID should match no ordinary
// entry, otherwise the default of the setting.
int numberOr(const TZXNumber& ANumber, int AFallback)
{
    return ANumber.IsNull() ? AFallback : ANumber.Number();
}

// The latest record per recipient: ordered by the period's start, then its end, both
// descending, over the recipient's whole partition.
QString latestOf(const QString& AColumn, bool AByStartOnly = false)
{
    // All rows of a recipient get the same value, so the distinct select in LoadTask shrinks them
    // to one row. The where clause is applied before the window, so "latest" means the latest
    // event that meets the task's conditions: if the May event lacks a required attribute and the
    // April one has it, April's is returned. The column keeps its own name as alias, which is the
    // name the result is read by.
    return QStringLiteral("first_value(a.%1) over (partition by a.利用者ID order by a.抽出期間S desc%2 "
                          "rows between unbounded preceding and unbounded following) %1")
        .arg(AColumn, AByStartOnly ? QString() : QStringLiteral(", a.抽出期間E desc"));
}

// "(a.付帯区分ID1 = :K and a.付帯ID1 = :V) or (a.付帯区分ID2 = :K and a.付帯ID2 = :V)" on
// parameters of their own.
QString attributeCondition(TZXSQL& ASql, const TZXTaskFutai& AFutai, const QString& AName)
{
    // AName must be unique within the statement, since it prefixes the four parameters: "And0"
    // gives And0K1, And0V1, And0K2 and And0V2. Both slots are given the same pair of values.
    const QString kind = AName + QStringLiteral("K");
    const QString value = AName + QStringLiteral("V");
    // These calls register the parameters; the condition that uses them is only returned as text,
    // and the caller has to add it to the same statement.
    ASql.AddWhereParam(kind + QLatin1Char('1'), AFutai.FutaiKbnID);
    ASql.AddWhereParam(value + QLatin1Char('1'), AFutai.FutaiID);
    ASql.AddWhereParam(kind + QLatin1Char('2'), AFutai.FutaiKbnID);
    ASql.AddWhereParam(value + QLatin1Char('2'), AFutai.FutaiID);
    // For "Or0" and slot 1 this yields (a.付帯区分ID1 = :Or0K1 and a.付帯ID1 = :Or0V1). Kind and value
    // are compared within one slot, so a kind in slot 1 and a value in slot 2 do not make a match.
    const auto slot = [&](QChar ASlot) {
        return QStringLiteral("(a.付帯区分ID") + ASlot + QStringLiteral(" = :") + kind + ASlot + QStringLiteral(" and a.付帯ID") +
               ASlot + QStringLiteral(" = :") + value + ASlot + QLatin1Char(')');
    };
    // The outer brackets keep the "or" together when the text is combined with other conditions.
    return QLatin1Char('(') + slot(QLatin1Char('1')) + QStringLiteral(" or ") + slot(QLatin1Char('2')) + QLatin1Char(')');
}

} // namespace

// One attribute an event may carry, as a pair of kind and value. An event matches if it has the
// pair in either of its two slots.
TZXTaskFutai::TZXTaskFutai(TObject* AOwner)
    : TZXBasic(AOwner),
      FutaiKbnID(MemberInsert(std::make_unique<TZXText>())),
      FutaiID(MemberInsert(std::make_unique<TZXText>()))
{
}

// One task definition. Its settings may be null, and the readers in this code supply the default:
// HyojiNaiyo and TimeRangeKbn count as 1, KeikaNissuu and WarningDayCnt as 0. An event has to
// match all pairs of FutaiANDList and at least one of FutaiORList; an empty list sets no
// condition.
TZXTask::TZXTask(TObject* AOwner)
    : TZXBasic(AOwner),
      TaskNO(MemberInsert(std::make_unique<TZXAutoNumber>())),
      TaskName(MemberInsert(std::make_unique<TZXText>())),
      UnyoGroupID(MemberInsert(std::make_unique<TZXNumber>())),
      UnyoProjectID(MemberInsert(std::make_unique<TZXNumber>())),
      UnyoTypeID(MemberInsert(std::make_unique<TZXNumber>())),
      UnyoGyomuID(MemberInsert(std::make_unique<TZXNumber>())),
      ProgramID(MemberInsert(std::make_unique<TZXNumber>())),
      GyomuKbnID(MemberInsert(std::make_unique<TZXNumber>())),
      TimeRangeKbn(MemberInsert(std::make_unique<TZXNumber>())),
      HyojiNaiyo(MemberInsert(std::make_unique<TZXNumber>())),
      KeikaNissuu(MemberInsert(std::make_unique<TZXNumber>())),
      IsNoData(MemberInsert(std::make_unique<TZXBoolean>())),
      IsWarningDayCnt(MemberInsert(std::make_unique<TZXBoolean>())),
      WarningDayCnt(MemberInsert(std::make_unique<TZXNumber>())),
      OldKikanID(MemberInsert(std::make_unique<TZXKikanID>())),
      FutaiORList(MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXTaskFutai>()))),
      FutaiANDList(MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXTaskFutai>())))
{
    // A new task of a list takes the next number of the list.
    AutoNumberInsert(TaskNO, atCreating);
}

// The settings one user keeps for a business unit. The guard's key values are functions, so they
// are taken from the open key at the time they are called and follow a key that is filled after
// construction.
TtaskcontrolUserEnv::TtaskcontrolUserEnv(TObject* AOwner)
    : TZXUserProgramEnv(AOwner),
      TantoRiyosyaOnly(MemberInsert(std::make_unique<TZXBoolean>())),
      TaskList(MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXTask>())))
{
    TantoRiyosyaOnly->SetValue(true);
    // The user's definitions are one row without stamps: the row as stored is the
    // version, so that a copy read before the same user saved them on another
    // workstation is refused rather than undoing that save.
    SetRecordGuard(TZXRecordGuard::Compared(
        TZXGuardedRows{QStringLiteral("GROUPWARE.SU運用業務XML"),
                       {{QStringLiteral("ユーザーID"), [this] { return ZXOpenKey()->ZXUserID(); }},
                        {QStringLiteral("運用グループID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
                        {QStringLiteral("運用事業ID"), [this] { return ZXOpenKey()->ZXUnyoProjectID(); }},
                        {QStringLiteral("運用業務ID"), [this] { return ZXOpenKey()->ZXUnyoGyomuID(); }}}}));
    // The document's root is named for the environment, not after the class; the rest
    // is filtered as every environment is.
    SetOnXMLFilterSet([this, base = OnXMLFilterSet()](TZXData* AOwner, TObject* AParent, TObject* AObject,
                                                      const QString& ADefault, QString& AName, bool& ACancel) {
        // The root is the object without a parent that is this environment itself. Anything else
        // goes to the previous filter, which was captured before this one replaced it; capturing
        // it later would make the filter call itself.
        if (AParent == nullptr && AObject == this)
            AName = QStringLiteral("TaskCtrlUserEnv");
        else if (base)
            base(AOwner, AParent, AObject, ADefault, AName, ACancel);
    });
}

void TtaskcontrolUserEnv::Clear()
{
    // The default is set after the base class has cleared, so a cleared environment starts with
    // the same flag as a new one.
    TZXUserProgramEnv::Clear();
    TantoRiyosyaOnly->SetValue(true);
}

TZXTask* TtaskcontrolUserEnv::Task(int AIndex) const
{
    return zx::zx_cast<TZXTask>(TaskList->Items(AIndex));
}

// One cell of the table: the event found for a task, its period, and HyojiDate, the date to show,
// which LoadTask derives from that period.
TZXTaskValue::TZXTaskValue(TObject* AOwner)
    : TZXBasic(AOwner),
      KeyDate(MemberInsert(std::make_unique<TZXDate>())),
      KeyID(MemberInsert(std::make_unique<TZXNumber>())),
      TaskNO(MemberInsert(std::make_unique<TZXNumber>())),
      TaskSTDate(MemberInsert(std::make_unique<TZXDate>())),
      TaskEDDate(MemberInsert(std::make_unique<TZXDate>())),
      HyojiDate(MemberInsert(std::make_unique<TZXDate>())),
      AdditionalID(MemberInsert(std::make_unique<TZXNumber>()))
{
}

// One row of the table. The recipient's identity is held in the row's open key rather than in a
// member, and the cells are in TaskValueList, found by task number and not by position.
TZXTaskRiyosya::TZXTaskRiyosya(TObject* AOwner)
    : TZXBasic(AOwner),
      RiyoKbnRyakuName(MemberInsert(std::make_unique<TZXText>())),
      RiyoKbnID(MemberInsert(std::make_unique<TZXNumber>())),
      TaskValueList(MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXTaskValue>())))
{
}

TZXTaskValue* TZXTaskRiyosya::FindTaskValue(int ATaskNO) const
{
    // A value without a number is passed over, so it can't be taken for task 0.
    for (int i = 0; i < TaskValueList->Count(); ++i) {
        auto* value = zx::zx_cast<TZXTaskValue>(TaskValueList->Items(i));
        if (value != nullptr && !value->TaskNO->IsNull() && value->TaskNO->Number() == ATaskNO)
            return value;
    }
    // Null means that no event was found for the task. CellWarns and CellText treat that as a
    // state of its own.
    return nullptr;
}

Ttaskcontrol::Ttaskcontrol(TObject* AOwner)
    : TZXBasic(AOwner),
      CKijunDate(KeyInsert(std::make_unique<TZXDate>())),
      CUnyoGroupID(KeyInsert(std::make_unique<TZXNumber>())),
      CUnyoProjectID(KeyInsert(std::make_unique<TZXNumber>())),
      CUnyoTypeID(KeyInsert(std::make_unique<TZXNumber>())),
      CRiyoKbn(KeyInsert(std::make_unique<TZXNumber>())),
      CRiyosyaKana(KeyInsert(std::make_unique<TZXText>())),
      CRiyosyaSort(KeyInsert(std::make_unique<TZXText>())),
      CTantoCD(KeyInsert(std::make_unique<TZXNumber>())),
      CTaskCtrlUserEnv(KeyInsert(std::make_unique<TtaskcontrolUserEnv>(this))),
      CTaskList(KeyInsert(std::make_unique<TZXList>(this, TZXDataClass::Of<TZXTask>()))),
      CItakuUmu(KeyInsert(std::make_unique<TZXText>())),
      CItakuKikanCD(KeyInsert(std::make_unique<TZXNumber>())),
      TaskRiyosyaList(MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXTaskRiyosya>())))
{
    // The tasks in this list live in the environment's TaskList and are merely referred to here,
    // so the list is not to link them as items of its own.
    CTaskList->SetItemLinked(false);
}

void Ttaskcontrol::SetControls(TZXUnyoTypeCtrl* AUnyoTypeCtrl, TZXUnyoGroupCtrl* AUnyoGroupCtrl)
{
    // Both pointers are kept for later loads, so the controls have to outlive them. Without a type
    // control LoadTask finds no program and leaves the task without values.
    FUnyoTypeCtrl = AUnyoTypeCtrl;
    FUnyoGroupCtrl = AUnyoGroupCtrl;
}

TZXTask* Ttaskcontrol::ShownTask(int AIndex) const
{
    return zx::zx_cast<TZXTask>(CTaskList->Items(AIndex));
}

TZXTaskRiyosya* Ttaskcontrol::Row(int AIndex) const
{
    return zx::zx_cast<TZXTaskRiyosya>(TaskRiyosyaList->Items(AIndex));
}

void Ttaskcontrol::SelectTasks()
{
    // Rebuilt from scratch, so calling it again after a change of unit or definitions leaves no
    // old or doubled entries. LoadFromDB goes by this list and not by TaskList, so such a change
    // has no effect until this has run.
    CTaskList->Clear();
    for (int i = 0; i < CTaskCtrlUserEnv->TaskList->Count(); ++i) {
        TZXTask* task = CTaskCtrlUserEnv->Task(i);
        if (task == nullptr)
            continue;
        const bool common = numberOr(*task->UnyoTypeID, -1) == kCommonUnyoType;
        // Group and project must both match. With unit 2/5 selected, a task of 2/5 is listed and
        // one of 2/6 is not. While either key is null, just the common tasks are left.
        const bool ofUnit = !CUnyoGroupID->IsNull() && !CUnyoProjectID->IsNull() &&
                            numberOr(*task->UnyoGroupID, -1) == CUnyoGroupID->Number() &&
                            numberOr(*task->UnyoProjectID, -1) == CUnyoProjectID->Number();
        if (common || ofUnit)
            CTaskList->AddRef(task);
    }
}

TZXTaskRiyosya* Ttaskcontrol::FindTaskRiyosya(const QString& ARiyosyaID) const
{
    // Rows are compared by the text of the recipient's ID, the same form in which LoadTask reads
    // it from the result.
    for (int i = 0; i < TaskRiyosyaList->Count(); ++i)
        if (TZXTaskRiyosya* row = Row(i); row->ZXOpenKey()->ZXRiyosyaID()->Text() == ARiyosyaID)
            return row;
    return nullptr;
}

bool Ttaskcontrol::LoadFromDB()
{
    // With UpdTaskRiyosya set, one row is refreshed and the recipient list stays as it is. Its
    // cells are emptied first, because LoadTask writes only what it finds: a cell whose event no
    // longer exists would otherwise stay.
    if (UpdTaskRiyosya != nullptr) {
        UpdTaskRiyosya->TaskValueList->Clear();
    } else {
        TZXBasic::LoadFromDB();
        LoadRecipients();
    }
    // The rows have to exist by now, since LoadTask drops results for recipients that have none.
    for (int i = 0; i < CTaskList->Count(); ++i)
        if (TZXTask* task = ShownTask(i))
            LoadTask(*task);
    // The request for a single row holds for one load; the next call reads everything again unless
    // it is set anew.
    UpdTaskRiyosya = nullptr;
    return true;
}

void Ttaskcontrol::LoadRecipients()
{
    // The usage history is read for the same base date and unit as the recipients below, so that
    // the usage category shown in a row belongs to that date.
    const TZXSystemConnection connection = TZXSystemConnection{}.Resolved();
    TZBRiyoRirekiView history;
    history.SetQuery(connection.Query);
    history.SetControls(FUnyoTypeCtrl, FUnyoGroupCtrl);
    history.CKijunDate()->Assign(CKijunDate);
    history.CUnyoGroupID()->Assign(CUnyoGroupID);
    history.CUnyoProjectID()->Assign(CUnyoProjectID);
    history.CUnyoTypeID()->Assign(CUnyoTypeID);
    history.LoadFromDB();

    TZVRiyosyaView recipients;
    recipients.OpenKeyAssign(ZXOpenKey());
    recipients.SetUnyoGroupCtrl(FUnyoGroupCtrl);
    recipients.CRiyosyaKana()->Assign(CRiyosyaKana);
    recipients.CHyojiJyun()->Assign(CRiyosyaSort);
    // The person in charge narrows the list only if the user asked for it; otherwise CTantoCD has
    // no effect on the recipients.
    if (CTaskCtrlUserEnv->TantoRiyosyaOnly->Value())
        recipients.CSienSenmonin()->Assign(CTantoCD);
    recipients.CRiyoJyokyo()->SetText(QStringLiteral("1"));
    recipients.CUnyoGroupID()->Assign(CUnyoGroupID);
    recipients.CUnyoProjectID()->Assign(CUnyoProjectID);
    recipients.CKijyunbi()->Assign(CKijunDate);
    recipients.CItakuUmu()->Assign(CItakuUmu);
    recipients.CItakuKikanCD()->Assign(CItakuKikanCD);
    recipients.LoadFromDB();

    for (int i = 0; i < recipients.RiyosyaList()->Count(); ++i) {
        const auto* recipient = zx::zx_cast<TZVRiyosya>(recipients.RiyosyaList()->Items(i));
        if (recipient == nullptr)
            continue;
        auto* row = zx::zx_cast<TZXTaskRiyosya>(TaskRiyosyaList->ZXAdd());
        // The key is copied before the names are set, because the names are stored in the row's
        // own key and a later copy could replace them.
        row->OpenKeyAssign(recipient->ZXOpenKey());
        TZXRiyosyaID& id = *row->ZXOpenKey()->ZXRiyosyaID();
        id.SetRiyosyaName(recipient->PersonName()->GetFullName(0));
        id.SetRiyosyaKanaName(recipient->PersonName()->GetFullName(1));
        id.SetRiyosyaNameWithComment(recipient->ZXOpenKey()->ZXRiyosyaID()->GetRiyosyaNameWithComment());
        // A recipient without a usage record keeps the row, with both category members left unset.
        // The values are assigned to the row because the history is local to this method.
        if (const TZBRiyoRireki* usage = history.FindRiyosya(id.Text())) {
            row->RiyoKbnRyakuName->Assign(usage->RiyoKbnRyakuName());
            row->RiyoKbnID->Assign(usage->RiyoKbnID());
        }
    }
}

void Ttaskcontrol::LoadTask(TZXTask& ATask)
{
    // Type and program together identify the registry entry. A null ID is looked up as -1, and if
    // nothing is found the task gets no cells while the other tasks still load.
    const TZXProgram* program =
        FUnyoTypeCtrl != nullptr ? FUnyoTypeCtrl->FindProgram(numberOr(*ATask.UnyoTypeID, -1), numberOr(*ATask.ProgramID, -1))
                                 : nullptr;
    if (program == nullptr)
        return;
    // A program may bring its own select to stand in for the event view. It is wrapped in brackets
    // as table "a", so it must deliver the columns used below, including 利用者ID, the period, the
    // unit and, if attributes are asked for, both attribute slots. Text of nothing but blanks
    // counts as none.
    const QString subSql = program->OldEventRecViewSubSQL()->Text().trimmed();
    const bool plainView = subSql.isEmpty();

    // Declared before the statement and so destroyed after it: the bound value remains valid for
    // as long as the statement exists.
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}, rmSelect);
    // Needed for one row per recipient: the window functions repeat the latest values on each
    // matching event, and distinct folds these equal rows together.
    sql.SetIsDistinct(true);
    sql.AddTable(plainView ? kEventView : QStringLiteral("(") + subSql + QStringLiteral(")"), QStringLiteral("a"));
    // The organisation the registry's statement is written for is bound, never pasted.
    if (!plainView && program->UseKikanID()->Value() && subSql.contains(kKikanPlaceholder, Qt::CaseInsensitive) &&
        !ATask.OldKikanID->IsNull())
        sql.AddWhereParam(QStringLiteral("KikanID"), values.Number(ATask.OldKikanID->Number()));
    sql.AddField(QStringLiteral("a.利用者ID"));
    for (const char* column : {"イベント日", "イベントID", "抽出期間S", "抽出期間E", "時間範囲ID"})
        sql.AddField(latestOf(QString::fromUtf8(column)));
    // Ordered by the start alone, unlike the columns above, so among events with the same start
    // the end date does not decide this value.
    sql.AddField(latestOf(QStringLiteral("サービス機関ID"), true));
    sql.AddWhere(QStringLiteral("a.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), ATask.UnyoGroupID);
    sql.AddWhere(QStringLiteral("a.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), ATask.UnyoProjectID);
    // The business ID is asked of the shared view alone; a program's own select need not have that
    // column.
    if (plainView)
        sql.AddWhere(QStringLiteral("a.運用業務ID = :UnyoGyomuID"), QStringLiteral("UnyoGyomuID"), ATask.UnyoGyomuID);
    // A null category means no restriction, so events of all categories count.
    if (!ATask.GyomuKbnID->IsNull())
        sql.AddWhere(QStringLiteral("a.業務区分ID = :GyomuKbnID"), QStringLiteral("GyomuKbnID"), ATask.GyomuKbnID);
    // In a single-row refresh the query is limited to that recipient, which leaves the other rows'
    // cells alone.
    if (UpdTaskRiyosya != nullptr)
        sql.AddWhere(QStringLiteral("a.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"),
                     UpdTaskRiyosya->ZXOpenKey()->ZXRiyosyaID());
    // The period's start decides which event is the latest and is the base of the date shown, so
    // events without one are left out before the window is evaluated.
    sql.AddWhereString(QStringLiteral("a.抽出期間S is not null"));
    // With setting 2 the period is tested against the whole month of the base date: for 17 May the
    // range runs from 1 May to 31 May. With another setting, or without a base date, events of any
    // time count.
    if (numberOr(*ATask.TimeRangeKbn, 1) == 2 && !CKijunDate->IsNull()) {
        const TDateTime first = rtl::firstDayOfMonth(CKijunDate->Date());
        sql.AddWhereDateRange(QStringLiteral("a.抽出期間S"), QStringLiteral("a.抽出期間E"), first, rtl::lastDayOfMonth(first));
    }
    // Each pair becomes a condition of its own, and the index keeps its parameters apart from
    // those of the other pairs. As an event has two slots, three different pairs in this list
    // can't all be met.
    for (int i = 0; i < ATask.FutaiANDList->Count(); ++i)
        if (const auto* futai = zx::zx_cast<TZXTaskFutai>(ATask.FutaiANDList->Items(i)))
            sql.AddWhereString(attributeCondition(sql, *futai, QStringLiteral("And%1").arg(i)));
    // The alternatives are gathered first and added as one bracketed condition. With no entries
    // nothing is added, since empty brackets would not be valid SQL.
    QStringList anyOf;
    for (int i = 0; i < ATask.FutaiORList->Count(); ++i)
        if (const auto* futai = zx::zx_cast<TZXTaskFutai>(ATask.FutaiORList->Items(i)))
            anyOf << attributeCondition(sql, *futai, QStringLiteral("Or%1").arg(i));
    if (!anyOf.isEmpty())
        sql.AddWhereString(QStringLiteral("(") + anyOf.join(QStringLiteral(" or ")) + QStringLiteral(")"));
    sql.Run();
    if (sql.Error())
        return;
    // This number ties a cell to its task, so the numbers have to be unique among the listed
    // tasks; two tasks with the same one would write to the same cell.
    const int taskNO = numberOr(*ATask.TaskNO, 0);
    for (; !sql.GetEOF(); sql.Next()) {
        TZXTaskRiyosya* row = FindTaskRiyosya(sql.LoadString(QStringLiteral("利用者ID")));
        // The query knows nothing of the filters on name, person in charge or outsourcing, so it
        // can return recipients who are not in the table. They are skipped.
        if (row == nullptr)
            continue;
        // An existing cell is overwritten rather than joined by a second one, because
        // FindTaskValue would go on returning the first.
        TZXTaskValue* value = row->FindTaskValue(taskNO);
        if (value == nullptr) {
            value = zx::zx_cast<TZXTaskValue>(row->TaskValueList->ZXAdd());
            value->TaskNO->SetNumber(taskNO);
        }
        sql.LoadClass(QStringLiteral("サービス機関ID"), ATask.OldKikanID);
        sql.LoadClass(QStringLiteral("イベント日"), value->KeyDate);
        sql.LoadClass(QStringLiteral("イベントID"), value->KeyID);
        sql.LoadClass(QStringLiteral("抽出期間S"), value->TaskSTDate);
        sql.LoadClass(QStringLiteral("抽出期間E"), value->TaskEDDate);
        // The date shown is derived after the period has been loaded, as all cases build on it.
        // Setting 2 counts days from the start: 1 April with KeikaNissuu 30 gives 1 May. Setting 3
        // takes the end of the period.
        switch (numberOr(*ATask.HyojiNaiyo, 1)) {
        case 2:
            // Without a start there is nothing to count from, so the date is emptied, which also
            // removes one left in a reused cell.
            if (value->TaskSTDate->IsNull())
                value->HyojiDate->Clear();
            else
                value->HyojiDate->SetDate(value->TaskSTDate->Date() + numberOr(*ATask.KeikaNissuu, 0));
            break;
        case 3:
            value->HyojiDate->Assign(value->TaskEDDate);
            break;
        // Setting 1, a null setting and unknown values all show the start of the period.
        default:
            value->HyojiDate->Assign(value->TaskSTDate);
            break;
        }
    }
    sql.Fin();
}

namespace taskcontrol {

int DaysUntil(double ADueDate, double AToday)
{
    // Cuts toward zero, not down. A due date of 45000 seen at 45000.75 gives -0.75 and so 0, still
    // today; rounding down would make it -1. In the same way 45002 gives 1.25 and so 1.
    return static_cast<int>(std::trunc(ADueDate - AToday));
}

bool CellWarns(const TZXTask& ATask, const TZXTaskValue* AValue, double AToday)
{
    // A missing event has no date to measure, so the task's own flag for that case decides,
    // whatever the day count says.
    if (AValue == nullptr)
        return ATask.IsNoData->Value();
    // An event whose date is empty does not warn, even if IsNoData is set, because an event does
    // exist.
    if (!ATask.IsWarningDayCnt->Value() || AValue->HyojiDate->IsNull())
        return false;
    // The limit itself is included, and overdue dates warn too because their count is zero or
    // negative. With a limit of 7, a date 7 days ahead and one 3 days past both warn, and one 8
    // days ahead does not. A null limit warns from the due day on.
    return DaysUntil(AValue->HyojiDate->Date(), AToday) <= numberOr(*ATask.WarningDayCnt, 0);
}

QString CellText(const TZXTaskValue* AValue)
{
    // The two placeholders keep apart what CellWarns keeps apart: no event at all here, and below
    // an event that has no date to show.
    if (AValue == nullptr)
        return QStringLiteral("（なし）");
    if (AValue->HyojiDate->IsNull())
        return QStringLiteral("･･･");
    // Dates are shown in the short form of the Japanese era calendar.
    return AValue->HyojiDate->WarekiShortString();
}

} // namespace taskcontrol
