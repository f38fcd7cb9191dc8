#include "platform/rtl/DateTime.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace rtl {

namespace {

constexpr qint64 millisecondsPerDay = 24LL * 60 * 60 * 1000;

// The values a date can have: whole days far beyond any calendar date stay
// well inside the range of the day count, so converting never overflows.
bool isDayCount(TDateTime value)
{
    return std::fabs(value) < 1.0e12; // false for NaN as well
}

// Negative values count days backwards but the time of day forwards, as the
// system's date-time values always have: -1.25 is 1899-12-29 06:00.
qint64 wholeDays(TDateTime value)
{
    return static_cast<qint64>(std::trunc(value));
}

// The four-digit years that month and day keys hold.
bool isKeyYear(qint64 year)
{
    return year >= 1 && year <= 9999;
}

// The proleptic Gregorian calendar in plain arithmetic on the day count, for the years 1 to
// 9999 (the dates the system holds); the hot calendar helpers use it instead of a round trip
// through QDate, and give exactly what QDate gives.
struct CivilDate {
    int year;
    int month;
    int day;
};

// Days from 1899-12-30 to the date (year 1 to 9999, month 1 to 12, a day of the month).
constexpr qint64 dayCountOf(int year, int month, int day)
{
    // Years counted from March, so that the leap day ends the year.
    const qint64 y = year - (month <= 2 ? 1 : 0);
    const qint64 era = y / 400;  // y >= 0 here
    const qint64 yearOfEra = y - era * 400;
    const qint64 dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 693 899: the days from 0000-03-01 to 1899-12-30.
    return era * 146097 + dayOfEra - 693899;
}

constexpr qint64 firstKeyDay = dayCountOf(1, 1, 1);
constexpr qint64 lastKeyDay = dayCountOf(9999, 12, 31);
static_assert(dayCountOf(1899, 12, 30) == 0 && dayCountOf(2024, 2, 29) == 45351);

// The date of a day count inside the key years.
constexpr CivilDate civilDateOf(qint64 days)
{
    const qint64 z = days + 693899;  // days since 0000-03-01, never negative here
    const qint64 era = z / 146097;
    const qint64 dayOfEra = z - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

constexpr bool isGregorianLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int gregorianDaysInMonth(int year, int month)
{
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isGregorianLeapYear(year) ? 29 : days[month - 1];
}

// The whole day count of a value whose date lies in the key years; none for any other value
// (those take the general way through QDate).
std::optional<qint64> keyYearDays(TDateTime value)
{
    if (!(value > double(firstKeyDay) - 1.0 && value < double(lastKeyDay) + 1.0))  // NaN too
        return std::nullopt;
    const qint64 days = static_cast<qint64>(std::trunc(value));
    if (days < firstKeyDay || days > lastKeyDay)
        return std::nullopt;
    return days;
}

qint64 timeMilliseconds(TDateTime value)
{
    if (!isDayCount(value))
        return 0;
    const double fraction = std::fabs(value - std::trunc(value));
    qint64 ms = std::llround(fraction * millisecondsPerDay);
    return ms >= millisecondsPerDay ? millisecondsPerDay - 1 : ms;
}

QTime timeOfDay(TDateTime value)
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(timeMilliseconds(value)));
}

// A value is the date and time the clock on the wall shows: reckoning with it
// goes through a date-time of no zone. A local one would be looked up in the
// zone each time (its file read again when TZ is unset) and moved, or made
// invalid, in an hour that daylight saving time skips.
QDateTime wallClock(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC);
}

// The zone of the system's clock, read when first needed and kept: without TZ
// set, the C library would look at /etc/localtime again on every reading of
// the local time, and the present date is read each time a date field is made
// or cleared.
const QTimeZone& systemZone()
{
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone;
}

// The offset of the system's zone over a span of time in which it does not
// change (up to its next transition, an hour at most): the clock is read far
// more often than the zone's offset changes.
struct OffsetSpan {
    qint64 fromMs = 0;
    qint64 untilMs = 0;  // empty until first computed
    qint64 offsetMs = 0;
};

constexpr qint64 offsetSpanLimitMs = 3600 * 1000;
constexpr qint64 unixEpochDay = 25569;  // 1970-01-01

// The local wall clock: the day (counted as values count them) and the
// milliseconds into it.
struct LocalClock {
    qint64 day;
    qint64 milliseconds;
};

LocalClock localClockNow()
{
    // Each thread keeps its own span: nothing is shared between threads.
    thread_local OffsetSpan span;
    const qint64 utc = QDateTime::currentMSecsSinceEpoch();
    if (utc < span.fromMs || utc >= span.untilMs) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(utc, Qt::UTC);
        const QTimeZone& zone = systemZone();
        span.fromMs = utc;
        span.untilMs = utc + offsetSpanLimitMs;
        span.offsetMs = qint64(zone.offsetFromUtc(at)) * 1000;
        if (zone.hasTransitions()) {
            const QTimeZone::OffsetData next = zone.nextTransition(at);
            if (next.atUtc.isValid())
                span.untilMs = std::min(span.untilMs, next.atUtc.toMSecsSinceEpoch());
        }
    }
    const qint64 local = utc + span.offsetMs;
    const qint64 days = local >= 0 ? local / millisecondsPerDay : -((-local + millisecondsPerDay - 1) / millisecondsPerDay);
    return {unixEpochDay + days, local - days * millisecondsPerDay};
}

} // namespace

QDate dateTimeEpoch()
{
    return QDate(1899, 12, 30);
}

TDateTime encodeDate(int year, int month, int day)
{
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= gregorianDaysInMonth(year, month))
        return static_cast<TDateTime>(dayCountOf(year, month, day));
    const QDate date(year, month, day);
    return date.isValid() ? static_cast<TDateTime>(dateTimeEpoch().daysTo(date)) : 0.0;
}

TDateTime encodeTime(int hour, int minute, int second, int millisecond)
{
    const qint64 ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<double>(ms) / millisecondsPerDay;
}

TDateTime encodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond)
{
    return fromQDateTime(wallClock(QDate(year, month, day), QTime(hour, minute, second, millisecond)));
}

void decodeDate(TDateTime value, int& year, int& month, int& day)
{
    if (const std::optional<qint64> days = keyYearDays(value)) {
        const CivilDate date = civilDateOf(*days);
        year = date.year;
        month = date.month;
        day = date.day;
        return;
    }
    toQDate(value).getDate(&year, &month, &day);
}

void decodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond)
{
    qint64 ms = timeMilliseconds(value);
    hour = static_cast<int>(ms / 3600000);
    ms %= 3600000;
    minute = static_cast<int>(ms / 60000);
    ms %= 60000;
    second = static_cast<int>(ms / 1000);
    millisecond = static_cast<int>(ms % 1000);
}

TDateTime fromQDate(const QDate& date)
{
    return date.isValid() ? static_cast<TDateTime>(dateTimeEpoch().daysTo(date)) : 0.0;
}

TDateTime fromQDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return 0.0;
    const double days = static_cast<double>(dateTimeEpoch().daysTo(dateTime.date()));
    const double time = static_cast<double>(dateTime.time().msecsSinceStartOfDay()) / millisecondsPerDay;
    return days >= 0 ? days + time : days - time;
}

QDate toQDate(TDateTime value)
{
    if (!isDayCount(value))
        return QDate();
    return dateTimeEpoch().addDays(wholeDays(value));
}

QDateTime toQDateTime(TDateTime value)
{
    return QDateTime(toQDate(value), timeOfDay(value));
}

TDateTime now()
{
    const LocalClock clock = localClockNow();
    return static_cast<double>(clock.day) + static_cast<double>(clock.milliseconds) / millisecondsPerDay;
}

TDateTime today()
{
    return static_cast<double>(localClockNow().day);
}

bool isLeapYear(int year)
{
    if (year >= 1)
        return isGregorianLeapYear(year);
    return QDate::isLeapYear(year);
}

int daysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    if (year >= 1 && year <= 9999)
        return gregorianDaysInMonth(year, month);
    return QDate(year, month, 1).daysInMonth();
}

int daysInMonth(TDateTime value)
{
    if (const std::optional<qint64> days = keyYearDays(value)) {
        const CivilDate date = civilDateOf(*days);
        return gregorianDaysInMonth(date.year, date.month);
    }
    return toQDate(value).daysInMonth();
}

int dayOfWeek(TDateTime value)
{
    // 1899-12-30 was a Saturday; the count is positive from 0001-01-01 on.
    if (const std::optional<qint64> days = keyYearDays(value))
        return int((*days - firstKeyDay + 1) % 7) + 1;
    return toQDate(value).dayOfWeek() % 7 + 1;
}

TDateTime incMonth(TDateTime value, int months)
{
    return fromQDateTime(wallClock(toQDate(value).addMonths(months), timeOfDay(value)));
}

TDateTime firstDayOfMonth(TDateTime value)
{
    if (const std::optional<qint64> days = keyYearDays(value))
        return static_cast<TDateTime>(*days - civilDateOf(*days).day + 1);
    const QDate date = toQDate(value);
    return fromQDate(QDate(date.year(), date.month(), 1));
}

TDateTime lastDayOfMonth(TDateTime value)
{
    if (const std::optional<qint64> days = keyYearDays(value)) {
        const CivilDate date = civilDateOf(*days);
        return static_cast<TDateTime>(*days - date.day + gregorianDaysInMonth(date.year, date.month));
    }
    const QDate date = toQDate(value);
    return fromQDate(QDate(date.year(), date.month(), date.daysInMonth()));
}

int toMonthKey(TDateTime value)
{
    const std::optional<qint64> days = keyYearDays(value);
    if (!days)
        return 0;
    const CivilDate date = civilDateOf(*days);
    return date.year * 100 + date.month;
}

std::optional<TDateTime> fromMonthKey(int yyyymm)
{
    const int year = yyyymm / 100;
    const int month = yyyymm % 100;
    if (yyyymm <= 0 || !isKeyYear(year) || month < 1 || month > 12)
        return std::nullopt;
    return static_cast<TDateTime>(dayCountOf(year, month, 1));
}

int addMonthsToKey(int yyyymm, int months)
{
    if (!fromMonthKey(yyyymm))
        return 0;
    // Counted in months since the year 0, where no count can overflow.
    const qint64 count = qint64(yyyymm / 100) * 12 + (yyyymm % 100 - 1) + months;
    const qint64 year = count / 12;
    if (count < 0 || !isKeyYear(year))
        return 0;
    return int(year * 100 + count % 12 + 1);
}

int toDayKey(TDateTime value)
{
    const std::optional<qint64> days = keyYearDays(value);
    if (!days)
        return 0;
    const CivilDate date = civilDateOf(*days);
    return (date.year * 100 + date.month) * 100 + date.day;
}

std::optional<TDateTime> fromDayKey(int yyyymmdd)
{
    const int year = yyyymmdd / 10000;
    const int month = yyyymmdd / 100 % 100;
    const int day = yyyymmdd % 100;
    if (yyyymmdd <= 0 || !isKeyYear(year) || month < 1 || month > 12 || day < 1
        || day > gregorianDaysInMonth(year, month))
        return std::nullopt;
    return static_cast<TDateTime>(dayCountOf(year, month, day));
}

} // namespace rtl
