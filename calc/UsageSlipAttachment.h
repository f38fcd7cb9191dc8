#pragma once

// The attachment of the usage slip: per office and service the units, the part cut by the
// per-type limits, the part over the benefit limit, the unit price and the yen amounts,
// with a subtotal per office and service type, the per-type totals and the short-stay days.
// It is built once for the recipient with every office, and once for every office, where
// the other offices' services appear only as summed "他事業所" rows.

#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"

class TMasterInfo;

// Builds the attachments from a computed monthly summary: first completes the allocation
// when the summary has no home-service priorities, then fGetPrintPlanBetu2. The attachment
// (created by the caller) receives the recipient's attachment; the office list receives one
// new record per office. False when a step of the allocation fails.
bool fMakeBetuPrint(const TMasterInfo& master, TSyukeiInfo& summary,
                    const TRiyosyaInfo& recipient, TOwnedList<TTimeData>& timeList,
                    TSyukeiInfo& attachment, TOwnedList<TSyukeiInfo>& officeList);

// Fills the attachment with the recipient's attachment and appends one attachment per
// office to the office list. The summary's home-service lines are put in the attachment's
// order in place. True.
bool fGetPrintPlanBetu2(const TMasterInfo& master, TSyukeiInfo& summary,
                        TSyukeiInfo& attachment, TOwnedList<TSyukeiInfo>& officeList);
