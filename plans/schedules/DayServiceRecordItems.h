#pragma once

// The office's definitions of what the day service records for each visit: record items
// with their class, unit, input mode and initial value, and the choices of list-mode items.
// Loaded, edited and saved as a whole for one office (the open key's organisation's office)
// and the calculation unit's social resource, or for one record class of them: the save
// of one class touches no stored item of another.

#include "plans/schedules/CarecalcHknTime.h"

// One choice of a list-mode item.
class TZDListKomoku : public TZXData {
    ZX_CLASS(TZDListKomoku)
public:
    explicit TZDListKomoku(TObject* AOwner = nullptr);

    TZXAutoNumber* ListCD() const { return FListCD; }             // numbered on save
    TZXBoolean* SyokichiSitei() const { return FSyokichiSitei; }  // the initial choice
    TZXBoolean* RendoUmu() const { return FRendoUmu; }            // tied to a calculation item
    TZXText* RendoSanteiKomokuCD() const { return FRendoSanteiKomokuCD; }
    TZXText* ListName() const { return FListName; }

private:
    TZXAutoNumber* FListCD;
    TZXBoolean* FSyokichiSitei;
    TZXBoolean* FRendoUmu;
    TZXText* FRendoSanteiKomokuCD;
    TZXText* FListName;
};

// One record item.
class TZDKirokuKomoku : public TZXData {
    ZX_CLASS(TZDKirokuKomoku)
public:
    explicit TZDKirokuKomoku(TObject* AOwner = nullptr);

    TZXAutoNumber* KirokuKomokuCD() const { return FKirokuKomokuCD; }  // numbered on save
    TZXText* KirokuKomokuName() const { return FKirokuKomokuName; }
    TZXText* KirokuBunruiCD() const { return FKirokuBunruiCD; }
    TZXText* TaniCD() const { return FTaniCD; }
    TZXText* HyojiIti() const { return FHyojiIti; }
    TZXText* NyuryokuMode() const { return FNyuryokuMode; }  // "1" integer, "2" decimal, "3" list, "4" text
    TZXNumber* SuchiSyokichi() const { return FSuchiSyokichi; }
    TZXFloat* SyosuSyokichi() const { return FSyosuSyokichi; }
    TZXText* MojiSyokichi() const { return FMojiSyokichi; }
    TZXText* KirokuSyubetu() const { return FKirokuSyubetu; }
    TZXList* ListKomokuList() const { return FListKomokuList; }
    TZDListKomoku* ListKomoku(int Index) const;

private:
    TZXAutoNumber* FKirokuKomokuCD;
    TZXText* FKirokuKomokuName;
    TZXText* FKirokuBunruiCD;
    TZXText* FTaniCD;
    TZXText* FHyojiIti;
    TZXText* FNyuryokuMode;
    TZXNumber* FSuchiSyokichi;
    TZXFloat* FSyosuSyokichi;
    TZXText* FMojiSyokichi;
    TZXText* FKirokuSyubetu;
    TZXList* FListKomokuList;
};

class TZDKirokuKomokuListView : public TZXBasic {
    ZX_CLASS(TZDKirokuKomokuListView)
public:
    explicit TZDKirokuKomokuListView(TObject* AOwner = nullptr);

    TZXList* KirokuKomokuList() const { return FKirokuKomokuList; }
    TZDKirokuKomoku* Item(int Index) const;
    TZXText* CBunruiCD() const { return FBunruiCD; }  // record-class condition; empty all

    void SetCalcUnit(TCarecalcUnit* Value) { FCalcUnit = Value; }

    // The items by the rank of their class, then their own rank, with their choices.
    bool LoadFromDB() override;
    // Replaces the items and choices the load reads (every one of the office and resource,
    // or those of the class CBunruiCD names) by the list.
    bool SaveToDB() override;
    // The items the load reads, with their choices.
    bool DeleteDB() override;
    TZDKirokuKomoku* FindKirokuKomoku(int Code) const;

private:
    int JigyosyoCD() const;
    // Gives each item without a code the next one; for one class, after the highest code
    // stored for the office and resource as well. False (shown) when that cannot be read.
    bool NumberNewItems();

    TZXList* FKirokuKomokuList;
    TZXText* FBunruiCD;
    TCarecalcUnit* FCalcUnit = nullptr;
};
