/*
 * Divides a recipient's home-service units between the part within the limits and the part over
 * them, and prices the result line by line. The priority makers put the agencies in order, and
 * fHoumonWarifuri follows that order when it takes off first the per-type excess and then the
 * benefit-limit excess. fHoumonSyukei turns the split into cost, benefit and the recipient's
 * share. The steps pass their results on through the lines and the THSyukei totals, which they
 * change in place, so a priority list must be ready before units are allocated.
 */
#include "calc/VisitAllocation.h"

#include "calc/FeeRevisionDates.h"
#include "calc/SummaryArithmetic.h"
#include "framework/business/CalcHelpers.h"
#include "framework/business/MasterInfo.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

using calcsum::percentTruncated;
using calcsum::yenOf;

namespace {

bool isNamedRateService(const QString& name)
{
    return calcsum::isNamedRateService(name);
}

// Resources of one service type; short-stay resources of one kind count as one type from
// 2002-01 on.
bool sameType(int a, int b, bool normalise)
{
    if (normalise)
        return TMasterInfo::NormalizeTankiSigenCD(a) == TMasterInfo::NormalizeTankiSigenCD(b);
    return a == b;
}

// An unknown office gives 0, as does a TajiKbn that is not a number, so such an office sorts ahead
// of those with a positive value.
int tajiKbnOf(const TMasterInfo& master, int kikanCD)
{
    const TKikan* kikan = master.FindKikan(kikanCD);
    return kikan != nullptr ? rtl::toIntDef(kikan->TajiKbn, 0) : 0;
}

// Fills only what every kind of entry shares. Tanka, SigenCD and TajiKbn are left to the caller,
// and fYusenHokan leaves them as constructed.
std::unique_ptr<TYusen> newYusen(const TMasterInfo& master, int juni, int kikanCD, int tanisu)
{
    auto yusen = std::make_unique<TYusen>();
    yusen->Juni = juni;
    yusen->KikanCD = kikanCD;
    yusen->JigyosyoName = master.GetJigyosyoName(kikanCD);
    yusen->SentakuFlag = true;
    yusen->Tanisu = tanisu;
    return yusen;
}

// The benefit-limit split of the home-service part: what is left after the per-type cut,
// within the limit up to the limit, the rest over it.
void splitAtBenefitLimit(THSyukei& houmon)
{
    // With 17,000 units, 500 over the per-type limits and a limit of 16,000, 16,500 remain: 16,000
    // within and 500 over. The two parts always add up to SyuruiGoTanisu.
    houmon.SyuruiGoTanisu = houmon.TaisyoTanisu - houmon.SyuruiChoka;
    if (houmon.SyuruiGoTanisu > houmon.HoumonGendo) {
        houmon.GendoNaiTanisu = houmon.HoumonGendo;
        houmon.ChokaTanisu = houmon.SyuruiGoTanisu - houmon.HoumonGendo;
    } else {
        houmon.GendoNaiTanisu = houmon.SyuruiGoTanisu;
        houmon.ChokaTanisu = 0;
    }
}

// The units of a service-provision addition (code) of an office and resource that fall on
// visits after the office has reached its within-limit units. Marks each schedule line of
// the office within (1) or beyond (2) the limit and its last repetition counted within.
int taiseiKasanChoka(const QString& jigyosyoNo, int sigenCD, const QString& kasanCD,
                     TOwnedList<TTimeData>& timeList, const TMasterInfo& master,
                     const TSyukeiInfo& summary, const TRiyosyaInfo& recipient)
{
    // Returns before any schedule line is marked, so GendoKbn and GendoKaisu keep their values for
    // such a resource.
    if (master.IsTaniKbn5(sigenCD))
        return 0;
    std::vector<TTimeData*> lines;
    for (const auto& line : timeList) {
        // Offices are matched by number, not by KikanCD, so the lines of several KikanCD values
        // that share one number are counted together.
        if (line->SigenCD == sigenCD && master.GetJigyosyoNo(line->KikanCD) == jigyosyoNo)
            lines.push_back(line.get());
    }
    const auto startOf = [](const TTimeData* line) {
        // Hour and minute are joined as text before conversion: "09" and "30" give 930. A blank
        // time gives 0 and comes first on its date.
        return rtl::toIntDef(line->StartHour + line->StartMin, 0);
    };
    // The units are added up in order of time, so this order decides which visits fall beyond the
    // limit. Lines equal in all three keys keep their order in the list.
    std::stable_sort(lines.begin(), lines.end(), [&](const TTimeData* a, const TTimeData* b) {
        return std::make_tuple(a->Date, startOf(a), a->StartTimeEdaNo)
               < std::make_tuple(b->Date, startOf(b), b->StartTimeEdaNo);
    });

    // Named-rate services are excluded from the limit here because the loop below does not count
    // them either; both sides must measure the same units.
    const int limit = fGetJigyosyoGendoNaiTanisu(jigyosyoNo, sigenCD, master, true, summary,
                                                 recipient);
    qint64 running = 0;
    int answer = 0;
    bool reached = false;
    std::set<QString> monthlyCounted;
    for (TTimeData* line : lines) {
        // These lines neither use up the limit nor get marked. fGetJigyosyoGendoNaiTanisu leaves
        // out the same two values when it adds up the limit.
        if (line->HokenTaisyo == 2 || line->HokenTaisyo == 4)
            continue;
        // The flag still shows the state before this line, so a line during which the limit is
        // found to be reached keeps 1, and GendoKaisu tells how far it counts. A GendoKaisu of -1
        // means that no repetition counts within.
        line->GendoKbn = reached ? 2 : 1;
        line->GendoKaisu = -1;
        int maxKaisu = 0;
        for (const auto& service : line->ServiceList)
            maxKaisu = std::max(maxKaisu, service->Kaisu);
        // The limit is tested before the units of a repetition are added, so the repetition that
        // crosses it still counts as within. With a limit of 1,000 and 400 units each time,
        // repetitions 0, 1 and 2 start at 0, 400 and 800 and are within; repetition 3 starts at
        // 1,200 and is beyond.
        for (int kaisu = 0; kaisu <= maxKaisu; ++kaisu) {
            if (running < limit)
                line->GendoKaisu = kaisu;
            else
                reached = true;
            for (const auto& service : line->ServiceList) {
                if (service->Kaisu != kaisu)
                    continue;
                const TKaigoService* care =
                    master.GetKaigoService(sigenCD, service->ServiceCode, master.TukiDate);
                // A code with this unit counts once for the whole run, at its earliest occurrence.
                // The set therefore lives outside the loop over the lines.
                if (care != nullptr && care->SanteiTani == QLatin1String("03")) {
                    if (!monthlyCounted.insert(service->ServiceCode).second)
                        continue;
                }
                if (isNamedRateService(service->ServiceName))
                    continue;
                // Units with another GendoGai do not use up the limit, yet they still go into the
                // answer when they belong to the requested addition.
                if (service->GendoGai == 0)
                    running += service->Tanni2;
                if (reached && service->ServiceCode == kasanCD)
                    answer += service->Tanni2;
            }
        }
    }
    return answer;
}

} // namespace

// Codes accepted here get no priority entry of their own in fYusenJuniMake and take no part in
// either cut of fHoumonWarifuri. A code the master does not know on TukiDate is not accepted.
bool fIsRituService(const TMasterInfo& master, int sigenCD, const QString& serviceCD)
{
    const TKaigoService* care = master.GetKaigoService(sigenCD, serviceCD, master.TukiDate);
    if (care == nullptr)
        return false;
    return care->Yobi51 == QLatin1String("2")
           || (care->TokubetuTiikiKasan == QLatin1String("2")
               && care->TanisuSikibetu == QLatin1String("03"));
}

int fYusenJuniMake(const TMasterInfo& master, TOwnedList<THSyukeiMeisai>& syukeiList,
                   TOwnedList<TYusen>& yusenList)
{
    // The exchange sort the priorities have always been made with: the order of lines of
    // one agency follows from it, and the first line of each agency names its priority.
    for (std::size_t i = 0; i < syukeiList.size(); ++i) {
        // Equal agencies can change places here, so a stable sort would give another result:
        // agencies 2 (first line), 2 (second line), 1 become 1, 2 (second line), 2 (first line).
        for (std::size_t j = i + 1; j < syukeiList.size(); ++j) {
            if (syukeiList[j]->KikanCD < syukeiList[i]->KikanCD)
                std::swap(syukeiList[i], syukeiList[j]);
        }
    }
    int previous = 0;
    int position = 0;
    for (const auto& line : syukeiList) {
        // Skipped lines and repeated agencies are counted too, so Juni can have gaps: agencies 5,
        // 5, 7 get 1 and 3.
        ++position;
        if (fIsRituService(master, line->SigenCD, line->ServiceCD))
            continue;
        // Comparing with the previous line is enough because the sort has brought the lines of an
        // agency together. Leading lines with KikanCD 0 get no entry.
        if (line->KikanCD != previous) {
            auto yusen = newYusen(master, position, line->KikanCD, line->SoTanisu);
            yusen->Tanka = line->Tanka;
            yusen->SigenCD = line->SigenCD;
            yusen->TajiKbn = tajiKbnOf(master, line->KikanCD);
            yusenList.push_back(std::move(yusen));
        }
        previous = line->KikanCD;
    }
    // Only the order of the list changes; Juni keeps the line position. The allocation follows the
    // list order, so the entries put first give up units first. Mode 2 compares Tanka before
    // TajiKbn, mode 3 the other way round; other modes keep the agency order.
    if (master.ChokaYusen == 2) {
        std::stable_sort(yusenList.begin(), yusenList.end(), [](const auto& a, const auto& b) {
            return std::tie(a->Tanka, a->TajiKbn, a->SigenCD, a->KikanCD)
                   < std::tie(b->Tanka, b->TajiKbn, b->SigenCD, b->KikanCD);
        });
    } else if (master.ChokaYusen == 3) {
        std::stable_sort(yusenList.begin(), yusenList.end(), [](const auto& a, const auto& b) {
            return std::tie(a->TajiKbn, a->Tanka, a->SigenCD, a->KikanCD)
                   < std::tie(b->TajiKbn, b->Tanka, b->SigenCD, b->KikanCD);
        });
    }
    return 1;
}

int fTYusenJuniMake(const TMasterInfo& master, TOwnedList<TTSyukeiMeisai>& meisaiList,
                    TOwnedList<TYusen>& yusenList)
{
    // Puts the details with the most GendoNaiNissu first, and rearranges the caller's list in
    // doing so.
    for (std::size_t i = 0; i < meisaiList.size(); ++i) {
        for (std::size_t j = i + 1; j < meisaiList.size(); ++j) {
            if (meisaiList[j]->GendoNaiNissu > meisaiList[i]->GendoNaiNissu)
                std::swap(meisaiList[i], meisaiList[j]);
        }
    }
    QString previous;
    int position = 0;
    for (const auto& detail : meisaiList) {
        ++position;
        if (detail->JigyosyoNo != previous) {
            auto yusen = newYusen(master, position, detail->KikanCD, detail->Tanisu);
            // KikanCD was needed only to look up the name. These entries are identified by
            // JigyosyoNo instead.
            yusen->KikanCD = 0;
            yusen->JigyosyoNo = detail->JigyosyoNo;
            yusenList.push_back(std::move(yusen));
        }
        previous = detail->JigyosyoNo;
    }
    return 1;
}

// Completes an existing list with the agencies it lacks, such as one whose lines were all skipped
// by fYusenJuniMake. They go to the end and so carry excess last. An empty list stays empty.
void fYusenHokan(const TMasterInfo& master, TOwnedList<TYusen>& yusenList,
                 const TOwnedList<THSyukeiMeisai>& syukeiList)
{
    if (yusenList.empty())
        return;
    for (const auto& line : syukeiList) {
        // The search includes entries added in this loop, so several lines of a missing agency
        // still add just one entry.
        const bool known = std::any_of(yusenList.cbegin(), yusenList.cend(), [&](const auto& y) {
            return y->KikanCD == line->KikanCD;
        });
        if (!known) {
            const int juni = static_cast<int>(yusenList.size()) + 1;
            yusenList.push_back(newYusen(master, juni, line->KikanCD, line->SoTanisu));
        }
    }
}

int fGetJigyosyoGendoNaiTanisu(const QString& jigyosyoNo, int sigenCD,
                               const TMasterInfo& master, bool exclude,
                               const TSyukeiInfo& summary, const TRiyosyaInfo& recipient)
{
    std::vector<const THSyukeiMeisai*> lines;
    for (const auto& line : summary.HSyukei.SyukeiList) {
        if (line->JigyosyoNo == jigyosyoNo && line->SigenCD == sigenCD
            && line->HokenTaisyoKbn != 2 && line->HokenTaisyoKbn != 4 && line->GendoFlag == 0)
            lines.push_back(line.get());
    }
    qint64 start = 0;
    // When planned units are in use and found, they replace the sum of the lines altogether, even
    // if they are 0.
    const TKeikakuTani* planned =
        master.KeikakuTaniFlag ? recipient.FindKeikakuTani(jigyosyoNo, sigenCD) : nullptr;
    if (planned != nullptr) {
        start = planned->KeikakuTanisu;
    } else {
        for (const THSyukeiMeisai* line : lines)
            start += line->GendoNaiTanisu;
    }
    if (!exclude || start == 0)
        return static_cast<int>(start);
    qint64 excluded = 0;
    for (const THSyukeiMeisai* line : lines) {
        if (isNamedRateService(line->ServiceName))
            excluded += line->GendoNaiTanisu + line->ChokaTanisu;
    }
    return static_cast<int>(start - excluded);
}

// Expects TaisyoTanisu, SyuruiChoka and HoumonGendo to be filled in. Only agencies in yusenList
// can carry excess, in the order of that list.
bool fHoumonWarifuri(THSyukei& houmon, const TOwnedList<TSyuruiSyukei>& syuruiList,
                     const TOwnedList<TYusen>& yusenList,
                     TOwnedList<THSyukeiMeisai>& syukeiList, const TMasterInfo& master,
                     rtl::TDateTime month)
{
    const bool normalise = fChkSinTeikyo(calcsum::monthKey(month));

    // 1. Units over a per-type limit come off the lines of that type, agency by agency.
    for (const auto& total : syuruiList) {
        int rest = total->ChokaTanisu;
        for (const auto& yusen : yusenList) {
            for (const auto& line : syukeiList) {
                const bool equal = sameType(line->SigenCD, total->SigenCD, normalise);
                if (equal && total->Gendo == 0) {
                    // All the line's units are given back within; whatever an earlier
                    // pricing moved over the limit is moved again from these, not added
                    // on top of them.
                    line->HaibunTanisu = line->SoTanisu;
                    line->GendoNaiTanisu = line->SoTanisu;
                    line->ChokaTanisu = 0;
                    continue;
                }
                // Lines of a limited type are not refilled here: the cut comes off the
                // HaibunTanisu they arrive with, which must be set beforehand.
                if (!equal || line->KikanCD != yusen->KikanCD || line->GendoFlag != 0
                    || line->HaibunTanisu == 0
                    || fIsRituService(master, line->SigenCD, line->ServiceCD))
                    continue;
                if (rest == 0)
                    break;
                // With 500 units to take off and lines of 300 and 400, the first line loses all
                // 300 and the second 200, keeping 200 for the benefit limit.
                if (line->HaibunTanisu > rest) {
                    line->SyuruiChokaTanisu = rest;
                    line->HaibunTanisu -= rest;
                    rest = 0;
                    line->GendoNaiTanisu = line->HaibunTanisu;
                } else {
                    line->SyuruiChokaTanisu = line->HaibunTanisu;
                    rest -= line->HaibunTanisu;
                    line->HaibunTanisu = 0;
                    line->GendoNaiTanisu = 0;
                }
            }
        }
    }

    // 2. The benefit limit.
    splitAtBenefitLimit(houmon);
    int over = houmon.ChokaTanisu;

    // 3. Within an agency, composite codes and then higher codes carry the excess first.
    std::vector<THSyukeiMeisai*> work;
    for (const auto& line : syukeiList) {
        const TKaigoService* care =
            master.GetKaigoService(line->SigenCD, line->ServiceCD, master.TukiDate);
        line->GoseiKbn = care != nullptr ? rtl::toIntDef(care->GoseiSikibetuKbn, 0) : 0;
        // Sorting these pointers leaves the caller's list in its own order while the changes still
        // reach its lines.
        work.push_back(line.get());
    }
    std::stable_sort(work.begin(), work.end(), [](const THSyukeiMeisai* a, const THSyukeiMeisai* b) {
        if (a->KikanCD != b->KikanCD)
            return a->KikanCD < b->KikanCD;
        if (a->GoseiKbn != b->GoseiKbn)
            return a->GoseiKbn > b->GoseiKbn;
        return fStrCompare(a->ServiceCD, b->ServiceCD) > 0;
    });

    // 4. Units over the benefit limit, agency by agency in priority order.
    for (const auto& yusen : yusenList) {
        for (THSyukeiMeisai* line : work) {
            if (fIsRituService(master, line->SigenCD, line->ServiceCD))
                continue;
            // Comes before the agency test, so a line with nothing left to allocate loses an
            // earlier over part whichever agency's turn it is.
            if (line->HaibunTanisu == 0)
                line->ChokaTanisu = 0;
            if (line->KikanCD != yusen->KikanCD || line->GendoFlag != 0
                || line->GendoNaiTanisu == 0)
                continue;
            if (over > 0 && line->HaibunTanisu != 0) {
                // With 500 over and lines of 300 and 400, the first goes over entirely and the
                // second keeps 200 within and 200 over.
                if (over > line->HaibunTanisu) {
                    line->GendoNaiTanisu = 0;
                    line->ChokaTanisu = line->HaibunTanisu;
                } else {
                    line->GendoNaiTanisu = line->HaibunTanisu - over;
                    line->ChokaTanisu = over;
                }
                over -= line->ChokaTanisu;
            } else {
                // Once the excess is used up, the remaining lines get all their allocated units
                // back within, which clears what an earlier run left.
                line->GendoNaiTanisu = line->HaibunTanisu;
                line->ChokaTanisu = 0;
            }
        }
    }
    return true;
}

bool fHoumonSyukei(TSyukeiInfo& summary, TOwnedList<THSyukeiMeisai>& syukeiList,
                   TOwnedList<TTimeData>& timeList, const TRiyosyaInfo& recipient,
                   int syuruiChoka, int coPayRate, bool reset, bool exemptExcess,
                   const TMasterInfo& master)
{
    THSyukei& houmon = summary.HSyukei;
    houmon.SyuruiChoka = syuruiChoka;
    splitAtBenefitLimit(houmon);
    // Without a reset, the cost and benefit of this call are added to the totals already there.
    if (reset) {
        houmon.HiyoGokei = 0;
        houmon.KyufuGokei = 0;
        houmon.FutanGokei = 0;
        houmon.ZengakuGokei = 0;
    }
    const bool normalise = fChkSinTeikyo(calcsum::monthKey(summary.TeikyoTuki));
    const int benefitRate = 100 - coPayRate;

    for (const auto& line : syukeiList) {
        if (!reset) {
            const bool limitedType =
                std::any_of(summary.SyuruiSyukeiList.cbegin(), summary.SyuruiSyukeiList.cend(),
                            [&](const auto& total) {
                                return total->Gendo > 0
                                       && sameType(line->SigenCD, total->SigenCD, normalise);
                            });
            if (limitedType && line->GendoFlag == 0) {
                line->SyuruiChokaTanisu += houmon.ChokaGokei;
                line->HaibunTanisu = line->SoTanisu;
            }
            if (!fIsRituService(master, line->SigenCD, line->ServiceCD) && line->GendoFlag == 0)
                line->ChokaTanisu += houmon.ChokaTanisu;
            const int within = line->SoTanisu - line->ChokaTanisu;
            line->GendoNaiTanisu = within > 0 ? within : line->SoTanisu;
        }
        const bool taisei = master.IsTaiseiKasan(line->SigenCD, line->ServiceCD);
        if (taisei && line->HokenTaisyoKbn != 2) {
            // The limit behind this figure is read from the lines in summary, so their split must
            // already be in place. The call also marks the schedule lines. With 300 units in total
            // and 60 beyond, 240 stay within.
            line->ChokaTanisu = taiseiKasanChoka(line->JigyosyoNo, line->SigenCD, line->ServiceCD,
                                                 timeList, master, summary, recipient);
            // Taken from the line's total, not from what an earlier pass left: the summary
            // and the allocation completion both price the lines, and the over part must
            // not come off twice.
            line->GendoNaiTanisu = line->SoTanisu - line->ChokaTanisu;
        }
        // A line outside the limit follows its office: when the office has no units within for
        // this resource, the line's units move over as well.
        if (line->GendoFlag != 0 && !taisei && exemptExcess
            && fGetJigyosyoGendoNaiTanisu(line->JigyosyoNo, line->SigenCD, master, false,
                                          summary, recipient)
                   == 0) {
            line->ChokaTanisu += line->GendoNaiTanisu;
            line->GendoNaiTanisu = 0;
        }

        line->HiyoGaku = yenOf(line->GendoNaiTanisu, line->Tanka);
        // The last rule that applies wins: the general rate (90 for a co-payment of 10), then the
        // code's own rate on KijyunDate if it has one, then the recipient's rate for resources of
        // IsSeidoKbn2.
        line->KyufuRitu = benefitRate;
        const TKaigoService* care =
            master.GetKaigoService(line->SigenCD, line->ServiceCD, recipient.KijyunDate);
        if (care != nullptr && !care->KyufuRitu.isEmpty())
            line->KyufuRitu = rtl::toIntDef(care->KyufuRitu, 0);
        if (master.IsSeidoKbn2(line->SigenCD))
            line->KyufuRitu = recipient.KyufuRitu;
        line->KyufuGaku = percentTruncated(line->HiyoGaku, line->KyufuRitu);
        // Taken as the remainder, so benefit and share always add up to the cost and any rounding
        // of the benefit falls to the share.
        line->FutanGaku = line->HiyoGaku - line->KyufuGaku;
        // The recipient pays in full for both kinds of excess: 200 units over the type limit and
        // 100 over the benefit limit are priced as 300. The sum is widened before adding so that
        // it cannot overflow an int.
        if (line->HokenTaisyoKbn == 1)
            line->ZengakuFutan =
                yenOf(qint64(line->SyuruiChokaTanisu) + line->ChokaTanisu, line->Tanka);
        else
            // Insurance covers none of such a line: the recipient pays all its units, also
            // those moved over the limit above.
            line->ZengakuFutan =
                yenOf(qint64(line->GendoNaiTanisu) + line->ChokaTanisu, line->Tanka);

        houmon.HiyoGokei += line->HiyoGaku;
        houmon.KyufuGokei += line->KyufuGaku;
    }

    // The user's share of the units within the limit is rounded as a whole: 4,005 units at
    // 90 % leave 400.5, which is 400, not 4,005 less the rounded 3,604.5.
    houmon.FutanTanisu = static_cast<int>(
        calcsum::divRoundHalfEven(qint64(houmon.GendoNaiTanisu) * (100 - benefitRate), 100));
    // Set after the loop because, without a reset, the loop still reads the value that was there
    // before this call.
    houmon.ChokaGokei = houmon.ChokaTanisu + houmon.SyuruiChoka;
    return true;
}
