// The build of a recipient's benefit-management slip from the month's care plan.

#include "modules/claims/engine/KyufuKanriWriter.h"

#include "calc/FeeRevisionDates.h"
#include "calc/ScheduleStore.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/MasterLookups.h"
#include "modules/claims/engine/BenefitFigures.h"
#include "modules/claims/engine/CareManagerLookup.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/Query.h"

namespace {

// Make asks this twice: to choose the resource the plan lines are loaded for, and to decide
// whether the outside-management list is read. A code other than 600, 1600 and 2600 gives false
// both times, so the load falls back to 600 and the list is not consulted.
bool isCarePlanResource(int sigenCD)
{
    return sigenCD == 600 || sigenCD == 1600 || sigenCD == 2600;
}

// The recipients (ID in key form) whose month the office keeps outside benefit management:
// the rows of 月間給付管理外 for the office's agencies of the care-plan resource; only the
// one recipient when an ID is given.
QSet<QString> readOutsideBenefitManagement(db::Query& query, const TClaimKey& claim, int sigenCD,
                                           const QString* riyosyaKey)
{
    // A set, because the join gives one row per agency: a recipient listed under two agencies of
    // the office is kept once.
    QSet<QString> outside;
    query.close();
    // The ID condition is added to the text under the same test that binds :ID below. Both must
    // change together, or the statement and its parameters no longer match.
    query.setSql(QStringLiteral("select G.ＩＤ番号 from HOMECARE.月間給付管理外 G, BASIC.サービス機関 S"
                                " where G.サービス機関ＣＤ = S.サービス機関ＣＤ and S.事業所ＣＤ = :JigyosyoCD"
                                " and S.社会資源ＣＤ = :SigenCD and G.年月 = :TaisyoYM")
                 + (riyosyaKey != nullptr ? QStringLiteral(" and G.ＩＤ番号 = :ID") : QString()));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(claim.JigyosyoCD);
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    query.parameter(QStringLiteral("TaisyoYM")).setInteger(claim.TeikyoYM);
    if (riyosyaKey != nullptr)
        query.parameter(QStringLiteral("ID")).setText(*riyosyaKey);
    query.open();
    for (; !query.eof(); query.next())
        outside.insert(query.field(0).asText());
    query.close();
    return outside;
}

// Whether the office keeps the recipient's month outside benefit management; a run reads
// the office's recipients once for all its slips, a slip made alone asks for its recipient.
bool outsideBenefitManagement(db::Query& query, TClaimRunContext* run, const TClaimKey& claim, int sigenCD,
                              bool& outside)
{
    // The return value tells only whether the read worked; the answer itself comes back in
    // outside, which the caller may use only after true.
    return claims::writeStep(QStringLiteral("M3025"), claims::claimCalcCaption(), QStringLiteral("月間給付管理外"), [&] {
        const QString key = claims::riyosyaKey(claim.RiyosyaID);
        if (run == nullptr) {
            outside = readOutsideBenefitManagement(query, claim, sigenCD, &key).contains(key);
            return;
        }
        // The recipient is not part of the memo key because the kept set covers the whole office.
        // The first slip of a month, resource and office reads it, and the later ones only look up
        // their own key. Adding a condition on the recipient to this read would give later slips a
        // wrong answer.
        const TClaimRunContext::MonthResourceOffice memoKey{claim.TeikyoYM, sigenCD, claim.JigyosyoCD};
        const QSet<QString>* known = run->OutsideBenefitManagement.Find(memoKey);
        if (known == nullptr)
            known = &run->OutsideBenefitManagement.Keep(memoKey,
                                                        readOutsideBenefitManagement(query, claim, sigenCD, nullptr));
        outside = known->contains(key);
    });
}

// Fills only the care manager part of the header. Itaku decides in the save whether the four
// fields after it are written at all, so they must come from the same lookup as the flag.
void setCareManager(const TTantoCareManager& manager, TKyufuHeader& header)
{
    header.SyokuinCD = manager.SyokuinCD;
    header.SienSenmoninNo = manager.SenmoninNo;
    header.Itaku = manager.Itaku;
    header.ItakuJigyosyoCD = manager.ItakuJigyosyoCD;
    header.ItakuJigyosyoNo = manager.ItakuJigyosyoNo;
    header.ItakuSenmoninNo = manager.ItakuSenmoninNo;
    header.ItakuSyokuinCD = manager.ItakuSyokuinCD;
}

} // namespace

// Looks up the plan's author and the care manager, loads the month's plan lines, then fills either
// a short-stay slip (form 11) or a visit and day slip (other forms) and hands it to the matching
// save. The recipient must already carry the limits and periods of the month, since both branches
// copy them into the header. False comes from the first step that fails, and nothing is saved
// before the last one.
bool TKyufKanriInfo::Make(const TKyufKanriBuild& build, TRiyosyaInfo& recipient, const TClaimKey& claim,
                          bool shortStay) const
{
    const QString key = claims::riyosyaKey(claim.RiyosyaID);
    // The month is a number of the form yyyymm: 202404 / 100 gives 2024 and 202404 % 100 gives 4,
    // so first is 1 April 2024 and last is 30 April 2024.
    const rtl::TDateTime first = rtl::encodeDate(claim.TeikyoYM / 100, claim.TeikyoYM % 100, 1);
    const rtl::TDateTime last = rtl::lastDayOfMonth(first);

    TKeikakuSakuseisya author;
    // The office is an input of the lookup. SigenCD and Kind are used only after it has run, so
    // the care manager lookup and the plan load cannot move above it.
    author.JigyosyoCD = claim.JigyosyoCD;
    if (!fRunKeikakuSakuseisya(build.CheckRun.run, build.Query1, claim.TeikyoYM, key, author))
        return false;
    TTantoCareManager manager;
    if (!fRunCareManager(build.CheckRun.run, build.Context, build.Master, build.Query1, claim.JigyosyoCD, author.SigenCD,
                         key, first, last, manager))
        return false;

    const int planResource = isCarePlanResource(author.SigenCD) ? author.SigenCD : 600;
    TOwnedList<TTimeData> lines;
    if (!carecalc::loadTimeList(build.RecipientRows, build.Query1, build.Query2, planResource, -1, key, first, last, 2,
                                build.Master, 1, recipient, lines, build.Context,
                                build.CheckRun.run != nullptr ? &build.CheckRun.run->Pump : nullptr))
        return false;
    // Tests the author's own resource and not planResource, so that the fallback to 600 does not
    // lead to a lookup for a resource the author does not have.
    if (isCarePlanResource(author.SigenCD)) {
        bool outside = false;
        if (!outsideBenefitManagement(build.Query1, build.CheckRun.run, claim, author.SigenCD, outside))
            return false;
        // Only the lines are dropped. The slip is still built and saved from the empty list, so
        // the save can still remove the rows of an earlier slip.
        if (outside)
            lines.clear();
    }
    for (const auto& line : lines)
        line->SyukeiTaisyo = 1;

    // Form 11 takes the short-stay limit and period, and its creation codes are fixed at 1. It
    // returns from this block, so no care manager is put into its header.
    if (claim.YosikiCD == 11) {
        TTKyufuKanri slip;
        if (!fMakeTKyufuKanriRep(build.Query1, recipient, build.Master, lines, slip.Rep, 2, priceMonthsOf(build.CheckRun.run),
                                 priorityMonthsOf(build.CheckRun.run), shortStayDaysOf(build.CheckRun.run)))
            return false;
        slip.Header.SikyuGendo = QString::number(recipient.TankiGendo);
        slip.Header.GendoStart = recipient.TankiKanriFrom;
        slip.Header.GendoEnd = recipient.TankiKanriTo;
        slip.Header.SakuseiKbn = 1;
        slip.Header.KeikakuSakuseiKbn = 1;
        // Needs the limit period of the recipient, and a count of -1 (no matching earlier slip)
        // travels as the text "-1" to the save, which passes it through
        // claims::integerMinusOneNull.
        slip.Rep.ZengetuKeikakuNissu = QString::number(
            GetZengetuNisu(build.Query1, build.Hoken, claim.SkNengetsu, recipient.TankiKanriFrom, recipient.TankiKanriTo,
                           claim.RiyosyaID, claim.JigyosyoCD, claim.TeikyoYM));
        // Fresh means the run has already cleared the slip's rows, so the delete is skipped;
        // otherwise it has to run, or the old lines would stay beside the new ones.
        return fSaveKyufuKanriT(build.CheckRun, build.Query1, build.Query2, build.Query3, build.Hoken, claim, slip,
                                shortStay, !build.Fresh);
    }

    THKyufuKanri slip;
    if (!fMakeKyufuKanriRep(build.Query1, recipient, build.Master, lines, slip.Rep, 2, claim.YosikiCD,
                            priceMonthsOf(build.CheckRun.run), priorityMonthsOf(build.CheckRun.run),
                            shortStayDaysOf(build.CheckRun.run)))
        return false;
    // A recipient who is only eligible for the community programme (care level 10) has the
    // guideline amount of that level as the limit.
    const int limit = recipient.YokaigoKbnCD == 10 ? LoadKubunGendoMeyasu(build.Query1, 10, first)
                                                  : recipient.HomonTusyoGendo;
    slip.Header.SikyuGendo = QString::number(limit);
    slip.Header.GendoStart = recipient.HomonTusyoFrom;
    slip.Header.GendoEnd = recipient.HomonTusyoTo;
    slip.Header.SakuseiKbn = 1;
    // The care manager was looked up for every month, but is put into the header only for service
    // months that pass this check.
    if (fChkSinTeikyo200604(claim.TeikyoYM))
        setCareManager(manager, slip.Header);
    // Unlike form 11, the kind comes from the author lookup. The monthly summary later takes the
    // lowest of these codes over the office's visit and day slips.
    slip.Header.KeikakuSakuseiKbn = author.Kind;
    return fSaveKyufuKanriH(build.CheckRun, build.Query1, build.Query2, build.Query3, build.Hoken, claim, slip,
                            shortStay, !build.Fresh);
}
