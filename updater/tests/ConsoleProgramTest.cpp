#include "platform/testing/QtPrinters.h"
#include "updater/LibraryInstaller.h"
#include "updater/tests/UpdaterTestSupport.h"

#include "platform/os/IniFile.h"
#include "platform/os/RegistryStore.h"
#include "updater/BDECtrlA.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// revision_updater run in a terminal, as on a server without a screen.

namespace {

using updater::test::readFile;

class ConsoleProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        database = home.filePath(QStringLiteral("tessivane.db"));
        updater::test::createDatabaseFromSchema(database);
        const QString config = home.filePath(QStringLiteral("idapi32.cfg"));
        updater::test::writeFile(config, updater::test::configWithAliases(
                                                {{QStringLiteral("OraConnect"), QStringLiteral("TESSIDB")}}));
        os::RegistryStore registry(home.filePath(QStringLiteral("registry.json")));
        ASSERT_TRUE(registry.setText(os::RegistryRoot::LocalMachine, QString::fromLatin1(updater::BDEKey),
                                     QString::fromLatin1(updater::BDEConfigFileValue), config));
        installRoot = home.filePath(QStringLiteral("install")) + QLatin1Char('/');
        QDir().mkpath(installRoot);
        os::IniFile settings(home.filePath(QStringLiteral("ZXsystem.ini")));
        ASSERT_TRUE(settings.setValue(QStringLiteral("Install"), QStringLiteral("InstallRoot"), installRoot));
        updater::test::writeFile(installRoot + updater::CalculationLibraryFileName(), "old library");
    }

    struct Outcome {
        int exitCode = -1;
        QString out;
        QString err;
    };

    Outcome run(const QStringList& arguments, const QByteArray& input,
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        environment.insert(QStringLiteral("TESSIVANE_HOME"), home.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(REVISION_UPDATER_PROGRAM), arguments);
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir home;
    QString database;
    QString installRoot;
};

#ifdef TESSIVANE_CALC_LIBRARY_PATH
TEST_F(ConsoleProgramTest, AppliesTheRevisionAndInstallsTheLibraryBuiltWithIt)
{
    const Outcome outcome = run({QStringLiteral("--console")}, "y\n");
    EXPECT_EQ(outcome.exitCode, 0) << qPrintable(outcome.err);
    EXPECT_TRUE(outcome.out.contains(QStringLiteral("【接続先】OraConnect（TESSIDB）")));
    EXPECT_TRUE(outcome.out.contains(QStringLiteral("■パッチは正常に適用されました。")));
    EXPECT_EQ(readFile(installRoot + updater::CalculationLibraryFileName()),
              readFile(QStringLiteral(TESSIVANE_CALC_LIBRARY_PATH)));
    const QDir backups(installRoot);
    EXPECT_EQ(backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

// Standard input at its end (a run from a script or a service) answers the
// question with no: nothing is applied, and the program says so.
TEST_F(ConsoleProgramTest, WithTheInputAtItsEndNothingIsAppliedAndTheProgramSaysSo)
{
    const QStringList before = updater::test::dumpDatabase(database);
    const Outcome outcome = run({QStringLiteral("--console")}, {});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("パッチを適用しますか？"))) << qPrintable(outcome.err);
    EXPECT_TRUE(outcome.out.contains(QStringLiteral("パッチは適用されませんでした。"))) << qPrintable(outcome.out);
    EXPECT_FALSE(outcome.out.contains(QStringLiteral("■パッチの適用を開始します。"))) << qPrintable(outcome.out);
    EXPECT_EQ(updater::test::dumpDatabase(database), before);
    EXPECT_EQ(readFile(installRoot + updater::CalculationLibraryFileName()), QByteArray("old library"));
    EXPECT_TRUE(QDir(installRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// An empty line (Enter alone) takes the question's default, which is no, as sqlbatch's.
TEST_F(ConsoleProgramTest, EnterAloneAnswersNoAndNothingIsApplied)
{
    const QStringList before = updater::test::dumpDatabase(database);
    const Outcome outcome = run({QStringLiteral("--console")}, "\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("既定: いいえ"))) << qPrintable(outcome.err);
    EXPECT_TRUE(outcome.out.contains(QStringLiteral("パッチは適用されませんでした。"))) << qPrintable(outcome.out);
    EXPECT_EQ(updater::test::dumpDatabase(database), before);
}
#else
TEST_F(ConsoleProgramTest, WithoutACalculationLibraryInTheBuildTheRunIsRefusedAndNothingChanges)
{
    const QStringList before = updater::test::dumpDatabase(database);
    const Outcome outcome = run({QStringLiteral("--console")}, "y\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.out.contains(QStringLiteral("【接続先】OraConnect（TESSIDB）"))) << qPrintable(outcome.out);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("Build番号（62）に対応する計算ライブラリ"))) << qPrintable(outcome.err);
    EXPECT_EQ(updater::test::dumpDatabase(database), before);
    EXPECT_EQ(readFile(installRoot + updater::CalculationLibraryFileName()), QByteArray("old library"));
}
#endif

TEST_F(ConsoleProgramTest, ADatabaseAtTheWrongVersionExitsWithOneAndChangesNothing)
{
    {
        db::Database connection(QStringLiteral("SETUP"), db::ConnectionParameters::sqliteFile(database));
        db::Query query(connection);
        query.setSql(QStringLiteral("delete from BASIC.UPDATEBROCK"));
        query.execute();
    }
    const QStringList before = updater::test::dumpDatabase(database);
    const Outcome outcome = run({QStringLiteral("--console")}, {});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("本パッチを適用できないバージョンです。")));
    EXPECT_EQ(updater::test::dumpDatabase(database), before);
}

// A new installation has no configuration of the old database engine: the
// revision goes to the installation's configured database.
TEST_F(ConsoleProgramTest, OnAFreshInstallationTheConfiguredDatabaseIsUsed)
{
    ASSERT_TRUE(QFile::remove(home.filePath(QStringLiteral("registry.json"))));
    const QStringList before = updater::test::dumpDatabase(database);
    const Outcome outcome = run({QStringLiteral("--console")}, "n\n");
    EXPECT_TRUE(outcome.out.contains(QStringLiteral("【接続先】ZXsystem.ini [Database]（%1）").arg(database)))
        << qPrintable(outcome.out);
    EXPECT_TRUE(outcome.out.contains(QStringLiteral("【インストール先】") + installRoot)) << qPrintable(outcome.out);
    EXPECT_FALSE(outcome.out.contains(QStringLiteral("】#"))) << qPrintable(outcome.out);
    // The gate read the database's build: the question (or, without a library
    // for it in this build, the refusal) names it.
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("※お客様のBuild番号は 62 です。"))
                || outcome.err.contains(QStringLiteral("Build番号（62）")))
        << qPrintable(outcome.err);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(updater::test::dumpDatabase(database), before);
}

TEST_F(ConsoleProgramTest, OnAFreshInstallationSettingsThatNameNoDatabaseAreShownAndNothingRuns)
{
    ASSERT_TRUE(QFile::remove(home.filePath(QStringLiteral("registry.json"))));
    ASSERT_TRUE(os::IniFile(home.filePath(QStringLiteral("ZXsystem.ini")))
                    .setValue(QStringLiteral("Database"), QStringLiteral("Engine"), QStringLiteral("Oracle")));
    const QStringList before = updater::test::dumpDatabase(database);
    const Outcome outcome = run({QStringLiteral("--console")}, "y\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("[Database] Engine=Oracle"))) << qPrintable(outcome.err);
    EXPECT_EQ(updater::test::dumpDatabase(database), before);
}

TEST_F(ConsoleProgramTest, WithoutADisplayTheWindowIsNotTriedAndTheConsoleRunIsNamed)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    const Outcome outcome = run({}, {}, environment);
    EXPECT_EQ(outcome.exitCode, 2) << qPrintable(outcome.err);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("revision_updater --console"))) << qPrintable(outcome.err);
}

TEST_F(ConsoleProgramTest, AWrongCommandLineShowsTheUsage)
{
    const Outcome outcome = run({QStringLiteral("--apply")}, {});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("Usage: revision_updater")));
}

} // namespace
