// The environments a settings screen loads and saves back hold against the other
// workstations: a task's shared environment, a user's own and a report's; two
// workstations save and delete copies of one stored environment (see
// GuardedRecordCases.h).

#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXProgramEnv.h"
#include "framework/host/HostCoreServices.h"

#include <gtest/gtest.h>

namespace {

// The environments' statements run through the core services; installed once for the
// run (the workstations of a test are copies of its program and have them too).
void installServices()
{
    static HostCoreServices services;
    static const bool installed = (zx::installCoreServices(&services), true);
    (void)installed;
}

// The environment of group 1, project 2 with its document moved as text.
template <class Env>
std::unique_ptr<Env> environment()
{
    installServices();
    auto env = std::make_unique<Env>();
    TZXOpenKey& key = *env->ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(1);
    key.ZXUnyoProjectID()->SetNumber(2);
    key.ZXUnyoGyomuID()->SetNumber(3);
    key.ZXEnvVersion()->SetNumber(1);
    key.ZXUserID()->SetNumber(101);
    key.ZXUnyoReportID()->SetNumber(4);
    env->CNoApplyXML()->SetValue(true);
    return env;
}

void changeDocument(TZXBasic& ARecord, int AVariant)
{
    static_cast<TZXCustomEnv&>(ARecord).XMLData()->SetText(QStringLiteral("<設定><行数>%1</行数></設定>").arg(10 + AVariant));
}

template <class Env>
zxtest::GuardedRecordCase environmentCase(const char* AName, QStringList ATables)
{
    return {AName,
            [](testhost::TestHost& AHost) {
                AHost.loadSchema(QStringLiteral("GROUPWARE"));
                auto env = environment<Env>();
                env->XMLData()->SetText(QStringLiteral("<設定><行数>25</行数></設定>"));
                ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return env->SaveToDB(); }));
            },
            [] { return std::unique_ptr<TZXBasic>(environment<Env>()); },
            changeDocument,
            std::move(ATables)};
}

const zxtest::GuardedRecordCase kCases[] = {
    environmentCase<TZXProgramEnv>("TaskEnvironment", {QStringLiteral("GROUPWARE.UG運用業務XML"), QStringLiteral("GROUPWARE.UG運用業務VER")}),
    environmentCase<TZXUserProgramEnv>("UserEnvironment", {QStringLiteral("GROUPWARE.SU運用業務XML")}),
    environmentCase<TZXReportEnv>("ReportEnvironment", {QStringLiteral("GROUPWARE.UG運用レポートXML")}),
};

using EnvironmentGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(EnvironmentGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, EnvironmentGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
