#pragma once

// The syntax tree of one statement in Oracle's dialect, as the parser reads it
// and the rewrites reshape it before the writer prints it for an engine.

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace db::oracle {

// A name as written: unquoted names compare without case, quoted ones exactly.
struct Identifier {
    QString text;        // without the quotes
    bool quoted = false;
    int position = -1;   // offset in the statement text, -1 for names the rewrites make

    // The name Oracle compares: unquoted names upper-cased.
    QString key() const;
    bool sameName(const Identifier& other) const { return key() == other.key(); }
    bool is(const char* upperCaseName) const; // an unquoted or quoted name spelled so
};

struct Expr;
struct Query;
struct TableRef;
using ExprPtr = std::unique_ptr<Expr>;
using QueryPtr = std::unique_ptr<Query>;
using TableRefPtr = std::unique_ptr<TableRef>;

enum class BinaryOp { Or, And, Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual,
                      Add, Subtract, Multiply, Divide, Concat };
enum class UnaryOp { Not, Minus, Plus };

enum class ExprKind {
    Null,        // NULL
    Number,      // text: the literal as written
    String,      // text: the value (quotes removed, doubled quotes undone)
    Parameter,   // text: the name; parameterIndex: its position
    Column,      // names: 1 to 3 parts; star: "x.*" or "*"; outerJoin: marked (+)
    Unary,       // op; args[0]
    Binary,      // op; args: two or more operands, worked out from the left
                 // (a chain of one operator is one node; DIVIDE and the
                 // comparisons have exactly two)
    Paren,       // args[0] in parentheses as written
    Function,    // names[0]: the function; args; distinct; star: count(*); over; order (within group)
    Case,        // hasOperand: args[0] is the operand; then when/then pairs; hasElse: last arg
    Like,        // negated; args: value, pattern [, escape]
    Between,     // negated; args: value, low, high
    InList,      // negated; args: value, items...
    InQuery,     // negated; args[0]: value; query
    IsNull,      // negated; args[0]
    Exists,      // query
    Subquery,    // query (a scalar sub-select)
    Prior,       // args[0]: PRIOR expression of a hierarchical query
    Level,       // the LEVEL pseudo column
    Rownum,      // the ROWNUM pseudo column
};

struct OrderItem {
    enum class Nulls { Default, First, Last };
    ExprPtr expr;
    bool descending = false;
    Nulls nulls = Nulls::Default;

    // Oracle puts nulls after every value in ascending order and before them in
    // descending order unless told otherwise.
    bool nullsFirst() const { return nulls == Nulls::Default ? descending : nulls == Nulls::First; }
};

struct WindowSpec {
    std::vector<ExprPtr> partitionBy;
    std::vector<OrderItem> orderBy;
    QString frame; // "ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING", or empty
};

// A column type or the target type of a cast.
struct TypeSpec {
    QString name;              // upper case: VARCHAR2, NUMBER, DATE, LONG RAW, ...
    std::optional<int> size;   // length or precision
    std::optional<int> scale;
    QString lengthSemantics;   // "CHAR", "BYTE" or empty
    bool userDefined = false;  // a type of a schema (custom_array)
    int position = -1;
};

struct Expr {
    ExprKind kind = ExprKind::Null;
    int position = -1;    // offset of the first character, -1 for rewritten parts
    int endPosition = -1; // offset one past the last character
    QString text;
    int op = 0;           // BinaryOp or UnaryOp
    int parameterIndex = 0;
    bool negated = false;
    bool outerJoin = false;
    bool star = false;
    bool distinct = false;
    bool hasOperand = false;
    bool hasElse = false;
    bool noParentheses = false; // a function written without (), such as sysdate
    bool internal = false;      // a function of the rewrites, written as named
    std::vector<Identifier> names;
    std::vector<ExprPtr> args;
    QueryPtr query;
    std::unique_ptr<WindowSpec> over;
    std::vector<OrderItem> order;    // WITHIN GROUP (ORDER BY ...) or collect(... ORDER BY ...)
    std::unique_ptr<TypeSpec> type;  // cast(... as type)

    BinaryOp binaryOp() const { return static_cast<BinaryOp>(op); }
    UnaryOp unaryOp() const { return static_cast<UnaryOp>(op); }
    bool isFunction(const char* upperCaseName) const;
};

struct SelectItem {
    ExprPtr expr;
    std::optional<Identifier> alias;
    QString derivedName; // Oracle's name of an unnamed expression column
};

struct TableRef {
    enum class Kind { Table, Subquery, Join };
    enum class JoinType { Inner, Left, Right, Full, Cross };

    Kind kind = Kind::Table;
    int position = -1;
    std::optional<Identifier> schema; // Table
    Identifier name;                  // Table
    QueryPtr query;                   // Subquery
    std::optional<Identifier> alias;  // Table and Subquery
    JoinType joinType = JoinType::Inner;
    TableRefPtr left;                 // Join
    TableRefPtr right;
    ExprPtr on;
    std::vector<Identifier> usingColumns;

    // The name the rest of the query block uses for it (alias, else table name).
    std::optional<Identifier> exposedName() const;
};

struct SelectCore {
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<TableRefPtr> from;
    ExprPtr where;
    ExprPtr startWith;
    ExprPtr connectBy;
    int connectByPosition = -1;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
};

enum class SetOperator { Union, UnionAll, Minus, Intersect };

struct CommonTable {
    Identifier name;
    std::vector<Identifier> columns;
    QueryPtr query;
};

// A query: one select block, or two queries joined by a set operator, with the
// ordering and row limit that apply to the whole.
struct Query {
    std::unique_ptr<SelectCore> core;
    SetOperator setOperator = SetOperator::Union;
    QueryPtr left;
    QueryPtr right;
    bool parenthesized = false;
    std::vector<OrderItem> orderBy;
    bool orderSiblings = false;
    int orderSiblingsPosition = -1;
    ExprPtr limit;                  // made from ROWNUM conditions
    bool recursive = false;
    std::vector<CommonTable> with;  // made by the hierarchical rewrite

    bool isCompound() const { return !core; }
};

struct ColumnDef {
    Identifier name;
    std::optional<TypeSpec> type; // absent in MODIFY of the constraint only
    ExprPtr defaultValue;
    bool notNull = false;
    bool nullable = false;        // NULL written explicitly
    bool primaryKey = false;
    bool unique = false;
    ExprPtr check;
};

struct TableConstraint {
    enum class Kind { PrimaryKey, Unique, Check, ForeignKey };
    std::optional<Identifier> name;
    Kind kind = Kind::PrimaryKey;
    std::vector<Identifier> columns;
    ExprPtr check;
    std::optional<Identifier> referencedSchema;
    Identifier referencedTable;
    std::vector<Identifier> referencedColumns;
    int position = -1;
};

struct ObjectName {
    std::optional<Identifier> schema;
    Identifier name;
};

struct SelectStatement {
    QueryPtr query;
    bool forUpdate = false;
    int lockWaitSeconds = -1;
};

struct InsertStatement {
    ObjectName table;
    std::optional<Identifier> alias;
    std::vector<Identifier> columns;
    std::vector<ExprPtr> values; // VALUES (...)
    QueryPtr query;              // or a query
    // or VALUES (...), (...): rows rewritten from a union of selects, one value per column
    std::vector<std::vector<ExprPtr>> rows;
};

struct Assignment {
    std::vector<Identifier> columns; // one, or several for SET (a, b) = (select ...)
    ExprPtr value;
};

struct UpdateStatement {
    ObjectName table;
    std::optional<Identifier> alias;
    std::vector<Assignment> assignments;
    ExprPtr where;
};

struct DeleteStatement {
    ObjectName table;
    std::optional<Identifier> alias;
    ExprPtr where;
    bool truncate = false;
};

struct CreateTableStatement {
    ObjectName table;
    std::vector<ColumnDef> columns;
    std::vector<TableConstraint> constraints;
    QueryPtr asQuery;
};

struct AlterTableStatement {
    enum class Action { AddColumns, ModifyColumns, DropColumns, AddConstraint, RenameColumn, RenameTable };
    ObjectName table;
    Action action = Action::AddColumns;
    std::vector<ColumnDef> columns;      // AddColumns, ModifyColumns
    std::vector<Identifier> names;       // DropColumns; RenameColumn: old, new; RenameTable: new
    std::optional<TableConstraint> constraint;
};

struct DropStatement {
    enum class Object { Table, View, Index };
    Object object = Object::Table;
    ObjectName name;
};

struct CreateIndexStatement {
    bool unique = false;
    ObjectName index;
    ObjectName table;
    std::vector<OrderItem> columns;
};

struct CreateViewStatement {
    bool orReplace = false;
    ObjectName view;
    std::vector<Identifier> columns;
    QueryPtr query;
};

// Statements that only concern Oracle's users, rights, storage and comments.
struct AdministrativeStatement {
    QString verb; // "GRANT", "COMMENT", ...
};

using Statement = std::variant<SelectStatement, InsertStatement, UpdateStatement, DeleteStatement,
                               CreateTableStatement, AlterTableStatement, DropStatement,
                               CreateIndexStatement, CreateViewStatement, AdministrativeStatement>;

// Construction and copying of tree parts for the rewrites.
ExprPtr makeColumn(const QString& qualifier, const QString& name);
ExprPtr makeColumn(const Identifier& qualifier, const QString& name);
ExprPtr makeNumber(const QString& text);
ExprPtr makeString(const QString& value);
ExprPtr makeNull();
ExprPtr makeBinary(BinaryOp op, ExprPtr left, ExprPtr right);
ExprPtr makeInternalFunction(const QString& name, std::vector<ExprPtr> args);
ExprPtr clone(const Expr& expr);
QueryPtr clone(const Query& query);
TableRefPtr clone(const TableRef& ref);
OrderItem clone(const OrderItem& item);

// Replaces a bare "*" in the select list by "x.*" for each FROM item in order
// (naming unnamed inline views), so the columns keep their order when the
// FROM list is rebuilt.
void expandBareStars(SelectCore& core);

// The top-level terms of an AND chain (parentheses around the whole chain are
// looked through), and the chain made back from terms (null when none).
std::vector<ExprPtr> splitConjunction(ExprPtr condition);
ExprPtr joinConjunction(std::vector<ExprPtr> terms);

// Calls visit for the expression and every expression below it, without
// entering sub-queries; visit returns false to skip the children of a node.
template <typename Visit>
void walk(Expr& expr, Visit&& visit)
{
    if (!visit(expr))
        return;
    for (auto& arg : expr.args)
        walk(*arg, visit);
    if (expr.over) {
        for (auto& p : expr.over->partitionBy)
            walk(*p, visit);
        for (auto& o : expr.over->orderBy)
            walk(*o.expr, visit);
    }
    for (auto& o : expr.order)
        walk(*o.expr, visit);
}

// Calls change for the expression held in slot and every one below it (not
// entering sub-queries); change may replace the expression in its slot and
// returns false to skip what lies below it.
void transform(ExprPtr& slot, const std::function<bool(ExprPtr&)>& change);

// Calls visit for every query nested in the statement or query, innermost
// first, including the query itself.
void forEachQuery(Query& query, const std::function<void(Query&)>& visit);
void forEachQuery(Statement& statement, const std::function<void(Query&)>& visit);
void forEachExpressionOf(SelectCore& core, const std::function<void(ExprPtr&)>& visit);

} // namespace db::oracle
