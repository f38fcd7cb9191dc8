#include "platform/db/oracle/Dialects.h"

#include <sqlite3.h>

namespace db::oracle {

namespace {

// A name SQLite reads as the same name without quotes. Quoting only where
// needed keeps a misspelt column an error: SQLite takes an unknown quoted
// name for a text literal.
bool isBareName(const QString& name)
{
    if (name.isEmpty())
        return false;
    bool ascii = true;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c >= 128) {
            ascii = false;
            continue;
        }
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!(letter || (i > 0 && (digit || c == '$'))))
            return false;
    }
    if (!ascii)
        return true;
    const QByteArray latin = name.toLatin1();
    return sqlite3_keyword_check(latin.constData(), static_cast<int>(latin.size())) == 0;
}

void wrapCall(SqlWriter& out, const char* name, const Expr& argument)
{
    out.append(name);
    out.append('(');
    out.expression(argument);
    out.append(')');
}

// The table as the engine names it: "BASIC.t" for BASIC.t.
QString engineTableName(const ObjectName& table)
{
    return table.schema ? table.schema->key() + QLatin1Char('.') + table.name.text : table.name.text;
}

// Makes the table's type triggers anew from its declarations (see
// platform/db/sqlite/ColumnTypes.h), after giving `column` its new type when
// one is given.
void fitTable(SqlWriter& out, const ObjectName& table, const ColumnDef* retyped = nullptr, const QString& type = {})
{
    out.append("SELECT ora_fit_table(");
    out.stringLiteral(engineTableName(table));
    if (retyped) {
        out.append(", ");
        out.stringLiteral(retyped->name.text);
        out.append(", ");
        out.stringLiteral(type);
    }
    out.append(')');
}

// The type triggers go before the table's name or one of its columns does.
void dropTypeTriggers(SqlWriter& out, const ObjectName& table)
{
    for (const char* suffix : {"#fit insert", "#fit update"}) {
        out.append("DROP TRIGGER IF EXISTS ");
        out.quotedIdentifier(engineTableName(table) + QLatin1String(suffix));
        out.statementSeparator();
    }
}

} // namespace

void SqliteDialect::identifier(SqlWriter& out, const Identifier& name) const
{
    if (isBareName(name.text))
        out.append(name.text);
    else
        out.quotedIdentifier(name.text);
}

void SqliteDialect::objectName(SqlWriter& out, const std::optional<Identifier>& schema, const Identifier& name) const
{
    // Every schema lives in the one database file: BASIC.t is the table "BASIC.t".
    if (schema)
        out.quotedIdentifier(schema->key() + QLatin1Char('.') + name.text);
    else
        identifier(out, name);
}

void SqliteDialect::placeholder(SqlWriter& out, int index, bool next) const
{
    // SQLite numbers a bare "?" one past the highest number it has read, exactly as `next`
    // says, and codes it without looking its name up: a numbered one costs a search of every
    // parameter before it, which makes a statement of a thousand parameters slow to prepare.
    out.append('?');
    if (!next)
        out.append(QString::number(index));
}

void SqliteDialect::function(SqlWriter& out, const Expr& call, const FunctionInfo& info) const
{
    switch (info.function) {
    case OracleFunction::Sysdate:
        out.append("ora_sysdate()");
        return;
    case OracleFunction::ToChar:
        if (call.args.size() == 1 && typeOf(*call.args.front()) == ValueType::Date) {
            wrapCall(out, "ora_date_text", *call.args.front());
            return;
        }
        break;
    case OracleFunction::Listagg:
    case OracleFunction::Listagg2: {
        const ListAggregate agg = listAggregateOf(out, call, info);
        out.append("ora_listagg(");
        out.expression(*agg.value);
        out.append(", ");
        if (agg.separator)
            out.expression(*agg.separator);
        else
            out.append("NULL");
        out.append(", ");
        QString flags;
        for (const OrderItem& o : *agg.order)
            flags += QLatin1String(o.descending ? "d" : "a") + QLatin1String(o.nullsFirst() ? "f" : "l");
        out.stringLiteral(flags);
        for (const OrderItem& o : *agg.order) {
            out.append(", ");
            out.expression(*o.expr);
        }
        out.append(')');
        return;
    }
    case OracleFunction::Cast:
        out.fail(call.position, QStringLiteral("CAST is only supported in LISTAGG2(cast(collect(...)) ...)"));
    case OracleFunction::Collect:
        out.fail(call.position, QStringLiteral("COLLECT is only supported in LISTAGG2(cast(collect(...)) ...)"));
    default:
        break;
    }
    if (info.engineFunction == EngineFunction::None)
        out.fail(call.position, QStringLiteral("%1 is not supported").arg(call.names.front().text));
    out.append(info.engineName);
    out.append('(');
    if (call.distinct)
        out.append("DISTINCT ");
    if (call.star)
        out.append('*');
    else
        out.expressionList(call.args);
    out.append(')');
}

void SqliteDialect::concatenation(SqlWriter& out, const std::vector<const Expr*>& parts) const
{
    out.append("ora_concat(");
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out.append(", ");
        if (typeOf(*parts[i]) == ValueType::Date)
            wrapCall(out, "ora_date_text", *parts[i]);
        else
            out.expression(*parts[i]);
    }
    out.append(')');
}

void SqliteDialect::division(SqlWriter& out, const Expr& left, const Expr& right) const
{
    out.append("ora_div(");
    out.expression(left);
    out.append(", ");
    out.expression(right);
    out.append(')');
}

void SqliteDialect::like(SqlWriter& out, const Expr& like) const
{
    // SQLite's own LIKE ignores the case of ASCII letters; Oracle's does not.
    if (like.negated)
        out.append("NOT ");
    out.append("ora_like(");
    out.expressionList(like.args);
    out.append(')');
}

void SqliteDialect::textAsNumber(SqlWriter& out, const Expr& text) const
{
    wrapCall(out, "ora_to_number", text);
}

void SqliteDialect::textAsDate(SqlWriter& out, const Expr& text) const
{
    wrapCall(out, "ora_to_date", text);
}

void SqliteDialect::valueAsText(SqlWriter& out, const Expr& value) const
{
    wrapCall(out, typeOf(value) == ValueType::Date ? "ora_date_text" : "ora_to_char", value);
}

void SqliteDialect::nullSafeEqual(SqlWriter& out, const Expr& a, const Expr& b) const
{
    out.expression(a, SqlWriter::Comparison + 1);
    out.append(" IS ");
    out.expression(b, SqlWriter::Comparison + 1);
}

// A date is kept as its day number, which no stored value tells from a number: the
// column's check cannot refuse a number, so the written value is looked at before it is
// stored. A literal number is a number (kind 1); a bound value (kind 0) is one when it
// was bound as an integer (a date is bound as its day number with its time, a real).
void SqliteDialect::writtenValue(SqlWriter& out, const ObjectName& table, const Identifier& column, const Expr& value,
                                 int level) const
{
    const Expr* e = &value;
    while (e->kind == ExprKind::Paren && e->args.size() == 1)
        e = e->args.front().get();
    const bool literalNumber = e->kind == ExprKind::Number
        || (e->kind == ExprKind::Unary && e->op != int(UnaryOp::Not) && e->args.size() == 1
            && e->args.front()->kind == ExprKind::Number);
    if (!literalNumber && e->kind != ExprKind::Parameter) {
        out.expression(value, level);
        return;
    }
    out.append("ora_written(");
    out.expression(value);
    out.append(literalNumber ? ", 1, " : ", 0, ");
    out.stringLiteral(engineTableName(table));
    out.append(", ");
    out.stringLiteral(column.text);
    out.append(')');
}

std::optional<HierarchySupport> SqliteDialect::hierarchySupport() const
{
    return HierarchySupport{QStringLiteral("rowid"), QStringLiteral("ora_tree_key"), QStringLiteral("ora_tree_path")};
}

QString SqliteDialect::columnType(SqlWriter& out, const TypeSpec& type) const
{
    if (const std::optional<OracleType> kind = oracleTypeOf(type)) {
        switch (*kind) {
        // Lengths count characters where declared so (and always for the
        // national types), otherwise bytes, as Oracle counts them.
        case OracleType::NationalVaryingText:
        case OracleType::NationalFixedText:
            return sizedType("TEXT", type);
        case OracleType::VaryingText:
        case OracleType::FixedText:
            return sizedType(lengthInBytes(type) ? "TEXT BYTE" : "TEXT", type);
        case OracleType::LargeText:
            return QStringLiteral("TEXT");
        case OracleType::Decimal:
            return sizedType("NUMERIC", type);
        // Not INTEGER: "INTEGER PRIMARY KEY" would number rows by itself.
        case OracleType::Integer:
            return QStringLiteral("INT");
        case OracleType::Float:
            return QStringLiteral("REAL");
        case OracleType::Date:
            return QStringLiteral("DATE");
        case OracleType::Binary:
            return QStringLiteral("BLOB");
        }
    }
    out.fail(type.position, QStringLiteral("column type %1 is not supported").arg(type.name));
}

void SqliteDialect::tableDefined(SqlWriter& out, const ObjectName& table) const
{
    out.statementSeparator();
    fitTable(out, table);
}

void SqliteDialect::createView(SqlWriter& out, const CreateViewStatement& view) const
{
    if (view.orReplace) {
        out.append("DROP VIEW IF EXISTS ");
        out.objectName(view.view);
        out.statementSeparator();
    }
    out.append("CREATE VIEW ");
    viewDefinition(out, *this, view);
}

void SqliteDialect::alterTable(SqlWriter& out, const AlterTableStatement& alter) const
{
    using Action = AlterTableStatement::Action;
    auto head = [&]() {
        out.append("ALTER TABLE ");
        out.objectName(alter.table);
    };
    switch (alter.action) {
    case Action::AddColumns:
        for (size_t i = 0; i < alter.columns.size(); ++i) {
            const ColumnDef& column = alter.columns[i];
            if (column.primaryKey || column.unique)
                out.fail(column.name.position, QStringLiteral("a key column cannot be added to an existing table"));
            if (i)
                out.statementSeparator();
            head();
            out.append(" ADD COLUMN ");
            out.columnDefinition(alter.table, column, false);
        }
        out.statementSeparator();
        fitTable(out, alter.table);
        break;
    case Action::ModifyColumns:
        // The statement fails as Oracle's would when the table or a column
        // does not exist; then each new type replaces the declared one.
        out.append("SELECT ");
        for (size_t i = 0; i < alter.columns.size(); ++i) {
            if (i)
                out.append(", ");
            identifier(out, alter.columns[i].name);
        }
        out.append(" FROM ");
        out.objectName(alter.table);
        out.append(" WHERE 0");
        for (const ColumnDef& column : alter.columns) {
            if (!column.type)
                continue;
            out.statementSeparator();
            fitTable(out, alter.table, &column, columnType(out, *column.type));
        }
        break;
    case Action::DropColumns:
        // SQLite refuses to drop a column a trigger names.
        dropTypeTriggers(out, alter.table);
        for (size_t i = 0; i < alter.names.size(); ++i) {
            head();
            out.append(" DROP COLUMN ");
            identifier(out, alter.names[i]);
            out.statementSeparator();
        }
        fitTable(out, alter.table);
        break;
    case Action::AddConstraint: {
        const TableConstraint& c = *alter.constraint;
        if (c.kind != TableConstraint::Kind::PrimaryKey && c.kind != TableConstraint::Kind::Unique)
            out.fail(c.position, QStringLiteral("this constraint cannot be added to an existing table"));
        // A key added later is a unique index (named like the constraint).
        out.append("CREATE UNIQUE INDEX ");
        const Identifier name = c.name ? *c.name
            : Identifier{alter.table.name.text
                             + QLatin1String(c.kind == TableConstraint::Kind::PrimaryKey ? "_PK" : "_UK"),
                         alter.table.name.quoted, -1};
        objectName(out, alter.table.schema, name);
        out.append(" ON ");
        out.objectName(alter.table);
        out.append(' ');
        nameList(out, *this, c.columns);
        break;
    }
    case Action::RenameColumn:
        head();
        out.append(" RENAME COLUMN ");
        identifier(out, alter.names[0]);
        out.append(" TO ");
        identifier(out, alter.names[1]);
        out.statementSeparator();
        fitTable(out, alter.table);  // the checks name the column anew
        break;
    case Action::RenameTable:
        dropTypeTriggers(out, alter.table);
        head();
        out.append(" RENAME TO ");
        objectName(out, alter.table.schema, alter.names[0]);
        out.statementSeparator();
        fitTable(out, ObjectName{alter.table.schema, alter.names[0]});
        break;
    }
}

void SqliteDialect::truncate(SqlWriter& out, const DeleteStatement& truncate) const
{
    out.append("DELETE FROM ");
    out.objectName(truncate.table);
}

} // namespace db::oracle
