// The event list: events by hierarchy, recipient, period, on a date, of the last days
// and of the user's ranges, with recipients' names and business-kind names; the
// care-plan window; the newer-than check to the minute; and the recipient-business
// lock taken when one recipient's events are listed.

#include "SystemTestSupport.h"

#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserRange.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/system/ZXEventRec.h"
#include "framework/system/ZXEventRecListView.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

// The year is fixed, so tests tell target dates apart by month and day: day(4, 10) is 10 April
// 2024.
TDateTime day(int month, int dayOfMonth)
{
    return rtl::encodeDate(2024, month, dayOfMonth);
}

// Each test stores rows with event(), sets conditions on a list from view(), and compares the text
// load() returns, which carries both the events listed and their order.
class EventListViewTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    // The master rows are uneven on purpose of the checks: recipient R1 has a name and R2 none,
    // project 2 has operation type 10 and project 5 type 20, and kind 7 is named while kind 8 is
    // not.
    void SetUp() override
    {
        host = systemtest::makeHost(GetParam());
        // GTEST_SKIP returns from SetUp, so on an engine that is not available neither the inserts
        // below nor the test body run.
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) "
                                 "values ('R1', '佐藤', '花子', 'サトウ', 'ハナコ', '2')"));
        // Type 10 lets the range restriction show this project to a user without ranges; it is
        // also the type that the kind name and FindEventRec go by.
        host->run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業略名, 運用種別ID) "
                                 "values (1, 2, '特養', 10)"));
        // With type 20 this project appears under the range restriction just when a range names
        // it.
        host->run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業略名, 運用種別ID) "
                                 "values (1, 5, '通所', 20)"));
        host->run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID) "
                                 "values (1, 2, 3, 'ケア記録', 40)"));
        // The kind's name hangs on type and program, not on project and task: project 2 gives type
        // 10, task 3 gives program 40, and kind 7 under that pair is 食事.
        host->run(QStringLiteral("insert into GROUPWARE.UT業務区分 (運用種別ID, プログラムID, 業務区分ID, 業務区分名) "
                                 "values (10, 40, 7, '食事')"));
    }

    // An event of task (1, project, 3) for the recipient on a target date, updated
    // AUpdated days ago (a fraction for a time of day).
    void event(int id, int project, const QString& recipient, TDateTime target, const QString& updated,
               int kind = 0)
    {
        // The one date fills the target date and both ends of the target period, so each event's
        // period is a single day.
        const QString date = rtl::toQDate(target).toString(QStringLiteral("yyyy/MM/dd"));
        // Each arg() fills the lowest marker still left, so the calls must keep the order %1 to
        // %6; %3 stands three times and is filled by one call. The update time goes in unquoted,
        // as an SQL expression such as SYSDATE - 1. An empty recipient and kind 0 are stored as
        // null.
        host->run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 主体ID, 利用者ID, "
                                 "時間範囲ID, 対象日, 対象期間S, 対象期間E, 運用事業ID, 運用業務ID, 業務区分ID, 次回有無, "
                                 "更新日時) values (1, to_date('2024/06/01', 'YYYY/MM/DD'), %1, 1, %2, 1, "
                                 "to_date('%3', 'YYYY/MM/DD'), to_date('%3', 'YYYY/MM/DD'), to_date('%3', 'YYYY/MM/DD'), "
                                 "%4, 3, %5, '1', %6)")
                      .arg(id)
                      .arg(recipient.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + recipient + QLatin1Char('\''))
                      .arg(date)
                      .arg(project)
                      .arg(kind == 0 ? QStringLiteral("null") : QString::number(kind))
                      .arg(updated));
    }

    // Group 1 is the group event() stores under. A new list starts without the other conditions,
    // so tests take a fresh one where earlier settings must not carry over.
    std::unique_ptr<TZXEventRecListView> view()
    {
        auto list = std::make_unique<TZXEventRecListView>();
        list->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        return list;
    }

    // The IDs are joined in list order, so one string comparison checks content and sorting
    // together: "2 1" differs from "1 2". An empty list gives an empty string.
    static QString ids(const TZXEventRecListView& list)
    {
        QStringList texts;
        for (int index = 0; index < list.EventRecList()->Count(); ++index)
            texts << static_cast<TZXEventRec*>(list.EventRecList()->Items(index))->GetEventID()->GetNumberText();
        return texts.join(QLatin1Char(' '));
    }

    // A failed load is recorded without ending the test, because gtest's ASSERT macros cannot be
    // used in a function that returns a value. Some tests call this again on the same list after
    // changing a condition, and expect the new result alone.
    QString load(TZXEventRecListView& list)
    {
        EXPECT_TRUE(list.LoadFromDB());
        return ids(list);
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(EventListViewTest, EventsAreListedWithRecipientsAndBusinessKinds)
{
    event(1, 2, QStringLiteral("R1"), day(4, 10), QStringLiteral("SYSDATE"), 7);
    // No recipient and no kind: the event must still be listed although there is no name to look
    // up for either.
    event(2, 2, QString(), day(4, 11), QStringLiteral("SYSDATE"));
    auto list = view();
    EXPECT_EQ(load(*list), QStringLiteral("2 1")) << "newest key first";
    // Index 1 is event 1, the one with a recipient and a kind, since event 2 sorts ahead of it.
    const auto* first = static_cast<TZXEventRec*>(list->EventRecList()->Items(1));
    const TZXOpenKey& key = *first->ZXOpenKey();
    EXPECT_EQ(key.ZXRiyosyaID()->RiyosyaName(), QStringLiteral("佐藤 花子"));
    EXPECT_EQ(key.ZXRiyosyaID()->RiyosyaKanaName(), QStringLiteral("サトウ ハナコ"));
    EXPECT_EQ(key.ZXRiyosyaID()->Seibetu(), QStringLiteral("2"));
    EXPECT_EQ(first->GyomuKbnName()->Text(), QStringLiteral("食事"));
    EXPECT_EQ(first->UnyoGyomuName()->Text(), QStringLiteral("ケア記録"));
    EXPECT_TRUE(key.ZXKikanID()->IsNull()) << "-1 in the view reads as no organisation";
    EXPECT_TRUE(first->Exists()->Value());
    // Both events belong to this task, so the lookup has to choose, and index 0 is event 2. With
    // program 41 in place of 40 nothing matches and the result is null.
    EXPECT_EQ(list->FindEventRec(1, 2, 10, 40), list->EventRecList()->Items(0)) << "the first listed of the task";
    EXPECT_EQ(list->FindEventRec(1, 2, 10, 41), nullptr);
}

// The three events differ in project, recipient, kind and date, so each condition leaves a
// different set.
TEST_P(EventListViewTest, TheHierarchyFiltersNestAndTheRecipientAndPeriodFilter)
{
    event(1, 2, QStringLiteral("R1"), day(4, 10), QStringLiteral("SYSDATE"), 7);
    event(2, 2, QStringLiteral("R2"), day(4, 20), QStringLiteral("SYSDATE"), 8);
    event(3, 5, QStringLiteral("R1"), day(5, 1), QStringLiteral("SYSDATE"));

    auto list = view();
    list->ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(3);
    list->GyomuKbnID()->SetNumber(7);
    EXPECT_EQ(load(*list), QStringLiteral("3 2 1")) << "without a project neither task nor business kind filters";

    // Now the conditions set earlier take effect: event 3 drops out by its project 5 and event 2
    // by its kind 8.
    list->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(2);
    EXPECT_EQ(load(*list), QStringLiteral("1"));
    // Kind 7 is still set on the list but no longer applies, which brings back event 2 with kind
    // 8.
    list->ZXOpenKey()->ZXUnyoGyomuID()->SetIsNull(true);
    EXPECT_EQ(load(*list), QStringLiteral("2 1")) << "without a task no business kind";

    auto recipient = view();
    recipient->ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("R1"));
    EXPECT_EQ(load(*recipient), QStringLiteral("3 1"));

    // 15 to 30 April takes in event 2 on the 20th; event 1 on the 10th lies before it and event 3
    // on 1 May after it.
    auto period = view();
    period->ZXOpenKey()->ZXDateRange()->FrDate()->SetDate(day(4, 15));
    period->ZXOpenKey()->ZXDateRange()->ToDate()->SetDate(day(4, 30));
    EXPECT_EQ(load(*period), QStringLiteral("2"));

    auto onDate = view();
    onDate->OnDate()->SetDate(day(5, 1));
    EXPECT_EQ(load(*onDate), QStringLiteral("3"));

    auto sorted = view();
    sorted->SortKind()->SetNumber(elsHierarchy);
    EXPECT_EQ(load(*sorted), QStringLiteral("1 2 3"));
}

TEST_P(EventListViewTest, RecentModeListsTheLatestUpdatesOfTheLastDays)
{
    event(1, 2, QStringLiteral("R1"), day(4, 1), QStringLiteral("SYSDATE - 8"));
    // Midnight six days ago is the very start of a seven-day window that counts today, so this
    // event sits on the edge. Event 1, eight days back, is outside at whatever time of day the
    // test runs.
    event(2, 2, QStringLiteral("R1"), day(4, 2), QStringLiteral("TRUNC(SYSDATE) - 6"));
    event(3, 2, QStringLiteral("R1"), day(4, 3), QStringLiteral("SYSDATE - 1"));
    event(4, 2, QStringLiteral("R1"), day(4, 4), QStringLiteral("SYSDATE - 2"));
    auto list = view();
    list->RecentMode = true;
    list->RecentDays()->SetNumber(7);
    list->MaxRows()->SetNumber(50);
    // Recent mode overrides this sort kind: the order expected is by update time, one day ago (3),
    // two days (4), then six (2).
    list->SortKind()->SetNumber(elsHierarchy);
    EXPECT_EQ(load(*list), QStringLiteral("3 4 2")) << "within 7 days counting today, latest update first";
    // The limit must cut after sorting, so that the event dropped is 2, with the oldest update.
    list->MaxRows()->SetNumber(2);
    EXPECT_EQ(load(*list), QStringLiteral("3 4"));
}

TEST_P(EventListViewTest, TheRangeRestrictionShowsOpenProjectsAndTheUsersRanges)
{
    event(1, 2, QStringLiteral("R1"), day(4, 1), QStringLiteral("SYSDATE"));
    event(2, 5, QStringLiteral("R1"), day(4, 2), QStringLiteral("SYSDATE"));
    auto list = view();
    list->RangeRestriction()->SetValue(true);
    EXPECT_EQ(load(*list), QStringLiteral("1")) << "a user without ranges sees operation-type-10 projects only";
    // The pair is group 1, project 5. A range adds to the open projects and does not replace them,
    // so event 1 stays listed.
    list->SetTantoRanges({{1, 5}});
    EXPECT_EQ(load(*list), QStringLiteral("2 1"));
}

// A screen that asks for the range restriction gives no ranges: they are the signed-in
// user's.
TEST_P(EventListViewTest, TheRangeRestrictionTakesTheSignedInUsersRanges)
{
    event(1, 2, QStringLiteral("R1"), day(4, 1), QStringLiteral("SYSDATE"));
    event(2, 5, QStringLiteral("R1"), day(4, 2), QStringLiteral("SYSDATE"));
    // Project 6 has no operation type and is in no range, so this event must stay out.
    event(3, 6, QStringLiteral("R1"), day(4, 3), QStringLiteral("SYSDATE"));
    const testhost::SignedIn signedIn(*host, 101, 501);
    // This entry makes the same pair as {1, 5} given to SetTantoRanges, but on the signed-in user;
    // the list itself is given no ranges.
    auto* range = static_cast<TZXTantoRange*>(host->context().clMenu->User()->TantoRangeList()->ZXAdd());
    range->UnyoGroupID()->SetNumber(1);
    range->UnyoProjectID()->SetNumber(5);
    auto list = view();
    list->RangeRestriction()->SetValue(true);
    EXPECT_EQ(load(*list), QStringLiteral("2 1"));
}

// Event IDs equal the day of the month, so the expected strings read as dates: 6 to 16 are in
// April and 31 is 31 March.
TEST_P(EventListViewTest, TheCarePlanWindowSelectsByThePeriodsEnd)
{
    for (int dayOfMonth : {6, 7, 15, 16})
        event(dayOfMonth, 2, QStringLiteral("R1"), day(4, dayOfMonth), QStringLiteral("SYSDATE"));
    event(31, 2, QStringLiteral("R1"), day(3, 31), QStringLiteral("SYSDATE"));
    // Event 7 alone gets '2' here where event() stores '1'; this is what latest only leaves out
    // further down.
    host->run(QStringLiteral("update GROUPWARE.REイベント記録 set 次回有無 = '2' where イベントID = 7"));
    auto list = view();
    list->CarePlanUnion = true;
    list->BaseDate()->SetDate(day(4, 10));
    // With base date 10 April, three days before and five after give 7 to 15 April, both ends
    // included: 7 and 15 are listed, 6 and 16 are not.
    list->DaysBefore()->SetNumber(3);
    list->DaysAfter()->SetNumber(5);
    list->WindowKind()->SetText(QStringLiteral("1"));
    EXPECT_EQ(load(*list), QStringLiteral("15 7"));
    // Under this kind the day counts no longer cut off 6 and 16, yet 31 March is still left out.
    list->WindowKind()->SetText(QStringLiteral("2"));
    EXPECT_EQ(load(*list), QStringLiteral("16 15 7 6"));
    list->LatestOnly()->SetValue(true);
    EXPECT_EQ(load(*list), QStringLiteral("16 15 6"));

    auto plain = view();
    plain->LatestOnly()->SetValue(true);
    EXPECT_EQ(load(*plain), QStringLiteral("31 16 15 7 6")) << "latest only needs the care-plan union";
}

// The care-plan union asks the system table which systems' plans to take: a read of it
// that fails fails the list, which would otherwise look complete without those plans.
TEST_P(EventListViewTest, AFailedSystemReadOfTheCarePlanUnionFailsTheList)
{
    event(6, 2, QStringLiteral("R1"), day(4, 6), QStringLiteral("SYSDATE"));
    auto list = view();
    list->CarePlanUnion = true;
    // The five systems' reads (the fourth source's two, none in use), then the list.
    constexpr int kStatements = 7;
    // Each pass breaks a different statement, from the first to the seventh, on the same list
    // object, so a failed load must leave the list fit to load again.
    for (int failing = 1; failing <= kStatements; ++failing) {
        SCOPED_TRACE(failing);
        // Cleared per pass, so that the single message counted below belongs to this failure.
        host->messages().clear();
        bool loaded = true;
        {
            // The injector lives for this block alone and is gone before the next pass sets up its
            // own.
            db::testing::FaultInjector fault(host->database(), failing);
            loaded = list->LoadFromDB();
            // Shows the load really reached the statement that was to fail, so the pass did test
            // that read.
            EXPECT_TRUE(fault.fired());
        }
        EXPECT_FALSE(loaded);
        EXPECT_EQ(host->messages().messages().size(), 1u) << "the database error is shown";
    }
    host->messages().clear();
    {
        // Aimed at an eighth statement, the fault never fires, which proves seven is the full
        // count. A change to the number of statements a load runs must be matched in kStatements,
        // or the loop leaves some untested.
        db::testing::FaultInjector fault(host->database(), kStatements + 1);
        EXPECT_EQ(load(*list), QStringLiteral("6"));
        EXPECT_FALSE(fault.fired());
    }
    EXPECT_TRUE(host->messages().messages().empty());
}

TEST_P(EventListViewTest, TheNewerThanCheckComparesToTheMinute)
{
    event(1, 2, QStringLiteral("R1"), day(4, 1), QStringLiteral("to_date('2024/06/01 10:15:59', 'YYYY/MM/DD HH24:MI:SS')"));
    auto list = view();
    list->NewerThanCheck()->SetValue(true);
    // With seconds dropped both stamps are 10:15, so event 1 does not count as newer, though it is
    // 19 seconds later.
    list->ReferenceStamp()->KosinDateTime()->SetDateTime(rtl::encodeDateTime(2024, 6, 1, 10, 15, 40));
    EXPECT_EQ(load(*list), QString()) << "10:15:59 is no newer than 10:15:40 to the minute";
    // 10:16:00 is just 20 seconds after the reference but falls in the next minute, so it counts
    // as newer.
    event(2, 2, QStringLiteral("R1"), day(4, 2), QStringLiteral("to_date('2024/06/01 10:16:00', 'YYYY/MM/DD HH24:MI:SS')"));
    event(3, 2, QStringLiteral("R1"), day(4, 3), QStringLiteral("to_date('2024/06/01 10:17:00', 'YYYY/MM/DD HH24:MI:SS')"));
    EXPECT_EQ(load(*list).split(QLatin1Char(' ')).size(), 1) << "one row at most";
}

TEST_P(EventListViewTest, ListingARecipientTakesTheLockAndWarnsOfAnotherHolder)
{
    host->run(QStringLiteral("insert into GROUPWARE.SCサーバー情報 (排他制御レベル) values ('1')"));
    // The warning shown to the second workstation takes the holder's name from this row.
    host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, 名前) values (101, '山田')"));
    event(1, 2, QStringLiteral("R1"), day(4, 1), QStringLiteral("SYSDATE"));
    systemtest::Workstation a(*host, QStringLiteral("CARE\\WS-A"));
    systemtest::Workstation b(*host, QStringLiteral("CARE\\WS-B"));
    // Each workstation has its own control object, so the lock level stored above must be read
    // into both before they list.
    for (auto* station : {&a, &b})
        ASSERT_TRUE(station->ctrl().ServerInfo()->LoadFromDB());

    // The key names one recipient together with project, task and user. The list is destroyed on
    // return, while the lock row it took stays in the table, as the query after the first call
    // shows.
    const auto listOn = [&](systemtest::Workstation& station, int user) {
        auto list = view();
        TZXOpenKey& key = *list->ZXOpenKey();
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXSubjectID()->SetNumber(skRecipient);
        key.ZXRiyosyaID()->SetText(QStringLiteral("R1"));
        key.ZXUserID()->SetNumber(user);
        list->SetSystemCtrl(&station.ctrl());
        return load(*list);
    };
    EXPECT_EQ(listOn(a, 101), QStringLiteral("1"));
    EXPECT_EQ(host->scalar(QStringLiteral("select ユーザーID from GROUPWARE.SC利用者業務排他 where 利用者ID = 'R1'")),
              QStringLiteral("101"));
    EXPECT_TRUE(host->messages().messages().empty());
    // Another user's lock gives a warning but does not fail the load: load() also expects
    // LoadFromDB to return true here.
    EXPECT_EQ(listOn(b, 102), QStringLiteral("1")) << "the list is still returned";
    // ASSERT stops the test before lastMessage() is asked of an empty list.
    ASSERT_EQ(host->messages().messages().size(), 1u);
    EXPECT_TRUE(host->messages().lastMessage().text.startsWith(QStringLiteral("山田さんが")));
}

// A screen that lists a recipient's events gives the list no control object of its own:
// the lock is taken through the host's, so that the program takes it at all.
TEST_P(EventListViewTest, ListingARecipientTakesTheLockThroughTheHostsControl)
{
    host->run(QStringLiteral("insert into GROUPWARE.SCサーバー情報 (排他制御レベル) values ('1')"));
    event(1, 2, QStringLiteral("R1"), day(4, 1), QStringLiteral("SYSDATE"));
    const testhost::SignedIn signedIn(*host, 101, 501);
    TZXSystemCtrl* hostCtrl = host->context().clMenu->SystemCtrl();
    ASSERT_NE(hostCtrl, nullptr);
    // The host's control needs the lock level too, read after the row is stored and before the
    // list loads.
    ASSERT_TRUE(hostCtrl->ServerInfo()->LoadFromDB());
    // SetSystemCtrl is not called on this list, unlike in the test before; the lock row checked at
    // the end therefore has to come through the host's control.
    auto list = view();
    TZXOpenKey& key = *list->ZXOpenKey();
    key.ZXUnyoProjectID()->SetNumber(2);
    key.ZXUnyoGyomuID()->SetNumber(3);
    key.ZXSubjectID()->SetNumber(skRecipient);
    key.ZXRiyosyaID()->SetText(QStringLiteral("R1"));
    key.ZXUserID()->SetNumber(101);
    EXPECT_EQ(load(*list), QStringLiteral("1"));
    EXPECT_EQ(host->scalar(QStringLiteral("select ユーザーID from GROUPWARE.SC利用者業務排他 where 利用者ID = 'R1'")),
              QStringLiteral("101"));
}

// Runs each test of the fixture once per engine from testEngines(), with the engine passed to
// SetUp through GetParam().
INSTANTIATE_TEST_SUITE_P(Engines, EventListViewTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
