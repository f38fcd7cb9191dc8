/*
 * Finds the recipient's latest earlier claim and settles with the user whether it may be copied.
 * findPreviousClaim reduces the query to the keys of one row; mayCopyPrevious takes that result,
 * so a missing claim becomes a message to the user instead of an error.
 */
#include "modules/claims/statementeditor/PreviousClaim.h"

#include "calc/FeeRevisionDates.h"
#include "framework/core/ZXRoutine.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

std::optional<TPreviousClaim> findPreviousClaim(db::Query& query, const QString& table, const TPreviousClaimKeys& keys,
                                                bool firstPayerOnly)
{
    query.close();
    // The table is one of the program's claim table names.
    query.setSql(QStringLiteral(
                     "select distinct 請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ"
                     " from RECEIPT.%1 where 請求年月 < :SeikyuYM and 事業所ＣＤ = :JigyosyoCD and ＩＤ番号 = :ID"
                     " and 様式ＣＤ = :YosikiCD%2 order by 請求年月 desc, サービス提供年月 desc, 被保険者番号, 市町村ＣＤ")
                     .arg(table, firstPayerOnly ? QStringLiteral(" and 適用順位 = 1") : QString()));
    query.parameter(QStringLiteral("SeikyuYM")).setInteger(keys.SeikyuYM);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(keys.JigyosyoCD);
    query.parameter(QStringLiteral("ID")).setText(zxcommon::fChrKeyGet(keys.RiyosyaID, 15));
    query.parameter(QStringLiteral("YosikiCD")).setInteger(keys.YosikiCD);
    query.open();
    std::optional<TPreviousClaim> previous;
    // Only the first row counts: the descending order puts the latest claim month, then the latest
    // service month, on top. Fields 0, 1, 3 and 5 follow the select list.
    if (!query.eof())
        previous = TPreviousClaim{int(query.field(0).asInteger()), int(query.field(1).asInteger()),
                                  int(query.field(3).asInteger()), query.field(5).asText()};
    query.close();
    return previous;
}

bool mayCopyPrevious(const std::optional<TPreviousClaim>& previous)
{
    if (!previous) {
        ZXR().MWarning(QStringLiteral("前回データはありません"));
        return false;
    }
    if (!fChkSinTeikyo2003(previous->ServiceYM)) {
        ZXR().MWarning(QStringLiteral("平成15年3月以前のデータは複写できません"));
        return false;
    }
    // A service month is the year times 100 plus the month: 202404 gives 2024 and 4, so 1 April
    // 2024.
    const rtl::TDateTime firstDay = rtl::encodeDate(previous->ServiceYM / 100, previous->ServiceYM % 100, 1);
    return ZXR().MQuestion(ZXR().DWarekiMonthString(firstDay)
                           + QStringLiteral("提供分の前回データがあります\r\n置き換えてもよろしいですか？"));
}
