/*
 * Reads the signed-in user from the module runtime's context and takes the managed staff codes
 * from that user's configuration.
 */
#include "modules/nursing/visitapproval/ManagedStaff.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXStringList.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"

TZXModuleRuntime& ZXModuleRuntime();

namespace visitapproval {

TZXUser* SignedInUser()
{
    TFuncParam* context = ZXModuleRuntime().FuncParam();
    return context != nullptr && context->clMenu != nullptr ? context->clMenu->User() : nullptr;
}

QStringList ManagedStaff()
{
    const TZXUser* user = SignedInUser();
    // Without a user the list is empty, the same as for a user who manages nobody.
    return user != nullptr ? user->UserConfig()->KanriSyokuinList()->Strings() : QStringList();
}

} // namespace visitapproval
