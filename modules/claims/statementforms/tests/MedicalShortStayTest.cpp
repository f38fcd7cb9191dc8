// 様式第四 and 様式第五 before October 2005: the emergency facility care with its
// remarks, the special medical treatment by categories and itemised, the special-treatment
// columns of the totals, paging and certificates.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/Output.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// Builds on sampleStatement and adds one payer group with the given number of 1000-unit lines and
// an emergency record with the given number of remarks. The stored total stays 1234 however many
// lines there are, so a test can tell a printed stored total from a printed sum: three lines sum
// to 3000, nine to 9000.
THknRepKyotaku healthStatement(int lines, int remarks)
{
    THknRepKyotaku statement = sampleStatement();
    // The two day counts differ, so a form that drew one in place of the other would fail the
    // check at the end of the first form 4 test.
    statement.TankiKeikakuNissu = 7;
    statement.TankiJitNissu = 6;
    THknRepKohiBetu& payer = addPayer(statement, {}, {});
    for (int i = 0; i < lines; ++i)
        addLine(payer, QStringLiteral("短期療養%1").arg(i + 1), QStringLiteral("221111"), QStringLiteral("1000"),
                QStringLiteral("1"), QStringLiteral("1000"));
    payer.Syukei.TensuGokei = QStringLiteral("1234");
    // The price is in hundredths of a yen. The certificate test relies on this: 1234 units at
    // 10.72 yen make 13228.48, and the fraction is dropped to give 13228.
    payer.Syukei.Tanka = QStringLiteral("1072");
    // The three amounts agree with each other: 56 points at ten yen are 560 yen, and 504 claimed
    // plus 56 borne by the user make the same 560.
    payer.Syukei.Iryohi[0].Tensu = QStringLiteral("56");
    payer.Syukei.Iryohi[0].Seikyu = QStringLiteral("504");
    payer.Syukei.Iryohi[0].Futan = QStringLiteral("56");
    payer.Syukei.JitNissuText = QStringLiteral("6");
    // This runs for zero remarks as well, so a statement without emergency care has to clear
    // KinkyuRyoyo afterwards, as hospitalStatement does.
    addEmergency(payer, remarks);
    return statement;
}

// The parameter is an index into the three revisions, turned into a form definition by form4. The
// class adds no state, so each test builds its own printer and statement.
class Form4Test : public ::testing::TestWithParam<int> {};

// Index 0 is the first revision and 1 the second; any other value falls through to the third. A
// new revision needs a branch here as well as a value in the instantiation below.
const FormDefinition& form4(int revision)
{
    return revision == 0 ? formRKR00312() : revision == 1 ? formRKR00412() : formRKR00512();
}

// Checks values and their places together. The layout is written to a PDF and the words are read
// back from the area of each field's digit boxes, so a right number in a wrong place fails too.
// The remaining checks look at the page items directly.
TEST_P(Form4Test, EmergencyCareAndTotalsInTheirBoxes)
{
    const FormDefinition& form = form4(GetParam());
    StatementFormPrinter printer(form);
    // Three lines and two remarks stay below the page limits the next test pins down, eight lines
    // and seven remarks, so everything has to fit on one page.
    const report::Document document = printer.layOut(healthStatement(3, 2), {});
    ASSERT_EQ(document.pageCount(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("form4.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    // Each case names a field, its number of boxes and the text expected across them. The empty
    // text for kinkyuStart2Year is a check as well: with one start date given, the second date's
    // boxes must stay blank.
    const struct {
        const char* field;
        int boxes;
        const char* text;
    } cases[] = {{"hihokenNo", 10, "0000123456"}, {"kinkyuStart1Year", 2, "17"}, {"kinkyuStart1Month", 2, "04"},
                 {"kinkyuStart1Day", 2, "03"},    {"kinkyuStart2Year", 2, ""},    {"kinkyuSyokei", 5, "1500"},
                 {"kinkyuTensu", 4, "500"},        {"kinkyuNissu", 2, "3"},        {"goukeiTensu", 6, "1500"},
                 {"unitsTotal", 6, "1234"},        {"unitPrice", 4, "1072"},       {"iryoTensu", 6, "56"},
                 {"iryoSeikyu", 6, "504"},         {"hokenFutan", 6, "2144"}};
    // The form's unit goes into the failure message because the same field names are checked for
    // three revisions.
    for (const auto& c : cases)
        EXPECT_EQ(wordsIn(words, digitArea(form, QString::fromLatin1(c.field), c.boxes)), QString::fromUtf8(c.text))
            << form.unit.toStdString() << " " << c.field;
    // From here the checks use item names. Several items of one name come back joined with a bar
    // in drawing order, so two remark rows read as one string.
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawnText(page, QStringLiteral("kinkyuSyobyo1")), QStringLiteral("肺炎"));
    EXPECT_EQ(drawnText(page, QStringLiteral("kinkyuEra1")), QStringLiteral("平成"));
    EXPECT_EQ(drawnText(page, QStringLiteral("kinkyuTekiyo")), QStringLiteral("摘要1|摘要2"));
    // Institution names: 30 bytes in one line, 31 in two.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("ousinKikan")).size(), 1u);
    EXPECT_EQ(page.itemsNamed(QStringLiteral("tuinKikan")).size(), 2u);
    // Saves a picture of the first page and fails if it cannot be written. The path comes from the
    // unit, which differs between the revisions, so they do not overwrite each other's picture.
    EXPECT_TRUE(report::renderImage(document, 1, 110).save(shotPath(form.unit)));
    // The first revision is checked for the count of 7 and the later ones for the count of 6,
    // under different field names.
    if (GetParam() == 0)
        EXPECT_EQ(drawnDigits(page, QStringLiteral("tankiKeikakuNissu")), QStringLiteral("7"));
    else
        EXPECT_EQ(drawnDigits(page, QStringLiteral("jitNissu")), QStringLiteral("6"));
}

// Covers the two ways a statement outgrows a page, too many remarks and too many service lines,
// each with the other kept small so that it alone causes the second page.
TEST_P(Form4Test, RemarksAndLinesOpenFurtherPages)
{
    StatementFormPrinter printer(form4(GetParam()));
    // Eight remark lines: seven, then the eighth on the first remark row of a page without
    // the emergency values.
    const report::Document remarks = printer.layOut(healthStatement(1, 8), {});
    // Asserted rather than expected, because the lines below index the second page and would read
    // past the end if it were not there.
    ASSERT_EQ(remarks.pageCount(), 2);
    EXPECT_EQ(remarks.pages[0].itemsNamed(QStringLiteral("kinkyuTekiyo")).size(), 7u);
    // The result holds pointers to items inside the remarks document, so that document has to stay
    // alive while they are used.
    const auto eighth = remarks.pages[1].itemsNamed(QStringLiteral("kinkyuTekiyo"));
    ASSERT_EQ(eighth.size(), 1u);
    EXPECT_EQ(eighth[0]->text(), QStringLiteral("摘要8"));
    // Comparing the top edges shows that the overflow starts again at the first row. Without it, a
    // remark drawn at an eighth row position on the second page would pass.
    EXPECT_EQ(eighth[0]->rect.top(), remarks.pages[0].itemsNamed(QStringLiteral("kinkyuTekiyo"))[0]->rect.top());
    // The emergency amounts and dates belong to the first page only. Repeated on the second, they
    // would look like a further emergency record.
    EXPECT_TRUE(remarks.pages[1].itemsNamed(QStringLiteral("kinkyuSyokei")).empty());
    EXPECT_TRUE(remarks.pages[1].itemsNamed(QStringLiteral("kinkyuEra1")).empty());
    // The header and totals repeat.
    EXPECT_EQ(drawnDigits(remarks.pages[1], QStringLiteral("unitsTotal")), QStringLiteral("1234"));

    // Nine lines: two pages; the later revisions sum all nine lines on both.
    const report::Document lines = printer.layOut(healthStatement(9, 1), {});
    ASSERT_EQ(lines.pageCount(), 2);
    EXPECT_EQ(lines.pages[1].itemsNamed(QStringLiteral("serviceName")).size(), 1u);
    // The first revision prints the payer's stored total of 1234, while the later ones add up the
    // lines, 9 × 1000 = 9000. Both pages must show the whole figure, not page sums of 8000 and
    // 1000.
    const QString total = GetParam() == 0 ? QStringLiteral("1234") : QStringLiteral("9000");
    EXPECT_EQ(drawnDigits(lines.pages[0], QStringLiteral("lineTotal")), total);
    EXPECT_EQ(drawnDigits(lines.pages[1], QStringLiteral("lineTotal")), total);
}

// A certificate shows the full cost in the boxes that otherwise hold the user's share: hokenFutan
// is 2144 in the first test and 13228 here, from the same units and price.
TEST_P(Form4Test, CertificateCostsAndBlanks)
{
    StatementFormPrinter printer(form4(GetParam()));
    PrintOptions options;
    options.certificate = true;
    // The page is copied out by value because the document is a temporary that ends with this
    // statement. A reference to its front page would dangle.
    const report::Page page = printer.layOut(healthStatement(2, 1), options).pages.front();
    // 1234 units at 1072: 13228; 56 special-treatment points at ten yen: 560.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QStringLiteral("13228"));
    EXPECT_EQ(drawnDigits(page, QStringLiteral("iryoFutan")), QStringLiteral("560"));
    // These fields must have no item at all; an item with empty text would fail. They cover the
    // rates, the claimed amounts, the public-expense columns and the plan.
    for (const char* blank : {"hokenRitu", "hokenSeikyu", "iryoRitu", "iryoSeikyu", "kohiUnitsTotal", "kohiIryoTensu",
                              "tankiKeikakuNissu", "keikakuTensu", "kohiFutansyaNo"})
        EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << blank;
    // The three leading full-width spaces are part of the expected title. The itemised form 5
    // below expects the same words without them.
    EXPECT_EQ(drawnText(page, QStringLiteral("title")), QStringLiteral("　　　サービス提供証明書"));
}

// The test names come from the form units. GoogleTest accepts only distinct names of letters,
// digits and underscores, so a unit added here must meet that.
INSTANTIATE_TEST_SUITE_P(Revisions, Form4Test, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return form4(info.param).unit.toStdString(); });

// Reuses healthStatement, then removes the emergency record and replaces two totals. Callers add
// the special-treatment records themselves. Of the first Iryohi entry only the points change to
// 30; the claim of 504 and the share of 56 stay as they were.
THknRepKyotaku hospitalStatement(int lines)
{
    THknRepKyotaku statement = healthStatement(lines, 0);
    THknRepKohiBetu& payer = *statement.KohiBetu.front();
    payer.KinkyuRyoyo.clear();
    payer.Syukei.TensuGokei = QStringLiteral("1500");
    payer.Syukei.Iryohi[0].Tensu = QStringLiteral("30");
    return statement;
}

// The January 2002 revisions of forms 4 and 5 print the service days beside the stay dates,
// seven a row, and circle the statement's days over their numbers.
TEST(ShortStayJanuary2002Test, TheServiceDaysStandBesideTheStayDatesCircledOverTheirNumbers)
{
    for (const FormDefinition* form : {&formRKR00412(), &formRKR00413()}) {
        SCOPED_TRACE(form->unit.toStdString());
        THknRepKyotaku statement = sampleStatement();
        statement.NyusyoDate = QStringLiteral("平成15年06月01日");
        // One character a day, position n standing for day n. The ones at positions 1, 9 and 31
        // give the three circles expected below and cover the first and the last position.
        statement.DayMap = QStringLiteral("1000000010000000000000000000001");
        addPayer(statement, {}, {});
        const report::Document document = StatementFormPrinter(*form).layOut(statement, {});
        ASSERT_EQ(document.pageCount(), 1);
        const report::Page& page = document.pages.front();
        // Other marks may be circled on the page, so the names are filtered by their prefix. The
        // comparison that follows also fixes the order of the circles.
        QStringList circled;
        for (const QString& name : marksOn(page))
            if (name.startsWith(QStringLiteral("day")))
                circled << name;
        EXPECT_EQ(circled, (QStringList{QStringLiteral("day1"), QStringLiteral("day9"), QStringLiteral("day31")}));
        // Each circle over its own number, on the sheet right of the stay dates.
        for (const int day : {1, 9, 31}) {
            // Exactly one circle a day is required, which also makes the call to front() below
            // valid.
            const auto marks = page.itemsNamed(QStringLiteral("day%1").arg(day));
            ASSERT_EQ(marks.size(), 1u) << day;
            const QPointF centre = marks.front()->rect.center();
            bool under = false;
            // The numbers are part of the page background, the circles are items of the page. The
            // text has to equal the whole number, so the circle for day 9 is not satisfied by
            // lying on 19 or 29.
            for (const report::PageItem& item : *page.background)
                under = under || (item.isText() && item.text() == QString::number(day) && item.rect.contains(centre));
            EXPECT_TRUE(under) << day;
        }
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("days.pdf"));
        ASSERT_TRUE(report::writePdf(document, pdf));
        QStringList days;
        // Collects the words whose centre lies in the area from 630 to 752 across and 370 to 460
        // down, where the day numbers are printed.
        for (const PdfWord& word : pdfWords(pdf, 1))
            if (QRectF(630, 370, 122, 90).contains(word.box.center()))
                days << word.text;
        // The list is searched for whole words, so 11 does not stand in for 1, and two neighbours
        // running together as one word would fail.
        for (int day = 1; day <= 31; ++day)
            EXPECT_TRUE(days.contains(QString::number(day))) << day;
        EXPECT_TRUE(textsOverEachOther(page).isEmpty()) << textsOverEachOther(page).join(u'\n').toStdString();
    }
}

// Covers special records with category rows on two revisions: how records and remarks spread over
// pages, and where the category amounts land.
TEST(Form5Test, SpecialTreatmentByCategories)
{
    for (const FormDefinition* form : {&formRKR00313(), &formRKR00413()}) {
        StatementFormPrinter printer(*form);
        THknRepKyotaku statement = hospitalStatement(2);
        // Twelve remarks here and one on the next record make thirteen, with no itemised entries.
        addSpecial(*statement.KohiBetu.front(), QStringLiteral("骨折"), 12, 0);
        addSpecial(*statement.KohiBetu.front(), QStringLiteral("肺炎"), 1, 0);
        const report::Document document = printer.layOut(statement, {});
        // One record a page; the thirteen remark lines ten to a page, in their order.
        ASSERT_EQ(document.pageCount(), 2) << form->unit.toStdString();
        EXPECT_EQ(drawnText(document.pages[0], QStringLiteral("specialSyobyo")), QStringLiteral("骨折"));
        EXPECT_EQ(drawnText(document.pages[1], QStringLiteral("specialSyobyo")), QStringLiteral("肺炎"));
        EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("specialTekiyo")).size(), 10u);
        // Remarks flow on independently of the records: the last two of the first disease share
        // the second page with the second disease and come before its own remark.
        EXPECT_EQ(drawnText(document.pages[1], QStringLiteral("specialTekiyo")), QStringLiteral("骨折11|骨折12|肺炎1"));
        EXPECT_EQ(document.pages[1].itemsNamed(QStringLiteral("specialTekiyo"))[0]->font.pointSizeF(), 7);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("form5.pdf"));
        ASSERT_TRUE(report::writePdf(document, pdf));
        const auto words = pdfWords(pdf, 1);
        // The later revision prints this block 61 higher, so the name is looked for at 684 instead
        // of 745. The digit fields need no shift because their areas come from the form itself.
        const qreal dy = form == &formRKR00313() ? 0 : -61;
        EXPECT_EQ(wordsIn(words, digitArea(*form, QStringLiteral("specialTensu1"), 6)), QStringLiteral("250"));
        EXPECT_EQ(wordsIn(words, digitArea(*form, QStringLiteral("specialTensu3"), 6)), QStringLiteral("1200"));
        // Row 7 is the total: 250 in row 1 and 1200 in row 3 make 1450.
        EXPECT_EQ(wordsIn(words, digitArea(*form, QStringLiteral("specialTensu7"), 6)), QStringLiteral("1450"));
        EXPECT_EQ(wordsIn(words, digitArea(*form, QStringLiteral("specialKohiTensu7"), 6)), QStringLiteral("300"));
        EXPECT_EQ(wordsIn(words, textArea(464, 745 + dy, 100)), QStringLiteral("骨折"));
        EXPECT_TRUE(report::renderImage(document, 1, 110).save(shotPath(form->unit)));
    }
}

// Covers the form that lists special treatment item by item, first as a normal statement over two
// pages and then as a certificate from the same printer and statement.
TEST(Form5Test, ItemisedSpecialTreatmentAndCertificate)
{
    const FormDefinition& form = formRKR00513();
    StatementFormPrinter printer(form);
    THknRepKyotaku statement = hospitalStatement(1);
    // No remarks and ten items, so the items alone cause the second page: eight on the first, two
    // on the second.
    addSpecial(*statement.KohiBetu.front(), QStringLiteral("骨折"), 0, 10);
    const report::Document document = printer.layOut(statement, {});
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("itemName")).size(), 8u);
    EXPECT_EQ(drawnText(document.pages[1], QStringLiteral("itemName")), QStringLiteral("特定9|特定10"));
    // Every page of the group names the disease; the sum row stands on pages with items.
    EXPECT_EQ(drawnText(document.pages[1], QStringLiteral("specialSyobyo")), QStringLiteral("骨折"));
    // The total is the record's full 1450 even though only two of its ten items stand on this
    // page.
    EXPECT_EQ(drawnDigits(document.pages[1], QStringLiteral("specialHokenTotal")), QStringLiteral("1450"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("RKR00513.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    EXPECT_EQ(wordsIn(words, digitArea(form, QStringLiteral("itemHokenTanisu"), 5, 0, 18)), QStringLiteral("500"));
    EXPECT_EQ(wordsIn(words, digitArea(form, QStringLiteral("itemNumber"), 2, 0, 36)), QStringLiteral("12"));
    EXPECT_TRUE(report::renderImage(document, 1, 110).save(shotPath(form.unit)));

    // A certificate: 1500 units at 1072 cost 16080, 30 special-treatment points 300.
    PrintOptions certificate;
    certificate.certificate = true;
    // Copied by value, since the laid-out document ends with this statement.
    const report::Page page = printer.layOut(statement, certificate).pages[0];
    EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QStringLiteral("16080"));
    EXPECT_EQ(drawnDigits(page, QStringLiteral("iryoFutan")), QStringLiteral("300"));
    EXPECT_EQ(drawnText(page, QStringLiteral("title")), QStringLiteral("サービス提供証明書"));
    EXPECT_TRUE(page.itemsNamed(QStringLiteral("specialKohiTotal")).empty());
    EXPECT_TRUE(page.itemsNamed(QStringLiteral("itemKohiTanisu")).empty());
    EXPECT_TRUE(page.itemsNamed(QStringLiteral("keikakuTensu")).empty());
}

// Starts from the short-stay statement and adds what this form needs beyond it: the admission, the
// main disease, the state on discharge and the meals.
TEST(Form9Test, HealthFacilityWithEmergencyCareAndMeals)
{
    const FormDefinition& form = formRKR00331();
    StatementFormPrinter printer(form);
    THknRepKyotaku statement = healthStatement(3, 9);
    statement.NyusyoDate = QStringLiteral("平成14年11月20日");
    statement.NyusyoJitNissu = QStringLiteral("30");
    statement.Syusyobyo = QStringLiteral("脳梗塞");
    statement.TaisyoGoJotai = 1;
    statement.Riyosya.YokaigoKbn = 2;
    // Refers to the payer group already inside the statement, so the meal figures must be set
    // before the layout.
    THknRepKohiBetu& payer = *statement.KohiBetu.front();
    payer.Syokuji.KihonNissu = QStringLiteral("30");
    payer.Syokuji.NobeNissu = QStringLiteral("30");
    payer.Syokuji.TeikyohiGokei = QStringLiteral("63600");
    // Nine remarks: seven, then two on a page of their own.
    const report::Document document = printer.layOut(statement, {});
    ASSERT_EQ(document.pageCount(), 2);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("RKR00331.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    // The expected lineTotal is the stored 1234, not the 3000 that the three lines add up to. The
    // pageCount box must show the 2 pages that the remarks cause.
    const struct {
        const char* field;
        int boxes;
        const char* text;
    } cases[] = {{"hihokenNo", 10, "0000123456"}, {"nyusyoYear", 2, "14"},     {"nyusyoDay", 2, "20"},
                 {"nyusyoJitNissu", 2, "30"},     {"kinkyuSyokei", 5, "1500"}, {"kinkyuStart1Day", 2, "03"},
                 {"unitsTotal", 6, "1234"},       {"iryoTensu", 6, "56"},      {"mealDays基本", 2, "30"},
                 {"mealTotalDays", 2, "30"},      {"mealTotal", 6, "63600"},   {"lineTotal", 6, "1234"},
                 {"pageCount", 2, "2"},           {"pageNumber", 2, "1"}};
    // Field names are decoded as UTF-8 here, unlike in the form 4 test, because mealDays基本 is not
    // plain ASCII.
    for (const auto& c : cases)
        EXPECT_EQ(wordsIn(words, digitArea(form, QString::fromUtf8(c.field), c.boxes)), QString::fromUtf8(c.text))
            << c.field;
    EXPECT_EQ(wordsIn(words, textArea(141, 418, 200)), QStringLiteral("脳梗塞"));
    EXPECT_EQ(document.pages[1].itemsNamed(QStringLiteral("kinkyuTekiyo")).size(), 2u);
    // No support level on this form; the discharge state circled.
    EXPECT_TRUE(document.pages[0].itemsNamed(QStringLiteral("care1")).empty());
    EXPECT_FALSE(document.pages[0].itemsNamed(QStringLiteral("jokyo1")).empty());
    // The meal part repeats on every page.
    EXPECT_EQ(drawnDigits(document.pages[1], QStringLiteral("mealTotal")), QStringLiteral("63600"));
    EXPECT_TRUE(report::renderImage(document, 1, 110).save(shotPath(form.unit)));
}

// The order of categories in a record differs from the order of rows on this form, so the test
// gives each category its own value and looks for it in the row of its label.
TEST(Form10Test, CategoriesStandInTheRowsOfTheirLabels)
{
    const FormDefinition& form = formRKR00332();
    StatementFormPrinter printer(form);
    THknRepKyotaku statement = hospitalStatement(2);
    // The reference points at the record just added. It is used up before the next record is
    // added, so growth of the list cannot matter to it.
    THknRepTokuteiSinryo& first = addSpecial(*statement.KohiBetu.front(), QStringLiteral("褥瘡"), 3, 0);
    // 指導管理料, リハビリ, 精神科専門療法, 画像診断, 処置, 手術 in the record's order.
    first.Tensu = {QStringLiteral("11"), QStringLiteral("22"), QStringLiteral("33"), QStringLiteral("44"),
                   QStringLiteral("55"), QStringLiteral("66")};
    addSpecial(*statement.KohiBetu.front(), QStringLiteral("肺炎"), 0, 0);
    const report::Document document = printer.layOut(statement, {});
    // Two special records: two successive pages.
    ASSERT_EQ(document.pageCount(), 2);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("RKR00332.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    // Rows: 指導管理等, 単純エックス線 (画像診断), リハビリテーション, 精神科専門療法, 処置, 手術.
    const struct {
        int row;
        const char* value;
    } rows[] = {{1, "11"}, {2, "44"}, {3, "22"}, {4, "33"}, {5, "55"}, {6, "66"}, {7, "1450"}};
    for (const auto& row : rows)
        EXPECT_EQ(wordsIn(words, digitArea(form, QStringLiteral("specialTensu%1").arg(row.row), 6)),
                  QString::fromLatin1(row.value)) << row.row;
    EXPECT_EQ(wordsIn(words, textArea(463, 648, 100)), QStringLiteral("褥瘡"));
    EXPECT_EQ(drawnText(document.pages[0], QStringLiteral("specialTekiyo")), QStringLiteral("褥瘡1|褥瘡2|褥瘡3"));
    EXPECT_EQ(drawnText(document.pages[1], QStringLiteral("specialSyobyo")), QStringLiteral("肺炎"));
    // The second record has no remarks and the three of the first fit on its page, so nothing may
    // be carried over.
    EXPECT_TRUE(document.pages[1].itemsNamed(QStringLiteral("specialTekiyo")).empty());
    EXPECT_EQ(drawnDigits(document.pages[1], QStringLiteral("pageCount")), QStringLiteral("2"));
    EXPECT_TRUE(report::renderImage(document, 1, 110).save(shotPath(form.unit)));

    // Eleven remark lines of one record need a second page, and the page boxes count it.
    THknRepKyotaku many = hospitalStatement(1);
    // With a single record, the page count can only come from the remarks: ten on the first page
    // and the eleventh on the second.
    addSpecial(*many.KohiBetu.front(), QStringLiteral("褥瘡"), 11, 0);
    const report::Document two = printer.layOut(many, {});
    ASSERT_EQ(two.pageCount(), 2);
    EXPECT_EQ(drawnText(two.pages[1], QStringLiteral("specialTekiyo")), QStringLiteral("褥瘡11"));
    EXPECT_EQ(drawnDigits(two.pages[0], QStringLiteral("pageCount")), QStringLiteral("2"));
}

} // namespace
} // namespace statementforms
