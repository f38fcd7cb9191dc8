// The per-payer steps of the forms with one totals row per payer: the unit summation, the
// totals amounts, and the medical parts of the health and medical-care facility forms
// (emergency care and special treatment, valued at 10 yen per unit).

#include "modules/claims/engine/StatementCalculator.h"

#include "framework/business/CalcHelpers.h"
#include "framework/business/MasterInfo.h"
#include "modules/claims/engine/StatementNumbers.h"

#include <algorithm>

namespace claims {

namespace {

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool startsWithAny(const QString& text, std::initializer_list<QLatin1String> prefixes)
{
    for (const QLatin1String prefix : prefixes) {
        if (text.startsWith(prefix))
            return true;
    }
    return false;
}

// Service types whose units do not count for the medical-expense deduction of a payer.
bool isKojoExcludedSyurui(QStringView syurui)
{
    static constexpr QLatin1String kTypes[] = {
        QLatin1String("27"), QLatin1String("28"), QLatin1String("32"), QLatin1String("33"), QLatin1String("35"),
        QLatin1String("36"), QLatin1String("37"), QLatin1String("38"), QLatin1String("39")};
    return std::any_of(std::begin(kTypes), std::end(kTypes),
                       [&](QLatin1String type) { return syurui == type; });
}

// Decides whether form codes 63 and 64 take the limit branch. fillUnitFields writes these three
// fields only in that branch, so calculating the same record again comes to the same choice.
bool hasPlannedFields(const THknRepKohiBetuSyukei& totals)
{
    return !isBlank(totals.KeikakuTensu) || !isBlank(totals.GendoTensu)
           || !isBlank(totals.GendogaiTensu);
}

// Service types whose public units a payer with per-type totals holds per type.
bool isPerTypeKohiSyurui(QStringView syurui)
{
    // A type outside this list is judged in fKohiSaRitsu by the payer's overall public units, even
    // when the payer holds per-type totals.
    static constexpr const char16_t* kTypes[] = {
        u"11", u"12", u"13", u"14", u"31", u"15", u"16", u"17", u"71", u"72",
        u"73", u"76", u"77", u"61", u"62", u"63", u"64", u"67", u"65", u"66",
        u"34", u"74", u"75", u"78", u"A1", u"A2", u"A3", u"A5", u"A6", u"A7"};
    return std::any_of(std::begin(kTypes), std::end(kTypes),
                       [&](const char16_t* type) { return syurui == QStringView(type); });
}

} // namespace

// Clears what the unit summation of one payer builds up. The medical sums have their own reset and
// survive this call, except kinkyuSyokei, which is cleared here.
void TStatementCalculator::PayerSums::resetUnits()
{
    lastServiceCode.clear();
    gendo = kohi = gendogai = kojo = kojoKohi = kinkyuSyokei = 0;
}

void TStatementCalculator::PayerSums::resetMedical()
{
    iryo = kohiIryo = kinkyuIryo = kohiKinkyuIryo = tokuteiIryo = kohiTokuteiIryo = 0;
}

// Works out the reduction line's units from the other lines and returns that line, so that the
// caller leaves its ServiceTensu alone. Returns nullptr, with nothing changed, when there is no
// such line or the master lacks its service. The sums use the ServiceTensu the lines hold on
// entry, before the caller recomputes it.
THknRepKohiBetuMeisai* TStatementCalculator::reduceKyouseigata(THknRepKohiBetu& payer)
{
    // A combined-type reduction line is a percentage of the payer's other lines; lines of a
    // composite code are left out. A line whose care service the master lacks counts as an
    // ordinary line.
    THknRepKohiBetuMeisai* reduction = nullptr;
    qint64 units = 0;
    qint64 kohiUnits = 0;
    for (const auto& line : payer.Lines) {
        if (TMasterInfo::IsKyouseigata(line->ServiceName)) {
            reduction = line.get();
            continue;
        }
        const TKaigoService* service = classOf(*line).service;
        if (service == nullptr || service->GoseiSikibetuKbn != QLatin1String("3")) {
            units += readInt(line->ServiceTensu);
            kohiUnits += readInt(line->KohiServiceTensu);
        }
    }
    if (reduction == nullptr)
        return nullptr;
    const TKaigoService* service = classOf(*reduction).service;
    if (service == nullptr)
        return nullptr;
    reduction->Tensu.clear();
    reduction->Nissu = QStringLiteral("1");
    // Tanisu is used as a percentage here: with Tanisu 5 and 1200 units on the other lines, the
    // line gets 5 * 1200 / 100 = 60 units.
    setNum(reduction->ServiceTensu, roundDiv(qint64(service->Tanisu) * units, 100));
    if (kohiUnits != 0)
        setNum(reduction->KohiServiceTensu, roundDiv(qint64(service->Tanisu) * kohiUnits, 100));
    return reduction;
}

// Loads the payer's rates into the members that the amounts steps read later, so the unit
// summation of a payer has to come before its amounts. Only the payer at index 0 keeps an
// insurance rate; for the others the text is erased in the record itself.
void TStatementCalculator::takeRates(int index, THknRepKohiBetu& payer)
{
    if (index >= 1)
        payer.HokenRituText.clear();
    hokenRitu_ = readInt(payer.HokenRituText);
    kohiRitu_ = readInt(payer.KohiRitu);
}

// Sums the payer's lines into sums_, where the amounts step of the same payer picks them up;
// summing another payer in between would replace them. ServiceTensu of the lines is rewritten on
// the way.
void TStatementCalculator::pKohiBetuTensuSyukei(int index, THknRepKyotaku& statement, int yosikiCD)
{
    THknRepKohiBetu& payer = *statement.KohiBetu[std::size_t(index)];
    // The reduction line's units were just computed from the other lines: its cleared unit
    // value times its one day would undo them.
    const THknRepKohiBetuMeisai* reduction = reduceKyouseigata(payer);
    takeRates(index, payer);
    sums_.resetUnits();
    // The emergency sums are cleared here too, so pKinkyuRyoyoSyukei has to run after this method,
    // not before it.
    sums_.kinkyuIryo = sums_.kohiKinkyuIryo = 0;

    const bool limitBranch =
        (serviceYM_ >= 200201 && isOneOf(yosikiCD, {2, 3, 4, 32, 42, 52, 43, 44}))
        || (serviceYM_ >= 201204
            && (isOneOf(yosikiCD, {65, 66, 67})
                || (isOneOf(yosikiCD, {63, 64}) && hasPlannedFields(payer.Syukei))));
    for (const auto& line : payer.Lines) {
        // Codes beginning with 50 are passed over: they add no units, keep their ServiceTensu and
        // never become lastServiceCode.
        const QString& code = line->ServiceCode;
        if (code.startsWith(QLatin1String("50")))
            continue;
        // Ordinary lines get units times days, for example 250 * 8 = 2000. The reduction line and
        // the listed codes keep the ServiceTensu they already hold.
        if (line.get() != reduction
            && !startsWithAny(code, {QLatin1String("3513"), QLatin1String("3517"), QLatin1String("3518"),
                                  QLatin1String("3519"), QLatin1String("3320")}))
            setNum(line->ServiceTensu, readInt(line->Tensu) * readInt(line->Nissu));
        const qint64 units = readInt(line->ServiceTensu);
        const qint64 kohiUnits = readInt(line->KohiServiceTensu);
        // Outside the limit branch GendoFlag has no effect: the units go to gendo and gendogai
        // stays 0.
        if (limitBranch && line->GendoFlag != 0)
            sums_.gendogai += units;
        else
            sums_.gendo += units;
        sums_.kohi += kohiUnits;
        // The last counted line supplies the service type (its first two characters) for the rate
        // difference and the deduction, so the order of the lines matters.
        sums_.lastServiceCode = code;
        if (!isKojoExcludedSyurui(QStringView(code).left(2))) {
            sums_.kojo += units;
            sums_.kojoKohi += kohiUnits;
        }
    }
    payer.GendoTensuTotal = int(sums_.gendo);
    payer.KohiTensuTotal = int(sums_.kohi);
}

void TStatementCalculator::fillUnitFields(THknRepKohiBetuSyukei& totals, bool limitBranch)
{
    // In the limit branch the units under the limit count only up to the planned units, and those
    // beyond it are added on top. Planned 1000, gendo 1200 and gendogai 300 give min(1000, 1200) +
    // 300 = 1300; public units of 1500 are then capped at 1300. A blank plan takes over gendo and
    // so limits nothing.
    if (limitBranch) {
        setNum(totals.GendoTensu, sums_.gendo);
        if (isBlank(totals.KeikakuTensu))
            totals.KeikakuTensu = totals.GendoTensu;
        setNum(totals.GendogaiTensu, sums_.gendogai);
        const qint64 total =
            std::min(readInt(totals.KeikakuTensu), readInt(totals.GendoTensu)) + sums_.gendogai;
        setNum(totals.TensuGokei, total);
        setNum(totals.KohiTensuGokei, std::min(sums_.kohi, total));
    } else {
        setNum(totals.TensuGokei, sums_.gendo);
        setNum(totals.KohiTensuGokei, sums_.kohi);
    }
}

// Steps 2 to 5 of the totals amounts: claim, public claim, user charge, copied to the payer.
void TStatementCalculator::payerAmounts(int index, THknRepKyotaku& statement, qint64 sa)
{
    // Payers have to be handled in list order from index 0: claimedByType_[0] carries forward what
    // the earlier payers claimed, and the insurance claim and the user charge arise only at index
    // 0.
    THknRepKohiBetu& payer = *statement.KohiBetu[std::size_t(index)];
    THknRepKohiBetuSyukei& totals = payer.Syukei;
    const qint64 tanka = readInt(totals.Tanka);
    const qint64 total = readInt(totals.TensuGokei);
    const qint64 kohiTotal = readInt(totals.KohiTensuGokei);
    const qint64 kohiFutan = readInt(totals.KohiFutan);
    const qint64 cost = costOf(total, tanka);

    qint64 claim = 0;
    if (index == 0) {
        claim = percentOf(cost, hokenRitu_);
        costByType_[0] = cost;
    }
    setNum(totals.Seikyu, claim);
    claimedByType_[0] += claim;

    qint64 kohiClaim = 0;
    // A payer covering 100 percent of all units takes the exact remainder instead of a percentage,
    // so rounding leaves no yen over: cost 10000, insurance claim 9000 and KohiFutan 0 give 1000.
    // If only units worth 4000 are public and sa is 10, the claim is 400 and the user charge 10000
    // - 9000 - 400 = 600.
    if (kohiRitu_ == 100 && total == kohiTotal)
        kohiClaim = cost - claimedByType_[0] - kohiFutan;
    else
        kohiClaim = percentOf(costOf(kohiTotal, tanka), sa) - kohiFutan;
    setNum(totals.KohiSeikyu, kohiClaim);
    // KohiFutan is counted as settled although this payer does not claim it, so a later payer
    // taking the remainder leaves it out.
    claimedByType_[0] += kohiClaim + kohiFutan;

    const qint64 futan = index == 0 ? cost - claim - kohiClaim - kohiFutan : 0;
    setNum(totals.RiyosyaFutan, futan);

    payer.HokenSeikyu = totals.Seikyu;
    payer.HokenFutan = totals.RiyosyaFutan;
    payer.KohiSeikyu = totals.KohiSeikyu;
    totals.IryohiKojo = 0;
}

// Step 6 of the totals amounts: what the deduction-eligible units cost and what the payers
// claim of them.
void TStatementCalculator::payerKojo(int index, THknRepKyotaku& statement, qint64 sa)
{
    const THknRepKohiBetuSyukei& totals = statement.KohiBetu[std::size_t(index)]->Syukei;
    const qint64 tanka = readInt(totals.Tanka);
    // The whole payer is booked in slot 0 under one service type, so kojoUsed_ only has to reach
    // 1.
    kojoSyurui_[0] = QStringView(sums_.lastServiceCode).left(2).toString();
    kojoUsed_ = std::max(kojoUsed_, 1);
    // The cost is added once, at the first payer, together with the insurance share; later payers
    // change only the claimed side.
    if (index == 0) {
        const qint64 cost = costOf(sums_.kojo, tanka);
        kojoCost_[0] += cost;
        kojoClaimed_[0] += percentOf(cost, hokenRitu_);
    }
    // This assigns rather than adds: when all eligible units are public at 100 percent, the whole
    // cost counts as claimed and replaces the share booked above. With cost 5000 and 4500 already
    // booked, the result is 5000.
    if (kohiRitu_ == 100 && sums_.kojo == sums_.kojoKohi)
        kojoClaimed_[0] = costOf(sums_.kojo, tanka);
    else
        kojoClaimed_[0] += percentOf(costOf(sums_.kojoKohi, tanka), sa);
    if (sums_.kojoKohi > 0)
        kojoClaimed_[0] -= readInt(totals.KohiFutan);
}

// Needs the sums and rates that pKohiBetuTensuSyukei left for this same payer. The unit fields
// come first because payerAmounts reads its totals back from them, and because fKohiSaRitsu looks
// at the public totals of payers with a lower Order, which must be complete by then.
void TStatementCalculator::pKingakuKeisan(int index, THknRepKyotaku& statement, int yosikiCD)
{
    THknRepKohiBetu& payer = *statement.KohiBetu[std::size_t(index)];
    const bool limitBranch =
        serviceYM_ >= 200201
        && (isOneOf(yosikiCD, {2, 3, 4, 32, 42, 52, 65, 66, 43, 44, 67})
            || (isOneOf(yosikiCD, {63, 64}) && hasPlannedFields(payer.Syukei)));
    fillUnitFields(payer.Syukei, limitBranch);
    const qint64 sa = fKohiSaRitsu(sums_.lastServiceCode.left(2), payer.Order, statement);
    payerAmounts(index, statement, sa);
    payerKojo(index, statement, sa);
}

// Returns the percentage points this payer adds to what is covered before it, never below 0. With
// insurance 90 and a first public payer at 95, order 1 gives 5. A second payer at 100 then gives 5
// if the first has public units, but 100 - 90 = 10 if it has none. An empty payer list or an order
// below 1 gives 0.
int TStatementCalculator::fKohiSaRitsu(const QString& serviceSyurui, int order,
                                       const THknRepKyotaku& statement) const
{
    const auto& payers = statement.KohiBetu;
    if (payers.empty())
        return 0;
    const THknRepKohiBetu& first = *payers.front();
    // If no payer has the given order, the first one stands in for it.
    const THknRepKohiBetu* own = &first;
    for (const auto& payer : payers) {
        if (payer->Order == order)
            own = payer.get();
    }
    qint64 result = 0;
    if (order == 1) {
        result = readInt(first.KohiRitu) - readInt(first.HokenRituText);
    } else if (order >= 2) {
        const THknRepKohiBetu* best = nullptr;
        for (const auto& payer : payers) {
            // Of the qualifying payers ranked before this one, the one with the highest Order is
            // kept, as it is the last to have covered the units.
            if (payer->Order >= order || (best != nullptr && payer->Order <= best->Order))
                continue;
            bool qualifies = false;
            if (payer->SyuruiSyukei.empty() || !isPerTypeKohiSyurui(serviceSyurui)) {
                qualifies = readInt(payer->Syukei.KohiTensuGokei) >= 1;
            } else {
                // A payer with per-type totals qualifies only through the row of this service
                // type; public units of another type do not count, and a missing row means no
                // coverage.
                const auto found = std::find_if(
                    payer->SyuruiSyukei.begin(), payer->SyuruiSyukei.end(),
                    [&](const auto& totals) { return totals->ServiceSyurui == serviceSyurui; });
                qualifies = found != payer->SyuruiSyukei.end() && readInt((*found)->KohiTensuGokei) >= 1;
            }
            if (qualifies)
                best = payer.get();
        }
        result = best != nullptr ? readInt(own->KohiRitu) - readInt(best->KohiRitu)
                                 : readInt(own->KohiRitu) - readInt(first.HokenRituText);
    }
    return int(std::max<qint64>(result, 0));
}

// Fills the totals of the emergency rows and hands their units to the medical sums. It has to run
// before pTokuteiSinryoSyukei, which may carry iryo over, and before the medical amounts.
void TStatementCalculator::pKinkyuRyoyoSyukei(int index, THknRepKyotaku& statement)
{
    THknRepKohiBetu& payer = *statement.KohiBetu[std::size_t(index)];
    sums_.kinkyuSyokei = sums_.iryo = sums_.kohiIryo = 0;
    sums_.kinkyuIryo = sums_.kohiKinkyuIryo = 0;
    const bool kohi = readInt(payer.KohiFutansyaNo) != 0;
    for (const auto& row : payer.KinkyuRyoyo) {
        // Days times units stay apart from the treatment total: 3 days of 500 units give a
        // KinkyuSyokei of 1500, which does not enter GoukeiTensu or iryo.
        const qint64 syokei = readInt(row->KinkyuNissu) * readInt(row->KinkyuTensu);
        setNum(row->KinkyuSyokei, syokei);
        const qint64 total = readInt(row->RehabiriTensu) + readInt(row->SyotiTensu)
                             + readInt(row->SyujutuTensu) + readInt(row->MasuiTensu)
                             + readInt(row->HosyasenTensu);
        setNum(row->GoukeiTensu, total);
        sums_.kinkyuSyokei = syokei;
        sums_.iryo = total;
        sums_.kinkyuIryo = total;
        // The units also count as public ones when the payer has a public payer number other than
        // zero.
        if (kohi) {
            sums_.kohiIryo = total;
            sums_.kohiKinkyuIryo = total;
        }
    }
}

// Sums the special treatment into tokuteiIryo and iryo. kinkyuIryo is not touched, so the
// emergency units keep their own block in the medical amounts.
void TStatementCalculator::pTokuteiSinryoSyukei(int index, THknRepKyotaku& statement, int yosikiCD)
{
    THknRepKohiBetu& payer = *statement.KohiBetu[std::size_t(index)];
    // For these forms from May 2008 on, iryo holds both kinds of treatment: 800 emergency and 300
    // special units give 1100. In the other cases the emergency units drop out of iryo.
    const bool keep = serviceYM_ >= 200805 && isOneOf(yosikiCD, {3, 8, 42, 43, 44, 92});
    const qint64 keptIryo = keep ? sums_.iryo : 0;
    const qint64 keptKohiIryo = keep ? sums_.kohiIryo : 0;
    sums_.iryo = sums_.kohiIryo = sums_.tokuteiIryo = sums_.kohiTokuteiIryo = 0;
    for (const auto& record : payer.TokuteiSinryo) {
        // From April 2003 the record's own totals are used, with a blank one stored as 0 before it
        // is read; for earlier months they are built from the six columns.
        if (serviceYM_ >= 200304) {
            if (isBlank(record->HokenGokei))
                record->HokenGokei = QStringLiteral("0");
            if (isBlank(record->KohiGokei))
                record->KohiGokei = QStringLiteral("0");
        } else {
            qint64 units = 0;
            qint64 kohiUnits = 0;
            for (int c = 0; c < 6; ++c) {
                units += readInt(record->Tensu[std::size_t(c)]);
                kohiUnits += readInt(record->KohiTensu[std::size_t(c)]);
            }
            setNum(record->HokenGokei, units);
            setNum(record->KohiGokei, kohiUnits);
        }
        sums_.iryo = sums_.tokuteiIryo = readStrictInt(record->HokenGokei);
        sums_.kohiIryo = sums_.kohiTokuteiIryo = readStrictInt(record->KohiGokei);
    }
    sums_.iryo += keptIryo;
    sums_.kohiIryo += keptKohiIryo;
}

// Leaves the KohiFutan of the first medical block as entered, whereas pRokenKingaku may derive it
// from the other two blocks.
void TStatementCalculator::pByoinKingaku(int index, THknRepKyotaku& statement, int yosikiCD)
{
    medicalAmounts(index, statement, yosikiCD, false);
}

void TStatementCalculator::pRokenKingaku(int index, THknRepKyotaku& statement, int yosikiCD)
{
    medicalAmounts(index, statement, yosikiCD, true);
}

void TStatementCalculator::medicalAmounts(int index, THknRepKyotaku& statement, int yosikiCD,
                                          bool roken)
{
    THknRepKohiBetu& payer = *statement.KohiBetu[std::size_t(index)];
    THknRepKohiBetuSyukei& totals = payer.Syukei;
    const bool limitBranch =
        serviceYM_ >= 200201 && isOneOf(yosikiCD, {2, 3, 4, 32, 42, 43, 44, 52, 65, 66, 67});
    fillUnitFields(totals, limitBranch);

    // Block 0 takes the overall medical units, block 1 the emergency units and block 2 the special
    // treatment.
    const qint64 units[3] = {sums_.iryo, sums_.kinkyuIryo, sums_.tokuteiIryo};
    const qint64 kohiUnits[3] = {sums_.kohiIryo, sums_.kohiKinkyuIryo, sums_.kohiTokuteiIryo};
    for (std::size_t b = 0; b < 3; ++b) {
        THknRepIryohiBlock& block = totals.Iryohi[b];
        setNum(block.Tensu, units[b]);
        setNum(block.KohiTensu, kohiUnits[b]);
        // A zero or unfilled amount is made uniform: empty for a payer without a public payer
        // number, otherwise 0. Other amounts stay.
        if (readInt(block.KohiFutan) == 0)
            block.KohiFutan = payer.KohiFutansyaNo.isEmpty() ? QString() : QStringLiteral("0");
    }
    // Block 0 gets the sum of the other two, for example 500 + 300 = 800, and stays empty only if
    // both are empty. This relies on the loop above having settled those two first.
    if (roken && serviceYM_ >= 200805 && isOneOf(yosikiCD, {3, 8, 42, 43, 44})) {
        const QString& futan1 = totals.Iryohi[1].KohiFutan;
        const QString& futan2 = totals.Iryohi[2].KohiFutan;
        totals.Iryohi[0].KohiFutan = futan1.isEmpty() && futan2.isEmpty()
                                         ? QString()
                                         : numText(readInt(futan1) + readInt(futan2));
    }

    const qint64 sa = fKohiSaRitsu(sums_.lastServiceCode.left(2), payer.Order, statement);
    payerAmounts(index, statement, sa);
    // At 10 yen per unit, 1100 units make 11000 yen. At 90 percent the insurance claim is 9900;
    // with all units public, sa 10 and no KohiFutan, the public claim is 1100 and the user charge
    // 0.
    for (THknRepIryohiBlock& block : totals.Iryohi) {
        const qint64 yen = readInt(block.Tensu) * 10;
        const qint64 claim = percentOf(yen, hokenRitu_);
        const qint64 kohiFutan = readInt(block.KohiFutan);
        const qint64 kohiClaim = percentOf(readInt(block.KohiTensu) * 10, sa) - kohiFutan;
        setNum(block.Seikyu, claim);
        setNum(block.KohiSeikyu, kohiClaim);
        setNum(block.Futan, index == 0 ? yen - claim - kohiClaim - kohiFutan : 0);
    }
    payerKojo(index, statement, sa);
}

} // namespace claims
