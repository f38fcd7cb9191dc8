// The care-record schedules and record patterns of an operation project: the hour
// slots, loads narrowed by project and role, the numbering and positions of a save,
// the update stamp of the project and the atomicity of saves and deletes.

#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuPTN.h"
#include "modules/care/common/ZBCareKirokuSchedule.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXUser.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

// This test sets up no database, unlike the fixture tests below, so the slots it checks do not
// depend on seeded rows.
TEST(TimeInfoView, TwentyFourHourSlotsFromMidnight)
{
    TZBTimeInfoView view;
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.TimeInfoList()->Count(), 24);
    // A slot ID is the hour plus one: ID 11 is 10:00 and ID 24 is 23:00. The entries of a schedule
    // refer to their hour by this ID, so slot 8 in the later tests means 07:00.
    const std::pair<int, const char*> hourSlots[] = {{1, "00:00"}, {2, "01:00"}, {11, "10:00"}, {24, "23:00"}};
    for (const auto& [id, hhmm] : hourSlots) {
        SCOPED_TRACE(id);
        const TZBTimeInfo* slot = FindTimeInfo(view, id);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->Time()->Text(), QString::fromUtf8(hhmm));
    }
    // IDs run from 1 to 24. The two neighbours outside that range must give a null pointer, not
    // the nearest slot.
    EXPECT_EQ(FindTimeInfo(view, 0), nullptr);
    EXPECT_EQ(FindTimeInfo(view, 25), nullptr);
    // Loading again does not add slots.
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(view.TimeInfoList()->Count(), 24);
}

// What the key's project does depends on the object. A schedule view still loads the whole group
// and is narrowed only by CUnyoProjectID, while a pattern view loads the key's project unless
// CIsAllUnyoProject is set. A single schedule or pattern is stored under this key.
void setKey(TZXBasic& object, int group, int project)
{
    object.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
    object.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
}

// "name:slot/item slot/item" per schedule, joined by "|".
QString schedulesOf(const TZBCKScheduleView& view)
{
    QStringList schedules;
    for (int index = 0; index < view.CKScheduleList()->Count(); ++index) {
        const TZBCKSchedule& schedule = *view.CKSchedule(index);
        QStringList entries;
        for (int entry = 0; entry < schedule.CKScheduleKirokuList()->Count(); ++entry)
            entries << QStringLiteral("%1/%2")
                           .arg(schedule.CKScheduleKiroku(entry)->TimeID()->Number())
                           .arg(schedule.CKScheduleKiroku(entry)->CKKomokuID()->Number());
        // A schedule without entries still leaves its name and the colon, as in "夜:", so the
        // result tells an empty schedule from a missing one.
        schedules << schedule.ScheduleName()->Text() + QLatin1Char(':') + entries.join(QLatin1Char(' '));
    }
    return schedules.join(QLatin1Char('|'));
}

// "name:item,item" per pattern, joined by "|".
QString patternsOf(const TZBCareKirokuPTNView& view)
{
    QStringList patterns;
    for (int index = 0; index < view.CareKirokuPTNList()->Count(); ++index) {
        const TZBCareKirokuPTN& pattern = *view.CareKirokuPTN(index);
        QStringList items;
        for (int item = 0; item < pattern.CKPTNKomokuList()->Count(); ++item)
            items << pattern.CKPTNKomoku(item)->CKKomokuName()->Text();
        // Item names are used here, not IDs, so the text also shows that the item master was
        // joined. A pattern with no items left reads "空:", and a view with no patterns gives an
        // empty string.
        patterns << pattern.PTNName()->Text() + QLatin1Char(':') + items.join(QLatin1Char(','));
    }
    return patterns.join(QLatin1Char('|'));
}

// Each test starts from the rows of SetUp: schedules, their entries, the item master and the grant
// of one role. The parameter is the database engine, so every TEST_P below has to hold on each
// engine the suite is instantiated with.
class ScheduleAndPatternTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip inside the base SetUp only returns from that function. Without this check the
        // schema loads and inserts below would still run for an engine that was skipped.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // Group 1, projects 10 and 11; items 1 朝食, 2 体温, 3 排尿 of project 10.
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 記録項目名1, 汎用項目名, 単位ID) "
            "values (100, 3, 2, '上', '体温計', 4)");
        // Columns are group, project, item, general item, name, class, subject and the 介護基本設定区分
        // flag. Item 1 is 朝食 in project 10 but 入浴 in project 11, so an item ID means something
        // only together with its project. 体温 is the one row with '2' in the flag, and a later test
        // reads that as true.
        const char* items[] = {"(1, 10, 1, 100, '朝食', 1, 1, '1')", "(1, 10, 2, 100, '体温', 2, 1, '2')",
                               "(1, 10, 3, 100, '排尿', 2, 1, '1')", "(1, 11, 1, 100, '入浴', 1, 1, '1')"};
        for (const char* item : items)
            run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, "
                               "ケア記録分類ID, 主体ID, 介護基本設定区分) values ") +
                QString::fromUtf8(item));
        // Schedules: 朝 (rank 2) and 夜 (rank 1) of project 10, 昼 of project 11, one of group 2.
        run("insert into GROUPWARE.RCケア記録SCH values (1, 10, 1, '朝', 2)");
        // 夜 has the higher ID but the lower rank, so loading by ID and loading by rank give
        // different orders. ID 2 stays free in project 10, and the save test relies on that gap.
        run("insert into GROUPWARE.RCケア記録SCH values (1, 10, 3, '夜', 1)");
        run("insert into GROUPWARE.RCケア記録SCH values (1, 11, 1, '昼', 1)");
        run("insert into GROUPWARE.RCケア記録SCH values (2, 20, 1, '別', 1)");
        // Columns are group, project, schedule, SEQ, slot, item and position. In 朝 the entry with
        // SEQ 1 lies in slot 9 and those with SEQ 2 and 3 in slot 8, so slot order differs from
        // SEQ order. The row for schedule 9 has no schedule behind it: a load must not show it and
        // a rewrite of project 10 removes it.
        const char* entries[] = {"(1, 10, 1, 1, 9, 2, 1)",  "(1, 10, 1, 2, 8, 1, 1)", "(1, 10, 1, 3, 8, 3, 2)",
                                 "(1, 10, 3, 1, 22, 3, 1)", "(1, 11, 1, 1, 13, 1, 1)", "(1, 10, 9, 1, 1, 1, 1)",
                                 "(2, 20, 1, 1, 1, 1, 1)"};
        for (const char* entry : entries)
            run(QStringLiteral("insert into GROUPWARE.RCケア記録SCH記録 values ") + QString::fromUtf8(entry));
        // Role 5 is granted 体温 only.
        run("insert into GROUPWARE.UG役割ケア記録項目 values (1, 10, 5, 2)");
    }

    void run(const QString& sql) { host.run(sql); }
    // Table and column names are Japanese, so the literals must be decoded as UTF-8 before they
    // reach the database.
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }
    // The saves and deletes under test report success as a bool, and this passes that result on,
    // so a test can expect a refusal as well as a success.
    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }

    // Kept out of SetUp because the numbering test needs empty pattern tables: it expects the
    // first pattern saved to get ID 1 and rank 1.
    void addPatterns()
    {
        run("insert into GROUPWARE.RCケア記録PTN values (1, 10, 1, 'バイタル', 2, '1')");
        run("insert into GROUPWARE.RCケア記録PTN values (1, 10, 2, '食事排泄', 1, '1')");
        run("insert into GROUPWARE.RCケア記録PTN values (1, 11, 3, '入浴', 1, '1')");
        // Columns are group, project, pattern, item and rank. The items of pattern 2 are inserted
        // with rank 2 before rank 1, so insertion order cannot pass for rank order. Item 7 has no
        // row in the item master, and the one item of pattern 1 has rank 0, as a single pattern
        // save would write it.
        const char* rows[] = {"(1, 10, 1, 2, 0)", "(1, 10, 2, 3, 2)", "(1, 10, 2, 1, 1)", "(1, 10, 2, 7, 3)",
                              "(1, 11, 3, 1, 1)"};
        for (const char* row : rows)
            run(QStringLiteral("insert into GROUPWARE.RCケア記録PTN項目 values ") + QString::fromUtf8(row));
    }

    // Runs the work with a host menu holding the group's projects, as the screens do.
    bool withProjects(const std::function<bool()>& work)
    {
        // The rows go in before the menu is created, so that its startup load can find them. Each
        // call inserts the same keys again, so a test that calls this twice has to empty both
        // tables in between.
        run("insert into GROUPWARE.UG運用グループ values (1, '北グループ', '北', 1)");
        // The update time columns are not named in the insert and so start as null. A test can
        // then tell a stamped project by "is not null".
        run("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 順番) values (1, 10, 1)");
        run("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 順番) values (1, 11, 2)");
        TTessivaneAppEx menu(TTessivaneAppEx::SameDatabaseAs(host.database()));
        menu.SetUser(std::make_unique<TZXUser>());
        QString error;
        // The work may only start once the startup load has finished, since the save relies on the
        // projects the menu holds.
        EXPECT_TRUE(menu.WaitStartupLoad(&error)) << error.toStdString();
        host.context().clMenu = &menu;
        const bool result = inTransaction(work);
        // The menu is a local object, so the context must let go of it before this function
        // returns. Otherwise clMenu would point to a destroyed object in whatever runs next.
        host.context().clMenu = nullptr;
        return result;
    }
};

// Covers the three widths of a load and the order inside them: project first, then rank, then slot
// within a schedule. 昼 has rank 1 but follows 朝 with rank 2, because 昼 belongs to project 11.
TEST_P(ScheduleAndPatternTest, SchedulesLoadByProjectInRankOrderWithTheirEntriesBySlot)
{
    const struct {
        const char* name;
        int project; // 0: every project of the group
        bool allGroups;
        const char* expected;
    } cases[] = {
        {"one project", 10, false, "夜:22/3|朝:8/1 8/3 9/2"},
        {"the whole group", 0, false, "夜:22/3|朝:8/1 8/3 9/2|昼:13/1"},
        {"every group", 0, true, "夜:22/3|朝:8/1 8/3 9/2|昼:13/1|別:1/1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBCKScheduleView view;
        setKey(view, 1, 10);
        // For 0 the condition is left unset, not set to 0: an unset project means the whole group
        // of the key, even though the key itself names project 10.
        if (c.project != 0)
            view.CUnyoProjectID()->SetNumber(c.project);
        view.CIsAllUnyoGroup()->SetValue(c.allGroups);
        ASSERT_TRUE(view.LoadFromDB());
        EXPECT_EQ(schedulesOf(view), QString::fromUtf8(c.expected));
    }

    TZBCKScheduleView view;
    setKey(view, 1, 10);
    ASSERT_TRUE(view.LoadFromDB());
    const TZBCKSchedule* morning = FindScheduleByKey(view, 1, 10, 1);
    ASSERT_NE(morning, nullptr);
    EXPECT_EQ(morning->ScheduleName()->Text(), QStringLiteral("朝"));
    EXPECT_EQ(morning->ZXOpenKey()->ZXUnyoProjectID()->Number(), 10);
    // Schedule 3 exists, but in project 10. The lookup has to match the whole key of group,
    // project and schedule, since IDs repeat between projects: both 10 and 11 have a schedule 1.
    EXPECT_EQ(FindScheduleByKey(view, 1, 11, 3), nullptr);
    ASSERT_NE(FindScheduleKiroku(*morning, 3), nullptr);
    EXPECT_EQ(FindScheduleKiroku(*morning, 3)->CKKomokuID()->Number(), 3);
    EXPECT_EQ(FindScheduleKiroku(*morning, 4), nullptr);
}

// Every member the view holds of its schedules and entries, in list order: keys, IDs,
// names, slots, items.
QString everyScheduleMember(const TZBCKScheduleView& view)
{
    // A null is written as "-", so a value that is null after one load and set after the other
    // shows up as a difference.
    const auto number = [](const TZXNumber* value) { return value->IsNull() ? QStringLiteral("-") : value->Text(); };
    QStringList lines;
    for (int index = 0; index < view.CKScheduleList()->Count(); ++index) {
        const TZBCKSchedule& schedule = *view.CKSchedule(index);
        lines << QStringLiteral("%1/%2 %3 %4")
                     .arg(number(schedule.ZXOpenKey()->ZXUnyoGroupID()), number(schedule.ZXOpenKey()->ZXUnyoProjectID()),
                          number(schedule.ScheduleID()), schedule.ScheduleName()->Text());
        for (int entry = 0; entry < schedule.CKScheduleKirokuList()->Count(); ++entry) {
            const TZBCKScheduleKiroku& row = *schedule.CKScheduleKiroku(entry);
            lines << QStringLiteral("  %1/%2 seq %3 slot %4 item %5")
                         .arg(number(row.ZXOpenKey()->ZXUnyoGroupID()), number(row.ZXOpenKey()->ZXUnyoProjectID()),
                              number(row.SEQ()), number(row.TimeID()), number(row.CKKomokuID()));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Compares two ways of loading the same data. A view with a role reads schedules and entries
// separately, one without a role reads them together. With a role that is granted everything, both
// must end up with the same members in the same order.
TEST_P(ScheduleAndPatternTest, TheOneReadOfSchedulesAndEntriesHoldsWhatTheTwoReadsHeld)
{
    // A schedule without entries ranked with 朝, one without a rank, entries out of slot
    // order; role 6 is granted every item of every unit, so its load (the schedules, then
    // the entries) holds every entry.
    run("insert into GROUPWARE.RCケア記録SCH values (1, 10, 4, '空', 2)");
    run("insert into GROUPWARE.RCケア記録SCH values (1, 11, 5, '無順', null)");
    // SEQ and slot run against each other here: SEQ 1 is in slot 20 and SEQ 2 in slot 6. If one
    // load ordered by SEQ and the other by slot, the texts would differ.
    run("insert into GROUPWARE.RCケア記録SCH記録 values (1, 11, 5, 1, 20, 1, 2)");
    run("insert into GROUPWARE.RCケア記録SCH記録 values (1, 11, 5, 2, 6, 1, 1)");
    for (const char* grant : {"(1, 10, 6, 1)", "(1, 10, 6, 2)", "(1, 10, 6, 3)", "(1, 11, 6, 1)", "(2, 20, 6, 1)"})
        run(QStringLiteral("insert into GROUPWARE.UG役割ケア記録項目 values ") + QString::fromUtf8(grant));
    const struct {
        const char* name;
        int project; // 0: every project of the group
        bool allGroups;
    } cases[] = {{"one project", 10, false}, {"the whole group", 0, false}, {"every group", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBCKScheduleView twoReads;
        TZBCKScheduleView oneRead;
        for (TZBCKScheduleView* view : {&twoReads, &oneRead}) {
            setKey(*view, 1, 10);
            if (c.project != 0)
                view->CUnyoProjectID()->SetNumber(c.project);
            view->CIsAllUnyoGroup()->SetValue(c.allGroups);
        }
        // The role is the only difference between the two views, so any difference in the result
        // comes from the way of reading.
        twoReads.CRoleID()->SetNumber(6);
        const qint64 start = host.database().executedStatements();
        ASSERT_TRUE(twoReads.LoadFromDB());
        const qint64 between = host.database().executedStatements();
        ASSERT_TRUE(oneRead.LoadFromDB());
        // The counter runs on across both loads, so each difference is the cost of one load. If
        // the load with a role takes n statements, the one without must take exactly n - 1, which
        // fails if it starts to query once per schedule.
        EXPECT_EQ(host.database().executedStatements() - between, between - start - 1);
        // Keeps the comparison from passing on two empty views. The narrowest case, project 10,
        // holds three schedules: 夜, 朝 and 空.
        EXPECT_GT(oneRead.CKScheduleList()->Count(), 2);
        EXPECT_EQ(everyScheduleMember(oneRead), everyScheduleMember(twoReads));
    }
}

// Role 5 may see only item 2. 朝 keeps its entry in slot 9, while 夜, whose one entry is item 3,
// stays in the list with no entries. Patterns behave differently: a role's load leaves out a
// pattern that has none of its items.
TEST_P(ScheduleAndPatternTest, ARoleKeepsEveryScheduleButOnlyTheEntriesOfItsItems)
{
    TZBCKScheduleView view;
    setKey(view, 1, 10);
    view.CUnyoProjectID()->SetNumber(10);
    view.CRoleID()->SetNumber(5);
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(schedulesOf(view), QStringLiteral("夜:|朝:9/2"));

    // Such a view holds only part of the entries: saving it would lose the rest.
    const QStringList before = db::testing::databaseSnapshot(host.database());
    EXPECT_FALSE(inTransaction([&] { return view.SaveToDB(); }));
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
}

// The save replaces everything in the view's scope with the list as it stands: a schedule taken
// off the list disappears from the tables, a new one gets an ID, and positions follow list order.
TEST_P(ScheduleAndPatternTest, ASaveRewritesTheScopeNumberingNewSchedulesAndEntries)
{
    TZBCKScheduleView view;
    setKey(view, 1, 10);
    view.CUnyoProjectID()->SetNumber(10);
    ASSERT_TRUE(view.LoadFromDB());
    auto* added = static_cast<TZBCKSchedule*>(view.CKScheduleList()->ZXAdd());
    setKey(*added, 1, 10);
    added->ScheduleName()->SetText(QStringLiteral("昼"));
    // Both entries share slot 13 and item 2 comes first, so the reload can show that list order is
    // kept and not item order. The entries get no key and no SEQ here, yet the save files them
    // under project 10 and the new schedule with SEQ 1 and 2.
    for (const int item : {2, 1}) {
        auto* entry = static_cast<TZBCKScheduleKiroku*>(added->CKScheduleKirokuList()->ZXAdd());
        entry->TimeID()->SetNumber(13);
        entry->CKKomokuID()->SetNumber(item);
    }
    // The loaded list is 夜, 朝 and then the added 昼. Removing 夜 takes ID 3 out of the list, so the
    // new schedule gets 2 and not 4, although row 3 is still in the table when the save begins.
    view.CKScheduleList()->Delete(0); // 夜
    ASSERT_TRUE(inTransaction([&] { return view.SaveToDB(); }));

    EXPECT_EQ(added->ScheduleID()->Number(), 2); // highest in the list (朝, 1) + 1
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録SCH where 運用ID = 1 and 運用事業ID = 10"),
              QStringLiteral("2"));
    // 朝 had rank 2 when loaded. With 夜 gone it is first in the list and gets 1, and 昼 after it
    // gets 2.
    EXPECT_EQ(scalar("select 順位 from GROUPWARE.RCケア記録SCH where 運用事業ID = 10 and スケジュールID = 1"),
              QStringLiteral("1"));
    EXPECT_EQ(scalar("select 順位 from GROUPWARE.RCケア記録SCH where 運用事業ID = 10 and スケジュールID = 2"),
              QStringLiteral("2"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録SCH where 運用事業ID = 10 and スケジュールID = 3"),
              QStringLiteral("0"));
    // The entries of the new schedule numbered 1, 2 in list order; the old entries keep
    // their SEQ and take their positions anew.
    EXPECT_EQ(scalar("select ケア記録項目ID from GROUPWARE.RCケア記録SCH記録 where 運用事業ID = 10 "
                     "and スケジュールID = 2 and SEQ = 2"),
              QStringLiteral("1"));
    // 朝 was loaded in the order SEQ 2, 3, 1, that is slots 8, 8, 9. SEQ 1 therefore comes third
    // and its position changes from 1 to 3.
    EXPECT_EQ(scalar("select 順位 from GROUPWARE.RCケア記録SCH記録 where 運用事業ID = 10 and スケジュールID = 1 and SEQ = 1"),
              QStringLiteral("3"));
    // The other project and group and the entry of the vanished schedule 9 of project
    // 11 stay; the stray entry of project 10 goes with the rewrite.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録SCH where 運用事業ID <> 10"), QStringLiteral("2"));
    // Three entries of 朝 and two of the new 昼 make five. The entry of the removed 夜 and the one of
    // schedule 9 are not written back.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録SCH記録 where 運用事業ID = 10"), QStringLiteral("5"));

    TZBCKScheduleView reloaded;
    setKey(reloaded, 1, 10);
    reloaded.CUnyoProjectID()->SetNumber(10);
    ASSERT_TRUE(reloaded.LoadFromDB());
    EXPECT_EQ(schedulesOf(reloaded), QStringLiteral("朝:8/1 8/3 9/2|昼:13/2 13/1"));
}

// A delete needs no load first, because its scope comes from the key and the conditions alone.
TEST_P(ScheduleAndPatternTest, DeletingWithEveryGroupEmptiesBothTables)
{
    TZBCKScheduleView view;
    setKey(view, 1, 10);
    view.CUnyoProjectID()->SetNumber(11);
    ASSERT_TRUE(inTransaction([&] { return view.DeleteDB(); }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録SCH where 運用事業ID = 11"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録SCH"), QStringLiteral("3"));

    // The project condition is still 11 at this point. With every group selected it no longer
    // limits the delete, so project 10 and group 2 are emptied too, along with the entry of
    // schedule 9 that has no schedule.
    view.CIsAllUnyoGroup()->SetValue(true);
    ASSERT_TRUE(inTransaction([&] { return view.DeleteDB(); }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録SCH"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録SCH記録"), QStringLiteral("0"));
}

// Every member the view holds of its patterns and their items, in list order: keys, IDs,
// names, ranks, uses, and every column read of the item and its general item.
QString everyPatternMember(const TZBCareKirokuPTNView& view)
{
    const auto text = [](const auto* value) { return value->IsNull() ? QStringLiteral("-") : value->Text(); };
    QStringList lines;
    for (int index = 0; index < view.CareKirokuPTNList()->Count(); ++index) {
        const TZBCareKirokuPTN& pattern = *view.CareKirokuPTN(index);
        lines << QStringList{text(pattern.ZXOpenKey()->ZXUnyoGroupID()), text(pattern.ZXOpenKey()->ZXUnyoProjectID()),
                             text(pattern.PTNID()), text(pattern.PTNName()), text(pattern.Juni()), text(pattern.PTNUse())}
                     .join(QLatin1Char(' '));
        for (int entry = 0; entry < pattern.CKPTNKomokuList()->Count(); ++entry) {
            const TZBCKKomoku& item = *pattern.CKPTNKomoku(entry);
            const TZXHanyoKomoku& general = *item.HanyoKomoku();
            // The general item is written out column by column next to the care item, so a column
            // that one of the loads reads into the wrong member, or does not read at all, changes
            // the text.
            lines << QStringLiteral("  ") +
                         QStringList{text(item.ZXOpenKey()->ZXUnyoGroupID()), text(item.ZXOpenKey()->ZXUnyoProjectID()),
                                     text(item.CKKomokuID()), text(item.CKKomokuName()), text(item.CKBunruiID()),
                                     text(item.SubjectID()), QString::fromLatin1(item.KaigoKihonSetKbn()->Value() ? "yes" : "no"),
                                     text(item.KomokuID()), text(item.KomokuName()), text(item.BunruiID()),
                                     text(item.HanyoKomokuID()), text(general.HanyoKomokuID()),
                                     text(general.KihonBunruiID()), text(general.KirokusuKbn()),
                                     text(general.KirokuKomokuName1()), text(general.KirokuKomokuName2()),
                                     text(general.HanyoKomokuName()), text(general.ConnectTextKbn()),
                                     text(general.ConnectText()), text(general.CheckKomokuName()),
                                     text(general.ComponentID()), text(general.TaniCD()), text(general.MaxText()),
                                     text(general.MaxPrecision()), text(general.MaxNumber()), text(general.Setumei())}
                             .join(QLatin1Char(' '));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

TEST_P(ScheduleAndPatternTest, TheOneReadOfPatternsAndItemsHoldsWhatTheTwoReadsHeld)
{
    addPatterns();
    // Ranks tie across the projects (食事排泄 and 入浴); role 6 is granted every item of
    // every unit, so its load (the patterns, then the items) holds every pattern with items.
    run("insert into GROUPWARE.RCケア記録PTN項目 values (1, 10, 1, 3, 1)");
    // Item 7 is granted although the item master lacks it. The role therefore hides nothing, and
    // both loads have to drop that item for the same reason.
    for (const char* grant : {"(1, 10, 6, 1)", "(1, 10, 6, 2)", "(1, 10, 6, 3)", "(1, 10, 6, 7)", "(1, 11, 6, 1)"})
        run(QStringLiteral("insert into GROUPWARE.UG役割ケア記録項目 values ") + QString::fromUtf8(grant));
    const struct {
        const char* name;
        bool allProjects;
        bool allGroups;
    } cases[] = {{"one project", false, false}, {"the whole group", true, false}, {"every group", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBCareKirokuPTNView twoReads;
        TZBCareKirokuPTNView oneRead;
        for (TZBCareKirokuPTNView* view : {&twoReads, &oneRead}) {
            setKey(*view, 1, 10);
            view->CIsAllUnyoProject()->SetValue(c.allProjects);
            view->CIsAllUnyoGroup()->SetValue(c.allGroups);
        }
        twoReads.CRoleID()->SetNumber(6);
        const qint64 start = host.database().executedStatements();
        ASSERT_TRUE(twoReads.LoadFromDB());
        const qint64 between = host.database().executedStatements();
        ASSERT_TRUE(oneRead.LoadFromDB());
        // As with the schedules, the load without a role must take exactly one statement less than
        // the one with a role.
        EXPECT_EQ(host.database().executedStatements() - between, between - start - 1);
        EXPECT_GE(oneRead.CareKirokuPTNList()->Count(), 2);
        EXPECT_EQ(everyPatternMember(oneRead), everyPatternMember(twoReads));
    }

    // Without a role a pattern without items, or whose items are all gone from the item
    // master, is still listed, as the patterns' own read lists it.
    run("insert into GROUPWARE.RCケア記録PTN values (1, 10, 4, '空', 3, '1')");
    run("insert into GROUPWARE.RCケア記録PTN values (1, 10, 5, '欠', 4, '1')");
    run("insert into GROUPWARE.RCケア記録PTN項目 values (1, 10, 5, 7, 1)");
    TZBCareKirokuPTNView view;
    setKey(view, 1, 10);
    ASSERT_TRUE(view.LoadFromDB());
    // 空 has no item rows and 欠 has only item 7, which the master does not know. Both are listed
    // with nothing after the colon, so the join to items must not drop the pattern itself.
    EXPECT_EQ(patternsOf(view), QStringLiteral("食事排泄:朝食,排尿|バイタル:体温,排尿|空:|欠:"));
}

TEST_P(ScheduleAndPatternTest, PatternsLoadInRankOrderWithTheirItemsAndGeneralItems)
{
    addPatterns();
    TZBCareKirokuPTNView view;
    setKey(view, 1, 10);
    ASSERT_TRUE(view.LoadFromDB());
    // Item 7 of 食事排泄 is not in the item master and drops out.
    EXPECT_EQ(patternsOf(view), QStringLiteral("食事排泄:朝食,排尿|バイタル:体温"));
    const TZBCareKirokuPTN* vital = FindPTN(view, 1, 10, 1);
    ASSERT_NE(vital, nullptr);
    const TZBCKKomoku& temperature = *vital->CKPTNKomoku(0);
    EXPECT_EQ(temperature.CKKomokuID()->Number(), 2);
    EXPECT_EQ(temperature.KomokuID()->Number(), 2);
    EXPECT_EQ(temperature.CKBunruiID()->Number(), 2);
    // The flag is stored as '2' for 体温 and comes back as true.
    EXPECT_TRUE(temperature.KaigoKihonSetKbn()->Value());
    EXPECT_EQ(temperature.ZXOpenKey()->ZXUnyoProjectID()->Number(), 10);
    EXPECT_EQ(temperature.HanyoKomoku()->ComponentID()->Number(), 3);
    EXPECT_EQ(temperature.HanyoKomoku()->TaniCD()->Text(), QStringLiteral("4"));
    EXPECT_EQ(temperature.HanyoKomoku()->KirokusuKbn()->Number(), 2);
    // Pattern 3 belongs to project 11. Without CIsAllUnyoProject the view stays within project 10
    // of its key, so the pattern appears only in the group view below.
    EXPECT_EQ(FindPTN(view, 1, 11, 3), nullptr);

    TZBCareKirokuPTNView group;
    setKey(group, 1, 10);
    group.CIsAllUnyoProject()->SetValue(true);
    ASSERT_TRUE(group.LoadFromDB());
    EXPECT_EQ(group.CareKirokuPTNList()->Count(), 3);
    ASSERT_NE(FindPTN(group, 1, 11, 3), nullptr);

    // One pattern alone: its header and its items, without the record labels.
    TZBCareKirokuPTN single;
    setKey(single, 1, 10);
    single.PTNID()->SetNumber(1);
    ASSERT_TRUE(single.LoadFromDB());
    EXPECT_EQ(single.PTNName()->Text(), QStringLiteral("バイタル"));
    EXPECT_EQ(single.Juni()->Number(), 2);
    ASSERT_EQ(single.CKPTNKomokuList()->Count(), 1);
    EXPECT_EQ(single.CKPTNKomoku(0)->HanyoKomoku()->ComponentID()->Number(), 3);
    // The list load above filled this same column with 2 for the same item. Code that needs the
    // number or names of the record fields cannot take them from a pattern loaded alone.
    EXPECT_TRUE(single.CKPTNKomoku(0)->HanyoKomoku()->KirokusuKbn()->IsNull());
}

TEST_P(ScheduleAndPatternTest, ARoleLeavesOutPatternsWithoutItsItemsAndTheOtherItems)
{
    addPatterns();
    run("insert into GROUPWARE.UG役割ケア記録項目 values (1, 10, 6, 3)");
    // Role 5 has item 2 and keeps バイタル, role 6 has item 3 and keeps 食事排泄 without 朝食. Role 7 has no
    // grants: its load succeeds with an empty list.
    const std::pair<int, const char*> cases[] = {
        {5, "バイタル:体温"}, {6, "食事排泄:排尿"}, {7, ""}};
    for (const auto& [role, expected] : cases) {
        SCOPED_TRACE(role);
        TZBCareKirokuPTNView view;
        setKey(view, 1, 10);
        view.CRoleID()->SetNumber(role);
        ASSERT_TRUE(view.LoadFromDB());
        EXPECT_EQ(patternsOf(view), QString::fromUtf8(expected));
        // A save rewrites its scope from the list, so a list narrowed by a role has to be refused.
        // For role 7 the list is empty, and saving it would remove every pattern of the project.
        EXPECT_FALSE(inTransaction([&] { return view.SaveToDB(); }));
    }
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録PTN項目"), QStringLiteral("5"));
}

// Follows a single pattern through its first save, a second save and its delete. Unlike the list
// save, this one takes the next ID and rank of the whole group from the database and ranks the
// items from 0.
TEST_P(ScheduleAndPatternTest, NewPatternsAreNumberedWithinTheGroupAndRankTheirItemsFromZero)
{
    TZBCareKirokuPTN first;
    setKey(first, 1, 10);
    first.PTNName()->SetText(QStringLiteral("朝"));
    for (int id : {3, 1, 2})
        static_cast<TZBCKKomoku*>(first.CKPTNKomokuList()->ZXAdd())->CKKomokuID()->SetNumber(id);
    ASSERT_TRUE(inTransaction([&] { return first.SaveToDB(); }));
    EXPECT_EQ(first.PTNID()->Number(), 1);
    EXPECT_EQ(first.Juni()->Number(), 1);
    // The use was never set on the object, so the save itself fills in 1.
    EXPECT_EQ(scalar("select 使用区分 from GROUPWARE.RCケア記録PTN where 記録パターンID = 1"), QStringLiteral("1"));
    const std::pair<int, const char*> ranks[] = {{3, "0"}, {1, "1"}, {2, "2"}};
    for (const auto& [item, rank] : ranks)
        EXPECT_EQ(host.scalar(QStringLiteral("select 順位 from GROUPWARE.RCケア記録PTN項目 where 記録パターンID = 1 "
                                             "and ケア記録項目ID = %1")
                                  .arg(item)),
                  QString::fromUtf8(rank));

    // The next of another project of the group takes the group's next ID and rank.
    TZBCareKirokuPTN second;
    setKey(second, 1, 11);
    second.PTNName()->SetText(QStringLiteral("入浴"));
    ASSERT_TRUE(inTransaction([&] { return second.SaveToDB(); }));
    EXPECT_EQ(second.PTNID()->Number(), 2);
    EXPECT_EQ(second.Juni()->Number(), 2);
    // Another group starts again at 1.
    TZBCareKirokuPTN other;
    setKey(other, 2, 20);
    // A pattern without name or items can be saved. Its ID 1 now exists in two groups, which is
    // why the counts below also filter by 運用ID.
    ASSERT_TRUE(inTransaction([&] { return other.SaveToDB(); }));
    EXPECT_EQ(other.PTNID()->Number(), 1);

    // Saved again, the pattern is rewritten, not doubled.
    first.CKPTNKomokuList()->Delete(0);
    // The pattern has its ID from the first save, so this save replaces the same row. Item 3 was
    // first in the list and is gone, which leaves two item rows.
    ASSERT_TRUE(inTransaction([&] { return first.SaveToDB(); }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録PTN where 運用ID = 1"), QStringLiteral("2"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録PTN項目 where 記録パターンID = 1 and 運用ID = 1"),
              QStringLiteral("2"));
    ASSERT_TRUE(inTransaction([&] { return first.DeleteDB(); }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録PTN項目 where 運用ID = 1"), QStringLiteral("0"));
    // The remaining row is the pattern of project 11. It had no items, so the item table is
    // already empty for the group.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録PTN where 運用ID = 1"), QStringLiteral("1"));
}

// The list save ranks patterns and items by their place in the list, starting at 1, where a single
// pattern save starts its items at 0.
TEST_P(ScheduleAndPatternTest, TheListSaveRanksPatternsAndItemsFromOne)
{
    addPatterns();
    TZBCareKirokuPTNView view;
    setKey(view, 1, 10);
    ASSERT_TRUE(view.LoadFromDB());
    auto* added = static_cast<TZBCareKirokuPTN*>(view.CareKirokuPTNList()->ZXAdd());
    setKey(*added, 1, 10);
    added->PTNName()->SetText(QStringLiteral("夜"));
    static_cast<TZBCKKomoku*>(added->CKPTNKomokuList()->ZXAdd())->CKKomokuID()->SetNumber(3);
    ASSERT_TRUE(inTransaction([&] { return view.SaveToDB(); }));
    EXPECT_EQ(added->PTNID()->Number(), 3); // highest in the list (2) + 1
    // The list was loaded by rank as pattern 2, then pattern 1, and the new pattern 3 was added at
    // the end, so the ranks become 1, 2 and 3. The query names the project because project 11 has
    // a pattern 3 of its own.
    const std::pair<int, const char*> ranks[] = {{2, "1"}, {1, "2"}, {3, "3"}};
    for (const auto& [id, rank] : ranks)
        EXPECT_EQ(host.scalar(QStringLiteral("select 順位 from GROUPWARE.RCケア記録PTN where 運用事業ID = 10 "
                                             "and 記録パターンID = %1")
                                  .arg(id)),
                  QString::fromUtf8(rank));
    EXPECT_EQ(scalar("select 順位 from GROUPWARE.RCケア記録PTN項目 where 運用事業ID = 10 and 記録パターンID = 2 "
                     "and ケア記録項目ID = 3"),
              QStringLiteral("2"));
    // The item of バイタル was seeded with rank 0, so a 1 here shows that the list save ranks it anew.
    EXPECT_EQ(scalar("select 順位 from GROUPWARE.RCケア記録PTN項目 where 運用事業ID = 10 and 記録パターンID = 1"),
              QStringLiteral("1"));
    // The item the master no longer holds is gone with the rewrite; project 11 stays.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録PTN項目 where ケア記録項目ID = 7"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録PTN where 運用事業ID = 11"), QStringLiteral("1"));
}

// Schedules and patterns each have their own update time column, and UpdateFlg makes a save fill
// the one of its kind. Only project 10 may be stamped, although the menu also holds project 11.
TEST_P(ScheduleAndPatternTest, AMarkedSaveStampsTheProjectsUpdateTimeOfItsKind)
{
    addPatterns();
    TZBCKScheduleView schedules;
    setKey(schedules, 1, 10);
    schedules.CUnyoProjectID()->SetNumber(10);
    TZBCareKirokuPTNView patterns;
    setKey(patterns, 1, 10);
    ASSERT_TRUE(schedules.LoadFromDB());
    ASSERT_TRUE(patterns.LoadFromDB());
    schedules.UpdateFlg()->SetValue(true);
    ASSERT_TRUE(withProjects([&] { return schedules.SaveToDB(); }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用事業 where 更新日時_記録SCH is not null"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select 運用事業ID from GROUPWARE.UG運用事業 where 更新日時_記録SCH is not null"),
              QStringLiteral("10"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用事業 where 更新日時_記録PTN is not null"), QStringLiteral("0"));

    patterns.UpdateFlg()->SetValue(true);
    // The second call of withProjects inserts the same group and projects again, so the rows of
    // the first call have to go. This also clears the schedule stamp.
    host.run(QStringLiteral("delete from GROUPWARE.UG運用事業"));
    host.run(QStringLiteral("delete from GROUPWARE.UG運用グループ"));
    ASSERT_TRUE(withProjects([&] { return patterns.SaveToDB(); }));
    EXPECT_EQ(scalar("select 運用事業ID from GROUPWARE.UG運用事業 where 更新日時_記録PTN is not null"),
              QStringLiteral("10"));
}

// Makes the database fail during each kind of save and delete and expects either the whole change
// or none of it.
TEST_P(ScheduleAndPatternTest, SavesAndDeletesAreAllOrNothing)
{
    addPatterns();
    TZBCKScheduleView schedules;
    setKey(schedules, 1, 10);
    ASSERT_TRUE(schedules.LoadFromDB());
    TZBCareKirokuPTNView patterns;
    setKey(patterns, 1, 10);
    ASSERT_TRUE(patterns.LoadFromDB());
    TZBCareKirokuPTN single;
    setKey(single, 1, 10);
    single.PTNName()->SetText(QStringLiteral("新"));
    for (int id : {1, 2})
        static_cast<TZBCKKomoku*>(single.CKPTNKomokuList()->ZXAdd())->CKKomokuID()->SetNumber(id);
    // The order matters. The pattern list was loaded before the single pattern existed, so its
    // save would wipe that pattern if it ran later. The pattern delete needs the ID that the
    // pattern save gives, and the schedule delete comes last because it removes the rows the
    // schedule save works on.
    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"schedule list save", [&] { return inTransaction([&] { return schedules.SaveToDB(); }); }, 8},
        {"pattern list save", [&] { return inTransaction([&] { return patterns.SaveToDB(); }); }, 6},
        {"pattern save", [&] { return inTransaction([&] { return single.SaveToDB(); }); }, 5},
        {"pattern delete", [&] { return inTransaction([&] { return single.DeleteDB(); }); }, 2},
        {"schedule list delete", [&] { return inTransaction([&] { return schedules.DeleteDB(); }); }, 2},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        // The lower bound makes sure that failures really hit the work. Without it, a unit that
        // ran hardly any statements would also count as atomic.
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ScheduleAndPatternTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
