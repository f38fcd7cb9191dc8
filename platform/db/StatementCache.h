#pragma once

#include "platform/db/Engine.h"
#include "platform/db/StatementTranslator.h"

#include <QHash>
#include <QString>

#include <list>
#include <memory>
#include <unordered_map>

namespace db {

// What one connection keeps so that a statement run again is cheap: the
// translations of recent statements, keyed by the SQL as the system wrote it,
// and the idle prepared engine statements of those translations. The least
// recently used entries make way when a cache is full. A few idle statements
// of one translation are kept (a table's many batches of held rows take
// several at once): a statement given back beyond them is let go, so that they
// do not push out the statements of other translations.
class StatementCache {
public:
    static constexpr std::size_t IdlePerTranslation = 16;

    StatementCache(const StatementTranslator& translator, std::size_t translationLimit,
                   std::size_t statementLimit);

    // The statement's translation; throws EngineError when it has none.
    std::shared_ptr<const oracle::Translation> translation(const QString& sql);

    // A prepared statement of the translation: an idle one when there is one,
    // else a new one prepared on the connection. The caller gives it back when
    // done.
    std::unique_ptr<EngineStatement> take(EngineConnection& connection,
                                          const std::shared_ptr<const oracle::Translation>& translation);
    void giveBack(const std::shared_ptr<const oracle::Translation>& translation,
                  std::unique_ptr<EngineStatement> statement);

    // Drops the prepared statements (before their connection closes).
    void dropStatements();

    // Translates with another translator from now on (a connection moved to
    // another engine): every translation kept so far is forgotten. Only while
    // no prepared statement is kept (after dropStatements).
    void setTranslator(const StatementTranslator& translator);

private:
    struct Translation {
        QString sql;
        std::shared_ptr<const oracle::Translation> translated;
    };
    // An idle statement holds its translation, so that the translation's
    // address, which finds it, names no other translation while it waits.
    struct IdleStatement {
        std::shared_ptr<const oracle::Translation> translation;
        std::unique_ptr<EngineStatement> statement;
    };
    using IdleList = std::list<IdleStatement>;

    const StatementTranslator* m_translator;
    const std::size_t m_translationLimit;
    const std::size_t m_statementLimit;
    std::list<Translation> m_translations;  // most recently used first
    QHash<QString, std::list<Translation>::iterator> m_translationBySql;
    IdleList m_idle;  // most recently given back first
    std::unordered_multimap<const oracle::Translation*, IdleList::iterator> m_idleByTranslation;
};

} // namespace db
