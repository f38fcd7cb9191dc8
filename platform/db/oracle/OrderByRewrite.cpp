/*
 * Replaces names in ORDER BY with the select-list expressions they refer to. resolveOrderByNames
 * goes through the ordering terms of a query that has a core; a one-part name matching one item
 * can be swapped for a copy of that item's expression, put in parentheses where it needs them.
 * Compound queries have no core and stay as they are.
 */
#include "platform/db/oracle/Rewrites.h"

namespace db::oracle {

namespace {

// The name a select-list item gives its column, empty for "*" items.
QString columnName(const SelectItem& item)
{
    if (item.alias)
        return item.alias->key();
    const Expr& e = *item.expr;
    if (e.kind == ExprKind::Column && !e.star)
        return e.names.back().key();
    return {};
}

bool isPrimary(const Expr& e)
{
    return e.kind == ExprKind::Column || e.kind == ExprKind::Function || e.kind == ExprKind::Paren
        || e.kind == ExprKind::Number || e.kind == ExprKind::String || e.kind == ExprKind::Parameter
        || e.kind == ExprKind::Null || e.kind == ExprKind::Subquery;
}

} // namespace

void resolveOrderByNames(Query& query)
{
    if (!query.core || query.orderBy.empty())
        return;
    const std::vector<SelectItem>& items = query.core->items;
    for (OrderItem& order : query.orderBy) {
        transform(order.expr, [&](ExprPtr& e) {
            if (e->kind != ExprKind::Column || e->star || e->names.size() != 1)
                return true;
            const QString name = e->names.front().key();
            const SelectItem* match = nullptr;
            int matches = 0;
            for (const SelectItem& item : items) {
                if (columnName(item) == name) {
                    match = &item;
                    ++matches;
                }
            }
            // No match leaves the name as written, and so do two or more, where the choice would
            // be ambiguous.
            if (matches != 1)
                return false;
            const Expr& target = *match->expr;
            if (target.kind == ExprKind::Column && target.names.size() == 1)
                return false; // the same unqualified column
            // A copy, because the select list keeps its own tree and several ordering terms may
            // refer to the same item.
            ExprPtr replacement = clone(target);
            // With "a + b AS total", ORDER BY total * 2 has to become (a + b) * 2; without the
            // Paren node the product would take b alone.
            if (!isPrimary(*replacement)) {
                auto paren = std::make_unique<Expr>();
                paren->kind = ExprKind::Paren;
                paren->args.push_back(std::move(replacement));
                replacement = std::move(paren);
            }
            e = std::move(replacement);
            return false;
        });
    }
}

} // namespace db::oracle
