#pragma once

// The month's charges of one billing group, summed per recipient for the
// aggregate tables, the charge detail table and the list of recipients taken
// in. Every amount comes from the per-type billing records the billing engine
// wrote for the closing month; this object only decides the signs and zeroings
// a category group asks for, splits a charge into its within-insurance and
// outside-insurance halves, merges charges into heading columns and leaves out
// recipients whose zero-omitted category group sums to nothing.
//
// A line belongs to every heading column whose KeyInfo equals its own; the
// reports find a recipient's value in a column by summing the lines with that
// key.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/business/recipients/ZBSityouson.h"
#include "modules/billing/engine/ZUUnyoKanri.h"

#include <QString>

class TZBCategory;
class TZBKohiMListView;
class TZXSQL;

// One billing line that carries a public-expense code.
class TZUKohiTaisyosya : public TZXBasic {
    ZX_CLASS(TZUKohiTaisyosya)
public:
    explicit TZUKohiTaisyosya(TObject* AOwner = nullptr);

    TZXRiyosyaID* const Riyosya = MemberInsert(std::make_unique<TZXRiyosyaID>());
    TZXNumber* const KouhiFutanCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyuruiSeikyuNo = MemberInsert(std::make_unique<TZXNumber>());
};

// One heading column of an aggregate table, with the running totals the
// reports keep in it.
class TZUSyukeiLabel : public TZXBasic {
    ZX_CLASS(TZUSyukeiLabel)
public:
    explicit TZUSyukeiLabel(TObject* AOwner = nullptr);

    TZXText* const SyoriKubun = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyokinName = MemberInsert(std::make_unique<TZXText>());
    // "2" marks a public-expense line.
    TZXText* const HyoujiKubun = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Tatekei_Kaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Tatekei_HokenNaiGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Tatekei_HokenGaiGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Tatekei_Kingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Tatekei_Kaisu_Syokei = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Tatekei_Kingaku_Syokei = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const RiyosyaTemp_Kaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const RiyosyaTemp_HokenNaiGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const RiyosyaTemp_HokenGaiGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const RiyosyaTemp_Kingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const RyokinCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyokinSyubetu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const GroupCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ServiceKoumokuCD = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KouhiFutanCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const ServiceSyuruiCD = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const SigenCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KeyInfo = MemberInsert(std::make_unique<TZXText>());
    // "1" the within-insurance half, "2" the outside half, empty: not split.
    TZXText* const HokenTaisyoKbn = MemberInsert(std::make_unique<TZXText>());
};

// One charge line of a recipient's billing record.
class TZUMeisai : public TZXBasic {
    ZX_CLASS(TZUMeisai)
public:
    explicit TZUMeisai(TObject* AOwner = nullptr);

    TZXDate* const SeikyuTaisyoTuki = MemberInsert(std::make_unique<TZXDate>());
    TZXFloat* const Tanka = MemberInsert(std::make_unique<TZXFloat>());
    TZXText* const MeisaiRyokinName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HojinGenmenUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const IryohiKojyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyohizeiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const TeikyoTuki = MemberInsert(std::make_unique<TZXDate>());
    // The subtotal category code of the billing record.
    TZXText* const SyokeiCategoryCD = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Kaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const HokenNaiGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const HokenGaiGaku = MemberInsert(std::make_unique<TZXNumber>());
    // Within + outside after the category's rules.
    TZXNumber* const Kingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const HyoujiKubun = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyokinCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyokinSyubetu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const GroupCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ServiceKoumokuCD = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KouhiFutanCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SigenCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KeyInfo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TankaHyojiketaKbn = MemberInsert(std::make_unique<TZXText>());
};

// One recipient's billing record of the month: one row of the aggregate tables.
class TZURiyosyaSyukei : public TZXBasic {
    ZX_CLASS(TZURiyosyaSyukei)
public:
    explicit TZURiyosyaSyukei(TObject* AOwner = nullptr);

    TZXNumber* const JigyosyoCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SigenCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXRiyosyaID* const Riyosya = MemberInsert(std::make_unique<TZXRiyosyaID>());
    TZXDate* const TeikyoNentuki = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const RiyosyaGoukei = MemberInsert(std::make_unique<TZXNumber>());
    // The municipality (insurer); only its code is loaded.
    TZBSityouson* const Sityoson = MemberInsert(std::make_unique<TZBSityouson>());
    TZXText* const HokenSyurui1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokenSyurui2 = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Kohi1 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Kohi2 = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const HihokensyaNum = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const YokaigodoCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyuruiSeikyuNo = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Sub_SeikyusyoHakkoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Sub_KofuriSyoriJyotai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Sub_SiharaiHoho = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const SeikyuTaisyoTuki = MemberInsert(std::make_unique<TZXDate>());
    // "1" home-care support office, "2" the insured person, "3" preventive-care office.
    TZXText* const KeikakuSakuseiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXKikanID* const KeikakuSienJigyosyoCD = MemberInsert(std::make_unique<TZXKikanID>());
    TZXFloat* const HojinGenmenritu = MemberInsert(std::make_unique<TZXFloat>());
    TZXFloat* const HojinGenmenritu_Syokuhito = MemberInsert(std::make_unique<TZXFloat>());
    TZXFloat* const HojinGenmenritu_Kyojyuhi = MemberInsert(std::make_unique<TZXFloat>());
    TZXFloat* const HojinGenmenritu_Sonota = MemberInsert(std::make_unique<TZXFloat>());
    TZXBoolean* const DairiZuryoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const KogakuJyogen = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Kyufuritu = MemberInsert(std::make_unique<TZXNumber>());
    TZXFloat* const TanisuTanka = MemberInsert(std::make_unique<TZXFloat>());
    TZXNumber* const SyokuhiGendo = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const UnitKosituGendo = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const UnitjyunKosituGendo = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JyuraiKosituGendo = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const TasyosituGendo = MemberInsert(std::make_unique<TZXNumber>());
    // One entry per day of the service month.
    TZXList* const ServiceTeikyobiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUServiceTeikyobi>()));
    TZXText* const RoomName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RoomGroupName = MemberInsert(std::make_unique<TZXText>());
    TZXList* const MeisaiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUMeisai>()));

    TZUMeisai* Meisai(int AIndex) const;
    TZUServiceTeikyobi* Teikyobi(int AIndex) const;
    // The sums of the count and the amount over the lines with the key.
    void SumByKey(const QString& AKeyInfo, qint64& AKaisu, qint64& AKingaku) const;
};

class TZURiyoryokinSyukei : public TZXBasic {
    ZX_CLASS(TZURiyoryokinSyukei)
public:
    explicit TZURiyoryokinSyukei(TObject* AOwner = nullptr);
    ~TZURiyoryokinSyukei() override;

    TZXNumber* const CSeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXDate* const CSeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXBoolean* const CAllSeikyuGroup = KeyInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const CKojoDel = KeyInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const CJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    // "1" by charge, "2" or "3" by category group; empty for the detail outputs.
    TZXText* const CSyuturyokuKubun = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CRiyoryokinSummary = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const CCategoryCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSyokeiCategoryCD = KeyInsert(std::make_unique<TZXText>());
    // "1" kana, "2" recipient ID, "3" room.
    TZXText* const CNarabiJyun = KeyInsert(std::make_unique<TZXText>());
    // "1" amounts, "2" counts in the exported cells.
    TZXText* const CCSVOutPutType = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CLoadMeisai = KeyInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const CLoadMeisaiKohi = KeyInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const CTeikyoTukiSyokei = KeyInsert(std::make_unique<TZXBoolean>());
    TZXList* const KohiTaisyosyaList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUKohiTaisyosya>()));
    // "1" never, "2" only the charge kind "0020", "9" every charge kind.
    TZXText* const CHokenNaiGaiSplit = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CDispNoneGroup = KeyInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const CIsRoomDisp = KeyInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const CHokenSyurui = KeyInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const CNintei = KeyInsert(std::make_unique<TZXBoolean>());
    TZXRiyosyaID* const CRiyosyaID = KeyInsert(std::make_unique<TZXRiyosyaID>());
    TZXList* const SyukeiLabelList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUSyukeiLabel>()));
    TZXList* const RiyosyaSyukeiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZURiyosyaSyukei>()));

    // The category every query reads (the caller loads it before LoadFromDB) and
    // the public-expense master the headings are titled from; neither owned.
    TZBCategory* Category = nullptr;
    const TZBKohiMListView* KohiMList = nullptr;
    // Rooms are read only in the integrated system.
    bool SystemKind = false;

    // Headings, recipients, public-expense targets, lines, the zero-group
    // omission and the invoice status, in that order. No recipients is no
    // failure; false when a read fails (the failure has been shown).
    bool LoadFromDB() override;

    // Whether charges of the kind are shown as two halves.
    bool IsHokenNaiGaiSplit(const QString& ARyokinSyubetu) const;
    // The column key of a label or a line.
    QString MakeKeyInfo(const QString& AGroupCD, int ASigenCD, const QString& ARyokinSyubetu,
                        const QString& AServiceKoumokuCD, const TZXNumber& AKouhiFutanCD,
                        const QString& AHyoujiKubun) const;
    // The six running totals of every label to 0, or only the two subtotals.
    void ClearTatekei();
    void ClearSyokei();

    TZUSyukeiLabel* Label(int AIndex) const;
    TZURiyosyaSyukei* Riyosya(int AIndex) const;
    TZUKohiTaisyosya* KohiTaisyosya(int AIndex) const;
    // The category basis ("2" or "3").
    bool IsCategoryBasis() const;
    // The statements the last load ran (for the benchmark).
    int StatementCount() const { return FStatementCount; }

private:
    bool LoadSyukeiLabel();
    bool LoadRiyosya();
    bool LoadKohiTaisyosya();
    bool LoadMeisai(TZURiyosyaSyukei& ARiyosya);
    bool OmitZeroGroups();
    bool LoadSeikyuStatus();
    // The conditions P1 to P3 on the alias A.
    void AddGroupConditions(TZXSQL& ASql, bool AWithService) const;
    QString ClosingMonthCondition() const;
    bool CategoryIsGroups() const;

    int FStatementCount = 0;
};
