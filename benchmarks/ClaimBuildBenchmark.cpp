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
#include "benchmarks/ClaimMonthRun.h"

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
// thousand at a time with their plans of the month, and each claim takes its recipient and
// plans from those rows. Each claim is made over its header alone: the make reads what the
// claim holds and deletes nothing. The demonstration
// database is grown to ten thousand recipients, each a copy of one of two demonstration
// recipients with a June 2024 schedule: visit care and day service at office 1 (form 1), or a
// week of short stay at office 2 (form 2). The claim check's record writers belong to the
// claim issuance module; here they pass every claim.
//
// Reported: the time of the whole month and, per recipient-month, the time and the statements
// run on the database (counter "queries"). On the embedded engine, and on the PostgreSQL server
// named by TESSIVANE_TEST_POSTGRES when it is set.

namespace {

using benchsupport::ClaimMonth;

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
                // Wall time: on the server most of a month's build waits on round trips.
                ->UseRealTime()
                ->Iterations(1);
        });
}
