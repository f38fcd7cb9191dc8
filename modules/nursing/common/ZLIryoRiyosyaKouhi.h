#pragma once

// A recipient's public-expense medical certificates: each an event record of the
// recipient with one row saying which programme, for which period, the recipient and
// payer numbers, the recipient's own share and its upper limit.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/system/ZXEventRec.h"

class TZLIryoRiyosyaKouhi : public TZXEventRec {
    ZX_CLASS(TZLIryoRiyosyaKouhi)
public:
    explicit TZLIryoRiyosyaKouhi(TObject* AOwner = nullptr);

    // The event record, then its certificate row when there is one.
    bool LoadFromDB() override;
    // The validity becomes the event's period; the event record replaces the old rows,
    // then the certificate row is written.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXNumber* const KouhiFutanID = KeyInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const TekiyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    TZXText* const KohiJyukyusyaNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KohiFutansyaNum = MemberInsert(std::make_unique<TZXText>());
    // Null when no own share is set.
    TZXNumber* const KohiJikofutan = MemberInsert(std::make_unique<TZXNumber>());
    // Whether an own share is set; follows KohiJikofutan on every read, never stored.
    TZXBoolean* const KohiJikofutanUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const JikofutanJyogenGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
};

class TZLIryoRiyosyaKouhiView : public TZXBasic {
    ZX_CLASS(TZLIryoRiyosyaKouhiView)
public:
    // The order code that puts the programme master's priority first.
    static inline const QString OrderByPriority = QStringLiteral("2");

    explicit TZLIryoRiyosyaKouhiView(TObject* AOwner = nullptr);

    // The recipient's certificates of the open key's project (and task, when set) valid
    // on CKijyunDate and overlapping CKijyunDateRange (each when set), whose programme
    // the master knows; latest start first, or by the master's priority first.
    bool LoadFromDB() override;

    TZLIryoRiyosyaKouhi* Kouhi(int AIndex) const;
    // The first listed certificate of the programme starting exactly on the date.
    TZLIryoRiyosyaKouhi* FindKouhi(int AKouhiFutanID, TDateTime AStartDate) const;

    TZXDate* const CKijyunDate = KeyInsert(std::make_unique<TZXDate>());
    TZXDateRange* const CKijyunDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXText* const COrder = KeyInsert(std::make_unique<TZXText>());
    TZXList* const IryoRiyosyaKouhiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLIryoRiyosyaKouhi>()));
};
