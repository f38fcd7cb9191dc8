#pragma once

// How an office applies the user fees it charges for one social resource: its own
// calculation items that add a fee to a service (codes from 9000), the periodic
// processings that charge a fee every month by a quantity rule, each with the condition
// selecting the recipients it applies to (and, when the condition says so, the designated
// recipients), and the links of each fee to a charge-category group.
//
// The set loads, saves (deleting first) and deletes as a whole for the office and
// resource, or for the part its conditions choose (one fee, one basic classification,
// one calculation kind): a save or delete of a part touches no stored row outside it. The saver and the deleter stop at the first failing
// statement and report false; the caller's transaction rolls back.

#include "framework/business/recipients/ZBRiyosyaA.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

// One calculation item of the office: adds its fee to the services it applies to.
class TZBJigyoSanteiKoumoku : public TZXBasic {
    ZX_CLASS(TZBJigyoSanteiKoumoku)
public:
    explicit TZBJigyoSanteiKoumoku(TObject* AOwner = nullptr);

    // The base check, then, for a stored item, a warning that schedules may still refer
    // to it; the deletion is allowed in every case.
    bool DeleteCheck() override;

    TZXAutoNumber* const SanteiCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    // A new item starts on the first day of the current month.
    TZXDateRange* const TekiyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    TZXText* const KoumokuName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KoumokuRyaku1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KoumokuRyaku2 = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const RiyoRyokinCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TStringList* const SigenSyuruiCDList = MemberInsert(std::make_unique<TStringList>());
    TZXText* const InitialCheck = MemberInsert(std::make_unique<TZXText>());
    TStringList* const TokuNyusyoDankaiList = MemberInsert(std::make_unique<TStringList>());
    TZXText* const SanteiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KKJigyosyoCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KKRyokinCD = MemberInsert(std::make_unique<TZXNumber>());
    // The unit price of the fee's latest version, shown with that version's decimals.
    TZXFloat* const V_Tanka = MemberInsert(std::make_unique<TZXFloat>());
    TZXText* const KusyoRiyoCheck = MemberInsert(std::make_unique<TZXText>());
    TStringList* const MealKbnList = MemberInsert(std::make_unique<TStringList>());
};

// A recipient a periodic processing is applied to by name.
class TZBJigyoTeikiTaisyosya : public TZBRiyosyaA {
    ZX_CLASS(TZBJigyoTeikiTaisyosya)
public:
    explicit TZBJigyoTeikiTaisyosya(TObject* AOwner = nullptr);

    TZXText* const TekiyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
};

// Which recipients a periodic processing applies to.
class TZBJigyoTeikiJyoken : public TZXBasic {
    ZX_CLASS(TZBJigyoTeikiJyoken)
public:
    explicit TZBJigyoTeikiJyoken(TObject* AOwner = nullptr);
    TZBJigyoTeikiTaisyosya* Taisyosya(int Index) const;
    // "2": only the designated recipients of TaisyousyaList.
    bool OnlyDesignated() const { return RiyosyaSiteiHani->Text() == QLatin1String("2"); }

    TStringList* const KyojyuKankyoKbnList = MemberInsert(std::make_unique<TStringList>());
    TZXText* const HoujinKeigen = MemberInsert(std::make_unique<TZXText>());
    TStringList* const TokuNyusyoDankaiList = MemberInsert(std::make_unique<TStringList>());
    TZXText* const RiyosyaSiteiHani = MemberInsert(std::make_unique<TZXText>());
    TZXList* const TaisyousyaList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBJigyoTeikiTaisyosya>()));
};

// A processing that charges a fee every month, with its quantity rule and condition.
class TZBJigyoTeikisyori : public TZXBasic {
    ZX_CLASS(TZBJigyoTeikisyori)
public:
    explicit TZBJigyoTeikisyori(TObject* AOwner = nullptr);

    TZXAutoNumber* const TeikiCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const TeikiName = MemberInsert(std::make_unique<TZXText>());
    // A new processing starts on the first day of the current month.
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TStringList* const SigenSyuruiCDList = MemberInsert(std::make_unique<TStringList>());
    TZXNumber* const RiyoRyokinCD = MemberInsert(std::make_unique<TZXNumber>());
    // "2": the fixed quantity; only then is KoteiSuryo stored.
    TZXText* const SuryoSanteiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KoteiSuryo = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Suryo_JituNissu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Suryo_GaihakuNissu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Suryo_TokuSyokuhiNissugen = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Suryo_TokuKyojyuNissugen = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TankaAnbun = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HasusyoriKubun = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SiyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZBJigyoTeikiJyoken* const JigyoTeikiJyoken = MemberInsert(std::make_unique<TZBJigyoTeikiJyoken>());
    TZXText* const TeikiSyubetu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SanteiSuryoSyutokuHoho = MemberInsert(std::make_unique<TZXText>());
    TZXFloat* const V_Tanka = MemberInsert(std::make_unique<TZXFloat>());
};

// The link of one fee to a group of a charge category.
class TZBJigyoRyokinCategory : public TZXBasic {
    ZX_CLASS(TZBJigyoRyokinCategory)
public:
    explicit TZBJigyoRyokinCategory(TObject* AOwner = nullptr);

    TZXNumber* const RiyoRyokinCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CategoryCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GroupCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const V_RyokinSyubetu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const FugoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HoeknTaisyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KohiFutanCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyohizeiTaisyo = MemberInsert(std::make_unique<TZXText>());
};

class TZBJigyoRyokinUnyoSet : public TZXBasic {
    ZX_CLASS(TZBJigyoRyokinUnyoSet)
public:
    explicit TZBJigyoRyokinUnyoSet(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // Numbers the new items and processings, deletes the stored set (the part loaded) and
    // writes it again.
    bool SaveToDB() override;
    // The rows of the office and resource the load reads: of CRyokinCD when set (the
    // category links are then left alone), of the fees whose latest version has
    // CKihonBunruiCD when set, the calculation items of CSanteiKbn when set.
    bool DeleteDB() override;

    // The first calculation item with the code whose period holds the date (open ends).
    TZBJigyoSanteiKoumoku* FindSanteiKoumoku(int ACode, TDateTime ADate) const;
    TZBJigyoTeikisyori* FindTeikisyori(int ACode) const;
    TZBJigyoRyokinCategory* FindRyokinCategory(int ACategoryCD, int ARyokinCD) const;
    bool ExistsRyokinCategory(int ACategoryCD, int ARyokinCD) const { return FindRyokinCategory(ACategoryCD, ARyokinCD); }

    // The next codes after those stored for the office and resource: items from 9000,
    // processings from 1; -1 when they cannot be read.
    int GetNextSanteiCD();
    int GetNextTeikiCD();

    TZBJigyoSanteiKoumoku* SanteiKoumoku(int Index) const;
    TZBJigyoTeikisyori* Teikisyori(int Index) const;
    TZBJigyoRyokinCategory* RyokinCategory(int Index) const;

    TZXNumber* const CJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CRyokinCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CKihonBunruiCD = KeyInsert(std::make_unique<TZXNumber>());
    // 2: by basic classification first.
    TZXNumber* const COrder = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CSanteiKbn = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const JigyoSanteiKoumokuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBJigyoSanteiKoumoku>()));
    TZXList* const JigyoTeikiSyoriList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBJigyoTeikisyori>()));
    TZXList* const JigyoRyokinCategoryList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBJigyoRyokinCategory>()));

private:
    bool LoadSanteiKoumoku(db::Query& Query);
    bool LoadTeikisyori(db::Query& Query);
    bool LoadTaisyosya(db::Query& Query);
    bool LoadCategories(db::Query& Query);
    bool NextStoredCode(const QString& Table, const QString& Column, int First, int& Next);
    bool NumberNewCodes();
};
