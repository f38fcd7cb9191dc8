// 様式第八 of 2006 and 2009: eleven or ten lines a page with the totals row on each, meal
// lines left out, the specified-resident part four lines a page, the reduction rows of both
// service types, certificates and the marks that follow the service month.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/Output.h"

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

THknRepKyotaku welfareStatement(int lines, int residents = 0)
{
    THknRepKyotaku statement = sampleStatement();
    statement.NyusyoDate = QStringLiteral("平成21年06月01日");
    statement.TaisyoDate = QString(16, QLatin1Char(' '));
    statement.NyusyoJitNissu = QStringLiteral("31");
    THknRepKohiBetu& payer = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
    for (int i = 0; i < lines; ++i)
        addLine(payer, QStringLiteral("福祉施設%1").arg(i + 1), QStringLiteral("51%1").arg(1111 + i), QStringLiteral("800"),
                QStringLiteral("1"), QString::number(100 * (i + 1)))
            .KohiServiceTensu = QStringLiteral("10");
    addResidents(payer, residents);
    payer.Syukei.TensuGokei = QStringLiteral("1234");
    payer.Syukei.Tanka = QStringLiteral("1072");
    return statement;
}

TEST(LaterWelfareFormTest, LinesAndResidentsPageApartWithTheTotalsRowOnEachPage)
{
    const struct {
        const FormDefinition* form;
        int lines;
        int residents;
        std::vector<int> linesOnPage;
        std::vector<int> residentsOnPage;
    } cases[] = {{&formRKR00630(), 12, 2, {11, 1}, {2, 0}},
                 {&formRKR00730(), 11, 5, {10, 1}, {4, 1}},
                 {&formRKR00730(), 10, 9, {10, 0, 0}, {4, 4, 1}},
                 {&formRKR00630(), 1, 0, {1}, {0}}};
    for (const auto& c : cases) {
        const std::string what = c.form->unit.toStdString() + " " + std::to_string(c.lines) + "/" + std::to_string(c.residents);
        const report::Document document = layOut(*c.form, welfareStatement(c.lines, c.residents), 201004);
        ASSERT_EQ(document.pageCount(), static_cast<int>(c.linesOnPage.size())) << what;
        long long total = 0;
        for (int i = 0; i < c.lines; ++i)
            total += 100 * (i + 1);
        for (std::size_t p = 0; p < c.linesOnPage.size(); ++p) {
            const report::Page& page = document.pages[p];
            EXPECT_EQ(page.itemsNamed(QStringLiteral("serviceName")).size(), static_cast<std::size_t>(c.linesOnPage[p]))
                << what << " page " << p;
            EXPECT_EQ(page.itemsNamed(QStringLiteral("residentName")).size(), static_cast<std::size_t>(c.residentsOnPage[p]))
                << what << " page " << p;
            // The totals row stands on the pages that show lines, with the group's sums.
            EXPECT_EQ(drawnDigits(page, QStringLiteral("lineTotal")), c.linesOnPage[p] > 0 ? QString::number(total) : QString())
                << what << " page " << p;
            EXPECT_EQ(drawnDigits(page, QStringLiteral("pageNumber")),
                      c.linesOnPage.size() > 1 ? QString::number(p + 1) : QString())
                << what;
            EXPECT_EQ(drawnDigits(page, QStringLiteral("pageCount")),
                      c.linesOnPage.size() > 1 ? QString::number(c.linesOnPage.size()) : QString())
                << what;
        }
    }
}

TEST(LaterWelfareFormTest, ValuesStandInTheirBoxesAndMealLinesTakeNoRow)
{
    for (const FormDefinition* form : {&formRKR00630(), &formRKR00730()}) {
        THknRepKyotaku statement = welfareStatement(2, 1);
        // A line whose code begins with "50" neither prints nor counts in the totals row.
        addLine(*statement.KohiBetu.front(), QStringLiteral("食事"), QStringLiteral("501111"), QStringLiteral("1"),
                QStringLiteral("1"), QStringLiteral("9999"));
        statement.Riyosya.SyafukuKeigen = true;
        statement.Riyosya.SyafukuKeigenRitu = 25;
        addReduction(statement, QStringLiteral("51"), QStringLiteral("短い"));
        addReduction(statement, QStringLiteral("54"), QStringLiteral("ながいながいながいながい備考"));
        addReduction(statement, QStringLiteral("53"), QString()).Keigen = QStringLiteral("777");
        const report::Document document = layOut(*form, statement, 201004);
        ASSERT_EQ(document.pageCount(), 1);
        expectInBoxes(*form, document, 1,
                      {{"kohiFutansyaNo", 8, 0, "12345678"}, {"nyusyoYear", 2, 0, "21"}, {"serviceCode", 6, 18, "511112"},
                       {"serviceTensu", 5, 18, "200"}, {"lineTotal", 6, 0, "300"}, {"lineKohiTotal", 6, 0, "20"},
                       {"unitsTotal", 6, 0, "1234"}, {"unitPrice", 4, 0, "1072"}, {"residentCode", 6, 0, "590111"},
                       {"reductionRate", 4, 0, "0250"}, {"reduction51", 5, 0, "5000"}, {"reduction54", 5, 0, "5000"}});
        const report::Page& page = document.pages.front();
        EXPECT_EQ(page.itemsNamed(QStringLiteral("serviceName")).size(), 2u);
        EXPECT_TRUE(page.itemsNamed(QStringLiteral("reduction53")).empty());
        EXPECT_FALSE(page.texts().contains(QStringLiteral("777")));
        // A remark of 18 bytes or more shrinks below the wide one's size.
        const auto shortNote = page.itemsNamed(QStringLiteral("reductionNote51"));
        const auto longNote = page.itemsNamed(QStringLiteral("reductionNote54"));
        ASSERT_EQ(shortNote.size(), 1u);
        ASSERT_EQ(longNote.size(), 1u);
        EXPECT_LT(longNote[0]->font.pointSizeF(), shortNote[0]->font.pointSizeF());
        EXPECT_TRUE(page.texts().contains(QStringLiteral("（介護福祉施設サービス・地域密着型介護老人福祉施設入所者生活介護）")));
        EXPECT_TRUE(report::renderImage(document, 1, 100).save(shotPath(form->unit, "forms54c")));

        // Without the reduction (rate 0) the part prints nothing though rows exist.
        statement.Riyosya.SyafukuKeigen = false;
        statement.Riyosya.SyafukuKeigenRitu = 0;
        const report::Page plain = layOut(*form, statement, 201004).pages.front();
        EXPECT_TRUE(plain.itemsNamed(QStringLiteral("reductionRate")).empty());
        EXPECT_TRUE(plain.itemsNamed(QStringLiteral("reduction51")).empty());
    }
}

// A certificate: the first payer group, "サービス提供証明書", no public or claim values and the
// cost of 1234 units at 10.72 yen, 13228 yen (13228.48 truncated).
TEST(LaterWelfareFormTest, CertificatePrintsTheFirstGroupWithTheCost)
{
    THknRepKyotaku statement = welfareStatement(1, 1);
    addLine(addPayer(statement, QStringLiteral("88888888"), QStringLiteral("1111111")), QStringLiteral("公費"),
            QStringLiteral("511111"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    statement.Riyosya.SyafukuKeigen = true;
    statement.Riyosya.SyafukuKeigenRitu = 10;
    addReduction(statement, QStringLiteral("51"), QString());
    for (const FormDefinition* form : {&formRKR00630(), &formRKR00730()}) {
        ASSERT_EQ(layOut(*form, statement, 201004).pageCount(), 2);
        const report::Document document = layOut(*form, statement, 201004, true);
        ASSERT_EQ(document.pageCount(), 1);
        const report::Page& page = document.pages.front();
        EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QStringLiteral("13228"));
        EXPECT_EQ(drawnDigits(page, QStringLiteral("residentChargeTotal")), drawnDigits(page, QStringLiteral("residentCostTotal")));
        for (const char* blank : {"kohiFutansyaNo", "kohiServiceTensu", "hokenRitu", "hokenSeikyu", "kohiUnitsTotal",
                                  "reductionRate", "reduction51", "residentLimit"})
            EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << blank;
        EXPECT_EQ(drawnText(page, QStringLiteral("title")), QStringLiteral("　　　 サービス提供証明書"));
    }
}

TEST(LaterWelfareFormTest, MarksFollowTheUnitAndTheServiceMonth)
{
    const struct {
        const FormDefinition* form;
        int serviceYM;
        int level;
        int discharge;
        int before;
        const char* marks;
        const char* support;
        bool ninthWords;
    } cases[] = {
        {&formRKR00630(), 200804, 3, 1, 1, "care1,jokyo1", "", false},
        {&formRKR00630(), 200804, 8, 9, 9, "careSupport", "要支援１", false},
        {&formRKR00630(), 200804, 2, 2, 0, "", "", false},
        {&formRKR00730(), 201803, 7, 9, 9, "care5,jokyo9,mae9", "", false},
        {&formRKR00730(), 201804, 9, 8, 2, "careSupport,jokyo8,mae2", "要支援２", true},
    };
    for (const auto& c : cases) {
        THknRepKyotaku statement = welfareStatement(1);
        statement.Riyosya.YokaigoKbn = c.level;
        statement.TaisyoGoJotai = c.discharge;
        statement.TyusiRiyu = c.before;
        statement.Riyosya.KyusotiCD = 0;
        const report::Document document = layOut(*c.form, statement, c.serviceYM);
        const report::Page& page = document.pages.front();
        const std::string what = c.form->unit.toStdString() + " " + std::to_string(c.serviceYM);
        EXPECT_EQ(valueMarks(page).join(QLatin1Char(',')), QString::fromLatin1(c.marks)) << what;
        EXPECT_EQ(drawnText(page, QStringLiteral("careSupportText")), QString::fromUtf8(c.support)) << what;
        EXPECT_EQ(drawnText(page, QStringLiteral("jokyo9Text")), c.ninthWords ? QStringLiteral("９．介護医療院入所") : QString())
            << what;
    }
    // From May 2019 the later unit circles the eras of the certification start and the
    // admission in place of their names.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        const char* marks;
    } eras[] = {{&formRKR00730(), 201904, ""}, {&formRKR00730(), 201905, "certFromEra2,nyusyoEra1"},
                {&formRKR00630(), 201905, ""}};
    for (const auto& e : eras) {
        THknRepKyotaku statement = welfareStatement(1);
        statement.Riyosya.YokaigoKbn = 0;
        statement.Riyosya.NinteiStartText = QStringLiteral("令和01年05月01日");
        statement.NyusyoDate = QStringLiteral("平成30年04月01日");
        const report::Page page = layOut(*e.form, statement, e.serviceYM).pages.front();
        EXPECT_EQ(valueMarks(page).join(QLatin1Char(',')), QString::fromLatin1(e.marks))
            << e.form->unit.toStdString() << " " << e.serviceYM;
        EXPECT_EQ(drawnText(page, QStringLiteral("nyusyoEra")).isEmpty(), *e.marks != 0) << e.serviceYM;
    }
}

} // namespace
} // namespace statementforms
