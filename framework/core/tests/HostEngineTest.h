#pragma once

// Tests of the framework core that run the host on a fresh database of each engine.
//
//     class StateTest : public zxtest::HostEngineTest<> {};
//     TEST_P(StateTest, ...) { host.run(...); }
//     INSTANTIATE_TEST_SUITE_P(Engines, StateTest, db::testing::testEngines(), db::testing::engineTestName);
//
// A fixture that other fixtures build on derives from HostOnEngine, takes the engine in
// its constructor and is run as OnEngines<Fixture> (over the engines) or
// OnEngines<Fixture, std::tuple<db::EngineKind, Case>> (over the engines and a case table,
// see db::testing::casesOnEngines). A fixture that overrides SetUp calls its base's SetUp
// first and returns when IsSkipped().

#include "framework/host/tests/TestHost.h"

#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

namespace zxtest {

// The host on a fresh database of one engine; skips with the reason when the engine is
// not available here.
class HostOnEngine : public ::testing::Test {
protected:
    explicit HostOnEngine(db::EngineKind engine) : host(engine) {}

    void SetUp() override
    {
        if (!host.available())
            GTEST_SKIP() << qPrintable(host.unavailableReason());
    }

    testhost::TestHost host;
};

// A fixture built on HostOnEngine, given the engine of the test's parameter. The
// parameter's base comes first: it holds the parameter the fixture is made with.
template <class Fixture, class Param = db::EngineKind>
class OnEngines : public ::testing::WithParamInterface<Param>, public Fixture {
protected:
    OnEngines() : Fixture(db::testing::engineOf(::testing::WithParamInterface<Param>::GetParam())) {}
};

template <class Param = db::EngineKind>
using HostEngineTest = OnEngines<HostOnEngine, Param>;

} // namespace zxtest
