// The care manager in charge and the consignee of a recipient's month, on the demonstration
// database of each engine, from tables of staff assignments and consignments. Office 1 has
// the care-plan agency 103 (resource 600); here also the preventive-support agency 104
// (1600); office 3 (1370100037) gets the care-plan agency 302 and has the service agency 301.
// Staff 1 carries the number 13012345, staff 2 none, staff 5 13055555. The month is May 2024.

#include "DemoClaimFixture.h"

#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserRange.h"
#include "modules/claims/engine/CareManagerLookup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row of BASIC.S職員担当利用者; dates as yyyy/mm/dd, a null end as nullptr.
struct Assignment {
    int agency;
    int staff;
    const char* start;
    const char* end;
    const char* benefit;   // 保険給付区分
};

// One row of THSIEN.I利用者委託先 of agency 104.
struct Consignment {
    int consignee;   // 委託先ＣＤ, an agency
    int staff;
    // Ranks the consignments: the highest number is expected to win, even over a later start.
    int history;     // 委託履歴ＮＯ
    const char* start;
    const char* end;
};

// What the caller had in the result before the lookup: the values a lookup must leave alone
// show through.
TTantoCareManager preset()
{
    // Every field gets a value that no lookup in these tests returns, so a result tells "left
    // alone" from "reset": an ItakuSyokuinCD of 98 was not touched, -1 was set by the lookup.
    // Itaku starts as true so that a written false shows.
    TTantoCareManager result;
    result.SyokuinCD = 99;
    result.SenmoninNo = QStringLiteral("old");
    result.Itaku = true;
    result.ItakuJigyosyoCD = QStringLiteral("kept");
    result.ItakuJigyosyoNo = QStringLiteral("keptNo");
    result.ItakuSenmoninNo = QStringLiteral("keptNumber");
    result.ItakuSyokuinCD = 98;
    return result;
}

// Gives SQL text for pasting into a statement, either the bare word null or a to_date call. The
// placeholder it fills must therefore stand without quotes in the insert.
QString dateOrNull(const char* text)
{
    return text == nullptr ? QStringLiteral("null") : QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QString::fromLatin1(text));
}

// Adds the agencies and staff that the cases need to the demonstration data. The tests then change
// only assignments and consignments, through store, or the user's projects.
class CareManagerLookup : public claimtest::DemoClaimTest {
protected:
    void SetUp() override
    {
        DemoClaimTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before anything is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        execute(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ) values (104, 'デモ予防支援', 1600, 1)"));
        execute(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ) values (302, 'みなみ居宅支援', 600, 3)"));
        execute(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 介護支援専門員番号) values (5, '小林', '13055555')"));
        // Three blanks as a number, unlike staff 2, who has none: the blank case expects the text
        // "   " to come back although the staff code is -1.
        execute(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 介護支援専門員番号) values (6, '中村', '   ')"));
        // Read after the inserts, so that agencies 104 and 302 are there to be read.
        ASSERT_TRUE(fGetMasterInfo(query, query2, withAgencies));
    }

    // Empties both tables before inserting, so a case sees no rows of the one before it. Passing
    // an empty list is how a case asks for no rows.
    void store(const std::vector<Assignment>& assignments, const std::vector<Consignment>& consignments)
    {
        execute(QStringLiteral("delete from BASIC.S職員担当利用者"));
        execute(QStringLiteral("delete from THSIEN.I利用者委託先"));
        for (const Assignment& a : assignments)
            execute(QStringLiteral("insert into BASIC.S職員担当利用者 (ＩＤ番号, サービス機関ＣＤ, 職員ＣＤ, 開始日, 終了日, 保険給付区分)"
                                   " values ('%1', %2, %3, %4, %5, '%6')")
                        .arg(key)
                        .arg(a.agency)
                        .arg(a.staff)
                        .arg(dateOrNull(a.start), dateOrNull(a.end), QString::fromLatin1(a.benefit)));
        // ＳＥＱＮＯ follows insertion order, independently of the history. In the newest-history case,
        // history 2 gets ＳＥＱＮＯ 1 and history 1 gets 2, so a lookup taking the highest ＳＥＱＮＯ would
        // return staff 5 instead of the expected staff 1.
        int seq = 0;
        for (const Consignment& c : consignments)
            execute(QStringLiteral("insert into THSIEN.I利用者委託先 (サービス機関ＣＤ, 委託先ＣＤ, 委託職員ＣＤ, 委託履歴ＮＯ, ＳＥＱＮＯ,"
                                   " ＩＤ番号, 委託期間開始, 委託期間終了) values (104, %1, %2, %3, %4, '%5', %6, %7)")
                        .arg(c.consignee)
                        .arg(c.staff)
                        .arg(c.history)
                        .arg(++seq)
                        .arg(key, dateOrNull(c.start), dateOrNull(c.end)));
    }

    // Both ends count as part of the month; the cases place rows exactly on 1 May and 31 May, and
    // one day outside, to hold the comparisons to that.
    const rtl::TDateTime from = rtl::encodeDate(2024, 5, 1);
    const rtl::TDateTime to = rtl::encodeDate(2024, 5, 31);
    // Used for the inserts as well as the lookups, so that both name the recipient in the same
    // stored form.
    const QString key = calctest::stored("0000001");
    TMasterInfo withAgencies;
};

// The expected result: the fields in the order of TTantoCareManager.
struct Expected {
    int staff;
    const char* number;
    bool itaku;
    const char* itakuOffice;
    const char* itakuOfficeNo;
    const char* itakuNumber;
    int itakuStaff;
};

// Uses EXPECT throughout, so one wrong field does not hide the others; the caller's SCOPED_TRACE
// tells which case they belong to.
void expectResult(const TTantoCareManager& result, const Expected& e)
{
    EXPECT_EQ(result.SyokuinCD, e.staff);
    EXPECT_EQ(result.SenmoninNo, QString::fromLatin1(e.number));
    EXPECT_EQ(result.Itaku, e.itaku);
    EXPECT_EQ(result.ItakuJigyosyoCD, QString::fromLatin1(e.itakuOffice));
    EXPECT_EQ(result.ItakuJigyosyoNo, QString::fromLatin1(e.itakuOfficeNo));
    EXPECT_EQ(result.ItakuSenmoninNo, QString::fromLatin1(e.itakuNumber));
    EXPECT_EQ(result.ItakuSyokuinCD, e.itakuStaff);
}

// The care-plan resource leaves every consignee value as the caller had it.
const Expected kCareNone{-1, "", true, "kept", "keptNo", "keptNumber", 98};
// Preventive support without a consignment: not consigned, the office code kept.
constexpr int kNone = -1;

// Together the cases fix the rule for the assignment in charge. It starts no later than 31 May and
// has no end or one no earlier than 1 May; its agency is the office's own for the resource asked;
// its benefit kind is "1" for resource 600 and "2" for 1600. Among several, the latest start wins.
// A missing or blank number disqualifies the manager only for preventive support.
TEST_P(CareManagerLookup, TheAssignmentInChargeOfTheMonth)
{
    const struct {
        const char* name;
        int sigen;
        std::vector<Assignment> assignments;
        Expected expected;
    } cases[] = {
        {"no assignment", 600, {}, kCareNone},
        {"two managers over the month: the later start", 600,
         {{103, 1, "2024/04/01", nullptr, "1"}, {103, 5, "2024/05/10", nullptr, "1"}},
         {5, "13055555", true, "kept", "keptNo", "keptNumber", 98}},
        {"the later start wins whatever the insertion order", 600,
         {{103, 5, "2024/05/10", nullptr, "1"}, {103, 1, "2024/04/01", nullptr, "1"}},
         {5, "13055555", true, "kept", "keptNo", "keptNumber", 98}},
        {"ending on the month's first day still counts", 600, {{103, 1, "2024/03/01", "2024/05/01", "1"}},
         {1, "13012345", true, "kept", "keptNo", "keptNumber", 98}},
        {"ended the day before the month", 600, {{103, 1, "2024/03/01", "2024/04/30", "1"}}, kCareNone},
        {"starting on the month's last day counts", 600, {{103, 1, "2024/05/31", nullptr, "1"}},
         {1, "13012345", true, "kept", "keptNo", "keptNumber", 98}},
        {"starting the day after the month's last day", 600, {{103, 1, "2024/06/01", nullptr, "1"}}, kCareNone},
        {"an assignment of the preventive benefit does not count for care", 600, {{103, 1, "2024/04/01", nullptr, "2"}},
         kCareNone},
        {"another office's agency", 600, {{302, 1, "2024/04/01", nullptr, "1"}}, kCareNone},
        {"care: a manager without a number stays in charge", 600, {{103, 2, "2024/04/01", nullptr, "1"}},
         {2, "", true, "kept", "keptNo", "keptNumber", 98}},
        {"preventive support reads its own benefit kind", 1600,
         {{104, 1, "2024/04/01", nullptr, "1"}, {104, 5, "2024/04/01", nullptr, "2"}},
         {5, "13055555", false, "kept", "", "", kNone}},
        {"preventive support: a manager without a number counts as none", 1600, {{104, 2, "2024/04/01", nullptr, "2"}},
         {kNone, "", false, "kept", "", "", kNone}},
        {"preventive support: a blank number counts as none", 1600, {{104, 6, "2024/04/01", nullptr, "2"}},
         {kNone, "   ", false, "kept", "", "", kNone}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.assignments, {});
        // A fresh preset for each case, so that values left by one lookup cannot satisfy the next.
        TTantoCareManager result = preset();
        // True is expected even where nobody is in charge: a staff code of -1 is an answer, not a
        // failure.
        EXPECT_TRUE(fGetTantoCareManager(query, 1, c.sigen, key, from, to, result));
        expectResult(result, c.expected);
    }
    // Checked once for all cases: finding no manager must not show a message either.
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
}

// Staff 5 is in charge in every case of the loop, so the results differ through the consignments
// alone. The rows name agency 301, but the expected code is "3" with 1370100037: the lookup goes
// from the agency to its office. The consignee's number is that of the staff in the row, 13012345
// for staff 1.
TEST_P(CareManagerLookup, TheConsigneeOfPreventiveSupport)
{
    const Assignment manager{104, 5, "2024/04/01", nullptr, "2"};
    const struct {
        const char* name;
        std::vector<Consignment> consignments;
        Expected expected;
    } cases[] = {
        {"no consignment", {}, {5, "13055555", false, "kept", "", "", kNone}},
        {"consigned to office 3's agency", {{301, 1, 1, "2024/04/01", nullptr}},
         {5, "13055555", true, "3", "1370100037", "13012345", 1}},
        {"the newest history first, whatever its start", {{301, 1, 2, "2024/01/01", nullptr}, {301, 5, 1, "2024/05/01", nullptr}},
         {5, "13055555", true, "3", "1370100037", "13012345", 1}},
        {"a consignment ending on the first day counts", {{301, 5, 1, "2024/01/01", "2024/05/01"}},
         {5, "13055555", true, "3", "1370100037", "13055555", 5}},
        {"a consignment ended before the month", {{301, 5, 1, "2024/01/01", "2024/04/30"}},
         {5, "13055555", false, "kept", "", "", kNone}},
        {"a consignment starting after the month", {{301, 5, 1, "2024/06/01", nullptr}},
         {5, "13055555", false, "kept", "", "", kNone}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store({manager}, c.consignments);
        TTantoCareManager result = preset();
        EXPECT_TRUE(fGetTantoCareManager(query, 1, 1600, key, from, to, result));
        expectResult(result, c.expected);
    }
    // The care-plan resource never asks for a consignee.
    store({{103, 1, "2024/04/01", nullptr, "1"}}, {{301, 5, 1, "2024/04/01", nullptr}});
    // The stored consignment is valid in May, so the untouched preset values show that it was
    // ignored rather than not found.
    TTantoCareManager care = preset();
    EXPECT_TRUE(fGetTantoCareManager(query, 1, 600, key, from, to, care));
    expectResult(care, {1, "13012345", true, "kept", "keptNo", "keptNumber", 98});
}

// Through the groupware: the user's operation projects, walked in order, tell whether office
// 1 consigns its preventive support; a consignor reads the consigning rows (its staff 2 with
// 13022222 in charge, staff 5 of agency 301 the consignee), any other the rows of the
// project serving agency 104, the newest of which has staff 1 in charge, not consigned.
TEST_P(CareManagerLookup, TheConsignorByTheUsersProjectsInOrder)
{
    // Project 8 of group 7 serves agencies 103 and 104 and carries both view rows below. These
    // rows stay the same for all cases; only the user's projects, which exist in memory, change.
    execute(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS) values (7, 8, 20, '103,104')"));
    // Starts on 1 April, after the 1 March of the consigning row on the same project. That makes
    // it the newest when rows are read without regard to consigning, so staff 1 is expected there.
    execute(QStringLiteral("insert into GROUPWARE.ZXケアマネVIEW (運用グループID, 運用事業ID, 利用者ID, 支援担当者ＣＤ, 開始日, 委託先有無)"
                           " values (7, 8, '%1', 1, to_date('2024/04/01', 'yyyy/mm/dd'), '1')")
                .arg(key));
    execute(QStringLiteral("insert into GROUPWARE.ZXケアマネVIEW (運用グループID, 運用事業ID, 利用者ID, 支援担当者ＣＤ, 支援担当番号,"
                           " 支援事業者ＣＤ, 開始日, 委託元有無, 委託元事業者ＣＤ, 委託元担当者ＣＤ, 委託元担当番号)"
                           " values (7, 8, '%1', 5, '13055555', 301, to_date('2024/03/01', 'yyyy/mm/dd'), '2', 104, 2, '13022222')")
                .arg(key));
    TTessivaneAppEx menu;
    menu.SetUser(std::make_unique<TZXUser>());
    auto* group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
    // Must equal the group number in the inserted rows and in the ranges added below.
    group->UnyoGroupID()->SetNumber(7);
    context.inSystemKind = 1;
    // A plain pointer to the local menu, which has to stay alive through all the lookups of this
    // test.
    context.clMenu = &menu;

    struct Project {
        int kind;
        // Agency codes in one comma-separated text, such as "302,301"; the case with that value
        // expects neither to count for office 1.
        const char* agencies;
    };
    const Expected consignor{2, "13022222", true, "3", "1370100037", "13055555", 5};
    // The project's row names no consignee: its number is emptied, the rest kept.
    const Expected notConsignor{1, "13012345", false, "kept", "keptNo", "", 98};
    // The cases fix how the walk decides. A project of kind 20 with agency 104 makes the office a
    // consignor, but a kind 400 project of the office decides against it whether it comes before
    // or after. Projects whose agencies belong to another office have no effect: {400, "302"} is
    // passed over and the kind 20 project behind it still counts.
    const struct {
        const char* name;
        std::vector<Project> projects;
        Expected expected;
    } cases[] = {
        {"no project", {}, notConsignor},
        {"a consigning project of the office", {{20, "104"}}, consignor},
        {"a consigning project of another office's agency", {{20, "302,301"}}, notConsignor},
        {"a consigning project, then a project of kind 400 of the office", {{20, "104"}, {400, "104"}}, notConsignor},
        {"a project of kind 400 first ends the walk", {{400, "104"}, {20, "104"}}, notConsignor},
        {"a project of kind 400 of another office does not end it", {{400, "302"}, {20, "104"}}, consignor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ranges and projects are cleared together. The IDs start again in each case, so a range
        // left over from the last one would match a new project with the same number.
        menu.User()->TantoRangeList()->Clear();
        group->UnyoProjectList()->Clear();
        // Raised before use, so the projects of a case get 21, 22 and so on. The range repeats the
        // ID, which is what ties it to its project.
        int id = 20;
        for (const Project& p : c.projects) {
            auto* added = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
            added->UnyoProjectID()->SetNumber(++id);
            added->UnyoTypeID()->SetNumber(p.kind);
            added->KikanList()->SetStrings({QString::fromLatin1(p.agencies)});
            // Added in step with the projects, so the order written in the case is the order of
            // both lists.
            auto* range = static_cast<TZXTantoRange*>(menu.User()->TantoRangeList()->ZXAdd());
            range->UnyoGroupID()->SetNumber(7);
            range->UnyoProjectID()->SetNumber(id);
        }
        TTantoCareManager result = preset();
        // Succeeds for consignors and others alike; which rows were read shows only in the result,
        // staff 2 for the consigning row and staff 1 for the other.
        EXPECT_TRUE(fGetCareManager(context, withAgencies, query, 1, 1600, key, from, to, result));
        expectResult(result, c.expected);
    }
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
}

// Runs every TEST_P above once for each engine that testEngines gives, with engineTestName naming
// the instances.
INSTANTIATE_TEST_SUITE_P(Engines, CareManagerLookup, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
