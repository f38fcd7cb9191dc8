#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace rtl {

// A date-time value as the system counts it: days since 1899-12-30, the time of
// day as the fraction. 0 stands for "no date" where the system says so.
using TDateTime = double;

// The day 0 of the count.
QDate dateTimeEpoch();

// Whole days and time of day, with the time rounded to the millisecond so that
// values written and read back compare equal.
TDateTime encodeDate(int year, int month, int day);
TDateTime encodeTime(int hour, int minute, int second, int millisecond = 0);
TDateTime encodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond = 0);

void decodeDate(TDateTime value, int& year, int& month, int& day);
void decodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);

// Conversions at the edges (screens, database engines).
TDateTime fromQDate(const QDate& date);
TDateTime fromQDateTime(const QDateTime& dateTime);
QDate toQDate(TDateTime value);
QDateTime toQDateTime(TDateTime value);

// The current local date-time and date.
TDateTime now();
TDateTime today();

// --- Calendar ------------------------------------------------------------------------------

bool isLeapYear(int year);

// Days of the month (28 to 31); 0 for a month outside 1 to 12.
int daysInMonth(int year, int month);
int daysInMonth(TDateTime value);

// The weekday: 1 Sunday, 2 Monday, ... 7 Saturday.
int dayOfWeek(TDateTime value);

// The same day months later (earlier when negative), lowered to the last day of a shorter
// month: 2024-01-31 plus one month is 2024-02-29. The time of day is kept.
TDateTime incMonth(TDateTime value, int months = 1);

// The first and the last day of the value's month, at 0:00.
TDateTime firstDayOfMonth(TDateTime value);
TDateTime lastDayOfMonth(TDateTime value);

// --- Month and day keys --------------------------------------------------------------------
// A month key is the integer yyyymm (202404), a day key the integer yyyymmdd (20240415),
// for the years 1 to 9999.

// 0 for a value outside the years 1 to 9999.
int toMonthKey(TDateTime value);
// The first day of the month; nullopt when the key is not a month.
std::optional<TDateTime> fromMonthKey(int yyyymm);
// The key months later (earlier when negative); 0 when the key is not a month or the
// month reached lies outside the years 1 to 9999.
int addMonthsToKey(int yyyymm, int months);

// 0 for a value outside the years 1 to 9999.
int toDayKey(TDateTime value);
// The day at 0:00; nullopt when the key is not a date.
std::optional<TDateTime> fromDayKey(int yyyymmdd);

// --- Text ----------------------------------------------------------------------------------

// The value written with a format text. Letters in either case; a run of the same letter is
// one field:
//   yy yyyy       year in two or four digits
//   m mm          month without / with a leading zero; mmm "4", mmmm "4月"
//   d dd          day; ddd or aaa the weekday as one kanji (月), dddd or aaaa 月曜日;
//                 ddddd the short date (yyyy/mm/dd), dddddd the long date (2024年4月15日)
//   g             the era letter (H); gg and longer the era name (平成)
//   e             the year of the era without padding (1 for the first year); ee two digits
//   h hh          hours 0 to 23; n nn minutes; s ss seconds; z zzz milliseconds
//   m mm          minutes instead of the month right after an h or hh field ("hh:mm")
//   t tt          the time as h:mm / h:mm:ss; c the short date and, when there is a time of
//                 day, the long time
//   / :           the date and the time separator ("/" and ":")
//   "…" '…'       literal text; any other character is literal too
// A date before the first era has an empty era letter and name and its calendar year as the
// era year. An empty format is "c".
QString formatDateTime(QStringView format, TDateTime value);

// A date written yyyy/mm/dd (month and day with one or two digits), optionally followed by
// a blank and the time h:nn or h:nn:ss; blanks around the text are allowed. nullopt for
// anything else, including days that do not exist.
std::optional<TDateTime> tryParseDate(QStringView text);      // the date alone
std::optional<TDateTime> tryParseDateTime(QStringView text);  // date with or without a time

// The same, raising ConversionError for a text that is not a date.
TDateTime parseDate(QStringView text);
TDateTime parseDateTime(QStringView text);

} // namespace rtl
