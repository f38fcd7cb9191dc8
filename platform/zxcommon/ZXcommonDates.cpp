/*
 * Converts between calendar dates and Japanese era dates held as texts, and finds the first and
 * last days of months. The way to era texts runs through eraTextsOf; the way back runs through
 * parseEraDate, which only reads numbers, and dateOf, which asks the era library for the date.
 * fCheckWanen shares the parsing but tests the date itself, so that it can tell the reasons for a
 * refusal apart.
 */
#include "platform/zxcommon/ZXcommon.h"

#include "platform/rtl/JapaneseEra.h"

#include <cmath>
#include <optional>

namespace zxcommon {
namespace {

// A number typed into an era date: blanks around it, full-width digits and the
// first year "元" are accepted.
std::optional<int> parseNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == QStringLiteral("元"))
        return 1;
    // At most nine digits keep the result at 999999999 or below, so the int in the loop cannot
    // overflow.
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return std::nullopt;
    int number = 0;
    for (const QChar c : trimmed) {
        int digit = -1;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - u'0';
        else if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            digit = c.unicode() - 0xFF10;
        // A sign, a point or a blank between digits refuses the whole text, so a parsed number is
        // never negative.
        if (digit < 0)
            return std::nullopt;
        number = number * 10 + digit;
    }
    return number;
}

struct EraDateNumbers {
    const rtl::JapaneseEra* era = nullptr;
    int year = 0;
    int month = 0;
    int day = 0;
};

// Succeeds when the era is known and the three texts are numbers. Whether they make a date is left
// to the caller: month 13 or year 0 still passes here.
std::optional<EraDateNumbers> parseEraDate(const QString& era, const QString& year, const QString& month,
                                           const QString& day)
{
    const rtl::JapaneseEra* found = rtl::eraByName(era.trimmed());
    const auto yearNumber = parseNumber(year);
    const auto monthNumber = parseNumber(month);
    const auto dayNumber = parseNumber(day);
    if (!found || !yearNumber || !monthNumber || !dayNumber)
        return std::nullopt;
    return EraDateNumbers{found, *yearNumber, *monthNumber, *dayNumber};
}

std::optional<QDate> dateOf(const EraDateNumbers& numbers)
{
    return rtl::fromEraDate(*numbers.era, numbers.year, numbers.month, numbers.day);
}

// The day before the next era began; an invalid date for the era in force.
QDate lastDayOf(const rtl::JapaneseEra& era)
{
    const auto& eras = rtl::japaneseEras();
    for (std::size_t i = 0; i + 1 < eras.size(); ++i) {
        // Eras are matched by address, so the argument must be an element of this table; a copy
        // would not be found and would look like the era in force. The next entry must also be the
        // next era in time.
        if (&eras[i] == &era)
            return eras[i + 1].firstDay.addDays(-1);
    }
    return {};
}

struct EraTexts {
    QString era;
    QString year;
    QString month;
    QString day;
    QString letter;
};

std::optional<EraTexts> eraTextsOf(const QDate& date)
{
    const std::optional<rtl::EraDate> eraDate = rtl::toEraDate(date);
    if (!eraDate)
        return std::nullopt;
    return EraTexts{eraDate->era->name, QString::number(eraDate->year), QString::number(eraDate->month),
                    QString::number(eraDate->day), QString(eraDate->era->letter)};
}

} // namespace

// Mode 1 fills the texts from the date, mode 2 the date from the texts, and another mode gives
// false. Nothing is written when the result is false.
bool fDateTimeToWareki(int mode, rtl::TDateTime& date, QString& era, QString& year, QString& month,
                       QString& day)
{
    if (mode == 1) {
        // NaN and infinity stand for no day, so they are turned away before the conversion.
        if (!std::isfinite(date))
            return false;
        const std::optional<EraTexts> texts = eraTextsOf(rtl::toQDate(date));
        if (!texts)
            return false;
        era = texts->era;
        year = texts->year;
        month = texts->month;
        day = texts->day;
        return true;
    }
    if (mode == 2) {
        const std::optional<EraDateNumbers> numbers = parseEraDate(era, year, month, day);
        const std::optional<QDate> converted = numbers ? dateOf(*numbers) : std::nullopt;
        if (!converted)
            return false;
        date = rtl::fromQDate(*converted);
        return true;
    }
    return false;
}

bool fDateTimeToWareki(rtl::TDateTime date, QString& era, QString& year, QString& month, QString& day)
{
    // Mode 1 only reads the date, so passing the local copy by reference loses nothing.
    return fDateTimeToWareki(1, date, era, year, month, day);
}

// Unlike fDateTimeToWareki, a failure here empties all five texts, so earlier contents do not
// survive.
bool fIntToWareki(int yyyymmdd, QString& era, QString& year, QString& month, QString& day,
                  QString& eraLetter)
{
    // The digits are split by division: 20240531 gives 2024, then 202405 % 100 = 5, then 31. Zero
    // and negative numbers are held back from the conversion by the test below.
    const QDate date(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
    const std::optional<EraTexts> texts = yyyymmdd > 0 ? eraTextsOf(date) : std::nullopt;
    const EraTexts result = texts.value_or(EraTexts{});
    era = result.era;
    year = result.year;
    month = result.month;
    day = result.day;
    eraLetter = result.letter;
    return texts.has_value();
}

QString fWarekiToSeireki(const QString& era, const QString& year, const QString& month, const QString& day)
{
    const std::optional<EraDateNumbers> numbers = parseEraDate(era, year, month, day);
    const std::optional<QDate> date = numbers ? dateOf(*numbers) : std::nullopt;
    // An empty text is the sign of failure.
    return date ? date->toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

// Returns 0 for a date within the era, 1 when a text cannot be read, 2 when the year is below 1 or
// the date lies outside the era, and 3 when the calendar has no such day. The two era limits are
// written for every result except 1.
int fCheckWanen(const QString& era, const QString& year, const QString& month, const QString& day,
                rtl::TDateTime& eraFirstDay, rtl::TDateTime& eraLastDay)
{
    const std::optional<EraDateNumbers> numbers = parseEraDate(era, year, month, day);
    if (!numbers)
        return 1;
    const QDate last = lastDayOf(*numbers->era);
    eraFirstDay = rtl::fromQDate(numbers->era->firstDay);
    // 0 tells the caller that the era has no last day yet.
    eraLastDay = last.isValid() ? rtl::fromQDate(last) : 0;

    if (numbers->year < 1)
        return 2;
    // Year 1 is the calendar year in which the era began, hence the minus one: for an era begun in
    // 2019, year 6 is 2019 + 6 - 1 = 2024.
    const QDate calendarDate(numbers->era->firstDay.year() + numbers->year - 1, numbers->month,
                             numbers->day);
    if (!calendarDate.isValid())
        return 3;
    // The first and last years of an era are usually partial: 令和 began on 1 May 2019, so April of
    // its year 1 is a real day but gives 2.
    if (calendarDate < numbers->era->firstDay || (last.isValid() && calendarDate > last))
        return 2;
    return 0;
}

rtl::TDateTime fGetFirstDate(rtl::TDateTime date)
{
    // Going through QDate drops the time of day; fGetLastDate does the same.
    const QDate day = rtl::toQDate(date);
    return rtl::fromQDate(QDate(day.year(), day.month(), 1));
}

rtl::TDateTime fGetLastDate(rtl::TDateTime date)
{
    const QDate day = rtl::toQDate(date);
    return rtl::fromQDate(QDate(day.year(), day.month(), day.daysInMonth()));
}

int fGetLastDay(int year, int month)
{
    // 0 means there is no such month. Leap years are covered by QDate: February 2024 gives 29.
    if (month < 1 || month > 12)
        return 0;
    return QDate(year, month, 1).daysInMonth();
}

} // namespace zxcommon
