// The claim forms of a month: a table of statements and the forms and lines they make,
// the separate public-expense forms, the order of the forms, and the row codes,
// insurer-number items and prefecture names the forms are built from.

#include "modules/nursing/claims/ZLRyoyohiSeikyusyo.h"
#include "modules/nursing/claims/tests/forms/FormsFixture.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using namespace formstest;

// One statement of the table; counts of the public expenses derive from the insurance's.
struct Statement {
    // The first insurance kind chooses the form: in the cases below 1 and 3 land on form 1, 2 and
    // 5 on form 2, and 4 on form 3.
    const char* kind1 = "1";
    // Copied as given and never checked against kohi1 and kohi2, so a case can describe a
    // statement whose kinds disagree with its public expenses. With kind1 "1" and person "4", "2"
    // gives row 10 and "1" gives row 11.
    const char* kind2 = "1";
    const char* person = "1";
    const char* number = "";
    int insurer = 0; // 0: none
    // Not derived from the insurer number: a case with a number of another prefecture, such as
    // 67400015, has to set this to "40" as well.
    const char* pref = "13";
    const char* syokumu = "";
    // These are the insurance's figures. With kohi1 set, days should be at least 1, and with kohi2
    // at least 2, or the derived day counts go below zero.
    int days = 0, amount = 0, futan = 0;
    // Payer numbers, not law numbers: the expected lines show payer 10 as law 12, 20 as law 54 and
    // 30 as law 21. A number beginning with 9 is one the master lacks, and the message test below
    // relies on that.
    const char* kohi1 = "";
    const char* kohi2 = "";
    // A result of 1 keeps the statement off the forms, while 2 lets it count.
    int kekka = 0; // 0: none
    // A class, not the ratio itself: class 3 comes out as row 8 and class 4 as row 7 on the
    // separate forms.
    int ratio = 1;
    bool kohi2Unneeded = false;
};

// The caller owns the claim until it hands it to a list. The open month is June 2018 and the
// service month May 2018, so a form printed with 201805 took its month from the service month.
std::unique_ptr<TZLRyoyohiSeikyuKanri> claimOf(const Statement& s)
{
    auto c = std::make_unique<TZLRyoyohiSeikyuKanri>();
    c->ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(201806));
    c->ZXOpenKey()->ZXRiyosyaID()->SetText(nursingtest::kRecipient);
    c->TaisyoNentuki->SetDate(monthOf(201805));
    c->HokenSyurui1->SetText(QString::fromUtf8(s.kind1));
    c->HokenSyurui2->SetText(QString::fromUtf8(s.kind2));
    c->HonninKazokuKbn->SetText(QString::fromUtf8(s.person));
    c->HokensyaNo->SetText(QString::fromUtf8(s.number));
    // Zero is not written as an ID: the field stays unset, as on a statement of public expense
    // alone.
    if (s.insurer != 0)
        c->HokensyaID->SetNumber(s.insurer);
    c->Todofuken->SetText(QString::fromUtf8(s.pref));
    c->StationCd->SetText(QStringLiteral("1234567"));
    c->SyokumuRiyu->SetText(QString::fromUtf8(s.syokumu));
    c->JituNissu_Hoken->SetNumber(s.days);
    c->GokeiHokenSeikyuKingaku->SetNumber(s.amount);
    c->GokeiHokenFutanKingaku->SetNumber(s.futan);
    c->KohiFutanCD1->SetText(QString::fromUtf8(s.kohi1));
    c->KohiFutanCD2->SetText(QString::fromUtf8(s.kohi2));
    // The first public expense gets one day less and a tenth of the amounts, so a line's sums show
    // which source they came from: 5 days, 10000 and 3000 become 4, 1000 and 300.
    if (*s.kohi1) {
        c->JituNissu_Kohi1->SetNumber(s.days - 1);
        c->GokeiKohiSeikyuKingaku1->SetNumber(s.amount / 10);
        c->Gokei_Kohi1FutanKingaku->SetNumber(s.futan / 10);
        c->KohiStartDate1->SetDate(ymd(2018, 1, 1));
    }
    // The second gets two days less and a hundredth: 6 days and 12000 become 4 and 120.
    if (*s.kohi2) {
        c->JituNissu_Kohi2->SetNumber(s.days - 2);
        c->GokeiKohiSeikyuKingaku2->SetNumber(s.amount / 100);
        c->Gokei_Kohi2FutanKingaku->SetNumber(s.futan / 100);
        c->KohiStartDate2->SetDate(ymd(2018, 2, 1));
    }
    if (s.kekka != 0)
        c->SeikyuKekka->SetNumber(s.kekka);
    c->KyufuWariaiKbn->SetNumber(s.ratio);
    c->SetKohi2Unneeded(s.kohi2Unneeded);
    return c;
}

// A line as "insurance-or-public:row:法別 group:reason:public 法別|count/days/claimed/burden",
// with "+法別|count/days/claimed/burden" for the second public expense of a line.
QString lineText(const TZLRyoyohiSeikyusyoMeisai& l)
{
    // Numbers are read as text, so a field that was never set prints as nothing while a zero
    // prints as 0; the expected lines depend on that difference.
    QString text = QStringLiteral("%1:%2:%3:%4:%5|%6/%7/%8/%9")
                       .arg(l.HknKhiKbn->Text(), l.Kubun->Text(), l.HobetuNo->Text(), l.SyokumuRiyu->Text(),
                            l.KouhiHoubetu->Text(), l.Kensu->Text(), l.Nissu->Text(), l.Kingaku1->Text(),
                            l.Kingaku2->Text());
    // The count alone decides whether a second part is printed. When only the count is set, the
    // part reads "+|1///".
    if (!l.K2Kensu->IsNull())
        text += QStringLiteral("+%1|%2/%3/%4/%5")
                    .arg(l.K2KouhiHoubetu->Text(), l.K2Kensu->Text(), l.K2Nissu->Text(), l.K2Kingaku1->Text(),
                         l.K2Kingaku2->Text());
    return text;
}

// Every form as "kind pref number name month", then its lines indented.
QStringList formsText(const TZLRyoyohiSeikyusyo& model)
{
    QStringList text;
    for (int f = 0; f < model.RyoyohiSeikyusyoYoshikiList->Count(); ++f) {
        const TZLRyoyohiSeikyusyoYoshiki& form = *model.Yoshiki(f);
        int year = 0, month = 0, day = 0;
        // A form without a service month prints 0 here, since year and month keep their initial
        // zeros.
        if (!form.TaisyoNentuki->IsNull())
            rtl::decodeDate(form.TaisyoNentuki->Date(), year, month, day);
        // Empty parts keep their separators, so a form with neither insurer number nor name has
        // three spaces before its month, as in "1 40   201805". The expected strings must carry
        // the same spaces.
        text << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(form.YoshikiNo->Text(), form.HokensyaTodofuken->Text(), form.HokensyaNo->Text(),
                         form.HokensyaName->Text())
                    .arg(year * 100 + month);
        for (int l = 0; l < form.RyoyohiSeikyusyoMeisaiList->Count(); ++l)
            text << QStringLiteral("  ") + lineText(*form.Meisai(l));
    }
    return text;
}

struct FormCase {
    // Becomes part of the gtest name, so it has to be unique and made of letters, digits and
    // underscores only.
    const char* name;
    std::vector<Statement> statements;
    bool syahoOnly;
    // Compared as a whole, so the order of the forms and of the lines within a form is part of
    // what a case checks.
    QStringList expected;
};

// Both ClaimFormTest tests run over this table, so a new case must satisfy the form comparison as
// well as the message check.
std::vector<FormCase> formCases()
{
    const Statement shahoA{.kind2 = "2", .person = "4", .number = "06130012", .insurer = 1, .days = 5, .amount = 10000,
                           .futan = 3000, .kohi1 = "10"};
    // Same row as shahoA, but with another insurer, law group 01 and payer 20. The insurance lines
    // still merge, 5+3 days and 10000+6000 giving 2/8/16000/4800 under the group 06 of the first
    // statement, while the public lines stay apart by law.
    const Statement shahoB{.kind2 = "2", .person = "4", .number = "01130012", .insurer = 2, .days = 3, .amount = 6000,
                           .futan = 1800, .kohi1 = "20"};
    // Another insured person moves the insurance to row 30, yet its public expense joins that of
    // shahoA, because both are law 12 on public row 10: 4+1 days, 1000+400 and 300+120 give
    // 2/5/1400/420.
    const Statement shahoC{.kind2 = "2", .person = "1", .number = "06130012", .insurer = 1, .days = 2, .amount = 4000,
                           .futan = 1200, .kohi1 = "10"};
    // The same two statements without public expense go to row 11, where the law group does split
    // them into a 06 line and a 01 line.
    Statement aloneA = shahoA, aloneB = shahoB;
    aloneA.kind2 = aloneB.kind2 = "1";
    aloneA.kohi1 = aloneB.kohi1 = "";
    // The amounts follow from the days, so a sum tells which statements were merged. Person 4 with
    // reason 1 has 2 and 1 days, giving 2/3/3000/900 on row 11. Person 3 is on row 41, where the
    // reasons are not split: 4 and 5 days become one line of 9 that keeps the reason of the first.
    const auto seafarer = [](const char* person, const char* reason, int days) {
        return Statement{.person = person, .number = "02130013", .insurer = 3, .syokumu = reason, .days = days,
                         .amount = days * 1000, .futan = days * 300};
    };
    // Person 5 falls on row 21, which still splits by reason, so reasons 3 and 0 make two lines.
    // The burden is a tenth here instead of three tenths.
    const auto mutual = [](const char* reason, int days) {
        return Statement{.person = "5", .number = "32130014", .insurer = 4, .syokumu = reason, .days = days,
                         .amount = days * 1000, .futan = days * 100};
    };
    // Shared by two cases, with and without the social-insurance restriction. The kinds 2 and 5 of
    // insurer 5 meet on one form 2, as rows 30 and 60. The last statement has no insurer and makes
    // a form 1 with an empty number and name.
    const std::vector<Statement> otherKinds{
        {.kind1 = "2", .number = "67400015", .insurer = 5, .pref = "40", .days = 4, .amount = 8000, .futan = 2400},
        {.kind1 = "4", .person = "4", .number = "39400016", .insurer = 6, .pref = "40", .days = 2, .amount = 3000, .futan = 300},
        {.kind1 = "5", .person = "3", .number = "67400015", .insurer = 5, .pref = "40", .days = 1, .amount = 2000, .futan = 600},
        {.kind1 = "3", .kind2 = "2", .pref = "40", .days = 6, .amount = 12000, .futan = 0, .kohi1 = "10"}};

    // In the case of three combined, payer 20 comes first on the statement but the law 12 line
    // still precedes the law 54 one: 6-2 days and 12000/100 give 4/120 for law 12, 6-1 and
    // 12000/10 give 5/1200 for law 54. In the case of payers 99 and 98 both fall on one line
    // without a law, (5-1)+(3-1) days and 1000+600 giving 2/6/1600/480. Where the insurer is
    // missing, the form keeps the number of its first statement, 06270001, although the second has
    // 01270002.
    return {
        {"RowsWithPublicExpenseCountOneLinePerRowAcrossInsurers",
         {shahoA, shahoB, shahoC},
         false,
         {"1 13 06130012 協会けんぽ東京 201805", "  1:10:06::|2/8/16000/4800", "  1:30:06::|1/2/4000/1200",
          "  2:10:::12|2/5/1400/420", "  2:10:::54|1/2/600/180"}},
        {"RowsWithoutPublicExpenseSplitByLawGroup",
         {aloneA, aloneB},
         false,
         {"1 13 06130012 協会けんぽ東京 201805", "  1:11:06::|1/5/10000/3000", "  1:11:01::|1/3/6000/1800"}},
        {"SeafarersAndMutualAidSplitByOccupationalReasonOnRows11To31Only",
         {seafarer("4", "1", 2), seafarer("4", "2", 3), seafarer("4", "1", 1), seafarer("3", "1", 4),
          seafarer("3", "2", 5), mutual("3", 1), mutual("0", 2)},
         false,
         {"1 13 02130013 船員保険 201805", "  1:11:02:1:|2/3/3000/900", "  1:11:02:2:|1/3/3000/900",
          "  1:41:02:1:|2/9/9000/2700", "1 13 32130014 共済組合 201805", "  1:21:31:3:|1/1/1000/100",
          "  1:21:31:0:|1/2/2000/200"}},
        {"AMissingInsurerMatchesByKindAndPrefectureAndKeepsTheStatementsNumber",
         {{.number = "06270001", .insurer = 77, .pref = "27", .days = 1, .amount = 1000, .futan = 300},
          {.number = "01270002", .insurer = 77, .pref = "27", .days = 2, .amount = 2000, .futan = 600}},
         false,
         {"1 27 06270001  201805", "  1:31:06::|1/1/1000/300", "  1:31:01::|1/2/2000/600"}},
        {"EveryKindGoesOnItsForm",
         otherKinds,
         false,
         {"2 40 67400015 福岡市国保 201805", "  1:30:01::|1/4/8000/2400", "  1:60:01::|1/1/2000/600",
          "3 40 39400016 福岡県後期 201805", "  1:10:01::|1/2/3000/300", "1 40   201805", "  1:0:01::|1/6/12000/0",
          "  2:20:::12|1/5/1200/0+|1///"}},
        {"SocialInsuranceOnlyLeavesNationalRetireesAndLateStageOut",
         otherKinds,
         true,
         {"1 40   201805", "  1:0:01::|1/6/12000/0", "  2:20:::12|1/5/1200/0+|1///"}},
        {"PublicExpenseAloneWithTwoCombinedCarriesBothOnOneLine",
         {{.kind1 = "3", .kind2 = "2", .days = 6, .amount = 12000, .futan = 0, .kohi1 = "10", .kohi2 = "20",
           .kohi2Unneeded = true}},
         false,
         {"1 13   201805", "  1:0:01::|1/6/12000/0", "  2:20:::12|1/5/1200/0+54|1/4/120/0"}},
        {"PublicExpenseAloneWithThreeCombinedMakesTwoLinesOfRow20",
         {{.kind1 = "3", .kind2 = "3", .days = 6, .amount = 12000, .futan = 0, .kohi1 = "20", .kohi2 = "10"}},
         false,
         {"1 13   201805", "  1:0:01::|1/6/12000/0", "  2:20:::12|1/4/120/0", "  2:20:::54|1/5/1200/0"}},
        {"DeferredStatementsAreLeftOutReturnedOnesCounted",
         {[&] { Statement s = aloneA; s.kekka = 1; return s; }(), [&] { Statement s = aloneA; s.kekka = 2; return s; }()},
         false,
         {"1 13 06130012 協会けんぽ東京 201805", "  1:11:06::|1/5/10000/3000"}},
        {"AStatementWhoseKindsDisagreeWithItsPublicExpensesCountsNoPublicLine",
         {[&] { Statement s = shahoA; s.kind2 = "1"; return s; }()},
         false,
         {"1 13 06130012 協会けんぽ東京 201805", "  1:11:06::|1/5/10000/3000"}},
        // Payer 99 is not in the public-expense master: its line has no 法別番号, as the
        // national-health row-10 insurance line has none of a public expense.
        {"APublicExpenseTheMasterLacksNeverLandsOnTheInsuranceLine",
         {{.kind1 = "2", .kind2 = "2", .person = "4", .number = "67400015", .insurer = 5, .pref = "40", .days = 5,
           .amount = 10000, .futan = 3000, .kohi1 = "99"},
          {.kind1 = "2", .kind2 = "2", .person = "4", .number = "67400015", .insurer = 5, .pref = "40", .days = 3,
           .amount = 6000, .futan = 1800, .kohi1 = "98"}},
         false,
         {"2 40 67400015 福岡市国保 201805", "  1:10:01::|2/8/16000/4800", "  2:10:::|2/6/1600/480"}},
        {"APublicExpenseClaimedApartCountsNoPublicLineOnTheInsurersForm",
         {{.number = "06130012", .insurer = 1, .days = 5, .amount = 10000, .futan = 3000, .kohi1 = "30"}},
         false,
         {"1 13 06130012 協会けんぽ東京 201805", "  1:31:06::|1/5/10000/3000"}},
    };
}

// The parameter pairs an engine with a case, so the tests take the case from position 1 of the
// tuple.
class ClaimFormTest : public zxtest::OnEngines<FormsHost, std::tuple<db::EngineKind, FormCase>> {};

TEST_P(ClaimFormTest, StatementsMakeTheirFormsAndLines)
{
    const FormCase& c = std::get<1>(GetParam());
    TZXList statements(nullptr, TZXDataClass::Of<TZLRyoyohiSeikyuKanri>());
    for (const Statement& s : c.statements)
        statements.Add(claimOf(s));
    TZLRyoyohiSeikyusyo model;
    // Has to be set before MakeSeikyusyo, which takes nothing but the statements as its argument.
    model.CSyahoOnly->SetValue(c.syahoOnly);
    model.MakeSeikyusyo(statements);
    // Joined to one text each, so that a failure prints both results as readable lines.
    EXPECT_EQ(formsText(model).join(u'\n').toStdString(), c.expected.join(u'\n').toStdString());
}

// Runs on the same table and works out from the payers whether a message is due, so cases need no
// field of their own for it.
TEST_P(ClaimFormTest, APublicExpenseTheMasterLacksIsToldOnceWithItsRecipient)
{
    const FormCase& c = std::get<1>(GetParam());
    TZXList statements(nullptr, TZXDataClass::Of<TZLRyoyohiSeikyuKanri>());
    bool unknown = false;
    for (const Statement& s : c.statements) {
        statements.Add(claimOf(s));
        // An empty payer does not begin with 9 and so counts as known.
        for (const char* payer : {s.kohi1, s.kohi2})
            unknown = unknown || QByteArray(payer).startsWith('9');
    }
    // Drops what was recorded before the build, so only messages of this MakeSeikyusyo are looked
    // at.
    host.messages().clear();
    TZLRyoyohiSeikyusyo model;
    model.CSyahoOnly->SetValue(c.syahoOnly);
    model.MakeSeikyusyo(statements);
    QStringList told;
    // Other messages are let through; only those that open with the unregistered-payer sentence
    // count.
    for (const auto& message : host.messages().messages())
        if (message.text.startsWith(QStringLiteral("次の公費は公費マスタに登録されていない為、")))
            told << message.text;
    if (!unknown) {
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
        return;
    }
    // Two unknown payers still give a single message that names both. The checks below ask for 99
    // and 98 together, so another case with a payer beginning with 9 would need both of them or a
    // change here.
    ASSERT_EQ(told.size(), 1);
    const QString text = told.front();
    EXPECT_TRUE(text.contains(QStringLiteral("様　公費ID：99"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("様　公費ID：98"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ClaimFormTest, db::testing::casesOnEngines(::testing::ValuesIn(formCases())),
                         db::testing::engineAndCaseName<FormCase>(
                             [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name; }));

class SeparateFormTest : public zxtest::OnEngines<FormsHost> {};

// Of the six statements only three reach the form. The two of class 3 add up to (5-1)+(3-1) = 6
// days, 1000+500 and 300+100, and the one of class 4 stands alone with 4/1000/300.
TEST_P(SeparateFormTest, APublicExpenseClaimedApartGetsAFormNinePerClaimNumberWithALinePerRatio)
{
    TZXList statements(nullptr, TZXDataClass::Of<TZLRyoyohiSeikyuKanri>());
    const Statement eight{.number = "06130012", .insurer = 1, .days = 5, .amount = 10000, .futan = 3000, .kohi1 = "30",
                          .ratio = 3};
    Statement seven = eight;
    seven.ratio = 4;
    Statement again = eight;
    again.days = 3;
    again.amount = 5000;
    again.futan = 1000;
    Statement national = eight;
    // National health is left out: it would otherwise raise the count of row 8 from 2 to 3.
    national.kind1 = "2";
    Statement unknownRatio = eight;
    // Class 9 has no benefit ratio, and no line is expected for it.
    unknownRatio.ratio = 9;
    // Payer 10 is claimed together with the insurance, so it makes no separate form even though
    // its ratio class is a valid one.
    const Statement together{.kind2 = "2", .number = "06130012", .insurer = 1, .days = 5, .amount = 10000,
                             .futan = 3000, .kohi1 = "10", .ratio = 3};
    for (const Statement& s : {eight, seven, again, national, unknownRatio, together})
        statements.Add(claimOf(s));
    TZLRyoyohiSeikyusyo model;
    model.MakeKouhiSeikyusyo(statements);
    EXPECT_EQ(formsText(model), (QStringList{"9  81136018  201805", "  1:8:21::|2/6/1500/400", "  1:7:21::|1/4/1000/300"}))
        << formsText(model).join(u'\n').toStdString();

    // Found again by kind and claim number, whatever the law digits.
    EXPECT_EQ(model.FindYoshiki(9, QString(), QStringLiteral("99136018")), model.Yoshiki(0));
    // A prefecture without the claim number does not find the form, nor does another form kind.
    EXPECT_EQ(model.FindYoshiki(9, QStringLiteral("13"), QString()), nullptr);
    EXPECT_EQ(model.FindYoshiki(1, QString(), QString()), nullptr);
    model.Clear();
    EXPECT_EQ(model.RyoyohiSeikyusyoYoshikiList->Count(), 0);
}

// Follows the office data from the statement's office ID to the form, next to the values the form
// takes from the statement itself: station code, insurer and kind.
TEST_P(SeparateFormTest, ANewFormTakesTheOfficeAndItsNursingStation)
{
    addOffice();
    TZXList statements(nullptr, TZXDataClass::Of<TZLRyoyohiSeikyuKanri>());
    auto claim = claimOf({.number = "06130012", .insurer = 1, .days = 5, .amount = 10000, .futan = 3000});
    // claimOf sets no office, so the link has to be made here before the claim moves into the
    // list.
    claim->JigyosyoID->SetNumber(7);
    statements.Add(std::move(claim));
    TZLRyoyohiSeikyusyo model;
    model.MakeSeikyusyo(statements);
    ASSERT_EQ(model.RyoyohiSeikyusyoYoshikiList->Count(), 1);
    const TZLRyoyohiSeikyusyoYoshiki& form = *model.Yoshiki(0);
    EXPECT_EQ(form.JigyosyoName->Text(), QStringLiteral("青空訪問看護ステーション"));
    EXPECT_EQ(form.JigyosyaName->Text(), QStringLiteral("青空 一郎"));
    EXPECT_EQ(form.JigyosyoYubin->Text(), QStringLiteral("160-0001"));
    EXPECT_TRUE(form.JigyosyoAddr->Text().startsWith(QStringLiteral("東京都新宿区"))) << form.JigyosyoAddr->Text().toStdString();
    EXPECT_EQ(form.JigyosyoTel->Text(), QStringLiteral("03-1111-2222"));
    EXPECT_EQ(form.StationCd->Text(), QStringLiteral("1234567"));
    EXPECT_EQ(form.HokensyaID->Number(), 1);
    EXPECT_EQ(form.HokenSyurui1->Text(), QStringLiteral("1"));
    EXPECT_EQ(form.HokensyaTodofukenName->Text(), QStringLiteral("東京都"));
}

INSTANTIATE_TEST_SUITE_P(Engines, SeparateFormTest, db::testing::testEngines(), db::testing::engineTestName);

class FormOrderTest : public zxtest::OnEngines<FormsHost> {
protected:
    // Forms named by kind, prefecture, month and insurer number, in the order built.
    static void addForm(TZLRyoyohiSeikyusyo& model, int kind, const char* pref, int month, const char* number)
    {
        // The list keeps the new form; the reference is only used to fill it in.
        auto& form = *zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(model.RyoyohiSeikyusyoYoshikiList->ZXAdd());
        form.YoshikiNo->SetNumber(kind);
        form.HokensyaTodofuken->SetText(QString::fromLatin1(pref));
        form.TaisyoNentuki->SetDate(monthOf(month));
        form.HokensyaNo->SetText(QString::fromLatin1(number));
    }

    // The month is not printed. It shows only through the place of 06130003, the one form of
    // April.
    static QStringList order(const TZLRyoyohiSeikyusyo& model)
    {
        QStringList names;
        for (int f = 0; f < model.RyoyohiSeikyusyoYoshikiList->Count(); ++f) {
            const auto& form = *model.Yoshiki(f);
            names << form.YoshikiNo->Text() + QLatin1Char('/') + form.HokensyaTodofuken->Text() + QLatin1Char('/')
                         + form.HokensyaNo->Text();
        }
        return names;
    }

    static void build(TZLRyoyohiSeikyusyo& model)
    {
        // Lets one model be rebuilt between sorts, so each sort starts from the same mixed order.
        model.Clear();
        addForm(model, 2, "13", 201805, "01130001");
        addForm(model, 1, "43", 201805, "06430001");
        addForm(model, 3, "13", 201805, "39130001");
        addForm(model, 1, "13", 201805, "06130002");
        addForm(model, 1, "13", 201804, "06130003");
        addForm(model, 1, "13", 201805, "01130001");
        addForm(model, 2, "40", 201805, "67400001");
    }
};

// The argument selects the prefecture that goes first: 40 for 0 and 43 for 1, while 2 leaves the
// order as built. The remaining forms run by kind 3, 1, 2 and then by prefecture, month and
// number.
TEST_P(FormOrderTest, ThePriorityPrefectureFirstThenLateStageThenSocialThenPrefectureMonthAndNumber)
{
    TZLRyoyohiSeikyusyo model;
    build(model);
    model.SortYoshiki(0);
    // 06130003 comes before 01130001 despite its larger number, because its month is earlier. The
    // form 2 of prefecture 13 comes last, while that of prefecture 40 leads.
    EXPECT_EQ(order(model), (QStringList{"2/40/67400001", "3/13/39130001", "1/13/06130003", "1/13/01130001",
                                        "1/13/06130002", "1/43/06430001", "2/13/01130001"}));
    build(model);
    model.SortYoshiki(1);
    EXPECT_EQ(order(model), (QStringList{"1/43/06430001", "3/13/39130001", "1/13/06130003", "1/13/01130001",
                                        "1/13/06130002", "2/13/01130001", "2/40/67400001"}));
    build(model);
    const QStringList built = order(model);
    model.SortYoshiki(2);
    EXPECT_EQ(order(model), built);
}

INSTANTIATE_TEST_SUITE_P(Engines, FormOrderTest, db::testing::testEngines(), db::testing::engineTestName);

// Part 1 is the row of the insurance line and part 2 that of the public-expense line.
TEST(ClaimFormCodes, RowCodesByInsuranceKindAndInsuredPerson)
{
    struct Row {
        const char* kind1;
        const char* kind2;
        const char* person;
        int part1;
        int part2;
    };
    // For kind 1 the second kind "1" adds one to the row, 10 becoming 11; kind 2 has no such step
    // and gives 10 either way it is listed. Person 3 is row 40 under kind 1 but shares row 30 with
    // person 1 under kind 2. An unknown person or kind gives row 0. The public row is 10 except
    // for kind 3, where it is 20, or 30 when the second kind is "1".
    const Row rows[] = {
        {"1", "2", "4", 10, 10}, {"1", "1", "4", 11, 10}, {"1", "2", "5", 20, 10}, {"1", "1", "5", 21, 10},
        {"1", "3", "1", 30, 10}, {"1", "1", "1", 31, 10}, {"1", "2", "3", 40, 10}, {"1", "1", "3", 41, 10},
        {"1", "2", "2", 50, 10}, {"1", "1", "2", 51, 10}, {"1", "1", "9", 0, 10},  {"2", "1", "4", 10, 10},
        {"2", "1", "5", 20, 10}, {"2", "1", "1", 30, 10}, {"2", "1", "3", 30, 10}, {"2", "1", "2", 40, 10},
        {"2", "1", "9", 0, 10},  {"5", "1", "3", 60, 10}, {"5", "1", "2", 70, 10}, {"5", "1", "1", 50, 10},
        {"4", "1", "5", 20, 10}, {"4", "1", "1", 10, 10}, {"3", "2", "1", 0, 20},  {"3", "3", "1", 0, 20},
        {"3", "1", "1", 0, 30},  {"9", "1", "1", 0, 10}};
    for (const Row& row : rows) {
        TZLRyoyohiSeikyuKanri claim;
        claim.HokenSyurui1->SetText(QString::fromLatin1(row.kind1));
        claim.HokenSyurui2->SetText(QString::fromLatin1(row.kind2));
        claim.HonninKazokuKbn->SetText(QString::fromLatin1(row.person));
        EXPECT_EQ(TZLRyoyohiSeikyusyoYoshiki::GetKubun(1, claim), row.part1) << row.kind1 << row.kind2 << row.person;
        EXPECT_EQ(TZLRyoyohiSeikyusyoYoshiki::GetKubun(2, claim), row.part2) << row.kind1 << row.kind2 << row.person;
    }
}

TEST(ClaimFormCodes, LawGroupAndPrefectureOfAnInsurerNumber)
{
    // Several leading pairs fold into one group, 34 into 31 and both 72 and 75 into 63. Everything
    // outside the known groups gives 01, including the empty number and those shorter than eight
    // digits.
    const std::pair<const char*, const char*> groups[] = {
        {"02130013", "02"}, {"03130013", "03"}, {"04130013", "04"}, {"06130012", "06"}, {"31130014", "31"},
        {"34130014", "31"}, {"35130014", "01"}, {"63130014", "63"}, {"72130014", "63"}, {"75130014", "63"},
        {"76130014", "01"}, {"1130012", "01"},  {"130012", "01"},   {"", "01"},        {"05130012", "01"}};
    for (const auto& [number, group] : groups)
        EXPECT_EQ(TZLRyoyohiSeikyusyoYoshiki::GetHokensyaNoItem(QStringLiteral("HobetuNo"), QString::fromLatin1(number)),
                  QString::fromLatin1(group))
            << number;
    // The prefecture is the third and fourth digit of the eight-digit number. A seven-digit one is
    // read as if a zero led it: 1130012 becomes 01130012 and yields 13.
    EXPECT_EQ(TZLRyoyohiSeikyusyoYoshiki::GetHokensyaNoItem(QStringLiteral("Todofuken"), QStringLiteral("1130012")),
              QStringLiteral("13"));
    EXPECT_EQ(TZLRyoyohiSeikyusyoYoshiki::GetHokensyaNoItem(QStringLiteral("Todofuken"), QStringLiteral("39400016")),
              QStringLiteral("40"));
}

TEST(ClaimFormCodes, PrefectureNamesOfCodesOneToFortySeven)
{
    // A leading zero makes no difference, and a code outside 1 to 47 or one that is no number
    // gives an empty name.
    const std::pair<const char*, const char*> names[] = {
        {"1", "北海道"}, {"01", "北海道"}, {"13", "東京都"}, {"26", "京都府"}, {"27", "大阪府"},
        {"40", "福岡県"}, {"47", "沖縄県"}, {"0", ""},      {"48", ""},      {"x", ""},  {"", ""}};
    for (const auto& [code, name] : names)
        EXPECT_EQ(TZLRyoyohiSeikyusyo::GetTodofukenName(QString::fromLatin1(code)), QString::fromUtf8(name)) << code;
}

TEST(ClaimFormCodes, BenefitRatioOfEachClass)
{
    // Passed as the second argument throughout. Its class 6 would give "8", so the empty results
    // below show that it does not stand in for a first argument that is null or has no ratio.
    TZXNumber other;
    other.SetNumber(6);
    const std::pair<int, const char*> ratios[] = {{1, "10"}, {2, "9"}, {3, "8"}, {6, "8"}, {4, "7"}, {5, "6"}, {0, ""}, {7, ""}};
    for (const auto& [kbn, ratio] : ratios) {
        TZXNumber number;
        number.SetNumber(kbn);
        EXPECT_EQ(TZLRyoyohiSeikyusyo::GetKyufuWariai(number, other), QString::fromLatin1(ratio)) << kbn;
    }
    EXPECT_EQ(TZLRyoyohiSeikyusyo::GetKyufuWariai(TZXNumber(), other), QString());
}

} // namespace
