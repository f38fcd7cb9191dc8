#include "framework/system/movements/ZBADLEnv.h"

ZX_REGISTER_CLASS(TZBADLEnv, TZXSyubetuEnv)

TZBADLEnv::TZBADLEnv(TObject* AOwner) : TZXSyubetuEnv(AOwner) {}

bool TZBADLEnv::LoadFromDB()
{
    if (!TZXSyubetuEnv::LoadFromDB())
        return false;
    if (SyubetuList()->Count() == 0) {
        auto& kind = *zx::zx_cast<TZXSyubetu>(SyubetuList()->ZXAdd());
        kind.SyubetuID()->SetNumber(kDefaultSyubetuID);
        kind.SyubetuName()->SetText(QStringLiteral("ADL"));
    }
    return true;
}
