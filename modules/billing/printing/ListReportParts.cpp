/*
 * Places the shared parts of a billing list on its page and decides when its total row goes in. A
 * list first lays out its page and then adds its headings to the header band; the desklist
 * functions do both by passing fixed sizes to the general ones. TotalRow works later, while the
 * list runs, and needs a Reset before each run.
 */
#include "modules/billing/printing/ListReportParts.h"

#include "modules/billing/printing/ReportParts.h"

#include "framework/forms/reports/ZXRepList.h"

namespace billingreport {

void layOutListPage(TfrmZXRepAutoList& AList, const ListPage& APage)
{
    AList.ZXReport().pageSetup().orientation = APage.orientation;
    AList.qrbHeader->setHeight(APage.headerHeight);
    AList.qrlReportTitle->setRect(QRectF(0, 0, APage.titleWidth, 7));
    // Output time and page number are stacked at the right edge: with width 190, stampWidth 80 and
    // stampHeight 4.5 both start at 110, at tops 0 and 4.5.
    AList.qrlOutputDateTime->setRect(QRectF(APage.width - APage.stampWidth, 0, APage.stampWidth, APage.stampHeight));
    AList.qrlPage->setRect(QRectF(APage.width - APage.stampWidth, APage.stampHeight, APage.stampWidth, APage.stampHeight));
    AList.qrlSystemName->setRect(QRectF(APage.width - 90, 1, 90, 4));
    AList.qrcDetail->setHeight(APage.rowHeight);
}

void headings(report::Band& AHeader, const HeadingRow& ARow, std::span<const Heading> AColumns)
{
    box(AHeader, QStringLiteral("shpHeading"), 0, ARow.top, ARow.width, ARow.height, ARow.shade);
    // Taking the inset off twice keeps the caption centred in the shaded row.
    for (const Heading& heading : AColumns)
        label(AHeader, QLatin1String(heading.name), heading.left, ARow.top + ARow.inset, heading.width,
              ARow.height - 2 * ARow.inset, QString::fromUtf8(heading.caption), ARow.font, Qt::AlignHCenter | Qt::AlignVCenter);
}

bool TotalRow::Insert(bool AIsEnd, report::Band*& ABand, bool& AInsert)
{
    if (!AIsEnd || FPrinted)
        return false;
    // Set before the band is handed over, so a further call at the list's end answers false and
    // the list can finish.
    FPrinted = true;
    ABand = &FBand;
    AInsert = true;
    return true;
}

namespace desklist {

void layOutPage(TfrmZXRepAutoList& AList)
{
    layOutListPage(AList, {QPageLayout::Portrait, kWidth, kHeaderHeight, kRow, kWidth, 80, 4.5});
}

void headings(report::Band& AHeader, std::span<const Heading> AColumns)
{
    // The header's height less one row puts the headings flush with the header's foot, directly
    // above the first detail row.
    billingreport::headings(AHeader, {kHeaderHeight - kRow, kWidth, kRow, 0.4, QColor(210, 210, 210), gothic(9)}, AColumns);
}

report::Label& cell(report::Band& ABand, const QString& AName, qreal ALeft, qreal AWidth, Qt::Alignment AAlignment)
{
    return label(ABand, AName, ALeft, 0.4, AWidth, kRow - 0.8, QString(), gothic(9), AAlignment);
}

} // namespace desklist

} // namespace billingreport
