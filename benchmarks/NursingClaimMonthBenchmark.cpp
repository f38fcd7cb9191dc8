// A nursing station's month of care-cost claims: 500 recipients, each with a high-cost
// classification and a public-expense certificate. In one transaction, drawing their claim
// numbers together (as the add run of the month builds them), per recipient a new claim
// takes its insurance and certificates, gets its visit days and
// detail lines from a month of twelve actual visits and its summary items, and takes the share by
// ratio, the high-cost ceiling and the public-expense share, saved once at the end, as the
// building of a claim saves it. The month's schedule is handed over as it
// stands in memory: reading and pricing it is measured by the schedule benchmarks.
//
// The second benchmark builds the same claims the way the claim target list does: per
// recipient one whole build from the stored records (the office's organisation and the
// project serving it, the visit-status records, the instruction documents, the plans and
// the stored month, which holds no visits here), saved once at its end; the run reads the
// visit-status records, instruction documents, plans and stored months of all its recipients
// once, so that no read comes between the claims' held inserts. Both runs first
// read their recipients' insurance records, certificates, high-cost records, ceiling
// managements and care-insurance certifications ahead, a statement a table, as the
// claim desk does for the month it adds; that read counts in the run, and so does the
// read of the month's unit prices, which the run holds for all its claims. As the add run,
// the month's transaction holds its claims' inserts back, written together.
//
// Reported: the time of the month, and per recipient the statements run on the database
// (counter "queries"). The goal is the month under 30 seconds on the embedded engine.

#include "benchmarks/NursingStationHost.h"
#include "benchmarks/ServerStatistics.h"

#include "modules/nursing/claims/ClaimStationRecords.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"
#include "modules/nursing/common/ZLKogakuRyoyohi.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/WriteBehind.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kRecipients = 500;
constexpr int kVisits = 12;
constexpr int kOffice = 10;
constexpr int kStation = 4801;
constexpr int kInsuranceEvent = 100000;

QString recipientID(int index)
{
    return QStringLiteral("%1").arg(index, 10, 10, QLatin1Char('0'));
}

// The station's records of every recipient, stored once.
void storeRecords(testhost::TestHost& host)
{
    host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID) values (1, 2, 10)"));
    host.run(QStringLiteral("insert into BASIC.M医療公費 (公費負担医療等ID, 適用開始日, 公費負担医療等名称, 優先順位, 公費負担率) "
                            "values (54, to_date('2000/01/01','yyyy/mm/dd'), '難病', 1, 0)"));
    db::Database& database = host.database();
    database.startTransaction();
    for (int index = 1; index <= kRecipients; ++index) {
        const QString id = recipientID(index);
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                "values ('%1', '利用者', '%2', 'ﾘﾖｳｼｬ', '%2')")
                     .arg(id)
                     .arg(index));
        const auto key = [&](TZXOpenKey& k, int event) {
            k.ZXUnyoGroupID()->SetNumber(1);
            k.ZXUnyoProjectID()->SetNumber(2);
            k.ZXUnyoGyomuID()->SetNumber(3);
            k.ZXRiyosyaID()->SetText(id);
            k.ZXUserID()->SetNumber(1);
            k.ZXEventDate()->SetDate(rtl::encodeDate(2024, 4, 1));
            k.ZXEventID()->SetNumber(event);
        };
        TZLKogakuRyoyohi kogaku;
        key(*kogaku.ZXOpenKey(), index * 2);
        kogaku.TekiyoKikan->FrDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        kogaku.NenreiKbnID->SetNumber(1);
        kogaku.SyotokuKbnID->SetNumber(3);
        TZLIryoRiyosyaKouhi kouhi;
        key(*kouhi.ZXOpenKey(), index * 2 + 1);
        kouhi.KouhiFutanID->SetNumber(54);
        kouhi.TekiyoKikan->FrDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        kouhi.KohiJikofutan->SetNumber(5000);
        TZLIryoHokenJyoho hoken;
        key(*hoken.ZXOpenKey(), kInsuranceEvent + index);
        hoken.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
        hoken.TekiyoKikan->FrDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        hoken.HokensyaNum->SetNumber(1130012);
        hoken.HokenSyurui1->SetText(QStringLiteral("1"));
        hoken.HokenSyurui2->SetText(QStringLiteral("2"));
        hoken.HonninKazokuKbn->SetText(QStringLiteral("1"));
        hoken.KyufuWariaiKbn->SetNumber(4);
        hoken.HokensyaID->SetNumber(1);
        if (!kogaku.SaveToDB() || !kouhi.SaveToDB() || !hoken.SaveToDB())
            throw std::runtime_error("the recipients' records could not be stored");
    }
    database.commit();
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (4910, '訪問看護')"));
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名) values (%1, '本店')").arg(kOffice));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ, サービス機関名) "
                            "values (%1, %2, 4910, '訪問看護ステーション')")
                 .arg(kStation)
                 .arg(kOffice));
    // A station's records accumulate over months on a server that keeps its statistics.
    benchsupport::gatherServerStatistics(host.parameters());
}

// A month of visits, with their priced items, and its summary items.
struct Month {
    TZXList lines{nullptr, TZXDataClass::Of<TCarecalcHknTimeJ>()};
    TZXList items{nullptr, TZXDataClass::Of<TCarecalcHokenSanteiSyukei>()};

    Month()
    {
        for (int visit = 0; visit < kVisits; ++visit) {
            auto& line = *zx::zx_cast<TCarecalcHknTimeJ>(lines.ZXAdd());
            line.ZXTimePattern()->PatternKbn = 2;
            line.ZXTimePattern()->BaseDate()->SetDate(rtl::encodeDate(2024, 4, 1 + visit * 2));
            line.KaigoNaiyoKbnJ()->SetText(QStringLiteral("1"));
            line.KaigoHokenSanteiListJ()->AddItem()->ServiceCode = QStringLiteral("991010");
            if (visit % 3 == 0)
                line.KaigoHokenSanteiListJ()->AddItem()->ServiceCode = QStringLiteral("991080");
        }
        const struct {
            const char *item, *name;
            int price, count;
        } rows[] = {{"1010", "訪問看護基本療養費", 5550, kVisits}, {"1080", "複数名訪問看護加算", 4500, kVisits / 3},
                    {"9998", "算定エラー", 0, 1}};
        for (const auto& r : rows) {
            auto& item = *zx::zx_cast<TCarecalcHokenSanteiSyukei>(items.ZXAdd());
            item.SyuruiCode()->SetText(QStringLiteral("99"));
            item.KomokuCode()->SetText(QString::fromLatin1(r.item));
            item.ServiceName()->SetText(QString::fromUtf8(r.name));
            item.Tanni()->SetValue(r.price);
            item.Kaisu()->SetNumber(r.count);
            item.TanniGokei()->SetNumber(r.price * r.count);
        }
    }
};

void keyOf(TZLRyoyohiSeikyuKanri& claim, int index)
{
    claim.ZXOpenKey()->ZXMonthDate()->SetDate(rtl::encodeDate(2024, 5, 1));
    claim.ZXOpenKey()->ZXRiyosyaID()->SetText(recipientID(index));
    claim.JigyosyoID->SetNumber(kOffice);
    claim.TaisyoNentuki->SetDate(rtl::encodeDate(2024, 4, 1));
    claim.SeikyuKbn->SetNumber(1);
}

bool importClaim(int index, TCarecalcUnit& unit, TClaimStationRecords& station)
{
    TZLRyoyohiSeikyuKanri claim;
    keyOf(claim, index);
    claim.HomonDateSetKbn->SetText(QStringLiteral("2"));
    claim.SetCalcUnit(&unit);
    claim.SetStationRecords(&station);
    return claim.ImportSeikyu(kInsuranceEvent + index, rtl::encodeDate(2024, 4, 1), rtl::encodeDate(2024, 4, 1),
                              rtl::encodeDate(2024, 4, 30));
}

bool buildClaim(int index, const Month& month, TClaimStationRecords& station)
{
    const TDateTime from = rtl::encodeDate(2024, 4, 1);
    const TDateTime to = rtl::encodeDate(2024, 4, 30);
    TZLRyoyohiSeikyuKanri claim;
    keyOf(claim, index);
    TZLIryoHokenJyoho jyoho;
    jyoho.HokensyaNum->SetNumber(1130012);
    jyoho.HokenSyurui1->SetText(QStringLiteral("1"));
    jyoho.HokenSyurui2->SetText(QStringLiteral("2"));
    jyoho.HonninKazokuKbn->SetText(QStringLiteral("1"));
    jyoho.KyufuWariaiKbn->SetNumber(4);
    jyoho.HokensyaID->SetNumber(1);
    claim.SetStationRecords(&station);
    claim.TakeIryoHoken(jyoho, 1, from);
    claim.KohiFutanCD1->SetText(QStringLiteral("54"));
    claim.KohiStartDate1->SetDate(from);
    claim.BuildHoumonDates(month.lines, from, to, {}, nursingclaims::DayPeriod{from, 0}, std::nullopt);
    claim.BuildMeisai(month.items);
    TZLRyoyohiSeikyuKanri::TSavesHeld saves(claim);
    claim.CalcFutanGaku();
    if (!claim.CalcKogakuRyoyohi(from, to))
        return false;
    claim.SetKohi2Unneeded(false);
    return claim.CalcKohiFutanGaku(from, to) && saves.Finish();
}

void claimMonth(benchmark::State& state, db::EngineKind engine, bool import)
{
    benchsupport::NursingStationHost station(engine);
    if (!station.available()) {
        state.SkipWithError("engine not available");
        return;
    }
    testhost::TestHost& host = station.host;
    TTessivaneAppEx& menu = station.menu;
    TZXUnyoGroup* group = station.group;
    auto* serving = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
    serving->UnyoProjectID()->SetNumber(5);
    serving->UnyoTypeID()->SetNumber(60);
    serving->KikanList()->Add(QString::number(kStation));
    auto* task = static_cast<TZXUnyoGyomu*>(serving->UnyoGyomuList()->ZXAdd());
    task->UnyoGyomuID()->SetNumber(3);
    task->ProgramID()->SetNumber(11);
    host.context().clMenu = &menu;
    host.context().inUnyoGroupID = 1;
    host.context().inUnyoProjectID = 2;
    try {
        storeRecords(host);
    } catch (const std::exception& error) {
        host.context().clMenu = nullptr;
        state.SkipWithError(error.what());
        return;
    }

    const Month month;
    db::Database& database = host.database();
    TMasterInfo master;
    db::Query query(database);
    TCarecalcUnit unit(query, master, 4910);
    TClaimStationRecords stationRecords;
    // As the claim desk's add run: the unit prices of the month read once for the run.
    unit.SetPriceMonths(&stationRecords.PriceMonths());
    const qint64 before = database.executedStatements();
    bool failed = false;
    for (auto _ : state) {
        QStringList recipients;
        for (int index = 1; index <= kRecipients; ++index)
            recipients << recipientID(index);
        // The run reads its recipients' records ahead, a statement a table.
        if (!stationRecords.ReadAhead(1, 2, recipients, rtl::encodeDate(2024, 4, 1)))
            failed = true;
        // The month is one transaction, its claims drawing their numbers together.
        stationRecords.DrawNumbers(TClaimStationRecords::kNumbersARead);
        database.startTransaction();
        // As the screen's add run, the transaction holds the claims' inserts back.
        {
            db::WriteBehind held(database);
            for (int index = 1; index <= kRecipients && !failed; ++index)
                failed = !(import ? importClaim(index, unit, stationRecords) : buildClaim(index, month, stationRecords));
            if (!failed)
                held.write();
        }
        if (failed)
            database.rollback();
        else
            database.commit();
    }
    host.context().clMenu = nullptr;
    if (failed || host.scalar(QStringLiteral("select count(*) from KANGO.療養費明細基本情報")).toInt() != kRecipients) {
        state.SkipWithError("the month's claims were not all built");
        return;
    }
    const double statements = double(database.executedStatements() - before);
    state.counters["recipients"] = benchmark::Counter(kRecipients);
    state.counters["queries"] = benchmark::Counter(statements / double(state.iterations()) / kRecipients);
    state.counters["seconds_per_recipient"] =
        benchmark::Counter(double(state.iterations()) * kRecipients, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    for (const bool import : {false, true}) {
        const std::string name = import ? "NursingClaimImport500" : "NursingClaimMonth500";
        benchmark::RegisterBenchmark((name + "/SQLite").c_str(),
                                     [import](benchmark::State& state) { claimMonth(state, db::EngineKind::SQLite, import); })
            ->Unit(benchmark::kSecond)
            ->UseRealTime()
            ->Iterations(1);
        if (db::testing::testServer()) {
            benchmark::RegisterBenchmark((name + "/PostgreSQL").c_str(), [import](benchmark::State& state) {
                claimMonth(state, db::EngineKind::PostgreSQL, import);
            })
                ->Unit(benchmark::kSecond)
                ->UseRealTime()
                ->Iterations(1);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
