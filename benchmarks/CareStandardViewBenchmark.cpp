// The rows of the care-record standard view for one item on one day: 200 residents with
// three records each (600 records). Timed per iteration: the day's records of the item
// loaded through the care-record view with their states, transfer targets and picture
// list, the display rows built from the residents and the records, and the rows sorted
// in room order (counter "queries": the statements of one iteration; counter "rows").
// The residents are taken as loaded; the grid's drawing is not part of it. The goal is
// under one second an iteration on either engine.

#include "benchmarks/EngineBenchmarks.h"

#include "modules/care/carerecords/DisplayRows.h"

#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/host/tests/TestHost.h"

#include "platform/db/Database.h"
#include "platform/testing/EngineDatabases.h"


#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kResidents = 200;
constexpr int kRecordsPerResident = 3;
constexpr int kItem = 5;

QString residentID(int resident)
{
    return QStringLiteral("R%1").arg(resident, 14, 10, QLatin1Char('0'));
}

std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind engine)
{
    auto host = std::make_unique<testhost::TestHost>(engine);
    if (!host->available())
        return nullptr;
    host->loadSchema(QStringLiteral("BASIC"));
    host->loadSchema(QStringLiteral("GROUPWARE"));
    db::Database& database = host->database();
    database.startTransaction();
    host->run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分) values (1, 3, 1)"));
    for (int item = 1; item <= 10; ++item)
        host->run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, "
                                 "順位) values (1, 10, %1, 1, '項目%1', %1)")
                      .arg(item));
    int recordID = 0;
    for (int resident = 1; resident <= kResidents; ++resident) {
        for (int item = 1; item <= 10; ++item) {
            for (int record = 0; record < kRecordsPerResident; ++record) {
                ++recordID;
                host->run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, "
                                         "利用者ID, ケア記録項目ID, 記録時間, 記録数区分, 記録値NUM, 主体ID) values (1, 10, 1, "
                                         "TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, '%2', %3, %4, 1, %5, 1)")
                              .arg(recordID)
                              .arg(residentID(resident))
                              .arg(item)
                              .arg((7 + record * 5) * 100 + resident % 60)
                              .arg(record));
            }
        }
    }
    database.commit();
    return host;
}

void standardViewRows(benchmark::State& state, db::EngineKind engine)
{
    std::unique_ptr<testhost::TestHost> host = preparedHost(engine);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    TZBRiyoRirekiView residents;
    for (int resident = 1; resident <= kResidents; ++resident) {
        auto* line = static_cast<TZBRiyoRireki*>(residents.RiyoRirekiList()->ZXAdd());
        line->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(residentID(resident));
        line->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaKanaName(QStringLiteral("リヨウシャ %1").arg(kResidents - resident));
        line->Juni_RoomGroupID()->SetNumber(1 + resident % 4);
        if (resident % 10 != 0)
            line->Juni_RoomID()->SetNumber(resident);
    }
    db::Database& database = host->database();
    qint64 statements = 0;
    qint64 rows = 0;
    qint64 iterations = 0;
    for (auto _ : state) {
        const qint64 before = database.executedStatements();
        TZBCareKirokuView view;
        view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        view.CUnyoID()->SetNumber(1);
        view.CUnyoProjectID()->SetNumber(10);
        view.CKirokuDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        view.CCKKomokuID()->SetNumber(kItem);
        view.CIsCopyToEditMember()->SetValue(true);
        TZBDispCKRiyosyaView display;
        if (!view.LoadFromDB() || view.CareKirokuList()->Count() != kResidents * kRecordsPerResident) {
            state.SkipWithError("the day's records could not be loaded");
            return;
        }
        display.BuildRows(*residents.RiyoRirekiList(), *view.CareKirokuList());
        display.SortRows(1);
        if (display.DispCKRiyosyaList()->Count() != kResidents * kRecordsPerResident) {
            state.SkipWithError("the rows are not one per record");
            return;
        }
        statements += database.executedStatements() - before;
        rows += display.DispCKRiyosyaList()->Count();
        ++iterations;
    }
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(iterations));
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows) / static_cast<double>(iterations));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        benchsupport::registerOnEngines("CareStandardView200", standardViewRows, benchmark::kMillisecond, 5);
    });
}
