/*
 * Feeds pairs of SQLSTATE and message text to postgres::oracleCodeOf and compares the result with
 * the Oracle error number expected for each. It works on texts alone, so no server is needed.
 */
#include "platform/db/postgres/PostgresSupport.h"

#include <gtest/gtest.h>

// The server's failures as the Oracle codes the programs test for.

namespace db {
namespace {

struct Mapping {
    const char* name;
    // The five-character code PostgreSQL sends with an error. It does not always decide the result
    // by itself.
    const char* sqlState;
    // Needed where one state covers several Oracle errors, so the wording of these texts matters.
    const char* message;
    int nativeCode;
};

// Makes gtest show the mapping's name in its reports instead of the raw bytes of the struct.
void PrintTo(const Mapping& mapping, std::ostream* out)
{
    *out << mapping.name;
}

class ServerErrorMapping : public ::testing::TestWithParam<Mapping> {};

TEST_P(ServerErrorMapping, GivesTheOracleCode)
{
    const Mapping& mapping = GetParam();
    EXPECT_EQ(postgres::oracleCodeOf(QLatin1String(mapping.sqlState), QString::fromUtf8(mapping.message)),
              mapping.nativeCode);
}

// Some states recur with different results: 42883 gives 904 for a missing function but 932 for a
// missing operator, and 23503 gives 2291 for an insert or update but 2292 for an update or delete
// that leaves children. For P0001 the number comes from the message, "ORA-01436" giving 1436. The
// XX000 case expects 600. The names become test names, so they must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    States, ServerErrorMapping,
    ::testing::Values(
        Mapping{"UniqueKey", "23505", "duplicate key value violates unique constraint", 1},
        Mapping{"LockNotGranted", "55P03", "could not obtain lock on row in relation", 54},
        Mapping{"LockTimeout", "57014", "canceling statement due to lock timeout", 54},
        Mapping{"Deadlock", "40P01", "deadlock detected", 60},
        Mapping{"ReadOnlyTransaction", "25006", "cannot execute SELECT FOR UPDATE in a read-only transaction", 1456},
        Mapping{"NoTable", "42P01", "relation \"BASIC.x\" does not exist", 942},
        Mapping{"NameUsed", "42P07", "relation \"x\" already exists", 955},
        Mapping{"NullValue", "23502", "null value in column violates not-null constraint", 1400},
        Mapping{"NoColumn", "42703", "column \"x\" does not exist", 904},
        Mapping{"NoFunction", "42883", "function f(integer) does not exist", 904},
        Mapping{"NoOperator", "42883", "operator does not exist: interval > integer", 932},
        Mapping{"ColumnExists", "42701", "column \"x\" of relation \"t\" already exists", 1430},
        Mapping{"Syntax", "42601", "syntax error at or near \"selec\"", 900},
        Mapping{"NotANumber", "22P02", "invalid input syntax for type numeric: \"abc\"", 1722},
        Mapping{"DivisionByZero", "22012", "division by zero", 1476},
        Mapping{"NoParent", "23503", "insert or update on table \"c\" violates foreign key constraint", 2291},
        Mapping{"ChildrenLeft", "23503", "update or delete on table \"p\" violates foreign key constraint", 2292},
        Mapping{"TooLong", "22001", "value too long for type character varying(4)", 12899},
        Mapping{"ConnectionLost", "08006", "server closed the connection unexpectedly", 3113},
        Mapping{"OwnFunctionsKeepTheirCode", "P0001", "ORA-01436: CONNECT BY loop in user data", 1436},
        Mapping{"Unknown", "XX000", "internal error", 600}),
    [](const ::testing::TestParamInfo<Mapping>& info) { return std::string(info.param.name); });

} // namespace
} // namespace db
