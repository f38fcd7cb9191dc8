#pragma once

// What the claims of one run over a claim month share: a run that makes the claims of many
// recipients in one transaction owns one context and hands it to every claim object, writer
// and check it drives; they then read each master value and write each office row once for
// the whole run instead of once per claim. Without a context (nullptr everywhere) every claim
// reads and writes for itself, as a claim made alone at the claim screens does.
//
// Only values that cannot change while the run's transaction lasts are kept: the masters the
// claims read (office master, structure and price rows, the system table), and the office rows
// (事業所情報) the run itself wrote, which only the office-row writers write or delete. The
// context belongs to one transaction: a run that rolls back drops it with everything it knew.

#include "calc/MasterLoaders.h"
#include "calc/PriorityMonths.h"
#include "calc/ShortStayDayMonths.h"
#include "framework/business/SanteiKomokuList.h"
#include "modules/claims/engine/BurdenLimitRows.h"
#include "modules/claims/engine/CareManagerLookup.h"
#include "modules/claims/engine/OfficeReportRecords.h"
#include "modules/claims/engine/ReportRecords.h"
#include "platform/db/Value.h"
#include "platform/ui/MessagePump.h"

#include <QSet>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

// One kind of value the run knows, by its key.
template <class Key, class Value>
class TRunMemo {
public:
    // The value kept for the key; nullptr when the run does not know it yet.
    const Value* Find(const Key& key) const
    {
        const auto found = m_values.find(key);
        return found == m_values.end() ? nullptr : &found->second;
    }
    const Value& Keep(const Key& key, Value value) { return m_values.insert_or_assign(key, std::move(value)).first->second; }
    void Forget(const Key& key) { m_values.erase(key); }

private:
    std::map<Key, Value> m_values;
};

// An office's master values of a service month, as both office-row writers take them.
struct TOfficeMonthValues {
    bool Found = false;  // the office has a master row (all texts empty without one)
    QString No, Name, PostalCode, Address1, Address2, Tel;
    db::Value Tanka;     // the care-plan unit price as the row stores it; NULL without a price
    int TankaNumber = 0; // the same as a number: 単価分子 of the price row, 0 without one
};

// A recipient's public-expense slots (laws 12 and 25) of an insurance period, as a recipient
// row of a claim takes them (TSRiyosyaInfo::LoadKohiSlots).
struct TKohiSlotValues {
    std::array<int, 3> HobetuNo{};
    std::array<QString, 3> FutansyaNo;
    std::array<QString, 3> JukyusyaNo;
    std::array<rtl::TDateTime, 3> Start{};
    std::array<rtl::TDateTime, 3> End{};
};

// A recipient's public-expense row of law 12 or 25 (BASIC.利用者公費負担医療等 with its master
// row), as the slots of an insurance period are chosen from (TSRiyosyaInfo::LoadKohiSlots).
struct TKohiRowValues {
    int HobetuNo = 0;
    QString FutansyaNo, JukyusyaNo;                 // "-1" when null
    rtl::TDateTime Start = 0, End = 0;              // as the slots take them
    bool HasStart = false, HasEnd = false;          // whether the row's dates are set
    rtl::TDateTime MasterStart = 0, MasterEnd = 0;  // the master row's period of application
    bool HasMasterStart = false, HasMasterEnd = false;

    // Whether the row and its master apply to some day from first to last.
    bool Overlaps(rtl::TDateTime first, rtl::TDateTime last) const
    {
        return HasStart && Start <= last && (!HasEnd || End >= first) && HasMasterStart && MasterStart <= last
               && (!HasMasterEnd || MasterEnd >= first);
    }
};

// An office row of a claim month as it was written.
struct TOfficeRowWritten {
    QString No;
    db::Value Tanka;
    QString Name, PostalCode, Address1, Address2, Tel;
};

// A recipient's stay at an institution (BASIC.利用履歴) as the run keeps it, with the
// institution's resource and office (BASIC.サービス機関; none: the institution has no master
// row or the value is null).
struct TUsageStay {
    int KikanCD = 0;
    std::optional<int> SigenCD;
    std::optional<int> JigyosyoCD;
    rtl::TDateTime Start = 0;
    std::optional<rtl::TDateTime> End;  // none: the stay goes on
    rtl::TDateTime Todokede = 0;        // 届出年月日; 0 without one
    int StopReason = 0;                 // 中止理由ＣＤ; 0 without one

    // Whether the stay overlaps the days from first to last.
    bool Overlaps(rtl::TDateTime first, rtl::TDateTime last) const { return Start <= last && (!End || *End >= first); }
};

struct TClaimRunContext {
    using MonthOffice = std::tuple<int, int>;              // service month, office
    using MonthResourceOffice = std::tuple<int, int, int>;  // service month, resource, office
    using OfficeRowKey = std::tuple<int, int, int, bool>;  // claim month, service month, office, twin table
    using SystemKey = std::pair<int, int>;                 // system code, sequence number

    TRunMemo<MonthOffice, TOfficeMonthValues> Offices;
    // Whether the office's agency of the resource has the special-area structure in the month.
    TRunMemo<MonthResourceOffice, bool> SpecialAreas;
    // The care-plan unit price (単価分子) of the office's agency of the resource in the month.
    TRunMemo<MonthResourceOffice, qint64> CarePlanPrices;
    TRunMemo<OfficeRowKey, TOfficeRowWritten> OfficeRows;
    // The systems in use (the rows of the host's system table, BASIC.ＺＸシステム情報), read
    // whole once when the run starts (fRunReadSystemsInUse); unset: each claim asks the host.
    std::optional<std::set<SystemKey>> SystemsInUse;
    // The host context's sources of facility and special-resident details.
    using DetailSourceKey = std::tuple<int, int, int, int>;  // kind (1 facility, 2 special resident), office, month, resource
    TRunMemo<DetailSourceKey, QString> DetailSources;
    // The office part of a statement as the office master (BASIC.事業所マスタ) gives it, by
    // office; none: the master has no row.
    TRunMemo<int, std::optional<THknRepJigyosya>> OfficeMasters;
    // The office's service institutions (BASIC.サービス機関) as resource and institution code,
    // ordered by both.
    TRunMemo<int, std::vector<std::pair<int, int>>> OfficeInstitutions;
    // The care manager in charge (fRunCareManager) by office, resource, recipient (key form)
    // and period.
    using CareManagerKey = std::tuple<int, int, QString, rtl::TDateTime, rtl::TDateTime>;
    TRunMemo<CareManagerKey, TTantoCareManager> CareManagers;
    // The care managers assigned (BASIC.S職員担当利用者) by the office's agencies of a care
    // resource (600, 2350, 2370) over a service month, by recipient (ID in key form), the
    // latest start first: read for every recipient at once by service month, resource and
    // office, as no claim writes them.
    struct CareManagerAssignment {
        rtl::TDateTime Start = 0;
        std::optional<rtl::TDateTime> End;  // none: goes on
        int SyokuinCD = -1;
        QString SenmoninNo;
    };
    TRunMemo<MonthResourceOffice, std::map<QString, std::vector<CareManagerAssignment>>> CareManagerMonths;
    // The insurer number (保険者番号, as stored) of each municipality; none: no master row.
    TRunMemo<int, std::optional<QString>> Insurers;
    // The public-expense slots of a recipient (ID as the claim names it) for an insurance
    // period (start, end), which a care-plan fee and a slip of the recipient both take.
    TRunMemo<std::tuple<QString, rtl::TDateTime, rtl::TDateTime>, TKohiSlotValues> KohiSlots;
    // The public-expense rows of laws 12 and 25 of every recipient (ID as stored), in the
    // order the slots are chosen in; read once when a run's first slots are asked, as no
    // claim writes them. Unset: not read yet.
    std::optional<std::map<QString, std::vector<TKohiRowValues>>> KohiRows;
    // The care-plan office (-1: none) of a recipient (ID as the claim names it) in a service
    // month, by care-plan resource (600, 1600, 2600): read for all three at once.
    TRunMemo<std::pair<int, QString>, std::map<int, int>> PlanOffices;
    // The recipients (ID in key form) whose month the office's agencies of a care-plan
    // resource keep outside benefit management (HOMECARE.月間給付管理外), by service month,
    // resource and office: read once for all the office's slips; no claim writes them.
    TRunMemo<MonthResourceOffice, QSet<QString>> OutsideBenefitManagement;
    // The planned units (BASIC.計画単位数) of a service month: by recipient (ID in key form),
    // the units of each office and resource (none: the row's units are null); read for the
    // whole month at once, as no claim writes them.
    using PlanUnits = std::map<std::pair<int, int>, std::optional<int>>;
    TRunMemo<int, std::map<QString, PlanUnits>> PlanUnitMonths;
    // The stays that overlap a service month, by recipient (ID as stored) in the order of
    // their start and institution; read for every recipient at once (fRunUsageStays), as no
    // claim writes them.
    TRunMemo<int, std::map<QString, std::vector<TUsageStay>>> UsageStayMonths;
    // The stored care-plan support items (HOMECARE.月間居宅介護支援費) of a service month at an
    // institution, by recipient (ID as stored): read for every recipient at once by service
    // month and institution, as no claim writes them.
    TRunMemo<std::pair<int, int>, std::map<QString, std::vector<std::pair<QString, QString>>>> SupportItemMonths;
    // The burden limits of special residents of every recipient (TBurdenLimitRows), read once
    // when a run's first statement asks, as no claim writes them. Unset: not read yet.
    std::optional<TBurdenLimitTable> BurdenLimits;
    // Which of the planning resources (600, 1600, 2600, 2350, 3350, 2370) the resource master
    // (BASIC.社会資源マスタ) holds, read once for the plan offices of the statements.
    std::optional<std::set<int>> PlanningResources;
    // The resources the resource master marks as a planning provider's (事業者区分 '1'), read
    // once for the planning offices of the care-plan fees.
    std::optional<std::set<int>> ProviderResources;
    // The certificates of a recipient (ID in key form) in a service month (fGetHokensyoList),
    // read for every recipient of the month at once: the months read so far.
    std::set<int> CertificateMonths;
    TRunMemo<std::pair<int, QString>, std::vector<TListRiyoSya>> Certificates;
    // The unit prices of each month the master was narrowed to (fGetSigenTukiSanteiList).
    carecalc::SigenTankaMonths PriceMonths;
    // The allocation priorities of each month asked (HOMECARE.割振優先順位 and its actuals),
    // which no claim writes.
    carecalc::PriorityMonths PriorityMonths;
    // The insured short-stay days of the schedules up to each month's end (fCalcRuikeiHi),
    // which no claim writes.
    carecalc::ShortStayDayMonths ShortStayDays;
    // The base-service reductions of the service month (RECEIPT.基本サービス減算実績) the run
    // read before its claims, which add their items to the lines of their days; null: none.
    const TGenzanList* Genzan = nullptr;
    // Keeps the screens alive while the run's claims read their rows: every row pumps it,
    // and it handles the waiting events at most every few milliseconds of the whole run.
    ui::MessagePump Pump;
};

// The run's unit prices of the months; nullptr without a run.
inline carecalc::SigenTankaMonths* priceMonthsOf(TClaimRunContext* run)
{
    return run != nullptr ? &run->PriceMonths : nullptr;
}

// The run's allocation priorities; nullptr without a run.
inline carecalc::PriorityMonths* priorityMonthsOf(TClaimRunContext* run)
{
    return run != nullptr ? &run->PriorityMonths : nullptr;
}

// The run's short-stay days of earlier months; nullptr without a run.
inline carecalc::ShortStayDayMonths* shortStayDaysOf(TClaimRunContext* run)
{
    return run != nullptr ? &run->ShortStayDays : nullptr;
}

class TFuncParam;

namespace db {
class Query;
}

// Reads the systems in use into the run, all of them in one statement, so that no claim of the
// run asks again. A failed read throws the engine's error: the run must fail rather than
// take a system it could not read for one not in use.
void fRunReadSystemsInUse(TClaimRunContext& run, const TFuncParam& context, db::Query& query);

// The recipient's stays that overlap the service month (yyyymm), from the run's stays of the
// month, read for every recipient the first time the run asks; nullptr without a run (the
// caller reads for itself). A failed read throws the engine's error.
const std::vector<TUsageStay>* fRunUsageStays(TClaimRunContext* run, db::Query& query, int serviceMonth,
                                              const QString& riyosyaID);

struct TKeikakuSakuseisya;

// LoadKeikakuSakuseisya(query, yyyymm, riyosyaKey, false, result), chosen among the run's stays
// of the month (fRunUsageStays) and its office masters instead of read for the claim; read as
// the claim reads it without a run. False after a database error (shown as message M3006).
bool fRunKeikakuSakuseisya(TClaimRunContext* run, db::Query& query, int yyyymm, const QString& riyosyaKey,
                           TKeikakuSakuseisya& result);

// The host context's answers, from the run when it knows them (run may be nullptr).
bool fRunIsSystemUse(TClaimRunContext* run, TFuncParam& context, db::Query& query, int systemCD, int seqNo);
// Whether welfare-equipment rentals are claimed by their own rental days (system 110, sequence
// 1): the statement's lines are built so, and written keeping their day counts.
bool fRunRentalsByTheirDays(TClaimRunContext* run, TFuncParam& context, db::Query& query);
// TFuncParam::GetSisetuMeisaiSyutoku and GetTokuteiMeisaiSyutoku, kept for the run. Nothing
// after a failed read (its message shown): a source that could not be read is none of the
// three, and it is not kept.
std::optional<QString> fRunSisetuMeisaiSyutoku(TClaimRunContext* run, TFuncParam& context, db::Query& query,
                                               int jigyosyoCD, int month, int sigenCD);
std::optional<QString> fRunTokuteiMeisaiSyutoku(TClaimRunContext* run, TFuncParam& context, db::Query& query,
                                                int jigyosyoCD, int month, int sigenCD);
