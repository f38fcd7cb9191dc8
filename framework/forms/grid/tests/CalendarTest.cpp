// The calendar mode: day, four-week, closing-day, one-day, week, month and year
// columns with their titles and
// colours, time objects placed into the day cells of their rows, and totals.

#include "framework/core/ZXTimeData.h"
#include "framework/business/providers/ZBHoliday.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXTimePattern.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/grid/ZXMultiGridDelegate.h"
#include "framework/host/tests/TestHost.h"
#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QMouseEvent>

namespace {

using rtl::TDateTime;

// Checks the calendar columns of a multi grid from the outside: settings and handlers are set,
// time objects go into the list, ZXLoadFromClass builds the grid, and the tests read back titles,
// colours, hints, day cells and totals. The fixture shares one list and one grid within a test,
// and the linked list's objects are themselves the rows, in the order they were added. Settings
// have to be in place before the load that should show them. Dates are fixed in April 2026, except
// where the month of today matters.
TDateTime day(int year, int month, int d)
{
    return rtl::fromQDate(QDate(year, month, d));
}

// Column 0 holds the row text, the calendar starts at column 1 and the total follows its last
// column. CalenderType is left alone here, so a test that does not set it gets the day calendar,
// where day d stands in column d and the total in column 32.
class Calendar : public ::testing::Test
{
protected:
    Calendar()
    {
        grid.SetZXColCount(1);
        // The handler answers for column 0 alone, which leaves the titles of the calendar columns
        // to the calendar.
        grid.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) {
            if (col == 0)
                set.Title = QStringLiteral("予定");
        };
        grid.OnZXCellSet = [](TZXStringDataGrid &, int col, int row, TObject *, QString &text, bool &) {
            if (col == 0)
                text = QStringLiteral("行%1").arg(row);
        };
        TZXCalenderSet &calendar = grid.ZXCalenderSet();
        calendar.Visible = true;
        calendar.StartCol = 1;
        calendar.TotalDisp = true;
        calendar.MonthDate = day(2026, 4, 15); // April 2026: 30 days, the 1st a Wednesday
        grid.LinkList(&list);
    }
    // A time object on one date.
    TZXTimeData *onDate(TDateTime date)
    {
        // The unchecked cast relies on the list having been created with the data class of
        // TZXTimeData.
        auto *data = static_cast<TZXTimeData *>(list.ZXAdd());
        // This value goes with BaseDate, as kPeriodPattern goes with Period in over().
        data->ZXTimePattern()->PatternKbn = 2;
        data->ZXTimePattern()->BaseDate()->SetDate(date);
        return data;
    }
    // A time object over a period (either end may be open).
    TZXTimeData *over(TDateTime from, TDateTime to)
    {
        auto *data = static_cast<TZXTimeData *>(list.ZXAdd());
        data->ZXTimePattern()->PatternKbn = TZXCalenderSet::kPeriodPattern;
        // A date of 0 means an open end here: the field is not written and stays as the new object
        // has it.
        if (from != 0)
            data->ZXTimePattern()->Period()->FrDate()->SetDate(from);
        if (to != 0)
            data->ZXTimePattern()->Period()->ToDate()->SetDate(to);
        return data;
    }
    // Both ends count, so columns 9 to 11 give three texts. They come from GetDisplayText, which
    // can differ from the raw cell text: line breaks in a title are read as full stops, for
    // example.
    QStringList rowTexts(int row, int firstCol, int lastCol)
    {
        QStringList texts;
        for (int col = firstCol; col <= lastCol; ++col)
            texts << grid.GetDisplayText(col, row);
        return texts;
    }

    // Members are destroyed in reverse order, so the grid goes before the list it is linked to,
    // and the host outlives both. Keep this order.
    testhost::TestHost host;
    TZXList list{nullptr, TZXDataClass::Of<TZXTimeData>()};
    TZXMultiGrid grid;
};

TEST_F(Calendar, ADayCalendarHasThirtyOneColumnsAndMarksTheDaysBeyondTheMonth)
{
    onDate(day(2026, 4, 10));
    grid.ZXLoadFromClass();
    TZXStringDataGrid &inner = grid.Grid();
    // One text column, 31 day columns and the total make 33. The day calendar keeps 31 columns in
    // a month of 30 days, so the last one is titled with a star and its cells have no dates.
    ASSERT_EQ(inner.ColCount(), 1 + 31 + 1);
    EXPECT_EQ(grid.ZXCalenderSet().GetCalenderEndCol(0), 31);
    EXPECT_TRUE(grid.ZXCalenderSet().IsTotalCol(32));
    EXPECT_FALSE(grid.ZXCalenderSet().IsCalendarCol(0));
    EXPECT_EQ(inner.Cells(0, 0), QStringLiteral("予定"));
    EXPECT_EQ(inner.Cells(1, 0), QStringLiteral("1\n水"));
    EXPECT_EQ(inner.Cells(4, 0), QStringLiteral("4\n土"));
    // Colours are written 0x00BBGGRR, so this one is blue FF, green C9, red 93. The 4th is a
    // Saturday because the 1st is a Wednesday; the 6th, a Monday, keeps the grid's general fixed
    // colour.
    EXPECT_EQ(inner.Grid().GetFixColorCol(4), ZXQColor(0x00FFC993)); // Saturday
    EXPECT_EQ(inner.Grid().GetFixColorCol(5), ZXQColor(0x00E1C4FF)); // Sunday
    EXPECT_EQ(inner.Grid().GetFixColorCol(6), inner.Grid().FixedColor());
    EXPECT_EQ(inner.Cells(31, 0), QStringLiteral("*"));
    EXPECT_FALSE(grid.ZXCalenderSet().DayCell(31, 1)->HasDates());
    EXPECT_EQ(inner.Cells(32, 0), QStringLiteral("計"));
    EXPECT_EQ(inner.columnWidth(2), 20);
    EXPECT_EQ(inner.columnWidth(32), 25);
}

TEST_F(Calendar, TimeObjectsArePlacedIntoTheCellsOfTheirDatesAndCounted)
{
    onDate(day(2026, 4, 10));
    over(day(2026, 4, 10), day(2026, 4, 12));
    over(day(2026, 4, 28), 0); // open end: to the calendar's edge
    over(0, 0);                // neither end: placed nowhere
    std::vector<TZXTimeData *> dayset;
    // The row objects are the time objects, so the row and the data handed over must be the same
    // object.
    grid.ZXCalenderSet().OnCalenderDaySet = [&](TObject *row, TZXTimeData *data, TZXDayCellSet &cell) {
        EXPECT_EQ(row, data);
        dayset.push_back(data);
        cell.Text = QStringLiteral("○");
        cell.Hint = QStringLiteral("予定あり");
    };
    grid.ZXLoadFromClass();
    TZXStringDataGrid &inner = grid.Grid();
    EXPECT_EQ(rowTexts(1, 9, 11), QStringList({QString(), QStringLiteral("○"), QString()}));
    EXPECT_EQ(inner.Grid().GetHintCell(10, 1), QStringLiteral("予定あり"));
    EXPECT_EQ(inner.Cells(32, 1), QStringLiteral("1"));
    // The period draws a bar: marked where it starts and ends.
    EXPECT_EQ(rowTexts(2, 9, 13), QStringList({QString(), QStringLiteral("■"), QStringLiteral("□"),
                                               QStringLiteral("■"), QString()}));
    EXPECT_EQ(grid.ZXCalenderSet().DayCell(11, 2)->BarMode, 1);
    EXPECT_EQ(inner.Cells(32, 2), QStringLiteral("3"));
    EXPECT_EQ(inner.Cells(32, 3), QStringLiteral("3")); // 28th to 30th, not the 31st column
    EXPECT_TRUE(grid.ZXCalenderSet().DayCell(31, 3)->TimeList.empty());
    EXPECT_EQ(inner.Cells(32, 4), QStringLiteral("0"));
    // The handler runs once for each object and day cell it is placed in: one date, three days
    // from the 10th, three from the 28th, and no call for the object without dates.
    EXPECT_EQ(dayset.size(), 1u + 3u + 3u);
}

TEST_F(Calendar, TotalsCountCellsObjectsOrCellValues)
{
    auto *first = onDate(day(2026, 4, 3));
    grid.ZXCalenderSet().OnCalenderDaySet = [&](TObject *, TZXTimeData *data, TZXDayCellSet &cell) {
        // The objects are told apart by address, so the single date writes a number and the
        // period's four days write a text.
        cell.Text = data == first ? QStringLiteral("5") : QStringLiteral("休");
    };
    over(day(2026, 4, 1), day(2026, 4, 4));
    const struct
    {
        TTotalMethod method;
        QString first;
        // No cell holds more than one object, so the first two methods agree: 1 for the single
        // date and 4 for the period. The third adds up the cell texts as numbers, which gives 5
        // for the first row and 0 for the second.
        QString second;
    } cases[] = {
        {tmCnt, QStringLiteral("1"), QStringLiteral("4")},
        {tmValueCnt, QStringLiteral("1"), QStringLiteral("4")},
        {tmCellValueCnt, QStringLiteral("5"), QStringLiteral("0")}, // "休" is no number
    };
    for (const auto &c : cases) {
        grid.ZXCalenderSet().TotalMethod = c.method;
        // The total cells are filled by the load, so a changed method needs a new one.
        grid.ZXLoadFromClass();
        EXPECT_EQ(grid.Grid().Cells(32, 1), c.first) << int(c.method);
        EXPECT_EQ(grid.Grid().Cells(32, 2), c.second) << int(c.method);
    }
}

TEST_F(Calendar, MonthAndYearColumnsAroundTheShownMonth)
{
    TZXCalenderSet &calendar = grid.ZXCalenderSet();
    calendar.CalenderType = ctMonthType;
    // FrMonth and ToMonth are offsets from the shown month, so -1 to 1 gives three columns with
    // the shown month in the middle.
    calendar.FrMonth = -1;
    calendar.ToMonth = 1;
    // Showing last month puts today's month in column 3, so both marked colours can be checked at
    // once. addMonths shortens a day the target month lacks, 31 May becoming 30 April, so the
    // result stays in the intended month.
    calendar.MonthDate = rtl::fromQDate(QDate::currentDate().addMonths(-1));
    over(rtl::fromQDate(QDate::currentDate().addMonths(-2)),
         rtl::fromQDate(QDate::currentDate().addMonths(-1)));
    grid.ZXLoadFromClass();
    TZXStringDataGrid &inner = grid.Grid();
    ASSERT_EQ(inner.ColCount(), 1 + 3 + 1);
    EXPECT_EQ(inner.Grid().GetFixColorCol(2), ZXQColor(0x00C9C992)); // the shown month
    EXPECT_EQ(inner.Grid().GetFixColorCol(3), ZXQColor(0x00E1C4FF)); // the month of today
    EXPECT_EQ(inner.Grid().GetFixColorCol(1), inner.Grid().FixedColor());
    const QDate shown = QDate::currentDate().addMonths(-1);
    EXPECT_TRUE(inner.Cells(2, 0).endsWith(u'\n' + QString::number(shown.month())));
    // Read (and exported) on one line: era year and month joined by a full stop.
    QString oneLine = inner.Cells(2, 0);
    oneLine.replace(u'\n', u'.');
    EXPECT_EQ(grid.GetDisplayText(2, 0), oneLine);
    EXPECT_TRUE(grid.GetDisplayText(2, 0).endsWith(u'.' + QString::number(shown.month())));
    // The period reaches from two months ago to last month, which fills columns 1 and 2.
    EXPECT_EQ(inner.Cells(4, 1), QStringLiteral("2"));

    calendar.CalenderType = ctYearType;
    // For the year calendar the same two fields count years: 0 to 2 gives three columns, and the
    // second covers January to December of the year after the shown one.
    calendar.FrMonth = 0;
    calendar.ToMonth = 2;
    grid.ZXLoadFromClass();
    ASSERT_EQ(inner.ColCount(), 1 + 3 + 1);
    const TZXDayCellSet *year = calendar.DayCell(2, 1);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(rtl::toQDate(year->FrDate), QDate(shown.year() + 1, 1, 1));
    EXPECT_EQ(rtl::toQDate(year->ToDate), QDate(shown.year() + 1, 12, 31));
}

TEST_F(Calendar, AWeekCalendarStartsOnItsFirstWeekday)
{
    TZXCalenderSet &calendar = grid.ZXCalenderSet();
    calendar.CalenderType = ctOneWeekType;
    calendar.StartWeekDay = 0;             // Monday
    calendar.MonthDate = day(2026, 4, 15); // a Wednesday
    onDate(day(2026, 4, 19));
    grid.ZXLoadFromClass();
    ASSERT_EQ(grid.Grid().ColCount(), 1 + 7 + 1);
    // The week starts on the Monday on or before the shown date: from Wednesday the 15th back to
    // the 13th. The 19th is six days later and so stands in column 7, with the total in column 8.
    EXPECT_EQ(rtl::toQDate(calendar.FirstDate()), QDate(2026, 4, 13));
    EXPECT_TRUE(grid.Grid().Cells(1, 0).endsWith(QStringLiteral("\n(月)")));
    EXPECT_FALSE(calendar.DayCell(7, 1)->TimeList.empty()); // Sunday the 19th
    EXPECT_EQ(grid.Grid().Cells(8, 1), QStringLiteral("1"));
}

TEST_F(Calendar, AClosingDayCalendarRunsFromTheDayAfterTheClosingDay)
{
    TZXCalenderSet &calendar = grid.ZXCalenderSet();
    calendar.CalenderType = ctSimeBiType;
    calendar.SimeBi = 20;
    onDate(day(2026, 5, 2));
    grid.ZXLoadFromClass();
    // 21 April to 20 May: thirty columns.
    ASSERT_EQ(grid.Grid().ColCount(), 1 + 30 + 1);
    EXPECT_EQ(rtl::toQDate(calendar.FirstDate()), QDate(2026, 4, 21));
    EXPECT_EQ(rtl::toQDate(calendar.DayCell(30, 1)->FrDate), QDate(2026, 5, 20));
    // Every title has three lines; the month stands above the first column and the 1st.
    EXPECT_EQ(grid.Grid().Cells(1, 0), QStringLiteral("4月\n21\n火"));
    // The empty first line keeps the day and weekday level with those of the titles that name a
    // month.
    EXPECT_EQ(grid.Grid().Cells(2, 0), QStringLiteral("\n22\n水"));
    EXPECT_EQ(grid.Grid().Cells(11, 0), QStringLiteral("5月\n1\n金"));
    EXPECT_EQ(grid.Grid().columnWidth(5), 25) << "narrow day columns are widened for three lines";
    EXPECT_FALSE(calendar.DayCell(12, 1)->TimeList.empty()); // 2 May
    EXPECT_EQ(grid.Grid().Cells(31, 1), QStringLiteral("1"));
}

TEST_F(Calendar, AFourWeekCalendarHoldsTheShownDateWhereverTheAnchorLies)
{
    TZXCalenderSet &calendar = grid.ZXCalenderSet();
    calendar.CalenderType = ct4WeekType;
    // The anchor repeats every 28 days in both directions: 29 April is 28 days after it and 4
    // March 28 days before. Dates before the anchor must round down to the earlier block, so 31
    // March belongs to the one from 4 March and 3 March to the one from 4 February.
    calendar.StartDate4Week = day(2026, 4, 1);
    const struct {
        TDateTime shown;
        QDate first;
    } cases[] = {
        {day(2026, 4, 1), QDate(2026, 4, 1)},   {day(2026, 4, 28), QDate(2026, 4, 1)},
        {day(2026, 4, 29), QDate(2026, 4, 29)}, {day(2026, 3, 31), QDate(2026, 3, 4)},
        {day(2026, 3, 4), QDate(2026, 3, 4)},   {day(2026, 3, 3), QDate(2026, 2, 4)},
    };
    for (const auto &c : cases) {
        calendar.MonthDate = c.shown;
        // No load comes before this call: FirstDate follows from the current settings alone.
        EXPECT_EQ(rtl::toQDate(calendar.FirstDate()), c.first) << rtl::toQDate(c.shown).toString().toStdString();
    }
    calendar.MonthDate = day(2026, 4, 15);
    grid.ZXLoadFromClass();
    EXPECT_EQ(grid.Grid().ColCount(), 1 + 28 + 1);
}

TEST_F(Calendar, AOneDayCalendarHasOneColumnTitledWithItsEraDate)
{
    TZXCalenderSet &calendar = grid.ZXCalenderSet();
    calendar.CalenderType = ctOneDayType;
    onDate(day(2026, 4, 15));
    onDate(day(2026, 4, 16));
    grid.ZXLoadFromClass();
    ASSERT_EQ(grid.Grid().ColCount(), 1 + 1 + 1);
    EXPECT_EQ(grid.Grid().Cells(1, 0), ZXR().DWarekiString(day(2026, 4, 15)) + QStringLiteral("\n(水)"));
    // Both objects keep a row, but the one on the 16th lies outside the single shown day, so its
    // cell stays empty.
    EXPECT_FALSE(calendar.DayCell(1, 1)->TimeList.empty());
    EXPECT_TRUE(calendar.DayCell(1, 2)->TimeList.empty());
}

TEST_F(Calendar, ScreensDecideWhichRowsAndCellsAnObjectGoesInto)
{
    auto *kept = over(day(2026, 4, 10), day(2026, 4, 12));
    auto *firstOnly = over(day(2026, 4, 10), day(2026, 4, 12));
    auto *moved = onDate(day(2026, 4, 10));
    auto *refused = onDate(day(2026, 4, 10));
    TZXCalenderSet &calendar = grid.ZXCalenderSet();
    // An object refused here keeps its row, but no day cell takes it.
    calendar.OnCalenderRowEqual = [&](TObject *, TZXTimeData *data, bool &equal) { equal = data != refused; };
    calendar.OnCalenderCustomDate = [&](TObject *, TZXTimeData *data, TDateTime &from, TDateTime &to) {
        if (data == moved)
            from = to = day(2026, 4, 20);
    };
    calendar.OnCalenderColEqual = [&](TObject *, TZXDayCellSet &, TZXTimeData *data, bool &, bool &findNext) {
        // Leaving findNext false ends the search after the current cell, so this period fills the
        // 10th and not the 11th or 12th.
        findNext = data != firstOnly;
    };
    grid.ZXLoadFromClass();
    const auto placedDays = [&](int row) {
        QList<int> days;
        for (int col = 1; col <= 31; ++col)
            if (!calendar.DayCell(col, row)->TimeList.empty())
                days << col;
        return days;
    };
    EXPECT_EQ(placedDays(1), QList<int>({10, 11, 12}));
    EXPECT_EQ(placedDays(2), QList<int>({10}));
    EXPECT_EQ(placedDays(3), QList<int>({20}));
    EXPECT_EQ(placedDays(4), QList<int>());
    EXPECT_EQ(kept->ZXTimePattern()->Period()->FrDate()->Date(), day(2026, 4, 10)) << "the object keeps its dates";
}

TEST_F(Calendar, ElapsedPeriodsEndWhereTheBaseDateSaysAndARightClickSwitchesIt)
{
    over(day(2026, 4, 10), 0);
    over(day(2026, 4, 10), day(2026, 4, 12));
    TZXCalenderSet &calendar = grid.ZXCalenderSet();
    calendar.TotalMethod = tmDateRange;
    grid.ZXLoadFromClass();
    TZXStringDataGrid &inner = grid.Grid();
    EXPECT_EQ(inner.Cells(32, 1), QStringLiteral("∞")) << "no end date";
    // Both end days count, so the 10th to the 12th is three days. The literal below pins the text
    // itself, not just agreement with the helper.
    EXPECT_EQ(inner.Cells(32, 2), ZXR().DKeikaKikanString(day(2026, 4, 10), day(2026, 4, 12), QStringLiteral("\n")));
    EXPECT_EQ(inner.Cells(32, 2), QStringLiteral("3日"));
    // The title's hint lists the possible end dates, with the filled circle before the one in
    // force. After the switch that circle has to stand before another line.
    EXPECT_TRUE(inner.Grid().GetHintCell(32, 0).startsWith(QStringLiteral("【経過期間】\r\n● 開始日～終了日\r\n○")));
    EXPECT_TRUE(inner.Grid().GetHintCell(32, 0).endsWith(QStringLiteral("\r\n※右クリックで切り替え")));

    // A right-click on the total's title: to the end of the shown month. The open
    // period runs to the 30th, the closed one still ends on its own end.
    QHeaderView *header = inner.horizontalHeader();
    // The point lies just inside the total's header section. Mouse events go to the header's
    // viewport, so the position is given in its coordinates.
    const QPoint at(header->sectionViewportPosition(32) + 2, 4);
    QMouseEvent press(QEvent::MouseButtonPress, at, header->viewport()->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &press);
    EXPECT_EQ(calendar.TotalBaseDateType, tbEndOfCellDate);
    // From the 10th to the 30th, both counted, is 21 days. No load is called after the click, so
    // the switch itself must renew the totals and the hint.
    EXPECT_EQ(inner.Cells(32, 1), QStringLiteral("21日"));
    EXPECT_EQ(inner.Cells(32, 2), QStringLiteral("3日"));
    EXPECT_TRUE(inner.Grid().GetHintCell(32, 0).contains(QStringLiteral("● 開始日～指定列内の末日")));
    // The right-click was the first switch; three more complete the circle of four.
    calendar.NextTotalBaseDateType();
    calendar.NextTotalBaseDateType();
    calendar.NextTotalBaseDateType();
    EXPECT_EQ(calendar.TotalBaseDateType, tbToDate) << "the fourth switch comes back to the first";
}

TEST_F(Calendar, CustomTotalsSumWhatTheScreenCountsPerCell)
{
    over(day(2026, 4, 1), day(2026, 4, 3));
    TZXCalenderSet &calendar = grid.ZXCalenderSet();
    calendar.TotalMethod = tmCustomCnt;
    calendar.OnCalenderCustomTotalCnt = [](int col, int, const QString &, TZXDayCellSet &, int &value) {
        // The period fills columns 1 to 3, so the total is 10 + 20 + 30 = 60. A higher sum would
        // mean that empty cells were counted too. Without a handler the total is 0.
        value = col * 10;
    };
    grid.ZXLoadFromClass();
    EXPECT_EQ(grid.Grid().Cells(32, 1), QStringLiteral("60"));
    calendar.OnCalenderCustomTotalCnt = nullptr;
    grid.ZXLoadFromClass();
    EXPECT_EQ(grid.Grid().Cells(32, 1), QStringLiteral("0"));
}

TEST_F(Calendar, HolidaysAreMarkedWithTheirNames)
{
    TZXCalenderSet &calendar = grid.ZXCalenderSet();
    calendar.ColorPattern = cpType1;
    // The handler fills the holiday list it is given during the load, so it has to be set
    // beforehand.
    calendar.OnZXHoliDaySet = [](TZXCalenderSet &, TZBHolidayViewList &holidays) {
        auto *holiday = zx::zx_cast<TZBHoliday>(holidays.HolidayList->ZXAdd());
        holiday->SetHolidayDate(day(2026, 4, 29));
        holiday->HolidayName->SetText(QStringLiteral("昭和の日"));
    };
    grid.ZXLoadFromClass();
    const TZXStringGridModel &cells = grid.Grid().Grid();
    // The 29th is a Wednesday, so its colour can come from the holiday alone and not from a
    // weekend. The title and the data cells below it have different colours, and the neighbouring
    // 28th must get no hint.
    EXPECT_EQ(cells.GetFixColorCol(29), ZXQColor(0x009B9BFF));
    EXPECT_EQ(cells.GetHintCell(29, 0), QStringLiteral("昭和の日"));
    EXPECT_EQ(calendar.DataColor(29), 0x00C1C1FF);
    EXPECT_EQ(cells.GetFixColorCol(25), ZXQColor(0x00FFC993)) << "the 25th is a Saturday";
    EXPECT_TRUE(cells.GetHintCell(28, 0).isEmpty());
}

} // namespace

namespace {

// The record buttons on a calendar whose rows are time objects: the day cells follow
// what a button changed, and the object's day cell becomes current.
TEST_F(Calendar, TheDayCellsFollowTheRecordButtons)
{
    TZXTimeData *first = onDate(day(2026, 4, 10));
    TZXTimeData *second = onDate(day(2026, 4, 20));
    grid.ZXLoadFromClass();
    TZXStringDataGrid &inner = grid.Grid();
    // True if the cell exists and holds exactly this object, so an object left behind from an
    // earlier placement makes it fail as well.
    const auto holds = [&](int col, int row, const TZXTimeData *data) {
        const TZXDayCellSet *cell = grid.ZXCalenderSet().DayCell(col, row);
        return cell != nullptr && cell->TimeList.size() == 1 && cell->TimeList.front() == data;
    };
    // The handler captures this variable by reference, so assigning it before a click decides the
    // date that click gives the object.
    TDateTime moveTo = day(2026, 4, 12);
    grid.OnZXBtnClickBefore = [&](TZXMultiGrid &, TZXMultiButton button, TObject *object, TZXShowParam &, bool &) {
        if (button == mbUpd || button == mbNew)
            static_cast<TZXTimeData *>(object)->ZXTimePattern()->BaseDate()->SetDate(moveTo);
        // A new object is given the same pattern as in onDate(), so that its base date places it.
        if (button == mbNew)
            static_cast<TZXTimeData *>(object)->ZXTimePattern()->PatternKbn = 2;
    };
    // Edit moves the first object from the 10th to the 12th.
    inner.SetRow(1);
    grid.BtnClick(mbUpd);
    EXPECT_TRUE(holds(12, 1, first));
    EXPECT_TRUE(grid.ZXCalenderSet().DayCell(10, 1)->TimeList.empty());
    EXPECT_EQ(inner.Cells(32, 1), QStringLiteral("1"));
    EXPECT_EQ(inner.currentIndex().column(), 12);
    // New adds one on the 5th in a row of its own, its day cell current.
    moveTo = day(2026, 4, 5);
    // The list now holds first, second, added. The new object becomes the current row without a
    // SetRow call.
    grid.BtnClick(mbNew);
    ASSERT_EQ(grid.RowObjectCount(), 3);
    TZXTimeData *added = static_cast<TZXTimeData *>(grid.GetRowObject(3));
    EXPECT_TRUE(holds(5, 3, added));
    EXPECT_EQ(inner.Row(), 3);
    EXPECT_EQ(inner.currentIndex().column(), 5);
    // Down and up move the rows with their day cells.
    inner.SetRow(1);
    // Moving row 1 down gives second, first, added; the day cells have to change rows with their
    // objects.
    grid.BtnClick(mbDown);
    EXPECT_EQ(grid.GetRowObject(2), first);
    EXPECT_TRUE(holds(20, 1, second));
    EXPECT_TRUE(holds(12, 2, first));
    inner.SetRow(3);
    // Moving row 3 up gives second, added, first, so the delete below takes away second and the
    // other two move up one row.
    grid.BtnClick(mbUp);
    EXPECT_EQ(grid.GetRowObject(2), added);
    EXPECT_TRUE(holds(5, 2, added));
    EXPECT_TRUE(holds(12, 3, first));
    // Delete takes the row and its day cells away.
    inner.SetRow(1);
    // The answer is queued before the click because the delete asks its question while BtnClick
    // runs.
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    grid.BtnClick(mbDel);
    ASSERT_EQ(grid.RowObjectCount(), 2);
    EXPECT_TRUE(holds(5, 1, added));
    EXPECT_TRUE(holds(12, 2, first));
}

} // namespace
