// The operation groups: the numbering of a new group, the group that serves an
// organisation on a date, the list filters, the load and the renumbering save of a group
// with its children, the delete checks and the atomicity of a save and a delete.

#include "modules/homehelp/adjustdata/ZPAdjustMasters.h"
#include "modules/homehelp/adjustdata/ZPTeikyo.h"

#include "framework/core/tests/HostEngineTest.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

rtl::TDateTime day(int y, int m, int d)
{
    return rtl::encodeDate(y, m, d);
}

// Each test runs once per engine listed at the end of the file, so an expectation has to hold on
// all of them. The helpers write their rows with plain SQL instead of the classes under test, so a
// mistake in a save cannot hide one in a load.
class TeikyoTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be asked for
        // here; otherwise the schemas would be loaded for a test that is not going to run.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("HELPER"));
    }

    // A group row; an empty end is open.
    void group(int code, const char* umu, const char* from, const char* to, int systemCD = 50)
    {
        // The end goes into the insert as a whole SQL expression, either null or a to_date call.
        // That is why %3 stands without quotes below while the flag in %4 has them.
        const QString end = *to == 0 ? QStringLiteral("null") : QStringLiteral("to_date('%1', 'YYYY-MM-DD')").arg(QString::fromUtf8(to));
        // The code fills %1 in three places, so group 7 is also named グループ7 and shortened to G7;
        // later tests compare with these names. The call with three texts then fills %2 to %4 in
        // one pass.
        host.run(QStringLiteral("insert into HELPER.Sサービス事業 (運用グループＣＤ, 運用グループ名, 運用グループ略称, "
                                "運用開始日, 運用終了日, 運用有無, SYSTEM_CD) values (%1, 'グループ%1', 'G%1', "
                                "to_date('%2', 'YYYY-MM-DD'), %3, '%4', %5)")
                     .arg(code)
                     .arg(QString::fromUtf8(from), end, QString::fromUtf8(umu))
                     .arg(systemCD));
    }
    void member(int code, int kikan)
    {
        // There is no column list, so the values depend on the column order of the table: group
        // first, organisation second.
        host.run(QStringLiteral("insert into HELPER.S所属サービス事業 values (%1, %2)").arg(code).arg(kikan));
    }

    // Four groups: 1 in operation from April 2024 for organisations 100 and 200; 2 not in
    // operation for 100; 3 in operation in the first quarter of 2024 for 300; 4 in
    // operation from January 2024 for 200; 5 of the other module family for 100.
    void groups()
    {
        group(1, "2", "2024-04-01", "");
        group(2, "1", "2024-01-01", "");
        group(3, "2", "2024-01-01", "2024-03-31");
        group(4, "2", "2024-01-01", "");
        // Differs from group 4 in its SYSTEM_CD of 60 instead of the default 50, which is what
        // must keep it out of the lists although organisation 100 belongs to it.
        group(5, "2", "2024-01-01", "", 60);
        member(1, 100);
        member(1, 200);
        member(2, 100);
        member(3, 300);
        member(4, 200);
        member(5, 100);
    }

    static QStringList codes(const TZPUnyoGroupListView& view)
    {
        QStringList out;
        // Keeps the order of the view, so comparing with this result checks the sorting as well as
        // the selection.
        for (int i = 0; i < view.UnyoGroupList()->Count(); ++i)
            out << view.UnyoGroup(i)->CUnyoGroupCD()->GetNumberText();
        return out;
    }

    QStringList rows(const QString& sql) { return db::testing::rows(host.database(), sql); }
    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }
};

TEST_P(TeikyoTest, ANewGroupTakesOneAboveTheHighestCodeThatIsNotTheShared9999)
{
    struct Case {
        std::vector<int> existing;
        int expected;
    };
    // With 3 and 9999 stored, 9999 is passed over, the highest remaining code is 3 and the new
    // group gets 4. With 9999 alone the numbering starts at 1, just as in an empty table.
    const Case cases[] = {{{}, 1}, {{9999}, 1}, {{3, 9999}, 4}, {{1, 2}, 3}};
    for (const Case& c : cases) {
        // The cases share one database, and each of them also saves a group of its own. Without
        // this the rows of the earlier cases would raise the next expected code.
        host.run(QStringLiteral("delete from HELPER.Sサービス事業"));
        for (int code : c.existing)
            group(code, "2", "2024-01-01", "");
        TZPTeikyo teikyo;
        teikyo.UnyoGroupName->SetText(QStringLiteral("新規"));
        // No code is set beforehand; the save has to find the number and leave it in the object,
        // where the next check reads it.
        ASSERT_TRUE(inTransaction([&] { return teikyo.SaveToDB(); }));
        EXPECT_EQ(teikyo.CUnyoGroupCD()->Number(), c.expected) << c.existing.size();
        // The new row must carry the same SYSTEM_CD as the rows the list shows, or a group just
        // created would not appear there.
        EXPECT_EQ(host.scalar(QStringLiteral("select SYSTEM_CD from HELPER.Sサービス事業 where 運用グループＣＤ = %1")
                                  .arg(c.expected)),
                  QStringLiteral("50"));
    }
}

TEST_P(TeikyoTest, TheGroupServingAnOrganisationIsTheFirstInOperationWhosePeriodHoldsTheDate)
{
    groups();
    TZPUnyoGroupListView view;
    ASSERT_TRUE(view.LoadFromDB());
    // Without conditions the list also holds group 2, which is not in operation. The operation
    // flag matters to the search by organisation below, not to this load.
    EXPECT_EQ(codes(view), (QStringList{"1", "2", "3", "4"}));
    struct Case {
        int kikan;
        rtl::TDateTime date;
        const char* expected;
    };
    const Case cases[] = {
        {100, day(2024, 5, 1), "1"}, // group 2 is not in operation, group 5 of another family
        {100, day(2024, 3, 1), ""},  // before group 1 starts
        {300, day(2024, 3, 31), "3"}, {300, day(2024, 4, 1), ""}, // after group 3 ends
        {200, day(2024, 5, 1), "1"},  // two groups serve it: the lower code
        {200, day(2024, 2, 1), "4"},  {999, day(2024, 5, 1), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view.GetKikanUnyoGroupCD(c.kikan, c.date), QString::fromUtf8(c.expected))
            << c.kikan << " " << c.date;
        // An empty code is the answer for "no group", and both methods must agree on it in every
        // case.
        EXPECT_EQ(view.ExistsKikanUnyoGroup(c.kikan, c.date), *c.expected != 0);
    }
    EXPECT_EQ(view.GetRyakuName(3), QStringLiteral("G3"));
    // An unknown code gives an empty name and no error.
    EXPECT_EQ(view.GetRyakuName(7), QString());
    // Stops the test here if the group is not found, because the next two lines dereference the
    // pointer.
    ASSERT_NE(view.FindUnyoGroup(1), nullptr);
    EXPECT_TRUE(fIsUnyoJigyoInList(*view.FindUnyoGroup(1), QStringLiteral("5,200")));
    // Group 1 has organisations 100 and 200. The entries of the text are compared whole: 200 is
    // not found in "5,2000", although its digits are part of 2000.
    EXPECT_FALSE(fIsUnyoJigyoInList(*view.FindUnyoGroup(1), QStringLiteral("5,2000")));
}

TEST_P(TeikyoTest, TheListFiltersByOrganisationFlagAndTheReferenceMonth)
{
    groups();
    struct Case {
        int kikan; // 0 none
        const char* umu;
        rtl::TDateTime date; // 0 none
        QStringList expected;
    };
    // An empty flag does not filter: organisation 100 gets both group 1 with flag 2 and group 2
    // with flag 1. Conditions given together must all hold, as in the last case, where
    // organisation, flag and date leave groups 1 and 4.
    const Case cases[] = {
        {100, "", 0, {"1", "2"}},
        {0, "2", 0, {"1", "3", "4"}},
        {0, "2", day(2024, 3, 15), {"3", "4"}},  // group 1 starts in April
        {0, "", day(2024, 4, 30), {"1", "2", "4"}}, // group 3 ended in March
        {200, "2", day(2024, 4, 1), {"1", "4"}},
    };
    for (const Case& c : cases) {
        TZPUnyoGroupListView view;
        // A condition that a case does not use is left untouched instead of being set to 0, so the
        // case shows what the view does with an unset field.
        if (c.kikan != 0)
            view.CKikanCD->SetNumber(c.kikan);
        view.CUnyoUmu->SetText(QString::fromUtf8(c.umu));
        if (c.date != 0)
            view.CKijyunDate->SetDate(c.date);
        ASSERT_TRUE(view.LoadFromDB());
        EXPECT_EQ(codes(view), c.expected) << c.kikan << " " << c.umu;
    }
}

TEST_P(TeikyoTest, ALoadDropsStepsOfMissingModulesAndAnUnchangedSaveRenumbersOrderAndSteps)
{
    group(7, "2", "2024-01-01", "");
    member(7, 100);
    member(7, 101);
    // Gives the group's own row values in further columns, so that the comparison of the whole row
    // after the save would show a column that the save loses.
    host.run(QStringLiteral("update HELPER.Sサービス事業 set 地域ＣＤ = '13', 常勤勤務時間数 = 7.5 where 運用グループＣＤ = 7"));
    host.run(QStringLiteral("insert into HELPER.Sサービス提供地域 values (7, 'A1')"));
    host.run(QStringLiteral("insert into HELPER.Sサービス実施SVC values (7, '110')"));
    // The null is the limit count, which must load as unlimited and still be null after the save.
    host.run(QStringLiteral("insert into HELPER.Sサービス介護保険外 values (7, 3, '買物代行', '1', 500, '1', null, 'B', '')"));
    host.run(QStringLiteral("insert into HELPER.S標準介護モジュール values (7, 2, 30, '入浴', '介助', '注意')"));
    // The steps go in with the numbers 9 and then 5, out of order and with gaps, so the test sees
    // both the sorting on load and the renumbering on save.
    host.run(QStringLiteral("insert into HELPER.S標準介護ＭＤＬ手順 values (7, 2, 9, '120', 20, '1', '2', '1', '洗身', '')"));
    host.run(QStringLiteral("insert into HELPER.S標準介護ＭＤＬ手順 values (7, 2, 5, '110', 10, '2', '1', '1', '準備', '')"));
    // No module 8 exists, so this step has no parent to be attached to.
    host.run(QStringLiteral("insert into HELPER.S標準介護ＭＤＬ手順 values (7, 8, 1, '130', 10, '2', '2', '2', '孤児', '')"));
    // The later shift is inserted first but has the higher order, 20 against 10; the load must
    // follow the order column and not the shift code or the sequence of inserts.
    host.run(QStringLiteral("insert into HELPER.S勤務シフト (運用グループＣＤ, シフトＣＤ, シフト名, 開始時間, 終了時間, 月, 火, "
                            "水, 木, 金, 土, 日, 備考, 順位) values (7, 1, '遅番', 1300, 2200, '', '', '', '', '', '1', '1', "
                            "'', 20)"));
    host.run(QStringLiteral("insert into HELPER.S勤務シフト (運用グループＣＤ, シフトＣＤ, シフト名, 開始時間, 終了時間, 月, 火, "
                            "水, 木, 金, 土, 日, 備考, 順位) values (7, 2, '早番', 0700, 1600, '1', '1', '', '', '', '', '', "
                            "'', 10)"));
    // The working days are one text of day digits: '135' becomes the list 1, 3, 5 on load and must
    // be joined to '135' again on save.
    host.run(QStringLiteral("insert into HELPER.Sサービス常勤従業者 values (7, '21', '介護職', 8, 'Q', 'K', '135', 30)"));
    host.run(QStringLiteral("insert into HELPER.Sサービス常勤従業者 values (7, '22', '事務', 4, '', '', '2', 40)"));
    host.run(QStringLiteral("insert into HELPER.Sサービス事業休日 values (7, to_date('2024-12-31', 'YYYY-MM-DD'), '年末')"));

    TZPTeikyo teikyo;
    teikyo.CUnyoGroupCD()->SetNumber(7);
    ASSERT_TRUE(teikyo.LoadFromDB());
    EXPECT_EQ(teikyo.UnyoGroupRyakuName->Text(), QStringLiteral("G7"));
    EXPECT_EQ(teikyo.AutoSetName(), QStringLiteral("グループ7"));
    EXPECT_DOUBLE_EQ(teikyo.SouKinmuJikan->Value(), 7.5);
    EXPECT_EQ(teikyo.UnyoJigyoList->Strings(), (QStringList{"100", "101"}));
    ASSERT_EQ(teikyo.KaigoModuleList()->Count(), 1);
    TZPKaigoModule* module = teikyo.KaigoModule(0);
    ASSERT_EQ(module->KaigoModuleTejyunList()->Count(), 2); // the step of module 8 is dropped
    EXPECT_EQ(module->Tejyun(0)->JissiNaiyo->Text(), QStringLiteral("準備"));
    // The step 準備 is stored with ヘルパー '2' and 本人 '1', so '2' reads as true and '1' as false. The
    // check after the save expects the same two digits.
    EXPECT_TRUE(module->Tejyun(0)->Helper->Value());
    EXPECT_FALSE(module->Tejyun(0)->Honnin->Value());
    // The duration is stored as 30 minutes and shown as a four-digit time of hours and minutes.
    EXPECT_EQ(module->SyoyoJikan->Time(), QStringLiteral("0030"));
    ASSERT_EQ(teikyo.KaigoGaiList()->Count(), 1);
    EXPECT_TRUE(teikyo.KaigoGai(0)->Mugen->Value());
    ASSERT_EQ(teikyo.KinmuShiftList()->Count(), 2);
    EXPECT_EQ(teikyo.KinmuShift(0)->ShiftName()->Text(), QStringLiteral("早番"));
    // The shift table has one flag column per weekday, and the list holds the day numbers from 1
    // for Monday to 7 for Sunday. Flags under 月 and 火 give 1 and 2, those under 土 and 日 give 6 and
    // 7.
    EXPECT_EQ(teikyo.KinmuShift(0)->YobiList()->Strings(), (QStringList{"1", "2"}));
    EXPECT_EQ(teikyo.KinmuShift(1)->YobiList()->Strings(), (QStringList{"6", "7"}));
    ASSERT_EQ(teikyo.JyugyosyaList()->Count(), 2);
    EXPECT_EQ(teikyo.Jyugyosya(0)->AssingSyokuinCD->Text(), QStringLiteral("21"));
    EXPECT_EQ(teikyo.Jyugyosya(0)->KinmuYobi->Strings(), (QStringList{"1", "3", "5"}));
    ASSERT_EQ(teikyo.HoliDayList()->Count(), 1);

    // Taken before the save, so the group's row can be compared column by column with what the
    // unchanged object writes back.
    const QStringList before = rows(QStringLiteral("select * from HELPER.Sサービス事業"));
    ASSERT_TRUE(inTransaction([&] { return teikyo.SaveToDB(); }));
    EXPECT_EQ(rows(QStringLiteral("select * from HELPER.Sサービス事業")), before);
    // The orders 10 and 20 become 1 and 2: the save numbers the shifts by their place in the list
    // and keeps their sequence.
    EXPECT_EQ(rows(QStringLiteral("select シフト名, 順位 from HELPER.S勤務シフト order by 順位")),
              (QStringList{QStringLiteral("早番|1"), QStringLiteral("遅番|2")}));
    // Steps 5 and 9 of module 2 become 1 and 2. The query has no condition on the module, so the
    // two rows also show that the step of module 8 has left the table.
    EXPECT_EQ(rows(QStringLiteral("select 標準介護ＭＤＬＣＤ, 手順, 実施内容, ヘルパー, 本人 from HELPER.S標準介護ＭＤＬ手順 "
                                  "order by 手順")),
              (QStringList{QStringLiteral("2|1|準備|2|1"), QStringLiteral("2|2|洗身|1|2")}));
    EXPECT_EQ(rows(QStringLiteral("select 職員ＣＤ, 順位, 勤務曜日 from HELPER.Sサービス常勤従業者 order by 順位")),
              (QStringList{QStringLiteral("21|1|135"), QStringLiteral("22|2|2")}));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from HELPER.S所属サービス事業 where 運用グループＣＤ = 7")),
              QStringLiteral("2"));
    // Each of these tables held one row for the group. A count of 0 would mean that the save lost
    // the child, a count of 2 that it added the child again beside the stored row.
    for (const char* table : {"Sサービス提供地域", "Sサービス実施SVC", "Sサービス介護保険外", "S標準介護モジュール",
                              "Sサービス事業休日"})
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from HELPER.%1").arg(QString::fromUtf8(table))),
                  QStringLiteral("1"))
            << table;
    EXPECT_EQ(host.scalar(QStringLiteral("select 限度回数 from HELPER.Sサービス介護保険外")), QString());
}

TEST_P(TeikyoTest, NewChildrenOfAGroupTakeTheNextNumbersOfTheirListsOnSave)
{
    group(7, "2", "2024-01-01", "");
    // The stored children start at 2, 4 and 6, so a new number can come neither from the count of
    // the list nor from a fixed start: the next ones are 3, 5 and 7.
    host.run(QStringLiteral("insert into HELPER.S標準介護モジュール values (7, 2, 30, '入浴', '', '')"));
    host.run(QStringLiteral("insert into HELPER.Sサービス介護保険外 values (7, 4, '買物', '1', 500, '1', 3, '', '')"));
    host.run(QStringLiteral("insert into HELPER.S勤務シフト (運用グループＣＤ, シフトＣＤ, シフト名, 順位) values (7, 6, '早番', 1)"));
    TZPTeikyo teikyo;
    teikyo.CUnyoGroupCD()->SetNumber(7);
    ASSERT_TRUE(teikyo.LoadFromDB());
    auto* module = zx::zx_cast<TZPKaigoModule>(teikyo.KaigoModuleList()->ZXAdd());
    module->KaigoModuleName->SetText(QStringLiteral("調理"));
    // The step is added while its module has no number yet. The save has to number the module
    // first and pass the 3 on to the step, which is what the query on the steps checks.
    zx::zx_cast<TZPKaigoModuleTejyun>(module->KaigoModuleTejyunList()->ZXAdd())->JissiNaiyo->SetText(QStringLiteral("下拵え"));
    zx::zx_cast<TZPKaigoGai>(teikyo.KaigoGaiList()->ZXAdd())->RiyoRyokinName->SetText(QStringLiteral("外出"));
    zx::zx_cast<TZPKinmuShift>(teikyo.KinmuShiftList()->ZXAdd())->ShiftName()->SetText(QStringLiteral("遅番"));
    ASSERT_TRUE(inTransaction([&] { return teikyo.SaveToDB(); }));
    EXPECT_EQ(rows(QStringLiteral("select 標準介護ＭＤＬＣＤ, 標準介護モジュール名 from HELPER.S標準介護モジュール order by 1")),
              (QStringList{QStringLiteral("2|入浴"), QStringLiteral("3|調理")}));
    EXPECT_EQ(rows(QStringLiteral("select 標準介護ＭＤＬＣＤ, 手順, 実施内容 from HELPER.S標準介護ＭＤＬ手順")),
              QStringList{QStringLiteral("3|1|下拵え")});
    // The dash is how the row helper prints a null: the new charge was given no limit count, while
    // the stored one keeps its 3.
    EXPECT_EQ(rows(QStringLiteral("select 利用料金ＣＤ, 利用料金名, 限度回数 from HELPER.Sサービス介護保険外 order by 1")),
              (QStringList{QStringLiteral("4|買物|3"), QStringLiteral("5|外出|-")}));
    EXPECT_EQ(rows(QStringLiteral("select シフトＣＤ, シフト名, 順位 from HELPER.S勤務シフト order by 順位")),
              (QStringList{QStringLiteral("6|早番|1"), QStringLiteral("7|遅番|2")}));
}

TEST_P(TeikyoTest, AStaffMemberLoadsTheGroupsFirstStaffRowByOrder)
{
    // The row with order 40 goes in before the one with order 30, so taking the first inserted row
    // would give 22 instead of 21.
    host.run(QStringLiteral("insert into HELPER.Sサービス常勤従業者 values (7, '22', '事務', 4, '', '', '2', 40)"));
    host.run(QStringLiteral("insert into HELPER.Sサービス常勤従業者 values (7, '21', '介護職', 7.5, 'Q', 'K', '135', 30)"));
    // Has the lowest order of the three but belongs to group 8; it would be picked if the load did
    // not keep to its own group.
    host.run(QStringLiteral("insert into HELPER.Sサービス常勤従業者 values (8, '23', '看護', 8, '', '', '1', 1)"));
    TZPJyugyosyaSyokuin staff;
    staff.CUnyoGroupCD->SetNumber(7);
    ASSERT_TRUE(staff.LoadFromDB());
    EXPECT_EQ(staff.AssingSyokuinCD->Text(), QStringLiteral("21"));
    EXPECT_EQ(staff.CSyokuinCD->Number(), 21);
    EXPECT_EQ(staff.SyokusyuName->Text(), QStringLiteral("介護職"));
    EXPECT_DOUBLE_EQ(staff.KinmuJikan->Value(), 7.5);
    EXPECT_EQ(staff.SikakuCD->Text(), QStringLiteral("Q"));
    EXPECT_EQ(staff.KinmuKeitaiCD->Text(), QStringLiteral("K"));
    EXPECT_EQ(staff.KinmuYobi->Strings(), (QStringList{"1", "3", "5"}));
}

TEST_P(TeikyoTest, ACareModuleUsedByTheWeeklyScheduleIsNotDeleted)
{
    TZPKaigoModule module;
    module.KaigoModuleCD()->SetNumber(4);
    // The module asks this callback whether its code is in use, so the test needs no schedule
    // rows.
    module.OnModuleInUse = [](int code) { return code == 4; };
    EXPECT_FALSE(module.DeleteCheck());
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("週間スケジュールで使用されているため削除できません"));
    // Without clearing, the message of the refused check would still be there and the check for
    // silence below would fail.
    host.messages().clear();
    module.KaigoModuleCD()->SetNumber(5);
    EXPECT_TRUE(module.DeleteCheck());
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_P(TeikyoTest, AGroupStillInUseIsNotDeletedAndTheFirstUsingTableNamesWhy)
{
    struct Case {
        const char* insert; // empty: nothing uses the group
        const char* message;
    };
    const Case cases[] = {
        {"", ""},
        {"insert into HELPER.W週間SVC計画表担当者 values (1, 5, 1, 1)", "週間サービス計画表で使用されているため削除できません"},
        {"insert into HELPER.Tヘルパ賃金計算管理 values (1, 5, 202401, 1, 1)",
         "ヘルパー賃金計算で使用されているため削除できません"},
        {"insert into HELPER.J常勤換算管理 values (1, 202401)", "従業者常勤換算で使用されているため削除できません"},
        {"insert into HELPER.M各種コード (運用グループＣＤ, コード種別, コード) values (1, '01', '1')",
         "利用者／各種名称で使用されているため削除できません"},
        {"insert into HELPER.T賃金情報管理 values (1, 1, 'A')", "利用者／賃金単価表で使用されているため削除できません"},
        {"insert into HELPER.M利用者ヘルパー相性 values ('X1', 1, 5, 1)",
         "利用者／ヘルパー相性で使用されているため削除できません"},
    };
    // Only the code is set and nothing is loaded: the delete check works from the group code
    // alone. The same object serves all the cases, so a refusal must not affect the next answer.
    TZPTeikyo teikyo;
    teikyo.CUnyoGroupCD()->SetNumber(1);
    for (const Case& c : cases) {
        // Removes what the previous case inserted, so that at most one table names group 1 at a
        // time and the message can be tied to it.
        for (const char* table : {"W週間SVC計画表担当者", "Tヘルパ賃金計算管理", "J常勤換算管理", "M各種コード",
                                  "T賃金情報管理", "M利用者ヘルパー相性"})
            host.run(QStringLiteral("delete from HELPER.%1").arg(QString::fromUtf8(table)));
        if (*c.insert != 0)
            host.run(QString::fromUtf8(c.insert));
        // Another group's rows never count.
        host.run(QStringLiteral("insert into HELPER.W週間SVC計画表担当者 values (2, 5, 1, 1)"));
        host.messages().clear();
        // The check passes exactly when no message is expected, so a refusal always comes with its
        // reason.
        EXPECT_EQ(teikyo.DeleteCheck(), *c.message == 0) << c.insert;
        EXPECT_EQ(host.messages().messages().empty() ? QString() : host.messages().lastMessage().text,
                  QString::fromUtf8(c.message));
        // The busy notice must have been shown for the check and be gone again afterwards, whether
        // the check passed or refused.
        EXPECT_FALSE(host.messages().busyVisible());
        EXPECT_GT(host.messages().busyShownCount(), 0);
    }
}

TEST_P(TeikyoTest, AFailureAtAnyStatementOfASaveOrDeleteLeavesTheTablesAsBefore)
{
    group(7, "2", "2024-01-01", "");
    // The neighbour group with its own member row is there to survive: the counts at the end would
    // drop to 0 if the delete reached beyond group 7.
    group(8, "2", "2024-01-01", "");
    member(7, 100);
    member(8, 100);
    host.run(QStringLiteral("insert into HELPER.S標準介護モジュール values (7, 2, 30, '入浴', '', '')"));
    host.run(QStringLiteral("insert into HELPER.S標準介護ＭＤＬ手順 values (7, 2, 1, '110', 10, '2', '1', '1', '準備', '')"));
    host.run(QStringLiteral("insert into HELPER.Sサービス提供地域 values (7, 'A1')"));
    TZPTeikyo teikyo;
    teikyo.CUnyoGroupCD()->SetNumber(7);
    ASSERT_TRUE(teikyo.LoadFromDB());
    teikyo.UnyoGroupName->SetText(QStringLiteral("改名"));
    // The save runs with a failure placed at one statement after another, and the tables are
    // compared each time. The lower bound on the result keeps the test from passing when hardly
    // any statement was reached.
    EXPECT_GE(db::testing::expectAtomic(host.database(),
                                        [&] { return inTransaction([&] { return teikyo.SaveToDB(); }); }),
              6);
    EXPECT_GE(db::testing::expectAtomic(host.database(),
                                        [&] { return inTransaction([&] { return teikyo.DeleteDB(); }); }),
              1);
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from HELPER.Sサービス事業")), QStringLiteral("1"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from HELPER.S所属サービス事業")), QStringLiteral("1"));
    // The only step belonged to a module of group 7, so the delete has to reach the children of
    // the children as well.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from HELPER.S標準介護ＭＤＬ手順")), QStringLiteral("0"));
}

TEST_P(TeikyoTest, AFailedReadOfAnyOfTheGroupsTablesFailsTheLoad)
{
    group(7, "2", "2024-01-01", "");
    host.run(QStringLiteral("insert into HELPER.Sサービス常勤従業者 values (7, '21', '介護職', 8, '', '', '1', 1)"));
    int failures = 0;
    // Has no end condition because the number of statements is not known here. Once the chosen
    // statement lies past the last one of the load, the fault does not fire, the load must succeed
    // and the loop ends.
    for (int statement = 1;; ++statement) {
        // A fresh object for each round, so nothing read before an earlier failure can make a
        // later load look complete.
        TZPTeikyo teikyo;
        teikyo.CUnyoGroupCD()->SetNumber(7);
        db::testing::FaultInjector fault(host.database(), statement);
        const bool loaded = teikyo.LoadFromDB();
        if (!fault.fired()) {
            EXPECT_TRUE(loaded);
            break;
        }
        EXPECT_FALSE(loaded) << "statement " << statement;
        ++failures;
    }
    // The ten tables and the staff master at least.
    EXPECT_GE(failures, 11);
}

TEST_P(TeikyoTest, TheSharedMastersHoldEveryGroupAndTheCodesOfEveryGroup)
{
    groups();
    host.run(QStringLiteral("insert into HELPER.M各種コード種別 values ('01', '担当区分', '2')"));
    // Code 9999 has no row in the group table, yet its entry must be loaded with the others, which
    // makes the count of 3 below. Inside the loop the name group means the code and hides the
    // fixture's method.
    for (int group : {1, 2, 9999})
        host.run(QStringLiteral("insert into HELPER.M各種コード (運用グループＣＤ, コード種別, コード, コード名称, 順位) "
                                "values (%1, '01', '%1', '名%1', 1)")
                     .arg(group));
    TZPAdjustMasters masters;
    ASSERT_TRUE(masters.Load());
    EXPECT_EQ(codes(masters.UnyoGroupList), (QStringList{"1", "2", "3", "4"}));
    // Group 1 also has organisation 200 but starts in April, so the shared list must apply the
    // period just as a list loaded on its own does.
    EXPECT_EQ(masters.UnyoGroupList.GetKikanUnyoGroupCD(200, day(2024, 2, 1)), QStringLiteral("4"));
    EXPECT_EQ(masters.KakusyuCodeM.CodeList()->Count(), 3);
    EXPECT_NE(masters.KakusyuCodeM.FindByCode(QStringLiteral("2"), QStringLiteral("担当区分"), QStringLiteral("2")),
              nullptr);
    EXPECT_EQ(masters.KakusyuCodeM.GetFirstCode(1, QStringLiteral("担当区分")), QStringLiteral("1"));
    EXPECT_EQ(masters.CodeSyubetuM.GetNameByCode(QStringLiteral("01")), QStringLiteral("担当区分"));
}

INSTANTIATE_TEST_SUITE_P(Engines, TeikyoTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
