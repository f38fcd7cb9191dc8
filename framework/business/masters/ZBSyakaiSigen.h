#pragma once

// Social resources: the kinds of service recipients use, each with its service kinds.
// Users register their own resources with codes from 5001 to 6000. The list view
// filters and orders the resources for the screens and the billing code.
//
// The calculation-set variant adds what the fee calculation needs to know of a
// resource: the calculation items that can be added to its services, its unit prices
// per staffing category, and its charge kinds.
//
// Flags are stored as "2" for true and "1" for false.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

#include <QString>

namespace db {
class Query;
}

class TZBSyakaiSigenSyurui : public TZXBasic {
    ZX_CLASS(TZBSyakaiSigenSyurui)
public:
    explicit TZBSyakaiSigenSyurui(TObject* AOwner = nullptr);

    // The next kind code: from 980 for a delivered resource (code below 5001, or none),
    // from 1 for a registered one, and after the highest code of the other kinds.
    int GetNewSyuruiCD() const;

    TZXNumber* const SyakaiSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXAutoNumber* const SyakaiSigenSyuruiCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXDate* const TekiyoKaisidate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const TekiyoSyuryodate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const Meisho = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryakusho1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryakusho2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryakusho3 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryakusho4 = MemberInsert(std::make_unique<TZXText>());
    // Stored as minutes.
    TZXTime* const TeikyoJikan = MemberInsert(std::make_unique<TZXTime>());
    TZXText* const SanteiTanni = MemberInsert(std::make_unique<TZXText>());
    TStringList* const SisetuKbnList = MemberInsert(std::make_unique<TStringList>());
    TZXText* const KaigoNaiyoSyubetu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SystemKbn = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const IsSeikatuTime = MemberInsert(std::make_unique<TZXBoolean>());
    TZXTime* const SeikatuTime = MemberInsert(std::make_unique<TZXTime>());
};

class TZBSyakaiSigen : public TZXBasic {
    ZX_CLASS(TZBSyakaiSigen)
public:
    explicit TZBSyakaiSigen(TObject* AOwner = nullptr);

    // The resource and its kinds; true when both reads ran, also for a missing code.
    bool LoadFromDB() override;
    // Numbers a new resource first (false with a message, writing nothing, when the
    // registration range is used up), then replaces the resource and its kinds.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The unit name for display.
    QString GetTaniKubunName(int Index) const;
    QString GetHokensyaFullName() const;
    TZBSyakaiSigenSyurui* Syurui(int Index) const;

    TZXAutoNumber* const SyakaiSigenCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const SyakaiSigenName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyakaiSigenShortName1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyakaiSigenShortName2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ServiceSyuruiGroupCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyakaiSigenGroupName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyakaiSigenGroupShortName1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyakaiSigenGroupShortName2 = MemberInsert(std::make_unique<TZXText>());
    TZXColor* const HilightColor = MemberInsert(std::make_unique<TZXColor>());
    TZXColor* const ShadowColor = MemberInsert(std::make_unique<TZXColor>());
    TZXColor* const Color = MemberInsert(std::make_unique<TZXColor>());
    TZXColor* const MojiColor = MemberInsert(std::make_unique<TZXColor>());
    TZXColor* const MojikageColor = MemberInsert(std::make_unique<TZXColor>());
    TZXText* const GyosyuName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ServiceKubunCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KoseisyoSeiteiUm = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JikkanSetteiUm = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TaniKubun = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Yusendo = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KazokuDaitaiFlg = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JigyosyaKubun = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const ServiceSyuruiCD_OLD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const ServiceSyuruiCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SeidoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const GaibuItaku = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const HokenKyufuKbn = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const TikiMicyakuKbn = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const JititaiKanriKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokensyaNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TorokuStatus = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ServiceBunruiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const CSiteiTukiChk = KeyInsert(std::make_unique<TZXBoolean>());
    TZXDate* const CSiteiTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXBoolean* const IryoService = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const IryohiKojyoTaisyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXList* const SyakaiSigenSyuruiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSyakaiSigenSyurui>()));
    TZXText* const WamNetSCD = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const JyusyotiTokureiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const TukiTeigakuService = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const HokensyaName = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const ZencyoMsgDispUmu = MemberInsert(std::make_unique<TZXBoolean>());

protected:
    // The steps of the calculation-set variant run inside the resource's own save.
    virtual bool SaveLists() { return true; }
    virtual bool DeleteLists() { return true; }
    virtual bool LoadLists() { return true; }

private:
    // The next free registration code, or 0 (with the message shown) when none is left.
    int GetNewSyakaiSigenCD() const;
};

// A staffing kind under a facility kind of the resource, coded on creation from its list.
class TZBJininHaitiKbnA : public TZXData {
    ZX_CLASS(TZBJininHaitiKbnA)
public:
    explicit TZBJininHaitiKbnA(TObject* AOwner = nullptr);

    TZXAutoNumber* const JininHaitiKbnCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const Name = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const WamNetKoumokuName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const WamNetKoumokuValue = MemberInsert(std::make_unique<TZXText>());
};

// A facility kind of the resource with its staffing kinds, coded on creation from its list.
class TZBSisetuKbnA : public TZXData {
    ZX_CLASS(TZBSisetuKbnA)
public:
    explicit TZBSisetuKbnA(TObject* AOwner = nullptr);
    TZBJininHaitiKbnA* JininHaitiKbn(int Index) const;

    TZXAutoNumber* const SisetuKbnCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const Name = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXList* const JininHaitiKbnList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBJininHaitiKbnA>()));
    TZXText* const WamNetKoumokuName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const WamNetKoumokuValue = MemberInsert(std::make_unique<TZXText>());
};

// One item of the welfare and medical information network for a staffing category, with the
// system's value for the network's value; numbered on save from its list.
class TZBSyakaiSigenWamNetJyohoA : public TZXBasic {
    ZX_CLASS(TZBSyakaiSigenWamNetJyohoA)
public:
    explicit TZBSyakaiSigenWamNetJyohoA(TObject* AOwner = nullptr);

    TZXAutoNumber* const SEQ = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const WamNetKoumokuName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const WamNetKoumokuValue = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HenkanValue = MemberInsert(std::make_unique<TZXNumber>());
};

// A staffing and equipment category the resource can report, under a facility kind (-1 any).
class TZBTaiseiSetubiKbnA : public TZXData {
    ZX_CLASS(TZBTaiseiSetubiKbnA)
public:
    explicit TZBTaiseiSetubiKbnA(TObject* AOwner = nullptr);
    TZBSyakaiSigenWamNetJyohoA* WamNetJyoho(int Index) const;

    TZXNumber* const SisetuKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXAutoNumber* const TaiseiSetubiKbnCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    // The category master's name; loaded only in display order.
    TZXText* const KbnName = MemberInsert(std::make_unique<TZXText>());
    TZXList* const WamNetJyohoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSyakaiSigenWamNetJyohoA>()));
};

// The staff qualifications a calculation item requires; numbered on save from its list.
class TZBSikakuSeigen : public TZXBasic {
    ZX_CLASS(TZBSikakuSeigen)
public:
    explicit TZBSikakuSeigen(TObject* AOwner = nullptr);

    TZXAutoNumber* const SEQNO = KeyInsert(std::make_unique<TZXAutoNumber>());
    TStringList* const SikakuIDS = MemberInsert(std::make_unique<TStringList>());
    TZXNumber* const SeigenKbn = MemberInsert(std::make_unique<TZXNumber>());
};

// A calculation item that can be added to the resource's services.
class TZBSanteiKomokuA : public TZXData {
    ZX_CLASS(TZBSanteiKomokuA)
public:
    explicit TZBSanteiKomokuA(TObject* AOwner = nullptr);

    TZXNumber* const SanteiKomokuCD = MemberInsert(std::make_unique<TZXNumber>());
    // -1 (any) when stored without one.
    TZXNumber* const SyakaiSigenSyuruiCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SisetuKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JininHaitiKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const TyofukuCheck = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const GenzanKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Setumei = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TStringList* const SyakaiSigenSyuruiList = MemberInsert(std::make_unique<TStringList>());
    TZXNumber* const SanteiKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SanteiHoho = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SanteiKagenNissu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SanteiJogenNissu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const HiwariHandan = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SanteiKbnHenkoFuka = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const SyujuKbn = MemberInsert(std::make_unique<TZXText>());
    TStringList* const SikakuIDS = MemberInsert(std::make_unique<TStringList>());
    // Of the item master; loaded, not saved.
    TZXNumber* const SanteiSyubetu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GekkanTenkaiHoho = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SanteiKagenJikan = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const SikakuSeigenList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSikakuSeigen>()));
    // Of the item master; loaded, not saved.
    TZXText* const MealKbn = MemberInsert(std::make_unique<TZXText>());
    // The item master's name; loaded, not saved.
    TZXText* const V_SanteiKomokuName = MemberInsert(std::make_unique<TZXText>());
    // Columns of the resource's item row that the fee calculation reads and the fee
    // revisions write, though no screen edits them here: the equipment condition, the
    // resource's own calculation class and method, and the row's calculation kind and
    // meal class. Read with the row and written back by the save that replaces it.
    TZXNumber* const KeptTaiseiSetubiKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KeptTaiseiSetubiCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KeptSigenSanteiKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KeptSigenSanteiHoho = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KeptSanteiSyubetu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KeptMealKbn = MemberInsert(std::make_unique<TZXText>());
};

// A unit price of the resource for one staffing and equipment item: numerator over
// denominator.
class TZBTikiTankaA : public TZXData {
    ZX_CLASS(TZBTikiTankaA)
public:
    explicit TZBTikiTankaA(TObject* AOwner = nullptr);

    TZXNumber* const TaiseiSetubiKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const TaiseiSetubiCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const TankaBunsi = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const TankaBunbo = MemberInsert(std::make_unique<TZXNumber>());
};

// A charge kind of the resource, the source of a new office's user-fee items.
class TZBRyokinSyubetuA : public TZXData {
    ZX_CLASS(TZBRyokinSyubetuA)
public:
    explicit TZBRyokinSyubetuA(TObject* AOwner = nullptr);

    TZXText* const Syubetu = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const IryohiKojoTaisyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Name = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyakuName1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyakuName2 = MemberInsert(std::make_unique<TZXText>());
};

// A social resource with its calculation set, loaded, saved and deleted together.
class TZBSyakaiSigenA : public TZBSyakaiSigen {
    ZX_CLASS(TZBSyakaiSigenA)
public:
    explicit TZBSyakaiSigenA(TObject* AOwner = nullptr);

    TZBSanteiKomokuA* SanteiKomoku(int Index) const;
    TZBTikiTankaA* TikiTanka(int Index) const;
    TZBRyokinSyubetuA* RyokinSyubetu(int Index) const;
    TZBSisetuKbnA* SisetuKbn(int Index) const;
    TZBTaiseiSetubiKbnA* TaiseiSetubiKbn(int Index) const;

    // The first category with both codes and the start date; none when there is none.
    TZBTaiseiSetubiKbnA* FindTaiseiSetubiKbn(int ASisetuKbnCD, int ATaiseiSetubiKbnCD, TDateTime AStart) const;
    // The first calculation item with the four codes and the start date; none when none.
    TZBSanteiKomokuA* FindSanteiKomoku(int ASyuruiCD, int ASisetuKbnCD, TDateTime AStart, int ASanteiKomokuCD,
                                       int AJininHaitiKbnCD) const;

    TZXList* const SisetuKbnList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSisetuKbnA>()));
    TZXList* const TaiseiSetubiKbnList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBTaiseiSetubiKbnA>()));
    TZXList* const TikiTankaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBTikiTankaA>()));
    TZXList* const SanteiKomokuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSanteiKomokuA>()));
    TZXList* const RyokinSyubetuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRyokinSyubetuA>()));
    // "2": the staffing categories with their names, by kind, open ones first.
    TZXText* const CTaiseiSetubiHyojijun = KeyInsert(std::make_unique<TZXText>());
    // 2: the calculation items ordered without their names.
    TZXNumber* const CSanteiOrder = KeyInsert(std::make_unique<TZXNumber>());

protected:
    bool SaveLists() override;
    bool DeleteLists() override;
    bool LoadLists() override;

private:
    bool LoadFacilities(db::Query& Query, int Code);
    bool LoadCategories(db::Query& Query, int Code);
    bool LoadLimits(db::Query& Query, int Code);
    bool LoadNetworkItems(db::Query& Query, int Code);
    bool SaveFacilities(db::Query& Query);
    bool SaveCategories(db::Query& Query);
    bool SaveNetworkItems(db::Query& Query);
};

// The resources the conditions select (7777 and 8888 never).
class TZBSyakaiSigenListView : public TZXBasic {
    ZX_CLASS(TZBSyakaiSigenListView)
public:
    explicit TZBSyakaiSigenListView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    TZBSyakaiSigen* SyakaiSigen(int Index) const;

    TZXText* const CKoseisyoSeiteiUm = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CJigyosyaKubun = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CHokenKyufuKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CHokenKyufuKbn9 = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CTikiMicyaku = KeyInsert(std::make_unique<TZXBoolean>());
    TStringList* const CJititaiKanriKbnList = KeyInsert(std::make_unique<TStringList>());
    TZXText* const CServiceBunruiKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CTanniKbn = KeyInsert(std::make_unique<TZXText>());
    // 0 ministry first then code; 1 by scheme and service type; 2 by benefit kind;
    // 3 by registration progress; any other no order.
    int COrderType = 0;
    TZXText* const CGaibuItaku = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const CJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const CFieldLimit = KeyInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const CSvKikanExist = KeyInsert(std::make_unique<TZXBoolean>());
    // Append resource 9999 after the list.
    TZXBoolean* const CAddOther = KeyInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const CWith1600 = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const CSeidoKbn = KeyInsert(std::make_unique<TZXText>());
    TZXList* const SyakaiSigenList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSyakaiSigen>()));
};

// The list view whose resources carry their calculation sets (loaded by each item).
class TZBSyakaiSigenListViewA : public TZBSyakaiSigenListView {
    ZX_CLASS(TZBSyakaiSigenListViewA)
public:
    explicit TZBSyakaiSigenListViewA(TObject* AOwner = nullptr);
};
