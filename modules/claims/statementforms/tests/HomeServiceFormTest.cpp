// The home-service statements of 2006, 2012 and 2015 (form 2, and form 2-2 on the 2015
// layout): values in their boxes on the written PDF, paging by lines, address-exception
// lines, totals columns and reduction rows, certificates, the choice marks and the parts that
// follow the service month.

#include "FormTestSupport.h"

#include "ClaimSchema.h"
#include "framework/business/MasterInfo.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "modules/claims/statementforms/VisitStatementBlocks.h"
#include "platform/report/Output.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// One parameter of the HomeFormTest suite. The name becomes the suffix of the test name and part
// of the picture file names, so it must be unique and hold just letters, digits and underscores,
// as googletest demands. The form is held as a function pointer, so building the table runs no
// form code; a test gets its definition when it calls form().
struct Unit {
    const char* name;
    const FormDefinition& (*form)();
};

// These wrappers give the definitions one signature without arguments, which Unit::form needs.
// RKR00910 takes a form code, so it appears twice: bound to 1 for the care form and to 22 for the
// preventive one.
const FormDefinition& rkr00510() { return formRKR00510(); }
const FormDefinition& rkr00610() { return formRKR00610(); }
const FormDefinition& rkr00910() { return formRKR00910(1); }
const FormDefinition& rkr00910Preventive() { return formRKR00910(22); }
const FormDefinition& rkr00322() { return formRKR00322(); }
const FormDefinition& rkr00920() { return formRKR00920(); }
const FormDefinition& rkr00921() { return formRKR00921(); }

// Each entry runs through the four TEST_P bodies of HomeFormTest. Before adding one, look at
// monthOf, fromThe2015Layout, formNumber, recordId and the perPage choice: they pick expected
// values by unit or form code, and a unit they don't name gets their last branch.
const Unit units[] = {{"RKR00510", &rkr00510}, {"RKR00610", &rkr00610}, {"RKR00910", &rkr00910},
                      {"RKR00910_22", &rkr00910Preventive}, {"RKR00322", &rkr00322}, {"RKR00920", &rkr00920},
                      {"RKR00921", &rkr00921}};

// A service month the unit serves.
int monthOf(const FormDefinition& form)
{
    // The months matter beyond being valid ones: 201904 for RKR00910 and RKR00921 is the last
    // month in which the certification and start eras print as text. From 201905 they are circled,
    // and those circles would turn up in the list of marks that the box test compares in full.
    if (form.unit == u"RKR00510" || form.unit == u"RKR00322")
        return 201004;
    if (form.unit == u"RKR00610")
        return 201304;
    return form.unit == u"RKR00920" ? 201704 : 201904;
}

bool fromThe2015Layout(const FormDefinition& form)
{
    // The answer sets the width of the units boxes in the box test, six instead of five. Both
    // forms of RKR00910 carry the same unit name, so the preventive form counts here as well.
    return form.unit == u"RKR00910" || form.unit == u"RKR00920" || form.unit == u"RKR00921";
}

// The form number and record identifier of the form code.
QString formNumber(const FormDefinition& form)
{
    // Codes 23 and 22 have numbers of their own and any other code gets the plain form 2, which
    // covers code 1. The strings use full-width brackets and must match the printed heading
    // character by character, since the tests look for them as whole texts.
    return form.yosikiCD == 23 ? QStringLiteral("様式第二（三）")
           : form.yosikiCD == 22 ? QStringLiteral("様式第二（二）")
                                 : QStringLiteral("様式第二");
}

// Follows the same three-way choice as formNumber. The identifier is not part of every heading:
// the prefecture test expects it for 15 and 25 and expects it absent for 1, 13 and 0.
QString recordId(const FormDefinition& form)
{
    return form.yosikiCD == 23 ? QStringLiteral("71R1") : form.yosikiCD == 22 ? QStringLiteral("7132") : QStringLiteral("7131");
}

// The names of the marks drawn on a page: circles, and frames marked with "[]".
QStringList marksOf(const report::Page& page)
{
    // Looks at the page's own items, which hold what was drawn for the statement. Other shape
    // types and the texts are passed over, so a mark drawn as neither an ellipse nor a rectangle
    // would not be noticed here.
    QStringList marks;
    for (const auto& item : page.items)
        if (item.kind == report::ItemKind::Shape && item.shape == report::ShapeType::Ellipse)
            marks << item.name;
        else if (item.kind == report::ItemKind::Shape && item.shape == report::ShapeType::Rectangle)
            marks << QStringLiteral("[%1]").arg(item.name);
    // Sorting frees the expected lists from the drawing order. The bracket sorts before lower-case
    // letters, so framed marks come first: "[careKaigoBox]", "[plan1]", "era3", "sex2". Expected
    // lists must be written in that order.
    marks.sort();
    return marks;
}

// The common statement of the value, certificate, prefecture, reduction and print tests: one payer
// group with three lines and two totals columns, which fits on one page of each unit. The amounts
// hang together, as the two lines of type 11 give 3216 + 832 = 4048 units, the figure of its
// column. Changing a number here changes expectations in several tests.
THknRepKyotaku homeStatement()
{
    THknRepKyotaku statement = sampleStatement();
    statement.Riyosya.ServiceMonthText = QStringLiteral("平成22年04月01日");
    THknRepKohiBetu& payer = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
    payer.KohiFutan = QStringLiteral("300");
    // addLine hands back the new line, so a field it takes no argument for can be set in the same
    // statement. Of the three lines this one alone gets public units here, and the third one alone
    // a remark.
    addLine(payer, QStringLiteral("身体介護２"), QStringLiteral("111211"), QStringLiteral("402"), QStringLiteral("8"),
            QStringLiteral("3216"))
        .KohiServiceTensu = QStringLiteral("3216");
    addLine(payer, QStringLiteral("生活援助２"), QStringLiteral("112211"), QStringLiteral("208"), QStringLiteral("4"),
            QStringLiteral("832"));
    addLine(payer, QStringLiteral("通所介護"), QStringLiteral("151111"), QStringLiteral("650"), QStringLiteral("4"),
            QStringLiteral("2600"))
        .Tekiyo = QStringLiteral("摘要あり");
    // The last argument is the unit price. "1072" comes out as 10.72 in the boxes, while the "10"
    // of the second column comes out as 10.00, so the two columns cover a price given in
    // hundredths and one given in whole yen.
    THknRepKohiBetuSyukei& visit =
        addColumn(payer, QStringLiteral("11"), QStringLiteral("訪問介護"), QStringLiteral("4048"), QStringLiteral("1072"));
    visit.GendogaiTensu = QStringLiteral("12");
    visit.KohiTensuGokei = QStringLiteral("3216");
    visit.KohiSeikyu = QStringLiteral("3000");
    visit.KohiFutan = QStringLiteral("300");
    addColumn(payer, QStringLiteral("15"), QStringLiteral("通所介護"), QStringLiteral("2600"), QStringLiteral("10"));
    return statement;
}

// Carries no state of its own: each test builds its printer and statement afresh from the form in
// GetParam(), so the cases don't depend on their order.
class HomeFormTest : public ::testing::TestWithParam<Unit> {};

// Checks positions as well as values. The statement is laid out, written to a real PDF, read back
// as words with their places, and each expected value is looked up in the rectangle where the form
// has its boxes. A value drawn in the wrong box fails here, though a check of the drawn items by
// name would pass.
TEST_P(HomeFormTest, EveryValueStandsInItsBoxesOnThePdf)
{
    const FormDefinition& form = GetParam().form();
    StatementFormPrinter printer(form);
    const THknRepKyotaku statement = homeStatement();
    PrintOptions options;
    // This month picks the revision of the form; it is not the month that gets printed. The boxes
    // take theirs from ServiceMonthText of the statement, so year 22 and month 04 are expected
    // even where 201904 is passed.
    options.serviceYM = monthOf(form);
    const report::Document document = printer.layOut(statement, options);
    ASSERT_EQ(document.pageCount(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("form.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    // The distance between two service lines in the units of the form layout. The second line is
    // looked up at 1 * 17, the third at 2 * 17 = 34, and the row at 3 * 17 = 51 must be empty
    // because the statement has three lines.
    const qreal step = 17;
    const bool sixBoxes = fromThe2015Layout(form);
    // The area searched must span the true number of boxes, as a width that doesn't match the form
    // could cut digits off or take in a neighbour's. Just serviceTensu and kohiServiceTensu change
    // width between the layouts; the other rows below use fixed counts.
    const int unitBoxes = sixBoxes ? 6 : 5;
    // Each row names a field of the layout, its number of boxes, an offset from its first place
    // and the text expected there. A dx of 115 is the second totals column, a dy is a multiple of
    // the line step. An empty expectation is a check too: stopYear has no date to show, and a
    // single page shows neither page count nor page number.
    const struct {
        const char* field;
        int boxes;
        qreal dx;
        qreal dy;
        const char* expected;
    } cases[] = {{"kohiFutansyaNo", 8, 0, 0, "12345678"},
                 {"kohiJukyusyaNo", 7, 0, 0, "7654321"},
                 {"serviceMonthYear", 2, 0, 0, "22"},
                 {"serviceMonthMonth", 2, 0, 0, "04"},
                 {"hokensyaNo", 6, 0, 0, "131016"},
                 {"hihokenNo", 10, 0, 0, "0000123456"},
                 {"birthYear", 2, 0, 0, "05"},
                 {"birthMonth", 2, 0, 0, "07"},
                 {"birthDay", 2, 0, 0, "08"},
                 {"certFromYear", 2, 0, 0, "16"},
                 {"certFromMonth", 2, 0, 0, "10"},
                 {"certToDay", 2, 0, 0, "30"},
                 {"jigyosyoNo", 10, 0, 0, "1312345678"},
                 {"postalCode", 8, 0, 0, "123-4567"},
                 {"planJigyosyoNo", 10, 0, 0, "1398765432"},
                 {"startYear", 2, 0, 0, "17"},
                 {"startMonth", 2, 0, 0, "04"},
                 {"startDay", 2, 0, 0, "05"},
                 {"stopYear", 2, 0, 0, ""},
                 {"serviceCode", 6, 0, 0, "111211"},
                 {"tensu", 4, 0, 0, "402"},
                 {"nissu", 2, 0, 0, "8"},
                 {"serviceTensu", unitBoxes, 0, 0, "3216"},
                 {"kohiServiceTensu", unitBoxes, 0, 0, "3216"},
                 {"serviceCode", 6, 0, step, "112211"},
                 {"serviceTensu", unitBoxes, 0, 2 * step, "2600"},
                 {"serviceCode", 6, 0, 3 * step, ""},
                 {"serviceSyurui", 2, 0, 0, "11"},
                 {"serviceSyurui", 2, 115, 0, "15"},
                 {"jitNissu", 2, 0, 0, "8"},
                 {"keikakuTensu", 6, 0, 0, "4048"},
                 {"gendoTensu", 6, 115, 0, "2600"},
                 {"gendogaiTensu", 6, 0, 0, "12"},
                 {"tensuGokei", 6, 0, 0, "4048"},
                 {"kohiTensuGokei", 6, 0, 0, "3216"},
                 // The unit price with the form's decimal mark between its second and third box.
                 {"tanka", 4, 0, 0, "10.72"},
                 {"tanka", 4, 115, 0, "10.00"},
                 {"seikyu", 6, 0, 0, "19296"},
                 {"riyosyaFutan", 6, 0, 0, "2144"},
                 {"kohiSeikyu", 6, 0, 0, "3000"},
                 {"kohiFutan", 6, 0, 0, "300"},
                 {"hokenRitu", 3, 0, 0, "90"},
                 {"kohiRitu", 3, 0, 0, "100"},
                 {"hokenSeikyu", 6, 0, 0, "19296"},
                 {"hokenFutan", 6, 0, 0, "2144"},
                 {"kohiSeikyuTotal", 6, 0, 0, "2144"},
                 {"kohiFutanTotal", 6, 0, 0, "300"},
                 {"pageCount", 2, 0, 0, ""},
                 {"pageNumber", 2, 0, 0, ""}};
    // The comparison doesn't stop at the first mismatch, so one run names every box that is off.
    // The offsets go into the message because the same field name occurs in several rows.
    for (const auto& c : cases)
        EXPECT_EQ(wordsIn(words, digitArea(form, QString::fromLatin1(c.field), c.boxes, c.dx, c.dy)),
                  QString::fromUtf8(c.expected))
            << c.field << " +" << c.dx << "," << c.dy;

    // The name is checked in two ways because the words read back from the PDF come without the
    // wide space between family and given name. Just the drawn item can show that the space is
    // kept. drawnText joins several items of one name with "|", as in the two column names below.
    const report::Page& page = document.pages.front();
    EXPECT_EQ(wordsIn(words, textArea(124, 224, 200)), QStringLiteral("介護花子"));
    EXPECT_EQ(drawnText(page, QStringLiteral("name")), QStringLiteral("介護　花子"));
    EXPECT_EQ(wordsIn(words, textArea(476, 207, 250)), QStringLiteral("ケアステーション中央"));
    EXPECT_EQ(wordsIn(words, textArea(61, 530 + step, 100)), QStringLiteral("生活援助２"));
    EXPECT_EQ(drawnText(page, QStringLiteral("tekiyo")), QStringLiteral("摘要あり"));
    EXPECT_EQ(drawnText(page, QStringLiteral("serviceSyuruiName")), QStringLiteral("訪問介護|通所介護"));
    EXPECT_EQ(drawnText(page, QStringLiteral("planJigyosyoName")), QStringLiteral("支援センター"));
    // Born in Showa, female, plan by a care-plan office (the preventive forms frame their
    // choice 1 instead of circling it), care level 要介護２ (code 4): circled on the care
    // forms, printed framed on the preventive one.
    // The programme circles no care level of code 4 and no plan maker but 3.
    const QStringList expected = form.yosikiCD == 22 ? QStringList{"[careKaigoBox]", "[plan1]", "era3", "sex2"}
                                 : form.yosikiCD == 23 ? QStringList{"era3", "sex2"}
                                                       : QStringList{"care4", "era3", "plan1", "sex2"};
    // Compares the whole list, so a superfluous circle fails as well as a missing one. The
    // statement leaves its certification start era as text in these months, which is why no
    // certFromEra mark is expected.
    EXPECT_EQ(marksOf(page), expected);
    // Saves a picture of page 1 for looking at by eye, and fails if it can't be rendered or
    // written. The unit name in the path keeps the units from overwriting one another's picture.
    EXPECT_TRUE(report::renderImage(document, 1, 100).save(shotPath(QString::fromLatin1(GetParam().name), "forms54")));
}

// Covers the causes of a further page one after another: more lines than fit, more totals columns
// than fit, and a second payer group. What repeats on the later pages and what does not is checked
// along the way.
TEST_P(HomeFormTest, LinesAndColumnsOpenFurtherPagesAtTheFormsLimits)
{
    const FormDefinition& form = GetParam().form();
    StatementFormPrinter printer(form);
    // The limit is stated here independently and compared with the definition. Reading it from
    // form.limits alone would let a wrong limit change the test along with the printer.
    const int perPage = form.unit == u"RKR00510" || form.unit == u"RKR00322" ? 12 : 10;
    EXPECT_EQ(form.limits.lines, perPage);
    // The three counts sit on the edges of the limit. With 12 lines a page they are 12, 13 and 25,
    // giving 1, 2 and 3 pages; with 10 they are 10, 11 and 21. The formula below rounds up: (13 +
    // 11) / 12 = 2.
    for (const int lines : {perPage, perPage + 1, 2 * perPage + 1}) {
        THknRepKyotaku statement = sampleStatement();
        THknRepKohiBetu& payer = addPayer(statement, {}, {});
        for (int i = 0; i < lines; ++i)
            addLine(payer, QStringLiteral("line%1").arg(i + 1), QStringLiteral("111111"), QStringLiteral("100"),
                    QStringLiteral("1"), QString::number(i + 1));
        addColumn(payer, QStringLiteral("11"), QStringLiteral("訪問介護"), QStringLiteral("100"), QStringLiteral("1000"));
        const report::Document document = printer.layOut(statement, {});
        const int pages = (lines + perPage - 1) / perPage;
        ASSERT_EQ(document.pageCount(), pages) << lines;
        // The name tells which line it is, so this shows that no line is skipped or repeated at
        // the break. For 25 lines at 12 a page the last page is the third and must begin with line
        // (3 - 1) * 12 + 1 = 25.
        EXPECT_EQ(document.pages.back().itemsNamed(QStringLiteral("serviceName")).front()->text(),
                  QStringLiteral("line%1").arg((pages - 1) * perPage + 1));
        EXPECT_EQ(document.pages.front().itemsNamed(QStringLiteral("serviceName")).size(),
                  static_cast<std::size_t>(std::min(lines, perPage)));
        // The totals column prints on the first page only; the group column on every page
        // that has totals.
        EXPECT_EQ(drawnDigits(document.pages.front(), QStringLiteral("serviceSyurui")), QStringLiteral("11"));
        // With one page, back() and front() are the same page, so the column is expected there.
        // With more pages the single column was used up on the first and the boxes of the last
        // stay empty.
        EXPECT_EQ(drawnDigits(document.pages.back(), QStringLiteral("serviceSyurui")),
                  pages == 1 ? QStringLiteral("11") : QString());
        // The sheet numbering appears from two pages on. For a single page the test asks that no
        // item exists at all, which is stricter than an empty text. The insured person's number,
        // in contrast, must be repeated on a continuation sheet.
        if (pages > 1) {
            EXPECT_EQ(drawnDigits(document.pages.front(), QStringLiteral("pageCount")), QString::number(pages));
            EXPECT_EQ(drawnDigits(document.pages.back(), QStringLiteral("pageNumber")), QString::number(pages));
            EXPECT_EQ(drawnDigits(document.pages.back(), QStringLiteral("hihokenNo")), QStringLiteral("0000123456"));
        } else {
            EXPECT_TRUE(document.pages.front().itemsNamed(QStringLiteral("pageCount")).empty());
        }
    }

    // Five service types: four columns on the first page, the fifth on the second.
    THknRepKyotaku statement = sampleStatement();
    // The group gets no service lines, so the second page can come from the columns alone.
    THknRepKohiBetu& payer = addPayer(statement, {}, {});
    for (const char* type : {"11", "12", "13", "14", "15"})
        addColumn(payer, QString::fromLatin1(type), QStringLiteral("種類"), QStringLiteral("100"), QStringLiteral("1000"));
    const report::Document columns = printer.layOut(statement, {});
    ASSERT_EQ(columns.pageCount(), 2);
    // drawnDigits gives the group drawn last first, while the digits inside a number keep their
    // order. Columns 11, 12, 13, 14 therefore read "14131211". The same reversal explains the
    // other joined digit strings expected in this file.
    EXPECT_EQ(drawnDigits(columns.pages[0], QStringLiteral("serviceSyurui")), QStringLiteral("14131211"));
    EXPECT_EQ(drawnDigits(columns.pages[1], QStringLiteral("serviceSyurui")), QStringLiteral("15"));
    // The claim amount belongs to the whole payer group, not to one type, so it is printed again
    // on the second page next to the fifth column.
    EXPECT_EQ(drawnDigits(columns.pages[1], QStringLiteral("hokenSeikyu")), QStringLiteral("19296"));

    // Two payer groups each start on a page of their own with their own public numbers.
    THknRepKyotaku two = sampleStatement();
    // One line each would fit on one sheet, so the second page is due to the change of payer group
    // alone. The first group is given no public numbers, which shows on page one as empty boxes
    // and proves that the second group's numbers don't leak back.
    addLine(addPayer(two, {}, {}), QStringLiteral("a"), QStringLiteral("111111"), QStringLiteral("1"),
            QStringLiteral("1"), QStringLiteral("1"));
    addLine(addPayer(two, QStringLiteral("12345678"), QStringLiteral("7654321")), QStringLiteral("b"),
            QStringLiteral("111111"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    const report::Document groups = printer.layOut(two, {});
    ASSERT_EQ(groups.pageCount(), 2);
    EXPECT_EQ(drawnDigits(groups.pages[0], QStringLiteral("kohiFutansyaNo")), QString());
    EXPECT_EQ(drawnDigits(groups.pages[1], QStringLiteral("kohiFutansyaNo")), QStringLiteral("12345678"));
    EXPECT_EQ(drawnDigits(groups.pages[1], QStringLiteral("kohiJukyusyaNo")), QStringLiteral("7654321"));
}

// With the certificate option the same form turns into a proof of service: the insurer's and
// public shares vanish, the user's share shows the full cost, just the first payer group prints,
// and the areas not used are shaded. At the end the same printer lays out a claim again, which
// shows that the option leaves no trace in it.
TEST_P(HomeFormTest, CertificateBlanksTheClaimBoxesAndPrintsTheFullCost)
{
    const FormDefinition& form = GetParam().form();
    StatementFormPrinter printer(form);
    THknRepKyotaku statement = homeStatement();
    THknRepKohiBetu& payer = *statement.KohiBetu.front();
    // Sets the units of the first column apart from its planned 4048, so the test can tell which
    // figure the cost is worked out from. 1234 * 10.72 = 13228.48, printed as 13228, whereas 4048
    // units would give more than 43000.
    payer.SyuruiSyukei.front()->TensuGokei = QStringLiteral("1234");
    // Five columns: the fifth is on the second page but counts in the total of the first.
    for (const char* type : {"12", "13", "14"})
        addColumn(payer, QString::fromLatin1(type), QStringLiteral("種類"), QStringLiteral("100"), QStringLiteral("1000"));
    // A second group without lines or columns. The certificate must pass it over, giving two
    // pages, while the claim at the end of this test gives it a sheet of its own, giving three.
    addPayer(statement, QStringLiteral("88888888"), {});
    // The reduction is switched on so that, on the forms with a reduction box, the missing rate
    // below is the work of the certificate and not of a statement without a reduction.
    statement.Riyosya.SyafukuKeigen = true;
    statement.Riyosya.SyafukuKeigenRitu = 25;
    PrintOptions options;
    options.certificate = true;
    // On a claim, prefecture 15 prints the record identifier. Choosing it here gives the check
    // that a certificate carries no identifier something to catch; with prefecture 13 it would
    // pass regardless.
    options.prefecture = 15;
    const report::Document document = printer.layOut(statement, options);
    // Only the first payer group prints.
    ASSERT_EQ(document.pageCount(), 2);
    const report::Page& page = document.pages.front();
    // Asks for no item of the name at all, not for an empty one. riyosyaFutan and hokenFutan are
    // left out of the list on purpose, since on a certificate they carry the costs checked next.
    for (const char* blank : {"kohiFutansyaNo", "kohiJukyusyaNo", "kohiNissu", "kohiServiceTensu", "keikakuTensu",
                              "kohiTensuGokei", "seikyu", "kohiSeikyu", "kohiFutan", "hokenRitu", "kohiRitu",
                              "hokenSeikyu", "kohiSeikyuTotal", "kohiFutanTotal", "reductionRate"})
        EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << blank;
    // 1234 units at 10.72 yen cost 13228; 2600 at 10.00 cost 26000; 100 at 10.00 cost 1000.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("riyosyaFutan")), QStringLiteral("1000100026000") + "13228");
    // The group total already counts the column that is printed on the next page: 13228 + 26000 +
    // 3 * 1000 = 42228. Adding up just the four columns visible on page one would give 41228.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QString::number(13228 + 26000 + 1000 + 1000 + 1000));
    EXPECT_EQ(drawnDigits(document.pages[1], QStringLiteral("riyosyaFutan")), QStringLiteral("1000"));
    // The column for the managed units keeps the planned 4048 for type 11, although its total
    // units were set to 1234. Read from the end, the string is 4048, 2600, 100, 100: the columns
    // in the order they were added.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("gendoTensu")), QStringLiteral("100100") + "26004048");
    EXPECT_EQ(drawnText(page, QStringLiteral("title")), form.unit == u"RKR00322"
                                                            ? QStringLiteral("　　　 サービス提供証明書")
                                                            : QStringLiteral("　　　 　　　　　　　　　　サービス提供証明書"));
    EXPECT_EQ(drawnText(page, QStringLiteral("claimant1")), QString());
    EXPECT_EQ(drawnText(page, QStringLiteral("claimant4")), QStringLiteral("者"));
    // The shading is told by its exact colour. The walk goes over the page's items once and also
    // makes sure that neither the form number nor the record identifier is among the texts.
    std::size_t grey = 0;
    page.forEachItem([&](const report::PageItem& item) {
        EXPECT_FALSE(item.isText() && item.text().startsWith(QStringLiteral("様式第"))) << "heading on a certificate";
        EXPECT_FALSE(item.isText() && item.text() == recordId(form)) << "record identifier on a certificate";
        grey += item.fill == QColor(0xc0, 0xc0, 0xc0) ? 1 : 0;
    });
    // Each shaded area of the layout must be filled once. The lower bound that follows guards this
    // equality: a layout with an empty list and a page without grey would otherwise agree at 0 =
    // 0.
    EXPECT_EQ(grey, form.layout.shaded.size());
    EXPECT_GT(grey, 8u);
    EXPECT_TRUE(report::renderImage(document, 1, 100)
                    .save(shotPath(QString::fromLatin1(GetParam().name) + QStringLiteral("-certificate"), "forms54")));

    // The claim statement keeps its title, claimant letters and heading.
    const report::Document claim = printer.layOut(statement, {});
    // Two pages for the five columns of the first group and one for the bare second group. Default
    // options are used, so nothing of the certificate or of prefecture 15 is carried over.
    ASSERT_EQ(claim.pageCount(), 3);
    EXPECT_EQ(drawnText(claim.pages.front(), QStringLiteral("claimant1")), QStringLiteral("請"));
    EXPECT_TRUE(claim.pages.front().texts().contains(formNumber(form)));
}

// The form number is on every variant, while the record identifier depends on the prefecture. Each
// case lays out a fresh statement with just the prefecture changed.
TEST_P(HomeFormTest, PrefecturesPrintTheirHeadingVariant)
{
    const FormDefinition& form = GetParam().form();
    StatementFormPrinter printer(form);
    const QString id = recordId(form);
    const QString number = formNumber(form);
    // 15 and 25 stand for the headings with an identifier, 1 and 13 for those without. The 0 is a
    // prefecture that isn't known, which must fall back to the heading without an identifier.
    const struct {
        int prefecture;
        bool identifier;
    } cases[] = {{1, false}, {13, false}, {15, true}, {25, true}, {0, false}};
    for (const auto& c : cases) {
        PrintOptions options;
        options.prefecture = c.prefecture;
        const QStringList texts = printer.layOut(homeStatement(), options).pages.front().texts();
        EXPECT_EQ(texts.contains(id), c.identifier) << c.prefecture;
        // Exactly one, because a variant heading has to take the place of the usual one. Printing
        // both would leave the number on the page twice, and a plain contains() would not notice.
        EXPECT_EQ(texts.count(number), 1) << c.prefecture;
        // The identifier prints without parentheses on the later forms.
        EXPECT_FALSE(texts.contains(QStringLiteral("(%1)").arg(id))) << c.prefecture;
    }
}

// The name function replaces the running index googletest would add, so a failure reads as a unit,
// for example RKR00910_22. Two equal names in the table would make googletest reject the suite.
INSTANTIATE_TEST_SUITE_P(Units, HomeFormTest, ::testing::ValuesIn(units),
                         [](const auto& info) { return std::string(info.param.name); });

// A page of a statement of the form with the recipient's codes set.
report::Page pageWith(const FormDefinition& form, int serviceYM, const std::function<void(THknRepKyotaku&)>& set,
                      const QString& onlyType = QStringLiteral("11"))
{
    // The statement is as small as a claim sheet allows here: one payer group with a single column
    // of onlyType and no lines. As that is its sole service type, tests can see how marks depend
    // on a statement made up of, say, type 34 alone. set runs after the column is in place, so a
    // callback may change the column too.
    THknRepKyotaku statement = sampleStatement();
    addColumn(addPayer(statement, {}, {}), onlyType, QStringLiteral("種類"), QStringLiteral("100"),
              QStringLiteral("1000"));
    set(statement);
    StatementFormPrinter printer(form);
    PrintOptions options;
    options.serviceYM = serviceYM;
    // The document is a temporary, so the page is copied out of it before it goes. Callers that
    // keep the pointers returned by itemsNamed must keep the page in a variable as long as they
    // use them.
    return printer.layOut(statement, options).pages.front();
}

QStringList marksStartingWith(const report::Page& page, const QString& prefix)
{
    QStringList marks = marksOf(page);
    marks.erase(std::remove_if(marks.begin(), marks.end(),
                               [&](const QString& m) {
                                   // Accepts the prefix with or without the bracket of a frame, so
                                   // "plan" finds both "plan1" and "[plan1]". The order from
                                   // marksOf is kept, and an expected list of several marks can
                                   // rely on it.
                                   return !m.startsWith(prefix) && !m.startsWith(QLatin1Char('[') + prefix);
                               }),
                marks.end());
    return marks;
}

// The plan maker code, the layout and the sole service type together decide the mark and whether
// the plan office prints. The table sets the care layouts against the preventive one, where a
// statement of type 34 behaves differently from one of type 11.
TEST(HomeFormMarksTest, PlanMakerCirclesAndThePlanOffice)
{
    // Some rows show rules that don't follow from the code alone. Code 0 is marked like 2, but not
    // on the preventive form with type 34. There code 1 with type 34 keeps its frame while the
    // office is left out, so mark and office have to be decided apart. On the care layouts code 3
    // is framed and brings the office with it.
    const struct {
        const FormDefinition* form;
        int code;
        const char* onlyType;
        const char* marks;  // the plan marks, comma-separated
        bool office;
    } cases[] = {
        {&formRKR00510(), 1, "11", "plan1", true},   {&formRKR00510(), 1, "31", "", false},
        {&formRKR00510(), 1, "34", "", false},       {&formRKR00510(), 2, "11", "plan2", false},
        {&formRKR00510(), 2, "31", "", false},       {&formRKR00510(), 3, "31", "[plan3]", true},
        {&formRKR00510(), 0, "11", "plan2", false},  {&formRKR00910(1), 3, "11", "[plan3]", true},
        {&formRKR00910(22), 1, "11", "[plan1]", true}, {&formRKR00910(22), 1, "34", "[plan1]", false},
        {&formRKR00910(22), 2, "34", "plan2", false}, {&formRKR00910(22), 3, "34", "plan3", true},
        {&formRKR00910(22), 0, "11", "plan2", false}, {&formRKR00910(22), 0, "34", "", false},
    };
    for (const auto& c : cases) {
        const report::Page page = pageWith(*c.form, 201504, [&](THknRepKyotaku& s) {
            s.Riyosya.KeikakuSakuseiKbn = c.code;
        }, QString::fromLatin1(c.onlyType));
        // Unit names alone don't tell the two forms of RKR00910 apart, so the form code is part of
        // the failure message.
        const QString what = c.form->unit + QString::number(c.form->yosikiCD) + " code " + QString::number(c.code)
                             + " type " + c.onlyType;
        EXPECT_EQ(marksStartingWith(page, QStringLiteral("plan")).join(QLatin1Char(',')), QString::fromLatin1(c.marks))
            << what.toStdString();
        // The number and the name of the office go together: both are checked against the same
        // flag, so printing one without the other fails.
        EXPECT_EQ(!page.itemsNamed(QStringLiteral("planJigyosyoNo")).empty(), c.office) << what.toStdString();
        EXPECT_EQ(!page.itemsNamed(QStringLiteral("planJigyosyoName")).empty(), c.office) << what.toStdString();
    }
    // The framed choice 3 of the care layout prints only for a plan it names.
    EXPECT_EQ(drawnText(pageWith(formRKR00610(), 201304, [](THknRepKyotaku& s) { s.Riyosya.KeikakuSakuseiKbn = 3; }),
                        QStringLiteral("plan3Text")),
              QStringLiteral("３．介護予防支援事業者作成"));
    EXPECT_TRUE(pageWith(formRKR00610(), 201304, [](THknRepKyotaku& s) { s.Riyosya.KeikakuSakuseiKbn = 1; })
                    .itemsNamed(QStringLiteral("plan3Text"))
                    .empty());
}

// Follows three things at once for each care level code: the circle or frame, the transitional
// words in front of the level line, and the height of that line. The same code can give different
// results on either side of April 2009, as code 2 on RKR00510 does.
TEST(HomeFormMarksTest, CareLevelLineFollowsTheCodeAndTheServiceMonth)
{
    const QString levels = QStringLiteral("要介護１・２・３・４・５");
    // A level of the other kind of form is framed with its name written out, for example code 8 as
    // 要支援１ on a care form and code 5 as 要介護３ on the preventive one. Codes 3 to 7 are 要介護１ to ５, so
    // code 7 circles care7. A code without a place on the form, such as 1 on a care form, leaves
    // no mark.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        int code;
        const char* marks;
        bool lowered;
        const char* line;  // "full", "blanked" or nullptr (the preventive layout has no line)
        const char* framed;
    } cases[] = {
        {&formRKR00510(), 200903, 2, "care2", true, "full", nullptr},
        {&formRKR00510(), 200904, 2, "", true, "blanked", nullptr},
        {&formRKR00510(), 200904, 3, "care3", true, "blanked", nullptr},
        {&formRKR00510(), 200904, 7, "care7", true, "blanked", nullptr},
        {&formRKR00610(), 201304, 8, "[careSienBox]", false, "blanked", "要支援１"},
        {&formRKR00910(1), 201504, 9, "[careSienBox]", false, "blanked", "要支援２"},
        {&formRKR00910(1), 201504, 1, "", false, "blanked", nullptr},
        {&formRKR00910(22), 201504, 8, "care8", false, nullptr, nullptr},
        {&formRKR00910(22), 201504, 9, "care9", false, nullptr, nullptr},
        {&formRKR00910(22), 201504, 5, "[careKaigoBox]", false, nullptr, "要介護３"},
        {&formRKR00910(22), 201504, 2, "", false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const report::Page page = pageWith(*c.form, c.serviceYM, [&](THknRepKyotaku& s) { s.Riyosya.YokaigoKbn = c.code; });
        const std::string what = QStringLiteral("%1/%2 code %3 month %4")
                                     .arg(c.form->unit).arg(c.form->yosikiCD).arg(c.code).arg(c.serviceYM)
                                     .toStdString();
        EXPECT_EQ(marksStartingWith(page, QStringLiteral("care")).join(QLatin1Char(',')), QString::fromLatin1(c.marks))
            << what;
        const auto line = page.itemsNamed(QStringLiteral("careLine"));
        if (!c.line) {
            EXPECT_TRUE(line.empty()) << what;
        } else {
            // An assertion that ends the test, because front() is used on the list right after it
            // and must not be called on an empty one.
            ASSERT_EQ(line.size(), 1u) << what;
            EXPECT_EQ(line.front()->text(), levels) << what;
            // Before April 2009 the transitional words print in front of the levels, at their height.
            const auto words = page.itemsNamed(QStringLiteral("careTransitional"));
            // The level line has the same text in both variants. "full" and "blanked" differ in a
            // separate item with the transitional words, which exists before April 2009 and must
            // be gone, not empty, afterwards.
            if (QString::fromLatin1(c.line) == u"full") {
                ASSERT_EQ(words.size(), 1u) << what;
                EXPECT_EQ(words.front()->text(), QStringLiteral("経過的要介護・")) << what;
                EXPECT_EQ(words.front()->rect.top(), line.front()->rect.top()) << what;
                // The words have to end where the level line begins. The 0.6 allows a slight
                // overlap of the two text boxes without letting the words run into the levels.
                EXPECT_LT(words.front()->rect.right(), line.front()->rect.left() + 0.6) << what;
            } else {
                EXPECT_TRUE(words.empty()) << what;
            }
            const qreal upper = line.front()->rect.top();
            // The same form and month with code 8 serves as the reference for the height, so the
            // test needs no absolute position. For the code 8 rows the page is compared with an
            // equal one and the difference is 0.
            const report::Page other = pageWith(*c.form, c.serviceYM, [](THknRepKyotaku& s) { s.Riyosya.YokaigoKbn = 8; });
            const qreal upTop = other.itemsNamed(QStringLiteral("careLine")).front()->rect.top();
            // The shift is 8 steps of a layout 1123 steps high, turned into millimetres on a page
            // of 297: 8 * 297 / 1123 is about 2.12. The tolerance of 0.01 absorbs rounding but not
            // a shift of even one step, which is about 0.26.
            EXPECT_NEAR(upper - upTop, c.lowered ? 8 * 297.0 / 1123 : 0, 0.01) << what;
        }
        // The framed name has its own item on each kind of form: careKaigo on the preventive form,
        // careSien on the care forms. Where no frame is due, drawnText gives an empty string,
        // which is what a null in the table is turned into.
        const QString framed = drawnText(page, c.form->yosikiCD == 22 ? QStringLiteral("careKaigo")
                                                                       : QStringLiteral("careSien"));
        EXPECT_EQ(framed, c.framed ? QString::fromUtf8(c.framed) : QString()) << what;
    }
}

// Gathers what depends on the service month of the form: reason 9 and the new service list from
// April 2018, and the circled eras from May 2019. The cases sit on the months right before and
// after each change.
TEST(HomeFormMarksTest, StopReasonsAndTheRevisionsOfThe2015Form)
{
    // The last flag is about the printed choice and not about the chosen one. Reason 4 in 201804
    // circles stop4 and still finds the text of reason 9 on the form, while reason 9 in 201803 has
    // neither text nor circle. Code 2 gets no circle on RKR00510.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        int reason;
        const char* marks;
        bool reason9Printed;
    } cases[] = {
        {&formRKR00510(), 201004, 1, "stop1", false}, {&formRKR00510(), 201004, 2, "", false},
        {&formRKR00510(), 201004, 8, "stop8", false}, {&formRKR00510(), 201004, 9, "", false},
        {&formRKR00610(), 201304, 6, "stop6", false}, {&formRKR00910(1), 201803, 9, "", false},
        {&formRKR00910(1), 201804, 9, "stop9", true}, {&formRKR00910(22), 201804, 4, "stop4", true},
    };
    for (const auto& c : cases) {
        const report::Page page = pageWith(*c.form, c.serviceYM, [&](THknRepKyotaku& s) { s.TyusiRiyu = c.reason; });
        const std::string what = QStringLiteral("%1 reason %2 month %3").arg(c.form->unit).arg(c.reason).arg(c.serviceYM).toStdString();
        EXPECT_EQ(marksStartingWith(page, QStringLiteral("stop")).join(QLatin1Char(',')), QString::fromLatin1(c.marks))
            << what;
        EXPECT_EQ(drawnText(page, QStringLiteral("stop9Text")), c.reason9Printed ? QStringLiteral("９．介護医療院入所") : QString())
            << what;
    }

    // The service list under the title follows April 2018 and the form code.
    const struct {
        // The second line of the list is enough to tell the versions apart, because its first
        // service changes both with the month and with the form code.
        int yosikiCD;
        int serviceYM;
        const char* startOfLine2;
    } lists[] = {{1, 201803, "夜間対応型訪問介護"}, {1, 201804, "地域密着型通所介護"},
                 {22, 201803, "介護予防通所リハ"},   {22, 201804, "介護予防福祉用具貸与"}};
    for (const auto& l : lists) {
        // The callback does nothing but has to be there: pageWith calls it without asking, and
        // calling an empty std::function throws.
        const report::Page page = pageWith(formRKR00910(l.yosikiCD), l.serviceYM, [](THknRepKyotaku&) {});
        EXPECT_TRUE(drawnText(page, QStringLiteral("serviceList2")).startsWith(QString::fromUtf8(l.startOfLine2)))
            << l.yosikiCD << " " << l.serviceYM;
    }

    // From May 2019 the eras of the certification start and of the start date are circled;
    // the stop date and the service month keep their era text.
    const struct {
        // The service month switches between text and circles, not the date itself: the start date
        // lies in Reiwa in all four rows, yet is circled from 201905 on. A certification start in
        // Showa matches neither choice, so in 201905 it gets no circle and no era text either.
        int serviceYM;
        const char* certStart;
        const char* marks;
        bool eraText;
    } eras[] = {{201904, "平成31年04月01日", "", true},
                {201905, "平成31年04月01日", "certFromEra1", false},
                {201905, "令和01年05月01日", "certFromEra2", false},
                {201905, "昭和60年05月01日", "", false}};
    for (const auto& e : eras) {
        const report::Page page = pageWith(formRKR00910(1), e.serviceYM, [&](THknRepKyotaku& s) {
            s.Riyosya.NinteiStartText = QString::fromUtf8(e.certStart);
            // The start and stop dates are the same in each row. The start era turns from text
            // into a circle with the service month, while the stop date goes on showing its era as
            // text.
            s.KaisiDate = QStringLiteral("令和01年05月07日");
            s.TyusiDate = QStringLiteral("令和01年05月30日");
        });
        const std::string what = std::to_string(e.serviceYM) + " " + e.certStart;
        EXPECT_EQ(marksStartingWith(page, QStringLiteral("certFromEra")).join(QLatin1Char(',')),
                  QString::fromLatin1(e.marks))
            << what;
        // Text and choices exclude one another: the era as text is there exactly when the printed
        // Heisei choice is not. If both were present, the two would stand on the form together.
        EXPECT_EQ(page.itemsNamed(QStringLiteral("certFromEra")).empty(), !e.eraText) << what;
        EXPECT_EQ(page.itemsNamed(QStringLiteral("certFromEraHeisei")).empty(), e.eraText) << what;
        EXPECT_EQ(marksStartingWith(page, QStringLiteral("startEra")).join(QLatin1Char(',')),
                  e.eraText ? QString() : QStringLiteral("startEra2"))
            << what;
        EXPECT_EQ(drawnText(page, QStringLiteral("stopEra")), QStringLiteral("令和")) << what;
        EXPECT_FALSE(page.itemsNamed(QStringLiteral("serviceMonthEra")).empty()) << what;
    }
    // The earlier forms keep the era texts whatever the month.
    EXPECT_FALSE(pageWith(formRKR00610(), 201905, [](THknRepKyotaku&) {})
                     .itemsNamed(QStringLiteral("certFromEra"))
                     .empty());
}

// Adds a row whose reduction and remaining burden are fixed at 107 and 2037, whatever the total.
// They fit a total of 2144, as 2144 - 107 = 2037. With other totals they are mere filling, and
// tests tell rows apart by type and total.
THknRepSyafukuKeigenMeisai& addReduction(THknRepKyotaku& statement, const QString& type, const QString& total,
                                         const QString& remark = {})
{
    auto row = std::make_unique<THknRepSyafukuKeigenMeisai>();
    row->ServiceSyurui = type;
    row->ServiceSyuruiName = QStringLiteral("名称") + type;
    row->JuryoFutan = total;
    row->Keigen = QStringLiteral("107");
    row->KeigengoFutan = QStringLiteral("2037");
    row->Biko = remark;
    statement.SyafukuKeigen.push_back(std::move(row));
    // row is empty after the move, so the reference is taken from the list. The row lives on the
    // heap and belongs to the statement, so the reference stays valid when further rows are added.
    return *statement.SyafukuKeigen.back();
}

// On these forms each service type has its own preprinted row, and the field names end in the
// type, as in reductionTotal11. The row is found by type and not by order, so gaps between the
// filled rows are normal.
TEST(HomeFormReductionTest, FixedRowsPrintEachTypeOnItsRow)
{
    THknRepKyotaku statement = homeStatement();
    statement.Riyosya.SyafukuKeigen = true;
    statement.Riyosya.SyafukuKeigenRitu = 25;
    // Type 11 has a row on both forms, 76 is looked for on RKR00610, and 99 has no row. The
    // unknown type must neither appear nor push the statement onto a second page.
    addReduction(statement, QStringLiteral("11"), QStringLiteral("2144"), QStringLiteral("軽減あり"));
    addReduction(statement, QStringLiteral("76"), QStringLiteral("3000"));
    addReduction(statement, QStringLiteral("99"), QStringLiteral("4000"));
    const struct {
        const FormDefinition* form;
        const char* type;
        const char* expected;
    } cases[] = {{&formRKR00510(), "11", "2144"}, {&formRKR00510(), "15", ""}, {&formRKR00610(), "11", "2144"},
                 {&formRKR00610(), "76", "3000"}, {&formRKR00610(), "77", ""}};
    for (const auto& c : cases) {
        StatementFormPrinter printer(*c.form);
        const report::Document document = printer.layOut(statement, {});
        ASSERT_EQ(document.pageCount(), 1);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("reduction.pdf"));
        ASSERT_TRUE(report::writePdf(document, pdf));
        const auto words = pdfWords(pdf, 1);
        const QString type = QString::fromLatin1(c.type);
        EXPECT_EQ(wordsIn(words, digitArea(*c.form, QStringLiteral("reductionTotal") + type, 6)),
                  QString::fromLatin1(c.expected))
            << c.form->unit.toStdString() << " " << c.type;
        // The rate fills four boxes with one decimal and leading zeros, so 25 percent reads 0250,
        // that is 025.0.
        EXPECT_EQ(wordsIn(words, digitArea(*c.form, QStringLiteral("reductionRate"), 4)), QStringLiteral("0250"));
        // A type the form has no row for is not printed anywhere.
        EXPECT_TRUE(document.pages.front().itemsNamed(QStringLiteral("reductionTotal99")).empty());
    }
    StatementFormPrinter printer(formRKR00510());
    const report::Page page = printer.layOut(statement, {}).pages.front();
    EXPECT_EQ(drawnDigits(page, QStringLiteral("reduction11")), QStringLiteral("107"));
    EXPECT_EQ(drawnDigits(page, QStringLiteral("reductionAfter11")), QStringLiteral("2037"));
    EXPECT_EQ(drawnText(page, QStringLiteral("reductionNote11")), QStringLiteral("軽減あり"));

    // Without the reduction (rate 0) nothing of the box prints.
    statement.Riyosya.SyafukuKeigen = false;
    // Just the flag was cleared. The statement still holds the rate of 25 and its three rows, so
    // this shows that the flag by itself is enough to keep the box empty.
    const report::Page without = printer.layOut(statement, {}).pages.front();
    EXPECT_TRUE(without.itemsNamed(QStringLiteral("reductionRate")).empty());
    EXPECT_TRUE(without.itemsNamed(QStringLiteral("reductionTotal11")).empty());
}

// RKR00910 lists the reductions in the order given, three to a sheet, instead of having a row for
// each type. The second half is about remarks: their length in bytes, not in characters, decides
// the font size.
TEST(HomeFormReductionTest, ListedRowsPageThreeAtATimeAndRemarksShrinkFrom18Bytes)
{
    // Three rows fit on one sheet, four need two and seven need three. The last two cases show
    // that rows which aren't printed, because the reduction is off or a certificate is made, don't
    // open pages either. The lines and columns of homeStatement need just one page, so any further
    // page comes from the rows.
    const struct {
        int rows;
        bool reduction;
        bool certificate;
        int pages;
    } cases[] = {{3, true, false, 1}, {4, true, false, 2}, {7, true, false, 3}, {4, false, false, 1}, {4, true, true, 1}};
    for (const auto& c : cases) {
        THknRepKyotaku statement = homeStatement();
        statement.Riyosya.SyafukuKeigen = c.reduction;
        statement.Riyosya.SyafukuKeigenRitu = c.reduction ? 5 : 0;
        for (int i = 0; i < c.rows; ++i)
            addReduction(statement, QString::number(11 + i), QString::number(1000 + i));
        StatementFormPrinter printer(formRKR00910(1));
        PrintOptions options;
        options.certificate = c.certificate;
        const report::Document document = printer.layOut(statement, options);
        ASSERT_EQ(document.pageCount(), c.pages) << c.rows << c.reduction << c.certificate;
        const bool printed = c.reduction && !c.certificate;
        // The totals are 1000, 1001 and 1002 from the top and read back in reverse. The fourth row
        // must not be among them, which the comparison of the whole string makes sure of.
        EXPECT_EQ(drawnDigits(document.pages.front(), QStringLiteral("reductionTotal")),
                  printed ? QStringLiteral("100210011000") : QString());
        // The second page holds row four and, in the case of seven rows, also five and six.
        // endsWith picks out the topmost row in both cases because the first one drawn is read
        // last. Its type is 11 + 3 = 14, and the rate is repeated on each such page.
        if (c.pages > 1) {
            // The rows go on in turn on the next page: the fourth row first.
            EXPECT_TRUE(drawnDigits(document.pages[1], QStringLiteral("reductionTotal")).endsWith(u"1003"));
            EXPECT_EQ(drawnText(document.pages[1], QStringLiteral("reductionType")).left(2), QStringLiteral("14"));
            EXPECT_FALSE(document.pages[1].itemsNamed(QStringLiteral("reductionRate")).empty());
        }
    }
    // The limit lies between 17 and 18 bytes. Spaces at both ends don't count, so 2 + 17 + 2
    // characters are still short. A kana counts two bytes, so nine of them reach 18.
    EXPECT_TRUE(reductionRemarkIsShort(QString(17, QLatin1Char('x'))));
    EXPECT_FALSE(reductionRemarkIsShort(QString(18, QLatin1Char('x'))));
    EXPECT_TRUE(reductionRemarkIsShort(QStringLiteral("  ") + QString(17, QLatin1Char('x')) + QStringLiteral("  ")));
    EXPECT_FALSE(reductionRemarkIsShort(QStringLiteral("あいうえおかきくけ")));  // 18 bytes
    THknRepKyotaku statement = homeStatement();
    statement.Riyosya.SyafukuKeigen = true;
    statement.Riyosya.SyafukuKeigenRitu = 5;
    addReduction(statement, QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("あいうえおかきくけ"));
    addReduction(statement, QStringLiteral("15"), QStringLiteral("1"), QStringLiteral("あいうえおかきく"));
    const report::Document document = StatementFormPrinter(formRKR00910(1)).layOut(statement, {});
    const auto notes = document.pages.front().itemsNamed(QStringLiteral("reductionNote"));
    ASSERT_EQ(notes.size(), 2u);
    // Nine kana are 18 bytes and shrink to 6 points; eight are 16 bytes and keep 10. The two
    // remarks stand on one page, so the size is chosen for each row and not for the page.
    EXPECT_EQ(notes[0]->font.pointSizeF(), 6);
    EXPECT_EQ(notes[1]->font.pointSizeF(), 10);
}

// A line with an insurer number of its own goes to a separate section with three rows, while the
// other lines use the ten ordinary rows. The two kinds are paged side by side, and the one that
// needs more sheets sets the number of pages.
TEST(HomeFormExceptionLinesTest, LinesOfAnotherInsurerGoToTheirOwnSectionThreeToAPage)
{
    // The page count is the larger of lines / 10 and exceptions / 3, both rounded up. 10 and 4
    // give max(1, 2) = 2, 0 and 7 give max(0, 3) = 3. Adding the two counts instead would give
    // three pages for 10 and 4.
    const struct {
        int ordinary;
        int exceptions;
        int pages;
    } cases[] = {{10, 3, 1}, {10, 4, 2}, {11, 0, 2}, {0, 7, 3}, {2, 1, 1}};
    for (const auto& c : cases) {
        THknRepKyotaku statement = sampleStatement();
        THknRepKohiBetu& payer = addPayer(statement, {}, {});
        for (int i = 0; i < c.ordinary; ++i)
            addLine(payer, QStringLiteral("o%1").arg(i + 1), QStringLiteral("111111"), QStringLiteral("1"),
                    QStringLiteral("1"), QStringLiteral("1"));
        for (int i = 0; i < c.exceptions; ++i)
            addLine(payer, QStringLiteral("e%1").arg(i + 1), QStringLiteral("151111"), QStringLiteral("1"),
                    QStringLiteral("1"), QStringLiteral("1"))
                .HokensyaNo = QStringLiteral("27%1").arg(1000 + i);
        const report::Document document = StatementFormPrinter(formRKR00910(1)).layOut(statement, {});
        ASSERT_EQ(document.pageCount(), c.pages) << c.ordinary << "+" << c.exceptions;
        int ordinary = 0;
        int exceptions = 0;
        // Counts over all pages, with the first letter of the name telling the kinds apart. Equal
        // totals show that no line gets lost at a page break or is printed again on the sheet that
        // continues the other kind.
        for (const report::Page& page : document.pages) {
            for (const auto* item : page.itemsNamed(QStringLiteral("serviceName")))
                item->text().startsWith(u'o') ? ++ordinary : ++exceptions;
            EXPECT_LE(page.itemsNamed(QStringLiteral("sisetuHokensyaNo")).size(), 3u);
        }
        EXPECT_EQ(ordinary, c.ordinary);
        EXPECT_EQ(exceptions, c.exceptions);
    }
    // On the PDF: the exception line's insurer and service code in the section's boxes, the
    // ordinary line in the ordinary rows.
    THknRepKyotaku statement = sampleStatement();
    THknRepKohiBetu& payer = addPayer(statement, {}, {});
    addLine(payer, QStringLiteral("通常"), QStringLiteral("111111"), QStringLiteral("100"), QStringLiteral("2"),
            QStringLiteral("200"));
    addLine(payer, QStringLiteral("特例"), QStringLiteral("151234"), QStringLiteral("650"), QStringLiteral("3"),
            QStringLiteral("123456"))
        .HokensyaNo = QStringLiteral("271003");
    const FormDefinition& form = formRKR00910(1);
    const report::Document document = StatementFormPrinter(form).layOut(statement, {});
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("exception.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    // Two digit runs of this layout share the name serviceCode, one for the ordinary rows and one
    // for the exception section. A lookup by name can't choose between them, so they are gathered
    // in layout order, ordinary first. The pointers reach into the form's layout and need the
    // definition to stay alive.
    std::vector<const DigitRun*> codes;
    for (const DigitRun& run : form.layout.digitRuns)
        if (run.name == u"serviceCode")
            codes.push_back(&run);
    ASSERT_EQ(codes.size(), 2u);
    // Uniting the outermost boxes covers the whole run, whichever end box 0 is at.
    const auto area = [](const DigitRun& run) { return run.box(run.boxes - 1).united(run.box(0)); };
    EXPECT_EQ(wordsIn(words, area(*codes[0])), QStringLiteral("111111"));
    EXPECT_EQ(wordsIn(words, area(*codes[1])), QStringLiteral("151234"));
    EXPECT_EQ(drawnText(document.pages.front(), QStringLiteral("sisetuHokensyaNo")), QStringLiteral("271003"));
    // The ordinary line was drawn before the exception line, so its 200 comes last. The 123456
    // fills six digits, which the units boxes of this layout can hold.
    EXPECT_EQ(drawnDigits(document.pages.front(), QStringLiteral("serviceTensu")), QStringLiteral("123456") + "200");
}

TEST(HomeFormTextTest, LongOfficeAndTypeNamesSplitByBytes)
{
    // 66 bytes print in one line; 67 with a double-byte character from byte 66 in two, the
    // first of 65 bytes.
    const QString ascii65 = QString(65, QLatin1Char('a'));
    const struct {
        // firstBytes is also used as a character count by left() below. That works because the
        // first line of each case is plain ASCII, one byte to a character; a case with double-byte
        // characters in its first line would need another way to cut.
        QString name;
        int lines;
        int firstBytes;
    } cases[] = {{QString(66, QLatin1Char('a')), 1, 66}, {ascii65 + QStringLiteral("あ"), 2, 65},
                 {QString(67, QLatin1Char('a')), 2, 66}};
    for (const auto& c : cases) {
        const report::Page page = pageWith(formRKR00910(1), 201504, [&](THknRepKyotaku& s) { s.Jigyosya.Name = c.name; });
        const auto lines = page.itemsNamed(QStringLiteral("jigyosyoName"));
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines) << c.name.size();
        // The break must fall between characters. 65 letters and one kana make 67 bytes, and a cut
        // after byte 66 would split the kana, so it moves whole to the second line. With 67
        // letters the cut after 66 is fine.
        EXPECT_EQ(lines.front()->text(), c.name.left(c.firstBytes));
        if (c.lines == 2) {
            EXPECT_EQ(lines.front()->font.pointSizeF(), 6);
        }
    }
    // A type name of 19 bytes whose 18th byte starts a double-byte character: 17 bytes first.
    const report::Page page = pageWith(formRKR00510(), 201004, [](THknRepKyotaku& s) {
        s.KohiBetu.front()->SyuruiSyukei.front()->ServiceSyuruiName = QString(17, QLatin1Char('n')) + QStringLiteral("あ");
    });
    const auto names = page.itemsNamed(QStringLiteral("serviceSyuruiName"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->text(), QString(17, QLatin1Char('n')));
    EXPECT_EQ(names[1]->text(), QStringLiteral("あ"));
}

// On RKR00322 a statement of type 34 alone loses the plan mark and the office for each code. The
// preventive form of RKR00910 is less strict: there codes 1 to 3 keep their mark with type 34. The
// two must therefore not share one rule.
TEST(PreventiveFormTest, EveryMarkOfThe2006FormWaitsForTheHomeMedicalTest)
{
    const struct {
        int code;
        const char* onlyType;
        const char* marks;
        bool office;
    } cases[] = {{1, "11", "[plan1]", true}, {1, "34", "", false}, {2, "11", "plan2", false}, {2, "34", "", false},
                 {3, "11", "plan3", true},    {3, "34", "", false}, {0, "11", "plan2", false}};
    for (const auto& c : cases) {
        const report::Page page = pageWith(formRKR00322(), 201004, [&](THknRepKyotaku& s) {
            s.Riyosya.KeikakuSakuseiKbn = c.code;
        }, QString::fromLatin1(c.onlyType));
        EXPECT_EQ(marksStartingWith(page, QStringLiteral("plan")).join(QLatin1Char(',')), QString::fromLatin1(c.marks))
            << c.code << " " << c.onlyType;
        EXPECT_EQ(!page.itemsNamed(QStringLiteral("planJigyosyoNo")).empty(), c.office) << c.code << " " << c.onlyType;
    }
    // Its fixed reduction rows are the preventive kinds.
    THknRepKyotaku statement = homeStatement();
    // Type 65 has a row on this form and 15, a type of the care forms, has none. Row 61 is there
    // but gets no data, so its boxes stay empty, while for 15 no item may exist at all.
    statement.Riyosya.SyafukuKeigen = true;
    statement.Riyosya.SyafukuKeigenRitu = 10;
    addReduction(statement, QStringLiteral("65"), QStringLiteral("777"));
    addReduction(statement, QStringLiteral("15"), QStringLiteral("888"));
    const FormDefinition& form = formRKR00322();
    const report::Document document = StatementFormPrinter(form).layOut(statement, {});
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("preventive.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    EXPECT_EQ(wordsIn(words, digitArea(form, QStringLiteral("reductionTotal65"), 6)), QStringLiteral("777"));
    EXPECT_EQ(wordsIn(words, digitArea(form, QStringLiteral("reductionTotal61"), 6)), QString());
    EXPECT_TRUE(document.pages.front().itemsNamed(QStringLiteral("reductionTotal15")).empty());
    // The rows of the box from the top: 61, 65, 74, 75.
    QStringList rows;
    // Takes the type off the end of the field name: "reductionTotal" has 14 letters, so
    // reductionTotal61 leaves "61". The names come in layout order, which the comparison relies
    // on.
    for (const DigitRun& run : form.layout.digitRuns)
        if (run.name.startsWith(u"reductionTotal"))
            rows << run.name.mid(14);
    EXPECT_EQ(rows, (QStringList{"61", "65", "74", "75"}));
    // y grows downwards, so rising values show that the order of the runs is also the order on
    // paper. Without this check the names could be in the right order while the rows are placed
    // differently.
    std::vector<qreal> heights;
    for (const DigitRun& run : form.layout.digitRuns)
        if (run.name.startsWith(u"reductionTotal"))
            heights.push_back(run.y);
    EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end()));
}

// Runs the same checks on both units of the programme's form, where they agree. What sets the
// units apart is left to the next test.
TEST(ProgrammeFormTest, CareLevelPlanAndTheMunicipalityManagedRate)
{
    for (const FormDefinition* form : {&formRKR00920(), &formRKR00921()}) {
        // Codes 8, 9 and 10 have circles on this form. Levels 3 and 2 of the care forms leave no
        // mark here, neither a circle nor a frame.
        const struct {
            int level;
            const char* marks;
        } levels[] = {{10, "care10"}, {8, "care8"}, {9, "care9"}, {3, ""}, {2, ""}};
        for (const auto& l : levels) {
            const report::Page page = pageWith(*form, 201804, [&](THknRepKyotaku& s) { s.Riyosya.YokaigoKbn = l.level; });
            EXPECT_EQ(marksStartingWith(page, QStringLiteral("care")).join(QLatin1Char(',')), QString::fromLatin1(l.marks))
                << form->unit.toStdString() << " " << l.level;
        }
        // Mark and office are independent here. Code 1 has no printed choice, yet the office
        // prints for type 11; type 34 alone takes it away again. Code 3 has a circle and an office
        // even with type 34, and code 2 has neither.
        const struct {
            int code;
            const char* onlyType;
            bool item;
            bool office;
        } plans[] = {{1, "11", false, true}, {1, "34", false, false}, {3, "34", true, true}, {2, "11", false, false}};
        for (const auto& p : plans) {
            const report::Page page = pageWith(*form, 201804, [&](THknRepKyotaku& s) {
                s.Riyosya.KeikakuSakuseiKbn = p.code;
            }, QString::fromLatin1(p.onlyType));
            EXPECT_EQ(marksStartingWith(page, QStringLiteral("plan")).join(QLatin1Char(',')),
                      p.item ? QStringLiteral("plan3") : QString())
                << p.code;
            EXPECT_EQ(drawnText(page, QStringLiteral("plan3Text")),
                      p.item ? QStringLiteral("３．介護予防支援事業者・地域包括支援センター作成") : QString());
            EXPECT_EQ(!page.itemsNamed(QStringLiteral("planJigyosyoNo")).empty(), p.office) << p.code;
        }
        // No discontinuation reasons on the programme's form.
        EXPECT_TRUE(form->layout.mark(QStringLiteral("stop1")) == nullptr);
        // All types municipality-managed: the programme's rate stays empty, the public one prints.
        for (const bool managed : {false, true}) {
            PrintOptions options;
            options.serviceYM = 201804;
            options.municipalityManaged = managed;
            const report::Page page = StatementFormPrinter(*form).layOut(homeStatement(), options).pages.front();
            EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenRitu")), managed ? QString() : QStringLiteral("90"));
            EXPECT_EQ(drawnDigits(page, QStringLiteral("kohiRitu")), QStringLiteral("100"));
            EXPECT_TRUE(page.texts().contains(QStringLiteral("⑩事業費請求額")));
            EXPECT_TRUE(page.texts().contains(QStringLiteral("給付率 事業")));
        }
        // Two payer groups: 3 lines and 2 columns, then 11 lines and 1 column: 3 sheets, the
        // second group from sheet 2.
        THknRepKyotaku statement = sampleStatement();
        // Sheets are counted over the whole statement and not within a group: group one needs one,
        // group two needs two for its 11 lines at 10 a page. Page one therefore says 3, and the
        // last sheet carries the eleventh line alone.
        THknRepKohiBetu& first = addPayer(statement, {}, {});
        for (int i = 0; i < 3; ++i)
            addLine(first, QStringLiteral("a"), QStringLiteral("A21111"), QStringLiteral("1"), QStringLiteral("1"),
                    QStringLiteral("1"));
        addColumn(first, QStringLiteral("A2"), QStringLiteral("訪問型"), QStringLiteral("100"), QStringLiteral("1000"));
        addColumn(first, QStringLiteral("A6"), QStringLiteral("通所型"), QStringLiteral("100"), QStringLiteral("1000"));
        THknRepKohiBetu& second = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
        for (int i = 0; i < 11; ++i)
            addLine(second, QStringLiteral("b"), QStringLiteral("A21111"), QStringLiteral("1"), QStringLiteral("1"),
                    QStringLiteral("1"));
        addColumn(second, QStringLiteral("A2"), QStringLiteral("訪問型"), QStringLiteral("100"), QStringLiteral("1000"));
        const report::Document document = StatementFormPrinter(*form).layOut(statement, {});
        ASSERT_EQ(document.pageCount(), 3);
        EXPECT_EQ(drawnDigits(document.pages[1], QStringLiteral("kohiFutansyaNo")), QStringLiteral("12345678"));
        EXPECT_EQ(drawnDigits(document.pages[0], QStringLiteral("pageCount")), QStringLiteral("3"));
        EXPECT_EQ(document.pages[2].itemsNamed(QStringLiteral("serviceName")).size(), 1u);
    }
}

// Lays the same statement out on both units of the programme, so the differences come from the
// form, the month and the certificate option.
TEST(ProgrammeFormTest, TheLaterUnitAddsTheReductionAndTheEraChoices)
{
    THknRepKyotaku statement = homeStatement();
    statement.Riyosya.SyafukuKeigen = true;
    statement.Riyosya.SyafukuKeigenRitu = 5;
    statement.Riyosya.NinteiStartText = QStringLiteral("平成31年04月01日");
    statement.KaisiDate = QStringLiteral("令和01年05月07日");
    addReduction(statement, QStringLiteral("A2"), QStringLiteral("500"));
    addReduction(statement, QStringLiteral("A6"), QStringLiteral("600"));
    // Three rules show here. The reductions of RKR00921 print in 201904 as well, while its era
    // circles need 201905. The certificate removes the reductions but keeps the circles. RKR00920
    // has neither, even in the later month.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        bool certificate;
        const char* reductions;
        const char* eraMarks;
    } cases[] = {{&formRKR00921(), 201905, false, "600500", "certFromEra1,startEra2"},
                 {&formRKR00921(), 201904, false, "600500", ""},
                 {&formRKR00921(), 201905, true, "", "certFromEra1,startEra2"},
                 {&formRKR00920(), 201905, false, "", ""}};
    for (const auto& c : cases) {
        PrintOptions options;
        options.serviceYM = c.serviceYM;
        options.certificate = c.certificate;
        const report::Document document = StatementFormPrinter(*c.form).layOut(statement, options);
        ASSERT_EQ(document.pageCount(), 1);
        const report::Page& page = document.pages.front();
        const std::string what = c.form->unit.toStdString() + " " + std::to_string(c.serviceYM);
        EXPECT_EQ(drawnDigits(page, QStringLiteral("reductionTotal")), QString::fromLatin1(c.reductions)) << what;
        // The two lists are joined in a fixed order, certification start first, because they come
        // from separate searches. The strings in the table must follow it.
        QStringList eras = marksStartingWith(page, QStringLiteral("certFromEra"));
        eras << marksStartingWith(page, QStringLiteral("startEra"));
        EXPECT_EQ(eras.join(QLatin1Char(',')), QString::fromLatin1(c.eraMarks)) << what;
        // A non-empty mark string means that the eras are circled, and then the era text must be
        // gone. The table thus needs no column for the text.
        EXPECT_EQ(page.itemsNamed(QStringLiteral("certFromEra")).empty(), *c.eraMarks != 0) << what;
    }
    // The reduction box belongs to the later unit only.
    EXPECT_EQ(formRKR00920().reductionRowsPerPage, 0);
    EXPECT_EQ(formRKR00920().layout.mark(QStringLiteral("certFromEra1")), nullptr);
}

// A statement without payer groups still gives one sheet, with or without the certificate option.
// The forms are a sample from several units, since this is about the printer and not about one
// layout.
TEST(BareFormTest, AStatementWithoutClaimRecordsPrintsOneBareSheet)
{
    const THknRepKyotaku statement = sampleStatement();
    for (const FormDefinition* form : {&formRKR00510(), &formRKR00910(22), &formRKR00921(), &formRKR00420(5),
                                       &formRKR00366(67)}) {
        for (const bool certificate : {false, true}) {
            PrintOptions options;
            options.certificate = certificate;
            const report::Document document = StatementFormPrinter(*form).layOut(statement, options);
            ASSERT_EQ(document.pageCount(), 1) << form->unit.toStdString();
            // items holds what is drawn for the statement, so it is empty, while texts() also
            // reaches the preprinted wording of the form. Together the two lines tell a bare form
            // from a blank page.
            EXPECT_TRUE(document.pages.front().items.empty()) << form->unit.toStdString();
            EXPECT_TRUE(document.pages.front().texts().contains(QStringLiteral("事")));
        }
    }
    // These forms take a statement of the office instead of a recipient's, here with one group and
    // nothing in it. On the first two forms the empty group gives a bare sheet, while the form
    // that prints by recipient gives no page at all.
    THknRepKaigoSien office;
    office.Groups.push_back(std::make_unique<THknRepHokenKohiBetuSien>());
    for (const FormDefinition* form : {&formRKR00440(6), &formRKR00540(72)}) {
        const report::Document document = StatementFormPrinter(*form).layOut(office, {});
        ASSERT_EQ(document.pageCount(), 1) << form->unit.toStdString();
        EXPECT_TRUE(document.pages.front().items.empty());
    }
    // The care-management statement is a sheet of each recipient: none without one.
    EXPECT_EQ(StatementFormPrinter(formRKR00640()).layOut(office, {}).pageCount(), 0);
}

// Stands in for the screen and the printer: it takes over the documents so that a test can look at
// them after printStatement has returned. Two lists are kept because the route taken, preview or
// print, is itself part of what is checked. print reports success each time, so the tests follow
// the path of a print that worked.
class RecordingOutput : public StatementOutput {
public:
    void preview(report::Document document, int) override { previewed.push_back(std::move(document)); }
    bool print(report::Document document, int) override
    {
        printed.push_back(std::move(document));
        return true;
    }
    std::vector<report::Document> previewed;
    std::vector<report::Document> printed;
};

// The print entry of the home-service units on both engines, with the claim tables of the
// schema and a loader that records what it was asked for.
class HomePrintTest : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        // The base class comes first, as it prepares the database used below. It may skip the
        // test, but a skip inside its SetUp ends just that function, so the flag has to be asked
        // here before any table is touched.
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        // Both schemas have to be loaded before the insert, which writes into a table of BASIC.
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        claimtest::loadSchema(database(), QStringLiteral("RECEIPT"));
        db::Query query(database());
        // The requests of the tests name office 7, so this row has to exist under that code. Its
        // number begins with 36, the prefecture whose heading is checked after printing.
        query.setSql(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号) values (7, '3612345678')"));
        query.execute();
    }

    // Returns a copy of the form with its loader replaced, so the shared definition stays as it is
    // for the other tests. The new loader reads no tables: it notes the key it was called with,
    // fills in homeStatement and reports success. It captures the fixture, so the copy must not be
    // used after the test ends.
    FormDefinition recording(const FormDefinition& form)
    {
        FormDefinition copy = form;
        copy.load = [this](const TMeisaiLoadContext&, db::Query&, db::Query&, db::Query&, const TMeisaiLoadKey& key,
                           THknRepKyotaku& statement) {
            loaded.push_back(key);
            statement = homeStatement();
            return true;
        };
        return copy;
    }

    THokenInfo hoken;
    TMasterInfo master;
    // One entry for each call of the replaced loader. It shows both how often the print entry
    // loads and with which key.
    std::vector<TMeisaiLoadKey> loaded;
    ui::ScriptedMessageService messages;
    // Declared after messages on purpose: members are destroyed in reverse order, so the guard
    // goes first and never outlives the service it refers to.
    ui::ScopedMessageService guard{messages};
};

// Goes through the whole entry: request, loader key, layout, output. The request names no form
// code in this test, so the code in the key has to come from the form itself, 1, 22 or 23.
TEST_P(HomePrintTest, TheEntryLoadsTheFormCodeAndPrintsTheUnitsLayout)
{
    const struct {
        const FormDefinition* form;
        int serviceYM;
        int yosikiCD;
        const char* title;
    } cases[] = {{&formRKR00510(), 201004, 1, "居宅サービス・地域密着型サービス介護給付費明細書"},
                 {&formRKR00910(22), 201804, 22, "介護予防サービス・地域密着型介護予防サービス介護給付費明細書"},
                 {&formRKR00921(), 201804, 23, "介護予防・日常生活支援総合事業費明細書"}};
    for (const auto& c : cases) {
        // The fixture lives through all cases of the test, so without clearing, the second case
        // would find two keys and fail the count of one.
        loaded.clear();
        StatementRequest request;
        request.riyosyaID = QStringLiteral("123");
        request.jigyosyoCD = 7;
        // Adding 1 to a month written as year and month works for the April months in the table. A
        // December case would give month 13.
        request.seikyuYM = c.serviceYM + 1;
        request.serviceYM = c.serviceYM;
        request.printMode = 3;
        RecordingOutput output;
        ASSERT_TRUE(printStatement(recording(*c.form), database(), {hoken, master}, request, output)) << c.yosikiCD;
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded.front().YosikiCD, c.yosikiCD);
        EXPECT_EQ(loaded.front().TeikyoYM, c.serviceYM);
        ASSERT_EQ(output.printed.size(), 1u);
        const report::Page& page = output.printed.front().pages.front();
        EXPECT_EQ(drawnText(page, QStringLiteral("title")), QString::fromUtf8(c.title));
        const QStringList texts = page.texts();
        EXPECT_TRUE(texts.contains(QStringLiteral("モニタ印刷")));
        // Prefecture 36 prints the heading of 01 at the top right.
        EXPECT_EQ(page.texts().count(formNumber(*c.form)), 1);
    }
    // An empty list shows that the whole run raised no message, neither an error nor a question.
    EXPECT_TRUE(messages.messages().empty());
}

// A unit of two forms prints the statement of the request's form code on the form of that
// code, its rules as one picture when printed.
TEST_P(HomePrintTest, TheRequestsFormCodeChoosesTheForm)
{
    // The first row gives the care form and asks for 22, the second does the reverse. The title
    // must follow the request, yet the key is still noted by the loader of the form passed in, so
    // changing the form must not drop its loader.
    const struct {
        const FormDefinition* form;
        int yosikiCD;
        int printMode;
        const char* title;
    } cases[] = {{&formRKR00910(1), 22, 1, "介護予防サービス・地域密着型介護予防サービス介護給付費明細書"},
                 {&formRKR00910(22), 1, 0, "居宅サービス・地域密着型サービス介護給付費明細書"}};
    for (const auto& c : cases) {
        loaded.clear();
        StatementRequest request;
        request.riyosyaID = QStringLiteral("123");
        request.jigyosyoCD = 7;
        request.seikyuYM = 201805;
        request.serviceYM = 201804;
        request.yosikiCD = c.yosikiCD;
        request.printMode = c.printMode;
        RecordingOutput output;
        ASSERT_TRUE(printStatement(recording(*c.form), database(), {hoken, master}, request, output)) << c.yosikiCD;
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded.front().YosikiCD, c.yosikiCD);
        // Mode 0 goes to the preview and mode 1 to the printer. Looking in the list that belongs
        // to the mode makes a document sent the wrong way show up as a missing one.
        const auto& documents = c.printMode == 0 ? output.previewed : output.printed;
        ASSERT_EQ(documents.size(), 1u) << c.yosikiCD;
        const report::Page& page = documents.front().pages.front();
        EXPECT_EQ(drawnText(page, QStringLiteral("title")), QString::fromUtf8(c.title)) << c.yosikiCD;
        EXPECT_EQ(picturesOn(page), 0) << c.yosikiCD;  // a short print keeps its rules as lines
    }
    EXPECT_TRUE(messages.messages().empty());
}

// Runs both print tests once for each engine the support code offers, with the engine in the test
// name, so a failure on just one database can be told at once.
INSTANTIATE_TEST_SUITE_P(Engines, HomePrintTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace statementforms
