/*
 * Stamps a project held by the host with the time of a change and stores it, and supplies the time
 * for such stamps from the database server or, without a query, from the local clock.
 */
#include "framework/system/UnyoProjectStamp.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "platform/db/Query.h"

namespace textgrid {

bool stampUnyoProject(int AUnyoGroupID, int AUnyoProjectID, ProjectStampMember AMember, rtl::TDateTime ATime)
{
    if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr)
        return true;
    TZXUnyoGroupCtrl* controller = nullptr;
    try {
        controller = gFuncParam->clMenu->UnyoGroupCtrl();
    } catch (const zx::Error& error) {
        ZXR().MError(error.message());
        return false;
    }
    TZXUnyoProject* project = controller != nullptr ? controller->FindUnyoProject(AUnyoGroupID, AUnyoProjectID) : nullptr;
    if (project == nullptr)
        return true;
    // AMember picks which of the project's times is set, so one routine serves several kinds of
    // change.
    AMember(*project)->SetDateTime(ATime);
    return project->SaveUpdateDateTimes();
}

std::optional<rtl::TDateTime> serverTime()
{
    if (gFuncParam == nullptr || gFuncParam->clQuery2 == nullptr)
        return rtl::now();
    const rtl::TDateTime server = ZXR().ORAGetSystemDate(*gFuncParam->clQuery2);
    // Zero or less counts as a failed read, and the local clock is not used instead.
    if (server <= 0)
        return std::nullopt;
    return server;
}

} // namespace textgrid
