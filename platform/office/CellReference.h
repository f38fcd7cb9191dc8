#pragma once

#include <QString>

#include <optional>

// Cell addresses of a sheet. Rows and columns count from 0 in code; the A1 form
// counts rows from 1 and columns from "A", as a spreadsheet shows them.

namespace office {

struct CellAddress {
    int row = 0;
    int column = 0;
    bool operator==(const CellAddress&) const = default;
};

struct CellRange {
    CellAddress first;
    CellAddress last;
    bool operator==(const CellRange&) const = default;
    bool contains(const CellAddress& cell) const
    {
        return cell.row >= first.row && cell.row <= last.row && cell.column >= first.column &&
               cell.column <= last.column;
    }
};

// "B3" or "$B$3" gives row 2, column 1; nothing for a text that is no address.
std::optional<CellAddress> parseCellAddress(QStringView text);
// "A1:C4", "$A$1:$C$4" or a single cell ("B3" as B3:B3); first is the upper left.
std::optional<CellRange> parseCellRange(QStringView text);
QString columnName(int column);
QString cellName(const CellAddress& cell);
QString rangeName(const CellRange& range);
// "$A$1:$C$4" (a single cell as "$B$3").
QString absoluteRangeName(const CellRange& range);

} // namespace office
