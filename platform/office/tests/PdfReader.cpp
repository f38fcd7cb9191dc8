/*
 * Runs Poppler's command-line tools on a PDF and turns their output into words with positions or
 * into an image. pdfLayout stores the words in the order pdftotext writes them, and the lookups
 * scan from the front, so "first" means first in that output, not topmost on the page.
 */
#include "platform/office/tests/PdfReader.h"

#include "platform/os/Shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace office::testing {

namespace {
// A point is 1/72 inch: a page 595 points wide comes out as 595 * 25.4 / 72, about 209.9 mm.
constexpr double mmPerPoint = 25.4 / 72.0;
}

// Compares whole words exactly, so the text has to be in NFKC form like the stored words.
std::vector<PdfWord> PdfLayout::named(const QString& text) const
{
    std::vector<PdfWord> found;
    for (const auto& w : words)
        if (w.text == text)
            found.push_back(w);
    return found;
}

// Page 0 can stand for no restriction because stored pages count from 1.
std::optional<PdfWord> PdfLayout::first(const QString& text, int page) const
{
    for (const auto& w : words)
        if (w.text == text && (page == 0 || w.page == page))
            return w;
    return std::nullopt;
}

std::optional<PdfWord> PdfLayout::firstOnPage(int page) const
{
    for (const auto& w : words)
        if (w.page == page)
            return w;
    return std::nullopt;
}

PdfLayout pdfLayout(const QString& pdfPath)
{
    PdfLayout layout;
    QTemporaryDir dir;
    const QString html = QDir(dir.path()).filePath(QStringLiteral("words.html"));
    const auto code =
        os::Shell::runAndWait(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, html}, {}, 60000);
    EXPECT_EQ(code, 0) << "pdftotext could not read " << pdfPath.toStdString();
    QFile file(html);
    if (!file.open(QIODevice::ReadOnly))
        return layout;
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression item(QStringLiteral(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
        "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // Matches arrive in file order, and a page's tag stands before its words. After the second
    // page tag pages.size() is 2, so the words that follow get page 2.
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            layout.pages.emplace_back(m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint);
            continue;
        }
        PdfWord word;
        word.page = int(layout.pages.size());
        word.text = m.captured(7)
                        .replace(QLatin1String("&amp;"), QLatin1String("&"))
                        .replace(QLatin1String("&lt;"), QLatin1String("<"))
                        .replace(QLatin1String("&gt;"), QLatin1String(">"))
                        .replace(QLatin1String("&quot;"), QLatin1String("\""))
                        .normalized(QString::NormalizationForm_KC);
        word.box = QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * mmPerPoint,
                          QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()) * mmPerPoint);
        layout.words.push_back(word);
    }
    return layout;
}

QImage pdfPageImage(const QString& pdfPath, int page, int dotsPerInch)
{
    QTemporaryDir dir;
    const QString prefix = QDir(dir.path()).filePath(QStringLiteral("page"));
    const auto code = os::Shell::runAndWait(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"), QString::number(page),
         QStringLiteral("-l"), QString::number(page), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdfPath,
         prefix},
        {}, 60000);
    EXPECT_EQ(code, 0) << "pdftoppm could not render page " << page << " of " << pdfPath.toStdString();
    // With -singlefile pdftoppm adds no page number to the name, so the image is exactly the
    // prefix plus .png. QImage loads it in its constructor, before dir is removed.
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace office::testing
