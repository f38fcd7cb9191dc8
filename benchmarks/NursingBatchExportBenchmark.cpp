// A station's month exported in one batch run: 300 recipients using the office, each
// with a plan of the month, the report of the previous month and a letter, addressed to
// 40 physicians and 5 municipalities. Each iteration loads the physician and letter lists
// and writes every document as a workbook into the month's folder tree. Goal: under 2
// minutes on either engine; the counter "ms_per_workbook" gives the time of one workbook.
// NURSING_EXPORT_RECIPIENTS=N in the environment runs a smaller station while profiling.

#include "benchmarks/EngineBenchmarks.h"

#include "modules/nursing/nursingbatchprint/BatchOutput.h"
#include "modules/nursing/nursingbatchprint/ZLPrintJyohoTeikyoListViewA.h"
#include "modules/nursing/nursingbatchprint/ZLPrintSyujiiListViewA.h"

#include "benchmarks/NursingStationHost.h"

#include "framework/core/ZXOpenKey.h"

#include "platform/db/Database.h"
#include "platform/rtl/DateTime.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// An unset variable, text that does not start with a number, zero and a negative number all fall
// back to 300; "20" gives 20.
int recipientCount()
{
    const char* const given = std::getenv("NURSING_EXPORT_RECIPIENTS");
    const int count = given ? std::atoi(given) : 0;
    return count > 0 ? count : 300;
}

// Read once at program start, so the rows inserted and the number of workbooks expected come from
// the same count.
const int kRecipients = recipientCount();
constexpr int kPhysicians = 40;

// Returns null when the engine is not available; otherwise the caller owns the station and its
// database. It runs before the measured loop.
std::unique_ptr<benchsupport::NursingStationHost> preparedStation(db::EngineKind engine)
{
    auto station = std::make_unique<benchsupport::NursingStationHost>(engine);
    if (!station->available())
        return nullptr;
    testhost::TestHost* const host = &station->host;
    // One transaction covers all the inserts: 2 + 2 * 40 + 5 * 300 = 1582 statements at the
    // default size.
    host->database().startTransaction();
    // Organisation 500 and office 50 must match the screen key in exportMonth, and staff member 7
    // below is the author named in the plans.
    host->run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ) values (500, 50)"));
    host->run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (7, '看護', '花子')"));
    // Each physician has code 1 in department 1 of an institution of their own, so the
    // institution's number alone tells them apart.
    for (int kikan = 1; kikan <= kPhysicians; ++kikan) {
        host->run(QStringLiteral("insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名) values ('病院', %1, '病院%1')")
                      .arg(kikan));
        host->run(QStringLiteral("insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名) "
                                 "values ('病院', %1, 1, 1, '医師', '%1')")
                      .arg(kikan));
    }
    for (int number = 1; number <= kRecipients; ++number) {
        const QString id = QStringLiteral("%1").arg(number, 10, 10, QLatin1Char('0'));
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                 "values ('%1', '利用者', '%2', 'リヨウシャ', '%2')")
                      .arg(id)
                      .arg(number));
        host->run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) values "
                                 "('%1', 500, to_date('2024/01/01','yyyy/mm/dd'))")
                      .arg(id));
        // Spreads the recipients over institutions 1 to 40: recipient 1 goes to 2, recipient 40 to
        // 1 and recipient 300 to 21. At 300 recipients each physician has seven or eight.
        const int kikan = number % kPhysicians + 1;
        // Record 1 is for March and record 2 for April, the month on the screen key. Both are
        // needed, as the report exported is that of the previous month.
        for (const auto& [rireki, month] : {std::pair{1, 202403}, std::pair{2, 202404}})
            host->run(QStringLiteral("insert into KANGO.訪問看護計画書 (ＩＤ番号, 履歴ＮＯ, 対象年月, 書式区分, 様式区分, 作成者ＣＤ, "
                                     "報告書有無, 報告作成者ＣＤ, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 看護リハビリ目標, "
                                     "運用グループID, 運用事業ID) values ('%1', %2, %3, '2', '8', 7, '2', 7, %4, 1, 1, "
                                     "'在宅での生活を続ける', 1, 2)")
                          .arg(id)
                          .arg(rireki)
                          .arg(month)
                          .arg(kikan));
        // The remainder gives the five addressees 市0 to 市4; recipient 5 goes to 市0.
        host->run(QStringLiteral("insert into KANGO.訪問看護情報提供書 (ＩＤ番号, 履歴ＮＯ, 対象年月, 情報提供先区分, 情報提供先名, 書式区分, "
                                 "運用グループID, 運用事業ID) values ('%1', 1, 202404, '1', '市%2', '8', 1, 2)")
                      .arg(id)
                      .arg(number % 5));
    }
    host->database().commit();
    return station;
}

void exportMonth(benchmark::State& state, db::EngineKind engine)
{
    const std::unique_ptr<benchsupport::NursingStationHost> station = preparedStation(engine);
    if (!station) {
        state.SkipWithError("engine not available");
        return;
    }
    // The key has to agree with the inserted rows: organisation 500, office 50, April 2024, group
    // 1 and project 2. With other values the lists would not find the station's documents.
    TZXOpenKey screen;
    screen.ZXKikanID()->SetKikanID(500);
    screen.ZXKikanID()->SetJigyosyoCD(50);
    screen.ZXMonthDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    screen.ZXUnyoGroupID()->SetNumber(1);
    screen.ZXUnyoProjectID()->SetNumber(2);
    qint64 workbooks = 0;
    qint64 elapsed = 0;
    for (auto _ : state) {
        // A fresh folder for each iteration keeps earlier workbooks out of the run. Declared
        // first, it is removed last, after the timer has been read, so its removal does not count
        // in ms_per_workbook.
        QTemporaryDir output;
        QElapsedTimer timer;
        timer.start();
        nursingbatchprint::BatchOutputSetting setting;
        setting.ScreenKey = &screen;
        setting.TemplateFolder = QStringLiteral(TESSIVANE_SOURCE_TREE "/resources/templates/訪問看護");
        // QTemporaryDir's path has no slash at its end, so one is added here.
        setting.OutputFolder = output.path() + QStringLiteral("/");
        setting.Kind = nursingbatchprint::BatchOutputKind::Export;
        // One run object serves both passes below, so that Written() covers the physicians'
        // documents and the letters together.
        nursingbatchprint::TZLBatchOutput run(setting);
        TZLPrintSyujiiListView physicians;
        TZLPrintJyohoTeikyoListView letters;
        // The element type is spelled out because the two pointers have different types and the
        // list could not be deduced from them.
        for (TZXBasic* view : std::initializer_list<TZXBasic*>{&physicians, &letters})
            view->OpenKeyAssign(&screen);
        physicians.CIsSaisinOnly->SetValue(true);
        letters.CIsSaisinOnly->SetValue(true);
        if (!physicians.LoadFromDB() || !letters.LoadFromDB()) {
            state.SkipWithError("a list did not load");
            return;
        }
        // These are plain pointers to entries reached through the two views, so the views must
        // stay alive and loaded until both passes are done.
        std::vector<const TZXBasic*> ticked;
        for (int index = 0; index < physicians.PrintSyujiiList->Count(); ++index)
            ticked.push_back(physicians.Syujii(index));
        // Stands in for both callbacks of a pass: it takes the text, shows nothing and answers
        // true, so the run waits for nobody.
        const auto ignore = [](const QString&) { return true; };
        nursingbatchprint::pBatchRun(run, setting, nursingbatchprint::BatchTab::Syujii, ticked, ignore, ignore);
        // Emptied so that the second pass gets only the addressees of letters, not the physicians
        // again.
        ticked.clear();
        for (int index = 0; index < letters.PrintTeikyosakiList->Count(); ++index)
            ticked.push_back(letters.Teikyosaki(index));
        nursingbatchprint::pBatchRun(run, setting, nursingbatchprint::BatchTab::JyohoTeikyo, ticked, ignore, ignore);
        elapsed += timer.elapsed();
        // A plan, a report and a letter for each recipient make 900 workbooks at 300 recipients,
        // or 60 at 20. A shortfall skips the benchmark, so a time for partial work is not reported
        // as a result.
        if (run.Written() != 3 * kRecipients) {
            state.SkipWithError("not every document was written");
            return;
        }
        workbooks += run.Written();
    }
    // An average over all iterations, covering the loading of the lists as well as the writing.
    // The count cannot be zero after a finished iteration, since the check above demands at least
    // three workbooks.
    state.counters["ms_per_workbook"] = benchmark::Counter(static_cast<double>(elapsed) / static_cast<double>(workbooks));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        // The engine reaches exportMonth as a parameter, so one function serves each engine, and
        // an unavailable one is reported as skipped.
        benchsupport::registerOnEngines("NursingBatchExport300", exportMonth, benchmark::kMillisecond, 1);
    });
}
