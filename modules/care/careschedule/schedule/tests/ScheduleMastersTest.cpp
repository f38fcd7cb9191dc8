// The schedule item master's round trip, the rows of a day grid's time table and the
// defaults of the user's schedule settings.

#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"
#include "modules/care/careschedule/schedule/ZXScheduleCtrlA.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

// --- time table ---------------------------------------------------------------------------

struct TimeTableCase {
    // Handed to SCOPED_TRACE, so a failure inside the loop tells which case it belongs to.
    const char* name;
    const char* from;
    const char* to;
    // In minutes: 25 from 0000 gives rows at 0000, 0025 and 0050.
    int step;
    // Occurrence starts as "yyyymmdd hhmm".
    std::vector<const char*> starts;
    // Comma-joined "hhmm" in row order; a time standing twice means two rows with that start.
    const char* expected; // the rows' start times
};

// Keeps repeated starts, so the text shows both which steps have rows and how many rows each one
// got.
QString rowsOf(const TZXTimeTableCtrl& ctrl)
{
    QStringList rows;
    for (int index = 0; index < ctrl.TimeTableList()->Count(); ++index)
        rows << ctrl.TimeTable(index)->StartTime()->Time();
    return rows.join(QLatin1Char(','));
}

TEST(TimeTable, RowsPerStepInsideTheSpanStandingOncePerBusiestStart)
{
    // In the second case 10 April has three starts within 10:00-10:59 and 11 April has one. The
    // count is taken per date and the largest wins, so 1000 stands three times, not four; 0900 has
    // no start and still gets its one row. In the third, 23:59 falls into the 2300 row and the end
    // 2400 opens no row of its own. In the last, the step after 0050 would be 0115, past the end.
    const TimeTableCase cases[] = {
        {"half hours of the working day", "0900", "1800", 30, {},
         "0900,0930,1000,1030,1100,1130,1200,1230,1300,1330,1400,1430,1500,1530,1600,1630,1700,1730"},
        {"three in one hour on the busiest date", "0900", "1200", 60,
         {"20240410 1005", "20240410 1020", "20240410 1040", "20240411 1010", "20240410 1100"},
         "0900,1000,1000,1000,1100"},
        {"the end of the day is shown up to 23:00", "2200", "2400", 60, {"20240410 2359"}, "2200,2300"},
        {"a step that does not divide the day", "0000", "0100", 25, {}, "0000,0025,0050"},
    };
    for (const TimeTableCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The class given here is what ZXAdd creates, which is what makes the static_cast below
        // valid.
        TZXTimeList occurrences(nullptr, TZXDataClass::Of<TZXCareScheduleExec>());
        for (const char* start : c.starts) {
            // "20240410 1005" splits into the date, its first 8 characters, and the time from
            // index 9, past the blank.
            const QString text = QString::fromLatin1(start);
            auto* exec = static_cast<TZXCareScheduleExec*>(occurrences.ZXAdd());
            exec->DateTimePeriod()->From()->SetDate(
                rtl::fromQDate(QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"))));
            exec->DateTimePeriod()->From()->Time()->SetTime(text.mid(9));
        }
        // A new control for each case, so no range or step carries over. Being declared after the
        // list it is given, it is also destroyed before that list.
        TZXTimeTableCtrl ctrl;
        ctrl.DispTimeRange()->FrTime()->SetTime(QString::fromLatin1(c.from));
        ctrl.DispTimeRange()->ToTime()->SetTime(QString::fromLatin1(c.to));
        ctrl.TimeStep()->SetNumber(c.step);
        // The occurrences, range and step must all be in place before the load, as the load builds
        // the rows from them.
        ctrl.SetScheduleList(&occurrences);
        ASSERT_TRUE(ctrl.LoadFromDB());
        EXPECT_EQ(rowsOf(ctrl).toStdString(), c.expected);
    }
}

TEST(TimeTable, RangeEndsAMinuteBeforeTheNextStepAndZeroStepBuildsNothing)
{
    TZXTimeTableCtrl ctrl;
    // The step a new control has before anything sets it.
    EXPECT_EQ(ctrl.TimeStep()->Number(), 60);
    ctrl.DispTimeRange()->FrTime()->SetTime(QStringLiteral("0900"));
    ctrl.DispTimeRange()->ToTime()->SetTime(QStringLiteral("1000"));
    ctrl.TimeStep()->SetNumber(15);
    ASSERT_TRUE(ctrl.LoadFromDB());
    // 0900, 0915, 0930 and 0945: the end 1000 is exclusive. An assertion, because the next line
    // indexes into the list.
    ASSERT_EQ(ctrl.TimeTableList()->Count(), 4);
    // 09:15 plus 15 minutes less one is 09:29, so neighbouring rows share no minute.
    EXPECT_EQ(ctrl.TimeTable(1)->GetTimeRange()->GetText(), QStringLiteral("09:15-09:29"));

    // The four rows of the load before must be gone as well: a refused step leaves an empty table,
    // not the old one.
    ctrl.TimeStep()->SetNumber(0);
    EXPECT_FALSE(ctrl.LoadFromDB());
    EXPECT_EQ(ctrl.TimeTableList()->Count(), 0);
}

// --- idle status and link to the open key ---------------------------------------------------

TEST(SchedulePattern, SituationTextsAndOperationLink)
{
    TZXCareSchedulePattern pattern;
    // A status without a text of its own, here "3", reads as empty just like no status at all.
    const std::pair<const char*, const char*> texts[] = {{"1", "入院中"}, {"2", "外泊中"}, {"", ""}, {"3", ""}};
    for (const auto& [status, text] : texts) {
        pattern.IdoStatus()->SetText(QString::fromLatin1(status));
        EXPECT_EQ(pattern.GetIdoStatusText().toStdString(), text) << status;
    }
    EXPECT_EQ(pattern.BGColor()->Color(), 0xFFFFFFu);
    EXPECT_EQ(pattern.FontColor()->Color(), 0u);

    // Three different numbers, so that IDs copied into the wrong field would show.
    pattern.LinkUnyoGroupID()->SetNumber(4);
    pattern.LinkUnyoProjectID()->SetNumber(5);
    pattern.LinkUnyoGyomuID()->SetNumber(6);
    // Kind 1 has to be tried first: it leaves the open key null, which could no longer be seen
    // once kind 2 has filled it.
    pattern.LinkKbn()->SetNumber(1);
    pattern.LinkToOpenKey();
    EXPECT_TRUE(pattern.ZXOpenKey()->ZXUnyoGroupID()->IsNull());
    pattern.LinkKbn()->SetNumber(2);
    pattern.LinkToOpenKey();
    EXPECT_EQ(pattern.ZXOpenKey()->ZXUnyoGroupID()->Number(), 4);
    EXPECT_EQ(pattern.ZXOpenKey()->ZXUnyoProjectID()->Number(), 5);
    EXPECT_EQ(pattern.ZXOpenKey()->ZXUnyoGyomuID()->Number(), 6);
}

// --- on the engines -------------------------------------------------------------------------

class ScheduleMasters : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        zxtest::HostEngineTest<>::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // schema would still be loaded for a skipped test.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("GROUPWARE"));
    }

    QStringList rows(const QString& sql) { return db::testing::rows(host.database(), sql); }
};

TEST_P(ScheduleMasters, SaveNumbersAndPositionsAndLoadSkipsLinksOfMissingEntries)
{
    TZXScheduleM master;
    auto* bath = static_cast<TZXScheduleItemM*>(master.ScheduleItemList()->ZXAdd());
    bath->ScheduleItemName()->SetText(QStringLiteral("入浴"));
    bath->BGColor()->SetColor(0x00FF00);
    bath->LinkRoomGroupIDS()->SetCommaText(QStringLiteral("1,2"));
    // Item 7 before item 3, so list order and ID order differ and the positions must come from the
    // list.
    for (int item : {7, 3}) {
        auto* link = static_cast<TZXScheduleItemMCKKomoku*>(bath->LinkCKKomokuList()->ZXAdd());
        link->CKKomokuID()->SetNumber(item);
    }
    // Inserted in front of 入浴 although created later, so 食事 takes position 1.
    auto* meal = static_cast<TZXScheduleItemM*>(master.ScheduleItemList()->ZXInsert(0));
    meal->ScheduleItemName()->SetText(QStringLiteral("食事"));
    meal->SEQNO()->SetNumber(5);
    ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return master.SaveToDB(); }));
    // 食事 keeps its own number 5 and the unnumbered 入浴 gets 6. 食事 was given no colour and stores
    // the default white, 0xFFFFFF = 16777215; 入浴 stores 0x00FF00 = 65280. The "-" stands for its
    // missing room groups.
    EXPECT_EQ(rows(QStringLiteral("select SEQNO, スケジュール名, 順位, 背景色, 連携居室グループIDS from GROUPWARE.SJスケジュールM order by 順位")),
              (QStringList{QStringLiteral("5|食事|1|16777215|-"), QStringLiteral("6|入浴|2|65280|1,2")}));
    // The links carry the 6 that 入浴 received only during this save.
    EXPECT_EQ(rows(QStringLiteral("select SEQNO, 記録SEQ, ケア記録項目ID, 順位 from GROUPWARE.SJ記録項目M order by 順位")),
              (QStringList{QStringLiteral("6|1|7|1"), QStringLiteral("6|2|3|2")}));

    // A link whose entry 99 does not exist; the load must pass over it without failing.
    host.run(QStringLiteral("insert into GROUPWARE.SJ記録項目M (SEQNO, 記録SEQ, ケア記録項目ID, 順位) values (99, 1, 8, 3)"));
    TZXScheduleM loaded;
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.ScheduleItemList()->Count(), 2);
    EXPECT_EQ(loaded.ScheduleItem(0)->ScheduleItemName()->Text(), QStringLiteral("食事"));
    EXPECT_EQ(loaded.ScheduleItem(0)->LinkCKKomokuList()->Count(), 0);
    const TZXScheduleItemM& second = *loaded.ScheduleItem(1);
    EXPECT_EQ(second.BGColor()->Color(), 0x00FF00u);
    EXPECT_EQ(second.LinkRoomGroupIDS()->CommaText(), QStringLiteral("1,2"));
    ASSERT_EQ(second.LinkCKKomokuList()->Count(), 2);
    EXPECT_EQ(second.LinkCKKomoku(0)->CKKomokuID()->Number(), 7);
    EXPECT_EQ(second.LinkCKKomoku(1)->CKKomokuID()->Number(), 3);

    // A later save writes the list again, positions from 1.
    loaded.ScheduleItemList()->Delete(0);
    ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return loaded.SaveToDB(); }));
    // 入浴 moves from position 2 to 1 but keeps its number 6.
    EXPECT_EQ(rows(QStringLiteral("select SEQNO, 順位 from GROUPWARE.SJスケジュールM")), QStringList{QStringLiteral("6|1")});
    // Three links were stored before this save; the one of entry 99 is gone too, so the save
    // replaces the whole link table and not just the rows of its own entries.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from GROUPWARE.SJ記録項目M")), QStringList{QStringLiteral("2")});
}

TEST_P(ScheduleMasters, MasterSaveIsAtomic)
{
    // A stored entry gives a failed save something to lose.
    host.run(QStringLiteral("insert into GROUPWARE.SJスケジュールM (SEQNO, スケジュール名, 順位) values (1, '旧', 1)"));
    // The master is loaded before it is rewritten, as a copy that never read the stored
    // one would be another workstation's stale one.
    TZXScheduleM master;
    ASSERT_TRUE(master.LoadFromDB());
    master.ScheduleItemList()->Clear();
    for (const char* name : {"入浴", "食事"}) {
        auto* entry = static_cast<TZXScheduleItemM*>(master.ScheduleItemList()->ZXAdd());
        entry->ScheduleItemName()->SetText(QString::fromUtf8(name));
        static_cast<TZXScheduleItemMCKKomoku*>(entry->LinkCKKomokuList()->ZXAdd())->CKKomokuID()->SetNumber(1);
    }
    // The transaction is inside the callable, so each attempt opens and ends its own. The same
    // master object serves every attempt.
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        return db::testing::inTransaction(host.database(), [&] { return master.SaveToDB(); });
    });
    // A lower bound: it guards against a run that passes because hardly any failure was tried.
    EXPECT_GE(failures, 6);
}

TEST_P(ScheduleMasters, UserWithoutSettingsGetsTheDefaultsAndStoredOnesStay)
{
    // The four IDs of the open key are set before the load; nothing is stored for user 7, and the
    // load still succeeds.
    TZXMyScheduleUserEnv env;
    env.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    env.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    env.ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(1);
    env.ZXOpenKey()->ZXUserID()->SetNumber(7);
    ASSERT_TRUE(env.LoadFromDB());
    EXPECT_EQ(env.TimeRange1()->GetText(), QStringLiteral("00:00-24:00"));
    EXPECT_EQ(env.TimeRange2()->GetText(), QStringLiteral("09:00-18:00"));
    EXPECT_TRUE(env.TimeRange3()->IsNull());
    EXPECT_EQ(env.LastTimeRangeIdx()->Number(), 1);
    EXPECT_EQ(env.LastTimeStep()->Number(), 60);
    EXPECT_EQ(env.StartYobi()->Number(), 1);
    // One "number=text" line for each range that is set; the empty range 3 adds none.
    EXPECT_EQ(env.TimeRangeCodeList()->Strings(),
              (QStringList{QStringLiteral("1=") + env.TimeRange1()->GetShortText(),
                           QStringLiteral("2=") + env.TimeRange2()->GetShortText()}));

    // Both default ranges are emptied, leaving range 4 as the only one. The last index 4 set below
    // is the range's number, not its place in the code list.
    env.TimeRange1()->Clear();
    env.TimeRange2()->Clear();
    env.TimeRange4()->FrTime()->SetTime(QStringLiteral("0600"));
    env.TimeRange4()->ToTime()->SetTime(QStringLiteral("1200"));
    env.LastTimeRangeIdx()->SetNumber(4);
    env.LastTimeStep()->SetNumber(30);
    env.StartYobi()->SetNumber(7);
    ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return env.SaveToDB(); }));
    TZXMyScheduleUserEnv again;
    // The second object starts with an empty key and needs the same one to find the stored row.
    again.ZXOpenKey()->Assign(env.ZXOpenKey());
    ASSERT_TRUE(again.LoadFromDB());
    // The defaults apply only where nothing is stored; otherwise 00:00-24:00 would come back here.
    EXPECT_TRUE(again.TimeRange1()->IsNull());
    EXPECT_EQ(again.TimeRange4()->GetText(), QStringLiteral("06:00-12:00"));
    EXPECT_EQ(again.LastTimeRangeIdx()->Number(), 4);
    EXPECT_EQ(again.LastTimeStep()->Number(), 30);
    EXPECT_EQ(again.StartYobi()->Number(), 7);
    EXPECT_EQ(again.TimeRangeCodeList()->Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, ScheduleMasters, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
