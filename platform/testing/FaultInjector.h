#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <functional>

// Atomicity is tested, not assumed: a unit of work (a save, a delete, a
// month's bulk write) is run with its 1st, 2nd, 3rd ... statement made to fail
// until it succeeds, and after every failed run the database must hold exactly
// what it held before.
//
//     const int failures = db::testing::expectAtomic(database(), [&] { return record.SaveToDB(); });
//     EXPECT_GT(failures, 2);  // the save took several statements, each one tried

namespace db::testing {

// Makes the Nth statement (counted from 1) that the database hands to its
// engine from now on fail with an engine error, as a lost connection or a
// violated constraint would; removes itself when it goes.
class FaultInjector {
public:
    FaultInjector(Database& database, qint64 failingStatement);
    ~FaultInjector();
    FaultInjector(const FaultInjector&) = delete;
    FaultInjector& operator=(const FaultInjector&) = delete;

    // Whether the failing statement was reached.
    bool fired() const { return m_fired; }
    // The statements seen so far, the failing one included.
    qint64 statementsSeen() const { return m_seen; }

    // The native code of the injected error.
    static constexpr int injectedCode = oracle_code::InternalError;

private:
    Database& m_database;
    qint64 m_failingStatement;
    qint64 m_seen = 0;
    bool m_fired = false;
};

// Every row of every table of the database, as lines of text: a table's name
// and columns, then its rows sorted. Two snapshots are equal when the
// databases hold the same rows.
QStringList databaseSnapshot(Database& database);

// Runs the work with a fault injected at its 1st, 2nd, ... statement until a run
// reaches no injected fault. The work reports success by returning true or
// fails by returning false or throwing; a failed run must leave the database
// as it was before (checked with databaseSnapshot and reported as test
// failures naming the statement), and the work's own transaction must be
// closed again. Returns the number of failed runs; a run whose fault fired but
// which still reported success is a test failure too (the failure was lost).
int expectAtomic(Database& database, const std::function<bool()>& work, int maximumStatements = 5000);

} // namespace db::testing
