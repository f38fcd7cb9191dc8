#pragma once

#include "platform/db/oracle/SyntaxTree.h"

namespace db::oracle {

// What kind of value an expression gives, as far as the statement text tells.
enum class ValueType { Unknown, Null, Number, Text, Date, Boolean };

// The Oracle functions the translator knows; any other name is refused.
enum class OracleFunction {
    Abs, Avg, Cast, Coalesce, Collect, Count, Decode, FirstValue, Instr, LastValue, Length, Listagg,
    Listagg2, Lower, Lpad, Ltrim, Max, Min, Mod, Nullif, Nvl, Replace, Round, Rpad, Rtrim, Substr,
    Sum, Sysdate, ToChar, ToDate, ToNumber, Trim, Trunc, Upper,
};

struct FunctionInfo {
    OracleFunction function;
    const char* name;  // upper case, as Oracle spells it
    int minArguments;
    int maxArguments;  // -1: any number
    bool aggregate;
};

// The function a call names, or null for a name the translator does not know.
const FunctionInfo* findFunction(const Expr& call);

// The value type of an expression from its text alone: columns and parameters
// are Unknown. A column a single-argument TRUNC is applied to counts as a date
// (the system truncates numbers on the client, dates in SQL).
ValueType typeOf(const Expr& expr);

// The result arguments of DECODE, NVL and COALESCE, in order.
std::vector<const Expr*> resultArguments(const Expr& call);

// The type of a value chosen among several results: a date when any result is
// a date, otherwise the type of the first result that is not NULL.
ValueType mergedType(const std::vector<const Expr*>& results);

} // namespace db::oracle
