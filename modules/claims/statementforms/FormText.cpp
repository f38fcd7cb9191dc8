/*
 * Small text helpers behind the printed fields: they cut stored texts by bytes, pad or parse
 * numbers held as text, and derive a prefecture or a cost from them. They share no state.
 * Unreadable numbers become 0, except that certificateCost returns nothing for an unreadable
 * price.
 */
#include "modules/claims/statementforms/FormText.h"

#include "platform/rtl/ShiftJis.h"

namespace statementforms {

EraDateParts eraDateParts(QStringView eraDate)
{
    return {rtl::midBytes(eraDate, 1, 4), rtl::midBytes(eraDate, 5, 2), rtl::midBytes(eraDate, 9, 2),
            rtl::midBytes(eraDate, 13, 2)};
}

QString padZero4(const QString& text)
{
    QString padded = text;
    while (padded.size() < 4)
        padded += QLatin1Char('0');
    return padded;
}

std::pair<QString, QString> splitAtBytes(QStringView text, int limit)
{
    // leftBytes never cuts a double-byte character: at a lead byte it stops one short.
    const QString first = rtl::leftBytes(text, limit);
    return {first, text.mid(first.size()).toString()};
}

int prefectureCode(const QString& officeNumber)
{
    QString number = officeNumber.trimmed();
    if (number.isEmpty())
        number = QStringLiteral("0");
    // Padding must come before the first two characters are taken: the nine-character 123456789
    // reads as prefecture 01, not 12.
    if (number.size() < 10)
        number = number.rightJustified(10, QLatin1Char('0'));
    QString prefecture = number.left(2);
    if (prefecture == u"30" || prefecture == u"36" || prefecture == u"22")
        prefecture = QStringLiteral("01");
    bool ok = false;
    const int code = prefecture.toInt(&ok);
    return ok ? code : 0;
}

long long numberOf(const QString& text)
{
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

std::optional<long long> certificateCost(const QString& units, const QString& unitPrice)
{
    // A price of "10" pads to 1000, so 1234 units cost 12340; an empty price pads to 0000 and
    // costs 0.
    bool ok = false;
    const long long price = padZero4(unitPrice.trimmed()).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Whole units times yen per unit x 100: the division is exact in integers, truncated.
    return numberOf(units) * price / 100;
}

} // namespace statementforms
