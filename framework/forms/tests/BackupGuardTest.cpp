// The backup settings, loaded and saved back by the backup screen, hold against the
// other workstations: two workstations save and delete copies of the stored environment
// (see GuardedRecordCases.h).

#include "framework/core/ZXFieldType.h"
#include "framework/core/tests/GuardedRecordCases.h"
#include "framework/forms/ZXBackup.h"

#include <gtest/gtest.h>

namespace {

const zxtest::GuardedRecordCase kBackupSettings{
    "BackupSettings",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        TZXBackupCtrl ctrl;
        ASSERT_TRUE(ctrl.LoadFromDB());
        ctrl.BackupEnv()->BackupDir->SetText(QStringLiteral("/srv/backup/"));
        ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return ctrl.SaveToDB(); }));
    },
    [] { return std::unique_ptr<TZXBasic>(std::make_unique<TZXBackupCtrl>()); },
    [](TZXBasic& ARecord, int AVariant) {
        static_cast<TZXBackupCtrl&>(ARecord).BackupEnv()->SaveCnt->SetNumber(10 + AVariant);
    },
    {QStringLiteral("BASIC.BACKUP_ENV")},
};

const zxtest::GuardedRecordCase kCases[] = {kBackupSettings};

using BackupGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(BackupGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, BackupGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
