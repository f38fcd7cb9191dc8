#pragma once

#include "platform/db/Binding.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/RowCursor.h"
#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace db {

class Database;
class RowStream;

// One table opened by name (as the system writes it: BASIC.要介護者写真):
// its rows walked, a row found by key, or a new row inserted, blob fields
// included.
//
//   table.open();                 table.open();
//   table.setKey();               table.insert();
//   table.value("ID").setText(id); table.value("ID").setText(id);
//   if (table.gotoKey())          table.value("顔写真").setBlob(bytes);
//       table.field("顔写真")...   table.post();
//
//   for (table.open(); !table.eof(); table.next()) ...
//
// Opening, or finding a key, reads the first row only: finding or adding one
// row never reads the whole table, and posting a row reads none. The other
// rows are read as the walk leaves the first row and goes on, a few at a
// time, by running the select again; the walk is the first row, then each
// other row once, whatever order the engine gives them in that time.
class Table : public Dataset {
public:
    enum class State { Inactive, Browse, SetKey, Insert };

    Table();
    explicit Table(Database& database, QString tableName = {});
    ~Table() override;

    // Closes the table.
    void setTableName(const QString& tableName);
    const QString& tableName() const { return m_tableName; }

    // Opens the table on its first row (none when it is empty); its rows are
    // all the table holds, in no promised order. Throws EngineError when the
    // table does not exist.
    void open();
    void close() override;
    bool isActive() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    // Key search: setKey(), a value for each key field, gotoKey().
    void setKey();
    // Finds the rows whose key fields equal the values given (a null value
    // matches no row); the first of them becomes the current row, and they are
    // the rows walked from it. False when there is none: then eof() is true.
    bool gotoKey();

    // A new row: insert() (or append(): rows have no order), values, post().
    void insert();
    void append();
    // Writes the new row; throws EngineError when the engine refuses it. The
    // row as posted (fields not given are null) becomes the current and only
    // row.
    void post();
    // Leaves the key or insert state without searching or writing.
    void cancel();

    // The value of a field for the key search or the new row; throws
    // DatabaseError when the table has no such field or is in neither state.
    Binding value(const QString& fieldName);

    // --- The walk, in the browse state. Moving past the last row sets eof()
    // and keeps the last row current; moving before the first sets bof(). The
    // rest of the rows are read as next() goes past the rows read so far:
    // throws EngineError when that fails (DatabaseError when the table's
    // columns changed meanwhile).
    bool eof() const;
    bool bof() const;
    void first();
    void next();
    void prior();

    // --- The current row.
    int fieldCount() const;
    QStringList fieldNames() const;
    bool hasField(const QString& name) const;
    // Throws DatabaseError when the table has no such field.
    Field field(const QString& name) const;
    Field field(int index) const;

private:
    void requireState(State state, const char* operation) const;
    int columnIndex(const QString& name) const;
    void startEditing(State state);
    QString quotedColumn(int index) const;
    // Runs the select of the rows to walk (`sql` with `conditions`),
    // reading its first row only.
    void readFirstRow(const QString& conditions, std::vector<Value> values);
    // Reads the next row of the walk after the rows read so far, if any.
    void readNextRow();

    QString m_tableName;
    State m_state = State::Inactive;
    RowCursor m_rows;  // the columns, and the rows read so far
    // The select of the rows to walk while only its first row has been read.
    struct PendingSelect {
        QString sql;
        std::vector<Value> values;
    };
    std::optional<PendingSelect> m_rest;
    // The rest of the rows while they are read, and the first row's values
    // while the one equal to it has not come again.
    std::unique_ptr<RowStream> m_stream;
    std::optional<std::vector<Value>> m_firstRow;
    std::vector<std::optional<Value>> m_edit;  // key or new-row values, per column
};

} // namespace db
