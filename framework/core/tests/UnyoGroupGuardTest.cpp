// An operation group, loaded and saved back by its screen with its projects, holds
// against the other workstations: two workstations save and delete copies of one stored
// group (see GuardedRecordCases.h).

#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/HostCoreServices.h"

#include <gtest/gtest.h>

namespace {

// The group's statements run through the core services; installed once for the run (the
// workstations of a test are copies of its program and have them too).
void installServices()
{
    static HostCoreServices services;
    static const bool installed = (zx::installCoreServices(&services), true);
    (void)installed;
}

std::unique_ptr<TZXUnyoGroup> group()
{
    installServices();
    auto record = std::make_unique<TZXUnyoGroup>();
    record->UnyoGroupID()->SetNumber(4);
    return record;
}

// A group with one project; the first variant changes the project only.
const zxtest::GuardedRecordCase kGroup{
    "OperationGroup",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        auto record = group();
        record->SetDataStatus(dsNewData);
        record->UnyoGroupName()->SetText(QStringLiteral("本館グループ"));
        record->UnyoGroupRyakuName()->SetText(QStringLiteral("本館"));
        auto* project = static_cast<TZXUnyoProject*>(record->UnyoProjectList()->ZXAdd());
        project->UnyoTypeID()->SetNumber(20);
        project->UnyoProjectName()->SetText(QStringLiteral("特養本体"));
        AHost.database().startTransaction();
        ASSERT_TRUE(record->SaveToDB());
        AHost.database().commit();
    },
    [] { return std::unique_ptr<TZXBasic>(group()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& record = static_cast<TZXUnyoGroup&>(ARecord);
        if (AVariant == 1 && record.UnyoProjectList()->Count() > 0)
            static_cast<TZXUnyoProject*>(record.UnyoProjectList()->Items(0))->UnyoProjectName()->SetText(QStringLiteral("別館"));
        else
            record.UnyoGroupName()->SetText(QStringLiteral("グループ%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.UG運用グループ"), QStringLiteral("GROUPWARE.UG運用事業")},
};

const zxtest::GuardedRecordCase kCases[] = {kGroup};

using UnyoGroupGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(UnyoGroupGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, UnyoGroupGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
