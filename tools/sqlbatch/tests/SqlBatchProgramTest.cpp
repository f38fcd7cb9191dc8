/*
 * Starts the built sqlbatch executable as a child process and judges it from outside: by its exit
 * status, its two output streams and the rows left in the database. The fixture makes a temporary
 * installation home with a database and a registry file, and runProgram() points the child at that
 * home through TESSIVANE_HOME. Tests put scripts, settings or further databases into the home, run
 * the program with prepared input and then count rows over a connection of their own. The home
 * directory is therefore the state that test and program share, and everything in it has to be
 * written before the child starts.
 */
#include "updater/AdminConnection.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/os/IniFile.h"
#include "platform/os/RegistryStore.h"
#include "platform/testing/EngineDatabases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The sqlbatch program run from a terminal, as a maintainer runs it.

namespace {

struct Outcome {
    // Stays -1 when the program crashed or was killed at the time limit, so a check for 0, 1 or 2
    // cannot pass by accident.
    int exitCode = -1;
    QString out;
    QString err;
};

// googletest builds a new fixture object for each test, so rows, settings and registry entries
// made by one test do not reach the next.
class SqlBatchProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        db::ConnectionParameters parameters = db::ConnectionParameters::sqliteFile(databasePath());
        // The file does not exist yet in the new home. The connections that read it later leave
        // this flag unset, so a missing database is not created by a check.
        parameters.createIfMissing = true;
        db::Database database(QStringLiteral("SETUP"), parameters);
        db::Query query(database);
        // The primary key is what lets a script fail on purpose: inserting the same コード twice is
        // refused with ORA-00001.
        query.setSql(QStringLiteral("CREATE TABLE BASIC.コード表 (コード NUMBER(5) NOT NULL,"
                                    " CONSTRAINT BASIC_コード表_PK PRIMARY KEY (コード))"));
        query.execute();

        // Holds the login password under the key the program reads its administration login from,
        // so that a test can check that the text does not turn up in the output.
        os::RegistryStore store(home.filePath(QStringLiteral("registry.json")));
        ASSERT_TRUE(store.setText(os::RegistryRoot::LocalMachine, QString::fromLatin1(admin::LoginKey),
                                  QString::fromLatin1(admin::LoginPasswordValue), password()));
    }

    static QString password() { return QStringLiteral("Pw-7e1c-secret"); }
    QString databasePath() const { return home.filePath(QStringLiteral("tessivane.db")); }

    // A database file besides the installation's, holding an empty code table.
    QString makeDatabaseWithCodeTable(const QString& name)
    {
        // Has no primary key, unlike the table of SetUp(); the tests that use it insert distinct
        // codes and look at the row count.
        const QString path = home.filePath(name);
        db::ConnectionParameters parameters = db::ConnectionParameters::sqliteFile(path);
        parameters.createIfMissing = true;
        db::Database database(QStringLiteral("SETUP"), parameters);
        db::Query query(database);
        query.setSql(QStringLiteral("CREATE TABLE BASIC.コード表 (コード NUMBER(5) NOT NULL)"));
        query.execute();
        return path;
    }

    QString writeScript(const QByteArray& text)
    {
        // The name is fixed and the file is truncated, so a second call in the same test replaces
        // the first script.
        const QString path = home.filePath(QStringLiteral("fix.sql"));
        QFile file(path);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // method has to return a path. The file is closed when it goes out of scope, so its text
        // is complete before the program reads it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }

    // Runs the program to its end. The input is handed over in advance, so it has to hold the
    // answer to each question the program will ask.
    Outcome runProgram(const QStringList& arguments, const QByteArray& input,
                       QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        // Inserted after the caller's environment is taken over, so the temporary home wins even
        // if that environment already names another one.
        environment.insert(QStringLiteral("TESSIVANE_HOME"), home.path());
        process.setProcessEnvironment(environment);
        if (!workingFolder.isEmpty())
            process.setWorkingDirectory(workingFolder);
        process.start(QStringLiteral(SQLBATCH_PROGRAM), arguments);
        process.write(input);
        // Gives the program an end of input after the prepared bytes. Without it, a run with empty
        // input would wait for an answer until the time limit.
        process.closeWriteChannel();
        // The limit is in milliseconds, one minute. After kill() the second wait lets the child
        // end before the QProcess is destroyed.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        // exitCode() means something only after a normal exit, so a crash is turned into -1.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    int rows() { return rowsIn(db::ConnectionParameters::sqliteFile(databasePath())); }

    // Counts over a new connection, which sees what the program committed and not what it rolled
    // back. Taking the parameters as an argument lets the same query serve another file or a
    // server.
    static int rowsIn(const db::ConnectionParameters& parameters)
    {
        db::Database database(QStringLiteral("CHECK"), parameters);
        db::Query query(database);
        query.setSql(QStringLiteral("select count(*) from BASIC.コード表"));
        query.open();
        return int(query.field(0).asInteger());
    }

    // Gives an empty array for a file that cannot be opened, the same as for an empty file.
    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir home;
    // The folder the program starts in; empty: the test's own.
    QString workingFolder;
};

TEST_F(SqlBatchProgramTest, RunsTheFileAfterConfirmationAndExitsWithZero)
{
    // Two statements, each ended by its own "/" line, hence the count of 2 in the output and 2
    // rows.
    const QString script = writeScript("insert into BASIC.コード表 (コード) values (1)\n/\n"
                                       "insert into BASIC.コード表 (コード) values (2)\n/\n");
    const Outcome outcome = runProgram({script}, "y\n");
    EXPECT_EQ(outcome.exitCode, 0) << qPrintable(outcome.err);
    EXPECT_TRUE(outcome.out.contains(QStringLiteral("処理件数:2"))) << qPrintable(outcome.out);
    // The question goes to the error stream, as the terminal service is built on std::cerr, so
    // standard output carries just the result.
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("実行しますか？")));
    EXPECT_EQ(rows(), 2);
}

TEST_F(SqlBatchProgramTest, AFailingStatementIsShownAndNothingIsChanged)
{
    const QString script = writeScript("insert into BASIC.コード表 (コード) values (1)\n/\n"
                                       "insert into BASIC.コード表 (コード) values (1)\n/\n");
    const Outcome outcome = runProgram({script}, "y\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("【SQL文】（3行目から）\r\ninsert into BASIC.コード表 (コード) values (1)")))
        << qPrintable(outcome.err);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("ORA-00001")));
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(outcome.out.contains(password()));
    EXPECT_FALSE(outcome.err.contains(password()));
}

TEST_F(SqlBatchProgramTest, TheEndOfTheInputAnswersNo)
{
    const QString script = writeScript("insert into BASIC.コード表 (コード) values (1)\n/\n");
    // Empty input and a closed channel: the question is met by the end of the input instead of an
    // answer.
    const Outcome outcome = runProgram({script}, {});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("実行しませんでした"))) << qPrintable(outcome.err);
    EXPECT_EQ(rows(), 0);
}

// Without the installation's database file nothing is made in its place: the
// person is told how to create the database, and no empty one appears.
TEST_F(SqlBatchProgramTest, AMissingOrEmptyDatabaseFileIsReportedWithHowToCreateOneAndLeftAlone)
{
    // Creating a table would succeed in a newly made database, so if the program did make one, the
    // run would end with 0. An insert would fail there anyway for want of its table and prove
    // less.
    const QString script = writeScript("create table BASIC.新表 (x number(1))\n/\n");
    // The first pass has no database file, the second an empty one. Both start by removing what
    // SetUp() or the previous pass left.
    for (const bool leaveEmptyFile : {false, true}) {
        // The database file and the engine's files beside it.
        for (const QString& name : QDir(home.path()).entryList({QStringLiteral("tessivane.db*")}, QDir::Files))
            ASSERT_TRUE(QFile::remove(home.filePath(name)));
        if (leaveEmptyFile) {
            // Opening for writing creates the file with no bytes; the end of the block closes it
            // before the program starts.
            QFile empty(databasePath());
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        }
        const Outcome outcome = runProgram({script}, "y\n");
        EXPECT_EQ(outcome.exitCode, 1) << qPrintable(outcome.err);
        EXPECT_TRUE(outcome.err.contains(QStringLiteral("tessivane-db create %1 --schema <folder>").arg(databasePath())))
            << qPrintable(outcome.err);
        EXPECT_FALSE(outcome.err.contains(QStringLiteral("unable to open database file"))) << qPrintable(outcome.err);
        EXPECT_EQ(QFile::exists(databasePath()), leaveEmptyFile);
        // QFileInfo reports size 0 for a file that does not exist too, so this holds in both
        // passes; the check before it tells them apart.
        EXPECT_EQ(QFileInfo(databasePath()).size(), 0);
        EXPECT_EQ(QDir(home.path()).entryList({QStringLiteral("tessivane.db*")}, QDir::Files).size(),
                  leaveEmptyFile ? 1 : 0);
    }
}

TEST_F(SqlBatchProgramTest, WithoutADisplayTheWindowIsNotTriedAndTheTerminalCommandIsNamed)
{
    // With no arguments the program takes the window branch. The display variables are removed so
    // that the result does not depend on the desktop or platform plugin the tests run under.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    const Outcome outcome = runProgram({}, {}, environment);
    EXPECT_EQ(outcome.exitCode, 2) << qPrintable(outcome.err);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("sqlbatch <file.sql>"))) << qPrintable(outcome.err);
}

// The database is the installation's configured one, as every program of the
// installation finds it.
TEST_F(SqlBatchProgramTest, RunsOnTheDatabaseTheSettingsName)
{
    // Two databases now hold the same empty table, so the row counts show which one the program
    // wrote to: 1 in this one, 0 in the default one.
    const QString other = makeDatabaseWithCodeTable(QStringLiteral("shared.db"));
    ASSERT_TRUE(os::IniFile(home.filePath(QStringLiteral("ZXsystem.ini")))
                    .setValue(QStringLiteral("Database"), QStringLiteral("File"), other));

    const QString script = writeScript("insert into BASIC.コード表 (コード) values (5)\n/\n");
    const Outcome outcome = runProgram({script}, "y\n");
    EXPECT_EQ(outcome.exitCode, 0) << qPrintable(outcome.err);
    EXPECT_EQ(rowsIn(db::ConnectionParameters::sqliteFile(other)), 1);
    EXPECT_EQ(rows(), 0);
}

// A relative file of the settings is one of the installation home, wherever the program
// is started; a database in memory, which would take the script and vanish, is refused.
TEST_F(SqlBatchProgramTest, ARelativeFileIsFoundInTheHomeAndAMemoryDatabaseIsRefused)
{
    const QString shared = makeDatabaseWithCodeTable(QStringLiteral("shared.db"));
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // The program starts in a folder that is not the home. If the relative name were resolved
    // against it, the shared database there would get no row.
    workingFolder = elsewhere.path();
    os::IniFile settings(home.filePath(QStringLiteral("ZXsystem.ini")));
    ASSERT_TRUE(settings.setValue(QStringLiteral("Database"), QStringLiteral("File"), QStringLiteral("shared.db")));
    const QString script = writeScript("insert into BASIC.コード表 (コード) values (5)\n/\n");
    const Outcome relative = runProgram({script}, "y\n");
    EXPECT_EQ(relative.exitCode, 0) << qPrintable(relative.err);
    EXPECT_EQ(rowsIn(db::ConnectionParameters::sqliteFile(shared)), 1);
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("shared.db"))));

    // The same settings object replaces the file name, and the second run uses the same script.
    // The counts stay at 0 and 1, the 1 being the row of the first run.
    ASSERT_TRUE(settings.setValue(QStringLiteral("Database"), QStringLiteral("File"), QStringLiteral(":memory:")));
    const Outcome memory = runProgram({script}, "y\n");
    EXPECT_NE(memory.exitCode, 0);
    EXPECT_TRUE((memory.err + memory.out).contains(QStringLiteral("File=:memory:"))) << qPrintable(memory.err);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(rowsIn(db::ConnectionParameters::sqliteFile(shared)), 1);
}

TEST_F(SqlBatchProgramTest, RunsOnTheServerTheSettingsNameAndLeavesALocalFileAlone)
{
    std::unique_ptr<db::testing::FreshDatabase> server;
    try {
        // Three outcomes are kept apart: an exception fails the test, a null pointer skips it with
        // the reason, and a database lets it go on.
        server = db::testing::freshDatabase(db::EngineKind::PostgreSQL);
    } catch (const db::DatabaseError& error) {
        FAIL() << error.what();
    }
    if (!server)
        GTEST_SKIP() << qPrintable(db::testing::unavailableReason(db::EngineKind::PostgreSQL));
    {
        db::Query query(server->database());
        query.setSql(QStringLiteral("CREATE TABLE BASIC.コード表 (コード NUMBER(5) NOT NULL)"));
        query.execute();
    }
    const db::ConnectionParameters& where = server->parameters();
    os::IniFile settings(home.filePath(QStringLiteral("ZXsystem.ini")));
    const QString section = QStringLiteral("Database");
    ASSERT_TRUE(settings.setValue(section, QStringLiteral("Engine"), QStringLiteral("PostgreSQL")));
    ASSERT_TRUE(settings.setValue(section, QStringLiteral("Host"), where.host));
    ASSERT_TRUE(settings.setValue(section, QStringLiteral("Port"), QString::number(where.port)));
    ASSERT_TRUE(settings.setValue(section, QStringLiteral("Name"), where.database));
    ASSERT_TRUE(settings.setValue(section, QStringLiteral("User"), where.user));
    // Each of the two password settings is written only when the test server uses it, so no empty
    // entry is left in the settings.
    if (!where.password.isEmpty()) {
        ASSERT_TRUE(settings.setValue(section, QStringLiteral("Password"), where.password));
    }
    if (!where.passwordFile.isEmpty()) {
        ASSERT_TRUE(settings.setValue(section, QStringLiteral("PasswordFile"), where.passwordFile));
    }
    // Taken before the run and compared before rows() opens the local file, so a difference could
    // not come from the check itself.
    const QByteArray localBefore = fileBytes(databasePath());

    const QString script = writeScript("insert into BASIC.コード表 (コード) values (7)\n/\n"
                                       "insert into BASIC.コード表 (コード) values (8)\n/\n");
    const Outcome outcome = runProgram({script}, "y\n");
    EXPECT_EQ(outcome.exitCode, 0) << qPrintable(outcome.err);
    EXPECT_TRUE(outcome.out.contains(QStringLiteral("処理件数:2"))) << qPrintable(outcome.out);
    EXPECT_EQ(rowsIn(where), 2);
    EXPECT_EQ(fileBytes(databasePath()), localBefore);
    EXPECT_EQ(rows(), 0);
}

TEST_F(SqlBatchProgramTest, AnsweringNoRunsNothing)
{
    const QString script = writeScript("insert into BASIC.コード表 (コード) values (1)\n/\n");
    const Outcome outcome = runProgram({script}, "n\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(rows(), 0);
}

TEST_F(SqlBatchProgramTest, TheAliasIsResolvedThroughTheDatabaseEngineConfiguration)
{
    // The installation's configuration names the alias's server "SBDB", and the
    // settings put that database in another file.
    const QString other = makeDatabaseWithCodeTable(QStringLiteral("other.db"));
    // The length is given because the text holds zero bytes, at the first of which QByteArray
    // would otherwise stop. It is summed piece by piece, so a changed name needs its number
    // changed too. The literals are split after the escapes because a hex escape takes in
    // following hex digits, such as the D and A of "DATABASES".
    const QByteArray config = QByteArray("\x03\x00\x00\x00" "DATABASES" "\x00\x01\x00"
                                         "\x03\x00\x00\x00" "OraConnect" "\x00\x01\x00"
                                         "\x03\x00\x00\x00" "DB OPEN" "\x00\x01\x00"
                                         "\x03\x00\x01\x00" "SERVER NAME" "\x00\x04\x00" "SBDB" "\x00"
                                         "\x02\x00\x02\x00\x02\x00",
                                         4 + 9 + 3 + 4 + 10 + 3 + 4 + 7 + 3 + 4 + 11 + 3 + 4 + 1 + 6);
    QFile file(home.filePath(QStringLiteral("idapi32.cfg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(config);
    // The file object lives to the end of the test, so it is closed here to get the buffered bytes
    // to disk before the program reads them.
    file.close();
    os::RegistryStore registry(home.filePath(QStringLiteral("registry.json")));
    // The lookup goes in steps: this registry value leads to the configuration file, that file
    // leads from OraConnect to SBDB, and the settings entry below leads from SBDB to other.db. The
    // row must therefore arrive there.
    ASSERT_TRUE(registry.setText(os::RegistryRoot::LocalMachine, QStringLiteral("software\\Borland\\Database Engine\\"),
                                 QStringLiteral("CONFIGFILE01"), file.fileName()));
    ASSERT_TRUE(os::IniFile(home.filePath(QStringLiteral("ZXsystem.ini")))
                    .setValue(QString::fromLatin1(admin::DatabasesSection), QStringLiteral("SBDB"), other));

    const QString script = writeScript("insert into BASIC.コード表 (コード) values (5)\n/\n");
    const Outcome outcome = runProgram({script}, "y\n");
    EXPECT_EQ(outcome.exitCode, 0) << qPrintable(outcome.err);
    EXPECT_EQ(rows(), 0);
    db::Database database(QStringLiteral("CHECK"), db::ConnectionParameters::sqliteFile(other));
    db::Query query(database);
    query.setSql(QStringLiteral("select count(*) from BASIC.コード表"));
    query.open();
    EXPECT_EQ(query.field(0).asInteger(), 1);
}

TEST_F(SqlBatchProgramTest, AWrongCommandLineShowsTheUsage)
{
    // Neither file exists. The argument count is checked before the question and before any
    // reading, so the result is the usage with status 2 and not a file error.
    const Outcome outcome = runProgram({QStringLiteral("a.sql"), QStringLiteral("b.sql")}, {});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("Usage: sqlbatch")));
}

} // namespace
