/*
 * Registers the settings object of a text-input dialog with its members published by name, and
 * builds those members with their default values.
 */
#include "framework/core/ZXDesignInf.h"

ZX_REGISTER_CLASS(TZXMemoDlgInf, TZXBasic, zx::publish(QStringLiteral("Title"), &TZXMemoDlgInf::Title),
                  zx::publish(QStringLiteral("Header"), &TZXMemoDlgInf::Header),
                  zx::publish(QStringLiteral("SaveCaption"), &TZXMemoDlgInf::SaveCaption),
                  zx::publish(QStringLiteral("TeikeiLink"), &TZXMemoDlgInf::TeikeiLink),
                  zx::publish(QStringLiteral("TeikeiKey"), &TZXMemoDlgInf::TeikeiKey),
                  zx::publish(QStringLiteral("FormHeight"), &TZXMemoDlgInf::FormHeight),
                  zx::publish(QStringLiteral("FormWidth"), &TZXMemoDlgInf::FormWidth),
                  zx::publish(QStringLiteral("Memo"), &TZXMemoDlgInf::Memo))

TZXMemoDlgInf::TZXMemoDlgInf(TObject* AOwner) : TZXBasic(AOwner)
{
    // Creates a member, hands its ownership to this object and returns a plain pointer for the
    // public field, which must not be deleted separately.
    const auto text = [this](const QString& AValue) {
        TZXText* member = MemberInsert(std::make_unique<TZXText>());
        member->SetText(AValue);
        return member;
    };
    // SetNumber also clears the null flag, so the sizes count as given values.
    const auto number = [this](int AValue) {
        TZXNumber* member = MemberInsert(std::make_unique<TZXNumber>());
        member->SetNumber(AValue);
        return member;
    };
    Title = text(QStringLiteral("テキスト入力"));
    Header = text(QString());
    SaveCaption = text(QStringLiteral("設定"));
    // Gets no value here and keeps the state a new TZXBoolean starts with.
    TeikeiLink = MemberInsert(std::make_unique<TZXBoolean>());
    TeikeiKey = text(QString());
    FormHeight = number(200);
    FormWidth = number(300);
    Memo = text(QString());
}
