// The schedule master as two workstations meet it (see GuardedRecordCases.h): it is
// saved whole; a copy loaded before another workstation saved it is refused when it is
// saved or deleted and writes nothing, two saves at once store one, and the copy that
// saved saves again.

#include "modules/care/careschedule/schedule/ZXScheduleCtrlA.h"

#include "framework/core/tests/GuardedRecordCases.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zxtest::GuardedRecordCase;

const GuardedRecordCase kCases[] = {
    // The first workstation's change renames an entry and drops the other one.
    {"ScheduleMaster",
     [](testhost::TestHost& AHost) {
         for (const char* sql : {"insert into GROUPWARE.SJスケジュールM (SEQNO, スケジュール名, 順位) values (1, '入浴', 1)",
                                 "insert into GROUPWARE.SJスケジュールM (SEQNO, スケジュール名, 順位) values (2, '食事', 2)",
                                 "insert into GROUPWARE.SJ記録項目M (SEQNO, 記録SEQ, ケア記録項目ID, 順位) values (1, 1, 7, 1)"})
             AHost.run(QString::fromUtf8(sql));
     },
     [] { return std::unique_ptr<TZXBasic>(std::make_unique<TZXScheduleM>()); },
     [](TZXBasic& ARecord, int AVariant) {
         auto& master = *zx::zx_cast<TZXScheduleM>(&ARecord);
         master.ScheduleItem(0)->ScheduleItemName()->SetText(QStringLiteral("変更%1").arg(AVariant));
         if (AVariant == 1 && master.ScheduleItemList()->Count() > 1)
             master.ScheduleItemList()->Delete(1);
     },
     {QStringLiteral("GROUPWARE.SJスケジュールM"), QStringLiteral("GROUPWARE.SJ記録項目M")}},
};

class ScheduleHost : public zxtest::HostOnEngine {
protected:
    explicit ScheduleHost(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("GROUPWARE"));
    }
};

using CareScheduleGuardTest = zxtest::GuardedRecordTestOn<ScheduleHost>;
ZXTEST_GUARDED_RECORD_TESTS(CareScheduleGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, CareScheduleGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
