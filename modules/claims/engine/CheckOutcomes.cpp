#include "modules/claims/engine/CheckOutcomes.h"

#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/Query.h"
#include "platform/db/RowBatch.h"
#include "platform/db/Value.h"
#include "platform/db/WriteBehind.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <set>

namespace {

// The claim conditions of a statement, each claim's parameters suffixed by its place.
QString claimsCondition(int count)
{
    QStringList terms;
    for (int index = 0; index < count; ++index)
        terms << QStringLiteral("(請求年月 = :SkNenget%1 and サービス提供年月 = :TeikyoHi%1 and 事業所ＣＤ = :JgyosyoCd%1"
                                " and ＩＤ番号 = :ID%1 and 様式ＣＤ = :YosikiCD%1 and 被保険者番号 = :HHknsyaBng%1"
                                " and 市町村ＣＤ = :SichosonCd%1)")
                     .arg(index);
    return QStringLiteral(" where ") + terms.join(QStringLiteral(" or "));
}

void bindClaim(db::Query& query, int index, const TCheckedClaim& claim)
{
    const QString suffix = QString::number(index);
    query.parameter(QStringLiteral("SkNenget") + suffix).setInteger(claim.SkNengetsu);
    query.parameter(QStringLiteral("TeikyoHi") + suffix).setInteger(claim.TeikyoYM);
    query.parameter(QStringLiteral("JgyosyoCd") + suffix).setInteger(claim.JigyosyoCD);
    query.parameter(QStringLiteral("ID") + suffix).setText(claim.RiyosyaKey);
    query.parameter(QStringLiteral("YosikiCD") + suffix).setInteger(claim.YosikiCD);
    query.parameter(QStringLiteral("HHknsyaBng") + suffix).setText(claim.HiHokensyaNo);
    query.parameter(QStringLiteral("SichosonCd") + suffix).setInteger(claim.SichosonCD);
}

// Runs the statement (its text ends where the claims' condition begins) over the claims,
// `perStatement` at a time.
template <class Bind>
void overClaims(db::Query& query, const QString& statement, const std::vector<const TCheckedClaim*>& claims,
                std::size_t perStatement, Bind&& bindMore)
{
    for (std::size_t first = 0; first < claims.size(); first += perStatement) {
        const int count = static_cast<int>(std::min(perStatement, claims.size() - first));
        query.close();
        query.setSql(statement + claimsCondition(count));
        for (int index = 0; index < count; ++index)
            bindClaim(query, index, *claims[first + std::size_t(index)]);
        bindMore(query);
        query.execute();
        query.close();
    }
}

// The claim a header row names; none when a key is missing or empty (an empty text is
// stored as null, which no key condition matches).
std::optional<TCheckedClaim> claimOfRow(const QStringList& columns, const std::vector<db::Value>& values, bool shortStay)
{
    const auto value = [&](const char* column) -> const db::Value* {
        const qsizetype index = columns.indexOf(QString::fromUtf8(column));
        return index < 0 ? nullptr : &values[std::size_t(index)];
    };
    const auto number = [&](const char* column, int& target) {
        const db::Value* found = value(column);
        if (found == nullptr || found->kind() != db::Value::Kind::Integer)
            return false;
        target = static_cast<int>(found->integerValue());
        return true;
    };
    const auto text = [&](const char* column, QString& target) {
        const db::Value* found = value(column);
        if (found == nullptr || found->kind() != db::Value::Kind::Text || found->textValue().isEmpty())
            return false;
        target = found->textValue();
        return true;
    };
    TCheckedClaim claim;
    claim.ShortStay = shortStay;
    if (number("請求年月", claim.SkNengetsu) && number("サービス提供年月", claim.TeikyoYM)
        && number("事業所ＣＤ", claim.JigyosyoCD) && text("ＩＤ番号", claim.RiyosyaKey)
        && number("様式ＣＤ", claim.YosikiCD) && text("被保険者番号", claim.HiHokensyaNo)
        && number("市町村ＣＤ", claim.SichosonCD))
        return claim;
    return std::nullopt;
}

} // namespace

void TCheckOutcomes::Keep(const TCheckedClaim& claim, std::vector<TCheckFinding> findings)
{
    m_pending.insert_or_assign(claim, std::move(findings));
}

void TCheckOutcomes::Write(db::Query& query)
{
    for (const bool shortStay : {false, true}) {
        const QString logTable = claims::receiptTable(QStringLiteral("利用者エラーログ"), shortStay);
        const QString headerTable = claims::receiptTable(QStringLiteral("利用者請求情報"), shortStay);
        std::vector<const TCheckedClaim*> all;
        std::vector<const TCheckedClaim*> flagged[2];  // without findings, with findings
        db::RowBatch findings(logTable, {QStringLiteral("請求年月"), QStringLiteral("サービス提供年月"),
                                         QStringLiteral("事業所ＣＤ"), QStringLiteral("市町村ＣＤ"),
                                         QStringLiteral("ＩＤ番号"), QStringLiteral("被保険者番号"),
                                         QStringLiteral("様式ＣＤ"), QStringLiteral("エラー番号"), QStringLiteral("枝番"),
                                         QStringLiteral("エラー内容")});
        for (const auto& [claim, found] : m_pending) {
            if (claim.ShortStay != shortStay)
                continue;
            all.push_back(&claim);
            flagged[found.empty() ? 0 : 1].push_back(&claim);
            for (const TCheckFinding& finding : found)
                findings.addValues({db::Value::integer(claim.SkNengetsu), db::Value::integer(claim.TeikyoYM),
                                    db::Value::integer(claim.JigyosyoCD), db::Value::integer(claim.SichosonCD),
                                    db::Value::text(claim.RiyosyaKey), db::Value::text(claim.HiHokensyaNo),
                                    db::Value::integer(claim.YosikiCD), db::Value::integer(finding.ErrorCode),
                                    db::Value::integer(finding.Branch), db::Value::text(finding.ItemText)});
        }
        if (all.empty())
            continue;
        // A claim whose header row is still held takes its flag in that row: no statement has
        // seen the row yet, so the header is stored as the update would have left it.
        std::set<const TCheckedClaim*> setInHeld;
        if (db::WriteBehind* held = query.database() != nullptr ? db::WriteBehind::of(*query.database()) : nullptr) {
            held->editHeld(headerTable, [&](const QStringList& columns, std::vector<db::Value>& values) {
                const qsizetype flagColumn = columns.indexOf(QStringLiteral("エラー有無"));
                const std::optional<TCheckedClaim> named = claimOfRow(columns, values, shortStay);
                const auto found = named ? m_pending.find(*named) : m_pending.end();
                if (flagColumn < 0 || found == m_pending.end())
                    return;
                values[std::size_t(flagColumn)] = db::Value::text(found->second.empty() ? QStringLiteral("1") : QStringLiteral("2"));
                setInHeld.insert(&found->first);
            });
        }
        for (auto& claims : flagged)
            claims.erase(std::remove_if(claims.begin(), claims.end(),
                                        [&](const TCheckedClaim* claim) { return setInHeld.count(claim) > 0; }),
                         claims.end());
        // The log holds the few claims with findings: many claims a statement.
        overClaims(query, QStringLiteral("delete from ") + logTable, all, db::RowBatch::RowsPerStatement,
                   [](db::Query&) {});
        findings.insert(query, [](db::Query& statement) {
            statement.execute();
            return true;
        });
        // The headers already written hold every claim of the month. Claims of one month and
        // office written as alternatives share terms the server takes out and, with no
        // statistics of the month's rows yet, searches the key by alone: every claim of the
        // office read for each statement. One claim a statement is looked up by its whole key.
        for (int flag = 1; flag <= 2; ++flag) {
            overClaims(query, QStringLiteral("update ") + headerTable + QStringLiteral(" set エラー有無 = :ErrUm"),
                       flagged[flag - 1], 1,
                       [flag](db::Query& statement) { statement.parameter(QStringLiteral("ErrUm")).setText(QString::number(flag)); });
        }
    }
    m_pending.clear();
}
