/*
 * Holds the table of known Oracle functions and works out, from the syntax tree alone, what kind
 * of value an expression gives. typeOf is the entry point and recurses through functionType,
 * binaryType and mergedType into the operands, while findFunction links a call to its row in the
 * table. Nothing here looks at a schema, so Unknown is an ordinary answer that spreads upwards
 * through many of the rules. The functions keep no state, and the pointers they return refer to
 * the static table or into the caller's tree.
 */
#include "platform/db/oracle/FunctionCatalogue.h"

#include <array>

namespace db::oracle {

namespace {

// Each row gives the fewest and most arguments, the aggregate flag and, where a plain call will
// do, the engine's function. Rows that stop after the flag keep EngineFunction::None and a null
// engineName, so code that writes a call must look at engineFunction first. CAST counts one
// argument because its target type is held in the call's type, not among the arguments.
constexpr std::array functions{
    FunctionInfo{OracleFunction::Abs, "ABS", 1, 1, false, EngineFunction::Standard, "abs"},
    FunctionInfo{OracleFunction::Avg, "AVG", 1, 1, true, EngineFunction::Standard, "avg"},
    FunctionInfo{OracleFunction::Cast, "CAST", 1, 1, false},
    FunctionInfo{OracleFunction::Coalesce, "COALESCE", 2, -1, false},
    FunctionInfo{OracleFunction::Collect, "COLLECT", 1, 1, true},
    FunctionInfo{OracleFunction::Count, "COUNT", 0, 1, true, EngineFunction::Standard, "count"},
    FunctionInfo{OracleFunction::Decode, "DECODE", 3, -1, false},
    FunctionInfo{OracleFunction::FirstValue, "FIRST_VALUE", 1, 1, false, EngineFunction::Standard, "first_value"},
    FunctionInfo{OracleFunction::Instr, "INSTR", 2, 4, false, EngineFunction::System, "ora_instr"},
    FunctionInfo{OracleFunction::LastValue, "LAST_VALUE", 1, 1, false, EngineFunction::Standard, "last_value"},
    FunctionInfo{OracleFunction::Length, "LENGTH", 1, 1, false, EngineFunction::System, "ora_length"},
    FunctionInfo{OracleFunction::Listagg, "LISTAGG", 1, 2, true},
    FunctionInfo{OracleFunction::Listagg2, "LISTAGG2", 1, 2, true},
    FunctionInfo{OracleFunction::Lower, "LOWER", 1, 1, false, EngineFunction::System, "ora_lower"},
    FunctionInfo{OracleFunction::Lpad, "LPAD", 2, 3, false, EngineFunction::System, "ora_lpad"},
    FunctionInfo{OracleFunction::Ltrim, "LTRIM", 1, 2, false, EngineFunction::System, "ora_ltrim"},
    FunctionInfo{OracleFunction::Max, "MAX", 1, 1, true, EngineFunction::Standard, "max"},
    FunctionInfo{OracleFunction::Min, "MIN", 1, 1, true, EngineFunction::Standard, "min"},
    FunctionInfo{OracleFunction::Mod, "MOD", 2, 2, false, EngineFunction::System, "ora_mod"},
    FunctionInfo{OracleFunction::Nullif, "NULLIF", 2, 2, false, EngineFunction::Standard, "nullif"},
    FunctionInfo{OracleFunction::Nvl, "NVL", 2, 2, false},
    FunctionInfo{OracleFunction::Replace, "REPLACE", 2, 3, false, EngineFunction::System, "ora_replace"},
    FunctionInfo{OracleFunction::Round, "ROUND", 1, 2, false, EngineFunction::System, "ora_round"},
    FunctionInfo{OracleFunction::Rpad, "RPAD", 2, 3, false, EngineFunction::System, "ora_rpad"},
    FunctionInfo{OracleFunction::Rtrim, "RTRIM", 1, 2, false, EngineFunction::System, "ora_rtrim"},
    FunctionInfo{OracleFunction::Substr, "SUBSTR", 2, 3, false, EngineFunction::System, "ora_substr"},
    FunctionInfo{OracleFunction::Sum, "SUM", 1, 1, true, EngineFunction::Standard, "sum"},
    FunctionInfo{OracleFunction::Sysdate, "SYSDATE", 0, 0, false},
    FunctionInfo{OracleFunction::ToChar, "TO_CHAR", 1, 2, false, EngineFunction::System, "ora_to_char"},
    FunctionInfo{OracleFunction::ToDate, "TO_DATE", 1, 2, false, EngineFunction::System, "ora_to_date"},
    FunctionInfo{OracleFunction::ToMultiByte, "TO_MULTI_BYTE", 1, 1, false, EngineFunction::System, "ora_to_multi_byte"},
    FunctionInfo{OracleFunction::ToNumber, "TO_NUMBER", 1, 1, false, EngineFunction::System, "ora_to_number"},
    FunctionInfo{OracleFunction::Trim, "TRIM", 1, 1, false, EngineFunction::System, "ora_trim"},
    FunctionInfo{OracleFunction::Trunc, "TRUNC", 1, 2, false, EngineFunction::System, "ora_trunc"},
    FunctionInfo{OracleFunction::Upper, "UPPER", 1, 1, false, EngineFunction::System, "ora_upper"},
};

// The name is compared as it stands, in upper case. The CHAR test is a substring match, so it
// covers VARCHAR2, NVARCHAR2 and NCHAR in one go; a name outside these lists, such as BLOB, gives
// Unknown.
ValueType castType(const TypeSpec& type)
{
    const QString& n = type.name;
    if (n == QLatin1StringView("DATE") || n == QLatin1StringView("TIMESTAMP"))
        return ValueType::Date;
    if (n.contains(QLatin1StringView("CHAR")) || n == QLatin1StringView("CLOB"))
        return ValueType::Text;
    if (n == QLatin1StringView("NUMBER") || n == QLatin1StringView("INTEGER") || n == QLatin1StringView("FLOAT"))
        return ValueType::Number;
    return ValueType::Unknown;
}

// A new OracleFunction needs a case here as well as a row in the table; without one it falls
// through to the final Unknown.
ValueType functionType(const Expr& call)
{
    if (call.internal)
        return ValueType::Unknown;
    const FunctionInfo* info = findFunction(call);
    if (!info)
        return ValueType::Unknown;
    switch (info->function) {
    case OracleFunction::Abs:
    case OracleFunction::Avg:
    case OracleFunction::Count:
    case OracleFunction::Instr:
    case OracleFunction::Length:
    case OracleFunction::Mod:
    case OracleFunction::Sum:
    case OracleFunction::ToNumber:
        return ValueType::Number;
    case OracleFunction::Listagg:
    case OracleFunction::Listagg2:
    case OracleFunction::Lower:
    case OracleFunction::Lpad:
    case OracleFunction::Ltrim:
    case OracleFunction::Replace:
    case OracleFunction::Rpad:
    case OracleFunction::Rtrim:
    case OracleFunction::Substr:
    case OracleFunction::ToChar:
    case OracleFunction::ToMultiByte:
    case OracleFunction::Trim:
    case OracleFunction::Upper:
        return ValueType::Text;
    case OracleFunction::Sysdate:
    case OracleFunction::ToDate:
        return ValueType::Date;
    // These hand back one of their values unchanged, so the first argument decides; for NULLIF the
    // second is only compared with it.
    case OracleFunction::Max:
    case OracleFunction::Min:
    case OracleFunction::FirstValue:
    case OracleFunction::LastValue:
    case OracleFunction::Nullif:
        return call.args.empty() ? ValueType::Unknown : typeOf(*call.args.front());
    case OracleFunction::Cast:
        return call.type ? castType(*call.type) : ValueType::Unknown;
    case OracleFunction::Collect:
        return ValueType::Unknown;
    case OracleFunction::Coalesce:
    case OracleFunction::Decode:
    case OracleFunction::Nvl:
        return mergedType(resultArguments(call));
    // TRUNC and ROUND work on both dates and numbers, so the arguments have to tell which is
    // meant. A first argument known to be a date settles it; otherwise a text second argument is a
    // date format, as in TRUNC(x, 'MM'), and any other is a number of digits, as in ROUND(x, 2).
    case OracleFunction::Trunc:
    case OracleFunction::Round: {
        if (call.args.empty())
            return ValueType::Unknown;
        const ValueType first = typeOf(*call.args.front());
        if (first == ValueType::Date)
            return ValueType::Date;
        if (call.args.size() == 2)
            return typeOf(*call.args[1]) == ValueType::Text ? ValueType::Date : ValueType::Number;
        // With one argument, TRUNC(col) is a Date but ROUND(col) stays Unknown. The column must
        // stand directly in the call: the test is on the argument's own kind, so TRUNC((col)) is
        // Unknown too.
        if (info->function == OracleFunction::Trunc && call.args.front()->kind == ExprKind::Column)
            return ValueType::Date;
        return first == ValueType::Unknown ? ValueType::Unknown : ValueType::Number;
    }
    }
    return ValueType::Unknown;
}

// The type of l + r or l - r.
ValueType arithmeticType(BinaryOp op, ValueType l, ValueType r)
{
    // Exactly one date makes the sum a date, even when the other side is Unknown: SYSDATE + :n is
    // a Date.
    if (op == BinaryOp::Add) {
        if ((l == ValueType::Date) != (r == ValueType::Date))
            return ValueType::Date;
        return (l == ValueType::Unknown || r == ValueType::Unknown) ? ValueType::Unknown : ValueType::Number;
    }
    // Subtraction is less certain than addition. A date minus a date is a number of days and a
    // date minus a number is a date, so a date minus an Unknown value could be either and stays
    // Unknown.
    if (l == ValueType::Date) {
        if (r == ValueType::Date)
            return ValueType::Number;
        return (r == ValueType::Number || r == ValueType::Null) ? ValueType::Date : ValueType::Unknown;
    }
    return (l == ValueType::Unknown || r == ValueType::Unknown) ? ValueType::Unknown : ValueType::Number;
}

ValueType binaryType(const Expr& expr)
{
    switch (expr.binaryOp()) {
    case BinaryOp::Or:
    case BinaryOp::And:
    case BinaryOp::Equal:
    case BinaryOp::NotEqual:
    case BinaryOp::Less:
    case BinaryOp::LessEqual:
    case BinaryOp::Greater:
    case BinaryOp::GreaterEqual:
        return ValueType::Boolean;
    case BinaryOp::Concat:
        return ValueType::Text;
    case BinaryOp::Multiply:
    case BinaryOp::Divide:
        return ValueType::Number;
    case BinaryOp::Add:
    case BinaryOp::Subtract: {
        // A chain of one operator is worked out from the left.
        ValueType type = typeOf(*expr.args[0]);
        // The running type matters for dates: in SYSDATE - 1 - TO_DATE(...) the first step gives
        // Date, and the second, date minus date, gives Number.
        for (size_t i = 1; i < expr.args.size(); ++i)
            type = arithmeticType(expr.binaryOp(), type, typeOf(*expr.args[i]));
        return type;
    }
    }
    return ValueType::Unknown;
}

} // namespace

// Does not check the number of arguments against the row. Internal calls are left out even when
// their name is in the table, as with the min and max made for a DISTINCT ordering.
const FunctionInfo* findFunction(const Expr& call)
{
    if (call.kind != ExprKind::Function || call.internal)
        return nullptr;
    const Identifier& name = call.names.front();
    for (const FunctionInfo& info : functions) {
        if (name.is(info.name))
            return &info;
    }
    return nullptr;
}

std::vector<const Expr*> resultArguments(const Expr& call)
{
    std::vector<const Expr*> results;
    const FunctionInfo* info = findFunction(call);
    if (!info)
        return results;
    // DECODE's arguments are the operand, then pairs of search and result, then perhaps a default.
    // With 6 arguments the results are at 2 and 4 and the default at 5; with 5 there is no
    // default. The n >= 4 test keeps a two-argument call from offering its search value as a
    // result.
    if (info->function == OracleFunction::Decode) {
        const size_t n = call.args.size();
        for (size_t i = 2; i < n; i += 2)
            results.push_back(call.args[i].get());
        if (n >= 4 && n % 2 == 0)
            results.push_back(call.args[n - 1].get());
    } else if (info->function == OracleFunction::Nvl || info->function == OracleFunction::Coalesce) {
        for (const auto& arg : call.args)
            results.push_back(arg.get());
    }
    return results;
}

ValueType mergedType(const std::vector<const Expr*>& results)
{
    // Null means that nothing but NULLs has been seen, and it is also the answer for an empty
    // list. The first other type is kept, Unknown included, so NULL, a column and 'x' merge to
    // Unknown; the loop still runs on, because a later date overrides it.
    ValueType merged = ValueType::Null;
    for (const Expr* e : results) {
        const ValueType t = typeOf(*e);
        if (t == ValueType::Date)
            return ValueType::Date;
        if (merged == ValueType::Null)
            merged = t;
    }
    return merged;
}

ValueType typeOf(const Expr& expr)
{
    switch (expr.kind) {
    case ExprKind::Null:
        return ValueType::Null;
    case ExprKind::Number:
    case ExprKind::Level:
    case ExprKind::Rownum:
        return ValueType::Number;
    case ExprKind::String:
        // Oracle treats an empty text as NULL, so '' must not fix the type of a DECODE or CASE it
        // appears in.
        return expr.text.isEmpty() ? ValueType::Null : ValueType::Text;
    case ExprKind::Parameter:
    case ExprKind::Column:
        return ValueType::Unknown;
    case ExprKind::Unary:
        return expr.unaryOp() == UnaryOp::Not ? ValueType::Boolean : ValueType::Number;
    case ExprKind::Binary:
        return binaryType(expr);
    case ExprKind::Paren:
    case ExprKind::Prior:
        return typeOf(*expr.args[0]);
    case ExprKind::Function:
        return functionType(expr);
    case ExprKind::Case: {
        std::vector<const Expr*> results;
        // The arguments are an optional operand, pairs of WHEN and THEN, and an optional ELSE. For
        // CASE x WHEN 1 THEN 'a' ELSE 'b' END there are four: first is 1 and pairsEnd is 3, so the
        // loop takes only index 2, 'a', and the ELSE is added after it.
        const size_t first = expr.hasOperand ? 1 : 0;
        const size_t pairsEnd = expr.args.size() - (expr.hasElse ? 1 : 0);
        for (size_t i = first + 1; i < pairsEnd; i += 2)
            results.push_back(expr.args[i].get());
        if (expr.hasElse)
            results.push_back(expr.args.back().get());
        return mergedType(results);
    }
    case ExprKind::Like:
    case ExprKind::Between:
    case ExprKind::InList:
    case ExprKind::InQuery:
    case ExprKind::IsNull:
    case ExprKind::Exists:
        return ValueType::Boolean;
    case ExprKind::Subquery:
        // Only a subquery with a core of its own and a single select item has a type to pass on;
        // one made of a set operation has no single item to ask.
        if (expr.query && expr.query->core && expr.query->core->items.size() == 1)
            return typeOf(*expr.query->core->items.front().expr);
        return ValueType::Unknown;
    }
    return ValueType::Unknown;
}

} // namespace db::oracle
