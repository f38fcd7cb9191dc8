#include "platform/db/sqlite/ColumnTypes.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/oracle/OracleFormats.h"
#include "platform/db/sqlite/SqliteSupport.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace db::sqlite {

namespace {

using Arguments = sqlite3_value**;

constexpr int PrecisionExceeded = 1438;          // ORA-01438
constexpr int InvalidNumber = 1722;              // ORA-01722
constexpr int LiteralDoesNotMatchFormat = 1861;  // ORA-01861
constexpr int ValueTooLarge = 12899;             // ORA-12899
constexpr int OracleIntegerDigits = 38;          // INTEGER is NUMBER(38)

// ---------------------------------------------------------------- declared types

bool startsWithWord(const char* text, int length, const char* word)
{
    const int size = static_cast<int>(std::strlen(word));
    if (length < size || sqlite3_strnicmp(text, word, size) != 0)
        return false;
    return length == size || text[size] == '(' || text[size] == ' ';
}

// The numbers between parentheses of "NAME(a)" or "NAME(a,b)".
void readSizes(const char* text, int length, ColumnType& type)
{
    const char* open = static_cast<const char*>(std::memchr(text, '(', static_cast<size_t>(length)));
    if (!open)
        return;
    const char* end = text + length;
    char* next = nullptr;
    const long size = std::strtol(open + 1, &next, 10);
    if (next == open + 1)
        return;
    type.size = static_cast<int>(size);
    while (next < end && *next == ' ')
        ++next;
    if (next < end && *next == ',')
        type.scale = static_cast<int>(std::strtol(next + 1, nullptr, 10));
}

// ---------------------------------------------------------------- values

QString rawText(sqlite3_value* v)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void fail(sqlite3_context* context, int code, const QString& detail)
{
    const QByteArray utf8 = oracleMessage(code, detail).toUtf8();
    sqlite3_result_error(context, utf8.constData(), static_cast<int>(utf8.size()));
}

void resultNumber(sqlite3_context* context, double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        sqlite3_result_int64(context, static_cast<sqlite3_int64>(value));
    else
        sqlite3_result_double(context, value);
}

// The characters of UTF-8 text: every byte that does not continue a character.
int characterCount(const unsigned char* text, int bytes)
{
    int count = 0;
    for (int i = 0; i < bytes; ++i)
        count += (text[i] & 0xC0) != 0x80;
    return count;
}

// A number value as its column keeps it, or the failure to report.
struct FittedNumber {
    double value = 0;
    int errorCode = 0;
    QString error;
};

FittedNumber fitNumber(sqlite3_value* v, const ColumnType& type)
{
    FittedNumber fitted;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        fitted.value = static_cast<double>(sqlite3_value_int64(v));
        break;
    case SQLITE_FLOAT:
        fitted.value = sqlite3_value_double(v);
        break;
    case SQLITE_TEXT: {
        // Text the column's affinity left as text does not read as a number
        // in SQLite's terms; Oracle's reading allows blanks around it.
        const oracle::Converted<double> number = oracle::parseNumber(rawText(v));
        if (!number.value) {
            fitted.errorCode = InvalidNumber;
            fitted.error = QStringLiteral("invalid number");
            return fitted;
        }
        fitted.value = *number.value;
        break;
    }
    default:
        fitted.errorCode = oracle_code::InconsistentDatatypes;
        fitted.error = QStringLiteral("inconsistent datatypes: expected NUMBER got BINARY");
        return fitted;
    }
    if (!type.size)
        return fitted;
    fitted.value = oracle::roundNumber(fitted.value, type.scale);
    const int integerDigits = *type.size - type.scale;
    if (std::fabs(fitted.value) >= oracle::powerOfTen(integerDigits)) {
        fitted.errorCode = PrecisionExceeded;
        fitted.error = QStringLiteral("value larger than specified precision allowed for this column");
    }
    return fitted;
}

// A date value (a TDateTime number, or text in the system's date format).
std::optional<double> dateOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT:
        return oracle::parseDate(rawText(v), QLatin1StringView(oracle::defaultDateMask), rtl::now()).value;
    default:
        return std::nullopt;
    }
}

// The declared type a trigger names, read once per connection where it keeps them.
ColumnType declaredTypeOf(sqlite3_context* context, sqlite3_value* declared)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(declared));
    const int length = sqlite3_value_bytes(declared);
    auto* memory = static_cast<ColumnCheckMemory*>(sqlite3_user_data(context));
    return memory != nullptr && text != nullptr ? memory->declared.of(text, length) : ColumnType::parse(text, length);
}

// ora_unfit(value, declared type, column): fails as Oracle would when the value
// cannot be stored in the column; otherwise 1 when it is stored other than
// given (ora_fit gives what is stored), 0 when it is stored as it is.
void unfit(sqlite3_context* context, int, Arguments argv)
{
    sqlite3_value* value = argv[0];
    const int valueType = sqlite3_value_type(value);
    if (valueType == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    const ColumnType type = declaredTypeOf(context, argv[1]);
    switch (type.kind) {
    case ColumnType::Kind::Number: {
        const FittedNumber fitted = fitNumber(value, type);
        if (fitted.errorCode) {
            fail(context, fitted.errorCode, fitted.error);
            return;
        }
        const bool changes = valueType == SQLITE_TEXT
            || (valueType == SQLITE_FLOAT && fitted.value != sqlite3_value_double(value));
        sqlite3_result_int(context, changes);
        return;
    }
    case ColumnType::Kind::Text: {
        if (valueType != SQLITE_TEXT || !type.size) {
            sqlite3_result_int(context, 0);
            return;
        }
        const int bytes = sqlite3_value_bytes(value);
        const int length = type.inBytes || bytes <= *type.size
            ? bytes
            : characterCount(sqlite3_value_text(value), bytes);
        if (length > *type.size) {
            fail(context, ValueTooLarge,
                 QStringLiteral("value too large for column %1 (actual: %2, maximum: %3)")
                     .arg(rawText(argv[2])).arg(length).arg(*type.size));
            return;
        }
        sqlite3_result_int(context, 0);
        return;
    }
    case ColumnType::Kind::Date:
        if (valueType == SQLITE_INTEGER || valueType == SQLITE_FLOAT) {
            sqlite3_result_int(context, 0);
        } else if (dateOf(value)) {
            sqlite3_result_int(context, 1);
        } else if (valueType == SQLITE_TEXT) {
            fail(context, LiteralDoesNotMatchFormat, QStringLiteral("literal does not match format string"));
        } else {
            fail(context, oracle_code::InconsistentDatatypes,
                 QStringLiteral("inconsistent datatypes: expected DATE got BINARY"));
        }
        return;
    case ColumnType::Kind::Unchecked:
        sqlite3_result_int(context, 0);
        return;
    }
}

// ora_fit(value, declared type): the value as the column stores it, for a value
// ora_unfit accepted.
void fit(sqlite3_context* context, int, Arguments argv)
{
    sqlite3_value* value = argv[0];
    if (sqlite3_value_type(value) != SQLITE_NULL) {
        const ColumnType type = declaredTypeOf(context, argv[1]);
        if (type.kind == ColumnType::Kind::Number) {
            const FittedNumber fitted = fitNumber(value, type);
            if (!fitted.errorCode) {
                resultNumber(context, fitted.value);
                return;
            }
        } else if (type.kind == ColumnType::Kind::Date) {
            if (const std::optional<double> date = dateOf(value)) {
                sqlite3_result_double(context, *date);
                return;
            }
        }
    }
    sqlite3_result_value(context, value);
}

// Whether a column of a table is declared as a date; false for a column or table that
// does not exist (the statement then fails on its own). Read from the schema the
// connection holds: no statement is prepared for it.
bool isDateColumn(sqlite3* connection, sqlite3_value* table, sqlite3_value* column)
{
    const auto* tableName = reinterpret_cast<const char*>(sqlite3_value_text(table));
    const auto* columnName = reinterpret_cast<const char*>(sqlite3_value_text(column));
    if (tableName == nullptr || columnName == nullptr)
        return false;
    const char* declaredType = nullptr;
    if (sqlite3_table_column_metadata(connection, "main", tableName, columnName, &declaredType, nullptr, nullptr,
                                      nullptr, nullptr)
        != SQLITE_OK)
        return false;
    return declaredType != nullptr && sqlite3_stricmp(declaredType, "DATE") == 0;
}

// Whether the column a value is written into holds dates: what the stepping statement learnt
// at an earlier run, or else looked up (and learnt). Without a statement that keeps what it
// learns, the look-up is kept for this run of the statement only (SQLite drops it at the end).
bool writesIntoDates(sqlite3_context* context, sqlite3_value* table, sqlite3_value* column)
{
    const auto* memory = static_cast<const ColumnCheckMemory*>(sqlite3_user_data(context));
    const RunningStatement* running = memory != nullptr ? &memory->running : nullptr;
    if (running != nullptr && running->columns() != nullptr) {
        const auto* tableName = reinterpret_cast<const char*>(sqlite3_value_text(table));
        const auto* columnName = reinterpret_cast<const char*>(sqlite3_value_text(column));
        if (tableName == nullptr || columnName == nullptr)
            return false;
        WrittenColumns& columns = *running->columns();
        if (const std::optional<bool> known = columns.holdsDates(running->statement(), tableName, columnName))
            return *known;
        const bool dates = isDateColumn(sqlite3_context_db_handle(context), table, column);
        columns.learn(running->statement(), tableName, columnName, dates);
        return dates;
    }
    if (const auto* known = static_cast<const int*>(sqlite3_get_auxdata(context, 3)))
        return *known != 0;
    const bool dates = isDateColumn(sqlite3_context_db_handle(context), table, column);
    sqlite3_set_auxdata(context, 3, new int(dates ? 1 : 0), [](void* data) { delete static_cast<int*>(data); });
    return dates;
}

// ora_written(value, kind, table, column): the value an insert or update writes into the
// column, refused as the server refuses it when it is a number and the column holds dates:
// kind 1, a number of the statement's own, with ORA-00932; kind 0, a bound value, when it
// was bound as an integer, as a value that reads as no date (ORA-01861).
void written(sqlite3_context* context, int, Arguments argv)
{
    sqlite3_value* value = argv[0];
    const int valueType = sqlite3_value_type(value);
    const bool statementNumber = sqlite3_value_int(argv[1]) == 1;
    if (valueType == SQLITE_NULL || (!statementNumber && valueType != SQLITE_INTEGER)) {
        sqlite3_result_value(context, value);
        return;
    }
    if (!writesIntoDates(context, argv[2], argv[3])) {
        sqlite3_result_value(context, value);
        return;
    }
    if (statementNumber)
        fail(context, oracle_code::InconsistentDatatypes, QStringLiteral("inconsistent datatypes: expected DATE got NUMBER"));
    else
        fail(context, LiteralDoesNotMatchFormat, QStringLiteral("literal does not match format string"));
}

// ---------------------------------------------------------------- definitions

QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString literal(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// A column as Oracle's messages name it: "SCHEMA"."TABLE"."COLUMN".
QString messageName(const QString& table, const QString& column)
{
    const qsizetype dot = table.indexOf(QLatin1Char('.'));
    const QString qualified = dot < 0 ? quoted(table) : quoted(table.left(dot)) + QLatin1Char('.') + quoted(table.mid(dot + 1));
    return qualified + QLatin1Char('.') + quoted(column);
}

struct DeclaredColumn {
    QString name;
    QString type;  // as declared
};

// One statement of the engine's own, its parameters texts; the rows as texts.
std::vector<QStringList> rowsOf(sqlite3* connection, const char* sql, const QStringList& parameters)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw lastError(connection, SQLITE_ERROR);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(statement, sqlite3_finalize);
    for (int i = 0; i < parameters.size(); ++i) {
        const QByteArray utf8 = parameters[i].toUtf8();
        sqlite3_bind_text(statement, i + 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    std::vector<QStringList> rows;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                     sqlite3_column_bytes(statement, c));
        rows.push_back(row);
    }
    if (result != SQLITE_DONE)
        throw lastError(connection, result);
    return rows;
}

std::vector<DeclaredColumn> declaredColumns(sqlite3* connection, const QString& table)
{
    std::vector<DeclaredColumn> columns;
    for (const QStringList& row : rowsOf(connection, "SELECT name, type FROM pragma_table_info(?1, 'main')", {table}))
        columns.push_back({row[0], row[1]});
    return columns;
}

// The triggers of a table, made anew from its declarations.
QString triggersSql(const QString& table, const std::vector<DeclaredColumn>& columns)
{
    QString sql = QStringLiteral("DROP TRIGGER IF EXISTS %1;\nDROP TRIGGER IF EXISTS %2;\n")
                      .arg(quoted(insertTriggerName(table)), quoted(updateTriggerName(table)));
    QStringList checks;
    QStringList checkedColumns;
    QStringList conversions;
    for (const DeclaredColumn& column : columns) {
        const ColumnType type = ColumnType::parse(column.type);
        if (!type.isChecked())
            continue;
        const QString name = quoted(column.name);
        checks << QStringLiteral("ora_unfit(NEW.%1, %2, %3)")
                      .arg(name, literal(column.type), literal(messageName(table, column.name)));
        checkedColumns << name;
        if (type.normalizes())
            conversions << QStringLiteral("%1 = ora_fit(%1, %2)").arg(name, literal(column.type));
    }
    if (checks.isEmpty())
        return sql;
    // Every value is checked (a sum, where OR would stop at the first change).
    const QString condition = checks.join(QLatin1String(" + ")) + QLatin1String(" > 0");
    const QString body = conversions.isEmpty()
        ? QStringLiteral("SELECT NULL;")
        : QStringLiteral("UPDATE %1 SET %2 WHERE rowid = NEW.rowid;").arg(quoted(table), conversions.join(QLatin1String(", ")));
    sql += QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 WHEN %3 BEGIN %4 END;\n")
               .arg(quoted(insertTriggerName(table)), quoted(table), condition, body);
    sql += QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 WHEN %4 BEGIN %5 END;\n")
               .arg(quoted(updateTriggerName(table)), checkedColumns.join(QLatin1String(", ")), quoted(table),
                    condition, body);
    return sql;
}

// The end of a quoted name or text starting at `from` (one past the closing quote).
qsizetype skipQuoted(const QString& sql, qsizetype from)
{
    const QChar close = sql.at(from) == u'[' ? QChar(u']') : sql.at(from);
    qsizetype i = from + 1;
    while (i < sql.size()) {
        if (sql.at(i) == close) {
            if (i + 1 < sql.size() && sql.at(i + 1) == close && close != u']') {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'' || c == u'`' || c == u'[';
}

// The definition of a table with one column's declared type replaced; the
// definition as it is when the column is not found.
QString retypedDefinition(const QString& sql, const QString& column, const QString& type)
{
    static const QRegularExpression declaredType(
        QStringLiteral(R"(\G(TEXT BYTE|[A-Za-z_]+)(\s*\(\s*[-+]?\d+\s*(,\s*[-+]?\d+\s*)?\))?)"),
        QRegularExpression::CaseInsensitiveOption);
    qsizetype i = 0;
    // The column list starts at the first parenthesis outside quotes.
    while (i < sql.size() && sql.at(i) != u'(')
        i = isQuote(sql.at(i)) ? skipQuoted(sql, i) : i + 1;
    int depth = 0;
    qsizetype segment = i + 1;
    for (; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (isQuote(c)) {
            i = skipQuoted(sql, i) - 1;
            continue;
        }
        if (c == u'(') {
            ++depth;
            continue;
        }
        if (c != u')' && !(c == u',' && depth == 1))
            continue;
        if (c == u')' && --depth > 0)
            continue;
        // The column definition from `segment` to i: its name, then its type.
        qsizetype p = segment;
        while (p < i && sql.at(p).isSpace())
            ++p;
        QString name;
        qsizetype afterName = p;
        if (p < i && sql.at(p) == u'"') {
            afterName = skipQuoted(sql, p);
            name = sql.mid(p + 1, afterName - p - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
        } else {
            while (afterName < i && !sql.at(afterName).isSpace())
                ++afterName;
            name = sql.mid(p, afterName - p);
        }
        if (name.compare(column, Qt::CaseInsensitive) == 0) {
            qsizetype typeStart = afterName;
            while (typeStart < i && sql.at(typeStart).isSpace())
                ++typeStart;
            const QRegularExpressionMatch match = declaredType.match(sql, typeStart);
            if (!match.hasMatch() || match.capturedEnd() > i)
                return sql;
            return sql.left(typeStart) + type + sql.mid(match.capturedEnd());
        }
        if (depth == 0)
            break;
        segment = i + 1;
    }
    return sql;
}

// Gives a column of a table its new declared type. The table's definition is
// rewritten where SQLite keeps it: a declared type decides nothing about how
// the rows are stored, only the affinity, which stays.
void retype(sqlite3* connection, const QString& table, const QString& column, const QString& type)
{
    const std::vector<QStringList> definition = rowsOf(
        connection, "SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = ?1", {table});
    if (definition.empty())
        throw engineError(oracle_code::TableOrViewMissing, QStringLiteral("no such table: %1").arg(table));
    const QString& sql = definition.front().front();
    const QString changed = retypedDefinition(sql, column, type);
    if (changed == sql)
        return;
    executeSql(connection, QStringLiteral("PRAGMA writable_schema = ON"));
    try {
        rowsOf(connection, "UPDATE main.sqlite_master SET sql = ?1 WHERE type = 'table' AND name = ?2",
               {changed, table});
    } catch (const EngineError&) {
        executeSql(connection, QStringLiteral("PRAGMA writable_schema = RESET"));
        throw;
    }
    // Off again, and the connection reads the changed definition.
    executeSql(connection, QStringLiteral("PRAGMA writable_schema = RESET"));
}

// ora_fit_table(table [, column, declared type]): makes the table's triggers
// anew, after giving the column its new type when one is given.
void fitTable(sqlite3_context* context, int argc, Arguments argv)
{
    sqlite3* connection = sqlite3_context_db_handle(context);
    const QString table = rawText(argv[0]);
    try {
        if (argc == 3)
            retype(connection, table, rawText(argv[1]), rawText(argv[2]));
        executeSql(connection, triggersSql(table, declaredColumns(connection, table)));
    } catch (const EngineError& error) {
        const QByteArray utf8 = error.entries().front().message.toUtf8();
        sqlite3_result_error(context, utf8.constData(), static_cast<int>(utf8.size()));
        return;
    }
    sqlite3_result_null(context);
}

} // namespace

ColumnType ColumnType::parse(const char* declared, int length)
{
    ColumnType type;
    if (!declared)
        return type;
    while (length > 0 && *declared == ' ') {
        ++declared;
        --length;
    }
    if (length == 0)
        return type;
    // The triggers of a table parse a column's type for every row written: the first letter
    // picks the few words the type can start with.
    switch (declared[0]) {
    case 'N':
    case 'n':
        if (startsWithWord(declared, length, "NUMERIC") || startsWithWord(declared, length, "NUMBER")) {
            type.kind = Kind::Number;
            readSizes(declared, length, type);
        }
        break;
    case 'D':
    case 'd':
        if (startsWithWord(declared, length, "DECIMAL")) {
            type.kind = Kind::Number;
            readSizes(declared, length, type);
        } else if (startsWithWord(declared, length, "DATE")) {
            type.kind = Kind::Date;
        }
        break;
    case 'I':
    case 'i':
        if (startsWithWord(declared, length, "INT") || startsWithWord(declared, length, "INTEGER")) {
            type.kind = Kind::Number;
            type.size = OracleIntegerDigits;
        }
        break;
    case 'T':
    case 't':
        if (startsWithWord(declared, length, "TEXT BYTE")) {
            type.kind = Kind::Text;
            type.inBytes = true;
            readSizes(declared, length, type);
        } else if (startsWithWord(declared, length, "TEXT")) {
            type.kind = Kind::Text;
            readSizes(declared, length, type);
        }
        break;
    default:
        break;
    }
    return type;
}

ColumnType ColumnType::parse(const QString& declared)
{
    const QByteArray utf8 = declared.toUtf8();
    return parse(utf8.constData(), static_cast<int>(utf8.size()));
}

QString insertTriggerName(const QString& table)
{
    return table + QLatin1String("#fit insert");
}

QString updateTriggerName(const QString& table)
{
    return table + QLatin1String("#fit update");
}

void WrittenColumns::keepTo(sqlite3_stmt* statement)
{
    const int preparedAgain = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (statement == m_statement && preparedAgain == m_preparedAgain)
        return;
    m_statement = statement;
    m_preparedAgain = preparedAgain;
    m_columns.clear();
    m_next = 0;
}

std::optional<bool> WrittenColumns::holdsDates(sqlite3_stmt* statement, const char* table, const char* column)
{
    keepTo(statement);
    const auto isThis = [&](const Column& known) {
        return known.column == column && known.table == table;
    };
    if (m_next >= m_columns.size())
        m_next = 0;
    if (m_next < m_columns.size() && isThis(m_columns[m_next]))
        return m_columns[m_next++].dates;
    for (std::size_t index = 0; index < m_columns.size(); ++index) {
        if (isThis(m_columns[index])) {
            m_next = index + 1;
            return m_columns[index].dates;
        }
    }
    return std::nullopt;
}

void WrittenColumns::learn(sqlite3_stmt* statement, const char* table, const char* column, bool dates)
{
    keepTo(statement);
    m_columns.push_back({QByteArray(table), QByteArray(column), dates});
    m_next = m_columns.size();
}

std::size_t DeclaredTypes::slotOf(const char* place)
{
    // The places are allocations a few bytes apart: their high bits after a multiplication
    // spread them over the slots.
    constexpr std::uint64_t spread = 0x9E3779B97F4A7C15ULL;
    return std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(place)) * spread) >> (64 - PlaceBits));
}

ColumnType DeclaredTypes::of(const char* declared, int length)
{
    Placed& placed = m_placed[slotOf(declared)];
    if (placed.place == declared && QByteArrayView(placed.text) == QByteArrayView(declared, length))
        return placed.type;
    const ColumnType type = byText(declared, length);
    placed.place = declared;
    // Resized in place: a slot that takes another text keeps its allocation.
    placed.text.resize(length);
    if (length > 0)
        std::memcpy(placed.text.data(), declared, std::size_t(length));
    placed.type = type;
    return type;
}

ColumnType DeclaredTypes::byText(const char* declared, int length)
{
    if (const auto known = m_types.constFind(QByteArray::fromRawData(declared, length)); known != m_types.constEnd())
        return *known;
    const ColumnType type = ColumnType::parse(declared, length);
    // A connection's tables name few types; a connection that names ever more keeps a bounded few.
    if (m_types.size() >= 4096)
        m_types.clear();
    m_types.insert(QByteArray(declared, length), type);
    return type;
}

void registerColumnTypeFunctions(sqlite3* connection, ColumnCheckMemory* memory)
{
    struct Function {
        const char* name;
        int arguments;
        void (*call)(sqlite3_context*, int, Arguments);
        int flags;
    };
    constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    static const Function functions[] = {
        {"ora_unfit", 3, unfit, pure},
        {"ora_fit", 2, fit, pure},
        {"ora_written", 4, written, SQLITE_UTF8},
        {"ora_fit_table", 1, fitTable, SQLITE_UTF8 | SQLITE_DIRECTONLY},
        {"ora_fit_table", 3, fitTable, SQLITE_UTF8 | SQLITE_DIRECTONLY},
    };
    for (const Function& f : functions) {
        void* data = f.call == written || f.call == unfit || f.call == fit ? static_cast<void*>(memory) : nullptr;
        const int result = sqlite3_create_function_v2(connection, f.name, f.arguments, f.flags, data, f.call,
                                                      nullptr, nullptr, nullptr);
        if (result != SQLITE_OK)
            throw lastError(connection, result);
    }
}

} // namespace db::sqlite
