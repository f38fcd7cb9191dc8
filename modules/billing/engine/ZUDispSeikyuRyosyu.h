#pragma once

// What the billing desk of one group's month shows: its invoices, its payments with their
// receipts, the recipients' balances, the month's operation record and the per-type
// charges of the month, loaded together under the desk's conditions.

#include "modules/billing/engine/ZUSeikyusyoView.h"
#include "modules/billing/engine/ZUUnyoKanri.h"
#include "modules/billing/engine/ZUZandaka.h"

// One office and resource with per-type charges in the group's month.
class TZUSyuruiSeikyu : public TZXBasic {
    ZX_CLASS(TZUSyuruiSeikyu)
public:
    explicit TZUSyuruiSeikyu(TObject* AOwner = nullptr);

    TZXNumber* const JigyosyoCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SigenCD = MemberInsert(std::make_unique<TZXNumber>());
    // The number of charge records.
    TZXNumber* const Kensu = MemberInsert(std::make_unique<TZXNumber>());
};

class TZUSyuruiSeikyuListView : public TZXBasic {
    ZX_CLASS(TZUSyuruiSeikyuListView)
public:
    explicit TZUSyuruiSeikyuListView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // The latest billing month (yyyymm) the group has per-type charges of; 0 when it has
    // none or they cannot be read.
    int LatestSeikyuMonth() const;

    TZXNumber* const CSeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXDate* const CSeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXList* const SyuruiSeikyuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUSyuruiSeikyu>()));
};

class TZUDispSeikyuRyosyu : public TZXBasic {
    ZX_CLASS(TZUDispSeikyuRyosyu)
public:
    explicit TZUDispSeikyuRyosyu(TObject* AOwner = nullptr);

    // Copies the conditions to the members and loads, in this order, the invoices, the
    // payments, the balances, the operation record and the per-type list; false as soon
    // as one fails.
    bool LoadFromDB() override;

    TZUSeikyusyoView* const SeikyusyoView = MemberInsert(std::make_unique<TZUSeikyusyoView>());
    TZUNyukinKanrView* const NyukinKanrView = MemberInsert(std::make_unique<TZUNyukinKanrView>());
    TZUSeikyuGZandakaView* const SeikyuGZandakaView = MemberInsert(std::make_unique<TZUSeikyuGZandakaView>());
    TZUUnyoKanri* const UnyoKanri = MemberInsert(std::make_unique<TZUUnyoKanri>());
    TZXNumber* const CSeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXDate* const CSeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const CJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const CRiyosyaID = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    // "1" unissued, "2" issued.
    TZXText* const CHakkoKbn = KeyInsert(std::make_unique<TZXText>());
    // "1" kana, "2" ID, "3" invoice number.
    TZXText* const CHyojijun = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSiharaiHoho = KeyInsert(std::make_unique<TZXText>());
    TZUSyuruiSeikyuListView* const SyuruiSeikyuListView = MemberInsert(std::make_unique<TZUSyuruiSeikyuListView>());
};
