// The menu object's start-up thread loads the operation-type registry, the
// operation-group controller and the user list on a connection of its own, in that
// order, and hands them over: the controllers answer only after the hand-over, with
// their full content, and the first step that fails is the load's failure.

#include "framework/host/tests/TestHost.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/ui/Form.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <ostream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// An installation's database in a file, which the start-up thread opens a second
// connection to.
class TessivaneAppExTest : public ::testing::Test {
protected:
    // Only these parameters ask for a missing file to be created. The connections made by opener()
    // do not, so setup has to have created the file before a load starts.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(QStringLiteral("tessivane.db"));
        db::ConnectionParameters parameters = db::ConnectionParameters::sqliteFile(path);
        parameters.createIfMissing = true;
        setup = std::make_unique<db::Database>(QStringLiteral("TESSIVANE"), parameters);
    }

    void run(const QString& sql)
    {
        db::Query statement(*setup);
        statement.setSql(sql);
        statement.execute();
    }

    // The statements of schema/<name>.sql that hold the text, all without one.
    void loadSchema(const QString& name, const QString& only = QString())
    {
        QFile file(testhost::sourceTree() + QStringLiteral("/schema/") + name + QStringLiteral(".sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file is split into single statements because each is run on its own; the filter then
        // lets a test create just part of a schema.
        for (const db::Script::Statement& statement : db::Script::parse(QString::fromUtf8(file.readAll())).statements) {
            if (only.isEmpty() || statement.sql.contains(only))
                run(statement.sql);
        }
    }

    // Stores one linked set of rows: group 2 has business 1 of type 20, whose task 1 runs program
    // 100 of that type. Group 1 is left without any business, and user 101 refers to staff row 1
    // while user 10 has no staff.
    void loadOrganisation()
    {
        loadSchema(QStringLiteral("BASIC"));
        loadSchema(QStringLiteral("GROUPWARE"));
        run(QStringLiteral("insert into GROUPWARE.UT運用種別 values (20, '施設', '2', '1', 1)"));
        run(QStringLiteral("insert into GROUPWARE.UT業務区分 values (20, 100, 1, '入所', 1)"));
        run(QStringLiteral("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別子, "
                           "電子回覧可否, 順番) values (20, 100, 'ケア記録', 'KIROKU', '2', 1)"));
        run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓カナ, 職員名カナ) values (1, 'タナカ', 'ケン')"));
        run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前, 職員ID) "
                           "values (101, 'tanaka', '田中 健', 1)"));
        run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (10, 'admin', '管理者')"));
        run(QStringLiteral("insert into GROUPWARE.UG運用グループ values (1, '北グループ', '北', 1)"));
        run(QStringLiteral("insert into GROUPWARE.UG運用グループ values (2, '南グループ', '南', 2)"));
        // The '31' here is the service agency by which GetUnyoIDByKikan(31) is expected to find
        // group 2 and business 1.
        run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業略名, 運用種別ID, "
                           "サービス機関IDS, 順番) values (2, 1, '本体', 20, '31', 1)"));
        run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, "
                           "プログラムID, 順番) values (2, 1, 1, 'ケア記録', 100, 1)"));
        run(QStringLiteral("insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, フロア数, 順番) "
                           "values (2, 1, 1, 3, 1)"));
    }

    // The path is copied into the function, so the start-up thread that calls it does not read the
    // fixture's member. Each call makes a connection of its own, separate from setup.
    TTessivaneAppEx::TConnectionOpener opener() const
    {
        return [path = path] {
            return std::make_unique<db::Database>(QStringLiteral("TESSIVANE"), db::ConnectionParameters::sqliteFile(path));
        };
    }

    // Members are destroyed in reverse order, so the folder, declared first, is removed last,
    // after setup has let go of the database file in it.
    QTemporaryDir folder;
    QString path;
    std::unique_ptr<db::Database> setup;
    testhost::TestHost host;
};

TEST_F(TessivaneAppExTest, ControllerAnswersAfterTheHandOverWithEveryGroupsContent)
{
    loadOrganisation();
    // The gate holds the load at the opening of its connection, and the second promise tells which
    // thread got there. They are declared before the menu because the opener refers to the loader
    // promise, which must outlive the thread using it.
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::promise<std::thread::id> loader;
    std::future<std::thread::id> loaderThread = loader.get_future();
    TTessivaneAppEx menu([&, opened, open = opener()]() mutable {
        // A promise takes one value, so a second call of this opener would throw here and fail the
        // load.
        loader.set_value(std::this_thread::get_id());
        opened.wait();
        return open();
    });
    // This has to return while the gate is still shut. If it waited for the load, the test would
    // never reach the line that opens the gate.
    menu.SetUser(std::make_unique<TZXUser>());
    // get() blocks until the opener has been called, so the comparison is made with the thread
    // that really runs the load.
    EXPECT_NE(loaderThread.get(), std::this_thread::get_id());

    // While the load is held back, asking for the controller waits.
    std::future<TZXUnyoGroupCtrl*> asked = std::async(std::launch::async, [&menu] { return menu.UnyoGroupCtrl(); });
    // A timeout means the controller has not been handed over. An early answer, even a null one,
    // would make the future ready.
    EXPECT_EQ(asked.wait_for(100ms), std::future_status::timeout);
    gate.set_value();
    TZXUnyoGroupCtrl* ctrl = asked.get();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(menu.UnyoGroupCtrl(), ctrl);
    EXPECT_TRUE(ctrl->LoadAllDetail()->Value());

    ASSERT_EQ(ctrl->UnyoGroupList()->Count(), 2);
    // The path is built from the short names of the group and the business, 南 and 本体, and the full
    // name of the task.
    EXPECT_EQ(ctrl->GetUnyoPathName(2, 1, 1, QStringLiteral("/")), QStringLiteral("南/本体/ケア記録"));
    int group = 0;
    int project = 0;
    ASSERT_TRUE(ctrl->GetUnyoIDByKikan(31, group, project));
    // Both numbers are checked in one value: group 2 and business 1 give 21, and swapped they
    // would give 12.
    EXPECT_EQ(group * 10 + project, 21);
    // The one 居室グループ row has 3 as its フロア数, and it gives one floor entry, not three.
    ASSERT_EQ(ctrl->FindUnyoProject(2, 1)->V_FloorList()->Count(), 1);

    // The registry with every type's details, and the user list.
    TZXUnyoTypeCtrl* registry = menu.UnyoTypeCtrl();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(menu.UnyoTypeCtrl(), registry);
    EXPECT_TRUE(registry->LoadAllDetail()->Value());
    ASSERT_NE(registry->FindProgram(20, 100), nullptr);
    EXPECT_EQ(registry->FindProgram(20, 100)->ProgramName()->Text(), QStringLiteral("ケア記録"));
    ASSERT_NE(registry->FindGyomuKbn(20, 100, 1), nullptr);
    EXPECT_EQ(registry->FindGyomuKbn(20, 100, 1)->GyomuKbnName()->Text(), QStringLiteral("入所"));
    TZXUserCtrl* users = menu.UserCtrl();
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(menu.UserCtrl(), users);
    ASSERT_EQ(users->UserList()->Count(), 2);
    // DisplayName comes from the 名前 column and UserName from ユーザー名, so the two checks use
    // different columns.
    EXPECT_EQ(users->GetUser(101)->DisplayName()->Text(), QStringLiteral("田中 健"));
    EXPECT_EQ(users->GetUser(10)->UserName()->Text(), QStringLiteral("admin"));
    EXPECT_EQ(host.messages().messages().size(), 0u);
}

// The host's start-up skip flag: no connection is opened and nothing is loaded in the
// background, though the database holds the groups, the registry and the users.
TEST_F(TessivaneAppExTest, WithTheStartupSkipFlagNothingIsLoaded)
{
    loadOrganisation();
    bool opened = false;
    TTessivaneAppEx menu(
        [&opened, open = opener()] {
            opened = true;
            return open();
        },
        true);
    EXPECT_TRUE(menu.StartupSkip());
    // With nothing to load, the wait answers true at once; skipping does not count as a failure.
    EXPECT_TRUE(menu.WaitStartupLoad());
    EXPECT_FALSE(opened);
    // The controllers still exist under the skip flag, so callers get empty lists and null lookups
    // and not a null controller.
    EXPECT_EQ(menu.UnyoGroupCtrl()->UnyoGroupList()->Count(), 0);
    EXPECT_EQ(menu.UserCtrl()->UserList()->Count(), 0);
    EXPECT_EQ(menu.UnyoTypeCtrl()->FindProgram(20, 100), nullptr);

    // The same database loaded without the flag gives both groups, which shows that the empty
    // lists above came from the flag and not from the data.
    TTessivaneAppEx loading(opener());
    EXPECT_FALSE(loading.StartupSkip());
    ASSERT_TRUE(loading.WaitStartupLoad());
    EXPECT_EQ(loading.UnyoGroupCtrl()->UnyoGroupList()->Count(), 2);
}

// Which tables the database holds decides which step fails first: each step needs
// the tables of the steps before it, so the failing step shows the order.
struct FailingStepCase {
    const char* name;
    // The statements of the organisation schema to run: none when null, every one
    // holding the text otherwise.
    const char* tables;
    // The start of the expected error text; the reason given by the database follows it.
    const char* message;
};

// GoogleTest finds this overload through the type's namespace and prints the case name where it
// would otherwise print the raw bytes of the struct.
void PrintTo(const FailingStepCase& value, std::ostream* os)
{
    *os << value.name;
}

class TessivaneAppExFailureTest : public TessivaneAppExTest, public ::testing::WithParamInterface<FailingStepCase> {};

TEST_P(TessivaneAppExFailureTest, FirstFailingStepIsTheLoadsFailure)
{
    // In the case without tables no statement is run through setup, so it is opened here to create
    // the file. The load then fails on a missing table and not on a missing database.
    setup->open();
    if (GetParam().tables != nullptr)
        loadSchema(QStringLiteral("GROUPWARE"), QString::fromUtf8(GetParam().tables));
    TTessivaneAppEx menu(opener());
    QString error;
    EXPECT_FALSE(menu.WaitStartupLoad(&error));
    EXPECT_TRUE(error.startsWith(QString::fromUtf8(GetParam().message))) << error.toStdString();
    // ORA-00942 is Oracle's code for a table or view that does not exist. The SQLite connection
    // used here is expected to report the same code.
    EXPECT_TRUE(error.contains(QStringLiteral("ORA-00942"))) << error.toStdString();
    // The getters throw for the steps that did succeed as well: in the UsersLast case the registry
    // and the groups were read, yet neither is handed out.
    EXPECT_THROW(menu.UnyoTypeCtrl(), zx::Error);
    EXPECT_THROW(menu.UnyoGroupCtrl(), zx::Error);
    EXPECT_THROW(menu.UserCtrl(), zx::Error);
    // The failure is kept, so a second wait gives the same answer and the same text.
    QString again;
    EXPECT_FALSE(menu.WaitStartupLoad(&again));
    EXPECT_EQ(again, error);
    EXPECT_EQ(host.messages().messages().size(), 0u);
}

// "GROUPWARE.UT" creates the registry's tables but none of the UG tables, so the groups fail.
// "GROUPWARE." creates the whole GROUPWARE schema, and the users still fail because the BASIC
// schema is never loaded here.
INSTANTIATE_TEST_SUITE_P(
    Steps, TessivaneAppExFailureTest,
    ::testing::Values(
        FailingStepCase{"RegistryFirst", nullptr, "運用種別を読み込めませんでした。"},
        FailingStepCase{"GroupsAfterTheRegistry", "GROUPWARE.UT", "運用グループを読み込めませんでした。"},
        FailingStepCase{"UsersLast", "GROUPWARE.", "ユーザーを読み込めませんでした。"}),
    [](const ::testing::TestParamInfo<FailingStepCase>& info) { return std::string(info.param.name); });

// Whatever way a program is started while the start-up load has failed, the failure
// is shown with its reason and nothing starts; no error escapes to the caller's event
// handler.
TEST_F(TessivaneAppExTest, AFailedStartupLoadIsToldByEveryProgramStartAndStartsNothing)
{
    // The file is created without any table, so the load fails at its first step and each message
    // below starts with the registry's text.
    setup->open();
    TTessivaneAppEx menu(opener());
    ASSERT_FALSE(menu.WaitStartupLoad());
    TZXOpenKey key;
    key.ZXUnyoGroupID()->SetNumber(2);
    key.ZXUnyoProjectID()->SetNumber(1);
    key.ZXUnyoGyomuID()->SetNumber(1);
    key.ZXUnyoTypeID()->SetNumber(20);
    key.ZXProgramID()->SetNumber(100);
    TZXUserMenuItem item;
    item.UnyoGroupID()->SetNumber(2);
    item.UnyoProjectID()->SetNumber(1);
    item.UnyoGyomuID()->SetNumber(1);
    TZXUnyoReport report;
    // Modal results, booleans and a call without a result are all turned into int, so one loop can
    // check them. For the boolean calls 0 stands for false.
    struct Start {
        const char* name;
        std::function<int()> run;
        int result;
    };
    const Start starts[] = {
        {"RunUnyoProgram", [&] { return menu.RunUnyoProgram(nullptr, 2, 1, 1); }, ui::mrCancel},
        {"RunEventRecProgram", [&] { return menu.RunEventRecProgram(key); }, ui::mrCancel},
        {"RunGyomu", [&] { return menu.RunGyomu(nullptr, -1, 100); }, ui::mrCancel},
        {"RunProgramByKind", [&] { return menu.RunProgramByKind(nullptr, -1, 1); }, ui::mrCancel},
        {"FillProgramOf", [&] { return int(menu.FillProgramOf(item)); }, 0},
        {"EditProgramEnv", [&] { return int(menu.EditProgramEnv(key, nullptr)); }, 0},
        {"SetProgramEnv", [&] { return int(menu.SetProgramEnv(key, nullptr)); }, 0},
        {"PrintReport", [&] { menu.PrintReport(true, nullptr, report); return 0; }, 0},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        // The messages are cleared before each start, so the count of one below belongs to this
        // start alone.
        host.messages().clear();
        // The value -1 remains if the call throws, so a start that never returned is not taken for
        // one that answered 0.
        int result = -1;
        EXPECT_NO_THROW(result = start.run());
        EXPECT_EQ(result, start.result);
        ASSERT_EQ(host.messages().messages().size(), 1u);
        EXPECT_EQ(host.messages().lastMessage().kind, ui::MessageKind::Error);
        EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("運用種別を読み込めませんでした。")));
    }
}

TEST_F(TessivaneAppExTest, ConnectionThatCannotBeOpenedReachesTheCaller)
{
    // The return type is written out because the body only throws and would otherwise be deduced
    // as void, which does not fit the opener's type.
    TTessivaneAppEx menu([] () -> std::unique_ptr<db::Database> {
        throw zx::Error(QStringLiteral("接続できません"));
    });
    QString error;
    EXPECT_FALSE(menu.WaitStartupLoad(&error));
    EXPECT_EQ(error, QStringLiteral("接続できません"));
    // The error was thrown on the start-up thread and is raised again in the caller. It is caught
    // here, and not checked with EXPECT_THROW, so that its message can be compared too.
    try {
        menu.UnyoGroupCtrl();
        FAIL() << "no error raised";
    } catch (const zx::Error& raised) {
        EXPECT_EQ(raised.message(), QStringLiteral("接続できません"));
    }
}

} // namespace
