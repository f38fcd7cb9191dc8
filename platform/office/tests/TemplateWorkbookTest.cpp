/*
 * Checks that spreadsheet templates can be opened, filled, rearranged and saved without losing
 * what they held, and that cell addresses are read and printed correctly. The standalone tests
 * write small files into a temporary directory and judge the result in memory, after reopening, or
 * in the XML parts of the saved package. The tests on the fixture share one filled workbook
 * instead, built once before them and read back by LibreOffice as cell rows, as PDF and as flat
 * OpenDocument. The helpers parse the XML with QDom, so a check does not rest on the class under
 * test. Calls count rows and columns from zero, so {30, 1} is B31.
 */
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/office/tests/TemplateFixtures.h"
#include "platform/os/Shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace office;
namespace t = office::testing;

// Each accepted address is parsed and printed again, so the two directions check each other as
// well as the table. Printing drops the dollar signs and gives capitals: "$B$3" comes back as "B3"
// and "z10" as "Z10".
TEST(CellReferenceTest, AddressesBothWays)
{
    struct Case {
        const char* text;
        int row, column;
    };
    // Column letters are digits in base 26 without a zero: AA is 1*26 + 1 = 27, index 26, and XFD
    // is 24*676 + 6*26 + 4 = 16384, index 16383. XFD1048576 is the last cell an .xlsx sheet can
    // have, so it guards the upper limits.
    const Case cases[] = {{"A1", 0, 0}, {"$B$3", 2, 1}, {"z10", 9, 25}, {"AA1", 0, 26}, {"XFD1048576", 1048575, 16383}};
    for (const auto& c : cases) {
        const auto cell = parseCellAddress(QString::fromLatin1(c.text));
        ASSERT_TRUE(cell) << c.text;
        EXPECT_EQ(cell->row, c.row) << c.text;
        EXPECT_EQ(cell->column, c.column) << c.text;
        EXPECT_EQ(cellName(*cell), QString::fromLatin1(c.text).remove(u'$').toUpper());
    }
    // The refused forms are an empty text, digits before letters, row zero, a missing row, a lone
    // dollar sign, letters after the row, and a column of four letters.
    for (const char* bad : {"", "1A", "A0", "A", "$", "A1B", "ABCD1"})
        EXPECT_FALSE(parseCellAddress(QString::fromLatin1(bad))) << bad;
    // The corners are given in reverse on purpose. Parsing has to sort them, so that the range
    // starts at its upper left cell whichever corner was written first.
    const auto range = parseCellRange(u"C4:A1");
    ASSERT_TRUE(range);
    EXPECT_EQ(rangeName(*range), QStringLiteral("A1:C4"));
    EXPECT_EQ(absoluteRangeName(*range), QStringLiteral("$A$1:$C$4"));
}

// Three ways to fail: a file that is no zip, a zip that holds a word-processing document under an
// .xlsx name, and a path where no file exists. The second shows that neither the extension nor a
// readable container is enough for open.
TEST(TemplateWorkbookTest, AFileThatIsNoWorkbookIsRefused)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("text.xlsx"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a zip");
    file.close();
    const QString document = dir.filePath(QStringLiteral("doc.xlsx"));
    ASSERT_TRUE(t::writeTemplateDocument(document));
    for (const auto& path : {text, document, dir.filePath(QStringLiteral("missing.xlsx"))}) {
        // The message is declared inside the loop, so each path has to set its own; one left over
        // from the previous path cannot satisfy the check.
        QString error;
        EXPECT_EQ(TemplateWorkbook::open(path, error), nullptr) << path.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

// The cell's border sides as the saved file's style sheet gives them, read with
// a parser of the test's own.
QStringList bordersOf(const QString& xlsx, const QString& sheetPart, const QString& cell)
{
    // The borders are reached through two indexes: the cell's s attribute picks an entry of
    // cellXfs, and that entry's borderId picks an entry of borders. A cell that is absent from the
    // sheet, or has no s, leaves the index at 0 and so reports the sides of the default format.
    QDomDocument sheet, styles;
    sheet.setContent(t::zipEntry(xlsx, sheetPart));
    styles.setContent(t::zipEntry(xlsx, QStringLiteral("xl/styles.xml")));
    int xf = 0;
    const QDomNodeList cells = sheet.elementsByTagName(QStringLiteral("c"));
    for (int i = 0; i < cells.count(); ++i)
        if (cells.at(i).toElement().attribute(QStringLiteral("r")) == cell)
            xf = cells.at(i).toElement().attribute(QStringLiteral("s")).toInt();
    // The indexes count child nodes by position, so they fit only while cellXfs and borders hold
    // nothing but their own entries.
    const QDomElement xfElement = styles.elementsByTagName(QStringLiteral("cellXfs")).at(0).childNodes().at(xf).toElement();
    const int border = xfElement.attribute(QStringLiteral("borderId")).toInt();
    const QDomElement borderElement = styles.elementsByTagName(QStringLiteral("borders")).at(0).childNodes().at(border).toElement();
    QStringList sides;
    // The sides come out in the order of the style sheet, which is left, right, top, bottom, and
    // the expected lists must be written in that order. A side element without a style attribute
    // draws no line and is left out.
    for (QDomElement side = borderElement.firstChildElement(); !side.isNull(); side = side.nextSiblingElement())
        if (side.hasAttribute(QStringLiteral("style")))
            sides << side.tagName() + u'=' + side.attribute(QStringLiteral("style"));
    return sides;
}

// True when the part holds an element of that tag with those attributes (and
// that text, when given), whatever the order of the attributes.
bool hasElement(const QByteArray& part, const QString& tag, const QMap<QString, QString>& attributes,
                const QString& text = {})
{
    QDomDocument document;
    document.setContent(part);
    const QDomNodeList elements = document.elementsByTagName(tag);
    for (int i = 0; i < elements.count(); ++i) {
        const QDomElement element = elements.at(i).toElement();
        // The text and all attributes have to match on one and the same element; matches spread
        // over several do not count. An empty text means that the text is not checked, and an
        // attribute the element lacks compares as an empty string.
        bool all = text.isEmpty() || element.text() == text;
        for (auto it = attributes.begin(); all && it != attributes.end(); ++it)
            all = element.attribute(it.key()) == it.value();
        if (all)
            return true;
    }
    return false;
}

// The first row of the anchor of the named shape in a drawing part; -1 when none.
int anchorRow(const QByteArray& drawing, const QString& shapeName)
{
    // Names are compared with their "xdr:" prefix as plain text, since the part is parsed without
    // namespace processing. The row is the zero-based number stored in the anchor, and of several
    // shapes with one name the first in the document decides.
    QDomDocument document;
    document.setContent(drawing);
    const QDomNodeList properties = document.elementsByTagName(QStringLiteral("xdr:cNvPr"));
    for (int i = 0; i < properties.count(); ++i) {
        if (properties.at(i).toElement().attribute(QStringLiteral("name")) != shapeName)
            continue;
        // The properties element sits inside the shape, which sits inside the anchor. Climbing to
        // the first ancestor whose name ends in "Anchor" works for one-cell and two-cell anchors
        // alike and at any depth.
        QDomNode anchor = properties.at(i);
        while (!anchor.isNull() && !anchor.nodeName().endsWith(QLatin1String("Anchor")))
            anchor = anchor.parentNode();
        return anchor.firstChildElement(QStringLiteral("xdr:from")).firstChildElement(QStringLiteral("xdr:row")).text().toInt();
    }
    return -1;
}

// Defined names store sheet name and cells as text, so both a rename and a row insertion have to
// rewrite them. The new sheet name contains spaces and apostrophes, which forces quoting: in the
// saved reference each apostrophe inside the name is doubled.
TEST(TemplateWorkbookTest, NamesFollowARenamedSheetAndInsertedRows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("names.xlsx"));
    ASSERT_TRUE(t::writeTemplateWorkbook(path, {}));
    QString error;
    auto book = TemplateWorkbook::open(path, error);
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->renameSheet(0, QStringLiteral("記録 'A' 表")));
    // Three rows go in before zero-based row 2, which is row 3. A name that starts exactly there
    // moves as a whole and does not grow: B3 becomes B6, D12:E12 becomes D15:E15 and A15:B15
    // becomes A18:B18. The print title rows 1 and 2 lie above and stay.
    book->sheet(0).insertRows(2, 3); // before B3
    struct Case {
        const char* name;
        const char* range;
    };
    for (const Case& c : {Case{"氏名", "B6"}, Case{"合計", "D15:E15"}, Case{"備考", "A18:B18"}}) {
        const auto named = book->namedRange(QString::fromUtf8(c.name));
        ASSERT_TRUE(named) << c.name;
        EXPECT_EQ(named->sheet, 0) << c.name;
        EXPECT_EQ(rangeName(named->range), QString::fromLatin1(c.range)) << c.name;
    }
    const QString saved = dir.filePath(QStringLiteral("saved.xlsx"));
    ASSERT_TRUE(book->saveAs(saved));
    EXPECT_TRUE(hasElement(t::zipEntry(saved, QStringLiteral("xl/workbook.xml")), QStringLiteral("definedName"),
                           {{QStringLiteral("name"), QStringLiteral("_xlnm.Print_Titles")}},
                           QStringLiteral("'記録 ''A'' 表'!$A:$A,'記録 ''A'' 表'!$1:$2")));
}

// A pasted field becomes a number only if nothing is lost by it and the cell is not a text cell.
// Of the five fields in row 31, "123" and "-4.5" turn into numbers in A31 and D31, while "0123"
// keeps its leading zero and "1,000" its comma as text.
TEST(TemplateWorkbookTest, PastedNumbersStayTextInTextCells)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("paste.xlsx"));
    ASSERT_TRUE(t::writeTemplateWorkbook(path, {}));
    QString error;
    auto book = TemplateWorkbook::open(path, error);
    ASSERT_NE(book, nullptr);
    TemplateSheet& sheet = book->sheet(0);
    // The format is set before the paste, so that the paste meets B31 as a text cell. The same
    // "123" then gives a number in A31 and text in B31.
    sheet.setNumberFormat({{30, 1}, {30, 1}}, QStringLiteral("@")); // B31
    EXPECT_EQ(sheet.pasteText({30, 0}, QStringLiteral("123\t123\t0123\t-4.5\t1,000")), 1);
    struct Case {
        int column;
        CellValue::Kind kind;
        const char* text;
    };
    const Case cases[] = {{0, CellValue::Kind::Number, "123"}, {1, CellValue::Kind::Text, "123"},
                          {2, CellValue::Kind::Text, "0123"}, {3, CellValue::Kind::Number, "-4.5"},
                          {4, CellValue::Kind::Text, "1,000"}};
    for (const auto& c : cases) {
        const CellValue value = sheet.value({30, c.column});
        EXPECT_EQ(value.kind, c.kind) << c.column;
        EXPECT_EQ(value.text, QString::fromLatin1(c.text)) << c.column;
    }
}

// XML 1.0 allows no character below U+0020 except tab, line feed and carriage return. The others
// are written as _xHHHH_, so backspace becomes _x0008_ and escape _x001B_, while the tab passes
// unchanged.
TEST(TemplateWorkbookTest, ControlCharactersAreWrittenSoThatTheWorkbookStillOpens)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("control.xlsx"));
    const QString saved = dir.filePath(QStringLiteral("saved.xlsx"));
    ASSERT_TRUE(t::writeTemplateWorkbook(path, {}));
    QString error;
    auto book = TemplateWorkbook::open(path, error);
    ASSERT_NE(book, nullptr);
    // A raw control character would make the sheet's XML unreadable.
    book->sheet(0).setText(CellAddress{0, 0}, QStringLiteral("a\bb\tc"));
    book->sheet(0).setText(CellAddress{0, 1}, QString(QChar(0x1B)));
    ASSERT_TRUE(book->saveAs(saved)) << book->errorText().toStdString();
    // Reopening is the real check, since the sheet has to parse again. The escapes are read back
    // as the literal text _x0008_ and _x001B_, not turned into the control characters again.
    const auto again = TemplateWorkbook::open(saved, error);
    ASSERT_NE(again, nullptr) << error.toStdString();
    EXPECT_EQ(again->sheet(0).value({0, 0}).text, QStringLiteral("a_x0008_b\tc"));
    EXPECT_EQ(again->sheet(0).value({0, 1}).text, QStringLiteral("_x001B_"));
}

// Writing to a named range normally fills every cell of it, as D12 and E12 show. Within a merged
// area only the upper left cell is visible, so A15 takes the value and the covered B15 must keep
// its old text, which would show up again if the merge were undone.
TEST(TemplateWorkbookTest, ANameOverAMergedAreaFillsOnlyTheMergesFirstCell)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("merged.xlsx"));
    ASSERT_TRUE(t::writeTemplateWorkbook(path, {}));
    QString error;
    auto book = TemplateWorkbook::open(path, error);
    ASSERT_NE(book, nullptr);
    TemplateSheet& sheet = book->sheet(0);
    sheet.merge({{14, 0}, {14, 1}}); // 備考, A15:B15
    ASSERT_TRUE(book->writeNamedRange(QStringLiteral("備考"), QStringLiteral("一行目")));
    ASSERT_TRUE(book->writeNamedRange(QStringLiteral("合計"), QStringLiteral("合計値"))); // D12:E12
    EXPECT_EQ(sheet.value({14, 0}).text, QStringLiteral("一行目"));
    EXPECT_EQ(sheet.value({14, 1}).text, QStringLiteral("消す2")) << "a covered cell keeps what it held";
    EXPECT_EQ(sheet.value({11, 3}).text, QStringLiteral("合計値"));
    EXPECT_EQ(sheet.value({11, 4}).text, QStringLiteral("合計値"));
}

TEST(TemplateWorkbookTest, TheSelectedCellIsTheOneTheSheetOpensOn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("select.xlsx"));
    const QString saved = dir.filePath(QStringLiteral("selected.xlsx"));
    ASSERT_TRUE(t::writeTemplateWorkbook(path, {}));
    QString error;
    auto book = TemplateWorkbook::open(path, error);
    ASSERT_NE(book, nullptr);
    TemplateSheet& sheet = book->sheet(0);
    // A second selection replaces the first: the sheet keeps one.
    sheet.selectCell(CellAddress{40, 10});
    // Row index 6 and column index 3 give D7. The earlier choice of K41 must leave no trace, which
    // the count of selection elements checks further down.
    sheet.selectCell(CellAddress{6, 3});
    EXPECT_EQ(cellName(sheet.selectedCell()), QStringLiteral("D7"));
    ASSERT_TRUE(book->saveAs(saved)) << book->errorText().toStdString();
    const auto again = TemplateWorkbook::open(saved, error);
    ASSERT_NE(again, nullptr) << error.toStdString();
    EXPECT_EQ(cellName(again->sheet(0).selectedCell()), QStringLiteral("D7"));
    EXPECT_EQ(again->sheet(0).worksheetXml().elementsByTagName(QStringLiteral("selection")).count(), 1);
    // The view's children keep their order (a misplaced selection makes the file
    // unreadable to the spreadsheet programs): LibreOffice still reads the sheet.
    sheet.setText(CellAddress{6, 3}, QStringLiteral("選択"));
    ASSERT_TRUE(book->saveAs(saved));
    // An empty result is taken to mean that LibreOffice cannot be run. The test is skipped only
    // here, after the checks that need no outside program have been made.
    const QList<QStringList> rows = t::sheetAsRead(saved);
    if (rows.isEmpty())
        GTEST_SKIP() << "LibreOffice is not available";
    // The sizes are asserted before indexing, because the rows read back may be fewer or shorter
    // than the cell looked for, and an index past the end would stop the whole test program.
    ASSERT_GT(rows.size(), 6);
    ASSERT_GT(rows[6].size(), 3);
    EXPECT_EQ(rows[6][3], QStringLiteral("選択"));
}

TEST(TemplateWorkbookTest, ShapesAreFoundByNameAfterOthersWereAddedOrTheSheetCopied)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shapes.xlsx"));
    QList<t::TemplateShape> shapes = t::standardShapes();
    // The two twins share a name but lie at different rows, so a lookup by name alone cannot tell
    // them apart. They come after the standard shapes, and their order in the list decides which
    // counts as the first.
    shapes.append({QStringLiteral("Twin"), t::TemplateShape::Kind::Rectangle, 6, 1, 7, 2, {}});
    shapes.append({QStringLiteral("Twin"), t::TemplateShape::Kind::Rectangle, 8, 1, 9, 2, {}});
    ASSERT_TRUE(t::writeTemplateWorkbook(path, shapes));
    QString error;
    auto book = TemplateWorkbook::open(path, error);
    ASSERT_NE(book, nullptr) << error.toStdString();
    TemplateSheet& sheet = book->sheet(0);
    // Collects the raw hidden attribute of both twins in document order, which shapeVisible cannot
    // show because it answers for one shape only. An attribute that is absent gives an empty
    // string, so {"1", ""} means the first is hidden and the second untouched.
    const auto hiddenOfTwins = [](const TemplateSheet& s) {
        QStringList hidden;
        const QDomNodeList all = s.drawingXml()->elementsByTagName(QStringLiteral("xdr:cNvPr"));
        for (int i = 0; i < all.count(); ++i)
            if (all.at(i).toElement().attribute(QStringLiteral("name")) == QLatin1String("Twin"))
                hidden << all.at(i).toElement().attribute(QStringLiteral("hidden"));
        return hidden;
    };
    // Looked up once before a shape is added, then the added one is found too.
    ASSERT_TRUE(sheet.setShapeVisible(QStringLiteral("Mark1"), false));
    const QString oval = sheet.addOval({30, 1}, 10, 5, 40, 20);
    ASSERT_FALSE(oval.isEmpty());
    ASSERT_TRUE(sheet.setShapeVisible(oval, false));
    EXPECT_EQ(sheet.shapeVisible(oval), std::optional<bool>(false));
    EXPECT_EQ(sheet.shapeVisible(QStringLiteral("Mark1")), std::optional<bool>(false));
    // A name that no shape bears gives no value at all, which a caller can tell apart from a shape
    // that exists and is hidden.
    EXPECT_EQ(sheet.shapeVisible(QStringLiteral("無い図形")), std::nullopt);
    // Of two shapes with one name, the first is the one changed.
    ASSERT_TRUE(sheet.setShapeVisible(QStringLiteral("Twin"), false));
    EXPECT_EQ(hiddenOfTwins(sheet), (QStringList{QStringLiteral("1"), QString()}));
    // A copy's shapes are its own: showing them leaves the original's as they were.
    const int copy = book->copySheet(0, 0);
    // The copy starts with the hidden states of the original, so showing its shapes is a change
    // that would reach the original if the two shared one drawing. The reference to the original
    // sheet is used again below, so copySheet must leave existing sheet objects where they are.
    ASSERT_TRUE(book->sheet(copy).setShapeVisible(QStringLiteral("Mark1"), true));
    ASSERT_TRUE(book->sheet(copy).setShapeVisible(oval, true));
    ASSERT_TRUE(book->sheet(copy).setShapeVisible(QStringLiteral("Twin"), true));
    EXPECT_EQ(book->sheet(copy).shapeVisible(oval), std::optional<bool>(true));
    EXPECT_EQ(hiddenOfTwins(book->sheet(copy)), (QStringList{QString(), QString()}));
    EXPECT_EQ(sheet.shapeVisible(QStringLiteral("Mark1")), std::optional<bool>(false));
    EXPECT_EQ(sheet.shapeVisible(oval), std::optional<bool>(false));
    EXPECT_EQ(hiddenOfTwins(sheet), (QStringList{QStringLiteral("1"), QString()}));
}

// The line between two cells is stored twice, as the bottom of the upper cell and the top of the
// lower one. Removing it from one side only would leave it drawn by the other, so the neighbour
// outside the given range has to change too.
TEST(TemplateWorkbookTest, RemovingAnOutlineLineClearsTheNeighboursFacingSide)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("borders.xlsx"));
    ASSERT_TRUE(t::writeTemplateWorkbook(path, {}));
    QString error;
    auto book = TemplateWorkbook::open(path, error);
    ASSERT_NE(book, nullptr);
    TemplateSheet& sheet = book->sheet(0);
    sheet.setBorders({{1, 1}, {2, 2}}, EdgeAll, BorderStyle::Medium); // B2:C3
    // The edges are those of the range, not of each cell in it. EdgeTop clears the tops of B3 and
    // C3 and with them the bottoms of B2 and C2; EdgeLeft clears only the left of B3, so C3 keeps
    // its left line, which lies inside the range.
    sheet.setBorders({{2, 1}, {2, 2}}, EdgeTop | EdgeLeft, BorderStyle::None); // B3:C3
    const QString saved = dir.filePath(QStringLiteral("saved.xlsx"));
    ASSERT_TRUE(book->saveAs(saved));
    const QString part = QStringLiteral("xl/worksheets/sheet1.xml");
    struct Case {
        const char* cell;
        QStringList sides;
    };
    const QList<Case> cases{
        {"B2", {QStringLiteral("left=medium"), QStringLiteral("right=medium"), QStringLiteral("top=medium")}},
        {"C2", {QStringLiteral("left=medium"), QStringLiteral("right=medium"), QStringLiteral("top=medium")}},
        {"B3", {QStringLiteral("right=medium"), QStringLiteral("bottom=medium")}},
        {"C3", {QStringLiteral("left=medium"), QStringLiteral("right=medium"), QStringLiteral("bottom=medium")}},
        {"A3", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bordersOf(saved, part, QString::fromLatin1(c.cell)), c.sides) << c.cell;
}

// One template filled with every operation, saved, and read back by LibreOffice
// once for all the cases below.
class FilledTemplateTest : public ::testing::Test {
protected:
    // The order of the steps matters: cells, formats and borders are set first, then rows are
    // inserted so that all of it has to move, then names, shapes and pasted text are written at
    // their final places, and the sheets are copied last so that the copies carry everything. The
    // expected addresses in the tests follow from this order, so a step moved across the insertion
    // changes them.
    static void SetUpTestSuite()
    {
        dir = std::make_unique<QTemporaryDir>();
        templatePath = dir->filePath(QStringLiteral("template.xlsx"));
        ASSERT_TRUE(t::writeTemplateWorkbook(templatePath, t::standardShapes()));
        QString error;
        auto book = TemplateWorkbook::open(templatePath, error);
        ASSERT_NE(book, nullptr) << error.toStdString();
        ASSERT_EQ(book->sheetCount(), 2);
        TemplateSheet& main = book->sheet(0);

        // Values by address and by row and column, on this sheet and another.
        ASSERT_TRUE(main.setText(QStringLiteral("C5"), QStringLiteral("C5の値")));
        // This number feeds the template's formulas in F1 and on the second sheet, so it also
        // tests that references follow A6 when the cell moves.
        main.setNumber(5, 0, 12345); // A6
        main.setNumberFormat({{5, 0}, {5, 0}}, QStringLiteral("#,##0"));
        // Passing a string stores text, which keeps the leading zero; the "@" format set
        // afterwards must not turn it into a number.
        main.setText(6, 0, QStringLiteral("01234567"));
        main.setNumberFormat({{6, 0}, {6, 0}}, QStringLiteral("@"));
        book->sheet(1).setText(2, 1, QStringLiteral("別シートB3"));
        // Formats.
        main.setFont({{7, 0}, {7, 1}}, QStringLiteral("IPAexMincho"), 16, QColor(0, 0, 255));
        main.setText(7, 0, QStringLiteral("青字"));
        main.setAlignment({{7, 0}, {7, 0}}, HorizontalAlignment::Center, VerticalAlignment::Center);
        main.setText(8, 0, QStringLiteral("折り返す長い文章を書いておきます。折り返す長い文章を書いておきます。"));
        main.setWrapText({{8, 0}, {8, 0}}, true);
        // The returned height is kept, because the test of the formats judges it later.
        fittedHeight = main.fitRowHeight(8, 13.5);
        main.setShrinkToFit({{8, 1}, {8, 1}}, true);
        // Draws the full grid on B21:D24, then takes away the inner horizontal lines only. After
        // the insertion the block lies at B23:D26, where the border checks look for it.
        main.setBorders({{20, 1}, {23, 3}}, EdgeAll, BorderStyle::Thin);
        main.setBorders({{20, 1}, {23, 3}}, EdgeInsideHorizontal, BorderStyle::None);
        main.merge({{2, 3}, {3, 4}});
        main.setRowHeight(3, 30);
        // The names before the rows move: 合計 then lies two rows lower.
        main.insertRows(4, 2);
        ASSERT_TRUE(book->writeNamedRange(QStringLiteral("氏名"), QStringLiteral("山田 太郎")));
        ASSERT_TRUE(book->writeNamedRange(QStringLiteral("合計"), QStringLiteral("合計値")));
        // An unknown name is reported as false and must not be created; the list of names taken
        // before saving would show it.
        ASSERT_FALSE(book->writeNamedRange(QStringLiteral("無い名前"), QStringLiteral("x")));
        ASSERT_TRUE(book->clearNamedRange(QStringLiteral("備考")));
        ASSERT_FALSE(book->clearNamedRange(QStringLiteral("無い名前")));
        // Shapes.
        ASSERT_TRUE(main.setShapeVisible(QStringLiteral("Mark1"), false));
        ASSERT_TRUE(main.setShapeVisible(QStringLiteral("Mark2"), true));
        ASSERT_TRUE(main.setShapeText(QStringLiteral("Note"), QStringLiteral("新しい文\n二行目")));
        ASSERT_FALSE(main.setShapeText(QStringLiteral("無い図形"), QStringLiteral("x")));
        ovalName = main.addOval({30, 1}, 10, 5, 40, 20);
        // A picture (a chart drawn elsewhere) placed at its position and size.
        QImage chart(120, 60, QImage::Format_RGB32);
        // The picture is encoded in memory and its bytes are kept, so that they can be compared
        // with the media part of the saved file. Its plain green also stays clear of the search
        // for red pixels in the rendered page.
        chart.fill(QColor(0, 200, 0));
        QBuffer buffer(&pictureBytes);
        buffer.open(QIODevice::WriteOnly);
        chart.save(&buffer, "PNG");
        pictureName = main.addPicture({44, 0}, 0, 0, 120, 60, pictureBytes);
        ASSERT_FALSE(pictureName.isEmpty());
        // Bytes that are no image are refused with an empty name, the same sign of failure that is
        // asserted against for the real picture.
        ASSERT_TRUE(main.addPicture({44, 0}, 0, 0, 1, 1, QByteArrayLiteral("no picture")).isEmpty());
        // Pasted rows.
        pastedRows = main.pasteText({40, 0}, QStringLiteral("a\tb\r\n\"x\r\ny\"\t\"say \"\"hi\"\"\"\r\n"));
        // A range emptied.
        main.clear({{12, 0}, {12, 0}}); // the moved "下の行" (A11 -> A13)
        // The cell right below the cleared one is filled, to show that the clearing stops at the
        // edge of its range.
        main.setText(13, 0, QStringLiteral("消さない"));
        // A multi-line note, its lines ended as the screens end them.
        main.setText(50, 0, QStringLiteral("一行目\r\n二行目\n三行目"));
        // Sheets.
        const int copy = book->copySheet(0, 0);
        // The second argument is the sheet the copy goes after, so the copy of sheet 0 lands at
        // index 1 and pushes "データ" from 1 to 2. The later calls use these new positions.
        ASSERT_EQ(copy, 1);
        book->sheet(copy).setText(0, 1, QStringLiteral("写し"));
        // With three sheets present, copying after index 2 puts the second copy at index 3, behind
        // the sheet that is renamed next.
        const int last = book->copySheet(0, book->sheetCount() - 1);
        ASSERT_EQ(last, 3);
        ASSERT_TRUE(book->renameSheet(2, QStringLiteral("集計")));
        // Both refusals leave the name as it is: a name already used by another sheet, and a name
        // with a slash, which sheet names may not contain.
        ASSERT_FALSE(book->renameSheet(2, QStringLiteral("帳票")));
        ASSERT_FALSE(book->renameSheet(2, QStringLiteral("a/b")));
        const int added = book->addSheet();
        ASSERT_EQ(added, 4);
        ASSERT_EQ(book->sheet(added).name(), QStringLiteral("Sheet1"));
        book->sheet(added).setText(QStringLiteral("A1"), QStringLiteral("追加"));
        // This text is written to the second copy alone, so finding it in the PDF would prove that
        // the hidden sheet was printed.
        book->sheet(last).setText(0, 2, QStringLiteral("隠れた写し"));
        book->setSheetHidden(last, true);
        book->selectSheet(0);
        // Taken after the copies were made, so that the list would show any name a copy had added.
        definedNames = book->definedNames();
        savedPath = dir->filePath(QStringLiteral("filled.xlsx"));
        ASSERT_TRUE(book->saveAs(savedPath)) << book->errorText().toStdString();

        // LibreOffice's three readings serve different checks: cell texts as displayed, the
        // printed page, and the formats and shapes as it understood them.
        sheets = t::sheetsAsRead(savedPath);
        pdfPath = t::convertToPdf(savedPath, dir->path());
        fods = t::asFlatOpenDocument(savedPath);
    }
    // The pointer is static and would otherwise live until the program ends. Resetting it here
    // removes the temporary directory with all files made from it.
    static void TearDownTestSuite() { dir.reset(); }

    // Rows may be read back shorter than the sheet, so a place outside them counts as an empty
    // cell. An unknown sheet name gives an empty text as well.
    static QString cellOf(const QString& sheet, int row, int column)
    {
        const auto rows = sheets.value(sheet);
        if (row >= rows.size() || column >= rows.at(row).size())
            return {};
        return rows.at(row).at(column);
    }

    // The members are static because GoogleTest builds a new fixture object for each test; only
    // static state survives from the set-up of the suite to the tests.
    static inline std::unique_ptr<QTemporaryDir> dir;
    static inline QString templatePath, savedPath, pdfPath, fods, ovalName, pictureName;
    static inline QByteArray pictureBytes;
    static inline QMap<QString, QList<QStringList>> sheets;
    static inline QStringList definedNames;
    static inline double fittedHeight = 0;
    static inline int pastedRows = 0;
};

TEST_F(FilledTemplateTest, ValuesStandAtTheirAddressesAndRowsBelowTheInsertMoved)
{
    struct Case {
        int row, column;
        QString text;
    };
    // Rows counted after the two rows inserted at row 5.
    const QList<Case> cases{
        {0, 0, QStringLiteral("利用実績表")},  // from the shared strings, kept
        {1, 3, QStringLiteral("1,234円")},     // the template's number format
        {2, 1, QStringLiteral("山田 太郎")},   // name 氏名, above the insert
        {6, 2, QStringLiteral("C5の値")},      // written at C5, moved down
        {7, 0, QStringLiteral("12,345")},      // A6 with "#,##0", moved down
        {8, 0, QStringLiteral("01234567")},    // text stays text
        {9, 0, QStringLiteral("青字")},
        {12, 0, QString()},                    // "下の行" moved to A13, then emptied
        {13, 0, QStringLiteral("消さない")},
        {13, 3, QStringLiteral("合計値")},     // name 合計 (D12:E12) moved to D14:E14, every cell
        {13, 4, QStringLiteral("合計値")},
        {16, 0, QString()},                    // name 備考 (A15:B15, moved to A17:B17) emptied
        {16, 1, QString()},
        {40, 0, QStringLiteral("a")},
        {40, 1, QStringLiteral("b")},
        {41, 0, QStringLiteral("x\ny")},       // a quoted field keeps its line break
        {41, 1, QStringLiteral("say \"hi\"")},
        {50, 0, QStringLiteral("一行目\n二行目\n三行目")}, // every line break kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellOf(QStringLiteral("帳票"), c.row, c.column), c.text) << c.row << "," << c.column;
    // The pasted text holds three line breaks outside and inside its fields but only two rows: the
    // break within the quotes belongs to its cell, and the one at the end starts no third row.
    EXPECT_EQ(pastedRows, 2);
    EXPECT_EQ(cellOf(QStringLiteral("集計"), 0, 0), QStringLiteral("データ元"));
    EXPECT_EQ(cellOf(QStringLiteral("集計"), 2, 1), QStringLiteral("別シートB3"));
    // Formulas follow the cells they refer to (A6, moved to A8, holds 12345), here
    // and on other sheets; a text in quotes is no reference.
    EXPECT_EQ(cellOf(QStringLiteral("帳票"), 0, 5), QStringLiteral("24690"));
    // The formula refers to A6 of the other sheet, which moved to A8, and gives 12345 + 1.
    EXPECT_EQ(cellOf(QStringLiteral("集計"), 1, 0), QStringLiteral("12346"));
    // The quoted "A6" must stay as it is although it looks like a reference. LEN of the four
    // characters in A1 adds the 4, hence "A64"; a rewritten text would give "A84".
    EXPECT_EQ(cellOf(QStringLiteral("集計"), 1, 1), QStringLiteral("A64"));
}

TEST_F(FilledTemplateTest, CopiedRenamedAndAddedSheetsArePresent)
{
    // Two template sheets, two copies and the added one. The hidden copy is counted too, since
    // hiding does not remove it from the workbook.
    EXPECT_EQ(sheets.keys().size(), 5) << sheets.keys().join(u',').toStdString();
    // The copy after the sheet carries the filled values and its own change.
    EXPECT_EQ(cellOf(QStringLiteral("帳票 (2)"), 0, 0), QStringLiteral("利用実績表"));
    EXPECT_EQ(cellOf(QStringLiteral("帳票 (2)"), 0, 1), QStringLiteral("写し"));
    EXPECT_EQ(cellOf(QStringLiteral("帳票 (2)"), 2, 1), QStringLiteral("山田 太郎"));
    EXPECT_TRUE(cellOf(QStringLiteral("帳票"), 0, 1).isEmpty());
    EXPECT_EQ(cellOf(QStringLiteral("帳票 (3)"), 6, 2), QStringLiteral("C5の値"));
    EXPECT_EQ(cellOf(QStringLiteral("Sheet1"), 0, 0), QStringLiteral("追加"));
    // The print titles are stored as defined names as well, but the list gives only the template's
    // own names, and each once although the sheet was copied twice.
    EXPECT_EQ(definedNames, (QStringList{QStringLiteral("氏名"), QStringLiteral("合計"), QStringLiteral("備考")}));
    // The copies have their own print titles; the hidden sheet is marked so.
    const QByteArray workbook = t::zipEntry(savedPath, QStringLiteral("xl/workbook.xml"));
    // localSheetId is the zero-based position of the sheet a name belongs to. The copy stands at
    // 1, and its titles have to name the copy itself and not the sheet it was made from.
    EXPECT_TRUE(hasElement(workbook, QStringLiteral("definedName"),
                           {{QStringLiteral("localSheetId"), QStringLiteral("1")}}, QStringLiteral("'帳票 (2)'!$A:$A,'帳票 (2)'!$1:$2")));
    EXPECT_TRUE(hasElement(workbook, QStringLiteral("definedName"),
                           {{QStringLiteral("localSheetId"), QStringLiteral("0")}}, QStringLiteral("'帳票'!$A:$A,'帳票'!$1:$2")));
    EXPECT_TRUE(hasElement(workbook, QStringLiteral("sheet"),
                           {{QStringLiteral("name"), QStringLiteral("帳票 (3)")}, {QStringLiteral("state"), QStringLiteral("hidden")}}));
}

TEST_F(FilledTemplateTest, FormatsMergesAndRowHeightsAreRead)
{
    // LibreOffice's own document: the fonts, alignment, wrap and shrink it took.
    for (const char* expected : {"fo:color=\"#0000ff\"", "fo:font-size=\"16pt\"", "IPAexMincho",
                                 "fo:text-align=\"center\"", "style:vertical-align=\"middle\"",
                                 "fo:wrap-option=\"wrap\"", "style:shrink-to-fit=\"true\""})
        EXPECT_TRUE(fods.contains(QLatin1String(expected))) << expected;
    // The merge given (D3:E4) and the template's (B10:D10, moved to B12:D12).
    EXPECT_TRUE(fods.contains(QStringLiteral("table:number-columns-spanned=\"2\" table:number-rows-spanned=\"2\"")));
    EXPECT_TRUE(fods.contains(QStringLiteral("table:number-columns-spanned=\"3\" table:number-rows-spanned=\"1\"")));
    // Outline and inner verticals stay; the inner horizontal lines are gone.
    const QString sheet = QStringLiteral("xl/worksheets/sheet1.xml");
    // Upper left corner, middle and lower right corner of the moved block are looked at in turn.
    // Only the first row keeps a top line and only the last a bottom line.
    EXPECT_EQ(bordersOf(savedPath, sheet, QStringLiteral("B23")),
              (QStringList{QStringLiteral("left=thin"), QStringLiteral("right=thin"), QStringLiteral("top=thin")}));
    EXPECT_EQ(bordersOf(savedPath, sheet, QStringLiteral("C24")),
              (QStringList{QStringLiteral("left=thin"), QStringLiteral("right=thin")}));
    EXPECT_EQ(bordersOf(savedPath, sheet, QStringLiteral("D26")),
              (QStringList{QStringLiteral("left=thin"), QStringLiteral("right=thin"), QStringLiteral("bottom=thin")}));
    // The long wrapped text needs more than one line, the fixed height is kept.
    EXPECT_GT(fittedHeight, 13.5 * 1.5);
    const QByteArray xml = t::zipEntry(savedPath, sheet);
    // Row 4 lies just above the insertion, so it keeps its number. Without customHeight a program
    // opening the file could fit the height again and lose the 30.
    EXPECT_TRUE(hasElement(xml, QStringLiteral("row"), {{QStringLiteral("r"), QStringLiteral("4")},
                                                        {QStringLiteral("ht"), QStringLiteral("30")},
                                                        {QStringLiteral("customHeight"), QStringLiteral("1")}}));
    // 30 pt / 72 = 0.41667 inch; the pattern leaves the last digit open, so rounding and cutting
    // off both pass.
    EXPECT_TRUE(fods.contains(QRegularExpression(QStringLiteral("style:row-height=\"0.416\\din\"")))) << "30 pt";
}

TEST_F(FilledTemplateTest, ShapesAreShownHiddenGivenTextAndAdded)
{
    const QString text = t::pdfText(pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("新しい文")));
    EXPECT_TRUE(text.contains(QStringLiteral("二行目")));
    EXPECT_FALSE(text.contains(QStringLiteral("元の文")));
    // The shown red mark lies right of the hidden one's box: no red left of column D.
    ASSERT_FALSE(pdfPath.isEmpty());
    const QString prefix = dir->filePath(QStringLiteral("page"));
    // At 72 dots per inch one pixel is one point, so pixel positions can be compared with column
    // widths given in points. Only the first page is drawn.
    ASSERT_EQ(os::Shell::runAndWait(QStringLiteral("pdftoppm"),
                                    {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                     QStringLiteral("-png"), pdfPath, prefix}),
              0);
    // The file is looked up by pattern because pdftoppm adds the page number to the prefix, padded
    // according to the number of pages.
    const QStringList pages = QDir(dir->path()).entryList({QStringLiteral("page*.png")});
    ASSERT_FALSE(pages.isEmpty());
    const QImage page(dir->filePath(pages.first()));
    EXPECT_GT(page.width(), page.height()) << "the template's landscape page setup";
    // Starts at the right edge, so that the first red pixel found replaces it.
    int leftmostRed = page.width(), redPixels = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80 && y > 40) {
                ++redPixels;
                leftmostRed = std::min(leftmostRed, x);
            }
        }
    EXPECT_GT(redPixels, 100);
    // Margin 36 pt, column A 63 pt, columns B and C 52.5 pt each: D starts near 204 pt.
    EXPECT_GT(leftmostRed, 170) << "the hidden mark was drawn";
    // The oval, the line and the untouched shapes are still in the drawing.
    EXPECT_TRUE(fods.contains(QStringLiteral("draw:name=\"%1\"").arg(ovalName)));
    EXPECT_TRUE(fods.contains(QStringLiteral("draw:type=\"ooxml-ellipse\"")));
    // LibreOffice takes the hidden mark as not displayed, the shown one as displayed.
    const QRegularExpression hiddenMark(QStringLiteral("draw:name=\"Mark1\"[^>]*drawooo:display=\"none\""));
    const QRegularExpression hiddenOther(QStringLiteral("draw:name=\"Mark2\"[^>]*drawooo:display=\"none\""));
    EXPECT_TRUE(fods.contains(hiddenMark));
    EXPECT_FALSE(fods.contains(hiddenOther));
    // The oval 10 pt right and 5 pt below its cell's corner, 40 by 20 pt.
    const QRegularExpression oval(QStringLiteral("draw:name=\"%1\"[^>]*svg:width=\"0.555\\din\" svg:height=\"0.277\\din\" "
                                                 "svg:x=\"0.139in\" svg:y=\"0.069\\din\"").arg(ovalName));
    // In inches the oval's 40 by 20 pt are 0.5556 by 0.2778, and its offsets of 10 and 5 pt are
    // 0.139 and 0.069; the position is that within the cell.
    EXPECT_TRUE(fods.contains(oval));
    // The picture, 120 by 60 pt, with its own bytes.
    const QRegularExpression picture(QStringLiteral("<draw:frame[^>]*draw:name=\"%1\"[^>]*svg:width=\"1.666\\din\" "
                                                    "svg:height=\"0.833\\din\"").arg(pictureName));
    // 120 / 72 = 1.6667 and 60 / 72 = 0.8333 inch, so the size asked for is used and not one
    // worked out from the pixels by the reader.
    EXPECT_TRUE(fods.contains(picture));
    EXPECT_EQ(t::zipEntry(savedPath, QStringLiteral("xl/media/image1.png")), pictureBytes);
    EXPECT_TRUE(fods.contains(QStringLiteral("draw:name=\"Line 32\"")));
    const QByteArray drawingPart = t::zipEntry(savedPath, QStringLiteral("xl/drawings/drawing1.xml"));
    // Shapes below the two rows inserted at row 5 moved down with their cells.
    EXPECT_EQ(anchorRow(drawingPart, QStringLiteral("Note")), 16);
    // anchorRow counts from zero, so 6 is row 7 of the sheet.
    EXPECT_EQ(anchorRow(drawingPart, QStringLiteral("Mark1")), 6);
    // Offsets in a drawing part are in EMU, 12700 to the point: 10 pt are 127000 and 5 pt are
    // 63500. The oval was added after the insertion, so its row index is still the 30 it was
    // given.
    const QString drawing = QString::fromUtf8(drawingPart);
    // 10 pt right and 5 pt below B31's corner: inside B31 (52.5 pt wide, 15 pt high).
    EXPECT_TRUE(drawing.contains(QStringLiteral("<xdr:from><xdr:col>1</xdr:col><xdr:colOff>127000</xdr:colOff>"
                                                "<xdr:row>30</xdr:row><xdr:rowOff>63500</xdr:rowOff>")));
}

TEST_F(FilledTemplateTest, WhatTheFillingDidNotTouchIsKept)
{
    // Byte for byte: the shared strings; in place: page setup, margins, styles.
    QMap<QString, QByteArray> original;
    // Builds the template's parts again from the same shapes as in the set-up. The shared strings
    // must match them exactly although many texts were written, so new text may not be added to
    // that table.
    t::templateWorkbookParts(original, t::standardShapes());
    EXPECT_EQ(t::zipEntry(savedPath, QStringLiteral("xl/sharedStrings.xml")),
              original.value(QStringLiteral("xl/sharedStrings.xml")));
    const QByteArray sheet = t::zipEntry(savedPath, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(hasElement(sheet, QStringLiteral("pageSetup"),
                           {{QStringLiteral("paperSize"), QStringLiteral("9")}, {QStringLiteral("orientation"), QStringLiteral("landscape")}}));
    EXPECT_TRUE(hasElement(sheet, QStringLiteral("pageMargins"),
                           {{QStringLiteral("left"), QStringLiteral("0.5")}, {QStringLiteral("top"), QStringLiteral("0.6")}}));
    const QByteArray styles = t::zipEntry(savedPath, QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(hasElement(styles, QStringLiteral("cellStyle"),
                           {{QStringLiteral("name"), QStringLiteral("標準")}, {QStringLiteral("builtinId"), QStringLiteral("0")}}));
    // The filling added number formats of its own, and these may not take over the id or the code
    // of this one, which the amount in D2 is displayed with.
    EXPECT_TRUE(hasElement(styles, QStringLiteral("numFmt"),
                           {{QStringLiteral("numFmtId"), QStringLiteral("164")},
                            {QStringLiteral("formatCode"), QStringLiteral("#,##0\"円\"")}}));
    // The hidden sheet prints no page: the PDF holds the three shown sheets' pages.
    const QString text = t::pdfText(pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("追加")));
    EXPECT_TRUE(text.contains(QStringLiteral("写し")));
    EXPECT_TRUE(text.contains(QStringLiteral("利用実績表")));
    EXPECT_FALSE(text.contains(QStringLiteral("隠れた写し")));
}

} // namespace
