// The care-plan fee claims (forms 6, 72, 73) of the claim object: made with the office and
// recipient rows, re-made without a certificate, deleted with the claim.

#include "modules/claims/engine/KaigoSeikyu.h"

#include "calc/FeeRevisionDates.h"
#include "calc/RecipientLoader.h"
#include "framework/core/FuncParam.h"
#include "modules/claims/engine/CareManagerLookup.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyuSteps.h"
#include "modules/claims/engine/KyotakuKikkCalc.h"
#include "modules/claims/engine/KyotakuKikkInfo.h"
#include "modules/claims/engine/RiyosyaErrLog.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "modules/claims/engine/SRiyosyaInfo.h"
#include "modules/claims/engine/StatementHeader.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

bool TKaigoSeikyu::makeKeikakuhi(db::Query& query, db::Query& query2, db::Query& query3, bool fresh)
{
    const TClaimKey claim = ClaimKey();
    TSRiyosyaInfo recipient(m_hoken);
    int planOffice = -1;
    if (!recipient.fLoadSRiyosyaInfo(query, m_serviceMonth, m_riyosyaID, planOffice, m_yosikiCD, m_recipientRows, m_run)
        || !claims::keikakuhiPlanOffice(query, m_serviceMonth, m_riyosyaID, planOffice, m_run))
        return false;
    TJigyosyoInfo office;
    if (!office.Load(query, m_serviceMonth, m_sigenCD, m_office, m_run)
        || !office.Insert(query, true, m_shortStay, m_office, m_serviceMonth, m_claimMonth, m_run))
        return false;
    if (!recipient.fSaveSRiyosyaInfo(query, !fresh, claim, planOffice, isPreventionForm(m_yosikiCD) ? 3 : 1, m_shortStay,
                                     false))
        return false;
    TKyotakuKikkInfo fee(m_hoken);
    TRiyosyaErrLog log(m_hoken);
    if (!calcKeikakuhi(query, query2, claim, recipient, fee)
        || !saveKeikakuhi(query, claim, m_riyosyaID, fee, log, !fresh))
        return false;
    // The check stores the header's error flag.
    return m_check.fSeikyuDataCheck(query, query2, query3, m_logQuery, claim, m_hoken.HiHokensyaNo, m_hoken.SichosonCD,
                                    m_shortStay);
}

bool TKaigoSeikyu::calcKeikakuhi(db::Query& query, db::Query& query2, const TClaimKey& claim, TSRiyosyaInfo& recipient,
                                 TKyotakuKikkInfo& fee)
{
    const int month = claim.TeikyoYM;
    if (!fChkSinTeikyo200604(month)) {
        // Before April 2003 the fee follows the care level the month's benefit slip governs
        // with: of the certifications in force in the month, the level form 10 applies (the
        // higher limit), which may differ from the statement's own (the latest).
        int slipLevel = 0;
        if (!fChkSinTeikyo2003(month) && !slipCareLevel(query, month, slipLevel))
            return false;
        // An agency with the equipment setting claims the 438 codes of the oldest fee.
        bool facility = false;
        return fKyotakuKikkSetubi(query, m_office, month, facility)
               && fCalcKyotakuKikk2000(m_hoken, m_master, query, query2, recipient, slipLevel, facility, m_office,
                                       claim.SkNengetsu, month, fee, m_institution);
    }
    if (!fChkSinTeikyo200904(month))
        return fCalcKyotakuKikk2006(m_hoken, m_master, query, m_institution, m_yosikiCD, recipient, m_office, month, fee,
                                    m_run);
    return fCalcKyotakuKikk2009(m_hoken, m_master, query, m_institution, m_yosikiCD, recipient, m_office, month, fee,
                                m_context.inSystemKind, m_run);
}

bool TKaigoSeikyu::slipCareLevel(db::Query& query, int serviceMonth, int& level) const
{
    TRiyosyaInfo slipRecipient;
    slipRecipient.NinteiSeqNo = -1;
    const rtl::TDateTime kijyun = m_hoken.StartDate == -1 ? claims::firstDayOfMonth(serviceMonth) : m_hoken.StartDate;
    const carecalc::RecipientLoadResult loaded = carecalc::loadRecipientResult(
        m_recipientRows, query, zxcommon::fChrKeyGet(m_riyosyaID, 15), slipRecipient, kijyun, 600);
    if (loaded == carecalc::RecipientLoadResult::ReadFailed)
        return false;
    // Without a certification in force in the month there is no level, and so no code.
    level = 0;
    if (loaded == carecalc::RecipientLoadResult::Loaded) {
        slipRecipient.ApplyYokaigoInfo(10);
        level = slipRecipient.YokaigoKbnCD;
    }
    return true;
}

bool TKaigoSeikyu::saveKeikakuhi(db::Query& query, const TClaimKey& claim, const QString& riyosyaID,
                                 TKyotakuKikkInfo& fee, TRiyosyaErrLog& log, bool deleteFirst)
{
    // The claim check that follows every save replaces the claim's log; a deferred one deletes
    // what the fee's own rules would log, so they log nothing then.
    const bool logFindings = !m_check.DefersOutcomes();
    int status = 1;
    // A fee before April 2006 names no care manager: no staff code, number or remarks.
    if (!fChkSinTeikyo200604(claim.TeikyoYM))
        return fee.fSaveKyotakuKikk(query, deleteFirst, claim, log, status, std::nullopt, QString(), QString(),
                                    logFindings);
    // The care manager in charge during the claim's insurance period, the whole month
    // without one.
    rtl::TDateTime from = m_hoken.StartDate;
    rtl::TDateTime to = m_hoken.EndDate;
    if (from == -1 || to == -1) {
        from = claims::firstDayOfMonth(claim.TeikyoYM);
        to = rtl::lastDayOfMonth(from);
    }
    TTantoCareManager manager;
    if (!fRunCareManager(m_run, m_context, m_master, query, m_office, m_sigenCD, zxcommon::fChrKeyGet(riyosyaID, 15), from,
                         to, manager))
        return false;
    return fee.fSaveKyotakuKikk(query, deleteFirst, claim, log, status, manager.SyokuinCD, QString(),
                                manager.SenmoninNo, logFindings);
}

bool TKaigoSeikyu::deleteKeikakuhi(db::Query& query)
{
    TKyotakuKikkInfo fee(m_hoken);
    return fee.fDelKyotakuKikk(query, m_claimMonth, m_serviceMonth, m_office, m_riyosyaID);
}

bool TKaigoSeikyu::reMakeKeikakuhi(db::Query& query, db::Query& query2, TSRiyosyaInfo& recipient)
{
    // The fee is priced for the office's agency of the form.
    if (m_institution == -1) {
        int institution = -1;
        if (!FindKikanByYosiki(query, institution))
            return false;
        m_institution = institution;
    }
    const TClaimKey claim = ClaimKey();
    TKyotakuKikkInfo fee(m_hoken);
    TRiyosyaErrLog log(m_hoken);
    return calcKeikakuhi(query, query2, claim, recipient, fee) && saveKeikakuhi(query, claim, m_riyosyaID, fee, log);
}
