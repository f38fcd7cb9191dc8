/*
 * Turns a parsed Oracle statement into SQL text for the engine behind a Dialect. statement() picks
 * a writer by statement type, and the writers descend the tree and append to one shared buffer, so
 * the order of calls is the order of the text. Where engines differ, as in names, column types,
 * placeholders or conversions, the Dialect is handed this writer and appends its own piece.
 * Brackets come from comparing binding levels, not from the Oracle text alone. Nodes that should
 * have been rewritten earlier, such as a leftover ROWNUM or CONNECT BY, end in fail(), which
 * throws with a position in the Oracle text.
 */
#include "platform/db/oracle/SqlWriter.h"

#include <algorithm>

namespace db::oracle {

namespace {

// Relies on the enumerators from Equal to GreaterEqual standing together in BinaryOp. An operator
// inserted between them would be treated as a comparison here, and its operands would go through
// type conversion.
bool isComparison(BinaryOp op)
{
    return op >= BinaryOp::Equal && op <= BinaryOp::GreaterEqual;
}

// The texts carry their own spaces on both sides, so callers append them directly between two
// operands. binary() hands Divide and Concat to the dialect before it asks for a text.
const char* operatorText(BinaryOp op)
{
    switch (op) {
    case BinaryOp::Or:
        return " OR ";
    case BinaryOp::And:
        return " AND ";
    case BinaryOp::Equal:
        return " = ";
    case BinaryOp::NotEqual:
        return " <> ";
    case BinaryOp::Less:
        return " < ";
    case BinaryOp::LessEqual:
        return " <= ";
    case BinaryOp::Greater:
        return " > ";
    case BinaryOp::GreaterEqual:
        return " >= ";
    case BinaryOp::Add:
        return " + ";
    case BinaryOp::Subtract:
        return " - ";
    case BinaryOp::Multiply:
        return " * ";
    case BinaryOp::Divide:
        return " / ";
    case BinaryOp::Concat:
        return " || ";
    }
    return " ";
}

// Flattens nested concatenations into one list in reading order: a || (b || c) gives a, b, c.
// Dropping the brackets is harmless because joining text is associative. One pair of brackets
// directly around a concatenation is opened; any other node becomes a part as it stands. The
// pointers refer into the tree, so the list must not outlive it.
void collectConcatParts(const Expr& e, std::vector<const Expr*>& parts)
{
    if (e.kind == ExprKind::Binary && e.binaryOp() == BinaryOp::Concat) {
        for (const ExprPtr& part : e.args)
            collectConcatParts(*part, parts);
    } else if (e.kind == ExprKind::Paren && e.args[0]->kind == ExprKind::Binary
               && e.args[0]->binaryOp() == BinaryOp::Concat) {
        collectConcatParts(*e.args[0], parts);
    } else {
        parts.push_back(&e);
    }
}

} // namespace

void Dialect::indexName(SqlWriter& out, const ObjectName& index) const
{
    out.objectName(index);
}

// Ignores the table and the column and writes the value like any other expression. The two names
// are passed so that a dialect can adapt a stored value to its target column.
void Dialect::writtenValue(SqlWriter& out, const ObjectName&, const Identifier&, const Expr& value, int level) const
{
    out.expression(value, level);
}

// The name is appended as raw text, without identifier quoting, and the arguments are not counted
// or converted. Whoever creates an internal call has to give it a name and arguments the engine
// accepts.
void Dialect::internalFunction(SqlWriter& out, const Expr& call) const
{
    out.append(call.names.front().text);
    out.append('(');
    out.expressionList(call.args);
    out.append(')');
}

// The Oracle text is kept for error messages, not for writing.
SqlWriter::SqlWriter(const Dialect& dialect, const QString& oracleSql) : m_dialect(dialect), m_sql(oracleSql)
{
    // Translations tend to grow, so room for half as much again plus 32 characters is set aside:
    // 100 characters of Oracle SQL reserve 182. This saves reallocations and does not limit the
    // length.
    m_out.reserve(oracleSql.size() + oracleSql.size() / 2 + 32);
}

// Does not return. Callers count on that: functionCall() uses its catalogue entry right after the
// null check, and some cases in expression() end in fail() without a break.
void SqlWriter::fail(int position, const QString& what) const
{
    throw TranslationError::at(m_sql, position, what);
}

// Appends to m_out without clearing it first, and the placeholder and derived table counters run
// on as well, so a writer is meant for one statement. A statement type with no branch below gives
// empty text.
QString SqlWriter::statement(const Statement& statement)
{
    std::visit(
        [&](const auto& s) {
            using T = std::decay_t<decltype(s)>;
            // The lambda is instantiated once per statement type, and "if constexpr" drops the
            // branches that do not match. With a plain "if" each call would have to compile for
            // each type.
            if constexpr (std::is_same_v<T, SelectStatement>)
                select(s);
            else if constexpr (std::is_same_v<T, InsertStatement>)
                insert(s);
            else if constexpr (std::is_same_v<T, UpdateStatement>)
                update(s);
            else if constexpr (std::is_same_v<T, DeleteStatement>)
                remove(s);
            else if constexpr (std::is_same_v<T, CreateTableStatement>)
                createTable(s);
            else if constexpr (std::is_same_v<T, AlterTableStatement>)
                m_dialect.alterTable(*this, s);
            else if constexpr (std::is_same_v<T, DropStatement>)
                drop(s);
            else if constexpr (std::is_same_v<T, CreateIndexStatement>)
                createIndex(s);
            else if constexpr (std::is_same_v<T, CreateViewStatement>)
                m_dialect.createView(*this, s);
            // Administrative statements have nothing to say to the engines.
        },
        statement);
    return m_out;
}

// ---------------------------------------------------------------- statements

void SqlWriter::select(const SelectStatement& s)
{
    // The locking clause has to follow the whole query, after any ORDER BY and LIMIT, so it is
    // added here and not in query(), which also writes sub-selects.
    query(*s.query);
    if (s.forUpdate)
        append(m_dialect.lockingClause(s));
}

void SqlWriter::objectName(const ObjectName& name)
{
    m_dialect.objectName(*this, name.schema, name.name);
}

// Four sources of values are tried in turn: a query, several rows, one row that matches the column
// list, and one row that does not. Where the target column is known, the value goes through
// writtenValue() so that the dialect can fit it to that column.
void SqlWriter::insert(const InsertStatement& s)
{
    append("INSERT INTO ");
    objectName(s.table);
    if (!s.columns.empty()) {
        append(" (");
        for (size_t i = 0; i < s.columns.size(); ++i) {
            if (i)
                append(", ");
            m_dialect.identifier(*this, s.columns[i]);
        }
        append(')');
    }
    if (s.query) {
        append(' ');
        query(*s.query);
    } else if (!s.rows.empty()) {
        append(" VALUES ");
        for (size_t row = 0; row < s.rows.size(); ++row) {
            append(row ? ", (" : "(");
            for (size_t i = 0; i < s.rows[row].size(); ++i) {
                if (i)
                    append(", ");
                // Values are paired with columns by position, so a statement with several rows
                // needs a column list at least as long as each row.
                m_dialect.writtenValue(*this, s.table, s.columns[i], *s.rows[row][i], Any);
            }
            append(')');
        }
    } else if (s.values.size() == s.columns.size()) {
        append(" VALUES (");
        for (size_t i = 0; i < s.values.size(); ++i) {
            if (i)
                append(", ");
            m_dialect.writtenValue(*this, s.table, s.columns[i], *s.values[i], Any);
        }
        append(')');
    } else {
        append(" VALUES (");
        expressionList(s.values);
        append(')');
    }
}

void SqlWriter::update(const UpdateStatement& s)
{
    append("UPDATE ");
    objectName(s.table);
    if (s.alias) {
        append(" AS ");
        m_dialect.identifier(*this, *s.alias);
    }
    append(" SET ");
    for (size_t i = 0; i < s.assignments.size(); ++i) {
        const Assignment& a = s.assignments[i];
        if (i)
            append(", ");
        // A single column is written bare, several as "(a, b) = ...". In the second form one
        // value, such as a sub-select, feeds several columns, so there is no single target column
        // to pass to writtenValue().
        if (a.columns.size() == 1) {
            m_dialect.identifier(*this, a.columns.front());
        } else {
            append('(');
            for (size_t c = 0; c < a.columns.size(); ++c) {
                if (c)
                    append(", ");
                m_dialect.identifier(*this, a.columns[c]);
            }
            append(')');
        }
        append(" = ");
        // Comparison + 1 brackets anything that binds as loosely as a comparison. A value that is
        // itself a comparison comes out as "a = (b = c)", apart from the assignment sign.
        if (a.columns.size() == 1)
            m_dialect.writtenValue(*this, s.table, a.columns.front(), *a.value, Comparison + 1);
        else
            expression(*a.value, Comparison + 1);
    }
    if (s.where) {
        append(" WHERE ");
        expression(*s.where);
    }
}

void SqlWriter::remove(const DeleteStatement& s)
{
    // How a table is emptied is left wholly to the dialect; nothing may be appended before this
    // call.
    if (s.truncate) {
        m_dialect.truncate(*this, s);
        return;
    }
    append("DELETE FROM ");
    objectName(s.table);
    if (s.alias) {
        append(" AS ");
        m_dialect.identifier(*this, *s.alias);
    }
    if (s.where) {
        append(" WHERE ");
        expression(*s.where);
    }
}

// primaryKeyColumn says that a table constraint lists this column in its primary key;
// column.primaryKey covers a key declared on the column itself. The dialect's type check is
// written directly after the type, ahead of the default and the other constraints.
void SqlWriter::columnDefinition(const ObjectName& table, const ColumnDef& column, bool primaryKeyColumn)
{
    m_dialect.identifier(*this, column.name);
    if (column.type) {
        append(' ');
        append(m_dialect.columnType(*this, *column.type));
        m_dialect.columnTypeCheck(*this, table, column);
    }
    if (column.defaultValue) {
        // The brackets let the default be any expression: SQLite accepts a bare literal there, but
        // wants other expressions enclosed.
        append(" DEFAULT (");
        expression(*column.defaultValue);
        append(')');
    }
    // Oracle keeps NULL out of primary keys; SQLite would let it in.
    if (column.notNull || column.primaryKey || primaryKeyColumn)
        append(" NOT NULL");
    if (column.primaryKey)
        append(" PRIMARY KEY");
    if (column.unique)
        append(" UNIQUE");
    if (column.check) {
        append(" CHECK (");
        expression(*column.check);
        append(')');
    }
}

void SqlWriter::createTable(const CreateTableStatement& s)
{
    // Runs before the first word of CREATE TABLE, so that the dialect can do what the schema needs
    // while the buffer does not yet hold half a statement. tableDefined() is its counterpart after
    // the closing bracket.
    m_dialect.prepareSchema(*this, s.table);
    append("CREATE TABLE ");
    objectName(s.table);
    // In this form the columns come from the query, so the column loop, the constraints and
    // tableDefined() below are not reached.
    if (s.asQuery) {
        append(" AS ");
        query(*s.asQuery);
        return;
    }
    append(" (");
    bool first = true;
    for (const ColumnDef& column : s.columns) {
        // Looks for the column in the table's PRIMARY KEY constraints. With PRIMARY KEY (a, b)
        // both a and b get NOT NULL in their own definitions, while c stays nullable unless it
        // says otherwise.
        bool keyColumn = false;
        for (const TableConstraint& c : s.constraints) {
            if (c.kind == TableConstraint::Kind::PrimaryKey) {
                for (const Identifier& k : c.columns)
                    keyColumn = keyColumn || k.sameName(column.name);
            }
        }
        if (!first)
            append(", ");
        first = false;
        columnDefinition(s.table, column, keyColumn);
    }
    for (const TableConstraint& c : s.constraints) {
        append(", ");
        if (c.name) {
            append("CONSTRAINT ");
            m_dialect.identifier(*this, *c.name);
            append(' ');
        }
        auto columnList = [&](const std::vector<Identifier>& columns) {
            append('(');
            for (size_t i = 0; i < columns.size(); ++i) {
                if (i)
                    append(", ");
                m_dialect.identifier(*this, columns[i]);
            }
            append(')');
        };
        switch (c.kind) {
        case TableConstraint::Kind::PrimaryKey:
            append("PRIMARY KEY ");
            columnList(c.columns);
            break;
        case TableConstraint::Kind::Unique:
            append("UNIQUE ");
            columnList(c.columns);
            break;
        case TableConstraint::Kind::Check:
            append("CHECK (");
            expression(*c.check);
            append(')');
            break;
        case TableConstraint::Kind::ForeignKey:
            append("FOREIGN KEY ");
            columnList(c.columns);
            append(" REFERENCES ");
            m_dialect.objectName(*this, c.referencedSchema, c.referencedTable);
            // Without a column list the reference names just the table, which SQL takes to mean
            // its primary key.
            if (!c.referencedColumns.empty()) {
                append(' ');
                columnList(c.referencedColumns);
            }
            break;
        }
    }
    append(')');
    m_dialect.tableDefined(*this, s.table);
}

void SqlWriter::createIndex(const CreateIndexStatement& s)
{
    append(s.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ");
    m_dialect.indexName(*this, s.index);
    append(" ON ");
    objectName(s.table);
    append(" (");
    for (size_t i = 0; i < s.columns.size(); ++i) {
        if (i)
            append(", ");
        // An index entry is an expression, not just a name, so indexes on function calls take the
        // same path as indexes on columns.
        expression(*s.columns[i].expr);
        if (s.columns[i].descending)
            append(" DESC");
    }
    append(')');
}

void SqlWriter::drop(const DropStatement& s)
{
    switch (s.object) {
    case DropStatement::Object::Table:
        append("DROP TABLE ");
        break;
    case DropStatement::Object::View:
        append("DROP VIEW ");
        break;
    case DropStatement::Object::Index:
        append("DROP INDEX ");
        break;
    }
    objectName(s.name);
}

// ---------------------------------------------------------------- queries

void SqlWriter::query(const Query& q)
{
    if (!q.with.empty()) {
        // RECURSIVE is written once and covers the whole list, even if just one of the tables
        // refers to itself.
        append(q.recursive ? "WITH RECURSIVE " : "WITH ");
        for (size_t i = 0; i < q.with.size(); ++i) {
            const CommonTable& t = q.with[i];
            if (i)
                append(", ");
            m_dialect.identifier(*this, t.name);
            append('(');
            for (size_t c = 0; c < t.columns.size(); ++c) {
                if (c)
                    append(", ");
                m_dialect.identifier(*this, t.columns[c]);
            }
            append(") AS (");
            query(*t.query);
            append(')');
        }
        append(' ');
    }
    if (q.isCompound()) {
        member(*q.left, false);
        switch (q.setOperator) {
        case SetOperator::Union:
            append(" UNION ");
            break;
        case SetOperator::UnionAll:
            append(" UNION ALL ");
            break;
        case SetOperator::Minus:
            append(" EXCEPT ");
            break;
        case SetOperator::Intersect:
            append(" INTERSECT ");
            break;
        }
        member(*q.right, true);
    } else {
        core(*q.core);
    }
    if (q.orderSiblings)
        fail(q.orderSiblingsPosition, QStringLiteral("ORDER SIBLINGS BY is not supported for this engine"));
    if (!q.orderBy.empty()) {
        append(" ORDER BY ");
        orderItems(q.orderBy);
    }
    // The limit comes from rewriteRowLimit() as a finished expression: ROWNUM < 2.5 arrives as the
    // number 2, and ROWNUM < :n as a subtraction of 1 from the parameter. A null limit means that
    // all rows are wanted.
    if (q.limit) {
        append(" LIMIT ");
        expression(*q.limit);
    }
}

// A WITH clause also forces the sub-select. So does a set operation on the right-hand side: in A
// MINUS (B UNION C) the grouping would be lost if the three were written in a row.
void SqlWriter::member(const Query& q, bool rightOperand)
{
    // A member of a set operation cannot carry its own ordering or limit:
    // it becomes a sub-select.
    const bool wrap = !q.orderBy.empty() || q.limit || !q.with.empty() || (q.isCompound() && rightOperand);
    if (wrap) {
        append("SELECT * FROM (");
        query(q);
        append(')');
        nameDerivedTable();
    } else {
        query(q);
    }
}

void SqlWriter::orderItems(const std::vector<OrderItem>& items)
{
    for (size_t i = 0; i < items.size(); ++i) {
        const OrderItem& item = items[i];
        if (i)
            append(", ");
        expression(*item.expr);
        if (item.descending)
            append(" DESC");
        // An explicit NULLS FIRST or LAST wins. Otherwise the Oracle default is spelled out for
        // engines that sort NULL as the smallest value: Oracle treats it as the largest, so it
        // comes last ascending and first descending. Window ordering in functionCall() uses the
        // same rule.
        if (item.nulls == OrderItem::Nulls::First)
            append(" NULLS FIRST");
        else if (item.nulls == OrderItem::Nulls::Last)
            append(" NULLS LAST");
        else if (m_dialect.nullsSortFirst())
            append(item.descending ? " NULLS FIRST" : " NULLS LAST");
    }
}

void SqlWriter::core(const SelectCore& c)
{
    // A hierarchical query has to be rewritten before it gets here; a connectBy that is still set
    // means that no rewrite took it.
    if (c.connectBy)
        fail(c.connectByPosition, QStringLiteral("CONNECT BY is not supported for this engine"));
    append(c.distinct ? "SELECT DISTINCT " : "SELECT ");
    for (size_t i = 0; i < c.items.size(); ++i) {
        const SelectItem& item = c.items[i];
        if (i)
            append(", ");
        expression(*item.expr);
        if (item.alias) {
            append(" AS ");
            // Without an alias, engines choose their own names for computed columns. The derived
            // name fixes the name that callers see in the result.
            m_dialect.identifier(*this, *item.alias);
        } else if (!item.derivedName.isEmpty()) {
            append(" AS ");
            m_dialect.identifier(*this, Identifier{item.derivedName, true, -1});
        }
    }
    // An empty list leaves FROM out altogether, so a select of plain values stays valid without a
    // dummy table.
    if (!c.from.empty()) {
        append(" FROM ");
        for (size_t i = 0; i < c.from.size(); ++i) {
            if (i)
                append(", ");
            tableRef(*c.from[i]);
        }
    }
    if (c.where) {
        append(" WHERE ");
        expression(*c.where);
    }
    if (!c.groupBy.empty()) {
        append(" GROUP BY ");
        expressionList(c.groupBy);
    }
    if (c.having) {
        append(" HAVING ");
        expression(*c.having);
    }
}

// Tables and sub-selects leave the switch and share the alias code at the end. Joins return early,
// since an alias belongs to the tables inside them.
void SqlWriter::tableRef(const TableRef& ref)
{
    switch (ref.kind) {
    case TableRef::Kind::Table:
        m_dialect.objectName(*this, ref.schema, ref.name);
        break;
    case TableRef::Kind::Subquery:
        append('(');
        query(*ref.query);
        append(')');
        // A generated name is added just when there is no alias; with both, the sub-select would
        // carry two names.
        if (!ref.alias)
            nameDerivedTable();
        break;
    case TableRef::Kind::Join:
        tableRef(*ref.left);
        switch (ref.joinType) {
        case TableRef::JoinType::Inner:
            append(" JOIN ");
            break;
        case TableRef::JoinType::Left:
            append(" LEFT JOIN ");
            break;
        case TableRef::JoinType::Right:
            append(" RIGHT JOIN ");
            break;
        case TableRef::JoinType::Full:
            append(" FULL JOIN ");
            break;
        case TableRef::JoinType::Cross:
            append(m_dialect.crossJoin());
            break;
        }
        // Joins group to the left, so a join on the left needs no brackets. One on the right does:
        // in a JOIN (b JOIN c ON x) ON y the brackets keep each ON with its own join.
        if (ref.right->kind == TableRef::Kind::Join) {
            append('(');
            tableRef(*ref.right);
            append(')');
        } else {
            tableRef(*ref.right);
        }
        if (ref.on) {
            append(" ON ");
            expression(*ref.on);
        } else if (!ref.usingColumns.empty()) {
            append(" USING (");
            for (size_t i = 0; i < ref.usingColumns.size(); ++i) {
                if (i)
                    append(", ");
                m_dialect.identifier(*this, ref.usingColumns[i]);
            }
            append(')');
        }
        return;
    }
    if (ref.alias) {
        append(' ');
        m_dialect.identifier(*this, *ref.alias);
    }
}

// Names a sub-select for engines that insist on it. The counter runs through the whole statement,
// so nested ones stay distinct: the callers write the inner query first, which makes it
// ora_derived1 and the outer one ora_derived2.
void SqlWriter::nameDerivedTable()
{
    if (!m_dialect.derivedTablesNeedNames())
        return;
    append(' ');
    m_dialect.identifier(*this, Identifier{QStringLiteral("ora_derived%1").arg(++m_derivedTables), false, -1});
}

// ---------------------------------------------------------------- expressions

int SqlWriter::levelOf(const Expr& e)
{
    switch (e.kind) {
    case ExprKind::Binary:
        switch (e.binaryOp()) {
        case BinaryOp::Or:
            return OrLevel;
        case BinaryOp::And:
            return AndLevel;
        case BinaryOp::Add:
        case BinaryOp::Subtract:
            return Additive;
        case BinaryOp::Multiply:
            return Multiplicative;
        case BinaryOp::Divide:
        case BinaryOp::Concat:
            return Primary; // written as calls
        default:
            return Comparison;
        }
    case ExprKind::Unary:
        return e.unaryOp() == UnaryOp::Not ? NotLevel : UnaryLevel;
    case ExprKind::Like:
        return NotLevel; // may be written as NOT f(...)
    case ExprKind::Between:
    case ExprKind::InList:
    case ExprKind::InQuery:
    case ExprKind::IsNull:
        return Comparison;
    default:
        return Primary;
    }
}

// The second argument skips leading entries: an IN list keeps its tested value in args[0] and is
// written from index 1.
void SqlWriter::expressionList(const std::vector<ExprPtr>& list, size_t first)
{
    for (size_t i = first; i < list.size(); ++i) {
        if (i > first)
            append(", ");
        expression(*list[i]);
    }
}

void SqlWriter::stringLiteral(const QString& value)
{
    // Oracle's empty text is NULL.
    if (value.isEmpty()) {
        append("NULL");
        return;
    }
    append('\'');
    // A quote inside the text is doubled so that it does not end the literal: it's becomes
    // 'it''s'.
    for (QChar c : value) {
        if (c == u'\'')
            append('\'');
        append(c);
    }
    append('\'');
}

// Same doubling as in stringLiteral(), with double quotes: a"b becomes "a""b". An empty name is
// not turned into NULL here.
void SqlWriter::quotedIdentifier(const QString& name)
{
    append('"');
    for (QChar c : name) {
        if (c == u'"')
            append('"');
        append(c);
    }
    append('"');
}

void SqlWriter::numberLiteral(const QString& text)
{
    // Leading zeros (0930, 0000) carry no meaning in Oracle.
    qsizetype start = 0;
    // A zero is dropped only if another digit follows, so at least one digit remains: 0930 gives
    // 930, 0000 gives 0, and 0.5 keeps its zero because a point comes next.
    while (start + 1 < text.size() && text.at(start) == u'0' && text.at(start + 1).isDigit())
        ++start;
    append(QStringView(text).mid(start));
}

// context is the lowest level that may stand here without brackets. An OR inside an AND is below
// the AND's level and comes out as (a OR b); an AND inside an OR stays bare. Brackets from the
// Oracle text are nodes of their own with the highest level, so they are not doubled.
void SqlWriter::expression(const Expr& e, int context)
{
    const bool parenthesize = levelOf(e) < context;
    if (parenthesize)
        append('(');
    switch (e.kind) {
    case ExprKind::Null:
        append("NULL");
        break;
    case ExprKind::Number:
        numberLiteral(e.text);
        break;
    case ExprKind::String:
        stringLiteral(e.text);
        break;
    case ExprKind::Parameter:
        // The last argument tells the dialect whether this index is the next new one, so it must
        // be worked out before the maximum is raised. With the highest at 1, index 2 passes true
        // and raises it to 2; a later index 1 passes false and leaves it there.
        m_dialect.placeholder(*this, e.parameterIndex, e.parameterIndex == m_highestPlaceholder + 1);
        m_highestPlaceholder = std::max(m_highestPlaceholder, e.parameterIndex);
        break;
    case ExprKind::Column:
        // Outer join marks in WHERE are expected to be gone by now, turned into real joins; one
        // that is left has no meaning for the engine.
        if (e.outerJoin)
            fail(e.position, QStringLiteral("(+) can only mark columns in the WHERE conditions of a query"));
        // Three parts are schema, table and column. The first two go to the dialect together,
        // because it decides how a schema and a table form one name.
        if (e.names.size() == 3) {
            m_dialect.objectName(*this, e.names[0], e.names[1]);
            append('.');
            m_dialect.identifier(*this, e.names[2]);
        } else {
            for (size_t i = 0; i < e.names.size(); ++i) {
                if (i)
                    append('.');
                m_dialect.identifier(*this, e.names[i]);
            }
        }
        if (e.star)
            append(e.names.empty() ? "*" : ".*");
        break;
    case ExprKind::Unary:
        if (e.unaryOp() == UnaryOp::Not) {
            append("NOT ");
            expression(*e.args[0], NotLevel);
        } else {
            append(e.unaryOp() == UnaryOp::Minus ? '-' : '+');
            // Asking for Primary brackets a second sign: minus minus a becomes -(-a). Written side
            // by side, the two signs would start an SQL comment.
            expression(*e.args[0], Primary);
        }
        break;
    case ExprKind::Binary:
        binary(e, context);
        break;
    case ExprKind::Paren:
        append('(');
        expression(*e.args[0]);
        append(')');
        break;
    case ExprKind::Function:
        functionCall(e);
        break;
    case ExprKind::Case:
        caseExpression(e);
        break;
    case ExprKind::Like:
        m_dialect.like(*this, e);
        break;
    case ExprKind::Between: {
        // The bounds are matched to the type of the tested value, and the tested value to the type
        // of the lower bound. comparisonOperand() also brackets an AND inside a bound, which could
        // otherwise be taken for the AND of BETWEEN.
        const ValueType t = typeOf(*e.args[0]);
        comparisonOperand(*e.args[0], typeOf(*e.args[1]));
        append(e.negated ? " NOT BETWEEN " : " BETWEEN ");
        comparisonOperand(*e.args[1], t);
        append(" AND ");
        comparisonOperand(*e.args[2], t);
        break;
    }
    case ExprKind::InList:
        expression(*e.args[0], Comparison + 1);
        append(e.negated ? " NOT IN (" : " IN (");
        expressionList(e.args, 1);
        append(')');
        break;
    case ExprKind::InQuery:
        expression(*e.args[0], Comparison + 1);
        append(e.negated ? " NOT IN (" : " IN (");
        query(*e.query);
        append(')');
        break;
    case ExprKind::IsNull:
        expression(*e.args[0], Comparison + 1);
        append(e.negated ? " IS NOT NULL" : " IS NULL");
        break;
    case ExprKind::Exists:
        append("EXISTS (");
        query(*e.query);
        append(')');
        break;
    case ExprKind::Subquery:
        append('(');
        query(*e.query);
        append(')');
        break;
    // These three kinds have no text of their own outside the places handled earlier. No break is
    // needed, since fail() throws.
    case ExprKind::Prior:
        fail(e.position, QStringLiteral("PRIOR can only be used in CONNECT BY"));
    case ExprKind::Level:
        fail(e.position, QStringLiteral("LEVEL can only be used in a hierarchical query"));
    case ExprKind::Rownum:
        fail(e.position, QStringLiteral("ROWNUM can only limit rows (ROWNUM <= n in WHERE)"));
    }
    if (parenthesize)
        append(')');
}

// The context is unused because expression() has already placed any brackets around the whole.
// Concatenation and division go to the dialect, which is why levelOf() can rank them as calls.
void SqlWriter::binary(const Expr& e, int)
{
    const BinaryOp op = e.binaryOp();
    if (op == BinaryOp::Concat) {
        std::vector<const Expr*> parts;
        collectConcatParts(e, parts);
        m_dialect.concatenation(*this, parts);
        return;
    }
    if (op == BinaryOp::Divide) {
        m_dialect.division(*this, *e.args[0], *e.args[1]);
        return;
    }
    if (isComparison(op)) {
        // Both types are read first, as each operand is written with regard to the other. This
        // makes Oracle's implicit conversion visible: a text column compared with a number is
        // written through textAsNumber().
        const ValueType left = typeOf(*e.args[0]);
        const ValueType right = typeOf(*e.args[1]);
        comparisonOperand(*e.args[0], right);
        append(operatorText(op));
        comparisonOperand(*e.args[1], left);
        return;
    }
    if (op == BinaryOp::Or || op == BinaryOp::And) {
        logicalChain(e, 0, e.args.size());
        return;
    }
    const int level = levelOf(e);
    // The first operand may share the operator's level, since these operators group to the left:
    // (a - b) - c is written a - b - c.
    expression(*e.args[0], level);
    for (size_t i = 1; i < e.args.size(); ++i) {
        append(operatorText(op));
        // a - (b - c) and a * (b * c) keep their parentheses.
        expression(*e.args[i], level + 1);
    }
}

// Writes the terms from first up to, but not including, end. AND and OR are associative and the
// terms keep their order, so the extra brackets do not change the result.
void SqlWriter::logicalChain(const Expr& chain, size_t first, size_t end)
{
    // The engines nest a written chain one level per operator, and the
    // embedded engine refuses an expression nested deeper than 1000 levels:
    // a long chain is written as bracketed halves, nested only as deep as
    // the logarithm of its length.
    constexpr size_t flatTerms = 64;
    const char* const op = operatorText(chain.binaryOp());
    if (end - first <= flatTerms) {
        for (size_t i = first; i < end; ++i) {
            if (i > first)
                append(op);
            expression(*chain.args[i], levelOf(chain));
        }
        return;
    }
    // For 200 terms the first split gives 100 and 100 and the next gives four runs of 50, which
    // are written flat: two levels of brackets instead of a chain of 199 operators.
    const size_t middle = first + (end - first) / 2;
    append('(');
    logicalChain(chain, first, middle);
    append(')');
    append(op);
    append('(');
    logicalChain(chain, middle, end);
    append(')');
}

// Text gives way to a number or a date, as in Oracle; the other side is left as it is. Two texts,
// NULL and all remaining pairs are written plainly. The type has to come from the other operand,
// so callers determine both types before writing either.
void SqlWriter::comparisonOperand(const Expr& operand, ValueType otherType)
{
    const ValueType type = typeOf(operand);
    if (type == ValueType::Text && otherType == ValueType::Number)
        m_dialect.textAsNumber(*this, operand);
    else if (type == ValueType::Text && otherType == ValueType::Date)
        m_dialect.textAsDate(*this, operand);
    else
        expression(operand, Comparison + 1);
}

void SqlWriter::functionCall(const Expr& call)
{
    // Internal calls come from the translation itself, so they skip the catalogue, the argument
    // checks and the OVER clause below.
    if (call.internal) {
        m_dialect.internalFunction(*this, call);
        return;
    }
    const FunctionInfo* info = findFunction(call);
    if (!info)
        fail(call.position, QStringLiteral("unknown function %1").arg(call.names.front().text));
    const int count = static_cast<int>(call.args.size());
    const bool countStar = info->function == OracleFunction::Count && call.star;
    // COUNT(*) has no arguments and is exempt. A plain COUNT needs at least one, whatever minimum
    // the catalogue gives, and a negative maximum means there is no upper limit. The check must
    // stay ahead of the switch, where arguments are read by index.
    if (!countStar
        && (count < std::max(info->minArguments, info->function == OracleFunction::Count ? 1 : 0)
            || (info->maxArguments >= 0 && count > info->maxArguments)))
        fail(call.position, QStringLiteral("wrong number of arguments for %1").arg(call.names.front().text));
    // FIRST_VALUE and LAST_VALUE exist only as window functions, so they require OVER. Aggregates
    // may take it, except LISTAGG, its second form and COLLECT; ordinary functions may not.
    const bool analytic = info->function == OracleFunction::FirstValue || info->function == OracleFunction::LastValue;
    if (call.over && !analytic && !(info->aggregate && info->function != OracleFunction::Listagg
                                    && info->function != OracleFunction::Listagg2
                                    && info->function != OracleFunction::Collect))
        fail(call.position, QStringLiteral("%1 cannot be used with OVER").arg(call.names.front().text));
    if (analytic && !call.over)
        fail(call.position, QStringLiteral("%1 needs OVER (...)").arg(call.names.front().text));
    if (!call.order.empty() && info->function != OracleFunction::Listagg)
        fail(call.position, QStringLiteral("WITHIN GROUP is only supported for LISTAGG"));

    switch (info->function) {
    case OracleFunction::Decode:
        decode(call);
        break;
    case OracleFunction::Nvl:
    case OracleFunction::Coalesce: {
        // The first argument sets the result type, as in Oracle. In NVL(name, 0) with a text
        // column, the 0 is written as text, because an engine with strict types would refuse to
        // mix the two.
        const ValueType resultType = typeOf(*call.args.front());
        append("coalesce(");
        for (size_t i = 0; i < call.args.size(); ++i) {
            if (i)
                append(", ");
            resultValue(*call.args[i], resultType);
        }
        append(')');
        break;
    }
    default:
        m_dialect.function(*this, call, *info);
        break;
    }
    if (call.over) {
        append(" OVER (");
        // Records whether something already stands inside the brackets, so that the next part gets
        // a separating space only when it needs one. The frame is copied as it was parsed.
        bool space = false;
        if (!call.over->partitionBy.empty()) {
            append("PARTITION BY ");
            expressionList(call.over->partitionBy);
            space = true;
        }
        if (!call.over->orderBy.empty()) {
            append(space ? " ORDER BY " : "ORDER BY ");
            orderItems(call.over->orderBy);
            space = true;
        }
        if (!call.over->frame.isEmpty()) {
            if (space)
                append(' ');
            append(call.over->frame);
        }
        append(')');
    }
}

// Arguments are the value, then pairs of search and result, then an optional default. A searched
// CASE is used because "CASE value WHEN" compares with "=", which does not find NULL. The value is
// handed over again for each pair, so a parameter in it can be written several times.
void SqlWriter::decode(const Expr& call)
{
    // DECODE compares like "IS" (NULL finds NULL) and gives the type of its
    // first result: after a text result, numbers come back as text too.
    const ValueType resultType = typeOf(*call.args[2]);
    const Expr& value = *call.args[0];
    const size_t n = call.args.size();
    append("CASE");
    size_t i = 1;
    // Takes pairs while a search still has a result behind it. With four arguments one pair is
    // read and index 3 is left as the default; with five there are two pairs and no default, and
    // CASE then gives NULL just as DECODE does.
    for (; i + 1 < n; i += 2) {
        append(" WHEN ");
        m_dialect.nullSafeEqual(*this, value, *call.args[i]);
        append(" THEN ");
        resultValue(*call.args[i + 1], resultType);
    }
    if (i < n) {
        append(" ELSE ");
        resultValue(*call.args[i], resultType);
    }
    append(" END");
}

// Converts in one direction only, towards text. NULL is left alone since it fits any type, and a
// text value under a numeric result is written unchanged.
void SqlWriter::resultValue(const Expr& value, ValueType resultType)
{
    const ValueType type = typeOf(value);
    if (resultType == ValueType::Text && type != ValueType::Text && type != ValueType::Null)
        m_dialect.valueAsText(*this, value);
    else
        expression(value);
}

void SqlWriter::caseExpression(const Expr& e)
{
    append("CASE");
    size_t i = 0;
    if (e.hasOperand) {
        append(' ');
        expression(*e.args[0]);
        i = 1;
    }
    // args holds the optional operand, the WHEN and THEN pairs, and the optional ELSE in one list.
    // With an operand, two pairs and an ELSE there are six entries: the pairs start at 1 and 3,
    // pairsEnd is 5, and the last entry is the ELSE.
    const size_t pairsEnd = e.args.size() - (e.hasElse ? 1 : 0);
    for (; i < pairsEnd; i += 2) {
        append(" WHEN ");
        expression(*e.args[i]);
        append(" THEN ");
        expression(*e.args[i + 1]);
    }
    if (e.hasElse) {
        append(" ELSE ");
        expression(*e.args.back());
    }
    append(" END");
}

} // namespace db::oracle
