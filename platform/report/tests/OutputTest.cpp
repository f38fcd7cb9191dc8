/*
 * Sends one built list report through each way out: PDF file, printer, text and picture. What
 * comes out is read back by poppler's tools or compared with the page model, so writer and reader
 * do not share their mistakes. The fixture builds a list of 1000 recipients at 40 rows a page,
 * which makes 25 pages, and the expected page numbers and codes follow from that. The last test
 * builds its own small document, because it needs pages on different paper.
 */
#include "Poppler.h"
#include "SampleListReport.h"

#include "platform/report/Output.h"
#include "platform/testing/QtPrinters.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace report;
using report::testing::pdfPageCount;
using report::testing::pdfText;
using report::testing::runPoppler;
using report::testing::SampleListReport;
using report::testing::sampleRecipients;

namespace {

class OutputTest : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    // The document is built from the list in the next member's initialiser, so the list has to be
    // declared before it. A new fixture is made for each test, and the folder with its files goes
    // when the test ends.
    SampleListReport m_list{sampleRecipients(1000)};
    Document m_document = m_list.report().build();
};

} // namespace

TEST_F(OutputTest, PdfReadsBackWithItsJapaneseTextAndPageTexts)
{
    // The Japanese file name is part of the test: the writer and poppler's tools must both cope
    // with it.
    const QString path = m_dir.filePath(QStringLiteral("一覧.pdf"));
    ASSERT_TRUE(writePdf(m_document, path));
    EXPECT_EQ(pdfPageCount(path), 25);

    const QString first = pdfText(path, 1, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("利用者一覧表"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("1 / 25 頁"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("髙橋"))) << first.toStdString();
    // With 40 rows to a page, code 40 is the last on page 1 and code 41 must already be on page 2.
    EXPECT_TRUE(first.contains(QStringLiteral("000040"))) << first.toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("000041"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("基本情報システム"))) << first.toStdString();

    const QString last = pdfText(path, 25, 25);
    EXPECT_TRUE(last.contains(QStringLiteral("25 / 25 頁"))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("001000"))) << last.toStdString();

    const QString fonts = runPoppler(QStringLiteral("pdffonts"), {path});
    // Either font is accepted.
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAPMincho")) || fonts.contains(QStringLiteral("IPAPGothic")))
        << fonts.toStdString();
    // Every font embedded: the "emb" column reads yes on each font line.
    for (const QString& line : fonts.split(QLatin1Char('\n')).mid(2)) {
        // The first two lines of pdffonts are the heading and its rule, skipped by mid(2);
        // splitting at line ends also leaves an empty last piece, skipped here.
        if (!line.trimmed().isEmpty()) {
            EXPECT_TRUE(line.contains(QLatin1String(" yes "))) << line.toStdString();
        }
    }
}

TEST_F(OutputTest, PdfPageRendersToAPictureWithTheTextWhereTheModelPutsIt)
{
    const QString path = m_dir.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(writePdf(m_document, path));
    runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                            QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("100"),
                                            QStringLiteral("-png"), path, m_dir.filePath(QStringLiteral("page"))});
    // pdftoppm pads the page number to the width of the document's last one. With 25 pages the
    // first becomes 01; a report of fewer than ten pages would give page-1.png.
    QImage picture(m_dir.filePath(QStringLiteral("page-01.png")));
    ASSERT_FALSE(picture.isNull());
    // A4 at 100 dpi is 826.8 by 1169.3 pixels; the tolerance of 1 leaves the rounding open.
    EXPECT_NEAR(picture.width(), 827, 1);
    EXPECT_NEAR(picture.height(), 1169, 1);

    // Ink inside the title's rectangle, none in the empty margin beside it.
    const auto inkIn = [&picture](const QRectF& mm) {
        const qreal dotsPerMm = 100 / 25.4;
        int dark = 0;
        for (int y = int(mm.top() * dotsPerMm); y < int(mm.bottom() * dotsPerMm); ++y) {
            for (int x = int(mm.left() * dotsPerMm); x < int(mm.right() * dotsPerMm); ++x)
                dark += qGray(picture.pixel(x, y)) < 128;
        }
        return dark;
    };
    const PageItem& title = *m_document.pages[0].itemsNamed(QStringLiteral("qrlReportTitle")).front();
    EXPECT_GT(inkIn(title.rect), 50);
    EXPECT_EQ(inkIn(QRectF(1, 1, 8, 280)), 0);

    // Our own picture of the page agrees with poppler's on where the ink is,
    // cell by cell of 2 mm (anti-aliasing differs at the edges of glyphs).
    const QImage own = renderImage(m_document, 1, 100);
    // The cells are compared at equal coordinates, so both pictures must have exactly the same
    // size.
    ASSERT_EQ(own.size(), picture.size());
    const auto inkedCell = [](const QImage& image, int left, int top) {
        // The limits keep the last cells inside the picture, whose size need not be a multiple of
        // 8: at a width of 827 the last column of cells is 3 pixels wide.
        for (int y = top; y < std::min(top + 8, image.height()); ++y) {
            for (int x = left; x < std::min(left + 8, image.width()); ++x) {
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
            }
        }
        return false;
    };
    int differing = 0;
    int inked = 0;
    for (int y = 0; y < own.height(); y += 8) {
        for (int x = 0; x < own.width(); x += 8) {
            const bool ours = inkedCell(own, x, y);
            const bool theirs = inkedCell(picture, x, y);
            inked += theirs;
            differing += ours != theirs;
        }
    }
    // Without this minimum two nearly blank pictures would agree and pass.
    EXPECT_GT(inked, 500);
    // The share is taken from poppler's cells: with 900 inked ones, fewer than 90 may differ.
    // Differences count both ways, ink missing from ours and ink only in ours.
    EXPECT_LT(differing, inked / 10);
}

TEST_F(OutputTest, PrinterPathPrintsTheAskedPagesIntoAPdfFile)
{
    const QString path = m_dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The page numbers are those of the document, both ends included; the file then counts its own
    // pages from 1, which is why the text is read from 1 to 2.
    ASSERT_TRUE(print(m_document, printer, 2, 3));
    EXPECT_EQ(pdfPageCount(path), 2);
    const QString text = pdfText(path, 1, 2);
    EXPECT_TRUE(text.contains(QStringLiteral("2 / 25 頁"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3 / 25 頁"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("1 / 25 頁"))) << text.toStdString();
    // Page 2 holds codes 41 to 80 and page 3 codes 81 to 120, so these are the first and last
    // codes of the printed range.
    EXPECT_TRUE(text.contains(QStringLiteral("000041"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("000120"))) << text.toStdString();
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
}

TEST_F(OutputTest, TextOutputGivesEachPagesLinesTopToBottomLeftToRight)
{
    const QString text = documentText(m_document);
    // The form feed stands between pages and not after the last one; otherwise the split would
    // give 26 parts.
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_EQ(pages.size(), 25);
    const QStringList lines = pages[0].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Title, page number and column heading, then the 40 rows and the system's name at the foot:
    // 44 lines.
    ASSERT_EQ(lines.size(), 1 + 1 + 1 + 40 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("利用者一覧表"));
    EXPECT_EQ(lines[1], QStringLiteral("1 / 25 頁"));
    EXPECT_EQ(lines[2], QStringLiteral("利用者コード 氏名 事業所"));
    // Columns are joined by an ordinary space, while the wide space inside the name belongs to the
    // data and is kept.
    EXPECT_EQ(lines[3], QStringLiteral("000001 山田　太郎 第1事業所"));
    EXPECT_EQ(lines.back(), QString::fromUtf8(SampleListReport::kSystemName));

    const QString path = m_dir.filePath(QStringLiteral("list.txt"));
    ASSERT_TRUE(writeText(m_document, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), text);

    // The folder does not exist. Both writers report that by returning false and do not create it.
    EXPECT_FALSE(writeText(m_document, m_dir.filePath(QStringLiteral("missing/list.txt"))));
    EXPECT_FALSE(writePdf(m_document, m_dir.filePath(QStringLiteral("missing/list.pdf"))));
}

TEST_F(OutputTest, PictureOfAPageHasThePagesSizeAtTheResolution)
{
    const QImage image = renderImage(m_document, 25, 72);
    // A4 at 72 dpi is 595.3 by 841.9 pixels, rounded up so that no part of the page is cut off.
    EXPECT_EQ(image.size(), QSize(596, 842));
    // Pages count from 1, so both 26 and 0 are out of range and give a null picture.
    EXPECT_TRUE(renderImage(m_document, 26, 72).isNull());
    EXPECT_TRUE(renderImage(m_document, 0, 72).isNull());
}

TEST_F(OutputTest, PagesOnPaperOfTheirOwnKeepItInThePdfAndOnPictures)
{
    // A4 portrait, then a landscape page, then B5, then the document's paper again.
    Document document;
    document.pageSize = QSizeF(210, 297);
    // A default QSizeF means that the page has no paper of its own and takes the document's.
    const QSizeF sizes[] = {QSizeF(), QSizeF(297, 210), QSizeF(182, 257), QSizeF()};
    for (const QSizeF& size : sizes) {
        Page page;
        // Read before the page is added, so the numbers run from 1 to 4.
        page.number = document.pageCount() + 1;
        page.size = size;
        PageItem text;
        text.kind = ItemKind::Label;
        text.rect = QRectF(10, 10, 60, 8);
        text.lines = QStringList{QStringLiteral("頁%1").arg(page.number)};
        page.items.push_back(text);
        document.pages.push_back(page);
    }
    const QString path = m_dir.filePath(QStringLiteral("papers.pdf"));
    ASSERT_TRUE(writePdf(document, path));
    const QString info = runPoppler(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                                QStringLiteral("-l"), QStringLiteral("4"), path});
    const QSizeF expected[] = {QSizeF(210, 297), QSizeF(297, 210), QSizeF(182, 257), QSizeF(210, 297)};
    for (int page = 1; page <= 4; ++page) {
        // pdfinfo pads the page number with a varying number of spaces, hence the repeated space
        // in the pattern. The sizes it gives are in points and are turned into millimetres below.
        const QRegularExpression line(QStringLiteral("Page +%1 size: +([\\d.]+) x ([\\d.]+)").arg(page));
        const auto match = line.match(info);
        ASSERT_TRUE(match.hasMatch()) << info.toStdString();
        EXPECT_NEAR(match.captured(1).toDouble() * 25.4 / 72, expected[page - 1].width(), 0.5) << page;
        EXPECT_NEAR(match.captured(2).toDouble() * 25.4 / 72, expected[page - 1].height(), 0.5) << page;
    }
    EXPECT_EQ(document.pageSizeOf(2), QSizeF(297, 210));
    EXPECT_EQ(document.pageSizeOf(4), QSizeF(210, 297));
    // At 25.4 dpi one pixel is one millimetre, so the picture's size can be compared with the
    // paper's directly.
    const QImage landscape = renderImage(document, 2, 25.4);
    EXPECT_EQ(landscape.size(), QSize(297, 210));
    EXPECT_EQ(renderImage(document, 1, 25.4).size(), QSize(210, 297));
}
