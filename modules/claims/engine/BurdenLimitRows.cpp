/*
 * Answers which burden limits apply to a recipient on a given day. The first question loads the
 * recipient's rows, either by a query for that one key or out of a table of all recipients kept in
 * the run context, and later questions are answered from memory. The lookup relies on the order
 * the query delivers, latest start date first.
 */
#include "modules/claims/engine/BurdenLimitRows.h"

#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/GuardedRead.h"
#include "platform/db/Query.h"

namespace {

// From April 2012 the unit-type private room has its own column.
constexpr int kRevision201204 = 201204;

} // namespace

std::optional<TTokunyuGendogaku> TBurdenLimitRows::On(db::Query& query, const QString& key, rtl::TDateTime day)
{
    for (const TBurdenLimitRow& row : rowsOf(query, key)) {
        // Where periods overlap, the first match is the one that started last. Both end days
        // belong to the period, and an open row has no end.
        if (row.From <= day && (row.Open || row.Until >= day)) {
            TTokunyuGendogaku limits = row.Limits;
            // 31 March 2012 still takes the older column, 1 April 2012 the newer. Only the copy is
            // changed, so the stored row can serve days on either side.
            limits.UnitKositu = rtl::toMonthKey(day) >= kRevision201204 ? row.UnitKositu201204 : row.UnitKositu;
            return limits;
        }
    }
    return std::nullopt;
}

const std::vector<TBurdenLimitRow>& TBurdenLimitRows::rowsOf(db::Query& query, const QString& key)
{
    if (m_read)
        return m_rows;
    // Set before reading, so a failed or empty read is not repeated. From then on the key is
    // ignored, which ties one object to one recipient.
    m_read = true;
    const QString table = QStringLiteral("特入介護サービス費等");
    if (m_run == nullptr) {
        claims::guardedRead(claims::claimCalcCaption(), table, query, [&] {
            TBurdenLimitTable rows = read(query, key);
            if (!rows.empty())
                m_rows = std::move(rows.begin()->second);
        });
        return m_rows;
    }
    // Filled only when read returns a table, so the recipients that follow share a single query.
    if (!m_run->BurdenLimits)
        claims::guardedRead(claims::claimCalcCaption(), table, query,
                            [&] { m_run->BurdenLimits = read(query, std::nullopt); });
    if (m_run->BurdenLimits) {
        const auto found = m_run->BurdenLimits->find(key);
        if (found != m_run->BurdenLimits->end())
            m_rows = found->second;
    }
    return m_rows;
}

TBurdenLimitTable TBurdenLimitRows::read(db::Query& query, const std::optional<QString>& key)
{
    TBurdenLimitTable table;
    query.close();
    query.setSql(QStringLiteral("select ＩＤ番号, 適用年月日, 有効期限, 食費負担限度額, ユニット型個室, ユ個室201204,"
                                " ユニット型準個室, 従来型個室福祉, 従来型個室医療, 多床室 from BASIC.特入介護サービス費等")
                 + (key ? QStringLiteral(" where ＩＤ番号 = :ID") : QString())
                 + QStringLiteral(" order by ＩＤ番号, 適用年月日 desc"));
    // The placeholder exists only in the statement with the where clause.
    if (key)
        query.parameter(QStringLiteral("ID")).setText(*key);
    query.open();
    const auto number = [&](const char* name) { return TTokunyuGendogaku::LimitOf(query.field(QString::fromUtf8(name))); };
    for (; !query.eof(); query.next()) {
        TBurdenLimitRow row;
        row.From = query.field(QStringLiteral("適用年月日")).asDateTime();
        row.Open = query.field(QStringLiteral("有効期限")).isNull();
        // The 0 is never compared, since Open is tested first.
        row.Until = row.Open ? 0 : query.field(QStringLiteral("有効期限")).asDateTime();
        row.Limits.Syokuhi = number("食費負担限度額");
        // Both unit-room columns stay beside the limits until the day asked for decides between
        // them.
        row.UnitKositu = number("ユニット型個室");
        row.UnitKositu201204 = number("ユ個室201204");
        row.Limits.UnitJunKositu = number("ユニット型準個室");
        row.Limits.JuraiFukusi = number("従来型個室福祉");
        row.Limits.JuraiIryo = number("従来型個室医療");
        row.Limits.Tasyositu = number("多床室");
        table[query.field(0).asText()].push_back(row);
    }
    query.close();
    return table;
}
