#include "benchmarks/EngineBenchmarks.h"

#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/business/recipients/tests/RecipientFixture.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/host/tests/TestHost.h"

#include "platform/db/Database.h"


#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

// Loading complete recipients, as screens and other modules load them one at a time:
// a thousand recipients, each with every child record (family, two certifications with
// their limits, benefit rate, public expense, high-cost limit, reductions, usage at four
// organisations, special admission, two illnesses, two accounts and a face photo), are
// loaded in one read transaction. Reported per recipient: the time (the benchmark's time
// per iteration) and the statements run on the database (counter "queries").
//
// Run on the embedded engine, and on the PostgreSQL server named by
// TESSIVANE_TEST_POSTGRES when it is set (the suffix names the engine).

namespace {

constexpr int kRecipients = 1000;

QString recipientId(int number)
{
    return QStringLiteral("R%1").arg(number, 6, 10, QLatin1Char('0'));
}

// A host on a fresh database holding the recipients.
std::unique_ptr<testhost::TestHost> preparedHost(db::EngineKind engine)
{
    auto host = std::make_unique<testhost::TestHost>(engine);
    if (!host->available())
        return nullptr;
    host->loadSchema(QStringLiteral("BASIC"));
    recipientstest::seedOrganisations(*host);
    db::Database& database = host->database();
    database.startTransaction();
    for (int number = 0; number < kRecipients; ++number) {
        TZBRiyosyaB person;
        person.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(recipientId(number));
        recipientstest::fillComplete(person, number);
        if (!person.SaveToDB()) {
            database.rollback();
            throw std::runtime_error("a recipient could not be saved");
        }
    }
    database.commit();
    return host;
}

void loadRecipients(benchmark::State& state, db::EngineKind engine)
{
    std::unique_ptr<testhost::TestHost> host;
    try {
        host = preparedHost(engine);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    if (!host) {
        state.SkipWithError("engine not available");
        return;
    }
    db::Database& database = host->database();
    qint64 statements = 0;
    qint64 recipients = 0;
    for (auto _ : state) {
        db::ReadTransaction read(database);
        const qint64 before = database.executedStatements();
        for (int number = 0; number < kRecipients; ++number) {
            TZBRiyosyaB person;
            person.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(recipientId(number));
            if (!person.LoadFromDB()) {
                state.SkipWithError("a recipient could not be loaded");
                return;
            }
            benchmark::DoNotOptimize(person.KaigoJyohoList->Count());
        }
        statements += database.executedStatements() - before;
        recipients += kRecipients;
    }
    state.SetItemsProcessed(recipients);
    state.counters["queries"] = benchmark::Counter(static_cast<double>(statements) / static_cast<double>(recipients));
    state.counters["ms/recipient"] = benchmark::Counter(static_cast<double>(recipients), benchmark::Counter::kIsRate |
                                                                                          benchmark::Counter::kInvert);
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runRegistered(argc, argv, [] {
        benchsupport::registerOnEngines("LoadCompleteRecipients", loadRecipients, benchmark::kMillisecond, 3);
    });
}
