// 様式第九 and 様式第十 of April 2003 and October 2005: meal lines apart from the service lines,
// the line sums, emergency care and itemised special treatment, the specified-resident lines,
// paging, certificates and the captions and marks of April 2006.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/PageCount.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/Output.h"

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// Service lines of 100, 200, ... units, meal lines "50…", and the form's own block.
THknRepKyotaku facilityStatement(bool longTermCare, int lines, int meals, int residents, int remarksOrItems)
{
    // Service lines and meals go through the same addLine into the same payer, so a form has to
    // tell them apart by the lines themselves. Meals and residents can both be passed for each
    // form, and the tests then check that only the block the form has is printed.
    THknRepKyotaku statement = sampleStatement();
    statement.NyusyoDate = QStringLiteral("平成17年06月01日");
    statement.TaisyoDate = QString(16, QLatin1Char(' '));
    statement.NyusyoJitNissu = QStringLiteral("30");
    statement.GaihakuNissu = QStringLiteral("1");
    statement.Syusyobyo = QStringLiteral("脳梗塞");
    statement.TaisyoGoJotai = 1;
    THknRepKohiBetu& payer = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
    // The units grow with the index, so a sum shows which lines went into it: three lines give 100
    // + 200 + 300 = 600 and, for KohiServiceTensu, 10 + 20 + 30 = 60.
    for (int i = 0; i < lines; ++i) {
        THknRepKohiBetuMeisai& line = addLine(payer, QStringLiteral("施設%1").arg(i + 1), QStringLiteral("531111"),
                                              QStringLiteral("900"), QStringLiteral("1"), QString::number(100 * (i + 1)));
        line.KohiServiceTensu = QString::number(10 * (i + 1));
    }
    for (int i = 0; i < meals; ++i)
        addLine(payer, QStringLiteral("食事%1").arg(i + 1), QStringLiteral("50111%1").arg(i), QStringLiteral("2120"),
                QStringLiteral("31"), QStringLiteral("65720"));
    addResidents(payer, residents);
    // remarksOrItems counts items on the long-term care forms and emergency remarks on the others.
    // The record itself is added even for a count of 0, and the visit institution test relies on
    // that when it changes the first emergency record.
    if (longTermCare)
        addSpecial(payer, QStringLiteral("褥瘡"), 0, remarksOrItems);
    else
        addEmergency(payer, remarksOrItems);
    // These totals are fixed and do not follow the lines: 24000 stays 24000 with one line or nine.
    // A printed total can so be told from a sum such as lineTotal.
    payer.Syukei.TensuGokei = QStringLiteral("24000");
    payer.Syukei.KohiTensuGokei = QStringLiteral("3000");
    payer.Syukei.Tanka = QStringLiteral("1072");
    // 56 points at ten yen make 560 yen, split into 504 claimed and 56 borne by the user.
    payer.Syukei.Iryohi[0].Tensu = QStringLiteral("56");
    payer.Syukei.Iryohi[0].Seikyu = QStringLiteral("504");
    payer.Syukei.Iryohi[0].Futan = QStringLiteral("56");
    payer.Syokuji.TeikyohiGokei = QStringLiteral("65720");
    payer.Syokuji.HyojunGetugaku = QStringLiteral("23560");
    payer.Syokuji.Seikyu = QStringLiteral("42160");
    payer.Syokuji.NobeNissu = QStringLiteral("31");
    return statement;
}

struct Unit {
    // Serves as the expected unit of the form definition and as the test's suffix, so it has to be
    // unique and hold only letters, digits or underscores, as GoogleTest demands of parameter
    // names.
    const char* name;
    const FormDefinition& (*form)();
    bool longTermCare;
    bool meals;      // the meal lines of April 2003; else the residents of October 2005
    int subLines;    // remarks or items to a page
};

// The tests address these entries by index, and the instantiation below lists 0 to 3. A new entry
// is run only once its index is added there.
const Unit units[] = {{"RKR00431", &formRKR00431, false, true, 7},
                      {"RKR00531", &formRKR00531, false, false, 6},
                      {"RKR00432", &formRKR00432, true, true, 8},
                      {"RKR00532", &formRKR00532, true, false, 6}};

class FacilityMedicalTest : public ::testing::TestWithParam<int> {
protected:
    const Unit& unit() const { return units[GetParam()]; }
    THknRepKyotaku statement(int lines, int meals, int residents, int remarksOrItems) const
    {
        return facilityStatement(unit().longTermCare, lines, meals, residents, remarksOrItems);
    }
};

TEST_P(FacilityMedicalTest, ValuesInTheirBoxes)
{
    const FormDefinition& form = unit().form();
    ASSERT_EQ(form.unit, QString::fromLatin1(unit().name));
    StatementFormPrinter printer(form);
    PrintOptions options;
    options.serviceYM = 200510;
    const report::Document document = printer.layOut(statement(3, 2, 2, 2), options);
    ASSERT_EQ(document.pageCount(), 1);
    // Each case holds a field, its number of boxes, the distance down from the field's first row
    // and the digits expected there. lineTotal is the sum of the lines, 600, while unitsTotal is
    // the payer's own 24000.
    std::vector<BoxCase> cases = {
        {"kohiFutansyaNo", 8, 0, "12345678"}, {"hihokenNo", 10, 0, "0000123456"}, {"jigyosyoNo", 10, 0, "1312345678"},
        {"nyusyoYear", 2, 0, "17"},           {"nyusyoMonth", 2, 0, "06"},        {"nyusyoJitNissu", 2, 0, "30"},
        {"serviceCode", 6, 0, "531111"},      {"tensu", 4, 0, "900"},             {"lineTotal", 6, 0, "600"},
        {"lineKohiTotal", 6, 0, "60"},        {"unitsTotal", 6, 0, "24000"},      {"unitPrice", 4, 0, "1072"},
        {"iryoTensu", 6, 0, "56"},            {"iryoSeikyu", 6, 0, "504"},        {"hokenFutan", 6, 0, "2144"}};
    // Service rows lie 17 apart on RKR00531 and 18 apart on the other three, so the third line
    // with its 300 units is looked for 34 or 36 below the first.
    const qreal step = form.unit == u"RKR00531" ? 17 : 18;
    cases.push_back({"serviceTensu", 5, 2 * step, "300"});
    // The second meal, code 501111, stands 20 below the first. mealTotal stays 65720 although two
    // lines of that amount print, because it is the payer's TeikyohiGokei and not a sum. Two
    // residents at 42780 cost 85560, and the second stands 18 lower.
    if (unit().meals)
        cases.insert(cases.end(), {{"mealCode", 6, 20, "501111"}, {"mealAmount", 5, 0, "65720"},
                                   {"mealTotal", 6, 0, "65720"}, {"mealStandardMonth", 5, 0, "23560"},
                                   {"mealClaim", 5, 0, "42160"}, {"mealTotalDays", 2, 0, "31"}});
    else
        cases.insert(cases.end(), {{"residentCode", 6, 18, "591111"}, {"residentKohi", 6, 0, "1200"},
                                   {"residentKohiDays", 2, 0, "10"}, {"residentCostTotal", 7, 0, "85560"},
                                   {"residentKohiTotal", 6, 0, "2400"}, {"residentClaimTotal", 7, 0, "61380"},
                                   {"residentKohiClaim", 6, 0, "3600"}, {"residentOwnMonth", 5, 0, "1500"}});
    if (unit().longTermCare)
        cases.insert(cases.end(), {{"itemNumber", 2, 17, "11"}, {"itemTanisu", 4, 0, "250"},
                                   {"itemHokenTanisu", 5, 17, "500"}, {"specialHokenTotal", 6, 0, "1450"},
                                   {"specialKohiTotal", 6, 0, "300"}});
    else
        cases.insert(cases.end(), {{"kinkyuStart1Year", 2, 0, "17"}, {"kinkyuStart1Day", 2, 0, "03"},
                                   {"kinkyuSyokei", 5, 0, "1500"}, {"kinkyuTensu", 4, 0, "500"},
                                   {"kinkyuNissu", 2, 0, "3"}, {"goukeiTensu", 6, 0, "1500"}});
    expectInBoxes(form, document, 1, cases);
    const report::Page& page = document.pages.front();
    // The meal lines never print among the service lines; only April 2003 shows them apart.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("serviceName")).size(), 3u);
    EXPECT_EQ(drawnText(page, QStringLiteral("mealName")), unit().meals ? QStringLiteral("食事1|食事2") : QString());
    EXPECT_EQ(drawnText(page, QStringLiteral("syusyobyo")), QStringLiteral("脳梗塞"));
    EXPECT_TRUE(report::renderImage(document, 1, 100).save(shotPath(form.unit)));
}

TEST_P(FacilityMedicalTest, PagesByEveryBlock)
{
    StatementFormPrinter printer(unit().form());
    const int sub = unit().subLines;
    // The block that needs most pages decides, the blocks are not added up: 8 service lines, 4
    // meals, 4 residents or subLines remarks fill a page. So 3/4/4/sub fits on one page and 17
    // lines take three. A fifth meal or resident asks for a second page only on a form that has
    // that block.
    const struct {
        int lines;
        int meals;
        int residents;
        int subItems;
        int pages;
    } cases[] = {{8, 0, 0, 1, 1},        {9, 0, 0, 1, 2},       {17, 0, 0, 1, 3},    {3, 4, 4, sub, 1},
                 {3, 5, 0, 1, unit().meals ? 2 : 1},          {3, 0, 5, 1, unit().meals ? 1 : 2},
                 {3, 0, 0, sub + 1, 2}, {3, 0, 0, 2 * sub + 1, 3}};
    for (const auto& c : cases) {
        const THknRepKyotaku s = statement(c.lines, c.meals, c.residents, c.subItems);
        EXPECT_EQ(printer.layOut(s, {}).pageCount(), c.pages)
            << unit().name << " " << c.lines << "/" << c.meals << "/" << c.residents << "/" << c.subItems;
    }
    // Nine lines: the second page repeats the sum of all nine (100 + ... + 900).
    const report::Document nine = printer.layOut(statement(9, 2, 0, 1), {});
    // Stops the test before pages[1] is read from a shorter document. The two meals do not count
    // among the nine lines.
    ASSERT_EQ(nine.pageCount(), 2);
    EXPECT_EQ(nine.pages[1].itemsNamed(QStringLiteral("serviceName")).size(), 1u);
    for (const report::Page& page : nine.pages)
        EXPECT_EQ(drawnDigits(page, QStringLiteral("lineTotal")), QStringLiteral("4500"));
    // A page the lines do not reach shows no line total; one more remark or item than a page
    // holds goes to the second page.
    const report::Document more = printer.layOut(statement(2, 0, 0, sub + 2), {});
    ASSERT_EQ(more.pageCount(), 2);
    EXPECT_TRUE(more.pages[1].itemsNamed(QStringLiteral("lineTotal")).empty());
    const QString rows = unit().longTermCare ? QStringLiteral("itemName") : QStringLiteral("kinkyuTekiyo");
    EXPECT_EQ(more.pages[0].itemsNamed(rows).size(), static_cast<std::size_t>(sub));
    EXPECT_EQ(more.pages[1].itemsNamed(rows).size(), 2u);
    if (unit().longTermCare) {
        // The disease on every page, the items' total only where items are.
        THknRepKyotaku pages = statement(9, 0, 0, sub);
        // The items fill page 1 exactly, and page 2 exists only because of the ninth service line.
        // It therefore has no item and no items' total, but still names the disease.
        const report::Document three = printer.layOut(pages, {});
        ASSERT_EQ(three.pageCount(), 2);
        EXPECT_EQ(drawnText(three.pages[1], QStringLiteral("specialSyobyo")), QStringLiteral("褥瘡"));
        EXPECT_TRUE(three.pages[1].itemsNamed(QStringLiteral("specialHokenTotal")).empty());
        // Only the first special record of a payer group prints.
        addSpecial(*pages.KohiBetu.front(), QStringLiteral("肺炎"), 0, 3);
        const report::Document firstOnly = printer.layOut(pages, {});
        EXPECT_EQ(firstOnly.pageCount(), 2);
        for (const report::Page& page : firstOnly.pages)
            EXPECT_EQ(drawnText(page, QStringLiteral("specialSyobyo")), QStringLiteral("褥瘡"));
    }
}

TEST_P(FacilityMedicalTest, CertificateBlanksTheClaimParts)
{
    StatementFormPrinter printer(unit().form());
    PrintOptions options;
    options.certificate = true;
    // The page is copied because the document is a temporary that ends with this statement; a
    // reference into it would dangle.
    const report::Page page = printer.layOut(statement(3, 2, 2, 2), options).pages.front();
    // 24000 units at 1072 cost 257280; the special treatment 56 points at ten yen.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QStringLiteral("257280"));
    EXPECT_EQ(drawnDigits(page, QStringLiteral("iryoFutan")), QStringLiteral("560"));
    // Blank means that the page has no item of that name at all. The same statement prints
    // kohiFutansyaNo and iryoSeikyu on a claim, so it is the certificate option that drops them
    // here.
    std::vector<const char*> blank = {"kohiFutansyaNo", "kohiUnitsTotal", "hokenRitu", "hokenSeikyu", "iryoSeikyu",
                                      "lineKohiTotal", "kohiServiceTensu", "kohiIryoTensu"};
    if (unit().meals)
        blank.insert(blank.end(), {"mealClaim", "mealStandardDay", "mealKohiClaim", "mealKohiDays"});
    else
        blank.insert(blank.end(), {"residentLimit", "residentClaim", "residentKohi", "residentKohiDays",
                                   "residentKohiTotal", "residentClaimTotal", "residentOwnMonth"});
    if (unit().longTermCare)
        blank.insert(blank.end(), {"itemKohiKaisu", "itemKohiTanisu", "specialKohiTotal"});
    for (const char* name : blank)
        EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(name)).empty()) << unit().name << " " << name;
    // The certificate shows the cost in place of the charge. drawnDigits strings the rows together
    // without a separator, so two rows of 42780 read 4278042780, and their total is 85560.
    if (!unit().meals) {
        EXPECT_EQ(drawnDigits(page, QStringLiteral("residentCharge")), QStringLiteral("4278042780"));
        EXPECT_EQ(drawnDigits(page, QStringLiteral("residentChargeTotal")), QStringLiteral("85560"));
    }
}

INSTANTIATE_TEST_SUITE_P(Units, FacilityMedicalTest, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return std::string(units[info.param].name); });

// The October 2005 forms by the service month: subtitle, care levels and discharge states.
TEST(FacilityMedical2006Test, CaptionsAndMarksByServiceMonth)
{
    const struct {
        const FormDefinition& (*form)();
        int month;
        const char* subtitle;
    } subtitles[] = {{&formRKR00531, 200603, "（介護老人保健施設）"},
                     {&formRKR00531, 200604, "（介護保健施設サービス）"},
                     {&formRKR00532, 200603, "（介護療養型医療施設）"},
                     {&formRKR00532, 200604, "（介護療養施設サービス）"},
                     {&formRKR00532, 200903, "（介護療養施設サービス）"}};
    for (const auto& c : subtitles) {
        StatementFormPrinter printer(c.form());
        PrintOptions options;
        options.serviceYM = c.month;
        // RKR00532 also gets a statement with the emergency record here, since only captions are
        // read. contains compares whole entries, so 要介護１ within a longer caption does not count.
        const QStringList texts =
            sheetTexts(printer.layOut(facilityStatement(false, 1, 0, 0, 0), options).pages.front());
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.subtitle))) << c.month << " " << c.subtitle;
        const bool from2006 = c.month >= 200604;
        EXPECT_EQ(texts.contains(QStringLiteral("要介護１")), from2006) << c.month;
        EXPECT_EQ(texts.contains(QStringLiteral("２．介護保険施設")), !from2006) << c.month;
        EXPECT_EQ(texts.contains(QStringLiteral("８．介護療養型医療医療施設入院")), from2006) << c.month;
        EXPECT_EQ(texts.contains(QStringLiteral("特定入所者介護サービス費等")), !from2006) << c.month;
    }

    // Care codes 3 to 7 mark care1 to care5, the code less 2, while 8 and 9 frame careSupport with
    // 要支援１ or 要支援２. Up to March 2006 a discharge code marks the state of its own number. From
    // April 2006 code 2 marks no state and the higher ones move down by one: 3 gives jokyo2, 5
    // gives jokyo4, 6 gives jokyoNext1 and 8 gives jokyoNext3.
    const struct {
        int month;
        int careLevel;
        int discharge;
        std::vector<const char*> marks;
        const char* boxed;
    } cases[] = {
        {200603, 3, 1, {"care1", "jokyo1"}, ""},         {200603, 7, 2, {"care5", "jokyo2"}, ""},
        {200603, 8, 5, {"careSupport", "jokyo5"}, "要支援１"}, {200603, 2, 0, {}, ""},
        {200604, 3, 1, {"care1", "jokyo1"}, ""},         {200604, 9, 2, {"careSupport"}, "要支援２"},
        {200604, 4, 3, {"care2", "jokyo2"}, ""},         {200604, 5, 5, {"care3", "jokyo4"}, ""},
        {200604, 6, 6, {"care4", "jokyoNext1"}, ""},     {200604, 7, 8, {"care5", "jokyoNext3"}, ""},
        {200604, 1, 9, {}, ""},
    };
    for (const FormDefinition* form : {&formRKR00531(), &formRKR00532()}) {
        StatementFormPrinter printer(*form);
        for (const auto& c : cases) {
            // Comparing addresses works only while formRKR00532() returns the same object on each
            // call. A fresh object would turn the flag false and give this form the emergency
            // record.
            THknRepKyotaku statement = facilityStatement(form == &formRKR00532(), 1, 0, 0, 0);
            statement.Riyosya.YokaigoKbn = c.careLevel;
            statement.TaisyoGoJotai = c.discharge;
            PrintOptions options;
            options.serviceYM = c.month;
            const report::Page page = printer.layOut(statement, options).pages.front();
            EXPECT_EQ(valueMarks(page), sortedNames(c.marks)) << form->unit.toStdString() << " " << c.month << " care " << c.careLevel
                                       << " discharge " << c.discharge;
            EXPECT_EQ(drawnText(page, QStringLiteral("careSupportText")), QString::fromUtf8(c.boxed));
        }
    }
    // The earlier revisions keep their five care levels and five states.
    THknRepKyotaku old = facilityStatement(false, 1, 0, 0, 0);
    // Code 8 frames 要支援１ on the October 2005 forms but marks no care level on this one.
    old.Riyosya.YokaigoKbn = 8;
    old.TaisyoGoJotai = 2;
    StatementFormPrinter printer(formRKR00431());
    // marksOn also returns marks that do not depend on the two values under test, so era3 and sex2
    // are taken out before the whole list is compared.
    QStringList marks = marksOn(printer.layOut(old, {}).pages.front());
    marks.removeAll(QStringLiteral("era3"));
    marks.removeAll(QStringLiteral("sex2"));
    EXPECT_EQ(marks, QStringList{QStringLiteral("jokyo2")});
}

// Long visit institutions: one line up to 26 bytes, two beyond; cut after 30 bytes in April
// 2003, after 28 in October 2005.
TEST(FacilityMedical2006Test, VisitInstitutionsInOneOrTwoLines)
{
    const struct {
        const FormDefinition& (*form)();
        int bytes;
        // 27 bytes pass the one-line limit but not the first cut, which leaves nothing for a
        // second line, so one item is expected. 34 bytes split into 30 + 4 on RKR00431 and 28 + 6
        // on RKR00531.
        std::vector<int> ousinLines;  // the bytes of each line
    } cases[] = {{&formRKR00431, 26, {26}}, {&formRKR00431, 27, {27}}, {&formRKR00431, 34, {30, 4}},
                 {&formRKR00531, 26, {26}}, {&formRKR00531, 27, {27}}, {&formRKR00531, 34, {28, 6}}};
    for (const auto& c : cases) {
        THknRepKyotaku statement = facilityStatement(false, 1, 0, 0, 0);
        // The letter k takes one byte, so the characters counted below equal bytes. The emergency
        // record changed here exists because longTermCare is passed as false.
        statement.KohiBetu.front()->KinkyuRyoyo.front()->OusinKikan = QString(c.bytes, QLatin1Char('k'));
        StatementFormPrinter printer(c.form());
        const report::Document document = printer.layOut(statement, {});
        const auto lines = document.pages.front().itemsNamed(QStringLiteral("ousinKikan"));
        std::vector<int> sizes;
        for (const report::PageItem* item : lines)
            sizes.push_back(static_cast<int>(item->text().size()));
        EXPECT_EQ(sizes, c.ousinLines) << c.form().unit.toStdString() << " " << c.bytes;
    }
}

} // namespace
} // namespace statementforms
