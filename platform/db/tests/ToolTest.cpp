/*
 * Runs the database tool as a child process and judges it from outside, by exit code, output,
 * error text and the files it leaves. The fixture writes a small schema folder into a temporary
 * directory, and create() turns it into a database, which has to exist before the other commands
 * can succeed. The exit codes checked are 0 for success, 1 for a command that failed and 2 for a
 * wrong command line. Two tests stand outside the fixture: one calls requireExistingDatabase()
 * directly, the other builds a database from the source tree's own schema.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/InstallationDatabase.h"
#include "platform/rtl/ShiftJis.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

// The tessivane-db program, run as an installation runs it.

namespace {

// The exit code of -1 stands for a program that did not end normally. No test expects it, so a
// crash or a timeout fails whichever code was wanted.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome runTool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TESSIVANE_DB_PROGRAM), arguments);
    // Allows two minutes. After kill() the second wait lets the process end before the QProcess is
    // destroyed, and the caller gets the default Outcome with its -1.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is mapped to -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Returns void because ASSERT_TRUE can only be used in such functions. Missing folders are made,
// which schema/seed needs, and an existing file is replaced whole.
void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

class ToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each file is named after the schema whose tables it creates, with its rows in a file of
        // the same name under seed. A line holding only a slash ends a statement.
        writeFile(schema(QStringLiteral("BASIC.sql")),
                  QStringLiteral("-- staff\n"
                                 "CREATE TABLE BASIC.職員マスタ (\n"
                                 "  職員ＣＤ NUMBER(10) NOT NULL,\n"
                                 "  職員姓 VARCHAR2(20 CHAR),\n"
                                 "  入職日 DATE,\n"
                                 "  CONSTRAINT BASIC_職員マスタ_PK PRIMARY KEY (職員ＣＤ)\n"
                                 ")\n"
                                 "/\n"));
        writeFile(schema(QStringLiteral("GROUPWARE.sql")),
                  QStringLiteral("CREATE TABLE GROUPWARE.SC運用採番管理 (運用グループID NUMBER(10), 最終番号 NUMBER(10))\n/\n"));
        // The three rows are chosen for the CSV test: one complete, one with a comma and quotes in
        // the name and no date, one with nothing but its key.
        writeFile(schema(QStringLiteral("seed/BASIC.sql")),
                  QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 入職日) values (1, '佐藤', to_date('2021/04/01'))\n/\n"
                                 "insert into BASIC.職員マスタ (職員ＣＤ, 職員姓) values (2, '鈴木, \"次郎\"')\n/\n"
                                 "insert into BASIC.職員マスタ (職員ＣＤ) values (3)\n/\n"));
    }

    QString schema(const QString& name) const { return folder.filePath(QStringLiteral("schema/") + name); }
    QString database() const { return folder.filePath(QStringLiteral("tessivane.db")); }

    // Leaves the outcome to the caller, since some tests want creation to fail.
    Outcome create() { return runTool({QStringLiteral("create"), database(), QStringLiteral("--schema"), schema({})}); }
    // For statements that must succeed. Tests of a failing statement call runTool() themselves to
    // see its exit code and error text.
    QString run(const QString& sql)
    {
        const Outcome outcome = runTool({QStringLiteral("run"), database(), sql});
        EXPECT_EQ(outcome.exitCode, 0) << qPrintable(outcome.err);
        return outcome.out;
    }

    // Each test gets its own folder, removed with the fixture, so no database carries over to the
    // next test.
    QTemporaryDir folder;
};

TEST_F(ToolTest, CreatesTheDatabaseAndPrintsQueriesAsCsv)
{
    const Outcome created = create();
    ASSERT_EQ(created.exitCode, 0) << qPrintable(created.err);
    EXPECT_TRUE(QFile::exists(database()));

    // A null prints as an empty field, so the third row is "3,,". The name 鈴木, "次郎" contains a
    // comma and quotes, so it is wrapped in quotes and its own quotes are doubled.
    EXPECT_EQ(run(QStringLiteral("select 職員ＣＤ, 職員姓, 入職日 from BASIC.職員マスタ order by 職員ＣＤ")),
              QStringLiteral("職員ＣＤ,職員姓,入職日\n"
                             "1,佐藤,2021/04/01\n"
                             "2,\"鈴木, \"\"次郎\"\"\",\n"
                             "3,,\n"));
    // Of the keys 1, 2 and 3 two are at least 2, hence two rows. The next query finds the same
    // two, in a new process, so the change was saved.
    EXPECT_EQ(run(QStringLiteral("update BASIC.職員マスタ set 職員姓 = '高橋' where 職員ＣＤ >= 2")),
              QStringLiteral("2 rows affected.\n"));
    EXPECT_EQ(run(QStringLiteral("select count(*) 件数 from BASIC.職員マスタ where 職員姓 = '高橋'")),
              QStringLiteral("件数\n2\n"));

    const Outcome report = runTool({QStringLiteral("report"), database()});
    ASSERT_EQ(report.exitCode, 0) << qPrintable(report.err);
    EXPECT_TRUE(report.out.contains(QStringLiteral("2 tables in 2 schemas"))) << qPrintable(report.out);
    EXPECT_TRUE(report.out.contains(QStringLiteral("BASIC: 1 tables, 3 rows"))) << qPrintable(report.out);
    // The line break after the number is part of the match, so 3 cannot pass as the start of a
    // longer number.
    EXPECT_TRUE(report.out.contains(QStringLiteral("  職員マスタ  3\n"))) << qPrintable(report.out);
    EXPECT_TRUE(report.out.contains(QStringLiteral("  SC運用採番管理  0\n"))) << qPrintable(report.out);
}

TEST_F(ToolTest, NeverOverwritesADatabase)
{
    // The content is no database at all, so the refusal must rest on the file being there, and the
    // bytes must survive.
    writeFile(database(), QStringLiteral("not a database"));
    const Outcome outcome = create();
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("exists already"))) << qPrintable(outcome.err);
    QFile file(database());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a database"));
}

TEST_F(ToolTest, AFailingSchemaLeavesNoDatabase)
{
    // Replaces the fixture's seed file. The second insert repeats key 1 and fails after the tables
    // and the first row were made, so there is something to clean up.
    writeFile(schema(QStringLiteral("seed/BASIC.sql")),
              QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ) values (1)\n/\n"
                             "\n"
                             "insert into BASIC.職員マスタ (職員ＣＤ) values (1)\n/\n"));
    const Outcome outcome = create();
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("BASIC.sql, statement at line 4"))) << qPrintable(outcome.err);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("ORA-00001"))) << qPrintable(outcome.err);
    // The wildcard also finds files beside the database whose names begin with its own, so
    // leftovers of that kind fail the test too.
    const QStringList left = QDir(folder.path()).entryList({QStringLiteral("tessivane.db*")}, QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << qPrintable(left.join(QLatin1Char(' ')));
}

TEST_F(ToolTest, AScriptRunsWholeOrNotAtAll)
{
    ASSERT_EQ(create().exitCode, 0);
    const QString good = folder.filePath(QStringLiteral("good.sql"));
    // Inserts 5 and then adds 1, so the 6 read at the end of the test shows that both statements
    // ran, in this order.
    writeFile(good, QStringLiteral("insert into GROUPWARE.SC運用採番管理 values (1, 5)\n/\n"
                                   "update GROUPWARE.SC運用採番管理 set 最終番号 = 最終番号 + 1\n/\n"));
    const Outcome ran = runTool({QStringLiteral("script"), database(), good});
    EXPECT_EQ(ran.exitCode, 0) << qPrintable(ran.err);
    EXPECT_EQ(ran.out, QStringLiteral("2 statements run.\n"));

    const QString bad = folder.filePath(QStringLiteral("bad.sql"));
    // The delete and the insert would succeed by themselves; only the third statement fails. The
    // row 1,6 must still be there afterwards, alone, so both have to be undone.
    writeFile(bad, QStringLiteral("delete from GROUPWARE.SC運用採番管理\n/\n"
                                  "insert into GROUPWARE.SC運用採番管理 values (2, 1)\n/\n"
                                  "insert into BASIC.存在しない表 values (1)\n/\n"));
    const Outcome failed = runTool({QStringLiteral("script"), database(), bad});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("ORA-00942"))) << qPrintable(failed.err);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("Nothing was changed."))) << qPrintable(failed.err);
    EXPECT_EQ(run(QStringLiteral("select * from GROUPWARE.SC運用採番管理")),
              QStringLiteral("運用グループID,最終番号\n1,6\n"));
}

TEST_F(ToolTest, BadCommandsAndMissingFilesAreReported)
{
    // Code 2 covers no command, a command lacking its required option and an unknown command. The
    // report below is well formed but has no file to read, which gives 1.
    EXPECT_EQ(runTool({}).exitCode, 2);
    EXPECT_EQ(runTool({QStringLiteral("create"), database()}).exitCode, 2);
    EXPECT_EQ(runTool({QStringLiteral("erase"), database()}).exitCode, 2);
    const Outcome missing = runTool({QStringLiteral("report"), database()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("there is no database file"))) << qPrintable(missing.err);
    // Also a condition for the next step: create refuses a file that exists, so a refused command
    // must not leave one.
    EXPECT_FALSE(QFile::exists(database()));

    ASSERT_EQ(create().exitCode, 0);
    const Outcome wrong = runTool({QStringLiteral("run"), database(), QStringLiteral("select 年齢 from BASIC.職員マスタ")});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("ORA-00904"))) << qPrintable(wrong.err);
}

TEST_F(ToolTest, HelpGivesTheUsage)
{
    for (const char* help : {"--help", "-h", "help"}) {
        const Outcome outcome = runTool({QString::fromLatin1(help)});
        EXPECT_EQ(outcome.exitCode, 0) << help;
        EXPECT_TRUE(outcome.out.contains(QStringLiteral("tessivane-db create <database> --schema <folder>")))
            << help << ": " << qPrintable(outcome.out);
        // The word help must be taken as a command of its own, not answered with the usage after a
        // complaint.
        EXPECT_FALSE(outcome.err.contains(QStringLiteral("unknown command"))) << qPrintable(outcome.err);
    }
}

// Only create makes a database: the other commands refuse a missing or empty
// file, say how to make one and leave the file as it was.
TEST_F(ToolTest, OnlyCreateMakesADatabase)
{
    const QString script = folder.filePath(QStringLiteral("one.sql"));
    writeFile(script, QStringLiteral("create table BASIC.表 (x number(1))\n/\n"));
    const QList<QStringList> commands{
        {QStringLiteral("run"), database(), QStringLiteral("create table BASIC.表 (x number(1))")},
        {QStringLiteral("script"), database(), script},
        {QStringLiteral("report"), database()},
    };
    for (const QStringList& command : commands) {
        // The round before leaves its empty file behind. Without this the missing case would test
        // an empty file again.
        QFile::remove(database());
        const Outcome missing = runTool(command);
        EXPECT_EQ(missing.exitCode, 1) << qPrintable(command.first());
        // The message must name the very path that was given, so the advice can be used as it
        // stands.
        EXPECT_TRUE(missing.err.contains(QStringLiteral("tessivane-db create ") + database()))
            << qPrintable(missing.err);
        EXPECT_FALSE(QFile::exists(database()));

        writeFile(database(), QString());
        const Outcome empty = runTool(command);
        EXPECT_EQ(empty.exitCode, 1) << qPrintable(command.first());
        EXPECT_TRUE(empty.err.contains(QStringLiteral("tessivane-db create ") + database())) << qPrintable(empty.err);
        // Still zero bytes: the refusal has to come before anything is written to the file.
        EXPECT_EQ(QFileInfo(database()).size(), 0) << qPrintable(command.first());
    }
}

TEST_F(ToolTest, AReadOnlyDatabaseIsReportedAsSuch)
{
    // Permission bits do not stop the superuser, so the delete below would succeed and the test
    // would prove nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes read-only files";
    ASSERT_EQ(create().exitCode, 0);
    ASSERT_TRUE(QFile::setPermissions(database(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const Outcome outcome = runTool({QStringLiteral("run"), database(), QStringLiteral("delete from BASIC.職員マスタ")});
    EXPECT_EQ(outcome.exitCode, 1);
    // ORA-16000 is the code for a database open for reading only, ORA-00600 the one for an
    // internal error. A caller must be able to tell a file permission from a broken engine.
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("ORA-16000"))) << qPrintable(outcome.err);
    EXPECT_FALSE(outcome.err.contains(QStringLiteral("ORA-00600"))) << qPrintable(outcome.err);
}

TEST_F(ToolTest, ScriptsAreReadLikeEveryScriptOfTheSystem)
{
    ASSERT_EQ(create().exitCode, 0);
    const QString cp932 = folder.filePath(QStringLiteral("cp932.sql"));
    {
        // The inner block closes the file, so its bytes are written out before the tool reads it.
        QFile file(cp932);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The characters 髙 and ① belong to the extensions of code page 932, and the lines end in
        // CR LF. Reading the bytes as UTF-8, or as plain Shift_JIS without the extensions, would
        // not give the name back.
        file.write(rtl::toCp932(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓) values (4, '髙橋①')\r\n"
                                               "/\r\n"))
                       .bytes);
    }
    const Outcome ran = runTool({QStringLiteral("script"), database(), cp932});
    EXPECT_EQ(ran.exitCode, 0) << qPrintable(ran.err);
    EXPECT_EQ(run(QStringLiteral("select 職員姓 from BASIC.職員マスタ where 職員ＣＤ = 4")),
              QStringLiteral("職員姓\n髙橋①\n"));

    const QString broken = folder.filePath(QStringLiteral("broken.sql"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // In UTF-8 the byte E9 opens a sequence of three, but a quote follows after two. The rest
        // of the file is good UTF-8, so one damaged character must be enough to refuse it.
        file.write(QByteArray("delete from BASIC.職員マスタ\n/\n")
                   + "insert into BASIC.職員マスタ (職員ＣＤ, 職員姓) values (5, '\xE9\xAB')\n/\n");
    }
    const Outcome refused = runTool({QStringLiteral("script"), database(), broken});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("broken.sql, line 3"))) << qPrintable(refused.err);
    EXPECT_EQ(run(QStringLiteral("select count(*) 件数 from BASIC.職員マスタ")), QStringLiteral("件数\n4\n"));

    const QString unended = folder.filePath(QStringLiteral("unended.sql"));
    writeFile(unended, QStringLiteral("delete from BASIC.職員マスタ\n/\n\n/\n"));
    const Outcome empty = runTool({QStringLiteral("script"), database(), unended});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_TRUE(empty.err.contains(QStringLiteral("unended.sql, line 4"))) << qPrintable(empty.err);
    EXPECT_EQ(run(QStringLiteral("select count(*) 件数 from BASIC.職員マスタ")), QStringLiteral("件数\n4\n"));
}

// Every program opens an installation's embedded database only when it is
// there: the engine would take a missing or empty file for a new database.
TEST(RequireExistingDatabase, AMissingOrEmptyFileIsRefusedWithHowToCreateADatabase)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tessivane.db"));
    const db::ConnectionParameters parameters = db::ConnectionParameters::sqliteFile(path);
    const QString howToCreate = QStringLiteral("tessivane-db create %1 --schema <folder>").arg(path);
    struct Case {
        const char* name;
        // Separates no file from a file without content, which QByteArray() alone could not
        // express.
        std::optional<QByteArray> content;  // nothing: no file
        const char* expected;               // nothing: accepted
    };
    for (const Case& c : {Case{"missing", std::nullopt, "there is no database file"},
                          Case{"empty", QByteArray(), "is an empty file, not a database"}}) {
        // Clears what the case before left, so each case starts without a file.
        QFile::remove(path);
        if (c.content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.content);
        }
        try {
            db::requireExistingDatabase(parameters);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const db::DatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.expected))) << c.name << ": " << qPrintable(error.message());
            EXPECT_TRUE(error.message().contains(howToCreate)) << c.name << ": " << qPrintable(error.message());
        }
        // The check must neither create nor remove anything: the file is there afterwards exactly
        // when the case wrote one.
        EXPECT_EQ(QFile::exists(path), c.content.has_value()) << c.name;
    }

    QFile::remove(path);
    db::ConnectionParameters creating = parameters;
    // Creation is asked for by this flag, set on a copy. The original parameters, which do not set
    // it, are then used to check the file that results.
    creating.createIfMissing = true;
    // The temporary Database is destroyed at the end of this statement, before the file is
    // checked.
    db::Database(QStringLiteral("CREATE"), creating).open();
    EXPECT_NO_THROW(db::requireExistingDatabase(parameters));
    // In-memory and server databases have no file to look for, so the check lets them through.
    EXPECT_NO_THROW(db::requireExistingDatabase(db::ConnectionParameters::inMemory()));
    EXPECT_NO_THROW(db::requireExistingDatabase(
        db::ConnectionParameters::server(QStringLiteral("localhost"), 5432, QStringLiteral("none"), QStringLiteral("none"))));
}

// The installation's own schema must always make a database.
TEST(ToolOnTheSystemSchema, CreatesTheInstallationDatabase)
{
    // The environment can point the test at another source tree; unset or empty, it falls back to
    // the path built in at compile time.
    QString root = QString::fromLocal8Bit(qgetenv("TESSIVANE_SOURCE_DIR"));
    if (root.isEmpty())
        root = QStringLiteral(TESSIVANE_SOURCE_TREE);
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("tessivane.db"));
    const Outcome created = runTool({QStringLiteral("create"), database, QStringLiteral("--schema"),
                                     QDir(root).filePath(QStringLiteral("schema"))});
    ASSERT_EQ(created.exitCode, 0) << qPrintable(created.err);
    const Outcome report = runTool({QStringLiteral("report"), database});
    EXPECT_EQ(report.exitCode, 0) << qPrintable(report.err);
    // Checks only that the BASIC section is present, not its counts, so the schema can gain tables
    // without a change here.
    EXPECT_TRUE(report.out.contains(QStringLiteral("BASIC: "))) << qPrintable(report.out);
}

} // namespace
