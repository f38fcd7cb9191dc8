#pragma once

// Read-mostly masters of the care-insurance setting: the staffing and equipment
// categories with their items, the regional fee areas of municipalities, the
// prefectures, and the fixed list of staff qualifications.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

// One item of a category; its own period, when loaded, is in its open key's period.
class TZBTaiseiSetubiM : public TZXBasic {
    ZX_CLASS(TZBTaiseiSetubiM)
public:
    explicit TZBTaiseiSetubiM(TObject* AOwner = nullptr);

    TZXAutoNumber* const TaiseiSetubiCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const TaiseiSetubiName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TaiseiSetubiSetumei = MemberInsert(std::make_unique<TZXText>());
};

class TZBTaiseiSetubiKbnM : public TZXBasic {
    ZX_CLASS(TZBTaiseiSetubiKbnM)
public:
    explicit TZBTaiseiSetubiKbnM(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // One row per item with the category's columns; a category without items writes
    // nothing.
    bool SaveToDB() override;
    bool DeleteDB() override;
    TZBTaiseiSetubiM* Setubi(int Index) const;

    TZXAutoNumber* const TaiseiSetubiKbnCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const TaiseiSetubiKbnName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TaiseiSetubiKbnSetumei = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TaiseiSetubiKbnSyubetu = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXList* const TaiseiSetubiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBTaiseiSetubiM>()));
};

class TZBTaiseiSetubiKbnListM : public TZXBasic {
    ZX_CLASS(TZBTaiseiSetubiKbnListM)
public:
    explicit TZBTaiseiSetubiKbnListM(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    TZBTaiseiSetubiKbnM* Kbn(int Index) const;

    TZXList* const TaiseiSetubiKbnList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBTaiseiSetubiKbnM>()));
    // Also load each item's own period.
    TZXBoolean* const CIsChildTekiyoKikanLoad = KeyInsert(std::make_unique<TZXBoolean>());
};

class TZBTikiKbnAreaM : public TZXData {
    ZX_CLASS(TZBTikiKbnAreaM)
public:
    explicit TZBTikiKbnAreaM(TObject* AOwner = nullptr);

    TZXText* const TodofukenCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TodofukenName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SicyosonName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const TikiKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const OldTikiKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
};

// The municipalities' areas by prefecture, longer municipality names first (so that a
// search by name meets the longest match first).
class TZBTikiKbnAreaListM : public TZXBasic {
    ZX_CLASS(TZBTikiKbnAreaListM)
public:
    explicit TZBTikiKbnAreaListM(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    TZBTikiKbnAreaM* Area(int Index) const;

    TZXList* const TikiKbnAreaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBTikiKbnAreaM>()));
};

class TZBTodofukenM : public TZXData {
    ZX_CLASS(TZBTodofukenM)
public:
    explicit TZBTodofukenM(TObject* AOwner = nullptr);

    TZXText* const TodofukenCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TodofukenName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KoukiKoureiRengoNO = MemberInsert(std::make_unique<TZXText>());
};

class TZBTodofukenListM : public TZXBasic {
    ZX_CLASS(TZBTodofukenListM)
public:
    explicit TZBTodofukenListM(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    TZBTodofukenM* Todofuken(int Index) const;

    TZXList* const TodofukenList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBTodofukenM>()));
};

class TZBSikaku : public TZXBasic {
    ZX_CLASS(TZBSikaku)
public:
    explicit TZBSikaku(TObject* AOwner = nullptr);

    TZXAutoNumber* const SikakuID = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const SikakuName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const YusenJuni = MemberInsert(std::make_unique<TZXNumber>());
};

// The fixed list of staff qualifications; built without the database.
class TZBSikakuListView : public TZXBasic {
    ZX_CLASS(TZBSikakuListView)
public:
    explicit TZBSikakuListView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // The name of the first listed qualification with the code; empty when none.
    QString GetSikakuName(int ACode) const;

    TZXList* const SikakuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSikaku>()));
};
