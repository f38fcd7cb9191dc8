/*
 * Writes one block of rows per resident, a row per print item and a column per hour. The records
 * of all residents are loaded once and split by resident; a single summary view is then refilled
 * for one resident after another. FSummary and FEntries therefore describe the current resident
 * only, and HourField must be called before the next one is taken up. The print items come from
 * the report's display environment or from a care-record set, cut down to those recorded on the
 * day. Lines are collected for all residents and pasted together at the end.
 */
#include "modules/care/reports/workbooks/ZBCKRiyosyaJikeiretuExcelPrint.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuPTN.h"
#include "modules/care/common/ZBCareKirokuSyukei.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/office/TemplateWorkbook.h"

#include <cmath>

namespace {

constexpr int kFirstRow = 7;
constexpr int kFirstHourColumn = 4;
// First hour column plus 24 hours less one: 4 + 24 - 1 = 27.
constexpr int kLastColumn = 27; // AA
constexpr int kHours = 24;
// The aggregation mode that lists the hour's entries one by one instead of giving one summary
// value.
constexpr int kEveryRecord = 4;

// Takes a row and columns counted from 1: (6, 1, 1) is the single cell A6.
office::CellRange rowRange(int ARow, int AFrom, int ATo)
{
    return {{ARow - 1, AFrom - 1}, {ARow - 1, ATo - 1}};
}

} // namespace

TCKRiyosyaJikeiretuExcelPrintRep::TCKRiyosyaJikeiretuExcelPrintRep()
    : FWindow(std::make_unique<TZXDateTimeRange>())
    , FOpenKey(std::make_unique<TZXOpenKey>())
    , FPTNID(std::make_unique<TZXNumber>())
    , FRecords(std::make_unique<TZBCareKirokuView>())
    , FSummary(std::make_unique<carerecords::TZBCareKirokuSyukeiView>())
{
}

TCKRiyosyaJikeiretuExcelPrintRep::~TCKRiyosyaJikeiretuExcelPrintRep() = default;

// Fills AItems and writes the report's title to A2. False means that something could not be read;
// true with an empty list means that there is nothing to print. WriteData writes no table in
// either case, so the difference matters only to a caller that looks at the result.
bool TCKRiyosyaJikeiretuExcelPrintRep::PrintItemsSet(const TZBRiyoRirekiView& ATarget, TZXList& AItems,
                                                     office::TemplateSheet& ASheet)
{
    const TZXOpenKey& key = *ATarget.ZXOpenKey();
    const int groupID = FOpenKey->ZXUnyoGroupID()->Number();
    const int projectID = FOpenKey->ZXUnyoProjectID()->Number();
    const TZXUnyoProject* project = FUnit.Project();
    const TZXUnyoReport* entry = project != nullptr ? project->FindUnyoReport(key.ZXUnyoReportID()->Number()) : nullptr;
    if (entry == nullptr)
        return true;
    // The items recorded on the day; the others leave the workbook.
    const rtl::TDateTime day = std::floor(ATarget.CKijunDate()->Date());
    const std::optional<QString> recordedText = TZBCareKirokuView::GetKirokuKomokuIDList(groupID, projectID, day, day, {});
    if (!recordedText)
        return false; // unread records are not "nothing recorded"
    const QStringList recorded = recordedText->split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QStringList filter = ParamStrings.value(0).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // An item must pass both tests: with the role's items 3 and 7 and the recorded items 7 and 9,
    // only 7 is printed. An empty role filter leaves the recorded items alone to decide.
    const auto takes = [&](int AKomokuID) {
        return careworkbook::roleKeeps(filter, AKomokuID) && recorded.contains(QString::number(AKomokuID));
    };
    // Two sources for the items: the display environment, whose entries bring their own
    // aggregation mode, or the chosen care-record set.
    if (entry->ReportID()->Number() != kCareKirokuSetReportID) {
        LoadReportEnv(&key, TZXReportDispEnv::staticClass());
        const auto* env = dynamic_cast<const TZXReportDispEnv*>(ReportEnv());
        if (env == nullptr)
            return false;
        ASheet.setText(QStringLiteral("A2"), entry->UnyoReportName()->Text());
        const TZXList& printItems = *env->CareKirokuPrintKomokuList();
        for (int index = 0; index < printItems.Count(); ++index) {
            const auto* print = static_cast<const TZXCareKirokuPrintKomoku*>(printItems.Items(index));
            if (takes(print->KomokuID()->Number()))
                AItems.ZXAdd()->Assign(print);
        }
        return true;
    }
    // No set chosen: the list stays empty and no table is written.
    if (FPTNID->IsNull())
        return true;
    TZBCareKirokuPTN set;
    set.ZXOpenKey()->Assign(FOpenKey.get());
    set.PTNID()->SetNumber(FPTNID->Number());
    if (!set.LoadFromDB())
        return false;
    for (int index = 0; index < set.CKPTNKomokuList()->Count(); ++index) {
        const int itemID = set.CKPTNKomoku(index)->CKKomokuID()->Number();
        if (!takes(itemID))
            continue;
        auto* print = static_cast<TZXCareKirokuPrintKomoku*>(AItems.ZXAdd());
        print->KomokuID()->SetNumber(itemID);
        // Only item IDs are taken from the set, so the mode has to be given here; without it
        // HourField would have no mode to go by.
        print->SyukeiJyoken()->SetNumber(kEveryRecord);
    }
    ASheet.setText(QStringLiteral("A2"), set.PTNName()->Text());
    return true;
}

// Gives the field of one hour from the state of the current resident. Mode 4 gathers the matching
// entries from FEntries, whose time order decides their numbers; the other modes look up the
// summary for the hour's range, such as 900 to 959 for hour 9. A mode outside 1 to 5 leaves the
// cell empty.
QString TCKRiyosyaJikeiretuExcelPrintRep::HourField(const QString& ARiyosyaID, const TZXCareKirokuPrintKomoku& APrint,
                                                    const TZBCKKomoku& AItem, int AHour) const
{
    const int itemID = AItem.CKKomokuID()->Number();
    const int mode = APrint.SyukeiJyoken()->Number();
    if (mode == kEveryRecord) {
        std::vector<careworkbook::ListedValue> values;
        for (const carerecords::TZBCareKirokuSyukei* entry : FEntries)
            if (entry->CKKomokuID()->Number() == itemID && entry->Riyosya()->RiyosyaID() == ARiyosyaID
                && std::max(careworkbook::entryTime(*entry), 0) / 100 == AHour)
                values.push_back({AItem.DispText(entry), QString()});
        return values.empty() ? QString() : careworkbook::quotedField(careworkbook::listedValues(values, false));
    }
    if (mode < 1 || mode > 5)
        return QString();
    return careworkbook::summaryField(FSummary->GetSyukeiByRiyosyaTime(ARiyosyaID, AHour * 100, AHour * 100 + 59, itemID),
                                      AItem);
}

// The item master must be loaded before the print items are matched with it, and the records
// before they are split by resident. Each failed load ends the method before any item row is
// written.
void TCKRiyosyaJikeiretuExcelPrintRep::WriteData(TObject* ATarget)
{
    auto* target = dynamic_cast<TZBRiyoRirekiView*>(ATarget);
    office::TemplateSheet* sheet = WorkSheet();
    if (target == nullptr || sheet == nullptr)
        return;
    const int groupID = FOpenKey->ZXUnyoGroupID()->Number();
    const int projectID = FOpenKey->ZXUnyoProjectID()->Number();
    FUnit.Load(*FOpenKey);
    if (!carereport::loadItemMaster(*FSummary, *FOpenKey) || !FUnits.Load())
        return;
    // With LoadFlag off, the records already held by FRecords are used as they are.
    if (LoadFlag) {
        FRecords->CUnyoID()->SetNumber(groupID);
        FRecords->CUnyoProjectID()->SetNumber(projectID);
        FRecords->CKirokuDateTimeRange()->Assign(FWindow.get());
        FRecords->CIsNotLoadState()->SetValue(true);
        FRecords->CIsNotLoadFile()->SetValue(true);
        if (!FRecords->LoadFromDB())
            return;
    }
    // The heading of column A has to agree with the first field of each resident's block below,
    // which is the room name or the running number by the same test.
    if (FUnit.RoomDisplay()) {
        sheet->setText(QStringLiteral("A6"), QStringLiteral("居室"));
        sheet->setFont(rowRange(6, 1, 1), QString(), 9);
    } else {
        sheet->setText(QStringLiteral("A6"), QStringLiteral("NO"));
    }
    // Only this vector of pointers is sorted; the view's own list keeps its order.
    std::vector<TZBRiyoRireki*> residents;
    for (int index = 0; index < target->RiyoRirekiList()->Count(); ++index)
        residents.push_back(target->Line(index));
    // Sorted before the rows are built, so the running numbers follow the printed order.
    carereport::sortResidents(residents, FUnit.SortsByRoom(SortCode));

    const std::unique_ptr<TZXList> printItems =
        TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZXCareKirokuPrintKomoku>());
    if (!PrintItemsSet(*target, *printItems, *sheet) || printItems->Count() == 0)
        return;
    TZXDate date;
    date.SetDate(target->CKijunDate()->Date());
    sheet->setText(QStringLiteral("A4"), QStringLiteral("記録日： ") + date.WarekiString());
    if (RoomGroup != nullptr)
        sheet->setText(QStringLiteral("G4"), RoomGroup->RoomGroupName()->Text());

    // The rows of a resident: the print items whose record item is in the master.
    std::vector<std::pair<const TZXCareKirokuPrintKomoku*, const TZBCKKomoku*>> rows;
    for (int index = 0; index < printItems->Count(); ++index) {
        const auto* print = static_cast<const TZXCareKirokuPrintKomoku*>(printItems->Items(index));
        if (const TZBCKKomoku* item = FSummary->CareKirokuM()->GetCKKomoku(projectID, print->KomokuID()->Number()))
            rows.emplace_back(print, item);
    }
    const carereport::ResidentViews views(*FRecords);
    // The master is already in the summary view and the rows above point into it, so the view is
    // told not to load it again with each resident.
    FSummary->CIsNotLoadCareKirokuM()->SetValue(true);
    // Columns A, B and C are blocks of their own, followed by the hours from 4 to 27, whose values
    // are centred.
    const careworkbook::RowFrame frame{kLastColumn, 2, {1, 2, 3, kFirstHourColumn}, 1, true};
    QStringList lines;
    std::vector<int> residentEnds;
    int row = kFirstRow;
    int position = 0;
    for (const TZBRiyoRireki* resident : residents) {
        // Counts residents without records too; they keep their place and get rows with empty
        // hours.
        ++position;
        const TZXRiyosyaID& id = *resident->ZXOpenKey()->ZXRiyosyaID();
        // Without clearing, the previous resident's entries would still be in the list when this
        // one has no records and no aggregation runs.
        FSummary->CareKirokuSyukeiList()->Clear();
        FSummary->CRiyosyaID()->Assign(&id);
        if (TZBCareKirokuView* records = views.Of(id.RiyosyaID()))
            FSummary->CalcSyukeiByHour(*records, *printItems);
        // Gathered again for each resident, as the earlier pointers belong to the list just
        // cleared.
        FEntries = careworkbook::entriesInTimeOrder(*FSummary);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const auto& [print, item] = rows[k];
            // Room or number and name stand on the resident's first row only; the rows below leave
            // both fields empty.
            const bool first = k == 0;
            QStringList fields{
                first ? (FUnit.RoomDisplay() ? resident->RoomName()->Text() : QString::number(position)) : QString(),
                first ? id.RiyosyaName() : QString(), careworkbook::itemTitle(*item, FUnits.Of(*item))};
            for (int hour = 0; hour < kHours; ++hour)
                fields << HourField(id.RiyosyaID(), *print, *item, hour);
            lines << fields.join(QLatin1Char('\t'));
            // Remembers where each block ends. Two residents with three items fill rows 7 to 9 and
            // 10 to 12, so the ends are 9 and 12.
            if (k + 1 == rows.size())
                residentEnds.push_back(row);
            ++row;
        }
    }
    // Dotted from C between a resident's item rows, continuous from A under the last.
    careworkbook::formatItemRows(*sheet, kFirstRow, row - 1, frame);
    careworkbook::setRowBottoms(*sheet, kFirstRow, row - 1, 3, frame, true);
    // Has to follow the dotted pass, as it replaces the dotted bottom of those rows. Columns A and
    // B get a line only here, so a resident's name reads as one block.
    for (const int end : residentEnds)
        careworkbook::setRowBottoms(*sheet, end, end, 1, frame, false);
    careworkbook::pasteRows(*sheet, kFirstRow, lines, int(lines.size()));
}
