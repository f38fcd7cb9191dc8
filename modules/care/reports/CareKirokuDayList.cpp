/*
 * Prints one row per resident and one column per print item for the records of a single day.
 * Initialize picks and sorts the residents, reads the day's records, indexes them by resident and
 * item in FRecordsOf, and only then lets ColumnsSet choose the columns, because that choice
 * depends on which items were recorded. For each row DetailSet refills the shared summary view
 * FSyukei with one resident's aggregates, and CellText reads its values from there or from
 * FRecordsOf. The two report classes at the end differ only in object name and page layout.
 */
#include "modules/care/reports/CareKirokuDayList.h"

#include "modules/care/reports/CareListParts.h"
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

#include <QLocale>

#include <cmath>

namespace {

using carereport::hLine;
using carereport::label;
using carereport::memo;
using carereport::mincho;
using carereport::pMincho;
using carereport::vLine;

constexpr int kHeaderHeight = 110;
constexpr int kHeadingTop = 50;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// Fifteen significant digits hide binary rounding, so a sum of 0.1 and 0.2 prints as 0.3, and the
// C locale keeps the decimal point the same on every machine.
QString numberText(double AValue)
{
    return QLocale::c().toString(AValue, 'g', 15);
}

} // namespace

// The label initializers read ALayout and not FLayout, since members are initialized in
// declaration order and FLayout comes after the labels. The layout must have at least one item
// edge, because front() and back() are taken here.
TfrmRepCareKirokuDayListBase::TfrmRepCareKirokuDayListBase(const Layout& ALayout, QObject* AParent)
    : TfrmZXRepTreeList(AParent)
    , qrlKirokuDateCaption(&label(*qrbHeader, QStringLiteral("qrlKirokuDateCaption"), 0, 28, 60, 20,
                                  QStringLiteral("記録日:"), mincho()))
    , qrlKirokuDate(&label(*qrbHeader, QStringLiteral("qrlKirokuDate"), 60, 28, 200, 20, QString(), mincho()))
    , qrlRoomGroupCaption(&label(*qrbHeader, QStringLiteral("qrlRoomGroupCaption"), 280, 28, 70, 20,
                                 QStringLiteral("グループ:"), mincho()))
    , qrlRoomGroupName(&label(*qrbHeader, QStringLiteral("qrlRoomGroupName"), 350, 28, 200, 20, QString(), mincho()))
    , qrlNoHeading(&label(*qrbHeader, QStringLiteral("qrlNoHeading"), 0, kHeadingTop, ALayout.nameLeft,
                          kHeaderHeight - kHeadingTop, QStringLiteral("NO"), mincho(), kCentre))
    , qrlNo(&label(*qrcDetail, QStringLiteral("qrlNo"), 0, 3, ALayout.nameLeft, ALayout.rowUnit - 6, QString(), pMincho(),
                   kCentre))
    , qrlRiyosyaName(&label(*qrcDetail, QStringLiteral("qrlRiyosyaName"), ALayout.nameLeft + 3, 3,
                            ALayout.itemEdges.front() - ALayout.nameLeft - 6, ALayout.rowUnit - 6, QString(), pMincho()))
    , qrlTopLine(&hLine(*qrcDetail, QStringLiteral("qrlTopLine"), 0, ALayout.itemEdges.back(), 0))
    , qrlBottomLine(&hLine(*qrcDetail, QStringLiteral("qrlBottomLine"), 0, ALayout.itemEdges.back(), ALayout.rowUnit - 1))
    , FLayout(ALayout)
    , FResidents(TZXList::CreateZXList(nullptr, TZXDataClass()))
    , FRecords(std::make_unique<TZBCareKirokuView>())
    , FSyukei(std::make_unique<carerecords::TZBCareKirokuSyukeiView>())
{
    FResidents->SetItemLinked(false);
    ZXReport().setTitle(QStringLiteral("ケア記録一覧"));
    ZXReport().pageSetup().orientation = ALayout.orientation;
    ZXReport().pageSetup().margins = QMarginsF(10, 10, 10, 10);
    const int right = ALayout.itemEdges.back();
    qrbHeader->setHeight(ZXPixelsToMm(kHeaderHeight));
    qrlReportTitle->setRect(QRectF(0, 0, ZXPixelsToMm(right), 8));
    qrlReportTitle->setFont(mincho(14));
    qrlBottomLine->setFollowsBandTop(true);
    label(*qrbHeader, QStringLiteral("qrlNameHeading"), ALayout.nameLeft, kHeadingTop,
          ALayout.itemEdges.front() - ALayout.nameLeft, kHeaderHeight - kHeadingTop, QStringLiteral("利用者名"), mincho(),
          kCentre);
    const int headingHeight = kHeaderHeight - kHeadingTop;
    // Neighbouring edges bound a column, so 9 edges give 8 columns; the portrait page's first runs
    // from 131 to 204, 73 wide, with a cell of 69. Headings, mode captions and cells are appended
    // together, so one index addresses the same column in all three vectors.
    for (std::size_t k = 0; k + 1 < ALayout.itemEdges.size(); ++k) {
        const int left = ALayout.itemEdges[k];
        const int width = ALayout.itemEdges[k + 1] - left;
        const QString n = QString::number(k + 1);
        TZXMemoR& heading = memo(*qrbHeader, QStringLiteral("qrmItem") + n, left + 1, kHeadingTop + 3, width - 2,
                                 headingHeight - 22, pMincho(9), Qt::AlignHCenter | Qt::AlignTop);
        heading.SetZXAutoHeight(false);
        ItemHeadings.push_back(&heading);
        ModeHeadings.push_back(&label(*qrbHeader, QStringLiteral("qrlMode") + n, left + 1, kHeaderHeight - 20, width - 2,
                                      18, QString(), pMincho(7), kCentre));
        Cells.push_back(&memo(*qrcDetail, QStringLiteral("qrmCell") + n, left + 2, 4, width - 4, ALayout.rowUnit - 8,
                              pMincho(9), Qt::AlignLeft | Qt::AlignTop));
        vLine(*qrbHeader, QStringLiteral("qrlHRule") + n, left, kHeadingTop, headingHeight).setFollowsBandHeight(false);
        vLine(*qrcDetail, QStringLiteral("qrlLine") + n, left, 0, ALayout.rowUnit);
    }
    // The loop above draws only the left edge of each item column. These are the remaining
    // verticals: the table's left edge, the left of the name column and the right edge.
    for (const auto& [name, left] : {std::pair{"First", 0}, std::pair{"Name", ALayout.nameLeft}, std::pair{"Right", right}}) {
        vLine(*qrbHeader, QStringLiteral("qrlHRule") + QLatin1String(name), left, kHeadingTop, headingHeight)
            .setFollowsBandHeight(false);
        vLine(*qrcDetail, QStringLiteral("qrlLine") + QLatin1String(name), left, 0, ALayout.rowUnit);
    }
    hLine(*qrbHeader, QStringLiteral("qrlHTopRule"), 0, right, kHeadingTop);
    hLine(*qrbHeader, QStringLiteral("qrlHBottomRule"), 0, right, kHeaderHeight - 1);
    FLineHeight = ALayout.rowUnit;
    FLinesPerPage = ALayout.rowsPerPage;
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool& APrintReport) { Initialize(APrintReport); };
}

// Placed here because the unique_ptr members need their complete types to be destroyed.
TfrmRepCareKirokuDayListBase::~TfrmRepCareKirokuDayListBase() = default;

// Stops with FNoData set and APrintReport false when the target is no usage-history view, when no
// resident is left, or when no column is left.
void TfrmRepCareKirokuDayListBase::Initialize(bool& APrintReport)
{
    // BandAfterSet counts on from here, so every run has to start again at zero.
    FRunningNo = 0;
    // Detaches FResidents from the base before the list is cleared and refilled below.
    SetRootList(nullptr);
    const auto* view = zx::zx_cast<TZBRiyoRirekiView>(FZXTarget);
    if (view == nullptr) {
        FNoData = true;
        APrintReport = false;
        return;
    }
    const TZXOpenKey& key = *view->ZXOpenKey();
    const int groupID = key.ZXUnyoGroupID()->Number();
    const int projectID = key.ZXUnyoProjectID()->Number();
    // The base day of the view wins; the date of the open key stands in when it is null.
    const rtl::TDateTime day = view->CKijunDate()->IsNull() ? key.ZXDate()->Date() : view->CKijunDate()->Date();
    FUnit.Load(key, view->CUnyoTypeID()->IsNull() ? -1 : view->CUnyoTypeID()->Number());
    const TZXUnyoProject* project = FUnit.Project();

    // The room group of the first text, when it names one.
    const QString roomGroupText = ParamStrings.value(0);
    const TZXUnyoRoomGroup* roomGroup = nullptr;
    // The group found here serves only the header. The row filter below compares IDs itself, so it
    // works even when the project or the group is not found.
    if (!roomGroupText.isEmpty() && project != nullptr)
        roomGroup = project->FindRoomGroup(roomGroupText.toInt());
    // An empty list means no restriction: ColumnsSet then considers every print item.
    const QStringList itemIDs =
        ParamStrings.size() >= 3 ? ParamStrings[2].split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList();

    // The residents of the room group in the list order of the sort code.
    std::vector<TZBRiyoRireki*> lines;
    for (int index = 0; index < view->RiyoRirekiList()->Count(); ++index) {
        TZBRiyoRireki* line = view->Line(index);
        // With a room group given, residents without one are left out as well.
        if (roomGroupText.isEmpty() || (!line->RoomGroupID()->IsNull() && line->RoomGroupID()->Number() == roomGroupText.toInt()))
            lines.push_back(line);
    }
    carereport::sortResidents(lines, FUnit.SortsByRoom(ParamStrings.value(1)));
    FResidents->Clear();
    for (TZBRiyoRireki* line : lines)
        FResidents->AddRef(line);
    SetRootList(FResidents.get());
    if (FResidents->Count() == 0) {
        FNoData = true;
        APrintReport = false;
        return;
    }

    // The day's records, read once (without states, transfer targets or pictures) and
    // looked up per resident and item in time order.
    FDay = std::floor(day);
    // Later runs of the same report object reuse the records and the item master. The per-resident
    // views are built from FRecords and so have to follow its loading.
    if (!FLoaded) {
        FRecords->CUnyoID()->SetNumber(groupID);
        FRecords->CUnyoProjectID()->SetNumber(projectID);
        FRecords->CKirokuDate()->SetDate(FDay);
        FRecords->CIsNotLoadState()->SetValue(true);
        FRecords->CIsNotLoadFile()->SetValue(true);
        FRecords->LoadFromDB();
        carereport::loadItemMaster(*FSyukei, key);
        FUnits.Load();
        FResidentRecords = std::make_unique<carereport::ResidentViews>(*FRecords);
        FLoaded = true;
    }
    // Rebuilt on each run. Appending in time order keeps every resident and item group in that
    // order, which the numbered cells depend on. The pointers refer to records held by FRecords.
    FRecordsOf.clear();
    for (const TZBCareKiroku* record : carereport::recordsInTimeOrder(*FRecords))
        FRecordsOf[{record->Riyosya()->RiyosyaID(), record->CKKomokuID()->Number()}].push_back(record);

    TZXDate date;
    date.SetDate(day);
    qrlKirokuDate->setText(date.WarekiString());
    qrlRoomGroupCaption->setEnabled(roomGroup != nullptr);
    qrlRoomGroupName->setEnabled(roomGroup != nullptr);
    qrlRoomGroupName->setText(roomGroup != nullptr ? roomGroup->RoomGroupName()->Text() : QString());
    if (project != nullptr)
        if (const TZXUnyoReport* entry = project->FindUnyoReport(key.ZXUnyoReportID()->Number()))
            qrlReportTitle->setText(entry->UnyoReportName()->Text());
    // The display environment is loaded once and then kept. If it cannot be loaded, ColumnsSet
    // finds no columns and the report ends as having no data.
    if (FDispEnv == nullptr && ReportDataLoad(&key, TZXDataClass::Of<TZXReportDispEnv>()))
        FDispEnv = zx::zx_cast<TZXReportDispEnv>(ZXData());
    // Needs FRecordsOf, the item master in FSyukei and the display environment, so it cannot move
    // further up.
    ColumnsSet(itemIDs);
    if (FColumns.empty()) {
        FNoData = true;
        APrintReport = false;
        return;
    }
    qrlNoHeading->setText(FUnit.RoomDisplay() ? QStringLiteral("居室") : QStringLiteral("NO"));
}

// Assigns print items to columns from left to right until the page's columns are used up. Headings
// are blanked first, since columns that stay unused would otherwise keep the texts of an earlier
// run.
void TfrmRepCareKirokuDayListBase::ColumnsSet(const QStringList& AItemIDs)
{
    FColumns.clear();
    for (TZXMemoR* heading : ItemHeadings)
        heading->setText(QString());
    for (report::Label* mode : ModeHeadings)
        mode->setText(QString());
    if (FDispEnv == nullptr)
        return;
    const int projectID = FRecords->CUnyoProjectID()->Number();
    TZXList& printItems = *FDispEnv->CareKirokuPrintKomokuList();
    // The index advances only past items that stay in the list. With items 5, 9 and 12 and no
    // record for 9, deleting 9 moves 12 to index 1, where the next pass picks it up as the second
    // column.
    for (int index = 0; index < printItems.Count() && FColumns.size() < ItemHeadings.size();) {
        const auto* printItem = zx::zx_cast<TZXCareKirokuPrintKomoku>(printItems.Items(index));
        const int itemID = printItem->KomokuID()->Number();
        if (!AItemIDs.isEmpty() && !AItemIDs.contains(QString::number(itemID))) {
            ++index;
            continue;
        }
        const TZBCKKomoku* item = FSyukei->CareKirokuM()->GetCKKomoku(projectID, itemID);
        if (item != nullptr) {
            bool recorded = false;
            // Looks at the records of all residents, not only those of the chosen room group, so a
            // column can appear and still be blank for every resident listed.
            for (const auto& [resident_item, records] : FRecordsOf)
                recorded = recorded || resident_item.second == itemID;
            if (!recorded) {
                // An item without records on the day leaves this report.
                printItems.Delete(index);
                continue;
            }
            const std::size_t k = FColumns.size();
            const QString name = item->CKKomokuName()->Text();
            ItemHeadings[k]->setFont(carereport::itemHeadingFont(name));
            ItemHeadings[k]->setText(name);
            ModeHeadings[k]->setText(carereport::modeLabel(printItem->SyukeiJyoken()->Number()));
        }
        // An item the master lacks still gets its column, with empty headings, and CellText leaves
        // its cells blank.
        FColumns.push_back({printItem, item});
        ++index;
    }
}

// Except in the mode that lists every record, the value comes from FSyukei, which must hold the
// aggregates of this same resident; DetailSet sees to that before calling.
QString TfrmRepCareKirokuDayListBase::CellText(const Column& AColumn, const QString& ARiyosyaID) const
{
    if (AColumn.item == nullptr)
        return QString();
    const int itemID = AColumn.printItem->KomokuID()->Number();
    const int mode = AColumn.printItem->SyukeiJyoken()->Number();
    const TZBCKKomoku& item = *AColumn.item;
    const QString unit = FUnits.Of(item);
    QString text;
    if (mode == carereport::sjEvery) {
        // The resident's records of the item numbered from the day's first: the
        // aggregation leaves the records newest first and the list walks them back.
        const auto found = FRecordsOf.find({ARiyosyaID, itemID});
        if (found == FRecordsOf.end())
            return QString();
        QStringList values;
        for (const TZBCareKiroku* record : found->second)
            values << item.DispText(record, unit);
        text = carereport::numberedValues(values);
    } else if (const carerecords::TZBCareKirokuSyukei* entry = FSyukei->GetSyukei(itemID, FDay, mode)) {
        // The mode of the entry found decides the format. First and last values put a space before
        // the unit, as in "36.5 度", a total joins it directly, as in "1200ml", and a count ends in
        // 回.
        switch (entry->SyukeiJyoken()->Number()) {
        case carereport::sjLast:
        case carereport::sjFirst:
            text = item.DispText(entry);
            if (!text.isEmpty() && !unit.isEmpty())
                text += QLatin1Char(' ') + unit;
            break;
        case carereport::sjTotal:
            text = numberText(entry->TotalValue()->Value()) + unit;
            break;
        case carereport::sjCount:
            if (!entry->KirokuKaisuText()->Text().isEmpty())
                text = entry->KirokuKaisuText()->Text() + QStringLiteral("回");
            break;
        default:
            break;
        }
    }
    // An empty text stays empty; only a text with content gets the trailing full-width space.
    return text.isEmpty() ? text : text + QStringLiteral("　");
}

// Residents have no children, which makes the tree list a flat one.
void TfrmRepCareKirokuDayListBase::GetChildList(int, TObject*, const TZXList*& AChildList)
{
    AChildList = nullptr;
}

// Besides the texts, the cell heights go back to zero, so a tall cell of one resident does not
// carry over to the next row. Columns without a print item stay in this state.
void TfrmRepCareKirokuDayListBase::NeedDataBefore()
{
    qrlNo->setText(QString());
    qrlRiyosyaName->setText(QString());
    for (TZXMemoR* cell : Cells) {
        cell->setText(QString());
        QRectF rect = cell->rect();
        rect.setHeight(0);
        cell->setRect(rect);
    }
    qrlBottomLine->setEnabled(false);
}

void TfrmRepCareKirokuDayListBase::DetailSet(int, TObject* AItem, TObject*, int& AHeight)
{
    const auto* line = zx::zx_cast<TZBRiyoRireki>(AItem);
    if (line == nullptr)
        return;
    const QString resident = line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    qrlRiyosyaName->setText(line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName());
    // The resident's aggregates of the day for the display environment's print items.
    FSyukei->CareKirokuSyukeiList()->Clear();
    if (TZBCareKirokuView* records = FResidentRecords->Of(resident); records != nullptr && FDispEnv != nullptr)
        FSyukei->CalcSyukei(*records, *FDispEnv);
    qreal height = 0;
    const report::TextMetrics metrics;
    for (std::size_t k = 0; k < FColumns.size() && k < Cells.size(); ++k) {
        const Column& column = FColumns[k];
        Cells[k]->setAlignment(column.printItem->SyukeiJyoken()->Number() == carereport::sjEvery
                                   ? Qt::AlignHCenter | Qt::AlignTop
                                   : Qt::AlignLeft | Qt::AlignTop);
        // One height value passes through all cells of the row, so the row is sized for the whole
        // set of columns and not just for the last one.
        Cells[k]->TextSetHeight(metrics, CellText(column, resident), height);
    }
    AHeight = std::max({AHeight, FLayout.rowUnit, carereport::pixelsOf(height)});
}

// The number is written here and not in DetailSet. Empty bands do not count, so the third resident
// gets 3. With room display the counter still runs, but the room name is shown instead.
void TfrmRepCareKirokuDayListBase::BandAfterSet(int, int, TObject* AFirstItem, TObject*, bool, bool AIsPageFull,
                                                bool AIsEmpty)
{
    if (!AIsEmpty && AFirstItem != nullptr) {
        ++FRunningNo;
        const auto* line = zx::zx_cast<TZBRiyoRireki>(AFirstItem);
        qrlNo->setText(FUnit.RoomDisplay() ? (line != nullptr ? line->RoomName()->Text() : QString())
                                           : QString::number(FRunningNo));
    }
    qrlTopLine->setEnabled(true);
    qrlBottomLine->setEnabled(AIsPageFull);
}

// After the edges come the name column's left edge, the orientation, the rows per page and the row
// unit: 37 rows of 25 pixels make 925. The nine edges give the 8 item columns and a table 717
// wide.
TfrmRepCareKirokuList::TfrmRepCareKirokuList(QObject* AParent)
    : TfrmRepCareKirokuDayListBase({{131, 204, 278, 352, 425, 498, 571, 644, 717}, 37, QPageLayout::Portrait, 37, 25},
                                   AParent)
{
    setObjectName(QStringLiteral("frmRepCareKirokuList"));
}

// Thirteen edges give 12 item columns and a table 1046 wide. The lower page takes 30 rows of 20
// pixels, 600 in all.
TfrmRepCareKirokuListYoko::TfrmRepCareKirokuListYoko(QObject* AParent)
    : TfrmRepCareKirokuDayListBase(
          {{168, 241, 315, 389, 462, 535, 608, 681, 754, 827, 900, 973, 1046}, 38, QPageLayout::Landscape, 30, 20},
          AParent)
{
    setObjectName(QStringLiteral("frmRepCareKirokuListYoko"));
}
