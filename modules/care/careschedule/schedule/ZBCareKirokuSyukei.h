#pragma once

// How often each care-record item was carried out, counted from the care records of a
// business unit: per item, the days with records, the different residents and the
// number of records, over one month by day or over twelve months by month. Only list
// items count (input components 11, 12 and 18), and only the records whose chosen list
// entry is marked for aggregation.
//
// The care-record library has classes of the same names for its own summaries; these
// are the care schedule's and live in its namespace.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

namespace careschedule {

// One result row: an item (with its classification) and its counts. Each list holds one
// text per slot (31 days, or 12 months from the reference month); a slot without records
// stays empty.
class TZBCareKirokuSyukei : public TZXData {
    ZX_CLASS(TZBCareKirokuSyukei)
public:
    explicit TZBCareKirokuSyukei(TObject* AOwner = nullptr);

    TZXNumber* CKBunruiID() const { return FCKBunruiID; }
    TZXText* CKBunruiName() const { return FCKBunruiName; }
    TZXNumber* CKKomokuID() const { return FCKKomokuID; }
    TZXText* CKKomokuName() const { return FCKKomokuName; }
    // Days with records in the whole period.
    TZXNumber* DayCount() const { return FDayCount; }
    // Different residents and number of records; only for items whose subject is the resident.
    TZXNumber* RealCount() const { return FRealCount; }
    TZXNumber* TotalCount() const { return FTotalCount; }
    // Yearly: days per month.
    TStringList* DayCountList() const { return FDayCountList; }
    // Yearly: residents per month (resident items).
    TStringList* RealCountList() const { return FRealCountList; }
    // Monthly: records per day; yearly: records per month (resident items).
    TStringList* TotalCountList() const { return FTotalCountList; }

private:
    TZXNumber* FCKBunruiID;
    TZXText* FCKBunruiName;
    TZXNumber* FCKKomokuID;
    TZXText* FCKKomokuName;
    TZXNumber* FDayCount;
    TZXNumber* FRealCount;
    TZXNumber* FTotalCount;
    TStringList* FDayCountList;
    TStringList* FRealCountList;
    TStringList* FTotalCountList;
};

// The aggregation of the open key's group and unit from the month of the open key's
// month date.
class TZBCareKirokuSyukeiView : public TZXBasic {
    ZX_CLASS(TZBCareKirokuSyukeiView)
public:
    explicit TZBCareKirokuSyukeiView(TObject* AOwner = nullptr);

    // "1": one month by day; anything else: twelve months by month.
    TZXText* CDateRangeKbn() const { return FCDateRangeKbn; }
    // The item IDs to count; empty: every item.
    TStringList* CKirokuKomokuIDList() const { return FCKirokuKomokuIDList; }
    TZXList* CareKirokuSyukeiList() const { return FCareKirokuSyukeiList; }
    TZBCareKirokuSyukei* Syukei(int AIndex) const;

    bool IsMonthly() const { return FCDateRangeKbn->Text() == QLatin1String("1"); }
    // 31 or 12.
    int SlotCount() const { return IsMonthly() ? 31 : 12; }
    // The first and last day counted.
    TDateTime PeriodFrom() const;
    TDateTime PeriodTo() const;

    // Counts the period: the totals per item and marked entry first, then the values per
    // slot, counted per item over all its marked entries, which go to the first result row
    // of their item.
    bool LoadFromDB() override;
    // Whether the last load succeeded.
    bool IsLoaded() const { return FIsLoaded; }

    // The first result row of the item, or none.
    TZBCareKirokuSyukei* GetKomokuSyukei(int ACKKomokuID) const;

private:
    bool RunQuery(bool APerSlot);

    TZXText* FCDateRangeKbn;
    TStringList* FCKirokuKomokuIDList;
    TZXList* FCareKirokuSyukeiList;
    bool FIsLoaded = false;
};

} // namespace careschedule
