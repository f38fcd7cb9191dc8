// 様式第十 of 2009 and 2018: eight lines and six special medical items a page, the items
// grouped by disease from 2018, the special-treatment columns of the claim totals, certificates
// and the marks of each revision.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/Output.h"

#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// Builds a form 10 statement with one payer group, adds special medical items and specified
// residents where a case needs them, and lays it out mostly as RKR00632 and RKR00732 to compare
// the two revisions. Paging is checked by counting named items on each page, positions by reading
// words back from the digit boxes, and choices by the circles drawn. The claim totals are set by
// hand and do not follow the number of lines, which lets the checks tell a printed summary value
// from a sum of the lines.
THknRepKyotaku medicalStatement(int lines)
{
    THknRepKyotaku statement = sampleStatement();
    statement.NyusyoDate = QStringLiteral("平成30年04月02日");
    // The discharge date is sixteen spaces and not an empty string, so the layouts run with a
    // padded blank.
    statement.TaisyoDate = QString(16, QLatin1Char(' '));
    statement.NyusyoJitNissu = QStringLiteral("29");
    statement.Syusyobyo = QStringLiteral("慢性心不全");
    THknRepKohiBetu& payer = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
    // Units grow by 100 a line, so each count of lines has its own sum: 100 for one line, 300 for
    // two, 4500 for nine and 5500 for ten.
    for (int i = 0; i < lines; ++i)
        addLine(payer, QStringLiteral("療養%1").arg(i + 1), QStringLiteral("53%1").arg(1111 + i), QStringLiteral("900"),
                QStringLiteral("1"), QString::number(100 * (i + 1)));
    // Stays 4500 whatever the number of lines. With two lines unitsTotal prints 4500 while
    // lineTotal prints 300, which shows that the two come from different sources.
    payer.Syukei.TensuGokei = QStringLiteral("4500");
    payer.Syukei.Tanka = QStringLiteral("1072");
    // 250 units at ten yen make 2500 yen, and the claim of 2250 is nine tenths of it. These values
    // sit in the group's totals, not in a special record, so they print even when the group has no
    // such record.
    payer.Syukei.Iryohi[0].Tensu = QStringLiteral("250");
    payer.Syukei.Iryohi[0].Seikyu = QStringLiteral("2250");
    payer.Syukei.Iryohi[0].KohiTensu = QStringLiteral("40");
    return statement;
}

TEST(MedicalFacilityFormTest, LinesAndItemsPageApartWithTheirTotals)
{
    const QStringList seven(7, QStringLiteral("A"));
    const QStringList twoDiseases{"A", "A", "A", "B", "B"};
    // The part that needs most pages sets the count, and the size of linesOnPage is the expected
    // number of pages. In the second row 9 lines, 7 items and 5 residents break as 8 + 1, 6 + 1
    // and 4 + 1 over the same two sheets. In the third, five items would fit one page, but three
    // of A and two of B open two, and the single line stays on the first.
    const struct {
        const FormDefinition* form;
        int lines;
        QStringList items;
        int residents;
        std::vector<int> linesOnPage;
        std::vector<int> itemsOnPage;
        std::vector<int> residentsOnPage;
        std::vector<QString> disease;
    } cases[] = {
        {&formRKR00632(), 9, seven, 0, {8, 1}, {6, 1}, {0, 0}, {"部の傷病", "部の傷病"}},
        {&formRKR00732(), 9, seven, 5, {8, 1}, {6, 1}, {4, 1}, {"A", "A"}},
        // From 2018 a new disease opens a page; before, six items share one whatever theirs.
        {&formRKR00732(), 1, twoDiseases, 0, {1, 0}, {3, 2}, {0, 0}, {"A", "B"}},
        {&formRKR00632(), 1, twoDiseases, 0, {1}, {5}, {0}, {"部の傷病"}},
        // Items done on page 1, lines going on: page 2 names the disease again before 2018 only.
        {&formRKR00632(), 10, {"A"}, 0, {8, 2}, {1, 0}, {0, 0}, {"部の傷病", "部の傷病"}},
        {&formRKR00732(), 10, {"A"}, 0, {8, 2}, {1, 0}, {0, 0}, {"A", ""}},
    };
    for (const auto& c : cases) {
        const std::string what = c.form->unit.toStdString() + " " + std::to_string(c.lines) + "/"
                                 + std::to_string(c.items.size());
        // A new statement for each case, because the helpers below add items and residents to it.
        THknRepKyotaku statement = medicalStatement(c.lines);
        addItems(*statement.KohiBetu.front(), c.items);
        addResidents(*statement.KohiBetu.front(), c.residents);
        // Both revisions are laid out for the same month, 201804, and still group differently, so
        // the grouping follows the form definition and not the service month.
        const report::Document document = layOut(*c.form, statement, 201804);
        // Has to stop the test on a mismatch, since the loop below indexes the pages by the
        // expected count.
        ASSERT_EQ(document.pageCount(), static_cast<int>(c.linesOnPage.size())) << what;
        EXPECT_EQ(countsOf(document, "serviceName"), c.linesOnPage) << what;
        EXPECT_EQ(countsOf(document, "itemName"), c.itemsOnPage) << what;
        EXPECT_EQ(countsOf(document, "residentName"), c.residentsOnPage) << what;
        // The sum of all lines of the group, not of one page: with nine lines, page 2 shows only
        // the line of 900 and still has to print 4500.
        long long total = 0;
        for (int i = 0; i < c.lines; ++i)
            total += 100 * (i + 1);
        for (std::size_t p = 0; p < c.linesOnPage.size(); ++p) {
            const report::Page& page = document.pages[p];
            // RKR00632 prints the disease text of the record, RKR00732 that of the items on the
            // page, hence A and then B for two diseases and an empty text on a page without items.
            EXPECT_EQ(drawnText(page, QStringLiteral("specialSyobyo")), c.disease[p]) << what << " page " << p;
            // The total is 1450 for one, five or seven items alike and repeats on each page that
            // shows items; a page without items leaves it blank.
            EXPECT_EQ(drawnDigits(page, QStringLiteral("specialHokenTotal")),
                      c.itemsOnPage[p] > 0 ? QStringLiteral("1450") : QString())
                << what << " page " << p;
            EXPECT_EQ(drawnDigits(page, QStringLiteral("lineTotal")), c.linesOnPage[p] > 0 ? QString::number(total) : QString())
                << what << " page " << p;
            // The special-treatment columns of the claim totals stand on every page.
            EXPECT_EQ(drawnDigits(page, QStringLiteral("iryoTensu")), QStringLiteral("250")) << what;
        }
    }
}

TEST(MedicalFacilityFormTest, ValuesStandInTheirBoxes)
{
    THknRepKyotaku statement = medicalStatement(2);
    THknRepKohiBetu& payer = *statement.KohiBetu.front();
    // Both items carry the same disease text, so the grouping of this revision keeps them on one
    // page, as the page count below requires.
    addItems(payer, {QStringLiteral("肺炎,心不全"), QStringLiteral("肺炎,心不全")});
    // Set on the second item only, so the 3 has to appear one row down, at offset 16, in
    // itemKohiKaisu.
    payer.TokuteiSinryo.front()->Items[1]->KohiKaisu = QStringLiteral("3");
    addResidents(payer, 1);
    const report::Document document = layOut(formRKR00732(), statement, 201804);
    ASSERT_EQ(document.pageCount(), 1);
    // An offset of 16 reads the second row: 531112 is the code of the second line. The sum of the
    // two lines, 100 + 200 = 300, stands beside the group's 4500 units without either replacing
    // the other.
    expectInBoxes(formRKR00732(), document, 1,
                  {{"kohiJukyusyaNo", 7, 0, "7654321"}, {"nyusyoMonth", 2, 0, "04"}, {"nyusyoJitNissu", 2, 0, "29"},
                   {"serviceCode", 6, 16, "531112"}, {"lineTotal", 6, 0, "300"}, {"itemNumber", 2, 16, "11"},
                   {"itemTanisu", 4, 0, "250"}, {"itemKohiKaisu", 2, 16, "3"}, {"specialHokenTotal", 5, 0, "1450"},
                   {"specialKohiTotal", 5, 0, "300"}, {"unitsTotal", 6, 0, "4500"}, {"unitPrice", 4, 0, "1072"},
                   {"iryoTensu", 6, 0, "250"}, {"kohiIryoTensu", 6, 0, "40"}, {"iryoSeikyu", 6, 0, "2250"},
                   {"residentCost", 6, 0, "42780"}});
    const report::Page& page = document.pages.front();
    // The half-width commas of the items' disease print full-width.
    EXPECT_EQ(drawnText(page, QStringLiteral("specialSyobyo")), QStringLiteral("肺炎，心不全"));
    EXPECT_EQ(drawnText(page, QStringLiteral("syusyobyo")), QStringLiteral("慢性心不全"));
    EXPECT_TRUE(page.texts().contains(QStringLiteral("（介護療養施設サービス）")));
    EXPECT_TRUE(page.texts().contains(QStringLiteral("１０円／単位")));
    EXPECT_TRUE(page.texts().contains(QStringLiteral("入院年月日")));
    EXPECT_TRUE(report::renderImage(document, 1, 100).save(shotPath(QStringLiteral("RKR00732"), "forms54c")));

    // A group without a special record leaves the part empty but prints its totals' columns.
    const report::Page plain = layOut(formRKR00632(), medicalStatement(1), 201004).pages.front();
    EXPECT_TRUE(plain.itemsNamed(QStringLiteral("itemName")).empty());
    EXPECT_TRUE(plain.itemsNamed(QStringLiteral("specialSyobyo")).empty());
    EXPECT_EQ(drawnDigits(plain, QStringLiteral("iryoSeikyu")), QStringLiteral("2250"));
}

// The specified-resident block heads its public columns as the other columns, in the row of
// heads just above their boxes, on each sheet of form 10 from October 2005.
TEST(MedicalFacilityFormTest, SpecifiedResidentsHeadTheirPublicColumns)
{
    // The month given to formRKR00532 is the one it is laid out with, so that the definition and
    // the printed document belong together.
    const struct {
        const FormDefinition* form;
        int month;
    } cases[] = {{&formRKR00532(200604), 200604}, {&formRKR00632(), 201004}, {&formRKR00732(), 201804}};
    QTemporaryDir folder;
    for (const auto& c : cases) {
        THknRepKyotaku statement = medicalStatement(1);
        addResidents(*statement.KohiBetu.front(), 1);
        // Named by unit, so the three forms do not write over each other in the shared folder.
        const QString pdf = folder.filePath(c.form->unit + QStringLiteral(".pdf"));
        ASSERT_TRUE(report::writePdf(layOut(*c.form, statement, c.month), pdf));
        const auto words = pdfWords(pdf, 1);
        const struct {
            const char* column;
            int boxes;
            const char* head;
        } heads[] = {{"residentKohiDays", 2, "公費日数"}, {"residentKohi", 6, "公費分"}, {"residentDays", 2, "日数"}};
        for (const auto& head : heads) {
            // Takes the boxes of the column, moves up 18 to the row of heads and widens the area
            // by 12 at each side and 4 above and below, as a head can be wider than its boxes. The
            // text is compared whole, so a neighbouring head that reached into the area would fail
            // the check.
            const QRectF above = digitArea(*c.form, QString::fromLatin1(head.column), head.boxes, 0, -18).adjusted(-12, -4, 12, 4);
            EXPECT_EQ(wordsIn(words, above), QString::fromUtf8(head.head)) << c.form->unit.toStdString() << " " << head.column;
        }
    }
}

// A certificate: the first group, the special treatment's user charge ten yen a unit (250
// units, 2500 yen), its rate and claim and the public column empty.
TEST(MedicalFacilityFormTest, CertificatePrintsTheFirstGroupWithTheCosts)
{
    THknRepKyotaku statement = medicalStatement(1);
    addItems(*statement.KohiBetu.front(), {QStringLiteral("A")});
    // A second group with a payer of its own. The ordinary statement needs a page for it, and the
    // check for two pages below proves that it does print there; only then does the single page of
    // the certificate show that it was left out.
    addLine(addPayer(statement, QStringLiteral("88888888"), QStringLiteral("1111111")), QStringLiteral("公費"),
            QStringLiteral("531111"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    for (const FormDefinition* form : {&formRKR00632(), &formRKR00732()}) {
        ASSERT_EQ(layOut(*form, statement, 201804).pageCount(), 2);
        const report::Document document = layOut(*form, statement, 201804, true);
        ASSERT_EQ(document.pageCount(), 1) << form->unit.toStdString();
        const report::Page& page = document.pages.front();
        EXPECT_EQ(drawnDigits(page, QStringLiteral("iryoFutan")), QStringLiteral("2500"));
        // 4500 units at 10.72 yen.
        EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QStringLiteral("48240"));
        // The statement does hold values for several of these, such as payer 12345678, 40 public
        // units and a claim of 2250, so their absence is the certificate's doing and not missing
        // data.
        for (const char* blank : {"kohiFutansyaNo", "iryoRitu", "iryoSeikyu", "kohiIryoTensu", "kohiIryoFutan",
                                  "itemKohiTanisu", "specialKohiTotal", "hokenSeikyu"})
            EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << blank;
        // The spaces before the title are part of the compared text.
        EXPECT_EQ(drawnText(page, QStringLiteral("title")), QStringLiteral("　　　 サービス提供証明書"));
    }
}

TEST(MedicalFacilityFormTest, MarksFollowTheUnitAndTheServiceMonth)
{
    // Levels 3, 6 and 7 circle care1, care4 and care5, while 9 circles careSupport. A choice the
    // form does not offer draws no circle: a 9 for discharge and for the stay before is dropped by
    // RKR00632 and marked by RKR00732.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        int level;
        int discharge;
        int before;
        const char* marks;
    } cases[] = {
        {&formRKR00632(), 201004, 3, 9, 9, "care1"},  // no choice 9 before 2018
        {&formRKR00632(), 201004, 9, 2, 0, "careSupport"},
        {&formRKR00632(), 201004, 6, 8, 5, "care4,jokyo8,mae5"},
        {&formRKR00732(), 201804, 7, 9, 9, "care5,jokyo9,mae9"},
    };
    for (const auto& c : cases) {
        THknRepKyotaku statement = medicalStatement(1);
        statement.Riyosya.YokaigoKbn = c.level;
        statement.TaisyoGoJotai = c.discharge;
        statement.TyusiRiyu = c.before;
        const report::Page page = layOut(*c.form, statement, c.serviceYM).pages.front();
        EXPECT_EQ(valueMarks(page).join(QLatin1Char(',')), QString::fromLatin1(c.marks)) << c.form->unit.toStdString();
    }
    // The circle needs both the newer form and a month from May 2019: RKR00732 has none in 201904,
    // and RKR00632 has none even in 201905.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        const char* admission;
        const char* marks;
    } eras[] = {{&formRKR00732(), 201904, "平成31年04月01日", ""},
                {&formRKR00732(), 201905, "令和01年05月07日", "nyusyoEra2"},
                {&formRKR00632(), 201905, "令和01年05月07日", ""}};
    for (const auto& e : eras) {
        THknRepKyotaku statement = medicalStatement(1);
        // Level 0 and the cleared certification start take away their own circles, so the list of
        // marks holds nothing but the admission's era.
        statement.Riyosya.YokaigoKbn = 0;
        statement.Riyosya.NinteiStartText.clear();
        statement.NyusyoDate = QString::fromUtf8(e.admission);
        const report::Page page = layOut(*e.form, statement, e.serviceYM).pages.front();
        const std::string what = e.form->unit.toStdString() + " " + std::to_string(e.serviceYM);
        EXPECT_EQ(valueMarks(page).join(QLatin1Char(',')), QString::fromLatin1(e.marks)) << what;
        // The admission's era prints as a name only where it is not circled.
        EXPECT_EQ(drawnText(page, QStringLiteral("nyusyoEra")).isEmpty(), *e.marks != 0) << what;
    }
}

// The special treatment's 合計 of the short-stay medical-care forms 4 and 4-2 (and 4-3, 4-4) and of
// form 10 stand in five boxes each, as their item columns of units do.
TEST(MedicalFacilityFormTest, TheSpecialTreatmentTotalsHaveFiveBoxes)
{
    const struct {
        const char* what;
        const FormDefinition* form;
    } forms[] = {{"RKR00712 care", &formRKR00712(3, 200904)},    {"RKR00712 preventive", &formRKR00712(42, 200805)},
                 {"RKR00722 care", &formRKR00722(43, 201804)},   {"RKR00722 preventive", &formRKR00722(44, 202404)},
                 {"RKR00632", &formRKR00632()},                  {"RKR00732", &formRKR00732()}};
    for (const auto& f : forms)
        for (const char* name : {"specialHokenTotal", "specialKohiTotal"}) {
            // Looks the run up by name in the form's definition, so the number of boxes is checked
            // without laying out a page.
            const auto run = std::find_if(f.form->layout.digitRuns.begin(), f.form->layout.digitRuns.end(),
                                          [name](const DigitRun& r) { return r.name == QLatin1String(name); });
            // Stops before run is dereferenced, which would be undefined at end() when a form has
            // no run of that name.
            ASSERT_NE(run, f.form->layout.digitRuns.end()) << f.what << " " << name;
            EXPECT_EQ(run->boxes, 5) << f.what << " " << name;
        }

    // On the written PDF the totals of the items (1450 and 300) stand inside their five boxes.
    THknRepKyotaku statement = medicalStatement(2);
    addItems(*statement.KohiBetu.front(), {QStringLiteral("肺炎"), QStringLiteral("肺炎")});
    // One definition serves both the layout and the box positions; positions taken from another
    // variant could miss the printed digits.
    const FormDefinition& shortStay = formRKR00712(3, 200904);
    expectInBoxes(shortStay, layOut(shortStay, statement, 200904), 1,
                  {{"specialHokenTotal", 5, 0, "1450"}, {"specialKohiTotal", 5, 0, "300"}});
}

} // namespace
} // namespace statementforms
