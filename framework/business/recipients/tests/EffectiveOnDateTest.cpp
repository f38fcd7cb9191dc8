// What is in force on a day: the certification (and through it the care level and
// the visit-service limit), the benefit rate, the high-cost limit, the burden
// reduction and the special-admission stage, at the edges of back-to-back and
// overlapping periods, on the first and last day and across a change mid-month.

#include "framework/business/recipients/tests/RecipientFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace recipientstest;

struct Certification {
    const char* kind;   // application kind
    int level;          // care level
    int limit;          // visit-service limit
    TDateTime issued;
    TDateTime from;
    TDateTime to;       // 0: open
};

// Back-to-back: level 2 up to 14 July, level 3 from 15 July (a change mid-month),
// a renewal from 1 January; an overlapping later certification of kind 3 (category
// change) from 1 March, and a kind-6 entry that never counts.
std::vector<Certification> certifications()
{
    return {
        {"1", 2, 19705, ymd(2024, 1, 5), ymd(2024, 1, 1), ymd(2024, 7, 14)},
        {"3", 3, 27048, ymd(2024, 7, 10), ymd(2024, 7, 15), ymd(2024, 12, 31)},
        {"2", 3, 27048, ymd(2024, 12, 20), ymd(2025, 1, 1), ymd(2025, 6, 30)},
        {"3", 4, 30938, ymd(2025, 2, 25), ymd(2025, 3, 1), ymd(2025, 8, 31)},
        {"6", 5, 36217, ymd(2025, 9, 1), ymd(2025, 9, 1), 0},
        // Kind 5: counts from its issue date, not from its validity start.
        {"5", 1, 10531, ymd(2025, 10, 10), ymd(2025, 10, 1), ymd(2026, 3, 31)},
    };
}

std::unique_ptr<TZBRiyosyaB> withCertifications(bool newestFirst)
{
    auto person = std::make_unique<TZBRiyosyaB>();
    person->CIsListKojun->SetValue(newestFirst);
    auto table = certifications();
    if (newestFirst)
        std::reverse(table.begin(), table.end());
    for (const Certification& c : table) {
        auto* item = zx::zx_cast<TZBKaigoJyoho>(person->KaigoJyohoList->ZXAdd());
        item->SinseiSyubetuCD->SetText(QString::fromLatin1(c.kind));
        item->YokaigoKubunCD->SetText(QString::number(c.level));
        item->HomonGendoKijunGaku->SetNumber(c.limit);
        item->KofuDate->SetDate(c.issued);
        item->YukoKikan->FrDate()->SetDate(c.from);
        if (c.to != 0)
            item->YukoKikan->ToDate()->SetDate(c.to);
    }
    return person;
}

struct DayCase {
    const char* name;
    TDateTime day;
    int level;  // 0: no certification in force
    int limit;
    int levelBefore;  // the certification before it, 0 for none
    int levelAfter;   // the one after it
};

class CertificationOnDateTest : public ::testing::TestWithParam<std::tuple<bool, DayCase>> {};

TEST_P(CertificationOnDateTest, InForceBeforeAndAfter)
{
    const auto& [newestFirst, c] = GetParam();
    auto person = withCertifications(newestFirst);
    const auto levelOf = [](const TZBKaigoJyoho* item) { return item == nullptr ? 0 : item->CareLevel(); };
    const TZBKaigoJyoho* inForce = person->GetKaigoJyohoByDate(0, c.day);
    EXPECT_EQ(levelOf(inForce), c.level);
    EXPECT_EQ(inForce == nullptr ? 0 : inForce->HomonGendoKijunGaku->Number(), c.limit);
    EXPECT_EQ(levelOf(person->GetKaigoJyohoByDate(1, c.day)), c.levelBefore);
    EXPECT_EQ(levelOf(person->GetKaigoJyohoByDate(2, c.day)), c.levelAfter);
}

const DayCase dayCases[] = {
    {"BeforeTheFirst", ymd(2023, 12, 31), 0, 0, 0, 0},
    {"FirstDayOfTheFirst", ymd(2024, 1, 1), 2, 19705, 0, 3},
    {"LastDayBeforeTheMidMonthChange", ymd(2024, 7, 14), 2, 19705, 0, 3},
    {"FirstDayAfterTheMidMonthChange", ymd(2024, 7, 15), 3, 27048, 2, 3},
    {"LastDayOfTheYear", ymd(2024, 12, 31), 3, 27048, 2, 3},
    {"FirstDayOfTheRenewal", ymd(2025, 1, 1), 3, 27048, 3, 4},
    {"OverlapTakesTheLaterSequence", ymd(2025, 3, 1), 4, 30938, 3, 1},
    {"LastDayOfTheOverlap", ymd(2025, 6, 30), 4, 30938, 3, 1},
    {"KindSixNeverCounts", ymd(2025, 9, 15), 0, 0, 0, 0},
    {"KindFiveBeforeItsIssueDate", ymd(2025, 10, 9), 0, 0, 0, 0},
    {"KindFiveFromItsIssueDate", ymd(2025, 10, 10), 1, 10531, 4, 0},
    {"LastDayOfTheLast", ymd(2026, 3, 31), 1, 10531, 4, 0},
    {"AfterTheLast", ymd(2026, 4, 1), 0, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Days, CertificationOnDateTest,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(dayCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "NewestFirst_" : "OldestFirst_") +
                                    std::get<1>(info.param).name;
                         });

// Periods of the other records: a rate of 90 to 31 July, 80 from 1 August (open
// end); an overlapping rate of 70 in August is listed after them and never found.
struct PeriodCase {
    const char* name;
    TDateTime day;
    int rate;      // 0: none
    int highCost;  // 0: none
    bool reduced;
    QString schemes;  // the public-expense scheme codes covering the day
};

class PeriodOnDateTest : public ::testing::TestWithParam<PeriodCase> {
protected:
    void SetUp() override
    {
        addRate(ymd(2024, 4, 1), ymd(2024, 7, 31), 90);
        addRate(ymd(2024, 8, 1), 0, 80);
        addRate(ymd(2024, 8, 1), ymd(2024, 8, 31), 70);
        auto* kogaku = zx::zx_cast<TZBKogaku>(person.KogakuList->ZXAdd());
        kogaku->TekiyoKikan->FrDate()->SetDate(ymd(2024, 8, 15));
        kogaku->TekiyoKikan->ToDate()->SetDate(ymd(2024, 9, 14));
        kogaku->Jyogengaku->SetNumber(24600);
        auto* keigen = zx::zx_cast<TZBHojinKeigen>(person.HojinKeigenList->ZXAdd());
        keigen->TekiyoKikan->FrDate()->SetDate(ymd(2024, 9, 1));
        keigen->KeigenWariai->SetValue(25);
        // Two schemes, one ending on 31 August, the other starting on the 1st: back to back.
        addScheme(QStringLiteral("12"), ymd(2024, 4, 1), ymd(2024, 8, 31));
        addScheme(QStringLiteral("21"), ymd(2024, 9, 1), 0);
        addScheme(QStringLiteral("81"), ymd(2024, 8, 15), ymd(2024, 9, 14));
    }
    void addScheme(const QString& code, TDateTime from, TDateTime to)
    {
        auto* item = zx::zx_cast<TZBKohi>(person.KohiList->ZXAdd());
        item->KohiFutanCD->SetText(code);
        item->TekiyoKikan->FrDate()->SetDate(from);
        if (to != 0)
            item->TekiyoKikan->ToDate()->SetDate(to);
    }
    void addRate(TDateTime from, TDateTime to, int rate)
    {
        auto* item = zx::zx_cast<TZBKyufuritu>(person.KyufurituList->ZXAdd());
        item->TekiyoKikan->FrDate()->SetDate(from);
        if (to != 0)
            item->TekiyoKikan->ToDate()->SetDate(to);
        item->Kyufuritu->SetNumber(rate);
    }
    TZBRiyosyaB person;
};

TEST_P(PeriodOnDateTest, RecordCoveringTheDay)
{
    const PeriodCase& c = GetParam();
    const TZBKyufuritu* rate = person.FindKyufurituByDate(c.day);
    EXPECT_EQ(rate == nullptr ? 0 : rate->Kyufuritu->Number(), c.rate);
    const TZBKogaku* kogaku = person.FindKogakuByDate(c.day);
    EXPECT_EQ(kogaku == nullptr ? 0 : kogaku->Jyogengaku->Number(), c.highCost);
    EXPECT_EQ(person.FindHojinKeigenByDate(c.day) != nullptr, c.reduced);
    QStringList schemes;
    for (const TZBKohi* scheme : person.FindKohiByDate(c.day))
        schemes << scheme->KohiFutanCD->Text();
    EXPECT_EQ(schemes.join(QLatin1Char(',')), c.schemes);
}

const PeriodCase periodCases[] = {
    {"BeforeAll", ymd(2024, 3, 31), 0, 0, false, QString()},
    {"FirstDay", ymd(2024, 4, 1), 90, 0, false, QStringLiteral("12")},
    {"LastDayOfTheFirstRate", ymd(2024, 7, 31), 90, 0, false, QStringLiteral("12")},
    {"FirstDayOfTheNextRate", ymd(2024, 8, 1), 80, 0, false, QStringLiteral("12")},
    {"HighCostFromMidMonth", ymd(2024, 8, 15), 80, 24600, false, QStringLiteral("12,81")},
    {"LastDayOfTheFirstScheme", ymd(2024, 8, 31), 80, 24600, false, QStringLiteral("12,81")},
    {"FirstDayOfTheNextScheme", ymd(2024, 9, 1), 80, 24600, true, QStringLiteral("21,81")},
    {"HighCostLastDay", ymd(2024, 9, 14), 80, 24600, true, QStringLiteral("21,81")},
    {"HighCostOver", ymd(2024, 9, 15), 80, 0, true, QStringLiteral("21")},
    {"OpenEndsReachFarAhead", ymd(2099, 12, 31), 80, 0, true, QStringLiteral("21")},
};

INSTANTIATE_TEST_SUITE_P(Days, PeriodOnDateTest, ::testing::ValuesIn(periodCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PeriodOverlapTest, FindsTheFirstRecordOverlappingAPeriod)
{
    TZBRiyosyaB person;
    auto* stage = zx::zx_cast<TZBTokuteiNyusyo>(person.TokuteiNyusyoList->ZXAdd());
    stage->TekiyoKikan->FrDate()->SetDate(ymd(2024, 8, 1));
    stage->TekiyoKikan->ToDate()->SetDate(ymd(2025, 7, 31));
    EXPECT_EQ(person.FindTokuteiNyusyoByPeriod(ymd(2024, 7, 1), ymd(2024, 7, 31)), nullptr);
    EXPECT_EQ(person.FindTokuteiNyusyoByPeriod(ymd(2024, 7, 1), ymd(2024, 8, 1)), stage);
    EXPECT_EQ(person.FindTokuteiNyusyoByPeriod(ymd(2025, 7, 31), ymd(2025, 8, 31)), stage);
    EXPECT_EQ(person.FindTokuteiNyusyoByPeriod(ymd(2025, 8, 1), ymd(2025, 8, 31)), nullptr);
}

TEST(CareClassTest, LevelsMapToCareOrPrevention)
{
    EXPECT_EQ(recipients::careClassOfLevel(1), QStringLiteral("1"));
    EXPECT_EQ(recipients::careClassOfLevel(7), QStringLiteral("1"));
    EXPECT_EQ(recipients::careClassOfLevel(8), QStringLiteral("2"));
    EXPECT_EQ(recipients::careClassOfLevel(10), QStringLiteral("2"));
    EXPECT_EQ(recipients::careClassOfLevel(0), QStringLiteral("9"));
    EXPECT_EQ(recipients::careClassOfLevel(11), QStringLiteral("9"));
}

} // namespace
