/*
 * Times the issue of a month's invoices and receipts, from loading the two views to the last PDF.
 * preparedHost builds the data outside the timed loop; printMonth then loads, queues and prints
 * that month in each iteration. It wraps the printer's run handler to name and count the
 * documents, and that count both checks each pass and feeds the reported figures. PrintAll waits
 * on a modal form, so the action that drives the form is queued before the call. An unavailable
 * engine, a failed load or a wrong document count ends the benchmark with an error instead of
 * figures.
 */
#include "benchmarks/EngineBenchmarks.h"

#include "modules/billing/printing/ZUBatchPrint.h"
#include "modules/billing/engine/ZUSeikyusyoView.h"

#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/host/tests/TestHost.h"

#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

// A billing group's month of a thousand recipients issued in one batch as a set: each
// recipient's invoice (two charge records of two lines each) followed by the receipt of
// the payment recorded on it, two thousand documents, every one read again from the
// database, laid out on its form and written as a PDF file, with the progress window
// walking them. Reported: the time of the whole batch (goal: under 30 seconds), the
// documents per second and the statements per document (counter "queries").
//
// Run on the embedded engine, and on the PostgreSQL server named by
// TESSIVANE_TEST_POSTGRES when it is set (the suffix names the engine).

namespace {

constexpr int kRecipients = 1000;
// Year times 100 plus month. The same number goes into the SQL and, through SetAsYYYYMM, into the
// view filters, so the seeded rows and the filters stay in step.
constexpr int kMonth = 202003;

// Answers the runner without opening a window: printer set-up is accepted with the printer left as
// it is, and the two file questions get an empty name and false.
class NoDialogs : public TZXReportDialogs {
public:
    bool setUpPrinter(QPrinter&, int, QWidget*) override { return true; }
    QString textFileName(const QString&, QWidget*) override { return {}; }
    bool SaveFile(TZXSaveRequest&, QWidget*) override { return false; }
};

// number counts from 0 but the IDs from 1, filled up on the right to 15 characters: 0 gives 1 and
// fourteen asterisks, 999 gives 1000 and eleven.
QString storedId(int number)
{
    return QStringLiteral("%1").arg(number + 1).leftJustified(15, QLatin1Char('*'));
}

// The month's invoices made of the seeded charges and a payment on each.
std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind engine)
{
    auto host = std::make_unique<testhost::TestHost>(engine);
    // Null means only that the engine is not available; data that cannot be built throws instead,
    // and printMonth reports the two cases with different messages.
    if (!host->available())
        return nullptr;
    host->loadSchema(QStringLiteral("BASIC"));
    host->loadSchema(QStringLiteral("RYOKIN"));
    db::Database& database = host->database();
    database.startTransaction();
    host->run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 帳票パターンＣＤ, "
                             "入金処理, ゼロ円請求書作成, 請求書発行帳票, 領収発行単位, 領収書発行条件, 支払方法) "
                             "values (1, '本館', 201904, '1', '2', '1', '1', '1', '2', '1')"));
    host->run(QStringLiteral("insert into RYOKIN.G帳票パターン (請求管理グループＮＯ, 帳票パターンＣＤ, 帳票パターン名, 請求書様式区分, "
                             "領収書様式区分, 請求領収書様式区分, 連絡事項) values (1, 1, '標準', '1', '1', '1', 'お問い合わせは本館まで')"));
    for (int number = 0; number < kRecipients; ++number) {
        const QString id = storedId(number);
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 郵便番号, 住所１) "
                                 "values ('%1', '利用者', '%2', 'リヨウシャ', '%2', '100-0001', '東京都千代田区1-1')")
                      .arg(id)
                      .arg(number + 1));
        for (int resource : {1001, 1002}) {
            host->run(QStringLiteral("insert into RYOKIN.S種類別請求管理 (請求処理対象年月, 請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, "
                                     "ＩＤ番号, 種類別請求ＮＯ, 提供年月, 医療費控除額) values (%1, 1, 10, %2, '%3', 1, %1, 0)")
                          .arg(kMonth)
                          .arg(resource)
                          .arg(id));
            // Amounts vary by recipient in steps of 100 that repeat every seven: number 6 gets
            // 1600 and 2600 under each resource, 8400 over its four lines. The line number fills
            // both SEQNO and 利用料金ＣＤ.
            for (int line = 1; line <= 2; ++line)
                host->run(QStringLiteral("insert into RYOKIN.S種類別請求明細 (請求処理対象年月, 請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, "
                                         "ＩＤ番号, 種類別請求ＮＯ, SEQNO, 利用料金ＣＤ, 回数, 金額) values (%1, 1, 10, %2, '%3', 1, %4, %4, 1, %5)")
                              .arg(kMonth)
                              .arg(resource)
                              .arg(id)
                              .arg(line)
                              .arg(1000 * line + number % 7 * 100));
        }
    }
    TZUSeikyusyoView view;
    view.CSeikyuGroupNO->SetNumber(1);
    view.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
    view.CSeikyuTaisyoTuki->SetIsNull(false);
    auto targets = TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZUSeikyusyo>());
    if (!view.LoadSeikyuTaisyosya(*targets, QStringLiteral("2"), QStringLiteral("1")))
        throw std::runtime_error("the month's charges could not be read");
    TZXDate due;
    due.SetDate(rtl::fromQDate(QDate(2020, 3, 28)));
    for (int index = 0; index < targets->Count(); ++index) {
        auto& invoice = *zx::zx_cast<TZUSeikyusyo>(targets->Items(index));
        TZUNyukinKanri payment;
        // The payment is made from the invoice just created, so the order of the two calls
        // matters. If the first fails the second is not tried, and the exception leaves before the
        // commit.
        if (!invoice.CreateSeikyusyo(due, TZXDate(), QStringLiteral("0"), QStringLiteral("1"), TZXDate()) ||
            !payment.CreateNyukin(due, invoice, QStringLiteral("1"), QString(), QStringLiteral("1"), QString(), 3000, QString()))
            throw std::runtime_error("an invoice could not be made");
    }
    database.commit();
    return host;
}

void printMonth(benchmark::State& state, db::EngineKind engine)
{
    std::unique_ptr<testhost::TestHost> host;
    // The benchmark library requires SkipWithError when a benchmark returns without running its
    // loop, so both a failed preparation and a null host are reported that way.
    try {
        host = preparedHost(engine);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    ui::ScriptedModalService modal;
    const ui::ScopedModalService modalScope(modal);
    QTemporaryDir folder;
    NoDialogs dialogs;
    TZXReportRunner runner(dialogs);
    TZXPrinter printer;
    printer.PrinterNames = [] { return QStringList{QStringLiteral("PDF")}; };
    printer.SystemDefaultPrinter = [] { return QStringLiteral("PDF"); };
    // Install has to come before OnRun is copied below: the wrapper passes each document on to the
    // handler found there at that moment.
    runner.Install(printer);
    int files = 0;
    auto run = printer.OnRun;
    printer.OnRun = [&](TZXPrinter& caller, int kind, const QMetaObject* formClass, TZXData* target) {
        // The counter is never reset, so a second iteration starts at 2001.pdf and overwrites
        // nothing. It rises before the document is run, so it counts calls of the handler, not
        // files found in the folder.
        runner.Settings.OutputFileName = folder.filePath(QStringLiteral("%1.pdf").arg(++files));
        run(caller, kind, formClass, target);
    };
    db::Database& database = host->database();
    qint64 statements = 0;
    qint64 documents = 0;
    for (auto _ : state) {
        const qint64 before = database.executedStatements();
        const int filesBefore = files;
        // The views are declared before the batch and so outlive it, which keeps the lists handed
        // to the batch alive while it prints.
        TZUSeikyusyoView invoices;
        TZUNyukinKanrView payments;
        invoices.CSeikyuGroupNO->SetNumber(1);
        invoices.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
        invoices.CSeikyuTaisyoTuki->SetIsNull(false);
        payments.CSeikyuGroupNO->SetNumber(1);
        payments.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
        payments.CSeikyuTaisyoTuki->SetIsNull(false);
        if (!invoices.LoadFromDB() || !payments.LoadFromDB()) {
            state.SkipWithError("the month could not be read");
            return;
        }
        TZUBatchPrint batch;
        batch.SetPrinter(&printer);
        batch.CSeikyuGroupNO->SetNumber(1);
        batch.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
        batch.CSeikyuTaisyoTuki->SetIsNull(false);
        batch.CHakkoSyubetu->SetText(QStringLiteral("3"));
        batch.CSort_SyuturyokuJyun->SetText(QStringLiteral("1"));
        batch.CIsLoadDB->SetValue(true);
        batch.AddSeikyusyoList(*invoices.SeikyusyoList, false);
        batch.AddNyukinList(*payments.NyukinKanriList, false);
        // Keeps the event loop turning until the form has a modal result, for ten minutes at most.
        // After a timeout the action simply returns, and the document count below shows whether
        // the batch was complete.
        modal.queueAction([](ui::Form& form) {
            const QDeadlineTimer deadline(600000);
            while (form.modalResult() == ui::mrNone && !deadline.hasExpired())
                ui::Application::processMessages();
        });
        batch.PrintAll();
        statements += database.executedStatements() - before;
        documents += files - filesBefore;
        // One invoice and one receipt for each recipient, exactly 2000; fewer or more ends the
        // benchmark before any figure is set.
        if (files - filesBefore != 2 * kRecipients) {
            state.SkipWithError("not every document printed");
            return;
        }
    }
    state.SetItemsProcessed(documents);
    // The loads of both views are part of the statement count. Each completed iteration adds 2000
    // documents, so the divisor is not zero here.
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(documents));
    // kIsRate makes the library divide by the measured time: 2000 documents in 20 seconds show as
    // 100.
    state.counters["documents/s"] = benchmark::Counter(static_cast<double>(documents), benchmark::Counter::kIsRate);
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        benchsupport::registerOnEngines("PrintInvoicesWithReceipts", printMonth);
    });
}
