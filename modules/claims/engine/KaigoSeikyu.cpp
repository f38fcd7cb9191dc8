#include "modules/claims/engine/KaigoSeikyu.h"

#include "plans/schedules/FacilityAdditions.h"

#include "calc/CareCalc.h"
#include "calc/RecipientLoader.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/ClaimTableDeletes.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/FacilityDays.h"
#include "plans/schedules/FacilityAdditions.h"
#include "modules/claims/engine/InvoiceTotals.h"
#include "modules/claims/engine/KyufuKanriClaim.h"
#include "modules/claims/engine/KyufuKanriWriter.h"
#include "modules/claims/engine/StatementHeader.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyuSteps.h"
#include "modules/claims/engine/MeisaiLoad.h"
#include "modules/claims/engine/RiyosyaErrLog.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "modules/claims/engine/SRiyosyaInfo.h"
#include "modules/claims/engine/ServicePeriods.h"
#include "modules/claims/engine/StatementBuilder.h"
#include "modules/claims/engine/EditorOperations.h"
#include "modules/claims/engine/StatementCalculator.h"
#include "modules/claims/engine/StatementWriter.h"
#include "modules/claims/engine/WriteSeikyuMeisai.h"
#include "plans/schedules/FacilityAdditions.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <utility>

namespace {

using claims::firstDayOfMonth;
using claims::isKeikakuhiForm;

// Whether the claim may hold rows in the table: it does unless what it held is known
// (stored) and holds none there.
bool mayHold(const claimtables::TStoredClaim* stored, const char16_t* table)
{
    return stored == nullptr || stored->Holds(QString::fromUtf16(table));
}

template <class Operation>
bool reported(Operation&& operation)
{
    return claims::reportedClaimOperation(std::forward<Operation>(operation));
}

} // namespace

TKaigoSeikyu::TKaigoSeikyu(TMasterInfo& master, THokenInfo& hoken, TFuncParam& context, TSeikyuDataCheck& check,
                           db::Query& logQuery, int claimMonth, int office)
    : m_master(master), m_hoken(hoken), m_context(context), m_check(check), m_logQuery(logQuery),
      m_claimMonth(claimMonth), m_office(office)
{
}

void TKaigoSeikyu::SetSeikyuKey(int serviceMonth, const QString& riyosyaID, int institution, int yosikiCD,
                                const QString& hihokenNo, int sichosonCD, bool shortStay)
{
    m_serviceMonth = serviceMonth;
    m_riyosyaID = riyosyaID;
    m_institution = institution;
    m_yosikiCD = yosikiCD;
    m_shortStay = shortStay;
    m_hoken.RiyosyaID = riyosyaID;
    m_hoken.HiHokensyaNo = hihokenNo;
    m_hoken.SichosonCD = sichosonCD;
}

TClaimKey TKaigoSeikyu::ClaimKey() const
{
    TClaimKey claim;
    claim.SkNengetsu = m_claimMonth;
    claim.TeikyoYM = m_serviceMonth;
    claim.JigyosyoCD = m_office;
    claim.RiyosyaID = m_riyosyaID;
    claim.YosikiCD = m_yosikiCD;
    return claim;
}

bool TKaigoSeikyu::FindKikanByYosiki(db::Query& query, int& institution) const
{
    try {
        const std::vector<std::pair<int, int>>* known = m_run != nullptr ? m_run->OfficeInstitutions.Find(m_office) : nullptr;
        std::vector<std::pair<int, int>> read;
        if (known == nullptr) {
            query.close();
            query.setSql(QStringLiteral("select 社会資源ＣＤ, サービス機関ＣＤ from BASIC.サービス機関 where 事業所ＣＤ = :JigyosyoCD"
                                        " order by 社会資源ＣＤ, サービス機関ＣＤ"));
            query.parameter(QStringLiteral("JigyosyoCD")).setInteger(m_office);
            query.open();
            for (; !query.eof(); query.next())
                read.emplace_back(static_cast<int>(query.field(0).asInteger()), static_cast<int>(query.field(1).asInteger()));
            query.close();
            known = m_run != nullptr ? &m_run->OfficeInstitutions.Keep(m_office, std::move(read)) : &read;
        }
        for (const auto& [sigenCD, kikanCD] : *known) {
            const int resourceForm = m_master.GetYousikiCD(m_serviceMonth, sigenCD);
            // A slip is made by the office's care-planning agency.
            const bool match = isKyufuKanriForm(m_yosikiCD)
                                   ? resourceForm == 6 || resourceForm == 72 || resourceForm == 73 || sigenCD == 2350
                                         || sigenCD == 2370 || sigenCD == 3350
                                   : resourceForm == m_yosikiCD;
            if (match) {
                institution = kikanCD;
                return true;
            }
        }
    } catch (const db::EngineError& error) {
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), claims::claimCalcCaption(), error,
                                       QStringLiteral("サービス機関"));
    }
    return false;
}

bool TKaigoSeikyu::FindKikanByRireki(db::Query& query, int sigenCD, int& institution) const
{
    query.close();
    query.setSql(QStringLiteral(
        "select S.サービス機関ＣＤ from BASIC.サービス機関 S, BASIC.利用履歴 R where S.サービス機関ＣＤ = R.サービス機関ＣＤ"
        " and S.事業所ＣＤ = :JigyosyoCD and S.社会資源ＣＤ = :SigenCD and R.ＩＤ番号 = :ID"
        " and (R.終了年月日 >= :Hajime or R.終了年月日 is null) and R.開始年月日 <= :Owari order by R.開始年月日"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(m_office);
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    query.parameter(QStringLiteral("ID")).setText(zxcommon::fChrKeyGet(m_riyosyaID, 15));
    query.parameter(QStringLiteral("Hajime")).setDateTime(firstDayOfMonth(m_serviceMonth));
    query.parameter(QStringLiteral("Owari")).setDateTime(rtl::lastDayOfMonth(firstDayOfMonth(m_serviceMonth)));
    query.open();
    const bool found = !query.eof();
    if (found)
        institution = static_cast<int>(query.field(0).asInteger());
    query.close();
    return found;
}

bool TKaigoSeikyu::MakeSeikyu(db::Query& query, db::Query& query2, db::Query& query3)
{
    return reported([&] { return makeSeikyu(query, query2, query3); });
}

bool TKaigoSeikyu::makeSeikyu(db::Query& query, db::Query& query2, db::Query& query3)
{
    if (claims::meisaiLayoutReader(m_yosikiCD) == nullptr && !isKyufuKanriForm(m_yosikiCD) && !isKeikakuhiForm(m_yosikiCD))
        return false;
    const bool fresh = std::exchange(m_fresh, false);
    // What the claim holds, read with its header's confirmation: a statement's re-make then
    // deletes only from the tables that hold rows of it.
    const bool statementForm = claims::meisaiLayoutReader(m_yosikiCD) != nullptr;
    claimtables::TStoredClaim stored;
    if (!fresh) {
        if (!stored.Read(query, m_hoken, ClaimKey(), m_shortStay, statementForm))
            return false;
        if (stored.Confirmed()) {
            showConfirmed(ClaimKey());
            return false;
        }
    }
    int institution = -1;
    if (!FindKikanByYosiki(query, institution))
        return false;
    m_institution = institution;
    // A facility claim is made for the institution the usage history names, when it names one.
    for (int sigenCD : claims::usageHistoryResources(m_yosikiCD)) {
        if (FindKikanByRireki(query, sigenCD, institution)) {
            m_institution = institution;
            break;
        }
    }
    m_sigenCD = m_master.GetSigenCD(m_institution);

    const QString key = zxcommon::fChrKeyGet(m_riyosyaID, 15);
    std::vector<TListRiyoSya> certificates;
    if (!fGetHokensyoList(query, m_serviceMonth, key, certificates, m_run))
        return false;
    fFindHokensyoKikan(certificates, m_hoken.SichosonCD, m_hoken.HiHokensyaNo, m_hoken.StartDate, m_hoken.EndDate);
    // A claim whose insurance is not among the month's certificates is not rebuilt from the
    // schedules: made anew from its header, keeping its claim kind and status; without a
    // header it is not made.
    if (m_hoken.StartDate == -1 || m_hoken.EndDate == -1) {
        TRiyosyaSkInfo header(m_hoken);
        int state = 0;
        if (!header.fGetRiyosyaKakuteiJyokyo(query, ClaimKey(), m_shortStay, state))
            return false;
        int claimKind = 1, status = 1, errorFlag = 1;
        if (!header.fGetRiyosyaSeikyuJyokyo(query, ClaimKey(), claimKind, status, errorFlag, m_shortStay))
            return false;
        return reMakeSeikyu(query, query2, query3, claimKind) && updSeikyuJyokyo(query, status);
    }
    if (!fGetSigenTukiSanteiList(query, m_master, firstDayOfMonth(m_serviceMonth), priceMonthsOf(m_run)))
        return false;
    if (isKyufuKanriForm(m_yosikiCD))
        return fMakeKyufuKanriClaim(TKyufuKanriClaim{m_master, m_hoken, m_context, m_check, m_logQuery, ClaimKey(),
                                                     m_sigenCD, m_shortStay, m_recipientRows, m_run, fresh},
                                    query, query2, query3);
    if (isKeikakuhiForm(m_yosikiCD))
        return makeKeikakuhi(query, query2, query3, fresh);
    return makeMeisai(query, query2, query3, firstDayOfMonth(m_serviceMonth), fresh, fresh ? nullptr : &stored);
}

bool TKaigoSeikyu::deleteStatementRows(db::Query& query, bool withMeals, const claimtables::TStoredClaim* stored)
{
    const TClaimKey claim = ClaimKey();
    const bool twin = m_shortStay;
    // A table the claim is known to hold no rows in is left alone.
    const auto holds = [stored](const char16_t* table) { return mayHold(stored, table); };
    if ((holds(u"基本情報") && !claimtables::TKihonInfo().Delete(query, m_hoken, claim, twin))
        || (holds(u"明細情報") && !claimtables::TMeisaiInfo().Delete(query, m_hoken, claim, twin))
        || (holds(u"緊急時施設療養情報") && !claimtables::TKinkyuInfo().Delete(query, m_hoken, claim, twin)))
        return false;
    const claimtables::TTokuteiInfo tokutei;
    if (m_serviceMonth >= 200304 ? holds(u"特定診療費明細情報") && !tokutei.DeleteMeisai(query, m_hoken, claim)
                                 : holds(u"特定診療費情報") && !tokutei.Delete(query, m_hoken, claim, twin))
        return false;
    if (withMeals && holds(u"食事費用情報") && !claimtables::TSyokujiInfo().Delete(query, m_hoken, claim))
        return false;
    if ((holds(u"摘要情報") && !claimtables::TTekiyoInfo().Delete(query, m_hoken, claim, twin))
        || (holds(u"集計情報") && !claimtables::TSyukeiInfo().Delete(query, m_hoken, claim, twin)))
        return false;
    if (m_serviceMonth >= 200510
        && ((holds(u"特定入所介護SVC費等") && !fDelTokuteiNyusyo(query, m_hoken, claim))
            || (holds(u"社福利用者負担軽減") && !fDelSyafukuKeigen(query, m_hoken, claim))))
        return false;
    return true;
}

bool TKaigoSeikyu::MakeMeisai(db::Query& query, db::Query& query2, db::Query& query3)
{
    return reported([&] { return makeMeisai(query, query2, query3, -1); });
}

bool TKaigoSeikyu::makeMeisai(db::Query& query, db::Query& query2, db::Query& query3, rtl::TDateTime monthListsOf,
                              bool fresh, const claimtables::TStoredClaim* stored)
{
    const TClaimKey claim = ClaimKey();
    const QString key = zxcommon::fChrKeyGet(m_riyosyaID, 15);
    // The month lists of the period's start; the make has just read those of the month's
    // first day, the same when the period starts with the month.
    if (monthListsOf != m_hoken.StartDate && !fGetSigenTukiSanteiList(query, m_master, m_hoken.StartDate, priceMonthsOf(m_run)))
        return false;

    TRiyosyaInfo recipient;
    recipient.NinteiSeqNo = -2;
    recipient.TaisyoFrom = m_hoken.StartDate;
    recipient.TaisyoTo = m_hoken.EndDate;
    if (!carecalc::loadRecipient(m_recipientRows, query, key, recipient, m_hoken.StartDate, m_sigenCD))
        return false;
    recipient.ApplyYokaigoInfo(m_yosikiCD);

    // From here on the claim holds no row but its header: a fresh claim has none yet, a
    // re-made one has its rows deleted.
    TSRiyosyaInfo recipientRow(m_hoken);
    const auto holds = [stored](const char16_t* table) { return mayHold(stored, table); };
    if (!fresh
        && ((holds(u"利用状況") && !claimtables::TRiyosyaJk().Delete(query, m_hoken, claim, m_shortStay))
            || (holds(u"利用者情報") && !recipientRow.fDelSRiyosyaInfo(query, claim, m_shortStay))
            || !deleteStatementRows(query, true, stored)))
        return false;

    auto built = std::make_unique<THknRepKyotaku>();
    if (m_yosikiCD == 43 || m_yosikiCD == 44 || m_yosikiCD == 92)
        built->RiyosyaJotaiCode = recipient.RiyosyaJyotaiCode;
    if (m_yosikiCD == 92)
        built->DpcCode = recipient.DPCCode;
    TSeikyuMeisaiBuild build{query, query2, key, recipient, m_master, m_context, m_hoken, m_office, m_serviceMonth,
                             m_institution, m_yosikiCD, m_hoken.StartDate, m_hoken.EndDate};
    build.Twin = m_shortStay;
    build.Run = m_run;
    build.RecipientRows = m_recipientRows;
    const bool facility = !facilityResources(m_yosikiCD).isEmpty();
    int days = 0;
    if (facility) {
        int beforeEntry = 0;
        int exitReason = -1;
        QString daysText;
        if (!fGetRiyoKikan(query, key, m_office, m_sigenCD, m_hoken.StartDate, m_hoken.EndDate, built->NyusyoDate,
                           built->TaisyoDate, beforeEntry, exitReason, daysText))
            return false;
        built->TyusiRiyu = beforeEntry;
        built->TaisyoGoJotai = exitReason;
        days = daysText.toInt();
        // The nights away of the stay within the insurance's period, where the office keeps
        // its facility details in the schedules; an office counting them from its records of
        // days away sets them in the build.
        build.SisetuSource = fRunSisetuMeisaiSyutoku(m_run, m_context, query, m_office,
                                                     rtl::toMonthKey(recipient.KijyunDate), m_sigenCD);
        if (!build.SisetuSource)
            return false;
        if (days >= 1 && *build.SisetuSource == QLatin1String("3")) {
            const int away = fGetGaihakuNissu(m_context, query, m_master, m_serviceMonth, m_institution, key,
                                              fEraTextDate(built->NyusyoDate), fEraTextDate(built->TaisyoDate),
                                              m_hoken.StartDate, m_hoken.EndDate);
            if (away != 0)
                built->GaihakuNissu = QString::number(away);
        }
        built->Syusyobyo = recipient.SyuSyobyoName;
    }
    if (!fBuildSeikyuMeisai(build, *built))
        return false;
    if (facility) {
        // The days of the stay less the nights away; none when the nights are more.
        const int stayed = days - built->GaihakuNissu.toInt();
        built->NyusyoJitNissu = stayed >= 0 ? QString::number(stayed) : QString();
    }
    // The claim has neither a recipient nor a usage row (see above).
    TSeikyuMeisaiWriteContext writeContext = fClaimWriteContext(m_hoken, m_master, m_run, m_context, query);
    TRecipientRowsWritten written;
    writeContext.written = &written;
    // A statement that writes nothing of its payers but their rows keeps those rows in memory,
    // with its recipient and usage rows: read back from there, they are stored once,
    // recalculated.
    claims::StatementPayerRows kept;
    const bool keepPayers = fWritesOnlyPayerRows(claim, *built, m_shortStay);
    writeContext.keptPayers = keepPayers ? &kept : nullptr;
    writeContext.recipientRows = keepPayers ? TRowWrite::Keep : TRowWrite::Insert;
    if (!fWriteSeikyuMeisai(writeContext, query, claim, *built, m_shortStay))
        return false;
    built.reset();

    // Read back what was written, recalculate it and store it with its print order. The
    // statement has no reduction rows: they were removed with its other rows above (or it has
    // none yet), and the first write has none.
    THknRepKyotaku statement;
    TMeisaiLoadContext loadContext{m_hoken, m_master, m_run, true};
    loadContext.skipUnknownLines = true;
    if (keepPayers) {
        loadContext.keptPayers = &kept;
        loadContext.keptRecipient = written.Recipient ? &*written.Recipient : nullptr;
        loadContext.keptUsage = written.Usage ? &*written.Usage : nullptr;
    }
    const TMeisaiLoadKey loadKey = claims::meisaiLoadKey(claim, m_hoken.HiHokensyaNo, m_hoken.SichosonCD, m_shortStay);
    if (!claims::meisaiLayoutReader(m_yosikiCD)(loadContext, query, query2, query3, loadKey, statement))
        return false;
    // A statement of external services (forms 63 and 64) is claimed up to the recipient's
    // outsourcing limit.
    pSetGaibuGendoTani(m_yosikiCD, statement, recipient);
    claims::TStatementCalculator calculator(claims::fMasterKohiExclusion(query3));
    calculator.pMeisaiKeisan(m_master, m_yosikiCD, statement, m_serviceMonth);
    // A public expense with a monthly self-pay ceiling caps the recipient's charge at what is
    // left of it, and the statement is computed again.
    claims::pKohiJogenKeisan(calculator, m_master, recipient, statement, m_yosikiCD, m_serviceMonth, m_office,
                             claims::fJikofutanKanriLookup());
    // The recipient and usage rows written above take the recalculated values in place,
    // where they changed; kept ones are inserted with them.
    // A fresh claim's header was written stamped with the day, as the save would stamp it.
    const TMeisaiWriteContext saveContext{m_hoken, m_master, keepPayers ? TRowWrite::Insert : TRowWrite::Update, true,
                                          &written, fresh, keepPayers};
    const TMeisaiCheckRun checkRun{m_check, m_logQuery, m_run};
    // The error log was read with the claim's other rows, and nothing of the make logs before
    // the check: a log that held no rows then is not emptied again.
    struct LogKnownEmpty {
        TSeikyuDataCheck& check;
        ~LogKnownEmpty() { check.ForgetEmptyLog(); }
    } logKnownEmpty{m_check};
    if (stored != nullptr && !stored->Holds(QStringLiteral("利用者エラーログ")))
        m_check.KnowEmptyLog(claim, m_hoken, m_shortStay);
    return fSaveMeisai(saveContext, checkRun, query, query2, query3, claim, statement, true, m_shortStay);
}

bool TKaigoSeikyu::ReMakeSeikyu(db::Query& query, db::Query& query2, db::Query& query3, int seikyuKbn)
{
    return reported([&] {
        if (refusedAsConfirmed(query, ClaimKey()))
            return false;
        std::vector<TListRiyoSya> certificates;
        if (!fGetHokensyoList(query, m_serviceMonth, zxcommon::fChrKeyGet(m_riyosyaID, 15), certificates))
            return false;
        fFindHokensyoKikan(certificates, m_hoken.SichosonCD, m_hoken.HiHokensyaNo, m_hoken.StartDate, m_hoken.EndDate);
        return reMakeSeikyu(query, query2, query3, seikyuKbn);
    });
}

bool TKaigoSeikyu::reMakeSeikyu(db::Query& query, db::Query& query2, db::Query& query3, int seikyuKbn)
{
    if (!deleteSeikyu(query, query2, query3))
        return false;
    const TClaimKey claim = ClaimKey();
    if (isKeikakuhiForm(m_yosikiCD))
        m_sigenCD = claims::keikakuhiSigenCD(m_yosikiCD);
    TJigyosyoInfo office;
    if (!office.Load(query, m_serviceMonth, m_sigenCD, m_office, m_run)
        || !office.Insert(query, true, m_shortStay, m_office, m_serviceMonth, m_claimMonth, m_run))
        return false;
    // The recipient as the month shows it when the claim's insurance has no period of its own.
    THokenInfo recipientHoken = m_hoken;
    if (recipientHoken.StartDate == -1 || recipientHoken.EndDate == -1) {
        recipientHoken.StartDate = firstDayOfMonth(m_serviceMonth);
        recipientHoken.EndDate = rtl::lastDayOfMonth(recipientHoken.StartDate);
    }
    TSRiyosyaInfo recipientRow(recipientHoken);
    int planOffice = -1;
    if (!recipientRow.fLoadSRiyosyaInfo(query, m_serviceMonth, m_riyosyaID, planOffice, m_yosikiCD, m_recipientRows, m_run)
        || (isKeikakuhiForm(m_yosikiCD) && !claims::keikakuhiPlanOffice(query, m_serviceMonth, m_riyosyaID, planOffice, m_run)))
        return false;
    if (!facilityResources(m_yosikiCD).isEmpty() || m_yosikiCD == 5 || m_yosikiCD == 43 || m_yosikiCD == 44)
        planOffice = -1;
    if (!recipientRow.fSaveSRiyosyaInfo(query, true, claim, planOffice, isPreventionForm(m_yosikiCD) ? 3 : 1,
                                        m_shortStay, false))
        return false;
    if (isKeikakuhiForm(m_yosikiCD) && !reMakeKeikakuhi(query, query2, recipientRow))
        return false;
    // A statement without lines: its insurance payer alone.
    int errorFlag = 1;
    if (claims::meisaiLayoutReader(m_yosikiCD) != nullptr
        && claimtables::TKihonInfo().MakeHokenOnly(query, true, m_hoken, claim, recipientRow.Riyosya(), m_shortStay))
        errorFlag = 2;
    TRiyosyaSkInfo header(m_hoken);
    if (!header.fSaveRiyosyaSeikyuInfo(query, true, claim, seikyuKbn, errorFlag, m_shortStay))
        return false;
    return m_check.fSeikyuDataCheck(query, query2, query3, m_logQuery, claim, m_hoken.HiHokensyaNo, m_hoken.SichosonCD,
                                    m_shortStay);
}

bool TKaigoSeikyu::UpdSeikyuJyokyo(db::Query& query, int status)
{
    return reported([&] { return updSeikyuJyokyo(query, status); });
}

bool TKaigoSeikyu::updSeikyuJyokyo(db::Query& query, int status)
{
    TRiyosyaSkInfo header(m_hoken);
    return header.fUpdRiyosyaSeikyuJyokyo(query, ClaimKey(), -1, 0, m_shortStay, m_hoken.SichosonCD, m_hoken.HiHokensyaNo,
                                          status);
}

bool TKaigoSeikyu::ErrCheck(db::Query& query, QStringList& errors)
{
    TRiyosyaErrLog log(m_hoken);
    return reported([&] { return log.fGetErrLogList(query, ClaimKey(), m_shortStay, errors); });
}

bool TKaigoSeikyu::KakuteiSeikyu(db::Query& query)
{
    if (isKyufuKanriForm(m_yosikiCD))
        return reported([&] { return fFinishKyufuKanriMonth(query, m_claimMonth, m_serviceMonth, m_office, m_sigenCD); });
    return reported(
        [&] { return claims::pSeikyusyoSyukei(query, m_master, m_claimMonth, m_serviceMonth, m_office, m_shortStay); });
}

bool TKaigoSeikyu::DeleteSeikyu(db::Query& query, db::Query& query2, db::Query& query3)
{
    return reported([&] { return deleteSeikyu(query, query2, query3); });
}

bool TKaigoSeikyu::deleteSeikyu(db::Query& query, db::Query& query2, db::Query& query3)
{
    const TClaimKey claim = ClaimKey();
    TJigyosyoInfo office;
    if (!office.Load(query, m_serviceMonth, m_sigenCD, m_office, m_run))
        return false;
    TSRiyosyaInfo recipientRow(m_hoken);
    if (!recipientRow.fDelSRiyosyaInfo(query, claim, m_shortStay))
        return false;
    if (claims::meisaiLayoutReader(m_yosikiCD) != nullptr
        && (!claimtables::TRiyosyaJk().Delete(query, m_hoken, claim, m_shortStay)
            || !deleteStatementRows(query, !m_shortStay)))
        return false;
    if (isKyufuKanriForm(m_yosikiCD)) {
        const TKyufKanriInfo slips;
        for (int slipKind : {1, 2, 3}) {
            if (!slips.Delete(query, m_hoken, m_claimMonth, m_serviceMonth, m_office, m_riyosyaID, slipKind))
                return false;
        }
    }
    if (m_yosikiCD == 12) {
        // The care-plan fee claim of the month was checked together with the slip: it is
        // checked again without it, for the resource of the office's care-planning agency.
        int institution = -1;
        if (m_sigenCD == -1 && FindKikanByYosiki(query, institution)) {
            m_institution = institution;
            m_sigenCD = m_master.GetSigenCD(institution);
        }
        TClaimKey carePlan = claim;
        carePlan.YosikiCD = linkedKeikakuhiForm(m_sigenCD);
        if (!m_check.fSeikyuDataCheck(query, query2, query3, m_logQuery, carePlan, m_hoken.HiHokensyaNo,
                                      m_hoken.SichosonCD, m_shortStay))
            return false;
    }
    if (isKeikakuhiForm(m_yosikiCD) && !deleteKeikakuhi(query))
        return false;
    TRiyosyaSkInfo header(m_hoken);
    const bool headerDeleted = header.fDelRiyosyaSeikyuInfo(query, claim, m_shortStay);
    TRiyosyaErrLog log(m_hoken);
    return log.fDelErrLog(query, claim, m_shortStay) && headerDeleted;
}
