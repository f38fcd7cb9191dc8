// The side panel's item and pattern lists: room-group items and hidden items are not
// offered, nor patterns out of use or without an item the project shows.

#include "modules/care/carerecords/SideLists.h"

#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuPTN.h"

#include "framework/core/ZXOpenKey.h"

#include <gtest/gtest.h>

namespace {

using carerecords::RangeProject;

// One master item in a compact form. The subject is 1 for a resident item and 2 for a room-group
// item; fillMaster puts them all in group 1.
struct Item {
    int project;
    int id;
    int subject;
    bool hidden;
};

// Project 10: 1 and 2 resident items (2 hidden), 3 a room-group item; project 11: 4.
const Item kItems[] = {{10, 1, 1, false}, {10, 2, 1, true}, {10, 3, 2, false}, {11, 4, 1, false}};

// Adds the items in the order of kItems, so CKKomoku(index) is kItems[index]. Indexes start at 0
// and IDs at 1: index 2 is item 3, the room-group item.
void fillMaster(TZBCareKirokuM& AMaster)
{
    for (const Item& spec : kItems) {
        auto* item = zx::zx_cast<TZBCKKomoku>(AMaster.CKKomokuList()->ZXAdd());
        item->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        item->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(spec.project);
        item->CKKomokuID()->SetNumber(spec.id);
        item->SubjectID()->SetNumber(spec.subject);
        item->V_IsNotDisp()->SetValue(spec.hidden);
    }
}

// With a range, both group and project must match: item 4 is listed for {true, 1, 11} but not for
// {true, 2, 11}. Without a range that check falls away, yet hidden and room-group items are still
// refused, as indexes 1 and 2 show.
TEST(SideLists, TheItemListOffersTheRangesShownResidentItems)
{
    TZBCareKirokuM master;
    fillMaster(master);
    const RangeProject range{true, 1, 10};
    const struct {
        int index;
        RangeProject range;
        bool expected;
    } cases[] = {
        {0, range, true},           {1, range, false},          {2, range, false},
        {3, range, false},          {3, {true, 1, 11}, true},   {3, {true, 2, 11}, false},
        {3, RangeProject{}, true},  {2, RangeProject{}, false}, {1, RangeProject{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(carerecords::komokuListed(*master.CKKomoku(c.index), c.range), c.expected)
            << c.index << " " << c.range.HasRange << " " << c.range.UnyoProjectID;
}

// One shown item is enough: {2, 1} passes through item 1 although item 2 is hidden. {4, 9} fails
// because item 4 belongs to project 11 and item 9 is not in the master. Without a range no check
// applies, so a pattern of another project, out of use and without items is listed.
TEST(SideLists, APatternIsListedWithAnItemTheProjectShows)
{
    TZBCareKirokuM master;
    fillMaster(master);
    const struct {
        const char* name;
        int project;
        // Use "3" takes a pattern out of the list; "1" and "2" both leave it in.
        const char* use;
        std::vector<int> items;
        RangeProject range;
        bool expected;
    } cases[] = {
        {"an item shown", 10, "1", {2, 1}, {true, 1, 10}, true},
        {"only a hidden item", 10, "1", {2}, {true, 1, 10}, false},
        {"only items missing from the project", 10, "1", {4, 9}, {true, 1, 10}, false},
        {"no items", 10, "1", {}, {true, 1, 10}, false},
        {"out of use", 10, "3", {1}, {true, 1, 10}, false},
        {"another use", 10, "2", {1}, {true, 1, 10}, true},
        {"of another project", 11, "1", {1}, {true, 1, 10}, false},
        {"of another group", 10, "1", {1}, {true, 2, 10}, false},
        {"no range: all", 11, "3", {}, RangeProject{}, true},
    };
    for (const auto& c : cases) {
        // A new pattern per case, because the items added below would otherwise pile up from one
        // case to the next.
        TZBCareKirokuPTN pattern;
        pattern.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        pattern.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(c.project);
        pattern.PTNUse()->SetText(QString::fromUtf8(c.use));
        for (int id : c.items)
            zx::zx_cast<TZBCKKomoku>(pattern.CKPTNKomokuList()->ZXAdd())->CKKomokuID()->SetNumber(id);
        EXPECT_EQ(carerecords::patternListed(pattern, master, c.range), c.expected) << c.name;
    }
}

} // namespace
