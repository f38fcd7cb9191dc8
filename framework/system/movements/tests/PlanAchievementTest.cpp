// Plan achievements: the goals followed up by achievement records and their rows for a
// base date or a range, of the day-service plan and of the facility care plan; rows
// saved and reloaded, saves atomic, on both engines.

#include "framework/core/ZXOpenKey.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/movements/ZBPlanAchieveRec.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

// Fifteen characters each: ten digits and five asterisks. The same text goes into the rows and
// into the recipient filter, and the range test repeats Hanako's as a literal in its SQL, so the
// two must change together. Hanako sorts before Taro, which the expected orders rely on.
const QString kHanako = QStringLiteral("0000000042*****");
const QString kTaro = QStringLiteral("0000000043*****");

// The year is fixed to the one dateSql writes, so a date set on a record and a date stored in a
// row meet when month and day are equal.
TDateTime day(int month, int dayOfMonth)
{
    return rtl::encodeDate(2026, month, dayOfMonth);
}

// Gives an SQL expression, not a value: day 10 of month 5 becomes to_date('2026/5/10',
// 'yyyy/mm/dd'). Statements must insert it without quotes around it.
QString dateSql(int month, int dayOfMonth)
{
    return QStringLiteral("to_date('2026/%1/%2', 'yyyy/mm/dd')").arg(month).arg(dayOfMonth);
}

// Runs once per database engine. Each test gets its own fixture object and host, so the rows one
// test stores through the helpers are set up again by the next test that needs them.
class PlanAchievementTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = std::make_unique<testhost::TestHost>(GetParam());
        // The skip leaves SetUp at once and keeps the test body from running, so no schema is
        // loaded and no row written on an engine that is not there.
        if (!host->available())
            GTEST_SKIP() << qPrintable(host->unavailableReason());
        for (const char* schema : {"BASIC", "GROUPWARE", "DAY", "CAREPLAN"})
            host->loadSchema(QString::fromUtf8(schema));
        // Day service: group 1, business 2; facility: group 5, business 6 serving 12 and 15.
        host->run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS) values (1, 2, 90, null)"));
        host->run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS) values (5, 6, 30, '12,15')"));
        // Business 7 has no organisation list, which is a different case from business 6: its
        // records are expected to read the rows of all organisations.
        host->run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS) values (5, 7, 30, null)"));
    }

    void run(const QString& sql) { host->run(sql); }

    // A day-service plan (event) of the recipient with its goals.
    void dayPlan(int eventID, const QString& recipient, int planNo)
    {
        // The recipient stands only on the event row and the plan number only on the plan row.
        // Group, event date and event ID tie the two together, so both inserts must use the same
        // three values.
        run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID) values (1, %1, %2, '%3')")
                .arg(dateSql(4, 1)).arg(eventID).arg(recipient));
        run(QStringLiteral("insert into DAY.PT通所計画 (運用ID, イベント日, イベントID, 計画NO) values (1, %1, %2, %3)")
                .arg(dateSql(4, 1)).arg(eventID).arg(planNo));
    }

    // The defaults describe a goal that is loaded when its period fits: followed "2" and period
    // kind "1". The bounds are SQL expressions, so a caller passes dateSql(...) or the bare word
    // null for an open end.
    void dayGoal(int eventID, int kadai, const char* text, QString from, QString to, const char* followed = "2",
                 const char* periodKind = "1", int order = 1)
    {
        // The first three arg calls fill %1 to %3, the call with five texts fills %4 to %8 in one
        // pass, and the last fills %9. %4 is used twice: 歩行 also gives the short-term goal 歩行の目標.
        run(QStringLiteral("insert into DAY.PT通所計画課題 (運用ID, イベント日, イベントID, 課題ID, 課題, 短期目標, 短期目標開始日, 短期目標終了日, "
                           "短期目標実績管理区分, 短期目標期間区分, 順位) values (1, %1, %2, %3, '%4', '%4の目標', %5, %6, '%7', '%8', %9)")
                .arg(dateSql(4, 1)).arg(eventID).arg(kadai).arg(QString::fromUtf8(text), from, to, QString::fromUtf8(followed),
                                                                   QString::fromUtf8(periodKind)).arg(order));
    }

    // Sets only the key and the operation type, which selects the plan store: 90 is used for the
    // day service and 30 for the facility. No date or recipient is set; each test adds the filters
    // it needs before loading, saving or deleting.
    std::unique_ptr<TZBPlanAchieveRec> achievements(int type, int group, int project)
    {
        auto rec = std::make_unique<TZBPlanAchieveRec>();
        rec->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
        rec->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
        rec->CUnyoTypeID->SetNumber(type);
        return rec;
    }

    // Commits when the work returns true and rolls back when it returns false, then hands the
    // result on. A refused save therefore leaves the rows as they were.
    bool inTransaction(const std::function<bool()>& work)
    {
        host->database().startTransaction();
        const bool done = work();
        done ? host->database().commit() : host->database().rollback();
        return done;
    }

    // Writes each goal as plan number/goal ID:text, for example 3/2:入浴. The list order is kept, so
    // comparing the text checks the sorting as well as the selection.
    static QString goals(const TZBPlanAchieveRec& rec)
    {
        QStringList listed;
        for (int index = 0; index < rec.V_PlanMokuhyoList->Count(); ++index) {
            const TZBPlanMokuhyo& goal = *rec.Mokuhyo(index);
            listed << QStringLiteral("%1/%2:%3").arg(goal.KeikakuNO->Number()).arg(goal.KadaiID->Number()).arg(goal.V_Kadai->Text());
        }
        return listed.join(QLatin1Char(','));
    }

    // Writes each row as goal ID@day of the month=level, so 1@10=A is goal 1 on the 10th with
    // level A. The month is left out; the rows compared here all lie in May.
    static QString details(const TZBPlanAchieveRec& rec)
    {
        QStringList listed;
        for (int index = 0; index < rec.PlanAchieveRecDetaList->Count(); ++index) {
            const TZBPlanAchieveRecDeta& detail = *rec.Detail(index);
            listed << QStringLiteral("%1@%2=%3").arg(detail.KadaiID->Number()).arg(rtl::toQDate(detail.RecDate->Date()).day()).arg(detail.AchieveID->Text());
        }
        return listed.join(QLatin1Char(','));
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(PlanAchievementTest, DayServiceGoalsAreSelectedByTheirShortTermPeriod)
{
    dayPlan(1, kHanako, 3);
    // Goal 1 gets order 2 and goal 2 gets order 1, so the expected 3/2 before 3/1 shows that the
    // order column decides and not the goal ID.
    dayGoal(1, 1, "歩行", dateSql(4, 1), dateSql(5, 31), "2", "1", 2);
    dayGoal(1, 2, "入浴", dateSql(5, 10), dateSql(6, 30), "2", "1", 1);
    dayGoal(1, 3, "終了済", dateSql(3, 1), dateSql(5, 9));
    // This goal and the next cover all the dates tested, yet appear in no expected list: this one
    // because of its followed value "1", the next because of its period kind "2".
    dayGoal(1, 4, "記録なし", dateSql(4, 1), "null", "1");
    dayGoal(1, 5, "長期", dateSql(4, 1), "null", "2", "2");
    dayPlan(2, kTaro, 1);
    dayGoal(2, 1, "会話", dateSql(4, 1), "null");

    // A date of 0 stands for a filter that is not set. On 5/9 the goal ending that day still
    // counts and 入浴, starting on 5/10, does not. For June, 歩行 has ended on 5/31 and only 入浴
    // overlaps. With no recipient, Hanako's plan 3 comes before Taro's plan 1, so plan numbers do
    // not lead the sorting.
    const struct {
        const char* name;
        TDateTime base;
        TDateTime from, to;
        QString recipient;
        const char* expected;
    } cases[] = {
        // A goal ended the day before is not loaded; one starting on the day is.
        {"baseDate", day(5, 10), 0, 0, kHanako, "3/2:入浴,3/1:歩行"},
        {"dayBefore", day(5, 9), 0, 0, kHanako, "3/3:終了済,3/1:歩行"},
        {"range", 0, day(6, 1), day(6, 30), kHanako, "3/2:入浴"},
        {"everyone", day(5, 10), 0, 0, QString(), "3/2:入浴,3/1:歩行,1/1:会話"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rec = achievements(90, 1, 2);
        if (c.base != 0)
            rec->CKijunDate->SetDate(c.base);
        if (c.from != 0)
            rec->CKijunDateRange->FrDate()->SetDate(c.from);
        if (c.to != 0)
            rec->CKijunDateRange->ToDate()->SetDate(c.to);
        rec->CRiyosyaID->SetText(c.recipient);
        ASSERT_TRUE(rec->LoadFromDB());
        EXPECT_EQ(goals(*rec), QString::fromUtf8(c.expected));
    }
}

TEST_P(PlanAchievementTest, DayServiceAchievementsAreSavedForTheBaseDateAndFoundPerGoal)
{
    dayPlan(1, kHanako, 3);
    dayGoal(1, 1, "歩行", dateSql(4, 1), "null");
    dayGoal(1, 2, "入浴", dateSql(4, 1), "null");
    dayPlan(2, kTaro, 1);
    dayGoal(2, 1, "会話", dateSql(4, 1), "null");
    // Taro's row of the same day and Hanako's row of the day before stay untouched.
    run(QStringLiteral("insert into DAY.PT通所計画達成記録 (運用ID, イベント日, イベントID, 課題ID, 記録日, 目標達成度ID) values (1, %1, 2, 1, %2, 'B')")
            .arg(dateSql(4, 1), dateSql(5, 10)));
    run(QStringLiteral("insert into DAY.PT通所計画達成記録 (運用ID, イベント日, イベントID, 課題ID, 記録日, 目標達成度ID) values (1, %1, 1, 1, %2, 'C')")
            .arg(dateSql(4, 1), dateSql(5, 9)));

    auto rec = achievements(90, 1, 2);
    rec->CKijunDate->SetDate(day(5, 10));
    rec->CRiyosyaID->SetText(kHanako);
    ASSERT_TRUE(rec->LoadFromDB());
    ASSERT_EQ(goals(*rec), QStringLiteral("3/1:歩行,3/2:入浴"));
    // Hanako has a row for 5/9, but the base date is 5/10, so the list starts empty and the rows
    // added below are the only ones to be saved.
    EXPECT_EQ(details(*rec), QString());
    for (int index = 0; index < rec->V_PlanMokuhyoList->Count(); ++index) {
        const TZBPlanMokuhyo& goal = *rec->Mokuhyo(index);
        auto& detail = *zx::zx_cast<TZBPlanAchieveRecDeta>(rec->PlanAchieveRecDetaList->ZXAdd());
        // The goal's key carries the event date and event ID to the new row. Goal ID and record
        // date are not part of it and are set separately; together they identify the stored row.
        detail.OpenKeyAssign(goal.ZXOpenKey());
        detail.KadaiID->SetNumber(goal.KadaiID->Number());
        detail.RecDate->SetDate(day(5, 10));
        detail.AchieveID->SetText(index == 0 ? QStringLiteral("A") : QStringLiteral("B"));
        // The quotes inside the remark check that the text survives the trip through SQL; it is
        // compared again after the reload.
        detail.Biko->SetText(QStringLiteral("達成'度'"));
    }
    // The count depends on the statements a save issues: one read, one delete, two inserts, two
    // for the claim and two guard reads make 8. A change to the save that adds or drops a
    // statement changes this number.
    const int failures = db::testing::expectAtomic(host->database(), [&] { return inTransaction([&] { return rec->SaveToDB(); }); });
    EXPECT_EQ(failures, 8) << "the recipient's events read, their rows of the day deleted, two rows inserted; the guard's "
                              "claim of the day none was stored for (two statements) and its reads of the rows before "
                              "and at the commit";
    // Saved twice (the second time after the first committed): replaced, not doubled.
    ASSERT_TRUE(inTransaction([&] { return rec->SaveToDB(); }));

    auto loaded = achievements(90, 1, 2);
    loaded->CKijunDate->SetDate(day(5, 10));
    loaded->CRiyosyaID->SetText(kHanako);
    ASSERT_TRUE(loaded->LoadFromDB());
    EXPECT_EQ(details(*loaded), QStringLiteral("1@10=A,2@10=B"));
    EXPECT_EQ(loaded->Detail(0)->Biko->Text(), QStringLiteral("達成'度'"));
    // A day-service row is looked up by event ID, day, goal ID and event date. The organisation
    // and history number are 0 and the recipient is empty, as those belong to facility rows.
    const TZBPlanAchieveRecDeta* found = loaded->FindDetail(1, 0, day(5, 10), 2, 0, QString(), day(4, 1));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->AchieveID->Text(), QStringLiteral("B"));
    EXPECT_EQ(loaded->FindDetail(2, 0, day(5, 10), 2, 0, QString(), day(4, 1)), nullptr) << "another plan's event";
    EXPECT_EQ(loaded->FindDetail(1, 0, day(5, 11), 2, 0, QString(), day(4, 1)), nullptr) << "another day";
    // Four rows are the two stored at the start, Taro's of 5/10 and Hanako's of 5/9, plus the two
    // saved. A second save that only inserted would have made six.
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from DAY.PT通所計画達成記録")), QStringLiteral("4"));
    EXPECT_EQ(host->scalar(QStringLiteral("select 目標達成度ID from DAY.PT通所計画達成記録 where イベントID = 2")), QStringLiteral("B"));
}

TEST_P(PlanAchievementTest, WithoutBaseDateOrRecipientNothingIsDeletedBeforeTheInsert)
{
    dayPlan(1, kHanako, 3);
    run(QStringLiteral("insert into DAY.PT通所計画達成記録 (運用ID, イベント日, イベントID, 課題ID, 記録日, 目標達成度ID) values (1, %1, 1, 1, %2, 'C')")
            .arg(dateSql(4, 1), dateSql(5, 10)));
    auto rec = achievements(90, 1, 2);
    // The recipient is set but no base date or range, so the save has no days to clear. The row
    // already stored for goal 1 must outlive it.
    rec->CRiyosyaID->SetText(kHanako);
    auto& detail = *zx::zx_cast<TZBPlanAchieveRecDeta>(rec->PlanAchieveRecDetaList->ZXAdd());
    // No goal was loaded to take a key from, so the event of 4/1 with ID 1 is entered by hand.
    // Goal 2 is used because goal 1 already has a row on 5/10.
    detail.ZXOpenKey()->ZXEventDate()->SetDate(day(4, 1));
    detail.ZXOpenKey()->ZXEventID()->SetNumber(1);
    detail.KadaiID->SetNumber(2);
    detail.RecDate->SetDate(day(5, 10));
    ASSERT_TRUE(inTransaction([&] { return rec->SaveToDB(); }));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from DAY.PT通所計画達成記録")), QStringLiteral("2"));
    // Base date and recipient are both set here, so the refusal comes from type 40 alone.
    auto other = achievements(40, 1, 2);
    other->CKijunDate->SetDate(day(5, 10));
    other->CRiyosyaID->SetText(kHanako);
    EXPECT_FALSE(inTransaction([&] { return other->DeleteDB(); })) << "an operation type without a plan store";
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from DAY.PT通所計画達成記録")), QStringLiteral("2"));
}

// Loaded for a range of days, the recipient's rows of those days are replaced by the list:
// a changed row is written once, a row taken out of the list is gone, the rows of other
// days and recipients stay; a row of the range changed meanwhile by another workstation
// refuses the save.
TEST_P(PlanAchievementTest, ARangeLoadedIsReplacedWhole)
{
    // Both plan stores go through the same steps. The row texts list the key columns in the order
    // in which the inserts below give their values, so the two must be kept in step.
    const struct {
        const char* name;
        int type, group, project;
        const char* row;     // an achievement row's columns before 記録日 and 目標達成度ID
        const char* table;
        const char* ofHanako; // Hanako's rows of the plan
        int others;           // rows of other recipients or organisations
    } cases[] = {
        {"dayService", 90, 1, 2, "運用ID, イベント日, イベントID, 課題ID", "DAY.PT通所計画達成記録", "イベントID = 1", 1},
        {"facility", 30, 5, 6, "サービス機関ＣＤ, ＩＤ番号, 履歴ＮＯ, 課題ＮＯ", "CAREPLAN.K施設計画達成記録",
         "サービス機関ＣＤ = 12 and ＩＤ番号 = '0000000042*****'", 2},
    };
    // The day-service rows name no recipient, so these events are what ties event 1 to Hanako. No
    // goals are stored in this test: achievement rows load without them.
    dayPlan(1, kHanako, 3);
    dayPlan(2, kTaro, 1);
    const auto insert = [&](const char* table, const char* columns, const QString& values, int dayOfMonth, const char* level) {
        run(QStringLiteral("insert into %1 (%2, 記録日, 目標達成度ID) values (%3, %4, '%5')")
                .arg(QString::fromUtf8(table), QString::fromUtf8(columns), values, dateSql(5, dayOfMonth), QString::fromUtf8(level)));
    };
    // The 9th, 10th and 11th fall in the range loaded below, and the 20th lies outside it to show
    // that a save leaves it alone.
    for (int dayOfMonth : {9, 10, 11, 20}) {
        insert("DAY.PT通所計画達成記録", cases[0].row, QStringLiteral("1, %1, 1, 1").arg(dateSql(4, 1)), dayOfMonth, "A");
        insert("CAREPLAN.K施設計画達成記録", cases[1].row, QStringLiteral("12, '%1', 1, 1").arg(kHanako), dayOfMonth, "A");
    }
    insert("DAY.PT通所計画達成記録", cases[0].row, QStringLiteral("1, %1, 2, 1").arg(dateSql(4, 1)), 10, "T");
    insert("CAREPLAN.K施設計画達成記録", cases[1].row, QStringLiteral("15, '%1', 2, 1").arg(kTaro), 10, "T");
    // Hanako herself, but in organisation 20, which business 6 does not serve. With Taro's row it
    // makes the 2 others of the facility case.
    insert("CAREPLAN.K施設計画達成記録", cases[1].row, QStringLiteral("20, '%1', 1, 1").arg(kHanako), 10, "O");

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString table = QString::fromUtf8(c.table);
        const QString hanako = QString::fromUtf8(c.ofHanako);
        // Builds the same filter for both records: the range 5/9 to 5/11 for Hanako, with no base
        // date.
        const auto ranged = [&] {
            auto rec = achievements(c.type, c.group, c.project);
            rec->CKijunDateRange->FrDate()->SetDate(day(5, 9));
            rec->CKijunDateRange->ToDate()->SetDate(day(5, 11));
            rec->CRiyosyaID->SetText(kHanako);
            return rec;
        };
        auto rec = ranged();
        ASSERT_TRUE(rec->LoadFromDB());
        ASSERT_EQ(details(*rec), QStringLiteral("1@9=A,1@10=A,1@11=A"));
        rec->Detail(0)->AchieveID->SetText(QStringLiteral("Z"));
        // Index 2 is the row of the 11th. The list now holds the 9th, changed to Z, and the 10th,
        // unchanged.
        rec->PlanAchieveRecDetaList->Delete(2);
        ASSERT_TRUE(inTransaction([&] { return rec->SaveToDB(); }));
        // Four rows less the deleted 11th leave three: the 9th, the 10th and the 20th.
        EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from %1 where %2").arg(table, hanako)), QStringLiteral("3"));
        EXPECT_EQ(host->scalar(QStringLiteral("select 目標達成度ID from %1 where %2 and 記録日 = %3").arg(table, hanako, dateSql(5, 9))),
                  QStringLiteral("Z"));
        EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from %1 where %2 and 記録日 = %3").arg(table, hanako, dateSql(5, 11))),
                  QStringLiteral("0"));
        EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from %1 where %2 and 記録日 = %3").arg(table, hanako, dateSql(5, 20))),
                  QStringLiteral("1"));
        EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from %1").arg(table)), QString::number(3 + c.others));

        // Loaded after the first save was committed, so it holds the current rows until the update
        // below changes the 10th behind it.
        auto stale = ranged();
        ASSERT_TRUE(stale->LoadFromDB());
        run(QStringLiteral("update %1 set 目標達成度ID = 'W' where %2 and 記録日 = %3").arg(table, hanako, dateSql(5, 10)));
        // Only the 9th is edited, while the other change hit the 10th. The save must still fail,
        // because it would replace the whole range and overwrite W with the old level. The 9th
        // keeps Z, not S.
        stale->Detail(0)->AchieveID->SetText(QStringLiteral("S"));
        EXPECT_FALSE(inTransaction([&] { return stale->SaveToDB(); })) << "another day of the range changed meanwhile";
        EXPECT_EQ(host->scalar(QStringLiteral("select 目標達成度ID from %1 where %2 and 記録日 = %3").arg(table, hanako, dateSql(5, 9))),
                  QStringLiteral("Z"));
    }
}

TEST_P(PlanAchievementTest, FacilityGoalsAndAchievementsOfTheBusinessOrganisations)
{
    // Organisations 12 and 15 belong to business 6; 20 does not.
    for (const auto& [kikan, recipient, history, plan] :
         {std::tuple{12, kHanako, 1, 7}, std::tuple{15, kTaro, 2, 8}, std::tuple{20, kHanako, 1, 9}}) {
        run(QStringLiteral("insert into CAREPLAN.Kケアプランメイン (サービス機関ＣＤ, ＩＤ番号, 履歴ＮＯ, 計画ＮＯ) values (%1, '%2', %3, %4)")
                .arg(kikan).arg(recipient).arg(history).arg(plan));
        // The organisation fills %1 in both places, so the goal text becomes 離床12, 離床15 or 離床20
        // and shows where a loaded goal came from. The achievement levels A12, A15 and A20 do the
        // same.
        run(QStringLiteral("insert into CAREPLAN.K施設サービス計画2_1 (サービス機関ＣＤ, ＩＤ番号, 履歴ＮＯ, 課題ＮＯ, 課題, 短期目標, 短期期間開始, 短期期間終了, "
                           "短期目標実績管理区分, 短期期間区分, 順位) values (%1, '%2', %3, 1, '離床%1', '目標', %4, null, '2', '1', 1)")
                .arg(kikan).arg(recipient).arg(history).arg(dateSql(4, 1)));
        run(QStringLiteral("insert into CAREPLAN.K施設計画達成記録 (サービス機関ＣＤ, ＩＤ番号, 履歴ＮＯ, 課題ＮＯ, 記録日, 目標達成度ID) "
                           "values (%1, '%2', %3, 1, %4, 'A%1')")
                .arg(kikan).arg(recipient).arg(history).arg(dateSql(5, 10)));
    }
    // No recipient is set, so the organisation list 12,15 is the only thing that keeps Hanako's
    // rows of organisation 20 out.
    auto business = achievements(30, 5, 6);
    business->CKijunDate->SetDate(day(5, 10));
    ASSERT_TRUE(business->LoadFromDB());
    EXPECT_EQ(goals(*business), QStringLiteral("7/1:離床12,8/1:離床15"));
    EXPECT_EQ(details(*business), QStringLiteral("1@10=A12,1@10=A15"));
    // A facility row is looked up by organisation, day, goal ID, history number and recipient;
    // event ID and event date are 0. Taro's row has history number 2, so asking for 1 finds
    // nothing.
    const TZBPlanAchieveRecDeta* found = business->FindDetail(0, 15, day(5, 10), 1, 2, kTaro, 0);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->AchieveID->Text(), QStringLiteral("A15"));
    EXPECT_EQ(business->FindDetail(0, 15, day(5, 10), 1, 1, kTaro, 0), nullptr) << "another history number";

    // Hanako's A20 comes before Taro's A15, which sorting by organisation number first would turn
    // round.
    auto every = achievements(30, 5, 7);
    every->CKijunDate->SetDate(day(5, 10));
    ASSERT_TRUE(every->LoadFromDB());
    EXPECT_EQ(details(*every), QStringLiteral("1@10=A12,1@10=A20,1@10=A15"))
        << "a business without organisations reads every organisation's rows, by recipient";

    // Hanako's rows of the day, of the business's organisations only, are replaced.
    auto hanako = achievements(30, 5, 6);
    hanako->CKijunDate->SetDate(day(5, 10));
    hanako->CRiyosyaID->SetText(kHanako);
    ASSERT_TRUE(hanako->LoadFromDB());
    ASSERT_EQ(hanako->PlanAchieveRecDetaList->Count(), 1);
    hanako->Detail(0)->AchieveID->SetText(QStringLiteral("Z"));
    // Compared with the 8 of the day service, there is one insert instead of two and no claim of
    // two statements, as the day already has a row, but the guard reads the organisations once
    // more: 8 - 1 - 2 + 1 = 6.
    const int failures = db::testing::expectAtomic(host->database(), [&] { return inTransaction([&] { return hanako->SaveToDB(); }); });
    EXPECT_EQ(failures, 6) << "organisations read, the day's rows deleted, one inserted; the organisations of the "
                              "guard read and its reads of the rows before and at the commit";
    EXPECT_EQ(host->scalar(QStringLiteral("select 目標達成度ID from CAREPLAN.K施設計画達成記録 where サービス機関ＣＤ = 12")), QStringLiteral("Z"));
    // The delete must be limited to the business's organisations. By recipient and day alone it
    // would also remove this row, and the total below would be 2 instead of 3.
    EXPECT_EQ(host->scalar(QStringLiteral("select 目標達成度ID from CAREPLAN.K施設計画達成記録 where サービス機関ＣＤ = 20")), QStringLiteral("A20"));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from CAREPLAN.K施設計画達成記録")), QStringLiteral("3"));
}

// Without this the parameterised tests would have no engine to run on. Each test is created once
// per engine, with the engine's name as part of its own.
INSTANTIATE_TEST_SUITE_P(Engines, PlanAchievementTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
