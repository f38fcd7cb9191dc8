// Access groups and the access log: the most specific rights entry of a task decides
// which operation kinds are allowed; groups save and load as a whole and those of the
// system are never deleted; the access log is written on its own connection by the
// settings (on or off, the operation kinds, the retention days), so that its row stays
// when the operation that caused it is rolled back.

#include "SystemTestSupport.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/host/HostFuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXEventRec.h"
#include "framework/system/ZXPrintAccessLog.h"
#include "framework/system/ZXUser.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using systemtest::count;

// Rights of a group whose default grants reference only, with entries for group 1
// (level 1), its project 2 (level 2), its project 3 (level 2) and task 4 of project 2
// (level 3).
std::unique_ptr<TZXAccessGroup> layeredGroup()
{
    auto group = std::make_unique<TZXAccessGroup>();
    // A new group starts with full control, so the default has to be narrowed first; otherwise
    // every lookup that falls back to it would be allowed.
    group->DefaultRole()->SetRights(arReference);
    const auto add = [&](int level, int unyoGroup, int project, int task, quint8 rights) {
        auto* role = static_cast<TZXAccessRole*>(group->RoleList()->ZXAdd());
        role->Level()->SetNumber(level);
        role->UnyoGroupID()->SetNumber(unyoGroup);
        // Deeper IDs are set only from the level that uses them. The zeros passed for a level 1 or
        // level 2 entry are thus never stored as IDs.
        if (level >= 2)
            role->UnyoProjectID()->SetNumber(project);
        if (level >= 3)
            role->UnyoGyomuID()->SetNumber(task);
        role->SetRights(rights);
    };
    add(1, 1, 0, 0, arAdd);
    add(2, 1, 2, 0, arChange);
    add(2, 1, 3, 0, arAccessDenied);
    add(3, 1, 2, 4, arDelete);
    // Full control and denial are combined in one entry, on IDs that no other entry uses, to show
    // which of the two wins.
    add(3, 5, 6, 7, arFullControl | arAccessDenied);
    return group;
}

// One lookup by group, project and task, with the answer expected for each operation kind. The
// entries carry no right of their own for print and preview; in the table both follow access.
struct RightsCase {
    const char* name;
    int group, project, task;
    bool access, add, change, remove, print, preview;
};

// An entry replaces the wider ones and is not added to them. For 1, 2, 8 the project entry allows
// change, but the add right of the group 1 entry no longer counts. For 1, 8, 8 there is no project
// entry, so the group entry applies, and its add right alone is enough for access too.
const RightsCase kRightsCases[] = {
    {"DefaultReferenceOnly", 9, 9, 9, true, false, false, false, true, true},
    {"GroupEntryForAnyProject", 1, 8, 8, true, true, false, false, true, true},
    {"ProjectEntryWinsOverGroupEntry", 1, 2, 8, true, false, true, false, true, true},
    {"TaskEntryWinsOverProjectAndGroup", 1, 2, 4, true, false, false, true, true, true},
    {"TaskEntryOfAnotherProjectDoesNotApply", 1, 3, 4, false, false, false, false, false, false},
    {"FullControlWinsOverDenied", 5, 6, 7, true, true, true, true, true, true},
};

class AccessRightsCaseTest : public ::testing::TestWithParam<RightsCase> {};

TEST_P(AccessRightsCaseTest, TheMostSpecificEntryDecides)
{
    const RightsCase& c = GetParam();
    const auto group = layeredGroup();
    EXPECT_EQ(group->IsAccessRight(okAccess, c.group, c.project, c.task), c.access);
    EXPECT_EQ(group->IsAccessRight(okAdd, c.group, c.project, c.task), c.add);
    EXPECT_EQ(group->IsAccessRight(okChange, c.group, c.project, c.task), c.change);
    EXPECT_EQ(group->IsAccessRight(okDelete, c.group, c.project, c.task), c.remove);
    EXPECT_EQ(group->IsAccessRight(okPrint, c.group, c.project, c.task), c.print);
    EXPECT_EQ(group->IsAccessRight(okPreview, c.group, c.project, c.task), c.preview);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(Rights, AccessRightsCaseTest, ::testing::ValuesIn(kRightsCases),
                         [](const ::testing::TestParamInfo<RightsCase>& info) { return std::string(info.param.name); });

TEST(AccessRoleTest, FlagsAndRightsConvertBothWays)
{
    TZXAccessRole role;
    role.Reference()->SetValue(true);
    role.Delete()->SetValue(true);
    role.FlagsToRights();
    EXPECT_EQ(role.Rights(), arReference | arDelete);
    // The reference and delete flags are still on from the first half. RightsToFlags must
    // therefore switch flags off as well as on.
    role.SetRights(arFullControl | arChange);
    role.RightsToFlags();
    EXPECT_TRUE(role.FullControl()->Value());
    EXPECT_TRUE(role.Change()->Value());
    EXPECT_FALSE(role.Reference()->Value());
    EXPECT_FALSE(role.Delete()->Value());
    EXPECT_FALSE(role.AccessDenied()->Value());
    // Full control does not spread to the single flags: add stays off although the role allows
    // everything.
    EXPECT_FALSE(role.Add()->Value());
}

TEST(AccessGroupTest, ANewGroupGrantsFullControlAndIsNumberedFrom100)
{
    // The numbering comes from the list the groups are added to: 100 for the first, 101 for the
    // next. IDs below 100 belong to the system's own groups, which the delete test relies on.
    TZXList groups(nullptr, TZXDataClass::Of<TZXAccessGroup>());
    auto* first = static_cast<TZXAccessGroup*>(groups.ZXAdd());
    auto* second = static_cast<TZXAccessGroup*>(groups.ZXAdd());
    EXPECT_EQ(first->AccessGroupID()->Number(), 100);
    EXPECT_EQ(second->AccessGroupID()->Number(), 101);
    EXPECT_EQ(first->DefaultRole()->Rights(), arFullControl);
    // The group has no entries, so the default decides for IDs picked at random.
    EXPECT_TRUE(first->IsAccessRight(okDelete, 1, 2, 3));
}

// Stores access groups and logon rows on each engine, and serves as the base of the access log
// fixture, which adds the log settings.
class AccessStoreTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = systemtest::makeHost(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        // The login names run against the user IDs: 101 is "b" and 102 is "a". A member list in
        // login-name order therefore differs from one in ID order.
        host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前, 性別) values (101, 'b', '山田', '2')"));
        host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前, 性別) values (102, 'a', '鈴木', '1')"));
    }

    void saveGroup(TZXAccessGroup& group)
    {
        host->database().startTransaction();
        const bool saved = group.SaveToDB();
        // The transaction is ended before the assertion, because a failing ASSERT_TRUE returns at
        // once and would leave it open.
        host->database().commit();
        ASSERT_TRUE(saved);
    }

    // Saves the layered rights under the given ID with two members. Only the members' IDs are set,
    // so the names checked after a load must come from the user table.
    std::unique_ptr<TZXAccessGroup> storedGroup(int id)
    {
        auto group = layeredGroup();
        group->AccessGroupID()->SetNumber(id);
        group->AccessGroupName()->SetText(QStringLiteral("介護職員"));
        for (int user : {101, 102}) {
            auto* member = static_cast<TZXUser*>(group->MemberList()->ZXAdd());
            member->UserID()->SetNumber(user);
        }
        saveGroup(*group);
        return group;
    }

    // Adds up the rows of one group over its three tables. A group from storedGroup gives 1 + 5 +
    // 2 = 8: the group itself, five entries and two members. The default rights add no row of
    // their own.
    int rowsOf(int id)
    {
        int rows = 0;
        for (const char* table : {"GROUPWARE.SCアクセスグループ", "GROUPWARE.SCアクセス権限", "GROUPWARE.SUユーザー権限"})
            rows += host->scalar(QStringLiteral("select count(*) from %1 where アクセスグループID = %2")
                                     .arg(QString::fromUtf8(table))
                                     .arg(id))
                        .toInt();
        return rows;
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(AccessStoreTest, AGroupSavesAndLoadsWithItsRightsAndMembers)
{
    storedGroup(120);
    TZXAccessGroup loaded;
    // The ID is all a load needs; everything else checked below has to come from the database.
    loaded.AccessGroupID()->SetNumber(120);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.AccessGroupName()->Text(), QStringLiteral("介護職員"));
    EXPECT_EQ(loaded.DefaultRole()->Rights(), arReference);
    ASSERT_EQ(loaded.RoleList()->Count(), 5);
    // The loaded group is held against a newly built one, not against the table, for six lookups
    // times four kinds. Any entry changed by storing would give a different answer.
    for (const RightsCase& c : kRightsCases)
        for (int kind : {okAccess, okAdd, okChange, okDelete})
            EXPECT_EQ(loaded.IsAccessRight(kind, c.group, c.project, c.task),
                      layeredGroup()->IsAccessRight(kind, c.group, c.project, c.task))
                << c.name << " kind " << kind;
    ASSERT_EQ(loaded.MemberList()->Count(), 2);
    const auto* first = static_cast<TZXUser*>(loaded.MemberList()->Items(0));
    EXPECT_EQ(first->UserName()->Text(), QStringLiteral("a")) << "members in login-name order";
    EXPECT_EQ(first->DisplayName()->Text(), QStringLiteral("鈴木"));
    EXPECT_EQ(first->Seibetu()->Text(), QStringLiteral("1"));

    // A second save rewrites the group.
    saveGroup(loaded);
    // Still 8 rows: the second save replaced the first one's rows and did not add to them.
    EXPECT_EQ(rowsOf(120), 1 + 5 + 2);
}

// A group whose rows could not all be read is not loaded: read in part it would grant
// what a new group grants (full control) or lack its entries, and a save of it would
// rewrite the group without them.
TEST_P(AccessStoreTest, AGroupThatCouldNotBeReadInFullDoesNotLoad)
{
    storedGroup(120);
    int failures = 0;
    // Each round lets a later statement of the load fail. The loop has no fixed end: it stops in
    // the first round where the fault does not fire, because the load then ran to its end before
    // reaching that statement.
    for (int statement = 1;; ++statement) {
        SCOPED_TRACE(statement);
        db::testing::FaultInjector fault(host->database(), statement);
        TZXAccessGroup group;
        group.AccessGroupID()->SetNumber(120);
        const bool loaded = group.LoadFromDB();
        if (!fault.fired()) {
            EXPECT_TRUE(loaded);
            EXPECT_EQ(group.RoleList()->Count(), 5);
            break;
        }
        ++failures;
        EXPECT_FALSE(loaded);
    }
    // The load runs three statements, and a failure of each must be reported. The number is exact,
    // so a query added to the load has to be counted here too.
    EXPECT_EQ(failures, 3);
}

// The group list's order is kept by the installation, not by the group: a save of the
// group (which writes its row anew) keeps the order the row had.
TEST_P(AccessStoreTest, ASavedGroupKeepsItsPlaceInTheGroupList)
{
    storedGroup(120);
    // The place is set by SQL, past the group object. The later save must keep the 3 while it
    // stores the new name.
    host->run(QStringLiteral("update GROUPWARE.SCアクセスグループ set 順番 = 3 where アクセスグループID = 120"));
    TZXAccessGroup loaded;
    loaded.AccessGroupID()->SetNumber(120);
    ASSERT_TRUE(loaded.LoadFromDB());
    loaded.AccessGroupName()->SetText(QStringLiteral("看護職員"));
    saveGroup(loaded);
    EXPECT_EQ(host->scalar(QStringLiteral("select 順番 || ' ' || アクセスグループ名 from GROUPWARE.SCアクセスグループ "
                                          "where アクセスグループID = 120")),
              QStringLiteral("3 看護職員"));
}

TEST_P(AccessStoreTest, GroupsOfTheSystemAreNeverDeleted)
{
    // 99 and 100 lie on either side of the limit: 99 is the last ID that is protected, 100 the
    // first that may be deleted.
    auto system = storedGroup(99);
    EXPECT_FALSE(system->DeleteCheck());
    EXPECT_EQ(host->messages().lastMessage().text, QStringLiteral("選択されたアクセスグループは削除できません"));

    auto own = storedGroup(100);
    EXPECT_TRUE(own->DeleteCheck());
    EXPECT_TRUE(own->DeleteDB());
    EXPECT_EQ(rowsOf(100), 0);
    // The delete is bound to its own ID: the other group keeps all 8 rows, although both groups
    // have the same entries and members.
    EXPECT_EQ(rowsOf(99), 1 + 5 + 2);
}

TEST_P(AccessStoreTest, ARemoteDesktopLogonRowIsRewrittenAndDeletedByLoginName)
{
    // A new object is used for each save, so a row already stored can be recognised by its login
    // name alone.
    const auto saveLogon = [&](const QString& user, const QString& client) {
        TZXRDSLogonInfo logon;
        logon.OSUser()->SetText(user);
        logon.LastClientName()->SetText(client);
        logon.LastLogonTime()->SetDateTime(rtl::encodeDateTime(2024, 5, 1, 8, 30, 0));
        host->database().startTransaction();
        const bool saved = logon.SaveToDB();
        host->database().commit();
        return saved;
    };
    ASSERT_TRUE(saveLogon(QStringLiteral("care01"), QStringLiteral("PC-1")));
    ASSERT_TRUE(saveLogon(QStringLiteral("care02"), QStringLiteral("PC-2")));
    // The same login name again, from another client: it must overwrite the first row. Two rows
    // remain after three saves, and care01 shows PC-3.
    ASSERT_TRUE(saveLogon(QStringLiteral("care01"), QStringLiteral("PC-3")));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from BASIC.RDS_LOGONINFO")), QStringLiteral("2"));
    EXPECT_EQ(host->scalar(QStringLiteral("select LAST_CLIENTNAME || ' ' || to_char(LAST_LOGONTIME, 'HH24:MI') "
                                          "from BASIC.RDS_LOGONINFO where OSUSER = 'care01'")),
              QStringLiteral("PC-3 08:30"));
    // Only the login name is set, as that is all the delete needs; care02 must stay.
    TZXRDSLogonInfo gone;
    gone.OSUser()->SetText(QStringLiteral("care01"));
    EXPECT_TRUE(gone.DeleteDB());
    EXPECT_EQ(host->scalar(QStringLiteral("select OSUSER from BASIC.RDS_LOGONINFO")), QStringLiteral("care02"));
}

class AccessLogTest : public AccessStoreTest {
protected:
    void SetUp() override
    {
        AccessStoreTest::SetUp();
        // GTEST_SKIP in the base class returns from the base SetUp only. Without this check the
        // insert would go to a host that is not available.
        if (IsSkipped())
            return;
        // Logging is on ("2"), with no retention limit and no list of operations, so tests that do
        // not call settings have every operation logged.
        host->run(QStringLiteral("insert into GROUPWARE.SCアクセス管理 (アクセスグループID, ログ有無, ログ保存日数, ログ対象操作) "
                                 "values (1, '2', null, null)"));
    }

    // Must be called before security(), because a controller takes the settings over when it
    // loads. Empty texts become null. The days go in bare as a number, the operations in quotes as
    // text such as '5,6'.
    void settings(const QString& enabled, const QString& days, const QString& operations)
    {
        host->run(QStringLiteral("update GROUPWARE.SCアクセス管理 set ログ有無 = '%1', ログ保存日数 = %2, ログ対象操作 = %3")
                      .arg(enabled, days.isEmpty() ? QStringLiteral("null") : days,
                           operations.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + operations + QLatin1Char('\'')));
    }

    // Loads the settings through the test's database first, then gives the controller a second
    // connection to the same database for its log rows and hands over ownership of it. An EXPECT
    // is used because ASSERT does not compile in a function that returns a value.
    std::unique_ptr<TZXSecurityCtrl> security()
    {
        auto ctrl = std::make_unique<TZXSecurityCtrl>();
        EXPECT_TRUE(ctrl->LoadFromDB());
        ctrl->SetLogConnection(std::make_unique<db::Database>(QStringLiteral("LOG"), host->parameters()));
        ctrl->CurrentLog()->UserID()->SetNumber(101);
        return ctrl;
    }

    // The controller keeps one current entry and reuses it for each row, so the fields are all set
    // anew here, including the note, which is cleared after a row is written.
    bool write(TZXSecurityCtrl& ctrl, quint8 logKind, quint8 operation, const QString& note = QString())
    {
        ctrl.CurrentLog()->LogKind = logKind;
        ctrl.CurrentLog()->OperationKind = operation;
        ctrl.CurrentLog()->UnyoGroupID()->SetNumber(1);
        ctrl.CurrentLog()->UnyoProjectID()->SetNumber(2);
        ctrl.CurrentLog()->UnyoGyomuID()->SetNumber(3);
        ctrl.CurrentLog()->Note()->SetText(note);
        return ctrl.WriteLog();
    }

    int logRows() { return host->scalar(QStringLiteral("select count(*) from GROUPWARE.SCアクセスログ")).toInt(); }
};

TEST_P(AccessLogTest, ARowRecordsTheOperationTheUserAndTheWorkstation)
{
    auto ctrl = security();
    ASSERT_TRUE(write(*ctrl, 1, okChange, QStringLiteral("記録／山田")));
    // okChange is stored as 7, followed by the IDs 1, 2 and 3 set in write and user 101 set in
    // security.
    EXPECT_EQ(host->scalar(QStringLiteral("select ログ種類 || ',' || 操作種類 || ',' || 運用グループID || ',' || 運用事業ID || "
                                          "',' || 運用業務ID || ',' || ユーザーID || ',' || 備考 from GROUPWARE.SCアクセスログ")),
              QStringLiteral("1,7,1,2,3,101,記録／山田"));
    // The test never sets a computer name, so it must have been filled in by the controller, with
    // the same value in the entry and in the row.
    EXPECT_EQ(host->scalar(QStringLiteral("select コンピュータ名 from GROUPWARE.SCアクセスログ")),
              ctrl->CurrentLog()->ComputerName()->Text());
    EXPECT_FALSE(ctrl->CurrentLog()->ComputerName()->Text().isEmpty());
    EXPECT_TRUE(ctrl->CurrentLog()->Note()->IsNull()) << "the note is cleared after each row";
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SCアクセスログ where ログ日時 is null")),
              QStringLiteral("0"));
}

// Settings that could not be read are not taken for "logging off": the controller does
// not load, and no save of it overwrites the stored settings.
TEST_P(AccessLogTest, SettingsThatCouldNotBeReadDoNotLoad)
{
    // Logging on and 30 days are set explicitly, so the values checked after the round without a
    // fault are known to come from the stored row.
    settings(QStringLiteral("2"), QStringLiteral("30"), QStringLiteral("5,6"));
    int failures = 0;
    for (int statement = 1;; ++statement) {
        SCOPED_TRACE(statement);
        db::testing::FaultInjector fault(host->database(), statement);
        TZXSecurityCtrl ctrl;
        const bool loaded = ctrl.LoadFromDB();
        // The round in which the fault no longer fires is the complete load, and it ends the loop.
        if (!fault.fired()) {
            EXPECT_TRUE(loaded);
            EXPECT_TRUE(ctrl.LogEnabled()->Value());
            EXPECT_EQ(ctrl.RetentionDays()->Number(), 30);
            break;
        }
        ++failures;
        EXPECT_FALSE(loaded);
    }
    EXPECT_GE(failures, 2);
}

// An installation without its settings row gets one from the first save of the
// settings, instead of a save told as done that stored nothing.
TEST_P(AccessLogTest, SavingTheSettingsWithoutTheirRowStoresThem)
{
    // Removes the row that SetUp made. Finding no row is a successful load, unlike a read that
    // fails.
    host->run(QStringLiteral("delete from GROUPWARE.SCアクセス管理"));
    TZXSecurityCtrl ctrl;
    ASSERT_TRUE(ctrl.LoadFromDB());
    ctrl.LogEnabled()->SetValue(true);
    ctrl.RetentionDays()->SetNumber(30);
    ctrl.AccessGroupID()->SetNumber(7);
    host->database().startTransaction();
    const bool saved = ctrl.SaveToDB();
    host->database().commit();
    ASSERT_TRUE(saved);
    // Reads as one row, logging on stored as 2, 30 days and group 7. The max calls are there
    // because the count makes this an aggregate query.
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) || ' ' || max(ログ有無) || ' ' || max(ログ保存日数) || ' ' || "
                                          "max(アクセスグループID) from GROUPWARE.SCアクセス管理")),
              QStringLiteral("1 2 30 7"));
    // A second save changes the row it made.
    TZXSecurityCtrl again;
    ASSERT_TRUE(again.LoadFromDB());
    again.RetentionDays()->SetNumber(60);
    host->database().startTransaction();
    ASSERT_TRUE(again.SaveToDB());
    host->database().commit();
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) || ' ' || max(ログ保存日数) from GROUPWARE.SCアクセス管理")),
              QStringLiteral("1 60"));
}

TEST_P(AccessLogTest, KindsOutsideTheirRangeLeaveTheirColumnsEmpty)
{
    auto ctrl = security();
    // The settings list no operations, so the entry is not filtered out: the row is written, and
    // only the two kinds that cannot be stored, 0 and 11, are left null.
    ASSERT_TRUE(write(*ctrl, 0, 11));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SCアクセスログ "
                                          "where ログ種類 is null and 操作種類 is null")),
              QStringLiteral("1"));
}

TEST_P(AccessLogTest, SettingsDecideWhatIsLogged)
{
    settings(QStringLiteral("1"), QString(), QString());
    auto off = security();
    // WriteLog returns true although it writes nothing: an entry that the settings leave out is
    // not a failure.
    EXPECT_TRUE(write(*off, 1, okAccess));
    EXPECT_EQ(logRows(), 0) << "logging off";

    settings(QStringLiteral("2"), QString(), QStringLiteral("5"));
    // A new controller is needed after each change of the settings; the earlier one still has
    // logging off.
    auto startsOnly = security();
    EXPECT_TRUE(write(*startsOnly, 1, okAdd));
    EXPECT_TRUE(write(*startsOnly, 1, okChange));
    EXPECT_EQ(logRows(), 0) << "saves are not among the logged operations";
    // The list "5" lets okAccess through, which shows that the two entries before were left out by
    // their kind and not because logging had stopped.
    EXPECT_TRUE(write(*startsOnly, 1, okAccess));
    EXPECT_EQ(logRows(), 1);
}

TEST_P(AccessLogTest, RowsAreKeptForTheRetentionDaysPlusOne)
{
    // Half a day apart from the limit, so the seconds the test takes do not matter.
    const auto oldRow = [&](const char* daysAgo, const char* note) {
        host->run(QStringLiteral("insert into GROUPWARE.SCアクセスログ (ログ日時, 備考) values (SYSDATE - %1, '%2')")
                      .arg(QString::fromLatin1(daysAgo), QString::fromLatin1(note)));
    };
    oldRow("30.5", "kept");
    oldRow("31.5", "removed");
    settings(QStringLiteral("2"), QStringLiteral("0"), QString());
    ASSERT_TRUE(write(*security(), 1, okAccess));
    // The two old rows and the new one: a retention of 0 means no limit, not that everything is
    // removed.
    EXPECT_EQ(logRows(), 3) << "0 days keeps everything";

    settings(QStringLiteral("2"), QStringLiteral("30"), QString());
    ASSERT_TRUE(write(*security(), 1, okAccess));
    // The limit is 30 + 1 = 31 days, so the row of 30.5 days stays and the one of 31.5 days goes.
    // One row added and one removed leaves the count at 3, which is why the two rows are also
    // checked by their notes.
    EXPECT_EQ(logRows(), 3);
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SCアクセスログ where 備考 = 'removed'")),
              QStringLiteral("0"));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SCアクセスログ where 備考 = 'kept'")),
              QStringLiteral("1"));
}

TEST_P(AccessLogTest, TheRowOfARolledBackOperationStays)
{
    auto ctrl = security();
    host->database().startTransaction();
    host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名) values (103, 'c')"));
    // The log row is written while the main transaction is still open. Because it goes through its
    // own connection, the rollback takes back user 103 but not this row.
    ASSERT_TRUE(write(*ctrl, 1, okAdd, QStringLiteral("refused")));
    host->database().rollback();
    // Rows still waiting are written out now that the main transaction has ended. None may be
    // pending before the table is read.
    EXPECT_TRUE(ctrl->FlushLog());
    EXPECT_EQ(ctrl->PendingLogCount(), 0);
    EXPECT_EQ(host->scalar(QStringLiteral("select 備考 from GROUPWARE.SCアクセスログ")), QStringLiteral("refused"));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SUユーザー where ユーザーID = 103")),
              QStringLiteral("0"));
}

TEST_P(AccessLogTest, ALogConnectionThatCannotBeMadeFailsWithoutAMessage)
{
    auto ctrl = security();
    db::ConnectionParameters nowhere = host->parameters();
    // For SQLite the database is a file path, here in a folder that does not exist; for the other
    // engines it is a database name.
    nowhere.database = GetParam() == db::EngineKind::SQLite ? QStringLiteral("/nonexistent/folder/x.db")
                                                            : QStringLiteral("no_such_database_here");
    // Otherwise the missing database might be created, and the connection would succeed.
    nowhere.createIfMissing = false;
    // Replaces the connection that security() had set.
    ctrl->SetLogConnection(std::make_unique<db::Database>(QStringLiteral("LOG"), nowhere));
    EXPECT_FALSE(write(*ctrl, 1, okAccess));
    // The failure is reported by the return value alone, so the user's work is not interrupted by
    // a message box.
    EXPECT_TRUE(host->messages().messages().empty());
}

// A print or preview of the integrated system leaves a row of kind 1 with its operation
// and, for an event, the event's title; outside the integrated system nothing is logged.
TEST_P(AccessLogTest, APrintOrPreviewOfTheIntegratedSystemIsLoggedWithTheEventsTitle)
{
    // The log call reaches the controller through the menu, so the one inside the menu is set up
    // here instead of one from security(). The context holds a plain pointer to the menu, which
    // must outlive it.
    TTessivaneAppEx menu;
    TZXSecurityCtrl& security = *menu.SecurityCtrl();
    ASSERT_TRUE(security.LoadFromDB());
    security.SetLogConnection(std::make_unique<db::Database>(QStringLiteral("LOG"), host->parameters()));
    THostFuncParam context;
    context.clMenu = &menu;
    TZXEventRec event;
    // The title is built from this key: the person's name and the month, with 2024 written as year
    // 6 of the Reiwa era.
    event.ZXOpenKey()->ZXSubjectID()->SetNumber(skRecipient);
    event.ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000001"));
    event.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("佐藤 花子"));
    event.ZXOpenKey()->ZXTimeSpanID()->SetNumber(tsMonth);
    event.ZXOpenKey()->ZXMonthDate()->SetDate(rtl::encodeDate(2024, 5, 1));
    TZXUser user;

    zx::writePrintAccessLog(context, okPreview, &event);
    EXPECT_EQ(logRows(), 0) << "not the integrated system";

    // The value 1 marks the integrated system. The same call as before now writes a row, so this
    // field alone makes the difference.
    context.inSystemKind = 1;
    zx::writePrintAccessLog(context, okPreview, &event);
    zx::writePrintAccessLog(context, okPrint, &user);
    EXPECT_EQ(logRows(), 2);
    // Joining a null gives a different result from engine to engine, so coalesce turns an empty
    // note into a dash that can be compared.
    const QString row = QStringLiteral("select ログ種類 || ',' || coalesce(備考, '-') from GROUPWARE.SCアクセスログ where 操作種類 = %1");
    EXPECT_EQ(host->scalar(row.arg(okPreview)), QStringLiteral("1,佐藤 花子／令和6年5月"));
    EXPECT_EQ(host->scalar(row.arg(okPrint)), QStringLiteral("1,-")) << "no title for a data object that is no event";
}

INSTANTIATE_TEST_SUITE_P(Engines, AccessStoreTest, db::testing::testEngines(), db::testing::engineTestName);
// A derived fixture does not run the tests of its base: the store tests run under AccessStoreTest
// only, and this suite needs its own line for the log tests.
INSTANTIATE_TEST_SUITE_P(Engines, AccessLogTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
