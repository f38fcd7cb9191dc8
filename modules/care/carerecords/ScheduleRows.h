#pragma once

// Which entries of a care-record schedule the screen's lists show: the schedule list of
// the standard view offers resident items, the room-group view room-group items; an
// entry whose item is gone from the master keeps its place.

namespace carerecords {

// The view the schedule entries are listed for.
enum class TScheduleUse { Standard, RoomGroup };

struct TScheduleEntryItem {
    bool Found = false;
    int SubjectID = 0;
    bool Hidden = false;
};

// The schedule list of the side panel: entries of an item not in the master stay; in the
// standard view resident items that are shown, in the room-group view room-group items.
bool scheduleEntryListed(const TScheduleEntryItem& AItem, TScheduleUse AUse);

// The room-group grid: entries of an item not in the master stay; else room-group
// items, and with a range chosen only those of its group and project that are shown.
bool roomGroupRowShown(const TScheduleEntryItem& AItem, bool AHasRange, bool AOfRange);

} // namespace carerecords
