#pragma once

// A resident's public-expense record: an event of the resident's basic-information
// project linked through BASIC.RK公費情報 to one row of BASIC.利用者公費負担医療等. The
// save moves the master row when the code or the start changes (the old row goes by
// the link as loaded, the new one is written from the detail).

#include "framework/business/recipients/ZBKohi.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/system/ZXEventRec.h"

class TZBRiyosyaKouhi : public TZXEventRec {
    ZX_CLASS(TZBRiyosyaKouhi)
public:
    explicit TZBRiyosyaKouhi(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // A code that is no number is stored as -1.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The master row's code and start as loaded: the link the delete follows.
    TZXNumber* const KouhiFutanIryoCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const KouhiKaishiDate = MemberInsert(std::make_unique<TZXDate>());
    TZBKohi* const ZBKouhi = KeyInsert(std::make_unique<TZBKohi>());
};

// A resident's public-expense records of the open key's project (and task when set),
// latest start first; with a reference date only those whose event period holds it
// (an open end holds every date on its side).
class TZBRiyosyaKouhiView : public TZXBasic {
    ZX_CLASS(TZBRiyosyaKouhiView)
public:
    explicit TZBRiyosyaKouhiView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    TZBRiyosyaKouhi* Kouhi(int AIndex) const;

    TZXDate* const CKijyunDate = KeyInsert(std::make_unique<TZXDate>());
    TZXList* const RiyosyaKouhiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaKouhi>()));
};
