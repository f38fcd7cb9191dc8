// The user list lists every user, with or without a staff member, with the columns the
// list carries; it sorts by person's name, staff kana or login name; its name filter
// matches the text as it stands; it lists every user group. Users created in a list
// are numbered from 100.

#include "framework/host/HostCoreServices.h"
#include "framework/host/tests/TestHost.h"

#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// Runs TZXUserCtrl and TZXUser against the database of a TestHost, filled with raw SQL. In the
// fixture's tests the schemas come first, then the core services through which the data types
// reach their rows, then the rows, and last a load whose lists are compared with literal IDs and
// texts. The sort and filter suites derive from the fixture to add a parameter, while the test of
// the missing staff table builds its own host because the fixture would create that table. The
// last test makes the statements of a user's load fail one at a time.
class UserCtrlTest : public ::testing::Test {
protected:
    // Both schemas are needed even for tests that look at users alone: with GROUPWARE but without
    // BASIC the list's load fails, as MissingStaffTableIsShownAndTheLoadFails shows.
    void SetUp() override
    {
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // The data types read their rows through the host, as in a loaded module.
        installed.emplace(services);
    }

    // The statements carry Japanese table and column names, so the literal is converted explicitly
    // as UTF-8.
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }

    // Declared before the scope that is built on it, so it is destroyed after that scope.
    HostCoreServices services;
    std::optional<zx::ScopedCoreServices> installed;

    // Staff 1 and 2 share the surname kana, so the given-name kana orders them; user 10
    // has no staff member.
    void loadUsers()
    {
        // Staff 1 has the later given-name kana, so sorting by staff ID instead of kana would put
        // the two in the wrong order.
        run("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員姓カナ, 職員名カナ) "
            "values (1, '佐藤', '次郎', 'サトウ', 'ジロウ')");
        run("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員姓カナ, 職員名カナ) "
            "values (2, '佐藤', '一郎', 'サトウ', 'イチロウ')");
        run("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員姓カナ, 職員名カナ) "
            "values (3, '阿部', '花', 'アベ', 'ハナ')");
        // The one user with a password, nickname, GUID and icon. The four users' refusal values
        // are "2", "1", null and "X", one for each case that OnlyTheStoredTwoRefusesTheLogin
        // checks.
        run("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, パスワード, 名前, ニックネーム, 性別, 職員ID, "
            "ユーザーGUID, ログイン拒否, アイコンID) values (101, 'jiro', 'pw1', 'Ｂ佐藤次郎', 'じろう', '1', 1, "
            "'{U-101}', '2', 1)");
        run("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前, 職員ID, ログイン拒否) "
            "values (102, 'ichiro', 'Ｃ佐藤一郎', 2, '1')");
        run("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前, 職員ID) "
            "values (103, 'abe', 'Ａ阿部花', 3)");
        run("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前, ログイン拒否) "
            "values (10, 'admin', 'Ｄ管理者', 'X')");
    }

    // A sort order of 0 leaves the control's own setting untouched. A failed load is recorded as a
    // test failure, but the control is still returned and the test goes on.
    std::unique_ptr<TZXUserCtrl> load(int sortOrder = 0, const QString& filter = QString())
    {
        auto ctrl = std::make_unique<TZXUserCtrl>();
        if (sortOrder != 0)
            ctrl->SortOrder()->SetNumber(sortOrder);
        ctrl->NameFilter()->SetText(filter);
        EXPECT_TRUE(ctrl->LoadFromDB());
        return ctrl;
    }

    // Keeps the list's order, so a comparison with the result checks the sorting as well as which
    // users are there.
    static QList<int> idsOf(const TZXUserCtrl& ctrl)
    {
        QList<int> ids;
        for (int index = 0; index < ctrl.UserList()->Count(); ++index)
            ids << static_cast<TZXUser*>(ctrl.UserList()->Items(index))->UserID()->Number();
        return ids;
    }

    testhost::TestHost host;
};

TEST_F(UserCtrlTest, ListsEveryUserWithTheListColumns)
{
    loadUsers();
    const auto ctrl = load(usoDisplayName);
    // Four includes user 10, who has no staff row; a join that demanded one would give three.
    ASSERT_EQ(ctrl->UserList()->Count(), 4);
    const TZXUser* jiro = ctrl->GetUser(101);
    ASSERT_NE(jiro, nullptr);
    EXPECT_EQ(jiro->UserName()->Text(), QStringLiteral("jiro"));
    // The list never reads the password.
    EXPECT_TRUE(jiro->Password()->Text().isEmpty());
    // The row of user 101 holds 'pw1', so an empty text here means that the column was not read,
    // not that nothing was stored.
    EXPECT_TRUE(jiro->PasswordCheck()->Text().isEmpty());
    EXPECT_TRUE(jiro->StoredPassword()->Text().isEmpty());
    EXPECT_EQ(jiro->DisplayName()->Text(), QStringLiteral("Ｂ佐藤次郎"));
    EXPECT_EQ(jiro->NickName()->Text(), QStringLiteral("じろう"));
    EXPECT_EQ(jiro->Seibetu()->Text(), QStringLiteral("1"));
    EXPECT_EQ(jiro->SyokuinID()->SyokuinID(), 1);
    EXPECT_EQ(jiro->UserGUID()->Text(), QStringLiteral("{U-101}"));
    EXPECT_EQ(jiro->IconID()->Number(), 1);

    // The insert of user 10 names neither a staff member nor an icon, and both must arrive as
    // null, not as a number.
    const TZXUser* admin = ctrl->GetUser(10);
    ASSERT_NE(admin, nullptr);
    EXPECT_TRUE(admin->SyokuinID()->IsNull());
    EXPECT_TRUE(admin->IconID()->IsNull());
    EXPECT_EQ(ctrl->GetUser(999), nullptr);
}

TEST_F(UserCtrlTest, OnlyTheStoredTwoRefusesTheLogin)
{
    loadUsers();
    const auto ctrl = load();
    EXPECT_TRUE(ctrl->GetUser(101)->AccountUnEnabled()->Value());  // "2"
    EXPECT_FALSE(ctrl->GetUser(102)->AccountUnEnabled()->Value()); // "1"
    EXPECT_FALSE(ctrl->GetUser(103)->AccountUnEnabled()->Value()); // null
    EXPECT_FALSE(ctrl->GetUser(10)->AccountUnEnabled()->Value());  // "X"
}

// The name becomes part of the test's name, so it must be unique within the suite and made of
// letters, digits or underscores.
struct SortCase {
    const char* name;
    int sortOrder;
    QList<int> ids;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SortCase.
void PrintTo(const SortCase& value, std::ostream* os)
{
    *os << value.name;
}

class UserCtrlSortTest : public UserCtrlTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(UserCtrlSortTest, SortsByTheChosenOrder)
{
    loadUsers();
    const auto ctrl = load(GetParam().sortOrder);
    EXPECT_EQ(idsOf(*ctrl), GetParam().ids);
}

// Person's names sort Ａ阿部 103, Ｂ佐藤次郎 101, Ｃ佐藤一郎 102, Ｄ管理者 10; login names
// abe 103, admin 10, ichiro 102, jiro 101; staff kana アベハナ 103, サトウイチロウ 102,
// サトウジロウ 101, then the user without staff.
INSTANTIATE_TEST_SUITE_P(SortOrders, UserCtrlSortTest,
                         ::testing::Values(SortCase{"ByPersonsName", usoDisplayName, {103, 101, 102, 10}},
                                           SortCase{"ByStaffKanaThenGivenName", usoStaffKana, {103, 102, 101, 10}},
                                           SortCase{"ByLoginName", usoUserName, {103, 10, 102, 101}}),
                         [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

struct FilterCase {
    const char* name;
    QString filter;
    QList<int> ids;
};

void PrintTo(const FilterCase& value, std::ostream* os)
{
    *os << value.name;
}

class UserCtrlFilterTest : public UserCtrlTest, public ::testing::WithParamInterface<FilterCase> {};

// The login name sort fixes the expected order: 佐藤 matches ichiro 102 and jiro 101, in that order.
TEST_P(UserCtrlFilterTest, ListsOnlyNamesContainingTheText)
{
    loadUsers();
    run("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (104, 'pct', '100%達成')");
    // The doubled quote is SQL escaping; the stored name is O'Brien.
    run("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (105, 'quote', 'O''Brien')");
    const auto ctrl = load(usoUserName, GetParam().filter);
    EXPECT_EQ(idsOf(*ctrl), GetParam().ids);
    // A filter that broke the statement would leave a database error among the host's messages.
    EXPECT_EQ(host.messages().messages().size(), 0u);
}

// Taken as LIKE wildcards, "%" and "_" would each match all six names; taken as plain characters
// they match one name and none.
INSTANTIATE_TEST_SUITE_P(
    NameFilters, UserCtrlFilterTest,
    ::testing::Values(FilterCase{"PartOfTheName", QStringLiteral("佐藤"), {102, 101}},
                      FilterCase{"WholeName", QStringLiteral("Ｄ管理者"), {10}},
                      FilterCase{"PercentSignStandsForItself", QStringLiteral("%"), {104}},
                      FilterCase{"UnderscoreStandsForItself", QStringLiteral("_"), {}},
                      FilterCase{"QuoteIsPartOfTheText", QStringLiteral("O'B"), {105}},
                      FilterCase{"NoMatch", QStringLiteral("鈴木"), {}}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST_F(UserCtrlTest, ListsEveryUserGroup)
{
    run("insert into GROUPWARE.SUグループ values (3, '看護')");
    run("insert into GROUPWARE.SUグループ values (5, '介護')");
    const auto ctrl = load();
    ASSERT_EQ(ctrl->GroupList()->Count(), 2);
    QStringList groups;
    for (int index = 0; index < ctrl->GroupList()->Count(); ++index) {
        const auto* group = static_cast<TZXUserGroup*>(ctrl->GroupList()->Items(index));
        groups << group->UserGroupID()->GetNumberText() + group->UserGroupName()->Text();
    }
    // Sorting the texts keeps the test independent of the order in which the groups are listed.
    groups.sort();
    EXPECT_EQ(groups, (QStringList{"3看護", "5介護"}));
    EXPECT_EQ(ctrl->UserList()->Count(), 0);
}

TEST_F(UserCtrlTest, ReloadingReplacesTheList)
{
    loadUsers();
    TZXUserCtrl ctrl;
    ASSERT_TRUE(ctrl.LoadFromDB());
    run("delete from GROUPWARE.SUユーザー where ユーザーID = 103");
    ASSERT_TRUE(ctrl.LoadFromDB());
    // Four users less the deleted one. A second load that added to the list would end with seven.
    EXPECT_EQ(ctrl.UserList()->Count(), 3);
    EXPECT_EQ(ctrl.GetUser(103), nullptr);
}

TEST(UserCtrlHostTest, MissingStaffTableIsShownAndTheLoadFails)
{
    testhost::TestHost host;
    host.loadSchema(QStringLiteral("GROUPWARE"));
    TZXUserCtrl ctrl;
    EXPECT_FALSE(ctrl.LoadFromDB());
    // Asserted, not just expected, because the next lines read the last message and need one to be
    // there.
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("データベースエラーです。")));
    // ORA-00942 is Oracle's error for a table or view that does not exist.
    EXPECT_TRUE(host.messages().lastMessage().text.contains(QStringLiteral("ORA-00942")));
}

TEST_F(UserCtrlTest, UsersCreatedInAListAreNumberedFromOneHundred)
{
    TZXUserCtrl ctrl;
    auto* first = static_cast<TZXUser*>(ctrl.UserList()->ZXAdd());
    EXPECT_EQ(first->UserID()->Number(), 100);
    auto* second = static_cast<TZXUser*>(ctrl.UserList()->ZXAdd());
    EXPECT_EQ(second->UserID()->Number(), 101);

    TZXUserCtrl withAdministrator;
    // The new user first gets a number from the list, which is then overwritten with 10. The next
    // one must get 100, so a low existing ID does not pull the numbering down to 11.
    static_cast<TZXUser*>(withAdministrator.UserList()->ZXAdd())->UserID()->SetNumber(10);
    EXPECT_EQ(static_cast<TZXUser*>(withAdministrator.UserList()->ZXAdd())->UserID()->Number(), 100);

    // The number comes from the list, so a user created outside one has a null ID.
    TZXUser alone;
    EXPECT_TRUE(alone.UserID()->IsNull());
}

} // namespace

namespace {

// A user whose load lost a statement is not whole: the load says so, so that nobody
// saves it back over the rows that did not load.
TEST_F(UserCtrlTest, AUserLoadThatLostAStatementAnswersFalse)
{
    loadUsers();
    run("insert into GROUPWARE.SUメニュー (ユーザーID, メニュー分類ID, メニューID, メニュー名, 順番) "
        "values (101, 1, 1, '記録', 1)");
    int statements = 0;
    // Each pass makes a later statement fail. The first pass in which the injector does not fire
    // had fewer statements than that number, so it is an undisturbed load, must succeed, and ends
    // the loop with the count.
    for (int failing = 1;; ++failing) {
        // A fresh user for each pass, so nothing read by an earlier pass can hide a loss.
        TZXUser user;
        user.UserID()->SetNumber(101);
        db::testing::FaultInjector injector(host.database(), failing);
        const bool loaded = user.LoadFromDB();
        if (!injector.fired()) {
            EXPECT_TRUE(loaded);
            statements = failing - 1;
            break;
        }
        EXPECT_FALSE(loaded) << "statement " << failing;
    }
    // Guards the loop itself: a load that stopped early without an error would end it after few
    // passes and prove little.
    EXPECT_GT(statements, 8);
}

} // namespace
