#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/tests/SampleReportForms.h"
#include "platform/report/Output.h"
#include "platform/report/tests/SampleListReport.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using report::testing::SampleListReport;
using report::testing::sampleRecipients;

constexpr int kPages = 1000;

// The sample list over as many recipients as fill a thousand pages.
std::vector<report::testing::SampleRecipient> thousandPages()
{
    return sampleRecipients(kPages * SampleListReport::rowsPerPage());
}

// Lays the list out into pages (both passes: counting, then for real).
void BM_LayOutThousandPageList(benchmark::State& state)
{
    SampleListReport list(thousandPages());
    for (auto _ : state) {
        const report::Document document = list.report().build();
        benchmark::DoNotOptimize(document.pages.data());
        if (document.pageCount() != kPages)
            state.SkipWithError("wrong page count");
    }
    state.counters["pages/s"] = benchmark::Counter(kPages * double(state.iterations()), benchmark::Counter::kIsRate);
}

// Lays the list out and writes it as a PDF file: the whole way from data to file.
void BM_ThousandPageListToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    SampleListReport list(thousandPages());
    for (auto _ : state) {
        const report::Document document = list.report().build();
        if (!report::writePdf(document, dir.filePath(QStringLiteral("list.pdf"))))
            state.SkipWithError("PDF not written");
    }
    state.counters["pages/s"] = benchmark::Counter(kPages * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The same way through the report bases: a list report of 24 rows a page over
// 24,000 objects, its pages counted first (it prints "n / m 頁"), printed
// through the printer driver into a PDF file.
void BM_ThousandPageReportFormToPdf(benchmark::State& state)
{
    constexpr int kRowsPerPage = 24;
    QTemporaryDir dir;
    const std::unique_ptr<TZXList> rows = reporttest::sampleRows(kPages * kRowsPerPage);
    TZXQtReportDialogs dialogs;
    TZXReportRunner runner(dialogs);
    runner.Settings.OutputFileName = dir.filePath(QStringLiteral("form.pdf"));
    for (auto _ : state) {
        auto form = std::make_unique<reporttest::TSampleAutoList>();
        form->SetDataList(rows.get());
        form->RowsPerPage = kRowsPerPage;
        form->ZXReportSet.SetZXItemEnableds({TZXItemEnabled::iePage});
        if (!runner.RepPrint(std::move(form), nullptr) || runner.LastForm()->Document().pageCount() != kPages)
            state.SkipWithError("report form not printed");
    }
    state.counters["pages/s"] = benchmark::Counter(kPages * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_LayOutThousandPageList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ThousandPageListToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ThousandPageReportFormToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
