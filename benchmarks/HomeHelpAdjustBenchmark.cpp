/*
 * Measures how long a group's whole month of visits takes to be marked done and saved.
 * Constructing an AdjustMonth builds everything the run needs, in order: the demonstration
 * database, the master, the calculation unit and last the rows of the month. The benchmark
 * function then has loadGroup read those rows into a view and hands the view to markAllDone, which
 * writes the changes back to the same database. Both engines' runs report to one message service,
 * and a message held there makes markAllDone throw.
 */
#include "calc/MasterCache.h"
#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "plans/homehelp/HomeHelpMonth.h"
#include "framework/core/ZXOpenKey.h"
#include "modules/homehelp/homehelpadjust/AdjustRun.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include "benchmarks/EngineBenchmarks.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

// "すべて○" over an operation group's month of 5,000 planned visits: 250 recipients of
// organisation 101, each visited on the 20 weekdays of June 2024 at 10:00-11:00 by one of 50
// helpers of its own. The visits are written once with plain statements; each iteration loads the
// group's month (untimed), then marks every visit done, each saved in a transaction of its
// own as the adjustment screen's run saves them. Goal: under 30 seconds.
//
// Reported: the time of the run and the statements it sent (counter "queries", also per
// visit). Made on the embedded engine, and on the PostgreSQL server named by
// TESSIVANE_TEST_POSTGRES when set.

namespace {

constexpr int kGroup = 1;
constexpr int kKikan = 101;
constexpr int kSigen = 110;
constexpr int kHelpers = 50;
// The demonstration data has helpers of its own in the group: the month's helpers are
// numbered after them.
constexpr int kFirstHelper = 1001;
constexpr int kRecipients = 250;
const rtl::TDateTime kJune = rtl::encodeDate(2024, 6, 1);

QString storedId(int AIndex)
{
    // Seven digits filled up with asterisks to 15 characters: index 7 gives "2000007" and eight
    // asterisks.
    return QString::number(2000000 + AIndex).leftJustified(15, QLatin1Char('*'));
}

// Owns one engine's database and what is built on it. The benchmark gets a plain pointer to it, so
// the object has to live until the benchmarks have run; runPerEngine keeps it in its list that
// long.
class AdjustMonth {
public:
    AdjustMonth(db::EngineKind AEngine, const ui::ScriptedMessageService& AMessages)
        : FMessages(AMessages), FDemo(AEngine)
    {
        // A database that could not be created is reported before a query is made on it; the
        // exception reaches runPerEngine, which ends the program with status 1.
        if (!FDemo.creationError().isEmpty())
            throw std::runtime_error(FDemo.creationError().toStdString());
        FQuery = std::make_unique<db::Query>(database());
        db::Query second(database());
        if (!fGetMasterInfo(*FQuery, second, FMaster))
            throw std::runtime_error("the master did not load");
        FUnit = std::make_unique<TCarecalcUnit>(*FQuery, FMaster, kSigen);
        writeMonth();
    }

    db::Database& database() { return FDemo.database(); }
    int visits() const { return FVisits; }

    // Makes a new view at each call and passes it to the caller. The view is given the plain
    // pointer of FUnit, so it must not outlive this object. The key and the group number have to
    // be set before LoadFromDB, which takes no arguments.
    std::unique_ptr<TZPGekkanViewT> loadGroup()
    {
        auto view = std::make_unique<TZPGekkanViewT>();
        view->SetCalcUnit(FUnit.get());
        TZXOpenKey& key = *view->ZXOpenKey();
        key.ZXMonthDate()->SetDate(kJune);
        key.ZXKikanID()->SetKikanID(kKikan);
        key.ZXKikanID()->SetSigenCD(kSigen);
        key.ZXKikanID()->SetJigyosyoCD(1);
        view->CUnyoGroupCD()->SetNumber(kGroup);
        view->CNoRyokin()->SetValue(true);
        if (!view->LoadFromDB())
            throw std::runtime_error("the group's month did not load");
        return view;
    }

    // Every visit of the view marked done and saved; the visits written.
    int markAllDone(TZPGekkanViewT& AView)
    {
        homehelpadjust::RunContext context;
        // Accepts every visit, so the run is not narrowed to a selection.
        context.IsChecked = [](const TZPGekkanTime&) { return true; };
        // The work's own result decides: true commits, false rolls back, and the caller gets the
        // same value. A visit that fails therefore leaves none of its changes behind.
        context.InTransaction = [this](const std::function<bool()>& AWork) {
            database().startTransaction();
            const bool done = AWork();
            if (done)
                database().commit();
            else
                database().rollback();
            return done;
        };
        const auto result = homehelpadjust::fRunAdjust(*AView.GekkanList(), homehelpadjust::RunAction::AllDone, context);
        // Two signs of failure are checked, the run's own count and the message service. A message
        // left from loading fails the run as well, since nothing here empties the service first.
        if (result.Failed != 0 || !FMessages.messages().empty())
            throw std::runtime_error("a visit was not saved");
        return result.Written;
    }

private:
    void run(db::Query& AStatement, const QString& ASql)
    {
        AStatement.setSql(ASql);
        AStatement.execute();
    }

    // Writes helpers, recipients, visits and assignments in one transaction, counting the visits
    // in FVisits. The statements with parameters get their SQL once and only new values per row.
    void writeMonth()
    {
        database().startTransaction();
        db::Query statement(database());
        // Codes run from 1001 to 1050. The second arg fills all three places marked %2, so the
        // first helper gets code 1001, ID B1001 and 1001 as the second name.
        for (int code = 1; code <= kHelpers; ++code)
            run(statement, QStringLiteral("insert into HELPER.Hヘルパー (運用グループＣＤ, ヘルパーＣＤ, ヘルパーＩＤ, 姓, 名) "
                                          "values (%1, %2, 'B%2', '補助', '%2')")
                               .arg(kGroup)
                               .arg(kFirstHelper + code - 1));
        db::Query person(database());
        person.setSql(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                     "values (:ID, '訪問', :Mei, 'ホウモン', :Kana)"));
        db::Query visit(database());
        visit.setSql(QStringLiteral("insert into HELPER.G月間スケジュール (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, 実施状況, "
                                    "社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 終了時間, 開始時間枝番) "
                                    "values (:Kikan, :ID, :Hi, 1, '1', :Sigen, 10, 1000, 1100, 1)"));
        db::Query helper(database());
        helper.setSql(QStringLiteral("insert into HELPER.G月間ＳＣＨ担当者 (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, データ区分, "
                                     "ヘルパーＣＤ, 順位, 枝番, 実働開始時間, 実働終了時間, 運用グループＣＤ, 担当区分ＣＤ) "
                                     "values (:Kikan, :ID, :Hi, 1, '1', :Helper, 1, 1, 1000, 1100, :Group, '1')"));
        // The difference between 30 June and 1 June is 29, so one is added to count both ends: 30
        // days.
        const int days = int(rtl::lastDayOfMonth(kJune) - kJune) + 1;
        for (int index = 0; index < kRecipients; ++index) {
            person.parameter(QStringLiteral("ID")).setText(storedId(index));
            person.parameter(QStringLiteral("Mei")).setText(QString::number(index));
            person.parameter(QStringLiteral("Kana")).setText(QString::number(index));
            person.execute();
            for (int day = 0; day < days; ++day) {
                const rtl::TDateTime date = kJune + day;
                const int weekday = rtl::dayOfWeek(date);  // 1 Sunday ... 7 Saturday
                // 1 June 2024 is a Saturday, so the month has five Saturdays and five Sundays. The
                // 20 days left, times 250 recipients, give the 5000 visits that main insists on.
                if (weekday == 1 || weekday == 7)
                    continue;
                // The visit and its assignment carry the same organisation, recipient and date,
                // and both statements fix SEQ at 1; these values tie the two rows together.
                for (db::Query* row : {&visit, &helper}) {
                    row->parameter(QStringLiteral("Kikan")).setInteger(kKikan);
                    row->parameter(QStringLiteral("ID")).setText(storedId(index));
                    row->parameter(QStringLiteral("Hi")).setDateTime(date);
                }
                visit.parameter(QStringLiteral("Sigen")).setInteger(kSigen);
                // Recipients 0, 50, 100, 150 and 200 all go to helper 1001, so each helper has
                // five recipients, all visited at the same hour.
                helper.parameter(QStringLiteral("Helper")).setInteger(kFirstHelper + index % kHelpers);
                helper.parameter(QStringLiteral("Group")).setInteger(kGroup);
                visit.execute();
                helper.execute();
                ++FVisits;
            }
        }
        database().commit();
    }

    const ui::ScriptedMessageService& FMessages;
    // Declared before the query and the unit, so it is destroyed after them and they never outlast
    // their database.
    calctest::DemonstrationDatabase FDemo;
    std::unique_ptr<db::Query> FQuery;
    TMasterInfo FMaster;
    std::unique_ptr<TCarecalcUnit> FUnit;
    int FVisits = 0;
};

void AllDoneOverTheGroupsMonth(benchmark::State& AState, AdjustMonth* AMonth)
{
    int written = 0;
    // Kept outside the loop so that the last view is destroyed after the timing has ended.
    std::unique_ptr<TZPGekkanViewT> view;
    const qint64 before = AMonth->database().executedStatements();
    qint64 loading = 0;
    for (auto _ : AState) {
        // Pausing stops the clock but not the database's statement counter, which is why the
        // statements of the load are added up separately and taken off below.
        AState.PauseTiming();
        const qint64 beforeLoad = AMonth->database().executedStatements();
        view = AMonth->loadGroup();
        loading += AMonth->database().executedStatements() - beforeLoad;
        AState.ResumeTiming();
        written = AMonth->markAllDone(*view);
    }
    const double statements = double(AMonth->database().executedStatements() - before - loading) / double(AState.iterations());
    AState.counters["visits"] = benchmark::Counter(double(written));
    AState.counters["queries"] = benchmark::Counter(statements);
    // With nothing written the divisor becomes 1 instead of 0. As an example, 15000 statements for
    // 5000 visits would show as 3.
    AState.counters["queries_per_visit"] = benchmark::Counter(statements / double(written > 0 ? written : 1));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runPerEngine<AdjustMonth>(argc, argv, "home_help_adjust_benchmark", [](AdjustMonth* AMonth, const std::string& AName) {
        // Checked before registering, so a month of the wrong size ends the program instead of
        // giving a time that cannot be compared.
        if (AMonth->visits() != 5000)
            throw std::runtime_error("the month holds " + std::to_string(AMonth->visits()) + " visits");
        // The single iteration meets the visits as writeMonth left them. The run commits its
        // changes, so a further iteration would load visits already marked done.
        benchmark::RegisterBenchmark(("AllDoneOverTheGroupsMonth/" + AName).c_str(), AllDoneOverTheGroupsMonth, AMonth)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    });
}
