#pragma once

// The aggregation of loaded care records per day, per month or per hour of day, by
// the aggregation condition of each print item of a report: 1 the last recorded value,
// 2 the total, 3 the number of records (or the sum of the tally values of the chosen
// list entries), 4 every record, 5 the first recorded value. Works in memory on the
// records a care-record view holds; the item master is read unless the caller has
// loaded it. The care-schedule module keeps aggregation classes of its own under the
// same names; these live in their own namespace.

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXComposites.h"

class TZXCareKirokuPrintKomoku;
class TZXHanyoKomokuListNaiyo;
class TZXReportDispEnv;

namespace carerecords {

// One summary entry: a whole care record plus what the aggregation found, held inside
// the entry as the record holds its own members (a day's hours make thousands).
class TZBCareKirokuSyukei : public TZBCareKiroku {
    ZX_CLASS(TZBCareKirokuSyukei)
public:
    explicit TZBCareKirokuSyukei(TObject* AOwner = nullptr);

    // The running total of condition 2; starts at zero.
    TZXFloat* TotalValue() const { return &FTotalValue; }
    TZXNumber* SyukeiJyoken() const { return &FSyukeiJyoken; }
    // The count of condition 3; null when nothing was counted.
    TZXNumber* KirokuKaisu() const { return &FKirokuKaisu; }
    TZXTimeRange* TimeRange() const { return &FTimeRange; }
    TZXText* KirokuKaisuText() const { return &FKirokuKaisuText; }
    TStringList* V_RiyosyaList() const { return &FV_RiyosyaList; }

    // The record's, then this entry's own members, as the data objects clear and copy
    // their registered ones.
    void Clear() override;
    void Assign(const TZXObject* Source) override;

private:
    mutable TZXFloat FTotalValue;
    mutable TZXNumber FSyukeiJyoken;
    mutable TZXNumber FKirokuKaisu;
    mutable TZXTimeRange FTimeRange;
    mutable TZXText FKirokuKaisuText;
    mutable TStringList FV_RiyosyaList;
};

class TZBCareKirokuSyukeiView : public TZXBasic {
    ZX_CLASS(TZBCareKirokuSyukeiView)
public:
    explicit TZBCareKirokuSyukeiView(TObject* AOwner = nullptr);

    TZXList* CareKirokuSyukeiList() const { return FCareKirokuSyukeiList; }
    TZBCareKirokuSyukei* Syukei(int AIndex) const;
    // Empty for every resident.
    TZXRiyosyaID* CRiyosyaID() const { return FCRiyosyaID; }
    TZXBoolean* CIsNotLoadCareKirokuM() const { return FCIsNotLoadCareKirokuM; }
    // Null for every print item.
    TZXNumber* CCKKomokuID() const { return FCCKKomokuID; }
    TZBCareKirokuM* CareKirokuM() const { return FCareKirokuM; }

    // Per day (per month in CalcSyukeiByMonth), appended to the list.
    bool CalcSyukei(TZBCareKirokuView& AView, const TZXReportDispEnv& AEnv);
    bool CalcSyukeiByMonth(TZBCareKirokuView& AView, const TZXReportDispEnv& AEnv);
    // Per hour of day; the list is emptied first. Condition 5 gives nothing here.
    bool CalcSyukeiByHour(TZBCareKirokuView& AView, const TZXList& APrintKomokuList);

    // The first entry of the item on the day (within the date's month); with a condition,
    // the one made for it: a report that prints one item under several conditions finds
    // each one's own entry. 0 takes any condition.
    TZBCareKirokuSyukei* GetSyukei(int AKomokuID, TDateTime ADate, int ASyukeiJyoken = 0) const;
    TZBCareKirokuSyukei* GetSyukeiInMonth(int AKomokuID, TDateTime ADate, int ASyukeiJyoken = 0) const;
    // The record time as hhmm within the bounds; entries without time are -1.
    TZBCareKirokuSyukei* GetSyukeiByTime(int AFrHHMM, int AToHHMM, int AKomokuID) const;
    TZBCareKirokuSyukei* GetSyukeiByRiyosyaTime(const QString& ARiyosyaID, int AFrHHMM, int AToHHMM,
                                                int AKomokuID) const;

private:
    TZBCareKirokuSyukei* FindEntry(int AKomokuID, TDateTime AFirst, TDateTime ALast, int ASyukeiJyoken) const;
    struct RecordFacts;
    struct EntryFacts;
    struct Walk;
    void Prepare(const TZBCareKirokuView& AView, Walk& AWalk) const;
    TZBCareKirokuSyukei* AddEntry(Walk& AWalk, const RecordFacts& ARecord, int AKomokuID);
    bool LoadCareKirokuM(const TZBCareKirokuView& AView);
    // Whether the record takes part for the print item (value, item and resident).
    bool Takes(const TZBCareKiroku& ARecord, int AKomokuID) const;
    bool ItemTakes(int AKomokuID) const;
    TZBCareKirokuSyukei* AddCopy(const TZBCareKiroku& ARecord);
    // The first tally-marked list entry the record chose; none for a record that chose
    // none. AIsList tells whether the item's values are list entries at all.
    const TZXHanyoKomokuListNaiyo* CountedEntry(const TZBCareKirokuView& AView, const TZBCareKiroku& ARecord,
                                                bool& AIsList, int& ASyukeiKbn) const;

    TZXList* FCareKirokuSyukeiList;
    TZXRiyosyaID* FCRiyosyaID;
    TZXBoolean* FCIsNotLoadCareKirokuM;
    TZXNumber* FCCKKomokuID;
    TZBCareKirokuM* FCareKirokuM;
    bool FIsMonthSyukei = false;
};

} // namespace carerecords
