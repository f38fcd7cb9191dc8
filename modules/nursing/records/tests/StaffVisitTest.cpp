// The staff members' visit days: a day's record saved, read and deleted atomically, its
// approval state looked up, and the day's list of the staff in charge with their
// retirement, records, counts as main visitor, logins and the managed-staff filter.

#include "modules/nursing/records/ZLSyokuinHomonKiroku.h"
#include "modules/nursing/records/tests/RecordsFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace recordstest;

// Covers the daily visit record of a staff member and the list of everyone in charge on a day. The
// fixture puts two users in charge of project 2 and offers helpers that insert visits, prepare a
// list view and reduce a loaded list to its staff IDs. The first test takes one record through
// save, read, lookup and delete under injected failures. The others load a list view and check who
// is in it, in which order, and which counts, approval states and login data each entry carries.
// Filters and login entries are set on a view before it is loaded.
class StaffVisitTest : public zxtest::OnEngines<RecordsHost> {
protected:
    void SetUp() override
    {
        RecordsHost::SetUp();
        // The skip has to be repeated here, as the base call returns normally after it and the
        // inserts would follow.
        if (IsSkipped())
            return;
        // Users 201 and 202 are the nurse and the helper, both in charge of project 2.
        inCharge(201, kNurse);
        inCharge(202, kHelper);
    }

    // Puts a staff member in charge in two steps: a user row that ties the user to the staff ID,
    // and a range row that gives the user group 1 and project 2. A user with another project in
    // the second row must not be listed for project 2.
    void inCharge(int user, int staffID)
    {
        host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, 職員ID) values (%1, %2)").arg(user).arg(staffID));
        host.run(QStringLiteral("insert into GROUPWARE.SU担当範囲 (ユーザーID, 担当範囲ID, 運用グループID, 運用事業ID) "
                                "values (%1, 1, 1, 2)")
                     .arg(user));
    }

    // A visit row of another program: the event of project AProject and the record row.
    void visit(int eventID, TDateTime day, const QString& status, int main, int sub = -1, int project = 2)
    {
        // Day 0 of a TDateTime is 1899-12-30, so 45419 gives 2024/05/07. The cast drops any time
        // of day.
        const QString date = QDate(1899, 12, 30).addDays(static_cast<qint64>(day)).toString(QStringLiteral("yyyy/MM/dd"));
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 利用者ID) "
                                "values (1, to_date('%1','yyyy/mm/dd'), %2, %3, '%4')")
                     .arg(date)
                     .arg(eventID)
                     .arg(project)
                     .arg(nursingtest::kRecipient));
        // Shares group, day and event ID with the event row above. The project stands only in the
        // event row, so the two must be inserted as a pair. Without an accompanying visitor the
        // column gets -1 and not null.
        host.run(QStringLiteral("insert into KANGO.HK訪問看護記録書2 (運用グループID, イベント日, イベントID, 訪問日, 実施状況, "
                                "主訪問者ID, 従訪問者ID, サービス機関ID) values (1, to_date('%1','yyyy/mm/dd'), %2, "
                                "to_date('%1','yyyy/mm/dd'), '%3', %4, %5, 500)")
                     .arg(date)
                     .arg(eventID)
                     .arg(status)
                     .arg(main)
                     .arg(sub));
    }

    // Returns a view with key and day set but not yet loaded, so that a test can still add
    // sorting, filters or login entries.
    std::unique_ptr<TZLSyokuinHomonKirokuListView> listOf(TDateTime day)
    {
        auto view = std::make_unique<TZLSyokuinHomonKirokuListView>();
        keyOf(*view->ZXOpenKey(), nursingtest::kRecipient, 0);
        view->CKijyunDate->SetDate(day);
        return view;
    }

    // Keeps the order of the list, so one comparison checks both who is listed and how they are
    // sorted.
    static QString staffOf(const TZLSyokuinHomonKirokuListView& view)
    {
        QStringList ids;
        for (int index = 0; index < view.SyokuinHomonKirokuList->Count(); ++index)
            ids << view.Kiroku(index)->SyokuinID->Text();
        return ids.join(QLatin1Char(','));
    }
};

// Saves one day twice, reads it through a second object that knows only the key, and then deletes
// it. The injected failures must not leave a half-done change behind.
TEST_P(StaffVisitTest, ADayIsSavedReadAndDeletedAtomically)
{
    TZLSyokuinHomonKiroku day;
    keyOf(*day.ZXOpenKey(), nursingtest::kRecipient, 0);
    day.SyokuinID->SetNumber(kNurse);
    day.HomonDate->SetDate(ymd(2024, 5, 7));
    // The quotes in the remark would end an SQL text that was put together without escaping; the
    // read below expects them back unchanged.
    day.Biko->SetText(QStringLiteral("午後'直行'"));
    day.SyoninKbn->SetText(QStringLiteral("2"));
    day.SyoninMaeKbn->SetText(QStringLiteral("1"));
    ASSERT_TRUE(inTransaction([&] { return day.SaveToDB(); }));
    // Saved again over itself: one row, every statement of the save tried.
    day.SyoninKbn->SetText(QStringLiteral("3"));
    // Approval state 3 replaces the 2 of the first save, so the value read later tells which save
    // is in the table.
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return day.SaveToDB(); }); }),
              2);
    // The second save must replace the row of the same staff member and day, not add another.
    EXPECT_EQ(count(QStringLiteral("KANGO.HK職員別訪問記録")), 1);

    TZLSyokuinHomonKiroku loaded;
    keyOf(*loaded.ZXOpenKey(), nursingtest::kRecipient, 0);
    loaded.SyokuinID->SetNumber(kNurse);
    loaded.HomonDate->SetDate(ymd(2024, 5, 7));
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.Biko->Text(), QStringLiteral("午後'直行'"));
    EXPECT_EQ(loaded.SyoninKbn->Text(), QStringLiteral("3"));
    EXPECT_EQ(loaded.SyoninMaeKbn->Text(), QStringLiteral("1"));

    QString state;
    TZLSyokuinHomonKirokuListView::GetSyoninKbn(loaded, kNurse, ymd(2024, 5, 7), state);
    EXPECT_EQ(state, QStringLiteral("3"));
    // The variable still holds "3" from the call before, so the empty result shows that the lookup
    // clears it when there is no row.
    TZLSyokuinHomonKirokuListView::GetSyoninKbn(loaded, kNurse, ymd(2024, 5, 8), state);
    EXPECT_EQ(state, QString()) << "no row of that day";
    TZLSyokuinHomonKirokuListView::GetSyoninKbn(loaded, kHelper, ymd(2024, 5, 7), state);
    EXPECT_EQ(state, QString()) << "no row of that staff member";
    {
        // A failed read is no answer, not "no row".
        db::testing::FaultInjector fault(host.database(), 1);
        // Filled beforehand so that the clearing can be seen. Here false marks the failure, as the
        // text is just as empty when no row exists. The block ends the injector before the delete
        // below.
        state = QStringLiteral("x");
        EXPECT_FALSE(TZLSyokuinHomonKirokuListView::GetSyoninKbn(loaded, kNurse, ymd(2024, 5, 7), state));
        EXPECT_TRUE(fault.fired());
        EXPECT_EQ(state, QString());
    }

    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return loaded.DeleteDB(); }); }),
              1);
    EXPECT_EQ(count(QStringLiteral("KANGO.HK職員別訪問記録")), 0);
}

// Builds five more or less eligible staff members and checks the list under two sort orders and a
// staff filter, loading the same view again each time.
TEST_P(StaffVisitTest, TheDayListsTheStaffInChargeWhoHadNotRetiredBeforeIt)
{
    // Retired on the day, retired the day before, and the code that is never listed.
    staff(13, QStringLiteral("当日"), QStringLiteral("退職"), QStringLiteral("ﾄｳｼﾞﾂ"), QStringLiteral("有"),
          QStringLiteral("to_date('2024/05/07','yyyy/mm/dd')"));
    staff(14, QStringLiteral("前日"), QStringLiteral("退職"), QStringLiteral("ｾﾞﾝｼﾞﾂ"), QStringLiteral("有"),
          QStringLiteral("to_date('2024/05/06','yyyy/mm/dd')"));
    staff(9999999, QStringLiteral("システム"), QStringLiteral("職員"), QStringLiteral("ｼｽﾃﾑ"));
    // All three are put in charge, so that when 14 and 9999999 are absent the reason is the
    // retirement date or the code itself.
    inCharge(203, 13);
    inCharge(204, 14);
    inCharge(205, 9999999);
    // Staff 15 works in another project only.
    staff(15, QStringLiteral("他"), QStringLiteral("事業"), QStringLiteral("ﾀ"));
    // Done by hand because inCharge writes project 2; this user gets project 5.
    host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, 職員ID) values (206, 15)"));
    host.run(QStringLiteral("insert into GROUPWARE.SU担当範囲 (ユーザーID, 担当範囲ID, 運用グループID, 運用事業ID) values (206, 1, 1, 5)"));

    auto view = listOf(ymd(2024, 5, 7));
    ASSERT_TRUE(view->LoadFromDB());
    // Ordered by kana: ｶﾝｺﾞ, ﾄｳｼﾞﾂ, ﾎｼﾞｮ.
    EXPECT_EQ(staffOf(*view), QStringLiteral("11,13,12"));
    EXPECT_EQ(view->FindSyokuin(kNurse)->SyokuinID->SyokuinName(), QStringLiteral("看護 花子"));
    EXPECT_EQ(view->FindSyokuin(kNurse)->ZXOpenKey()->ZXUserID()->Number(), 201);
    EXPECT_EQ(view->FindSyokuin(kNurse)->V_SyokuinSeibetuCD->Text(), QStringLiteral("2"));
    EXPECT_EQ(view->FindByUser(202)->SyokuinID->Number(), kHelper);
    // An unknown user gives a null pointer, so callers have to test the result.
    EXPECT_EQ(view->FindByUser(299), nullptr);

    // By staff number (100 - code): 13, 12, 11.
    view->CSortKbn->SetText(QStringLiteral("2"));
    // The new order takes effect with the load, which must also replace the earlier entries: three
    // are expected, not six. The numbers are 87, 88 and 89, so 13 comes first.
    ASSERT_TRUE(view->LoadFromDB());
    EXPECT_EQ(staffOf(*view), QStringLiteral("13,12,11"));

    // Only the listed staff.
    view->CSyokuinList->Add(QStringLiteral("12"));
    view->CSyokuinList->Add(QStringLiteral("14"));
    // Code 14 is on the filter list but retired on the 6th; the filter narrows the list and cannot
    // bring anyone back.
    ASSERT_TRUE(view->LoadFromDB());
    EXPECT_EQ(staffOf(*view), QStringLiteral("12"));
}

// Fills records, visits, logins and a logout time around the 7th, with near misses in day and
// project, and checks what reaches the entries of the nurse and the helper.
TEST_P(StaffVisitTest, EachListedDayCarriesItsRecordCountsAndLogin)
{
    host.run(QStringLiteral("insert into KANGO.HK職員別訪問記録 (運用グループID, 運用事業ID, 職員ID, 日付, 備考, 承認区分, 承認前区分) "
                            "values (1, 2, 11, to_date('2024/05/07','yyyy/mm/dd'), '確認済', '2', '1')"));
    // The nurse's row of another day and of another project do not count.
    host.run(QStringLiteral("insert into KANGO.HK職員別訪問記録 (運用グループID, 運用事業ID, 職員ID, 日付, 承認区分) "
                            "values (1, 2, 12, to_date('2024/05/08','yyyy/mm/dd'), '2')"));
    // Both of these rows carry staff ID 12, so the helper must come out as having no record for
    // this day and project.
    host.run(QStringLiteral("insert into KANGO.HK職員別訪問記録 (運用グループID, 運用事業ID, 職員ID, 日付, 承認区分) "
                            "values (1, 5, 12, to_date('2024/05/07','yyyy/mm/dd'), '2')"));
    // The nurse's visits of the day as main visitor: two planned, one done, one
    // cancelled, one unplanned; the helper only accompanies, and one visit of the nurse
    // is in another project and one on another day.
    visit(1, ymd(2024, 5, 7), QStringLiteral("1"), kNurse, kHelper);
    visit(2, ymd(2024, 5, 7), QStringLiteral("1"), kNurse);
    visit(3, ymd(2024, 5, 7), QStringLiteral("2"), kNurse, kHelper);
    visit(4, ymd(2024, 5, 7), QStringLiteral("3"), kNurse);
    visit(5, ymd(2024, 5, 7), QStringLiteral("4"), kNurse);
    // The accompanying visitor is written out as -1 here only to reach the project argument, which
    // is 5.
    visit(6, ymd(2024, 5, 7), QStringLiteral("2"), kNurse, -1, 5);
    visit(7, ymd(2024, 5, 8), QStringLiteral("2"), kNurse);
    host.run(QStringLiteral("insert into GROUPWARE.SUユーザー設定XML (ユーザーID, 最終ログアウト日時) "
                            "values (202, to_date('2024/05/06 18:30','yyyy/mm/dd hh24:mi'))"));

    auto view = listOf(ymd(2024, 5, 7));
    // User 202 is logged in; the entry after the first one that ended is no longer read.
    view->SetLoginEntries({{202, true}, {299, false}, {201, true}});
    ASSERT_TRUE(view->LoadFromDB());
    const TZLSyokuinHomonKiroku* nurse = view->FindSyokuin(kNurse);
    const TZLSyokuinHomonKiroku* helper = view->FindSyokuin(kHelper);
    // The pointers are dereferenced from here on, so the test has to stop if either entry is
    // missing.
    ASSERT_NE(nurse, nullptr);
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(nurse->Biko->Text(), QStringLiteral("確認済"));
    EXPECT_EQ(nurse->SyoninKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(nurse->SyoninMaeKbn->Text(), QStringLiteral("1"));
    // The list fills in state 1 when the day has no row, whereas GetSyoninKbn returns an empty
    // text for the same situation.
    EXPECT_EQ(helper->SyoninKbn->Text(), QStringLiteral("1")) << "no row of the day";
    EXPECT_EQ(helper->Biko->Text(), QString());
    EXPECT_EQ(helper->HomonDate->Date(), ymd(2024, 5, 7));

    // Visits 1 to 5 count for the nurse. Planned is 1 + 2 + 3 + 4 = four visits, since done and
    // cancelled ones were planned too; visit 5 with status 4 counts as unplanned only.
    const struct {
        const TZXNumber* count;
        int expected;
        const char* what;
    } counts[] = {{nurse->V_YoteiCnt, 4, "planned: planned, done and cancelled"},
                  {nurse->V_JissiCnt, 1, "done"},
                  {nurse->V_CancelCnt, 1, "cancelled"},
                  {nurse->V_YoteGaiCnt, 1, "unplanned"}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.count->Number(), c.expected);
    }
    // The counts stay null rather than 0, so a reader of these fields must expect null.
    for (const TZXNumber* count : {helper->V_YoteiCnt, helper->V_JissiCnt, helper->V_CancelCnt, helper->V_YoteGaiCnt})
        EXPECT_TRUE(count->IsNull()) << "an accompanying visitor counts nothing";

    // Status 2 means logged in and 1 not. User 201 has an open entry too, but it stands behind the
    // ended one of 299 and is not reached.
    EXPECT_EQ(nurse->V_LoginStatus->Text(), QStringLiteral("1"));
    EXPECT_EQ(helper->V_LoginStatus->Text(), QStringLiteral("2"));
    EXPECT_TRUE(nurse->V_LogoutTime->IsNull());
    // The time is the fraction of a day: 18:30 is 18.5 / 24. The nurse has no settings row and
    // therefore no logout time.
    EXPECT_EQ(helper->V_LogoutTime->DateTime(), ymd(2024, 5, 6) + 18.5 / 24);
}

// Choice 3 limits the list to managed staff. With no such staff given, the result is an empty list
// and a successful load, not an error and not the full list.
TEST_P(StaffVisitTest, TheManagedStaffChoiceWithoutAManagedListListsNobody)
{
    auto view = listOf(ymd(2024, 5, 7));
    view->CSyoninKbn->SetText(QStringLiteral("3"));
    ASSERT_TRUE(view->LoadFromDB());
    EXPECT_EQ(view->SyokuinHomonKirokuList->Count(), 0);
    view->CSyoninKbn->SetText(QStringLiteral("2"));
    ASSERT_TRUE(view->LoadFromDB());
    EXPECT_EQ(view->SyokuinHomonKirokuList->Count(), 2) << "any other choice keeps everyone";
}

// Repeats the tests on each engine, which matters here because dates, quotes and transactions all
// go through the database.
INSTANTIATE_TEST_SUITE_P(Engines, StaffVisitTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
