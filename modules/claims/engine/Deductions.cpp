// What the recipient pays: the first payer's share of a statement with several payers, the
// medical-expense deduction and the social-welfare-corporation reduction.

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

bool isOneOf(QStringView text, std::initializer_list<const char16_t*> values)
{
    return std::any_of(values.begin(), values.end(),
                       [&](const char16_t* value) { return text == QStringView(value); });
}

} // namespace

// Returns the class of the first list entry whose validity overlaps the month at any point; it
// need not cover the whole month. For 202404 the bounds are 1 and 30 April, so a service that
// ended on 10 April still matches. An end of 0 means open-ended, and an empty string means that
// nothing matched.
QString fGetKaigoNaiyoKbn(const TMasterInfo& master, int serviceYM, const QString& syurui,
                          const QString& komoku)
{
    const int year = serviceYM / 100;
    const int month = serviceYM % 100;
    const rtl::TDateTime first = rtl::encodeDate(year, month, 1);
    const rtl::TDateTime last = rtl::encodeDate(year, month, QDate(year, month, 1).daysInMonth());
    for (const auto& service : master.KaigoServiceList) {
        if (service->ServiceSyuruiCD == syurui && service->ServiceKomokuCD == komoku
            && service->TekiyoStart <= last && (service->TekiyoEnd >= first || service->TekiyoEnd == 0))
            return service->KaigoNaiyoKbn;
    }
    return {};
}

bool fIsIryohiKojoTaisyo(const TMasterInfo& master, int serviceYM, const QString& serviceCode)
{
    const QStringView syurui = QStringView(serviceCode).left(2);
    if (syurui == u"11") {
        const QString kbn = fGetKaigoNaiyoKbn(master, serviceYM, syurui.toString(),
                                              fGetServiceKomokuCD(serviceCode));
        // An empty class, which is also what a service not found in the master gives, counts as
        // deductible. Only a class that is present has to be in the master's list.
        return kbn.isEmpty() || master.KbnList.contains(kbn);
    }
    return isOneOf(syurui, {u"12", u"13", u"14", u"31", u"15", u"16", u"71", u"72", u"61", u"62",
                            u"63", u"64", u"65", u"66", u"34", u"74"});
}

// Works from costByType_ and claimedByType_, so these must already hold the figures of this
// statement. The user's share is written to the first payer alone; the other payers are only read.
void TStatementCalculator::pRiyosyaFutanKeisan(THknRepKyotaku& statement)
{
    if (statement.KohiBetu.empty())
        return;
    THknRepKohiBetu& first = *statement.KohiBetu.front();
    qint64 sum = 0;
    if (!first.SyuruiSyukei.empty()) {
        for (std::size_t k = 0; k < first.SyuruiSyukei.size(); ++k) {
            // The cost arrays have TypeCount slots. Totals beyond them get a share of 0 instead of
            // reading past the end.
            const qint64 futan = k < std::size_t(TypeCount) ? costByType_[k] - claimedByType_[k] : 0;
            setNum(first.SyuruiSyukei[k]->RiyosyaFutan, futan);
            setNum(first.Syukei.RiyosyaFutan, futan);
            sum += futan;
        }
    } else {
        // Without per-type totals the figures of the whole statement are taken from slot 0.
        sum = costByType_[0] - claimedByType_[0];
        setNum(first.Syukei.RiyosyaFutan, sum);
    }
    setNum(first.HokenFutan, sum);
    for (std::size_t b = 0; b < 3; ++b) {
        THknRepIryohiBlock& block = first.Syukei.Iryohi[b];
        qint64 others = 0;
        for (const auto& payer : statement.KohiBetu)
            others += readInt(payer->Syukei.Iryohi[b].KohiSeikyu) + readInt(payer->Syukei.Iryohi[b].KohiFutan);
        // A unit counts as 10 yen here. With 500 units, 4500 claimed from the insurer and 300
        // carried by the payers' claims and charges together, the user is left with 5000 - 4800 =
        // 200.
        setNum(block.Futan, readInt(block.Tensu) * 10 - (readInt(block.Seikyu) + others));
    }
}

// Has two separate paths: forms 1 and 22 with per-type totals put the amount on the first type and
// return, and everything else puts it on the first payer's overall totals. Both start from the
// IryohiKojo already stored and write the sum back, so the starting value matters on every call.
void TStatementCalculator::pIryohiKojoKeisan(int serviceYM, int yosikiCD, THknRepKyotaku& statement)
{
    if (statement.KohiBetu.empty())
        return;
    THknRepKohiBetu& first = *statement.KohiBetu.front();
    const double keigenRitu = statement.Riyosya.SyafukuKeigenRitu;

    if ((yosikiCD == 1 || yosikiCD == 22) && !first.SyuruiSyukei.empty()) {
        THknRepKohiBetuSyukei& tt = *first.SyuruiSyukei.front();
        qint64 kojo = tt.IryohiKojo;
        for (int s = 0; s < kojoUsed_; ++s) {
            // The kojo slots are matched by service type, and only the first kojoUsed_ of them are
            // filled.
            if (kojoSyurui_[std::size_t(s)] == tt.ServiceSyurui)
                kojo += kojoCost_[std::size_t(s)] - kojoClaimed_[std::size_t(s)];
        }
        if (serviceYM >= 200510) {
            for (const auto& row : statement.SyafukuKeigen) {
                if (row->ServiceSyurui == tt.ServiceSyurui) {
                    // The reduction is taken off once, for the first row of this type; the break
                    // keeps a second row of the same type from lowering the amount again.
                    kojo -= percentOfRate(kojo, keigenRitu);
                    break;
                }
            }
        }
        tt.IryohiKojo = int(std::max<qint64>(kojo, 0));
        return;
    }

    THknRepKohiBetuSyukei& totals = first.Syukei;
    qint64 kojo = totals.IryohiKojo;
    kojo += kojoCost_[0] - kojoClaimed_[0];
    // Only the first of the three medical blocks enters the amount, so its Futan must have been
    // computed before, as pRiyosyaFutanKeisan does.
    kojo += readInt(totals.Iryohi[0].Futan);
    if (serviceYM < 200510)
        kojo += readInt(first.Syokuji.HyojunGetugaku);
    // The first row whose reduced charge is below the amount replaces it and ends the search; it
    // is not the lowest of all rows. With an amount of 5000 and rows of 6000, 3750 and 2000, the
    // result is 3750.
    if (serviceYM >= 200510 && yosikiCD != 1 && yosikiCD != 22) {
        for (const auto& row : statement.SyafukuKeigen) {
            const qint64 after = readInt(row->KeigengoFutan);
            if (after < kojo) {
                kojo = after;
                break;
            }
        }
    }
    // These forms add the resident's own charges after the reduction has been applied, so the
    // reduced charge does not replace them.
    if (isOneOf(yosikiCD, {2, 3, 4, 7, 8, 92, 43, 44, 9, 32, 42, 52}))
        kojo = readInt(first.TokuteiNyusyosya.RiyosyaFutanGokei) + kojo
               + readInt(first.TokuteiNyusyosya.KohiHonninGetugaku);
    // Must stay after the additions above, because form 7 halves the complete sum and not just the
    // care part.
    if (yosikiCD == 7)
        kojo = truncDiv(kojo, 2);  // half of a welfare facility's charge counts
    totals.IryohiKojo = int(std::max<qint64>(kojo, 0));
}

// Looks at the first payer's lines only and adds one empty row for each eligible service type not
// yet listed. Existing rows are kept, so calling it repeatedly creates no duplicates. The amounts
// are filled in by pSyafukuKeigenKeisan.
void pAddSyafukuKeigenMeisai(int serviceYM, THknRepKyotaku& statement)
{
    if (!statement.Riyosya.SyafukuKeigen || statement.KohiBetu.empty())
        return;
    for (const auto& line : statement.KohiBetu.front()->Lines) {
        const QString syurui = line->ServiceCode.left(2);
        if (!isOneOf(syurui, {u"11", u"15", u"21", u"51", u"71", u"72", u"61", u"65", u"74", u"24", u"54",
                              u"73", u"75", u"76", u"77", u"78", u"A2", u"A3", u"A4", u"A6", u"A7", u"A8"}))
            continue;
        const bool present = std::any_of(statement.SyafukuKeigen.begin(), statement.SyafukuKeigen.end(),
                                         [&](const auto& row) { return row->ServiceSyurui == syurui; });
        if (present)
            continue;
        auto row = std::make_unique<THknRepSyafukuKeigenMeisai>();
        row->ServiceSyurui = syurui;
        row->SetServiceNameFor(serviceYM);
        statement.SyafukuKeigen.push_back(std::move(row));
    }
}

void TStatementCalculator::pAddSyafukuKeigenMeisai(THknRepKyotaku& statement)
{
    // The claims:: qualifier is needed: inside the class the unqualified name finds this member
    // and hides the free function.
    claims::pAddSyafukuKeigenMeisai(serviceYM_, statement);
}

void TStatementCalculator::pSyafukuKeigenKeisan(THknRepKyotaku& statement, int yosikiCD, int serviceYM)
{
    const THknRepRiyosyaInfo& riyosya = statement.Riyosya;
    if (!riyosya.SyafukuKeigen)
        return;
    claims::pAddSyafukuKeigenMeisai(serviceYM, statement);
    // Decides whether a row gets the charges of its own service type or those of the payer's
    // overall totals. Form 23 counts by type from April 2018 on.
    const bool perType = yosikiCD == 1 || yosikiCD == 22 || (yosikiCD == 23 && serviceYM >= 201804);
    for (const auto& row : statement.SyafukuKeigen) {
        qint64 received = 0;
        for (std::size_t j = 0; j < statement.KohiBetu.size(); ++j) {
            const THknRepKohiBetu& payer = *statement.KohiBetu[j];
            const auto charge = [&](const THknRepKohiBetuSyukei& totals) {
                // The user's share is taken from the first payer only, while the public-expense
                // charge is taken from every payer. If the first payer has 1000 and 200 and the
                // second has a charge of 300, the row receives 1500.
                return (j == 0 ? readInt(totals.RiyosyaFutan) : 0) + readInt(totals.KohiFutan);
            };
            if (perType) {
                for (const auto& totals : payer.SyuruiSyukei) {
                    if (totals->ServiceSyurui == row->ServiceSyurui)
                        received += charge(*totals);
                }
            } else {
                received += charge(payer.Syukei);
            }
        }
        if (received != 0) {
            const qint64 keigen = percentOfRate(received, riyosya.SyafukuKeigenRitu);
            setNum(row->JuryoFutan, received);
            setNum(row->Keigen, keigen);
            // The remainder is derived by subtraction, so reduction and reduced charge always add
            // up to the amount received, however the percentage was rounded.
            setNum(row->KeigengoFutan, received - keigen);
            if (row->Biko.isEmpty())
                row->Biko = riyosya.SyafukuKeigenBiko;
        } else {
            // The row itself stays, but its figures are emptied so that a recalculation leaves no
            // amounts from an earlier state behind. The remark goes too, and is filled again from
            // the recipient once there is a charge.
            row->JuryoFutan.clear();
            row->Keigen.clear();
            row->KeigengoFutan.clear();
            row->Biko.clear();
        }
    }
}

} // namespace claims
