/*
 * Turns claim values into the texts of the claim forms. A date that is null or zero counts as not
 * set and yields the caller's blank text; other dates and the amounts go through the static
 * formatters of TZLRyoyohiMeisaiRep.
 */
#include "modules/nursing/claims/ClaimFormText.h"

#include "modules/nursing/claims/ZLRyoyohiMeisaiRep.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include "platform/rtl/DateTime.h"

namespace nursingclaims {

namespace {

bool isSet(const TZXDate& ADate)
{
    return !ADate.IsNull() && ADate.Date() != 0;
}

} // namespace

QString PreviousMonthHeading(const TZXDate& AClaimMonth, const QString& APattern, const QString& ASuffix,
                             const QString& ABlank)
{
    if (!isSet(AClaimMonth))
        return ABlank;
    TZXDate before;
    // Going to the first of the month before stepping back makes the day irrelevant: 31 March
    // becomes 1 March, then 1 February.
    before.SetDate(rtl::incMonth(rtl::firstDayOfMonth(AClaimMonth.Date()), -1));
    return TZLRyoyohiMeisaiRep::EraDateText(APattern, before) + ASuffix;
}

QString DateOrBlank(const TZXDate& ADate, const QString& APattern, const QString& ABlank)
{
    return isSet(ADate) ? TZLRyoyohiMeisaiRep::EraDateText(APattern, ADate) : ABlank;
}

QString MoneyText(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? QString() : MoneyText(ANumber.Number());
}

QString MoneyText(qint64 AValue)
{
    return TZLRyoyohiMeisaiRep::AmountText(AValue, false);
}

QString StationCode(const QString& ACode)
{
    // A longer code stays whole; "123" becomes "0000123".
    return ACode.rightJustified(7, QLatin1Char('0'));
}

qint64 ValueOf(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? 0 : ANumber.Number();
}

} // namespace nursingclaims
