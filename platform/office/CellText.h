#pragma once

#include "platform/office/TemplateWorkbook.h"

#include <QString>

// The text a cell shows for its value under its number format, as the
// spreadsheet shows it: "General", "@" (text), digit patterns with grouping,
// decimals, percent and literal texts ("#,##0", "0.00", "#,##0\"円\"", "000-0000"),
// sections for positive, negative, zero and text values, and dates and times
// counted in days from 1899-12-30 (yyyy, m, d, h, mm, ss, aaa, and the Japanese
// era: g, gg, ggg, e, ee).

namespace office {

QString cellText(const CellValue& value, const QString& formatCode);

// A number as the general format shows it: at most ten significant digits,
// without trailing zeros.
QString generalNumberText(double value);

} // namespace office
