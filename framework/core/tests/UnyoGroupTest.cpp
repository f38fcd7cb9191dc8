// Operation groups, projects and tasks save and load with their numbering, relations,
// environments and facilities; deletions are checked; the controller loads every group
// at once and answers the lookups by ID from that one load.

#include "framework/core/tests/HostEngineTest.h"

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXProgramEnv.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/HostCoreServices.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace {

// These two texts are compared with the whole message the host recorded, so a change of wording or
// punctuation in the product has to be made here too.
const QString kInUse = QStringLiteral("システムで使用中のため削除できません");
const QString kAdminOnly = QStringLiteral("システム管理者以外は削除できません");

// Base of the tests below. It puts its own core services in place for the length of one test and
// fills the registry rows that the loads look up: a task's program and a report's kind come from
// there and not from the group's own tables.
class UnyoGroupFixture : public zxtest::HostOnEngine {
protected:
    explicit UnyoGroupFixture(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        // A skip raised in the base SetUp only returns from that function, so the flag has to be
        // asked before going on; otherwise the schema load and the inserts would run in a test
        // that is already skipped.
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        // The services are a member and die with this fixture. The pointer installed before is
        // kept so that TearDown can put it back and no later test reaches a destroyed object.
        previousServices = zx::installCoreServices(&services);
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // The registry: operation type 20 runs programs 100 and 101 and report 500;
        // type 30 runs program 200 and report 600.
        run("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム識別子, 電子回覧可否) values (20, 100, 'KIROKU', '2')");
        run("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム識別子, 電子回覧可否) values (20, 101, 'SCHEDULE', '1')");
        run("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム識別子, 電子回覧可否) values (30, 200, 'OTHER', '2')");
        run("insert into GROUPWARE.UTレポート (運用種別ID, レポートID, レポート識別) values (20, 500, 3)");
        run("insert into GROUPWARE.UTレポート (運用種別ID, レポートID, レポート識別) values (30, 600, 4)");
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown after a skipped SetUp as well. In that case previousServices
        // was never filled, and installing it would replace the current services with null.
        if (host.available())
            zx::installCoreServices(previousServices);
    }

    // The statements hold Japanese table and column names as plain char literals, so both helpers
    // convert them from UTF-8 before handing them to the host.
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }

    // Runs one member function between the start and the end of a transaction and returns its
    // result. Callers that pass &TZXBasic::SaveToDB must name T as TZXBasic: deduction would get
    // TZXUnyoGroup from the object and TZXBasic from the member pointer, and fail to compile.
    template <class T>
    static bool inTransaction(T& object, bool (T::*operation)())
    {
        ZXS().StartTransaction();
        const bool done = (object.*operation)();
        // The transaction is ended whether the operation returned true or false, so a test that
        // expects a failed save can still query and save again afterwards.
        ZXS().EndTransaction();
        return done;
    }

    // A care project of type 20 with two tasks, a report and a full set of facilities.
    static TZXUnyoProject* addCareProject(TZXUnyoGroup& group)
    {
        // ZXAdd returns the list's general record type, hence the casts in this function. The
        // project gets no ID here, because the save is what numbers it.
        auto* project = static_cast<TZXUnyoProject*>(group.UnyoProjectList()->ZXAdd());
        // The new status matters beyond the insert: a project saved as new has the group and
        // project IDs of its related tasks replaced by its own, which the relation with 99 and 98
        // below depends on.
        project->SetDataStatus(dsNewData);
        project->UnyoProjectName()->SetText(QStringLiteral("特養本体"));
        project->UnyoProjectRyakuName()->SetText(QStringLiteral("本体"));
        project->UnyoTypeID()->SetNumber(20);
        project->Capacity()->SetNumber(50);
        project->KikanList()->SetCommaText(QStringLiteral("11,12"));
        project->IsSetNightShiftTime()->SetValue(true);
        project->NightShiftTimeRange()->FrTime()->SetTime(QStringLiteral("2200"));
        // The start lies after the end, so the range crosses midnight. The leading zero of 0700 is
        // not in the stored value (700) but must be back when the range is read.
        project->NightShiftTimeRange()->ToTime()->SetTime(QStringLiteral("0700"));
        project->CareKirokuKirokusyaKbn()->SetNumber(2);
        project->SeikyuGroupNo()->SetNumber(5);

        auto* kiroku = static_cast<TZXUnyoGyomu*>(project->UnyoGyomuList()->ZXAdd());
        kiroku->UnyoGyomuName()->SetText(QStringLiteral("ケア記録"));
        kiroku->UnyoGyomuUID()->SetText(QStringLiteral("CARE"));
        kiroku->ProgramID()->SetNumber(100);
        // This asks for the workflow on the task itself. Whether the task can have one at all is a
        // separate property, read from the registry row of its program.
        kiroku->WorkFlowSiyoKbn()->SetValue(true);
        auto* schedule = static_cast<TZXUnyoGyomu*>(project->UnyoGyomuList()->ZXAdd());
        schedule->UnyoGyomuName()->SetText(QStringLiteral("予定"));
        schedule->ProgramID()->SetNumber(101);
        // The first task gets no order number and this one gets 7, so that the save is seen both
        // to fill in a position and to keep a number that was given.
        schedule->Juni()->SetNumber(7);

        auto* relatedTask = static_cast<TZXRelatedGyomu*>(kiroku->RelatedGyomuList()->ZXAdd());
        // 99 and 98 match no stored group or project. They are there to be overwritten: after a
        // save as new the relation must read group 1, project 1, while task ID 2 stays and leads
        // to the second task above.
        relatedTask->UnyoGroupID()->SetNumber(99);
        relatedTask->UnyoProjectID()->SetNumber(98);
        relatedTask->UnyoGyomuID()->SetNumber(2);
        auto* relatedReport = static_cast<TZXRelatedUnyoReport*>(kiroku->RelatedUnyoReportList()->ZXAdd());
        // The relation names the report by number, so it can be set before the report itself is
        // added a few statements further down.
        relatedReport->UnyoReportID()->SetNumber(1);
        relatedReport->MainReport()->SetValue(true);

        auto* report = static_cast<TZXUnyoReport*>(project->UnyoReportList()->ZXAdd());
        report->UnyoReportName()->SetText(QStringLiteral("記録一覧"));
        report->ReportID()->SetNumber(500);
        report->TopMargin()->SetNumber(10);
        report->LeftMargin()->SetNumber(15);
        report->DispUnyoReportName()->SetText(QStringLiteral("一覧表"));

        // Room groups on floors 2, 1 and 2.
        for (int floor : {2, 1, 2}) {
            // ZXAdd numbers the room groups as it adds them, giving 1, 2 and 3 on floors 2, 1 and
            // 2. The repeated floor and the descending start let the floor list show that it drops
            // duplicates and sorts.
            auto* roomGroup = static_cast<TZXUnyoRoomGroup*>(project->RoomGroupList()->ZXAdd());
            // The ID is already assigned at this point, before any save, so the name can be built
            // from it: ユニット1, ユニット2, ユニット3.
            roomGroup->RoomGroupName()->SetText(QStringLiteral("ユニット%1").arg(roomGroup->RoomGroupID()->Number()));
            roomGroup->FloorNumber()->SetNumber(floor);
        }
        for (int roomGroup : {2, 1}) {
            // Room 1 goes into room group 2 and room 2 into room group 1, so the order by room ID
            // and the order by room group differ and a load that sorts by the wrong one is caught.
            auto* room = static_cast<TZXUnyoRoom*>(project->RoomList()->ZXAdd());
            room->RoomName()->SetText(QStringLiteral("%1号室").arg(room->RoomID()->Number() + 100));
            room->RoomGroupID()->SetNumber(roomGroup);
            room->KyojyuKankyoKbn()->SetNumber(1);
            room->LinkKey()->SetText(QStringLiteral("R%1").arg(room->RoomID()->Number()));
        }
        auto* santei = static_cast<TZXUnyoRoomSantei*>(project->RoomSanteiList()->ZXAdd());
        santei->JigyosyoID()->SetNumber(11);
        santei->SigenID()->SetNumber(510);
        santei->SanteiID()->SetNumber(3);
        // The other flag of this setting, KusyoSanteiUmu, is left alone on purpose of the check
        // after loading, where it has to read false while this one reads true.
        santei->TensituSanteiUmu()->SetValue(true);
        for (int roomID : {1, 2})
            static_cast<TZXUnyoTaisyoRoom*>(santei->TaisyoRoomList()->ZXAdd())->RoomID()->SetNumber(roomID);
        for (const char* name : {"朝食", "昼食"}) {
            // Breakfast becomes meal kind 1 and lunch kind 2. The meal setting below and the test
            // for deleting a meal kind both rely on these numbers.
            auto* kind = static_cast<TZXUnyoMealKbn*>(project->MealKbnList()->ZXAdd());
            kind->MealKbnName()->SetText(QString::fromUtf8(name));
        }
        auto* meal = static_cast<TZXUnyoMealSantei*>(project->MealSanteiList()->ZXAdd());
        meal->MealKbnID()->SetNumber(2);
        meal->RelatedSessyokuKbn()->SetText(QStringLiteral("1"));
        meal->JigyosyoID()->SetNumber(11);
        auto* capacity = static_cast<TZXDetailCapacity*>(project->DetailCapacityList()->ZXAdd());
        capacity->Capacity()->SetNumber(10);
        capacity->KikanList()->SetCommaText(QStringLiteral("11"));
        capacity->UnyoServiceName()->SetText(QStringLiteral("短期入所"));
        return project;
    }

    // Gives an unsaved group without an ID; SaveToDB assigns it. The full name is the short name
    // with グループ added, so 本部 becomes 本部グループ.
    static std::unique_ptr<TZXUnyoGroup> newGroup(const QString& shortName)
    {
        auto group = std::make_unique<TZXUnyoGroup>();
        group->SetDataStatus(dsNewData);
        group->UnyoGroupName()->SetText(shortName + QStringLiteral("グループ"));
        group->UnyoGroupRyakuName()->SetText(shortName);
        return group;
    }

    // Checks everything addCareProject put in, as loaded back.
    static void expectCareProject(const TZXUnyoProject& project)
    {
        // Goes with addCareProject: a value changed there must be changed here. The ASSERT macros
        // leave only this function when they fail, so the calling test carries on after it.
        EXPECT_EQ(project.UnyoProjectName()->Text(), QStringLiteral("特養本体"));
        EXPECT_EQ(project.UnyoTypeID()->Number(), 20);
        EXPECT_EQ(project.Capacity()->Number(), 50);
        EXPECT_EQ(project.KikanList()->CommaText(), QStringLiteral("11,12"));
        EXPECT_TRUE(project.IsSetNightShiftTime()->Value());
        // GetValueText joins both ends with a comma and gives each as four digits, so the stored
        // 700 reads as 0700.
        EXPECT_EQ(project.NightShiftTimeRange()->GetValueText(), QStringLiteral("2200,0700"));
        EXPECT_EQ(project.CareKirokuKirokusyaKbn()->Number(), 2);
        EXPECT_EQ(project.SeikyuGroupNo()->Number(), 5);

        ASSERT_EQ(project.UnyoGyomuList()->Count(), 2);
        const auto* kiroku = project.FindUnyoGyomu(1);
        ASSERT_NE(kiroku, nullptr);
        EXPECT_EQ(kiroku->UnyoGyomuName()->Text(), QStringLiteral("ケア記録"));
        // Neither the program's identifier nor CanWorkFlow was set on the task. Both come from the
        // registry: program 100 is KIROKU with code '2', so its task can have a workflow, and
        // program 101 has code '1', so the second task cannot.
        EXPECT_EQ(kiroku->V_ProgramUID()->Text(), QStringLiteral("KIROKU"));
        EXPECT_TRUE(kiroku->WorkFlowSiyoKbn()->Value());
        EXPECT_TRUE(kiroku->CanWorkFlow()->Value());
        // No order number was given to this task, so 1 is its position in the list as written by
        // the save.
        EXPECT_EQ(kiroku->Juni()->Number(), 1);
        const auto* schedule = project.FindUnyoGyomu(2);
        ASSERT_NE(schedule, nullptr);
        EXPECT_FALSE(schedule->CanWorkFlow()->Value());
        EXPECT_EQ(schedule->Juni()->Number(), 7);

        ASSERT_EQ(project.UnyoReportList()->Count(), 1);
        const auto* report = project.FindUnyoReport(1);
        ASSERT_NE(report, nullptr);
        // The kind 3 is looked up through report 500 in the registry and is not stored with the
        // project.
        EXPECT_EQ(report->V_ReportType()->Number(), 3);
        EXPECT_EQ(report->TopMargin()->Number(), 10);
        EXPECT_EQ(report->DispUnyoReportName()->Text(), QStringLiteral("一覧表"));

        ASSERT_EQ(project.RoomGroupList()->Count(), 3);
        // Three room groups on floors 2, 1 and 2 give two entries, in ascending order.
        ASSERT_EQ(project.V_FloorList()->Count(), 2);
        const auto* floor1 = static_cast<const TZXCodeName*>(project.V_FloorList()->Items(0));
        const auto* floor2 = static_cast<const TZXCodeName*>(project.V_FloorList()->Items(1));
        // Code and name are compared in one string: code 1 with name 1階 gives 11階, and code 2 with
        // name 2階 gives 22階.
        EXPECT_EQ(floor1->Code()->Text() + floor1->Name()->Text(), QStringLiteral("11階"));
        EXPECT_EQ(floor2->Code()->Text() + floor2->Name()->Text(), QStringLiteral("22階"));
        // Rooms follow their room group's order: room 2 (group 1) before room 1 (group 2).
        ASSERT_EQ(project.RoomList()->Count(), 2);
        const auto* first = static_cast<const TZXUnyoRoom*>(project.RoomList()->Items(0));
        EXPECT_EQ(first->RoomID()->Number(), 2);
        // Room 2 belongs to room group 1, which is on floor 2, so both names are taken from the
        // room group. Its coming first also shows that rooms are ordered by room group and not by
        // floor, since the other room's group is on floor 1.
        EXPECT_EQ(first->V_RoomGroupName()->Text(), QStringLiteral("ユニット1"));
        EXPECT_EQ(first->V_FloorName()->Text(), QStringLiteral("2階"));
        EXPECT_EQ(first->LinkKey()->Text(), QStringLiteral("R2"));
        const TZXUnyoRoomSantei* santei = project.FindRoomSantei(1);
        ASSERT_NE(santei, nullptr);
        EXPECT_TRUE(santei->TensituSanteiUmu()->Value());
        EXPECT_FALSE(santei->KusyoSanteiUmu()->Value());
        ASSERT_EQ(santei->TaisyoRoomList()->Count(), 2);
        EXPECT_EQ(project.MealKbnList()->Count(), 2);
        ASSERT_EQ(project.MealSanteiList()->Count(), 1);
        ASSERT_NE(project.FindDetailCapacity(1), nullptr);
        EXPECT_EQ(project.FindDetailCapacity(1)->UnyoServiceName()->Text(), QStringLiteral("短期入所"));
    }

    // Makes a menu with the given user the current one. In these tests user 10 passes as
    // administrator and user 11 does not. The fixture owns the menu and the context keeps just a
    // plain pointer to it, so a test that signs in has to clear clMenu before it ends.
    void signIn(int userID)
    {
        menu = std::make_unique<TTessivaneAppEx>(TTessivaneAppEx::TConnectionOpener());
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(userID);
        menu->SetUser(std::move(user));
        host.context().clMenu = menu.get();
    }

    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
    std::unique_ptr<TTessivaneAppEx> menu;
};

using UnyoGroupTest = zxtest::OnEngines<UnyoGroupFixture>;

// Follows the numbering through three situations: a first group, a group saved while the reserved
// ID is already in the table, and a project added later to a group that holds the reserved project
// ID.
TEST_P(UnyoGroupTest, GroupIDsSkipTheReservedIDAndProjectIDsRestartPerGroup)
{
    auto first = newGroup(QStringLiteral("甲"));
    addCareProject(*first);
    ASSERT_TRUE(inTransaction<TZXBasic>(*first, &TZXBasic::SaveToDB));
    EXPECT_EQ(first->UnyoGroupID()->Number(), 1);

    run("insert into GROUPWARE.UG運用グループ (運用グループID, 順番) values (2, 2)");
    // With 1, 2 and 9999999 stored, taking the highest ID plus one would give 10000000. The save
    // must give 3. The project row inserted next sets up the same situation for the projects of
    // group 1.
    run("insert into GROUPWARE.UG運用グループ (運用グループID, 順番) values (9999999, 3)");
    run("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID) values (1, 9999999)");
    auto third = newGroup(QStringLiteral("丙"));
    addCareProject(*third);
    addCareProject(*third);
    ASSERT_TRUE(inTransaction<TZXBasic>(*third, &TZXBasic::SaveToDB));
    EXPECT_EQ(third->UnyoGroupID()->Number(), 3);
    // Lowest ID, highest ID and row count in one string: the two projects of group 3 are numbered
    // 1 and 2, although group 1 already has a project 1.
    EXPECT_EQ(scalar("select min(運用事業ID) || ',' || max(運用事業ID) || ',' || count(*) from GROUPWARE.UG運用事業 "
                     "where 運用グループID = 3"),
              QStringLiteral("1,2,2"));

    // A further project of group 1 passes over the reserved project ID.
    TZXUnyoProject extra;
    // This project is saved without its group object, so the group ID has to be set by hand; it
    // decides which group's projects are counted. Project 1 and the reserved one exist there,
    // hence 2.
    extra.UnyoGroupID()->SetNumber(1);
    extra.UnyoTypeID()->SetNumber(20);
    ASSERT_TRUE(inTransaction<TZXBasic>(extra, &TZXBasic::SaveToDB));
    EXPECT_EQ(extra.UnyoProjectID()->Number(), 2);
}

// Saves a full project, checks some stored columns, then loads it back through the group and on
// its own. Both ways have to give the same content.
TEST_P(UnyoGroupTest, GroupAndProjectSaveAndLoadBackWithEverythingUnderThem)
{
    auto group = newGroup(QStringLiteral("本部"));
    addCareProject(*group);
    ASSERT_TRUE(inTransaction<TZXBasic>(*group, &TZXBasic::SaveToDB));
    // The task without an order number is stored at its position, the other keeps its own.
    EXPECT_EQ(scalar("select 順番 from GROUPWARE.UG運用業務 where 運用業務ID = 1"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select 順番 from GROUPWARE.UG運用業務 where 運用業務ID = 2"), QStringLiteral("7"));
    // The flag code, the start and the end are joined: '2', 2200, a dash and 700 give 22200-700.
    // True is stored as 2, and the end time has no leading zero.
    EXPECT_EQ(scalar("select 夜勤時間設定区分 || 夜勤開始時間 || '-' || 夜勤終了時間 from GROUPWARE.UG運用事業"),
              QStringLiteral("22200-700"));

    TZXUnyoGroup loadedGroup;
    loadedGroup.UnyoGroupID()->SetNumber(1);
    ASSERT_TRUE(loadedGroup.LoadFromDB());
    EXPECT_EQ(loadedGroup.UnyoGroupRyakuName()->Text(), QStringLiteral("本部"));
    ASSERT_EQ(loadedGroup.UnyoProjectList()->Count(), 1);
    expectCareProject(*loadedGroup.FindUnyoProject(1));

    TZXUnyoProject project;
    // A project's key has two parts, because project IDs start again in each group. Both must be
    // set before LoadFromDB.
    project.UnyoGroupID()->SetNumber(1);
    project.UnyoProjectID()->SetNumber(1);
    ASSERT_TRUE(project.LoadFromDB());
    expectCareProject(project);
    // addCareProject sets no order number for the project, so the 1 was given by the save.
    EXPECT_EQ(project.Juni()->Number(), 1);
    const TZXUnyoGyomu* kiroku = project.FindUnyoGyomu(1);
    EXPECT_EQ(kiroku->UnyoGroupID(), 1);
    EXPECT_EQ(kiroku->UnyoProjectID(), 1);
    // Relations of a project saved as new point to the project itself; the related
    // report exists, the related task (task 2 of the project) too.
    ASSERT_EQ(kiroku->RelatedGyomuList()->Count(), 1);
    const auto* relatedTask = static_cast<const TZXRelatedGyomu*>(kiroku->RelatedGyomuList()->Items(0));
    EXPECT_EQ(relatedTask->UnyoGroupID()->Number(), 1);
    EXPECT_EQ(relatedTask->UnyoProjectID()->Number(), 1);
    EXPECT_EQ(relatedTask->V_UnyoTypeID()->Number(), 20);
    // Program 101 is that of the second task, which shows that the relation was resolved to task 2
    // of this very project and not to the 99/98 it was given.
    EXPECT_EQ(relatedTask->V_ProgramID()->Number(), 101);
    ASSERT_EQ(kiroku->RelatedUnyoReportList()->Count(), 1);
    const auto* relatedReport = static_cast<const TZXRelatedUnyoReport*>(kiroku->RelatedUnyoReportList()->Items(0));
    EXPECT_TRUE(relatedReport->MainReport()->Value());
    // The relation stores report number 1; the 500 is the program-side report ID found through
    // that report of the project.
    EXPECT_EQ(relatedReport->V_ReportID()->Number(), 500);

    // Saving the loaded project again replaces its rows one for one.
    ASSERT_TRUE(inTransaction<TZXBasic>(project, &TZXBasic::SaveToDB));
    // Two rooms and two target rooms, as after the first save. A save that inserted without
    // removing the old rows would either fail on the keys or leave four.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG居室情報"), QStringLiteral("2"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG居室算定対象居室"), QStringLiteral("2"));
    TZXUnyoProject again;
    again.UnyoGroupID()->SetNumber(1);
    again.UnyoProjectID()->SetNumber(1);
    ASSERT_TRUE(again.LoadFromDB());
    expectCareProject(again);
}

// The rows are inserted by hand, because a save would not write codes such as '1', null or 'T' to
// order. No group row is needed, as the project is loaded by itself.
TEST_P(UnyoGroupTest, StoredFlagsReadTrueOnlyForTwoAndForeignTypesAreLeftOut)
{
    run("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, 夜勤時間設定区分) values (1, 1, 20, '1')");
    // Tasks 1 to 4 differ in their workflow code, which runs '2', '1', null and 'T', so just the
    // first may read true.
    run("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, プログラムID, 電子回覧使用区分, 順番) "
        "values (1, 1, 1, 100, '2', 1)");
    run("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, プログラムID, 電子回覧使用区分, 順番) "
        "values (1, 1, 2, 100, '1', 2)");
    run("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, プログラムID, 電子回覧使用区分, 順番) "
        "values (1, 1, 3, 100, null, 3)");
    run("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, プログラムID, 電子回覧使用区分, 順番) "
        "values (1, 1, 4, 100, 'T', 4)");
    // Program 200 and report 600 belong to operation type 30.
    run("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, プログラムID, 順番) values (1, 1, 5, 200, 5)");
    run("insert into GROUPWARE.UG運用レポート (運用グループID, 運用事業ID, 運用レポートID, レポートID, 順番) values (1, 1, 1, 600, 1)");

    TZXUnyoProject project;
    project.UnyoGroupID()->SetNumber(1);
    project.UnyoProjectID()->SetNumber(1);
    ASSERT_TRUE(project.LoadFromDB());
    EXPECT_FALSE(project.IsSetNightShiftTime()->Value());
    // Five tasks are stored, but the fifth runs program 200, registered for type 30, while the
    // project is of type 20. It is left out, and so is the one report, which has ID 600.
    ASSERT_EQ(project.UnyoGyomuList()->Count(), 4);
    const bool expected[] = {true, false, false, false};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(project.FindUnyoGyomu(index + 1)->WorkFlowSiyoKbn()->Value(), expected[index]) << index + 1;
    EXPECT_EQ(project.FindUnyoGyomu(5), nullptr);
    EXPECT_EQ(project.UnyoReportList()->Count(), 0);
}

// Environments have a longer life than the rows they belong to. The test writes them once, saves
// without them, deletes the group and at last deletes the project, counting the environment tables
// after each step.
TEST_P(UnyoGroupTest, EnvironmentsStayOnSaveAndGoOnlyWithARealProjectDelete)
{
    auto group = newGroup(QStringLiteral("本部"));
    TZXUnyoProject* project = addCareProject(*group);
    // Set on this project alone. The project loaded further down does not have it, and its save
    // must leave the stored environments as they are.
    project->SaveEnvData()->SetValue(true);
    auto* task = project->FindUnyoGyomu(1);
    auto* version1 = static_cast<TZXProgramEnv*>(task->GyomuEnvVersionList()->ZXAdd());
    version1->ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(1);
    // The call inside the assertion does the work: it gives the version its number, 1 because none
    // is stored yet. It has to come after the task ID is set in the key.
    ASSERT_EQ(version1->ZXOpenKey()->ZXEnvVersion()->ZXGetAndSetNewNumber(), 1);
    TZXReportEnv* reportEnv = project->FindUnyoReport(1)->V_ReportEnv();
    reportEnv->ZXOpenKey()->ZXUnyoReportID()->SetNumber(1);
    ASSERT_TRUE(inTransaction<TZXBasic>(*group, &TZXBasic::SaveToDB));
    // Group, project, task and version. The test set the task and the version; the group and
    // project IDs were not known until the save and are filled in by it.
    EXPECT_EQ(scalar("select 運用グループID || '/' || 運用事業ID || '/' || 運用業務ID || '/' || バージョン番号 "
                     "from GROUPWARE.UG運用業務VER"),
              QStringLiteral("1/1/1/1"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用業務XML"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用レポートXML"), QStringLiteral("1"));

    TZXUnyoProject loaded;
    loaded.UnyoGroupID()->SetNumber(1);
    loaded.UnyoProjectID()->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    const TZXList* versions = loaded.FindUnyoGyomu(1)->GyomuEnvVersionList();
    ASSERT_EQ(versions->Count(), 1);
    const auto* version = static_cast<const TZXProgramEnv*>(versions->Items(0));
    EXPECT_EQ(version->ZXOpenKey()->ZXUnyoGyomuID()->Number(), 1);
    EXPECT_EQ(version->ZXOpenKey()->ZXEnvVersion()->Number(), 1);

    // An ordinary save keeps the environments.
    ASSERT_TRUE(inTransaction<TZXBasic>(loaded, &TZXBasic::SaveToDB));
    for (const char* table : {"GROUPWARE.UG運用業務XML", "GROUPWARE.UG運用レポートXML", "GROUPWARE.UG運用業務VER"})
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(table))), QStringLiteral("1"))
            << table;

    // Deleting the group keeps them; deleting the project for real removes them.
    TZXUnyoGroup stored;
    // The group is never loaded; its ID is enough for DeleteDB to remove the group's projects and
    // what is under them.
    stored.UnyoGroupID()->SetNumber(1);
    ASSERT_TRUE(inTransaction<TZXBasic>(stored, &TZXBasic::DeleteDB));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用事業"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG定員数詳細"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用業務VER"), QStringLiteral("1"));
    // The project's own row went with the group, yet this delete still succeeds and clears the
    // environments, working from the IDs the object loaded earlier.
    ASSERT_TRUE(inTransaction<TZXBasic>(loaded, &TZXBasic::DeleteDB));
    for (const char* table : {"GROUPWARE.UG運用業務XML", "GROUPWARE.UG運用レポートXML", "GROUPWARE.UG運用業務VER"})
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(table))), QStringLiteral("0"))
            << table;
}

// The operation-group screen's saves and deletes under the fault injector: a failure at
// any statement leaves the group, its projects and everything under them (the
// environments included) as they were and is reported.
TEST_P(UnyoGroupTest, GroupsAndProjectsAreSavedAndDeletedAllOrNothing)
{
    auto group = newGroup(QStringLiteral("本部"));
    TZXUnyoProject* project = addCareProject(*group);
    project->SaveEnvData()->SetValue(true);
    auto* version = static_cast<TZXProgramEnv*>(project->FindUnyoGyomu(1)->GyomuEnvVersionList()->ZXAdd());
    version->ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(1);
    ASSERT_EQ(version->ZXOpenKey()->ZXEnvVersion()->ZXGetAndSetNewNumber(), 1);
    project->FindUnyoReport(1)->V_ReportEnv()->ZXOpenKey()->ZXUnyoReportID()->SetNumber(1);
    // Both start empty because the group has no ID yet. The operations below hold them by
    // reference, so filling them later, inside the loop, is enough.
    TZXUnyoProject loaded;
    TZXUnyoGroup stored;

    // Binds an object and one of its operations into a call that can be repeated. The object is
    // captured by reference and must outlive the table; inside this test the name hides the
    // fixture's run.
    const auto run = [](TZXBasic& object, bool (TZXBasic::*operation)()) {
        return [&object, operation] { return inTransaction<TZXBasic>(object, operation); };
    };
    // The order is part of the test, as each unit starts from what the one before left stored: the
    // group has to exist before it is rewritten, and the project delete comes last because it
    // removes the environments that the group delete keeps.
    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"TZXUnyoGroup::SaveToDB, new", run(*group, &TZXBasic::SaveToDB), 10},
        {"TZXUnyoGroup::SaveToDB, rewritten", run(*group, &TZXBasic::SaveToDB), 10},
        {"TZXUnyoProject::SaveToDB", run(loaded, &TZXBasic::SaveToDB), 10},
        {"TZXUnyoGroup::DeleteDB", run(stored, &TZXBasic::DeleteDB), 3},
        {"TZXUnyoProject::DeleteDB", run(loaded, &TZXBasic::DeleteDB), 3},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        // Fills the two objects once the group is stored and has its ID. The text must match the
        // entry in the table exactly: if one is renamed alone, this block is passed over and the
        // later units work on empty objects. string_view compares the characters, where two char
        // pointers would compare addresses.
        if (std::string_view(unit.name) == "TZXUnyoProject::SaveToDB") {
            loaded.UnyoGroupID()->SetNumber(group->UnyoGroupID()->Number());
            loaded.UnyoProjectID()->SetNumber(1);
            ASSERT_TRUE(loaded.LoadFromDB());
            stored.UnyoGroupID()->SetNumber(group->UnyoGroupID()->Number());
        }
        // The lower bound keeps a unit from passing with hardly any failure tried, for instance a
        // save that stops before it reaches the tables under the project.
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
    for (const char* table : {"GROUPWARE.UG運用グループ", "GROUPWARE.UG運用事業", "GROUPWARE.UG運用業務XML",
                              "GROUPWARE.UG運用レポートXML", "GROUPWARE.UG運用業務VER"})
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(table))), QStringLiteral("0"))
            << table;
}

// With GyomuReportOnly set, a delete does nothing and a save just inserts the task and report
// rows. The caller has to have removed the old rows first.
TEST_P(UnyoGroupTest, TasksAndReportsOnlyWritesWithoutDeleting)
{
    auto group = newGroup(QStringLiteral("本部"));
    addCareProject(*group);
    ASSERT_TRUE(inTransaction<TZXBasic>(*group, &TZXBasic::SaveToDB));

    TZXUnyoProject project;
    project.UnyoGroupID()->SetNumber(1);
    project.UnyoProjectID()->SetNumber(1);
    ASSERT_TRUE(project.LoadFromDB());
    project.GyomuReportOnly()->SetValue(true);
    // The delete reports success although it removes nothing, so its result does not tell that the
    // rows are gone.
    EXPECT_TRUE(inTransaction<TZXBasic>(project, &TZXBasic::DeleteDB));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用業務"), QStringLiteral("2"));

    // The rows are still there, so the first task insert fails and the save says so.
    EXPECT_FALSE(inTransaction<TZXBasic>(project, &TZXBasic::SaveToDB));
    // A false result alone would leave the user without a reason, so a message is required too.
    // The count after it shows that the failed save neither added nor removed a task.
    EXPECT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用業務"), QStringLiteral("2"));

    // With the task and report rows gone, it writes them and leaves the rest alone.
    run("delete from GROUPWARE.UG運用業務");
    run("delete from GROUPWARE.UG運用レポート");
    // The relations are inserted along with the tasks, so their old rows have to go as well or the
    // next save would meet them.
    run("delete from GROUPWARE.UG関連業務");
    run("delete from GROUPWARE.UG関連レポート");
    ASSERT_TRUE(inTransaction<TZXBasic>(project, &TZXBasic::SaveToDB));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用業務"), QStringLiteral("2"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG関連業務"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用事業"), QStringLiteral("1"));
    // One project row and two rooms, as before: this kind of save does not touch them.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG居室情報"), QStringLiteral("2"));
}

// Goes through the conditions of DeleteCheck in turn: first who is asking, then which stored
// records refer to the group, project or task.
TEST_P(UnyoGroupTest, OnlyTheAdministratorDeletesGroupsAndProjectsNobodyUses)
{
    auto group = newGroup(QStringLiteral("本部"));
    TZXUnyoProject* project = addCareProject(*group);
    ASSERT_TRUE(inTransaction<TZXBasic>(*group, &TZXBasic::SaveToDB));
    TZXUnyoGyomu* task = project->FindUnyoGyomu(1);

    // Without a menu, or as another user, nothing is even looked up.
    EXPECT_FALSE(group->DeleteCheck());
    signIn(11);
    EXPECT_FALSE(project->DeleteCheck());
    // Exactly one message for each refused check. A second one would mean that the check went on
    // to look for uses after refusing the user.
    ASSERT_EQ(host.messages().messages().size(), 2u);
    EXPECT_EQ(host.messages().messages()[0].text, kAdminOnly);
    EXPECT_EQ(host.messages().messages()[1].text, kAdminOnly);

    signIn(10);
    EXPECT_TRUE(group->DeleteCheck());
    EXPECT_TRUE(project->DeleteCheck());
    EXPECT_TRUE(task->DeleteCheck());

    // A care record of the project (group ID in 運用ID) blocks group and project.
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID) "
        "values (1, 1, 10, to_date('2024/04/01','yyyy/mm/dd'), 1)");
    EXPECT_FALSE(group->DeleteCheck());
    EXPECT_FALSE(project->DeleteCheck());
    // The care record names a project but no task, so the task stays free while the project and
    // its group are blocked.
    EXPECT_TRUE(task->DeleteCheck());
    EXPECT_EQ(host.messages().lastMessage().text, kInUse);
    // Removed so that the refusals that follow can come from the event record alone.
    run("delete from GROUPWARE.RCケア記録");

    // An event record of task 1 blocks the task, its project and group, not task 2.
    run("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 運用業務ID) "
        "values (1, to_date('2024/04/01','yyyy/mm/dd'), 1, 1, 1)");
    EXPECT_FALSE(task->DeleteCheck());
    EXPECT_TRUE(project->FindUnyoGyomu(2)->DeleteCheck());
    EXPECT_FALSE(project->DeleteCheck());
    EXPECT_FALSE(group->DeleteCheck());
    EXPECT_EQ(host.messages().lastMessage().text, kInUse);

    // A task outside any project may always be deleted.
    TZXUnyoGyomu loose;
    // It has a task ID that is in use in project 1, but no group or project, so there is nothing
    // for the check to match.
    loose.UnyoGyomuID()->SetNumber(1);
    EXPECT_TRUE(loose.DeleteCheck());
    // The menu is destroyed with the fixture; without this the context would keep pointing at it.
    host.context().clMenu = nullptr;
}

// Nobody signs in here, and breakfast can still be deleted: unlike groups and projects, a meal
// kind has no administrator condition.
TEST_P(UnyoGroupTest, MealKindInUseByAMealRecordOfTheProjectCannotBeDeleted)
{
    // The fixture loads the GROUPWARE schema, while the meal records are in BASIC, so the test
    // creates the four tables itself with just the columns given here.
    host.run(QStringLiteral("CREATE TABLE BASIC.SO食事 (運用ID NUMBER(7), イベント日 DATE, イベントID NUMBER(7), 食事ID NUMBER(7))"));
    for (const char* table : {"BASIC.SO食事一括欠食適用日", "BASIC.SO食事摂食適用日", "BASIC.SO食数集計表"})
        host.run(QStringLiteral("CREATE TABLE %1 (運用ID NUMBER(7), イベント日 DATE, イベントID NUMBER(7), 食事ID NUMBER(7))")
                     .arg(QString::fromUtf8(table)));
    auto group = newGroup(QStringLiteral("本部"));
    TZXUnyoProject* project = addCareProject(*group);
    ASSERT_TRUE(inTransaction<TZXBasic>(*group, &TZXBasic::SaveToDB));
    // A meal record has no project column. It reaches project 1 through this event, which shares
    // its group 1, its date and its event ID 1.
    run("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID) "
        "values (1, to_date('2024/04/01','yyyy/mm/dd'), 1, 1)");
    // The last value is the meal kind: 2 is lunch. One of the four tables is enough to block it,
    // and breakfast, kind 1, stays free.
    run("insert into BASIC.SO食事摂食適用日 values (1, to_date('2024/04/01','yyyy/mm/dd'), 1, 2)");

    auto* breakfast = static_cast<TZXUnyoMealKbn*>(project->MealKbnList()->Items(0));
    auto* lunch = static_cast<TZXUnyoMealKbn*>(project->MealKbnList()->Items(1));
    EXPECT_TRUE(breakfast->DeleteCheck());
    EXPECT_FALSE(lunch->DeleteCheck());
    EXPECT_EQ(host.messages().lastMessage().text, kInUse);
    TZXUnyoMealKbn loose;
    // The same kind number as the blocked lunch, but outside any project, so no record counts
    // against it.
    loose.MealKbnID()->SetNumber(2);
    EXPECT_TRUE(loose.DeleteCheck());
}

// A project row has two change stamps. The first part has the save write one of them, the second
// writes the other without saving the project again.
TEST_P(UnyoGroupTest, ChangeStampsAreWrittenToTheProjectRow)
{
    auto group = newGroup(QStringLiteral("本部"));
    TZXUnyoProject* project = addCareProject(*group);
    project->SetKosinDateTime()->SetValue(true);
    ASSERT_TRUE(inTransaction<TZXBasic>(*group, &TZXBasic::SaveToDB));
    // The save also puts the stamp into the object, so the caller need not load the project again
    // to know it. The second stamp stays null, because nothing set it.
    EXPECT_FALSE(project->KosinDateTime()->IsNull());
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG運用事業 where 更新日時 is not null and 更新日時_記録SCH is null"),
              QStringLiteral("1"));

    project->KosinDateTime_KirokuSCH()->SetDateTime(rtl::encodeDateTime(2024, 5, 6, 7, 8, 0));
    ZXS().StartTransaction();
    // Writes the stamps alone. It is called between StartTransaction and EndTransaction like the
    // saves, since it opens none itself here.
    EXPECT_TRUE(project->SaveUpdateDateTimes());
    ZXS().EndTransaction();
    EXPECT_EQ(scalar("select to_char(更新日時_記録SCH, 'yyyy/mm/dd hh24:mi') from GROUPWARE.UG運用事業"),
              QStringLiteral("2024/05/06 07:08"));
}

// --- The controller ---------------------------------------------------------------------

class UnyoGroupCtrlFixture : public UnyoGroupFixture {
protected:
    explicit UnyoGroupCtrlFixture(db::EngineKind engine) : UnyoGroupFixture(engine) {}

    void SetUp() override
    {
        // The base class sets up the services and the registry first; the saves below need both.
        // The skip has to be asked again, for the same reason as there.
        UnyoGroupFixture::SetUp();
        if (IsSkipped())
            return;
        // Group 1 "北" with a care project (agencies 11 and 12) and a type-10 project
        // (agency 13); group 2 "南" with projects of type 20 (agency 12) and 30
        // (agencies 14 and 15); group 3 "西" with a type-20 project (agency 14).
        auto north = newGroup(QStringLiteral("北"));
        // Project 1 of group 1. The type-10 project added after it becomes project 2, and the
        // groups get IDs 1, 2 and 3 in the order they are saved. The tests below use these numbers
        // directly.
        TZXUnyoProject* care = addCareProject(*north);
        care->KikanList()->SetCommaText(QStringLiteral("11,12"));
        addProject(*north, 10, QStringLiteral("13"), QStringLiteral("居宅"));
        save(*north);
        auto south = newGroup(QStringLiteral("南"));
        addProject(*south, 20, QStringLiteral("12"), QStringLiteral("南本体"));
        addProject(*south, 30, QStringLiteral("14,15"), QStringLiteral("通所"));
        save(*south);
        auto west = newGroup(QStringLiteral("西"));
        addProject(*west, 20, QStringLiteral("14"), QStringLiteral("西本体"));
        save(*west);
        // A room in a room group without a floor, and a meal setting whose kind is gone.
        run("insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, 順番) "
            "values (2, 1, 1, '別棟', 1)");
        run("insert into GROUPWARE.UG居室情報 (運用グループID, 運用事業ID, 居室ID, 居室名, 居室グループID, 順番) "
            "values (2, 1, 1, '別棟1', 1, 1)");
        run("insert into GROUPWARE.UG食事区分 (運用グループID, 運用事業ID, 食事区分ID, 食事区分名, 順番) values (2, 1, 1, '朝食', 1)");
        run("insert into GROUPWARE.UG食事算定項目 (運用グループID, 運用事業ID, 食事算定ID, 食事区分ID, 事業所ID) "
            "values (2, 1, 1, 1, 5)");
        // Kind 9 does not exist in this project. Its office ID 1 is lower than the 5 in the row
        // before, so sorting by office alone would put this setting first.
        run("insert into GROUPWARE.UG食事算定項目 (運用グループID, 運用事業ID, 食事算定ID, 食事区分ID, 事業所ID) "
            "values (2, 1, 2, 9, 1)");
        host.messages().clear();
    }

    // Adds a project with just what the lookups need: type, agencies and the short name, which is
    // the one shown in path names. It has no tasks.
    static void addProject(TZXUnyoGroup& group, int type, const QString& kikan, const QString& name)
    {
        auto* project = static_cast<TZXUnyoProject*>(group.UnyoProjectList()->ZXAdd());
        project->SetDataStatus(dsNewData);
        project->UnyoTypeID()->SetNumber(type);
        project->KikanList()->SetCommaText(kikan);
        project->UnyoProjectRyakuName()->SetText(name);
    }

    // ASSERT_TRUE needs a function that returns void. When it fails it leaves this helper, and
    // SetUp goes on with the next group.
    static void save(TZXUnyoGroup& group) { ASSERT_TRUE(inTransaction<TZXBasic>(group, &TZXBasic::SaveToDB)); }
};

using UnyoGroupCtrlTest = zxtest::OnEngines<UnyoGroupCtrlFixture>;

// One load for everything has to give the same project as loading it alone, so the same
// expectations are used for both.
TEST_P(UnyoGroupCtrlTest, FullLoadHangsEveryRowOnItsGroupProjectAndTask)
{
    TZXUnyoGroupCtrl ctrl;
    ctrl.LoadAllDetail()->SetValue(true);
    ASSERT_TRUE(ctrl.LoadFromDB());
    ASSERT_EQ(ctrl.UnyoGroupList()->Count(), 3);
    const TZXUnyoProject* care = ctrl.FindUnyoProject(1, 1);
    ASSERT_NE(care, nullptr);
    expectCareProject(*care);
    // The meal setting of a removed kind is loaded after those with a kind.
    const TZXUnyoProject* south = ctrl.FindUnyoProject(2, 1);
    // Both settings are there: one whose kind was removed must not be dropped, it just comes last.
    ASSERT_EQ(south->MealSanteiList()->Count(), 2);
    EXPECT_EQ(static_cast<const TZXUnyoMealSantei*>(south->MealSanteiList()->Items(0))->MealSanteiID()->Number(), 1);
    EXPECT_EQ(static_cast<const TZXUnyoMealSantei*>(south->MealSanteiList()->Items(1))->MealKbnID()->Number(), 9);
    // A room group without a floor gives no floor name and no floor entry.
    ASSERT_EQ(south->RoomList()->Count(), 1);
    // The room group was inserted without a floor. The room is loaded all the same, with a null
    // floor name instead of an invented one.
    EXPECT_TRUE(static_cast<const TZXUnyoRoom*>(south->RoomList()->Items(0))->V_FloorName()->IsNull());
    EXPECT_EQ(south->V_FloorList()->Count(), 0);
    EXPECT_EQ(ctrl.FindUnyoProject(2, 2)->UnyoTypeID()->Number(), 30);
    // An unknown project in a known group and an unknown group both answer null.
    EXPECT_EQ(ctrl.FindUnyoProject(2, 3), nullptr);
    EXPECT_EQ(ctrl.FindUnyoProject(4, 1), nullptr);
}

TEST_P(UnyoGroupCtrlTest, TypeFilterAndGroupsLoadedOneByOne)
{
    TZXUnyoGroupCtrl ctrl;
    ctrl.CUnyoTypeID()->SetNumber(30);
    ctrl.DetailGroupIDs()->Add(QStringLiteral("2"));
    ASSERT_TRUE(ctrl.LoadFromDB());
    ASSERT_EQ(ctrl.UnyoGroupList()->Count(), 1);
    const TZXUnyoGroup* south = ctrl.FindUnyoGroup(2);
    ASSERT_NE(south, nullptr);
    // The type picks the groups and does not thin out their projects: group 2 is found through its
    // type-30 project and still carries its type-20 one.
    EXPECT_EQ(south->UnyoProjectList()->Count(), 2);

    TZXUnyoGroupCtrl all;
    ASSERT_TRUE(all.LoadFromDB());
    EXPECT_EQ(all.UnyoGroupList()->Count(), 3);
    // Without detail, groups carry no projects.
    EXPECT_EQ(all.FindUnyoGroup(1)->UnyoProjectList()->Count(), 0);
}

// An agency ID with the answer expected for it. When found is false, group and project hold the
// values the caller passed in.
struct KikanCase {
    const char* name;
    int kikan;
    bool found;
    int group;
    int project;
};

class UnyoGroupKikanTest : public zxtest::OnEngines<UnyoGroupCtrlFixture, std::tuple<db::EngineKind, KikanCase>> {
protected:
    const KikanCase& kikan() const { return std::get<1>(GetParam()); }
};

TEST_P(UnyoGroupKikanTest, AgencyLookupPrefersOtherTypesOverTwentyAndNeverAnswersTen)
{
    TZXUnyoGroupCtrl ctrl;
    ctrl.LoadAllDetail()->SetValue(true);
    ASSERT_TRUE(ctrl.LoadFromDB());
    // -5 is no valid ID, so it shows whether a lookup that finds nothing leaves the caller's
    // variables untouched.
    int group = -5;
    int project = -5;
    EXPECT_EQ(ctrl.GetUnyoIDByKikan(kikan().kikan, group, project), kikan().found);
    EXPECT_EQ(group, kikan().group);
    EXPECT_EQ(project, kikan().project);
}

// Agency 12 is in projects 1/1 and 2/1, both of type 20, and the later one answers. Agency 14 is
// in 2/2 of type 30 and in 3/1 of type 20; 2/2 answers although 3/1 comes later. Agency 13 is in
// the type-10 project alone and is not found.
INSTANTIATE_TEST_SUITE_P(
    Agencies, UnyoGroupKikanTest,
    db::testing::casesOnEngines(::testing::Values(
        KikanCase{"OnlyTypeTen", 13, false, -5, -5}, KikanCase{"Unknown", 99, false, -5, -5},
        KikanCase{"TypeTwentyInTwoGroupsGivesTheLater", 12, true, 2, 1},
        KikanCase{"OtherTypeWinsOverTypeTwenty", 14, true, 2, 2}, KikanCase{"OtherTypeAlone", 15, true, 2, 2},
        KikanCase{"TypeTwentyAlone", 11, true, 1, 1})),
    db::testing::engineAndCaseName<KikanCase>(
        [](const ::testing::TestParamInfo<KikanCase>& info) { return std::string(info.param.name); }));

TEST_P(UnyoGroupCtrlTest, LookupsByIDAnswerFromTheOneLoad)
{
    TZXUnyoGroupCtrl ctrl;
    ctrl.LoadAllDetail()->SetValue(true);
    ASSERT_TRUE(ctrl.LoadFromDB());
    // Groups and projects appear with their short names, tasks with their name. The path stops at
    // the first ID that is not found, so a missing task leaves group and project, and a missing
    // group leaves an empty text.
    EXPECT_EQ(ctrl.GetUnyoPathName(1, 1, 1, QStringLiteral(" > ")), QStringLiteral("北 > 本体 > ケア記録"));
    EXPECT_EQ(ctrl.GetUnyoPathName(1, 1, 9, QStringLiteral("/")), QStringLiteral("北/本体"));
    EXPECT_EQ(ctrl.GetUnyoPathName(1, 9, 1, QStringLiteral("/")), QStringLiteral("北"));
    EXPECT_EQ(ctrl.GetUnyoPathName(9, 1, 1, QStringLiteral("/")), QString());
    // Task IDs are returned as text, so that an empty text can stand for not found.
    EXPECT_EQ(ctrl.GetUnyoGyomuIDByProgram(1, 1, 101), QStringLiteral("2"));
    EXPECT_EQ(ctrl.GetUnyoGyomuIDByProgram(1, 1, 999), QString());
    EXPECT_EQ(ctrl.GetUnyoGyomuIDByProgramUID(1, 1, QStringLiteral("KIROKU")), QStringLiteral("1"));
    // A task's own key, not its program's UID; the second task has no key of its own.
    EXPECT_EQ(ctrl.GetUnyoGyomuIDByUID(1, 1, QStringLiteral("CARE")), QStringLiteral("1"));
    EXPECT_EQ(ctrl.GetUnyoGyomuIDByUID(1, 1, QStringLiteral("KIROKU")), QString());
    // The second task has an empty key, yet an empty key must not find it.
    EXPECT_EQ(ctrl.GetUnyoGyomuIDByUID(1, 1, QString()), QString());
    EXPECT_EQ(ctrl.GetUnyoGyomuIDByUID(1, 2, QStringLiteral("CARE")), QString());
    EXPECT_EQ(ctrl.GetUnyoGyomuIDByUID(9, 1, QStringLiteral("CARE")), QString());
    ASSERT_NE(ctrl.FindUnyoGyomu(1, 1, 2), nullptr);
    EXPECT_EQ(ctrl.FindUnyoReport(1, 1, 1)->UnyoTypeID(), 20);
    // The third room group was added on floor 2, as the first was; the ID tells them apart.
    EXPECT_EQ(ctrl.FindRoomGroup(1, 1, 3)->FloorNumber()->Number(), 2);
    int group = 0;
    int project = 0;
    ASSERT_TRUE(ctrl.FindType10Project(group, project));
    EXPECT_EQ(QStringLiteral("%1/%2").arg(group).arg(project), QStringLiteral("1/2"));

    // Versions come newest first.
    EXPECT_EQ(ctrl.GetLatestEnvVersion(1, 1, 1), QString());
    // Versions 1 and 3 of task 1 have different creators, 5 and 6, so the creator read at the end
    // shows which version stands first.
    run("insert into GROUPWARE.UG運用業務VER (運用グループID, 運用事業ID, 運用業務ID, バージョン番号, 作成者ID) values (1, 1, 1, 1, 5)");
    run("insert into GROUPWARE.UG運用業務VER (運用グループID, 運用事業ID, 運用業務ID, バージョン番号, 作成者ID) values (1, 1, 1, 3, 6)");
    run("insert into GROUPWARE.UG運用業務VER (運用グループID, 運用事業ID, 運用業務ID, バージョン番号) values (1, 1, 2, 2)");
    // These rows were inserted after the first load, so the same controller loads again before it
    // is asked for them.
    ASSERT_TRUE(ctrl.LoadFromDB());
    EXPECT_EQ(ctrl.GetLatestEnvVersion(1, 1, 1), QStringLiteral("3"));
    EXPECT_EQ(ctrl.GetLatestEnvVersion(1, 1, 2), QStringLiteral("2"));
    const auto* newest = static_cast<const TZXProgramEnv*>(ctrl.FindUnyoGyomu(1, 1, 1)->GyomuEnvVersionList()->Items(0));
    EXPECT_EQ(newest->UpdateInfoEx()->SakuseisyaID()->Number(), 6);
}

// The tests of these two classes run once for each engine. The agency cases are not listed here,
// because they take a second parameter and are set up above with their own values.
INSTANTIATE_TEST_SUITE_P(Engines, UnyoGroupTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, UnyoGroupCtrlTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
