#pragma once

// The medical insurers that nursing care-cost claims go to: each with its insurer
// number and, where the claim goes to another body, that body's number and name.
// Insurer numbers are compared and sorted as eight digits with leading zeros, however
// they were entered.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

class TZLIryoHokensya : public TZXBasic {
    ZX_CLASS(TZLIryoHokensya)
public:
    // The ID never handed out and never raising the next one.
    static constexpr int ReservedID = 999999;

    explicit TZLIryoHokensya(TObject* AOwner = nullptr);

    // The row of HokensyaID; true also when there is none.
    bool LoadFromDB() override;
    // An insurer without an ID is numbered first; the row is replaced.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The largest ID of the master other than the reserved one, plus one (1 for an
    // empty master); false when the master could not be read.
    static bool NextHokensyaID(int& AID);

    TZXAutoNumber* const HokensyaID = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const HokensyaName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HokensyaCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const RSHokensyaCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const RSHokensyaName = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const IsSyakaiHknSyukei = MemberInsert(std::make_unique<TZXBoolean>());
};

class TZLIryoHokensyaListView : public TZXBasic {
    ZX_CLASS(TZLIryoHokensyaListView)
public:
    explicit TZLIryoHokensyaListView(TObject* AOwner = nullptr);

    // Every insurer, by the eight-digit form of its number.
    bool LoadFromDB() override;

    TZLIryoHokensya* Hokensya(int AIndex) const;
    // The first insurer whose ID, as text, is the text; none when there is none.
    TZLIryoHokensya* FindByHokensyaID(const QString& AIDText) const;
    // The first insurer whose number, padded with zeros to eight digits, equals the
    // text padded the same way.
    TZLIryoHokensya* FindByHokensyaNum(const QString& ANumberText) const;

    TZXList* const IryoHokensyaList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLIryoHokensya>()));
};
