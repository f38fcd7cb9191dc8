#pragma once

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// Fresh, empty databases of every engine, for tests that must hold on both.
//
// The embedded engine is always there. The server engine is there when the
// environment variable TESSIVANE_TEST_POSTGRES names a server as a URL
// (postgresql://user@host:port/database, or ?host=/socket/folder) whose login
// may create databases; scripts/test.sh starts a throw-away server and sets
// it. Without it, the server's tests skip and say why.
//
// A test runs on both engines by deriving its fixture from EngineTest and
// instantiating it over testEngines():
//
//     class NumberingTest : public db::testing::EngineTest {};
//     TEST_P(NumberingTest, ...) { db::Query query(database()); ... }
//     INSTANTIATE_TEST_SUITE_P(Engines, NumberingTest, db::testing::testEngines(),
//                              db::testing::engineTestName);

namespace db {
// The engine's name where GoogleTest prints a test's parameter.
void PrintTo(EngineKind engine, std::ostream* out);
} // namespace db

namespace db::testing {

// The variable that names the test server.
inline constexpr const char* postgresVariable = "TESSIVANE_TEST_POSTGRES";

// The test server named by the environment; nothing when none is named.
// Throws DatabaseError when the variable holds no server URL.
std::optional<ConnectionParameters> testServer();

// One database made for a test, removed again with this object.
class FreshDatabase {
public:
    virtual ~FreshDatabase() = default;

    // The database, opened through the translator as the programs open it.
    virtual Database& database() = 0;
    // Where it is, to open more connections to it.
    virtual const ConnectionParameters& parameters() const = 0;
};

// Makes the database `name` on the server with `make` unless it is there: the
// prepared database of a test run, shared by its processes and kept on the
// throw-away server. One process makes it while the others wait; a database
// half made (make throws DatabaseError) is dropped again and the error passes on.
void preparedServerDatabase(const ConnectionParameters& server, const QString& name,
                            const std::function<void(const ConnectionParameters&)>& make);

// A new, empty database of the engine; nothing when the engine is not
// available here (then unavailableReason says why). Throws DatabaseError when
// the database cannot be made.
std::unique_ptr<FreshDatabase> freshDatabase(EngineKind engine);
QString unavailableReason(EngineKind engine);

// Both engines, for INSTANTIATE_TEST_SUITE_P.
::testing::internal::ParamGenerator<EngineKind> testEngines();
// "SQLite" or "PostgreSQL": the name of a test over one engine.
std::string engineName(EngineKind engine);
std::string engineTestName(const ::testing::TestParamInfo<EngineKind>& info);

// A table of cases run on both engines: the parameter is (engine, case), made by
// casesOnEngines(::testing::ValuesIn(cases)) and named "<engine>_<case name>" by
// engineAndCaseName(the case table's own name generator).
template <class CaseGenerator>
auto casesOnEngines(CaseGenerator cases)
{
    return ::testing::Combine(testEngines(), cases);
}

template <class Case, class CaseNamer>
auto engineAndCaseName(CaseNamer caseName)
{
    return [caseName](const ::testing::TestParamInfo<std::tuple<EngineKind, Case>>& info) {
        const ::testing::TestParamInfo<Case> caseInfo(std::get<1>(info.param), info.index);
        return engineName(std::get<0>(info.param)) + "_" + std::string(caseName(caseInfo));
    };
}

// The engine of a test's parameter: the engine itself, or the first member of
// an (engine, case) pair.
inline EngineKind engineOf(EngineKind engine)
{
    return engine;
}
template <class Case>
EngineKind engineOf(const std::tuple<EngineKind, Case>& param)
{
    return std::get<0>(param);
}

// A test fixture over one engine: a fresh database per test; skips with the
// reason when the engine is not available.
class EngineTest : public ::testing::TestWithParam<EngineKind> {
protected:
    void SetUp() override;

    Database& database() { return m_fresh->database(); }
    const ConnectionParameters& parameters() const { return m_fresh->parameters(); }
    // A second connection to the same database, with its own transactions.
    std::unique_ptr<Database> connectAgain(const QString& name = QStringLiteral("TESSIVANE")) const;

private:
    std::unique_ptr<FreshDatabase> m_fresh;
};

// Runs the work in a transaction of its own: committed when it answers true, rolled
// back when it answers false or throws (the exception passes on).
bool inTransaction(Database& database, const std::function<bool()>& work);

// The rows the statement selects, a line each: the columns' texts joined by "|", a
// null column as "-".
QStringList rows(Database& database, const QString& sql);

} // namespace db::testing
