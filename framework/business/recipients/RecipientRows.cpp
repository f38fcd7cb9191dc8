/*
 * Moves recipient data between database rows and the application's value objects. A Statement
 * collects named binders and applies them to a query at each run, and both RowInsert and
 * StatementBuilder end in one. RecipientReads gathers reads with their row readers and runs them
 * either one statement each or joined into a few, handing every reader a Row that finds columns by
 * name whichever way they were fetched. Statements run on the query passed in and close it first,
 * so a row reader must not start another on the same query while its rows are being walked.
 */
#include "framework/business/recipients/RecipientRows.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Binding.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace recipients {

// The result is null while gFuncParam is unset, so it has to be tested before use.
db::Query* hostQuery()
{
    return gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
}

QString storedId(const TZXBasic& object)
{
    return object.ZXOpenKey()->ZXRiyosyaID()->GetRiyosyaID(0);
}

// Returns the largest stored code plus one, or -1 when there is no query, the numbering lock is
// not obtained or the select fails.
int nextRecipientLinkCode()
{
    constexpr int kNoNumber = -1;
    db::Query* query = hostQuery();
    // The lock comes before the select: two sessions reading the same maximum would otherwise
    // arrive at the same next number.
    if (query == nullptr || !TZXLockingSQL::LockNumbering(TZXSystemConnection{}.Resolved()))
        return kNoNumber;
    const Statement select(QStringLiteral("select max(連携CD) as max連携CD from BASIC.要介護者マスタ"));
    if (!select.open(*query))
        return kNoNumber;
    const db::Field largest = query->field(QStringLiteral("max連携CD"));
    // max() over an empty table gives one row holding null, so numbering starts at 1; a maximum of
    // 41 gives 42.
    const int next = query->eof() || largest.isNull() ? 1 : static_cast<int>(largest.asInteger()) + 1;
    query->close();
    return next;
}

// Text that is not a whole number within 64 bits counts as 0: " 12 " gives 12, while "1.5" and
// empty text give 0.
qint64 integerOf(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// Puts '!' before the LIKE wildcards and before '!' itself, so "50%_a" becomes "50!%!_a". The text
// matches literally only in a condition that names '!' as its escape character.
QString literalLikeText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('!');
        escaped += c;
    }
    return escaped;
}

// A null column gives "0", which the caller cannot tell from a stored 0.
QString integerText(const Row& row, const QString& column)
{
    const db::Field field = row.field(column);
    return field.isNull() ? QStringLiteral("0") : QString::number(field.asInteger());
}

QString joinedTel(const TZXTel& tel)
{
    return tel.IsNull() ? QString() : tel.GetTelText();
}

// Only a code with both halves empty gives empty text; a half-filled one still goes through
// GetYubinText.
QString joinedYubin(const TZXYubin& yubin)
{
    return yubin.Yubin1().isEmpty() && yubin.Yubin2().isEmpty() ? QString() : yubin.GetYubinText();
}

void readText(const Row& row, const QString& column, TZXText& value)
{
    value.SetText(row.field(column).asText());
}

void readDate(const Row& row, const QString& column, TZXDate& value)
{
    const db::Field field = row.field(column);
    // A null column clears the value, so an object that is filled again keeps nothing of its
    // earlier content.
    if (field.isNull())
        value.Clear();
    else
        value.SetDate(field.asDateTime());
}

void readNumber(const Row& row, const QString& column, TZXNumber& value)
{
    const db::Field field = row.field(column);
    if (field.isNull())
        value.Clear();
    else
        value.SetNumber(static_cast<qint32>(field.asInteger()));
}

void readFloat(const Row& row, const QString& column, TZXFloat& value)
{
    const db::Field field = row.field(column);
    if (field.isNull())
        value.Clear();
    else
        value.SetValue(field.asFloat());
}

// The two ends are read independently: a null column clears its own end and leaves the other one
// set.
void readRange(const Row& row, const QString& fromColumn, const QString& toColumn, TZXDateRange& value)
{
    readDate(row, fromColumn, *value.FrDate());
    readDate(row, toColumn, *value.ToDate());
}

void readTel(const Row& row, const QString& column, TZXTel& value)
{
    value.SetTelText(row.field(column).asText());
}

void readYubin(const Row& row, const QString& column, TZXYubin& value)
{
    value.SetYubinText(row.field(column).asText());
}

// Row

QString Row::folded(const QString& column)
{
    // Most names have no ASCII capital: those are shared, not copied.
    const auto capital = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    if (std::none_of(column.begin(), column.end(), capital))
        return column;
    QString name = column;
    for (QChar& c : name) {
        // Only A to Z are folded. Full-width letters, as in the key column's name, stay as they
        // are and have to match exactly.
        if (capital(c))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return name;
}

// Without a column map the query looks the name up itself. With one, the folded name gives a
// position, taken from the kept fields if there are any and otherwise from the query's current
// row.
db::Field Row::field(const QString& column) const
{
    if (m_columns == nullptr)
        return m_query->field(column);
    const auto found = m_columns->constFind(folded(column));
    // A name outside the map is an error even if the joined row has it, because there it belongs
    // to another read.
    if (found == m_columns->constEnd())
        throw db::DatabaseError(QStringLiteral("フィールド '%1' が見つかりません").arg(column));
    return m_fields != nullptr ? (*m_fields)[std::size_t(found.value())] : m_query->field(found.value());
}

// KeptRows

void KeptRows::keep(const QString& table, const db::Query& query, int from, int to)
{
    // The first row kept for a table stays; later calls for the same table change nothing.
    if (m_rows.contains(table))
        return;
    Kept kept;
    const QStringList names = query.fieldNames();
    // The range excludes to, and the map stores positions relative to from: with from 5 and to 8,
    // query column 6 becomes field 1.
    for (int column = from; column < to; ++column)
        kept.fields.push_back(query.field(column));
    // The first column of a name wins, as in a row read by a statement.
    for (int column = to - 1; column >= from; --column)
        kept.columns.insert(Row::folded(names[column]), column - from);
    m_rows.insert(table, std::move(kept));
}

// Covered tables are recorded apart from kept rows, so a table can be covered without having a
// row; readKeyedTogether then calls no reader for it.
void KeptRows::cover(const QStringList& tables)
{
    m_tables << tables;
}

std::optional<Row> KeptRows::row(const QString& table) const
{
    const auto found = m_rows.constFind(table);
    if (found == m_rows.constEnd())
        return std::nullopt;
    // The Row points to the fields and the map held here, so it must not outlive this object.
    return Row(found->fields, found->columns);
}

// Statement

Statement& Statement::add(const QString& name, Binder binder)
{
    // No query is touched yet: the binder runs in prepare, once for every run of the statement. It
    // therefore has to own the values it binds.
    m_binders.emplace_back(name, std::move(binder));
    return *this;
}

// Empty text is bound as null, unlike in StatementBuilder::text, which binds it as it is.
Statement& Statement::text(const QString& name, const QString& value)
{
    return add(name, [value](db::Binding b) { value.isEmpty() ? b.setNull() : b.setText(value); });
}

Statement& Statement::integer(const QString& name, qint64 value)
{
    return add(name, [value](db::Binding b) { b.setInteger(value); });
}

// Empty text becomes null but unreadable text becomes 0: "" binds null, "12" binds 12 and "abc"
// binds 0.
Statement& Statement::integerOfText(const QString& name, const QString& value)
{
    if (value.isEmpty())
        return null(name);
    return integer(name, integerOf(value));
}

Statement& Statement::number(const QString& name, const TZXNumber& value)
{
    if (value.IsNull())
        return null(name);
    return integer(name, value.Number());
}

Statement& Statement::decimal(const QString& name, const TZXFloat& value)
{
    if (value.IsNull())
        return null(name);
    // The number is copied out because the binder runs later, when the object may have changed or
    // be gone.
    const double v = value.Value();
    return add(name, [v](db::Binding b) { b.setFloat(v); });
}

Statement& Statement::date(const QString& name, const TZXDate& value)
{
    if (value.IsNull())
        return null(name);
    return dateTime(name, value.Date());
}

Statement& Statement::dateTime(const QString& name, rtl::TDateTime value)
{
    return add(name, [value](db::Binding b) { b.setDateTime(value); });
}

Statement& Statement::blob(const QString& name, const QByteArray& value)
{
    return add(name, [value](db::Binding b) { value.isEmpty() ? b.setNull() : b.setBlob(value); });
}

Statement& Statement::null(const QString& name)
{
    return add(name, [](db::Binding b) { b.setNull(); });
}

// The order matters: the previous result is closed before the SQL changes, and the parameters are
// looked up only once the new SQL is set.
void Statement::prepare(db::Query& query) const
{
    query.close();
    query.setSql(m_sql);
    for (const auto& [name, binder] : m_binders)
        binder(query.parameter(name));
}

// After success the query stays open on its result, and closing it is left to the caller.
bool Statement::open(db::Query& query) const
{
    prepare(query);
    return zx::DBOpenSQL(query);
}

// False means that the statement could not be opened; a result without rows is a success in which
// readRow is never called.
bool Statement::eachRow(db::Query& query, const std::function<void()>& readRow) const
{
    if (!open(query))
        return false;
    for (; !query.eof(); query.next())
        readRow();
    query.close();
    return true;
}

// readHead runs once, on the first row and before readRow sees that same row; an empty result
// calls neither. readRow may be an empty function when only the head matters.
bool Statement::eachRow(db::Query& query, const std::function<void()>& readHead,
                        const std::function<void()>& readRow) const
{
    if (!open(query))
        return false;
    for (bool first = true; !query.eof(); query.next(), first = false) {
        if (first)
            readHead();
        if (readRow)
            readRow();
    }
    query.close();
    return true;
}

bool Statement::execute(db::Query& query) const
{
    prepare(query);
    const bool done = zx::DBExecSQL(query);
    query.close();
    return done;
}

// RowInsert

RowInsert& RowInsert::add(const QString& column, Statement::Binder binder)
{
    // The order of the calls becomes the order of the columns and of the numbered parameters in
    // execute.
    m_columns.emplace_back(column, std::move(binder));
    return *this;
}

RowInsert& RowInsert::text(const QString& column, const QString& value)
{
    return add(column, [value](db::Binding b) { value.isEmpty() ? b.setNull() : b.setText(value); });
}

RowInsert& RowInsert::integer(const QString& column, qint64 value)
{
    return add(column, [value](db::Binding b) { b.setInteger(value); });
}

RowInsert& RowInsert::integerOfText(const QString& column, const QString& value)
{
    if (value.isEmpty())
        return null(column);
    return integer(column, integerOf(value));
}

// Unlike integerOfText, text that does not convert stops the whole insert. The first such value is
// remembered for the message in execute, so "abc" followed by "x1" reports "abc"; the null added
// here only lets the chain of calls go on.
RowInsert& RowInsert::convertedInteger(const QString& column, const QString& value)
{
    if (value.isEmpty())
        return null(column);
    bool ok = false;
    const qint64 converted = value.trimmed().toLongLong(&ok);
    if (!ok) {
        if (!m_unconvertible)
            m_unconvertible = value;
        return null(column);
    }
    return integer(column, converted);
}

RowInsert& RowInsert::number(const QString& column, const TZXNumber& value)
{
    if (value.IsNull())
        return null(column);
    return integer(column, value.Number());
}

RowInsert& RowInsert::decimal(const QString& column, const TZXFloat& value)
{
    if (value.IsNull())
        return null(column);
    const double v = value.Value();
    return add(column, [v](db::Binding b) { b.setFloat(v); });
}

RowInsert& RowInsert::date(const QString& column, const TZXDate& value)
{
    if (value.IsNull())
        return null(column);
    return dateTime(column, value.Date());
}

// Each end fills its own column, and an end that is null is stored as null.
RowInsert& RowInsert::range(const QString& fromColumn, const QString& toColumn, const TZXDateRange& value)
{
    date(fromColumn, *value.FrDate());
    return date(toColumn, *value.ToDate());
}

RowInsert& RowInsert::dateTime(const QString& column, rtl::TDateTime value)
{
    return add(column, [value](db::Binding b) { b.setDateTime(value); });
}

RowInsert& RowInsert::blob(const QString& column, const QByteArray& value)
{
    return add(column, [value](db::Binding b) { value.isEmpty() ? b.setNull() : b.setBlob(value); });
}

RowInsert& RowInsert::null(const QString& column)
{
    return add(column, [](db::Binding b) { b.setNull(); });
}

bool RowInsert::execute(db::Query& query) const
{
    // This comes before the query is used, so an unconvertible value sends nothing to the
    // database.
    if (m_unconvertible) {
        ZXR().MError(QStringLiteral("'%1' は有効な整数値ではありません").arg(*m_unconvertible));
        return false;
    }
    // Parameters are numbered: column names may hold characters a parameter name cannot.
    QStringList columns;
    QStringList parameters;
    // Two columns A and B give the values :P1 and :P2; the loop that adds the binders has to
    // number them the same way.
    for (std::size_t index = 0; index < m_columns.size(); ++index) {
        columns << m_columns[index].first;
        parameters << QStringLiteral(":P%1").arg(index + 1);
    }
    // One arg call fills all three places in a single pass, so a "%1" inside a column name is not
    // taken for a place marker.
    Statement insert(QStringLiteral("insert into %1 (%2) values (%3)")
                         .arg(m_table, columns.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", "))));
    for (std::size_t index = 0; index < m_columns.size(); ++index)
        insert.add(QStringLiteral("P%1").arg(index + 1), m_columns[index].second);
    return insert.execute(query);
}

void StatementBuilder::text(const QString& name, const QString& value)
{
    m_parameters.emplace_back(name, [value](db::Binding b) { b.setText(value); });
}

void StatementBuilder::integer(const QString& name, qint64 value)
{
    m_parameters.emplace_back(name, [value](db::Binding b) { b.setInteger(value); });
}

void StatementBuilder::dateTime(const QString& name, rtl::TDateTime value)
{
    m_parameters.emplace_back(name, [value](db::Binding b) { b.setDateTime(value); });
}

// With the name N and the values "3" and "x" this adds "and column in (:N0, :N1)" and binds 3 and
// 0. It needs at least one value, since an empty list would give "in ()", and a condition in front
// of it for the leading "and".
void StatementBuilder::integerIn(const QString& column, const QString& name, const QStringList& values)
{
    QStringList names;
    for (int index = 0; index < values.size(); ++index) {
        const QString parameter = name + QString::number(index);
        names << QLatin1Char(':') + parameter;
        integer(parameter, integerOf(values[index]));
    }
    add(QStringLiteral("and %1 in (%2)").arg(column, names.join(QStringLiteral(", "))));
}

Statement StatementBuilder::build() const
{
    // The pieces are joined by one space, so they need none at their ends.
    Statement statement(m_pieces.join(QLatin1Char(' ')));
    for (const auto& [name, binder] : m_parameters)
        statement.add(name, binder);
    return statement;
}

// RecipientReads

namespace {

// The order of a read's rows for the select under the alias: each column prefixed.
QString orderUnder(const QString& alias, const QString& order)
{
    // Under zr0, "a, b desc" becomes "zr0.a, zr0.b desc". The text is split at every comma, so a
    // term must not contain one, as a function call with two arguments would.
    QStringList terms;
    for (const QString& term : order.split(QLatin1Char(','), Qt::SkipEmptyParts))
        terms << alias + QLatin1Char('.') + term.trimmed();
    return terms.join(QStringLiteral(", "));
}

QString partAlias(std::size_t index)
{
    return QStringLiteral("zr%1").arg(index);
}

// The column that marks the columns of a read in the joined row (null where the read
// has no row).
QString markerOf(std::size_t index)
{
    // The name has to be in lower case, because partColumns compares it with folded column names.
    return QStringLiteral("zm%1").arg(index);
}

// The columns of each part of a statement's row, a part's starting behind its marker
// column: the markers' positions and each part's columns by folded name.
struct PartColumns
{
    // Both vectors run in part order, and the positions count from the start of the whole joined
    // row, not from the part's marker.
    std::vector<int> markers;
    std::vector<Row::Columns> columns;
};

// A part ends where the next marker stands, so the select list has to keep the parts in order. The
// columns zm0, a, b, zm1, a give markers 0 and 3, with a at 1 and b at 2 for the first part and a
// at 4 for the second.
PartColumns partColumns(const db::Query& query, std::size_t parts)
{
    const QStringList names = query.fieldNames();
    PartColumns found;
    for (std::size_t index = 0; index < parts; ++index) {
        const QString name = markerOf(index);
        int marker = -1;
        for (int column = 0; column < names.size() && marker < 0; ++column) {
            if (Row::folded(names[column]) == name)
                marker = column;
        }
        if (marker < 0)
            throw db::DatabaseError(QStringLiteral("フィールド '%1' が見つかりません").arg(name));
        found.markers.push_back(marker);
    }
    found.columns.resize(parts);
    for (std::size_t index = 0; index < parts; ++index) {
        const int end = index + 1 < parts ? found.markers[index + 1] : int(names.size());
        for (int column = end - 1; column > found.markers[index]; --column)
            found.columns[index].insert(Row::folded(names[column]), column); // the first of a name wins
    }
    return found;
}

// The columns of a keyed read under the alias.
QString columnsUnder(const QString& alias, const QString& columns)
{
    // The list is split at commas and every entry gets the alias in front, so it can hold plain
    // column names but no expressions.
    QStringList selected;
    for (const QString& column : columns.split(QLatin1Char(','), Qt::SkipEmptyParts))
        selected << alias + QLatin1Char('.') + column.trimmed();
    return selected.join(QStringLiteral(", "));
}

const QString kKeyColumn = QStringLiteral("ＩＤ番号");

} // namespace

// The table needs the key column and should hold at most one row per recipient: readEach passes
// every row to the reader, while the joined read uses only the first row of its result.
void RecipientReads::addKeyed(QString table, QString columns, RowReader readRow)
{
    m_keyed.push_back({std::move(table), std::move(columns), std::move(readRow)});
}

// The select names the recipient as :IDNum, the only parameter bound. Its order is given
// separately because it is applied outside the select, to the columns of its result.
void RecipientReads::add(QString select, QString order, RowReader readRow)
{
    m_selects.push_back({std::move(select), std::move(order), std::move(readRow)});
}

// Runs the keyed reads first and then the selects, each in the order added. It stops at the first
// failure, by which time earlier readers have already filled their objects.
bool RecipientReads::readEach(db::Query& query) const
{
    for (const Keyed& read : m_keyed) {
        const QString sql =
            QStringLiteral("select %1 from %2 where %3 = :IDNum").arg(read.columns, read.table, kKeyColumn);
        const bool done = Statement(sql).text(QStringLiteral("IDNum"), m_storedId).eachRow(query, [&] {
            read.readRow(Row(query));
        });
        if (!done)
            return false;
    }
    for (const Select& read : m_selects) {
        const QString alias = partAlias(0);
        QString sql = QStringLiteral("select * from (%1) %2").arg(read.select, alias);
        if (!read.order.isEmpty())
            sql += QStringLiteral(" order by ") + orderUnder(alias, read.order);
        const bool done = Statement(sql).text(QStringLiteral("IDNum"), m_storedId).eachRow(query, [&] {
            read.readRow(Row(query));
        });
        if (!done)
            return false;
    }
    return true;
}

// Gives the readers the same order as readEach, with fewer statements. The selects go in
// consecutive groups, so a reader can rely on what an earlier read has filled in, such as a list
// its rows refer to.
bool RecipientReads::readTogether(db::Query& query, const KeptRows& kept) const
{
    if (!readKeyedTogether(query, kept))
        return false;
    for (std::size_t from = 0; from < m_selects.size(); from += kSelectsPerStatement) {
        const std::size_t to = std::min(m_selects.size(), from + kSelectsPerStatement);
        if (!readSelectsTogether(query, from, to))
            return false;
    }
    return true;
}

// One row: each table joined by its key to a single driving row; the key marks its
// columns and is null where the table has no row of the recipient. The tables the kept
// rows cover are left out and read from them.
bool RecipientReads::readKeyedTogether(db::Query& query, const KeptRows& kept) const
{
    std::vector<std::size_t> queried;
    for (std::size_t index = 0; index < m_keyed.size(); ++index) {
        if (!kept.covers(m_keyed[index].table))
            queried.push_back(index);
    }
    // A covered table without a kept row counts as having no row, so its reader is not called.
    const auto readKept = [&](std::size_t index) {
        if (const std::optional<Row> row = kept.row(m_keyed[index].table))
            m_keyed[index].readRow(*row);
    };
    // With every table covered there is no column left to select, so no statement is run.
    if (queried.empty()) {
        for (std::size_t index = 0; index < m_keyed.size(); ++index)
            readKept(index);
        return true;
    }
    QStringList selected;
    QStringList joins;
    for (std::size_t part = 0; part < queried.size(); ++part) {
        const Keyed& read = m_keyed[queried[part]];
        const QString alias = partAlias(part);
        // The marker stands directly before its part's columns, which is the layout partColumns
        // expects.
        selected << QStringLiteral("%1.%2 as %3").arg(alias, kKeyColumn, markerOf(part))
                 << columnsUnder(alias, read.columns);
        // The recipient is compared in the join condition, not in a where clause, which would drop
        // the whole row as soon as one table had nothing for the recipient.
        joins << QStringLiteral("left join %1 %2 on %2.%3 = :IDNum").arg(read.table, alias, kKeyColumn);
    }
    const QString sql = QStringLiteral("select %1 from (select 1 as zkeyed from dual) k %2")
                            .arg(selected.join(QStringLiteral(", ")), joins.join(QLatin1Char(' ')));
    if (!Statement(sql).text(QStringLiteral("IDNum"), m_storedId).open(query))
        return false;
    const PartColumns parts = partColumns(query, queried.size());
    // Every keyed read in its turn, each from the statement's row or from the kept rows.
    std::size_t part = 0;
    // queried is ascending, so one counter is enough to follow it: with four reads of which the
    // second is covered, queried is 0, 2, 3 and index 1 goes to the kept rows.
    for (std::size_t index = 0; index < m_keyed.size(); ++index) {
        if (part < queried.size() && queried[part] == index) {
            // A matched row has the recipient's number in its key, so a null marker can only mean
            // that the table had no match.
            if (!query.eof() && !query.field(parts.markers[part]).isNull())
                m_keyed[index].readRow(Row(query, parts.columns[part]));
            // The counter moves on even when the table had no row; otherwise the later parts would
            // no longer line up with their reads.
            ++part;
        } else {
            readKept(index);
        }
    }
    query.close();
    return true;
}

// One row per row of each select: a driving list of the selects' numbers, each select
// joined to its own number only. A select without rows gives one row whose marker is null.
bool RecipientReads::readSelectsTogether(db::Query& query, std::size_t from, std::size_t to) const
{
    // Numbers and aliases start at 0 again in each statement, so with from = 8 the number 0 stands
    // for m_selects[8].
    const std::vector<Select> selects(m_selects.begin() + std::ptrdiff_t(from),
                                      m_selects.begin() + std::ptrdiff_t(to));
    QStringList numbers;
    // The number has to stay the first column, as the row loop reads it as field 0.
    QStringList selected{QStringLiteral("k.zread")};
    QStringList joins;
    QStringList order{QStringLiteral("k.zread")};
    for (std::size_t index = 0; index < selects.size(); ++index) {
        const Select& read = selects[index];
        const QString alias = partAlias(index);
        numbers << QStringLiteral("select %1 as zread from dual").arg(index);
        // The derived table selects its marker first, so its ".*" begins with the marker, as
        // partColumns needs.
        selected << alias + QStringLiteral(".*");
        // The marker holds the select's number: the join compares it with the driving
        // number, so that each select's rows join the driving row of its own number only.
        joins << QStringLiteral("left join (select %1 as %2, q.* from (%3) q) %4 on %4.%2 = k.zread")
                     .arg(QString::number(index), markerOf(index), read.select, alias);
        // The rows are sorted by select number first and then by every select's own terms. In the
        // rows of one select the columns of the others are null, so their terms are equal there
        // and leave its order alone.
        if (!read.order.isEmpty())
            order << orderUnder(alias, read.order);
    }
    const QString sql =
        QStringLiteral("select %1 from (%2) k %3 order by %4")
            .arg(selected.join(QStringLiteral(", ")), numbers.join(QStringLiteral(" union all ")),
                 joins.join(QLatin1Char(' ')), order.join(QStringLiteral(", ")));
    if (!Statement(sql).text(QStringLiteral("IDNum"), m_storedId).open(query))
        return false;
    const PartColumns parts = partColumns(query, selects.size());
    // If the first select has two rows and the second none, the numbers come as 0, 0, 1; the last
    // row has a null in zm1 and is skipped.
    for (; !query.eof(); query.next()) {
        const qint64 index = query.field(0).asInteger();
        if (index < 0 || std::size_t(index) >= selects.size() ||
            query.field(parts.markers[std::size_t(index)]).isNull())
            continue;
        selects[std::size_t(index)].readRow(Row(query, parts.columns[std::size_t(index)]));
    }
    query.close();
    return true;
}

// The table and column names go into the SQL text as they are; only the number is bound. An empty
// number is bound as null, and a comparison with null matches no row, so nothing is deleted.
bool deleteRows(db::Query& query, const QString& table, const QString& idColumn, const QString& storedId)
{
    return Statement(QStringLiteral("delete from %1 where %2 = :ID").arg(table, idColumn))
        .text(QStringLiteral("ID"), storedId)
        .execute(query);
}

// The wait display goes on with construction and off with Close or at the end of the scope, so an
// early return also ends it.
LoadingWindow::LoadingWindow()
{
    ZXR().PWaitOn();
}

LoadingWindow::~LoadingWindow()
{
    Close();
}

// May be called before the destructor, which calls it again: FOpen lets PWaitOff run only once for
// the PWaitOn of the constructor.
void LoadingWindow::Close()
{
    if (FOpen)
        ZXR().PWaitOff();
    FOpen = false;
}

} // namespace recipients
