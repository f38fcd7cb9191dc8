/*
 * Reads the user list and the user groups from the database and writes or deletes single groups.
 * The methods work on the one statement object of a TZXUnyoSource: Ini starts a statement, Run or
 * RunSelect executes it, GetEOF and Next walk the rows, and Fin ends a select before the next Ini
 * reuses the object. TZXUserCtrl reads users first and groups second, taking just the ID and name
 * of a group. The members of a group come from the group's own load, which restores the order its
 * save numbered.
 */
#include "framework/system/ZXSystemUser.h"

#include "framework/core/ZXSql.h"
#include "framework/core/ZXUnyoLoad.h"

#include "platform/db/Query.h"

using zx::publish;

ZX_REGISTER_CLASS(TZXUserGroup, TZXBasic, publish(QStringLiteral("_UserGroupID"), &TZXUserGroup::UserGroupID),
                  publish(QStringLiteral("_UserGroupName"), &TZXUserGroup::UserGroupName),
                  publish(QStringLiteral("_UserList"), &TZXUserGroup::UserList))
ZX_REGISTER_CLASS(TZXUserCtrl, TZXBasic)

namespace {

const QString kTrue = QStringLiteral("2");
const QString kGroupIDColumn = QStringLiteral("グループID");
const QString kMembershipTable = QStringLiteral("GROUPWARE.SU所属グループ");

// Turns the sort key into an ORDER BY text. A null or unknown value gives an empty text, for which
// LoadFrom adds no ordering. The aliases a and b must match those LoadFrom gives its tables. Each
// order ends with the user ID, so users with equal names still come in a fixed sequence.
QString orderOf(const TZXNumber& sortOrder)
{
    if (sortOrder.IsNull())
        return QString();
    switch (sortOrder.Number()) {
    case usoDisplayName:
        return QStringLiteral("a.名前, a.ユーザー名, b.職員姓カナ, b.職員名カナ, a.ユーザーID");
    case usoStaffKana:
        return QStringLiteral("b.職員姓カナ, b.職員名カナ, a.名前, a.ユーザー名, a.ユーザーID");
    case usoUserName:
        return QStringLiteral("a.ユーザー名, a.名前, b.職員姓カナ, b.職員名カナ, a.ユーザーID");
    default:
        return QString();
    }
}

// Copies the current row into the user without moving the cursor; the caller's loop does the Next.
// Columns are found by name, so the select must deliver them under these names.
void readUserRow(TZXSQL& row, TZXUser& user)
{
    row.LoadClass(QStringLiteral("ユーザーID"), user.UserID());
    row.LoadClass(QStringLiteral("ユーザー名"), user.UserName());
    row.LoadClass(QStringLiteral("名前"), user.DisplayName());
    row.LoadClass(QStringLiteral("ニックネーム"), user.NickName());
    row.LoadClass(QStringLiteral("性別"), user.Seibetu());
    row.LoadClass(QStringLiteral("職員ID"), user.SyokuinID());
    row.LoadClass(QStringLiteral("ユーザーGUID"), user.UserGUID());
    row.LoadBoolean(QStringLiteral("ログイン拒否"), user.AccountUnEnabled(), kTrue);
    row.LoadClass(QStringLiteral("アイコンID"), user.IconID());
}

} // namespace

// TZXUserGroup

TZXUserGroup::TZXUserGroup(TObject* AOwner) : TZXBasic(AOwner)
{
    FUserGroupID = KeyInsert(std::make_unique<TZXAutoNumber>());
    FUserGroupID->SetListAutoSetType(laCode);
    // Numbering at creation also happens for the groups LoadFrom adds. With 7 as the highest ID in
    // the list, a new group starts as 8 until the row's own ID replaces it.
    AutoNumberInsert(FUserGroupID, atCreating);
    FUserGroupName = MemberInsert(std::make_unique<TZXText>());
    FUserGroupName->SetListAutoSetType(laName);
    FUserList = MemberInsert(std::make_unique<TStringList>());
}

bool TZXUserGroup::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXUnyoSource source = TZXUnyoSource::Host();
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SUグループ"));
    sql.AddWhereEqual(kGroupIDColumn, FUserGroupID);
    sql.Run();
    if (!sql.Error() && !sql.GetEOF())
        sql.LoadClass(QStringLiteral("グループ名"), FUserGroupName);
    sql.Fin();

    sql.Ini(source.Query, rmSelect);
    sql.AddTable(kMembershipTable);
    sql.AddWhereEqual(kGroupIDColumn, FUserGroupID);
    // Brings the members back in the sequence SaveToDB numbered.
    sql.AddOrderBy(QStringLiteral("順番"));
    sql.Run();
    for (; !sql.Error() && !sql.GetEOF(); sql.Next())
        FUserList->Add(QString::number(sql.LoadInteger(QStringLiteral("ユーザーID"))));
    sql.Fin();
    return true;
}

// Inserts the group row and then its members. Nothing is updated or deleted in this body, so rows
// already stored under the ID have to be removed first, as DeleteDB does.
bool TZXUserGroup::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    const TZXUnyoSource source = TZXUnyoSource::Host();
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmInsert);
    sql.AddTable(QStringLiteral("GROUPWARE.SUグループ"));
    sql.SaveClass(kGroupIDColumn, FUserGroupID);
    sql.SaveClass(QStringLiteral("グループ名"), FUserGroupName);
    sql.Run();
    bool saved = !sql.Error();
    for (int index = 0; index < FUserList->Count(); ++index) {
        sql.Ini(source.Query, rmInsert);
        sql.AddTable(kMembershipTable);
        sql.SaveClass(kGroupIDColumn, FUserGroupID);
        TZXNumber member;
        member.SetNumberText((*FUserList)[index]);
        sql.SaveClass(QStringLiteral("ユーザーID"), &member);
        // Positions start at 1: members "12", "5", "9" are stored with 1, 2, 3.
        sql.SaveInteger(QStringLiteral("順番"), index + 1);
        sql.Run();
        // The next Ini reuses the statement, so each outcome is gathered here. If the second of
        // three members fails, the third is still tried and the result stays false.
        saved = !sql.Error() && saved;
    }
    return saved;
}

bool TZXUserGroup::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    const TZXUnyoSource source = TZXUnyoSource::Host();
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmDelete);
    sql.AddTable(QStringLiteral("GROUPWARE.SUグループ"));
    sql.AddTable(kMembershipTable);
    // One condition serves both tables, since each has the group ID column.
    sql.AddWhereEqual(kGroupIDColumn, FUserGroupID);
    sql.Run();
    return !sql.Error();
}

// TZXUserCtrl

TZXUserCtrl::TZXUserCtrl(TObject* AOwner) : TZXBasic(AOwner)
{
    FNameFilter = KeyInsert(std::make_unique<TZXText>());
    FUserList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUser>()));
    FGroupList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUserGroup>()));
    FSortOrder = KeyInsert(std::make_unique<TZXNumber>());
}

bool TZXUserCtrl::LoadFromDB()
{
    return LoadFrom(TZXUnyoSource::Host());
}

bool TZXUserCtrl::LoadFrom(const TZXUnyoSource& ASource, QString* AErrorMsg)
{
    // Takes the message while the statement still holds it, before another Ini. A failure of the
    // base load below returns without it and leaves AErrorMsg untouched.
    const auto failed = [&] {
        if (AErrorMsg != nullptr)
            *AErrorMsg = ASource.Sql->ErrorMsg();
        return false;
    };
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXSQL& sql = *ASource.Sql;

    // Users without a staff member are listed too. The filter is bound, and matched as
    // plain text: a "%" or "_" in it stands for itself.
    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("b"));
    sql.AddField(QStringLiteral("a.*,b.職員姓カナ,b.職員名カナ"));
    sql.AddWhereString(QStringLiteral("a.職員ID = b.職員ＣＤ(+)"));
    // instr gives the position of the first match counted from 1, or 0 for none: "B" in "ABC"
    // gives 2 and passes.
    if (!FNameFilter->IsNull())
        sql.AddWhere(QStringLiteral("instr(a.名前, :名前) > 0"), QStringLiteral("名前"), FNameFilter);
    const QString order = orderOf(*FSortOrder);
    if (!order.isEmpty())
        sql.AddOrderBy(order);
    if (!zx::unyo::RunSelect(ASource))
        return failed();
    for (; !sql.GetEOF(); sql.Next())
        readUserRow(sql, *static_cast<TZXUser*>(FUserList->ZXAdd()));
    sql.Fin();

    sql.Ini(ASource.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SUグループ"));
    // If this select fails, the result is false although UserList already holds the users read
    // above.
    if (!zx::unyo::RunSelect(ASource))
        return failed();
    for (; !sql.GetEOF(); sql.Next()) {
        auto* group = static_cast<TZXUserGroup*>(FGroupList->ZXAdd());
        sql.LoadClass(QStringLiteral("グループID"), group->UserGroupID());
        sql.LoadClass(QStringLiteral("グループ名"), group->UserGroupName());
    }
    sql.Fin();
    return true;
}

// Searches the loaded list and sends no query, so before a load it finds nothing. The null test
// keeps a user without an ID from matching a search for 0. The returned user still belongs to the
// list.
TZXUser* TZXUserCtrl::GetUser(int AUserID) const
{
    for (int index = 0; index < FUserList->Count(); ++index) {
        auto* user = static_cast<TZXUser*>(FUserList->Items(index));
        if (!user->UserID()->IsNull() && user->UserID()->Number() == AUserID)
            return user;
    }
    return nullptr;
}
