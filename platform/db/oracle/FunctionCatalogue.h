#pragma once

#include "platform/db/oracle/SyntaxTree.h"

namespace db::oracle {

// What kind of value an expression gives, as far as the statement text tells.
enum class ValueType { Unknown, Null, Number, Text, Date, Boolean };

// The Oracle functions the translator knows; any other name is refused.
enum class OracleFunction {
    Abs, Avg, Cast, Coalesce, Collect, Count, Decode, FirstValue, Instr, LastValue, Length, Listagg,
    Listagg2, Lower, Lpad, Ltrim, Max, Min, Mod, Nullif, Nvl, Replace, Round, Rpad, Rtrim, Substr,
    Sum, Sysdate, ToChar, ToDate, ToMultiByte, ToNumber, Trim, Trunc, Upper,
};

// Where an engine finds the function a call is written as, when its dialect has
// no form of its own for the call.
enum class EngineFunction {
    None,     // no plain call: every dialect writes it its own way, or refuses it
    Standard, // the engine's own function of the same meaning, by engineName
    System,   // the system's function of Oracle's meaning (no empty texts, numbers and
              // dates written as Oracle writes them, Oracle's argument rules):
              // engineName in the embedded engine, registered by the connection; the
              // same name in schema "tessivane" on the server (its setup.sql)
};

struct FunctionInfo {
    OracleFunction function;
    const char* name;  // upper case, as Oracle spells it
    int minArguments;
    int maxArguments;  // -1: any number
    bool aggregate;
    EngineFunction engineFunction = EngineFunction::None;
    const char* engineName = nullptr;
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
