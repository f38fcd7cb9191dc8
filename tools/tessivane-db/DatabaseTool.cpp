/*
 * Carries out the create, run, script and report commands on a SQLite file or a PostgreSQL server.
 * A database name first becomes connection parameters; after that both engines share one path,
 * except in create, which handles files itself and hands servers to createOnServer. The helpers
 * signal trouble by throwing ToolError or let db::DatabaseError pass, and the commands turn both
 * into a message and an exit code through fail. Transactions belong to the commands: runScriptFile
 * only executes statements inside the one its caller has started.
 */
#include "tools/tessivane-db/DatabaseTool.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Engine.h"
#include "platform/db/InstallationDatabase.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/postgres/PostgresServer.h"
#include "tools/tessivane-db/CsvWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QUrl>

#include <stdexcept>

namespace {

// A failure with its place: the file and line of the statement that failed.
class ToolError : public std::runtime_error {
public:
    // toStdString stores the text as UTF-8 and message reads it back as UTF-8, so file names
    // outside ASCII survive the trip through what().
    explicit ToolError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A server URL names a database on a server; anything else is a file.
db::ConnectionParameters parametersFor(const QString& database)
{
    // The "://" alone decides: C:/data/x.db holds none and is a file, while a text that has it but
    // does not parse as a server URL is an error and never falls back to a file name.
    if (database.contains(QLatin1String("://"))) {
        if (const std::optional<db::ConnectionParameters> server = db::ConnectionParameters::fromServerUrl(database))
            return *server;
        // A password written into the URL is never repeated.
        throw ToolError(QStringLiteral("%1 names no database server: write postgresql://user@host:port/database "
                                       "(the password comes from the server's password file)")
                            .arg(QUrl(database).toString(QUrl::RemovePassword)));
    }
    // A relative name is resolved against the folder the tool was started in.
    return db::ConnectionParameters::sqliteFile(QFileInfo(database).absoluteFilePath());
}

// Whatever is not SQLite counts as a server. engineName builds on this, so a further engine kind
// would need its own name there.
bool onServer(const db::ConnectionParameters& parameters)
{
    return parameters.engine != db::EngineKind::SQLite;
}

QString engineName(const db::ConnectionParameters& parameters)
{
    return onServer(parameters) ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

// The statements of a script file, read as every script of the system is;
// a file that cannot run as written is refused with the line to mend.
db::Script readScript(const QString& path)
{
    const db::ScriptFile file = db::ScriptFile::read(path);
    switch (file.problem) {
    case db::ScriptFile::Problem::None:
        break;
    case db::ScriptFile::Problem::CannotRead:
        throw ToolError(QStringLiteral("cannot read %1: %2").arg(path, file.reason));
    case db::ScriptFile::Problem::InvalidBytes:
        throw ToolError(QStringLiteral("%1, line %2: the line holds bytes that are neither UTF-8 nor CP932")
                            .arg(path)
                            .arg(file.line));
    }
    // The whole file is parsed and checked before a statement is handed out, so a fault in the
    // last statement stops the script before its first one runs.
    db::Script script = db::Script::parse(file.text);
    if (const std::optional<db::Script::Fault> fault = script.fault()) {
        switch (fault->kind) {
        case db::Script::Fault::Kind::Unterminated:
            throw ToolError(QStringLiteral("%1, line %2: the statement is not ended by a line holding only \"/\"")
                                .arg(path)
                                .arg(fault->line));
        case db::Script::Fault::Kind::Empty:
            throw ToolError(QStringLiteral("%1, line %2: this \"/\" ends no statement (there are only blanks and "
                                           "comments before it)")
                                .arg(path)
                                .arg(fault->line));
        }
    }
    return script;
}

QStringList sqlFilesIn(const QString& folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

QString fieldText(const db::Field& field)
{
    // Bytes 01 FF print as 0x01ff, and an empty blob prints as a bare 0x.
    if (field.isBlob())
        return QStringLiteral("0x") + QString::fromLatin1(field.asBytes().toHex());
    return field.asText();
}

// Oracle's name of a table the engine names "SCHEMA.table".
QString oracleTableName(const QString& engineName)
{
    // Only the first dot separates the schema, and only the table part is quoted, which keeps its
    // case and special characters: SALES.Item.Old becomes SALES."Item.Old".
    const qsizetype dot = engineName.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return QLatin1Char('"') + engineName + QLatin1Char('"');
    return engineName.left(dot) + QStringLiteral(".\"") + engineName.mid(dot + 1) + QLatin1Char('"');
}

} // namespace

DatabaseTool::DatabaseTool(QTextStream& out, QTextStream& err) : m_out(out), m_err(err) {}

// Returns the exit code as well as writing the message, so a command can report a failure and
// leave in one return statement.
int DatabaseTool::fail(const QString& message)
{
    m_err << "tessivane-db: " << message << '\n';
    m_err.flush();
    return 1;
}

// Shared by run, script and report. A bad name or a missing database leaves as ToolError; an error
// from open is not converted here, so callers must catch db::DatabaseError too.
std::unique_ptr<db::Database> DatabaseTool::openExisting(const QString& name) const
{
    const db::ConnectionParameters parameters = parametersFor(name);
    // Only create makes a database.
    try {
        db::requireExistingDatabase(parameters);
    } catch (const db::DatabaseError& error) {
        throw ToolError(error.message());
    }
    auto database = std::make_unique<db::Database>(QStringLiteral("TESSIVANE"), parameters);
    database->open();
    return database;
}

// Neither starts nor ends a transaction. The caller must have one open, or the statements that ran
// before a failing one could stay in the database.
int DatabaseTool::runScriptFile(db::Database& database, const QString& scriptFile) const
{
    const db::Script script = readScript(scriptFile);
    db::Query query(database);
    for (const db::Script::Statement& statement : script.statements) {
        query.setSql(statement.sql);
        try {
            query.execute();
        } catch (const db::DatabaseError& error) {
            // The error is rewrapped to carry the script's name and the line where the statement
            // begins. Throwing also ends the loop, so no later statement runs after a failure.
            throw ToolError(QStringLiteral("%1, statement at line %2:\n%3")
                                .arg(scriptFile)
                                .arg(statement.firstLine)
                                .arg(error.message()));
        }
    }
    return int(script.statements.size());
}

int DatabaseTool::create(const QString& name, const QString& schemaFolder)
{
    db::ConnectionParameters parameters;
    try {
        parameters = parametersFor(name);
    } catch (const ToolError& error) {
        return fail(error.message());
    }
    // Set before the branch below, so that the file path and createOnServer both get it;
    // openExisting does not set it.
    parameters.createIfMissing = true;
    if (!onServer(parameters)) {
        // Every file of the database is checked, because the cleanup after a failure removes this
        // same list. A file that slipped through here would later be deleted as if this run had
        // made it.
        for (const QString& existing : db::databaseFiles(parameters)) {
            if (QFileInfo::exists(existing))
                return fail(QStringLiteral("%1 exists already: a database is never overwritten").arg(existing));
        }
    }
    // The folder checks come before a Database object is constructed, so a wrong folder leaves
    // nothing to clean up.
    if (!QFileInfo(schemaFolder).isDir())
        return fail(QStringLiteral("there is no schema folder %1").arg(schemaFolder));
    // The two lists are joined, not sorted together: all schema files run before the first seed
    // file, whatever their names. The seed folder may be absent.
    const QStringList files = sqlFilesIn(schemaFolder) + sqlFilesIn(QDir(schemaFolder).filePath(QStringLiteral("seed")));
    if (files.isEmpty())
        return fail(QStringLiteral("the schema folder %1 holds no *.sql file").arg(schemaFolder));
    if (onServer(parameters))
        return createOnServer(parameters, files);

    int statements = 0;
    // Holds the error until the block below has ended. The Database object must be destroyed
    // before its files are removed, since some platforms refuse to delete a file that is still
    // open.
    QString failure;
    {
        db::Database database(QStringLiteral("TESSIVANE"), parameters);
        try {
            database.startTransaction();
            for (const QString& scriptFile : files)
                statements += runScriptFile(database, scriptFile);
            database.commit();
        } catch (const ToolError& error) {
            failure = error.message();
        } catch (const db::DatabaseError& error) {
            failure = error.message();
        }
    }
    if (!failure.isEmpty()) {
        for (const QString& created : db::databaseFiles(parameters))
            QFile::remove(created);
        return fail(failure + QStringLiteral("\nNo database was created."));
    }
    m_out << "Created " << name << ": " << statements << " statements from " << files.size() << " files.\n";
    return 0;
}

// A server database may exist already, made empty by its administrator for
// a login that may not make databases; one that holds tables is never
// written over.
int DatabaseTool::createOnServer(const db::ConnectionParameters& parameters, const QStringList& files)
{
    // Starts as false, so that when the existence check itself throws, the cleanup drops nothing.
    bool madeHere = false;
    int statements = 0;
    QString failure;
    try {
        // Asked before the Database object is made and used: with createIfMissing set, the
        // database may exist afterwards in either case, and the answer would no longer tell who
        // made it.
        madeHere = !db::postgres::databaseExists(parameters);
        db::Database database(QStringLiteral("TESSIVANE"), parameters);
        const QStringList tables = database.tableNames();
        if (!tables.isEmpty())
            return fail(QStringLiteral("%1 holds tables already (%2, ...): a database is never overwritten")
                            .arg(parameters.displayName(), tables.first()));
        // Reached only for a database without tables. All files share this one transaction, so a
        // failure in the last file also discards the work of the first.
        database.startTransaction();
        for (const QString& scriptFile : files)
            statements += runScriptFile(database, scriptFile);
        database.commit();
    } catch (const ToolError& error) {
        failure = error.message();
    } catch (const db::DatabaseError& error) {
        failure = error.message();
    }
    // The Database object went out of scope with the try block. PostgreSQL refuses to drop a
    // database that still has connections, so the drop has to wait until here.
    if (!failure.isEmpty()) {
        // A database that was there beforehand is kept even after a failure.
        if (madeHere) {
            try {
                db::postgres::dropDatabase(parameters);
            } catch (const db::DatabaseError& error) {
                // A failing drop is added to the first message, so the statement that caused the
                // trouble is still named.
                failure += QStringLiteral("\nThe new database could not be removed again: ") + error.message();
            }
        }
        return fail(failure + QStringLiteral("\nNo database was created."));
    }
    m_out << "Created " << parameters.displayName() << ": " << statements << " statements from " << files.size()
          << " files.\n";
    return 0;
}

int DatabaseTool::run(const QString& name, const QString& sql)
{
    try {
        const std::unique_ptr<db::Database> database = openExisting(name);
        db::Query query(*database);
        query.setSql(sql);
        // The kind selects the way of running: a select is opened and walked row by row, anything
        // else is executed for its row count.
        const db::oracle::StatementKind kind = query.statementKind();
        if (kind == db::oracle::StatementKind::Select) {
            query.open();
            CsvWriter csv(m_out);
            // Written before the loop, so a query that finds no rows still prints its column
            // names.
            csv.writeRow(query.fieldNames());
            for (; !query.eof(); query.next()) {
                QStringList row;
                for (int index = 0; index < query.fieldCount(); ++index)
                    row << fieldText(query.field(index));
                csv.writeRow(row);
            }
            return 0;
        }
        const qint64 rows = query.execute();
        // A count is printed only for statements that change rows; for others, such as a create
        // table, it would mean nothing.
        if (kind == db::oracle::StatementKind::Insert || kind == db::oracle::StatementKind::Update
            || kind == db::oracle::StatementKind::Delete)
            m_out << rows << (rows == 1 ? " row" : " rows") << " affected.\n";
        else
            m_out << "Done.\n";
        return 0;
    } catch (const ToolError& error) {
        return fail(error.message());
    } catch (const db::DatabaseError& error) {
        return fail(error.message());
    }
}

int DatabaseTool::script(const QString& name, const QString& scriptFile)
{
    try {
        const std::unique_ptr<db::Database> database = openExisting(name);
        database->startTransaction();
        int statements = 0;
        try {
            statements = runScriptFile(*database, scriptFile);
            // The commit stands inside the inner try, so a commit that fails is rolled back like a
            // failing statement.
            database->commit();
        } catch (...) {
            // Runs for every exception type and passes the exception on unchanged; the outer
            // handlers then choose the message.
            database->rollback();
            throw;
        }
        m_out << statements << (statements == 1 ? " statement" : " statements") << " run.\n";
        return 0;
    } catch (const ToolError& error) {
        return fail(error.message() + QStringLiteral("\nNothing was changed."));
    } catch (const db::DatabaseError& error) {
        return fail(error.message() + QStringLiteral("\nNothing was changed."));
    }
}

int DatabaseTool::report(const QString& name)
{
    try {
        const std::unique_ptr<db::Database> database = openExisting(name);
        // Tables by schema; tables without a schema under "".
        QMap<QString, QList<QPair<QString, qint64>>> schemas;
        db::Query count(*database);
        for (const QString& table : database->tableNames()) {
            // One counting query runs for each table, so the time taken grows with the number and
            // size of the tables.
            count.setSql(QStringLiteral("select count(*) from ") + oracleTableName(table));
            count.open();
            const qsizetype dot = table.indexOf(QLatin1Char('.'));
            // Splits at the first dot just as oracleTableName does: SALES.Item is filed as Item
            // under SALES, and a name without a dot keeps its full text under the empty key.
            schemas[dot < 0 ? QString() : table.left(dot)].append({dot < 0 ? table : table.mid(dot + 1),
                                                                   count.field(0).asInteger()});
        }
        qsizetype tables = 0;
        for (const auto& schemaTables : schemas)
            tables += schemaTables.size();
        const db::ConnectionParameters& parameters = database->parameters();
        // Printing begins only after all tables have been counted, so a count that fails leaves no
        // partial report in the output.
        m_out << "Database " << parameters.displayName() << " (" << engineName(parameters) << ")\n";
        m_out << tables << " tables in " << schemas.size() << " schemas\n";
        // QMap iterates in key order, so the tables without a schema, under the empty key, come
        // first.
        for (auto schema = schemas.cbegin(); schema != schemas.cend(); ++schema) {
            qint64 rows = 0;
            for (const auto& table : schema.value())
                rows += table.second;
            m_out << '\n' << (schema.key().isEmpty() ? QStringLiteral("(no schema)") : schema.key()) << ": "
                  << schema.value().size() << " tables, " << rows << " rows\n";
            for (const auto& table : schema.value())
                m_out << "  " << table.first << "  " << table.second << '\n';
        }
        return 0;
    } catch (const ToolError& error) {
        return fail(error.message());
    } catch (const db::DatabaseError& error) {
        return fail(error.message());
    }
}
