// The objects a module's screens share: one per type and set, the current set's served
// (the framework's own outside any module), freed with their set, last made first.

#include "framework/core/ZXModuleObjects.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// First and Second append their names through this pointer when they are destroyed. Each test
// therefore sets it to a local list declared outside the block that holds the sets, reads that
// list after the block has freed them, and only then clears the pointer.
QStringList* freed = nullptr;

struct First {
    int value = 0;
    ~First() { *freed << QStringLiteral("first"); }
};

struct Second {
    int value = 0;
    ~Second() { *freed << QStringLiteral("second"); }
};

TEST(ModuleObjects, EachSetHoldsOneObjectOfATypeAndFreesThemLastMadeFirst)
{
    QStringList order;
    freed = &order;
    {
        TZXModuleObjects objects;
        First& first = objects.Get<First>();
        first.value = 7;
        objects.Get<Second>().value = 8;
        // The same address and the kept value 7 show that a repeated Get returns the existing
        // object; the repeats leave the count at 2.
        EXPECT_EQ(&objects.Get<First>(), &first);
        EXPECT_EQ(objects.Get<First>().value, 7);
        EXPECT_EQ(objects.Get<Second>().value, 8);
        EXPECT_EQ(objects.Count(), 2);
        EXPECT_TRUE(order.isEmpty());
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("second"), QStringLiteral("first")}));
    freed = nullptr;
}

TEST(ModuleObjects, TheCurrentSetServesAndTheFrameworksOwnOutsideAnyModule)
{
    QStringList order;
    freed = &order;
    {
        TZXModuleObjects left;
        TZXModuleObjects right;
        // Fetched before any set is made current, so it can be compared again once the earlier one
        // is restored. No First is made in it, which keeps the final count to the two local sets.
        TZXModuleObjects& own = ZXModuleObjects();
        EXPECT_NE(&own, &left);

        TZXModuleObjects* before = ZXSetCurrentModuleObjects(&left);
        ZXModuleObjects().Get<First>().value = 1;
        ZXSetCurrentModuleObjects(&right);
        ZXModuleObjects().Get<First>().value = 2;
        ZXSetCurrentModuleObjects(&left);
        EXPECT_EQ(ZXModuleObjects().Get<First>().value, 1);
        // Setting returns the set that was current until then, here left. The earlier one must be
        // back before the block ends, as left and right die there.
        EXPECT_EQ(ZXSetCurrentModuleObjects(before), &left);
        EXPECT_EQ(&ZXModuleObjects(), &own);
        EXPECT_EQ(right.Get<First>().value, 2);
        EXPECT_NE(&left.Get<First>(), &right.Get<First>());
    }
    EXPECT_EQ(order.size(), 2);
    freed = nullptr;
}

} // namespace
