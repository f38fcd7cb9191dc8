// What printed forms need of the page model: a background shared by many pages, boxes ruled
// as one grid, triangles, and texts drawn from glyphs shaped once per font and text.

#include "Poppler.h"

#include "platform/report/Output.h"
#include "platform/report/Printables.h"
#include "platform/report/TextMetrics.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Font and line height are set together, the height measured from that very font, so the item is
// complete without a layout pass.
PageItem text(const QString& name, const QRectF& rect, const QString& line, Qt::Alignment alignment)
{
    PageItem item;
    item.kind = ItemKind::Label;
    item.name = name;
    item.rect = rect;
    item.lines = QStringList{line};
    item.font = TextMetrics::reportFont(defaultReportFont());
    item.alignment = alignment;
    item.lineHeight = TextMetrics().lineHeight(item.font);
    return item;
}

// The flag is the only difference between two documents built here, so a difference between their
// PDF files can come only from reusing shaped text.
Document formDocument(bool reuseShapedText)
{
    auto background = std::make_shared<std::vector<PageItem>>();
    background->push_back(text(QStringLiteral("caption"), QRectF(20, 20, 60, 8), QStringLiteral("被保険者番号"),
                               Qt::AlignLeft | Qt::AlignTop));
    background->push_back(text(QStringLiteral("right"), QRectF(100, 40, 80, 8), QStringLiteral("合計"),
                               Qt::AlignRight | Qt::AlignVCenter));
    PageItem grid;
    grid.kind = ItemKind::Shape;
    grid.shape = ShapeType::Grid;
    // A cell is 60 / 3 = 20 mm wide and 20 / 2 = 10 mm high; the pixel checks on the grid rest on
    // these numbers.
    grid.rect = QRectF(20, 60, 60, 20);
    grid.gridColumns = 3;
    grid.gridRows = 2;
    grid.penWidth = 0.5;
    grid.innerPenWidth = 0.5;
    background->push_back(grid);
    PageItem triangle;
    triangle.kind = ItemKind::Shape;
    triangle.shape = ShapeType::Triangle;
    triangle.rect = QRectF(120, 60, 20, 20);
    triangle.fill = Qt::black;
    background->push_back(triangle);

    Document document;
    document.pageSize = QSizeF(210, 297);
    document.reuseShapedText = reuseShapedText;
    // The three pages point to this one vector instead of holding copies. Being const through this
    // pointer, it cannot be altered by way of one page and so change the others.
    const std::shared_ptr<const std::vector<PageItem>> shared = background;
    for (int number = 1; number <= 3; ++number) {
        Page page;
        page.number = number;
        page.background = shared;
        page.items.push_back(text(QStringLiteral("value"), QRectF(30, 100, 40, 8), QStringLiteral("番号%1").arg(number),
                                  Qt::AlignLeft | Qt::AlignTop));
        document.pages.push_back(std::move(page));
    }
    return document;
}

// The left edges (pt) pdftotext reads for a word on page 1.
qreal wordLeft(const QString& path, int page, const QString& word)
{
    // First and last page are the same, so a word that stands on each page is found on the asked
    // one. The final dash sends the result to standard output, where runPoppler() reads it.
    const QString html = report::testing::runPoppler(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                      QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    // The word goes into the pattern as it is, so it must not contain characters with a meaning in
    // regular expressions. Only the first occurrence on the page counts.
    const QRegularExpression pattern(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(word));
    const auto match = pattern.match(html);
    // The -1 for a missing word cannot pass for a position: the comparison first requires the
    // expected edge to be above 0, and a missing word in the other file then differs by more than
    // the tolerance.
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// Turns millimetres on the page into the nearest pixel: 40 mm at 150 dpi is 236.2, so column 236.
bool dark(const QImage& image, qreal xMm, qreal yMm, qreal dpi)
{
    const QColor pixel = image.pixelColor(qRound(xMm / 25.4 * dpi), qRound(yMm / 25.4 * dpi));
    return pixel.lightness() < 128;
}

} // namespace

TEST(FormPageTest, BackgroundItemsBelongToEveryPage)
{
    const Document document = formDocument(false);
    for (const Page& page : document.pages) {
        // The order is part of the check: background texts come first, then the page's own.
        EXPECT_EQ(page.texts(), (QStringList{QStringLiteral("被保険者番号"), QStringLiteral("合計"),
                                             QStringLiteral("番号%1").arg(page.number)}));
        // Exactly one hit shows that sharing neither hides the item from the page nor lists it
        // twice.
        EXPECT_EQ(page.itemsNamed(QStringLiteral("caption")).size(), 1u);
        EXPECT_TRUE(pageText(page).contains(QStringLiteral("被保険者番号")));
    }
}

TEST(FormPageTest, ShapedTextsStandWhereTheOrdinaryOnesDo)
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain.pdf"));
    const QString shaped = folder.filePath(QStringLiteral("shaped.pdf"));
    // The file drawn without reuse is the reference; no positions are written down for most words.
    ASSERT_TRUE(writePdf(formDocument(false), plain));
    ASSERT_TRUE(writePdf(formDocument(true), shaped));
    for (int page = 1; page <= 3; ++page) {
        for (const QString& word : {QStringLiteral("被保険者番号"), QStringLiteral("合計"), QStringLiteral("番号%1").arg(page)}) {
            const qreal expected = wordLeft(plain, page, word);
            ASSERT_GT(expected, 0) << word.toStdString();
            // Half a point is about 0.18 mm, small enough to notice a text that has lost its
            // alignment. The right-aligned word matters here, because its left edge depends on the
            // measured width.
            EXPECT_NEAR(wordLeft(shaped, page, word), expected, 0.5) << word.toStdString() << " page " << page;
        }
    }
    // Left aligned at the rectangle's left edge: 20 mm.
    EXPECT_NEAR(wordLeft(shaped, 1, QStringLiteral("被保険者番号")), 20 / 25.4 * 72, 0.5);
}

TEST(FormPageTest, GridRulesItsCellsAndTriangleStandsOnItsBase)
{
    const qreal dpi = 150;
    const QImage image = renderImage(formDocument(true), 1, dpi);
    // Inner rules of a 3 x 2 grid of 60 x 20 mm at (20, 60): x 40 and 60, y 70.
    EXPECT_TRUE(dark(image, 40, 65, dpi));
    EXPECT_TRUE(dark(image, 60, 75, dpi));
    // This point lies on the horizontal rule, halfway between two vertical ones, so it is dark
    // only if the rows are ruled too.
    EXPECT_TRUE(dark(image, 30, 70, dpi));
    // This and the next point are the centres of two cells, which must stay unfilled.
    EXPECT_FALSE(dark(image, 30, 65, dpi));
    EXPECT_FALSE(dark(image, 50, 75, dpi));
    // The filled triangle: solid near its base's middle, clear at the top corners.
    EXPECT_TRUE(dark(image, 130, 78, dpi));
    // With its tip above the middle of the base, the triangle is only 2 mm wide at y 62, from 129
    // to 131. A filled rectangle or a triangle standing on its tip would darken these corners.
    EXPECT_FALSE(dark(image, 122, 62, dpi));
    EXPECT_FALSE(dark(image, 138, 62, dpi));
}
