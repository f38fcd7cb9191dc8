// 様式第三 from October 2005: care and preventive statements, their captions and marks by the
// service month, the specified-resident lines and the social-welfare reduction.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/PageCount.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "modules/claims/statementforms/DesignPage.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// Builds one statement for both the care and the preventive form. It carries two reduction
// details, types 21 and 24, with different remarks, so a test can see which of them a form picks.
// Lines and residents may be 0; the payer and its totals are there all the same.
THknRepKyotaku shortStay(int lines, int residents)
{
    THknRepKyotaku statement = sampleStatement();
    statement.NyusyoDate = QStringLiteral("平成18年04月03日");
    statement.TaisyoDate = QStringLiteral("平成18年04月20日");
    statement.Riyosya.SyafukuKeigen = true;
    statement.Riyosya.SyafukuKeigenRitu = 25;
    THknRepKohiBetu& payer = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
    // Taking i % 10 keeps the code at six digits, so codes repeat from the eleventh line on:
    // 210111, 211111 up to 219111, then 210111 again. The units 1000, 2000, 3000 are set on their
    // own and are not the product of 900 and 10.
    for (int i = 0; i < lines; ++i)
        addLine(payer, QStringLiteral("短期生活%1").arg(i + 1), QStringLiteral("21") + QString::number(i % 10) + QStringLiteral("111"),
                QStringLiteral("900"), QStringLiteral("10"), QString::number(1000 * (i + 1)));
    addResidents(payer, residents);
    // From 3 to 20 April is 18 days with both ends counted, the figure expected in jitNissu.
    setShortStayTotals(payer, 18);
    addReduction(statement, QStringLiteral("21"), QStringLiteral("care"));
    addReduction(statement, QStringLiteral("24"), QStringLiteral("prevention"));
    return statement;
}

// Options for a service month written as year and month in one number. Form code 2, the default,
// gives the care statement and 32 the preventive one, which has its own captions from 200604.
PrintOptions at(int serviceYM, int yosikiCD = 2)
{
    PrintOptions options;
    options.serviceYM = serviceYM;
    options.yosikiCD = yosikiCD;
    return options;
}

TEST(Form3VariantsTest, ValuesInTheirBoxes)
{
    // One printer serves both form codes: the options given to layOut choose the variant. The
    // expected boxes are taken from the definition for the same code and month, so the two have to
    // agree.
    StatementFormPrinter printer(formRKR00611());
    for (const int yosikiCD : {2, 32}) {
        const report::Document document = printer.layOut(shortStay(3, 2), at(200604, yosikiCD));
        ASSERT_EQ(document.pageCount(), 1);
        const FormDefinition& form = formRKR00611(yosikiCD, 200604);
        const QString type = yosikiCD == 2 ? QStringLiteral("21") : QStringLiteral("24");
        // Rows lie 18 apart, so the third code, 212111, stands 36 down. unitsTotal is the payer's
        // 12345 and independent of the lines' 6000. Two residents cost 2 × 42780 = 85560, are
        // charged 2 × 12090 = 24180, and leave 61380 to claim.
        expectInBoxes(form, document, 1,
                      {{"kohiFutansyaNo", 8, 0, "12345678"}, {"hihokenNo", 10, 0, "0000123456"},
                       {"jigyosyoNo", 10, 0, "1312345678"}, {"planJigyosyoNo", 10, 0, "1398765432"},
                       {"nyusyoYear", 2, 0, "18"},         {"nyusyoDay", 2, 0, "03"},
                       {"taisyoDay", 2, 0, "20"},          {"jitNissu", 2, 0, "18"},
                       {"serviceCode", 6, 0, "210111"},    {"serviceCode", 6, 36, "212111"},
                       {"serviceTensu", 5, 18, "2000"},    {"lineTotal", 6, 0, "6000"},
                       {"keikakuTensu", 6, 0, "13000"},    {"gendogaiTensu", 6, 0, "345"},
                       {"unitsTotal", 6, 0, "12345"},      {"unitPrice", 4, 0, "1050"},
                       {"hokenFutan", 6, 0, "2144"},       {"kohiFutan", 6, 0, "500"},
                       {"residentCode", 6, 18, "591111"},  {"residentLimit", 4, 0, "390"},
                       {"residentCost", 6, 18, "42780"},   {"residentCharge", 5, 0, "12090"},
                       {"residentCostTotal", 7, 0, "85560"}, {"residentChargeTotal", 5, 0, "24180"},
                       {"residentClaimTotal", 7, 0, "61380"}, {"reductionRate", 4, 0, "0250"}});
        const QByteArray reduction = (QStringLiteral("reduction") + type).toUtf8();
        expectInBoxes(form, document, 1, {{reduction.constData(), 5, 0, "5000"}});
        // Only the detail of the statement's own service type prints.
        EXPECT_EQ(drawnText(document.pages[0], QStringLiteral("reductionNote") + type),
                  yosikiCD == 2 ? QStringLiteral("care") : QStringLiteral("prevention"));
        EXPECT_TRUE(document.pages[0].itemsNamed(QStringLiteral("reductionNote") + (yosikiCD == 2 ? QStringLiteral("24")
                                                                                                  : QStringLiteral("21"))).empty());
        EXPECT_TRUE(report::renderImage(document, 1, 100).save(
            shotPath(QStringLiteral("RKR00611-%1").arg(yosikiCD == 2 ? QStringLiteral("care") : QStringLiteral("preventive")))));
    }
    // A certificate of the October 2005 form, and its Reiwa revision, for the pictures.
    PrintOptions certificate = at(201905);
    certificate.certificate = true;
    EXPECT_TRUE(report::renderImage(printer.layOut(shortStay(3, 2), certificate), 1, 100)
                    .save(shotPath(QStringLiteral("RKR00611-certificate"))));
}

TEST(Form3VariantsTest, PagesByServiceLinesAndResidentLines)
{
    StatementFormPrinter printer(formRKR00611());
    // The block that needs more pages decides: ten service lines or four residents fill one, and a
    // statement without either still has one. 21 lines (10 + 10 + 1) and 9 residents (4 + 4 + 1)
    // both ask for three.
    const struct {
        int lines;
        int residents;
        int pages;
    } cases[] = {{3, 6, 2}, {10, 4, 1}, {11, 0, 2}, {10, 5, 2}, {0, 0, 1}, {21, 9, 3}};
    for (const auto& c : cases) {
        const THknRepKyotaku statement = shortStay(c.lines, c.residents);
        const report::Document document = printer.layOut(statement, at(200604));
        EXPECT_EQ(document.pageCount(), c.pages) << c.lines << " lines, " << c.residents << " residents";
        // statementPageCount, told ten lines to a page, has to reach the same number as the
        // layout, so a change to the paging of one has to be made in the other.
        EXPECT_EQ(document.pageCount(), statementPageCount(statement, 10, 0, 0, false));
    }
    // Three lines and six residents: the lines, their total and four residents, then an empty
    // line block without its total and the last two residents with the totals again.
    const report::Document two = printer.layOut(shortStay(3, 6), at(200604));
    ASSERT_EQ(two.pageCount(), 2);
    EXPECT_EQ(two.pages[0].itemsNamed(QStringLiteral("serviceName")).size(), 3u);
    EXPECT_EQ(drawnDigits(two.pages[0], QStringLiteral("lineTotal")), QStringLiteral("6000"));
    EXPECT_EQ(drawnText(two.pages[0], QStringLiteral("residentName")), QStringLiteral("食費1|食費2|食費3|食費4"));
    EXPECT_TRUE(two.pages[1].itemsNamed(QStringLiteral("serviceName")).empty());
    EXPECT_TRUE(two.pages[1].itemsNamed(QStringLiteral("lineTotal")).empty());
    EXPECT_EQ(drawnText(two.pages[1], QStringLiteral("residentName")), QStringLiteral("食費5|食費6"));
    // The total covers all six residents, 6 × 42780 = 256680, and not only the two on this page.
    EXPECT_EQ(drawnDigits(two.pages[1], QStringLiteral("residentCostTotal")), QStringLiteral("256680"));
    EXPECT_EQ(drawnDigits(two.pages[1], QStringLiteral("pageNumber")), QStringLiteral("2"));
    // Eleven lines: ten, then one; the total of all eleven on both pages.
    const report::Document eleven = printer.layOut(shortStay(11, 0), at(200604));
    ASSERT_EQ(eleven.pageCount(), 2);
    EXPECT_EQ(eleven.pages[0].itemsNamed(QStringLiteral("serviceName")).size(), 10u);
    // 1000 + 2000 + ... + 11000 = 66000, although this page holds only the last line.
    EXPECT_EQ(drawnDigits(eleven.pages[1], QStringLiteral("lineTotal")), QStringLiteral("66000"));
    EXPECT_TRUE(eleven.pages[0].itemsNamed(QStringLiteral("residentCostTotal")).empty());
}

// The specified residents' service names stand at x 64, one row of 18 a line from 870.
TEST(Form3VariantsTest, ResidentNamesStandAtTheirColumn)
{
    StatementFormPrinter printer(formRKR00611());
    const report::Document document = printer.layOut(shortStay(3, 4), at(200604));
    const auto names = document.pages[0].itemsNamed(QStringLiteral("residentName"));
    ASSERT_EQ(names.size(), 4u);
    // The layout is checked almost exactly, in millimetres. The PDF is then read back in design
    // units, with 0.3 allowed at the left edge.
    for (const report::PageItem* name : names)
        EXPECT_NEAR(name->rect.left(), xToMm(64), 1e-9);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("RKR00611.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    for (int i = 0; i < 4; ++i) {
        const QString text = QStringLiteral("食費%1").arg(i + 1);
        const auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
        // An ASSERT, because the lines below dereference the iterator and must not be reached with
        // end().
        ASSERT_NE(found, words.end()) << i;
        EXPECT_NEAR(found->box.left(), 64, 0.3) << i;
        // The word's centre has to fall in the upper 14 of its row's 18 units, for the fourth name
        // between 924 and 938. A name that slipped by a row fails.
        EXPECT_GT(found->box.center().y(), 870 + 18 * i);
        EXPECT_LT(found->box.center().y(), 870 + 18 * i + 14);
    }
}

TEST(Form3VariantsTest, CertificateBlanksTheClaimParts)
{
    StatementFormPrinter printer(formRKR00611());
    PrintOptions options = at(200604);
    options.certificate = true;
    const report::Document document = printer.layOut(shortStay(3, 2), options);
    const report::Page& page = document.pages.front();
    // The cost in place of each user charge, 12345 units at 1050 in row ⑧.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("residentCharge")), QStringLiteral("4278042780"));
    EXPECT_EQ(drawnDigits(page, QStringLiteral("residentChargeTotal")), QStringLiteral("85560"));
    // 12345 × 10.50 is 129622.5, and the half yen is dropped. A claim shows 2144 in this field.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QStringLiteral("129622"));
    // None of these may leave an item on the page. reductionRate, reduction21 and residentLimit do
    // print on a claim from the same statement, so the certificate option alone removes them.
    for (const char* blank : {"reductionRate", "reduction21", "reductionTotal21", "reductionNote21", "residentLimit",
                              "residentClaim", "residentClaimTotal", "kohiFutansyaNo", "keikakuTensu", "lineKohiTotal",
                              "kohiServiceTensu", "hokenSeikyu"})
        EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << blank;
    // Captions are compared whole, so the leading spaces of the certificate's title count.
    const QStringList texts = sheetTexts(page);
    EXPECT_TRUE(texts.contains(QStringLiteral("　　　     サービス提供証明書")));
    EXPECT_FALSE(texts.contains(QStringLiteral("居宅サービス介護給付費明細書")));
    EXPECT_FALSE(texts.contains(QStringLiteral("様式第三")));
}

// Written to PDF, a certificate's grey cells lie under the form's rules; a claim statement's
// cells are white.
TEST(Form3VariantsTest, GreyCellsUnderTheRulesInThePdf)
{
    StatementFormPrinter printer(formRKR00611());
    // Writes the statement to a PDF, has Poppler draw page 1 at 300 dots to the inch and returns
    // it in grey. Only EXPECT can stand in here, since ASSERT returns without a value; if no
    // picture comes out, the image is null and the caller stops on that.
    const auto page = [&](bool certificate, bool picture) {
        PrintOptions options = at(200604);
        options.certificate = certificate;
        options.rulesAsPicture = picture;
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("form.pdf"));
        EXPECT_TRUE(report::writePdf(printer.layOut(shortStay(3, 2), options), pdf));
        report::testing::runPoppler(QStringLiteral("pdftoppm"),
                                    {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"), QStringLiteral("1"),
                                     QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("page"))});
        // The picture is read into memory before folder goes out of scope and takes its files with
        // it. With -singlefile the name is page.png, without a page number.
        return QImage(folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_Grayscale8);
    };
    // The darkest dot within three dots of a design place.
    const auto darkest = [](const QImage& image, qreal x, qreal y) {
        const int cx = qRound(xToMm(x) / 25.4 * 300);
        const int cy = qRound(yToMm(y) / 25.4 * 300);
        int value = 255;
        // Searches seven dots side by side and none above or below, because the rule looked for is
        // vertical. The offsets absorb small shifts from rounding to whole dots.
        for (int dx = -3; dx <= 3; ++dx)
            value = std::min(value, qGray(image.pixel(cx + dx, cy)));
        return value;
    };
    // The rules as one picture for a printer, and as lines.
    for (const bool picture : {true, false}) {
        const QImage certificate = page(true, picture);
        const QImage claim = page(false, picture);
        ASSERT_FALSE(certificate.isNull());
        ASSERT_FALSE(claim.isNull());
        // The middle of the first box of 負担限度額 (shaded), and the rule between two of its boxes.
        const qreal boxMiddle = 349 + 10.0 * 96 / 72 / 4;
        // The offset 10 × 96 / 72 / 4 is 3.33, so the middle of the box lies at x 352.33. y 878 is
        // inside the first resident row, which starts at 870.
        const QPoint middle(qRound(xToMm(boxMiddle) / 25.4 * 300), qRound(yToMm(878) / 25.4 * 300));
        // 0xc0 is 192, so a grey from 180 to 204 passes; the claim's cell has to be nearly white.
        EXPECT_NEAR(qGray(certificate.pixel(middle)), 0xc0, 12) << picture;
        EXPECT_GT(qGray(claim.pixel(middle)), 245) << picture;
        // The shade of 192 is lighter than the limit of 120, so a grey cell painted over the rule
        // would fail here. The claim shows that the rule is in the same place without shading.
        for (const QImage* image : {&certificate, &claim})
            EXPECT_LT(darkest(*image, boxMiddle - 7.5, 878), 120) << picture;
    }
}

// The captions the static form prints, by the service month and the form code.
TEST(Form3VariantsTest, CaptionsByRevisionAndVariant)
{
    // The months stand on both sides of each change: April 2006 brings new captions and the
    // preventive statement, April 2009 blanks 経過的要介護, and May 2019 prints 平成 and 令和 as a choice.
    const struct {
        int month;
        int yosikiCD;
        std::vector<const char*> shown;
        std::vector<const char*> absent;
    } cases[] = {
        {200510, 2, {"居宅サービス介護給付費明細書", "（短期入所生活介護）", "様式第三", "要支援", "特定入所者介護サービス費等", "居宅", "サービス計画"},
         {"経過的要介護", "要介護１", "1.平成"}},
        // Before April 2006 a preventive code still prints the care statement's captions.
        {200603, 32, {"居宅サービス介護給付費明細書", "要支援", "特定入所者介護サービス費等"},
         {"介護予防サービス介護給付費明細書", "様式第三（二）"}},
        {200604, 2, {"居宅サービス介護給付費明細書", "経過的要介護", "要介護１", "特定入所者介護サービス費", "様式第三", "短期入所生活介護", "21"},
         {"要支援", "特定入所者介護サービス費等", "様式第三（二）"}},
        {200604, 32, {"介護予防サービス介護給付費明細書", "（介護予防短期入所生活介護）", "様式第三（二）", "要支援１", "要支援２",
                      "特定入所者介護予防サービス費", "介護予防", "サービス計画", "介護予防短期入所生活介護", "24", "２．被保険者自己作成",
                      "３．介護予防支援事業者作成"},
         {"居宅サービス介護給付費明細書", "経過的要介護", "１．居宅介護支援事業者作成"}},
        {200903, 2, {"経過的要介護"}, {}},
        {200904, 2, {"要介護１", "　　　　　　"}, {"経過的要介護"}},
        {201904, 2, {"要介護１"}, {"1.平成", "2.令和", "経過的要介護"}},
        {201905, 2, {"1.平成", "2.令和", "要介護１"}, {"経過的要介護"}},
        {201905, 32, {"1.平成", "2.令和", "要支援１", "様式第三（二）"}, {}},
    };
    StatementFormPrinter printer(formRKR00611());
    for (const auto& c : cases) {
        const report::Document document = printer.layOut(shortStay(1, 0), at(c.month, c.yosikiCD));
        // Whole captions are compared, which matters where one begins another: 特定入所者介護サービス費 has to
        // show from April 2006 while 特定入所者介護サービス費等 has to be gone.
        const QStringList texts = sheetTexts(document.pages.front());
        for (const char* text : c.shown)
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << c.month << "/" << c.yosikiCD << " lacks " << text;
        for (const char* text : c.absent)
            EXPECT_FALSE(texts.contains(QString::fromUtf8(text))) << c.month << "/" << c.yosikiCD << " shows " << text;
    }
    // The preventive statement's form number widens its box, which stays round its text.
    const FormDefinition& preventive = formRKR00611(32, 200604);
    // Tag 15 is the frame round the form number. It may be wider than the text needs, but not
    // narrower.
    for (const Frame& frame : preventive.layout.frames)
        if (frame.tag == 15) {
            EXPECT_GE(frame.rect.width(), choiceWidth(QStringLiteral("様式第三（二）"), 12));
        }
}

// The circles and frames of the care level, the plan and the eras, by month, code and value.
TEST(Form3VariantsTest, MarksByRevisionAndVariant)
{
    // On the care statement care codes 2, 3 and 7 circle care1, care2 and care6, the code less 1,
    // and from April 2006 codes 8 and 9 are framed as text. On the preventive one 8 and 9 circle
    // care1 and care2, while 3 and 7 are framed as 要介護１ and 要介護５. Plan codes mark the place of
    // their own number on the care statement, with 0 taken as 2. On the preventive one 0 and 2
    // mark plan1, 3 marks plan2, and 1 is framed at plan3.
    const struct {
        int month;
        int yosikiCD;
        int careLevel;
        int planCode;
        std::vector<const char*> marks;
        const char* boxedCare;  // the text in the care level's frame
        const char* boxedPlan;
    } cases[] = {
        {200510, 2, 2, 1, {"care1", "plan1"}, "", ""},
        {200510, 2, 7, 0, {"care6", "plan2"}, "", ""},
        {200510, 2, 8, 3, {"plan3"}, "", "３．介護予防支援事業者作成"},
        {200604, 2, 2, 1, {"care1", "plan1"}, "", ""},
        {200604, 2, 3, 2, {"care2", "plan2"}, "", ""},
        {200604, 2, 7, 3, {"care6", "plan3"}, "", "３．介護予防支援事業者作成"},
        {200604, 2, 8, 1, {"careSupport", "plan1"}, "要支援１", ""},
        {200604, 2, 9, 1, {"careSupport", "plan1"}, "要支援２", ""},
        // From April 2009 code 2 still circles the blanked place of 経過的要介護.
        {200904, 2, 2, 1, {"care1", "plan1"}, "", ""},
        {200604, 32, 3, 1, {"careBoxed", "plan3"}, "要介護１", "１．居宅介護支援事業者作成"},
        {200604, 32, 7, 3, {"careBoxed", "plan2"}, "要介護５", ""},
        {200604, 32, 9, 0, {"care2", "plan1"}, "", ""},
        {200604, 32, 8, 2, {"care1", "plan1"}, "", ""},
        {200604, 32, 2, 2, {"plan1"}, "", ""},
    };
    StatementFormPrinter printer(formRKR00611());
    for (const auto& c : cases) {
        THknRepKyotaku statement = shortStay(1, 0);
        statement.Riyosya.YokaigoKbn = c.careLevel;
        statement.Riyosya.KeikakuSakuseiKbn = c.planCode;
        const report::Page page = printer.layOut(statement, at(c.month, c.yosikiCD)).pages.front();
        EXPECT_EQ(valueMarks(page), sortedNames(c.marks)) << c.month << "/" << c.yosikiCD << " care " << c.careLevel << " plan " << c.planCode;
        // The framed text is in careSupportText on the care statement and in careBoxedText on the
        // preventive one. Joining the two lets one column of the table serve both.
        EXPECT_EQ(drawnText(page, QStringLiteral("careSupportText")) + drawnText(page, QStringLiteral("careBoxedText")),
                  QString::fromUtf8(c.boxedCare));
        EXPECT_EQ(drawnText(page, QStringLiteral("plan3Text")), QString::fromUtf8(c.boxedPlan));
    }
}

TEST(Form3VariantsTest, ErasCircledFromMay2019)
{
    // In April 2019 the era stands as a word before the date. From May 2019 a circle takes its
    // place, chosen by each date and not by the service month: an admission in 平成31年 on a form for
    // 201905 circles nyusyoEra1.
    const struct {
        int month;
        const char* certStart;
        const char* admission;
        std::vector<const char*> circled;
        const char* certEraText;    // the printed era before the certification's start
        const char* admissionEraText;
    } cases[] = {
        {201904, "平成31年04月01日", "平成31年04月02日", {}, "平成", "平成"},
        {201905, "令和01年05月01日", "平成31年04月02日", {"certEra2", "nyusyoEra1"}, "", ""},
        {201905, "平成30年10月01日", "令和01年05月03日", {"certEra1", "nyusyoEra2"}, "", ""},
    };
    StatementFormPrinter printer(formRKR00611());
    for (const auto& c : cases) {
        THknRepKyotaku statement = shortStay(1, 0);
        statement.Riyosya.NinteiStartText = QString::fromUtf8(c.certStart);
        statement.NyusyoDate = QString::fromUtf8(c.admission);
        const report::Page page = printer.layOut(statement, at(c.month)).pages.front();
        QStringList eras;
        // The search is case-sensitive, so a mark named like era3 stays out. The order of marksOn
        // is kept and compared, the certification's era before the admission's.
        for (const QString& mark : marksOn(page))
            if (mark.contains(QStringLiteral("Era")))
                eras << mark;
        QStringList expected;
        for (const char* mark : c.circled)
            expected << QString::fromLatin1(mark);
        EXPECT_EQ(eras, expected) << c.month << " " << c.certStart;
        EXPECT_EQ(drawnText(page, QStringLiteral("certFromEra")), QString::fromUtf8(c.certEraText));
        EXPECT_EQ(drawnText(page, QStringLiteral("nyusyoEra")), QString::fromUtf8(c.admissionEraText));
        // The discharge keeps its printed era, the dates their digits.
        EXPECT_EQ(drawnText(page, QStringLiteral("taisyoEra")), QStringLiteral("平成"));
        // mid(2, 2) skips the two characters of the era, so 令和01年05月01日 gives 01.
        EXPECT_EQ(drawnDigits(page, QStringLiteral("certFromYear")), QString::fromUtf8(c.certStart).mid(2, 2));
    }
}

TEST(Form3VariantsTest, ReductionRateRemarkAndResidentNames)
{
    StatementFormPrinter printer(formRKR00611());
    // The four boxes hold tenths of a percent with leading zeros: 2.5 percent is 25 tenths and
    // prints as 0025.
    const struct {
        double rate;
        const char* digits;
    } rates[] = {{25.0, "0250"}, {2.5, "0025"}, {100, "1000"}};
    for (const auto& r : rates) {
        THknRepKyotaku statement = shortStay(1, 0);
        statement.Riyosya.SyafukuKeigenRitu = r.rate;
        EXPECT_EQ(drawnDigits(printer.layOut(statement, at(200604)).pages[0], QStringLiteral("reductionRate")),
                  QString::fromLatin1(r.digits));
    }
    // Remarks up to 17 bytes (trimmed) fitted wide, longer ones at the smallest size; names
    // up to 20 bytes in one line, longer ones in two.
    const struct {
        // Kanji count as two bytes, so nine of them make 18 and go to the smallest size. Blanks at
        // the ends are cut first: 2 + 17 + 2 is 21 bytes but counts as 17.
        QString remark;
        bool small;
    } remarks[] = {{QString(17, QLatin1Char('r')), false}, {QString(18, QLatin1Char('r')), true},
                   {QStringLiteral("  ") + QString(17, QLatin1Char('r')) + QStringLiteral("  "), false},
                   {QString(9, QChar(0x5099)), true}};
    for (const auto& r : remarks) {
        THknRepKyotaku statement = shortStay(1, 0);
        // front() is the detail of type 21, which shortStay adds first, and at(200604) prints the
        // care statement, the one that shows this type.
        statement.SyafukuKeigen.front()->Biko = r.remark;
        const report::Document document = printer.layOut(statement, at(200604));
        const auto notes = document.pages[0].itemsNamed(QStringLiteral("reductionNote21"));
        ASSERT_EQ(notes.size(), 1u) << r.remark.toStdString();
        EXPECT_EQ(notes[0]->font.pointSizeF() == 6, r.small) << r.remark.toStdString();
    }
    const struct {
        QString name;
        std::size_t lines;
    } names[] = {{QString(20, QLatin1Char('n')), 1}, {QString(21, QLatin1Char('n')), 2}, {QString(10, QChar(0x98df)), 1},
                 {QString(11, QChar(0x98df)), 2}};
    for (const auto& n : names) {
        // With a single resident the number of residentName items is the number of lines his name
        // takes. Ten kanji are 20 bytes and fit on one line, eleven are 22 and need two.
        THknRepKyotaku statement = shortStay(1, 1);
        statement.KohiBetu.front()->TokuteiNyusyosya.Lines.front()->ServiceName = n.name;
        EXPECT_EQ(printer.layOut(statement, at(200604)).pages[0].itemsNamed(QStringLiteral("residentName")).size(), n.lines)
            << n.name.toStdString();
    }
    // No reduction flag, no reduction block.
    THknRepKyotaku none = shortStay(1, 0);
    // Both reduction details stay in the statement; clearing the flag alone has to keep the block
    // off the page.
    none.Riyosya.SyafukuKeigen = false;
    EXPECT_TRUE(printer.layOut(none, at(200604)).pages[0].itemsNamed(QStringLiteral("reduction21")).empty());
}

} // namespace
} // namespace statementforms
