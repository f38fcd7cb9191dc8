#pragma once

// The calendar mode of the multi grid: from StartCol on, one column per day
// (a month of days or a week), per month or per year, with dated, coloured
// titles; one day cell per data row and calendar column; the row's time
// objects placed into the cells of their dates; and a total column that counts
// or sums the row.

#include "framework/core/GraphUtil.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TObject;
class TZBHolidayViewList;
class TZXTimeData;
class TZXMultiGrid;

enum TCalenderType : quint8 {
    ctDayType,
    ct4WeekType,
    ctSimeBiType,
    ctMonthType,
    ctYearType,
    ctOneDayType,
    ctOneWeekType
};
enum TTotalMethod : quint8 { tmCnt, tmValueCnt, tmCellValueCnt, tmDateRange, tmCustomCnt };
// Where an elapsed period of the total column ends.
enum TTotalBaseDateType : quint8 { tbToDate, tbEndOfCellDate, tbCurDate, tbCurMonthDate };
enum TColorPattern : quint8 { cpNone, cpType1 };

// One calendar cell of one data row: the dates it stands for and the time
// objects placed in it (not owned).
struct TZXDayCellSet
{
    quint8 BarMode = 0; // 1: the first object has a period; the cell draws a bar
    int Col = 0;
    int Row = 0;
    int Day = 0;
    quint8 WeekDay = 0; // Monday 0 to Sunday 6
    rtl::TDateTime FrDate = 0;
    rtl::TDateTime ToDate = 0;
    QString Text;
    QString Hint;
    std::vector<TZXTimeData *> TimeList;
    TColor BarColor = 0x00FFD0A2;

    bool HasDates() const { return FrDate != 0; }
};

class TZXCalenderSet
{
public:
    using TDaySetEvent =
        std::function<void(TObject *ARowObject, TZXTimeData *ATimeData, TZXDayCellSet &ACell)>;
    // Whether a time object belongs to a row (AEqual starts at the default).
    using TRowEqualEvent = std::function<void(TObject *ARowObject, TZXTimeData *ATimeData, bool &AEqual)>;
    // Narrows or moves the dates an object is placed on in one row.
    using TCustomDateEvent = std::function<void(TObject *ARowObject, TZXTimeData *ATimeData,
                                                rtl::TDateTime &AFrDate, rtl::TDateTime &AToDate)>;
    // Whether the object goes into this day cell, and whether to look further
    // along the row (both start true).
    using TColEqualEvent = std::function<void(TObject *ARowObject, TZXDayCellSet &ACell, TZXTimeData *ATimeData,
                                              bool &AEqual, bool &AFindNext)>;
    // The count of one cell for tmCustomCnt.
    using TCustomTotalCntEvent =
        std::function<void(int ACol, int ARow, const QString &ACellText, TZXDayCellSet &ACell, int &AValue)>;
    // The screen fills the holiday list itself.
    using THoliDaySetEvent = std::function<void(TZXCalenderSet &ASender, TZBHolidayViewList &AHolidays)>;

    // The pattern kind of a time object that runs over a period of dates.
    static constexpr quint8 kPeriodPattern = 3;

    explicit TZXCalenderSet(TZXMultiGrid &AOwner);
    ~TZXCalenderSet();

    bool Visible = false;
    int StartCol = 0;
    bool TotalDisp = false;
    int TotalColWidth = 25;
    TTotalMethod TotalMethod = tmCnt;
    TTotalBaseDateType TotalBaseDateType = tbToDate;
    int ColWidth = 20;
    TColorPattern ColorPattern = cpNone;
    TCalenderType CalenderType = ctDayType;
    bool AlwaysDaySet = false;
    // The month shown (any day of it) and, for month and year calendars, the
    // first and last offset in months or years from it.
    rtl::TDateTime MonthDate = 0;
    int FrMonth = 0;
    int ToMonth = 0;
    // First weekday of a one-week calendar (Monday 0).
    quint8 StartWeekDay = 0;
    // The anchor of the four-week cycle.
    rtl::TDateTime StartDate4Week = 0;
    // The closing day of a closing-day month (99: the month's end).
    int SimeBi = 0;

    // The screen sets each day cell's text, hint and bar colour.
    TDaySetEvent OnCalenderDaySet;
    TRowEqualEvent OnCalenderRowEqual;
    TCustomDateEvent OnCalenderCustomDate;
    TColEqualEvent OnCalenderColEqual;
    TCustomTotalCntEvent OnCalenderCustomTotalCnt;
    THoliDaySetEvent OnZXHoliDaySet;

    // The holidays the day titles are marked with; loaded with the header.
    TZBHolidayViewList &HolidayList() const { return *FHolidayList; }

    int ColumnCount() const;
    rtl::TDateTime FirstDate() const;
    // 0: the last calendar column; 1: the total column.
    int GetCalenderEndCol(int AKind) const { return StartCol + ColumnCount() - 1 + AKind; }
    bool IsCalendarCol(int ACol) const;
    bool IsTotalCol(int ACol) const;

    // Titles, widths and colours of the calendar and total columns.
    void BuildHeader();
    // New day cells for every row, the rows' time objects placed, then the totals.
    void BuildDayCells();
    void RecalcTotals();
    const TZXDayCellSet *DayCell(int ACol, int ARow) const;
    // The background of a calendar column's data cells; -1 for the grid's own.
    TColor DataColor(int ACol) const;
    // "■" where the cell's first object starts or ends, "□" inside a bar.
    QString BarText(const TZXDayCellSet &ACell) const;
    // The elapsed-period base date moves on to the next kind and the totals follow.
    void NextTotalBaseDateType();

private:
    void PlaceTimeData(TZXTimeData &AData, int ARow);
    void RefreshDayCell(TZXDayCellSet &ACell);
    QString RowTotal(int ARow) const;
    // The elapsed period a cell's first object yields; empty when none.
    QString ElapsedText(const TZXDayCellSet &ACell) const;
    void InitDates(TZXDayCellSet &ACell, int AOffset) const;
    // The first and last date the calendar stands for.
    void CalendarRange(rtl::TDateTime &AFrom, rtl::TDateTime &ATo) const;
    void LoadHolidays(rtl::TDateTime AFrom, rtl::TDateTime ATo);
    bool IsDayCalendar() const;

    TZXMultiGrid &FOwner;
    std::vector<std::vector<TZXDayCellSet>> FCells; // [row - 1][column - StartCol]
    std::vector<TColor> FDataColors;
    std::unique_ptr<TZBHolidayViewList> FHolidayList;
};
