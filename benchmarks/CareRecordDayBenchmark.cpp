// A care unit's day of care records: 200 residents, each with three records of each of
// 40 record items (24,000 records). Timed per iteration: the day loaded through the
// care-record view with its states, transfer targets and picture list, the unit's record
// items loaded, and the day aggregated per hour for every item (counter "queries": the
// statements of one iteration). The goal is under one second an iteration on either
// engine.

#include "benchmarks/EngineBenchmarks.h"
#include "benchmarks/ServerStatistics.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuSyukei.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/db/Database.h"
#include "platform/testing/EngineDatabases.h"


#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kResidents = 200;
constexpr int kItems = 40;
constexpr int kRecordsPerItem = 3;

// Seeds one day under 運用ID 1 and 運用事業ID 10, the pair the benchmark filters by, and returns null
// when the engine is not available.
std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind engine)
{
    auto host = std::make_unique<testhost::TestHost>(engine);
    if (!host->available())
        return nullptr;
    host->loadSchema(QStringLiteral("BASIC"));
    host->loadSchema(QStringLiteral("GROUPWARE"));
    db::Database& database = host->database();
    database.startTransaction();
    // All forty record items below refer to this single row.
    host->run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数) "
                             "values (1, 3, 1, 0)"));
    for (int item = 1; item <= kItems; ++item)
        host->run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, "
                                 "順位) values (1, 10, %1, 1, '項目%1', %1)")
                      .arg(item));
    int recordID = 0;
    for (int resident = 1; resident <= kResidents; ++resident) {
        // The ID is R and the resident number padded with zeros to 14 digits, so resident 7
        // becomes R00000000000007. The record insert below must pad the same way, or its records
        // belong to nobody.
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                 "values ('R%1', '利用者', '%1', 'リヨウシャ', '%1')")
                      .arg(resident, 14, 10, QLatin1Char('0')));
        for (int item = 1; item <= kItems; ++item) {
            for (int record = 0; record < kRecordsPerItem; ++record) {
                // Runs on across residents and items, from 1 to 24000, so no two records of the
                // day share an ID.
                ++recordID;
                // Hour times 100 plus minute. The three records fall in hours 6, 12 and 18, and
                // the remainder keeps the minute below 60: resident 3, item 5, second record gives
                // 1208.
                const int time = (6 + record * 6) * 100 + (resident + item) % 60;
                host->run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, "
                                         "利用者ID, ケア記録項目ID, 記録時間, 記録数区分, 記録値NUM, 主体ID) values (1, 10, 1, "
                                         "TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, 'R%2', %3, %4, 1, %5, 1)")
                              .arg(recordID)
                              .arg(resident, 14, 10, QLatin1Char('0'))
                              .arg(item)
                              .arg(time)
                              .arg(record + item));
                // Only the first of each three records gets a state row, 8000 in all, so the load
                // meets records with and without one.
                if (record == 0)
                    host->run(QStringLiteral("insert into GROUPWARE.RCケア記録状態 values (1, 10, 1, "
                                             "TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, 1)")
                                  .arg(recordID));
            }
        }
    }
    // The commit comes before the statistics because that call receives connection parameters, not
    // this database object, and another connection would not see uncommitted rows.
    database.commit();
    // A unit's records accumulate over months on a server that keeps its statistics.
    benchsupport::gatherServerStatistics(host->parameters());
    return host;
}

void loadAndAggregateDay(benchmark::State& state, db::EngineKind engine)
{
    std::unique_ptr<testhost::TestHost> host = preparedHost(engine);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    db::Database& database = host->database();
    // Built once and shared by all iterations, since it is input and not part of what is timed.
    // The list is created for the same class that the unchecked cast below relies on.
    TZXList printItems(nullptr, TZXDataClass::Of<TZXCareKirokuPrintKomoku>());
    for (int item = 1; item <= kItems; ++item) {
        auto* printItem = static_cast<TZXCareKirokuPrintKomoku*>(printItems.ZXAdd());
        printItem->KomokuID()->SetNumber(item);
        // Cycles through 2, 3, 4 and 1, so each of the four values is used by ten of the forty
        // items.
        printItem->SyukeiJyoken()->SetNumber(1 + item % 4);
    }
    qint64 statements = 0;
    qint64 iterations = 0;
    for (auto _ : state) {
        const qint64 before = database.executedStatements();
        // View and aggregation are new in each iteration, so nothing loaded earlier is carried
        // over. The IDs and the date must match the seeded rows, or the count check below fails.
        TZBCareKirokuView view;
        view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        view.CUnyoID()->SetNumber(1);
        view.CUnyoProjectID()->SetNumber(10);
        view.CKirokuDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        view.CIsCopyToEditMember()->SetValue(true);
        carerecords::TZBCareKirokuSyukeiView aggregation;
        // The tests run from left to right: the aggregation starts only after the load has
        // succeeded with exactly 24000 records, and an empty result counts as a failure too.
        if (!view.LoadFromDB() || view.CareKirokuList()->Count() != kResidents * kItems * kRecordsPerItem ||
            !aggregation.CalcSyukeiByHour(view, printItems) || aggregation.CareKirokuSyukeiList()->Count() == 0) {
            state.SkipWithError("the day could not be loaded and aggregated");
            return;
        }
        // Reached only by a pass that met every check, so the average below covers complete
        // iterations alone.
        statements += database.executedStatements() - before;
        ++iterations;
    }
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(iterations));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        // The name carries the record count, 200 times 40 times 3; a change to one of the
        // constants makes it untrue.
        benchsupport::registerOnEngines("CareRecordDay24000", loadAndAggregateDay, benchmark::kMillisecond, 3);
    });
}
