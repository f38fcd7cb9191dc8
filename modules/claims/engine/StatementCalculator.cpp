/*
 * Fills in the units and amounts of a statement in place, from lines that are already on it. A run
 * binds the master and the month, then calculates up to twice: first on the lines that count for
 * the medical-expense deduction, if the statement has type 11 totals, then on all lines. Each
 * calculation maps the form to a family, whose steps run payer by payer, and steps across the
 * payers follow. From April 2012 the additions may change the lines, and then the payer steps run
 * again. Master lookups are kept per resource and service code, so the binding must come before
 * any other step.
 */
#include "modules/claims/engine/StatementCalculator.h"

#include "framework/business/CalcHelpers.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/StatementNumbers.h"

#include <algorithm>
#include <utility>

namespace claims {

namespace {

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The welfare public expense's monthly self-pay ceiling.
constexpr qint64 kWelfareCeiling = 15000;

// While the deduction pass runs, the lines that do not count for the medical-expense
// deduction are taken out of their payers' lists; they go back to their places when the
// pass ends, also when it ends with an exception.
class DeductionLineFilter {
public:
    // Asks keep about each line and moves the rejected ones aside with their original index. With
    // lines A, B, C, D and B and C rejected, the payer keeps A, D and the parked list holds (1,
    // B), (2, C).
    template <class Keep>
    DeductionLineFilter(THknRepKyotaku& statement, Keep keep)
    {
        for (const auto& payer : statement.KohiBetu) {
            // References lists all the payer's lines in their original order, the parked ones too,
            // so the pass can still reach what was taken out. The pointers do not own; they stay
            // valid because a move shifts the ownership of a line, not the line itself.
            payer->References.clear();
            Parked parked{payer.get(), {}};
            auto& lines = payer->Lines;
            TOwnedList<THknRepKohiBetuMeisai> kept;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                payer->References.push_back(lines[i].get());
                if (keep(*lines[i]))
                    kept.push_back(std::move(lines[i]));
                else
                    parked.lines.emplace_back(i, std::move(lines[i]));
            }
            lines = std::move(kept);
            parked_.push_back(std::move(parked));
        }
    }
    ~DeductionLineFilter()
    {
        for (Parked& parked : parked_) {
            auto& lines = parked.payer->Lines;
            // The indexes are original positions in ascending order, so each insertion relies on
            // the ones before it: A, D becomes A, B, D and then A, B, C, D. The minimum puts a
            // line at the end when the pass has left the list shorter than its index.
            for (auto& [index, line] : parked.lines)
                lines.insert(lines.begin() + std::ptrdiff_t(std::min(index, lines.size())),
                             std::move(line));
            parked.payer->References.clear();
        }
    }
    DeductionLineFilter(const DeductionLineFilter&) = delete;
    DeductionLineFilter& operator=(const DeductionLineFilter&) = delete;

private:
    struct Parked {
        // Not owned: the statement must keep its payers until the filter is gone.
        THknRepKohiBetu* payer;
        std::vector<std::pair<std::size_t, std::unique_ptr<THknRepKohiBetuMeisai>>> lines;
    };
    std::vector<Parked> parked_;
};

void showWarning(const QString& message)
{
    TZXRoutine routine;
    routine.MWarning(message);
}

QString sigenRyakusyo2(const TMasterInfo& master, int sigenCD)
{
    // The first match wins; a resource that is not in the month's list gives an empty text.
    for (const TSigen* sigen : master.TukiSigenList) {
        if (sigen->SigenCD == sigenCD)
            return sigen->Ryakusyo2;
    }
    return {};
}

} // namespace

// Forms with the same calculation share a family. For an unknown form, None makes runFamily return
// at once, while the steps of pYosikiBetuKeisan that do not ask for a family still run.
FormFamily formFamily(int yosikiCD)
{
    switch (yosikiCD) {
    case 1: case 22: case 23: return FormFamily::E;
    case 2: case 32: case 65: case 66: case 67: return FormFamily::B;
    case 3: case 42: case 43: case 44: return FormFamily::F;
    case 4: case 52: return FormFamily::D;
    case 5: case 62: case 63: case 64: return FormFamily::A;
    case 7: return FormFamily::G;
    case 8: case 92: return FormFamily::C;
    case 9: return FormFamily::H;
    default: return FormFamily::None;
    }
}

// An empty warning sink is replaced by a message box. An empty exclusion test is allowed and stays
// empty: applyExclusion then changes no line.
TStatementCalculator::TStatementCalculator(KohiExclusionTest exclusion, WarningSink warning)
    : exclusion_(std::move(exclusion))
    , warning_(warning ? std::move(warning) : WarningSink(showWarning))
{
}

// Binds the calculator to one statement's run. Only the address of the master is kept, so the
// master must live until the run ends.
void TStatementCalculator::begin(const TMasterInfo& master, int serviceYM)
{
    master_ = &master;
    serviceYM_ = serviceYM;
    // 202404 gives year 2024 and month 4, so the lookups by date use 1 April 2024.
    firstDay_ = rtl::encodeDate(serviceYM / 100, serviceYM % 100, 1);
    classes_.clear();
    // Points into classes_, so it has to be dropped together with the entries.
    lastClass_ = nullptr;
    // Unlike classes_, this cache outlives a statement: the next one of the same month and master
    // finds its visit-care codes already looked up.
    if (cacheMaster_ != &master || cacheYM_ != serviceYM) {
        naiyoKbnCache_.clear();
        cacheMaster_ = &master;
        cacheYM_ = serviceYM;
    }
}

namespace {

// A resource code and a six-character ASCII service code in one number; 0 when they do not
// fit.
quint64 packLineKey(int sigenCD, const QString& code)
{
    if (code.size() != 6 || sigenCD < 0 || sigenCD >= (1 << 20))
        return 0;
    // Adding 1 keeps resource 0 apart from the 0 that means "does not fit". The resource then
    // takes at most 21 bits and the six characters 7 bits each, 63 in all, so nothing is shifted
    // out.
    quint64 key = quint64(sigenCD) + 1;
    for (const QChar c : code) {
        if (c.unicode() >= 128)
            return 0;
        // Each character has its own 7 bits, so two different pairs of resource and code never get
        // the same key.
        key = (key << 7) | c.unicode();
    }
    return key;
}

} // namespace

// Finds or creates the entry with everything the calculation asks the master about a line's
// resource and code. The first request for a pair makes all the lookups, later ones none. Callers
// take what they need from the result before they ask for the next line, as that call may add an
// entry.
const TStatementCalculator::LineClass& TStatementCalculator::classOf(const THknRepKohiBetuMeisai& line)
{
    const quint64 key = packLineKey(line.SigenCD, line.ServiceCode);
    if (key != 0 && lastClass_ != nullptr && lastClass_->key == key)
        return *lastClass_;
    for (const LineClass& known : classes_) {
        // Pairs that could not be packed all have key 0, so they are told apart by comparing
        // resource and code in full.
        if (key != 0 ? known.key == key
                     : known.key == 0 && known.sigenCD == line.SigenCD && known.serviceCode == line.ServiceCode) {
            lastClass_ = &known;
            return known;
        }
    }
    LineClass c;
    c.key = key;
    c.sigenCD = line.SigenCD;
    c.serviceCode = line.ServiceCode;
    // May be null; copyToEmergencyRow checks for it.
    c.service = master_->GetKaigoService(line.SigenCD, line.ServiceCode, firstDay_);
    c.area = master_->IsYoguTokubetuTiiki(line.SigenCD, line.ServiceCode);
    c.rate = master_->IsYobi51Flag(line.SigenCD, line.ServiceCode);
    c.taisyo = master_->IsTiikiKasanTaisyo(line.SigenCD, line.ServiceCode);
    c.outside = master_->IsTokubetuTiikiKasan(line.SigenCD, line.ServiceCode);
    c.kojo = isKojoTaisyo(line.ServiceCode);
    c.tanisu = master_->GetServiceTanisu(line.SigenCD, line.ServiceCode);
    classes_.push_back(std::move(c));
    lastClass_ = &classes_.back();
    return classes_.back();
}

// Orders percentage lines after the others, then by service code. It is the order of
// fCompareRitsuMeisai, taken from the kept entries instead of asking the master at each
// comparison.
int TStatementCalculator::compareRateLines(const THknRepKohiBetuMeisai& x, const THknRepKohiBetuMeisai& y)
{
    const bool xRate = classOf(x).rate;
    const bool yRate = classOf(y).rate;
    if (xRate != yRate)
        return xRate ? 1 : -1;
    const int c = x.ServiceCode.compare(y.ServiceCode);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool TStatementCalculator::isKojoTaisyo(const QString& serviceCode)
{
    const QStringView syurui = QStringView(serviceCode).left(2);
    // Types other than 11 are decided by the service code and month alone and are not kept in this
    // cache.
    if (syurui != QLatin1String("11"))
        return fIsIryohiKojoTaisyo(*master_, serviceYM_, serviceCode);
    // Visit care asks the master's care contents; a statement asks them for the same few
    // codes many times.
    auto found = naiyoKbnCache_.constFind(serviceCode);
    if (found == naiyoKbnCache_.constEnd())
        found = naiyoKbnCache_.insert(serviceCode,
                                      fGetKaigoNaiyoKbn(*master_, serviceYM_, syurui.toString(),
                                                        fGetServiceKomokuCD(serviceCode)));
    // A code without a care content counts for the deduction, as does one whose content is in the
    // master's list.
    return found->isEmpty() || master_->KbnList.contains(*found);
}

// The order matters: both calculations write the same totals, so the reduced one goes first and
// the full one leaves the final amounts. Only the deduction figure of the reduced pass is carried
// over.
void TStatementCalculator::pMeisaiKeisan(const TMasterInfo& master, int yosikiCD,
                                         THknRepKyotaku& statement, int serviceYM)
{
    begin(master, serviceYM);
    pKojoMaeSyori(yosikiCD, statement);
    pYosikiBetuKeisan(yosikiCD, statement);
    pKojoAtoSyori(statement);
}

void TStatementCalculator::pKojoMaeSyori(int yosikiCD, THknRepKyotaku& statement)
{
    // Decided by the type totals, not by the lines. pKojoAtoSyori reads the same flag, so it must
    // be set anew for each statement.
    homeVisit_ = false;
    for (const auto& payer : statement.KohiBetu) {
        for (const auto& totals : payer->SyuruiSyukei) {
            if (totals->ServiceSyurui == QLatin1String("11"))
                homeVisit_ = true;
        }
    }
    if (!homeVisit_)
        return;
    // A blank plan takes the limit-managed units of the pass; the deduction pass must not
    // leave the plan of its reduced lines for the full calculation.
    std::vector<std::pair<THknRepKohiBetuSyukei*, QString>> plans;
    // Plans are remembered by the address of their totals, for the payer and for each service
    // type, so the pass must not replace these objects.
    for (const auto& payer : statement.KohiBetu) {
        plans.emplace_back(&payer->Syukei, payer->Syukei.KeikakuTensu);
        for (const auto& totals : payer->SyuruiSyukei)
            plans.emplace_back(totals.get(), totals->KeikakuTensu);
    }
    // Lives until the method returns, so all lines are back in their places before the full
    // calculation starts.
    DeductionLineFilter filter(statement, [this](const THknRepKohiBetuMeisai& line) {
        return classOf(line).kojo;
    });
    pYosikiBetuKeisan(yosikiCD, statement);
    for (auto& [totals, plan] : plans)
        totals->KeikakuTensu = plan;
    for (const auto& payer : statement.KohiBetu) {
        for (const auto& totals : payer->SyuruiSyukei) {
            // Parks the figure of the reduced lines where pKojoAtoSyori finds it after the full
            // calculation.
            totals->SavedKojo = totals->IryohiKojo;
            totals->IryohiKojo = 0;
        }
    }
}

void TStatementCalculator::pKojoAtoSyori(THknRepKyotaku& statement)
{
    if (!homeVisit_)
        return;
    for (const auto& payer : statement.KohiBetu) {
        for (const auto& totals : payer->SyuruiSyukei) {
            // Replaces whatever the full calculation left here with the figure of the reduced
            // lines.
            totals->IryohiKojo = totals->SavedKojo;
            totals->SavedKojo = 0;
        }
    }
}

// Limits the self-pay of payers whose number starts with 12, except for insured numbers starting
// with H. An amount of exactly 15000 is not cut.
void TStatementCalculator::capWelfareKohi(THknRepKyotaku& statement)
{
    if (statement.Riyosya.HihokenNo.startsWith(u'H'))
        return;
    for (const auto& payer : statement.KohiBetu) {
        if (!payer->KohiFutansyaNo.startsWith(u"12"))
            continue;
        THknRepKohiBetuSyukei& totals = payer->Syukei;
        // The excess cut off earlier is added back first, so a repeated run gives the same result.
        // 18000 becomes 15000 and an excess of 3000; the next run adds them to 18000 and splits
        // them the same way. This matters because both the deduction pass and the full pass come
        // through here.
        const qint64 x = readInt(totals.KohiFutan) + readInt(totals.KohiFutanChoka);
        if (x > kWelfareCeiling) {
            setNum(totals.KohiFutanChoka, x - kWelfareCeiling);
            setNum(totals.KohiFutan, kWelfareCeiling);
            setNum(payer->KohiFutan, kWelfareCeiling);
        } else if (readInt(totals.KohiSeikyu) + x == 0) {
            // Reached when claim and self-pay add up to nothing: the amounts are then written as
            // explicit zeros, on the totals and on the payer.
            setNum(totals.KohiFutanChoka, x);
            totals.KohiSeikyu = QStringLiteral("0");
            totals.KohiFutan = QStringLiteral("0");
            totals.RiyosyaFutan = QStringLiteral("0");
            payer->KohiFutan = QStringLiteral("0");
            payer->HokenFutan = QStringLiteral("0");
        }
    }
}

// Empties what the payer steps gather by service type. It must run before those steps are
// repeated, or the second round would start from the figures of the first.
void TStatementCalculator::clearTypeArrays()
{
    costByType_.fill(0);
    claimedByType_.fill(0);
    // Clears only the first kojoUsed_ slots, so slots must be filled from the front without gaps.
    for (int s = 0; s < kojoUsed_; ++s) {
        kojoSyurui_[std::size_t(s)].clear();
        kojoCost_[std::size_t(s)] = 0;
        kojoClaimed_[std::size_t(s)] = 0;
    }
    kojoUsed_ = 0;
    kohiSyokujiNissu_ = 0;
}

// One complete calculation over the lines the statement holds at the moment; the deduction pass
// and the full pass both use it. The cap comes first, ahead of the payer steps.
void TStatementCalculator::pYosikiBetuKeisan(int yosikiCD, THknRepKyotaku& statement)
{
    if (isOneOf(yosikiCD, {7, 8, 9, 92}))
        capWelfareKohi(statement);

    clearTypeArrays();
    sums_.resetUnits();
    sums_.resetMedical();
    rateWarned_ = false;
    secondPass_ = false;

    const FormFamily family = formFamily(yosikiCD);
    runFamily(family, yosikiCD, statement);

    // October 2005 divides the rules: earlier months have the meal steps, later ones the two steps
    // below, each for its own families.
    const bool early = serviceYM_ < 200510;
    // The split across payers has a meaning only when there are at least two.
    if (statement.KohiBetu.size() >= 2) {
        pRiyosyaFutanKeisan(statement);
        if (early && (family == FormFamily::H || family == FormFamily::G || family == FormFamily::C))
            pSyokujiHyojunFutan(statement);
    }
    if (!early) {
        switch (family) {
        case FormFamily::D: case FormFamily::F: case FormFamily::B:
        case FormFamily::G: case FormFamily::C: case FormFamily::H:
            pTokuteiNyusyosyaKeisan(statement);
            break;
        default:
            break;
        }
        if (family == FormFamily::B || family == FormFamily::E || family == FormFamily::G)
            pSyafukuKeigenKeisan(statement, yosikiCD, serviceYM_);
    }
    if (!statement.KohiBetu.empty())
        pIryohiKojoKeisan(serviceYM_, yosikiCD, statement);
}

// Runs the steps of one family over all payers. Lines are sorted before anything is summed, and
// the additions come last because they need the first round's results.
void TStatementCalculator::runFamily(FormFamily family, int yosikiCD, THknRepKyotaku& statement)
{
    if (family == FormFamily::None)
        return;
    const bool from2012 = serviceYM_ >= 201204;
    const int payers = int(statement.KohiBetu.size());
    // This family sums by service type and has its own additions step, so it shares nothing with
    // the path below except the sorting.
    if (family == FormFamily::E) {
        checkRates(statement);
        if (from2012)
            sortAreaLines(family, statement);
        for (int i = 0; i < payers; ++i) {
            pSyuruiBetuSyukei(i, statement);
            pSyuruiBetuKingaku(i, statement);
        }
        visitAdditions(statement);
        return;
    }
    if (from2012)
        sortAreaLines(family, statement);
    const bool medical = family == FormFamily::F || family == FormFamily::C
                         || family == FormFamily::D || family == FormFamily::H;
    if (medical) {
        for (const auto& payer : statement.KohiBetu) {
            for (const auto& record : payer->TokuteiSinryo) {
                // Stable, so items that compare equal stay in the order they were entered.
                std::stable_sort(record->Items.begin(), record->Items.end(),
                                 [](const auto& x, const auto& y) {
                                     return fCompareTokuteiMeisai(x.get(), y.get()) < 0;
                                 });
            }
        }
    }
    for (int i = 0; i < payers; ++i)
        runPayerSteps(family, i, yosikiCD, statement);
    if (!from2012)
        return;
    // Runs before the additions, so they meet lines with excluded public-expense figures already
    // blank and emergency rows already filled.
    if (family == FormFamily::F || family == FormFamily::C)
        linePass(statement);
    const bool area = family == FormFamily::B || family == FormFamily::F || family == FormFamily::D
                      || family == FormFamily::A;
    // True means the payers' totals no longer match the lines, so the payer steps have to be
    // repeated.
    if (fRitsuKasanKeisan(statement, area))
        recomputeAfterAdditions(family, yosikiCD, statement);
}

// Calculates one payer. Units are summed before the amounts are derived from them, and meals,
// before October 2005, come after the amounts.
void TStatementCalculator::runPayerSteps(FormFamily family, int index, int yosikiCD,
                                         THknRepKyotaku& statement)
{
    const bool meals = serviceYM_ < 200510;
    pKohiBetuTensuSyukei(index, statement, yosikiCD);
    switch (family) {
    case FormFamily::B:
    case FormFamily::A:
        pKingakuKeisan(index, statement, yosikiCD);
        break;
    case FormFamily::G:
        pKingakuKeisan(index, statement, yosikiCD);
        if (meals)
            pSyokujiKeisan(index, statement);
        break;
    case FormFamily::F:
    case FormFamily::C:
        pKinkyuRyoyoSyukei(index, statement);
        // These two families take this step only from May 2008; families D and H below take it in
        // every month.
        if (serviceYM_ >= 200805)
            pTokuteiSinryoSyukei(index, statement, yosikiCD);
        pRokenKingaku(index, statement, yosikiCD);
        if (family == FormFamily::C && meals)
            pSyokujiKeisan(index, statement);
        break;
    case FormFamily::D:
    case FormFamily::H:
        pTokuteiSinryoSyukei(index, statement, yosikiCD);
        pByoinKingaku(index, statement, yosikiCD);
        if (family == FormFamily::H && meals)
            pSyokujiKeisan(index, statement);
        break;
    default:
        break;
    }
}

// Repeats the payer steps after the additions. The exclusion and the emergency row are applied to
// the payer's lines again first, since the additions may have changed units or added lines that
// linePass did not see.
void TStatementCalculator::recomputeAfterAdditions(FormFamily family, int yosikiCD,
                                                   THknRepKyotaku& statement)
{
    clearTypeArrays();
    const bool exclude = firstPayerHasKohi(statement);
    const bool emergency = family == FormFamily::F || family == FormFamily::C;
    for (int i = 0; i < int(statement.KohiBetu.size()); ++i) {
        THknRepKohiBetu& payer = *statement.KohiBetu[std::size_t(i)];
        for (const auto& line : payer.Lines) {
            if (exclude)
                applyExclusion(*line, payer, statement);
            if (emergency)
                copyToEmergencyRow(*line, payer);
        }
        runPayerSteps(family, i, yosikiCD, statement);
    }
}

// Puts area lines behind the other lines of their type. Only the first payer's lines decide
// whether sorting is needed, but then the lists of all payers are sorted; otherwise every list
// keeps its order.
void TStatementCalculator::sortAreaLines(FormFamily family, THknRepKyotaku& statement)
{
    if (statement.KohiBetu.empty())
        return;
    const THknRepKohiBetu& first = *statement.KohiBetu.front();
    const auto isArea = [&](const THknRepKohiBetuMeisai& line) {
        return classOf(line).area;
    };
    bool found = false;
    // Here an area line counts only when the first payer also has totals for its service type.
    if (family == FormFamily::E) {
        for (const auto& totals : first.SyuruiSyukei) {
            for (const auto& line : first.Lines) {
                if (QStringView(line->ServiceCode).left(2) == totals->ServiceSyurui && isArea(*line))
                    found = true;
            }
        }
    } else {
        found = std::any_of(first.Lines.begin(), first.Lines.end(),
                            [&](const auto& line) { return isArea(*line); });
    }
    if (!found)
        return;
    // Each line's classes are looked up once, not at every comparison.
    struct Keyed {
        bool area;
        bool rate;
        std::unique_ptr<THknRepKohiBetuMeisai> line;
    };
    std::vector<Keyed> keyed;
    for (const auto& payer : statement.KohiBetu) {
        keyed.clear();
        // Moving the lines out leaves empty pointers in the payer's list until the loop after the
        // sort fills every place again.
        for (auto& line : payer->Lines) {
            const LineClass& c = classOf(*line);
            keyed.push_back({c.area, c.rate, std::move(line)});
        }
        // Within one type the order is plain, percentage, area, area with percentage, and by
        // service code inside each group. This is the order of fCompareMeisai, and equal lines
        // keep their places.
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
            const QStringView xType = QStringView(x.line->ServiceCode).left(2);
            const QStringView yType = QStringView(y.line->ServiceCode).left(2);
            if (xType != yType)
                return xType < yType;
            if (x.area != y.area)
                return y.area;
            if (x.rate != y.rate)
                return y.rate;
            return x.line->ServiceCode < y.line->ServiceCode;
        });
        for (std::size_t i = 0; i < keyed.size(); ++i)
            payer->Lines[i] = std::move(keyed[i].line);
    }
}

// A first payer's number that reads as zero counts as no public expense, and the exclusion is then
// skipped for all payers.
bool TStatementCalculator::firstPayerHasKohi(const THknRepKyotaku& statement) const
{
    return !statement.KohiBetu.empty() && readInt(statement.KohiBetu.front()->KohiFutansyaNo) != 0;
}

// Asks the test with the first two digits of the payer's number. An excluded line stays on the
// statement with its own units; only its public-expense days and units are blanked.
void TStatementCalculator::applyExclusion(THknRepKohiBetuMeisai& line, const THknRepKohiBetu& payer,
                                          const THknRepKyotaku& statement)
{
    if (!exclusion_ || payer.KohiFutansyaNo.isEmpty())
        return;
    if (exclusion_(payer.KohiFutansyaNo.left(2), line.ServiceCode, statement.Riyosya.SichosonCD,
                   firstDay_)) {
        line.KohiNissu.clear();
        line.KohiServiceTensu.clear();
    }
}

void TStatementCalculator::copyToEmergencyRow(const THknRepKohiBetuMeisai& line,
                                              THknRepKohiBetu& payer)
{
    // Fills an existing row only; none is created here.
    if (payer.KinkyuRyoyo.empty())
        return;
    const TKaigoService* service = classOf(line).service;
    if (service == nullptr)
        return;
    THknRepKinkyuRyoyo& row = *payer.KinkyuRyoyo.front();
    // Matched by a part of the service's short name. Values are assigned, not added, so with
    // several matching lines the last one stays. Assigning also lets a repeated call replace the
    // earlier figures.
    if (service->ServiceRyakusyo.contains(u"緊急時治療管理")) {
        row.KinkyuTensu = line.Tensu;
        row.KinkyuNissu = line.Nissu;
        row.KinkyuSyokei = line.ServiceTensu;
    } else if (service->ServiceRyakusyo.contains(u"所定疾患施設療養費")) {
        row.SyoteiTensu = line.Tensu;
        row.SyoteiNissu = line.Nissu;
        row.SyoteiSyokei = line.ServiceTensu;
    }
}

void TStatementCalculator::linePass(THknRepKyotaku& statement)
{
    const bool exclude = firstPayerHasKohi(statement);
    for (const auto& payer : statement.KohiBetu) {
        for (const auto& line : payer->Lines) {
            if (exclude)
                applyExclusion(*line, *payer, statement);
            copyToEmergencyRow(*line, *payer);
        }
    }
}

// Changes no amount; it only warns that differing benefit rates need correction by hand. Just the
// first payer's lines are looked at, and just service types whose category in the master is "2".
void TStatementCalculator::checkRates(const THknRepKyotaku& statement)
{
    if (rateWarned_ || statement.KohiBetu.empty())
        return;
    const THknRepKohiBetu& first = *statement.KohiBetu.front();
    if (first.Lines.empty())
        return;
    for (const auto& totals : first.SyuruiSyukei) {
        if (master_->GetJitaiKanriKbn(totals->ServiceSyurui) != u"2")
            continue;
        const QString& reference = first.Lines.front()->KyufuRitu;
        for (const auto& line : first.Lines) {
            // The type is compared by the builder's codes on both sides, which are separate fields
            // from ServiceCode and ServiceSyurui.
            if (QStringView(line->BuilderServiceCode).left(2) != totals->BuilderServiceType
                || line->KyufuRitu == reference)
                continue;
            rateWarned_ = true;
            TZXRoutine routine;
            const QStringList text{
                QStringLiteral("市町村独自ｻｰﾋﾞｽ(定率)の給付率が異なる明細情報が設定されました。"),
                QStringLiteral("この場合、自動計算に対応していないため、手修正が必要になります。"),
                QStringLiteral("お手数ですが詳しくはヘルプデスクまでお問い合わせください。"),
                QString(),
                QStringLiteral("【利用者名】") + statement.Riyosya.Name,
                QStringLiteral("【被保険者番号】") + statement.Riyosya.HihokenNo,
                QStringLiteral("【提供年月】") + routine.DWarekiMonthString(firstDay_),
                QStringLiteral("【サービス種類】") + master_->GetSigenName(line->SigenCD)
                    + QLatin1Char(' ') + sigenRyakusyo2(*master_, line->SigenCD),
            };
            warning_(text.join(QLatin1Char('\n')));
            // One message is enough, however many lines differ.
            return;
        }
    }
}

// Sort order of the special treatment items: entries without Syobyo, then those with it by its
// text, then by SikibetuNo. Null pointers go last and equal each other, which keeps the order
// consistent for sorting.
int fCompareTokuteiMeisai(const TTokuteiMeisai* x, const TTokuteiMeisai* y)
{
    if (x == nullptr || y == nullptr)
        return x == y ? 0 : (x == nullptr ? 1 : -1);
    const bool xIll = !x->Syobyo.isEmpty();
    const bool yIll = !y->Syobyo.isEmpty();
    if (xIll != yIll)
        return xIll ? 1 : -1;
    if (const int c = x->Syobyo.compare(y->Syobyo); c != 0)
        return c < 0 ? -1 : 1;
    // Compared as numbers, so 9 comes before 10, which a text comparison would reverse.
    const qint64 a = readInt(x->SikibetuNo);
    const qint64 b = readInt(y->SikibetuNo);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Gives the order sortAreaLines uses, for callers without a calculator: type, area lines last,
// then fCompareRitsuMeisai. It asks the master at every comparison, which costs more on long
// lists.
int fCompareMeisai(const TMasterInfo& master, const THknRepKohiBetuMeisai& x,
                   const THknRepKohiBetuMeisai& y)
{
    if (const int c = QStringView(x.ServiceCode).left(2).compare(QStringView(y.ServiceCode).left(2));
        c != 0)
        return c < 0 ? -1 : 1;
    const bool xArea = master.IsYoguTokubetuTiiki(x.SigenCD, x.ServiceCode);
    const bool yArea = master.IsYoguTokubetuTiiki(y.SigenCD, y.ServiceCode);
    if (xArea != yArea)
        return xArea ? 1 : -1;
    return fCompareRitsuMeisai(master, x, y);
}

// Percentage lines follow the others whatever their codes; the code decides only between two lines
// of the same kind.
int fCompareRitsuMeisai(const TMasterInfo& master, const THknRepKohiBetuMeisai& x,
                        const THknRepKohiBetuMeisai& y)
{
    const bool xRate = master.IsYobi51Flag(x.SigenCD, x.ServiceCode);
    const bool yRate = master.IsYobi51Flag(y.SigenCD, y.ServiceCode);
    if (xRate != yRate)
        return xRate ? 1 : -1;
    const int c = x.ServiceCode.compare(y.ServiceCode);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// For a single statement. The calculator ends with the call and its kept lookups with it, so a
// caller with many statements of one month saves lookups by holding one TStatementCalculator.
void pMeisaiKeisan(const TMasterInfo& master, int yosikiCD, THknRepKyotaku& statement,
                   int serviceYM, KohiExclusionTest exclusion)
{
    TStatementCalculator calculator(std::move(exclusion));
    calculator.pMeisaiKeisan(master, yosikiCD, statement, serviceYM);
}

} // namespace claims
