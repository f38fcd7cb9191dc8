#pragma once

#include "platform/db/Binding.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/RowSet.h"
#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {

class Database;

// One table opened by name (as the system writes it: BASIC.要介護者写真):
// a row found by key, or a new row inserted, blob fields included.
//
//   table.open();                 table.open();
//   table.setKey();               table.insert();
//   table.value("ID").setText(id); table.value("ID").setText(id);
//   if (table.gotoKey())          table.value("顔写真").setBlob(bytes);
//       table.field("顔写真")...   table.post();
class Table : public Dataset {
public:
    enum class State { Inactive, Browse, SetKey, Insert };

    Table();
    explicit Table(Database& database, QString tableName = {});
    ~Table() override;

    // Closes the table.
    void setTableName(const QString& tableName);
    const QString& tableName() const { return m_tableName; }

    // Opens the table on its first row (none when it is empty). Throws
    // EngineError when the table does not exist.
    void open();
    void close() override;
    bool isActive() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    // Key search: setKey(), a value for each key field, gotoKey().
    void setKey();
    // Finds the first row whose key fields equal the values given (a null
    // value matches no row); it becomes the current row. False when there is
    // none: then eof() is true.
    bool gotoKey();

    // A new row: insert() (or append(): rows have no order), values, post().
    void insert();
    void append();
    // Writes the new row; throws EngineError when the engine refuses it. The
    // row as posted (fields not given are null) becomes the current row.
    void post();
    // Leaves the key or insert state without searching or writing.
    void cancel();

    // The value of a field for the key search or the new row; throws
    // DatabaseError when the table has no such field or is in neither state.
    Binding value(const QString& fieldName);

    // --- The current row.
    bool eof() const;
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

    QString m_tableName;
    State m_state = State::Inactive;
    RowSet m_current;  // the columns, and the current row when there is one
    std::vector<std::optional<Value>> m_edit;  // key or new-row values, per column
};

} // namespace db
