#pragma once

// Exact integer arithmetic of the monthly summary. Units, unit prices (hundredths of a yen)
// and rates (whole percent) are integers; every product is taken in 64 bits before it is
// divided, so no amount passes through binary floating point on its way to yen. With them
// the month tests the summary runs for every line and entry.

#include "platform/rtl/DateTime.h"

#include <QStringView>
#include <QtGlobal>

namespace calcsum {

// Yen of a number of units at a unit price in hundredths of a yen, truncated towards zero:
// 1,000 units at 1090 (10.90 yen) are 10,900 yen.
inline qint64 yenOf(qint64 units, qint64 tanka)
{
    return units * tanka / 100;
}

// The part of a value at a whole-percent rate, truncated towards zero.
inline qint64 percentTruncated(qint64 value, qint64 rate)
{
    return value * rate / 100;
}

// numerator / denominator rounded to the nearest integer, halves away from zero.
inline qint64 divRoundHalfAway(qint64 numerator, qint64 denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const qint64 quotient = numerator / denominator;
    const qint64 remainder = numerator % denominator;
    if (2 * (remainder < 0 ? -remainder : remainder) >= denominator)
        return quotient + (numerator < 0 ? -1 : 1);
    return quotient;
}

// numerator / denominator rounded to the nearest integer, halves to the even neighbour.
inline qint64 divRoundHalfEven(qint64 numerator, qint64 denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    qint64 quotient = numerator / denominator;
    const qint64 remainder = numerator % denominator;
    const qint64 twice = 2 * (remainder < 0 ? -remainder : remainder);
    const qint64 away = numerator < 0 ? -1 : 1;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient += away;
    return quotient;
}

// The days of the month of a date, for the test of many dates.
class MonthSpan {
public:
    explicit MonthSpan(rtl::TDateTime monthDate)
        : first_(rtl::firstDayOfMonth(monthDate)), end_(rtl::lastDayOfMonth(monthDate) + 1)
    {
    }

    // True when the date lies in the month, first and last day included.
    bool contains(rtl::TDateTime date) const { return date >= first_ && date < end_; }

private:
    rtl::TDateTime first_;
    rtl::TDateTime end_;  // the day after the last
};

// True when the date lies in the month of monthDate, first and last day included.
inline bool inMonth(rtl::TDateTime date, rtl::TDateTime monthDate)
{
    return MonthSpan(monthDate).contains(date);
}

// The year-month (yyyymm) of a date.
inline int monthKey(rtl::TDateTime date)
{
    return rtl::toMonthKey(date);
}

// Whether the service name marks a rate service priced as a share of its office's other
// services: what TMasterInfo::IsKyouseigata, IsUwanose, IsTokuteiJigyosyoV and
// IsSeikatuKoiGenzan tell together, in one pass over the name (the calculation asks it of
// every priced code of the month).
inline bool isNamedRateService(QStringView name)
{
    static constexpr QStringView marks[] = {u"共生型", u"上乗せ分", u"特定事業所加算Ⅴ", u"生活行為向上リハ継続減算"};
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t c = name[at].unicode();
        if (c != u'共' && c != u'上' && c != u'特' && c != u'生')
            continue;
        const QStringView rest = name.sliced(at);
        for (const QStringView mark : marks) {
            if (rest.startsWith(mark))
                return true;
        }
    }
    return false;
}

} // namespace calcsum
