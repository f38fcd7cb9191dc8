// The master lists a module's screens share: one of each per module, empty until someone
// loads it, keeping what it holds between uses, freed with the module.

#include "framework/business/masters/CarecalcServiceM.h"
#include "framework/business/masters/ZBRiyoRyokin.h"
#include "framework/core/ZXModuleObjects.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The shared list of the current module, as its item list.
using SharedList = std::function<TZXList&()>;

struct SharedCase {
    const char* name;
    SharedList list;
};

class SharedListsTest : public ::testing::TestWithParam<SharedCase> {};

TEST_P(SharedListsTest, EachModuleHasItsOwnWhichKeepsWhatItHolds)
{
    const SharedList& shared = GetParam().list;
    TZXModuleObjects first;
    TZXModuleObjects second;
    TZXModuleObjects* before = ZXSetCurrentModuleObjects(&first);
    TZXList& list = shared();
    EXPECT_EQ(list.Count(), 0);
    list.ZXAdd();
    EXPECT_EQ(&shared(), &list);
    EXPECT_EQ(shared().Count(), 1);
    ZXSetCurrentModuleObjects(&second);
    EXPECT_NE(&shared(), &list);
    EXPECT_EQ(shared().Count(), 0);
    ZXSetCurrentModuleObjects(&first);
    EXPECT_EQ(shared().Count(), 1);
    ZXSetCurrentModuleObjects(before);
}

const SharedCase kCases[] = {
    {"CodeFile", [] () -> TZXList& { return *gKakusyuCodeSyubetuList().KakusyuCodeSyubetuList; }},
    {"Notes", [] () -> TZXList& { return *gCyuKagenzanList().CyuKagenzanListList; }},
    {"CareServices", [] () -> TZXList& { return *gKaigoServiceList().KaigoServiceList; }},
    {"OfficeFees", [] () -> TZXList& { return *ZBRiyoRyokinListView().RiyoRyokinList; }},
};

INSTANTIATE_TEST_SUITE_P(Lists, SharedListsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SharedCase>& info) { return std::string(info.param.name); });

} // namespace
