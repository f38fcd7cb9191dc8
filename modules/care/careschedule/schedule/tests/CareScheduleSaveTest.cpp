// Storing patterns and occurrences: the occurrence with its care record in one
// transaction, the one-off pattern moving with its occurrence, deletions that hide a
// generated occurrence, and the checks and deletes of patterns with stored occurrences.

#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"
#include "modules/care/careschedule/schedule/tests/CareScheduleWorld.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXOpenKey.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using careschedule::testing::CareScheduleWorld;

// Each test starts from the rows that CareScheduleWorld inserts in SetUp, once per database
// engine. The usual path is to load the day with one controller, edit an occurrence found by
// execOf, save it inside inTransaction and compare table rows as text. Where the screen's view
// matters, a second controller loads again, so that the result comes from the database and not
// from the objects just edited.
class CareScheduleSave : public zxtest::OnEngines<CareScheduleWorld> {
protected:
    // Sets the conditions of the day's schedule and loads it; a date of 0 stands for the fixture's
    // day. User 7 is also the user the fixture's care records are stored under. A failed
    // ASSERT_TRUE ends only this helper, not the calling test, so tests check the result of execOf
    // for null before they use it.
    void load(TZXCareScheduleCtrl& ctrl, TDateTime date = 0)
    {
        ctrl.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        ctrl.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        ctrl.ZXOpenKey()->ZXUserID()->SetNumber(7);
        ctrl.CDate()->SetDate(date == 0 ? day() : date);
        ctrl.CIsRiyosyaList()->SetValue(true);
        ctrl.CSortKbn()->SetNumber(2);
        ASSERT_TRUE(ctrl.LoadFromDB());
    }

    // The first occurrence of the pattern (of the fixture's pattern date unless given).
    static TZXCareScheduleExec* execOf(const TZXCareScheduleCtrl& ctrl, int patternID, TDateTime patternDate = 0)
    {
        // A pattern is identified by its date together with its number. The number alone is
        // ambiguous: a pattern stored by a test gets today's date and can be number 1, just like
        // the fixture's pattern of 1 April. The result is the controller's own occurrence, so a
        // test can edit and save it; it is null when the day has no occurrence of that pattern.
        const TDateTime date = patternDate == 0 ? rtl::fromQDate(QDate(2024, 4, 1)) : patternDate;
        for (int index = 0; index < ctrl.ExecList()->Count(); ++index) {
            const TZXCareScheduleExec* exec = ctrl.Exec(index);
            if (!exec->PatternID()->IsNull() && exec->PatternID()->Number() == patternID &&
                exec->PatternDate()->IsEqualDate(date))
                return ctrl.Exec(index);
        }
        return nullptr;
    }

    // One SaveToDB can touch the occurrence, its care record, the numbering and the pattern, so
    // the tests wrap each such call in a single transaction and assert the bool that comes back.
    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }
};

// Pattern 5 is resident 2's one-off from 1500 to 1530. It has no stored row yet, so its occurrence
// is generated and its ScheduleID is null. Saving it with a new time and a value has to write the
// occurrence row, a new care record and the pattern's own times.
TEST_P(CareScheduleSave, RecordedOneOffMovesItsPatternAndComesBackStored)
{
    TZXCareScheduleCtrl ctrl;
    load(ctrl);
    TZXCareScheduleExec* exec = execOf(ctrl, 5);
    ASSERT_NE(exec, nullptr);
    EXPECT_TRUE(exec->ScheduleID()->IsNull());
    exec->DateTimePeriod()->From()->Time()->SetTime(QStringLiteral("1600"));
    exec->DateTimePeriod()->To()->Time()->SetTime(QStringLiteral("1620"));
    exec->CareKiroku()->SetValueText(QStringLiteral("済"));
    ASSERT_TRUE(inTransaction([&] { return exec->SaveToDB(); }));

    // The record gets number 2 because the fixture's counter for the day stands at 1. A 削除フラグ of 1
    // is a live row, as addStoredExec writes it.
    EXPECT_EQ(rows(QStringLiteral("select 開始時刻, 終了時刻, to_char(自動展開日, 'YYYYMMDD'), 削除フラグ, 連携ユーザーID, 連携記録ID from GROUPWARE.CSJスケジュールEDIT "
                                  "where パターンID = 5")),
              QStringList{QStringLiteral("1600|1620|20240410|1|7|2")});
    EXPECT_EQ(rows(QStringLiteral("select 記録値TEXT, ケア記録項目ID, 記録時間, 利用者ID from GROUPWARE.RCケア記録 where 記録ID = 2")),
              QStringList{QStringLiteral("済|1|1600|2**************")});
    EXPECT_EQ(rows(QStringLiteral("select 適用開始時刻, 適用終了時刻 from GROUPWARE.CSJスケジュールPT where パターンID = 5")),
              QStringList{QStringLiteral("1600|1620")});

    // A fresh load has to match the stored row with the occurrence its pattern would generate.
    // Exactly one line for pattern 5 shows that the stored one replaces the generated one instead
    // of standing beside it.
    TZXCareScheduleCtrl again;
    load(again);
    int fives = 0;
    for (int index = 0; index < again.ExecList()->Count(); ++index)
        fives += again.Exec(index)->PatternID()->Number() == 5 ? 1 : 0;
    EXPECT_EQ(fives, 1);
    const TZXCareScheduleExec* stored = execOf(again, 5);
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->ScheduleID()->IsNull());
    EXPECT_EQ(stored->DateTimePeriod()->From()->Time()->Time(), QStringLiteral("1600"));
    EXPECT_EQ(stored->CareKiroku()->ValueDBText()->Text(), QStringLiteral("済"));
}

// Pattern 4 has a stored occurrence linked to care record 1. Once the value, the recorder and the
// states are all emptied, the save deletes the record with its state and transfer rows and nulls
// the three link columns. The occurrence itself keeps its row and its start of 1030.
TEST_P(CareScheduleSave, ClearedRecordIsDeletedWithItsStatesAndTheLinkForgotten)
{
    TZXCareScheduleCtrl ctrl;
    load(ctrl);
    TZXCareScheduleExec* exec = execOf(ctrl, 4);
    ASSERT_NE(exec, nullptr);
    ASSERT_EQ(exec->LinkKirokuID()->Number(), 1);
    exec->CareKiroku()->SetValueText(QString());
    exec->CareKiroku()->KirokusyaID()->SetIsNull(true);
    exec->CareKiroku()->StateList()->Clear();
    ASSERT_TRUE(inTransaction([&] { return exec->SaveToDB(); }));
    // The fixture has one row in each of these three tables, all belonging to record 1, so a count
    // of 0 means that this row went.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from GROUPWARE.RCケア記録")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from GROUPWARE.RCケア記録状態")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from GROUPWARE.RC転送先")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("select 連携ユーザーID, 連携記録日, 連携記録ID, 開始時刻 from GROUPWARE.CSJスケジュールEDIT "
                                  "where パターンID = 4")),
              QStringList{QStringLiteral("-|-|-|1030")});
}

// A care record is numbered within its day, so a move from the 10th to the 11th can't just change
// the date: number 1 is already taken on the 11th. The save draws the next number from that day's
// counter, 5 + 1 = 6, takes the value and the state along and points the occurrence's link at the
// new day and number.
TEST_P(CareScheduleSave, OccurrenceMovedToAnotherDayTakesItsRecordAlong)
{
    TZXCareScheduleCtrl ctrl;
    load(ctrl);
    TZXCareScheduleExec* exec = execOf(ctrl, 4);
    ASSERT_NE(exec, nullptr);
    const TDateTime next = rtl::fromQDate(QDate(2024, 4, 11));
    // The 11th already has record 1 (another resident's); its numbering stands at 5.
    addCareRecord(1, 3, QDate(2024, 4, 11), 1, QStringLiteral("済"), 100);
    host.run(QStringLiteral("insert into GROUPWARE.SC運用採番管理 (運用グループID, 管理区分, 日付, 最終番号) "
                            "values (1, 2, TO_DATE('2024/04/11', 'YYYY/MM/DD'), 5)"));
    // From and To each carry a date of their own; moving only one of them would stretch the
    // occurrence over two days.
    exec->DateTimePeriod()->From()->SetDate(next);
    exec->DateTimePeriod()->To()->SetDate(next);
    ASSERT_TRUE(inTransaction([&] { return exec->SaveToDB(); }));
    // The record of the 10th is gone, not left behind under its old key; the moved one is
    // numbered anew for the 11th, with its state, beside the record already there.
    EXPECT_EQ(rows(QStringLiteral("select to_char(記録日, 'YYYYMMDD'), 記録ID, 利用者ID, 記録値TEXT from GROUPWARE.RCケア記録 "
                                  "order by 記録ID")),
              (QStringList{QStringLiteral("20240411|1|3**************|済"), QStringLiteral("20240411|6|2**************|普通")}));
    EXPECT_EQ(rows(QStringLiteral("select to_char(記録日, 'YYYYMMDD'), 記録ID, 状態ID from GROUPWARE.RCケア記録状態")),
              QStringList{QStringLiteral("20240411|6|3")});
    // 自動展開日 stays on the 10th although the occurrence now lies on the 11th. It holds the day the
    // pattern generated the occurrence for, so the row still stands for the occurrence of the
    // 10th.
    EXPECT_EQ(rows(QStringLiteral("select to_char(連携記録日, 'YYYYMMDD'), 連携記録ID, to_char(自動展開日, 'YYYYMMDD') "
                                  "from GROUPWARE.CSJスケジュールEDIT where パターンID = 4")),
              QStringList{QStringLiteral("20240411|6|20240410")});
}

// Pattern 3 runs from 2200 to 600, past midnight, yet its end date is stored as the 10th, the same
// as its start date. The dates alone therefore don't show that it runs into the next day; an end
// time below the start time does.
TEST_P(CareScheduleSave, NightOccurrenceIsStoredOnItsDate)
{
    TZXCareScheduleCtrl ctrl;
    load(ctrl);
    TZXCareScheduleExec* exec = execOf(ctrl, 3);
    ASSERT_NE(exec, nullptr);
    exec->Note()->SetText(QStringLiteral("巡回"));
    ASSERT_TRUE(inTransaction([&] { return exec->SaveToDB(); }));
    EXPECT_EQ(rows(QStringLiteral("select to_char(開始日, 'YYYYMMDD'), 開始時刻, to_char(終了日, 'YYYYMMDD'), 終了時刻, 備考 from GROUPWARE.CSJスケジュールEDIT where パターンID = 3")),
              QStringList{QStringLiteral("20240410|2200|20240410|600|巡回")});
    // No value: no care record written.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from GROUPWARE.RCケア記録")), QStringList{QStringLiteral("1")});
}

TEST_P(CareScheduleSave, OccurrenceAndItsRecordAreSavedTogetherOrNotAtAll)
{
    TZXCareScheduleCtrl ctrl;
    load(ctrl);
    TZXCareScheduleExec* exec = execOf(ctrl, 4);
    ASSERT_NE(exec, nullptr);
    exec->CareKiroku()->SetValueText(QStringLiteral("多量"));
    exec->DateTimePeriod()->From()->Time()->SetTime(QStringLiteral("1100"));
    // The inner lambda is the save and the outer one the whole transaction, so a failure anywhere
    // inside has to undo the entire unit. Both capture exec by reference: when the work runs again
    // it saves the same object as the failed attempt, which must still hold its edits.
    const int failures = db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return exec->SaveToDB(); }); });
    // The lower bound keeps the test from passing when hardly any failure was provoked.
    EXPECT_GE(failures, 5);
    // There is still one record, now with the new value and with its time taken from the
    // occurrence's new start. Its state and transfer rows are neither lost nor doubled.
    EXPECT_EQ(rows(QStringLiteral("select 記録値TEXT, 記録時間 from GROUPWARE.RCケア記録")), QStringList{QStringLiteral("多量|1100")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from GROUPWARE.RCケア記録状態")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(rows(QStringLiteral("select 転送先運用事業ID from GROUPWARE.RC転送先")), QStringList{QStringLiteral("2")});
}

// The pattern is left without date and number, so the save assigns them: today's date, and number
// 1 because the fixture's patterns are all dated 1 April 2024. Weekdays 1 and 3 from 1 to 30 April
// include the fixture's day, Wednesday the 10th, so the reload must generate an occurrence.
TEST_P(CareScheduleSave, NewRepeatingPatternIsNumberedForTodayAndGenerates)
{
    TZXCareScheduleCtrl ctrl;
    load(ctrl);
    TZXCareSchedulePattern pattern;
    pattern.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    pattern.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    pattern.ZXOpenKey()->ZXUserID()->SetNumber(7);
    pattern.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("3"));
    pattern.RepeatKbn()->SetText(QStringLiteral("2"));
    TZXTimePattern& time = *pattern.ZXTimePattern();
    time.EntryKbn()->SetText(QStringLiteral("5"));
    time.EntryWeekDays()->SetStrings({QStringLiteral("1"), QStringLiteral("3")});
    time.EntryStartDate()->SetDate(rtl::fromQDate(QDate(2024, 4, 1)));
    time.EntryEndDate()->SetDate(rtl::fromQDate(QDate(2024, 4, 30)));
    pattern.ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0700"));
    pattern.ZXTimeRange()->ToTime()->SetTime(QStringLiteral("0715"));
    pattern.LinkCKKomokuID()->SetNumber(2);
    ASSERT_TRUE(inTransaction([&] { return pattern.SaveToDB(); }));
    EXPECT_EQ(pattern.PatternDate()->Date(), rtl::today());
    EXPECT_EQ(pattern.PatternID()->Number(), 1);
    EXPECT_EQ(rows(QStringLiteral("select 繰返有無, 繰返タイミング, 繰返曜日S, 適用開始時刻, 適用終了時刻, 連携ケア記録項目ID, 作成者ID "
                                  "from GROUPWARE.CSJスケジュールPT where 利用者ID = '3**************' and パターンID = 1")),
              QStringList{QStringLiteral("2|5|1,3|700|715|2|7")});

    TZXCareScheduleCtrl again;
    load(again);
    // Number 1 also exists under the fixture's pattern date, so the lookup needs today's date. The
    // resident ID is compared without the padding that the column holds.
    const TZXCareScheduleExec* exec = execOf(again, 1, rtl::today());
    ASSERT_NE(exec, nullptr);
    EXPECT_EQ(exec->ZXOpenKey()->ZXRiyosyaID()->GetRiyosyaID(1), QStringLiteral("3"));
    EXPECT_EQ(exec->CKKomokuName()->Text(), QStringLiteral("排泄"));
    // The column reads back as 700; the loaded time has its four digits again.
    EXPECT_EQ(exec->DateTimePeriod()->From()->Time()->Time(), QStringLiteral("0700"));
}

// A recorded occurrence stays a line of its item after its pattern's period was ended
// before its day (as the refusal to delete a recorded pattern advises): shown with its item,
// and stored again with its care record when it is edited.
TEST_P(CareScheduleSave, ARecordedOccurrenceAfterItsPatternsEndKeepsItsItemAndItsRecord)
{
    // With its end on the 5th the pattern generates nothing on the 10th, so the line found below
    // can only come from the stored row.
    host.run(QStringLiteral("update GROUPWARE.CSJスケジュールPT set 適用終了日 = TO_DATE('2024/04/05', 'YYYY/MM/DD') "
                            "where パターンID = 4"));
    TZXCareScheduleCtrl ctrl;
    load(ctrl);
    TZXCareScheduleExec* exec = execOf(ctrl, 4);
    ASSERT_NE(exec, nullptr);
    // The fixture's stored row is written without an item or a repeat rule, so the values checked
    // here have to come from the ended pattern. A null item turns into -1 and fails the
    // comparison.
    EXPECT_EQ(exec->LinkCKKomokuID()->IsNull() ? -1 : exec->LinkCKKomokuID()->Number(), 2);
    EXPECT_EQ(exec->CKKomokuName()->Text(), QStringLiteral("排泄"));
    EXPECT_TRUE(exec->IsRepeat());
    // With its pattern's rule, as a copy of the pattern takes it along.
    EXPECT_EQ(exec->ZXTimePattern()->EntryKbn()->Text(), QStringLiteral("7"));
    EXPECT_EQ(exec->ZXTimePattern()->EntryDayOfMonth()->Number(), 10);
    EXPECT_EQ(exec->ZXTimePattern()->EntryEndDate()->Date(), rtl::fromQDate(QDate(2024, 4, 5)));
    EXPECT_EQ(exec->CareKiroku()->ValueDBText()->Text(), QStringLiteral("普通"));
    // It stands in its resident's room like the resident's other lines.
    const TZXCareScheduleExec* oneOff = execOf(ctrl, 5);
    ASSERT_NE(oneOff, nullptr);
    // Without this check two empty room names would compare equal below. Patterns 4 and 5 both
    // belong to resident 2, so their room and room group order must agree.
    EXPECT_FALSE(exec->RoomName()->Text().isEmpty());
    EXPECT_EQ(exec->RoomName()->Text(), oneOff->RoomName()->Text());
    EXPECT_EQ(exec->RoomGroupJuni()->GetValueText(), oneOff->RoomGroupJuni()->GetValueText());
    exec->DateTimePeriod()->From()->Time()->SetTime(QStringLiteral("1040"));
    ASSERT_TRUE(inTransaction([&] { return exec->SaveToDB(); }));
    // The day is unchanged, so the record keeps number 1 and is updated in place, its time
    // following the new start of 1040.
    EXPECT_EQ(rows(QStringLiteral("select 記録値TEXT, ケア記録項目ID, 記録時間 from GROUPWARE.RCケア記録 where 利用者ID = '2**************'")),
              QStringList{QStringLiteral("普通|2|1040")});
    EXPECT_EQ(rows(QStringLiteral("select to_char(自動展開日, 'YYYYMMDD'), 開始時刻, 連携記録ID from GROUPWARE.CSJスケジュールEDIT "
                                  "where パターンID = 4")),
              QStringList{QStringLiteral("20240410|1040|1")});
}

// Each repeat kind stores its own columns and reads back as it was entered.
TEST_P(CareScheduleSave, EachRepeatKindIsStoredInItsColumnsAndReadBack)
{
    // In the numeric fields -1 means not set: the setter is skipped on the way in and a null
    // becomes -1 on the way out, so one entry serves both directions. Kinds share columns: 6 and 9
    // both keep their weekday in 繰返指定曜日, 8 and 9 both keep their interval in 繰返間隔. A load can
    // therefore tell which entry field a value belongs to only by the kind.
    const struct {
        const char* kind;
        QStringList weekDays;
        int dayOfMonth, nthWeek;
        const char* nthWeekDay;
        int dayInterval, weekInterval;
        const char* weekIntervalDay;
        const char* stored; // 繰返曜日S|繰返指定週|繰返指定曜日|繰返指定日|繰返間隔
    } cases[] = {
        {"5", {"1", "3"}, -1, -1, "", -1, -1, "", "1,3|-|-|-|-"},
        {"6", {}, -1, 9, "5", -1, -1, "", "-|9|5|-|-"},
        {"7", {}, 99, -1, "", -1, -1, "", "-|-|-|99|-"},
        {"8", {}, -1, -1, "", 3, -1, "", "-|-|-|-|3"},
        {"9", {}, -1, -1, "", -1, 2, "4", "-|-|4|-|2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Resident 3 owns the fixture's patterns 6 and 7, and each round leaves a row of its own.
        // Both have to go, or the query below would return more than one row.
        host.run(QStringLiteral("delete from GROUPWARE.CSJスケジュールPT where 利用者ID = '3**************'"));
        TZXCareSchedulePattern pattern;
        pattern.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        pattern.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        pattern.ZXOpenKey()->ZXUserID()->SetNumber(7);
        pattern.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("3"));
        pattern.PatternDate()->SetDate(day());
        // Date and number are set here instead of being left to the save, so that GetPattern can
        // look the pattern up under a known key.
        pattern.PatternID()->SetNumber(90);
        pattern.RepeatKbn()->SetText(QStringLiteral("2"));
        TZXTimePattern& rule = *pattern.ZXTimePattern();
        rule.EntryKbn()->SetText(QString::fromLatin1(c.kind));
        rule.EntryWeekDays()->SetStrings(c.weekDays);
        if (c.dayOfMonth >= 0)
            rule.EntryDayOfMonth()->SetNumber(c.dayOfMonth);
        if (c.nthWeek >= 0)
            rule.EntryNthWeek()->SetNumber(c.nthWeek);
        rule.EntryNthWeekDay()->SetText(QString::fromLatin1(c.nthWeekDay));
        if (c.dayInterval >= 0)
            rule.EntryDayInterval()->SetNumber(c.dayInterval);
        if (c.weekInterval >= 0)
            rule.EntryWeekInterval()->SetNumber(c.weekInterval);
        rule.EntryWeekIntervalDay()->SetText(QString::fromLatin1(c.weekIntervalDay));
        rule.EntryStartDate()->SetDate(rtl::fromQDate(QDate(2024, 4, 1)));
        rule.ApplyEntryMembers();
        pattern.ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0700"));
        pattern.LinkCKKomokuID()->SetNumber(2);
        ASSERT_TRUE(inTransaction([&] { return pattern.SaveToDB(); }));
        // For kind 9 with interval 2 and weekday 4 the row reads 9|-|-|4|-|2; the columns that the
        // kind doesn't use stay null.
        EXPECT_EQ(rows(QStringLiteral("select 繰返タイミング, 繰返曜日S, 繰返指定週, 繰返指定曜日, 繰返指定日, 繰返間隔 "
                                      "from GROUPWARE.CSJスケジュールPT where 利用者ID = '3**************'")),
                  QStringList{QString::fromLatin1(c.kind) + QLatin1Char('|') + QString::fromLatin1(c.stored)});

        // Unlike the load helper, this selects by resident and sets no CDate. The new controller
        // makes sure that the values compared below were read from the table.
        TZXCareScheduleCtrl ctrl;
        ctrl.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        ctrl.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        ctrl.CRiyosyaID()->SetRiyosyaID(QStringLiteral("3"));
        ctrl.CIsEditCount()->SetValue(true);
        ASSERT_TRUE(ctrl.LoadFromDB());
        const TZXCareSchedulePattern* read = ctrl.GetPattern(90, day());
        ASSERT_NE(read, nullptr);
        const TZXTimePattern& back = *read->ZXTimePattern();
        EXPECT_EQ(back.EntryKbn()->Text(), QString::fromLatin1(c.kind));
        EXPECT_EQ(back.EntryWeekDays()->Strings(), c.weekDays);
        EXPECT_EQ(back.EntryDayOfMonth()->IsNull() ? -1 : back.EntryDayOfMonth()->Number(), c.dayOfMonth);
        EXPECT_EQ(back.EntryNthWeek()->IsNull() ? -1 : back.EntryNthWeek()->Number(), c.nthWeek);
        EXPECT_EQ(back.EntryNthWeekDay()->Text(), QString::fromLatin1(c.nthWeekDay));
        // The fields of the other kinds must come back unset. If kind 9's interval were also read
        // into the day interval, this would give 2 instead of -1.
        EXPECT_EQ(back.EntryDayInterval()->IsNull() ? -1 : back.EntryDayInterval()->Number(), c.dayInterval);
        EXPECT_EQ(back.EntryWeekInterval()->IsNull() ? -1 : back.EntryWeekInterval()->Number(), c.weekInterval);
        EXPECT_EQ(back.EntryWeekIntervalDay()->Text(), QString::fromLatin1(c.weekIntervalDay));
    }
}

// Pattern 1 has no stored occurrence that could be removed. Deleting its generated one stores a
// row marked as deleted, and the next load uses that row to leave the occurrence out.
TEST_P(CareScheduleSave, DeletedOccurrenceStaysHiddenAndPatternChecksSeeStoredOnes)
{
    TZXCareScheduleCtrl ctrl;
    load(ctrl);
    TZXCareScheduleExec* exec = execOf(ctrl, 1);
    ASSERT_NE(exec, nullptr);
    ASSERT_TRUE(pDeleteExec(*exec));
    TZXCareScheduleCtrl again;
    load(again);
    EXPECT_EQ(execOf(again, 1), nullptr);

    // Pattern 4 has a stored occurrence with a care record; pattern 1 only a deletion.
    const TZXCareSchedulePattern* four = ctrl.GetPattern(4, rtl::fromQDate(QDate(2024, 4, 1)));
    const TZXCareSchedulePattern* one = ctrl.GetPattern(1, rtl::fromQDate(QDate(2024, 4, 1)));
    const TZXCareSchedulePattern* oneOff = ctrl.GetPattern(5, rtl::fromQDate(QDate(2024, 4, 1)));
    ASSERT_TRUE(four != nullptr && one != nullptr && oneOff != nullptr);
    EXPECT_TRUE(fPatternHasEdit(*four));
    // A deletion row doesn't count as a stored occurrence, so the answer is the same for pattern
    // 1, which has such a row, and for the one-off, which has none.
    EXPECT_FALSE(fPatternHasEdit(*one));
    EXPECT_FALSE(fPatternHasEdit(*oneOff));
    EXPECT_TRUE(fPatternHasKiroku(*four));
    EXPECT_FALSE(fPatternHasKiroku(*one));

    // The pattern found in the list is held as const, so a copy is deleted; its key is carried
    // over by a call of its own next to Assign.
    TZXCareSchedulePattern copy;
    copy.Assign(four);
    copy.OpenKeyAssign(four->ZXOpenKey());
    ASSERT_TRUE(fDeletePatternWithEdits(copy));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from GROUPWARE.CSJスケジュールPT where パターンID = 4")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from GROUPWARE.CSJスケジュールEDIT where パターンID = 4")),
              QStringList{QStringLiteral("0")});
    // Three rows stood here before: the fixture's for patterns 4 and 8 and the deletion just
    // stored for pattern 1. Only pattern 4's went.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from GROUPWARE.CSJスケジュールEDIT")), QStringList{QStringLiteral("2")});
}

// Resident 5 is in hospital from the 9th to the 11th and so not listed on the 10th; the request is
// refused. Resident 3 is listed and gets a pattern for the loaded day alone, with start and end
// date both the 10th and no start time.
TEST_P(CareScheduleSave, OneTimePatternForAListedResidentOnly)
{
    TZXCareScheduleCtrl ctrl;
    load(ctrl);
    EXPECT_FALSE(ctrl.AddOneTimePattern(1, 1, QStringLiteral("5").leftJustified(15, QLatin1Char('*'))));
    ASSERT_TRUE(ctrl.AddOneTimePattern(1, 1, residentID(3)));
    EXPECT_EQ(rows(QStringLiteral("select 利用者ID, 繰返有無, to_char(適用開始日, 'YYYYMMDD'), to_char(適用終了日, 'YYYYMMDD'), 適用開始時刻 from GROUPWARE.CSJスケジュールPT "
                                  "where 利用者ID = '3**************' and 繰返有無 = '1'")),
              QStringList{QStringLiteral("3**************|1|20240410|20240410|-")});
    TZXCareScheduleCtrl again;
    load(again);
    // The new pattern is number 1 of today, so the refused request used up no number.
    const TZXCareScheduleExec* added = execOf(again, 1, rtl::today());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ZXOpenKey()->ZXRiyosyaID()->GetRiyosyaID(1), QStringLiteral("3"));
}

TEST_P(CareScheduleSave, ItemsWithPatternsInAPeriod)
{
    const auto april = [](int d) { return rtl::fromQDate(QDate(2024, 4, d)); };
    // Each item appears once however many patterns use it, and pattern 8, stored with a null item,
    // adds nothing. An empty optional means failure; the fallback text keeps it apart from an
    // empty list.
    EXPECT_EQ(pGetPatternCKKomokuIDs(1, 1, {}, april(1), april(30)).value_or(QStringLiteral("failed")), QStringLiteral("1,2"));
    // The filter narrows the answer to the given items, and an entry that is no number is passed
    // over without failing the call.
    EXPECT_EQ(pGetPatternCKKomokuIDs(1, 1, {QStringLiteral("2"), QStringLiteral("x")}, april(1), april(30)).value_or(QString()),
              QStringLiteral("2"));
    // The one-off on the 10th is the only pattern that ends; the others run open.
    host.run(QStringLiteral("update GROUPWARE.CSJスケジュールPT set 適用終了日 = TO_DATE('2024/04/05', 'YYYY/MM/DD') "
                            "where 連携ケア記録項目ID = 2"));
    EXPECT_EQ(pGetPatternCKKomokuIDs(1, 1, {}, april(6), april(30)).value_or(QString()), QStringLiteral("1"));
    EXPECT_EQ(pGetPatternCKKomokuIDs(2, 1, {}, april(1), april(30)).value_or(QStringLiteral("failed")), QString());
}

TEST_P(CareScheduleSave, HiddenItemsStayShownWhilePatternsOrRecordsUseThem)
{
    // Item 1 has patterns, item 2 patterns and a record of the 10th, item 9 neither.
    host.run(QStringLiteral("update GROUPWARE.CSJスケジュールPT set 連携ケア記録項目ID = null where 連携ケア記録項目ID = 2"));
    // The flag V_IsNotDisp starts as true for each item, so the check has to clear it for those
    // that stay shown: item 1 through its patterns, item 2 through the record of the 10th alone,
    // and item 5 because it isn't set to hidden.
    TZBCareKirokuM master;
    const std::pair<int, bool> items[] = {{1, true}, {2, true}, {9, true}, {5, false}};
    for (const auto& [id, hidden] : items) {
        auto* item = static_cast<TZBCKKomoku*>(master.CKKomokuList()->ZXAdd());
        item->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        item->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        item->CKKomokuID()->SetNumber(id);
        item->NotDispFlg()->SetValue(hidden);
        item->V_IsNotDisp()->SetValue(true);
    }
    ASSERT_TRUE(pCheckNotDispCKKomoku(master, 1, 1, day(), day()));
    QStringList notShown;
    for (int index = 0; index < master.CKKomokuList()->Count(); ++index) {
        if (master.CKKomoku(index)->V_IsNotDisp()->Value())
            notShown << master.CKKomoku(index)->CKKomokuID()->GetNumberText();
    }
    EXPECT_EQ(notShown, QStringList{QStringLiteral("9")});
    // Outside the record's day and with the patterns ended, item 2 is hidden too.
    host.run(QStringLiteral("update GROUPWARE.CSJスケジュールPT set 適用終了日 = TO_DATE('2024/04/05', 'YYYY/MM/DD')"));
    // The master still holds the flags of the first call, so the check has to set them again as
    // well as clear them. Item 5 stays shown in any period.
    ASSERT_TRUE(pCheckNotDispCKKomoku(master, 1, 1, rtl::fromQDate(QDate(2024, 4, 20)), rtl::fromQDate(QDate(2024, 4, 25))));
    notShown.clear();
    for (int index = 0; index < master.CKKomokuList()->Count(); ++index) {
        if (master.CKKomoku(index)->V_IsNotDisp()->Value())
            notShown << master.CKKomoku(index)->CKKomokuID()->GetNumberText();
    }
    EXPECT_EQ(notShown, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, CareScheduleSave, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
