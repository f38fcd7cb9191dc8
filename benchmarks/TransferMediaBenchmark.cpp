#include "benchmarks/EngineBenchmarks.h"
#include "benchmarks/TransferMonth.h"

#include "modules/billing/transfer/TransferMedia.h"
#include "modules/billing/transfer/TransferResult.h"
#include "modules/billing/transfer/ZUKofuri.h"

#include "platform/db/Database.h"
#include "platform/os/IniFile.h"
#include "platform/rtl/DateTime.h"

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

using namespace transferbench;

std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind engine)
{
    MonthShape shape;
    shape.OutputUnit = QStringLiteral("1");
    shape.InvoiceState = QStringLiteral("1");
    // The invoices are taken into the run already, each as a line on the recipient's
    // own account.
    shape.PerRecipient = [](testhost::TestHost& host, const QString& id, int number) {
        host.run(QStringLiteral("insert into RYOKIN.F口座振替明細 (口座振替処理年月, 口座振替グループＮＯ, 請求管理グループＮＯ, 取引先口座ＣＤ, "
                                "請求処理対象年月, 請求ＮＯ, ＩＤ番号, 利用者口座ＣＤ, SEQNO, 明細区分, 引落金額, 新規コード, 振替結果コード, 順位, "
                                "口座区分, 銀行コード, 支店コード, 口座番号, 預金種目, 口座名義人, 顧客番号) values (%1, 1, 1, 1, %1, 1, '%2', 1, %3, "
                                "'1', %4, 0, '0', 1, '1', '0001', '001', '%5', '1', 'ﾘﾖｳｼﾔ', '%3')")
                     .arg(kMonth)
                     .arg(id)
                     .arg(number)
                     .arg(invoiceAmount(number))
                     .arg(number, 7, 10, QLatin1Char('0')));
    };
    std::unique_ptr<testhost::TestHost> host = preparedMonth(engine, shape);
    if (host)
        host->run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 振替日, 振替結果状態, "
                                 "振替結果確定区分, 口振進捗状況, 媒体出力単位, 媒体出力明細並び順, 実行振替回数区分) values (%1, 1, 1, "
                                 "to_date('2020/03/27', 'yyyy/mm/dd'), '1', '1', '2', '1', 1, 1)")
                      .arg(kMonth));
    return host;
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
    // Every tenth debit failed; the trailer carries the bank's counts and amounts of the
    // debited and the failed records.
    QList<QByteArray> records = written.readAll().split('\n');
    for (qsizetype row = 1; row <= kRecipients; row += 10)
        records[row][111] = '1';
    qint64 debited[2] = {0, 0};
    qint64 failed[2] = {0, 0};
    for (qsizetype row = 1; row <= kRecipients; ++row) {
        qint64* totals = records[row][111] == '1' ? failed : debited;
        ++totals[0];
        totals[1] += records[row].mid(80, 10).toLongLong();
    }
    const auto digits = [](qint64 value, int width) { return QByteArray::number(value).rightJustified(width, '0'); };
    QByteArray& trailer = records[kRecipients + 1];
    trailer.replace(19, 6, digits(debited[0], 6));
    trailer.replace(25, 12, digits(debited[1], 12));
    trailer.replace(37, 6, digits(failed[0], 6));
    trailer.replace(43, 12, digits(failed[1], 12));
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

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        benchsupport::registerOnEngines("WriteTransferMediaFile", writeMediaFile);
        benchsupport::registerOnEngines("ReadTransferResultFile", readResultFile);
    });
}
