// The units of work of the exclusive-control and access objects that the screens run,
// under the fault injector, on both engines: a failure at any statement leaves every table
// as it was and is reported, never passed as a success; the access-log rows of a failed
// write stay kept and go with the next one.

#include "SystemTestSupport.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXSyubetuEnv.h"
#include "framework/system/ZXUnyoRole.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <memory>

namespace {

using systemtest::Workstation;

// The group whose numbering rows SetUp stores and from which the first unit draws its number.
constexpr int kGroup = 7;
// lockRow and the prepared lock row spell out the same ID in their SQL, so a change here has to be
// made there too.
const QString kRecipient = QStringLiteral("0000000042");

// Each test gets a host and a workstation of its own for the engine given as parameter, so no rows
// pass from one test to the next. The helpers lock, lockRow, security and writeLog fix the user
// 101 and the task 1/2/3 that the units share.
class SystemAtomicityTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = systemtest::makeHost(GetParam());
        // The skip leaves SetUp at once and the test body does not run, so the null station is
        // never used.
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        // Five rows, one for each kind from 0 to 4; the test draws with 0.
        for (int kbn = 0; kbn <= 4; ++kbn)
            host->run(QStringLiteral("insert into GROUPWARE.SC運用排他管理 (運用グループID, 管理区分) values (%1, %2)")
                          .arg(kGroup)
                          .arg(kbn));
        host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (101, 'yamada', '山田花子')"));
        host->run(QStringLiteral("insert into GROUPWARE.SCサーバー情報 (自サーバー名, 排他制御レベル) values ('srv', '1')"));
        // Stored before any security object is made, as security() expects its load to succeed.
        host->run(QStringLiteral("insert into GROUPWARE.SCアクセス管理 (アクセスグループID, ログ有無, ログ保存日数, ログ対象操作) "
                                 "values (1, '2', 30, null)"));
        station = std::make_unique<Workstation>(*host, QStringLiteral("CARE\\WS-A"));
        // The server row has to be in the table by now; the lock calls of the tests use this
        // loaded control object.
        ASSERT_TRUE(station->ctrl().ServerInfo()->LoadFromDB());
    }

    bool lock() { return station->ctrl().LockRiyosyaGyomu(1, 2, 3, 101, kRecipient); }

    // The holder and session of the recipient's lock in one text. The unlock unit takes an empty
    // text as no lock.
    QString lockRow()
    {
        return host->scalar(QStringLiteral("select ユーザーID || '/' || ORA_SID from GROUPWARE.SC利用者業務排他 "
                                           "where 利用者ID = '0000000042'"));
    }

    // A security object writing its log on a connection of its own, as the host program does.
    std::unique_ptr<TZXSecurityCtrl> security()
    {
        // The separate connection lets a fault hit the log's statements alone, while the test
        // looks at the tables through the host's connection. The load is checked with EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        auto ctrl = std::make_unique<TZXSecurityCtrl>();
        EXPECT_TRUE(ctrl->LoadFromDB());
        ctrl->SetLogConnection(std::make_unique<db::Database>(QStringLiteral("LOG"), host->parameters()));
        ctrl->CurrentLog()->UserID()->SetNumber(101);
        return ctrl;
    }

    // Fills the current entry anew for each call; the user was already set by security().
    bool writeLog(TZXSecurityCtrl& ctrl)
    {
        ctrl.CurrentLog()->LogKind = 1;
        ctrl.CurrentLog()->OperationKind = okAccess;
        ctrl.CurrentLog()->UnyoGroupID()->SetNumber(1);
        ctrl.CurrentLog()->UnyoProjectID()->SetNumber(2);
        ctrl.CurrentLog()->UnyoGyomuID()->SetNumber(3);
        return ctrl.WriteLog();
    }

    int logRows() { return host->scalar(QStringLiteral("select count(*) from GROUPWARE.SCアクセスログ")).toInt(); }

    std::unique_ptr<testhost::TestHost> host;
    // Declared after the host it is built on, so it is destroyed first.
    std::unique_ptr<Workstation> station;
};

// The table's units run in order through expectAtomic. WriteLog is tried in a loop of its own
// further down, because a failed write leaves a pending row in the object and so the same object
// cannot simply try again.
TEST_P(SystemAtomicityTest, NumberingLockingAndTheAccessLogAreAllOrNothing)
{
    // A fixed day keeps the numbering independent of the clock.
    const TDateTime day = rtl::fromQDate(QDate(2024, 4, 10));
    struct Unit {
        const char* name;
        // A function instead of a reference, since the log object of the last unit exists only
        // after its prepare has run.
        std::function<db::Database&()> database;
        std::function<void()> prepare;
        std::function<bool()> run;
        // The least that expectAtomic must return. Without it a unit whose statements were never
        // hit by a fault would pass unnoticed.
        int failuresAtLeast;
    };
    // Outlives the table, whose lambdas hold it by reference, and is checked once more at the end
    // of the test.
    std::unique_ptr<TZXSecurityCtrl> log;
    const Unit units[] = {
        {"fGetUnyoSaibanNo", [&]() -> db::Database& { return station->database(); }, [] {},
         [&] {
             // Drawn inside a transaction opened by the test, while the other units are called
             // bare. A number above 0 counts as success.
             return db::testing::inTransaction(station->database(),
                                               [&] { return station->ctrl().fGetUnyoSaibanNo(0, kGroup, day) > 0; });
         },
         2},
        // A lock row whose session has ended is replaced by the taker's own.
        {"LockRiyosyaGyomu", [&]() -> db::Database& { return station->database(); },
         [&] {
             // Same task, recipient and user as lock() takes, but another session, so what has to
             // be replaced is the session and not the user.
             host->run(QStringLiteral("insert into GROUPWARE.SC利用者業務排他 (運用グループID, 運用事業ID, 運用業務ID, 利用者ID,"
                                      " ユーザーID, アクセス日時, ORA_SID, ORA_SERIAL#) values (1, 2, 3, '0000000042', 101,"
                                      " SYSDATE, 987654, 1)"));
         },
         [&] { return lock(); }, 3},
        {"UnlockRiyosyaGyomu", [&]() -> db::Database& { return station->database(); }, [] {},
         [&] {
             // Needs the row that the lock unit before it left, which is why its prepare is empty
             // and the order of the table matters. Success is read from the table, not from the
             // call.
             station->ctrl().UnlockRiyosyaGyomu(1, 2, 3, 101, kRecipient);
             return lockRow().isEmpty();
         },
         2},
        // The rows a failed write kept go with the flush.
        {"FlushLog", [&]() -> db::Database& { return *log->LogConnection(); },
         [&] {
             log = security();
             // The first statement fails, so the write keeps one row pending. The injector ends
             // with this lambda, which leaves the connection free for the faults of the flush
             // itself.
             db::testing::FaultInjector fault(*log->LogConnection(), 1);
             EXPECT_FALSE(writeLog(*log));
             EXPECT_EQ(log->PendingLogCount(), 1);
         },
         [&] { return log->FlushLog(); }, 3},
    };
    for (const Unit& unit : units) {
        SCOPED_TRACE(unit.name);
        // Runs once for a unit, not before each try: a failed try has to leave the prepared state
        // intact for the next one.
        unit.prepare();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_GE(db::testing::expectAtomic(unit.database(), unit.run), unit.failuresAtLeast);
    }

    // A failed write keeps its row for the next write (or for the object's end), so that
    // each try is made by a security object of its own, writing its own row alone.
    int failedWrites = 0;
    // n is the statement that fails. If a write took three statements, n = 1 to 3 would fail, and
    // n = 4 would fire nothing, succeed and end the loop with three failures counted. The limit of
    // 100 only stops a loop that would not end.
    for (qint64 n = 1; n <= 100; ++n) {
        auto ctrl = security();
        // Taken anew in each round, after the new object is made, because the previous object may
        // have written its kept row when it ended.
        const QStringList before = db::testing::databaseSnapshot(host->database());
        bool written = false;
        bool fired = false;
        {
            db::testing::FaultInjector fault(*ctrl->LogConnection(), n);
            written = writeLog(*ctrl);
            // Has to be read while the injector still exists; the block then ends it before the
            // tables are compared.
            fired = fault.fired();
        }
        if (!fired) {
            EXPECT_TRUE(written);
            break;
        }
        ++failedWrites;
        EXPECT_FALSE(written) << "a fault at statement " << n << " was reported as success";
        // Exactly 1, as the object is new and has tried a single row.
        EXPECT_EQ(ctrl->PendingLogCount(), 1) << "the row of a failed write at statement " << n << " was lost";
        EXPECT_TRUE(db::testing::databaseSnapshot(host->database()) == before) << "statement " << n << " left rows";
    }
    EXPECT_GE(failedWrites, 3);

    // The unlock unit removed the only lock row.
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SC利用者業務排他")), QStringLiteral("0"));
    // The rows of the flush and of the last write.
    EXPECT_GE(logRows(), 2);
    // The flush emptied the object that had kept the failed row.
    EXPECT_EQ(log->PendingLogCount(), 0);
}

// The records the settings screens save and delete: an access group with its rights and
// members, a remote-desktop logon row, a user's screen settings, a fixed-item
// environment with its kinds, items and choices, and the roles of a project.
TEST_P(SystemAtomicityTest, RecordsOfTheSettingsScreensAreSavedAndDeletedAllOrNothing)
{
    // The second member of the group; user 101 comes from SetUp.
    host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (102, 'suzuki', '鈴木一郎')"));
    TZXAccessGroup group;
    group.AccessGroupID()->SetNumber(120);
    group.AccessGroupName()->SetText(QStringLiteral("介護職員"));
    group.DefaultRole()->SetRights(arReference);
    // The level 1 right covers group 1 as a whole, so its project value 0 is not set. The level 2
    // right names project 2 within the group.
    for (const auto& [level, project, rights] : {std::tuple{1, 0, arAdd}, std::tuple{2, 2, arChange}}) {
        auto* role = static_cast<TZXAccessRole*>(group.RoleList()->ZXAdd());
        role->Level()->SetNumber(level);
        role->UnyoGroupID()->SetNumber(1);
        if (level >= 2)
            role->UnyoProjectID()->SetNumber(project);
        role->SetRights(rights);
    }
    for (int user : {101, 102})
        static_cast<TZXUser*>(group.MemberList()->ZXAdd())->UserID()->SetNumber(user);
    TZXRDSLogonInfo logon;
    logon.OSUser()->SetText(QStringLiteral("care01"));
    logon.LastClientName()->SetText(QStringLiteral("PC-1"));
    logon.LastLogonTime()->SetDateTime(rtl::encodeDateTime(2024, 5, 1, 8, 30, 0));

    TZXUser user;
    user.UserID()->SetNumber(101);
    // A reference into the user object, which therefore has to live as long as the units that save
    // and delete the configuration.
    TZXUserConfig& config = *user.UserConfig();
    config.LastUnyoGroupID()->SetNumber(3);
    config.KanriSyokuinList()->SetCommaText(u"7,9");
    TZXSyubetuEnv env;
    TZXOpenKey& key = *env.ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(1);
    key.ZXUnyoProjectID()->SetNumber(2);
    key.ZXUnyoGyomuID()->SetNumber(3);
    key.ZXEnvVersion()->SetNumber(1);
    key.ZXUserID()->SetNumber(101);
    auto* kind = static_cast<TZXSyubetu*>(env.SyubetuList()->ZXAdd());
    // The items below carry the same 3 and so belong to this kind.
    kind->SyubetuID()->SetNumber(3);
    kind->SyubetuName()->SetText(QStringLiteral("生活"));
    static_cast<TZXSyubetuBurnui*>(kind->SyubetuBunruiList()->ZXAdd())->BunruiName()->SetText(QStringLiteral("食事"));
    for (const char* name : {"主食", "水分量"}) {
        auto* item = static_cast<TZXSyubetuHanyoKomoku*>(env.SyubetuHanyoKomokuList()->ZXAdd());
        item->SyubetuID()->SetNumber(3);
        // The item enters the save without an ID, as does its choice below.
        item->KomokuID()->SetIsNull(true);
        item->KomokuName()->SetText(QString::fromUtf8(name));
        auto* choice = static_cast<TZXHanyoKomokuListNaiyo*>(item->HanyoKomoku()->HanyoKomokuListNaiyoList()->ZXAdd());
        choice->HanyoKomokuListID()->SetIsNull(true);
        choice->HanyoKomokuListName()->SetText(QStringLiteral("選択1"));
    }

    TZXUnyoRoleView roles;
    roles.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    roles.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    // Two roles with two items each are 2 + 4 = 6 records, in step with the lower bound of 6 in
    // the table below.
    for (const char* name : {"日勤", "夜勤"}) {
        auto* role = static_cast<TZXUnyoRole*>(roles.RoleList()->ZXAdd());
        // Each role has a key of its own, which is set to the same business as the view's.
        role->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        role->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        role->RoleName()->SetText(QString::fromUtf8(name));
        role->SyokuinSyozokuID()->SetNumber(7);
        for (int item : {3, 4})
            static_cast<TZXUnyoRoleCKKomoku*>(role->CKKomokuList()->ZXAdd())->CKKomokuID()->SetNumber(item);
    }

    TZXUserMenuCategoryCtrl categories;
    categories.CUserID()->SetNumber(101);
    for (const char* name : {"（標準設定）", "記録"}) {
        auto* category = static_cast<TZXUserMenuCategory*>(categories.MenuCategoryList()->ZXAdd());
        category->MenuCategoryName()->SetText(QString::fromUtf8(name));
        category->UnyoGroupID()->SetNumber(1);
        category->UnyoProjectID()->SetNumber(2);
    }

    // Deletes get their transaction here; the saves go through fTransSaveToDB instead.
    const auto deleted = [&](TZXBasic& record) {
        return db::testing::inTransaction(host->database(), [&] { return record.DeleteDB(); });
    };
    // The order matters: the units work on the same objects, so "rewritten" saves what "new" has
    // stored, and a delete needs the rows of the save before it.
    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"TZXAccessGroup::SaveToDB, new", [&] { return fTransSaveToDB(&group); }, 4},
        {"TZXAccessGroup::SaveToDB, rewritten", [&] { return fTransSaveToDB(&group); }, 7},
        {"TZXAccessGroup::DeleteDB", [&] { return deleted(group); }, 2},
        {"TZXRDSLogonInfo::SaveToDB", [&] { return fTransSaveToDB(&logon); }, 2},
        {"TZXRDSLogonInfo::DeleteDB", [&] { return deleted(logon); }, 1},
        {"TZXUserConfig::SaveToDB", [&] { return fTransSaveToDB(&config); }, 2},
        {"TZXUserConfig::DeleteDB", [&] { return deleted(config); }, 1},
        {"TZXSyubetuEnv::SaveToDB", [&] { return fTransSaveToDB(&env); }, 3},
        {"TZXUnyoRoleView::SaveToDB", [&] { return fTransSaveToDB(&roles); }, 6},
        {"TZXUserMenuCategoryCtrl::SaveToDB, new", [&] { return fTransSaveToDB(&categories); }, 3},
        {"TZXUserMenuCategoryCtrl::SaveToDB, rewritten", [&] { return fTransSaveToDB(&categories); }, 3},
        {"TZXUserMenuCategoryCtrl::DeleteDB", [&] { return deleted(categories); }, 1},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host->database(), unit.run), unit.failuresAtLeast);
    }
    // Only the tables of records deleted above are listed. The fixed-item environment and the
    // roles are saved but not deleted, so their tables keep rows.
    for (const char* table : {"GROUPWARE.SCアクセスグループ", "GROUPWARE.SCアクセス権限", "BASIC.RDS_LOGONINFO",
                              "GROUPWARE.SUユーザー設定XML", "GROUPWARE.SUメニュー分類"})
        EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(table))), QStringLiteral("0"))
            << table;
}

INSTANTIATE_TEST_SUITE_P(Engines, SystemAtomicityTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
