/*
 * Writes one day's check workbook with a row per resident and a column per chosen print item.
 * WriteData loads the day's records, the item master and the display environment, fills the
 * heading, lets ColumnsSet choose the columns and then has CellText produce each cell. Two stores
 * feed the cells: FRecordsOf holds the records of all residents by resident and item, while
 * FSummary holds the aggregation of just the resident being written and is refilled for each row.
 * The steps depend on this order, since the columns need both the master and the environment.
 */
#include "modules/care/reports/workbooks/ZBCKRiyosyaVitalCheckExcelPrint.h"

#include "modules/care/reports/MatrixCells.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuSyukei.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/office/TemplateWorkbook.h"

#include <QLocale>

#include <cmath>

namespace {

const QString kFontName = QStringLiteral("ＭＳ Ｐ明朝");
// Rows and columns are counted from 1: residents start in row 7, columns 1 and 2 take the number
// or room and the name, and items start at column 3 (C).
constexpr int kFirstRow = 7;
constexpr int kFirstValueColumn = 3;
constexpr int kLastFramedColumn = 22;

// Converts coordinates counted from 1 into the zero-based address: at(5, 3) is {4, 2}, the cell
// C5.
office::CellAddress at(int ARow, int AColumn)
{
    return {ARow - 1, AColumn - 1};
}

// An empty value stays empty, so no cell shows a unit alone; "36.5" with "℃" becomes "36.5 ℃".
QString withUnit(const QString& AText, const QString& AUnit)
{
    return AUnit.isEmpty() || AText.isEmpty() ? AText : AText + QLatin1Char(' ') + AUnit;
}

} // namespace

TCKRiyosyaVitalCheckExcelRep::TCKRiyosyaVitalCheckExcelRep()
    : FOpenKey(std::make_unique<TZXOpenKey>())
    , FReportDate(std::make_unique<TZXDate>())
    , FRecords(std::make_unique<TZBCareKirokuView>())
    , FSummary(std::make_unique<carerecords::TZBCareKirokuSyukeiView>())
{
}

TCKRiyosyaVitalCheckExcelRep::~TCKRiyosyaVitalCheckExcelRep() = default;

// Chooses the columns and writes their heads in rows 5 and 6. It works on the environment's own
// print item list and removes entries from it, so the list is shorter afterwards.
void TCKRiyosyaVitalCheckExcelRep::ColumnsSet(office::TemplateSheet& ASheet, const QStringList& AFilter)
{
    // Cleared before any early return, so a failure leaves no columns and WriteData stops at its
    // empty check.
    FColumns.clear();
    auto* env = dynamic_cast<TZXReportDispEnv*>(ReportEnv());
    if (env == nullptr)
        return;
    const int groupID = FOpenKey->ZXUnyoGroupID()->Number();
    const int projectID = FOpenKey->ZXUnyoProjectID()->Number();
    const rtl::TDateTime day = std::floor(FReportDate->Date());
    const std::optional<QString> recordedText = TZBCareKirokuView::GetKirokuKomokuIDList(groupID, projectID, day, day, {});
    if (!recordedText)
        return; // unread records are not "nothing recorded": no columns, nothing written
    const QStringList recorded = recordedText->split(QLatin1Char(','), Qt::SkipEmptyParts);
    TZXList& printItems = *env->CareKirokuPrintKomokuList();
    // The index advances only in the branches that keep the entry. After a deletion the next entry
    // moves into the same place: with A, B, C and B deleted at index 1, C is then read at index 1.
    for (int index = 0; index < printItems.Count() && int(FColumns.size()) < kVitalCheckColumns;) {
        const auto* print = static_cast<const TZXCareKirokuPrintKomoku*>(printItems.Items(index));
        const int itemID = print->KomokuID()->Number();
        // An item outside the role's filter is passed over but stays in the list, unlike an
        // unrecorded one.
        if (!careworkbook::roleKeeps(AFilter, itemID)) {
            ++index;
            continue;
        }
        // An item the master does not know still takes up a column: it gets no head, and CellText
        // leaves its cells blank.
        const TZBCKKomoku* item = FSummary->CareKirokuM()->GetCKKomoku(projectID, itemID);
        if (item != nullptr && !recorded.contains(QString::number(itemID))) {
            // An item without records on the day leaves the workbook.
            printItems.Delete(index);
            continue;
        }
        // Taken before the push_back below, so the first kept item gets column 3 and the second
        // column 4.
        const int column = kFirstValueColumn + int(FColumns.size());
        if (item != nullptr) {
            ASheet.setText(at(5, column), item->CKKomokuName()->Text());
            ASheet.setText(at(6, column), carereport::modeLabel(print->SyukeiJyoken()->Number()));
        }
        // Both pointers are borrowed, from the environment's list and from the master in FSummary,
        // so those must stay loaded while FColumns is in use.
        FColumns.push_back({print, item});
        ++index;
    }
}

// Only the mode that lists every record looks at ARiyosyaID. The others read FSummary, so the
// caller must have aggregated this resident's records just before.
QString TCKRiyosyaVitalCheckExcelRep::CellText(const Column& AColumn, const QString& ARiyosyaID) const
{
    if (AColumn.item == nullptr)
        return QString();
    const TZBCKKomoku& item = *AColumn.item;
    const int itemID = item.CKKomokuID()->Number();
    const int mode = AColumn.printItem->SyukeiJyoken()->Number();
    const QString unit = FUnits.Of(item);
    if (mode == carereport::sjEvery) {
        const auto found = FRecordsOf.find({ARiyosyaID, itemID});
        if (found == FRecordsOf.end())
            return QString();
        // The day's records as the aggregation leaves them, the newest first, each
        // formatted with its unit.
        QStringList values;
        // The vector was filled in time order, so walking it backwards puts records of 8:00, 12:00
        // and 18:00 in the order 18:00, 12:00, 8:00.
        for (auto record = found->second.rbegin(); record != found->second.rend(); ++record)
            values << item.DispText(*record, unit);
        return carereport::numberedValues(values);
    }
    const carerecords::TZBCareKirokuSyukei* entry = FSummary->GetSyukei(itemID, FReportDate->Date(), mode);
    if (entry == nullptr)
        return QString();
    switch (entry->SyukeiJyoken()->Number()) {
    case carereport::sjTotal:
        // Fifteen significant digits hide binary rounding, so a sum of 0.1 and 0.2 prints as 0.3,
        // and the C locale keeps the decimal point independent of the machine's settings.
        return withUnit(QLocale::c().toString(entry->TotalValue()->Value(), 'g', 15), unit);
    case carereport::sjCount:
        // Without a count the cell stays empty rather than showing a bare "回".
        return entry->KirokuKaisuText()->Text().isEmpty() ? QString() : entry->KirokuKaisuText()->Text() + QStringLiteral("回");
    case carereport::sjLast:
    case carereport::sjFirst:
        return withUnit(item.DispText(entry), unit);
    default:
        return QString();
    }
}

void TCKRiyosyaVitalCheckExcelRep::WriteData(TObject* ATarget)
{
    auto* target = dynamic_cast<TZBRiyoRirekiView*>(ATarget);
    office::TemplateSheet* sheet = WorkSheet();
    if (target == nullptr || sheet == nullptr)
        return;
    // The first parameter is the room group's ID as text, empty for all residents; the second is
    // the role's item IDs as comma text. QStringList::value gives an empty string for a missing
    // entry.
    const QString roomGroupText = ParamStrings.value(0);
    const QStringList filter = ParamStrings.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int groupID = FOpenKey->ZXUnyoGroupID()->Number();
    const int projectID = FOpenKey->ZXUnyoProjectID()->Number();

    FRecords->CUnyoID()->SetNumber(groupID);
    FRecords->CUnyoProjectID()->SetNumber(projectID);
    FRecords->CKirokuDate()->SetDate(FReportDate->Date());
    FRecords->CIsNotLoadState()->SetValue(true);
    FRecords->CIsNotLoadFile()->SetValue(true);
    // A failed load ends the run before anything is written to the sheet.
    if (!FRecords->LoadFromDB())
        return;
    std::vector<TZBRiyoRireki*> residents;
    for (int index = 0; index < target->RiyoRirekiList()->Count(); ++index) {
        TZBRiyoRireki* line = target->Line(index);
        // With a room group chosen, residents without a group are left out as well.
        if (roomGroupText.isEmpty()
            || (!line->RoomGroupID()->IsNull() && line->RoomGroupID()->Number() == roomGroupText.toInt()))
            residents.push_back(line);
    }
    // Fills the item master inside FSummary, from which ColumnsSet and CellText take their items
    // and units.
    if (!carereport::loadItemMaster(*FSummary, *FOpenKey) || !FUnits.Load())
        return;
    // Has to come before ColumnsSet, which reads the print items from this environment.
    LoadReportEnv(target->ZXOpenKey(), TZXReportDispEnv::staticClass());

    FUnit.Load(*FOpenKey);
    const TZXUnyoProject* project = FUnit.Project();
    if (project != nullptr)
        if (const TZXUnyoReport* entry = project->FindUnyoReport(target->ZXOpenKey()->ZXUnyoReportID()->Number()))
            sheet->setText(QStringLiteral("A1"), entry->UnyoReportName()->Text());
    sheet->setText(QStringLiteral("A3"),
                   QStringLiteral("記録日:") + (FReportDate->IsNull() ? QString() : FReportDate->WarekiString()));
    const TZXUnyoRoomGroup* roomGroup =
        roomGroupText.isEmpty() || project == nullptr ? nullptr : project->FindRoomGroup(roomGroupText.toInt());
    if (roomGroup != nullptr) {
        sheet->setText(QStringLiteral("F3"), roomGroup->RoomGroupName()->Text());
        sheet->setFont({at(3, 1), at(3, kLastFramedColumn)}, kFontName, 11);
    } else {
        // Without a room group E3 and F3 are blanked, so no template text for it remains.
        sheet->clear({at(3, 5), at(3, 6)});
    }
    if (FUnit.RoomDisplay()) {
        sheet->setText(QStringLiteral("A5"), QStringLiteral("居室"));
        sheet->setFont({at(5, 1), at(5, 1)}, QString(), 9);
    } else {
        sheet->setText(QStringLiteral("A5"), QStringLiteral("NO"));
    }
    carereport::sortResidents(residents, FUnit.SortsByRoom(SortCode));
    ColumnsSet(*sheet, filter);
    // With no columns the sheet keeps its heading but gets no resident rows. The check also covers
    // a missing environment, as ColumnsSet then leaves FColumns empty, so the dereference further
    // down relies on it.
    if (FColumns.empty())
        return;

    FRecordsOf.clear();
    // The records are visited in time order, so each resident's list per item is in time order
    // too, which CellText relies on. The lists hold pointers into FRecords.
    for (const TZBCareKiroku* record : carereport::recordsInTimeOrder(*FRecords))
        FRecordsOf[{record->Riyosya()->RiyosyaID(), record->CKKomokuID()->Number()}].push_back(record);
    const carereport::ResidentViews views(*FRecords);
    const auto& env = *dynamic_cast<TZXReportDispEnv*>(ReportEnv());
    int row = kFirstRow;
    for (const TZBRiyoRireki* resident : residents) {
        const TZXRiyosyaID& id = *resident->ZXOpenKey()->ZXRiyosyaID();
        // The running number comes from the row: row 7 gives 1, row 9 gives 3.
        sheet->setText(at(row, 1), FUnit.RoomDisplay() ? resident->RoomName()->Text() : QString::number(row - kFirstRow + 1));
        sheet->setAlignment({at(row, 1), at(row, 1)}, office::HorizontalAlignment::Center, std::nullopt);
        sheet->setText(at(row, 2), id.RiyosyaName());
        // Emptied even for a resident without records; otherwise the previous resident's totals
        // would appear in this row.
        FSummary->CareKirokuSyukeiList()->Clear();
        if (TZBCareKirokuView* records = views.Of(id.RiyosyaID()))
            FSummary->CalcSyukei(*records, env);
        for (std::size_t n = 0; n < FColumns.size(); ++n) {
            const int column = kFirstValueColumn + int(n);
            const office::CellRange cell{at(row, column), at(row, column)};
            // One listing column changes font size and wrapping for the whole framed row, A to V,
            // not just for its own cell.
            if (FColumns[n].printItem->SyukeiJyoken()->Number() == carereport::sjEvery) {
                sheet->setAlignment(cell, office::HorizontalAlignment::Center, std::nullopt);
                sheet->setFont({at(row, 1), at(row, kLastFramedColumn)}, kFontName, 8);
                sheet->setWrapText({at(row, 1), at(row, kLastFramedColumn)}, true);
            }
            const QString text = CellText(FColumns[n], id.RiyosyaID());
            if (!text.isEmpty())
                sheet->setText(cell.first, text);
        }
        ++row;
    }
    // Without residents row is still 7, and the frame would run backwards from row 7 to row 6.
    if (row > kFirstRow)
        sheet->setBorders({at(kFirstRow, 1), at(row - 1, kLastFramedColumn)}, office::EdgeAll, office::BorderStyle::Thin);
    sheet->selectCell({0, 0});
}
