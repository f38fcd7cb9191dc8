/*
 * Walks one table's rows with generated selects, and finds or inserts a row from values gathered
 * per column. Opening and key searching share one first-row read, which also leaves a pending
 * select for the other rows; moving past the last row read runs that select as a stream and adds
 * its rows one at a time to the cursor. Key search and insert share one edit buffer with a slot
 * per column, so the table has to be open before either starts. The state decides which calls are
 * accepted.
 */
#include "platform/db/Table.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/NameMatching.h"

namespace db {

namespace {

// Copies a row of the cursor into the form the stream delivers, so that the two can be compared
// with ==.
std::vector<Value> rowValues(const RowSet& rows, int row)
{
    std::vector<Value> values;
    values.reserve(std::size_t(rows.columnCount()));
    for (int column = 0; column < rows.columnCount(); ++column)
        values.push_back(rows.field(row, column).value());
    return values;
}

// The condition that keeps the first row only (the engine sends no other).
const QString FirstRowOnly = QStringLiteral("rownum <= 1");

} // namespace

Table::Table() : Dataset(nullptr) {}

Table::Table(Database& database, QString tableName) : Dataset(&database), m_tableName(std::move(tableName)) {}

Table::~Table() = default;

void Table::setTableName(const QString& tableName)
{
    // The rows, columns and edit values held belong to the old name, so they go before the name
    // changes.
    close();
    m_tableName = tableName;
}

void Table::open()
{
    close();
    requireDatabase();
    if (m_tableName.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("The table has no name."));
    // The state becomes Browse only once the select has succeeded: a failed open leaves the table
    // inactive.
    readFirstRow(QString(), {});
    m_state = State::Browse;
}

void Table::close()
{
    m_state = State::Inactive;
    m_rows = RowCursor();
    m_rest.reset();
    m_stream.reset();
    m_firstRow.reset();
    m_edit.clear();
}

void Table::readFirstRow(const QString& conditions, std::vector<Value> values)
{
    // The walk's rows: the first row read alone, the rest once the walk leaves it.
    const QString select = QStringLiteral("select * from ") + m_tableName;
    // For the condition "ID" = :k1 this select ends in: where "ID" = :k1 and rownum <= 1. The
    // pending select below has the same condition without the row limit.
    const QString first = select + QStringLiteral(" where ")
        + (conditions.isEmpty() ? FirstRowOnly : conditions + QStringLiteral(" and ") + FirstRowOnly);
    // The earlier walk is dropped before the select runs, so that a failing select cannot leave
    // its stream or pending select to feed rows into the new walk.
    m_stream.reset();
    m_firstRow.reset();
    m_rest.reset();
    m_rows = RowCursor(requireDatabase().run(first, values, Database::Fetch::FirstRow).rows);
    // Without a first row nothing is left pending, and next() never runs a second select. The
    // values are moved only here, after the first select has used them.
    if (m_rows.recordCount() > 0) {
        m_rest = PendingSelect{conditions.isEmpty() ? select : select + QStringLiteral(" where ") + conditions,
                               std::move(values)};
    }
}

// The engine may give the rows in another order the second time (a scan that
// starts elsewhere, rows moved by updates), so the first row is looked for by
// its values rather than taken to come first, and left out once. When it is
// gone (changed or deleted meanwhile), every row read the second time follows
// it.
void Table::readNextRow()
{
    if (m_rest) {
        // Taken out before the stream opens, so the second select is started at most once per
        // walk.
        const PendingSelect rest = std::move(*m_rest);
        m_rest.reset();
        m_stream = requireDatabase().openRowStream(rest.sql, rest.values);
        // Streamed rows are compared and appended by position, so they need as many values as the
        // first read had columns.
        if (int(m_stream->columns().size()) != m_rows.fieldCount()) {
            m_stream.reset();
            throw DatabaseError(QStringLiteral("The table's columns changed while its rows were walked."));
        }
        m_firstRow = rowValues(m_rows.rows(), 0);
    }
    if (!m_stream)
        return;
    while (std::optional<std::vector<Value>> row = m_stream->next()) {
        // Only one equal row is left out; later duplicates are real rows. With A read first and a
        // stream of B, A, A, the walk is A, B, A.
        if (m_firstRow && *row == *m_firstRow) {
            m_firstRow.reset();
            continue;
        }
        m_rows.appendRow(std::move(*row));
        return;
    }
    // Every row is read: the engine's cursor goes.
    m_stream.reset();
    m_firstRow.reset();
}

void Table::requireState(State state, const char* operation) const
{
    // A closed table is tested first to get its own message; otherwise it would be reported as
    // being in the wrong state.
    if (m_state == State::Inactive)
        throw DatabaseError(QStringLiteral("Table %1 is not open (%2).").arg(m_tableName, QLatin1String(operation)));
    if (m_state != state)
        throw DatabaseError(QStringLiteral("Table %1 is not in the state for %2.").arg(m_tableName, QLatin1String(operation)));
}

void Table::startEditing(State state)
{
    if (m_state == State::Inactive)
        throw DatabaseError(QStringLiteral("Table %1 is not open.").arg(m_tableName));
    // An empty slot means that the field was not given, which differs from a slot holding a null
    // value. Starting again, even in the middle of another edit, drops the values given so far.
    m_edit.assign(std::size_t(m_rows.fieldCount()), std::nullopt);
    m_state = state;
}

void Table::setKey()
{
    startEditing(State::SetKey);
}

void Table::insert()
{
    startEditing(State::Insert);
}

void Table::append()
{
    insert();
}

void Table::cancel()
{
    // In other states this does nothing; above all, a closed table must not come back as browsing.
    if (m_state == State::SetKey || m_state == State::Insert) {
        m_edit.clear();
        m_state = State::Browse;
    }
}

int Table::columnIndex(const QString& name) const
{
    const std::optional<int> index = m_rows.columnIndex(name);
    if (!index)
        throw DatabaseError(QStringLiteral("Table %1 has no field '%2'.").arg(m_tableName, name));
    return *index;
}

QString Table::quotedColumn(int index) const
{
    // The name is the one the engine reported, not the caller's spelling; quoting keeps its case
    // and its non-ASCII letters.
    return QLatin1Char('"') + m_rows.rows().column(index).name + QLatin1Char('"');
}

Binding Table::value(const QString& fieldName)
{
    if (m_state != State::SetKey && m_state != State::Insert)
        throw DatabaseError(QStringLiteral("Table %1 is not searching a key or inserting a row.").arg(m_tableName));
    std::optional<Value>& slot = m_edit[std::size_t(columnIndex(fieldName))];
    // Asking for a field is enough to count it as given: it is null until something is written to
    // it.
    if (!slot)
        slot = Value();
    return Binding(*slot);
}

bool Table::gotoKey()
{
    requireState(State::SetKey, "a key search");
    QStringList conditions;
    std::vector<Value> values;
    for (int index = 0; index < int(m_edit.size()); ++index) {
        if (!m_edit[std::size_t(index)])
            continue;
        values.push_back(*m_edit[std::size_t(index)]);
        // The number counts the values given, not the columns: with only columns 0 and 3 given,
        // the names are :k1 and :k2, in the order of the values.
        conditions << QStringLiteral("%1 = :k%2").arg(quotedColumn(index)).arg(values.size());
    }
    // Thrown before anything is changed, so the table is still in the key state and values can yet
    // be given.
    if (conditions.isEmpty())
        throw DatabaseError(QStringLiteral("No key value was given for table %1.").arg(m_tableName));
    // From here the search is over whatever happens: if the select fails, the table is browsing
    // and its key values are gone.
    m_edit.clear();
    m_state = State::Browse;
    readFirstRow(conditions.join(QStringLiteral(" and ")), std::move(values));
    return !m_rows.eof();
}

void Table::post()
{
    requireState(State::Insert, "posting a row");
    QStringList columns;
    QStringList placeholders;
    std::vector<Value> values;
    // Holds a value for every column, null unless given, while the list above holds the given ones
    // only. With the second of three columns given as x, the statement binds x alone and the
    // posted row is null, x, null.
    std::vector<Value> posted(m_edit.size());
    for (int index = 0; index < int(m_edit.size()); ++index) {
        if (!m_edit[std::size_t(index)])
            continue;
        values.push_back(*m_edit[std::size_t(index)]);
        posted[std::size_t(index)] = values.back();
        columns << quotedColumn(index);
        placeholders << QStringLiteral(":v%1").arg(values.size());
    }
    if (columns.isEmpty() && m_rows.fieldCount() > 0) {
        // A row of nulls: name one column so that the statement is valid.
        columns << quotedColumn(0);
        placeholders << QStringLiteral("null");
    }
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(m_tableName, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
    // Runs before any member changes: when it fails, the table stays in the insert state with its
    // values, and can be posted again or cancelled.
    requireDatabase().run(sql, values, Database::Fetch::NoRows);

    // The columns are copied from the old cursor before it is replaced, so field lookups work on
    // the posted row. That row is built from the values sent, not read back from the engine.
    std::vector<RowSet::Column> meta;
    for (int index = 0; index < m_rows.fieldCount(); ++index)
        meta.push_back(m_rows.rows().column(index));
    RowSet postedRow(std::move(meta));
    postedRow.appendRow(std::move(posted));
    m_rows = RowCursor(std::move(postedRow));
    // What remained of the earlier walk is dropped, or next() would add its rows after the posted
    // one.
    m_rest.reset();
    m_stream.reset();
    m_firstRow.reset();
    m_edit.clear();
    m_state = State::Browse;
}

bool Table::eof() const
{
    // A closed table counts as at its end, so a loop over it stops at once instead of throwing.
    return m_state == State::Inactive || m_rows.eof();
}

bool Table::bof() const
{
    return m_state == State::Inactive || m_rows.bof();
}

void Table::first()
{
    requireState(State::Browse, "moving to the first row");
    m_rows.first();
}

void Table::next()
{
    requireState(State::Browse, "moving to the next row");
    // Reads on only from the last row held; after first() or prior() the rows already read are
    // walked again from memory. When no row is added, the cursor's own move passes the end.
    if (!m_rows.eof() && m_rows.position() + 1 >= m_rows.recordCount())
        readNextRow();
    m_rows.next();
}

void Table::prior()
{
    requireState(State::Browse, "moving to the previous row");
    m_rows.prior();
}

int Table::fieldCount() const
{
    return m_rows.fieldCount();
}

QStringList Table::fieldNames() const
{
    return m_rows.fieldNames();
}

bool Table::hasField(const QString& name) const
{
    return m_rows.columnIndex(name).has_value();
}

Field Table::field(const QString& name) const
{
    return field(columnIndex(name));
}

Field Table::field(int index) const
{
    return m_rows.field(index);
}

} // namespace db
