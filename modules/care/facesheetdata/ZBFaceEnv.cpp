/*
 * Loads the stored environment through the base class and, when its kind list is empty, adds one
 * default kind in memory without saving it.
 */
#include "modules/care/facesheetdata/ZBFaceEnv.h"

ZX_REGISTER_CLASS(TZBFaceEnv, TZXSyubetuEnv)

TZBFaceEnv::TZBFaceEnv(TObject* AOwner) : TZXSyubetuEnv(AOwner) {}

bool TZBFaceEnv::LoadFromDB()
{
    if (!TZXSyubetuEnv::LoadFromDB())
        return false;
    if (SyubetuList()->Count() == 0) {
        auto& kind = *zx::zx_cast<TZXSyubetu>(SyubetuList()->ZXAdd());
        kind.SyubetuID()->SetNumber(kFaceSyubetuID);
        kind.SyubetuName()->SetText(QStringLiteral("フェース"));
    }
    return true;
}
