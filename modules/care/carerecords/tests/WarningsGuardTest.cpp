// The warning levels and rules of a project as two workstations meet them (see
// GuardedRecordCases.h): a copy loaded before another workstation saved it is refused
// when it is saved or deleted and writes nothing, two saves at once store one, and the
// copy that saved saves again.

#include "modules/care/carerecords/Warnings.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/GuardedRecordCases.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zxtest::GuardedRecordCase;

template <class Record>
std::unique_ptr<Record> ofProject()
{
    auto record = std::make_unique<Record>();
    record->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    record->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    return record;
}

const auto nothing = [](testhost::TestHost&) {};

const GuardedRecordCase kCases[] = {
    // The first workstation's change renames a level and drops the other one.
    {"WarningLevels", nothing, [] { return std::unique_ptr<TZXBasic>(ofProject<TZBWarningLevelView>()); },
     [](TZXBasic& ARecord, int AVariant) {
         auto& view = *zx::zx_cast<TZBWarningLevelView>(&ARecord);
         view.Level(0)->WarningLevelName()->SetText(QStringLiteral("変更%1").arg(AVariant));
         if (AVariant == 1 && view.WarningLevelList()->Count() > 1)
             view.WarningLevelList()->Delete(1);
     },
     {QStringLiteral("GROUPWARE.UG警告レベル")}},
    // The first workstation's change renames the rule and drops its condition.
    {"WarningRule", nothing,
     [] {
         auto rule = ofProject<TZBWarningManage>();
         rule->WarningID()->SetNumber(1);
         return std::unique_ptr<TZXBasic>(std::move(rule));
     },
     [](TZXBasic& ARecord, int AVariant) {
         auto& rule = *zx::zx_cast<TZBWarningManage>(&ARecord);
         rule.WarningName()->SetText(QStringLiteral("変更%1").arg(AVariant));
         if (AVariant == 1)
             rule.JyokenList()->Clear();
     },
     {QStringLiteral("GROUPWARE.UG警告管理"), QStringLiteral("GROUPWARE.UG警告管理条件")}},
};

class WarningsHost : public zxtest::HostOnEngine {
protected:
    explicit WarningsHost(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        for (const char* sql : {"insert into GROUPWARE.UG警告レベル values (1, 10, 1, '注意', 255, 1)",
                                "insert into GROUPWARE.UG警告レベル values (1, 10, 2, '危険', null, 2)",
                                "insert into GROUPWARE.UG警告管理 values (1, 10, 1, '高め', '1', 1, 1, '1', '2', 1)",
                                "insert into GROUPWARE.UG警告管理条件 values (1, 10, 1, 1, 1, '38', null, 3)"})
            host.run(QString::fromUtf8(sql));
    }
};

using WarningsGuardTest = zxtest::GuardedRecordTestOn<WarningsHost>;
ZXTEST_GUARDED_RECORD_TESTS(WarningsGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, WarningsGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
