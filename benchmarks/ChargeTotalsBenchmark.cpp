// The aggregate data of a billing group's closing month for 2,000 recipients,
// each with a billing record of five charge lines (one of them split into its
// within and outside halves): the whole load timed, with the statements run per
// recipient (counter "queries"); the goal is under 10 seconds a load on either
// engine.

#include "benchmarks/EngineBenchmarks.h"
#include "benchmarks/ServerStatistics.h"

#include "modules/billing/chargetotals/RiyoryokinSyukei.h"
#include "modules/billing/chargetotals/tests/ChargeWorld.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/masters/ZBCategory.h"

#include "platform/db/Database.h"
#include "platform/rtl/DateTime.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Sets both how many recipients are written and how many the load must give back, so the data and
// the check in the loop change together.
constexpr int kRecipients = 2000;

// Gives null when the engine is not available, and the caller then skips the benchmark. All
// recipients and their lines go in as one transaction.
std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind engine)
{
    auto host = std::make_unique<testhost::TestHost>(engine);
    if (!host->available())
        return nullptr;
    chargetest::ChargeWorld world(*host);
    host->database().startTransaction();
    for (int number = 1; number <= kRecipients; ++number) {
        const QString id = QString::number(number);
        world.addRecipient({id, QStringLiteral("利用者"), QString::number(number), QStringLiteral("リヨウシャ"),
                            QString::number(number), 1, 202004, QStringLiteral("1111111111111111111111111111111"), 1});
        world.addLine({id, 1, 1, QStringLiteral("介護保険分"), {}, QStringLiteral("1111"), 0, 10000, 0, 1});
        // The only line with both amounts above zero, 3000 and 2000: this is the one split into
        // two halves.
        world.addLine({id, 1, 2, QStringLiteral("超過分"), {}, QStringLiteral("2222"), 0, 3000, 2000, 1});
        world.addLine({id, 1, 3, QStringLiteral("朝食"), {}, {}, 0, 0, 9000, 30});
        world.addLine({id, 1, 5, QStringLiteral("おむつ代"), {}, {}, 0, 0, 2000, 4});
        world.addLine({id, 1, 6, QStringLiteral("理美容"), {}, {}, 0, 0, 1500, 1});
    }
    host->database().commit();
    // Comes after the commit, so that the statistics are gathered over rows already stored.
    benchsupport::gatherServerStatistics(host->parameters());
    return host;
}

void loadAggregateData(benchmark::State& state, db::EngineKind engine)
{
    std::unique_ptr<testhost::TestHost> host = preparedHost(engine);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    // Both masters are read once before the loop, so their statements and time stay out of the
    // figures. Each load borrows them by address, so they must outlive the loop.
    TZBKohiMListView kohi;
    kohi.LoadFromDB();
    TZBCategory category;
    category.LoadByCode(QStringLiteral("0010"), QStringLiteral("基本分類"));
    db::Database& database = host->database();
    qint64 statements = 0;
    qint64 recipients = 0;
    for (auto _ : state) {
        // A new object for each iteration, so a load starts without the rows of the one before.
        TZURiyoryokinSyukei data;
        data.CSeikyuGroupNO->SetNumber(chargetest::kGroupNO);
        data.CSeikyuTaisyoTuki->SetDate(*rtl::fromMonthKey(chargetest::kClosingMonth));
        data.CJigyosyoCD->SetNumber(chargetest::kOffice);
        data.CSigenCD->SetNumber(chargetest::kResource);
        data.CSyuturyokuKubun->SetText(QStringLiteral("1"));
        data.CNarabiJyun->SetText(QStringLiteral("1"));
        data.CHokenNaiGaiSplit->SetText(QStringLiteral("9"));
        data.CLoadMeisai->SetValue(true);
        data.Category = &category;
        data.KohiMList = &kohi;
        // Taken after the conditions are set, so the difference covers the load alone.
        const qint64 before = database.executedStatements();
        // The count is checked too: a load that found fewer recipients would otherwise pass as a
        // fast one.
        if (!data.LoadFromDB() || data.RiyosyaSyukeiList->Count() != kRecipients) {
            state.SkipWithError("the month could not be loaded");
            return;
        }
        statements += database.executedStatements() - before;
        recipients += data.RiyosyaSyukeiList->Count();
    }
    state.SetItemsProcessed(recipients);
    // Divides by the recipients summed over all iterations, not by the loads: 3 loads of 40
    // statements each give 120 / 6000 = 0.02.
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(recipients));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        // The 2000 in the name is plain text and does not follow kRecipients.
        benchsupport::registerOnEngines("AggregateData2000", loadAggregateData, benchmark::kMillisecond, 3);
    });
}
