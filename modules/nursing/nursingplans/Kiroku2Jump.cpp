/*
 * Looks up the program that shows a plan's record II and builds the strings that go with it. The
 * search runs from the plan's group and project to the project's matching task, and from there to
 * the program registered under the project's operation type. The caller's key is filled along the
 * way, so after a null result it can hold just some of its ids.
 */
#include "modules/nursing/nursingplans/Kiroku2Jump.h"

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/rtl/DateTime.h"

const TZXProgram* fFindKiroku2Program(TFuncParam* AContext, const TZLKangoKeikakusyo& APlan, TZXOpenKey& AKey)
{
    const TZXOpenKey& planKey = *APlan.ZXOpenKey();
    AKey.ZXUnyoGroupID()->Assign(planKey.ZXUnyoGroupID());
    AKey.ZXUnyoProjectID()->Assign(planKey.ZXUnyoProjectID());
    AKey.ZXRiyosyaID()->Assign(planKey.ZXRiyosyaID());
    if (AContext == nullptr || AContext->clMenu == nullptr)
        return nullptr;
    try {
        const TZXUnyoGroupCtrl* groups = AContext->UnyoGroupCtrl();
        const TZXUnyoProject* project =
            groups != nullptr
                ? groups->FindUnyoProject(planKey.ZXUnyoGroupID()->Number(), planKey.ZXUnyoProjectID()->Number())
                : nullptr;
        const TZXUnyoTypeCtrl* types = AContext->clMenu->UnyoTypeCtrl();
        if (project == nullptr || types == nullptr)
            return nullptr;
        AKey.ZXUnyoTypeID()->Assign(project->UnyoTypeID());
        for (int i = 0; i < project->UnyoGyomuList()->Count(); ++i) {
            const auto* task = zx::zx_cast<TZXUnyoGyomu>(project->UnyoGyomuList()->Items(i));
            // The task is known by its unit key text, and the first match decides: the loop is
            // left with its program or with null, and later tasks are not tried.
            if (task == nullptr || task->UnyoGyomuUID()->Text() != QLatin1String("UID_KANGOKIROKU2"))
                continue;
            AKey.ZXUnyoGyomuID()->Assign(task->UnyoGyomuID());
            AKey.ZXProgramID()->Assign(task->ProgramID());
            if (task->ProgramID()->IsNull() || project->UnyoTypeID()->IsNull())
                return nullptr;
            const TZXProgram* program = types->FindProgram(project->UnyoTypeID()->Number(), task->ProgramID()->Number());
            // Subject and time span belong to the program, so they stay unset in the key when the
            // registry has none.
            if (program != nullptr) {
                AKey.ZXSubjectID()->Assign(program->SubjectID());
                AKey.ZXTimeSpanID()->Assign(program->TimeSpanID());
            }
            return program;
        }
    } catch (const zx::Error&) {
        // The registry did not load: the host showed why; the screen is not opened.
    }
    return nullptr;
}

QStringList fKiroku2JumpStrings(const TZLKangoKeikakusyo& APlan, int AUserID)
{
    // A plan month held as 2024/05/17 gives "2024/05/01"; a null month gives an empty first
    // string, and the list still has five entries.
    const TZXDate& month = *APlan.ZXOpenKey()->ZXMonthDate();
    const QString date = month.IsNull() ? QString() : rtl::formatDateTime(u"yyyy/mm/dd", rtl::firstDayOfMonth(month.Date()));
    return {date, QStringLiteral("4"), QStringLiteral("1"), QString::number(AUserID), QStringLiteral("1")};
}
