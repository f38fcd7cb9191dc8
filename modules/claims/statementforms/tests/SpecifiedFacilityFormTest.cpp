// The specified-facility statements (forms 6-3 and 6-4) of 2006, 2009 and 2012: values in
// their boxes on the written PDF, the totals row summed from the lines on every page, the
// externally-used rows of the claim summary, certificates, and the care levels, statuses and
// captions that follow the form code and the service month.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/Output.h"

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// Builds one payer group with the given number of lines. The first two carry 1200 and 800 units,
// so two or more lines sum to 2000 and a single line to 1200; the first line alone has public
// units, 300.
THknRepKyotaku facilityStatement(int lines = 2)
{
    THknRepKyotaku statement = sampleStatement();
    statement.NyusyoDate = QStringLiteral("平成21年10月05日");
    // Sixteen blanks instead of an empty text, so the layout meets a date field that is filled but
    // holds no digits.
    statement.TaisyoDate = QString(16, QLatin1Char(' '));
    statement.NyusyoJitNissu = QStringLiteral("30");
    THknRepKohiBetu& payer = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
    payer.KohiFutan = QStringLiteral("500");
    // Units 1200, 800, then lines whose units are no number (they count 0).
    for (int i = 0; i < lines; ++i)
        addLine(payer, QStringLiteral("特定施設%1").arg(i + 1), QStringLiteral("33%1").arg(1111 + i), QStringLiteral("600"),
                QStringLiteral("2"), i == 0 ? QStringLiteral("1200") : i == 1 ? QStringLiteral("800") : QString())
            .KohiServiceTensu = i == 0 ? QStringLiteral("300") : QString();
    // These totals are given values and are not worked out from the lines: 30000 here against 2000
    // summed from the lines. The gap shows which source a total box was filled from.
    payer.Syukei.TensuGokei = QStringLiteral("30000");
    payer.Syukei.KohiTensuGokei = QStringLiteral("1000");
    // Text in hundredths of a yen: "1000" is 10.00 yen a unit, which the certificate test relies
    // on for its full cost.
    payer.Syukei.Tanka = QStringLiteral("1000");
    payer.Syukei.KeikakuTensu = QStringLiteral("16000");
    payer.Syukei.GendoTensu = QStringLiteral("15000");
    payer.Syukei.GendogaiTensu = QStringLiteral("700");
    return statement;
}

// One parameter set: a form, a month in which the dispatch table reaches its unit, and what
// differs on its sheet. The name also becomes the test's suffix and the image's file name, so it
// must be unique and hold just letters, digits and underscores.
struct Unit {
    const char* name;
    // A function and not a reference, so that the form is fetched when a test runs and not while
    // the parameters are being registered.
    const FormDefinition* (*form)();
    // Year times 100 plus month: 200804 is April 2008.
    int serviceYM;
    bool threeRows;  // the third externally-used row
};
// These wrappers fix the form code, since the parameter's function takes none. Code 63 gives form
// 6-3 and code 64 the preventive form 6-4.
const FormDefinition* rkr00363() { return &formRKR00363(63); }
const FormDefinition* rkr00463Preventive() { return &formRKR00463(64); }
const FormDefinition* rkr00563() { return &formRKR00563(63); }

class SpecifiedFacilityFormTest : public ::testing::TestWithParam<Unit> {};

TEST_P(SpecifiedFacilityFormTest, ValuesStandInTheirBoxesAndTheSummaryStartsWithTheExternallyUsedRows)
{
    const Unit& unit = GetParam();
    const FormDefinition& form = *unit.form();
    const report::Document document = layOut(form, facilityStatement(), unit.serviceYM);
    // Stops the test here on a wrong page count, because the first page is taken from the document
    // below.
    ASSERT_EQ(document.pageCount(), 1);
    // The values differ from each other so that a swapped box shows. 331112 is the second line's
    // code, "33" followed by 1111 + 1; lineTotal is 1200 + 800; lineKohiTotal is the 300 of the
    // first line, the second having none.
    std::vector<BoxCase> cases = {
        {"kohiFutansyaNo", 8, 0, "12345678"}, {"nyusyoYear", 2, 0, "21"},     {"nyusyoJitNissu", 2, 0, "30"},
        {"serviceCode", 6, 20, "331112"},     {"serviceTensu", 5, 0, "1200"}, {"lineTotal", 6, 0, "2000"},
        {"lineKohiTotal", 6, 0, "300"},       {"keikakuTensu", 6, 0, "16000"}, {"gendoTensu", 6, 0, "15000"},
        {"unitsTotal", 6, 0, "30000"},        {"kohiUnitsTotal", 6, 0, "1000"}, {"unitPrice", 4, 0, "1000"},
        {"hokenRitu", 3, 0, "90"},            {"kohiFutan", 6, 0, "500"}};
    // The statement carries 700 in this field for each form, but the box is looked up just where
    // the form has the third row.
    if (unit.threeRows)
        cases.push_back({"gendogaiTensu", 6, 0, "700"});
    expectInBoxes(form, document, 1, cases);
    const report::Page& page = document.pages.front();
    // Checks both directions: the 700 must appear on the form with three rows and must leave no
    // item at all on the other two.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("gendogaiTensu")).empty(), !unit.threeRows);
    const QStringList texts = page.texts();
    // The third row pushes the numbering of the captions after it down by one, so the user's
    // charge moves from ⑦ to ⑧.
    EXPECT_TRUE(texts.contains(unit.threeRows ? QStringLiteral("⑧利用者負担額（円）") : QStringLiteral("⑦利用者負担額（円）")));
    EXPECT_TRUE(texts.contains(QStringLiteral("①外部利用型給付上限単位数")));
    EXPECT_TRUE(report::renderImage(document, 1, 100).save(shotPath(QString::fromLatin1(unit.name), "forms54c")));
}

TEST_P(SpecifiedFacilityFormTest, ElevenLinesAPageWithTheLinesTotalOnEach)
{
    const FormDefinition& form = *GetParam().form();
    // 11 lines fill a page exactly, 12 carry one line over, and 23 fill two pages and start a
    // third.
    for (const int lines : {11, 12, 23}) {
        const report::Document document = layOut(form, facilityStatement(lines), GetParam().serviceYM);
        // Division rounded up: (11 + 10) / 11 is 1, (12 + 10) / 11 is 2 and (23 + 10) / 11 is 3.
        const int pages = (lines + 10) / 11;
        ASSERT_EQ(document.pageCount(), pages) << lines;
        for (int p = 0; p < pages; ++p) {
            const report::Page& page = document.pages[static_cast<std::size_t>(p)];
            // The last page holds the remainder: 23 lines give 11, 11 and 1.
            EXPECT_EQ(page.itemsNamed(QStringLiteral("serviceName")).size(),
                      static_cast<std::size_t>(std::min(11, lines - 11 * p)));
            // Later pages hold lines without units, so a sum per page would give 0 there; 2000 on
            // each page proves that the sum runs over the whole group.
            EXPECT_EQ(drawnDigits(page, QStringLiteral("lineTotal")), QStringLiteral("2000")) << lines << " page " << p;
            // A statement of a single page carries no page number, and the expected text is then
            // empty.
            EXPECT_EQ(drawnDigits(page, QStringLiteral("pageNumber")), pages > 1 ? QString::number(p + 1) : QString());
        }
    }
}

// A certificate prints the first payer group, no public values, and the cost of the units at
// the unit price: 30000 units at "1000" are 300000 yen.
TEST_P(SpecifiedFacilityFormTest, CertificatePrintsTheFirstGroupAndTheFullCost)
{
    const FormDefinition& form = *GetParam().form();
    THknRepKyotaku statement = facilityStatement(1);
    addLine(addPayer(statement, QStringLiteral("88888888"), QStringLiteral("1111111")), QStringLiteral("公費"),
            QStringLiteral("331111"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    // The same statement takes two pages when it is no certificate, one for each payer group.
    // Without this check, the single page below would not prove that the second group was left
    // out.
    ASSERT_EQ(layOut(form, statement, GetParam().serviceYM).pageCount(), 2);
    const report::Document document = layOut(form, statement, GetParam().serviceYM, true);
    ASSERT_EQ(document.pageCount(), 1);
    const report::Page& page = document.pages.front();
    // 30000 units × 1000 / 100. The single line's 1200 units play no part in it.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QStringLiteral("300000"));
    for (const char* blank : {"kohiFutansyaNo", "kohiServiceTensu", "lineKohiTotal", "kohiUnitsTotal", "hokenRitu",
                              "hokenSeikyu", "kohiSeikyu", "kohiFutan"})
        EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << blank;
    EXPECT_EQ(drawnText(page, QStringLiteral("title")), QStringLiteral("　　　 サービス提供証明書"));
}

INSTANTIATE_TEST_SUITE_P(Units, SpecifiedFacilityFormTest,
                         ::testing::Values(Unit{"RKR00363", &rkr00363, 200804, false},
                                           Unit{"RKR00463_64", &rkr00463Preventive, 201004, false},
                                           Unit{"RKR00563", &rkr00563, 201904, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lays out a one-line statement after the caller has changed it, and returns a copy of the first
// page, since the document itself ends with the return statement.
report::Page facilityPage(const FormDefinition& form, int serviceYM, const std::function<void(THknRepKyotaku&)>& set)
{
    THknRepKyotaku statement = facilityStatement(1);
    set(statement);
    return layOut(form, statement, serviceYM).pages.front();
}

// Keeps the marks whose names begin with one of the prefixes, in the order the page gives them and
// not in that of the prefixes. A mark matching two prefixes would be listed twice, so callers pass
// prefixes that do not overlap.
QStringList marksNamed(const report::Page& page, const QStringList& prefixes)
{
    QStringList marks;
    for (const QString& mark : valueMarks(page))
        for (const QString& prefix : prefixes)
            if (mark.startsWith(prefix))
                marks << mark;
    return marks;
}

TEST(SpecifiedFacilityMarksTest, CareLevelsByFormCodeAndMonth)
{
    // A level belonging to the other form's group is marked by a box with the level written in it:
    // level 8 on form 63 gives 要支援１, level 5 on form 64 gives 要介護３. Level 0, and level 2 on form
    // 64, give neither oval nor box.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        int level;
        const char* marks;
        const char* framed;
        bool transitionalWords;
    } cases[] = {
        {&formRKR00363(63), 200804, 2, "care2", "", true},
        // From April 2009 the words give way to blanks; the oval stays where they stood.
        {&formRKR00463(63), 201004, 2, "care2", "", false},
        {&formRKR00563(63), 201304, 7, "care7", "", false},
        {&formRKR00363(63), 200804, 8, "careSienBox", "要支援１", true},
        {&formRKR00363(63), 200804, 0, "", "", true},
        {&formRKR00363(64), 200804, 8, "care8", "", false},
        {&formRKR00463(64), 201004, 5, "careKaigoBox", "要介護３", false},
        {&formRKR00563(64), 201304, 2, "", "", false},
    };
    for (const auto& c : cases) {
        const report::Page page = facilityPage(*c.form, c.serviceYM, [&](THknRepKyotaku& s) { s.Riyosya.YokaigoKbn = c.level; });
        const std::string what = c.form->unit.toStdString() + "/" + std::to_string(c.form->yosikiCD) + " level "
                                 + std::to_string(c.level);
        // Joining the marks into one text makes a surplus oval fail as well as a missing one.
        EXPECT_EQ(marksNamed(page, {QStringLiteral("care")}).join(QLatin1Char(',')), QString::fromUtf8(c.marks)) << what;
        // The frame has a different name on each form: careKaigo on form 64, careSien on form 63.
        const QString framed =
            drawnText(page, c.form->yosikiCD == 64 ? QStringLiteral("careKaigo") : QStringLiteral("careSien"));
        EXPECT_EQ(framed, QString::fromUtf8(c.framed)) << what;
        EXPECT_EQ(drawnText(page, QStringLiteral("careTransitional")).isEmpty(), !c.transitionalWords) << what;
    }
}

TEST(SpecifiedFacilityMarksTest, StatusesAndCaptionsFollowTheRevision)
{
    // The two choices are set apart and marked apart, as jokyo and mae. The first case sets both
    // and expects jokyo1 alone, as the 2006 form marks no mae choice; an empty thirdRow means that
    // the caption is not drawn.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        int discharge;
        int before;
        const char* marks;
        bool ninthWords;
        const char* thirdRow;
    } cases[] = {
        {&formRKR00363(63), 200804, 1, 3, "jokyo1", false, ""},
        {&formRKR00463(63), 201004, 9, 9, "", false, ""},
        {&formRKR00463(63), 201004, 6, 7, "jokyo6,mae7", false, ""},
        // Before April 2018 choice 9 is circled without its words beside it.
        {&formRKR00563(63), 201803, 9, 9, "jokyo9,mae9", false, "③外部利用型外単位数"},
        {&formRKR00563(64), 201804, 9, 9, "jokyo9,mae9", true, "③外部利用型外給付単位数"},
    };
    for (const auto& c : cases) {
        const report::Page page = facilityPage(*c.form, c.serviceYM, [&](THknRepKyotaku& s) {
            s.TaisyoGoJotai = c.discharge;
            s.TyusiRiyu = c.before;
        });
        const std::string what = c.form->unit.toStdString() + " " + std::to_string(c.serviceYM);
        EXPECT_EQ(marksNamed(page, {QStringLiteral("jokyo"), QStringLiteral("mae")}).join(QLatin1Char(',')),
                  QString::fromLatin1(c.marks))
            << what;
        // The words are checked separately from the circle, because in March 2018 choice 9 is
        // circled while its words are still absent.
        EXPECT_EQ(drawnText(page, QStringLiteral("jokyo9Text")), c.ninthWords ? QStringLiteral("９．介護医療院入所") : QString())
            << what;
        EXPECT_EQ(drawnText(page, QStringLiteral("mae9Text")), c.ninthWords ? QStringLiteral("９．介護医療院") : QString())
            << what;
        EXPECT_EQ(drawnText(page, QStringLiteral("outOfLimitCaption")), QString::fromUtf8(c.thirdRow)) << what;
    }
    // The eras of the certification start and the admission are circled from May 2019 on the
    // 2012 form only.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        const char* marks;
    } eras[] = {{&formRKR00563(63), 201904, ""}, {&formRKR00563(63), 201905, "certFromEra2,nyusyoEra1"},
                {&formRKR00463(63), 201905, ""}};
    for (const auto& e : eras) {
        // The two dates lie in different eras, 令和 and 平成, so the expected circles differ, 2 and 1,
        // and a mix-up of the two fields would show.
        const report::Page page = facilityPage(*e.form, e.serviceYM, [](THknRepKyotaku& s) {
            s.Riyosya.NinteiStartText = QStringLiteral("令和01年05月01日");
            s.NyusyoDate = QStringLiteral("平成30年04月01日");
        });
        EXPECT_EQ(marksNamed(page, {QStringLiteral("certFromEra"), QStringLiteral("nyusyoEra")}).join(QLatin1Char(',')),
                  QString::fromLatin1(e.marks))
            << e.form->unit.toStdString() << " " << e.serviceYM;
    }
}

// The subtitle and the form number follow the unit and the form code.
TEST(SpecifiedFacilityMarksTest, TitlesByUnitAndFormCode)
{
    const struct {
        const FormDefinition* form;
        const char* subtitle;
        const char* number;
    } cases[] = {{&formRKR00363(63), "（特定施設入居者生活介護・地域密着型特定施設入居者生活介護）", "様式第六（三）"},
                 {&formRKR00563(63),
                  "（特定施設入居者生活介護（短期利用以外）・地域密着型特定施設入居者生活介護（短期利用以外））",
                  "様式第六（三）"},
                 {&formRKR00563(64), "　　　　（介護予防特定施設入所者生活介護）", "様式第六（四）"},
                 {&formRKR00463(1), "（特定施設入居者生活介護・地域密着型特定施設入居者生活介護）", "様式第六（三）"}};
    for (const auto& c : cases) {
        // One month serves all the cases, even for units the dispatch table does not reach in it:
        // the form is laid out directly, so the titles can differ by unit and code alone.
        const report::Page page = facilityPage(*c.form, 201304, [](THknRepKyotaku&) {});
        const QStringList texts = page.texts();
        // The whole text has to match, including the full-width blanks that begin the preventive
        // subtitle.
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.subtitle))) << c.form->unit.toStdString() << c.form->yosikiCD;
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.number))) << c.form->unit.toStdString() << c.form->yosikiCD;
    }
}

} // namespace
} // namespace statementforms
