// The real-time view's time columns: the menu that adds one, the column a choice stands
// for, the titles, the current-time column, a column's default time, the state badges
// and the rows shown.

#include "modules/care/carerecords/TimeListColumns.h"

#include "modules/care/carerecords/DisplayRows.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

using namespace carerecords;

// A date-time is the sum of a day and a time of day, so the two encoded parts can simply be added.
// The month is fixed to April 2024.
rtl::TDateTime on(int day, int hour, int minute)
{
    return rtl::encodeDate(2024, 4, day) + rtl::encodeTime(hour, minute, 0);
}

// The columns as their titles read, "9時--分 10時10分 11時--分": the hour text where it
// is drawn with the leftmost visible column the first.
QString titlesOf(const TZBDipTimeListView& AColumns, int ALeftmost = 0)
{
    // An hour's second column has no hour text unless it is the leftmost visible one, so 10:10
    // followed by 10:40 reads "10時10分 40分".
    QStringList titles;
    for (int index = 0; index < AColumns.DipTimeList()->Count(); ++index)
        titles << hourTitle(AColumns, index, ALeftmost) + minuteTitle(*AColumns.Column(index));
    return titles.join(QLatin1Char(' '));
}

// The window runs from one hour before the reference to one hour after it: 10:25 gives the hours
// 9, 10 and 11. The reference and both counts are set before the build, which works from them. A
// record time in ATimes turns its hour's plain column into a timed one.
void buildAround(TZBDipTimeListView& AColumns, rtl::TDateTime AReference, const QStringList& ATimes = {})
{
    AColumns.KijunDateTime()->SetDateTime(AReference);
    AColumns.FrCnt()->SetNumber(-1);
    AColumns.ToCnt()->SetNumber(1);
    AColumns.BuildColumnsWithTimes(ATimes);
}

// Minutes are counted from midnight, so 9:30 is 9 * 60 + 30 = 570. The plain hour comes last and
// carries -1, since 540 already stands for 9:00.
TEST(TimeListColumns, TheMenuOffersTheTenMinuteMarksAndThePlainHour)
{
    const std::vector<TimeMenuEntry> entries = timeMenuEntries(9);
    ASSERT_EQ(entries.size(), 7U);
    const QStringList captions{QStringLiteral("9:00 を追加"), QStringLiteral("9:10 を追加"), QStringLiteral("9:20 を追加"),
                               QStringLiteral("9:30 を追加"), QStringLiteral("9:40 を追加"), QStringLiteral("9:50 を追加"),
                               QStringLiteral("9:--  を追加")};
    const int minutes[] = {540, 550, 560, 570, 580, 590, -1};
    for (int index = 0; index < 7; ++index) {
        EXPECT_EQ(entries[index].Caption, captions[index]);
        EXPECT_EQ(entries[index].Minutes, minutes[index]);
    }
    EXPECT_EQ(timeMenuEntries(14)[3].Caption, QStringLiteral("14:30 を追加"));
    EXPECT_EQ(timeMenuEntries(14)[3].Minutes, 14 * 60 + 30);
}

// The first time chosen for an hour takes over its plain column, so 10:20 leaves three columns and
// Added is false. Another time of that hour, or the plain hour once a time has taken it, needs a
// new column. New columns go in time order with the plain one first, which moves the hour text
// from 10:20 to the plain column.
TEST(TimeListColumns, AMenuChoiceFindsItsColumnOrAddsIt)
{
    const struct {
        const char* name;
        QStringList times; // record times the columns were built with
        int hour;
        int minutes;
        bool added;
        const char* chosen; // the chosen column's titles
        const char* expected;
    } cases[] = {
        {"the plain hour that exists is only selected", {}, 9, -1, false, "9時--分", "9時--分 10時--分 11時--分"},
        {"a ten-minute mark is added after the plain hour's start",
         {},
         10,
         10 * 60 + 20,
         false,
         "10時20分",
         "9時--分 10時20分 11時--分"},
        {"an existing timed column is only selected",
         {QStringLiteral("2024/04/10 10:20")},
         10,
         10 * 60 + 20,
         false,
         "10時20分",
         "9時--分 10時20分 11時--分"},
        {"a second time of an hour adds a column",
         {QStringLiteral("2024/04/10 10:20")},
         10,
         10 * 60 + 40,
         true,
         "40分",
         "9時--分 10時20分 40分 11時--分"},
        {"the plain hour taken by a time comes back as a plain column",
         {QStringLiteral("2024/04/10 10:20")},
         10,
         -1,
         true,
         "10時--分",
         "9時--分 10時--分 20分 11時--分"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, as a choice changes the columns themselves.
        TZBDipTimeListView columns;
        buildAround(columns, on(10, 10, 25), c.times);
        const TimeMenuChoice choice = chooseTimeColumn(columns, rtl::encodeDate(2024, 4, 10), c.hour, c.minutes);
        // Has to stop the test on null, because the title check at the end dereferences the
        // column.
        ASSERT_NE(choice.Column, nullptr);
        EXPECT_EQ(choice.Added, c.added);
        EXPECT_EQ(titlesOf(columns), QString::fromUtf8(c.expected));
        const int index = columns.DipTimeList()->IndexOf(choice.Column);
        // The title depends on the position in the list, so the index is looked up after the
        // choice. For the added 10:40 the hour text is empty and "40分" remains.
        EXPECT_EQ(hourTitle(columns, index, 0) + minuteTitle(*choice.Column), QString::fromUtf8(c.chosen));
    }
}

// The columns are 9, 10:10, 10:40 and 11, so leftmost index 2 is 10:40. It gains its hour text
// because the 10:10 column that normally carries it is scrolled out of sight.
TEST(TimeListColumns, TheHourTitleIsDrawnOnTheLeftmostVisibleColumn)
{
    TZBDipTimeListView columns;
    buildAround(columns, on(10, 10, 25), {QStringLiteral("2024/04/10 10:10"), QStringLiteral("2024/04/10 10:40")});
    EXPECT_EQ(titlesOf(columns, 0), QStringLiteral("9時--分 10時10分 40分 11時--分"));
    // Scrolled so that the hour's second column is the leftmost one shown.
    EXPECT_EQ(titlesOf(columns, 2), QStringLiteral("9時--分 10時10分 10時40分 11時--分"));
}

// A column is current from its own start up to the start of the next one. With columns 9, 10:10
// and 11, the time 10:09 still belongs to column 0 and 10:10 already to column 1. The last column
// ends with its hour, so 12:00 has none.
TEST(TimeListColumns, OnlyTodaysColumnOfTheReferenceTimeIsCurrent)
{
    TZBDipTimeListView columns;
    buildAround(columns, on(10, 10, 25), {QStringLiteral("2024/04/10 10:10")});
    const struct {
        const char* name;
        rtl::TDateTime kirokuDate;
        rtl::TDateTime reference;
        int current; // the current column's index, -1 none
    } cases[] = {
        {"today at 10:25", rtl::encodeDate(2024, 4, 10), on(10, 10, 25), 1},
        {"today at the first minute of the timed column", rtl::encodeDate(2024, 4, 10), on(10, 10, 10), 1},
        {"today a minute before it", rtl::encodeDate(2024, 4, 10), on(10, 10, 9), 0},
        {"today at 11:59", rtl::encodeDate(2024, 4, 10), on(10, 11, 59), 2},
        {"today after the last column", rtl::encodeDate(2024, 4, 10), on(10, 12, 0), -1},
        {"another record date", rtl::encodeDate(2024, 4, 9), on(10, 10, 25), -1},
    };
    const rtl::TDateTime today = rtl::encodeDate(2024, 4, 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every column is compared, not just the expected one, so a second column claiming to be
        // current fails the case too.
        for (int index = 0; index < columns.DipTimeList()->Count(); ++index)
            EXPECT_EQ(isCurrentTimeColumn(*columns.Column(index), c.kirokuDate, today, c.reference), index == c.current)
                << index;
    }
}

// The default time is the full hour without a colon, even for a timed column: the 10:10 column
// gives "1000", while its caption keeps the minutes.
TEST(TimeListColumns, AnEmptyTimeTakesItsColumnsHour)
{
    TZBDipTimeListView columns;
    buildAround(columns, on(10, 10, 25), {QStringLiteral("2024/04/10 10:10")});
    EXPECT_EQ(columnDefaultTime(*columns.Column(0)), QStringLiteral("0900"));
    EXPECT_EQ(columnDefaultTime(*columns.Column(1)), QStringLiteral("1000"));
    EXPECT_EQ(columnTimeCaption(*columns.Column(0)), QStringLiteral("09:00"));
    EXPECT_EQ(columnTimeCaption(*columns.Column(1)), QStringLiteral("10:10"));
}

TEST(TimeListColumns, SevenStatesDrawThreeLinesOfBadges)
{
    const std::vector<QRect> frames = stateBadgeFrames(7, 20);
    ASSERT_EQ(frames.size(), 7U);
    const QRect expected[] = {QRect(3, 25, 17, 17),  QRect(23, 25, 17, 17), QRect(43, 25, 17, 17), QRect(3, 45, 17, 17),
                              QRect(23, 45, 17, 17), QRect(43, 45, 17, 17), QRect(3, 65, 17, 17)};
    for (int index = 0; index < 7; ++index)
        EXPECT_EQ(frames[index], expected[index]) << index;
    // Each line begun costs 25 pixels, so the height steps up at the first badge of a new line:
    // three badges need 25, four need 50.
    const struct {
        int count;
        int height;
    } heights[] = {{0, 0}, {1, 25}, {3, 25}, {4, 50}, {6, 50}, {7, 75}};
    for (const auto& h : heights)
        EXPECT_EQ(stateBadgeHeight(h.count), h.height) << h.count;
    // The cell grown by the badges holds the last line's frames.
    EXPECT_LE(frames.back().bottom(), 20 + stateBadgeHeight(7));
    EXPECT_EQ(stateBadgeText(QStringLiteral("入浴済")), QStringLiteral("入"));
    EXPECT_EQ(stateBadgeText(QStringLiteral("OK")), QStringLiteral("OK"));
}

// Starts from a filter that is shown and lets each case change what it tests, so a false result
// comes from that change. An item the project lacks stays visible, as its records would otherwise
// disappear from the view.
TEST(TimeListColumns, RowsFollowTheRoomGroupTheItemAndTheRangesProject)
{
    TimeRowFilter shown;
    shown.HasRange = true;
    shown.ItemFound = true;
    shown.ItemSubjectID = 1;
    shown.RangeGroupID = shown.RowsGroupID = 1;
    shown.RangeProjectID = shown.RowsProjectID = 5;
    // The room group of the row itself. SelRoomGroupID, the chosen one, is left at its default
    // here, and the unchanged filter shows that this hides nothing.
    shown.RowRoomGroupID = 20;
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; one with a
        // capture would not convert.
        void (*change)(TimeRowFilter&);
        bool expected;
    } cases[] = {
        {"a resident item of the range's project", [](TimeRowFilter&) {}, true},
        {"the chosen room group", [](TimeRowFilter& f) { f.SelRoomGroupID = 20; }, true},
        {"another room group", [](TimeRowFilter& f) { f.SelRoomGroupID = 30; }, false},
        {"an item the project lacks", [](TimeRowFilter& f) { f.ItemFound = false; }, true},
        {"a room-group item", [](TimeRowFilter& f) { f.ItemSubjectID = 2; }, false},
        {"a hidden item", [](TimeRowFilter& f) { f.ItemHidden = true; }, false},
        {"a range of another project", [](TimeRowFilter& f) { f.RangeProjectID = 6; }, false},
        {"a range of another group", [](TimeRowFilter& f) { f.RangeGroupID = 2; }, false},
        {"no range: only the room group counts",
         [](TimeRowFilter& f) {
             // Each of the two changes below would hide the row if there were a range, as the
             // cases above show.
             f.HasRange = false;
             f.ItemHidden = true;
             f.RangeProjectID = 6;
         },
         true},
    };
    for (const auto& c : cases) {
        // A copy, so that one case's change does not reach the next.
        TimeRowFilter filter = shown;
        c.change(filter);
        EXPECT_EQ(timeRowShown(filter), c.expected) << c.name;
    }
}

} // namespace
