// The case record: filed under today when undated and numbered with the care records
// of its group and date, its deletion log written once and never by a re-save, notes
// without a resident, the view's resident and classification conditions, and the
// atomicity of its save and delete.

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXState.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

// The fixture loads the schemas and inserts no rows. The tests count on that: they expect the
// first note to get number 1 and compare the row counts of whole tables.
class CaseKirokuTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
    }

    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    // The saves and deletes of this file run through this wrapper, while loads are called
    // directly. The work reports success by its result, which comes back to the caller's ASSERT.
    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }

    // Notes, care records and views get the same group, project and user from here, so a view
    // finds what a note saved. The settings need a longer key and set it themselves.
    static void setKey(TZXBasic& object)
    {
        object.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        object.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        object.ZXOpenKey()->ZXUserID()->SetNumber(3);
    }

    // A note of kind 2 about the resident (none for an empty text) on 1 April.
    std::unique_ptr<TZBCaseKiroku> note(const char* resident, const char* text)
    {
        auto record = std::make_unique<TZBCaseKiroku>();
        setKey(*record);
        record->KirokuDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        // The day goes both into the record and into its open key. The undated test clears the
        // record's own date alone and still expects today, so the 1 April left in the key must not
        // serve as a substitute.
        record->ZXOpenKey()->ZXDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        // With an empty text the resident is left unset, and the row is stored with a null 利用者ID,
        // which the view test counts.
        if (*resident != '\0')
            record->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QString::fromLatin1(resident));
        record->TorokuKbn()->SetNumber(2);
        record->Naiyo()->SetText(QString::fromUtf8(text));
        return record;
    }

    // Returns the texts of the loaded notes in the order of the view, joined by commas, so a text
    // used with it must hold no comma. When no note matches, the result is an empty string, and
    // splitting that gives one part, not zero. The load is checked with EXPECT because ASSERT can
    // be used only in a function returning void.
    QString loaded(const std::function<void(TZBCaseKirokuView&)>& conditions)
    {
        TZBCaseKirokuView view;
        setKey(view);
        conditions(view);
        EXPECT_TRUE(view.LoadFromDB());
        QStringList texts;
        for (int index = 0; index < view.CaseKirokuList()->Count(); ++index)
            texts << view.CaseKiroku(index)->Naiyo()->Text();
        return texts.join(QLatin1Char(','));
    }
};

TEST_P(CaseKirokuTest, AnUndatedNoteIsFiledUnderTodayAndSharesTheCareRecordNumbering)
{
    auto record = note("R1", "転倒あり");
    record->KirokuDate()->SetIsNull(true);
    ASSERT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
    EXPECT_EQ(record->KirokuDate()->Date(), rtl::today());
    // The first number of the day goes to the note. The care record saved next for the same group
    // and date gets 2, which shows that both kinds draw on one numbering.
    EXPECT_EQ(record->KirokuID()->Number(), 1);

    TZBCareKiroku care;
    setKey(care);
    care.KirokuDate()->SetDate(rtl::today());
    care.SetClassTypeName(1);
    care.SetValueText(QStringLiteral("良好"));
    ASSERT_TRUE(inTransaction([&] { return care.SaveToDB(); }));
    EXPECT_EQ(care.KirokuID()->Number(), 2);

    // A fresh object is given the key, the date and the number, but no resident. The resident
    // compared below therefore comes from the stored row and not from the object that saved it.
    TZBCaseKiroku again;
    setKey(again);
    again.KirokuDate()->SetDate(rtl::today());
    again.KirokuID()->SetNumber(1);
    ASSERT_TRUE(again.LoadFromDB());
    EXPECT_EQ(again.Naiyo()->Text(), QStringLiteral("転倒あり"));
    EXPECT_EQ(again.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D(), QStringLiteral("R1"));
    // The answer is 2 although the care record of the day already holds 2: this number follows the
    // stored notes, not the numbering shared with the care records.
    EXPECT_EQ(again.ZXGetNewNumber(), 2);
    // A failed read gives no number.
    db::testing::FaultInjector fault(host.database(), 1);
    EXPECT_EQ(again.ZXGetNewNumber(), -1);
    // Without this check the test would also pass if -1 had come from something other than the
    // injected failure.
    EXPECT_TRUE(fault.fired());
}

TEST_P(CaseKirokuTest, ANewNoteNeverTakesTheIdOfAStoredOneWhenTheNumberingIsBehind)
{
    auto first = note("R1", "転倒あり");
    ASSERT_TRUE(inTransaction([&] { return first->SaveToDB(); }));
    ASSERT_EQ(first->KirokuID()->Number(), 1);
    // Emptying the numbering table puts the counter behind the stored note 1. A counter that
    // simply began again would give the second note number 1 as well, so a save has to take the
    // stored numbers into account.
    run("delete from GROUPWARE.SC運用採番管理");
    auto second = note("R2", "発熱");
    ASSERT_TRUE(inTransaction([&] { return second->SaveToDB(); }));
    EXPECT_EQ(second->KirokuID()->Number(), 2);
    // A save under an existing key replaces the row. If the second note had taken number 1, there
    // would be one row left with the text 発熱; the count and the old text rule that out.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("2"));
    EXPECT_EQ(scalar("select 内容 from GROUPWARE.RCケース記録 where 記録ID = 1"), QStringLiteral("転倒あり"));
}

TEST_P(CaseKirokuTest, TheDeletionLogIsWrittenOncePerKeyAndNeverByAResave)
{
    auto record = note("R1", "発熱");
    // ZXAdd returns the general type of a list entry, so the caller casts to the class the list
    // holds. The state and the transfer target give the note a row in each of its two child
    // tables, which the re-save and the delete have to handle.
    static_cast<TZXState*>(record->StateList()->ZXAdd())->StateID()->SetNumber(4);
    static_cast<TZXToTrans*>(record->FrTransInfo()->ToTransList()->ZXAdd())->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(2);
    ASSERT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
    record->Naiyo()->SetText(QStringLiteral("発熱 37.8"));
    ASSERT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
    // After two saves the log is empty, and the state and the transfer are there once each. The
    // re-save thus replaces the child rows instead of adding to them, and whatever it removes on
    // the way is not logged as a deletion.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録_T"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録状態"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RC転送先 where 転送元記録区分 = 2"), QStringLiteral("1"));

    ASSERT_TRUE(inTransaction([&] { return record->DeleteDB(); }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録状態"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RC転送先"), QStringLiteral("0"));
    // The log takes the text as last saved, with the temperature, and not the text of the first
    // save.
    EXPECT_EQ(scalar("select 内容 from GROUPWARE.RCケース記録_T"), QStringLiteral("発熱 37.8"));

    // Made again under the same key and deleted: the log row is there already.
    ASSERT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return record->DeleteDB(); }));
    // The second delete has to succeed although its key is already in the log, and it must not add
    // another row.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録_T"), QStringLiteral("1"));
}

TEST_P(CaseKirokuTest, TheViewAppliesResidentAndClassificationConditions)
{
    // The four texts are single letters so that a result names its notes. C and D share the
    // resident R2 and the other classification 5 and differ in the classification kind, 1 against
    // 2, so only a filter that takes the kind into account tells them apart.
    auto withResident = note("R1", "A");
    auto withoutResident = note("", "B");
    auto classified = note("R2", "C");
    classified->BunruiKbnID()->SetNumber(1);
    classified->SonotaBunruiID()->SetNumber(5);
    auto otherKind = note("R2", "D");
    otherKind->BunruiKbnID()->SetNumber(2);
    otherKind->SonotaBunruiID()->SetNumber(5);
    // The list holds plain pointers because a unique_ptr cannot be copied out of an initializer
    // list. The records stay owned by the variables above.
    for (TZBCaseKiroku* record : {withResident.get(), withoutResident.get(), classified.get(), otherKind.get()})
        ASSERT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録 where 利用者ID is null"), QStringLiteral("1"));

    EXPECT_EQ(loaded([](TZBCaseKirokuView&) {}).split(QLatin1Char(',')).size(), 4);
    // Three conditions on the resident are told apart. The null condition finds B alone. Asking
    // for a specified resident without giving one finds nothing, rather than all four notes. A
    // given resident works without that flag and finds A.
    EXPECT_EQ(loaded([](TZBCaseKirokuView& v) { v.CRiyosyaNullLoad()->SetValue(true); }), QStringLiteral("B"));
    EXPECT_EQ(loaded([](TZBCaseKirokuView& v) { v.CIsRiyosyaSitei()->SetValue(true); }), QString());
    EXPECT_EQ(loaded([](TZBCaseKirokuView& v) { v.CRiyosya()->SetRiyosyaID(QStringLiteral("R1")); }), QStringLiteral("A"));
    EXPECT_EQ(loaded([](TZBCaseKirokuView& v) {
                  v.CBunruiKbnID()->SetNumber(1);
                  v.CSonotaBunruiID()->SetNumber(5);
              }),
              QStringLiteral("C"));
    // Without the classification kind the other classification is not a condition.
    EXPECT_EQ(loaded([](TZBCaseKirokuView& v) { v.CSonotaBunruiID()->SetNumber(9); }).split(QLatin1Char(',')).size(), 4);
    // The kind alone is a valid condition, while the other classification counts only together
    // with a kind. The 9 above is held by no note, so it would have emptied the result if it had
    // been applied.
    EXPECT_EQ(loaded([](TZBCaseKirokuView& v) { v.CBunruiKbnID()->SetNumber(2); }), QStringLiteral("D"));
}

TEST_P(CaseKirokuTest, OnlyTwoReadsAsIndividualTransfers)
{
    auto record = note("R1", "A");
    record->TransKobetu()->SetValue(true);
    static_cast<TZXState*>(record->StateList()->ZXAdd())->StateID()->SetNumber(3);
    ASSERT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
    TZBCaseKirokuView view;
    setKey(view);
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.CaseKirokuList()->Count(), 1);
    EXPECT_TRUE(view.CaseKiroku(0)->TransKobetu()->Value());
    EXPECT_EQ(view.CaseKiroku(0)->StateList()->Count(), 1);
    // The stored code is changed behind the object. A reader that took every filled value as true
    // would pass the check above and fail the one below.
    run("update GROUPWARE.RCケース記録 set 転送先個別指定 = '3'");
    // The same view is loaded a second time. Entry 0 must now be the row as just read, so a load
    // has to replace the earlier entries and not append to them.
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_FALSE(view.CaseKiroku(0)->TransKobetu()->Value());
}

TEST_P(CaseKirokuTest, SavesAndDeletesAreAllOrNothing)
{
    auto record = note("R1", "A");
    // Two states and one transfer give the save and the delete several tables to write, so a
    // failure can fall between the note and its child rows.
    for (int state : {1, 2})
        static_cast<TZXState*>(record->StateList()->ZXAdd())->StateID()->SetNumber(state);
    static_cast<TZXToTrans*>(record->FrTransInfo()->ToTransList()->ZXAdd())->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(2);
    // The order of the units matters, since they share one record: the re-save needs the row of
    // the first save, and the delete needs a stored note to log. The last field is a lower limit
    // for the count that expectAtomic returns, so a unit that met fewer failures than that does
    // not pass unnoticed.
    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"first save", [&] { return inTransaction([&] { return record->SaveToDB(); }); }, 6},
        {"re-save", [&] { return inTransaction([&] { return record->SaveToDB(); }); }, 6},
        {"delete with its log", [&] { return inTransaction([&] { return record->DeleteDB(); }); }, 5},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
    // After the failed attempts the delete has gone through once: the note is gone, and the log
    // holds one row and not one for each attempt.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録_T"), QStringLiteral("1"));
}

TEST_P(CaseKirokuTest, NotesAreCountedPerResidentOrPerTaskClassification)
{
    // Resident R1 has a note of task 1 and one of task 2, and R2 has one of task 2. Counted per
    // resident this gives 2 and 1; counted for task 2 it gives 2 across both residents.
    auto first = note("R1", "A");
    first->GyomuBunruiID()->SetNumber(1);
    auto second = note("R1", "B");
    second->GyomuBunruiID()->SetNumber(2);
    auto third = note("R2", "C");
    third->GyomuBunruiID()->SetNumber(2);
    for (TZBCaseKiroku* record : {first.get(), second.get(), third.get()})
        ASSERT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
    TZBCaseKirokuKanriView perResident;
    setKey(perResident);
    // The registration kind must be the 2 that note() sets, or the count would not see these
    // notes.
    perResident.CTorokuKbn()->SetNumber(2);
    ASSERT_TRUE(perResident.LoadFromDB());
    ASSERT_NE(perResident.FindRiyosya(QStringLiteral("R1")), nullptr);
    EXPECT_EQ(perResident.FindRiyosya(QStringLiteral("R1"))->Cnt()->Number(), 2);
    EXPECT_EQ(perResident.FindRiyosya(QStringLiteral("R2"))->Cnt()->Number(), 1);
    // A resident without notes has no entry with a count of 0; the search gives null, so a caller
    // has to check the result before reading the count.
    EXPECT_EQ(perResident.FindRiyosya(QStringLiteral("R3")), nullptr);

    TZBCaseKirokuKanriView perTask;
    setKey(perTask);
    // Count type 2 groups by task classification. The condition on task 2 leaves a single group,
    // made up of the notes B and C.
    perTask.CCountType()->SetNumber(2);
    perTask.CGyomuBunruiID()->SetNumber(2);
    ASSERT_TRUE(perTask.LoadFromDB());
    ASSERT_EQ(perTask.CaseKirokuKanriList()->Count(), 1);
    EXPECT_EQ(perTask.Kanri(0)->GyomuBunruiID()->Number(), 2);
    EXPECT_EQ(perTask.Kanri(0)->Cnt()->Number(), 2);
}

TEST_P(CaseKirokuTest, OtherSpecialNoteClassificationsSaveInListOrder)
{
    TZBCaseKirokuBunruiView view;
    setKey(view);
    for (const char* name : {"転倒", "服薬", "面会"})
        static_cast<TZBCaseKirokuBunrui*>(view.CaseKirokuBunruiList()->ZXAdd())->CaseKirokuBunruiName()->SetText(
            QString::fromUtf8(name));
    // The number is given when the entry is added: the third entry has 3 before anything is saved.
    EXPECT_EQ(view.Bunrui(2)->CaseKirokuBunruiID()->Number(), 3);
    // The move changes the order to 面会, 転倒, 服薬 but not the numbers. 面会 keeps ID 3 and is stored
    // with 順位 1, because the save writes the order from the position in the list.
    view.CaseKirokuBunruiList()->Move(2, 0);
    ASSERT_TRUE(inTransaction([&] { return view.SaveToDB(); }));
    EXPECT_EQ(scalar("select 順位 from GROUPWARE.RCその他特記分類 where その他特記分類ID = 3"), QStringLiteral("1"));

    // This view has to return the moved order from the database. Its name hides the helper
    // loaded() of the fixture within this test.
    TZBCaseKirokuBunruiView loaded;
    setKey(loaded);
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.CaseKirokuBunruiList()->Count(), 3);
    EXPECT_EQ(loaded.Bunrui(0)->CaseKirokuBunruiName()->Text(), QStringLiteral("面会"));
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return loaded.SaveToDB(); }); }),
              4);
    ASSERT_TRUE(inTransaction([&] { return loaded.DeleteDB(); }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCその他特記分類"), QStringLiteral("0"));
}

TEST_P(CaseKirokuTest, SettingsNumberTheirClassificationsAndReadBack)
{
    // The settings are kept under a longer key than the notes: the task and the settings version
    // come on top of group, project and user. The saving and the loading object must get the same
    // five values.
    const auto keyed = [](TZBCaseKirokuEnv& env) {
        TZXOpenKey& key = *env.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(10);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXEnvVersion()->SetNumber(1);
        key.ZXUserID()->SetNumber(3);
    };
    TZBCaseKirokuEnv env;
    keyed(env);
    env.HokaBunrui1_KomokuName()->SetText(QStringLiteral("場所"));
    for (const char* name : {"食事", "排泄"})
        static_cast<TZBCaseGyomuBunrui*>(env.CaseGyomuBunruiList()->ZXAdd())->GyomuBunruiName()->SetText(
            QString::fromUtf8(name));
    // The kinds 1, 2, 1 give the numbers 1, 1, 2. The pairs of kind and number are then (1,1),
    // (2,1) and (1,2), so (1,2) is found and (2,2) is not. One count running over all kinds would
    // have given 1, 2, 3.
    for (int kind : {1, 2, 1})
        static_cast<TZBCaseSonotaBunrui*>(env.CaseSonotaBunruiList()->ZXAdd())->BunruiKbnID()->SetNumber(kind);
    ASSERT_TRUE(inTransaction([&] { return env.SaveToDB(); }));
    EXPECT_NE(env.FindGyomuBunrui(2), nullptr);
    // Each kind numbers its own classifications from 1.
    EXPECT_NE(env.FindSonotaBunrui(1, 2), nullptr);
    EXPECT_NE(env.FindSonotaBunrui(2, 1), nullptr);
    EXPECT_EQ(env.FindSonotaBunrui(2, 2), nullptr);

    TZBCaseKirokuEnv loaded;
    keyed(loaded);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.HokaBunrui1_KomokuName()->Text(), QStringLiteral("場所"));
    ASSERT_EQ(loaded.CaseGyomuBunruiList()->Count(), 2);
    ASSERT_NE(loaded.FindGyomuBunrui(2), nullptr);
    EXPECT_EQ(loaded.FindGyomuBunrui(2)->GyomuBunruiName()->Text(), QStringLiteral("排泄"));
    EXPECT_NE(loaded.FindSonotaBunrui(1, 2), nullptr);
}

TEST_P(CaseKirokuTest, TheRoomGroupIsTheLatestRoomMovementHoldingTheDate)
{
    // Rooms 101 and 102 belong to the room groups 7 and 8, so the group in the result tells which
    // movement was chosen.
    run("insert into GROUPWARE.UG居室情報 (運用グループID, 運用事業ID, 居室ID, 居室グループID) values (1, 10, 101, 7)");
    run("insert into GROUPWARE.UG居室情報 (運用グループID, 運用事業ID, 居室ID, 居室グループID) values (1, 10, 102, 8)");
    run("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 利用者ID) "
        "values (1, TO_DATE('2024/03/01', 'YYYY/MM/DD'), 1, 10, 'R1*************')");
    run("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 利用者ID) "
        "values (1, TO_DATE('2024/04/10', 'YYYY/MM/DD'), 2, 10, 'R1*************')");
    // The movement rows hold no resident. He comes from the event record with the same group, date
    // and event ID, so each movement needs its matching event row above.
    run("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, 居室ID, 開始日, 終了日) values "
        "(1, TO_DATE('2024/03/01', 'YYYY/MM/DD'), 1, 101, TO_DATE('2024/03/01', 'YYYY/MM/DD'), null)");
    // Neither movement has an end date. On 20 April both periods hold the day, and the one that
    // started later decides, which gives group 8. On 1 April the second has not begun, which gives
    // group 7.
    run("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, 居室ID, 開始日, 終了日) values "
        "(1, TO_DATE('2024/04/10', 'YYYY/MM/DD'), 2, 102, TO_DATE('2024/04/10', 'YYYY/MM/DD'), null)");
    const auto record = note("R1", "A");
    QString text;
    ASSERT_TRUE(TZBCaseKiroku::GetRoomGroupID(*record, 1, 10, text, rtl::encodeDate(2024, 4, 1)));
    EXPECT_EQ(text, QStringLiteral("7"));
    ASSERT_TRUE(TZBCaseKiroku::GetRoomGroupID(*record, 1, 10, text, rtl::encodeDate(2024, 4, 20)));
    EXPECT_EQ(text, QStringLiteral("8"));
    // No movement holds 1 February. That is a success with an empty text, not a failure, and since
    // the variable still holds "8" from the call before, the function has to clear it.
    ASSERT_TRUE(TZBCaseKiroku::GetRoomGroupID(*record, 1, 10, text, rtl::encodeDate(2024, 2, 1)));
    EXPECT_EQ(text, QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, CaseKirokuTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
