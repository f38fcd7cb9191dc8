#include "calc/MasterCache.h"
#include "calc/MasterLoaders.h"
#include "calc/RecipientLoader.h"
#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "plans/schedules/DayServiceMonth.h"
#include "plans/schedules/PerDiemDays.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include "benchmarks/EngineBenchmarks.h"
#include "benchmarks/RecipientCopies.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

// An office's day-service month, recipient by recipient, as the claim run and the day-service
// screens work on it: the recipient view of organisation 102 is loaded (visits, items,
// case-record contents, charges; the calculation recipient reloaded from the office's
// recipients and their per-diem days read ahead once for every 300 months, that read counted,
// and the month's unit prices read once for them), priced and totalled by side, then saved
// back in a transaction of its own.
//
// The demonstration database gets 300 more recipients, each a copy of recipient 0000001 with
// a day-service month of twelve done visits (7-8 hours, bathing), three case-record contents
// per visit and a charge. Reported per recipient: the time (the benchmark's time per
// iteration) and the statements run on the database (counter "queries"). Made on the
// embedded engine, and on the PostgreSQL server named by TESSIVANE_TEST_POSTGRES when set.

namespace {

constexpr int kRecipients = 300;
constexpr int kVisitsPerMonth = 12;
const rtl::TDateTime kMonth = rtl::encodeDate(2024, 6, 1);

QString storedId(int number)
{
    return QString::number(number).rightJustified(7, QLatin1Char('0')).leftJustified(15, QLatin1Char('*'));
}

void execute(db::Database& database, const QString& sql)
{
    db::Query query(database);
    query.setSql(sql);
    query.execute();
}

class OfficeMonth {
public:
    OfficeMonth(db::EngineKind engine, const ui::ScriptedMessageService& messages)
        : m_messages(messages), m_demonstration(engine)
    {
        if (!m_demonstration.creationError().isEmpty())
            throw std::runtime_error(m_demonstration.creationError().toStdString());
        m_query = std::make_unique<db::Query>(database());
        db::Query second(database());
        if (!fGetMasterInfo(*m_query, second, m_master))
            throw std::runtime_error("the master did not load");
        m_unit = std::make_unique<TCarecalcUnit>(*m_query, m_master, 300);
        addRecipients();
        addRecordItems();
        database().startTransaction();
        for (int index = 0; index < kRecipients; ++index)
            writeMonth(index);
        database().commit();
        if (!m_messages.messages().empty())
            throw std::runtime_error("a message was shown: " + m_messages.lastMessage().text.toStdString());
    }

    db::Database& database() { return m_demonstration.database(); }

    // The office's recipients of the month and their per-diem days read ahead once, as a run
    // over the office's months reads them, and the month's unit prices kept for the run: each
    // month's reload of its recipient then runs no statement.
    void readRecipientsAhead()
    {
        QStringList ids;
        for (int index = 0; index < kRecipients; ++index)
            ids << storedId(1000000 + index);
        if (!m_readAhead) {
            m_readAheadQuery = std::make_unique<db::Query>(database());
            m_readAhead = std::make_unique<carecalc::RecipientMonthBatch>(*m_readAheadQuery, kMonth, 300);
        }
        m_perDiem = std::make_unique<schedules::PerDiemMonthRows>(QStringLiteral("DAY"), rtl::toMonthKey(kMonth), 102);
        m_priceMonths = std::make_unique<carecalc::SigenTankaMonths>();
        database().startTransaction();
        const bool read = m_readAhead->read(ids) && m_perDiem->read(*m_readAheadQuery, ids);
        database().commit();
        if (!read)
            throw std::runtime_error("the office's recipients were not read");
        m_unit->SetRecipientRows(m_readAhead.get());
        m_unit->SetPerDiemRows(m_perDiem.get());
        m_unit->SetPriceMonths(m_priceMonths.get());
    }

    // Loads, prices and saves one recipient's month; the units of its actual side.
    int run(int index)
    {
        TZDGekkanViewR view;
        setKey(view, index);
        view.SetCalcUnit(m_unit.get());
        database().startTransaction();
        if (!view.LoadFromDB() || !view.SaveToDB()) {
            database().rollback();
            throw std::runtime_error("the month of recipient " + std::to_string(index) + " failed");
        }
        database().commit();
        if (view.JissekiList()->Count() != kVisitsPerMonth)
            throw std::runtime_error("a month did not load whole");
        return view.JissekiList()->TanniTotal()->Number();
    }

private:
    void setKey(TZXBasic& object, int index) const
    {
        TZXOpenKey& key = *object.ZXOpenKey();
        key.ZXRiyosyaID()->SetRiyosyaID(storedId(1000000 + index));
        key.ZXKikanID()->SetKikanID(102);
        key.ZXKikanID()->SetSigenCD(300);
        key.ZXKikanID()->SetJigyosyoCD(1);
        key.ZXMonthDate()->SetDate(kMonth);
    }

    // Every row of recipient 0000001 in each table keyed by recipient, under new IDs.
    void addRecipients()
    {
        QStringList copies;
        db::Query columns(database());
        for (const QString& table : database().tableNames()) {
            columns.setSql(QStringLiteral("select * from %1 where 1 = 0").arg(table));
            columns.open();
            const QStringList names = columns.fieldNames();
            columns.close();
            const QString key = names.contains(QStringLiteral("ＩＤ番号")) ? QStringLiteral("ＩＤ番号")
                                : names.contains(QStringLiteral("利用者ID")) ? QStringLiteral("利用者ID")
                                                                              : QString();
            if (key.isEmpty() || !benchsupport::copiedPerRecipient(table))
                continue;
            QStringList selected;
            for (const QString& name : names)
                selected << (name == key ? QStringLiteral(":NewID") : name);
            copies << QStringLiteral("insert into %1 (%2) select %3 from %1 where %4 = :TemplateID")
                          .arg(table, names.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")), key);
        }
        database().startTransaction();
        db::Query insert(database());
        for (int index = 0; index < kRecipients; ++index) {
            for (const QString& copy : copies) {
                insert.setSql(copy);
                insert.parameter(QStringLiteral("NewID")).setText(storedId(1000000 + index));
                insert.parameter(QStringLiteral("TemplateID")).setText(storedId(1));
                insert.execute();
            }
        }
        database().commit();
    }

    void addRecordItems()
    {
        database().startTransaction();
        execute(database(), QStringLiteral("insert into DAY.M記録項目マスタ (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ, 記録項目名, "
                                           "記録分類ＣＤ, 入力モード, 順位) values (1, 300, 1, '体温', 'B', '2', 1)"));
        execute(database(), QStringLiteral("insert into DAY.M記録項目マスタ (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ, 記録項目名, "
                                           "記録分類ＣＤ, 入力モード, 順位) values (1, 300, 2, '食事量', 'B', '3', 2)"));
        execute(database(), QStringLiteral("insert into DAY.M記録項目マスタ (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ, 記録項目名, "
                                           "記録分類ＣＤ, 入力モード, 順位) values (1, 300, 3, '様子', 'A', '4', 3)"));
        execute(database(), QStringLiteral("insert into DAY.M各種コード (事業所ＣＤ, 社会資源ＣＤ, コード種別, コード, 名称, 順位) "
                                           "values (1, 300, '0060', 'A', '様子', 1)"));
        database().commit();
    }

    // Twelve done visits on the weekdays from the 3rd, each with three contents, and a charge.
    void writeMonth(int index)
    {
        TZDGekkanViewR view;
        setKey(view, index);
        view.SetCalcUnit(m_unit.get());
        int written = 0;
        for (int day = 3; written < kVisitsPerMonth; ++day) {
            const rtl::TDateTime date = kMonth + day - 1;
            const int weekday = rtl::dayOfWeek(date);  // 1 Sunday ... 7 Saturday
            if (weekday == 1 || weekday == 7)
                continue;
            auto* entry = zx::zx_cast<TZDGekkanTime>(view.GekkanTimeList()->ZXAdd());
            setKey(*entry, index);
            entry->ZXTimePattern()->PatternKbn = 2;
            entry->ZXTimePattern()->BaseDate()->SetDate(date);
            entry->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0900"));
            entry->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("1630"));
            entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
            entry->ServiceStatus()->SetText(QStringLiteral("2"));
            entry->YoteiToJisseki();
            entry->SetDataStatus(dsNewData);
            for (const auto& [item, mode] : {std::pair{1, "2"}, std::pair{2, "3"}, std::pair{3, "4"}}) {
                auto* content = zx::zx_cast<TZDKirokuNaiyo>(entry->RiyosyaCaseKirokuList()->ZXAdd());
                content->OpenKeyAssign(entry->ZXOpenKey());
                content->KirokuKomokuCD()->SetNumber(item);
                content->MNyuryokuMode()->SetText(QString::fromLatin1(mode));
                content->DispKirokuTaisyo()->SetValue(true);
                content->KirokuNaiyoSyosuJ()->SetValue(36.5);
                content->KirokuNaiyoListCDJ()->SetNumber(1);
                content->KirokuNaiyoMojiJ()->SetText(QStringLiteral("元気"));
            }
            ++written;
        }
        auto* charge = zx::zx_cast<TZDGekkanTime>(view.GekkanTimeList()->ZXAdd());
        setKey(*charge, index);
        charge->KaigoNaiyoKbn()->SetText(QStringLiteral("999"));
        charge->ZXTimePattern()->BaseDate()->SetDate(kMonth);
        TCarecalcHknTime::AddSelected(*charge->SanteiKomokuSelList(), QStringLiteral("9001"));
        charge->Kingaku()->SetNumber(650);
        if (!view.SaveToDB())
            throw std::runtime_error("a month could not be written");
    }

    const ui::ScriptedMessageService& m_messages;
    calctest::DemonstrationDatabase m_demonstration;
    std::unique_ptr<db::Query> m_query;
    TMasterInfo m_master;
    std::unique_ptr<TCarecalcUnit> m_unit;
    std::unique_ptr<db::Query> m_readAheadQuery;
    std::unique_ptr<carecalc::RecipientMonthBatch> m_readAhead;
    std::unique_ptr<schedules::PerDiemMonthRows> m_perDiem;
    std::unique_ptr<carecalc::SigenTankaMonths> m_priceMonths;
};

// One recipient per iteration, the office's 300 recipients in turn.
void DayServiceMonth(benchmark::State& state, OfficeMonth* office)
{
    int next = 0;
    const double statements = benchsupport::statementsOf(state, office->database(), [&] {
        if (next == 0)
            office->readRecipientsAhead();
        benchmark::DoNotOptimize(office->run(next));
        next = (next + 1) % kRecipients;
    });
    state.counters["queries"] = benchmark::Counter(statements / double(state.iterations()));
    state.SetItemsProcessed(int64_t(state.iterations()));
}

// The whole office's month in one iteration: every recipient once.
void WholeOfficeMonth(benchmark::State& state, OfficeMonth* office)
{
    const double statements = benchsupport::statementsOf(state, office->database(), [&] {
        office->readRecipientsAhead();
        for (int index = 0; index < kRecipients; ++index)
            benchmark::DoNotOptimize(office->run(index));
    });
    const double recipients = double(state.iterations()) * kRecipients;
    state.counters["recipients"] = benchmark::Counter(double(kRecipients));
    state.counters["queries_per_recipient"] = benchmark::Counter(statements / recipients);
    state.counters["seconds_per_recipient"] = benchmark::Counter(
        double(state.iterations()) * kRecipients, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runPerEngine<OfficeMonth>(
        argc, argv, "day_service_month_benchmark", [](OfficeMonth* run, const std::string& name) {
            benchmark::RegisterBenchmark(("DayServiceMonthPerRecipient/" + name).c_str(), DayServiceMonth,
                                         run)
                ->Unit(benchmark::kMillisecond);
            // The rate per recipient in wall time: on the server most of a month is waiting for it.
            benchmark::RegisterBenchmark(("WholeOfficeMonth/" + name).c_str(), WholeOfficeMonth, run)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(1);
        });
}
