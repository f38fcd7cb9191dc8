#pragma once

// The follow-up tasks of the recipients: each user defines tasks, each the latest record
// of one business (optionally of one business kind and with attribute conditions), and
// the list shows per recipient the due date each task derives from that record's period.
//
// The definitions are the user's program environment (stored as XML by the framework,
// and as a file of the same text). The list loads the recipients of a business unit and
// then runs one query per task that returns each recipient's latest record.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXProgramEnv.h"

#include <QString>

class TZXUnyoTypeCtrl;
class TZXUnyoGroupCtrl;

// An attribute condition: a record holds it when one of its two attribute slots holds
// exactly this kind and value.
class TZXTaskFutai : public TZXBasic {
    ZX_CLASS(TZXTaskFutai)
public:
    explicit TZXTaskFutai(TObject* AOwner = nullptr);
    TZXText* const FutaiKbnID;
    TZXText* const FutaiID;
};

// How a task's due date is taken from the record's period.
enum class TTaskHyojiNaiyo { PeriodStart = 1, StartPlusDays = 2, PeriodEnd = 3 };

// One task definition.
class TZXTask : public TZXBasic {
    ZX_CLASS(TZXTask)
public:
    explicit TZXTask(TObject* AOwner = nullptr);
    TZXAutoNumber* const TaskNO;
    // The column title; may hold a line break.
    TZXText* const TaskName;
    TZXNumber* const UnyoGroupID;
    TZXNumber* const UnyoProjectID;
    TZXNumber* const UnyoTypeID;
    TZXNumber* const UnyoGyomuID;
    TZXNumber* const ProgramID;
    // Empty: the whole business.
    TZXNumber* const GyomuKbnID;
    // 1 every period, 2 only records whose period overlaps the reference date's month.
    TZXNumber* const TimeRangeKbn;
    // 1 period start, 2 start plus KeikaNissuu days, 3 period end.
    TZXNumber* const HyojiNaiyo;
    TZXNumber* const KeikaNissuu;
    TZXBoolean* const IsNoData;
    TZXBoolean* const IsWarningDayCnt;
    TZXNumber* const WarningDayCnt;
    // The service organisation of the business; each query overwrites it with the
    // organisation of the latest record it read.
    TZXKikanID* const OldKikanID;
    TZXList* const FutaiORList;
    TZXList* const FutaiANDList;
};

// The user's task definitions: per user, operation group, business unit and business.
// Its XML document's root is "TaskCtrlUserEnv".
class TtaskcontrolUserEnv : public TZXUserProgramEnv {
    ZX_CLASS(TtaskcontrolUserEnv)
public:
    explicit TtaskcontrolUserEnv(TObject* AOwner = nullptr);
    // Cleared, the environment lists only the user's own recipients.
    void Clear() override;
    // List only the recipients the signed-in user's staff member is responsible for.
    TZXBoolean* const TantoRiyosyaOnly;
    TZXList* const TaskList;
    TZXTask* Task(int AIndex) const;
};

// One task's result for one recipient.
class TZXTaskValue : public TZXBasic {
    ZX_CLASS(TZXTaskValue)
public:
    explicit TZXTaskValue(TObject* AOwner = nullptr);
    TZXDate* const KeyDate;
    TZXNumber* const KeyID;
    TZXNumber* const TaskNO;
    TZXDate* const TaskSTDate;
    TZXDate* const TaskEDDate;
    TZXDate* const HyojiDate;
    TZXNumber* const AdditionalID;
};

// One recipient row: the key carries the recipient with his name, kana name and comment.
class TZXTaskRiyosya : public TZXBasic {
    ZX_CLASS(TZXTaskRiyosya)
public:
    explicit TZXTaskRiyosya(TObject* AOwner = nullptr);
    TZXText* const RiyoKbnRyakuName;
    TZXNumber* const RiyoKbnID;
    TZXList* const TaskValueList;
    // The value of the task of that number; none when the recipient has none.
    TZXTaskValue* FindTaskValue(int ATaskNO) const;
};

// The due-task list of a business unit at a reference date.
class Ttaskcontrol : public TZXBasic {
    ZX_CLASS(Ttaskcontrol)
public:
    explicit Ttaskcontrol(TObject* AOwner = nullptr);

    TZXDate* const CKijunDate;
    TZXNumber* const CUnyoGroupID;
    TZXNumber* const CUnyoProjectID;
    TZXNumber* const CUnyoTypeID;
    // The screen's filters (applied by the screen, not by the load).
    TZXNumber* const CRiyoKbn;
    TZXText* const CRiyosyaKana;
    // The recipient order handed to the recipient view.
    TZXText* const CRiyosyaSort;
    TZXNumber* const CTantoCD;
    TtaskcontrolUserEnv* const CTaskCtrlUserEnv;
    // The tasks shown for the unit (not owned); a condition of the load, which keeps it.
    TZXList* const CTaskList;
    // "1" not entrusted, "2" entrusted.
    TZXText* const CItakuUmu;
    TZXNumber* const CItakuKikanCD;

    TZXList* const TaskRiyosyaList;
    // Set while only that recipient's values are refreshed.
    TZXTaskRiyosya* UpdTaskRiyosya = nullptr;

    // The registries the load reads: the operation types with their programs, and the
    // operation groups for the recipient view.
    void SetControls(TZXUnyoTypeCtrl* AUnyoTypeCtrl, TZXUnyoGroupCtrl* AUnyoGroupCtrl);

    // The recipients with their values, or only UpdTaskRiyosya's values; a failing
    // task query is shown and leaves the values read before it. Always true.
    bool LoadFromDB() override;
    // CTaskList: in the user's order, every task of operation type 10 and every task of
    // the selected group and unit.
    void SelectTasks();
    TZXTaskRiyosya* FindTaskRiyosya(const QString& ARiyosyaID) const;
    TZXTask* ShownTask(int AIndex) const;
    TZXTaskRiyosya* Row(int AIndex) const;

private:
    void LoadRecipients();
    void LoadTask(TZXTask& ATask);

    TZXUnyoTypeCtrl* FUnyoTypeCtrl = nullptr;
    TZXUnyoGroupCtrl* FUnyoGroupCtrl = nullptr;
};

namespace taskcontrol {

// Whole days from ATodays to the due date, the fraction cut off (negative when past).
int DaysUntil(double ADueDate, double AToday);

// Whether the task's cell warns: a value warns when the due date is at most the warning
// days away (past dates too) and the task warns on near dates; no value warns when the
// task warns without data.
bool CellWarns(const TZXTask& ATask, const TZXTaskValue* AValue, double AToday);

// The cell's text: the due date as a short era date, "･･･" for a value without one,
// "（なし）" without a value.
QString CellText(const TZXTaskValue* AValue);

} // namespace taskcontrol
