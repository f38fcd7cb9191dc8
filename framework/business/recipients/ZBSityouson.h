#pragma once

// The municipalities whose insured persons the provider serves, with the insurer
// number of each and the services the municipality pays for itself, with their
// unit counts over validity periods. Billing reads it to price municipal services.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

class TZBSityousonSvc : public TZXBasic {
    ZX_CLASS(TZBSityousonSvc)
public:
    // The period starts on the first day of the current month.
    explicit TZBSityousonSvc(TObject* AOwner = nullptr);

    TZXText* const ServiceSyuruiCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ServiceKoumokuCD = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyouYmd = MemberInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const Tanisu = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBSityouson : public TZXBasic {
    ZX_CLASS(TZBSityouson)
public:
    explicit TZBSityouson(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // Numbers a new municipality (the greatest code plus 1), then replaces its rows.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The units of the first service of that type and item valid on the date (open
    // ends included); -1 when none.
    int GetTanisu(const QString& AServiceSyuruiCD, const QString& AServiceKoumokuCD, TDateTime ADate) const;
    // Whether some service of the type is valid on the date.
    bool IsServiceSyurui(const QString& AServiceSyuruiCD, TDateTime ADate) const;

    TZXAutoNumber* const SityousonCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const SityousonName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HokensyaCD = MemberInsert(std::make_unique<TZXNumber>());
    // The rounding rule of corporate fee reductions.
    TZXText* const HoujinCD = MemberInsert(std::make_unique<TZXText>());
    TZXList* const ServiceList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSityousonSvc>()));

private:
    int NewSityousonCD() const;
};

// Every municipality ordered by insurer number, without services.
class TZBSityousonListView : public TZXBasic {
    ZX_CLASS(TZBSityousonListView)
public:
    explicit TZBSityousonListView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // The municipality whose code, as decimal text, equals the text; none otherwise.
    TZBSityouson* FindSityouson(const QString& ACode) const;

    TZXList* const SityousonList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSityouson>()));
};
