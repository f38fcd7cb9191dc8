#include "framework/forms/grid/ZXCalenderSet.h"

#include "framework/business/ZXTimeData.h"
#include "framework/core/DateFormatting.h"
#include "framework/core/ZXTimePattern.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/grid/ZXMultiGridDelegate.h"

#include <QDate>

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
QDate firstOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

constexpr TColor kSaturdayTitle = 0x00FFC993;
constexpr TColor kSaturdayData = 0x00FFE8D0;
constexpr TColor kSundayTitle = 0x00E1C4FF;
constexpr TColor kSundayData = 0x00F0E1FF;
constexpr TColor kSelectedTitle = 0x00C9C992;
constexpr TColor kSelectedData = 0x00E4E4CB;

// The dates a time object stands for: its period, or its one date.
bool DatesOf(const TZXTimeData &AData, TDateTime &AFrom, TDateTime &ATo, bool &APeriod)
{
    const TZXTimePattern *pattern = AData.ZXTimePattern();
    APeriod = pattern->PatternKbn == TZXCalenderSet::kPeriodPattern;
    if (APeriod) {
        const TZXDateRange *range = pattern->GetDateRange();
        const bool hasFrom = range != nullptr && !range->FrDate()->IsNull();
        const bool hasTo = range != nullptr && !range->ToDate()->IsNull();
        if (!hasFrom && !hasTo)
            return false;
        AFrom = hasFrom ? range->FrDate()->Date() : 0;
        ATo = hasTo ? range->ToDate()->Date() : 0;
        return true;
    }
    AFrom = ATo = AData.EntryDate();
    return AFrom != 0;
}

} // namespace

TZXCalenderSet::TZXCalenderSet(TZXMultiGrid &AOwner) : FOwner(AOwner)
{
    MonthDate = tdate(QDate::currentDate());
}

TZXCalenderSet::~TZXCalenderSet() = default;

int TZXCalenderSet::ColumnCount() const
{
    switch (CalenderType) {
    case ctDayType:
        return 31;
    case ctOneWeekType:
        return 7;
    case ctMonthType:
    case ctYearType:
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
    case ctOneWeekType:
        return tdate(month.addDays(-((month.dayOfWeek() - 1 - StartWeekDay + 7) % 7)));
    case ctMonthType:
        return tdate(firstOfMonth(month).addMonths(FrMonth));
    case ctYearType:
        return tdate(firstOfMonth(month).addMonths(12 * FrMonth));
    }
    return MonthDate;
}

bool TZXCalenderSet::IsCalendarCol(int ACol) const
{
    return Visible && ACol >= StartCol && ACol <= GetCalenderEndCol(0);
}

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
        if (AOffset < first.daysInMonth())
            from = to = first.addDays(AOffset);
        break;
    case ctOneWeekType:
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
    }
    if (!from.isValid())
        return;
    ACell.FrDate = tdate(from);
    ACell.ToDate = tdate(to);
    ACell.Day = from.day();
    ACell.WeekDay = quint8(from.dayOfWeek() - 1);
}

void TZXCalenderSet::BuildHeader()
{
    TZXStringDataGrid &grid = FOwner.Grid();
    TZXStringGridModel &cells = grid.Grid();
    const QDate today = QDate::currentDate();
    const QDate month = qdate(MonthDate);
    FDataColors.assign(size_t(ColumnCount()), -1);
    for (int offset = 0; offset < ColumnCount(); ++offset) {
        const int col = StartCol + offset;
        TZXDayCellSet dates;
        InitDates(dates, offset);
        TColor title = -1;
        TColor data = -1;
        QString text;
        if (!dates.HasDates()) {
            text = QStringLiteral("*");
            title = data = clBtnFace;
            cells.SetEditCol(col, false);
        } else if (CalenderType == ctDayType || CalenderType == ctOneWeekType) {
            const QString weekday = zx::formatDateTime(u"aaa", dates.FrDate);
            text = CalenderType == ctDayType
                       ? QString::number(dates.Day) + u'\n' + weekday
                       : zx::formatDateTime(u"ge.m.d", dates.FrDate) + QStringLiteral("\n(") + weekday + u')';
            if (dates.WeekDay == 5) {
                title = kSaturdayTitle;
                data = kSaturdayData;
            } else if (dates.WeekDay == 6) {
                title = kSundayTitle;
                data = kSundayData;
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
            if (today >= from && today <= to) {
                title = kSundayTitle;
                data = kSundayData;
            }
        }
        grid.SetCells(col, 0, text);
        cells.SetFixColorCol(col, title == -1 ? cells.FixedColor() : ZXQColor(title));
        if (TZXColSet *set = FOwner.ColSet(col)) {
            set->Align = alCenter;
            set->TitleAlign = alCenter;
        }
        FDataColors[size_t(offset)] = ColorPattern == cpType1 || title == clBtnFace ? data : -1;
        cells.SetAlignCol(col, alCenter);
        grid.setColumnWidth(col, ColWidth);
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
    for (int row = 1; row <= rows; ++row) {
        auto &line = FCells[size_t(row - 1)];
        line.resize(size_t(ColumnCount()));
        for (int offset = 0; offset < ColumnCount(); ++offset) {
            line[size_t(offset)].Col = StartCol + offset;
            line[size_t(offset)].Row = row;
            InitDates(line[size_t(offset)], offset);
        }
        if (auto *data = zx::zx_cast<TZXTimeData>(FOwner.GetRowObject(row)))
            PlaceTimeData(*data, row);
    }
    RecalcTotals();
}

void TZXCalenderSet::PlaceTimeData(TZXTimeData &AData, int ARow)
{
    TDateTime from = 0;
    TDateTime to = 0;
    bool period = false;
    if (!DatesOf(AData, from, to, period))
        return;
    // An open end runs to the calendar's edge.
    for (TZXDayCellSet &cell : FCells[size_t(ARow - 1)]) {
        if (!cell.HasDates())
            continue;
        const bool startsBefore = from == 0 || from <= cell.ToDate;
        const bool endsAfter = to == 0 || to >= cell.FrDate;
        if (startsBefore && endsAfter)
            cell.TimeList.push_back(&AData);
    }
}

void TZXCalenderSet::RefreshDayCell(TZXDayCellSet &ACell)
{
    ACell.Text.clear();
    ACell.Hint.clear();
    ACell.BarMode = 0;
    TZXTimeData *first = ACell.TimeList.empty() ? nullptr : ACell.TimeList.front();
    if (first != nullptr)
        ACell.BarMode = first->ZXTimePattern()->PatternKbn == kPeriodPattern ? 1 : 0;
    if ((first != nullptr || AlwaysDaySet) && OnCalenderDaySet)
        OnCalenderDaySet(FOwner.GetRowObject(ACell.Row), first, ACell);
    FOwner.Grid().SetCells(ACell.Col, ACell.Row, ACell.Text);
    FOwner.Grid().Grid().SetHintCell(ACell.Col, ACell.Row, ACell.Hint);
}

int TZXCalenderSet::RowTotal(int ARow) const
{
    int total = 0;
    for (const TZXDayCellSet &cell : FCells[size_t(ARow - 1)]) {
        if (cell.TimeList.empty())
            continue;
        switch (TotalMethod) {
        case tmCnt:
            ++total;
            break;
        case tmValueCnt:
            total += int(cell.TimeList.size());
            break;
        case tmCellValueCnt:
            total += cell.Text.trimmed().toInt(); // 0 when not a number
            break;
        }
    }
    return total;
}

void TZXCalenderSet::RecalcTotals()
{
    for (auto &line : FCells)
        for (TZXDayCellSet &cell : line)
            RefreshDayCell(cell);
    if (!TotalDisp)
        return;
    for (int row = 1; row <= int(FCells.size()); ++row)
        FOwner.Grid().SetCells(GetCalenderEndCol(1), row, QString::number(RowTotal(row)));
}

const TZXDayCellSet *TZXCalenderSet::DayCell(int ACol, int ARow) const
{
    if (!IsCalendarCol(ACol) || ARow < 1 || ARow > int(FCells.size()))
        return nullptr;
    const auto &line = FCells[size_t(ARow - 1)];
    const int offset = ACol - StartCol;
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
    const bool starts = from >= ACell.FrDate && from <= ACell.ToDate;
    const bool ends = to >= ACell.FrDate && to <= ACell.ToDate;
    return starts || ends ? QStringLiteral("■") : QStringLiteral("□");
}

TColor TZXCalenderSet::DataColor(int ACol) const
{
    const int offset = ACol - StartCol;
    return IsCalendarCol(ACol) && offset < int(FDataColors.size()) ? FDataColors[size_t(offset)] : -1;
}
