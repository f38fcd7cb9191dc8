// The residents' food and lodging costs: meal costs of the facility forms for service months
// before October 2005, special-resident care costs from October 2005.

#include "modules/claims/engine/StatementCalculator.h"

#include "modules/claims/engine/StatementNumbers.h"

namespace claims {

// Works for one payer entry at a time. Entry 0 also carries the standard monthly share and the
// insurer's claim, which later entries get as 0. Each call adds its public days to
// kohiSyokujiNissu_, which pSyokujiHyojunFutan reads afterwards.
void TStatementCalculator::pSyokujiKeisan(int index, THknRepKyotaku& statement)
{
    THknRepKohiBetu& payer = *statement.KohiBetu[std::size_t(index)];
    THknRepSyokuji& meals = payer.Syokuji;
    const qint64 daily = readInt(meals.HyojunNitigaku);

    const qint64 kihon = readInt(meals.KihonNissu) * readInt(meals.KihonTanka);
    const qint64 tokubetu = readInt(meals.TokubetuNissu) * readInt(meals.TokubetuTanka);
    setNum(meals.KihonKingaku, kihon);
    setNum(meals.TokubetuKingaku, tokubetu);

    qint64 days = 0;
    qint64 cost = 0;
    // From April 2003 days and cost are summed from the service lines whose code starts with 50;
    // for earlier months they are the two day counts and day count times unit price.
    if (serviceYM_ >= 200304) {
        for (const auto& line : payer.Lines) {
            if (line->ServiceCode.startsWith(u"50")) {
                days += readInt(line->Nissu);
                cost += readInt(line->ServiceTensu);
            }
        }
    } else {
        days = readInt(meals.KihonNissu) + readInt(meals.TokubetuNissu);
        cost = kihon + tokubetu;
    }
    setNum(meals.NobeNissu, days);
    setNum(meals.TeikyohiGokei, cost);

    qint64 kohiClaim = 0;
    bool welfareOnly = false;
    if (readInt(payer.KohiRitu) < 1) {
        meals.KohiNobeNissu.clear();
    } else if (payer.KohiName.size() < 2 || payer.KohiName.startsWith(u"10")
               || payer.KohiName.startsWith(u"11") || payer.KohiName.startsWith(u"21")) {
        meals.KohiNobeNissu = QStringLiteral("0");
    } else {
        kohiClaim = daily * readInt(meals.KohiNobeNissu);
        const QString& hihokenNo = statement.Riyosya.HihokenNo;
        // With an H number the public payer takes everything above the standard share: cost 42400,
        // daily 780 and 20 days give 42400 - 15600 = 26800.
        if (hihokenNo.startsWith(u'H') || hihokenNo.startsWith(u'h')) {
            kohiClaim = cost - daily * days;
            welfareOnly = true;
        }
        if (payer.KohiFutansyaNo.startsWith(u"12") && !welfareOnly)
            kohiClaim -= readInt(payer.Syukei.KohiFutanChoka);
    }
    setNum(meals.KohiSeikyu, kohiClaim);
    const qint64 kohiDays = readInt(meals.KohiNobeNissu);
    kohiSyokujiNissu_ += kohiDays;

    qint64 monthly = 0;
    // Public days are taken out of the recipient's share: 20 days, 5 of them public, at 780 give
    // 11700. Only this entry's own public days are known here.
    if (index == 0)
        monthly = welfareOnly ? daily * days : (days - kohiDays) * daily;
    setNum(meals.HyojunGetugaku, monthly);
    setNum(meals.Seikyu, index == 0 && !welfareOnly ? cost - daily * days : 0);
}

// Replaces entry 0's monthly share, now taking off the public days of all payers, so it has to
// follow pSyokujiKeisan for every entry. The payer list must not be empty.
void TStatementCalculator::pSyokujiHyojunFutan(THknRepKyotaku& statement)
{
    THknRepSyokuji& meals = statement.KohiBetu.front()->Syokuji;
    meals.HyojunGetugaku =
        numText(readInt(meals.HyojunNitigaku) * (readInt(meals.NobeNissu) - kohiSyokujiNissu_));
}

// Cost and insurance claim are summed from entry 0 alone, while the recipient and public sums run
// on from payer to payer without a reset.
void TStatementCalculator::pTokuteiNyusyosyaKeisan(THknRepKyotaku& statement)
{
    qint64 cost = 0, hoken = 0, riyosya = 0, kohi = 0, charge = 0;
    const bool welfareOnly = statement.Riyosya.HihokenNo.startsWith(u'H');
    for (std::size_t k = 0; k < statement.KohiBetu.size(); ++k) {
        THknRepKohiBetu& payer = *statement.KohiBetu[k];
        THknRepTokuteiNyusyosya& costs = payer.TokuteiNyusyosya;
        const bool welfare = payer.KohiFutansyaNo.startsWith(u"12") || payer.KohiFutansyaNo.startsWith(u"25");
        // Read before the branch for other payers below clears this same field.
        if (k == 0)
            charge = readInt(costs.KohiHonninGetugaku);
        if (welfare && !welfareOnly)
            charge = readInt(payer.Syukei.KohiFutanChoka);
        for (const auto& line : costs.Lines) {
            if (k == 0) {
                cost += readInt(line->Hiyo);
                hoken += readInt(line->HokenSeikyu);
            }
            riyosya += readInt(line->RiyosyaFutan);
            kohi += readInt(line->KohiFutan);
        }
        setNum(costs.HiyoGokei, cost);
        costs.HokenSeikyuGokei = welfareOnly ? QString() : numText(hoken);
        setNum(costs.RiyosyaFutanGokei, riyosya);
        if (welfare) {
            setNum(costs.KohiFutanGokei, kohi);
            // Public sum 30000 with an own charge of 5000 leaves a claim of 25000.
            setNum(costs.KohiSeikyu, kohi - charge);
            setNum(costs.KohiHonninGetugaku, charge);
        } else {
            costs.KohiFutanGokei.clear();
            costs.KohiSeikyu.clear();
            costs.KohiHonninGetugaku.clear();
        }
    }
}

} // namespace claims
