/*
 * Keeps two lists in order of recent use, one of translations and one of idle prepared statements,
 * each with an index of iterators into it. A caller gets a translation for its SQL, takes a
 * statement for that translation and gives it back under the same one. A taken statement is out of
 * the cache, so no two callers hold it at once. List and index must change together, or an
 * iterator would point to a removed entry.
 */
#include "platform/db/StatementCache.h"

#include <iterator>

namespace db {

StatementCache::StatementCache(const StatementTranslator& translator, std::size_t translationLimit,
                               std::size_t statementLimit)
    : m_translator(&translator), m_translationLimit(translationLimit), m_statementLimit(statementLimit)
{
}

std::shared_ptr<const oracle::Translation> StatementCache::translation(const QString& sql)
{
    const auto found = m_translationBySql.constFind(sql);
    if (found != m_translationBySql.constEnd()) {
        // Splicing moves the node itself, so the iterator in the index stays valid.
        m_translations.splice(m_translations.begin(), m_translations, *found);
        return m_translations.front().translated;
    }
    auto translated = std::make_shared<const oracle::Translation>(m_translator->translate(sql));
    // The text may stand in a module's own read-only data (a literal of its library): the
    // cache outlives the modules, so it keeps a copy of the text that is its own.
    const QString owned(sql.constData(), sql.size());
    m_translations.push_front(Translation{owned, translated});
    m_translationBySql.insert(owned, m_translations.begin());
    // One entry was added, so removing one is enough. With a limit of 0 that is the new entry
    // itself, and the caller still gets its translation through the local pointer.
    if (m_translations.size() > m_translationLimit) {
        m_translationBySql.remove(m_translations.back().sql);
        m_translations.pop_back();
    }
    return translated;
}

std::unique_ptr<EngineStatement> StatementCache::take(EngineConnection& connection,
                                                      const std::shared_ptr<const oracle::Translation>& translation)
{
    // The key is the translation's address, not its SQL: a text translated anew after eviction
    // doesn't find the statements of its former translation.
    const auto found = m_idleByTranslation.find(translation.get());
    if (found == m_idleByTranslation.end())
        return connection.prepare(translation->sql);
    const IdleList::iterator idle = found->second;
    m_idleByTranslation.erase(found);
    std::unique_ptr<EngineStatement> statement = std::move(idle->statement);
    m_idle.erase(idle);
    return statement;
}

void StatementCache::giveBack(const std::shared_ptr<const oracle::Translation>& translation,
                              std::unique_ptr<EngineStatement> statement)
{
    // Returning here destroys the statement, which this method owns: the 17th idle one of a
    // translation goes this way.
    if (m_statementLimit == 0 || m_idleByTranslation.count(translation.get()) >= IdlePerTranslation)
        return;
    m_idle.push_front(IdleStatement{translation, std::move(statement)});
    m_idleByTranslation.emplace(translation.get(), m_idle.begin());
    if (m_idle.size() <= m_statementLimit)
        return;
    const IdleList::iterator oldest = std::prev(m_idle.end());
    auto [first, last] = m_idleByTranslation.equal_range(oldest->translation.get());
    for (; first != last; ++first) {
        // Up to 16 entries share this key, so the iterator picks out the one to remove. The node
        // is erased last, because its translation supplies the key.
        if (first->second == oldest) {
            m_idleByTranslation.erase(first);
            break;
        }
    }
    m_idle.erase(oldest);
}

void StatementCache::dropStatements()
{
    m_idleByTranslation.clear();
    m_idle.clear();
}

void StatementCache::setTranslator(const StatementTranslator& translator)
{
    // Idle statements were prepared from the old translator's SQL, so they go along with its
    // translations. Translations that callers still hold live on through their shared pointers.
    dropStatements();
    m_translationBySql.clear();
    m_translations.clear();
    m_translator = &translator;
}

} // namespace db
