/*
 * Builds the monthly summary of one recipient from service lines that already carry their units.
 * fGetSyukeiInfo sorts each service into one of three blocks of the summary (HSyukei, TSyukei or
 * PSyukei), then turns the HSyukei details into summary lines, totals them by type, allocates them
 * within the limits and prices them. The steps share the summary record and build on each other's
 * fields, so their order matters: named rates need the complete details, the limits need the type
 * totals, and the rate-based additions need the allocated lines. A step that reports failure ends
 * the build with false and leaves the summary partly filled.
 */
#include "calc/MonthlySummary.h"

#include "calc/FeeRevisionDates.h"
#include "calc/ShortStayTotals.h"
#include "calc/SummaryArithmetic.h"
#include "calc/TimeDataHelpers.h"
#include "calc/VisitAllocation.h"
#include "framework/business/CalcHelpers.h"
#include "framework/business/MasterInfo.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

using calcsum::divRoundHalfAway;
using calcsum::percentTruncated;
using calcsum::yenOf;

namespace {

// A line whose HokenTaisyo is not 1 gets flag 1 whatever its service says, which keeps its units
// out of TaisyoTanisu and out of the per-type totals.
int lineGendoFlag(const TTimeData& line, const TService& service)
{
    return line.HokenTaisyo == 1 ? service.GendoGai : 1;
}

// The same choice of lines as in fCalcSantei, so a line the pricing loop passed over is not
// counted here.
bool isCalcTarget(const TTimeData& line, const calcsum::MonthSpan& month)
{
    return month.contains(line.Date) && (line.SyukeiTaisyo == 1 || line.SyukeiTaisyo == 2);
}

// The detail entry of the same service of the same office and period, if any.
THSyukeiMeisai* findDetail(TSyukeiInfo& summary, const TTimeData& line, const TService& service,
                           const QString& jigyosyoNo)
{
    const int gendoFlag = lineGendoFlag(line, service);
    for (const auto& entry : summary.HSyukei.MeisaiList) {
        // The code compared is service.ServiceCode, while AddHSyukeiMeisai stores its serviceCD
        // argument. The two have to be equal, as they are in fGetSyukeiInfo, or a repeated service
        // would never find its entry. Different per-diem periods or different units make separate
        // entries.
        if (entry->HokenTaisyoKbn == line.HokenTaisyo && entry->ServiceCD == service.ServiceCode
            && entry->GendoFlag == gendoFlag && entry->SigenCD == line.SigenCD
            && entry->ServiceName == service.ServiceName && entry->HiwariKaisi == line.HiwariFrom
            && entry->HiwariSyuryo == line.HiwariTo && entry->JigyosyoNo == jigyosyoNo
            && entry->KikanCD == line.KikanCD && entry->KasanFlag == service.Kasan
            && entry->Tanisu == service.Tanni)
            return entry.get();
    }
    return nullptr;
}

// Merges a detail entry into the summary lines: a line of the same service, agency, office
// and period within the limit takes its units; anything else becomes a line of its own.
bool mergeIntoSyukei(const THSyukeiMeisai& entry, const TMasterInfo& master, THSyukei& houmon)
{
    // Entries flagged as outside the limit and those of the 150 group skip the search, so they
    // stay separate lines even when everything else matches.
    if (entry.GendoFlag == 0 && !TMasterInfo::IsSigenCD150Group(entry.SigenCD)) {
        for (const auto& line : houmon.SyukeiList) {
            if (line->HokenTaisyoKbn == entry.HokenTaisyoKbn && line->GendoFlag == entry.GendoFlag
                && line->SigenCD == entry.SigenCD && line->ServiceCD == entry.ServiceCD
                && line->ServiceName == entry.ServiceName
                && line->HiwariKaisi == entry.HiwariKaisi
                && line->HiwariSyuryo == entry.HiwariSyuryo && line->Tanisu == entry.Tanisu
                && line->KikanCD == entry.KikanCD && line->JigyosyoNo == entry.JigyosyoNo) {
                // Only the total grows; Kaisu and the other fields stay those of the entry that
                // opened the line.
                line->SoTanisu += entry.SoTanisu;
                return true;
            }
        }
    }
    auto line = std::make_unique<THSyukeiMeisai>();
    line->HokenTaisyoKbn = entry.HokenTaisyoKbn;
    line->GendoFlag = entry.GendoFlag;
    line->Tanisu = entry.Tanisu;
    line->Kaisu = entry.Kaisu;
    line->ServiceCD = entry.ServiceCD;
    line->SigenCD = entry.SigenCD;
    line->KikanCD = entry.KikanCD;
    line->JigyosyoNo = entry.JigyosyoNo;
    line->SoTanisu = entry.SoTanisu;
    line->SyuruiChokaTanisu = entry.SyuruiChokaTanisu;
    line->ChokaTanisu = entry.ChokaTanisu;
    line->ServiceName = entry.ServiceName;
    line->KihonServiceCD = entry.KihonServiceCD;
    line->HiwariKaisi = entry.HiwariKaisi;
    line->HiwariSyuryo = entry.HiwariSyuryo;
    line->Tanka = master.GetKikanRitu(entry.SigenCD, entry.KikanCD);
    // A rate service arrives with its amounts worked out, as from addRateAdditions, so they are
    // copied. For other lines the amounts are left to the allocation steps.
    if (fIsRituService(master, entry.SigenCD, entry.ServiceCD)) {
        line->GendoNaiTanisu = entry.GendoNaiTanisu;
        line->HiyoGaku = entry.HiyoGaku;
        line->KyufuRitu = entry.KyufuRitu;
        line->KyufuGaku = entry.KyufuGaku;
        line->FutanGaku = entry.FutanGaku;
        line->ZengakuFutan = entry.ZengakuFutan;
    }
    // The price is read before the move, since line is null afterwards. A Tanka of -1 means no
    // price was found: the line is still appended, but the false result makes the callers stop the
    // build.
    const bool priced = line->Tanka != -1;
    houmon.SyukeiList.push_back(std::move(line));
    return priced;
}

// Rate services named by a mark take their units from the other services of their office
// and resource: the last named entry of a group becomes one count of the service's rate
// applied to the group's base units.
void applyNamedRates(TSyukeiInfo& summary, const TMasterInfo& master,
                     const TRiyosyaInfo& recipient)
{
    using Mark = bool (*)(const QString&);
    // The marks are worked through in this order over the same entries, so units written for one
    // mark can enter the base of a later one when that entry's KasanFlag is 0.
    const Mark marks[] = {&TMasterInfo::IsKyouseigata, &TMasterInfo::IsUwanose,
                          &TMasterInfo::IsTokuteiJigyosyoV, &TMasterInfo::IsSeikatuKoiGenzan};
    auto& entries = summary.HSyukei.MeisaiList;
    // The names the marks look for are in few entries: each entry's names are looked at
    // once, not once for every group of every mark (the loops change no name).
    std::vector<bool> named(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index)
        named[index] = calcsum::isNamedRateService(entries[index]->ServiceName);
    for (const Mark mark : marks) {
        // One office and resource pair forms a group, and the set lets each group through once per
        // mark, at its first entry.
        std::set<std::pair<QString, int>> done;
        for (const auto& e : entries) {
            if (!done.insert({e->JigyosyoNo, e->SigenCD}).second)
                continue;
            THSyukeiMeisai* target = nullptr;
            // The search runs to the end without a break, so with several entries under the mark
            // the last one is taken.
            for (std::size_t index = 0; index < entries.size(); ++index) {
                const auto& other = entries[index];
                if (named[index] && other->JigyosyoNo == e->JigyosyoNo && other->SigenCD == e->SigenCD
                    && mark(other->ServiceName))
                    target = other.get();
            }
            // The base is units times count over the group's entries with KasanFlag 0, without the
            // target itself, so the rate is not applied to its own units. It is summed in 64 bits
            // because the products of a month are multiplied by a rate afterwards.
            qint64 base = 0;
            for (const auto& other : entries) {
                if (other.get() != target && other->JigyosyoNo == e->JigyosyoNo
                    && other->SigenCD == e->SigenCD && other->KasanFlag == 0)
                    base += qint64(other->Tanisu) * other->Kaisu;
            }
            if (target == nullptr)
                continue;
            const TKaigoService* care =
                master.GetKaigoService(target->SigenCD, target->ServiceCD, recipient.KijyunDate);
            if (care == nullptr)
                continue;
            target->Kaisu = 1;
            if (mark == &TMasterInfo::IsUwanose) {
                // Here the master's Tanisu is a rate in ten-thousandths with a floor of one unit.
                // A base of 1234 at 50 gives 6.17, so 6 units; a base of 50 at 50 gives 0.25,
                // which rounds to 0 and is raised to 1.
                const int units = static_cast<int>(
                    std::max<qint64>(1, divRoundHalfAway(base * care->Tanisu, 10000)));
                target->Tanisu = units;
                target->WaribikiTanisu = units;
            } else {
                // For the other marks Tanisu is a percentage without a floor: a base of 1250 at 5
                // gives 62.5, rounded to 63 units.
                const int units = static_cast<int>(divRoundHalfAway(care->Tanisu * base, 100));
                target->Tanisu = units;
                // Both unit fields are written because step 8 prefers WaribikiTanisu when it is
                // not 0; an old value left there would override the new units.
                target->WaribikiTanisu = units;
            }
        }
    }
}

// The per-type totals of the month: the types of the recipient's mode with their limits
// from the last certification.
void buildSyuruiTotals(TSyukeiInfo& summary, const TMasterInfo& master,
                       const TRiyosyaInfo& recipient)
{
    // Totals are created here even for types without a line this month, and in this order, which
    // completeWithoutAttachment relies on when it counts off the first seven.
    auto& totals = summary.SyuruiSyukeiList;
    const bool preventive = master.YoboKbn == QLatin1String("2");
    const auto firstOfType = [&](const QString& code) -> const TSigen* {
        for (const TSigen* sigen : master.TukiSigenList) {
            if (sigen->ServiceSyuruiCode == code)
                return sigen;
        }
        return nullptr;
    };
    // Mode "2" looks for the type codes 61 to 67, the other modes for 11 to 17. A type no resource
    // of the month belongs to gets no total.
    for (int code = 1; code <= 7; ++code) {
        const QString text = QString::number((preventive ? 60 : 10) + code);
        if (const TSigen* sigen = firstOfType(text))
            fFindOrAddSyuruiSyukei(totals, sigen->SigenCD, 0);
    }
    if (fChkSinTeikyo(calcsum::monthKey(recipient.KijyunDate))) {
        // Mode "1" adds the types 21 to 23 and mode "2" the types 24 to 26; another mode adds
        // none. The resource codes are normalized first, so step 11 finds these totals by the same
        // normalized code.
        const int from = master.YoboKbn == QLatin1String("1") ? 21 : 24;
        if (master.YoboKbn == QLatin1String("1") || master.YoboKbn == QLatin1String("2")) {
            for (int code = from; code < from + 3; ++code) {
                if (const TSigen* sigen = firstOfType(QString::number(code)))
                    fFindOrAddSyuruiSyukei(totals,
                                           TMasterInfo::NormalizeTankiSigenCD(sigen->SigenCD), 0);
            }
        }
    }
    if (recipient.YokaigoList.empty())
        return;
    // The limit is also assigned after the lookup, since the total may already exist from the
    // loops above without one. A limit of 0 is treated as no limit when the overflow is worked
    // out.
    for (const auto& limit : recipient.YokaigoList.back()->SyuruiGendoList)
        fFindOrAddSyuruiSyukei(totals, limit->SigenCD, limit->SikyuGendo).Gendo = limit->SikyuGendo;
}

// Without a linked attachment: completes the allocation as the attachment does when the
// summary has no priorities of its own, and takes the charges of the summary lines.
bool completeWithoutAttachment(TSyukeiInfo& summary, const TMasterInfo& master,
                               const TRiyosyaInfo& recipient, TOwnedList<TTimeData>& timeList)
{
    THSyukei& houmon = summary.HSyukei;
    // With priorities present the allocation of fGetSyukeiInfo stands and only the charges are
    // summed below. Otherwise priorities are made first, then the units are allocated by them,
    // then the amounts are worked out from that allocation.
    if (summary.YusenList.empty()) {
        const int coPayRate = 100 - recipient.GetDayValue(recipient.KijyunDate);
        fYusenJuniMake(master, houmon.SyukeiList, summary.YusenList);
        fHoumonWarifuri(houmon, summary.SyuruiSyukeiList, summary.YusenList, houmon.SyukeiList,
                        master, summary.TeikyoTuki);
        const bool since200201 = fChkSinTeikyo(calcsum::monthKey(summary.TeikyoTuki));
        int syuruiChoka = 0;
        int counted = 0;
        for (const auto& total : summary.SyuruiSyukeiList) {
            // For months fChkSinTeikyo does not accept, the loop ends at the eighth total, so only
            // the first seven add to the overflow. For the later months the counter is not touched
            // and all totals are read.
            if (!since200201 && ++counted > 7)
                break;
            if (total->Gendo != 0 && total->Gendo < total->SoTanisu)
                syuruiChoka += total->ChokaTanisu;
        }
        fHoumonSyukei(summary, houmon.SyukeiList, timeList, recipient, syuruiChoka, coPayRate,
                      true, true, master);
    }
    // The sums start from zero because the allocation may have run more than once on this record.
    // Lines with HokenTaisyoKbn 2 add their ZengakuFutan but not their FutanGaku.
    houmon.FutanGokei = 0;
    houmon.ZengakuGokei = 0;
    for (const auto& line : houmon.SyukeiList) {
        if (line->HokenTaisyoKbn != 2)
            houmon.FutanGokei += line->FutanGaku;
        houmon.ZengakuGokei += line->ZengakuFutan;
    }
    return true;
}

// The rate-based additions the unit calculation collected become summary lines of their
// own, priced on the units of the lines they apply to.
bool addRateAdditions(TSyukeiInfo& summary, const TMasterInfo& master,
                      const TRiyosyaInfo& recipient, TOwnedList<TTokuchiService>& additions,
                      int benefitRate)
{
    // Order matters because an addition's merged line is part of SyukeiList when the next addition
    // is worked out and may enter its base. Additions run by the number in SpareFlag, with an
    // empty or non-numeric flag as 0, then by service code.
    std::stable_sort(additions.begin(), additions.end(), [](const auto& a, const auto& b) {
        const int fa = rtl::toIntDef(a->SpareFlag, 0);
        const int fb = rtl::toIntDef(b->SpareFlag, 0);
        if (fa != fb)
            return fa < fb;
        return fStrCompare(a->ServiceCD, b->ServiceCD) < 0;
    });
    THSyukei& houmon = summary.HSyukei;
    for (const auto& addition : additions) {
        const bool spare = addition->SpareFlag == QLatin1String("2");
        const QString kind = fGetServiceSyuruiCD(addition->ServiceCD);
        // Tells which lines may serve as a base. Lines with the flag that belongs to the
        // addition's sort are left out, and the flag tested differs between SpareFlag "2" and the
        // rest.
        const auto plain = [&](const THSyukeiMeisai& line) {
            return spare ? !master.IsYobi51Flag(line.SigenCD, line.ServiceCD)
                         : !master.IsTiikiKasanTaisyo(line.SigenCD, line.ServiceCD);
        };
        // Rates are in ten-thousandths: 1234 units at a Ritu of 150 give 18.51, rounded to 19.
        const auto rounded = [](qint64 units, qint64 rate) {
            return divRoundHalfAway(units * rate, 10000);
        };
        // Applies a second percentage after the first rounding, not together with it: the 19 units
        // at a KizamiTanisu of 50 give 9.5, so 10. An empty value leaves the units alone and a
        // non-numeric one counts as 100.
        const auto kizami = [&](qint64 units) {
            if (addition->KizamiTanisu.isEmpty())
                return units;
            return divRoundHalfAway(units * rtl::toIntDef(addition->KizamiTanisu, 100), 100);
        };
        THSyukeiMeisai entry;
        // The lines are read by index: merging appends to the list.
        const std::size_t count = houmon.SyukeiList.size();
        for (std::size_t index = 0; index < count; ++index) {
            // The reference is to the record the list entry owns, not to the entry, so it stays
            // valid when merging makes the list grow.
            const THSyukeiMeisai& line = *houmon.SyukeiList[index];
            if (!plain(line) || line.HokenTaisyoKbn == 2)
                continue;
            // Lines of the 410 and 4000 groups are added up across offices; other lines only join
            // lines of their own JigyosyoNo.
            const bool wide = TMasterInfo::IsSigenCD410Group(line.SigenCD)
                              || TMasterInfo::IsSigenCD4000Group(line.SigenCD);
            int groupCount = 0;
            qint64 groupSo = 0;
            qint64 groupSyuruiChoka = 0;
            qint64 groupChoka = 0;
            // Sums the lines of the addition's type that belong with this line. The line itself is
            // among them when its type matches, so a groupCount of 1 means it stands alone.
            for (std::size_t k = 0; k < count; ++k) {
                const THSyukeiMeisai& other = *houmon.SyukeiList[k];
                if (!plain(other) || other.HokenTaisyoKbn == 2
                    || fGetServiceSyuruiCD(other.ServiceCD) != kind)
                    continue;
                const bool sameOffice = other.JigyosyoNo == line.JigyosyoNo;
                const bool joins = wide && (TMasterInfo::IsSigenCD410Group(other.SigenCD)
                                            || TMasterInfo::IsSigenCD4000Group(other.SigenCD));
                if (!sameOffice && !joins)
                    continue;
                ++groupCount;
                groupSo += other.SoTanisu;
                groupSyuruiChoka += other.SyuruiChokaTanisu;
                groupChoka += other.ChokaTanisu;
            }
            if (fGetServiceSyuruiCD(line.ServiceCD) != kind || line.KikanCD != addition->KikanCD)
                continue;
            entry.GendoFlag = 1;
            entry.ServiceCD = addition->ServiceCD;
            entry.SigenCD = line.SigenCD;
            entry.KikanCD = line.KikanCD;
            entry.JigyosyoNo = line.JigyosyoNo;
            entry.ServiceName = addition->ServiceName;

            qint64 base = addition->Ritu != 10000 ? line.GendoNaiTanisu : addition->Tanisu;
            // With priorities the overflow of the whole group comes off, without them only that of
            // this line. For a group total of 3000, a line overflow of 200 and a group overflow of
            // 500, the base is 2500 with priorities and 2800 without.
            if (groupCount > 1) {
                base = summary.YusenList.empty()
                           ? groupSo - line.SyuruiChokaTanisu - line.ChokaTanisu
                           : groupSo - groupSyuruiChoka - groupChoka;
            }
            if (addition->Tanisu == 0 && groupCount == 1) {
                for (std::size_t k = index + 1; k < count; ++k) {
                    const THSyukeiMeisai& later = *houmon.SyukeiList[k];
                    if (plain(later) && fGetServiceSyuruiCD(later.ServiceCD) == kind
                        && later.KikanCD == entry.KikanCD && later.JigyosyoNo == entry.JigyosyoNo
                        && later.ServiceCD != line.ServiceCD && later.HokenTaisyoKbn != 2)
                        base += later.SoTanisu;
                }
            }
            // The total is worked out on all units of the group, including those beyond the
            // limits; the branches below split it into the part within and the part beyond.
            entry.SoTanisu = static_cast<int>(kizami(rounded(groupSo, addition->Ritu)));
            // These additions are not split: the units count wholly as within the limit, or wholly
            // as beyond it when the office's figure from fGetJigyosyoGendoNaiTanisu is 0.
            if (!spare) {
                entry.GendoNaiTanisu = entry.SoTanisu;
                entry.ChokaTanisu = 0;
                if (fGetJigyosyoGendoNaiTanisu(entry.JigyosyoNo, entry.SigenCD, master, false,
                                               summary, recipient)
                    == 0) {
                    entry.ChokaTanisu = entry.SoTanisu;
                    entry.GendoNaiTanisu = 0;
                }
            } else {
                // Units the addition brings itself take precedence over the base found in the
                // lines; 0 or less means it has none.
                const qint64 within = addition->Tanisu >= 1
                                          ? rounded(addition->Tanisu, addition->Ritu)
                                          : rounded(base, addition->Ritu);
                entry.GendoNaiTanisu = static_cast<int>(kizami(within));
                // The part beyond is what remains of the total: 60 units with 45 within leave 15.
                // When the part within is the larger, as 65 against 60, the floor keeps the result
                // at 0.
                entry.ChokaTanisu = std::max(0, entry.SoTanisu - entry.GendoNaiTanisu);
            }
            entry.Tanka = master.GetKikanRitu(line.SigenCD, line.KikanCD);
            entry.HiyoGaku = yenOf(entry.GendoNaiTanisu, entry.Tanka);
            entry.KyufuRitu =
                master.IsSeidoKbn2(line.SigenCD) ? recipient.KyufuRitu : benefitRate;
            // The benefit is cut to whole yen and the recipient's share is the difference, so the
            // two add up to the cost exactly: 12345 at 90 percent gives 11110 and a share of 1235.
            entry.KyufuGaku = percentTruncated(entry.HiyoGaku, entry.KyufuRitu);
            entry.FutanGaku = entry.HiyoGaku - entry.KyufuGaku;
            entry.ZengakuFutan = yenOf(entry.ChokaTanisu, entry.Tanka);

            // Several lines of one office and resource can match the same addition. This check
            // passes over the later ones once a line of that service with HokenTaisyoKbn 1 is in
            // the list, so neither units nor charges are added again.
            const bool present = std::any_of(
                houmon.SyukeiList.cbegin(), houmon.SyukeiList.cend(), [&](const auto& existing) {
                    return existing->HokenTaisyoKbn == 1 && existing->JigyosyoNo == entry.JigyosyoNo
                           && existing->SigenCD == entry.SigenCD
                           && existing->ServiceCD == entry.ServiceCD;
                });
            if (!present) {
                // The two charge totals were settled in step 17, before this line existed, so its
                // amounts have to be added here to reach FutanSogaku.
                houmon.FutanGokei += entry.FutanGaku;
                houmon.ZengakuGokei += entry.ZengakuFutan;
                if (!mergeIntoSyukei(entry, master, houmon))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

// Searches the resources of the month, so the master has to be narrowed to the right month
// beforehand. A resource not among them gives an empty string.
QString fGetSigenServiceSyurui(const TMasterInfo& master, int sigenCD)
{
    for (const TSigen* sigen : master.TukiSigenList) {
        if (sigen->SigenCD == sigenCD)
            return sigen->ServiceSyuruiCode;
    }
    return {};
}

// Counts one service of one line into the HSyukei details: a repeat raises the count of its entry,
// anything else opens a new one. The units are multiplied out later, in step 8, once the counts
// are final.
bool AddHSyukeiMeisai(const TTimeData& line, const QString& kihonServiceCD,
                      const QString& serviceCD, int syukeiKbn, const QString& jigyosyoNo,
                      const TService& service, const TMasterInfo& master,
                      const TRiyosyaInfo& recipient, TSyukeiInfo& summary)
{
    // A daily service gets its full count from the per-diem period when its entry is opened. If
    // GetHiwariDayCount gives 10 for the period, Kaisu is 10 from the first line on, and further
    // lines of the same period must not raise it.
    const bool daily = master.IsYobi18Flag(line.SigenCD, serviceCD, line.Date);
    // Services of the 150 group are never looked up, so each of them opens an entry of its own.
    THSyukeiMeisai* found = TMasterInfo::IsSigenCD150Group(line.SigenCD)
                                ? nullptr
                                : findDetail(summary, line, service, jigyosyoNo);
    if (found != nullptr) {
        if (!daily)
            ++found->Kaisu;
        return true;
    }
    auto entry = std::make_unique<THSyukeiMeisai>();
    entry->HokenTaisyoKbn = line.HokenTaisyo;
    entry->GendoFlag = lineGendoFlag(line, service);
    entry->ServiceCD = serviceCD;
    entry->SigenCD = line.SigenCD;
    entry->KikanCD = line.KikanCD;
    entry->JigyosyoNo = jigyosyoNo;
    entry->SyukeiKbn = syukeiKbn;
    entry->KasanFlag = service.Kasan;
    entry->Tanisu = service.Tanni;
    entry->WaribikiTanisu = service.Tanni2;
    entry->KihonServiceCD = kihonServiceCD;
    if (service.Tanni2 != 0) {
        // An agency the master does not know leaves WaribikiRitu at its initial value; the units
        // are taken from the service either way.
        if (const TKikan* kikan = master.FindKikan(line.KikanCD))
            entry->WaribikiRitu = kikan->WaribikiRitu;
    }
    entry->HiwariKaisi = line.HiwariFrom;
    entry->HiwariSyuryo = line.HiwariTo;
    entry->ServiceName = service.ServiceName;
    entry->Kaisu = daily ? recipient.GetHiwariDayCount(line.HiwariFrom, line.HiwariTo) : 1;
    // Step 8 passes over rate services with HokenTaisyoKbn 1, so for those the value set here is
    // the one step 10 reads. For other entries step 8 overwrites it.
    if (master.IsYobi51Flag(line.SigenCD, serviceCD))
        entry->SoTanisu = entry->Tanisu;
    summary.HSyukei.MeisaiList.push_back(std::move(entry));
    return true;
}

// Counts one service of a short-stay line by days within and beyond the limit. It also writes
// KyufuKbn into the line when that is empty, so the caller's time list changes.
bool AddTSyukeiMeisai(TTimeData& line, const QString& serviceCD, int syukeiKbn,
                      const QString& jigyosyoNo, const TService& service,
                      const TMasterInfo& master, const TRiyosyaInfo& recipient,
                      int& withinDays, TSyukeiInfo& summary)
{
    Q_UNUSED(syukeiKbn);
    Q_UNUSED(recipient);
    TTSyukei& tanki = summary.TSyukei;
    // The decision is made once per line: its first service fills KyufuKbn and the following ones
    // find it set, so a day uses up the limit once however many services it has.
    if (line.KyufuKbn.isEmpty()) {
        if (tanki.ZenkaiNissu >= tanki.TankiGendo) {
            line.KyufuKbn = QStringLiteral("2");
        } else if (withinDays < tanki.TankiGendo - tanki.ZenkaiNissu) {
            line.KyufuKbn = QStringLiteral("0");
            ++withinDays;
        } else {
            line.KyufuKbn = QStringLiteral("2");
        }
    }
    // Any value other than "2" counts as within the limit, including values already in the line on
    // entry.
    const bool beyond = line.KyufuKbn == QLatin1String("2");
    for (const auto& detail : tanki.MeisaiList) {
        if (detail->ServiceCD == serviceCD && detail->SigenCD == line.SigenCD
            && detail->GendoFlag == service.GendoGai && detail->JigyosyoNo == jigyosyoNo
            && detail->KasanFlag == service.Kasan && detail->Tanisu == service.Tanni) {
            // One entry holds both day counts, so a service that runs past the limit stays a
            // single detail with its days split between the two.
            ++(beyond ? detail->GendoGaiNissu : detail->GendoNaiNissu);
            return true;
        }
    }
    auto detail = std::make_unique<TTSyukeiMeisai>();
    (beyond ? detail->GendoGaiNissu : detail->GendoNaiNissu) = 1;
    detail->GendoFlag = service.GendoGai;
    detail->ServiceCD = serviceCD;
    detail->SigenCD = line.SigenCD;
    detail->KikanCD = line.KikanCD;
    detail->JigyosyoNo = jigyosyoNo;
    detail->KasanFlag = service.Kasan;
    detail->Tanisu = service.Tanni;
    detail->WaribikiTanisu = service.Tanni2;
    if (service.Tanni2 > 0) {
        if (const TKikan* kikan = master.FindKikan(line.KikanCD))
            detail->WaribikiRitu = kikan->WaribikiRitu;
    }
    detail->ServiceName = service.ServiceName;
    tanki.MeisaiList.push_back(std::move(detail));
    return true;
}

// Adds an entry for each call without looking for an earlier one, so repeated services stay
// separate. There is no count: Tanni2 serves as both the unit and the total.
bool AddTPSyukeiMeisai(int sigenCD, int kikanCD, const QString& serviceCD, int syukeiKbn,
                       const QString& jigyosyoNo, const TService& service,
                       const TMasterInfo& master, TSyukeiInfo& summary)
{
    Q_UNUSED(syukeiKbn);
    Q_UNUSED(master);
    auto detail = std::make_unique<TPSyukeiMeisai>();
    detail->JigyosyoNo = jigyosyoNo;
    detail->ServiceName = service.ServiceName;
    detail->SigenCD = sigenCD;
    detail->KikanCD = kikanCD;
    detail->ServiceCD = serviceCD;
    detail->Tanisu = service.Tanni2;
    detail->SoTanisu = service.Tanni2;
    summary.PSyukei.MeisaiList.push_back(std::move(detail));
    return true;
}

// Rebuilds the summary from the priced lines of the month in TeikyoTuki, which the caller sets
// first. YusenList is not cleared and so acts as input. The time list is changed as well, where a
// line gets its KyufuKbn.
bool fGetSyukeiInfo(TRiyosyaInfo& recipient, TOwnedList<TTimeData>& timeList,
                    const TMasterInfo& master, TSyukeiInfo& summary,
                    TOwnedList<TTokuchiService>& additions, const TSyukeiLinks& links)
{
    // 1. A rebuild keeps only the days used before this month.
    const int zenkai = summary.TSyukei.ZenkaiNissu;
    // The blocks are replaced by fresh ones, so a second run does not add to the sums of the
    // first. ZenkaiNissu is read before this because it lives inside one of the blocks.
    summary.SyuruiSyukeiList.clear();
    summary.HSyukei = THSyukei{};
    summary.TSyukei = TTSyukei{};
    summary.PSyukei = TPSyukei{};
    summary.TSyukei.ZenkaiNissu = zenkai;
    summary.TSyukei.RuikeiNissu = zenkai;
    summary.FutanSogaku = 0;

    // 2. Rates of the recipient's reference day.
    int benefitRate = recipient.GetDayValue(recipient.KijyunDate);
    // Both rates are percentages that add up to 100: a benefit rate of 90 leaves 10 for the
    // recipient.
    int coPayRate = 100 - benefitRate;

    // No lines is a success, not a failure: the blocks stay at their initial values apart from the
    // days carried over.
    if (timeList.empty())
        return true;

    summary.ServiceList.clear();
    TOwnedList<TServiceTeikyoItem> rows;
    int withinDays = 0;
    const rtl::TDateTime month = summary.TeikyoTuki;
    const int yyyymm = calcsum::monthKey(month);
    const bool since200201 = fChkSinTeikyo(yyyymm);

    // 5. Every calculated line of the month, service by service.
    const calcsum::MonthSpan monthDays(month);
    TYokaigoInfo card;
    bool merged = false;
    for (const auto& linePtr : timeList) {
        TTimeData& line = *linePtr;
        // Lines of benefit kind "8" take no part at all: they give no units, no days and no slip
        // row.
        if (master.GetHokenKyufuKbn(line.SigenCD) == QLatin1String("8"))
            continue;
        if (!merged) {
            // The month's certifications merged into one give the limits.
            fSearchYokaigoInfo(&recipient.YokaigoList, card);
            merged = true;
        }
        // Set before the line is tested, so the limits are filled in even when no line of the
        // month is counted. If all lines are of kind "8", this is not reached and the limits keep
        // their initial values.
        summary.HSyukei.HoumonGendo = card.HomonTusyoGendo;
        summary.TSyukei.TankiGendo = card.TankiGendo;
        if (!isCalcTarget(line, monthDays))
            continue;

        int category = master.GetServiceKbn(line.SigenCD);
        // At an agency with JininKbn 10 these two resources are moved to category 3, so their
        // services go to PSyukei instead of the block the master names.
        if (line.SigenCD == 410 || line.SigenCD == 1410) {
            const TKikan* kikan = master.FindKikan(line.KikanCD);
            if (kikan != nullptr && kikan->JininKbn == 10)
                category = 3;
        }

        // For months fChkSinTeikyo accepts, the resource, the insurance flag and the start of the
        // recipient's valid period decide; for earlier months the category alone does.
        const bool shortStayDay =
            since200201 ? (TMasterInfo::IsTankiSigenCD(line.SigenCD) && line.HokenTaisyo == 1
                           && line.Date >= recipient.YukoKikanHajime)
                        : category == 2;
        if (shortStayDay) {
            // Counted per line, not per service. RuikeiNissu started from the days of earlier
            // months, so it runs on as the cumulative figure: 25 carried over and 3 lines now give
            // 28.
            ++summary.TSyukei.TukiNissu;
            ++summary.TSyukei.RuikeiNissu;
            // A line already marked "0" uses up a day of the limit here, because AddTSyukeiMeisai
            // leaves withinDays alone when KyufuKbn is set.
            if (line.KyufuKbn == QLatin1String("0"))
                ++withinDays;
        }

        const QString jigyosyoNo = master.GetJigyosyoNo(line.KikanCD);
        // The first service of the line stands as the basic service for all of its details, so the
        // order inside ServiceList matters.
        const QString kihon =
            line.ServiceList.empty() ? QString() : line.ServiceList.front()->ServiceCode;
        for (const auto& servicePtr : line.ServiceList) {
            const TService& service = *servicePtr;
            // The skip comes before the entry is touched, so Kaisu is not raised by later lines.
            // Since findDetail also compares agency, units and period, a monthly service that
            // differs in one of these still gets an entry of its own.
            if (fChkSinTeikyo201204(yyyymm) && !TMasterInfo::IsSigenCD150Group(line.SigenCD)) {
                const TKaigoService* care =
                    master.GetKaigoService(line.SigenCD, service.ServiceCode, month);
                // A monthly service counts once in the month.
                if (care != nullptr && care->SanteiTani == QLatin1String("03")
                    && findDetail(summary, line, service, jigyosyoNo) != nullptr)
                    continue;
            }
            // Category 1 goes to HSyukei and 2 to TSyukei; every other value, not just 3, ends in
            // PSyukei.
            if (category == 1)
                AddHSyukeiMeisai(line, kihon, service.ServiceCode, category, jigyosyoNo, service,
                                 master, recipient, summary);
            else if (category == 2)
                AddTSyukeiMeisai(line, service.ServiceCode, category, jigyosyoNo, service, master,
                                 recipient, withinDays, summary);
            else
                AddTPSyukeiMeisai(line.SigenCD, line.KikanCD, service.ServiceCode, category,
                                  jigyosyoNo, service, master, summary);
        }
        // Category 3 normally gives no usage-slip row; the exception is resource group 420 when
        // the master's KyotakuRyoyoKisai is 2.
        const bool slipRow = category != 3
                             || (TMasterInfo::IsSigenCD420(line.SigenCD)
                                 && master.KyotakuRyoyoKisai == 2);
        if (slipRow && links.AddServiceRows)
            links.AddServiceRows(line, master, rows);
    }

    // 6. Rate services named by a mark.
    applyNamedRates(summary, master, recipient);

    // 7. The usage-slip rows.
    if (links.SortServiceRows) {
        if (!links.SortServiceRows(rows, summary.ServiceList, master))
            return false;
    } else {
        // Without a sorting step the rows are moved over unsorted, in the order the lines produced
        // them.
        for (auto& row : rows)
            summary.ServiceList.push_back(std::move(row));
    }

    // 8. Entry units and the summary lines.
    THSyukei& houmon = summary.HSyukei;
    for (const auto& entry : houmon.MeisaiList) {
        const bool rate = fIsRituService(master, entry->SigenCD, entry->ServiceCD);
        // No summary line is made for these here, and their units stay as AddHSyukeiMeisai left
        // them.
        if (rate && entry->HokenTaisyoKbn == 1)
            continue;
        if (rate && entry->HokenTaisyoKbn == 2) {
            // The single unit value becomes the total, and unit and count are blanked so that the
            // line shows a total only.
            entry->SoTanisu = entry->Tanisu;
            entry->Tanisu = 0;
            entry->Kaisu = 0;
        } else {
            // WaribikiTanisu takes the place of Tanisu when it is set: units of 500 with a
            // WaribikiTanisu of 450 and a count of 4 give 1800, not 2000.
            const int perTime = entry->WaribikiTanisu != 0 ? entry->WaribikiTanisu : entry->Tanisu;
            entry->SoTanisu = perTime * entry->Kaisu;
        }
        if (!mergeIntoSyukei(*entry, master, houmon))
            return false;
    }

    // 9. Office by office, resource by resource.
    std::stable_sort(houmon.SyukeiList.begin(), houmon.SyukeiList.end(),
                     [](const auto& a, const auto& b) {
                         // Being stable, the sort keeps the order in which lines of one office and
                         // resource were made. Step 18 appends its lines afterwards, so those
                         // stand outside this order.
                         const int byOffice = fStrCompare(a->JigyosyoNo, b->JigyosyoNo);
                         if (byOffice != 0)
                             return byOffice < 0;
                         return a->SigenCD < b->SigenCD;
                     });

    // 10. Units subject to the limit.
    for (const auto& entry : houmon.MeisaiList) {
        // Summed from the details, not the summary lines, so rate services without a summary line
        // still count when their flag is not 1.
        if (entry->GendoFlag != 1)
            houmon.TaisyoTanisu += entry->SoTanisu;
    }

    // 11. Per-type totals.
    buildSyuruiTotals(summary, master, recipient);
    for (const auto& line : houmon.SyukeiList) {
        // Rate services are left out so that the type totals hold the plain units the limits are
        // compared with.
        if (line->GendoFlag == 1 || fIsRituService(master, line->SigenCD, line->ServiceCD))
            continue;
        TSyuruiSyukei* total = nullptr;
        // Both codes are normalized before the comparison, so resources that share a normalized
        // code are added to one total and measured against one limit.
        for (const auto& t : summary.SyuruiSyukeiList) {
            if (TMasterInfo::NormalizeTankiSigenCD(t->SigenCD)
                == TMasterInfo::NormalizeTankiSigenCD(line->SigenCD)) {
                total = t.get();
                break;
            }
        }
        // A resource without a prepared total gets one now, so its units are not lost.
        if (total == nullptr)
            total = &fFindOrAddSyuruiSyukei(summary.SyuruiSyukeiList, line->SigenCD, 0);
        total->SoTanisu += line->SoTanisu;
    }

    // 12. Per-type limits.
    int syuruiChoka = 0;
    for (const auto& total : summary.SyuruiSyukeiList) {
        // With a limit of 10000 and 12000 units, 2000 are beyond. The recipient's share is then
        // taken on the limit, 10000 less 90 percent, so 1000 units. Units equal to the limit are
        // not an overflow.
        if (total->Gendo != 0 && total->SoTanisu > total->Gendo) {
            total->ChokaTanisu = total->SoTanisu - total->Gendo;
            total->FutanTanisu = static_cast<int>(
                total->Gendo - percentTruncated(total->Gendo, benefitRate));
            syuruiChoka += total->ChokaTanisu;
        } else {
            total->FutanTanisu = static_cast<int>(
                total->SoTanisu - percentTruncated(total->SoTanisu, benefitRate));
        }
        total->SyuruiName = master.GetSigenName(total->SigenCD);
    }

    // 13-16. Allocation within the limits and the line amounts.
    if (!fHoumonSyukei(summary, houmon.SyukeiList, timeList, recipient, syuruiChoka, coPayRate,
                       false, false, master))
        return false;
    // The first fHoumonSyukei run has been made by now. The priority list is completed against the
    // sorted lines before the allocation below reads it.
    fYusenHokan(master, summary.YusenList, houmon.SyukeiList);
    if (!fHoumonWarifuri(houmon, summary.SyuruiSyukeiList, summary.YusenList, houmon.SyukeiList,
                         master, month))
        return false;
    // Runs a second time with both switches on, now that the units are allocated; the charges read
    // in step 17 rest on this run.
    if (!fHoumonSyukei(summary, houmon.SyukeiList, timeList, recipient, syuruiChoka, coPayRate,
                       true, true, master))
        return false;

    // 17. The charges as the usage-slip attachment states them.
    if (links.MakeAttachment) {
        // The attachment is a summary record of its own and ends with this block; just its two
        // charge totals are taken over, replacing those worked out above.
        TSyukeiInfo attachment;
        if (!links.MakeAttachment(master, summary, recipient, timeList, attachment))
            return false;
        houmon.FutanGokei = attachment.HSyukei.FutanGokei;
        houmon.ZengakuGokei = attachment.HSyukei.ZengakuGokei;
    } else if (!completeWithoutAttachment(summary, master, recipient, timeList)) {
        return false;
    }

    // 18. Rate-based additions.
    if (!addRateAdditions(summary, master, recipient, additions, benefitRate))
        return false;

    // 19. Short stays and other services.
    fTankiGendoGaiGet(timeList, summary);
    benefitRate = recipient.GetDayValue(recipient.KijyunDate);
    coPayRate = 100 - benefitRate;
    // The short stays get their charges here, after fTankiGendoGaiGet has gone through the time
    // list, and before FutanSogaku adds the TSyukei totals.
    if (!fTankiSyukei(summary, master, coPayRate))
        return false;
    if (!fPSyukeiSyukei(summary.PSyukei, master, summary.SyuruiSyukeiList, coPayRate))
        return false;

    // 20. What the recipient pays.
    summary.FutanSogaku = houmon.FutanGokei + houmon.ZengakuGokei + summary.TSyukei.FutanGokei
                          + summary.TSyukei.ZengakuGokei + summary.PSyukei.FutanGokei;
    return true;
}
