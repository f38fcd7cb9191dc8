#pragma once

// Calculating a care-plan fee claim (TKyotakuKikkInfo) for its fee revision: the service
// code, units, amount, public expense and notification date. Failures of a read are shown as
// M3006 with the table and answered with false; what was filled before stays.

#include "modules/claims/engine/HokenInfo.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <initializer_list>

class TKyotakuKikkInfo;
class TMasterInfo;
class TSRiyosyaInfo;

namespace db {
class Query;
}

// The unit price of the office's care-plan resource in the month (単価分子, hundredths of a
// yen): the facility setting in force at some time in the month whose price for the resource
// covers the whole month, the newest of each first; 0 when there is none. False after a
// failed read.
bool fKyotakuKikkTanka(db::Query& query, int jigyosyoCD, int sigenCD, int serviceYM, qint64& tanka);

// The amount of the units at the unit price: units × price / 100, cut to whole yen.
int fKyotakuKikkKingaku(int tensu, qint64 tanka);

// The public expense of a recipient without benefit (insured number beginning with H): the
// payer and recipient numbers of the first public-expense slot of one of the law numbers;
// "-1" for both otherwise.
void pKyotakuKikkKohi(const THokenInfo& hoken, const TSRiyosyaInfo& recipient, std::initializer_list<int> laws,
                      QString& futansyaNo, QString& jukyusyaNo);

// The notification date of the care plan: the newest use of an agency of the resource whose
// period overlaps the month gives its 届出年月日 when the agency belongs to the office; 0
// otherwise, and always 0 for a recipient without benefit. False after a failed read.
bool fKyotakuKikkTodokede(db::Query& query, const THokenInfo& hoken, const QString& riyosyaID, int jigyosyoCD,
                          int sigenCD, int serviceYM, rtl::TDateTime& todokede);

// The care-plan fee of service months before April 2006 (resource 600). The service code
// follows the recipient's care level (the record prepared by the caller with the level in
// force on day 10) or, from April 2003, the facility flag; the units come from the care
// master. From April 2003 a benefit slip (form 12) with four or more service types (23
// counted as 22) switches to the code ending 1212. False when a read or the slip failed.
bool fCalcKyotakuKikk2000(const THokenInfo& hoken, const TMasterInfo& master, db::Query& query, db::Query& query2,
                          TSRiyosyaInfo& recipient, bool facility, int jigyosyoCD, int snen, int serviceYM,
                          TKyotakuKikkInfo& claim);
