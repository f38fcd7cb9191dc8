/*
 * Builds, copies, splits and walks the syntax tree of a statement. The clone functions call one
 * another from expression to query to table reference, so a copy shares no node with its source
 * and either can be rewritten alone. transform changes expressions through the pointers that own
 * them and does not enter sub-queries; forEachQuery is the walk that does. splitConjunction and
 * joinConjunction take a condition apart into its AND terms and put terms together again.
 */
#include "platform/db/oracle/SyntaxTree.h"

namespace db::oracle {

// Folds case as Oracle does, so names that mean the same object get equal keys: emp and EMP both
// give EMP, while the quoted "emp" stays emp.
QString Identifier::key() const
{
    return quoted ? text : text.toUpper();
}

// The argument must be in upper case, because a quoted name is compared with it exactly: quoted
// "LEVEL" matches LEVEL, quoted "level" does not.
bool Identifier::is(const char* upperCaseName) const
{
    const QLatin1StringView name(upperCaseName);
    return quoted ? text == name : text.compare(name, Qt::CaseInsensitive) == 0;
}

// Calls made by makeInternalFunction never match, so a rewrite's own function is not taken for an
// Oracle function of the same name. Only the first name is compared, and a function node must have
// one.
bool Expr::isFunction(const char* upperCaseName) const
{
    return kind == ExprKind::Function && !internal && names.front().is(upperCaseName);
}

// The name by which columns can be qualified. An alias hides the table's own name, the schema is
// not part of the result, and anything but a plain table has no name without an alias.
std::optional<Identifier> TableRef::exposedName() const
{
    if (alias)
        return alias;
    if (kind == Kind::Table)
        return name;
    return std::nullopt;
}

// The column name is made unquoted, so it compares without regard to case. Position -1 marks a
// name that has no place in the source text.
ExprPtr makeColumn(const Identifier& qualifier, const QString& name)
{
    auto expr = std::make_unique<Expr>();
    expr->kind = ExprKind::Column;
    expr->names.push_back(qualifier);
    expr->names.push_back(Identifier{name, false, -1});
    return expr;
}

ExprPtr makeColumn(const QString& qualifier, const QString& name)
{
    return makeColumn(Identifier{qualifier, false, -1}, name);
}

ExprPtr makeNumber(const QString& text)
{
    auto expr = std::make_unique<Expr>();
    expr->kind = ExprKind::Number;
    expr->text = text;
    return expr;
}

ExprPtr makeString(const QString& value)
{
    auto expr = std::make_unique<Expr>();
    expr->kind = ExprKind::String;
    expr->text = value;
    return expr;
}

// Relies on the defaults of Expr standing for NULL; another default kind there would change what
// this returns.
ExprPtr makeNull()
{
    return std::make_unique<Expr>();
}

// Makes a node of exactly two operands, but code reading AND nodes must accept more, as
// joinConjunction makes longer ones.
ExprPtr makeBinary(BinaryOp op, ExprPtr left, ExprPtr right)
{
    auto expr = std::make_unique<Expr>();
    expr->kind = ExprKind::Binary;
    expr->op = static_cast<int>(op);
    expr->args.push_back(std::move(left));
    expr->args.push_back(std::move(right));
    return expr;
}

ExprPtr makeInternalFunction(const QString& name, std::vector<ExprPtr> args)
{
    auto expr = std::make_unique<Expr>();
    expr->kind = ExprKind::Function;
    expr->internal = true;
    expr->names.push_back(Identifier{name, false, -1});
    expr->args = std::move(args);
    return expr;
}

OrderItem clone(const OrderItem& item)
{
    return OrderItem{clone(*item.expr), item.descending, item.nulls};
}

namespace {

// Entries are dereferenced unchecked, so the list must hold no null; a slot that may be empty goes
// through cloneOptional.
std::vector<ExprPtr> cloneAll(const std::vector<ExprPtr>& list)
{
    std::vector<ExprPtr> copy;
    copy.reserve(list.size());
    for (const auto& e : list)
        copy.push_back(clone(*e));
    return copy;
}

std::vector<OrderItem> cloneAll(const std::vector<OrderItem>& list)
{
    std::vector<OrderItem> copy;
    copy.reserve(list.size());
    for (const auto& o : list)
        copy.push_back(clone(o));
    return copy;
}

ExprPtr cloneOptional(const ExprPtr& expr)
{
    return expr ? clone(*expr) : nullptr;
}

// Copies field by field: a field added to SelectCore is silently lost from copies until it is
// added here too.
std::unique_ptr<SelectCore> cloneCore(const SelectCore& core)
{
    auto copy = std::make_unique<SelectCore>();
    copy->distinct = core.distinct;
    for (const auto& item : core.items)
        copy->items.push_back(SelectItem{clone(*item.expr), item.alias, item.derivedName});
    for (const auto& ref : core.from)
        copy->from.push_back(clone(*ref));
    copy->where = cloneOptional(core.where);
    copy->startWith = cloneOptional(core.startWith);
    copy->connectBy = cloneOptional(core.connectBy);
    copy->connectByPosition = core.connectByPosition;
    copy->groupBy = cloneAll(core.groupBy);
    copy->having = cloneOptional(core.having);
    return copy;
}

void visitQueriesBelow(Expr& expr, const std::function<void(Query&)>& visit)
{
    walk(expr, [&](Expr& e) {
        if (e.query)
            forEachQuery(*e.query, visit);
        return true;
    });
}

void visitQueriesBelow(ExprPtr& expr, const std::function<void(Query&)>& visit)
{
    if (expr)
        visitQueriesBelow(*expr, visit);
}

// A join has its sides in left and right and may have sub-queries in its ON condition, so all of
// these are searched, the sides recursively.
void visitQueriesBelow(TableRef& ref, const std::function<void(Query&)>& visit)
{
    if (ref.query)
        forEachQuery(*ref.query, visit);
    if (ref.left)
        visitQueriesBelow(*ref.left, visit);
    if (ref.right)
        visitQueriesBelow(*ref.right, visit);
    visitQueriesBelow(ref.on, visit);
}

} // namespace

// As in cloneCore, each new field of Expr needs its own line here. The positions are kept, so an
// error found in a copy still points at the source text.
ExprPtr clone(const Expr& expr)
{
    auto copy = std::make_unique<Expr>();
    copy->kind = expr.kind;
    copy->position = expr.position;
    copy->endPosition = expr.endPosition;
    copy->text = expr.text;
    copy->op = expr.op;
    // The copy stands for the same bound value as its source. For SQLite, a parameter 2 that was
    // written first as a bare "?" becomes "?2" where it is used again.
    copy->parameterIndex = expr.parameterIndex;
    copy->negated = expr.negated;
    copy->outerJoin = expr.outerJoin;
    copy->star = expr.star;
    copy->distinct = expr.distinct;
    copy->hasOperand = expr.hasOperand;
    copy->hasElse = expr.hasElse;
    copy->noParentheses = expr.noParentheses;
    copy->internal = expr.internal;
    copy->names = expr.names;
    copy->args = cloneAll(expr.args);
    if (expr.query)
        copy->query = clone(*expr.query);
    if (expr.over) {
        copy->over = std::make_unique<WindowSpec>();
        copy->over->partitionBy = cloneAll(expr.over->partitionBy);
        copy->over->orderBy = cloneAll(expr.over->orderBy);
        copy->over->frame = expr.over->frame;
    }
    copy->order = cloneAll(expr.order);
    if (expr.type)
        copy->type = std::make_unique<TypeSpec>(*expr.type);
    return copy;
}

// A query has either a core or a set operator with two sides; the half that is not used stays null
// in the copy, which is how forEachQuery tells the two apart.
QueryPtr clone(const Query& query)
{
    auto copy = std::make_unique<Query>();
    if (query.core)
        copy->core = cloneCore(*query.core);
    copy->setOperator = query.setOperator;
    if (query.left)
        copy->left = clone(*query.left);
    if (query.right)
        copy->right = clone(*query.right);
    copy->parenthesized = query.parenthesized;
    copy->orderBy = cloneAll(query.orderBy);
    copy->orderSiblings = query.orderSiblings;
    copy->orderSiblingsPosition = query.orderSiblingsPosition;
    copy->limit = cloneOptional(query.limit);
    copy->recursive = query.recursive;
    for (const auto& table : query.with)
        copy->with.push_back(CommonTable{table.name, table.columns, clone(*table.query)});
    return copy;
}

TableRefPtr clone(const TableRef& ref)
{
    auto copy = std::make_unique<TableRef>();
    copy->kind = ref.kind;
    copy->position = ref.position;
    copy->schema = ref.schema;
    copy->name = ref.name;
    if (ref.query)
        copy->query = clone(*ref.query);
    copy->alias = ref.alias;
    copy->joinType = ref.joinType;
    if (ref.left)
        copy->left = clone(*ref.left);
    if (ref.right)
        copy->right = clone(*ref.right);
    copy->on = cloneOptional(ref.on);
    copy->usingColumns = ref.usingColumns;
    return copy;
}

// Replaces a bare * by one qualified star for each FROM entry: SELECT * FROM a, (SELECT ...) gets
// the items a.* and ora_view2.*. The FROM list changes as well, since an entry without a name is
// given an alias numbered by its place, from 1.
void expandBareStars(SelectCore& core)
{
    // With no FROM entries the star would be replaced by nothing and vanish from the list.
    if (core.from.empty())
        return;
    for (size_t i = 0; i < core.items.size(); ++i) {
        const Expr& e = *core.items[i].expr;
        // A qualified star such as a.* has a name and stays as it is.
        if (!(e.kind == ExprKind::Column && e.star && e.names.empty()))
            continue;
        std::vector<SelectItem> expanded;
        for (size_t t = 0; t < core.from.size(); ++t) {
            TableRef& ref = *core.from[t];
            if (!ref.exposedName())
                ref.alias = Identifier{QStringLiteral("ora_view%1").arg(t + 1), false, -1};
            SelectItem item;
            item.expr = std::make_unique<Expr>();
            item.expr->kind = ExprKind::Column;
            item.expr->star = true;
            item.expr->names.push_back(*ref.exposedName());
            expanded.push_back(std::move(item));
        }
        core.items.erase(core.items.begin() + static_cast<std::ptrdiff_t>(i));
        for (size_t k = 0; k < expanded.size(); ++k)
            core.items.insert(core.items.begin() + static_cast<std::ptrdiff_t>(i + k), std::move(expanded[k]));
        // Steps over the inserted items: a star at 1 with three tables fills 1 to 3, i becomes 3
        // and the loop goes on at 4.
        i += expanded.size() - 1;
    }
}

// Returns the terms in their written order, and none for a null condition. The stack replaces
// recursion: (a AND b) AND c is pushed as c, then (a AND b), which opens into b, then a, so a, b,
// c come off.
std::vector<ExprPtr> splitConjunction(ExprPtr condition)
{
    std::vector<ExprPtr> terms;
    if (!condition)
        return terms;
    std::vector<ExprPtr> pending;
    pending.push_back(std::move(condition));
    while (!pending.empty()) {
        ExprPtr e = std::move(pending.back());
        pending.pop_back();
        // Parentheses are opened only directly around an AND; (a OR b) stays one term, parentheses
        // included.
        if (e->kind == ExprKind::Paren && e->args[0]->kind == ExprKind::Binary
            && e->args[0]->binaryOp() == BinaryOp::And) {
            pending.push_back(std::move(e->args[0]));
        } else if (e->kind == ExprKind::Binary && e->binaryOp() == BinaryOp::And) {
            // Pushed last to first, so that the first operand is popped next.
            for (auto term = e->args.rbegin(); term != e->args.rend(); ++term)
                pending.push_back(std::move(*term));
        } else {
            terms.push_back(std::move(e));
        }
    }
    return terms;
}

// Null terms are skipped; no terms give null and a single one is returned without an AND node. The
// terms a, null and b OR c become a AND (b OR c), in one flat node however many there are.
ExprPtr joinConjunction(std::vector<ExprPtr> terms)
{
    std::vector<ExprPtr> kept;
    for (auto& term : terms) {
        if (!term)
            continue;
        // Terms that are OR chains keep their meaning under AND only in parentheses.
        if (term->kind == ExprKind::Binary && term->binaryOp() == BinaryOp::Or) {
            auto paren = std::make_unique<Expr>();
            paren->kind = ExprKind::Paren;
            paren->args.push_back(std::move(term));
            term = std::move(paren);
        }
        kept.push_back(std::move(term));
    }
    if (kept.size() <= 1)
        return kept.empty() ? nullptr : std::move(kept.front());
    auto chain = std::make_unique<Expr>();
    chain->kind = ExprKind::Binary;
    chain->op = static_cast<int>(BinaryOp::And);
    chain->args = std::move(kept);
    return chain;
}

// The change function may put another node into the slot; returning false keeps the walk from
// going below it. After true the slot must not be empty, and the children of the new node are
// visited, so a change that wraps the old node meets it again.
void transform(ExprPtr& slot, const std::function<bool(ExprPtr&)>& change)
{
    if (!slot || !change(slot))
        return;
    Expr& expr = *slot;
    for (auto& arg : expr.args)
        transform(arg, change);
    if (expr.over) {
        for (auto& p : expr.over->partitionBy)
            transform(p, change);
        for (auto& o : expr.over->orderBy)
            transform(o.expr, change);
    }
    for (auto& o : expr.order)
        transform(o.expr, change);
}

// Passes the owning pointers, so visit can replace a whole expression. ON conditions of the FROM
// list are not included.
void forEachExpressionOf(SelectCore& core, const std::function<void(ExprPtr&)>& visit)
{
    for (auto& item : core.items)
        visit(item.expr);
    if (core.where)
        visit(core.where);
    if (core.startWith)
        visit(core.startWith);
    if (core.connectBy)
        visit(core.connectBy);
    for (auto& g : core.groupBy)
        visit(g);
    if (core.having)
        visit(core.having);
}

// Visits nested queries before the one that holds them, so visit can rewrite a query whose parts
// are already done. In a UNION it sees the left side, the right side, then the union itself, which
// has no core; visit must allow for that.
void forEachQuery(Query& query, const std::function<void(Query&)>& visit)
{
    for (auto& table : query.with)
        forEachQuery(*table.query, visit);
    if (query.core) {
        for (auto& ref : query.core->from)
            visitQueriesBelow(*ref, visit);
        forEachExpressionOf(*query.core, [&](ExprPtr& e) { visitQueriesBelow(e, visit); });
    } else {
        forEachQuery(*query.left, visit);
        forEachQuery(*query.right, visit);
    }
    for (auto& o : query.orderBy)
        visitQueriesBelow(o.expr, visit);
    visitQueriesBelow(query.limit, visit);
    visit(query);
}

void forEachQuery(Statement& statement, const std::function<void(Query&)>& visit)
{
    // Statement kinds without a branch are passed over silently, so a new kind that can hold a
    // query needs one here.
    std::visit(
        [&](auto& s) {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, SelectStatement>) {
                forEachQuery(*s.query, visit);
            } else if constexpr (std::is_same_v<T, InsertStatement>) {
                for (auto& v : s.values)
                    visitQueriesBelow(v, visit);
                if (s.query)
                    forEachQuery(*s.query, visit);
            } else if constexpr (std::is_same_v<T, UpdateStatement>) {
                for (auto& a : s.assignments)
                    visitQueriesBelow(a.value, visit);
                visitQueriesBelow(s.where, visit);
            } else if constexpr (std::is_same_v<T, DeleteStatement>) {
                visitQueriesBelow(s.where, visit);
            } else if constexpr (std::is_same_v<T, CreateTableStatement>) {
                if (s.asQuery)
                    forEachQuery(*s.asQuery, visit);
            } else if constexpr (std::is_same_v<T, CreateViewStatement>) {
                forEachQuery(*s.query, visit);
            }
        },
        statement);
}

} // namespace db::oracle
