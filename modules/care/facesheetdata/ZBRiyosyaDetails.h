#pragma once

// A resident's special-admission limits, benefit restrictions or reductions, high-cost
// service limits and social-welfare reductions: each an event of the resident's
// basic-information project linked through its RK table to one row of its resident
// master table (see TZBRiyosyaKouhi for the public expense, the family's model).

#include "framework/business/recipients/ZBKaigoJyoho.h"
#include "framework/business/recipients/ZBKohi.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/system/ZXEventRec.h"

// BASIC.RK特入介護サービス費 → BASIC.特入介護サービス費等 by 適用年月日.
class TZBRiyosyaTokuNyu : public TZXEventRec {
    ZX_CLASS(TZBRiyosyaTokuNyu)
public:
    explicit TZBRiyosyaTokuNyu(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXDate* const TekiyoDate = MemberInsert(std::make_unique<TZXDate>());
    TZBTokuteiNyusyo* const ZBTokuteiNyusyo = MemberInsert(std::make_unique<TZBTokuteiNyusyo>());
};

// BASIC.RK給付制限減免情報 → BASIC.利用者減免給付 by 減免開始年月日.
class TZBRiyosyaKyufuSeigen : public TZXEventRec {
    ZX_CLASS(TZBRiyosyaKyufuSeigen)
public:
    explicit TZBRiyosyaKyufuSeigen(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXDate* const GenmenKaishiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXFloat* const RiyosyaGenmenRitu = MemberInsert(std::make_unique<TZXFloat>());
    TZBKyufuritu* const ZBKyufuritu = MemberInsert(std::make_unique<TZBKyufuritu>());
};

// A resident's benefit restrictions and reductions of the open key's project and task,
// latest start first.
class TZBRiyosyaKyufuSeigenView : public TZXBasic {
    ZX_CLASS(TZBRiyosyaKyufuSeigenView)
public:
    explicit TZBRiyosyaKyufuSeigenView(TObject* AOwner = nullptr);

    // Without a resident the list stays empty.
    bool LoadFromDB() override;
    TZBRiyosyaKyufuSeigen* KyufuSeigen(int AIndex) const;

    TZXList* const RiyosyaKyufuSeigenList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaKyufuSeigen>()));
};

// BASIC.RK高額サービス費 → BASIC.高額サービス費 by class and both period ends; the class
// is always stored as "1".
class TZBRiyosyaKougaku : public TZXEventRec {
    ZX_CLASS(TZBRiyosyaKougaku)
public:
    explicit TZBRiyosyaKougaku(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXText* const KougakuKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyoDate = MemberInsert(std::make_unique<TZXDateRange>());
    TZBKogaku* const ZBKogaku = KeyInsert(std::make_unique<TZBKogaku>());
};

// BASIC.RK社会福祉軽減 → BASIC.社会福祉利用負担軽減 by 適用年月日.
class TZBRiyosyaFukushiKeigen : public TZXEventRec {
    ZX_CLASS(TZBRiyosyaFukushiKeigen)
public:
    explicit TZBRiyosyaFukushiKeigen(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXDate* const TekiyoDate = MemberInsert(std::make_unique<TZXDate>());
    TZBHojinKeigen* const ZBHojinKeigen = MemberInsert(std::make_unique<TZBHojinKeigen>());
};
