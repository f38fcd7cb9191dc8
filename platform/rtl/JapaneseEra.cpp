/*
 * Converts calendar dates to Japanese era dates and back, using one table sorted by first day.
 * Both directions ask eraOf which era is in force, so they agree on the boundaries. The era
 * pointers handed out refer to that static table and stay valid while the program runs.
 */
#include "platform/rtl/JapaneseEra.h"

#include <algorithm>
#include <limits>

namespace rtl {

const std::vector<JapaneseEra>& japaneseEras()
{
    // Rows must stay in ascending order of firstDay: eraOf searches them by bisection and
    // eraNumber counts positions, so a new era belongs at the end.
    static const std::vector<JapaneseEra> eras = {
        {QStringLiteral("明治"), QStringLiteral("明"), QChar(u'M'), QDate(1868, 1, 1)},
        {QStringLiteral("大正"), QStringLiteral("大"), QChar(u'T'), QDate(1912, 7, 30)},
        {QStringLiteral("昭和"), QStringLiteral("昭"), QChar(u'S'), QDate(1926, 12, 25)},
        {QStringLiteral("平成"), QStringLiteral("平"), QChar(u'H'), QDate(1989, 1, 8)},
        {QStringLiteral("令和"), QStringLiteral("令"), QChar(u'R'), QDate(2019, 5, 1)},
    };
    return eras;
}

const JapaneseEra* eraOf(const QDate& date)
{
    if (!date.isValid())
        return nullptr;
    const auto& eras = japaneseEras();
    // The last era whose first day is not after the date.
    const auto after = std::upper_bound(eras.begin(), eras.end(), date,
                                        [](const QDate& d, const JapaneseEra& era) { return d < era.firstDay; });
    // For 2019-04-30 the search stops at 令和, the first era starting later, and the one before it,
    // 平成, is in force.
    return after == eras.begin() ? nullptr : &*std::prev(after);
}

std::optional<EraDate> toEraDate(const QDate& date)
{
    const JapaneseEra* era = eraOf(date);
    if (!era)
        return std::nullopt;
    // 1989-01-07 is still 昭和, giving 1989 - 1926 + 1 = 64.
    return EraDate{era, date.year() - era->firstDay.year() + 1, date.month(), date.day()};
}

std::optional<QDate> fromEraDate(const JapaneseEra& era, int year, int month, int day)
{
    // Era years count from 1; a count past the calendar's last year is no date.
    if (year < 1 || year > std::numeric_limits<int>::max() - era.firstDay.year() + 1)
        return std::nullopt;
    const QDate date(era.firstDay.year() + (year - 1), month, day);
    // Eras are compared by first day, not by address, so a copy of a table entry works too.
    const JapaneseEra* inForce = eraOf(date);
    if (!date.isValid() || !inForce || inForce->firstDay != era.firstDay)
        return std::nullopt;
    return date;
}

const JapaneseEra* eraByName(const QString& nameShortNameOrLetter)
{
    for (const JapaneseEra& era : japaneseEras()) {
        // Names must match exactly; only the single letter ignores case.
        if (nameShortNameOrLetter == era.name || nameShortNameOrLetter == era.shortName
            || (nameShortNameOrLetter.size() == 1
                && nameShortNameOrLetter.at(0).toUpper() == era.letter))
            return &era;
    }
    return nullptr;
}

int eraNumber(const JapaneseEra& era)
{
    const auto& eras = japaneseEras();
    const auto found = std::find_if(eras.begin(), eras.end(),
                                    [&era](const JapaneseEra& e) { return e.firstDay == era.firstDay; });
    return found == eras.end() ? 0 : static_cast<int>(found - eras.begin()) + 1;
}

const JapaneseEra* eraByNumber(int number)
{
    const auto& eras = japaneseEras();
    return number >= 1 && number <= static_cast<int>(eras.size()) ? &eras[number - 1] : nullptr;
}

} // namespace rtl
