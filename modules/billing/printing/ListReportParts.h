#pragma once

// What the billing lists share around their rows: the page with its title, output
// time, page number and system name placed over the width, the shaded row of column
// headings at the foot of the header, and the one total row after the last row.

#include "framework/forms/reports/ZXRepBase.h"

#include "platform/report/Band.h"
#include "platform/report/Printables.h"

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

// The portrait lists of the billing desks (the issue targets, the balances): 190 mm
// wide under a header of 97 px whose last row holds the headings, rows of 21 px with
// each cell 0.4 mm inside its row, in 9 pt Gothic.
namespace desklist {

inline constexpr qreal kWidth = 190;
inline constexpr qreal kRow = ZXPixelsToMm(21);
inline constexpr qreal kHeaderHeight = ZXPixelsToMm(97);

void layOutPage(TfrmZXRepAutoList& AList);
void headings(report::Band& AHeader, std::span<const Heading> AColumns);
report::Label& cell(report::Band& ABand, const QString& AName, qreal ALeft, qreal AWidth, Qt::Alignment AAlignment);

} // namespace desklist

} // namespace billingreport
