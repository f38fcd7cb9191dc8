#pragma once

// The holiday master: the public holidays (date and name) calendars and schedules
// show. The view list loads the holidays of a year, a month or a period, tells whether
// a date is a holiday and its name, and saves one year at a time by replacing that
// year's rows.

#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

// A holiday: its date is the date of its time pattern; saving builds the date from the
// view's year and the month and day held here.
class TZBHoliday : public TZXTimeData {
    ZX_CLASS(TZBHoliday)
public:
    explicit TZBHoliday(TObject* AOwner = nullptr);

    // The holiday's date; 0 when it has none.
    TDateTime HolidayDate() const { return EntryDate(); }
    void SetHolidayDate(TDateTime ADate);
    // Month and day from the holiday's date.
    void SetMonthDay();

    TZXNumber* const HolidayMM = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const HolidayDD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const HolidayName = MemberInsert(std::make_unique<TZXText>());
};

namespace recipients {
class StatementBuilder;
}

class TZBHolidayViewList : public TZXBasic {
    ZX_CLASS(TZBHolidayViewList)
public:
    explicit TZBHolidayViewList(TObject* AOwner = nullptr);

    // The holidays of the set filters (year, month of a date, period), all of them
    // together, in date order.
    bool LoadFromDB() override;
    // Replaces the rows the list was read from (the year CSeireki, narrowed by the month
    // or the period when they are set) with the listed holidays, each dated by the year
    // and its month and day; false (rolled back by the caller) when one of them is no
    // date of that year or when no year is set.
    bool SaveToDB() override;
    // The rows the list was read from, of the year CSeireki.
    bool DeleteDB() override;

    bool IsHoliday(TDateTime ADate) const;
    // The name of the first listed holiday on the date; empty when none.
    QString GetHolidayName(TDateTime ADate) const;
    TZBHoliday* Holiday(int Index) const;

    TZXNumber* const CSeireki = KeyInsert(std::make_unique<TZXNumber>());
    TZXDate* const CMonthDate = KeyInsert(std::make_unique<TZXDate>());
    TZXDateRange* const CDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    // For callers.
    TZXNumber* const VHolidayCount = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const HolidayList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBHoliday>()));

private:
    // The conditions of the set filters.
    void AddScope(recipients::StatementBuilder& AStatement) const;
};
