#include "calc/MonthlyCalculation.h"

#include "calc/ServiceUnits.h"
#include "calc/SummaryArithmetic.h"
#include "framework/business/MasterInfo.h"

namespace {

// The one process-wide flag of the library: set only while fCalcSantei_NoClearTime runs.
bool noClearTime = false;

class NoClearTimeScope {
public:
    NoClearTimeScope() { noClearTime = true; }
    ~NoClearTimeScope() { noClearTime = false; }
    NoClearTimeScope(const NoClearTimeScope&) = delete;
    NoClearTimeScope& operator=(const NoClearTimeScope&) = delete;
};

TSanteiLinks libraryLinks()
{
    TSanteiLinks links;
    links.CalcTensu = [](TRiyosyaInfo& recipient, TMasterInfo& master, TTimeData& line,
                         TOwnedList<TTokuchiService>& additions) {
        return fCalcTensu(recipient, master, line, additions);
    };
    return links;
}

} // namespace

bool fIsNoClearTime()
{
    return noClearTime;
}

bool fCalcSantei(TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo* summary,
                 TOwnedList<TTimeData>& timeList, rtl::TDateTime month,
                 const TSanteiLinks& links)
{
    // The additions live for this call only; the list frees them however the call ends.
    TOwnedList<TTokuchiService> additions;
    recipient.SetReigaiHiwariFromList(master, timeList, month);
    for (const auto& line : timeList) {
        if (!calcsum::inMonth(line->Date, month))
            continue;
        if (line->SyukeiTaisyo != 1 && line->SyukeiTaisyo != 2)
            continue;
        // A line whose calculation fails keeps what the unit calculation left in it.
        links.CalcTensu(recipient, master, *line, additions);
    }
    if (summary == nullptr)
        return true;
    summary->TeikyoTuki = recipient.KijyunDate;
    return fGetSyukeiInfo(recipient, timeList, master, *summary, additions, links.Syukei);
}

bool fCalcSantei_NoClearTime(TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo* summary,
                             TOwnedList<TTimeData>& timeList, rtl::TDateTime month,
                             const TSanteiLinks& links)
{
    const NoClearTimeScope scope;
    return fCalcSantei(recipient, master, summary, timeList, month, links);
}

bool fCalcSantei(TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo* summary,
                 TOwnedList<TTimeData>& timeList, rtl::TDateTime month)
{
    return fCalcSantei(recipient, master, summary, timeList, month, libraryLinks());
}

bool fCalcSantei_NoClearTime(TRiyosyaInfo& recipient, TMasterInfo& master, TSyukeiInfo* summary,
                             TOwnedList<TTimeData>& timeList, rtl::TDateTime month)
{
    return fCalcSantei_NoClearTime(recipient, master, summary, timeList, month, libraryLinks());
}
