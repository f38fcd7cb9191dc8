/*
 * Turns care-record items into display text, with a few date and code helpers beside it. The
 * constructor loads the masters once under the record's key and keeps its project ID; the lookups
 * afterwards work on those loaded masters. A value's text goes from the item to its master item,
 * from there to the general item and its unit code, and last to the unit's name.
 */
#include "modules/nursing/records/ZLKiroku2ItemTexts.h"

#include "modules/nursing/records/ZLKangoKiroku2.h"

#include "calc/FeeRevisionDates.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"

TZLKiroku2ItemTexts::TZLKiroku2ItemTexts(const TZLKangoKiroku2& ARecord)
    : FUnyoProjectID(ARecord.ZXOpenKey()->ZXUnyoProjectID()->Number())
{
    FMaster.OpenKeyAssign(ARecord.ZXOpenKey());
    FMaster.LoadFromDB();
    FHanyo.OpenKeyAssign(ARecord.ZXOpenKey());
    FHanyo.LoadFromDB();
    FMeisyo.OpenKeyAssign(ARecord.ZXOpenKey());
    // The category has to be set before the load; UnitName searches with the same one.
    FMeisyo._CKubun->SetText(QStringLiteral("単位"));
    FMeisyo.LoadFromDB();
    FSikaku.LoadFromDB();
}

TZBCKKomoku* TZLKiroku2ItemTexts::Komoku(const TZVRiyosyaCareKiroku& AItem) const
{
    if (AItem.CareKirokuKomokuID->IsNull())
        return nullptr;
    return FMaster.GetCKKomoku(FUnyoProjectID, AItem.CareKirokuKomokuID->Number());
}

TZBCKKomoku* TZLKiroku2ItemTexts::KomokuByID(int ACKKomokuID) const
{
    return FMaster.GetCKKomokuByID(ACKKomokuID);
}

TZXHanyoKomoku* TZLKiroku2ItemTexts::HanyoKomoku(const TZBCKKomoku& AKomoku) const
{
    if (AKomoku.HanyoKomokuID()->IsNull())
        return nullptr;
    return FHanyo.GetHanyoKomoku(AKomoku.HanyoKomokuID()->Number());
}

QString TZLKiroku2ItemTexts::UnitName(const TZBCKKomoku& AKomoku) const
{
    // A break anywhere in the chain, be it no general item, no unit code or no matching name,
    // gives an empty unit.
    const TZXHanyoKomoku* general = HanyoKomoku(AKomoku);
    if (general == nullptr || general->TaniCD()->Text().isEmpty())
        return {};
    const TZBKakusyuMeisyo* unit = FMeisyo.FindByCode(QStringLiteral("単位"), general->TaniCD()->Text(), QString());
    return unit != nullptr ? unit->Name()->Text() : QString();
}

QString TZLKiroku2ItemTexts::ValueText(const TZBCKKomoku& AKomoku, const TZVRiyosyaCareKiroku& AItem,
                                       bool AWithUnit) const
{
    QString text;
    AKomoku.GetDispText(&AItem, AWithUnit ? UnitName(AKomoku) : QString(), text);
    return text;
}

QString TZLKiroku2ItemTexts::SikakuName(const TZXNumber& ASikakuID) const
{
    if (ASikakuID.IsNull())
        return {};
    return FSikaku.GetSikakuName(ASikakuID.Number());
}

QString fKiroku2DateText(rtl::TDateTime ADate)
{
    // Zero and negative dates count as no date.
    if (ADate <= 0)
        return {};
    // The quoted parts are literal text; month and day have no leading zero, so 1 April 2020 ends
    // in "4月1日 （水）".
    return rtl::formatDateTime(u"gge\"年\"m\"月\"d\"日 （\"aaa\"）\"", ADate);
}

QString fKiroku2DateTimeText(rtl::TDateTime ADate, const TZXTimeRange& ARange)
{
    QString text = fKiroku2DateText(ADate);
    if (!ARange.IsNull()) {
        // The gap is added only after a date, so a time range alone starts without spaces.
        if (!text.isEmpty())
            text += QStringLiteral("  ");
        text += ARange.FrTime()->Text() + QLatin1Char('-') + ARange.ToTime()->Text();
    }
    return text;
}

bool fKiroku2Is2020(rtl::TDateTime AHomonDate)
{
    if (AHomonDate <= 0)
        return false;
    // The check takes year and month as one number: 15 April 2020 becomes 202004.
    return fChkSinTeikyo202004(rtl::formatDateTime(u"yyyymm", AHomonDate).toInt());
}

bool fKiroku2IsSeisinKaigoNaiyo(int AKaigoNaiyoKbn)
{
    // Both ends of the range count: 11 and 14 are true, 10 and 15 false, and 110 is a separate
    // single code.
    return (AKaigoNaiyoKbn >= 11 && AKaigoNaiyoKbn <= 14) || AKaigoNaiyoKbn == 110;
}
