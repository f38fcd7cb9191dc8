#include "platform/db/postgres/PostgresSupport.h"

#include <QRegularExpression>

#include <libpq-fe.h>

namespace db::postgres {

namespace {

// Oracle codes of failures the layer has no name for.
constexpr int Deadlock = 60;                    // ORA-00060 deadlock detected
constexpr int InsufficientPrivileges = 1031;    // ORA-01031
constexpr int SubqueryGaveSeveralRows = 1427;   // ORA-01427 single-row subquery returns more than one row
constexpr int PrecisionExceeded = 1438;         // ORA-01438 value larger than specified precision
constexpr int DivisorIsZero = 1476;             // ORA-01476 divisor is equal to zero
constexpr int InvalidNumber = 1722;             // ORA-01722 invalid number
constexpr int LiteralDoesNotMatchFormat = 1861; // ORA-01861 literal does not match format string
constexpr int EndOfCommunication = 3113;        // ORA-03113 end-of-file on communication channel
constexpr int CannotSerialize = 8177;           // ORA-08177 can't serialize access for this transaction
constexpr int ValueTooLarge = 12899;            // ORA-12899 value too large for column

struct StateCode {
    const char* state;
    int code;
};

// Exact SQLSTATEs first, then classes (two characters).
constexpr StateCode stateCodes[] = {
    {"23505", oracle_code::UniqueConstraint},
    {"23502", oracle_code::CannotInsertNull},
    {"23514", oracle_code::CheckConstraint},
    {"55P03", oracle_code::ResourceBusy},
    {"57014", oracle_code::ResourceBusy},  // lock or statement timeout
    {"40P01", Deadlock},
    {"40001", CannotSerialize},
    {"25006", oracle_code::ReadOnlyTransaction},  // a write or "for update" in a read-only transaction
    {"42P01", oracle_code::TableOrViewMissing},
    {"42809", oracle_code::TableOrViewMissing},  // not a table (dropping a view as a table)
    {"3F000", oracle_code::TableOrViewMissing},  // the schema does not exist
    {"42P07", oracle_code::NameAlreadyUsed},
    {"42P06", oracle_code::NameAlreadyUsed},
    {"42710", oracle_code::NameAlreadyUsed},
    {"42723", oracle_code::NameAlreadyUsed},
    {"42701", oracle_code::ColumnAlreadyExists},
    {"42703", oracle_code::InvalidIdentifier},
    {"42702", oracle_code::ColumnAmbiguous},
    {"42601", oracle_code::InvalidSqlStatement},
    {"42803", oracle_code::InvalidSqlStatement},  // grouping error
    {"42804", oracle_code::InconsistentDatatypes},
    {"42846", oracle_code::InconsistentDatatypes},  // cannot cast
    {"42P18", oracle_code::InconsistentDatatypes},  // a parameter of no known type
    {"42725", oracle_code::InvalidNumberOfArguments},  // ambiguous function
    {"42501", InsufficientPrivileges},
    {"22P02", InvalidNumber},
    {"22012", DivisorIsZero},
    {"22003", PrecisionExceeded},
    {"22001", ValueTooLarge},
    {"22007", LiteralDoesNotMatchFormat},
    {"22008", LiteralDoesNotMatchFormat},
    {"21000", SubqueryGaveSeveralRows},
    {"3D000", oracle_code::CannotConnect},
    {"28000", oracle_code::CannotConnect},
    {"28P01", oracle_code::CannotConnect},
    {"57P01", EndOfCommunication},
    {"08", EndOfCommunication},
};

QString fieldOf(const PGresult* result, int field)
{
    const char* text = result ? PQresultErrorField(result, field) : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

void ResultDeleter::operator()(pg_result* result) const
{
    PQclear(result);
}

int oracleCodeOf(const QString& sqlState, const QString& message)
{
    static const QRegularExpression oracleCode(QStringLiteral("^ORA-(\\d{5})"));
    const QRegularExpressionMatch match = oracleCode.match(message);
    if (match.hasMatch())
        return match.captured(1).toInt();

    if (sqlState == QLatin1String("23503")) {
        // The server names the side: a delete (or key update) that leaves
        // children behind, or a row whose parent does not exist.
        return message.startsWith(QLatin1String("update or delete")) ? oracle_code::ChildRecordFound
                                                                      : oracle_code::ParentKeyNotFound;
    }
    if (sqlState == QLatin1String("42883")) {
        // Operators of no known types are Oracle's inconsistent datatypes;
        // unknown functions are invalid identifiers.
        return message.startsWith(QLatin1String("operator does not exist")) ? oracle_code::InconsistentDatatypes
                                                                            : oracle_code::InvalidIdentifier;
    }
    for (const StateCode& entry : stateCodes) {
        if (sqlState == QLatin1String(entry.state))
            return entry.code;
    }
    for (const StateCode& entry : stateCodes) {
        if (qstrlen(entry.state) == 2 && sqlState.startsWith(QLatin1String(entry.state)))
            return entry.code;
    }
    return oracle_code::InternalError;
}

EngineError resultError(pg_conn* connection, const pg_result* result)
{
    QString message = fieldOf(result, PG_DIAG_MESSAGE_PRIMARY);
    const QString sqlState = fieldOf(result, PG_DIAG_SQLSTATE);
    if (message.isEmpty()) {
        message = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
        if (message.isEmpty())
            message = QStringLiteral("the server did not answer");
    }
    // A broken connection has no SQLSTATE.
    const int code = sqlState.isEmpty() && PQstatus(connection) != CONNECTION_OK
                         ? EndOfCommunication
                         : oracleCodeOf(sqlState, message);
    const QString detail = fieldOf(result, PG_DIAG_MESSAGE_DETAIL);
    if (!detail.isEmpty())
        message += QStringLiteral(" (") + detail + QLatin1Char(')');
    if (message.startsWith(QLatin1String("ORA-")))
        return EngineError({ErrorEntry{message, code}});
    return EngineError({ErrorEntry{oracleMessage(code, message), code}});
}

Result checked(pg_conn* connection, pg_result* result)
{
    Result owned(result);
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw resultError(connection, result);
    return owned;
}

Result executeSql(pg_conn* connection, const QString& sql)
{
    return checked(connection, PQexec(connection, sql.toUtf8().constData()));
}

Result executeSql(pg_conn* connection, const QString& sql, const std::vector<std::optional<QByteArray>>& values)
{
    std::vector<const char*> pointers;
    pointers.reserve(values.size());
    for (const auto& value : values)
        pointers.push_back(value ? value->constData() : nullptr);
    return checked(connection, PQexecParams(connection, sql.toUtf8().constData(), int(values.size()), nullptr,
                                            pointers.data(), nullptr, nullptr, 0));
}

} // namespace db::postgres
