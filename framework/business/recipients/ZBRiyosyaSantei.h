#pragma once

// Which additional calculation items (additions and reductions of the care fee)
// apply to a recipient at a service organisation, and from when to when; the view
// loads the settings of one recipient or of all, joins each with its item's
// attributes and can add the items that apply automatically by condition.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXUpdateInfo.h"

namespace db {
class Query;
}

namespace recipients {
class RecipientReads;
class Row;
} // namespace recipients

class TZBRiyosyaSantei : public TZXBasic {
    ZX_CLASS(TZBRiyosyaSantei)
public:
    explicit TZBRiyosyaSantei(TObject* AOwner = nullptr);

    // Replaces the row of the start date it was loaded with (V_TekiyoFrDate).
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXNumber* const SigenID = KeyInsert(std::make_unique<TZXNumber>());
    // -1 for an automatic item.
    TZXNumber* const SvcKikanID = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SanteiID = KeyInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const TekiyoDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const SanteiKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SystemKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const KisanDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const SiyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXUpdateInfoEx* const UpdateInfoEx = MemberInsert(std::make_unique<TZXUpdateInfoEx>());
    // The start date as loaded: the key of the row a save replaces.
    TZXDate* const V_TekiyoFrDate = MemberInsert(std::make_unique<TZXDate>());
    TZXBoolean* const V_HiwariHandanUmu = MemberInsert(std::make_unique<TZXBoolean>());
    // The item's social-resource kinds, sorted, each once.
    TStringList* const V_SigenSyuruiList = MemberInsert(std::make_unique<TStringList>());
    TZXBoolean* const NotSanteiTukiKasan = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const V_GenzanKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const V_SanteiHoho = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_SanteiMinNissu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_SanteiMaxNissu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_GekkanTenkaiHoho = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBRiyosyaSanteiView : public TZXBasic {
    ZX_CLASS(TZBRiyosyaSanteiView)
public:
    explicit TZBRiyosyaSanteiView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // The listed setting of that recipient (stored id), resource, start date, item and
    // organisation; none when there is none.
    TZBRiyosyaSantei* FindSantei(const QString& ARiyosyaID, int ASigenID, TDateTime AFrDate, int ASanteiID,
                                 int AKikanID) const;
    TZBRiyosyaSantei* Santei(int Index) const;

    TZXNumber* const CSigenID = KeyInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const CDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const CKikanID = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const CRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    TStringList* const CSvcKikanIDS = KeyInsert(std::make_unique<TStringList>());
    TZXNumber* const CSanteiKbn = KeyInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const CIsAllRiyosyaLoad = KeyInsert(std::make_unique<TZXBoolean>());
    // 2: start dates ascending.
    TZXNumber* const COrder = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const RiyosyaSanteiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaSantei>()));
    TZXBoolean* const CIsLoadAutoJyokenSantei = KeyInsert(std::make_unique<TZXBoolean>());
    TStringList* const CAutoJyokenSanteiSigenList = KeyInsert(std::make_unique<TStringList>());
    TZXText* const COmitGenzanKbn = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const CSanteiID = KeyInsert(std::make_unique<TZXNumber>());

    // The reads of LoadFromDB among a recipient's other reads, for a view of its open key's
    // recipient alone (no other condition, no automatic items, none left out): the view
    // emptied, then its settings and their item attributes as two selects, the attributes'
    // after the settings'. False, with nothing added, for a view of any other condition,
    // which its own LoadFromDB loads.
    bool AddReads(recipients::RecipientReads& AReads);

private:
    bool LoadSettings(db::Query& query);
    bool LoadItemAttributes(db::Query& query);
    bool LoadAutomaticItems(db::Query& query);
    // One setting's row (the setting with its recipient's name), and the attributes of the
    // setting's item.
    void ReadSetting(const recipients::Row& ARow);
    void ReadItemAttributes(const recipients::Row& ARow);
};
