#pragma once

// The meal part of a welfare, health or medical-care facility's statement for service months
// before October 2005: from April 2003 one statement line per meal code and unit value of the
// days the resident ate at the facility, and before it the month's basic or special meals;
// each payer's meal record then holds the days, the cost, the standard charge the resident pays
// and what a programme pays of it.

#include "framework/business/CalcRecords.h"
#include "modules/claims/engine/ReportRecords.h"

#include <QString>

#include <vector>

class TMasterInfo;

namespace db {
class Query;
}

// The meal code of the facility's meal system in force on the date (its setting of class 220):
// for a recipient of meal kind 1 the settings 10, 20, 30 give 501111, 501112, 501113, for the
// others 10 and 20 give 501114 and 501115; 0 when none, also after a database error (shown as
// M3006).
int fGetSyokujiCode(db::Query& query, int kikanCD, rtl::TDateTime date, const TRiyosyaInfo& recipient);

// The meal units of the month by the facility's meal system in force on any of its days: the
// units of 501111, 501112 or 501113 for the settings 10, 20, 30; 0 when none, also after a
// database error (shown as M3006).
int fGetSyokujiTani(db::Query& query, int kikanCD, int serviceYM, const TMasterInfo& master);

// The units of a code of the resource in the service month; 0 when the master has none.
int fGetServiceTani(const TMasterInfo& master, int sigenCD, const QString& code, int serviceYM);

// One day's meal at the facility.
struct TSyokujiDay {
    QString Code;
    QString Name;
    int Tanisu = 0;
};

// The days sorted by code and units, each run of equal code and units one line of that many
// days.
std::vector<std::unique_ptr<THknRepKohiBetuMeisai>> fMergeSyokuji(std::vector<TSyokujiDay> days);

// Whether a payer's programme pays the standard meal charge: a rate of 1 % or more, and not a
// programme of the laws 10, 11, 21, 56 or 57.
bool isSyokujiKohi(int kohiRate, int hobetuNo);

// The meal record of a payer from its meal lines (codes "50…") from April 2003: the days and
// cost of the lines, the monthly standard charge and its public share.
void pSetSyokujiFromLines(THknRepKohiBetu& payer, int dailyCharge, bool kohi);

// The meal record of a payer before April 2003: the days at the month's meal units, as basic
// meals, or as special meals (meal kind 2) at those units plus the special-meal units.
void pSetSyokujiFromMonth(THknRepSyokuji& meals, int mealUnits, int specialUnits, int days, int mealKind,
                          int dailyCharge, bool kohi);
