// The preventive care-management statement (form 7-3): the recipient's statement in its
// boxes on the written PDF, its fee lines paging ten and three to a page, the public payer's
// columns, certificates, the era choice of May 2019, and the unit price read on both engines.

#include "FormTestSupport.h"

#include "ClaimSchema.h"
#include "framework/business/MasterInfo.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/db/Query.h"
#include "platform/report/Output.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// Builds one payer group with one recipient, lays it out as RKR00640 and compares the result by
// item name on the laid-out pages and, for the digit boxes, by the words read back from a written
// PDF. The two line counts and the payer number passed to the builder drive paging and the choice
// between the insurer's and the public payer's columns; the service month and the certificate flag
// come in separately through PrintOptions. The price fixture at the end uses no form: it loads a
// schema on a database engine, inserts staffing and price rows and reads them with
// managementUnitPrice.
THknRepKaigoSien managementStatement(int lines, int exceptionLines = 0, const QString& payer = {})
{
    THknRepKaigoSien statement;
    statement.Jigyosya.JigyosyoNo = QStringLiteral("1370000007");
    statement.Jigyosya.Name = QStringLiteral("地域包括支援センター");
    statement.Jigyosya.PostalCode = QStringLiteral("100-0001");
    statement.Jigyosya.Address1 = QStringLiteral("東京都千代田区");
    statement.Jigyosya.Telephone = QStringLiteral("03-1111");
    statement.Jigyosya.Tanka = QStringLiteral("1072");
    auto group = std::make_unique<THknRepHokenKohiBetuSien>();
    group->HokensyaNo = QStringLiteral("131016");
    // An empty payer puts the 4620 claim in jigyoSeikyu and leaves the public columns blank; a
    // number such as 12345678 moves the claim to kohiSeikyu. The recipient's public number below
    // is filled only together with it.
    group->KohiFutansyaNo = payer;
    auto r = std::make_unique<THknRepRiyosyaSien>();
    r->ServiceMonthText = QStringLiteral("令和01年06月01日");
    r->HihokenNo = QStringLiteral("0000012345");
    r->KohiJukyusyaNo = payer.isEmpty() ? QString() : QStringLiteral("0000765");
    r->Name = QStringLiteral("介護　花子");
    r->Kana = QStringLiteral("ｶｲｺﾞ");
    r->BirthDateText = QStringLiteral("昭和10年02月03日");
    r->Sex = 2;
    r->YokaigoKbn = 10;
    // The certification runs from Heisei 31 to Reiwa 2, across the change of era, so its start and
    // its end can be checked for different era output on one page.
    r->NinteiStartText = QStringLiteral("平成31年04月01日");
    r->NinteiEndText = QStringLiteral("令和02年03月31日");
    r->Tensu = QStringLiteral("431");
    r->Seikyu = QStringLiteral("4620");
    // One index numbers ordinary and exception lines without a gap: managementStatement(2, 1)
    // gives names 1 to 3 and codes AF1111 to AF1113, the third being the exception.
    for (int i = 0; i < lines + exceptionLines; ++i) {
        auto line = std::make_unique<THknRepKohiBetuMeisai>();
        line->ServiceName = QStringLiteral("ケアマネジメント%1").arg(i + 1);
        line->ServiceCode = QStringLiteral("AF%1").arg(1111 + i);
        line->Tensu = QStringLiteral("431");
        line->Nissu = QStringLiteral("1");
        line->ServiceTensu = QStringLiteral("431");
        // Only the insurer number on the line sets an exception line apart. Such a line prints in
        // its own part, with this number in sisetuHokensyaNo, and takes no row among the ordinary
        // ones.
        if (i >= lines)
            line->HokensyaNo = QStringLiteral("271003");
        r->Lines.push_back(std::move(line));
    }
    // The recipient has to be complete before this move, since r is null afterwards and the group
    // owns it; the same holds for the group in the next statement.
    group->Riyosya.push_back(std::move(r));
    statement.Groups.push_back(std::move(group));
    return statement;
}

// Returns the names of the shapes that begin with the prefix, sorted so that the order of drawing
// does not matter. An empty prefix matches every shape, which lets a caller prove that no
// unexpected circle is on the page.
QStringList marksOf(const report::Page& page, const QString& prefix)
{
    QStringList marks;
    for (const auto& item : page.items)
        if (item.kind == report::ItemKind::Shape && item.name.startsWith(prefix))
            marks << item.name;
    marks.sort();
    return marks;
}

TEST(ManagementFormTest, TheRecipientsStatementStandsInItsBoxesOnThePdf)
{
    const FormDefinition& form = formRKR00640();
    PrintOptions options;
    // June 2019 lies after the change of era, which is why certFromEra1 is among the marks
    // expected below; with a month before May 2019 it would be missing.
    options.serviceYM = 201906;
    const report::Document document = StatementFormPrinter(form).layOut(managementStatement(2, 1), options);
    ASSERT_EQ(document.pageCount(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("management.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    // dy moves the area down from the first row, 17 to a row: 0 finds AF1111, 17 finds AF1112, and
    // 34 has to be empty because the third line is an exception. The public columns are blank for
    // want of a payer, and pageCount is blank on a single sheet.
    const struct {
        const char* field;
        int boxes;
        qreal dy;
        const char* expected;
    } cases[] = {{"serviceMonthYear", 2, 0, "01"}, {"serviceMonthMonth", 2, 0, "06"}, {"hokensyaNo", 6, 0, "131016"},
                 {"hihokenNo", 10, 0, "0000012345"}, {"birthYear", 2, 0, "10"},       {"certFromYear", 2, 0, "31"},
                 {"certToYear", 2, 0, "02"},        {"jigyosyoNo", 10, 0, "1370000007"}, {"postalCode", 8, 0, "100-0001"},
                 {"serviceCode", 6, 0, "AF1111"},   {"serviceCode", 6, 17, "AF1112"},  {"serviceCode", 6, 34, ""},
                 {"jigyoTensu", 6, 0, "431"},       {"jigyoTanka", 4, 0, "1072"},      {"jigyoSeikyu", 6, 0, "4620"},
                 {"kohiTensu", 6, 0, ""},           {"kohiSeikyu", 6, 0, ""},          {"kohiFutansyaNo", 8, 0, ""},
                 {"pageCount", 2, 0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(wordsIn(words, digitArea(form, QString::fromLatin1(c.field), c.boxes, 0, c.dy)),
                  QString::fromUtf8(c.expected))
            << c.field << " +" << c.dy;
    const report::Page& page = document.pages.front();
    // The one exception line carries this insurer number; the names below then show that line
    // printed after the two ordinary ones.
    EXPECT_EQ(drawnText(page, QStringLiteral("sisetuHokensyaNo")), QStringLiteral("271003"));
    EXPECT_EQ(drawnText(page, QStringLiteral("serviceName")), QStringLiteral("ケアマネジメント1|ケアマネジメント2|ケアマネジメント3"));
    EXPECT_EQ(drawnText(page, QStringLiteral("jigyosyoName")), QStringLiteral("地域包括支援センター"));
    // 事業対象者, born in Showa, female; from May 2019 the Heisei certification start is circled.
    EXPECT_EQ(marksOf(page, QString()), (QStringList{"care10", "certFromEra1", "era3", "sex2"}));
    EXPECT_TRUE(report::renderImage(document, 1, 100).save(shotPath(QStringLiteral("RKR00640"), "forms54")));
}

TEST(ManagementFormTest, FeeLinesPageTenAndThreeToASheetSoNoneIsLost)
{
    // The larger need of the two parts decides the pages, with at least one: 12 ordinary lines
    // need two sheets of ten, 1 + 4 needs two because of the four exceptions at three a sheet, 21
    // needs three, and a recipient without lines still gets one.
    const struct {
        int lines;
        int exceptions;
        int pages;
    } cases[] = {{10, 3, 1}, {12, 0, 2}, {1, 4, 2}, {21, 0, 3}, {0, 0, 1}};
    for (const auto& c : cases) {
        const report::Document document =
            StatementFormPrinter(formRKR00640()).layOut(managementStatement(c.lines, c.exceptions), {});
        ASSERT_EQ(document.pageCount(), c.pages) << c.lines << "+" << c.exceptions;
        // Names are summed over all sheets, so a line dropped at a page break or printed again on
        // the next sheet changes the total.
        std::size_t printed = 0;
        for (const report::Page& page : document.pages)
            printed += page.itemsNamed(QStringLiteral("serviceName")).size();
        EXPECT_EQ(printed, static_cast<std::size_t>(c.lines + c.exceptions));
        // Page numbers are compared only from two sheets up, as a single sheet leaves pageCount
        // empty. The last sheet must also repeat the recipient's number, so that it can be told
        // whose it is.
        if (c.pages > 1) {
            EXPECT_EQ(drawnDigits(document.pages.front(), QStringLiteral("pageCount")), QString::number(c.pages));
            EXPECT_EQ(drawnDigits(document.pages.back(), QStringLiteral("pageNumber")), QString::number(c.pages));
            EXPECT_EQ(drawnDigits(document.pages.back(), QStringLiteral("hihokenNo")), QStringLiteral("0000012345"));
        }
    }
    // Every recipient of an office-wide load gets its statement.
    THknRepKaigoSien two = managementStatement(1);
    THknRepKaigoSien other = managementStatement(1);
    other.Groups.front()->Riyosya.front()->HihokenNo = QStringLiteral("0000099999");
    // The group changes owner here and leaves a null pointer in other, which is not used again.
    // Both recipients have one line, so the two pages come from the recipients and not from
    // paging.
    two.Groups.push_back(std::move(other.Groups.front()));
    const report::Document both = StatementFormPrinter(formRKR00640()).layOut(two, {});
    ASSERT_EQ(both.pageCount(), 2);
    EXPECT_EQ(drawnDigits(both.pages[1], QStringLiteral("hihokenNo")), QStringLiteral("0000099999"));
}

TEST(ManagementFormTest, PublicPayersCertificatesAndTheEraOfTheCertificationStart)
{
    const FormDefinition& form = formRKR00640();
    // The page is taken by value because the printer and its document are temporaries that end
    // with this statement; a reference into them would dangle.
    const report::Page publicPage =
        StatementFormPrinter(form).layOut(managementStatement(1, 0, QStringLiteral("12345678")), {}).pages.front();
    EXPECT_EQ(drawnDigits(publicPage, QStringLiteral("kohiFutansyaNo")), QStringLiteral("12345678"));
    EXPECT_EQ(drawnDigits(publicPage, QStringLiteral("kohiJukyusyaNo")), QStringLiteral("0000765"));
    EXPECT_EQ(drawnDigits(publicPage, QStringLiteral("kohiTensu")), QStringLiteral("431"));
    EXPECT_EQ(drawnDigits(publicPage, QStringLiteral("kohiRitu")), QStringLiteral("100"));
    EXPECT_EQ(drawnDigits(publicPage, QStringLiteral("kohiSeikyu")), QStringLiteral("4620"));
    // With a public payer the whole claim stands in the public column at rate 100, so the
    // insurer's claim is blank while the 431 units print in both columns.
    EXPECT_TRUE(drawnDigits(publicPage, QStringLiteral("jigyoSeikyu")).isEmpty());
    EXPECT_EQ(drawnDigits(publicPage, QStringLiteral("jigyoTensu")), QStringLiteral("431"));

    // The payer is the same 12345678 as above, so the blank public columns and the return of 4620
    // to jigyoSeikyu come from the certificate flag alone.
    PrintOptions certificate;
    certificate.certificate = true;
    const report::Page page =
        StatementFormPrinter(form).layOut(managementStatement(1, 0, QStringLiteral("12345678")), certificate).pages.front();
    for (const char* blank : {"kohiFutansyaNo", "kohiJukyusyaNo", "kohiTensu", "kohiRitu", "kohiSeikyu", "kohiServiceTensu"})
        EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << blank;
    EXPECT_EQ(drawnDigits(page, QStringLiteral("jigyoSeikyu")), QStringLiteral("4620"));
    EXPECT_EQ(drawnText(page, QStringLiteral("title")), QStringLiteral("サービス提供証明書"));
    EXPECT_EQ(drawnText(page, QStringLiteral("claimant3")), QStringLiteral("業"));
    // Counts the items filled with this exact grey. The number has to equal the form's shaded
    // areas, so neither a missing area nor an extra grey item passes.
    std::size_t grey = 0;
    page.forEachItem([&](const report::PageItem& item) {
        EXPECT_FALSE(item.isText() && item.text().startsWith(QStringLiteral("様式第"))) << "heading on a certificate";
        grey += item.fill == QColor(0xc0, 0xc0, 0xc0) ? 1 : 0;
    });
    EXPECT_EQ(grey, form.layout.shaded.size());

    // The statement is the same in both rows and only the option's service month changes. In
    // 201904 the start's era prints as text without a circle, in 201905 it is circled and the text
    // disappears; the end's era stays text in both.
    const struct {
        int serviceYM;
        const char* marks;
        bool eraText;
    } eras[] = {{201904, "", true}, {201905, "certFromEra1", false}};
    for (const auto& e : eras) {
        PrintOptions options;
        options.serviceYM = e.serviceYM;
        const report::Page p = StatementFormPrinter(form).layOut(managementStatement(1), options).pages.front();
        EXPECT_EQ(marksOf(p, QStringLiteral("certFromEra")).join(QLatin1Char(',')), QString::fromLatin1(e.marks));
        EXPECT_EQ(p.itemsNamed(QStringLiteral("certFromEra")).empty(), !e.eraText);
        EXPECT_EQ(drawnText(p, QStringLiteral("certToEra")), QStringLiteral("令和"));
    }
    // Both prefectures have to print the same two texts, so a variation of the sheet by prefecture
    // would show up here.
    for (const int prefecture : {15, 25}) {
        PrintOptions options;
        options.prefecture = prefecture;
        const QStringList texts = StatementFormPrinter(form).layOut(managementStatement(1), options).pages.front().texts();
        EXPECT_TRUE(texts.contains(QStringLiteral("8171")));
        EXPECT_TRUE(texts.contains(QStringLiteral("様式第七（三）")));
    }
}

// The office's staffing and the unit prices of social resource 2600 on both engines.
class ManagementPriceTest : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the schema would still be loaded for a test that is not going to run.
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
    }

    void exec(const QString& sql)
    {
        db::Query query(database());
        query.setSql(sql);
        query.execute();
    }

    // The order of these two members matters: the guard refers to messages, and as the later
    // member it is destroyed first, while messages still exists.
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
};

TEST_P(ManagementPriceTest, ThePriceValidInTheServiceMonthLatestFirst)
{
    db::Query query(database());
    // Starts with a text no read can give, so the empty result below proves that a read without a
    // row succeeds and clears the price instead of leaving the old one.
    QString price = QStringLiteral("stale");
    ASSERT_TRUE(managementUnitPrice(query, 7, 202404, price));
    EXPECT_EQ(price, QString());  // no row: the form prints 0000
    EXPECT_EQ(padZero4(price), QStringLiteral("0000"));

    // Office 7 gets equipment 1 and office 8 equipment 2 within the same division 50, so the two
    // must read different prices for one month. Office 9 gets no row at all.
    exec(QStringLiteral("insert into BASIC.M事業所体制設備 (事業所ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日,"
                        " 適用終了日) values (7, 1, 50, 1, to_date('2015/04/01', 'yyyy/mm/dd'), null)"));
    exec(QStringLiteral("insert into BASIC.M事業所体制設備 (事業所ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日,"
                        " 適用終了日) values (8, 1, 50, 2, to_date('2015/04/01', 'yyyy/mm/dd'), null)"));
    // The 2700 row starts later than the 1072 row and has the same equipment, so a read that took
    // the latest start without looking at the resource could return 1090 for office 7.
    const struct {
        const char* start;
        const char* end;
        int price;
        int resource;
        int equipment;
    } prices[] = {{"2015/04/01", "2024/03/31", 1000, 2600, 1},
                  {"2024/04/01", "", 1072, 2600, 1},
                  {"2024/04/15", "", 1090, 2700, 1},
                  {"2024/04/01", "", 1140, 2600, 2}};
    // An empty end date becomes SQL null, a price without an end. The price is stored as a
    // numerator over 100, and the text expected back is the numerator, 1072 and not 10.72.
    for (const auto& p : prices)
        exec(QStringLiteral("insert into BASIC.社会資源別単価マスタ (社会資源ＣＤ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日,"
                            " 適用終了日, 単価分子, 単価分母) values (%1, 50, %2, to_date('%3', 'yyyy/mm/dd'), %4, %5, 100)")
                 .arg(p.resource)
                 .arg(p.equipment)
                 .arg(QLatin1String(p.start))
                 .arg(*p.end ? QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QLatin1String(p.end)) : QStringLiteral("null"))
                 .arg(p.price));
    // Office 7 changes from 1000 to 1072 between March and April 2024, where one row ends and the
    // next begins. 201503 lies before the first start date and office 9 has no staffing row, so
    // both give an empty price.
    const struct {
        int office;
        int serviceYM;
        const char* price;
    } cases[] = {{7, 202404, "1072"}, {7, 202403, "1000"}, {7, 201503, ""}, {8, 202404, "1140"}, {9, 202404, ""}};
    for (const auto& c : cases) {
        QString read;
        ASSERT_TRUE(managementUnitPrice(query, c.office, c.serviceYM, read));
        EXPECT_EQ(read, QLatin1String(c.price)) << c.office << " " << c.serviceYM;
    }
    // Reads that found no row are included here: a missing price is a normal result and must not
    // raise a message.
    EXPECT_TRUE(messages.messages().empty());

    // A failed read is a failure shown to the user, and the price is left as it was.
    exec(QStringLiteral("drop table BASIC.社会資源別単価マスタ"));
    price = QStringLiteral("kept");
    EXPECT_FALSE(managementUnitPrice(query, 7, 202404, price));
    EXPECT_EQ(price, QStringLiteral("kept"));
    // The list was empty before the table was dropped, so this one message belongs to the failed
    // read.
    EXPECT_EQ(messages.messages().size(), 1u);
}

// The TEST_P body above runs only through this line, once for each engine that testEngines()
// supplies.
INSTANTIATE_TEST_SUITE_P(Engines, ManagementPriceTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace statementforms
