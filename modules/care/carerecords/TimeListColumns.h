#pragma once

// The rules of the real-time view's time columns that do not depend on the widgets: the
// column menu that adds a time column, the column a menu choice stands for, the title
// texts, the current-time column, the default time of a column, the state badges of a
// record cell and which resident and item rows the view shows.

#include "platform/rtl/DateTime.h"

#include <QRect>
#include <QString>

#include <vector>

class TZBDipTime;
class TZBDipTimeListView;

namespace carerecords {

// One item of the menu that adds a time column to an hour.
struct TimeMenuEntry {
    QString Caption;
    // Minutes of the day; -1 stands for the hour's plain column.
    int Minutes = -1;
};

// The six ten-minute marks of the hour, then the hour's plain column.
std::vector<TimeMenuEntry> timeMenuEntries(int AHour);

struct TimeMenuChoice {
    TZBDipTime* Column = nullptr;
    // Whether the column was added (the grid then needs one more column).
    bool Added = false;
};

// The column for a menu choice on the record date: an existing column of exactly that
// time (or the hour's plain column for -1), else a column added for it. AHour is the
// hour of the column the menu was opened for.
TimeMenuChoice chooseTimeColumn(TZBDipTimeListView& AColumns, rtl::TDateTime AKirokuDate, int AHour,
                                int AMinutes);

// The hour title of the column at AIndex ("10時"), drawn on the leftmost visible
// column, on the first column and where the hour changes; empty elsewhere.
QString hourTitle(const TZBDipTimeListView& AColumns, int AIndex, int ALeftmostVisible);
// "25分" for a timed column, "--分" for an hourly one.
QString minuteTitle(const TZBDipTime& AColumn);

// Whether the date-time, to the minute, lies inside the column's span.
bool columnHolds(const TZBDipTime& AColumn, rtl::TDateTime ADateTime);

// Whether the column is the current-time column: the record date is today and the
// reference date-time lies inside the column's span.
bool isCurrentTimeColumn(const TZBDipTime& AColumn, rtl::TDateTime AKirokuDate, rtl::TDateTime AToday,
                         rtl::TDateTime AKijunDateTime);

// The time ("hhnn") an empty time takes from its column: the column's hour at 00.
QString columnDefaultTime(const TZBDipTime& AColumn);
// The time caption of an hourly column ("10:00") or a record's time in a timed one.
QString columnTimeCaption(const TZBDipTime& AColumn);

// The frames of a record's state badges inside a cell whose text ends ATextHeight pixels
// below its top, relative to the cell's top left: three to a line.
std::vector<QRect> stateBadgeFrames(int ACount, int ATextHeight);
// The height the badges add to the cell: 25 for every line of them.
int stateBadgeHeight(int ACount);
// A badge's text: the first two bytes of the state's name (one full-width character).
QString stateBadgeText(const QString& AStateName);

// What decides whether a resident and item row of the real-time view is shown.
struct TimeRowFilter {
    // The room group chosen, 0 none; and the row's room group.
    int SelRoomGroupID = 0;
    int RowRoomGroupID = 0;
    // Whether a responsibility range is chosen.
    bool HasRange = false;
    // The range's project's item entry of the row's item: found, its SubjectID and
    // whether it is hidden.
    bool ItemFound = false;
    int ItemSubjectID = 0;
    bool ItemHidden = false;
    // The range's group and project, and those the rows were loaded for.
    int RangeGroupID = 0;
    int RangeProjectID = 0;
    int RowsGroupID = 0;
    int RowsProjectID = 0;
};

bool timeRowShown(const TimeRowFilter& AFilter);

// Whether a row draws the line between residents along its top: always on the top row
// shown, else unless the row above belongs to the same resident.
bool separatesResident(const QString& AResident, const QString& AResidentAbove, bool ATopShown);

} // namespace carerecords
