#pragma once

#include "platform/db/ConnectionParameters.h"

#include <QString>
#include <QTextStream>

#include <memory>

namespace db {
class Database;
}

// The commands of tessivane-db on an installation's database: the embedded
// database file, or a database on a PostgreSQL server named by a URL
// (postgresql://user@host:port/database). Each writes its result to `out`
// and a failure, as a clear message, to `err`, and returns the program's
// exit code (0 on success).
class DatabaseTool {
public:
    DatabaseTool(QTextStream& out, QTextStream& err);

    // Creates the database from every *.sql file of the schema folder, then
    // of its seed folder, in name order, in one transaction. Refuses a file
    // that exists, or a server database that holds tables; leaves no file or
    // server database of its own making behind when a statement fails.
    int create(const QString& database, const QString& schemaFolder);
    // Runs one statement: the rows of a query as CSV with a header line, or
    // the number of rows an insert, update or delete changed.
    int run(const QString& database, const QString& sql);
    // Runs every statement of a script file in one transaction: all or none.
    int script(const QString& database, const QString& scriptFile);
    // Lists the schemas and tables of the database with their row counts.
    int report(const QString& database);

private:
    std::unique_ptr<db::Database> openExisting(const QString& database) const;
    int createOnServer(const db::ConnectionParameters& parameters, const QStringList& files);
    // Runs the statements of one script file; the number run.
    int runScriptFile(db::Database& database, const QString& scriptFile) const;
    int fail(const QString& message);

    QTextStream& m_out;
    QTextStream& m_err;
};
