#pragma once

// The texts the claim-desk forms share: the month heading of a claim month, the claim
// date, money with thousands separators and the station code.

#include <QString>

class TZXDate;
class TZXNumber;

namespace nursingclaims {

// The era patterns of the forms.
inline const QString kMonthPattern = QStringLiteral("gg  ee  \"年\"  m  \"月\"");
inline const QString kDatePattern = QStringLiteral("gg  ee  \"年\"  m  \"月\"  d  \"日\"");
inline const QString kNarrowMonthPattern = QStringLiteral("gg ee \"年\" m \"月\"");
inline const QString kNarrowDatePattern = QStringLiteral("gg ee \"年\" m \"月\" d \"日\"");

// The month before the claim month in the pattern followed by the suffix; the blank
// text when the claim month is not set.
QString PreviousMonthHeading(const TZXDate& AClaimMonth, const QString& APattern, const QString& ASuffix,
                             const QString& ABlank);
// The date in the pattern; the blank text when it is not set.
QString DateOrBlank(const TZXDate& ADate, const QString& APattern, const QString& ABlank);
// The number with thousands separators ("0" for zero); empty for a null number.
QString MoneyText(const TZXNumber& ANumber);
QString MoneyText(qint64 AValue);
// The station code left-filled with "0" to seven characters.
QString StationCode(const QString& ACode);
// The value of a number, 0 when null.
qint64 ValueOf(const TZXNumber& ANumber);

} // namespace nursingclaims
