#pragma once

#include "platform/db/ConnectionParameters.h"
#include "tools/sqlbatch/AdminConnection.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace sqlbatch {

// A maintenance script as the runner reads it: a line that is exactly "/"
// (nothing before or after the slash) ends a statement; every other line,
// blank lines included, belongs to the statement being collected. Lines after
// the last "/" are no statement.
struct BatchScript {
    struct Statement {
        QString sql;         // the collected lines joined by line feeds
        int firstLine = 0;   // 1-based line of the statement's first line
    };
    std::vector<Statement> statements;

    static BatchScript parse(const QString& text);
};

// The text of a script file: UTF-8, or CP932 as files written on Windows are.
// Nothing, with the reason in `error`, when the file cannot be read or is
// neither.
std::optional<QString> readScriptFile(const QString& path, QString& error);

// The outcome of one run.
struct BatchResult {
    bool succeeded = false;
    int executed = 0;     // statements run and committed (0 after a failure)
    // After a failure: the statement that failed (empty when the run failed
    // before any statement), its first line in the file, and why.
    QString failedStatement;
    int failedLine = 0;
    QString errorMessage;

    // What the person is told: the counts after a success; after a failure,
    // that nothing was changed, with the statement and the engine's message.
    QString message() const;
};

// Runs script files against one database, each in one transaction: every
// statement of the file is committed, or, at the first failure, none is.
// The connection is made by the first run and stays open.
class BatchRunner {
public:
    // The installation's database of the alias "OraConnect", found as the
    // revision updater finds the database of its alias.
    BatchRunner();
    explicit BatchRunner(db::ConnectionParameters parameters);
    ~BatchRunner();
    BatchRunner(const BatchRunner&) = delete;
    BatchRunner& operator=(const BatchRunner&) = delete;

    BatchResult run(const QString& scriptPath);

private:
    db::ConnectionParameters m_parameters;
    // Read before connecting; the embedded engine takes no login, a server
    // engine takes this one.
    admin::AdminLogin m_login;
    std::unique_ptr<db::Database> m_database;
};

// The alias the runner connects through.
inline constexpr const char* DatabaseAlias = "OraConnect";

} // namespace sqlbatch
