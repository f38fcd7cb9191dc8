/*
 * Gives a context its link to the menu and master objects at construction, so that core code can
 * reach them through the TFuncParamHost interface. The link keeps no state and works on the
 * objects passed to each call.
 */
#include "framework/host/HostFuncParam.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParamHost.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include <memory>

namespace {

class HostObjects final : public TFuncParamHost {
public:
    const TZXAutoNumber* UserID(const TTessivaneAppEx& AMenu) const override
    {
        const TZXUser* user = AMenu.User();
        // Null means that nobody is signed in on the menu.
        return user != nullptr ? user->UserID() : nullptr;
    }

    TZXUnyoGroupCtrl* UnyoGroupCtrl(TTessivaneAppEx& AMenu) const override { return AMenu.UnyoGroupCtrl(); }

    const TZXOpenKey* MenuKey(const TTessivaneAppEx& AMenu) const override { return AMenu.ZXOpenKey(); }

    void ApplyKankyoSet(TMasterInfo& AMasterInfo, const TZXKankyoSet& ASettings) const override
    {
        // The same three assignments as in TFuncParam::ApplyKankyoSetToMasters, but on the
        // caller's master object; change both together.
        AMasterInfo.FukuyoMeisai = ASettings.RiyohyoFukusiMeisai->TextToNumber(1);
        AMasterInfo.KyotakuRyoyoKisai = ASettings.AddKyotakuKanriSido->TextToNumber(2);
        AMasterInfo.BeppyoGendogai = ASettings.BeppyoGendoGaiDispKbn->TextToNumber(1);
    }

    bool IsJininHaiti20(db::Query& AQuery, int AJigyosyoCD, int ASigenCD) const override
    {
        return TMasterInfo::IsJininHaiti20(AQuery, AJigyosyoCD, ASigenCD);
    }
};

} // namespace

THostFuncParam::THostFuncParam()
{
    // The context takes ownership of the link through the unique_ptr.
    SetHost(std::make_unique<HostObjects>());
}
