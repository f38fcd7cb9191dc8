/*
 * Answers the record writers' questions about the care master by forwarding each one to the loaded
 * master or to a shared lookup function; only the multi-bed-room test builds its own statement
 * here. The query object comes from the caller and is reused between questions. A database failure
 * passes through to the caller, except in the municipal management check, which wraps its own
 * read.
 */
#include "modules/claims/claimfile/ClaimFileMaster.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterLookups.h"
#include "modules/claims/claimfile/MonthBounds.h"
#include "modules/claims/claimfile/RecordSink.h"
#include "platform/db/Query.h"

namespace claimfile {

QString TMasterInfoClaimFileMaster::serviceSanteiTani(db::Query& query, const QString& serviceCode, int sigenCD,
                                                      rtl::TDateTime date)
{
    return LoadServiceSanteiTani(query, serviceCode, sigenCD, date);
}

bool TMasterInfoClaimFileMaster::isYoguTokubetuTiiki(int sigenCD, const QString& serviceCode)
{
    return m_master.IsYoguTokubetuTiiki(sigenCD, serviceCode);
}

bool TMasterInfoClaimFileMaster::isTasyosituCode(db::Query& query, int sigenCD, const QString& itemCode, int teikyoYM)
{
    // A setting counts when its validity overlaps the month at any point: for March, a row that
    // ended on the 1st or begins on the 31st is still found, and a missing end date means
    // open-ended.
    const TMonthBounds bounds = monthBounds(teikyoYM);
    query.close();
    query.setSql(QStringLiteral(
        "select count(*) as 件数 from BASIC.サービス項目部分Ｍ where 社会資源ＣＤ = :SigenCD and 部分項目ＣＤ = :Item"
        " and 桁番号 = 5 and 適用開始日 <= :LastDay and (適用終了日 is null or 適用終了日 >= :FirstDay)"
        " and (体制設備ⅠＣＤ = 50 or 体制設備ⅡＣＤ = 50 or 体制設備ⅢＣＤ = 50 or 体制設備ⅣＣＤ = 50)"));
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    query.parameter(QStringLiteral("Item")).setText(itemCode);
    query.parameter(QStringLiteral("FirstDay")).setDateTime(bounds.First);
    query.parameter(QStringLiteral("LastDay")).setDateTime(bounds.Last);
    query.open();
    const bool found = !query.eof() && query.field(QStringLiteral("件数")).asInteger() > 0;
    query.close();
    return found;
}

bool TMasterInfoClaimFileMaster::isJusyochiTokureiSyurui(const QString& kind)
{
    return m_master.IsSyuruiJyusyotiTokurei(kind);
}

int TMasterInfoClaimFileMaster::loadSienSigenCD(db::Query& query, int yyyymm, const QString& riyosyaID, int jigyosyoCD)
{
    return LoadSienSigenCD(query, yyyymm, riyosyaID, jigyosyoCD);
}

bool TMasterInfoClaimFileMaster::IsAllJitaiKanriService(db::Query& query, int skNengetsu, const QString& hiHokensyaNo,
                                                        const QString& riyosyaKey, int sichosonCD, int yosikiCD,
                                                        int jigyosyoCD, int teikyoYM)
{
    // The function called takes these values in another order than this method does. Several are
    // plain int, so a swapped pair would still compile.
    return guardedRead(QStringLiteral("M3025"), QStringLiteral("集計情報"), [&] {
        return IsAllJitaiKanriServiceOrThrow(query, m_master, skNengetsu, teikyoYM, jigyosyoCD, riyosyaKey, sichosonCD,
                                             hiHokensyaNo, yosikiCD);
    });
}

} // namespace claimfile
