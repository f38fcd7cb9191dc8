#include "calc/MasterCache.h"
#include "calc/MasterLoaders.h"
#include "calc/RecipientLoader.h"
#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "framework/host/HostFuncParam.h"
#include "plans/monthlyplans/ZHGekkanViewA.h"
#include "plans/schedules/PerDiemDays.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QElapsedTimer>
#include <QHash>
#include <QScopeGuard>

#include "benchmarks/EngineBenchmarks.h"
#include "benchmarks/RecipientCopies.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

// The home-care months of 1,000 recipients at organisation 101 (visit care): each
// recipient's month holds twelve done visits of 身体介護 (Mondays, Wednesdays and Fridays,
// the first with the first-visit addition), a planned visit, a cancelled one, an unplanned
// actual with an item and a charge line. One iteration loads every month (the recipient
// priced, the lines sorted into their sub-lists and totalled), then saves it back, each
// recipient in a transaction of its own, rolled back whole when it fails. As a run over the
// office's month works, the recipients' rows and per-diem days are read ahead once for all of
// them (that read counted), and the month's unit prices and shared master rows are read once.
//
// Reported: the time per iteration and the statements run on the database (counter
// "queries_per_month"). Made on the embedded engine, and on the PostgreSQL server named by
// TESSIVANE_TEST_POSTGRES when set. MONTHLY_PLAN_STATEMENTS=1 prints the statements run most
// often.

namespace {

constexpr int kRecipients = 1000;
const rtl::TDateTime kMonth = rtl::encodeDate(2024, 6, 1);

QString storedId(int index)
{
    return QString::number(1000000 + index)
        .rightJustified(7, QLatin1Char('0'))
        .leftJustified(15, QLatin1Char('*'));
}

class PlanMonths
{
public:
    PlanMonths(db::EngineKind engine, const ui::ScriptedMessageService &messages)
        : m_messages(messages), m_demonstration(engine)
    {
        if (!m_demonstration.creationError().isEmpty())
            throw std::runtime_error(m_demonstration.creationError().toStdString());
        m_query = std::make_unique<db::Query>(database());
        db::Query second(database());
        if (!fGetMasterInfo(*m_query, second, m_master))
            throw std::runtime_error("the master did not load");
        m_unit = std::make_unique<TCarecalcUnit>(*m_query, m_master, 110);
        // The session's database, as the loaded months' guards read it.
        m_session.clDatabase = &database();
        m_session.clQuery1 = m_query.get();
        gFuncParam = &m_session;
        addRecipients();
        writeMonths();
        if (!m_messages.messages().empty())
            throw std::runtime_error("a message was shown: " + m_messages.lastMessage().text.toStdString());
    }

    ~PlanMonths() { gFuncParam = nullptr; }
    PlanMonths(const PlanMonths &) = delete;
    PlanMonths &operator=(const PlanMonths &) = delete;

    db::Database &database() { return m_demonstration.database(); }

    // Every month loaded, totalled and saved back; the lines handled.
    int loadTotalAndSave()
    {
        // The session is the host's while this engine's months run: the loaded months'
        // guards read through it, and every engine's run is made before any of them runs.
        TFuncParam *const before = gFuncParam;
        gFuncParam = &m_session;
        const auto restore = qScopeGuard([before] { gFuncParam = before; });
        int lines = 0;
        // The month's master rows the recipients' loads share, read once for the office's month.
        carecalc::RecipientMonthMasters masters(kMonth);
        carecalc::SigenTankaMonths prices;
        carecalc::RecipientMonthBatch recipients(*m_query, kMonth, 110);
        schedules::PerDiemMonthRows perDiem(QStringLiteral("HOMECARE"), rtl::toMonthKey(kMonth), 101);
        QStringList ids;
        for (int index = 0; index < kRecipients; ++index)
            ids << storedId(index);
        database().startTransaction();
        const bool read = recipients.read(ids) && perDiem.read(*m_query, ids);
        database().commit();
        if (!read)
            throw std::runtime_error("the office's recipients were not read");
        m_unit->SetMonthMasters(&masters);
        m_unit->SetPriceMonths(&prices);
        m_unit->SetRecipientRows(&recipients);
        m_unit->SetPerDiemRows(&perDiem);
        const auto unset = qScopeGuard([this] {
            m_unit->SetMonthMasters(nullptr);
            m_unit->SetPriceMonths(nullptr);
            m_unit->SetRecipientRows(nullptr);
            m_unit->SetPerDiemRows(nullptr);
        });
        for (int index = 0; index < kRecipients; ++index) {
            TZHGekkanViewR view;
            view.SetCalcUnit(m_unit.get());
            setKey(*view.ZXOpenKey(), index);
            database().startTransaction();
            // A failed month is rolled back whole: no statement is undone alone.
            const db::AllOrNothing allOrNothing(database());
            if (!view.LoadFromDB() || !view.SaveToDB()) {
                database().rollback();
                throw std::runtime_error("the month of recipient " + std::to_string(index) + " failed");
            }
            database().commit();
            if (view.JissekiList()->TanniTotal()->Number() <= 0)
                throw std::runtime_error("a month was not priced");
            lines += view.GekkanTimeList()->Count();
        }
        return lines;
    }

private:
    static void setKey(TZXOpenKey &key, int index)
    {
        key.ZXRiyosyaID()->SetRiyosyaID(storedId(index).left(7));
        key.ZXKikanID()->SetKikanID(101);
        key.ZXKikanID()->SetSigenCD(110);
        key.ZXKikanID()->SetJigyosyoCD(1);
        key.ZXMonthDate()->SetDate(kMonth);
    }

    // Copies every row of demonstration recipient 0000001, in each table that keys rows by
    // recipient, under new recipient IDs.
    void addRecipients()
    {
        QStringList copies;
        db::Query columns(database());
        for (const QString &table : database().tableNames()) {
            columns.setSql(QStringLiteral("select * from %1 where 1 = 0").arg(table));
            columns.open();
            const QStringList names = columns.fieldNames();
            columns.close();
            QString key;
            for (const QString &candidate : {QStringLiteral("ＩＤ番号"), QStringLiteral("利用者ID")}) {
                if (names.contains(candidate))
                    key = candidate;
            }
            if (key.isEmpty() || !benchsupport::copiedPerRecipient(table))
                continue;
            QStringList selected;
            for (const QString &name : names)
                selected << (name == key ? QStringLiteral(":NewID") : name);
            copies << QStringLiteral("insert into %1 (%2) select %3 from %1 where %4 = :TemplateID")
                          .arg(table, names.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")),
                               key);
        }
        database().startTransaction();
        db::Query insert(database());
        for (int index = 0; index < kRecipients; ++index) {
            for (const QString &copy : copies) {
                insert.setSql(copy);
                insert.parameter(QStringLiteral("NewID")).setText(storedId(index));
                insert.parameter(QStringLiteral("TemplateID")).setText(QStringLiteral("0000001********"));
                insert.execute();
            }
        }
        database().commit();
    }

    TZHGekkanTime *addLine(TZHGekkanView &view, int index, int dayOfMonth, const QString &status)
    {
        auto *line = zx::zx_cast<TZHGekkanTime>(view.GekkanTimeList()->ZXAdd());
        setKey(*line->ZXOpenKey(), index);
        line->ZXTimePattern()->PatternKbn = 2;
        line->ZXTimePattern()->BaseDate()->SetDate(kMonth + dayOfMonth - 1);
        line->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0900"));
        line->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("1000"));
        line->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        line->StartTimeEdaNO()->SetNumber(1);
        line->HokenKbn()->SetText(QStringLiteral("1"));
        line->ServiceStatus()->SetText(status);
        return line;
    }

    void writeMonths()
    {
        // June 2024: Mondays, Wednesdays and Fridays from the 3rd.
        const int visits[] = {3, 5, 7, 10, 12, 14, 17, 19, 21, 24, 26, 28};
        for (int index = 0; index < kRecipients; ++index) {
            TZHGekkanViewR view;
            view.SetCalcUnit(m_unit.get());
            setKey(*view.ZXOpenKey(), index);
            for (int day : visits) {
                TZHGekkanTime *line = addLine(view, index, day, QStringLiteral("2"));
                if (day == 3)
                    line->SanteiKomokuSelList()->SetStrings({QStringLiteral("10")});
                line->YoteiToJisseki();
            }
            addLine(view, index, 25, QStringLiteral("1"));
            addLine(view, index, 27, QStringLiteral("3"));
            TZHGekkanTime *unplanned = addLine(view, index, 15, QStringLiteral("4"));
            unplanned->ZXTimePatternJ()->BaseDate()->SetDate(kMonth + 14);
            unplanned->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("1400"));
            unplanned->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1500"));
            unplanned->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
            unplanned->SanteiKomokuSelListJ()->SetStrings({QStringLiteral("10")});
            TZHGekkanTime *charge = addLine(view, index, 20, QStringLiteral("2"));
            charge->KaigoNaiyoKbn()->SetText(QStringLiteral("999"));
            charge->SanteiKomokuSelList()->SetStrings({QStringLiteral("9001")});
            charge->Kingaku()->SetNumber(500);
            database().startTransaction();
            if (!view.SaveToDB()) {
                database().rollback();
                throw std::runtime_error("a month could not be written");
            }
            database().commit();
        }
    }

    const ui::ScriptedMessageService &m_messages;
    calctest::DemonstrationDatabase m_demonstration;
    std::unique_ptr<db::Query> m_query;
    TMasterInfo m_master;
    std::unique_ptr<TCarecalcUnit> m_unit;
    THostFuncParam m_session;
};

void LoadTotalAndSaveMonths(benchmark::State &state, PlanMonths *months)
{
    int lines = 0;
    QHash<QString, int> texts;
    const bool listStatements = qEnvironmentVariableIntValue("MONTHLY_PLAN_STATEMENTS") >= 1;
    if (listStatements)
        months->database().setStatementHook([&](const QString &sql) { ++texts[sql.left(110)]; });
    QElapsedTimer clock;
    clock.start();
    const double statements =
        benchsupport::statementsOf(state, months->database(), [&] { lines = months->loadTotalAndSave(); });
    months->database().setStatementHook({});
    if (listStatements) {
        QList<std::pair<int, QString>> sorted;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            sorted.append({it.value(), it.key()});
        std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (int index = 0; index < std::min<int>(40, sorted.size()); ++index)
            std::fprintf(stderr, "%8d  %s\n", sorted[index].first, qPrintable(sorted[index].second));
    }
    state.counters["lines"] = benchmark::Counter(double(lines));
    state.counters["queries_per_month"] =
        benchmark::Counter(statements / (double(state.iterations()) * kRecipients));
    state.counters["ms_per_month"] =
        benchmark::Counter(double(clock.elapsed()) / (double(state.iterations()) * kRecipients));
}

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runPerEngine<PlanMonths>(
        argc, argv, "monthly_plan_benchmark", [](PlanMonths *run, const std::string &name) {
            benchmark::RegisterBenchmark(("LoadTotalAndSaveMonths/" + name).c_str(), LoadTotalAndSaveMonths,
                                         run)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        });
}
