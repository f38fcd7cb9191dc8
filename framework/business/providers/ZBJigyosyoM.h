#pragma once

// A care-insurance provider office: the unit of editing for the provider masters. It
// has the ten-digit office number, belongs to one business operator and provides its
// services through its service organisations. It loads and saves itself together with
// its change history, its regional category per period and all its organisations with
// their satellite rows, as one unit: saving replaces the office and everything below
// it, so an organisation removed from the list is gone after the next save (staff
// affiliations other than the administrative one stay).
//
// It also keeps the office's settings for the linked care-records service (link flag,
// site id, login id and password, the password read and written as entered) and for
// consigned claiming.

#include "framework/business/providers/ZBSvcKikanM.h"
#include "framework/core/ZXUpdateInfo.h"

// One office history period: the office number and the regional category in force.
class TZBJigyosyoIdoInfo : public TZBIdoRireki {
    ZX_CLASS(TZBJigyosyoIdoInfo)
public:
    explicit TZBJigyosyoIdoInfo(TObject* AOwner = nullptr);

    TZXText* const JigyosyoNum = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const TikiKbn = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBJigyosyoM : public TZXCorporation {
    ZX_CLASS(TZBJigyosyoM)
public:
    explicit TZBJigyosyoM(TObject* AOwner = nullptr);

    // By CJigyosyoNum when it is set (the office of that number with the highest code),
    // else by JigyosyoCD. Each satellite table of the organisations is read once for
    // the whole office.
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;
    // Refused (with the warning) while other records name the office.
    bool DeleteCheck() override;

    // The highest office code plus 1, 1 for none; -1 when it cannot be read.
    int NewJigyosyoCD() const;
    void ChainIdoPeriods();
    TZBJigyosyoIdoInfo* FindIdoInfo(int ARirekiNO) const;
    TZBSvcKikanM* FindSvcKikan(int ASvcKikanCD) const;

    TZBJigyosyoIdoInfo* IdoInfo(int Index) const;
    TZBSvcKikanM* SvcKikan(int Index) const;

    TZXNumber* const JigyosyoKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXAutoNumber* const JigyosyoCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXNumber* const JigyosyaCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const PrintNameKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const JiTaKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SeikyuTaisyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HokensyaCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const JigyosyoIdoInfoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBJigyosyoIdoInfo>()));
    TZXList* const SvcKikanList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSvcKikanM>()));
    TZXUpdateInfo* const ZXUpdateInfo = MemberInsert(std::make_unique<TZXUpdateInfo>());
    TZBOldJigyoInfo* const OldJigyoInfo = MemberInsert(std::make_unique<TZBOldJigyoInfo>());
    // Held left-padded with "0" to ten characters after a load.
    TZXText* const JigyosyoNum = MemberInsert(std::make_unique<TZXText>());
    // The regional category in force on the list view's reference date, its period and
    // history number; filled by the office list view.
    TZXNumber* const V_TikiKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const V_TikiKbn_DateRange = MemberInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const V_TikiKbn_IdoRirekiNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const WamNetTorikomiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const WamNetIdoDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const WamNetJigyosyoNo = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const V_CsvWamNetIdoDate = MemberInsert(std::make_unique<TZXDate>());
    TZXBoolean* const SoyobakoLink = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const SoyobakoOfficeID = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SoyobakoLoginID = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SoyobakoPassword = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const ItakuSeikyuExec = MemberInsert(std::make_unique<TZXBoolean>());
    // Load by office number instead of code.
    TZXText* const CJigyosyoNum = KeyInsert(std::make_unique<TZXText>());
    // The corporation type; the inherited CorpType is not used by the office.
    TZXNumber* const HojinSyubetuCD = MemberInsert(std::make_unique<TZXNumber>());
    // The special-area class and the regional class of the office row, which the fee
    // calculation and the claim annex read and other screens write; read with the row and
    // written back by the save that replaces it.
    TZXText* const KeptTokubetuTiikiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KeptTiikiKbn = MemberInsert(std::make_unique<TZXNumber>());
};
