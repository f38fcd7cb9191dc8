// The installation's list of care-record states: written whole with ranks in list
// order, new states numbered from the list, role ranges kept for the states that stay,
// a state in use refused for deletion, and the projects whose transfer conditions use
// a state found by whole entries of their lists.

#include "framework/core/tests/HostEngineTest.h"

#include "framework/core/ZXSql.h"
#include "framework/core/ZXState.h"
#include "framework/host/HostCoreServices.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Rows go in and come back out through plain SQL on host, so the expectations do not rest on the
// view under test.
class StateTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before the schema is loaded.
        if (IsSkipped())
            return;
        previousServices = zx::installCoreServices(&services);
        host.loadSchema(QStringLiteral("GROUPWARE"));
    }
    void TearDown() override
    {
        // TearDown runs after a skipped SetUp too; previousServices is then still null and must
        // not be installed.
        if (host.available())
            zx::installCoreServices(previousServices);
    }

    void state(int id, const char* name, int rank)
    {
        // The values are pasted into the statement, so a name may hold no apostrophe.
        host.run(QStringLiteral("insert into GROUPWARE.RC状態 (状態ID, 状態名, 順位) values (%1, '%2', %3)")
                     .arg(id)
                     .arg(QString::fromUtf8(name))
                     .arg(rank));
    }
    bool save(TZXStateView& view)
    {
        ZXS().StartTransaction();
        const bool saved = view.SaveToDB();
        ZXS().EndTransaction();
        return saved;
    }
    // The stored states as "ID:name" in rank order, with their ranks.
    QString stored()
    {
        return host.scalar(QStringLiteral("select listagg(状態ID || ':' || 状態名 || ':' || 順位, ' ') within group "
                                          "(order by 順位) from GROUPWARE.RC状態"));
    }

    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
};

TEST_P(StateTest, TheListIsStoredWholeWithRanksInListOrder)
{
    state(1, "未確認", 1);
    state(2, "確認済", 2);
    state(5, "申送り", 3);
    TZXStateView view;
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.StateList()->Count(), 3);
    // State() takes the position in the list, not the ID: position 2 holds the state with ID 5.
    EXPECT_EQ(view.State(2)->StateName()->Text(), QStringLiteral("申送り"));
    EXPECT_EQ(view.State(2)->AutoSetCode(), QStringLiteral("5"));

    // The loaded order 1, 2, 5 becomes 2, 1, 5; position 2, which is state 5, is then deleted.
    view.StateList()->Move(1, 0);
    // A new state takes the largest ID of the list plus 1, whatever the table holds:
    // state 5, taken out of the list, is no longer counted.
    view.StateList()->Delete(2);
    auto* added = static_cast<TZXState*>(view.StateList()->ZXAdd());
    added->StateName()->SetText(QStringLiteral("完了"));
    ASSERT_TRUE(save(view));
    // The save writes the new ID back into the object. The list holds 2 and 1, so it is 3, where
    // counting the table's state 5 would have given 6.
    EXPECT_EQ(added->StateID()->Number(), 3);
    EXPECT_EQ(stored(), QStringLiteral("2:確認済:1 1:未確認:2 3:完了:3"));
}

TEST_P(StateTest, AStateAddedByAnotherWorkstationAfterTheLoadRefusesTheSave)
{
    state(1, "未確認", 1);
    TZXStateView view;
    ASSERT_TRUE(view.LoadFromDB());
    // The view does not know this row. Writing its list whole would drop state 9, so the save has
    // to refuse and leave both rows as they were.
    state(9, "他の端末で追加", 2);
    static_cast<TZXState*>(view.StateList()->ZXAdd())->StateName()->SetText(QStringLiteral("完了"));
    EXPECT_FALSE(save(view));
    EXPECT_EQ(stored(), QStringLiteral("1:未確認:1 9:他の端末で追加:2"));
}

TEST_P(StateTest, RewritingKeepsTheRoleRangesOfRemainingStatesAndDeletingEmptiesThem)
{
    state(1, "未確認", 1);
    state(2, "確認済", 2);
    // One range row for state 1 and two for state 2, so the result 2/2 below reads as two rows
    // left, the lowest state ID among them being 2.
    for (int id : {1, 2, 2})
        host.run(QStringLiteral("insert into GROUPWARE.RC状態役割範囲 (状態ID) values (%1)").arg(id));
    TZXStateView view;
    ASSERT_TRUE(view.LoadFromDB());
    view.StateList()->Delete(0);
    ASSERT_TRUE(save(view));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) || '/' || min(状態ID) from GROUPWARE.RC状態役割範囲")),
              QStringLiteral("2/2"));

    // The deletion clears the ranges of state 2 although that state is still in the view's list.
    ZXS().StartTransaction();
    EXPECT_TRUE(view.DeleteDB());
    ZXS().EndTransaction();
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RC状態")), QStringLiteral("0"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RC状態役割範囲")), QStringLiteral("0"));
}

TEST_P(StateTest, AStateInUseCannotBeDeleted)
{
    state(1, "未確認", 1);
    state(2, "確認済", 2);
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録状態 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 状態ID) "
                            "values (1, 1, 10, to_date('2024/04/01', 'yyyy/mm/dd'), 1, 2)"));
    TZXStateView view;
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_TRUE(view.State(0)->DeleteCheck());
    // Checked between the two calls, so the single message counted below can only come from the
    // refusal of state 2.
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_FALSE(view.State(1)->DeleteCheck());
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("システムで使用中のため削除できません"));
}

TEST_P(StateTest, ProjectsUsingAStateAreFoundByWholeEntriesOnce)
{
    const auto condition = [&](int group, int project, const char* states) {
        host.run(QStringLiteral("insert into GROUPWARE.RCM転送基本条件 (運用ID, 運用事業ID, 状態IDS) values (%1, %2, '%3')")
                     .arg(group)
                     .arg(project)
                     .arg(QString::fromLatin1(states)));
    };
    // Group 2 is inserted before group 1, and project 1/1 twice, so the first result shows both
    // the sorting by group and the removal of repeats.
    condition(2, 1, "3,1");
    condition(1, 1, "1,2");
    condition(1, 1, "2,1");
    condition(1, 2, "11,12");
    condition(3, 1, "");
    TZXStateView view;
    using Keys = std::vector<TZXStateView::TProjectKey>;
    // State 1 is an entry of "3,1", "1,2" and "2,1" but not of "11,12", where it is just a digit
    // of other entries.
    EXPECT_EQ(view.GetTensoJyokenProjects(1), (Keys{{1, 1}, {2, 1}}));
    EXPECT_EQ(view.GetTensoJyokenProjects(12), (Keys{{1, 2}}));
    EXPECT_EQ(view.GetTensoJyokenProjects(4), Keys{});

    // A flagged state whose projects the host holds no controller for saves without
    // error.
    ASSERT_TRUE(view.LoadFromDB());
    // The state table is empty in this test, so the load gives an empty list and the added state,
    // its ID set by hand, becomes the one stored row.
    auto* flagged = static_cast<TZXState*>(view.StateList()->ZXAdd());
    flagged->StateID()->SetNumber(1);
    flagged->StateName()->SetText(QStringLiteral("未確認"));
    flagged->UpdateFlg()->SetValue(true);
    EXPECT_TRUE(save(view));
    EXPECT_EQ(stored(), QStringLiteral("1:未確認:1"));
}

// The state screen's save and delete under the fault injector: a failure at any
// statement (the read of the conditions and of the server's time for the announcement
// included) leaves the states, their role ranges and the projects' stamps as they were
// and is reported.
TEST_P(StateTest, StatesAreSavedAndDeletedAllOrNothing)
{
    host.loadSchema(QStringLiteral("BASIC"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ values (1, '北グループ', '北', 1)"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 順番) values (1, 1, 1)"));
    host.run(QStringLiteral("insert into GROUPWARE.RCM転送基本条件 (運用ID, 運用事業ID, 状態IDS) values (1, 1, '1,2')"));
    state(1, "未確認", 1);
    state(2, "確認済", 2);
    for (int id : {1, 2})
        host.run(QStringLiteral("insert into GROUPWARE.RC状態役割範囲 (状態ID) values (%1)").arg(id));
    TTessivaneAppEx menu(TTessivaneAppEx::SameDatabaseAs(host.database()));
    menu.SetUser(std::make_unique<TZXUser>());
    QString error;
    ASSERT_TRUE(menu.WaitStartupLoad(&error)) << error.toStdString();

    TZXStateView view;
    ASSERT_TRUE(view.LoadFromDB());
    view.StateList()->Delete(1);
    view.State(0)->StateName()->SetText(QStringLiteral("要確認"));
    view.State(0)->UpdateFlg()->SetValue(true);
    auto* added = static_cast<TZXState*>(view.StateList()->ZXAdd());
    added->StateName()->SetText(QStringLiteral("完了"));

    const auto inTransaction = [&](const std::function<bool()>& work) {
        return db::testing::inTransaction(host.database(), work);
    };
    const struct {
        const char* name;
        std::function<bool()> run;
        // Lower bound for the failures the injector has to cause; without it a unit that ran no
        // statement could pass.
        int failuresAtLeast;
    } units[] = {
        {"TZXStateView::SaveToDB, announced", [&] { return inTransaction([&] { return view.SaveToDB(); }); }, 5},
        {"TZXStateView::DeleteDB", [&] { return inTransaction([&] { return view.DeleteDB(); }); }, 2},
    };
    host.context().clMenu = &menu;
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
    // menu is local to this test, while the context belongs to the fixture's host and outlives it,
    // so the pointer must not stay behind.
    host.context().clMenu = nullptr;
    // The last unit deletes, so both tables end up empty. The stamp of project 1/1 stays from the
    // save before it, since its condition "1,2" names the flagged state 1.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RC状態")), QStringLiteral("0"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RC状態役割範囲")), QStringLiteral("0"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.UG運用事業 where 更新日時_転送条件 is not null")),
              QStringLiteral("1"));
}

// Runs each TEST_P above once for every engine that testEngines() lists; without this line none of
// them would run.
INSTANTIATE_TEST_SUITE_P(Engines, StateTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
