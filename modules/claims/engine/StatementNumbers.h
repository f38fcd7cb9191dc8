#pragma once

// How the statement calculation reads and writes the numbers of the report-data records,
// and its two rounding rules. Amounts are whole yen and units whole units; a unit price is
// yen per unit × 100, rates are whole percent (or hundredths of a percent where said). All
// arithmetic is exact integer arithmetic: a truncation or rounding happens once, on the
// exact quotient, so that no binary fraction can move a yen.

#include <QString>
#include <QtGlobal>

#include <stdexcept>

namespace claims {

// A number text the calculation had to read strictly was not a number.
class StatementNumberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The integer of a text; 0 when it is empty or not a whole number.
qint64 readInt(const QString& text);
// The integer of a text; fallback when it is empty or not a whole number.
qint64 readIntOr(const QString& text, qint64 fallback);
// The integer of a text; StatementNumberError when it is not a whole number (an empty text
// included).
qint64 readStrictInt(const QString& text);
// True when the text holds nothing but blanks.
bool isBlank(const QString& text);
// The decimal text of a value.
inline QString numText(qint64 value) { return QString::number(value); }
// Writes the decimal text of a value into a text, reusing the text's own storage when it
// has room: a statement's fields are written again by every pass of a calculation.
void setNum(QString& target, qint64 value);
// The value's decimal text, or the empty text for 0.
inline QString numTextOrEmpty(qint64 value) { return value == 0 ? QString() : QString::number(value); }

// numerator / denominator truncated toward zero (the denominator is positive).
inline qint64 truncDiv(qint64 numerator, qint64 denominator)
{
    return numerator / denominator;
}
// numerator / denominator rounded half away from zero (the denominator is positive).
inline qint64 roundDiv(qint64 numerator, qint64 denominator)
{
    const qint64 twice = 2 * numerator;
    return twice >= 0 ? (twice + denominator) / (2 * denominator)
                      : -((-twice + denominator) / (2 * denominator));
}
// The cost of units at a unit price in hundredths of a yen, truncated to the yen.
inline qint64 costOf(qint64 units, qint64 tanka) { return truncDiv(units * tanka, 100); }
// A percentage of an amount, truncated to the yen.
inline qint64 percentOf(qint64 amount, qint64 percent) { return truncDiv(amount * percent, 100); }
// An amount times a rate in percent that may carry a fraction (the social-welfare reduction
// rate), truncated toward zero. The rate counts as its decimal text of 15 significant digits.
qint64 percentOfRate(qint64 amount, double percent);

} // namespace claims
