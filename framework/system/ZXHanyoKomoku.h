#pragma once

// General-purpose item definitions: what kind of value an item of the care records
// records (its input component), its captions, limits and graph settings and, for
// choice items, its list entries; the module-wide view of all definitions; and the
// fixed tables of basic classes and input component kinds. Booleans are stored as
// "2" (true) and "1" (false).

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

class TZXReadTogether;

class TZXKirokuKomokuValue;

// One list entry of a choice item.
class TZXHanyoKomokuListNaiyo : public TZXBasic {
    ZX_CLASS(TZXHanyoKomokuListNaiyo)
public:
    explicit TZXHanyoKomokuListNaiyo(TObject* AOwner = nullptr);

    TZXAutoNumber* HanyoKomokuListID() const { return FHanyoKomokuListID; }
    TZXText* HanyoKomokuListName() const { return FHanyoKomokuListName; }
    TZXText* Ryaku1() const { return FRyaku1; }
    TZXText* Ryaku2() const { return FRyaku2; }
    TZXNumber* Jyuni() const { return FJyuni; }
    TZXBoolean* SyukeiTaisyo() const { return FSyukeiTaisyo; }  // counted in aggregations
    TZXBoolean* ResourceUmu() const { return FResourceUmu; }
    TZXNumber* ResourceID() const { return FResourceID; }
    TZXFloat* SyukeiValue() const { return FSyukeiValue; }  // 2 decimals

    // Deletes the entry's row under the item that owns it; without an owning item
    // nothing is deleted and the result is true.
    bool DeleteDB() override;
    // The columns of an entry's row of the running select into the members (the rank
    // only when asked); lists that read the entries of many items use it.
    void ReadRow(bool AWithRank);

private:
    TZXAutoNumber* FHanyoKomokuListID;
    TZXText* FHanyoKomokuListName;
    TZXText* FRyaku1;
    TZXText* FRyaku2;
    TZXNumber* FJyuni;
    TZXBoolean* FSyukeiTaisyo;
    TZXBoolean* FResourceUmu;
    TZXNumber* FResourceID;
    TZXFloat* FSyukeiValue;
};

// One item definition.
class TZXHanyoKomoku : public TZXBasic {
    ZX_CLASS(TZXHanyoKomoku)
public:
    explicit TZXHanyoKomoku(TObject* AOwner = nullptr);

    TZXAutoNumber* HanyoKomokuID() const { return FHanyoKomokuID; }
    TZXNumber* KihonBunruiID() const { return FKihonBunruiID; }
    TZXNumber* KirokusuKbn() const { return FKirokusuKbn; }  // 2: two values
    TZXText* KirokuKomokuName1() const { return FKirokuKomokuName1; }
    TZXText* KirokuKomokuName2() const { return FKirokuKomokuName2; }
    // Separator of two values: 1 line break, 2 ConnectText, otherwise a blank.
    TZXNumber* ConnectTextKbn() const { return FConnectTextKbn; }
    TZXText* ConnectText() const { return FConnectText; }
    TZXText* HanyoKomokuName() const { return FHanyoKomokuName; }
    TZXText* CheckKomokuName() const { return FCheckKomokuName; }
    TZXNumber* ComponentID() const { return FComponentID; }
    TZXText* TaniCD() const { return FTaniCD; }
    TZXNumber* MaxText() const { return FMaxText; }
    TZXNumber* MaxPrecision() const { return FMaxPrecision; }
    TZXNumber* MaxNumber() const { return FMaxNumber; }
    TZXBoolean* GraphRangeKbn() const { return FGraphRangeKbn; }
    TZXFloat* GraphRangeMax() const { return FGraphRangeMax; }
    TZXFloat* GraphRangeMin() const { return FGraphRangeMin; }
    TZXColor* GraphColor() const { return FGraphColor; }
    TZXBoolean* KizamiKbn() const { return FKizamiKbn; }
    TZXFloat* KizamiValue() const { return FKizamiValue; }
    TZXNumber* SyukeiKbn() const { return FSyukeiKbn; }
    TZXText* Setumei() const { return FSetumei; }
    TZXList* HanyoKomokuListNaiyoList() const { return FHanyoKomokuListNaiyoList; }
    TZXHanyoKomokuListNaiyo* ListNaiyo(int Index) const;
    TZXNumber* Jyuni() const { return FJyuni; }
    TZXNumber* SearchKbn() const { return FSearchKbn; }
    // Set by the editing screen when the operation projects using the item must learn
    // of the change; not stored.
    TZXBoolean* UpdateFlg() const { return FUpdateFlg; }
    TZXNumber* SyukeiHani() const { return FSyukeiHani; }

    void Clear() override;

    // The first entry with that ID, or none.
    TZXHanyoKomokuListNaiyo* GetListNaiyo(int AListID) const;
    // The kinds whose value is chosen from the list entries: 11, 12, 13, 17 and 18.
    bool IsListComponent() const;
    // The display text of a record value under this definition.
    void GetDispText(const TZXKirokuKomokuValue* AValue, QString& AText) const;
    QString DispText(const TZXKirokuKomokuValue* AValue) const;

    // The definition with its entries by the item ID; true also when there is none.
    bool LoadFromDB() override;
    // Replaces the stored definition and all its entries.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The columns of a definition's row into the members (the rank only when asked), and the
    // definition's row with the given rank and its entry rows ranked 1, 2, 3 ... The
    // view uses them.
    void ReadRow(bool AWithRank);
    bool InsertRows(int ARank);

private:
    TZXAutoNumber* FHanyoKomokuID;
    TZXNumber* FKihonBunruiID;
    TZXNumber* FKirokusuKbn;
    TZXText* FKirokuKomokuName1;
    TZXText* FKirokuKomokuName2;
    TZXNumber* FConnectTextKbn;
    TZXText* FConnectText;
    TZXText* FHanyoKomokuName;
    TZXText* FCheckKomokuName;
    TZXNumber* FComponentID;
    TZXText* FTaniCD;
    TZXNumber* FMaxText;
    TZXNumber* FMaxPrecision;
    TZXNumber* FMaxNumber;
    TZXBoolean* FGraphRangeKbn;
    TZXFloat* FGraphRangeMax;
    TZXFloat* FGraphRangeMin;
    TZXColor* FGraphColor;
    TZXBoolean* FKizamiKbn;
    TZXFloat* FKizamiValue;
    TZXNumber* FSyukeiKbn;
    TZXText* FSetumei;
    TZXList* FHanyoKomokuListNaiyoList;
    TZXNumber* FJyuni;
    TZXNumber* FSearchKbn;
    TZXBoolean* FUpdateFlg;
    TZXNumber* FSyukeiHani;
};

// Every definition, in display order, with their entries.
class TZXHanyoKomokuView : public TZXBasic {
    ZX_CLASS(TZXHanyoKomokuView)
public:
    explicit TZXHanyoKomokuView(TObject* AOwner = nullptr);

    TZXList* HanyoKomokuList() const { return FHanyoKomokuList; }
    TZXHanyoKomoku* HanyoKomoku(int Index) const;
    // The first definition with that ID, or none.
    TZXHanyoKomoku* GetHanyoKomoku(int AID) const;

    // The whole master; the list order carries the ranks, which stay null.
    bool LoadFromDB() override;
    // The load among other reads made in one statement: emptied now, the items and their
    // list entries read when the reads run. False when it cannot be loaded.
    bool AddLoadTo(TZXReadTogether& AReads);
    // Replaces the whole master, ranks numbered 1, 2, 3 ... in list order; a definition
    // marked with UpdateFlg is announced to the projects whose records use it.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    // Stamps the record-item update time of every operation project whose care
    // records use the item.
    bool AnnounceToProjects(int AHanyoKomokuID) const;

    TZXList* FHanyoKomokuList;
};

class TZXKihonBunrui : public TZXData {
    ZX_CLASS(TZXKihonBunrui)
public:
    explicit TZXKihonBunrui(TObject* AOwner = nullptr);
    TZXNumber* KihonBunruiID() const { return FKihonBunruiID; }
    TZXText* KihonBunruiName() const { return FKihonBunruiName; }

private:
    TZXNumber* FKihonBunruiID;
    TZXText* FKihonBunruiName;
};

// The fixed table of basic classes.
class TZVKihonBunruiView : public TZXBasic {
    ZX_CLASS(TZVKihonBunruiView)
public:
    explicit TZVKihonBunruiView(TObject* AOwner = nullptr);
    TZXList* KihonBunruiList() const { return FKihonBunruiList; }
    bool LoadFromDB() override;

private:
    TZXList* FKihonBunruiList;
};

class TZXComponentInfo : public TZXData {
    ZX_CLASS(TZXComponentInfo)
public:
    explicit TZXComponentInfo(TObject* AOwner = nullptr);
    TZXText* ComponentName() const { return FComponentName; }  // the edit control class
    TZXText* ComponentDispName() const { return FComponentDispName; }
    TZXNumber* ComponentID() const { return FComponentID; }
    TZXText* ClassTypeName() const { return FClassTypeName; }  // the value class

private:
    TZXText* FComponentName;
    TZXText* FComponentDispName;
    TZXNumber* FComponentID;
    TZXText* FClassTypeName;
};

// The fixed catalogue of input component kinds offered for new items.
class TZXComponentInfoView : public TZXBasic {
    ZX_CLASS(TZXComponentInfoView)
public:
    explicit TZXComponentInfoView(TObject* AOwner = nullptr);
    TZXList* ComponentInfoList() const { return FComponentInfoList; }
    bool LoadFromDB() override;

private:
    TZXList* FComponentInfoList;
};
