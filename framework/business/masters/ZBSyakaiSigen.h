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
    // Of the item master; loaded, not saved.
    TZXText* const MealKbn = MemberInsert(std::make_unique<TZXText>());
    // The item master's name; loaded, not saved.
    TZXText* const V_SanteiKomokuName = MemberInsert(std::make_unique<TZXText>());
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

    TZXList* const TikiTankaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBTikiTankaA>()));
    TZXList* const SanteiKomokuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSanteiKomokuA>()));
    TZXList* const RyokinSyubetuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRyokinSyubetuA>()));
    // 2: the calculation items ordered without their names.
    TZXNumber* const CSanteiOrder = KeyInsert(std::make_unique<TZXNumber>());

protected:
    bool SaveLists() override;
    bool DeleteLists() override;
    bool LoadLists() override;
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
