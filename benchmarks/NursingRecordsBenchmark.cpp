// The nursing records of a station: a month of 3,000 schedule rows (150 recipients, 20
// planned visits each, one claimed item a row) turned into candidate records II, and one
// day's list of 200 visits loaded with their claimed items and the month's per-day
// counts. Goals: under 5 seconds for the month and under 1 second for the day, on either
// engine; the counter "queries" gives the statements of one run.

#include "modules/nursing/records/ZLKangoKiroku2View.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/host/tests/TestHost.h"

#include "platform/db/Database.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 150 recipients times 20 days give the 3,000 rows of the month. The 200 visits of the single day
// outnumber the recipients, so 50 of them have two visits.
constexpr int kRecipients = 150;
constexpr int kDaysEach = 20;
constexpr int kDayVisits = 200;

QString recipientID(int number)
{
    return QStringLiteral("%1").arg(number, 10, 10, QLatin1Char('0'));
}

// Returns an SQL expression, not a plain value, so the statements insert it without quotes: may(5)
// gives to_date('2024/05/05','yyyy/mm/dd').
QString may(int day)
{
    return QStringLiteral("to_date('2024/05/%1','yyyy/mm/dd')").arg(day, 2, 10, QLatin1Char('0'));
}

// Loads the month's schedule and the day's visits together, so both benchmarks work on the same
// data. Returns null when the engine is not available.
std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind engine)
{
    auto host = std::make_unique<testhost::TestHost>(engine);
    if (!host->available())
        return nullptr;
    for (const char* schema : {"BASIC", "GROUPWARE", "KANGO"})
        host->loadSchema(QString::fromLatin1(schema));
    host->database().startTransaction();
    host->run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ) values (900)"));
    host->run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 保険給付区分) values (130, '1')"));
    host->run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (500, 130, 900)"));
    // Codes 1 to 10 are the staff that the visits below name as their main visitor.
    for (int staff = 1; staff <= 10; ++staff)
        host->run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員姓カナ, 職員名カナ) "
                                 "values (%1, '看護', '%1', 'ｶﾝｺﾞ', 'ｱ')")
                      .arg(staff));
    for (int recipient = 1; recipient <= kRecipients; ++recipient) {
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                 "values ('%1', '利用者', '%2', 'ﾘﾖｳｼｬ', 'ｱ')")
                      .arg(recipientID(recipient))
                      .arg(recipient));
        for (int visit = 0; visit < kDaysEach; ++visit) {
            const int day = 1 + visit;
            // The hour depends on the recipient alone, from 900 to 1600: recipient 150 has 150 % 8
            // = 6 and starts at 1500. With one visit a day, no two rows of a recipient share a
            // date.
            const int start = 900 + (recipient % 8) * 100;
            // The two-argument arg replaces %1 and %2 in one pass; the calls after it fill the
            // lowest place still open, first %3 and then %4, so their order matters.
            host->run(QStringLiteral("insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, "
                                     "開始時間枝番, 終了時間, サービス機関ＣＤ, 実施状況, 保険対象区分, 事業所ＣＤ) values ('%1', %2, 130, "
                                     "50, %3, 0, %4, 500, '1', '1', 900)")
                          .arg(recipientID(recipient), may(day))
                          .arg(start)
                          .arg(start + 100));
            // Repeats the recipient, date, resource, kind, start time and branch number of the
            // schedule row above; these values are what ties the item to its row.
            host->run(QStringLiteral("insert into KANGO.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                                     "開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ) values ('%1', %2, 130, 50, %3, 0, '1', 5)")
                          .arg(recipientID(recipient), may(day))
                          .arg(start));
        }
    }
    // The day's 200 visits, with one claimed item each.
    for (int visit = 1; visit <= kDayVisits; ++visit) {
        // Wraps around after the last recipient: visit 150 is recipient 150, visit 151 is
        // recipient 1 and visit 200 is recipient 50.
        const QString recipient = recipientID(1 + (visit - 1) % kRecipients);
        // The event, its record and the claimed item share group 1, the day and the visit number
        // as event ID. The group and project 2 are also those that keyed puts into the view's key.
        host->run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 利用者ID, "
                                 "対象日時) values (1, %1, %2, 2, '%3', %1)")
                      .arg(may(10))
                      .arg(visit)
                      .arg(recipient));
        // The main visitor cycles through the ten staff codes, visit 9 giving 10 and visit 10
        // giving 1. The status cycles through 1 to 4, so each value occurs 50 times among the 200
        // visits.
        host->run(QStringLiteral("insert into KANGO.HK訪問看護記録書2 (運用グループID, イベント日, イベントID, 訪問日, 開始時間, 終了時間, "
                                 "予定開始時間, 予定終了時間, 主訪問者ID, 実施状況, サービス機関ID, 社会資源種類ID) values (1, %1, %2, %1, "
                                 "1000, 1100, 1000, 1100, %3, '%4', 500, 50)")
                      .arg(may(10))
                      .arg(visit)
                      .arg(1 + visit % 10)
                      .arg(1 + visit % 4));
        host->run(QStringLiteral("insert into KANGO.HK記録書2算定項目 (運用グループID, イベント日, イベントID, 算定項目ＣＤ) "
                                 "values (1, %1, %2, 5)")
                      .arg(may(10))
                      .arg(visit));
    }
    host->database().commit();
    return host;
}

// Gives the view the group, project and month of the stored rows. It sets no day; dayList adds
// that through CKijyunDate.
void keyed(TZLKangoKiroku2View& view)
{
    TZXOpenKey& key = *view.ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(1);
    key.ZXUnyoProjectID()->SetNumber(2);
    key.ZXMonthDate()->SetDate(rtl::fromQDate(QDate(2024, 5, 1)));
}

// Prepares the host outside the timed loop, then runs the body once for each iteration and adds up
// the statements it executed. The body returns false when its result is not the expected one. The
// host is not passed to it but stays alive until the loop is over.
template <class Body>
void measure(benchmark::State& state, db::EngineKind engine, Body&& body)
{
    std::unique_ptr<testhost::TestHost> host = preparedHost(engine);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    qint64 statements = 0;
    for (auto _ : state) {
        const qint64 before = host->database().executedStatements();
        // A wrong result ends the benchmark here, before the counter is set, so no figure is given
        // for incomplete work.
        if (!body()) {
            state.SkipWithError("the run did not give what it should");
            return;
        }
        statements += host->database().executedStatements() - before;
    }
    // The average for one whole run, not for one recipient or visit.
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(state.iterations()));
}

void monthCandidates(benchmark::State& state, db::EngineKind engine)
{
    // A small master with just the resource 130 and its kind 50, the codes that the stored
    // schedule rows carry.
    TMasterInfo master;
    TSigen resource;
    resource.SigenCD = 130;
    resource.HokenKyufuKbn = QStringLiteral("1");
    // The list takes the address of a local object, so resource must stay alive while the runs use
    // the master.
    master.TukiSigenList.push_back(&resource);
    TSigenSyu kind;
    kind.SigenCD = 130;
    kind.SyuruiCD = 50;
    kind.SanteiTani = QStringLiteral("1");
    master.TukiSigenSyuList.push_back(&kind);
    // A new view is made for each run, so records loaded by an earlier run cannot add to the
    // count.
    measure(state, engine, [&] {
        TZLKangoKiroku2View view;
        keyed(view);
        view.SetMaster(&master);
        // One record is expected for each schedule row, 150 x 20 = 3000; the count is looked at
        // after the load has succeeded.
        return view.LoadGekkanEx(1) && view.KangoKiroku2List->Count() == kRecipients * kDaysEach;
    });
    // The locals are destroyed in reverse order, kind and resource before master. Emptying the
    // lists keeps master from holding pointers to objects that are already gone.
    master.TukiSigenList.clear();
    master.TukiSigenSyuList.clear();
}

void dayList(benchmark::State& state, db::EngineKind engine)
{
    measure(state, engine, [] {
        TZLKangoKiroku2View view;
        keyed(view);
        // The 10th is the day on which preparedHost placed the 200 visits.
        view.CKijyunDate->SetDate(rtl::fromQDate(QDate(2024, 5, 10)));
        view.COrder->SetText(QStringLiteral("2"));
        view.CIsLoadSanteiList->SetValue(true);
        view.CDispCalender->SetText(QStringLiteral("1"));
        // Both loads must succeed before the results are looked at: the day has to show 200
        // records, and the counts have to hold an entry for the 10th.
        return view.LoadFromDB() && view.LoadSyukeiCnt() && view.KangoKiroku2List->Count() == kDayVisits &&
               view.FindSyukeiCnt(rtl::fromQDate(QDate(2024, 5, 10))) != nullptr;
    });
}

void registerOn(db::EngineKind engine, const char* name)
{
    // The engine is captured by value because the lambda runs after registerOn has returned. Real
    // time is used so that waiting for a database server in another process is counted too. The
    // number of iterations is fixed, which keeps the library from choosing its own.
    benchmark::RegisterBenchmark((std::string("NursingMonthCandidates3000/") + name).c_str(),
                                 [engine](benchmark::State& state) { monthCandidates(state, engine); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark((std::string("NursingDayList200/") + name).c_str(),
                                 [engine](benchmark::State& state) { dayList(state, engine); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir runtime;
    // Qt reads these variables when the application object is built, so they are set before it.
    // The offscreen platform needs no display, and the temporary folder, declared first, outlives
    // the application.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerOn(db::EngineKind::SQLite, "SQLite");
    // PostgreSQL is registered when a test server is at hand; otherwise the run covers SQLite
    // alone.
    if (db::testing::testServer())
        registerOn(db::EngineKind::PostgreSQL, "PostgreSQL");
    // The benchmarks have to be registered by the time they are run. Initialize takes its own
    // options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
