#pragma once

// Three small masters of the care-insurance and user-charge setting: the care-insurance
// name categories with their coded entries, the calculation items that can be added
// to a service, and the charge kinds of user fees.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

// One entry version of a name category.
class TZBKaigoHknMeisyoM : public TZXData {
    ZX_CLASS(TZBKaigoHknMeisyoM)
public:
    explicit TZBKaigoHknMeisyoM(TObject* AOwner = nullptr);

    TZXAutoNumber* const MeisyoCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const KaigoHokenCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Naiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const NaiyoRyaku1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const NaiyoRyaku2 = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const Ketasu = MemberInsert(std::make_unique<TZXNumber>());
};

// One name category with its entries.
class TZBKaigoHknMeisyoKbnM : public TZXBasic {
    ZX_CLASS(TZBKaigoHknMeisyoKbnM)
public:
    explicit TZBKaigoHknMeisyoKbnM(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;
    TZBKaigoHknMeisyoM* Meisyo(int Index) const;

    TZXAutoNumber* const KbnCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const KbnName = MemberInsert(std::make_unique<TZXText>());
    TZXList* const KaigoHknMeisyoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKaigoHknMeisyoM>()));
};

class TZBKaigoHknMeisyoKbnListM : public TZXBasic {
    ZX_CLASS(TZBKaigoHknMeisyoKbnListM)
public:
    explicit TZBKaigoHknMeisyoKbnListM(TObject* AOwner = nullptr);

    // Every category, each row of the table an entry of the category it starts or
    // continues.
    bool LoadFromDB() override;
    TZBKaigoHknMeisyoKbnM* Kbn(int Index) const;

    TZXNumber* const CKbnCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const KaigoHknMeisyoKbnList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKaigoHknMeisyoKbnM>()));
};

// One version of a calculation item, keyed by its code and start date.
class TZBSanteiKomokuM : public TZXBasic {
    ZX_CLASS(TZBSanteiKomokuM)
public:
    explicit TZBSanteiKomokuM(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXAutoNumber* const SanteiKomokuCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const SanteiKomokuName = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    TZXText* const SanteiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SanteiHoho = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SanteiTanni = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SanteiGendo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SikyuGendoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const TaiseiSetubiKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const TaiseiSetubiCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SanteiSyubetu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const MealKbn = MemberInsert(std::make_unique<TZXText>());
    // The duplication check of the item (重複チェック), which the fee calculation reads
    // and the master's updates write: read with the row and written back by the save.
    TZXNumber* const TyofukuCheck = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBSanteiKomokuListM : public TZXBasic {
    ZX_CLASS(TZBSanteiKomokuListM)
public:
    explicit TZBSanteiKomokuListM(TObject* AOwner = nullptr);

    // Every version of every item, by code.
    bool LoadFromDB() override;
    TZBSanteiKomokuM* SanteiKomoku(int Index) const;

    TZXList* const SanteiKomokuListList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSanteiKomokuM>()));
};

// One charge kind of user fees.
class TZBRyokinSyubetuM : public TZXBasic {
    ZX_CLASS(TZBRyokinSyubetuM)
public:
    explicit TZBRyokinSyubetuM(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXText* const Syubetu = KeyInsert(std::make_unique<TZXText>());
    TZXText* const Name = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyakuName1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyakuName2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SanteiTani = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HyojiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KihonBunruiCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KojyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TankaSyubetu = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const EdaNOSiyoKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GroupingKbn = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBRyokinSyubetuListM : public TZXBasic {
    ZX_CLASS(TZBRyokinSyubetuListM)
public:
    explicit TZBRyokinSyubetuListM(TObject* AOwner = nullptr);

    // Every charge kind, by basic classification and kind.
    bool LoadFromDB() override;
    TZBRyokinSyubetuM* RyokinSyubetu(int Index) const;

    TZXList* const RyokinSyubetuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRyokinSyubetuM>()));
};
