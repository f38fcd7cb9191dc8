#pragma once

// The standard values of care-record items (介護基本) that the residents' care basic
// information holds, each valid for a period, as the record grids show and offer them.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/system/ZXKirokuKomokuValue.h"

class TZXReadTogether;

// One standard value of one resident (its open key) and item (KomokuID).
class TZVKaigoKihonJyoho : public TZXKirokuKomokuValue {
    ZX_CLASS(TZVKaigoKihonJyoho)
public:
    explicit TZVKaigoKihonJyoho(TObject* AOwner = nullptr);

    TZXDate* TekiyoFrDate() const { return FTekiyoFrDate; }
    TZXDate* TekiyoToDate() const { return FTekiyoToDate; }

private:
    TZXDate* FTekiyoFrDate;
    TZXDate* FTekiyoToDate;
};

// The standard values of the open key's group and project valid on CKijunDate (every
// date when empty), of one resident with CRiyosyaID.
class TZBCareKirokuDefultView : public TZXBasic {
    ZX_CLASS(TZBCareKirokuDefultView)
public:
    explicit TZBCareKirokuDefultView(TObject* AOwner = nullptr);

    TZXDate* CKijunDate() const { return FCKijunDate; }
    TZXText* CRiyosyaID() const { return FCRiyosyaID; }
    TZXList* CareKirokuDefultList() const { return FCareKirokuDefultList; }
    TZVKaigoKihonJyoho* Defult(int AIndex) const;

    bool LoadFromDB() override;
    // The load among other reads made in one statement: emptied now, the values read when
    // the reads run. False when it cannot be loaded.
    bool AddLoadTo(TZXReadTogether& AReads);
    // The first value of the resident (padded ID) and item, or none.
    TZVKaigoKihonJyoho* FindDefult(const QString& ARiyosyaID, int AKomokuID) const;

private:
    TZXDate* FCKijunDate;
    TZXText* FCRiyosyaID;
    TZXList* FCareKirokuDefultList;
};
