/*
 * Builds the exceptions of the data-access layer and the ORA-style text they carry. The message of
 * an EngineError is its entries' messages joined by newlines, fixed at construction, so withSql()
 * and withEntry() build a new error instead of altering the one they are called on.
 */
#include "platform/db/DatabaseError.h"

#include <QStringList>

namespace db {

namespace {

QString joinedMessages(const std::vector<ErrorEntry>& entries)
{
    QStringList messages;
    for (const ErrorEntry& entry : entries)
        messages << entry.message;
    return messages.join(QLatin1Char('\n'));
}

} // namespace

QString oracleMessage(int nativeCode, const QString& detail)
{
    // Code 942 gives ORA-00942, while 12154 already fills the five digits. The detail goes in
    // last, so a %1 inside it stays plain text.
    return QStringLiteral("ORA-%1: %2").arg(nativeCode, 5, 10, QLatin1Char('0')).arg(detail);
}

DatabaseError::DatabaseError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString DatabaseError::message() const
{
    return QString::fromStdString(what());
}

// The base is initialised before the members, so the messages are joined before the entries are
// moved from.
EngineError::EngineError(std::vector<ErrorEntry> entries, QString sql)
    : DatabaseError(joinedMessages(entries)), m_entries(std::move(entries)), m_sql(std::move(sql))
{
}

int EngineError::nativeCode() const
{
    return m_entries.empty() ? 0 : m_entries.front().nativeCode;
}

EngineError EngineError::withSql(const QString& sql) const
{
    return EngineError(m_entries, sql);
}

EngineError EngineError::withEntry(ErrorEntry entry) const
{
    std::vector<ErrorEntry> entries = m_entries;
    entries.push_back(std::move(entry));
    return EngineError(std::move(entries), m_sql);
}

EngineError engineError(int nativeCode, const QString& detail, const QString& sql)
{
    return EngineError({ErrorEntry{oracleMessage(nativeCode, detail), nativeCode}}, sql);
}

} // namespace db
