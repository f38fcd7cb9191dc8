// Which schedule entries the standard view's schedule list and the room-group grid show.

#include "modules/care/carerecords/ScheduleRows.h"

#include <gtest/gtest.h>

namespace {

using namespace carerecords;

// Two rules are checked per row. An item gone from the master stays listed in both views, so its
// entries do not vanish. The hidden flag counts for a resident item in the standard view but not
// for a room-group item in the room-group view: {true, 2, true} is still listed there.
TEST(ScheduleRows, TheScheduleListOffersResidentItemsInTheStandardViewAndRoomGroupItemsInTheRoomGroupView)
{
    const struct {
        const char* name;
        // Braces fill this in order: whether the master has the item, its subject number (1
        // resident, 2 room group, 3 operation group) and its hidden flag.
        TScheduleEntryItem item;
        bool standard;
        bool roomGroup;
    } cases[] = {
        {"item gone from the master", {false, 0, false}, true, true},
        {"resident item", {true, 1, false}, true, false},
        {"hidden resident item", {true, 1, true}, false, false},
        {"room-group item", {true, 2, false}, false, true},
        {"hidden room-group item", {true, 2, true}, false, true},
        {"operation-group item", {true, 3, false}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scheduleEntryListed(c.item, TScheduleUse::Standard), c.standard);
        EXPECT_EQ(scheduleEntryListed(c.item, TScheduleUse::RoomGroup), c.roomGroup);
    }
}

// Unlike the list above, the grid drops a hidden room-group item. Without a range nothing is
// filtered, so even {true, 2, true} is shown.
TEST(ScheduleRows, TheRoomGroupGridShowsTheRangesShownRoomGroupItems)
{
    const struct {
        const char* name;
        TScheduleEntryItem item;
        bool hasRange;
        // Has no effect when the item is gone from the master: that row passes false and is still
        // shown.
        bool ofRange;
        bool shown;
    } cases[] = {
        {"item gone from the master", {false, 0, false}, true, false, true},
        {"resident item", {true, 1, false}, true, true, false},
        {"room-group item of the range", {true, 2, false}, true, true, true},
        {"room-group item of another range", {true, 2, false}, true, false, false},
        {"hidden room-group item", {true, 2, true}, true, true, false},
        {"no range", {true, 2, true}, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(roomGroupRowShown(c.item, c.hasRange, c.ofRange), c.shown);
    }
}

} // namespace
