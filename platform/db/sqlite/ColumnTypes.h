#pragma once

// The declared types of the embedded engine's columns, enforced as the server
// enforces them: a value that does not fit its column fails the statement with
// Oracle's code, and a value that fits is stored as Oracle stores it.
//
// The declared types are those the translator writes: NUMERIC(p[,s]) and INT
// round to their scale (half away from zero) and hold p digits; TEXT(n) holds
// n characters and TEXT BYTE(n) n bytes of UTF-8; DATE holds date values (text
// is read in the system's date format). NUMERIC, TEXT, REAL and BLOB take any
// value of their kind.
//
// Each table with such columns has two triggers, made from its declarations by
// the SQL function ora_fit_table('table'): after a row is inserted or one of
// those columns updated, every value is checked, and values that need it are
// rounded or converted in place. The translator calls ora_fit_table after
// every definition it changes; ora_fit_table('table', 'column', 'type') first
// gives the column its new declared type (a MODIFY). Files made before the
// triggers existed keep working as they are, unenforced, until a table's
// definition changes.
//
// A date is kept as its day number, so no check of a stored value can tell it
// from a number. What an insert or update writes into a column as a literal
// number or a bound value goes through ora_written(value, kind, 'table',
// 'column') instead, which refuses a number where the column holds dates as
// the server does: a literal number with ORA-00932, a value bound as an
// integer with ORA-01861 (the server reads a bound value as date text). A value
// bound as a real cannot be told from a date and is taken as one.

#include <QString>

#include <optional>

struct sqlite3;

namespace db::sqlite {

// A declared type of a column, as far as values are checked against it.
struct ColumnType {
    enum class Kind { Number, Text, Date, Unchecked };

    Kind kind = Kind::Unchecked;
    std::optional<int> size;  // precision of a number; maximum length of a text
    int scale = 0;            // decimals a number is rounded to
    bool inBytes = false;     // text length counted in bytes of UTF-8

    // The declared type as SQLite stores it ("NUMERIC(7,2)", "TEXT BYTE(20)").
    static ColumnType parse(const char* declared, int length);
    static ColumnType parse(const QString& declared);

    bool isChecked() const { return kind != Kind::Unchecked && (kind != Kind::Text || size); }
    // Values of the column may be stored other than given (rounded, converted).
    bool normalizes() const { return kind == Kind::Date || (kind == Kind::Number && size); }
};

// Registers ora_fit_table, ora_unfit and ora_fit that the triggers call, and
// ora_written, on one connection. Throws EngineError when SQLite refuses.
void registerColumnTypeFunctions(sqlite3* connection);

// The names of the two triggers of a table (as one identifier each).
QString insertTriggerName(const QString& table);
QString updateTriggerName(const QString& table);

} // namespace db::sqlite
