#pragma once

// The lists of business operators, offices (with the regional category in force on a
// reference date) and service organisations for pickers, selection screens and
// reports. The key members are filters the caller sets before loading; a filter
// applies only when set (a text when not empty, a number when not null, a list when it
// has entries), and every value travels as a bound parameter. Loading appends one
// object per row, filled only with the listed columns; the views never save.

#include "framework/business/providers/ZBJigyosyaM.h"
#include "framework/business/providers/ZBJigyosyoM.h"

class TZBJigyosyaMListView : public TZXBasic {
    ZX_CLASS(TZBJigyosyaMListView)
public:
    explicit TZBJigyosyaMListView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    TZBJigyosyaM* Jigyosya(int Index) const;

    TZXList* const JigyosyaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBJigyosyaM>()));
    // Blank-separated keywords, each to occur (ignoring case) in the name or its reading.
    TZXText* const CSearchKeyWord = KeyInsert(std::make_unique<TZXText>());
};

class TZBJigyosyoMListView : public TZXBasic {
    ZX_CLASS(TZBJigyosyoMListView)
public:
    explicit TZBJigyosyoMListView(TObject* AOwner = nullptr);

    // A reference date that is not set becomes today.
    bool LoadFromDB() override;
    TZBJigyosyoM* Jigyosyo(int Index) const;
    // The first listed office with that code, none when there is none.
    TZBJigyosyoM* FindJigyosyo(int AJigyosyoCD) const;

    TZXText* const CJigyosyoNameKana = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CJigyosyoName = KeyInsert(std::make_unique<TZXText>());
    // A prefix of the office number.
    TZXText* const CJigyosyoNum = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSigenCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CJiTaKbn = KeyInsert(std::make_unique<TZXText>());
    // "2" by reading, "3" newest first, "6" by name, otherwise by office number.
    TZXText* const CHyojijun = KeyInsert(std::make_unique<TZXText>());
    TZXDate* const CKijunDate = KeyInsert(std::make_unique<TZXDate>());
    // The insurance benefit category of an organisation of the office.
    TZXText* const CHknKyufuKbn = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const CJigyosyaCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const CAddress = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CServiceBunruiKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSvcSyuruiCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSeidoKbn = KeyInsert(std::make_unique<TZXText>());
    TZXList* const JigyosyoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBJigyosyoM>()));
};

class TZBSvcKikanMListView : public TZXBasic {
    ZX_CLASS(TZBSvcKikanMListView)
public:
    explicit TZBSvcKikanMListView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    TZBSvcKikanM* SvcKikan(int Index) const;

    TZXNumber* const CJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    // "1" to "4", "6" and "7" choose an order; any other value the default one.
    TZXText* const CHyojijun = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CJiTaKbn = KeyInsert(std::make_unique<TZXText>());
    TStringList* const CSvcKikanList = KeyInsert(std::make_unique<TStringList>());
    // Names listed as "name: service-type code".
    TZXBoolean* const CAddCode = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const CServiceBunruiKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CHokenKbn = KeyInsert(std::make_unique<TZXText>());
    TStringList* const CSigenCDList = KeyInsert(std::make_unique<TStringList>());
    // Blank-separated keywords, each to occur (ignoring case) in the name, reading,
    // address or office number.
    TZXText* const CSearchKeyWord = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSeidoKbn = KeyInsert(std::make_unique<TZXText>());
    TZXList* const SvcKikanList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSvcKikanM>()));
};
