/*
 * Loads, saves and deletes the roles of a scope together with the care-record items assigned to
 * them. The scope is the open key's business, its whole group, or every group, as the two key
 * flags choose; AddScope applies it to load and delete, and the record guard repeats the same
 * choice. A load queues two reads, the second of which hangs its items on the roles created by the
 * first. Saving only inserts, so the old rows of the scope must be deleted beforehand.
 */
#include "framework/system/ZXUnyoRole.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXReadTogether.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"
#include "framework/core/FuncParam.h"
#include "platform/db/Query.h"

#include <QStringList>

#include <algorithm>
#include <vector>

ZX_REGISTER_CLASS(TZXUnyoRoleCKKomoku, TZXBasic)
ZX_REGISTER_CLASS(TZXUnyoRole, TZXBasic)
ZX_REGISTER_CLASS(TZXUnyoRoleView, TZXBasic)

namespace {

const QString kRoleTable = QStringLiteral("GROUPWARE.UG役割");
const QString kRoleItemTable = QStringLiteral("GROUPWARE.UG役割ケア記録項目");

// One role-item row: the role's group, business and ID with the item.
void insertRoleItem(TZXSQL& ASql, const TZXUnyoRole& ARole, int ACKKomokuID)
{
    // The key is the role's own, not the view's: in a wider scope the roles of one list can belong
    // to different groups and businesses. A failure is left on ASql for the caller to test.
    const TZXOpenKey* key = ARole.ZXOpenKey();
    ASql.Ini(gFuncParam->clQuery1, rmInsert);
    ASql.AddTable(kRoleItemTable);
    ASql.SaveClass(QStringLiteral("運用グループID"), key->ZXUnyoGroupID());
    ASql.SaveClass(QStringLiteral("運用事業ID"), key->ZXUnyoProjectID());
    ASql.SaveClass(QStringLiteral("役割ID"), ARole.RoleID());
    ASql.SaveInteger(QStringLiteral("ケア記録項目ID"), ACKKomokuID);
    ASql.Run();
}

} // namespace

TZXUnyoRoleCKKomoku::TZXUnyoRoleCKKomoku(TObject* AOwner) : TZXBasic(AOwner)
{
    FCKKomokuID = MemberInsert(std::make_unique<TZXNumber>());
}

TZXUnyoRole::TZXUnyoRole(TObject* AOwner) : TZXBasic(AOwner)
{
    FRoleID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FRoleID->SetListAutoSetType(laCode);
    // Numbered on saving, so a new role has a null ID until SaveToDB asks for the number, and
    // creating roles during a load takes none.
    AutoNumberInsert(FRoleID, atSaving);
    FRoleName = MemberInsert(std::make_unique<TZXText>());
    FRoleName->SetListAutoSetType(laName);
    FSyokuinSyozokuID = MemberInsert(std::make_unique<TZXNumber>());
    FCKKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoRoleCKKomoku>()));
}

TZXUnyoRoleCKKomoku* TZXUnyoRole::CKKomoku(int Index) const
{
    return zx::zx_cast<TZXUnyoRoleCKKomoku>(FCKKomokuList->Items(Index));
}

// Gives the assigned items in a form that does not depend on list order, so roles with the same
// items give equal texts. Items 12, 3, null, 3 become "3,12", and an empty list gives an empty
// text.
QString TZXUnyoRole::CKKomokuIDText() const
{
    std::vector<int> ids;
    for (int index = 0; index < FCKKomokuList->Count(); ++index)
        if (const TZXNumber* id = CKKomoku(index)->CKKomokuID(); !id->IsNull())
            ids.push_back(id->Number());
    // Sorting must come first, since std::unique removes just neighbouring duplicates. The order
    // is numeric, which puts 3 before 12.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    QStringList texts;
    for (const int id : ids)
        texts << QString::number(id);
    return texts.join(QLatin1Char(','));
}

// Writes the database row alone; CKKomokuList is not changed. The role must already have its ID,
// because nothing is numbered here.
bool TZXUnyoRole::InsertCKKomoku(int ACKKomokuID) const
{
    TZXSQL& sql = ZXS();
    insertRoleItem(sql, *this, ACKKomokuID);
    return !sql.Error();
}

TZXUnyoRoleView::TZXUnyoRoleView(TObject* AOwner) : TZXBasic(AOwner)
{
    FCIsAllUnyoProject = KeyInsert(std::make_unique<TZXBoolean>());
    FCIsAllUnyoGroup = KeyInsert(std::make_unique<TZXBoolean>());
    FRoleList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoRole>()));
    // The roles and their items of the scope (AddScope), rewritten whole by every save.
    const auto inScope = [this](const QString& ATable) {
        // A null pointer stands for no restriction on the column. These two functions must choose
        // as AddScope does, or the guard would compare other rows than those loaded and deleted.
        // They read the flags when called, so flags set after construction count.
        const TZXGuardedRows::KeyValue group = [this]() -> const TObject* {
            return FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID();
        };
        const TZXGuardedRows::KeyValue project = [this]() -> const TObject* {
            return FCIsAllUnyoGroup->Value() || FCIsAllUnyoProject->Value() ? nullptr : ZXOpenKey()->ZXUnyoProjectID();
        };
        return TZXGuardedRows{ATable, {{QStringLiteral("運用グループID"), group}, {QStringLiteral("運用事業ID"), project}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(inScope(kRoleTable), {inScope(kRoleItemTable)}));
}

TZXUnyoRole* TZXUnyoRoleView::Role(int Index) const
{
    return zx::zx_cast<TZXUnyoRole>(FRoleList->Items(Index));
}

// Compares group, business and role ID together, so role 1 of business 2 and role 1 of business 3
// stay apart when the scope spans businesses. A role not yet numbered is not found.
TZXUnyoRole* TZXUnyoRoleView::GetRole(int AUnyoGroupID, int AUnyoProjectID, int ARoleID) const
{
    for (int i = 0; i < FRoleList->Count(); ++i) {
        TZXUnyoRole* role = Role(i);
        const TZXOpenKey* key = role->ZXOpenKey();
        if (key->ZXUnyoGroupID()->Number() == AUnyoGroupID && key->ZXUnyoProjectID()->Number() == AUnyoProjectID &&
            !role->RoleID()->IsNull() && role->RoleID()->Number() == ARoleID)
            return role;
    }
    return nullptr;
}

// The all-groups flag wins and makes the business flag irrelevant. AAlias carries its own dot, as
// in "a."; it is needed in the joined select, where more than one table has the business column.
void TZXUnyoRoleView::AddScope(TZXSQL& ASql, const QString& AAlias) const
{
    if (FCIsAllUnyoGroup->Value())
        return;
    ASql.AddWhere(AAlias + QStringLiteral("運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"),
                  ZXOpenKey()->ZXUnyoGroupID());
    if (!FCIsAllUnyoProject->Value())
        ASql.AddWhere(AAlias + QStringLiteral("運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                      ZXOpenKey()->ZXUnyoProjectID());
}

bool TZXUnyoRoleView::LoadFromDB()
{
    TZXReadTogether reads(gFuncParam->clQuery1);
    return AddLoadTo(reads) && reads.RunEachAlone();
}

// Queues the reads without running them: true means they were added, and RoleList is filled when
// AReads runs. The queued functions capture this view, so it must still exist then. The base load
// is called by its qualified name because a plain virtual call would come back here through
// LoadFromDB.
bool TZXUnyoRoleView::AddLoadTo(TZXReadTogether& AReads)
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // Has to be added before the item read, whose rows look up the roles created here.
    AReads.Add(
        [this](TZXSQL& sql) {
            sql.AddTable(kRoleTable);
            AddScope(sql, QString());
            sql.AddOrderBy(QStringLiteral("運用グループID, 運用事業ID, 順番"));
        },
        [this](TZXSQL& sql) {
            for (; !sql.GetEOF(); sql.Next()) {
                auto* role = zx::zx_cast<TZXUnyoRole>(FRoleList->ZXAdd());
                // The view's key is assigned first and the row's group and business then replace
                // those two parts. The other way round, the assignment would overwrite what the
                // row gave.
                role->OpenKeyAssign(ZXOpenKey());
                sql.LoadClass(QStringLiteral("運用グループID"), role->ZXOpenKey()->ZXUnyoGroupID());
                sql.LoadClass(QStringLiteral("運用事業ID"), role->ZXOpenKey()->ZXUnyoProjectID());
                sql.LoadClass(QStringLiteral("役割ID"), role->RoleID());
                sql.LoadClass(QStringLiteral("役割名"), role->RoleName());
                sql.LoadClass(QStringLiteral("職員所属ID"), role->SyokuinSyozokuID());
            }
            return true;
        });
    // Only items the care-record master still holds; their classification may be gone.
    AReads.Add(
        [this](TZXSQL& sql) {
            sql.AddField(QStringLiteral("a.運用グループID, a.運用事業ID, a.役割ID, a.ケア記録項目ID"));
            sql.AddTable(kRoleItemTable, QStringLiteral("a"));
            sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("b"));
            sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録分類"), QStringLiteral("c"));
            AddScope(sql, QStringLiteral("a."));
            sql.AddWhereString(QStringLiteral("a.運用グループID = b.運用ID"));
            sql.AddWhereString(QStringLiteral("a.運用事業ID = b.運用事業ID"));
            sql.AddWhereString(QStringLiteral("a.ケア記録項目ID = b.ケア記録項目ID"));
            // Each condition on c needs its outer-join mark. Without it on one of them, items
            // whose classification is gone would drop out.
            sql.AddWhereString(QStringLiteral("b.運用ID = c.運用ID(+)"));
            sql.AddWhereString(QStringLiteral("b.運用事業ID = c.運用事業ID(+)"));
            sql.AddWhereString(QStringLiteral("b.ケア記録分類ID = c.ケア記録分類ID(+)"));
            // Classification order comes before item order. Oracle sorts nulls last, so items
            // without a classification end up behind the others of their role.
            sql.AddOrderBy(QStringLiteral("a.運用グループID, a.運用事業ID, a.役割ID, c.順位, b.順位, a.ケア記録項目ID"));
        },
        [this](TZXSQL& sql) {
            for (; !sql.GetEOF(); sql.Next()) {
                TZXUnyoRole* role = GetRole(sql.LoadInteger(QStringLiteral("運用グループID")),
                                            sql.LoadInteger(QStringLiteral("運用事業ID")),
                                            sql.LoadInteger(QStringLiteral("役割ID")));
                // An item row whose role was not loaded is skipped.
                if (role == nullptr)
                    continue;
                auto* item = zx::zx_cast<TZXUnyoRoleCKKomoku>(role->CKKomokuList()->ZXAdd());
                item->OpenKeyAssign(role->ZXOpenKey());
                sql.LoadClass(QStringLiteral("ケア記録項目ID"), item->CKKomokuID());
            }
            return true;
        });
    return true;
}

// Deletes by scope and not by RoleList, so stored roles that were taken out of the list go too.
// The list must therefore hold the complete scope when it is saved afterwards.
bool TZXUnyoRoleView::DeleteDB()
{
    return TZXBasic::DeleteDB() && zx::DeleteInScope(ZXS(), gFuncParam->clQuery1, {kRoleTable, kRoleItemTable},
                                                     [this](TZXSQL& sql) { AddScope(sql, QString()); });
}

// Stops at the first failing insert and returns false. Rows inserted before it are not undone
// here; that is left to the caller's transaction.
bool TZXUnyoRoleView::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    for (int i = 0; i < FRoleList->Count(); ++i) {
        TZXUnyoRole* role = Role(i);
        // Must precede the inserts, because the role row and its item rows are all written with
        // this ID.
        role->RoleID()->ZXGetAndSetNewNumber();
        const TZXOpenKey* key = role->ZXOpenKey();
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kRoleTable);
        sql.SaveClass(QStringLiteral("運用グループID"), key->ZXUnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), key->ZXUnyoProjectID());
        sql.SaveClass(QStringLiteral("役割ID"), role->RoleID());
        sql.SaveClass(QStringLiteral("役割名"), role->RoleName());
        sql.SaveClass(QStringLiteral("職員所属ID"), role->SyokuinSyozokuID());
        // Counts through the whole list, not per business: two roles of business 1 and one of
        // business 2 get 1, 2, 3. The load sorts by group and business first, so just the relative
        // order within a business matters.
        sql.SaveInteger(QStringLiteral("順番"), i + 1);
        sql.Run();
        // Tested before the items, as insertRoleItem starts a new statement on the same object. No
        // items are written for a role whose own row failed.
        if (sql.Error())
            return false;
        for (int j = 0; j < role->CKKomokuList()->Count(); ++j) {
            insertRoleItem(sql, *role, role->CKKomoku(j)->CKKomokuID()->Number());
            if (sql.Error())
                return false;
        }
    }
    return true;
}
