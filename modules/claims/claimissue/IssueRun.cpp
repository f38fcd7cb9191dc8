/*
 * Reads an office's row for one claim and service month, and does small arithmetic on yyyymm
 * numbers. The caller's query object is reused, so it is closed before the new statement and again
 * after the row is taken; findOfficeRow() wraps readOfficeRow() and turns an engine error into a
 * message and false.
 */
#include "modules/claims/claimissue/IssueRun.h"

#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace claimissue {

std::optional<TOfficeRow> readOfficeRow(db::Query& query, int claimMonth, int serviceMonth, int jigyosyoCD)
{
    query.close();
    query.setSql(QStringLiteral("select 事業所番号, 点数単価 from RECEIPT.事業所情報"
                                " where 請求年月 = :SkYM and サービス提供年月 = :TeikyoYM and 事業所ＣＤ = :JigyosyoCD"));
    query.parameter(QStringLiteral("SkYM")).setInteger(claimMonth);
    query.parameter(QStringLiteral("TeikyoYM")).setInteger(serviceMonth);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.open();
    std::optional<TOfficeRow> row;
    if (!query.eof())
        row = TOfficeRow{query.field(0).asText(), static_cast<int>(query.field(1).asInteger())};
    query.close();
    return row;
}

bool findOfficeRow(db::Query& query, int claimMonth, int serviceMonth, int jigyosyoCD, const QString& caption,
                   std::optional<TOfficeRow>& row)
{
    try {
        row = readOfficeRow(query, claimMonth, serviceMonth, jigyosyoCD);
        return true;
    } catch (const db::EngineError& error) {
        // The throw skipped the close in readOfficeRow(), so the query is closed here before the
        // message appears.
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), caption, error, QStringLiteral("事業所情報"));
        return false;
    }
}

QString monthLabel(int yyyymm)
{
    return QString::number(yyyymm % 100) + QStringLiteral("月");
}

int monthBefore(int yyyymm)
{
    const int year = yyyymm / 100;
    const int month = yyyymm % 100;
    // January steps back a year: 202401 gives 202312, while 202403 simply gives 202402.
    return month == 1 ? (year - 1) * 100 + 12 : yyyymm - 1;
}

} // namespace claimissue
