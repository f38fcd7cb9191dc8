#pragma once

// The recipients' receivable balances of a billing group by month (RYOKIN.K請求残高):
// 請求残高 = 前月請求残高 + 今月請求額 - 今月入金額, where 今月請求額 sums the recipient's
// invoices of the month and 今月入金額 the payments recorded in the month; carrying a
// month into the next gives the next month's 前月請求残高.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"

class TZUSeikyuGZandaka : public TZXBasic {
    ZX_CLASS(TZUSeikyuGZandaka)
public:
    explicit TZUSeikyuGZandaka(TObject* AOwner = nullptr);

    // The balance of the three keys; none stored leaves the figures null (shown "0").
    bool LoadFromDB() override;

    TZXDate* const SeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const SeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXRiyosyaID* const Riyosya = KeyInsert(std::make_unique<TZXRiyosyaID>());

    TZXNumber* const ZengetuZandaka = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const NyukinGokeigaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KongetuSeikyugaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SeikyuZandaka = MemberInsert(std::make_unique<TZXNumber>());
};

class TZUSeikyuGZandakaView : public TZXBasic {
    ZX_CLASS(TZUSeikyuGZandakaView)
public:
    explicit TZUSeikyuGZandakaView(TObject* AOwner = nullptr);

    // The balances of the group's month, with the recipients' names, filtered by the
    // recipient conditions and ordered by CHyojijun ("1" kana, "2" ID).
    bool LoadFromDB() override;
    // Clears the previous balances of the group's month and recomputes its balances.
    bool ResetZandaka(int AYYYYMM);
    // Carries the month's balances into the next month's previous balances.
    bool ZandakaKurikosi();
    TZUSeikyuGZandaka* FindRiyosya(const QString& ARiyosyaID) const;
    TZUSeikyuGZandaka* Zandaka(int AIndex) const;

    TZXNumber* const CSeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXDate* const CSeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const CJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const CRiyosyaID = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CHyojijun = KeyInsert(std::make_unique<TZXText>());
    TZXList* const SeikyuGZandakaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUSeikyuGZandaka>()));
};

namespace billing {

// Recomputes the recipient's balance of the group's month from its invoices and
// payments, keeping its previous balance; writes the row (made when missing).
bool RecomputeZandaka(int AYYYYMM, int AGroupNO, const QString& AStoredId);

} // namespace billing
