// The records the settings screens of the forms layer save and delete (the backup
// environment, its plans and their control, a help link, a resource picture), each run
// under the fault injector on both engines: a failure at any statement leaves every
// table as it was and is reported, never passed as a success.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXHelpSet.h"
#include "framework/core/ZXStringList.h"
#include "framework/forms/ZXBackup.h"
#include "framework/forms/ZXResource.h"
#include "framework/host/tests/TestHost.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

class FormsAtomicityTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = std::make_unique<testhost::TestHost>(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        host->loadSchema(QStringLiteral("BASIC"));
        host->loadSchema(QStringLiteral("GROUPWARE"));
        host->context().stProgramDir = QStringLiteral("/opt/tessivane");
        host->context().stSyokuinName = QStringLiteral("介護　花子");
        host->run(QStringLiteral("insert into BASIC.Mヘルプトピック (TOPICID, HELPCONTEXT) values ('T1', 101)"));
        host->run(QStringLiteral("insert into BASIC.Mヘルプトピック (TOPICID, HELPCONTEXT) values ('T2', 202)"));
    }

    static QByteArray jpeg(QColor colour)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return bytes;
    }

    bool saved(TZXBasic& record)
    {
        return db::testing::inTransaction(host->database(), [&] { return record.SaveToDB(); });
    }
    bool deleted(TZXBasic& record)
    {
        return db::testing::inTransaction(host->database(), [&] { return record.DeleteDB(); });
    }

    int rowsOf(const char* table)
    {
        return host->scalar(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(table))).toInt();
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(FormsAtomicityTest, BackupHelpAndResourceRecordsAreSavedAndDeletedAllOrNothing)
{
    TZXBackupCtrl ctrl;
    ASSERT_TRUE(ctrl.LoadFromDB());
    TZXBackupEnv& env = *ctrl.BackupEnv();
    env.IsMsg->SetValue(true);
    env.MoveDir->SetText(QStringLiteral("/mnt/退避"));
    env.SaveCnt->SetNumber(7);
    TZXBackupEnv otherEnv;
    ASSERT_TRUE(otherEnv.LoadFromDB());
    otherEnv.SaveCnt->SetNumber(9);

    auto* monday = static_cast<TZXBackupPlan*>(ctrl.BackupPlanList()->ZXAdd());
    monday->WeekDayList->SetCommaText(QStringLiteral("1,3,5"));
    monday->Time->SetTime(QStringLiteral("22:30"));
    monday->Explanation->SetText(QStringLiteral("平日夜"));
    auto* weekend = static_cast<TZXBackupPlan*>(ctrl.BackupPlanList()->ZXAdd());
    weekend->WeekDayList->SetCommaText(QStringLiteral("0,6"));
    weekend->Time->SetTime(QStringLiteral("03:00"));
    // A new plan is numbered at each try, as the screen's first save does.
    const auto newPlan = [&](TZXBackupPlan& plan) {
        return db::testing::inTransaction(host->database(), [&] {
            plan.SEQNO->SetIsNull(true);
            return plan.SaveToDB();
        });
    };

    TZXHelpSet help;
    help.ModuleID()->SetText(QStringLiteral("ZB100"));
    help.FormName()->SetText(QStringLiteral("frmA"));
    help.ComponentName()->SetText(QStringLiteral("edtA"));
    help.TopicID()->SetText(QStringLiteral("T1"));
    // Each copy of the link is made from the last one that saved it, as a screen copies a
    // stored link: a copy of a link never stored would be a new link over it, one of an
    // older save a stale copy.
    TZXHelpSet relinked;
    TZXHelpSet unlinked;
    const auto copied = [&](TZXHelpSet& ACopy, const TZXHelpSet& ASource, const QString& ATopic) {
        ACopy.Assign(&ASource);
        ACopy.TopicID()->SetText(ATopic);
        return saved(ACopy);
    };

    TZXResource resource;
    resource.ResourceName->SetText(QStringLiteral("車椅子"));
    resource.Picture()->LoadFromBytes(jpeg(Qt::red));
    TZXResource stamped;
    stamped.ResourceName->SetText(QStringLiteral("杖"));
    stamped.Picture()->LoadFromBytes(jpeg(Qt::blue));
    stamped.UpdateFlg->SetValue(true);

    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        // The settings screen's copy first: the other copy's save afterwards would make
        // it a stale one, which its guard refuses.
        {"TZXBackupCtrl::SaveToDB, new", [&] { return saved(ctrl); }, 2},
        {"TZXBackupEnv::SaveToDB, rewritten by another copy", [&] { return saved(otherEnv); }, 2},
        {"TZXBackupEnv::SaveToDB, rewritten", [&] { return saved(env); }, 2},
        {"TZXBackupPlan::SaveToDB, new", [&] { return newPlan(*monday); }, 3},
        {"TZXBackupPlan::SaveToDB, second", [&] { return newPlan(*weekend); }, 3},
        {"TZXBackupPlan::SaveToDB, rewritten", [&] { return saved(*monday); }, 2},
        {"TZXHelpSet::SaveToDB, new", [&] { return saved(help); }, 2},
        {"TZXHelpSet::SaveToDB, another topic", [&] { return copied(relinked, help, QStringLiteral("T2")); }, 2},
        {"TZXResource::SaveToDB, new", [&] { return saved(resource); }, 2},
        {"TZXResource::SaveToDB, stamping its projects", [&] { return saved(stamped); }, 3},
        {"TZXResource::SaveToDB, rewritten", [&] { return saved(resource); }, 2},
        {"TZXBackupPlan::DeleteDB", [&] { return deleted(*weekend); }, 1},
        {"TZXHelpSet::SaveToDB, no topic", [&] { return copied(unlinked, relinked, QString()); }, 1},
        {"TZXResource::DeleteDB", [&] { return deleted(stamped); }, 1},
        {"TZXBackupCtrl::DeleteDB", [&] { return deleted(ctrl); }, 1},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host->database(), unit.run), unit.failuresAtLeast);
    }
    EXPECT_EQ(monday->SEQNO->Number(), 1);
    EXPECT_EQ(weekend->SEQNO->Number(), 2);
    EXPECT_EQ(rowsOf("BASIC.BACKUP_PLAN"), 1);
    EXPECT_EQ(rowsOf("BASIC.BACKUP_ENV"), 0);
    EXPECT_EQ(rowsOf("BASIC.Mヘルプ関連"), 0);
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) || ':' || max(リソース名) from GROUPWARE.RSMリソース")),
              QStringLiteral("1:車椅子"));

    EXPECT_GE(db::testing::expectAtomic(host->database(), [&] { return deleted(*monday); }), 1);
    EXPECT_GE(db::testing::expectAtomic(host->database(), [&] { return deleted(resource); }), 1);
    EXPECT_EQ(rowsOf("BASIC.BACKUP_PLAN"), 0);
    EXPECT_EQ(rowsOf("GROUPWARE.RSMリソース"), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, FormsAtomicityTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
