/*
 * Builds reports that pull their records one at a time from a callback, and checks on which page
 * or in which column each row lands; a last test checks rows written as CSV text. A test sets
 * m_count, and m_feed where it needs a hook, then builds; for each record the callback writes the
 * row's text, runs m_feed and steps m_next. The fixture does not rewind m_next, so the tests with
 * records turn page counting off to keep the build to a single pass.
 */
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

// A report fed one record at a time: a page header with the page number, a
// detail band of height 0 whose child carries the row, and a page footer.
class RecordFeedTest : public ::testing::Test {
protected:
    // The body is 297 - 20 - 20 = 257 mm, so 25 rows fit and 7 mm stay empty; the row counts in
    // the tests rest on this height.
    static constexpr qreal kRowHeight = 10;

    RecordFeedTest()
    {
        Band& header = m_report.addBand(BandKind::PageHeader, QStringLiteral("header"), 10);
        header.add<DataText>(QStringLiteral("page"), QRectF(0, 0, 50, 5),
                             [](const PrintContext& context) { return QString::number(context.pageNumber); });
        m_report.addBand(BandKind::PageFooter, QStringLiteral("footer"), 10)
            .add<Label>(QStringLiteral("foot"), QRectF(0, 0, 50, 5), QStringLiteral("フッター"));
        // With no height of its own the container takes no room, so only the child attached to it
        // moves the print position.
        m_container = &m_report.addBand(BandKind::Detail, QStringLiteral("container"), 0);
        m_row = &m_report.addBand(BandKind::Child, QStringLiteral("row"), kRowHeight);
        m_text = &m_row->add<Label>(QStringLiteral("text"), QRectF(0, 0, 40, 5));
        m_container->setChild(m_row);
        // 297 - 20 margins - 20 header and footer: 25 rows of 10 mm a page.
        m_report.setNeedData([this] {
            if (m_next >= m_count)
                return false;
            m_text->setText(QStringLiteral("行%1").arg(m_next));
            // The hook gets the index of the record just written, before m_next moves on, so it
            // matches the number in the row's text.
            if (m_feed)
                m_feed(m_next);
            ++m_next;
            return true;
        });
    }

    // Pages count from 1 here; page must be one the document has, since the subtraction turns 0
    // into a huge index.
    QStringList rows(const Document& document, int page) const
    {
        QStringList texts;
        for (const PageItem* item : document.pages[static_cast<std::size_t>(page - 1)].itemsNamed(QStringLiteral("text")))
            texts.push_back(item->text());
        return texts;
    }

    Report m_report;
    Band* m_container;
    Band* m_row;
    Label* m_text;
    int m_count = 0;
    int m_next = 0;
    std::function<void(int)> m_feed;
};

TEST_F(RecordFeedTest, RecordsAreAskedForUntilTheFeedSaysNoMore)
{
    m_count = 30;
    std::vector<int> indexes;
    m_row->beforePrint = [&indexes](BandPrintEvent& event) { indexes.push_back(event.context.recordIndex); };
    m_report.setCountPages(false);
    const Document document = m_report.build();
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(rows(document, 1).size(), 25);
    EXPECT_EQ(rows(document, 2), (QStringList{QStringLiteral("行25"), QStringLiteral("行26"), QStringLiteral("行27"),
                                              QStringLiteral("行28"), QStringLiteral("行29")}));
    ASSERT_EQ(indexes.size(), 30u);
    EXPECT_EQ(indexes.front(), 0);
    EXPECT_EQ(indexes.back(), 29);
}

TEST_F(RecordFeedTest, NewPageFromTheFeedBreaksAtOnceWithFooterAndHeader)
{
    m_count = 6;
    std::vector<int> pagesBegun;
    m_report.startPage = [&pagesBegun](int page) { pagesBegun.push_back(page); };
    m_feed = [this](int index) {
        // The break comes before the record's own row prints: record 2 opens page 2 and record 4
        // page 3. pageNumber() already gives the new page when newPage() returns.
        if (index == 2 || index == 4) {
            m_report.newPage();
            EXPECT_EQ(m_report.pageNumber(), index == 2 ? 2 : 3);
        }
    };
    m_report.setCountPages(false);
    const Document document = m_report.build();
    ASSERT_EQ(document.pageCount(), 3);
    EXPECT_EQ(rows(document, 2), (QStringList{QStringLiteral("行2"), QStringLiteral("行3")}));
    for (const Page& page : document.pages)
        EXPECT_EQ(page.itemsNamed(QStringLiteral("foot")).size(), 1u) << page.number;
    EXPECT_EQ(pagesBegun, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m_report.pageNumber(), 0); // only while building
}

TEST_F(RecordFeedTest, DetachedChildPrintsNothingAndAnEmptyBandLeavesThePageEmpty)
{
    m_count = 3;
    Band& heading = m_report.addBand(BandKind::Child, QStringLiteral("heading"), 8);
    heading.add<Label>(QStringLiteral("headingText"), QRectF(0, 0, 40, 5), QStringLiteral("見出し"));
    heading.setStartsNewPage(true);
    // The child set here is the one printed for this same record: the heading for 0, nothing for
    // 1, the row for 2. So 行0 and 行1 are written to the label but never print.
    m_feed = [&](int index) { m_container->setChild(index == 0 ? &heading : index == 1 ? nullptr : m_row); };
    m_report.setCountPages(false);
    const Document document = m_report.build();
    // The heading begins the first page although the empty container printed before it.
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("headingText")).size(), 1u);
    EXPECT_EQ(rows(document, 1), QStringList{QStringLiteral("行2")});
}

TEST_F(RecordFeedTest, WithoutRecordsAReportThatDoesNotPrintWhenEmptyHasNoPages)
{
    m_report.setPrintIfEmpty(false);
    // The feed's first answer is false, so there is no record at all; the flag alone decides
    // between no page and one.
    EXPECT_EQ(m_report.build().pageCount(), 0);
    m_report.setPrintIfEmpty(true);
    m_next = 0;
    EXPECT_EQ(m_report.build().pageCount(), 1);
}

TEST_F(RecordFeedTest, BodyRunsInColumnsThenOnTheNextPage)
{
    m_count = 60;
    PageSetup& setup = m_report.pageSetup();
    setup.columns = 2;
    setup.columnSpace = 10;
    m_report.setCountPages(false);
    const Document document = m_report.build();
    // 25 rows a column, two columns a page.
    ASSERT_EQ(document.pageCount(), 2);
    const auto items = document.pages[0].itemsNamed(QStringLiteral("text"));
    ASSERT_EQ(items.size(), 50u);
    EXPECT_DOUBLE_EQ(setup.columnWidth(), (210.0 - 20 - 10) / 2);
    // A column fills to its foot before the next begins, so item 25 heads the second one, at 10 +
    // 90 + 10 = 110 mm from the left edge.
    EXPECT_DOUBLE_EQ(items[25]->rect.left(), items[0]->rect.left() + setup.columnWidth() + 10);
    EXPECT_DOUBLE_EQ(items[25]->rect.top(), items[0]->rect.top());
    EXPECT_EQ(items[25]->text(), QStringLiteral("行25"));
    // The page header keeps to the left margin.
    EXPECT_DOUBLE_EQ(document.pages[1].itemsNamed(QStringLiteral("page")).front()->rect.left(), 10);
    EXPECT_EQ(rows(document, 2).size(), 10);
}

TEST_F(RecordFeedTest, NewColumnGoesToTheNextColumnAndAfterTheLastToANewPage)
{
    m_count = 5;
    m_report.pageSetup().columns = 2;
    m_feed = [this](int index) {
        if (index == 2 || index == 4)
            m_report.newColumn();
        // Columns count from 0, so 1 is the second. At record 4 that last column is left, which
        // opens page 2.
        if (index == 2) {
            EXPECT_EQ(m_report.columnNumber(), 1);
        }
    };
    m_report.setCountPages(false);
    const Document document = m_report.build();
    ASSERT_EQ(document.pageCount(), 2);
    const auto first = document.pages[0].itemsNamed(QStringLiteral("text"));
    ASSERT_EQ(first.size(), 4u);
    EXPECT_DOUBLE_EQ(first[2]->rect.top(), first[0]->rect.top());
    EXPECT_GT(first[2]->rect.left(), first[1]->rect.left());
    EXPECT_EQ(rows(document, 2), QStringList{QStringLiteral("行4")});
}

struct CsvCase {
    const char* name;
    QList<QStringList> rows;
    QString text;
};

class CsvTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvTest, ValuesAreQuotedOnlyWhereTheyMustBe)
{
    EXPECT_EQ(csvText(GetParam().rows), GetParam().text);
}

// A comma, a quote or a line break in a value puts it in quotes, and quotes inside are doubled. An
// empty value stays empty after its comma, and a row without values still gives its line ending.
INSTANTIATE_TEST_SUITE_P(
    Rows, CsvTest,
    ::testing::Values(
        CsvCase{"plain", {{QStringLiteral("001"), QStringLiteral("山田　太郎")}}, QStringLiteral("001,山田　太郎\r\n")},
        CsvCase{"comma", {{QStringLiteral("a,b"), QString()}}, QStringLiteral("\"a,b\",\r\n")},
        CsvCase{"quote", {{QStringLiteral("髙橋\"様\"")}}, QStringLiteral("\"髙橋\"\"様\"\"\"\r\n")},
        CsvCase{"lineBreak", {{QStringLiteral("一\n二")}, {}}, QStringLiteral("\"一\n二\"\r\n\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
