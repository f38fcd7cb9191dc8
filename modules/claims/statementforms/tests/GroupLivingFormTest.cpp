// The group-living statements of 2006 and 2009 (forms 6 and 6-2): values in their boxes on
// the written PDF, eleven lines a page with the totals row on every page, certificates, the
// care-level marks by form code and the parts that follow the service month.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/Output.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// The base statement of these tests: one payer whose lines are numbered from 1 and carry the codes
// 321111, 321112 and so on. The payer's totals are set by hand and do not match the lines, 24930
// units each against a total of 1234, so a test can tell a total read from the record from one
// added up over the lines.
THknRepKyotaku groupStatement(int lines = 2)
{
    THknRepKyotaku statement = sampleStatement();
    statement.Riyosya.ServiceMonthText = QStringLiteral("平成22年04月01日");
    statement.NyusyoDate = QStringLiteral("平成21年10月05日");
    // Sixteen blanks mean no discharge date; the discharge boxes must then stay empty.
    statement.TaisyoDate = QString(16, QLatin1Char(' '));
    statement.NyusyoJitNissu = QStringLiteral("30");
    statement.GaihakuNissu = QStringLiteral("1");
    THknRepKohiBetu& payer = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
    payer.KohiFutan = QStringLiteral("500");
    for (int i = 0; i < lines; ++i)
        addLine(payer, QStringLiteral("認知症共同生活%1").arg(i + 1), QStringLiteral("32%1").arg(1111 + i),
                QStringLiteral("831"), QStringLiteral("30"), QStringLiteral("24930"))
            .KohiServiceTensu = QStringLiteral("24930");
    // 1234 units, 1000 of them public, at a price of 1072 hundredths of a yen. The full cost is
    // 1234 x 10.72 = 13228.48, printed as 13228 on certificates.
    payer.Syukei.TensuGokei = QStringLiteral("1234");
    payer.Syukei.KohiTensuGokei = QStringLiteral("1000");
    payer.Syukei.Tanka = QStringLiteral("1072");
    return statement;
}

// Lists the shapes whose names start with the prefix, a frame in square brackets and a circle by
// its bare name, so one string shows both which mark was drawn and how. Texts with the same prefix
// are passed over. The result is sorted, so drawing order does not matter, and a bracketed name
// sorts before the lower-case ones.
QStringList marksOf(const report::Page& page, const QString& prefix)
{
    QStringList marks;
    for (const auto& item : page.items)
        if (item.kind == report::ItemKind::Shape && item.name.startsWith(prefix))
            marks << (item.shape == report::ShapeType::Rectangle ? QStringLiteral("[%1]").arg(item.name) : item.name);
    marks.sort();
    return marks;
}

// One form under test. The name becomes part of the test's name and of the picture's file name, so
// it keeps to letters, digits and underscores, as GoogleTest asks. The form is held as a function
// and fetched when the test body runs.
struct GroupUnit {
    const char* name;
    const FormDefinition* (*form)();
};
// Wrappers that fix the form code, so that all four have the same signature: 5 for the ordinary
// form and 62 for the preventive care one, which differ in heading and in care-level marks.
const FormDefinition* rkr00420() { return &formRKR00420(5); }
const FormDefinition* rkr00420Preventive() { return &formRKR00420(62); }
const FormDefinition* rkr00520() { return &formRKR00520(5); }
const FormDefinition* rkr00520Preventive() { return &formRKR00520(62); }

class GroupLivingFormTest : public ::testing::TestWithParam<GroupUnit> {};

// Follows a statement the whole way: laid out, written to a PDF, read back as words and matched
// against the area of each field's boxes. A value that is right in the page model but printed
// beside its boxes fails here.
TEST_P(GroupLivingFormTest, EveryValueStandsInItsBoxesOnThePdf)
{
    const FormDefinition& form = *GetParam().form();
    PrintOptions options;
    options.serviceYM = 201004;
    const report::Document document = StatementFormPrinter(form).layOut(groupStatement(), options);
    ASSERT_EQ(document.pageCount(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("group.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    // dy moves the area down to a later row; rows are 20 design units apart, so serviceCode at 20
    // is the second line's 321112. The claimed 19296 and 2144 yen do not follow from 1234 units at
    // 10.72 yen, so the form prints amounts the record holds instead of working them out.
    const struct {
        const char* field;
        int boxes;
        qreal dy;
        const char* expected;
    } cases[] = {{"kohiFutansyaNo", 8, 0, "12345678"}, {"serviceMonthYear", 2, 0, "22"}, {"hihokenNo", 10, 0, "0000123456"},
                 {"nyusyoYear", 2, 0, "21"},          {"nyusyoMonth", 2, 0, "10"},      {"nyusyoDay", 2, 0, "05"},
                 {"taisyoYear", 2, 0, ""},            {"nyusyoJitNissu", 2, 0, "30"},   {"gaihakuNissu", 2, 0, "1"},
                 {"serviceCode", 6, 0, "321111"},     {"serviceCode", 6, 20, "321112"}, {"serviceTensu", 5, 0, "24930"},
                 {"kohiServiceTensu", 5, 20, "24930"}, {"lineTotal", 6, 0, "1234"},     {"lineKohiTotal", 6, 0, "1000"},
                 {"unitsTotal", 6, 0, "1234"},        {"kohiUnitsTotal", 6, 0, "1000"}, {"unitPrice", 4, 0, "1072"},
                 {"hokenRitu", 3, 0, "90"},           {"kohiRitu", 3, 0, "100"},        {"hokenSeikyu", 6, 0, "19296"},
                 {"kohiSeikyu", 6, 0, "2144"},        {"hokenFutan", 6, 0, "2144"},     {"kohiFutan", 6, 0, "500"}};
    for (const auto& c : cases)
        EXPECT_EQ(wordsIn(words, digitArea(form, QString::fromLatin1(c.field), c.boxes, 0, c.dy)),
                  QString::fromUtf8(c.expected))
            << c.field << " +" << c.dy;
    const report::Page& page = document.pages.front();
    // drawnText puts a bar between the rows of a field, so this checks the names and their order
    // at once.
    EXPECT_EQ(drawnText(page, QStringLiteral("serviceName")), QStringLiteral("認知症共同生活1|認知症共同生活2"));
    EXPECT_EQ(drawnText(page, QStringLiteral("nyusyoEra")), QStringLiteral("平成"));
    EXPECT_TRUE(page.texts().contains(form.yosikiCD == 62 ? QStringLiteral("（介護予防認知症対応型共同生活介護（短期利用以外））")
                                                           : QStringLiteral("（認知症対応型共同生活介護（短期利用以外））")));
    EXPECT_TRUE(report::renderImage(document, 1, 100).save(shotPath(QString::fromLatin1(GetParam().name), "forms54")));
}

// Tries the line counts around the limit of eleven: none, exactly full, one over, and one over two
// full pages.
TEST_P(GroupLivingFormTest, ElevenLinesAPageWithTheTotalsRowOnEach)
{
    const FormDefinition& form = *GetParam().form();
    for (const int lines : {0, 11, 12, 23}) {
        const report::Document document = StatementFormPrinter(form).layOut(groupStatement(lines), {});
        // Rounds up, with at least one page: 12 lines give 22 / 11 = 2, 23 give 33 / 11 = 3, and 0
        // lines give 0, raised to 1.
        const int pages = std::max(1, (lines + 10) / 11);
        ASSERT_EQ(document.pageCount(), pages) << lines;
        for (int p = 0; p < pages; ++p) {
            const report::Page& page = document.pages[static_cast<std::size_t>(p)];
            // What is left for page p, held between 0 and 11: 23 lines spread as 11, 11 and 1.
            EXPECT_EQ(page.itemsNamed(QStringLiteral("serviceName")).size(),
                      static_cast<std::size_t>(std::max(0, std::min(11, lines - 11 * p))));
            EXPECT_EQ(drawnDigits(page, QStringLiteral("lineTotal")), QStringLiteral("1234")) << lines;
            EXPECT_EQ(drawnDigits(page, QStringLiteral("unitsTotal")), QStringLiteral("1234")) << lines;
            // The page number prints only when there is more than one page.
            EXPECT_EQ(drawnDigits(page, QStringLiteral("pageNumber")), pages > 1 ? QString::number(p + 1) : QString());
        }
        if (pages > 1) {
            // The second page goes on with the twelfth line and repeats none of the first page's.
            EXPECT_EQ(document.pages[1].itemsNamed(QStringLiteral("serviceName")).front()->text(),
                      QStringLiteral("認知症共同生活12"));
        }
    }
    // Two payer groups each start a page; a certificate prints the first only, with the full
    // cost in place of the user charge: 1234 units at 10.72 yen are 13228 yen.
    THknRepKyotaku two = groupStatement(1);
    THknRepKohiBetu& second = addPayer(two, QStringLiteral("88888888"), QStringLiteral("1111111"));
    addLine(second, QStringLiteral("公費分"), QStringLiteral("321111"), QStringLiteral("1"), QStringLiteral("1"),
            QStringLiteral("1"));
    const report::Document claim = StatementFormPrinter(form).layOut(two, {});
    // One line in each group would fit on a single page, so the two pages come from the change of
    // payer.
    ASSERT_EQ(claim.pageCount(), 2);
    EXPECT_EQ(drawnDigits(claim.pages[1], QStringLiteral("kohiFutansyaNo")), QStringLiteral("88888888"));
    PrintOptions certificate;
    certificate.certificate = true;
    const report::Document document = StatementFormPrinter(form).layOut(two, certificate);
    ASSERT_EQ(document.pageCount(), 1);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QStringLiteral("13228"));
    // These fields must have no item at all on a certificate, not just an empty text: they belong
    // to the public payer or to the claim.
    for (const char* blank : {"kohiFutansyaNo", "kohiJukyusyaNo", "kohiServiceTensu", "lineKohiTotal", "kohiUnitsTotal",
                              "hokenRitu", "hokenSeikyu", "kohiRitu", "kohiSeikyu", "kohiFutan"})
        EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << blank;
    EXPECT_EQ(drawnText(page, QStringLiteral("title")), QStringLiteral("サービス提供証明書"));
    EXPECT_EQ(drawnText(page, QStringLiteral("claimant1")), QString());
    page.forEachItem([](const report::PageItem& item) {
        EXPECT_FALSE(item.isText() && item.text().startsWith(QStringLiteral("様式第"))) << "heading on a certificate";
    });
    EXPECT_TRUE(report::renderImage(document, 1, 100)
                    .save(shotPath(QString::fromLatin1(GetParam().name) + QStringLiteral("-certificate"), "forms54")));
}

INSTANTIATE_TEST_SUITE_P(Units, GroupLivingFormTest,
                         ::testing::Values(GroupUnit{"RKR00420", &rkr00420}, GroupUnit{"RKR00420_62", &rkr00420Preventive},
                                           GroupUnit{"RKR00520", &rkr00520}, GroupUnit{"RKR00520_62", &rkr00520Preventive}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lays out a one-line statement and returns its first page. The callback runs after the defaults
// are filled in, so whatever it sets wins. The page is returned by value, because the document it
// comes from ends with this function.
report::Page groupPage(const FormDefinition& form, int serviceYM, const std::function<void(THknRepKyotaku&)>& set)
{
    THknRepKyotaku statement = groupStatement(1);
    set(statement);
    PrintOptions options;
    options.serviceYM = serviceYM;
    return StatementFormPrinter(form).layOut(statement, options).pages.front();
}

// The level codes are not the printed levels: 3 is worded 要介護１, 8 要支援１ and 9 要支援２. A level the
// form prints is circled; one that belongs to the other kind of form is written out in a frame.
// Code 2 marks nothing on the ordinary form, while 0 on the preventive one circles care9.
TEST(GroupLivingMarksTest, CareLevelsByFormCode)
{
    const struct {
        const FormDefinition* form;
        int level;
        const char* marks;
        const char* framed;
        bool raised;
    } cases[] = {{&formRKR00420(5), 3, "care3", "", false},         {&formRKR00520(5), 7, "care7", "", false},
                 {&formRKR00420(5), 8, "[careSienBox]", "要支援１", true}, {&formRKR00520(5), 9, "[careSienBox]", "要支援２", true},
                 {&formRKR00420(5), 2, "", "", false},              {&formRKR00420(62), 9, "care9", "", false},
                 {&formRKR00520(62), 3, "[careOtherBox]", "要介護１", false},
                 {&formRKR00520(62), 8, "[careOtherBox]", "要支援１", false}, {&formRKR00420(62), 0, "care9", "", false}};
    for (const auto& c : cases) {
        const report::Page page = groupPage(*c.form, 201004, [&](THknRepKyotaku& s) { s.Riyosya.YokaigoKbn = c.level; });
        const std::string what = c.form->unit.toStdString() + "/" + std::to_string(c.form->yosikiCD) + " level "
                                 + std::to_string(c.level);
        EXPECT_EQ(marksOf(page, QStringLiteral("care")).join(QLatin1Char(',')), QString::fromLatin1(c.marks)) << what;
        // The framed wording has its own field on each kind of form: careOther on the preventive
        // one, careSien on the ordinary one.
        const QString framed = drawnText(page, c.form->yosikiCD == 62 ? QStringLiteral("careOther") : QStringLiteral("careSien"));
        EXPECT_EQ(framed, QString::fromUtf8(c.framed)) << what;
        if (c.form->yosikiCD == 5) {
            const auto line = page.itemsNamed(QStringLiteral("careLine"));
            ASSERT_EQ(line.size(), 1u) << what;
            const qreal top = line.front()->rect.top();
            // Level 3 needs no frame, so its page shows the care line at its designed height. The
            // items belong to the temporary page groupPage returns, so the height has to be read
            // within this one expression.
            const qreal designed =
                groupPage(*c.form, 201004, [](THknRepKyotaku& s) { s.Riyosya.YokaigoKbn = 3; })
                    .itemsNamed(QStringLiteral("careLine"))
                    .front()
                    ->rect.top();
            // A smaller top is higher on the page: the line moves up when the frame for 要支援 is
            // drawn, and stays in place otherwise.
            EXPECT_EQ(top < designed, c.raised) << what;
        }
    }
}

// The same codes mark differently by form and month. RKR00420 circles discharge code 1 but not 2
// or 9, and shows no mark for pre-admission code 3, while RKR00520 circles 9. The printed words
// for the ninth choices appear from April 2018, so 201803 and 201804 stand on either side of that
// change.
TEST(GroupLivingMarksTest, DischargeAndPreAdmissionFollowTheRevisions)
{
    const struct {
        const FormDefinition* form;
        int serviceYM;
        int discharge;
        int before;
        const char* marks;
        bool ninthWords;
    } cases[] = {{&formRKR00420(5), 201004, 1, 3, "jokyo1", false},
                 {&formRKR00420(5), 201004, 2, 0, "", false},
                 {&formRKR00420(5), 201004, 9, 0, "", false},
                 {&formRKR00520(5), 201803, 9, 9, "jokyo9,mae9", false},
                 {&formRKR00520(5), 201804, 9, 6, "jokyo9,mae6", true},
                 {&formRKR00520(62), 201804, 8, 2, "jokyo8,mae2", true}};
    for (const auto& c : cases) {
        const report::Page page = groupPage(*c.form, c.serviceYM, [&](THknRepKyotaku& s) {
            s.TaisyoGoJotai = c.discharge;
            s.TyusiRiyu = c.before;
        });
        // The two groups are sorted apart and joined, so the expected strings name the discharge
        // mark first and the pre-admission mark second.
        QStringList marks = marksOf(page, QStringLiteral("jokyo"));
        marks << marksOf(page, QStringLiteral("mae"));
        const std::string what = c.form->unit.toStdString() + " " + std::to_string(c.serviceYM);
        EXPECT_EQ(marks.join(QLatin1Char(',')), QString::fromLatin1(c.marks)) << what;
        EXPECT_EQ(drawnText(page, QStringLiteral("jokyo9Text")), c.ninthWords ? QStringLiteral("９．介護医療院入所") : QString())
            << what;
        EXPECT_EQ(drawnText(page, QStringLiteral("mae9Text")), c.ninthWords ? QStringLiteral("９．介護医療院") : QString())
            << what;
    }
    // From May 2019 the later form circles the eras of the certification start and the admission.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        const char* marks;
    } eras[] = {{&formRKR00520(5), 201904, ""},
                {&formRKR00520(5), 201905, "certFromEra2,nyusyoEra1"},
                {&formRKR00420(5), 201905, ""}};
    for (const auto& e : eras) {
        const report::Page page = groupPage(*e.form, e.serviceYM, [](THknRepKyotaku& s) {
            s.Riyosya.NinteiStartText = QStringLiteral("令和01年05月01日");
            s.NyusyoDate = QStringLiteral("平成30年04月01日");
        });
        QStringList marks = marksOf(page, QStringLiteral("certFromEra"));
        marks << marksOf(page, QStringLiteral("nyusyoEra"));
        EXPECT_EQ(marks.join(QLatin1Char(',')), QString::fromLatin1(e.marks)) << e.serviceYM;
        // The circle replaces the written era: where marks are expected, the era text must be
        // gone. The circles are named nyusyoEra1 and the like, so this exact name finds the text
        // alone. The right-hand side asks whether the expected string is non-empty.
        EXPECT_EQ(page.itemsNamed(QStringLiteral("nyusyoEra")).empty(), *e.marks != 0) << e.serviceYM;
        // Trimmed because an unset date is made of blanks, and its era may be drawn as blanks too.
        EXPECT_EQ(drawnText(page, QStringLiteral("taisyoEra")).trimmed(), QString()) << e.serviceYM;  // no discharge
    }
}

// Three short-stay lines for a form that adds up its own totals row. 500 + 300 gives 800, and
// "abc", being no number, adds nothing; its 100 public units still count, so that column gives
// 300. The payer's own total stays at 1234, which keeps the two sources apart.
THknRepKyotaku shortTermStatement()
{
    THknRepKyotaku statement = groupStatement(0);
    THknRepKohiBetu& payer = *statement.KohiBetu.front();
    for (const char* units : {"500", "300", "abc"})
        addLine(payer, QStringLiteral("短期利用"), QStringLiteral("381111"), QStringLiteral("1"), QStringLiteral("1"),
                QString::fromLatin1(units))
            .KohiServiceTensu = QStringLiteral("100");
    payer.Syukei.JitNissuText = QStringLiteral("7");
    // Planned, inside and outside the limit are chosen so that none follows from the others: 5000
    // - 4800 is 200, not 20. Each has to come from its own field.
    payer.Syukei.KeikakuTensu = QStringLiteral("5000");
    payer.Syukei.GendoTensu = QStringLiteral("4800");
    payer.Syukei.GendogaiTensu = QStringLiteral("20");
    return statement;
}

// The three codes share one layout and differ in the form number of the heading, 五, 六 and 七 for
// 65, 66 and 67, so the same values are looked for in the same fields of each.
TEST(ShortTermGroupFormTest, ValuesLimitRowsAndTheTotalsRowOfTheLines)
{
    for (const int code : {65, 66, 67}) {
        const FormDefinition& form = formRKR00366(code);
        EXPECT_EQ(form.yosikiCD, code);
        PrintOptions options;
        options.serviceYM = 201004;
        const report::Document document = StatementFormPrinter(form).layOut(shortTermStatement(), options);
        ASSERT_EQ(document.pageCount(), 1);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("short.pdf"));
        ASSERT_TRUE(report::writePdf(document, pdf));
        const auto words = pdfWords(pdf, 1);
        // lineTotal is 800, summed over the lines, while unitsTotal is the record's 1234. On the
        // forms tested above both print 1234.
        const struct {
            const char* field;
            int boxes;
            const char* expected;
        } cases[] = {{"planJigyosyoNo", 10, "1398765432"}, {"nyusyoYear", 2, "21"},     {"jitNissu", 2, "7"},
                     {"lineTotal", 6, "800"},             {"lineKohiTotal", 6, "300"}, {"keikakuTensu", 6, "5000"},
                     {"gendoTensu", 6, "4800"},           {"gendogaiTensu", 6, "20"},  {"unitsTotal", 6, "1234"},
                     {"kohiUnitsTotal", 6, "1000"},       {"unitPrice", 4, "1072"},    {"hokenRitu", 3, "90"},
                     {"hokenSeikyu", 6, "19296"},         {"hokenFutan", 6, "2144"},   {"kohiFutan", 6, "500"}};
        for (const auto& c : cases)
            EXPECT_EQ(wordsIn(words, digitArea(form, QString::fromLatin1(c.field), c.boxes)), QString::fromUtf8(c.expected))
                << code << " " << c.field;
        EXPECT_TRUE(document.pages.front().texts().contains(QStringLiteral("様式第六（%1）").arg(
            code == 65 ? QStringLiteral("五") : code == 66 ? QStringLiteral("六") : QStringLiteral("七"))));
        if (code == 65) {
            EXPECT_TRUE(report::renderImage(document, 1, 100).save(shotPath(QStringLiteral("RKR00366"), "forms54")));
        }
    }
    // No short-term days for a zero; the certificate's full cost of 1234 units at 10.72 yen.
    THknRepKyotaku statement = shortTermStatement();
    // A count of "0" days leaves the field out altogether instead of printing a zero.
    statement.KohiBetu.front()->Syukei.JitNissuText = QStringLiteral("0");
    PrintOptions certificate;
    certificate.certificate = true;
    const report::Page page = StatementFormPrinter(formRKR00366(65)).layOut(statement, certificate).pages.front();
    EXPECT_TRUE(page.itemsNamed(QStringLiteral("jitNissu")).empty());
    EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QStringLiteral("13228"));
    for (const char* blank : {"hokenRitu", "hokenSeikyu", "kohiUnitsTotal", "kohiFutan", "lineKohiTotal", "kohiFutansyaNo"})
        EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << blank;
    // The leading blank in the expected ending means that the title does not begin with these
    // words, unlike the certificate title of the other group-living forms.
    EXPECT_TRUE(drawnText(page, QStringLiteral("title")).endsWith(QStringLiteral(" サービス提供証明書")));
}

// How the plan maker is marked depends on the form code: 1 is circled on 65 but framed on 66, and
// 3 is framed on 65 but circled on 66. A plan code of 0 marks plan2 on 65. Level 0 gives no care
// mark on 66, although the preventive RKR00420 circles care9 for it.
TEST(ShortTermGroupFormTest, CarePlanAndCareLevelMarks)
{
    const struct {
        int code;
        int plan;
        int level;
        const char* marks;
    } cases[] = {{65, 1, 3, "care3,plan1"},           {65, 0, 4, "care4,plan2"},      {65, 3, 8, "[careSienBox],[plan3]"},
                 {66, 1, 9, "[plan1],care9"},         {66, 2, 0, "plan2"},            {66, 3, 3, "[careOtherBox],plan3"},
                 {67, 2, 7, "care7,plan2"}};
    for (const auto& c : cases) {
        const report::Page page = groupPage(formRKR00366(c.code), 201004, [&](THknRepKyotaku& s) {
            s.Riyosya.KeikakuSakuseiKbn = c.plan;
            s.Riyosya.YokaigoKbn = c.level;
        });
        QStringList marks = marksOf(page, QStringLiteral("care"));
        marks << marksOf(page, QStringLiteral("plan"));
        // Care and plan marks are gathered separately, and the expected strings do not keep one
        // order, so both sides are sorted before they are compared.
        QStringList sorted = marks;
        std::sort(sorted.begin(), sorted.end());
        QStringList expected = QString::fromLatin1(c.marks).split(QLatin1Char(','));
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected) << c.code << " plan " << c.plan << " level " << c.level;
        // The plan office prints whatever the maker.
        EXPECT_FALSE(page.itemsNamed(QStringLiteral("planJigyosyoNo")).empty());
    }
    // A plan office name of 80 bytes: 74 in the first line, 73 when byte 74 starts a
    // double-byte character; 74 bytes stay in one line.
    const struct {
        QString name;
        int lines;
        int first;
    } names[] = {{QString(80, QLatin1Char('a')), 2, 74},
                 {QString(73, QLatin1Char('a')) + QStringLiteral("あいう"), 2, 73},
                 {QString(74, QLatin1Char('a')), 1, 74}};
    for (const auto& n : names) {
        const report::Page page =
            groupPage(formRKR00366(65), 201004, [&](THknRepKyotaku& s) { s.KyotakuJigyosya.Name = n.name; });
        const auto lines = page.itemsNamed(QStringLiteral("planJigyosyoName"));
        ASSERT_EQ(static_cast<int>(lines.size()), n.lines) << n.name.size();
        // size() counts characters, which equals bytes here because each first line holds nothing
        // but single-byte letters.
        EXPECT_EQ(lines.front()->text().size(), n.first);
    }
}

} // namespace
} // namespace statementforms
