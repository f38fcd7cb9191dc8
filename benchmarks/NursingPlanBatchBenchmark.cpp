// A station's batch run: the plans of 300 recipients (two problems and a report with
// visit days each) copied from the previous month into the month in one run, every
// history with its report, and then printed, each plan filled into its template and
// written as PDF pages. Goals: the copy under 20 seconds, the printing under 60 seconds,
// on either engine; the counter "queries" gives the statements of one plan copied (the
// run's statements over its recipients).

#include "benchmarks/EngineBenchmarks.h"

#include "modules/nursing/plans/ZLIkkatuSyori.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"
#include "modules/nursing/plans/ZLKeikakuExcelRep.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/host/tests/TestHost.h"

#include "platform/db/Database.h"
#include "platform/rtl/DateTime.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Used for the stored plans, the ticked rows, the checks and the divisor of "queries" alike. The
// 300 in the two benchmark names is plain text and does not follow it.
constexpr int kRecipients = 300;

// Pads with zeros to ten digits, so 7 gives "0000000007". The stored rows and the later keys both
// go through here, which keeps them equal.
QString recipientID(int number)
{
    return QStringLiteral("%1").arg(number, 10, 10, QLatin1Char('0'));
}

// Sets group 1, project 2 and the recipient but leaves the month alone; a caller that needs a
// month sets it itself.
void keyOf(TZXOpenKey& AKey, const QString& ARecipient)
{
    AKey.ZXUnyoGroupID()->SetNumber(1);
    AKey.ZXUnyoProjectID()->SetNumber(2);
    AKey.ZXRiyosyaID()->SetText(ARecipient);
}

// Stores one March 2024 plan with its report for each recipient. It returns null both when the
// engine is missing and when a plan does not save, and the two benchmarks then skip.
std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind engine)
{
    auto host = std::make_unique<testhost::TestHost>(engine);
    if (!host->available())
        return nullptr;
    for (const char* schema : {"BASIC", "GROUPWARE", "KANGO"})
        host->loadSchema(QString::fromLatin1(schema));
    // Opened before the first insert and committed after the last plan, so a failed save returns
    // without reaching the commit.
    host->database().startTransaction();
    // Staff code 7 is the author named in the plans and reports below and the StaffCD of the batch
    // run.
    host->run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 資格ID) values (7, '看護', '花子', 3)"));
    for (int number = 1; number <= kRecipients; ++number) {
        const QString recipient = recipientID(number);
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('%1', '利用者', '%2')")
                      .arg(recipient)
                      .arg(number));
        TZLKangoKeikakusyo plan;
        keyOf(*plan.ZXOpenKey(), recipient);
        // March is the month before the April 2024 target of copyMonth, so these plans are the
        // source of its copy.
        plan.ZXOpenKey()->ZXMonthDate()->SetDate(rtl::encodeDate(2024, 3, 1));
        plan.UnyoGroupID->SetNumber(1);
        plan.UnyoProjectID->SetNumber(2);
        plan.SyosikiKbn->SetText(QStringLiteral("2"));
        plan.YosikiKbn->SetText(QStringLiteral("8"));
        plan.SakuseisyaCD->SetNumber(7);
        plan.RihaMokuhyo->SetText(QStringLiteral("在宅での生活を続ける"));
        for (const char* text : {"転倒の危険", "服薬管理"}) {
            auto& problem = *zx::zx_cast<TZLMondaiten>(plan.MondaitenList->ZXAdd());
            problem.Mondaiten->SetText(QString::fromUtf8(text));
        }
        // The report is reached through the plan and filled in place; the single SaveToDB on the
        // plan at the end is the one save called for both.
        TZLKangoHokokusyo& report = *plan.ZLKangoHokokusyo;
        report.HokokusyoUmu->SetValue(true);
        report.SakuseisyaCD->SetNumber(7);
        // Gives four visits, on the 1st, 8th, 15th and 22nd; the next step, 29, is past the limit.
        for (int day = 1; day <= 28; day += 7) {
            auto& visit = *zx::zx_cast<TZLHoumonDate>(report.HoumonDateList->ZXAdd());
            visit.SetHoumonDate(rtl::encodeDate(2024, 3, day));
            visit.HoumonKbnList->Add(QStringLiteral("1"));
        }
        if (!plan.SaveToDB())
            return nullptr;
    }
    host->database().commit();
    return host;
}

void copyMonth(benchmark::State& state, db::EngineKind engine)
{
    std::unique_ptr<testhost::TestHost> host = preparedHost(engine);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    TZXOpenKey screen;
    // The screen's key has no recipient; the recipients of the run come from the ticked rows.
    keyOf(screen, QString());
    screen.ZXMonthDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    TZLIkkatuEnv env;
    env.ScreenKey = &screen;
    env.StaffCD = 7;
    TZLParamSet params;
    params.SyoriKbn->SetText(QStringLiteral("1"));
    params.TorikomiSyurui->SetText(QStringLiteral("0"));
    params.CopyKbn->SetText(QStringLiteral("1"));
    params.SyosikiCopyKbn->SetText(QStringLiteral("1"));
    // The same code "8" that preparedHost stored in the plans.
    params.YosikiKbn->SetText(QStringLiteral("8"));
    params.IsCopyHokokusyo->SetValue(true);
    // rows owns the monitors and ticked holds plain pointers to them. Since each monitor has its
    // own allocation, growth of rows does not move it and the pointers stay valid, as long as rows
    // outlives the run.
    std::vector<std::unique_ptr<TZLKangoMonitor>> rows;
    std::vector<const TZLKangoMonitor*> ticked;
    for (int number = 1; number <= kRecipients; ++number) {
        rows.push_back(std::make_unique<TZLKangoMonitor>());
        keyOf(*rows.back()->ZXOpenKey(), recipientID(number));
        ticked.push_back(rows.back().get());
    }
    qint64 statements = 0;
    for (auto _ : state) {
        // Each pass must begin without April plans, or a second pass would meet the copies of the
        // first. The deletes run while the clock is paused and before the statement counter is
        // read, so they enter neither figure.
        state.PauseTiming();
        host->run(QStringLiteral("delete from KANGO.訪問看護計画書 where 対象年月 = 202404"));
        host->run(QStringLiteral("delete from KANGO.訪問看護計画書問題点 where 対象年月 = 202404"));
        state.ResumeTiming();
        // The counter is a running total, so the cost of the run is the difference between its
        // values after and before.
        const qint64 before = host->database().executedStatements();
        int done = 0;
        // The callback reports the outcome of a plan, and outcomes other than Done add nothing, so
        // a plan that was not copied shows up as a shortfall below.
        const bool committed = pIkkatuRun(host->database(), params, env, ticked, [&](const TZLKangoMonitor&, TZLIkkatuOutcome outcome) {
            done += outcome == TZLIkkatuOutcome::Done ? 1 : 0;
        });
        statements += host->database().executedStatements() - before;
        // Checks the commit, the reported outcomes and the rows really stored. The count query
        // comes last and runs after the difference was taken, so it does not enter "queries".
        if (!committed || done != kRecipients ||
            host->scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書 where 対象年月 = 202404")).toInt() != kRecipients) {
            state.SkipWithError("the run did not copy every plan");
            return;
        }
    }
    // Divides by passes and recipients: 6000 statements over two passes would be 6000 / (2 x 300)
    // = 10 for one plan.
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) /
                                                   (static_cast<double>(state.iterations()) * kRecipients));
}

// Prints the 300 plans of the month before: each loaded, filled into its template and
// written as a PDF file of its pages.
void printMonth(benchmark::State& state, db::EngineKind engine)
{
    std::unique_ptr<testhost::TestHost> host = preparedHost(engine);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    // The closing slash is needed because the template's file name is appended directly.
    const QString templates = QStringLiteral(TESSIVANE_SOURCE_TREE "/resources/templates/訪問看護/");
    for (auto _ : state) {
        // A new folder for each pass, removed with its PDF files when the pass ends, so no file of
        // an earlier pass can satisfy the size check.
        QTemporaryDir output;
        int printed = 0;
        for (int number = 1; number <= kRecipients; ++number) {
            TZLKangoKeikakusyo plan;
            keyOf(*plan.ZXOpenKey(), recipientID(number));
            // Asks for history 1 and sets no month; preparedHost stored a single plan for each
            // recipient.
            plan.ZXOpenKey()->ZXRirekiNO()->SetNumber(1);
            // Leaving the loop early keeps printed below 300, so the check after the loop reports
            // the failure.
            if (!plan.LoadFromDB())
                break;
            TZLKeikakuExcelRep writer;
            writer.Quiet = true;
            // The plan names its own template, so it has to be loaded before this call.
            writer.TemplateOpen(templates + plan.GetTemplateFileName(), output.path(), &plan);
            const QString pdf = QDir(output.path()).filePath(QStringLiteral("%1.pdf").arg(number));
            // A plan counts once its workbook is open, the PDF was written and the file is not
            // empty. The workbook is tested first so that no save is tried without one, and
            // ExcelClose follows in either case.
            if (writer.WorkBook() != nullptr && writer.ExcelSaveAsPdf(pdf) && QFileInfo(pdf).size() > 0)
                ++printed;
            writer.ExcelClose();
        }
        if (printed != kRecipients) {
            state.SkipWithError("not every plan was printed");
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        // Both benchmarks prepare their own host, so the printing does not depend on the copy
        // having run.
        benchsupport::registerOnEngines("NursingPlanBatchCopy300", copyMonth, benchmark::kMillisecond, 2);
        benchsupport::registerOnEngines("NursingPlanPrint300", printMonth, benchmark::kMillisecond, 1);
    });
}
