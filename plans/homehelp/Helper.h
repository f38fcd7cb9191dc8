#pragma once

// A home-help worker of an operation group, stored in HELPER.Hヘルパー with five kinds of
// detail: the services the helper may perform, the weekdays worked, the work shifts with
// their weekdays, the employment contracts and the history of wage kinds. A helper is loaded,
// checked before deletion, deleted and saved as a whole (saving deletes every row and writes
// them again, so the lists are the truth of the details); the code is numbered per group.
//
// A helper line (TZPHelperAssign) is one helper in charge of one home-help visit: the
// helper's master data plus the values of the assignment. Every statement runs on the query
// the object is given, inside the caller's transaction.

#include "plans/homehelp/HomeHelpCodes.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXRecordGuard.h"

// One employment contract; its number is given again at every save.
class TZPKoyoKeiyaku : public TZXBasic {
    ZX_CLASS(TZPKoyoKeiyaku)
public:
    explicit TZPKoyoKeiyaku(TObject* AOwner = nullptr);
    TZXAutoNumber* RirekiNO() const { return FRirekiNO; }
    TZXDate* SaiyoDate() const { return FSaiyoDate; }
    TZXDate* SiyoKigen() const { return FSiyoKigen; }
    TZXDate* KeiyakuEnd() const { return FKeiyakuEnd; }
    TZXText* Biko() const { return FBiko; }

private:
    TZXAutoNumber* FRirekiNO;
    TZXDate* FSaiyoDate;
    TZXDate* FSiyoKigen;
    TZXDate* FKeiyakuEnd;
    TZXText* FBiko;
};

// One service item the helper may perform.
class TZPJService : public TZXBasic {
    ZX_CLASS(TZPJService)
public:
    explicit TZPJService(TObject* AOwner = nullptr);
    TZXText* KomokuCD() const { return FKomokuCD; }
    TZXText* Biko() const { return FBiko; }

private:
    TZXText* FKomokuCD;
    TZXText* FBiko;
};

// One line of the helper's wage-kind history: a wage table and kind for a period.
class TZPTinginSyubetuRireki : public TZXBasic {
    ZX_CLASS(TZPTinginSyubetuRireki)
public:
    explicit TZPTinginSyubetuRireki(TObject* AOwner = nullptr);
    TZXAutoNumber* SEQNO() const { return FSEQNO; }
    TZXDateRange* TekiyoDateRange() const { return FTekiyoDateRange; }
    TZXNumber* TankahyoCD() const { return FTankahyoCD; }
    TZXNumber* TankaSyubetuCD() const { return FTankaSyubetuCD; }

    // Refused (with a warning) when the wage calculation of the stored helper that owns the
    // line uses its wage table and kind.
    bool DeleteCheck() override;

private:
    TZXAutoNumber* FSEQNO;
    TZXDateRange* FTekiyoDateRange;
    TZXNumber* FTankahyoCD;
    TZXNumber* FTankaSyubetuCD;
};

class TZPCustomHelper : public TZXPerson {
    ZX_CLASS(TZPCustomHelper)
public:
    explicit TZPCustomHelper(TObject* AOwner = nullptr);

    TZXNumber* CUnyoGroupCD() const { return FUnyoGroupCD; }
    TZXAutoNumber* HelperCD() const { return FHelperCD; }
    TZXText* HelperID() const { return FHelperID; }
    TZXText* LinkHelperID() const { return FLinkHelperID; }
    TZXText* SikakuCD() const { return FSikakuCD; }
    TZXText* KoyoKeitaiCD() const { return FKoyoKeitaiCD; }
    TZXText* KanriKbnCD() const { return FKanriKbnCD; }
    TZXText* GroupCD() const { return FGroupCD; }
    TZXText* TikiCD() const { return FTikiCD; }
    TZXText* IdoSyudanCD() const { return FIdoSyudanCD; }
    TZXText* KinmuTaikeiCD() const { return FKinmuTaikeiCD; }
    TZXDate* HelperStartDate() const { return FHelperStartDate; }
    TZXDate* HelperEndDate() const { return FHelperEndDate; }
    TZXText* SyokuinCD() const { return FSyokuinCD; }
    TZXText* TokkiJiko() const { return FTokkiJiko; }
    TZXText* V_TinginTankaSyubetuName() const { return FTinginTankaSyubetuName; }
    TZXText* V_TinginTankaName() const { return FTinginTankaName; }
    TStringList* KinmuYobiList() const { return FKinmuYobiList; }
    TZXList* KoyoKeiyakuList() const { return FKoyoKeiyakuList; }
    TZXList* TinginSyubetuRirekiList() const { return FTinginSyubetuRirekiList; }
    TZXList* KinmuShiftList() const { return FKinmuShiftList; }
    TZXList* JServiceList() const { return FJServiceList; }

    TZPKoyoKeiyaku* KoyoKeiyaku(int Index) const;
    TZPTinginSyubetuRireki* TinginSyubetuRireki(int Index) const;
    TZPKinmuShift* KinmuShift(int Index) const;
    TZPJService* JService(int Index) const;

    // The query every statement of the helper runs on; none: loads and saves give false.
    db::Query* Query() const { return FQuery; }
    void SetQuery(db::Query* Value) { FQuery = Value; }

    // The master row's common columns of the current row (name, contact, codes, dates).
    void ReadMasterRow(const db::Query& Row);

private:
    TZXNumber* FUnyoGroupCD;
    TZXAutoNumber* FHelperCD;
    TZXText* FHelperID;
    TZXText* FLinkHelperID;
    TZXText* FSikakuCD;
    TZXText* FKoyoKeitaiCD;
    TZXText* FKanriKbnCD;
    TZXText* FGroupCD;
    TZXText* FTikiCD;
    TZXText* FIdoSyudanCD;
    TZXText* FKinmuTaikeiCD;
    TZXDate* FHelperStartDate;
    TZXDate* FHelperEndDate;
    TZXText* FSyokuinCD;
    TZXText* FTokkiJiko;
    TZXText* FTinginTankaSyubetuName;
    TZXText* FTinginTankaName;
    TStringList* FKinmuYobiList;
    TZXList* FKoyoKeiyakuList;
    TZXList* FTinginSyubetuRirekiList;
    TZXList* FKinmuShiftList;
    TZXList* FJServiceList;
    db::Query* FQuery = nullptr;
};

class TZPHelper : public TZPCustomHelper {
    ZX_CLASS(TZPHelper)
public:
    explicit TZPHelper(TObject* AOwner = nullptr);

    // Visit counts the adjustment screens fill.
    TZXNumber* V_YoteiCnt() const { return FYoteiCnt; }
    TZXNumber* V_JissekiCnt() const { return FJissekiCnt; }
    TZXNumber* V_CancelCnt() const { return FCancelCnt; }
    TZXNumber* V_YoteiGaiCnt() const { return FYoteiGaiCnt; }

    // The helper of the group and code with every detail list.
    bool LoadFromDB() override;
    // Refused (one warning naming the first place that uses it) while a weekly plan, a
    // monthly schedule, a wage calculation, a full-time conversion or a compatibility entry
    // refers to the helper; a helper without a code may always be deleted.
    bool DeleteCheck() override;
    // Deletes the helper row and the five detail tables.
    bool DeleteDB() override;
    // Numbers a new helper, deletes, and writes the helper and its details again.
    bool SaveToDB() override;

    // One more than the largest code of the group; 1 when none can be read.
    int GetNewHelperCD();
    // The same, false (after the message) when it cannot be read.
    bool ReadNewHelperCD(int& Next);

private:
    // What a loaded helper's save and delete are held by against other workstations (see
    // TZXRecordGuard): its rows of the helper table and the five detail tables, as stored;
    // none without a host database.
    std::unique_ptr<TZXRecordGuard> HelperGuard();
    bool LoadHelper();
    bool LoadHelperDetail();
    bool InsertHelper();
    bool InsertHelperDetail();

    TZXNumber* FYoteiCnt;
    TZXNumber* FJissekiCnt;
    TZXNumber* FCancelCnt;
    TZXNumber* FYoteiGaiCnt;
};

// One helper in charge of one visit: the helper and the values of the assignment, which a
// reload of the helper's master data keeps.
class TZPHelperAssign : public TZPHelper {
    ZX_CLASS(TZPHelperAssign)
public:
    explicit TZPHelperAssign(TObject* AOwner = nullptr);

    TZXDate* CalcTinginDate() const { return FCalcTinginDate; }
    TZXText* TinginKeisanKbn() const { return FTinginKeisanKbn; }
    TZXTimeRange* JitudoTimeRange() const { return FJitudoTimeRange; }
    TZXText* TantoKbnCD() const { return FTantoKbnCD; }
    TZXTime* TaikiTime() const { return FTaikiTime; }
    TZXTime* IdoTime() const { return FIdoTime; }
    TZXBoolean* HokokuUmu() const { return FHokokuUmu; }
    TZXText* HokokuNaiyo() const { return FHokokuNaiyo; }
    TZXAutoNumber* EdaNo() const { return FEdaNo; }
    TZXBoolean* IsTeikyoLinkToJitudo() const { return FIsTeikyoLinkToJitudo; }
    TZXText* KaigoNaiyoKbn() const { return FKaigoNaiyoKbn; }
    TZXBoolean* IsAutoLinkKaigoNaiyoKbn() const { return FIsAutoLinkKaigoNaiyoKbn; }
    TZXTime* SeikatuTime() const { return FSeikatuTime; }

    // The first other line of the same list, helper and group whose working time overlaps
    // this line's; none when there is none or the line is in no list.
    TZPHelperAssign* FindOverlapAssign() const;

private:
    TZXDate* FCalcTinginDate;
    TZXText* FTinginKeisanKbn;
    TZXTimeRange* FJitudoTimeRange;
    TZXText* FTantoKbnCD;
    TZXTime* FTaikiTime;
    TZXTime* FIdoTime;
    TZXBoolean* FHokokuUmu;
    TZXText* FHokokuNaiyo;
    TZXAutoNumber* FEdaNo;
    TZXBoolean* FIsTeikyoLinkToJitudo;
    TZXText* FKaigoNaiyoKbn;
    TZXBoolean* FIsAutoLinkKaigoNaiyoKbn;
    TZXTime* FSeikatuTime;
};

// A helper line that also carries the transport cost paid for the visit; the claim and
// charge side reads and writes it with the line (null when none was given).
class TZPHelperAssignK : public TZPHelperAssign {
    ZX_CLASS(TZPHelperAssignK)
public:
    explicit TZPHelperAssignK(TObject* AOwner = nullptr);
    TZXNumber* Koutuhi() const { return FKoutuhi; }

private:
    TZXNumber* FKoutuhi;
};
