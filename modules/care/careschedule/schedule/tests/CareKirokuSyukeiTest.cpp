// The care-performance aggregation over the care records: a month by day, twelve months
// by month from any month, items narrowed by ID, only marked entries of list items, and
// the counts of persons only for items recorded per resident.

#include "modules/care/careschedule/schedule/tests/AggregationWorld.h"

#include <gtest/gtest.h>

namespace careschedule::testing {

class Aggregation : public zxtest::OnEngines<AggregationWorld> {};

TEST_P(Aggregation, MonthByDayCountsMarkedListEntriesOnly)
{
    record(QDate(2024, 4, 1), 1, "1");
    record(QDate(2024, 4, 1), 1, "1");
    record(QDate(2024, 4, 15), 1, "1");
    record(QDate(2024, 4, 2), 1, "2", "2");
    record(QDate(2024, 4, 30), 1, "3", "2");   // an entry not marked
    record(QDate(2024, 4, 2), 3, "1");         // not a list item
    record(QDate(2024, 4, 3), 4, "1", "", 2);  // for a room group
    record(QDate(2024, 4, 5), 2, "1");
    record(QDate(2024, 5, 1), 2, "1");         // next month
    record(QDate(2024, 4, 1), 1, "1", "1", 1, 2); // another unit

    TZBCareKirokuSyukeiView view;
    ASSERT_TRUE(load(view, QDate(2024, 4, 20), "1"));
    EXPECT_EQ(view.PeriodFrom(), rtl::fromQDate(QDate(2024, 4, 1)));
    EXPECT_EQ(view.PeriodTo(), rtl::fromQDate(QDate(2024, 4, 30)));
    ASSERT_EQ(view.CareKirokuSyukeiList()->Count(), 4);
    // Two marked entries of one item: two rows, the day values all on the first.
    EXPECT_EQ(render(*view.Syukei(0)), "排泄/排泄 2/1/3 t0:2 t1:1 t14:1");
    EXPECT_EQ(render(*view.Syukei(1)), "排泄/排泄 1/1/1");
    EXPECT_EQ(render(*view.Syukei(2)), "排泄/巡視 1// t2:1");
    EXPECT_EQ(render(*view.Syukei(3)), "入浴/入浴 1/1/1 t4:1");
    for (int index = 0; index < view.CareKirokuSyukeiList()->Count(); ++index) {
        EXPECT_EQ(view.Syukei(index)->TotalCountList()->Count(), 31);
        EXPECT_TRUE((*view.Syukei(index)->TotalCountList())[30].isEmpty()); // April has no 31st
    }
    EXPECT_EQ(view.GetKomokuSyukei(1), view.Syukei(0));
    EXPECT_EQ(view.GetKomokuSyukei(3), nullptr);
}

TEST_P(Aggregation, YearFromOctoberByMonthForTheChosenItems)
{
    record(QDate(2023, 10, 20), 2, "1", "2");
    record(QDate(2024, 4, 5), 2, "1");
    record(QDate(2024, 4, 6), 2, "1", "2");
    record(QDate(2024, 9, 30), 2, "1");
    record(QDate(2024, 10, 1), 2, "1");          // after the twelfth month
    record(QDate(2023, 9, 30), 2, "1");          // before the first
    record(QDate(2024, 1, 1), 4, "1", "", 2);
    record(QDate(2024, 1, 2), 4, "1", "", 2);
    record(QDate(2024, 4, 3), 4, "1", "", 2);
    record(QDate(2024, 4, 3), 1, "1");           // not among the chosen items

    TZBCareKirokuSyukeiView view;
    ASSERT_TRUE(load(view, QDate(2023, 10, 1), "2", {QStringLiteral("2"), QStringLiteral("4")}));
    EXPECT_EQ(view.PeriodTo(), rtl::fromQDate(QDate(2024, 9, 30)));
    ASSERT_EQ(view.CareKirokuSyukeiList()->Count(), 2);
    EXPECT_EQ(render(*view.Syukei(0)), "排泄/巡視 3// d3:2 d6:1");
    EXPECT_EQ(render(*view.Syukei(1)), "入浴/入浴 4/2/4 d0:1 d6:2 d11:1 r0:1 r6:2 r11:1 t0:1 t6:2 t11:1");
    EXPECT_EQ(view.Syukei(1)->DayCountList()->Count(), 12);
}

// Two marked entries of one item recorded in one slot: the slot of the item's first row
// counts them both, each day and resident once.
TEST_P(Aggregation, TwoMarkedEntriesInOneSlotAddUpOnTheItemsFirstRow)
{
    record(QDate(2024, 4, 3), 1, "1");
    record(QDate(2024, 4, 3), 1, "1", "2");
    record(QDate(2024, 4, 3), 1, "2");
    record(QDate(2024, 4, 4), 1, "2", "3");
    const struct {
        const char* kbn;
        const char* first;
        const char* second;
    } cases[] = {
        {"1", "排泄/排泄 1/2/2 t2:3 t3:1", "排泄/排泄 2/2/2"},
        {"2", "排泄/排泄 1/2/2 d0:2 r0:3 t0:4", "排泄/排泄 2/2/2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kbn);
        TZBCareKirokuSyukeiView view;
        ASSERT_TRUE(load(view, QDate(2024, 4, 1), c.kbn));
        ASSERT_EQ(view.CareKirokuSyukeiList()->Count(), 2);
        EXPECT_EQ(render(*view.Syukei(0)), c.first);
        EXPECT_EQ(render(*view.Syukei(1)), c.second);
    }
}

TEST_P(Aggregation, NothingRecordedGivesNoRows)
{
    record(QDate(2024, 4, 2), 3, "1");
    TZBCareKirokuSyukeiView view;
    ASSERT_TRUE(load(view, QDate(2024, 4, 1), "1"));
    EXPECT_EQ(view.CareKirokuSyukeiList()->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, Aggregation, db::testing::testEngines(), db::testing::engineTestName);

} // namespace careschedule::testing
