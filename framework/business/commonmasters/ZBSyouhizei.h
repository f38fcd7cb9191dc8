#pragma once

// Consumption-tax rates: the rate, its rounding and the reduced rate for each validity
// period. The billing code loads the list once and asks it for the rate of a day.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

class TZBSyouhizei : public TZXBasic {
    ZX_CLASS(TZBSyouhizei)
public:
    explicit TZBSyouhizei(TObject* AOwner = nullptr);

    // One row; an open end and an empty reduced rate are stored as NULL.
    bool SaveToDB() override;
    // The row starting on StartDate.
    bool DeleteDB() override;

    TZXDate* const StartDate = MemberInsert(std::make_unique<TZXDate>());
    // Null for an open end.
    TZXDate* const EndDate = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const Zei = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const MarumeCD = MemberInsert(std::make_unique<TZXText>());
    // Null when the rate has no reduced rate.
    TZXNumber* const KeigenZei = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBSyouhizeiListView : public TZXBasic {
    ZX_CLASS(TZBSyouhizeiListView)
public:
    explicit TZBSyouhizeiListView(TObject* AOwner = nullptr);

    // Every rate by start date.
    bool LoadFromDB() override;
    // The first rate in list order in force on the day; none when no rate covers it.
    TZBSyouhizei* FindSyouhizei(TDateTime ADate) const;
    TZBSyouhizei* Syouhizei(int Index) const;

    TZXList* const SyouhizeiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSyouhizei>()));
};
