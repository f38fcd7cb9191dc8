/*
 * Answers, from a form code, which reader loads its stored statement, which care-plan resource it
 * has and which resources' usage history to search. A code outside a table gives nullptr, -1 or an
 * empty list, which tells the caller to take another route and is not an error. The remaining
 * helpers work on yyyymm months, look up the planning office, and build the key that the chosen
 * reader takes. Nothing here keeps state between calls.
 */
#include "modules/claims/engine/KaigoSeikyuSteps.h"

#include "modules/claims/engine/MeisaiLoad.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/engine/StatementHeader.h"
#include "platform/zxcommon/ZXcommon.h"

namespace claims {

namespace {

// The readers of two queries in the three-query form.
template <bool (*Read)(const TMeisaiLoadContext&, db::Query&, db::Query&, const TMeisaiLoadKey&, THknRepKyotaku&)>
bool withTwoQueries(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2, db::Query&,
                    const TMeisaiLoadKey& key, THknRepKyotaku& statement)
{
    // Drops the third query, so that two-query readers fit the same pointer type as the others.
    return Read(context, query1, query2, key, statement);
}

} // namespace

MeisaiLayoutReader meisaiLayoutReader(int yosikiCD)
{
    switch (yosikiCD) {
    case 1:
    case 22:
    case 23:
        return withTwoQueries<fLoadMeisaiYosiki2>;
    case 2:
    case 32:
    case 65:
    case 66:
    case 67:
        return withTwoQueries<fLoadMeisaiYosiki3>;
    case 3:
    case 42:
    case 43:
    case 44:
        return fLoadMeisaiYosiki4;
    case 4:
    case 52:
        return fLoadMeisaiYosiki5;
    case 5:
    case 62:
    case 63:
    case 64:
        return withTwoQueries<fLoadMeisaiYosiki6>;
    case 7:
        return withTwoQueries<fLoadMeisaiYosiki8>;
    case 8:
    case 92:
        return fLoadMeisaiYosiki9;
    case 9:
        return fLoadMeisaiYosiki10;
    default:
        return nullptr;
    }
}

bool isKeikakuhiForm(int yosikiCD)
{
    // Derived from the resource table, so a fee form added there is recognised here too.
    return keikakuhiSigenCD(yosikiCD) != -1;
}

int keikakuhiSigenCD(int yosikiCD)
{
    switch (yosikiCD) {
    case 6:
        return 600;
    case 72:
        return 1600;
    case 73:
        return 2600;
    default:
        return -1;
    }
}

bool keikakuhiPlanOffice(db::Query& query, int teikyoYM, const QString& riyosyaID, int& planOffice,
                         TClaimRunContext* run)
{
    THknRepJigyosya office;
    bool found = false;
    if (!fGetJigyosyoJyusyo(query, office, firstDayOfMonth(teikyoYM), zxcommon::fChrKeyGet(riyosyaID, 15), found, run))
        return false;
    // No office found is a success with -1; only a failed read returns false.
    planOffice = found ? office.JigyosyoCD : -1;
    return true;
}

QList<int> usageHistoryResources(int yosikiCD)
{
    switch (yosikiCD) {
    case 7: return {500, 2500};
    case 8: return {510};
    case 9: return {520};
    case 92: return {530};
    default: return {};
    }
}

rtl::TDateTime firstDayOfMonth(int yyyymm)
{
    return rtl::encodeDate(yyyymm / 100, yyyymm % 100, 1);
}

int previousMonth(int yyyymm)
{
    // January steps back over the year: 202401 - 89 = 202312. Other months subtract 1, so 202405
    // gives 202404.
    return yyyymm % 100 == 1 ? yyyymm - 89 : yyyymm - 1;
}

TMeisaiLoadKey meisaiLoadKey(const TClaimKey& claim, const QString& hiHokensyaNo, int sichosonCD, bool shortStay)
{
    TMeisaiLoadKey key;
    key.YosikiCD = claim.YosikiCD;
    key.RiyosyaID = claim.RiyosyaID;
    key.JigyosyoCD = claim.JigyosyoCD;
    key.SkNengetsu = claim.SkNengetsu;
    key.TeikyoYM = claim.TeikyoYM;
    key.Unused = -1;
    key.HiHokensyaNo = hiHokensyaNo;
    key.SichosonCD = sichosonCD;
    key.TankiFlag = shortStay ? 1 : 0;
    return key;
}

} // namespace claims
