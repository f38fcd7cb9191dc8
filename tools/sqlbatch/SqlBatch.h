#pragma once

#include "platform/db/ConnectionParameters.h"

#include <QString>

#include <memory>
#include <optional>

namespace db {
class Database;
}

namespace sqlbatch {

// The outcome of one run.
struct BatchResult {
    bool succeeded = false;
    int executed = 0;     // statements run and committed (0 after a failure)
    // After a failure: the statement that failed (empty when the run failed
    // before any statement), its first line in the file (or the line of the
    // script that cannot run as written), and why.
    QString failedStatement;
    int failedLine = 0;
    QString errorMessage;

    // What the person is told: the counts after a success; after a failure,
    // that nothing was changed, with the statement and the engine's message.
    QString message() const;
};

// Runs script files against one database, each in one transaction: every
// statement of the file is committed, or, at the first failure, none is. A
// file is read as every script of the system is (db::ScriptFile, db::Script):
// a file that cannot run as written runs nothing. The connection is made by
// the first run and stays open.
class BatchRunner {
public:
    // The database of the alias "OraConnect", found as the revision updater
    // finds the database of its alias: the installation's configured database
    // unless the old engine's configuration names one.
    BatchRunner();
    explicit BatchRunner(db::ConnectionParameters parameters);
    ~BatchRunner();
    BatchRunner(const BatchRunner&) = delete;
    BatchRunner& operator=(const BatchRunner&) = delete;

    BatchResult run(const QString& scriptPath);

private:
    // Found by the first run when not given.
    std::optional<db::ConnectionParameters> m_parameters;
    std::unique_ptr<db::Database> m_database;
};

// The alias the runner connects through.
inline constexpr const char* DatabaseAlias = "OraConnect";

} // namespace sqlbatch
