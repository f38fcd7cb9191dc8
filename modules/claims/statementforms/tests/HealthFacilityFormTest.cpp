// 様式第九 of the revisions from May 2008: lines, emergency remarks, special care items and
// specified-resident lines paging apart; the designated-disease care; the special care items
// grouped by disease in the latest revision; certificates and the marks of each revision.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/Output.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// Builds the one-block statement the tests below start from; they reach its payer through
// KohiBetu.front() and add emergency records, items or residents. Meal lines get codes from 501111
// and service lines codes from 521111. The meals go in first, so a layout has to pass over them to
// fill its first row.
THknRepKyotaku healthStatement(int lines, int meals = 0)
{
    THknRepKyotaku statement = sampleStatement();
    statement.NyusyoDate = QStringLiteral("平成24年06月01日");
    // A blank discharge date is sixteen spaces, not an empty string: the width of a date such as
    // the admission's, counting two columns for a Japanese character and one for a digit.
    statement.TaisyoDate = QString(16, QLatin1Char(' '));
    statement.NyusyoJitNissu = QStringLiteral("30");
    statement.Syusyobyo = QStringLiteral("脳梗塞");
    THknRepKohiBetu& payer = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
    // A meal line carries 7777 units, so a single one counted by mistake would show at once in the
    // small totals of the service lines.
    for (int i = 0; i < meals; ++i)
        addLine(payer, QStringLiteral("食事%1").arg(i + 1), QStringLiteral("50%1").arg(1111 + i), QStringLiteral("1"),
                QStringLiteral("1"), QStringLiteral("7777"));
    // Line i is worth 100 * (i + 1) units, so three lines give 100 + 200 + 300 = 600 and a lost or
    // repeated line changes the sum. The 10 public units per line add up separately: two lines
    // give 20.
    for (int i = 0; i < lines; ++i)
        addLine(payer, QStringLiteral("保健施設%1").arg(i + 1), QStringLiteral("52%1").arg(1111 + i), QStringLiteral("800"),
                QStringLiteral("1"), QString::number(100 * (i + 1)))
            .KohiServiceTensu = QStringLiteral("10");
    payer.Syukei.TensuGokei = QStringLiteral("1234");
    payer.Syukei.Tanka = QStringLiteral("10");
    // The three figures agree with each other: 250 units at ten yen make 2500 yen, of which 2250
    // is claimed and 250 is left to pay.
    payer.Syukei.Iryohi[0].Tensu = QStringLiteral("250");
    payer.Syukei.Iryohi[0].Seikyu = QStringLiteral("2250");
    payer.Syukei.Iryohi[0].Futan = QStringLiteral("250");
    return statement;
}

// The lists of one block are split independently but share the pages, so the longest list sets the
// page count. With 7 lines and 13 remarks on RKR00631 the lines need two pages and the remarks 6 +
// 6 + 1, so three pages come out and the last has no lines.
TEST(HealthFacilityFormTest, LinesRemarksItemsAndResidentsPageApart)
{
    const struct {
        const FormDefinition* form;
        int lines;
        int meals;
        int remarks;  // of one emergency record; -1: none
        // One disease name per item, in order; equal neighbours belong to the same disease.
        QStringList items;
        int residents;
        // Rows expected page by page, with 0 where a list has run out. The four vectors of a case
        // need the same length: this one's size is the expected page count, and the page loop
        // below indexes itemsOnPage by it too.
        std::vector<int> linesOnPage;
        std::vector<int> remarksOnPage;
        std::vector<int> itemsOnPage;
        std::vector<int> residentsOnPage;
    } cases[] = {
        // Lines of code "50" take no row: six others on the first page, the seventh on the next.
        {&formRKR00631(), 7, 6, 13, {}, 0, {6, 1, 0}, {6, 6, 1}, {0, 0, 0}, {0, 0, 0}},
        {&formRKR00831(), 7, 6, 13, {}, 0, {4, 3, 0}, {5, 5, 3}, {0, 0, 0}, {0, 0, 0}},
        // A block of meal lines alone: its first page shows the empty row's zero sums.
        {&formRKR00631(), 0, 2, 13, {}, 0, {0, 0, 0}, {6, 6, 1}, {0, 0, 0}, {0, 0, 0}},
        {&formRKR00731(), 2, 0, -1, {"A", "A", "A"}, 3, {2, 0}, {0, 0}, {2, 1}, {2, 1}},
        // Before 2018 two items share a page whatever their diseases; from 2018 a new disease
        // opens a page.
        {&formRKR00831(), 1, 0, -1, {"A", "B", "B"}, 0, {1, 0}, {0, 0}, {2, 1}, {0, 0}},
        {&formRKR00931(), 1, 0, -1, {"A", "A", "B"}, 0, {1, 0}, {0, 0}, {2, 1}, {0, 0}},
        {&formRKR00931(), 1, 0, -1, {"A", "B", "B", "C"}, 5, {1, 0, 0}, {0, 0, 0}, {1, 2, 1}, {2, 2, 1}},
    };
    for (const auto& c : cases) {
        const std::string what = c.form->unit.toStdString() + " " + std::to_string(c.lines) + "/"
                                 + std::to_string(c.remarks) + "/" + std::to_string(c.items.size());
        THknRepKyotaku statement = healthStatement(c.lines, c.meals);
        THknRepKohiBetu& payer = *statement.KohiBetu.front();
        // The test is for zero or more because a record without remarks differs from no record at
        // all, which -1 stands for.
        if (c.remarks >= 0)
            addEmergency(payer, c.remarks);
        if (!c.items.isEmpty())
            addItems(payer, c.items);
        addResidents(payer, c.residents);
        // The form is handed over explicitly, so one service month can serve all the revisions in
        // the table.
        const report::Document document = layOut(*c.form, statement, 201204);
        // Has to stop the test on a mismatch, since the loop below indexes document.pages by the
        // expected count.
        ASSERT_EQ(document.pageCount(), static_cast<int>(c.linesOnPage.size())) << what;
        EXPECT_EQ(countsOf(document, "serviceName"), c.linesOnPage) << what;
        EXPECT_EQ(countsOf(document, "kinkyuTekiyo"), c.remarksOnPage) << what;
        EXPECT_EQ(countsOf(document, "itemName"), c.itemsOnPage) << what;
        EXPECT_EQ(countsOf(document, "residentName"), c.residentsOnPage) << what;
        // Rebuilds the sum from healthStatement's 100, 200, 300 pattern: seven lines give 2800.
        // That full sum is expected on both line pages, not a subtotal for each. Without service
        // lines it stays 0, which the first page prints as a zero.
        long long total = 0;
        for (int i = 0; i < c.lines; ++i)
            total += 100 * (i + 1);
        for (std::size_t p = 0; p < c.linesOnPage.size(); ++p) {
            const report::Page& page = document.pages[p];
            // The block's total on every page that shows lines, the meal lines left out.
            const bool sums = c.linesOnPage[p] > 0 || (c.lines == 0 && p == 0);
            EXPECT_EQ(drawnDigits(page, QStringLiteral("lineTotal")), sums ? QString::number(total) : QString())
                << what << " page " << p;
            EXPECT_EQ(drawnDigits(page, QStringLiteral("pageNumber")), QString::number(p + 1)) << what;
            EXPECT_EQ(drawnDigits(page, QStringLiteral("pageCount")), QString::number(c.linesOnPage.size())) << what;
            // The items' totals only on a page with items.
            EXPECT_EQ(drawnDigits(page, QStringLiteral("specialHokenTotal")),
                      c.itemsOnPage[p] > 0 ? QStringLiteral("1450") : QString())
                << what << " page " << p;
        }
    }
}

// Gives each field a recognisable value and checks the digits together with the number of boxes
// they stand in. Two lines, two remarks, one item and one resident keep everything on a single
// page.
TEST(HealthFacilityFormTest, ValuesStandInTheirBoxes)
{
    THknRepKyotaku statement = healthStatement(2);
    THknRepKohiBetu& payer = *statement.KohiBetu.front();
    THknRepKinkyuRyoyo& record = addEmergency(payer, 2);
    record.SyoteiSyobyo[0] = QStringLiteral("尿路感染症");
    // The start is set twice, as era text and as a date value, and the two have to name the same
    // day: Heisei 24 is 2012.
    record.SyoteiStart[0] = QStringLiteral("平成24年06月05日");
    record.SyoteiStartDate[0] = rtl::fromQDate(QDate(2012, 6, 5));
    record.SyoteiTensu = QStringLiteral("305");
    record.SyoteiNissu = QStringLiteral("7");
    // 305 units for 7 days make 2135. The goukeiTensu expected below is still 1500, so this
    // subtotal does not enter it.
    record.SyoteiSyokei = QStringLiteral("2135");
    record.RehabiriTensu = QStringLiteral("40");
    addItems(payer, {QStringLiteral("A")});
    addResidents(payer, 1);
    const report::Document document = layOut(formRKR00831(), statement, 201204);
    ASSERT_EQ(document.pageCount(), 1);
    // The entries with 16 expect the second service line, code 521112 with 200 units. The unit
    // price "10" is expected as 1000, because its two decimals fill boxes of their own.
    expectInBoxes(formRKR00831(), document, 1,
                  {{"kohiFutansyaNo", 8, 0, "12345678"}, {"nyusyoYear", 2, 0, "24"}, {"serviceCode", 6, 16, "521112"},
                   {"serviceTensu", 5, 16, "200"}, {"lineTotal", 6, 0, "300"}, {"lineKohiTotal", 6, 0, "20"},
                   {"syoteiStart1Month", 2, 0, "06"}, {"syoteiStart1Day", 2, 0, "05"}, {"syoteiSyokei", 5, 0, "2135"},
                   {"syoteiTensu", 4, 0, "305"}, {"syoteiNissu", 2, 0, "7"}, {"kinkyuStart1Year", 2, 0, "17"},
                   {"kinkyuSyokei", 5, 0, "1500"}, {"rehabiriTensu", 5, 0, "40"}, {"goukeiTensu", 6, 0, "1500"},
                   {"itemNumber", 2, 0, "10"}, {"itemHokenTanisu", 5, 0, "500"}, {"specialHokenTotal", 6, 0, "1450"},
                   {"unitsTotal", 6, 0, "1234"}, {"unitPrice", 4, 0, "1000"}, {"iryoTensu", 6, 0, "250"},
                   {"iryoSeikyu", 6, 0, "2250"}, {"residentCode", 6, 0, "590111"}});
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawnText(page, QStringLiteral("syoteiSyobyo1")), QStringLiteral("尿路感染症"));
    EXPECT_EQ(drawnText(page, QStringLiteral("syoteiEra1")), QStringLiteral("平成"));
    EXPECT_EQ(drawnText(page, QStringLiteral("specialSyobyo")), QStringLiteral("部の傷病"));
    EXPECT_TRUE(sheetTexts(page).contains(QStringLiteral("所定疾患施設療養費等")));
    EXPECT_TRUE(sheetTexts(page).contains(QStringLiteral("特別療養費")));
    EXPECT_TRUE(page.texts().contains(QStringLiteral("１０円／点・単位")));
    EXPECT_TRUE(page.texts().contains(QStringLiteral("（介護保健施設サービス）")));
    // Also leaves a picture of the page for checking by eye; the test fails if it cannot be saved.
    EXPECT_TRUE(report::renderImage(document, 1, 100).save(shotPath(QStringLiteral("RKR00831"), "forms54c")));

    // The earlier layout has no designated-disease block.
    const report::Page earlier = layOut(formRKR00731(), statement, 201004).pages.front();
    // The statement still holds the designated-disease values set above, so their absence here
    // comes from the form and not from empty data.
    EXPECT_TRUE(earlier.itemsNamed(QStringLiteral("syoteiSyokei")).empty());
    EXPECT_EQ(drawnDigits(earlier, QStringLiteral("kinkyuSyokei")), QStringLiteral("1500"));
    EXPECT_TRUE(sheetTexts(earlier).contains(QStringLiteral("緊急時施設療養費")));
}

// The disease box: the part's disease on every page before 2018, even with no item left; from
// 2018 the disease of the page's items with full-width commas, only on pages with items.
TEST(HealthFacilityFormTest, TheDiseaseBoxFollowsTheRevision)
{
    const struct {
        const FormDefinition* form;
        std::vector<QString> diseases;
    } cases[] = {{&formRKR00831(), {QStringLiteral("部の傷病"), QStringLiteral("部の傷病"), QStringLiteral("部の傷病")}},
                 {&formRKR00931(), {QStringLiteral("肺炎，心不全"), QStringLiteral("骨折"), QString()}}};
    for (const auto& c : cases) {
        // Nine lines are there to force a third page. RKR00831 takes four a page, giving 4 + 4 +
        // 1, while the two items run out earlier, so at least one page has lines but no item.
        THknRepKyotaku statement = healthStatement(9);
        addItems(*statement.KohiBetu.front(), {QStringLiteral("肺炎,心不全"), QStringLiteral("骨折")});
        const report::Document document = layOut(*c.form, statement, 201904);
        ASSERT_EQ(document.pageCount(), 3) << c.form->unit.toStdString();
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(drawnText(document.pages[static_cast<std::size_t>(p)], QStringLiteral("specialSyobyo")),
                      c.diseases[static_cast<std::size_t>(p)])
                << c.form->unit.toStdString() << " page " << p;
    }
}

// Names of 31 bytes or more and remarks of 45 or more print in two lines.
TEST(HealthFacilityFormTest, LongItemTextsTakeTwoLines)
{
    const struct {
        int nameBytes;
        int remarkBytes;
        std::size_t nameLines;
        std::size_t remarkLines;
    } cases[] = {{30, 44, 1, 1}, {31, 45, 2, 2}};
    // Both cases sit right at the limits: 30 and 44 bytes still fit one line, 31 and 45 do not.
    // The texts are plain ASCII, so the character counts passed to QString are also byte counts.
    for (const auto& c : cases) {
        THknRepKyotaku statement = healthStatement(1);
        addItems(*statement.KohiBetu.front(), {QStringLiteral("A")});
        TTokuteiMeisai& item = *statement.KohiBetu.front()->TokuteiSinryo.front()->Items.front();
        item.Name = QString(c.nameBytes, QLatin1Char('n'));
        item.Tekiyo = QString(c.remarkBytes, QLatin1Char('r'));
        // Page is held by value on purpose: the document is a temporary, and a reference to its
        // front page would dangle after this statement.
        const report::Page page = layOut(formRKR00631(), statement, 200805).pages.front();
        // A wrapped text is drawn as two items under the same name, so counting the items counts
        // the lines.
        EXPECT_EQ(page.itemsNamed(QStringLiteral("itemName")).size(), c.nameLines) << c.nameBytes;
        EXPECT_EQ(page.itemsNamed(QStringLiteral("itemTekiyo")).size(), c.remarkLines) << c.remarkBytes;
    }
}

// A certificate: the first block, its insurance cost 1234 units at 10.00 yen (12340 yen), the
// special treatment's ten yen a unit (2500 yen) and no public or claim values.
TEST(HealthFacilityFormTest, CertificatePrintsTheFirstBlockWithTheCosts)
{
    THknRepKyotaku statement = healthStatement(1);
    addItems(*statement.KohiBetu.front(), {QStringLiteral("A")});
    // A second payer block with a line of its own, which a certificate has to leave out.
    addLine(addPayer(statement, QStringLiteral("88888888"), QStringLiteral("1111111")), QStringLiteral("公費"),
            QStringLiteral("521111"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    for (const FormDefinition* form : {&formRKR00631(), &formRKR00931()}) {
        // The ordinary print gives both blocks a page, which shows that the single page below
        // comes from the certificate flag and not from the data.
        ASSERT_EQ(layOut(*form, statement, 201805).pageCount(), 2);
        const report::Document document = layOut(*form, statement, 201805, true);
        ASSERT_EQ(document.pageCount(), 1) << form->unit.toStdString();
        const report::Page& page = document.pages.front();
        EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QStringLiteral("12340"));
        EXPECT_EQ(drawnDigits(page, QStringLiteral("iryoFutan")), QStringLiteral("2500"));
        EXPECT_EQ(drawnDigits(page, QStringLiteral("iryoTensu")), QStringLiteral("250"));
        // The ordinary data does hold values for several of these, such as the payer number, 10
        // public units on the line and a claim of 2250, so the certificate has to suppress them.
        for (const char* blank : {"kohiFutansyaNo", "kohiServiceTensu", "hokenRitu", "hokenSeikyu", "iryoSeikyu",
                                  "iryoRitu", "kohiIryoTensu", "itemKohiKaisu", "specialKohiTotal", "lineKohiTotal"})
            EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << blank;
        EXPECT_EQ(drawnText(page, QStringLiteral("title")), QStringLiteral("　　　 サービス提供証明書"));
    }
}

// The marks are compared as one joined string, so an extra mark, a missing one or a changed order
// fails. In the first table care levels 3, 4 and 7 circle care1, care2 and care5, and 8 circles
// careSupport.
TEST(HealthFacilityFormTest, MarksFollowTheUnitAndTheServiceMonth)
{
    const struct {
        const FormDefinition* form;
        int serviceYM;
        int level;
        int discharge;
        int before;
        const char* marks;
        bool ninthWords;
    } cases[] = {
        {&formRKR00631(), 200805, 3, 1, 1, "care1,jokyo1", false},   // no pre-admission status
        {&formRKR00631(), 200805, 2, 2, 0, "", false},                // code 2 marks nothing
        {&formRKR00731(), 201004, 8, 8, 8, "careSupport,jokyo8,mae8", false},
        {&formRKR00831(), 201204, 7, 9, 9, "care5", false},         // no choice 9 before 2018
        {&formRKR00931(), 201804, 4, 9, 9, "care2,jokyo9,mae9", true},
    };
    for (const auto& c : cases) {
        THknRepKyotaku statement = healthStatement(1);
        statement.Riyosya.YokaigoKbn = c.level;
        statement.TaisyoGoJotai = c.discharge;
        // TyusiRiyu supplies the pre-admission status here: its 8 is expected as mae8 on RKR00731.
        statement.TyusiRiyu = c.before;
        const report::Page page = layOut(*c.form, statement, c.serviceYM).pages.front();
        const std::string what = c.form->unit.toStdString() + " " + std::to_string(c.level);
        EXPECT_EQ(valueMarks(page).join(QLatin1Char(',')), QString::fromLatin1(c.marks)) << what;
        EXPECT_EQ(drawnText(page, QStringLiteral("jokyo9Text")), c.ninthWords ? QStringLiteral("９．介護医療院") : QString())
            << what;
    }
    // From May 2019 the latest unit circles the eras of the certification start and the
    // admission in place of their names; an era of neither name circles nothing.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        const char* certStart;
        const char* marks;
    } eras[] = {{&formRKR00931(), 201904, "令和01年05月01日", ""},
                {&formRKR00931(), 201905, "令和01年05月01日", "certFromEra2,nyusyoEra1"},
                {&formRKR00931(), 201905, "昭和60年05月01日", "nyusyoEra1"},
                {&formRKR00831(), 201905, "令和01年05月01日", ""}};
    for (const auto& e : eras) {
        THknRepKyotaku statement = healthStatement(1);
        // Level 0 circles no care level, which leaves only the era marks in the joined string.
        statement.Riyosya.YokaigoKbn = 0;
        // Needs fromUtf8 because the era names are Japanese; the mark names are ASCII, so
        // fromLatin1 is enough for them.
        statement.Riyosya.NinteiStartText = QString::fromUtf8(e.certStart);
        const report::Page page = layOut(*e.form, statement, e.serviceYM).pages.front();
        const std::string what = e.form->unit.toStdString() + " " + std::to_string(e.serviceYM);
        EXPECT_EQ(valueMarks(page).join(QLatin1Char(',')), QString::fromLatin1(e.marks)) << what;
        // The era name and its circle exclude each other. A Showa certification start is not
        // circled, but the Heisei admission still is, so the admission's name is expected to be
        // missing there too. With no marks at all, the name has to be printed.
        EXPECT_EQ(drawnText(page, QStringLiteral("nyusyoEra")).isEmpty(), *e.marks != 0) << what;
    }
}

} // namespace
} // namespace statementforms
