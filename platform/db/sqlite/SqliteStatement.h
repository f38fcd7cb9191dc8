#pragma once

#include "platform/db/Engine.h"
#include "platform/db/sqlite/ColumnTypes.h"

#include <QByteArray>
#include <QStringView>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db::sqlite {

// The UTF-8 bytes of a text into `utf8` (its allocation reused where it has room): the same
// bytes as QString::toUtf8 gives.
void writeUtf8(QStringView text, QByteArray& utf8);

// A prepared statement of SQLite. Dates are REAL day counts (TDateTime) in
// columns declared DATE; a date-time is bound as such a REAL.
//
// A text of several statements (some Oracle statements need more than one on
// this engine) runs them in order, each prepared only when the ones before it
// have run, so that a statement can use what the one before it created; the
// rows are those of the last.
class SqliteStatement final : public EngineStatement {
public:
    // Prepares the SQL; throws EngineError. Each row stepped to is counted in
    // *rowsReceived when given (it outlives the statement). A statement steps as the
    // connection's running statement when `running` is given (it outlives the statement).
    SqliteStatement(sqlite3* connection, const QString& sql, qint64* rowsReceived = nullptr,
                    RunningStatement* running = nullptr);
    ~SqliteStatement() override;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bind(int position, const Value& value) override;
    bool step() override;
    void reset() override;

    int columnCount() const override;
    QString columnName(int index) const override;
    bool columnDeclaredDate(int index) const override;
    Value column(int index) const override;

    qint64 rowsChanged() const override { return m_rowsChanged; }

private:
    // Prepares the statement at `offset` of the text; sets the offset of the
    // rest. No statement (only blanks and comments) gives null.
    sqlite3_stmt* prepareAt(int offset, int& restOffset) const;
    void bindTo(sqlite3_stmt* statement, int position, const Value& value) const;
    // Binds a text without the engine copying it: its bytes are kept with the statement.
    void bindKeptText(int position, const QString& value);
    // Several statements: runs all but the last, prepares the last.
    void runLeadingStatements();
    bool runStep(sqlite3_stmt* statement);

    sqlite3* m_connection;
    qint64* m_rowsReceived;
    RunningStatement* m_running;
    // What the statement's runs learnt of the columns it writes; a text of several
    // statements prepares them at each run and keeps nothing.
    WrittenColumns m_written;
    QByteArray m_text;
    sqlite3_stmt* m_statement = nullptr;  // the statement whose rows are read
    bool m_sequence = false;
    bool m_sequenceStarted = false;
    std::vector<Value> m_values;  // the bound values of a sequence, by position - 1
    std::vector<QByteArray> m_keptTexts;  // the bytes of the texts bound, by position - 1
    QByteArray m_spareText;               // bytes no position is bound to, written next
    bool m_deletes = false;
    qint64 m_rowsChanged = 0;
};

} // namespace db::sqlite
