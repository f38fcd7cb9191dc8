/*
 * Turns recorded values into cell text and keeps the sums behind the "合計" block. The formatting
 * functions hold no state; TotalsBlock gathers amounts through Add, answers day and item sums from
 * them, and starts over with Clear.
 */
#include "modules/care/reports/MatrixCells.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace carereport {

QString modeLabel(int AMode)
{
    switch (AMode) {
    case sjLast:
        return QStringLiteral("【最終記録値】");
    case sjTotal:
        return QStringLiteral("【合計】");
    case sjFirst:
        return QStringLiteral("【最初記録値】");
    default:
        return QString();
    }
}

// An empty list gives an empty text; "a" and "b" give "①a" and "②b" on two lines.
QString numberedValues(const QStringList& AValues)
{
    if (AValues.size() == 1)
        return AValues.front();
    QStringList lines;
    for (int index = 0; index < AValues.size(); ++index) {
        const int number = index + 1;
        // ① is U+2460; the circled numbers go on to ⑳ (U+2473).
        const QString prefix = number <= 20 ? QString(QChar(0x2460 + number - 1))
                                            : QString::number(number) + QLatin1Char(' ');
        lines << prefix + AValues[index];
    }
    return lines.join(QLatin1Char('\n'));
}

std::vector<DayHeading> dayHeadings(rtl::TDateTime AMonth)
{
    static const QString initials[] = {QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
                                       QStringLiteral("木"), QStringLiteral("金"), QStringLiteral("土"),
                                       QStringLiteral("日")};
    const QDate month = rtl::toQDate(AMonth);
    // 31 entries whatever the month, so day - 1 is a valid index for each column; in a 30-day
    // month the last stays blank.
    std::vector<DayHeading> headings(31);
    for (int day = 1; day <= month.daysInMonth(); ++day) {
        const QDate date(month.year(), month.month(), day);
        headings[static_cast<std::size_t>(day - 1)] = {QString::number(day), initials[date.dayOfWeek() - 1]};
    }
    return headings;
}

void TotalsBlock::Clear()
{
    // Both must go together: with FAdded kept, residents counted before would be refused and
    // missing from the new totals.
    FTotals.clear();
    FAdded.clear();
}

bool TotalsBlock::Add(const QString& AResident, int AItem, int ADay, double AAmount)
{
    // The first amount stands; a later one for the same key doesn't replace it.
    if (!FAdded.emplace(AItem, ADay, AResident).second)
        return false;
    FTotals[{AItem, ADay}] += AAmount;
    return true;
}

double TotalsBlock::DayTotal(int AItem, int ADay) const
{
    const auto found = FTotals.find({AItem, ADay});
    return found == FTotals.end() ? 0 : found->second;
}

double TotalsBlock::ItemTotal(int AItem) const
{
    double total = 0;
    for (const auto& [key, amount] : FTotals)
        if (key.first == AItem)
            total += amount;
    return total;
}

bool TotalsBlock::HasTotals(int AItem) const
{
    // Only a day total above 0 counts, so recorded zeros alone give false.
    for (const auto& [key, amount] : FTotals)
        if (key.first == AItem && amount > 0)
            return true;
    return false;
}

QString groupedNumber(double AValue)
{
    // Nine fixed decimals ensure a point to split at: 1234567.5 becomes "1234567.500000000" and
    // ends as "1,234,567.5".
    QString text = QLocale::c().toString(AValue, 'f', 9);
    // Group the whole part by thousands, drop the zeros that end the decimals.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    QString decimals = text.mid(point + 1);
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    const bool negative = text.startsWith(QLatin1Char('-'));
    QString whole = text.mid(negative ? 1 : 0, point - (negative ? 1 : 0));
    // Works from the right, so an inserted comma doesn't shift the positions still to come.
    for (qsizetype index = whole.size() - 3; index > 0; index -= 3)
        whole.insert(index, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + whole
           + (decimals.isEmpty() ? QString() : QLatin1Char('.') + decimals);
}

} // namespace carereport
