/*
 * Runs a sample list report through the preview runner and checks the pages, rows and texts of the
 * document it produces. makeForm builds the form over generated rows, a test adjusts it, run hands
 * it to the runner, and the results are read back through m_form. The form logs its band calls in
 * Calls, where the counting pass and the printing pass both leave their entries.
 */
#include "ReportTestSupport.h"

#include "framework/forms/reports/ZXPreview.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// Holds the form from two sides: m_pending owns it until a run moves it into the runner, while
// m_form goes on pointing at it for the checks afterwards.
class AutoListTest : public ::testing::Test {
protected:
    // The rows stay in m_rows because the form is given a bare pointer to them. With ARowsPerPage
    // 0 the page height alone limits the rows and no blank ones are added. APerOffice is the
    // number of successive rows that share an office.
    TSampleAutoList& makeForm(int ARows, int ARowsPerPage, int APerOffice = 50)
    {
        m_rows = sampleRows(ARows, APerOffice);
        m_pending = std::make_unique<TSampleAutoList>();
        m_form = m_pending.get();
        m_form->SetDataList(m_rows.get());
        m_form->RowsPerPage = ARowsPerPage;
        m_form->ZXReportSet.SetZXItemEnableds(
            {TZXItemEnabled::iePage, TZXItemEnabled::ieFooterBand, TZXItemEnabled::ieSystemName});
        m_form->FSystemNameText = QStringLiteral("Tessivane - 基本情報システム -");
        return *m_form;
    }
    // Moves the form away, so it can be called once per makeForm. Changes to the form must be made
    // before it.
    void run() { ASSERT_TRUE(m_runner.RepPreview(std::move(m_pending), nullptr)); }
    const report::Document& document() const { return m_form->Document(); }
    // The code column's texts on a page: a blank row prints " ".
    QStringList codes(int APage) const { return textsNamed(document().pages[APage - 1], QStringLiteral("qrlCode")); }

    TMessageScope m_messages;
    TScriptedDialogs m_dialogs;
    TZXReportRunner m_runner{m_dialogs};
    std::unique_ptr<TZXList> m_rows;
    std::unique_ptr<TSampleAutoList> m_pending;
    TSampleAutoList* m_form = nullptr;
};

TEST_F(AutoListTest, ThousandObjectsFillPagesWithHeaderFooterPageTextAndBlankRowsAtTheEnd)
{
    makeForm(1000, 24);
    run();
    // 41 full pages of 24 rows and 16 rows on the last page.
    ASSERT_EQ(document().pageCount(), 42);
    for (const report::Page& page : document().pages) {
        SCOPED_TRACE(page.number);
        EXPECT_EQ(textsNamed(page, QStringLiteral("qrlReportTitle")), QStringList{QStringLiteral("利用者一覧表")});
        // The total can stand on page 1 because the pages were counted in a pass before the
        // printing one.
        EXPECT_EQ(textsNamed(page, QStringLiteral("qrlPage")),
                  QStringList{QStringLiteral("%1 / 42 頁").arg(page.number)});
        EXPECT_EQ(textsNamed(page, QStringLiteral("qrlSystemName")),
                  QStringList{QStringLiteral("Tessivane - 基本情報システム -")});
        // Blank rows keep their code item, so the last page also has 24 of them, 16 filled and 8
        // empty.
        EXPECT_EQ(textsNamed(page, QStringLiteral("qrlCode")).size(), 24u);
    }
    EXPECT_EQ(textsNamed(document().pages.front(), QStringLiteral("qrlPage")), QStringList{QStringLiteral("1 / 42 頁")});
    EXPECT_EQ(textsNamed(document().pages.back(), QStringLiteral("qrlPage")), QStringList{QStringLiteral("42 / 42 頁")});
    EXPECT_EQ(codes(1).front(), QStringLiteral("000001"));
    // Page 1 takes the codes 1 to 24, so page 2 begins with 25.
    EXPECT_EQ(codes(2).front(), QStringLiteral("000025"));
    const QStringList last = codes(42);
    // The 41 full pages hold 984 objects; the remaining 16 take the indexes 0 to 15.
    EXPECT_EQ(last[15], QStringLiteral("001000"));
    // Blank rows print their cleared labels.
    for (int row = 16; row < 24; ++row)
        EXPECT_EQ(last[row], QString()) << row;
    // The blank rows continue the index after the last object (in each of the
    // two passes: counting the pages, then printing them).
    const QStringList blanks = m_form->Calls.filter(QStringLiteral("B"));
    ASSERT_EQ(blanks.size(), 16);
    // Each pass logs 8 blank rows, so mid(8) skips those of the counting pass. Indexes start at 0:
    // the last object is 999 and the first blank row 1000.
    EXPECT_EQ(blanks.mid(8),
              (QStringList{QStringLiteral("B1000"), QStringLiteral("B1001"), QStringLiteral("B1002"),
                           QStringLiteral("B1003"), QStringLiteral("B1004"), QStringLiteral("B1005"),
                           QStringLiteral("B1006"), QStringLiteral("B1007")}));
    // The page footer stands at the foot of every page, below the last row.
    const report::Page& page = document().pages.back();
    // The code item compared here belongs to a blank row, so the footer is held below the padding
    // too.
    const qreal footerTop = page.itemsNamed(QStringLiteral("qrlSystemName")).front()->rect.top();
    EXPECT_GT(footerTop, page.itemsNamed(QStringLiteral("qrlCode")).back()->rect.bottom());
    EXPECT_GT(footerTop, 190);
}

// One paging case. The length of objectsPerPage is also the expected page count, and blankRows is
// the sum over all pages: 23 objects at 10 a page give 10, 10 and 3, with 7 blank rows.
struct RowsCase {
    const char* name;
    int objects;
    int rowsPerPage;
    std::vector<int> objectsPerPage;
    int blankRows;
};

class RowsPerPageTest : public AutoListTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(RowsPerPageTest, PagesCarryTheirRowsAndTheLastOneIsPadded)
{
    const RowsCase& item = GetParam();
    makeForm(item.objects, item.rowsPerPage);
    run();
    // Has to stop the test on a mismatch, since the loop below indexes objectsPerPage by page.
    ASSERT_EQ(document().pageCount(), static_cast<int>(item.objectsPerPage.size()));
    int blanks = 0;
    for (int page = 1; page <= document().pageCount(); ++page) {
        const QStringList pageCodes = codes(page);
        // A row counts as filled when its code is not empty, which works because blank rows print
        // cleared labels.
        const auto filled = std::count_if(pageCodes.begin(), pageCodes.end(),
                                          [](const QString& code) { return !code.isEmpty(); });
        EXPECT_EQ(filled, item.objectsPerPage[static_cast<std::size_t>(page - 1)]) << page;
        blanks += static_cast<int>(pageCodes.size() - filled);
    }
    EXPECT_EQ(blanks, item.blankRows);
}

// Two edges matter here: 20 objects at 10 a page fill two pages without a third one of blanks, and
// 0 rows per page lets the height decide, so 40 objects split into 29 and 11 with no padding.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowsPerPageTest,
    ::testing::Values(RowsCase{"tenPerPage", 23, 10, {10, 10, 3}, 7},
                      RowsCase{"exactlyFull", 20, 10, {10, 10}, 0},
                      RowsCase{"byHeightOnly", 40, 0, {29, 11}, 0},
                      RowsCase{"fewerThanAPage", 1, 5, {1}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoListTest, FilterLeavesObjectsOut)
{
    TSampleAutoList& form = makeForm(30, 0);
    form.Filter = [](TObject* AItem) { return zx::zx_cast<TRptRow>(AItem)->Code.endsWith(QLatin1Char('0')); };
    run();
    // The rejected rows are missing from the print list itself, not merely left unprinted; of 30
    // codes those ending in 0 are 10, 20 and 30.
    EXPECT_EQ(form.PrintList().size(), 3u);
    EXPECT_EQ(codes(1), (QStringList{QStringLiteral("000010"), QStringLiteral("000020"), QStringLiteral("000030")}));
}

TEST_F(AutoListTest, TwoColumnsStartTheNextColumnBeforeANewPage)
{
    TSampleAutoList& form = makeForm(12, 5);
    // RowsPerPage counts for each column: 5 rows in 2 columns make 10 objects a page, so 12
    // objects need a second page.
    form.ZXReport().pageSetup().columns = 2;
    form.ZXReport().pageSetup().columnSpace = 5;
    run();
    ASSERT_EQ(document().pageCount(), 2);
    const auto items = document().pages[0].itemsNamed(QStringLiteral("qrlCode"));
    ASSERT_EQ(items.size(), 10u);
    // The sixth item is the first of the second column: one column width and the gap of 5 further
    // right, at the same height as the first item.
    const qreal columnStep = form.ZXReport().pageSetup().columnWidth() + 5;
    EXPECT_DOUBLE_EQ(items[5]->rect.left(), items[0]->rect.left() + columnStep);
    EXPECT_DOUBLE_EQ(items[5]->rect.top(), items[0]->rect.top());
    EXPECT_EQ(items[5]->text(), QStringLiteral("000006"));
    // The second page's first column: objects 11 and 12, then blank rows.
    EXPECT_EQ(codes(2).mid(0, 3), (QStringList{QStringLiteral("000011"), QStringLiteral("000012"), QString()}));
    // Two objects and three blank rows: the padding ends with the column and does not go on into
    // the second one.
    EXPECT_EQ(codes(2).size(), 5u);
}

TEST_F(AutoListTest, InsertedGroupBandStartsANewPageAndTakesNoObject)
{
    // 120 rows at 50 an office make three offices, of 50, 50 and 20 rows.
    TSampleAutoList& form = makeForm(120, 0, 50);
    form.OfficeHeadings = true;
    run();

    // Each office begins a page: 50 rows and their heading take two pages,
    // the last office's 20 rows one.
    ASSERT_EQ(document().pageCount(), 5);
    // The pages on which an office begins; (page + 1) / 2 turns 1, 3 and 5 into the office numbers
    // 1, 2 and 3.
    for (int page : {1, 3, 5}) {
        const report::Page& begun = document().pages[static_cast<std::size_t>(page - 1)];
        const QStringList heading = textsNamed(begun, QStringLiteral("qrlOfficeHeading"));
        ASSERT_EQ(heading.size(), 1u) << page;
        EXPECT_EQ(heading.front(), QStringLiteral("第%1事業所").arg((page + 1) / 2));
        EXPECT_LT(begun.itemsNamed(QStringLiteral("qrlOfficeHeading")).front()->rect.top(),
                  begun.itemsNamed(QStringLiteral("qrlCode")).front()->rect.top());
    }
    // Three headings and 120 rows in each of the two passes.
    EXPECT_EQ(form.Calls.count(QStringLiteral("I")), 2 * 3);
    EXPECT_EQ(form.Calls.filter(QStringLiteral("D")).size(), 2 * 120);
    EXPECT_EQ(textsNamed(document().pages.back(), QStringLiteral("qrlPage")), QStringList{QStringLiteral("5 / 5 頁")});
}

TEST_F(AutoListTest, RejectingEveryObjectGivesTheNoDataMessageInsteadOfAPreview)
{
    TSampleAutoList& form = makeForm(10, 5);
    form.Filter = [](TObject*) { return false; };
    // Calls the runner directly, because run would take the false expected here as a failure.
    EXPECT_FALSE(m_runner.RepPreview(std::move(m_pending), nullptr));
    EXPECT_TRUE(form.FNoData);
    EXPECT_EQ(m_runner.Preview()->Window(), nullptr);
    EXPECT_EQ(m_messages.Messages.lastMessage().text, QStringLiteral("印刷すべきデータがありません"));
}

TEST_F(AutoListTest, EveryPassStartsFromTheFirstObject)
{
    TSampleAutoList& form = makeForm(3, 0);
    // With 0 rows per page no blank rows join the log, which leaves just the data calls to
    // compare.
    run();
    // The counting pass and the preview pass each asked for all three rows.
    EXPECT_EQ(form.Calls, (QStringList{QStringLiteral("D0"), QStringLiteral("D1"), QStringLiteral("D2"),
                                       QStringLiteral("D0"), QStringLiteral("D1"), QStringLiteral("D2")}));
    EXPECT_EQ(codes(1), (QStringList{QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")}));
}

} // namespace
