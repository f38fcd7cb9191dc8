/*
 * Lays out the sheets once, in the constructor, and afterwards only reads the stored pages.
 * writePdf and print both join the sheets through combined, so a page range means the same pages
 * in either. writePdf cuts the range itself, while print only tests that the cut range is not
 * empty.
 */
#include "platform/office/PrintedWorkbook.h"

#include "platform/office/SheetRenderer.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/report/Output.h"
#include "platform/report/PageRenderer.h"

#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace office {

namespace {
constexpr int pdfDotsPerInch = 1200;
} // namespace

PrintedWorkbook::PrintedWorkbook(const TemplateWorkbook& workbook, Sheets sheets)
{
    const SheetRenderer renderer(workbook);
    for (int i = 0; i < workbook.sheetCount(); ++i) {
        if (workbook.sheetHidden(i))
            continue;
        m_sheets.push_back(renderer.renderSheet(i));
        if (sheets == Sheets::FirstOnly)
            break;
    }
}

int PrintedWorkbook::pageCount() const
{
    int count = 0;
    for (const auto& sheet : m_sheets)
        count += sheet.pageCount();
    return count;
}

bool PrintedWorkbook::writePdf(const QString& path, int firstPage, int lastPage) const
{
    const report::Document document = combined();
    firstPage = std::max(firstPage, 1);
    lastPage = std::min(lastPage, document.pageCount());
    bool written = false;
    // The writer lives only inside this block, so its file is closed before the remove below; an
    // empty range never creates a writer.
    if (firstPage <= lastPage) {
        QPdfWriter writer(path);
        writer.setResolution(pdfDotsPerInch);
        writer.setCreator(QStringLiteral("Tessivane"));
        writer.setTitle(document.title);
        writer.setPageLayout(report::pageLayoutOf(document.pageSizeOf(firstPage)));
        written = report::renderPages(writer, document, firstPage, lastPage);
    }
    if (!written)
        QFile::remove(path);
    return written;
}

bool PrintedWorkbook::print(QPrinter& printer, int firstPage, int lastPage) const
{
    const report::Document document = combined();
    if (std::max(firstPage, 1) > std::min(lastPage, document.pageCount()))
        return false;
    return report::print(document, printer, firstPage, lastPage);
}

report::Document PrintedWorkbook::combined() const
{
    report::Document document;
    for (const auto& sheet : m_sheets) {
        if (document.title.isEmpty())
            document.title = sheet.title;
        // Tested before this sheet's pages are added: the document takes the size of the first
        // sheet that has pages, or of the last sheet when none has.
        if (document.pages.empty())
            document.pageSize = sheet.pageSize;
        for (const auto& page : sheet.pages) {
            document.pages.push_back(page);
            // Counted after the page was added: a sheet that follows one of 3 pages starts at 4.
            document.pages.back().number = document.pageCount();
            document.pages.back().size = sheet.pageSize;
        }
    }
    if (document.pageSize.isEmpty())
        document.pageSize = QSizeF(210, 297);
    return document;
}

} // namespace office
