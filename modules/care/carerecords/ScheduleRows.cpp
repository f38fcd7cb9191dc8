/*
 * Filters schedule entries from their flags alone, with one rule for each list and no shared
 * state.
 */
#include "modules/care/carerecords/ScheduleRows.h"

namespace carerecords {

bool scheduleEntryListed(const TScheduleEntryItem& AItem, TScheduleUse AUse)
{
    if (!AItem.Found)
        return true;
    if (AUse == TScheduleUse::Standard)
        return AItem.SubjectID == 1 && !AItem.Hidden;
    return AItem.SubjectID == 2;
}

bool roomGroupRowShown(const TScheduleEntryItem& AItem, bool AHasRange, bool AOfRange)
{
    if (!AItem.Found)
        return true;
    if (AItem.SubjectID != 2)
        return false;
    // Hidden counts only with a range; without one, hidden room-group items stay listed.
    return !AHasRange || (AOfRange && !AItem.Hidden);
}

} // namespace carerecords
