#include "modules/claims/engine/CheckOutcomes.h"

#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/Query.h"
#include "platform/db/RowBatch.h"
#include "platform/db/Value.h"

#include <QStringList>

#include <algorithm>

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
        // The log holds the few claims with findings: many claims a statement.
        overClaims(query, QStringLiteral("delete from ") + logTable, all, db::RowBatch::RowsPerStatement,
                   [](db::Query&) {});
        findings.insert(query, [](db::Query& statement) {
            statement.execute();
            return true;
        });
        // The headers hold every claim of the month. Claims of one month and office written as
        // alternatives share terms the server takes out and, with no statistics of the month's
        // rows yet, searches the key by alone: every claim of the office read for each
        // statement. One claim a statement is looked up by its whole key.
        for (int flag = 1; flag <= 2; ++flag) {
            overClaims(query, QStringLiteral("update ") + headerTable + QStringLiteral(" set エラー有無 = :ErrUm"),
                       flagged[flag - 1], 1,
                       [flag](db::Query& statement) { statement.parameter(QStringLiteral("ErrUm")).setText(QString::number(flag)); });
        }
    }
    m_pending.clear();
}
