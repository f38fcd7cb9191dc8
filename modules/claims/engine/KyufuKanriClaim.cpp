/*
 * Makes one slip by passing a claim key and its insurance through a chain of steps that each store
 * their rows before the next one starts. The office and recipient rows come first, then the
 * recipient is loaded a second time in the form the slip builder needs, and TKyufKanriInfo builds
 * and saves the slip from it. The data check runs last because it works on the claim as stored.
 * The summary of the office's month is a separate call that counts the slips already confirmed.
 */
#include "modules/claims/engine/KyufuKanriClaim.h"

#include "calc/RecipientLoader.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KyufuKanriWriter.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "modules/claims/engine/SRiyosyaInfo.h"
#include "platform/zxcommon/ZXcommon.h"

bool isKyufuKanriForm(int yosikiCD)
{
    return yosikiCD >= 10 && yosikiCD <= 12;
}

// Resource 1600 has no branch of its own and gets 72, as does any code other than 600 and 2600.
int linkedKeikakuhiForm(int sigenCD)
{
    return sigenCD == 600 ? 6 : sigenCD == 2600 ? 73 : 72;
}

bool fMakeKyufuKanriClaim(const TKyufuKanriClaim& slipClaim, db::Query& query, db::Query& query2, db::Query& query3)
{
    const TClaimKey& claim = slipClaim.Claim;
    const THokenInfo& hoken = slipClaim.Hoken;
    TJigyosyoInfo office;
    // Load has to succeed before Insert, which works on the same object; the || stops at the first
    // failure.
    if (!office.Load(query, claim.TeikyoYM, slipClaim.SigenCD, claim.JigyosyoCD, slipClaim.Run)
        || !office.Insert(query, true, slipClaim.ShortStay, claim.JigyosyoCD, claim.TeikyoYM, claim.SkNengetsu,
                          slipClaim.Run))
        return false;
    TSRiyosyaInfo recipientRow(hoken);
    // One variable serves both calls: it goes into the load as -1, and the save gets whatever it
    // holds afterwards.
    int planOffice = -1;
    if (!recipientRow.fLoadSRiyosyaInfo(query, claim.TeikyoYM, claim.RiyosyaID, planOffice, claim.YosikiCD,
                                        slipClaim.RecipientRows, slipClaim.Run)
        || !recipientRow.fSaveSRiyosyaInfo(query, !slipClaim.Fresh, claim, planOffice, 1, slipClaim.ShortStay, false))
        return false;

    // The recipient of the month as the slip sees it: of two certifications the higher limit.
    TRiyosyaInfo recipient;
    // These three fields steer the load below and must be set before it; the period is that of the
    // insurance and not the calendar month.
    recipient.NinteiSeqNo = -2;
    recipient.TaisyoFrom = hoken.StartDate;
    recipient.TaisyoTo = hoken.EndDate;
    if (!carecalc::loadRecipient(slipClaim.RecipientRows, query, zxcommon::fChrKeyGet(claim.RiyosyaID, 15), recipient,
                                 hoken.StartDate, slipClaim.SigenCD))
        return false;
    // Belongs between the load and Make, because Make copies the limits and periods of this object
    // into the slip header.
    recipient.ApplyYokaigoInfo(claim.YosikiCD);
    const TMeisaiCheckRun checkRun{slipClaim.Check, slipClaim.LogQuery, slipClaim.Run};
    const TKyufKanriBuild build{query, query2, query3, checkRun, slipClaim.Master, slipClaim.Context,
                                hoken, slipClaim.RecipientRows, slipClaim.Fresh};
    if (!TKyufKanriInfo().Make(build, recipient, claim, slipClaim.ShortStay))
        return false;

    const auto check = [&](const TClaimKey& key) {
        return slipClaim.Check.fSeikyuDataCheck(query, query2, query3, slipClaim.LogQuery, key, hoken.HiHokensyaNo,
                                                hoken.SichosonCD, slipClaim.ShortStay);
    };
    // The check stores the header's error flag.
    if (!check(claim))
        return false;
    if (claim.YosikiCD != 12)
        return true;
    // The slip and the care-plan fee claim of the same month are checked together.
    TClaimKey carePlan = claim;
    // Only the form differs from the slip's key. With resource 2600 a form-12 slip is followed by
    // a check of form 73 for the same month, office and recipient.
    carePlan.YosikiCD = linkedKeikakuhiForm(slipClaim.SigenCD);
    return check(carePlan);
}

bool fFinishKyufuKanriMonth(db::Query& query, int claimMonth, int serviceMonth, int office, int sigenCD)
{
    // The office number is read as of the service month, while the slips are counted by claim
    // month.
    TJigyosyoInfo officeInfo;
    return officeInfo.Load(query, serviceMonth, sigenCD, office)
           && TKyufSoktInfo().Make(query, true, claimMonth, office, officeInfo.JigyosyoNo);
}
