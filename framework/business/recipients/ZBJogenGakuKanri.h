#pragma once

// The monthly co-payment ceiling of a public-expense programme: per provision month,
// service organisation, recipient and programme, the ceiling, the co-payments
// already borne at other providers and, optionally, the itemised payments. The
// remaining amount is what the claim engine lets the recipient's co-payment reach
// for that programme.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include <optional>

class TZBJikofutanMeisai : public TZXBasic {
    ZX_CLASS(TZBJikofutanMeisai)
public:
    explicit TZBJikofutanMeisai(TObject* AOwner = nullptr);

    TZXAutoNumber* const SEQNO = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXDate* const FutanDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const KikanName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HiyoGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JikofutanGaku = MemberInsert(std::make_unique<TZXNumber>());
    // Own or other provider.
    TZXText* const JiTaKbn = MemberInsert(std::make_unique<TZXText>());
};

// Keyed by the open key's month (ZXMonthDate), service organisation (ZXKikanID) and
// recipient (ZXRiyosyaID) and by CKohiID, the programme.
class TZBJikofutanKanri : public TZXBasic {
    ZX_CLASS(TZBJikofutanKanri)
public:
    explicit TZBJikofutanKanri(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The ceiling less the payments elsewhere, never below 0; none without a ceiling.
    std::optional<int> GetZangaku() const;
    // Whether the last load found the management row of the key (which may hold no
    // value yet).
    bool Exists() const { return FExists; }
    // Finds the record that applies to a claim line (programme law number, office,
    // recipient, service type and a day of the month; of several, the one with the
    // most paid elsewhere) and loads it; true when one was found and has a ceiling.
    bool LoadByClaimKeys(const QString& AHobetuNO, int AJigyosyoCD, const QString& ARiyosyaID,
                         const QString& AServiceSyuruiCD, TDateTime ADate);

    TZXNumber* const CKohiID = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JikofutanJyogenGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SonotaJikofutanGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const JikofutanMeisaiUmu = MemberInsert(std::make_unique<TZXText>());
    TZXList* const JikofutanMeisaiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBJikofutanMeisai>()));
    // Outside the programme; every save clears it.
    TZXBoolean* const KohiTaisyoGai = MemberInsert(std::make_unique<TZXBoolean>());

private:
    bool FExists = false;
    // The open key as the two tables store it, for the guard: the month (yyyymm), the
    // organisation and the recipient, set from the key each time they are asked for.
    std::unique_ptr<TZXNumber> FGuardMonth = std::make_unique<TZXNumber>();
    std::unique_ptr<TZXNumber> FGuardKikan = std::make_unique<TZXNumber>();
    std::unique_ptr<TZXText> FGuardRiyosya = std::make_unique<TZXText>();
};

namespace jogengaku {

// A public-expense programme valid in a month, as the ceiling screens choose it (the
// recipient's own public-expense record of the same name is ::TZBKohi).
class TZBKohi : public TZXBasic {
    ZX_CLASS(TZBKohi)
public:
    explicit TZBKohi(TObject* AOwner = nullptr);

    TZXNumber* const KohiID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KohiName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyakuName = MemberInsert(std::make_unique<TZXText>());
    // The law number.
    TZXText* const HobetuNO = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
};

} // namespace jogengaku

// The public-expense programmes valid at some time in the open key's month
// (ZXMonthDate): of the medical public-expense master for insurance-benefit kind "8",
// else of the public-expense master, there only those with ceiling management when
// CJyogenKanriUmu is set and those covering the social resource CSigenCD when it is set.
class TZBKohiListView : public TZXBasic {
    ZX_CLASS(TZBKohiListView)
public:
    explicit TZBKohiListView(TObject* AOwner = nullptr);

    // Fills KohiList; false (the failure shown) when the master cannot be read.
    bool LoadFromDB() override;
    jogengaku::TZBKohi* Kohi(int Index) const;

    TZXText* const CHokenKyufuKbn = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CJyogenKanriUmu = KeyInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const CSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const KohiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<jogengaku::TZBKohi>()));
};
