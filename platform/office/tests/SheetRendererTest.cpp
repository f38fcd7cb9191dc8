/*
 * Checks how workbooks come out on paper by building small ones, printing them and measuring the
 * result in millimetres. Most tests take one of two paths: a workbook goes through PrintedWorkbook
 * to a PDF whose words and pixels are read back, or through SheetRenderer to a report document
 * whose items are looked up by cell address. Expected places come from FirstSheet, which works out
 * the grid of the print workbook on its own, or from a PDF that LibreOffice makes of the same
 * saved file. Two further groups test formula results and number formats directly. Edits to a
 * workbook come before it is rendered or saved, and rows and columns in code count from zero while
 * page numbers count from one.
 */
#include "platform/office/PrintedWorkbook.h"
#include "platform/office/SheetRenderer.h"
#include "platform/office/CellText.h"
#include "platform/office/FormulaValues.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/office/tests/PdfReader.h"
#include "platform/office/tests/PrintFixture.h"
#include "platform/office/tests/TemplateFixtures.h"
#include "platform/report/TextMetrics.h"
#include "platform/testing/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QSet>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <climits>
#include <map>

namespace {

using namespace office;
namespace t = office::testing;

// A point is 1/72 inch, so a row of 15 points is 15 * 25.4 / 72 = 5.29 mm high. Row heights and
// shape sizes are given in points, while the boxes read back from a PDF are in millimetres.
constexpr double mmPerPoint = 25.4 / 72.0;

using t::PdfLayout;
using Word = t::PdfWord;

// Writes the print workbook into the caller's folder and opens it. The checks are EXPECT because a
// gtest ASSERT returns void and cannot stand in a function with a result; a failure to open
// therefore comes back as null, and callers test the pointer before going on.
std::unique_ptr<TemplateWorkbook> openPrintWorkbook(QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("print.xlsx"));
    EXPECT_TRUE(t::writePrintWorkbook(path));
    QString error;
    auto book = TemplateWorkbook::open(path, error);
    EXPECT_NE(book, nullptr) << error.toStdString();
    return book;
}

// The fixture's first sheet: margins, column widths in characters of the
// default font's widest digit, row heights in points.
struct FirstSheet {
    // Width of the widest digit, the unit in which column widths are counted. It starts at 0 and
    // is found by the constructor; x() and box() depend on it.
    double digit = 0; // mm
    // The page margins of the fixture, 12.7 mm at the left and 15.24 mm at the top. Cell A1 starts
    // where they meet.
    double left = 0.5 * 25.4;
    double top = 0.6 * 25.4;
    // Indexed from zero for columns A to E. There is no entry for F, so x() may be asked for 5 at
    // most, which is the right edge of E.
    std::vector<double> columns{10, 14, 12, 12, 10}; // characters
    // Keys are rows counted from zero, so 4 is row 5 with its 36 points. A row without an entry
    // has 15 points; the hidden row needs its entry of 0, or everything below it would be expected
    // 5.29 mm too low.
    std::map<int, double> heights{{0, 24}, {2, 20}, {4, 36}, {6, 20}, {19, 0}}; // points, hidden row 20

    FirstSheet()
    {
        // The widest digit of IPAexGothic 11 pt, measured on a fine grid.
        QImage grid(1, 1, QImage::Format_ARGB32);
        // The image has one pixel because it is never drawn on: it only lends its resolution to
        // the font metrics. 1200 dots per inch are 47244 per metre.
        grid.setDotsPerMeterX(qRound(1200 / 0.0254));
        grid.setDotsPerMeterY(qRound(1200 / 0.0254));
        QFont font(QStringLiteral("IPAexGothic"));
        font.setPointSizeF(11);
        // Hinting may fit glyph widths to whole pixels, which would add up to a visible shift over
        // a column of 14 characters.
        font.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(font, &grid);
        // The advances come back in pixels of the 1200 dpi grid; times 25.4 / 1200 makes them
        // millimetres. The largest of the ten digits is kept.
        for (char c = '0'; c <= '9'; ++c)
            digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)) * 25.4 / 1200);
    }
    // Left edge of a column, from the paper's edge. x(0) is the margin itself, 12.7; x(2) adds
    // columns A and B, 12.7 + (10 + 14) * digit.
    double x(int column) const
    {
        double at = left;
        for (int c = 0; c < column; ++c)
            at += columns[std::size_t(c)] * digit;
        return at;
    }
    // Top edge of a row, from the paper's edge. y(2) adds rows 1 and 2: 15.24 + (24 + 15) * 0.3528
    // = 29.0 mm. For the hidden row 20, y(19) and y(20) are equal.
    double y(int row) const
    {
        double at = top;
        for (int r = 0; r < row; ++r)
            at += (heights.count(r) ? heights.at(r) : 15.0) * mmPerPoint;
        return at;
    }
    // The last row and column belong to the box, hence the + 1: box(0, 0, 0, 4) runs from the left
    // edge of A to the right edge of E and is one row high.
    QRectF box(int row, int column, int lastRow, int lastColumn) const
    {
        return QRectF(QPointF(x(column), y(row)), QPointF(x(lastColumn + 1), y(lastRow + 1)));
    }
};

// What a test needs of one printing. Members are destroyed in reverse order, so the workbook goes
// before the temporary folder that holds its file is removed; keep the folder first.
struct Printed {
    QTemporaryDir dir;
    std::unique_ptr<TemplateWorkbook> book;
    QString pdf;
    PdfLayout layout;
};

// The fixture with an oval added on A16, printed whole by the renderer.
std::unique_ptr<Printed> printFixture(PrintedWorkbook::Sheets sheets = PrintedWorkbook::Sheets::All, int first = 1,
                                      int last = INT_MAX)
{
    // The result is never null, but its workbook is when opening failed; the PDF path and layout
    // are then empty too. Tests therefore assert the workbook first.
    auto printed = std::make_unique<Printed>();
    printed->book = openPrintWorkbook(printed->dir);
    if (!printed->book)
        return printed;
    // Row 15 and column 0 counted from zero are A16. The oval starts 5 points right of and below
    // the cell's corner and is 40 by 20 points; the drawing test works its outline out from these
    // same numbers.
    printed->book->sheet(0).addOval(CellAddress{15, 0}, 5, 5, 40, 20);
    // A green picture on D16, 30 by 15 points.
    QImage green(60, 30, QImage::Format_RGB32);
    // The image has 60 by 30 pixels, but its size on the sheet comes from the 30 by 15 points
    // handed to addPicture. The drawing test samples this green, so a change of colour has to be
    // made there too.
    green.fill(QColor(0, 160, 0));
    QByteArray png;
    QBuffer buffer(&png);
    // QImage::save writes to a device that is open for writing, so the buffer is opened before the
    // PNG goes into the byte array.
    buffer.open(QIODevice::WriteOnly);
    green.save(&buffer, "PNG");
    EXPECT_FALSE(printed->book->sheet(0).addPicture(CellAddress{15, 3}, 0, 0, 30, 15, png).isEmpty());
    printed->pdf = printed->dir.filePath(QStringLiteral("ours.pdf"));
    // Made after the oval and the picture are added, so that both are part of what is printed.
    const PrintedWorkbook workbook(*printed->book, sheets);
    EXPECT_TRUE(workbook.writePdf(printed->pdf, first, last));
    // The layout is read back from the finished file, so the tests judge what a reader of the PDF
    // would find and not what the renderer meant to write.
    printed->layout = t::pdfLayout(printed->pdf);
    return printed;
}

// Finds the words that lie in a cell of the expected grid and compares them, joined, with the text
// the cell should show. Looking by place first means that a right text in a wrong cell fails.
TEST(SheetRendererTest, EachValueStandsInItsCellAsItsFormatShowsIt)
{
    const auto printed = printFixture();
    ASSERT_TRUE(printed->book);
    const FirstSheet sheet;
    // Left and Right ask for a gap of less than 1.2 mm to that edge, Centre for middles within 0.8
    // mm of each other. Inside asks for no more than the bounds that the other places have to keep
    // as well.
    enum Place { Left, Right, Centre, Inside };
    struct Case {
        const char* text;
        int row, column, lastRow, lastColumn;
        Place place;
    };
    // Rows and columns count from zero and the last ones belong to the area: 0, 0, 0, 4 is A1:E1,
    // and 16, 1, 17, 3 is the text box over B17:D18.
    const Case cases[] = {
        {"利用実績表", 0, 0, 0, 4, Centre},   // centred over its merge
        {"金額", 2, 0, 2, 0, Left},
        {"1,234,567", 2, 1, 2, 1, Right},    // "#,##0", a number to the right
        {"00123", 2, 2, 2, 2, Left},         // text format keeps the zeros
        {"2023/12/31", 2, 3, 2, 3, Right},   // a date serial as "yyyy/m/d"
        {"縮小して収める多くの文字列", 4, 1, 4, 1, Inside},
        {"枠", 6, 1, 6, 1, Left},
        {"行9", 8, 0, 8, 0, Left},
        {"42", 8, 3, 8, 3, Right},
        {"中央寄せ", 10, 1, 10, 3, Centre},
        {"箱の文字", 16, 1, 17, 3, Inside},  // the text box's text within the box
        {"上の行", 18, 0, 18, 0, Left},
        {"次の行", 20, 0, 20, 0, Left},      // right below row 19: row 20 is hidden
    };
    for (const auto& c : cases) {
        const QRectF cell = sheet.box(c.row, c.column, c.lastRow, c.lastColumn);
        // The words whose middle lies in the cell (a shrunk text may come back in pieces).
        QString text;
        QRectF box;
        // Words are joined without a space, in the order the layout lists them. Going by the
        // middle lets a word that leans slightly over the edge still be found, and the bounds
        // below then judge how far it leans.
        for (const auto& w : printed->layout.words)
            if (w.page == 1 && cell.contains(w.box.center())) {
                text += w.text;
                // The first word sets the box and later ones widen it. Uniting starts from a word
                // because the null box has no place of its own.
                box = box.isNull() ? w.box : box.united(w.box);
            }
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        // The text may stray 0.2 mm sideways and 0.6 mm up or down beyond its cell. If no word was
        // found, the comparison of the texts above has already failed.
        EXPECT_GE(box.left(), cell.left() - 0.2);
        EXPECT_LE(box.right(), cell.right() + 0.2);
        EXPECT_GE(box.top(), cell.top() - 0.6);
        EXPECT_LE(box.bottom(), cell.bottom() + 0.6);
        switch (c.place) {
        case Left: EXPECT_LT(box.left() - cell.left(), 1.2); break;
        case Right: EXPECT_LT(cell.right() - box.right(), 1.2); break;
        case Centre: EXPECT_NEAR(box.center().x(), cell.center().x(), 0.8); break;
        case Inside: break;
        }
    }
    // Wrapped: the text on two lines inside its cell, the first at the top.
    const QRectF wrapCell = sheet.box(4, 0, 4, 0);
    QString joined;
    QSet<int> lineTops;
    for (const auto& w : printed->layout.words) {
        // Here the whole word box has to lie in the cell, not just its middle. A line that ran out
        // of the cell would be missing from the joined text.
        if (w.page == 1 && wrapCell.adjusted(-0.2, -0.6, 0.2, 0.6).contains(w.box)) {
            joined += w.text;
            // Tops are rounded to tenths of a millimetre, so words of one line fall on one number:
            // 51.23 and 51.21 both give 512. The size of the set is then the number of lines.
            lineTops.insert(qRound(w.box.top() * 10));
        }
    }
    EXPECT_EQ(joined, QStringLiteral("折り返して二行の文"));
    EXPECT_EQ(lineTops.size(), 2);
    // The shrunk text is smaller than the text of the cells beside it.
    const auto shrunk = std::find_if(printed->layout.words.begin(), printed->layout.words.end(), [](const Word& w) {
        // The start of the text is enough, since a shrunk text may be split into several words.
        return w.text.startsWith(QStringLiteral("縮"));
    });
    const auto normal = printed->layout.first(QStringLiteral("金額"));
    // Both finds are checked before they are dereferenced in the next line.
    ASSERT_TRUE(shrunk != printed->layout.words.end() && normal);
    // At least a fifth smaller, so that an ordinary difference between the boxes of two texts does
    // not pass for shrinking.
    EXPECT_LT(shrunk->box.height(), normal->box.height() * 0.8);
    // What is hidden is not printed.
    for (const char* hidden : {"隠し行", "隠し列", "見えない"})
        EXPECT_TRUE(printed->layout.named(QString::fromUtf8(hidden)).empty()) << hidden;
}

// Rasters the printed page and looks at single pixels, at places worked out from the grid. Lines
// are looked for with a little play, areas at their middle.
TEST(SheetRendererTest, BordersFillsShapesAndOvalsAreDrawnAndHiddenShapesAreNot)
{
    const auto printed = printFixture();
    ASSERT_TRUE(printed->book);
    const FirstSheet sheet;
    // One pixel is 0.254 mm at this resolution, which matters for the quarter of a millimetre
    // searched round a line.
    constexpr int dpi = 100;
    const QImage page = t::pdfPageImage(printed->pdf, 1, dpi);
    ASSERT_FALSE(page.isNull());
    // For looking at after a run. The result of saving is not checked, so a missing folder does
    // not fail the test.
    page.save(tessivane::testing::scratchPath(QStringLiteral("shots/render57/ours-page1.png")));
    // Millimetres on the paper to the nearest pixel: 12.7 mm is 12.7 * 100 / 25.4 = pixel 50.
    const auto pixel = [&](double xMm, double yMm) { return page.pixelColor(qRound(xMm * dpi / 25.4), qRound(yMm * dpi / 25.4)); };
    // Samples five by five points round the place, about one pixel to each side, and takes the
    // darkest. A thin line that falls between two pixels is smoothed to grey, which is why
    // anything under 120 counts as dark.
    const auto dark = [&](double x, double y) {
        // The darkest pixel within a quarter of a millimetre: lines are thin.
        int darkest = 255;
        for (double dx = -0.25; dx <= 0.25; dx += 0.125)
            for (double dy = -0.25; dy <= 0.25; dy += 0.125)
                darkest = std::min(darkest, qGray(pixel(x + dx, y + dy).rgb()));
        return darkest < 120;
    };
    // Looks at one pixel without any play, so it must be asked well away from lines and letters.
    const auto white = [&](double x, double y) { return qGray(pixel(x, y).rgb()) > 245; };

    const QRectF framed = sheet.box(6, 1, 6, 1);    // B7, thin lines round it
    EXPECT_TRUE(dark(framed.left(), framed.center().y()));
    EXPECT_TRUE(dark(framed.right(), framed.center().y()));
    EXPECT_TRUE(dark(framed.center().x() + 2, framed.top()));
    EXPECT_TRUE(dark(framed.center().x() + 2, framed.bottom()));
    // One millimetre inside the right line the cell is blank again: the dark edge is a line and
    // not a filled area. The cell's text stands at the left and does not reach here.
    EXPECT_TRUE(white(framed.right() - 1, framed.center().y()));
    const QRectF unframed = sheet.box(8, 1, 8, 1);  // B9: no lines
    EXPECT_FALSE(dark(unframed.left(), unframed.center().y()));

    // C7 is empty, so the pixel in its middle shows the fill alone. Yellow is much red and green
    // with little blue.
    const QColor yellow = pixel(sheet.box(6, 2, 6, 2).center().x(), sheet.box(6, 2, 6, 2).center().y());
    EXPECT_GT(yellow.red(), 230);
    EXPECT_GT(yellow.green(), 230);
    EXPECT_LT(yellow.blue(), 60);

    // The rectangle over B13:C14 runs to the left edge of D and the top of row 15, hence x(3) and
    // y(14). Its middle is away from the outline.
    const QPointF shown = QRectF(QPointF(sheet.x(1), sheet.y(12)), QPointF(sheet.x(3), sheet.y(14))).center();
    const QColor red = pixel(shown.x(), shown.y());
    EXPECT_GT(red.red(), 230);
    EXPECT_LT(red.green(), 40);
    // The same two rows over columns D and E. The hidden rectangle would be blue here, so white
    // shows that neither its fill nor its line was drawn.
    const QPointF hidden = QRectF(QPointF(sheet.x(3), sheet.y(12)), QPointF(sheet.x(5), sheet.y(14))).center();
    EXPECT_TRUE(white(hidden.x(), hidden.y()));

    // The oval: 5 pt right of and below A16's corner, 40 by 20 pt, an outline only.
    const QRectF oval(QPointF(sheet.x(0) + 5 * mmPerPoint, sheet.y(15) + 5 * mmPerPoint), QSizeF(40, 20) * mmPerPoint);
    // The oval touches the sides of its box at their middles, so those are the points where its
    // outline is looked for; its own middle has to stay white.
    EXPECT_TRUE(dark(oval.left(), oval.center().y()));
    EXPECT_TRUE(dark(oval.right(), oval.center().y()));
    EXPECT_TRUE(dark(oval.center().x(), oval.top()));
    EXPECT_TRUE(white(oval.center().x(), oval.center().y()));
    EXPECT_TRUE(white(oval.left() + 0.8, oval.top() + 0.8)); // round, not a box

    // The picture fills its box and no more.
    const QRectF picture(QPointF(sheet.x(3), sheet.y(15)), QSizeF(30, 15) * mmPerPoint);
    // The picture was filled with a green of 160. The limits leave room for small changes of
    // colour on the way through the PDF and the raster.
    const QColor inside = pixel(picture.center().x(), picture.center().y());
    EXPECT_LT(inside.red(), 40);
    EXPECT_GT(inside.green(), 130);
    // One millimetre beyond the right and lower edges. The lower point lies in the text box over
    // B17:D18, so it also relies on that box being white there.
    EXPECT_TRUE(white(picture.right() + 1, picture.center().y()));
    EXPECT_TRUE(white(picture.center().x(), picture.bottom() + 1));
}

// Puts different page setups into the template's sheet XML and checks the paper and the size of
// the title in the rendered document; no PDF is needed for this.
TEST(SheetRendererTest, PaperScaleAndFitAsThePageSetupSays)
{
    struct Case {
        const char* sheetProperties;
        const char* pageSetup;
        QSizeF paper;     // mm
        // Shows the scale in force: 14 points at 50 % are 7, at 150 % they are 21.
        double titleSize; // the 14 pt title as printed
    };
    // Paper is given as it lies, so a landscape sheet is wider than high. A setup without an
    // orientation gives portrait, and no setup at all gives portrait A4. In the case with
    // fitToPage the scale of 150 is not applied: the title stays at 14 points and does not become
    // 21.
    const Case cases[] = {
        {"", "<pageSetup paperSize=\"9\" orientation=\"portrait\"/>", {210, 297}, 14},
        {"", "<pageSetup paperSize=\"12\" orientation=\"landscape\"/>", {364, 257}, 14},
        {"", "<pageSetup paperSize=\"8\"/>", {297, 420}, 14},
        {"", "<pageSetup paperSize=\"13\" scale=\"50\"/>", {182, 257}, 7},
        {"", "<pageSetup paperSize=\"11\" scale=\"150\" orientation=\"landscape\"/>", {210, 148}, 21},
        // Fitting shrinks what does not fit and never enlarges what does.
        {"<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>", "<pageSetup paperSize=\"9\" scale=\"150\"/>", {210, 297}, 14},
        {"", "", {210, 297}, 14},
    };
    for (const auto& c : cases) {
        QMap<QString, QByteArray> parts;
        t::templateWorkbookParts(parts, {});
        QByteArray& sheetXml = parts[QStringLiteral("xl/worksheets/sheet1.xml")];
        // QByteArray::replace does nothing when it finds no match. That would still show, because
        // the template's own setup is landscape A4 and no case here expects 297 by 210.
        sheetXml.replace("<pageSetup paperSize=\"9\" orientation=\"landscape\"/>", c.pageSetup);
        // The sheet format fixes the order of the elements, and sheetPr comes before dimension.
        sheetXml.replace("<dimension ", QByteArray(c.sheetProperties) + "<dimension ");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("setup.xlsx"));
        ASSERT_TRUE(t::writePackage(path, parts));
        QString error;
        auto book = TemplateWorkbook::open(path, error);
        ASSERT_TRUE(book) << error.toStdString();
        const report::Document document = SheetRenderer(*book).renderSheet(0);
        SCOPED_TRACE(c.pageSetup);
        EXPECT_NEAR(document.pageSize.width(), c.paper.width(), 0.1);
        EXPECT_NEAR(document.pageSize.height(), c.paper.height(), 0.1);
        ASSERT_GE(document.pageCount(), 1);
        // Items are named after their cell. One item is expected for A1, and its font size already
        // has the page scale in it.
        const auto titles = document.pages.front().itemsNamed(QStringLiteral("A1"));
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_NEAR(titles.front()->font.pointSizeF(), c.titleSize, 0.01);
    }
}

// A sheet of 160 rows of 15 pt and 20 columns of 8 characters: "L<n>" in A<n> and
// "R<n>" in T<n>, wider and taller than an A4 portrait page within half-inch margins
// (184.6 by 271.6 mm). The page setup, the sheet's properties and the print area as
// the case says.
QString writeGridWorkbook(QTemporaryDir& dir, const QByteArray& sheetProperties, const QByteArray& pageSetup,
                          const QByteArray& printArea = {})
{
    // Starts from the parts of the standard template, then replaces its first sheet and one
    // defined name. The remaining parts stay as they are, so the package is still complete.
    QMap<QString, QByteArray> parts;
    t::templateWorkbookParts(parts, {});
    QByteArray rows;
    // QString::arg fills in every %1 of the text with the one row number. The texts are written
    // inline in the cells, so the table of shared strings needs no change.
    for (int row = 1; row <= 160; ++row)
        rows += QStringLiteral("<row r=\"%1\" ht=\"15\" customHeight=\"1\"><c r=\"A%1\" t=\"inlineStr\"><is><t>L%1</t></is></c>"
                               "<c r=\"T%1\" t=\"inlineStr\"><is><t>R%1</t></is></c></row>")
                    .arg(row)
                    .toUtf8();
    // The elements follow the order the sheet format asks for: properties, views, default height,
    // columns, data, margins, page setup. Properties and page setup may be empty.
    parts[QStringLiteral("xl/worksheets/sheet1.xml")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
        sheetProperties +
        "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
        "<sheetFormatPr defaultRowHeight=\"15\"/><cols><col min=\"1\" max=\"20\" width=\"8\" customWidth=\"1\"/></cols>"
        "<sheetData>" + rows + "</sheetData>"
        "<pageMargins left=\"0.5\" right=\"0.5\" top=\"0.5\" bottom=\"0.5\" header=\"0.2\" footer=\"0.2\"/>" +
        pageSetup + "</worksheet>";
    QByteArray& workbook = parts[QStringLiteral("xl/workbook.xml")];
    const QByteArray titles = "<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"0\">'帳票'!$A:$A,'帳票'!$1:$2</definedName>";
    // The replacement below would silently do nothing if the template's titles were written
    // differently, so their presence is checked first.
    EXPECT_TRUE(workbook.contains(titles));
    // The template's print titles have to go: with column A and rows 1 and 2 repeated, "L1" or
    // "R1" would be printed on several pages, and the tests count on finding such a text once. A
    // print area, when asked for, takes their place as a defined name such as '帳票'!$A$1:$J$80.
    workbook.replace(titles, printArea.isEmpty() ? QByteArray()
                                                 : "<definedName name=\"_xlnm.Print_Area\" localSheetId=\"0\">'帳票'!" +
                                                       printArea + "</definedName>");
    const QString path = dir.filePath(QStringLiteral("grid.xlsx"));
    EXPECT_TRUE(t::writePackage(path, parts));
    return path;
}

// Prints the grid under different fit settings and works out from the pages alone how many go down
// and how many across. It then checks that no row was lost, doubled or printed outside the print
// area.
TEST(SheetRendererTest, FittingToPagesScalesTheSheetDownToTheCountsOfTheSetup)
{
    const QByteArray fit = "<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>";
    // At 100 % a page holds 51 rows (271.6 mm / 5.29 mm), so 160 rows make 4 pages
    // down; 20 columns of 8 characters make more than one page across.
    constexpr int downAtFullSize = 4;
    const struct Case {
        const char* name;
        QByteArray sheetProperties;
        QByteArray pageSetup;
        QByteArray printArea;
        int pagesAcross;  // 0: as many as at full size (the first case)
        int pagesDown;    // 0: more than one, fewer than at full size
        int lastRow;      // printed
        bool rightColumn; // column T printed
    } cases[] = {
        {"no fit", {}, "<pageSetup paperSize=\"9\"/>", {}, 0, downAtFullSize, 160, true},
        // Without fitToPage the counts are the spreadsheet's remembered choice, not in force.
        {"fit counts without fitToPage", {}, "<pageSetup paperSize=\"9\" fitToWidth=\"1\" fitToHeight=\"0\"/>", {}, 0, downAtFullSize, 160, true},
        {"fit 1x1", fit, "<pageSetup paperSize=\"9\" orientation=\"portrait\" fitToWidth=\"1\" fitToHeight=\"1\"/>", {}, 1, 1, 160, true},
        {"fit counts left out mean 1x1", fit, "<pageSetup paperSize=\"9\"/>", {}, 1, 1, 160, true},
        {"fit to the width, any height", fit, "<pageSetup paperSize=\"9\" fitToWidth=\"1\" fitToHeight=\"0\"/>", {}, 1, 0, 160, true},
        // Scaled to the height, the sheet is narrow enough for one page across too.
        {"fit to the height, any width", fit, "<pageSetup paperSize=\"9\" fitToWidth=\"0\" fitToHeight=\"1\"/>", {}, 1, 1, 160, true},
        {"fit 1x1 of the print area", fit, "<pageSetup paperSize=\"9\" fitToWidth=\"1\" fitToHeight=\"1\"/>", "$A$1:$J$80", 1, 1, 80, false},
    };
    // Filled in by the first case, which has no fit, and used by later cases that expect the full
    // size. That case has to stay first in the table.
    int acrossAtFullSize = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QString error;
        auto book = TemplateWorkbook::open(writeGridWorkbook(dir, c.sheetProperties, c.pageSetup, c.printArea), error);
        ASSERT_TRUE(book) << error.toStdString();
        const QString pdf = dir.filePath(QStringLiteral("grid.pdf"));
        ASSERT_TRUE(PrintedWorkbook(*book, PrintedWorkbook::Sheets::FirstOnly).writePdf(pdf));
        const PdfLayout layout = t::pdfLayout(pdf);
        const int pages = int(layout.pages.size());
        // Down, then over: the last page holding column A ends the first column of pages.
        int down = 0;
        // Pages run down the sheet before they go over to the right, and column A is only on the
        // leftmost ones. With four pages down and two across, the last row's "L160" is on page 4
        // of 8, so down is 4 and across is 8 / 4 = 2.
        for (int page = 1; page <= pages; ++page)
            if (layout.first(QStringLiteral("L%1").arg(c.lastRow), page))
                down = page;
        // Also guards the division below: down stays 0 when the last row is nowhere to be found.
        ASSERT_GT(down, 0);
        // The pages have to form a full grid, as many down in each column of pages.
        ASSERT_EQ(pages % down, 0) << pages;
        const int across = pages / down;
        if (acrossAtFullSize == 0) {
            acrossAtFullSize = across;
            // The grid is meant to be wider than a page. If it fitted across at full size, the
            // cases that fit to the width would prove nothing.
            EXPECT_GE(across, 2);
        }
        EXPECT_EQ(across, c.pagesAcross > 0 ? c.pagesAcross : acrossAtFullSize);
        // Fitting to the width alone shrinks the rows too, so fewer pages are needed than the four
        // at full size, but more than one: 2 or 3.
        if (c.pagesDown > 0)
            EXPECT_EQ(down, c.pagesDown);
        else
            EXPECT_TRUE(down > 1 && down < downAtFullSize) << down;
        // Every row's right-most and bottom-most texts are printed once, none cut.
        for (int row = 1; row <= 160; ++row) {
            // Rows after the last printed one must not appear at all. With the print area A1:J80,
            // "L81" is expected 0 times, and so is "R1", because column T lies outside it.
            EXPECT_EQ(layout.named(QStringLiteral("L%1").arg(row)).size(), row <= c.lastRow ? 1u : 0u) << row;
            EXPECT_EQ(layout.named(QStringLiteral("R%1").arg(row)).size(), c.rightColumn && row <= c.lastRow ? 1u : 0u) << row;
        }
        // On a page of its own row chunk: R1 beside L1 when one page spans the width.
        if (across == 1 && c.rightColumn) {
            ASSERT_TRUE(layout.first(QStringLiteral("R1")));
            EXPECT_EQ(layout.first(QStringLiteral("R1"))->page, 1);
            // The last row's right-hand text stands on the last page down, so the width is still
            // whole at the end of the sheet.
            EXPECT_EQ(layout.first(QStringLiteral("R%1").arg(c.lastRow))->page, down);
        }
        // Fitting changes the size of the contents and not of the paper, which stays portrait A4
        // throughout.
        for (const QSizeF& paper : layout.pages) {
            EXPECT_NEAR(paper.width(), 210, 0.5);
            EXPECT_NEAR(paper.height(), 297, 0.5);
        }
    }
}

// Adds a header and a footer to the template and looks for their parts in the margins of each
// printed page.
TEST(SheetRendererTest, HeadersAndFootersPrintTheirSectionsWithThePageNumberAndCount)
{
    QMap<QString, QByteArray> parts;
    t::templateWorkbookParts(parts, {}, 1000); // a hundred rows more: several pages
    QByteArray& sheetXml = parts[QStringLiteral("xl/worksheets/sheet1.xml")];
    // Checked because the replacement below would otherwise leave the sheet without a header and
    // the failures would point elsewhere.
    ASSERT_TRUE(sheetXml.contains("<pageSetup paperSize=\"9\" orientation=\"landscape\"/>"));
    // In the XML each & is written &amp;. The codes &L, &C and &R start the left, centre and right
    // section; &A is the sheet's name, &P the page and &N the number of pages; the quoted font and
    // the 12 apply to the right section. The element has to follow pageSetup.
    sheetXml.replace("<pageSetup paperSize=\"9\" orientation=\"landscape\"/>",
                     "<pageSetup paperSize=\"9\" orientation=\"landscape\"/><headerFooter>"
                     "<oddHeader>&amp;L左見出し&amp;C&amp;A&amp;R&amp;\"IPAexGothic,太字\"&amp;12右見出し</oddHeader>"
                     "<oddFooter>&amp;C&amp;P / &amp;N</oddFooter></headerFooter>");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("headers.xlsx"));
    ASSERT_TRUE(t::writePackage(path, parts));
    QString error;
    auto book = TemplateWorkbook::open(path, error);
    ASSERT_TRUE(book) << error.toStdString();
    const QString pdf = dir.filePath(QStringLiteral("headers.pdf"));
    ASSERT_TRUE(PrintedWorkbook(*book, PrintedWorkbook::Sheets::FirstOnly).writePdf(pdf, 1, INT_MAX));
    const PdfLayout layout = t::pdfLayout(pdf);
    const int pages = int(layout.pages.size());
    // With several pages, a page number that did not count on would be noticed.
    ASSERT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QSizeF paper = layout.pages[std::size_t(page - 1)];
        // The footer below the last row, centred: "page / pages".
        QStringList footer;
        QRectF footerBox;
        for (const Word& word : layout.words) {
            // On landscape A4 this is below 210 - 15.24 = 194.8 mm. Rows of the sheet end above
            // the bottom margin, so what is left belongs to the footer.
            if (word.page == page && word.box.top() > paper.height() - 0.6 * 25.4) { // below the bottom margin
                footer << word.text;
                footerBox = footerBox.isNull() ? word.box : footerBox.united(word.box);
            }
        }
        // The number, the slash and the count come back as separate words, so they are joined with
        // spaces before the comparison, as in "2 / 3".
        EXPECT_EQ(footer.join(u' '), QStringLiteral("%1 / %2").arg(page).arg(pages));
        EXPECT_NEAR(footerBox.center().x(), paper.width() / 2, 3);
        // The footer keeps 0.3 inch from the paper's edge, give or take a millimetre: its lower
        // end is above 210 - 7.62 + 1 = 203.4 mm.
        EXPECT_LT(footerBox.bottom(), paper.height() - 0.3 * 25.4 + 1);
        // The header above the first row: left, centre (the sheet's name) and right.
        const auto left = layout.first(QStringLiteral("左見出し"), page);
        const auto centre = layout.first(QStringLiteral("帳票"), page);
        const auto right = layout.first(QStringLiteral("右見出し"), page);
        // The three finds are dereferenced in the list below, so all of them have to be there.
        ASSERT_TRUE(left && centre && right);
        for (const auto& word : {*left, *centre, *right}) {
            // The header starts 0.3 inch down, less a millimetre of play, and has to end before
            // the rows begin at 0.6 inch.
            EXPECT_GT(word.box.top(), 0.3 * 25.4 - 1);
            EXPECT_LT(word.box.bottom(), 0.6 * 25.4); // above the top margin
        }
        // Left and right sections line up with the side margins of the sheet, the centre one with
        // the middle of the paper.
        EXPECT_NEAR(left->box.left(), 0.5 * 25.4, 1.5);
        EXPECT_NEAR(centre->box.center().x(), paper.width() / 2, 3);
        EXPECT_NEAR(right->box.right(), paper.width() - 0.5 * 25.4, 1.5);
        EXPECT_GT(right->box.height(), left->box.height() * 1.02) << "the right section's own size, 12 pt";
    }
}

// Uses the two visible sheets of the print workbook: the first gives page 1, the list gives pages
// 2 and 3.
TEST(SheetRendererTest, PaperOrientationFitPrintAreaTitlesAndBreaks)
{
    const auto printed = printFixture();
    ASSERT_TRUE(printed->book);
    const PdfLayout& layout = printed->layout;
    // The first sheet on portrait A4, the list on landscape A4 in two pages;
    // the hidden sheet has none.
    ASSERT_EQ(layout.pages.size(), 3u);
    EXPECT_NEAR(layout.pages[0].width(), 210, 0.5);
    EXPECT_NEAR(layout.pages[0].height(), 297, 0.5);
    // These are indexes into the list of pages, counted from zero, so 1 and 2 mean the second and
    // third page. The loop further down uses page numbers, 2 and 3, for the same pages.
    for (int page : {1, 2}) {
        EXPECT_NEAR(layout.pages[std::size_t(page)].width(), 297, 0.5);
        EXPECT_NEAR(layout.pages[std::size_t(page)].height(), 210, 0.5);
    }
    // Fitted to one page wide: the last column T stands on each page, inside
    // the right margin, and a row is smaller than its 15 points.
    for (int page : {2, 3}) {
        const auto lastColumn = layout.first(QStringLiteral("列T"), page);
        ASSERT_TRUE(lastColumn) << page;
        // Column T is the last of twenty equal columns, so it starts in the right fifth of the
        // page, beyond 237.6 mm, and ends before the right margin at 284.3 mm.
        EXPECT_GT(lastColumn->box.left(), 297 * 0.8);
        EXPECT_LT(lastColumn->box.right(), 297 - 12.7);
    }
    const auto row2 = layout.first(QStringLiteral("行2"), 2);
    const auto row3 = layout.first(QStringLiteral("行3"), 2);
    ASSERT_TRUE(row2 && row3);
    // The distance from one row to the next as printed. Unscaled it would be 5.29 mm; the limits
    // ask for 1.6 to 3.2 mm, which shows that fitting to the width made the rows smaller too.
    const double rowPitch = row3->box.top() - row2->box.top();
    EXPECT_LT(rowPitch, 15 * mmPerPoint * 0.6);
    EXPECT_GT(rowPitch, 15 * mmPerPoint * 0.3);
    // The page break after row 60, the titles (row 1) repeated at the top of
    // the second page, the print area's last row printed and nothing beyond it.
    EXPECT_TRUE(layout.first(QStringLiteral("行60"), 2));
    // Without the manual break, row 61 could have followed on the same page at this scale.
    EXPECT_FALSE(layout.first(QStringLiteral("行61"), 2));
    const auto title2 = layout.first(QStringLiteral("見出し"), 2);
    const auto title3 = layout.first(QStringLiteral("見出し"), 3);
    const auto row61 = layout.first(QStringLiteral("行61"), 3);
    ASSERT_TRUE(title2 && title3 && row61);
    // The repeated title stands at the same height as on the page before, and row 61 follows one
    // row pitch below it, just as row 2 follows row 1. No gap is left for the rows already
    // printed.
    EXPECT_NEAR(title3->box.top(), title2->box.top(), 0.1);
    EXPECT_NEAR(row61->box.top() - title3->box.top(), rowPitch, 0.1);
    EXPECT_TRUE(layout.first(QStringLiteral("行120"), 3));
    // The text is in V1 and A130, to the right of the print area and below it, so this covers both
    // directions.
    EXPECT_TRUE(layout.named(QStringLiteral("範囲外")).empty());
}

// Prints with different choices of sheets and page ranges and recognises the pages by their first
// words.
TEST(SheetRendererTest, TheFirstSheetOnlyOrAPageRangePrintsExactlyThosePages)
{
    struct Case {
        PrintedWorkbook::Sheets sheets;
        // Page numbers count through the printed pages of the whole workbook, from 1, and the last
        // one is included. A range may reach past the end: 3 to 9 gives the single page 3.
        int first, last;
        std::vector<const char*> firstWords; // the first word of each page
    };
    const Case cases[] = {
        {PrintedWorkbook::Sheets::All, 1, INT_MAX, {"利用実績表", "見出し", "見出し"}},
        {PrintedWorkbook::Sheets::FirstOnly, 1, INT_MAX, {"利用実績表"}},
        {PrintedWorkbook::Sheets::All, 1, 2, {"利用実績表", "見出し"}},
        {PrintedWorkbook::Sheets::All, 3, 9, {"見出し"}},
    };
    for (const auto& c : cases) {
        const auto printed = printFixture(c.sheets, c.first, c.last);
        ASSERT_TRUE(printed->book);
        // Has to stop the test when the number is wrong, since the loop below takes a page for
        // each expected word.
        ASSERT_EQ(printed->layout.pages.size(), c.firstWords.size()) << c.first << "-" << c.last;
        for (std::size_t page = 0; page < c.firstWords.size(); ++page) {
            // Pages in the file count from 1 again whatever the range was: for the range 3 to 9
            // the workbook's third page is page 1 of the PDF.
            const auto first = std::find_if(printed->layout.words.begin(), printed->layout.words.end(),
                                            [&](const Word& w) { return w.page == int(page) + 1; });
            ASSERT_NE(first, printed->layout.words.end());
            EXPECT_EQ(first->text, QString::fromUtf8(c.firstWords[page]));
        }
        // The second page of the list ends the workbook: it has the last rows.
        const bool hasLastPage = c.last >= 3 && c.sheets == PrintedWorkbook::Sheets::All;
        // Row 120 is on page 3, so it is missing when the range ends at 2 or when the first sheet
        // is printed alone.
        EXPECT_EQ(!printed->layout.named(QStringLiteral("行120")).empty(), hasLastPage);
    }
    // Nothing to print: no file.
    QTemporaryDir dir;
    // Pages 4 to 9 lie wholly behind the three pages there are. The call has to report that
    // nothing was printed and must leave no empty file behind.
    auto book = openPrintWorkbook(dir);
    ASSERT_TRUE(book);
    const QString none = dir.filePath(QStringLiteral("none.pdf"));
    EXPECT_FALSE(PrintedWorkbook(*book, PrintedWorkbook::Sheets::All).writePdf(none, 4, 9));
    EXPECT_FALSE(QFile::exists(none));
}

// Prints the same workbook twice, by our renderer and by LibreOffice, and compares where the same
// texts stand. It needs LibreOffice to be installed.
TEST(SheetRendererTest, ValuesStandWhereLibreOfficePrintsThem)
{
    const auto printed = printFixture();
    ASSERT_TRUE(printed->book);
    const QString filled = printed->dir.filePath(QStringLiteral("filled.xlsx"));
    // Saved with the oval and the picture in it, so both programs print the same contents.
    ASSERT_TRUE(printed->book->saveAs(filled));
    const QString theirs = t::convertToPdf(filled, printed->dir.path());
    ASSERT_FALSE(theirs.isEmpty());
    const PdfLayout reference = t::pdfLayout(theirs);
    // The texts are compared page by page, which makes sense only when both files divide the
    // workbook alike.
    ASSERT_EQ(reference.pages.size(), printed->layout.pages.size());
    struct Case {
        const char* text;
        int page;
    };
    // Texts that come back as one word. The shrunk and the wrapped text are left out, as they may
    // come back in pieces.
    const Case cases[] = {{"利用実績表", 1}, {"金額", 1}, {"1,234,567", 1}, {"00123", 1}, {"2023/12/31", 1},
                          {"行9", 1}, {"42", 1}, {"中央寄せ", 1}, {"箱の文字", 1}, {"次の行", 1},
                          {"見出し", 2}, {"行40", 2}, {"行60", 2}, {"列T", 2}, {"見出し", 3}, {"行120", 3}};
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const auto ours = printed->layout.first(text, c.page);
        const auto lo = reference.first(text, c.page);
        ASSERT_TRUE(ours && lo) << c.text << " on page " << c.page;
        // Left and top may differ by 1.5 mm. Right and bottom are not compared.
        EXPECT_NEAR(ours->box.left(), lo->box.left(), 1.5) << c.text;
        EXPECT_NEAR(ours->box.top(), lo->box.top(), 1.5) << c.text;
    }
    // Side by side, to be looked at.
    for (int page : {1, 2}) {
        const QImage a = t::pdfPageImage(printed->pdf, page, 60), b = t::pdfPageImage(theirs, page, 60);
        QImage both(a.width() + b.width() + 10, std::max(a.height(), b.height()), QImage::Format_RGB32);
        both.fill(Qt::gray);
        QPainter painter(&both);
        painter.drawImage(0, 0, a);
        painter.drawImage(a.width() + 10, 0, b);
        // The painter has to be finished before the image is saved.
        painter.end();
        both.save(tessivane::testing::scratchPath(QStringLiteral("shots/render57/side-by-side-%1.png")).arg(page));
    }
}

// Sets a print area of whole columns, which names no last row, and checks where the printing ends:
// at the contents first, then at the limit once a format reaches the bottom of the sheet.
TEST(SheetRendererTest, WholeColumnsEndWithTheContentsAndAFormatOverTheSheetStopsAtAPageLimit)
{
    QTemporaryDir dir;
    QMap<QString, QByteArray> parts;
    t::templateWorkbookParts(parts, {});
    QByteArray& workbook = parts[QStringLiteral("xl/workbook.xml")];
    // Added in front of the names the template already has, so its print titles remain. $A:$F has
    // no row numbers and would mean 1048576 rows if taken literally.
    workbook.replace("<definedNames>", "<definedNames><definedName name=\"_xlnm.Print_Area\" localSheetId=\"0\">"
                                       "'帳票'!$A:$F</definedName>");
    const QString path = dir.filePath(QStringLiteral("columns.xlsx"));
    ASSERT_TRUE(t::writePackage(path, parts));
    QString error;
    auto book = TemplateWorkbook::open(path, error);
    ASSERT_TRUE(book) << error.toStdString();
    const report::Document columns = SheetRenderer(*book).renderSheet(0);
    // One page is enough because the rows end at row 15, the last one used.
    ASSERT_EQ(columns.pageCount(), 1);
    EXPECT_TRUE(columns.pages.front().texts().contains(QStringLiteral("利用実績表")));
    EXPECT_TRUE(columns.pages.front().texts().contains(QStringLiteral("消す2"))); // row 15, the last used

    // A border on the sheet's very last cell: the sheet is printed up to the limit, not for ever.
    book->sheet(0).setBorders(CellRange{{1048575, 16383}, {1048575, 16383}}, EdgeAll, BorderStyle::Thin);
    // The formatted cell is in the sheet's last column, far outside A to F, so it must not
    // lengthen what is printed of those columns. This is rendered before the next border is set,
    // because edits to the workbook add up.
    const report::Document huge = SheetRenderer(*book).renderSheet(0);
    EXPECT_EQ(huge.pageCount(), 1); // the print area's columns still end with the contents
    // Column 5 counted from zero is F, inside the print area. The used rows now reach row 1048576,
    // far more than the page limit allows.
    book->sheet(0).setBorders(CellRange{{1048575, 5}, {1048575, 5}}, EdgeAll, BorderStyle::Thin);
    const report::Document tall = SheetRenderer(*book).renderSheet(0);
    // Exactly the limit: printing stops there and still returns the pages made so far, beginning
    // with the real contents.
    EXPECT_EQ(tall.pageCount(), 2000);
    EXPECT_TRUE(tall.pages.front().texts().contains(QStringLiteral("利用実績表")));
}

// Adds a manual column break to the template and compares the two pages that come of it through
// the items' names and places.
TEST(SheetRendererTest, AColumnBreakStartsAPageThatRepeatsTheTitleColumns)
{
    // The standard template prints column A and rows 1 and 2 as titles; a break
    // before column D puts D onwards on a second page.
    QMap<QString, QByteArray> parts;
    t::templateWorkbookParts(parts, {});
    // The id of a break is the number of columns before it: 3 stands after A, B and C, so D is the
    // first column of the next page. The element is put at the end of the sheet, behind the page
    // setup, where the format wants it.
    parts[QStringLiteral("xl/worksheets/sheet1.xml")].replace(
        "</worksheet>", "<colBreaks count=\"1\" manualBreakCount=\"1\"><brk id=\"3\" max=\"1048575\" man=\"1\"/>"
                        "</colBreaks></worksheet>");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("breaks.xlsx"));
    ASSERT_TRUE(t::writePackage(path, parts));
    QString error;
    auto book = TemplateWorkbook::open(path, error);
    ASSERT_TRUE(book) << error.toStdString();
    const report::Document document = SheetRenderer(*book).renderSheet(0);
    ASSERT_EQ(document.pageCount(), 2);
    // These refer into the document, which therefore has to stay alive as long as they are used.
    const auto& first = document.pages[0];
    const auto& second = document.pages[1];
    // D2 must have moved to the second page and not been printed on both.
    EXPECT_TRUE(first.itemsNamed(QStringLiteral("D2")).empty());
    ASSERT_EQ(second.itemsNamed(QStringLiteral("D2")).size(), 1u);
    EXPECT_EQ(second.itemsNamed(QStringLiteral("D2")).front()->text(), QStringLiteral("1,234円"));
    // Column A again at the left of the second page, where it stood on the first,
    // and D right after it.
    for (const char* cell : {"A1", "A11", "A15"}) {
        // A1 is in the title rows as well as in the title column; A11 and A15 are in the title
        // column alone, so they show that the column is repeated down the page.
        const auto before = first.itemsNamed(QString::fromLatin1(cell));
        const auto after = second.itemsNamed(QString::fromLatin1(cell));
        ASSERT_EQ(before.size(), 1u) << cell;
        ASSERT_EQ(after.size(), 1u) << cell;
        EXPECT_NEAR(after.front()->rect.top(), before.front()->rect.top(), 0.01) << cell;
    }
    const auto a11 = second.itemsNamed(QStringLiteral("A11")).front();
    const auto b15 = first.itemsNamed(QStringLiteral("B15")).front();
    const auto d2 = second.itemsNamed(QStringLiteral("D2")).front();
    // On the first page B follows A; on the second D takes B's place.
    EXPECT_LT(d2->rect.right(), b15->rect.right() + 0.5);
    // D2 starts more than 10 mm to the right of A11, so it stands beside the repeated column and
    // not on top of it.
    EXPECT_GT(d2->rect.left(), a11->rect.left() + 10);
}

// Puts a text too long for column A into A11, once with B11 empty and once with something in it,
// and measures the item that the renderer makes of it.
TEST(SheetRendererTest, ATextRunsOnOverEmptyCellsAndStopsAtTheNextThatHoldsSomething)
{
    struct Case {
        const char* neighbour;   // written into B11, beside A11; nullptr: left empty
        bool runsOn;             // the whole text printed
    };
    const Case cases[] = {{nullptr, true}, {"隣", false}};
    const QString longText = QStringLiteral("とても長い文字列が左の列からはみ出す");
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.xlsx"));
        // Written and opened afresh for each case, so the neighbour of one case cannot reach the
        // other.
        ASSERT_TRUE(t::writeTemplateWorkbook(path, {}));
        QString error;
        auto book = TemplateWorkbook::open(path, error);
        ASSERT_TRUE(book) << error.toStdString();
        book->sheet(0).setText(QStringLiteral("A11"), longText);
        if (c.neighbour)
            book->sheet(0).setText(QStringLiteral("B11"), QString::fromUtf8(c.neighbour));
        const report::Document document = SheetRenderer(*book).renderSheet(0);
        ASSERT_GE(document.pageCount(), 1);
        const auto a11 = document.pages.front().itemsNamed(QStringLiteral("A11"));
        ASSERT_EQ(a11.size(), 1u);
        const QString printed = a11.front()->text();
        // Measured with the item's own font, so the comparison holds at whatever scale the page
        // has.
        const double width = report::TextMetrics().width(a11.front()->font, printed);
        // In both cases the text fits the item's box. When it runs on, the box has grown over the
        // empty cells; when it is stopped, the text has been cut to what the box holds.
        EXPECT_LE(width, a11.front()->rect.width() + 0.02) << c.runsOn;
        if (c.runsOn) {
            EXPECT_EQ(printed, longText);
        } else {
            // The start of the text, up to the neighbour's cell.
            EXPECT_TRUE(longText.startsWith(printed)) << printed.toStdString();
            // An empty text would also count as a start of the long one, so some characters are
            // asked for, though fewer than the whole.
            EXPECT_GT(printed.size(), 2);
            EXPECT_LT(printed.size(), longText.size());
            const auto b11 = document.pages.front().itemsNamed(QStringLiteral("B11"));
            ASSERT_EQ(b11.size(), 1u);
            // The box of A11 ends where B11 begins, so the two texts cannot overlap.
            EXPECT_LE(a11.front()->rect.right(), b11.front()->rect.left());
        }
    }
}

// Fills the standard template, prints it by both programs and compares texts by place and shapes
// by colour, pixel against pixel.
TEST(SheetRendererTest, TheShapesOfTheStandardTemplateStandWhereLibreOfficeDrawsThem)
{
    // The template of the filling tests: rectangles Mark1 (shown) and Mark2
    // (hidden here), the text box "Note" and the line "Line 32" across row 19.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("standard.xlsx"));
    ASSERT_TRUE(t::writeTemplateWorkbook(path, t::standardShapes()));
    QString error;
    auto book = TemplateWorkbook::open(path, error);
    ASSERT_TRUE(book) << error.toStdString();
    // Both changes are made before saving, so that LibreOffice sees the hidden shape and the new
    // text just as our renderer does.
    ASSERT_TRUE(book->sheet(0).setShapeVisible(QStringLiteral("Mark2"), false));
    ASSERT_TRUE(book->sheet(0).setShapeText(QStringLiteral("Note"), QStringLiteral("書いた文")));
    const QString filled = dir.filePath(QStringLiteral("filled.xlsx"));
    ASSERT_TRUE(book->saveAs(filled));
    const QString ours = dir.filePath(QStringLiteral("ours.pdf"));
    ASSERT_TRUE(PrintedWorkbook(*book, PrintedWorkbook::Sheets::FirstOnly).writePdf(ours));
    const QString theirs = t::convertToPdf(filled, dir.path());
    ASSERT_FALSE(theirs.isEmpty());
    const auto mine = t::pdfLayout(ours);
    const auto reference = t::pdfLayout(theirs);
    for (const char* text : {"利用実績表", "1,234円", "下の行", "書いた文"}) {
        const auto a = mine.first(QString::fromUtf8(text), 1);
        const auto b = reference.first(QString::fromUtf8(text), 1);
        ASSERT_TRUE(a && b) << text;
        EXPECT_NEAR(a->box.left(), b->box.left(), 1.5) << text;
        EXPECT_NEAR(a->box.top(), b->box.top(), 1.5) << text;
    }
    // The shapes by their pixels, ours against LibreOffice's, at the same points.
    const QImage a = t::pdfPageImage(ours, 1, 100), b = t::pdfPageImage(theirs, 1, 100);
    // The pixels are compared at equal coordinates, so both images need the same size.
    ASSERT_EQ(a.size(), b.size());
    QImage both(a.width() * 2 + 10, a.height(), QImage::Format_RGB32);
    both.fill(Qt::gray);
    QPainter painter(&both);
    painter.drawImage(0, 0, a);
    painter.drawImage(a.width() + 10, 0, b);
    painter.end();
    both.save(tessivane::testing::scratchPath(QStringLiteral("shots/render57/standard-side-by-side.png")));
    // Counts points that are red or dark in both images and those that are so in one alone. A
    // shape that is shifted or missing raises the second kind.
    int redBoth = 0, redOnlyOne = 0, darkBoth = 0, darkOnlyOne = 0;
    // Every second pixel in both directions is enough, a quarter of the page's pixels.
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            // Strong red with little green; the limits leave room for smoothed edges and slightly
            // different shades.
            const bool redP = p.red() > 200 && p.green() < 80, redQ = q.red() > 200 && q.green() < 80;
            if (redP && redQ)
                ++redBoth;
            else if (redP != redQ)
                ++redOnlyOne;
            const bool darkP = qGray(p.rgb()) < 100, darkQ = qGray(q.rgb()) < 100;
            if (darkP && darkQ)
                ++darkBoth;
            else if (darkP != darkQ)
                ++darkOnlyOne;
        }
    // Mark1 red in both, at the same place (its edges may differ by a pixel or
    // two), Mark2 in neither; the outlines and the line dark in both.
    EXPECT_GT(redBoth, 100);
    // With 400 red points in common, at most 99 may be red in one image alone. That covers the
    // edges but not a shape in another place.
    EXPECT_LT(redOnlyOne, redBoth / 4);
    EXPECT_GT(darkBoth, 100);
    // The limit for dark points is wider: letters and thin lines seldom fall on exactly the same
    // pixels in two programs.
    EXPECT_LT(darkOnlyOne, darkBoth);
}

// Writes the formulas into row 40 over a small row of data, has FormulaValues work them out, and
// then checks that a printed sheet shows the same results.
TEST(FormulaValuesTest, FormulasPrintTheValuesOfTheFilledCells)
{
    struct Case {
        const char* formula;
        const char* shown; // nullptr: no value of ours, the stored result stands
    };
    // The place in the table decides the cell: the first formula goes to A40, the twentieth to
    // T40. "T40" refers to itself only while it is the twentieth, and the checks at the end rely
    // on A40 and U40, so new cases belong at the end. Of the results, ROUND gives 2.68 although
    // 2.675 is slightly less in binary, ROUNDDOWN goes towards zero, and INT goes down: -2 + 3 =
    // 1.
    const Case cases[] = {
        {"SUM(A41:C41)", "6"},
        {"A41+B41*C41", "7"},
        {"(A41+B41)*C41", "9"},
        {"2^3-1", "7"},
        {"-A41+10%", "-0.9"},
        {"A41&\"円\"", "1円"},
        {"IF(C41>2,\"大\",\"小\")", "大"},
        {"IF(AND(A41=1,NOT(B41=1)),1,0)", "1"},
        {"ROUND(2.675,2)", "2.68"},
        {"ROUNDDOWN(-1.25,1)", "-1.2"},
        {"ROUNDUP(1.21,1)", "1.3"},
        {"INT(-1.5)+ABS(-3)", "1"},
        {"AVERAGE(A41:C41)", "2"},
        {"MAX(A41:C41,10)-MIN(A41:C41)", "9"},
        {"COUNTA(A41:E41)", "4"},
        {"COUNT(A41:E41)", "3"},
        {"LEN(D41)+LEN(E41)", "1"},
        {"'データ'!A1&\"!\"", "データ元!"},
        {"F1+1", "43"},           // a formula of a formula of a filled cell
        {"T40", nullptr},         // itself
        {"NOSUCH(1)", nullptr},
        {"1/0", nullptr},
        {"SUM(A41:C41", nullptr},
        {"'無い'!A1", nullptr},
        {"((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))", nullptr},
    };
    QMap<QString, QByteArray> parts;
    t::templateWorkbookParts(parts, {});
    // Each formula is stored with the result 999, which none of them yields. Wherever 999 appears,
    // the stored result was used. Escaping turns & and quotation marks into entities, so the
    // formulas stay valid XML.
    QByteArray rows = "<row r=\"40\">";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        rows += QStringLiteral("<c r=\"%1\"><f>%2</f><v>999</v></c>")
                    .arg(cellName(CellAddress{39, int(i)}), QString::fromUtf8(cases[i].formula).toHtmlEscaped())
                    .toUtf8();
    // The data: 1, 2 and 3 in A41 to C41, the text "x" in D41, and E41 left out. Hence COUNTA
    // gives 4, COUNT 3, and the two lengths add up to 1.
    rows += "</row><row r=\"41\"><c r=\"A41\"><v>1</v></c><c r=\"B41\"><v>2</v></c><c r=\"C41\"><v>3</v></c>"
            "<c r=\"D41\" t=\"inlineStr\"><is><t>x</t></is></c></row>";
    // Rows have to stand in rising order, and 40 and 41 come after those of the template.
    parts[QStringLiteral("xl/worksheets/sheet1.xml")].replace("</sheetData>", rows + "</sheetData>");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("formulas.xlsx"));
    ASSERT_TRUE(t::writePackage(path, parts));
    QString error;
    auto book = TemplateWorkbook::open(path, error);
    ASSERT_TRUE(book) << error.toStdString();
    // The new number makes F1 21 * 2 = 42 and the formula F1+1 43, so a result stored in the file
    // before this change would be noticed.
    book->sheet(0).setNumber(QStringLiteral("A6"), 21); // F1 is =A6*2
    const FormulaValues values(*book);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto value = values.value(0, CellAddress{39, int(i)});
        if (!cases[i].shown) {
            // Having no value is the answer for a formula that refers to itself, an unknown
            // function or sheet, a division by zero, a missing bracket, and brackets nested too
            // deep. The caller can then fall back on the stored result.
            EXPECT_FALSE(value) << cases[i].formula;
            continue;
        }
        ASSERT_TRUE(value) << cases[i].formula;
        // Compared as text in the general format, which also evens out tiny binary differences, as
        // in -1 + 0.1 = -0.9.
        EXPECT_EQ(cellText(*value, QStringLiteral("General")), QString::fromUtf8(cases[i].shown)) << cases[i].formula;
    }
    EXPECT_FALSE(values.value(0, CellAddress{40, 0})); // a plain value is no formula
    // Printed: the filled cells' result, and the stored one where ours has none.
    const report::Document document = SheetRenderer(*book).renderSheet(0);
    ASSERT_GE(document.pageCount(), 1);
    // Text of the first item with this name on any page, since rows 40 and 41 need not be on the
    // first one. Empty when the cell was not printed.
    const auto texts = [&](const char* cell) {
        for (const auto& page : document.pages)
            for (const auto* item : page.itemsNamed(QString::fromLatin1(cell)))
                return item->text();
        return QString();
    };
    EXPECT_EQ(texts("F1"), QStringLiteral("42"));
    EXPECT_EQ(texts("A40"), QStringLiteral("6"));
    // U40 holds NOSUCH(1), for which there is no value, so the stored 999 is printed.
    EXPECT_EQ(texts("U40"), QStringLiteral("999"));
}

// Runs values through cellText directly, without a workbook, and compares the text with what the
// format should show.
TEST(CellTextTest, ValuesAsTheirNumberFormatsShowThem)
{
    struct Case {
        const char* format;
        double number;
        const char* text; // a text value instead of the number when set
        const char* shown;
    };
    // -1234.5 rounds away from zero to -1,235. In a format with two parts the second writes its
    // own minus sign, so -5 gets one and not two; a third part is for zero. The letter m means the
    // month beside a day or year and minutes after h. Day 32515 is 7 January 1989, the last of the
    // era S, and 32516 the first of H, so the pair tests the change of era to the day.
    const Case cases[] = {
        {"General", 42, nullptr, "42"},
        {"General", 0.1 + 0.2, nullptr, "0.3"},
        {"General", 1234567890123.0, nullptr, "1.23457E+12"},
        {"@", 123, nullptr, "123"},
        {"@", 0, "00123", "00123"},
        {"#,##0", 1234567, nullptr, "1,234,567"},
        {"#,##0", -1234.5, nullptr, "-1,235"},
        {"#,##0", 0, nullptr, "0"},
        {"#,##0\"円\"", 1500, nullptr, "1,500円"},
        {"0.00", 3.14159, nullptr, "3.14"},
        {"0.0#", 2.5, nullptr, "2.5"},
        {"0.0#", 2.567, nullptr, "2.57"},
        {"000-0000", 1234567, nullptr, "123-4567"},
        {"0%", 0.256, nullptr, "26%"},
        {"#,##0;[Red]\\-#,##0", -5, nullptr, "-5"},
        {"#,##0;-#,##0;\"-\"", 0, nullptr, "-"},
        {"yyyy/m/d", 45291, nullptr, "2023/12/31"},
        {"yyyy\"年\"mm\"月\"dd\"日\"", 45292, nullptr, "2024年01月01日"},
        {"[$-411]ggge\"年\"m\"月\"d\"日\"", 45291, nullptr, "令和5年12月31日"},
        {"[$-411]ge.m.d", 32515, nullptr, "S64.1.7"},
        {"[$-411]ge.m.d", 32516, nullptr, "H1.1.8"},
        {"h:mm", 0.5, nullptr, "12:00"},
        {"m/d h:mm", 45291.75, nullptr, "12/31 18:00"},
        {"#,##0", 0, "文字", "文字"},
    };
    for (const auto& c : cases) {
        CellValue value;
        // When a text is given, the number in the table is not used. A text passes unchanged
        // through a number format, as the last case shows.
        if (c.text) {
            value.kind = CellValue::Kind::Text;
            value.text = QString::fromUtf8(c.text);
        } else {
            value.kind = CellValue::Kind::Number;
            value.number = c.number;
        }
        EXPECT_EQ(cellText(value, QString::fromUtf8(c.format)), QString::fromUtf8(c.shown)) << c.format << " " << c.number;
    }
    // A value that is neither number nor text prints as nothing, unlike the number 0, which the
    // same format shows as "0".
    EXPECT_TRUE(cellText(CellValue{}, QStringLiteral("#,##0")).isEmpty());
}

} // namespace
