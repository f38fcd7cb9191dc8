// The report writer: the months of the calendar, the day cells and visit marks by
// version, the GAF score, the hygiene materials and the texts, filled into a template of
// our own and read back by LibreOffice (cells) and as PDF printed by our renderer (marks).

#include "modules/nursing/plans/ZLHoukokuExcelRep.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/core/ZXOpenKey.h"
#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/office/tests/TemplateFixtures.h"
#include "platform/testing/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using office::testing::TemplateShape;

// Adds a two-row text box to the list. Rows and columns count from 0 and the last ones are
// inclusive, so column 40 with the default width of 2 covers columns 40 and 41.
void addShape(QList<TemplateShape>& shapes, const QString& name, const QString& text, int row, int column,
              int width = 2)
{
    TemplateShape shape;
    shape.name = name;
    shape.kind = TemplateShape::Kind::TextBox;
    shape.row = row;
    shape.column = column;
    shape.lastRow = row + 1;
    shape.lastColumn = column + width - 1;
    shape.text = text;
    shapes << shape;
}

// A one-sheet report template with the calendar's shapes: month titles, 42 day cells a
// month with one mark and seven kind marks each, whose texts name them.
QString writeReportTemplate(const QDir& folder)
{
    QList<TemplateShape> shapes;
    addShape(shapes, QStringLiteral("有"), QStringLiteral("印有"), 45, 40);
    addShape(shapes, QStringLiteral("無"), QStringLiteral("印無"), 45, 44);
    for (int block = 1; block <= 2; ++block) {
        // A month block takes 14 rows: two for the title and six weeks of two rows each. Block 1
        // starts at row 66 and ends at 79, block 2 starts at 80, so they do not overlap.
        const int top = 66 + (block - 1) * 14;
        addShape(shapes, QStringLiteral("Month_%1").arg(block), QStringLiteral("月"), top, 0, 30);
        for (int cell = 1; cell <= 42; ++cell) {
            // The integer division picks the week before it is doubled: cell 10 gives 9 / 7 = 1,
            // so it lies two rows below the first week, and 9 % 7 = 2 puts it at column 12.
            const int row = top + 2 + (cell - 1) / 7 * 2;
            const int column = ((cell - 1) % 7) * 6;
            addShape(shapes, QStringLiteral("Day%1_%2").arg(block).arg(cell), QStringLiteral("00"), row, column);
            addShape(shapes, QStringLiteral("DayKigou%1_%2").arg(block).arg(cell), QStringLiteral("印"), row, column + 2);
            // Each kind mark carries a text of its own, such as Ac10k7 for block 1, cell 10, kind
            // 7, so that a test can tell from the PDF text which marks were printed. Kinds 5 to 7
            // start at the same places as 1 to 3, so position does not distinguish them.
            for (int kind = 1; kind <= 7; ++kind)
                addShape(shapes, QStringLiteral("DayKigou%1_%2_%3").arg(block).arg(cell).arg(kind),
                         QStringLiteral("%1c%2k%3").arg(QChar(block == 1 ? u'A' : u'B')).arg(cell).arg(kind), row + 1,
                         column + (kind - 1) % 4, 8);
        }
    }
    QMap<QString, QByteArray> parts;
    office::testing::templateWorkbookParts(parts, shapes);
    // The entry has to match the fixture's XML to the letter; otherwise replace changes nothing
    // and the second sheet stays in the workbook.
    parts[QStringLiteral("xl/workbook.xml")].replace(
        QStringLiteral("<sheet name=\"データ\" sheetId=\"2\" r:id=\"rId2\"/>").toUtf8(), QByteArray());
    const QString path = folder.filePath(QStringLiteral("医_訪問看護報告書_R02.zxt"));
    if (!office::testing::writePackage(path, parts))
        return QString();
    QString error;
    auto book = office::TemplateWorkbook::open(path, error);
    if (!book)
        return QString();
    // A known text in U47 lets a test see whether the writer left the cell alone or overwrote it.
    // The book is saved over the file it was opened from.
    book->sheet(0).setText(QStringLiteral("U47"), QStringLiteral("元の名称"));
    return book->saveAs(path) ? path : QString();
}

// Builds a plan with a filled report for the month, without any visits; tests add those with
// visit(). The version and kind given here decide the layout. The GAF score and the hygiene values
// are set for every version, so a cell left untouched shows that the writer passed them over, not
// that there was nothing to write.
std::unique_ptr<TZLKangoKeikakusyo> reportPlan(const char* version, const char* kind, int year, int month)
{
    auto plan = std::make_unique<TZLKangoKeikakusyo>();
    plan->ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000000042"));
    plan->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
    plan->ZXOpenKey()->ZXMonthDate()->SetDate(rtl::encodeDate(year, month, 1));
    // The month before is set by hand, since the plan is built in memory and not loaded; for
    // January it falls in the previous year.
    plan->CPrevMonthDate->SetDate(rtl::incMonth(rtl::encodeDate(year, month, 1), -1));
    plan->YosikiKbn->SetText(QString::fromLatin1(version));
    plan->SyosikiKbn->SetText(QString::fromLatin1(kind));
    TZLKangoHokokusyo& report = *plan->ZLKangoHokokusyo;
    report.HokokusyoUmu->SetValue(true);
    report.ByojyoKeika->SetText(QStringLiteral("病状は安定"));
    report.TokkiJiko->SetText(QStringLiteral("特記なし"));
    report.SakuseiDate->SetDate(rtl::encodeDate(year, month, 28));
    report.GafHanteiAtai->SetNumber(55);
    report.GafHanteiDate->SetDate(rtl::encodeDate(year, month, 2));
    report.EiseiZairyoUmu->SetText(QStringLiteral("1"));
    report.EiseiZairyoName->SetText(QStringLiteral("ガーゼ"));
    return plan;
}

// Appends a day to the report's visit list and returns it by reference, so that the caller can add
// either a single kind (HoumonKbn) or a list of kinds (HoumonKbnList).
TZLHoumonDate& visit(TZLKangoKeikakusyo& plan, TDateTime date)
{
    auto& day = *zx::zx_cast<TZLHoumonDate>(plan.ZLKangoHokokusyo->HoumonDateList->ZXAdd());
    day.SetHoumonDate(date);
    return day;
}

// Looks up a cell by its address, such as H4. A bad address or one beyond the rows read gives a
// null string, which compares equal to an empty one: a check against QString() therefore passes
// both for an empty cell and for one that was not read at all.
QString cell(const QList<QStringList>& rows, const QString& name)
{
    const auto address = office::parseCellAddress(name);
    if (!address || address->row >= rows.size() || address->column >= rows[address->row].size())
        return QString();
    return rows[address->row][address->column];
}

// What a filled report looks like from outside. After a failed open the rows and the text are
// empty and book is null, which cell() and visible() both accept.
struct Filled {
    QList<QStringList> rows;
    QString pdfText;
    std::unique_ptr<office::TemplateWorkbook> book; // the saved output, for the shapes' visibility
};

// Runs the whole path: writes the template, lets the writer fill it from the plan, saves it as a
// workbook and as PDF, and reads both back. The folder must outlive the call only for the files;
// the result holds its own data.
Filled fill(TZLKangoKeikakusyo& plan, const QDir& folder, const QString& shot = QString())
{
    Filled filled;
    const QString templatePath = writeReportTemplate(folder);
    EXPECT_FALSE(templatePath.isEmpty());
    TZLHoukokuExcelRep rep;
    rep.Quiet = true;
    rep.TemplateOpen(templatePath, folder.path(), &plan);
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded here
    // and the early return below keeps the null workbook from being used.
    EXPECT_NE(rep.WorkBook(), nullptr);
    if (rep.WorkBook() == nullptr)
        return filled;
    const QString out = folder.filePath(QStringLiteral("report.xlsx"));
    EXPECT_TRUE(rep.ExcelSaveAs(out));
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    EXPECT_TRUE(rep.ExcelSaveAsPdf(pdf));
    filled.rows = office::testing::sheetAsRead(out);
    // The PDF fonts give some kanji as their radicals (⽉ for 月): compare compatibility forms.
    filled.pdfText = office::testing::pdfText(pdf).normalized(QString::NormalizationForm_KC);
    QString error;
    filled.book = office::TemplateWorkbook::open(out, error);
    // Pictures are made only when a name is given, at 60 dpi for viewing. The exit code of
    // pdftoppm is ignored, so a machine without it still passes.
    if (!shot.isEmpty()) {
        QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/plans63a")));
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                      pdf, tessivane::testing::scratchPath(QStringLiteral("shots/plans63a/")) + shot});
    }
    return filled;
}

// A missing book or an unknown shape counts as hidden. An EXPECT_FALSE on this alone proves
// little, so the tests pair it with shapes that must be visible.
bool visible(const Filled& filled, const QString& shape)
{
    return filled.book && filled.book->sheet(0).shapeVisible(shape).value_or(false);
}

TEST(ReportWriter, OneMonthFromItsWeekdayWithKindMarksAndTheGafScore)
{
    QTemporaryDir temporary;
    // March 2025 starts on a Saturday and has 31 days; a visit of kinds 1 and 8 on the 5th.
    auto plan = reportPlan("8", "3", 2025, 3);
    visit(*plan, rtl::encodeDate(2025, 3, 5)).HoumonKbnList->SetStrings({QStringLiteral("1"), QStringLiteral("8")});
    // A day of the month before without kinds does not count.
    visit(*plan, rtl::encodeDate(2025, 2, 20));
    // A second month of 0 means that the calendar shows one month only, here the plan's own in the
    // first block.
    TDateTime first = 0, second = 0;
    TZLHoukokuExcelRep::CalendarMonths(*plan, first, second);
    EXPECT_EQ(first, rtl::encodeDate(2025, 3, 1));
    EXPECT_EQ(second, 0);

    const Filled filled = fill(*plan, QDir(temporary.path()), QStringLiteral("report-r02"));
    EXPECT_EQ(cell(filled.rows, QStringLiteral("H4")), QStringLiteral("山田 花子 様"));
    EXPECT_EQ(cell(filled.rows, QStringLiteral("H24")), QStringLiteral("病状は安定"));
    EXPECT_EQ(cell(filled.rows, QStringLiteral("A60")), QString());
    EXPECT_EQ(cell(filled.rows, QStringLiteral("A62")), QStringLiteral("特記なし"));
    EXPECT_EQ(cell(filled.rows, QStringLiteral("AQ62")), QStringLiteral("55"));
    EXPECT_EQ(cell(filled.rows, QStringLiteral("BB62")), QStringLiteral("令和"));
    // The year of the era in two digits: 2025 is the 7th year of 令和.
    EXPECT_EQ(cell(filled.rows, QStringLiteral("BF62")), QStringLiteral("07"));
    // No hygiene materials: the cells keep what the template holds and both marks hide.
    EXPECT_EQ(cell(filled.rows, QStringLiteral("U47")), QStringLiteral("元の名称"));
    EXPECT_FALSE(filled.pdfText.contains(QStringLiteral("印有")));
    EXPECT_FALSE(filled.pdfText.contains(QStringLiteral("印無")));

    EXPECT_TRUE(visible(filled, QStringLiteral("Month_1")));
    EXPECT_FALSE(visible(filled, QStringLiteral("Month_2")));
    // Weeks start on Monday, so Saturday the 1st is cell 6 and day d is cell d + 5: the 31st lands
    // in cell 36, and the cells on either side of the month are hidden.
    EXPECT_FALSE(visible(filled, QStringLiteral("Day1_5")));
    EXPECT_TRUE(visible(filled, QStringLiteral("Day1_6")));
    EXPECT_TRUE(visible(filled, QStringLiteral("Day1_36")));
    EXPECT_FALSE(visible(filled, QStringLiteral("Day1_37")));
    // The 5th, a Wednesday, is cell 10: marks 1 and 7 print, no other.
    EXPECT_TRUE(filled.pdfText.contains(QStringLiteral("Ac10k1"))) << filled.pdfText.toStdString();
    // Kind 8 comes out as mark 7, so the number of a mark is not always that of its kind.
    EXPECT_TRUE(filled.pdfText.contains(QStringLiteral("Ac10k7")));
    EXPECT_FALSE(filled.pdfText.contains(QStringLiteral("Ac10k2")));
    EXPECT_FALSE(filled.pdfText.contains(QStringLiteral("Ac11k1")));
    EXPECT_TRUE(filled.pdfText.contains(QStringLiteral("令和07年03月")));
}

TEST(ReportWriter, TwoMonthsWhenTheMonthBeforeHasAVisitAndSingleMarksBeforeVersionThree)
{
    QTemporaryDir temporary;
    // September 2024 starts on a Sunday; August has a visit, so it comes first.
    auto plan = reportPlan("2", "2", 2024, 9);
    // Here the kind is the single HoumonKbn, and having one is what makes the August day count,
    // unlike the day without kinds in the test above.
    visit(*plan, rtl::encodeDate(2024, 8, 20)).HoumonKbn->SetText(QStringLiteral("1"));
    visit(*plan, rtl::encodeDate(2024, 9, 3)).HoumonKbn->SetText(QStringLiteral("6"));
    TDateTime first = 0, second = 0;
    TZLHoukokuExcelRep::CalendarMonths(*plan, first, second);
    EXPECT_EQ(first, rtl::encodeDate(2024, 8, 1));
    EXPECT_EQ(second, rtl::encodeDate(2024, 9, 1));

    const Filled filled = fill(*plan, QDir(temporary.path()), QStringLiteral("report-old"));
    EXPECT_EQ(cell(filled.rows, QStringLiteral("H3")), QStringLiteral("山田 花子 様"));
    EXPECT_EQ(cell(filled.rows, QStringLiteral("A48")), QStringLiteral("特記なし"));
    // The plan does hold a GAF score of 55, but this version's layout does not write it.
    EXPECT_EQ(cell(filled.rows, QStringLiteral("AQ62")), QString());
    EXPECT_TRUE(visible(filled, QStringLiteral("Month_1")));
    EXPECT_TRUE(visible(filled, QStringLiteral("Month_2")));
    // Sunday the 1st is the last day of a week that starts on Monday, hence cell 7, and day d is
    // cell d + 6.
    EXPECT_FALSE(visible(filled, QStringLiteral("Day2_6")));
    EXPECT_TRUE(visible(filled, QStringLiteral("Day2_7")));
    // The 3rd of September is a Tuesday in cell 9: kind 6 prints the same mark as kind 4.
    EXPECT_TRUE(visible(filled, QStringLiteral("DayKigou2_9")));
    EXPECT_FALSE(visible(filled, QStringLiteral("DayKigou2_8")));
    // The template's single marks all read 印, and the two symbols are looked for in the whole PDF
    // text, so these lines show that both were printed but not on which day.
    EXPECT_TRUE(filled.pdfText.contains(QStringLiteral("◎"))) << filled.pdfText.toStdString();
    EXPECT_TRUE(filled.pdfText.contains(QStringLiteral("○")));
    EXPECT_TRUE(filled.pdfText.contains(QStringLiteral("令和06年08月")));
    EXPECT_TRUE(filled.pdfText.contains(QStringLiteral("令和06年09月")));
}

TEST(ReportWriter, TheKindMarkCountFollowsTheLayout)
{
    struct Case {
        const char* version;
        const char* kind;
        const char* eisei;
        int marks;
    };
    // The materials flag is "1" in every row, so the differences come from version and kind alone:
    // version 7 has 6 marks for kind 2 but 7 for kind 1, while version 8 has 7 even for kind 2.
    for (const Case c : {Case{"8", "2", "1", 7}, Case{"7", "2", "1", 6}, Case{"7", "1", "1", 7}, Case{"5", "1", "1", 7},
                         Case{"4", "2", "1", 6}, Case{"3", "1", "1", 6}}) {
        TZLKangoKeikakusyo plan;
        plan.YosikiKbn->SetText(QString::fromLatin1(c.version));
        plan.SyosikiKbn->SetText(QString::fromLatin1(c.kind));
        plan.EiseiZairyoUmu->SetText(QString::fromLatin1(c.eisei));
        TZLHoukokuExcelRep rep;
        // The flags are taken from the plan, so its three fields must be set first. No template is
        // opened here; the count needs only the flags and the plan.
        rep.Flags = TZLKeikakuLayoutFlags::Of(plan);
        EXPECT_EQ(rep.KindMarkCount(plan), c.marks) << c.version << "/" << c.kind;
    }
}

} // namespace
