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

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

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

// Which columns that one prepared statement writes hold dates, learnt by its first run and
// kept for the runs after it: the engine looks a column up in its schema at every run
// otherwise. What is kept holds only while the engine runs the statement as it was prepared:
// it prepares the statement anew whenever a definition changes, by this connection or by
// another, and what was learnt is forgotten then.
class WrittenColumns {
public:
    // Whether the column holds dates, when learnt since the statement was last prepared.
    std::optional<bool> holdsDates(sqlite3_stmt* statement, const char* table, const char* column);
    void learn(sqlite3_stmt* statement, const char* table, const char* column, bool dates);

private:
    struct Column {
        QByteArray table;
        QByteArray column;
        bool dates;
    };
    void keepTo(sqlite3_stmt* statement);

    sqlite3_stmt* m_statement = nullptr;
    int m_preparedAgain = 0;  // the engine's count of new preparations when learnt
    std::vector<Column> m_columns;
    // A run asks in the order of the run before (a statement of many rows asks again for
    // each): where the next answer is expected.
    std::size_t m_next = 0;
};

// The statement of a connection that steps now, with what it learnt of its columns; none
// while no statement of ours steps, or while one steps that keeps nothing.
class RunningStatement {
public:
    WrittenColumns* columns() const { return m_columns; }
    sqlite3_stmt* statement() const { return m_statement; }

    // Makes a statement the one that steps, until the scope ends.
    class Scope {
    public:
        Scope(RunningStatement* running, WrittenColumns* columns, sqlite3_stmt* statement)
            : m_running(running),
              m_previousColumns(running ? running->m_columns : nullptr),
              m_previousStatement(running ? running->m_statement : nullptr)
        {
            if (m_running) {
                m_running->m_columns = columns;
                m_running->m_statement = statement;
            }
        }
        ~Scope()
        {
            if (m_running) {
                m_running->m_columns = m_previousColumns;
                m_running->m_statement = m_previousStatement;
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RunningStatement* m_running;
        WrittenColumns* m_previousColumns;
        sqlite3_stmt* m_previousStatement;
    };

private:
    WrittenColumns* m_columns = nullptr;
    sqlite3_stmt* m_statement = nullptr;
};

// The declared types a connection's triggers name, each read once: the triggers of a table
// name a column's declared type for every row they check. A type is found by its whole text.
// A trigger names a type by the same text in place row after row (SQLite keeps a prepared
// program's constant texts where they stand): the texts are found first by where they stand
// (and then compared whole, for a place may come to hold another text), before by their hash.
class DeclaredTypes {
public:
    ColumnType of(const char* declared, int length);

private:
    struct Placed {
        const char* place = nullptr;
        QByteArray text;  // what stood there when read; its bytes are reused for the next
        ColumnType type;
    };
    // Room for the places of the checks of many statements' triggers (two texts a column).
    static constexpr std::size_t PlaceBits = 10;
    static constexpr std::size_t PlaceSlots = std::size_t(1) << PlaceBits;

    static std::size_t slotOf(const char* place);
    ColumnType byText(const char* declared, int length);

    QHash<QByteArray, ColumnType> m_types;
    std::vector<Placed> m_placed = std::vector<Placed>(PlaceSlots);
};

// What the column checks of one connection keep between the calls SQLite makes.
struct ColumnCheckMemory {
    RunningStatement running;
    DeclaredTypes declared;
};

// Registers ora_fit_table, ora_unfit and ora_fit that the triggers call, and
// ora_written, on one connection. The functions keep what they learn in `memory` (which
// must outlive the connection); without it, they read every type and look every column up
// again. Throws EngineError when SQLite refuses.
void registerColumnTypeFunctions(sqlite3* connection, ColumnCheckMemory* memory = nullptr);

// The names of the two triggers of a table (as one identifier each).
QString insertTriggerName(const QString& table);
QString updateTriggerName(const QString& table);

} // namespace db::sqlite
