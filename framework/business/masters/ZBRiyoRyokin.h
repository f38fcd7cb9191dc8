#pragma once

// The user-fee items an office charges beside the care-insurance share (meals, rooms,
// daily goods ...), per office and social resource, each item in versions distinguished
// by their start dates. A new office's items are seeded from the social resource's
// charge kinds. An item used on an invoice cannot be deleted.

#include "framework/business/masters/ZBKaigoHknMeisyo.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

class TZBRiyoRyokinListView;

// One version of one fee item. It belongs to the list of a view, whose office and
// resource it uses.
class TZBRiyoRyokin : public TZXBasic {
    ZX_CLASS(TZBRiyoRyokin)
public:
    explicit TZBRiyoRyokin(TObject* AOwner = nullptr);

    // False (with a warning) while an invoice of the users uses the item; an item that
    // office calculation items use may be deleted after a warning.
    bool DeleteCheck() override;
    // Deletes every version of the item.
    bool DeleteDB() override;
    const TZBRiyoRyokinListView* View() const;

    TZXAutoNumber* const CD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXDate* const TekiyoStart = KeyInsert(std::make_unique<TZXDate>());
    // Null: open.
    TZXDate* const TekiyoEnd = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const Name = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyakuName1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyakuName2 = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const NameCanEdit = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const KihonBunruiCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Syubetu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SanteiTani = MemberInsert(std::make_unique<TZXText>());
    TZXFloat* const Tanka = MemberInsert(std::make_unique<TZXFloat>());
    TZXText* const TankaHyojiketaKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HasusyoriKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TankaSyubetu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TanniCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyohizeiTaisyo = MemberInsert(std::make_unique<TZXText>());
    TZXFloat* const SyohizeiUtiGaku = MemberInsert(std::make_unique<TZXFloat>());
    TZXText* const IryohiKojoTaisyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HojinKeigenTaisyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TokuteiNyusyoTaisyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyukeiKikanKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const SyukeiKikanZogenTuki = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyukeiKikanSyukeiTukisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Juni = MemberInsert(std::make_unique<TZXNumber>());
    // The number of stored versions (the latest-version view only).
    TZXNumber* const V_UpdateCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const LinkCD = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const TaikyojiSaiteiHiTekiyo = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const TaSeikyusakiSeikyuHoho = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const NyuinjiSaiteiHiTekiyo = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const NyuinjiSaiteiHiTekiyoNissu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyubetuEdaNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GroupingKbn = MemberInsert(std::make_unique<TZXNumber>());
};

// The fee items of one office and social resource.
class TZBRiyoRyokinListView : public TZXBasic {
    ZX_CLASS(TZBRiyoRyokinListView)
public:
    explicit TZBRiyoRyokinListView(TObject* AOwner = nullptr);

    // False without office or resource. An office and resource without items are
    // seeded from the resource's charge kinds and saved in a transaction of their own,
    // unless a transaction is already open (then the list stays empty).
    bool LoadFromDB() override;
    bool SaveToDB() override;
    // The office and resource's rows, only those of CRyokinCD when it is set.
    bool DeleteDB() override;

    // The last entry in list order with the code.
    TZBRiyoRyokin* FindRiyoRyokin(int ACode) const;
    // The first entry with the code valid on the date.
    TZBRiyoRyokin* FindRiyoRyokinAt(int ACode, TDateTime ADate) const;
    // Appends (or updates) one entry per charge kind of the resource.
    void LoadSigenRyokinSyubetu();
    // Ends every entry but the last on the day before the next one starts.
    void SetTekiyoEnd();
    TZBRiyoRyokin* RiyoRyokin(int Index) const;

    TZXNumber* const CJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    // Every version of this one item.
    TZXNumber* const CRyokinCD = KeyInsert(std::make_unique<TZXNumber>());
    // Each item once, in its latest version, with its number of versions.
    TZXBoolean* const CRyokinCorrect = KeyInsert(std::make_unique<TZXBoolean>());
    TZXDate* const CKijunDate = KeyInsert(std::make_unique<TZXDate>());
    TZXDateRange* const CKijunDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    // "1" versions valid on CKijunDate, "2" versions overlapping CKijunDateRange.
    TZXText* const CDateCyusyutuKbn = KeyInsert(std::make_unique<TZXText>());
    TZXList* const RiyoRyokinList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyoRyokin>()));
    // Charge kinds, for the callers; the view itself does not fill it.
    TZXList* const SyubetuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRyokinSyubetuM>()));
};

// The module's own fee list: made empty the first time the module asks for it and freed
// with the module.
TZBRiyoRyokinListView& ZBRiyoRyokinListView();
