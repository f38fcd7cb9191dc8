// The care-plan support statements of 2006 and 2009 (forms 7 and 7-2): an office's
// recipients in their slots on the written PDF, five or two to a sheet by payer group, the
// detail lines, certificates, marks and the revision of May 2019, and the print entry on both
// engines.

#include "FormTestSupport.h"

#include "ClaimSchema.h"
#include "framework/business/MasterInfo.h"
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

// Adds a recipient whose fields are all filled, so a test changes just the one it is about. The
// caller may keep the returned reference while more recipients are added: the list holds pointers,
// and its growth moves those and not the recipients.
THknRepRiyosyaSien& addRecipient(THknRepHokenKohiBetuSien& group, const QString& insured, const QString& name)
{
    auto r = std::make_unique<THknRepRiyosyaSien>();
    // Dates are handed over as era text, from which the year, month and day boxes are filled. The
    // month is given twice, as text and as a number; both must name the same one, here Heisei 22,
    // April, which is 201004.
    r->ServiceMonthText = QStringLiteral("平成22年04月01日");
    r->ServiceYM = 201004;
    r->HihokenNo = insured;
    // A recipient has a public recipient number exactly when its group has a public payer. The
    // tests rely on this to get both kinds of sheet from the same helper.
    r->KohiJukyusyaNo = group.KohiFutansyaNo.isEmpty() ? QString() : QStringLiteral("0000765");
    r->Name = name;
    r->Kana = QStringLiteral("ｶｲｺﾞ");
    r->BirthDateText = QStringLiteral("昭和10年02月03日");
    r->Sex = 1;
    r->YokaigoKbn = 4;
    r->NinteiStartText = QStringLiteral("平成21年10月01日");
    r->NinteiEndText = QStringLiteral("平成22年09月30日");
    r->TodokedeDateText = QStringLiteral("平成21年10月05日");
    r->ServiceCode = QStringLiteral("431111");
    r->Tensu = QStringLiteral("1086");
    r->Seikyu = QStringLiteral("11598");
    r->SienSenmoninNo = QStringLiteral("13000001");
    r->Tekiyo = QStringLiteral("摘要");
    group.Riyosya.push_back(std::move(r));
    return *group.Riyosya.back();
}

// A group is an insurer together with an optional public payer. Leaving out the payer gives a
// group paid by the insurer alone. As with recipients, the returned reference stays good when
// further groups are added, because the list holds pointers.
THknRepHokenKohiBetuSien& addGroup(THknRepKaigoSien& statement, const QString& insurer, const QString& payer = {})
{
    auto group = std::make_unique<THknRepHokenKohiBetuSien>();
    group->HokensyaNo = insurer;
    group->KohiFutansyaNo = payer;
    statement.Groups.push_back(std::move(group));
    return *statement.Groups.back();
}

// Builds a statement with one group without a public payer. Tests that need a payer or a second
// insurer add their groups afterwards, so the group made here is the first to be laid out.
THknRepKaigoSien office(int recipients = 2)
{
    THknRepKaigoSien statement;
    statement.Jigyosya.JigyosyoNo = QStringLiteral("1370000007");
    statement.Jigyosya.Name = QStringLiteral("支援センター本店");
    statement.Jigyosya.PostalCode = QStringLiteral("100-0001");
    statement.Jigyosya.Address1 = QStringLiteral("東京都千代田区");
    statement.Jigyosya.Address2 = QStringLiteral("一丁目");
    statement.Jigyosya.Telephone = QStringLiteral("03-1111");
    statement.Jigyosya.Tanka = QStringLiteral("1090");
    THknRepHokenKohiBetuSien& group = addGroup(statement, QStringLiteral("131016"));
    // The insured number is nine zeros and the running number, which gives the ten digits of the
    // field for up to nine recipients; a tenth would make it eleven digits long.
    for (int i = 0; i < recipients; ++i)
        addRecipient(group, QStringLiteral("000000000%1").arg(i + 1), QStringLiteral("利用者%1").arg(i + 1));
    return statement;
}

// The units go into both the unit price and the line's total, which agrees with the count of 1. A
// test that needs a different count has to set the total itself.
void addDetail(THknRepRiyosyaSien& recipient, const QString& name, const QString& code, const QString& units)
{
    auto line = std::make_unique<THknRepKohiBetuMeisai>();
    line->ServiceName = name;
    line->ServiceCode = code;
    line->Tensu = units;
    line->Nissu = QStringLiteral("1");
    line->ServiceTensu = units;
    recipient.Lines.push_back(std::move(line));
}

// Collects the shapes whose name begins with the prefix, for example care for the circles of all
// care levels. Names that occur more than once are kept, so two recipients with the same mark give
// two entries, and the list is sorted for comparison.
QStringList marksOf(const report::Page& page, const QString& prefix)
{
    QStringList marks;
    for (const auto& item : page.items)
        if (item.kind == report::ItemKind::Shape && item.name.startsWith(prefix))
            marks << item.name;
    marks.sort();
    return marks;
}

// perSheet is the number of recipients that fit on a sheet, five on the 2006 form and two on the
// 2009 form. The page counts and the number of grey boxes are worked out from it.
struct SupportUnit {
    const char* name;
    const FormDefinition* (*form)();
    int perSheet;
};

// The form functions take a form code, 6 for care-plan support or 72 for the preventive kind, and
// so do not fit the pointer without arguments in SupportUnit. These wrappers fix the code.
const FormDefinition* rkr00440() { return &formRKR00440(6); }
const FormDefinition* rkr00440Preventive() { return &formRKR00440(72); }
const FormDefinition* rkr00540() { return &formRKR00540(6); }
const FormDefinition* rkr00540Preventive() { return &formRKR00540(72); }

class CarePlanFormTest : public ::testing::TestWithParam<SupportUnit> {};

TEST_P(CarePlanFormTest, OfficeAndRecipientsStandInTheirBoxesOnThePdf)
{
    const FormDefinition& form = *GetParam().form();
    THknRepKaigoSien statement = office(2);
    // Both detail lines belong to the first recipient. The second has none, so its detail boxes
    // must stay empty; a printer that carried lines over to the next slot would fail.
    addDetail(*statement.Groups.front()->Riyosya.front(), QStringLiteral("居宅介護支援"), QStringLiteral("431111"),
              QStringLiteral("1086"));
    addDetail(*statement.Groups.front()->Riyosya.front(), QStringLiteral("加算"), QStringLiteral("438000"),
              QStringLiteral("100"));
    PrintOptions options;
    options.serviceYM = 201004;
    const report::Document document = StatementFormPrinter(form).layOut(statement, options);
    ASSERT_EQ(document.pageCount(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("support.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, 1);
    const bool from2009 = form.unit == u"RKR00540";
    // The distance from one recipient's slot to the next. Five recipients share a sheet on the
    // 2006 form, so its slots are 160 high against 396 on the 2009 form, which also has room for
    // detail lines. Used as dy, it finds the second recipient in the same boxes.
    const qreal slot = from2009 ? 396 : 160;
    struct Case {
        const char* field;
        int boxes;
        qreal dy;
        const char* expected;
    };
    // These fields are on both forms. The payer number must be blank because the group has none.
    // Months and days keep the leading zero of the era text, so 02月 fills both boxes with 02. The
    // second slot is checked through the insured number and the amount claimed.
    std::vector<Case> cases = {{"hokensyaNo", 6, 0, "131016"},      {"kohiFutansyaNo", 8, 0, ""},
                               {"serviceMonthYear", 2, 0, "22"},    {"serviceMonthMonth", 2, 0, "04"},
                               {"jigyosyoNo", 10, 0, "1370000007"}, {"postalCode", 8, 0, "100-0001"},
                               {"tanka", 4, 0, "1090"},             {"hihokenNo", 10, 0, "0000000001"},
                               {"hihokenNo", 10, slot, "0000000002"}, {"birthYear", 2, 0, "10"},
                               {"birthMonth", 2, 0, "02"},          {"certFromYear", 2, 0, "21"},
                               {"certToMonth", 2, 0, "09"},         {"notifiedDay", 2, 0, "05"},
                               {"tensu", 6, 0, "1086"},             {"seikyu", 6, slot, "11598"},
                               {"senmoninNo", 8, 0, "13000001"}};
    // The forms differ in how they show the service. The 2009 form has numbered detail lines, so
    // the second line's total is 100 and the first code of the empty second slot is blank; the
    // 2006 form has one service code for a recipient.
    if (from2009) {
        cases.push_back({"detailCode1", 6, 0, "431111"});
        cases.push_back({"detailServiceTensu2", 5, 0, "100"});
        cases.push_back({"detailCode1", 6, slot, ""});
    } else {
        cases.push_back({"serviceCode", 6, 0, "431111"});
    }
    for (const Case& c : cases)
        EXPECT_EQ(wordsIn(words, digitArea(form, QString::fromLatin1(c.field), c.boxes, 0, c.dy)),
                  QString::fromUtf8(c.expected))
            << c.field << " +" << c.dy;
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawnText(page, QStringLiteral("jigyosyoName")), QStringLiteral("支援センター本店"));
    EXPECT_EQ(drawnText(page, QStringLiteral("name")), QStringLiteral("利用者1|利用者2"));
    EXPECT_EQ(drawnText(page, QStringLiteral("itemNumber")), QStringLiteral("1|2"));
    if (from2009) {
        EXPECT_EQ(drawnText(page, QStringLiteral("detailName")), QStringLiteral("居宅介護支援|加算"));
    }
    // Born in Showa, male; 要介護２ circled on form 7, nothing on form 7-2.
    EXPECT_EQ(marksOf(page, QStringLiteral("era")), (QStringList{"era3", "era3"}));
    EXPECT_EQ(marksOf(page, QStringLiteral("sex")), (QStringList{"sex1", "sex1"}));
    // Both recipients have level 4, which is circled on the form of code 6. The form of code 72
    // gives no choice for that level and must leave it unmarked instead of circling another.
    const QStringList care = form.yosikiCD == 6 ? QStringList{"care4", "care4"} : QStringList{};
    EXPECT_EQ(marksOf(page, QStringLiteral("care")), care);
    EXPECT_TRUE(report::renderImage(document, 1, 100).save(shotPath(QString::fromLatin1(GetParam().name), "forms54")));
}

TEST_P(CarePlanFormTest, RecipientsFillSheetsGroupByGroup)
{
    const FormDefinition& form = *GetParam().form();
    const int perSheet = GetParam().perSheet;
    // Seven recipients do not divide evenly by five or by two, so the last sheet of the group is
    // partly filled on both forms. The following groups must start new sheets and not use the free
    // slots.
    THknRepKaigoSien statement = office(7);
    THknRepHokenKohiBetuSien& second = addGroup(statement, QStringLiteral("131024"));
    addRecipient(second, QStringLiteral("0000000008"), QStringLiteral("別保険者"));
    // This group has the insurer of the first one, but also a public payer. It must get a sheet of
    // its own, which shows that groups are told apart by both numbers and that equal insurers are
    // not merged.
    THknRepHokenKohiBetuSien& third = addGroup(statement, QStringLiteral("131016"), QStringLiteral("12345"));
    addRecipient(third, QStringLiteral("H000000009"), QStringLiteral("公費"));
    const report::Document document = StatementFormPrinter(form).layOut(statement, {});
    // Rounds up: (7 + 4) / 5 gives 2 sheets for the 2006 form and (7 + 1) / 2 gives 4 for the 2009
    // form. The two groups of one recipient add a sheet each, so the statement has 4 or 6.
    const int firstGroupSheets = (7 + perSheet - 1) / perSheet;
    ASSERT_EQ(document.pageCount(), firstGroupSheets + 2);
    // pageCount works out the number of sheets without laying them out, and must agree with the
    // layout above.
    EXPECT_EQ(StatementFormPrinter::pageCount(statement, perSheet), firstGroupSheets + 2);
    // 項番 runs on over the sheets of a group and starts again with the next one.
    QStringList numbers;
    for (int p = 0; p < firstGroupSheets; ++p)
        numbers << drawnText(document.pages[static_cast<std::size_t>(p)], QStringLiteral("itemNumber"));
    EXPECT_EQ(numbers.join(QLatin1Char('|')), QStringLiteral("1|2|3|4|5|6|7"));
    // Sheets count from zero, so the index equal to the number of sheets of the first group is the
    // first sheet of the second.
    const report::Page& secondSheet = document.pages[static_cast<std::size_t>(firstGroupSheets)];
    EXPECT_EQ(drawnText(secondSheet, QStringLiteral("itemNumber")), QStringLiteral("1"));
    EXPECT_EQ(drawnDigits(secondSheet, QStringLiteral("hokensyaNo")), QStringLiteral("131024"));
    EXPECT_TRUE(drawnDigits(secondSheet, QStringLiteral("kohiFutansyaNo")).isEmpty());
    // The public payer's number, zero-filled, on its group's sheet only.
    EXPECT_EQ(drawnDigits(document.pages.back(), QStringLiteral("kohiFutansyaNo")), QStringLiteral("00012345"));
    // addRecipient gives every recipient a notification date, also the one of the last group. Its
    // blank boxes, checked next, therefore come from a decision of the printer and not from
    // missing data.
    EXPECT_TRUE(drawnDigits(document.pages.front(), QStringLiteral("kohiFutansyaNo")).isEmpty());
    // A public-assistance recipient prints no notification date.
    EXPECT_TRUE(drawnDigits(document.pages.back(), QStringLiteral("notifiedYear")).isEmpty());
    EXPECT_EQ(drawnDigits(document.pages.back(), QStringLiteral("kohiJukyusyaNo")), QStringLiteral("0000765"));
}

TEST_P(CarePlanFormTest, CertificateAndHeadings)
{
    const FormDefinition& form = *GetParam().form();
    THknRepKaigoSien statement = office(1);
    // The group with a public payer is what makes this test meaningful: the payer and recipient
    // numbers exist in the data, and the certificate still must not print them.
    THknRepHokenKohiBetuSien& group = addGroup(statement, QStringLiteral("131016"), QStringLiteral("12345"));
    addRecipient(group, QStringLiteral("H000000009"), QStringLiteral("公費"));
    PrintOptions certificate;
    certificate.certificate = true;
    const report::Document document = StatementFormPrinter(form).layOut(statement, certificate);
    ASSERT_EQ(document.pageCount(), 2);
    // The last sheet belongs to the payer group and holds one recipient, so it has both the
    // suppressed numbers and unused slots.
    const report::Page& page = document.pages.back();
    EXPECT_TRUE(page.itemsNamed(QStringLiteral("kohiFutansyaNo")).empty());
    EXPECT_TRUE(page.itemsNamed(QStringLiteral("kohiJukyusyaNo")).empty());
    EXPECT_EQ(drawnText(page, QStringLiteral("title")), form.yosikiCD == 6 ? QStringLiteral("指定居宅介護支援提供証明書")
                                                                           : QStringLiteral("指定介護予防支援提供証明書"));
    std::size_t grey = 0;
    // Looks at every item of the page once for two things: no text may begin like the form number
    // of the heading, and filled areas of the certificate's grey are counted for the check below.
    page.forEachItem([&](const report::PageItem& item) {
        EXPECT_FALSE(item.isText() && item.text().startsWith(QStringLiteral("様式第"))) << "heading on a certificate";
        grey += item.fill == QColor(0xc0, 0xc0, 0xc0) ? 1 : 0;
    });
    // The public payer box, every slot's public recipient box and the slots after the first.
    EXPECT_EQ(grey, static_cast<std::size_t>(1 + GetParam().perSheet + GetParam().perSheet - 1));
    EXPECT_TRUE(report::renderImage(document, 1, 100)
                    .save(shotPath(QString::fromLatin1(GetParam().name) + QStringLiteral("-certificate"), "forms54")));

    const bool from2009 = form.unit == u"RKR00540";
    // The identifier depends on both the year of the form and its code: 8122 and 8123 on the 2006
    // form, 8124 and 8125 on the 2009 form, the lower number of each pair for code 6.
    const QString id = form.yosikiCD == 6 ? (from2009 ? QStringLiteral("8124") : QStringLiteral("8122"))
                                          : (from2009 ? QStringLiteral("8125") : QStringLiteral("8123"));
    const QString number = form.yosikiCD == 6 ? QStringLiteral("様式第七") : QStringLiteral("様式第七(二)");
    // Prefectures 15 and 25 have a heading with the identifier, 13 and 1 one without it. The form
    // number must be there in all four.
    for (const int prefecture : {15, 25, 13, 1}) {
        PrintOptions options;
        options.prefecture = prefecture;
        const QStringList texts = StatementFormPrinter(form).layOut(statement, options).pages.front().texts();
        EXPECT_EQ(texts.contains(id), prefecture == 15 || prefecture == 25) << prefecture;
        // The list compares whole texts, so 様式第七 is not found inside 様式第七(二). A count of one
        // therefore also shows that the sheet does not carry the number of the other form.
        EXPECT_EQ(texts.count(number), 1) << prefecture;
        EXPECT_EQ(texts.contains(form.yosikiCD == 6 ? QStringLiteral("居宅介護") : QStringLiteral("介護予防")), true);
    }
}

// The names become part of the test names, where letters, digits and underscores are allowed,
// hence _72 and not a hyphen. They also name the saved pictures, so they have to differ from one
// another.
INSTANTIATE_TEST_SUITE_P(Units, CarePlanFormTest,
                         ::testing::Values(SupportUnit{"RKR00440", &rkr00440, 5},
                                           SupportUnit{"RKR00440_72", &rkr00440Preventive, 5},
                                           SupportUnit{"RKR00540", &rkr00540, 2},
                                           SupportUnit{"RKR00540_72", &rkr00540Preventive, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CarePlanMarksTest, CareLevelsEraChoicesAndTexts)
{
    // Lays out one recipient after the caller has changed the statement. The page is returned by
    // value because the document is a temporary that is gone after the return.
    const auto page = [](const FormDefinition& form, int serviceYM, const std::function<void(THknRepKaigoSien&)>& set) {
        THknRepKaigoSien statement = office(1);
        set(statement);
        PrintOptions options;
        options.serviceYM = serviceYM;
        return StatementFormPrinter(form).layOut(statement, options).pages.front();
    };
    // The return type is written out because a lambda with a deduced type would return a copy, and
    // a change made through it would not reach the statement.
    const auto first = [](THknRepKaigoSien& s) -> THknRepRiyosyaSien& { return *s.Groups.front()->Riyosya.front(); };
    // Code 6 circles levels 2 and 7 on the 2006 form, but not 9; on the 2009 form level 2 has lost
    // its circle while 3 has one. Code 72 circles 8 and 9, but not 4. An empty string means that a
    // level the form does not offer leaves the sheet unmarked.
    const struct {
        const FormDefinition* form;
        int level;
        const char* circle;
    } levels[] = {{&formRKR00440(6), 2, "care2"},  {&formRKR00440(6), 7, "care7"},  {&formRKR00540(6), 2, ""},
                  {&formRKR00540(6), 3, "care3"},  {&formRKR00440(72), 8, "care8"}, {&formRKR00540(72), 9, "care9"},
                  {&formRKR00540(72), 4, ""},      {&formRKR00440(6), 9, ""}};
    for (const auto& l : levels) {
        // The month stays the same for all rows, so a difference between them comes from the form
        // or the level and not from the date.
        const report::Page p = page(*l.form, 201004, [&](THknRepKaigoSien& s) { first(s).YokaigoKbn = l.level; });
        EXPECT_EQ(marksOf(p, QStringLiteral("care")).join(QLatin1Char(',')), QString::fromLatin1(l.circle))
            << l.form->unit.toStdString() << " " << l.form->yosikiCD << " " << l.level;
    }
    // Born in Heisei: no birth-era circle.
    EXPECT_TRUE(marksOf(page(formRKR00440(6), 201004, [&](THknRepKaigoSien& s) {
                            first(s).BirthDateText = QStringLiteral("平成02年01月01日");
                        }),
                        QStringLiteral("era"))
                    .isEmpty());
    // An empty notification date prints blank boxes.
    EXPECT_TRUE(page(formRKR00540(6), 201004, [&](THknRepKaigoSien& s) { first(s).TodokedeDateText.clear(); })
                    .itemsNamed(QStringLiteral("notifiedYear"))
                    .empty());
    // An office name of 49 bytes whose 48th byte starts a double-byte character: 47 + 2.
    const report::Page named = page(formRKR00440(6), 201004, [](THknRepKaigoSien& s) {
        // The limit is 48 bytes a line. Printing half of the last character on each line would
        // destroy it, so the first line ends one byte early.
        s.Jigyosya.Name = QString(47, QLatin1Char('a')) + QStringLiteral("あ");
    });
    const auto names = named.itemsNamed(QStringLiteral("jigyosyoName"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->text(), QString(47, QLatin1Char('a')));
    EXPECT_EQ(names[1]->text(), QStringLiteral("あ"));
    // The counterpart: 48 single-byte letters fill the line exactly and must not start a second
    // one. Together the two cases fix the limit to the byte.
    EXPECT_EQ(page(formRKR00440(6), 201004, [](THknRepKaigoSien& s) { s.Jigyosya.Name = QString(48, QLatin1Char('a')); })
                  .itemsNamed(QStringLiteral("jigyosyoName"))
                  .size(),
              1u);
    // A unit price of two characters fills its four boxes.
    EXPECT_EQ(drawnDigits(page(formRKR00540(6), 201004, [](THknRepKaigoSien& s) { s.Jigyosya.Tanka = QStringLiteral("10"); }),
                          QStringLiteral("tanka")),
              QStringLiteral("1000"));

    // At most nine detail lines a recipient.
    const report::Page details = page(formRKR00540(6), 201004, [&](THknRepKaigoSien& s) {
        // Eleven lines are added so that two are too many. The remainder keeps the service code at
        // six characters: for the eleventh line, i = 10, it gives 431110 and not a code of seven.
        for (int i = 0; i < 11; ++i)
            addDetail(first(s), QStringLiteral("明細%1").arg(i + 1), QStringLiteral("43111%1").arg(i % 10), QStringLiteral("1"));
    });
    EXPECT_EQ(details.itemsNamed(QStringLiteral("detailName")).size(), 9u);
    // The last line printed is the ninth one added, so the first nine are kept in their order and
    // the tenth and eleventh are left out.
    EXPECT_EQ(details.itemsNamed(QStringLiteral("detailName")).back()->text(), QStringLiteral("明細9"));

    // From May 2019 the 2009 form circles the eras of the certification start and of the
    // notification date; the end keeps its era text. Before, it prints the certification's
    // eras as their two characters one above the other; the 2006 form in one line.
    const struct {
        const FormDefinition* form;
        int serviceYM;
        const char* marks;
        bool eraText;
        const char* certFromEra;
        // eraText says whether the start of the certification still prints its era as text. In the
        // expected strings the bar separates two items, so 平|成 stands for two characters drawn one
        // by one and 平成 for a single text. The middle row, one month after the first, has circles
        // for the start and the notification but plain text for the end.
        const char* certToEra;
    } eras[] = {{&formRKR00540(6), 201904, "", true, "平|成", "平|成"},
                {&formRKR00540(6), 201905, "certFromEra1,notifiedEra2", false, "", "平成"},
                {&formRKR00440(6), 201905, "", true, "平成", "平成"}};
    for (const auto& e : eras) {
        const report::Page p = page(*e.form, e.serviceYM, [&](THknRepKaigoSien& s) {
            // The two dates lie on either side of the change of era: Heisei 31, April must give
            // circle 1 and Reiwa 1, May circle 2. The end of the certification keeps the Heisei
            // date from addRecipient.
            first(s).NinteiStartText = QStringLiteral("平成31年04月01日");
            first(s).TodokedeDateText = QStringLiteral("令和01年05月10日");
        });
        // The two sets of marks are joined in this order, start before notification, and the
        // expected strings in the table have to follow it.
        QStringList marks = marksOf(p, QStringLiteral("certFromEra"));
        marks << marksOf(p, QStringLiteral("notifiedEra"));
        EXPECT_EQ(marks.join(QLatin1Char(',')), QString::fromLatin1(e.marks)) << e.serviceYM;
        // The circles have a digit at the end of their names, so the plain name finds just the era
        // text. Text and circle must not appear together.
        EXPECT_EQ(p.itemsNamed(QStringLiteral("certFromEra")).empty(), !e.eraText) << e.serviceYM;
        EXPECT_EQ(drawnText(p, QStringLiteral("certFromEra")), QString::fromUtf8(e.certFromEra)) << e.serviceYM;
        EXPECT_EQ(drawnText(p, QStringLiteral("certToEra")), QString::fromUtf8(e.certToEra)) << e.serviceYM;
    }
    // An empty certification date prints no era characters.
    EXPECT_TRUE(page(formRKR00540(6), 201904, [&](THknRepKaigoSien& s) { first(s).NinteiEndText.clear(); })
                    .itemsNamed(QStringLiteral("certToEra"))
                    .empty());
}

// Stands in for the preview window and the printer and keeps the documents it is given. A test
// learns from the two lists which way a statement went and how often. The integer argument is
// ignored, and print reports success, so a printer that fails is not covered by these tests.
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

// Two confirmed care-plan support claims of April 2024 in the claim tables of both engines.
class CarePlanPrintTest : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip in the base class returns from the base function alone; without this check the
        // schema would be loaded into a database that was not opened.
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        claimtest::loadSchema(database(), QStringLiteral("RECEIPT"));
        // The master number begins with 15, while the claim month's row below has 1370000007. The
        // heading expected in the tests is that of prefecture 15, so the prefecture has to come
        // from the master and not from the number on the claim.
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号) values (7, '1512345678')"));
        exec(QStringLiteral("insert into RECEIPT.事業所情報 values (202405, 202404, 7, '1370000007', '本店', '100-0001',"
                            " '東京都', '一丁目', '03-1111', 1090)"));
        for (const char* id : {"1", "2"}) {
            const QString insured = QStringLiteral("000000000") + QLatin1String(id);
            // The values of the seven key columns, in the order in which keys names them. Three
            // tables are filled from this pair, so a column added to one string must be added at
            // the same place in the other, or the values land in the wrong columns.
            const QString key = QStringLiteral("202405, 202404, 7, '%1', 6, '%2', 131016")
                                    .arg(zxcommon::fChrKeyGet(QLatin1String(id), 15), insured);
            const QString keys = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 被保険者番号, 市町村ＣＤ");
            // All replacements are given in one call, which fills them in a single pass. With
            // calls made one after another, a percent sign and digit inside a value already put in
            // could be taken for the next placeholder.
            exec(QStringLiteral("insert into RECEIPT.利用者情報 (%1, 氏名, フリガナ, 保険者番号, 生年月日, 性別,"
                                " 要介護状態区分コード) values (%2, '利用者%3', 'ﾘﾖｳｼｬ', 131016,"
                                " to_date('1940/05/06', 'yyyy/mm/dd'), '1', 4)")
                     .arg(keys, key, QLatin1String(id)));
            // The amounts and the service code of form 6 come from this table. No recipient has a
            // claim of form 72 or of the care-management statement here; tests that need one store
            // it themselves, and others depend on its absence.
            exec(QStringLiteral("insert into RECEIPT.居宅SVC計画費情報 (%1, 公費負担者番号, 公費受給者番号, 届出年月日,"
                                " サービスコード, 点数, 請求金額, 担当支援専門員番号, 摘要, 担当職員ＣＤ) values (%2, '-1',"
                                " '-1', to_date('2024/03/01', 'yyyy/mm/dd'), '431111', 1086, 11598, '13000001', 'a', 5)")
                     .arg(keys, key));
            // Stores the claim's status and the date on which it was confirmed, under the same
            // keys as the two rows before it.
            exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (%1, 請求状況, 確定日付) values (%2, '1',"
                                " to_date('2024/05/10', 'yyyy/mm/dd'))")
                     .arg(keys, key));
        }
    }

    void exec(const QString& sql)
    {
        db::Query query(database());
        query.setSql(sql);
        query.execute();
    }

    // Both objects stay as they are constructed. The tests name the recipient, office and months
    // in the request, so the statement has to be found from that alone.
    THokenInfo hoken;
    TMasterInfo master;
    ui::ScriptedMessageService messages;
    // Must stand after messages: members are destroyed in reverse order, so the guard is gone
    // before the service it refers to.
    ui::ScopedMessageService guard{messages};
};

TEST_P(CarePlanPrintTest, OneRecipientOrTheWholeOffice)
{
    const struct {
        bool allRecipients;
        const char* riyosyaID;
        const char* hihokenNo;
        const char* names;
    } cases[] = {{true, "", "", "利用者1|利用者2"}, {false, "2", "0000000002", "利用者2"}};
    // The whole office is asked for with an empty ID and insured number, and both recipients must
    // share one sheet. With the flag off, the ID and number select the second recipient, and the
    // first must not appear.
    for (const auto& c : cases) {
        StatementRequest request;
        request.allRecipients = c.allRecipients;
        request.riyosyaID = QString::fromLatin1(c.riyosyaID);
        request.hhknsBng = QString::fromLatin1(c.hihokenNo);
        request.sichosonCD = 131016;
        request.jigyosyoCD = 7;
        request.seikyuYM = 202405;
        request.serviceYM = 202404;
        // Mode 1 asks for the certificate and 0 for the statement. printMode is not set, and the
        // checks expect a preview, so previewing is the default of a request.
        request.syomeiMode = c.allRecipients ? 0 : 1;
        RecordingOutput output;
        ASSERT_TRUE(printStatement(formRKR00540(6), database(), {hoken, master}, request, output));
        ASSERT_EQ(output.previewed.size(), 1u);
        const report::Page& page = output.previewed.front().pages.front();
        EXPECT_EQ(drawnText(page, QStringLiteral("name")), QString::fromUtf8(c.names));
        // The certificate of the single recipient; the statement of the office with its
        // heading of prefecture 15.
        EXPECT_EQ(drawnText(page, QStringLiteral("title")),
                  c.allRecipients ? QStringLiteral("居宅介護支援介護給付費明細書") : QStringLiteral("指定居宅介護支援提供証明書"));
        // The identifier is part of the statement's heading, which a certificate does not have. It
        // is therefore missing in the second case although the office and its prefecture are the
        // same.
        EXPECT_EQ(page.texts().contains(QStringLiteral("8124")), c.allRecipients);
    }
    EXPECT_TRUE(messages.messages().empty());
}

// The preventive care-management statement whose unit price cannot be read is still printed,
// its unit-price boxes left empty, after the failure has been shown.
TEST_P(CarePlanPrintTest, AFailedUnitPriceReadLeavesItsBoxesEmptyAndPrintsTheSheet)
{
    // SetUp has stored this recipient for form 6. The care-management statement reads its own form
    // code, 73, so the three rows are stored again under that code, with level 9 and a service
    // code that fits it.
    const QString keys = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 被保険者番号, 市町村ＣＤ");
    const QString key = QStringLiteral("202405, 202404, 7, '%1', 73, '0000000001', 131016")
                            .arg(zxcommon::fChrKeyGet(QStringLiteral("1"), 15));
    exec(QStringLiteral("insert into RECEIPT.利用者情報 (%1, 氏名, フリガナ, 保険者番号, 生年月日, 性別, 要介護状態区分コード)"
                        " values (%2, '利用者1', 'ﾘﾖｳｼｬ', 131016, to_date('1940/05/06', 'yyyy/mm/dd'), '1', 9)")
             .arg(keys, key));
    exec(QStringLiteral("insert into RECEIPT.居宅SVC計画費情報 (%1, 公費負担者番号, 公費受給者番号, 届出年月日, サービスコード,"
                        " 点数, 請求金額, 担当支援専門員番号, 摘要, 担当職員ＣＤ) values (%2, '-1', '-1',"
                        " to_date('2024/03/01', 'yyyy/mm/dd'), 'AF1111', 442, 4817, '13000001', 'a', 5)")
             .arg(keys, key));
    exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (%1, 請求状況, 確定日付) values (%2, '1',"
                        " to_date('2024/05/10', 'yyyy/mm/dd'))")
             .arg(keys, key));
    // The form code of the request is left unset and allRecipients off, so the form passed to
    // printStatement and the recipient's keys decide what is read.
    StatementRequest request;
    request.riyosyaID = QStringLiteral("1");
    request.hhknsBng = QStringLiteral("0000000001");
    request.sichosonCD = 131016;
    request.jigyosyoCD = 7;
    request.seikyuYM = 202405;
    request.serviceYM = 202404;
    RecordingOutput read;
    // The first run is for comparison: the price table exists but has no row for the office. That
    // is not a failure, so zeros are printed and no message is shown.
    ASSERT_TRUE(printStatement(formRKR00640(), database(), {hoken, master}, request, read));
    ASSERT_EQ(read.previewed.size(), 1u);
    EXPECT_EQ(drawnDigits(read.previewed.front().pages.front(), QStringLiteral("jigyoTanka")), QStringLiteral("0000"))
        << "no price row";
    EXPECT_TRUE(messages.messages().empty());

    // Without its table the price can no longer be read at all. The claim rows are untouched, so
    // whatever is missing from the next sheet is missing because of the price.
    exec(QStringLiteral("drop table BASIC.社会資源別単価マスタ"));
    RecordingOutput failed;
    // The result is true in spite of the error, so a caller cannot learn of it from the return
    // value. The user is told by the one message checked next.
    EXPECT_TRUE(printStatement(formRKR00640(), database(), {hoken, master}, request, failed));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("M事業所体制設備")));
    ASSERT_EQ(failed.previewed.size(), 1u) << "the rest of the sheet prints";
    const report::Page& page = failed.previewed.front().pages.front();
    // Blank boxes, not the 0000 of the first run: a price that could not be read must not look
    // like a price of zero. The name shows that the rest of the sheet was filled in.
    EXPECT_TRUE(drawnDigits(page, QStringLiteral("jigyoTanka")).isEmpty());
    EXPECT_EQ(drawnText(page, QStringLiteral("name")), QStringLiteral("利用者1"));
}

// The preventive care-management statement prints one sheet for each recipient it reads: a
// recipient without a claim of the form prints nothing, previewed or printed, and tells nothing,
// while the care-plan support statement prints its bare form.
TEST_P(CarePlanPrintTest, AManagementStatementWithoutItsRecipientPrintsNothing)
{
    // SetUp stores claims of form 6, so neither form asked for below finds any. Both modes are run
    // because the difference between no document and a bare one has to hold for the preview and
    // for printing.
    for (const int mode : {0, 1}) {
        StatementRequest request;
        request.riyosyaID = QStringLiteral("1");
        request.hhknsBng = QStringLiteral("0000000001");
        request.sichosonCD = 131016;
        request.jigyosyoCD = 7;
        request.seikyuYM = 202405;
        request.serviceYM = 202404;
        request.printMode = mode;
        RecordingOutput management;
        // Having nothing to print is not an error here: the result is true and no document is
        // handed over, not even one without pages.
        EXPECT_TRUE(printStatement(formRKR00640(), database(), {hoken, master}, request, management)) << mode;
        EXPECT_TRUE(management.previewed.empty()) << mode;
        EXPECT_TRUE(management.printed.empty()) << mode;

        // No claim of form 7-2 is stored either: its sheet prints bare.
        request.yosikiCD = 72;
        RecordingOutput support;
        EXPECT_TRUE(printStatement(formRKR00540(72), database(), {hoken, master}, request, support)) << mode;
        // The support statement sends one document with one sheet, to the preview in mode 0 and to
        // the printer in mode 1. The count is checked first because front on an empty list is
        // undefined.
        const auto& documents = mode == 0 ? support.previewed : support.printed;
        ASSERT_EQ(documents.size(), 1u) << mode;
        EXPECT_EQ(documents.front().pageCount(), 1) << mode;
        EXPECT_TRUE(drawnText(documents.front().pages.front(), QStringLiteral("name")).isEmpty()) << mode;
    }
    EXPECT_TRUE(messages.messages().empty());
}

// The unit prints the office statement of the request's form code on the form of that code,
// the rules as one picture when printed.
TEST_P(CarePlanPrintTest, TheRequestsFormCodeChoosesTheForm)
{
    for (const int mode : {0, 1}) {
        StatementRequest request;
        request.allRecipients = true;
        request.sichosonCD = 131016;
        request.jigyosyoCD = 7;
        request.seikyuYM = 202405;
        request.serviceYM = 202404;
        // The request asks for code 6 while the form passed below is the one for code 72. The code
        // of the request has to win, both for the claims that are read and for the form they are
        // printed on.
        request.yosikiCD = 6;
        request.printMode = mode;
        RecordingOutput output;
        ASSERT_TRUE(printStatement(formRKR00540(72), database(), {hoken, master}, request, output)) << mode;
        const auto& documents = mode == 0 ? output.previewed : output.printed;
        ASSERT_EQ(documents.size(), 1u) << mode;
        const report::Page& page = documents.front().pages.front();
        // The names show that the claims of form 6 were read, since none are stored for form 72.
        // The title and the identifiers 8124 and 8125 show in addition that the sheet itself was
        // changed and not just its data.
        EXPECT_EQ(drawnText(page, QStringLiteral("name")), QStringLiteral("利用者1|利用者2")) << mode;
        EXPECT_EQ(drawnText(page, QStringLiteral("title")), QStringLiteral("居宅介護支援介護給付費明細書")) << mode;
        EXPECT_TRUE(page.texts().contains(QStringLiteral("8124"))) << mode;
        EXPECT_FALSE(page.texts().contains(QStringLiteral("8125"))) << mode;
        EXPECT_EQ(picturesOn(page), 0) << mode;  // a short print keeps its rules as lines
    }
    EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, CarePlanPrintTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace statementforms
