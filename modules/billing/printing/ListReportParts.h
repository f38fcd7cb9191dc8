#pragma once

// What the billing lists share around their rows: the page with its title, output
// time, page number and system name placed over the width, the shaded row of column
// headings at the foot of the header, and the one total row after the last row.

#include "platform/report/Band.h"

#include <QColor>
#include <QFont>
#include <QPageLayout>

#include <span>

class TfrmZXRepAutoList;

namespace billingreport {

// How a list lays its page out, in mm: the title spans titleWidth from the left, the
// output time and the page number stand stampWidth wide at the right edge.
struct ListPage {
    QPageLayout::Orientation orientation;
    qreal width;
    qreal headerHeight;
    qreal rowHeight;
    qreal titleWidth;
    qreal stampWidth;
    qreal stampHeight;
};

void layOutListPage(TfrmZXRepAutoList& AList, const ListPage& APage);

// A column's heading: the label's name, its caption (UTF-8) and where it stands.
struct Heading {
    const char* name;
    const char* caption;
    qreal left;
    qreal width;
};

// How the headings' row looks: its top in the header, its size, the inset of each
// caption above and below, the shade behind it and the captions' face.
struct HeadingRow {
    qreal top;
    qreal width;
    qreal height;
    qreal inset;
    QColor shade;
    QFont font;
};

void headings(report::Band& AHeader, const HeadingRow& ARow, std::span<const Heading> AColumns);

// The total row a list inserts once, after its last row.
class TotalRow {
public:
    explicit TotalRow(report::Band& ABand) : FBand(ABand) {}

    // Before a run of the list.
    void Reset() { FPrinted = false; }
    // At the list's end the first time: hands the band to insert and answers true, so
    // the caller fills its totals; else false and nothing changes.
    bool Insert(bool AIsEnd, report::Band*& ABand, bool& AInsert);

private:
    report::Band& FBand;
    bool FPrinted = false;
};

} // namespace billingreport
