#include "modules/billing/printing/ListReportParts.h"

#include "modules/billing/printing/ReportParts.h"

#include "framework/forms/reports/ZXRepList.h"

namespace billingreport {

void layOutListPage(TfrmZXRepAutoList& AList, const ListPage& APage)
{
    AList.ZXReport().pageSetup().orientation = APage.orientation;
    AList.qrbHeader->setHeight(APage.headerHeight);
    AList.qrlReportTitle->setRect(QRectF(0, 0, APage.titleWidth, 7));
    AList.qrlOutputDateTime->setRect(QRectF(APage.width - APage.stampWidth, 0, APage.stampWidth, APage.stampHeight));
    AList.qrlPage->setRect(QRectF(APage.width - APage.stampWidth, APage.stampHeight, APage.stampWidth, APage.stampHeight));
    AList.qrlSystemName->setRect(QRectF(APage.width - 90, 1, 90, 4));
    AList.qrcDetail->setHeight(APage.rowHeight);
}

void headings(report::Band& AHeader, const HeadingRow& ARow, std::span<const Heading> AColumns)
{
    box(AHeader, QStringLiteral("shpHeading"), 0, ARow.top, ARow.width, ARow.height, ARow.shade);
    for (const Heading& heading : AColumns)
        label(AHeader, QLatin1String(heading.name), heading.left, ARow.top + ARow.inset, heading.width,
              ARow.height - 2 * ARow.inset, QString::fromUtf8(heading.caption), ARow.font, Qt::AlignHCenter | Qt::AlignVCenter);
}

bool TotalRow::Insert(bool AIsEnd, report::Band*& ABand, bool& AInsert)
{
    if (!AIsEnd || FPrinted)
        return false;
    FPrinted = true;
    ABand = &FBand;
    AInsert = true;
    return true;
}

} // namespace billingreport
