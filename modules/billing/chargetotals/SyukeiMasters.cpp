/*
 * Reads the master tables the charge reports need in one go and answers lookups on them by code.
 * Load has to succeed before the lookups, which search what it read and give an empty text or null
 * when nothing matches. The free functions turn months, row orders and amounts into the texts the
 * reports print and pick their font.
 */
#include "modules/billing/chargetotals/SyukeiMasters.h"

#include "framework/core/ZXRoutine.h"

#include "platform/report/Printables.h"
#include "platform/rtl/ShiftJis.h"

namespace chargetotals {

bool TSyukeiMasters::Load(const TZXOpenKey* AOpenKey)
{
    // The general codes take the open key before their read. The || chain stops at the first table
    // that fails and leaves the later ones unread.
    CodeM.OpenKeyAssign(AOpenKey);
    if (!CodeM.LoadFromDB() || !SityousonList.LoadFromDB() || !JigyosyoList.LoadFromDB() ||
        !SyakaiSigenList.LoadFromDB() || !KohiMList.LoadFromDB())
        return false;
    return SeikyuGroupList.LoadFromDB();
}

QString TSyukeiMasters::GroupName(int AGroupNO) const
{
    const TZUSeikyuKanriGroup* group = SeikyuGroupList.FindSeikyuGroup(AGroupNO);
    return group ? group->SeikyuGroupName->Text() : QString();
}

QString TSyukeiMasters::OfficeName(int AJigyosyoCD) const
{
    const TZBJigyosyo* office = JigyosyoList.FindJigyosyo(AJigyosyoCD);
    return office ? office->CorpName()->Text() : QString();
}

QString TSyukeiMasters::ResourceName(int ASigenCD) const
{
    // A linear scan; a resource with a null code is passed over, so it cannot match a code of 0.
    for (int index = 0; index < SyakaiSigenList.SyakaiSigenList->Count(); ++index) {
        const TZBSyakaiSigen* resource = SyakaiSigenList.SyakaiSigen(index);
        if (!resource->SyakaiSigenCD->IsNull() && resource->SyakaiSigenCD->Number() == ASigenCD)
            return resource->SyakaiSigenName->Text();
    }
    return {};
}

QString TSyukeiMasters::CareLevelName(const TZXNumber& ACode, bool AShort) const
{
    if (ACode.IsNull())
        return {};
    const TZBKakusyuCode* code =
        CodeM.FindByCode(QStringLiteral("要介護状態区分"), ACode.GetNumberText(), QString());
    if (code == nullptr)
        return {};
    return AShort ? code->CodeRyaku1->Text() : code->Name()->Text();
}

const TZBSityouson* TSyukeiMasters::Sityouson(const TZXNumber& ACode) const
{
    return ACode.IsNull() ? nullptr : SityousonList.FindSityouson(ACode.GetNumberText());
}

QString TeikyoMonthText(const TZXDate& AMonth)
{
    // April 2024 becomes "R06.04".
    return AMonth.IsNull() ? QString() : AMonth.FormatString(QStringLiteral("gee.mm"));
}

QString NarabiJyunText(const QString& ANarabiJyun)
{
    // Anything but "2" gives kana order, so "1" and unknown values read the same.
    if (ANarabiJyun == QLatin1String("2"))
        return QStringLiteral("利用者ＩＤ順");
    return QStringLiteral("フリガナ順");
}

QString MoneyText(qint64 AValue)
{
    return ZXR().SIntToMoneyText(AValue);
}

QFont ReportFont(qreal APoints)
{
    QFont font = report::defaultReportFont();
    font.setPointSizeF(APoints);
    return font;
}

int ByteLength(const QString& AText)
{
    return static_cast<int>(rtl::byteLength(AText));
}

} // namespace chargetotals
