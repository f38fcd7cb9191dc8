#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/tests/TestDatabases.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

// A connection made before its database is known (a program's main connection)
// and moved to the database later translates for the engine it is moved to.

namespace db {
namespace {

class MovedConnectionTest : public testing::EngineTest {};

TEST_P(MovedConnectionTest, TranslatesForTheEngineItIsMovedTo)
{
    testing::runStatements(database(), {"create table BASIC.移動表 (番号 number(5), 名称 varchar2(10))",
                                        "insert into BASIC.移動表 (番号, 名称) values (1, 'a')"});
    // Made on the embedded engine's default, and a statement translated for it kept.
    Database moved(QStringLiteral("MAIN"), ConnectionParameters::inMemory());
    EXPECT_EQ(testing::rows(moved, QStringLiteral("select nvl(max(1), 0) from dual")), QStringList{QStringLiteral("1")});
    moved.close();
    moved.setParameters(parameters());
    EXPECT_EQ(testing::rows(moved, QStringLiteral("select 番号 || ':' || nvl(名称, '-') from BASIC.移動表")),
              QStringList{QStringLiteral("1:a")});
    EXPECT_EQ(testing::rows(moved, QStringLiteral("select nvl(max(1), 0) from dual")), QStringList{QStringLiteral("1")});
}

TEST_P(MovedConnectionTest, AQueryOfTheConnectionTranslatesItsTextAgain)
{
    testing::runStatements(database(), {"create table BASIC.移動表 (番号 number(5))",
                                        "insert into BASIC.移動表 (番号) values (7)"});
    Database moved(QStringLiteral("MAIN"), ConnectionParameters::inMemory());
    Query query(moved);
    const QString text = QStringLiteral("select 番号 from BASIC.移動表");
    query.setSql(text);
    // Translated for the embedded engine, where the table is not.
    EXPECT_THROW(query.open(), DatabaseError);
    moved.close();
    moved.setParameters(parameters());
    // The same text again, as a program that runs one statement again sets it.
    query.setSql(text);
    query.open();
    ASSERT_FALSE(query.eof());
    EXPECT_EQ(query.field(QStringLiteral("番号")).asInteger(), 7);
}

INSTANTIATE_TEST_SUITE_P(Engines, MovedConnectionTest, testing::testEngines(), testing::engineTestName);

} // namespace
} // namespace db
