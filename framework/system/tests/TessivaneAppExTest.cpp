// The menu object's start-up thread loads the operation-group controller on a
// connection of its own and hands it over: the controller answers only after the
// hand-over, with every group's content, and a failed load reaches the caller.

#include "framework/host/tests/TestHost.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

// An installation's database in a file, which the start-up thread opens a second
// connection to.
class TessivaneAppExTest : public ::testing::Test {
protected:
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

    void loadOrganisation()
    {
        QFile file(testhost::sourceTree() + QStringLiteral("/schema/GROUPWARE.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const db::Script::Statement& statement : db::Script::parse(QString::fromUtf8(file.readAll())).statements)
            run(statement.sql);
        run(QStringLiteral("insert into GROUPWARE.UTプログラム values (20, 100, 'KIROKU', '2')"));
        run(QStringLiteral("insert into GROUPWARE.UG運用グループ values (1, '北グループ', '北', 1)"));
        run(QStringLiteral("insert into GROUPWARE.UG運用グループ values (2, '南グループ', '南', 2)"));
        run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業略名, 運用種別ID, "
                           "サービス機関IDS, 順番) values (2, 1, '本体', 20, '31', 1)"));
        run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, "
                           "プログラムID, 順番) values (2, 1, 1, 'ケア記録', 100, 1)"));
        run(QStringLiteral("insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, フロア数, 順番) "
                           "values (2, 1, 1, 3, 1)"));
    }

    TTessivaneAppEx::TConnectionOpener opener() const
    {
        return [path = path] {
            return std::make_unique<db::Database>(QStringLiteral("TESSIVANE"), db::ConnectionParameters::sqliteFile(path));
        };
    }

    QTemporaryDir folder;
    QString path;
    std::unique_ptr<db::Database> setup;
    testhost::TestHost host;
};

TEST_F(TessivaneAppExTest, ControllerAnswersAfterTheHandOverWithEveryGroupsContent)
{
    loadOrganisation();
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::promise<std::thread::id> loader;
    std::future<std::thread::id> loaderThread = loader.get_future();
    TTessivaneAppEx menu([&, opened, open = opener()]() mutable {
        loader.set_value(std::this_thread::get_id());
        opened.wait();
        return open();
    });
    menu.SetUser(std::make_unique<TZXUser>());
    EXPECT_NE(loaderThread.get(), std::this_thread::get_id());

    // While the load is held back, asking for the controller waits.
    std::future<TZXUnyoGroupCtrl*> asked = std::async(std::launch::async, [&menu] { return menu.UnyoGroupCtrl(); });
    EXPECT_EQ(asked.wait_for(100ms), std::future_status::timeout);
    gate.set_value();
    TZXUnyoGroupCtrl* ctrl = asked.get();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(menu.UnyoGroupCtrl(), ctrl);
    EXPECT_TRUE(ctrl->LoadAllDetail()->Value());

    ASSERT_EQ(ctrl->UnyoGroupList()->Count(), 2);
    EXPECT_EQ(ctrl->GetUnyoPathName(2, 1, 1, QStringLiteral("/")), QStringLiteral("南/本体/ケア記録"));
    int group = 0;
    int project = 0;
    ASSERT_TRUE(ctrl->GetUnyoIDByKikan(31, group, project));
    EXPECT_EQ(group * 10 + project, 21);
    ASSERT_EQ(ctrl->FindUnyoProject(2, 1)->V_FloorList()->Count(), 1);
    EXPECT_EQ(host.messages().messages().size(), 0u);
}

TEST_F(TessivaneAppExTest, FailedLoadReachesTheCallerWithoutShowingAnything)
{
    // The database exists but has no organisation tables.
    setup->open();
    TTessivaneAppEx menu(opener());
    QString error;
    EXPECT_FALSE(menu.WaitStartupLoad(&error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("運用グループを読み込めませんでした。"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("ORA-00942"))) << error.toStdString();
    EXPECT_THROW(menu.UnyoGroupCtrl(), zx::Error);
    EXPECT_EQ(host.messages().messages().size(), 0u);
}

TEST_F(TessivaneAppExTest, ConnectionThatCannotBeOpenedReachesTheCaller)
{
    TTessivaneAppEx menu([] () -> std::unique_ptr<db::Database> {
        throw zx::Error(QStringLiteral("接続できません"));
    });
    QString error;
    EXPECT_FALSE(menu.WaitStartupLoad(&error));
    EXPECT_EQ(error, QStringLiteral("接続できません"));
    try {
        menu.UnyoGroupCtrl();
        FAIL() << "no error raised";
    } catch (const zx::Error& raised) {
        EXPECT_EQ(raised.message(), QStringLiteral("接続できません"));
    }
}

} // namespace
