#pragma once

// The fixed list of visit marks a claim's visit days refer to by ID: the ordinary
// visit, the visit under a special instruction, several staff, two and three or more
// visits a day, the long visit, the same building and the same-day emergency visit of
// another station.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

class TZLHomonDateM : public TZXBasic {
    ZX_CLASS(TZLHomonDateM)
public:
    explicit TZLHomonDateM(TObject* AOwner = nullptr);

    TZXAutoNumber* const HomonDateKigoID = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const HomonDateKigo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HomonDateName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HomonDateNameRyaku = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HomonDateNaiyo = MemberInsert(std::make_unique<TZXText>());
};

class TZLHomonDateMView : public TZXBasic {
    ZX_CLASS(TZLHomonDateMView)
public:
    // The IDs of the marks the import sets.
    enum Kigo : int {
        KigoHoumon = 1,
        KigoTokubetu = 2,
        KigoFukusu = 3,
        KigoNikai = 4,
        KigoCyojikan = 5,
        KigoSankai = 6,
        KigoDoituTatemono = 7,
        KigoDoituKinkyu = 8,
    };

    explicit TZLHomonDateMView(TObject* AOwner = nullptr);

    // The eight marks, by ID; no database access.
    bool LoadFromDB() override;
    // The mark of that ID; none when there is none.
    TZLHomonDateM* FindByID(int AID) const;
    TZLHomonDateM* Mark(int AIndex) const;

    TZXList* const HomonDateMList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLHomonDateM>()));
};
