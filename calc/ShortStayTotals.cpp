/*
 * Turns counted short-stay days and other-service units into costs, user shares and per-type
 * totals. The short-stay details are priced one by one, whereas the charge for other services is
 * worked out on groups of the same office and resource. Both calculations take the unit price from
 * the master and add to the same per-type list, which is searched by resource. Totals are added to
 * what the records already hold, so a repeated run on the same summary counts twice unless they
 * are reset first.
 */
#include "calc/ShortStayTotals.h"

#include "calc/SummaryArithmetic.h"
#include "framework/business/CalcHelpers.h"
#include "framework/business/MasterInfo.h"

#include <algorithm>

using calcsum::yenOf;
using calcsum::percentTruncated;
using calcsum::divRoundHalfAway;
using calcsum::divRoundHalfEven;

// The limit is used only on creation; an existing total keeps the one it has. The list holds
// pointers, so the returned reference stays valid when later totals are appended.
TSyuruiSyukei& fFindOrAddSyuruiSyukei(TOwnedList<TSyuruiSyukei>& syuruiList, int sigenCD,
                                      int gendo)
{
    for (const auto& total : syuruiList) {
        if (total->SigenCD == sigenCD)
            return *total;
    }
    auto total = std::make_unique<TSyuruiSyukei>();
    total->SigenCD = sigenCD;
    total->Gendo = gendo;
    syuruiList.push_back(std::move(total));
    return *syuruiList.back();
}

// Each matching line counts as one day, with no check for two lines on the same date or for the
// line's resource. The counters are not reset here.
bool fTankiGendoGaiGet(const TOwnedList<TTimeData>& timeList, TSyukeiInfo& summary)
{
    TTSyukei& tanki = summary.TSyukei;
    for (const auto& line : timeList) {
        if (!calcsum::inMonth(line->Date, summary.TeikyoTuki))
            continue;
        if (line->SyukeiTaisyo != 1 && line->SyukeiTaisyo != 2)
            continue;
        if (line->KyufuKbn == QLatin1String("0") || line->KyufuKbn == QLatin1String("1"))
            ++tanki.GendoNaiNissu;
        else if (line->KyufuKbn == QLatin1String("2"))
            ++tanki.GendoGaiNissu;
    }
    return true;
}

bool fTankiSyukei(TSyukeiInfo& summary, const TMasterInfo& master, int coPayRate)
{
    const int benefitRate = 100 - coPayRate;
    TTSyukei& tanki = summary.TSyukei;
    // The user-share units add, after each detail, the share of the running within-limit
    // total to the value held so far (earlier details count again), rounded to even each
    // time. Nothing in the library reads the value back.
    for (const auto& detail : tanki.MeisaiList) {
        detail->Tanka = master.GetKikanRitu(detail->SigenCD, detail->KikanCD);
        // A price of -1 itself passes. On false, the details before this one are already in the
        // totals, so the summary is only partly filled.
        if (detail->Tanka < -1)
            return false;
        // With 800 discounted units a day, 5 days within the allowance and 2 beyond give 4000 and
        // 1600 units.
        detail->GendoNaiTanisu = detail->GendoNaiNissu * detail->WaribikiTanisu;
        detail->ChokaTanisu = detail->GendoGaiNissu * detail->WaribikiTanisu;
        detail->HiyoGaku = yenOf(detail->GendoNaiTanisu, detail->Tanka);
        detail->KyufuRitu = benefitRate;
        // The benefit is cut to whole yen and the user share takes the rest, so the two always add
        // up to the cost: of 40,005 yen at 90 percent, 36,004 is benefit and 4,001 user share.
        detail->KyufuGaku = percentTruncated(detail->HiyoGaku, detail->KyufuRitu);
        detail->FutanGaku = detail->HiyoGaku - detail->KyufuGaku;
        detail->ZengakuFutan = yenOf(detail->ChokaTanisu, detail->Tanka);

        tanki.GendoNaiTanisu += detail->GendoNaiTanisu;
        tanki.ChokaTanisu += detail->ChokaTanisu;
        tanki.ChokaTanisu2 += detail->ChokaTanisu;
        tanki.FutanGokei += detail->FutanGaku;
        tanki.ZengakuGokei += detail->ZengakuFutan;

        // At a 10 percent share, details of 4000 and then 1000 units take the value to 400 and
        // then to 400 + 500 = 900.
        const qint64 within = tanki.GendoNaiTanisu;
        tanki.FutanTanisu = static_cast<int>(divRoundHalfEven(
            qint64(tanki.FutanTanisu) * 100 + within * 100 - within * benefitRate, 100));
    }
    for (const auto& detail : tanki.MeisaiList) {
        if (detail->GendoFlag != 0 || detail->KasanFlag != 0)
            continue;
        TSyuruiSyukei& total =
            fFindOrAddSyuruiSyukei(summary.SyuruiSyukeiList, detail->SigenCD, tanki.TankiGendo);
        // For short stays the unit fields of the per-type total hold days, matching the limit in
        // days passed above.
        total.SoTanisu += detail->GendoNaiNissu + detail->GendoGaiNissu;
        total.ChokaTanisu += detail->GendoGaiNissu;
    }
    return true;
}

bool fPSyukeiSyukei(TPSyukei& other, const TMasterInfo& master,
                    TOwnedList<TSyuruiSyukei>& syuruiList, int coPayRate)
{
    const int benefitRate = 100 - coPayRate;
    for (const auto& detail : other.MeisaiList) {
        detail->Tanka = master.GetKikanRitu(detail->SigenCD, detail->KikanCD);
        if (detail->Tanka < -1)
            return false;
        // The benefit is rounded and the share is the remainder: 15 units at 90 percent give 13.5,
        // rounded to 14, and a share of 1.
        detail->FutanTanisu = static_cast<int>(
            detail->SoTanisu
            - divRoundHalfAway(qint64(detail->SoTanisu) * benefitRate, 100));
        detail->HiyoGaku = yenOf(detail->Tanisu, detail->Tanka);
        other.SoTanisu += detail->Tanisu;
    }
    // Worked out afresh on the sum, so it can differ from the details' shares added up: two
    // details of 15 units have 1 each, but 30 units give 3.
    other.FutanTanisu = static_cast<int>(
        other.SoTanisu - divRoundHalfAway(qint64(other.SoTanisu) * benefitRate, 100));

    // The grouping below compares neighbours only and needs this order. The stable sort keeps the
    // services of a group in their previous order; the caller's list itself is rearranged.
    std::stable_sort(other.MeisaiList.begin(), other.MeisaiList.end(),
                     [](const auto& a, const auto& b) {
                         const int byOffice = fStrCompare(a->JigyosyoNo, b->JigyosyoNo);
                         if (byOffice != 0)
                             return byOffice < 0;
                         return a->SigenCD < b->SigenCD;
                     });

    // The charge is worked out once per office and resource, on the group's units, so
    // that truncation happens per claim line, not per service.
    for (std::size_t first = 0; first < other.MeisaiList.size();) {
        std::size_t end = first;
        qint64 units = 0;
        while (end < other.MeisaiList.size()
               && other.MeisaiList[end]->JigyosyoNo == other.MeisaiList[first]->JigyosyoNo
               && other.MeisaiList[end]->SigenCD == other.MeisaiList[first]->SigenCD) {
            units += other.MeisaiList[end]->Tanisu;
            ++end;
        }
        // The last entry's price stands for the group. Truncating once matters: two costs of 105
        // yen at 90 percent would leave the user 11 each, 22 in all, while 210 together leaves 21.
        const qint64 cost = yenOf(units, other.MeisaiList[end - 1]->Tanka);
        const qint64 benefit = percentTruncated(cost, benefitRate);
        other.FutanGokei += cost - benefit;
        first = end;
    }

    for (const auto& detail : other.MeisaiList)
        fFindOrAddSyuruiSyukei(syuruiList, detail->SigenCD, 0).SoTanisu += detail->SoTanisu;
    return true;
}
