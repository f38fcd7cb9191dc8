#pragma once

// Calculating a care-plan fee claim (TKyotakuKikkInfo) for its fee revision: the service
// code, units, amount, public expense and notification date. Failures of a read are shown as
// M3006 with the table and answered with false; what was filled before stays.

#include "framework/business/CalcRecords.h"
#include "modules/claims/engine/HokenInfo.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>
#include <initializer_list>

struct TClaimRunContext;
class TKyotakuKikkInfo;
class TMasterInfo;
class TSRiyosyaInfo;

namespace db {
class Query;
}

// The unit price of the office's care-plan resource in the month (単価分子, hundredths of a
// yen): the facility setting in force at some time in the month whose price for the resource
// covers the whole month, the newest of each first; 0 when there is none. The settings are
// the agency's (kikanCD) when one is given, else those of any organisation of the office.
// False after a failed read. A run (may be nullptr) reads each office's price once.
bool fKyotakuKikkTanka(db::Query& query, int jigyosyoCD, int sigenCD, int serviceYM, qint64& tanka,
                       TClaimRunContext* run = nullptr, int kikanCD = -1);

// The amount of the units at the unit price: units × price / 100, cut to whole yen.
int fKyotakuKikkKingaku(int tensu, qint64 tanka);

// The public expense of a recipient without benefit (insured number beginning with H): the
// payer and recipient numbers of the first public-expense slot of one of the law numbers;
// "-1" for both otherwise.
void pKyotakuKikkKohi(const THokenInfo& hoken, const TSRiyosyaInfo& recipient, std::initializer_list<int> laws,
                      QString& futansyaNo, QString& jukyusyaNo);

// The notification date of the care plan: the newest use of an agency of the resource whose
// period overlaps the month gives its 届出年月日 when the agency belongs to the office; 0
// otherwise, and always 0 for a recipient without benefit. False after a failed read. A run
// (may be nullptr) answers from its stays of the month.
bool fKyotakuKikkTodokede(db::Query& query, const THokenInfo& hoken, const QString& riyosyaID, int jigyosyoCD,
                          int sigenCD, int serviceYM, rtl::TDateTime& todokede, TClaimRunContext* run = nullptr);

// The notification date of a consigned care manager: when one of the installation's
// operation projects of kind 20 lists an agency of the office with the resource, the
// 届出年月日 of the movement behind the recipient's newest consignment record of the month
// whose consignor is such an agency (the event's own movement for business kind 1, else its
// parent event's). Left as it was otherwise. False after a failed read.
bool fKyotakuKikkItakuTodokede(db::Query& query, const TMasterInfo& master, const QString& riyosyaID, int jigyosyoCD,
                               int sigenCD, int serviceYM, rtl::TDateTime& todokede);

// Whether the office's care-plan agency (resource 600) has the equipment 20 of the setting
// class 20 in the month: the newest setting of that class in force at some time in the month
// names it. Its fee before April 2006 takes the 438 codes instead of the 431 ones. False
// after a failed read.
bool fKyotakuKikkSetubi(db::Query& query, int jigyosyoCD, int serviceYM, bool& facility);

// The care-plan fee of service months before April 2006 (resource 600). Before April 2003
// the service code follows yokaigoKbnCD, the care level the month's benefit slip governs
// with (the certification in force in the month, its level as form 10 applies it); from
// April 2003 one code for every level. The facility flag takes the 438 codes; the units come
// from the care master. From April 2003 the recipient's stored benefit slip (form 12) of the
// month with four or more service types (23 counted as 22) switches to the code ending 1212:
// the caller stores the slip first. False when a read or the slip failed. The price is the
// agency's (kikanCD, -1: any organisation of the office).
bool fCalcKyotakuKikk2000(const THokenInfo& hoken, const TMasterInfo& master, db::Query& query, db::Query& query2,
                          TSRiyosyaInfo& recipient, int yokaigoKbnCD, bool facility, int jigyosyoCD, int snen,
                          int serviceYM, TKyotakuKikkInfo& claim, int kikanCD = -1);

// The social-resource code of the care-plan fee of a claim form from April 2009: 600 for
// form 6, 2600 for form 73, 1600 for any other (before April 2009 there is no 2600).
int fKyotakuKikkSigenCD(int yosikiCD, bool from2009);

// The month's care-plan line of the agency priced by the calculation library: one line over
// the whole month (dated its last day) with the month's care-plan support items claimed and
// left out, its computed service codes in line.ServiceList. The master is narrowed to the
// month (from the run's prices of the month when a run is given). False when a read failed.
bool fCalcKyotakuKikkLine(TMasterInfo& master, db::Query& query, const QString& riyosyaID, TSRiyosyaInfo& recipient,
                          int kikanCD, int sigenCD, int serviceYM, TTimeData& line, TClaimRunContext* run = nullptr);

// The care-plan fee of service months from April 2006 to March 2009: the first computed
// code of the month's line gives the service code and units (left as they are without one);
// amount, public expense (law 12 or 25) and notification date as before.
// A run (may be nullptr) shares its month's prices.
bool fCalcKyotakuKikk2006(const THokenInfo& hoken, TMasterInfo& master, db::Query& query, int kikanCD, int yosikiCD,
                          TSRiyosyaInfo& recipient, int jigyosyoCD, int serviceYM, TKyotakuKikkInfo& claim,
                          TClaimRunContext* run = nullptr);

// The detail lines of the computed codes, in order: a code of the same type, item and units
// as an earlier line counts once more there, any other opens a new line (sequence number its
// position, insurer number from insurer of its code); the header's units grow by each
// code's units. Nothing when the first code has no units.
void pKyotakuKikkMeisai(const TOwnedList<TService>& services, const std::function<QString(const QString&)>& insurer,
                        TKyotakuKikkInfo& claim);

// The care-plan fee from April 2009: every computed code of the month's line becomes a
// detail line (codes of the same type, item and units counted together), the header's units
// their sum and the service code empty. A first code without units drops them all. For
// resource 2600 each line carries the insurer of the recipient's address exception. With a
// system kind other than 0, a fee of resource 1600 or 2600 takes the notification date of the
// consigned care manager first; the usage history's date, when the office's, replaces it.
bool fCalcKyotakuKikk2009(const THokenInfo& hoken, TMasterInfo& master, db::Query& query, int kikanCD, int yosikiCD,
                          TSRiyosyaInfo& recipient, int jigyosyoCD, int serviceYM, TKyotakuKikkInfo& claim,
                          int systemKind, TClaimRunContext* run = nullptr);
