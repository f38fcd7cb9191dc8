/*
 * Tests how conditions on a record's states choose the destinations a record is forwarded to, and
 * how a source record's list of destinations is numbered, stored and removed. The plain tests
 * build a view or a source in memory through the small helpers and compare destinations as short
 * texts. The database tests share a fixture that creates the projects and businesses the targets
 * refer to, then save with one object and load with another, so that values have to pass through
 * the tables. The last two of them lend a local menu object to the host context while saving, and
 * the final one repeats the units of work under injected failures.
 */
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXStateRelation.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The four numbers stand in the order in which textOf prints them, so {1, 20, 2, 1} in a condition
// appears as "1-20-2-1" in an expected list.
struct Target {
    int group, project, gyomu, kind;
};

// Leaves out the type and program numbers, which addCondition does not set; the load test checks
// those two on their own.
QString textOf(const TZXRelationGyomu& target)
{
    return QStringLiteral("%1-%2-%3-%4")
        .arg(target.TransUnyoGroupID()->Number())
        .arg(target.TransUnyoProjectID()->Number())
        .arg(target.TransUnyoGyomuID()->Number())
        .arg(target.TransGyomuKbnID()->Number());
}

// Keeps the order and any doubles of the list, so a comparison also fails when a destination comes
// twice or in another place.
QStringList textsOf(const TZXList& list)
{
    QStringList texts;
    for (int i = 0; i < list.Count(); ++i)
        texts.append(textOf(*static_cast<const TZXRelationGyomu*>(list.Items(i))));
    return texts;
}

// Adds a condition to the view's own list and fills its key, kind, states and targets. The group
// is written to the condition's key and not taken from the view, so one view can hold conditions
// of several groups.
TZXStateRelation* addCondition(TZXStateRelationView& view, int group, int project, const char* kind,
                               QStringList states, std::initializer_list<Target> targets)
{
    auto* condition = static_cast<TZXStateRelation*>(view.StateRelationList()->ZXAdd());
    condition->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
    condition->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
    condition->JyokenKbn()->SetText(QString::fromUtf8(kind));
    condition->StateIDS()->SetStrings(states);
    for (const Target& t : targets) {
        auto* target = static_cast<TZXRelationGyomu*>(condition->RelationGyomuList()->ZXAdd());
        target->TransUnyoGroupID()->SetNumber(t.group);
        target->TransUnyoProjectID()->SetNumber(t.project);
        target->TransUnyoGyomuID()->SetNumber(t.gyomu);
        target->TransGyomuKbnID()->SetNumber(t.kind);
    }
    return condition;
}

// Conditions of project 10 (and one of project 11) in group 1.
void fillConditions(TZXStateRelationView& view)
{
    // Kind "1" holds when the record has all the listed states, here both 3 and 5.
    addCondition(view, 1, 10, "1", {"3", "5"}, {{1, 20, 1, 1}, {1, 20, 2, 1}});
    // Kind "2" holds when the record has at least one of the listed states. The target 1-20-1-1
    // repeats one of the first condition, to show that doubles are dropped when both hold.
    addCondition(view, 1, 10, "2", {"3", "8"}, {{1, 20, 1, 1}, {1, 30, 1, 1}});
    addCondition(view, 1, 10, "2", {"9"}, {{1, 20, 1, 2}});
    // With no states listed this condition matches no record, so project 40 turns up in the
    // summary of targets but not among the destinations.
    addCondition(view, 1, 10, "2", {}, {{1, 40, 1, 1}});
    // Kind "3" is neither of the two kinds that match, so state 3 does not bring in project 50.
    addCondition(view, 1, 10, "3", {"3"}, {{1, 50, 1, 1}});
    addCondition(view, 1, 11, "2", {"3"}, {{1, 60, 1, 1}});
}

TEST(TransferConditions, DestinationsFollowTheRecordsStates)
{
    // For "1,3,5" the first condition gives 1-20-1-1 and 1-20-2-1; the second holds through state
    // 3 and adds just 1-30-1-1, since its other target is already there. For "3,9" the target
    // 1-20-1-2 stays beside 1-20-1-1 because the kind is part of what makes two targets equal.
    const struct {
        int project;
        const char* states;
        QStringList expected;
    } cases[] = {
        {10, "1,3,5", {"1-20-1-1", "1-20-2-1", "1-30-1-1"}},
        {10, "3", {"1-20-1-1", "1-30-1-1"}},
        {10, "5", {}},
        {10, "8", {"1-20-1-1", "1-30-1-1"}},
        {10, "9", {"1-20-1-2"}},
        {10, "3,9", {"1-20-1-1", "1-30-1-1", "1-20-1-2"}},
        {10, "", {}},
        {10, "7", {}},
        {11, "3", {"1-60-1-1"}},
        {12, "3", {}},
    };
    TZXStateRelationView view;
    fillConditions(view);
    for (const auto& c : cases) {
        // One view serves all the cases, so each call has to replace the result of the one before:
        // "5" follows "3" and must leave an empty list.
        view.GetTransTarget(c.project, QString::fromUtf8(c.states));
        EXPECT_EQ(textsOf(*view.V_RelationGyomuList()), c.expected) << c.project << " " << c.states;
    }
}

TEST(TransferConditions, MatchingByKind)
{
    // An empty list of required states fails for kind "1" too, although "all of none" would hold
    // in plain logic. The kind must be exactly "1" or "2", so "12" matches nothing, and states are
    // compared whole, so a required 13 is not met by 1 and 3 together.
    const struct {
        const char* kind;
        QStringList required;
        QStringList states;
        bool matches;
    } cases[] = {
        {"1", {"3", "5"}, {"1", "3", "5"}, true}, {"1", {"3", "5"}, {"3"}, false}, {"2", {"3", "5"}, {"3"}, true},
        {"2", {"3", "5"}, {"4"}, false},          {"1", {}, {"3"}, false},         {"2", {}, {}, false},
        {"", {"3"}, {"3"}, false},                {"12", {"3"}, {"3"}, false},      {"1", {"13"}, {"1", "3"}, false},
    };
    for (const auto& c : cases) {
        TZXStateRelation condition;
        condition.JyokenKbn()->SetText(QString::fromUtf8(c.kind));
        condition.StateIDS()->SetStrings(c.required);
        EXPECT_EQ(condition.Matches(c.states), c.matches) << c.kind << " " << c.required.join(',').toStdString();
    }
}

TEST(TransferConditions, SummaryAndStateUse)
{
    TZXStateRelationView view;
    fillConditions(view);
    // The summary takes the targets of the project's conditions whatever their kind or states. The
    // five conditions of project 10 hold seven targets, one of them a double, which leaves six.
    view.SummeryGyomuSet(10);
    EXPECT_EQ(textsOf(*view.SummeryGyomuList()),
              (QStringList{"1-20-1-1", "1-20-2-1", "1-30-1-1", "1-20-1-2", "1-40-1-1", "1-50-1-1"}));
    // A project without conditions must empty the list rather than leave the six targets of
    // project 10 in it.
    view.SummeryGyomuSet(12);
    EXPECT_EQ(view.SummeryGyomuList()->Count(), 0);
    // State 8 is listed by a condition of kind "2" and state 5 by one of kind "1"; both count as
    // used. The use is looked up per project, so 5 is not in use for project 11.
    EXPECT_TRUE(view.IsStateUsed(10, 8));
    EXPECT_TRUE(view.IsStateUsed(10, 5));
    EXPECT_FALSE(view.IsStateUsed(11, 5));
    EXPECT_FALSE(view.IsStateUsed(10, 4));
}

TEST(Forwarding, NewKeysAndDoubles)
{
    TZXFrTransInfo info;
    // With no destinations yet, numbering starts at 1.
    EXPECT_EQ(info.NewTransKey(), 1);
    auto* destination = static_cast<TZXToTrans*>(info.ToTransList()->ZXAdd());
    destination->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    destination->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(20);
    destination->ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(3);
    destination->GyomuKbnID()->SetNumber(7);
    destination->TransKey()->SetNumber(4);
    // The next key is one past the highest in the list, here 4 + 1.
    EXPECT_EQ(info.NewTransKey(), 5);
    // An empty kind text leaves the kind out of the comparison; a given one has to equal the
    // destination's kind, as the next two checks show.
    EXPECT_TRUE(info.FindToTrans(1, 20, 3, QString()));
    EXPECT_TRUE(info.FindToTrans(1, 20, 3, QStringLiteral("7")));
    EXPECT_FALSE(info.FindToTrans(1, 20, 3, QStringLiteral("8")));
    EXPECT_FALSE(info.FindToTrans(1, 21, 3, QString()));
}

// ---- in the database, on both engines ------------------------------------------------------

class ForwardingDatabaseTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base SetUp ends just that function, so this one must return by itself
        // before it touches the host.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // Projects 20, 30 and 60 of group 1 exist with their businesses; 40 and 50 do not.
        for (int project : {20, 30, 60}) {
            // The type number is derived from the project, 20 / 10 = 2, so that a test can tell
            // which project row a loaded value came from.
            host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID) values (1, %1, %2)")
                         .arg(project)
                         .arg(project / 10));
            for (int gyomu : {1, 2})
                host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, プログラムID) "
                                        "values (1, %1, %2, %3)")
                             .arg(project)
                             .arg(gyomu)
                             .arg(project * 100 + gyomu));
        }
    }

    int count(const QString& table) { return host.scalar(QStringLiteral("select count(*) from ") + table).toInt(); }

    // Two objects filled here name the same source, which lets one load what another saved.
    // Changing a single part afterwards, such as KirokuID, makes it a different source.
    static void setSource(TZXFrTransInfo& info)
    {
        TZXOpenKey* key = info.FrTrans()->ZXOpenKey();
        key->ZXUnyoGroupID()->SetNumber(1);
        key->ZXUnyoProjectID()->SetNumber(10);
        key->ZXUserID()->SetNumber(5);
        info.FrTrans()->KirokuKbn()->SetNumber(2);
        info.FrTrans()->KirokuDate()->SetDate(zx::textToDate(u"2024/04/01"));
        info.FrTrans()->KirokuID()->SetNumber(77);
    }
};

TEST_P(ForwardingDatabaseTest, ConditionsSaveAndLoadWithTheirLiveTargets)
{
    TZXStateRelationView view;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    fillConditions(view);
    addCondition(view, 2, 10, "2", {"3"}, {{1, 20, 1, 1}});  // another group
    ASSERT_TRUE(view.SaveToDB());
    // Six conditions of group 1 and one of group 2 are stored, although the view's own key names
    // group 1.
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.RCM転送基本条件")), 7);

    TZXStateRelationView loaded;
    loaded.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    // The load keeps to the group of the view's key, so the condition of group 2 stays out.
    ASSERT_EQ(loaded.StateRelationList()->Count(), 6);
    const TZXStateRelation* first = loaded.StateRelation(0);
    EXPECT_EQ(first->JyokenKbn()->Text(), QStringLiteral("1"));
    EXPECT_EQ(first->StateIDS()->Strings(), (QStringList{"3", "5"}));
    EXPECT_EQ(textsOf(*first->RelationGyomuList()), (QStringList{"1-20-1-1", "1-20-2-1"}));
    // These two values were not set before saving; they come from the project and business rows of
    // the fixture: 20 / 10 = 2 and 20 * 100 + 2 = 2002.
    EXPECT_EQ(first->RelationGyomu(1)->TransUnyoTypeID()->Number(), 2);
    EXPECT_EQ(first->RelationGyomu(1)->TransProgramID()->Number(), 2002);
    // Targets in projects that no longer exist drop out.
    EXPECT_EQ(loaded.StateRelation(3)->RelationGyomuList()->Count(), 0);
    loaded.GetTransTarget(10, QStringLiteral("1,3,5"));
    EXPECT_EQ(textsOf(*loaded.V_RelationGyomuList()), (QStringList{"1-20-1-1", "1-20-2-1", "1-30-1-1"}));

    // One project's scope.
    TZXStateRelationView project11;
    project11.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    // This narrows both the load and the following save to project 11.
    project11.CUnyoProjectID()->SetNumber(11);
    ASSERT_TRUE(project11.LoadFromDB());
    ASSERT_EQ(project11.StateRelationList()->Count(), 1);
    project11.StateRelation(0)->StateIDS()->SetStrings({"4"});
    ASSERT_TRUE(project11.SaveToDB());
    // The save replaces the rows of its own scope alone. Had it cleared the whole group, just the
    // new row and that of group 2 would remain.
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.RCM転送基本条件")), 7);
    EXPECT_EQ(host.scalar(QStringLiteral("select 状態IDS from GROUPWARE.RCM転送基本条件 where 運用事業ID = 11")),
              QStringLiteral("4"));

    // Every group's conditions are replaced when the view covers all groups.
    TZXStateRelationView all;
    all.CIsAllUnyoGroup()->SetValue(true);
    ASSERT_TRUE(all.LoadFromDB());
    EXPECT_EQ(all.StateRelationList()->Count(), 7);
    for (int i = 0; i < all.StateRelationList()->Count(); ++i) {
        // Delete moves the later items down by one, so the index steps back and the loop looks at
        // the same place again.
        if (all.StateRelation(i)->ZXOpenKey()->ZXUnyoGroupID()->Number() == 2)
            all.StateRelationList()->Delete(i--);
    }
    ASSERT_TRUE(all.SaveToDB());
    // The condition taken out of the list is gone from the table after the save, which makes 7 - 1
    // = 6.
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.RCM転送基本条件")), 6);
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RCM転送基本条件 where 運用ID = 2")),
              QStringLiteral("0"));
}

TEST_P(ForwardingDatabaseTest, DestinationsAreNumberedReplacedAndDeleted)
{
    TZXFrTransInfo info;
    setSource(info);
    // A 0 stands for a destination without a key, which the save has to number. The projects
    // become 20, 24 and 20, so the one with key 4 can be recognised after loading.
    for (int key : {0, 4, 0}) {
        auto* destination = static_cast<TZXToTrans*>(info.ToTransList()->ZXAdd());
        if (key != 0)
            destination->TransKey()->SetNumber(key);
        destination->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        destination->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(20 + key);
        destination->ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000000123"));
        destination->ZXOpenKey()->ZXEventDate()->SetDate(zx::textToDate(u"2024/04/02"));
        destination->FrUpdateDate()->SetValueText(QStringLiteral("2024/04/01 10:30"));
    }
    ASSERT_TRUE(info.SaveToDB());
    // The new keys start past the highest existing one, even though key 4 sits later in the list:
    // the first destination gets 5, the second keeps 4 and the third gets 6.
    EXPECT_EQ(info.ToTrans(0)->TransKey()->Number(), 5);
    EXPECT_EQ(info.ToTrans(2)->TransKey()->Number(), 6);

    // Another source's destinations are left alone.
    TZXFrTransInfo other;
    setSource(other);
    other.FrTrans()->KirokuID()->SetNumber(78);
    other.ToTransList()->ZXAdd();
    ASSERT_TRUE(other.SaveToDB());

    TZXFrTransInfo loaded;
    setSource(loaded);
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.ToTransList()->Count(), 3);
    // Loading returns the destinations by key, 4, 5, 6, and not in the order they were added, so
    // project 24 now comes first.
    EXPECT_EQ(loaded.ToTrans(0)->TransKey()->Number(), 4);
    EXPECT_EQ(loaded.ToTrans(1)->TransKey()->Number(), 5);
    EXPECT_EQ(loaded.ToTrans(0)->ZXOpenKey()->ZXUnyoProjectID()->Number(), 24);
    EXPECT_EQ(loaded.ToTrans(1)->ZXOpenKey()->ZXRiyosyaID()->Text(), QStringLiteral("0000000123"));
    EXPECT_EQ(loaded.ToTrans(1)->ZXOpenKey()->ZXEventDate()->GetValueText(), QStringLiteral("2024/04/02"));
    // The time was set without seconds and reads back with them as zero.
    EXPECT_EQ(loaded.ToTrans(1)->FrUpdateDate()->GetValueText(), QStringLiteral("2024/04/01 10:30:00"));

    loaded.ToTransList()->Delete(0);
    ASSERT_TRUE(loaded.SaveToDB());
    // Two destinations of this source remain after the deletion, plus the one of the other source.
    // DeleteDB then removes the two and leaves the other's row.
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.RC転送先")), 3);
    ASSERT_TRUE(loaded.DeleteDB());
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.RC転送先")), 1);
}

TEST_P(ForwardingDatabaseTest, MarkedSaveStampsTheProjectsConditionTime)
{
    host.loadSchema(QStringLiteral("BASIC"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ values (1, '北グループ', '北', 1)"));
    // The menu works on the test's own database, and its startup load has to finish before the
    // host context points to it.
    TTessivaneAppEx menu(TTessivaneAppEx::SameDatabaseAs(host.database()));
    menu.SetUser(std::make_unique<TZXUser>());
    QString error;
    ASSERT_TRUE(menu.WaitStartupLoad(&error)) << error.toStdString();

    TZXStateRelationView view;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(30);
    view.CUnyoProjectID()->SetNumber(30);
    addCondition(view, 1, 30, "2", {"3"}, {{1, 20, 1, 1}});
    host.context().clMenu = &menu;
    // Saved as the screen saves it, in a transaction: the second save is the same copy's.
    ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return view.SaveToDB(); }));
    // Without UpdateFlg a save stores the conditions but leaves the project's condition time
    // empty.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.UG運用事業 where 更新日時_転送条件 is not null")),
              QStringLiteral("0"));
    view.UpdateFlg()->SetValue(true);
    // The result is kept and checked after the pointer to the menu is cleared, since a failed
    // ASSERT_TRUE returns at once and the menu is a local object.
    const bool saved = db::testing::inTransaction(host.database(), [&] { return view.SaveToDB(); });
    host.context().clMenu = nullptr;
    ASSERT_TRUE(saved);
    EXPECT_EQ(host.scalar(QStringLiteral("select 運用事業ID from GROUPWARE.UG運用事業 where 更新日時_転送条件 is not null")),
              QStringLiteral("30"));
}

// The forwarding screens' units of work under the fault injector: a failure at any
// statement leaves every table as it was (the conditions' project stamp included) and is
// reported, never passed as a success.
TEST_P(ForwardingDatabaseTest, DestinationsAndConditionsAreSavedAndDeletedAllOrNothing)
{
    host.loadSchema(QStringLiteral("BASIC"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ values (1, '北グループ', '北', 1)"));
    TTessivaneAppEx menu(TTessivaneAppEx::SameDatabaseAs(host.database()));
    menu.SetUser(std::make_unique<TZXUser>());
    QString error;
    ASSERT_TRUE(menu.WaitStartupLoad(&error)) << error.toStdString();

    TZXFrTransInfo info;
    setSource(info);
    for (int key : {0, 4, 0}) {
        auto* destination = static_cast<TZXToTrans*>(info.ToTransList()->ZXAdd());
        if (key != 0)
            destination->TransKey()->SetNumber(key);
        destination->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        destination->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(20 + key);
        destination->ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000000123"));
        destination->ZXOpenKey()->ZXEventDate()->SetDate(zx::textToDate(u"2024/04/02"));
    }
    TZXStateRelationView conditions;
    conditions.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    fillConditions(conditions);
    // A second view limited to project 30, with the flag set, so that the stamping of the project
    // is tried apart from the plain save of the conditions.
    TZXStateRelationView stamped;
    stamped.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    stamped.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(30);
    stamped.CUnyoProjectID()->SetNumber(30);
    stamped.UpdateFlg()->SetValue(true);
    addCondition(stamped, 1, 30, "2", {"3"}, {{1, 20, 1, 1}, {1, 60, 1, 1}});

    // Passes the result of the work through, so that a save reporting false reaches expectAtomic
    // as a failed unit.
    const auto inTransaction = [&](const std::function<bool()>& work) {
        return db::testing::inTransaction(host.database(), work);
    };
    // The units run in this order on shared objects: the second save of info finds the rows of the
    // first and has to replace them, and the deletions come last so that they have rows to remove.
    // The number is the least that expectAtomic must return, so a unit in which too few failures
    // were tried does not pass.
    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"TZXFrTransInfo::SaveToDB, new", [&] { return inTransaction([&] { return info.SaveToDB(); }); }, 4},
        {"TZXFrTransInfo::SaveToDB, rewritten", [&] { return inTransaction([&] { return info.SaveToDB(); }); }, 4},
        {"TZXStateRelationView::SaveToDB", [&] { return inTransaction([&] { return conditions.SaveToDB(); }); }, 6},
        {"TZXStateRelationView::SaveToDB, stamping the project",
         [&] { return inTransaction([&] { return stamped.SaveToDB(); }); }, 3},
        {"TZXFrTransInfo::DeleteDB", [&] { return inTransaction([&] { return info.DeleteDB(); }); }, 1},
        {"TZXStateRelationView::DeleteDB", [&] { return inTransaction([&] { return conditions.DeleteDB(); }); }, 1},
    };
    host.context().clMenu = &menu;
    for (const auto& unit : units) {
        // Names the unit in the message of a check that fails inside expectAtomic, where the loop
        // would otherwise not show which one ran.
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
    host.context().clMenu = nullptr;
    // The source's destinations are gone after its DeleteDB, while the stamp on project 30
    // outlasts the deletion of the group's conditions.
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.RC転送先")), 0);
    EXPECT_EQ(host.scalar(QStringLiteral("select 運用事業ID from GROUPWARE.UG運用事業 where 更新日時_転送条件 is not null")),
              QStringLiteral("30"));
}

// Runs each TEST_P of the fixture once per engine, with the engine's name in the test name.
INSTANTIATE_TEST_SUITE_P(Engines, ForwardingDatabaseTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
