#pragma once

#include "platform/db/Binding.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/RowCursor.h"
#include "platform/db/StatementTranslator.h"
#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace db {

class Database;

// One SQL statement of the system's dialect on a database: its text as lines,
// its parameters by name, and after open() the rows it gave with a cursor on
// them.
//
// Parameters are addressed by the names written after the colons (:名,
// :"名"); the quotes are no part of the name, ASCII letters compare without
// case, and a name used several times in the statement is one parameter.
// A parameter given no value is null.
class Query : public Dataset {
public:
    Query();
    explicit Query(Database& database);
    ~Query() override;

    // --- The SQL text. Changing it closes the query and forgets the values.
    void clearSql();
    void addSql(const QString& line);
    void setSql(const QString& text);
    const QStringList& sqlLines() const { return m_lines; }
    // The lines joined by line feeds: the statement that runs.
    QString sqlText() const;
    // The text the engine runs, or empty when the statement cannot be translated.
    QString engineSql();
    // What the statement does (Other when it cannot be translated).
    oracle::StatementKind statementKind();

    // --- Parameters.
    QStringList parameterNames();
    // The parameter of that name; throws DatabaseError when the statement has
    // none. (A statement that cannot be translated takes any name: it fails
    // when it runs.)
    Binding parameter(const QString& name);
    // The parameter at that place (from 0) of parameterNames(), for a writer that made the
    // text and knows its order; throws DatabaseError outside them.
    Binding parameterAt(int position);

    // --- Running. Both throw EngineError (with the SQL text) when the
    // engine fails, DatabaseError without a database.
    // Runs the statement and reads its rows; the cursor is on the first row.
    void open();
    // Runs the statement; the rows changed by an insert, update or delete.
    qint64 execute();
    void close() override;
    // Stands the query on rows another statement read (one statement read for several
    // readers): open and on the first row, with nothing run.
    void openOn(RowSet rows);
    bool isActive() const { return m_active; }

    // --- The cursor (on an open query). Moving past the last row sets eof()
    // and keeps the last row current; moving before the first sets bof().
    bool eof() const;
    bool bof() const;
    void first();
    void next();
    void prior();
    int recordCount() const;

    // --- Fields of the current row; all null when there are no rows.
    int fieldCount() const;
    QStringList fieldNames() const;
    bool hasField(const QString& name) const;
    // The position of the first field of that name; none when there is none.
    std::optional<int> fieldIndex(const QString& name) const { return m_cursor.columnIndex(name); }
    // Throws DatabaseError when the query has no such field.
    Field field(const QString& name) const;
    Field field(int index) const;
    // The value of the current row in place, without the field around it (for
    // readers that copy many rows).
    const Value& value(int index) const { return m_cursor.value(index); }

private:
    // The places of the names a caller binds, in the order it bound them since the statement
    // last ran: a caller that binds by name before each run names them in the same order
    // again, and the next name is then found by comparing it with the one expected (the
    // text as given, so equal names are the same parameter).
    class NameLookups {
    public:
        // The place of the name when it is the one expected next; -1 otherwise.
        int expected(const QString& name);
        // The name bound next was found at that place; kept while fewer than `limit` are.
        void found(const QString& name, int position, std::size_t limit);
        // The statement runs: the names are bound again from the first.
        void restart() { m_next = 0; }
        // The statement is another one: nothing learnt holds.
        void forget();

    private:
        struct Lookup {
            QString name;
            int position;
        };
        std::vector<Lookup> m_lookups;
        std::size_t m_next = 0;
    };

    void sqlChanged();
    void databaseChanged() override { m_translationCurrent = false; }
    // Translates the text once per text; false when it cannot be translated.
    bool prepareParameters();

    QStringList m_lines;
    QString m_text;  // the lines joined
    std::shared_ptr<const oracle::Translation> m_translation;
    bool m_translationCurrent = false;  // m_translation is the present database's
    bool m_translationFailed = false;
    std::vector<Value> m_values;  // one per placeholder
    NameLookups m_names;          // of m_translation
    Value m_discardedValue;       // target of bindings of an untranslatable statement

    bool m_active = false;
    RowCursor m_cursor;
};

} // namespace db
