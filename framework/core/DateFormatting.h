#pragma once

// Date-time texts in the forms the data types use: format patterns with the letters of
// the original run-time library (Japanese locale, with the era letters "g", "gg", "e",
// "ee" and the weekday kanji "aaa"), the fixed "yyyy/mm/dd" short date form that every
// module sets when it starts, and parsing of those texts.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringView>

namespace zx {

using rtl::TDateTime;

// The value formatted with a pattern: y yy yyyy, m mm mmm mmmm (minutes after an hour
// letter), d dd ddd dddd ddddd dddddd, aaa aaaa, g gg e ee, h hh, n nn, s ss, z zzz,
// c t tt, "/" and ":" separators, text in double or single quotes copied. Letters are
// matched ignoring case.
QString formatDateTime(QStringView pattern, TDateTime value);

// "yyyy/mm/dd".
QString dateToText(TDateTime value);
// The date, and " h:nn:ss" when the value has a time of day.
QString dateTimeToText(TDateTime value);

// A date written year/month/day (or month/day of the current year) with "/" between;
// raises ConversionError for any other text or a day that does not exist.
TDateTime textToDate(QStringView text);
// A date as textToDate, optionally followed by a blank and h:nn or h:nn:ss.
TDateTime textToDateTime(QStringView text);

// The date of year, month and day; raises ConversionError when there is no such day.
TDateTime encodeDateChecked(int year, int month, int day);
// The date and time; raises ConversionError when either part does not exist.
TDateTime encodeDateTimeChecked(int year, int month, int day, int hour, int minute, int second);

// Whole days: the value truncated towards zero.
TDateTime wholeDay(TDateTime value);
TDateTime firstDayOfMonth(TDateTime value);
TDateTime lastDayOfMonth(TDateTime value);
// The same day (or the month's last day) the given number of months later.
TDateTime addMonths(TDateTime value, int months);
// Month steps from the month of the first value to the month of the second.
int monthsBetween(TDateTime from, TDateTime to);
// yyyymmdd, yyyymm or yyyy of the value as an integer.
int yyyymmddOf(TDateTime value);

} // namespace zx
