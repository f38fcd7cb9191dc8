/*
 * Answers an event record's questions about its surroundings by passing them on to the menu
 * object, adding the group, project and task given at construction where a rights check needs
 * them.
 */
#include "framework/system/ZXProgramHost.h"

#include "framework/core/ZXErrors.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

TZXProgramHost::TZXProgramHost(TTessivaneAppEx& AApplication, int AUnyoGroupID, int AUnyoProjectID,
                               int AUnyoGyomuID)
    : FApplication(AApplication)
    , FUnyoGroupID(AUnyoGroupID)
    , FUnyoProjectID(AUnyoProjectID)
    , FUnyoGyomuID(AUnyoGyomuID)
{
}

int TZXProgramHost::UserID() const
{
    // A user whose ID is null counts as no user.
    const TZXUser* user = FApplication.User();
    return user != nullptr && !user->UserID()->IsNull() ? user->UserID()->Number() : 0;
}

bool TZXProgramHost::CheckAccessRight(int AOperationKind)
{
    return FApplication.CheckAccessRight(AOperationKind, FUnyoGroupID, FUnyoProjectID, FUnyoGyomuID);
}

TZXSecurityCtrl* TZXProgramHost::SecurityCtrl()
{
    return FApplication.SecurityCtrl();
}

TZXSystemCtrl* TZXProgramHost::SystemCtrl()
{
    return FApplication.SystemCtrl();
}

TZXUnyoTypeCtrl* TZXProgramHost::UnyoTypeCtrl()
{
    // The menu object reports a failed load by throwing zx::Error; it becomes null here, so
    // callers test the pointer. Other exceptions still pass through.
    try {
        return FApplication.UnyoTypeCtrl();
    } catch (const zx::Error&) {
        return nullptr;
    }
}

TZXUnyoGroupCtrl* TZXProgramHost::UnyoGroupCtrl()
{
    try {
        return FApplication.UnyoGroupCtrl();
    } catch (const zx::Error&) {
        return nullptr;
    }
}
