#pragma once

#include "platform/db/oracle/FunctionCatalogue.h"
#include "platform/db/oracle/Rewrites.h"
#include "platform/db/oracle/SyntaxTree.h"
#include "platform/db/oracle/Translator.h"

#include <QString>

namespace db::oracle {

class SqlWriter;

// What differs between the engines' SQL: the writer asks its dialect for every
// piece an engine spells its own way.
class Dialect {
public:
    virtual ~Dialect() = default;

    virtual void identifier(SqlWriter& out, const Identifier& name) const = 0;
    virtual void objectName(SqlWriter& out, const std::optional<Identifier>& schema, const Identifier& name) const = 0;
    // The placeholder of parameter `index` (from 1). `next`: the index is one more than the
    // highest written before it in this engine statement (its first use, none skipped).
    virtual void placeholder(SqlWriter& out, int index, bool next) const = 0;

    // A call of a known Oracle function other than DECODE and NVL.
    virtual void function(SqlWriter& out, const Expr& call, const FunctionInfo& info) const = 0;
    // A call of a function the rewrites made (HierarchySupport names them);
    // written as named unless the engine spells it otherwise.
    virtual void internalFunction(SqlWriter& out, const Expr& call) const;
    // a || b || ...: NULL counts as empty text and an empty result is NULL.
    virtual void concatenation(SqlWriter& out, const std::vector<const Expr*>& parts) const = 0;
    // Exact division, never integer division.
    virtual void division(SqlWriter& out, const Expr& left, const Expr& right) const = 0;
    // Case-sensitive LIKE.
    virtual void like(SqlWriter& out, const Expr& like) const = 0;
    // The implicit conversions Oracle applies when text meets a number or a date.
    virtual void textAsNumber(SqlWriter& out, const Expr& text) const = 0;
    virtual void textAsDate(SqlWriter& out, const Expr& text) const = 0;
    virtual void valueAsText(SqlWriter& out, const Expr& value) const = 0;
    // a = b where NULL equals NULL (DECODE's comparison).
    virtual void nullSafeEqual(SqlWriter& out, const Expr& a, const Expr& b) const = 0;
    // A value an insert or update writes into a column of the table, at the
    // precedence level given; written as it stands unless the engine checks it.
    virtual void writtenValue(SqlWriter& out, const ObjectName& table, const Identifier& column, const Expr& value,
                              int level) const;

    // The engine orders NULLs before other values, unlike Oracle.
    virtual bool nullsSortFirst() const = 0;
    // A sub-select in FROM must be named, even where nothing refers to it.
    virtual bool derivedTablesNeedNames() const { return false; }
    // ORDER BY of a SELECT DISTINCT may only use what the select list holds.
    virtual bool distinctOrdersBySelectedValues() const { return false; }
    // The engine plans an insert of VALUES rows much faster than one of a union of selects.
    virtual bool insertsValueRows() const { return false; }
    // How a join without condition (the comma of a FROM list) is written.
    virtual QString crossJoin() const = 0;
    virtual QString lockingClause(const SelectStatement& statement) const = 0;
    virtual std::optional<HierarchySupport> hierarchySupport() const = 0;

    // DDL
    // Whatever must exist before an object can be created in the schema of
    // `name` (nothing where schemas need no creating).
    virtual void prepareSchema(SqlWriter& out, const ObjectName& name) const {}
    // The name of an index being created (some engines keep indexes in their
    // table's schema and take no schema here).
    virtual void indexName(SqlWriter& out, const ObjectName& index) const;
    virtual QString columnType(SqlWriter& out, const TypeSpec& type) const = 0;
    // What follows a column's type in its definition (nothing by default).
    virtual void columnTypeCheck(SqlWriter& out, const ObjectName& table, const ColumnDef& column) const {}
    // Whatever follows the definition of a table's columns (nothing by default).
    virtual void tableDefined(SqlWriter& out, const ObjectName& table) const {}
    virtual void createView(SqlWriter& out, const CreateViewStatement& view) const = 0;
    virtual void alterTable(SqlWriter& out, const AlterTableStatement& alter) const = 0;
    virtual void truncate(SqlWriter& out, const DeleteStatement& truncate) const = 0;
};

// Writes a syntax tree as the SQL of one engine.
class SqlWriter {
public:
    SqlWriter(const Dialect& dialect, const QString& oracleSql);

    // The whole statement; throws TranslationError for what the engine cannot say.
    QString statement(const Statement& statement);

    // Pieces, for the dialect.
    void append(QStringView text) { m_out += text; }
    void append(QChar c) { m_out += c; }
    void append(const char* text) { m_out += QLatin1StringView(text); }
    void expression(const Expr& expr, int context = 0);
    void expressionList(const std::vector<ExprPtr>& list, size_t first = 0);
    void query(const Query& query);
    void orderItems(const std::vector<OrderItem>& items);
    void columnDefinition(const ObjectName& table, const ColumnDef& column, bool primaryKeyColumn);
    void stringLiteral(const QString& value);
    void quotedIdentifier(const QString& name);
    void objectName(const ObjectName& name);
    // Ends one engine statement of several; the next one numbers its placeholders anew.
    void statementSeparator()
    {
        m_out += QLatin1StringView(";\n");
        m_highestPlaceholder = 0;
    }
    [[noreturn]] void fail(int position, const QString& what) const;

    const Dialect& dialect() const { return m_dialect; }

    // Precedence levels of the written operators; an operand with a lower
    // level than its context is put in parentheses.
    enum Level { Any = 0, OrLevel = 1, AndLevel = 2, NotLevel = 3, Comparison = 4, Additive = 6, Multiplicative = 7,
                 UnaryLevel = 8, Primary = 10 };

private:
    void select(const SelectStatement& s);
    void insert(const InsertStatement& s);
    void update(const UpdateStatement& s);
    void remove(const DeleteStatement& s);
    void createTable(const CreateTableStatement& s);
    void createIndex(const CreateIndexStatement& s);
    void drop(const DropStatement& s);

    void member(const Query& query, bool rightOperand);
    void core(const SelectCore& core);
    void tableRef(const TableRef& ref);
    void binary(const Expr& expr, int context);
    // The operands first to end of an AND or OR chain.
    void logicalChain(const Expr& chain, size_t first, size_t end);
    void comparisonOperand(const Expr& operand, ValueType otherType);
    void functionCall(const Expr& call);
    void decode(const Expr& call);
    void resultValue(const Expr& value, ValueType resultType);
    void caseExpression(const Expr& expr);
    void numberLiteral(const QString& text);
    static int levelOf(const Expr& expr);
    // Names a sub-select in FROM that the statement leaves unnamed, where the
    // engine needs a name.
    void nameDerivedTable();

    const Dialect& m_dialect;
    const QString& m_sql;
    QString m_out;
    int m_derivedTables = 0;
    int m_highestPlaceholder = 0;  // of the engine statement being written
};

} // namespace db::oracle
