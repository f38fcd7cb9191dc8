#pragma once

// Number and text conversions with the rules the data types rely on: integers read
// the way the original run-time library read them, blanks trimmed the way it trimmed
// them (control characters and the half-width blank, never the full-width blank),
// decimals rounded on their decimal text.

#include <QString>
#include <QStringView>

#include <optional>

namespace zx {

// Removes characters up to and including the half-width blank from both ends.
QString trimBlanks(QStringView text);

// A whole 32-bit number: optional leading blanks, an optional sign, decimal digits
// or "$" and hexadecimal digits; nothing may follow. nullopt otherwise.
std::optional<int> parseInteger(QStringView text);
int strToIntDef(QStringView text, int defaultValue);
// As parseInteger; a text that is no number raises ConversionError.
int strToInt(QStringView text);

// A decimal number with optional blanks around it, a sign, a decimal point and an
// exponent; nullopt when the text is no number.
std::optional<double> parseFloat(QStringView text);
double strToFloatDef(QStringView text, double defaultValue);
// The text read as a fixed-point amount with four decimals; raises ConversionError.
double strToCurrency(QStringView text);

// The value rounded to 15 significant digits, as values read from the database and
// from text are kept.
double roundToSignificant15(double value);

// The value with a fixed number of decimals, rounded half away from zero on its
// 15-digit decimal text; with thousands separators when asked.
QString formatFixed(double value, int decimals, bool thousandsSeparators);

// The shortest general decimal text of the value (at most 15 significant digits).
QString floatToText(double value);

// The value as its text reads back: strToFloatDef(floatToText(value), 0), as decimals
// read from the database are kept.
double floatTextValue(double value);

// The integer with thousands separators ("###,###,###,##0").
QString intToMoneyText(qint64 value);

// The text before the first separator, removing it and the separator's first character
// from input; all of input (and input emptied) when the separator does not occur.
QString takeBefore(QStringView separator, QString& input);

// The text before and after the first separator; all of it and an empty text when the
// separator does not occur.
void separateAt(QStringView separator, QStringView text, QString& before, QString& after);

} // namespace zx

namespace zx {

// The length of the text in Shift-JIS bytes: one for ASCII and half-width katakana,
// two for every other character.
int shiftJisByteLength(QStringView text);

// The text padded on the right with the character up to the given number of Shift-JIS
// bytes; a longer text is returned unchanged.
QString padRightToBytes(QStringView text, QChar fill, int bytes);

} // namespace zx
