#pragma once

// A recipient's high-cost medical care classification over time: each version an
// event record with the age class, the income class and whether the reduction for
// many high-cost months applies, valid for a period.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/system/ZXEventRec.h"

class TZLKogakuRyoyohi : public TZXEventRec {
    ZX_CLASS(TZLKogakuRyoyohi)
public:
    explicit TZLKogakuRyoyohi(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // The validity becomes the event's period; the event record replaces the old rows,
    // then the classification row is written.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const NenreiKbnID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyotokuKbnID = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const TasukaiGaitoUmu = MemberInsert(std::make_unique<TZXBoolean>());
};

class TZLKogakuRyoyohiView : public TZXBasic {
    ZX_CLASS(TZLKogakuRyoyohiView)
public:
    explicit TZLKogakuRyoyohiView(TObject* AOwner = nullptr);

    // The recipient's classifications of the open key's project overlapping
    // CTekiyoKikan (all without one): latest start first, then the latest event.
    bool LoadFromDB() override;
    TZLKogakuRyoyohi* Kogaku(int AIndex) const;

    TZXDateRange* const CTekiyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    TZXList* const KogakuRyoyohiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLKogakuRyoyohi>()));
};
