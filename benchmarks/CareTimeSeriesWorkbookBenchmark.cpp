// The time-series workbook of one day for 100 residents and 20 record items of 3 records
// each (6,000 records), in a signed-in session (the operation types and groups read at its
// start): the day's records read, aggregated per resident by hour, the 2,000
// item rows built, formatted and pasted into the template, and the workbook saved. The
// goal is under 3 seconds a workbook on either engine; the counter "queries" gives the
// statements of one workbook.

#include "benchmarks/CareRecordsDay.h"
#include "benchmarks/EngineBenchmarks.h"

#include "modules/care/reports/workbooks/ZBCKRiyosyaJikeiretuExcelPrint.h"

#include "framework/core/ZXDateTypes.h"

#include "platform/office/TemplateWorkbook.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const carebench::DayShape kShape{100, 20, 3, 18, 430, [](int item) { return item % 4 + 1; }};
const QString kTemplate = QStringLiteral("ケア記録一覧_時系列.zxt");

void writeTimeSeries(benchmark::State& state, db::EngineKind engine)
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
    const QString templateCopy = folder.filePath(kTemplate);
    if (!QFile::copy(QStringLiteral(TESSIVANE_SOURCE_TREE "/resources/templates/ケア記録/") + kTemplate, templateCopy)) {
        state.SkipWithError("no template");
        return;
    }
    const rtl::TDateTime day = carebench::recordDay();
    const QString path = folder.filePath(QStringLiteral("time-series.xlsx"));
    qint64 statements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        const std::unique_ptr<TZBRiyoRirekiView> view = carebench::residents(kShape);
        TCKRiyosyaJikeiretuExcelPrintRep rep;
        rep.Quiet = true;
        rep.OpenKey()->ZXUnyoGroupID()->SetNumber(1);
        rep.OpenKey()->ZXUnyoProjectID()->SetNumber(1);
        rep.Window()->From()->SetDateTime(day);
        rep.Window()->To()->SetDateTime(day);
        rep.Window()->To()->Time()->SetTime(QStringLiteral("2400"));
        state.ResumeTiming();
        const qint64 before = host->database().executedStatements();
        rep.TemplateOpen(templateCopy, folder.path(), view.get());
        if (rep.WorkBook() == nullptr || !rep.WorkBook()->saveAs(path)) {
            state.SkipWithError("the workbook was not written");
            return;
        }
        statements += host->database().executedStatements() - before;
    }
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(state.iterations()));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        benchsupport::registerOnEngines("CareTimeSeriesWorkbook100x20", writeTimeSeries, benchmark::kMillisecond, 3);
    });
}
