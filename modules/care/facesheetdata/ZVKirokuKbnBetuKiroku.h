#pragma once

// The record by kind: item values of one kind kept as versions of a resident's event
// record. Each version is valid from its change date until the day before the next
// version's change date; writing a version closes its predecessor's period (event and
// every value) and deleting it opens that period again. The face sheet and the ADL
// record are two kinds of it, told apart only by the task settings defining their items.
//
// Rows: BASIC.RK記録履歴 (one per version, its change date) and BASIC.RK区分別記録 (one
// per item value), both keyed by the event's operation group, event date and event ID.
// Saves and deletes open no transaction: the caller's makes a failed one leave the rows
// as they were.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/system/ZXEventRec.h"
#include "framework/system/ZXKirokuKomokuValue.h"

class TZXSyubetuEnv;

// The value of one item of a version: the stored value, its application period and a
// special note.
class TZVKirokuKbnBetuKirokuValue : public TZXKirokuKomokuValue {
    ZX_CLASS(TZVKirokuKbnBetuKirokuValue)
public:
    explicit TZVKirokuKbnBetuKirokuValue(TObject* AOwner = nullptr);

    // From the version's change date; the end is null while the version is the latest.
    TZXDateRange* TekiyoKikan() const { return FTekiyoKikan; }
    TZXText* Tokki() const { return FTokki; }

    // Neither a value nor a note: nothing worth copying or printing.
    bool IsEmpty() const { return IsValueNull() && FTokki->Text().isEmpty(); }

private:
    TZXDateRange* FTekiyoKikan;
    TZXText* FTokki;
};

class TZVKirokuKbnBetuKiroku : public TZXEventRec {
    ZX_CLASS(TZVKirokuKbnBetuKiroku)
public:
    explicit TZVKirokuKbnBetuKiroku(TObject* AOwner = nullptr);

    // The change date; a key member, so it travels and clears with the key.
    TZXDate* IdoDate() const { return FIdoDate; }
    // TZVKirokuKbnBetuKirokuValue entries, one per item with a value or a note.
    TZXKirokuKomokuValueList* KirokuKbnBetuKirokuValueList() const { return FValueList; }
    TZVKirokuKbnBetuKirokuValue* Value(int AIndex) const;

    // The event, then the change date (null without its history row) and the values.
    bool LoadFromDB() override;
    // The event's period starts on the change date; the event (the old rows deleted
    // first), the history row and a row per value are written, then the previous
    // version loaded into PrevEventRec ends the day before.
    bool SaveToDB() override;
    // The event, the previous version's end (open again) and this version's rows.
    bool DeleteDB() override;

    // The first value of the item; none when the item has none.
    TZVKirokuKbnBetuKirokuValue* GetKirokuValue(int AKomokuID) const;
    // Sets the end of the previous version in PrevEventRec (its event's period and all
    // its values); a null date opens it. Nothing without a previous version. False
    // after a database error.
    bool SetPrevTekiyoEnd(const TZXDate& ADate);

    // A new version starts from its predecessor (loaded in PrevEventRec as a record by
    // kind): when that one holds values, this version's values become copies of them
    // with open ends; with the item settings loaded, a copy whose item is no longer
    // among the settings' items of the kind is dropped and the others take the item's
    // current general-purpose item. False, changing nothing, without such values.
    bool PrefillFromPrevious(int ASyubetuID);

    // Copies the values of a record of another project whose items match this
    // record's items by general-purpose item and exact name; both records need their
    // item settings loaded (CreateLoadByKey). True when at least one value was copied;
    // values without a match stay as they are.
    bool AcceptKirokuKbn(TZVKirokuKbnBetuKiroku* AKirokuKbn) override;

private:
    // The item settings the event loaded by its key; none when not loaded.
    TZXSyubetuEnv* ItemSettings() const;

    TZXDate* FIdoDate;
    TZXKirokuKomokuValueList* FValueList;
};

// A resident's versions of the open key's task, newest event first; their values are
// not loaded.
class TZVKirokuKbnBetuKirokuView : public TZXBasic {
    ZX_CLASS(TZVKirokuKbnBetuKirokuView)
public:
    explicit TZVKirokuKbnBetuKirokuView(TObject* AOwner = nullptr,
                                        TZXDataClass AItemClass = TZXDataClass::Of<TZVKirokuKbnBetuKiroku>());

    TZXList* KirokuKbnBetuKirokuList() const { return FList; }
    TZVKirokuKbnBetuKiroku* Kiroku(int AIndex) const;

    // Without a resident in the open key the list stays empty.
    bool LoadFromDB() override;
    TZVKirokuKbnBetuKiroku* FindKirokuKbnBetuKiroku(int AEventID, TDateTime AEventDate) const;

private:
    TZXList* FList;
};
