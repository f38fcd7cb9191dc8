// The routines of the record commands: the deadline's refusal texts, a changed record
// saved at once in its own transaction (an all-empty one deleted with its trail), a
// failed save leaving the record as stored and still changed, the delete with pictures
// and trail, and the discard of lines left empty.

#include "modules/care/carerecords/RecordCommands.h"

#include "modules/care/common/CareKirokuDefult.h"
#include "modules/care/carerecords/CellChange.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXState.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXStateRelation.h"
#include "framework/system/ZXHanyoKomoku.h"

#include "platform/db/Database.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordCommands, TheDeadlineRefusalNamesTheActionAndDayOrTime)
{
    using carerecords::TRecordAction;
    // Two things vary independently: the action picks the verb at the end, and a record with a
    // time is refused with 日時 where one without gets 日.
    const struct {
        TRecordAction action;
        bool timed;
        const char* text;
    } cases[] = {
        {TRecordAction::Add, false, "この日は締め切られているため追加できません"},
        {TRecordAction::Add, true, "この日時は締め切られているため追加できません"},
        {TRecordAction::Delete, false, "この日は締め切られているため削除できません"},
        {TRecordAction::Delete, true, "この日時は締め切られているため削除できません"},
        {TRecordAction::Change, false, "この日は締め切られているため変更できません"},
        {TRecordAction::Change, true, "この日時は締め切られているため変更できません"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(carerecords::closedMessage(c.action, c.timed), QString::fromUtf8(c.text));
}

// Every test starts from three loaded records for three residents: one with value and time, one
// with a value alone, one with a time alone. The expected counts and numbers in the tests build on
// exactly these rows.
class RecordCommandsTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        // A skip raised in the base SetUp only returns from that function, so the check below is
        // needed to keep the inserts from running without an engine.
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // Component 3 with count 1 matches the items that the tests build by hand and the
        // SetClassTypeName(3) of the records they add. Change them together.
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数) values (100, 3, 1, 0)");
        run("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
            "values (1, 10, 1, 100, '水分', 1)");
        // The fields are record ID, resident, value and time. Resident IDs are stored padded with
        // asterisks to 15 characters, and 800 means 08:00, as the time column holds a number
        // without a leading zero.
        for (const char* row : {"1, 'R1*************', 200, 800", "2, 'R2*************', 150, null",
                                "3, 'R3*************', null, 1200"})
            run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                               "記録値NUM, 記録時間, ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 3, "
                               "TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, 1, 1, 1, 1)")
                    .arg(QString::fromUtf8(row)));
        // The one picture row belongs to record 2. The delete tests count the whole picture table,
        // so a second row here would change their expected numbers.
        run("insert into GROUPWARE.RCケア記録FILE values (1, 10, 3, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 2, 1, 1)");
        // The group's day numbering has given out the three record IDs.
        run("insert into GROUPWARE.SC運用採番管理 values (1, 2, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 3)");
        // Group 1, project 10, user 3 and the day must match the inserted rows, and they have to
        // be set before LoadFromDB, which selects by them.
        view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        view.ZXOpenKey()->ZXUserID()->SetNumber(3);
        view.CUnyoID()->SetNumber(1);
        view.CUnyoProjectID()->SetNumber(10);
        view.CKirokuDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        view.CIsCopyToEditMember()->SetValue(true);
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // record(1) to record(3) without checking for null.
        ASSERT_TRUE(view.LoadFromDB());
        ASSERT_EQ(view.CareKirokuList()->Count(), 3);
    }

    void run(const QString& sql) { host.run(sql); }
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }
    // Looks the record up in the view anew on every call, so after a delete it gives nullptr. A
    // reference kept from an earlier call does not notice that.
    TZBCareKiroku* record(int id) const
    {
        return view.FindKiroku(1, 10, 3, rtl::encodeDate(2024, 4, 1), id);
    }
    // Reads the value from the database and not from the object in memory, so it shows what was
    // really written. A NULL comes back as an empty string. The ID alone is enough as the tests
    // use a single day.
    QString stored(int id)
    {
        return host.scalar(QStringLiteral("select 記録値NUM from GROUPWARE.RCケア記録 where 記録ID = %1").arg(id));
    }

    TZBCareKirokuView view;
};

TEST_P(RecordCommandsTest, EveryChangeIsSavedAtOnceAndAnEmptiedRecordIsDeleted)
{
    // The statement counter is compared before and after, which also catches a write that would
    // leave the stored data the same.
    const qint64 before = host.database().executedStatements();
    EXPECT_TRUE(carerecords::saveCareKiroku(*record(1)));
    EXPECT_EQ(host.database().executedStatements(), before); // unchanged: nothing written

    // An edited record goes back to edit status 0 once it is stored, so saving it again would
    // write nothing.
    record(1)->ValueNumber()->SetNumber(250);
    EXPECT_TRUE(carerecords::saveCareKiroku(*record(1)));
    EXPECT_EQ(stored(1), QStringLiteral("250"));
    EXPECT_EQ(record(1)->GetEditStatus(), 0);

    // Record 3 has only a time: taking it away leaves nothing, so the record goes.
    record(3)->KirokuTime()->SetIsNull(true);
    EXPECT_TRUE(carerecords::isEmptyRecord(*record(3)));
    EXPECT_TRUE(carerecords::saveCareKiroku(*record(3)));
    // The save of an emptied record works as a delete: the row leaves the main table while one row
    // for it appears in the trail table.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録 where 記録ID = 3"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録_T where 記録ID = 3"), QStringLiteral("1"));

    // A state alone keeps a record.
    record(2)->ValueNumber()->SetIsNull(true);
    static_cast<TZXState*>(record(2)->StateList()->ZXAdd())->StateID()->SetNumber(4);
    EXPECT_FALSE(carerecords::isEmptyRecord(*record(2)));
    EXPECT_TRUE(carerecords::saveCareKiroku(*record(2)));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録状態 where 記録ID = 2"), QStringLiteral("1"));

    // A line opened and left empty writes nothing and gets no number.
    auto* opened = static_cast<TZBCareKiroku*>(view.CareKirokuList()->ZXAdd());
    // The new line takes the view's key and day, but no record number. Numbers are given out on
    // saving.
    opened->ZXOpenKey()->Assign(view.ZXOpenKey());
    opened->KirokuDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    opened->SetClassTypeName(3);
    opened->IsNewData()->SetValue(true);
    opened->CopyToEditMember();
    // Text is entered and taken away again, so the line has been edited yet holds nothing. The
    // save must judge it by its content and not by the fact that it was touched.
    opened->Tokki()->SetText(QStringLiteral("一時"));
    opened->Tokki()->SetText(QString());
    // Counted after the line is set up, so the comparison covers the save alone.
    const qint64 beforeOpened = host.database().executedStatements();
    EXPECT_TRUE(carerecords::saveCareKiroku(*opened));
    EXPECT_EQ(host.database().executedStatements(), beforeOpened);
    // The save returned true without storing the line, so it is still in the view's list.
    // Discarding it brings the count back to the three that SetUp loaded.
    carerecords::discardUnsavedKiroku(view);
    EXPECT_EQ(view.CareKirokuList()->Count(), 3);
}

TEST_P(RecordCommandsTest, AFailedSaveLeavesTheRecordAsStoredAndStillChanged)
{
    // A value and a state are changed together, so the save has to write to more than one table
    // and could stop halfway.
    TZBCareKiroku& changed = *record(1);
    changed.ValueNumber()->SetNumber(300);
    static_cast<TZXState*>(changed.StateList()->ZXAdd())->StateID()->SetNumber(2);
    int failures = 0;
    // The lambda must be repeatable: it saves the same object again after a failure without
    // setting the value anew. That works only while a failed save leaves the record marked as
    // changed; otherwise the next try would find nothing to write and report success with 200
    // still stored.
    failures = db::testing::expectAtomic(host.database(), [&] {
        const bool saved = carerecords::saveCareKiroku(changed);
        if (!saved) {
            EXPECT_NE(changed.GetEditStatus(), 0); // the row stays marked changed
            EXPECT_EQ(stored(1), QStringLiteral("200"));
        }
        return saved;
    });
    // A lower bound, so a further statement in the save does not break the test, while a save that
    // no longer meets the injected failures does.
    EXPECT_GE(failures, 3);
    EXPECT_FALSE(host.messages().messages().empty()); // each failure was shown
    EXPECT_EQ(stored(1), QStringLiteral("300"));
    EXPECT_EQ(changed.GetEditStatus(), 0);

    // The delete of an emptied record is all or nothing too.
    TZBCareKiroku& emptied = *record(3);
    // Record 3 has a time and no value, so clearing the time turns the save into a delete with its
    // trail row. Two failures are the least expected here.
    emptied.KirokuTime()->SetIsNull(true);
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return carerecords::saveCareKiroku(emptied); }), 2);
}

TEST_P(RecordCommandsTest, ADeleteAsksFirstAndTakesPicturesAndRecordTogether)
{
    // Answers are queued before the call, because the delete asks its question while it runs.
    host.messages().queueAnswer(ui::MessageAnswer::No);
    EXPECT_FALSE(carerecords::deleteCareKiroku(view, *record(2)));
    EXPECT_EQ(view.CareKirokuList()->Count(), 3);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("削除しますか？"));

    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    // After Yes the record must be gone from the list and from the table alike, or the view would
    // show a record that no longer exists.
    EXPECT_TRUE(carerecords::deleteCareKiroku(view, *record(2)));
    EXPECT_EQ(view.CareKirokuList()->Count(), 2);
    EXPECT_EQ(record(2), nullptr);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録 where 記録ID = 2"), QStringLiteral("0"));
    // Counts without a condition, as record 2's picture is the only one in the table.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録FILE"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録_T where 記録ID = 2"), QStringLiteral("1"));
}

TEST_P(RecordCommandsTest, StandardValuesFillOnlyTheEmptyRecordsAndSaveThem)
{
    // R1 and R3 are in room group 1, R2 and R4 in room group 2. R4 is the resident without any
    // stored record.
    TZBRiyoRirekiView residents;
    for (int index = 1; index <= 4; ++index) {
        auto* line = static_cast<TZBRiyoRireki*>(residents.RiyoRirekiList()->ZXAdd());
        line->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R%1").arg(index));
        line->RoomGroupID()->SetNumber(index % 2 == 0 ? 2 : 1);
    }
    TZBCareKirokuDefultView defaults;
    // R2 has no standard value. R1 has one, 999, which must never be stored because R1 already
    // holds 200; it would show up at once in the joined values below.
    for (const auto& [resident, value] : {std::pair{"R1", 999}, {"R3", 77}, {"R4", 55}}) {
        auto* standard = static_cast<TZVKaigoKihonJyoho*>(defaults.CareKirokuDefultList()->ZXAdd());
        standard->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QString::fromUtf8(resident));
        standard->KomokuID()->SetNumber(1);
        standard->SetClassTypeName(3);
        standard->ValueNumber()->SetNumber(value);
    }
    TZBCKKomoku item;
    item.CKKomokuID()->SetNumber(1);
    item.SubjectID()->SetNumber(1);
    item.HanyoKomoku()->ComponentID()->SetNumber(3);
    item.HanyoKomoku()->KirokusuKbn()->SetNumber(1);

    // The steps build on each other. Step one, room group 2, touches R4 alone. In step two room
    // group 0 stands for every row, R4 already has its 55, and R3 is the one left to fill, so each
    // step saves one record.
    const struct {
        const char* name;
        int roomGroup;
        int saved;
        const char* values; // R1 R2 R3 R4 as stored, "-" none
    } steps[] = {
        {"the chosen room group only: R2 has a value, R4 gets a new record", 2, 1, "200 150 - 55"},
        {"then every row: R1 keeps its value, R3 gets its standard value", 0, 1, "200 150 77 55"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        TZBDispCKRiyosyaView rows;
        // The rows are built anew for each step from the view's record list, which by step two
        // also holds the record made for R4.
        rows.BuildRows(*residents.RiyoRirekiList(), *view.CareKirokuList());
        carerecords::TStandardValueOptions options;
        options.Time = QStringLiteral("0930");
        options.RoomGroupID = step.roomGroup;
        EXPECT_EQ(carerecords::applyStandardValues(rows, view, item, defaults, options), step.saved);
        QStringList values;
        for (int index = 1; index <= 4; ++index) {
            // The ID has to be padded to its stored form to match: R1 followed by 13 asterisks.
            const QString value = host.scalar(QStringLiteral("select 記録値NUM from GROUPWARE.RCケア記録 where 利用者ID = '%1'")
                                                  .arg(QStringLiteral("R%1").arg(index).leftJustified(15, QLatin1Char('*'))));
            values << (value.isEmpty() ? QStringLiteral("-") : value);
        }
        EXPECT_EQ(values.join(QLatin1Char(' ')), QString::fromUtf8(step.values));
        // The new record of R4 is numbered, timed and shown in its row.
        EXPECT_EQ(scalar("select 記録時間 from GROUPWARE.RCケア記録 where 利用者ID = 'R4*************'"),
                  QStringLiteral("930"));
        const TZBDispRiyosya* row = rows.FindFirst(QStringLiteral("R4").leftJustified(15, QLatin1Char('*')));
        ASSERT_NE(row, nullptr);
        // SetUp set the day's last number given out to 3, so the new record must get 4. The second
        // step expects 4 again, which shows that no further record was made for R4.
        EXPECT_EQ(row->KirokuID()->Number(), 4);
    }
    // Set values and their times stay as they were.
    EXPECT_EQ(scalar("select 記録時間 from GROUPWARE.RCケア記録 where 記録ID = 1"), QStringLiteral("800"));
    // R3 was stored with time 1200 but without a value. Taking the standard value also moved its
    // time to the 0930 of the options, unlike R1, whose value and time are both kept.
    EXPECT_EQ(scalar("select 記録時間 from GROUPWARE.RCケア記録 where 記録ID = 3"), QStringLiteral("930"));
}

// The bulk commands ask the closing deadline of each record they would write: the first
// closed one ends the command with the refusal, the records written before it stay.
TEST_P(RecordCommandsTest, StandardValuesAndCopyDownStopAtTheFirstClosedRecord)
{
    // No room groups are set here, as the commands below run over every row. R4 again has no
    // record.
    TZBRiyoRirekiView residents;
    for (int index = 1; index <= 4; ++index)
        static_cast<TZBRiyoRireki*>(residents.RiyoRirekiList()->ZXAdd())
            ->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R%1").arg(index));
    TZBCKKomoku item;
    item.CKKomokuID()->SetNumber(1);
    item.SubjectID()->SetNumber(1);
    item.HanyoKomoku()->ComponentID()->SetNumber(3);
    item.HanyoKomoku()->KirokusuKbn()->SetNumber(1);
    // Closed from 10:00 on; the times asked are kept.
    QStringList asked;
    // Every call is noted, so the list shows which records were asked about and with which time.
    // An empty time counts as open; 0800 gives 800 and is open, 1200 is closed.
    const auto closedFromTen = [&asked](const TZBCareKiroku&, const QString& ATime) {
        asked << ATime;
        return !ATime.isEmpty() && ATime.toInt() >= 1000;
    };

    // Copying R1's 08:00 down: R2 takes it, R3 (stored, 12:00) keeps its time, R4's new
    // record at 08:00 is open too.
    {
        TZBDispCKRiyosyaView rows;
        rows.BuildRows(*residents.RiyoRirekiList(), *view.CareKirokuList());
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        EXPECT_EQ(carerecords::copyDown(rows, view, item, 0, carerecords::TCopyColumn::Time, closedFromTen), 2);
        // R2 has no stored time, so the 0800 asked for it is the time about to be written. The
        // second 0800 is R4's. R3 is not asked at all because nothing would be written to it.
        EXPECT_EQ(asked, (QStringList{QStringLiteral("0800"), QStringLiteral("0800")}));
    }
    // The value 200 copied down onto R3's record at 12:00: refused, R4 is not reached.
    {
        // The times noted by the first block would otherwise stay in the list and spoil the
        // comparison below.
        asked.clear();
        // Reloads what the first copy stored, so R2 and R4 now carry 08:00. The display rows are
        // built again afterwards because they have to match the records just loaded.
        ASSERT_TRUE(view.LoadFromDB());
        TZBDispCKRiyosyaView rows;
        rows.BuildRows(*residents.RiyoRirekiList(), *view.CareKirokuList());
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        // R2 keeps its 150 and is not asked. R3 is the first row without a value, and its stored
        // 12:00 is closed, so the result is 0 written records.
        EXPECT_EQ(carerecords::copyDown(rows, view, item, 0, carerecords::TCopyColumn::Value, closedFromTen), 0);
        EXPECT_EQ(asked, QStringList{QStringLiteral("1200")});
        // The wording follows the record: it has a time, hence 日時, and it already exists, hence
        // the refusal of a change and not of an addition.
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("この日時は締め切られているため変更できません"));
        EXPECT_EQ(stored(3), QString());
        // One match is R1's own value. Two or more would mean that the copy went on past the
        // refusal.
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録 where 記録値NUM = 200")),
                  QStringLiteral("1"));
    }
    // Standard values at 10:30: R3's stored record, the first without a value, is refused
    // the change; nothing is written.
    {
        TZBCareKirokuDefultView defaults;
        // R4 has a standard value too, so the check for stored 60s also proves that the command
        // stopped at R3 and did not move on to R4.
        for (const char* resident : {"R3", "R4"}) {
            auto* standard = static_cast<TZVKaigoKihonJyoho*>(defaults.CareKirokuDefultList()->ZXAdd());
            standard->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QString::fromUtf8(resident));
            standard->KomokuID()->SetNumber(1);
            standard->SetClassTypeName(3);
            standard->ValueNumber()->SetNumber(60);
        }
        TZBDispCKRiyosyaView rows;
        rows.BuildRows(*residents.RiyoRirekiList(), *view.CareKirokuList());
        carerecords::TStandardValueOptions options;
        options.Time = QStringLiteral("1030");
        // The deadline is passed in the options here, where copyDown takes it as its last
        // argument.
        options.IsClosed = closedFromTen;
        EXPECT_EQ(carerecords::applyStandardValues(rows, view, item, defaults, options), 0);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("この日時は締め切られているため変更できません"));
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録 where 記録値NUM = 60")),
                  QStringLiteral("0"));
    }
}

TEST(RecordCommands, TheDateBannerTellsOfAPastOrFutureDay)
{
    // Today carries a time of 15:30 while the chosen days are at midnight. The comparison has to
    // go by the day: the 10th at 00:00 is earlier than now and still gets no banner.
    const rtl::TDateTime today = rtl::encodeDate(2024, 4, 10) + rtl::encodeTime(15, 30, 0);
    EXPECT_EQ(carerecords::dateBannerText(today, rtl::encodeDate(2024, 4, 9)), QStringLiteral("過去の日付になっています"));
    EXPECT_EQ(carerecords::dateBannerText(today, rtl::encodeDate(2024, 4, 11)), QStringLiteral("未来の日付になっています"));
    EXPECT_EQ(carerecords::dateBannerText(today, rtl::encodeDate(2024, 4, 10)), QString());
}

// The standard view's rows of R1 to R4 over the loaded records.
QString rowsText(const TZBDispCKRiyosyaView& rows)
{
    QStringList texts;
    for (int index = 0; index < rows.DispCKRiyosyaList()->Count(); ++index) {
        const TZBDispRiyosya& row = *rows.Row(index);
        texts << QStringLiteral("%1:%2")
                     .arg(row.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D())
                     .arg(row.KirokuID()->IsNull() ? QStringLiteral("-") : QString::number(row.KirokuID()->Number()));
    }
    return texts.join(QLatin1Char(' '));
}

TEST_P(RecordCommandsTest, DeleteAllStopsAtTheFirstClosedRecordAndKeepsWhatItDeleted)
{
    // R1 gets a second record, number 4, without a time. R1 therefore fills two rows, which is
    // needed to see a surplus row go and a last one stay.
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, ケア記録項目ID, "
        "記録数区分, 主体ID, 対象範囲区分) values (1, 10, 3, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 4, 'R1*************', 5, 1, 1, 1, 1)");
    // The insert went past the view, so it must be loaded again before the rows are built.
    ASSERT_TRUE(view.LoadFromDB());
    TZBRiyoRirekiView residents;
    for (int index = 1; index <= 3; ++index)
        static_cast<TZBRiyoRireki*>(residents.RiyoRirekiList()->ZXAdd())
            ->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R%1").arg(index));
    TZBDispCKRiyosyaView rows;
    rows.BuildRows(*residents.RiyoRirekiList(), *view.CareKirokuList());
    ASSERT_EQ(rowsText(rows), QStringLiteral("R1:1 R1:4 R2:2 R3:3"));

    host.messages().queueAnswer(ui::MessageAnswer::No);
    // The empty last argument means that no deadline is asked. A No must leave the list as it was
    // and report 0 deleted records.
    EXPECT_EQ(carerecords::deleteAllValues(rows, view, 0, {}), 0);
    EXPECT_EQ(view.CareKirokuList()->Count(), 4);

    // Record 2 (without time) is closed: record 3 below it is gone, the rest stays.
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    const auto closedTwo = [](const TZBCareKiroku& record) { return record.KirokuID()->Number() == 2; };
    // The delete works from the bottom row up: record 3 goes first, then record 2 refuses, and the
    // two rows of R1 above are not reached. Hence a result of 1 and three records left.
    EXPECT_EQ(carerecords::deleteAllValues(rows, view, 0, closedTwo), 1);
    // Record 2 has no time, so the text speaks of the day and not of day and time.
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("この日は締め切られているため削除できません"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録"), QStringLiteral("3"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録_T where 記録ID = 3"), QStringLiteral("1"));
    EXPECT_EQ(rowsText(rows), QStringLiteral("R1:1 R1:4 R2:2 R3:-"));

    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    // The second run starts from what the first one left: records 2, 4 and 1 make the 3. R3's row,
    // already without a record, adds nothing to the count.
    EXPECT_EQ(carerecords::deleteAllValues(rows, view, 0, {}), 3);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録FILE"), QStringLiteral("0"));
    EXPECT_EQ(rowsText(rows), QStringLiteral("R1:- R2:- R3:-")); // a resident's only line stays
}

TEST_P(RecordCommandsTest, CopyDownFillsTheRowsBelowThatHaveNoneAndMakesMissingRecords)
{
    TZBRiyoRirekiView residents;
    for (int index = 1; index <= 4; ++index)
        static_cast<TZBRiyoRireki*>(residents.RiyoRirekiList()->ZXAdd())
            ->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R%1").arg(index));
    TZBDispCKRiyosyaView rows;
    rows.BuildRows(*residents.RiyoRirekiList(), *view.CareKirokuList());
    TZBCKKomoku item;
    item.CKKomokuID()->SetNumber(1);
    item.SubjectID()->SetNumber(1);
    item.HanyoKomoku()->ComponentID()->SetNumber(3);
    item.HanyoKomoku()->KirokusuKbn()->SetNumber(1);

    // R2's time is empty: nothing to copy.
    EXPECT_EQ(carerecords::copyDown(rows, view, item, 1, carerecords::TCopyColumn::Time), 0);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("値を設定してください"));

    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    // R2 has no time and takes 08:00, R3 keeps its 12:00, and R4 gets a new record, which makes 2.
    EXPECT_EQ(carerecords::copyDown(rows, view, item, 0, carerecords::TCopyColumn::Time), 2);
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("選択セルの値を選択セル以下に一括設定")));
    const std::pair<const char*, const char*> times[] = {
        {"R1*************", "800"}, {"R2*************", "800"}, {"R3*************", "1200"}, {"R4*************", "800"}};
    for (const auto& [resident, time] : times)
        EXPECT_EQ(host.scalar(QStringLiteral("select 記録時間 from GROUPWARE.RCケア記録 where 利用者ID = '%1'")
                                  .arg(QString::fromUtf8(resident))),
                  QString::fromUtf8(time))
            << resident;
    // The new record shows up in R4's existing row without building the rows again.
    EXPECT_EQ(rowsText(rows), QStringLiteral("R1:1 R2:2 R3:3 R4:4"));
    // The values stay as they were.
    EXPECT_EQ(stored(2), QStringLiteral("150"));

    // The value column: R3 (no value) takes R2's 150; R4's new record had none.
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    // Row 1 is R2, so the source is 150. R4's record came from copying the time and has no value
    // yet, so R3 and R4 are both filled.
    EXPECT_EQ(carerecords::copyDown(rows, view, item, 1, carerecords::TCopyColumn::Value), 2);
    EXPECT_EQ(stored(3), QStringLiteral("150"));
    EXPECT_EQ(stored(4), QStringLiteral("150"));
    // R1 lies above the source row and must not be touched.
    EXPECT_EQ(stored(1), QStringLiteral("200"));
}

TEST_P(RecordCommandsTest, AValueEnteredTakesTheFixedTimeItsStatesAndWarningLevelAndIsSavedAtOnce)
{
    // The setup forms a chain: the value 300 for item 1 sets state 4, and state 4 leads to the
    // destination of group 2, project 20. A break in any link shows up in the checks at the end.
    TZXKirokuValueStateView rules;
    auto* rule = static_cast<TZBKirokuValueState*>(rules.KirokuValueStateList()->ZXAdd());
    rule->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    rule->CKKomokuID()->SetNumber(1);
    rule->SetClassTypeName(3);
    rule->SetValueText(QStringLiteral("300"));
    rule->StateIDS()->SetCommaText(QStringLiteral("4"));
    TZXStateRelationView relations;
    auto* relation = static_cast<TZXStateRelation*>(relations.StateRelationList()->ZXAdd());
    relation->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    // The relation hangs on the same state number, 4, that the rule sets. Changing one without the
    // other leaves the record without a destination.
    relation->JyokenKbn()->SetText(QStringLiteral("2"));
    relation->StateIDS()->SetCommaText(QStringLiteral("4"));
    auto* target = static_cast<TZXRelationGyomu*>(relation->RelationGyomuList()->ZXAdd());
    target->TransUnyoGroupID()->SetNumber(2);
    target->TransUnyoProjectID()->SetNumber(20);
    target->TransUnyoGyomuID()->SetNumber(5);
    // The warning is independent of the rule: its condition holds 250, which the 300 entered below
    // meets and the 100 does not, and meeting it gives level 7.
    TZBWarningManageCtrl warnings;
    auto* warning = static_cast<TZBWarningManage*>(warnings.WarningManageList()->ZXAdd());
    warning->YukouKbn()->SetText(QStringLiteral("2"));
    warning->CKKomokuID()->SetNumber(1);
    warning->JyokenKbn()->SetText(QStringLiteral("1"));
    warning->WarningLevelID()->SetNumber(7);
    warning->V_LevelJuni()->SetNumber(1);
    auto* condition = static_cast<TZBWarningManageJyoken*>(warning->JyokenList()->ZXAdd());
    condition->KirokuEda()->SetNumber(1);
    condition->HanteiKbn()->SetNumber(3);
    condition->KirokuValue1()->SetText(QStringLiteral("250"));
    TZBCKKomoku item;
    item.CKKomokuID()->SetNumber(1);
    item.HanyoKomoku()->ComponentID()->SetNumber(3);
    item.HanyoKomoku()->KirokusuKbn()->SetNumber(1);
    TZXTime fixed;
    fixed.SetTime(QStringLiteral("0715"));
    TZXSyokuinID current;
    // The context holds plain pointers to the locals above, so they have to live as long as it is
    // used.
    carerecords::TCellChangeContext context;
    context.Column = carerecords::TCellColumn::Value;
    context.FixedTime = &fixed;
    context.UnyoProjectID = 10;
    context.Rules = &rules;
    context.Relations = &relations;
    context.Warnings = &warnings;
    context.CurKirokusyaID = &current;

    TZBRiyoRirekiView residents;
    // R2 is the only resident, so row 0 shows record 2, the same record that is changed below.
    // recordChanged is given both and they must belong together.
    static_cast<TZBRiyoRireki*>(residents.RiyoRirekiList()->ZXAdd())->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(
        QStringLiteral("R2"));
    TZBDispCKRiyosyaView rows;
    rows.BuildRows(*residents.RiyoRirekiList(), *view.CareKirokuList());
    TZBDispRiyosya& row = *rows.Row(0);
    TZBCareKiroku& entered = *record(2);

    // The second step starts from the result of the first, so it proves that the old state and
    // level are removed and not merely left unset. The fixed time stays, and an empty level stands
    // for NULL.
    const struct {
        const char* name;
        int value;
        const char* time;
        const char* level;
        const char* states;
    } steps[] = {
        {"a value meeting the rule and the warning", 300, "715", "7", "1"},
        {"a value meeting neither clears states and level", 100, "715", "", "0"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        entered.ValueNumber()->SetNumber(step.value);
        entered.KirokusyaID()->SetSyokuinID(12);
        // The record is already stored and back to status 0 when this returns; the test makes no
        // save call of its own.
        ASSERT_TRUE(carerecords::recordChanged(row, entered, item, context));
        EXPECT_EQ(entered.GetEditStatus(), 0);
        EXPECT_EQ(scalar("select 記録時間 from GROUPWARE.RCケア記録 where 記録ID = 2"), QString::fromUtf8(step.time));
        EXPECT_EQ(scalar("select 警告レベルID from GROUPWARE.RCケア記録 where 記録ID = 2"), QString::fromUtf8(step.level));
        EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録状態 where 記録ID = 2"), QString::fromUtf8(step.states));
        // The person entered in the record is handed back through CurKirokusyaID, which was passed
        // in empty.
        EXPECT_EQ(current.SyokuinID(), 12);
    }
    // The row shows the time as text with a colon, while the database holds the number 715.
    EXPECT_EQ(row.KirokuTime()->Text(), QStringLiteral("07:15"));

    // A value entered with the rule again: the destination follows and marks the record.
    entered.ValueNumber()->SetNumber(300);
    ASSERT_TRUE(carerecords::recordChanged(row, entered, item, context));
    // The record was inserted with 1 here and ends at 3 once it has a destination. The check in
    // the table below shows that the mark is stored too.
    EXPECT_EQ(entered.TaisyoSpanKbn()->Number(), 3);
    // 300 was already entered once in the first step, so a count of 1 also shows that the
    // destination is not listed twice.
    EXPECT_EQ(entered.FrTransInfo()->ToTransList()->Count(), 1);
    EXPECT_EQ(scalar("select 対象範囲区分 from GROUPWARE.RCケア記録 where 記録ID = 2"), QStringLiteral("3"));

    // Nothing changed: nothing written.
    const qint64 before = host.database().executedStatements();
    ASSERT_TRUE(carerecords::recordChanged(row, entered, item, context));
    EXPECT_EQ(host.database().executedStatements(), before);
}

// Runs each TEST_P above once for every engine that testEngines gives. The plain TESTs need no
// database and stand outside it.
INSTANTIATE_TEST_SUITE_P(Engines, RecordCommandsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
