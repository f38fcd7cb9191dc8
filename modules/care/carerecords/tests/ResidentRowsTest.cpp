// The per-resident view's rules: the residents of the target list, the item rows of the
// record list, where a category block starts and how high a drawn value makes its row.

#include "modules/care/carerecords/ResidentRows.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace carerecords;

TEST(ResidentRows, TheRowOfNoResidentBelongsToTheCaseViewWhateverTheRoomGroup)
{
    const struct {
        const char* name;
        TTargetRowFilter filter;
        bool shown;
    } cases[] = {
        {"no resident, case view, room group chosen", {true, true, 2, 0, false, false, false}, true},
        {"no resident, per-resident view", {true, false, 0, 0, false, false, false}, false},
        {"resident of the chosen group", {false, false, 2, 2, false, false, false}, true},
        {"resident of another group", {false, false, 2, 1, false, false, false}, false},
        {"no group chosen", {false, false, 0, 1, false, false, false}, true},
        {"opened for this resident", {false, false, 0, 1, true, true, true}, true},
        {"opened for another resident", {false, false, 0, 1, true, true, false}, false},
        {"opened without naming one", {false, false, 0, 1, true, false, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(targetRowShown(c.filter), c.shown);
    }
}

TEST(ResidentRows, ItemRowsAreTheRangesShownResidentItemsAndWithRecordedOnlyThoseWithContent)
{
    TKomokuRowFilter shown;
    shown.SubjectID = 1;
    shown.HasRange = true;
    shown.OfRange = true;
    shown.ResidentSelected = true;
    const auto with = [&shown](const std::function<void(TKomokuRowFilter&)>& AChange) {
        TKomokuRowFilter filter = shown;
        AChange(filter);
        return filter;
    };
    const struct {
        const char* name;
        TKomokuRowFilter filter;
        bool shown;
    } cases[] = {
        {"a resident item", shown, true},
        {"a room-group item", with([](TKomokuRowFilter& f) { f.SubjectID = 2; }), false},
        {"a room-group item outside the per-resident view",
         with([](TKomokuRowFilter& f) { f.SubjectID = 2; f.PerResidentView = false; }), true},
        {"a hidden item", with([](TKomokuRowFilter& f) { f.Hidden = true; }), false},
        {"another range's item", with([](TKomokuRowFilter& f) { f.OfRange = false; }), false},
        {"no resident chosen", with([](TKomokuRowFilter& f) { f.ResidentSelected = false; }), false},
        {"recorded only, not opened for one: still shown", with([](TKomokuRowFilter& f) { f.OnlyRecorded = true; }),
         true},
        {"recorded only, no record",
         with([](TKomokuRowFilter& f) { f.OnlyRecorded = true; f.OpenedForOne = true; }), false},
        {"recorded only, a record with only a time",
         with([](TKomokuRowFilter& f) {
             f.OnlyRecorded = true;
             f.OpenedForOne = true;
             f.HasRecord = true;
         }),
         false},
        {"recorded only, a record with a value or note",
         with([](TKomokuRowFilter& f) {
             f.OnlyRecorded = true;
             f.OpenedForOne = true;
             f.HasRecord = true;
             f.RecordHasContent = true;
         }),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(komokuRowShown(c.filter), c.shown);
    }
}

TEST(ResidentRows, ACategoryStartsOnTheTopRowAfterNoRowOrAfterAnotherCategory)
{
    EXPECT_TRUE(startsCategory(true, true, 5, 5));
    EXPECT_TRUE(startsCategory(false, false, 0, 5));
    EXPECT_TRUE(startsCategory(false, true, 4, 5));
    EXPECT_FALSE(startsCategory(false, true, 5, 5));
}

TEST(ResidentRows, AValueRowIsAtLeast24AndHoldsItsTextAndPicture)
{
    EXPECT_EQ(valueRowHeight(0, 0), 24);
    EXPECT_EQ(valueRowHeight(14, 0), 24);
    EXPECT_EQ(valueRowHeight(30, 0), 38);
    EXPECT_EQ(valueRowHeight(14, 16), 24);
    EXPECT_EQ(valueRowHeight(14, 32), 37);
    EXPECT_EQ(valueRowHeight(40, 32), 48);
}

TEST(ResidentRows, TheTargetListNarrowsItsColumnsInTheCaseViewAndForSeveralUsageKinds)
{
    EXPECT_EQ(targetRoomWidth(false, false), 40);
    EXPECT_EQ(targetRoomWidth(true, false), 30);
    EXPECT_EQ(targetRoomWidth(false, true), 30);
    EXPECT_EQ(targetNameWidth(true, true), 75);
    EXPECT_EQ(targetNameWidth(true, false), 95);
    EXPECT_EQ(targetNameWidth(false, true), 100);
    EXPECT_EQ(targetNameWidth(false, false), 105);
}

} // namespace
