#pragma once

// Loading of one recipient's insurance situation for a service month into the caller's
// record: personal data and settings, the calculation settings that apply, the month's
// certifications with their insurance cards, benefit restriction, reductions and rate, public
// expense, daily burden stage, address exceptions and planned units.
//
// Every statement runs on the caller's query, inside the caller's transaction; the number of
// statements does not grow with the recipient's certifications or settings.

#include "framework/business/CalcRecords.h"

namespace db {
class Query;
}

// Loads the recipient for the month of the reference date. riyosya.NinteiSeqNo chooses the
// certification before the call: a sequence number, -1 for the one in force in the month, -2
// for the one in force in riyosya.TaisyoFrom to TaisyoTo. The social-resource code selects
// the outsourcing limit as the visit limit for the outsourced services; the spare argument is
// not read. False after the first database error (shown as message M3006; what was loaded
// before stays in the record) or when no certification covers the month. A database error of
// the first statement, the choice of the certification, reaches the caller as it is.
bool fGetRiyosyaInfo(db::Query& query, const QString& riyosyaID, TRiyosyaInfo& riyosya,
                     rtl::TDateTime kijyunDate, int spare, int sigenCD);

// Whether BASIC.ＺＸシステム情報 holds the row of the system code and sequence number; a
// database error is shown by the routine object and answers false.
bool fExistsSystemInfo(db::Query& query, int systemCD, int systemSeqNo);
