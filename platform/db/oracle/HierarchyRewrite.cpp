/*
 * Turns a CONNECT BY query into a recursive common table plus an ordinary query that reads it. The
 * anchor select finds the root rows, the recursive select joins ora_tree to the same FROM tables
 * through the CONNECT BY condition, and the outer query joins the reached rows back to their
 * tables. HierarchyRewriter takes the query apart by moving pieces out of it, so the order of
 * steps in run matters and each object serves for one run. Unsupported forms end in a
 * TranslationError at their place in the statement.
 */
#include "platform/db/oracle/Rewrites.h"

#include "platform/db/oracle/Translator.h"

#include <set>

namespace db::oracle {

namespace {

const QString treeName = QStringLiteral("ora_tree");

// The walk is a recursive common table ora_tree with one row per row reached:
// the row ids of the FROM tables (ora_r1...), the level, a sortable key made
// of the sibling keys of every level on the way down (so ordering by it gives
// Oracle's depth-first order), the path of row ids (to stop at a loop), and
// the values the PRIOR expressions take on that row (ora_p1...).
class HierarchyRewriter {
public:
    // Dereferences query.core, so the caller must have checked it. The references are kept, not
    // copied, and must outlive the run.
    HierarchyRewriter(Query& query, const QString& sql, const HierarchySupport& support)
        : m_query(query), m_core(*query.core), m_sql(sql), m_support(support)
    {
    }

    void run()
    {
        if (m_core.from.empty())
            fail(m_core.connectByPosition, QStringLiteral("CONNECT BY without a table is not supported"));
        for (const auto& ref : m_core.from) {
            if (ref->kind != TableRef::Kind::Table)
                fail(ref->position, QStringLiteral("CONNECT BY over a JOIN clause or an inline view is not supported"));
            // The position in m_names is the table's number throughout: table i has its row id in
            // column ora_r(i + 1).
            m_names.push_back(*ref->exposedName());
        }
        rejectOuterJoinMarks();

        // Taken while WHERE is still whole; finishOuterQuery later moves it into the outer
        // conditions.
        std::vector<ExprPtr> joinTerms = joinConditions();
        ExprPtr link = std::move(m_core.connectBy);
        std::vector<ExprPtr> priorValues;
        // Rewrites the condition to read the parent from ora_tree. CONNECT BY PRIOR id = parent_id
        // becomes ora_tree.ora_p1 = parent_id, and id is kept aside as the first PRIOR value.
        transform(link, [&](ExprPtr& e) {
            if (e->kind == ExprKind::Prior) {
                priorValues.push_back(std::move(e->args[0]));
                e = makeColumn(treeName, QStringLiteral("ora_p%1").arg(priorValues.size()));
                return false;
            }
            if (e->kind == ExprKind::Level) {
                // The condition is tested for the child about to be added, while ora_level belongs
                // to its parent, hence the + 1.
                e = makeBinary(BinaryOp::Add, treeColumn("ora_level"), makeNumber(QStringLiteral("1")));
                return false;
            }
            return true;
        });
        if (priorValues.empty())
            fail(m_core.connectByPosition, QStringLiteral("CONNECT BY without PRIOR is not supported"));

        std::vector<OrderItem> siblings;
        // Sibling ordering goes into the key and leaves orderBy empty, which later makes
        // finishOuterQuery order by ora_key. A plain ORDER BY stays where it is and replaces the
        // tree order.
        if (m_query.orderSiblings) {
            siblings = std::move(m_query.orderBy);
            m_query.orderBy.clear();
        }
        // Two letters for each sibling value: direction, then the place of NULLs. DESC NULLS LAST
        // followed by ASC NULLS FIRST gives "dlaf".
        QString flags;
        for (const OrderItem& o : siblings)
            flags += QLatin1String(o.descending ? "d" : "a") + QLatin1String(o.nullsFirst() ? "f" : "l");

        auto anchor = std::make_unique<Query>();
        anchor->core = std::make_unique<SelectCore>();
        auto recursive = std::make_unique<Query>();
        recursive->core = std::make_unique<SelectCore>();
        SelectCore& a = *anchor->core;
        SelectCore& r = *recursive->core;

        // UNION ALL matches columns by position, and the column names are taken from the anchor
        // alone, so every item must be added to both selects in the same order.
        for (size_t i = 0; i < m_names.size(); ++i) {
            addItem(a, rowId(i), QStringLiteral("ora_r%1").arg(i + 1));
            addItem(r, rowId(i), QStringLiteral("ora_r%1").arg(i + 1));
        }
        addItem(a, makeNumber(QStringLiteral("1")), QStringLiteral("ora_level"));
        addItem(r, makeBinary(BinaryOp::Add, treeColumn("ora_level"), makeNumber(QStringLiteral("1"))),
                QStringLiteral("ora_level"));
        // A root has no parent, so its key and path start from NULL; the recursive select passes
        // on those of the parent row.
        addItem(a, treeKey(makeNull(), flags, siblings), QStringLiteral("ora_key"));
        addItem(r, treeKey(treeColumn("ora_key"), flags, siblings), QStringLiteral("ora_key"));
        addItem(a, treePath(makeNull()), QStringLiteral("ora_path"));
        addItem(r, treePath(treeColumn("ora_path")), QStringLiteral("ora_path"));
        // Each row stores the PRIOR expressions as worked out on itself, ready for its children to
        // compare with in the next step. Every use needs its own copy of the tree.
        for (size_t j = 0; j < priorValues.size(); ++j) {
            addItem(a, clone(*priorValues[j]), QStringLiteral("ora_p%1").arg(j + 1));
            addItem(r, clone(*priorValues[j]), QStringLiteral("ora_p%1").arg(j + 1));
        }

        r.from.push_back(treeTable());
        for (const auto& ref : m_core.from) {
            a.from.push_back(clone(*ref));
            r.from.push_back(clone(*ref));
        }
        // The roots must satisfy the join conditions too. They are cloned here because the
        // originals are moved into the recursive select just below.
        std::vector<ExprPtr> anchorTerms = cloneAll(joinTerms);
        // Without START WITH, every row that meets the join conditions is a root, as in Oracle.
        if (m_core.startWith)
            anchorTerms.push_back(std::move(m_core.startWith));
        a.where = joinConjunction(std::move(anchorTerms));
        std::vector<ExprPtr> linkTerms = std::move(joinTerms);
        linkTerms.push_back(std::move(link));
        r.where = joinConjunction(std::move(linkTerms));

        CommonTable walk;
        walk.name = Identifier{treeName, false, -1};
        for (const auto& item : a.items)
            walk.columns.push_back(*item.alias);
        walk.query = std::make_unique<Query>();
        walk.query->setOperator = SetOperator::UnionAll;
        walk.query->left = std::move(anchor);
        walk.query->right = std::move(recursive);

        finishOuterQuery();
        m_query.with.push_back(std::move(walk));
        m_query.recursive = true;
    }

private:
    [[noreturn]] void fail(int position, const QString& what) const
    {
        throw TranslationError::at(m_sql, position, what);
    }

    static std::vector<ExprPtr> cloneAll(const std::vector<ExprPtr>& list)
    {
        std::vector<ExprPtr> copy;
        for (const auto& e : list)
            copy.push_back(clone(*e));
        return copy;
    }

    void rejectOuterJoinMarks()
    {
        forEachExpressionOf(m_core, [&](ExprPtr& slot) {
            walk(*slot, [&](Expr& e) {
                if (e.kind == ExprKind::Column && e.outerJoin)
                    fail(e.position, QStringLiteral("(+) in a hierarchical query is not supported"));
                return true;
            });
        });
    }

    // Conditions of WHERE that join two tables of FROM: Oracle joins before it
    // walks, so they belong to the walk; the other conditions filter after it.
    std::vector<ExprPtr> joinConditions() const
    {
        std::vector<ExprPtr> joins;
        if (m_names.size() < 2 || !m_core.where)
            return joins;
        for (ExprPtr& term : splitConjunction(clone(*m_core.where))) {
            std::set<size_t> tables;
            walk(*term, [&](Expr& e) {
                // Only qualified columns tell their table; the part before the column name is
                // compared, so BASIC.emp.id counts for emp. The set counts a table once however
                // often the term names it.
                if (e.kind == ExprKind::Column && e.names.size() >= 2) {
                    const QString qualifier = e.names[e.names.size() - 2].key();
                    for (size_t i = 0; i < m_names.size(); ++i) {
                        if (m_names[i].key() == qualifier)
                            tables.insert(i);
                    }
                }
                return true;
            });
            if (tables.size() >= 2)
                joins.push_back(std::move(term));
        }
        return joins;
    }

    static ExprPtr treeColumn(const char* name)
    {
        return makeColumn(treeName, QLatin1String(name));
    }

    ExprPtr rowId(size_t table) const
    {
        return makeColumn(m_names[table], m_support.rowIdColumn);
    }

    std::vector<ExprPtr> rowIds() const
    {
        std::vector<ExprPtr> ids;
        for (size_t i = 0; i < m_names.size(); ++i)
            ids.push_back(rowId(i));
        return ids;
    }

    ExprPtr treeKey(ExprPtr parent, const QString& flags, const std::vector<OrderItem>& siblings) const
    {
        std::vector<ExprPtr> args;
        args.push_back(std::move(parent));
        // The flags hold one pair of letters per sibling value, in the same order as the values
        // that follow; the row ids come after those. Without sibling ordering the flags are NULL
        // and only the row ids follow.
        args.push_back(flags.isEmpty() ? makeNull() : makeString(flags));
        for (const OrderItem& o : siblings)
            args.push_back(clone(*o.expr));
        for (auto& id : rowIds())
            args.push_back(std::move(id));
        return makeInternalFunction(m_support.treeKeyFunction, std::move(args));
    }

    ExprPtr treePath(ExprPtr parent) const
    {
        std::vector<ExprPtr> args;
        args.push_back(std::move(parent));
        for (auto& id : rowIds())
            args.push_back(std::move(id));
        return makeInternalFunction(m_support.treePathFunction, std::move(args));
    }

    static void addItem(SelectCore& core, ExprPtr expr, const QString& alias)
    {
        core.items.push_back(SelectItem{std::move(expr), Identifier{alias, false, -1}, {}});
    }

    static TableRefPtr treeTable()
    {
        auto ref = std::make_unique<TableRef>();
        ref->kind = TableRef::Kind::Table;
        ref->name = Identifier{treeName, false, -1};
        return ref;
    }

    // The query itself reads the rows the walk reached, joined back to their
    // tables by row id, then applies WHERE, grouping and ordering.
    void finishOuterQuery()
    {
        // Must come before ora_tree joins the FROM list, or a bare * would take in the columns of
        // the walk as well.
        expandBareStars(m_core);
        auto replaceLevel = [](ExprPtr& slot) {
            transform(slot, [](ExprPtr& e) {
                if (e->kind == ExprKind::Level) {
                    // Here the row itself has been reached, so LEVEL is its ora_level without the
                    // + 1 used in the CONNECT BY condition.
                    e = treeColumn("ora_level");
                    return false;
                }
                return true;
            });
        };
        forEachExpressionOf(m_core, replaceLevel);
        // ORDER BY belongs to the query rather than to its core, so the pass over the core does
        // not reach it.
        for (auto& o : m_query.orderBy)
            replaceLevel(o.expr);

        std::vector<ExprPtr> terms;
        // Every table needs its own row id condition; leaving one out would pair each reached row
        // with all the rows of that table.
        for (size_t i = 0; i < m_names.size(); ++i)
            terms.push_back(makeBinary(BinaryOp::Equal, rowId(i),
                                       makeColumn(treeName, QStringLiteral("ora_r%1").arg(i + 1))));
        if (m_core.where)
            terms.push_back(std::move(m_core.where));
        m_core.where = joinConjunction(std::move(terms));
        m_core.from.push_back(treeTable());
        if (m_query.orderBy.empty())
            m_query.orderBy.push_back(OrderItem{treeColumn("ora_key"), false, OrderItem::Nulls::Default});
        m_query.orderSiblings = false;
    }

    Query& m_query;
    SelectCore& m_core;
    const QString& m_sql;
    const HierarchySupport& m_support;
    std::vector<Identifier> m_names;
};

} // namespace

// Does nothing for a query without CONNECT BY. As the run moves connectBy out, a second call on
// the same query leaves it alone.
void rewriteHierarchy(Query& query, const QString& sql, const HierarchySupport& support)
{
    if (query.core && query.core->connectBy)
        HierarchyRewriter(query, sql, support).run();
}

} // namespace db::oracle
