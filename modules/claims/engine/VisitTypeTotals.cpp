// The visit and day-service forms: a payer's lines gathered per service type into the work
// table, then one totals row per service type with its area addition (a percentage of the
// ordinary lines' units, added outside the benefit limit and capped by the plan).

#include "modules/claims/engine/StatementCalculator.h"

#include "framework/business/MasterInfo.h"
#include "modules/claims/engine/StatementNumbers.h"

#include <algorithm>

namespace claims {

namespace {

// Adds a line's units to the runs of ordinary lines between area-addition lines: a new run
// starts after each counted area line.
void addToSegments(std::vector<qint64>& segments, std::vector<qint64>& kohiSegments, int areaLines,
                   qint64 units, qint64 kohiUnits)
{
    if (segments.empty()) {
        if (areaLines > 0) {
            // An area line came first, so a zero run is put in its place to keep run numbers in
            // step with area lines. fixLeadingSegment fills it later.
            segments.push_back(0);
            kohiSegments.push_back(0);
        }
        segments.push_back(units);
        kohiSegments.push_back(kohiUnits);
    } else if (int(segments.size()) == areaLines) {
        segments.push_back(units);
        kohiSegments.push_back(kohiUnits);
    } else {
        segments.back() += units;
        kohiSegments.back() += kohiUnits;
    }
}

// An area line that came before every ordinary line takes the run after it.
void fixLeadingSegment(std::vector<qint64>& segments, std::vector<qint64>& kohiSegments, int areaLines)
{
    // With a single leading area line followed by 100 units the runs are 0 and 100, and become 100
    // and 100. The units are not counted twice, because areaAddition takes only as many runs as
    // there are area lines, here one.
    if (areaLines == 1 && segments.size() >= 2 && segments.front() == 0) {
        segments[0] = segments[1];
        kohiSegments[0] = kohiSegments[1];
    }
}

// The area addition of the first runs: each run's share when the plan covers them, else the
// share of the plan.
qint64 areaAddition(const std::vector<qint64>& segments, int areaLines, qint64 planned, int rate)
{
    // Runs after the last area line earn no addition. With runs 100 and 200, two area lines and a
    // rate of 10, a plan of 300 or more gives 10 + 20 = 30, while a plan of 250 gives 25 from the
    // plan alone.
    const std::size_t count = std::min<std::size_t>(std::size_t(std::max(areaLines, 0)), segments.size());
    qint64 covered = 0;
    for (std::size_t j = 0; j < count; ++j)
        covered += segments[j];
    if (planned >= covered) {
        qint64 sum = 0;
        // Each run is rounded by itself, as the area lines are in step 4 of pSyuruiBetuKingaku, so
        // the sum agrees with the lines when the plan covers the runs.
        for (std::size_t j = 0; j < count; ++j)
            sum += roundDiv(segments[j] * rate, 100);
        return sum;
    }
    return roundDiv(planned * rate, 100);
}

// For these types the total is the plain sum of the lines' units, without the plan's cap, and the
// plan and limit fields end up empty.
bool isPlainSumSyurui(const QString& syurui)
{
    return syurui == QLatin1String("31") || syurui == QLatin1String("34");
}

} // namespace

void TStatementCalculator::WorkSlot::reset(qint64 rate)
{
    // An empty code marks the slot as free for the search in pSyuruiBetuSyukei.
    serviceCode.clear();
    kohiRitu = rate;
    gendo = kohi = gendogai = kojo = kojoKohi = 0;
    segments.clear();
    kohiSegments.clear();
    kojoSegments.clear();
    kojoKohiSegments.clear();
    areaLines = kojoAreaLines = areaRate = 0;
    areaPresent = false;
}

int TStatementCalculator::findSlot(const QString& syurui) const
{
    for (int s = 0; s < slotsUsed_; ++s) {
        if (QStringView(slots_[std::size_t(s)].serviceCode).left(2) == syurui)
            return s;
    }
    return -1;
}

// Fills the work slots from one payer's lines. It has to run before pSyuruiBetuKingaku for the
// same payer, which prices what the slots hold.
void TStatementCalculator::pSyuruiBetuSyukei(int index, THknRepKyotaku& statement)
{
    THknRepKohiBetu& payer = *statement.KohiBetu[std::size_t(index)];
    reduceKyouseigata(payer);
    takeRates(index, payer);
    // Slots fill from the front without gaps, so resetting those in use clears the whole table.
    // This must come before slotsUsed_ is set to 0, or the loop would reset nothing.
    for (int s = 0; s < slotsUsed_; ++s)
        slots_[std::size_t(s)].reset(hokenRitu_);
    slotsUsed_ = 0;

    for (const auto& line : payer.Lines) {
        const QString& code = line->ServiceCode;
        const QStringView syurui = QStringView(code).left(2);
        int s = 0;
        // Stops at the slot with the same first two characters of the service code, or at the
        // first free one, so slots follow the order in which types first appear.
        while (s < TypeCount && !slots_[std::size_t(s)].serviceCode.isEmpty()
               && QStringView(slots_[std::size_t(s)].serviceCode).left(2) != syurui)
            ++s;
        if (s == TypeCount)
            continue;  // more service types than the work table holds
        WorkSlot& slot = slots_[std::size_t(s)];
        if (slot.serviceCode.isEmpty()) {
            slot.serviceCode = code;
            slotsUsed_ = s + 1;
        }

        const LineClass& lineClass = classOf(*line);
        const bool area = lineClass.area;
        const bool firstPassArea = area && !secondPass_;
        // In the first pass an area line's units are still to be worked out, so its figures are
        // cleared before they are read below. pSyuruiBetuKingaku writes them from the runs. In the
        // second pass the line keeps its units and they are counted as they stand.
        if (firstPassArea) {
            slot.areaPresent = true;
            slot.areaRate = lineClass.tanisu;
            line->Tensu.clear();
            line->Nissu.clear();
            line->KohiNissu.clear();
            line->KohiServiceTensu.clear();
            line->ServiceTensu.clear();
        }
        const qint64 units = readInt(line->ServiceTensu);
        const qint64 kohiUnits = readInt(line->KohiServiceTensu);
        // In the second pass areaPresent stays false and no addition is computed later, so the
        // area line's own units must enter the outside-limit sum here.
        if (lineClass.outside || (secondPass_ && area))
            slot.gendogai += units;
        slot.kohi += kohiUnits;
        if (line->GendoFlag == 0)
            slot.gendo += units;
        else if (firstPassArea)
            ++slot.areaLines;
        const bool kojo = lineClass.kojo;
        if (kojo) {
            slot.kojo += units;
            slot.kojoKohi += kohiUnits;
            if (firstPassArea)
                ++slot.kojoAreaLines;
        }
        // The area counters were raised above, so an ordinary line after an area line opens a new
        // run. The deduction-eligible lines keep runs and a counter of their own, since they may
        // be fewer.
        if (line->GendoFlag == 0 && !lineClass.taisyo) {
            addToSegments(slot.segments, slot.kohiSegments, slot.areaLines, units, kohiUnits);
            if (kojo)
                addToSegments(slot.kojoSegments, slot.kojoKohiSegments, slot.kojoAreaLines, units,
                              kohiUnits);
        }
    }
    for (int s = 0; s < slotsUsed_; ++s) {
        WorkSlot& slot = slots_[std::size_t(s)];
        fixLeadingSegment(slot.segments, slot.kohiSegments, slot.areaLines);
        fixLeadingSegment(slot.kojoSegments, slot.kojoKohiSegments, slot.kojoAreaLines);
    }
}

// Prices each totals row of one payer from the slots. Payer 0 must come first: it sets the cost
// per type and the insurance claim, and claimedByType_ carries what is already claimed from one
// payer's call to the next.
void TStatementCalculator::pSyuruiBetuKingaku(int index, THknRepKyotaku& statement)
{
    THknRepKohiBetu& payer = *statement.KohiBetu[std::size_t(index)];
    // A totals row with no line of its type reads this zeroed slot, so the steps below need no
    // separate case for it.
    WorkSlot noLines;
    noLines.reset(hokenRitu_);
    qint64 sumClaim = 0, sumFutan = 0, sumKohiClaim = 0, sumKohiFutan = 0;

    for (std::size_t k = 0; k < payer.SyuruiSyukei.size(); ++k) {
        THknRepKohiBetuSyukei& tt = *payer.SyuruiSyukei[k];
        const int s = findSlot(tt.ServiceSyurui);
        WorkSlot& slot = s >= 0 ? slots_[std::size_t(s)] : noLines;
        const qint64 tanka = readInt(tt.Tanka);

        // 1. Unit fields.
        setNum(tt.GendoTensu, slot.gendo);
        // A blank plan takes the limit units, so the cap in step 5 then cuts nothing off.
        if (isBlank(tt.KeikakuTensu))
            tt.KeikakuTensu = tt.GendoTensu;
        const qint64 planned = readInt(tt.KeikakuTensu);

        // 2.-3. The area addition of the first pass, outside the limit.
        qint64 a = 0, b = 0, c = 0;
        if (slot.areaPresent) {
            a = areaAddition(slot.segments, slot.areaLines, planned, slot.areaRate);
            b = areaAddition(slot.kojoSegments, slot.kojoAreaLines, planned, slot.areaRate);
            c = areaAddition(slot.kojoKohiSegments, slot.kojoAreaLines, planned, slot.areaRate);
        }
        // slot.gendogai itself stays without the addition, because step 10 subtracts it separately
        // from b and c.
        const qint64 gendogai = slot.gendogai + a;
        setNum(tt.GendogaiTensu, gendogai);
        slot.kojo += b;
        slot.kojoKohi += c;

        // 4. The area-addition lines of the type take the runs in order.
        if (!secondPass_ && slot.areaPresent) {
            std::size_t j = 0;
            for (const auto& line : payer.Lines) {
                if (QStringView(line->ServiceCode).left(2) != tt.ServiceSyurui
                    || !classOf(*line).area)
                    continue;
                // The area lines have outnumbered the runs: this one gets zero units and the loop
                // ends.
                if (j >= slot.segments.size()) {
                    line->ServiceTensu = QStringLiteral("0");
                    line->KohiServiceTensu = QStringLiteral("0");
                    break;
                }
                line->ServiceTensu =
                    numText(roundDiv(std::min(slot.segments[j], planned) * slot.areaRate, 100));
                if (slot.kohiSegments[j] > 0)
                    line->KohiServiceTensu =
                        numText(roundDiv(std::min(slot.kohiSegments[j], planned) * slot.areaRate, 100));
                // The public units written to the line must be added before step 5 caps slot.kohi.
                // The plain sum there also reads the units written here.
                slot.kohi += readInt(line->KohiServiceTensu);
                ++j;
            }
        }

        // 5. Total units.
        qint64 total = 0;
        if (isPlainSumSyurui(tt.ServiceSyurui)) {
            for (const auto& line : payer.Lines) {
                if (QStringView(line->ServiceCode).left(2) == tt.ServiceSyurui)
                    total += readInt(line->ServiceTensu);
            }
        } else {
            // Only the units inside the limit are capped. With a plan of 250, limit units of 300
            // and 25 outside, the total is 250 + 25 = 275.
            total = std::min(planned, slot.gendo) + gendogai;
        }
        const qint64 kohiTotal = std::min(slot.kohi, total);
        setNum(tt.TensuGokei, total);
        setNum(tt.KohiTensuGokei, kohiTotal);

        // 6. The municipality's own services claim at the lines' own benefit rate.
        qint64 rate = hokenRitu_;
        // The last line's rate stands for the whole type; when it is empty the insurance rate
        // stays.
        if (master_->GetJitaiKanriKbn(tt.ServiceSyurui) == u"2" && !payer.Lines.empty()
            && !payer.Lines.back()->KyufuRitu.isEmpty())
            rate = readStrictInt(payer.Lines.back()->KyufuRitu);

        // 7.-9. Claim, public claim, user charge.
        const qint64 cost = costOf(total, tanka);
        // The per-type arrays hold TypeCount entries. A row past them is still priced, but carries
        // nothing over to the next payer.
        const bool typed = k < std::size_t(TypeCount);
        qint64 claim = 0;
        if (index == 0) {
            claim = percentOf(cost, rate);
            if (typed)
                costByType_[k] = cost;
        }
        setNum(tt.Seikyu, claim);
        qint64 claimed = typed ? claimedByType_[k] + claim : claim;
        const qint64 kohiFutan = readInt(tt.KohiFutan);
        const qint64 sa = fKohiSaRitsu(tt.ServiceSyurui, payer.Order, statement);
        qint64 kohiClaim = 0;
        // At 100 percent with every unit covered, the public claim is the remainder rather than a
        // percentage, so separate rounding leaves no difference: a cost of 1005 with 904 already
        // claimed and no own share gives 101.
        if (kohiRitu_ == 100 && total == kohiTotal)
            kohiClaim = cost - claimed - kohiFutan;
        else
            kohiClaim = percentOf(costOf(kohiTotal, tanka), sa) - kohiFutan;
        setNum(tt.KohiSeikyu, kohiClaim);
        claimed += kohiClaim + kohiFutan;
        if (typed)
            claimedByType_[k] = claimed;
        // The user charge is what is left of the cost, and only payer 0 shows it, so it is not
        // counted again for later payers.
        const qint64 futan = index == 0 ? cost - claim - kohiClaim - kohiFutan : 0;
        setNum(tt.RiyosyaFutan, futan);

        // 10.-12. The deduction-eligible units, capped by the plan.
        slot.kohiRitu = kohiRitu_;
        tt.IryohiKojo = 0;
        if (!isPlainSumSyurui(tt.ServiceSyurui)) {
            // slot.kojo already includes b, so b and the outside units are taken off before
            // comparing with the plan and put back after. With a plan of 250, b of 25 and nothing
            // outside, 325 becomes 275.
            if (planned < slot.kojo - b - slot.gendogai)
                slot.kojo = planned + b + slot.gendogai;
            if (planned < slot.kojoKohi - c - slot.gendogai)
                slot.kojoKohi = planned + c + slot.gendogai;
        }
        if (s >= 0) {
            kojoSyurui_[std::size_t(s)] = tt.ServiceSyurui;
            kojoUsed_ = std::max(kojoUsed_, s + 1);
            if (index == 0) {
                const qint64 kojoCost = costOf(slot.kojo, tanka);
                kojoCost_[std::size_t(s)] += kojoCost;
                kojoClaimed_[std::size_t(s)] += percentOf(kojoCost, rate);
            }
            // Here the whole cost is covered, so the claimed amount is set, not added to; adding
            // would count the insurance share twice.
            if (kohiRitu_ == 100 && slot.kojo == slot.kojoKohi)
                kojoClaimed_[std::size_t(s)] = costOf(slot.kojo, tanka);
            else
                kojoClaimed_[std::size_t(s)] += percentOf(costOf(slot.kojoKohi, tanka), sa);
            // The user's own share of the public claim is not paid by the payer, so it is taken
            // back out of the claimed amount.
            if (slot.kojoKohi > 0)
                kojoClaimed_[std::size_t(s)] -= kohiFutan;
        }

        // 13. A plain-sum type shows no plan or limit figures.
        if (isPlainSumSyurui(tt.ServiceSyurui)) {
            // Cleared last, since the steps above fill and use these fields. A further run over
            // the row finds the plan blank and takes the limit units again.
            tt.KeikakuTensu.clear();
            tt.GendoTensu.clear();
            tt.GendogaiTensu.clear();
        }
        sumClaim += claim;
        sumFutan += futan;
        sumKohiClaim += kohiClaim;
        sumKohiFutan += kohiFutan;
    }
    setNum(payer.HokenSeikyu, sumClaim);
    setNum(payer.HokenFutan, sumFutan);
    setNum(payer.KohiSeikyu, sumKohiClaim);
    setNum(payer.KohiFutan, sumKohiFutan);
}

} // namespace claims
