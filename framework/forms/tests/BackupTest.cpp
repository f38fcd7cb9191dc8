// Backup settings: the environment's defaults and its one row, plans numbered and
// saved by delete and insert, and the most recent log entry.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"
#include "framework/forms/ZXBackup.h"
#include "framework/host/tests/TestHost.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

// Exercises the backup settings, plans and log against a test database holding the BASIC schema,
// checking results both through the records and through plain SQL. The context's program folder
// and staff name are set before a record is made, because the default folder and the saved plan
// rows draw on them. Round trips save with one object and read with a second, fresh one, so that a
// value left in memory cannot pass for a stored one. The closing tests take away a table or the
// context's query and check that failure is reported and the rows stay as they were.
class BackupTest : public ::testing::Test {
protected:
    BackupTest()
    {
        host.loadSchema(QStringLiteral("BASIC"));
        // Shows up in the defaults: with /opt/tessivane here, an environment without a stored row
        // gets /opt/tessivane/Backup/ as its folder.
        host.context().stProgramDir = QStringLiteral("/opt/tessivane");
        host.context().stSyokuinName = QStringLiteral("介護　花子");
    }

    // The table name is pasted into the statement, as a table cannot be a bound parameter, so pass
    // a literal. The count comes back as text: compare with "1", not with 1.
    QString count(const char* table)
    {
        return host.scalar(QStringLiteral("select count(*) from ") + QString::fromLatin1(table));
    }

    testhost::TestHost host;
};

TEST_F(BackupTest, AnEmptyEnvironmentTableGivesTheDefaults)
{
    TZXBackupCtrl ctrl;
    ASSERT_TRUE(ctrl.LoadFromDB());
    const TZXBackupEnv& env = *ctrl.BackupEnv();
    EXPECT_FALSE(env.IsMsg->Value());
    EXPECT_EQ(env.BackupDir->Text(), QStringLiteral("/opt/tessivane/Backup/"));
    EXPECT_TRUE(env.MoveDir->Text().isEmpty());
    EXPECT_TRUE(env.MsgDays->IsNull()); // classic start-up
    EXPECT_EQ(env.SaveCnt->Number(), 30);
    EXPECT_EQ(env.LogSaveCnt->Number(), 30);
    // The end of the path is enough here; the folder in front of the tool's name is left open.
    EXPECT_TRUE(env.ToolPath->Text().endsWith(QStringLiteral("exp")));
    // The parameters are one text with CR LF between its lines. The split must give exactly five
    // parts, so a line break after the last line would add an empty sixth and fail. The bracketed
    // names stay unreplaced in the default.
    EXPECT_EQ(env.ToolParams->Text().split(QStringLiteral("\r\n")),
              QStringList({QStringLiteral("FILE=[DMPFILENAME]"), QStringLiteral("LOG=[LOGFILENAME]"),
                           QStringLiteral("COMPRESS=N"), QStringLiteral("STATISTICS=NONE"),
                           QStringLiteral("BUFFER=20971520")}));
    EXPECT_FALSE(env.SuccessMsg->Text().isEmpty());
    EXPECT_FALSE(env.IsFileMove->Value());
    EXPECT_TRUE(env.IsCompress->Value());

    // The table is still empty, so the 3 read below is a default of this start-up kind and not a
    // stored value. A second record is used because the first was loaded under the other kind.
    host.context().inSystemKind = 1;
    TZXBackupEnv menuDriven;
    ASSERT_TRUE(menuDriven.LoadFromDB());
    EXPECT_EQ(menuDriven.MsgDays->Number(), 3);
}

TEST_F(BackupTest, TheEnvironmentIsSavedAsOneRowAndReadBack)
{
    TZXBackupEnv env;
    ASSERT_TRUE(env.LoadFromDB());
    env.IsMsg->SetValue(true);
    env.MoveDir->SetText(QStringLiteral("/mnt/退避"));
    env.SaveCnt->SetNumber(7);
    env.IsCompress->SetValue(false);
    ASSERT_TRUE(env.SaveToDB());
    // Saving twice shows that the row is replaced: an insert without the delete would leave a
    // count of 2 or fail.
    ASSERT_TRUE(env.SaveToDB());
    EXPECT_EQ(count("BASIC.BACKUP_ENV"), QStringLiteral("1"));
    // Flags are stored as 2 for true and 1 for false. IsMsg was set to true (2), IsCompress to
    // false (1), and IsFileMove kept its default false (1), which gives 211.
    EXPECT_EQ(host.scalar(QStringLiteral("select IS_MSG || IS_COMPRESS || IS_FILEMOVE from BASIC.BACKUP_ENV")),
              QStringLiteral("211"));

    TZXBackupEnv reread;
    ASSERT_TRUE(reread.LoadFromDB());
    EXPECT_TRUE(reread.IsMsg->Value());
    EXPECT_EQ(reread.MoveDir->Text(), QStringLiteral("/mnt/退避"));
    EXPECT_EQ(reread.SaveCnt->Number(), 7);
    EXPECT_FALSE(reread.IsCompress->Value());
    // The text of several lines must come back with its CR LF breaks unchanged.
    EXPECT_EQ(reread.ToolParams->Text(), env.ToolParams->Text());
    // A stored row without notification days reads as 3.
    EXPECT_EQ(reread.MsgDays->Number(), 3);

    ASSERT_TRUE(reread.DeleteDB());
    EXPECT_EQ(count("BASIC.BACKUP_ENV"), QStringLiteral("0"));
}

TEST_F(BackupTest, PlansAreNumberedSavedAndLoadedInOrder)
{
    TZXBackupCtrl ctrl;
    auto* monday = static_cast<TZXBackupPlan*>(ctrl.BackupPlanList()->ZXAdd());
    EXPECT_TRUE(monday->Enabled->Value()); // a new plan is enabled
    monday->WeekDayList->SetCommaText(QStringLiteral("1,3,5"));
    monday->Time->SetTime(QStringLiteral("22:30"));
    monday->Explanation->SetText(QStringLiteral("平日夜"));
    auto* weekend = static_cast<TZXBackupPlan*>(ctrl.BackupPlanList()->ZXAdd());
    weekend->WeekDayList->SetCommaText(QStringLiteral("0,6"));
    weekend->Time->SetTime(QStringLiteral("03:00"));
    weekend->Enabled->SetValue(false);
    weekend->Reboot->SetValue(true);
    // Monday is both added first and saved first, so it gets number 1 and the weekend plan gets 2.
    ASSERT_TRUE(monday->SaveToDB());
    ASSERT_TRUE(weekend->SaveToDB());
    EXPECT_EQ(monday->SEQNO->Number(), 1);
    EXPECT_EQ(weekend->SEQNO->Number(), 2);
    // Nobody set the staff code and name on the plan; they are filled in for the row, the name
    // being the one given to the context. The final 12 is ENABLED false (1) followed by REBOOT
    // true (2).
    EXPECT_EQ(host.scalar(QStringLiteral("select SYOKUIN_CD || ':' || SYOKUIN_NAME || ':' || ENABLED || REBOOT "
                                         "from BASIC.BACKUP_PLAN where SEQNO = 2")),
              QStringLiteral("501:介護　花子:12"));
    // Terminal and entry time depend on the machine and the clock, so it is only checked that both
    // rows have them.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.BACKUP_PLAN where TERMINAL is not null "
                                         "and ENTRY_DATETIME is not null")),
              QStringLiteral("2"));

    // Saving again replaces the row of its number.
    monday->Explanation->SetText(QStringLiteral("平日深夜"));
    // The plan already carries number 1 and must keep it. Were it numbered anew, a third row would
    // appear and the count would be 3.
    ASSERT_TRUE(monday->SaveToDB());
    EXPECT_EQ(count("BASIC.BACKUP_PLAN"), QStringLiteral("2"));

    TZXBackupCtrl reread;
    ASSERT_TRUE(reread.LoadFromDB());
    // An assertion that ends the test, because the two items are dereferenced right below.
    ASSERT_EQ(reread.BackupPlanList()->Count(), 2);
    auto* first = static_cast<TZXBackupPlan*>(reread.BackupPlanList()->Items(0));
    auto* second = static_cast<TZXBackupPlan*>(reread.BackupPlanList()->Items(1));
    EXPECT_EQ(first->SEQNO->Number(), 1);
    EXPECT_EQ(first->WeekDayList->CommaText(), QStringLiteral("1,3,5"));
    EXPECT_EQ(first->Time->Time(), monday->Time->Time());
    EXPECT_EQ(first->Explanation->Text(), QStringLiteral("平日深夜"));
    EXPECT_TRUE(first->Enabled->Value());
    EXPECT_FALSE(second->Enabled->Value());
    EXPECT_TRUE(second->Reboot->Value());

    // Afterwards "2/1" means highest number 2 in one remaining row: the first plan is gone and the
    // second was not renumbered.
    ASSERT_TRUE(first->DeleteDB());
    EXPECT_EQ(host.scalar(QStringLiteral("select max(SEQNO) || '/' || count(*) from BASIC.BACKUP_PLAN")),
              QStringLiteral("2/1"));
}

TEST_F(BackupTest, TheLastLogIsTheLatestStartAndZeroWithoutLogs)
{
    TZXBackupCtrl ctrl;
    ASSERT_TRUE(ctrl.LoadFromDB());
    // Without log rows the load still succeeds, and a start date of 0 stands for "no backup yet".
    EXPECT_EQ(ctrl.LastBackupLog()->StartDateTime->Date(), 0);

    // The two rows differ in each column checked below, so a value taken from the older row would
    // be noticed.
    host.run(QStringLiteral("insert into BASIC.BACKUP_LOG (START_DATETIME, TERMINAL, RUN_RESULT, FILESIZE) "
                            "values (to_date('2026/12/01 02:00:00', 'yyyy/mm/dd hh24:mi:ss'), 'WS-OLD', 1, 10.5)"));
    host.run(QStringLiteral("insert into BASIC.BACKUP_LOG (START_DATETIME, TERMINAL, RUN_RESULT, FILESIZE) "
                            "values (to_date('2026/12/08 02:15:00', 'yyyy/mm/dd hh24:mi:ss'), 'WS-NEW', 0, 2048.25)"));
    // The same controller loads again, so the zero start of the first load has to give way to the
    // row found now.
    ASSERT_TRUE(ctrl.LoadFromDB());
    const TZXBackupLog& last = *ctrl.LastBackupLog();
    EXPECT_EQ(last.Terminal->Text(), QStringLiteral("WS-NEW"));
    EXPECT_DOUBLE_EQ(last.StartDateTime->DateTime(), rtl::encodeDateTime(2026, 12, 8, 2, 15, 0, 0));
    EXPECT_EQ(last.RunResult->Number(), 0);
    EXPECT_DOUBLE_EQ(last.FileSize->Value(), 2048.25);
    // Loading fetches the latest entry alone; the list of logs is not filled by it.
    EXPECT_EQ(ctrl.BackupLogList()->Count(), 0);
}

TEST_F(BackupTest, TheLoadStopsAtTheFirstFailingPart)
{
    host.run(QStringLiteral("drop table BASIC.BACKUP_LOG"));
    // A plan is there to be found, so the count of 0 below shows that the load stopped before the
    // plans and not that there were none.
    host.run(QStringLiteral("insert into BASIC.BACKUP_PLAN (SEQNO, ENABLED) values (1, '2')"));
    TZXBackupCtrl ctrl;
    EXPECT_FALSE(ctrl.LoadFromDB());
    EXPECT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(ctrl.BackupPlanList()->Count(), 0); // the plans come after the log
}

// Without the host's query nothing can be read or written: every part says so instead
// of answering as if the defaults had been read or the rows written.
TEST_F(BackupTest, WithoutTheHostsQueryNothingCountsAsReadOrWritten)
{
    // The row that must survive: number 4 with no explanation. The plan built below has the same
    // number, so a save or delete that got through would hit it.
    host.run(QStringLiteral("insert into BASIC.BACKUP_PLAN (SEQNO, ENABLED) values (4, '2')"));
    // Kept so that it can be put back before the rows are counted. The checks in between use
    // EXPECT, which carries on after a failure; an ASSERT would leave the test with the context
    // still lacking its query.
    db::Query* const query = host.context().clQuery1;
    host.context().clQuery1 = nullptr;
    TZXBackupEnv env;
    EXPECT_FALSE(env.LoadFromDB());
    env.SaveCnt->SetNumber(9);
    EXPECT_FALSE(env.SaveToDB());
    EXPECT_FALSE(env.DeleteDB());
    TZXBackupPlan plan;
    plan.SEQNO->SetNumber(4);
    plan.Explanation->SetText(QStringLiteral("週末"));
    EXPECT_FALSE(plan.SaveToDB());
    EXPECT_FALSE(plan.DeleteDB());
    TZXBackupCtrl ctrl;
    EXPECT_FALSE(ctrl.LoadFromDB());
    EXPECT_FALSE(ctrl.SaveToDB());
    host.context().clQuery1 = query;
    EXPECT_EQ(count("BASIC.BACKUP_ENV"), QStringLiteral("0"));
    // "1:-" reads as one row whose explanation is still null, shown as a dash. A save that got
    // through would show 週末 instead, and a delete would bring the count to 0.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) || ':' || max(coalesce(EXPLANATION, '-')) from BASIC.BACKUP_PLAN")),
              QStringLiteral("1:-"));
}

} // namespace
