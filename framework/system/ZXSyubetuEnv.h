#pragma once

// The fixed-item environment of a care-record program: which items a record shows,
// grouped by kind and classification, each bound to a general-purpose record item
// with an output keyword and a tab. It is a program environment, stored as the XML
// of its published lists; the ADL environment, the record item master and the report
// display items derive their classes from these.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXProgramEnv.h"
#include "framework/core/ZXStringList.h"

class TZXHanyoKomoku;

// A classification within a kind.
class TZXSyubetuBurnui : public TZXBasic {
    ZX_CLASS(TZXSyubetuBurnui)
public:
    // Created in a list, it takes the next ID among its siblings.
    explicit TZXSyubetuBurnui(TObject* AOwner = nullptr);

    TZXAutoNumber* BunruiID() const { return FBunruiID; }
    TZXText* BunruiName() const { return FBunruiName; }

private:
    TZXAutoNumber* FBunruiID;
    TZXText* FBunruiName;
};

// A kind with its classifications.
class TZXSyubetu : public TZXBasic {
    ZX_CLASS(TZXSyubetu)
public:
    explicit TZXSyubetu(TObject* AOwner = nullptr);

    TZXNumber* SyubetuID() const { return FSyubetuID; }
    TZXText* SyubetuName() const { return FSyubetuName; }
    // TZXSyubetuBurnui entries.
    TZXList* SyubetuBunruiList() const { return FSyubetuBunruiList; }

private:
    TZXNumber* FSyubetuID;
    TZXText* FSyubetuName;
    TZXList* FSyubetuBunruiList;
};

// A fixed item: its kind and classification, the general-purpose item it is bound to
// (with that item's definition and choices), its attribute, output keyword and tab.
class TZXSyubetuHanyoKomoku : public TZXBasic {
    ZX_CLASS(TZXSyubetuHanyoKomoku)
public:
    explicit TZXSyubetuHanyoKomoku(TObject* AOwner = nullptr);
    ~TZXSyubetuHanyoKomoku() override;

    TZXNumber* SyubetuID() const { return FSyubetuID; }
    // Numbered when the environment is saved.
    TZXAutoNumber* KomokuID() const { return FKomokuID; }
    TZXText* KomokuName() const { return FKomokuName; }
    TZXNumber* BunruiID() const { return FBunruiID; }
    TZXNumber* HanyoKomokuID() const { return FHanyoKomokuID; }
    TZXNumber* ZokuseiID() const { return FZokuseiID; }
    TZXText* OutPutKeyWord() const { return FOutPutKeyWord; }
    TZXHanyoKomoku* HanyoKomoku() const { return FHanyoKomoku; }
    TZXText* TabName() const { return FTabName; }

private:
    TZXNumber* FSyubetuID;
    TZXAutoNumber* FKomokuID;
    TZXText* FKomokuName;
    TZXNumber* FBunruiID;
    TZXNumber* FHanyoKomokuID;
    TZXNumber* FZokuseiID;
    TZXText* FOutPutKeyWord;
    TZXHanyoKomoku* FHanyoKomoku;
    TZXText* FTabName;
};

class TZXSyubetuEnv : public TZXProgramEnv {
    ZX_CLASS(TZXSyubetuEnv)
public:
    explicit TZXSyubetuEnv(TObject* AOwner = nullptr);

    // TZXSyubetu entries.
    TZXList* SyubetuList() const { return FSyubetuList; }
    // TZXSyubetuHanyoKomoku entries.
    TZXList* SyubetuHanyoKomokuList() const { return FSyubetuHanyoKomokuList; }
    // Tab names for the screens; not part of the document.
    TStringList* V_TabNameList() const { return FV_TabNameList; }

    // The classification in the last kind of that ID that has it, or none.
    TZXSyubetuBurnui* FindSyubetuBunrui(int ASyubetuID, int ABunruiID) const;
    // The first fixed item of the kind with that item ID, or none.
    TZXSyubetuHanyoKomoku* FindSyubetuHanyoKomoku(int ASyubetuID, int AKomokuID) const;
    // One more than the largest item ID among the kind's fixed items; 1 without any.
    int NewKomokuID(int ASyubetuID) const;

    // Numbers the new fixed items and their new choices, then saves the document.
    bool SaveToDB() override;

private:
    TZXList* FSyubetuList;
    TZXList* FSyubetuHanyoKomokuList;
    TStringList* FV_TabNameList;
};
