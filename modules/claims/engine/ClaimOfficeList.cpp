/*
 * Supplies the SQL text and the name prefix that the office lists build on; the condition fits a
 * query that names the office master D.
 */
#include "modules/claims/engine/ClaimOfficeList.h"

#include "framework/core/FuncParam.h"

namespace claims {

QString claimedOfficeCondition(const TFuncParam* context)
{
    if (context != nullptr && context->inSystemKind != 0)
        return QString();
    return QStringLiteral(" and D.請求対象区分 = '2'");
}

QString mixedSystemsByOffice()
{
    // Equal lowest and highest 制度区分 decode to '1', anything else to '2': agencies with '1' and '3'
    // give '2', agencies with '3' alone give '1'.
    return QStringLiteral(
        "(select S.事業所ＣＤ, decode(min(nvl(R.制度区分, '1')), max(nvl(R.制度区分, '1')), '1', '2') 総合事業混在有無"
        " from BASIC.サービス機関 S, BASIC.社会資源マスタ R where S.社会資源ＣＤ = R.社会資源ＣＤ group by S.事業所ＣＤ) G");
}

QString listedOfficeName(const QString& name, const QString& mixedSystems)
{
    return (mixedSystems == QLatin1String("2") ? QStringLiteral("【総合事業混在エラー】 ") : QString()) + name;
}

} // namespace claims
