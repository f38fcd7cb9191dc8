/*
 * Covers the way of a SQL script from bytes to statements, and the naming of connections by
 * session. ScriptFile::read decodes a file or reports the line that can't be decoded;
 * Script::parse splits text into statements at lines holding a bare slash; fault() then names the
 * first thing that keeps the script from running as written. Lines are counted from 1 throughout.
 * The last test opens one SQLite file through two sessions and checks name lookup, separate
 * transactions and what removing a session does to a query.
 */
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/Session.h"
#include "platform/rtl/ShiftJis.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace db {
namespace {

TEST(ScriptTest, StatementsEndAtLinesHoldingOnlyASlash)
{
    const Script script = Script::parse(QStringLiteral(
        "-- the staff table\r\n"
        "create table a (x number)\r\n"
        "/\r\n"
        "\n"
        "insert into a values ('/')\n"
        "  /  \n"
        "-- only a comment\n"
        "/\n"
        "/\n"
        "insert into a\n"
        "values (2)\n"
        "//\n"
        "/\n"
        "select * from a\n"));
    ASSERT_EQ(script.statements.size(), 3u);
    // Line ends come out as a single \n, and a comment ahead of the statement stays part of it.
    EXPECT_EQ(script.statements[0].sql, QStringLiteral("-- the staff table\ncreate table a (x number)"));
    EXPECT_EQ(script.statements[0].firstLine, 1);
    // A slash with blanks around it is a line of the statement, not its end.
    EXPECT_EQ(script.statements[1].sql, QStringLiteral("\ninsert into a values ('/')\n  /  \n-- only a comment"));
    EXPECT_EQ(script.statements[1].firstLine, 5);
    EXPECT_EQ(script.statements[2].sql, QStringLiteral("insert into a\nvalues (2)\n//"));
    EXPECT_EQ(script.statements[2].firstLine, 10);
    // The unended select is reported here and not among the statements, so a caller that only
    // walks the list would miss it.
    EXPECT_TRUE(script.hasUnterminatedStatement());
    EXPECT_EQ(script.trailingLine, 14);
}

TEST(ScriptTest, CommentsAfterTheLastSlashAreNoStatement)
{
    EXPECT_FALSE(Script::parse(QStringLiteral("select 1\n/\n-- end\n\n")).hasUnterminatedStatement());
    EXPECT_TRUE(Script::parse(QStringLiteral("")).statements.empty());
}

struct TerminatorCase {
    const char* line;
    bool ends;
};

class TerminatorLineTest : public ::testing::TestWithParam<TerminatorCase> {};

// One rule for every program that reads scripts: a line of a bare slash.
TEST_P(TerminatorLineTest, OnlyABareSlashEndsAStatement)
{
    EXPECT_EQ(Script::isTerminatorLine(QString::fromUtf8(GetParam().line)), GetParam().ends) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Lines, TerminatorLineTest,
                         ::testing::Values(TerminatorCase{"/", true}, TerminatorCase{" /", false},
                                           TerminatorCase{"/ ", false}, TerminatorCase{"\t/\r", false},
                                           TerminatorCase{"  /  ", false}, TerminatorCase{"//", false},
                                           TerminatorCase{"/ x", false}, TerminatorCase{"-- /", false},
                                           TerminatorCase{"", false}, TerminatorCase{"/*", false}));

struct FaultCase {
    const char* name;
    const char* text;
    // Empty when the script can run as written; line is then not compared.
    std::optional<Script::Fault::Kind> kind;
    int line;
};

void PrintTo(const FaultCase& faultCase, std::ostream* out)
{
    *out << faultCase.name;
}

class ScriptFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ScriptFaultTest, NamesTheLineOfWhatCannotRunAsWritten)
{
    const std::optional<Script::Fault> fault = Script::parse(QString::fromUtf8(GetParam().text)).fault();
    // Stops the test on a mismatch, since the kind is dereferenced below.
    ASSERT_EQ(fault.has_value(), GetParam().kind.has_value());
    if (fault) {
        EXPECT_EQ(fault->kind, *GetParam().kind);
        EXPECT_EQ(fault->line, GetParam().line);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptFaultTest,
    ::testing::Values(
        FaultCase{"Sound", "select 1\n/\nselect 2\n/\n-- end\n", std::nullopt, 0},
        FaultCase{"EndedOnlyByASlashWithABlank", "select 1\n/\nselect 2\n /\n", Script::Fault::Kind::Unterminated, 3},
        FaultCase{"Empty", "", std::nullopt, 0},
        FaultCase{"LastStatementUnended", "select 1\n/\n\nselect 2\nfrom dual\n", Script::Fault::Kind::Unterminated, 4},
        FaultCase{"OnlyStatementUnended", "select 1", Script::Fault::Kind::Unterminated, 1},
        FaultCase{"SlashAfterNothing", "select 1\n/\n\n/\nselect 2\n/\n", Script::Fault::Kind::Empty, 4},
        FaultCase{"SlashAfterAComment", "-- heading\n/\nselect 1\n", Script::Fault::Kind::Empty, 2}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

class ScriptFileTest : public ::testing::Test {
protected:
    // Gives every call a file name of its own, so a test can write several files. The QFile is
    // closed as the function returns, which puts the bytes on disk before the caller reads the
    // path.
    QString write(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("script%1.sql").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
    int files = 0;
};

TEST_F(ScriptFileTest, ReadsUtf8WithOrWithoutByteOrderMarkAndCp932)
{
    // 髙 and ① belong to CP932 but not to plain Shift_JIS, and ～ is the character CP932 uses where
    // other tables have the wave dash, so a decoder for the wrong table would fail here. The \r\n
    // must survive reading, while the byte order mark must not appear in the text.
    const QString text = QStringLiteral("insert into 表 values ('髙橋①～')\r\n/\r\n");
    for (const QByteArray& bytes : {text.toUtf8(), QByteArray("\xEF\xBB\xBF") + text.toUtf8(), rtl::toCp932(text).bytes}) {
        const ScriptFile file = ScriptFile::read(write(bytes));
        ASSERT_TRUE(file.isRead());
        EXPECT_EQ(file.text, text);
    }
}

TEST_F(ScriptFileTest, RefusesBytesOfNeitherEncodingWithTheirLine)
{
    // A UTF-8 file broken on its third line, and a CP932 file broken on its
    // fourth: each is judged in the encoding it follows.
    const QByteArray utf8 = QStringLiteral("select '髙'\n/\n").toUtf8() + "select '\xE9\xAB'\n/\n";
    const ScriptFile brokenUtf8 = ScriptFile::read(write(utf8));
    EXPECT_EQ(brokenUtf8.problem, ScriptFile::Problem::InvalidBytes);
    EXPECT_EQ(brokenUtf8.line, 3);
    EXPECT_TRUE(brokenUtf8.text.isEmpty());

    const QByteArray cp932 = rtl::toCp932(QStringLiteral("select '髙'\r\n/\r\n\r\n")).bytes + "select '\x81\x20'\r\n/\r\n";
    const ScriptFile brokenCp932 = ScriptFile::read(write(cp932));
    EXPECT_EQ(brokenCp932.problem, ScriptFile::Problem::InvalidBytes);
    EXPECT_EQ(brokenCp932.line, 4);

    // A file that can't be opened is a different problem from bad bytes, and comes with a reason
    // in words.
    const ScriptFile missing = ScriptFile::read(folder.filePath(QStringLiteral("missing.sql")));
    EXPECT_EQ(missing.problem, ScriptFile::Problem::CannotRead);
    EXPECT_FALSE(missing.reason.isEmpty());
}

// The same database name in two sessions is two connections, each with its
// own transaction.
TEST(SessionTest, ADatabaseNameStandsForOneConnectionPerSession)
{
    QTemporaryDir folder;
    ConnectionParameters parameters = ConnectionParameters::sqliteFile(folder.filePath(QStringLiteral("t.db")));
    // The temporary folder is new, so the first connection has to create the file.
    parameters.createIfMissing = true;

    SessionList sessions;
    // host is still used after another session is added, so the list must not move its sessions
    // when it grows.
    Session& host = sessions.addSession(QStringLiteral("Default"));
    Session& module = sessions.addSession(QStringLiteral("SUB1"));
    EXPECT_THROW(sessions.addSession(QStringLiteral("sub1")), DatabaseError);
    EXPECT_EQ(&sessions.session(QStringLiteral("Sub1")), &module);

    Database& hostDatabase = host.addDatabase(QStringLiteral("TESSIVANE"), parameters);
    Database& moduleDatabase = module.addDatabase(QStringLiteral("TESSIVANE"), parameters);
    // Within a session a name is taken whatever its case; the other session could use it a moment
    // ago because each keeps its own names.
    EXPECT_THROW(host.addDatabase(QStringLiteral("tessivane"), parameters), DatabaseError);
    EXPECT_EQ(host.findDatabase(QStringLiteral("Tessivane")), &hostDatabase);
    EXPECT_EQ(&module.database(QStringLiteral("TESSIVANE")), &moduleDatabase);
    EXPECT_NE(&hostDatabase, &moduleDatabase);
    // The find methods answer an unknown name with nullptr, while database() throws.
    EXPECT_EQ(host.findDatabase(QStringLiteral("OTHER")), nullptr);
    EXPECT_THROW(host.database(QStringLiteral("OTHER")), DatabaseError);

    Query create(hostDatabase);
    create.setSql(QStringLiteral("create table t (n number)"));
    create.execute();
    hostDatabase.startTransaction();
    EXPECT_FALSE(moduleDatabase.inTransaction());
    Query count(moduleDatabase);
    count.setSql(QStringLiteral("select count(*) from t"));
    count.open();
    // Both connections open the same file, so the table made through the host is there, and the
    // module can read it while the host's transaction is open.
    EXPECT_EQ(count.field(0).asInteger(), 0);
    hostDatabase.rollback();

    // module and moduleDatabase must not be used past this line; the query outlives its connection
    // and is asked for it below.
    sessions.removeSession(QStringLiteral("SUB1"));
    EXPECT_EQ(sessions.findSession(QStringLiteral("SUB1")), nullptr);
    EXPECT_EQ(count.database(), nullptr);  // the query forgot the removed connection
}

} // namespace
} // namespace db
