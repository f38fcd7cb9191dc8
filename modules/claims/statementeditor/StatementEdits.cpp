/*
 * Changes a statement in memory so that its payers keep matching service lines. The line functions
 * take a row of the on-screen list and turn it into an index separately for each payer, because
 * unlisted meal lines may sit between the listed ones. They check the shown payer and row before
 * changing anything. Adding or deleting a programme also moves the insurance rate, the copied
 * lines and the totals between payers, and treats a lone payer with the placeholder name as no
 * programme.
 */
#include "modules/claims/statementeditor/StatementEdits.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/engine/EditorOperations.h"
#include "modules/claims/engine/StatementNumbers.h"

#include <algorithm>
#include <initializer_list>

namespace statementeditor {

namespace {

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool isMealLine(const THknRepKohiBetuMeisai& line)
{
    return line.ServiceCode.startsWith(QLatin1String("50"));
}

// Leaves GendoFlag alone, so an edited line keeps the flag it had and a new line must have it set
// by the caller. With withKohi false the line's own public count and units stay.
void takeValues(THknRepKohiBetuMeisai& line, const TTeireLine& values, bool withKohi)
{
    line.ServiceName = values.Naiyo;
    line.ServiceCode = values.ServiceCD;
    line.Tensu = values.Tani;
    line.Nissu = values.Kaisu;
    line.ServiceTensu = values.ServiceTani;
    if (withKohi) {
        line.KohiNissu = values.KohiKaisu;
        line.KohiServiceTensu = values.KohiTani;
    }
    line.Tekiyo = values.Tekiyo;
    line.HokensyaNo = values.SisetuHknNo;
    line.KyufuRitu = values.Kyufuritu;
    bool isNumber = false;
    const int sigenCD = values.SigenCD.toInt(&isNumber);
    // Text that is no whole number, including an empty one, is stored as 0.
    line.SigenCD = isNumber ? sigenCD : 0;
}

// Copies field by field, so a field added to the line record reaches a new payer only when it is
// added here too. Unlike takeValues, this carries GendoFlag.
std::unique_ptr<THknRepKohiBetuMeisai> copyOf(const THknRepKohiBetuMeisai& source)
{
    auto line = std::make_unique<THknRepKohiBetuMeisai>();
    line->ServiceName = source.ServiceName;
    line->ServiceCode = source.ServiceCode;
    line->Tensu = source.Tensu;
    line->Nissu = source.Nissu;
    line->ServiceTensu = source.ServiceTensu;
    line->KohiNissu = source.KohiNissu;
    line->KohiServiceTensu = source.KohiServiceTensu;
    line->Tekiyo = source.Tekiyo;
    line->HokensyaNo = source.HokensyaNo;
    line->KyufuRitu = source.KyufuRitu;
    line->SigenCD = source.SigenCD;
    line->GendoFlag = source.GendoFlag;
    return line;
}

// The plan units a new payer takes over from the payer shown.
struct PlanUnits {
    QString JitNissu, Keikaku, Gendo, Gendogai, Kyufu, Tanka;
};

PlanUnits planUnitsOf(const THknRepKohiBetuSyukei& totals)
{
    // The order must match the fields of PlanUnits. They are all QString, so two swapped entries
    // would compile and put units in the wrong place. TensuGokei is the one that lands in Kyufu.
    return {totals.JitNissuText, totals.KeikakuTensu, totals.GendoTensu, totals.GendogaiTensu, totals.TensuGokei,
            totals.Tanka};
}

void setPlanUnits(THknRepKohiBetuSyukei& totals, const PlanUnits& units)
{
    totals.JitNissuText = units.JitNissu;
    totals.KeikakuTensu = units.Keikaku;
    totals.GendoTensu = units.Gendo;
    totals.GendogaiTensu = units.Gendogai;
    totals.TensuGokei = units.Kyufu;
    totals.Tanka = units.Tanka;
}

void clearKohiFutan(THknRepKohiBetuSyukei& totals)
{
    totals.KohiFutan.clear();
    for (THknRepIryohiBlock& block : totals.Iryohi)
        block.KohiFutan.clear();
}

// Every public-expense value the statement's only payer carries, cleared.
void clearPublicValues(THknRepKohiBetu& payer)
{
    for (const auto& line : payer.Lines) {
        line->KohiNissu.clear();
        line->KohiServiceTensu.clear();
    }
    for (const auto& tokutei : payer.TokuteiSinryo) {
        for (const auto& item : tokutei->Items) {
            item->KohiKaisu.clear();
            item->KohiTanisu.clear();
        }
        for (QString& units : tokutei->KohiTensu)
            units.clear();
        tokutei->KohiGokei.clear();
    }
    THknRepTokuteiNyusyosya& resident = payer.TokuteiNyusyosya;
    for (const auto& line : resident.Lines) {
        // Runs before KohiFutan is cleared below, since the amount is taken from it: a KohiFutan
        // of 500 becomes the line's RiyosyaFutan. A line whose KohiFutan reads as 0 keeps the
        // RiyosyaFutan it has.
        if (claims::readInt(line->KohiFutan) != 0)
            line->RiyosyaFutan = line->KohiFutan;
        line->KohiNissu.clear();
        line->KohiFutan.clear();
    }
    resident.KohiFutanGokei.clear();
    resident.KohiSeikyu.clear();
    resident.KohiHonninGetugaku.clear();
    clearKohiFutan(payer.Syukei);
    for (const auto& totals : payer.SyuruiSyukei)
        clearKohiFutan(*totals);
}

} // namespace

// The counterpart of takeValues. GendoKbn stays empty because the line has no such text, so values
// made here and passed to addLineToEveryPayer give a line with GendoFlag 1.
TTeireLine teireLineOf(const THknRepKohiBetuMeisai& line)
{
    TTeireLine values;
    values.Naiyo = line.ServiceName;
    values.ServiceCD = line.ServiceCode;
    values.Tani = line.Tensu;
    values.Kaisu = line.Nissu;
    values.ServiceTani = line.ServiceTensu;
    values.KohiKaisu = line.KohiNissu;
    values.KohiTani = line.KohiServiceTensu;
    values.Tekiyo = line.Tekiyo;
    values.SisetuHknNo = line.HokensyaNo;
    values.Kyufuritu = line.KyufuRitu;
    values.SigenCD = QString::number(line.SigenCD);
    return values;
}

bool isListedLine(int yosikiCD, int serviceYM, const THknRepKohiBetuMeisai& line)
{
    if (!isMealLine(line))
        return true;
    // These forms leave meal lines out in every month. The forms below do so only from the 2003
    // revision, and any other form lists them.
    if (isOneOf(yosikiCD, {1, 22, 23}))
        return false;
    return !(isOneOf(yosikiCD, {7, 8, 9, 92}) && fChkSinTeikyo2003(serviceYM));
}

int lineIndexOfRow(const THknRepKohiBetu& payer, int row, int yosikiCD, int serviceYM)
{
    if (row < 0)
        return -1;
    // Starts at -1 so that the first listed line becomes row 0; the count advances only on listed
    // lines. Example on form 1: with the lines service, meal, service, row 1 gives index 2.
    int listed = -1;
    for (std::size_t i = 0; i < payer.Lines.size(); ++i) {
        if (isListedLine(yosikiCD, serviceYM, *payer.Lines[i]) && ++listed == row)
            return static_cast<int>(i);
    }
    return -1;
}

void addLineToEveryPayer(THknRepKyotaku& statement, const TTeireLine& values, const SyuruiSyukeiAdder& addSyurui)
{
    for (std::size_t p = 0; p < statement.KohiBetu.size(); ++p) {
        auto line = std::make_unique<THknRepKohiBetuMeisai>();
        takeValues(*line, values, true);
        line->GendoFlag = values.GendoKbn.isEmpty() ? 1 : 0;
        statement.KohiBetu[p]->Lines.push_back(std::move(line));
        // Called after the line is in place and once per payer, each time with the whole
        // statement. An empty function is allowed and skips the totals.
        if (addSyurui)
            addSyurui(values.ServiceCD, statement);
    }
}

bool editLineOfRow(THknRepKyotaku& statement, int row, const TTeireLine& values, const TLineEditScope& scope,
                   int yosikiCD, int serviceYM)
{
    const auto& payers = statement.KohiBetu;
    // The shown payer decides whether the row exists. This is settled before the loop, so a false
    // result means that no payer was changed.
    if (scope.ShownPayer < 0 || std::size_t(scope.ShownPayer) >= payers.size()
        || lineIndexOfRow(*payers[std::size_t(scope.ShownPayer)], row, yosikiCD, serviceYM) < 0)
        return false;
    for (std::size_t p = 0; p < payers.size(); ++p) {
        const int index = lineIndexOfRow(*payers[p], row, yosikiCD, serviceYM);
        if (index < 0)
            continue;
        // Name, code, units and the other common values go to each payer that has the row; only
        // the public count and units depend on this flag. Example: with payer 1 shown and AllKohi
        // false, payer 0 keeps its own public values.
        const bool withKohi = int(p) == scope.ShownPayer || scope.AllKohi;
        takeValues(*payers[p]->Lines[std::size_t(index)], values, withKohi);
    }
    return true;
}

QString deleteLineOfRow(THknRepKyotaku& statement, int row, int shownPayer, int yosikiCD, int serviceYM)
{
    const auto& payers = statement.KohiBetu;
    if (shownPayer < 0 || std::size_t(shownPayer) >= payers.size())
        return {};
    const THknRepKohiBetu& shown = *payers[std::size_t(shownPayer)];
    const int shownIndex = lineIndexOfRow(shown, row, yosikiCD, serviceYM);
    if (shownIndex < 0)
        return {};
    // Copied before the loop, because the erase destroys the line the code is read from.
    const QString code = shown.Lines[std::size_t(shownIndex)]->ServiceCode;
    for (const auto& payer : payers) {
        const int index = lineIndexOfRow(*payer, row, yosikiCD, serviceYM);
        if (index >= 0)
            payer->Lines.erase(payer->Lines.begin() + index);
    }
    // Must follow the loop: the totals of a type go only when no line of that type is left, and
    // until then the removed line would still count.
    claims::pDelSyuruiSyukei(code, statement);
    return code;
}

int moveLineOfRow(THknRepKyotaku& statement, int row, int step, int shownPayer, int yosikiCD, int serviceYM)
{
    const auto& payers = statement.KohiBetu;
    if ((step != -1 && step != 1) || shownPayer < 0 || std::size_t(shownPayer) >= payers.size())
        return -1;
    const THknRepKohiBetu& shown = *payers[std::size_t(shownPayer)];
    // Moving row 0 up gives target -1, and moving the last row down gives a row that does not
    // exist. lineIndexOfRow answers -1 for both, so the check below covers the two ends.
    const int target = row + step;
    if (lineIndexOfRow(shown, row, yosikiCD, serviceYM) < 0 || lineIndexOfRow(shown, target, yosikiCD, serviceYM) < 0)
        return -1;
    for (const auto& payer : payers) {
        const int from = lineIndexOfRow(*payer, row, yosikiCD, serviceYM);
        const int to = lineIndexOfRow(*payer, target, yosikiCD, serviceYM);
        // A payer lacking either row is left as it is, while the others still move.
        if (from < 0 || to < 0)
            continue;
        auto& lines = payer->Lines;
        // Taken out and put in at the neighbour's index: before the neighbour when moving up,
        // right after it when moving down (its index has moved down by one meanwhile).
        std::unique_ptr<THknRepKohiBetuMeisai> line = std::move(lines[std::size_t(from)]);
        // Example: with A, meal, B, moving A down has from 0 and to 2. The erase leaves meal, B
        // and the insert at 2 gives meal, B, A. Moving B up instead inserts at 0 and gives B, A,
        // meal.
        lines.erase(lines.begin() + from);
        lines.insert(lines.begin() + to, std::move(line));
    }
    return target;
}

// The text is also the mark by which hasOnlyPlaceholder knows a statement without a programme, so
// changing it would stop statements that carry the present text from being recognised.
QString kohiPlaceholderName()
{
    return QStringLiteral("(公費適用なし)");
}

bool hasOnlyPlaceholder(const THknRepKyotaku& statement)
{
    return statement.KohiBetu.size() == 1 && statement.KohiBetu.front()->KohiName.trimmed() == kohiPlaceholderName();
}

bool hasPlanUnits(int yosikiCD, int serviceYM)
{
    // The first three forms depend on the service month; the forms on the next line have plan
    // units in any month.
    return (isOneOf(yosikiCD, {2, 3, 4}) && fChkSinTeikyo(serviceYM))
           || isOneOf(yosikiCD, {32, 42, 43, 44, 52, 65, 66, 67});
}

int addKohi(THknRepKyotaku& statement, const TKohi& kohi, int shownPayer, int yosikiCD, int serviceYM,
            const QString& hihokenNo, const SyuruiSyukeiAdder& addSyurui)
{
    auto& payers = statement.KohiBetu;
    // Stays valid across the insert further down: the vector holds owning pointers, so inserting
    // moves the pointers and not the payers. It is null when no valid payer is shown, and the
    // steps that copy from it are then skipped.
    const THknRepKohiBetu* shown =
        shownPayer >= 0 && std::size_t(shownPayer) < payers.size() ? payers[std::size_t(shownPayer)].get() : nullptr;
    const bool planUnits = hasPlanUnits(yosikiCD, serviceYM) && shown != nullptr;
    const PlanUnits remembered = planUnits ? planUnitsOf(shown->Syukei) : PlanUnits{};

    int index = 0;
    bool created = false;
    THknRepKohiBetu* payer = nullptr;
    if (hasOnlyPlaceholder(statement)) {
        payer = payers.front().get();
    } else {
        // Read before the insert, while the front is still the old first payer.
        const QString firstRate = payers.empty() ? QString() : QString::number(claims::readInt(payers.front()->HokenRituText));
        auto fresh = std::make_unique<THknRepKohiBetu>();
        fresh->KinkyuRyoyo.push_back(std::make_unique<THknRepKinkyuRyoyo>());
        fresh->TokuteiSinryo.push_back(std::make_unique<THknRepTokuteiSinryo>());
        // Finds the first payer with a greater order, which relies on the payers being sorted by
        // Order. Example: with orders 1, 2, 2, 3 and a new priority of 2 the index is 3, behind
        // its equals.
        const auto after = std::find_if(payers.begin(), payers.end(),
                                        [&](const auto& existing) { return existing->Order > kohi.Yusen; });
        index = static_cast<int>(after - payers.begin());
        // The insurance benefit rate is the statement's and lives with the first payer: it
        // moves only when the new payer goes first; a payer further down keeps its own.
        if (index == 0) {
            (*after)->HokenRituText.clear();
            fresh->HokenRituText = firstRate;
            fresh->HokenRitu = int(claims::readInt(firstRate));
        }
        // The plain pointer is taken before ownership moves into the vector, since fresh is empty
        // afterwards.
        payer = fresh.get();
        payers.insert(payers.begin() + index, std::move(fresh));
        created = true;
    }

    if (!hihokenNo.startsWith(u'H') && (kohi.Hobetu == QLatin1String("12") || kohi.Hobetu == QLatin1String("25"))
        && isOneOf(yosikiCD, {7, 8, 9, 92}))
        payer->Syukei.KohiFutan = QString::number(kohi.HonninFutan);

    payer->Order = kohi.Yusen;
    payer->KohiFutansyaNo = kohi.FutanNo;
    payer->KohiJukyusyaNo = kohi.JyukyuNo;
    payer->KohiRitu = QString::number(kohi.KyufuRitu);
    payer->KohiName = kohi.Hobetu + QStringLiteral("：") + kohi.KohiName;
    // The KohiFutan zeroed here is the payer's own field. The one set from HonninFutan above
    // belongs to Syukei and is kept.
    for (QString* zero : {&payer->KohiSeikyu, &payer->KohiFutan, &payer->KohiServiceTensu, &payer->KohiKinkyuGokei,
                          &payer->KohiTokuteiGokei, &payer->KohiSyokujiSeikyu})
        *zero = QStringLiteral("0");
    // Index 0 is skipped because that payer either received the rate above or is the reused
    // placeholder, which keeps its own.
    if (index != 0) {
        payer->HokenRituText = payers.front()->HokenRituText;
        payer->HokenRitu = payers.front()->HokenRitu;
    }
    // The reused placeholder already has its lines, plan units and totals. Going on would copy
    // onto a payer that is already filled.
    if (!created)
        return index;

    if (payers.size() >= 2) {
        const bool inserted = std::size_t(index) + 1 < payers.size();
        // The payer that follows is the source; a payer added at the end copies from the first.
        // Example: of three payers, a new one at index 1 copies from 2, and one at index 2 copies
        // from 0. The source lines are being walked while addSyurui runs, so that function must
        // not add or remove lines or payers.
        const THknRepKohiBetu& source = *payers[inserted ? std::size_t(index) + 1 : 0];
        for (const auto& line : source.Lines) {
            if (isMealLine(*line))
                continue;
            payer->Lines.push_back(copyOf(*line));
            if (addSyurui)
                addSyurui(line->ServiceCode, statement);
        }
    }
    if (planUnits)
        setPlanUnits(payer->Syukei, remembered);
    // Needs the per-type totals that addSyurui provides during the line copy, so it comes after
    // it. Entries are paired by position up to the shorter list and none are created; the type and
    // its name are copied too, so that the figures stay with their type.
    if (yosikiCD == 1 && shown != nullptr) {
        for (std::size_t i = 0; i < payer->SyuruiSyukei.size() && i < shown->SyuruiSyukei.size(); ++i) {
            THknRepKohiBetuSyukei& target = *payer->SyuruiSyukei[i];
            const THknRepKohiBetuSyukei& from = *shown->SyuruiSyukei[i];
            target.ServiceSyurui = from.ServiceSyurui;
            target.ServiceSyuruiName = from.ServiceSyuruiName;
            target.JitNissuText = from.JitNissuText;
            target.KeikakuTensu = from.KeikakuTensu;
            target.GendoTensu = from.GendoTensu;
            target.GendogaiTensu = from.GendogaiTensu;
            target.TensuGokei = from.TensuGokei;
            target.Tanka = from.Tanka;
        }
    }
    return index;
}

bool deleteKohi(THknRepKyotaku& statement, int index)
{
    auto& payers = statement.KohiBetu;
    if (index < 0 || std::size_t(index) >= payers.size() || hasOnlyPlaceholder(statement))
        return false;
    if (payers.size() >= 2) {
        // Read before the erase removes its holder. It stays 0 when another payer goes, so the
        // test below hands on a rate only when the first payer left and had one. Example: deleting
        // payer 0 with rate "90" gives the next payer "90" as text and 90 as number.
        const qint64 rate = index == 0 ? claims::readInt(payers.front()->HokenRituText) : 0;
        payers.erase(payers.begin() + index);
        if (rate >= 1) {
            payers.front()->HokenRituText = QString::number(rate);
            payers.front()->HokenRitu = int(rate);
        }
        return true;
    }
    THknRepKohiBetu& payer = *payers.front();
    payer.Order = 0;
    // As a statement built without public expense has it: no payer or recipient number,
    // so that the stored claim kind is the one of the insurance alone.
    payer.KohiFutansyaNo.clear();
    payer.KohiJukyusyaNo.clear();
    // From here hasOnlyPlaceholder is true: a second delete returns false, and the next addKohi
    // reuses this payer instead of inserting one.
    payer.KohiName = kohiPlaceholderName();
    for (QString* zero : {&payer.KohiRitu, &payer.KohiSeikyu, &payer.KohiFutan, &payer.KohiServiceTensu,
                          &payer.KohiKinkyuGokei, &payer.KohiTokuteiGokei, &payer.KohiSyokujiSeikyu})
        *zero = QStringLiteral("0");
    clearPublicValues(payer);
    return true;
}

} // namespace statementeditor
