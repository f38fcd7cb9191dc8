#pragma once

#include "platform/db/ConnectionParameters.h"

#include <QString>
#include <QTextStream>

#include <memory>

namespace db {
class Database;
}

// The commands of tessivane-db on an installation's embedded database. Each
// writes its result to `out` and a failure, as a clear message, to `err`,
// and returns the program's exit code (0 on success).
class DatabaseTool {
public:
    DatabaseTool(QTextStream& out, QTextStream& err);

    // Creates the database file from every *.sql file of the schema folder,
    // then of its seed folder, in name order, in one transaction. Refuses a
    // file that exists; leaves no file behind when a statement fails.
    int create(const QString& file, const QString& schemaFolder);
    // Runs one statement: the rows of a query as CSV with a header line, or
    // the number of rows an insert, update or delete changed.
    int run(const QString& file, const QString& sql);
    // Runs every statement of a script file in one transaction: all or none.
    int script(const QString& file, const QString& scriptFile);
    // Lists the schemas and tables of the database with their row counts.
    int report(const QString& file);

private:
    std::unique_ptr<db::Database> openExisting(const QString& file) const;
    // Runs the statements of one script file; the number run.
    int runScriptFile(db::Database& database, const QString& scriptFile) const;
    int fail(const QString& message);

    QTextStream& m_out;
    QTextStream& m_err;
};
