#pragma once

// Short-stay and other-service totals of the monthly summary. Short stays are limited by
// days: days beyond the recipient's allowance are charged in full. Other services lie
// outside the benefit limit and are charged per office and resource.

#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"

class TMasterInfo;

// Counts the month's short-stay days by the benefit class each calculated line carries:
// "0" and "1" within the allowance, "2" beyond it; lines without a class count nowhere.
// True.
bool fTankiGendoGaiGet(const TOwnedList<TTimeData>& timeList, TSyukeiInfo& summary);

// Units, amounts and totals of the short-stay details at the co-payment rate (percent), and
// their days in the per-type totals. False when an agency's unit price is below -1.
bool fTankiSyukei(TSyukeiInfo& summary, const TMasterInfo& master, int coPayRate);

// Units, user share and charge of the other services, charged per office and resource,
// and their units in the per-type totals. False when a unit price is below -1.
bool fPSyukeiSyukei(TPSyukei& other, const TMasterInfo& master,
                    TOwnedList<TSyuruiSyukei>& syuruiList, int coPayRate);

// The per-type total of a resource, created with the given limit when there is none.
TSyuruiSyukei& fFindOrAddSyuruiSyukei(TOwnedList<TSyuruiSyukei>& syuruiList, int sigenCD,
                                      int gendo);
