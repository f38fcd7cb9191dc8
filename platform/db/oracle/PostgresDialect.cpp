#include "platform/db/oracle/Dialects.h"

namespace db::oracle {

// LISTAGG(x, sep) WITHIN GROUP (ORDER BY ...) and the system's second form
// LISTAGG2(cast(collect(x ORDER BY ...) as custom_array), sep) mean the same.
ListAggregate listAggregateOf(SqlWriter& out, const Expr& call, const FunctionInfo& info)
{
    const Expr* separator = call.args.size() > 1 ? call.args[1].get() : nullptr;
    if (info.function == OracleFunction::Listagg)
        return ListAggregate{call.args.front().get(), separator, &call.order};
    const Expr& cast = *call.args.front();
    if (!cast.isFunction("CAST") || !cast.args.front()->isFunction("COLLECT"))
        out.fail(call.position, QStringLiteral("LISTAGG2 is only supported over cast(collect(...))"));
    const Expr& collect = *cast.args.front();
    return ListAggregate{collect.args.front().get(), separator, &collect.order};
}

void PostgresDialect::identifier(SqlWriter& out, const Identifier& name) const
{
    // Oracle upper-cases unquoted names; PostgreSQL would lower-case them.
    out.quotedIdentifier(name.key());
}

void PostgresDialect::objectName(SqlWriter& out, const std::optional<Identifier>& schema, const Identifier& name) const
{
    if (schema) {
        identifier(out, *schema);
        out.append('.');
    }
    identifier(out, name);
}

void PostgresDialect::placeholder(SqlWriter& out, int index) const
{
    out.append('$');
    out.append(QString::number(index));
}

void PostgresDialect::function(SqlWriter& out, const Expr& call, const FunctionInfo& info) const
{
    switch (info.function) {
    case OracleFunction::Sysdate:
        out.append("sysdate()");
        return;
    case OracleFunction::Listagg:
    case OracleFunction::Listagg2: {
        const ListAggregate agg = listAggregateOf(out, call, info);
        out.append("string_agg((");
        out.expression(*agg.value);
        out.append(")::text, ");
        if (agg.separator)
            out.expression(*agg.separator);
        else
            out.append("''");
        if (!agg.order->empty()) {
            out.append(" ORDER BY ");
            out.orderItems(*agg.order);
        }
        out.append(')');
        return;
    }
    case OracleFunction::Cast:
    case OracleFunction::Collect:
        out.fail(call.position, QStringLiteral("%1 is only supported in LISTAGG2(cast(collect(...)) ...)")
                                    .arg(call.names.front().text));
    default:
        break;
    }
    // orafce provides the others under their Oracle names.
    out.append(QLatin1StringView(info.name).toString().toLower());
    out.append('(');
    if (call.distinct)
        out.append("DISTINCT ");
    if (call.star)
        out.append('*');
    else
        out.expressionList(call.args);
    out.append(')');
}

void PostgresDialect::concatenation(SqlWriter& out, const std::vector<const Expr*>& parts) const
{
    out.append("nullif(concat(");
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out.append(", ");
        out.expression(*parts[i]);
    }
    out.append("), '')");
}

void PostgresDialect::division(SqlWriter& out, const Expr& left, const Expr& right) const
{
    out.append("((");
    out.expression(left);
    out.append(")::numeric / (");
    out.expression(right);
    out.append("))");
}

void PostgresDialect::like(SqlWriter& out, const Expr& like) const
{
    out.expression(*like.args[0], SqlWriter::Comparison + 1);
    out.append(like.negated ? " NOT LIKE " : " LIKE ");
    out.expression(*like.args[1], SqlWriter::Comparison + 1);
    if (like.args.size() > 2) {
        out.append(" ESCAPE ");
        out.expression(*like.args[2], SqlWriter::Comparison + 1);
    }
}

void PostgresDialect::textAsNumber(SqlWriter& out, const Expr& text) const
{
    out.append("to_number(");
    out.expression(text);
    out.append(')');
}

void PostgresDialect::textAsDate(SqlWriter& out, const Expr& text) const
{
    out.append("to_date(");
    out.expression(text);
    out.append(')');
}

void PostgresDialect::valueAsText(SqlWriter& out, const Expr& value) const
{
    out.append(typeOf(value) == ValueType::Date ? "to_char(" : "(");
    out.expression(value);
    out.append(typeOf(value) == ValueType::Date ? ")" : ")::text");
}

void PostgresDialect::nullSafeEqual(SqlWriter& out, const Expr& a, const Expr& b) const
{
    out.expression(a, SqlWriter::Comparison + 1);
    out.append(" IS NOT DISTINCT FROM ");
    out.expression(b, SqlWriter::Comparison + 1);
}

QString PostgresDialect::lockingClause(const SelectStatement& statement) const
{
    // "wait n" becomes the engine's lock timeout for the statement.
    return statement.lockWaitSeconds == 0 ? QStringLiteral(" FOR UPDATE NOWAIT") : QStringLiteral(" FOR UPDATE");
}

QString PostgresDialect::columnType(SqlWriter& out, const TypeSpec& type) const
{
    const QString& n = type.name;
    auto sized = [&](const char* base) {
        QString text = QLatin1String(base);
        if (type.size) {
            text += QLatin1Char('(') + QString::number(*type.size);
            if (type.scale)
                text += QLatin1Char(',') + QString::number(*type.scale);
            text += QLatin1Char(')');
        }
        return text;
    };
    if (!type.userDefined) {
        if (n == QLatin1StringView("VARCHAR2") || n == QLatin1StringView("VARCHAR") || n == QLatin1StringView("NVARCHAR2"))
            return sized("varchar");
        if (n == QLatin1StringView("CHAR") || n == QLatin1StringView("NCHAR"))
            return sized("char");
        if (n == QLatin1StringView("CLOB") || n == QLatin1StringView("NCLOB") || n == QLatin1StringView("LONG"))
            return QStringLiteral("text");
        if (n == QLatin1StringView("NUMBER") || n == QLatin1StringView("NUMERIC") || n == QLatin1StringView("DECIMAL"))
            return sized("numeric");
        if (n == QLatin1StringView("INTEGER") || n == QLatin1StringView("INT") || n == QLatin1StringView("SMALLINT"))
            return QStringLiteral("integer");
        if (n == QLatin1StringView("FLOAT") || n == QLatin1StringView("REAL") || n == QLatin1StringView("DOUBLE PRECISION")
            || n == QLatin1StringView("BINARY_FLOAT") || n == QLatin1StringView("BINARY_DOUBLE"))
            return QStringLiteral("double precision");
        if (n == QLatin1StringView("DATE") || n == QLatin1StringView("TIMESTAMP"))
            return QStringLiteral("timestamp(0)");
        if (n == QLatin1StringView("BLOB") || n == QLatin1StringView("RAW") || n == QLatin1StringView("LONG RAW"))
            return QStringLiteral("bytea");
    }
    out.fail(type.position, QStringLiteral("column type %1 is not supported").arg(n));
}

void PostgresDialect::createView(SqlWriter& out, const CreateViewStatement& view) const
{
    out.append(view.orReplace ? "CREATE OR REPLACE VIEW " : "CREATE VIEW ");
    out.objectName(view.view);
    if (!view.columns.empty()) {
        out.append(" (");
        for (size_t i = 0; i < view.columns.size(); ++i) {
            if (i)
                out.append(", ");
            identifier(out, view.columns[i]);
        }
        out.append(')');
    }
    out.append(" AS ");
    out.query(*view.query);
}

void PostgresDialect::alterTable(SqlWriter& out, const AlterTableStatement& alter) const
{
    using Action = AlterTableStatement::Action;
    out.append("ALTER TABLE ");
    out.objectName(alter.table);
    switch (alter.action) {
    case Action::AddColumns:
        for (size_t i = 0; i < alter.columns.size(); ++i) {
            out.append(i ? ", ADD COLUMN " : " ADD COLUMN ");
            out.columnDefinition(alter.columns[i], false);
        }
        break;
    case Action::ModifyColumns:
        for (size_t i = 0; i < alter.columns.size(); ++i) {
            const ColumnDef& column = alter.columns[i];
            bool first = i == 0;
            auto clause = [&](const char* text) {
                out.append(first ? " ALTER COLUMN " : ", ALTER COLUMN ");
                first = false;
                identifier(out, column.name);
                out.append(text);
            };
            if (column.type) {
                clause(" TYPE ");
                out.append(columnType(out, *column.type));
            }
            if (column.defaultValue) {
                clause(" SET DEFAULT (");
                out.expression(*column.defaultValue);
                out.append(')');
            }
            if (column.notNull)
                clause(" SET NOT NULL");
            else if (column.nullable)
                clause(" DROP NOT NULL");
        }
        break;
    case Action::DropColumns:
        for (size_t i = 0; i < alter.names.size(); ++i) {
            out.append(i ? ", DROP COLUMN " : " DROP COLUMN ");
            identifier(out, alter.names[i]);
        }
        break;
    case Action::AddConstraint: {
        const TableConstraint& c = *alter.constraint;
        out.append(" ADD ");
        if (c.name) {
            out.append("CONSTRAINT ");
            identifier(out, *c.name);
            out.append(' ');
        }
        auto columns = [&](const std::vector<Identifier>& list) {
            out.append('(');
            for (size_t i = 0; i < list.size(); ++i) {
                if (i)
                    out.append(", ");
                identifier(out, list[i]);
            }
            out.append(')');
        };
        switch (c.kind) {
        case TableConstraint::Kind::PrimaryKey:
            out.append("PRIMARY KEY ");
            columns(c.columns);
            break;
        case TableConstraint::Kind::Unique:
            out.append("UNIQUE ");
            columns(c.columns);
            break;
        case TableConstraint::Kind::Check:
            out.append("CHECK (");
            out.expression(*c.check);
            out.append(')');
            break;
        case TableConstraint::Kind::ForeignKey:
            out.append("FOREIGN KEY ");
            columns(c.columns);
            out.append(" REFERENCES ");
            objectName(out, c.referencedSchema, c.referencedTable);
            if (!c.referencedColumns.empty()) {
                out.append(' ');
                columns(c.referencedColumns);
            }
            break;
        }
        break;
    }
    case Action::RenameColumn:
        out.append(" RENAME COLUMN ");
        identifier(out, alter.names[0]);
        out.append(" TO ");
        identifier(out, alter.names[1]);
        break;
    case Action::RenameTable:
        out.append(" RENAME TO ");
        identifier(out, alter.names[0]);
        break;
    }
}

void PostgresDialect::truncate(SqlWriter& out, const DeleteStatement& truncate) const
{
    out.append("TRUNCATE TABLE ");
    out.objectName(truncate.table);
}

} // namespace db::oracle
