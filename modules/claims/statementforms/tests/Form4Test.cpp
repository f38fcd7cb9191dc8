// 様式第四 in its three revisions before October 2005: the emergency facility care with its
// remarks, the special-treatment columns of the totals, paging and certificates.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/Output.h"
#include "platform/rtl/DateTime.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// The totals are set by hand and do not follow from the lines: each line is worth 1000 units,
// while TensuGokei stays 1234 whatever the line count. A printed total therefore shows which of
// the two it came from.
THknRepKyotaku healthStatement(int lines, int remarks)
{
    THknRepKyotaku statement = sampleStatement();
    // Planned and actual days differ, 7 against 6, so a revision that prints one in place of the
    // other fails its test.
    statement.TankiKeikakuNissu = 7;
    statement.TankiJitNissu = 6;
    THknRepKohiBetu& payer = addPayer(statement, {}, {});
    for (int i = 0; i < lines; ++i)
        addLine(payer, QStringLiteral("短期療養%1").arg(i + 1), QStringLiteral("221111"), QStringLiteral("1000"),
                QStringLiteral("1"), QStringLiteral("1000"));
    payer.Syukei.TensuGokei = QStringLiteral("1234");
    payer.Syukei.Tanka = QStringLiteral("1072");
    payer.Syukei.Iryohi[0].Tensu = QStringLiteral("56");
    // Claim and charge share out the cost of the 56 points: at ten yen each they make 560, which
    // is 504 + 56.
    payer.Syukei.Iryohi[0].Seikyu = QStringLiteral("504");
    payer.Syukei.Iryohi[0].Futan = QStringLiteral("56");
    payer.Syukei.JitNissuText = QStringLiteral("6");
    auto record = std::make_unique<THknRepKinkyuRyoyo>();
    // Only the first slot for illness and start of treatment is filled. The test of the boxes
    // relies on the second staying empty, since it expects nothing in kinkyuStart2Year.
    record->Syobyo[0] = QStringLiteral("肺炎");
    record->TiryoStart[0] = QStringLiteral("平成17年04月03日");
    record->TiryoStartDate[0] = rtl::fromQDate(QDate(2005, 4, 3));
    // 500 points on 3 days make the subtotal of 1500.
    record->KinkyuSyokei = QStringLiteral("1500");
    record->KinkyuTensu = QStringLiteral("500");
    record->KinkyuNissu = QStringLiteral("3");
    record->GoukeiTensu = QStringLiteral("1500");
    // Latin letters take one byte each, so the two names stand on either side of the 30-byte limit
    // for a single line.
    record->OusinKikan = QString(30, QLatin1Char('k'));
    record->TuinKikan = QString(31, QLatin1Char('t'));
    for (int i = 0; i < remarks; ++i)
        record->Tekiyo.add(QStringLiteral("摘要%1").arg(i + 1));
    // The payer takes over the record and the local pointer is null afterwards, so the remarks
    // have to be added before this step.
    payer.KinkyuRyoyo.push_back(std::move(record));
    return statement;
}

// The parameter is a revision index from 0 to 2 that form4 turns into a form. The fixture keeps no
// state, so each test builds its own printer and statement.
class Form4Test : public ::testing::TestWithParam<int> {};

// Every index other than 0 and 1 yields formRKR00512. A further revision needs a branch here as
// well as a value in the instantiation below; with the value alone, the last form would run again
// under a name already taken.
const FormDefinition& form4(int revision)
{
    return revision == 0 ? formRKR00312() : revision == 1 ? formRKR00412() : formRKR00512();
}

TEST_P(Form4Test, EmergencyCareAndTotalsInTheirBoxes)
{
    const FormDefinition& form = form4(GetParam());
    StatementFormPrinter printer(form);
    const report::Document document = printer.layOut(healthStatement(3, 2), {});
    // Three lines and two remarks fit on one page. The assertion stops the test here if they do
    // not, because the later checks read just the first page.
    ASSERT_EQ(document.pageCount(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("form4.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    // Each row names a field, the number of its digit boxes and the text expected inside them. The
    // words are read back from the written PDF by position, so a value printed outside its boxes
    // fails even if its digits are right.
    const struct {
        const char* field;
        int boxes;
        const char* text;
    } cases[] = {{"hihokenNo", 10, "0000123456"}, {"kinkyuStart1Year", 2, "17"}, {"kinkyuStart1Month", 2, "04"},
                 {"kinkyuStart1Day", 2, "03"},    {"kinkyuStart2Year", 2, ""},    {"kinkyuSyokei", 5, "1500"},
                 {"kinkyuTensu", 4, "500"},        {"kinkyuNissu", 2, "3"},        {"goukeiTensu", 6, "1500"},
                 {"unitsTotal", 6, "1234"},        {"unitPrice", 4, "1072"},       {"iryoTensu", 6, "56"},
                 {"iryoSeikyu", 6, "504"},         {"hokenFutan", 6, "2144"}};
    for (const auto& c : cases)
        EXPECT_EQ(wordsIn(words, digitArea(form, QString::fromLatin1(c.field), c.boxes)), QString::fromUtf8(c.text))
            << form.unit.toStdString() << " " << c.field;
    const report::Page& page = document.pages.front();
    // These checks read the laid-out page by item name instead of the PDF. drawnText joins several
    // items of one name with "|", which is how the two remarks appear below.
    EXPECT_EQ(drawnText(page, QStringLiteral("kinkyuSyobyo1")), QStringLiteral("肺炎"));
    EXPECT_EQ(drawnText(page, QStringLiteral("kinkyuEra1")), QStringLiteral("平成"));
    EXPECT_EQ(drawnText(page, QStringLiteral("kinkyuTekiyo")), QStringLiteral("摘要1|摘要2"));
    // Institution names: 30 bytes in one line, 31 in two.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("ousinKikan")).size(), 1u);
    EXPECT_EQ(page.itemsNamed(QStringLiteral("tuinKikan")).size(), 2u);
    EXPECT_TRUE(report::renderImage(document, 1, 110).save(shotPath(form.unit)));
    // The first revision is checked for the 7 planned days, the later two for the 6 actual days.
    if (GetParam() == 0)
        EXPECT_EQ(drawnDigits(page, QStringLiteral("tankiKeikakuNissu")), QStringLiteral("7"));
    else
        EXPECT_EQ(drawnDigits(page, QStringLiteral("jitNissu")), QStringLiteral("6"));
}

TEST_P(Form4Test, RemarksAndLinesOpenFurtherPages)
{
    StatementFormPrinter printer(form4(GetParam()));
    // Eight remark lines: seven, then the eighth on the first remark row of a page without
    // the emergency values.
    const report::Document remarks = printer.layOut(healthStatement(1, 8), {});
    // Eight remarks split into 7 + 1, although the single service line would need no second page.
    ASSERT_EQ(remarks.pageCount(), 2);
    EXPECT_EQ(remarks.pages[0].itemsNamed(QStringLiteral("kinkyuTekiyo")).size(), 7u);
    const auto eighth = remarks.pages[1].itemsNamed(QStringLiteral("kinkyuTekiyo"));
    ASSERT_EQ(eighth.size(), 1u);
    EXPECT_EQ(eighth[0]->text(), QStringLiteral("摘要8"));
    // Equal tops mean that the remark rows start afresh on the new page instead of continuing
    // below the seventh.
    EXPECT_EQ(eighth[0]->rect.top(), remarks.pages[0].itemsNamed(QStringLiteral("kinkyuTekiyo"))[0]->rect.top());
    EXPECT_TRUE(remarks.pages[1].itemsNamed(QStringLiteral("kinkyuSyokei")).empty());
    EXPECT_TRUE(remarks.pages[1].itemsNamed(QStringLiteral("kinkyuEra1")).empty());
    // The header and totals repeat.
    EXPECT_EQ(drawnDigits(remarks.pages[1], QStringLiteral("unitsTotal")), QStringLiteral("1234"));

    // Nine lines: two pages; the later revisions sum all nine lines on both.
    const report::Document lines = printer.layOut(healthStatement(9, 1), {});
    ASSERT_EQ(lines.pageCount(), 2);
    EXPECT_EQ(lines.pages[1].itemsNamed(QStringLiteral("serviceName")).size(), 1u);
    // The first revision prints the payer's own total of 1234. The others add up the lines, 9 x
    // 1000 = 9000, and must show that sum on both pages, not 8000 and 1000.
    const QString total = GetParam() == 0 ? QStringLiteral("1234") : QStringLiteral("9000");
    EXPECT_EQ(drawnDigits(lines.pages[0], QStringLiteral("lineTotal")), total);
    EXPECT_EQ(drawnDigits(lines.pages[1], QStringLiteral("lineTotal")), total);
}

TEST_P(Form4Test, CertificateCostsAndBlanks)
{
    StatementFormPrinter printer(form4(GetParam()));
    PrintOptions options;
    options.certificate = true;
    // The page is copied because the document is a temporary that is gone after this statement; a
    // reference to its front page would dangle.
    const report::Page page = printer.layOut(healthStatement(2, 1), options).pages.front();
    // 1234 units at 1072: 13228; 56 special-treatment points at ten yen: 560.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QStringLiteral("13228"));
    EXPECT_EQ(drawnDigits(page, QStringLiteral("iryoFutan")), QStringLiteral("560"));
    // These fields must have no item at all, even where the statement holds a value, such as the
    // 504 of the special-treatment claim or the 7 planned days.
    for (const char* blank : {"hokenRitu", "hokenSeikyu", "iryoRitu", "iryoSeikyu", "kohiUnitsTotal", "kohiIryoTensu",
                              "tankiKeikakuNissu", "keikakuTensu", "kohiFutansyaNo"})
        EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << blank;
    EXPECT_EQ(drawnText(page, QStringLiteral("title")), QStringLiteral("　　　サービス提供証明書"));
}

// The unit of the form becomes part of the test name. GoogleTest accepts only letters, digits and
// underscores there and needs each name to be unique.
INSTANTIATE_TEST_SUITE_P(Revisions, Form4Test, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return form4(info.param).unit.toStdString(); });

} // namespace
} // namespace statementforms
