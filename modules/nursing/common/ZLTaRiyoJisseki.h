#pragma once

// The days on which another service organisation visited a recipient, one row per
// recorded day, so that a claim can mark its visit days that coincide with them.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

class TZLTaRiyoJisseki : public TZXBasic {
    ZX_CLASS(TZLTaRiyoJisseki)
public:
    explicit TZLTaRiyoJisseki(TObject* AOwner = nullptr);

    // A row without a number takes the largest of its list plus one; the row of the
    // open key's recipient and SEQNO is replaced.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXAutoNumber* const SEQNO = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXDate* const RiyoDate = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const TaKikanID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
};

class TZLTaRiyoJissekiView : public TZXBasic {
    ZX_CLASS(TZLTaRiyoJissekiView)
public:
    explicit TZLTaRiyoJissekiView(TObject* AOwner = nullptr);

    // The open key's recipient's days within CDateRange (all without one), newest day
    // first and, within a day, the latest number first.
    bool LoadFromDB() override;
    TZLTaRiyoJisseki* Jisseki(int AIndex) const;
    // The first listed row of exactly that day: the latest numbered of the day.
    TZLTaRiyoJisseki* FindByDate(TDateTime ADate) const;

    TZXDateRange* const CDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXList* const TaRiyoJissekiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLTaRiyoJisseki>()));
};
