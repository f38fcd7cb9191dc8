/*
 * Helpers for turning parsed Oracle statements into another dialect's SQL. Some classify a type or
 * render its size, others write name lists and view definitions, and one brings the two list
 * aggregate forms to a single shape. They keep no state: results are returned or appended to the
 * writer passed in.
 */
#include "platform/db/oracle/Dialects.h"

namespace db::oracle {

std::optional<OracleType> oracleTypeOf(const TypeSpec& type)
{
    // A user's type may bear a built-in name, so this is tested before any name is compared.
    if (type.userDefined)
        return std::nullopt;
    // The comparisons are exact and case-sensitive, so the name has to arrive in upper case and
    // without its size.
    const QString& n = type.name;
    if (n == QLatin1StringView("VARCHAR2") || n == QLatin1StringView("VARCHAR"))
        return OracleType::VaryingText;
    if (n == QLatin1StringView("NVARCHAR2"))
        return OracleType::NationalVaryingText;
    if (n == QLatin1StringView("CHAR"))
        return OracleType::FixedText;
    if (n == QLatin1StringView("NCHAR"))
        return OracleType::NationalFixedText;
    if (n == QLatin1StringView("CLOB") || n == QLatin1StringView("NCLOB") || n == QLatin1StringView("LONG"))
        return OracleType::LargeText;
    if (n == QLatin1StringView("NUMBER") || n == QLatin1StringView("NUMERIC") || n == QLatin1StringView("DECIMAL"))
        return OracleType::Decimal;
    if (n == QLatin1StringView("INTEGER") || n == QLatin1StringView("INT") || n == QLatin1StringView("SMALLINT"))
        return OracleType::Integer;
    if (n == QLatin1StringView("FLOAT") || n == QLatin1StringView("REAL") || n == QLatin1StringView("DOUBLE PRECISION")
        || n == QLatin1StringView("BINARY_FLOAT") || n == QLatin1StringView("BINARY_DOUBLE"))
        return OracleType::Float;
    if (n == QLatin1StringView("DATE") || n == QLatin1StringView("TIMESTAMP"))
        return OracleType::Date;
    if (n == QLatin1StringView("BLOB") || n == QLatin1StringView("RAW") || n == QLatin1StringView("LONG RAW"))
        return OracleType::Binary;
    // An unknown name gives no type rather than a default, and the caller has to handle that.
    return std::nullopt;
}

bool lengthInBytes(const TypeSpec& type)
{
    const std::optional<OracleType> kind = oracleTypeOf(type);
    const bool text = kind == OracleType::VaryingText || kind == OracleType::FixedText;
    // Bytes are the rule unless CHAR is stated: VARCHAR2(10) gives true and VARCHAR2(10 CHAR)
    // false. National and large texts give false whatever they state.
    return text && type.lengthSemantics != QLatin1StringView("CHAR");
}

QString sizedType(const char* base, const TypeSpec& type)
{
    QString text = QLatin1String(base);
    // A scale is written only together with a size: base numeric with 10 and 2 gives
    // numeric(10,2), with 10 alone numeric(10), and without a size just numeric.
    if (type.size) {
        text += QLatin1Char('(') + QString::number(*type.size);
        if (type.scale)
            text += QLatin1Char(',') + QString::number(*type.scale);
        text += QLatin1Char(')');
    }
    return text;
}

void nameList(SqlWriter& out, const Dialect& dialect, const std::vector<Identifier>& names)
{
    out.append('(');
    for (size_t i = 0; i < names.size(); ++i) {
        if (i)
            out.append(", ");
        dialect.identifier(out, names[i]);
    }
    out.append(')');
}

void viewDefinition(SqlWriter& out, const Dialect& dialect, const CreateViewStatement& view)
{
    out.objectName(view.view);
    // An empty list is left out altogether, since empty parentheses are not valid SQL; the view
    // then takes its column names from the query.
    if (!view.columns.empty()) {
        out.append(' ');
        nameList(out, dialect, view.columns);
    }
    out.append(" AS ");
    out.query(*view.query);
}

// LISTAGG(x, sep) WITHIN GROUP (ORDER BY ...) and the system's second form
// LISTAGG2(cast(collect(x ORDER BY ...) as custom_array), sep) mean the same.
ListAggregate listAggregateOf(SqlWriter& out, const Expr& call, const FunctionInfo& info)
{
    // Null when the call names no separator. The result points into the call's own expressions, so
    // it must not outlive them.
    const Expr* separator = call.args.size() > 1 ? call.args[1].get() : nullptr;
    if (info.function == OracleFunction::Listagg)
        return ListAggregate{call.args.front().get(), separator, &call.order};
    const Expr& cast = *call.args.front();
    if (!cast.isFunction("CAST") || !cast.args.front()->isFunction("COLLECT"))
        out.fail(call.position, QStringLiteral("LISTAGG2 is only supported over cast(collect(...))"));
    // In the second form the value and its order sit inside COLLECT, while the separator belongs
    // to the outer call: for LISTAGG2(cast(collect(x ORDER BY y) as t), s) the result is x, s and
    // the order by y.
    const Expr& collect = *cast.args.front();
    return ListAggregate{collect.args.front().get(), separator, &collect.order};
}

} // namespace db::oracle
