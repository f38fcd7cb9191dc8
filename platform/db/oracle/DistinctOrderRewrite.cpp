/*
 * Rewrites a SELECT DISTINCT whose ORDER BY uses a value outside the select list into a GROUP BY
 * over the selected values, so that each unselected ordering value becomes a min or max over its
 * group. rewriteDistinctOrder changes the query in place, and only after the helpers have found
 * such a value and shown that the items can be grouped.
 */
#include "platform/db/oracle/FunctionCatalogue.h"
#include "platform/db/oracle/Rewrites.h"

namespace db::oracle {

namespace {

const Expr& withoutParentheses(const Expr& e)
{
    return e.kind == ExprKind::Paren ? withoutParentheses(*e.args[0]) : e;
}

// The same expression, as far as its text tells (sub-selects never are).
bool sameExpression(const Expr& left, const Expr& right)
{
    const Expr& a = withoutParentheses(left);
    const Expr& b = withoutParentheses(right);
    if (a.kind != b.kind || a.text != b.text || a.op != b.op || a.parameterIndex != b.parameterIndex
        || a.negated != b.negated || a.star != b.star || a.distinct != b.distinct || a.hasOperand != b.hasOperand
        || a.hasElse != b.hasElse || a.names.size() != b.names.size() || a.args.size() != b.args.size()
        || a.query || b.query || a.over || b.over || !a.order.empty() || !b.order.empty())
        return false;
    for (size_t i = 0; i < a.names.size(); ++i) {
        if (!a.names[i].sameName(b.names[i]))
            return false;
    }
    for (size_t i = 0; i < a.args.size(); ++i) {
        if (!sameExpression(*a.args[i], *b.args[i]))
            return false;
    }
    return true;
}

// The select list gives this ordering value: the same expression, or the
// name of a selected column.
bool isSelected(const Expr& order, const std::vector<SelectItem>& items)
{
    const Expr& e = withoutParentheses(order);
    for (const SelectItem& item : items) {
        if (sameExpression(e, *item.expr))
            return true;
        // A bare name also matches a select alias, or the last part of an unaliased column. With
        // t.a selected, ORDER BY a matches; with t.a AS x it does not, and a counts as unselected.
        if (e.kind == ExprKind::Column && e.names.size() == 1 && !e.star) {
            const QString name = e.names.front().key();
            if (item.alias ? item.alias->key() == name
                           : (item.expr->kind == ExprKind::Column && !item.expr->star
                              && item.expr->names.back().key() == name))
                return true;
        }
    }
    return false;
}

// Grouping by the items would change what they mean: aggregates, windows
// and stars.
bool canGroupBy(const std::vector<SelectItem>& items)
{
    bool possible = true;
    for (const SelectItem& item : items) {
        walk(*item.expr, [&](Expr& e) {
            if (e.kind == ExprKind::Column && e.star)
                possible = false;
            // FIRST_VALUE and LAST_VALUE are not marked aggregate in the catalogue, so over is
            // what catches them. Internal calls need their own test because findFunction returns
            // null for them.
            if (e.kind == ExprKind::Function && (e.over || e.internal || (findFunction(e) && findFunction(e)->aggregate)))
                possible = false;
            return possible;
        });
    }
    return possible;
}

bool isNumberLiteral(const Expr& e)
{
    return withoutParentheses(e).kind == ExprKind::Number;
}

} // namespace

void rewriteDistinctOrder(Query& query)
{
    if (!query.core || !query.core->distinct || query.orderBy.empty() || !query.core->groupBy.empty()
        || query.core->having)
        return;
    SelectCore& core = *query.core;
    bool allSelected = true;
    for (const OrderItem& order : query.orderBy)
        allSelected = allSelected && (isNumberLiteral(*order.expr) || isSelected(*order.expr, core.items));
    if (allSelected || !canGroupBy(core.items))
        return;

    // One group per distinct combination of items does the work of DISTINCT. The items are cloned
    // because the select list keeps the originals.
    core.distinct = false;
    for (const SelectItem& item : core.items)
        core.groupBy.push_back(clone(*item.expr));
    for (OrderItem& order : query.orderBy) {
        if (isNumberLiteral(*order.expr) || isSelected(*order.expr, core.items))
            continue;
        // A group may hold several ordering values. With 3 and 7, ascending order places the group
        // by min, 3, and descending order by max, 7: where its first row would have come.
        std::vector<ExprPtr> argument;
        argument.push_back(std::move(order.expr));
        order.expr = makeInternalFunction(QLatin1String(order.descending ? "max" : "min"), std::move(argument));
    }
}

} // namespace db::oracle
