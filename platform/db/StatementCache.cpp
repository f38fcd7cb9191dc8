#include "platform/db/StatementCache.h"

namespace db {

StatementCache::StatementCache(const StatementTranslator& translator, std::size_t translationLimit,
                               std::size_t statementLimit)
    : m_translator(translator), m_translationLimit(translationLimit), m_statementLimit(statementLimit)
{
}

std::shared_ptr<const oracle::Translation> StatementCache::translation(const QString& sql)
{
    const auto found = m_translationBySql.constFind(sql);
    if (found != m_translationBySql.constEnd()) {
        m_translations.splice(m_translations.begin(), m_translations, *found);
        return m_translations.front().translated;
    }
    auto translated = std::make_shared<const oracle::Translation>(m_translator.translate(sql));
    m_translations.push_front(Translation{sql, translated});
    m_translationBySql.insert(sql, m_translations.begin());
    if (m_translations.size() > m_translationLimit) {
        m_translationBySql.remove(m_translations.back().sql);
        m_translations.pop_back();
    }
    return translated;
}

std::unique_ptr<EngineStatement> StatementCache::take(EngineConnection& connection, const QString& sql,
                                                      const oracle::Translation& translation)
{
    for (auto idle = m_idle.begin(); idle != m_idle.end(); ++idle) {
        if (idle->sql == sql) {
            std::unique_ptr<EngineStatement> statement = std::move(idle->statement);
            m_idle.erase(idle);
            return statement;
        }
    }
    return connection.prepare(translation.sql);
}

void StatementCache::giveBack(const QString& sql, std::unique_ptr<EngineStatement> statement)
{
    if (m_statementLimit == 0)
        return;
    m_idle.push_front(IdleStatement{sql, std::move(statement)});
    if (m_idle.size() > m_statementLimit)
        m_idle.pop_back();
}

void StatementCache::dropStatements()
{
    m_idle.clear();
}

} // namespace db
