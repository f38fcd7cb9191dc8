#pragma once

// The lists of care-cost claims the screens and documents read: the claims of an
// office, month, recipient and kind; the recipients still needing a claim for a
// service month; the claims of one claim form; the fixed order in which statements go
// to the insurers; the months in which an office has claims.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"

#include <QString>

#include <functional>

class TZLRyoyohiSeikyuKanriView : public TZXBasic {
    ZX_CLASS(TZLRyoyohiSeikyuKanriView)
public:
    // The row code of a claim on a claim form (the form model's code for row kind 1).
    using TRowCodeEvent = std::function<int(TZLRyoyohiSeikyuKanri* AClaim)>;

    explicit TZLRyoyohiSeikyuKanriView(TObject* AOwner = nullptr);

    // The claims of the open key's claim month (when set) and of every condition set,
    // by recipient kana, recipient and claim month descending (or in claim-form order
    // with CSort "2"); only the list columns are loaded. Claims of recipients missing
    // from the recipient master are not listed. False when a statement failed.
    bool LoadFromDB() override;
    // New, unsaved claims (kind 1) for the recipients of the office with medical
    // visits done in CTaisyonentuki's month that have no claim for that service month
    // in the claim month and office.
    bool LoadTaisyosyaList();
    // Copies of the loaded claims that belong on the claim form of kind CYoshikiNo,
    // insurer CHokensyaNo and prefecture CTodofuken.
    bool LoadSeikyusyoTaisyo();
    // Sorts the target list by row code on the claim form, then by kana.
    void SortTaisyosyaList(const TRowCodeEvent& ARowCode);
    // 1, 0 or -1: the greater row code later, equal codes by kana ascending.
    static int CompareSeikyusyoOrder(TZLRyoyohiSeikyuKanri* AClaim1, TZLRyoyohiSeikyuKanri* AClaim2,
                                     const TRowCodeEvent& ARowCode);
    // Only "2": numbers the loaded claims by the sort rules and sorts them.
    void SortBySortType(const QString& ASortType);

    TZLRyoyohiSeikyuKanri* Seikyu(int AIndex) const;
    TZLRyoyohiSeikyuKanri* Taisyosya(int AIndex) const;
    // The first loaded claim of the recipient (stored form) for the service month.
    TZLRyoyohiSeikyuKanri* FindTaisyo(const QString& ARiyosyaID, int ATaisyoNentuki) const;
    TZLRyoyohiSeikyuKanri* FindByKey(int ASeikyuNentuki, int AJigyosyoID, const QString& ARiyosyaID,
                                     int ASeikyuNo) const;

    TZXNumber* const CJigyosyoID = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const CRiyosyaID = KeyInsert(std::make_unique<TZXText>());
    TZXDate* const CTaisyonentuki = KeyInsert(std::make_unique<TZXDate>());
    TZXText* const CHokensyaNo = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CTodofuken = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CStationCd = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CYoshikiNo = KeyInsert(std::make_unique<TZXText>());
    TZXDate* const CTaisyonentukiForLoad = KeyInsert(std::make_unique<TZXDate>());
    TZXText* const CRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    TZXDateRange* const CSeikyuTukiRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const CSeikyuKbn = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CSeikyuKekka = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const CSort = KeyInsert(std::make_unique<TZXText>());

    TZXList* const RyoyohiSeikyuKanriList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLRyoyohiSeikyuKanri>()));
    TZXList* const RyoyohiSeikyuKanriTaisyosyaList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLRyoyohiSeikyuKanri>()));
};

// One rule of the order in which statements are handed to the insurers; an empty
// field matches anything.
class TZLRyoyohiSeikyuSort : public TZXBasic {
    ZX_CLASS(TZLRyoyohiSeikyuSort)
public:
    explicit TZLRyoyohiSeikyuSort(TObject* AOwner = nullptr);

    TZXText* const SortType = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const IsTodofukenCheck = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SameTodofuken = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const HokenSyurui1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokenSyurui2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HonninKazokuKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HobetuNo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyokumuRiyu = MemberInsert(std::make_unique<TZXText>());
};

class TZLRyoyohiSeikyuSortView : public TZXBasic {
    ZX_CLASS(TZLRyoyohiSeikyuSortView)
public:
    explicit TZLRyoyohiSeikyuSortView(TObject* AOwner = nullptr);

    // The fixed rules of CSortType "2" (185 of them); none for any other type. No
    // database access.
    bool LoadFromDB() override;
    // The index of the first matching rule, -1 when none matches.
    int FindSortIndex(const QString& AStationTodofuken, const QString& AHokensyaTodofuken,
                      const QString& AHokenSyurui1, const QString& AHonninKazokuKbn, const QString& AHokenSyurui2,
                      const QString& AHobetuNo, const QString& ASyokumuRiyu) const;
    TZLRyoyohiSeikyuSort* Sort(int AIndex) const;

    TZXText* const CSortType = KeyInsert(std::make_unique<TZXText>());
    TZXList* const RyoyohiSeikyuSortList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLRyoyohiSeikyuSort>()));
};

class TZLRyoyohiSeikyuMonth : public TZXBasic {
    ZX_CLASS(TZLRyoyohiSeikyuMonth)
public:
    explicit TZLRyoyohiSeikyuMonth(TObject* AOwner = nullptr);

    TZXDate* const TaisyoNentuki = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const JigyosyoID = MemberInsert(std::make_unique<TZXNumber>());
};

class TZLRyoyohiSeikyuMonthView : public TZXBasic {
    ZX_CLASS(TZLRyoyohiSeikyuMonthView)
public:
    explicit TZLRyoyohiSeikyuMonthView(TObject* AOwner = nullptr);

    // The months of the office's claims, newest first: claim months with CMonthType
    // "2", service months otherwise.
    bool LoadFromDB() override;
    TZLRyoyohiSeikyuMonth* Month(int AIndex) const;

    TZXNumber* const CJigyosyoID = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const CMonthType = KeyInsert(std::make_unique<TZXText>());
    TZXDateRange* const CSeikyuTukiRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXList* const RyoyohiSeikyuMonthList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLRyoyohiSeikyuMonth>()));
};
