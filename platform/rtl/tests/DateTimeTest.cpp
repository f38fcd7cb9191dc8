#include "platform/rtl/DateTime.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <limits>

using namespace rtl;

TEST(DateTime, CountsDaysFromTheEpoch)
{
    EXPECT_DOUBLE_EQ(encodeDate(1899, 12, 30), 0.0);
    EXPECT_DOUBLE_EQ(encodeDate(1900, 1, 1), 2.0);
    EXPECT_DOUBLE_EQ(encodeDate(2024, 2, 29), 45351.0);
    EXPECT_DOUBLE_EQ(encodeDate(1899, 12, 29), -1.0);
}

TEST(DateTime, RoundTripsDateAndTimeToTheMillisecond)
{
    const TDateTime value = encodeDateTime(2019, 4, 30, 23, 59, 59, 999);
    int y, m, d, hh, mm, ss, ms;
    decodeDate(value, y, m, d);
    decodeTime(value, hh, mm, ss, ms);
    EXPECT_EQ((std::array{y, m, d, hh, mm, ss, ms}), (std::array{2019, 4, 30, 23, 59, 59, 999}));
    EXPECT_EQ(toQDateTime(value), QDateTime(QDate(2019, 4, 30), QTime(23, 59, 59, 999)));
}

TEST(DateTime, NegativeValuesCountTheTimeForwards)
{
    const TDateTime value = -1.25; // 1899-12-29 06:00
    EXPECT_EQ(toQDateTime(value), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_DOUBLE_EQ(fromQDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), value);
}

TEST(DateTime, IncMonthLowersTheDayToTheEndOfShorterMonths)
{
    struct Case { QDate from; int months; QDate expected; };
    const Case cases[] = {
        {QDate(2024, 1, 31), 1, QDate(2024, 2, 29)},
        {QDate(2023, 1, 31), 1, QDate(2023, 2, 28)},
        {QDate(2024, 3, 31), -1, QDate(2024, 2, 29)},
        {QDate(2024, 2, 29), 12, QDate(2025, 2, 28)},
        {QDate(2024, 12, 15), 1, QDate(2025, 1, 15)},
        {QDate(2024, 1, 31), -13, QDate(2022, 12, 31)},
        {QDate(2024, 5, 31), 1, QDate(2024, 6, 30)},
        {QDate(2024, 4, 30), 0, QDate(2024, 4, 30)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toQDate(incMonth(fromQDate(c.from), c.months)), c.expected) << c.from.toString().toStdString();

    const TDateTime withTime = encodeDateTime(2024, 1, 31, 10, 30, 0);
    EXPECT_EQ(toQDateTime(incMonth(withTime)), QDateTime(QDate(2024, 2, 29), QTime(10, 30)));
}

TEST(DateTime, CalendarFacts)
{
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_FALSE(isLeapYear(2023));

    struct Case { int year, month, days; };
    const Case cases[] = {{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2024, 4, 30}, {2024, 12, 31}, {2024, 13, 0}, {2024, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(daysInMonth(c.year, c.month), c.days) << c.year << "/" << c.month;
    EXPECT_EQ(daysInMonth(encodeDate(2024, 2, 10)), 29);

    EXPECT_EQ(dayOfWeek(encodeDate(2024, 4, 14)), 1);  // Sunday
    EXPECT_EQ(dayOfWeek(encodeDate(2024, 4, 15)), 2);  // Monday
    EXPECT_EQ(dayOfWeek(encodeDate(2024, 4, 20)), 7);  // Saturday
}

TEST(DateTime, FirstAndLastDayOfTheMonthAreAtMidnight)
{
    const TDateTime value = encodeDateTime(2024, 2, 10, 18, 0, 0);
    EXPECT_DOUBLE_EQ(firstDayOfMonth(value), encodeDate(2024, 2, 1));
    EXPECT_DOUBLE_EQ(lastDayOfMonth(value), encodeDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(lastDayOfMonth(encodeDate(2023, 12, 31)), encodeDate(2023, 12, 31));
}

TEST(DateTime, MonthAndDayKeys)
{
    const TDateTime value = encodeDateTime(2024, 4, 15, 13, 0, 0);
    EXPECT_EQ(toMonthKey(value), 202404);
    EXPECT_EQ(toDayKey(value), 20240415);
    EXPECT_EQ(fromMonthKey(202404), encodeDate(2024, 4, 1));
    EXPECT_EQ(fromDayKey(20240229), encodeDate(2024, 2, 29));

    for (int bad : {202413, 202400, 0, -202404, 2024})
        EXPECT_EQ(fromMonthKey(bad), std::nullopt) << bad;
    for (int bad : {20230229, 20241301, 20240400, 0})
        EXPECT_EQ(fromDayKey(bad), std::nullopt) << bad;

    EXPECT_EQ(addMonthsToKey(202401, -1), 202312);
    EXPECT_EQ(addMonthsToKey(202412, 1), 202501);
    EXPECT_EQ(addMonthsToKey(202404, -16), 202212);
    EXPECT_EQ(addMonthsToKey(202413, 1), 0);
}

// Values and counts far beyond any date the system holds give "no date" or
// "no key", never an overflowing conversion.
TEST(DateTime, ValuesBeyondTheCalendarGiveNoDateAndNoKey)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const TDateTime value : {1.0e300, -1.0e300, 1.0e19, -9.3e18, nan, infinity, -infinity}) {
        EXPECT_FALSE(toQDate(value).isValid()) << value;
        EXPECT_EQ(toMonthKey(value), 0) << value;
        EXPECT_EQ(toDayKey(value), 0) << value;
    }
    // A year of some thirty million: a date the calendar holds, a key no int holds.
    const TDateTime farFuture = 1.1e10;
    ASSERT_TRUE(toQDate(farFuture).isValid());
    EXPECT_EQ(toMonthKey(farFuture), 0);
    EXPECT_EQ(toDayKey(farFuture), 0);
}

TEST(DateTime, KeysHoldTheYearsOneTo9999)
{
    const TDateTime first = fromQDate(QDate(1, 1, 1));
    const TDateTime last = fromQDate(QDate(9999, 12, 31));
    EXPECT_EQ(toMonthKey(first), 101);
    EXPECT_EQ(toDayKey(first), 10101);
    EXPECT_EQ(toMonthKey(last), 999912);
    EXPECT_EQ(toDayKey(last), 99991231);
    EXPECT_EQ(toMonthKey(last + 1), 0);
    EXPECT_EQ(toDayKey(last + 1), 0);
    EXPECT_EQ(toMonthKey(first - 1), 0);
    EXPECT_EQ(toDayKey(first - 1), 0);

    // A key names only what a date of those years gives back as its key.
    EXPECT_EQ(fromMonthKey(101), first);
    EXPECT_EQ(fromDayKey(99991231), last);
    EXPECT_EQ(fromMonthKey(1000001), std::nullopt);
    EXPECT_EQ(fromDayKey(100000101), std::nullopt);
}

TEST(DateTime, AddingMonthsBeyondTheKeysGivesNoKey)
{
    EXPECT_EQ(addMonthsToKey(999911, 1), 999912);
    EXPECT_EQ(addMonthsToKey(999912, 1), 0);
    EXPECT_EQ(addMonthsToKey(102, -1), 101);
    EXPECT_EQ(addMonthsToKey(101, -1), 0);
    EXPECT_EQ(addMonthsToKey(202404, INT_MAX), 0);
    EXPECT_EQ(addMonthsToKey(202404, INT_MIN), 0);
    EXPECT_EQ(addMonthsToKey(999912, -(9999 * 12 - 1)), 101);
    EXPECT_EQ(addMonthsToKey(101, 9999 * 12 - 1), 999912);
}

// The calendar helpers work on the day count without QDate; they must give what QDate gives
// for every day the system holds, and for the time of day either side of it.
TEST(DateTime, CalendarHelpersAgreeWithQDateOnEveryDayOfTheKeyYears)
{
    const QDate epoch = dateTimeEpoch();
    int failures = 0;
    for (QDate date(1, 1, 1); date <= QDate(9999, 12, 31) && failures < 10; date = date.addDays(1)) {
        const qint64 days = epoch.daysTo(date);
        // Negative counts take their time of day forwards: -1.25 is a day before 0.
        const TDateTime withTime = days >= 0 ? double(days) + 0.75 : double(days) - 0.75;
        const QDate first(date.year(), date.month(), 1);
        const QDate last(date.year(), date.month(), date.daysInMonth());
        int y = 0, m = 0, d = 0;
        decodeDate(withTime, y, m, d);
        const bool agrees = encodeDate(date.year(), date.month(), date.day()) == double(days)
                            && y == date.year() && m == date.month() && d == date.day()
                            && firstDayOfMonth(withTime) == double(epoch.daysTo(first))
                            && lastDayOfMonth(withTime) == double(epoch.daysTo(last))
                            && daysInMonth(withTime) == date.daysInMonth()
                            && daysInMonth(date.year(), date.month()) == date.daysInMonth()
                            && isLeapYear(date.year()) == QDate::isLeapYear(date.year())
                            && dayOfWeek(withTime) == date.dayOfWeek() % 7 + 1
                            && toMonthKey(withTime) == date.year() * 100 + date.month()
                            && toDayKey(withTime) == date.year() * 10000 + date.month() * 100 + date.day()
                            && fromMonthKey(date.year() * 100 + date.month()) == double(epoch.daysTo(first))
                            && fromDayKey(toDayKey(withTime)) == double(days);
        if (!agrees) {
            ++failures;
            ADD_FAILURE() << date.toString(Qt::ISODate).toStdString();
        }
    }
}

// Either side of the key years the helpers go on giving QDate's answers, and dates that do
// not exist give none.
TEST(DateTime, CalendarHelpersBeyondTheKeyYearsKeepQDatesAnswers)
{
    const TDateTime beforeFirst = fromQDate(QDate(-1, 12, 31));  // the calendar has no year 0
    const TDateTime afterLast = fromQDate(QDate(10000, 1, 1));
    EXPECT_EQ(toQDate(firstDayOfMonth(afterLast + 20)), QDate(10000, 1, 1));
    EXPECT_EQ(toQDate(lastDayOfMonth(afterLast)), QDate(10000, 1, 31));
    EXPECT_EQ(toQDate(firstDayOfMonth(beforeFirst)), QDate(-1, 12, 1));
    EXPECT_EQ(dayOfWeek(afterLast), QDate(10000, 1, 1).dayOfWeek() % 7 + 1);
    EXPECT_EQ(daysInMonth(10000, 2), 29);
    EXPECT_TRUE(isLeapYear(-1));
    int y = 0, m = 0, d = 0;
    decodeDate(afterLast, y, m, d);
    EXPECT_EQ((std::array{y, m, d}), (std::array{10000, 1, 1}));
    EXPECT_EQ(encodeDate(10000, 1, 1), afterLast);
    EXPECT_EQ(encodeDate(2023, 2, 29), 0.0);
    EXPECT_EQ(encodeDate(2024, 13, 1), 0.0);
    EXPECT_EQ(encodeDate(2024, 4, 0), 0.0);
    EXPECT_EQ(fromDayKey(20230229), std::nullopt);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(firstDayOfMonth(nan), 0.0);
    EXPECT_EQ(dayOfWeek(nan), 1);
}

// The process's time zone for the life of the object (TZ set, then put back).
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_old)
            ::setenv("TZ", m_old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_old;
};

// A value is the wall clock's date and time: making it, moving it by months and
// reading it back never go through the time zone, so an hour that a zone skips
// when its clocks go forward (02:30 on 29 March 2026 in Berlin) stays as written.
TEST(DateTime, ConversionsKeepTheWallClockWhateverTheTimeZone)
{
    const ScopedTimeZone berlin("Europe/Berlin");
    const auto clock = [](TDateTime value) {
        int y, m, d, hh, mm, ss, ms;
        decodeDate(value, y, m, d);
        decodeTime(value, hh, mm, ss, ms);
        return std::array{y, m, d, hh, mm, ss, ms};
    };
    const TDateTime skipped = encodeDateTime(2026, 3, 29, 2, 30, 0);
    EXPECT_EQ(clock(skipped), (std::array{2026, 3, 29, 2, 30, 0, 0}));
    EXPECT_DOUBLE_EQ(skipped, encodeDate(2026, 3, 29) + encodeTime(2, 30, 0));
    EXPECT_EQ(clock(incMonth(encodeDateTime(2026, 4, 29, 2, 30, 0), -1)), (std::array{2026, 3, 29, 2, 30, 0, 0}));
    const std::optional<TDateTime> parsed = tryParseDateTime(u"2026/03/29 02:30:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(clock(*parsed), (std::array{2026, 3, 29, 2, 30, 0, 0}));
}

// The system's zone is read once, when the present is first asked for: the clock
// then goes on in that zone and does not look for the zone again (without TZ set,
// looking again would read /etc/localtime at every date field made).
TEST(DateTime, ThePresentIsReadInTheZoneReadOnce)
{
    const TDateTime before = now();
    const QDate dayBefore = toQDate(today());
    // A zone far from any the process was in: twelve hours behind, or fourteen ahead.
    const bool farBehind = QDateTime::currentDateTime().offsetFromUtc() >= 0;
    const ScopedTimeZone elsewhere(farBehind ? "Etc/GMT+12" : "Etc/GMT-14");
    const TDateTime after = now();
    EXPECT_GE(after, before);
    EXPECT_LT(after - before, 1.0 / 24 / 60);  // not a zone's hours apart
    const QDate dayAfter = toQDate(today());
    EXPECT_TRUE(dayAfter == dayBefore || dayAfter == dayBefore.addDays(1));
}

// The present as the value of the local wall clock: what Qt reads for the local time.
TEST(DateTime, ThePresentIsTheLocalWallClock)
{
    const TDateTime before = fromQDateTime(QDateTime::currentDateTime());
    const TDateTime present = now();
    const TDateTime day = today();
    const TDateTime after = fromQDateTime(QDateTime::currentDateTime());
    EXPECT_GE(present, before);
    EXPECT_LE(present, after);
    EXPECT_GE(day, std::floor(before));
    EXPECT_LE(day, std::floor(after));
    EXPECT_EQ(day, std::floor(day));
}
