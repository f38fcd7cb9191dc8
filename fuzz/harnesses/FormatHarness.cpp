/*
 * Feeds numbers, moments, masks and texts drawn from the input to the formatting, parsing and
 * era-date functions. Each of the three targets draws its values through one FuzzInput, taking
 * rest() last, and then makes its calls; the targets share no state. Where a result is dropped,
 * the call itself is the test: it has to return without an exception escaping. The era and key
 * checks are round trips, in which a value converted one way and back must equal the value it
 * started from.
 */
#include "fuzz/FuzzInput.h"
#include "fuzz/harnesses/Harnesses.h"

#include "platform/db/oracle/OracleFormats.h"
#include "platform/rtl/ConversionError.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/JapaneseEra.h"
#include "platform/rtl/Strings.h"

#include <climits>

namespace fuzz {
namespace {

template <class T>
void requireValueOrError(const db::oracle::Converted<T>& converted)
{
    // The != acts as an exclusive or: a value together with an "ORA-" error fails, and so does no
    // value with an error that lacks that prefix.
    require(converted.value.has_value() != converted.error.startsWith(QLatin1String("ORA-")),
            "a conversion gives a value or an Oracle error");
}

} // namespace

void useRtlFormats(Input input)
{
    FuzzInput in(input);
    const double number = in.anyNumber();
    const qint64 whole = in.anyInteger();
    const rtl::TDateTime moment = in.anyNumber();
    const QString pattern = in.text();
    const QString text = in.rest();

    rtl::floatToText(number);
    rtl::formatNumber(pattern, number);
    rtl::formatNumber(pattern, whole);
    rtl::formatDateTime(pattern, moment);

    if (const std::optional<rtl::TDateTime> date = rtl::tryParseDate(text))
        require(rtl::tryParseDateTime(text) == date, "a date alone is also a date-time");
    // Called again outside the condition because the call above runs only for texts that parse as
    // a date alone; this one also gets the date-times and the garbage.
    rtl::tryParseDateTime(text);
    try {
        rtl::parseDateTime(text);
    } catch (const rtl::ConversionError&) {
        // not a date: the documented answer
    }
}

void useOracleFormats(Input input)
{
    FuzzInput in(input);
    const double number = in.anyNumber();
    const qint64 whole = in.anyInteger();
    const rtl::TDateTime moment = in.anyNumber();
    const int decimals = int(in.integer(INT_MIN, INT_MAX));
    const QString mask = in.text();
    const QString text = in.rest();

    namespace ora = db::oracle;
    ora::numberText(number);
    ora::numberText(whole);
    requireValueOrError(ora::parseNumber(text));
    requireValueOrError(ora::formatNumber(number, mask));
    ora::isNumberMask(mask);
    // The defaults of TO_DATE come from the clock, a moment of this era.
    const rtl::TDateTime now = rtl::encodeDateTime(2024, 4, 15, 10, 30, 0);
    requireValueOrError(ora::parseDate(text, mask, now));
    // The same text is read under the default mask too, since an arbitrary mask seldom fits the
    // text.
    requireValueOrError(ora::parseDate(text, QString::fromLatin1(ora::defaultDateMask), now));
    requireValueOrError(ora::formatDate(moment, mask));
    ora::dateText(moment);
    requireValueOrError(ora::truncateDate(moment, mask));
    ora::roundNumber(number, decimals);
    ora::truncateNumber(number, decimals);
}

void useEraDates(Input input)
{
    FuzzInput in(input);
    const auto anyInt = [&in] { return int(in.integer(INT_MIN, INT_MAX)); };
    const int year = anyInt();
    const int month = anyInt();
    const int day = anyInt();
    const int eraIndex = int(in.integer(0, 7));
    const int months = anyInt();
    const int key = anyInt();
    const rtl::TDateTime moment = in.anyNumber();
    const QString name = in.rest();

    // Arbitrary integers seldom make a real date, and QDate(2021, 2, 30) is simply invalid, so
    // toEraDate is also asked about invalid dates.
    const QDate date(year, month, day);
    if (const std::optional<rtl::EraDate> eraDate = rtl::toEraDate(date)) {
        // An empty optional compares unequal to a date, so a refused way back fails the check as
        // well as a wrong date does.
        const std::optional<QDate> back = rtl::fromEraDate(*eraDate->era, eraDate->year, eraDate->month, eraDate->day);
        require(back == date, "an era date gives back its calendar date");
    }
    if (const rtl::JapaneseEra* era = rtl::eraByNumber(eraIndex)) {
        // Here the year counts within the era. Eras are compared by address, so both lookups must
        // return the same object, and fromEraDate has to refuse a date outside its era: otherwise
        // toEraDate would name another era.
        if (const std::optional<QDate> calendar = rtl::fromEraDate(*era, year, month, day)) {
            const std::optional<rtl::EraDate> eraDate = rtl::toEraDate(*calendar);
            require(eraDate && eraDate->era == era && eraDate->year == year, "a calendar date keeps its era year");
        }
    }
    if (const rtl::JapaneseEra* era = rtl::eraByName(name))
        require(rtl::eraNumber(*era) >= 1, "a named era is numbered");

    if (const std::optional<rtl::TDateTime> first = rtl::fromMonthKey(key))
        require(rtl::toMonthKey(*first) == key, "a month key gives back its month");
    // A result of 0 means no key and skips the check; anything else has to be a key that
    // fromMonthKey accepts.
    if (const int later = rtl::addMonthsToKey(key, months))
        require(rtl::fromMonthKey(later).has_value(), "months added to a month key give a month key");
    if (const std::optional<rtl::TDateTime> dayDate = rtl::fromDayKey(key))
        require(rtl::toDayKey(*dayDate) == key, "a day key gives back its day");
    rtl::toMonthKey(moment);
    rtl::toDayKey(moment);
    rtl::incMonth(moment, months);
}

} // namespace fuzz
