#pragma once

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// The values of a workbook's formulas as they stand after filling: a filled
// template's formulas still hold the results the template was saved with, so
// a printed total would show the template's, not the filled cells'. Evaluates
// the plain formulas templates use: numbers and texts, references to cells
// and ranges (of other sheets too), + - * / ^ & and comparisons, and SUM, MIN,
// MAX, AVERAGE, COUNT, COUNTA, ROUND, ROUNDDOWN, ROUNDUP, INT, ABS, IF, AND,
// OR, NOT, LEN. Anything else (another function, a circular reference, an
// error) gives no value: the formula's stored result then stands. Values are
// worked out once: after the workbook changes, ask a new object.

namespace office {

class FormulaValues {
public:
    explicit FormulaValues(const TemplateWorkbook& workbook);
    ~FormulaValues();
    FormulaValues(const FormulaValues&) = delete;
    FormulaValues& operator=(const FormulaValues&) = delete;

    // The formula of the cell, empty when it has none.
    QString formula(int sheet, const CellAddress& cell) const;
    // The value of the cell's formula; nothing when the cell has no formula or
    // it cannot be evaluated here.
    std::optional<CellValue> value(int sheet, const CellAddress& cell) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace office
