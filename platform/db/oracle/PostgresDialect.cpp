#include "platform/db/oracle/Dialects.h"
#include "platform/db/oracle/OracleFormats.h"

namespace db::oracle {

namespace {

// The check of a byte-counted column's length, named after the column so that
// a new type of the column can replace it.
QString byteCheckName(const Identifier& column)
{
    return column.key() + QLatin1String("#bytes");
}

QString byteCheckName(const ColumnDef& column)
{
    return byteCheckName(column.name);
}

// The column as Oracle's message names it: "SCHEMA"."TABLE"."COLUMN".
QString byteCheckColumnName(const ObjectName& table, const Identifier& column)
{
    QString name;
    if (table.schema)
        name += QLatin1Char('"') + table.schema->key() + QLatin1String("\".");
    return name + QLatin1Char('"') + table.name.key() + QLatin1String("\".\"") + column.key() + QLatin1Char('"');
}

QString quotedName(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString textLiteral(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// The row identity the hierarchy rewrite names (never a name of a statement).
const QString rowIdColumn = QStringLiteral("ctid");
const QString treeKeyFunction = QStringLiteral("ora_tree_key");

} // namespace

void PostgresDialect::identifier(SqlWriter& out, const Identifier& name) const
{
    if (name.position < 0 && !name.quoted && name.text == rowIdColumn) {
        out.append(rowIdColumn);
        return;
    }
    // Oracle upper-cases unquoted names; PostgreSQL would lower-case them.
    out.quotedIdentifier(name.key());
}

std::optional<HierarchySupport> PostgresDialect::hierarchySupport() const
{
    return HierarchySupport{rowIdColumn, treeKeyFunction, QStringLiteral("tessivane.ora_tree_path")};
}

// The sortable key of a row of a CONNECT BY walk: its parent's key followed
// by its rank among its siblings. The siblings of a parent are reached in the
// same step of the walk, so a window over that step ranks them; the row ids
// make the ranks of equal siblings stable.
//   ora_tree_key(parent key, flags, sibling keys..., row ids...)
void PostgresDialect::internalFunction(SqlWriter& out, const Expr& call) const
{
    if (call.names.front().text != treeKeyFunction) {
        Dialect::internalFunction(out, call);
        return;
    }
    const Expr& parent = *call.args[0];
    const QString flags = call.args[1]->kind == ExprKind::String ? call.args[1]->text : QString();
    const size_t keyCount = size_t(flags.size() / 2);
    const bool root = parent.kind == ExprKind::Null;
    if (root) {
        out.append("ARRAY[");
    } else {
        out.expression(parent);
        out.append(" || ");
    }
    out.append("row_number() OVER (");
    if (!root) {
        out.append("PARTITION BY ");
        out.expression(parent);
        out.append(' ');
    }
    out.append("ORDER BY ");
    for (size_t i = 2; i < call.args.size(); ++i) {
        if (i > 2)
            out.append(", ");
        out.expression(*call.args[i]);
        const size_t key = i - 2;
        if (key < keyCount) {
            const bool descending = flags.at(qsizetype(2 * key)) == u'd';
            const bool nullsFirst = flags.at(qsizetype(2 * key + 1)) == u'f';
            out.append(descending ? " DESC" : " ASC");
            out.append(nullsFirst ? " NULLS FIRST" : " NULLS LAST");
        }
    }
    out.append(')');
    if (root)
        out.append("]::bigint[]");
}

void PostgresDialect::objectName(SqlWriter& out, const std::optional<Identifier>& schema, const Identifier& name) const
{
    if (schema) {
        identifier(out, *schema);
        out.append('.');
    }
    identifier(out, name);
}

void PostgresDialect::placeholder(SqlWriter& out, int index, bool) const
{
    out.append('$');
    out.append(QString::number(index));
}

namespace {

// Which arguments of a function Oracle reads as text (it turns numbers and
// dates into text there); the server wants them as text.
bool takesText(OracleFunction f, size_t argument)
{
    switch (f) {
    case OracleFunction::Length:
    case OracleFunction::Lower:
    case OracleFunction::Upper:
    case OracleFunction::ToMultiByte:
    case OracleFunction::Trim:
    case OracleFunction::Substr:
        return argument == 0;
    case OracleFunction::Instr:
    case OracleFunction::Ltrim:
    case OracleFunction::Rtrim:
        return argument <= 1;
    case OracleFunction::Lpad:
    case OracleFunction::Rpad:
        return argument == 0 || argument == 2;
    case OracleFunction::Replace:
        return true;
    default:
        return false;
    }
}

// A value written as Oracle would turn it into text, where it may not be text.
void textArgument(SqlWriter& out, const Expr& value)
{
    const ValueType type = typeOf(value);
    if (type == ValueType::Text || type == ValueType::Null) {
        out.expression(value);
        return;
    }
    out.append("tessivane.ora_text(");
    out.expression(value);
    out.append(')');
}

} // namespace

void PostgresDialect::function(SqlWriter& out, const Expr& call, const FunctionInfo& info) const
{
    switch (info.function) {
    case OracleFunction::Sysdate:
        out.append("tessivane.ora_sysdate()");
        return;
    case OracleFunction::ToChar:
        if (call.args.size() == 1) {
            textArgument(out, *call.args.front());
            return;
        }
        break;
    case OracleFunction::Listagg:
    case OracleFunction::Listagg2: {
        const ListAggregate agg = listAggregateOf(out, call, info);
        out.append("string_agg(");
        textArgument(out, *agg.value);
        out.append(", ");
        if (agg.separator) {
            out.append("coalesce(");
            textArgument(out, *agg.separator);
            out.append(", '')");
        } else {
            out.append("''");
        }
        if (!agg.order->empty()) {
            out.append(" ORDER BY ");
            out.orderItems(*agg.order);
        }
        out.append(')');
        return;
    }
    case OracleFunction::Lpad:
    case OracleFunction::Rpad: {
        // The result is a text value of SQL: the width is cut to the longest
        // one before the server pads. LEAST passes over a NULL, so a missing
        // width goes through as 0, which pads to nothing (NULL) as well.
        out.append(info.function == OracleFunction::Lpad ? "tessivane.ora_lpad(" : "tessivane.ora_rpad(");
        textArgument(out, *call.args[0]);
        out.append(", nullif(least(coalesce(");
        out.expression(*call.args[1]);
        out.append(QStringLiteral(", 0.0), %1), 0)").arg(maximumTextLength));
        if (call.args.size() > 2) {
            out.append(", ");
            textArgument(out, *call.args[2]);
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
    if (info.engineFunction == EngineFunction::None)
        out.fail(call.position, QStringLiteral("%1 is not supported").arg(call.names.front().text));
    if (info.engineFunction == EngineFunction::System)
        out.append("tessivane.");
    out.append(info.engineName);
    out.append('(');
    if (call.distinct)
        out.append("DISTINCT ");
    if (call.star) {
        out.append('*');
    } else {
        for (size_t i = 0; i < call.args.size(); ++i) {
            if (i)
                out.append(", ");
            if (takesText(info.function, i))
                textArgument(out, *call.args[i]);
            else
                out.expression(*call.args[i]);
        }
    }
    out.append(')');
}

void PostgresDialect::concatenation(SqlWriter& out, const std::vector<const Expr*>& parts) const
{
    out.append("nullif(concat(");
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out.append(", ");
        textArgument(out, *parts[i]);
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
    auto operand = [&](const Expr& e) {
        const ValueType type = typeOf(e);
        if (type == ValueType::Number || type == ValueType::Date)
            textArgument(out, e);
        else
            out.expression(e, SqlWriter::Comparison + 1);
    };
    operand(*like.args[0]);
    out.append(like.negated ? " NOT LIKE " : " LIKE ");
    operand(*like.args[1]);
    if (like.args.size() > 2) {
        out.append(" ESCAPE ");
        out.expression(*like.args[2], SqlWriter::Comparison + 1);
    } else {
        // Oracle's pattern has no escape character unless one is named; the server's
        // would take a backslash as one.
        out.append(" ESCAPE ''");
    }
}

void PostgresDialect::textAsNumber(SqlWriter& out, const Expr& text) const
{
    out.append("tessivane.ora_to_number(");
    out.expression(text);
    out.append(')');
}

void PostgresDialect::textAsDate(SqlWriter& out, const Expr& text) const
{
    out.append("tessivane.ora_to_date(");
    out.expression(text);
    out.append(')');
}

void PostgresDialect::valueAsText(SqlWriter& out, const Expr& value) const
{
    textArgument(out, value);
}

void PostgresDialect::nullSafeEqual(SqlWriter& out, const Expr& a, const Expr& b) const
{
    out.expression(a, SqlWriter::Comparison + 1);
    out.append(" IS NOT DISTINCT FROM ");
    out.expression(b, SqlWriter::Comparison + 1);
}

QString PostgresDialect::lockingClause(const SelectStatement& statement) const
{
    // "wait n" waits as long as any lock of the connection does (its busy
    // timeout), as on the embedded engine; nowait refuses at once.
    return statement.lockWaitSeconds == 0 ? QStringLiteral(" FOR UPDATE NOWAIT") : QStringLiteral(" FOR UPDATE");
}

void PostgresDialect::columnTypeCheck(SqlWriter& out, const ObjectName& table, const ColumnDef& column) const
{
    if (!column.type || !column.type->size || !lengthInBytes(*column.type))
        return;
    out.append(" CONSTRAINT ");
    out.quotedIdentifier(byteCheckName(column));
    out.append(" CHECK (tessivane.fits_bytes(");
    identifier(out, column.name);
    out.append(", ");
    out.append(QString::number(*column.type->size));
    out.append(", ");
    out.stringLiteral(byteCheckColumnName(table, column.name));
    out.append("))");
}

// A renamed column takes its byte check along: the check is named after the column and
// names it in its message, so it is made anew under the new name (a later new type of the
// column replaces it, and a new column of the old name can have its own). Only the server
// knows whether the column has one, and its length: a block of the server reads it there.
void PostgresDialect::renameByteCheck(SqlWriter& out, const ObjectName& table, const Identifier& from,
                                      const Identifier& to) const
{
    QString tableName;
    if (table.schema)
        tableName = quotedName(table.schema->key()) + QLatin1Char('.');
    tableName += quotedName(table.name.key());
    const QString replaced = QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2, ADD CONSTRAINT %3 ")
                                 .arg(tableName, quotedName(byteCheckName(from)), quotedName(byteCheckName(to)));
    const QString block =
        QStringLiteral("DECLARE definition text; BEGIN SELECT pg_catalog.pg_get_constraintdef(oid) INTO definition "
                       "FROM pg_catalog.pg_constraint WHERE conrelid = %1::regclass AND conname = %2; "
                       "IF definition IS NOT NULL THEN EXECUTE %3 || replace(definition, %4, %5); END IF; END")
            .arg(textLiteral(tableName), textLiteral(byteCheckName(from)), textLiteral(replaced),
                 textLiteral(textLiteral(byteCheckColumnName(table, from))),
                 textLiteral(textLiteral(byteCheckColumnName(table, to))));
    out.append("DO ");
    out.stringLiteral(block);
}

QString PostgresDialect::columnType(SqlWriter& out, const TypeSpec& type) const
{
    if (const std::optional<OracleType> kind = oracleTypeOf(type)) {
        switch (*kind) {
        case OracleType::VaryingText:
        case OracleType::NationalVaryingText:
            return sizedType("varchar", type);
        case OracleType::FixedText:
        case OracleType::NationalFixedText:
            return sizedType("char", type);
        case OracleType::LargeText:
            return QStringLiteral("text");
        case OracleType::Decimal:
            return sizedType("numeric", type);
        case OracleType::Integer:
            return QStringLiteral("integer");
        case OracleType::Float:
            return QStringLiteral("double precision");
        case OracleType::Date:
            return QStringLiteral("timestamp(0)");
        case OracleType::Binary:
            return QStringLiteral("bytea");
        }
    }
    out.fail(type.position, QStringLiteral("column type %1 is not supported").arg(type.name));
}

// Oracle's schemas are its users, which exist before their tables; here a
// schema is made with its first object.
void PostgresDialect::prepareSchema(SqlWriter& out, const ObjectName& name) const
{
    if (!name.schema)
        return;
    out.append("CREATE SCHEMA IF NOT EXISTS ");
    identifier(out, *name.schema);
    out.statementSeparator();
}

// An index lives in its table's schema.
void PostgresDialect::indexName(SqlWriter& out, const ObjectName& index) const
{
    identifier(out, index.name);
}

void PostgresDialect::createView(SqlWriter& out, const CreateViewStatement& view) const
{
    prepareSchema(out, view.view);
    out.append(view.orReplace ? "CREATE OR REPLACE VIEW " : "CREATE VIEW ");
    viewDefinition(out, *this, view);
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
            out.columnDefinition(alter.table, alter.columns[i], false);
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
            if (column.type) {
                // The byte count of the old type goes; the new type brings its own.
                out.append(first ? " DROP CONSTRAINT IF EXISTS " : ", DROP CONSTRAINT IF EXISTS ");
                first = false;
                out.quotedIdentifier(byteCheckName(column));
                if (lengthInBytes(*column.type)) {
                    out.append(", ADD");
                    columnTypeCheck(out, alter.table, column);
                }
            }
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
        auto columns = [&](const std::vector<Identifier>& list) { nameList(out, *this, list); };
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
        out.statementSeparator();
        renameByteCheck(out, alter.table, alter.names[0], alter.names[1]);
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
