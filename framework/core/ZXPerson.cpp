/*
 * Builds the fields of the base records for persons, corporations and images, and joins the names
 * in a list of persons. Each constructor hands its new fields to MemberInsert, which takes
 * ownership, and keeps the plain pointers it gives back for the accessors. Only the person also
 * publishes its fields by name, through pointers to those same members.
 */
#include "framework/core/ZXPerson.h"

ZX_REGISTER_CLASS(TZXPerson, TZXBasic,
                  zx::publish(QStringLiteral("_PersonName"), &TZXPerson::FPersonName),
                  zx::publish(QStringLiteral("_SeibetuCD"), &TZXPerson::FSeibetuCD),
                  zx::publish(QStringLiteral("_Tel"), &TZXPerson::FTel),
                  zx::publish(QStringLiteral("_Fax"), &TZXPerson::FFax),
                  zx::publish(QStringLiteral("_Keitai"), &TZXPerson::FKeitai),
                  zx::publish(QStringLiteral("_MailKeitai"), &TZXPerson::FMailKeitai),
                  zx::publish(QStringLiteral("_MailPC"), &TZXPerson::FMailPC),
                  zx::publish(QStringLiteral("_Address"), &TZXPerson::FAddress),
                  zx::publish(QStringLiteral("_Yubin"), &TZXPerson::FYubin),
                  zx::publish(QStringLiteral("_BirthDay"), &TZXPerson::FBirthDay))
ZX_REGISTER_CLASS(TZXPersonList, TZXList)
ZX_REGISTER_CLASS(TZXCorporation, TZXBasic)
ZX_REGISTER_CLASS(TZXImageData, TZXBasic)

TZXPerson::TZXPerson(TObject* AOwner) : TZXBasic(AOwner)
{
    // The order of these calls is the registration order, and it differs from the declarations:
    // FYubin is declared third but registered ninth. Moving a line changes which fields Assign
    // pairs.
    FPersonName = MemberInsert(std::make_unique<TZXPersonName>());
    FSeibetuCD = MemberInsert(std::make_unique<TZXText>());
    FTel = MemberInsert(std::make_unique<TZXTel>());
    FFax = MemberInsert(std::make_unique<TZXTel>());
    FKeitai = MemberInsert(std::make_unique<TZXTel>());
    FMailKeitai = MemberInsert(std::make_unique<TZXMail>());
    FMailPC = MemberInsert(std::make_unique<TZXMail>());
    FAddress = MemberInsert(std::make_unique<TZXAddress>());
    FYubin = MemberInsert(std::make_unique<TZXYubin>());
    FBirthDay = MemberInsert(std::make_unique<TZXDate>());
}

QString TZXPersonList::GetNameList(const QString& ASeparator) const
{
    QString names;
    for (int i = 0; i < Count(); ++i) {
        // Entries that are not persons are skipped and add no separator.
        if (const TZXPerson* person = zx::zx_cast<TZXPerson>(Items(i)))
            names += person->PersonName()->GetFullName(0) + ASeparator;
    }
    // With the separator "/" and the names A and B, the loop builds "A/B/" and the cut leaves
    // "A/B". An empty list has nothing to cut and gives empty text.
    if (!ASeparator.isEmpty() && names.endsWith(ASeparator))
        names.chop(ASeparator.size());
    return names;
}

TZXCorporation::TZXCorporation(TObject* AOwner) : TZXBasic(AOwner)
{
    // Registration follows the order of the declarations here; a new field of a descendant comes
    // after these.
    FCorpType = MemberInsert(std::make_unique<TZXNumber>());
    FCorpNameKana = MemberInsert(std::make_unique<TZXText>());
    FCorpName = MemberInsert(std::make_unique<TZXText>());
    FDaihyo = MemberInsert(std::make_unique<TZXText>());
    FYubin = MemberInsert(std::make_unique<TZXYubin>());
    FAddress = MemberInsert(std::make_unique<TZXAddress>());
    FTel = MemberInsert(std::make_unique<TZXTel>());
    FFax = MemberInsert(std::make_unique<TZXTel>());
    FMail = MemberInsert(std::make_unique<TZXMail>());
}

TZXImageData::TZXImageData(TObject* AOwner) : TZXBasic(AOwner)
{
    FPicture = MemberInsert(std::make_unique<TZXPicture>());
    FFlag = MemberInsert(std::make_unique<TZXBoolean>());
}
