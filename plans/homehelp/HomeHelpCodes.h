#pragma once

// The small code lists of the home-help business that screens fill their selections from:
// the service items, the recipients in use at an organisation, the helpers of an operation
// group, a helper's wage kinds and the group's work shifts; and the parameters of a bulk
// helper assignment. Each list loads on the query it is given (none: the load gives false).

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

class TZXAutoNumber;
class TZXDateRange;

namespace db {
class Query;
}

// One service item: code and name, then its short name, care-content class and service class.
class TZPServiceKomoku : public TZXCodeName {
    ZX_CLASS(TZPServiceKomoku)
public:
    explicit TZPServiceKomoku(TObject* AOwner = nullptr);

    QString RyakuName;
    int KaigoNaiyoKbnCD = -1;
    QString KaigoNaiyoKbnName;
    int ServiceKbnCD = -1;
    QString ServiceKbnName;

    // The base clear, then the texts emptied and both class codes -1.
    void Clear() override;
    void Assign(const TZXObject* Source) override;
};

// A code list that loads on a query of its own.
class TZPQueryCodeMaster : public TZXCodeMaster {
    ZX_CLASS(TZPQueryCodeMaster)
public:
    explicit TZPQueryCodeMaster(TObject* AOwner = nullptr);
    void SetQuery(db::Query* Value) { FQuery = Value; }

protected:
    db::Query* Query() const { return FQuery; }
    // Empties the list and runs the statement, one item per row; false when it cannot run.
    bool LoadRows(const QString& Table, const std::function<void(db::Query&)>& Prepare,
                  const std::function<void(const db::Query&)>& AddRow);
    void AddCodeName(const QString& Code, const QString& Name);

private:
    db::Query* FQuery = nullptr;
};

// Every service item, by care-content class, service class and item code.
class TZPServiceKomokuM : public TZPQueryCodeMaster {
    ZX_CLASS(TZPServiceKomokuM)
public:
    explicit TZPServiceKomokuM(TObject* AOwner = nullptr);
    TZPServiceKomoku* Item(int Index) const;
    bool LoadFromDB() override;
    // The first item whose code equals the text; none when none does.
    TZXCodeName* FindByCode(const QString& ACode) override;
};

// The distinct service-item codes with their names.
class TZPKomokuCodeM : public TZPQueryCodeMaster {
    ZX_CLASS(TZPKomokuCodeM)
public:
    explicit TZPKomokuCodeM(TObject* AOwner = nullptr);
    bool LoadFromDB() override;
};

// The recipients whose use history at the open key's organisation covers its month date,
// by reading; one item per covering history row.
class TZPRiyosyaListM : public TZPQueryCodeMaster {
    ZX_CLASS(TZPRiyosyaListM)
public:
    explicit TZPRiyosyaListM(TObject* AOwner = nullptr);
    bool LoadFromDB() override;
};

// The helpers of a group by reading; with a month date only those engaged at some time in
// that month.
class TZPHelperListM : public TZPQueryCodeMaster {
    ZX_CLASS(TZPHelperListM)
public:
    explicit TZPHelperListM(TObject* AOwner = nullptr);
    TZXNumber* CUnyoGroupCD() const { return FUnyoGroupCD; }
    TZXDate* CJyujiMonthDate() const { return FJyujiMonthDate; }
    bool LoadFromDB() override;

private:
    TZXNumber* FUnyoGroupCD;
    TZXDate* FJyujiMonthDate;
};

// The wage kinds of a helper's history in one wage table that overlap a period, by start.
class TZPHelperTankaSyubetuListM : public TZPQueryCodeMaster {
    ZX_CLASS(TZPHelperTankaSyubetuListM)
public:
    explicit TZPHelperTankaSyubetuListM(TObject* AOwner = nullptr);
    TZXText* CHelperCD() const { return FHelperCD; }
    TZXNumber* CTankaHyoCD() const { return FTankaHyoCD; }
    TZXDateRange* CTinginKeisanRange() const { return FTinginKeisanRange; }
    TZXNumber* CUnyoGroupCD() const { return FUnyoGroupCD; }
    bool LoadFromDB() override;

private:
    TZXText* FHelperCD;
    TZXNumber* FTankaHyoCD;
    TZXDateRange* FTinginKeisanRange;
    TZXNumber* FUnyoGroupCD;
};

// What a bulk assignment gives the checked visits: the helper (empty none), "1" to replace
// the helpers in charge or anything else to add, the sides it applies to, the kind of
// charge and the helper's group.
class TZPHelperAssignInfo : public TZXBasic {
    ZX_CLASS(TZPHelperAssignInfo)
public:
    explicit TZPHelperAssignInfo(TObject* AOwner = nullptr);
    TZXText* HelperCD() const { return FHelperCD; }
    TZXText* UpdateMode() const { return FUpdateMode; }
    TZXBoolean* YoteiChange() const { return FYoteiChange; }
    TZXBoolean* JissekiChange() const { return FJissekiChange; }
    TZXText* TantoKbnCD() const { return FTantoKbnCD; }
    TZXNumber* UnyoGroupCD() const { return FUnyoGroupCD; }

private:
    TZXText* FHelperCD;
    TZXText* FUpdateMode;
    TZXBoolean* FYoteiChange;
    TZXBoolean* FJissekiChange;
    TZXText* FTantoKbnCD;
    TZXNumber* FUnyoGroupCD;
};

// One work shift of a group: its code (numbered only on request), working time, name,
// remark and the weekdays it applies on, "1" Monday to "7" Sunday.
class TZPKinmuShift : public TZXData {
    ZX_CLASS(TZPKinmuShift)
public:
    explicit TZPKinmuShift(TObject* AOwner = nullptr);
    TZXAutoNumber* ShiftCD() const { return FShiftCD; }
    TZXTimeRange* ShiftTimeRange() const { return FShiftTimeRange; }
    TZXText* ShiftName() const { return FShiftName; }
    TZXText* Biko() const { return FBiko; }
    TStringList* YobiList() const { return FYobiList; }

    // The weekday columns 月 .. 日 in their order.
    static const QStringList& YobiColumns();
    // The weekdays of the current row's day columns that hold "1".
    void ReadYobi(const db::Query& Query);

private:
    TZXAutoNumber* FShiftCD;
    TZXTimeRange* FShiftTimeRange;
    TZXText* FShiftName;
    TZXText* FBiko;
    TStringList* FYobiList;
};

// The shifts of a group in their display order.
class TZPKinmuShiftM : public TZXBasic {
    ZX_CLASS(TZPKinmuShiftM)
public:
    explicit TZPKinmuShiftM(TObject* AOwner = nullptr);
    TZXNumber* CUnyoGroupCD() const { return FUnyoGroupCD; }
    TZXList* KinmuShiftList() const { return FKinmuShiftList; }
    TZPKinmuShift* Shift(int Index) const;
    void SetQuery(db::Query* Value) { FQuery = Value; }
    bool LoadFromDB() override;

private:
    TZXNumber* FUnyoGroupCD;
    TZXList* FKinmuShiftList;
    db::Query* FQuery = nullptr;
};
