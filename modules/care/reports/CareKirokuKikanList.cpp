/*
 * Fills the matrix list with one month: a column per day, a total column and a closing block of
 * sums. The base class drives it, asking PeriodOf for the month, RowsSet for the rows, and ItemRow
 * for the texts and height of each row. Resident rows read their records through RecordsOf and add
 * their day amounts to FTotals as they print. The 合計 block only reads those sums, so it has to be
 * printed after the residents. A negative height from ItemRow means that the row is left out.
 */
#include "modules/care/reports/CareKirokuKikanList.h"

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


namespace {

using carereport::label;
using carereport::mincho;
using carereport::pMincho;

constexpr int kName = 39;
constexpr int kItem = 111;
constexpr int kDays = 182;
constexpr int kDayWidth = 27;
// Equals kDays + 31 * kDayWidth, 182 + 837 = 1019, so the total column begins where day 31 ends.
// Changing one of these means changing the others.
constexpr int kTotal = 1019;
constexpr int kRight = 1046;
constexpr int kRowUnit = 18;
constexpr int kHeaderHeight = 100;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
// The ID carried by the 合計 row. ItemRow recognises that row by IsTotal, not by this value.
const QString kTotalID = QStringLiteral("99999999999999999999");

QString numberText(double AValue)
{
    return QLocale::c().toString(AValue, 'g', 15);
}

QString eraDate(rtl::TDateTime ADate)
{
    TZXDate date;
    date.SetDate(ADate);
    return date.WarekiString();
}

} // namespace

// The base constructor has to run first: the parts added here stand on its bands, and CellHeading
// and Cell place them by the layout it stores.
TfrmRepCareKirokuKikanList::TfrmRepCareKirokuKikanList(QObject* AParent)
    : TfrmRepCareKirokuMatrixList({kName, kItem, kDays, kDayWidth, 31, kRight, kHeaderHeight, 34, kRowUnit}, AParent)
    , qrlKikanFrom(&label(*qrbHeader, QStringLiteral("qrlKikanFrom"), 70, 30, 140, 20, QString(), mincho()))
    , qrlKikanTo(&label(*qrbHeader, QStringLiteral("qrlKikanTo"), 230, 30, 140, 20, QString(), mincho()))
    , qrlTotal(&label(*qrcDetail, QStringLiteral("qrlTotal"), kTotal + 1, 2, kRight - kTotal - 2, kRowUnit - 4, QString(),
                      pMincho(7), Qt::AlignRight | Qt::AlignVCenter))
{
    setObjectName(QStringLiteral("frmRepCareKirokuKikanList"));
    label(*qrbHeader, QStringLiteral("qrlKikanMark"), 212, 30, 16, 20, QStringLiteral("～"), mincho());
    const int headingHeight = kHeaderHeight - kHeadingTop;
    label(*qrbHeader, QStringLiteral("qrlHTotal"), kTotal, kHeadingTop, kRight - kTotal, headingHeight,
          QStringLiteral("合計"), mincho(9), kCentre);
    // Parts for all 31 days are made once, whatever the month; day d is at index d - 1 in the
    // three vectors. Day and weekday share the heading box, one in each half.
    for (int day = 0; day < 31; ++day) {
        DayHeadings.push_back(&CellHeading(day, kHeadingTop + 2, headingHeight / 2 - 2, mincho(8)));
        WeekdayHeadings.push_back(&CellHeading(day, kHeadingTop + headingHeight / 2, headingHeight / 2 - 2, mincho(8)));
        DayCells.push_back(&Cell(day, 1, pMincho(8), Qt::AlignHCenter | Qt::AlignTop));
    }
}

TfrmRepCareKirokuKikanList::~TfrmRepCareKirokuKikanList() = default;

// Widens the base day to its whole month: the 10th of a 30-day month gives the 1st and the 30th.
// Both ends are inclusive days.
std::pair<rtl::TDateTime, rtl::TDateTime> TfrmRepCareKirokuKikanList::PeriodOf(rtl::TDateTime ABaseDay) const
{
    const QDate month = rtl::toQDate(ABaseDay);
    return {rtl::fromQDate(QDate(month.year(), month.month(), 1)),
            rtl::fromQDate(QDate(month.year(), month.month(), month.daysInMonth()))};
}

// Called once the period and the display environment are set, as it reads both. Returning false
// makes the base refuse the report, which happens when no print item passes the filter.
bool TfrmRepCareKirokuKikanList::RowsSet(const QStringList& AItemIDs)
{
    // The sums build up while rows print, so those of an earlier run must be dropped before new
    // rows exist.
    FTotals.Clear();
    FDays = rtl::toQDate(FFrom).daysInMonth();
    qrlKikanFrom->setText(eraDate(FFrom));
    qrlKikanTo->setText(eraDate(FTo));
    const std::vector<const TZXCareKirokuPrintKomoku*> printItems = FilteredPrintItems(AItemIDs);
    if (printItems.empty())
        return false;
    const std::vector<carereport::DayHeading> headings = carereport::dayHeadings(FFrom);
    for (std::size_t day = 0; day < headings.size(); ++day) {
        DayHeadings[day]->setText(headings[day].day);
        WeekdayHeadings[day]->setText(headings[day].weekday);
    }
    // A resident gets a row for every print item here, before it is known whether there are
    // records. ResidentRow drops the empty ones when their turn comes.
    for (int index = 0; index < Residents().RiyoRirekiList()->Count(); ++index) {
        const TZBRiyoRireki& line = *Residents().Line(index);
        AddResident(line.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), line.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(),
                    line.RoomName()->Text(), false, printItems);
    }
    // Added last on purpose: its figures exist only after the resident rows above have been
    // through ResidentRow.
    AddResident(kTotalID, QStringLiteral("合計"), QString(), true, printItems);
    return true;
}

// Returns the stored entry if there is one and otherwise loads it. An empty result is stored too,
// so a resident without records of an item is not queried again. The returned reference stays
// valid when later entries are added, as std::map does not move its elements.
const TfrmRepCareKirokuKikanList::TRecords& TfrmRepCareKirokuKikanList::RecordsOf(const QString& ARiyosyaID, int AItemID)
{
    const std::pair<QString, int> key{ARiyosyaID, AItemID};
    const auto found = FRecords.find(key);
    if (found != FRecords.end())
        return found->second;
    const TZXOpenKey& openKey = *FSyukei->CareKirokuM()->ZXOpenKey();
    auto view = std::make_unique<TZBCareKirokuView>();
    view->CUnyoID()->SetNumber(openKey.ZXUnyoGroupID()->Number());
    view->CUnyoProjectID()->SetNumber(openKey.ZXUnyoProjectID()->Number());
    view->CKirokuDateRange()->FrDate()->SetDate(FFrom);
    view->CKirokuDateRange()->ToDate()->SetDate(FTo);
    view->CCKKomokuID()->SetNumber(AItemID);
    view->CRiyosya()->SetRiyosyaID(ARiyosyaID);
    view->CIsNotLoadState()->SetValue(true);
    view->CIsNotLoadFile()->SetValue(true);
    view->LoadFromDB();
    // The entry is created only after the load has returned. The record pointers refer to objects
    // of the view, so the two are kept together; moving the unique_ptr leaves the view itself in
    // place.
    TRecords& records = FRecords[key];
    records.records = carereport::recordsInTimeOrder(*view);
    records.view = std::move(view);
    return records;
}

// The base calls this while blanking a row. ResidentRow and TotalRow skip days without a value and
// depend on those cells being blank already.
void TfrmRepCareKirokuKikanList::CellsClear()
{
    qrlTotal->setText(QString());
    for (TZXMemoR* cell : DayCells)
        cell->setText(QString());
}

int TfrmRepCareKirokuKikanList::ItemRow(const TCareKikanItemRow& ARow, const TCareKikanResidentRow& AResident)
{
    return AResident.IsTotal ? TotalRow(ARow) : ResidentRow(ARow, AResident);
}

// Builds one resident's row for one item: day texts, month total and row height. The print item's
// mode decides both how a day is read and what the total column means. Returns -1 if there are no
// records or the aggregation yields nothing.
int TfrmRepCareKirokuKikanList::ResidentRow(const TCareKikanItemRow& ARow, const TCareKikanResidentRow& AResident)
{
    const TCareKikanResidentRow* resident = &AResident;
    const int itemID = ARow.PrintItem->KomokuID()->Number();
    const int mode = ARow.PrintItem->SyukeiJyoken()->Number();
    const TRecords& records = RecordsOf(resident->RiyosyaID, itemID);
    if (records.records.empty())
        return -1;
    const TZBCareKirokuM& master = *FSyukei->CareKirokuM();
    const TZBCKKomoku* item = master.GetCKKomoku(master.ZXOpenKey()->ZXUnyoProjectID()->Number(), itemID);
    const TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    qreal cellHeight = 0;
    const report::TextMetrics metrics;
    if (item == nullptr)
        return kRowUnit;  // an item the master lacks: no name and no values
    // Every mode but the numbered values reads the day's entry of the summary view; a
    // row whose aggregation gives nothing (a mode the aggregation does not know) is left out.
    FSyukei->CareKirokuSyukeiList()->Clear();
    // The summary list was emptied just above, so the count tested here and the entries found
    // below belong to this row alone and not to the one printed before.
    if (mode != carereport::sjEvery) {
        if (FDispEnv != nullptr)
            FSyukei->CalcSyukei(*records.view, *FDispEnv);
        if (FSyukei->CareKirokuSyukeiList()->Count() == 0)
            return -1;
    }
    // An item with a unit prints as name(unit), one without as the bare name.
    const QString unit = FUnits.Of(*item);
    qrmKomoku->TextSetHeight(metrics, item->CKKomokuName()->Text() + (unit.isEmpty() ? QString() : QStringLiteral("(%1)").arg(unit)),
                             cellHeight);
    // The numbered values: the records of each day, in time order.
    std::map<int, std::vector<const TZBCareKiroku*>> byDay;
    // Keyed by day of the month alone, which is unambiguous because the period never leaves one
    // month. Appending keeps the time order within a day.
    if (mode == carereport::sjEvery)
        for (const TZBCareKiroku* record : records.records)
            byDay[rtl::toQDate(record->KirokuDate()->Date()).day()].push_back(record);
    double monthTotal = 0;
    int valueDays = 0;
    for (int day = 1; day <= FDays; ++day) {
        QString text;
        double amount = 0;
        TZXMemoR& cell = *DayCells[static_cast<std::size_t>(day - 1)];
        // The cell keeps its font from row to row, so it is set back before a day with several
        // values may shrink it to 6.
        cell.setFont(pMincho(8));
        if (mode == carereport::sjEvery) {
            const auto found = byDay.find(day);
            if (found == byDay.end())
                continue;
            QStringList values;
            for (const TZBCareKiroku* record : found->second)
                values << item->DispText(record);
            text = carereport::numberedValues(values);
            // What is added up in this mode is the number of records, not their values: a day with
            // three entries counts 3.
            amount = static_cast<double>(values.size());
            if (values.size() > 1)
                cell.setFont(pMincho(6));
        } else if (const carerecords::TZBCareKirokuSyukei* entry =
                       FSyukei->GetSyukei(itemID, FFrom + (day - 1), mode)) {
            // The entry was looked up at FFrom + (day - 1), so day 1 is FFrom itself. In the first
            // and last modes a day adds 1 whatever its value, which makes the column sums a count
            // of days or residents.
            switch (entry->SyukeiJyoken()->Number()) {
            case carereport::sjLast:
            case carereport::sjFirst:
                text = item->DispText(entry);
                amount = 1;
                break;
            case carereport::sjTotal:
                amount = entry->TotalValue()->Value();
                text = numberText(amount);
                break;
            case carereport::sjCount:
                // The count, or the sum of the tally values of the chosen list entries.
                text = entry->KirokuKaisuText()->Text();
                // Text that does not parse as a number adds 0 but is still printed.
                amount = text.toDouble();
                break;
            default:
                break;
            }
        }
        // A day without text is neither printed nor summed, and does not count as a day with a
        // value.
        if (text.isEmpty())
            continue;
        cell.TextSetHeight(metrics, text, cellHeight);
        FTotals.Add(resident->RiyosyaID, itemID, day, amount);
        monthTotal += amount;
        ++valueDays;
    }
    QString total;
    switch (mode) {
    case carereport::sjLast:
    case carereport::sjFirst:
        total = valueDays > 0 ? QString::number(valueDays) : QString();
        break;
    case carereport::sjTotal:
        // Shown only above zero, with the decimals set for the item: a sum of 12.5 at precision 1
        // prints "12.5". Without a general item there are no decimals.
        if (monthTotal > 0)
            total = QLocale::c().toString(monthTotal, 'f', general != nullptr ? general->MaxPrecision()->Number() : 0);
        break;
    case carereport::sjCount:
        // A count of 5 prints as "5", or as "5.00" when the item's SyukeiKbn is 3.
        if (monthTotal > 0)
            total = QLocale::c().toString(monthTotal, 'f', general != nullptr && general->SyukeiKbn()->Number() == 3 ? 2 : 0);
        break;
    case carereport::sjEvery:
        total = monthTotal > 0 ? numberText(monthTotal) : QString();
        break;
    default:
        break;
    }
    qrlTotal->setText(total);
    return carereport::pixelsOf(cellHeight);
}

// Prints the sums collected in FTotals for one item. An item to which no resident row contributed
// is left out. Texts are set without measuring, so the height is the plain row unit.
int TfrmRepCareKirokuKikanList::TotalRow(const TCareKikanItemRow& ARow)
{
    const int itemID = ARow.PrintItem->KomokuID()->Number();
    if (!FTotals.HasTotals(itemID))
        return -1;
    const TZBCareKirokuM& master = *FSyukei->CareKirokuM();
    if (const TZBCKKomoku* item = master.GetCKKomoku(master.ZXOpenKey()->ZXUnyoProjectID()->Number(), itemID))
        qrmKomoku->setText(item->CKKomokuName()->Text());
    for (int day = 1; day <= FDays; ++day) {
        const double total = FTotals.DayTotal(itemID, day);
        if (total > 0)
            DayCells[static_cast<std::size_t>(day - 1)]->setText(numberText(total));
    }
    qrlTotal->setText(carereport::groupedNumber(FTotals.ItemTotal(itemID)));
    return kRowUnit;
}
