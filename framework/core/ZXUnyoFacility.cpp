// The facility rows of a project: loading (for one project or for many at once) and
// saving.

#include "framework/core/ZXUnyoLoad.h"

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"
#include "framework/core/FuncParam.h"

namespace zx::unyo {

namespace {

const QString kGroupColumn = QStringLiteral("運用グループID");
const QString kProjectColumn = QStringLiteral("運用事業ID");
// Boolean columns hold "1" for false and "2" for true. LoadBoolean is given only kTrue,
// SaveBoolean takes both with kFalse first; swapping them there would store each flag inverted.
const QString kTrue = QStringLiteral("2");
const QString kFalse = QStringLiteral("1");
const QString kFloorSuffix = QStringLiteral("階");

// Runs the step's select and hands each row with its project to the reader; rows of no
// known project are skipped.
bool eachRow(const TZXUnyoSource& source, const ProjectResolver& resolve,
             const std::function<void(TZXSQL&, TZXUnyoProject&)>& read)
{
    // The caller has already built the select in this same statement object, so it is only run
    // here. The reader gets the object standing on the current row and must not start another
    // statement on it, or the loop would lose its rows.
    TZXSQL& sql = *source.Sql;
    if (!RunSelect(source))
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        // A bulk load returns the rows of several projects in one result, so the resolver is asked
        // again for each row.
        if (TZXUnyoProject* project = resolve(sql))
            read(sql, *project);
    }
    sql.Fin();
    return true;
}

// The room's own columns come with a.*, the group's name and floor number by a join over all three
// keys. It is an inner join, so a room whose group row is missing is not loaded.
bool loadRooms(const TZXUnyoSource& source, const FacilityScope& scope, const ProjectResolver& resolve)
{
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG居室情報"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG居室グループ"), QStringLiteral("b"));
    sql.AddField(QStringLiteral("a.*,b.居室グループ名,b.フロア数"));
    AddScopeConditions(sql, QStringLiteral("a."), scope.GroupID, scope.ProjectID);
    sql.AddWhereString(QStringLiteral("a.運用グループID = b.運用グループID"));
    sql.AddWhereString(QStringLiteral("a.運用事業ID = b.運用事業ID"));
    sql.AddWhereString(QStringLiteral("a.居室グループID = b.居室グループID"));
    // Groups sort first, then the rooms inside each group. SaveFacilities numbers rooms by list
    // position across the whole project, so two groups with rooms 1, 2 and 1, 2 are written back
    // as 1 to 4 and still load in the same order.
    sql.AddOrderBy(QStringLiteral("b.順番, a.順番"));
    return eachRow(source, resolve, [](TZXSQL& row, TZXUnyoProject& project) {
        // The cast is unchecked and holds because the project's constructor creates this list with
        // TZXUnyoRoom as its item class. The casts in the other readers depend on their lists in
        // the same way.
        auto* room = static_cast<TZXUnyoRoom*>(project.RoomList()->ZXAdd());
        row.LoadClass(QStringLiteral("居室ID"), room->RoomID());
        row.LoadClass(QStringLiteral("居室名"), room->RoomName());
        row.LoadClass(QStringLiteral("居住環境区分"), room->KyojyuKankyoKbn());
        row.LoadClass(QStringLiteral("居室グループID"), room->RoomGroupID());
        row.LoadClass(QStringLiteral("居室グループ名"), room->V_RoomGroupName());
        row.LoadClass(QStringLiteral("フロア数"), room->V_FloorNumber());
        // Floor number 3 gives the name 3階. Without a floor number the name is left unset instead
        // of becoming a bare suffix.
        if (!room->V_FloorNumber()->IsNull())
            room->V_FloorName()->SetText(room->V_FloorNumber()->GetNumberText() + kFloorSuffix);
        row.LoadClass(QStringLiteral("運用区分ID"), room->UnyoKbnID());
        row.LoadClass(QStringLiteral("連携コード"), room->LinkKey());
    });
}

// Groups are read on their own and not collected from the rooms, so a group that has no rooms yet
// is loaded too.
bool loadRoomGroups(const TZXUnyoSource& source, const FacilityScope& scope, const ProjectResolver& resolve)
{
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG居室グループ"));
    AddScopeConditions(sql, QString(), scope.GroupID, scope.ProjectID);
    sql.AddOrderBy(QStringLiteral("順番"));
    return eachRow(source, resolve, [](TZXSQL& row, TZXUnyoProject& project) {
        auto* group = static_cast<TZXUnyoRoomGroup*>(project.RoomGroupList()->ZXAdd());
        row.LoadClass(QStringLiteral("居室グループID"), group->RoomGroupID());
        row.LoadClass(QStringLiteral("居室グループ名"), group->RoomGroupName());
        row.LoadClass(QStringLiteral("フロア数"), group->FloorNumber());
    });
}

bool loadFloors(const TZXUnyoSource& source, const FacilityScope& scope, const ProjectResolver& resolve)
{
    TZXSQL& sql = *source.Sql;
    // The same columns form the select list and the grouping, so room groups on floors 1, 2 and 2
    // give the two entries 1 and 2. In a bulk load the group ID is added, as the row must name its
    // owner and equal project IDs of different groups must not be merged.
    const QString columns = scope.Bulk ? QStringLiteral("フロア数,運用グループID,運用事業ID")
                                       : QStringLiteral("フロア数,運用事業ID");
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG居室グループ"));
    sql.AddField(columns);
    AddScopeConditions(sql, QString(), scope.GroupID, scope.ProjectID);
    sql.AddGroupBy(columns);
    sql.AddOrderBy(QStringLiteral("フロア数"));
    return eachRow(source, resolve, [](TZXSQL& row, TZXUnyoProject& project) {
        const QString floor = row.LoadString(QStringLiteral("フロア数"));
        // Room groups without a floor number are grouped into one row with an empty floor, which
        // gets no entry.
        if (floor.isEmpty())
            return;
        auto* entry = static_cast<TZXCodeName*>(project.V_FloorList()->ZXAdd());
        entry->Code()->SetText(floor);
        entry->Name()->SetText(floor + kFloorSuffix);
    });
}

bool loadRoomSantei(const TZXUnyoSource& source, const FacilityScope& scope, const ProjectResolver& resolve)
{
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG居室算定項目"));
    AddScopeConditions(sql, QString(), scope.GroupID, scope.ProjectID);
    // SaveFacilities stores no position for these items, so their order comes from the IDs alone.
    // A bulk load sorts by project first.
    sql.AddOrderBy(scope.Bulk ? QStringLiteral("運用事業ID, 事業所ID, 社会資源ID, 算定項目ID")
                              : QStringLiteral("事業所ID, 社会資源ID, 算定項目ID"));
    return eachRow(source, resolve, [](TZXSQL& row, TZXUnyoProject& project) {
        auto* santei = static_cast<TZXUnyoRoomSantei*>(project.RoomSanteiList()->ZXAdd());
        row.LoadClass(QStringLiteral("居室算定ID"), santei->RoomSanteiID());
        row.LoadClass(QStringLiteral("事業所ID"), santei->JigyosyoID());
        row.LoadClass(QStringLiteral("社会資源ID"), santei->SigenID());
        row.LoadClass(QStringLiteral("算定項目ID"), santei->SanteiID());
        row.LoadBoolean(QStringLiteral("転室日算定有無"), santei->TensituSanteiUmu(), kTrue);
        row.LoadBoolean(QStringLiteral("空床日算定有無"), santei->KusyoSanteiUmu(), kTrue);
    });
}

// The rows go into the items already held by the project's RoomSanteiList, not into a list of the
// project itself, so loadRoomSantei must have run before.
bool loadTargetRooms(const TZXUnyoSource& source, const FacilityScope& scope, const ProjectResolver& resolve)
{
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG居室算定対象居室"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG居室グループ"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG居室情報"), QStringLiteral("c"));
    // In a bulk load the two key columns are selected as well, because each row then has to tell
    // which project it belongs to.
    sql.AddField(scope.Bulk ? QStringLiteral("a.運用グループID,a.運用事業ID,a.居室算定ID,a.居室ID")
                            : QStringLiteral("a.居室算定ID,a.居室ID"));
    AddScopeConditions(sql, QStringLiteral("a."), scope.GroupID, scope.ProjectID);
    // The joins lead from the target row to its room and from there to the room's group, whose
    // floor and position are needed for sorting. Both are inner joins, so a target whose room or
    // group row is gone drops out.
    sql.AddWhereString(QStringLiteral("a.運用グループID = c.運用グループID"));
    sql.AddWhereString(QStringLiteral("a.運用事業ID = c.運用事業ID"));
    sql.AddWhereString(QStringLiteral("a.居室ID = c.居室ID"));
    sql.AddWhereString(QStringLiteral("c.運用グループID = b.運用グループID"));
    sql.AddWhereString(QStringLiteral("c.運用事業ID = b.運用事業ID"));
    sql.AddWhereString(QStringLiteral("c.居室グループID = b.居室グループID"));
    if (scope.Bulk)
        sql.AddOrderBy(QStringLiteral("a.運用グループID"));
    sql.AddOrderBy(scope.Bulk ? QStringLiteral("a.運用事業ID, a.居室算定ID, b.フロア数, b.順番, c.順番")
                              : QStringLiteral("a.居室算定ID, b.フロア数, b.順番, c.順番"));
    return eachRow(source, resolve, [](TZXSQL& row, TZXUnyoProject& project) {
        TZXUnyoRoomSantei* santei = project.FindRoomSantei(row.LoadInteger(QStringLiteral("居室算定ID")));
        // Leaves the reader for this row only; a target whose item is not in the list is passed
        // over and the load goes on.
        if (santei == nullptr)
            return;
        auto* target = static_cast<TZXUnyoTaisyoRoom*>(santei->TaisyoRoomList()->ZXAdd());
        row.LoadClass(QStringLiteral("居室ID"), target->RoomID());
    });
}

bool loadMealKinds(const TZXUnyoSource& source, const FacilityScope& scope, const ProjectResolver& resolve)
{
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG食事区分"));
    AddScopeConditions(sql, QString(), scope.GroupID, scope.ProjectID);
    // The position is the one SaveFacilities wrote from the list, so the kinds come back in the
    // order they were saved in.
    sql.AddOrderBy(QStringLiteral("順番"));
    return eachRow(source, resolve, [](TZXSQL& row, TZXUnyoProject& project) {
        auto* kind = static_cast<TZXUnyoMealKbn*>(project.MealKbnList()->ZXAdd());
        row.LoadClass(QStringLiteral("食事区分ID"), kind->MealKbnID());
        row.LoadClass(QStringLiteral("食事区分名"), kind->MealKbnName());
    });
}

bool loadMealSantei(const TZXUnyoSource& source, const FacilityScope& scope, const ProjectResolver& resolve)
{
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG食事算定項目"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG食事区分"), QStringLiteral("b"));
    // Only the columns of a are selected. The meal kind is joined for its position, and its
    // equally named key columns stay out of the lookup by column name.
    sql.AddField(QStringLiteral("a.*"));
    AddScopeConditions(sql, QStringLiteral("a."), scope.GroupID, scope.ProjectID);
    // The (+) is Oracle's outer join: an item whose meal kind has no row is still loaded. Its b.順番
    // is then null, and Oracle puts nulls last in ascending order.
    sql.AddWhereString(QStringLiteral("a.運用グループID = b.運用グループID(+)"));
    sql.AddWhereString(QStringLiteral("a.運用事業ID = b.運用事業ID(+)"));
    sql.AddWhereString(QStringLiteral("a.食事区分ID = b.食事区分ID(+)"));
    sql.AddOrderBy(QStringLiteral("b.順番, a.事業所ID, a.社会資源ID, a.算定項目ID"));
    return eachRow(source, resolve, [](TZXSQL& row, TZXUnyoProject& project) {
        auto* santei = static_cast<TZXUnyoMealSantei*>(project.MealSanteiList()->ZXAdd());
        row.LoadClass(QStringLiteral("食事算定ID"), santei->MealSanteiID());
        row.LoadClass(QStringLiteral("食事区分ID"), santei->MealKbnID());
        row.LoadClass(QStringLiteral("関連摂食区分"), santei->RelatedSessyokuKbn());
        row.LoadClass(QStringLiteral("事業所ID"), santei->JigyosyoID());
        row.LoadClass(QStringLiteral("社会資源ID"), santei->SigenID());
        row.LoadClass(QStringLiteral("算定項目ID"), santei->SanteiID());
    });
}

bool loadCapacities(const TZXUnyoSource& source, const FacilityScope& scope, const ProjectResolver& resolve)
{
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.UG定員数詳細"));
    AddScopeConditions(sql, QString(), scope.GroupID, scope.ProjectID);
    sql.AddOrderBy(QStringLiteral("順番"));
    return eachRow(source, resolve, [](TZXSQL& row, TZXUnyoProject& project) {
        auto* detail = static_cast<TZXDetailCapacity*>(project.DetailCapacityList()->ZXAdd());
        row.LoadClass(QStringLiteral("SEQNO"), detail->SEQNO());
        row.LoadClass(QStringLiteral("定員数"), detail->Capacity());
        // The whole list of IDs sits in one column and is read into the string list in a single
        // call.
        row.LoadClass(QStringLiteral("サービス機関IDS"), detail->KikanList());
        row.LoadClass(QStringLiteral("運用サービス名"), detail->UnyoServiceName());
    });
}

} // namespace

bool RunSelect(const TZXUnyoSource& ASource)
{
    // Silent decides only which way the select is run. The outcome is read from Error() in both
    // cases, so callers need not know which was used.
    if (ASource.Silent)
        ASource.Sql->RunSilent();
    else
        ASource.Sql->Run();
    return !ASource.Sql->Error();
}

// A null pointer leaves out its condition and so widens the select: without a project ID it covers
// all projects of the group, and without both IDs the rows of all groups.
void AddScopeConditions(TZXSQL& ASql, const QString& AAliasPrefix, const TZXNumber* AGroupID,
                        const TZXNumber* AProjectID)
{
    // The alias goes before the column but not into the bind name: with the prefix a. the text is
    // a.運用グループID = :運用グループID. Joined tables share this column name, so a join needs the prefix to
    // stay unambiguous.
    if (AGroupID != nullptr)
        ASql.AddWhere(AAliasPrefix + kGroupColumn + QStringLiteral(" = :") + kGroupColumn, kGroupColumn, AGroupID);
    if (AProjectID != nullptr)
        ASql.AddWhere(AAliasPrefix + kProjectColumn + QStringLiteral(" = :") + kProjectColumn, kProjectColumn,
                      AProjectID);
}

bool LoadFacilities(const TZXUnyoSource& ASource, const FacilityScope& AScope, const ProjectResolver& AResolve)
{
    // The chain stops at the first step that fails, and rows read up to then stay in the projects.
    // loadTargetRooms has to stay behind loadRoomSantei; the other steps do not depend on each
    // other. No step empties a list, so a project that already holds facility rows would get them
    // twice.
    return loadRooms(ASource, AScope, AResolve) && loadRoomGroups(ASource, AScope, AResolve) &&
           loadFloors(ASource, AScope, AResolve) && loadRoomSantei(ASource, AScope, AResolve) &&
           loadTargetRooms(ASource, AScope, AResolve) && loadMealKinds(ASource, AScope, AResolve) &&
           loadMealSantei(ASource, AScope, AResolve) && loadCapacities(ASource, AScope, AResolve);
}

} // namespace zx::unyo

using namespace zx::unyo;

// Writes by insert only, so the project's earlier facility rows must be gone and its ID must be
// final, as each row carries it. SaveToDB calls this as its last step. The floor list and the
// rooms' V_ fields are not written, because loading derives them again from the room groups.
bool TZXUnyoProject::SaveFacilities()
{
    TZXSQL& sql = ZXS();
    db::Query* query = gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
    // Begins a new insert and fills the two key columns that the facility tables share, so each
    // block below adds only its own columns.
    const auto start = [&](const char* table) {
        sql.Ini(query, rmInsert);
        sql.AddTable(QString::fromUtf8(table));
        sql.SaveClass(QStringLiteral("運用グループID"), UnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), UnyoProjectID());
    };
    // Gives true on success. A false ends the save at that row; the rows inserted before it are
    // not undone here.
    const auto run = [&] {
        sql.Run();
        return !sql.Error();
    };

    for (int k = 0; k < RoomGroupList()->Count(); ++k) {
        const auto* group = static_cast<const TZXUnyoRoomGroup*>(RoomGroupList()->Items(k));
        start("GROUPWARE.UG居室グループ");
        sql.SaveClass(QStringLiteral("居室グループID"), group->RoomGroupID());
        sql.SaveClass(QStringLiteral("居室グループ名"), group->RoomGroupName());
        sql.SaveClass(QStringLiteral("フロア数"), group->FloorNumber());
        // The index counts from 0 and the stored position from 1. Moving a group in the list
        // changes this column only, its ID stays the same.
        sql.SaveInteger(QStringLiteral("順番"), k + 1);
        if (!run())
            return false;
    }
    for (int l = 0; l < RoomList()->Count(); ++l) {
        const auto* room = static_cast<const TZXUnyoRoom*>(RoomList()->Items(l));
        start("GROUPWARE.UG居室情報");
        sql.SaveClass(QStringLiteral("居室ID"), room->RoomID());
        sql.SaveClass(QStringLiteral("居室名"), room->RoomName());
        sql.SaveClass(QStringLiteral("居住環境区分"), room->KyojyuKankyoKbn());
        sql.SaveClass(QStringLiteral("居室グループID"), room->RoomGroupID());
        sql.SaveInteger(QStringLiteral("順番"), l + 1);
        sql.SaveClass(QStringLiteral("運用区分ID"), room->UnyoKbnID());
        sql.SaveClass(QStringLiteral("連携コード"), room->LinkKey());
        if (!run())
            return false;
    }
    for (int s = 0; s < RoomSanteiList()->Count(); ++s) {
        const auto* santei = static_cast<const TZXUnyoRoomSantei*>(RoomSanteiList()->Items(s));
        start("GROUPWARE.UG居室算定項目");
        sql.SaveClass(QStringLiteral("居室算定ID"), santei->RoomSanteiID());
        sql.SaveClass(QStringLiteral("事業所ID"), santei->JigyosyoID());
        sql.SaveClass(QStringLiteral("社会資源ID"), santei->SigenID());
        sql.SaveClass(QStringLiteral("算定項目ID"), santei->SanteiID());
        sql.SaveBoolean(QStringLiteral("転室日算定有無"), santei->TensituSanteiUmu(), kFalse, kTrue);
        sql.SaveBoolean(QStringLiteral("空床日算定有無"), santei->KusyoSanteiUmu(), kFalse, kTrue);
        if (!run())
            return false;
        // The target rooms are written inside the loop of their item because each row needs the
        // item's ID; loading uses that ID to find the item again.
        for (int t = 0; t < santei->TaisyoRoomList()->Count(); ++t) {
            const auto* target = static_cast<const TZXUnyoTaisyoRoom*>(santei->TaisyoRoomList()->Items(t));
            start("GROUPWARE.UG居室算定対象居室");
            sql.SaveClass(QStringLiteral("居室算定ID"), santei->RoomSanteiID());
            sql.SaveClass(QStringLiteral("居室ID"), target->RoomID());
            if (!run())
                return false;
        }
    }
    for (int c = 0; c < MealKbnList()->Count(); ++c) {
        const auto* kind = static_cast<const TZXUnyoMealKbn*>(MealKbnList()->Items(c));
        start("GROUPWARE.UG食事区分");
        sql.SaveClass(QStringLiteral("食事区分ID"), kind->MealKbnID());
        sql.SaveClass(QStringLiteral("食事区分名"), kind->MealKbnName());
        sql.SaveInteger(QStringLiteral("順番"), c + 1);
        if (!run())
            return false;
    }
    // No position is stored here. Loading sorts by the meal kind's position and then by the IDs,
    // so an order given to this list by hand does not survive a save.
    for (int m = 0; m < MealSanteiList()->Count(); ++m) {
        const auto* santei = static_cast<const TZXUnyoMealSantei*>(MealSanteiList()->Items(m));
        start("GROUPWARE.UG食事算定項目");
        sql.SaveClass(QStringLiteral("食事算定ID"), santei->MealSanteiID());
        sql.SaveClass(QStringLiteral("食事区分ID"), santei->MealKbnID());
        sql.SaveClass(QStringLiteral("関連摂食区分"), santei->RelatedSessyokuKbn());
        sql.SaveClass(QStringLiteral("事業所ID"), santei->JigyosyoID());
        sql.SaveClass(QStringLiteral("社会資源ID"), santei->SigenID());
        sql.SaveClass(QStringLiteral("算定項目ID"), santei->SanteiID());
        if (!run())
            return false;
    }
    for (int f = 0; f < DetailCapacityList()->Count(); ++f) {
        const auto* detail = static_cast<const TZXDetailCapacity*>(DetailCapacityList()->Items(f));
        start("GROUPWARE.UG定員数詳細");
        // SEQNO identifies the entry and is what FindDetailCapacity searches by, while 順番 only
        // records its place in the list.
        sql.SaveClass(QStringLiteral("SEQNO"), detail->SEQNO());
        sql.SaveClass(QStringLiteral("定員数"), detail->Capacity());
        sql.SaveClass(QStringLiteral("サービス機関IDS"), detail->KikanList());
        sql.SaveClass(QStringLiteral("運用サービス名"), detail->UnyoServiceName());
        sql.SaveInteger(QStringLiteral("順番"), f + 1);
        if (!run())
            return false;
    }
    // Also reached when all the lists are empty: no insert runs then, and that counts as success.
    return true;
}
