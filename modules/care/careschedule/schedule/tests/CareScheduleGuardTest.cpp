// The schedule master as two workstations meet it (see GuardedRecordCases.h): it is
// saved whole; a copy loaded before another workstation saved it is refused when it is
// saved or deleted and writes nothing, two saves at once store one, and the copy that
// saved saves again.

#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"
#include "modules/care/careschedule/schedule/ZXScheduleCtrlA.h"
#include "modules/care/careschedule/schedule/tests/CareScheduleWorld.h"

#include "framework/core/ZXOpenKey.h"

#include "framework/core/tests/GuardedRecordCases.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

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

// The schedule of the world's day as the schedule screen reads it.
std::unique_ptr<TZXCareScheduleCtrl> scheduleOfTheDay()
{
    auto ctrl = std::make_unique<TZXCareScheduleCtrl>();
    ctrl->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    ctrl->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    ctrl->ZXOpenKey()->ZXUserID()->SetNumber(7);
    ctrl->CDate()->SetDate(rtl::fromQDate(QDate(2024, 4, 10)));
    ctrl->CIsRiyosyaList()->SetValue(true);
    ctrl->CSortKbn()->SetNumber(2);
    if (!ctrl->LoadFromDB())
        return nullptr;
    return ctrl;
}

const rtl::TDateTime kPatternDate = rtl::fromQDate(QDate(2024, 4, 1));

// The screen's copy of a listed pattern or stored occurrence: a row of the day's
// schedule copied with Assign; none when the row is not listed.
template <class Record>
std::unique_ptr<TZXBasic> listedCopy(int APatternID, int AScheduleID = 0)
{
    const std::unique_ptr<TZXCareScheduleCtrl> ctrl = scheduleOfTheDay();
    if (ctrl == nullptr)
        return nullptr;
    TZXList* list = nullptr;
    if constexpr (std::is_same_v<Record, TZXCareScheduleExec>)
        list = ctrl->ExecList();
    else
        list = ctrl->PatternList();
    for (int index = 0; index < list->Count(); ++index) {
        const auto* row = zx::zx_cast<Record>(list->Items(index));
        if (row->PatternID()->IsNull() || row->PatternID()->Number() != APatternID ||
            !row->PatternDate()->IsEqualDate(kPatternDate))
            continue;
        if constexpr (std::is_same_v<Record, TZXCareScheduleExec>)
            if (row->ScheduleID()->IsNull() || row->ScheduleID()->Number() != AScheduleID)
                continue;
        auto copy = std::make_unique<Record>();
        copy->Assign(row);
        return copy;
    }
    return nullptr;
}

void changeNote(TZXBasic& ARecord, int AVariant)
{
    zx::zx_cast<TZXCustomSchedulePattern>(&ARecord)->Note()->SetText(QStringLiteral("変更%1").arg(AVariant));
}

// The rows of the day's schedule, each edited as a copy of the row the schedule's load read.
const GuardedRecordCase kListedCases[] = {
    {"RepeatingPattern", [](testhost::TestHost&) {}, [] { return std::unique_ptr<TZXBasic>(); }, changeNote,
     {QStringLiteral("GROUPWARE.CSJスケジュールPT")}, [] { return listedCopy<TZXCareSchedulePattern>(1); }},
    {"StoredOccurrence", [](testhost::TestHost&) {}, [] { return std::unique_ptr<TZXBasic>(); }, changeNote,
     {QStringLiteral("GROUPWARE.CSJスケジュールEDIT"), QStringLiteral("GROUPWARE.RCケア記録")},
     [] { return listedCopy<TZXCareScheduleExec>(4, 1); }},
};

using ListedScheduleGuardTest = zxtest::GuardedRecordTestOn<careschedule::testing::CareScheduleWorld>;
ZXTEST_GUARDED_RECORD_TESTS(ListedScheduleGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, ListedScheduleGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kListedCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
