#pragma once

// What the benchmark programs over the two database engines share: a screen and an
// installation home of their own, the scripted message service answering for the person, one
// run object per engine (the server's left out when no test server is named), and the
// statements a timed loop makes the database run.

#include "platform/db/Database.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace benchsupport {

inline std::string engineName(db::EngineKind engine)
{
    return engine == db::EngineKind::SQLite ? "SQLite" : "PostgreSQL";
}

// Runs `body` once per iteration; an exception ends the benchmark with its message. Gives the
// statements the database ran over all the iterations.
template <class Body>
double statementsOf(benchmark::State& state, db::Database& database, Body&& body)
{
    const qint64 before = database.executedStatements();
    for (auto _ : state) {
        try {
            body();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    return double(database.executedStatements() - before);
}

// The main of a program whose runs are made once per engine: a `Run` is made from the engine
// and the message service, and `registerRuns(Run*, engine name)` registers its benchmarks.
// A run that cannot be made ends the program with its message and status 1.
template <class Run, class Register>
int runPerEngine(int argc, char** argv, const char* program, Register&& registerRuns)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const QTemporaryDir runtime;
    const QTemporaryDir home;
    if (!std::getenv("XDG_RUNTIME_DIR"))
        ::setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    ::setenv("TESSIVANE_HOME", home.path().toLocal8Bit().constData(), 1);
    QApplication application(argc, argv);

    benchmark::Initialize(&argc, argv);
    ui::ScriptedMessageService messages;
    const ui::ScopedMessageService guard(messages);
    // Declared after the application and the service: the runs go before either.
    std::vector<std::unique_ptr<Run>> runs;
    try {
        for (const db::EngineKind engine : {db::EngineKind::SQLite, db::EngineKind::PostgreSQL}) {
            if (engine == db::EngineKind::PostgreSQL && !db::testing::testServer()) {
                std::fprintf(stderr, "%s: %s is not set: the server's runs are left out\n", program,
                             db::testing::postgresVariable);
                continue;
            }
            runs.push_back(std::make_unique<Run>(engine, messages));
            registerRuns(runs.back().get(), engineName(engine));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Registers the body as "name/SQLite" and, when a test server is named, "name/PostgreSQL",
// each timed AIterations times in real time, shown in AUnit.
inline void registerOnEngines(const std::string& AName, void (*ABody)(benchmark::State&, db::EngineKind),
                              benchmark::TimeUnit AUnit = benchmark::kMillisecond, int AIterations = 1)
{
    for (const db::EngineKind engine : {db::EngineKind::SQLite, db::EngineKind::PostgreSQL}) {
        if (engine == db::EngineKind::PostgreSQL && !db::testing::testServer())
            continue;
        benchmark::RegisterBenchmark((AName + '/' + engineName(engine)).c_str(),
                                     [ABody, engine](benchmark::State& state) { ABody(state, engine); })
            ->Unit(AUnit)
            ->UseRealTime()
            ->Iterations(AIterations);
    }
}

// The main of a program whose benchmarks make their own database: a screen, a runtime
// folder and an installation home of its own, then what ARegister registered is run.
inline int runRegistered(int argc, char** argv, const std::function<void()>& ARegister)
{
    const QTemporaryDir runtime;
    const QTemporaryDir home;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("TESSIVANE_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ARegister();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport

