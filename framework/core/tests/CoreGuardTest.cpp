// The records of the core that a screen loads and saves back hold against the other
// workstations: an operation group with its projects, the search keys of a phrase class;
// two workstations save and delete copies of one stored record (see GuardedRecordCases.h).

#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXTeikeiBun.h"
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

std::unique_ptr<TZXTeikeiKensakuM> searchKeys()
{
    installServices();
    auto record = std::make_unique<TZXTeikeiKensakuM>();
    record->CAccessKey()->SetText(QStringLiteral("KIROKU"));
    record->CKensakuBunrui()->SetText(QStringLiteral("1"));
    return record;
}

// The search keys of one access key and class, one row each.
const zxtest::GuardedRecordCase kSearchKeys{
    "PhraseSearchKeys",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        auto record = searchKeys();
        for (const char* name : {"食事", "入浴"}) {
            auto* entry = static_cast<TZXCodeName*>(record->CodeList()->ZXAdd());
            entry->Code()->SetText(QString::fromUtf8(name));
            entry->Name()->SetText(QString::fromUtf8(name));
        }
        AHost.database().startTransaction();
        ASSERT_TRUE(record->SaveToDB());
        AHost.database().commit();
    },
    [] { return std::unique_ptr<TZXBasic>(searchKeys()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& record = static_cast<TZXTeikeiKensakuM&>(ARecord);
        if (record.CodeList()->Count() > 0)
            static_cast<TZXCodeName*>(record.CodeList()->Items(0))->Name()->SetText(QStringLiteral("名称%1").arg(AVariant));
    },
    {QStringLiteral("BASIC.M定型文検索キー")},
};

const zxtest::GuardedRecordCase kCases[] = {kGroup, kSearchKeys};

using CoreGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(CoreGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, CoreGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
