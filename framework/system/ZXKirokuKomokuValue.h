#pragma once

// The value one care record holds for one general-purpose item. It carries every value
// kind at once as typed working members, a stored form of two texts and two numbers,
// and the name of the value class in use, chosen from the item's input component.
// Record classes that own the table columns fill the stored form from a row and call
// DBValueToValue, and call ValueToDBValue before they write; editors work on the typed
// members; grids and exports exchange the value as text.

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOnDemand.h"
#include "framework/core/ZXStringList.h"

#include <memory>

class TZXKirokuKomokuValue : public TZXBasic {
    ZX_CLASS(TZXKirokuKomokuValue)
public:
    explicit TZXKirokuKomokuValue(TObject* AOwner = nullptr);

    // Stored form.
    TZXText* ValueDBText() const { return FValueDBText; }
    TZXFloat* ValueDBNum() const { return FValueDBNum; }  // 5 decimals
    TZXText* ValueDBText2() const { return FValueDBText2; }
    TZXFloat* ValueDBNum2() const { return FValueDBNum2; }
    // Typed working members, each made when first reached: a record uses those of its
    // value class, and a day's records are thousands.
    TZXText* ValueText() const { return FValueText.get(); }
    TZXNumber* ValueNumber() const { return FValueNumber.get(); }
    TZXText* ValueText2() const { return FValueText2.get(); }
    TZXNumber* ValueNumber2() const { return FValueNumber2.get(); }
    TZXFloat* ValueFloat() const { return FValueFloat.get(); }
    TZXBoolean* ValueBoolean() const { return FValueBoolean.get(); }
    TZXDate* ValueDate() const { return FValueDate.get(); }
    TZXTime* ValueTime() const { return FValueTime.get(); }
    TZXDateTime* ValueDateTime() const { return FValueDateTime.get(); }
    TZXDateRange* ValueDateRange() const { return FValueDateRange.get(); }
    TZXTimeRange* ValueTimeRange() const { return FValueTimeRange.get(); }
    TStringList* ValueStrings() const { return FValueStrings.get(); }  // ticked list entry IDs
    TZXSyokuinID* ValueSyokuinID() const { return FValueSyokuinID.get(); }
    // 2 when the item records two values.
    TZXNumber* KirokusuKbn() const { return FKirokusuKbn; }
    TZXNumber* KomokuID() const { return FKomokuID; }
    TZXNumber* KirokuKomokuCD() const { return FKirokuKomokuCD; }
    TZXText* BunruiCD() const { return FBunruiCD; }
    TZXNumber* ZokuseiID() const { return FZokuseiID; }
    TZXText* ClassTypeName() const { return FClassTypeName; }

    // The value class of an input component kind; empty for kinds that record none here.
    static QString ClassTypeNameOf(int AComponentID);
    void SetClassTypeName(int AComponentID);

    // The value as text. For two-value texts and numbers selector 1 gives both joined by
    // ",", 2 the first and 3 the second (another selector leaves the text as it was);
    // every other kind ignores the selector. An unknown value class leaves the text.
    void GetValueText(int ASelector, QString& AText) const;
    QString ValueTextOf(int ASelector) const;
    // Sets the typed member(s) of the class in use. A text that is no value of its kind
    // (a date that does not exist, a decimal that is no number) leaves the member null.
    void SetValueText(const QString& AText);
    // Stored form to typed members and back.
    void DBValueToValue();
    void ValueToDBValue();
    bool IsValueNull() const;
    // Clears (copies) every typed member; the stored form, keys and class name stay.
    void ValueClear();
    void ValueAssign(const TZXKirokuKomokuValue* ASource);

    // The registered members as the data objects clear and copy them, and the typed
    // members with them (copied from another value; a member the source never made is
    // copied as a new one).
    void Clear() override;
    void Assign(const TZXObject* Source) override;

protected:
    // The members this class registers (a record class reserves room for its own after them).
    static constexpr int kOwnMembers = 10;

private:
    // Calls AVisit with each typed member of this value and the same member of AOther.
    template <class Visit>
    void VisitTyped(const TZXKirokuKomokuValue& AOther, Visit&& AVisit) const;
    bool IsTwoValues() const;
    // The typed members from a text of the one-text kinds (date, time, date-time, both
    // ranges, string list, staff); false for the other kinds.
    bool SetTextKindFromText(const QString& AText);
    // The text of the one-text kinds; false for the other kinds.
    bool TextKindText(QString& AText) const;

    TZXText* FValueDBText;
    TZXFloat* FValueDBNum;
    TZXText* FValueDBText2;
    TZXFloat* FValueDBNum2;
    TZXOnDemand<TZXText> FValueText;
    TZXOnDemand<TZXNumber> FValueNumber;
    TZXOnDemand<TZXText> FValueText2;
    TZXOnDemand<TZXNumber> FValueNumber2;
    TZXOnDemand<TZXFloat> FValueFloat;
    TZXOnDemand<TZXBoolean> FValueBoolean;
    TZXOnDemand<TZXDate> FValueDate;
    TZXOnDemand<TZXTime> FValueTime;
    TZXOnDemand<TZXDateTime> FValueDateTime;
    TZXOnDemand<TZXDateRange> FValueDateRange;
    TZXOnDemand<TZXTimeRange> FValueTimeRange;
    TZXOnDemand<TStringList> FValueStrings;
    TZXOnDemand<TZXSyokuinID> FValueSyokuinID;
    TZXNumber* FKirokusuKbn;
    TZXNumber* FKomokuID;
    TZXNumber* FKirokuKomokuCD;
    TZXText* FBunruiCD;
    TZXNumber* FZokuseiID;
    TZXText* FClassTypeName;
};

class TZXKirokuKomokuValueList : public TZXList {
    ZX_CLASS(TZXKirokuKomokuValueList)
public:
    explicit TZXKirokuKomokuValueList(TZXObject* AOwner = nullptr,
                                      TZXDataClass AZXDataClass = TZXDataClass::Of<TZXKirokuKomokuValue>());
};
