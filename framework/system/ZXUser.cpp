#include "framework/system/ZXUser.h"

using zx::publish;

ZX_REGISTER_CLASS(TZXUser, TZXBasic, publish(QStringLiteral("_UserID"), &TZXUser::UserID),
                  publish(QStringLiteral("_UserName"), &TZXUser::UserName),
                  publish(QStringLiteral("_Password"), &TZXUser::Password),
                  publish(QStringLiteral("_PasswordCheck"), &TZXUser::PasswordCheck),
                  publish(QStringLiteral("_DisplayName"), &TZXUser::DisplayName),
                  publish(QStringLiteral("_NickName"), &TZXUser::NickName),
                  publish(QStringLiteral("_SyokuinID"), &TZXUser::SyokuinID),
                  publish(QStringLiteral("_Seibetu"), &TZXUser::Seibetu),
                  publish(QStringLiteral("_AccountUnEnabled"), &TZXUser::AccountUnEnabled),
                  publish(QStringLiteral("_IconID"), &TZXUser::IconID))

namespace {

constexpr int kFirstUserID = 100;

} // namespace

TZXUser::TZXUser(TObject* AOwner) : TZXBasic(AOwner)
{
    FUserID = KeyInsert(std::make_unique<TZXAutoNumber>());
    FUserID->SetListAutoSetType(laCode);
    FUserID->SetZXStartMax(kFirstUserID);
    AutoNumberInsert(FUserID, atCreating);
    FUserName = MemberInsert(std::make_unique<TZXText>());
    FUserName->SetListAutoSetType(laName);
    FPassword = MemberInsert(std::make_unique<TZXText>());
    FPasswordCheck = MemberInsert(std::make_unique<TZXText>());
    FDisplayName = MemberInsert(std::make_unique<TZXText>());
    FNickName = MemberInsert(std::make_unique<TZXText>());
    FSyokuinID = MemberInsert(std::make_unique<TZXSyokuinID>());
    FSeibetu = MemberInsert(std::make_unique<TZXText>());
    FUserGUID = MemberInsert(std::make_unique<TZXGUID>());
    FAccountUnEnabled = MemberInsert(std::make_unique<TZXBoolean>());
    FIconID = MemberInsert(std::make_unique<TZXNumber>());
}
