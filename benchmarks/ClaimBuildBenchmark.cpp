#include "calc/CareCalc.h"
#include "calc/RecipientLoader.h"
#include "framework/core/FuncParam.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/zxcommon/ZXcommon.h"

#include "benchmarks/EngineBenchmarks.h"
#include "benchmarks/GeneratedClaimMonth.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

// A month's claims of a care provider: for ten thousand recipient-months, the claim header
// written as the creation run writes it, then the claim made through the claim object (the
// institution, the certificate period, the recipient, the schedule priced through the
// calculation library, the statement built, written, read back, recalculated, saved and
// checked), all in one transaction. As a month's run does, the recipients are read ahead a
// thousand at a time, and each claim takes its recipient from those rows. The demonstration
// database is grown to ten thousand recipients, each a copy of one of two demonstration
// recipients with a June 2024 schedule: visit care and day service at office 1 (form 1), or a
// week of short stay at office 2 (form 2). The claim check's record writers belong to the
// claim issuance module; here they pass every claim.
//
// Reported: the time of the whole month and, per recipient-month, the time and the statements
// run on the database (counter "queries"). On the embedded engine, and on the PostgreSQL server
// named by TESSIVANE_TEST_POSTGRES when it is set.

namespace {

constexpr int kClaimMonth = benchsupport::GeneratedClaimMonth::ClaimMonth;
constexpr int kServiceMonth = benchsupport::GeneratedClaimMonth::ServiceMonth;

struct Claim {
    QString id;
    int office = 0;
    int form = 0;
    QString hihokenNo;
};

class ClaimMonth {
public:
    ClaimMonth(db::EngineKind engine, const ui::ScriptedMessageService& messages)
        : m_messages(messages), m_world(engine)
    {
        for (auto* q : {&m_query, &m_query2, &m_query3, &m_logQuery, &m_readAheadQuery})
            q->setDatabase(&database());
        m_context.stSystemTable = QStringLiteral("ＺＸシステム情報");
        for (const benchsupport::GeneratedRecipient& recipient :
             m_world.generate(benchsupport::claimRecipientCount(), false))
            m_claims.push_back(recipient.Template == 0 ? Claim{recipient.Id, 1, 1, QStringLiteral("0000012345")}
                                                       : Claim{recipient.Id, 2, 2, QStringLiteral("0000023456")});
        db::Query second(database());
        if (!fGetMasterInfo(m_query, second, m_master))
            throw std::runtime_error("the master did not load");
        for (int office : {1, 2}) {
            if (!fSaveJigyosyoInfo(m_query, kClaimMonth, kServiceMonth, office, false))
                throw std::runtime_error("the office rows were not written");
        }
    }

    db::Database& database() { return m_world.database(); }
    std::size_t size() const { return m_claims.size(); }

    // Writes the claim's header and makes the claim; throws when it fails. The first claim of
    // every thousand reads the recipients of the thousand ahead.
    void make(std::size_t index)
    {
        constexpr std::size_t ahead = carecalc::RecipientMonthBatch::MaxRecipients;
        if (index % ahead == 0) {
            QStringList ids;
            for (std::size_t next = index; next < std::min(index + ahead, m_claims.size()); ++next)
                ids << zxcommon::fChrKeyGet(m_claims[next].id, 15);
            if (!m_readAhead.read(ids))
                throw std::runtime_error("the recipients were not read ahead");
        }
        const Claim& claim = m_claims.at(index);
        TKaigoSeikyu claimObject(m_master, m_hoken, m_context, m_check, m_logQuery, kClaimMonth, claim.office);
        claimObject.SetSeikyuKey(kServiceMonth, claim.id, -1, claim.form, claim.hihokenNo, 1, false);
        claimObject.SetRecipientRows(&m_readAhead);
        TRiyosyaSkInfo header(m_hoken);
        if (!header.fSaveRiyosyaSeikyuInfo(m_query, true, claimObject.ClaimKey(), 1, 1, false)
            || !claimObject.MakeSeikyu(m_query, m_query2, m_query3))
            throw std::runtime_error("the claim of " + claim.id.toStdString() + " was not made");
        if (!m_messages.messages().empty())
            throw std::runtime_error("a message was shown: " + m_messages.lastMessage().text.toStdString());
    }

    // The claim rows written so far.
    qint64 lines()
    {
        db::Query count(database());
        count.setSql(QStringLiteral("select count(*) from RECEIPT.明細情報"));
        count.open();
        return count.field(0).asInteger();
    }

private:
    const ui::ScriptedMessageService& m_messages;
    benchsupport::GeneratedClaimMonth m_world;
    db::Query m_query;
    db::Query m_query2;
    db::Query m_query3;
    db::Query m_logQuery;
    db::Query m_readAheadQuery;
    carecalc::RecipientMonthBatch m_readAhead{m_readAheadQuery, benchsupport::GeneratedClaimMonth::firstDay(), 0};
    TMasterInfo m_master;
    THokenInfo m_hoken;
    TFuncParam m_context;
    benchsupport::PassingWriters m_writers;
    TSeikyuDataCheck m_check{m_hoken, m_writers};
    std::vector<Claim> m_claims;
};

// Every recipient-month once, in one transaction: the whole month's claims.
void WholeMonth(benchmark::State& state, ClaimMonth* run)
{
    const double statements = benchsupport::statementsOf(state, run->database(), [&] {
        run->database().startTransaction();
        try {
            for (std::size_t index = 0; index < run->size(); ++index)
                run->make(index);
        } catch (...) {
            run->database().rollback();
            throw;
        }
        run->database().commit();
    });
    const double months = double(state.iterations()) * double(run->size());
    state.counters["recipient_months"] = benchmark::Counter(double(run->size()));
    state.counters["queries"] = benchmark::Counter(statements / months);
    state.counters["seconds_per_month"] = benchmark::Counter(double(state.iterations()) * double(run->size()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["lines"] = benchmark::Counter(double(run->lines()));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runPerEngine<ClaimMonth>(
        argc, argv, "claim_build_benchmark", [](ClaimMonth* run, const std::string& name) {
            benchmark::RegisterBenchmark(("WholeMonth/" + name).c_str(), WholeMonth, run)
                ->Unit(benchmark::kSecond)
                ->Iterations(1);
        });
}
