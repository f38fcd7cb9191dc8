#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/Session.h"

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
    EXPECT_EQ(script.statements[0].sql, QStringLiteral("-- the staff table\ncreate table a (x number)"));
    EXPECT_EQ(script.statements[0].firstLine, 1);
    EXPECT_EQ(script.statements[1].sql, QStringLiteral("\ninsert into a values ('/')"));
    EXPECT_EQ(script.statements[1].firstLine, 5);
    EXPECT_EQ(script.statements[2].sql, QStringLiteral("insert into a\nvalues (2)\n//"));
    EXPECT_EQ(script.statements[2].firstLine, 10);
    EXPECT_TRUE(script.hasUnterminatedStatement());
    EXPECT_EQ(script.trailingLine, 14);
}

TEST(ScriptTest, CommentsAfterTheLastSlashAreNoStatement)
{
    EXPECT_FALSE(Script::parse(QStringLiteral("select 1\n/\n-- end\n\n")).hasUnterminatedStatement());
    EXPECT_TRUE(Script::parse(QStringLiteral("")).statements.empty());
}

// The same database name in two sessions is two connections, each with its
// own transaction.
TEST(SessionTest, ADatabaseNameStandsForOneConnectionPerSession)
{
    QTemporaryDir folder;
    ConnectionParameters parameters = ConnectionParameters::sqliteFile(folder.filePath(QStringLiteral("t.db")));
    parameters.createIfMissing = true;

    SessionList sessions;
    Session& host = sessions.addSession(QStringLiteral("Default"));
    Session& module = sessions.addSession(QStringLiteral("SUB1"));
    EXPECT_THROW(sessions.addSession(QStringLiteral("sub1")), DatabaseError);
    EXPECT_EQ(&sessions.session(QStringLiteral("Sub1")), &module);

    Database& hostDatabase = host.addDatabase(QStringLiteral("TESSIVANE"), parameters);
    Database& moduleDatabase = module.addDatabase(QStringLiteral("TESSIVANE"), parameters);
    EXPECT_THROW(host.addDatabase(QStringLiteral("tessivane"), parameters), DatabaseError);
    EXPECT_EQ(host.findDatabase(QStringLiteral("Tessivane")), &hostDatabase);
    EXPECT_EQ(&module.database(QStringLiteral("TESSIVANE")), &moduleDatabase);
    EXPECT_NE(&hostDatabase, &moduleDatabase);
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
    EXPECT_EQ(count.field(0).asInteger(), 0);
    hostDatabase.rollback();

    sessions.removeSession(QStringLiteral("SUB1"));
    EXPECT_EQ(sessions.findSession(QStringLiteral("SUB1")), nullptr);
    EXPECT_EQ(count.database(), nullptr);  // the query forgot the removed connection
}

} // namespace
} // namespace db
