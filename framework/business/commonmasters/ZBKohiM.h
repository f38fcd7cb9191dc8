#pragma once

// Public-expense programmes (programmes that pay part of a recipient's charges), each
// versioned by validity period. The care-insurance side is read only; the billing code
// finds a programme in its list by code or by law number. The medical-insurance side,
// used by the visit-nursing claims, is also saved and deleted.
//
// Flags are stored as "2" for yes and "1" for no.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

class TZBKohiM : public TZXBasic {
    ZX_CLASS(TZBKohiM)
public:
    explicit TZBKohiM(TObject* AOwner = nullptr);

    // The code as decimal text.
    TZXText* const KohiCD = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const KohiMeisyo = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KohiKyufuritu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const YusenJuni = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const HobetuNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KohiNum = MemberInsert(std::make_unique<TZXText>());
    // The stored text as it stands.
    TZXText* const HonninFutanUmu = MemberInsert(std::make_unique<TZXText>());
    // How overlapping periods are checked.
    TZXNumber* const KikanCheck = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KohiRyaku = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const JyogenKanriUm = MemberInsert(std::make_unique<TZXBoolean>());
};

class TZBKohiMListView : public TZXBasic {
    ZX_CLASS(TZBKohiMListView)
public:
    explicit TZBKohiMListView(TObject* AOwner = nullptr);

    // Without a reference date the newest version of each programme, otherwise the
    // versions in force on it; by law number, code and start.
    bool LoadFromDB() override;
    // The entry of that code; none when there is none.
    TZBKohiM* FindKohiM(const QString& ACode) const;
    // The first entry of that law number and name; none when there is none.
    TZBKohiM* FindHobetuNum(const QString& AHobetuNum, const QString& AName) const;
    TZBKohiM* KohiM(int Index) const;

    TZXDate* const CKijyunBi = KeyInsert(std::make_unique<TZXDate>());
    TZXList* const KohiMList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKohiM>()));
};

class TZLIryoKouhiM : public TZXBasic {
    ZX_CLASS(TZLIryoKouhiM)
public:
    explicit TZLIryoKouhiM(TObject* AOwner = nullptr);

    // The version named by the programme and its start.
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXNumber* const KouhiFutanID = KeyInsert(std::make_unique<TZXNumber>());
    // The start is part of the key.
    TZXDateRange* const TekiyouDate = KeyInsert(std::make_unique<TZXDateRange>());
    TZXText* const Meisyou = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Futanritu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const YusenJyuni = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const HoubetuNo = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KouhiNo = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KouhiRyakuName = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const HonninFutanUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const KohiFutanNO = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const RyoyohiSeikyusakiKbn = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const DaihyoHobetuName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const RyoyohiSeikyuHokensyaNum = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const JyogenKanriUm = MemberInsert(std::make_unique<TZXBoolean>());
};

class TZLIryoKouhiListView : public TZXBasic {
    ZX_CLASS(TZLIryoKouhiListView)
public:
    explicit TZLIryoKouhiListView(TObject* AOwner = nullptr);

    // With CSiteiTukiChk the versions in force on some day of CSiteiTuki's month (which
    // is left on the month's last day), otherwise the newest version of each programme;
    // ordered by CSort: "2" by law number, "3" by priority, anything else by programme.
    bool LoadFromDB() override;
    // The entry whose programme, as decimal text, is the text; none when none.
    TZLIryoKouhiM* FindKouhiFutanID(const QString& AID) const;
    TZLIryoKouhiM* Kouhi(int Index) const;

    TZXText* const CSort = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CSiteiTukiChk = KeyInsert(std::make_unique<TZXBoolean>());
    TZXDate* const CSiteiTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXList* const KouhiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLIryoKouhiM>()));
};
