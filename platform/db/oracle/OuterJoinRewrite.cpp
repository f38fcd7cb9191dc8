/*
 * Turns Oracle's (+) conditions into a tree of LEFT and CROSS joins. run splits WHERE into its AND
 * terms, moves the terms with a marked column to the ON condition of the table they mark, and
 * orders the tables so that an optional one comes after the tables its conditions mention. The
 * joined tree then replaces the FROM list, and the terms without marks become the new WHERE.
 * Conditions that cannot be expressed this way end in a TranslationError.
 */
#include "platform/db/oracle/Rewrites.h"

#include "platform/db/oracle/Translator.h"

#include <set>

namespace db::oracle {

namespace {

struct Reference {
    int table; // index in the FROM list, -1 when not found there
    bool marked;
    int position;
};

// Serves one run over one SelectCore, which it changes in place. m_names runs parallel to the FROM
// list, so an index found by tableOf also selects the entries of the vectors in run.
class OuterJoinRewriter {
public:
    OuterJoinRewriter(SelectCore& core, const QString& sql) : m_core(core), m_sql(sql) {}

    void run()
    {
        // Without a mark, FROM and WHERE stay exactly as parsed.
        if (!m_core.where || !containsMark(*m_core.where))
            return;
        for (const auto& ref : m_core.from) {
            if (ref->kind == TableRef::Kind::Join)
                fail(ref->position, QStringLiteral("(+) outer joins cannot be mixed with JOIN clauses"));
        }
        const int count = static_cast<int>(m_core.from.size());
        m_names.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const auto exposed = m_core.from[static_cast<size_t>(i)]->exposedName();
            if (exposed)
                m_names[static_cast<size_t>(i)] = exposed->key();
        }

        std::vector<ExprPtr> plain;
        std::vector<std::vector<ExprPtr>> onTerms(static_cast<size_t>(count));
        std::vector<std::set<int>> dependencies(static_cast<size_t>(count));
        std::vector<bool> optional(static_cast<size_t>(count), false);

        // WHERE is taken apart here and put together again from the plain terms at the end. For
        // "a.id = b.id(+) AND b.kind(+) = 1" both terms go to the ON condition of b, and b depends
        // on a.
        for (ExprPtr& term : splitConjunction(std::move(m_core.where))) {
            std::vector<Reference> refs;
            collect(*term, refs);
            std::set<int> marked;
            std::set<int> others;
            for (const Reference& r : refs) {
                if (r.marked) {
                    if (r.table < 0)
                        fail(r.position, QStringLiteral("the column marked (+) is not a column of a table in FROM"));
                    marked.insert(r.table);
                } else if (r.table >= 0) {
                    others.insert(r.table);
                }
            }
            if (marked.empty()) {
                plain.push_back(std::move(term));
                continue;
            }
            if (marked.size() > 1)
                fail(term->position, QStringLiteral("a condition may mark (+) the columns of one table only"));
            // Has to run before clearMarks, which removes the flags this check looks for.
            rejectMarkUnderOrOrIn(*term);
            const int o = *marked.begin();
            // A condition such as "b.x(+) = b.y" must not make b wait for itself in the ordering
            // below.
            others.erase(o);
            dependencies[static_cast<size_t>(o)].insert(others.begin(), others.end());
            clearMarks(*term);
            onTerms[static_cast<size_t>(o)].push_back(std::move(term));
            optional[static_cast<size_t>(o)] = true;
        }

        // Tables outer-joined to nothing but constants are plain tables when
        // nothing else is preserved.
        std::vector<int> order;
        for (int i = 0; i < count; ++i) {
            if (!optional[static_cast<size_t>(i)])
                order.push_back(i);
        }
        // This happens for "FROM t WHERE t.a(+) = 1": t is the first table without dependencies,
        // so it becomes the root of the tree and its condition goes back to WHERE.
        if (order.empty()) {
            for (int i = 0; i < count; ++i) {
                if (dependencies[static_cast<size_t>(i)].empty()) {
                    optional[static_cast<size_t>(i)] = false;
                    for (auto& t : onTerms[static_cast<size_t>(i)])
                        plain.push_back(std::move(t));
                    onTerms[static_cast<size_t>(i)].clear();
                    order.push_back(i);
                    break;
                }
            }
            if (order.empty())
                fail(m_core.where ? m_core.where->position : -1, QStringLiteral("the outer joins form a cycle"));
        }
        std::set<int> placed(order.begin(), order.end());
        // Each pass places the first waiting table, in FROM order, whose dependencies are all
        // placed, then starts over. A pass that places nothing means the remaining tables wait for
        // each other.
        while (static_cast<int>(order.size()) < count) {
            bool progress = false;
            for (int i = 0; i < count; ++i) {
                if (placed.count(i))
                    continue;
                const auto& deps = dependencies[static_cast<size_t>(i)];
                if (std::all_of(deps.begin(), deps.end(), [&](int d) { return placed.count(d) > 0; })) {
                    order.push_back(i);
                    placed.insert(i);
                    progress = true;
                    break;
                }
            }
            if (!progress)
                fail(m_core.from.front()->position, QStringLiteral("the outer joins form a cycle"));
        }

        // "FROM b, a WHERE a.id = b.id(+)" gives the order a, b, so the stars have to be expanded
        // while the FROM list still stands as written.
        bool reordered = false;
        for (int i = 0; i < count; ++i)
            reordered = reordered || order[static_cast<size_t>(i)] != i;
        // "*" lists the columns in FROM order, which the joins change.
        if (reordered)
            expandBareStars(m_core);

        std::vector<TableRefPtr> tables = std::move(m_core.from);
        TableRefPtr tree = std::move(tables[static_cast<size_t>(order.front())]);
        for (size_t k = 1; k < order.size(); ++k) {
            const int i = order[k];
            auto join = std::make_unique<TableRef>();
            join->kind = TableRef::Kind::Join;
            join->position = tables[static_cast<size_t>(i)]->position;
            join->left = std::move(tree);
            join->right = std::move(tables[static_cast<size_t>(i)]);
            // An optional table has at least one ON term, since the flag is set where a term is
            // stored. Plain tables come first in the order, so the cross joins sit below the left
            // joins.
            if (optional[static_cast<size_t>(i)]) {
                join->joinType = TableRef::JoinType::Left;
                join->on = joinConjunction(std::move(onTerms[static_cast<size_t>(i)]));
            } else {
                join->joinType = TableRef::JoinType::Cross;
            }
            tree = std::move(join);
        }
        m_core.from.clear();
        m_core.from.push_back(std::move(tree));
        m_core.where = joinConjunction(std::move(plain));
    }

private:
    [[noreturn]] void fail(int position, const QString& what) const
    {
        throw TranslationError::at(m_sql, position, what);
    }

    static bool containsMark(Expr& expr)
    {
        bool found = false;
        walk(expr, [&](Expr& e) {
            found = found || (e.kind == ExprKind::Column && e.outerJoin);
            return !found;
        });
        return found;
    }

    // The qualifier is the part before the column name, so "s.t.c" is looked up by t. An
    // unqualified column is resolved only when FROM has a single entry; with more tables the
    // result is -1, which run refuses for a marked column and ignores for others.
    int tableOf(const Expr& column) const
    {
        if (column.names.size() < 2)
            return m_core.from.size() == 1 ? 0 : -1;
        const QString qualifier = column.names[column.names.size() - 2].key();
        for (size_t i = 0; i < m_names.size(); ++i) {
            if (m_names[i] == qualifier)
                return static_cast<int>(i);
        }
        return -1;
    }

    void collect(Expr& expr, std::vector<Reference>& refs) const
    {
        walk(expr, [&](Expr& e) {
            if (e.kind == ExprKind::Column && !e.star)
                refs.push_back(Reference{tableOf(e), e.outerJoin, e.position});
            return true;
        });
    }

    void rejectMarkUnderOrOrIn(Expr& term) const
    {
        walk(term, [&](Expr& e) {
            const bool forbidden = (e.kind == ExprKind::Binary && e.binaryOp() == BinaryOp::Or)
                || (e.kind == ExprKind::Unary && e.unaryOp() == UnaryOp::Not) || e.kind == ExprKind::InList
                || e.kind == ExprKind::InQuery;
            if (forbidden && containsMark(e))
                fail(e.position, QStringLiteral("a column marked (+) cannot be used in OR, NOT or IN conditions"));
            // Nothing below a forbidden node needs a visit, since containsMark has just searched
            // all of it.
            return !forbidden;
        });
    }

    static void clearMarks(Expr& expr)
    {
        walk(expr, [](Expr& e) {
            e.outerJoin = false;
            return true;
        });
    }

    SelectCore& m_core;
    const QString& m_sql;
    std::vector<QString> m_names;
};

} // namespace

void rewriteOuterJoins(SelectCore& core, const QString& sql)
{
    OuterJoinRewriter(core, sql).run();
}

} // namespace db::oracle
