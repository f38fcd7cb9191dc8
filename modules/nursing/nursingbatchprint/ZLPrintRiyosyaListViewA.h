#pragma once

// The month's nursing plans of an office, one row per recipient and plan history, for
// printing the recipients' own copies. It only reads.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include <memory>

// One plan: its open key names recipient (with name and kana name), history number and
// month.
class TZLTaisyoRiyosya : public TZXBasic {
    ZX_CLASS(TZLTaisyoRiyosya)
public:
    explicit TZLTaisyoRiyosya(TObject* AOwner = nullptr);

    TZXText* const RiyosyaKana = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyosikiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const DataKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Seibetu = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const KeikakuSakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const KeikakuSakuseisyaName = MemberInsert(std::make_unique<TZXText>());
};

// The list. Its open key gives the month, the operation group and project and the service
// institution (of which the office code is used).
class TZLPrintRiyosyaListView : public TZXBasic {
    ZX_CLASS(TZLPrintRiyosyaListView)
public:
    explicit TZLPrintRiyosyaListView(TObject* AOwner = nullptr);

    // The plans in kana order, several histories of one recipient newest first; false
    // when the statement failed.
    bool LoadFromDB() override;

    TZLTaisyoRiyosya* TaisyoRiyosya(int AIndex) const;

    TZXBoolean* const CIsSaisinOnly = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const CJissekiKikanKbn = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const CJissekiSyokuinID = KeyInsert(std::make_unique<TZXNumber>());
    // When set: only recipients whose kana surname and given name, joined, begin with it.
    TZXText* const CRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    TZXList* const TaisyoRiyosyaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLTaisyoRiyosya>()));
};
