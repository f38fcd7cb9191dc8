/*
 * The tests fill record objects in memory, save them inside a transaction of the fixture, and then
 * judge the result by loading a second object or by plain SQL, so a check sees what the database
 * holds and not what the writing object remembers. The fixture classes build on one another: the
 * first supplies bare and fully filled helpers, one derived class carries the delete tests, and
 * another hands a factory, a change and a row dump to a shared set of guard tests. Database tests
 * run once per engine and borrow the fixture's query. The last tests need no database and work on
 * lists held in memory.
 */
#include "plans/homehelp/Helper.h"
#include "plans/homehelp/tests/HomeHelpFixture.h"
#include "plans/schedules/tests/GuardedMonthTests.h"
#include "framework/core/ZXAutoNumber.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

// Helpers stored on both engines with every detail, numbered per group, deleted only while
// nothing refers to them; the group's shift master and helper list; helper lines numbered
// and tested for overlapping working times.

namespace {

using namespace homehelptest;

// Objects made through this class hold the fixture's raw query pointer. They have to be gone
// before TearDown releases that query, which holds for locals of a test body.
class Helpers : public HomeHelpDatabase {
protected:
    // The result has a query and a group but no helper code. A test that loads sets the code
    // first, because group and code together select the helper; a test that saves can leave it
    // unset and have a number assigned.
    std::unique_ptr<TZPHelper> newHelper()
    {
        auto helper = std::make_unique<TZPHelper>();
        helper->SetQuery(query.get());
        helper->CUnyoGroupCD()->SetNumber(kGroup);
        return helper;
    }

    // A helper with two services, two weekdays, two shifts, two contracts and two wage lines.
    std::unique_ptr<TZPHelper> fullHelper()
    {
        // The shift master rows are stored before the helper that refers to them. Their ranks run
        // against their codes: code 10 has rank 2 and code 20 has rank 1, so sorting by rank gives
        // a different result from sorting by code or by order of entry.
        exec({"insert into HELPER.S勤務シフト (運用グループＣＤ, シフトＣＤ, シフト名, 開始時間, 終了時間, 順位) "
              "values (1, 10, '早番', 700, 1600, 2)",
              "insert into HELPER.S勤務シフト (運用グループＣＤ, シフトＣＤ, シフト名, 開始時間, 終了時間, 順位) "
              "values (1, 20, '遅番', 1300, 2200, 1)"});
        auto helper = newHelper();
        helper->PersonName()->SetSei(QStringLiteral("田中"));
        helper->PersonName()->SetMei(QStringLiteral("陽子"));
        helper->PersonName()->SetSeiKana(QStringLiteral("タナカ"));
        helper->PersonName()->SetMeiKana(QStringLiteral("ヨウコ"));
        helper->SeibetuCD()->SetText(QStringLiteral("2"));
        helper->Tel()->SetTelText(QStringLiteral("03-1234-5678"));
        helper->MailPC()->SetMailID(QStringLiteral("tanaka"));
        helper->MailPC()->SetDomain(QStringLiteral("example.jp"));
        helper->HelperID()->SetText(QStringLiteral("H010"));
        helper->SikakuCD()->SetText(QStringLiteral("3"));
        helper->SyokuinCD()->SetText(QStringLiteral("42"));
        helper->HelperStartDate()->SetDate(day(2023, 4, 1));
        helper->BirthDay()->SetDate(day(1980, 7, 7));
        for (const char* code : {"101", "205"}) {
            auto* service = zx::zx_cast<TZPJService>(helper->JServiceList()->ZXAdd());
            service->KomokuCD()->SetText(QString::fromLatin1(code));
        }
        helper->KinmuYobiList()->Add(QStringLiteral("1"));
        helper->KinmuYobiList()->Add(QStringLiteral("5"));
        // Weekdays are digits from 1 for Monday to 7 for Sunday, so shift 10 is worked on Monday
        // and Sunday and shift 20 on Wednesday. Using both ends of the week shows up a column
        // mapping that is off by one.
        const std::pair<int, QStringList> shifts[] = {{10, {QStringLiteral("1"), QStringLiteral("7")}},
                                                      {20, {QStringLiteral("3")}}};
        for (const auto& [code, days] : shifts) {
            auto* shift = zx::zx_cast<TZPKinmuShift>(helper->KinmuShiftList()->ZXAdd());
            shift->ShiftCD()->SetNumber(code);
            shift->YobiList()->SetStrings(days);
        }
        // The contracts follow each other without a gap: 2023 gives 1 April 2023 to 31 March 2024,
        // and 2024 starts on the next day.
        for (int year : {2023, 2024}) {
            auto* contract = zx::zx_cast<TZPKoyoKeiyaku>(helper->KoyoKeiyakuList()->ZXAdd());
            contract->SaiyoDate()->SetDate(day(year, 4, 1));
            contract->KeiyakuEnd()->SetDate(day(year + 1, 3, 31));
        }
        for (int kind : {1, 2}) {
            auto* wage = zx::zx_cast<TZPTinginSyubetuRireki>(helper->TinginSyubetuRirekiList()->ZXAdd());
            // Kind 1 starts on 1 April 2023 and kind 2 on 1 April 2024, so the start dates rise in
            // list order and the loaded lines can be checked by index.
            wage->TekiyoDateRange()->FrDate()->SetDate(day(2022 + kind, 4, 1));
            wage->TankahyoCD()->SetNumber(1);
            wage->TankaSyubetuCD()->SetNumber(kind);
        }
        return helper;
    }
};

TEST_P(Helpers, StoredWithEveryDetailAndReadBack)
{
    auto helper = fullHelper();
    // The save runs through inTransaction, which rolls back and rethrows when an exception passes
    // through. A save broken off between two statements therefore leaves none of its rows behind.
    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return helper->SaveToDB(); }); });
    // The ten detail rows are two each of services, weekdays, shifts, contracts and wage lines.
    EXPECT_GT(failures, 8);  // the deletes, the helper row and ten detail rows
    EXPECT_EQ(helper->HelperCD()->Number(), 1);

    // A fresh object is loaded, so the values below can come only from the database. Its code has
    // to be set before LoadFromDB.
    auto loaded = newHelper();
    loaded->HelperCD()->SetNumber(1);
    ASSERT_TRUE(loaded->LoadFromDB());
    EXPECT_EQ(loaded->PersonName()->GetFullName(0), QStringLiteral("田中 陽子"));
    EXPECT_EQ(loaded->Tel()->GetTelText(), QStringLiteral("03-1234-5678"));
    EXPECT_EQ(loaded->MailPC()->GetText(), QStringLiteral("tanaka@example.jp"));
    EXPECT_EQ(loaded->SikakuCD()->Text(), QStringLiteral("3"));
    EXPECT_EQ(loaded->SyokuinCD()->Text(), QStringLiteral("42"));
    EXPECT_EQ(loaded->HelperStartDate()->Date(), day(2023, 4, 1));
    // fullHelper sets no end date. It has to come back as null and not as some zero date, since
    // null stands for an engagement without an end.
    EXPECT_TRUE(loaded->HelperEndDate()->IsNull());
    EXPECT_EQ(loaded->BirthDay()->Date(), day(1980, 7, 7));
    ASSERT_EQ(loaded->JServiceList()->Count(), 2);
    EXPECT_EQ(loaded->JService(1)->KomokuCD()->Text(), QStringLiteral("205"));
    EXPECT_EQ(loaded->KinmuYobiList()->Strings(), (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
    // The helper's shifts in the master's order, with their times and weekdays.
    ASSERT_EQ(loaded->KinmuShiftList()->Count(), 2);
    // Code 20 was added second but has rank 1 in the master, so it comes first. Index 1 is then
    // code 10, whose stored start of 700 reads back as the four-digit text 0700.
    EXPECT_EQ(loaded->KinmuShift(0)->ShiftCD()->Number(), 20);
    EXPECT_EQ(loaded->KinmuShift(1)->ShiftTimeRange()->FrTime()->Time(), QStringLiteral("0700"));
    EXPECT_EQ(loaded->KinmuShift(1)->YobiList()->Strings(), (QStringList{QStringLiteral("1"), QStringLiteral("7")}));
    // Shift 10 has weekdays 1 and 7, so the Monday and Sunday columns hold 1. Tuesday has to be
    // null, which nvl turns into a dash; a stored 0 would give 1/0/1 and fail.
    EXPECT_EQ(value(QStringLiteral("select 月 || '/' || nvl(火, '-') || '/' || 日 from HELPER.Hヘルパー勤務シフト where シフトＣＤ = 10")),
              QStringLiteral("1/-/1"));
    // Contracts are numbered 1, 2 in list order; wage lines come back by start.
    ASSERT_EQ(loaded->KoyoKeiyakuList()->Count(), 2);
    // The list holds two contracts, so a highest history number of 2 shows that numbering began at
    // 1 and left no gap.
    EXPECT_EQ(value(QStringLiteral("select max(履歴ＮＯ) from HELPER.Hヘルパ雇用契約期間")), QStringLiteral("2"));
    EXPECT_EQ(loaded->KoyoKeiyaku(1)->SaiyoDate()->Date(), day(2024, 4, 1));
    ASSERT_EQ(loaded->TinginSyubetuRirekiList()->Count(), 2);
    EXPECT_EQ(loaded->TinginSyubetuRireki(0)->TankaSyubetuCD()->Number(), 1);
    EXPECT_EQ(loaded->TinginSyubetuRireki(1)->SEQNO()->Number(), 2);

    // Saving again replaces the details instead of adding to them.
    loaded->JServiceList()->Delete(0);
    // The loaded object now has one service left. If the save appended, the service table would
    // hold three rows and the contract table four; replacing gives one and two, with the helper
    // row itself still single.
    ASSERT_TRUE(inTransaction([&] { return loaded->SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("HELPER.Hヘルパ実施可能SVC")), 1);
    EXPECT_EQ(count(QStringLiteral("HELPER.Hヘルパー")), 1);
    EXPECT_EQ(count(QStringLiteral("HELPER.Hヘルパ雇用契約期間")), 2);
}

// Numbering takes the largest code of the group plus one and does not fill gaps. With codes 1 and
// 7 stored the next is 8, not 2, while group 2 has no helpers yet and starts at 1.
TEST_P(Helpers, CodesNumberedPerGroupAfterTheLargest)
{
    auto first = newHelper();
    ASSERT_TRUE(inTransaction([&] { return first->SaveToDB(); }));
    EXPECT_EQ(first->HelperCD()->Number(), 1);
    // The code is set before this save and is kept as given, which is how the gap between 1 and 7
    // comes about.
    storeHelper(7, QStringLiteral("鈴木"), QStringLiteral("スズキ"), QStringLiteral("ハナ"));
    auto next = newHelper();
    ASSERT_TRUE(inTransaction([&] { return next->SaveToDB(); }));
    EXPECT_EQ(next->HelperCD()->Number(), 8);
    auto otherGroup = newHelper();
    otherGroup->CUnyoGroupCD()->SetNumber(2);
    ASSERT_TRUE(inTransaction([&] { return otherGroup->SaveToDB(); }));
    EXPECT_EQ(otherGroup->HelperCD()->Number(), 1);
}

// The rows are complete SQL statements, executed in the order listed after the helper has been
// stored.
struct UseCase {
    std::vector<const char*> rows;
    const char* message;  // nullptr: the delete is allowed
};

// The empty subclass gives the delete tests a suite name of their own. Tests written for Helpers
// are not run again under it, and it needs its own instantiation further down.
class HelperDelete : public Helpers {};

TEST_P(HelperDelete, RefusedWhileAnythingRefersToTheHelper)
{
    // The cases concern helper 3 of group 1. In the case with two uses the month row is inserted
    // first, so naming the weekly plan cannot come from the order of entry. The last case stores
    // helper 4 of group 1 and helper 3 of group 2: each matches one half of the key, and neither
    // may block the delete.
    const UseCase cases[] = {
        {{}, nullptr},
        {{"insert into HELPER.W週間SVC計画表担当者 (運用グループＣＤ, ヘルパーＣＤ) values (1, 3)"},
         "週間サービス計画表で使用されているため削除できません"},
        {{"insert into HELPER.G月間ＳＣＨ担当者 (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, データ区分, ヘルパーＣＤ, 運用グループＣＤ) "
          "values (101, '0000001********', to_date('2024/06/03'), 1, '1', 3, 1)"},
         "月間スケジュールで使用されているため削除できません"},
        {{"insert into HELPER.Tヘルパ賃金計算管理 (運用グループＣＤ, ヘルパーＣＤ) values (1, 3)"},
         "ヘルパー賃金計算で使用されているため削除できません"},
        {{"insert into HELPER.J常勤換算従業者 (運用グループＣＤ, ヘルパーＣＤ) values (1, 3)"},
         "従業者常勤換算で使用されているため削除できません"},
        {{"insert into HELPER.M利用者ヘルパー相性 (ＩＤ番号, 運用グループＣＤ, ヘルパーＣＤ, 相性ＣＤ) values ('0000001********', 1, 3, 1)"},
         "利用者／ヘルパー相性で使用されているため削除できません"},
        // Used in both a weekly plan and a month: only the weekly plan is named.
        {{"insert into HELPER.G月間ＳＣＨ担当者 (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, データ区分, ヘルパーＣＤ, 運用グループＣＤ) "
          "values (101, '0000001********', to_date('2024/06/03'), 1, '1', 3, 1)",
          "insert into HELPER.W週間SVC計画表担当者 (運用グループＣＤ, ヘルパーＣＤ) values (1, 3)"},
         "週間サービス計画表で使用されているため削除できません"},
        // Rows of another helper or another group do not count.
        {{"insert into HELPER.W週間SVC計画表担当者 (運用グループＣＤ, ヘルパーＣＤ) values (1, 4)",
          "insert into HELPER.G月間ＳＣＨ担当者 (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, データ区分, ヘルパーＣＤ, 運用グループＣＤ) "
          "values (101, '0000001********', to_date('2024/06/03'), 1, '1', 3, 2)"},
         nullptr},
    };
    for (const UseCase& use : cases) {
        SCOPED_TRACE(use.message == nullptr ? "allowed" : use.message);
        // All cases share one database within a single test. Without this clearing, a row from an
        // earlier case would still refuse the delete, and the helper counts below could not be
        // exactly 1 or 0.
        for (const char* table : {"HELPER.W週間SVC計画表担当者", "HELPER.G月間ＳＣＨ担当者", "HELPER.Tヘルパ賃金計算管理",
                                  "HELPER.J常勤換算従業者", "HELPER.M利用者ヘルパー相性", "HELPER.Hヘルパー"})
            exec({(QByteArray("delete from ") + table).constData()});
        storeHelper(3, QStringLiteral("佐々木"), QStringLiteral("ササキ"), QStringLiteral("アイ"));
        for (const char* row : use.rows)
            exec({row});
        // Messages collect across the cases, so they are dropped here for the exact count below to
        // hold.
        messages.clear();
        auto helper = newHelper();
        helper->HelperCD()->SetNumber(3);
        ASSERT_TRUE(helper->LoadFromDB());
        // DeleteCheck answers and reports but removes nothing. After a refusal the helper row must
        // still be there, and an allowed delete happens only through the separate DeleteDB call.
        const bool allowed = helper->DeleteCheck();
        EXPECT_EQ(allowed, use.message == nullptr);
        if (use.message != nullptr) {
            // Exactly one message is expected even when two tables refer to the helper, so the
            // check stops at the first use it finds.
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.lastMessage().text, QString::fromUtf8(use.message));
            EXPECT_EQ(count(QStringLiteral("HELPER.Hヘルパー")), 1);
        } else {
            EXPECT_TRUE(messages.messages().empty());
            ASSERT_TRUE(inTransaction([&] { return helper->DeleteDB(); }));
            EXPECT_EQ(count(QStringLiteral("HELPER.Hヘルパー")), 0);
        }
    }
    // A helper without a code may always be deleted.
    exec({"insert into HELPER.W週間SVC計画表担当者 (運用グループＣＤ, ヘルパーＣＤ) values (1, 0)"});
    // The row inserted above carries helper code 0. A check that treated an unset code as 0 and
    // searched for it would find that row and refuse.
    EXPECT_TRUE(newHelper()->DeleteCheck());
}

TEST_P(HelperDelete, WageLineRefusedWhileTheWageCalculationUsesIt)
{
    // The helper is the first of its group and gets code 1 on saving. The usage row is written in
    // advance for group 1, helper 1, table 1 and kind 2, which is the key the second wage line
    // will have by then.
    auto helper = fullHelper();
    TZPTinginSyubetuRireki* wage = helper->TinginSyubetuRireki(1);
    exec({"insert into HELPER.Tヘルパ賃金計算管理 (運用グループＣＤ, ヘルパーＣＤ, 賃金単価表ＣＤ, 賃金単価種別ＣＤ) values (1, 1, 1, 2)"});
    // Not yet saved: no code, so nothing can use the line.
    EXPECT_TRUE(wage->DeleteCheck());
    // The same wage pointer is asked before and after the save, so SaveToDB has to leave the list
    // entries in place. Only the code newly given to the helper turns the answer from allowed to
    // refused.
    ASSERT_TRUE(inTransaction([&] { return helper->SaveToDB(); }));
    EXPECT_FALSE(wage->DeleteCheck());
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("賃金計算で使用されているため削除できません"));
    // The first line has the same helper and table but kind 1, so the usage row for kind 2 does
    // not touch it.
    EXPECT_TRUE(helper->TinginSyubetuRireki(0)->DeleteCheck());
}

TEST_P(Helpers, ShiftMasterOfAGroup)
{
    TZPKinmuShiftM shifts;
    shifts.SetQuery(query.get());
    shifts.CUnyoGroupCD()->SetNumber(kGroup);
    // A group without shifts is a successful load with an empty list, not a failure.
    EXPECT_TRUE(shifts.LoadFromDB());
    EXPECT_EQ(shifts.KinmuShiftList()->Count(), 0);
    // The rows cover a weekday stored as 0 beside one left null, a shift without a start time, and
    // a shift of group 2 that must stay out of the list.
    exec({"insert into HELPER.S勤務シフト (運用グループＣＤ, シフトＣＤ, シフト名, 開始時間, 終了時間, 月, 火, 金, 順位) "
          "values (1, 1, '日勤', 900, 1800, '1', '0', '1', 2)",
          "insert into HELPER.S勤務シフト (運用グループＣＤ, シフトＣＤ, シフト名, 開始時間, 終了時間, 順位) "
          "values (1, 2, '夜勤', null, 700, 1)",
          "insert into HELPER.S勤務シフト (運用グループＣＤ, シフトＣＤ, シフト名, 順位) values (2, 1, '他', 1)"});
    ASSERT_TRUE(shifts.LoadFromDB());
    ASSERT_TRUE(shifts.LoadFromDB());  // a reload replaces the list
    ASSERT_EQ(shifts.KinmuShiftList()->Count(), 2);
    // The night shift has the higher code but rank 1, so it comes first. Its null start time reads
    // as 0000.
    EXPECT_EQ(shifts.Shift(0)->ShiftName()->Text(), QStringLiteral("夜勤"));
    EXPECT_EQ(shifts.Shift(0)->ShiftTimeRange()->FrTime()->Time(), QStringLiteral("0000"));
    EXPECT_EQ(shifts.Shift(1)->ShiftTimeRange()->FrTime()->Time(), QStringLiteral("0900"));
    // Monday and Friday hold 1 and give weekdays 1 and 5. Tuesday holds 0 and counts as not
    // worked, just like the columns left null.
    EXPECT_EQ(shifts.Shift(1)->YobiList()->Strings(), (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
}

TEST_P(Helpers, HelperListOfAMonthAndServiceItems)
{
    // The dates sit on the edges of June 2024. Helper 1 starts on its last day and helper 2 ends
    // on its first, so both belong to the month. Helper 3 ended the day before it and helper 4
    // starts the day after, so both fall out. Helper 5 has no dates and is in.
    storeHelper(1, QStringLiteral("青木"), QStringLiteral("アオキ"), QStringLiteral("ア"), day(2024, 6, 30), 0);
    storeHelper(2, QStringLiteral("井上"), QStringLiteral("イノウエ"), QStringLiteral("イ"), 0, day(2024, 6, 1));
    storeHelper(3, QStringLiteral("上田"), QStringLiteral("ウエダ"), QStringLiteral("ウ"), 0, day(2024, 5, 31));
    storeHelper(4, QStringLiteral("江藤"), QStringLiteral("エトウ"), QStringLiteral("エ"), day(2024, 7, 1), 0);
    storeHelper(5, QStringLiteral("小川"), QStringLiteral("オガワ"), QStringLiteral("オ"));
    TZPHelperListM helpers;
    helpers.SetQuery(query.get());
    helpers.CUnyoGroupCD()->SetNumber(kGroup);
    ASSERT_TRUE(helpers.LoadFromDB());
    EXPECT_EQ(helpers.CodeList()->Count(), 5);  // no month: every helper of the group
    // The date lies in mid-month but stands for the whole month. Testing against 15 June alone
    // would lose helper 1, who starts on the 30th, and helper 2, who left on the 1st.
    helpers.CJyujiMonthDate()->SetDate(day(2024, 6, 15));
    ASSERT_TRUE(helpers.LoadFromDB());
    QStringList codes;
    for (int i = 0; i < helpers.CodeList()->Count(); ++i)
        codes << zx::zx_cast<TZXCodeName>(helpers.CodeList()->Items(i))->Code()->Text();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")}));
    // The given name comes from storeHelper, which builds it from the code.
    EXPECT_EQ(helpers.GetNameByCode(QStringLiteral("2")), QStringLiteral("井上 名2"));

    // Code 5 is stored twice, under service classes 1 and 2, so a code alone does not identify an
    // item. Both rows are listed, and FindByCode returns the one with class 1.
    exec({"insert into HELPER.Mサービス項目 (サービス項目ＣＤ, サービス項目名, 介護内容区分ＣＤ, サービス区分ＣＤ) values (5, '掃除', 2, 1)",
          "insert into HELPER.Mサービス項目 (サービス項目ＣＤ, サービス項目名, 介護内容区分ＣＤ, サービス区分ＣＤ) values (5, '洗濯', 2, 2)",
          "insert into HELPER.Mサービス項目 (サービス項目ＣＤ, サービス項目名, 介護内容区分ＣＤ, サービス区分ＣＤ) values (9, '入浴', 1, null)"});
    TZPServiceKomokuM items;
    items.SetQuery(query.get());
    ASSERT_TRUE(items.LoadFromDB());
    ASSERT_EQ(items.CodeList()->Count(), 3);
    // This item was inserted last and has the higher code, yet it leads the list; its 介護内容区分ＣＤ is
    // 1 against 2 for the others.
    EXPECT_EQ(items.Item(0)->Name()->Text(), QStringLiteral("入浴"));
    EXPECT_EQ(items.Item(0)->ServiceKbnCD, 0);  // null class: 0
    EXPECT_EQ(items.FindByCode(QStringLiteral("5"))->Name()->Text(), QStringLiteral("掃除"));
    EXPECT_EQ(items.FindByCode(QStringLiteral("6")), nullptr);
    // Clear sets both class fields to -1, which keeps a cleared item apart from a loaded one whose
    // class was null and reads as 0.
    items.Item(1)->Clear();
    EXPECT_EQ(items.Item(1)->KaigoNaiyoKbnCD, -1);
    EXPECT_EQ(items.Item(1)->ServiceKbnCD, -1);
}

INSTANTIATE_TEST_SUITE_P(Engines, Helpers, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, HelperDelete, db::testing::testEngines(), db::testing::engineTestName);

// A helper with every detail held against other workstations' saves.
class HelperGuard : public Helpers {
protected:
    // The returned value bundles the resource code, a factory for the record and a change to apply
    // to it. The record is a helper, whatever the month in the names suggests.
    schedtest::GuardedMonth guardedMonth()
    {
        return {kSigen,
                [](TCarecalcUnit& AUnit) {
                    auto helper = std::make_unique<TZPHelper>();
                    // The query comes from the unit passed in and not from the fixture, so a
                    // record works through the unit it was made for. Group 1 and code 1 have to
                    // match the helper that storeMonth saves.
                    helper->SetQuery(&AUnit.Query());
                    helper->CUnyoGroupCD()->SetNumber(kGroup);
                    helper->HelperCD()->SetNumber(1);
                    return std::unique_ptr<TZXBasic>(std::move(helper));
                },
                [](TZXBasic& ARecord, int AVariant) {
                    // The cast is unchecked and relies on the record coming from the factory
                    // above.
                    auto& helper = static_cast<TZPHelper&>(ARecord);
                    // A change touches the helper row and also adds a detail row, and the variant
                    // shows in both: variant 1 gives the name 名1 and service 301. Two writers can
                    // thus be told apart in either table.
                    helper.PersonName()->SetMei(QStringLiteral("名%1").arg(AVariant));
                    auto* service = zx::zx_cast<TZPJService>(helper.JServiceList()->ZXAdd());
                    service->KomokuCD()->SetText(QString::number(300 + AVariant));
                }};
    }
    void storeMonth()
    {
        auto helper = fullHelper();
        ASSERT_TRUE(inTransaction([&] { return helper->SaveToDB(); }));
        // The factory above asks for code 1, so a different number here would leave the guard
        // tests without their record.
        ASSERT_EQ(helper->HelperCD()->Number(), 1);
    }
    // The dump covers the helper row and its five detail tables as text, so two states can be
    // compared as whole lists.
    QStringList storedMonth()
    {
        QStringList rows;
        for (const char* table : {"HELPER.Hヘルパー", "HELPER.Hヘルパ実施可能SVC", "HELPER.Hヘルパー勤務シフト",
                                  "HELPER.Hヘルパ雇用契約期間", "HELPER.Hヘルパー勤務曜日", "HELPER.Hヘルパ賃金単種履歴"}) {
            db::Query select(database());
            select.setSql(QStringLiteral("select * from %1").arg(QString::fromUtf8(table)));
            select.open();
            for (; !select.eof(); select.next()) {
                // The table name leads the line, so equal values in two tables stay distinct, and
                // null gets a mark of its own to differ from empty text.
                QStringList fields{QString::fromUtf8(table)};
                for (int index = 0; index < select.fieldCount(); ++index)
                    fields << (select.field(index).isNull() ? QStringLiteral("<null>") : select.field(index).asText());
                rows << fields.join(QLatin1Char('|'));
            }
        }
        // The selects have no order by, so the rows are sorted here to keep the comparison
        // independent of the order in which an engine returns them.
        rows.sort();
        return rows;
    }
};

SCHEDTEST_GUARDED_MONTH_TESTS(HelperGuard)

INSTANTIATE_TEST_SUITE_P(Engines, HelperGuard, db::testing::testEngines(), db::testing::engineTestName);

// ---- Helper lines (no database) -------------------------------------------------------------

TZPHelperAssign* addLine(TZXList& list, int helper, const QString& from, const QString& to, int group = 1)
{
    auto* line = zx::zx_cast<TZPHelperAssign>(list.ZXAdd());
    line->CUnyoGroupCD()->SetNumber(group);
    line->HelperCD()->SetNumber(helper);
    // Times are four-digit text such as 0900. Empty text gives a line without a time.
    line->JitudoTimeRange()->FrTime()->SetTime(from);
    line->JitudoTimeRange()->ToTime()->SetTime(to);
    return line;
}

TEST(HelperLines, BranchNumbersRunPerHelperAndGroup)
{
    auto list = TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZPHelperAssign>());
    TZPHelperAssign* lines[] = {addLine(*list, 5, {}, {}), addLine(*list, 5, {}, {}), addLine(*list, 7, {}, {}),
                                addLine(*list, 5, {}, {}, 2)};
    // Numbers are taken in a second pass, with all four lines already in the list. The first line
    // still gets 1, because the other line of its helper has no number yet; that one then gets 2.
    // Helper 7, and helper 5 in group 2, each start again at 1.
    for (TZPHelperAssign* line : lines)
        line->EdaNo()->ZXGetAndSetNewNumber();
    EXPECT_EQ(lines[0]->EdaNo()->Number(), 1);
    EXPECT_EQ(lines[1]->EdaNo()->Number(), 2);
    EXPECT_EQ(lines[2]->EdaNo()->Number(), 1);
    EXPECT_EQ(lines[3]->EdaNo()->Number(), 1);
}

TEST(HelperLines, OverlappingWorkingTimesOfOneHelper)
{
    struct Case {
        const char* mineFrom;
        const char* mineTo;
        int otherHelper;
        const char* otherFrom;
        const char* otherTo;
        bool found;
    };
    // Ranges that merely touch do not overlap, while 0900-1030 and 1000-1100 share half an hour.
    // An end before the start means the next day: 2300-0100 meets 0030-0200 from 0030 to 0100, but
    // only touches 0100-0200. A range of a single point is the exception, as 1000-1000 counts as
    // inside 0900-1000 although it lies on its end.
    const Case cases[] = {
        {"0900", "1000", 5, "1000", "1100", false},  // touching ranges
        {"0900", "1030", 5, "1000", "1100", true},
        {"0900", "1030", 6, "1000", "1100", false},  // another helper
        {"2300", "0100", 5, "0030", "0200", true},   // across midnight, after it
        {"2300", "0100", 5, "2200", "2330", true},   // across midnight, before it
        {"2300", "0100", 5, "0100", "0200", false},
        {"1000", "1000", 5, "0900", "1000", true},   // a single point at the end of the other
        {"0900", "1000", 5, "", "", false},          // the other has no time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 vs %3-%4").arg(c.mineFrom, c.mineTo, c.otherFrom, c.otherTo).toStdString());
        // A new list per case keeps lines of earlier cases out of the search.
        auto list = TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZPHelperAssign>());
        addLine(*list, 5, QStringLiteral("1200"), QStringLiteral("1300"), 2);  // another group never counts
        TZPHelperAssign* mine = addLine(*list, 5, QString::fromLatin1(c.mineFrom), QString::fromLatin1(c.mineTo));
        TZPHelperAssign* other =
            addLine(*list, c.otherHelper, QString::fromLatin1(c.otherFrom), QString::fromLatin1(c.otherTo));
        // The expected result is the other line itself. A line covers its own time too, so the
        // search has to pass over the line it starts from.
        EXPECT_EQ(mine->FindOverlapAssign(), c.found ? other : nullptr);
    }
    // This line belongs to no list, so there is nothing to compare with and the result is null.
    TZPHelperAssign alone;
    EXPECT_EQ(alone.FindOverlapAssign(), nullptr);
}

} // namespace
