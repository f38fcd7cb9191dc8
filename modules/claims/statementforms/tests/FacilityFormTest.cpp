// Forms 6, 3 and 7 printed to PDF: their values in their boxes, their own blocks, paging and
// certificates.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/PageCount.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/Output.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// One printed value to look up by place: the boxes of the named field, counted by boxes and moved
// down by dy from the field's first row. On form 6 the service lines are 22 apart, so
// {"serviceCode", 6, 44, "212111"} reads the third line. An empty text expects no words in the
// boxes.
struct Expected {
    const char* field;
    int boxes;
    qreal dy;
    const char* text;
};

// Writes the document, checks each value inside its boxes on page 1 and saves a picture.
void checkPdf(const FormDefinition& form, const report::Document& document, const std::vector<Expected>& cases)
{
    // The folder and the PDF in it go away when the helper returns; only the picture outlives the
    // test.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(form.unit + QStringLiteral(".pdf"));
    // A failed ASSERT leaves this helper only, not the test that called it, so the caller's later
    // checks still run.
    ASSERT_TRUE(report::writePdf(document, pdf));
    // Pages count from 1 here and in renderImage, while document.pages counts from 0.
    const auto words = pdfWords(pdf, 1);
    for (const Expected& c : cases)
        EXPECT_EQ(wordsIn(words, digitArea(form, QString::fromLatin1(c.field), c.boxes, 0, c.dy)),
                  QString::fromUtf8(c.text))
            << form.unit.toStdString() << " " << c.field;
    EXPECT_TRUE(report::renderImage(document, 1, 110).save(shotPath(form.unit)));
}

// Builds the stay statement shared by the form 6 and form 3 tests, with one public payer and the
// given number of service lines. Each line is 900 x 10 = 9000, which is what the summed totals of
// form 3 rest on.
THknRepKyotaku facilityStatement(int lines)
{
    THknRepKyotaku statement = sampleStatement();
    statement.NyusyoDate = QStringLiteral("平成17年03月10日");
    // A date of spaces rather than an empty string; form 6 is expected to leave the taisyoYear
    // boxes empty for it.
    statement.TaisyoDate = QString(16, QLatin1Char(' '));
    statement.NyusyoJitNissu = QStringLiteral("30");
    statement.GaihakuNissu = QStringLiteral("1");
    statement.TaisyoGoJotai = 4;
    statement.TankiKeikakuNissu = 12;
    statement.TankiJitNissu = 10;
    // One character for each of 31 days, the first being day 1: here days 1, 2 and 31 are set.
    statement.DayMap = QStringLiteral("1100000000000000000000000000001");
    THknRepKohiBetu& payer = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
    for (int i = 0; i < lines; ++i)
        addLine(payer, QStringLiteral("短期生活%1").arg(i + 1), QStringLiteral("21") + QString::number(i % 10) + QStringLiteral("111"),
                QStringLiteral("900"), QStringLiteral("10"), QStringLiteral("9000"));
    setShortStayTotals(payer, 10);
    return statement;
}

// Values that form 6 and all three revisions of form 3 print alike. The amounts check placement,
// not arithmetic: 19296 + 2144 is 21440, while 12345 units at 10.50 would cost 129622. The unit
// price prints without its point, as 1050.
const std::vector<Expected> headerCases = {
    {"kohiFutansyaNo", 8, 0, "12345678"}, {"kohiJukyusyaNo", 7, 0, "7654321"}, {"hokensyaNo", 6, 0, "131016"},
    {"hihokenNo", 10, 0, "0000123456"},   {"birthYear", 2, 0, "05"},            {"certToMonth", 2, 0, "09"},
    {"jigyosyoNo", 10, 0, "1312345678"},  {"postalCode", 8, 0, "123-4567"},     {"serviceMonthMonth", 2, 0, "04"},
    {"unitsTotal", 6, 0, "12345"},         {"kohiUnitsTotal", 6, 0, "2000"},    {"unitPrice", 4, 0, "1050"},
    {"hokenRitu", 3, 0, "90"},            {"hokenSeikyu", 6, 0, "19296"},      {"hokenFutan", 6, 0, "2144"},
    {"kohiFutan", 6, 0, "500"}};

// Takes the list by value, so headerCases stays as it is for the next test and a test can extend
// its own list by assigning the result back to it.
std::vector<Expected> with(std::vector<Expected> cases, std::initializer_list<Expected> more)
{
    cases.insert(cases.end(), more);
    return cases;
}

TEST(Form6Test, ValuesStayAndSubtitleByRevision)
{
    const FormDefinition& form = formRKR00320();
    StatementFormPrinter printer(form);
    PrintOptions options;
    // The subtitle follows this option, not the statement: the statement's own service month stays
    // the same in both layouts, and only the step from 200510 to 200509 changes the wording.
    options.serviceYM = 200510;
    const report::Document document = printer.layOut(facilityStatement(3), options);
    ASSERT_EQ(document.pageCount(), 1);
    // The total row of form 6 shows the statement's own 12345 units, not the sum of its three
    // lines, which would be 27000.
    checkPdf(form, document,
             with(headerCases, {{"nyusyoYear", 2, 0, "17"},   {"nyusyoDay", 2, 0, "10"},   {"taisyoYear", 2, 0, ""},
                                {"nyusyoJitNissu", 2, 0, "30"}, {"gaihakuNissu", 2, 0, "1"},
                                {"serviceCode", 6, 0, "210111"}, {"serviceCode", 6, 44, "212111"},
                                {"lineTotal", 6, 0, "12345"},   {"lineKohiTotal", 6, 0, "2000"}}));
    // A reference into document, which stays alive to the end of the test.
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawnText(page, QStringLiteral("subtitle")), QStringLiteral("（認知症対応型共同生活介護・特定施設入所者生活介護）"));
    EXPECT_FALSE(page.itemsNamed(QStringLiteral("jokyo4")).empty());
    options.serviceYM = 200509;
    EXPECT_EQ(drawnText(printer.layOut(facilityStatement(3), options).pages.front(), QStringLiteral("subtitle")),
              QStringLiteral("（痴呆対応型共同生活介護・特定施設入所者生活介護）"));

    // A twelfth line opens a second page; the totals print on both.
    const report::Document two = printer.layOut(facilityStatement(12), options);
    // Eleven lines fill the first page, so exactly one service name is left for the second.
    ASSERT_EQ(two.pageCount(), 2);
    for (const report::Page& each : two.pages)
        EXPECT_EQ(drawnDigits(each, QStringLiteral("unitsTotal")), QStringLiteral("12345"));
    EXPECT_EQ(two.pages[1].itemsNamed(QStringLiteral("serviceName")).size(), 1u);

    // Certificate: 12345 units at 1050 cost 129622; public items, rate and claim blank.
    options.certificate = true;
    // The page is copied out because the laid out document is a temporary that ends with this
    // statement; a reference to its front page would dangle.
    const report::Page certificate = printer.layOut(facilityStatement(3), options).pages.front();
    // 12345 x 1050 / 100 is 129622.5, and the half is not rounded up.
    EXPECT_EQ(drawnDigits(certificate, QStringLiteral("hokenFutan")), QStringLiteral("129622"));
    // These items must not be drawn at all, which is stricter than being drawn empty. The same
    // statement fills kohiFutansyaNo, kohiUnitsTotal and hokenSeikyu above, so their absence here
    // comes from the certificate option.
    for (const char* blank : {"kohiFutansyaNo", "kohiUnitsTotal", "hokenRitu", "kohiRitu", "hokenSeikyu", "kohiSeikyu",
                              "kohiFutan", "lineKohiTotal", "kohiServiceTensu"})
        EXPECT_TRUE(certificate.itemsNamed(QString::fromLatin1(blank)).empty()) << blank;
    EXPECT_EQ(drawnDigits(certificate, QStringLiteral("unitPrice")), QStringLiteral("1050"));
}

// The parameter is the revision's index, 0 to 2, as form3 reads it. The leading :: is needed
// because statementforms has a testing namespace of its own that would otherwise be found first.
class Form3Test : public ::testing::TestWithParam<int> {};

// Maps the index to a form. Any number other than 0 and 1 gives the last revision, so a further
// revision needs its own branch as well as a value in the suite below.
const FormDefinition& form3(int revision)
{
    return revision == 0 ? formRKR00311() : revision == 1 ? formRKR00411() : formRKR00511();
}

TEST_P(Form3Test, ValuesOfEachRevision)
{
    const FormDefinition& form = form3(GetParam());
    StatementFormPrinter printer(form);
    const THknRepKyotaku statement = facilityStatement(3);
    const report::Document document = printer.layOut(statement, {});
    ASSERT_EQ(document.pageCount(), 1);
    std::vector<Expected> cases = with(headerCases, {{"planJigyosyoNo", 10, 0, "1398765432"},
                                                     {"serviceCode", 6, 0, "210111"}});
    const report::Page& page = document.pages.front();
    // The total row separates the revisions: the first prints the statement's 12345, the later
    // ones 3 x 9000 = 27000. In the later ones gendoTensu and gendogaiTensu, 12000 + 345, add up
    // to the 12345 units of the header, and the 10 days move from tankiJitNissu to jitNissu.
    if (GetParam() == 0) {
        cases = with(cases, {{"tankiKeikakuNissu", 2, 0, "12"}, {"tankiJitNissu", 2, 0, "10"},
                             {"lineTotal", 6, 0, "12345"}});
    } else {
        // The later revisions sum the lines for the total row and show the stay and the plan rows.
        cases = with(cases, {{"nyusyoYear", 2, 0, "17"}, {"nyusyoMonth", 2, 0, "03"}, {"jitNissu", 2, 0, "10"},
                             {"lineTotal", 6, 0, "27000"}, {"keikakuTensu", 6, 0, "13000"},
                             {"gendoTensu", 6, 0, "12000"}, {"gendogaiTensu", 6, 0, "345"}});
        EXPECT_TRUE(page.itemsNamed(QStringLiteral("tankiJitNissu")).empty());
    }
    checkPdf(form, document, cases);
    // Days 1, 2 and 31 circled on the revisions with service days, none on the last.
    QStringList days;
    // Collects by prefix, in drawing order. The comparison below is sensitive to order, so the
    // circles must be drawn by ascending day, and any other item whose name starts with "day"
    // would end up in the list too.
    for (const auto& item : page.items)
        if (item.name.startsWith(QStringLiteral("day")))
            days << item.name;
    EXPECT_EQ(days, GetParam() == 2 ? QStringList{} : (QStringList{"day1", "day2", "day31"}));
    EXPECT_FALSE(page.itemsNamed(QStringLiteral("plan1")).empty());
    EXPECT_FALSE(page.itemsNamed(QStringLiteral("care3")).empty());

    // Twelve lines make two pages (11, then 1) numbered "2" and "1"/"2"; eleven lines one.
    const report::Document two = printer.layOut(facilityStatement(12), {});
    ASSERT_EQ(two.pageCount(), 2);
    EXPECT_EQ(drawnDigits(two.pages[0], QStringLiteral("pageCount")), QStringLiteral("2"));
    EXPECT_EQ(drawnDigits(two.pages[1], QStringLiteral("pageNumber")), QStringLiteral("2"));
    EXPECT_EQ(printer.layOut(facilityStatement(11), {}).pageCount(), 1);
    // A statement of a single page carries no page count at all, not a "1".
    EXPECT_TRUE(printer.layOut(facilityStatement(11), {}).pages[0].itemsNamed(QStringLiteral("pageCount")).empty());

    // A plan by the insured person (code 0 as well as 2) circles choice 2; no plan office, no name.
    THknRepKyotaku self = facilityStatement(1);
    self.Riyosya.KeikakuSakuseiKbn = 0;
    // Only the office's number is cleared; its name is left untouched and is still expected not to
    // print.
    self.KyotakuJigyosya.JigyosyoNo.clear();
    const report::Page selfPage = printer.layOut(self, {}).pages.front();
    EXPECT_FALSE(selfPage.itemsNamed(QStringLiteral("plan2")).empty());
    EXPECT_TRUE(selfPage.itemsNamed(QStringLiteral("planJigyosyoName")).empty());

    // Certificate: the cost 12345 x 1050 / 100 in the charge row, and no planned days.
    PrintOptions options;
    // Everything else in the options stays at its default, and the statement is the one laid out
    // above, so the differences checked here come from this flag.
    options.certificate = true;
    const report::Page certificate = printer.layOut(statement, options).pages.front();
    EXPECT_EQ(drawnDigits(certificate, QStringLiteral("hokenFutan")), QStringLiteral("129622"));
    EXPECT_TRUE(certificate.itemsNamed(QStringLiteral("tankiKeikakuNissu")).empty());
    EXPECT_TRUE(certificate.itemsNamed(QStringLiteral("keikakuTensu")).empty());
    EXPECT_TRUE(certificate.itemsNamed(QStringLiteral("lineKohiTotal")).empty());
}

// The suffix of each test name is the form's unit. GoogleTest needs these suffixes to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Revisions, Form3Test, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return form3(info.param).unit.toStdString(); });

// Builds a care plan office's claim with one payer group for each size given. The counter number
// runs on across the groups: {12, 3} gives insured numbers 1000000001 to 1000000012 in the first
// group and 1000000013 to 1000000015 in the second.
THknRepKaigoSien officeStatement(std::initializer_list<int> groupSizes)
{
    THknRepKaigoSien statement;
    statement.Jigyosya.JigyosyoNo = QStringLiteral("1370000099");
    statement.Jigyosya.Name = QStringLiteral("居宅介護支援センター");
    statement.Jigyosya.PostalCode = QStringLiteral("100-0001");
    statement.Jigyosya.Address1 = QStringLiteral("東京都千代田区");
    // Printed with two decimals and no point, so form 7 shows 1000.
    statement.Jigyosya.Tanka = QStringLiteral("10");
    int number = 0;
    for (const int size : groupSizes) {
        auto group = std::make_unique<THknRepHokenKohiBetuSien>();
        // At this point number is the count of recipients in earlier groups. For {12, 3} the
        // insurers become 131010 and 131012; the remainder keeps them at six digits.
        group->HokensyaNo = QStringLiteral("13101%1").arg(number % 10);
        // The first group has no public payer. Later ones get a number of six digits, to show that
        // the form pads it to its eight boxes.
        group->KohiFutansyaNo = number == 0 ? QString() : QStringLiteral("123456");
        for (int i = 0; i < size; ++i) {
            auto recipient = std::make_unique<THknRepRiyosyaSien>();
            recipient->ServiceMonthText = QStringLiteral("平成17年04月01日");
            // The counter goes up here, so the name on the next line carries the same number as
            // the insured number; swapping the two lines would part them.
            recipient->HihokenNo = QString::number(1000000000 + ++number);
            recipient->Name = QStringLiteral("利用者%1").arg(number);
            recipient->BirthDateText = QStringLiteral("大正10年01月02日");
            recipient->Sex = 1;
            recipient->YokaigoKbn = 2;
            recipient->NinteiStartText = QStringLiteral("平成16年04月01日");
            recipient->NinteiEndText = QStringLiteral("平成17年03月31日");
            recipient->TodokedeDateText = QStringLiteral("平成16年04月05日");
            recipient->ServiceCode = QStringLiteral("431000");
            recipient->Tensu = QStringLiteral("850");
            recipient->Seikyu = QStringLiteral("8500");
            group->Riyosya.push_back(std::move(recipient));
        }
        statement.Groups.push_back(std::move(group));
    }
    return statement;
}

// A group always starts a new page. Twelve recipients take 5 + 5 + 2 and three take one page more,
// four in all, though fifteen in a row would fit on three.
TEST(Form7Test, FiveRecipientsToAPageGroupByGroup)
{
    const FormDefinition& form = formRKR00340();
    StatementFormPrinter printer(form);
    const THknRepKaigoSien statement = officeStatement({12, 3});
    const report::Document document = printer.layOut(statement, {});
    ASSERT_EQ(document.pageCount(), 4);
    EXPECT_EQ(StatementFormPrinter::pageCount(statement), 4);
    // Recipients stand 139 apart, so the fifth is read at 139 x 4 = 556 below the first.
    checkPdf(form, document,
             {{"jigyosyoNo", 10, 0, "1370000099"}, {"tanka", 4, 0, "1000"}, {"hokensyaNo", 6, 0, "131010"},
              {"kohiFutansyaNo", 8, 0, ""},         {"hihokenNo", 10, 0, "1000000001"},
              {"hihokenNo", 10, 139 * 4, "1000000005"}, {"tensu", 6, 139, "850"},
              {"seikyu", 6, 0, "8500"},             {"birthYear", 2, 0, "10"},  {"notifiedDay", 2, 0, "05"},
              {"serviceMonthYear", 2, 0, "17"}});
    // Counts recipients by their item numbers, one per printed row; the page index starts from 0.
    const auto rowsOn = [&](int page) { return document.pages[static_cast<std::size_t>(page)].itemsNamed(QStringLiteral("itemNumber")).size(); };
    EXPECT_EQ(rowsOn(0), 5u);
    EXPECT_EQ(rowsOn(1), 5u);
    EXPECT_EQ(rowsOn(2), 2u);
    EXPECT_EQ(rowsOn(3), 3u);
    // The fourth page numbers its rows from 1 again, with its group's payer, zero padded.
    EXPECT_EQ(drawnText(document.pages[3], QStringLiteral("itemNumber")), QStringLiteral("1|2|3"));
    // Within a group the numbering runs on over its pages, so the third page starts at 11.
    EXPECT_EQ(drawnText(document.pages[2], QStringLiteral("itemNumber")), QStringLiteral("11|12"));
    EXPECT_EQ(drawnDigits(document.pages[3], QStringLiteral("kohiFutansyaNo")), QStringLiteral("00123456"));
    // Every recipient circled: Taisho, male, support level.
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("era2")).size(), 5u);
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("sex1")).size(), 5u);
    // The recipients carry YokaigoKbn 2, yet the circle is on care1: the code and the number of
    // the choice are not the same.
    EXPECT_EQ(document.pages[2].itemsNamed(QStringLiteral("care1")).size(), 2u);

    // An "H" insured number and a short date print no notification date.
    THknRepKaigoSien h = officeStatement({2});
    // Each recipient meets just one of the two conditions: the first keeps a full date, the second
    // an ordinary insured number. The page is free of notification dates only if both conditions
    // work.
    h.Groups[0]->Riyosya[0]->HihokenNo = QStringLiteral("H000000001");
    h.Groups[0]->Riyosya[1]->TodokedeDateText = QStringLiteral("平成16年");
    EXPECT_TRUE(printer.layOut(h, {}).pages[0].itemsNamed(QStringLiteral("notifiedYear")).empty());
    // An office name of 49 bytes prints in two lines at size 6; 48 in one.
    for (const int bytes : {48, 49}) {
        THknRepKaigoSien named = officeStatement({1});
        // An ASCII letter is one byte, so the length in characters equals the length in bytes that
        // the limit is about.
        named.Jigyosya.Name = QString(bytes, QLatin1Char('n'));
        const report::Document document = printer.layOut(named, {});
        const auto names = document.pages[0].itemsNamed(QStringLiteral("jigyosyoName"));
        // Stops here on a wrong count, so that names[0] below is never read from an empty list.
        ASSERT_EQ(names.size(), bytes == 49 ? 2u : 1u);
        if (bytes == 49) {
            EXPECT_EQ(names[0]->font.pointSizeF(), 6);
        }
    }
}

// Each recipient's rows stand inside the recipient's own frame: the notification date, its
// caption and units do not sit on the rule between two recipients, and the struck cell beside
// it strikes no caption.
TEST(Form7Test, ARecipientsRowsStandInsideItsFrame)
{
    // Five recipients fill every slot of the page, so each frame is checked. The 10 notifiedDay
    // items expected at the end are five dates of two digits each.
    const report::Document document = StatementFormPrinter(formRKR00340()).layOut(officeStatement({5}), {});
    ASSERT_EQ(document.pageCount(), 1);
    const QStringList cut = textsCutByRules(document.pages[0]);
    // Captions carry no name: their entries start with the text.
    const QStringList mustStandClear = {QStringLiteral("notifiedYear "), QStringLiteral("notifiedMonth "),
                                        QStringLiteral("notifiedDay "),  QStringLiteral(" 居宅サービス計画作成依頼届出年月日 "),
                                        QStringLiteral(" 年 "),          QStringLiteral(" 月 "),
                                        QStringLiteral(" 日 "),          QStringLiteral(" 請求金額 "),
                                        QStringLiteral(" サービスコード "), QStringLiteral(" 被保険者番号 ")};
    // Texts outside the list may touch a rule. The spaces in the prefixes matter: the leading one
    // limits a caption to items without a name, and the trailing one keeps a short text such as 年
    // from matching a longer one that begins with it.
    for (const QString& entry : cut)
        for (const QString& text : mustStandClear)
            EXPECT_FALSE(entry.startsWith(text)) << entry.toStdString();
    // Five recipients, each notification date on its own slot's last row.
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("notifiedDay")).size(), 10u);
}

} // namespace
} // namespace statementforms

namespace statementforms {
namespace {

// Every statement form of a payer group's lines pages at its line limit: the pages laid out
// are those the counting rule gives, and a certificate takes the first payer only.
TEST(PagingTest, EveryFormPagesAtItsLineLimit)
{
    const char* units[] = {"RKR00310", "RKR00410", "RKR00311", "RKR00411", "RKR00511", "RKR00611", "RKR00320", "RKR00330",
                           "RKR00430", "RKR00530", "RKR00312", "RKR00412", "RKR00512", "RKR00313", "RKR00413",
                           "RKR00513", "RKR00331", "RKR00431", "RKR00531", "RKR00332", "RKR00432", "RKR00532"};
    // Rows are chosen by the form's own line limit, with counts at the limit and just past it.
    // With 8 lines to a page, 8 give one page, 9 give two and 17 give three. A form with a limit
    // not listed here needs a row of its own to be tested.
    const struct {
        int linesPerPage;
        int statementLines;
        int pages;
    } cases[] = {{8, 8, 1}, {8, 9, 2}, {8, 17, 3}, {10, 10, 1}, {11, 11, 1}, {11, 12, 2}, {12, 13, 2}, {14, 15, 2}, {14, 14, 1}};
    for (const char* unit : units) {
        const FormDefinition* form = formOfUnit(QString::fromLatin1(unit));
        // An unknown unit ends the whole test, since the printer below needs the form.
        ASSERT_NE(form, nullptr) << unit;
        StatementFormPrinter printer(*form);
        for (const auto& c : cases) {
            if (c.linesPerPage != form->limits.lines)
                continue;
            THknRepKyotaku statement = testing::sampleStatement();
            // Two payers with equal lines double the pages, as payers do not share one. At 11
            // lines to a page, 12 lines each give 2 x 2 = 4 pages, and the certificate, with the
            // first payer alone, gives 2.
            for (int payer = 0; payer < 2; ++payer) {
                THknRepKohiBetu& group = testing::addPayer(statement, {}, {});
                for (int i = 0; i < c.statementLines; ++i)
                    testing::addLine(group, QStringLiteral("l%1").arg(i), QStringLiteral("111111"), QStringLiteral("1"),
                                     QStringLiteral("1"), QStringLiteral("1"));
            }
            const report::Document document = printer.layOut(statement, {});
            EXPECT_EQ(document.pageCount(), 2 * c.pages) << unit << " " << c.statementLines;
            // The counting rule gets the limits from the form itself, so it must agree with the
            // layout without a second table of numbers.
            EXPECT_EQ(document.pageCount(), statementPageCount(statement, form->limits.lines, form->limits.totals,
                                                               form->limits.subLines, false))
                << unit;
            PrintOptions certificate;
            certificate.certificate = true;
            EXPECT_EQ(printer.layOut(statement, certificate).pageCount(), c.pages) << unit;
        }
    }
}

} // namespace
} // namespace statementforms
