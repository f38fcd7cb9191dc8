#pragma once

// Who used a service organisation in a period, with their history entries: the recipients
// whose usage history at the open key's organisation overlaps the open key's period, each
// joined with the entries of the recipient history view (hospital stays, nights away,
// staff in charge ...) that overlap it, filtered by id or reading prefix, sex, area, usage
// kind, staff and care manager, and on request only those whose care level on a reference
// date falls in an insurance-benefit class. Every outside value is bound.

#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"

namespace db {
class Query;
}

// One history entry of a recipient (or the recipient alone, without an entry); its period
// is the entry's, its open key holds the recipient and the history number.
class TZBRiyosyaRireki : public TZXTimeData {
    ZX_CLASS(TZBRiyosyaRireki)
public:
    explicit TZBRiyosyaRireki(TObject* AOwner = nullptr);

    TZXText* const RirekiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RirekiKbnName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Info1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Info2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Info3 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Info4 = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const CM_SyokuinCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CM_KikanCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const CM_HokenKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const CM_FrDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const KyuSotiTaisyo = MemberInsert(std::make_unique<TZXText>());
    // The care level on the reference date (only with a benefit-class filter).
    TZXNumber* const CurYokaigoKbn = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBRiyosyaRirekiView : public TZXBasic {
    ZX_CLASS(TZBRiyosyaRirekiView)
public:
    explicit TZBRiyosyaRirekiView(TObject* AOwner = nullptr);

    // Fills the list; true (a failing select is shown and leaves what was read).
    bool LoadFromDB() override;
    TZBRiyosyaRireki* Rireki(int Index) const;

    TZXRiyosyaID* const CRiyosyaID = KeyInsert(std::make_unique<TZXRiyosyaID>());
    TZXText* const CRiyosyaIDLike = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyosyaKanaLike = KeyInsert(std::make_unique<TZXText>());
    // History kinds, comma separated; empty any.
    TZXText* const CRirekiKbn = KeyInsert(std::make_unique<TZXText>());
    // "1" only recipients with matching entries, "2" only those without, else all.
    TZXText* const CGaitoUmu = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSeibetu = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CTikiCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyoKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CKensakuKbn = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const CTantoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CSienSenmoninCD = KeyInsert(std::make_unique<TZXNumber>());
    // "2" by id, kind, start; "3" by reading, id, start, kind; else by reading, id, kind, start.
    TZXText* const CHyojiJyun = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CHokenKyufuKbn = KeyInsert(std::make_unique<TZXText>());
    // The last day of the current month when created.
    TZXDate* const CHokenKyufuKbn_KijyunDate = KeyInsert(std::make_unique<TZXDate>());
    TZXBoolean* const CIsRoomRireki = KeyInsert(std::make_unique<TZXBoolean>());
    TZXTimeList* const RiyosyaRirekiList =
        MemberInsert(std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZBRiyosyaRireki>()));

private:
    bool LoadEntries(db::Query& Query, int KikanCD, int SystemKind);
    bool LoadCareLevels(db::Query& Query);
    void KeepBenefitClass(int SigenCD);
};
