#include "modules/billing/transfer/ZUKofuri.h"

#include "framework/host/tests/TestHost.h"

#include "platform/db/Database.h"

#include <QApplication>
#include <QTemporaryDir>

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

constexpr int kRecipients = 10000;
constexpr int kMonth = 202003;

std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind engine)
{
    auto host = std::make_unique<testhost::TestHost>(engine);
    if (!host->available())
        return nullptr;
    host->loadSchema(QStringLiteral("BASIC"));
    host->loadSchema(QStringLiteral("RYOKIN"));
    db::Database& database = host->database();
    database.startTransaction();
    host->run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 入金処理) "
                             "values (1, '本館', 201904, '2')"));
    host->run(QStringLiteral("insert into BASIC.銀行テーブル (銀行コード, 銀行カナ, 銀行名) values ('0001', 'ﾐｽﾞﾎ', 'みずほ')"));
    host->run(QStringLiteral("insert into BASIC.支店テーブル (銀行コード, 支店コード, 支店カナ, 支店名) values ('0001', '001', 'ﾎﾝﾃﾝ', '本店')"));
    host->run(QStringLiteral("insert into RYOKIN.M口座振替グループ (口座振替グループＮＯ, 口座振替グループ名, 管理開始月, 契約口座重複登録区分, "
                             "当月不能分取込区分) values (1, '本部', 201904, '1', '1')"));
    host->run(QStringLiteral("insert into RYOKIN.M口座振替請求Ｇ (口座振替グループＮＯ, 請求管理グループＮＯ, 管理開始月) values (1, 1, 201904)"));
    host->run(QStringLiteral("insert into RYOKIN.M口座振替取引先口座 (口座振替グループＮＯ, 取引先口座ＣＤ, 口座名, 口座区分, 銀行コード, 支店コード, "
                             "預金種目, 口座番号, 委託者コード, 委託者名, 出力形式, 使用区分, EOF付加, 出力単位, 顧客番号設定区分, 順位) "
                             "values (1, 1, 'みずほ本店', '1', '0001', '001', '1', '7654321', '1234567890', 'ｶｲｺﾞ', '1', '2', '1', '3', 1, 1)"));
    for (int number = 1; number <= kRecipients; ++number) {
        const QString id = QString::number(number).leftJustified(15, QLatin1Char('*'));
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                 "values ('%1', '利用者', '%2', 'ﾘﾖｳｼﾔ', '%2')")
                      .arg(id)
                      .arg(number));
        host->run(QStringLiteral("insert into BASIC.R利用者口座情報 (ＩＤ番号, 利用者口座ＣＤ, 口座区分, 銀行コード, 支店コード, 預金種目, 口座番号, "
                                 "口座名義人, 顧客番号, 使用区分, 口振使用区分, 順位) values ('%1', 1, '1', '0001', '001', '1', '%2', 'ﾘﾖｳｼﾔ', '%2', '2', '2', 1)")
                      .arg(id)
                      .arg(number, 7, 10, QLatin1Char('0')));
        host->run(QStringLiteral("insert into RYOKIN.M口座振替情報 (口座振替グループＮＯ, 取引先口座ＣＤ, ＩＤ番号, 利用者口座ＣＤ, 適用開始年月, 適用終了区分) "
                                 "values (1, 1, '%1', 1, 201904, '1')")
                      .arg(id));
        host->run(QStringLiteral("insert into RYOKIN.K請求管理 (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ, 請求書ＮＯ, 請求額, 領収金額, 口振処理状態) "
                                 "values (%1, 1, '%2', 1, %3, %4, 0, '0')")
                      .arg(kMonth)
                      .arg(id)
                      .arg(number)
                      .arg(1000 + number % 50 * 100));
    }
    database.commit();
    return host;
}

std::unique_ptr<TZUKofuri> loadedRun()
{
    auto run = std::make_unique<TZUKofuri>();
    run->KofuriSyoriNentuki->SetAsYYYYMM(kMonth);
    run->KofuriSyoriNentuki->SetIsNull(false);
    run->KofuriGroupNO->SetNumber(1);
    run->TorihikiKozaCD->SetNumber(1);
    return run->LoadFromDB() ? std::move(run) : nullptr;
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
    QTemporaryDir runtime;
    QTemporaryDir home;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("TESSIVANE_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::RegisterBenchmark("TakeInTransferMonth/SQLite", [](benchmark::State& state) { takeInMonth(state, db::EngineKind::SQLite); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    if (db::testing::testServer()) {
        benchmark::RegisterBenchmark("TakeInTransferMonth/PostgreSQL",
                                     [](benchmark::State& state) { takeInMonth(state, db::EngineKind::PostgreSQL); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
