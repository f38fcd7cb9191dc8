/*
 * Turns record texts into column values, gathers them in a ClaimRow and writes the rows to the
 * claim tables. An insert first asks whether the query's database has a write-behind: if so the
 * row is handed over and no statement runs here, otherwise the SQL is built from the row's own
 * columns with every value bound. Updates and deletes run on the query directly and find the
 * statement through one shared key condition, so statementKeyCondition and bindStatementKeys must
 * be used together and changed together with addStatementKeys.
 */
#include "modules/claims/engine/ClaimRows.h"

#include "platform/db/NameMatching.h"
#include "platform/db/Query.h"
#include "platform/db/RowBatch.h"
#include "platform/db/WriteBehind.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QStringList>

#include <algorithm>

namespace claims {

namespace {

constexpr std::size_t kColumnsAtOnce = 16;

} // namespace

bool integerOfText(const QString& text, qint64& value)
{
    bool ok = false;
    const qint64 parsed = text.trimmed().toLongLong(&ok);
    // On failure the caller's value is left as it was, so the result must be tested before the
    // value is used.
    if (ok)
        value = parsed;
    return ok;
}

db::Value integerOrNull(const QString& text, qint64 nullValue)
{
    qint64 value = 0;
    // The parse must come first because it fills value. With nullValue -1, " -1 " and "abc" both
    // become NULL while "0" is stored as 0; with nullValue 0 it is "0" that becomes NULL.
    if (!integerOfText(text, value) || value == nullValue)
        return {};
    return db::Value::integer(value);
}

db::Value integerMinusOneNull(const QString& text)
{
    return integerOrNull(text, -1);
}

db::Value integerZeroNull(const QString& text)
{
    return integerOrNull(text, 0);
}

db::Value integerOrNullText(const QString& text)
{
    qint64 value = 0;
    return integerOfText(text, value) ? db::Value::integer(value) : db::Value();
}

db::Value dateAboveZero(rtl::TDateTime date)
{
    return date > 0 ? db::Value::dateTime(date) : db::Value();
}

db::Value eraDate(const QString& eraText)
{
    if (eraText.trimmed().isEmpty())
        return {};
    // Era name (two characters), year, 年, month, 月, day, 日.
    QString era = eraText.mid(0, 2);
    // The parts are cut by fixed position, stepping over 年 and 月 without checking them:
    // "令和06年04月01日" gives "06" from 2, "04" from 5 and "01" from 8. A one-digit year would shift
    // everything after it.
    QString year = eraText.mid(2, 2);
    QString month = eraText.mid(5, 2);
    QString day = eraText.mid(8, 2);
    rtl::TDateTime date = 0;
    if (!zxcommon::fDateTimeToWareki(2, date, era, year, month, day))
        return {};
    return db::Value::dateTime(date);
}

ClaimRow& ClaimRow::set(const QString& column, db::Value value)
{
    // Rows are put together column by column: room for a dozen and more at once rather
    // than growing one step after another.
    if (m_columns.capacity() == 0)
        m_columns.reserve(kColumnsAtOnce);
    // Appends without looking for an earlier entry of the same name, so each column should be set
    // once: a second one would be listed twice in the SQL, and find would still return the first.
    m_columns.emplace_back(column, std::move(value));
    return *this;
}

const db::Value* ClaimRow::find(const QString& column) const
{
    for (const auto& [name, value] : m_columns)
        if (db::sameName(name, column))
            return &value;
    return nullptr;
}

ClaimRow& ClaimRow::append(const ClaimRow& other)
{
    // The other row must be a different object, since a vector may not insert a range of itself.
    m_columns.insert(m_columns.end(), other.m_columns.begin(), other.m_columns.end());
    return *this;
}

namespace {

// The write-behind of the query's transaction; nullptr when its inserts run at once.
db::WriteBehind* heldBy(const db::Query& query)
{
    return query.database() != nullptr ? db::WriteBehind::of(*query.database()) : nullptr;
}

void holdRow(db::WriteBehind& held, const QString& table, const ClaimRow& row)
{
    QStringList columns;
    std::vector<db::Value> values;
    columns.reserve(qsizetype(row.columns().size()));
    values.reserve(row.columns().size());
    for (const auto& [column, value] : row.columns()) {
        columns << column;
        values.push_back(value);
    }
    // Names and values are matched by position, which is why the loop above fills both lists in
    // step.
    held.hold(table, columns, std::move(values));
}

} // namespace

void ClaimRow::insertInto(db::Query& query, const QString& table) const
{
    // In this branch the query is neither closed nor given new SQL, so a statement it has open is
    // left alone.
    if (db::WriteBehind* held = heldBy(query)) {
        holdRow(*held, table, *this);
        return;
    }
    QStringList columns;
    QStringList parameters;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        columns << m_columns[i].first;
        // Parameters are named by position, not by column: three columns give ":P1, :P2, :P3", and
        // the binding loop below must count from 1 in the same way.
        parameters << QStringLiteral(":P%1").arg(i + 1);
    }
    query.close();
    query.setSql(QStringLiteral("insert into ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
                 + QStringLiteral(") values (") + parameters.join(QStringLiteral(", ")) + u')');
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        query.parameter(QStringLiteral("P%1").arg(i + 1)).setValue(m_columns[i].second);
    query.execute();
}

void ClaimRow::updateIn(db::Query& query, const QString& table, const THokenInfo& hoken, const TClaimKey& claim) const
{
    QStringList assignments;
    // The numbered names cannot clash with the key parameters such as :SkNengetsu in the same
    // statement. The row needs at least one column, or the set clause would be empty.
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        assignments << m_columns[i].first + QStringLiteral(" = :P%1").arg(i + 1);
    query.close();
    query.setSql(QStringLiteral("update ") + table + QStringLiteral(" set ") + assignments.join(QStringLiteral(", "))
                 + statementKeyCondition());
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        query.parameter(QStringLiteral("P%1").arg(i + 1)).setValue(m_columns[i].second);
    bindStatementKeys(query, hoken, claim);
    query.execute();
}

namespace {

bool sameColumns(const ClaimRow& first, const ClaimRow& second)
{
    const auto& a = first.columns();
    const auto& b = second.columns();
    // The size test must stand first, because std::equal is given no end for b. Names are compared
    // exactly and in order, unlike in find, since the batch takes its values by position.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return x.first == y.first; });
}

} // namespace

void insertRows(db::Query& query, const QString& table, const std::vector<ClaimRow>& rows)
{
    if (db::WriteBehind* held = heldBy(query)) {
        for (const ClaimRow& row : rows)
            holdRow(*held, table, row);
        return;
    }
    // Each pass takes the longest run of neighbouring rows with the same columns. Rows shaped A,
    // A, B, A go out as a batch of two, then two single inserts; the last A is not joined to the
    // first two, which keeps the order of the rows.
    for (std::size_t start = 0; start < rows.size();) {
        std::size_t end = start + 1;
        while (end < rows.size() && sameColumns(rows[start], rows[end]))
            ++end;
        if (end - start == 1) {
            rows[start].insertInto(query, table);
        } else {
            QStringList names;
            for (const auto& column : rows[start].columns())
                names << column.first;
            db::RowBatch batch(table, names);
            for (std::size_t i = start; i < end; ++i) {
                std::vector<db::Value> values;
                values.reserve(rows[i].columns().size());
                for (const auto& column : rows[i].columns())
                    values.push_back(column.second);
                batch.addValues(std::move(values));
            }
            query.close();
            // A failed execute leaves this callback as an exception, so true is returned only
            // after the statement ran.
            batch.insert(query, [](db::Query& statement) {
                statement.execute();
                return true;
            });
        }
        start = end;
    }
}

QString riyosyaKey(const QString& riyosyaID)
{
    return zxcommon::fChrKeyGet(riyosyaID, 15);
}

void addStatementKeys(ClaimRow& row, const THokenInfo& hoken, const TClaimKey& claim)
{
    row.integer(QStringLiteral("請求年月"), claim.SkNengetsu)
        .integer(QStringLiteral("サービス提供年月"), claim.TeikyoYM)
        .integer(QStringLiteral("事業所ＣＤ"), claim.JigyosyoCD)
        .integer(QStringLiteral("市町村ＣＤ"), hoken.SichosonCD)
        .text(QStringLiteral("ＩＤ番号"), riyosyaKey(claim.RiyosyaID))
        .text(QStringLiteral("被保険者番号"), hoken.HiHokensyaNo)
        .integer(QStringLiteral("様式ＣＤ"), claim.YosikiCD);
}

QString statementKeyCondition()
{
    // The leading blank lets the text follow a table name or an assignment list directly.
    return QStringLiteral(" where 請求年月 = :SkNengetsu and サービス提供年月 = :TeikyoYM and 事業所ＣＤ = :JigyosyoCD"
                          " and ＩＤ番号 = :RiyosyaID and 様式ＣＤ = :YosikiCD and 被保険者番号 = :HiHokensyaNo"
                          " and 市町村ＣＤ = :SichosonCD");
}

void bindStatementKeys(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim)
{
    query.parameter(QStringLiteral("SkNengetsu")).setInteger(claim.SkNengetsu);
    query.parameter(QStringLiteral("TeikyoYM")).setInteger(claim.TeikyoYM);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(claim.JigyosyoCD);
    // The ID must take the same key form here as in addStatementKeys; otherwise the condition
    // would miss the rows written with it.
    query.parameter(QStringLiteral("RiyosyaID")).setText(riyosyaKey(claim.RiyosyaID));
    query.parameter(QStringLiteral("YosikiCD")).setInteger(claim.YosikiCD);
    query.parameter(QStringLiteral("HiHokensyaNo")).setText(hoken.HiHokensyaNo);
    query.parameter(QStringLiteral("SichosonCD")).setInteger(hoken.SichosonCD);
}

bool deleteStatementRows(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, const QString& table,
                         bool shortStay, const QString& messageCode, const QString& caption, const QString& label)
{
    // writeStep runs the lambda before it returns, so capturing by reference is fine. Finding no
    // rows to delete counts as success; false means that the engine failed, and ending the
    // transaction is left to the caller.
    return writeStep(messageCode, caption, label, [&] {
        query.close();
        query.setSql(QStringLiteral("delete from ") + receiptTable(table, shortStay) + statementKeyCondition());
        bindStatementKeys(query, hoken, claim);
        query.execute();
    });
}

} // namespace claims
