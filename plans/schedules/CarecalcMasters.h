#pragma once

// The choices a schedule line offers for one organisation and month: the care content
// kinds (resource kinds) that can be booked and the calculation items (additions,
// reductions, charges) that can be selected. Both are built from the calculation master
// in memory, so they follow the validity rules of the calculation itself.

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXStringList.h"

class TMasterInfo;
class TTaiseiData;
class TZBRiyosyaSanteiView;
class TZXOpenKey;
class TZXSanteiKomoku;

namespace db {
class Query;
}

// Where the two masters narrow the calculation master to their month: the master itself
// and the query its month loader runs on.
struct TCarecalcMasterSource {
    TMasterInfo* Master = nullptr;
    db::Query* Query = nullptr;
};

// The care content kinds. Each entry: code = the kind code, name = its display name,
// text 2 = its care-content class (介護内容種別).
class TCarecalcNaiyoKbnM : public TZXCodeMasterA {
    ZX_CLASS(TCarecalcNaiyoKbnM)
public:
    explicit TCarecalcNaiyoKbnM(TObject* AOwner = nullptr);
    ~TCarecalcNaiyoKbnM() override;

    TZXDate* CKijyunDate() const { return FKijyunDate; }
    TZXBoolean* CIsTukiSantei() const { return FIsTukiSantei; }
    TZXText* CSanteiTanni() const { return FSanteiTanni; }
    TZXNumber* CKikanCD() const { return FKikanCD; }
    TZXDateRange* CKijyunDateRange() const { return FKijyunDateRange; }
    TZXBoolean* CAddEndUmu() const { return FAddEndUmu; }
    TZXBoolean* CAddTekiyoKikan() const { return FAddTekiyoKikan; }

    // Rebuilds the list for the open key's organisation resource; false (and an empty
    // list) when CKikanCD names an organisation the master does not know, or the master
    // cannot be narrowed to the month.
    bool LoadFromMaster(const TCarecalcMasterSource& Source);
    // The care-content class of the kind; "1" when the kind is not listed.
    QString GetNaiyoSyubetu(const QString& KindCode) const;
    // CKijyunDate when set, else today.
    TDateTime ReferenceDate() const;

private:
    TZXDate* FKijyunDate;
    TZXBoolean* FIsTukiSantei;
    TZXText* FSanteiTanni;
    TZXNumber* FKikanCD;
    TZXDateRange* FKijyunDateRange;
    TZXBoolean* FAddEndUmu;
    TZXBoolean* FAddTekiyoKikan;
};

// Adds the kind, named by its code, when the list does not offer it: a kind the month no
// longer lists stays choosable and is not lost when the choice is saved back. An empty
// code adds nothing.
void fKeepContentKind(TZXCodeMasterA& AKinds, const QString& AKindCode);

// The content kind the recipient's calculation settings give for a visit: the first kind
// of the first content-kind setting (class 8) of the recipient (its stored id) and social
// resource whose period covers the date and whose organisation is -1 (any) or AKikanID;
// empty when none.
QString fFindDefaultContentKind(const TZBRiyosyaSanteiView& AView, const QString& ARiyosyaID, int ASigenID,
                                TDateTime ADate, int AKikanID);
// The same, read for the recipient of the key (its schema and recipient) from the
// settings stored for the resource on the date; empty when none or when they cannot be read.
QString fLoadDefaultContentKind(const TZXOpenKey& AKey, int ASigenID, TDateTime ADate, int AKikanID);

// Whether a list of additions and reductions offers the item: in use ("1"), a content
// kind chosen, the item's content kind empty or the chosen one, its office empty or the
// organisation's office (as decimal text).
bool fIsSanteiKomokuOffered(const TZXSanteiKomoku& AItem, const QString& AKindCode, const QString& AOfficeCode);

// One calculation item. Texts: 0 the item code, 1 the name, 2 the resource kind ("" any
// kind), 3 the office code ("" any office).
class TZXSanteiKomoku : public TZXCodeName {
    ZX_CLASS(TZXSanteiKomoku)
public:
    explicit TZXSanteiKomoku(TObject* AOwner = nullptr);

    TZXText* KindText() const { return Texts(2); }
    TZXText* OfficeText() const { return Texts(3); }
    TZXDateRange* TekiyoKikan() const { return FTekiyoKikan; }
    TZXText* SyokaiCheck() const { return FSyokaiCheck; }
    TZXNumber* JyufukuCheck() const { return FJyufukuCheck; }
    TZXText* GenzanKbn() const { return FGenzanKbn; }
    TStringList* FutanDankaiList() const { return FFutanDankaiList; }
    TZXText* SanteiKbn() const { return FSanteiKbn; }
    TZXNumber* JininHaitiKbnCD() const { return FJininHaitiKbnCD; }
    TZXNumber* SisetuKbnCD() const { return FSisetuKbnCD; }
    TZXText* SyujyuKbn() const { return FSyujyuKbn; }
    TStringList* SikakuIDs() const { return FSikakuIDs; }
    TZXNumber* SanteiSyubetu() const { return FSanteiSyubetu; }
    TStringList* SyokujiKbnList() const { return FSyokujiKbnList; }
    TZXNumber* SigenSanteiKbn() const { return FSigenSanteiKbn; }

    // True when the item is not limited to burden stages or lists this one.
    bool MatchFutanDankai(const QString& Stage) const;

private:
    TZXDateRange* FTekiyoKikan;
    TZXText* FSyokaiCheck;
    TZXNumber* FJyufukuCheck;
    TZXText* FGenzanKbn;
    TStringList* FFutanDankaiList;
    TZXText* FSanteiKbn;
    TZXNumber* FJininHaitiKbnCD;
    TZXNumber* FSisetuKbnCD;
    TZXText* FSyujyuKbn;
    TStringList* FSikakuIDs;
    TZXNumber* FSanteiSyubetu;
    TStringList* FSyokujiKbnList;
    TZXNumber* FSigenSanteiKbn;
};

// The calculation items selectable for an organisation (the open key's, or the office and
// resource of CJigyosyoID and CSigenID) at the reference date.
class TZXSanteiKomokuM : public TZXCodeMaster {
    ZX_CLASS(TZXSanteiKomokuM)
public:
    explicit TZXSanteiKomokuM(TObject* AOwner = nullptr);
    ~TZXSanteiKomokuM() override;

    TZXDate* CKijyunDate() const { return FKijyunDate; }
    TZXNumber* CSigenSyuCD() const { return FSigenSyuCD; }
    TZXBoolean* CNotDupAccept() const { return FNotDupAccept; }
    TZXText* CGenzanKbn() const { return FGenzanKbn; }
    TZXBoolean* COmmitCyusankanKasan() const { return FOmmitCyusankanKasan; }
    TZXNumber* CJigyosyoID() const { return FJigyosyoID; }
    TZXNumber* CSigenID() const { return FSigenID; }
    TZXBoolean* CAllLoad() const { return FAllLoad; }

    int Count() const;
    TZXSanteiKomoku* Item(int Index) const;

    // Rebuilds the list; false only when the master cannot be narrowed to the month.
    bool LoadFromMaster(const TCarecalcMasterSource& Source);
    TZXCodeName* FindByCode(const QString& ACode) override;
    TZXSanteiKomoku* FindItem(const QString& ACode) const;
    // Whether a facility row has the class and code and is in force in the month of the
    // reference date.
    bool HasTaisei(const std::vector<TTaiseiData*>& Rows, int TaiseiKbnCD, int TaiseiCD) const;
    TDateTime ReferenceDate() const;

private:
    TZXDate* FKijyunDate;
    TZXNumber* FSigenSyuCD;
    TZXBoolean* FNotDupAccept;
    TZXText* FGenzanKbn;
    TZXBoolean* FOmmitCyusankanKasan;
    TZXNumber* FJigyosyoID;
    TZXNumber* FSigenID;
    TZXBoolean* FAllLoad;
};
