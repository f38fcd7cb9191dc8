#pragma once

// The chart of the record-history screen: at most two items of one resident's loaded
// records, the first on the left value axis and the second on the right, one equally
// spaced x position per record time. A one-value item is a line of labelled points; a
// two-value item is a hatched rectangle per record from its second to its first value.

#include "platform/report/Chart.h"

#include <QString>
#include <QStringList>

#include <vector>

class TZBCareKiroku;
class TZBCKKomoku;
class TZXHanyoKomoku;

namespace carerecords {

// A charted item: its ID, name and general item (colour, value count, axis range and
// step). Without a general item it cannot be charted.
struct GraphItem {
    QString itemID;
    QString name;
    const TZXHanyoKomoku* general = nullptr;
};

// Input components whose values can be charted.
bool isGraphableComponent(int AComponentID);

// "yyyymmddhhmm" of a record: its date and time, or for a record without a time its
// date with the time of day it was registered.
QString recordTimeKey(const TZBCareKiroku& ARecord);

class RecordHistoryChart {
public:
    // AItems: the charted items in order (at most two are used); ARecords: the loaded
    // records, not owned, kept only for the call to describe; AResidentID with or
    // without its padding.
    RecordHistoryChart(std::vector<GraphItem> AItems, std::vector<const TZBCareKiroku*> ARecords,
                       QString AResidentID);

    // The series keys: per item with a recorded value, "ID,TRUE,0" and "ID,TRUE,1" for
    // a two-value item, else "ID,FALSE,0".
    QStringList seriesKeys() const;
    // The sorted, distinct time keys of the charted items' records.
    QStringList timeKeys() const;

    // Describes the chart for a plot APlotWidth pixels wide (bar widths are 8 pixels).
    report::ChartDescription describe(double APlotWidth) const;

private:
    const GraphItem* itemOf(const QString& AItemID) const;
    bool hasValue(const GraphItem& AItem) const;
    bool isTwoValue(const GraphItem& AItem) const;
    bool recordOf(const TZBCareKiroku& ARecord, const GraphItem& AItem) const;

    std::vector<GraphItem> FItems;
    std::vector<const TZBCareKiroku*> FRecords;
    QString FResidentID;
};

} // namespace carerecords
