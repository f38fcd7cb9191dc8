/*
 * Supplies the hourly part of the resident workbook: the period of one day, the aggregation by
 * hour and the 24 cells of each item row. The base class loads the records through SetPeriod,
 * calls Summarise, then asks CellField for columns 4 to 27. Most modes read the finished hourly
 * summary, while mode 4 goes back to the loaded records.
 */
#include "modules/care/reports/workbooks/ZBCKRiyosyaDayExcelPrint.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuSyukei.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/office/TemplateWorkbook.h"

#include <cmath>

namespace {

constexpr int kFirstHourColumn = 4;
constexpr int kLastColumn = 27; // AA

} // namespace

TCKRiyosyaDayExcelRep::TCKRiyosyaDayExcelRep()
    : TCKRiyosyaExcelRepBase(careworkbook::ChartAxis::Hours), FKikan(std::make_unique<TZXDateTimeRange>())
{
}

TCKRiyosyaDayExcelRep::~TCKRiyosyaDayExcelRep() = default;

void TCKRiyosyaDayExcelRep::SetPeriod(TZBCareKirokuView& AView) const
{
    // The whole day, so that a record without a time of day is read too.
    AView.CKirokuDate()->SetDate(FKikan->From()->DateOnly());
}

// Keeps the times of day, which the chart over hours receives; the base cuts them off itself where
// it needs whole days.
std::pair<rtl::TDateTime, rtl::TDateTime> TCKRiyosyaDayExcelRep::Period() const
{
    return {FKikan->From()->GetDateTime(), FKikan->To()->GetDateTime()};
}

bool TCKRiyosyaDayExcelRep::Summarise(carerecords::TZBCareKirokuSyukeiView& ASummary, TZBCareKirokuView& AView,
                                      const TZXReportDispEnv& AEnv)
{
    ASummary.CRiyosyaID()->Assign(Riyosya());
    return ASummary.CalcSyukeiByHour(AView, *AEnv.CareKirokuPrintKomokuList());
}

// The start is printed with its own time, but the end shows its date with a literal "24:00", since
// the range stops at 23:59.
void TCKRiyosyaDayExcelRep::WriteHeading(office::TemplateSheet& ASheet, const TZXBasic&)
{
    const auto [from, to] = Period();
    ASheet.setText(QStringLiteral("F4"),
                   QStringLiteral("記録期間： ")
                       + rtl::formatDateTime(QStringLiteral("gg e \"年\" m \"月\" d \"日\" hh:nn"), from)
                       + QStringLiteral("～")
                       + rtl::formatDateTime(QStringLiteral("gg e \"年\" m \"月\" d \"日 24:00\""), to));
}

QString TCKRiyosyaDayExcelRep::CellField(office::TemplateSheet& ASheet, const Cell& ACell)
{
    const office::CellRange cell{{ACell.row - 1, ACell.column - 1}, {ACell.row - 1, ACell.column - 1}};
    // Set while the line is still being built, so the cell already has the text format when the
    // paste fills it.
    ASheet.setNumberFormat(cell, QStringLiteral("@"));
    ASheet.setAlignment(cell, office::HorizontalAlignment::Center, std::nullopt);
    // Column 4 is hour 0 and column 27 hour 23. Hour 13 asks the summary for 1300 to 1359.
    const int hour = ACell.column - kFirstHourColumn;
    const int itemID = ACell.item->CKKomokuID()->Number();
    const int mode = ACell.printItem->SyukeiJyoken()->Number();
    if (mode != 4)
        return careworkbook::summaryField(Summary().GetSyukeiByTime(hour * 100, hour * 100 + 59, itemID), *ACell.item);
    // Every record of the item in the hour, as the listing of the summary takes them,
    // with a record without a time under hour 0.
    std::vector<careworkbook::ListedValue> values;
    for (const TZBCareKiroku* record : carereport::recordsInTimeOrder(Records())) {
        // A time of 930 falls under hour 9. A missing time is negative, and max lifts it to 0.
        const int time = record->KirokuTime()->Value();
        if (record->Riyosya()->RiyosyaID() != Riyosya()->RiyosyaID() || record->CKKomokuID()->Number() != itemID
            || std::max(time, 0) / 100 != hour)
            continue;
        values.push_back({ACell.item->DispText(record), QString()});
    }
    return careworkbook::quotedField(careworkbook::listedValues(values, false));
}

careworkbook::RowFrame TCKRiyosyaDayExcelRep::Frame() const
{
    // Number, title with graph mark, and hours form the blocks 1, 2 to 3 and 4 to 27. Centring is
    // left off because CellField centres each hour cell.
    return {kLastColumn, 1, {1, 2, kFirstHourColumn}, 1};
}
