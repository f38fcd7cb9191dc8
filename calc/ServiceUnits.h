#pragma once

// Unit calculation of one service line: the service codes a line earns are composed from its
// resource, kind, agency, times and calculation items against the month's partial items, then
// priced against the month's care services with their time increments, note additions and
// reductions, insurer-specific units and the agency's discount.
//
// Every master list used here is the month view of the master object, so the caller narrows
// the master to the service month (TMasterInfo::SetTaisyoMonth) first. The care-service
// lookup by code, resource and date is fGetKaigoService of MasterInfo.h.

#include "framework/business/CalcRecords.h"
#include "framework/business/MasterInfo.h"

// Fills the line's ServiceList and Tensu, may set its prorated period (HiwariFrom,
// HiwariTo), and appends rate-type additions to the caller's list of special additions
// (whose entries still unpriced are priced here). False when the line's agency is unknown
// (ServiceList untouched) or no partial item exists for its resource (ServiceList empty,
// Tensu 0). The line's end hour is read as it stands; lines that end after midnight count
// their end hour from the start day.
bool fCalcTensu(const TRiyosyaInfo& riyosya, const TMasterInfo& master, TTimeData& line,
                TOwnedList<TTokuchiService>& tokuchiList);

// The same calculation on the line's actual kind, date and items (and, for agencies that rate
// the actual times, its actual times and threshold); the plan values are back on the line
// when the call returns. False only when the agency is unknown.
bool fCalcTensu2(const TRiyosyaInfo& riyosya, const TMasterInfo& master, TTimeData& line);

// The minutes from the line's start to its end, an end before the start counting as the next
// day's.
int fGetLineMinutes(const TTimeData& line);
