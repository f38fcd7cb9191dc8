/*
 * Runs a statement, keeps its whole result in memory and lets callers walk all of it or one
 * recipient's part. Parameter values are matched by name to the positions the translated statement
 * expects. Cursors and fields only point into the rows read, so the rows object must stay alive
 * and in place while they are used. Column lookups remember the names asked for, because loaders
 * ask for the same ones on every row.
 */
#include "calc/StatementRows.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/NameMatching.h"

namespace carecalc {

StatementParameters::StatementParameters(const std::vector<StatementParameter>& parameters)
    : m_parameters(parameters)
{
    // A statement for many recipients has hundreds of parameters: the names are put in a
    // table once for every statement of the read.
    m_byName.reserve(qsizetype(parameters.size()));
    for (const auto& [given, value] : parameters)
        m_byName.insert(given, &value);  // a later value of a name wins
}

// The table of folded names is built only when an exact match fails. If two given names differ
// only in case, a third spelling finds the later one.
const db::Value* StatementParameters::find(const QString& name) const
{
    if (const auto exact = m_byName.constFind(name); exact != m_byName.constEnd())
        return *exact;
    if (m_byFoldedName.isEmpty()) {
        for (const auto& [given, value] : m_parameters)
            m_byFoldedName.insert(db::foldedName(given), &value);
    }
    if (const auto folded = m_byFoldedName.constFind(db::foldedName(name)); folded != m_byFoldedName.constEnd())
        return *folded;
    return nullptr;
}

// The temporary parameter object lives until the delegated constructor returns, which is long
// enough because the values are copied there.
StatementRows::StatementRows(db::Database& database, const QString& sql,
                             const std::vector<StatementParameter>& parameters)
    : StatementRows(database, sql, StatementParameters(parameters))
{
}

StatementRows::StatementRows(db::Database& database, const QString& sql, const StatementParameters& parameters)
{
    const auto translation = database.translate(sql);
    // One slot per position: a name used twice in the statement is filled in twice, and a name not
    // given leaves its slot null.
    std::vector<db::Value> values(std::size_t(translation->parameterNames.size()));
    for (std::size_t position = 0; position < values.size(); ++position) {
        if (const db::Value* value = parameters.find(translation->parameterNames[qsizetype(position)]))
            values[position] = *value;
    }
    m_rows = database.run(sql, values, db::Database::Fetch::AllRows).rows;
}

int StatementRows::column(const QString& name) const
{
    const QChar* const characters = name.constData();
    const auto isThisText = [&](const KnownName& known) {
        return known.name.constData() == characters && known.name.size() == name.size()
               && QStringView(known.name) == QStringView(name);
    };
    // If A, B and C are asked for on each row, A is found by the scan below, which points the
    // guess at B; B and C then match at once.
    if (m_next < m_columns.size() && isThisText(m_columns[m_next]))
        return m_columns[m_next++].column;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (isThisText(m_columns[i])) {
            m_next = i + 1;
            return m_columns[i].column;
        }
    }
    // Texts made afresh for each asking are not kept beyond a few for every column.
    const auto remember = [this, &name](int column) {
        // With 10 columns at most 48 names are kept. Beyond that the column is still returned,
        // only not remembered.
        if (m_columns.size() < std::size_t(4 * m_rows.columnCount() + 8))
            m_columns.push_back({name, column});
        return column;
    };
    for (const KnownName& known : m_columns) {
        // The column number is passed by value, since adding to the list may move the entry this
        // reference points to.
        if (known.name == name)
            return remember(known.column);
    }
    const std::optional<int> index = m_rows.columnIndex(db::withoutDoubleQuotes(name));
    if (!index)
        throw db::DatabaseError(QStringLiteral("Field '%1' not found.").arg(name));
    return remember(*index);
}

RowField StatementRows::nullField(int column) const
{
    // Static because the field returned keeps a pointer to the value.
    static const db::Value none;
    return RowField(none, m_rows.column(column));
}

RowCursor::RowCursor(const StatementRows& rows) : m_rows(&rows), m_count(rows.rowCount()) {}

// The end pointer is one past the last index. Both pointers may be null when no row was grouped;
// the count is then 0 and field() answers before using them.
RowCursor::RowCursor(const StatementRows& rows, const int* first, const int* last)
    : m_rows(&rows), m_indices(first), m_count(int(last - first))
{
}

RowField RowCursor::field(const QString& name) const
{
    // Looked up before the empty check, so a misspelt name throws even when the statement returned
    // no rows.
    const int column = m_rows->column(name);
    if (m_count == 0)
        return m_rows->nullField(column);
    const int position = m_position < m_count ? m_position : m_count - 1;
    return m_rows->field(m_indices != nullptr ? m_indices[position] : position, column);
}

// A counting sort in two passes. For rows owned by recipients 1, 0, 1 the counts 0, 1, 2 add up to
// the starts 0, 1, 3, and the order becomes 1, 0, 2: recipient 0 has row 1, recipient 1 has rows 0
// and 2.
RecipientRowGroups::RecipientRowGroups(const StatementRows& rows, int idColumn, const QHash<QString, int>& recipients)
{
    std::vector<int> owner(std::size_t(rows.rowCount()), -1);
    m_starts.assign(std::size_t(recipients.size()) + 1, 0);
    for (int row = 0; row < rows.rowCount(); ++row) {
        const auto found = recipients.constFind(rows.field(row, idColumn).asText());
        if (found == recipients.constEnd())
            continue;
        owner[std::size_t(row)] = *found;
        ++m_starts[std::size_t(*found) + 1];
    }
    for (std::size_t index = 1; index < m_starts.size(); ++index)
        m_starts[index] += m_starts[index - 1];
    m_order.assign(std::size_t(m_starts.back()), 0);
    // A copy of the starts serves as the write positions, as the originals must still mark each
    // recipient's range. Going through the rows in ascending order keeps the statement's order
    // within a recipient.
    std::vector<int> next(m_starts.begin(), m_starts.end() - 1);
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (const int recipient = owner[std::size_t(row)]; recipient >= 0)
            m_order[std::size_t(next[std::size_t(recipient)]++)] = row;
    }
}

} // namespace carecalc
