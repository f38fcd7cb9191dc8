// A thousand claim statements laid out on their static form and written as one PDF file;
// the goal is 300 pages a second or more. Prints the PDF's size per page.

#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "modules/claims/statementforms/tests/FormTestSupport.h"
#include "platform/report/Output.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace statementforms::testing;

constexpr int kStatements = 1000;

// Statements of eight service lines and two service types each, one page apiece.
std::vector<THknRepKyotaku> thousandStatements()
{
    std::vector<THknRepKyotaku> statements;
    statements.reserve(kStatements);
    for (int i = 0; i < kStatements; ++i) {
        // Each statement starts from the shared sample and gets its own insured number, from
        // 1000000000 to 1000000999: ten digits throughout, and still within a 32-bit int.
        THknRepKyotaku statement = sampleStatement();
        statement.Riyosya.HihokenNo = QString::number(1000000000 + i);
        // This reference points into the local statement, so the payer has to be filled completely
        // before the statement is moved into the vector below.
        THknRepKohiBetu& payer = addPayer(statement, {}, {});
        for (int line = 0; line < 8; ++line)
            addLine(payer, QStringLiteral("身体介護%1").arg(line + 1), QStringLiteral("11%1211").arg(line),
                    QString::number(200 + line), QString::number(line + 1), QString::number((200 + line) * (line + 1)));
        // The first total differs per statement, from 4000 to 4999, while the second column is the
        // same on all of them.
        addColumn(payer, QStringLiteral("11"), QStringLiteral("訪問介護"), QString::number(4000 + i), QStringLiteral("1072"));
        addColumn(payer, QStringLiteral("15"), QStringLiteral("通所介護"), QStringLiteral("2600"), QStringLiteral("1000"));
        statements.push_back(std::move(statement));
    }
    return statements;
}

// The layout alone: the static form copied onto every page and the values drawn on it.
void BM_LayOutThousandStatements(benchmark::State& state)
{
    const std::vector<THknRepKyotaku> statements = thousandStatements();
    // One printer serves all iterations, while the document is created anew in each, so pages do
    // not pile up from one iteration to the next.
    statementforms::StatementFormPrinter printer(statementforms::formRKR00310());
    int pages = 0;
    std::size_t items = 0;
    std::size_t formItems = 0;
    for (auto _ : state) {
        report::Document document;
        for (const THknRepKyotaku& statement : statements)
            printer.append(document, statement, {});
        // The figures are overwritten in each iteration and describe the last document. The first
        // page stands for the others: its own items are counted apart from the static form, which
        // hangs on the page as its background and counts as 0 when there is none.
        pages = document.pageCount();
        items = document.pages.front().items.size();
        formItems = document.pages.front().background ? document.pages.front().background->size() : 0;
        benchmark::DoNotOptimize(document.pages.data());
    }
    state.counters["pages/s"] = benchmark::Counter(pages * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["items/page"] = double(items);
    state.counters["form items/page"] = double(formItems);
}

// Written as a printer writes them: the form's rules as one picture (state.range(0) 1), or
// as lines (0).
void BM_ThousandStatementsToPdf(benchmark::State& state)
{
    // The directory and the PDF in it are deleted when this function returns, so the file size has
    // to be read before then. Every iteration writes to the same path.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("statements.pdf"));
    const std::vector<THknRepKyotaku> statements = thousandStatements();
    statementforms::StatementFormPrinter printer(statementforms::formRKR00310());
    statementforms::PrintOptions options;
    options.rulesAsPicture = state.range(0) != 0;
    int pages = 0;
    for (auto _ : state) {
        // Building the document is timed along with writing it, so the rate covers layout and PDF
        // together. Title, page size and text reuse are set before the first page is appended.
        report::Document document;
        document.title = printer.definition().reportTitle;
        document.pageSize = QSizeF(210, 297);
        document.reuseShapedText = true;
        for (const THknRepKyotaku& statement : statements)
            printer.append(document, statement, options);
        pages = document.pageCount();
        if (!report::writePdf(document, path))
            state.SkipWithError("PDF not written");
    }
    // Uses wall-clock time, as UseRealTime is set at registration: 1,000 pages in each of 6
    // iterations over 2 seconds are 3,000 pages a second.
    state.counters["pages/s"] = benchmark::Counter(pages * double(state.iterations()), benchmark::Counter::kIsRate);
    // The size is that of the last file written; the check avoids dividing by zero when no
    // iteration ran.
    state.counters["PDF bytes/page"] = pages > 0 ? double(QFileInfo(path).size()) / pages : 0;
}

} // namespace

BENCHMARK(BM_LayOutThousandStatements)->Unit(benchmark::kMillisecond)->UseRealTime();
// Registers two runs, picture:1 and then picture:0, so the two ways of drawing the rules can be
// compared side by side.
BENCHMARK(BM_ThousandStatementsToPdf)->ArgName("picture")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt chooses its platform plugin while this object is constructed, so the variable must be set
    // before it. The 0 passed to setenv keeps a platform already chosen in the environment.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
