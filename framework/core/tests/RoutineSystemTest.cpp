// The operating-system, file, registry, Oracle-client and product-program
// routines, in the test's private installation home.

#include "framework/core/ZXRoutine.h"
#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/os/RegistryStore.h"
#include "platform/os/SystemSettings.h"
#include "platform/testing/EngineDatabases.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class RoutineSystemTest : public ::testing::Test {
protected:
    TZXRoutine routine;
    QTemporaryDir folder;
};

TEST_F(RoutineSystemTest, FolderPathsEndInOneSeparator)
{
    EXPECT_EQ(routine.FAdjustDirectoryPath(QStringLiteral("/srv/claims")), QStringLiteral("/srv/claims/"));
    EXPECT_EQ(routine.FAdjustDirectoryPath(QStringLiteral("/srv/claims/")), QStringLiteral("/srv/claims/"));
    EXPECT_EQ(routine.FAdjustDirectoryPath(QString()), QString());
    EXPECT_TRUE(routine.OSGetTempDir().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(routine.OSGetTempDir()).isDir());
}

TEST_F(RoutineSystemTest, TheModuleNameIsTheFileNameBeforeItsFirstDot)
{
    routine.SetModulePathName(QStringLiteral("/opt/tessivane/modules/claimbuild.so"));
    EXPECT_EQ(routine.OSGetModulePathName(), QStringLiteral("/opt/tessivane/modules/claimbuild.so"));
    EXPECT_EQ(routine.OSGetModuleName(), QStringLiteral("claimbuild"));
    routine.SetModulePathName(QStringLiteral("/opt/tessivane.d/modules/ZB010.old.so"));
    EXPECT_EQ(routine.OSGetModuleName(), QStringLiteral("ZB010"));
    routine.SetModulePathName(QStringLiteral("/opt/tessivane.d/bin/sqlbatch"));
    EXPECT_EQ(routine.OSGetModuleName(), QString()) << "a name without a dot";

    TZXRoutine fresh;
    EXPECT_EQ(fresh.OSGetModulePathName(), QCoreApplication::applicationFilePath()) << "no module named: the program";
}

TEST_F(RoutineSystemTest, FileSizesAndTimesOfTheFirstMatchingFile)
{
    ASSERT_TRUE(writeFile(folder.filePath(QStringLiteral("b.csv")), "12345"));
    ASSERT_TRUE(writeFile(folder.filePath(QStringLiteral("a.csv")), "123"));
    EXPECT_EQ(routine.FGetFileSize(folder.filePath(QStringLiteral("b.csv"))), 5);
    EXPECT_EQ(routine.FGetFileSize(folder.filePath(QStringLiteral("*.csv"))), 3);
    EXPECT_EQ(routine.FGetFileSize(folder.filePath(QStringLiteral("?.csv"))), 3);
    EXPECT_EQ(routine.FGetFileSize(folder.filePath(QStringLiteral("missing.csv"))), 0);
    EXPECT_EQ(routine.FGetFileSize(folder.path()), 0) << "a folder is no file";

    const QString path = folder.filePath(QStringLiteral("b.csv"));
    const QDateTime written(QDate(2024, 3, 31), QTime(23, 59, 30));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    EXPECT_NEAR(routine.FGetFileUpdateTime(path), rtl::encodeDateTime(2024, 3, 31, 23, 59, 30), 1e-6);
    EXPECT_EQ(routine.FGetFileUpdateTime(folder.filePath(QStringLiteral("missing.csv"))), 0);
}

TEST_F(RoutineSystemTest, FoldersAreDeletedWithTheirContentsButNeverThroughALink)
{
    const QString target = folder.filePath(QStringLiteral("送信データ"));
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/sub")));
    ASSERT_TRUE(writeFile(target + QStringLiteral("/sub/a.csv"), "x"));
    EXPECT_TRUE(routine.FDeleteDir(target + QLatin1Char('/')));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(routine.FDeleteDir(target)) << "nothing there";
    EXPECT_FALSE(routine.FDeleteDir(QString()));
    EXPECT_FALSE(routine.FDeleteDir(QStringLiteral("/")));

    const QString kept = folder.filePath(QStringLiteral("kept"));
    ASSERT_TRUE(QDir().mkpath(kept));
    ASSERT_TRUE(writeFile(kept + QStringLiteral("/a.csv"), "x"));
    const QString link = folder.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(kept, link));
    EXPECT_TRUE(routine.FDeleteDir(link));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(kept + QStringLiteral("/a.csv")));

    EXPECT_EQ(routine.OSGetLinkeName(kept + QStringLiteral("/a.csv")), QString()) << "no link";
    ASSERT_TRUE(QFile::link(kept + QStringLiteral("/a.csv"), link));
    EXPECT_EQ(routine.OSGetLinkeName(link), QFileInfo(kept + QStringLiteral("/a.csv")).canonicalFilePath());
}

TEST_F(RoutineSystemTest, RegistryValuesOfTheCurrentUser)
{
    const QString key = QStringLiteral("Software\\Tessivane\\RoutineTest");
    os::RegistryStore().deleteKey(os::RegistryRoot::CurrentUser, key);
    EXPECT_FALSE(routine.OSWriteStringRegHKCS(key, QStringLiteral("Mode"), QStringLiteral("1"), false));
    EXPECT_EQ(routine.OSReadStringRegHKCS(key, QStringLiteral("Mode")), QString());
    EXPECT_TRUE(routine.OSWriteStringRegHKCS(key, QStringLiteral("Mode"), QStringLiteral("2"), true));
    EXPECT_EQ(routine.OSReadStringRegHKCS(key, QStringLiteral("mode")), QStringLiteral("2"));
    EXPECT_TRUE(routine.OSWriteStringRegHKCS(key, QStringLiteral("Mode"), QStringLiteral("3"), false));
    EXPECT_EQ(routine.OSReadStringRegHKCS(key, QStringLiteral("Mode")), QStringLiteral("3"));
}

TEST_F(RoutineSystemTest, TheDefaultPrinterIsWrittenWithItsDriverAndPort)
{
    const QString devices = QStringLiteral("\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Devices");
    const QString windows = QStringLiteral("\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Windows\\");
    os::RegistryStore store;
    store.deleteKey(os::RegistryRoot::CurrentUser, devices);
    store.deleteKey(os::RegistryRoot::CurrentUser, windows);

    store.setText(os::RegistryRoot::CurrentUser, windows, QStringLiteral("Device"), QStringLiteral("事務所プリンタ"));
    EXPECT_FALSE(routine.OSSetDefaultPrinter()) << "the printer has no entry";
    EXPECT_EQ(store.text(os::RegistryRoot::CurrentUser, windows, QStringLiteral("Device")), QStringLiteral("事務所プリンタ"));

    store.setText(os::RegistryRoot::CurrentUser, devices, QStringLiteral("事務所プリンタ"), QStringLiteral("winspool,Ne01:"));
    EXPECT_TRUE(routine.OSSetDefaultPrinter());
    EXPECT_EQ(store.text(os::RegistryRoot::CurrentUser, windows, QStringLiteral("Device")),
              QStringLiteral("事務所プリンタ,winspool,Ne01:"));
    EXPECT_TRUE(routine.OSSetDefaultPrinter()) << "a full setting stays as it is";
    EXPECT_EQ(store.text(os::RegistryRoot::CurrentUser, windows, QStringLiteral("Device")),
              QStringLiteral("事務所プリンタ,winspool,Ne01:"));
    store.deleteKey(os::RegistryRoot::CurrentUser, devices);
    store.deleteKey(os::RegistryRoot::CurrentUser, windows);
}

TEST_F(RoutineSystemTest, OracleFoldersComeFromTheLocalMachineKeys)
{
    os::RegistryStore store;
    const QString key = QStringLiteral("SOFTWARE\\ORACLE\\KEY_OraDb11g_home1");
    store.deleteKey(os::RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\ORACLE"));
    EXPECT_EQ(routine.ORAGetHomePath(ov11g), QString());

    store.setText(os::RegistryRoot::LocalMachine, key, QStringLiteral("ORACLE_HOME"), QStringLiteral("/u01/app/oracle/11.2.0"));
    EXPECT_EQ(routine.ORAGetHomePath(ov11g), QStringLiteral("/u01/app/oracle/11.2.0/"));
    EXPECT_EQ(routine.ORAGetBinPath(ov11g), QStringLiteral("/u01/app/oracle/11.2.0/bin/"));
    EXPECT_EQ(routine.ORAGetExportFileName(ov11g), QStringLiteral("/u01/app/oracle/11.2.0/bin/exp"));
    EXPECT_EQ(routine.ORAGetHomePath(ov10g), QString()) << "another installation's key";
    store.deleteKey(os::RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\ORACLE"));
}

// The server's clock, on each engine.
class ServerDateTest : public db::testing::EngineTest {
protected:
    TZXRoutine routine;
};

TEST_P(ServerDateTest, TheServerDateComesFromTheDatabaseAndMinusOneOnFailure)
{
    db::Query query(database());
    const TDateTime before = rtl::now();
    const TDateTime server = routine.ORAGetSystemDate(query);
    EXPECT_GE(server, std::floor(before));
    EXPECT_LE(server, rtl::now() + 1.0 / 86400);
    EXPECT_FALSE(query.isActive());

    db::Query unconnected;
    EXPECT_EQ(routine.ORAGetSystemDate(unconnected), -1);
}

INSTANTIATE_TEST_SUITE_P(Engines, ServerDateTest, db::testing::testEngines(), db::testing::engineTestName);

// Sets or clears environment variables for one test, then restores them.
class EnvironmentScope {
public:
    void set(const char* name, const char* value)
    {
        remember(name);
        if (value == nullptr)
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentScope()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }

private:
    void remember(const char* name)
    {
        std::optional<QByteArray> value;
        if (qEnvironmentVariableIsSet(name))
            value = qgetenv(name);
        saved_.emplace_back(QByteArray(name), value);
    }
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};

TEST_F(RoutineSystemTest, RemoteSessionsAreTold)
{
    EnvironmentScope environment;
    environment.set("SESSIONNAME", nullptr);
    environment.set("SSH_CONNECTION", nullptr);
    environment.set("SSH_CLIENT", nullptr);
    environment.set("SSH_TTY", nullptr);
    EXPECT_TRUE(routine.OSIsConsoleSession());

    environment.set("SSH_CONNECTION", "192.0.2.10 52000 192.0.2.20 22");
    EXPECT_FALSE(routine.OSIsConsoleSession());

    environment.set("SESSIONNAME", "console");
    EXPECT_TRUE(routine.OSIsConsoleSession()) << "the session name decides where it is set";
    environment.set("SESSIONNAME", "RDP-Tcp#0");
    EXPECT_FALSE(routine.OSIsConsoleSession());
    EXPECT_EQ(routine.OSGetEnv(QStringLiteral("SESSIONNAME")), QStringLiteral("RDP-Tcp#0"));
}

TEST_F(RoutineSystemTest, GuidsAreNewEachTime)
{
    const QString first = routine.OSGetGUID();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"))
                    .match(first)
                    .hasMatch())
        << first.toStdString();
    EXPECT_NE(routine.OSGetGUID(), first);
    EXPECT_TRUE(routine.OSIsAfterWindowsVista());
}

TEST_F(RoutineSystemTest, TheRemoteSupportProgramStartsInTheInstallFolder)
{
    QFile::remove(os::systemSettingsPath());
    EXPECT_FALSE(routine.ZXRunRemoteSupport()) << "no install folder set";

    os::systemSettings().setValue(QStringLiteral("Install"), QStringLiteral("InstallRoot"), folder.path());
    EXPECT_FALSE(routine.ZXRunRemoteSupport()) << "no program there";

    const QString program = folder.filePath(QStringLiteral("zxremo.EXE"));
    const QString marker = folder.filePath(QStringLiteral("started"));
    ASSERT_TRUE(writeFile(program, "#!/bin/sh\npwd > started\n"));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(routine.ZXRunRemoteSupport());

    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo(marker).size() && waited.elapsed() < 10000)
        QThread::msleep(20);
    QFile started(marker);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(started.readAll().trimmed())).canonicalFilePath(),
              QFileInfo(folder.path()).canonicalFilePath());
    QFile::remove(os::systemSettingsPath());
}

TEST_F(RoutineSystemTest, TheFolderDialogGivesTheChosenFolder)
{
    const QString chosen = folder.filePath(QStringLiteral("出力先"));
    ASSERT_TRUE(QDir().mkpath(chosen));

    QString title;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->selectFile(chosen);
        static_cast<QDialog*>(dialog)->accept();
    });
    QString result;
    EXPECT_TRUE(routine.FSelectDirectory(nullptr, folder.path(), result));
    EXPECT_EQ(title, QStringLiteral("フォルダの選択"));
    EXPECT_EQ(QFileInfo(result).canonicalFilePath(), QFileInfo(chosen).canonicalFilePath());

    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            qobject_cast<QDialog*>(dialog)->reject();
    });
    result = QStringLiteral("unchanged");
    EXPECT_FALSE(routine.FSelectDirectory(nullptr, folder.path(), result));
    EXPECT_EQ(result, QStringLiteral("unchanged"));
}

} // namespace
