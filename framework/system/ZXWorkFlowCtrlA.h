#pragma once

// The electronic circulation of one record (an event record or a bulletin-board item)
// round its approvers, with each approver's state. Stored in GROUPWARE.WF電子回覧 and
// GROUPWARE.WF電子回覧承認状況, keyed by the circulation date and its number within that
// date. The approvers change their states elsewhere; a save writes back every state as
// it was loaded or edited.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXUpdateInfo.h"
#include "framework/system/ZXWorkFlowPatternA.h"

#include <QString>

// Approval states.
enum TZXApprovalKbn : int {
    akNotApproved = 1, // 未承認
    akChecking = 2,    // 確認中
    akApproved = 3,    // 承認済
};

// What a circulation circulates.
enum TZXKairanSyubetu : int {
    ksEventRec = 1,
    ksBulletinBoard = 2,
};

// One approver of a circulation with the approver's state.
class TZXWorkFlowApprovalState : public TZXWorkFlowPatternApproval {
    ZX_CLASS(TZXWorkFlowApprovalState)
public:
    explicit TZXWorkFlowApprovalState(TObject* AOwner = nullptr);

    TZXNumber* ApprovalKbn() const { return FApprovalKbn; }
    TZXDateTime* ApprovalDateTime() const { return FApprovalDateTime; }

    // "未承認", "確認中", "承認済"; empty for any other state.
    QString GetStateText() const;

private:
    TZXNumber* FApprovalKbn;
    TZXDateTime* FApprovalDateTime;
};

class TZXWorkFlow : public TZXBasic {
    ZX_CLASS(TZXWorkFlow)
public:
    explicit TZXWorkFlow(TObject* AOwner = nullptr);

    TZXDate* KairanDate() const { return FKairanDate; }
    // Numbered on save: one more than the largest number of the date.
    TZXAutoNumber* KairanNO() const { return FKairanNO; }
    TZXNumber* KairanSyubetu() const { return FKairanSyubetu; }
    TZXDate* ApplyDate() const { return FApplyDate; }
    TZXUserID* ApplicantID() const { return FApplicantID; }
    // 1 free order; any other value a fixed order, from the last approver to the first.
    TZXNumber* ApprovalOrderKbn() const { return FApprovalOrderKbn; }
    TZXNumber* ViewLimitKbn() const { return FViewLimitKbn; }
    TZXNumber* REUnyoGroupID() const { return FREUnyoGroupID; }
    TZXDate* REEventDate() const { return FREEventDate; }
    TZXNumber* REEventID() const { return FREEventID; }
    TZXDate* BBRegisterDate() const { return FBBRegisterDate; }
    TZXNumber* BBBoardID() const { return FBBBoardID; }
    // TZXWorkFlowApprovalState entries in approval-list order.
    TZXList* ApprovalStateList() const { return FApprovalStateList; }
    TZXUpdateInfoEx* UpdateInfoEx() const { return FUpdateInfoEx; }
    // Load the circulation of a target (search kind, group, date, ID) instead of by
    // the circulation's own key.
    TZXBoolean* SearchByTarget() const { return FSearchByTarget; }
    TZXNumber* SearchKind() const { return FSearchKind; }
    TZXNumber* SearchUnyoGroupID() const { return FSearchUnyoGroupID; }
    TZXDate* SearchDate() const { return FSearchDate; }
    TZXNumber* SearchID() const { return FSearchID; }
    TZXNumber* RoomGroupID() const { return FRoomGroupID; }
    // The record has a circulation: set by a load that found it; the record saves the
    // circulation only when it is set.
    TZXBoolean* HasWorkFlow() const { return FHasWorkFlow; }
    TZXText* Note() const { return FNote; }

    // Always true once the inherited load succeeded; HasWorkFlow tells whether a
    // circulation was found.
    bool LoadFromDB() override;
    // Today as the date and the next number when not set yet, then every row again.
    // The caller holds the transaction; false at the first failed statement.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The state as that user sees it: "なし" when the user is no approver; in a fixed
    // order "他の承認待ち" until every approver after the user has approved.
    QString GetApprovalStateText(int AUserID) const;
    TZXWorkFlowApprovalState* FindApprovalState(int AUserID) const;
    int GetApprovedCount() const;
    // The next number of the circulation's date; 0 when it cannot be read. It locks
    // the numbering until the caller's transaction ends: call it inside the save.
    int GetNewKairanNO() const;

private:
    TZXDate* FKairanDate;
    TZXAutoNumber* FKairanNO;
    TZXNumber* FKairanSyubetu;
    TZXDate* FApplyDate;
    TZXUserID* FApplicantID;
    TZXNumber* FApprovalOrderKbn;
    TZXNumber* FViewLimitKbn;
    TZXNumber* FREUnyoGroupID;
    TZXDate* FREEventDate;
    TZXNumber* FREEventID;
    TZXDate* FBBRegisterDate;
    TZXNumber* FBBBoardID;
    TZXList* FApprovalStateList;
    TZXUpdateInfoEx* FUpdateInfoEx;
    TZXBoolean* FSearchByTarget;
    TZXNumber* FSearchKind;
    TZXNumber* FSearchUnyoGroupID;
    TZXDate* FSearchDate;
    TZXNumber* FSearchID;
    TZXNumber* FRoomGroupID;
    TZXBoolean* FHasWorkFlow;
    TZXText* FNote;
};
