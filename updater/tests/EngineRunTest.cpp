#include "platform/testing/QtPrinters.h"
#include "updater/tests/UpdateRunFixture.h"

#include "platform/db/Script.h"
#include "platform/os/IniFile.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

// The update run on the installation's configured database, on each engine:
// the skip rules and the all-or-nothing of the revision hold on both.

namespace {

using updater::TRunOutcome;
using updater::test::RecordingDisplay;

class EngineRunTest : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(folder.isValid());
        forgetSettings();
        // No database-engine configuration: the settings name the database.
        os::IniFile settings(os::systemSettingsPath());
        const db::ConnectionParameters& where = parameters();
        const QString section = QStringLiteral("Database");
        if (where.engine == db::EngineKind::SQLite) {
            ASSERT_TRUE(settings.setValue(section, QStringLiteral("Engine"), QStringLiteral("SQLite")));
            ASSERT_TRUE(settings.setValue(section, QStringLiteral("File"), where.database));
        } else {
            ASSERT_TRUE(settings.setValue(section, QStringLiteral("Engine"), QStringLiteral("PostgreSQL")));
            ASSERT_TRUE(settings.setValue(section, QStringLiteral("Host"), where.host));
            if (where.port != 0)
                ASSERT_TRUE(settings.setValue(section, QStringLiteral("Port"), QString::number(where.port)));
            ASSERT_TRUE(settings.setValue(section, QStringLiteral("Name"), where.database));
            ASSERT_TRUE(settings.setValue(section, QStringLiteral("User"), where.user));
            if (!where.passwordFile.isEmpty())
                ASSERT_TRUE(settings.setValue(section, QStringLiteral("PasswordFile"), where.passwordFile));
        }
        installRoot = folder.filePath(QStringLiteral("install")) + QLatin1Char('/');
        QDir().mkpath(installRoot);
        ASSERT_TRUE(settings.setValue(QStringLiteral("Install"), QStringLiteral("InstallRoot"), installRoot));
        updater::test::writeFile(libraryPath(), "old library");
        items.set(QStringLiteral("DLL_62"), updater::test::zipWith(updater::CalculationLibraryFileName(), "new library 62"));

        // What the gate reads, and a table of the test's own.
        for (const QString& statement :
             {QStringLiteral("create table BASIC.UPDATEBROCK (SYSTEM_CD NUMBER(5) NOT NULL, SYSTEM_SEQNO NUMBER(5) NOT NULL,"
                             " SEQNO NUMBER(5) NOT NULL, UPDNO NUMBER(5) NOT NULL,"
                             " CONSTRAINT BASIC_UPDATEBROCK_PK PRIMARY KEY (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO))"),
              QStringLiteral("insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO) values (10, 1, 65, 1)"),
              QStringLiteral("create table BASIC.ＺＸリリース情報 (BUILDNUMBER NUMBER(5))"),
              QStringLiteral("insert into BASIC.ＺＸリリース情報 (BUILDNUMBER) values (62)"),
              QStringLiteral("create table BASIC.試験表 (番号 NUMBER(5) NOT NULL, 名称 VARCHAR2(20 CHAR),"
                             " CONSTRAINT BASIC_試験表_PK PRIMARY KEY (番号))")})
            database().run(statement, {}, db::Database::Fetch::NoRows);
    }

    void TearDown() override { forgetSettings(); }

    static void forgetSettings()
    {
        QFile::remove(os::RegistryStore::defaultFilePath());
        QFile::remove(os::systemSettingsPath());
    }

    QString libraryPath() const { return installRoot + updater::CalculationLibraryFileName(); }

    static QString insert(int number)
    {
        return QStringLiteral("insert into BASIC.試験表 (番号) values (%1)\n/\n").arg(number);
    }

    QStringList numbers() { return db::testing::rows(database(), QStringLiteral("select 番号 from BASIC.試験表 order by 番号")); }

    // One press of the apply button, answered Yes; failingStatement > 0 makes that
    // statement of the run (counted from 1, the gate's queries included) fail.
    TRunOutcome apply(qint64 failingStatement = 0)
    {
        messages.clear();
        display = RecordingDisplay();
        ui::ScopedMessageService installed(messages);
        updater::TFuncParam context;
        updater::TUpdateController controller(context, items);
        controller.Initialize();
        controller.Connect();
        controller.SetToday(QDate(2021, 4, 1));
        messages.queueAnswer(ui::MessageAnswer::Yes);
        std::optional<db::testing::FaultInjector> fault;
        if (failingStatement > 0)
            fault.emplace(*context.clDatabase, failingStatement);
        const TRunOutcome outcome = controller.Apply(display);
        faultFired = fault && fault->fired();
        controller.Close();
        return outcome;
    }

    QString messageTexts() const
    {
        QStringList texts;
        for (const ui::Message& message : messages.messages())
            texts << message.text;
        return texts.join(QStringLiteral("\n---\n"));
    }

    QTemporaryDir folder;
    QString installRoot;
    updater::test::MemoryItems items;
    ui::ScriptedMessageService messages;
    RecordingDisplay display;
    bool faultFired = false;
};

TEST_P(EngineRunTest, EachFailureCodeHasItsRule)
{
    // 942: ignored, the script goes on.
    items.setScript(1, insert(1) + QStringLiteral("update BASIC.存在しない表 set 列 = 1\n/\n") + insert(2));
    // 1: the rest of the script is skipped, the next script runs.
    items.setScript(2, insert(3) + insert(3) + insert(4));
    // 1430: the same.
    items.setScript(3, QStringLiteral("alter table BASIC.試験表 add (備考 VARCHAR2(10))\n/\n"
                                      "alter table BASIC.試験表 add (備考 VARCHAR2(10))\n/\n")
                           + insert(5));
    // 955: the same.
    items.setScript(4, QStringLiteral("CREATE TABLE BASIC.試験表 (番号 NUMBER(5))\n/\n") + insert(6));
    // A marker already there: the script was applied before.
    items.setScript(5, QStringLiteral("insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO)"
                                      " values (10, 1, 65, 1)\n/\n")
                           + insert(7));
    items.setScript(6, insert(8));

    ASSERT_EQ(apply(), TRunOutcome::Applied) << qPrintable(messageTexts());
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("8")}));
    // The column the first statement of script 3 added is there, counted in characters.
    database().run(QStringLiteral("update BASIC.試験表 set 備考 = '介護保険の備考欄です' where 番号 = 1"), {},
                   db::Database::Fetch::NoRows);
    EXPECT_EQ(updater::test::readFile(libraryPath()), QByteArray("new library 62"));
}

TEST_P(EngineRunTest, AFailureAtAnyStatementOfTheRunChangesNothing)
{
    // A marked script, one that a duplicate stops, and one with an ignored
    // statement and a column change: every statement of the run, the gate's
    // included, is made to fail in turn, as a lost connection would.
    items.setScript(1, QStringLiteral("insert into BASIC.UPDATEBROCK (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO)"
                                      " values (10, 1, 66, 1)\n/\n")
                           + insert(1) + insert(2));
    items.setScript(2, insert(3) + insert(3) + insert(4));
    items.setScript(3, QStringLiteral("update BASIC.存在しない表 set 列 = 1\n/\n") + insert(5)
                           + QStringLiteral("alter table BASIC.試験表 add (備考 VARCHAR2(10))\n/\n")
                           + QStringLiteral("update BASIC.試験表 set 備考 = 'x'\n/\n"));
    const QStringList before = db::testing::databaseSnapshot(database());

    int failedRuns = 0;
    for (qint64 failing = 1;; ++failing) {
        SCOPED_TRACE(failing);
        ASSERT_LT(failing, 100);
        const TRunOutcome outcome = apply(failing);
        if (!faultFired) {
            ASSERT_EQ(outcome, TRunOutcome::Applied) << qPrintable(messageTexts());
            break;
        }
        ++failedRuns;
        EXPECT_TRUE(outcome == TRunOutcome::Refused || outcome == TRunOutcome::RolledBack);
        EXPECT_EQ(db::testing::databaseSnapshot(database()), before);
        EXPECT_EQ(updater::test::readFile(libraryPath()), QByteArray("old library"));
        // Nothing else in the installation folder: no backup, no half-written library.
        EXPECT_EQ(QDir(installRoot).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(libraryPath()).fileName()});
        EXPECT_FALSE(display.log.contains(QStringLiteral("■パッチは正常に適用されました。")));
        EXPECT_EQ(messages.lastMessage().kind, ui::MessageKind::Warning);
    }
    // The two gate queries and the nine statements the scripts send (the second
    // script stops at its duplicate).
    EXPECT_EQ(failedRuns, 11);
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")}));
    EXPECT_EQ(db::testing::rows(database(), QStringLiteral("select count(*) from BASIC.試験表 where 備考 = 'x'")),
              QStringList{QStringLiteral("4")});
    EXPECT_EQ(updater::test::readFile(libraryPath()), QByteArray("new library 62"));
}

TEST_P(EngineRunTest, TheRevisionsScriptsApplyOnceOnTheSystemsSchema)
{
    // The system's schema and seed in place of the test's own tables.
    database().run(QStringLiteral("drop table BASIC.UPDATEBROCK"), {}, db::Database::Fetch::NoRows);
    database().run(QStringLiteral("drop table BASIC.ＺＸリリース情報"), {}, db::Database::Fetch::NoRows);
    QStringList files;
    for (const QString& folder : {updater::test::schemaFolder(), updater::test::schemaFolder() + QStringLiteral("/seed")}) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            files << dir.filePath(name);
    }
    ASSERT_TRUE(db::testing::inTransaction(database(), [&] {
        for (const QString& file : files) {
            for (const db::Script::Statement& statement :
                 db::Script::parse(QString::fromUtf8(updater::test::readFile(file))).statements)
                database().run(statement.sql, {}, db::Database::Fetch::NoRows);
        }
        return true;
    }));
    const updater::TEmbeddedRevisionItems embedded;
    const int scripts = embedded.ScriptCount();
    ASSERT_GT(scripts, 0);
    for (int index = 1; index <= scripts; ++index)
        items.set(updater::TRevisionItems::ScriptName(index), *embedded.Find(updater::TRevisionItems::ScriptName(index)));

    ASSERT_EQ(apply(), TRunOutcome::Applied) << qPrintable(messageTexts());
    for (int index = 1; index <= scripts; ++index)
        EXPECT_EQ(display.log.at(index), QStringLiteral("SQL%1は正常に適用されました。 OK").arg(index));
    const QStringList applied = db::testing::databaseSnapshot(database());

    // Again: every script finds its work done, and nothing changes.
    ASSERT_EQ(apply(), TRunOutcome::Applied) << qPrintable(messageTexts());
    for (int index = 1; index <= scripts; ++index)
        EXPECT_EQ(display.log.at(index), QStringLiteral("SQL%1は適用済みのためスキップしました。 -").arg(index));
    EXPECT_EQ(db::testing::databaseSnapshot(database()), applied);
}

INSTANTIATE_TEST_SUITE_P(Engines, EngineRunTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
