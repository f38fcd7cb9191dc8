/*
 * Prices the service lines of one recipient's month and then has the monthly summary built from
 * them. The unit calculation writes its result into the lines and collects rate-based additions in
 * a list on the side; both go on to fGetSyukeiInfo, so the pricing loop has to be finished before
 * the summary starts. The replaceable steps travel in a TSanteiLinks, and the overloads without
 * one take the library's set. The NoClearTime forms run the same calculation under a scope object,
 * whose state fIsNoClearTime reports.
 */
#include "calc/MonthlyCalculation.h"

#include "calc/CalcCallState.h"
#include "calc/ServiceUnits.h"
#include "calc/SummaryArithmetic.h"
#include "calc/UsageSlipAttachment.h"
#include "calc/UsageSlipRows.h"
#include "framework/business/MasterInfo.h"

TSanteiLinks fLibrarySanteiLinks()
{
    TSanteiLinks links;
    // The functions set here capture nothing, so the returned links hold no reference to this call
    // and can be copied or kept by the caller.
    links.CalcTensu = [](TRiyosyaInfo& recipient, TMasterInfo& master, TTimeData& line,
                         TOwnedList<TTokuchiService>& additions) {
        return fCalcTensu(recipient, master, line, additions);
    };
    links.Syukei.AddServiceRows = [](const TTimeData& line, const TMasterInfo& master,
                                     TOwnedList<TServiceTeikyoItem>& rows) {
        return fAddServiceList2(line, master, rows);
    };
    links.Syukei.SortServiceRows = [](TOwnedList<TServiceTeikyoItem>& rows,
                                      TOwnedList<TServiceTeikyoItem>& target,
                                      const TMasterInfo& master) {
        return fRiyoHyoSort(rows, target, master);
    };
    links.Syukei.MakeAttachment = [](const TMasterInfo& master, TSyukeiInfo& summary,
                                     const TRiyosyaInfo& recipient,
                                     TOwnedList<TTimeData>& timeList, TSyukeiInfo& attachment) {
        // The summary needs only the recipient's attachment; the office attachments are
        // made and freed here.
        TOwnedList<TSyukeiInfo> offices;
        return fMakeBetuPrint(master, summary, recipient, timeList, attachment, offices);
    };
    return links;
}

bool fGetSyukeiInfo(TRiyosyaInfo& recipient, TOwnedList<TTimeData>& timeList,
                    const TMasterInfo& master, TSyukeiInfo& summary,
                    TOwnedList<TTokuchiService>& additions)
{
    return fGetSyukeiInfo(recipient, timeList, master, summary, additions,
                          fLibrarySanteiLinks().Syukei);
}

bool fIsNoClearTime()
{
    return carecalc::isNoClearTime();
}

// The summary's result is the one that counts: without a summary the priced lines are the whole
// outcome, and the additions collected on the way are dropped.
bool fCalcSantei(TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo* summary,
                 TOwnedList<TTimeData>& timeList, rtl::TDateTime month,
                 const TSanteiLinks& links)
{
    // The additions live for this call only; the list frees them however the call ends.
    TOwnedList<TTokuchiService> additions;
    recipient.SetReigaiHiwariFromList(master, timeList, month);
    const calcsum::MonthSpan days(month);
    for (const auto& line : timeList) {
        if (!days.contains(line->Date))
            continue;
        if (line->SyukeiTaisyo != 1 && line->SyukeiTaisyo != 2)
            continue;
        // A line whose calculation fails keeps what the unit calculation left in it.
        links.CalcTensu(recipient, master, *line, additions);
    }
    if (summary == nullptr)
        return true;
    // The loop above chose its lines by month, but the summary chooses by TeikyoTuki, which comes
    // from KijyunDate. Both have to lie in the same month for the summary to add up the lines just
    // priced.
    summary->TeikyoTuki = recipient.KijyunDate;
    return fGetSyukeiInfo(recipient, timeList, master, *summary, additions, links.Syukei);
}

bool fCalcSantei_NoClearTime(TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo* summary,
                             TOwnedList<TTimeData>& timeList, rtl::TDateTime month,
                             const TSanteiLinks& links)
{
    // The flag is back as it was however the calculation ends.
    const carecalc::NoClearTimeScope scope;
    return fCalcSantei(recipient, master, summary, timeList, month, links);
}

bool fCalcSantei(TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo* summary,
                 TOwnedList<TTimeData>& timeList, rtl::TDateTime month)
{
    return fCalcSantei(recipient, master, summary, timeList, month, fLibrarySanteiLinks());
}

bool fCalcSantei_NoClearTime(TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo* summary,
                             TOwnedList<TTimeData>& timeList, rtl::TDateTime month)
{
    return fCalcSantei_NoClearTime(recipient, master, summary, timeList, month, fLibrarySanteiLinks());
}
