/*
 * Runs the same inserts on two in-memory SQLite connections, one registered with a
 * ColumnCheckMemory and one without, and requires identical outcomes from both. Each case is
 * written through a prepared insert, and outcomeOf turns the result into either "type:value" or
 * the error message. The test first compares the outcomes with the table of cases, then swaps the
 * types of two columns and compares them with the first outcomes, adjusted where the swap matters.
 * Statements are reused for several rounds within a stage and prepared anew for the next one.
 */
#include "platform/db/sqlite/ColumnTypes.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace db::sqlite {
namespace {

// One embedded connection with the column checks, with or without the memory that finds a
// declared type by where its text stands.
class CheckedConnection {
public:
    explicit CheckedConnection(bool remembers)
    {
        EXPECT_EQ(sqlite3_open(":memory:", &m_connection), SQLITE_OK);
        // The registration receives the address of a member, so the object must stay where it is
        // for as long as the connection is open; this is why copying is deleted.
        registerColumnTypeFunctions(m_connection, remembers ? &m_memory : nullptr);
    }
    // Closing happens in the destructor body, before m_memory is destroyed. sqlite3_close_v2 puts
    // off the real close while statements remain, so every statement must be finalized before this
    // object goes.
    ~CheckedConnection() { sqlite3_close_v2(m_connection); }
    CheckedConnection(const CheckedConnection&) = delete;
    CheckedConnection& operator=(const CheckedConnection&) = delete;

    void run(const char* sql)
    {
        // SQLite allocates the message and the caller frees it; sqlite3_free accepts the null left
        // after a success.
        char* error = nullptr;
        const int result = sqlite3_exec(m_connection, sql, nullptr, nullptr, &error);
        EXPECT_EQ(result, SQLITE_OK) << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }
    sqlite3* handle() const { return m_connection; }

private:
    ColumnCheckMemory m_memory;
    sqlite3* m_connection = nullptr;
};

// A value of one kind, bound as the engine is given it.
struct Bound {
    enum class Kind { Integer, Real, Text, Blob, Null } kind;
    sqlite3_int64 integer = 0;
    double real = 0;
    // Not owned: the pointer must outlive the value, which holds for the string literals used
    // here. It also carries the bytes of a blob.
    const char* text = "";
};

Bound integer(sqlite3_int64 value) { return {Bound::Kind::Integer, value}; }
Bound real(double value) { return {Bound::Kind::Real, 0, value}; }
Bound text(const char* value) { return {Bound::Kind::Text, 0, 0, value}; }
Bound blob() { return {Bound::Kind::Blob, 0, 0, "\x01\x02"}; }
Bound null() { return {Bound::Kind::Null}; }

void bindTo(sqlite3_stmt* statement, int position, const Bound& value)
{
    switch (value.kind) {
    case Bound::Kind::Integer:
        sqlite3_bind_int64(statement, position, value.integer);
        break;
    case Bound::Kind::Real:
        sqlite3_bind_double(statement, position, value.real);
        break;
    case Bound::Kind::Text:
        sqlite3_bind_text(statement, position, value.text, -1, SQLITE_TRANSIENT);
        break;
    case Bound::Kind::Blob:
        // The length is fixed at 2 to match the two bytes that blob() supplies; a blob of another
        // size needs a length of its own.
        sqlite3_bind_blob(statement, position, value.text, 2, SQLITE_TRANSIENT);
        break;
    case Bound::Kind::Null:
        sqlite3_bind_null(statement, position);
        break;
    }
}

// A value written into a column of a declared type: what is stored, or the Oracle error.
struct Case {
    const char* column;
    Bound value;
    // In the first stage this is compared as a prefix, so "ORA-01438" accepts any text after the
    // code, while a longer entry also pins the wording.
    const char* outcome;  // "type:value" as stored, or the start of the error's message
};

// As INTEGER PRIMARY KEY, 番号 is an alias of the rowid. Inserts that omit it get a new number, and
// last_insert_rowid() finds the row again.
const char* const table = "create table 型 (番号 INTEGER PRIMARY KEY, 数 NUMERIC(5,2), 数値 NUMERIC(3), 整 INT,"
                          " 字 TEXT(3), 字B TEXT BYTE(3), 日 DATE, 広 NUMERIC, 長 TEXT)";

// The values sit on both sides of each limit. NUMERIC(5,2) leaves three digits before the point:
// 999.994 rounds to 999.99 and fits, while 999.995 rounds to 1000.00 and is refused. TEXT(3)
// counts characters and TEXT BYTE(3) counts UTF-8 bytes, so "aあ" has 2 characters but 1 + 3 = 4
// bytes.
const Case cases[] = {
    {"数", integer(999), "integer:999"},
    {"数", integer(1000), "ORA-01438: value larger than specified precision"},
    {"数", real(999.99), "real:999.99"},
    {"数", real(999.994), "real:999.99"},
    {"数", real(999.995), "ORA-01438"},
    {"数", real(-999.99), "real:-999.99"},
    {"数", text(" 12.345 "), "real:12.35"},
    {"数", text("12a"), "ORA-01722: invalid number"},
    {"数", blob(), "ORA-00932: inconsistent datatypes: expected NUMBER got BINARY"},
    {"数", null(), "null:"},
    {"数値", real(999.4), "integer:999"},
    {"数値", real(999.5), "ORA-01438"},
    {"数値", text("-999"), "integer:-999"},
    {"整", integer(123456789012345), "integer:123456789012345"},
    {"整", real(2.5), "integer:3"},
    {"整", blob(), "ORA-00932"},
    {"字", text("あいう"), "text:あいう"},
    {"字", text("あいうえ"), "ORA-12899: value too large for column \"型\".\"字\" (actual: 4, maximum: 3)"},
    {"字", text("abcd"), "ORA-12899"},
    {"字", text(""), "text:"},
    {"字", integer(123), "text:123"},
    {"字", integer(1234), "ORA-12899: value too large for column \"型\".\"字\" (actual: 4, maximum: 3)"},
    {"字B", text("abc"), "text:abc"},
    {"字B", text("あ"), "text:あ"},
    {"字B", text("aあ"), "ORA-12899: value too large for column \"型\".\"字B\" (actual: 4, maximum: 3)"},
    {"日", text("2024/06/01"), "integer:45444"},
    {"日", text("2024/13/01"), "ORA-01861: literal does not match format string"},
    {"日", integer(45444), "integer:45444"},
    {"日", blob(), "ORA-00932"},
    {"広", real(12345.678), "real:12345.678"},
    {"広", text("x"), "ORA-01722"},
    {"長", text("どれだけ長くても"), "text:どれだけ長くても"},
};

// What one insert of a value into a column gave, read back as "type:value".
std::string outcomeOf(sqlite3* connection, sqlite3_stmt* insert, const Bound& value, const char* column)
{
    // A statement that has been stepped must be reset before it accepts new bindings. Clearing
    // them as well keeps the previous value from lingering.
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    bindTo(insert, 1, value);
    if (sqlite3_step(insert) != SQLITE_DONE) {
        // Copied before the reset, because the text belongs to the connection and a later call may
        // overwrite it.
        const std::string error = sqlite3_errmsg(connection);
        sqlite3_reset(insert);
        return error;
    }
    sqlite3_reset(insert);
    // typeof shows the storage class, so an integer 999 and a text "999" give different outcomes.
    // The column name is quoted as an identifier.
    const std::string read = std::string("select typeof(\"") + column + "\"), \"" + column
                             + "\" from 型 where 番号 = last_insert_rowid()";
    sqlite3_stmt* select = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(connection, read.c_str(), -1, &select, nullptr), SQLITE_OK);
    // Stays "none" if the inserted row cannot be read back, which matches no expected outcome.
    std::string outcome = "none";
    if (sqlite3_step(select) == SQLITE_ROW) {
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // A stored NULL comes back as a null pointer and is written as an empty value, giving
        // "null:".
        const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        outcome = std::string(type) + ":" + (stored ? stored : "");
    }
    sqlite3_finalize(select);
    return outcome;
}

// The checks that find a declared type by where its text stands answer as those that read
// every type anew, for every kind of value at and over its column's limits, when the same
// statements run again and again (a type's text found in place) and after the table's types
// changed (its triggers made anew, their texts elsewhere or in the places of others).
TEST(ColumnCheckPaths, TypesFoundInPlaceCheckAsTypesReadAnew)
{
    CheckedConnection remembering(true);
    CheckedConnection reading(false);
    for (CheckedConnection* connection : {&remembering, &reading}) {
        connection->run(table);
        connection->run("select ora_fit_table('型')");
    }
    // Runs every case on both connections and returns the outcomes of the first round. Without
    // `expected`, an outcome must start with the case's own text; with it, the whole outcome must
    // equal the entry at the same index.
    const auto runAll = [&](const char* stage, const std::vector<std::string>* expected) {
        std::vector<std::string> outcomes;
        std::vector<sqlite3_stmt*> inserts[2];
        CheckedConnection* connections[2] = {&remembering, &reading};
        for (int c = 0; c < 2; ++c) {
            for (const Case& each : cases) {
                const std::string sql = std::string("insert into 型 (\"") + each.column + "\") values (?1)";
                sqlite3_stmt* insert = nullptr;
                EXPECT_EQ(sqlite3_prepare_v2(connections[c]->handle(), sql.c_str(), -1, &insert, nullptr), SQLITE_OK);
                inserts[c].push_back(insert);
            }
        }
        // Later rounds step the same prepared statements again, which is what exercises the lookup
        // of a type already seen. The rows pile up without clashing, since each insert gets a new
        // 番号.
        for (int round = 0; round < 3; ++round) {
            for (std::size_t i = 0; i < std::size(cases); ++i) {
                const Case& each = cases[i];
                SCOPED_TRACE(std::string(stage) + " round " + std::to_string(round) + " " + each.column + " → "
                             + each.outcome);
                const std::string fast = outcomeOf(remembering.handle(), inserts[0][i], each.value, each.column);
                const std::string slow = outcomeOf(reading.handle(), inserts[1][i], each.value, each.column);
                EXPECT_EQ(fast, slow);
                if (expected)
                    EXPECT_EQ(fast, (*expected)[i]);
                else
                    EXPECT_EQ(fast.rfind(each.outcome, 0), 0u) << fast;
                // Recorded once per case, so that index i of the result belongs to cases[i].
                if (round == 0)
                    outcomes.push_back(fast);
            }
        }
        // Finalized before returning, so no insert prepared under the old types is carried into
        // the next stage.
        for (auto& statements : inserts) {
            for (sqlite3_stmt* insert : statements)
                sqlite3_finalize(insert);
        }
        return outcomes;
    };
    const std::vector<std::string> first = runAll("as declared", nullptr);
    // Two columns trade their types: the same texts in new triggers, and each column checked
    // by its new type.
    for (CheckedConnection* connection : {&remembering, &reading}) {
        connection->run("select ora_fit_table('型', '字', 'TEXT BYTE(3)')");
        connection->run("select ora_fit_table('型', '字B', 'TEXT(3)')");
    }
    // Starting from the first outcomes demands that everything not replaced below stays the same.
    // "abcd", for example, is 4 characters and 4 bytes, so 字 refuses it with the same message
    // under either type.
    std::vector<std::string> traded = first;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // 字 now counts bytes: three characters of 3 bytes each make 9, and the four of the next
        // case make 12.
        if (std::string(cases[i].column) == "字" && cases[i].value.kind == Bound::Kind::Text
            && std::string(cases[i].value.text) == "あいう")
            traded[i] = "ORA-12899: value too large for column \"型\".\"字\" (actual: 9, maximum: 3)";
        if (std::string(cases[i].column) == "字" && cases[i].value.kind == Bound::Kind::Text
            && std::string(cases[i].value.text) == "あいうえ")
            traded[i] = "ORA-12899: value too large for column \"型\".\"字\" (actual: 12, maximum: 3)";
        // 字B now counts characters, and the 2 in "aあ" fit within 3.
        if (std::string(cases[i].column) == "字B" && std::string(cases[i].value.text) == "aあ")
            traded[i] = "text:aあ";
    }
    runAll("types traded", &traded);
}

} // namespace
} // namespace db::sqlite
