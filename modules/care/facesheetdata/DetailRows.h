#pragma once

// What the resident's detail records share: each is an event whose row in a small RK
// table links one row of a resident master table holding the detail. The load follows
// the link, the save writes the link and the master row from the detail (after the
// event's save has removed the old ones through the link as loaded), and the delete
// removes the link and, when it names a start date, the linked master row.

#include "framework/core/ZXRecordGuard.h"
#include "framework/system/movements/MovementRows.h"

#include <QString>

class TZXDate;
class TZXDateRange;
class TZXEventRec;

namespace detailrows {

using movements::Columns;
using movements::KeyColumns;

// A detail record's tables and columns. The column lists point at the record's members
// (and the caller's temporaries), so they are made when needed.
struct Link {
    QString rkTable;
    QString masterTable;
    // The RK columns read into the link members.
    Columns linkColumns;
    // The master key columns other than the resident, taken from the link members.
    KeyColumns masterKeyOfLink;
    // The master columns (key columns other than the resident included) read into the
    // detail.
    Columns detailColumns;
};

// The event's key in the RK tables and the resident's in the master tables.
KeyColumns eventKey(const TZXEventRec& ARecord);
KeyColumns residentKey(const TZXEventRec& ARecord);

// Steps after the event's load: the link, then the master row it names. A failed
// statement is shown by the builder and fails the load: a record half read is no
// record to edit or print.
bool loadLinked(const TZXEventRec& ARecord, const Link& ALink);
// After the event's save: the RK row (event key + ARkColumns), then the master row
// (resident + AMasterColumns). False after a database error.
bool saveLinked(const TZXEventRec& ARecord, const Link& ALink, const Columns& ARkColumns,
                const Columns& AMasterColumns);
// After the event's delete: the RK row, then the master row named by the link when
// ALinked. False after a database error.
bool deleteLinked(const TZXEventRec& ARecord, const Link& ALink, bool ALinked);

// What a detail record's guard holds besides its event's rows: its rows of ATable by
// the event's key, and the resident's rows of the master table. The master row its
// link names is known only once the record is read, after the guard noted the version,
// so the guard holds all of the resident's rows there: a save is refused also when
// another workstation changed another record of the same kind of the resident
// meanwhile.
TZXGuardedRows eventRows(const TZXEventRec& ARecord, const QString& ATable);
TZXGuardedRows residentRows(const TZXEventRec& ARecord, const QString& AMasterTable);

// The event's period follows the detail's.
void setEventPeriod(TZXEventRec& ARecord, const TZXDateRange& APeriod);

} // namespace detailrows
