// Loading the organisation: one project, one group's content, every group's content at
// once, and the controller with its lookups.

#include "framework/core/ZXUnyoLoad.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXProgramEnv.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"

using namespace zx::unyo;

namespace {

// These three ID columns are how detail rows find their owner: DetailTargets looks them up in
// turn, and the project load also copies them into each version's key. Any query whose rows go
// through DetailTargets must therefore return the ones its level needs.
const QString kGroupColumn = QStringLiteral("運用グループID");
const QString kProjectColumn = QStringLiteral("運用事業ID");
const QString kTaskColumn = QStringLiteral("運用業務ID");
// Handed to the LoadBoolean calls here as the column value that stands for true.
const QString kTrue = QStringLiteral("2");

// Hangs the rows of the group detail steps on their group, project and task: on the one
// group given, or on the controller's group the row names.
class DetailTargets {
public:
    // The caller passes exactly one non-null pointer. Group relies on this, because it uses the
    // controller without a check whenever no single group is given.
    DetailTargets(TZXUnyoGroupCtrl* ctrl, TZXUnyoGroup* group) : ctrl_(ctrl), group_(group) {}

    // With a single group the row's group ID is not looked at, since the query was already limited
    // to that group. With the controller, a row whose group is not in its list yields null, and
    // eachRow then passes over it.
    TZXUnyoGroup* Group(const TZXSQL& row) const
    {
        if (group_ != nullptr)
            return group_;
        return ctrl_->FindUnyoGroup(row.LoadInteger(kGroupColumn));
    }
    // Each level resolves through the one above, so null travels down: a row with an unknown group
    // has neither project nor task. A lookup succeeds only after the projects have been loaded,
    // which fixes the order of the load steps.
    TZXUnyoProject* Project(const TZXSQL& row) const
    {
        TZXUnyoGroup* group = Group(row);
        return group != nullptr ? group->FindUnyoProject(row.LoadInteger(kProjectColumn)) : nullptr;
    }
    TZXUnyoGyomu* Task(const TZXSQL& row) const
    {
        TZXUnyoProject* project = Project(row);
        return project != nullptr ? project->FindUnyoGyomu(row.LoadInteger(kTaskColumn)) : nullptr;
    }

private:
    TZXUnyoGroupCtrl* ctrl_;
    TZXUnyoGroup* group_;
};

// Runs the prepared statement and gives each row to read together with the object that target
// picks for it. A null target skips the row without failing the load, so false means only that the
// select itself failed. An empty result counts as success.
template <class Target, class Read>
bool eachRow(const TZXUnyoSource& source, Target target, Read read)
{
    TZXSQL& sql = *source.Sql;
    if (!RunSelect(source))
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        if (auto* found = target(sql))
            read(sql, *found);
    }
    // The cursor is finished before returning because the next step prepares its own statement on
    // the same Sql object.
    sql.Fin();
    return true;
}

// The project columns both project loads read.
void readProjectRow(TZXSQL& row, TZXUnyoProject& project)
{
    // The group ID, project ID and order number are deliberately absent from this shared part. The
    // group detail load reads the two IDs itself, while the single project load already has them
    // and reads the order number on its own.
    row.LoadClass(QStringLiteral("運用事業名"), project.UnyoProjectName());
    row.LoadClass(QStringLiteral("運用事業略名"), project.UnyoProjectRyakuName());
    row.LoadClass(QStringLiteral("運用種別ID"), project.UnyoTypeID());
    row.LoadClass(QStringLiteral("サービス機関IDS"), project.KikanList());
    row.LoadClass(QStringLiteral("定員数"), project.Capacity());
    row.LoadBoolean(QStringLiteral("夜勤時間設定区分"), project.IsSetNightShiftTime(), kTrue);
    row.LoadClass(QStringLiteral("夜勤開始時間"), project.NightShiftTimeRange()->FrTime());
    row.LoadClass(QStringLiteral("夜勤終了時間"), project.NightShiftTimeRange()->ToTime());
    row.LoadClass(QStringLiteral("更新日時"), project.KosinDateTime());
    row.LoadClass(QStringLiteral("更新日時_記録項目"), project.KosinDateTime_KirokuKomoku());
    row.LoadClass(QStringLiteral("更新日時_記録PTN"), project.KosinDateTime_KirokuPTN());
    row.LoadClass(QStringLiteral("更新日時_記録SCH"), project.KosinDateTime_KirokuSCH());
    row.LoadClass(QStringLiteral("更新日時_自動転送"), project.KosinDateTime_AutoTenso());
    row.LoadClass(QStringLiteral("更新日時_転送条件"), project.KosinDateTime_TensoJyoken());
    row.LoadClass(QStringLiteral("ケア記録記録者区分"), project.CareKirokuKirokusyaKbn());
    row.LoadClass(QStringLiteral("請求管理グループＮＯ"), project.SeikyuGroupNo());
}

// Appends one report per row, so the list order is the row order and the query's sorting decides
// it. Both callers must select the report type column from the joined report table, as it is not a
// column of the project's own report row.
void readReportRow(TZXSQL& row, TZXUnyoProject& project)
{
    auto* report = static_cast<TZXUnyoReport*>(project.UnyoReportList()->ZXAdd());
    row.LoadClass(QStringLiteral("運用レポートID"), report->UnyoReportID());
    row.LoadClass(QStringLiteral("運用レポート名"), report->UnyoReportName());
    row.LoadClass(QStringLiteral("レポートID"), report->ReportID());
    row.LoadClass(QStringLiteral("上余白"), report->TopMargin());
    row.LoadClass(QStringLiteral("左余白"), report->LeftMargin());
    row.LoadClass(QStringLiteral("レポート識別"), report->V_ReportType());
    row.LoadClass(QStringLiteral("表示用運用レポート名"), report->DispUnyoReportName());
    row.LoadClass(QStringLiteral("順番"), report->Juni());
}

// Appends one task per row. The program's text identifier and the flag for whether it can use the
// workflow come from the joined program table, whereas the flag for actual use comes from the task
// row.
void readTaskRow(TZXSQL& row, TZXUnyoProject& project)
{
    auto* task = static_cast<TZXUnyoGyomu*>(project.UnyoGyomuList()->ZXAdd());
    row.LoadClass(QStringLiteral("運用業務ID"), task->UnyoGyomuID());
    row.LoadClass(QStringLiteral("運用業務名"), task->UnyoGyomuName());
    row.LoadClass(QStringLiteral("運用業務識別子"), task->UnyoGyomuUID());
    row.LoadClass(QStringLiteral("プログラムID"), task->ProgramID());
    row.LoadClass(QStringLiteral("プログラム識別子"), task->V_ProgramUID());
    row.LoadBoolean(QStringLiteral("電子回覧使用区分"), task->WorkFlowSiyoKbn(), kTrue);
    row.LoadBoolean(QStringLiteral("電子回覧可否"), task->CanWorkFlow(), kTrue);
    row.LoadClass(QStringLiteral("順番"), task->Juni());
}

// Returns the new entry so that the project load can add the type and program it gets from its
// joins. The group detail load has no such columns and ignores the result.
TZXRelatedGyomu* readRelatedTask(TZXSQL& row, TZXUnyoGyomu& task)
{
    auto* related = static_cast<TZXRelatedGyomu*>(task.RelatedGyomuList()->ZXAdd());
    row.LoadClass(QStringLiteral("関連グループID"), related->UnyoGroupID());
    row.LoadClass(QStringLiteral("関連事業ID"), related->UnyoProjectID());
    row.LoadClass(QStringLiteral("関連業務ID"), related->UnyoGyomuID());
    return related;
}

TZXRelatedUnyoReport* readRelatedReport(TZXSQL& row, TZXUnyoGyomu& task)
{
    auto* related = static_cast<TZXRelatedUnyoReport*>(task.RelatedUnyoReportList()->ZXAdd());
    row.LoadClass(QStringLiteral("関連グループID"), related->UnyoGroupID());
    row.LoadClass(QStringLiteral("関連事業ID"), related->UnyoProjectID());
    row.LoadClass(QStringLiteral("関連運用レポートID"), related->UnyoReportID());
    row.LoadBoolean(QStringLiteral("主レポート"), related->MainReport(), kTrue);
    return related;
}

// Fills only the version number of the key plus the update information. The caller gets the entry
// back and may complete the key with the group, project and task IDs, as the project load does.
TZXProgramEnv* readVersion(TZXSQL& row, TZXUnyoGyomu& task)
{
    auto* env = static_cast<TZXProgramEnv*>(task.GyomuEnvVersionList()->ZXAdd());
    row.LoadClass(QStringLiteral("バージョン番号"), env->ZXOpenKey()->ZXEnvVersion());
    row.LoadUpdateInfoEx(env->UpdateInfoEx());
    return env;
}

} // namespace

bool LoadUnyoGroupDetail(TZXUnyoGroupCtrl* AUnyoGroupCtrl, TZXUnyoGroup* AGroup)
{
    return LoadUnyoGroupDetail(AUnyoGroupCtrl, AGroup, TZXUnyoSource::Host());
}

// Loads the detail of one group, or of all groups listed in the controller, with one query per
// kind of data instead of one per project. The steps build on each other: projects need their
// group, reports and tasks need their project, and relations and versions need their task. On a
// failing step it returns at once, and what earlier steps added stays in place.
bool LoadUnyoGroupDetail(TZXUnyoGroupCtrl* AUnyoGroupCtrl, TZXUnyoGroup* AGroup, const TZXUnyoSource& ASource)
{
    // Exactly one of the two must be given. Both null and both set make the comparison true, and
    // the call ends before any query.
    if ((AUnyoGroupCtrl == nullptr) == (AGroup == nullptr))
        return false;
    const DetailTargets targets(AUnyoGroupCtrl, AGroup);
    // Stays null when all groups are loaded, and is then passed as such to the scope conditions of
    // each step.
    const TZXNumber* groupID = AGroup != nullptr ? AGroup->UnyoGroupID() : nullptr;
    TZXSQL& sql = *ASource.Sql;
    // The three selectors differ only in the level at which a row is attached. They hold
    // references to targets, so they must not outlive this call.
    const auto group = [&](TZXSQL& row) { return targets.Group(row); };
    const auto project = [&](TZXSQL& row) { return targets.Project(row); };
    const auto task = [&](TZXSQL& row) { return targets.Task(row); };

    // 1. Groups.
    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用グループ"));
    AddScopeConditions(sql, QString(), groupID, nullptr);
    // This step fills existing groups and creates none. In the controller case the group list must
    // already be loaded, because the row's ID is looked up there.
    if (!eachRow(ASource, group, [](TZXSQL& row, TZXUnyoGroup& target) {
            row.LoadClass(QStringLiteral("運用グループ名"), target.UnyoGroupName());
            row.LoadClass(QStringLiteral("運用グループ略名"), target.UnyoGroupRyakuName());
            row.LoadClass(QStringLiteral("順番"), target.Order());
        }))
        return false;

    // 2. Projects, in stored order; their order numbers follow the rows.
    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"));
    AddScopeConditions(sql, QString(), groupID, nullptr);
    // The sort covers all groups together, yet each group still gets its projects in the right
    // order. If the sorted rows belong to groups 1, 2, 1, then group 1 receives the first and
    // third row in that sequence.
    sql.AddOrderBy(QStringLiteral("順番"));
    if (!eachRow(ASource, group, [](TZXSQL& row, TZXUnyoGroup& target) {
            auto* added = static_cast<TZXUnyoProject*>(target.UnyoProjectList()->ZXAdd());
            row.LoadClass(kGroupColumn, added->UnyoGroupID());
            row.LoadClass(kProjectColumn, added->UnyoProjectID());
            readProjectRow(row, *added);
        }))
        return false;

    // 3. Reports of the registry's reports for the project's operation type.
    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用レポート"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"), QStringLiteral("B"));
    sql.AddTable(QStringLiteral("GROUPWARE.UTレポート"), QStringLiteral("C"));
    // The columns are listed one by one, so a column newly read in readReportRow must be added
    // here too. The group and project IDs are needed to find the target even though readReportRow
    // does not read them.
    sql.AddField(QStringLiteral("A.運用グループID,A.運用事業ID,A.運用レポートID,A.運用レポート名,A.上余白,A.左余白,"
                                "C.レポートID,C.レポート識別,A.表示用運用レポート名,A.順番"));
    AddScopeConditions(sql, QStringLiteral("A."), groupID, nullptr);
    sql.AddWhereString(QStringLiteral("B.運用グループID = A.運用グループID"));
    sql.AddWhereString(QStringLiteral("B.運用事業ID = A.運用事業ID"));
    // A report is identified in the registry by operation type and report ID together, and the
    // type is known only from the project, hence the third table. For a project of type 10 using
    // report 7, a registry row for type 20 and report 7 does not match, and the report is left
    // out.
    sql.AddWhereString(QStringLiteral("C.運用種別ID = B.運用種別ID"));
    sql.AddWhereString(QStringLiteral("C.レポートID = A.レポートID"));
    sql.AddOrderBy(QStringLiteral("A.運用グループID,A.運用事業ID"));
    sql.AddOrderBy(QStringLiteral("A.順番"));
    if (!eachRow(ASource, project, readReportRow))
        return false;

    // 4. Tasks of the registry's programs for the project's operation type.
    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用業務"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"), QStringLiteral("B"));
    sql.AddTable(QStringLiteral("GROUPWARE.UTプログラム"), QStringLiteral("C"));
    // As with the reports, this list has to keep pace with readTaskRow. A is the task, and C
    // supplies the program identifier and the workflow capability.
    sql.AddField(QStringLiteral("A.運用グループID,A.運用事業ID,A.運用業務ID,A.運用業務名,A.運用業務識別子,A.プログラムID,"
                                "C.プログラム識別子,A.電子回覧使用区分,C.電子回覧可否,A.順番"));
    AddScopeConditions(sql, QStringLiteral("A."), groupID, nullptr);
    sql.AddWhereString(QStringLiteral("B.運用グループID = A.運用グループID"));
    sql.AddWhereString(QStringLiteral("B.運用事業ID = A.運用事業ID"));
    // Same pairing as for reports: the program must be registered for the project's own operation
    // type, otherwise the task row drops out of the result. Its relations and versions then find
    // no task in the later steps and are skipped.
    sql.AddWhereString(QStringLiteral("C.運用種別ID = B.運用種別ID"));
    sql.AddWhereString(QStringLiteral("C.プログラムID = A.プログラムID"));
    sql.AddOrderBy(QStringLiteral("A.運用グループID,A.運用事業ID"));
    sql.AddOrderBy(QStringLiteral("A.順番"));
    if (!eachRow(ASource, project, readTaskRow))
        return false;

    // 5. and 6. Relations of the tasks.
    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG関連業務"));
    AddScopeConditions(sql, QString(), groupID, nullptr);
    sql.AddOrderBy(QStringLiteral("順番"));
    if (!eachRow(ASource, task, [](TZXSQL& row, TZXUnyoGyomu& target) { readRelatedTask(row, target); }))
        return false;
    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG関連レポート"));
    AddScopeConditions(sql, QString(), groupID, nullptr);
    sql.AddOrderBy(QStringLiteral("順番"));
    if (!eachRow(ASource, task, [](TZXSQL& row, TZXUnyoGyomu& target) { readRelatedReport(row, target); }))
        return false;

    // 7. Environment versions, newest first.
    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用業務VER"));
    sql.AddField(QStringLiteral("運用グループID,運用事業ID,運用業務ID,バージョン番号,作成日時,作成者ID,更新日時,更新者ID"));
    AddScopeConditions(sql, QString(), groupID, nullptr);
    // GetLatestEnvVersion takes the first entry as the newest, so the descending version order
    // must be kept. The group is missing from the sort without harm: rows of two groups may
    // alternate, but each task still receives its own versions from high to low.
    sql.AddOrderBy(QStringLiteral("運用事業ID, 運用業務ID, バージョン番号 desc"));
    if (!eachRow(ASource, task, [](TZXSQL& row, TZXUnyoGyomu& target) { readVersion(row, target); }))
        return false;

    // 8. to 15. Facilities, each row on the project it names.
    FacilityScope scope;
    // No project ID is set, because the rows cover several projects and the project selector
    // distributes them. Bulk is set for a single group as well as for all groups.
    scope.GroupID = groupID;
    scope.Bulk = true;
    return LoadFacilities(ASource, scope, project);
}

// Loads one project by the group and project IDs it already holds, so both must be set beforehand.
// Its own row comes first because the operation type read there selects the reports and programs,
// and tasks come before the versions and relations that hang on them.
bool TZXUnyoProject::LoadFrom(const TZXUnyoSource& ASource)
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXSQL& sql = *ASource.Sql;
    // The scope conditions already limit rows to this project, so each one belongs here and no
    // lookup is needed.
    const auto self = [this](TZXSQL&) { return this; };
    const auto taskOfRow = [this](TZXSQL& row) { return FindUnyoGyomu(row.LoadInteger(kTaskColumn)); };

    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"));
    AddScopeConditions(sql, QString(), UnyoGroupID(), UnyoProjectID());
    if (!RunSelect(ASource))
        return false;
    // No matching row is not an error: the fields keep their present values and the load goes on
    // with them.
    if (!sql.GetEOF()) {
        readProjectRow(sql, *this);
        sql.LoadClass(QStringLiteral("順番"), Juni());
    }
    sql.Fin();

    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用レポート"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("GROUPWARE.UTレポート"), QStringLiteral("B"));
    sql.AddField(QStringLiteral("A.*,B.レポート識別"));
    // The type is bound from the member that the first query has just filled, which saves joining
    // the project table as the group detail load does. Moving this query ahead of the first would
    // filter by a stale or unset type.
    sql.AddWhere(QStringLiteral("B.運用種別ID = :運用種別ID"), QStringLiteral("運用種別ID"), UnyoTypeID());
    sql.AddWhereString(QStringLiteral("B.レポートID = A.レポートID"));
    AddScopeConditions(sql, QStringLiteral("A."), UnyoGroupID(), UnyoProjectID());
    sql.AddOrderBy(QStringLiteral("A.順番"));
    if (!eachRow(ASource, self, readReportRow))
        return false;

    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用業務"), QStringLiteral("A"));
    sql.AddTable(QStringLiteral("GROUPWARE.UTプログラム"), QStringLiteral("B"));
    sql.AddField(QStringLiteral("A.*,B.プログラム識別子,B.電子回覧可否"));
    sql.AddWhere(QStringLiteral("B.運用種別ID = :運用種別ID"), QStringLiteral("運用種別ID"), UnyoTypeID());
    sql.AddWhereString(QStringLiteral("B.プログラムID = A.プログラムID"));
    AddScopeConditions(sql, QStringLiteral("A."), UnyoGroupID(), UnyoProjectID());
    sql.AddOrderBy(QStringLiteral("A.順番"));
    if (!eachRow(ASource, self, readTaskRow))
        return false;

    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用業務VER"));
    AddScopeConditions(sql, QString(), UnyoGroupID(), UnyoProjectID());
    sql.AddOrderBy(QStringLiteral("運用業務ID, バージョン番号 desc"));
    // Versions of a task that was not loaded are skipped. Here the key is completed with all three
    // IDs, so an entry identifies its task without reference to its parent.
    if (!eachRow(ASource, taskOfRow, [](TZXSQL& row, TZXUnyoGyomu& task) {
            TZXProgramEnv* env = readVersion(row, task);
            TZXOpenKey* key = env->ZXOpenKey();
            row.LoadClass(kGroupColumn, key->ZXUnyoGroupID());
            row.LoadClass(kProjectColumn, key->ZXUnyoProjectID());
            row.LoadClass(kTaskColumn, key->ZXUnyoGyomuID());
        }))
        return false;

    // Relations whose related task or report no longer exists drop out through the joins.
    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG関連業務"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用業務"), QStringLiteral("c"));
    // Only the program ID is taken from c. Its own task ID column would share its name with the
    // owner's in a, and taskOfRow needs the owner's to attach the relation to the right task.
    sql.AddField(QStringLiteral("a.*,b.運用種別ID,c.プログラムID"));
    AddScopeConditions(sql, QStringLiteral("a."), UnyoGroupID(), UnyoProjectID());
    // The related IDs are matched rather than the owner's, since a relation may lead into another
    // project or group. The owner is limited separately by the scope conditions on a.
    sql.AddWhereString(QStringLiteral("a.関連グループID = b.運用グループID"));
    sql.AddWhereString(QStringLiteral("a.関連事業ID = b.運用事業ID"));
    sql.AddWhereString(QStringLiteral("a.関連グループID = c.運用グループID"));
    sql.AddWhereString(QStringLiteral("a.関連事業ID = c.運用事業ID"));
    sql.AddWhereString(QStringLiteral("a.関連業務ID = c.運用業務ID"));
    sql.AddOrderBy(QStringLiteral("a.順番"));
    if (!eachRow(ASource, taskOfRow, [](TZXSQL& row, TZXUnyoGyomu& task) {
            TZXRelatedGyomu* related = readRelatedTask(row, task);
            row.LoadClass(QStringLiteral("運用種別ID"), related->V_UnyoTypeID());
            row.LoadClass(QStringLiteral("プログラムID"), related->V_ProgramID());
        }))
        return false;

    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG関連レポート"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用事業"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用レポート"), QStringLiteral("c"));
    sql.AddField(QStringLiteral("a.*,b.運用種別ID,c.レポートID"));
    AddScopeConditions(sql, QStringLiteral("a."), UnyoGroupID(), UnyoProjectID());
    sql.AddWhereString(QStringLiteral("a.関連グループID = b.運用グループID"));
    sql.AddWhereString(QStringLiteral("a.関連事業ID = b.運用事業ID"));
    sql.AddWhereString(QStringLiteral("a.関連グループID = c.運用グループID"));
    sql.AddWhereString(QStringLiteral("a.関連事業ID = c.運用事業ID"));
    // The report is matched on group, project and report ID together, because the group and
    // project are part of its identity. The report ID then read from c is the registry's, not the
    // project's own numbering.
    sql.AddWhereString(QStringLiteral("a.関連運用レポートID = c.運用レポートID"));
    sql.AddOrderBy(QStringLiteral("a.順番"));
    if (!eachRow(ASource, taskOfRow, [](TZXSQL& row, TZXUnyoGyomu& task) {
            TZXRelatedUnyoReport* related = readRelatedReport(row, task);
            row.LoadClass(QStringLiteral("運用種別ID"), related->V_UnyoTypeID());
            row.LoadClass(QStringLiteral("レポートID"), related->V_ReportID());
        }))
        return false;

    FacilityScope scope;
    // With both IDs given, the facilities are limited to this project, and self attaches each row
    // to it.
    scope.GroupID = UnyoGroupID();
    scope.ProjectID = UnyoProjectID();
    return LoadFacilities(ASource, scope, self);
}

// TZXUnyoGroupCtrl

TZXUnyoGroupCtrl::TZXUnyoGroupCtrl(TObject* AOwner) : TZXBasic(AOwner)
{
    // These three settings steer LoadFrom and must be filled before it runs: whether to load all
    // detail, an operation type to filter groups by, and the IDs of groups wanted with detail. A
    // null type means no filter, and an empty ID list means no individual detail.
    FLoadAllDetail = KeyInsert(std::make_unique<TZXBoolean>());
    FCUnyoTypeID = KeyInsert(std::make_unique<TZXNumber>());
    FDetailGroupIDs = KeyInsert(std::make_unique<TStringList>());
    FUnyoGroupList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoGroup>()));
}

bool TZXUnyoGroupCtrl::LoadFromDB()
{
    return LoadFrom(TZXUnyoSource::Host());
}

// Fills the group list first and then adds detail as the settings ask. Without detail the groups
// carry just ID and names, so lookups of projects or tasks in them find nothing.
bool TZXUnyoGroupCtrl::LoadFrom(const TZXUnyoSource& ASource, QString* AErrorMsg)
{
    // Copies the text from the Sql object at the moment of failure. A failure of the base load
    // below bypasses it and leaves the caller's message untouched.
    const auto failed = [&] {
        if (AErrorMsg != nullptr)
            *AErrorMsg = ASource.Sql->ErrorMsg();
        return false;
    };
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXSQL& sql = *ASource.Sql;
    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG運用グループ"), QStringLiteral("a"));
    // The subquery keeps each group to one row however many of its projects match. A group with
    // two projects of the wanted type would appear twice with a plain join.
    if (!FCUnyoTypeID->IsNull())
        sql.AddWhereString(QStringLiteral("exists(select * from GROUPWARE.UG運用事業 b where b.運用グループID = "
                                          "a.運用グループID and b.運用種別ID = ") +
                           QString::number(FCUnyoTypeID->Number()) + QStringLiteral(")"));
    sql.AddOrderBy(QStringLiteral("順番"));
    if (!RunSelect(ASource))
        return failed();
    for (; !sql.GetEOF(); sql.Next()) {
        auto* group = static_cast<TZXUnyoGroup*>(FUnyoGroupList->ZXAdd());
        sql.LoadClass(kGroupColumn, group->UnyoGroupID());
        sql.LoadClass(QStringLiteral("運用グループ名"), group->UnyoGroupName());
        sql.LoadClass(QStringLiteral("運用グループ略名"), group->UnyoGroupRyakuName());
    }
    sql.Fin();

    // Starts only after the group cursor is finished, as the detail steps reuse the same Sql
    // object. IDs are compared as text, so the list must hold them in the form GetNumberText
    // gives, and entries matching no loaded group are ignored.
    if (FDetailGroupIDs->Count() > 0) {
        for (int index = 0; index < FUnyoGroupList->Count(); ++index) {
            auto* group = static_cast<TZXUnyoGroup*>(FUnyoGroupList->Items(index));
            if (!FDetailGroupIDs->Strings().contains(group->UnyoGroupID()->GetNumberText()))
                continue;
            // The group's own load, on this load's source.
            if (!group->TZXBasic::LoadFromDB() || !LoadUnyoGroupDetail(nullptr, group, ASource))
                return failed();
        }
    }
    // The list must be complete by now, because the detail rows look for their group in it. Rows
    // of a group that the type filter excluded find no target and are passed over.
    if (FLoadAllDetail->Value() && !LoadUnyoGroupDetail(this, nullptr, ASource))
        return failed();
    return true;
}

// A group whose ID is null never matches, whatever number is asked for.
TZXUnyoGroup* TZXUnyoGroupCtrl::FindUnyoGroup(int AUnyoGroupID) const
{
    for (int index = 0; index < FUnyoGroupList->Count(); ++index) {
        auto* group = static_cast<TZXUnyoGroup*>(FUnyoGroupList->Items(index));
        if (!group->UnyoGroupID()->IsNull() && group->UnyoGroupID()->Number() == AUnyoGroupID)
            return group;
    }
    return nullptr;
}

TZXUnyoProject* TZXUnyoGroupCtrl::FindUnyoProject(int AUnyoGroupID, int AUnyoProjectID) const
{
    const TZXUnyoGroup* group = FindUnyoGroup(AUnyoGroupID);
    return group != nullptr ? group->FindUnyoProject(AUnyoProjectID) : nullptr;
}

// Walks down from group to project to task and gives null as soon as one level is missing, so
// callers need to test only the final result.
TZXUnyoGyomu* TZXUnyoGroupCtrl::FindUnyoGyomu(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const
{
    const TZXUnyoProject* project = FindUnyoProject(AUnyoGroupID, AUnyoProjectID);
    return project != nullptr ? project->FindUnyoGyomu(AUnyoGyomuID) : nullptr;
}

TZXUnyoReport* TZXUnyoGroupCtrl::FindUnyoReport(int AUnyoGroupID, int AUnyoProjectID, int AUnyoReportID) const
{
    const TZXUnyoProject* project = FindUnyoProject(AUnyoGroupID, AUnyoProjectID);
    return project != nullptr ? project->FindUnyoReport(AUnyoReportID) : nullptr;
}

// Follows the task's first relation marked as main. The relation carries its own group and project
// IDs, so the report may belong to another project than the task. If that report is not loaded the
// result is null, and later relations are not tried.
TZXUnyoReport* TZXUnyoGroupCtrl::FindMainUnyoReport(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const
{
    const TZXUnyoGyomu* task = FindUnyoGyomu(AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID);
    if (task == nullptr)
        return nullptr;
    for (int index = 0; index < task->RelatedUnyoReportList()->Count(); ++index) {
        const auto* related = zx::zx_cast<TZXRelatedUnyoReport>(task->RelatedUnyoReportList()->Items(index));
        if (related != nullptr && related->MainReport()->Value())
            return FindUnyoReport(related->UnyoGroupID()->Number(), related->UnyoProjectID()->Number(),
                                  related->UnyoReportID()->Number());
    }
    return nullptr;
}

TZXUnyoRoomGroup* TZXUnyoGroupCtrl::FindRoomGroup(int AUnyoGroupID, int AUnyoProjectID, int ARoomGroupID) const
{
    const TZXUnyoProject* project = FindUnyoProject(AUnyoGroupID, AUnyoProjectID);
    return project != nullptr ? project->FindRoomGroup(ARoomGroupID) : nullptr;
}

// Prefers a project whose type is not 20 and ends at the first one. Type 20 is only remembered as
// a fallback, and a later fallback overwrites an earlier one: with groups giving types 20, 20 and
// 10 the third wins, and without the third the second does. If nothing is found, both output
// values stay as they were.
bool TZXUnyoGroupCtrl::GetUnyoIDByKikan(int AKikanID, int& AUnyoGroupID, int& AUnyoProjectID) const
{
    bool found = false;
    for (int index = 0; index < FUnyoGroupList->Count(); ++index) {
        const auto* group = static_cast<const TZXUnyoGroup*>(FUnyoGroupList->Items(index));
        const TZXUnyoProject* project = group->FindProjectByKikan(AKikanID);
        if (project == nullptr)
            continue;
        AUnyoGroupID = group->UnyoGroupID()->Number();
        AUnyoProjectID = project->UnyoProjectID()->Number();
        if (project->UnyoTypeID()->Number() != 20)
            return true;
        found = true;
    }
    return found;
}

// Builds as much of the path as can be resolved. With separator "/" a known task gives
// "group/project/task", an unknown task "group/project", an unknown project just "group", and an
// unknown group an empty string. Group and project use their short names, the task its full name.
QString TZXUnyoGroupCtrl::GetUnyoPathName(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID,
                                          const QString& ASeparator) const
{
    const TZXUnyoGroup* group = FindUnyoGroup(AUnyoGroupID);
    if (group == nullptr)
        return QString();
    QString path = group->UnyoGroupRyakuName()->Text();
    const TZXUnyoProject* project = group->FindUnyoProject(AUnyoProjectID);
    if (project == nullptr)
        return path;
    path += ASeparator + project->UnyoProjectRyakuName()->Text();
    if (const TZXUnyoGyomu* task = project->FindUnyoGyomu(AUnyoGyomuID))
        path += ASeparator + task->UnyoGyomuName()->Text();
    return path;
}

// Returns the first match in list order when several tasks run the same program. Unknown projects
// and programs both give an empty string.
QString TZXUnyoGroupCtrl::GetUnyoGyomuIDByProgram(int AUnyoGroupID, int AUnyoProjectID, int AProgramID) const
{
    const TZXUnyoProject* project = FindUnyoProject(AUnyoGroupID, AUnyoProjectID);
    if (project == nullptr)
        return QString();
    for (int index = 0; index < project->UnyoGyomuList()->Count(); ++index) {
        const auto* task = static_cast<const TZXUnyoGyomu*>(project->UnyoGyomuList()->Items(index));
        if (!task->ProgramID()->IsNull() && task->ProgramID()->Number() == AProgramID)
            return task->UnyoGyomuID()->GetNumberText();
    }
    return QString();
}

namespace {

// The ID text of the project's first task whose text member equals AValue.
QString taskIDWhere(const TZXUnyoProject* AProject, TZXText* (TZXUnyoGyomu::*AMember)() const, const QString& AValue)
{
    // Accepting null here lets the callers pass the result of FindUnyoProject straight in.
    if (AProject == nullptr)
        return QString();
    for (int index = 0; index < AProject->UnyoGyomuList()->Count(); ++index) {
        const auto* task = static_cast<const TZXUnyoGyomu*>(AProject->UnyoGyomuList()->Items(index));
        if ((task->*AMember)()->Text() == AValue)
            return task->UnyoGyomuID()->GetNumberText();
    }
    return QString();
}

} // namespace

QString TZXUnyoGroupCtrl::GetUnyoGyomuIDByProgramUID(int AUnyoGroupID, int AUnyoProjectID,
                                                     const QString& AProgramUID) const
{
    return taskIDWhere(FindUnyoProject(AUnyoGroupID, AUnyoProjectID), &TZXUnyoGyomu::V_ProgramUID, AProgramUID);
}

QString TZXUnyoGroupCtrl::GetUnyoGyomuIDByUID(int AUnyoGroupID, int AUnyoProjectID,
                                              const QString& AUnyoGyomuUID) const
{
    // An empty key names no task, however many tasks have none.
    if (AUnyoGyomuUID.isEmpty())
        return QString();
    return taskIDWhere(FindUnyoProject(AUnyoGroupID, AUnyoProjectID), &TZXUnyoGyomu::UnyoGyomuUID, AUnyoGyomuUID);
}

// Relies on both loads adding versions in descending order: for versions 3, 2 and 1 the first
// entry is 3. An unknown task and a task without versions both give an empty string.
QString TZXUnyoGroupCtrl::GetLatestEnvVersion(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID) const
{
    const TZXUnyoGyomu* task = FindUnyoGyomu(AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID);
    if (task == nullptr || task->GyomuEnvVersionList()->Count() == 0)
        return QString();
    const auto* newest = static_cast<const TZXCustomProgramEnv*>(task->GyomuEnvVersionList()->Items(0));
    return newest->ZXOpenKey()->ZXEnvVersion()->GetNumberText();
}

// Searches groups and then their projects in list order and stops at the first project of type 10.
// Only groups loaded with detail have projects to examine. The output values are written only when
// it returns true.
bool TZXUnyoGroupCtrl::FindType10Project(int& AUnyoGroupID, int& AUnyoProjectID) const
{
    for (int g = 0; g < FUnyoGroupList->Count(); ++g) {
        const auto* group = static_cast<const TZXUnyoGroup*>(FUnyoGroupList->Items(g));
        for (int p = 0; p < group->UnyoProjectList()->Count(); ++p) {
            const auto* project = static_cast<const TZXUnyoProject*>(group->UnyoProjectList()->Items(p));
            if (!project->UnyoTypeID()->IsNull() && project->UnyoTypeID()->Number() == 10) {
                AUnyoGroupID = group->UnyoGroupID()->Number();
                AUnyoProjectID = project->UnyoProjectID()->Number();
                return true;
            }
        }
    }
    return false;
}
