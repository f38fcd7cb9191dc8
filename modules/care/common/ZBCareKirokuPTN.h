#pragma once

// The record patterns of an operation project: named, ordered sets of care-record
// items recorded together (the real-time view shows the residents against the items
// of one pattern). A pattern is saved on its own or the whole list of a group or
// project is rewritten; pattern IDs are unique within the operation group.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

class TZXReadTogether;
class TZXSQL;

class TZBCKKomoku;

// One pattern; its open key holds its group and project.
class TZBCareKirokuPTN : public TZXBasic {
    ZX_CLASS(TZBCareKirokuPTN)
public:
    explicit TZBCareKirokuPTN(TObject* AOwner = nullptr);

    // The code of choice lists; a new pattern takes the group's next ID at save.
    TZXAutoNumber* PTNID() const { return FPTNID; }
    // The name of choice lists.
    TZXText* PTNName() const { return FPTNName; }
    // The items in pattern order, each a care-record item with its general item.
    TZXList* CKPTNKomokuList() const { return FCKPTNKomokuList; }
    TZBCKKomoku* CKPTNKomoku(int AIndex) const;
    TZXNumber* Juni() const { return FJuni; }
    // "1" when created.
    TZXText* PTNUse() const { return FPTNUse; }

    // One more than the highest pattern ID, or position, stored in the group; 1 for none.
    int GetNewPTNID();
    int GetNewJuni();

    bool LoadFromDB() override;
    // A pattern without ID or position takes the group's next; its items are stored
    // with their positions from 0.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    int NextOfGroup(const QString& AColumn);

    TZXAutoNumber* FPTNID;
    TZXText* FPTNName;
    TZXList* FCKPTNKomokuList;
    TZXNumber* FJuni;
    TZXText* FPTNUse;
};

// The patterns of the open key's project (of every project of the group with
// CIsAllUnyoProject, of every group with CIsAllUnyoGroup); with CRoleID only the
// patterns holding one of the role's items, each with only the role's items.
class TZBCareKirokuPTNView : public TZXBasic {
    ZX_CLASS(TZBCareKirokuPTNView)
public:
    explicit TZBCareKirokuPTNView(TObject* AOwner = nullptr);

    TZXBoolean* CIsAllUnyoGroup() const { return FCIsAllUnyoGroup; }
    TZXBoolean* CIsAllUnyoProject() const { return FCIsAllUnyoProject; }
    TZXNumber* CRoleID() const { return FCRoleID; }
    TZXList* CareKirokuPTNList() const { return FCareKirokuPTNList; }
    TZBCareKirokuPTN* CareKirokuPTN(int AIndex) const;
    // When set, a save stamps the open key's project's pattern update time.
    TZXBoolean* UpdateFlg() const { return FUpdateFlg; }

    bool LoadFromDB() override;
    // The load among other reads made in one statement: emptied now, the patterns with
    // their items read when the reads run (a load narrowed by a role is made now, by its
    // two reads of its own). False when it cannot be loaded.
    bool AddLoadTo(TZXReadTogether& AReads);
    // Rewrites the whole scope: the list order becomes the patterns' positions from 1,
    // each pattern's items are stored with positions from 1. A view loaded for a role
    // would drop what the role does not see: such a save is refused with a message and
    // writes nothing.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The message of a refused save of a role-filtered view.
    static QString NarrowedSaveMessage();

private:
    bool LoadPatterns();
    bool LoadItems();
    // Empties the list for a load and notes whether a role narrows it; false when it
    // cannot be loaded.
    bool StartLoad();
    // The patterns with their items in one read, put on a statement and read from its rows.
    void BuildPatternsWithItems(TZXSQL& ASql) const;
    void ReadPatternsWithItems(TZXSQL& ASql);

    TZXBoolean* FCIsAllUnyoGroup;
    TZXBoolean* FCIsAllUnyoProject;
    TZXList* FCareKirokuPTNList;
    TZXBoolean* FUpdateFlg;
    TZXNumber* FCRoleID;
    bool FLoadedForRole = false;
};

// The pattern of the view with that group, project and PTNID, or none.
TZBCareKirokuPTN* FindPTN(const TZBCareKirokuPTNView& AView, int AUnyoGroupID, int AUnyoProjectID, int APTNID);
