// 様式第四 to 様式第四（四） of the revisions from May 2008 (short-stay medical care in a health
// facility and in a care medical institute) and 様式第九（二） (the care medical institute):
// the sections paging apart, the values in their boxes, the sheets by form code, the marks of
// each sheet and month, and certificates.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/Output.h"

#include <QRegularExpression>

#include <tuple>

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// A stay with `lines` lines of 100, 200, ... units (10 public units each) and `meals` lines of
// code "50" of 7777 units.
THknRepKyotaku stayStatement(int lines, int meals = 0)
{
    THknRepKyotaku statement = sampleStatement();
    statement.NyusyoDate = QStringLiteral("平成30年06月01日");
    statement.TaisyoDate = QStringLiteral("平成30年06月07日");
    // Differs on purpose from the 7 days of the payer group below: form 4 prints the 7 in
    // jitNissu, form 9-2 the 30 in nyusyoJitNissu.
    statement.NyusyoJitNissu = QStringLiteral("30");
    statement.Syusyobyo = QStringLiteral("脳梗塞");
    THknRepKohiBetu& payer = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
    // The codes run 501111, 501112 and so on. These lines come before the ordinary ones in the
    // group, so a form that leaves them out has to skip them and not merely stop early.
    for (int i = 0; i < meals; ++i)
        addLine(payer, QStringLiteral("食事%1").arg(i + 1), QStringLiteral("50%1").arg(1111 + i), QStringLiteral("1"),
                QStringLiteral("1"), QStringLiteral("7777"));
    // The codes run 221111, 221112 and so on. The units grow by 100 a line, so the sum reveals how
    // many lines were added: 300 for two, 1500 for five.
    for (int i = 0; i < lines; ++i)
        addLine(payer, QStringLiteral("短期療養%1").arg(i + 1), QStringLiteral("22%1").arg(1111 + i), QStringLiteral("800"),
                QStringLiteral("1"), QString::number(100 * (i + 1)))
            .KohiServiceTensu = QStringLiteral("10");
    // A fixed total, not the sum of the lines, so that unitsTotal and lineTotal can be told apart
    // on the sheet.
    payer.Syukei.TensuGokei = QStringLiteral("1000");
    // The unit price in hundredths of a yen, 10.72.
    payer.Syukei.Tanka = QStringLiteral("1072");
    payer.Syukei.JitNissu = 7;
    // The claimed 2250 and the user's 250 add up to 2500, which is 250 units at ten yen. The
    // certificate test expects that full sum.
    payer.Syukei.Iryohi[0].Tensu = QStringLiteral("250");
    payer.Syukei.Iryohi[0].Seikyu = QStringLiteral("2250");
    payer.Syukei.Iryohi[0].Futan = QStringLiteral("250");
    return statement;
}

QString allTexts(const report::Page& page)
{
    // Joining the texts lets a search find a string inside a longer text, which a search in the
    // list of texts would miss. That makes it the stricter way to show that something is absent.
    return page.texts().join(QLatin1Char('|'));
}

TEST(ShortStayMedicalFormTest, SectionsPageApart)
{
    // Each section is cut into pages on its own, and the longest decides the page count. In the
    // first case five lines split as 4 and 1 and seven remarks as 5 and 2, which gives two pages.
    const struct {
        const FormDefinition* form;
        int lines;
        int meals;
        int remarks;  // of one emergency record; -1: none
        // Items with the same letter stay together and a new letter starts a new page: A, B, B, C
        // gives pages of 1, 2 and 1.
        QStringList items;
        // Residents are listed two a page, so five of them take three pages.
        int residents;
        std::vector<int> linesOnPage;
        std::vector<int> remarksOnPage;
        std::vector<int> itemsOnPage;
        std::vector<int> residentsOnPage;
        // A page without lines has an empty string here when an earlier page had some. A first
        // page without countable lines prints 0, as in the case with two lines of code "50" on
        // form 9-2. On form 4 such a line counts, giving 100 + 7777 = 7877.
        std::vector<QString> totals;  // the lines' sum on each page
    } cases[] = {
        // Five lines make two pages, both with the sum of all five.
        {&formRKR00712(3, 201804), 5, 0, 7, {}, 0, {4, 1}, {5, 2}, {0, 0}, {0, 0}, {"1500", "1500"}},
        {&formRKR00722(44, 201804), 2, 0, -1, {"A", "A", "B"}, 3, {2, 0}, {0, 0}, {2, 1}, {2, 1}, {"300", ""}},
        // A line of code "50" is an ordinary line on form 4.
        {&formRKR00712(42, 200805), 1, 1, -1, {}, 0, {2}, {0}, {0}, {0}, {"7877"}},
        // Form 9-2 leaves the lines of code "50" out, their sums too, and lists six remarks a page.
        {&formRKR00741(), 5, 3, 13, {}, 0, {4, 1, 0}, {6, 6, 1}, {0, 0, 0}, {0, 0, 0}, {"1500", "1500", ""}},
        {&formRKR00741(), 0, 2, -1, {}, 0, {0}, {0}, {0}, {0}, {"0"}},
        {&formRKR00741(), 1, 0, -1, {"A", "B", "B", "C"}, 5, {1, 0, 0}, {0, 0, 0}, {1, 2, 1}, {2, 2, 1},
         {"100", "", ""}},
    };
    for (const auto& c : cases) {
        const std::string what = c.form->unit.toStdString() + " " + std::to_string(c.lines) + "/"
                                 + std::to_string(c.remarks) + "/" + std::to_string(c.items.size());
        // Built anew for each case, since the helpers below add to the payer group.
        THknRepKyotaku statement = stayStatement(c.lines, c.meals);
        THknRepKohiBetu& payer = *statement.KohiBetu.front();
        if (c.remarks >= 0)
            addEmergency(payer, c.remarks);
        if (!c.items.isEmpty())
            addItems(payer, c.items);
        addResidents(payer, c.residents);
        const report::Document document = layOut(*c.form, statement, 201904);
        // Stops the test on a wrong page count, because the loop below reads a page for each
        // expected entry.
        ASSERT_EQ(document.pageCount(), static_cast<int>(c.linesOnPage.size())) << what;
        EXPECT_EQ(countsOf(document, "serviceName"), c.linesOnPage) << what;
        EXPECT_EQ(countsOf(document, "kinkyuTekiyo"), c.remarksOnPage) << what;
        EXPECT_EQ(countsOf(document, "itemName"), c.itemsOnPage) << what;
        EXPECT_EQ(countsOf(document, "residentName"), c.residentsOnPage) << what;
        for (std::size_t p = 0; p < c.linesOnPage.size(); ++p) {
            const report::Page& page = document.pages[p];
            EXPECT_EQ(drawnDigits(page, QStringLiteral("lineTotal")), c.totals[p]) << what << " page " << p;
            // One page prints no page numbers.
            const QString count = c.linesOnPage.size() > 1 ? QString::number(c.linesOnPage.size()) : QString();
            EXPECT_EQ(drawnDigits(page, QStringLiteral("pageCount")), count) << what;
            // The era before the first start date of the emergency care shows on the first page only.
            EXPECT_EQ(drawnText(page, QStringLiteral("kinkyuEra1")),
                      c.remarks >= 0 && p == 0 ? QStringLiteral("平成") : QString())
                << what << " page " << p;
        }
    }
}

TEST(ShortStayMedicalFormTest, ValuesStandInTheirBoxes)
{
    THknRepKyotaku statement = stayStatement(2);
    // The two codes feed the same field on different sheets: the institute's form 4 shows the user
    // state A1 in summaryContent1, form 9-2 the code DPC9.
    statement.RiyosyaJotaiCode = QStringLiteral("A1");
    statement.DpcCode = QStringLiteral("DPC9");
    THknRepKohiBetu& payer = *statement.KohiBetu.front();
    // Planned units, limit and group total are 900, 800 and 1000, three different values, so a
    // mix-up between their boxes is noticed.
    payer.Syukei.KeikakuTensu = QStringLiteral("900");
    payer.Syukei.GendoTensu = QStringLiteral("800");
    // Two remarks, one item and one resident, along with the two lines, all fit on one page of
    // each form, as the page count below requires.
    addEmergency(payer, 2).RehabiriTensu = QStringLiteral("40");
    addItems(payer, {QStringLiteral("A")});
    addResidents(payer, 1);
    const struct {
        const FormDefinition* form;
        const char* shot;
        // The second line is checked through the offset 16, with code 221112 and 200 units. The
        // totals follow from both lines: 100 + 200 = 300 units and 10 + 10 = 20 public units.
        std::vector<BoxCase> boxes;
        std::vector<const char*> captions;
    } cases[] = {
        {&formRKR00712(3, 201904),
         "RKR00712",
         {{"kohiFutansyaNo", 8, 0, "12345678"}, {"nyusyoYear", 2, 0, "30"}, {"taisyoDay", 2, 0, "07"},
          {"jitNissu", 2, 0, "7"}, {"serviceCode", 6, 16, "221112"}, {"serviceTensu", 5, 16, "200"},
          {"lineTotal", 6, 0, "300"}, {"lineKohiTotal", 6, 0, "20"}, {"rehabiriTensu", 5, 0, "40"},
          {"keikakuTensu", 6, 0, "900"}, {"gendoTensu", 6, 0, "800"}, {"unitsTotal", 6, 0, "1000"},
          {"unitPrice", 4, 0, "1072"}, {"iryoTensu", 6, 0, "250"}, {"iryoSeikyu", 6, 0, "2250"},
          {"itemHokenTanisu", 5, 0, "500"}, {"residentCode", 6, 0, "590111"}},
         {"緊急時施設療養費", "特別療養費", "保険分特定治療･特別療養費"}},
        {&formRKR00722(44, 201904),
         "RKR00722",
         {{"summaryKind1", 2, 0, "02"}, {"unitsTotal", 6, 0, "1000"}, {"lineTotal", 6, 0, "300"}},
         {"緊急時施設診療費", "特別診療費", "保険分特定治療･特別診療費"}},
        {&formRKR00741(),
         "RKR00741",
         {{"nyusyoJitNissu", 2, 0, "30"}, {"summaryKind1", 2, 0, "01"}, {"summaryKind2", 2, 0, "02"},
          {"serviceTensu", 5, 16, "200"}, {"lineTotal", 6, 0, "300"}, {"unitsTotal", 6, 0, "1000"},
          {"iryoSeikyu", 6, 0, "2250"}, {"itemHokenTanisu", 5, 0, "500"}, {"residentCode", 6, 0, "590111"}},
         {"緊急時施設診療費", "特別診療費", "保険分特定治療･特別診療費"}},
    };
    for (const auto& c : cases) {
        const report::Document document = layOut(*c.form, statement, 201904);
        ASSERT_EQ(document.pageCount(), 1) << c.shot;
        expectInBoxes(*c.form, document, 1, c.boxes);
        const report::Page& page = document.pages.front();
        for (const char* caption : c.captions)
            EXPECT_TRUE(sheetTexts(page).contains(QString::fromUtf8(caption))) << c.shot << " " << caption;
        // save returns false when the picture can't be written, so this line also needs a writable
        // shot folder.
        EXPECT_TRUE(report::renderImage(document, 1, 100).save(shotPath(QString::fromLatin1(c.shot), "forms54e")));
    }
    // The health facility's form 4 has no basic summary; the institute's shows the user state.
    EXPECT_TRUE(layOut(formRKR00712(3, 201904), statement, 201904).pages.front().itemsNamed(QStringLiteral("summaryKind1")).empty());
    EXPECT_EQ(drawnText(layOut(formRKR00722(43, 201904), statement, 201904).pages.front(), QStringLiteral("summaryContent1")),
              QStringLiteral("A1"));
    EXPECT_EQ(drawnText(layOut(formRKR00741(), statement, 201904).pages.front(), QStringLiteral("summaryContent1")),
              QStringLiteral("DPC9"));
}

// The form code picks the sheet: its form number, record id, titles and plan wording.
TEST(ShortStayMedicalFormTest, TheFormCodePicksTheSheet)
{
    const struct {
        // A function and not a finished form, because the sheet depends on both the form code and
        // the month, and each case is tried with two months.
        const FormDefinition& (*unit)(int, int);
        int code;
        // Differs from the asked code in one case: code 7 is served by the sheet of code 42.
        int formCode;  // the code the sheet loads by
        const char* number;
        const char* recordId;
        const char* title;
        const char* subtitle;
        const char* planWord;
    } cases[] = {
        {formRKR00712, 3, 3, "様式第四", "7155", "居宅サービス介護給付費明細書", "（介護老人保健施設における短期入所療養介護）", "居宅"},
        {formRKR00712, 42, 42, "様式第四（二）", "7156", "介護予防サービス介護給付費明細書",
         "（介護老人保健施設における介護予防短期入所療養介護）", "介護予防"},
        {formRKR00712, 7, 42, "様式第四（二）", "7156", "介護予防サービス介護給付費明細書",
         "（介護老人保健施設における介護予防短期入所療養介護）", "介護予防"},
        {formRKR00722, 43, 43, "様式第四（三）", "7157", "居宅サービス介護給付費明細書", "（介護医療院における短期入所療養介護）", "居宅"},
        {formRKR00722, 44, 44, "様式第四（四）", "7158", "介護予防サービス介護給付費明細書",
         "（介護医療院における介護予防短期入所療養介護）", "介護予防"},
    };
    for (const auto& c : cases) {
        for (const int month : {200805, 201905}) {
            const FormDefinition& form = c.unit(c.code, month);
            const std::string what = form.unit.toStdString() + " " + std::to_string(c.code) + " " + std::to_string(month);
            EXPECT_EQ(form.yosikiCD, c.formCode) << what;
            // Compares addresses: asking a chosen sheet for the same code and month must give back
            // that very object, not an equal one. A variant that built a new form on each call
            // would fail here.
            EXPECT_EQ(&form.variant(c.code, month), &form) << what;
            const report::Page page = layOut(form, stayStatement(1), month).pages.front();
            const QStringList texts = page.texts();
            // The record id stands beside the form number in the prefectures' boxed heading.
            const report::Page boxed = layOut(form, stayStatement(1), month, false, 25).pages.front();
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.number))) << what;
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.title))) << what;
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.subtitle))) << what;
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.planWord))) << what;
            // Searches the joined texts, so the record id may not appear even as part of a longer
            // text. The boxed page below must show it as a text of its own.
            EXPECT_FALSE(allTexts(page).contains(QString::fromUtf8(c.recordId))) << what;
            EXPECT_TRUE(boxed.texts().contains(QString::fromUtf8(c.recordId))) << what;
        }
    }
    // Form 9-2 keeps its own form number.
    const QStringList texts = layOut(formRKR00741(), stayStatement(1), 201905).pages.front().texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("様式第九（二）")));
    EXPECT_TRUE(texts.contains(QStringLiteral("（介護医療院サービス）")));
}

TEST(ShortStayMedicalFormTest, MarksFollowTheSheetAndTheServiceMonth)
{
    // The same codes lead to different marks on the two sheets. On the sheet of code 3 a level of
    // 2, 3 or 7 marks the number one lower and 8 marks careSupport; on that of code 42 levels 8
    // and 9 keep their number. Plan 1 marks plan1 on the first sheet and plan3 on the second.
    const struct {
        int code;
        int serviceYM;
        int level;
        int plan;
        const char* marks;
        // Of the months tried only May 2008 has the wording 経過的要介護 on the sheet.
        bool transitionalWords;
    } cases[] = {
        {3, 200805, 2, 1, "care1,plan1", true},
        {3, 200904, 3, 2, "care2,plan2", false},
        {3, 201804, 7, 3, "care6,plan3", false},   // the preventive-plan office boxed
        {3, 201804, 8, 0, "careSupport,plan2", false},
        {42, 201804, 8, 1, "care8,plan3", false},  // the care-plan office boxed
        {42, 201804, 9, 3, "care9,plan2", false},
        {42, 201804, 5, 2, "careKaigoBox,plan1", false},
    };
    for (const auto& c : cases) {
        THknRepKyotaku statement = stayStatement(1);
        statement.Riyosya.YokaigoKbn = c.level;
        statement.Riyosya.KeikakuSakuseiKbn = c.plan;
        const FormDefinition& form = formRKR00712(c.code, c.serviceYM);
        const report::Page page = layOut(form, statement, c.serviceYM).pages.front();
        const std::string what = std::to_string(c.code) + " " + std::to_string(c.serviceYM) + " " + std::to_string(c.level);
        EXPECT_EQ(valueMarks(page).join(QLatin1Char(',')), QString::fromLatin1(c.marks)) << what;
        EXPECT_EQ(page.texts().contains(QStringLiteral("経過的要介護")), c.transitionalWords) << what;
    }
    // Form 9-2: the situations before and after the stay; code 2 after it circles nothing.
    const struct {
        int before;
        int after;
        const char* marks;
    } stays[] = {{0, 3, "care2,jokyo3"}, {8, 2, "care2,mae8"}, {1, 8, "care2,jokyo8,mae1"}};
    for (const auto& s : stays) {
        THknRepKyotaku statement = stayStatement(1);
        statement.Riyosya.YokaigoKbn = 4;
        statement.TyusiRiyu = s.before;
        statement.TaisyoGoJotai = s.after;
        const report::Page page = layOut(formRKR00741(), statement, 201804).pages.front();
        EXPECT_EQ(valueMarks(page).join(QLatin1Char(',')), QString::fromLatin1(s.marks)) << s.before << " " << s.after;
    }
    // From May 2019 the eras of the certification start and the admission are circled.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        const char* certStart;
        // The certification start marks certFromEra2 for 令和 and certFromEra1 for 平成. 昭和 has no
        // mark, so the last case shows only the admission's. The admission is in 平成30 in all
        // cases, hence nyusyoEra1 wherever eras are circled.
        const char* marks;
    } eras[] = {{&formRKR00712(3, 201904), 201904, "令和01年05月01日", ""},
                {&formRKR00712(3, 201905), 201905, "令和01年05月01日", "certFromEra2,nyusyoEra1"},
                {&formRKR00722(44, 201905), 201905, "平成31年04月01日", "certFromEra1,nyusyoEra1"},
                {&formRKR00741(), 201905, "昭和60年05月01日", "nyusyoEra1"}};
    for (const auto& e : eras) {
        THknRepKyotaku statement = stayStatement(1);
        // Level and plan are cleared because this part is about the eras alone; the filter below
        // also drops marks without "Era" in their name.
        statement.Riyosya.YokaigoKbn = 0;
        statement.Riyosya.KeikakuSakuseiKbn = 0;
        statement.Riyosya.NinteiStartText = QString::fromUtf8(e.certStart);
        const report::Page page = layOut(*e.form, statement, e.serviceYM).pages.front();
        const std::string what = e.form->unit.toStdString() + " " + std::to_string(e.serviceYM);
        QStringList marks = valueMarks(page).filter(QRegularExpression(QStringLiteral("Era")));
        EXPECT_EQ(marks.join(QLatin1Char(',')), QString::fromLatin1(e.marks)) << what;
        // The written era and the circled one exclude each other: up to April 2019 the era before
        // the admission is drawn as text, from May 2019 that text is gone.
        EXPECT_EQ(drawnText(page, QStringLiteral("nyusyoEra")).isEmpty(), e.serviceYM >= 201905) << what;
    }
}

// The institutions of the emergency care: form 4 keeps 28 bytes in one line; form 9-2 keeps the
// house call's 26 and the clinic's 30, and cuts both after 28 bytes.
TEST(ShortStayMedicalFormTest, InstitutionNamesBreakByBytes)
{
    // Where the name's first line stands and how many lines it prints.
    const auto placeOf = [](const report::Page& page, const char* name) {
        const auto items = page.itemsNamed(QString::fromLatin1(name));
        QString text;
        for (const auto* item : items)
            text += item->text();
        return std::make_tuple(items.empty() ? 0.0 : items.front()->rect.top(), items.size(), text);
    };
    // Each pair of cases sits on either side of a limit: 28 and 29 bytes for both names on form 4,
    // 26 and 27 for the house call and 30 and 31 for the clinic on form 9-2.
    const struct {
        const FormDefinition* form;
        int bytes;
        bool ousinSplit;  // printed on the two small lines
        bool tuinSplit;
    } cases[] = {{&formRKR00712(3, 201804), 28, false, false}, {&formRKR00712(3, 201804), 29, true, true},
                 {&formRKR00741(), 26, false, false},          {&formRKR00741(), 27, true, false},
                 {&formRKR00741(), 30, true, false},           {&formRKR00741(), 31, true, true}};
    for (const auto& c : cases) {
        const auto pageWith = [&c](int bytes) {
            THknRepKyotaku statement = stayStatement(1);
            THknRepKinkyuRyoyo& record = addEmergency(*statement.KohiBetu.front(), 0);
            // One-byte letters make the number of characters equal the number of bytes. The two
            // names use different letters, so a name in the wrong place shows up in the text
            // comparison.
            record.OusinKikan = QString(bytes, QLatin1Char('o'));
            record.TuinKikan = QString(bytes, QLatin1Char('t'));
            return layOut(*c.form, statement, 201804).pages.front();
        };
        const report::Page page = pageWith(c.bytes);
        // Forty bytes exceed the limit of both forms for both names, so this page gives the
        // position of the upper small line to compare with.
        const report::Page longName = pageWith(40);  // split on either form
        const std::string what = c.form->unit.toStdString() + " " + std::to_string(c.bytes);
        for (const auto& [name, split, letter] :
             {std::make_tuple("ousinKikan", c.ousinSplit, 'o'), std::make_tuple("tuinKikan", c.tuinSplit, 't')}) {
            const auto [top, lines, text] = placeOf(page, name);
            // The whole name prints; a split one starts on the upper small line, and takes the
            // lower one too once it is longer than 28 bytes.
            EXPECT_EQ(text, QString(c.bytes, QLatin1Char(letter))) << what << " " << name;
            // The position has to decide, as the line count can't: at 27 bytes the house call of
            // form 9-2 has moved to the small lines but still fits on one. Exact equality works
            // because both pages come from the same form.
            EXPECT_EQ(top == std::get<0>(placeOf(longName, name)), split) << what << " " << name;
            // On form 9-2 a house call of 27 bytes takes one small line and one of 30 bytes takes
            // two, while a clinic of 30 bytes still stands whole on its single line.
            EXPECT_EQ(lines, split && c.bytes > 28 ? 2u : 1u) << what << " " << name;
        }
    }
}

// The monitor and trial modes mark form 4; form 9-2 has no such marks.
TEST(ShortStayMedicalFormTest, OnlyForm4CarriesThePrintModeMarks)
{
    for (const int mode : {2, 4}) {
        for (const FormDefinition* form : {&formRKR00712(3, 201804), &formRKR00741()}) {
            // The options are filled in by hand here because the test has to set the print mode.
            PrintOptions options;
            options.serviceYM = 201804;
            options.printMode = mode;
            const QStringList texts = StatementFormPrinter(*form).layOut(stayStatement(1), options).pages.front().texts();
            // Either wording counts as a mark. The test settles whether a form is marked in these
            // modes, not which wording belongs to which mode.
            const bool marked = texts.contains(QStringLiteral("モニタ印刷")) || texts.contains(QStringLiteral("試算用"));
            EXPECT_EQ(marked, form->unit == QLatin1String("RKR00712")) << form->unit.toStdString() << " " << mode;
        }
    }
}

// A certificate prints the first payer group only, its own title, no public or claim values
// and the full costs: 1000 units at 10.72 yen give 10720, at 10 (read 10.00) 10000.
TEST(ShortStayMedicalFormTest, CertificatePrintsTheFirstGroupWithTheCosts)
{
    const struct {
        const FormDefinition* form;
        const char* price;
        const char* cost;
        // The titles are compared whole, so the leading spaces count; form 9-2 has fewer than form
        // 4.
        const char* title;
    } cases[] = {{&formRKR00712(3, 201804), "1072", "10720", "　　　　　サービス提供証明書"},
                 {&formRKR00722(44, 201804), "10", "10000", "　　　　　サービス提供証明書"},
                 {&formRKR00741(), "1072", "10720", "　　　 サービス提供証明書"}};
    for (const auto& c : cases) {
        THknRepKyotaku statement = stayStatement(1);
        statement.KohiBetu.front()->Syukei.Tanka = QString::fromLatin1(c.price);
        // Gives the item section something to print, so that the missing itemKohiKaisu below is
        // due to the certificate and not to an empty section.
        addItems(*statement.KohiBetu.front(), {QStringLiteral("A")});
        // The second payer group gives the ordinary statement its second page. The check for two
        // pages comes first, so that the single page of the certificate proves the group was left
        // out.
        addLine(addPayer(statement, QStringLiteral("88888888"), QStringLiteral("1111111")), QStringLiteral("公費"),
                QStringLiteral("221111"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
        const std::string what = c.form->unit.toStdString();
        ASSERT_EQ(layOut(*c.form, statement, 201804).pageCount(), 2) << what;
        const report::Document document = layOut(*c.form, statement, 201804, true);
        ASSERT_EQ(document.pageCount(), 1) << what;
        const report::Page& page = document.pages.front();
        EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QString::fromLatin1(c.cost)) << what;
        // The full medical cost, the claimed 2250 and the user's 250 together, and not the user's
        // share alone.
        EXPECT_EQ(drawnDigits(page, QStringLiteral("iryoFutan")), QStringLiteral("2500")) << what;
        // These fields must have no items at all; an item drawn with an empty text would fail. The
        // group does hold a payer number, public units and a medical claim, so the certificate has
        // to suppress them.
        for (const char* blank : {"kohiFutansyaNo", "kohiServiceTensu", "hokenRitu", "hokenSeikyu", "iryoSeikyu",
                                  "kohiIryoTensu", "itemKohiKaisu", "lineKohiTotal"})
            EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << what << " " << blank;
        EXPECT_EQ(drawnText(page, QStringLiteral("title")), QString::fromUtf8(c.title)) << what;
        EXPECT_FALSE(page.texts().contains(QStringLiteral("様式第四"))) << what;
    }
}

} // namespace
} // namespace statementforms
