// Statements printed on their forms: every value in its boxes on the written PDF (read back
// by pdftotext) and in the page model, paging by lines and total columns, and certificates.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/DesignPage.h"
#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/Output.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// One expected reading of a digit field. The shift dx, dy moves the area away from the field's
// first box in design units, so one name can serve several rows and columns; an empty expected
// text demands that nothing was printed there.
struct DigitCase {
    const char* field;
    // digitArea takes the larger of this and the run's own box count, so a number here can widen
    // the area but not narrow it.
    int boxes;
    qreal dx;
    qreal dy;
    const char* expected;
};

// Checks a value on two routes: the words read back from the PDF by position, and the items of the
// page model by name. The words must come from the same page that is passed as the page model, or
// the two readings disagree.
void expectDigits(const FormDefinition& form, const report::Page& page, const std::vector<PdfWord>& words,
                  const std::vector<DigitCase>& cases)
{
    for (const DigitCase& c : cases) {
        const QString name = QString::fromLatin1(c.field);
        const QString expected = QString::fromUtf8(c.expected);
        // The words are joined from left to right, so it makes no difference whether pdftotext
        // returns a number as one word or box by box.
        EXPECT_EQ(wordsIn(words, digitArea(form, name, c.boxes, c.dx, c.dy)), expected) << c.field;
        // The page model's texts of a field that has one run of boxes (rows repeat theirs).
        const auto runs = std::count_if(form.layout.digitRuns.begin(), form.layout.digitRuns.end(),
                                        [&](const DigitRun& run) { return run.name == name && run.rows == 1; });
        const bool rows = std::any_of(form.layout.digitRuns.begin(), form.layout.digitRuns.end(),
                                      [&](const DigitRun& run) { return run.name == name && run.rows > 1; });
        // drawnDigits joins the items of a name over the whole page. For a field with rows or
        // several runs that would be a mix of many values, so such fields are checked on the PDF
        // alone.
        if (runs == 1 && !rows) {
            EXPECT_EQ(drawnDigits(page, name), expected) << c.field;
        }
    }
}

// One payer with three lines and two total columns whose units agree: 402 x 8 = 3216 and 208 x 4 =
// 832 make the 4048 of column 11, and 650 x 4 = 2600 is column 15. Several tests rely on these
// numbers, so a change here reaches their expected values too.
THknRepKyotaku form2Statement()
{
    THknRepKyotaku statement = sampleStatement();
    THknRepKohiBetu& payer = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
    addLine(payer, QStringLiteral("身体介護２"), QStringLiteral("111211"), QStringLiteral("402"), QStringLiteral("8"),
            QStringLiteral("3216"))
        .KohiServiceTensu = QStringLiteral("3216");
    addLine(payer, QStringLiteral("生活援助２"), QStringLiteral("112211"), QStringLiteral("208"), QStringLiteral("4"),
            QStringLiteral("832"));
    addLine(payer, QStringLiteral("通所介護"), QStringLiteral("151111"), QStringLiteral("650"), QStringLiteral("4"),
            QStringLiteral("2600"))
        .Tekiyo = QStringLiteral("摘要あり");
    addColumn(payer, QStringLiteral("11"), QStringLiteral("訪問介護"), QStringLiteral("4048"), QStringLiteral("1072"));
    // The price is given as a bare "10" on purpose: the tests expect it as 1000 in the boxes and
    // reckon the certificate's cost with that.
    addColumn(payer, QStringLiteral("15"), QStringLiteral("通所介護"), QStringLiteral("2600"), QStringLiteral("10"));
    return statement;
}

// The parameter is a function that returns the form's definition, so the definition is fetched
// when a test body calls it and not when the parameter list is built.
class Form2Test : public ::testing::TestWithParam<const FormDefinition* (*)()> {};

const FormDefinition* rkr00310() { return &formRKR00310(); }
const FormDefinition* rkr00410() { return &formRKR00410(); }

// Lays the statement out, writes it as a PDF and reads that back, so a value that is right in the
// page model but misplaced on paper is still caught.
TEST_P(Form2Test, EveryValueStandsInItsBoxesOnThePdf)
{
    const FormDefinition& form = *GetParam()();
    StatementFormPrinter printer(form);
    const THknRepKyotaku statement = form2Statement();
    const report::Document document = printer.layOut(statement, {});
    // Must hold before the first page is used below; it also explains why the page number boxes
    // are expected empty.
    ASSERT_EQ(document.pageCount(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("form2.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    const report::Page& page = document.pages.front();
    // The distance between two service lines in design units. It depends on the revision: 19 where
    // a page holds 14 lines, otherwise 18.
    const qreal step = form.limits.lines == 14 ? 19 : 18;

    // A dy of step reads the second service line and 2 * step the third; 3 * step is the fourth
    // row, which stays empty because the statement has three lines. The stop date is 16 blanks in
    // the sample, so its year is expected empty as well.
    expectDigits(form, page, words,
                 {{"kohiFutansyaNo", 8, 0, 0, "12345678"}, {"kohiJukyusyaNo", 7, 0, 0, "7654321"},
                  {"serviceMonthYear", 2, 0, 0, "17"},    {"serviceMonthMonth", 2, 0, 0, "04"},
                  {"hokensyaNo", 6, 0, 0, "131016"},      {"hihokenNo", 10, 0, 0, "0000123456"},
                  {"birthYear", 2, 0, 0, "05"},            {"birthMonth", 2, 0, 0, "07"},
                  {"birthDay", 2, 0, 0, "08"},             {"certFromYear", 2, 0, 0, "16"},
                  {"certFromMonth", 2, 0, 0, "10"},        {"certToDay", 2, 0, 0, "30"},
                  {"jigyosyoNo", 10, 0, 0, "1312345678"},  {"postalCode", 8, 0, 0, "123-4567"},
                  {"planJigyosyoNo", 10, 0, 0, "1398765432"}, {"startYear", 2, 0, 0, "17"},
                  {"startDay", 2, 0, 0, "05"},             {"stopYear", 2, 0, 0, ""},
                  // Service lines, row by row.
                  {"serviceCode", 6, 0, 0, "111211"},      {"tensu", 4, 0, 0, "402"},
                  {"nissu", 2, 0, 0, "8"},                 {"serviceTensu", 5, 0, 0, "3216"},
                  {"kohiServiceTensu", 5, 0, 0, "3216"},   {"serviceCode", 6, 0, step, "112211"},
                  {"serviceTensu", 5, 0, 2 * step, "2600"}, {"serviceCode", 6, 0, 3 * step, ""},
                  // Total columns, 120 units apart.
                  {"serviceSyurui", 2, 0, 0, "11"},        {"serviceSyurui", 2, 120, 0, "15"},
                  {"tensuGokei", 6, 0, 0, "4048"},          {"tanka", 4, 0, 0, "1072"},
                  {"tanka", 4, 120, 0, "1000"},             {"riyosyaFutan", 6, 0, 0, "2144"},
                  // The payer's "合計" column.
                  {"hokenRitu", 3, 0, 0, "90"},            {"kohiRitu", 3, 0, 0, "100"},
                  {"hokenSeikyu", 6, 0, 0, "19296"},       {"hokenFutan", 6, 0, 0, "2144"},
                  // One page: no page numbers.
                  {"pageCount", 2, 0, 0, ""},              {"pageNumber", 2, 0, 0, ""}});

    // The name has a wide space between its parts. The PDF reading joins words without a gap and
    // loses it, while the page model below keeps it.
    EXPECT_EQ(wordsIn(words, textArea(124, 224, 200)), QStringLiteral("介護花子"));
    EXPECT_EQ(drawnText(page, QStringLiteral("name")), QStringLiteral("介護　花子"));
    EXPECT_EQ(drawnText(page, QStringLiteral("jigyosyoName")), QStringLiteral("ケアステーション中央"));
    EXPECT_EQ(wordsIn(words, textArea(476, 207, 200)), QStringLiteral("ケアステーション中央"));
    EXPECT_EQ(wordsIn(words, textArea(61, 516 + step, 100)), QStringLiteral("生活援助２"));
    // drawnText puts a bar between items, so this equality also shows that the one line with a
    // remark drew the one item of this name.
    EXPECT_EQ(drawnText(page, QStringLiteral("tekiyo")), QStringLiteral("摘要あり"));
    EXPECT_EQ(drawnText(page, QStringLiteral("birthEra")), QStringLiteral("昭和"));

    // Circles: born in Showa, female, care level 3 (code 4), plan by a care-plan office.
    QStringList circles;
    for (const auto& item : page.items)
        if (item.kind == report::ItemKind::Shape && item.shape == report::ShapeType::Ellipse)
            circles << item.name;
    // Sorted so that the comparison does not depend on the order in which the circles are drawn.
    circles.sort();
    EXPECT_EQ(circles, (QStringList{"care3", "era3", "plan1", "sex2"}));
    ::testing::Test::RecordProperty("shot", shotPath(form.unit).toStdString());
    ASSERT_FALSE(report::renderImage(document, 1, 110).save(shotPath(form.unit)) == false);
}

// Tries the line limit on both sides, then the column limit, then two payers. Paging by columns
// and by payers is tested with the same printer, so a layout must leave nothing behind that
// changes the next one.
TEST_P(Form2Test, LinesAndColumnsOpenFurtherPages)
{
    const FormDefinition& form = *GetParam()();
    StatementFormPrinter printer(form);
    const int perPage = form.limits.lines;
    // A full page must not open an empty second one, and a single line more must.
    for (const int lines : {perPage, perPage + 1}) {
        THknRepKyotaku statement = sampleStatement();
        THknRepKohiBetu& payer = addPayer(statement, {}, {});
        // Names count from 1, so the name found on the second page tells which line was carried
        // over: with perPage + 1 lines it has to be the last one, alone.
        for (int i = 0; i < lines; ++i)
            addLine(payer, QStringLiteral("line%1").arg(i + 1), QStringLiteral("111111"), QStringLiteral("100"),
                    QStringLiteral("1"), QString::number(i + 1));
        const report::Document document = printer.layOut(statement, {});
        ASSERT_EQ(document.pageCount(), lines > perPage ? 2 : 1) << lines;
        if (lines > perPage) {
            // The second page starts with the first line the first could not hold, and both
            // pages number themselves.
            EXPECT_EQ(drawnText(document.pages[1], QStringLiteral("serviceName")), QStringLiteral("line%1").arg(lines));
            EXPECT_EQ(drawnDigits(document.pages[0], QStringLiteral("pageCount")), QStringLiteral("2"));
            EXPECT_EQ(drawnDigits(document.pages[1], QStringLiteral("pageNumber")), QStringLiteral("2"));
            EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("serviceName")).size(),
                      static_cast<std::size_t>(perPage));
        }
    }

    // Five service types: four columns on the first page, the fifth first on the second.
    THknRepKyotaku statement = sampleStatement();
    THknRepKohiBetu& payer = addPayer(statement, {}, {});
    // A single line keeps the lines within one page, so the second page can come from the columns
    // alone.
    addLine(payer, QStringLiteral("a"), QStringLiteral("111111"), QStringLiteral("1"), QStringLiteral("1"),
            QStringLiteral("1"));
    for (const char* type : {"11", "12", "13", "14", "15"})
        addColumn(payer, QString::fromLatin1(type), QStringLiteral("種類"), QStringLiteral("100"), QStringLiteral("1000"));
    const report::Document columns = printer.layOut(statement, {});
    ASSERT_EQ(columns.pageCount(), 2);
    // drawnDigits puts each item before the ones already read. The columns 11, 12, 13 and 14
    // therefore come out in reverse order, while the two digits within a type code read normally.
    EXPECT_EQ(drawnDigits(columns.pages[0], QStringLiteral("serviceSyurui")), QStringLiteral("14131211"));
    EXPECT_EQ(drawnDigits(columns.pages[1], QStringLiteral("serviceSyurui")), QStringLiteral("15"));
    // The header block repeats on the second page.
    EXPECT_EQ(drawnDigits(columns.pages[1], QStringLiteral("hihokenNo")), QStringLiteral("0000123456"));

    // Two payers of 20 and 3 lines: each starts on a fresh page, 3 pages in all.
    THknRepKyotaku two = sampleStatement();
    // The first payer has no number and the second has one, so the number boxes tell whose page it
    // is: the second page still belongs to the first payer and must be blank there, the third
    // shows 12345678.
    for (const int lines : {20, 3}) {
        THknRepKohiBetu& group = addPayer(two, lines == 3 ? QStringLiteral("12345678") : QString(), {});
        for (int i = 0; i < lines; ++i)
            addLine(group, QStringLiteral("g%1").arg(lines), QStringLiteral("111111"), QStringLiteral("1"),
                    QStringLiteral("1"), QStringLiteral("1"));
    }
    const report::Document groups = printer.layOut(two, {});
    ASSERT_EQ(groups.pageCount(), 3);
    EXPECT_EQ(drawnDigits(groups.pages[1], QStringLiteral("kohiFutansyaNo")), QString());
    EXPECT_EQ(drawnDigits(groups.pages[2], QStringLiteral("kohiFutansyaNo")), QStringLiteral("12345678"));
    EXPECT_EQ(drawnDigits(groups.pages[2], QStringLiteral("pageNumber")), QStringLiteral("3"));
    PrintOptions certificate;
    certificate.certificate = true;
    // The same statement takes 3 pages as a claim and 2 as a certificate, because a second payer
    // opens no page of its own on a certificate.
    EXPECT_EQ(printer.layOut(two, certificate).pageCount(), 2);
}

// Prints one statement as a certificate and then as a claim, so the differences checked here come
// from the options and not from the data.
TEST_P(Form2Test, CertificateBlanksWhatItMustAndPrintsTheCost)
{
    const FormDefinition& form = *GetParam()();
    StatementFormPrinter printer(form);
    THknRepKyotaku statement = form2Statement();
    // addColumn gives the three unit fields the same 4048. Lowering this one to 1000 shows which
    // of them the cost is reckoned from, while the limit-managed units must still print 4048.
    statement.KohiBetu.front()->SyuruiSyukei.front()->TensuGokei = QStringLiteral("1000");
    // This second payer must not add a page, which the page count below confirms.
    addPayer(statement, QStringLiteral("88888888"), {});
    PrintOptions options;
    options.certificate = true;
    options.prefecture = 15;
    const report::Document document = printer.layOut(statement, options);
    ASSERT_EQ(document.pageCount(), 1);
    const report::Page& page = document.pages.front();
    // No item of these names may exist at all; an item with an empty text would fail too.
    for (const char* blank : {"kohiFutansyaNo", "kohiJukyusyaNo", "kohiNissu", "kohiServiceTensu", "keikakuTensu",
                              "kohiTensuGokei", "seikyu", "kohiSeikyu", "kohiFutan", "hokenRitu", "kohiRitu",
                              "hokenSeikyu", "kohiSeikyuTotal", "kohiFutanTotal"})
        EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << blank;
    // 1000 units at 1072 cost 10720; 2600 units at 10 (padded to 1000) cost 26000; the sum 36720.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("riyosyaFutan")), QStringLiteral("2600010720"));
    // 10720 + 26000 = 36720 replaces the payer's own 2144 in this field, which a claim would
    // print.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QStringLiteral("36720"));
    // What a certificate shows stays: the limit-managed units of both columns.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("gendoTensu")), QStringLiteral("26004048"));
    EXPECT_EQ(drawnText(page, QStringLiteral("title")), QStringLiteral("　　　 サービス提供証明書"));
    EXPECT_EQ(drawnText(page, QStringLiteral("claimant1")), QString());
    EXPECT_EQ(drawnText(page, QStringLiteral("claimant2")), QStringLiteral("事"));
    std::size_t grey = 0;
    page.forEachItem([&](const report::PageItem& item) {
        EXPECT_FALSE(item.isText() && item.text().startsWith(QStringLiteral("様式第"))) << "heading on a certificate";
        grey += item.fill == QColor(0xc0, 0xc0, 0xc0) ? 1 : 0;
    });
    // Ties the grey areas on the page to the form's layout; the bound after it keeps a layout
    // without shaded areas from passing as 0 equals 0.
    EXPECT_EQ(grey, form.layout.shaded.size());
    EXPECT_GT(grey, 5u);
    const report::Document claim = printer.layOut(statement, {});
    EXPECT_EQ(drawnText(claim.pages.front(), QStringLiteral("title")), QStringLiteral("居宅サービス介護給付費明細書"));
    EXPECT_EQ(drawnText(claim.pages.front(), QStringLiteral("claimant1")), QStringLiteral("請"));
    ::testing::Test::RecordProperty("certificate", shotPath(form.unit + "-certificate").toStdString());
    EXPECT_TRUE(report::renderImage(document, 1, 110).save(shotPath(form.unit + QStringLiteral("-certificate"))));
}

// Checks when the plan office's number and the two plan circles are printed, and then how a long
// type name is split.
TEST_P(Form2Test, PlanOfficeAndTypeNames)
{
    const FormDefinition& form = *GetParam()();
    StatementFormPrinter printer(form);
    // Kind 1 prints the number and circles plan1, but with type 31 or 34 as the sole column it
    // prints neither. Kinds 2 and 0 circle plan2 and leave the number out.
    const struct {
        int planKind;
        const char* onlyType;
        bool planPrinted;
        const char* circle;
    } cases[] = {{1, "11", true, "plan1"}, {1, "31", false, nullptr}, {1, "34", false, nullptr},
                 {2, "11", false, "plan2"}, {0, "31", false, "plan2"}};
    for (const auto& c : cases) {
        THknRepKyotaku statement = sampleStatement();
        statement.Riyosya.KeikakuSakuseiKbn = c.planKind;
        addColumn(addPayer(statement, {}, {}), QString::fromLatin1(c.onlyType), QStringLiteral("居宅療養管理指導"),
                  QStringLiteral("100"), QStringLiteral("1000"));
        // The page is held by value because the document is a temporary that is gone after this
        // statement; a reference into it would dangle.
        const report::Page page = printer.layOut(statement, {}).pages.front();
        EXPECT_EQ(page.itemsNamed(QStringLiteral("planJigyosyoNo")).empty(), !c.planPrinted) << c.onlyType;
        const bool one = !page.itemsNamed(QStringLiteral("plan1")).empty();
        const bool two = !page.itemsNamed(QStringLiteral("plan2")).empty();
        // A null circle in the table makes the expected value false for both plan1 and plan2, so
        // neither may be drawn.
        EXPECT_EQ(one, c.circle && QString::fromLatin1(c.circle) == u"plan1") << c.planKind << c.onlyType;
        EXPECT_EQ(two, c.circle && QString::fromLatin1(c.circle) == u"plan2") << c.planKind << c.onlyType;
    }

    // A type name of 19 bytes prints in two lines at size 6; 18 bytes in one.
    for (const int bytes : {18, 19}) {
        THknRepKyotaku statement = sampleStatement();
        addColumn(addPayer(statement, {}, {}), QStringLiteral("11"), QString(bytes, QLatin1Char('n')),
                  QStringLiteral("100"), QStringLiteral("1000"));
        const report::Document document = printer.layOut(statement, {});
        // These are pointers to items inside the document, which is why the document has a name
        // here and outlives them.
        const auto names = document.pages.front().itemsNamed(QStringLiteral("serviceSyuruiName"));
        ASSERT_EQ(names.size(), bytes == 19 ? 2u : 1u);
        if (bytes == 19) {
            // 19 characters split into a first part of 18, which leaves one for the second item.
            EXPECT_EQ(names[0]->text().size(), 18);
            EXPECT_EQ(names[0]->font.pointSizeF(), 6);
        }
    }
}

// No rule of a service line's or a total column's boxes runs through the digits beside them:
// the name's box of a line ends before the line's service code, the name's box of a column
// before the next column's type code.
TEST_P(Form2Test, NamesBoxesEndBeforeTheCodesBesideThem)
{
    const FormDefinition& form = *GetParam()();
    const report::Document document = StatementFormPrinter(form).layOut(form2Statement(), {});
    ASSERT_GE(document.pageCount(), 1);
    const QStringList cut = textsCutByRules(document.pages[0]);
    // A finding starts with the item's name and a space. The space at the end of each field keeps
    // "serviceSyurui" from also matching "serviceSyuruiName". Findings on other fields do not fail
    // this test.
    for (const QString& entry : cut)
        for (const char* field : {"serviceCode ", "serviceSyurui ", "serviceName ", "serviceSyuruiName "})
            EXPECT_FALSE(entry.startsWith(QLatin1String(field))) << entry.toStdString();
    // Each digit is an item of its own: three lines of six digits give 18, and two columns of two
    // digits give 4. Without these counts an empty page would pass the loop above.
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("serviceCode")).size(), 18u);
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("serviceSyurui")).size(), 4u);
}

// The name comes from the position in the list, so the order of the values must match it. A third
// revision needs a name of its own here, since test names must be unique within a suite.
INSTANTIATE_TEST_SUITE_P(Revisions, Form2Test, ::testing::Values(&rkr00310, &rkr00410),
                         [](const auto& info) { return info.index == 0 ? std::string("RKR00310") : std::string("RKR00410"); });

// The certificate's sum of the columns' costs in the "合計" column: on the row of the columns'
// ⑪ (RKR00310 989, RKR00410 927), the claim's user charge on its own (989, 929).
TEST(Form2CertificateSumTest, TheSumStandsOnTheRowOfTheColumnsCost)
{
    const struct {
        const FormDefinition& form;
        qreal certificateY;
        qreal claimY;
    } cases[] = {{formRKR00310(), 989, 989}, {formRKR00410(), 927, 929}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.unit.toStdString());
        THknRepKyotaku statement = form2Statement();
        statement.KohiBetu.front()->SyuruiSyukei.front()->TensuGokei = QStringLiteral("1000");
        PrintOptions options;
        options.certificate = true;
        const report::Document certificate = StatementFormPrinter(c.form).layOut(statement, options);
        const report::Document claim = StatementFormPrinter(c.form).layOut(statement, {});
        // The documents go in by pointer to avoid copying them; both live until the end of the
        // outer loop's body.
        for (const auto& [document, y, text] : {std::tuple{&certificate, c.certificateY, "36720"},
                                                std::tuple{&claim, c.claimY, "2144"}}) {
            const auto digits = document->pages.front().itemsNamed(QStringLiteral("hokenFutan"));
            ASSERT_FALSE(digits.empty());
            // Checks the height of each digit in the page model, where positions are in
            // millimetres, before the same row is read from the PDF in design units.
            for (const report::PageItem* digit : digits)
                EXPECT_NEAR(digit->rect.top(), yToMm(y), 1e-9) << text;
            QTemporaryDir folder;
            const QString pdf = folder.filePath(QStringLiteral("form2.pdf"));
            ASSERT_TRUE(report::writePdf(*document, pdf));
            // Six boxes of pitch 20 ending at 739.
            EXPECT_EQ(wordsIn(pdfWords(pdf, 1), QRectF(635, y - 2, 120, 16)), QString::fromLatin1(text));
        }
    }
}

// Gives one statement to both revisions: the later one prints the reduction on a claim, while the
// earlier one, and the later one as a certificate, must leave its rate out.
TEST(Form2ReductionTest, ReductionRateAndRowsOnTheLaterRevisionOnly)
{
    THknRepKyotaku statement = form2Statement();
    statement.Riyosya.SyafukuKeigen = true;
    // The rate 5 is expected as "0050" in four boxes.
    statement.Riyosya.SyafukuKeigenRitu = 5;
    auto detail = std::make_unique<THknRepSyafukuKeigenMeisai>();
    // The type chooses the row: type 11 fills the fields whose names end in 11, and those ending
    // in 15 stay empty. The amounts agree with each other, as 2144 less 107 leaves 2037.
    detail->ServiceSyurui = QStringLiteral("11");
    detail->JuryoFutan = QStringLiteral("2144");
    detail->Keigen = QStringLiteral("107");
    detail->KeigengoFutan = QStringLiteral("2037");
    detail->Biko = QStringLiteral("軽減あり");
    statement.SyafukuKeigen.push_back(std::move(detail));

    StatementFormPrinter later(formRKR00410());
    const report::Document document = later.layOut(statement, {});
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("reduction.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    expectDigits(formRKR00410(), document.pages.front(), words,
                 {{"reductionRate", 4, 0, 0, "0050"}, {"reductionTotal11", 6, 0, 0, "2144"},
                  {"reduction11", 5, 0, 0, "107"},   {"reductionAfter11", 5, 0, 0, "2037"},
                  {"reductionTotal15", 6, 0, 0, ""}});
    EXPECT_EQ(drawnText(document.pages.front(), QStringLiteral("reductionNote11")), QStringLiteral("軽減あり"));

    StatementFormPrinter earlier(formRKR00310());
    EXPECT_TRUE(earlier.layOut(statement, {}).pages.front().itemsNamed(QStringLiteral("reductionRate")).empty());
    PrintOptions certificate;
    certificate.certificate = true;
    EXPECT_TRUE(later.layOut(statement, certificate).pages.front().itemsNamed(QStringLiteral("reductionRate")).empty());
}

} // namespace
} // namespace statementforms
