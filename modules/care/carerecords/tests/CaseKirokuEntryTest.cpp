// The case-record entry rules: the night-shift mark, the new note's presets, the copy,
// the closing refusal, the quick entry's next note, and the save's all-or-nothing.

#include "modules/care/carerecords/CaseKirokuEntry.h"

#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXState.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXInputForm.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace carerecords;

// A resident ID in the padded form the records keep.
QString resident(const char* AID)
{
    // Lets TZXRiyosyaID bring the short ID into the padded form, so that expected values are built
    // the same way as the keys under test. "R1" becomes the R1 followed by asterisks that the SQL
    // of the transfer test writes out in full.
    TZXRiyosyaID id;
    id.SetRiyosyaID(QString::fromLatin1(AID));
    return id.RiyosyaID();
}

TEST(CaseKirokuNightShift, MarksTimesInsideTheRangeAlsoOverMidnight)
{
    // With from later than to, the range runs over midnight: for 2200 to 0600, 2330 and 0500 lie
    // inside and 1200 outside. Both ends belong to it, so 2200 and 0600 are marked while 2159 is
    // not. 0000 to 0600 stays within one day and leaves 2330 out. An empty time, or an empty
    // range, gives no mark.
    const struct {
        const char* from;
        const char* to;
        const char* time;
        bool marked;
    } cases[] = {
        {"2200", "0600", "2330", true},  {"2200", "0600", "0500", true}, {"2200", "0600", "1200", false},
        {"2200", "0600", "2200", true},  {"2200", "0600", "0600", true}, {"2200", "0600", "2159", false},
        {"0000", "0600", "0300", true},  {"0000", "0600", "0700", false}, {"0000", "0600", "2330", false},
        {"2200", "0600", "", false},     {"", "", "0300", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + "-" + c.to + " at " + c.time);
        TZXTimeRange range;
        range.FrTime()->SetTime(QString::fromLatin1(c.from));
        range.ToTime()->SetTime(QString::fromLatin1(c.to));
        TZXTime time;
        time.SetTime(QString::fromLatin1(c.time));
        EXPECT_EQ(isNightShiftTime(range, time), c.marked);
    }
}

TEST(CaseKirokuModeText, NewAndCopyShowNewCorrectionShowsCorrection)
{
    // Modes 1 and 3, new and copy, share one text, since a copy is stored as a new note; 2 is the
    // correction, and 0, which is none of them, gives an empty text.
    EXPECT_EQ(caseModeText(1), QStringLiteral("新 規"));
    EXPECT_EQ(caseModeText(3), QStringLiteral("新 規"));
    EXPECT_EQ(caseModeText(2), QStringLiteral("修 正"));
    EXPECT_EQ(caseModeText(0), QString());
}

TEST(CaseKirokuNewNote, TakesTheViewsResidentAndPresetsTheTimeOnlyForToday)
{
    TZBCaseKirokuView view;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    view.ZXOpenKey()->ZXUserID()->SetNumber(3);
    view.CRiyosya()->SetRiyosyaID(QStringLiteral("R1"));
    TZXSyokuinID recorder;
    recorder.SetNumber(55);
    const TDateTime now = rtl::encodeDateTime(2024, 4, 1, 10, 25, 0);
    // The date is preset only for a single day, and the time only if that day is also the day of
    // now. With now at 10:25 on 1 April, the first case gives "1025", 31 March gives the date
    // alone, and the period gives neither although its case date is 1 April.
    const struct {
        const char* name;
        bool singleDay;
        TDateTime caseDate;
        std::optional<TDateTime> date;
        const char* time;
    } cases[] = {
        {"today, one day", true, rtl::encodeDate(2024, 4, 1), rtl::encodeDate(2024, 4, 1), "1025"},
        {"another day", true, rtl::encodeDate(2024, 3, 31), rtl::encodeDate(2024, 3, 31), ""},
        {"a period", false, rtl::encodeDate(2024, 4, 1), std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBCaseKiroku record;
        prepareNewCaseKiroku(record, view, recorder, c.singleDay, c.caseDate, now);
        EXPECT_EQ(record.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), resident("R1"));
        EXPECT_EQ(record.ZXOpenKey()->ZXUnyoProjectID()->Number(), 10);
        // A note without its user could not be stored.
        EXPECT_EQ(record.ZXOpenKey()->ZXUserID()->Number(), 3);
        EXPECT_EQ(record.TorokuKbn()->Number(), 2);
        EXPECT_EQ(record.TaisyoSpanKbn()->Number(), 1);
        EXPECT_EQ(record.KirokusyaID()->Number(), 55);
        EXPECT_EQ(record.ZXOpenKey()->ZXDate()->IsNull(), !c.date.has_value());
        if (c.date) {
            EXPECT_EQ(record.ZXOpenKey()->ZXDate()->Date(), *c.date);
        }
        EXPECT_EQ(record.ZXTimeRange()->FrTime()->Time(), QString::fromLatin1(c.time));
    }
}

TEST(CaseKirokuCopy, TransferTargetsLoseTheirKeys)
{
    TZBCaseKiroku record;
    for (int key : {1, 2})
        static_cast<TZXToTrans*>(record.FrTransInfo()->ToTransList()->ZXAdd())->TransKey()->SetNumber(key);
    prepareCaseCopy(record);
    // The targets themselves survive the copy, and only their keys go. The assertion also stops
    // the test before it would index into a shorter list.
    ASSERT_EQ(record.FrTransInfo()->ToTransList()->Count(), 2);
    EXPECT_TRUE(record.FrTransInfo()->ToTrans(0)->TransKey()->IsNull());
    EXPECT_TRUE(record.FrTransInfo()->ToTrans(1)->TransKey()->IsNull());
}

// Runs the save against real tables: each test is repeated for every engine of the suite
// instantiated at the end, with the BASIC and GROUPWARE schemas loaded beforehand.
class CaseKirokuEntryTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        // A skip in the base set-up returns only from that function, so it has to be asked for
        // here before a schema is loaded.
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
    }

    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }

    // A timed note of resident R1 on 1 April with a state and a transfer target of each
    // subject kind.
    static std::unique_ptr<TZBCaseKiroku> note(const char* time)
    {
        auto record = std::make_unique<TZBCaseKiroku>();
        record->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        record->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        record->ZXOpenKey()->ZXUserID()->SetNumber(3);
        record->ZXOpenKey()->ZXDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        record->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R1"));
        record->ZXTimeRange()->FrTime()->SetTime(QString::fromLatin1(time));
        record->TorokuKbn()->SetNumber(2);
        record->KirokusyaID()->SetNumber(55);
        record->Naiyo()->SetText(QStringLiteral("発熱あり"));
        record->GyomuBunruiID()->SetNumber(4);
        static_cast<TZXState*>(record->StateList()->ZXAdd())->StateID()->SetNumber(1);
        // Subject 1 is the resident and 2 the room group. Both targets start with room group 99, a
        // value that no row inserted here holds, so a test can tell whether Save kept, emptied or
        // replaced it.
        for (int subject : {1, 2}) {
            auto* target = static_cast<TZXToTrans*>(record->FrTransInfo()->ToTransList()->ZXAdd());
            target->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(2);
            target->ZXOpenKey()->ZXSubjectID()->SetNumber(subject);
            target->RoomGroupID()->SetNumber(99);
        }
        return record;
    }

    // Task 30 and project -1 come back in the closing check as TUnyoGyomuID and TUnyoProjectID; 1
    // and 10 are the group and project that note() also puts into the record's key.
    static TCaseKirokuEntryKeys keys() { return {1, 10, 30, -1}; }
};

TEST_P(CaseKirokuEntryTest, AClosedDateAndTimeIsRefusedAndNothingIsWritten)
{
    std::optional<TZXSimekiriKeys> asked;
    // Closes 23:30 alone, so the same saver first refuses a note and then stores one. The keys are
    // kept for the checks that follow; they have to be read before the second save, which
    // overwrites them.
    const TCaseKirokuSaver saver(keys(), [&asked](const TZXSimekiriKeys& AKeys) {
        asked = AKeys;
        return AKeys.KirokuTime == QStringLiteral("2330");
    });
    auto closed = note("2330");
    QString message;
    EXPECT_FALSE(saver.Save(*closed, message));
    EXPECT_EQ(message, QStringLiteral("この日時は締め切られています"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("0"));
    ASSERT_TRUE(asked.has_value());
    // No room movement: the check runs with an empty room-group text.
    EXPECT_EQ(asked->Text, QString());
    EXPECT_EQ(asked->TUnyoGroupID, 1);
    // The task's own project is the one the screen was opened for; the note's is the from side.
    EXPECT_EQ(asked->TUnyoProjectID, -1);
    EXPECT_EQ(asked->TUnyoGyomuID, 30);
    EXPECT_EQ(asked->FUnyoGroupID, 1);
    EXPECT_EQ(asked->FUnyoProjectID, 10);
    EXPECT_EQ(asked->KirokuDate, rtl::encodeDate(2024, 4, 1));

    auto open = note("1200");
    message.clear();
    EXPECT_TRUE(saver.Save(*open, message)) << message.toStdString();
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("1"));
}

TEST_P(CaseKirokuEntryTest, TransferTargetsTakeTheResidentOrTheRoomGroupBySubjectKind)
{
    const TCaseKirokuSaver saver(keys(), {});
    auto record = note("1200");
    QString message;
    ASSERT_TRUE(saver.Save(*record, message)) << message.toStdString();
    EXPECT_EQ(record->FrTransInfo()->ToTrans(0)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), resident("R1"));
    EXPECT_EQ(record->FrTransInfo()->ToTrans(0)->RoomGroupID()->Number(), 99);
    // No room group at the date: the room-group target's group is emptied.
    EXPECT_TRUE(record->FrTransInfo()->ToTrans(1)->RoomGroupID()->IsNull());
    EXPECT_TRUE(record->FrTransInfo()->ToTrans(1)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().isEmpty());

    // Moved into a room of room group 7 before the date.
    run("insert into GROUPWARE.UG居室情報 (運用グループID, 運用事業ID, 居室ID, 居室グループID) values (1, 10, 101, 7)");
    // The group is found by a chain: the resident's event 1 of 1 March leads to the move in
    // BASIC.RI異動居室, the move to room 101, and the room to group 7. The move's end is null, so it
    // still holds on 1 April, the note's date.
    run("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 利用者ID) "
        "values (1, TO_DATE('2024/03/01', 'YYYY/MM/DD'), 1, 10, 'R1*************')");
    run("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, 居室ID, 開始日, 終了日) values "
        "(1, TO_DATE('2024/03/01', 'YYYY/MM/DD'), 1, 101, TO_DATE('2024/03/01', 'YYYY/MM/DD'), null)");
    // Set again because the first save emptied it: the 7 below then shows that Save replaces a
    // group already there, not only an empty one.
    record->FrTransInfo()->ToTrans(1)->RoomGroupID()->SetNumber(99);
    ASSERT_TRUE(saver.Save(*record, message)) << message.toStdString();
    EXPECT_EQ(record->FrTransInfo()->ToTrans(1)->RoomGroupID()->Number(), 7);
    EXPECT_EQ(record->FrTransInfo()->ToTrans(0)->RoomGroupID()->Number(), 99);
}

TEST_P(CaseKirokuEntryTest, TheQuickEntryCarriesTheHeadingButNotTheNote)
{
    const TCaseKirokuSaver saver(keys(), {});
    auto record = note("0500");
    QString message;
    ASSERT_TRUE(saver.Save(*record, message)) << message.toStdString();
    const int firstID = record->KirokuID()->Number();

    // The heading (resident, date, time, recorder and TorokuKbn) stays for the next note, while
    // the text, states, targets and GyomuBunruiID go. The record's own ID and date are cleared as
    // well, which makes the next save store a second note instead of changing the first.
    prepareNextCaseEntry(*record);
    EXPECT_EQ(record->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), resident("R1"));
    EXPECT_EQ(record->ZXOpenKey()->ZXDate()->Date(), rtl::encodeDate(2024, 4, 1));
    EXPECT_EQ(record->ZXTimeRange()->FrTime()->Time(), QStringLiteral("0500"));
    EXPECT_EQ(record->KirokusyaID()->Number(), 55);
    EXPECT_EQ(record->TorokuKbn()->Number(), 2);
    EXPECT_TRUE(record->Naiyo()->Text().isEmpty());
    EXPECT_EQ(record->StateList()->Count(), 0);
    EXPECT_EQ(record->FrTransInfo()->ToTransList()->Count(), 0);
    EXPECT_TRUE(record->KirokuID()->IsNull());
    EXPECT_TRUE(record->KirokuDate()->IsNull());
    EXPECT_TRUE(record->GyomuBunruiID()->IsNull());

    record->Naiyo()->SetText(QStringLiteral("解熱"));
    ASSERT_TRUE(saver.Save(*record, message)) << message.toStdString();
    EXPECT_NE(record->KirokuID()->Number(), firstID);
    // KirokuDate is the day of saving, given by Save, and not the 1 April the note is about.
    EXPECT_EQ(record->KirokuDate()->Date(), rtl::today());
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("2"));
}

TEST_P(CaseKirokuEntryTest, AFailureAtAnyStatementOfTheSaveLeavesTheTables)
{
    const TCaseKirokuSaver saver(keys(), {});
    auto record = note("2330");
    QString message;
    // The save runs repeatedly on the same record, so a failed attempt must leave that record fit
    // to be saved again. At least five failure points are expected, as the note brings a state and
    // two targets besides its own row. The single row counted afterwards shows that no failed
    // attempt left one behind.
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return saver.Save(*record, message); }), 5);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, CaseKirokuEntryTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
