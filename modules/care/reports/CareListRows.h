#pragma once

// The rows of the lists that print a row per resident and print item: the resident (or
// the "合計" block) owns a row per print item, so that an item row's parent is its
// resident.

#include "framework/core/ZXData.h"

#include <QString>

#include <memory>
#include <vector>

class TZXCareKirokuPrintKomoku;

// A resident of the list (or the "合計" block) with a row per print item under it.
class TCareKikanResidentRow : public TZXBasic {
    ZX_CLASS(TCareKikanResidentRow)
public:
    explicit TCareKikanResidentRow(TObject* AOwner = nullptr)
        : TZXBasic(AOwner), Items(TZXList::CreateZXList(this, TZXDataClass()))
    {
    }

    QString RiyosyaID;
    QString Name;
    QString Room;  // the room's name, empty without one
    bool IsTotal = false;
    int Number = 0;  // the running number, given when first printed
    const std::unique_ptr<TZXList> Items;
};

// One print item's row under a resident.
class TCareKikanItemRow : public TZXBasic {
    ZX_CLASS(TCareKikanItemRow)
public:
    explicit TCareKikanItemRow(TObject* AOwner = nullptr) : TZXBasic(AOwner) {}

    const TZXCareKirokuPrintKomoku* PrintItem = nullptr;
};

