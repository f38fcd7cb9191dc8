#include "calc/CareCalc.h"
#include "calc/tests/TestSupport.h"

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include "benchmarks/EngineBenchmarks.h"
#include "benchmarks/RecipientCopies.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The monthly run of a care provider: for every recipient of the month, load the recipient
// and calculate the month with its summary, the master loaded once. The demonstration
// database is grown to ten thousand recipients, each a copy of one of two demonstration
// recipients with a month of service lines: visit care and day service, or visit care at
// another office and a week of short stay.
//
// A month run reads its recipients together, a batch at a time (RecipientMonthBatch), in the
// order of their IDs, so that each batch is read by the range of its IDs; the
// "OneByOne" runs load each recipient on its own (fGetRiyosyaInfo), as a single calculation
// does. A second kind of run starts from each recipient's weekly plan instead: the plan is
// expanded into the month's dated lines, the month calculated, and the usage-slip
// attachment (the rows per office, with the other offices' totals) made for printing.
//
// A run's reads share one read transaction (db::ReadTransaction), taken by the run itself: the
// calculation library never starts a transaction, it reads inside its caller's.
//
// Every run is made on the embedded engine, and on the PostgreSQL server named by
// TESSIVANE_TEST_POSTGRES when it is set (the suffix names the engine). Reported per
// recipient-month: the time (the benchmark's time per iteration) and the statements run on
// the database (counter "queries"). The database holds ten thousand recipients unless
// CALC_MONTHLY_RECIPIENTS names another count (two at least).

namespace {

// CALC_MONTHLY_RECIPIENTS gives another count (a smaller one to profile the timed part, which
// the building of ten thousand recipients otherwise outweighs).
int recipientCount()
{
    const char* const given = std::getenv("CALC_MONTHLY_RECIPIENTS");
    const int count = given ? std::atoi(given) : 0;
    return count >= 2 ? count : 10000;
}

const int kRecipients = recipientCount();
// Recipients read together by a month run.
constexpr int kBatchSize = 500;
const rtl::TDateTime kMonth = rtl::encodeDate(2024, 6, 1);

QString storedId(int number)
{
    return QString::number(number).rightJustified(7, QLatin1Char('0')).leftJustified(15, QLatin1Char('*'));
}

struct Recipient {
    QString id;
    std::unique_ptr<TOwnedList<TTimeData>> lines;
    std::unique_ptr<TOwnedList<TTimeData>> weeklyPlan;
};

void addLine(TOwnedList<TTimeData>& lines, int sigenCD, int syuruiCD, int kikanCD, rtl::TDateTime date,
             const char* start, const char* end, std::initializer_list<const char*> items = {})
{
    auto line = std::make_unique<TTimeData>();
    line->SigenCD = sigenCD;
    line->SyuruiCD = syuruiCD;
    line->KikanCD = kikanCD;
    line->Date = date;
    line->StartHour = QString::fromLatin1(start, 2);
    line->StartMin = QString::fromLatin1(start + 3, 2);
    line->EndHour = QString::fromLatin1(end, 2);
    line->EndMin = QString::fromLatin1(end + 3, 2);
    for (const char* item : items)
        line->SanteiKomokuList.add(QString::fromLatin1(item));
    line->SyukeiTaisyo = 1;
    lines.push_back(std::move(line));
}

// 0000001's month: physical care at 101 on Monday, Wednesday and Friday, day service with
// bathing at 102 on Tuesday and Thursday.
std::unique_ptr<TOwnedList<TTimeData>> visitAndDayServiceMonth()
{
    auto lines = std::make_unique<TOwnedList<TTimeData>>();
    for (int day = 1; day <= rtl::daysInMonth(kMonth); ++day) {
        const rtl::TDateTime date = kMonth + day - 1;
        const int weekday = rtl::dayOfWeek(date);  // 1 Sunday ... 7 Saturday
        if (weekday == 2 || weekday == 4 || weekday == 6)
            addLine(*lines, 110, 10, 101, date, "09:00", "09:45");
        if (weekday == 3 || weekday == 5)
            addLine(*lines, 300, 10, 102, date, "09:30", "16:45", {"20"});
    }
    return lines;
}

// 0000002's month: household help at 301 on Tuesday and Friday, a week of short stay at 202
// in a shared room with transport.
std::unique_ptr<TOwnedList<TTimeData>> visitAndShortStayMonth()
{
    auto lines = std::make_unique<TOwnedList<TTimeData>>();
    for (int day = 1; day <= rtl::daysInMonth(kMonth); ++day) {
        const rtl::TDateTime date = kMonth + day - 1;
        const int weekday = rtl::dayOfWeek(date);
        if (day >= 20 && day <= 26)
            addLine(*lines, 320, 20, 202, date, "10:00", "16:00", {"30"});
        else if (weekday == 3 || weekday == 6)
            addLine(*lines, 110, 20, 301, date, "10:00", "11:00");
    }
    return lines;
}

// The weekly plans behind the two kinds of month (the short stay is booked by date, not by
// week): 0000001's visits on Monday, Wednesday and Friday and day service on Tuesday and
// Thursday; 0000002's household help on Tuesday and Friday.
std::unique_ptr<TOwnedList<TTimeData>> weeklyPlan(int kind)
{
    auto lines = std::make_unique<TOwnedList<TTimeData>>();
    const auto weekly = [&](int sigenCD, int syuruiCD, int kikanCD, int weekday, const char* start,
                            const char* end, std::initializer_list<const char*> items) {
        addLine(*lines, sigenCD, syuruiCD, kikanCD, 0, start, end, items);
        lines->back()->Pattern.PatternKbn = 1;  // every week
        lines->back()->Pattern.WeekDay = weekday;  // 1 Monday ... 7 Sunday
    };
    if (kind == 0) {
        for (int weekday : {1, 3, 5})
            weekly(110, 10, 101, weekday, "09:00", "09:45", {});
        for (int weekday : {2, 4})
            weekly(300, 10, 102, weekday, "09:30", "16:45", {"20"});
    } else {
        for (int weekday : {2, 5})
            weekly(110, 20, 301, weekday, "10:00", "11:00", {});
    }
    return lines;
}

// How a run loads its recipients.
enum class Loading { Batched, OneByOne };

// The demonstration database on one engine with kRecipients more recipients, the master of
// the month and the recipients' lines: built once for every benchmark of the program.
class MonthlyRun {
public:
    // Messages go to the program's scripted message service.
    MonthlyRun(db::EngineKind engine, const ui::ScriptedMessageService& messages)
        : m_messages(messages), m_demonstration(engine)
    {
        if (!m_demonstration.creationError().isEmpty())
            throw std::runtime_error(m_demonstration.creationError().toStdString());
        m_query = std::make_unique<db::Query>(database());
        m_batch = std::make_unique<carecalc::RecipientMonthBatch>(*m_query, kMonth, 0);
        addRecipients();

        db::Query second(database());
        if (!fGetMasterInfo(*m_query, second, m_master) || !fGetSigenTukiSanteiList(*m_query, m_master, kMonth))
            throw std::runtime_error("the master did not load");
        checkTemplates();
    }

    db::Database& database() { return m_demonstration.database(); }
    db::Query& query() { return *m_query; }
    TMasterInfo& master() { return m_master; }
    std::vector<Recipient>& recipients() { return m_recipients; }

    void setLoading(Loading loading) { m_loading = loading; }

    // Loads and calculates one recipient's month; throws with the reason when it fails.
    void calculate(std::size_t index)
    {
        Recipient& recipient = m_recipients.at(index);
        TRiyosyaInfo riyosya;
        load(index, riyosya);
        TSyukeiInfo summary;
        if (!fCalcSantei(riyosya, m_master, &summary, *recipient.lines, kMonth))
            throw std::runtime_error("fCalcSantei failed for " + recipient.id.toStdString());
        benchmark::DoNotOptimize(summary.FutanSogaku);
    }

    // Loads the recipient, expands the weekly plan into the month, calculates it and makes
    // the usage-slip attachment; returns the number of dated lines.
    std::size_t expandAndAttach(std::size_t index)
    {
        Recipient& recipient = m_recipients.at(index);
        TRiyosyaInfo riyosya;
        load(index, riyosya);
        TOwnedList<TTimeData> month;
        pOpenSyukanToGekkan(*recipient.weeklyPlan, m_master, riyosya, kMonth,
                            kMonth + rtl::daysInMonth(kMonth) - 1, 0, {1, 2, 3, 4, 5}, month);
        for (const auto& line : month)
            line->SyukeiTaisyo = 1;
        TSyukeiInfo summary;
        if (!fCalcSantei(riyosya, m_master, &summary, month, kMonth))
            throw std::runtime_error("fCalcSantei failed for " + recipient.id.toStdString());
        TSyukeiInfo attachment;
        TOwnedList<TSyukeiInfo> offices;
        if (!fMakeBetuPrint(m_master, summary, riyosya, month, attachment, offices))
            throw std::runtime_error("fMakeBetuPrint failed for " + recipient.id.toStdString());
        benchmark::DoNotOptimize(attachment.FutanSogaku);
        return month.size();
    }

private:
    // A batched run reads the batch of the recipient when it comes to the batch's first one.
    void load(std::size_t index, TRiyosyaInfo& riyosya)
    {
        const Recipient& recipient = m_recipients.at(index);
        riyosya.NinteiSeqNo = -1;
        bool loaded = false;
        if (m_loading == Loading::Batched) {
            if (index % kBatchSize == 0) {
                QStringList ids;
                for (std::size_t i = index; i < std::min(m_recipients.size(), index + kBatchSize); ++i)
                    ids << m_recipients[i].id;
                if (!m_batch->read(ids))
                    throw std::runtime_error("the batch did not read");
            }
            loaded = m_batch->load(recipient.id, riyosya);
        } else {
            loaded = fGetRiyosyaInfo(*m_query, recipient.id, riyosya, kMonth, 0, 0);
        }
        if (!loaded)
            throw std::runtime_error("loading failed for " + recipient.id.toStdString());
    }

    // Copies every row of the two demonstration recipients, in each table that keys rows by
    // recipient, under new recipient IDs: all in one transaction.
    void addRecipients()
    {
        const QString templates[] = {storedId(1), storedId(2)};
        QStringList copies;
        db::Query columns(database());
        for (const QString& table : database().tableNames()) {
            columns.setSql(QStringLiteral("select * from %1 where 1 = 0").arg(table));
            columns.open();
            const QStringList names = columns.fieldNames();
            columns.close();
            QString key;
            for (const QString& candidate : {QStringLiteral("ＩＤ番号"), QStringLiteral("利用者ID")}) {
                if (names.contains(candidate))
                    key = candidate;
            }
            if (key.isEmpty() || !benchsupport::copiedPerRecipient(table))
                continue;
            QStringList selected;
            for (const QString& name : names)
                selected << (name == key ? QStringLiteral(":NewID") : name);
            copies << QStringLiteral("insert into %1 (%2) select %3 from %1 where %4 = :TemplateID")
                          .arg(table, names.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")), key);
        }

        // A table at a time, so that its statement is prepared once and not again for every
        // recipient (there are more tables than prepared statements kept).
        database().startTransaction();
        db::Query insert(database());
        for (const QString& copy : copies) {
            insert.setSql(copy);
            for (int index = 0; index < kRecipients; ++index) {
                insert.parameter(QStringLiteral("NewID")).setText(storedId(1000000 + index));
                insert.parameter(QStringLiteral("TemplateID")).setText(templates[index % 2]);
                insert.execute();
            }
        }
        database().commit();
        for (int index = 0; index < kRecipients; ++index) {
            const int kind = index % 2;
            m_recipients.push_back({storedId(1000000 + index),
                                    kind == 0 ? visitAndDayServiceMonth() : visitAndShortStayMonth(), weeklyPlan(kind)});
        }
    }

    // Both kinds of month must calculate every line to units, else the numbers mean nothing.
    void checkTemplates()
    {
        for (std::size_t index = 0; index < 2; ++index) {
            const Recipient& recipient = m_recipients.at(index);
            calculate(index);
            for (const auto& line : *recipient.lines) {
                if (line->Tensu <= 0) {
                    throw std::runtime_error("a line of " + recipient.id.toStdString() + " on day "
                                             + std::to_string(int(line->Date - kMonth) + 1)
                                             + " has no units");
                }
            }
        }
        // June 2024 has four of each weekday from Monday to Friday: 12 days of visits and 8 of
        // day service for the first plan, 8 days of household help for the second.
        if (expandAndAttach(0) != 20 || expandAndAttach(1) != 8)
            throw std::runtime_error("a weekly plan did not expand to its days of the month");
        if (!m_messages.messages().empty())
            throw std::runtime_error("a message was shown: " + m_messages.lastMessage().text.toStdString());
    }

    const ui::ScriptedMessageService& m_messages;
    calctest::DemonstrationDatabase m_demonstration;
    std::unique_ptr<db::Query> m_query;
    std::unique_ptr<carecalc::RecipientMonthBatch> m_batch;
    Loading m_loading = Loading::Batched;
    TMasterInfo m_master;
    std::vector<Recipient> m_recipients;
};

// The per-recipient-month counters of a run of `months` recipient-months.
void reportPerMonth(benchmark::State& state, MonthlyRun& run, qint64 statementsBefore, double months)
{
    state.counters["queries"] =
        benchmark::Counter(double(run.database().executedStatements() - statementsBefore) / months);
    state.SetItemsProcessed(int64_t(months));
}

// One recipient-month per iteration, walking through the recipients from the first.
template <class Step>
void EachRecipientMonth(benchmark::State& state, MonthlyRun& run, Loading loading, Step step)
{
    run.setLoading(loading);
    const std::size_t recipients = run.recipients().size();
    const qint64 statementsBefore = run.database().executedStatements();
    const db::ReadTransaction reads(run.database());
    std::size_t next = 0;
    for (auto _ : state) {
        try {
            step(run, next);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        next = (next + 1) % recipients;
    }
    reportPerMonth(state, run, statementsBefore, double(state.iterations()));
}

// The month's lines as given: load and calculate.
void RecipientMonth(benchmark::State& state, MonthlyRun* run, Loading loading)
{
    EachRecipientMonth(state, *run, loading, [](MonthlyRun& r, std::size_t index) { r.calculate(index); });
}

// From the weekly plan: expansion, calculation and the usage-slip attachment.
void ExpandedMonthWithAttachment(benchmark::State& state, MonthlyRun* run, Loading loading)
{
    EachRecipientMonth(state, *run, loading, [](MonthlyRun& r, std::size_t index) { r.expandAndAttach(index); });
}

// Every recipient of the database once: the whole month's run.
void WholeMonth(benchmark::State& state, MonthlyRun* run, Loading loading)
{
    run->setLoading(loading);
    const std::size_t recipients = run->recipients().size();
    const qint64 statementsBefore = run->database().executedStatements();
    const db::ReadTransaction reads(run->database());
    for (auto _ : state) {
        try {
            for (std::size_t index = 0; index < recipients; ++index)
                run->calculate(index);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    const double months = double(state.iterations()) * double(recipients);
    state.counters["recipient_months"] = benchmark::Counter(double(recipients));
    reportPerMonth(state, *run, statementsBefore, months);
}

// The runs of one engine, named with its name.
void registerRuns(MonthlyRun* run, const std::string& engine)
{
    for (const auto& [loading, suffix] : {std::pair{Loading::Batched, ""}, std::pair{Loading::OneByOne, "OneByOne"}}) {
        benchmark::RegisterBenchmark(("RecipientMonth" + std::string(suffix) + "/" + engine).c_str(), RecipientMonth, run, loading)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ExpandedMonthWithAttachment" + std::string(suffix) + "/" + engine).c_str(),
                                     ExpandedMonthWithAttachment, run, loading)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("WholeMonth" + std::string(suffix) + "/" + engine).c_str(), WholeMonth, run, loading)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runPerEngine<MonthlyRun>(argc, argv, "calc_monthly_benchmark", registerRuns);
}
