#pragma once

// One recipient's statement of a month at one office, built from the month's facts: the
// schedule lines of the care plan (or of the systems that keep their own schedules), the
// unplanned actuals, the facility days of the usage history, filtered to what the statement's
// form claims, priced through the calculation library with the month's allocation priorities
// and usage-slip attachment, with the benefit-management figures of the month; then the line
// builder of the resource fills the statement. Nothing is written here.
//
// Home-service forms take their lines from the care plan's time list; facility and
// residential forms from the usage history's stay days (their stay dates taken from the
// statement's usage part, which the caller fills), with the days away that replace them.

#include "framework/business/CalcRecords.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/ReportRecords.h"

#include <optional>

class TFuncParam;
class TMasterInfo;
class TKeikakuTenMonth;
class TNukumoriData;

namespace db {
class Query;
}

namespace carecalc {
class RecipientMonthBatch;
}

struct TClaimRunContext;

struct TSeikyuMeisaiBuild {
    db::Query& Query;
    db::Query& Query2;
    QString RiyosyaKey;          // the recipient ID in key form
    TRiyosyaInfo& Recipient;     // loaded for the claim's period
    TMasterInfo& Master;
    TFuncParam& Context;
    const THokenInfo& Hoken;
    int JigyosyoCD = 0;
    int ServiceYM = 0;
    int KikanCD = 0;
    int YosikiCD = 0;
    rtl::TDateTime PeriodStart = -1;
    rtl::TDateTime PeriodEnd = -1;
    // Planned units already read for the recipient's month; null: read here.
    const TKeikakuTenMonth* Plans = nullptr;
    // A claim of the short-stay twin tables: the lines of benefit flag "1" are priced.
    bool Twin = false;
    // The recipient's overnight stays of the month, which change the calculation items of
    // their days; null: none.
    const TNukumoriData* Nukumori = nullptr;
    // The run the claim is made in, which answers the host context's questions once; null:
    // asked for this statement.
    TClaimRunContext* Run = nullptr;
    // The recipients the run read ahead, whose calculation settings the month's lines take;
    // null: read for this statement.
    const carecalc::RecipientMonthBatch* RecipientRows = nullptr;
    // The office's source of facility details for the institution's resource in the month
    // (TFuncParam.GetSisetuMeisaiSyutoku) when the caller read it already; none: read here.
    std::optional<QString> SisetuSource;
};

// Builds the statement. False when a read of the month's lines failed (shown where it
// failed), when the allocation priorities could not be read, when the month's calculation or
// the benefit-management figures failed, or when the line builder failed. The master's
// pricing attributes changed for the pricing are back as they were when the call returns,
// apart from the care-home resources 420 and 1420, which keep attribute 3 from April 2018.
bool fBuildSeikyuMeisai(const TSeikyuMeisaiBuild& build, THknRepKyotaku& statement);

// Whether a priced line belongs to the statement: with the twin flag a line marked for the
// twin tables (給付区分 "1"), planned or performed; otherwise a performed line not so marked
// ("0" or empty); in both cases of a resource whose form in the month is the statement's.
bool fIsSeikyuMeisaiLine(const TTimeData& line, bool twin, int yosikiCD, const TMasterInfo& master, int yyyymm);

// The short-stay resource whose time list a residential form with short stays (63, 64) reads:
// 410 for a care form, 1410 for a prevention form.
int fGetTankiSigenCD(int yosikiCD);

// Statement forms whose lines come from the home-service schedule.
bool isHomeServiceForm(int yosikiCD);
// The resources of a facility form's stay days; empty for other forms.
QList<int> facilityResources(int yosikiCD);
