/*
 * Turns failures reported by SQLite into EngineError values that carry Oracle error numbers.
 * executeSql runs a statement and, when it fails, throws what lastError builds from the
 * connection's current code and message. oracleCodeOf picks the number: an "ORA-" prefix in the
 * message wins, then the primary result code decides, with the extended code used for constraints
 * and the message text for general SQL errors.
 */
#include "platform/db/sqlite/SqliteSupport.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace db::sqlite {

namespace {

// SQLite reports a missing table, column or function under the same SQLITE_ERROR, so only the
// message text tells them apart. The first pattern found anywhere in the message wins.
int codeOfSqlError(const QString& message)
{
    struct Pattern {
        const char* text;
        int code;
    };
    static const Pattern patterns[] = {
        {"no such table", oracle_code::TableOrViewMissing},
        {"no such view", oracle_code::TableOrViewMissing},
        {"already exists", oracle_code::NameAlreadyUsed},
        {"duplicate column name", oracle_code::ColumnAlreadyExists},
        {"no such column", oracle_code::InvalidIdentifier},
        {"has no column named", oracle_code::InvalidIdentifier}, // insert into a missing column
        {"no such function", oracle_code::InvalidIdentifier},
        {"wrong number of arguments", oracle_code::InvalidNumberOfArguments},
        {"ambiguous column name", oracle_code::ColumnAmbiguous},
    };
    for (const Pattern& pattern : patterns) {
        if (message.contains(QLatin1String(pattern.text), Qt::CaseInsensitive))
            return pattern.code;
    }
    // Syntax errors and everything else the engine cannot run as written.
    return oracle_code::InvalidSqlStatement;
}

int codeOfConstraint(int extendedCode, bool deleting)
{
    // These cases are extended codes, so the caller has to pass the code unmasked.
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        return oracle_code::UniqueConstraint;
    case SQLITE_CONSTRAINT_NOTNULL:
        return oracle_code::CannotInsertNull;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return deleting ? oracle_code::ChildRecordFound : oracle_code::ParentKeyNotFound;
    default:
        return oracle_code::CheckConstraint;
    }
}

} // namespace

int oracleCodeOf(int extendedCode, const QString& message, bool deleting)
{
    // Anchored at the start, so a number quoted later in a message does not count. "ORA-01438:
    // ..." captures "01438" and yields 1438.
    static const QRegularExpression oracleCode(QStringLiteral("^ORA-(\\d{5})"));
    const QRegularExpressionMatch match = oracleCode.match(message);
    if (match.hasMatch())
        return match.captured(1).toInt();

    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19,
    // SQLITE_CONSTRAINT.
    switch (extendedCode & 0xff) {
    case SQLITE_CONSTRAINT:
        return codeOfConstraint(extendedCode, deleting);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return oracle_code::ResourceBusy;
    case SQLITE_ERROR:
        return codeOfSqlError(message);
    case SQLITE_MISMATCH:
        return oracle_code::InconsistentDatatypes;
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
        return oracle_code::CannotConnect;
    case SQLITE_READONLY:
        return oracle_code::ReadOnlyDatabase;
    default:
        return oracle_code::InternalError;
    }
}

EngineError lastError(sqlite3* connection, int resultCode, bool deleting)
{
    // Read before any other call on this connection, which could replace its error state. With no
    // connection, the result code alone supplies both code and text.
    const int extendedCode = connection ? sqlite3_extended_errcode(connection) : resultCode;
    const QString message = connection ? QString::fromUtf8(sqlite3_errmsg(connection))
                                       : QString::fromUtf8(sqlite3_errstr(resultCode));
    const int code = oracleCodeOf(extendedCode, message, deleting);
    if (message.startsWith(QLatin1String("ORA-")))
        return EngineError({ErrorEntry{message, code}});
    return EngineError({ErrorEntry{oracleMessage(code, message), code}});
}

void executeSql(sqlite3* connection, const QString& sql)
{
    // The temporary UTF-8 buffer lives until the full expression ends, so the pointer stays valid
    // throughout the call.
    const int result = sqlite3_exec(connection, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK)
        throw lastError(connection, result);
}

} // namespace db::sqlite
