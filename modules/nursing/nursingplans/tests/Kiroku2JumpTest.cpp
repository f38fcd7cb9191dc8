// The record II screen the plan screen opens: the program of the project's record task
// found through the host's operation groups and registry, the key it is shown with, and
// its string parameters; nothing without the project, the task or the program.

#include "modules/nursing/nursingplans/Kiroku2Jump.h"

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/HostFuncParam.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

// Builds a tiny registry in memory (group 1, project 2 of type 70, program 5 listed under that
// type) and looks it up through a plan's key. One project task list is extended step by step while
// the same calls are repeated, so the order counts: lookups that must fail come first, then the
// match, then a null context and a project the group lacks. The string parameters are checked
// last, on the same plan.
TEST(Kiroku2Jump, TheRecordTasksProgramGivesTheKeyAndNothingIsFoundWithoutIt)
{
    testhost::TestHost host;
    TTessivaneAppEx menu;
    THostFuncParam context;
    context.clMenu = &menu;
    auto* group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
    group->UnyoGroupID()->SetNumber(1);
    auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
    project->UnyoProjectID()->SetNumber(2);
    project->UnyoTypeID()->SetNumber(70);
    auto* type = static_cast<TZXUnyoType*>(menu.UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
    type->UnyoTypeID()->SetNumber(70);
    auto* program = static_cast<TZXProgram*>(type->ProgramList()->ZXAdd());
    program->ProgramID()->SetNumber(5);
    program->SubjectID()->SetNumber(11);
    program->TimeSpanID()->SetNumber(12);

    TZLKangoKeikakusyo plan;
    TZXOpenKey& planKey = *plan.ZXOpenKey();
    planKey.ZXUnyoGroupID()->SetNumber(1);
    planKey.ZXUnyoProjectID()->SetNumber(2);
    planKey.ZXRiyosyaID()->SetText(QStringLiteral("0000000042"));
    planKey.ZXMonthDate()->SetDate(rtl::encodeDate(2026, 2, 1));

    TZXOpenKey key;
    EXPECT_EQ(fFindKiroku2Program(&context, plan, key), nullptr) << "no record task";
    // A task with the right program but another UID. A lookup that took the first task, or went by
    // the program alone, would put 3 in the key instead of 4.
    auto* other = static_cast<TZXUnyoGyomu*>(project->UnyoGyomuList()->ZXAdd());
    other->UnyoGyomuID()->SetNumber(3);
    other->UnyoGyomuUID()->SetText(QStringLiteral("UID_IDOIRYO"));
    other->ProgramID()->SetNumber(5);
    auto* task = static_cast<TZXUnyoGyomu*>(project->UnyoGyomuList()->ZXAdd());
    task->UnyoGyomuID()->SetNumber(4);
    task->UnyoGyomuUID()->SetText(QStringLiteral("UID_KANGOKIROKU2"));
    // Type 70 lists only program 5, so the right task with program 6 must still give null.
    task->ProgramID()->SetNumber(6);
    EXPECT_EQ(fFindKiroku2Program(&context, plan, key), nullptr) << "a program the registry lacks";
    task->ProgramID()->SetNumber(5);
    // Pointers are compared: the result is the registry's own program object, not a copy.
    EXPECT_EQ(fFindKiroku2Program(&context, plan, key), program);
    EXPECT_EQ(key.ZXUnyoTypeID()->Number(), 70);
    EXPECT_EQ(key.ZXUnyoGyomuID()->Number(), 4);
    EXPECT_EQ(key.ZXProgramID()->Number(), 5);
    EXPECT_EQ(key.ZXSubjectID()->Number(), 11);
    EXPECT_EQ(key.ZXTimeSpanID()->Number(), 12);
    EXPECT_EQ(key.ZXRiyosyaID()->Text(), QStringLiteral("0000000042"));
    EXPECT_EQ(fFindKiroku2Program(nullptr, plan, key), nullptr);
    planKey.ZXUnyoProjectID()->SetNumber(9);
    EXPECT_EQ(fFindKiroku2Program(&context, plan, key), nullptr) << "another project";

    // The month comes first as yyyy/mm/dd, and the number passed in, 101, comes back as the fourth
    // string.
    EXPECT_EQ(fKiroku2JumpStrings(plan, 101), (QStringList{"2026/02/01", "4", "1", "101", "1"}));
}

} // namespace
