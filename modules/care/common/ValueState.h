#pragma once

// The value-state rules of the operation projects: a care-record item's value for
// which a record receives a set of states, and through the projects' transfer
// conditions the destinations it is forwarded to. Applying them after a value was
// entered replaces the record's states and destinations whenever its item is
// rule-driven, so an old automatic result never survives a change of value.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"
#include "framework/system/ZXKirokuKomokuValue.h"

#include <functional>

class TZXReadTogether;

class TZBCareKiroku;
class TZXFrTransInfo;
class TZXRelationGyomu;
class TZXRiyosyaID;
class TZXStateRelationView;
class TZXToTrans;

// One rule: the item (CKKomokuID), the value it holds, the states it gives. The open key
// carries its operation group and project.
class TZBKirokuValueState : public TZXKirokuKomokuValue {
    ZX_CLASS(TZBKirokuValueState)
public:
    explicit TZBKirokuValueState(TObject* AOwner = nullptr);

    // Numbered at save within the group and project when empty.
    TZXAutoNumber* SEQ() const { return FSEQ; }
    TZXNumber* CKKomokuID() const { return FCKKomokuID; }
    // The state IDs a matching record receives, one per entry.
    TStringList* StateIDS() const { return FStateIDS; }

private:
    TZXAutoNumber* FSEQ;
    TZXNumber* FCKKomokuID;
    TStringList* FStateIDS;
};

// The rules of the open key's group (one project with CUnyoProjectID, every group with
// CIsAllUnyoGroup) in their order; CSort 1 puts the rules of hidden items last.
class TZXKirokuValueStateView : public TZXBasic {
    ZX_CLASS(TZXKirokuValueStateView)
public:
    explicit TZXKirokuValueStateView(TObject* AOwner = nullptr);

    TZXBoolean* CIsAllUnyoGroup() const { return FCIsAllUnyoGroup; }
    TZXNumber* CUnyoProjectID() const { return FCUnyoProjectID; }
    TZXNumber* CSort() const { return FCSort; }
    TZXList* KirokuValueStateList() const { return FKirokuValueStateList; }
    TZBKirokuValueState* ValueState(int AIndex) const;
    // When set, a save stamps the project's update time of its automatic transfers.
    TZXBoolean* UpdateFlg() const { return FUpdateFlg; }

    bool LoadFromDB() override;
    // The load among other reads made in one statement: emptied now, the rules read when
    // the reads run. False when it cannot be loaded.
    bool AddLoadTo(TZXReadTogether& AReads);
    // Rewrites the scope with the rules in list order.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The first rule of the project for the value's item whose value text equals the
    // value's, or none.
    TZBKirokuValueState* FindValueState(int AUnyoProjectID, const TZXKirokuKomokuValue& AValue) const;
    // The first rule of the project and item, or none.
    TZBKirokuValueState* HasValueState(int AUnyoProjectID, int ACKKomokuID) const;

private:
    TZXBoolean* FCIsAllUnyoGroup;
    TZXNumber* FCUnyoProjectID;
    TZXNumber* FCSort;
    TZXList* FKirokuValueStateList;
    TZXBoolean* FUpdateFlg;
};

// What a new destination needs beyond its target: who the target's program is about
// (1 a resident, 2 a room group), and the room group the screen has chosen.
struct TZBTransTargets {
    std::function<int(const TZXRelationGyomu&)> SubjectOf;
    // 0: none chosen.
    int RoomGroupID = 0;

    // The subject from the host's program registry.
    static TZBTransTargets FromHost();
};

namespace carerecords {

// A destination for the target appended to the transfer list; a destination about a
// resident is about AResident.
TZXToTrans* AddDestination(TZXFrTransInfo& AInfo, const TZXRiyosyaID& AResident, const TZXRelationGyomu& ATarget,
                           const TZBTransTargets& ATargets);
// The same for a care record's own list and resident.
TZXToTrans* AddDestination(TZBCareKiroku& ARecord, const TZXRelationGyomu& ATarget, const TZBTransTargets& ATargets);

// After a value was entered: states and destinations by the project's rules.
void ApplyKirokuValueState(TZBCareKiroku& ARecord, int AUnyoProjectID, const TZXKirokuValueStateView& ARules,
                           TZXStateRelationView& ARelations, const TZBTransTargets& ATargets);

} // namespace carerecords
