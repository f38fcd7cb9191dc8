/*
 * Seeds a database, sets up a task list in memory and times repeated loads of that list.
 * preparedHost writes the rows and hands over the host, or null when the engine is unavailable,
 * which loadList reports as a skipped run. Seeding, list setup and SelectTasks all happen before
 * the timed loop, so only the loads and their checks are measured.
 */
#include "benchmarks/EngineBenchmarks.h"

#include "modules/tasks/taskcontrol/TaskControl.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

#include <memory>

// A business unit's due-task list of two thousand recipients and five tasks, each task a
// business with three records per recipient: the recipients and the five tasks' latest
// records read (one query per task). Reported: the time of the load (goal: under 3
// seconds) and the statements of a load (counter "queries").
//
// Run on the embedded engine, and on the PostgreSQL server named by
// TESSIVANE_TEST_POSTGRES when it is set (the suffix names the engine).

namespace {

constexpr int kRecipients = 2000;
constexpr int kTasks = 5;
constexpr int kRecordsPerTask = 3;
constexpr int kUnyoType = 30;
constexpr int kProgram = 40;

std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind AEngine)
{
    auto host = std::make_unique<testhost::TestHost>(AEngine);
    if (!host->available())
        return nullptr;
    host->loadSchema(QStringLiteral("BASIC"));
    host->loadSchema(QStringLiteral("GROUPWARE"));
    db::Database& database = host->database();
    // One transaction covers all 32,000 inserts, 2,000 × (1 + 5 × 3), so there is one commit
    // instead of one per row.
    database.startTransaction();
    // Rises across recipients and tasks up to 30,000, so no two records share an event number.
    int event = 0;
    for (int number = 1; number <= kRecipients; ++number) {
        // Ten zero-padded digits, then asterisks up to 15 characters: 7 becomes 0000000007*****.
        // Both tables get this same string, which ties the records to their recipient.
        const QString id = QString::number(number).rightJustified(10, QLatin1Char('0')).leftJustified(15, QLatin1Char('*'));
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                 "values ('%1', '利用者', '%2', 'ﾘﾖｳｼﾔ', '%2')")
                      .arg(id)
                      .arg(number));
        // The month runs from 1 (r = 0, number 9) to 11 (r = 2, number 8), so the dates built from
        // it stay valid.
        for (int gyomu = 1; gyomu <= kTasks; ++gyomu)
            for (int r = 0; r < kRecordsPerTask; ++r)
                host->run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, "
                                         "運用事業ID, 運用業務ID, 業務区分ID, 時間範囲ID, 対象期間S, 対象期間E) values (1, "
                                         "to_date('2025/01/01'), %1, '%2', 2, %3, 1, 4, to_date('2025/%4/01'), to_date('2025/%4/28'))")
                              .arg(++event)
                              .arg(id)
                              .arg(gyomu)
                              .arg(r + 1 + number % 9));
    }
    database.commit();
    return host;
}

void loadList(benchmark::State& AState, db::EngineKind AEngine)
{
    const std::unique_ptr<testhost::TestHost> host = preparedHost(AEngine);
    if (!host) {
        AState.SkipWithError("engine not available");
        return;
    }
    // Declared before the list that receives its address, and so destroyed after it.
    TZXUnyoTypeCtrl types;
    auto* type = zx::zx_cast<TZXUnyoType>(types.UnyoTypeList()->ZXAdd());
    type->UnyoTypeID()->SetNumber(kUnyoType);
    zx::zx_cast<TZXProgram>(type->ProgramList()->ZXAdd())->ProgramID()->SetNumber(kProgram);
    Ttaskcontrol list;
    list.SetControls(&types, nullptr);
    list.CKijunDate->SetDate(45823);
    // Group 1 and project 2 repeat the values in the seeded records.
    list.CUnyoGroupID->SetNumber(1);
    list.CUnyoProjectID->SetNumber(2);
    list.CUnyoTypeID->SetNumber(kUnyoType);
    for (int gyomu = 1; gyomu <= kTasks; ++gyomu) {
        auto& task = *zx::zx_cast<TZXTask>(list.CTaskCtrlUserEnv->TaskList->ZXAdd());
        task.UnyoGroupID->SetNumber(1);
        task.UnyoProjectID->SetNumber(2);
        task.UnyoTypeID->SetNumber(kUnyoType);
        task.UnyoGyomuID->SetNumber(gyomu);
        task.ProgramID->SetNumber(kProgram);
        // Cycles 2, 3, 1, 2, 3 over the five tasks, so all three values occur.
        task.HyojiNaiyo->SetNumber(gyomu % 3 + 1);
        task.KeikaNissuu->SetNumber(30);
    }
    list.SelectTasks();
    db::Database& database = host->database();
    qint64 statements = 0;
    qint64 loads = 0;
    for (auto _ : AState) {
        const qint64 before = database.executedStatements();
        list.LoadFromDB();
        statements += database.executedStatements() - before;
        ++loads;
        // A wrong count ends the run with an error, before the counter is set.
        if (list.TaskRiyosyaList->Count() != kRecipients) {
            AState.SkipWithError("the recipients were not all listed");
            return;
        }
    }
    // An average per load, independent of the iteration count: 18 statements in 3 loads would give
    // 6.
    AState.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(loads));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        benchsupport::registerOnEngines("LoadTaskList", loadList);
    });
}
