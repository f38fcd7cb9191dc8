#pragma once

// The performed visits that no plan line stands for (HOMECARE.計画外実績), read for a
// recipient and a period as schedule lines of the plan form: date and times, threshold,
// resource and kind, institution, with the calculation items (計画外実績算定項目) of each
// visit. The caller decides what the lines become (the statement takes them as performed).

#include "framework/business/CalcRecords.h"

#include <QString>

namespace db {
class Query;
}

namespace carecalc {
class PlanMonthRows;
}

namespace ui {
class MessagePump;
}

// Appends one line per visit dated from `from` to `to` (whole days), in the order of date,
// start time and branch number descending (then resource, kind and institution): date and actual date the visit's date, the start
// and end as two-digit hour and minute texts, the threshold, resource, kind (plan and actual
// kind alike), institution (-1 when none), branch number, the import and calculation order
// columns, the benefit class empty. Every item code of the visit is added to both item lists
// and its amount, rounded half to even, becomes the line's amount (a null amount leaves it).
// Two statements whatever the number of visits; none when the rows a run read ahead
// (readAhead, may be nullptr) hold the recipient's month. Pending window events run between
// visits, at most every few milliseconds, through the caller's pump (a run's, may be nullptr:
// the load's own). False after a database error, shown as M3006 with the table; the lines read before
// it stay in the list.
bool fLoadKeikakuGaiJisseki(db::Query& query, db::Query& query2, const QString& riyosyaKey, rtl::TDateTime from,
                            rtl::TDateTime to, TOwnedList<TTimeData>& lines,
                            const carecalc::PlanMonthRows* readAhead = nullptr, ui::MessagePump* pump = nullptr);
