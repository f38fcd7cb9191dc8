#pragma once

// Transfer conditions: per operation project, rules by which a record that has all
// ("1") or any ("2") of a set of states is forwarded to a set of target businesses
// (GROUPWARE.RCM転送基本条件 and GROUPWARE.RCM転送業務). When a record's states change,
// the record screen asks the view for the targets and adds one destination per target
// to the record's forwarding information.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXStringList.h"

class TZXReadTogether;

class TZXSQL;

// One target business of a condition.
class TZXRelationGyomu : public TZXBasic {
    ZX_CLASS(TZXRelationGyomu)
public:
    explicit TZXRelationGyomu(TObject* AOwner = nullptr);
    TZXAutoNumber* SEQNO() const { return FSEQNO; }
    TZXNumber* TransUnyoGroupID() const { return FTransUnyoGroupID; }
    TZXNumber* TransUnyoProjectID() const { return FTransUnyoProjectID; }
    TZXNumber* TransUnyoGyomuID() const { return FTransUnyoGyomuID; }
    TZXNumber* TransGyomuKbnID() const { return FTransGyomuKbnID; }
    // Read with the target, not stored: the target project's operation type and the
    // target business's program.
    TZXNumber* TransUnyoTypeID() const { return FTransUnyoTypeID; }
    TZXNumber* TransProgramID() const { return FTransProgramID; }

    // Same group, project, business and business kind (the kind as decimal text).
    bool SameTarget(const TZXRelationGyomu& AOther) const;

private:
    TZXAutoNumber* FSEQNO;
    TZXNumber* FTransUnyoGroupID;
    TZXNumber* FTransUnyoProjectID;
    TZXNumber* FTransUnyoGyomuID;
    TZXNumber* FTransGyomuKbnID;
    TZXNumber* FTransUnyoTypeID;
    TZXNumber* FTransProgramID;
};

// One transfer condition; its open key carries its operation group and project.
class TZXStateRelation : public TZXBasic {
    ZX_CLASS(TZXStateRelation)
public:
    explicit TZXStateRelation(TObject* AOwner = nullptr);
    TZXAutoNumber* TransConditionID() const { return FTransConditionID; }
    TZXText* JyokenKbn() const { return FJyokenKbn; }  // "1" all states, "2" any
    TStringList* StateIDS() const { return FStateIDS; }
    TZXList* RelationGyomuList() const { return FRelationGyomuList; }
    TZXRelationGyomu* RelationGyomu(int Index) const;

    // Whether a record with these states (state IDs as decimal texts) is forwarded.
    // A condition without states, or of another kind than "1" and "2", never matches.
    bool Matches(const QStringList& AStates) const;

private:
    TZXAutoNumber* FTransConditionID;
    TZXText* FJyokenKbn;
    TStringList* FStateIDS;
    TZXList* FRelationGyomuList;
};

class TZXStateRelationView : public TZXBasic {
    ZX_CLASS(TZXStateRelationView)
public:
    explicit TZXStateRelationView(TObject* AOwner = nullptr);

    // Key: every group's conditions instead of the open key's group.
    TZXBoolean* CIsAllUnyoGroup() const { return FCIsAllUnyoGroup; }
    TZXList* StateRelationList() const { return FStateRelationList; }
    TZXStateRelation* StateRelation(int Index) const;
    TZXList* SummeryGyomuList() const { return FSummeryGyomuList; }
    TZXList* V_RelationGyomuList() const { return FV_RelationGyomuList; }
    // Key: one project, or null for every project of the group.
    TZXNumber* CUnyoProjectID() const { return FCUnyoProjectID; }
    // Stamp the project's update time of its transfer conditions on save.
    TZXBoolean* UpdateFlg() const { return FUpdateFlg; }

    TZXStateRelation* FindStateRelation(int AUnyoGroupID, int AUnyoProjectID, int ATransConditionID) const;
    // The distinct targets of the project's conditions that the states match, into
    // V_RelationGyomuList.
    void GetTransTarget(int AUnyoProjectID, const QString& AStateIDs);
    // The distinct targets of all the project's conditions, into SummeryGyomuList.
    void SummeryGyomuSet(int AUnyoProjectID);
    bool IsStateUsed(int AUnyoProjectID, int AStateID) const;

    bool LoadFromDB() override;
    // The load among other reads made in one statement: emptied now, the conditions and
    // their targets read when the reads run. False when it cannot be loaded.
    bool AddLoadTo(TZXReadTogether& AReads);
    // Replaces the conditions within the scope.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    void AddScope(TZXSQL& ASql, const QString& AAlias) const;
    // Appends a copy of the target unless the list holds the same target already;
    // the entry that holds it.
    static TZXRelationGyomu* AddDistinct(TZXList* AList, const TZXRelationGyomu& ATarget);

    TZXBoolean* FCIsAllUnyoGroup;
    TZXList* FStateRelationList;
    TZXList* FSummeryGyomuList;
    TZXList* FV_RelationGyomuList;
    TZXNumber* FCUnyoProjectID;
    TZXBoolean* FUpdateFlg;
};
