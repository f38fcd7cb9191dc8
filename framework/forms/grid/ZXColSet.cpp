/*
 * Fills in the column rules and the percentage arithmetic behind the grid's cells. A typed
 * character can be tested with AcceptsChar and the resulting text cut by LimitText; both depend on
 * InputType, and neither changes the column. A percentage cell goes through Parse first, after
 * which SegmentEnds and Label work from the same Total and Parts.
 */
#include "framework/forms/grid/ZXColSet.h"

#include "platform/rtl/ShiftJis.h"

#include <cmath>

void TZXColSet::Reset(int ADefaultWidth)
{
    Align = alLeft;
    Editable = false;
    EditStyle = esSimple;
    Title.clear();
    Width = ADefaultWidth;
    MaxLength = 0;
    TitleAlign = alLeft;
    ImeMode = 6;
    AutoRowHeight = true;
    AutoColWidth = false;
    ShowText = true;
    InputType = itAny;
    ColKind = ckText;
    EditFormClass = {};
}

bool TZXColSet::AcceptsChar(QChar AChar) const
{
    if (InputType == itAny || AChar == u'\b')
        return true;
    // Compares with the ASCII digits, so full-width digits are refused.
    if (AChar >= u'0' && AChar <= u'9')
        return true;
    if (AChar == u'-')
        return InputType == itDigitsMinus || InputType == itDigitsMinusPoint;
    if (AChar == u'.')
        return InputType == itDigitsPoint || InputType == itDigitsMinusPoint;
    return false;
}

QString TZXColSet::LimitText(const QString &AText) const
{
    if (MaxLength < 1)
        return AText;
    // The sign and point don't use up digits: with MaxLength 5 and itDigitsMinusPoint, "-123.45"
    // gets a limit of 7 and stays whole.
    qsizetype limit = MaxLength;
    if ((InputType == itDigitsMinus || InputType == itDigitsMinusPoint) && AText.startsWith(u'-'))
        ++limit;
    if ((InputType == itDigitsPoint || InputType == itDigitsMinusPoint) && AText.contains(u'.'))
        ++limit;
    if (rtl::byteLength(AText) <= limit)
        return AText;
    return rtl::leftBytes(AText, limit);
}

TZXPercentCell TZXPercentCell::Parse(const QString &ACellText)
{
    TZXPercentCell cell;
    const QStringList items = ACellText.split(u',');
    // Currency values: four decimals.
    const auto number = [](const QString &text) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        // Unreadable or empty items count as 0 rather than being dropped, so later parts keep
        // their positions.
        return ok ? std::round(value * 10000.0) / 10000.0 : 0.0;
    };
    if (!items.isEmpty())
        cell.Total = number(items.first());
    for (qsizetype i = 1; i < items.size(); ++i)
        cell.Parts.push_back(number(items[i]));
    return cell;
}

std::vector<double> TZXPercentCell::SegmentEnds() const
{
    std::vector<double> ends;
    if (Total == 0)
        return ends;
    double sum = 0;
    for (double part : Parts) {
        sum += part;
        // Ends are cumulative: "100,20,30" gives 0.2 and 0.5.
        ends.push_back(sum / Total);
    }
    return ends;
}

QString TZXPercentCell::Label() const
{
    double sum = 0;
    for (double part : Parts)
        sum += part;
    QString label;
    if (Total == 0)
        label = QStringLiteral("0");
    else if (Total == 100)
        label = QString::number(static_cast<long long>(std::trunc(sum)));
    else
        label = QString::number(static_cast<long long>(std::ceil(sum / Total * 100.0 - 1e-9)));
    // Rounding up turns 199 of 200 into 100, which is lowered to 99 here.
    if (label == QStringLiteral("100") && sum < Total)
        label = QStringLiteral("99");
    return label + QStringLiteral("％");
}

bool IsNegativeAmount(const QString &AText)
{
    QString text = AText.trimmed();
    text.remove(u',');
    bool ok = false;
    // Text with a decimal point fails to convert, so "-1.5" yields false while "-1,234" yields
    // true.
    const qlonglong value = text.toLongLong(&ok);
    return ok && value < 0;
}
