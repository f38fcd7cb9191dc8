/*
 * Lays a calendar over a run of grid columns and spreads each row's time objects over its cells.
 * CalenderType and MonthDate give the first date and the number of columns, and from these
 * InitDates derives the dates of a column for both the header and the cells. BuildHeader fills the
 * titles and column colours, while BuildDayCells makes the cells, places the time objects and ends
 * in RecalcTotals, which writes texts before totals. Cells and colours are kept from the last
 * build, so both builds must run again when the calendar's settings change.
 */
#include "framework/forms/grid/ZXCalenderSet.h"

#include "framework/core/ZXTimeData.h"
#include "framework/business/providers/ZBHoliday.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/DateFormatting.h"
#include "framework/core/ZXTimePattern.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/grid/ZXMultiGridDelegate.h"

#include <QDate>

#include <cmath>

namespace {

using rtl::TDateTime;

QDate qdate(TDateTime value)
{
    return rtl::toQDate(value);
}
TDateTime tdate(const QDate &date)
{
    return rtl::fromQDate(date);
}
// Month arithmetic starts from day 1 because addMonths shortens a day the target month lacks: 31
// January plus one month would give the end of February.
QDate firstOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

// A TColor holds blue, green and red from high to low, so 0x00FFC993 is a light blue. The data
// shade is the paler one of each pair.
constexpr TColor kSaturdayTitle = 0x00FFC993;
constexpr TColor kSaturdayData = 0x00FFE8D0;
constexpr TColor kSundayTitle = 0x00E1C4FF;
constexpr TColor kSundayData = 0x00F0E1FF;
constexpr TColor kSelectedTitle = 0x00C9C992;
constexpr TColor kSelectedData = 0x00E4E4CB;
constexpr TColor kHolidayTitle = 0x009B9BFF;
constexpr TColor kHolidayData = 0x00C1C1FF;

// April 2024 becomes 202404, the form in which the closing-day routines are asked for a month.
int yyyymm(const QDate &date)
{
    return date.year() * 100 + date.month();
}

// The dates a time object stands for: its period, or its one date.
bool DatesOf(const TZXTimeData &AData, TDateTime &AFrom, TDateTime &ATo, bool &APeriod)
{
    const TZXTimePattern *pattern = AData.ZXTimePattern();
    // Set before any return, so the caller can tell a period from a single date.
    APeriod = pattern->PatternKbn == TZXCalenderSet::kPeriodPattern;
    if (APeriod) {
        const TZXDateRange *range = pattern->GetDateRange();
        const bool hasFrom = range != nullptr && !range->FrDate()->IsNull();
        const bool hasTo = range != nullptr && !range->ToDate()->IsNull();
        // A period without either end has no place in the calendar and counts as undated.
        if (!hasFrom && !hasTo)
            return false;
        // 0 stands for an open end; the callers test for it before they use the date.
        AFrom = hasFrom ? range->FrDate()->Date() : 0;
        ATo = hasTo ? range->ToDate()->Date() : 0;
        return true;
    }
    // A single date is a period of one day, and a date of 0 means that there is none.
    AFrom = ATo = AData.EntryDate();
    return AFrom != 0;
}

} // namespace

TZXCalenderSet::TZXCalenderSet(TZXMultiGrid &AOwner)
    : FOwner(AOwner), FHolidayList(std::make_unique<TZBHolidayViewList>())
{
    MonthDate = tdate(QDate::currentDate());
}

// Defined here, where TZBHolidayViewList is a complete type, as the unique_ptr needs in order to
// delete it.
TZXCalenderSet::~TZXCalenderSet() = default;

int TZXCalenderSet::ColumnCount() const
{
    switch (CalenderType) {
    case ctDayType:
        // The same 31 columns in every month; those past the month's end stay without dates.
        return 31;
    case ct4WeekType:
        return 28;
    case ctSimeBiType:
        return ZXR().DGetSimeDayCntEx(yyyymm(qdate(MonthDate)), SimeBi);
    case ctOneDayType:
        return 1;
    case ctOneWeekType:
        return 7;
    case ctMonthType:
    case ctYearType:
        // A span of -2 to 1 gives 4 columns. An inverted span gives 0, since a negative count
        // would become a huge size in BuildHeader and BuildDayCells.
        return std::max(0, ToMonth - FrMonth + 1);
    }
    return 0;
}

TDateTime TZXCalenderSet::FirstDate() const
{
    const QDate month = qdate(MonthDate);
    switch (CalenderType) {
    case ctDayType:
        return tdate(firstOfMonth(month));
    case ct4WeekType: {
        // The four weeks that hold the month date, also before the anchor.
        const qint64 days = qint64(std::floor(MonthDate)) - qint64(std::floor(StartDate4Week));
        // Integer division cuts towards zero, so days before the anchor are rounded by hand: 30
        // days after it is period 1, but 1 day before it is -(28 / 28) = -1, the four weeks that
        // end just before the anchor.
        const qint64 periods = days >= 0 ? days / 28 : -((-days + 27) / 28);
        return std::floor(StartDate4Week) + TDateTime(periods * 28);
    }
    case ctSimeBiType: {
        TDateTime from = 0;
        TDateTime to = 0;
        ZXR().DGetSimeKikanEx(yyyymm(month), SimeBi, from, to);
        return from;
    }
    case ctOneDayType:
        return std::floor(MonthDate);
    case ctOneWeekType:
        // dayOfWeek runs from 1 for Monday, and StartWeekDay counts from 0. For a Wednesday in a
        // week starting on Sunday (6) this is (3 - 1 - 6 + 7) % 7 = 3 days back. The 7 keeps the
        // number from going negative.
        return tdate(month.addDays(-((month.dayOfWeek() - 1 - StartWeekDay + 7) % 7)));
    case ctMonthType:
        return tdate(firstOfMonth(month).addMonths(FrMonth));
    case ctYearType:
        return tdate(firstOfMonth(month).addMonths(12 * FrMonth));
    }
    return MonthDate;
}

// The columns of the other two types cover many days, so weekdays and holidays mean nothing there.
bool TZXCalenderSet::IsDayCalendar() const
{
    return CalenderType != ctMonthType && CalenderType != ctYearType;
}

// Both ends belong to the range. PlaceTimeData cuts periods to it and BuildHeader loads the
// holidays for it.
void TZXCalenderSet::CalendarRange(TDateTime &AFrom, TDateTime &ATo) const
{
    AFrom = FirstDate();
    const QDate first = qdate(AFrom);
    switch (CalenderType) {
    case ctDayType:
        // Uses the real length of the month and not the 31 columns, so April ends on the 30th.
        ATo = tdate(first.addDays(first.daysInMonth() - 1));
        break;
    case ctMonthType:
        // The day before the first month that is no longer shown: four columns from 1 February end
        // on 31 May.
        ATo = tdate(first.addMonths(ColumnCount()).addDays(-1));
        break;
    case ctYearType:
        ATo = tdate(first.addMonths(12 * ColumnCount()).addDays(-1));
        break;
    default:
        ATo = AFrom + ColumnCount() - 1;
        break;
    }
}

void TZXCalenderSet::LoadHolidays(TDateTime AFrom, TDateTime ATo)
{
    if (OnZXHoliDaySet) {
        // A handler takes the place of the database, and it starts with an empty list.
        FHolidayList->HolidayList->Clear();
        OnZXHoliDaySet(*this, *FHolidayList);
        return;
    }
    // The list object is reused, so the conditions of the last calendar must go before new ones
    // are set.
    FHolidayList->CSeireki->Clear();
    FHolidayList->CMonthDate->Clear();
    FHolidayList->CDateRange->Clear();
    if (CalenderType == ctDayType) {
        FHolidayList->CMonthDate->SetDate(MonthDate);
    } else {
        FHolidayList->CDateRange->FrDate()->SetDate(AFrom);
        FHolidayList->CDateRange->ToDate()->SetDate(ATo);
    }
    FHolidayList->LoadFromDB();
}

bool TZXCalenderSet::IsCalendarCol(int ACol) const
{
    return Visible && ACol >= StartCol && ACol <= GetCalenderEndCol(0);
}

// The header and RecalcTotals find the total column by the same call, so the three have to stay in
// step.
bool TZXCalenderSet::IsTotalCol(int ACol) const
{
    return Visible && TotalDisp && ACol == GetCalenderEndCol(1);
}

void TZXCalenderSet::InitDates(TZXDayCellSet &ACell, int AOffset) const
{
    const QDate first = qdate(FirstDate());
    QDate from;
    QDate to;
    switch (CalenderType) {
    case ctDayType:
        // In April the offset 30 has no day, and the cell is left without dates.
        if (AOffset < first.daysInMonth())
            from = to = first.addDays(AOffset);
        break;
    case ctMonthType:
        from = first.addMonths(AOffset);
        to = from.addMonths(1).addDays(-1);
        break;
    case ctYearType:
        from = QDate(first.year() + AOffset, 1, 1);
        to = QDate(first.year() + AOffset, 12, 31);
        break;
    default:
        if (AOffset < ColumnCount())
            from = to = first.addDays(AOffset);
        break;
    }
    // An undated cell keeps its initial state, which HasDates reports to BuildHeader and
    // PlaceTimeData.
    if (!from.isValid())
        return;
    ACell.FrDate = tdate(from);
    ACell.ToDate = tdate(to);
    ACell.Day = from.day();
    // Monday is 0 and Sunday 6; BuildHeader tests for 5 and 6.
    ACell.WeekDay = quint8(from.dayOfWeek() - 1);
}

void TZXCalenderSet::BuildHeader()
{
    TZXStringDataGrid &grid = FOwner.Grid();
    TZXStringGridModel &cells = grid.Grid();
    const QDate today = QDate::currentDate();
    const QDate month = qdate(MonthDate);
    // -1 means that a column has no colour of its own.
    FDataColors.assign(size_t(ColumnCount()), -1);
    // The holidays must be loaded before the loop, which asks for them column by column.
    if (IsDayCalendar()) {
        TDateTime from = 0;
        TDateTime to = 0;
        CalendarRange(from, to);
        LoadHolidays(from, to);
    }
    for (int offset = 0; offset < ColumnCount(); ++offset) {
        const int col = StartCol + offset;
        TZXDayCellSet dates;
        InitDates(dates, offset);
        TColor title = -1;
        TColor data = -1;
        QString text;
        QString hint;
        int width = ColWidth;
        // A column past the end of the month, such as the 31st in April, shows a star on a grey
        // ground.
        if (!dates.HasDates()) {
            text = QStringLiteral("*");
            title = data = clBtnFace;
            cells.SetEditCol(col, false);
        } else if (IsDayCalendar()) {
            const QString weekday = zx::formatDateTime(u"aaa", dates.FrDate);
            const QString dayAndWeekday = QString::number(dates.Day) + u'\n' + weekday;
            switch (CalenderType) {
            case ct4WeekType:
            case ctSimeBiType:
                // Three lines in every title: the month stands above its first day
                // and above the first column.
                text = (offset == 0 || dates.Day == 1 ? QString::number(qdate(dates.FrDate).month()) + u'月'
                                                      : QString()) +
                       u'\n' + dayAndWeekday;
                width = std::max(ColWidth, 25);
                break;
            case ctOneDayType:
                text = ZXR().DWarekiString(dates.FrDate) + QStringLiteral("\n(") + weekday + u')';
                break;
            case ctOneWeekType:
                text = zx::formatDateTime(u"ge.m.d", dates.FrDate) + QStringLiteral("\n(") + weekday + u')';
                break;
            default:
                text = dayAndWeekday;
                break;
            }
            if (dates.WeekDay == 5) {
                title = kSaturdayTitle;
                data = kSaturdayData;
            } else if (dates.WeekDay == 6) {
                title = kSundayTitle;
                data = kSundayData;
            }
            // Tested after the weekday, so that a holiday on a Saturday or Sunday takes the
            // holiday colours.
            if (FHolidayList->IsHoliday(dates.FrDate)) {
                title = kHolidayTitle;
                data = kHolidayData;
                hint = FHolidayList->GetHolidayName(dates.FrDate);
            }
        } else {
            text = CalenderType == ctMonthType ? zx::formatDateTime(u"ge", dates.FrDate) + u'\n' +
                                                     zx::formatDateTime(u"m", dates.FrDate)
                                               : zx::formatDateTime(u"ge", dates.FrDate);
            const QDate from = qdate(dates.FrDate);
            const QDate to = qdate(dates.ToDate);
            if (month >= from && month <= to) {
                title = kSelectedTitle;
                data = kSelectedData;
            }
            // Tested after the selected month, so the current month or year wins when both fall
            // into one column.
            if (today >= from && today <= to) {
                title = kSundayTitle;
                data = kSundayData;
            }
        }
        grid.SetCells(col, 0, text);
        cells.SetHintCell(col, 0, hint);
        cells.SetFixColorCol(col, title == -1 ? cells.FixedColor() : ZXQColor(title));
        // A column may have no settings of its own.
        if (TZXColSet *set = FOwner.ColSet(col)) {
            set->Align = alCenter;
            set->TitleAlign = alCenter;
        }
        // Weekend and holiday colours reach the data cells only with cpType1, but an undated
        // column stays grey with any pattern.
        FDataColors[size_t(offset)] = ColorPattern == cpType1 || title == clBtnFace ? data : -1;
        cells.SetAlignCol(col, alCenter);
        grid.setColumnWidth(col, width);
    }
    if (TotalDisp) {
        const int col = GetCalenderEndCol(1);
        grid.SetCells(col, 0, QStringLiteral("計"));
        cells.SetAlignCol(col, alRight);
        if (TZXColSet *set = FOwner.ColSet(col)) {
            set->Align = alRight;
            set->TitleAlign = alCenter;
        }
        grid.setColumnWidth(col, TotalColWidth);
    }
}

void TZXCalenderSet::BuildDayCells()
{
    FCells.clear();
    const int rows = FOwner.RowObjectCount();
    FCells.resize(size_t(rows));
    // Row 0 holds the titles, so grid row 1 is FCells[0]. Each cell gets its position even if
    // nothing is placed in it, because RefreshDayCell writes to the grid by it.
    for (int row = 1; row <= rows; ++row) {
        auto &line = FCells[size_t(row - 1)];
        line.resize(size_t(ColumnCount()));
        for (int offset = 0; offset < ColumnCount(); ++offset) {
            line[size_t(offset)].Col = StartCol + offset;
            line[size_t(offset)].Row = row;
            InitDates(line[size_t(offset)], offset);
        }
    }
    // A row whose object is not a TZXTimeData keeps its cells but gets nothing placed in them.
    for (int row = 1; row <= rows; ++row)
        if (auto *data = zx::zx_cast<TZXTimeData>(FOwner.GetRowObject(row)))
            PlaceTimeData(*data, row);
    // Comes last, since cell texts and totals are made from the finished lists.
    RecalcTotals();
}

void TZXCalenderSet::PlaceTimeData(TZXTimeData &AData, int ARow)
{
    TDateTime from = 0;
    TDateTime to = 0;
    bool period = false;
    if (!DatesOf(AData, from, to, period))
        return;
    TDateTime first = 0;
    TDateTime last = 0;
    CalendarRange(first, last);
    // An open end runs to the calendar's edge.
    if (period) {
        from = from == 0 ? first : std::max(from, first);
        to = to == 0 ? last : std::min(to, last);
    }
    TObject *rowObject = FOwner.GetRowObject(ARow);
    // A row takes its own time object unless a handler says otherwise.
    bool belongs = true;
    if (OnCalenderRowEqual)
        OnCalenderRowEqual(rowObject, &AData, belongs);
    if (!belongs)
        return;
    // The handler gets dates already cut to the calendar and may move them, which is why they are
    // cut once more afterwards.
    if (OnCalenderCustomDate)
        OnCalenderCustomDate(rowObject, &AData, from, to);
    // Dates moved outside the calendar are placed on its part of them only.
    from = std::max(std::floor(from), first);
    // Whole days are compared, so the time of day is dropped. A single date outside the calendar
    // ends up with from after to: 5 May in April gives 5 May to 30 April, and the loop stops at
    // its first cell.
    to = std::min(std::floor(to), last);
    TDateTime current = from;
    // Cells and dates move forward together, so one pass over the row is enough. It relies on the
    // cells being in date order.
    for (TZXDayCellSet &cell : FCells[size_t(ARow - 1)]) {
        if (current > to)
            break;
        if (!cell.HasDates() || current < cell.FrDate || current > cell.ToDate)
            continue;
        const QDate date = qdate(current);
        // Jumps to the start of the next column's dates: in a month calendar 15 April becomes 1
        // May, which is where the next cell begins.
        current = CalenderType == ctMonthType  ? tdate(firstOfMonth(date).addMonths(1))
                  : CalenderType == ctYearType ? tdate(QDate(date.year() + 1, 1, 1))
                                               : current + 1;
        bool equal = true;
        bool findNext = true;
        if (OnCalenderColEqual)
            OnCalenderColEqual(rowObject, cell, &AData, equal, findNext);
        // The date has already moved on, so a cell refused by the handler is skipped and not tried
        // again. The list holds a plain pointer, so the time object must live as long as the
        // cells.
        if (equal)
            cell.TimeList.push_back(&AData);
        if (!findNext)
            break;
    }
}

void TZXCalenderSet::RefreshDayCell(TZXDayCellSet &ACell)
{
    // Cleared first, so that a cell without a handler call does not keep its old text.
    ACell.Text.clear();
    ACell.Hint.clear();
    ACell.BarMode = 0;
    TZXTimeData *first = ACell.TimeList.empty() ? nullptr : ACell.TimeList.front();
    // When several objects share a cell, the first one alone decides whether it is a bar.
    if (first != nullptr)
        ACell.BarMode = first->ZXTimePattern()->PatternKbn == kPeriodPattern ? 1 : 0;
    // With AlwaysDaySet the handler is called for empty cells too and then gets a null time
    // object.
    if ((first != nullptr || AlwaysDaySet) && OnCalenderDaySet)
        OnCalenderDaySet(FOwner.GetRowObject(ACell.Row), first, ACell);
    FOwner.Grid().SetCells(ACell.Col, ACell.Row, ACell.Text);
    FOwner.Grid().Grid().SetHintCell(ACell.Col, ACell.Row, ACell.Hint);
}

QString TZXCalenderSet::ElapsedText(const TZXDayCellSet &ACell) const
{
    for (TZXTimeData *data : ACell.TimeList) {
        TDateTime from = 0;
        TDateTime to = 0;
        bool period = false;
        // Without a start no time can have elapsed, so the next object is tried.
        if (!DatesOf(*data, from, to, period) || from == 0)
            continue;
        const QDate month = qdate(MonthDate);
        const QDate today = QDate::currentDate();
        TDateTime base = 0;
        switch (TotalBaseDateType) {
        case tbToDate:
            // Counting to the end of a period that has none gives the infinity sign.
            if (to == 0)
                return QStringLiteral("∞");
            base = to;
            break;
        case tbEndOfCellDate:
            base = CalenderType == ctYearType ? tdate(QDate(month.year(), 12, 31))
                                              : tdate(firstOfMonth(month).addMonths(1).addDays(-1));
            break;
        case tbCurDate:
            base = tdate(today);
            break;
        case tbCurMonthDate:
            base = tdate(firstOfMonth(today).addMonths(1).addDays(-1));
            break;
        }
        // The period has not begun by the base date, so the result is empty and later objects are
        // not looked at.
        if (base < from)
            return {};
        // Counting stops at the earlier of base date and end: a period that ended on 10 April
        // stays at the 10th even when the base is the 30th.
        const TDateTime end = to == 0 || base <= to ? base : to;
        return ZXR().DKeikaKikanString(from, end, QStringLiteral("\n"));
    }
    return {};
}

QString TZXCalenderSet::RowTotal(int ARow) const
{
    int total = 0;
    for (const TZXDayCellSet &cell : FCells[size_t(ARow - 1)]) {
        // Empty cells add nothing with any method, so the custom handler is not asked about them.
        if (cell.TimeList.empty())
            continue;
        switch (TotalMethod) {
        case tmCnt:
            ++total;
            break;
        case tmValueCnt:
            // A cell with three objects adds 3 here but only 1 with tmCnt.
            total += int(cell.TimeList.size());
            break;
        case tmCellValueCnt:
            total += cell.Text.trimmed().toInt(); // 0 when not a number
            break;
        case tmCustomCnt:
            if (OnCalenderCustomTotalCnt) {
                int value = 0;
                OnCalenderCustomTotalCnt(cell.Col, cell.Row, cell.Text, const_cast<TZXDayCellSet &>(cell), value);
                total += value;
            }
            break;
        case tmDateRange:
            // Elapsed time is not summed: the first cell that yields a text decides for the whole
            // row.
            if (QString text = ElapsedText(cell); !text.isEmpty())
                return text;
            break;
        }
    }
    // A row without entries shows 0 with the counting methods and stays blank for elapsed time.
    return TotalMethod == tmDateRange ? QString() : QString::number(total);
}

void TZXCalenderSet::RecalcTotals()
{
    if (TotalDisp && TotalMethod == tmDateRange) {
        // Indexed by the TTotalBaseDateType value, so these texts must stay in the order of that
        // type.
        static const QString choices[] = {QStringLiteral(" 開始日～終了日"), QStringLiteral(" 開始日～指定列内の末日"),
                                          QStringLiteral(" 開始日～現在日"), QStringLiteral(" 開始日～現在月の末日")};
        QStringList lines;
        for (int kind = tbToDate; kind <= tbCurMonthDate; ++kind)
            lines << (kind == TotalBaseDateType ? QStringLiteral("●") : QStringLiteral("○")) + choices[kind];
        FOwner.Grid().Grid().SetHintCell(GetCalenderEndCol(1), 0,
                                         (QStringLiteral("【経過期間】\r\n") + lines.join(QStringLiteral("\r\n"))).trimmed() +
                                             QStringLiteral("\r\n※右クリックで切り替え"));
    }
    // All texts are renewed before any total, because tmCellValueCnt adds up the numbers written
    // in the cells.
    for (auto &line : FCells)
        for (TZXDayCellSet &cell : line)
            RefreshDayCell(cell);
    if (!TotalDisp)
        return;
    for (int row = 1; row <= int(FCells.size()); ++row)
        FOwner.Grid().SetCells(GetCalenderEndCol(1), row, RowTotal(row));
}

void TZXCalenderSet::NextTotalBaseDateType()
{
    // After tbCurMonthDate the choice goes back to 0, and the recalculation moves the filled mark
    // in the hint as well.
    TotalBaseDateType = TTotalBaseDateType((TotalBaseDateType + 1) % (tbCurMonthDate + 1));
    RecalcTotals();
}

const TZXDayCellSet *TZXCalenderSet::DayCell(int ACol, int ARow) const
{
    // The title row, columns outside the calendar and rows not yet built all give null.
    if (!IsCalendarCol(ACol) || ARow < 1 || ARow > int(FCells.size()))
        return nullptr;
    const auto &line = FCells[size_t(ARow - 1)];
    const int offset = ACol - StartCol;
    // The columns follow the current settings but the cells those of the last build, so the offset
    // is checked again.
    return offset < int(line.size()) ? &line[size_t(offset)] : nullptr;
}

QString TZXCalenderSet::BarText(const TZXDayCellSet &ACell) const
{
    if (ACell.TimeList.empty() || ACell.BarMode != 1)
        return ACell.Text;
    TDateTime from = 0;
    TDateTime to = 0;
    bool period = false;
    DatesOf(*ACell.TimeList.front(), from, to, period);
    // Cells that hold the start or end get a filled square and those between an empty one, so 3 to
    // 6 April reads ■□□■. An open end is 0 and matches no cell.
    const bool starts = from >= ACell.FrDate && from <= ACell.ToDate;
    const bool ends = to >= ACell.FrDate && to <= ACell.ToDate;
    return starts || ends ? QStringLiteral("■") : QStringLiteral("□");
}

TColor TZXCalenderSet::DataColor(int ACol) const
{
    const int offset = ACol - StartCol;
    // The size check covers a header that has not been built yet, which gives -1, the same as no
    // colour.
    return IsCalendarCol(ACol) && offset < int(FDataColors.size()) ? FDataColors[size_t(offset)] : -1;
}
