/*
 * Rounds column times to whole minutes before titling, captioning or comparing them, so that these
 * agree on which minute a column stands for. The menu entries carry minutes of the day, which the
 * column choice takes back to find or add a column. That choice is the one step here that changes
 * the column list. The badge and row rules work on plain values and stand apart from the times.
 */
#include "modules/care/carerecords/TimeListColumns.h"

#include "modules/care/carerecords/DisplayRows.h"

#include "platform/rtl/ShiftJis.h"

#include <cmath>

namespace carerecords {

namespace {

// The minute of the day and the day number of a date-time, to the minute.
struct DayMinute {
    double Day = 0;
    int Minute = 0;
};

DayMinute dayMinuteOf(rtl::TDateTime AValue)
{
    const double day = std::floor(AValue);
    const int minute = static_cast<int>(std::lround((AValue - day) * 1440.0));
    // Rounding can reach the next midnight: 23:59:40 becomes minute 1440, which is carried over as
    // minute 0 of the following day.
    if (minute >= 1440)
        return {day + 1, minute - 1440};
    return {day, minute};
}

// One whole number per minute, so that times on different days compare correctly and without
// fractions.
qint64 minuteKey(rtl::TDateTime AValue)
{
    const DayMinute at = dayMinuteOf(AValue);
    return static_cast<qint64>(at.Day) * 1440 + at.Minute;
}

int hourOf(const TZBDipTime& AColumn)
{
    return dayMinuteOf(AColumn.DateTimeRange()->From()->GetDateTime()).Minute / 60;
}

int minuteOf(const TZBDipTime& AColumn)
{
    return dayMinuteOf(AColumn.DateTimeRange()->From()->GetDateTime()).Minute % 60;
}

} // namespace

std::vector<TimeMenuEntry> timeMenuEntries(int AHour)
{
    std::vector<TimeMenuEntry> entries;
    const QString hour = QString::number(AHour);
    for (int tens = 0; tens <= 5; ++tens)
        entries.push_back({hour + QLatin1Char(':') + QString::number(tens) + QStringLiteral("0 を追加"),
                           AHour * 60 + tens * 10});
    entries.push_back({hour + QStringLiteral(":--  を追加"), -1});
    return entries;
}

TimeMenuChoice chooseTimeColumn(TZBDipTimeListView& AColumns, rtl::TDateTime AKirokuDate, int AHour,
                                int AMinutes)
{
    // A negative value asks for the hour's plain column: hour 10 with -1 looks up 10:00 as an hour
    // column, while 620 looks up 10:20 as a timed one and leaves the hour argument unused.
    const bool plain = AMinutes < 0;
    const int minutes = plain ? AHour * 60 : AMinutes;
    const rtl::TDateTime at = std::floor(AKirokuDate) + rtl::encodeTime(minutes / 60, minutes % 60, 0);
    if (TZBDipTime* found = plain ? AColumns.FindHourColumn(at) : AColumns.FindTimedColumn(at))
        return {found, false};
    // Comparing the count before and after tells whether the list really grew, so the caller adds
    // a grid column only then.
    const int before = AColumns.DipTimeList()->Count();
    TZBDipTime* column = AColumns.AddTimedColumn(at);
    // Clearing the mark makes the new column an hourly one, which is titled "--分".
    if (plain && column != nullptr)
        column->IsTimeSet()->SetValue(false);
    return {column, AColumns.DipTimeList()->Count() > before};
}

QString hourTitle(const TZBDipTimeListView& AColumns, int AIndex, int ALeftmostVisible)
{
    const TZBDipTime* column = AColumns.Column(AIndex);
    if (column == nullptr)
        return QString();
    // The test for index 0 must stand before the look at the previous column, which the first
    // column does not have.
    const bool shown = AIndex == ALeftmostVisible || AIndex == 0 || hourOf(*AColumns.Column(AIndex - 1)) != hourOf(*column);
    return shown ? QString::number(hourOf(*column)) + QStringLiteral("時") : QString();
}

QString minuteTitle(const TZBDipTime& AColumn)
{
    if (!AColumn.IsTimeSet()->Value())
        return QStringLiteral("--分");
    return QString::number(minuteOf(AColumn)) + QStringLiteral("分");
}

bool isCurrentTimeColumn(const TZBDipTime& AColumn, rtl::TDateTime AKirokuDate, rtl::TDateTime AToday,
                         rtl::TDateTime AKijunDateTime)
{
    return std::floor(AKirokuDate) == std::floor(AToday) && columnHolds(AColumn, AKijunDateTime);
}

bool columnHolds(const TZBDipTime& AColumn, rtl::TDateTime ADateTime)
{
    const qint64 at = minuteKey(ADateTime);
    // Both ends belong to the span, so a time in the same minute as the end is still held.
    return minuteKey(AColumn.DateTimeRange()->From()->GetDateTime()) <= at &&
           at <= minuteKey(AColumn.DateTimeRange()->To()->GetDateTime());
}

QString columnDefaultTime(const TZBDipTime& AColumn)
{
    // A column starting at 10:25 also gives "1000", since its minutes are dropped.
    return QStringLiteral("%1").arg(hourOf(AColumn), 2, 10, QLatin1Char('0')) + QStringLiteral("00");
}

QString columnTimeCaption(const TZBDipTime& AColumn)
{
    const int minute = AColumn.IsTimeSet()->Value() ? minuteOf(AColumn) : 0;
    return QStringLiteral("%1:%2").arg(hourOf(AColumn), 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

std::vector<QRect> stateBadgeFrames(int ACount, int ATextHeight)
{
    std::vector<QRect> frames;
    // With text ending at 20, the fifth badge (index 4) goes to x 23, y 45: second place on the
    // second line.
    for (int index = 0; index < ACount; ++index)
        frames.emplace_back(3 + 20 * (index % 3), ATextHeight + 5 + 20 * (index / 3), 17, 17);
    return frames;
}

int stateBadgeHeight(int ACount)
{
    // The division rounds up: three badges take one line and 25, four take two lines and 50.
    return ACount <= 0 ? 0 : 25 * ((ACount + 2) / 3);
}

QString stateBadgeText(const QString& AStateName)
{
    return rtl::leftBytes(AStateName, 2);
}

bool timeRowShown(const TimeRowFilter& AFilter)
{
    if (AFilter.SelRoomGroupID != 0 && AFilter.RowRoomGroupID != AFilter.SelRoomGroupID)
        return false;
    if (!AFilter.HasRange)
        return true;
    // An item that was not found is not refused here; the group and project comparison below
    // decides.
    if (AFilter.ItemFound && (AFilter.ItemSubjectID != 1 || AFilter.ItemHidden))
        return false;
    return AFilter.RangeGroupID == AFilter.RowsGroupID && AFilter.RangeProjectID == AFilter.RowsProjectID;
}

bool separatesResident(const QString& AResident, const QString& AResidentAbove, bool ATopShown)
{
    return ATopShown || AResidentAbove != AResident;
}

} // namespace carerecords
