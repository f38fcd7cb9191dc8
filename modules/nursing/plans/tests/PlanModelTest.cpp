// The visit-nursing plan with its problems and the report stored with it: history
// numbers, problem order and numbers, flags, visit days and day strings, atomic saves
// and deletes, the lookups for a plan and the list of a recipient's plans.

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/tests/DocumentModelFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

// Runs the same save, load and lookup checks on each database engine the instantiation at the end
// supplies. The helpers build plans in memory; the tests save them and then look at the rows by
// SQL or through a second object loaded from the tables. Periods that the form kind depends on are
// written by SQL alone. plan() leaves the history number unset, so the first save has to assign
// it.
class PlanModelTest : public DocumentModelTest<TZLKangoKeikakusyo> {
protected:
    PlanModelTest() : DocumentModelTest(QStringLiteral("KANGO.訪問看護計画書")) {}

    void SetUp() override
    {
        // The base may skip the test, and a skip inside its SetUp ends only that function. Without
        // the check below, the insert would still run after the skip.
        DocumentModelTest::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (8, '鈴木', '次郎')"));
    }

    // A plan of the recipient for the month, of the project unless told otherwise.
    static std::unique_ptr<TZLKangoKeikakusyo> plan(int year, int month, bool withProject = true)
    {
        auto p = std::make_unique<TZLKangoKeikakusyo>();
        TZXOpenKey& key = *p->ZXOpenKey();
        key.ZXRiyosyaID()->SetText(kRecipient);
        // The month is held as its first day but stored as a number: 2024/04/01 becomes 202404.
        key.ZXMonthDate()->SetDate(ymd(year, month, 1));
        // The project goes into the key and into the plan's own fields. The own fields decide what
        // is stored: the list test changes only UnyoProjectID to 9, and the plan drops out of the
        // list filtered by project. With withProject false both stay empty.
        if (withProject) {
            key.ZXUnyoGroupID()->SetNumber(1);
            key.ZXUnyoProjectID()->SetNumber(2);
            p->UnyoGroupID->SetNumber(1);
            p->UnyoProjectID->SetNumber(2);
        }
        p->SyosikiKbn->SetText(QStringLiteral("2"));
        p->YosikiKbn->SetText(QStringLiteral("8"));
        p->SakuseiDate->SetDate(ymd(year, month, 3));
        p->SakuseisyaCD->SetNumber(7);
        // The text ends in an apostrophe, which would close a string literal early if it reached
        // the SQL unescaped. It has to come back unchanged.
        p->RihaMokuhyo->SetText(QStringLiteral("歩行の自立'"));
        return p;
    }

    // Appends a problem, so the order of the calls becomes the stored order. A number of 0 leaves
    // MondaiNo unset, and the save then counts on from the highest number in the plan.
    static TZLMondaiten& addProblem(TZLKangoKeikakusyo& p, const QString& text, int number = 0)
    {
        auto& problem = *zx::zx_cast<TZLMondaiten>(p.MondaitenList->ZXAdd());
        if (number != 0)
            problem.MondaiNo->SetNumber(number);
        problem.Mondaiten->SetText(text);
        problem.Kaiketusaku->SetText(text + QStringLiteral("の解決策"));
        return problem;
    }

    // Adds kinds to the day with this date, and creates the day only if the report lacks it.
    // SetHoumonKbnText makes a day object for each date of its month, so there the lookup finds
    // one and no date appears twice.
    static TZLHoumonDate& addVisitDay(TZLKangoHokokusyo& r, TDateTime date, const QStringList& kinds)
    {
        TZLHoumonDate* day = r.FindHoumonDateByValue(date);
        if (day == nullptr) {
            day = zx::zx_cast<TZLHoumonDate>(r.HoumonDateList->ZXAdd());
            day->SetHoumonDate(date);
        }
        for (const QString& kind : kinds)
            day->HoumonKbnList->Add(kind);
        return *day;
    }


    // Rows of the other usage tables that make the recipient's month care- or medical-insured.
    void event(int id, int task = 3)
    {
        // The group and the event date are fixed, so the id alone tells the events of a test
        // apart. The detail rows below repeat all three values to belong to their event, and they
        // alone carry the period.
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, "
                                "運用業務ID, 業務区分ID) values (1, to_date('2024/04/01','yyyy/mm/dd'), %1, '0000000042', 2, %2, 1)")
                     .arg(id)
                     .arg(task));
    }
    // Builds a care period from three rows: the event, the movement and the usage history. The
    // movement holds only the start; the end stands in the history row, which shares institution
    // 500 and the start date with it. An empty end text leaves the period open.
    void careMovement(int id, const QString& from, const QString& to)
    {
        event(id);
        // %2 occurs twice, as movement date and as start at the institution. One arg(from) fills
        // both, since QString::arg replaces every occurrence of the lowest marker left.
        host.run(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 異動日, 開終サービス機関ID, 開終開始年月日) "
                                "values (1, to_date('2024/04/01','yyyy/mm/dd'), %1, to_date('%2','yyyy/mm/dd'), 500, "
                                "to_date('%2','yyyy/mm/dd'))")
                     .arg(id)
                     .arg(from));
        host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) values "
                                "('0000000042', 500, to_date('%1','yyyy/mm/dd'), %2)")
                     .arg(from, to.isEmpty() ? QStringLiteral("null") : QStringLiteral("to_date('%1','yyyy/mm/dd')").arg(to)));
    }
    // Here start and end stand in one row, and the event carries task 4 where a care movement has
    // 3. The end goes in as a piece of SQL, null or a whole to_date call, so its marker has no
    // quotes.
    void nursingStatus(int id, const QString& from, const QString& to)
    {
        event(id, 4);
        host.run(QStringLiteral("insert into BASIC.HK訪問状況 (運用グループID, イベント日, イベントID, 訪問開始年月日, 訪問終了年月日) "
                                "values (1, to_date('2024/04/01','yyyy/mm/dd'), %1, to_date('%2','yyyy/mm/dd'), %3)")
                     .arg(id)
                     .arg(from, to.isEmpty() ? QStringLiteral("null") : QStringLiteral("to_date('%1','yyyy/mm/dd')").arg(to)));
    }
};

TEST_P(PlanModelTest, APlanIsSavedUnderTheNextHistoryNumberAndReadBackWithItsProblemsAndNames)
{
    auto first = plan(2024, 4);
    // A true flag is stored as 2 and a false one as 1. This one is checked as 2 below; the
    // report's flag, which is never set here, as 1.
    first->HyokaUmu->SetValue(true);
    first->SakuseisyaCD2->Clear();
    addProblem(*first, QStringLiteral("転倒の危険"));
    // The number 5 is entered between two problems without one. The save goes on from the highest
    // number, so the first gets 6 and the third 7, while the list keeps its order: 6, 5, 7.
    addProblem(*first, QStringLiteral("服薬管理"), 5);
    addProblem(*first, QStringLiteral("栄養"));
    ASSERT_TRUE(save(*first));
    EXPECT_EQ(first->ZXOpenKey()->ZXRirekiNO()->Number(), 1);
    EXPECT_EQ(column(QStringLiteral("対象年月")), QStringLiteral("202404"));
    EXPECT_EQ(column(QStringLiteral("評価有無")), QStringLiteral("2"));
    EXPECT_EQ(column(QStringLiteral("報告書有無")), QStringLiteral("1"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書問題点 where 履歴ＮＯ = 1 and 順位 = 3 "
                                         "and 問題ＮＯ = 7 and 問題点 = '栄養'")),
              QStringLiteral("1"));

    // A plan for another month continues the same count; history numbers do not start again at 1
    // with a new month.
    auto again = plan(2024, 5);
    ASSERT_TRUE(save(*again));
    EXPECT_EQ(again->ZXOpenKey()->ZXRirekiNO()->Number(), 2);

    const auto back = loaded(1);
    // plan() sets only the recipient's ID and the staff code, so the names checked here can come
    // only from the load.
    EXPECT_EQ(back->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("山田 花子"));
    EXPECT_EQ(back->ZXOpenKey()->ZXRiyosyaID()->RiyosyaKanaName(), QStringLiteral("ヤマダ ハナコ"));
    EXPECT_EQ(back->ZXOpenKey()->ZXMonthDate()->Date(), ymd(2024, 4, 1));
    EXPECT_EQ(back->SakuseisyaCD->SyokuinName(), QStringLiteral("佐藤 一郎"));
    EXPECT_TRUE(back->SakuseisyaCD2->IsNull());
    EXPECT_TRUE(back->SakuseisyaCD2->SyokuinName().isEmpty());
    EXPECT_TRUE(back->HyokaUmu->Value());
    EXPECT_EQ(back->RihaMokuhyo->Text(), QStringLiteral("歩行の自立'"));
    EXPECT_EQ(back->UnyoProjectID->Number(), 2);
    ASSERT_EQ(back->MondaitenList->Count(), 3);
    const int numbers[] = {6, 5, 7};
    const char16_t* texts[] = {u"転倒の危険", u"服薬管理", u"栄養"};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(back->Mondaiten(index)->MondaiNo->Number(), numbers[index]) << index;
        EXPECT_EQ(back->Mondaiten(index)->Mondaiten->Text(), QString::fromUtf16(texts[index])) << index;
    }
}

TEST_P(PlanModelTest, AMissingPlanLoadsEmptyAndOtherFlagTextsLoadAsFalse)
{
    const auto missing = loaded(9);
    EXPECT_TRUE(missing->SyosikiKbn->Text().isEmpty());
    EXPECT_EQ(missing->MondaitenList->Count(), 0);
    EXPECT_EQ(missing->ZLKangoHokokusyo->HoumonDateList->Count(), 0);
    EXPECT_FALSE(missing->ZLKangoHokokusyo->HokokusyoUmu->Value());

    // The row goes in by SQL, since SetValue takes a truth value and cannot enter a text such as
    // X. Both X and the ordinary 1 must load as false; 2 is the text that loads as true.
    host.run(QStringLiteral("insert into KANGO.訪問看護計画書 (ＩＤ番号, 履歴ＮＯ, 対象年月, 評価有無, 報告書有無, 作成者ＣＤ2) "
                            "values ('0000000042', 3, 202404, 'X', '1', 8)"));
    const auto odd = loaded(3);
    EXPECT_FALSE(odd->HyokaUmu->Value());
    EXPECT_FALSE(odd->ZLKangoHokokusyo->HokokusyoUmu->Value());
    EXPECT_EQ(odd->SakuseisyaCD2->SyokuinName(), QStringLiteral("鈴木 次郎"));
}

TEST_P(PlanModelTest, VisitDaysAreStoredAsOneRowPerKindAndComeBackOnTheirDays)
{
    auto p = plan(2024, 3);
    TZLKangoHokokusyo& report = *p->ZLKangoHokokusyo;
    report.HokokusyoUmu->SetValue(true);
    // Position n of the string is day n: the 1 in third place is March 3, the 4 in last place
    // March 31.
    report.SetHoumonKbnText(QStringLiteral("0010000000000000000000000000004"), ymd(2024, 3, 1));
    // March 3 has kind 1 from the string and is given 4 and 1 here. Two rows are expected for it,
    // so naming kind 1 again adds no third.
    addVisitDay(report, ymd(2024, 3, 3), {QStringLiteral("4"), QStringLiteral("1")});
    // The text x is no number and is stored as -1. The day lies outside the plan's month and the
    // month before, so neither of the two day strings covers it and only its row brings it back.
    addVisitDay(report, ymd(2024, 5, 10), {QStringLiteral("x")});
    ASSERT_TRUE(save(*p));
    EXPECT_EQ(column(QStringLiteral("報告書有無")), QStringLiteral("2"));
    EXPECT_EQ(column(QStringLiteral("報告訪問区分")), QStringLiteral("0010000000000000000000000000004"));
    EXPECT_EQ(column(QStringLiteral("前月報告訪問区分")), QStringLiteral("0000000000000000000000000000000"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書訪問日 where 訪問日 = "
                                         "to_date('2024/03/03','yyyy/mm/dd') and 訪問区分 in (1, 4)")),
              QStringLiteral("2"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 訪問区分 from KANGO.訪問看護計画書訪問日 where 訪問日 = "
                                         "to_date('2024/05/10','yyyy/mm/dd')")),
              QStringLiteral("-1"));

    const auto back = loaded(1);
    const TZLKangoHokokusyo& r = *back->ZLKangoHokokusyo;
    // 31 days of March, 29 of the leap February before, one day of its own in May.
    EXPECT_EQ(r.HoumonDateList->Count(), 31 + 29 + 1);
    // March 3 comes from the day string and from its rows, yet the count above includes it once:
    // rows are merged into days that exist already.
    const TZLHoumonDate* third = r.FindHoumonDateByValue(ymd(2024, 3, 3));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->HoumonKbn->Text(), QStringLiteral("1"));
    EXPECT_EQ(third->HoumonKbnList->Strings(), (QStringList{QStringLiteral("1"), QStringLiteral("4")}));
    const TZLHoumonDate* may = r.FindHoumonDateByValue(ymd(2024, 5, 10));
    ASSERT_NE(may, nullptr);
    EXPECT_EQ(may->HoumonKbnList->Strings(), QStringList{QStringLiteral("-1")});
    EXPECT_EQ(r.GetHoumonKbnText(ymd(2024, 3, 1)), QStringLiteral("0010000000000000000000000000004"));
}

TEST(PlanDayStrings, DayStringsFollowTheDaysOfTheMonth)
{
    struct Case {
        const char* name;
        TDateTime month;
        QString text;
        int days;
        QString expected;
    };
    const QString ones = QString(31, QLatin1Char('1'));
    // The result has 31 places whatever the month. From 31 ones, February 2023 makes 28 days and
    // returns 28 ones and three zeros. The text 0405 gives April 2 kind 4 and April 4 kind 5, and
    // 27 zeros fill places 5 to 31.
    const Case cases[] = {
        {"common February", ymd(2023, 2, 1), ones, 28, QString(28, QLatin1Char('1')) + QStringLiteral("000")},
        {"leap February", ymd(2024, 2, 1), ones, 29, QString(29, QLatin1Char('1')) + QStringLiteral("00")},
        {"thirty-one days", ymd(2024, 1, 1), QStringLiteral("2") + QString(30, QLatin1Char('3')), 31,
         QStringLiteral("2") + QString(30, QLatin1Char('3'))},
        {"empty kinds give 0", ymd(2024, 4, 1), QString(), 30, QString(31, QLatin1Char('0'))},
        {"a short text", ymd(2024, 4, 1), QStringLiteral("0405"), 30, QStringLiteral("0405") + QString(27, QLatin1Char('0'))},
    };
    for (const Case& c : cases) {
        // Each case takes a new report, so that days of an earlier month cannot enter the count.
        TZLKangoHokokusyo report;
        report.SetHoumonKbnText(c.text, c.month);
        EXPECT_EQ(report.HoumonDateList->Count(), c.days) << c.name;
        EXPECT_EQ(report.GetHoumonKbnText(c.month), c.expected) << c.name;
        // Another month's string is all "0".
        EXPECT_EQ(report.GetHoumonKbnText(rtl::incMonth(c.month, 1)), QString(31, QLatin1Char('0'))) << c.name;
    }
}

// Kinds 7 and 8 share a mark and differ only in caption and short name, so a kind cannot be told
// from its mark. The texts 9, 0, a and the empty one give empty results, not an error.
TEST(PlanDayStrings, VisitKindsHaveTheirMarksCaptionsAndShortNames)
{
    struct Case {
        QString kind;
        const char16_t* mark;
        const char16_t* caption;
        const char16_t* shortName;
    };
    const Case cases[] = {
        {QStringLiteral("1"), u"○", u"○：通常訪問", u"訪"},
        {QStringLiteral("2"), u"△", u"△：特別訪問看護指示書に基づく訪問看護", u"特"},
        {QStringLiteral("3"), u"×", u"×：緊急時訪問", u"緊"},
        {QStringLiteral("4"), u"◎", u"◎：１日に２回以上訪問", u"２"},
        {QStringLiteral("5"), u"□", u"□：長時間訪問看護加算を算定した日", u"長"},
        {QStringLiteral("6"), u"レ", u"レ：30分未満の訪問看護", u"30"},
        {QStringLiteral("7"), u"◇", u"◇：理学療法士等", u"理"},
        {QStringLiteral("8"), u"◇", u"◇：作業療法士", u"作"},
        {QStringLiteral("9"), u"", u"", u""},
        {QStringLiteral("0"), u"", u"", u""},
        {QString(), u"", u"", u""},
        {QStringLiteral("a"), u"", u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TZLHoumonDate::GetKbnMark(c.kind), QString::fromUtf16(c.mark)) << c.kind.toStdString();
        EXPECT_EQ(TZLHoumonDate::GetKbnCaption(c.kind), QString::fromUtf16(c.caption)) << c.kind.toStdString();
        EXPECT_EQ(TZLHoumonDate::GetKbnShortName(c.kind), QString::fromUtf16(c.shortName)) << c.kind.toStdString();
    }
}

// Puts a change, a first save and a delete through expectAtomic, each inside a transaction. The
// counts it returns are held against lower bounds, so an operation that did less work than it must
// also fails the test.
TEST_P(PlanModelTest, ASaveAndADeleteFailingAtAnyStatementLeaveTheTablesAsTheyWere)
{
    auto p = plan(2024, 4);
    addProblem(*p, QStringLiteral("一"));
    ASSERT_TRUE(save(*p));

    auto changed = loaded(1);
    addProblem(*changed, QStringLiteral("二"));
    addProblem(*changed, QStringLiteral("三"));
    addVisitDay(*changed->ZLKangoHokokusyo, ymd(2024, 4, 9), {QStringLiteral("1"), QStringLiteral("3")});
    changed->Biko->SetText(QStringLiteral("変更後"));
    // At least six rows have to be written: the plan, three problems and two visit kinds. After
    // the failing tries the save goes through, as the new remark and the three problems below
    // show.
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return changed->SaveToDB(); }); }), 6);
    EXPECT_EQ(column(QStringLiteral("備考")), QStringLiteral("変更後"));
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書問題点")), 3);

    auto fresh = plan(2024, 5);
    addProblem(*fresh, QStringLiteral("新"));
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] {
                  // A save puts the number it took into the key. Clearing it before each try makes
                  // the plan count as new again; with a leftover number the repeat would not be a
                  // first save.
                  fresh->ZXOpenKey()->ZXRirekiNO()->Clear();
                  return inTransaction([&] { return fresh->SaveToDB(); });
              }),
              4);
    // The failed tries used up no number: the plan gets 2, the next after plan 1.
    EXPECT_EQ(fresh->ZXOpenKey()->ZXRirekiNO()->Number(), 2);

    auto doomed = loaded(1);
    // The delete has three tables to clear: the plan, its problems and its visit days. What stays
    // is plan 2 with its one problem; the visit days all belonged to plan 1.
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return doomed->DeleteDB(); }); }), 3);
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書")), 1);
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書問題点")), 1);
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書訪問日")), 0);
}

TEST_P(PlanModelTest, TheLatestPlanOfAMonthHonoursTheHistoryLimitAndTheProject)
{
    // 1: April of the project, 2: May without project, 3: May of another project, 4: June.
    ASSERT_TRUE(save(*plan(2024, 4)));
    ASSERT_TRUE(save(*plan(2024, 5, false)));
    auto other = plan(2024, 5, false);
    other->UnyoGroupID->SetNumber(1);
    other->UnyoProjectID->SetNumber(9);
    ASSERT_TRUE(save(*other));
    ASSERT_TRUE(save(*plan(2024, 6)));

    struct Case {
        int month;
        int limit;
        int expected; // 0: none
    };
    // The month is an upper bound, so 202412 finds the June plan. Plan 2 has no project and still
    // counts; plan 3 of project 9 does not. A limit of 0 or -1 means none, otherwise it is the
    // highest number allowed: limit 3 rules out 4, the project rules out 3, and 2 is left.
    const Case cases[] = {{202405, 0, 2}, {202405, -1, 2}, {202412, 0, 4}, {202412, 3, 2}, {202412, 1, 1}, {202403, 0, 0}};
    for (const Case& c : cases) {
        auto p = plan(2024, 1);
        // Number 99 and the form kind from plan() are leftovers that the lookup must replace, or
        // empty where no plan fits.
        p->ZXOpenKey()->ZXRirekiNO()->SetNumber(99);
        // True says only that the lookup ran. Whether it found a plan is told by the history
        // number, which is null if there is none.
        ASSERT_TRUE(fLoadLatestKeikakusyo(*p, c.month, c.limit));
        if (c.expected == 0) {
            EXPECT_TRUE(p->ZXOpenKey()->ZXRirekiNO()->IsNull()) << c.month;
            EXPECT_TRUE(p->SyosikiKbn->Text().isEmpty());
        } else {
            EXPECT_EQ(p->ZXOpenKey()->ZXRirekiNO()->Number(), c.expected) << c.month << " " << c.limit;
            EXPECT_EQ(p->SyosikiKbn->Text(), QStringLiteral("2"));
        }
    }
    auto byProject = plan(2024, 1);
    // The project comes from the arguments, not from the key, which still says 2. The key's month,
    // January 2024, does not keep out plan 3 of May.
    ASSERT_TRUE(fLoadLatestKeikakusyoByProject(*byProject, 1, 9));
    EXPECT_EQ(byProject->ZXOpenKey()->ZXRirekiNO()->Number(), 3);
}

TEST_P(PlanModelTest, TheCertificationNumberIsTheLatestOneValidInThePlanMonth)
{
    host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 有効期間開始, 有効期間終了) values "
                            "('0000000042', 1, to_date('2023/04/01','yyyy/mm/dd'), to_date('2024/04/10','yyyy/mm/dd'))"));
    host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 有効期間開始, 有効期間終了) values "
                            "('0000000042', 2, to_date('2024/04/11','yyyy/mm/dd'), null)"));
    host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 有効期間開始, 有効期間終了) values "
                            "('0000000042', 3, to_date('2026/01/01','yyyy/mm/dd'), null)"));
    struct Case {
        int year, month, expected;
    };
    // A period counts for a month it covers only in part. April 2024 touches period 1, which ends
    // on the 10th, and period 2, which begins on the 11th; the higher number wins. In January 2025
    // period 3 has not begun, and January 2023 lies before all three.
    for (const Case c : {Case{2024, 3, 1}, Case{2024, 4, 2}, Case{2025, 1, 2}, Case{2023, 1, 0}}) {
        auto p = plan(c.year, c.month);
        p->NinteiNo->SetNumber(77);
        ASSERT_TRUE(pSetKeikakuNinteiNo(*p));
        if (c.expected == 0)
            EXPECT_TRUE(p->NinteiNo->IsNull()) << c.year;
        else
            EXPECT_EQ(p->NinteiNo->Number(), c.expected) << c.year << "/" << c.month;
    }
}

TEST_P(PlanModelTest, TheFormKindFollowsThePeriodThatEndsLast)
{
    QString kind;
    auto p = plan(2024, 4);
    // Without any care movement or nursing status the kind is 1, so a 1 does not prove that a care
    // period exists.
    ASSERT_TRUE(fGetSyosikiKbn(*p, kind));
    EXPECT_EQ(kind, QStringLiteral("1"));

    careMovement(11, QStringLiteral("2023/01/01"), QStringLiteral("2024/04/20"));
    ASSERT_TRUE(fGetSyosikiKbn(*p, kind));
    EXPECT_EQ(kind, QStringLiteral("1"));

    // Nursing begins the day after the care ends. Its open end counts as later than April 20, so
    // April changes to kind 2.
    nursingStatus(12, QStringLiteral("2024/04/21"), QString());
    ASSERT_TRUE(fGetSyosikiKbn(*p, kind));
    EXPECT_EQ(kind, QStringLiteral("2"));

    // In May only the open nursing period is left; in March the care movement ends last.
    auto may = plan(2024, 5);
    ASSERT_TRUE(fGetSyosikiKbn(*may, kind));
    EXPECT_EQ(kind, QStringLiteral("2"));
    auto march = plan(2024, 3);
    ASSERT_TRUE(fGetSyosikiKbn(*march, kind));
    EXPECT_EQ(kind, QStringLiteral("1"));
}

TEST_P(PlanModelTest, TheFormKindPrefersTheCareMovementOnEqualEnds)
{
    // Both periods are open, so neither ends later. Nursing begins a month after care and still
    // does not win: the start plays no part.
    careMovement(11, QStringLiteral("2024/01/01"), QString());
    nursingStatus(12, QStringLiteral("2024/02/01"), QString());
    QString kind;
    auto p = plan(2024, 4);
    ASSERT_TRUE(fGetSyosikiKbn(*p, kind));
    EXPECT_EQ(kind, QStringLiteral("1"));
}

TEST_P(PlanModelTest, TheListOrdersFiltersAndFindsPlans)
{
    // 1: April; 2: May, report 5/20; 3: May without report date; 4: May, report 5/25;
    // 5: June of another project.
    ASSERT_TRUE(save(*plan(2024, 4)));
    for (int reportDay : {20, 0, 25}) {
        auto p = plan(2024, 5);
        if (reportDay != 0) {
            p->ZLKangoHokokusyo->SakuseiDate->SetDate(ymd(2024, 5, reportDay));
            p->ZLKangoHokokusyo->HokokusyoUmu->SetValue(true);
            p->ZLKangoHokokusyo->SakuseisyaCD->SetNumber(8);
        }
        ASSERT_TRUE(save(*p));
    }
    auto other = plan(2024, 6);
    // Only the own field changes, not the key. With the latest month and the highest number this
    // plan would head the list if the project were not filtered.
    other->UnyoProjectID->SetNumber(9);
    ASSERT_TRUE(save(*other));

    // Builds a new view for each call and returns the history numbers joined by commas, so that
    // one comparison checks both the choice and the order. A date of 0 and an empty text mean no
    // filter.
    const auto listed = [&](int order, const QString& report = QString(), TDateTime from = 0, TDateTime to = 0,
                            TDateTime month = 0, bool project = true) {
        TZLKangoKeikakusyoListView view;
        keyOf(*view.ZXOpenKey(), kRecipient, 0);
        if (!project) {
            view.ZXOpenKey()->ZXUnyoGroupID()->Clear();
            view.ZXOpenKey()->ZXUnyoProjectID()->Clear();
        }
        if (month != 0)
            view.ZXOpenKey()->ZXMonthDate()->SetDate(month);
        view.COrder->SetNumber(order);
        view.CHokokusyoUmu->SetText(report);
        if (from != 0)
            view.CTaisyoTukiRange->FrDate()->SetDate(from);
        if (to != 0)
            view.CTaisyoTukiRange->ToDate()->SetDate(to);
        // This is EXPECT because ASSERT returns without a value, which a lambda returning a string
        // does not allow.
        EXPECT_TRUE(view.LoadFromDB());
        QStringList numbers;
        for (int index = 0; index < view.KangoKeikakusyoList->Count(); ++index)
            numbers << view.Keikakusyo(index)->ZXOpenKey()->ZXRirekiNO()->GetValueText();
        return numbers.join(QLatin1Char(','));
    };
    EXPECT_EQ(listed(1), QStringLiteral("4,3,2,1"));
    // Order 2 goes by report date, newest first, with undated plans at the end: 5/25 is plan 4,
    // 5/20 is plan 2, then come 3 and 1.
    EXPECT_EQ(listed(2), QStringLiteral("4,2,3,1"));
    EXPECT_EQ(listed(2, QStringLiteral("2")), QStringLiteral("4,2"));
    EXPECT_EQ(listed(1, QStringLiteral("1")), QStringLiteral("3,1"));
    EXPECT_EQ(listed(1, QString(), ymd(2024, 5, 1)), QStringLiteral("4,3,2"));
    EXPECT_EQ(listed(1, QString(), 0, ymd(2024, 4, 30)), QStringLiteral("1"));
    EXPECT_EQ(listed(1, QString(), 0, 0, ymd(2024, 5, 1)), QStringLiteral("4,3,2"));
    EXPECT_EQ(listed(1, QString(), 0, 0, 0, false), QStringLiteral("5,4,3,2,1"));

    TZLKangoKeikakusyoListView view;
    keyOf(*view.ZXOpenKey(), kRecipient, 0);
    view.COrder->SetNumber(2);
    ASSERT_TRUE(view.LoadFromDB());
    TZLKangoKeikakusyo* found = view.FindByRirekiNO(2);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, view.Keikakusyo(1));
    EXPECT_EQ(found->ZXOpenKey()->ZXMonthDate()->Date(), ymd(2024, 5, 1));
    EXPECT_EQ(found->ZLKangoHokokusyo->SakuseisyaCD->SyokuinName(), QStringLiteral("鈴木 次郎"));
    EXPECT_EQ(found->SakuseisyaCD->SyokuinName(), QStringLiteral("佐藤 一郎"));
    EXPECT_TRUE(found->ZLKangoHokokusyo->HokokusyoUmu->Value());
    EXPECT_EQ(found->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("山田 花子"));
    EXPECT_EQ(found->MondaitenList->Count(), 0);
    // Plan 5 is in the table but was filtered out of this view. The finder searches only the
    // loaded list and returns null for the rest.
    EXPECT_EQ(view.FindByRirekiNO(5), nullptr);
}

// Checks each value twice, in its column by SQL and in a plan loaded afterwards. The SQL check is
// needed because a save and a load that swap the same two columns cancel out and look right to the
// model. A new field belongs in the list that sets it and in the one that reads it back, at the
// same place.
TEST_P(PlanModelTest, EveryFieldOfThePlanAndItsReportGoesToItsOwnColumnAndComesBack)
{
    auto first = plan(2024, 4);
    TZLKangoHokokusyo& report = *first->ZLKangoHokokusyo;
    // Each text its column's name, so that a text in another column shows whose it is.
    const std::vector<std::pair<TZXText*, QString>> texts = {
        {first->RihaMokuhyo, QStringLiteral("看護リハビリ目標")},
        {first->DouiUmu, QStringLiteral("同意有無")},
        {first->Biko, QStringLiteral("備考")},
        {first->HoumonYoteiMemo, QStringLiteral("訪問予定の職種")},
        {first->EiseiZairyoUmu, QStringLiteral("衛生材料有無")},
        {first->EiseiZairyoSyotiNaiyo, QStringLiteral("衛生材料処置内容")},
        {first->EiseiZairyoSyurui, QStringLiteral("衛生材料種類等")},
        {first->EiseiZairyoHituyoryo, QStringLiteral("衛生材料必要量")},
        {first->OtherTantosya, QStringLiteral("その他担当者")},
        {report.KateiKaigoJyokyo, QStringLiteral("報告家庭介護状況等")},
        {report.ByojyoKeika, QStringLiteral("報告病状の経過")},
        {report.KangoRihaNaiyo, QStringLiteral("報告看護リハビリ")},
        {report.TokkiJiko, QStringLiteral("報告特記事項")},
        {report.EiseiZairyoName, QStringLiteral("報告衛生材料名称")},
        {report.EiseiZairyoHindo, QStringLiteral("報告衛生材料頻度")},
        {report.EiseiZairyoSiyoryo, QStringLiteral("報告衛生材料使用量")},
        {report.EiseiZairyoHenkoUmu, QStringLiteral("報告衛生材料変更有無")},
        {report.EiseiZairyoHenkoNaiyo, QStringLiteral("報告衛生材料変更内容")},
        {report.EiseiZairyoUmu, QStringLiteral("報告衛生材料有無")},
        {report.OtherTantosya, QStringLiteral("報告その他担当者")},
        {report.JyohoTeikyoSaki, QStringLiteral("報告情報提供先")},
    };
    // The one-character flags take a digit each instead.
    const auto valueOf = [](const QString& AName) {
        const QStringList flags = {QStringLiteral("同意有無"), QStringLiteral("衛生材料有無"),
                                   QStringLiteral("報告衛生材料変更有無"), QStringLiteral("報告衛生材料有無")};
        const int flag = flags.indexOf(AName);
        // A flag takes 6 plus its place in the list, so 6, 7, 8 or 9; other texts take their
        // column's name. No two texts are equal.
        return flag < 0 ? AName : QString::number(6 + flag);
    };
    for (const auto& [text, name] : texts)
        text->SetText(valueOf(name));
    // Numbers and staff codes each of their own.
    const std::vector<std::pair<TZXNumber*, QString>> numbers = {
        {first->NinteiNo, QStringLiteral("認定ＮＯ")},
        {first->IryouKikanCD, QStringLiteral("医療機関ＣＤ")},
        {first->SinryoKamokuCD, QStringLiteral("診療科目ＣＤ")},
        {first->SyujiiCD, QStringLiteral("主治医ＣＤ")},
        {first->SakuseisyaSikakuID, QStringLiteral("作成者資格ID")},
        {first->SakuseisyaCD2, QStringLiteral("作成者ＣＤ2")},
        {first->SakuseisyaSikakuID2, QStringLiteral("作成者資格ID2")},
        {first->HyokaSakuseisyaCD, QStringLiteral("評価作成者ＣＤ")},
        {report.SakuseisyaCD, QStringLiteral("報告作成者ＣＤ")},
        {report.SakuseisyaSikakuID, QStringLiteral("報告作成者資格ID")},
        {report.SakuseisyaCD2, QStringLiteral("報告作成者ＣＤ2")},
        {report.SakuseisyaSikakuID2, QStringLiteral("報告作成者資格ID2")},
        {report.GafHanteiAtai, QStringLiteral("GAF判定値")},
    };
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i].first->SetNumber(101 + static_cast<int>(i));
    const std::vector<std::pair<TZXDate*, QString>> dates = {
        {first->DouiDate, QStringLiteral("同意年月日")},
        {first->HyokaSakuseiDate, QStringLiteral("評価作成年月日")},
        {report.SakuseiDate, QStringLiteral("報告作成年月日")},
        {report.JyohoTeikyoDate, QStringLiteral("報告情報提供日")},
        {report.GafHanteiDate, QStringLiteral("GAF判定日")},
    };
    for (std::size_t i = 0; i < dates.size(); ++i)
        dates[i].first->SetDate(ymd(2024, 4, 10 + static_cast<int>(i)));
    ASSERT_TRUE(save(*first));

    for (const auto& [text, name] : texts)
        EXPECT_EQ(column(name), valueOf(name)) << name.toStdString();
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(column(numbers[i].second), QString::number(101 + static_cast<int>(i))) << numbers[i].second.toStdString();
    // The expression stands where a column name would, so the date is compared as text in one
    // fixed form on each engine.
    for (std::size_t i = 0; i < dates.size(); ++i)
        EXPECT_EQ(column(QStringLiteral("to_char(%1, 'yyyy/mm/dd')").arg(dates[i].second)),
                  QStringLiteral("2024/04/%1").arg(10 + static_cast<int>(i)))
            << dates[i].second.toStdString();
    EXPECT_EQ(column(QStringLiteral("書式区分")), QStringLiteral("2"));
    EXPECT_EQ(column(QStringLiteral("様式区分")), QStringLiteral("8"));
    EXPECT_EQ(column(QStringLiteral("to_char(作成年月日, 'yyyy/mm/dd')")), QStringLiteral("2024/04/03"));
    EXPECT_EQ(column(QStringLiteral("作成者ＣＤ")), QStringLiteral("7"));
    EXPECT_EQ(column(QStringLiteral("運用グループID")), QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("運用事業ID")), QStringLiteral("2"));

    const auto back = loaded(1);
    const TZLKangoHokokusyo& backReport = *back->ZLKangoHokokusyo;
    const std::vector<TZXText*> backTexts = {
        back->RihaMokuhyo, back->DouiUmu, back->Biko, back->HoumonYoteiMemo, back->EiseiZairyoUmu,
        back->EiseiZairyoSyotiNaiyo, back->EiseiZairyoSyurui, back->EiseiZairyoHituyoryo, back->OtherTantosya,
        backReport.KateiKaigoJyokyo, backReport.ByojyoKeika, backReport.KangoRihaNaiyo, backReport.TokkiJiko,
        backReport.EiseiZairyoName, backReport.EiseiZairyoHindo, backReport.EiseiZairyoSiyoryo,
        backReport.EiseiZairyoHenkoUmu, backReport.EiseiZairyoHenkoNaiyo, backReport.EiseiZairyoUmu,
        backReport.OtherTantosya, backReport.JyohoTeikyoSaki};
    // The loop pairs the two lists by index, so they need the same order. This check stops the
    // test before a shorter list could be read past its end.
    ASSERT_EQ(backTexts.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(backTexts[i]->Text(), valueOf(texts[i].second)) << texts[i].second.toStdString();
    const std::vector<TZXNumber*> backNumbers = {
        back->NinteiNo, back->IryouKikanCD, back->SinryoKamokuCD, back->SyujiiCD, back->SakuseisyaSikakuID,
        back->SakuseisyaCD2, back->SakuseisyaSikakuID2, back->HyokaSakuseisyaCD, backReport.SakuseisyaCD,
        backReport.SakuseisyaSikakuID, backReport.SakuseisyaCD2, backReport.SakuseisyaSikakuID2,
        backReport.GafHanteiAtai};
    ASSERT_EQ(backNumbers.size(), numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(backNumbers[i]->Number(), 101 + static_cast<int>(i)) << numbers[i].second.toStdString();
    // The loop below runs to dates.size(), so this list must have as many entries as dates, in the
    // same order.
    const std::vector<TZXDate*> backDates = {back->DouiDate, back->HyokaSakuseiDate, backReport.SakuseiDate,
                                             backReport.JyohoTeikyoDate, backReport.GafHanteiDate};
    for (std::size_t i = 0; i < dates.size(); ++i)
        EXPECT_EQ(backDates[i]->Date(), ymd(2024, 4, 10 + static_cast<int>(i))) << dates[i].second.toStdString();
}

// Registers the TEST_P cases for the engines testEngines() returns. The PlanDayStrings tests are
// plain TESTs and run once.
INSTANTIATE_TEST_SUITE_P(Engines, PlanModelTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
