// The user's task definitions as two workstations of the same user meet them: a copy
// read before the other one saved is refused and writes nothing.

#include "modules/tasks/taskcontrol/TaskControl.h"

#include "framework/core/ZXOpenKey.h"

#include "framework/core/tests/GuardedRecordCases.h"

#include <gtest/gtest.h>

namespace {

using zxtest::GuardedRecordCase;

// Sets user 101, group 1, project 2 and business 3. The seeding step and the factory both go
// through here, so each copy addresses the settings that were stored; a number changed for only
// one of them would point the copies at another key.
void envKey(TtaskcontrolUserEnv& AEnv)
{
    AEnv.ZXOpenKey()->ZXUserID()->SetNumber(101);
    AEnv.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    AEnv.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(2);
    AEnv.ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(3);
}

// Dereferences entry 0 without a check, so the task list must already hold an entry.
TZXTask& firstTask(TtaskcontrolUserEnv& AEnv)
{
    return *AEnv.Task(0);
}

std::vector<GuardedRecordCase> cases()
{
    std::vector<GuardedRecordCase> table;
    // The seed stores one task named 見直し under the shared key, the factory makes empty copies with
    // that key, and the edit step turns a copy into a numbered variant.
    table.push_back({"TaskSettings",
                     [](testhost::TestHost& host) {
                         host.loadSchema(QStringLiteral("GROUPWARE"));
                         TtaskcontrolUserEnv env;
                         envKey(env);
                         auto& task = *zx::zx_cast<TZXTask>(env.TaskList->ZXAdd());
                         task.TaskName->SetText(QStringLiteral("見直し"));
                         task.UnyoGroupID->SetNumber(1);
                         ASSERT_TRUE(zxtest::inTransaction(host.database(), [&] { return env.SaveToDB(); }));
                     },
                     [] {
                         auto env = std::make_unique<TtaskcontrolUserEnv>();
                         envKey(*env);
                         return std::unique_ptr<TZXBasic>(std::move(env));
                     },
                     [](TZXBasic& r, int variant) {
                         auto& env = *zx::zx_cast<TtaskcontrolUserEnv>(&r);
                         // A copy whose list is empty gets an entry first, because firstTask needs
                         // one.
                         if (env.TaskList->Count() == 0)
                             env.TaskList->ZXAdd();
                         firstTask(env).TaskName->SetText(QStringLiteral("変更%1").arg(variant));
                         // Variants differ in both fields: 1 gives 変更1 with false, 2 gives 変更2
                         // with true.
                         env.TantoRiyosyaOnly->SetValue(variant != 1);
                     },
                     {QStringLiteral("GROUPWARE.SU運用業務XML")}});
    return table;
}

using TaskGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(TaskGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, TaskGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(cases())),
                         zxtest::guardedRecordCaseName);

} // namespace
