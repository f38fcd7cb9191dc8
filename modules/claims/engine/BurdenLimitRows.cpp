#include "modules/claims/engine/BurdenLimitRows.h"

#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/GuardedRead.h"
#include "platform/db/Query.h"

namespace {

// From April 2012 the unit-type private room has its own column.
constexpr int kRevision201204 = 201204;

} // namespace

std::optional<TTokunyuGendogaku> TBurdenLimitRows::On(db::Query& query, const QString& key, rtl::TDateTime day)
{
    if (!m_read) {
        m_read = true;
        claims::guardedRead(claims::claimCalcCaption(), QStringLiteral("特入介護サービス費等"), query,
                            [&] { read(query, key); });
    }
    for (const Row& row : m_rows) {
        if (row.From <= day && (row.Open || row.Until >= day)) {
            TTokunyuGendogaku limits = row.Limits;
            limits.UnitKositu = rtl::toMonthKey(day) >= kRevision201204 ? row.UnitKositu201204 : row.UnitKositu;
            return limits;
        }
    }
    return std::nullopt;
}

void TBurdenLimitRows::read(db::Query& query, const QString& key)
{
    std::vector<Row> rows;
    query.close();
    query.setSql(QStringLiteral("select 適用年月日, 有効期限, 食費負担限度額, ユニット型個室, ユ個室201204, ユニット型準個室,"
                                " 従来型個室福祉, 従来型個室医療, 多床室 from BASIC.特入介護サービス費等"
                                " where ＩＤ番号 = :ID order by 適用年月日 desc"));
    query.parameter(QStringLiteral("ID")).setText(key);
    query.open();
    const auto number = [&](const char* name) {
        return static_cast<int>(query.field(QString::fromUtf8(name)).asInteger());
    };
    for (; !query.eof(); query.next()) {
        Row row;
        row.From = query.field(QStringLiteral("適用年月日")).asDateTime();
        row.Open = query.field(QStringLiteral("有効期限")).isNull();
        row.Until = row.Open ? 0 : query.field(QStringLiteral("有効期限")).asDateTime();
        row.Limits.Syokuhi = number("食費負担限度額");
        row.UnitKositu = number("ユニット型個室");
        row.UnitKositu201204 = number("ユ個室201204");
        row.Limits.UnitJunKositu = number("ユニット型準個室");
        row.Limits.JuraiFukusi = number("従来型個室福祉");
        row.Limits.JuraiIryo = number("従来型個室医療");
        row.Limits.Tasyositu = number("多床室");
        rows.push_back(row);
    }
    query.close();
    m_rows = std::move(rows);
}
