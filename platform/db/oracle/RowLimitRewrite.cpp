#include "platform/db/oracle/Rewrites.h"

#include "platform/db/oracle/FunctionCatalogue.h"
#include "platform/db/oracle/Translator.h"

namespace db::oracle {

namespace {

const Expr& unwrap(const Expr& e)
{
    return e.kind == ExprKind::Paren ? unwrap(*e.args[0]) : e;
}

bool isRownum(const Expr& e)
{
    return unwrap(e).kind == ExprKind::Rownum;
}

// A bound that stays the same for every row: literals, parameters and
// arithmetic over them.
bool isConstant(const Expr& e)
{
    bool constant = true;
    walk(const_cast<Expr&>(e), [&](Expr& x) {
        switch (x.kind) {
        case ExprKind::Number:
        case ExprKind::Parameter:
        case ExprKind::Paren:
        case ExprKind::Unary:
            break;
        case ExprKind::Binary:
            constant = constant
                && (x.binaryOp() == BinaryOp::Add || x.binaryOp() == BinaryOp::Subtract
                    || x.binaryOp() == BinaryOp::Multiply);
            break;
        default:
            constant = false;
        }
        return constant;
    });
    return constant;
}

bool containsAggregate(SelectCore& core)
{
    bool found = false;
    for (auto& item : core.items) {
        walk(*item.expr, [&](Expr& e) {
            const FunctionInfo* info = findFunction(e);
            found = found || (info && info->aggregate && !e.over);
            return !found;
        });
    }
    return found;
}

BinaryOp mirrored(BinaryOp op)
{
    switch (op) {
    case BinaryOp::Less:
        return BinaryOp::Greater;
    case BinaryOp::LessEqual:
        return BinaryOp::GreaterEqual;
    case BinaryOp::Greater:
        return BinaryOp::Less;
    case BinaryOp::GreaterEqual:
        return BinaryOp::LessEqual;
    default:
        return op;
    }
}

} // namespace

void rewriteRowLimit(Query& query, const QString& sql)
{
    if (!query.core || !query.core->where)
        return;
    SelectCore& core = *query.core;
    bool any = false;
    walk(*core.where, [&](Expr& e) {
        any = any || e.kind == ExprKind::Rownum;
        return !any;
    });
    if (!any)
        return;

    auto fail = [&](int position, const QString& what) { throw TranslationError::at(sql, position, what); };
    std::vector<ExprPtr> kept;
    ExprPtr limit;
    for (ExprPtr& term : splitConjunction(std::move(core.where))) {
        const Expr& t = unwrap(*term);
        const bool comparison = t.kind == ExprKind::Binary && t.binaryOp() >= BinaryOp::Equal
            && t.binaryOp() <= BinaryOp::GreaterEqual;
        if (!comparison || !(isRownum(*t.args[0]) || isRownum(*t.args[1]))) {
            kept.push_back(std::move(term));
            continue;
        }
        const bool rownumLeft = isRownum(*t.args[0]);
        const BinaryOp op = rownumLeft ? t.binaryOp() : mirrored(t.binaryOp());
        const Expr& bound = *t.args[rownumLeft ? 1 : 0];
        if (!isConstant(bound))
            fail(bound.position, QStringLiteral("ROWNUM can only be compared with a number or a parameter"));
        if (limit)
            fail(term->position, QStringLiteral("only one ROWNUM condition is supported"));
        if (op == BinaryOp::LessEqual) {
            limit = clone(bound);
        } else if (op == BinaryOp::Less) {
            if (bound.kind == ExprKind::Number)
                limit = makeNumber(QString::number(bound.text.toLongLong() - 1));
            else
                limit = makeBinary(BinaryOp::Subtract, clone(bound), makeNumber(QStringLiteral("1")));
        } else if (op == BinaryOp::Equal && bound.kind == ExprKind::Number) {
            // ROWNUM = 1 keeps the first row; ROWNUM = n for any other n keeps none.
            limit = makeNumber(bound.text.toDouble() == 1.0 ? QStringLiteral("1") : QStringLiteral("0"));
        } else {
            fail(term->position, QStringLiteral("this ROWNUM condition is not supported (use ROWNUM <= n)"));
        }
    }
    core.where = joinConjunction(std::move(kept));
    if (!limit)
        return; // ROWNUM elsewhere: the writer names it
    if (!core.groupBy.empty() || core.having || core.distinct || containsAggregate(core))
        fail(core.items.front().expr->position,
             QStringLiteral("ROWNUM together with grouping, DISTINCT or aggregates is not supported"));
    if (core.connectBy)
        fail(core.connectByPosition, QStringLiteral("ROWNUM in a hierarchical query is not supported"));
    query.limit = std::move(limit);
}

} // namespace db::oracle
