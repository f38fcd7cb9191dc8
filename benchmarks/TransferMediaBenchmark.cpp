#include "modules/billing/transfer/TransferMedia.h"
#include "modules/billing/transfer/TransferResult.h"
#include "modules/billing/transfer/ZUKofuri.h"

#include "framework/host/tests/TestHost.h"

#include "platform/db/Database.h"
#include "platform/os/IniFile.h"
#include "platform/rtl/DateTime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

// A transfer run of ten thousand recipients' invoices, each debited from the recipient's own
// bank account: the media file written (the rows numbered and saved, the file written and
// the output recorded; goal under 1 second embedded), and the returned result file read back
// and the run saved (goal under 10 seconds). Reported: the time and the statements per line
// (counter "queries"). The undo between runs is not timed.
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
                             "預金種目, 口座番号, 委託者コード, 委託者名, 出力形式, 使用区分, EOF付加, 出力単位, 顧客番号設定区分, 出力明細並び順, 順位) "
                             "values (1, 1, 'みずほ本店', '1', '0001', '001', '1', '7654321', '1234567890', 'ｶｲｺﾞ', '1', '2', '1', '1', 1, 1, 1)"));
    host->run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 振替日, 振替結果状態, "
                             "振替結果確定区分, 口振進捗状況, 媒体出力単位, 媒体出力明細並び順, 実行振替回数区分) values (%1, 1, 1, "
                             "to_date('2020/03/27', 'yyyy/mm/dd'), '1', '1', '2', '1', 1, 1)")
                  .arg(kMonth));
    for (int number = 1; number <= kRecipients; ++number) {
        const QString id = QString::number(number).leftJustified(15, QLatin1Char('*'));
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                 "values ('%1', '利用者', '%2', 'ﾘﾖｳｼﾔ', '%2')")
                      .arg(id)
                      .arg(number));
        host->run(QStringLiteral("insert into RYOKIN.K請求管理 (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ, 請求書ＮＯ, 請求額, 領収金額, 口振処理状態) "
                                 "values (%1, 1, '%2', 1, %3, %4, 0, '1')")
                      .arg(kMonth)
                      .arg(id)
                      .arg(number)
                      .arg(1000 + number % 50 * 100));
        host->run(QStringLiteral("insert into RYOKIN.F口座振替明細 (口座振替処理年月, 口座振替グループＮＯ, 請求管理グループＮＯ, 取引先口座ＣＤ, "
                                 "請求処理対象年月, 請求ＮＯ, ＩＤ番号, 利用者口座ＣＤ, SEQNO, 明細区分, 引落金額, 新規コード, 振替結果コード, 順位, "
                                 "口座区分, 銀行コード, 支店コード, 口座番号, 預金種目, 口座名義人, 顧客番号) values (%1, 1, 1, 1, %1, 1, '%2', 1, %3, "
                                 "'1', %4, 0, '0', 1, '1', '0001', '001', '%5', '1', 'ﾘﾖｳｼﾔ', '%3')")
                      .arg(kMonth)
                      .arg(id)
                      .arg(number)
                      .arg(1000 + number % 50 * 100)
                      .arg(number, 7, 10, QLatin1Char('0')));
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

void fillSettings(accounttransfer::MediaOutputSettings& settings, const QTemporaryDir& folder)
{
    settings.Folder = folder.path();
    settings.FileName = QStringLiteral("KOFURI.TXT");
    settings.FurikaeDate.SetDate(rtl::fromQDate(QDate(2020, 3, 27)));
    settings.OutputUnit = QStringLiteral("1");
    settings.MeisaiOrder = 1;
}

// Writes the run's media file; false (with the reason on the state) when it cannot.
bool writeMedia(benchmark::State& state, const QTemporaryDir& folder, os::IniFile& ini)
{
    QFile::remove(QDir(folder.path()).filePath(QStringLiteral("KOFURI.TXT")));
    accounttransfer::MediaOutputSettings settings;
    fillSettings(settings, folder);
    std::unique_ptr<TZUKofuri> run = loadedRun();
    if (!run || !accounttransfer::TransferMediaOutput(ini).Output(*run, false, settings)) {
        state.SkipWithError("the media file could not be written");
        return false;
    }
    return true;
}

void writeMediaFile(benchmark::State& state, db::EngineKind engine)
{
    const std::unique_ptr<testhost::TestHost> host = preparedHost(engine);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    QTemporaryDir folder;
    os::IniFile ini(QDir(folder.path()).filePath(QStringLiteral("ZXsystem.ini")));
    db::Database& database = host->database();
    qint64 statements = 0;
    qint64 lines = 0;
    for (auto _ : state) {
        const qint64 before = database.executedStatements();
        if (!writeMedia(state, folder, ini))
            return;
        statements += database.executedStatements() - before;
        lines += kRecipients;
        state.PauseTiming();
        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        std::unique_ptr<TZUKofuri> run = loadedRun();
        if (!run || !accounttransfer::TransferMediaOutput(ini).Cancel(*run)) {
            state.SkipWithError("the output could not be cancelled");
            return;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(lines);
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(lines));
}

void readResultFile(benchmark::State& state, db::EngineKind engine)
{
    const std::unique_ptr<testhost::TestHost> host = preparedHost(engine);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    QTemporaryDir folder;
    os::IniFile ini(QDir(folder.path()).filePath(QStringLiteral("ZXsystem.ini")));
    if (!writeMedia(state, folder, ini))
        return;
    QFile written(QDir(folder.path()).filePath(QStringLiteral("KOFURI.TXT")));
    if (!written.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the media file could not be read");
        return;
    }
    // Every tenth debit failed; the trailer carries the bank's counts.
    QList<QByteArray> records = written.readAll().split('\n');
    for (qsizetype row = 1; row <= kRecipients; row += 10)
        records[row][111] = '1';
    records[kRecipients + 1].replace(19, 6, "009000");
    const QByteArray returned = records.join('\n');

    db::Database& database = host->database();
    qint64 statements = 0;
    qint64 lines = 0;
    for (auto _ : state) {
        const qint64 before = database.executedStatements();
        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        std::unique_ptr<TZUKofuri> run = loadedRun();
        if (!run || !accounttransfer::TransferResultImport::ImportBytes(*run, returned)) {
            state.SkipWithError("the result file could not be read");
            return;
        }
        statements += database.executedStatements() - before;
        lines += kRecipients;
        state.PauseTiming();
        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        run = loadedRun();
        if (!run || !accounttransfer::TransferResultImport::Cancel(*run)) {
            state.SkipWithError("the results could not be cancelled");
            return;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(lines);
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(lines));
}

void registerOn(const char* engineName, db::EngineKind engine)
{
    benchmark::RegisterBenchmark((QByteArray("WriteTransferMediaFile/") + engineName).constData(),
                                 [engine](benchmark::State& state) { writeMediaFile(state, engine); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark((QByteArray("ReadTransferResultFile/") + engineName).constData(),
                                 [engine](benchmark::State& state) { readResultFile(state, engine); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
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
    registerOn("SQLite", db::EngineKind::SQLite);
    if (db::testing::testServer())
        registerOn("PostgreSQL", db::EngineKind::PostgreSQL);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
