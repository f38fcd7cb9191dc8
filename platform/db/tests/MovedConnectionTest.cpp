#include "platform/db/Database.h"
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

INSTANTIATE_TEST_SUITE_P(Engines, MovedConnectionTest, testing::testEngines(), testing::engineTestName);

} // namespace
} // namespace db
