#pragma once

#include "platform/report/PageModel.h"

#include <QString>

#include <climits>
#include <vector>

class QPrinter;

// A workbook laid out for printing: the pages of each printed sheet in sheet
// order, each sheet on its own paper and orientation. Page numbers count
// through all sheets from 1; a range beyond the pages is cut to them.

namespace office {

class TemplateWorkbook;

class PrintedWorkbook {
public:
    enum class Sheets { All, FirstOnly };

    // Every sheet that is not hidden, or only the first of them.
    PrintedWorkbook(const TemplateWorkbook& workbook, Sheets sheets);

    int pageCount() const;
    const std::vector<report::Document>& sheets() const { return m_sheets; }

    // One PDF file of pages first..last, every page at its sheet's paper size.
    // False (and no file left behind) when it cannot be written.
    bool writePdf(const QString& path, int firstPage = 1, int lastPage = INT_MAX) const;
    // Pages first..last on the printer as one job, each page at its sheet's paper
    // size. False when there is nothing to print or the printer cannot be used.
    bool print(QPrinter& printer, int firstPage = 1, int lastPage = INT_MAX) const;

    // All pages as one document (for the preview window): numbered through, each
    // page on its sheet's paper.
    report::Document combined() const;

private:
    std::vector<report::Document> m_sheets;
};

} // namespace office
