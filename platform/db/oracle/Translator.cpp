/*
 * Turns one Oracle statement into the SQL of the chosen engine: the text is parsed into a tree,
 * the rewrites reshape that tree in place, and a writer prints the result. For a select it also
 * works out which select-list entries hold dates, looking through inline views and set operators.
 * Those entries come from the statement alone, so columnHintsFor spreads them over the real
 * columns once their number is known. Parameter names are indexed by hash while translating, and
 * parameterPosition searches that index later.
 */
#include "platform/db/oracle/Translator.h"

#include "platform/db/oracle/Dialects.h"
#include "platform/db/oracle/FunctionCatalogue.h"
#include "platform/db/oracle/Parser.h"
#include "platform/db/oracle/Rewrites.h"
#include "platform/db/NameMatching.h"

#include <algorithm>

namespace db::oracle {

// ---------------------------------------------------------------- errors

TranslationError::TranslationError(const QString& message, int position)
    : std::runtime_error(message.toStdString()), m_position(position)
{
}

TranslationError TranslationError::at(const QString& sql, int position, const QString& what)
{
    // A position equal to the length is accepted, so an error at the end of the text still gets a
    // place.
    if (position < 0 || position > sql.size())
        return TranslationError(what, -1);
    int line = 1;
    int column = 1;
    for (int i = 0; i < position; ++i) {
        if (sql.at(i) == u'\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return TranslationError(QStringLiteral("%1 at line %2, column %3").arg(what).arg(line).arg(column), position);
}

// ---------------------------------------------------------------- column hints

namespace {

// What is known of one select-list entry. With star set, the entry stands for an unknown number of
// columns and its name is empty.
struct ColumnShape {
    QString name; // Oracle's key of the column name, empty when unknown
    ColumnHint hint = ColumnHint::Unknown;
    bool star = false;
};

// Declared ahead because the functions recurse in a ring: shapeOf calls coreShape, which calls
// hintThroughViews, which calls shapeOf for a nested view.
std::vector<ColumnShape> shapeOf(const Query& query);

// Flattens join trees from left to right into their tables and inline views. The pointers are
// borrowed from the tree, which must outlive the list.
void collectFromItems(const TableRef& ref, std::vector<const TableRef*>& items)
{
    if (ref.kind == TableRef::Kind::Join) {
        collectFromItems(*ref.left, items);
        collectFromItems(*ref.right, items);
    } else {
        items.push_back(&ref);
    }
}

// A column of an inline view keeps the hint it has inside the view.
ColumnHint hintThroughViews(const Expr& column, const std::vector<const TableRef*>& from)
{
    // The column must have at least one name. In a three-part name the middle part is the
    // qualifier.
    const QString name = column.names.back().key();
    const QString qualifier = column.names.size() >= 2 ? column.names[column.names.size() - 2].key() : QString();
    for (const TableRef* ref : from) {
        if (ref->kind != TableRef::Kind::Subquery)
            continue;
        // A qualified column skips views without that alias; an unqualified one is looked up in
        // each view in FROM order.
        if (!qualifier.isEmpty() && !(ref->alias && ref->alias->key() == qualifier))
            continue;
        for (const ColumnShape& c : shapeOf(*ref->query)) {
            // The first column of that name decides, even when its hint is Unknown.
            if (c.name == name)
                return c.hint;
        }
    }
    return ColumnHint::Unknown;
}

// Gives one entry per select item, except that a star over an inline view is replaced by the
// entries of that view. For "select d from (select sysdate d from t)" the inner entry D is a Date,
// and the outer column gets the hint by its name.
std::vector<ColumnShape> coreShape(const SelectCore& core)
{
    std::vector<const TableRef*> from;
    for (const auto& ref : core.from)
        collectFromItems(*ref, from);
    std::vector<ColumnShape> shape;
    for (const SelectItem& item : core.items) {
        const Expr& e = *item.expr;
        if (e.kind == ExprKind::Column && e.star) {
            const TableRef* view = nullptr;
            // A bare star is looked through only when one inline view is the whole FROM list; with
            // more items it stays a star entry.
            if (e.names.empty() && from.size() == 1 && from.front()->kind == TableRef::Kind::Subquery)
                view = from.front();
            for (const TableRef* ref : from) {
                if (!e.names.empty() && ref->kind == TableRef::Kind::Subquery && ref->alias
                    && ref->alias->key() == e.names.back().key())
                    view = ref;
            }
            if (view) {
                // A star the view itself could not resolve comes along as a star entry.
                for (const ColumnShape& c : shapeOf(*view->query))
                    shape.push_back(c);
            } else {
                shape.push_back(ColumnShape{QString(), ColumnHint::Unknown, true});
            }
            continue;
        }
        ColumnShape column;
        if (item.alias)
            column.name = item.alias->key();
        else if (e.kind == ExprKind::Column)
            column.name = e.names.back().key();
        else
            column.name = item.derivedName;
        // The expression's own type goes first; the search through views is for plain columns
        // whose type does not already say Date.
        if (typeOf(e) == ValueType::Date)
            column.hint = ColumnHint::Date;
        else if (e.kind == ExprKind::Column)
            column.hint = hintThroughViews(e, from);
        shape.push_back(column);
    }
    return shape;
}

// A set operation takes its names from the left side, and a column is a Date when either side says
// so: "select null a from t union select sysdate from t" gives a Date named A.
std::vector<ColumnShape> shapeOf(const Query& query)
{
    if (!query.isCompound())
        return coreShape(*query.core);
    std::vector<ColumnShape> left = shapeOf(*query.left);
    const std::vector<ColumnShape> right = shapeOf(*query.right);
    // Entries are paired by position, which means nothing when the sides differ in length, as they
    // can when one has an unresolved star.
    if (left.size() == right.size()) {
        for (size_t i = 0; i < left.size(); ++i) {
            if (right[i].hint == ColumnHint::Date && !left[i].star && !right[i].star)
                left[i].hint = ColumnHint::Date;
        }
    }
    return left;
}

StatementKind kindOf(const Statement& statement)
{
    // The case numbers are positions in the Statement variant, so reordering its alternatives
    // means changing them here.
    switch (statement.index()) {
    case 0:
        return StatementKind::Select;
    case 1:
        return StatementKind::Insert;
    case 2:
        return StatementKind::Update;
    case 3:
        // TRUNCATE shares the tree type of DELETE but is reported as Ddl.
        return std::get<DeleteStatement>(statement).truncate ? StatementKind::Ddl : StatementKind::Delete;
    default:
        return StatementKind::Ddl;
    }
}

const Dialect& dialectFor(TargetEngine engine)
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const SqliteDialect sqlite;
    static const PostgresDialect postgres;
    // The cast gives both branches one type; the two dialect classes would otherwise have none in
    // common.
    return engine == TargetEngine::SQLite ? static_cast<const Dialect&>(sqlite) : postgres;
}

} // namespace

// Must run again after a change to parameterNames, since parameterPosition compares only the sizes
// to decide whether the index fits.
void Translation::indexParameters()
{
    parameterIndex.clear();
    parameterIndex.reserve(std::size_t(parameterNames.size()));
    for (int position = 0; position < parameterNames.size(); ++position)
        parameterIndex.emplace_back(foldedNameHash(parameterNames[position]), position);
    std::sort(parameterIndex.begin(), parameterIndex.end());
}

int Translation::parameterPosition(QStringView name) const
{
    if (parameterIndex.size() != std::size_t(parameterNames.size())) {
        for (int position = 0; position < parameterNames.size(); ++position) {
            if (sameName(parameterNames[position], name))
                return position;
        }
        return -1;
    }
    const std::size_t hash = foldedNameHash(name);
    // No position is below -1, so the search lands on the first entry with this hash.
    auto slot = std::lower_bound(parameterIndex.begin(), parameterIndex.end(), std::make_pair(hash, -1));
    // Names of one hash in the order of their positions: the first of the name wins.
    for (; slot != parameterIndex.end() && slot->first == hash; ++slot) {
        // Different names can share a hash, so the name itself is compared too.
        if (sameName(parameterNames[slot->second], name))
            return slot->second;
    }
    return -1;
}

// Relies on columnHints and starItems having the same length. For "select sysdate a, t.*, sysdate
// b" with 4 columns, the star is entry 1, the first hint goes to column 0, the last to column 3,
// and columns 1 and 2 stay Unknown.
std::vector<ColumnHint> columnHintsFor(const Translation& translation, int columnCount)
{
    const auto& hints = translation.columnHints;
    const size_t count = static_cast<size_t>(std::max(columnCount, 0));
    std::vector<ColumnHint> result(count, ColumnHint::Unknown);
    const auto firstStar = std::find(translation.starItems.begin(), translation.starItems.end(), true);
    if (firstStar == translation.starItems.end()) {
        // Without a star, entries and columns match one to one; surplus hints are dropped and
        // surplus columns stay Unknown.
        for (size_t i = 0; i < count && i < hints.size(); ++i)
            result[i] = hints[i];
        return result;
    }
    const size_t first = static_cast<size_t>(firstStar - translation.starItems.begin());
    // The search from the back gives the distance from the end, turned here into an index. With a
    // single star, last equals first.
    const size_t last = translation.starItems.size() - 1
        - static_cast<size_t>(std::find(translation.starItems.rbegin(), translation.starItems.rend(), true)
                              - translation.starItems.rbegin());
    for (size_t i = 0; i < first && i < count; ++i)
        result[i] = hints[i];
    // The items after the last star are the last columns, when the result has
    // room for every item that is not a star; with fewer columns the result
    // is not this statement's, and those columns stay Unknown.
    const size_t after = hints.size() - 1 - last;
    // The check also keeps the unsigned count - after below from wrapping around.
    if (count < first + after)
        return result;
    for (size_t j = 0; j < after; ++j)
        result[count - after + j] = hints[last + 1 + j];
    return result;
}

// ---------------------------------------------------------------- translation

Translator::Translator(TargetEngine engine) : m_engine(engine) {}

// The order of the steps matters: the hints and the printed SQL are both taken from the tree as
// the rewrites leave it.
Translation Translator::translate(const QString& oracleSql) const
{
    Parser parser(oracleSql, tokenize(oracleSql));
    Statement statement = parser.parseStatement();

    const Dialect& dialect = dialectFor(m_engine);
    normalizeNames(statement);
    forEachQuery(statement, [&](Query& q) {
        resolveOrderByNames(q);
        // A compound query has no select block of its own; its two sides are visited as queries
        // themselves.
        if (q.core)
            rewriteOuterJoins(*q.core, oracleSql);
        rewriteRowLimit(q, oracleSql);
    });
    // Starts only after the pass above has finished with all queries, and is skipped when the
    // dialect reports no hierarchy support.
    if (const auto support = dialect.hierarchySupport())
        forEachQuery(statement, [&](Query& q) { rewriteHierarchy(q, oracleSql, *support); });
    if (dialect.distinctOrdersBySelectedValues())
        forEachQuery(statement, [&](Query& q) { rewriteDistinctOrder(q); });
    if (auto* insert = std::get_if<InsertStatement>(&statement); insert && dialect.insertsValueRows())
        rewriteInsertedRows(*insert);

    Translation translation;
    translation.kind = kindOf(statement);
    translation.parameterNames = parser.parameterNames();
    // Has to follow the assignment of the names it indexes.
    translation.indexParameters();
    if (const auto* select = std::get_if<SelectStatement>(&statement)) {
        translation.forUpdate = select->forUpdate;
        translation.lockWaitSeconds = select->forUpdate ? select->lockWaitSeconds : -1;
        // Both lists grow together, which keeps them parallel for columnHintsFor. For other
        // statements they stay empty.
        for (const ColumnShape& c : shapeOf(*select->query)) {
            translation.columnHints.push_back(c.hint);
            translation.starItems.push_back(c.star);
        }
    }
    SqlWriter writer(dialect, oracleSql);
    translation.sql = writer.statement(statement);
    return translation;
}

} // namespace db::oracle
