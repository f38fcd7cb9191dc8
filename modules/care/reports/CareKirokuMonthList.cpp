/*
 * Prints a year's care records as a matrix, a row per resident and print item with twelve month
 * cells. RowsSet reads the records of the period, indexes them by resident and item and adds the
 * rows; ItemRow then fills one row at a time. The mode that prints every value takes the indexed
 * records, while the other modes take entries of the summary view, recalculated when the resident
 * changes. ItemRow writes only months that have text, so CellsClear has to run before it.
 */
#include "modules/care/reports/CareKirokuMonthList.h"

#include "modules/care/reports/CareListParts.h"
#include "modules/care/reports/CareListRows.h"
#include "modules/care/reports/MatrixCells.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuSyukei.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXReportControls.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/report/TextMetrics.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace {

using carereport::label;
using carereport::mincho;
using carereport::pMincho;

// The month columns end exactly at the right edge, 218 + 12 * 69 = 1046, so changing one of these
// values means adjusting the others.
constexpr int kName = 39;
constexpr int kItem = 125;
constexpr int kMonths = 218;
constexpr int kMonthWidth = 69;
constexpr int kRight = 1046;
constexpr int kRowUnit = 18;
constexpr int kHeaderHeight = 80;

rtl::TDateTime ymd(int AYear, int AMonth, int ADay)
{
    return rtl::fromQDate(QDate(AYear, AMonth, ADay));
}

QString numberText(double AValue)
{
    return QLocale::c().toString(AValue, 'g', 15);
}

} // namespace

TfrmRepCareKirokuMonthList::TfrmRepCareKirokuMonthList(QObject* AParent)
    : TfrmRepCareKirokuMatrixList({kName, kItem, kMonths, kMonthWidth, 12, kRight, kHeaderHeight, 35, kRowUnit}, AParent)
    , qrlKikan(&label(*qrbHeader, QStringLiteral("qrlKikan"), 70, 30, 300, 20, QString(), mincho()))
    , FRecords(std::make_unique<TZBCareKirokuView>())
{
    setObjectName(QStringLiteral("frmRepCareKirokuMonthList"));
    // Both vectors start at 0 for January, hence the month - 1 elsewhere. The headings take the 24
    // pixels between kHeadingTop (56) and the header's bottom (80).
    for (int month = 0; month < 12; ++month) {
        MonthHeadings.push_back(&CellHeading(month, kHeadingTop, kHeaderHeight - kHeadingTop, mincho(9)));
        MonthCells.push_back(&Cell(month, 2, pMincho(8), Qt::AlignLeft | Qt::AlignTop));
    }
}

TfrmRepCareKirokuMonthList::~TfrmRepCareKirokuMonthList() = default;

// Any day of a year gives the same period: 15 May 2024 gives 1 January to 31 December 2024.
std::pair<rtl::TDateTime, rtl::TDateTime> TfrmRepCareKirokuMonthList::PeriodOf(rtl::TDateTime ABaseDay) const
{
    const int year = rtl::toQDate(ABaseDay).year();
    return {ymd(year, 1, 1), ymd(year, 12, 31)};
}

// FFrom, FTo and the open key of FSyukei's item master must be set before the call. A false return
// comes before any resident is added.
bool TfrmRepCareKirokuMonthList::RowsSet(const QStringList& AItemIDs)
{
    FYear = rtl::toQDate(FFrom).year();
    TZXDate from;
    from.SetDate(FFrom);
    TZXDate to;
    to.SetDate(FTo);
    qrlKikan->setText(from.WarekiMonthString() + QStringLiteral("～") + to.WarekiMonthString());
    for (int month = 1; month <= 12; ++month) {
        TZXDate first;
        first.SetDate(ymd(FYear, month, 1));
        MonthHeadings[static_cast<std::size_t>(month - 1)]->setText(first.FormatString(QStringLiteral("ge.m")));
    }

    // The year's records of the listed residents and the chosen items, read once.
    const TZBRiyoRirekiView& residents = Residents();
    // A repeated call reuses the loaded records and rebuilds only the index and the rows.
    if (!FRecordsLoaded) {
        const TZXOpenKey& key = *FSyukei->CareKirokuM()->ZXOpenKey();
        FRecords->CUnyoID()->SetNumber(key.ZXUnyoGroupID()->Number());
        FRecords->CUnyoProjectID()->SetNumber(key.ZXUnyoProjectID()->Number());
        FRecords->CKirokuDateRange()->FrDate()->SetDate(FFrom);
        FRecords->CKirokuDateRange()->ToDate()->SetDate(FTo);
        for (const QString& itemID : AItemIDs)
            FRecords->CCKKomokuIDList()->Add(itemID);
        QStringList residentIDs;
        for (int index = 0; index < residents.RiyoRirekiList()->Count(); ++index)
            residentIDs << QStringLiteral("'%1'").arg(residents.Line(index)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        FRecords->CRiyosyaIDS()->SetText(residentIDs.join(QLatin1Char(',')));
        FRecords->CIsNotLoadState()->SetValue(true);
        FRecords->CIsNotLoadFile()->SetValue(true);
        FRecords->LoadFromDB();
        FResidentRecords = std::make_unique<carereport::ResidentViews>(*FRecords);
        FRecordsLoaded = true;
    }
    // Without clearing the index a repeated call would append each record again. The empty
    // FAggregated makes the next aggregated row recalculate the summary view.
    FAggregated.clear();
    FRecordsOf.clear();
    std::set<int> recordedItems;
    // The records come in date and time order, so each vector of the index keeps that order. Those
    // with a null value are not among them, so an item that has only such records counts as
    // unrecorded.
    for (const TZBCareKiroku* record : carereport::recordsInTimeOrder(*FRecords)) {
        FRecordsOf[{record->Riyosya()->RiyosyaID(), record->CKKomokuID()->Number()}].push_back(record);
        recordedItems.insert(record->CKKomokuID()->Number());
    }
    // Items without records in the year are left out.
    std::vector<const TZXCareKirokuPrintKomoku*> printItems = FilteredPrintItems(AItemIDs);
    printItems.erase(std::remove_if(printItems.begin(), printItems.end(),
                                    [&](const TZXCareKirokuPrintKomoku* AItem) {
                                        return recordedItems.count(AItem->KomokuID()->Number()) == 0;
                                    }),
                     printItems.end());
    if (printItems.empty())
        return false;
    for (int index = 0; index < residents.RiyoRirekiList()->Count(); ++index) {
        const TZBRiyoRireki& line = *residents.Line(index);
        AddResident(line.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), line.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(),
                    line.RoomName()->Text(), false, printItems);
    }
    return true;
}

void TfrmRepCareKirokuMonthList::CellsClear()
{
    for (TZXMemoR* cell : MonthCells)
        cell->setText(QString());
}

// Returns the row's height in pixels, as raised by the heading and the month cells while they are
// measured.
int TfrmRepCareKirokuMonthList::ItemRow(const TCareKikanItemRow& ARow, const TCareKikanResidentRow& AResident)
{
    const TCareKikanResidentRow* resident = &AResident;
    const int itemID = ARow.PrintItem->KomokuID()->Number();
    const int mode = ARow.PrintItem->SyukeiJyoken()->Number();
    // A resident without records of the item in the year still gets the item's row,
    // with empty months.
    static const std::vector<const TZBCareKiroku*> kNone;
    const auto found = FRecordsOf.find({resident->RiyosyaID, itemID});
    const std::vector<const TZBCareKiroku*>& records = found == FRecordsOf.end() ? kNone : found->second;
    const TZBCareKirokuM& master = *FSyukei->CareKirokuM();
    const TZBCKKomoku* item = master.GetCKKomoku(master.ZXOpenKey()->ZXUnyoProjectID()->Number(), itemID);
    if (item == nullptr)
        return kRowUnit;  // an item the master lacks: no name and no values
    const QString unit = FUnits.Of(*item);
    qreal height = 0;
    const report::TextMetrics metrics;
    // An item without a unit gets no brackets, and the mode's label, if there is one, goes on a
    // second line.
    QString heading = item->CKKomokuName()->Text() + (unit.isEmpty() ? QString() : QStringLiteral("(%1)").arg(unit));
    if (const QString label = carereport::modeLabel(mode); !label.isEmpty())
        heading += QLatin1Char('\n') + label;
    qrmKomoku->TextSetHeight(metrics, heading, height);
    // Every mode but the numbered values reads the month's entry of the summary view,
    // which aggregates each resident once for all of its item rows.
    if (mode != carereport::sjEvery && FAggregated != resident->RiyosyaID) {
        // Cleared even for a resident without a view; otherwise the previous resident's figures
        // would be printed in this row.
        FSyukei->CareKirokuSyukeiList()->Clear();
        if (TZBCareKirokuView* view = FResidentRecords->Of(resident->RiyosyaID); view != nullptr && FDispEnv != nullptr)
            FSyukei->CalcSyukeiByMonth(*view, *FDispEnv);
        FAggregated = resident->RiyosyaID;
    }
    std::map<int, std::vector<const TZBCareKiroku*>> byMonth;
    if (mode == carereport::sjEvery)
        for (const TZBCareKiroku* record : records)
            byMonth[rtl::toQDate(record->KirokuDate()->Date()).month()].push_back(record);
    for (int month = 1; month <= 12; ++month) {
        QString text;
        if (mode == carereport::sjEvery) {
            const auto found = byMonth.find(month);
            if (found == byMonth.end())
                continue;
            QStringList values;
            for (const TZBCareKiroku* record : found->second)
                values << item->DispText(record);
            // Each value after its number and a blank.
            text = carereport::numberedValues(values);
            // The class covers the circled numbers 1 to 20, and the multiline option lets the
            // anchor match at each line start, so a line "①36.5" becomes "① 36.5". A single value
            // is left as numberedValues returned it.
            if (values.size() > 1)
                text.replace(QRegularExpression(QStringLiteral("^([\\x{2460}-\\x{2473}])"),
                                                QRegularExpression::MultilineOption),
                             QStringLiteral("\\1 "));
        } else if (const carerecords::TZBCareKirokuSyukei* entry =
                       FSyukei->GetSyukeiInMonth(itemID, ymd(FYear, month, 1), mode)) {
            // The mode stored in the entry decides here, not the one asked for. An entry with a
            // mode not listed leaves the month empty.
            switch (entry->SyukeiJyoken()->Number()) {
            case carereport::sjLast:
            case carereport::sjFirst:
                // A first or last value is formatted by the item, just as a single record is; a
                // total is printed as a plain number.
                text = item->DispText(entry);
                break;
            case carereport::sjTotal:
                text = numberText(entry->TotalValue()->Value());
                break;
            case carereport::sjCount:
                text = entry->KirokuKaisuText()->Text();
                break;
            default:
                break;
            }
        }
        // Tested before the full-width space is appended, so an empty month stays empty and does
        // not affect the height.
        if (!text.isEmpty())
            MonthCells[static_cast<std::size_t>(month - 1)]->TextSetHeight(metrics, text + QStringLiteral("　"), height);
    }
    return carereport::pixelsOf(height);
}
