/*
 * Reads and changes one number in the signed-in user's settings, which are reached through the
 * application's global parameters. A change is made in memory first, since the settings object is
 * saved as a whole, and is taken back when the save fails.
 */
#include "modules/nursing/common/KeptOrganisation.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXRoutine.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"

#include <exception>

namespace nursing {

namespace {

TZXUser* signedInUser()
{
    TTessivaneAppEx* menu = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
    return menu != nullptr ? menu->User() : nullptr;
}

} // namespace

int KeptOrganisation()
{
    const TZXUser* user = signedInUser();
    if (user == nullptr)
        return 0;
    const TZXNumber& kept = *user->UserConfig()->ZLServiceKikanID();
    return kept.IsNull() || kept.Number() < 0 ? 0 : kept.Number();
}

bool KeepOrganisation(int AKikanCD)
{
    TZXUser* user = signedInUser();
    if (user == nullptr || AKikanCD <= 0)
        return false;
    TZXUserConfig& config = *user->UserConfig();
    TZXNumber& kept = *config.ZLServiceKikanID();
    // A code equal to the kept one, say 12 over 12, counts as kept without another save.
    if (!kept.IsNull() && kept.Number() == AKikanCD)
        return true;
    // Null is remembered apart from 0, so that a failed save brings back an empty setting as
    // empty.
    const bool wasNull = kept.IsNull();
    const int before = wasNull ? 0 : kept.Number();
    kept.SetNumber(AKikanCD);
    bool saved = false;
    try {
        saved = fTransSaveToDB(&config);
    } catch (const std::exception& error) {
        ZXR().MError(QString::fromUtf8(error.what()));
    }
    if (!saved) {
        if (wasNull)
            kept.Clear();
        else
            kept.SetNumber(before);
    }
    return saved;
}

} // namespace nursing
