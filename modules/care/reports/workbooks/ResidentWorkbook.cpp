/*
 * Fills the template sheet for one resident: headings first, then a table with one row per print
 * item. WriteData drives every step and stops without a message as soon as a load or the
 * aggregation fails. Records are read once and summed up by the workbook class; the summary view
 * also holds the item master that hiding, chart and rows look items up in. The display
 * environment's print list is shortened in place before the chart and the table read it. Cells are
 * gathered as tab-separated text and pasted in one go at the end.
 */
#include "modules/care/reports/workbooks/ResidentWorkbook.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuSyukei.h"

#include "framework/business/recipients/ZBRiyosyaA.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/office/TemplateWorkbook.h"

#include <cmath>

TCKRiyosyaExcelRepBase::TCKRiyosyaExcelRepBase(careworkbook::ChartAxis AAxis)
    : FRiyosya(std::make_unique<TZXRiyosyaID>())
    , FOpenKey(std::make_unique<TZXOpenKey>())
    , FPerson(std::make_unique<TZBRiyosyaA>())
    , FChart(AAxis)
    , FRecords(std::make_unique<TZBCareKirokuView>())
    , FSummary(std::make_unique<carerecords::TZBCareKirokuSyukeiView>())
{
}

// Defaulted here, where the classes held by the unique pointers are complete; the header only
// declares them.
TCKRiyosyaExcelRepBase::~TCKRiyosyaExcelRepBase() = default;

// The order of the steps matters: the period and the resident must be set before the load, the
// records loaded before they are summed up, and the person read before WriteHeading, which may ask
// for Person().
void TCKRiyosyaExcelRepBase::WriteData(TObject* ATarget)
{
    auto* target = dynamic_cast<TZXBasic*>(ATarget);
    office::TemplateSheet* sheet = WorkSheet();
    if (target == nullptr || sheet == nullptr)
        return;
    const TZXOpenKey& targetKey = *target->ZXOpenKey();
    // The target's key is used here because it names the chosen report; FOpenKey supplies group,
    // project and operation type.
    LoadReportEnv(&targetKey, TZXReportDispEnv::staticClass());
    auto* env = dynamic_cast<TZXReportDispEnv*>(ReportEnv());
    if (env == nullptr)
        return;
    // With no parameter string, value(0) is empty and so is the filter, which roleKeeps takes as
    // "keep every item".
    FRoleFilter = ParamStrings.value(0).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int groupID = FOpenKey->ZXUnyoGroupID()->Number();
    const int projectID = FOpenKey->ZXUnyoProjectID()->Number();
    FUnit.Load(*FOpenKey, FOpenKey->ZXUnyoTypeID()->IsNull() ? -1 : FOpenKey->ZXUnyoTypeID()->Number());
    if (!FUnits.Load() || !carereport::loadItemMaster(*FSummary, *FOpenKey))
        return;

    FRecords->CUnyoID()->SetNumber(groupID);
    FRecords->CUnyoProjectID()->SetNumber(projectID);
    FRecords->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(groupID);
    FRecords->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(projectID);
    FRecords->CRiyosya()->Assign(FRiyosya.get());
    FRecords->CIsNotLoadState()->SetValue(true);
    FRecords->CIsNotLoadFile()->SetValue(true);
    SetPeriod(*FRecords);
    if (!FRecords->LoadFromDB())
        return;
    FSummary->ZXOpenKey()->Assign(&targetKey);
    FSummary->CareKirokuSyukeiList()->Clear();
    // Runs on the full print list, before HideItems shortens it, so items hidden later are summed
    // up too but get no row.
    if (!Summarise(*FSummary, *FRecords, *env))
        return;

    // A2 keeps the template's text when the project or the report entry is not found.
    if (const TZXUnyoProject* project = FUnit.Project())
        if (const TZXUnyoReport* entry = project->FindUnyoReport(targetKey.ZXUnyoReportID()->Number()))
            sheet->setText(QStringLiteral("A2"), entry->UnyoReportName()->Text());
    FPerson->ZXOpenKey()->ZXRiyosyaID()->Assign(FRiyosya.get());
    if (!FPerson->LoadFromDB())
        return;
    sheet->setText(QStringLiteral("A4"),
                   QStringLiteral("利用者名： ") + FPerson->PersonName()->GetFullName(0) + QStringLiteral(" 様"));
    WriteHeading(*sheet, *target);

    TZXList& printItems = *env->CareKirokuPrintKomokuList();
    HideItems(printItems);
    // Must come before the row numbers are fixed: it decides whether the table moves down by
    // kChartRows, and it can still withdraw the chart when there is nothing to draw.
    ChartSet(*env);
    const int shift = FChartFlag ? careworkbook::kChartRows : 0;
    FHeaderRow = HeaderRow() + shift;
    const int firstRow = FirstRow() + shift;
    WriteColumnHeads(*sheet, FHeaderRow);

    const careworkbook::RowFrame frame = Frame();
    QStringList lines;
    int row = firstRow;
    int lastItemRow = 0;
    for (int index = 0; index < printItems.Count(); ++index) {
        const auto* print = static_cast<const TZXCareKirokuPrintKomoku*>(printItems.Items(index));
        const int itemID = print->KomokuID()->Number();
        // A skipped item does not advance the row, so the table has no gaps and the numbers in
        // column A stay consecutive.
        if (!careworkbook::roleKeeps(FRoleFilter, itemID))
            continue;
        const TZBCKKomoku* item = FSummary->CareKirokuM()->GetCKKomoku(projectID, itemID);
        if (item == nullptr)
            continue;
        QStringList fields{QString::number(lines.size() + 1), careworkbook::itemTitle(*item, FUnits.NameOf(*item)),
                           print->GraphDispKbn()->Number() == 2 ? QStringLiteral("*") : QString()};
        // Columns 1 to 3 hold number, title and graph mark, so the unit columns start at 4; with
        // 24 units they run from 4 to 27.
        for (int column = 4; column < 4 + ColumnCount(); ++column)
            fields << CellField(*sheet, {row, column, print, item});
        lines << fields.join(QLatin1Char('\t'));
        // Stays 0 when the last print item was skipped; the check against firstRow below then
        // passes over it. With items 1 to 3 from row 7 and the third filtered out, only row 8 gets
        // the continuous line.
        if (index + 1 == printItems.Count())
            lastItemRow = row;
        ++row;
    }
    // Dotted between the item rows, continuous under the last print item's row and the
    // last row written.
    careworkbook::formatItemRows(*sheet, firstRow, row - 1, frame);
    careworkbook::setRowBottoms(*sheet, firstRow, row - 1, frame.bottomFrom, frame, true);
    for (const int solid : {lastItemRow, row - 1})
        if (solid >= firstRow)
            careworkbook::setRowBottoms(*sheet, solid, solid, frame.bottomFrom, frame, false);
    careworkbook::pasteRows(*sheet, firstRow, lines, printItems.Count());
}

// Flags the master's items for the period's days, then takes the flagged ones off the print list.
// The times are cut off with floor, so a period ending at 23:59 still counts as that same day. An
// item unknown to the master stays in the list here; the row loop skips it.
void TCKRiyosyaExcelRepBase::HideItems(TZXList& APrintItems) const
{
    const auto [from, to] = Period();
    TZBCareKirokuM& master = *FSummary->CareKirokuM();
    TZBCareKirokuView::pSetNoKirokuFlag(master, FOpenKey->ZXUnyoGroupID()->Number(),
                                        FOpenKey->ZXUnyoProjectID()->Number(), std::floor(from), std::floor(to));
    const int projectID = FOpenKey->ZXUnyoProjectID()->Number();
    // Backwards, because a deletion moves the later items up and a forward loop would pass over
    // the next one.
    for (int index = APrintItems.Count() - 1; index >= 0; --index) {
        const auto* print = static_cast<const TZXCareKirokuPrintKomoku*>(APrintItems.Items(index));
        const TZBCKKomoku* item = master.GetCKKomoku(projectID, print->KomokuID()->Number());
        if (item != nullptr && item->V_IsNotDisp()->Value())
            APrintItems.Delete(index);
    }
}

// Draws the chart only when a print item that the role keeps has graph setting 2. FChartFlag is
// true afterwards only if MakeGraphData also gave rows, so the table is moved down for a real
// chart alone.
void TCKRiyosyaExcelRepBase::ChartSet(TZXReportDispEnv& AEnv)
{
    FChartFlag = false;
    const TZXList& printItems = *AEnv.CareKirokuPrintKomokuList();
    for (int index = 0; index < printItems.Count() && !FChartFlag; ++index) {
        const auto* print = static_cast<const TZXCareKirokuPrintKomoku*>(printItems.Items(index));
        FChartFlag = careworkbook::roleKeeps(FRoleFilter, print->KomokuID()->Number()) && print->GraphDispKbn()->Number() == 2;
    }
    if (!FChartFlag)
        return;
    office::TemplateWorkbook& book = *WorkBook();
    office::TemplateSheet& main = *WorkSheet();
    // The chart's figures go on a sheet of their own, which stays in the workbook because the
    // chart is made from it; it is hidden at the end, whether or not a chart was drawn.
    const int dataIndex = book.addSheet();
    book.selectSheet(0);
    office::TemplateSheet& data = book.sheet(dataIndex);
    const auto [from, to] = Period();
    FChart.MakeGraphData(data, {&printItems, &FRoleFilter, FSummary->CareKirokuM(), FOpenKey->ZXUnyoProjectID()->Number(),
                                FSummary.get()},
                         from, to);
    if (FChart.GraphRows().isEmpty())
        FChartFlag = false;
    else
        FChart.MakeGraph(main, data);
    book.setSheetHidden(dataIndex, true);
    book.selectSheet(0);
    main.selectCell({0, 0});
}
