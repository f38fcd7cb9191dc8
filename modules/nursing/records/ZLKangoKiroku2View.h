#pragma once

// Many nursing records II at once. The list view gives the records of an operation group
// and business by recipient, staff, organisation, day or period, in one of six orders,
// and on request their claimed items, complete contents and the list-type values; it also counts a month's visits per
// day for the daily list's calendar. The history gives one recipient's records, a
// record repeated once per counted unit when asked.

#include "modules/nursing/records/ZLKangoKiroku2.h"

#include "framework/core/ZXTimeData.h"

#include <functional>
#include <vector>

class TMasterInfo;
class TZXLockingSQL;
namespace nursingrecords {
class BoundValues;
}

// The visits of one day of the month.
class TZLKangoKiroku2SyukeiCnt : public TZXTimeData {
    ZX_CLASS(TZLKangoKiroku2SyukeiCnt)
public:
    explicit TZLKangoKiroku2SyukeiCnt(TObject* AOwner = nullptr);

    TDateTime Date() const;
    void SetDate(TDateTime ADate);

    TZXNumber* const YoteiCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CancelCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JissekiCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const YoteiGaiCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KaisuCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JituNinzuCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const RuikeiKaisuCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const RuikeiJituNinzuCnt = MemberInsert(std::make_unique<TZXNumber>());
};

class TZLKangoKiroku2View : public TZXBasic {
    ZX_CLASS(TZLKangoKiroku2View)
public:
    explicit TZLKangoKiroku2View(TObject* AOwner = nullptr);
    ~TZLKangoKiroku2View() override;

    // The records of the conditions in the order of COrder, then what the load flags
    // ask for. False when the base load or a read failed.
    bool LoadFromDB() override;
    // The per-day counts of the key's month in the mode of CDispCalender: "1" planned,
    // cancelled, done and unplanned; "2" (planned, cancelled and done) and "3" (done and
    // unplanned) visits and first-visit persons with their running sums. False when a
    // read failed.
    bool LoadSyukeiCnt();
    TZLKangoKiroku2SyukeiCnt* FindSyukeiCnt(TDateTime ADate) const;
    TZLKangoKiroku2* FindKiroku2(int AUnyoGroupID, TDateTime AEventDate, int AEventID) const;
    TZLKangoKiroku2* Kiroku2(int AIndex) const;

    // --- Candidate records from the monthly schedule -------------------------------------

    // One new record per plan row of the base date; true.
    bool LoadGekkan();
    // One new record per plan row of the month (1), the key's range (2) or the base date
    // (3); false when the rows could not be read.
    bool LoadGekkanEx(int AMode);
    // The master the candidates' format class comes from; the host's when not set.
    void SetMaster(const TMasterInfo* AMaster) { FMaster = AMaster; }
    // Whether a listed record of the recipient and date is tied to that schedule row.
    bool ExistsGekkan(const QString& ARiyosyaID, TDateTime ADate, int ASigenID, int ASigenSyuruiID,
                      const QString& AStartTime, int AJissiSigenSyuruiID, int AEdaNO) const;

    TZXDate* const CKijyunDate = KeyInsert(std::make_unique<TZXDate>());
    TZXText* const CRegistDateKbn = KeyInsert(std::make_unique<TZXText>());
    TZXDateRange* const CHomonDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXRiyosyaID* const CRiyosyaID = KeyInsert(std::make_unique<TZXRiyosyaID>());
    TZXBoolean* const CIsLoadXML = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const COrder = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const CSvcKikanID = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const KangoKiroku2List = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLKangoKiroku2>()));
    TZXSyokuinID* const CHomonsyaID = KeyInsert(std::make_unique<TZXSyokuinID>());
    TZXSyokuinID* const CMainHomonsyaID = KeyInsert(std::make_unique<TZXSyokuinID>());
    TZXBoolean* const CIsLoadSanteiList = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const CRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSyokuinKana = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CDispCalender = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CKyufuKbn = KeyInsert(std::make_unique<TZXText>());
    // Kept over the list's loads (a calendar shows its items): rebuilt only by LoadSyukeiCnt.
    TZXTimeList* const SyukeiCntList =
        KeyInsert(std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZLKangoKiroku2SyukeiCnt>()));
    // Also the recipients' care-need certification and claim settings into each listed
    // record, and the master's automatically applied items into V_AutoJyokenSanteiList.
    TZXBoolean* const CIsLoadSanteiInfo = KeyInsert(std::make_unique<TZXBoolean>());
    TZXList* const V_AutoJyokenSanteiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaSantei>()));
    TZXBoolean* const CIsLoadKangoNaiyo = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const CKirokuKbn = KeyInsert(std::make_unique<TZXText>());

private:
    // The base date of CRegistDateKbn: CKijyunDate, or today.
    TDateTime BaseDate() const;
    // The conditions shared by the list and its follow-up reads; AEvent and ARows are
    // the aliases of the event and the record row, AEventDay the visit-day column of a
    // number-of-days condition.
    void AddConditions(TZXLockingSQL& ASql, nursingrecords::BoundValues& AValues, const QString& AEvent,
                       const QString& ARows, const QString& AEventDay, bool AWithNames) const;
    bool LoadSanteiList();
    bool LoadKangoNaiyo();
    // The three reads of CIsLoadSanteiInfo.
    bool LoadSanteiInfo();
    bool LoadNintei();
    bool LoadSeikyuInfo();
    bool LoadAutoJyokenSantei();
    // The listed records of a recipient.
    std::vector<TZLKangoKiroku2*> RecordsOf(const QString& ARiyosyaID) const;
    bool CountStatuses(TDateTime AFrom, TDateTime ATo);
    bool CountPersons(TDateTime AFrom, TDateTime ATo, const QString& AStatuses);
    bool CountVisits(TDateTime AFrom, TDateTime ATo, const QString& AStatuses);
    TZLKangoKiroku2SyukeiCnt& SyukeiCntOf(TDateTime ADate);
    // Runs the statement grouped by visit date, in date order, and hands each row with the
    // counts of its day to ARead; false when the read failed.
    bool CountByDay(TZXLockingSQL& ASql, const std::function<void(TZXLockingSQL&, TZLKangoKiroku2SyukeiCnt&)>& ARead);
    bool LoadGekkanRows(int AMode, bool AWithRange);

    const TMasterInfo* FMaster = nullptr;
};

// One recipient's records for the entry screen's history list.
class TZLKangoKiroku2Rireki : public TZXBasic {
    ZX_CLASS(TZLKangoKiroku2Rireki)
public:
    explicit TZLKangoKiroku2Rireki(TObject* AOwner = nullptr);

    // The key's recipient's records of the period (and of the n days up to the base
    // date), by visit time ("1") or newest first, with their claimed items; with
    // CSanteiCntAdd each record follows itself once per further counted unit.
    bool LoadFromDB() override;
    TZLKangoKiroku2* FindRireki(TDateTime AEventDate, int AEventID) const;
    TZLKangoKiroku2* Rireki(int AIndex) const;

    TZXDate* const CKijyunDate = KeyInsert(std::make_unique<TZXDate>());
    TZXText* const CRegistDateKbn = KeyInsert(std::make_unique<TZXText>());
    TZXDateRange* const CHomonDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXText* const COrder = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CSanteiCntAdd = KeyInsert(std::make_unique<TZXBoolean>());
    TZXList* const Kiroku2RirekiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLKangoKiroku2>()));

private:
    void AddConditions(TZXLockingSQL& ASql, TZXDate& AFrom) const;
    bool LoadSanteiItems();
    void RepeatCountedUnits();
};
