#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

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

} // namespace rtl
