/*
 * Brings a recipient's actual visits, from the records II or from a month schedule, into a
 * report's visit days or a letter's counts. Both sources are first turned into the same
 * TZLJissekiVisit, grouped by agency, so the agency loops take the source as a loader function and
 * stay the same for both. ActualsImport chooses the source by a code and builds the calculation
 * unit when a schedule first needs it. The month functions at the end repeat an import over a
 * recipient's plans or letters and save each one. False means that something could not be read or
 * saved; true may also mean that there was nothing to do.
 */
#include "modules/nursing/nursingplans/VisitActuals.h"

#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLKangoGekkanView.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/records/ZLKangoKiroku2View.h"

#include "framework/business/MasterInfo.h"
#include "plans/schedules/HomeCareMonth.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <memory>
#include <set>

namespace nursingplans {

namespace {

// Used in two places: the letter counts skip agencies of another class, and the nursing schedule
// view takes it as its filter.
const QString kNursingBenefit = QStringLiteral("8");

// Both ends belong to the range, and a null end leaves that side open: without a start, each day
// up to and including the end is in range.
bool inRange(const TZXDateRange& ARange, rtl::TDateTime ADate)
{
    const TZXDate& from = *ARange.FrDate();
    const TZXDate& to = *ARange.ToDate();
    return (from.IsNull() || from.Date() <= ADate) && (to.IsNull() || ADate <= to.Date());
}

// Whether the master's boundary for the agency at the date counts a visit of exactly
// thirty minutes as short; nothing for an agency the master does not know.
std::function<std::optional<bool>(int, rtl::TDateTime)> monthSwitchRule(const TMasterInfo* AMaster)
{
    // The returned rule keeps the master pointer, so the master must live as long as the rule is
    // used. A null master makes the rule answer "unknown" for each agency instead of failing.
    return [AMaster](int AKikanCD, rtl::TDateTime ADate) -> std::optional<bool> {
        const TKikan* kikan = AMaster == nullptr ? nullptr : AMaster->FindKikan(AKikanCD);
        if (kikan == nullptr)
            return std::nullopt;
        // The boundary class 1 counts a visit of exactly thirty minutes as short.
        return AMaster->GetIjoMiman(kikan->IjoMimanKbn, ADate) == 1;
    };
}

// A record II list of the recipient's visits of one agency in the period.
std::unique_ptr<TZLKangoKiroku2View> recordView(const TZXOpenKey& AKey, const NursingAgency& AAgency,
                                                rtl::TDateTime AFrom, rtl::TDateTime ATo, bool AContents)
{
    auto view = std::make_unique<TZLKangoKiroku2View>();
    view->OpenKeyAssign(&AKey);
    view->CRiyosyaID->SetText(AKey.ZXRiyosyaID()->Text());
    view->CHomonDateRange->FrDate()->SetDate(AFrom);
    view->CHomonDateRange->ToDate()->SetDate(ATo);
    view->CSvcKikanID->SetNumber(AAgency.KikanCD);
    // The two uses load different details. SanteiCodes in visitOf comes from the list requested in
    // the else branch, so visits read together with contents are not meant for the rules; the
    // contents import drops them.
    if (AContents) {
        view->CIsLoadKangoNaiyo->SetValue(true);
        view->CKirokuKbn->SetText(QStringLiteral("2"));
        view->COrder->SetText(QStringLiteral("2"));
    } else {
        view->CIsLoadSanteiList->SetValue(true);
    }
    return view;
}

// A record has no plan date of its own, so both dates are the visit date, or 0 when it is null.
// Minutes is -1 without a time range, which keeps it apart from a visit of 0 minutes. Gaf is set
// only when a value was judged, and InTaisyoMonth keeps its default here, as only schedule rows
// set it.
TZLJissekiVisit visitOf(const TZLKangoKiroku2& ARecord)
{
    TZLJissekiVisit visit;
    const rtl::TDateTime date = ARecord.HomonDate->IsNull() ? 0 : ARecord.HomonDate->Date();
    visit.Date = date;
    visit.PlannedDate = date;
    visit.ServiceStatus = ARecord.ServiceStatus->Text();
    visit.SanteiCodes = ARecord.SanteiKomokuList->Strings();
    visit.KaigoNaiyoKbn = ARecord.KaigoNaiyoKbn->IsNull() ? 0 : ARecord.KaigoNaiyoKbn->Number();
    visit.Minutes = ARecord.HomonTimeRange->IsNull() ? -1 : ARecord.HomonTimeRange->GetMinutes();
    visit.KikanCD = ARecord.KikanID->KikanID();
    if (!ARecord.GafHanteiAtai->IsNull())
        visit.Gaf = ARecord.GafHanteiAtai->Number();
    return visit;
}

using AgencyVisits = std::function<bool(const NursingAgency&, rtl::TDateTime, rtl::TDateTime, TZLJissekiAgency&)>;

// The agencies of the plan's office with the visits each gave the recipient, as the
// loader reads them.
bool loadAgencyVisits(const TZXOpenKey& AKey, rtl::TDateTime AFrom, rtl::TDateTime ATo, const AgencyVisits& ALoad,
                      std::vector<TZLJissekiAgency>& AVisits)
{
    std::vector<NursingAgency> agencies;
    if (!loadNursingAgencies(AKey.ZXKikanID()->KikanID(), agencies))
        return false;
    for (const NursingAgency& agency : agencies) {
        TZLJissekiAgency visits;
        // The first agency that fails ends the loop. AVisits may then hold the agencies read
        // before it, so a caller must not use it after false. An agency without visits still gets
        // its entry.
        if (!ALoad(agency, AFrom, ATo, visits))
            return false;
        AVisits.push_back(std::move(visits));
    }
    return true;
}

// One schedule row as an actual visit: the actual side of a planned row (its planned
// date where no actual date is kept), or an unplanned visit.
TZLJissekiVisit scheduleVisitOf(const TZKGekkanTime& AEntry, const TMasterInfo& AMaster)
{
    TZLJissekiVisit visit;
    const TZXDate& actual = *AEntry.ZXTimePatternJ()->GetDate();
    // Status "4" marks the unplanned visit, which has no plan date to keep. A row planned for the
    // 10th and done on the 12th gets PlannedDate 10 and Date 12; an unplanned visit on the 12th
    // gets 12 for both, or 0 for both when no actual date is kept.
    const bool unplanned = AEntry.ServiceStatus()->Text() == QLatin1String("4");
    visit.PlannedDate = unplanned ? (actual.IsNull() ? 0 : actual.Date()) : AEntry.EntryDate();
    visit.Date = actual.IsNull() ? visit.PlannedDate : actual.Date();
    visit.ServiceStatus = AEntry.ServiceStatus()->Text();
    visit.SanteiCodes = AEntry.SanteiKomokuSelListJ()->Strings();
    visit.KaigoNaiyoKbn = AEntry.KaigoNaiyoKbnJ()->Text().toInt();
    visit.Minutes = AEntry.ZXTimeRangeJ()->IsNull() ? -1 : AEntry.ZXTimeRangeJ()->GetMinutes();
    visit.KikanCD = AEntry.GetKikanCD();
    // A visit without a date is in no target month, so the master is not asked about 0.
    visit.InTaisyoMonth = visit.Date != 0 && AMaster.IsTaisyoMonth(visit.Date);
    return visit;
}

// The letter month's days (per agency, summed) and, for a municipality, visits of the
// agencies the filter keeps, as the loader gives them; both cleared first.
bool countLetterVisits(TZLKangoJyohoteikyo& ALetter, TZLJissekiSource ASource, bool ANursingBenefitOnly,
                       const AgencyVisits& ALoad)
{
    // The numbers are reset before anything is read. After a failure the letter therefore holds 0
    // days and no visit count, and a caller has to drop it instead of saving it.
    ALetter.HoumonNissu->SetNumber(0);
    ALetter.HoumonKaisu->Clear();
    const TZXOpenKey& key = *ALetter.ZXOpenKey();
    if (key.ZXMonthDate()->IsNull())
        return true;
    // The key's date may be any day of the month: the 15th of April gives the 1st to the 30th.
    const rtl::TDateTime first = rtl::firstDayOfMonth(key.ZXMonthDate()->Date());
    const rtl::TDateTime last = rtl::lastDayOfMonth(first);
    std::vector<NursingAgency> agencies;
    if (!loadNursingAgencies(key.ZXKikanID()->KikanID(), agencies))
        return false;
    const bool toMunicipality = ALetter.JyohoTeikyoSakiKbn->Text() == QLatin1String("1");
    int days = 0;
    int visits = 0;
    bool counted = false;
    for (const NursingAgency& agency : agencies) {
        if (ANursingBenefitOnly && agency.HokenKyufuKbn != kNursingBenefit)
            continue;
        TZLJissekiAgency actuals;
        if (!ALoad(agency, first, last, actuals))
            return false;
        // Tells "no visits" from "no agency to count". For a municipality, a kept agency without
        // visits gives a count of 0, while without any kept agency the count stays empty.
        counted = true;
        // Days are counted per agency: a day two agencies visited counts twice.
        std::set<rtl::TDateTime> visitDays;
        for (const TZLJissekiVisit& visit : actuals.Visits) {
            // The records II count unplanned visits too; the schedule only done plan rows.
            const bool done = ASource == TZLJissekiSource::Kiroku2 ? fIsJissekiVisit(ASource, visit)
                                                                  : visit.ServiceStatus == QLatin1String("2");
            if (!done)
                continue;
            ++visits;
            visitDays.insert(visit.Date);
        }
        // The set takes each date once per agency. If one agency visits twice on the 3rd and once
        // on the 5th, and another once on the 3rd, the days are 2 + 1 = 3 and the visits 4.
        days += static_cast<int>(visitDays.size());
    }
    ALetter.HoumonNissu->SetNumber(days);
    if (toMunicipality && counted)
        ALetter.HoumonKaisu->SetNumber(visits);
    return true;
}

bool countScheduleVisits(TZLKangoJyohoteikyo& ALetter, ScheduleKind AKind, TCarecalcUnit& AUnit)
{
    // For the nursing schedule this flag works twice: it skips agencies of another benefit class
    // and filters the rows of those that remain. The home-care schedule counts the rows of each
    // agency.
    const bool nursing = AKind == ScheduleKind::Nursing;
    return countLetterVisits(ALetter, TZLJissekiSource::Schedule, nursing,
                             [&](const NursingAgency& AAgency, rtl::TDateTime AFrom, rtl::TDateTime ATo,
                                 TZLJissekiAgency& AVisits) {
                                 // The whole-month argument is true, so the schedule is read by
                                 // the key's month and the two dates are passed without effect.
                                 return loadScheduleVisits(AUnit, AKind, *ALetter.ZXOpenKey(), AAgency, AFrom, ATo,
                                                           true, nursing, AVisits);
                             });
}

bool importSchedule(TZLKangoHokokusyo& AReport, ScheduleKind AKind, rtl::TDateTime AFrom, rtl::TDateTime ATo,
                    TCarecalcUnit& AUnit)
{
    const TZLKangoKeikakusyo* plan = fFindJissekiPlan(AReport);
    // A report without a plan to import for is no failure: nothing is changed and the caller goes
    // on.
    if (plan == nullptr)
        return true;
    const TZXOpenKey& key = *plan->ZXOpenKey();
    std::vector<TZLJissekiAgency> visits;
    // A schedule that cannot be read leaves the visit days as they were.
    if (!loadAgencyVisits(key, AFrom, ATo,
                          [&](const NursingAgency& AAgency, rtl::TDateTime AFirst, rtl::TDateTime ALast,
                              TZLJissekiAgency& ARows) {
                              // The report's own period is read here, not the whole month, and
                              // rows are not filtered by benefit class; each agency's class goes
                              // along with its visits instead.
                              return loadScheduleVisits(AUnit, AKind, key, AAgency, AFirst, ALast, false, false, ARows);
                          },
                          visits))
        return false;
    TZLJissekiRules rules;
    if (AKind == ScheduleKind::Nursing) {
        // The rules are read before anything is applied, so a failure here leaves the report
        // unchanged as well.
        if (!loadJissekiRules(key, AFrom, ATo, &AUnit.Master(), rules))
            return false;
        pApplyJisseki(AReport, TZLJissekiSource::NursingSchedule, visits, rules);
    } else {
        // The home-care schedule knows no special instructions, but a psychiatric plan's
        // short visits are told by the master's boundary as from the other sources.
        rules.MonthSwitch = monthSwitchRule(&AUnit.Master());
        pApplyJisseki(AReport, TZLJissekiSource::Schedule, visits, rules);
    }
    return true;
}

} // namespace

// Finds the office through any one of its agencies. K is the agency asked for, A each agency of
// the same office, and S the resource whose service class must be '030'. If agencies 11 and 12
// share an office and both have that class, asking for either gives both, in code order.
bool loadNursingAgencies(int AKikanCD, std::vector<NursingAgency>& AAgencies)
{
    AAgencies.clear();
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(QStringLiteral("BASIC.サービス機関"), QStringLiteral("K"));
    sql.AddTable(QStringLiteral("BASIC.サービス機関"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.社会資源マスタ"), QStringLiteral("S"));
    sql.AddField(QStringLiteral("A.サービス機関ＣＤ, A.社会資源ＣＤ, S.保険給付区分"));
    sql.AddWhere(QStringLiteral("K.サービス機関ＣＤ = :KikanCD"), QStringLiteral("KikanCD"), values.Number(AKikanCD));
    sql.AddWhereString(QStringLiteral("A.事業所ＣＤ = K.事業所ＣＤ"));
    sql.AddWhereString(QStringLiteral("A.社会資源ＣＤ = S.社会資源ＣＤ"));
    sql.AddWhereString(QStringLiteral("S.サービス分類区分 = '030'"));
    sql.AddOrderBy(QStringLiteral("A.サービス機関ＣＤ"));
    sql.Run();
    // An error gives false, while an office without such agencies gives true and an empty list.
    if (sql.Error())
        return false;
    // The benefit class is trimmed because it is compared for exact equality later; a padded "8 "
    // would not match.
    for (; !sql.GetEOF(); sql.Next())
        AAgencies.push_back({sql.LoadInteger(QStringLiteral("サービス機関ＣＤ")), sql.LoadInteger(QStringLiteral("社会資源ＣＤ")),
                             sql.LoadString(QStringLiteral("保険給付区分")).trimmed()});
    sql.Fin();
    return true;
}

// AContents is both output and switch: when given, the view is asked for the care contents too.
// AVisits is replaced by the call, but AContents is appended to, so one list can collect the
// contents of several agencies.
bool loadRecordVisits(const TZXOpenKey& AKey, const NursingAgency& AAgency, rtl::TDateTime AFrom, rtl::TDateTime ATo,
                      TZLJissekiAgency& AVisits, QStringList* AContents)
{
    AVisits.HokenKyufuKbn = AAgency.HokenKyufuKbn;
    AVisits.Visits.clear();
    const auto view = recordView(AKey, AAgency, AFrom, ATo, AContents != nullptr);
    if (!view->LoadFromDB())
        return false;
    for (int index = 0; index < view->KangoKiroku2List->Count(); ++index) {
        const TZLKangoKiroku2& record = *view->Kiroku2(index);
        AVisits.Visits.push_back(visitOf(record));
        if (AContents == nullptr)
            continue;
        const TZXList& contents = *record.JissiKangoNaiyoList;
        for (int item = 0; item < contents.Count(); ++item)
            if (const auto* value = dynamic_cast<const TZVRiyosyaCareKiroku*>(contents.Items(item)))
                AContents->append(value->V_Value->Text());
    }
    return true;
}

bool loadJissekiRules(const TZXOpenKey& AKey, rtl::TDateTime AFrom, rtl::TDateTime ATo, const TMasterInfo* AMaster,
                      TZLJissekiRules& ARules)
{
    // The rule built below goes on reading the instructions after this function has returned, so
    // it shares their ownership. A std::function must be copyable, which rules out a unique_ptr in
    // its capture.
    auto instructions = std::make_shared<TZLHKSijisyoView>();
    instructions->OpenKeyAssign(&AKey);
    instructions->CDateRange->FrDate()->SetDate(AFrom);
    instructions->CDateRange->ToDate()->SetDate(ATo);
    instructions->CSijisyoKbn->SetText(QStringLiteral("3,5"));
    // Without the instructions no day could be told apart: the import must not go on.
    if (!instructions->LoadFromDB())
        return false;

    TZLJissekiRules& rules = ARules;
    // One instruction whose period contains the day is enough; overlapping instructions make no
    // difference.
    rules.IsSijiKikan = [instructions](rtl::TDateTime ADate) {
        for (int index = 0; index < instructions->HKSijisyoList->Count(); ++index)
            if (inRange(*instructions->Sijisyo(index)->SijiDateRnage, ADate))
                return true;
        return false;
    };
    rules.MonthSwitch = monthSwitchRule(AMaster);
    return true;
}

bool pJissekiTorikomiKiroku2(TZLKangoHokokusyo& AReport, rtl::TDateTime AFrom, rtl::TDateTime ATo,
                             const TMasterInfo* AMaster)
{
    const TZLKangoKeikakusyo* plan = fFindJissekiPlan(AReport);
    if (plan == nullptr)
        return true;
    // The visits are read under the plan's key, which gives the recipient and the office's agency.
    const TZXOpenKey& key = *plan->ZXOpenKey();
    std::vector<TZLJissekiAgency> visits;
    TZLJissekiRules rules;
    // Records that cannot all be read leave the visit days as they were.
    const AgencyVisits records = [&key](const NursingAgency& AAgency, rtl::TDateTime AFirst, rtl::TDateTime ALast,
                                        TZLJissekiAgency& AVisits) {
        return loadRecordVisits(key, AAgency, AFirst, ALast, AVisits);
    };
    // Visits and rules must both be read before the report is touched. If the visits fail, the
    // instructions are not read at all.
    if (!loadAgencyVisits(key, AFrom, ATo, records, visits) || !loadJissekiRules(key, AFrom, ATo, AMaster, rules))
        return false;
    pApplyJisseki(AReport, TZLJissekiSource::Kiroku2, visits, rules);
    return true;
}

bool pJissiNaiyoTorikomiKiroku2(TZLKangoHokokusyo& AReport, rtl::TDateTime AFrom, rtl::TDateTime ATo)
{
    const TZLKangoKeikakusyo* plan = fFindJissekiPlan(AReport);
    if (plan == nullptr)
        return true;
    const TZXOpenKey& key = *plan->ZXOpenKey();
    std::vector<NursingAgency> agencies;
    if (!loadNursingAgencies(key.ZXKikanID()->KikanID(), agencies))
        return false;
    QStringList contents;
    for (const NursingAgency& agency : agencies) {
        // The plan's layout class and the agency's benefit class decide together whether its
        // records belong to this report; a skipped agency costs no read.
        if (!fIsJissekiAgency(TZLJissekiSource::Kiroku2, plan->SyosikiKbn->Text(), agency.HokenKyufuKbn))
            continue;
        TZLJissekiAgency visits;
        if (!loadRecordVisits(key, agency, AFrom, ATo, visits, &contents))
            return false;
    }
    // The contents are added in one go after the last agency, so a failed read leaves the report
    // without a partial text.
    pAppendJissiNaiyo(AReport, contents);
    return true;
}

bool pSetHoumonCountKiroku2(TZLKangoJyohoteikyo& ALetter)
{
    // Agencies of another benefit class are left out in each case here, whereas the home-care
    // schedule count keeps them.
    return countLetterVisits(ALetter, TZLJissekiSource::Kiroku2, true,
                             [&](const NursingAgency& AAgency, rtl::TDateTime AFrom, rtl::TDateTime ATo,
                                 TZLJissekiAgency& AVisits) {
                                 return loadRecordVisits(*ALetter.ZXOpenKey(), AAgency, AFrom, ATo, AVisits);
                             });
}

bool loadScheduleVisits(TCarecalcUnit& AUnit, ScheduleKind AKind, const TZXOpenKey& AKey, const NursingAgency& AAgency,
                        rtl::TDateTime AFrom, rtl::TDateTime ATo, bool AWholeMonth, bool ANursingBenefitOnly,
                        TZLJissekiAgency& AVisits)
{
    AVisits.HokenKyufuKbn = AAgency.HokenKyufuKbn;
    AVisits.Visits.clear();
    // The nursing view derives from the home-care view, so everything below sets up and reads both
    // kinds through the same pointer.
    std::unique_ptr<TZKGekkanViewR> view;
    if (AKind == ScheduleKind::Nursing)
        view = std::make_unique<TZLKangoGekkanViewR>();
    else
        view = std::make_unique<TZKGekkanViewR>();
    view->SetCalcUnit(&AUnit);
    view->OpenKeyAssign(&AKey);
    TZXOpenKey& key = *view->ZXOpenKey();
    // Set after OpenKeyAssign, so that the agency being read replaces the one that came with AKey.
    // Agency and resource code belong together and are changed as a pair.
    key.ZXKikanID()->SetKikanID(AAgency.KikanCD);
    key.ZXKikanID()->SetSigenCD(AAgency.SigenCD);
    // The agency's own rows: each agency of the office is read and counted on its own.
    view->CKikanCD()->SetNumber(AAgency.KikanCD);
    // Mode 1 reads the month of the key and leaves AFrom and ATo unused; mode 2 reads the date
    // range, which therefore has to be set with it.
    if (AWholeMonth) {
        view->CKikanMode = 1;
    } else {
        view->CKikanMode = 2;
        key.ZXDateRange()->FrDate()->SetDate(AFrom);
        key.ZXDateRange()->ToDate()->SetDate(ATo);
    }
    // The filter is set for the nursing view alone; for the home-care schedule ANursingBenefitOnly
    // has no effect.
    if (AKind == ScheduleKind::Nursing && ANursingBenefitOnly)
        view->CHokenKyufuKbn()->SetText(kNursingBenefit);
    if (!view->LoadFromDB())
        return false;
    const TMasterInfo& master = AUnit.Master();
    for (int index = 0; index < view->GekkanTimeList()->Count(); ++index)
        AVisits.Visits.push_back(scheduleVisitOf(*view->Entry(index), master));
    return true;
}

bool pJissekiTorikomi(TZLKangoHokokusyo& AReport, rtl::TDateTime AFrom, rtl::TDateTime ATo, TCarecalcUnit& AUnit)
{
    return importSchedule(AReport, ScheduleKind::HomeCare, AFrom, ATo, AUnit);
}

bool pJissekiTorikomiKango(TZLKangoHokokusyo& AReport, rtl::TDateTime AFrom, rtl::TDateTime ATo, TCarecalcUnit& AUnit)
{
    return importSchedule(AReport, ScheduleKind::Nursing, AFrom, ATo, AUnit);
}

bool pSetHoumonCount(TZLKangoJyohoteikyo& ALetter, TCarecalcUnit& AUnit)
{
    return countScheduleVisits(ALetter, ScheduleKind::HomeCare, AUnit);
}

bool pSetHoumonCountKango(TZLKangoJyohoteikyo& ALetter, TCarecalcUnit& AUnit)
{
    return countScheduleVisits(ALetter, ScheduleKind::Nursing, AUnit);
}

ActualsImport::ActualsImport(TFuncParam* AContext) : FContext(AContext)
{
    if (AContext == nullptr)
        return;
    FMaster = AContext->clMasterLoader != nullptr ? AContext->clMasterLoader->MasterInfo : nullptr;
    // Asked once for both flags, so the schedule and the records follow the same answer for the
    // life of this object. Without a context neither flag is set here.
    const bool system70 = AContext->IsSystemUse(AContext->clQuery1, 70, 1);
    FNursingSchedule = system70;
    FNursingRecords = system70;
}

// Takes a ready unit instead of a context. The unit is not owned: the caller keeps it and the
// master alive while this object is used.
ActualsImport::ActualsImport(const TMasterInfo* AMaster, TCarecalcUnit* AUnit, bool ANursingSchedule,
                             bool ANursingRecords)
    : FMaster(AMaster)
    , FNursingSchedule(ANursingSchedule)
    , FNursingRecords(ANursingRecords)
    , FUnit(AUnit)
{
}

ActualsImport::~ActualsImport() = default;

// Gives the unit passed in or builds one on the first call and keeps it for later calls. Null
// means that the context has no database or no master; callers report that as a failed import.
TCarecalcUnit* ActualsImport::Unit()
{
    if (FUnit != nullptr || FContext == nullptr)
        return FUnit;
    TMasterInfo* master = FContext->clMasterLoader != nullptr ? FContext->clMasterLoader->MasterInfo : nullptr;
    if (FContext->clDatabase == nullptr || master == nullptr)
        return nullptr;
    // The unit is built on a reference to this query, so the query is kept in a member and must
    // outlive the unit.
    FQuery = std::make_unique<db::Query>(*FContext->clDatabase);
    FOwnedUnit = std::make_unique<TCarecalcUnit>(*FQuery, *master);
    FOwnedUnit->SetHostContext(FContext);
    FUnit = FOwnedUnit.get();
    return FUnit;
}

// "1" imports from the records II and needs no calculation unit; "2" imports from the schedule.
// Any other code leaves the report as it is and counts as success.
bool ActualsImport::Report(TZLKangoHokokusyo& AReport, const QString& AGetKbn, rtl::TDateTime AFrom, rtl::TDateTime ATo)
{
    if (AGetKbn == QLatin1String("1"))
        return pJissekiTorikomiKiroku2(AReport, AFrom, ATo, FMaster);
    if (AGetKbn != QLatin1String("2"))
        return true;
    TCarecalcUnit* unit = Unit();
    if (unit == nullptr)
        return false;
    return FNursingSchedule ? pJissekiTorikomiKango(AReport, AFrom, ATo, *unit)
                            : pJissekiTorikomi(AReport, AFrom, ATo, *unit);
}

bool ActualsImport::LetterCounts(TZLKangoJyohoteikyo& ALetter, const QString& AGetKbn)
{
    // With the records not in use this succeeds without touching the letter, so its earlier counts
    // are not even reset. Report has no such test.
    if (AGetKbn == QLatin1String("1"))
        return !FNursingRecords || pSetHoumonCountKiroku2(ALetter);
    if (AGetKbn != QLatin1String("2"))
        return true;
    TCarecalcUnit* unit = Unit();
    if (unit == nullptr)
        return false;
    return FNursingSchedule ? pSetHoumonCountKango(ALetter, *unit) : pSetHoumonCount(ALetter, *unit);
}

bool pImportMonthReports(db::Database& ADatabase, const TZXOpenKey& AScreenKey, const QString& ARiyosyaID,
                         const std::function<bool(TZLKangoHokokusyo&)>& AImport)
{
    TZLKangoKeikakusyoListView list;
    list.OpenKeyAssign(&AScreenKey);
    list.ZXOpenKey()->ZXRiyosyaID()->SetText(ARiyosyaID);
    list.CHokokusyoUmu->SetText(QStringLiteral("2"));
    if (!list.LoadFromDB())
        return false;
    for (int index = 0; index < list.KangoKeikakusyoList->Count(); ++index) {
        TZLKangoKeikakusyo plan;
        // The list entry serves for its key alone; the plan is loaded again in full before its
        // report is changed and saved.
        plan.OpenKeyAssign(list.Keikakusyo(index)->ZXOpenKey());
        if (!plan.LoadFromDB() || !AImport(*plan.ZLKangoHokokusyo))
            return false;
        // Each plan is saved in a transaction of its own, opened after the import so that it spans
        // just the save. If the third plan fails, the first two stay committed and the later ones
        // are not tried.
        ADatabase.startTransaction();
        try {
            if (!plan.SaveToDB()) {
                ADatabase.rollback();
                return false;
            }
            ADatabase.commit();
        } catch (...) {
            // An exception must not leave the transaction open for the next user of the
            // connection, so it is rolled back before being passed on.
            ADatabase.rollback();
            throw;
        }
    }
    return true;
}

bool pImportMonthLetterCounts(const TZXOpenKey& AScreenKey, const QString& ARiyosyaID,
                              const std::function<bool(TZLKangoJyohoteikyo&)>& ACount)
{
    TZLKangoJyohoteikyoListView list;
    list.OpenKeyAssign(&AScreenKey);
    list.ZXOpenKey()->ZXRiyosyaID()->SetText(ARiyosyaID);
    if (!list.LoadFromDB())
        return false;
    for (int index = 0; index < list.KangoJyohoteikyoList->Count(); ++index) {
        auto* letter = zx::zx_cast<TZLKangoJyohoteikyo>(list.KangoJyohoteikyoList->Items(index));
        if (letter == nullptr)
            continue;
        // A failed count must keep the letter from being saved, since countLetterVisits resets the
        // numbers before it reads. Letters saved earlier in the loop stay saved, as no transaction
        // is opened here.
        if (!ACount(*letter) || !letter->SaveToDB())
            return false;
    }
    return true;
}

} // namespace nursingplans
