// The menu record: two numbers and two texts in that alternating order, in a list that
// starts empty and creates menu records.

#include "framework/core/ZXFieldType.h"
#include "framework/forms/ZXMenu.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuTest, ARecordHoldsNumberTextNumberText)
{
    TZXMenu menu;
    ASSERT_EQ(menu.MemberCount(), 4);
    EXPECT_NE(zx::zx_cast<TZXNumber>(menu.Member(0)), nullptr);
    EXPECT_NE(zx::zx_cast<TZXText>(menu.Member(1)), nullptr);
    EXPECT_NE(zx::zx_cast<TZXNumber>(menu.Member(2)), nullptr);
    EXPECT_NE(zx::zx_cast<TZXText>(menu.Member(3)), nullptr);
    EXPECT_EQ(zx::zx_cast<TZXText>(menu.Member(0)), nullptr);
}

TEST(MenuTest, TheListStartsEmptyAndAddsMenuRecords)
{
    TZXMenuList list;
    EXPECT_EQ(list.Count(), 0);
    TZXData* added = list.ZXAdd();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->InheritsFrom(u"TZXMenu"));
    EXPECT_EQ(list.Count(), 1);
}

} // namespace
