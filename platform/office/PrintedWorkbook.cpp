#include "platform/office/PrintedWorkbook.h"

#include "platform/office/SheetRenderer.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/report/PageRenderer.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace office {

namespace {

constexpr int pdfDotsPerInch = 1200;

QPageLayout layoutOf(const QSizeF& size)
{
    const bool landscape = size.width() > size.height();
    return QPageLayout(QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// Each page of the range with the paper size of its sheet.
struct PlacedPage {
    const report::Page* page;
    QSizeF paper;
};

std::vector<PlacedPage> pagesOf(const std::vector<report::Document>& sheets, int first, int last)
{
    std::vector<PlacedPage> result;
    int number = 0;
    for (const auto& sheet : sheets)
        for (const auto& page : sheet.pages) {
            ++number;
            if (number >= first && number <= last)
                result.push_back({&page, sheet.pageSize});
        }
    return result;
}

// Draws the pages on a paged device, changing its paper between sheets.
bool paint(QPagedPaintDevice& device, const std::vector<PlacedPage>& pages)
{
    if (pages.empty())
        return false;
    device.setPageLayout(layoutOf(pages.front().paper));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal dpi = device.logicalDpiX();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            if (pages[i].paper != pages[i - 1].paper)
                device.setPageLayout(layoutOf(pages[i].paper));
            if (!device.newPage())
                return false;
        }
        report::renderPage(painter, *pages[i].page, dpi);
    }
    return painter.end();
}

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
    const auto pages = pagesOf(m_sheets, firstPage, lastPage);
    bool written = false;
    if (!pages.empty()) {
        QPdfWriter writer(path);
        writer.setResolution(pdfDotsPerInch);
        writer.setCreator(QStringLiteral("Tessivane"));
        if (!m_sheets.empty())
            writer.setTitle(m_sheets.front().title);
        written = paint(writer, pages);
    }
    if (!written)
        QFile::remove(path);
    return written;
}

bool PrintedWorkbook::print(QPrinter& printer, int firstPage, int lastPage) const
{
    const auto pages = pagesOf(m_sheets, firstPage, lastPage);
    printer.setFullPage(true);
    if (!m_sheets.empty() && !m_sheets.front().title.isEmpty())
        printer.setDocName(m_sheets.front().title);
    return paint(printer, pages);
}

report::Document PrintedWorkbook::combined() const
{
    report::Document document;
    for (const auto& sheet : m_sheets) {
        if (document.title.isEmpty())
            document.title = sheet.title;
        if (sheet.pages.empty())
            continue;
        document.pageSize = document.pageSize.isEmpty()
                                ? sheet.pageSize
                                : QSizeF(std::max(document.pageSize.width(), sheet.pageSize.width()),
                                         std::max(document.pageSize.height(), sheet.pageSize.height()));
        for (const auto& page : sheet.pages) {
            document.pages.push_back(page);
            document.pages.back().number = document.pageCount();
        }
    }
    if (document.pageSize.isEmpty())
        document.pageSize = QSizeF(210, 297);
    return document;
}

} // namespace office
