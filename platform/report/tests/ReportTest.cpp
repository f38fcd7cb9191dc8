/*
 * Builds reports in memory and checks the text and place of the items on the finished pages, in
 * millimetres on a 210 by 297 page with 10 mm margins. The list tests change a SampleListReport's
 * report, bands or groups and then call build(), which starts again from the first record each
 * time. Callbacks read the list's current record while the bands print, so their results depend on
 * where the report stands then. With page counting on, a build makes two passes, so a log of band
 * events needs it off to hold each event once. The last test cuts a laid-out band directly with
 * takeTop().
 */
#include "SampleListReport.h"

#include "platform/report/BandLayout.h"
#include "platform/report/Report.h"
#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace report;
using report::testing::SampleListReport;
using report::testing::sampleRecipients;

namespace {

// The texts of a printable over the whole document, page by page.
QStringList textsOf(const Document& document, const QString& name)
{
    QStringList texts;
    for (const Page& page : document.pages) {
        for (const PageItem* item : page.itemsNamed(name))
            texts.append(item->text());
    }
    return texts;
}

// For a printable expected exactly once on the page. A failed count is reported but does not stop
// the function, as ASSERT_EQ works only where nothing is returned, so the page must hold at least
// one such item for front().
const PageItem& only(const Page& page, const QString& name)
{
    const auto items = page.itemsNamed(name);
    EXPECT_EQ(items.size(), 1u) << name.toStdString() << " on page " << page.number;
    return *items.front();
}

} // namespace

TEST(ReportTest, ListOfAThousandRecordsFillsPagesWithHeaderAndFooterOnEach)
{
    SampleListReport list(sampleRecipients(1000));
    const Document document = list.report().build();

    const int perPage = SampleListReport::rowsPerPage();
    // 1000 records at 40 a page fill 25 pages with no rest, so the check of 40 codes below holds
    // for the last page too.
    ASSERT_EQ(perPage, 40);
    ASSERT_EQ(document.pageCount(), 25);
    EXPECT_EQ(document.pageSize, QSizeF(210, 297));

    for (const Page& page : document.pages) {
        EXPECT_EQ(only(page, QStringLiteral("qrlReportTitle")).text(), QStringLiteral("利用者一覧表"));
        EXPECT_EQ(only(page, QStringLiteral("qrlSystemName")).text(), QString::fromUtf8(SampleListReport::kSystemName));
        EXPECT_EQ(page.itemsNamed(QStringLiteral("qrdCode")).size(), 40u) << "page " << page.number;
        // The footer stands at the foot of the page, the header at its top.
        EXPECT_DOUBLE_EQ(only(page, QStringLiteral("qrlReportTitle")).rect.top(), 10.0);
        // The footer band begins at 297 - 10 - 10 = 277 mm and the label stands 3 mm down in it.
        EXPECT_DOUBLE_EQ(only(page, QStringLiteral("qrlSystemName")).rect.top(), 297.0 - 10 - 10 + 3);
    }
    EXPECT_EQ(only(document.pages.front(), QStringLiteral("qrlPage")).text(), QStringLiteral("1 / 25 頁"));
    EXPECT_EQ(only(document.pages[1], QStringLiteral("qrlPage")).text(), QStringLiteral("2 / 25 頁"));
    EXPECT_EQ(only(document.pages.back(), QStringLiteral("qrlPage")).text(), QStringLiteral("25 / 25 頁"));

    // Every record once, in order, each row below the one before, inside the body.
    const QStringList codes = textsOf(document, QStringLiteral("qrdCode"));
    ASSERT_EQ(codes.size(), 1000);
    for (int i = 0; i < codes.size(); ++i)
        ASSERT_EQ(codes[i], QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
    const Page& first = document.pages.front();
    const auto rows = first.itemsNamed(QStringLiteral("qrdName"));
    EXPECT_DOUBLE_EQ(rows.front()->rect.top(), 10.0 + SampleListReport::kHeaderHeight);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_DOUBLE_EQ(rows[i]->rect.top() - rows[i - 1]->rect.top(), SampleListReport::kDetailHeight);
    EXPECT_LE(rows.back()->rect.bottom(), 297.0 - 10 - SampleListReport::kFooterHeight);
    EXPECT_EQ(rows.front()->text(), QStringLiteral("山田　太郎"));
}

TEST(ReportTest, FirstPageHeaderAndLastPageFooterCanBeLeftOut)
{
    SampleListReport list(sampleRecipients(100));
    list.report().setFirstPageHeader(false);
    list.report().setLastPageFooter(false);
    const Document document = list.report().build();
    ASSERT_EQ(document.pageCount(), 3);

    EXPECT_TRUE(document.pages[0].itemsNamed(QStringLiteral("qrlReportTitle")).empty());
    EXPECT_EQ(document.pages[1].itemsNamed(QStringLiteral("qrlReportTitle")).size(), 1u);
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("qrlSystemName")).size(), 1u);
    EXPECT_TRUE(document.pages[2].itemsNamed(QStringLiteral("qrlSystemName")).empty());
    // Without the header the first page's rows begin at the top margin.
    EXPECT_DOUBLE_EQ(document.pages[0].itemsNamed(QStringLiteral("qrdCode")).front()->rect.top(), 10.0);
}

TEST(ReportTest, WithoutCountingThePageCountReadsZeroAndEventsRunOnce)
{
    SampleListReport list(sampleRecipients(50));
    int passes = 0;
    std::vector<bool> counting;
    // The report's event comes once a pass, not once a build, and countingPages tells the two
    // passes apart.
    list.report().beforePrint = [&](ReportPrintEvent& event) {
        ++passes;
        counting.push_back(event.countingPages);
    };
    Document document = list.report().build();
    // The first pass only counts the pages, so that the second can print the total.
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(counting, (std::vector<bool>{true, false}));
    EXPECT_EQ(only(document.pages.back(), QStringLiteral("qrlPage")).text(), QStringLiteral("2 / 2 頁"));

    // A single pass cannot know the total while it prints, so the text reads 0 for it; passes goes
    // from 2 to 3.
    list.report().setCountPages(false);
    document = list.report().build();
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(only(document.pages.back(), QStringLiteral("qrlPage")).text(), QStringLiteral("2 / 0 頁"));
}

TEST(ReportTest, EmptyReportPrintsOnePageOrNothing)
{
    SampleListReport list(sampleRecipients(0));
    Document document = list.report().build();
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_EQ(only(document.pages[0], QStringLiteral("qrlPage")).text(), QStringLiteral("1 / 1 頁"));
    EXPECT_TRUE(document.pages[0].itemsNamed(QStringLiteral("qrdCode")).empty());

    list.report().setPrintIfEmpty(false);
    EXPECT_EQ(list.report().build().pageCount(), 0);

    list.report().setPrintIfEmpty(true);
    // Refusing in the event wins over setPrintIfEmpty(true): there are no pages at all.
    list.report().beforePrint = [](ReportPrintEvent& event) { event.print = false; };
    EXPECT_EQ(list.report().build().pageCount(), 0);
}

TEST(ReportTest, GroupHeaderCanStartANewPageAndFooterReadsTheGroupsLastRecord)
{
    // Offices change every 30 recipients; each office begins a new page.
    SampleListReport list(sampleRecipients(100, 30));
    Report& report = list.report();
    // The key is read for the current record, and a value differing from the one before closes the
    // group and opens the next.
    Group& office = report.addGroup(QStringLiteral("office"), [&list] { return list.current().office; });
    office.header = &report.addBand(BandKind::GroupHeader, QStringLiteral("qrbOffice"), 8);
    office.header->setStartsNewPage(true);
    office.header->add<DataText>(QStringLiteral("qrdOfficeTitle"), QRectF(0, 0, 100, 8),
                                 [&list](const PrintContext&) { return list.current().office; });
    office.footer = &report.addBand(BandKind::GroupFooter, QStringLiteral("qrbOfficeEnd"), 6);
    office.footer->add<DataText>(QStringLiteral("qrdOfficeLast"), QRectF(0, 0, 100, 6),
                                 [&list](const PrintContext& context) {
                                     // The change of office shows only at the next record, yet the
                                     // footer must read the last one of its own group: for the
                                     // first office code 000030 with index 29, not 000031 with 30.
                                     // Both list.current() and recordIndex have to stand on that
                                     // record while the footer prints.
                                     return QStringLiteral("%1 最終 %2 (%3)").arg(list.current().office,
                                         list.current().code).arg(context.recordIndex);
                                 });
    const Document document = report.build();

    // Four offices of 30, 30, 30 and 10 recipients: one page each.
    ASSERT_EQ(document.pageCount(), 4);
    const QStringList expectedFooters = {QStringLiteral("第1事業所 最終 000030 (29)"),
                                         QStringLiteral("第2事業所 最終 000060 (59)"),
                                         QStringLiteral("第3事業所 最終 000090 (89)"),
                                         QStringLiteral("第4事業所 最終 000100 (99)")};
    for (int p = 0; p < 4; ++p) {
        const Page& page = document.pages[static_cast<std::size_t>(p)];
        const PageItem& title = only(page, QStringLiteral("qrdOfficeTitle"));
        EXPECT_EQ(title.text(), QStringLiteral("第%1事業所").arg(p + 1));
        // The group header is the first band under the page header.
        EXPECT_DOUBLE_EQ(title.rect.top(), 10.0 + SampleListReport::kHeaderHeight);
        EXPECT_EQ(only(page, QStringLiteral("qrdOfficeLast")).text(), expectedFooters[p]);
        EXPECT_EQ(only(page, QStringLiteral("qrlPage")).text(), QStringLiteral("%1 / 4 頁").arg(p + 1));
    }

    // Without the page break the groups follow one another.
    office.header->setStartsNewPage(false);
    // Three pages have room for 120 rows; the 20 not needed make space for four headers of 8 mm
    // and four footers of 6 mm, 56 mm together.
    EXPECT_EQ(report.build().pageCount(), 3);
}

TEST(ReportTest, NestedGroupsCloseInnerOnesWhenAnOuterKeyChanges)
{
    SampleListReport list(sampleRecipients(12, 6));
    Report& report = list.report();
    QStringList order;
    Group& outer = report.addGroup(QStringLiteral("outer"), [&list] { return list.current().office; });
    // Added after outer, so it lies inside it. Integer division gives keys 0, 1 and 2 for four
    // records each, which do not line up with the offices of six.
    Group& inner = report.addGroup(QStringLiteral("inner"), [&list] { return list.currentIndex() / 4; });
    const auto bandLogging = [&](const QString& name, BandKind kind) {
        Band& band = report.addBand(kind, name, 5);
        // name is captured by value because the event runs after this lambda has returned; order
        // and list outlive the build.
        band.beforePrint = [&order, &list, name](BandPrintEvent&) {
            order.append(QStringLiteral("%1@%2").arg(name).arg(list.currentIndex()));
        };
        return &band;
    };
    outer.header = bandLogging(QStringLiteral("OH"), BandKind::GroupHeader);
    outer.footer = bandLogging(QStringLiteral("OF"), BandKind::GroupFooter);
    inner.header = bandLogging(QStringLiteral("IH"), BandKind::GroupHeader);
    inner.footer = bandLogging(QStringLiteral("IF"), BandKind::GroupFooter);
    report.setCountPages(false);
    // At record 6 the office changes while the inner key stays 1. The outer change still closes
    // the inner group first, IF@5 then OF@5, and opens it again after the outer header as IH@6; at
    // record 8 only the inner group changes.
    report.build();

    // Offices: 0-5, 6-11; inner keys: 0-3, 4-7, 8-11.
    EXPECT_EQ(order, (QStringList{"OH@0", "IH@0", "IF@3", "IH@4", "IF@5", "OF@5", "OH@6", "IH@6",
                                  "IF@7", "IH@8", "IF@11", "OF@11"}));
}

TEST(ReportTest, BeforePrintCanHideABandOrChangeAPrintablesText)
{
    SampleListReport list(sampleRecipients(10));
    Band& detail = list.detail();
    // static_cast checks nothing, so the printable named qrdName must be a Label or derived from
    // it; the check below only tells whether one was found.
    auto* name = static_cast<Label*>(detail.printable(QStringLiteral("qrdName")));
    ASSERT_NE(name, nullptr);
    auto* mark = &detail.add<Label>(QStringLiteral("qrlMark"), QRectF(170, 0, 10, 6));
    std::vector<std::pair<int, bool>> afterPrints;
    detail.beforePrint = [&list, mark](BandPrintEvent& event) {
        // Records 0, 3, 6 and 9 are hidden, which takes out codes 000001, 000004, 000007 and
        // 000010.
        event.print = list.currentIndex() % 3 != 0;
        // The text is set for every record, since a label keeps what it was last given: the star
        // for record 4 would otherwise stay on the rows after it.
        mark->setText(list.currentIndex() == 4 ? QStringLiteral("★") : QString());
    };
    // Runs for hidden bands as well, with printed false, so ten records give ten entries though
    // six rows print.
    detail.afterPrint = [&afterPrints, &list](Band&, bool printed) {
        afterPrints.emplace_back(list.currentIndex(), printed);
    };
    list.report().setCountPages(false);
    const Document document = list.report().build();

    EXPECT_EQ(textsOf(document, QStringLiteral("qrdCode")),
              (QStringList{"000002", "000003", "000005", "000006", "000008", "000009"}));
    EXPECT_EQ(textsOf(document, QStringLiteral("qrlMark")), (QStringList{"", "", "★", "", "", ""}));
    // Hidden bands leave no gap.
    const auto rows = document.pages[0].itemsNamed(QStringLiteral("qrdCode"));
    EXPECT_DOUBLE_EQ(rows[1]->rect.top() - rows[0]->rect.top(), SampleListReport::kDetailHeight);
    ASSERT_EQ(afterPrints.size(), 10u);
    EXPECT_EQ(afterPrints[0], std::make_pair(0, false));
    EXPECT_EQ(afterPrints[1], std::make_pair(1, true));

    // A disabled printable does not print.
    name->setEnabled(false);
    EXPECT_TRUE(textsOf(list.report().build(), QStringLiteral("qrdName")).isEmpty());
}

TEST(ReportTest, ChildBandPrintsAfterItsParentAndCanBeSwappedInEvents)
{
    SampleListReport list(sampleRecipients(6));
    Report& report = list.report();
    Band& odd = report.addBand(BandKind::Child, QStringLiteral("qrcOdd"), 4);
    odd.add<Label>(QStringLiteral("qrlOdd"), QRectF(0, 0, 50, 4), QStringLiteral("奇数"));
    Band& even = report.addBand(BandKind::Child, QStringLiteral("qrcEven"), 7);
    even.add<Label>(QStringLiteral("qrlEven"), QRectF(0, 0, 50, 7), QStringLiteral("偶数"));
    list.detail().beforePrint = [&](BandPrintEvent& event) {
        const int index = list.currentIndex();
        // The child is chosen before the record's detail prints and follows it at once: even for
        // 0, 2 and 4, odd for 1 and 3, none for 5. The null is needed for 5, as the band would
        // otherwise keep the child of record 4.
        list.detail().setChild(index == 5 ? nullptr : index % 2 ? &odd : &even);
    };
    const Document document = report.build();
    const Page& page = document.pages[0];

    EXPECT_EQ(page.itemsNamed(QStringLiteral("qrlEven")).size(), 3u);
    EXPECT_EQ(page.itemsNamed(QStringLiteral("qrlOdd")).size(), 2u);
    const auto codes = page.itemsNamed(QStringLiteral("qrdCode"));
    const auto evens = page.itemsNamed(QStringLiteral("qrlEven"));
    // Record 0, its child of 7 mm, record 1 right after.
    EXPECT_DOUBLE_EQ(evens[0]->rect.top(), codes[0]->rect.top() + SampleListReport::kDetailHeight);
    EXPECT_DOUBLE_EQ(codes[1]->rect.top(), evens[0]->rect.top() + 7);
    EXPECT_DOUBLE_EQ(codes[2]->rect.top(), codes[1]->rect.top() + SampleListReport::kDetailHeight + 4);
}

// Holds the report and what its callbacks read, so that these outlive build() and can still be
// used afterwards. Each build() makes a new report, and m_memo then points into that one.
class MemoReportTest : public ::testing::Test {
protected:
    // One detail band per text: a code and a stretching memo 40 mm wide.
    Document build(const QStringList& texts, qreal topOffset = 0)
    {
        m_texts = texts;
        m_report = std::make_unique<Report>(QStringLiteral("記録"));
        // The source moves m_current to the record's index, and the code and the memo text are
        // then looked up by it.
        m_source = std::make_unique<CallbackDataSource>(static_cast<int>(texts.size()), [this](int i) { m_current = i; });
        m_report->setDataSource(m_source.get());
        Band& header = m_report->addBand(BandKind::PageHeader, QStringLiteral("header"), 10 + topOffset);
        header.add<DataText>(QStringLiteral("page"), QRectF(0, 0, 50, 5), pageOfPagesText);
        m_report->addBand(BandKind::PageFooter, QStringLiteral("footer"), 10);
        Band& detail = m_report->addBand(BandKind::Detail, QStringLiteral("detail"), 8);
        detail.add<DataText>(QStringLiteral("code"), QRectF(0, 0, 20, 6),
                             [this](const PrintContext&) { return QString::number(m_current); });
        // 1 mm down and 6 mm high in a band of 8 mm; a text that needs no more than the 6 mm
        // leaves the band as designed.
        m_memo = &detail.add<Memo>(QStringLiteral("memo"), QRectF(30, 1, 40, 6));
        detail.add<Line>(QStringLiteral("rule"), QRectF(25, 0, 0, 8), Line::Direction::Vertical);
        // The text has to be in place before the band is laid out, as the memo's height follows
        // from its lines.
        detail.beforePrint = [this](BandPrintEvent&) { m_memo->setText(m_texts[m_current]); };
        return m_report->build();
    }

    QStringList m_texts;
    int m_current = -1;
    std::unique_ptr<Report> m_report;
    std::unique_ptr<CallbackDataSource> m_source;
    Memo* m_memo = nullptr;
};

TEST_F(MemoReportTest, MemoGrowsItsBandLineByLine)
{
    const QString longText = QStringLiteral("本日は午前中に入浴介助を行い、昼食は全量摂取された。午後はリハビリに参加し、夕方まで穏やかに過ごされた。");
    const Document document = build({QStringLiteral("短い記録"), longText, QStringLiteral("次の記録")});
    ASSERT_EQ(document.pageCount(), 1);
    const Page& page = document.pages[0];
    const auto memos = page.itemsNamed(QStringLiteral("memo"));
    const auto codes = page.itemsNamed(QStringLiteral("code"));
    ASSERT_EQ(memos.size(), 3u);

    EXPECT_EQ(memos[0]->lines, QStringList{QStringLiteral("短い記録")});
    const PageItem& grown = *memos[1];
    ASSERT_GE(grown.lines.size(), 3);
    // Wrapping drops and adds no character: the lines put together give the text again.
    EXPECT_EQ(grown.lines.join(QString()), longText);
    EXPECT_DOUBLE_EQ(grown.rect.height(), grown.lines.size() * grown.lineHeight);
    // The band grows by what the memo needs beyond its designed 6 mm.
    const qreal grownBand = 8 + grown.rect.height() - 6;
    EXPECT_NEAR(codes[2]->rect.top() - codes[1]->rect.top(), grownBand, 1e-9);
    EXPECT_DOUBLE_EQ(codes[1]->rect.top() - codes[0]->rect.top(), 8);
}

TEST_F(MemoReportTest, GrownBandThatDoesNotFitMovesWholeToTheNextPage)
{
    // 277 mm of paper between the margins, 20 mm for header and footer: 257 mm
    // of body; 31 bands of 8 mm leave 9 mm, too little for a memo of 5 lines.
    QStringList texts;
    for (int i = 0; i < 31; ++i)
        texts.append(QStringLiteral("記録%1").arg(i));
    texts.append(QStringLiteral("一行目\n二行目\n三行目\n四行目\n五行目"));
    const Document document = build(texts);
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("memo")).size(), 31u);
    const auto moved = document.pages[1].itemsNamed(QStringLiteral("memo"));
    ASSERT_EQ(moved.size(), 1u);
    // All five lines came over together: a band that fits on an empty page is moved, not cut.
    EXPECT_EQ(moved[0]->lines.size(), 5);
    EXPECT_DOUBLE_EQ(moved[0]->rect.top(), 10 + 10 + 1);
    EXPECT_EQ(only(document.pages[1], QStringLiteral("page")).text(), QStringLiteral("2 / 2 頁"));
}

TEST_F(MemoReportTest, MemoTallerThanAPageBreaksBetweenLinesOntoTheNextPages)
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines.append(QStringLiteral("%1行目の記録").arg(i));
    const Document document = build({QStringLiteral("前の記録"), lines.join(QLatin1Char('\n')), QStringLiteral("後の記録")});
    ASSERT_GE(document.pageCount(), 2);

    QStringList printed;
    for (const Page& page : document.pages) {
        for (const PageItem* memo : page.itemsNamed(QStringLiteral("memo"))) {
            // No piece reaches into the page footer.
            EXPECT_LE(memo->rect.bottom(), 297 - 10 - 10 + 1e-6) << "page " << page.number;
            printed.append(memo->lines);
        }
        // The vertical rule is cut with the band: no piece crosses the body's foot.
        for (const PageItem* rule : page.itemsNamed(QStringLiteral("rule")))
            EXPECT_LE(std::max(rule->line.y1(), rule->line.y2()), 297 - 10 - 10 + 1e-6);
    }
    // The numbered lines make any that is lost, doubled or misplaced at a page break show up here.
    EXPECT_EQ(printed, QStringList{QStringLiteral("前の記録")} + lines + QStringList{QStringLiteral("後の記録")});
    // The long memo starts right after the first record, on the first page.
    const auto firstPageMemos = document.pages[0].itemsNamed(QStringLiteral("memo"));
    // The short record's memo and the first piece of the long one: a band too tall for any page is
    // not moved first but begins in the room that is left.
    ASSERT_EQ(firstPageMemos.size(), 2u);
    EXPECT_EQ(firstPageMemos[1]->lines.front(), QStringLiteral("1行目の記録"));
    // Its code prints once, where the band begins.
    EXPECT_EQ(textsOf(document, QStringLiteral("code")), (QStringList{"0", "1", "2"}));
}

TEST(BandLayoutTest, CutRunsAboveWhatItCannotBreak)
{
    // available is the room left and expectedCut where the band is really cut, both measured from
    // its top; the cut can only move up.
    struct Case {
        const char* name;
        PageItem item;
        qreal available;
        qreal expectedCut;
    };
    PageItem memo;
    memo.kind = ItemKind::Memo;
    memo.rect = QRectF(0, 2, 40, 20);
    // Five lines of 4 mm from 2 mm down, so the cuts between lines lie at 6, 10, 14 and 18 mm.
    memo.lines = QStringList{"a", "b", "c", "d", "e"};
    memo.lineHeight = 4;
    PageItem label;
    label.kind = ItemKind::Label;
    label.rect = QRectF(0, 5, 40, 6);
    label.lines = QStringList{"x"};
    PageItem shape;
    shape.kind = ItemKind::Shape;
    shape.rect = QRectF(0, 3, 40, 10);
    // With 13 mm the memo can give two lines, so the cut goes to 10; 14 is itself a line's end and
    // stays. The label from 5 to 11 mm cannot be split, so 8 draws back to its top at 5, while 11
    // lies just at its foot. The shape starts at 3, so 12 draws back to 3.
    const Case cases[] = {
        {"memo between lines", memo, 13, 10},
        {"memo exactly at a line", memo, 14, 14},
        {"label crossing moves down", label, 8, 5},
        {"shape crossing moves down", shape, 12, 3},
        {"label above the cut", label, 11, 11},
    };
    for (const Case& c : cases) {
        LaidOutBand band;
        band.height = 30;
        band.items = {c.item};
        // takeTop() returns the part above the cut and leaves the rest in band, which it changes;
        // hence a new band for every case.
        const LaidOutBand top = takeTop(band, c.available);
        EXPECT_DOUBLE_EQ(top.height, c.expectedCut) << c.name;
        EXPECT_DOUBLE_EQ(band.height, 30 - c.expectedCut) << c.name;
        QStringList lines;
        for (const PageItem& item : top.items)
            lines += item.lines;
        for (const PageItem& item : band.items) {
            // What remains is measured from the cut, so its items must have moved up with it, but
            // not past the new top; the small tolerance is for rounding.
            EXPECT_GE(item.rect.top(), -1e-9) << c.name;
            lines += item.lines;
        }
        // The top part first, then the rest, must give the item's lines in order, none lost or
        // repeated at the cut.
        EXPECT_EQ(lines, c.item.lines) << c.name;
    }
}
