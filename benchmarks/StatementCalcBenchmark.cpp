// Ten thousand claim statements calculated in memory, one after another, as a month's claim
// run calculates them: visit statements with an area addition and lines that do not count
// for the deduction (two calculations each), short stays with two public expenses and a
// percentage addition, and welfare-facility statements with a capped welfare expense and
// special-resident costs. The goal is above 100,000 statements a second.

#include "modules/claims/engine/StatementCalculator.h"
#include "modules/claims/engine/tests/StatementFixture.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace claimtest;

// The kind of statement follows n % 3, so the 10,000 split into 3,334 visit, 3,333 short-stay and
// 3,333 welfare statements.
constexpr int kStatements = 10000;

// A statement together with the form code it is calculated under. The unique_ptr leaves the
// statement writable through a const Sample, which is why the benchmark can hold its samples in a
// const vector and still hand the calculator a mutable statement.
struct Sample {
    std::unique_ptr<THknRepKyotaku> statement;
    int yosikiCD;
};

// Eighteen lines under one payer: two for each of eight days, then two single ones. The second
// daily line varies between 200 and 206 with n, so n = 9 gives 202.
std::unique_ptr<THknRepKyotaku> visitStatement(int n)
{
    auto statement = std::make_unique<THknRepKyotaku>();
    statement->Riyosya.HihokenNo = QStringLiteral("0000012345");
    THknRepKohiBetu& payer = addPayer(*statement, 1, QStringLiteral("90"));
    addTypeTotals(payer, QStringLiteral("11"), QStringLiteral("1090"));
    addTypeTotals(payer, QStringLiteral("13"), QStringLiteral("1000"));
    for (int day = 0; day < 8; ++day) {
        addLine(payer, 110, QStringLiteral("111111"), QStringLiteral("400"), QStringLiteral("1"));
        addLine(payer, 110, QStringLiteral("112222"), QString::number(200 + n % 7), QStringLiteral("1"));
    }
    addLine(payer, 130, QStringLiteral("131111"), QStringLiteral("800"), QStringLiteral("2"));
    // Both figures are passed empty here, and the last argument is 1 where the lines above leave
    // it at its default.
    addLine(payer, 110, QStringLiteral("118000"), {}, {}, 1);
    return statement;
}

// The references to all three payers are used after the last one is added, so this relies on
// addPayer leaving earlier payers where they are.
std::unique_ptr<THknRepKyotaku> shortStayStatement(int n)
{
    auto statement = std::make_unique<THknRepKyotaku>();
    THknRepKohiBetu& insurance = addPayer(*statement, 1, QStringLiteral("90"));
    THknRepKohiBetu& first = addPayer(*statement, 2, {}, QStringLiteral("95"), QStringLiteral("54123456"));
    THknRepKohiBetu& second = addPayer(*statement, 3, {}, QStringLiteral("100"), QStringLiteral("12123456"));
    for (THknRepKohiBetu* payer : {&insurance, &first, &second}) {
        payer->Syukei.Tanka = QStringLiteral("1072");
        // Only the two public payers get the amount 4000; the insurance line gets a null string.
        // The line's points run from 800 to 810, for example 801 for n = 1.
        const QString kohi = payer == &insurance ? QString() : QStringLiteral("4000");
        addLine(*payer, 320, QStringLiteral("211111"), QString::number(800 + n % 11), QStringLiteral("5"), 0, kohi);
        addLine(*payer, 320, QStringLiteral("216100"), QStringLiteral("12"), QStringLiteral("5"), 1);
        addLine(*payer, 320, QStringLiteral("216200"), {}, QStringLiteral("1"), 1);
    }
    second.Syukei.KohiFutan = QStringLiteral("500");
    return statement;
}

std::unique_ptr<THknRepKyotaku> welfareStatement(int n)
{
    auto statement = std::make_unique<THknRepKyotaku>();
    statement->Riyosya.HihokenNo = QStringLiteral("0000012345");
    THknRepKohiBetu& insurance = addPayer(*statement, 1, QStringLiteral("90"));
    THknRepKohiBetu& welfare = addPayer(*statement, 2, {}, QStringLiteral("100"), QStringLiteral("12123456"));
    for (THknRepKohiBetu* payer : {&insurance, &welfare}) {
        payer->Syukei.Tanka = QStringLiteral("1000");
        addLine(*payer, 510, QStringLiteral("511111"), QString::number(700 + n % 5), QStringLiteral("30"), 0,
                payer == &welfare ? QStringLiteral("21000") : QString());
        // Each payer owns its cost line, so a new one is made on every pass and moved in. The
        // amounts balance: 31350 + 12000 = 43350.
        auto cost = std::make_unique<THknRepTokuteiNyusyosyaMeisai>();
        cost->Hiyo = QStringLiteral("43350");
        cost->HokenSeikyu = QStringLiteral("31350");
        cost->RiyosyaFutan = QStringLiteral("12000");
        payer->TokuteiNyusyosya.Lines.push_back(std::move(cost));
    }
    // Set on the welfare payer alone, after the loop that gives both payers the same lines; 12000
    // equals the recipient's share of the cost line above.
    welfare.Syukei.KohiFutan = QStringLiteral("12000");
    welfare.Syukei.KohiFutanChoka = QStringLiteral("5000");
    return statement;
}

std::vector<Sample> makeStatements()
{
    std::vector<Sample> samples;
    samples.reserve(kStatements);
    for (int n = 0; n < kStatements; ++n) {
        // The kinds alternate, so neighbouring statements differ, and each builder must stay
        // paired with its own form code: 1, 2 or 7.
        switch (n % 3) {
        case 0: samples.push_back({visitStatement(n), 1}); break;
        case 1: samples.push_back({shortStayStatement(n), 2}); break;
        default: samples.push_back({welfareStatement(n), 7}); break;
        }
    }
    return samples;
}

void BM_CalculateStatements(benchmark::State& state)
{
    const TestMaster m;
    // Built before the timed loop, so only calculation is measured. Later iterations receive the
    // same objects again, already calculated once.
    const std::vector<Sample> samples = makeStatements();
    claims::TStatementCalculator calculator;
    for (auto _ : state) {
        for (const Sample& sample : samples)
            calculator.pMeisaiKeisan(m.master, sample.yosikiCD, *sample.statement, 202404);
        // Makes the compiler treat the results as read, so that it cannot drop the writes.
        benchmark::ClobberMemory();
    }
    // The rate is taken over CPU time, as the registration does not ask for real time: 20
    // iterations in 2 seconds give 100,000 a second.
    state.counters["statements/s"] =
        benchmark::Counter(double(kStatements) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CalculateStatements)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv; whatever is left stops the program before
    // anything is timed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
