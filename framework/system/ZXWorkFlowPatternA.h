#pragma once

// Circulation patterns: who approves the records of one operation task. A pattern has
// dated history entries that follow each other without gaps; each entry names the
// operation task, the room groups, whether the approvers approve in a fixed order (from
// the last in the list to the first) and the approvers with their post titles. Stored
// in GROUPWARE.WFM回覧パターン and GROUPWARE.WFM回覧パターン承認者; a pattern is saved
// as a whole (its rows deleted and written again).

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

// One approver of a history entry.
class TZXWorkFlowPatternApproval : public TZXBasic {
    ZX_CLASS(TZXWorkFlowPatternApproval)
public:
    explicit TZXWorkFlowPatternApproval(TObject* AOwner = nullptr);

    // Numbered on save among the entry's approvers when null.
    TZXAutoNumber* SeqNo() const { return FSeqNo; }
    TZXNumber* ApprovalUserID() const { return FApprovalUserID; }
    // The user's name, read on loading only; empty for a user that no longer exists.
    TZXText* V_ApprovalUserName() const { return FV_ApprovalUserName; }
    TZXText* PostName() const { return FPostName; }
    // The position, 1 for the first; a save stores the list order.
    TZXNumber* Jyunban() const { return FJyunban; }

private:
    TZXAutoNumber* FSeqNo;
    TZXNumber* FApprovalUserID;
    TZXText* FV_ApprovalUserName;
    TZXText* FPostName;
    TZXNumber* FJyunban;
};

// Approval order kinds.
enum TZXApprovalOrderKbn : int {
    aokFree = 1,  // 指定なし
    aokFixed = 2, // 指定あり
};

// One history entry of a pattern; its history number is the open key's ZXRirekiNO.
class TZXWorkFlowPattern : public TZXBasic {
    ZX_CLASS(TZXWorkFlowPattern)
public:
    explicit TZXWorkFlowPattern(TObject* AOwner = nullptr);

    TZXDateRange* TekiyoDateRange() const { return FTekiyoDateRange; }
    TZXText* PatternName() const { return FPatternName; }
    TZXNumber* UnyoGroupID() const { return FUnyoGroupID; }
    TZXNumber* UnyoProjectID() const { return FUnyoProjectID; }
    TZXNumber* UnyoGyomuID() const { return FUnyoGyomuID; }
    // Room-group IDs as decimal texts.
    TStringList* RoomGroupIDS() const { return FRoomGroupIDS; }
    TZXNumber* ApprovalOrderKbn() const { return FApprovalOrderKbn; }
    TZXBoolean* IsWorkFlowSiyoUmu() const { return FIsWorkFlowSiyoUmu; }
    TZXNumber* V_ApprovalCount() const { return FV_ApprovalCount; }
    // TZXWorkFlowPatternApproval entries in order.
    TZXList* WorkFlowPatternApprovalList() const { return FWorkFlowPatternApprovalList; }

    TZXAutoNumber* RirekiNO() const;
    // The pattern ID of the owning pattern; 0 without one.
    int OwnerPatternID() const;

    // The entry (by the owner's pattern ID and its history number) with its approvers.
    bool LoadFromDB() override;

private:
    TZXDateRange* FTekiyoDateRange;
    TZXText* FPatternName;
    TZXNumber* FUnyoGroupID;
    TZXNumber* FUnyoProjectID;
    TZXNumber* FUnyoGyomuID;
    TStringList* FRoomGroupIDS;
    TZXNumber* FApprovalOrderKbn;
    TZXBoolean* FIsWorkFlowSiyoUmu;
    TZXNumber* FV_ApprovalCount;
    TZXList* FWorkFlowPatternApprovalList;
};

// One pattern with its history entries in start-date order.
class TZXWorkFlowPatternRec : public TZXBasic {
    ZX_CLASS(TZXWorkFlowPatternRec)
public:
    explicit TZXWorkFlowPatternRec(TObject* AOwner = nullptr);

    // Numbered on save when null: one more than the largest of its list, or of the
    // stored patterns when it is in none.
    TZXAutoNumber* PatternID() const { return FPatternID; }
    TZXList* WorkFlowPatternList() const { return FWorkFlowPatternList; }

    TZXWorkFlowPattern* FindPatternByRirekiNO(int ARirekiNO) const;

    bool LoadFromDB() override;
    // Chains the periods (each entry but the last ends the day before the next one
    // starts), numbers new entries and approvers, and writes the approvers in list
    // order. The caller holds the transaction; false at the first failed statement.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXAutoNumber* FPatternID;
    TZXList* FWorkFlowPatternList;
};

// Every pattern with its history entries (without approvers).
class TZXWorkFlowPatternRecView : public TZXBasic {
    ZX_CLASS(TZXWorkFlowPatternRecView)
public:
    explicit TZXWorkFlowPatternRecView(TObject* AOwner = nullptr);

    TZXList* WorkFlowPatternRecList() const { return FWorkFlowPatternRecList; }

    bool LoadFromDB() override;
    TZXWorkFlowPatternRec* FindPatternRec(int APatternID) const;
    // The first entry, patterns in list order and entries in list order, whose period
    // contains the date and which applies to the operation group, project and task;
    // none when there is none. Room groups are not looked at.
    TZXWorkFlowPattern* FindPattern(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID, TDateTime ADate) const;

private:
    TZXList* FWorkFlowPatternRecList;
};
