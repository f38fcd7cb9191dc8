#pragma once

#include "platform/report/PageModel.h"

#include <memory>
#include <vector>

// Lays the sheets of a filled workbook out on the report engine's pages, as the
// spreadsheet prints them: the values as their number formats show them, with
// their fonts, alignment, wrapping and shrinking, merged cells, borders and
// fills, at the sheet's column widths and row heights; the visible shapes
// (lines, rectangles, ovals, text boxes) and pictures; on the sheet's paper,
// orientation and margins, within its print area, scaled or fitted to pages,
// its print titles repeated on every page, broken into pages where the sheet
// breaks them or the paper ends; the page setup's headers and footers (left,
// centre and right sections, the first page's and even pages' own when the sheet
// has them) with the page number and the number of pages put in. Hidden sheets,
// rows, columns and shapes are left out.

namespace office {

class TemplateWorkbook;

class SheetRenderer {
public:
    explicit SheetRenderer(const TemplateWorkbook& workbook);
    ~SheetRenderer();
    SheetRenderer(const SheetRenderer&) = delete;
    SheetRenderer& operator=(const SheetRenderer&) = delete;

    // The pages of one sheet: the document has the sheet's name as its title and
    // its oriented paper size. A hidden sheet, or one with nothing to print, has
    // no pages.
    report::Document renderSheet(int sheetIndex) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace office
