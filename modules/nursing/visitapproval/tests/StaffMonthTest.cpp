// One staff member's month: the attendance book's cell file (two blocks, repeated dates,
// travel time only as main visitor, marks and resource codes, the first 75 records), the
// workbook the composer makes of it read back by LibreOffice (later records on a further
// sheet), and the staff monthly actuals list laid out and read back from PDF.

#include "modules/nursing/visitapproval/SyukkinboCSV.h"
#include "modules/nursing/visitapproval/StaffMonth.h"
#include "modules/nursing/visitapproval/ZL340R01.h"
#include "modules/nursing/visitapproval/tests/VisitFixture.h"

#include "modules/nursing/records/ZLKangoKiroku2View.h"

#include "framework/business/MasterInfo.h"
#include "framework/forms/reports/ZXCreateExcel.h"
#include "framework/forms/reports/ZXExcelRep.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace {

using namespace visitapprovaltest;

using Cells = std::map<std::pair<int, int>, QString>;

// Fifteen full-width characters, 30 bytes in Shift-JIS, so it lies well past the 20-byte limit at
// which the printed list changes to the smaller font.
const QString kLongKind = QStringLiteral("身体介護を伴う長時間の訪問看護");

// Tests share one path: visits are stored through the host, read into a month view, and handed to
// the cell file, the workbook or the printed list. The module runtime is installed as a global for
// the length of a test, because the report code takes its printer settings from there and not from
// a parameter.
class StaffMonthTest : public zxtest::OnEngines<VisitHost> {
protected:
    void SetUp() override
    {
        // The base must run first: it prepares the host and may skip the test. A skip in the base
        // returns from that function alone, so it is checked here before a runtime is built.
        VisitHost::SetUp();
        if (IsSkipped())
            return;
        runtime = std::make_unique<TZXModuleRuntime>(std::vector<TZXFormEntry>{});
        zxtest::SetModuleRuntime(runtime.get());
    }

    void TearDown() override
    {
        // The global pointer is cleared before its object is destroyed, so nothing can reach a
        // dead runtime while the base tears down. After a skipped set-up both steps are harmless,
        // since the pointer is still null.
        zxtest::SetModuleRuntime(nullptr);
        runtime.reset();
        VisitHost::TearDown();
    }

    // The nurse's May 2024: two visits on the 1st (the second as the helper's sub
    // visitor), a medical one, one of a resource without a mark, one without times,
    // then three visits a day from the 5th up to 80 records; the 40th and 41st share
    // the 16th.
    void month()
    {
        // The first five visits carry the special cases, and cell rows 8 to 12 of the first block
        // depend on their order. Visit 1 has travel time as main visitor; visit 2 has 20 minutes
        // of it, but the nurse is sub visitor there, so it must not show.
        visit(1, QDate(2024, 5, 1), "1000", "1100", "15", kNurse, -1);
        visit(2, QDate(2024, 5, 1), "1400", "1445", "20", kHelper, kNurse);
        visit(3, QDate(2024, 5, 2), "900", "930", "", kNurse, kHelper, kKikan140, QStringLiteral("8"));
        visit(4, QDate(2024, 5, 3), "1300", "1330", "", kNurse, -1, kKikan150, QStringLiteral("9"), 51);
        visit(5, QDate(2024, 5, 4), "", "", "", kNurse, -1);
        // Three visits a day, at 8:00, 9:00 and 10:00, on days 5 to 29. Visit 41 gives 35 / 3 =
        // 11, day 16, and 35 % 3 = 2, start 1000: the last visit of that day. Changing the range
        // or the step moves the block and page borders that the tests below expect.
        for (int n = 6; n <= 80; ++n) {
            const int start = 800 + 100 * ((n - 6) % 3);
            visit(n, QDate(2024, 5, 5 + (n - 6) / 3), QString::number(start), QString::number(start + 30), "10", kNurse,
                  -1);
        }
        // Another staff member's visit and one of June are not the nurse's May.
        visit(81, QDate(2024, 5, 10), "1500", "1600", "", kHelper, -1);
        // Together with visit 81 this makes the count of 80 a check of both filters, the staff
        // member and the month.
        visit(82, QDate(2024, 6, 1), "1500", "1600", "", kNurse, -1);
    }

    std::unique_ptr<TZLKangoKiroku2View> loadedMonth(int staff = kNurse)
    {
        // The day in the key date is arbitrary: the 14th stands for the whole of May, and visits
        // from the 1st to the 29th come back.
        TZXOpenKey key;
        keyOf(key, nursingtest::kRecipient, 0);
        auto view = visitapproval::MonthViewOf(key, staff, ymd(2024, 5, 14));
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. After
        // a failed load the view is still returned, and the caller's check of the count stops the
        // test.
        EXPECT_TRUE(view->LoadFromDB());
        return view;
    }

    Cells cellFile(const TZLKangoKiroku2View& view)
    {
        // Writes the file into the test's own temporary folder and reads it back as CP932. A line
        // is row, column, text and a fourth field that is expected to be 1; shorter lines are
        // passed over.
        EXPECT_TRUE(pMakeSyukkinboCSV(view, out.path(), QStringLiteral("出勤簿データ.csv")));
        QFile file(QDir(out.path()).filePath(QStringLiteral("出勤簿データ.csv")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        Cells cells;
        for (const QStringList& line : office::testing::parseCsv(rtl::fromCp932(file.readAll()))) {
            if (line.size() < 4)
                continue;
            EXPECT_EQ(line.at(3), QStringLiteral("1"));
            const auto at = std::pair{line.at(0).toInt(), line.at(1).toInt()};
            // Checked before the assignment, since the map would otherwise silently keep the later
            // of two lines for the same cell and hide the duplicate.
            EXPECT_EQ(cells.count(at), 0u) << "one line a cell";
            cells[at] = line.at(2);
        }
        return cells;
    }

    // Owned here, while the global set in SetUp holds a plain pointer to it. Tests also reach
    // through it to set the printer.
    std::unique_ptr<TZXModuleRuntime> runtime;
    QTemporaryDir out;
};

// Records 1 to 40 fill rows 8 to 47 from column 1, and records 41 to 75 fill rows 8 to 42 from
// column 15. Record 75 is the 35th of its block, so its row is 8 + 34 = 42. The columns of the
// second block are those of the first plus 14.
TEST_P(StaffMonthTest, TheCellFileWritesTwoBlocksOfTheMonthsRecords)
{
    month();
    auto view = loadedMonth();
    ASSERT_EQ(view->KangoKiroku2List->Count(), 80);
    const Cells cells = cellFile(*view);
    TZXDate first;
    first.SetDate(ymd(2024, 5, 1));

    const struct {
        int row;
        int col;
        const char* text;  // nullptr: no such cell
        const char* what;
    } cases[] = {
        {6, 0, "運用事業名：ひかり訪問看護", "project"},
        {6, 14, "職員氏名：看護 花子", "staff member"},
        {8, 1, "05/01(水)", "first record's date"},
        {8, 4, "10:00-11:00", "visit time"},
        {8, 7, "1:00", "duration"},
        {8, 9, "0:15", "travel time as main visitor"},
        {8, 11, "●介護", "care mark"},
        {9, 1, "〃", "second record of the day"},
        {9, 4, "14:00-14:45", "visit time as sub visitor"},
        {9, 7, "0:45", "duration as sub visitor"},
        {9, 9, nullptr, "no travel time as sub visitor"},
        {10, 1, "05/02(木)", "next day"},
        {10, 9, nullptr, "no travel time recorded"},
        {10, 11, "◆医療", "medical mark"},
        {11, 11, "150", "resource code for an unmarked kind"},
        {12, 1, "05/04(土)", "record without times"},
        {12, 4, nullptr, "no visit time"},
        {12, 7, nullptr, "no duration"},
        {12, 11, "●介護", "its mark"},
        {47, 1, "〃", "40th record, the block's last line"},
        {48, 1, nullptr, "the first block ends at row 47"},
        {8, 15, "05/16(木)", "41st record starts the second block with its full date"},
        {8, 18, "10:00-10:30", "its visit time"},
        {9, 15, "05/17(金)", "42nd record, the next day"},
        {10, 15, "〃", "43rd record"},
        {42, 15, "05/28(火)", "75th record"},
        {43, 15, nullptr, "the 76th is not written"},
    };
    // The trace names the case in a failure message, as the table's rows share the same
    // assertions.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = cells.find({c.row, c.col});
        if (c.text == nullptr) {
            // The streamed text is evaluated only when the assertion fails, which means an entry
            // was found; that is why the iterator may be dereferenced here.
            EXPECT_EQ(found, cells.end()) << found->second.toStdString();
        } else {
            // Fatal, because the next line dereferences the iterator.
            ASSERT_NE(found, cells.end());
            EXPECT_EQ(found->second, QString::fromUtf8(c.text));
        }
    }
    // The corner cell shows the first day of the month in the Japanese era form, although the view
    // was opened with the 14th. The expected text is computed with the same date class.
    EXPECT_EQ(cells.at({0, 0}), first.WarekiShortString());
    for (const auto& [at, text] : cells)
        EXPECT_LE(at.first, 47) << "row " << at.first << " " << text.toStdString();
}

// No visits are stored, so the helper's month is empty. The file is still written, with the date,
// project and staff cells, and the staff name comes from the key and not from a record.
TEST_P(StaffMonthTest, AnEmptyMonthWritesTheHeaderCellsOnly)
{
    auto view = loadedMonth(kHelper);
    ASSERT_EQ(view->KangoKiroku2List->Count(), 0);
    const Cells cells = cellFile(*view);
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells.at({6, 14}), QStringLiteral("職員氏名：補助 一郎"));
}

// A staff name that cannot be read is no empty name: no cell file is written.
TEST_P(StaffMonthTest, AFailedReadOfTheStaffNameWritesNoCellFile)
{
    month();
    auto view = loadedMonth();
    const QString path = QDir(out.path()).filePath(QStringLiteral("出勤簿データ.csv"));
    {
        // Armed after the month is loaded, so the fault hits a read made while the file is
        // written. The check of fired() proves that the false result has this cause; without it,
        // any other early failure would pass the test.
        db::testing::FaultInjector fault(host.database(), 1);
        EXPECT_FALSE(pMakeSyukkinboCSV(*view, out.path(), QStringLiteral("出勤簿データ.csv")));
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(host.messages().messages().empty()) << "the database error is shown";
}

TEST_P(StaffMonthTest, TheComposedWorkbookHoldsTheCellsInTheTemplate)
{
    month();
    auto view = loadedMonth();
    TExcelRep workbook;
    ASSERT_TRUE(visitapproval::MakeSyukkinbo(*view, QStringLiteral(VISIT_TEMPLATE_DIR), workbook));
    const auto sheets = office::testing::sheetsAsRead(workbook.OutputPath());
    ASSERT_TRUE(sheets.contains(QStringLiteral("出勤簿")));
    const QList<QStringList>& rows = sheets.value(QStringLiteral("出勤簿"));
    // value() gives an empty string for a row or column out of range, so a short sheet reads as
    // blank cells and does not stop the test.
    const auto at = [&rows](int row, int col) { return rows.value(row).value(col); };
    EXPECT_EQ(at(7, 1), QStringLiteral("日付")) << "the template's heading stays";
    EXPECT_EQ(at(6, 14), QStringLiteral("職員氏名：看護 花子"));
    EXPECT_EQ(at(8, 1), QStringLiteral("05/01(水)"));
    EXPECT_EQ(at(9, 1), QStringLiteral("〃"));
    EXPECT_EQ(at(8, 15), QStringLiteral("05/16(木)"));
    EXPECT_EQ(at(42, 15), QStringLiteral("05/28(火)"));
    EXPECT_EQ(at(43, 15), QString());
    EXPECT_FALSE(QFile::exists(QDir(TZXCreateExcel().GetInputDir()).filePath(QStringLiteral("出勤簿データ.csv"))))
        << "the cell file is removed";
}

// The first sheet takes 75 of the 80 records and the further sheet the remaining five, in rows 8
// to 12 of its first block.
TEST_P(StaffMonthTest, RecordsAfterTheSeventyFifthContinueOnAFurtherSheet)
{
    month();
    auto view = loadedMonth();
    ASSERT_EQ(view->KangoKiroku2List->Count(), 80);
    TExcelRep workbook;
    ASSERT_TRUE(visitapproval::MakeSyukkinbo(*view, QStringLiteral(VISIT_TEMPLATE_DIR), workbook));
    const auto sheets = office::testing::sheetsAsRead(workbook.OutputPath());
    ASSERT_EQ(sheets.size(), 2);
    ASSERT_TRUE(sheets.contains(QStringLiteral("出勤簿")));

    // Every visit of the month is in the book once: a date or a ditto line per record.
    int lines = 0;
    // Counts the date columns of both blocks over all sheets. The date cell suits this because it
    // is filled for a record without times too, where the time and duration cells stay empty. The
    // expected sum is 75 + 5 = 80.
    for (const QList<QStringList>& rows : sheets) {
        for (int row = 8; row <= 47; ++row) {
            for (const int col : {1, 15}) {
                if (!rows.value(row).value(col).isEmpty())
                    ++lines;
            }
        }
    }
    EXPECT_EQ(lines, 80);

    // The further sheet's name is not fixed by the test. With two sheets asserted above, it is the
    // one whose key differs from the known name.
    QString second;
    for (auto it = sheets.cbegin(); it != sheets.cend(); ++it) {
        if (it.key() != QStringLiteral("出勤簿"))
            second = it.key();
    }
    const QList<QStringList>& rows = sheets.value(second);
    const auto at = [&rows](int row, int col) { return rows.value(row).value(col); };
    EXPECT_EQ(at(7, 1), QStringLiteral("日付")) << "the template's heading";
    EXPECT_EQ(at(6, 14), QStringLiteral("職員氏名：看護 花子")) << "the header";
    // Records 75 to 77 are the three visits of the 28th. Record 76 would be a ditto line if the
    // page simply went on, so the full date shows that the comparison with the previous record
    // starts anew on a page.
    EXPECT_EQ(at(8, 1), QStringLiteral("05/28(火)")) << "the 76th record opens the page with its full date";
    EXPECT_EQ(at(8, 9), QStringLiteral("0:10"));
    EXPECT_EQ(at(8, 11), QStringLiteral("●介護"));
    EXPECT_EQ(at(9, 1), QStringLiteral("〃"));
    EXPECT_EQ(at(10, 1), QStringLiteral("05/29(水)"));
    EXPECT_EQ(at(12, 1), QStringLiteral("〃")) << "the 80th record";
    // Row 13 was filled on the first sheet, so a further sheet made by copying the filled one
    // would fail here.
    EXPECT_EQ(at(13, 1), QString()) << "nothing of the first page stays";
    EXPECT_EQ(at(8, 15), QString()) << "the second block of the page is empty";
    EXPECT_EQ(at(42, 15), QString());
}

// The report's lines as laid out: the page items of one detail label, page by page.
QStringList itemTexts(const report::Document& ADocument, const QString& AName, std::vector<qreal>* ASizes = nullptr)
{
    // Texts come in page order, so an index into the result is the record's index while one label
    // is printed per line. The lines of a wrapped item are joined without a separator. ASizes,
    // when given, gets one entry per text, so both lists share their indexes.
    QStringList texts;
    for (const report::Page& page : ADocument.pages)
        page.forEachItem([&](const report::PageItem& item) {
            if (item.name != AName)
                return;
            texts << item.lines.join(QString());
            if (ASizes != nullptr)
                ASizes->push_back(item.font.pointSizeF());
        });
    return texts;
}

TEST_P(StaffMonthTest, TheMonthlyActualsListShowsEachRecordOfTheMonth)
{
    month();
    TMasterInfo master;
    // Kind 50 is the one the ordinary visits use and 51 belongs to visit 4; one name is long and
    // one short, so both font sizes occur in the same list.
    for (const auto& [kind, name] : {std::pair{50, kLongKind}, std::pair{51, QStringLiteral("自費")}}) {
        auto row = std::make_unique<TSigenSyu>();
        row->SigenCD = kind == 50 ? 130 : 150;
        row->SyuruiCD = kind;
        row->SyuruiName = name;
        // The month's list borrows the row and the full list owns it. The borrowed pointer has to
        // be taken first, since the unique_ptr is null after the move.
        master.TukiSigenSyuList.push_back(row.get());
        master.SigenSyuList.push_back(std::move(row));
    }
    TZXOpenKey key;
    keyOf(key, nursingtest::kRecipient, 0);
    // The view is handed over without a LoadFromDB call in the test, unlike in loadedMonth.
    auto view = visitapproval::MonthViewOf(key, kNurse, ymd(2024, 5, 14));
    runtime->Printer().RepKbn = 1;
    TfrmSyokuinGekkanList form;
    form.SetMaster(&master);
    form.FZXTarget = view.get();
    bool cancel = false;
    // Called directly in place of the print command. It must come before RunReport, and a cancel
    // set here means there is nothing to lay out.
    form.ZXReportSet.OnPrintSetting(form, cancel);
    ASSERT_FALSE(cancel);
    const report::Document& document = form.RunReport();
    ASSERT_EQ(document.pages.size(), 2u) << "80 lines at 47 a page";

    const QStringList dates = itemTexts(document, QStringLiteral("qrlDate"));
    // Two pages of 47 give 94 lines: indexes 0 to 79 are records and 80 to 93 are blank filling.
    // Comparing with 80 would therefore be wrong.
    ASSERT_EQ(dates.size(), 2 * TfrmSyokuinGekkanList::kRowsPerPage) << "the last page filled with blank lines";
    EXPECT_EQ(dates.at(0), QStringLiteral("5/1"));
    EXPECT_EQ(dates.at(1), QStringLiteral("〃"));
    EXPECT_EQ(dates.at(2), QStringLiteral("5/2"));
    // In the cell file this record opens the second block with its full date; the list has no
    // blocks, so it stays a ditto of the 16th.
    EXPECT_EQ(dates.at(40), QStringLiteral("〃")) << "the 41st record is listed, as all 80 are";
    EXPECT_EQ(dates.at(77), QStringLiteral("5/29"));
    EXPECT_EQ(dates.at(79), QStringLiteral("〃"));
    EXPECT_EQ(dates.at(80).trimmed(), QString());
    const QStringList others = itemTexts(document, QStringLiteral("qrlTargetName3"));
    EXPECT_EQ(others.at(0).trimmed(), QString()) << "no sub visitor";
    // The prefix tells the part of the other person, not of the nurse: 主 where the nurse was sub
    // visitor, 従 where the nurse was main visitor.
    EXPECT_EQ(others.at(1), QStringLiteral("【主】補助 一郎")) << "the nurse only accompanied";
    EXPECT_EQ(others.at(2), QStringLiteral("【従】補助 一郎"));
    const QStringList marks = itemTexts(document, QStringLiteral("qrlKikanName"));
    EXPECT_EQ(marks.at(0), QStringLiteral("●介護"));
    EXPECT_EQ(marks.at(2), QStringLiteral("◆医療"));
    EXPECT_EQ(marks.at(3).trimmed(), QString()) << "a blank for an unmarked kind";
    const QStringList travel = itemTexts(document, QStringLiteral("qrlIdoTime"));
    EXPECT_EQ(travel.at(0), QStringLiteral("0:15"));
    EXPECT_EQ(travel.at(2).trimmed(), QString());
    std::vector<qreal> sizes;
    const QStringList kinds = itemTexts(document, QStringLiteral("lblKaigoNaiyoKbn"), &sizes);
    EXPECT_EQ(kinds.at(0), kLongKind);
    // The long name's 30 bytes go down to 7 points; 自費, with 4 bytes, keeps 10.
    EXPECT_EQ(sizes.at(0), 7) << "longer than 20 bytes";
    EXPECT_EQ(kinds.at(3), QStringLiteral("自費"));
    EXPECT_EQ(sizes.at(3), 10);

    const QString pdf = out.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    // The first page kept as a picture to look at.
    const QString shots = tessivane::testing::scratchPath(QStringLiteral("shots/vapp69"));
    QDir().mkpath(shots);
    // The picture is not asserted on. Its name differs by engine so that one engine's run does not
    // overwrite the other's.
    report::testing::runPoppler(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-f"),
                                 QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                 shots + (host.engine() == db::EngineKind::SQLite ? QStringLiteral("/monthly-actuals-sqlite") : QStringLiteral("/monthly-actuals-pg"))});
    // Text extracted from a PDF may hold compatibility forms of characters, such as full-width or
    // half-width variants. Normalizing both this text and the expected pieces to NFKC makes them
    // comparable.
    const QString text =
        report::testing::runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC);
    for (const QString& piece : {QStringLiteral("職員別月間実績一覧"), QStringLiteral("職員名:"), QStringLiteral("看護 花子"),
                                 QStringLiteral("ひかり訪問看護"), QStringLiteral("その他の訪問者名"),
                                 QStringLiteral("【主】補助 一郎"), QStringLiteral("10:00"), QStringLiteral("14:45")})
        EXPECT_TRUE(text.contains(piece.normalized(QString::NormalizationForm_KC))) << piece.toStdString() << "\n"
                                                                                    << text.toStdString();
}

// The mark comes from the benefit kind of the record's social resource, not from the
// benefit column the record itself carries: here the two disagree on purpose.
TEST_P(StaffMonthTest, TheMarkIsTheBenefitKindOfTheRecordsResourceInBothOutputs)
{
    // The last argument is the benefit column of the record. Taken from there, the marks would
    // differ from the expected ones in all three visits, so a pass shows that the resource
    // decides.
    visit(1, QDate(2024, 5, 1), "1000", "1100", "", kNurse, -1, kKikan130, QStringLiteral("8"));
    visit(2, QDate(2024, 5, 2), "1000", "1100", "", kNurse, -1, kKikan140, QStringLiteral("1"));
    visit(3, QDate(2024, 5, 3), "1000", "1100", "", kNurse, -1, kKikan150, QStringLiteral("2"));
    auto view = loadedMonth();
    ASSERT_EQ(view->KangoKiroku2List->Count(), 3);
    const Cells cells = cellFile(*view);
    EXPECT_EQ(cells.at({8, 11}), QStringLiteral("●介護")) << "resource 130 is of care insurance";
    EXPECT_EQ(cells.at({9, 11}), QStringLiteral("◆医療")) << "resource 140 is medical";
    EXPECT_EQ(cells.at({10, 11}), QStringLiteral("150")) << "resource 150 has no mark";

    // The month's masters, where they know a resource, have the last word.
    TMasterInfo master;
    auto sigen = std::make_unique<TSigen>();
    // Only resource 130 is in the masters, with a kind other than the stored one. Its mark
    // therefore changes from ●介護 to ■予防, while 140 and 150 fall back to what the cell file showed.
    sigen->SigenCD = 130;
    sigen->HokenKyufuKbn = QStringLiteral("2");
    master.TukiSigenList.push_back(sigen.get());
    master.SigenList.push_back(std::move(sigen));
    TZXOpenKey key;
    keyOf(key, nursingtest::kRecipient, 0);
    auto listed = visitapproval::MonthViewOf(key, kNurse, ymd(2024, 5, 14));
    runtime->Printer().RepKbn = 1;
    TfrmSyokuinGekkanList form;
    form.SetMaster(&master);
    form.FZXTarget = listed.get();
    bool cancel = false;
    form.ZXReportSet.OnPrintSetting(form, cancel);
    ASSERT_FALSE(cancel);
    const QStringList marks = itemTexts(form.RunReport(), QStringLiteral("qrlKikanName"));
    // At least three and not exactly three, as blank lines fill up the page.
    ASSERT_GE(marks.size(), 3);
    EXPECT_EQ(marks.at(0), QStringLiteral("■予防"));
    EXPECT_EQ(marks.at(1), QStringLiteral("◆医療"));
    EXPECT_EQ(marks.at(2).trimmed(), QString());
}

TEST_P(StaffMonthTest, AnEmptyMonthIsNotPrintedAndWarnsInPreviewOnly)
{
    TZXOpenKey key;
    keyOf(key, nursingtest::kRecipient, 0);
    const struct {
        TfrmZXRepBase::TOutputMode mode;
        size_t warnings;
    } cases[] = {{TfrmZXRepBase::omPreview, 1}, {TfrmZXRepBase::omPrint, 0}};
    for (const auto& c : cases) {
        // The host outlives the loop's rounds, so the preview's warning would otherwise be counted
        // again in the print case.
        host.messages().clear();
        auto view = visitapproval::MonthViewOf(key, kHelper, ymd(2024, 5, 14));
        TfrmSyokuinGekkanList form;
        form.FZXTarget = view.get();
        form.FOutputMode = c.mode;
        bool cancel = false;
        form.ZXReportSet.OnPrintSetting(form, cancel);
        // The flag starts as false, so true can only come from the handler; both modes cancel and
        // differ in the message alone.
        EXPECT_TRUE(cancel);
        ASSERT_EQ(host.messages().messages().size(), c.warnings);
        if (c.warnings != 0) {
            EXPECT_EQ(host.messages().messages().front().text, QStringLiteral("印刷すべきデータがありません"));
        }
    }
}

// Runs the whole suite once for each engine that testEngines() returns, with the engine's name in
// the test name.
INSTANTIATE_TEST_SUITE_P(Engines, StaffMonthTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
