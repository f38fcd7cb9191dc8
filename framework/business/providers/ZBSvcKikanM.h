#pragma once

// A service organisation: one service an office provides. It ties the office to a
// social resource (which fixes the service type) and carries what fee calculation and
// claims need for that service: discount rate, facility kind, staffing category,
// capacity, the consignor account, provision times, holidays, the standard
// organisations a support organisation uses, and the history of its structure and
// facility declarations. Code 9999 is reserved and never given by numbering.
//
// Loading, saving (delete-then-insert of the organisation and its satellite rows) and
// deleting run on the host's first query inside the caller's transaction; the first
// failing statement ends the operation with false.

#include "framework/business/providers/ProviderRows.h"
#include "framework/core/ZXStringList.h"

#include <functional>

// One structure-and-facility item declared for a history period: the item category,
// its declared value and the weekdays (decimal texts) on which it applies.
class TZBSvcTaiseiSetubi : public TZXBasic {
    ZX_CLASS(TZBSvcTaiseiSetubi)
public:
    explicit TZBSvcTaiseiSetubi(TObject* AOwner = nullptr);

    // The item on its own, keyed by the open key: organisation, history number and
    // the history entry's period.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXNumber* const TaiseiSetubiKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const TaiseiSetubiCD = MemberInsert(std::make_unique<TZXNumber>());
    TStringList* const YobiList = MemberInsert(std::make_unique<TStringList>());
};

class TZBSvcKikanIdoInfo : public TZBIdoRireki {
    ZX_CLASS(TZBSvcKikanIdoInfo)
public:
    explicit TZBSvcKikanIdoInfo(TObject* AOwner = nullptr);

    TZBSvcTaiseiSetubi* TaiseiSetubi(int Index) const;

    TZXNumber* const SisetuToKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JininHaitiKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const SvcTaiseiSetubiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSvcTaiseiSetubi>()));
    // Display texts filled by screens.
    TZXText* const R_SisetuToKbnName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const R_JininHaitiKbnName = MemberInsert(std::make_unique<TZXText>());
};

class TZBSvcKikanHoliday : public TZXData {
    ZX_CLASS(TZBSvcKikanHoliday)
public:
    explicit TZBSvcKikanHoliday(TObject* AOwner = nullptr);

    TZXDate* const HolidayDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const HolidayName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyukujituFlag = MemberInsert(std::make_unique<TZXText>());
    // Whether the service is provided on that day.
    TZXText* const TeikyoUmu = MemberInsert(std::make_unique<TZXText>());
};

class TZBSvcKikanTeikyoTime : public TZXData {
    ZX_CLASS(TZBSvcKikanTeikyoTime)
public:
    explicit TZBSvcKikanTeikyoTime(TObject* AOwner = nullptr);

    TZXNumber* const YobiCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXTimeRange* const TeikyoTime = MemberInsert(std::make_unique<TZXTimeRange>());
};

// The organisation a support organisation uses by default for a social resource.
class TZBSvcKikanHyojunKikan : public TZXData {
    ZX_CLASS(TZBSvcKikanHyojunKikan)
public:
    explicit TZBSvcKikanHyojunKikan(TObject* AOwner = nullptr);

    TZXNumber* const SigenCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const SigenName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const SvcKikanCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const SyuruiCD = MemberInsert(std::make_unique<TZXText>());
};

class TZBSvcKikanM : public TZXCorporation {
    ZX_CLASS(TZBSvcKikanM)
public:
    explicit TZBSvcKikanM(TObject* AOwner = nullptr);

    // No row leaves the members cleared (the key kept) and still succeeds.
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;
    // Refused (with the warning) while other records name the organisation.
    bool DeleteCheck() override;

    // The highest code other than 9999, plus 1; 1 for none; -1 when it cannot be read.
    int NewSvcKikanCD() const;
    void ChainIdoPeriods();
    TZBSvcKikanIdoInfo* FindIdoInfo(int ARirekiNO) const;
    TZBSvcTaiseiSetubi* FindTaiseiSetubi(int ARirekiNO, int ATaiseiSetubiKbnCD) const;

    TZBSvcKikanIdoInfo* IdoInfo(int Index) const;
    TZBSvcKikanHoliday* Holiday(int Index) const;
    TZBSvcKikanTeikyoTime* TeikyoTime(int Index) const;
    TZBSvcKikanHyojunKikan* HyojunKikan(int Index) const;

    TZXAutoNumber* const SvcKikanCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXNumber* const SigenCD = MemberInsert(std::make_unique<TZXNumber>());
    // The service-type code of the social resource; not saved.
    TZXText* const SyuruiCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KikanNamePrint = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const JigyosyoCD = MemberInsert(std::make_unique<TZXNumber>());
    // Whether a discount rate is stored; set by the load, not saved.
    TZXBoolean* const WaribikiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const WaribikiRitu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const SeihoSiteiUmu = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const IjyoMimanKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KoGakuGenmenJyuni = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TeikyoTimeHyokaKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Teiinsu = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const SvcKikanIdoInfoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSvcKikanIdoInfo>()));
    TZXList* const SvcKikanHolidayList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSvcKikanHoliday>()));
    TZXList* const SvcKikanTeikyoTimeList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSvcKikanTeikyoTime>()));
    TZXList* const SvcKikanHyojunKikanList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSvcKikanHyojunKikan>()));
    // The organisation's current facility kind and staffing category; saving writes
    // them into every history row.
    TZXNumber* const SisetuToKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JininHaitiKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    // Left empty: the items live in the history entries.
    TZXList* const SvcTaiseiSetubiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSvcTaiseiSetubi>()));
    // The office name, filled by the list view.
    TZXText* const V_JigyosyoName = MemberInsert(std::make_unique<TZXText>());
    TZBOldJigyoInfo* const OldJigyoInfo = MemberInsert(std::make_unique<TZBOldJigyoInfo>());
    TZXDate* const JigyoStartDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const WamNetTorikomiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const WamNetIdoDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const WamNetJigyosyoNo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HK_Todofuken = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HK_StationCd = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HK_StationName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KikanNameRyaku = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const RiyohyoIsNotTimeDisp = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const IsLinkDataExec = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const DispYusenJyuni = MemberInsert(std::make_unique<TZXNumber>());
    // The office's own-or-other category and the plain name, filled by the list view.
    TZXText* const V_JiTaKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SvcKikanName = MemberInsert(std::make_unique<TZXText>());
    // The insurance system of the social resource, filled by the office load and the
    // list view.
    TZXText* const V_SeidoKbn = MemberInsert(std::make_unique<TZXText>());
    // Columns of the organisation row that other screens and the billing modules' provider
    // objects write, read with the row and written back by the save that replaces it: the
    // out-of-jurisdiction mark, the printed-name class, the municipality, the municipal
    // benefit rate and the service business code.
    TZXText* const KeptKankatugai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KeptPrintNameKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KeptSityosonCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KeptSiKyuRitu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KeptSvJigyoCD = MemberInsert(std::make_unique<TZXText>());
};

namespace providers {

// Which organisations' satellite rows one run of readings covers: one organisation
// (by its code) or every organisation of one office.
enum class SatelliteScope { Organisation, Office };

// Reads the organisation row (joined with its social resource) into the object.
void readSvcKikanRow(const db::Query& query, TZBSvcKikanM& kikan);
// Reads the history, facility items, weekdays, holidays, provision times and standard
// organisations of the scope, one query each, and hands every row to the organisation
// the finder gives for its code (rows of organisations it does not know are skipped).
bool loadSvcKikanSatellites(db::Query& query, SatelliteScope scope, int code,
                            const std::function<TZBSvcKikanM*(int)>& find);

} // namespace providers
