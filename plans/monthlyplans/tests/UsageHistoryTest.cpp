/*
 * Checks the recipient list that TZBRiyoRirekiView loads for one operation unit, by writing rows
 * with plain SQL and comparing the loaded lines. The fixture builds the operation types, rooms and
 * groups in memory, and its helpers insert the events, histories, room stays and weekly patterns
 * that a load joins together. A test inserts its rows, makes a view, sets the base day or period
 * and calls LoadFromDB, then reads lines, ranks and states. Two plain tests at the end need no
 * database: one covers the list shared within a module, the other the day rule of patterns.
 */
#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "plans/monthlyplans/tests/MonthlyPlanFixture.h"
#include "framework/core/ZXModuleObjects.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/ZXUnyoType.h"

// The recipients of an operation unit on a day and over a period on both engines, with
// their usage kinds, rooms, day attendance and states; and the weekly-pattern rule alone.

namespace {

using namespace plantest;

constexpr int kGroup = 1;
constexpr int kProject = 1;

// Stored recipient keys are fifteen characters long, seven digits filled up with asterisks.
// recipients() returns the seven-digit form, while FindRiyosya and DayCancelList are used with the
// long one, so the two forms are not interchangeable in expectations.
const QString kYamada = QStringLiteral("0000001********"); // ヤマダ ハナコ
const QString kSato = QStringLiteral("0000002********");   // サトウ イチロウ
const QString kSuzuki = QStringLiteral("0000003********"); // スズキ トメ

// Gives an SQL expression, not a literal, so callers insert it without quotes and can pass "null"
// in its place. Month and day are padded to two digits: sqlDate(1, 5) becomes
// to_date('2024/05/01').
QString sqlDate(int dayOfMonth, int month = 6)
{
    return QStringLiteral("to_date('2024/%1/%2')")
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(dayOfMonth, 2, 10, QLatin1Char('0'));
}

// Adds to the stored-plan fixture the in-memory type and group controls a view needs, plus helpers
// that write the related rows of one event together. The controls are members, and views get
// pointers to them, so a view must not outlive the test.
class UsageHistory : public StoredPlans
{
protected:
    void SetUp() override
    {
        StoredPlans::SetUp();
        // A skip or a failed assertion in the base SetUp returns from that function alone, so it
        // has to be looked up here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The operation type: usage kinds 5 and 7 (in that order), rooms managed.
        auto *type = zx::zx_cast<TZXUnyoType>(types.UnyoTypeList()->ZXAdd());
        type->UnyoTypeID()->SetNumber(30);
        type->IsRoomManagement()->SetValue(true);
        // Kind 7 is added before kind 5. The ranks the tests expect follow this position and not
        // the number: 1 for kind 7 and 2 for kind 5.
        for (const auto &[id, name, shortName] : {std::tuple{7, "長期", "長"}, std::tuple{5, "短期", "短"}}) {
            auto *kind = zx::zx_cast<TZXRiyoKbn>(type->RiyoKbnList()->ZXAdd());
            kind->RiyoKbnID()->SetNumber(id);
            kind->RiyoKbnName()->SetText(QString::fromUtf8(name));
            kind->RiyoKbnRyakuName()->SetText(QString::fromUtf8(shortName));
        }
        // Type 90 gets nothing but its number; the day-attendance tests load their views with it.
        for (int dayType : {90}) {
            auto *day = zx::zx_cast<TZXUnyoType>(types.UnyoTypeList()->ZXAdd());
            day->UnyoTypeID()->SetNumber(dayType);
        }
        // The project: room groups 1 (second floor) and 2 (third floor); rooms 11 and 12 of
        // group 2, room 13 of group 1.
        auto *group = zx::zx_cast<TZXUnyoGroup>(groups.UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(kGroup);
        auto *project = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(kProject);
        project->UnyoGroupID()->SetNumber(kGroup);
        for (const auto &[id, name, floor] : {std::tuple{1, "東", 2}, std::tuple{2, "西", 3}}) {
            auto *roomGroup = zx::zx_cast<TZXUnyoRoomGroup>(project->RoomGroupList()->ZXAdd());
            roomGroup->RoomGroupID()->SetNumber(id);
            roomGroup->RoomGroupName()->SetText(QString::fromUtf8(name));
            roomGroup->FloorNumber()->SetNumber(floor);
        }
        // The rooms are added out of number order, so that a rank taken from the position differs
        // from one taken from the number: room 12 is third in the list and is expected to have
        // rank 3.
        for (const auto &[id, name, roomGroup] :
             {std::tuple{13, "101号", 1}, std::tuple{11, "201号", 2}, std::tuple{12, "202号", 2}}) {
            auto *room = zx::zx_cast<TZXUnyoRoom>(project->RoomList()->ZXAdd());
            room->RoomID()->SetNumber(id);
            room->RoomName()->SetText(QString::fromUtf8(name));
            room->RoomGroupID()->SetNumber(roomGroup);
        }
    }

    // Every test but the one about failed selects must have shown no database message.
    void TearDown() override
    {
        // A load that reports a database error could still return plausible lines, so an
        // unexpected message fails the test by itself. Tests that provoke an error set
        // failureExpected first.
        if (!failureExpected && !messages.messages().empty())
            ADD_FAILURE() << qPrintable(messages.messages().front().text);
        StoredPlans::TearDown();
    }

    // Gives a view for the test's unit with neither a base day nor a period set; the caller has to
    // choose one before loading. All views of a test share the one query object.
    std::unique_ptr<TZBRiyoRirekiView> view(int unyoType = 30)
    {
        auto made = std::make_unique<TZBRiyoRirekiView>();
        made->SetQuery(query.get());
        made->SetControls(&types, &groups);
        made->CUnyoGroupID()->SetNumber(kGroup);
        made->CUnyoProjectID()->SetNumber(kProject);
        made->CUnyoTypeID()->SetNumber(unyoType);
        return made;
    }

    // An event record of the unit for the recipient, with its business kind.
    int event(const QString &recipient, int gyomuKbn = 1)
    {
        // Events share the date May 1st and differ by this number, so a later call makes an event
        // with a higher number. The tests in which a later entry replaces an earlier one are built
        // on that.
        ++lastEvent;
        run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, "
                           "利用者ID, 運用事業ID, "
                           "業務区分ID) values (%1, %2, %3, '%4', %5, %6)")
                .arg(kGroup)
                .arg(sqlDate(1, 5))
                .arg(lastEvent)
                .arg(recipient)
                .arg(kProject)
                .arg(gyomuKbn));
        return lastEvent;
    }

    // A usage history at the organisation with the start/end movement that opened it.
    void history(const QString &recipient, int kikan, const QString &from, const QString &to, int riyoKbn)
    {
        // The dates are SQL expressions, which is why they stand unquoted and an open end can be
        // passed as "null".
        run(QStringLiteral(
                "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 利用区分ID) "
                "values ('%1', %2, %3, %4, %5)")
                .arg(recipient)
                .arg(kikan)
                .arg(from, to)
                .arg(riyoKbn));
        // The movement points to the history by organisation and start date, so both rows must
        // carry the same "from". event() runs while the arguments are built, so the event record
        // exists before this row is inserted.
        run(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 開終サービス機関ID, "
                           "開終開始年月日) "
                           "values (%1, %2, %3, %4, %5)")
                .arg(kGroup)
                .arg(sqlDate(1, 5))
                .arg(event(recipient))
                .arg(kikan)
                .arg(from));
    }

    void room(const QString &recipient, int roomID, const QString &from, const QString &to)
    {
        // Each stay gets an event of its own, so one recipient can have several stays that
        // overlap.
        run(QStringLiteral(
                "insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, 居室ID, 開始日, 終了日) "
                "values (%1, %2, %3, %4, %5, %6)")
                .arg(kGroup)
                .arg(sqlDate(1, 5))
                .arg(event(recipient))
                .arg(roomID)
                .arg(from, to));
    }

    // The three recipients: 0000001 at 9001 from June 1st (usage kind 5) and at 9002 from
    // the 15th (kind 7); 0000002 from the 10th to the 20th (kind 5); 0000003 in May only.
    void histories()
    {
        history(kYamada, 9001, sqlDate(1), QStringLiteral("null"), 5);
        history(kYamada, 9002, sqlDate(15), QStringLiteral("null"), 7);
        history(kSato, 9001, sqlDate(10), sqlDate(20), 5);
        history(kSuzuki, 9001, sqlDate(1, 5), sqlDate(31, 5), 5);
    }

    // A resource kind of resource 300 with its care-content class, valid from May 1st to AUntil.
    void resourceKind(int kind, const char *content, const QString &until = QStringLiteral("null"))
    {
        // The kind is what ties a weekly pattern to its care content: wednesdays() writes resource
        // 300 with the same kind number. A kind that was never added here leaves the pattern
        // without a master row.
        run(QStringLiteral("insert into BASIC.社会資源種類マスタ (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, "
                           "適用終了日, 名称, 介護内容種別) values (300, %1, %2, %3, '通所', '%4')")
                .arg(kind)
                .arg(sqlDate(1, 5), until, QString::fromUtf8(content)));
    }

    // A weekly pattern of the recipient on Wednesdays (weekday 3) through the resource kind.
    void wednesdays(const QString &recipient, int kind)
    {
        // The header row and the pattern row below belong to one event, so the number is taken
        // once and used for both.
        const int id = event(recipient);
        run(QStringLiteral("insert into BASIC.RI異動週間履歴 (運用ID, イベント日, イベントID, 適用開始日) "
                           "values (%1, %2, %3, %4)")
                .arg(kGroup)
                .arg(sqlDate(1, 5))
                .arg(id)
                .arg(sqlDate(1)));
        run(QStringLiteral("insert into BASIC.RI異動週間 (運用ID, イベント日, イベントID, 社会資源ID, "
                           "社会資源種類ID, パターンID, "
                           "曜日ID, 指定週, 間隔, 開始時間, 開始時間枝番) values (%1, %2, %3, 300, %4, 1, 3, "
                           "0, 0, 930, 1)")
                .arg(kGroup)
                .arg(sqlDate(1, 5))
                .arg(id)
                .arg(kind));
    }

    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // members.
    static QStringList recipients(const TZBRiyoRirekiView &list)
    {
        QStringList ids;
        for (int i = 0; i < list.RiyoRirekiList()->Count(); ++i)
            ids << list.Line(i)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D();
        return ids;
    }

    TZXUnyoTypeCtrl types;
    TZXUnyoGroupCtrl groups;
    int lastEvent = 0;
    bool failureExpected = false;
};

TEST_P(UsageHistory, TheUnitsRecipientsOnADayAndOverAPeriod)
{
    histories();
    // On June 5th just one history is open: 0000002 starts on the 10th, and that of 0000003 ended
    // on May 31st.
    auto onDay = view();
    onDay->CKijunDate()->SetDate(june(5));
    ASSERT_TRUE(onDay->LoadFromDB());
    EXPECT_EQ(recipients(*onDay), QStringList{QStringLiteral("0000001")});

    auto overMonth = view();
    overMonth->CTekiyoDate()->FrDate()->SetDate(june(1));
    overMonth->CTekiyoDate()->ToDate()->SetDate(june(30));
    ASSERT_TRUE(overMonth->LoadFromDB());
    // In order of reading: サトウ before ヤマダ; the two histories of 0000001 give one line.
    EXPECT_EQ(recipients(*overMonth), (QStringList{QStringLiteral("0000002"), QStringLiteral("0000001")}));
    // Both histories of 0000001 fall in June. The one begun on the 15th supplies the line's
    // values, hence usage kind 7 and organisation 9002 in the checks below, not kind 5 and 9001.
    const TZBRiyoRireki *yamada = overMonth->FindRiyosya(kYamada);
    ASSERT_NE(yamada, nullptr);
    EXPECT_EQ(yamada->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("山田 花子"));
    EXPECT_EQ(yamada->RiyoKbnID()->Number(), 7);
    EXPECT_EQ(yamada->RiyoKbnName()->Text(), QStringLiteral("長期"));
    EXPECT_EQ(yamada->RiyoKbnRyakuName()->Text(), QStringLiteral("長"));
    EXPECT_EQ(yamada->Juni_RiyoKbnID()->Number(), 1);
    EXPECT_EQ(yamada->ZXOpenKey()->ZXKikanID()->KikanID(), 9002);
    EXPECT_EQ(overMonth->FindRiyosya(kSato)->Juni_RiyoKbnID()->Number(), 2);
    EXPECT_EQ(overMonth->FindRiyosya(kSato)->ZXOpenKey()->ZXDateRange()->ToDate()->Date(), june(20));

    // Kept to one organisation, and to a reading.
    auto atOne = view();
    atOne->CTekiyoDate()->Assign(overMonth->CTekiyoDate());
    // 9002 appears in a single history, that of 0000001, so the other recipient of the month drops
    // out.
    atOne->CServiceKikanList()->SetStrings({QStringLiteral("9002")});
    ASSERT_TRUE(atOne->LoadFromDB());
    EXPECT_EQ(recipients(*atOne), QStringList{QStringLiteral("0000001")});
    auto byReading = view();
    byReading->CTekiyoDate()->Assign(overMonth->CTekiyoDate());
    // The beginning of a reading is enough to find the recipient: サト finds サトウ.
    byReading->CRiyosyaKana()->SetText(QStringLiteral("サト"));
    ASSERT_TRUE(byReading->LoadFromDB());
    EXPECT_EQ(recipients(*byReading), QStringList{QStringLiteral("0000002")});
}

TEST_P(UsageHistory, TheLatestRoomOfTheDayWinsAndOrdersTheList)
{
    histories();
    room(kYamada, 11, sqlDate(1), QStringLiteral("null"));
    // Both stays are open on the 15th. The one begun on the 10th has to win over the one begun on
    // the 1st, so room 12 is expected and not room 11.
    room(kYamada, 12, sqlDate(10), QStringLiteral("null"));
    room(kSato, 13, sqlDate(10), sqlDate(20));
    auto list = view();
    list->CKijunDate()->SetDate(june(15));
    ASSERT_TRUE(list->LoadFromDB());
    const TZBRiyoRireki *yamada = list->FindRiyosya(kYamada);
    ASSERT_NE(yamada, nullptr);
    EXPECT_EQ(yamada->RoomID()->Number(), 12);
    EXPECT_EQ(yamada->RoomName()->Text(), QStringLiteral("202号"));
    // Rank 3 is the place of room 12 in the project's list 13, 11, 12. The room group and the
    // floor are reached through the room: room 12 is in group 2, which is on floor 3.
    EXPECT_EQ(yamada->Juni_RoomID()->Number(), 3);
    EXPECT_EQ(yamada->RoomGroupID()->Number(), 2);
    EXPECT_EQ(yamada->RoomGroupName()->Text(), QStringLiteral("西"));
    EXPECT_EQ(yamada->Juni_RoomGroupID()->Number(), 2);
    EXPECT_EQ(yamada->FloorNumber()->Number(), 3);

    list->SortRiyoRireki(1); // room group 1 (0000002) before group 2 (0000001)
    EXPECT_EQ(recipients(*list), (QStringList{QStringLiteral("0000002"), QStringLiteral("0000001")}));
    list->SortRiyoRireki(0);
    EXPECT_EQ(recipients(*list), (QStringList{QStringLiteral("0000002"), QStringLiteral("0000001")}));

    auto thirdFloor = view();
    thirdFloor->CKijunDate()->SetDate(june(15));
    // Room 13 of 0000002 is in group 1 on floor 2, so the floor condition leaves 0000001 alone in
    // the list.
    thirdFloor->CFloorNumberIDS()->SetStrings({QStringLiteral("3")});
    ASSERT_TRUE(thirdFloor->LoadFromDB());
    EXPECT_EQ(recipients(*thirdFloor), QStringList{QStringLiteral("0000001")});
}

TEST_P(UsageHistory, ADayServiceListHoldsTheRecipientsExpectedThatDay)
{
    histories();
    resourceKind(10, "1");
    // Wednesday 2024-06-12: weekly patterns of 0000001 and 0000002 on Wednesdays (weekday 3).
    for (const QString &recipient : {kYamada, kSato})
        wednesdays(recipient, 10);
    // Writes a dated entry for June 12th under a header that covers the whole month. It names the
    // same resource 300 and kind 10 as the weekly pattern, so it speaks about the same attendance.
    const auto attendance = [&](const QString &recipient, int kubun) {
        const int id = event(recipient);
        run(QStringLiteral("insert into BASIC.RI異動利用日履歴 (運用ID, イベント日, イベントID, "
                           "利用日開始日, 利用日終了日) "
                           "values (%1, %2, %3, %4, %5)")
                .arg(kGroup)
                .arg(sqlDate(1, 5))
                .arg(id)
                .arg(sqlDate(1), sqlDate(30)));
        run(QStringLiteral("insert into BASIC.RI異動利用日 (運用ID, イベント日, イベントID, 利用日ID, "
                           "利用日, 出欠区分, 社会資源ID, "
                           "社会資源種類ID) values (%1, %2, %3, 1, %4, %5, 300, 10)")
                .arg(kGroup)
                .arg(sqlDate(1, 5))
                .arg(id)
                .arg(sqlDate(12))
                .arg(kubun));
    };
    attendance(kSato, 2); // absent on the day

    // Both recipients have a Wednesday pattern, but the dated absence outweighs the pattern of
    // 0000002. That recipient leaves the lines and is named in DayCancelList instead.
    auto day = view(90);
    day->CKijunDate()->SetDate(june(12));
    ASSERT_TRUE(day->LoadFromDB());
    EXPECT_EQ(recipients(*day), QStringList{QStringLiteral("0000001")});
    EXPECT_EQ(day->DayCancelList()->Strings(), QStringList{kSato});

    auto all = view(90);
    all->CKijunDate()->SetDate(june(12));
    // With this switch the attendance does not narrow the list, so the absent recipient stays in.
    // 0000003 is still missing, because no history of that recipient reaches June.
    all->CIsDayAll()->SetValue(true);
    ASSERT_TRUE(all->LoadFromDB());
    EXPECT_EQ(all->RiyoRirekiList()->Count(), 2);

    attendance(kSato, 1); // a later entry: attending after all
    // The same view is loaded again on purpose: the cancellation found by the first load must be
    // gone from DayCancelList, and not merely joined by new lines.
    ASSERT_TRUE(day->LoadFromDB());
    EXPECT_EQ(recipients(*day), (QStringList{QStringLiteral("0000002"), QStringLiteral("0000001")}));
    EXPECT_EQ(day->DayCancelList()->Count(), 0);

    // Another day of the week: nobody is expected.
    day->CKijunDate()->SetDate(june(13));
    // June 13th is a Thursday, and neither the Wednesday patterns nor the dated entries for the
    // 12th reach it.
    ASSERT_TRUE(day->LoadFromDB());
    EXPECT_EQ(day->RiyoRirekiList()->Count(), 0);
}

// A weekly pattern expects its recipient only through a resource kind valid on the day
// whose care content is attended.
TEST_P(UsageHistory, AWeeklyPatternCountsOnlyThroughAnAttendedKindValidOnTheDay)
{
    histories();
    resourceKind(10, "1");
    resourceKind(20, "4");                    // not attended
    resourceKind(30, "1", sqlDate(11));       // ended the day before
    // Kinds 10 and 30 have the same care content and differ in validity, while kinds 10 and 20
    // differ in content alone, so each refusal has one cause.
    const struct {
        int kind;
        bool expected;
    } cases[] = {{10, true}, {20, false}, {30, false}, {40, false} /* no master row */};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        // Patterns of earlier cases would still count, and kind 10 from the first case would make
        // the later ones list the recipient. The header rows may stay, since they name no weekday.
        run(QStringLiteral("delete from BASIC.RI異動週間"));
        wednesdays(kYamada, c.kind);
        auto day = view(90);
        day->CKijunDate()->SetDate(june(12));
        ASSERT_TRUE(day->LoadFromDB());
        EXPECT_EQ(recipients(*day), c.expected ? QStringList{QStringLiteral("0000001")} : QStringList{});
    }
}

TEST_P(UsageHistory, AHomeVisitUnitAlsoListsTheRecipientsOfItsVisits)
{
    histories();
    // 0000003 uses 9003 from June 1st through a home-visit row only.
    run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 利用区分ID) "
                       "values ('%1', 9003, %2, 5)")
            .arg(kSuzuki, sqlDate(1)));
    // This row names organisation 9003 and the start date of the history above. That history has
    // no movement row, so the visit is its one link to the unit.
    run(QStringLiteral("insert into BASIC.HK訪問状況 (運用グループID, イベント日, イベントID, "
                       "利履サービス機関ID, 利履開始年月日) "
                       "values (%1, %2, %3, 9003, %4)")
            .arg(kGroup)
            .arg(sqlDate(1, 5))
            .arg(event(kSuzuki))
            .arg(sqlDate(1)));
    // The rows and the day are the same in both passes and only the operation type differs. Type
    // 70 follows the visit row as well and puts its recipient after the one found through a
    // movement.
    for (int type : {30, 70}) {
        SCOPED_TRACE(type);
        auto list = view(type);
        list->CKijunDate()->SetDate(june(5));
        ASSERT_TRUE(list->LoadFromDB());
        EXPECT_EQ(recipients(*list), type == 70
                                         ? (QStringList{QStringLiteral("0000001"), QStringLiteral("0000003")})
                                         : QStringList{QStringLiteral("0000001")});
    }
}

// A failed select is shown and ends the load with false, keeping the lines read so far: a
// failed read of the day's attendance narrows nothing (which would drop every recipient),
// and the caller learns that the list is not the unit's.
TEST_P(UsageHistory, AFailedSelectIsShownEndsTheLoadAndKeepsTheLinesReadSoFar)
{
    histories();
    resourceKind(10, "1");
    wednesdays(kYamada, 10);
    // The number counts the statements of one load, so the cases follow the order in which the
    // load reads. Before the narrowing both recipients with a history on June 12th are in the
    // list; after it 0000001 remains, the one with a Wednesday pattern.
    const struct {
        int unyoType;
        qint64 failing; // the statement of the load that fails
        QStringList lines;
    } cases[] = {
        {30, 1, {}},                                             // the histories
        {30, 2, {QStringLiteral("0000002"), QStringLiteral("0000001")}}, // the rooms
        {90, 2, {QStringLiteral("0000002"), QStringLiteral("0000001")}}, // the weekly patterns
        {90, 3, {QStringLiteral("0000002"), QStringLiteral("0000001")}}, // the dated entries
        {90, 5, {QStringLiteral("0000001")}},                    // the first of the states, after the narrowing
    };
    failureExpected = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.unyoType << "/" << c.failing);
        // Messages pile up across the cases; without this the check of the first message could be
        // met by an earlier case.
        messages.clear();
        auto list = view(c.unyoType);
        list->CKijunDate()->SetDate(june(12));
        // Made after the view is set up and right before the load, so that counting starts with
        // the first statement of the load.
        db::testing::FaultInjector fault(database(), c.failing);
        EXPECT_FALSE(list->LoadFromDB());
        // Shows that the load really got as far as the chosen statement. Without it, a load with
        // fewer statements would be judged although no fault had occurred.
        EXPECT_TRUE(fault.fired());
        EXPECT_EQ(recipients(*list), c.lines);
        EXPECT_EQ(list->DayCancelList()->Count(), 0);
        ASSERT_FALSE(messages.messages().empty());
        EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("データベースエラーです。")));
    }
}

TEST_P(UsageHistory, TheStateOnTheBaseDayPutsHospitalFirst)
{
    histories();
    // 0000001 in hospital from the 10th and away overnight on the 14th to 16th; 0000002
    // temporarily stopped from the 14th.
    run(QStringLiteral("insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 退院日, SEQNO) values ('%1', "
                       "%2, null, 1)")
            .arg(kYamada, sqlDate(10)));
    run(QStringLiteral(
            "insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 入退院SEQNO) values (%1, %2, %3, 1)")
            .arg(kGroup)
            .arg(sqlDate(1, 5))
            .arg(event(kYamada, 3)));
    run(QStringLiteral(
            "insert into BASIC.R利用者外泊外出履歴 (ＩＤ番号, サービス機関ＣＤ, 外泊外出日, 帰所日, SEQNO) "
            "values ('%1', 9001, %2, %3, 1)")
            .arg(kYamada, sqlDate(14), sqlDate(16)));
    run(QStringLiteral(
            "insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 外泊サービス機関ID, 外泊SEQNO) "
            "values (%1, %2, %3, 9001, 1)")
            .arg(kGroup)
            .arg(sqlDate(1, 5))
            .arg(event(kYamada, 5)));
    // The movement and the stop period must share one event, so its number is kept for both
    // inserts.
    const int stop = event(kSato, 14);
    run(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID) values (%1, %2, %3)")
            .arg(kGroup)
            .arg(sqlDate(1, 5))
            .arg(stop));
    run(QStringLiteral("insert into BASIC.RI異動一時中止 (運用ID, イベント日, イベントID, 開始日, 終了日) "
                       "values (%1, %2, %3, %4, null)")
            .arg(kGroup)
            .arg(sqlDate(1, 5))
            .arg(stop)
            .arg(sqlDate(14)));

    // On the 11th 0000001 is in hospital and 0000002 has no state yet. On the 15th 0000001 is both
    // in hospital and away and shows 1, while the stop begun on the 14th gives 0000002 the state
    // 3.
    const struct
    {
        int day;
        const char *yamada;
        const char *sato;
    } cases[] = {{11, "1", ""}, {15, "1", "3"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day);
        auto list = view();
        list->CKijunDate()->SetDate(june(c.day));
        ASSERT_TRUE(list->LoadFromDB());
        const TZBRiyoRireki *yamada = list->FindRiyosya(kYamada);
        const TZBRiyoRireki *sato = list->FindRiyosya(kSato);
        ASSERT_NE(yamada, nullptr);
        ASSERT_NE(sato, nullptr);
        EXPECT_EQ(yamada->StateInKijunDate()->Text(), QString::fromLatin1(c.yamada));
        EXPECT_EQ(sato->StateInKijunDate()->Text(), QString::fromLatin1(c.sato));
    }

    // Away overnight too on the 15th, 0000002 is shown away (2) before stopped (3); the
    // three states come in one read.
    run(QStringLiteral(
            "insert into BASIC.R利用者外泊外出履歴 (ＩＤ番号, サービス機関ＣＤ, 外泊外出日, 帰所日, SEQNO) "
            "values ('%1', 9001, %2, null, 2)")
            .arg(kSato, sqlDate(15)));
    run(QStringLiteral(
            "insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 外泊サービス機関ID, 外泊SEQNO) "
            "values (%1, %2, %3, 9001, 2)")
            .arg(kGroup)
            .arg(sqlDate(1, 5))
            .arg(event(kSato, 5)));
    auto list = view();
    list->CKijunDate()->SetDate(june(15));
    int stateReads = 0;
    // Counts the statements that name any of the three state tables. One statement naming all
    // three counts once, so the expected 1 means a single combined read; three separate reads
    // would give 3.
    database().setStatementHook([&](const QString &sql) {
        if (sql.contains(QStringLiteral("R利用者入退院履歴")) || sql.contains(QStringLiteral("R利用者外泊外出履歴")) ||
            sql.contains(QStringLiteral("RI異動一時中止")))
            ++stateReads;
    });
    ASSERT_TRUE(list->LoadFromDB());
    // The hook refers to the local counter, so it is taken off before the test ends.
    database().setStatementHook({});
    EXPECT_EQ(stateReads, 1);
    ASSERT_NE(list->FindRiyosya(kSato), nullptr);
    EXPECT_EQ(list->FindRiyosya(kSato)->StateInKijunDate()->Text(), QStringLiteral("2"));
    ASSERT_NE(list->FindRiyosya(kYamada), nullptr);
    EXPECT_EQ(list->FindRiyosya(kYamada)->StateInKijunDate()->Text(), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, UsageHistory, db::testing::testEngines(), db::testing::engineTestName);

// The usage-history list a module's screens share: one per module, empty until loaded,
// keeping its lines between uses.
TEST(SharedUsageHistory, EachModuleHasItsOwnWhichKeepsWhatItHolds)
{
    TZXModuleObjects first;
    TZXModuleObjects second;
    // The call returns the module objects that were current before. They are put back at the end,
    // because first and second are locals and must not stay current after the test.
    TZXModuleObjects *before = ZXSetCurrentModuleObjects(&first);
    TZBRiyoRirekiView &view = gRiyoRirekiView();
    EXPECT_EQ(view.RiyoRirekiList()->Count(), 0);
    // The added line serves as a mark: finding it again below shows that the second call neither
    // made a new list nor emptied the old one.
    view.RiyoRirekiList()->ZXAdd();
    EXPECT_EQ(&gRiyoRirekiView(), &view);
    EXPECT_EQ(gRiyoRirekiView().RiyoRirekiList()->Count(), 1);
    ZXSetCurrentModuleObjects(&second);
    EXPECT_NE(&gRiyoRirekiView(), &view);
    EXPECT_EQ(gRiyoRirekiView().RiyoRirekiList()->Count(), 0);
    ZXSetCurrentModuleObjects(before);
}

TEST(WeeklyPattern, FallsOnTheDaysOfItsRule)
{
    const auto june2024 = [](int day) { return rtl::encodeDate(2024, 6, day); };
    // June 2024 begins on a Saturday; its Fridays are the 7th, 14th, 21st and 28th.
    const struct
    {
        // The kinds are 1 weekly, 2 a numbered weekday of the month, 3 a day of the month, 4 days
        // at an interval and 5 weeks at an interval; 99 asks for the last one. The interval counts
        // what is left out between two hits, so 1 means every other: from the 1st, the 5th is four
        // days on, a multiple of two, and falls, while the 4th does not.
        const char *rule;
        int kind, weekday, week, day, start, interval;
        bool falls;
    } cases[] = {
        {"weekly Friday", 1, 5, 0, 14, 1, 0, true},
        {"weekly Friday, on a Thursday", 1, 5, 0, 13, 1, 0, false},
        {"second Friday", 2, 5, 2, 14, 1, 0, true},
        {"second Friday, on the third", 2, 5, 2, 21, 1, 0, false},
        {"last Friday", 2, 5, 99, 28, 1, 0, true},
        {"last Friday, on the fourth from last", 2, 5, 99, 21, 1, 0, false},
        {"day 14", 3, 0, 14, 14, 1, 0, true},
        {"day 31 clamped to the 30th", 3, 0, 31, 30, 1, 0, true},
        {"last day", 3, 0, 99, 30, 1, 0, true},
        {"last day, on the 29th", 3, 0, 99, 29, 1, 0, false},
        {"every other day from the 1st, on the 5th", 4, 0, 0, 5, 1, 1, true},
        {"every other day from the 1st, on the 4th", 4, 0, 0, 4, 1, 1, false},
        {"every other day, before its start", 4, 0, 0, 1, 3, 1, false},
        {"every other Friday from the 1st: the 7th", 5, 5, 0, 7, 1, 1, true},
        {"every other Friday from the 1st: the 14th", 5, 5, 0, 14, 1, 1, false},
        {"every other Friday from the 1st: the 21st", 5, 5, 0, 21, 1, 1, true},
        {"weekday out of range", 1, 8, 0, 14, 1, 0, false},
        {"unknown kind", 6, 5, 0, 14, 1, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(fIsPatternDay(c.kind, c.weekday, c.week, june2024(c.day), june2024(c.start), c.interval),
                  c.falls);
    }
    // Every other day from the 1st: the odd days of the month.
    for (int day = 1; day <= 30; ++day)
        EXPECT_EQ(fIsPatternDay(4, 0, 0, june2024(day), june2024(1), 1), day % 2 == 1) << day;
}

} // namespace
