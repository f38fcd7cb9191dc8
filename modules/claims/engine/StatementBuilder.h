#pragma once

// One recipient's statement of a month at one office, built from the month's schedule: the
// recipient's planned and performed lines are read, priced through the calculation library
// with the month's allocation priorities and usage-slip attachment, the benefit-management
// figures are taken from that attachment, and the line builder of the form fills the
// statement. Nothing is written here.
//
// Built here: the home-service forms (visit, day and short-stay services) from the schedule,
// and the facility and residential forms from the usage history's stay days (their stay
// dates taken from the statement's usage part, which the caller fills).

#include "framework/business/CalcRecords.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/ReportRecords.h"

class TFuncParam;
class TMasterInfo;
class TKeikakuTenMonth;

namespace db {
class Query;
}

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
};

// Builds the statement. False when the allocation priorities, the month's calculation or the
// continuous stay could not be read.
bool fBuildSeikyuMeisai(const TSeikyuMeisaiBuild& build, THknRepKyotaku& statement);

// Statement forms whose lines come from the home-service schedule.
bool isHomeServiceForm(int yosikiCD);
// The resources of a facility form's stay days; empty for other forms.
QList<int> facilityResources(int yosikiCD);
