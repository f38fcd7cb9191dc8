// Lines whose units are a percentage of the other lines: percentage additions (rate in
// hundredths of a percent) and area additions (rate in percent). After they are computed the
// payers are computed again with the new values.

#include "modules/claims/engine/StatementCalculator.h"

#include "framework/business/CalcHelpers.h"
#include "framework/business/MasterInfo.h"
#include "modules/claims/engine/StatementNumbers.h"

#include <algorithm>

namespace claims {

namespace {

// A result scaled by the increment factor of the care service (percent; 100 when the
// factor is not a number), rounded again.
qint64 applyKizami(qint64 units, const TKaigoService& service)
{
    // An empty increment factor leaves the units as they are, and text that is no number counts as
    // 100, which has the same effect. With 250 units and a factor of 50 the result is 250 * 50 /
    // 100 = 125.
    if (service.KizamiTanisu.isEmpty())
        return units;
    return roundDiv(units * readIntOr(service.KizamiTanisu, 100), 100);
}

// Writes a computed percentage line: unit value and service units, days "1", "0" cleared;
// the public units with public days "1", or both cleared when they come to 0.
void writePercentageLine(THknRepKohiBetuMeisai& line, qint64 units, qint64 kohiUnits, bool keepTensu)
{
    // The callers pass keepTensu as true when the line has to keep the unit value it already
    // shows, so only its service units change.
    if (!keepTensu)
        line.Tensu = numTextOrEmpty(units);
    // The days become "1" even when the units come to 0, unlike the public days below.
    line.Nissu = QStringLiteral("1");
    line.ServiceTensu = numTextOrEmpty(units);
    if (kohiUnits != 0) {
        setNum(line.KohiServiceTensu, kohiUnits);
        line.KohiNissu = QStringLiteral("1");
    } else {
        line.KohiServiceTensu.clear();
        line.KohiNissu.clear();
    }
}

} // namespace

// Computes the percentage lines of each payer and returns true when at least one payer has such a
// line, even if no rate was found for it. With area set, the planned units can limit the base, and
// area additions given in whole percent are computed too.
bool TStatementCalculator::fRitsuKasanKeisan(THknRepKyotaku& statement, bool area)
{
    bool result = false;
    for (const auto& payerPtr : statement.KohiBetu) {
        THknRepKohiBetu& payer = *payerPtr;
        // These are plain pointers into payer.Lines, so sorting them leaves the order of the
        // statement's own lines alone.
        std::vector<THknRepKohiBetuMeisai*> rateLines;
        for (const auto& line : payer.Lines) {
            if (classOf(*line).rate)
                rateLines.push_back(line.get());
        }
        if (rateLines.empty())
            continue;

        // Special treatment and emergency care are not service lines, so their units are gathered
        // here once per payer and added to the base of its percentage lines. Only the first record
        // of each list counts.
        qint64 base = 0, kohiBase = 0;
        if (!payer.TokuteiSinryo.empty()) {
            for (const auto& item : payer.TokuteiSinryo.front()->Items) {
                base += readInt(item->HokenTanisu);
                kohiBase += readInt(item->KohiTanisu);
            }
        }
        if (!payer.KinkyuRyoyo.empty()) {
            const qint64 units = readInt(payer.KinkyuRyoyo.front()->GoukeiTensu);
            base += units;
            // The emergency total also counts as public units, but only for a payer whose public
            // expense number reads as something other than 0.
            if (readInt(payer.KohiFutansyaNo) != 0)
                kohiBase += units;
        }
        std::stable_sort(rateLines.begin(), rateLines.end(),
                         [&](const auto* x, const auto* y) { return compareRateLines(*x, *y) < 0; });

        const QString& plannedText = payer.Syukei.KeikakuTensu;
        for (THknRepKohiBetuMeisai* x : rateLines) {
            // The names with p hold the public units and the others the insurance units: n is the
            // sum of the other lines, o the part outside the limit or from area additions, a the
            // lines without taisyo, and u those same lines without area additions plus the medical
            // base.
            qint64 n = 0, pn = 0, o = 0, po = 0, a = 0, pa = 0, u = base, pu = kohiBase;
            for (const auto& y : payer.Lines) {
                const LineClass& yClass = classOf(*y);
                // No percentage line enters the base of another one, so the result of one turn
                // does not feed the next.
                if (y.get() == x || yClass.rate)
                    continue;
                const qint64 units = readInt(y->ServiceTensu);
                const qint64 kohiUnits = readInt(y->KohiServiceTensu);
                n += units;
                pn += kohiUnits;
                if (!area) {
                    u += units;
                    pu += kohiUnits;
                    continue;
                }
                const bool areaLine = yClass.area;
                if (yClass.outside || areaLine) {
                    o += units;
                    po += kohiUnits;
                }
                if (!yClass.taisyo) {
                    a += units;
                    pa += kohiUnits;
                    if (!areaLine) {
                        u += units;
                        pu += kohiUnits;
                    }
                }
            }

            const TKaigoService* service = classOf(*x).service;
            if (service == nullptr)
                continue;  // no rate for the month: the line stays as it is
            // A Yobi51 of "2" marks a rate in hundredths of a percent, hence the divisor 10000.
            // Otherwise the rate is in whole percent, the divisor is 100, and the line is computed
            // only when area is set.
            if (service->Yobi51 == u"2") {
                const qint64 rate = service->Tanisu;  // hundredths of a percent
                const qint64 planned = readIntOr(plannedText, -1);
                // Runs once for the insurance units and once for the public units against the same
                // plan. When the plan is below the units inside the limit, it replaces them and
                // the outside units are added back: plan 9000, others 10000, outside 500 and rate
                // 1000 give 9500 * 1000 / 10000 = 950 instead of 1000.
                const auto compute = [&](qint64 others, qint64 outside, qint64 extra) {
                    qint64 value = 0;
                    if (isBlank(plannedText))
                        value = roundDiv((others + extra) * rate, 10000);
                    else if (area && planned < others - outside)
                        value = roundDiv((planned + outside + extra) * rate, 10000);
                    else
                        value = roundDiv((others + extra) * rate, 10000);
                    return applyKizami(value, *service);
                };
                writePercentageLine(*x, compute(n, o, base), compute(pn, po, kohiBase), false);
            } else if (area) {
                const qint64 rate = classOf(*x).tanisu;
                const qint64 planned = readIntOr(plannedText, -1);
                // The difference a - u carries the area units over to the planned base. Plan 900,
                // a 1200, u 1000 and rate 10 give (900 + 200) * 10 / 100 = 110, while a plan of
                // 1000 or more gives 120. Only the two unit texts are written, so the line's unit
                // value and days stay.
                const qint64 units =
                    planned < u ? roundDiv((planned + a - u) * rate, 100) : roundDiv(a * rate, 100);
                const qint64 kohiUnits =
                    planned < pu ? roundDiv((planned + pa - pu) * rate, 100) : roundDiv(pa * rate, 100);
                x->ServiceTensu = numTextOrEmpty(units);
                x->KohiServiceTensu = numTextOrEmpty(kohiUnits);
            }
        }
        result = true;
    }
    return result;
}

// Computes the area additions per service type on the first payer's lines, then totals every payer
// again if at least one type was handled.
void TStatementCalculator::visitAdditions(THknRepKyotaku& statement)
{
    secondPass_ = false;
    if (statement.KohiBetu.empty())
        return;
    THknRepKohiBetu& first = *statement.KohiBetu.front();
    for (const auto& tt : first.SyuruiSyukei) {
        const QString& syurui = tt->ServiceSyurui;
        std::vector<THknRepKohiBetuMeisai*> areaLines;
        for (const auto& line : first.Lines) {
            if (QStringView(line->ServiceCode).left(2) == syurui
                && classOf(*line).area)
                areaLines.push_back(line.get());
        }
        // Before April 2012 a type with a single area line is left alone. From 201204 on every
        // type goes through, and even one without area lines sets secondPass_ below.
        if (areaLines.size() <= 1 && serviceYM_ < 201204)
            continue;
        // The order matters here: an area line that is not a percentage line is read by the turns
        // after it, with the units its own turn has just written.
        std::stable_sort(areaLines.begin(), areaLines.end(),
                         [&](const auto* x, const auto* y) { return compareRateLines(*x, *y) < 0; });
        for (THknRepKohiBetuMeisai* x : areaLines) {
            const bool xRate = classOf(*x).rate;
            qint64 n = 0, pn = 0, a = 0, pa = 0, o = 0, po = 0;
            for (const auto& y : first.Lines) {
                if (y.get() == x || QStringView(y->ServiceCode).left(2) != syurui)
                    continue;
                const LineClass& yClass = classOf(*y);
                if (yClass.rate)
                    continue;
                const qint64 units = readInt(y->ServiceTensu);
                const qint64 kohiUnits = readInt(y->KohiServiceTensu);
                if (xRate) {
                    n += units;
                    pn += kohiUnits;
                }
                if (!yClass.taisyo) {
                    a += units;
                    pa += kohiUnits;
                }
                if (yClass.outside || yClass.area) {
                    o += units;
                    po += kohiUnits;
                }
            }
            const TKaigoService* service = classOf(*x).service;
            if (service != nullptr && service->Yobi51 == u"2") {
                const qint64 rate = service->Tanisu;
                const qint64 planned = readIntOr(tt->KeikakuTensu, -1);
                // Plan 4000, n 5000, o 500 and rate 1000: 4000 is below 4500, so the base is 4000
                // + 500 and the result 450 before the increment factor.
                const qint64 units = applyKizami(
                    planned < n - o ? roundDiv((planned + o) * rate, 10000) : roundDiv(n * rate, 10000),
                    *service);
                const qint64 kohiUnits = applyKizami(
                    planned < pn - po ? roundDiv((planned + po) * rate, 10000) : roundDiv(pn * rate, 10000),
                    *service);
                writePercentageLine(*x, units, kohiUnits, false);
            } else {
                const qint64 rate = classOf(*x).tanisu;
                const bool keepTensu = serviceYM_ >= 201804
                                       && (TMasterInfo::IsDouitsuTatemono(x->ServiceName)
                                           || TMasterInfo::IsKyouseigata(x->ServiceName));
                // A whole-percent addition uses the units without taisyo and ignores the plan:
                // 3200 units at 15 percent give 480.
                writePercentageLine(*x, roundDiv(a * rate, 100), roundDiv(pa * rate, 100), keepTensu);
            }
        }
        secondPass_ = true;
    }

    // The flag stays set while the totals are rebuilt and is cleared afterwards. For each payer
    // the exclusions come first, then the unit totals, then the amounts, so that the totals are
    // taken from lines already adjusted.
    if (secondPass_) {
        clearTypeArrays();
        const bool exclude = firstPayerHasKohi(statement);
        for (int i = 0; i < int(statement.KohiBetu.size()); ++i) {
            THknRepKohiBetu& payer = *statement.KohiBetu[std::size_t(i)];
            if (exclude) {
                for (const auto& line : payer.Lines)
                    applyExclusion(*line, payer, statement);
            }
            pSyuruiBetuSyukei(i, statement);
            pSyuruiBetuKingaku(i, statement);
        }
    }
    secondPass_ = false;
}

} // namespace claims
