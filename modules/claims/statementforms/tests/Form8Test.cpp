// 様式第八 in its three revisions: meal part, meal lines kept apart from the service lines,
// specified-resident costs and the reduction, marks and certificates.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/Output.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// Service and meal lines go into the same payer list, services first, and the printer has to tell
// them apart. Service amounts rise by 100 per line, so n lines add up to 50 x n x (n + 1): 600 for
// three, 2800 for seven. The payer's total of 24000 matches no such sum used here, which shows
// where a printed total was taken from.
THknRepKyotaku welfareStatement(int lines, int meals)
{
    THknRepKyotaku statement = sampleStatement();
    statement.NyusyoDate = QStringLiteral("平成15年06月01日");
    statement.TaisyoDate = QString(16, QLatin1Char(' '));
    statement.NyusyoJitNissu = QStringLiteral("31");
    statement.Riyosya.KyusotiCD = 2;
    THknRepKohiBetu& payer = addPayer(statement, {}, {});
    for (int i = 0; i < lines; ++i)
        addLine(payer, QStringLiteral("福祉施設%1").arg(i + 1), QStringLiteral("511111"), QStringLiteral("800"),
                QStringLiteral("1"), QString::number(100 * (i + 1)));
    // The index is the last digit of the code, 501110, 501111 and so on, so a test can recognise a
    // row by its code. More than ten meals would make the code longer than six digits.
    for (int i = 0; i < meals; ++i)
        addLine(payer, QStringLiteral("食事%1").arg(i + 1), QStringLiteral("50111%1").arg(i), QStringLiteral("2120"),
                QStringLiteral("31"), QStringLiteral("65720"));
    payer.Syukei.TensuGokei = QStringLiteral("24000");
    payer.Syukei.Tanka = QStringLiteral("10");
    // The meal figures agree with each other: 31 days at 2120 make 65720, and less the monthly
    // standard charge of 23560 that leaves the claim of 42160.
    payer.Syokuji.KihonNissu = QStringLiteral("31");
    payer.Syokuji.KihonTanka = QStringLiteral("2120");
    payer.Syokuji.KihonKingaku = QStringLiteral("65720");
    payer.Syokuji.TeikyohiGokei = QStringLiteral("65720");
    payer.Syokuji.HyojunGetugaku = QStringLiteral("23560");
    payer.Syokuji.Seikyu = QStringLiteral("42160");
    payer.Syokuji.NobeNissu = QStringLiteral("31");
    return statement;
}

// Writes the document to a PDF and returns the text found in the boxes of one field on page 1;
// later pages are not looked at. `dy` moves the searched area down to reach a lower row of a
// table. The folder is deleted on return, so the words are read before that. The write is checked
// with EXPECT because GoogleTest's ASSERT macros work only in functions that return void.
QString pdfFieldText(const FormDefinition& form, const report::Document& document, const char* field, int boxes,
                     qreal dy = 0)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("form8.pdf"));
    EXPECT_TRUE(report::writePdf(document, pdf));
    return wordsIn(pdfWords(pdf, 1), digitArea(form, QString::fromLatin1(field), boxes, 0, dy));
}

TEST(Form8Test, FirstRevisionPrintsTheMealPart)
{
    const FormDefinition& form = formRKR00330();
    StatementFormPrinter printer(form);
    const report::Document document = printer.layOut(welfareStatement(3, 0), {});
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("RKR00330.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    // The lineTotal expected here is the payer's 24000, not the 600 that the three lines add up
    // to. The unit price is given as "10" and printed as 1000, filling its four boxes.
    const struct {
        const char* field;
        int boxes;
        const char* text;
    } cases[] = {{"hihokenNo", 10, "0000123456"}, {"nyusyoYear", 2, "15"}, {"nyusyoJitNissu", 2, "31"},
                 {"mealDays基本", 2, "31"},       {"mealPrice基本", 4, "2120"}, {"mealAmount基本", 6, "65720"},
                 {"mealStandardMonth", 5, "23560"}, {"mealClaim", 5, "42160"}, {"lineTotal", 6, "24000"},
                 {"unitPrice", 4, "1000"}};
    // Field names go through fromUtf8, not fromLatin1 as in other tests, because some of them
    // contain Japanese characters.
    for (const auto& c : cases)
        EXPECT_EQ(wordsIn(words, digitArea(form, QString::fromUtf8(c.field), c.boxes)), QString::fromUtf8(c.text))
            << c.field;
    EXPECT_TRUE(report::renderImage(document, 1, 110).save(shotPath(form.unit)));
    // The statement carries a KyusotiCD of 2, and the mark tokurei2 has to be on the page.
    EXPECT_FALSE(document.pages[0].itemsNamed(QStringLiteral("tokurei2")).empty());

    // A certificate shows the meal total under the monthly standard charge, not the claims.
    PrintOptions certificate;
    certificate.certificate = true;
    // Taken as a copy, since the document it comes from does not outlive this statement.
    const report::Page page = printer.layOut(welfareStatement(3, 0), certificate).pages.front();
    EXPECT_EQ(drawnDigits(page, QStringLiteral("mealStandardMonth")), QStringLiteral("65720"));
    EXPECT_TRUE(page.itemsNamed(QStringLiteral("mealClaim")).empty());
    EXPECT_TRUE(page.itemsNamed(QStringLiteral("mealStandardDay")).empty());
    // 24000 units at 10 (padded to 1000) cost 240000.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("hokenFutan")), QStringLiteral("240000"));
}

TEST(Form8Test, MealLinesStandApartFromTheServiceLines)
{
    const FormDefinition& form = formRKR00430();
    StatementFormPrinter printer(form);
    // Ten lines of which three are meals: seven service lines, three meal lines, one page; the
    // total row sums the seven (100 + ... + 700).
    const report::Document one = printer.layOut(welfareStatement(7, 3), {});
    ASSERT_EQ(one.pageCount(), 1);
    const report::Page& page = one.pages.front();
    EXPECT_EQ(page.itemsNamed(QStringLiteral("serviceName")).size(), 7u);
    EXPECT_EQ(drawnText(page, QStringLiteral("mealName")), QStringLiteral("食事1|食事2|食事3"));
    // Neither the three meal amounts of 65720 nor the payer's total of 24000 may enter this sum.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("lineTotal")), QStringLiteral("2800"));
    // The third meal has index 2 and so the code 501112. Its row lies two rows below the first,
    // which is the offset of 40.
    EXPECT_EQ(pdfFieldText(form, one, "mealCode", 6, 40), QStringLiteral("501112"));
    EXPECT_TRUE(report::renderImage(one, 1, 110).save(shotPath(form.unit)));

    // Twelve service lines and six meals: 11 and meals 1-4, then 1 and meals 5-6; the same sum on both.
    const report::Document two = printer.layOut(welfareStatement(12, 6), {});
    // Either kind of line can open the page: twelve services exceed the eleven rows, and six meals
    // exceed the four.
    ASSERT_EQ(two.pageCount(), 2);
    EXPECT_EQ(two.pages[0].itemsNamed(QStringLiteral("serviceName")).size(), 11u);
    EXPECT_EQ(drawnText(two.pages[1], QStringLiteral("mealName")), QStringLiteral("食事5|食事6"));
    EXPECT_EQ(drawnDigits(two.pages[0], QStringLiteral("lineTotal")), drawnDigits(two.pages[1], QStringLiteral("lineTotal")));
    // Twelve lines of 100 to 1200 add up to 7800. The first page therefore already counts the line
    // that is printed on the second.
    EXPECT_EQ(drawnDigits(two.pages[1], QStringLiteral("lineTotal")), QStringLiteral("7800"));
    EXPECT_EQ(drawnDigits(two.pages[1], QStringLiteral("pageNumber")), QStringLiteral("2"));

    // Lines that add up to nothing still print their 0.
    THknRepKyotaku zero = welfareStatement(0, 1);
    EXPECT_EQ(drawnDigits(printer.layOut(zero, {}).pages[0], QStringLiteral("lineTotal")), QStringLiteral("0"));
}

// For codes 3 to 7 the number of the mark is one less than the code, as the rows for 3 and 7 show.
// Codes 1 and 2 share care1 on the first two revisions and have no mark on the third. Codes 0 and
// 8, on either side of the range, mark nothing on any of the three.
TEST(Form8Test, CareLevelMarksByRevision)
{
    const struct {
        int code;
        const char* first;    // RKR00330 and RKR00430
        const char* october;  // RKR00530
    } cases[] = {{0, nullptr, nullptr}, {1, "care1", nullptr}, {2, "care1", nullptr}, {3, "care2", "care2"},
                 {7, "care6", "care6"}, {8, nullptr, nullptr}};
    for (const auto& c : cases) {
        THknRepKyotaku statement = welfareStatement(1, 0);
        statement.Riyosya.YokaigoKbn = c.code;
        for (const FormDefinition* form : {&formRKR00330(), &formRKR00430(), &formRKR00530()}) {
            StatementFormPrinter printer(*form);
            QStringList circled;
            const report::Document document = printer.layOut(statement, {});
            // Every item whose name starts with "care" is collected and the whole list compared,
            // so a second mark beside the right one also fails.
            for (const auto& item : document.pages[0].items)
                if (item.name.startsWith(QStringLiteral("care")))
                    circled << item.name;
            // Comparing addresses picks the column, which relies on formRKR00530() returning the
            // same object at each call.
            const char* expected = form == &formRKR00530() ? c.october : c.first;
            EXPECT_EQ(circled, expected ? QStringList{QString::fromLatin1(expected)} : QStringList{})
                << form->unit.toStdString() << " code " << c.code;
        }
    }
}

TEST(Form8Test, CareLevelRowReadsTheWordsOfItsForm)
{
    // The welfare facility's first forms circle "要支援等" (codes 1 and 2) before the levels; the
    // form of October 2005 and the health and medical facilities' first forms print the levels
    // １ to ５ only.
    const struct {
        const FormDefinition* form;
        bool supportWord;
    } cases[] = {{&formRKR00330(), true},  {&formRKR00430(), true},  {&formRKR00530(), false},
                 {&formRKR00331(), false}, {&formRKR00431(), false}, {&formRKR00332(), false},
                 {&formRKR00432(), false}};
    for (const auto& c : cases) {
        // The printer and the document are temporaries that last until the end of this statement;
        // the list of texts is what remains for the checks below.
        const QStringList texts = sheetTexts(StatementFormPrinter(*c.form).layOut(welfareStatement(1, 0), {}).pages.front());
        EXPECT_EQ(texts.contains(QStringLiteral("要支援等")), c.supportWord) << c.form->unit.toStdString();
        // QStringList::contains compares whole entries, so "要支援等" does not count as "要支援". The
        // shorter word must not appear as a text of its own on any of these forms.
        EXPECT_FALSE(texts.contains(QStringLiteral("要支援"))) << c.form->unit.toStdString();
        // The first and the last level stand for the row; the levels between them are not checked.
        for (const char* level : {"１", "５"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(level))) << c.form->unit.toStdString();
    }
}

TEST(Form8Test, SpecialResidentsAndReductionOfOctober2005)
{
    const FormDefinition& form = formRKR00530();
    StatementFormPrinter printer(form);
    THknRepKyotaku statement = welfareStatement(3, 2);
    statement.Riyosya.SyafukuKeigen = true;
    statement.Riyosya.SyafukuKeigenRitu = 25;
    // The payer is changed in place inside the statement, so the resident lines below are part of
    // what gets printed.
    THknRepKohiBetu& payer = *statement.KohiBetu.front();
    // Each line costs 31 x 1380 = 42780, of which the resident pays 9300. Five lines give the
    // totals set below, 213900 and 46500. The index is the third digit of the code, which runs
    // from 590111 to 594111.
    for (int i = 0; i < 5; ++i) {
        auto line = std::make_unique<THknRepTokuteiNyusyosyaMeisai>();
        line->ServiceName = QStringLiteral("食費%1").arg(i + 1);
        line->ServiceCode = QStringLiteral("59") + QString::number(i) + QStringLiteral("111");
        line->HiyoTanka = QStringLiteral("1380");
        line->Nissu = QStringLiteral("31");
        line->Hiyo = QStringLiteral("42780");
        line->RiyosyaFutan = QStringLiteral("9300");
        payer.TokuteiNyusyosya.Lines.push_back(std::move(line));
    }
    payer.TokuteiNyusyosya.HiyoGokei = QStringLiteral("213900");
    payer.TokuteiNyusyosya.RiyosyaFutanGokei = QStringLiteral("46500");
    auto detail = std::make_unique<THknRepSyafukuKeigenMeisai>();
    // The service type 51 decides the row of the reduction block; the checks below look for the
    // amount and the remark in fields ending in 51.
    detail->ServiceSyurui = QStringLiteral("51");
    detail->Keigen = QStringLiteral("5000");
    detail->Biko = QString(25, QLatin1Char('b'));
    statement.SyafukuKeigen.push_back(std::move(detail));

    // Five resident lines: four to a page; the meal lines never print on this revision.
    const report::Document document = printer.layOut(statement, {});
    // The resident lines alone cause the second page, as the three service lines fit on the first.
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("residentName")).size(), 4u);
    EXPECT_EQ(drawnText(document.pages[1], QStringLiteral("residentName")), QStringLiteral("食費5"));
    EXPECT_TRUE(document.pages[0].itemsNamed(QStringLiteral("mealName")).empty());
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("serviceName")).size(), 3u);
    // An offset of 18 reaches the second resident row, whose index 1 gives the code 591111.
    EXPECT_EQ(pdfFieldText(form, document, "residentCode", 6, 18), QStringLiteral("591111"));
    EXPECT_EQ(pdfFieldText(form, document, "residentCostTotal", 7), QStringLiteral("213900"));
    // A rate of 25 is printed in tenths and padded with a zero to fill four boxes: 250 becomes
    // 0250.
    EXPECT_EQ(pdfFieldText(form, document, "reductionRate", 4), QStringLiteral("0250"));
    EXPECT_EQ(pdfFieldText(form, document, "reduction51", 5), QStringLiteral("5000"));
    // A remark of 25 bytes: one small line.
    const auto notes = document.pages[0].itemsNamed(QStringLiteral("reductionNote51"));
    // Stops the test unless there is exactly one note, since the next check reads the first
    // element.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->font.pointSizeF(), 6);
    EXPECT_TRUE(report::renderImage(document, 1, 110).save(shotPath(form.unit)));

    // A certificate: the cost in the user-charge column, no reduction block.
    PrintOptions certificate;
    certificate.certificate = true;
    const report::Page page = printer.layOut(statement, certificate).pages[0];
    // The column shows the full cost of 213900 here, not the residents' own share of 46500.
    EXPECT_EQ(drawnDigits(page, QStringLiteral("residentChargeTotal")), QStringLiteral("213900"));
    EXPECT_TRUE(page.itemsNamed(QStringLiteral("reductionRate")).empty());
    EXPECT_TRUE(page.itemsNamed(QStringLiteral("residentLimit")).empty());
}

} // namespace
} // namespace statementforms

namespace statementforms {
namespace {

using namespace statementforms::testing;

// Every revision of the form prints its captions and the statement's values each in its own
// place: none runs into another.
TEST(Form8Test, NoTextOfAnyRevisionLiesOverAnother)
{
    // Service lines, meal lines and a care level are all filled in, so that their values can
    // collide with captions or with each other. The statement has no resident lines or reduction,
    // so overlaps in those values are not covered.
    THknRepKyotaku statement = welfareStatement(3, 2);
    statement.Riyosya.YokaigoKbn = 3;
    for (const FormDefinition* form : {&formRKR00330(), &formRKR00430(), &formRKR00530(), &formRKR00630(), &formRKR00730()}) {
        StatementFormPrinter printer(*form);
        const report::Document document = printer.layOut(statement, {});
        // Without a page the lookup of pages[0] below would be out of range. A failure here ends
        // the whole test, and the remaining revisions are then not checked.
        ASSERT_GE(document.pageCount(), 1);
        // Just the first page of each revision is examined. The overlapping texts come back as a
        // list, which the failure message prints one to a line under the unit of the form.
        const QStringList over = textsOverEachOther(document.pages[0]);
        EXPECT_TRUE(over.isEmpty()) << form->unit.toStdString() << ":\n" << over.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
} // namespace statementforms

