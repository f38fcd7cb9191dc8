// The class-type table: filled with this deliverable's classes, copied from the host's.

#include "framework/core/ZXData.h"
#include "framework/forms/ZXClassTypes.h"

#include <QMetaObject>

#include <gtest/gtest.h>

namespace {

// Gives -1 for a name that ClassNames doesn't hold. The tests pass the result straight to Ref, so
// they must ask only for listed names.
int indexOf(const char* name)
{
    const auto& names = TZXClassTypes::ClassNames();
    for (int i = 0; i < TZXClassTypes::Count; ++i)
        if (QLatin1StringView(names[i]) == QLatin1StringView(name))
            return i;
    return -1;
}

TEST(ClassTypesTest, FillGivesTheDeliverablesClassesInTableOrder)
{
    TZXClassTypes table;
    // Before Fill the slot exists but has no name, so the names checked below can only come from
    // Fill.
    EXPECT_TRUE(table.Ref(0).Name.isEmpty());
    table.Fill();
    EXPECT_EQ(table.Ref(0).Name, QStringLiteral("TWinControl"));
    EXPECT_EQ(table.Ref(19).Name, QStringLiteral("TZXPerson"));
    EXPECT_EQ(table.Ref(indexOf("TZXBasic")).Info, &TZXBasic::staticClass());
    EXPECT_EQ(table.Ref(indexOf("TZXList")).Info, &TZXList::staticClass());
    EXPECT_STREQ(table.Ref(indexOf("TTBComboBox")).Meta->className(), "TTBComboBox");
}

TEST(ClassTypesTest, AssignFromCopiesTheHostsTableAndNoneLeavesOwn)
{
    TZXClassTypes host;
    host.Fill();
    TZXClassTypes module;
    module.AssignFrom(&host);
    // The index is streamed into the message so that a mismatch names its slot.
    for (int i = 0; i < TZXClassTypes::Count; ++i)
        EXPECT_EQ(module.Ref(i), host.Ref(i)) << i;

    TZXClassTypes own;
    own.Fill();
    // A null host copies nothing: the entries from own's Fill have to survive.
    own.AssignFrom(nullptr);
    EXPECT_EQ(own.Ref(indexOf("TZXData")).Info, &TZXData::staticClass());
}

} // namespace
