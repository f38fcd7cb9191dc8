/*
 * Runs a text of one or more SQL statements and converts values between Value and SQLite. The
 * constructor decides between two modes: a single statement is prepared once and reused, while a
 * sequence only stores its bound values and prepares each statement during the first step after
 * construction or reset. In both modes m_statement is the one whose rows are read; in a sequence
 * it is null until the leading statements have run. The expected order is bind, step until false,
 * then reset before binding again.
 */
#include "platform/db/sqlite/SqliteStatement.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/sqlite/SqliteSupport.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>

namespace db::sqlite {

namespace {

// The rest of a text holds nothing but blanks, ";" and comments.
bool onlyCommentsIn(const char* text)
{
    // After "SELECT 1" a rest of "; -- done" gives true, and "; SELECT 2" gives false at the S.
    const char* p = text;
    while (*p) {
        // The cast is needed because std::isspace is undefined for negative values, which bytes of
        // non-ASCII text can be where char is signed.
        if (std::isspace(static_cast<unsigned char>(*p)) || *p == ';') {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n')
                ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* end = std::strstr(p + 2, "*/");
            if (!end)
                return true;  // an unterminated comment runs to the end
            p = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

bool startsWithDelete(const QString& sql)
{
    // The answer goes to lastError with each failed step.
    return sql.trimmed().startsWith(QLatin1String("delete"), Qt::CaseInsensitive);
}

} // namespace

void writeUtf8(QStringView text, QByteArray& utf8)
{
    // Characters of the basic plane are written here, in one pass into room for the longest
    // bytes they can have; a text with surrogates (characters beyond the plane, or halves of
    // one) is left to Qt, whose conversion decides what a half is.
    const char16_t* units = text.utf16();
    const qsizetype count = text.size();
    // One UTF-16 unit below takes at most three bytes, so the loop needs no check for room.
    utf8.resize(count * 3);
    if (count == 0)
        return;
    auto* const start = reinterpret_cast<unsigned char*>(utf8.data());
    unsigned char* out = start;
    for (qsizetype i = 0; i < count; ++i) {
        // U+00E9 takes two bytes: 0xC0 | 3 is C3 and 0x80 | 0x29 is A9. U+8077 takes three: E8,
        // 81, B7.
        const char16_t unit = units[i];
        if (unit < 0x80) {
            *out++ = static_cast<unsigned char>(unit);
        } else if (unit < 0x800) {
            *out++ = static_cast<unsigned char>(0xC0 | (unit >> 6));
            *out++ = static_cast<unsigned char>(0x80 | (unit & 0x3F));
        } else if (unit < 0xD800 || unit >= 0xE000) {
            *out++ = static_cast<unsigned char>(0xE0 | (unit >> 12));
            *out++ = static_cast<unsigned char>(0x80 | ((unit >> 6) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (unit & 0x3F));
        } else {
            // The whole text is converted again, replacing the bytes already written.
            utf8 = text.toUtf8();
            return;
        }
    }
    // Shrinking to the length written keeps the capacity for the next text.
    utf8.resize(out - start);
}

SqliteStatement::SqliteStatement(sqlite3* connection, const QString& sql, qint64* rowsReceived,
                                 RunningStatement* running)
    : m_connection(connection),
      m_rowsReceived(rowsReceived),
      m_running(running),
      m_text(sql.toUtf8()),
      m_deletes(startsWithDelete(sql))
{
    int rest = 0;
    // The first statement is prepared in both modes, to find where it ends. An error in it
    // therefore shows here, while one in a later statement shows at the first step.
    sqlite3_stmt* first = prepareAt(0, rest);
    if (!first)
        throw engineError(oracle_code::InvalidSqlStatement, QStringLiteral("the text holds no statement"));
    if (onlyCommentsIn(m_text.constData() + rest)) {
        m_statement = first;
    } else {
        // The later statements may depend on what the earlier ones create:
        // each is prepared when its turn comes.
        sqlite3_finalize(first);
        m_sequence = true;
    }
}

SqliteStatement::~SqliteStatement()
{
    // A null statement, as in a sequence that has not run, is allowed here. The body runs before
    // the members are destroyed, so SQLite lets go of the bytes in m_keptTexts while they still
    // exist.
    sqlite3_finalize(m_statement);
}

sqlite3_stmt* SqliteStatement::prepareAt(int offset, int& restOffset) const
{
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const char* start = m_text.constData() + offset;
    // The length and the offsets count bytes of the UTF-8 text, not characters.
    const int result = sqlite3_prepare_v3(m_connection, start, int(m_text.size()) - offset,
                                          SQLITE_PREPARE_PERSISTENT, &statement, &tail);
    if (result != SQLITE_OK)
        throw lastError(m_connection, result);
    // The offset is counted from the start of the whole text, not from `offset`: for "BEGIN;
    // COMMIT" the first call gives 6 and the second, started at 6, gives 13.
    restOffset = tail ? int(tail - m_text.constData()) : int(m_text.size());
    return statement;
}

void SqliteStatement::bindTo(sqlite3_stmt* statement, int position, const Value& value) const
{
    int result = SQLITE_OK;
    switch (value.kind()) {
    case Value::Kind::Null:
        result = sqlite3_bind_null(statement, position);
        break;
    case Value::Kind::Integer:
        result = sqlite3_bind_int64(statement, position, value.integerValue());
        break;
    case Value::Kind::Float:
        result = sqlite3_bind_double(statement, position, value.floatValue());
        break;
    case Value::Kind::DateTime:
        result = sqlite3_bind_double(statement, position, value.dateTimeValue());
        break;
    case Value::Kind::Text: {
        const QByteArray text = value.textValue().toUtf8();
        // The converted text is local to this block, so SQLite has to copy it; bindKeptText avoids
        // that copy for a single statement.
        result = sqlite3_bind_text64(statement, position, text.constData(), sqlite3_uint64(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    case Value::Kind::Blob: {
        const QByteArray& bytes = value.blobValue();
        result = sqlite3_bind_blob64(statement, position, bytes.constData(), sqlite3_uint64(bytes.size()),
                                     SQLITE_TRANSIENT);
        break;
    }
    }
    if (result != SQLITE_OK)
        throw lastError(m_connection, result);
}

void SqliteStatement::bind(int position, const Value& value)
{
    // SQLite refuses to bind to a statement that has been stepped and not reset, which shows here
    // as an EngineError. In a sequence the value is only stored, as its statements do not exist
    // yet.
    if (!m_sequence) {
        if (value.kind() == Value::Kind::Text)
            bindKeptText(position, value.textValue());
        else
            bindTo(m_statement, position, value);
        return;
    }
    if (std::size_t(position) > m_values.size())
        m_values.resize(std::size_t(position));
    m_values[std::size_t(position) - 1] = value;
}

void SqliteStatement::bindKeptText(int position, const QString& value)
{
    // Written into the spare bytes (those of a text bound before and bound over since), so
    // that a statement bound row after row allocates nothing once its texts have room.
    writeUtf8(value, m_spareText);
    // SQLITE_STATIC means that SQLite keeps the pointer and copies nothing, so these bytes must
    // neither move nor change while they are bound.
    const int result = sqlite3_bind_text64(m_statement, position, m_spareText.constData(),
                                           sqlite3_uint64(m_spareText.size()), SQLITE_STATIC, SQLITE_UTF8);
    if (result != SQLITE_OK)
        throw lastError(m_connection, result);
    // The engine reads the bytes where they are until the position is bound again: they are
    // kept until then, and those it read before are spare now.
    if (m_keptTexts.size() < std::size_t(position))
        m_keptTexts.resize(std::size_t(position));
    // The swap exchanges the buffers without moving the bytes, so the pointer SQLite holds stays
    // valid. After "A" and then "B" are bound to position 1, the buffer of "A" is the spare one.
    // An assignment would share the bytes, and the next write would have to allocate.
    m_keptTexts[std::size_t(position) - 1].swap(m_spareText);
}

void SqliteStatement::runLeadingStatements()
{
    int offset = 0;
    while (true) {
        int rest = 0;
        sqlite3_stmt* statement = prepareAt(offset, rest);
        if (!statement)
            return;
        const int parameters = sqlite3_bind_parameter_count(statement);
        // Each statement numbers its parameters from 1 and takes the same values from the start:
        // with three values bound, a statement with one parameter gets the first. Parameters
        // beyond the stored values stay NULL.
        for (int position = 1; position <= parameters && std::size_t(position) <= m_values.size(); ++position)
            bindTo(statement, position, m_values[std::size_t(position) - 1]);
        // The last statement is left prepared but not stepped; step() fetches its first row.
        if (onlyCommentsIn(m_text.constData() + rest)) {
            m_statement = statement;
            return;
        }
        try {
            // Rows of a leading statement are discarded, though runStep still counts them as
            // received.
            while (runStep(statement)) {
            }
        } catch (const EngineError&) {
            // The statement is not in m_statement yet, so neither reset nor the destructor would
            // finalize it.
            sqlite3_finalize(statement);
            throw;
        }
        sqlite3_finalize(statement);
        offset = rest;
    }
}

bool SqliteStatement::runStep(sqlite3_stmt* statement)
{
    const RunningStatement::Scope running(m_running, m_sequence ? nullptr : &m_written, statement);
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        if (m_rowsReceived)
            ++*m_rowsReceived;
        return true;
    }
    if (result == SQLITE_DONE) {
        // Read at once, because the count belongs to the connection and the next write replaces
        // it. A query does not set it, so the number has a meaning only after a write.
        m_rowsChanged = sqlite3_changes64(m_connection);
        return false;
    }
    throw lastError(m_connection, result, m_deletes);
}

bool SqliteStatement::step()
{
    if (m_sequence && !m_sequenceStarted) {
        // Set before the run: if a leading statement fails, a further step returns false, and does
        // not repeat those that succeeded, until reset is called.
        m_sequenceStarted = true;
        runLeadingStatements();
    }
    if (!m_statement)
        return false;
    return runStep(m_statement);
}

void SqliteStatement::reset()
{
    // A sequence starts over from its first statement at the next step. The bound values remain in
    // both modes, since sqlite3_reset does not clear bindings either.
    if (m_sequence) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        m_sequenceStarted = false;
        return;
    }
    // The result repeats the last step's failure, which was reported already.
    sqlite3_reset(m_statement);
}

int SqliteStatement::columnCount() const
{
    // A sequence has no columns to report before its first step.
    return m_statement ? sqlite3_column_count(m_statement) : 0;
}

QString SqliteStatement::columnName(int index) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, index));
}

bool SqliteStatement::columnDeclaredDate(int index) const
{
    // SQLite gives a declared type only for a result that is directly a table column; for an
    // expression such as a date plus one it is null, and the answer is false.
    const char* declared = sqlite3_column_decltype(m_statement, index);
    return declared && QByteArray(declared).trimmed().compare("DATE", Qt::CaseInsensitive) == 0;
}

Value SqliteStatement::column(int index) const
{
    // SQLite types each value and not the column, so the kind may differ from row to row. Dates
    // come out as plain numbers, and columnDeclaredDate tells them apart.
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_INTEGER:
        return Value::integer(sqlite3_column_int64(m_statement, index));
    case SQLITE_FLOAT:
        return Value::real(sqlite3_column_double(m_statement, index));
    case SQLITE_TEXT: {
        // The text is fetched before its length, because the fetch may convert the value and
        // sqlite3_column_bytes then counts the converted bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
        return Value::text(QString::fromUtf8(text, sqlite3_column_bytes(m_statement, index)));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, index));
        return Value::blob(QByteArray(bytes, sqlite3_column_bytes(m_statement, index)));
    }
    default:
        return Value();
    }
}

} // namespace db::sqlite
