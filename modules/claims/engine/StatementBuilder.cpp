/*
 * Builds the detail lines of one recipient's statement from the month's service lines.
 * SeikyuMeisaiBuilder::run collects the lines from the plan or from the facility's usage history,
 * prices them against the limit, prices the statement's own lines again and passes them to the
 * builder for home or facility forms. The steps share one line list, m_lines, and each changes it
 * in place, so their order decides what is priced and what is claimed. A false result from a step
 * ends the run, and what was already written to the statement stays there.
 */
#include "modules/claims/engine/StatementBuilder.h"

#include "calc/CareCalc.h"
#include "calc/RecipientLoader.h"
#include "framework/business/SanteiKomokuList.h"
#include "plans/schedules/FacilityAdditions.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/FuncParam.h"
#include "modules/claims/engine/BenefitFigures.h"
#include "modules/claims/engine/FacilityDays.h"
#include "modules/claims/engine/KohiDayRitu.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/ScheduleSystems.h"
#include "modules/claims/engine/ServicePeriods.h"
#include "modules/claims/engine/SetAsideLines.h"
#include "modules/claims/engine/StaffTreatmentItems.h"
#include "modules/claims/engine/StatementHeader.h"
#include "modules/claims/engine/StatementLines.h"
#include "modules/claims/engine/UnplannedActuals.h"
#include "platform/zxcommon/ZXcommon.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

bool isHomeServiceForm(int yosikiCD)
{
    // Forms 7 to 12 are never home forms, and 5, 62, 63, 64, 72 and 92 are the exceptions outside
    // that range. run uses the answer to choose between the two ways of collecting lines.
    if (yosikiCD < 7)
        return yosikiCD != 5;
    if (yosikiCD > 12)
        return yosikiCD != 62 && yosikiCD != 63 && yosikiCD != 64 && yosikiCD != 72 && yosikiCD != 92;
    return false;
}

QList<int> facilityResources(int yosikiCD)
{
    switch (yosikiCD) {
    case 5: return {400};
    case 7: return {500, 2500};
    case 8: return {510};
    case 9: return {520};
    case 62: return {3400};
    case 63: return {410, 2410};
    case 64: return {1410};
    case 92: return {530};
    // Of the forms that are not home forms, 10, 11, 12 and 72 end here; run then succeeds without
    // adding any lines.
    default: return {};
    }
}

bool fIsSeikyuMeisaiLine(const TTimeData& line, bool twin, int yosikiCD, const TMasterInfo& master, int yyyymm)
{
    // For a twin statement only the benefit class "1" counts and the status is not looked at;
    // otherwise the line must be performed (status 2) with the class empty or "0".
    const bool marked = twin ? line.KyufuKbn == QStringLiteral("1")
                             : line.JisiJyokyo == 2 && (line.KyufuKbn.isEmpty() || line.KyufuKbn == QStringLiteral("0"));
    return marked && master.GetYousikiCD(yyyymm, line.SigenCD) == yosikiCD;
}

int fGetTankiSigenCD(int yosikiCD)
{
    return TMasterInfo::GetServiceKbnBySyurui(yosikiCD) == QStringLiteral("1") ? 410 : 1410;
}

namespace {

bool isShortStayResource(int sigenCD)
{
    static const std::set<int> resources{320, 330, 340, 350, 415, 1320, 1330, 1340, 1350, 2415, 2430, 3430};
    return resources.count(sigenCD) > 0;
}

// The facility resources priced with home-service attribute 1 from April 2012.
const int kFacilityPricingResources[] = {400, 410, 500, 510, 520, 530, 1410, 2410, 2500, 3400};

// The resources that have a line builder when their form is not a visit or day form.
bool hasLineBuilder(int sigenCD)
{
    static const std::set<int> resources{320, 330, 340, 350, 400, 410, 415, 500, 510, 520, 530, 1320,
                                         1330, 1340, 1350, 1410, 2410, 2415, 2430, 2500, 3400, 3430};
    return resources.count(sigenCD) > 0;
}

// The home-service forms whose lines outside the insurance claim wait outside the limit
// pricing from January 2002.
bool setsAsideOutsideLines(int yosikiCD)
{
    static const std::set<int> forms{1, 2, 3, 4, 22, 23, 32, 42, 43, 44, 52, 65, 66, 67};
    return forms.count(yosikiCD) > 0;
}

// The short-stay and day-life forms that take the care-planning system's plan in an
// integrated installation.
bool takesIntegratedPlan(int yosikiCD)
{
    static const std::set<int> forms{2, 3, 4, 32, 42, 43, 44, 52, 65, 66, 67};
    return forms.count(yosikiCD) > 0;
}

// The claim classes (保険対象区分) that take part in the limit pricing.
bool isLimitPricedClass(int kbn)
{
    return kbn == 1 || kbn == 3 || kbn == 4;
}

// The resource claims on a visit or day form (1, 12, 22 or 23) in the month.
bool isVisitFormResource(const TMasterInfo& master, int sigenCD, int yyyymm)
{
    static const int forms[] = {1, 12, 22, 23};
    return std::any_of(std::begin(forms), std::end(forms),
                       [&](int form) { return master.IsYosikiSigen(form, sigenCD, yyyymm); });
}

// The master's care or prevention mode as the time list takes it.
int benefitKind(const TMasterInfo& master)
{
    return master.YoboKbn == QStringLiteral("2") ? 2 : 1;
}

template <class Drop>
void removeLines(TOwnedList<TTimeData>& lines, Drop drop)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const auto& line) { return drop(*line); }), lines.end());
}

int sumOfUnits(const TTimeData& line)
{
    int total = 0;
    for (const auto& item : line.ServiceList)
        total += item->Tanni;
    return total;
}

// Pricing attributes of the master's month resources set for the pricing; the first value
// each resource had is put back by restore, or when the object goes.
class SwappedAttributes {
public:
    explicit SwappedAttributes(TMasterInfo& master) : m_master(master) {}
    ~SwappedAttributes() { restore(); }
    SwappedAttributes(const SwappedAttributes&) = delete;
    SwappedAttributes& operator=(const SwappedAttributes&) = delete;

    void set(int sigenCD, int value)
    {
        int old = -1;
        m_master.SwapServiceKbnCD(sigenCD, value, old);
        // Only a swap that reports a former value is noted, so restore never writes -1 back.
        if (old != -1)
            m_kept.emplace_back(sigenCD, old);
    }
    void restore()
    {
        // Going backwards matters when a resource was set twice: with 3 changed to 1 and then to
        // 2, the kept values are 3 and 1, and undoing 1 before 3 ends at 3.
        for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it) {
            int changed = -1;
            m_master.SwapServiceKbnCD(it->first, it->second, changed);
        }
        // Emptying the list makes a second restore, such as the one from the destructor, do
        // nothing.
        m_kept.clear();
    }

private:
    TMasterInfo& m_master;
    std::vector<std::pair<int, int>> m_kept;
};

// From April 2018 the care homes 420 and 1420 are priced with attribute 1 and left with
// attribute 3 afterwards, whatever they had before.
class CareHomePricing {
public:
    CareHomePricing(TMasterInfo& master, bool on) : m_master(master), m_on(on) { set(1); }
    // Runs on every way out of the scope, so a failed pricing leaves the care homes at attribute 3
    // as well.
    ~CareHomePricing() { set(3); }
    CareHomePricing(const CareHomePricing&) = delete;
    CareHomePricing& operator=(const CareHomePricing&) = delete;

private:
    void set(int value)
    {
        if (!m_on)
            return;
        for (int sigenCD : {420, 1420}) {
            int old = -1;
            m_master.SwapServiceKbnCD(sigenCD, value, old);
        }
    }

    TMasterInfo& m_master;
    const bool m_on;
};

// Holds the state of one build. It keeps references to the build data and the statement, so both
// must outlive it, and it changes the recipient and the master it was given. An object is meant
// for a single run, since the collecting steps add to m_lines.
class SeikyuMeisaiBuilder {
public:
    SeikyuMeisaiBuilder(const TSeikyuMeisaiBuild& build, THknRepKyotaku& statement)
        : m_build(build),
          m_statement(statement),
          m_master(build.Master),
          m_recipient(build.Recipient),
          m_calcYM(rtl::toMonthKey(build.Recipient.KijyunDate)),
          m_sigenCD(build.Master.GetSigenCD(build.KikanCD)),
          m_aside(m_lines),
          m_coverage(build.Query, build.Master, build.PeriodStart)
    {
    }

    bool run();

private:
    bool collectHomeLines();
    bool collectFacilityLines(const QList<int>& resources);
    bool loadTimeList(int sigenCD, quint8 kind);
    bool addUnplannedActuals();
    void copyDayTexts();
    void removeUnclaimedAddOns();
    void buildAllocation(TSyukeiInfo& summary) const;
    bool price(TSyukeiInfo& summary, TSyukeiInfo& attachment);
    void priceStatementLines(QStringList& kohiList);
    bool buildLines(THKyufuRep* figures, const QStringList& kohiList, const TSyukeiInfo& attachment);

    const TSeikyuMeisaiBuild& m_build;
    THknRepKyotaku& m_statement;
    TMasterInfo& m_master;
    TRiyosyaInfo& m_recipient;
    const int m_calcYM;
    const int m_sigenCD;
    QString m_source;
    TOwnedList<TTimeData> m_lines;
    // Must stay declared after m_lines: members are constructed in the order of declaration, and
    // this one is constructed from that list.
    TSetAsideLines m_aside;
    // Which programmes cover which services: asked while pricing, reused by the line builder.
    TKohiTaisyoCheck m_coverage;
};

bool SeikyuMeisaiBuilder::loadTimeList(int sigenCD, quint8 kind)
{
    return carecalc::loadTimeList(m_build.RecipientRows, m_build.Query, m_build.Query2, sigenCD, -1,
                                  m_build.RiyosyaKey, m_build.PeriodStart, m_build.PeriodEnd, kind, m_master,
                                  benefitKind(m_master), m_recipient, m_lines, m_build.Context,
                                  m_build.Run != nullptr ? &m_build.Run->Pump : nullptr);
}

// The unplanned actuals of the period, taken as performed as they stand.
bool SeikyuMeisaiBuilder::addUnplannedActuals()
{
    TOwnedList<TTimeData> unplanned;
    // The shared recipient rows and the run are optional; without them null is passed for the
    // plans and the pump.
    if (!fLoadKeikakuGaiJisseki(m_build.Query, m_build.Query2, m_build.RiyosyaKey, m_build.PeriodStart,
                                m_build.PeriodEnd, unplanned,
                                m_build.RecipientRows != nullptr ? m_build.RecipientRows->plans() : nullptr,
                                m_build.Run != nullptr ? &m_build.Run->Pump : nullptr))
        return false;
    for (auto& line : unplanned) {
        line->CopyPlanToActual();
        // The plan's area value is copied as well, next to what CopyPlanToActual fills, so that
        // the line has one on its actual side.
        line->JisiSiikiti = line->Siikiti;
        m_lines.push_back(std::move(line));
    }
    return true;
}

// The recipient's per-day texts, marked from the lines unless set by hand, go with every line.
void SeikyuMeisaiBuilder::copyDayTexts()
{
    // The class "2" marks texts set by hand, which must not be overwritten from the lines.
    if (m_recipient.ReigaiHiwariKbn != QStringLiteral("2"))
        m_recipient.SetReigaiHiwariFromList(m_master, m_lines, m_recipient.KijyunDate);
    for (const auto& line : m_lines)
        line->ReigaiHiwari = m_recipient.ReigaiHiwari;
}

bool SeikyuMeisaiBuilder::collectHomeLines()
{
    const int carePlanResource =
        TMasterInfo::GetServiceKbnBySyurui(m_build.YosikiCD) == QStringLiteral("1") ? 600 : 1600;
    // In an integrated installation these forms read the list as kind 5 and do not add unplanned
    // actuals. The other cases read kind 2 and add them only when the master accepts the month.
    if (m_build.Context.inSystemKind != 0 && takesIntegratedPlan(m_build.YosikiCD)) {
        if (!loadTimeList(carePlanResource, 5))
            return false;
    } else {
        if (!loadTimeList(carePlanResource, 2))
            return false;
        if (m_master.IsTaisyoMonth(m_recipient.KijyunDate) && !addUnplannedActuals())
            return false;
    }
    // Comes after the unplanned actuals have joined, so that they help to mark the texts and
    // receive them too.
    copyDayTexts();
    const TSystemSchedules systems{m_build.Query, m_master, m_build.Context, m_recipient, m_build.RiyosyaKey,
                                   m_build.JigyosyoCD, m_build.YosikiCD, m_recipient.KijyunDate,
                                   m_build.PeriodStart, m_build.PeriodEnd, m_build.Run};
    if (!pReplaceSystemSchedules(systems, m_lines))
        return false;
    // These lines must not use up the recipient's limit. They wait in m_aside until run has
    // finished the limit pricing and the benefit figures, and only then return.
    if (fChkSinTeikyo(m_calcYM) && setsAsideOutsideLines(m_build.YosikiCD))
        m_aside.take([](const TTimeData& line) { return !isLimitPricedClass(line.HokenTaisyo); });
    return true;
}

bool SeikyuMeisaiBuilder::collectFacilityLines(const QList<int>& resources)
{
    // The short-stay forms 63 and 64 start from the planned lines; the facility days are worked
    // into that list by the call below.
    if (m_build.YosikiCD == 63 || m_build.YosikiCD == 64) {
        if (!loadTimeList(fGetTankiSigenCD(m_build.YosikiCD), 2))
            return false;
        copyDayTexts();
    }
    // The facility days of the month from the usage history, days away replacing them.
    rtl::TDateTime exitDate = -1;
    int exitReason = -1;
    int overnight = 0;
    fMakeSisetuNissu(m_build.Query, m_build.JigyosyoCD, resources, m_build.RiyosyaKey, m_build.PeriodStart,
                     m_recipient.KyojuKankyoKbn, m_lines, exitDate, exitReason, m_source, overnight);
    if (m_source == QStringLiteral("3")) {
        // The office keeps its facility days in the care plan: only its lines of the resource.
        m_lines.clear();
        if (!loadTimeList(600, m_build.Context.inSystemKind != 0 ? 5 : 2))
            return false;
        removeLines(m_lines, [&](const TTimeData& line) {
            // The care plan also holds services of other offices and resources, which do not
            // belong to this statement.
            return m_master.GetJigyosyoCD(line.KikanCD) != m_build.JigyosyoCD || line.SigenCD != m_sigenCD;
        });
    } else if (m_source == QStringLiteral("1")) {
        m_statement.GaihakuNissu = QString::number(overnight);
    }

    const rtl::TDateTime first = rtl::firstDayOfMonth(m_build.PeriodStart);
    const rtl::TDateTime last = rtl::lastDayOfMonth(m_build.PeriodStart);
    std::set<rtl::TDateTime> days;
    for (const auto& line : m_lines) {
        // Taking the whole day from the date makes several lines of one day count once: lines at
        // 45000.0 and 45000.5 are one day of stay. Only performed lines within the month count.
        if (line->JisiJyokyo == 2 && line->Date >= first && line->Date <= last)
            days.insert(std::floor(line->Date));
    }
    m_statement.NyusyoJitNissu = QString::number(days.size());

    // An exit after the month's last day means the resident was still there at its end, so the
    // statement shows none. Without any exit date (-1) both fields keep what the caller put there.
    if (exitDate != -1 && exitDate > last) {
        m_statement.TaisyoDate.clear();
        m_statement.TaisyoGoJotai = 0;
    } else if (exitDate != -1) {
        m_statement.TaisyoDate = fGetWarekiDateText(exitDate);
        m_statement.TaisyoGoJotai = exitReason;
    }
    return true;
}

// The add-ons the actual side may not claim unless the plan holds them.
void SeikyuMeisaiBuilder::removeUnclaimedAddOns()
{
    for (const auto& line : m_lines) {
        for (const QString& code : {QStringLiteral("1040"), QStringLiteral("13"), QStringLiteral("14")}) {
            if (line->SanteiKomokuList.contains(code))
                continue;
            // The search starts again after each removal because the positions shift, and it goes
            // on until no copy is left: 13, 20, 13 becomes 20.
            for (int index = line->JisiKomokuList.indexOf(code); index >= 0; index = line->JisiKomokuList.indexOf(code))
                line->JisiKomokuList.removeAt(index);
        }
    }
}

// Without stored priorities the institutions take them in the order of their first line; the
// care homes 420 and 1420 never take one.
void SeikyuMeisaiBuilder::buildAllocation(TSyukeiInfo& summary) const
{
    // A stored list is taken as it is, even when an institution of the lines is not in it.
    if (!summary.YusenList.empty())
        return;
    for (const auto& line : m_lines) {
        if (TMasterInfo::IsSigenCD420(line->SigenCD))
            continue;
        const bool present = std::any_of(summary.YusenList.begin(), summary.YusenList.end(),
                                         [&](const auto& yusen) { return yusen->KikanCD == line->KikanCD; });
        if (present)
            continue;
        auto yusen = std::make_unique<TYusen>();
        yusen->KikanCD = line->KikanCD;
        // The rank is the size before the new entry plus one: lines of institutions 7, 7 and 3
        // give rank 1 to 7 and rank 2 to 3.
        yusen->Juni = static_cast<int>(summary.YusenList.size()) + 1;
        yusen->SentakuFlag = true;
        yusen->SigenCD = line->SigenCD;
        summary.YusenList.push_back(std::move(yusen));
    }
}

// The limit pricing of the month with its attachment, the facility resources priced as home
// services meanwhile.
bool SeikyuMeisaiBuilder::price(TSyukeiInfo& summary, TSyukeiInfo& attachment)
{
    // Lives to the end of the method, so the attributes go back after the last step that needs
    // them and also on each early return.
    SwappedAttributes attributes(m_master);
    const bool from201204 = fChkSinTeikyo201204(m_calcYM);
    if (from201204) {
        for (int sigenCD : kFacilityPricingResources)
            attributes.set(sigenCD, 1);
    }
    // Has to run before fCalcSantei, which would otherwise price add-ons that the plan does not
    // hold.
    removeUnclaimedAddOns();
    {
        // The inner scope ends this object after the attachment is made, so the care homes already
        // have attribute 3 when the staff-treatment items are added.
        const CareHomePricing careHomes(m_master, fChkSinTeikyo201804(m_calcYM));
        buildAllocation(summary);
        if (!fCalcSantei(m_recipient, m_master, &summary, m_lines, m_build.PeriodStart))
            return false;
        // Needed only as an argument of the call; the office attachments are not used afterwards.
        TOwnedList<TSyukeiInfo> officeAttachments;
        if (!fMakeBetuPrint(m_master, summary, m_recipient, m_lines, attachment, officeAttachments))
            return false;
    }
    // Without summary details there is nothing the additions could belong to, so they are read
    // only for a priced short stay of 410 or 1410.
    if (from201204 && (m_sigenCD == 410 || m_sigenCD == 1410) && !summary.HSyukei.MeisaiList.empty()
        && !fAddSyoguKaizenItems(m_build.Query, m_master, m_build.JigyosyoCD, m_sigenCD, m_build.KikanCD, m_calcYM,
                                 attachment.HSyukei.SyukeiList))
        return false;
    return true;
}

// Prices the statement's lines and notes the programmes that cover one of the office's.
void SeikyuMeisaiBuilder::priceStatementLines(QStringList& kohiList)
{
    for (const auto& line : m_lines) {
        if (!fIsSeikyuMeisaiLine(*line, m_build.Twin, m_build.YosikiCD, m_master, m_calcYM))
            continue;
        // The total on the next line is summed from the service items, so it must follow this
        // pricing.
        fCalcTensu2(m_recipient, m_master, *line);
        line->Tensu = sumOfUnits(*line);
        // Lines of other offices on the same form are priced as well, but they do not decide which
        // programmes this office's statement names.
        if (m_master.GetJigyosyoCD(line->KikanCD) != m_build.JigyosyoCD)
            continue;
        for (const auto& kohi : m_recipient.KohiList) {
            const QString law = QString::number(kohi->HobetuNo);
            // The cheap test comes first, so a programme already noted is not asked about again.
            // One line covered at a rate of 1 or more is enough.
            if (!kohiList.contains(law) && fGetKohiDayRitu(m_coverage, *kohi, *line) >= 1)
                kohiList << law;
        }
    }
    // The laws were noted in the order of the lines; sorting makes the list independent of it.
    kohiList.sort();
}

bool SeikyuMeisaiBuilder::buildLines(THKyufuRep* figures, const QStringList& kohiList, const TSyukeiInfo& attachment)
{
    // A resource with no builder is not an error: the statement simply gets no lines.
    const bool visitForm = isVisitFormResource(m_master, m_sigenCD, m_calcYM);
    if (!visitForm && !hasLineBuilder(m_sigenCD))
        return true;
    // Must agree with withFigures in run. If the two tests drifted apart, the home builder could
    // be called without its figures.
    const bool kyotaku = visitForm || (isShortStayResource(m_sigenCD) && fChkSinTeikyo(m_calcYM));
    // The pointers are borrowed from m_lines, so the list must not change until the builder has
    // returned.
    std::vector<TTimeData*> pointers;
    for (const auto& line : m_lines)
        pointers.push_back(line.get());
    // Stands outside the condition below because input keeps using the plans until the end of the
    // method. It stays empty for facility forms and when the caller supplied a loaded month.
    TKeikakuTenMonth ownPlans;
    if (kyotaku && m_build.Plans == nullptr)
        ownPlans.Load(m_build.Run, m_build.Query, m_build.RiyosyaKey, m_build.ServiceYM);
    const TKeikakuTenMonth& plans = kyotaku && m_build.Plans != nullptr ? *m_build.Plans : ownPlans;
    TMeisaiBuildInput input{m_build.Query, pointers, m_recipient, kyotaku ? figures : nullptr, kohiList,
                            m_build.YosikiCD, m_build.KikanCD, m_build.JigyosyoCD, m_build.ServiceYM, m_master,
                            m_build.Hoken, plans};
    const std::optional<QString> tokuteiSource =
        fRunTokuteiMeisaiSyutoku(m_build.Run, m_build.Context, m_build.Query, m_build.JigyosyoCD, m_calcYM, m_sigenCD);
    // An empty optional means the setting could not be read, which is different from a setting
    // with an empty text.
    if (!tokuteiSource)
        return false;
    input.TokuteiMeisaiSource = *tokuteiSource;
    input.SummaryDetails = &attachment.HSyukei.SyukeiList;
    input.Twin = m_build.Twin;
    input.Context = &m_build.Context;
    input.Run = m_build.Run;
    input.Nukumori = m_build.Nukumori;
    input.KohiCheck = &m_coverage;
    return kyotaku ? fBuildMeisaiKyotaku(input, m_statement) : fBuildMeisaiSisetu(input, m_statement);
}

bool SeikyuMeisaiBuilder::run()
{
    // A source handed in by the caller saves the lookup; otherwise it is read for the office,
    // month and resource.
    const std::optional<QString> source =
        m_build.SisetuSource ? m_build.SisetuSource
                             : fRunSisetuMeisaiSyutoku(m_build.Run, m_build.Context, m_build.Query, m_build.JigyosyoCD,
                                                       m_calcYM, m_sigenCD);
    if (!source)
        return false;
    // Must be set before the lines are collected, because collectFacilityLines passes it on and
    // branches on it, and the choice of calculation items below tests it again.
    m_source = *source;
    if (isHomeServiceForm(m_build.YosikiCD)) {
        if (!collectHomeLines())
            return false;
    } else {
        const QList<int> resources = facilityResources(m_build.YosikiCD);
        if (resources.isEmpty())
            return true;
        if (!collectFacilityLines(resources))
            return false;
    }

    // Lines of status 3 and 4 leave before any calculation item or price is set, so they cannot
    // take part of the limit.
    removeLines(m_lines, [](const TTimeData& line) { return line.JisiJyokyo == 3 || line.JisiJyokyo == 4; });
    // The office that keeps its facility days in the care plan has their items there, but
    // for the reductions of a run.
    const TGenzanList* genzan = m_build.Run != nullptr ? m_build.Run->Genzan : nullptr;
    if (m_source != QStringLiteral("3"))
        pSetSanteiKomokuList(m_master, m_recipient, m_lines, fEraTextDate(m_statement.NyusyoDate), m_build.Nukumori,
                             genzan);
    else if (genzan != nullptr)
        pSetGenzanSanteiKomoku(m_lines, genzan);
    for (const auto& line : m_lines)
        line->SyukeiTaisyo = 1;

    TSyukeiInfo summary;
    // The months accepted by IsTaisyoMonth take their priorities from a loader of their own. In
    // both cases an empty result is allowed: buildAllocation then ranks the institutions.
    const bool loaded = m_master.IsTaisyoMonth(m_recipient.KijyunDate)
                            ? fLoadYusenListJ(m_build.Query, m_recipient, summary, priorityMonthsOf(m_build.Run))
                            : fLoadYusenList(m_build.Query, m_recipient, summary, 2, 0, priorityMonthsOf(m_build.Run));
    if (!loaded)
        return false;
    TSyukeiInfo attachment;
    if (!price(summary, attachment))
        return false;

    THKyufuRep figures;
    // Only the home builder uses these figures. They are made while the outside lines are still
    // set aside, so those do not enter them.
    const bool withFigures = isVisitFormResource(m_master, m_sigenCD, m_calcYM)
                             || (fChkSinTeikyo(m_calcYM) && isShortStayResource(m_sigenCD));
    if (withFigures && !fMakeKyufuKanriRep(m_build.Query, m_recipient, m_master, m_lines, figures, 2, m_build.YosikiCD,
                                            priceMonthsOf(m_build.Run), priorityMonthsOf(m_build.Run),
                                            shortStayDaysOf(m_build.Run)))
        return false;

    // The lines outside the insurance claim come back after the limit pricing, as performed.
    m_aside.restore([](const TTimeData& line) { return line.JisiJyokyo == 2; });
    // Services of system class "9" stay in the list through the limit pricing and leave only here,
    // so they can affect the limit without reaching the statement.
    removeLines(m_lines, [&](const TTimeData& line) {
        return m_master.GetSystemKbn(line.SigenCD, line.SyuruiCD) == QStringLiteral("9");
    });
    QStringList kohiList;
    // Comes after the set-aside lines are back, so that those which belong to the statement get
    // their units as well.
    priceStatementLines(kohiList);

    // Rentals are claimed only within a service period at their institution.
    if (m_build.YosikiCD != 63 && m_build.YosikiCD != 64) {
        // The periods are read once for the month and then asked for each rental line, which
        // avoids a query for every line.
        TZRRiyosyaKikanListView periods;
        periods.LoadFromDB(m_build.Query, m_build.RiyosyaKey, rtl::toMonthKey(m_build.PeriodStart), m_build.Run);
        removeLines(m_lines, [&](const TTimeData& line) {
            return TMasterInfo::IsSigenCD150Group(line.SigenCD)
                   && !fChkRiyoKikan(periods, line.KikanCD, m_build.RiyosyaKey, m_build.PeriodStart);
        });
    }
    // A null here tells the builder step that no benefit figures were made.
    return buildLines(withFigures ? &figures : nullptr, kohiList, attachment);
}

} // namespace

bool fBuildSeikyuMeisai(const TSeikyuMeisaiBuild& build, THknRepKyotaku& statement)
{
    SeikyuMeisaiBuilder builder(build, statement);
    return builder.run();
}
