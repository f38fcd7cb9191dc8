#pragma once

// The benefit-management figures of a recipient's month for visit and day services: per office
// and service kind the units of the month's usage-slip attachment, split by the offices'
// class into the designated-service subtotal and the others, with their sum. The statement
// builder takes an office's planned units from them when none are stored.

#include "framework/business/SummaryRecords.h"
#include "modules/claims/engine/OfficeReportRecords.h"

class TMasterInfo;

// Fills the slip lines from the attachment's service rows (subtotal and outside-limit rows and
// rows without an office number are left out): a new line whenever the office number or the
// service kind changes, kept when its units are 1 or more.
void fFillKyufuKanriRep(const TMasterInfo& master, const TOwnedList<THSyukeiMeisai>& attachmentRows,
                        THKyufuRep& rep);
