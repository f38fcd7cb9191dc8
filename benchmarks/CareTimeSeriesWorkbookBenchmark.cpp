// The time-series workbook of one day for 100 residents and 20 record items of 3 records
// each (6,000 records): the day's records read, aggregated per resident by hour, the 2,000
// item rows built, formatted and pasted into the template, and the workbook saved. The
// goal is under 3 seconds a workbook on either engine; the counter "queries" gives the
// statements of one workbook.

#include "benchmarks/EngineBenchmarks.h"

#include "modules/care/reports/workbooks/ZBCKRiyosyaJikeiretuExcelPrint.h"

#include "framework/business/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/db/Database.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/rtl/DateTime.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kResidents = 100;
constexpr int kItems = 20;
constexpr int kRecordsEach = 3;
const QString kTemplate = QStringLiteral("ケア記録一覧_時系列.zxt");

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
    host->run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用種別ID, 順番) "
                             "values (1, 1, '特養', 3, 1)"));
    host->run(QStringLiteral("insert into GROUPWARE.UT運用種別 (運用種別ID, 運用種別名, 居室情報有無, 順番) values (3, '特養', '1', 1)"));
    host->run(QStringLiteral("insert into GROUPWARE.UTレポート (運用種別ID, レポートID, レポート名) values (3, 18, '時系列')"));
    host->run(QStringLiteral("insert into GROUPWARE.UG運用レポート (運用グループID, 運用事業ID, 運用レポートID, 運用レポート名, "
                             "レポートID, 順番) values (1, 1, 18, 'ケア記録（時系列）', 18, 1)"));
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
                              .arg(800 + each * 430)
                              .arg(item % 2 == 0 ? QStringLiteral("null") : QStringLiteral("'全量'"))
                              .arg(item % 2 == 0 ? QString::number(36 + each * 0.5) : QStringLiteral("null")));
    }
    TZXReportDispEnv env;
    env.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    env.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    env.ZXOpenKey()->ZXUnyoReportID()->SetNumber(18);
    for (int item = 1; item <= kItems; ++item) {
        auto* print = static_cast<TZXCareKirokuPrintKomoku*>(env.CareKirokuPrintKomokuList()->ZXAdd());
        print->KomokuID()->SetNumber(item);
        print->SyukeiJyoken()->SetNumber(item % 4 + 1);
    }
    if (!env.SaveToDB())
        return nullptr;
    host->database().commit();
    return host;
}

std::unique_ptr<TZBRiyoRirekiView> residents(rtl::TDateTime day)
{
    auto view = std::make_unique<TZBRiyoRirekiView>();
    view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    view->ZXOpenKey()->ZXUnyoReportID()->SetNumber(18);
    view->CKijunDate()->SetDate(day);
    for (int resident = 1; resident <= kResidents; ++resident) {
        auto* line = static_cast<TZBRiyoRireki*>(view->RiyoRirekiList()->ZXAdd());
        TZXRiyosyaID& id = *line->ZXOpenKey()->ZXRiyosyaID();
        id.SetRiyosyaID(residentID(resident));
        id.SetRiyosyaName(QStringLiteral("利用者 %1").arg(resident));
        id.SetRiyosyaKanaName(QStringLiteral("ﾘﾖｳｼｬ %1").arg(resident, 3, 10, QLatin1Char('0')));
    }
    return view;
}

void writeTimeSeries(benchmark::State& state, db::EngineKind engine)
{
    std::unique_ptr<testhost::TestHost> host = preparedHost(engine);
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    QTemporaryDir folder;
    const QString templateCopy = folder.filePath(kTemplate);
    if (!QFile::copy(QStringLiteral(TESSIVANE_SOURCE_TREE "/resources/templates/ケア記録/") + kTemplate, templateCopy)) {
        state.SkipWithError("no template");
        return;
    }
    const rtl::TDateTime day = rtl::fromQDate(QDate(2024, 4, 1));
    const QString path = folder.filePath(QStringLiteral("time-series.xlsx"));
    qint64 statements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        const std::unique_ptr<TZBRiyoRirekiView> view = residents(day);
        TCKRiyosyaJikeiretuExcelPrintRep rep;
        rep.Quiet = true;
        rep.OpenKey()->ZXUnyoGroupID()->SetNumber(1);
        rep.OpenKey()->ZXUnyoProjectID()->SetNumber(1);
        rep.Window()->From()->SetDateTime(day);
        rep.Window()->To()->SetDateTime(day);
        rep.Window()->To()->Time()->SetTime(QStringLiteral("2400"));
        state.ResumeTiming();
        const qint64 before = host->database().executedStatements();
        rep.TemplateOpen(templateCopy, folder.path(), view.get());
        if (rep.WorkBook() == nullptr || !rep.WorkBook()->saveAs(path)) {
            state.SkipWithError("the workbook was not written");
            return;
        }
        statements += host->database().executedStatements() - before;
    }
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(state.iterations()));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        benchsupport::registerOnEngines("CareTimeSeriesWorkbook100x20", writeTimeSeries, benchmark::kMillisecond, 3);
    });
}
