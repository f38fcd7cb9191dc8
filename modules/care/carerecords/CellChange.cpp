/*
 * Completes a record after a popup changed it and stores it at once. The steps run in a fixed
 * order on the same record, time, states, warning level, then save, so the save takes in what the
 * earlier steps set. The context brings the optional inputs; a null pointer there switches its
 * step off.
 */
#include "modules/care/carerecords/CellChange.h"

#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/carerecords/RecordCommands.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/system/ZXKirokuKomokuValue.h"

bool carerecords::recordChanged(TZBDispRiyosya& ARow, TZBCareKiroku& ARecord, const TZBCKKomoku& AItem,
                                TCellChangeContext& AContext)
{
    if (!applyChangeAndSave(ARecord, AItem, AContext))
        return false;
    // A stored record's row shows it from now on; a record never stored leaves the row as it is.
    if (!ARecord.KirokuID()->IsNull()) {
        ARow.KirokuID()->Assign(ARecord.KirokuID());
        ARow.KirokuTime()->Assign(ARecord.KirokuTime());
    }
    return true;
}

bool carerecords::applyChangeAndSave(TZBCareKiroku& ARecord, const TZBCKKomoku& AItem, TCellChangeContext& AContext)
{
    if (AContext.FixedTime != nullptr && !AContext.FixedTime->IsNull() && !ARecord.IsValueNull() &&
        ARecord.KirokuTime()->IsNull())
        ARecord.KirokuTime()->Assign(AContext.FixedTime);
    if (AContext.Column == TCellColumn::Value && AContext.Rules != nullptr && AContext.Relations != nullptr) {
        // Works on a copy, so this record's room group does not stay in the context for the next
        // record.
        TZBTransTargets targets = AContext.Targets;
        targets.RoomGroupID = ARecord.RoomGroupID()->IsNull() ? 0 : ARecord.RoomGroupID()->Number();
        ApplyKirokuValueState(ARecord, AContext.UnyoProjectID, *AContext.Rules, *AContext.Relations, targets);
    }
    // A level picked in the warning column is not recalculated.
    if (AContext.Warnings != nullptr && AContext.Warnings->WarningManageList()->Count() > 0 &&
        AContext.Column != TCellColumn::Warning &&
        ARecord.ValueTextOf(1) != ARecord.Edit_KirokuKomokuValue()->ValueTextOf(1)) {
        // A value reported as not applicable keeps its level; an applicable one with an empty
        // level loses it, and the text "2" becomes 2.
        bool applicable = false;
        QString level;
        AContext.Warnings->GetWarningLevel(AItem, ARecord, ARecord.Riyosya()->RiyosyaID(), applicable, level);
        if (applicable) {
            if (level.isEmpty())
                ARecord.WarningLevelID()->SetIsNull(true);
            else
                ARecord.WarningLevelID()->SetNumber(level.toInt());
        }
    }
    if (ARecord.GetEditStatus() == 0)
        return true;
    if (!saveCareKiroku(ARecord))
        return false;
    // Reached only after a real save, so an unchanged record does not alter the proposed recorder.
    if (AContext.CurKirokusyaID != nullptr)
        AContext.CurKirokusyaID->Assign(ARecord.KirokusyaID());
    return true;
}
