/*
 * Turns a laid-out Document into a PDF file, a print job, a page picture or plain text, and rows
 * of strings into CSV. PDF and printing give the device the paper of page 1 and hand the page
 * range to renderPages, while the picture prepares a QImage and calls renderPage itself. Plain
 * text is rebuilt from the positions of the text items, page by page. Text and CSV files go
 * through QSaveFile, so an existing file is replaced only once the new one is complete.
 */
#include "platform/report/Output.h"

#include "platform/report/PageRenderer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <QtMath>

#include <cmath>

namespace report {

namespace {

// Vector output: coordinates are whole device units, so a fine grid.
constexpr int kPdfDpi = 1200;

// Page 1 decides the starting paper; renderPages changes it later for pages of another size.
QPageLayout layoutOf(const Document& document)
{
    return pageLayoutOf(document.pageSizeOf(1));
}

} // namespace

bool writePdf(const Document& document, const QString& path)
{
    // The result outlives the inner block because the writer must be destroyed, and its file
    // closed, before the file can be removed; some systems refuse to delete an open file.
    bool written = false;
    {
        QPdfWriter writer(path);
        writer.setResolution(kPdfDpi);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Tessivane"));
        writer.setPageLayout(layoutOf(document));
        written = renderPages(writer, document, 1, document.pageCount());
    }
    if (!written)
        QFile::remove(path);
    return written;
}

namespace {

// A job that cannot start (a printer the system does not have, a spooler that refuses it)
// leaves Qt's printer active for good: it can then neither be changed nor print again. So
// each job prints on a printer of its own with the chosen one's settings, and the chosen
// one stays as it was whatever the job did.
void takeSettings(const QPrinter& chosen, QPrinter& job)
{
    job.setResolution(chosen.resolution());
    job.setPrinterName(chosen.printerName());
    job.setOutputFormat(chosen.outputFormat());
    // An output file name makes sense only for PDF output; on a native printer, setting one could
    // switch the job's format.
    if (chosen.outputFormat() == QPrinter::PdfFormat)
        job.setOutputFileName(chosen.outputFileName());
    job.setPrintProgram(chosen.printProgram());
    job.setCreator(chosen.creator());
    job.setDocName(chosen.docName());
    job.setColorMode(chosen.colorMode());
    job.setDuplex(chosen.duplex());
    job.setPageOrder(chosen.pageOrder());
    job.setPaperSource(chosen.paperSource());
    job.setCopyCount(chosen.copyCount());
    job.setCollateCopies(chosen.collateCopies());
    job.setPrintRange(chosen.printRange());
    job.setFromTo(chosen.fromPage(), chosen.toPage());
    job.setFullPage(chosen.fullPage());
    // The layout goes last, so it settles the paper and margins after the other settings.
    job.setPageLayout(chosen.pageLayout());
}

} // namespace

// The page setup and title are written into the caller's printer first and reach the job through
// takeSettings, so the caller's printer keeps them after the call.
bool print(const Document& document, QPrinter& printer, int firstPage, int lastPage)
{
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(document));
    if (!document.title.isEmpty())
        printer.setDocName(document.title);
    QPrinter job(QPrinter::HighResolution);
    takeSettings(printer, job);
    return renderPages(job, document, firstPage, lastPage);
}

QImage renderImage(const Document& document, int pageNumber, qreal dotsPerInch)
{
    if (pageNumber < 1 || pageNumber > document.pageCount())
        return {};
    // Rounded up so that no fraction of a dot is cut off: A4 at 200 dpi is 1653.5 by 2338.6 dots
    // and becomes 1654 by 2339.
    const QSizeF dots = document.pageSizeOf(pageNumber) * dotsPerInch / 25.4;
    QImage image(qCeil(dots.width()), qCeil(dots.height()), QImage::Format_RGB32);
    // Point sizes of fonts are resolved with the image's own resolution, so it must be set before
    // the painter starts; 200 dpi gives 7874 dots per metre.
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPage(painter, document.pages[static_cast<std::size_t>(pageNumber - 1)], dotsPerInch);
    return image;
}

QString pageText(const Page& page)
{
    struct Piece {
        qreal top;
        qreal left;
        qreal height;
        QString text;
    };
    std::vector<Piece> pieces;
    page.forEachItem([&](const PageItem& item) {
        if (!item.isText())
            return;
        // Blank lines yield no piece but still move the top down, so the lines after them keep
        // their height on the page.
        qreal top = item.rect.top();
        for (const QString& line : item.lines) {
            if (!line.trimmed().isEmpty())
                pieces.push_back({top, item.rect.left(), item.lineHeight, line.trimmed()});
            top += item.lineHeight;
        }
    });
    // Stable, so that pieces at the same height stay in drawing order until they are sorted by
    // their left edges.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.top < b.top; });

    // Pieces whose tops lie within half a line of the row's first piece share its row.
    QStringList rows;
    for (std::size_t first = 0; first < pieces.size();) {
        std::size_t end = first + 1;
        // The distance is measured from the row's first piece, not its neighbour: with a height of
        // 4, tops 10 and 11.5 share a row, and 13 opens the next. The floor of 0.5 mm serves items
        // whose line height is 0.
        const qreal tolerance = std::max<qreal>(pieces[first].height / 2, 0.5);
        while (end < pieces.size() && pieces[end].top - pieces[first].top < tolerance)
            ++end;
        std::stable_sort(pieces.begin() + static_cast<std::ptrdiff_t>(first),
                         pieces.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Piece& a, const Piece& b) { return a.left < b.left; });
        QStringList row;
        for (std::size_t i = first; i < end; ++i)
            row.append(pieces[i].text);
        rows.append(row.join(QLatin1Char(' ')));
        first = end;
    }
    return rows.isEmpty() ? QString() : rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString documentText(const Document& document)
{
    QStringList pages;
    for (const Page& page : document.pages)
        pages.append(pageText(page));
    // The form feed stands between pages, not after the last; a page without text still counts as
    // an empty string.
    return pages.join(QLatin1Char('\f'));
}

bool writeText(const Document& document, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = documentText(document).toUtf8();
    // After a short write commit is not reached, and QSaveFile drops its temporary file when it is
    // destroyed.
    return file.write(bytes) == bytes.size() && file.commit();
}

namespace {

QString csvValue(const QString& value)
{
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"'))
        && !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too: 5" pipe becomes "5"" pipe".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString csvText(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        QStringList values;
        values.reserve(row.size());
        for (const QString& value : row)
            values.push_back(csvValue(value));
        text += values.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    return text;
}

bool writeCsv(const QList<QStringList>& rows, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + csvText(rows).toUtf8();
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace report
