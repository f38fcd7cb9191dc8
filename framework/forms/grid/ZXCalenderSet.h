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
class TZXTimeData;
class TZXMultiGrid;

enum TCalenderType : quint8 { ctDayType, ctMonthType, ctYearType, ctOneWeekType };
enum TTotalMethod : quint8 { tmCnt, tmValueCnt, tmCellValueCnt };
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

    // The pattern kind of a time object that runs over a period of dates.
    static constexpr quint8 kPeriodPattern = 3;

    explicit TZXCalenderSet(TZXMultiGrid &AOwner);
    ~TZXCalenderSet();

    bool Visible = false;
    int StartCol = 0;
    bool TotalDisp = false;
    int TotalColWidth = 25;
    TTotalMethod TotalMethod = tmCnt;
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

    // The screen sets each day cell's text, hint and bar colour.
    TDaySetEvent OnCalenderDaySet;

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

private:
    void PlaceTimeData(TZXTimeData &AData, int ARow);
    void RefreshDayCell(TZXDayCellSet &ACell);
    int RowTotal(int ARow) const;
    void InitDates(TZXDayCellSet &ACell, int AOffset) const;

    TZXMultiGrid &FOwner;
    std::vector<std::vector<TZXDayCellSet>> FCells; // [row - 1][column - StartCol]
    std::vector<TColor> FDataColors;
};
