#pragma once

// Charge categories group the user-fee items of the billing side for invoices and
// summaries: a category of a category kind holds ordered groups, each listing the
// charge kinds that fall into it. A category is system-wide (management kind "9") or
// belongs to one office and social resource ("1"). Loads, saves and deletes end with
// false at the first failing statement.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

namespace db {
class Query;
}

class TZBCategoryGroupRyokin : public TZXBasic {
    ZX_CLASS(TZBCategoryGroupRyokin)
public:
    explicit TZBCategoryGroupRyokin(TObject* AOwner = nullptr);

    TZXAutoNumber* const SEQNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const RyokinSyubetu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const FugoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HoeknTaisyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KohiFutanCD = MemberInsert(std::make_unique<TZXText>());
};

class TZBCategoryGroup : public TZXBasic {
    ZX_CLASS(TZBCategoryGroup)
public:
    explicit TZBCategoryGroup(TObject* AOwner = nullptr);
    TZBCategoryGroupRyokin* Ryokin(int Index) const;

    TZXAutoNumber* const GroupCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const GroupName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const DataSikibetu = MemberInsert(std::make_unique<TZXText>());
    // The category's default group; not stored in the group row.
    TZXBoolean* const V_Default = MemberInsert(std::make_unique<TZXBoolean>());
    // Leave the group out when its amount is zero.
    TZXBoolean* const OmmitZero = MemberInsert(std::make_unique<TZXBoolean>());
    TZXList* const RyokinSyubetuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCategoryGroupRyokin>()));
};

class TZBCategory : public TZXBasic {
    ZX_CLASS(TZBCategory)
public:
    explicit TZBCategory(TObject* AOwner = nullptr);

    // By kind and code, or by kind and data identification when CDataSikibetu is set.
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;
    // Sets the kind and the data identification and loads.
    bool LoadByCode(const QString& AType, const QString& ADataSikibetu);
    // The first group whose code, as decimal text, equals the text.
    TZBCategoryGroup* FindGroup(const QString& AGroupCD) const;
    // The highest code of the category's kind plus 1; 1 for a kind without rows, -1
    // (shown as a database error) when the stored codes cannot be read.
    int GetNewCategoryCD() const;
    TZBCategoryGroup* Group(int Index) const;

    TZXText* const CDataSikibetu = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CategoryType = KeyInsert(std::make_unique<TZXText>());
    TZXAutoNumber* const CategoryCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXNumber* const JigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SigenCD = KeyInsert(std::make_unique<TZXNumber>());
    // "9" system-wide, "1" office and resource.
    TZXText* const KanriKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CategoryName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const DataSikibetu = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const OrderNum = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const DefaultGroupCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const CategoryGroupList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCategoryGroup>()));
    TZXText* const CategoryKbn = MemberInsert(std::make_unique<TZXText>());

private:
    bool LoadGroups(db::Query& query);
};

// The system-wide categories and those of one office and resource.
class TZBCategoryListView : public TZXBasic {
    ZX_CLASS(TZBCategoryListView)
public:
    explicit TZBCategoryListView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // Rewrites every listed category, numbering new ones and ordering them by position.
    bool SaveToDB() override;
    bool DeleteDB() override;
    TZBCategory* FindCategory(const QString& AType, int ACode) const;
    TZBCategory* Category(int Index) const;

    TZXNumber* const CJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const CategoryList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCategory>()));
    // Only categories of the kind CCategoryType are loaded, saved and deleted.
    bool CUseCategoryType = false;
    TZXText* const CCategoryType = KeyInsert(std::make_unique<TZXText>());
};
