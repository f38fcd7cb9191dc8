#pragma once

// A movement event: one change in a care recipient's relation to a facility or service
// organisation (start or end of use, hospital admission and discharge, stay-out and
// return, room transfer, weekly change, care-manager change, trial use, suspension,
// billing change, ...). It is an event record whose business kind is the movement kind;
// its own columns lie in BASIC.RI異動 and it owns detail rows (room, weekly validity,
// usage days or trial day, care manager, suspension, billing information).
//
// Saving a movement also keeps the recipient's histories in step: a use start opens a
// usage-history row and a use end closes it, an admission or a stay-out leave opens a
// hospital-stay or stay-out row and the return closes it, and a movement of the same
// concern closes the open detail rows of the previous movement. A real delete undoes
// that. Both run inside the caller's transaction and answer false on any failed
// statement; the caller then rolls back.

#include "framework/system/ZXEventRec.h"
#include "framework/system/movements/ZBIdoDetails.h"
#include "framework/system/movements/ZBIdoRiyobi.h"
#include "framework/system/movements/ZBIdoSyukan.h"

#include <memory>

class TZXLockingSQL;

// The movement kinds (business-kind IDs of the event record).
enum TZBIdoKind : int {
    ikUseStart = 1,
    ikUseEnd = 2,
    ikHospitalAdmission = 3,
    ikHospitalDischarge = 4,
    ikStayOutLeave = 5,
    ikStayOutReturn = 6,
    ikRoomTransfer = 9,
    ikWeeklyChange = 10,
    ikCareManagerChange = 12,
    ikTrialUse = 13,
    ikSuspensionStart = 14,
    ikSuspensionEnd = 15,
    ikBillingChange = 16,
};

class TZBIdoInfo : public TZXEventRec {
    ZX_CLASS(TZBIdoInfo)
public:
    // The previous movement of a movement is the latest one on or before its date.
    explicit TZBIdoInfo(TObject* AOwner = nullptr);
    ~TZBIdoInfo() override;

    TZXDate* IdoDate() const { return FIdoDate; }
    TZXText* Biko() const { return FBiko; }
    TZXKikanID* StServiceKikanID() const { return FStServiceKikanID; }
    TZXNumber* StKyosituID() const { return FStKyosituID; }
    TZXNumber* StSisetuTasyoRiyu() const { return FStSisetuTasyoRiyu; }
    TZXKikanID* EdServiceKikanID() const { return FEdServiceKikanID; }
    TZXKikanID* StEdServiceKikanID() const { return FStEdServiceKikanID; }
    TZXDate* StEdDate() const { return FStEdDate; }
    TZXNumber* RiyoKbnID() const { return FRiyoKbnID; }
    TZXTime* NyuinTime() const { return FNyuinTime; }
    TZXText* NyuinSanteiKbn() const { return FNyuinSanteiKbn; }
    TZXNumber* NyuinIryouKikanCD() const { return FNyuinIryouKikanCD; }
    TZXNumber* NyuinSinryoKamokuCD() const { return FNyuinSinryoKamokuCD; }
    TZXNumber* NyuinSyujiiCD() const { return FNyuinSyujiiCD; }
    TZXNumber* NyuTaiinSeqNo() const { return FNyuTaiinSeqNo; }
    TZXTime* TaiinTime() const { return FTaiinTime; }
    TZXText* TaiinSanteiKbn() const { return FTaiinSanteiKbn; }
    TZXTime* GaihakuFrTime() const { return FGaihakuFrTime; }
    TZXKikanID* GaihakuFrServiceKikanID() const { return FGaihakuFrServiceKikanID; }
    TZXText* GaihaikuFrSanteiKbn() const { return FGaihaikuFrSanteiKbn; }
    TZXText* GaihakuFrGaihakuSaki() const { return FGaihakuFrGaihakuSaki; }
    TZXTime* GaihakuToTime() const { return FGaihakuToTime; }
    TZXKikanID* GaihakuToServiceKikanID() const { return FGaihakuToServiceKikanID; }
    TZXText* GaihakuToSanteiKbn() const { return FGaihakuToSanteiKbn; }
    TZXKikanID* GaihakuServiceKikanID() const { return FGaihakuServiceKikanID; }
    TZXNumber* GaihakuSeqNo() const { return FGaihakuSeqNo; }
    TZXTime* GaisyutuFrTime() const { return FGaisyutuFrTime; }
    TZXTime* GaisyutuToTime() const { return FGaisyutuToTime; }
    TZXTime* MenkaiFrTime() const { return FMenkaiFrTime; }
    TZXTime* MenkaiToTime() const { return FMenkaiToTime; }
    TZXText* Menkaisya() const { return FMenkaisya; }
    TZXTime* TensituTime() const { return FTensituTime; }
    TZXNumber* TensituKyosituID() const { return FTensituKyosituID; }
    TZXNumber* TensituSisetuTasyoRiyu() const { return FTensituSisetuTasyoRiyu; }
    TZXKikanID* SyukanServiceKikanID() const { return FSyukanServiceKikanID; }
    TZXTime* StNyusituJikan() const { return FStNyusituJikan; }
    TZXTime* EdTaisituJikan() const { return FEdTaisituJikan; }
    TZXNumber* ShokiKasanNissu() const { return FShokiKasanNissu; }
    TZXKikanID* TensituServiceKikanID() const { return FTensituServiceKikanID; }
    TZXNumber* StartStatus() const { return FStartStatus; }
    TZXNumber* EndStatus() const { return FEndStatus; }
    TZXText* StartStatusT() const { return FStartStatusT; }
    TZXText* EndStatusT() const { return FEndStatusT; }
    TZXBoolean* SogeiKasanKbnFr() const { return FSogeiKasanKbnFr; }
    TZXBoolean* SogeiKasanKbnTo() const { return FSogeiKasanKbnTo; }
    TZXDate* TaisyoYoteiDate() const { return FTaisyoYoteiDate; }
    TZXDate* TodokedeDate() const { return FTodokedeDate; }
    TZXKikanID* SeikyuServiceKikanID() const { return FSeikyuServiceKikanID; }
    TZXNumber* LinkUnyoGroupID() const { return FLinkUnyoGroupID; }
    TZXNumber* LinkUnyoProjectID() const { return FLinkUnyoProjectID; }
    TZXNumber* LinkProgramID() const { return FLinkProgramID; }
    TZXDate* LinkEventDate() const { return FLinkEventDate; }
    TZXNumber* LinkEventID() const { return FLinkEventID; }
    TZXText* StartJiyu() const { return FStartJiyu; }
    TZXText* StartJyokyo() const { return FStartJyokyo; }
    TZXText* EndJiyu() const { return FEndJiyu; }
    TZXText* EndJyokyo() const { return FEndJyokyo; }
    TZXText* KaisiSanteiKbn() const { return FKaisiSanteiKbn; }
    TZXText* SyuryoSanteiKbn() const { return FSyuryoSanteiKbn; }
    TZXDateRange* V_RiyoKikan() const { return FVRiyoKikan; }
    TZXNumber* V_LinkGyomuKbnID() const { return FVLinkGyomuKbnID; }
    TZXDate* V_LinkIdoDate() const { return FVLinkIdoDate; }
    TZXNumber* V_LinkSyokujiID() const { return FVLinkSyokujiID; }
    TZXNumber* V_LinkRoomID() const { return FVLinkRoomID; }
    TZXDateRange* V_RiyoKikanTaisyo() const { return FVRiyoKikanTaisyo; }
    TZXDateRange* V_SeikyuTekiyoKikan() const { return FVSeikyuTekiyoKikan; }
    TZXDate* V_RiyoKikanToDate() const { return FVRiyoKikanToDate; }
    TZXSyokuinID* OldTantosyaCD() const { return FOldTantosyaCD; }
    TZXText* OldKensakuKbnCD() const { return FOldKensakuKbnCD; }
    TZXText* OldRiyoKbnCD() const { return FOldRiyoKbnCD; }
    TZXBoolean* UpdateFlg() const { return FUpdateFlg; }
    TZXDate* V_ParentIdoDate() const { return FVParentIdoDate; }
    // The weekly service entries, stored under SyukanServiceKikanID.
    TZXList* IdoSyukanList() const { return FIdoSyukanList; }
    TZBIdoSyukan* AddIdoSyukan();
    TZBIdoKyositu* IdoKyositu() const { return FIdoKyositu; }
    TZBIdoSyukanRireki* IdoSyukanRireki() const { return FIdoSyukanRireki; }
    TZBIdoRiyobiRireki* IdoRiyobiRireki() const { return FIdoRiyobiRireki; }
    TZBTaikenRiyo* TaikenRiyo() const { return FTaikenRiyo; }
    TZBCaremanage* CareManage() const { return FCareManage; }
    TZBIdoIntervalCancel* IdoIntervalCancel() const { return FIdoIntervalCancel; }
    TZBSeikyuJyoho* SeikyuJyoho() const { return FSeikyuJyoho.get(); }
    TZBIdoBasicSvcChange* IdoBasicSvcChange() const { return FIdoBasicSvcChange.get(); }

    // The movement kind; 0 when not set.
    int Kind() const;
    // The previous movement the caller loaded (LoadPrevEventRec), none when none was.
    TZBIdoInfo* PrevIdo() const;

    // The movement row and the kind's details, by the event key. False when the event
    // record cannot be loaded.
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    // Close a detail row of the previous movement on the date (room also at the time);
    // an empty date re-opens it. Nothing happens without a previous movement. False
    // when the statement failed.
    bool ClosePrevKyositu(const TZXDate* ADate, const TZXTime* ATime);
    bool ClosePrevSyukanRireki(const TZXDate* ADate);
    bool ClosePrevCaremanage(const TZXDate* ADate);
    bool ClosePrevIntervalCancel(const TZXDate* ADate);
    bool ClosePrevSeikyuJyoho(const TZXDate* ADate);
    // The linked meal movement's kind, date, meal and room, when a link is set. False
    // when the statement failed.
    bool LoadLinkInfo();
    // Reads the movement's columns (and its event key) from the current row of a select
    // over BASIC.RI異動.
    void ReadMovementColumns(TZXLockingSQL& ASql);
    // Stamps the recipient master's update time.
    bool UpdateRiyosyaKosinDate();

private:
    movements::Columns RowColumns() const;
    bool SaveHistories();
    bool SaveUsageHistory();
    // The usage-history key (organisation, start date) that the use start named as
    // parent remembers, into this movement's.
    bool TakeUseStartKey();
    bool SaveHospitalStay();
    bool SaveStayOut();
    bool SaveTrialUsageHistory();
    bool SaveDetails();
    bool UndoHistories();
    // Sets the columns of the row of the latest earlier movement of the kinds (a comma
    // list) in the table: closes it, or with an empty date re-opens it. True when
    // there is none.
    bool CloseOnPrevious(const QString& AKinds, const QString& ATable, const movements::Columns& ASets);
    // The event key of the latest earlier movement of the recipient's task of the kinds
    // on or before the movement date; AFound false when there is none. False when the
    // statement failed.
    bool FindPrevious(const QString& AKinds, TZXDate& AEventDate, TZXNumber& AEventID, bool& AFound) const;
    // Closes what a use end closes (care manager, weekly validity, billing) on the date.
    bool CloseUseEndDetails(const TZXDate* ADate);
    bool IsWeeklyOperation() const;
    bool ClosePrevRow(const QString& ATable, const movements::Columns& ASets);

    TZXDate* FIdoDate;
    TZXText* FBiko;
    TZXKikanID* FStServiceKikanID;
    TZXNumber* FStKyosituID;
    TZXNumber* FStSisetuTasyoRiyu;
    TZXKikanID* FEdServiceKikanID;
    TZXKikanID* FStEdServiceKikanID;
    TZXDate* FStEdDate;
    TZXNumber* FRiyoKbnID;
    TZXTime* FNyuinTime;
    TZXText* FNyuinSanteiKbn;
    TZXNumber* FNyuinIryouKikanCD;
    TZXNumber* FNyuinSinryoKamokuCD;
    TZXNumber* FNyuinSyujiiCD;
    TZXNumber* FNyuTaiinSeqNo;
    TZXTime* FTaiinTime;
    TZXText* FTaiinSanteiKbn;
    TZXTime* FGaihakuFrTime;
    TZXKikanID* FGaihakuFrServiceKikanID;
    TZXText* FGaihaikuFrSanteiKbn;
    TZXText* FGaihakuFrGaihakuSaki;
    TZXTime* FGaihakuToTime;
    TZXKikanID* FGaihakuToServiceKikanID;
    TZXText* FGaihakuToSanteiKbn;
    TZXKikanID* FGaihakuServiceKikanID;
    TZXNumber* FGaihakuSeqNo;
    TZXTime* FGaisyutuFrTime;
    TZXTime* FGaisyutuToTime;
    TZXTime* FMenkaiFrTime;
    TZXTime* FMenkaiToTime;
    TZXText* FMenkaisya;
    TZXTime* FTensituTime;
    TZXNumber* FTensituKyosituID;
    TZXNumber* FTensituSisetuTasyoRiyu;
    TZXKikanID* FSyukanServiceKikanID;
    TZXTime* FStNyusituJikan;
    TZXTime* FEdTaisituJikan;
    TZXNumber* FShokiKasanNissu;
    TZXKikanID* FTensituServiceKikanID;
    TZXNumber* FStartStatus;
    TZXNumber* FEndStatus;
    TZXText* FStartStatusT;
    TZXText* FEndStatusT;
    TZXBoolean* FSogeiKasanKbnFr;
    TZXBoolean* FSogeiKasanKbnTo;
    TZXDate* FTaisyoYoteiDate;
    TZXDate* FTodokedeDate;
    TZXKikanID* FSeikyuServiceKikanID;
    TZXNumber* FLinkUnyoGroupID;
    TZXNumber* FLinkUnyoProjectID;
    TZXNumber* FLinkProgramID;
    TZXDate* FLinkEventDate;
    TZXNumber* FLinkEventID;
    TZXText* FStartJiyu;
    TZXText* FStartJyokyo;
    TZXText* FEndJiyu;
    TZXText* FEndJyokyo;
    TZXText* FKaisiSanteiKbn;
    TZXText* FSyuryoSanteiKbn;
    TZXDateRange* FVRiyoKikan;
    TZXNumber* FVLinkGyomuKbnID;
    TZXDate* FVLinkIdoDate;
    TZXNumber* FVLinkSyokujiID;
    TZXNumber* FVLinkRoomID;
    TZXDateRange* FVRiyoKikanTaisyo;
    TZXDateRange* FVSeikyuTekiyoKikan;
    TZXDate* FVRiyoKikanToDate;
    TZXSyokuinID* FOldTantosyaCD;
    TZXText* FOldKensakuKbnCD;
    TZXText* FOldRiyoKbnCD;
    TZXBoolean* FUpdateFlg;
    TZXDate* FVParentIdoDate;    TZXList* FIdoSyukanList;
    TZBIdoKyositu* FIdoKyositu;
    TZBIdoSyukanRireki* FIdoSyukanRireki;
    TZBIdoRiyobiRireki* FIdoRiyobiRireki;
    TZBTaikenRiyo* FTaikenRiyo;
    TZBCaremanage* FCareManage;
    TZBIdoIntervalCancel* FIdoIntervalCancel;
    std::unique_ptr<TZBSeikyuJyoho> FSeikyuJyoho;
    std::unique_ptr<TZBIdoBasicSvcChange> FIdoBasicSvcChange;
};
