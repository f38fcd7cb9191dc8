#include "platform/db/Query.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/NameMatching.h"

namespace db {

namespace {

// The text with its translation when the database made it (current); a text that could not
// be translated is run for the database's error naming it, and one translated by another
// database (the query moved since) is translated for this one.
Database::Result runText(Database& database, const QString& text,
                         const std::shared_ptr<const oracle::Translation>& translation, bool current,
                         const std::vector<Value>& values, Database::Fetch fetch)
{
    if (!translation || !current)
        return database.run(text, values, fetch);
    return database.run(text, translation, values, fetch);
}

} // namespace

Query::Query() : Dataset(nullptr) {}

Query::Query(Database& database) : Dataset(&database) {}

Query::~Query() = default;

void Query::clearSql()
{
    m_lines.clear();
    sqlChanged();
}

void Query::addSql(const QString& line)
{
    m_lines << line;
    sqlChanged();
}

void Query::setSql(const QString& text)
{
    // A text of one line (as the writers of many rows make, some thousand characters long)
    // is kept as it is, not split and joined again.
    if (!text.contains(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r'))) {
        m_lines = QStringList{text};
        sqlChanged();
        return;
    }
    m_lines = text.split(QLatin1Char('\n'));
    for (QString& line : m_lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    sqlChanged();
}

QString Query::sqlText() const
{
    return m_text;
}

int Query::NameLookups::expected(const QString& name)
{
    if (m_next >= m_lookups.size() || m_lookups[m_next].name != name)
        return -1;
    return m_lookups[m_next++].position;
}

void Query::NameLookups::found(const QString& name, int position, std::size_t limit)
{
    // What was expected here is replaced: a caller that binds in another order each time
    // looks its names up as if none were kept. One that binds again and again without
    // running keeps no more than the limit.
    if (m_next < m_lookups.size())
        m_lookups[m_next] = {name, position};
    else if (m_lookups.size() < limit)
        m_lookups.push_back({name, position});
    else
        return;
    ++m_next;
}

void Query::NameLookups::forget()
{
    m_lookups.clear();
    m_next = 0;
}

void Query::sqlChanged()
{
    close();
    QString text = m_lines.size() == 1 ? m_lines.front() : m_lines.join(QLatin1Char('\n'));
    // The same text set again (a writer that runs one statement row after row sets it for
    // each) keeps the translation this database made of it; the values are forgotten.
    // (A text given again as the same string is known equal without reading its characters.)
    const bool same = text.size() == m_text.size() && (text.constData() == m_text.constData() || text == m_text);
    if (m_translation && m_translationCurrent && same) {
        m_values.assign(std::size_t(m_translation->parameterNames.size()), Value());
        m_names.restart();
        return;
    }
    m_text = std::move(text);
    m_translation.reset();
    m_translationFailed = false;
    m_values.clear();
    m_names.forget();
}

bool Query::prepareParameters()
{
    if (m_translation)
        return true;
    if (m_translationFailed)
        return false;
    try {
        m_translation = requireDatabase().translate(sqlText());
        m_translationCurrent = true;
    } catch (const EngineError&) {
        m_translationFailed = true;
        return false;
    }
    m_values.assign(std::size_t(m_translation->parameterNames.size()), Value());
    return true;
}

QString Query::engineSql()
{
    return prepareParameters() ? m_translation->sql : QString();
}

oracle::StatementKind Query::statementKind()
{
    return prepareParameters() ? m_translation->kind : oracle::StatementKind::Other;
}

QStringList Query::parameterNames()
{
    return prepareParameters() ? m_translation->parameterNames : QStringList();
}

Binding Query::parameter(const QString& name)
{
    if (!prepareParameters())
        return Binding(m_discardedValue);
    if (const int known = m_names.expected(name); known >= 0)
        return Binding(m_values[std::size_t(known)]);
    const QString plainName = withoutDoubleQuotes(name);
    const int position = m_translation->parameterPosition(plainName);
    if (position >= 0) {
        // Room for each parameter named twice (by name and by its quoted name, say).
        m_names.found(name, position, 2 * m_values.size());
        return Binding(m_values[std::size_t(position)]);
    }
    throw DatabaseError(QStringLiteral("Parameter '%1' not found.").arg(plainName));
}

Binding Query::parameterAt(int position)
{
    if (!prepareParameters())
        return Binding(m_discardedValue);
    if (position < 0 || std::size_t(position) >= m_values.size())
        throw DatabaseError(QStringLiteral("The statement has no parameter %1.").arg(position + 1));
    return Binding(m_values[std::size_t(position)]);
}

void Query::open()
{
    close();
    Database& database = requireDatabase();
    prepareParameters();
    m_names.restart();
    m_cursor = RowCursor(runText(database, m_text, m_translation, m_translationCurrent, m_values, Database::Fetch::AllRows).rows);
    m_active = true;
}

qint64 Query::execute()
{
    close();
    Database& database = requireDatabase();
    prepareParameters();
    m_names.restart();
    return runText(database, m_text, m_translation, m_translationCurrent, m_values, Database::Fetch::NoRows).rowsAffected;
}

void Query::openOn(RowSet rows)
{
    close();
    m_cursor = RowCursor(std::move(rows));
    m_active = true;
}

void Query::close()
{
    m_active = false;
    m_cursor = RowCursor();
}

bool Query::eof() const
{
    return m_cursor.eof();
}

bool Query::bof() const
{
    return m_cursor.bof();
}

void Query::first()
{
    m_cursor.first();
}

void Query::next()
{
    m_cursor.next();
}

void Query::prior()
{
    m_cursor.prior();
}

int Query::recordCount() const
{
    return m_cursor.recordCount();
}

int Query::fieldCount() const
{
    return m_cursor.fieldCount();
}

QStringList Query::fieldNames() const
{
    return m_cursor.fieldNames();
}

bool Query::hasField(const QString& name) const
{
    return m_cursor.columnIndex(name).has_value();
}

Field Query::field(const QString& name) const
{
    const std::optional<int> index = m_cursor.columnIndex(name);
    if (!index)
        throw DatabaseError(QStringLiteral("Field '%1' not found.").arg(name));
    return m_cursor.field(*index);
}

Field Query::field(int index) const
{
    return m_cursor.field(index);
}

} // namespace db
