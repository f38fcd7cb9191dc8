#include "platform/office/CellReference.h"

namespace office {

std::optional<CellAddress> parseCellAddress(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'$')
        ++i;
    int column = 0;
    qsizetype letters = 0;
    while (i < text.size() && text[i].toUpper() >= u'A' && text[i].toUpper() <= u'Z') {
        column = column * 26 + (text[i].toUpper().unicode() - u'A' + 1);
        ++i;
        if (++letters > 3)
            return std::nullopt;
    }
    if (letters == 0)
        return std::nullopt;
    if (i < text.size() && text[i] == u'$')
        ++i;
    int row = 0;
    qsizetype digits = 0;
    while (i < text.size() && text[i].isDigit()) {
        row = row * 10 + text[i].digitValue();
        ++i;
        if (++digits > 7)
            return std::nullopt;
    }
    if (digits == 0 || row == 0 || i != text.size())
        return std::nullopt;
    return CellAddress{row - 1, column - 1};
}

std::optional<CellRange> parseCellRange(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0) {
        const auto cell = parseCellAddress(text);
        if (!cell)
            return std::nullopt;
        return CellRange{*cell, *cell};
    }
    const auto first = parseCellAddress(text.left(colon));
    const auto last = parseCellAddress(text.mid(colon + 1));
    if (!first || !last)
        return std::nullopt;
    return CellRange{{std::min(first->row, last->row), std::min(first->column, last->column)},
                     {std::max(first->row, last->row), std::max(first->column, last->column)}};
}

QString columnName(int column)
{
    QString name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

QString cellName(const CellAddress& cell)
{
    return columnName(cell.column) + QString::number(cell.row + 1);
}

QString rangeName(const CellRange& range)
{
    if (range.first == range.last)
        return cellName(range.first);
    return cellName(range.first) + u':' + cellName(range.last);
}

QString absoluteRangeName(const CellRange& range)
{
    const auto absolute = [](const CellAddress& cell) {
        return u'$' + columnName(cell.column) + u'$' + QString::number(cell.row + 1);
    };
    if (range.first == range.last)
        return absolute(range.first);
    return absolute(range.first) + u':' + absolute(range.last);
}

} // namespace office
