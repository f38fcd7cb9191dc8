#include "calc/MasterCache.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "modules/claims/claimbuild/ClaimBuildRun.h"
#include "modules/claims/engine/ClaimDataCheck.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include "benchmarks/EngineBenchmarks.h"
#include "benchmarks/GeneratedClaimMonth.h"

#include <benchmark/benchmark.h>

#include <QHash>

#include <algorithm>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

// A month's claim data creation as an office runs it at the month's end: the creation run
// over the organisations of two offices, in one transaction, for ten thousand recipients. The
// demonstration database is grown to ten thousand recipients, each a copy of one of two
// demonstration recipients with a June 2024 schedule: visit care at 101 and day service at 102
// of office 1 (form 1), or a week of short stay at 202 of office 2 (form 2); both are planned
// by the care-planning agency 103 of office 1. The run is given 101, 202 and 103: each
// recipient's statement, and the care-plan fee (form 6) and benefit-management slip (form 12)
// of every recipient. The claim check's record writers belong to the claim file module;
// here they pass every claim.
//
// Reported: the time of the whole month and, per recipient-month, the time and the statements
// run on the database (counter "queries"), with the claims made. On the embedded engine, and
// on the PostgreSQL server named by TESSIVANE_TEST_POSTGRES when it is set. The goals: the
// month within 10 s on the embedded engine and 30 s on the server, at most 30 statements per
// recipient-month. CLAIM_DATA_STATEMENTS=1 prints the statements run most often; 2 also prints
// every statement as it runs (with CLAIM_BUILD_RECIPIENTS=2, what one claim of each form runs).

namespace {

class NoProgress : public TClaimBuildProgress {
public:
    void SetProgress(int, int, int, int, const QString&, const QString&) override {}
    bool Cancelled() override { return false; }
};

class CreationMonth {
public:
    CreationMonth(db::EngineKind engine, const ui::ScriptedMessageService& messages)
        : m_messages(messages), m_world(engine)
    {
        m_context.stSystemTable = QStringLiteral("ＺＸシステム情報");
        m_world.execute(QStringLiteral("update BASIC.S職員担当利用者 set 保険給付区分 = '1'"));
        m_recipients = static_cast<int>(m_world.generate(benchsupport::claimRecipientCount(), true).size());
        db::Query first(database());
        db::Query second(database());
        if (!fGetMasterInfo(first, second, m_master))
            throw std::runtime_error("the master did not load");
    }

    db::Database& database() { return m_world.database(); }
    int recipients() const { return m_recipients; }

    // Runs the month; throws when it does not commit or shows a message.
    void run()
    {
        benchsupport::PassingWriters writers;
        NoProgress progress;
        TClaimBuildRun creation(database(), m_master, m_context, writers, progress, rtl::encodeDate(2024, 7, 10));
        if (creation.Run(benchsupport::GeneratedClaimMonth::ClaimMonth,
                         {{101, QStringLiteral("訪問介護")}, {202, QStringLiteral("短期生活")}, {103, QStringLiteral("居宅支援")}})
            != TClaimBuildEnd::Committed)
            throw std::runtime_error("the run did not commit: " + m_messages.lastMessage().text.toStdString());
        if (!m_messages.messages().empty())
            throw std::runtime_error("a message was shown: " + m_messages.lastMessage().text.toStdString());
    }

    qint64 count(const QString& sql)
    {
        db::Query select(database());
        select.setSql(sql);
        select.open();
        return select.field(0).asInteger();
    }

private:
    const ui::ScriptedMessageService& m_messages;
    benchsupport::GeneratedClaimMonth m_world;
    TMasterInfo m_master;
    THostFuncParam m_context;
    int m_recipients = 0;
};

void WholeMonth(benchmark::State& state, CreationMonth* month)
{
    QHash<QString, int> texts;
    const int listing = qEnvironmentVariableIntValue("CLAIM_DATA_STATEMENTS");
    const bool listStatements = listing >= 1;
    if (listStatements)
        month->database().setStatementHook([&](const QString& sql) {
            ++texts[sql.left(110)];
            if (listing == 2)
                std::fprintf(stderr, "statement: %s\n", qPrintable(sql.left(160)));
        });
    const double statements = benchsupport::statementsOf(state, month->database(), [&] { month->run(); });
    month->database().setStatementHook({});
    const double recipientMonths = double(state.iterations()) * double(month->recipients());
    state.counters["recipient_months"] = benchmark::Counter(double(month->recipients()));
    state.counters["queries"] = benchmark::Counter(statements / recipientMonths);
    state.counters["seconds_per_month"] =
        benchmark::Counter(recipientMonths, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["claims"] = benchmark::Counter(double(month->count(QStringLiteral("select count(*) from RECEIPT.利用者請求情報"))));
    state.counters["lines"] = benchmark::Counter(double(month->count(QStringLiteral("select count(*) from RECEIPT.明細情報"))));
    if (listStatements) {
        QList<std::pair<int, QString>> sorted;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            sorted.append({it.value(), it.key()});
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int index = 0; index < std::min<int>(40, sorted.size()); ++index)
            std::fprintf(stderr, "%8d  %s\n", sorted[index].first, qPrintable(sorted[index].second));
    }
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runPerEngine<CreationMonth>(
        argc, argv, "claim_data_creation_benchmark", [](CreationMonth* month, const std::string& name) {
            benchmark::RegisterBenchmark(("WholeMonth/" + name).c_str(), WholeMonth, month)
                ->Unit(benchmark::kSecond)
                // The office waits for the run's wall time: on the server most of it is
                // spent waiting on round trips, not on this process's CPU.
                ->UseRealTime()
                ->Iterations(1);
        });
}
