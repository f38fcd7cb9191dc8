#include "platform/rtl/DateTime.h"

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

qint64 timeMilliseconds(TDateTime value)
{
    if (!isDayCount(value))
        return 0;
    const double fraction = std::fabs(value - std::trunc(value));
    qint64 ms = std::llround(fraction * millisecondsPerDay);
    return ms >= millisecondsPerDay ? millisecondsPerDay - 1 : ms;
}

} // namespace

QDate dateTimeEpoch()
{
    return QDate(1899, 12, 30);
}

TDateTime encodeDate(int year, int month, int day)
{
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
    return fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second, millisecond)));
}

void decodeDate(TDateTime value, int& year, int& month, int& day)
{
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
    return QDateTime(toQDate(value), QTime::fromMSecsSinceStartOfDay(static_cast<int>(timeMilliseconds(value))));
}

TDateTime now()
{
    return fromQDateTime(QDateTime::currentDateTime());
}

TDateTime today()
{
    return fromQDate(QDate::currentDate());
}

bool isLeapYear(int year)
{
    return QDate::isLeapYear(year);
}

int daysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    return QDate(year, month, 1).daysInMonth();
}

int daysInMonth(TDateTime value)
{
    return toQDate(value).daysInMonth();
}

int dayOfWeek(TDateTime value)
{
    return toQDate(value).dayOfWeek() % 7 + 1;
}

TDateTime incMonth(TDateTime value, int months)
{
    const QDateTime dateTime = toQDateTime(value);
    return fromQDateTime(QDateTime(dateTime.date().addMonths(months), dateTime.time()));
}

TDateTime firstDayOfMonth(TDateTime value)
{
    const QDate date = toQDate(value);
    return fromQDate(QDate(date.year(), date.month(), 1));
}

TDateTime lastDayOfMonth(TDateTime value)
{
    const QDate date = toQDate(value);
    return fromQDate(QDate(date.year(), date.month(), date.daysInMonth()));
}

int toMonthKey(TDateTime value)
{
    const QDate date = toQDate(value);
    if (!date.isValid() || !isKeyYear(date.year()))
        return 0;
    return date.year() * 100 + date.month();
}

std::optional<TDateTime> fromMonthKey(int yyyymm)
{
    const QDate date(yyyymm / 100, yyyymm % 100, 1);
    if (yyyymm <= 0 || !date.isValid() || !isKeyYear(date.year()))
        return std::nullopt;
    return fromQDate(date);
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
    const QDate date = toQDate(value);
    if (!date.isValid() || !isKeyYear(date.year()))
        return 0;
    return (date.year() * 100 + date.month()) * 100 + date.day();
}

std::optional<TDateTime> fromDayKey(int yyyymmdd)
{
    const QDate date(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
    if (yyyymmdd <= 0 || !date.isValid() || !isKeyYear(date.year()))
        return std::nullopt;
    return fromQDate(date);
}

} // namespace rtl
