// The day care-record list of 200 residents with 40 record items of 3 records each (24,000
// records of one day) printed into a PDF file through the printer object in a signed-in
// session (the operation types and groups read at its start): the day's records read,
// aggregated per resident and item and laid out. The goal is under 5 seconds
// a list on either engine; the counter "queries" gives the statements of one list.

#include "benchmarks/CareRecordsDay.h"
#include "benchmarks/EngineBenchmarks.h"

#include "modules/care/reports/CareKirokuDayList.h"

#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const carebench::DayShape kShape{200, 40, 3, 16, 400, [](int item) { return item % 5 + 1; }};

void printDayList(benchmark::State& state, db::EngineKind engine)
{
    std::unique_ptr<testhost::TestHost> host = carebench::preparedHost(engine, kShape);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    const carebench::Session session(*host);
    if (!session.loaded()) {
        state.SkipWithError("the session's operation groups could not be read");
        return;
    }
    QTemporaryDir folder;
    TZXQtReportDialogs dialogs;
    TZXReportRunner runner(dialogs);
    TZXPrinter printer;
    runner.Install(printer);
    const QString path = folder.filePath(QStringLiteral("day-list.pdf"));
    runner.Settings.OutputFileName = path;
    qint64 statements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        const std::unique_ptr<TZBRiyoRirekiView> view = carebench::residents(kShape);
        printer.ParamStrings = {QString(), QString()};
        state.ResumeTiming();
        const qint64 before = host->database().executedStatements();
        printer.RepPrint(&TfrmRepCareKirokuList::staticMetaObject, view.get());
        statements += host->database().executedStatements() - before;
        if (!QFile::exists(path)) {
            state.SkipWithError("the list was not printed");
            return;
        }
    }
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(state.iterations()));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        benchsupport::registerOnEngines("CareDayList200x40x3", printDayList, benchmark::kMillisecond, 3);
    });
}
