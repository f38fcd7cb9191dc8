#pragma once

#include <QString>
#include <QStringView>

#include <concepts>

// Text and number helpers with the semantics the system's code was written against:
// positions count from 1, out-of-range arguments are tolerated, and conversions from text
// either fall back to a default or raise ConversionError.

namespace rtl {

// --- Positions and pieces --------------------------------------------------------------

// count characters from the 1-based position index. An index below 1 counts as 1; an index
// past the end or a count of 0 or less gives an empty text; a count past the end stops there.
QString copy(QStringView text, qsizetype index, qsizetype count);

// 1-based position of the first sub in text at or after position offset; 0 when not found or
// when sub is empty.
qsizetype pos(QStringView sub, QStringView text, qsizetype offset = 1);

// The text without leading and/or trailing characters at or below U+0020 (blanks, tabs,
// line breaks and other control characters; the full-width blank U+3000 is kept).
QString trim(QStringView text);
QString trimLeft(QStringView text);
QString trimRight(QStringView text);

// --- Numbers from text -------------------------------------------------------------------
//
// Integers: optional leading blanks, an optional sign, then decimal digits or hexadecimal
// digits after "$" or "0x". Nothing may follow; the value must fit the type.
// Floats: optional blanks, an optional sign, digits with an optional "." (at least one
// digit), an optional exponent ("E", optional sign, digits), optional blanks. No thousands
// separators, no other characters.

int toIntDef(QStringView text, int defaultValue);
qint64 toInt64Def(QStringView text, qint64 defaultValue);
double toFloatDef(QStringView text, double defaultValue);

// The same conversions, raising ConversionError for a text that is not a number.
int toInt(QStringView text);
qint64 toInt64(QStringView text);
double toFloat(QStringView text);

// --- Numbers to text ---------------------------------------------------------------------

// The general decimal text of a value with at most 15 significant digits: no trailing zeros,
// no point for whole numbers; exponent form ("1E15", "1.5E-7") when the value needs more than
// 15 digits before the point or is below 0.0001. 2.9999999999999996 gives "3".
QString floatToText(double value);

// The value written with a number pattern:
//   0  a digit, written also when it is a leading or trailing zero
//   #  a digit, left out when it is a leading or trailing zero
//   .  the decimal point (the first one)
//   ,  thousands separators in the whole part (anywhere in the pattern)
//   "…" or '…'  literal text; any other character is literal too
//   ;  separates the patterns for positive, negative and zero values ("#,##0;▲#,##0;-")
// The whole part always shows all its digits; everything from the first 0 of the whole
// part onwards is written ("0##" writes 5 as 005). The value is rounded half away from zero
// on its decimal text of 15 significant digits (1.005 with "0.00" gives 1.01). A negative
// value without a pattern of its own gets "-" in front, unless it rounds to zero.
// Examples: "#,##0" 1234567 → 1,234,567; "0.0" 25 → 25.0; "000" 7 → 007;
// "###,###,###,##0.#########" 1234.5 → 1,234.5. An empty pattern gives floatToText.
QString formatNumber(QStringView pattern, double value);
// The same for a whole number, exact in all its digits.
QString formatNumber(QStringView pattern, qint64 value);
template <std::integral Integer>
QString formatNumber(QStringView pattern, Integer value)
{
    return formatNumber(pattern, static_cast<qint64>(value));
}

} // namespace rtl
