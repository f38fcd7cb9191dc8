#pragma once

// Oracle's conversions between numbers, dates and text: the format models of
// TO_CHAR and TO_DATE and the default texts of numbers. Dates are TDateTime
// values (days since 1899-12-30). Failures carry Oracle's error text, which
// starts with "ORA-" and the five-digit code.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <optional>

namespace db::oracle {

template <typename T>
struct Converted {
    std::optional<T> value;
    QString error; // "ORA-01722: invalid number" when value is empty

    static Converted failure(const char* message) { return Converted{std::nullopt, QLatin1StringView(message).toString()}; }
};

// The longest text an expression of Oracle's SQL gives (a VARCHAR2), in
// characters as the system's text columns count them: LPAD and RPAD cut
// their result there.
inline constexpr int maximumTextLength = 4000;

// The format TO_DATE uses without a mask: the system's short date with an
// optional time.
inline constexpr const char* defaultDateMask = "YYYY/MM/DD HH24:MI:SS";

// TO_CHAR of a number without a format: "12", "0.5" gives ".5", "-1.25".
QString numberText(double value);
QString numberText(qint64 value);

// TO_NUMBER of a text: blanks around it are allowed.
Converted<double> parseNumber(const QString& text);

// TO_CHAR(number, mask) for the masks made of 9, 0, comma, period and FM.
Converted<QString> formatNumber(double value, const QString& mask);

// The mask is a number format (9, 0, comma, period, FM, ...) rather than a date format.
bool isNumberMask(const QString& mask);

// TO_DATE(text, mask). Separators match any separators (or none), fields not
// given take Oracle's defaults (this year and month, day 1, midnight).
Converted<rtl::TDateTime> parseDate(const QString& text, const QString& mask, rtl::TDateTime now);

// TO_CHAR(date, mask). A value outside the years 1 to 9999 fails (ORA-01841).
Converted<QString> formatDate(rtl::TDateTime value, const QString& mask);

// A date as the system shows it: "yyyy/mm/dd", with " hh:nn:ss" when it has a time.
QString dateText(rtl::TDateTime value);

// TRUNC(date, unit): DD, MM, YYYY, Q, HH24, MI and their spellings. A value
// outside the years 1 to 9999 fails (ORA-01841).
Converted<rtl::TDateTime> truncateDate(rtl::TDateTime value, const QString& unit);

// ROUND and TRUNC of a number to a number of decimals (negative: tens, hundreds).
double roundNumber(double value, int decimals);
// Ten to the power, exactly as std::pow(10.0, exponent) gives it; the exponents number columns
// use are read from a table (a column check asks for every value written).
double powerOfTen(int exponent);
double truncateNumber(double value, int decimals);

} // namespace db::oracle
