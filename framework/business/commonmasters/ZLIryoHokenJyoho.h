#pragma once

// A recipient's medical (health) insurance over time, for the visit-nursing claims:
// each version is an event record of the recipient with one row of insurance kinds,
// insurer, card symbol and number and benefit ratio for its validity period.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/system/ZXEventRec.h"

class TZLIryoHokenJyoho : public TZXEventRec {
    ZX_CLASS(TZLIryoHokenJyoho)
public:
    explicit TZLIryoHokenJyoho(TObject* AOwner = nullptr);

    // The event record, then its insurance row when there is one.
    bool LoadFromDB() override;
    // The event's period becomes the validity period; the event record replaces the old
    // rows, then the insurance row is written.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const HokenSyurui1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokenSyurui2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HonninKazokuKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HokensyaID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const HokensyaNum = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KigoBango = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KyufuWariaiKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const HokaKyufuWariai = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Tokki = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyokumuRiyu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KigoBangoEda = MemberInsert(std::make_unique<TZXText>());
};

class TZLIryoHokenJyohoListView : public TZXBasic {
    ZX_CLASS(TZLIryoHokenJyohoListView)
public:
    explicit TZLIryoHokenJyohoListView(TObject* AOwner = nullptr);

    // The recipient's versions of the open key's project (and task, when set) whose
    // period overlaps CTekiyoKikan (all without one), newest first. The event records'
    // own data is not loaded.
    bool LoadFromDB() override;
    TZLIryoHokenJyoho* Jyoho(int Index) const;

    TZXDateRange* const CTekiyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    TZXList* const IryoHokenJyohoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLIryoHokenJyoho>()));
};
