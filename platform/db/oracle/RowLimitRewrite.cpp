#include "platform/db/oracle/Rewrites.h"

#include "platform/db/oracle/FunctionCatalogue.h"
#include "platform/db/oracle/Translator.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace db::oracle {

namespace {

// The engines count rows in 64-bit integers: 2^63 is beyond any count.
constexpr double maximumRowLimit = 9223372036854775808.0;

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

// The value of a bound written as a number, with any signs before it.
std::optional<double> literalValue(const Expr& e)
{
    const Expr& x = unwrap(e);
    if (x.kind == ExprKind::Number) {
        bool ok = false;
        const double value = x.text.toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }
    if (x.kind == ExprKind::Unary && x.unaryOp() != UnaryOp::Not) {
        const std::optional<double> operand = literalValue(*x.args[0]);
        if (operand && x.unaryOp() == UnaryOp::Minus)
            return -*operand;
        return operand;
    }
    return std::nullopt;
}

// ROWNUM counts 1, 2, 3...: "ROWNUM <= 2.5" keeps two rows, "ROWNUM < 2.5"
// two as well, and a bound below 1 keeps none (never a negative limit, which
// one engine reads as "no limit" and the other refuses). A bound beyond any
// count of rows the engines can give limits nothing: null then.
ExprPtr literalLimit(BinaryOp op, double bound)
{
    double rows = 0;
    if (op == BinaryOp::LessEqual)
        rows = std::floor(bound);
    else if (op == BinaryOp::Less)
        rows = std::ceil(bound) - 1;
    else
        rows = bound == 1.0 ? 1 : 0; // ROWNUM = 1 keeps the first row; any other n none
    if (!(rows < maximumRowLimit))
        return nullptr;
    return makeNumber(QString::number(static_cast<qint64>(std::max(rows, 0.0))));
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
    bool limited = false; // a ROWNUM condition was found, even one that limits nothing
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
        if (limited)
            fail(term->position, QStringLiteral("only one ROWNUM condition is supported"));
        limited = true;
        const std::optional<double> literal = literalValue(bound);
        if (literal && (op == BinaryOp::LessEqual || op == BinaryOp::Less || op == BinaryOp::Equal)) {
            limit = literalLimit(op, *literal);
        } else if (op == BinaryOp::LessEqual) {
            limit = clone(bound);
        } else if (op == BinaryOp::Less) {
            limit = makeBinary(BinaryOp::Subtract, clone(bound), makeNumber(QStringLiteral("1")));
        } else {
            fail(term->position, QStringLiteral("this ROWNUM condition is not supported (use ROWNUM <= n)"));
        }
    }
    core.where = joinConjunction(std::move(kept));
    if (!limited)
        return; // ROWNUM elsewhere: the writer names it
    if (!core.groupBy.empty() || core.having || core.distinct || containsAggregate(core))
        fail(core.items.front().expr->position,
             QStringLiteral("ROWNUM together with grouping, DISTINCT or aggregates is not supported"));
    if (core.connectBy)
        fail(core.connectByPosition, QStringLiteral("ROWNUM in a hierarchical query is not supported"));
    query.limit = std::move(limit);
}

} // namespace db::oracle
