/*
 * Gives tests a private in-memory SQLite database on which Oracle-dialect SQL can be run and its
 * results compared as plain text. A statement goes through the translator, is prepared, gets its
 * parameters bound by name, is stepped, and has each value turned into text by its stored type and
 * by whether its column holds dates. Scripts and error checks go through the same path. Tables and
 * rows last as long as the object, so later calls see what earlier ones wrote.
 */
#include "platform/db/oracle/tests/SqliteFixture.h"

#include "platform/db/oracle/OracleFormats.h"
#include "platform/db/sqlite/OracleFunctions.h"
#include "platform/rtl/DateTime.h"

#include <QDateTime>

#include <sqlite3.h>

#include <stdexcept>

namespace db::oracle::testing {

namespace {

// Folds ASCII letters only: "Val" equals "val", while full-width "ＩＤ" and "ｉｄ" stay different
// names, as they do in the translator.
bool sameName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QChar x = a.at(i);
        const QChar y = b.at(i);
        if (x != y && !(x.unicode() < 128 && y.unicode() < 128 && x.toLower() == y.toLower()))
            return false;
    }
    return true;
}

void bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    // A parameter the caller did not supply arrives as an invalid QVariant, which counts as null.
    if (value.isNull()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(statement, index, value.toDouble());
        break;
    case QMetaType::QDateTime:
        sqlite3_bind_double(statement, index, rtl::fromQDateTime(value.toDateTime()));
        break;
    default: {
        // The UTF-8 bytes die with this block, so SQLITE_TRANSIENT makes SQLite take its own copy.
        const QByteArray text = value.toString().toUtf8();
        if (text.isEmpty())
            sqlite3_bind_null(statement, index); // empty text is null
        else
            sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    }
}

} // namespace

QString asTable(const OracleOnSqlite::Result& result)
{
    QStringList lines{result.columns.join(QLatin1StringView(" | "))};
    for (const QStringList& row : result.rows)
        lines << row.join(QLatin1StringView(" | "));
    return lines.join(QLatin1Char('\n'));
}

QVariant dateValue(const QString& text)
{
    QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    // Text without a time fails the first pattern: "2021/04/01" becomes midnight of that day.
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(text, QStringLiteral("yyyy/MM/dd")), QTime(0, 0));
    return dt;
}

OracleOnSqlite::OracleOnSqlite()
{
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK)
        throw std::runtime_error("cannot open an in-memory database");
    registerSqliteFunctions(m_db);
}

OracleOnSqlite::~OracleOnSqlite()
{
    sqlite3_close(m_db);
}

int OracleOnSqlite::changes() const
{
    return sqlite3_changes(m_db);
}

OracleOnSqlite::Result OracleOnSqlite::run(const QString& oracleSql, const Parameters& parameters)
{
    const Translation translation = m_translator.translate(oracleSql);
    // Must outlive the loop, because tail points into these bytes.
    const QByteArray sql = translation.sql.toUtf8();
    Result result;
    const char* tail = sql.constData();
    while (tail && *tail) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, tail, -1, &statement, &tail) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in: " + translation.sql.toStdString());
        // Only blanks or comments were left, which prepare to no statement.
        if (!statement)
            break;
        for (int i = 0; i < translation.parameterNames.size(); ++i) {
            QVariant value;
            // There is no early exit, so the last pair of a name wins; without a match the value
            // stays NULL.
            for (const auto& p : parameters) {
                if (sameName(p.first, translation.parameterNames[i]))
                    value = p.second;
            }
            // SQLite numbers parameters from 1, so name 0 is ?1; a repeated parameter shares its
            // number and needs one binding.
            bind(statement, i + 1, value);
        }
        const int count = sqlite3_column_count(statement);
        const std::vector<ColumnHint> hints = columnHintsFor(translation, count);
        result.columns.clear();
        for (int c = 0; c < count; ++c)
            result.columns << QString::fromUtf8(sqlite3_column_name(statement, c));
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < count; ++c) {
                // Null for an expression, which has no declared type; only the translator's hint
                // can then mark it as a date.
                const char* declared = sqlite3_column_decltype(statement, c);
                const bool date = hints[static_cast<size_t>(c)] == ColumnHint::Date
                    || (declared && QByteArray(declared).toUpper() == "DATE");
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_NULL:
                    row << QStringLiteral("<null>");
                    break;
                // A date at midnight may be stored as a whole number, so integers need the date
                // test too.
                case SQLITE_INTEGER:
                    row << (date ? dateText(sqlite3_column_double(statement, c))
                                 : QString::number(sqlite3_column_int64(statement, c)));
                    break;
                case SQLITE_FLOAT:
                    row << (date ? dateText(sqlite3_column_double(statement, c))
                                 : numberText(sqlite3_column_double(statement, c)));
                    break;
                default:
                    row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
                    break;
                }
            }
            result.rows.push_back(row);
        }
        // The message is copied before finalizing, and the statement finalized before the throw,
        // so a failed step leaves nothing open that would block closing.
        const std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(m_db);
        sqlite3_finalize(statement);
        if (!error.empty())
            throw std::runtime_error(error + " in: " + translation.sql.toStdString());
    }
    return result;
}

void OracleOnSqlite::runScript(const QString& script)
{
    QStringList statement;
    for (const QString& line : script.split(QLatin1Char('\n'))) {
        if (line.trimmed() == QLatin1StringView("/")) {
            run(statement.join(QLatin1Char('\n')));
            statement.clear();
        } else {
            statement << line;
        }
    }
    // The last statement needs no closing "/", and blank lines after the final one run nothing.
    if (!statement.join(QString()).trimmed().isEmpty())
        run(statement.join(QLatin1Char('\n')));
}

QString OracleOnSqlite::errorOf(const QString& oracleSql, const Parameters& parameters)
{
    // A statement that succeeds keeps its effect; exceptions not derived from std::runtime_error
    // pass through.
    try {
        run(oracleSql, parameters);
    } catch (const std::runtime_error& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

} // namespace db::oracle::testing
