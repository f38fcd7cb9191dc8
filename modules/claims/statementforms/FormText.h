#pragma once

// The text rules the statement forms print by: parts of era-dated texts, the unit price
// padded to its four boxes, long texts cut into two lines by bytes, the prefecture of an
// office number and the cost a certificate prints in place of the user charge.

#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace statementforms {

// The parts of an era-dated text ("平成17年04月01日") by their byte positions: the era
// (bytes 1-4), year (5-6), month (9-10) and day (13-14). A shorter text gives empty parts.
struct EraDateParts {
    QString era;
    QString year;
    QString month;
    QString day;
};
EraDateParts eraDateParts(QStringView eraDate);

// "0" appended until the text is four characters long; a longer text is kept.
QString padZero4(const QString& text);

// The two halves of a text split after `limit` bytes, or after limit - 1 when byte
// `limit` is the first byte of a double-byte character.
std::pair<QString, QString> splitAtBytes(QStringView text, int limit);

// The prefecture code of an office number (its first two digits after padding it with
// leading zeros to ten characters); the federations of 30, 36 and 22 print as 01. An empty
// number is 0.
int prefectureCode(const QString& officeNumber);

// The integer value of a stored number, 0 when the text is not a whole number.
long long numberOf(const QString& text);

// A certificate's cost of a units total at a unit price (its four-digit form, yen per unit
// x 100): units x price / 100, truncated. Nothing when the price is not a whole number (the
// statement then cannot show a cost).
std::optional<long long> certificateCost(const QString& units, const QString& unitPrice);

} // namespace statementforms
