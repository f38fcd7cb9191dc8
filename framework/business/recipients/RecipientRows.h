#pragma once

// The row helpers the recipient objects share: the host's first query, binding
// field values as statement parameters (a null value binds NULL) and reading the
// current row's columns back into field values.
//
// Every value travels as a bound parameter; only table and column names written
// here go into the statement text.

#include "platform/db/Field.h"
#include "platform/rtl/DateTime.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Binding;
class Query;
} // namespace db

class TZXBasic;
class TZXBoolean;
class TZXDate;
class TZXDateRange;
class TZXFloat;
class TZXNumber;
class TZXTel;
class TZXText;
class TZXYubin;

namespace recipients {

class Row;

// The host context's first shared query; none outside a module call.
db::Query* hostQuery();
// The object's recipient as stored: the id padded with "*" to 15 characters.
QString storedId(const TZXBasic& object);
// The next link code after the largest of the recipient master, 1 for the first,
// read under the numbering row's lock, which the caller's transaction holds until it
// ends: two saves that number at once take their codes one after the other. -1 (no
// number) when the lock or the read fails (the failure shown).
int nextRecipientLinkCode();

// The integer of a text, 0 when it is not a number.
qint64 integerOf(const QString& text);
// The decimal text of a stored integer, "0" for NULL.
QString integerText(const Row& row, const QString& column);
// The text as a LIKE pattern that matches it literally, with "!" as the escape.
QString literalLikeText(const QString& text);
// Texts kept by "2"/"1" columns.
inline QString yesNo(bool value)
{
    return value ? QStringLiteral("2") : QStringLiteral("1");
}

// A telephone or postal code as stored: its parts joined by hyphens, empty when unset.
QString joinedTel(const TZXTel& tel);
QString joinedYubin(const TZXYubin& yubin);

// The current row of a read, its columns by name: the current row of a query, or the
// columns of one read among those a RecipientReads runs in one statement.
class Row
{
public:
    // Column names with their ASCII letters folded to lower case, and their index in
    // the statement's row.
    using Columns = QHash<QString, int>;

    // The query's current row as it stands (readers take a query where a row is asked for).
    Row(const db::Query& query) : m_query(&query) {} // NOLINT(google-explicit-constructor)
    Row(const db::Query& query, const Columns& columns) : m_query(&query), m_columns(&columns) {}
    // A row kept from a read that has ended: its fields, and where each column is among them.
    Row(const std::vector<db::Field>& fields, const Columns& columns) : m_fields(&fields), m_columns(&columns) {}

    // Throws db::DatabaseError when the row has no such column, as a query does.
    db::Field field(const QString& column) const;

    // The folded form of a column name the look-up compares.
    static QString folded(const QString& column);

private:
    const db::Query* m_query = nullptr;
    const std::vector<db::Field>* m_fields = nullptr;
    const Columns* m_columns = nullptr;
};

// Rows of a recipient that another read has read already (the record guard's read of
// the stored version), kept for a RecipientReads so that it does not read them again:
// the first row of each table, and the tables that read covered, where a table without
// a kept row has no row of the recipient.
class KeptRows
{
public:
    // Keeps the columns [from, to) of the query's current row as the table's row, unless
    // the table has one kept already.
    void keep(const QString& table, const db::Query& query, int from, int to);
    // The tables the read covered whole.
    void cover(const QStringList& tables);
    bool covers(const QString& table) const { return m_tables.contains(table); }
    // The row kept of the table; none when it has none.
    std::optional<Row> row(const QString& table) const;

private:
    struct Kept
    {
        std::vector<db::Field> fields;
        Row::Columns columns;
    };
    QHash<QString, Kept> m_rows;
    QStringList m_tables;
};

// Readers of the current row into field values; a NULL column leaves the value null.
void readText(const Row& row, const QString& column, TZXText& value);
void readDate(const Row& row, const QString& column, TZXDate& value);
void readNumber(const Row& row, const QString& column, TZXNumber& value);
void readFloat(const Row& row, const QString& column, TZXFloat& value);
void readRange(const Row& row, const QString& fromColumn, const QString& toColumn, TZXDateRange& value);
// A telephone or postal code stored as its parts joined by hyphens.
void readTel(const Row& row, const QString& column, TZXTel& value);
void readYubin(const Row& row, const QString& column, TZXYubin& value);

// One statement with named parameters: the text and, in order, each parameter's
// binder. Runs through the routine object, which shows a database failure.
class Statement {
public:
    using Binder = std::function<void(db::Binding)>;

    explicit Statement(QString sql) : m_sql(std::move(sql)) {}

    Statement& text(const QString& name, const QString& value);
    Statement& integer(const QString& name, qint64 value);
    // Empty text binds NULL, any other its integer (0 when not a number).
    Statement& integerOfText(const QString& name, const QString& value);
    Statement& number(const QString& name, const TZXNumber& value);
    Statement& decimal(const QString& name, const TZXFloat& value);
    Statement& date(const QString& name, const TZXDate& value);
    Statement& dateTime(const QString& name, rtl::TDateTime value);
    Statement& blob(const QString& name, const QByteArray& value);
    Statement& null(const QString& name);

    // Opens a select on the query (left on its first row); false on a failure.
    bool open(db::Query& query) const;
    // Opens a select, calls readRow on each of its rows and closes it; false
    // when it cannot be opened.
    bool eachRow(db::Query& query, const std::function<void()>& readRow) const;
    // The same for a head row that also carries its details: readHead on the first
    // row alone, then readRow (when given) on every row, the first included.
    bool eachRow(db::Query& query, const std::function<void()>& readHead, const std::function<void()>& readRow) const;
    // Executes it; false on a failure.
    bool execute(db::Query& query) const;

    Statement& add(const QString& name, Binder binder);

private:
    void prepare(db::Query& query) const;

    QString m_sql;
    std::vector<std::pair<QString, Binder>> m_binders;
};

// An insert of one row: columns and their values, each bound as a parameter.
class RowInsert {
public:
    explicit RowInsert(QString table) : m_table(std::move(table)) {}

    RowInsert& text(const QString& column, const QString& value);
    RowInsert& integer(const QString& column, qint64 value);
    RowInsert& integerOfText(const QString& column, const QString& value);
    // A code or number kept as text in an integer column: NULL when empty, else its
    // integer. A text that is no integer (a letter, a full-width digit) is not stored
    // as 0: the insert then fails with the conversion told.
    RowInsert& convertedInteger(const QString& column, const QString& value);
    RowInsert& number(const QString& column, const TZXNumber& value);
    RowInsert& decimal(const QString& column, const TZXFloat& value);
    RowInsert& date(const QString& column, const TZXDate& value);
    RowInsert& range(const QString& fromColumn, const QString& toColumn, const TZXDateRange& value);
    RowInsert& dateTime(const QString& column, rtl::TDateTime value);
    RowInsert& blob(const QString& column, const QByteArray& value);
    RowInsert& null(const QString& column);

    bool execute(db::Query& query) const;

private:
    RowInsert& add(const QString& column, Statement::Binder binder);

    QString m_table;
    std::vector<std::pair<QString, Statement::Binder>> m_columns;
    // The first text a convertedInteger column could not hold.
    std::optional<QString> m_unconvertible;
};

// A statement put together from pieces, each adding the parameters it binds.
class StatementBuilder {
public:
    void add(const QString& piece) { m_pieces << piece; }
    void text(const QString& name, const QString& value);
    void integer(const QString& name, qint64 value);
    void dateTime(const QString& name, rtl::TDateTime value);
    // "and column in (:name0, :name1 ...)" with one integer parameter per entry.
    void integerIn(const QString& column, const QString& name, const QStringList& values);
    Statement build() const;

private:
    QStringList m_pieces;
    std::vector<std::pair<QString, Statement::Binder>> m_parameters;
};

// The reads of one recipient's rows from several tables, of two kinds:
// - the row of a table whose key is the recipient's ID (ＩＤ番号) alone: the columns read
//   ("*" for all) and a reader called with the row when there is one;
// - the rows of a select (binding the recipient as :IDNum) in an order (the select's
//   column names, each optionally followed by "desc"), a reader called with each row.
// They run either each in a statement of its own, or together: the keyed rows in one
// statement (the tables joined by the key, so each row is looked up once and large
// pictures are read once), the selects a few to a statement, whose rows are those of
// its selects one after the other. Every reader sees the same rows in the same order, with the
// columns of its own read, either way; the keyed rows are read before the selects.
class RecipientReads
{
public:
    using RowReader = std::function<void(const Row&)>;

    explicit RecipientReads(QString storedId) : m_storedId(std::move(storedId)) {}

    void addKeyed(QString table, QString columns, RowReader readRow);
    void add(QString select, QString order, RowReader readRow);

    // The keyed rows in one statement and the selects a few to a statement; false (the
    // failure shown) when one fails. A keyed table that the kept rows cover is read from
    // them, in its turn among the keyed rows, and not by the statement (which is left out
    // when they cover every keyed table).
    bool readTogether(db::Query& query, const KeptRows& kept = {}) const;
    // One statement per read, in the order added (keyed rows first); false at the first
    // that fails.
    bool readEach(db::Query& query) const;

private:
    struct Keyed
    {
        QString table;
        QString columns;
        RowReader readRow;
    };
    struct Select
    {
        QString select;
        QString order;
        RowReader readRow;
    };
    // Every select of a statement is joined once per select of it, so a statement's
    // work grows with the square of its selects, and a server plans its first runs
    // afresh; but each statement is a round trip to a server. Nine to a statement (a
    // recipient's lists and settings in two) cost the embedded engine no more than three
    // did, and the server less.
    static constexpr std::size_t kSelectsPerStatement = 9;

    bool readKeyedTogether(db::Query& query, const KeptRows& kept) const;
    // The selects [from, to) in one statement.
    bool readSelectsTogether(db::Query& query, std::size_t from, std::size_t to) const;

    QString m_storedId;
    std::vector<Keyed> m_keyed;
    std::vector<Select> m_selects;
};

// Deletes the recipient's rows of the table keyed by the column; false on a failure.
bool deleteRows(db::Query& query, const QString& table, const QString& idColumn, const QString& storedId);

// The shared loading window, shown while a check reads and closed when the check ends or
// before it tells its answer.
class LoadingWindow {
public:
    LoadingWindow();
    ~LoadingWindow();
    LoadingWindow(const LoadingWindow&) = delete;
    LoadingWindow& operator=(const LoadingWindow&) = delete;
    void Close();

private:
    bool FOpen = true;
};

} // namespace recipients
