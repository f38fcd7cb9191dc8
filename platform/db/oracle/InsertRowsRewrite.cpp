#include "platform/db/oracle/Rewrites.h"

namespace db::oracle {

namespace {

// The select blocks of a chain of UNION ALL, left to right; false where another set operator,
// an ordering, a row limit or a common table takes part.
bool unionAllBlocks(Query& query, std::vector<SelectCore*>& blocks)
{
    if (!query.orderBy.empty() || query.limit || !query.with.empty())
        return false;
    if (query.core) {
        blocks.push_back(query.core.get());
        return true;
    }
    return query.setOperator == SetOperator::UnionAll && unionAllBlocks(*query.left, blocks)
           && unionAllBlocks(*query.right, blocks);
}

// A select block with neither grouping nor hierarchy, of as many items and no star.
bool plainBlock(const SelectCore& block, std::size_t items)
{
    if (block.distinct || block.startWith || block.connectBy || !block.groupBy.empty()
        || block.having || block.items.size() != items)
        return false;
    for (const SelectItem& item : block.items) {
        if (!item.expr || item.expr->star)
            return false;
    }
    return true;
}

bool isNumber(const Expr& expr, const char* text)
{
    return expr.kind == ExprKind::Number && expr.text == QLatin1String(text);
}

bool sameName(const std::optional<Identifier>& a, const std::optional<Identifier>& b)
{
    return a.has_value() == b.has_value() && (!a || a->sameName(*b));
}

// "select <the insert's columns> from <its table> where 1 = 0": no row, the columns' types.
bool typesTheColumns(const SelectCore& block, const InsertStatement& insert)
{
    const std::size_t columns = insert.columns.size();
    if (block.from.size() != 1 || !block.where)
        return false;
    const TableRef& table = *block.from.front();
    if (table.kind != TableRef::Kind::Table || !table.name.sameName(insert.table.name)
        || !sameName(table.schema, insert.table.schema))
        return false;
    const Expr& where = *block.where;
    if (where.kind != ExprKind::Binary || where.binaryOp() != BinaryOp::Equal || where.args.size() != 2
        || !isNumber(*where.args[0], "1") || !isNumber(*where.args[1], "0"))
        return false;
    if (!plainBlock(block, columns))
        return false;
    for (std::size_t i = 0; i < columns; ++i) {
        const Expr& item = *block.items[i].expr;
        if (item.kind != ExprKind::Column || item.names.size() != 1 || !item.names.front().sameName(insert.columns[i]))
            return false;
    }
    return true;
}

// A block of values only: parameters, literals and NULL, selected from nothing.
bool rowOfValues(const SelectCore& block, std::size_t columns)
{
    if (!block.from.empty() || block.where || !plainBlock(block, columns))
        return false;
    for (const SelectItem& item : block.items) {
        switch (item.expr->kind) {
        case ExprKind::Parameter:
        case ExprKind::Null:
        case ExprKind::Number:
        case ExprKind::String:
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

void rewriteInsertedRows(InsertStatement& insert)
{
    if (!insert.query || insert.columns.empty())
        return;
    std::vector<SelectCore*> blocks;
    if (!unionAllBlocks(*insert.query, blocks) || blocks.size() < 2 || !typesTheColumns(*blocks.front(), insert))
        return;
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        if (!rowOfValues(*blocks[i], insert.columns.size()))
            return;
    }
    insert.rows.reserve(blocks.size() - 1);
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        std::vector<ExprPtr>& row = insert.rows.emplace_back();
        row.reserve(blocks[i]->items.size());
        for (SelectItem& item : blocks[i]->items)
            row.push_back(std::move(item.expr));
    }
    insert.query.reset();
}

} // namespace db::oracle
