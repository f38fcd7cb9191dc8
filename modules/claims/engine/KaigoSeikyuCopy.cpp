// The claim object's copy of a claim into other months, the header and overnight-stay
// queries of the claim screens, and the guard that keeps confirmed claims as they are.

#include "modules/claims/engine/KaigoSeikyu.h"

#include "calc/CareCalc.h"
#include "calc/FeeRevisionDates.h"
#include "plans/schedules/FacilityAdditions.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyuSteps.h"
#include "modules/claims/engine/KyotakuKikkInfo.h"
#include "modules/claims/engine/MeisaiLoad.h"
#include "modules/claims/engine/OfficeDocumentLoad.h"
#include "modules/claims/engine/KyufuKanriWriter.h"
#include "modules/claims/engine/KyufuKanriClaim.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/engine/RiyosyaErrLog.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "modules/claims/engine/SRiyosyaInfo.h"
#include "modules/claims/engine/ServicePeriods.h"
#include "modules/claims/engine/StatementBuilder.h"
#include "modules/claims/engine/StatementWriter.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

namespace {

// The certification of the destination month replaces that of the copied recipient row.
void takeCertification(const TRiyosyaInfo& fresh, TRiyosyaInfo& copied)
{
    copied.KijyunDate = fresh.KijyunDate;
    copied.TaisyoFrom = fresh.TaisyoFrom;
    copied.TaisyoTo = fresh.TaisyoTo;
    copied.YokaigoName = fresh.YokaigoName;
    copied.YukoKikanHajime = fresh.YukoKikanHajime;
    copied.YukoKikanOwari = fresh.YukoKikanOwari;
    copied.YokaigoKbnCD = fresh.YokaigoKbnCD;
    copied.HomonTusyoFrom = fresh.HomonTusyoFrom;
    copied.HomonTusyoTo = fresh.HomonTusyoTo;
    copied.TankiKanriFrom = fresh.TankiKanriFrom;
    copied.TankiKanriTo = fresh.TankiKanriTo;
}

} // namespace

// True means stop. Only the destination is tested, so a confirmed month can still serve as the
// source of a copy. SeikyuCopy asks before its first write, which leaves a refused month as it
// was.
bool TKaigoSeikyu::refusedAsConfirmed(db::Query& query, const TClaimKey& claim)
{
    TRiyosyaSkInfo header(m_hoken);
    // A header that cannot be read may be a confirmed one: refused too (the read showed why).
    bool exists = false;
    bool kakutei = false;
    if (!header.fReadRiyosyaKakutei(query, claim, m_shortStay, exists, kakutei))
        return true;
    // The flag alone decides and starts as false; whether a header exists at all is not asked
    // here.
    if (!kakutei)
        return false;
    showConfirmed(claim);
    return true;
}

void TKaigoSeikyu::showConfirmed(const TClaimKey& claim) const
{
    // The message names the service month, not the claim month. It is split out of the yyyymm
    // number: 202404 / 100 gives 2024 and 202404 % 100 gives 4, shown without a leading zero.
    zxcommon::fMsgBox(QStringLiteral("M3902"), QString(),
                      QStringLiteral("被保険者番号 %1の\r\n%2年%3月のデータは既に確定済なので登録できません")
                          .arg(m_hoken.HiHokensyaNo)
                          .arg(claim.TeikyoYM / 100)
                          .arg(claim.TeikyoYM % 100));
}

bool TKaigoSeikyu::GetSeikyuJyokyo(db::Query& query, int option, TSeikyuJyokyo& jyokyo)
{
    return claims::reportedClaimOperation([&] {
        TClaimKey claim = ClaimKey();
        // Option 1 asks about the service month just before the claim month: with claim month
        // 202401 the key's TeikyoYM becomes 202312. The claim month in the key stays, and with
        // another option the key is used as ClaimKey() gives it.
        if (option == 1)
            claim.TeikyoYM = claims::previousMonth(m_claimMonth);
        TRiyosyaSkInfo header(m_hoken);
        // Reset first, so that a caller reusing the structure sees no values of an earlier call.
        // If the first read fails, the second is skipped and Exists and Kakutei stay as reset.
        jyokyo = TSeikyuJyokyo();
        return header.fGetRiyosyaSeikyuJyokyo(query, claim, jyokyo.SeikyuKbn, jyokyo.SeikyuJyokyo, jyokyo.ErrUm,
                                              m_shortStay)
               && header.fReadRiyosyaKakutei(query, claim, m_shortStay, jyokyo.Exists, jyokyo.Kakutei);
    });
}

bool TKaigoSeikyu::GetGaihakuNissu(db::Query& query, rtl::TDateTime from, rtl::TDateTime to,
                                   rtl::TDateTime periodStart, rtl::TDateTime periodEnd, int& days)
{
    // Cleared outside the guarded step, so a database failure gives false with 0 days. The count
    // is itself the return value of fGetGaihakuNissu, so only an exception makes this method
    // report failure; true with 0 is a real count.
    days = 0;
    return claims::reportedClaimOperation([&] {
        days = fGetGaihakuNissu(m_context, query, m_master, m_serviceMonth, m_institution, m_riyosyaID, from, to,
                                periodStart, periodEnd);
        return true;
    });
}

bool TKaigoSeikyu::GetErrRiyosyaList(db::Query& query, QStringList& riyosyaIDs)
{
    TRiyosyaErrLog log(m_hoken);
    return claims::reportedClaimOperation(
        [&] { return log.fGetErrRiyosyaList(query, m_claimMonth, m_office, m_shortStay, riyosyaIDs); });
}

// The form comes from the caller, not from m_yosikiCD, so the list can be written for a form other
// than the one this object holds.
bool TKaigoSeikyu::WriteErrList(db::Query& query, int yosikiCD, QStringList& lines)
{
    TRiyosyaErrLog log(m_hoken);
    return claims::reportedClaimOperation(
        [&] { return log.WriteList(query, m_claimMonth, m_office, yosikiCD, m_shortStay, lines); });
}

QString TKaigoSeikyu::GetErrText(int errorCode)
{
    return TRiyosyaErrLog::errorMessage(errorCode);
}

bool TKaigoSeikyu::ReadSeikyuInfo(db::Query& query, QString& jigyosyoNo, QString& address)
{
    return claims::reportedClaimOperation([&] {
        TJigyosyoInfo office;
        return office.GetNoAddress(query, m_serviceMonth, m_sigenCD, m_office, jigyosyoNo, address);
    });
}

// Finds the institution for the copy by one of two routes, chosen by whether the form has
// usage-history resources. The members change only after a hit, so a failed search leaves the
// object's institution and resource untouched.
bool TKaigoSeikyu::resolveCopyInstitution(db::Query& query)
{
    int institution = -1;
    const QList<int> facility = claims::usageHistoryResources(m_yosikiCD);
    bool found = false;
    if (facility.isEmpty()) {
        found = FindKikanByYosiki(query, institution);
    } else {
        // A facility claim is copied only for the institution the usage history names.
        for (int sigenCD : facility) {
            // The first hit wins, so the order of the list matters: form 7 tries 500 and turns to
            // 2500 only if 500 names no institution.
            if (FindKikanByRireki(query, sigenCD, institution)) {
                found = true;
                break;
            }
        }
    }
    if (!found)
        return false;
    m_institution = institution;
    // The resource is taken from the master for the institution just set, not from the loop's
    // code. The office load and the recipient query in SeikyuCopy use it, so this method has to
    // run before them.
    m_sigenCD = m_master.GetSigenCD(m_institution);
    return true;
}

// Copies in a fixed order: office, recipient, content, header, check. Each step saves as it goes
// and the first failure ends the copy. No transaction is opened or closed in this body, so rows
// saved by earlier steps stand or fall with the caller's transaction.
bool TKaigoSeikyu::SeikyuCopy(db::Query& query, db::Query& query2, db::Query& query3, int srcClaimMonth,
                              int srcServiceMonth, int dstClaimMonth, int dstServiceMonth, int seikyuKbn)
{
    return claims::reportedClaimOperation([&] {
        // Both keys start from the object's own key and differ only in the two months, so a copy
        // stays with the same recipient, office and form.
        TClaimKey source = ClaimKey();
        source.SkNengetsu = srcClaimMonth;
        source.TeikyoYM = srcServiceMonth;
        TClaimKey target = ClaimKey();
        target.SkNengetsu = dstClaimMonth;
        target.TeikyoYM = dstServiceMonth;
        if (refusedAsConfirmed(query, target) || !resolveCopyInstitution(query))
            return false;
        TJigyosyoInfo office;
        // The office is read as of the source service month but inserted under the destination's
        // months.
        if (!office.Load(query, srcServiceMonth, m_sigenCD, m_office)
            || !office.Insert(query, true, m_shortStay, m_office, dstServiceMonth, dstClaimMonth))
            return false;

        const QString key = zxcommon::fChrKeyGet(m_riyosyaID, 15);
        std::vector<TListRiyoSya> certificates;
        if (!fGetHokensyoList(query, dstServiceMonth, key, certificates))
            return false;
        // The certificates are those of the destination month. The steps below read
        // m_hoken.StartDate and EndDate, so this call must stay ahead of them.
        fFindHokensyoKikan(certificates, m_hoken.SichosonCD, m_hoken.HiHokensyaNo, m_hoken.StartDate, m_hoken.EndDate);

        // The recipient's certification as the destination month shows it.
        TRiyosyaInfo fresh;
        fresh.NinteiSeqNo = -2;
        fresh.TaisyoFrom = m_hoken.StartDate;
        fresh.TaisyoTo = m_hoken.EndDate;
        // A start date of -1 means none is set; the recipient is then read as of the first of the
        // destination month, for example 1 April 2024 for 202404.
        const rtl::TDateTime asOf =
            m_hoken.StartDate != -1 ? m_hoken.StartDate : claims::firstDayOfMonth(dstServiceMonth);
        if (!fGetRiyosyaInfo(query, key, fresh, asOf, 0, m_sigenCD))
            return false;
        // Has to come before takeCertification and copyContent, which both pass on the care level
        // held in fresh.
        fresh.ApplyYokaigoInfo(m_yosikiCD);

        TSRiyosyaInfo recipient(m_hoken);
        int planKind = 0;
        int planOffice = -1;
        if (!recipient.fReadSRiyosyaInfo(query, source, recipient.Riyosya(), planKind, planOffice, m_shortStay)) {
            zxcommon::fMsgBox(QStringLiteral("M3902"), QString(),
                              QStringLiteral("利用者情報がないため、複写処理は行えません。"));
            return false;
        }
        // Belongs between the read and the save: earlier, the source row would overwrite it;
        // later, the source month's certification would be stored in the destination. The planning
        // office and plan kind are carried over from the source as read.
        takeCertification(fresh, recipient.Riyosya());
        if (!recipient.fSaveSRiyosyaInfo(query, true, target, planOffice, planKind, m_shortStay, false))
            return false;
        if (!copyContent(query, query2, query3, source, target, fresh, recipient, seikyuKbn))
            return false;
        TRiyosyaSkInfo header(m_hoken);
        // Saved after copyContent, which may change seikyuKbn through its reference: a visit/day
        // slip copied with 4 reaches this line as 3.
        if (!header.fSaveRiyosyaSeikyuInfo(query, true, target, seikyuKbn, 1, m_shortStay))
            return false;
        // Runs last because it examines the target claim the steps above have stored; its result
        // is the result of the whole copy.
        return m_check.fSeikyuDataCheck(query, query2, query3, m_logQuery, target, m_hoken.HiHokensyaNo,
                                        m_hoken.SichosonCD, m_shortStay);
    });
}

bool TKaigoSeikyu::copyContent(db::Query& query, db::Query& query2, db::Query& query3, const TClaimKey& source,
                               const TClaimKey& target, const TRiyosyaInfo& fresh, TSRiyosyaInfo& recipient,
                               int& seikyuKbn)
{
    // The lookup is also the test: a form without a statement layout gives nullptr and falls
    // through to the fee and slip branches.
    if (const claims::MeisaiLayoutReader reader = claims::meisaiLayoutReader(m_yosikiCD)) {
        THknRepKyotaku statement;
        const TMeisaiLoadContext loadContext{m_hoken, m_master};
        if (!reader(loadContext, query, query2, query3,
                    claims::meisaiLoadKey(source, m_hoken.HiHokensyaNo, m_hoken.SichosonCD, m_shortStay), statement))
            return false;
        // The statement was loaded with the source month's certification, so period and care level
        // are replaced before it is saved under the target key.
        statement.Riyosya.NinteiStart = fresh.YukoKikanHajime;
        statement.Riyosya.NinteiEnd = fresh.YukoKikanOwari;
        statement.Riyosya.YokaigoKbn = fresh.YokaigoKbnCD;
        const TMeisaiWriteContext saveContext{m_hoken, m_master};
        const TMeisaiCheckRun checkRun{m_check, m_logQuery};
        return fSaveMeisai(saveContext, checkRun, query, query2, query3, target, statement, true, m_shortStay);
    }
    if (claims::isKeikakuhiForm(m_yosikiCD)) {
        // Priced for the destination month, then the stored fee of the source copied over;
        // before April 2009 the priced code, units and amount stay.
        TKyotakuKikkInfo fee(m_hoken);
        // A failed pricing ends the copy even from April 2009 on, when the priced figures are not
        // used.
        if (!calcKeikakuhi(query, query2, target, recipient, fee))
            return false;
        // Kept aside because the load below refills the same fee object. For target 200903 these
        // three values are put back; for 200904 the source's stored ones are saved.
        const QString code = fee.ServiceCode;
        const int units = fee.Tensu;
        const int amount = fee.Kingaku;
        if (!fee.fLoadKyotakuKikk(query, source.SkNengetsu, source.TeikyoYM, m_office, m_riyosyaID))
            return false;
        if (!fChkSinTeikyo200904(target.TeikyoYM)) {
            fee.ServiceCode = code;
            fee.Tensu = units;
            fee.Kingaku = amount;
        }
        TRiyosyaErrLog log(m_hoken);
        int status = 1;
        // Staff code, remarks and care manager number are those loaded from the source; no manager
        // is looked up for the destination month.
        return fee.fSaveKyotakuKikk(query, true, target, log, status, fee.StaffCD, fee.Tekiyo, fee.CareManagerNo);
    }
    if (isKyufuKanriForm(m_yosikiCD))
        return copyKyufuKanri(query, query2, query3, source, target, recipient.Riyosya(), seikyuKbn);
    // Other forms: the office, recipient and header rows alone.
    return true;
}

bool TKaigoSeikyu::copyKyufuKanri(db::Query& query, db::Query& query2, db::Query& query3, const TClaimKey& source,
                                  const TClaimKey& target, const TRiyosyaInfo& recipient, int& seikyuKbn)
{
    const TMeisaiCheckRun checkRun{m_check, m_logQuery};
    // A stored slip has at least one line: without one there is no slip to copy.
    if (m_yosikiCD == 11) {
        TTKyufuKanri slip;
        // The chain stops at the first failure, so nothing is saved when the load fails or the
        // slip is empty. This form's slip is saved as loaded, without the recipient's new
        // certification.
        return fLoadKyufuKanriT(m_hoken, query, query2, m_riyosyaID, m_office, source.SkNengetsu, source.TeikyoYM,
                                m_shortStay ? 1 : 0, slip)
               && !slip.Rep.Items.empty()
               && fSaveKyufuKanriT(checkRun, query, query2, query3, m_hoken, target, slip, m_shortStay);
    }
    // The visit/day slip is read by the kind it was written with.
    THKyufuKanri slip;
    if (!fLoadKyufuKanriH(m_hoken, query, query2, m_riyosyaID, m_office, source.SkNengetsu, source.TeikyoYM,
                          HomonSlipKind(source.TeikyoYM) == 3 ? 12 : 10, slip)
        || slip.Rep.Items.empty())
        return false;
    // The recipient passed in already carries the destination month's certification, so level and
    // limit period match the row saved for it.
    slip.Header.YokaigoKbn = recipient.YokaigoKbnCD;
    slip.Header.GendoStart = recipient.HomonTusyoFrom;
    slip.Header.GendoEnd = recipient.HomonTusyoTo;
    // With 3 the slip gets SakuseiKbn 1. With 4 it gets 2, and seikyuKbn is set back to 3 for the
    // header that SeikyuCopy saves afterwards. Any other value leaves the stored SakuseiKbn alone.
    if (seikyuKbn == 3) {
        slip.Header.SakuseiKbn = 1;
    } else if (seikyuKbn == 4) {
        slip.Header.SakuseiKbn = 2;
        seikyuKbn = 3;
    }
    return fSaveKyufuKanriH(checkRun, query, query2, query3, m_hoken, target, slip, m_shortStay);
}
