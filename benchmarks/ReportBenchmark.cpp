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

} // namespace

BENCHMARK(BM_LayOutThousandPageList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ThousandPageListToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
