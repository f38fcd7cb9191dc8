/*
 * Models an organisation as a group with projects, which hold tasks, reports, rooms, meals and
 * capacities, and stores it in the GROUPWARE tables. Constructors build the objects from owned
 * fields and lists, and the item class given to a list is what later casts rely on. A save runs
 * from the top down: the group writes its row and hands its ID to each project, which inserts its
 * own row, tasks, reports and facilities. These steps share the statement object ZXS(), so one
 * statement must be done before the next starts; new IDs are looked up through ZXS2().
 */
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/ZXUnyoLoad.h"

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXProgramEnv.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"
#include "framework/core/FuncParam.h"

#include "platform/rtl/DateTime.h"

#include <initializer_list>
#include <utility>

using zx::publish;

// The compiler checks the member pointers but not the published strings, so renaming an accessor
// leaves its string as it was. The flags that steer a project's save (FSaveEnvData,
// FSetKosinDateTime, FGyomuReportOnly) are not published, nor are the room's V_ fields that are
// filled from its group.
ZX_REGISTER_CLASS(TZXRelatedGyomu, TZXBasic, publish(QStringLiteral("_UnyoGroupID"), &TZXRelatedGyomu::UnyoGroupID),
                  publish(QStringLiteral("_UnyoProjectID"), &TZXRelatedGyomu::UnyoProjectID),
                  publish(QStringLiteral("_UnyoGyomuID"), &TZXRelatedGyomu::UnyoGyomuID),
                  publish(QStringLiteral("_V_UnyoTypeID"), &TZXRelatedGyomu::V_UnyoTypeID),
                  publish(QStringLiteral("_V_ProgramID"), &TZXRelatedGyomu::V_ProgramID))
ZX_REGISTER_CLASS(TZXRelatedUnyoReport, TZXBasic,
                  publish(QStringLiteral("_UnyoGroupID"), &TZXRelatedUnyoReport::UnyoGroupID),
                  publish(QStringLiteral("_UnyoProjectID"), &TZXRelatedUnyoReport::UnyoProjectID),
                  publish(QStringLiteral("_UnyoReportID"), &TZXRelatedUnyoReport::UnyoReportID),
                  publish(QStringLiteral("_MainReport"), &TZXRelatedUnyoReport::MainReport),
                  publish(QStringLiteral("_V_UnyoTypeID"), &TZXRelatedUnyoReport::V_UnyoTypeID),
                  publish(QStringLiteral("_V_ReportID"), &TZXRelatedUnyoReport::V_ReportID))
ZX_REGISTER_CLASS(TZXUnyoGyomu, TZXBasic, publish(QStringLiteral("_UnyoGyomuID"), &TZXUnyoGyomu::UnyoGyomuID),
                  publish(QStringLiteral("_UnyoGyomuName"), &TZXUnyoGyomu::UnyoGyomuName),
                  publish(QStringLiteral("_UnyoGyomuUID"), &TZXUnyoGyomu::UnyoGyomuUID),
                  publish(QStringLiteral("_ProgramID"), &TZXUnyoGyomu::ProgramID),
                  publish(QStringLiteral("_EnvXMLData"), &TZXUnyoGyomu::EnvXMLData),
                  publish(QStringLiteral("_RelatedGyomuList"), &TZXUnyoGyomu::RelatedGyomuList),
                  publish(QStringLiteral("_RelatedUnyoReportList"), &TZXUnyoGyomu::RelatedUnyoReportList),
                  publish(QStringLiteral("_V_GyomuKbnList"), &TZXUnyoGyomu::V_GyomuKbnList),
                  publish(QStringLiteral("_GyomuEnvVersionList"), &TZXUnyoGyomu::GyomuEnvVersionList),
                  publish(QStringLiteral("_V_ProgramUID"), &TZXUnyoGyomu::V_ProgramUID),
                  publish(QStringLiteral("_WorkFlowSiyoKbn"), &TZXUnyoGyomu::WorkFlowSiyoKbn),
                  publish(QStringLiteral("_Juni"), &TZXUnyoGyomu::Juni))
ZX_REGISTER_CLASS(TZXUnyoReport, TZXBasic, publish(QStringLiteral("_UnyoReportID"), &TZXUnyoReport::UnyoReportID),
                  publish(QStringLiteral("_UnyoReportName"), &TZXUnyoReport::UnyoReportName),
                  publish(QStringLiteral("_ReportID"), &TZXUnyoReport::ReportID),
                  publish(QStringLiteral("_EnvXMLData"), &TZXUnyoReport::EnvXMLData),
                  publish(QStringLiteral("_TopMargin"), &TZXUnyoReport::TopMargin),
                  publish(QStringLiteral("_LeftMargin"), &TZXUnyoReport::LeftMargin),
                  publish(QStringLiteral("_V_ReportType"), &TZXUnyoReport::V_ReportType),
                  publish(QStringLiteral("_DispUnyoReportName"), &TZXUnyoReport::DispUnyoReportName),
                  publish(QStringLiteral("_V_EventDate"), &TZXUnyoReport::V_EventDate),
                  publish(QStringLiteral("_V_EventID"), &TZXUnyoReport::V_EventID),
                  publish(QStringLiteral("_V_RiyosyaID"), &TZXUnyoReport::V_RiyosyaID),
                  publish(QStringLiteral("_V_RirekiNO"), &TZXUnyoReport::V_RirekiNO),
                  publish(QStringLiteral("_V_KikanID"), &TZXUnyoReport::V_KikanID),
                  publish(QStringLiteral("_Juni"), &TZXUnyoReport::Juni))
ZX_REGISTER_CLASS(TZXUnyoRoomGroup, TZXBasic, publish(QStringLiteral("_RoomGroupID"), &TZXUnyoRoomGroup::RoomGroupID),
                  publish(QStringLiteral("_RoomGroupName"), &TZXUnyoRoomGroup::RoomGroupName),
                  publish(QStringLiteral("_FloorNumber"), &TZXUnyoRoomGroup::FloorNumber))
ZX_REGISTER_CLASS(TZXUnyoRoom, TZXBasic, publish(QStringLiteral("_RoomID"), &TZXUnyoRoom::RoomID),
                  publish(QStringLiteral("_RoomName"), &TZXUnyoRoom::RoomName),
                  publish(QStringLiteral("_RoomGroupID"), &TZXUnyoRoom::RoomGroupID),
                  publish(QStringLiteral("_KyojyuKankyoKbn"), &TZXUnyoRoom::KyojyuKankyoKbn),
                  publish(QStringLiteral("_UnyoKbnID"), &TZXUnyoRoom::UnyoKbnID),
                  publish(QStringLiteral("_LinkKey"), &TZXUnyoRoom::LinkKey))
ZX_REGISTER_CLASS(TZXUnyoTaisyoRoom, TZXBasic, publish(QStringLiteral("_RoomID"), &TZXUnyoTaisyoRoom::RoomID))
ZX_REGISTER_CLASS(TZXUnyoRoomSantei, TZXBasic,
                  publish(QStringLiteral("_RoomSanteiID"), &TZXUnyoRoomSantei::RoomSanteiID),
                  publish(QStringLiteral("_JigyosyoID"), &TZXUnyoRoomSantei::JigyosyoID),
                  publish(QStringLiteral("_SigenID"), &TZXUnyoRoomSantei::SigenID),
                  publish(QStringLiteral("_SanteiID"), &TZXUnyoRoomSantei::SanteiID),
                  publish(QStringLiteral("_TensituSanteiUmu"), &TZXUnyoRoomSantei::TensituSanteiUmu),
                  publish(QStringLiteral("_KusyoSanteiUmu"), &TZXUnyoRoomSantei::KusyoSanteiUmu),
                  publish(QStringLiteral("_TaisyoRoomList"), &TZXUnyoRoomSantei::TaisyoRoomList))
ZX_REGISTER_CLASS(TZXUnyoMealKbn, TZXBasic, publish(QStringLiteral("_MealKbnID"), &TZXUnyoMealKbn::MealKbnID),
                  publish(QStringLiteral("_MealKbnName"), &TZXUnyoMealKbn::MealKbnName))
ZX_REGISTER_CLASS(TZXUnyoMealSantei, TZXBasic,
                  publish(QStringLiteral("_MealSanteiID"), &TZXUnyoMealSantei::MealSanteiID),
                  publish(QStringLiteral("_MealKbnID"), &TZXUnyoMealSantei::MealKbnID),
                  publish(QStringLiteral("_RelatedSessyokuKbn"), &TZXUnyoMealSantei::RelatedSessyokuKbn),
                  publish(QStringLiteral("_JigyosyoID"), &TZXUnyoMealSantei::JigyosyoID),
                  publish(QStringLiteral("_SigenID"), &TZXUnyoMealSantei::SigenID),
                  publish(QStringLiteral("_SanteiID"), &TZXUnyoMealSantei::SanteiID))
ZX_REGISTER_CLASS(TZXDetailCapacity, TZXBasic, publish(QStringLiteral("_SEQNO"), &TZXDetailCapacity::SEQNO),
                  publish(QStringLiteral("_Capacity"), &TZXDetailCapacity::Capacity),
                  publish(QStringLiteral("_KikanList"), &TZXDetailCapacity::KikanList),
                  publish(QStringLiteral("_UnyoServiceName"), &TZXDetailCapacity::UnyoServiceName))
ZX_REGISTER_CLASS(TZXUnyoProject, TZXBasic,
                  publish(QStringLiteral("_UnyoProjectID"), &TZXUnyoProject::UnyoProjectID),
                  publish(QStringLiteral("_UnyoProjectName"), &TZXUnyoProject::UnyoProjectName),
                  publish(QStringLiteral("_UnyoProjectRyakuName"), &TZXUnyoProject::UnyoProjectRyakuName),
                  publish(QStringLiteral("_UnyoTypeID"), &TZXUnyoProject::UnyoTypeID),
                  publish(QStringLiteral("_Capacity"), &TZXUnyoProject::Capacity),
                  publish(QStringLiteral("_KikanList"), &TZXUnyoProject::KikanList),
                  publish(QStringLiteral("_RoomGroupList"), &TZXUnyoProject::RoomGroupList),
                  publish(QStringLiteral("_RoomList"), &TZXUnyoProject::RoomList),
                  publish(QStringLiteral("_UnyoGyomuList"), &TZXUnyoProject::UnyoGyomuList),
                  publish(QStringLiteral("_UnyoReportList"), &TZXUnyoProject::UnyoReportList),
                  publish(QStringLiteral("_MealKbnList"), &TZXUnyoProject::MealKbnList),
                  publish(QStringLiteral("_MealSanteiList"), &TZXUnyoProject::MealSanteiList),
                  publish(QStringLiteral("_DetailCapacityList"), &TZXUnyoProject::DetailCapacityList),
                  publish(QStringLiteral("_V_FloorList"), &TZXUnyoProject::V_FloorList),
                  publish(QStringLiteral("_IsSetNightShiftTime"), &TZXUnyoProject::IsSetNightShiftTime),
                  publish(QStringLiteral("_NightShiftTimeRange"), &TZXUnyoProject::NightShiftTimeRange),
                  publish(QStringLiteral("_RoomSanteiList"), &TZXUnyoProject::RoomSanteiList),
                  publish(QStringLiteral("_UnyoGroupID"), &TZXUnyoProject::UnyoGroupID),
                  publish(QStringLiteral("_Juni"), &TZXUnyoProject::Juni),
                  publish(QStringLiteral("_KosinDateTime"), &TZXUnyoProject::KosinDateTime),
                  publish(QStringLiteral("_KosinDateTime_KirokuKomoku"), &TZXUnyoProject::KosinDateTime_KirokuKomoku),
                  publish(QStringLiteral("_KosinDateTime_KirokuPTN"), &TZXUnyoProject::KosinDateTime_KirokuPTN),
                  publish(QStringLiteral("_KosinDateTime_KirokuSCH"), &TZXUnyoProject::KosinDateTime_KirokuSCH),
                  publish(QStringLiteral("_KosinDateTime_AutoTenso"), &TZXUnyoProject::KosinDateTime_AutoTenso),
                  publish(QStringLiteral("_KosinDateTime_TensoJyoken"), &TZXUnyoProject::KosinDateTime_TensoJyoken),
                  publish(QStringLiteral("_CareKirokuKirokusyaKbn"), &TZXUnyoProject::CareKirokuKirokusyaKbn),
                  publish(QStringLiteral("_SeikyuGroupNo"), &TZXUnyoProject::SeikyuGroupNo))
ZX_REGISTER_CLASS(TZXUnyoGroup, TZXBasic, publish(QStringLiteral("_UnyoGroupID"), &TZXUnyoGroup::UnyoGroupID),
                  publish(QStringLiteral("_UnyoGroupName"), &TZXUnyoGroup::UnyoGroupName),
                  publish(QStringLiteral("_UnyoGroupRyakuName"), &TZXUnyoGroup::UnyoGroupRyakuName),
                  publish(QStringLiteral("_UnyoProjectList"), &TZXUnyoGroup::UnyoProjectList),
                  publish(QStringLiteral("_Order"), &TZXUnyoGroup::Order))
ZX_REGISTER_CLASS(TZXUnyoGroupCtrl, TZXBasic)

namespace {

const QString kGroupColumn = QStringLiteral("運用グループID");
const QString kProjectColumn = QStringLiteral("運用事業ID");
const QString kTaskColumn = QStringLiteral("運用業務ID");
const QString kInUse = QStringLiteral("システムで使用中のため削除できません");
// Boolean columns hold "1" for false and "2" for true; SaveBoolean takes the two in that order,
// false first.
const QString kTrue = QStringLiteral("2");
const QString kFalse = QStringLiteral("1");
// Rows with this ID are left out when the highest ID is looked up. Counted in, a single such row
// would make the next new ID 10000000.
constexpr int kReservedID = 9999999;
constexpr int kAdministratorUserID = 10;

// Fetched anew on each call and not kept, so it follows gFuncParam when that is set or cleared
// later.
db::Query* hostQuery()
{
    return gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
}

// Conditions take their value as a pointer to a TZXNumber. The caller owns the number made here
// and has to keep it until the statement has run.
std::unique_ptr<TZXNumber> numberOf(int value)
{
    auto number = std::make_unique<TZXNumber>();
    number->SetNumber(value);
    return number;
}

// True when the table has a row matching every column = value pair. A select that
// fails counts as a match, so that nothing is deleted on a guess.
bool rowExists(const QString& table, std::initializer_list<std::pair<QString, int>> conditions)
{
    // Owns the bind values until the function returns. When the vector grows it moves the
    // unique_ptrs but not the numbers they own, so the addresses already given to the statement
    // stay valid.
    std::vector<std::unique_ptr<TZXNumber>> values;
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmSelect);
    sql.AddTable(table);
    sql.AddField(QStringLiteral("count(*) as 件数"));
    // With no conditions the whole table would be counted; the callers pass at least a group ID.
    for (const auto& [column, value] : conditions) {
        values.push_back(numberOf(value));
        sql.AddWhereEqual(column, values.back().get());
    }
    sql.Run();
    // count(*) returns one row even when nothing matches, so no test for the end of the result is
    // needed. A count of 0 gives false, 1 or more gives true, and it has to be read before Fin.
    const bool exists = sql.Error() || sql.LoadInteger(QStringLiteral("件数")) > 0;
    sql.Fin();
    return exists;
}

// Without gFuncParam there is no known user, and the answer is false.
bool signedInAsAdministrator()
{
    return gFuncParam != nullptr && gFuncParam->LoginUserID() == kAdministratorUserID;
}

// The deletion check of a group or project: the administrator only, and nothing of the
// event or care records may name it.
bool organisationDeleteCheck(int groupID, const int* projectID)
{
    // The user is checked first, so anyone else is turned away before a query runs.
    if (!signedInAsAdministrator()) {
        ZXR().MWarning(QStringLiteral("システム管理者以外は削除できません"));
        return false;
    }
    // No return lies between PWaitOn and PWaitOff, which keeps them paired, and the waiting state
    // is over before a warning appears.
    ZXR().PWaitOn();
    bool used = false;
    // A null projectID asks about the whole group, otherwise about that one project of it.
    if (projectID == nullptr) {
        // The two tables name the group column differently, 運用グループID and 運用ID, but both are
        // compared with the same group ID. The care records are queried only if the event records
        // have no match.
        used = rowExists(QStringLiteral("GROUPWARE.REイベント記録"), {{kGroupColumn, groupID}}) ||
               rowExists(QStringLiteral("GROUPWARE.RCケア記録"), {{QStringLiteral("運用ID"), groupID}});
    } else {
        // Both IDs are needed because projects are numbered within their group: project 3 of group
        // 1 is not project 3 of group 2.
        used = rowExists(QStringLiteral("GROUPWARE.REイベント記録"), {{kGroupColumn, groupID}, {kProjectColumn, *projectID}}) ||
               rowExists(QStringLiteral("GROUPWARE.RCケア記録"),
                         {{QStringLiteral("運用ID"), groupID}, {kProjectColumn, *projectID}});
    }
    ZXR().PWaitOff();
    if (used) {
        ZXR().MWarning(kInUse);
        return false;
    }
    return true;
}

// Looks only at the direct parent and gives null when there is none, so callers must be ready for
// an object that stands outside a project.
TZXUnyoProject* owningProject(const TZXData* data)
{
    TZXData* parent = data->Parent();
    return parent != nullptr ? zx::zx_cast<TZXUnyoProject>(parent) : nullptr;
}

// Each insert of a save runs by itself; the first failure ends the save.
bool runInsert(TZXSQL& sql)
{
    sql.Run();
    return !sql.Error();
}

// A position held by the object wins over its place in the list. For the third item the caller
// passes 3: an empty juni gives 3, a juni of 7 gives 7.
int positionOr(const TZXNumber* juni, int position)
{
    return juni->IsNull() ? position : juni->Number();
}

} // namespace

// The source for interactive use: the shared statement, the host's query and Silent off, so
// RunSelect uses Run and not RunSilent.
TZXUnyoSource TZXUnyoSource::Host()
{
    return TZXUnyoSource{&ZXS(), hostQuery(), false};
}

// TZXRelatedGyomu, TZXRelatedUnyoReport

TZXRelatedGyomu::TZXRelatedGyomu(TObject* AOwner) : TZXBasic(AOwner)
{
    // These IDs name the task that is pointed to, not the one that owns the relation. It can lie
    // in another project or group, which is why all three are stored; the owner's keys are added
    // by the project's save.
    FUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FUnyoProjectID = MemberInsert(std::make_unique<TZXNumber>());
    FUnyoGyomuID = MemberInsert(std::make_unique<TZXNumber>());
    FV_UnyoTypeID = MemberInsert(std::make_unique<TZXNumber>());
    FV_ProgramID = MemberInsert(std::make_unique<TZXNumber>());
}

TZXRelatedUnyoReport::TZXRelatedUnyoReport(TObject* AOwner) : TZXBasic(AOwner)
{
    // As for a related task, group, project and report ID together name the target. The two V_
    // fields are not written by the project's save.
    FUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FUnyoProjectID = MemberInsert(std::make_unique<TZXNumber>());
    FUnyoReportID = MemberInsert(std::make_unique<TZXNumber>());
    FMainReport = MemberInsert(std::make_unique<TZXBoolean>());
    FV_UnyoTypeID = MemberInsert(std::make_unique<TZXNumber>());
    FV_ReportID = MemberInsert(std::make_unique<TZXNumber>());
}

// TZXUnyoGyomu

TZXUnyoGyomu::TZXUnyoGyomu(TObject* AOwner) : TZXBasic(AOwner)
{
    // Numbered as soon as the task is created, unlike the project, whose number comes at saving.
    // The save can therefore use the ID for the task's row and for its relations alike.
    FUnyoGyomuID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FUnyoGyomuID->SetListAutoSetType(laCode);
    AutoNumberInsert(FUnyoGyomuID, atCreating);
    FUnyoGyomuName = MemberInsert(std::make_unique<TZXText>());
    FUnyoGyomuName->SetListAutoSetType(laName);
    FUnyoGyomuUID = MemberInsert(std::make_unique<TZXText>());
    FProgramID = MemberInsert(std::make_unique<TZXNumber>());
    FEnvXMLData = MemberInsert(std::make_unique<TZXText>());
    FRelatedGyomuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXRelatedGyomu>()));
    FRelatedUnyoReportList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXRelatedUnyoReport>()));
    // Created with an empty TZXDataClass, so unlike the lists around it this one is not tied to an
    // item class here.
    FV_GyomuKbnList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass()));
    // The environment versions are written with the project only when FSaveEnvData is set; each
    // then saves itself.
    FGyomuEnvVersionList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXProgramEnv>()));
    FV_ProgramUID = MemberInsert(std::make_unique<TZXText>());
    FWorkFlowSiyoKbn = MemberInsert(std::make_unique<TZXBoolean>());
    FCanWorkFlow = MemberInsert(std::make_unique<TZXBoolean>());
    FJuni = MemberInsert(std::make_unique<TZXNumber>());
}

// The task keeps no copy of its group ID but asks the project it lies in, so the answer follows a
// new number at once. Outside a project it is 0.
int TZXUnyoGyomu::UnyoGroupID() const
{
    const TZXUnyoProject* project = owningProject(this);
    return project != nullptr ? project->UnyoGroupID()->Number() : 0;
}

int TZXUnyoGyomu::UnyoProjectID() const
{
    const TZXUnyoProject* project = owningProject(this);
    return project != nullptr ? project->UnyoProjectID()->Number() : 0;
}

bool TZXUnyoGyomu::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    // Searches the owners by class name, and the static_cast relies on that name. A task that
    // belongs to no project has no stored key to look for, so it may be deleted.
    const auto* project = static_cast<const TZXUnyoProject*>(FindOwner(u"TZXUnyoProject"));
    if (project == nullptr)
        return true;
    ZXR().PWaitOn();
    // The task ID is tested together with group and project, so an event that uses the same task
    // number in another project does not block the deletion.
    const bool used = rowExists(QStringLiteral("GROUPWARE.REイベント記録"),
                                {{kGroupColumn, project->UnyoGroupID()->Number()},
                                 {kProjectColumn, project->UnyoProjectID()->Number()},
                                 {kTaskColumn, FUnyoGyomuID->Number()}});
    ZXR().PWaitOff();
    if (used) {
        ZXR().MWarning(kInUse);
        return false;
    }
    return true;
}

// TZXUnyoReport

TZXUnyoReport::TZXUnyoReport(TObject* AOwner) : TZXBasic(AOwner)
{
    FUnyoReportID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FUnyoReportID->SetListAutoSetType(laCode);
    // Report IDs are given on creation, so a report can be named in a task's relations before the
    // project has been saved.
    AutoNumberInsert(FUnyoReportID, atCreating);
    FUnyoReportName = MemberInsert(std::make_unique<TZXText>());
    FUnyoReportName->SetListAutoSetType(laName);
    FReportID = MemberInsert(std::make_unique<TZXNumber>());
    FEnvXMLData = MemberInsert(std::make_unique<TZXText>());
    FTopMargin = MemberInsert(std::make_unique<TZXNumber>());
    FLeftMargin = MemberInsert(std::make_unique<TZXNumber>());
    // Held by its own unique_ptr and not handed to MemberInsert like the fields around it, so the
    // report's destructor is what frees it.
    FV_ReportEnv = std::make_unique<TZXReportEnv>(this);
    FV_ReportType = MemberInsert(std::make_unique<TZXNumber>());
    FDispUnyoReportName = MemberInsert(std::make_unique<TZXText>());
    FV_EventDate = MemberInsert(std::make_unique<TZXDate>());
    FV_EventID = MemberInsert(std::make_unique<TZXNumber>());
    FV_RiyosyaID = MemberInsert(std::make_unique<TZXRiyosyaID>());
    FV_RirekiNO = MemberInsert(std::make_unique<TZXNumber>());
    FV_KikanID = MemberInsert(std::make_unique<TZXKikanID>());
    FJuni = MemberInsert(std::make_unique<TZXNumber>());
}

// Destroying the unique_ptr deletes a TZXReportEnv, which requires the complete type at the place
// where the destructor is defined.
TZXUnyoReport::~TZXUnyoReport() = default;

int TZXUnyoReport::UnyoGroupID() const
{
    const TZXUnyoProject* project = owningProject(this);
    return project != nullptr ? project->UnyoGroupID()->Number() : 0;
}

int TZXUnyoReport::UnyoProjectID() const
{
    const TZXUnyoProject* project = owningProject(this);
    return project != nullptr ? project->UnyoProjectID()->Number() : 0;
}

// Taken from the project on each call like the two IDs above, with 0 when the report has no
// project.
int TZXUnyoReport::UnyoTypeID() const
{
    const TZXUnyoProject* project = owningProject(this);
    return project != nullptr ? project->UnyoTypeID()->Number() : 0;
}

// Facilities

TZXUnyoRoomGroup::TZXUnyoRoomGroup(TObject* AOwner) : TZXBasic(AOwner)
{
    FRoomGroupID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FRoomGroupID->SetListAutoSetType(laCode);
    // The rooms refer to this ID through their own RoomGroupID field, and loading joins room and
    // group on it.
    AutoNumberInsert(FRoomGroupID, atCreating);
    FRoomGroupName = MemberInsert(std::make_unique<TZXText>());
    FRoomGroupName->SetListAutoSetType(laName);
    FFloorNumber = MemberInsert(std::make_unique<TZXNumber>());
}

TZXUnyoRoom::TZXUnyoRoom(TObject* AOwner) : TZXBasic(AOwner)
{
    FRoomID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FRoomID->SetListAutoSetType(laCode);
    AutoNumberInsert(FRoomID, atCreating);
    FRoomName = MemberInsert(std::make_unique<TZXText>());
    FRoomName->SetListAutoSetType(laName);
    FRoomGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FKyojyuKankyoKbn = MemberInsert(std::make_unique<TZXNumber>());
    // These three describe the room's group and are filled by loading from the joined group row. A
    // save does not write them, so changing them here does not change the group.
    FV_RoomGroupName = MemberInsert(std::make_unique<TZXText>());
    FV_FloorNumber = MemberInsert(std::make_unique<TZXNumber>());
    FV_FloorName = MemberInsert(std::make_unique<TZXText>());
    FUnyoKbnID = MemberInsert(std::make_unique<TZXNumber>());
    FLinkKey = MemberInsert(std::make_unique<TZXText>());
}

TZXUnyoTaisyoRoom::TZXUnyoTaisyoRoom(TObject* AOwner) : TZXBasic(AOwner)
{
    // A plain number and not an automatic one, because it repeats the ID of an existing room
    // instead of naming something new.
    FRoomID = MemberInsert(std::make_unique<TZXNumber>());
}

TZXUnyoRoomSantei::TZXUnyoRoomSantei(TObject* AOwner) : TZXBasic(AOwner)
{
    FRoomSanteiID = MemberInsert(std::make_unique<TZXAutoNumber>());
    // The ID is also written into each target room row, and FindRoomSantei uses it on loading to
    // bring those rows back to this item.
    AutoNumberInsert(FRoomSanteiID, atCreating);
    FJigyosyoID = MemberInsert(std::make_unique<TZXNumber>());
    FSigenID = MemberInsert(std::make_unique<TZXNumber>());
    FSanteiID = MemberInsert(std::make_unique<TZXNumber>());
    FTensituSanteiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    FKusyoSanteiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    // Holds one entry for each room the item applies to; the entries are stored in a table of
    // their own.
    FTaisyoRoomList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoTaisyoRoom>()));
}

TZXUnyoMealKbn::TZXUnyoMealKbn(TObject* AOwner) : TZXBasic(AOwner)
{
    FMealKbnID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FMealKbnID->SetListAutoSetType(laCode);
    // Meal items and the stored meals refer to a kind by this ID, which is why DeleteCheck looks
    // for it before the kind may go.
    AutoNumberInsert(FMealKbnID, atCreating);
    FMealKbnName = MemberInsert(std::make_unique<TZXText>());
    FMealKbnName->SetListAutoSetType(laName);
}

bool TZXUnyoMealKbn::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    ZXR().PWaitOn();
    bool free = true;
    // Without an owning project there are no keys to search with; free keeps its initial true and
    // the deletion is allowed.
    if (const auto* project = static_cast<const TZXUnyoProject*>(FindOwner(u"TZXUnyoProject"))) {
        // One table in which the kind is used is enough to refuse, so the loop ends there and the
        // remaining tables are not queried. The break still leads through PWaitOff below.
        for (const char* table : {"BASIC.SO食事", "BASIC.SO食事一括欠食適用日", "BASIC.SO食事摂食適用日", "BASIC.SO食数集計表"}) {
            free = IsMealKbnFree(QString::fromUtf8(table), project->UnyoGroupID()->Number(),
                                 project->UnyoProjectID()->Number(), FMealKbnID->Number());
            if (!free)
                break;
        }
    }
    ZXR().PWaitOff();
    if (!free) {
        ZXR().MWarning(kInUse);
        return false;
    }
    return true;
}

// The counterpart of rowExists for meal tables: true means that no row was found. A failed query
// gives false, so an unknown state blocks the deletion.
bool IsMealKbnFree(const QString& ATableName, int AUnyoGroupID, int AUnyoProjectID, int AMealKbnID)
{
    // The three numbers are locals so that they outlive the run; the statement is given only their
    // addresses.
    const auto group = numberOf(AUnyoGroupID);
    const auto project = numberOf(AUnyoProjectID);
    const auto meal = numberOf(AMealKbnID);
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmSelect);
    sql.AddTable(ATableName, QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("b"));
    sql.AddField(QStringLiteral("count(*) as 件数"));
    // The meal row is tied to its event by group, date and event ID. As this is an inner join, a
    // meal row without an event record is not counted.
    sql.AddWhereString(QStringLiteral("a.運用ID = b.運用グループID"));
    sql.AddWhereString(QStringLiteral("a.イベント日 = b.イベント日"));
    sql.AddWhereString(QStringLiteral("a.イベントID = b.イベントID"));
    sql.AddWhere(QStringLiteral("a.運用ID = :運用ID"), QStringLiteral("運用ID"), group.get());
    // The project is tested on the event record b, while group and meal kind are tested on the
    // meal row a.
    sql.AddWhere(QStringLiteral("b.運用事業ID = :運用事業ID"), QStringLiteral("運用事業ID"), project.get());
    sql.AddWhere(QStringLiteral("a.食事ID = :食事ID"), QStringLiteral("食事ID"), meal.get());
    sql.Run();
    // A count of 0 makes the kind free, 1 already keeps it. The value is read before Fin ends the
    // select.
    const bool free = !sql.Error() && sql.LoadInteger(QStringLiteral("件数")) == 0;
    sql.Fin();
    return free;
}

TZXUnyoMealSantei::TZXUnyoMealSantei(TObject* AOwner) : TZXBasic(AOwner)
{
    FMealSanteiID = MemberInsert(std::make_unique<TZXAutoNumber>());
    AutoNumberInsert(FMealSanteiID, atCreating);
    // Refers to a meal kind by number only. Loading keeps an item whose kind has no row, so
    // FMealKbnID need not lead to an entry of the project's MealKbnList.
    FMealKbnID = MemberInsert(std::make_unique<TZXNumber>());
    FRelatedSessyokuKbn = MemberInsert(std::make_unique<TZXText>());
    FJigyosyoID = MemberInsert(std::make_unique<TZXNumber>());
    FSigenID = MemberInsert(std::make_unique<TZXNumber>());
    FSanteiID = MemberInsert(std::make_unique<TZXNumber>());
}

TZXDetailCapacity::TZXDetailCapacity(TObject* AOwner) : TZXBasic(AOwner)
{
    FSEQNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    FSEQNO->SetListAutoSetType(laCode);
    AutoNumberInsert(FSEQNO, atCreating);
    FCapacity = MemberInsert(std::make_unique<TZXNumber>());
    // The IDs are kept as strings in one list and saved into a single column.
    FKikanList = MemberInsert(std::make_unique<TStringList>());
    FUnyoServiceName = MemberInsert(std::make_unique<TZXText>());
    FUnyoServiceName->SetListAutoSetType(laName);
}

// TZXUnyoProject

TZXUnyoProject::TZXUnyoProject(TObject* AOwner) : TZXBasic(AOwner)
{
    FUnyoProjectID = KeyInsert(std::make_unique<TZXAutoNumber>());
    FUnyoProjectID->SetListAutoSetType(laCode);
    // The number comes from the database and depends on the group ID, so it is taken at saving and
    // not on creation. The handler may capture this because the field that holds it belongs to
    // this object.
    FUnyoProjectID->OnGetNewNumber = [this] { return NextUnyoProjectID(); };
    AutoNumberInsert(FUnyoProjectID, atSaving);
    FUnyoProjectName = MemberInsert(std::make_unique<TZXText>());
    FUnyoProjectName->SetListAutoSetType(laName);
    FUnyoProjectRyakuName = MemberInsert(std::make_unique<TZXText>());
    FUnyoTypeID = MemberInsert(std::make_unique<TZXNumber>());
    FCapacity = MemberInsert(std::make_unique<TZXNumber>());
    FKikanList = MemberInsert(std::make_unique<TStringList>());
    // The loaders and the save cast the items of these lists without a check. Changing an item
    // class here means changing the casts on that list too.
    FRoomGroupList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoRoomGroup>()));
    FRoomList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoRoom>()));
    FUnyoGyomuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoGyomu>()));
    FUnyoReportList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoReport>()));
    FMealKbnList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoMealKbn>()));
    FMealSanteiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoMealSantei>()));
    FDetailCapacityList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXDetailCapacity>()));
    FV_FloorList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXCodeName>()));
    FIsSetNightShiftTime = MemberInsert(std::make_unique<TZXBoolean>());
    FNightShiftTimeRange = MemberInsert(std::make_unique<TZXTimeRange>());
    FRoomSanteiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoRoomSantei>()));
    // Makes a save write the environments of tasks and reports. DeleteDB reads the same flag, so
    // the stored environments are removed exactly in the saves that write them again.
    FSaveEnvData = KeyInsert(std::make_unique<TZXBoolean>());
    FUnyoGroupID = KeyInsert(std::make_unique<TZXNumber>());
    // The project's position is itself an automatic number given on creation, so the save writes
    // it as it is, without falling back on the list index.
    FJuni = MemberInsert(std::make_unique<TZXAutoNumber>());
    AutoNumberInsert(FJuni, atCreating);
    // Decides whether a save stamps FKosinDateTime with the current time or writes back the value
    // the object holds.
    FSetKosinDateTime = MemberInsert(std::make_unique<TZXBoolean>());
    FKosinDateTime = MemberInsert(std::make_unique<TZXDateTime>());
    FKosinDateTime_KirokuKomoku = MemberInsert(std::make_unique<TZXDateTime>());
    FKosinDateTime_KirokuPTN = MemberInsert(std::make_unique<TZXDateTime>());
    FKosinDateTime_KirokuSCH = MemberInsert(std::make_unique<TZXDateTime>());
    FKosinDateTime_AutoTenso = MemberInsert(std::make_unique<TZXDateTime>());
    FKosinDateTime_TensoJyoken = MemberInsert(std::make_unique<TZXDateTime>());
    FCareKirokuKirokusyaKbn = MemberInsert(std::make_unique<TZXNumber>());
    // Limits a save to tasks, reports and their environments. The project's own row and its
    // facilities are then neither deleted nor inserted.
    FGyomuReportOnly = KeyInsert(std::make_unique<TZXBoolean>());
    FSeikyuGroupNo = MemberInsert(std::make_unique<TZXNumber>());
}

// Gives the highest project ID of the group plus one, so the group ID must be set before. With 1,
// 2 and 5 stored the result is 6: gaps are not filled. A failed query gives -1.
int TZXUnyoProject::NextUnyoProjectID() const
{
    // Uses the second statement object and query, so that looking up a number does not disturb a
    // statement in progress on ZXS().
    TZXSQL& sql = ZXS2();
    sql.Ini(gFuncParam != nullptr ? gFuncParam->clQuery2 : nullptr, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"));
    sql.AddField(QStringLiteral("max(運用事業ID) as max運用事業ID"));
    sql.AddWhereEqual(kGroupColumn, FUnyoGroupID);
    // Without this condition one row with the reserved ID would be the maximum, and each further
    // project would be numbered above it.
    sql.AddWhereString(QStringLiteral("運用事業ID <> ") + QString::number(kReservedID));
    sql.Run();
    const int next = sql.Error() ? -1 : sql.LoadInteger(QStringLiteral("max運用事業ID")) + 1;
    sql.Fin();
    return next;
}

// The finders differ only in the list, the item class and the accessor that yields the ID;
// FindByID does the search. The item class has to match the one the list was created with.
TZXUnyoGyomu* TZXUnyoProject::FindUnyoGyomu(int AUnyoGyomuID) const
{
    return zx::unyo::FindByID<TZXUnyoGyomu>(FUnyoGyomuList, AUnyoGyomuID, &TZXUnyoGyomu::UnyoGyomuID);
}

TZXUnyoReport* TZXUnyoProject::FindUnyoReport(int AUnyoReportID) const
{
    return zx::unyo::FindByID<TZXUnyoReport>(FUnyoReportList, AUnyoReportID, &TZXUnyoReport::UnyoReportID);
}

TZXUnyoRoomGroup* TZXUnyoProject::FindRoomGroup(int ARoomGroupID) const
{
    return zx::unyo::FindByID<TZXUnyoRoomGroup>(FRoomGroupList, ARoomGroupID, &TZXUnyoRoomGroup::RoomGroupID);
}

TZXUnyoRoom* TZXUnyoProject::FindRoom(int ARoomID) const
{
    return zx::unyo::FindByID<TZXUnyoRoom>(FRoomList, ARoomID, &TZXUnyoRoom::RoomID);
}

TZXDetailCapacity* TZXUnyoProject::FindDetailCapacity(int ASEQNO) const
{
    return zx::unyo::FindByID<TZXDetailCapacity>(FDetailCapacityList, ASEQNO, &TZXDetailCapacity::SEQNO);
}

// Used on loading to attach each target room to its item. A null result is expected there and
// makes the loader skip the row.
TZXUnyoRoomSantei* TZXUnyoProject::FindRoomSantei(int ARoomSanteiID) const
{
    return zx::unyo::FindByID<TZXUnyoRoomSantei>(FRoomSanteiList, ARoomSanteiID, &TZXUnyoRoomSantei::RoomSanteiID);
}

bool TZXUnyoProject::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    // Copied into a local because the check takes a pointer, where null would mean the whole
    // group.
    const int projectID = FUnyoProjectID->Number();
    return organisationDeleteCheck(FUnyoGroupID->Number(), &projectID);
}

bool TZXUnyoProject::LoadFromDB()
{
    return LoadFrom(TZXUnyoSource::Host());
}

// Writes in a fixed order: project row, tasks with their relations, reports, facilities. The base
// call comes first because the rows below need the final project ID. The writes here are inserts,
// and the first that fails ends the save.
bool TZXUnyoProject::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    db::Query* query = hostQuery();
    // A new project has no number until it is saved, so relations and environment keys filled in
    // earlier cannot hold it. The flag makes the loops below copy the final IDs into them.
    const bool isNew = DataStatus() == dsNewData;

    // The local clock is only the fallback for an empty result. Normally the time is read from the
    // database server, so stamps from different machines are comparable.
    TDateTime serverTime = rtl::now();
    sql.Ini(query, rmSelect);
    sql.AddTable(QStringLiteral("dual"));
    sql.AddField(QStringLiteral("sysdate as 現在日時"));
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF())
        serverTime = sql.LoadDateTime(QStringLiteral("現在日時"));
    // Ends the select before the same statement object is set up for the inserts.
    sql.Fin();

    if (!FGyomuReportOnly->Value()) {
        // Without the flag the stored time stays as loaded, so a save can leave the project
        // unmarked as changed.
        if (FSetKosinDateTime->Value())
            FKosinDateTime->SetDateTime(serverTime);
        sql.Ini(query, rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"));
        sql.SaveClass(kGroupColumn, FUnyoGroupID);
        sql.SaveClass(kProjectColumn, FUnyoProjectID);
        sql.SaveClass(QStringLiteral("運用事業名"), FUnyoProjectName);
        sql.SaveClass(QStringLiteral("運用事業略名"), FUnyoProjectRyakuName);
        sql.SaveClass(QStringLiteral("運用種別ID"), FUnyoTypeID);
        sql.SaveClass(QStringLiteral("サービス機関IDS"), FKikanList);
        sql.SaveClass(QStringLiteral("定員数"), FCapacity);
        sql.SaveBoolean(QStringLiteral("夜勤時間設定区分"), FIsSetNightShiftTime, kFalse, kTrue);
        sql.SaveClass(QStringLiteral("夜勤開始時間"), FNightShiftTimeRange->FrTime());
        sql.SaveClass(QStringLiteral("夜勤終了時間"), FNightShiftTimeRange->ToTime());
        sql.SaveClass(QStringLiteral("順番"), FJuni);
        // The insert writes the row as a whole, so update times that did not change must be
        // written as well; a column left out here would lose its value.
        sql.SaveClass(QStringLiteral("更新日時"), FKosinDateTime);
        sql.SaveClass(QStringLiteral("更新日時_記録項目"), FKosinDateTime_KirokuKomoku);
        sql.SaveClass(QStringLiteral("更新日時_記録PTN"), FKosinDateTime_KirokuPTN);
        sql.SaveClass(QStringLiteral("更新日時_記録SCH"), FKosinDateTime_KirokuSCH);
        sql.SaveClass(QStringLiteral("更新日時_自動転送"), FKosinDateTime_AutoTenso);
        sql.SaveClass(QStringLiteral("更新日時_転送条件"), FKosinDateTime_TensoJyoken);
        sql.SaveClass(QStringLiteral("ケア記録記録者区分"), FCareKirokuKirokusyaKbn);
        sql.SaveClass(QStringLiteral("請求管理グループＮＯ"), FSeikyuGroupNo);
        if (!runInsert(sql))
            return false;
    }

    // Tasks with their relations and environment versions.
    for (int i = 0; i < FUnyoGyomuList->Count(); ++i) {
        auto* task = static_cast<TZXUnyoGyomu*>(FUnyoGyomuList->Items(i));
        sql.Ini(query, rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.UG運用業務"));
        sql.SaveClass(kGroupColumn, FUnyoGroupID);
        sql.SaveClass(kProjectColumn, FUnyoProjectID);
        sql.SaveClass(kTaskColumn, task->UnyoGyomuID());
        sql.SaveClass(QStringLiteral("運用業務識別子"), task->UnyoGyomuUID());
        sql.SaveClass(QStringLiteral("運用業務名"), task->UnyoGyomuName());
        sql.SaveClass(QStringLiteral("プログラムID"), task->ProgramID());
        sql.SaveBoolean(QStringLiteral("電子回覧使用区分"), task->WorkFlowSiyoKbn(), kFalse, kTrue);
        // The first task without a position of its own gets 1, the second 2; a position already
        // set is kept even if the list order differs.
        sql.SaveInteger(QStringLiteral("順番"), positionOr(task->Juni(), i + 1));
        if (!runInsert(sql))
            return false;

        TZXList* relatedTasks = task->RelatedGyomuList();
        for (int j = 0; j < relatedTasks->Count(); ++j) {
            auto* related = static_cast<TZXRelatedGyomu*>(relatedTasks->Items(j));
            // In a new project each relation is pointed at the project itself, replacing whatever
            // group and project it held. In an existing one the IDs stay, so relations to other
            // projects are kept.
            if (isNew) {
                related->UnyoGroupID()->Assign(FUnyoGroupID);
                related->UnyoProjectID()->Assign(FUnyoProjectID);
            }
            sql.Ini(query, rmInsert);
            sql.AddTable(QStringLiteral("GROUPWARE.UG関連業務"));
            // The first three keys say which task owns the relation, the 関連 columns below say
            // which task it leads to.
            sql.SaveClass(kGroupColumn, FUnyoGroupID);
            sql.SaveClass(kProjectColumn, FUnyoProjectID);
            sql.SaveClass(kTaskColumn, task->UnyoGyomuID());
            sql.SaveClass(QStringLiteral("関連グループID"), related->UnyoGroupID());
            sql.SaveClass(QStringLiteral("関連事業ID"), related->UnyoProjectID());
            sql.SaveClass(QStringLiteral("関連業務ID"), related->UnyoGyomuID());
            // A relation has no position of its own, so its place in the list is what gets stored,
            // counted from 1.
            sql.SaveInteger(QStringLiteral("順番"), j + 1);
            if (!runInsert(sql))
                return false;
        }

        TZXList* relatedReports = task->RelatedUnyoReportList();
        for (int k = 0; k < relatedReports->Count(); ++k) {
            auto* related = static_cast<TZXRelatedUnyoReport*>(relatedReports->Items(k));
            // Same rule as for the related tasks: a new project's relations lead to its own
            // reports, those of an existing project are left as they are.
            if (isNew) {
                related->UnyoGroupID()->Assign(FUnyoGroupID);
                related->UnyoProjectID()->Assign(FUnyoProjectID);
            }
            sql.Ini(query, rmInsert);
            sql.AddTable(QStringLiteral("GROUPWARE.UG関連レポート"));
            sql.SaveClass(kGroupColumn, FUnyoGroupID);
            sql.SaveClass(kProjectColumn, FUnyoProjectID);
            sql.SaveClass(kTaskColumn, task->UnyoGyomuID());
            sql.SaveClass(QStringLiteral("関連グループID"), related->UnyoGroupID());
            sql.SaveClass(QStringLiteral("関連事業ID"), related->UnyoProjectID());
            sql.SaveClass(QStringLiteral("関連運用レポートID"), related->UnyoReportID());
            sql.SaveBoolean(QStringLiteral("主レポート"), related->MainReport(), kFalse, kTrue);
            sql.SaveInteger(QStringLiteral("順番"), k + 1);
            if (!runInsert(sql))
                return false;
        }

        // When the flag is off, DeleteDB leaves the environments in place during a save, so
        // nothing needs to be written for them here.
        if (FSaveEnvData->Value()) {
            TZXList* versions = task->GyomuEnvVersionList();
            for (int v = 0; v < versions->Count(); ++v) {
                auto* env = static_cast<TZXCustomProgramEnv*>(versions->Items(v));
                // An environment finds its rows by its open key, not through the project, so the
                // key needs the new IDs before the environment saves itself.
                if (isNew) {
                    env->ZXOpenKey()->ZXUnyoGroupID()->Assign(FUnyoGroupID);
                    env->ZXOpenKey()->ZXUnyoProjectID()->Assign(FUnyoProjectID);
                }
                if (!env->SaveToDB())
                    return false;
            }
        }
    }

    // Reports and their environments.
    for (int j = 0; j < FUnyoReportList->Count(); ++j) {
        auto* report = static_cast<TZXUnyoReport*>(FUnyoReportList->Items(j));
        sql.Ini(query, rmInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.UG運用レポート"));
        sql.SaveClass(kGroupColumn, FUnyoGroupID);
        sql.SaveClass(kProjectColumn, FUnyoProjectID);
        sql.SaveClass(QStringLiteral("運用レポートID"), report->UnyoReportID());
        sql.SaveClass(QStringLiteral("運用レポート名"), report->UnyoReportName());
        sql.SaveClass(QStringLiteral("レポートID"), report->ReportID());
        sql.SaveClass(QStringLiteral("上余白"), report->TopMargin());
        sql.SaveClass(QStringLiteral("左余白"), report->LeftMargin());
        // Same fallback as for the tasks, counted separately: the first report starts at 1 again.
        sql.SaveInteger(QStringLiteral("順番"), positionOr(report->Juni(), j + 1));
        sql.SaveClass(QStringLiteral("表示用運用レポート名"), report->DispUnyoReportName());
        if (!runInsert(sql))
            return false;
        if (FSaveEnvData->Value()) {
            // A report has exactly one environment, created along with it, where a task has a list
            // of versions.
            TZXReportEnv* env = report->V_ReportEnv();
            if (isNew) {
                env->ZXOpenKey()->ZXUnyoGroupID()->Assign(FUnyoGroupID);
                env->ZXOpenKey()->ZXUnyoProjectID()->Assign(FUnyoProjectID);
            }
            if (!env->SaveToDB())
                return false;
        }
    }

    // Tasks and reports are written by now. Going on would insert the facility rows a second time,
    // since DeleteDB leaves them in place in this mode.
    if (FGyomuReportOnly->Value())
        return true;
    return SaveFacilities();
}

bool TZXUnyoProject::DeleteDB()
{
    // Comes before the base call, so nothing is deleted at all. The limited save does not write
    // the project row or the facilities, and a delete here would lose them.
    if (FGyomuReportOnly->Value())
        return true;
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    // One delete statement is given all the tables and a single set of conditions, so each table
    // added must have both the group and the project column. A new table with rows of a project
    // has to be added here too, or a later save would insert beside its old rows.
    sql.Ini(hostQuery(), rmDelete);
    for (const char* table :
         {"GROUPWARE.UG運用事業", "GROUPWARE.UG運用業務", "GROUPWARE.UG運用レポート", "GROUPWARE.UG関連業務",
          "GROUPWARE.UG関連レポート", "GROUPWARE.UG居室グループ", "GROUPWARE.UG居室情報", "GROUPWARE.UG居室算定項目",
          "GROUPWARE.UG居室算定対象居室", "GROUPWARE.UG食事区分", "GROUPWARE.UG食事算定項目", "GROUPWARE.UG定員数詳細"})
        sql.AddTable(QString::fromUtf8(table));
    // A save's own delete keeps the environments; a real delete takes them along.
    if (DeleteMode() == zdmDelete || FSaveEnvData->Value()) {
        // The tables of the environments are added only when the project really goes or when this
        // save will write them again; otherwise they would be lost.
        for (const char* table : {"GROUPWARE.UG運用業務XML", "GROUPWARE.UG運用レポートXML", "GROUPWARE.UG運用業務VER"})
            sql.AddTable(QString::fromUtf8(table));
    }
    // Both conditions are needed. With the group alone the delete would take the rows of its other
    // projects as well.
    sql.AddWhereEqual(kGroupColumn, FUnyoGroupID);
    sql.AddWhereEqual(kProjectColumn, FUnyoProjectID);
    sql.Run();
    return !sql.Error();
}

// Updates the five named times in the existing row, without the delete and insert of a full save.
// 更新日時 itself and the other columns stay untouched, and a project that was never saved has no row
// to change.
bool TZXUnyoProject::SaveUpdateDateTimes()
{
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmUpdate);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"));
    sql.SaveClass(QStringLiteral("更新日時_記録項目"), FKosinDateTime_KirokuKomoku);
    sql.SaveClass(QStringLiteral("更新日時_記録PTN"), FKosinDateTime_KirokuPTN);
    sql.SaveClass(QStringLiteral("更新日時_記録SCH"), FKosinDateTime_KirokuSCH);
    sql.SaveClass(QStringLiteral("更新日時_自動転送"), FKosinDateTime_AutoTenso);
    sql.SaveClass(QStringLiteral("更新日時_転送条件"), FKosinDateTime_TensoJyoken);
    // Group and project together pick the single row; the group alone would stamp all of its
    // projects.
    sql.AddWhereEqual(kGroupColumn, FUnyoGroupID);
    sql.AddWhereEqual(kProjectColumn, FUnyoProjectID);
    sql.Run();
    return !sql.Error();
}

// TZXUnyoGroup

namespace {

// Every table of a group's rows, the group's own first.
constexpr const char* kGroupTables[] = {
    "GROUPWARE.UG運用グループ", "GROUPWARE.UG運用事業",       "GROUPWARE.UG運用業務",     "GROUPWARE.UG運用レポート",
    "GROUPWARE.UG関連業務",     "GROUPWARE.UG関連レポート",   "GROUPWARE.UG居室グループ", "GROUPWARE.UG居室情報",
    "GROUPWARE.UG居室算定項目", "GROUPWARE.UG居室算定対象居室", "GROUPWARE.UG食事区分",   "GROUPWARE.UG食事算定項目",
    "GROUPWARE.UG定員数詳細"};

} // namespace

TZXUnyoGroup::TZXUnyoGroup(TObject* AOwner) : TZXBasic(AOwner)
{
    FUnyoGroupID = KeyInsert(std::make_unique<TZXAutoNumber>());
    FUnyoGroupID->SetListAutoSetType(laCode);
    // As with the project, the number is read from the database at saving. Until then the projects
    // in the list cannot know the group's ID, so the save hands it down.
    FUnyoGroupID->OnGetNewNumber = [this] { return NextUnyoGroupID(); };
    AutoNumberInsert(FUnyoGroupID, atSaving);
    FUnyoGroupName = MemberInsert(std::make_unique<TZXText>());
    FUnyoGroupName->SetListAutoSetType(laName);
    FUnyoGroupRyakuName = MemberInsert(std::make_unique<TZXText>());
    FUnyoProjectList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoProject>()));
    FOrder = MemberInsert(std::make_unique<TZXAutoNumber>());
    AutoNumberInsert(FOrder, atCreating);
    // The group's rows in all its tables, its projects' included, as stored.
    std::vector<TZXGuardedRows> rows;
    // The guard gets a function and not the ID itself, so the value is read when the guard needs
    // it. A value taken here would be one from before loading or numbering.
    for (const char* table : kGroupTables)
        rows.push_back({QString::fromUtf8(table), {{kGroupColumn, [this] { return FUnyoGroupID; }}}});
    // The first entry is the group's own row only because kGroupTables starts with that table, so
    // the order of the array matters. It is copied out before the erase, which leaves the twelve
    // other tables.
    TZXGuardedRows group = rows.front();
    rows.erase(rows.begin());
    SetRecordGuard(TZXRecordGuard::Compared(std::move(group), std::move(rows)));
}

// Works like the numbering of projects but over the whole table, as group IDs are unique on their
// own: with 1 and 4 stored the next is 5. A failed query gives -1.
int TZXUnyoGroup::NextUnyoGroupID() const
{
    TZXSQL& sql = ZXS2();
    sql.Ini(gFuncParam != nullptr ? gFuncParam->clQuery2 : nullptr, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用グループ"));
    sql.AddField(QStringLiteral("max(運用グループID) as max運用グループID"));
    // Keeps the reserved ID out of the maximum, so ordinary groups go on counting from the highest
    // ordinary number.
    sql.AddWhereString(QStringLiteral("運用グループID <> ") + QString::number(kReservedID));
    sql.Run();
    const int next = sql.Error() ? -1 : sql.LoadInteger(QStringLiteral("max運用グループID")) + 1;
    sql.Fin();
    return next;
}

// Searches only the projects held in memory; it does not query the database for one that has not
// been loaded.
TZXUnyoProject* TZXUnyoGroup::FindUnyoProject(int AUnyoProjectID) const
{
    return zx::unyo::FindByID<TZXUnyoProject>(FUnyoProjectList, AUnyoProjectID, &TZXUnyoProject::UnyoProjectID);
}

// Finds the project whose KikanList names the given ID, with a preference by type. Type 10 never
// matches, type 20 serves as a fallback, and the first match of another type wins. With matches of
// types 20, 30 and 40 in this order, the project of type 30 is returned.
TZXUnyoProject* TZXUnyoGroup::FindProjectByKikan(int AKikanID) const
{
    const QString kikan = QString::number(AKikanID);
    TZXUnyoProject* found = nullptr;
    for (int index = 0; index < FUnyoProjectList->Count(); ++index) {
        auto* project = static_cast<TZXUnyoProject*>(FUnyoProjectList->Items(index));
        const int type = project->UnyoTypeID()->Number();
        // The ID is compared as text with whole list entries, so 12 is not found by a search for
        // 1.
        if (type == 10 || !project->KikanList()->Strings().contains(kikan))
            continue;
        found = project;
        // A match of type 20 is remembered but the search goes on. If only such projects match,
        // each replaces the one before and the last is returned.
        if (type != 20)
            break;
    }
    // Still null when no project matched, so callers have to test the result.
    return found;
}

bool TZXUnyoGroup::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    // The null pointer makes the check cover the records of the whole group, whichever project
    // they name.
    return organisationDeleteCheck(FUnyoGroupID->Number(), nullptr);
}

bool TZXUnyoGroup::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    return LoadUnyoGroupDetail(nullptr, this);
}

// The group's row goes in first, then each project saves itself with all it holds. A project that
// fails ends the loop, and the projects behind it are not written.
bool TZXUnyoGroup::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmInsert);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用グループ"));
    sql.SaveClass(kGroupColumn, FUnyoGroupID);
    sql.SaveClass(QStringLiteral("運用グループ名"), FUnyoGroupName);
    sql.SaveClass(QStringLiteral("運用グループ略名"), FUnyoGroupRyakuName);
    sql.SaveClass(QStringLiteral("順番"), FOrder);
    if (!runInsert(sql))
        return false;
    for (int index = 0; index < FUnyoProjectList->Count(); ++index) {
        auto* project = static_cast<TZXUnyoProject*>(FUnyoProjectList->Items(index));
        // Has to come before the project's save: a new project counts its number within this
        // group, and each of its rows carries the group ID. For a new group that ID is fixed only
        // now.
        project->UnyoGroupID()->Assign(FUnyoGroupID);
        if (!project->SaveToDB())
            return false;
    }
    return true;
}

// Removes the rows of the projects along with the group's own in one statement and does not call
// DeleteDB on each project.
bool TZXUnyoGroup::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(hostQuery(), rmDelete);
    for (const char* table : kGroupTables)
        sql.AddTable(QString::fromUtf8(table));
    // The group ID is the only condition, so it also reaches stored projects that are no longer in
    // the list; a project taken out of the list thereby disappears from these tables.
    sql.AddWhereEqual(kGroupColumn, FUnyoGroupID);
    sql.Run();
    return !sql.Error();
}
