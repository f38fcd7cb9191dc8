#pragma once

// Care roles (day shift, night shift, ...) of an operation business and the care-record
// items each role records (GROUPWARE.UG役割 and GROUPWARE.UG役割ケア記録項目). A role's
// operation group and business are those of its open key.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"

class TZXReadTogether;

class TZXSQL;

// One care-record item a role records; only its ID is kept here.
class TZXUnyoRoleCKKomoku : public TZXBasic {
    ZX_CLASS(TZXUnyoRoleCKKomoku)
public:
    explicit TZXUnyoRoleCKKomoku(TObject* AOwner = nullptr);
    TZXNumber* CKKomokuID() const { return FCKKomokuID; }

private:
    TZXNumber* FCKKomokuID;
};

class TZXUnyoRole : public TZXBasic {
    ZX_CLASS(TZXUnyoRole)
public:
    explicit TZXUnyoRole(TObject* AOwner = nullptr);

    // Numbered on save when empty.
    TZXAutoNumber* RoleID() const { return FRoleID; }
    TZXText* RoleName() const { return FRoleName; }
    // The staff affiliation the role belongs to.
    TZXNumber* SyokuinSyozokuID() const { return FSyokuinSyozokuID; }
    // TZXUnyoRoleCKKomoku entries.
    TZXList* CKKomokuList() const { return FCKKomokuList; }
    TZXUnyoRoleCKKomoku* CKKomoku(int Index) const;
    // The role's item IDs, each once, ascending and comma-separated ("3,4,6"), as the
    // lists printed for a role take them; empty when the role has no items.
    QString CKKomokuIDText() const;

    // Stores one item of the role at once, outside the role's own save.
    bool InsertCKKomoku(int ACKKomokuID) const;

private:
    TZXAutoNumber* FRoleID;
    TZXText* FRoleName;
    TZXNumber* FSyokuinSyozokuID;
    TZXList* FCKKomokuList;
};

// The roles of the open key's business, of every business of its group
// (CIsAllUnyoProject) or of every group (CIsAllUnyoGroup).
class TZXUnyoRoleView : public TZXBasic {
    ZX_CLASS(TZXUnyoRoleView)
public:
    explicit TZXUnyoRoleView(TObject* AOwner = nullptr);

    TZXBoolean* CIsAllUnyoProject() const { return FCIsAllUnyoProject; }
    TZXBoolean* CIsAllUnyoGroup() const { return FCIsAllUnyoGroup; }
    // TZXUnyoRole entries, in their stored order.
    TZXList* RoleList() const { return FRoleList; }
    TZXUnyoRole* Role(int Index) const;

    // The first role of that group, business and ID, or none.
    TZXUnyoRole* GetRole(int AUnyoGroupID, int AUnyoProjectID, int ARoleID) const;

    // Roles with their items; items no longer in the care-record master are left out.
    bool LoadFromDB() override;
    // The load among other reads made in one statement: emptied now, the roles and their
    // items read when the reads run. False when it cannot be loaded.
    bool AddLoadTo(TZXReadTogether& AReads);
    // Replaces the roles within the scope, renumbering their order from 1.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    void AddScope(TZXSQL& ASql, const QString& AAlias) const;

    TZXBoolean* FCIsAllUnyoProject;
    TZXBoolean* FCIsAllUnyoGroup;
    TZXList* FRoleList;
};
