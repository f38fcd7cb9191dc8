#include "benchmarks/EngineBenchmarks.h"
#include "benchmarks/TransferMonth.h"

#include "modules/billing/transfer/ZUKofuri.h"

#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

#include <memory>

// A transfer group's month of ten thousand contracted recipients, each with one unpaid
// invoice: the month's invoices taken into the run of the creditor account (collected, the
// run with its lines saved and every invoice's transfer state refreshed, in one
// transaction). Reported: the time of the taking in (goal: under 20 seconds embedded) and the
// statements per invoice (counter "queries"). The undo between runs is not timed.
//
// Run on the embedded engine, and on the PostgreSQL server named by
// TESSIVANE_TEST_POSTGRES when it is set (the suffix names the engine).

namespace {

using namespace transferbench;

std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind engine)
{
    MonthShape shape;
    shape.OutputUnit = QStringLiteral("3");
    shape.InvoiceState = QStringLiteral("0");
    // Each recipient contracted with an account of his own.
    shape.PerRecipient = [](testhost::TestHost& host, const QString& id, int number) {
        host.run(QStringLiteral("insert into BASIC.R利用者口座情報 (ＩＤ番号, 利用者口座ＣＤ, 口座区分, 銀行コード, 支店コード, 預金種目, 口座番号, "
                                "口座名義人, 顧客番号, 使用区分, 口振使用区分, 順位) values ('%1', 1, '1', '0001', '001', '1', '%2', 'ﾘﾖｳｼﾔ', '%2', '2', '2', 1)")
                     .arg(id)
                     .arg(number, 7, 10, QLatin1Char('0')));
        host.run(QStringLiteral("insert into RYOKIN.M口座振替情報 (口座振替グループＮＯ, 取引先口座ＣＤ, ＩＤ番号, 利用者口座ＣＤ, 適用開始年月, 適用終了区分) "
                                "values (1, 1, '%1', 1, 201904, '1')")
                     .arg(id));
    };
    return preparedMonth(engine, shape);
}

void takeInMonth(benchmark::State& state, db::EngineKind engine)
{
    const std::unique_ptr<testhost::TestHost> host = preparedHost(engine);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    db::Database& database = host->database();
    qint64 statements = 0;
    qint64 invoices = 0;
    for (auto _ : state) {
        const qint64 before = database.executedStatements();
        std::unique_ptr<TZUKofuri> run = loadedRun();
        if (!run || !run->CheckTorikomiAllowed() || !run->CollectSeikyuData(false, false, false, true, true)) {
            state.SkipWithError("the invoices could not be collected");
            return;
        }
        const int collected = run->NewList->Count();
        run->T_SinkiCode->SetNumber(1);
        if (collected != kRecipients || !run->SaveTorikomi()) {
            state.SkipWithError("the invoices could not be taken in");
            return;
        }
        statements += database.executedStatements() - before;
        invoices += collected;
        state.PauseTiming();
        if (!run->CancelTorikomi()) {
            state.SkipWithError("the taking in could not be undone");
            return;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(invoices);
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(invoices));
    state.counters["invoices/s"] = benchmark::Counter(static_cast<double>(invoices), benchmark::Counter::kIsRate);
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        benchsupport::registerOnEngines("TakeInTransferMonth", takeInMonth);
    });
}
