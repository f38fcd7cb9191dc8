#pragma once

// The invoices and the payments of one billing group's month as the billing screens and
// the batch print list them, with the making of the month's new invoices and the
// renumbering of the unissued ones.

#include "modules/billing/engine/ZUSeikyusyo.h"

class TZUSeikyusyoView : public TZXBasic {
    ZX_CLASS(TZUSeikyusyoView)
public:
    explicit TZUSeikyusyoView(TObject* AOwner = nullptr);

    // The invoices of the group's month (each loaded whole) under the conditions: issue
    // kind "1" unissued / "2" issued, stub kind "1" not printed / "2" printed, the same
    // two for the receipt, the recipient conditions, the payment method; in the order
    // CHyojijun ("1" kana, "2" ID, "3" invoice number).
    bool LoadFromDB() override;

    // Appends to the list a new invoice (not saved) for every recipient with per-type
    // charges of the group's month that no invoice took in, with names and amounts, in
    // the order; a zero amount is left out unless the zero-invoice setting is "2".
    bool LoadSeikyuTaisyosya(TZXList& ATaisyoList, const QString& AOrder, const QString& AZeroSeikyusyo) const;
    // Gives the unissued invoices of the group's month, in the order, the numbers after
    // the highest number of an issued invoice, and saves them.
    bool RenumberSeikyusyoNO(const QString& AOrder);
    TZUSeikyusyo* FindSeikyusyo(int AYYYYMM, int AGroupNO, const QString& ASeikyusyoNO, const QString& ARiyosyaID) const;
    // Reads the listed invoice's amounts, change flag and issue and stub kinds again.
    bool ReloadSeikyusyo(TZUSeikyusyo& ASeikyusyo) const;
    TZUSeikyusyo* FindRiyosya(const QString& ARiyosyaID) const;
    TZUSeikyusyo* Seikyusyo(int AIndex) const;

    TZXNumber* const CSeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXDate* const CSeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXText* const CHakkoKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CHikaePrintKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRHakkoKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRHikaePrintKbn = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const CJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const CRiyosyaID = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CHyojijun = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSiharaiHoho = KeyInsert(std::make_unique<TZXText>());
    TZXList* const SeikyusyoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUSeikyusyo>()));
};

class TZUNyukinKanrView : public TZXBasic {
    ZX_CLASS(TZUNyukinKanrView)
public:
    explicit TZUNyukinKanrView(TObject* AOwner = nullptr);

    // The payments recorded in the group's month (each loaded whole) under the
    // conditions: receipt issue kind "1" unissued / "2" issued, stub kind likewise, the
    // recipient conditions, the payment method; in the order CHyojijun.
    bool LoadFromDB() override;
    // Reads the listed payment's invoice amount, received amount and invoice number again.
    bool ReloadNyukin(TZUNyukinKanri& ANyukin) const;
    TZUNyukinKanri* FindRiyosya(const QString& ARiyosyaID) const;
    TZUNyukinKanri* Nyukin(int AIndex) const;

    TZXNumber* const CSeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXDate* const CSeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXText* const CHakkoKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CHikaePrintKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyosyaID = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CHyojijun = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSiharaiHoho = KeyInsert(std::make_unique<TZXText>());
    TZXList* const NyukinKanriList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUNyukinKanri>()));
};
