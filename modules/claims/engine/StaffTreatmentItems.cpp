/*
 * Finds the staff-treatment levels an office has registered for a month and turns them into detail
 * lines of the summary. fAddSyoguKaizenItems first calls fLoadSyoguKaizenLevels and then uses the
 * levels to choose partial items, making one line from each row. Both reads use the caller's query
 * object one after the other through readStep, which closes it in between.
 */
#include "modules/claims/engine/StaffTreatmentItems.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterInfo.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/KaigoSeikyuSteps.h"
#include "modules/claims/engine/GuardedRead.h"
#include "platform/db/Query.h"

namespace {

constexpr int kImprovement = 950;
constexpr int kSpecificImprovement = 955;

// The statement must already be set and name both parameters. The statements here compare the
// start with LastDay and the end with FirstDay, so a single day of overlap is enough: a row ending
// on the 1st still counts.
void bindMonth(db::Query& query, int yyyymm)
{
    const rtl::TDateTime first = claims::firstDayOfMonth(yyyymm);
    query.parameter(QStringLiteral("FirstDay")).setDateTime(first);
    query.parameter(QStringLiteral("LastDay")).setDateTime(rtl::lastDayOfMonth(first));
}

template <class Read>
bool readStep(db::Query& query, const QString& table, Read read)
{
    // Closing first lets the caller pass a query that is still open; closing afterwards leaves it
    // free for the next statement.
    return claims::guardedRead(claims::claimCalcCaption(), table, query, [&] {
        query.close();
        read();
        query.close();
    });
}

} // namespace

bool fLoadSyoguKaizenLevels(db::Query& query, int jigyosyoCD, int sigenCD, int yyyymm, TSyoguKaizenLevels& levels)
{
    // The reset comes before the read, so levels from an earlier call never survive a failed or
    // empty one.
    levels = TSyoguKaizenLevels{};
    const bool specific = fChkSinTeikyo201910(yyyymm);
    return readStep(query, QStringLiteral("MSVC機関体制設備"), [&] {
        // An open-ended setting is in force until it is ended.
        query.setSql(QStringLiteral("select A.体制設備区分ＣＤ, A.体制設備ＣＤ from BASIC.MSVC機関体制設備 A, BASIC.サービス機関 B"
                                    " where A.サービス機関ＣＤ = B.サービス機関ＣＤ and B.事業所ＣＤ = :JigyosyoCD"
                                    " and B.社会資源ＣＤ = :SigenCD and A.適用開始日 <= :LastDay"
                                    " and (A.適用終了日 >= :FirstDay or A.適用終了日 is null)"
                                    " and ((A.体制設備区分ＣＤ = :Improvement and A.体制設備ＣＤ >= 2)")
                     + (specific ? QStringLiteral(" or (A.体制設備区分ＣＤ = :Specific and A.体制設備ＣＤ >= 20))")
                                 : QStringLiteral(")"))
                     + QStringLiteral(" order by A.適用開始日 desc"));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
        query.parameter(QStringLiteral("Improvement")).setInteger(kImprovement);
        // The parameter exists only in the longer statement, so the same flag must steer both the
        // text and the binding.
        if (specific)
            query.parameter(QStringLiteral("Specific")).setInteger(kSpecificImprovement);
        bindMonth(query, yyyymm);
        query.open();
        for (; !query.eof(); query.next()) {
            // Rows arrive with the newest start first and each overwrites its class, so the last
            // one read stays: an April row of level 4 followed by a January row of level 3 leaves
            // 3. Changing the sort order would change the level.
            const int level = static_cast<int>(query.field(1).asInteger());
            (query.field(0).asInteger() == kSpecificImprovement ? levels.Second : levels.First) = level;
        }
    });
}

bool fAddSyoguKaizenItems(db::Query& query, const TMasterInfo& master, int jigyosyoCD, int sigenCD, int kikanCD,
                          int yyyymm, TOwnedList<THSyukeiMeisai>& details)
{
    TSyoguKaizenLevels levels;
    if (!fLoadSyoguKaizenLevels(query, jigyosyoCD, sigenCD, yyyymm, levels))
        return false;
    // An office without a registered level is a normal case and counts as success.
    if (levels.First == -1 && levels.Second == -1)
        return true;
    const bool specific = fChkSinTeikyo201910(yyyymm);
    const QString kind = master.GetServiceSyuruiCode(sigenCD);
    return readStep(query, QStringLiteral("サービス項目部分Ｍ"), [&] {
        query.setSql(QStringLiteral("select 部分項目ＣＤ, 部分項目名 from BASIC.サービス項目部分Ｍ"
                                    " where 社会資源ＣＤ = :SigenCD and 適用開始日 <= :LastDay"
                                    " and (適用終了日 >= :FirstDay or 適用終了日 is null)"
                                    " and ((体制設備区分ⅠＣＤ = :Improvement and 体制設備ⅠＣＤ = :First)")
                     + (specific ? QStringLiteral(" or (体制設備区分ⅠＣＤ = :Specific and 体制設備ⅠＣＤ = :Second))")
                                 : QStringLiteral(")"))
                     + QStringLiteral(" order by 部分項目ＣＤ"));
        query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
        query.parameter(QStringLiteral("Improvement")).setInteger(kImprovement);
        // When only the other class was found, this binds -1, so the condition for this class
        // matches no ordinary level.
        query.parameter(QStringLiteral("First")).setInteger(levels.First);
        if (specific) {
            query.parameter(QStringLiteral("Specific")).setInteger(kSpecificImprovement);
            query.parameter(QStringLiteral("Second")).setInteger(levels.Second);
        }
        bindMonth(query, yyyymm);
        query.open();
        for (; !query.eof(); query.next()) {
            auto detail = std::make_unique<THSyukeiMeisai>();
            detail->SigenCD = sigenCD;
            detail->KikanCD = kikanCD;
            detail->JigyosyoNo = master.GetJigyosyoNo(kikanCD);
            detail->ServiceCD = kind + query.field(0).asText();
            detail->ServiceName = query.field(1).asText();
            details.push_back(std::move(detail));
        }
    });
}
