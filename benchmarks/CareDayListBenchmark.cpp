// The day care-record list of 200 residents with 40 record items of 3 records each (24,000
// records of one day) printed into a PDF file through the printer object: the day's
// records read, aggregated per resident and item and laid out. The goal is under 5 seconds
// a list on either engine; the counter "queries" gives the statements of one list.

#include "benchmarks/EngineBenchmarks.h"

#include "modules/care/reports/CareKirokuDayList.h"

#include "framework/business/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/db/Database.h"
#include "platform/rtl/DateTime.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kResidents = 200;
constexpr int kItems = 40;
constexpr int kRecordsEach = 3;

QString residentID(int number)
{
    return QString::number(number).leftJustified(15, QLatin1Char('*'));
}

std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind engine)
{
    auto host = std::make_unique<testhost::TestHost>(engine);
    if (!host->available())
        return nullptr;
    host->loadSchema(QStringLiteral("BASIC"));
    host->loadSchema(QStringLiteral("GROUPWARE"));
    host->database().startTransaction();
    host->run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 順番) values (1, '本館', 1)"));
    host->run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 順番) values (1, 1, '特養', 1)"));
    host->run(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('単位', '1', '℃')"));
    for (int item = 1; item <= kItems; ++item) {
        const bool number = item % 2 == 0;
        host->run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID, 単位ID, 小数点桁数) "
                                 "values (%1, '項目%1', %2, %3, 1)")
                      .arg(item)
                      .arg(number ? 4 : 1)
                      .arg(number ? QStringLiteral("'1'") : QStringLiteral("null")));
        host->run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
                                 "values (1, 1, %1, %1, '項目%1', %1)")
                      .arg(item));
    }
    int record = 0;
    for (int resident = 1; resident <= kResidents; ++resident) {
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                 "values ('%1', '利用者', '%2', 'ﾘﾖｳｼｬ', '%2')")
                      .arg(residentID(resident))
                      .arg(resident));
        for (int item = 1; item <= kItems; ++item)
            for (int each = 0; each < kRecordsEach; ++each)
                host->run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                                         "ケア記録項目ID, 記録時間, 記録値TEXT, 記録値NUM) values (1, 1, 7, "
                                         "TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, '%2', %3, %4, %5, %6)")
                              .arg(++record)
                              .arg(residentID(resident))
                              .arg(item)
                              .arg(800 + each * 400)
                              .arg(item % 2 == 0 ? QStringLiteral("null") : QStringLiteral("'全量'"))
                              .arg(item % 2 == 0 ? QString::number(36 + each * 0.5) : QStringLiteral("null")));
    }
    TZXReportDispEnv env;
    env.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    env.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    env.ZXOpenKey()->ZXUnyoReportID()->SetNumber(16);
    for (int item = 1; item <= kItems; ++item) {
        auto* print = static_cast<TZXCareKirokuPrintKomoku*>(env.CareKirokuPrintKomokuList()->ZXAdd());
        print->KomokuID()->SetNumber(item);
        print->SyukeiJyoken()->SetNumber(item % 5 + 1);
    }
    if (!env.SaveToDB())
        return nullptr;
    host->database().commit();
    return host;
}

std::unique_ptr<TZBRiyoRirekiView> residents()
{
    auto view = std::make_unique<TZBRiyoRirekiView>();
    view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    view->ZXOpenKey()->ZXUnyoReportID()->SetNumber(16);
    view->CKijunDate()->SetDate(rtl::fromQDate(QDate(2024, 4, 1)));
    for (int resident = 1; resident <= kResidents; ++resident) {
        auto* line = static_cast<TZBRiyoRireki*>(view->RiyoRirekiList()->ZXAdd());
        TZXRiyosyaID& id = *line->ZXOpenKey()->ZXRiyosyaID();
        id.SetRiyosyaID(residentID(resident));
        id.SetRiyosyaName(QStringLiteral("利用者 %1").arg(resident));
        id.SetRiyosyaKanaName(QStringLiteral("ﾘﾖｳｼｬ %1").arg(resident, 3, 10, QLatin1Char('0')));
    }
    return view;
}

void printDayList(benchmark::State& state, db::EngineKind engine)
{
    std::unique_ptr<testhost::TestHost> host = preparedHost(engine);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    QTemporaryDir folder;
    TZXQtReportDialogs dialogs;
    TZXReportRunner runner(dialogs);
    TZXPrinter printer;
    runner.Install(printer);
    const QString path = folder.filePath(QStringLiteral("day-list.pdf"));
    runner.Settings.OutputFileName = path;
    qint64 statements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        const std::unique_ptr<TZBRiyoRirekiView> view = residents();
        printer.ParamStrings = {QString(), QString()};
        state.ResumeTiming();
        const qint64 before = host->database().executedStatements();
        printer.RepPrint(&TfrmRepCareKirokuList::staticMetaObject, view.get());
        statements += host->database().executedStatements() - before;
        if (!QFile::exists(path)) {
            state.SkipWithError("the list was not printed");
            return;
        }
    }
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(state.iterations()));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        benchsupport::registerOnEngines("CareDayList200x40x3", printDayList, benchmark::kMillisecond, 3);
    });
}
