#pragma once

// The statement of one recipient, office, form and service month, built in memory from the
// month's priced schedule lines: header parts, service period, payer groups (the insurance
// with the first public expense merged into it, one further payer per further programme),
// service lines, per-service-kind totals, the amounts and the special-resident costs. One
// builder for visit, day and short-stay services, and its variant for facility and
// residential services. Nothing is written here.

#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/OfficeReportRecords.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/engine/SpecialResidentCosts.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

class TFuncParam;
class TMasterInfo;
class TNukumoriData;
class TKohiTaisyoCheck;

namespace db {
class Query;
}

struct TClaimRunContext;

// The planned units (BASIC.計画単位数) of one recipient's month, read in one statement.
class TKeikakuTenMonth {
public:
    // Reads the month's rows of the recipient (key form); database errors reach the caller.
    void Load(db::Query& query, const QString& riyosyaKey, int yyyymm);
    // The same from the run's planned units of the month, read for every recipient the first
    // time the run asks; without a run (nullptr) as Load.
    void Load(TClaimRunContext* run, db::Query& query, const QString& riyosyaKey, int yyyymm);
    void Set(int jigyosyoCD, int sigenCD, std::optional<int> units);
    // The planned units of the office and resource; empty when the row is missing or null.
    std::optional<int> Find(int jigyosyoCD, int sigenCD) const;

private:
    std::map<std::pair<int, int>, std::optional<int>> m_units;
};

// The planned units of an office, service kind and resource: the stored planned units, or the
// last benefit-management line of that office and kind (0 when none or not numeric).
int fGetKeikakuTen(const TKeikakuTenMonth& plans, const THKyufuRep* figures, int jigyosyoCD,
                   const QString& serviceKind, int sigenCD);

// What one build reads.
struct TClaimRunContext;

struct TMeisaiBuildInput {
    db::Query& Query;
    const std::vector<TTimeData*>& Lines;  // the month's priced lines of the recipient
    TRiyosyaInfo& Recipient;
    const THKyufuRep* Figures = nullptr;   // benefit-management figures, may be absent
    QStringList KohiList;                  // law codes of the programmes covering a line
    int YosikiCD = 0;
    int KikanCD = 0;
    int JigyosyoCD = 0;
    int ServiceYM = 0;
    const TMasterInfo& Master;
    const THokenInfo& Hoken;
    const TKeikakuTenMonth& Plans;
    // Where the special-resident details come from ("2": capped by the calculation items).
    QString TokuteiMeisaiSource = QStringLiteral("1");
    // The detail lines of the month's printed summary, whose monthly additions join the
    // statement; none: no monthly additions.
    const TOwnedList<THSyukeiMeisai>* SummaryDetails = nullptr;
    // A claim of the short-stay twin tables: the lines of benefit flag "1", the benefit rate
    // carried over from the recipient's earlier twin claims, no public expense.
    bool Twin = false;
    // The host context: its system kind (not 0 where the groupware side keeps room changes,
    // care managers and care plans: shared-room reasons come from the room movements, a short
    // stay is traced in the care plan's schedule and has no exit date while its usage history
    // goes on past the month) and its system table (110: welfare equipment claimed by its
    // rental days). None: neither.
    TFuncParam* Context = nullptr;
    // The run the claim is made in, which answers the system questions once; none: asked here.
    TClaimRunContext* Run = nullptr;
    // The overnight stays of the month: a facility's resident away overnight has no meal that
    // day. None: no day is away.
    const TNukumoriData* Nukumori = nullptr;
    // Which programmes cover which services: a programme's day rate counts only for a line
    // whose service it covers. None: every programme's day rate counts.
    TKohiTaisyoCheck* KohiCheck = nullptr;
};

// A monthly addition of the printed summary: its care service is a rate-type special-area
// addition, or is marked as a rate-type addition.
bool fIsKasanCode(const QString& serviceCode, const TMasterInfo& master);

// The service days of a resource at the office among the lines whose kind produces units by
// the day (not of system class "9") and is a kind of service given (class "1"): the distinct service dates of the lines of the claim's
// benefit flag ("0" or empty, or "1" in benefit-flag mode) as planned days, the distinct
// performed dates of those performed as actual days, and their days "1" in 31 day flags.
void fCountTeikyoNissu(const TMasterInfo& master, const std::vector<TTimeData*>& lines, int jigyosyoCD,
                       bool benefitFlagMode, QString& dayFlags, int& plannedDays, int& actualDays, int sigenCD);

// The short-stay forms whose statements track the days of a continuous stay.
bool isShortStayForm(int yosikiCD);

// Builds the statement. False when a read of the header parts, the service period or the
// continuous stay failed (its message shown); the statement is then partly filled.
bool fBuildMeisaiKyotaku(const TMeisaiBuildInput& input, THknRepKyotaku& statement);

// The facility and residential variant: the service period and stay dates are the caller's
// (the statement's usage part); no planned units; a per-diem line counts the days of its
// period once; a welfare, health or medical-care facility claims all its units; a resident
// of the old placement scheme (form 7) keeps the higher old-measure benefit rate. Public
// expense applies on the days its programme covers. From April 2018 a resident who died in
// the month gets the end-of-life care addition; before October 2005 a welfare, health or
// medical-care facility's statement carries its meal part. False when a header read or the
// read of the earlier twin claims failed (shown as M3006).
bool fBuildMeisaiSisetu(const TMeisaiBuildInput& input, THknRepKyotaku& statement);

// The short name and units of a care service code on the date from BASIC.介護サービスマスタ
// (the newest row in force); empty when none, or after a database error (shown as M3006).
std::optional<TTokuteiService> fLoadServiceRyakusyo(db::Query& query, const QString& code, rtl::TDateTime date);

// numerator / denominator rounded to the nearest integer, halves to even (denominator > 0).
qint64 roundHalfEvenDiv(qint64 numerator, qint64 denominator);
