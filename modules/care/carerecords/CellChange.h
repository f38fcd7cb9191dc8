#pragma once

// What the record grids do after a cell popup changed a record: the fixed time for a
// record that gets a value without a time, the states and destinations by the value's
// rules, the warning level of the value, and the save at once.

#include "modules/care/common/ValueState.h"

class TZBCareKiroku;
class TZBCKKomoku;
class TZBDispRiyosya;
class TZBWarningManageCtrl;
class TZXStateRelationView;
class TZXSyokuinID;
class TZXTime;

namespace carerecords {

// The column the popup worked on.
enum class TCellColumn { Time, Value, Warning, Other };

struct TCellChangeContext {
    TCellColumn Column = TCellColumn::Other;
    // The screen's fixed record time, when it is on.
    const TZXTime* FixedTime = nullptr;
    int UnyoProjectID = 0;
    const TZXKirokuValueStateView* Rules = nullptr;
    TZXStateRelationView* Relations = nullptr;
    TZBTransTargets Targets;
    const TZBWarningManageCtrl* Warnings = nullptr;
    // The recorder the next new record is proposed; follows the record saved.
    TZXSyokuinID* CurKirokusyaID = nullptr;
};

// The change protocol for a record: its fixed time, states and warning level, then the
// save when anything changed; true when the record was saved (or had nothing to save).
bool applyChangeAndSave(TZBCareKiroku& ARecord, const TZBCKKomoku& AItem, TCellChangeContext& AContext);

// The change protocol for the row's record; true when the record was saved (or had
// nothing to save). The row takes the record ID of a record saved for the first time.
bool recordChanged(TZBDispRiyosya& ARow, TZBCareKiroku& ARecord, const TZBCKKomoku& AItem,
                   TCellChangeContext& AContext);

} // namespace carerecords
