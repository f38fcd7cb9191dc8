#pragma once

// A care-need certification entered as an event: the event carries the date and ID
// under which the care-record modules file it, the certification itself lives in the
// recipient's certificate and certification-history rows. Saving renumbers the pair
// numbers of all the recipient's certifications, so that a category change and the
// certification it changes keep one pair.

#include "framework/business/recipients/ZBKaigoJyoho.h"
#include "framework/core/ZXComposites.h"
#include "framework/system/ZXEventRec.h"

#include <memory>

class TZXSQL;

class TZBRiyosyaNintei : public TZXEventRec {
    ZX_CLASS(TZBRiyosyaNintei)
public:
    explicit TZBRiyosyaNintei(TObject* AOwner = nullptr);
    ~TZBRiyosyaNintei() override;

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    // Renumbers the pair numbers of all the recipient's certifications in sequence
    // order; true when every row was written.
    bool UpdatePairFlags();
    // The pair number of a certification of the kind followed by one of the other
    // kind, given the previous certification's number and the last number given.
    static int PairFlagOf(const QString& AKind, const QString& AOtherKind, int APrevious, int ALast);

    TZXNumber* const CSeqNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const CKoufuDate = MemberInsert(std::make_unique<TZXDate>());
    // Also delete the certificate row of the issue date saved last time.
    TZXBoolean* const CDeletePreKey = KeyInsert(std::make_unique<TZXBoolean>());
    TZXDate* const CKoufuDate_OldPreKey = MemberInsert(std::make_unique<TZXDate>());
    TZBKaigoJyoho* const ZBKaigoJyoho = MemberInsert(std::make_unique<TZBKaigoJyoho>(this));
    TZXText* const SinseisyaKubun = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const SinseiKazokuCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SinseiKikanCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const RomusiName = MemberInsert(std::make_unique<TZXText>());
    TZXYubin* const RomusiYubin = MemberInsert(std::make_unique<TZXYubin>());
    TZXAddress* const RomusiAddress = MemberInsert(std::make_unique<TZXAddress>());
    TZXTel* const RomusiTel = MemberInsert(std::make_unique<TZXTel>());
    TZXDate* const NinteiTyosaDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const TokkiJikoTyosaDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const IkensyoKinyuDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const IchijiHanteiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const IchijiYokaigoKubunCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const KekkaKosinDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const HanteiKekkaRiyu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RiyoDouiUmu = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const TankiKanriKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const TankiGendoKijunGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const PairFlg = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const SinTokkiJikoTyosaDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const SinRiyoDouiUmu = MemberInsert(std::make_unique<TZXText>());
    // The certification's newer survey date (read with the certification).
    TZXDate* const SinNinteiTyosaDate = MemberInsert(std::make_unique<TZXDate>());

private:
    // The event's key as the conditions of the event-to-certification row.
    void AddEventKey(TZXSQL& ASql) const;
    int NextSeqNO() const;
};

// A recipient's certification events, newest first.
class TZBRiyosyaNinteiView : public TZXBasic {
    ZX_CLASS(TZBRiyosyaNinteiView)
public:
    explicit TZBRiyosyaNinteiView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // The listed certification with that event ID and event date; none when missing.
    TZBRiyosyaNintei* FindByEvent(int AEventID, TDateTime AEventDate) const;

    // Leave out applications of kind 6.
    TZXBoolean* const CNotGendoHenko = KeyInsert(std::make_unique<TZXBoolean>());
    TZXList* const RiyosyaNinteiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaNintei>()));
};
