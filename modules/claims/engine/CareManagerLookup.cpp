#include "modules/claims/engine/CareManagerLookup.h"

#include "framework/core/ZXSqlRoutines.h"
#include "platform/db/Query.h"

namespace {

bool isPreventionSupport(int sigenCD)
{
    return sigenCD == 1600 || sigenCD == 2600;
}

void bindPeriod(db::Query& query, const QString& riyosyaKey, rtl::TDateTime from, rtl::TDateTime to)
{
    query.parameter(QStringLiteral("ID")).setText(riyosyaKey);
    query.parameter(QStringLiteral("KikanFrom")).setDateTime(from);
    query.parameter(QStringLiteral("KikanTo")).setDateTime(to);
}

} // namespace

bool fGetTantoCareManager(db::Query& query, int jigyosyoCD, int sigenCD, const QString& riyosyaKey,
                          rtl::TDateTime from, rtl::TDateTime to, TTantoCareManager& result)
{
    result.SyokuinCD = -1;
    result.SenmoninNo.clear();
    query.close();
    query.setSql(QStringLiteral(
        "select A.職員ＣＤ, B.介護支援専門員番号 from BASIC.S職員担当利用者 A, BASIC.職員マスタ B, BASIC.サービス機関 C"
        " where B.職員ＣＤ = A.職員ＣＤ and A.サービス機関ＣＤ = C.サービス機関ＣＤ and C.事業所ＣＤ = :JigyosyoCD"
        " and C.社会資源ＣＤ = :SigenCD and A.ＩＤ番号 = :ID and A.開始日 <= :KikanTo"
        " and (A.終了日 >= :KikanFrom or A.終了日 is null) and A.保険給付区分 = :KyufuKbn"
        " order by A.開始日 desc"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    const bool care = sigenCD == 600 || sigenCD == 2350 || sigenCD == 2370;
    query.parameter(QStringLiteral("KyufuKbn")).setText(care ? QStringLiteral("1") : QStringLiteral("2"));
    bindPeriod(query, riyosyaKey, from, to);
    if (!zx::DBOpenSQL(query))
        return false;
    if (!query.eof()) {
        if (!query.field(QStringLiteral("職員ＣＤ")).isNull())
            result.SyokuinCD = static_cast<int>(query.field(QStringLiteral("職員ＣＤ")).asInteger());
        result.SenmoninNo = query.field(QStringLiteral("介護支援専門員番号")).asText();
    }
    query.close();
    // A preventive-support manager without a care-manager number cannot sign the plan.
    if (isPreventionSupport(sigenCD) && result.SenmoninNo.trimmed().isEmpty())
        result.SyokuinCD = -1;
    if (!isPreventionSupport(sigenCD))
        return true;

    result.Itaku = false;
    result.ItakuJigyosyoNo.clear();
    result.ItakuSenmoninNo.clear();
    result.ItakuSyokuinCD = -1;
    query.setSql(QStringLiteral(
        "select A.委託職員ＣＤ, B.介護支援専門員番号, E.事業所ＣＤ, E.事業所番号"
        " from THSIEN.I利用者委託先 A, BASIC.職員マスタ B, BASIC.サービス機関 C, BASIC.サービス機関 D, BASIC.事業所マスタ E"
        " where B.職員ＣＤ = A.委託職員ＣＤ and A.サービス機関ＣＤ = C.サービス機関ＣＤ and C.事業所ＣＤ = :JigyosyoCD"
        " and C.社会資源ＣＤ = :SigenCD and A.委託先ＣＤ = D.サービス機関ＣＤ and D.事業所ＣＤ = E.事業所ＣＤ"
        " and A.ＩＤ番号 = :ID and A.委託期間開始 <= :KikanTo and (A.委託期間終了 >= :KikanFrom or A.委託期間終了 is null)"
        " order by A.委託履歴ＮＯ desc, A.委託期間開始 desc"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    bindPeriod(query, riyosyaKey, from, to);
    if (!zx::DBOpenSQL(query))
        return false;
    if (!query.eof()) {
        result.Itaku = true;
        result.ItakuJigyosyoCD = query.field(QStringLiteral("事業所ＣＤ")).asText();
        result.ItakuJigyosyoNo = query.field(QStringLiteral("事業所番号")).asText();
        result.ItakuSenmoninNo = query.field(QStringLiteral("介護支援専門員番号")).asText();
        if (!query.field(QStringLiteral("委託職員ＣＤ")).isNull())
            result.ItakuSyokuinCD = static_cast<int>(query.field(QStringLiteral("委託職員ＣＤ")).asInteger());
    }
    query.close();
    return true;
}
