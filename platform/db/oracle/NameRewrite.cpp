/*
 * Rewrites schema-qualified tables so that columns can be addressed by table name alone. Each
 * select block first loses DUAL from its FROM list, then gives an unaliased SCHEMA.T the alias T
 * where that name is unambiguous, and shortens SCHEMA.T.COL to T.COL in its expressions. The
 * target of an UPDATE or DELETE gets the same treatment after the queries. The statement is
 * changed in place.
 */
#include "platform/db/oracle/Rewrites.h"

#include <algorithm>

namespace db::oracle {

namespace {

// Both parts hold key() values, so they compare with plain ==.
struct QualifiedTable {
    QString schema;
    QString table;
};

bool isDual(const TableRef& ref)
{
    return ref.kind == TableRef::Kind::Table && ref.name.is("DUAL") && (!ref.schema || ref.schema->is("SYS"));
}

void collectTables(TableRef& ref, std::vector<TableRef*>& tables)
{
    // Joins are flattened to their leaves; the pointers refer into the FROM tree and own nothing.
    if (ref.kind == TableRef::Kind::Join) {
        collectTables(*ref.left, tables);
        collectTables(*ref.right, tables);
    } else {
        tables.push_back(&ref);
    }
}

// "SCHEMA.t.col" becomes "t.col" where t is now the alias of SCHEMA.t.
void shortenThreePartNames(Expr& expr, const std::vector<QualifiedTable>& aliased)
{
    walk(expr, [&](Expr& e) {
        if (e.kind == ExprKind::Column && e.names.size() == 3) {
            const QString schema = e.names[0].key();
            const QString table = e.names[1].key();
            const bool match = std::any_of(aliased.begin(), aliased.end(), [&](const QualifiedTable& t) {
                return t.schema == schema && t.table == table;
            });
            if (match)
                e.names.erase(e.names.begin());
        }
        // Subqueries may refer to tables of the outer block, so they are searched too. Visiting an
        // expression twice does no harm, as a shortened name has two parts and no longer matches.
        if (e.query)
            forEachQuery(*e.query, [&](Query& inner) {
                if (inner.core) {
                    forEachExpressionOf(*inner.core, [&](ExprPtr& x) { shortenThreePartNames(*x, aliased); });
                }
                for (auto& o : inner.orderBy)
                    shortenThreePartNames(*o.expr, aliased);
            });
        return true;
    });
}

void shortenInCore(SelectCore& core, const std::vector<QualifiedTable>& aliased)
{
    forEachExpressionOf(core, [&](ExprPtr& e) { shortenThreePartNames(*e, aliased); });
    std::vector<TableRef*> joins;
    // Walks the join tree to reach each ON condition, at every nesting depth.
    std::function<void(TableRef&)> collectJoins = [&](TableRef& ref) {
        if (ref.kind == TableRef::Kind::Join) {
            if (ref.on)
                shortenThreePartNames(*ref.on, aliased);
            collectJoins(*ref.left);
            collectJoins(*ref.right);
        }
    };
    for (auto& ref : core.from)
        collectJoins(*ref);
}

// Needs a query whose core is set.
void normalizeCore(Query& query)
{
    SelectCore& core = *query.core;
    // Done before pointers are collected, so none refers to an erased entry. This looks at the top
    // entries of the list, not inside joins.
    std::erase_if(core.from, [](const TableRefPtr& ref) { return isDual(*ref); });

    std::vector<TableRef*> tables;
    for (auto& ref : core.from)
        collectTables(*ref, tables);
    std::vector<QualifiedTable> aliased;
    for (TableRef* t : tables) {
        if (t->kind != TableRef::Kind::Table || !t->schema || t->alias)
            continue;
        const QString bare = t->name.key();
        // The count runs over all tables of the block. If two expose the name T, it is 2 and the
        // schema stays, because the alias T would be ambiguous.
        const auto sameName = std::count_if(tables.begin(), tables.end(), [&](const TableRef* other) {
            const auto exposed = other->exposedName();
            return exposed && exposed->key() == bare;
        });
        if (sameName == 1) {
            t->alias = t->name;
            aliased.push_back({t->schema->key(), bare});
        }
    }
    if (!aliased.empty()) {
        shortenInCore(core, aliased);
        // ORDER BY belongs to the query rather than to its core, so it needs its own pass.
        for (auto& o : query.orderBy)
            shortenThreePartNames(*o.expr, aliased);
    }
}

// The caller supplies eachExpression, which applies a function to the statement's own expressions,
// since UPDATE and DELETE keep them in different members.
template <typename Dml>
void normalizeTarget(Dml& statement, const std::function<void(const std::function<void(Expr&)>&)>& eachExpression)
{
    if (!statement.table.schema || statement.alias)
        return;
    statement.alias = statement.table.name;
    const std::vector<QualifiedTable> aliased{{statement.table.schema->key(), statement.table.name.key()}};
    eachExpression([&](Expr& e) { shortenThreePartNames(e, aliased); });
}

} // namespace

void normalizeNames(Statement& statement)
{
    forEachQuery(statement, [](Query& q) {
        if (q.core)
            normalizeCore(q);
    });
    if (auto* update = std::get_if<UpdateStatement>(&statement)) {
        normalizeTarget(*update, [&](const std::function<void(Expr&)>& f) {
            // Just the assigned values are passed on, not the columns being set.
            for (auto& a : update->assignments)
                f(*a.value);
            if (update->where)
                f(*update->where);
        });
    } else if (auto* del = std::get_if<DeleteStatement>(&statement)) {
        // A truncate shares this type with DELETE; its table is left without an alias.
        if (!del->truncate) {
            normalizeTarget(*del, [&](const std::function<void(Expr&)>& f) {
                if (del->where)
                    f(*del->where);
            });
        }
    }
}

} // namespace db::oracle
