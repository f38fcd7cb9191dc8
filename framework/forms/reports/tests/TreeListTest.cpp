/*
 * Builds small trees of rows, previews or prints them through the report runner, and checks how
 * the tree list divides them into bands and pages. The fixture owns the root list and hands the
 * form over to the runner, while keeping a reference through which the tests set options
 * beforehand and read bands and pages afterwards. Rows and options must therefore be in place
 * before the run, and a fixture can run its form once. The expectations follow from counting
 * lines: a group takes one line unless LinesOf says otherwise, and FLinesPerPage limits the page.
 */
#include "ReportTestSupport.h"

#include "framework/forms/reports/ZXPreview.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "platform/testing/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace reporttest;

namespace {

class TreeListTest : public ::testing::Test {
protected:
    // m_form refers to the object held by m_pending, so m_pending has to be declared, and thus
    // initialised, before it.
    TreeListTest()
        : m_roots(TZXList::CreateZXList(nullptr, TZXDataClass::Of<TRptRow>()))
        , m_pending(std::make_unique<TSampleTreeList>())
        , m_form(*m_pending)
    {
        m_form.SetRootList(m_roots.get());
    }

    // The reference is taken before the move, because row is empty afterwards. It stays valid
    // since the list takes over the object itself, which lets tests add children to it.
    TRptRow& root(const QString& AName)
    {
        auto row = std::make_unique<TRptRow>(m_roots.get());
        row->Name = AName;
        TRptRow& added = *row;
        m_roots->Add(std::move(row));
        return added;
    }
    // Gives the form away, so m_pending is null afterwards. Tests go on reading m_form, which
    // relies on the runner keeping the form alive.
    bool run() { return m_runner.RepPreview(std::move(m_pending), nullptr); }
    const report::Document& document() const { return m_form.Document(); }
    // Page numbers start at 1 and are turned into an index here. The result is the printed text of
    // one level's column, from which a blank filler line comes back as a single space.
    QStringList column(int APage, int ALevel) const
    {
        return textsNamed(document().pages[static_cast<std::size_t>(APage - 1)],
                          QStringLiteral("qrlLevel%1").arg(ALevel));
    }
    // Gives one name per band, that of its first row, with "-" for a filler, so the band order can
    // be compared as one list.
    QStringList bandNames() const
    {
        QStringList names;
        for (const auto& band : m_form.Bands)
            names.push_back(band.isEmpty ? QStringLiteral("-") : band.firstName);
        return names;
    }

    TMessageScope m_messages;
    TScriptedDialogs m_dialogs;
    TZXReportRunner m_runner{m_dialogs};
    std::unique_ptr<TZXList> m_roots;
    std::unique_ptr<TSampleTreeList> m_pending;
    TSampleTreeList& m_form;
};

TEST_F(TreeListTest, RowsAreDepthFirstAndAFirstChildSharesItsParentsBand)
{
    // Five rows become three bands: 12月1日, 09:00 and 食事 share the first line, 入浴 takes the second
    // and 13:00 the third. The fourth band is the filler for the rest of the ten lines.
    TRptRow& date = root(QStringLiteral("12月1日"));
    TRptRow& time = date.AddChild(QStringLiteral("09:00"));
    time.AddChild(QStringLiteral("食事"));
    time.AddChild(QStringLiteral("入浴"));
    date.AddChild(QStringLiteral("13:00"));
    m_form.FLinesPerPage = 10;
    ASSERT_TRUE(run());
    EXPECT_EQ(m_form.LevelList(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                QStringLiteral("3"), QStringLiteral("2")}));
    EXPECT_EQ(bandNames(), (QStringList{QStringLiteral("12月1日"), QStringLiteral("入浴"), QStringLiteral("13:00"),
                                        QStringLiteral("-")}));
    ASSERT_EQ(m_form.Bands.size(), 4u);
    EXPECT_EQ(m_form.Bands[0].firstLevel, 1);
    EXPECT_EQ(m_form.Bands[1].firstLevel, 3);
    EXPECT_EQ(m_form.Bands[2].firstLevel, 2);
    EXPECT_EQ(m_form.Bands[2].lineNo, 3);
    // The first line holds the three levels side by side.
    EXPECT_EQ(column(1, 1).front(), QStringLiteral("12月1日"));
    EXPECT_EQ(column(1, 2).front(), QStringLiteral("09:00"));
    EXPECT_EQ(column(1, 3).front(), QStringLiteral("食事"));
    EXPECT_EQ(column(1, 3)[1], QStringLiteral("入浴"));
}

TEST_F(TreeListTest, GroupThatDoesNotFitMovesToTheNextPageAfterEmptyLines)
{
    root(QStringLiteral("R1"));
    root(QStringLiteral("R2"));
    root(QStringLiteral("R3"));
    m_form.LinesOf[QStringLiteral("R3")] = 4;
    m_form.FLinesPerPage = 5;
    ASSERT_TRUE(run());
    ASSERT_EQ(document().pageCount(), 2);
    EXPECT_EQ(bandNames(),
              (QStringList{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("-"), QStringLiteral("R3"),
                           QStringLiteral("-")}));
    EXPECT_EQ(m_form.Bands[2].lineNo, 3);
    EXPECT_EQ(column(1, 1), (QStringList{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral(" ")}));
    EXPECT_EQ(column(2, 1).front(), QStringLiteral("R3"));
    // The filler takes the three lines left on the first page.
    const auto level1 = document().pages[0].itemsNamed(QStringLiteral("qrlLevel1"));
    const qreal line = ZXPixelsToMm(m_form.FLineHeight);
    // The filler starts one line below R2, with no gap or overlap.
    EXPECT_NEAR(level1[2]->rect.top() - level1[1]->rect.top(), line, 1e-6);
    const auto footer = document().pages[0].itemsNamed(QStringLiteral("qrlSystemName"));
    EXPECT_TRUE(footer.empty()); // the footer band is off without its item
}

TEST_F(TreeListTest, GroupTallerThanAPagePrintsWhereItIsAndTheNextBandBeginsANewPage)
{
    root(QStringLiteral("R1"));
    root(QStringLiteral("R2"));
    root(QStringLiteral("R3"));
    m_form.LinesOf[QStringLiteral("R2")] = 5;
    m_form.FLinesPerPage = 3;
    ASSERT_TRUE(run());
    ASSERT_EQ(document().pageCount(), 2);
    EXPECT_EQ(column(1, 1), (QStringList{QStringLiteral("R1"), QStringLiteral("R2")}));
    EXPECT_EQ(column(2, 1).front(), QStringLiteral("R3"));
}

TEST_F(TreeListTest, LastPageIsFilledWithEmptyLinesThenTheReportEnds)
{
    root(QStringLiteral("R1"));
    root(QStringLiteral("R2"));
    m_form.FLinesPerPage = 6;
    ASSERT_TRUE(run());
    ASSERT_EQ(document().pageCount(), 1);
    ASSERT_EQ(m_form.Bands.size(), 3u);
    EXPECT_TRUE(m_form.Bands[2].isEmpty);
    EXPECT_TRUE(m_form.Bands[2].pageFull);
    EXPECT_EQ(m_form.Bands[2].lineNo, 3);
    // The filler is four lines high: the band after it would start there.
    const auto level1 = document().pages[0].itemsNamed(QStringLiteral("qrlLevel1"));
    ASSERT_EQ(level1.size(), 3u);
    EXPECT_EQ(level1[2]->text(), QStringLiteral(" "));
}

struct RepeatCase {
    const char* name;
    bool repeat;
    QStringList secondPageFirstLine; // levels 1, 2, 3
};

// Runs the same tree with the option on and off; only the expected first line of page 2 differs.
class RepeatAncestorsTest : public TreeListTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatAncestorsTest, FirstRowOfANewPageCanPrintItsAncestorsAgain)
{
    TRptRow& date = root(QStringLiteral("A"));
    TRptRow& time = date.AddChild(QStringLiteral("B"));
    for (const char* item : {"C1", "C2", "C3", "C4"})
        time.AddChild(QString::fromLatin1(item));
    m_form.FLinesPerPage = 3;
    m_form.FRepeatAncestors = GetParam().repeat;
    ASSERT_TRUE(run());
    ASSERT_EQ(document().pageCount(), 2);
    EXPECT_EQ((QStringList{column(2, 1).front(), column(2, 2).front(), column(2, 3).front()}),
              GetParam().secondPageFirstLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatAncestorsTest,
    ::testing::Values(RepeatCase{"repeated", true, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C4")}},
                      RepeatCase{"notRepeated", false, {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("C4")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreeListTest, PageEndCheckHoldsThePageForOneMorePassWithoutARow)
{
    root(QStringLiteral("R1"));
    root(QStringLiteral("R2"));
    root(QStringLiteral("R3"));
    // R1 and R2 leave one line of three, too few for the two lines of R3, so page 1 ends before
    // it.
    m_form.LinesOf[QStringLiteral("R3")] = 2;
    m_form.FLinesPerPage = 3;
    // Makes the page-end hook ask for one more pass on page 1. E1 appears once in the calls, so
    // the extra pass does not ask again and cannot repeat without end.
    m_form.HoldPages = {1};
    ASSERT_TRUE(run());
    ASSERT_EQ(document().pageCount(), 2);
    // The hook is not asked again for the pass it asked for.
    EXPECT_EQ(m_form.Calls.filter(QStringLiteral("E")), (QStringList{QStringLiteral("E1"), QStringLiteral("E2")}));
    // The held pass printed nothing: page 1 has R1, R2 and the moved group's filler.
    EXPECT_EQ(column(1, 1), (QStringList{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral(" ")}));
    EXPECT_EQ(column(2, 1).front(), QStringLiteral("R3"));
}

TEST_F(TreeListTest, EmptyRootListIsNoData)
{
    m_form.FLinesPerPage = 3;
    // The run reports failure, sets FNoData and tells the user, so a caller need not check for an
    // empty list itself.
    EXPECT_FALSE(run());
    EXPECT_TRUE(m_form.FNoData);
    EXPECT_EQ(m_messages.Messages.lastMessage().text, QStringLiteral("印刷すべきデータがありません"));
}

TEST_F(TreeListTest, EmptyRootListPrintsNothing)
{
    QTemporaryDir dir;
    m_form.FLinesPerPage = 3;
    // Set before printing, so that a run which wrongly went ahead would leave a file to be found.
    m_runner.Settings.OutputFileName = dir.filePath(QStringLiteral("empty.pdf"));
    EXPECT_FALSE(m_runner.RepPrint(std::move(m_pending), nullptr));
    EXPECT_TRUE(m_form.FNoData);
    EXPECT_FALSE(QFile::exists(m_runner.Settings.OutputFileName));
}

TEST_F(TreeListTest, LinesWithoutHeightPrintNoRows)
{
    root(QStringLiteral("R1"));
    // The list has a row, but lines without height can hold nothing. The run must still come to an
    // end, with no bands and no pages.
    m_form.FLineHeight = 0;
    m_form.FLinesPerPage = 3;
    run();
    EXPECT_TRUE(m_form.Bands.empty());
    EXPECT_EQ(document().pageCount(), 0);
}

} // namespace
