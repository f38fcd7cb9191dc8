#include "framework/system/ZXUser.h"

ZX_REGISTER_CLASS(TZXUser, TZXBasic, zx::publish(QStringLiteral("_UserID"), &TZXUser::UserID))

TZXUser::TZXUser(TObject* AOwner) : TZXBasic(AOwner)
{
    FUserID = MemberInsert(std::make_unique<TZXAutoNumber>());
}
