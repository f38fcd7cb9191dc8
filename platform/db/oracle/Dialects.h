#pragma once

#include "platform/db/oracle/SqlWriter.h"

#include <QString>

#include <optional>
#include <vector>

namespace db::oracle {

// The built-in Oracle column types, by what they hold; each engine maps them to its own.
enum class OracleType {
    VaryingText,         // VARCHAR2, VARCHAR
    NationalVaryingText, // NVARCHAR2
    FixedText,           // CHAR
    NationalFixedText,   // NCHAR
    LargeText,           // CLOB, NCLOB, LONG
    Decimal,             // NUMBER, NUMERIC, DECIMAL
    Integer,             // INTEGER, INT, SMALLINT
    Float,               // FLOAT, REAL, DOUBLE PRECISION, BINARY_FLOAT, BINARY_DOUBLE
    Date,                // DATE, TIMESTAMP
    Binary,              // BLOB, RAW, LONG RAW
};

// The kind of a built-in type; none for a user-defined type or one not listed.
std::optional<OracleType> oracleTypeOf(const TypeSpec& type);

// The length of a text column of this type counts bytes (of the database's
// UTF-8), as Oracle counts VARCHAR2(n) and VARCHAR2(n BYTE); otherwise characters.
bool lengthInBytes(const TypeSpec& type);

// The engine's type `base` with the declared size and scale: base(size,scale).
QString sizedType(const char* base, const TypeSpec& type);

// "(a, b, ...)", each name as the dialect writes it.
void nameList(SqlWriter& out, const Dialect& dialect, const std::vector<Identifier>& names);

// What follows CREATE [OR REPLACE] VIEW: the view's name, its column names if any, AS and
// the query.
void viewDefinition(SqlWriter& out, const Dialect& dialect, const CreateViewStatement& view);

// SQLite: schemas folded into table names ("BASIC.t"), dates as REAL days, and
// the Oracle-semantics functions of platform/db/sqlite/OracleFunctions.h.
class SqliteDialect final : public Dialect {
public:
    void identifier(SqlWriter& out, const Identifier& name) const override;
    void objectName(SqlWriter& out, const std::optional<Identifier>& schema, const Identifier& name) const override;
    void placeholder(SqlWriter& out, int index, bool next) const override;
    void function(SqlWriter& out, const Expr& call, const FunctionInfo& info) const override;
    void concatenation(SqlWriter& out, const std::vector<const Expr*>& parts) const override;
    void division(SqlWriter& out, const Expr& left, const Expr& right) const override;
    void like(SqlWriter& out, const Expr& like) const override;
    void textAsNumber(SqlWriter& out, const Expr& text) const override;
    void textAsDate(SqlWriter& out, const Expr& text) const override;
    void valueAsText(SqlWriter& out, const Expr& value) const override;
    void nullSafeEqual(SqlWriter& out, const Expr& a, const Expr& b) const override;
    // A number, or a bound value, written into a column goes through ora_written, which
    // refuses a number where the column holds dates (platform/db/sqlite/ColumnTypes.h).
    void writtenValue(SqlWriter& out, const ObjectName& table, const Identifier& column, const Expr& value,
                      int level) const override;
    bool nullsSortFirst() const override { return true; }
    QString crossJoin() const override { return QStringLiteral(", "); }
    QString lockingClause(const SelectStatement&) const override { return {}; }
    std::optional<HierarchySupport> hierarchySupport() const override;
    QString columnType(SqlWriter& out, const TypeSpec& type) const override;
    void tableDefined(SqlWriter& out, const ObjectName& table) const override;
    void createView(SqlWriter& out, const CreateViewStatement& view) const override;
    void alterTable(SqlWriter& out, const AlterTableStatement& alter) const override;
    void truncate(SqlWriter& out, const DeleteStatement& truncate) const override;
};

// PostgreSQL 15 with orafce: real schemas, names quoted in Oracle's upper case,
// the Oracle-semantics functions and operators of the engine's schema
// "tessivane" (platform/db/postgres/setup.sql), some of them over orafce's.
class PostgresDialect final : public Dialect {
public:
    void identifier(SqlWriter& out, const Identifier& name) const override;
    void objectName(SqlWriter& out, const std::optional<Identifier>& schema, const Identifier& name) const override;
    void placeholder(SqlWriter& out, int index, bool next) const override;
    void function(SqlWriter& out, const Expr& call, const FunctionInfo& info) const override;
    void concatenation(SqlWriter& out, const std::vector<const Expr*>& parts) const override;
    void division(SqlWriter& out, const Expr& left, const Expr& right) const override;
    void like(SqlWriter& out, const Expr& like) const override;
    void textAsNumber(SqlWriter& out, const Expr& text) const override;
    void textAsDate(SqlWriter& out, const Expr& text) const override;
    void valueAsText(SqlWriter& out, const Expr& value) const override;
    void nullSafeEqual(SqlWriter& out, const Expr& a, const Expr& b) const override;
    bool nullsSortFirst() const override { return false; }
    bool derivedTablesNeedNames() const override { return true; }
    QString crossJoin() const override { return QStringLiteral(" CROSS JOIN "); }
    QString lockingClause(const SelectStatement& statement) const override;
    std::optional<HierarchySupport> hierarchySupport() const override;
    void internalFunction(SqlWriter& out, const Expr& call) const override;
    bool distinctOrdersBySelectedValues() const override { return true; }
    bool insertsValueRows() const override { return true; }
    void prepareSchema(SqlWriter& out, const ObjectName& name) const override;
    void indexName(SqlWriter& out, const ObjectName& index) const override;
    QString columnType(SqlWriter& out, const TypeSpec& type) const override;
    void columnTypeCheck(SqlWriter& out, const ObjectName& table, const ColumnDef& column) const override;
    void createView(SqlWriter& out, const CreateViewStatement& view) const override;
    void alterTable(SqlWriter& out, const AlterTableStatement& alter) const override;
    void truncate(SqlWriter& out, const DeleteStatement& truncate) const override;

private:
    void renameByteCheck(SqlWriter& out, const ObjectName& table, const Identifier& from, const Identifier& to) const;
};

// The value and the ordering of a LISTAGG or LISTAGG2(cast(collect(...))) call.
struct ListAggregate {
    const Expr* value;
    const Expr* separator; // null when none is given
    const std::vector<OrderItem>* order;
};
ListAggregate listAggregateOf(SqlWriter& out, const Expr& call, const FunctionInfo& info);

} // namespace db::oracle
