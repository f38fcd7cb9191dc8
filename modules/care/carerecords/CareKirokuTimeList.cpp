// The real-time view of the care-record main screen: the residents and the items of the
// chosen record set against the day's hours and the exact times recorded, the record
// sets it is chosen from and the command that adds a time column.

#include "modules/care/carerecords/CareKirokuKomokuView.h"
#include "modules/care/common/CareKirokuDefult.h"
#include "modules/care/carerecords/CellChange.h"
#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/carerecords/RecordCommands.h"
#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/carerecords/ResidentRows.h"
#include "modules/care/carerecords/SideLists.h"
#include "modules/care/carerecords/TimeCellLayout.h"
#include "modules/care/carerecords/TimeListColumns.h"
#include "modules/care/carerecords/PopupKeys.h"
#include "modules/care/common/TimeSetForm.h"
#include "modules/care/common/TokkiSetForm.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuPTN.h"
#include "modules/care/reports/CareListRecords.h"
#include "framework/core/ZXReadTogether.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUserRange.h"
#include "platform/rtl/DateTime.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Grid columns 0 to 3 hold the room or number, the name, the usage kind and the item. Time column
// i of FDipTimes stands at grid column i + 4, so its column 0 is grid column 4 and the code
// converts between the two with this offset. The title table in BuildTimeList and the switch in
// TimeListCellText follow the same four columns and have to change together with it.
constexpr int kFixedCols = 4;
// The current-time column's background and the line between residents.
const QColor kCurrentTimeColour(0xFF, 0xE3, 0xF0);
const QColor kResidentLineColour(0x00, 0xCC, 0x66);
// Shared by the measuring and the drawing of a cell's text. If the two used different flags, the
// text would wrap differently from its measured height and run into the marks placed below it.
constexpr int kCellTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// A missing number object and a null number both become 0, so callers can compare IDs without
// testing for null. A stored 0 can't be told from "no value" after this.
int valueOf(const TZXNumber* AValue)
{
    return AValue == nullptr || AValue->IsNull() ? 0 : AValue->Number();
}

// Without a range the result is default-constructed; with one, the leading true marks that the two
// IDs after it come from a range.
carerecords::RangeProject rangeProjectOf(const TZXTantoRange* ARange)
{
    if (ARange == nullptr)
        return {};
    return {true, valueOf(ARange->UnyoGroupID()), valueOf(ARange->UnyoProjectID())};
}

} // namespace

// Creates the grid, the button and the menu of the real-time view and hooks up their handlers. The
// handlers capture the form and read its members when they run, so what they show depends on the
// range, pattern and column list current at that moment and not on those at build time.
void TfrmCareKirokuKomokuView::BuildTimeList()
{
    sdgCareKirokuTimeList = new TZXMultiGrid(pnlGrids);
    sdgCareKirokuTimeList->setObjectName(QStringLiteral("sdgCareKirokuTimeList"));
    sdgCareKirokuTimeList->SetZXColCount(kFixedCols);
    sdgCareKirokuTimeList->ZXFixedCols = kFixedCols;
    sdgCareKirokuTimeList->ZXAutoNumber = false;
    sdgCareKirokuTimeList->ZXNotEditFormClickHide = true;
    sdgCareKirokuTimeList->SetZXMultiButtons(TZXMultiButtons{});
    // The grid is linked to the row list that FTimeRows holds. LoadTimeListBefore therefore
    // refills that same list instead of handing the grid a new one.
    sdgCareKirokuTimeList->LinkList(FTimeRows->CKTaisyosyaKomokuList());
    pnlGrids->addWidget(sdgCareKirokuTimeList);

    btnNewTime = new QPushButton(QStringLiteral("時間列を追加"), shpFixed3);
    btnNewTime->setObjectName(QStringLiteral("btnNewTime"));
    btnNewTime->hide();
    static_cast<QHBoxLayout*>(shpFixed3->layout())->addWidget(btnNewTime);
    popMenuTime = new QMenu(this);
    popMenuTime->setObjectName(QStringLiteral("popMenuTime"));

    sdgCareKirokuTimeList->OnLoadClassBefore = [this](TZXMultiGrid&) { LoadTimeListBefore(); };
    sdgCareKirokuTimeList->OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        if (ACol < kFixedCols) {
            static const struct {
                const char* title;
                int width;
                bool centred;
            } fixed[kFixedCols] = {{"No.", 35, true}, {"利用者名", 75, false}, {"区分", 35, true}, {"項目", 80, false}};
            // The title has to agree with case 0 of TimeListCellText, which puts the room name in
            // this column under room management and the row's number otherwise.
            const bool rooms = IsRoomManagement();
            ASet.Title = ACol == 0 && rooms ? QStringLiteral("居室") : QString::fromUtf8(fixed[ACol].title);
            ASet.Width = fixed[ACol].width;
            // The usage kind shows where the operation type has more than one.
            if (ACol == 2 && UsageKindCount() <= 1)
                ASet.Width = 0;
            if (fixed[ACol].centred) {
                ASet.Align = alCenter;
                ASet.TitleAlign = alCenter;
            }
            return;
        }
        const int index = ACol - kFixedCols;
        // The grid's column count is set separately from the column list, so an index without a
        // column is passed over and its settings stay as the grid gave them.
        const TZBDipTime* column = FDipTimes->Column(index);
        if (column == nullptr)
            return;
        ASet.Title = carerecords::hourTitle(*FDipTimes, index, 0) + QLatin1Char('\n') + carerecords::minuteTitle(*column);
        ASet.Width = 64;
        ASet.Align = alCenter;
        ASet.TitleAlign = alCenter;
        // The record is drawn over an empty cell: its value, marks and badges.
        ASet.ColKind = ckCustom;
    };
    // Decides for each row whether it is shown. The values are gathered into a plain filter first
    // and timeRowShown makes the decision from them, so the rule itself needs no access to the
    // form.
    sdgCareKirokuTimeList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* row = zx::zx_cast<TZBCKTaisyosyaKomoku>(AObject);
        if (row == nullptr) {
            AVisible = false;
            return;
        }
        const TZXTantoRange* range = SelectedRange();
        carerecords::TimeRowFilter filter;
        filter.SelRoomGroupID = GetSelRoomGroupID();
        filter.RowRoomGroupID = valueOf(row->RoomGroupID());
        filter.HasRange = range != nullptr;
        // Without a range the item and project fields keep their defaults and HasRange tells the
        // filter so. With one, both the selected range's IDs and those the rows were built for are
        // passed, because the selection can have moved on since the rows were loaded.
        if (range != nullptr) {
            const TZBCKKomoku* item =
                FKomokuMaster->GetCKKomoku(valueOf(range->UnyoProjectID()), valueOf(row->CKKomoku()->CKKomokuID()));
            filter.ItemFound = item != nullptr;
            filter.ItemSubjectID = item != nullptr ? valueOf(item->SubjectID()) : 0;
            filter.ItemHidden = item != nullptr && item->V_IsNotDisp()->Value();
            filter.RangeGroupID = valueOf(range->UnyoGroupID());
            filter.RangeProjectID = valueOf(range->UnyoProjectID());
            filter.RowsGroupID = valueOf(FTimeRows->CUnyoGroupID());
            filter.RowsProjectID = valueOf(FTimeRows->CUnyoProjectID());
        }
        AVisible = carerecords::timeRowShown(filter);
    };
    // Goes back to the resident whose cell was clicked last, remembered in FInitRiyosyaID by the
    // mouse handler. When that resident has no row after a reload, the grid's own choice stands.
    sdgCareKirokuTimeList->OnZXSetInitialSelClass = [this](TObject*& AObject) {
        if (!FInitRiyosyaID.isEmpty())
            if (TZBCKTaisyosyaKomoku* first = FTimeRows->FindRiyosya(FInitRiyosyaID))
                AObject = first;
    };
    sdgCareKirokuTimeList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText,
                                                bool&) { TimeListCellText(ACol, AObject, AText); };
    sdgCareKirokuTimeList->OnZXCustomDraw = [this](TZXMultiGrid&, TZXStringDataGrid& AGrid, QPainter& ACanvas,
                                                   int ACol, int ARow, const QRect& ARect, TObject* AObject) {
        ACanvas.setFont(AGrid.font());
        ACanvas.setPen(AGrid.palette().color(QPalette::Text));
        DrawTimeListCell(ACanvas, ACol, ARow, ARect, AObject);
    };
    // A resident's rows read as one block: a line above the resident's first row (and
    // the top row shown), and in the room, name and usage-kind columns no line between
    // the resident's rows.
    sdgCareKirokuTimeList->OnZXAfterDrawEx = [this](TZXMultiGrid& AMulti, TZXStringDataGrid& AGrid, QPainter& ACanvas,
                                                    int ACol, int ARow, const QRect& ARect, TObject* AObject,
                                                    QStyle::State AState) {
        const auto* row = zx::zx_cast<TZBCKTaisyosyaKomoku>(AObject);
        if (row == nullptr)
            return;
        // rowAt counts the model's rows, while ARow counts the header as row 0. With model row 7
        // at the top of the view, the top row shown is grid row 8.
        const int topShown = AGrid.rowAt(0) + 1;
        // A grid row without a resident row behind it gives an empty ID, which differs from a real
        // one, so a resident's block ends there.
        const auto residentOf = [&AMulti](int AGridRow) {
            const auto* other = zx::zx_cast<TZBCKTaisyosyaKomoku>(AMulti.GetRowObject(AGridRow));
            return other != nullptr ? other->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() : QString();
        };
        const QString resident = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        ACanvas.save();
        if (carerecords::separatesResident(resident, residentOf(ARow - 1), ARow == topShown)) {
            ACanvas.setPen(kResidentLineColour);
            ACanvas.drawLine(ARect.topLeft(), ARect.topRight());
        }
        // The item column is left out because its text differs from row to row and needs the line
        // between. The right edge is drawn after the bottom line has been painted over, so that it
        // lies on top of that painting.
        if (ACol < kFixedCols - 1 && residentOf(ARow + 1) == resident) {
            carerecords::paintOverBottomLine(AMulti, AGrid, ACanvas, ACol, ARow, ARect, AState);
            ACanvas.setPen(AGrid.palette().color(QPalette::Mid));
            ACanvas.drawLine(ARect.right(), ARect.top(), ARect.right(), ARect.bottom());
        }
        ACanvas.restore();
    };
    sdgCareKirokuTimeList->OnZXCellMouseDown = [this](Qt::MouseButton AButton, int ACol, int ARow, TObject*, bool&) {
        if (AButton != Qt::RightButton)
            sdgCareKirokuTimeListZXCellMouseDown(ACol, ARow);
    };
    // A click on the header opens the time menu. The column clicked is not passed on: the menu is
    // made for the hour of the grid's current column.
    sdgCareKirokuTimeList->OnZXFixedCellMouseDown = [this](Qt::MouseButton, int, int ARow) {
        if (ARow <= 0)
            btnNewTimeClick();
    };
    // itemSelectionChanged also fires when code changes the selection. AddPatternsTo and
    // FillPatternList therefore block the list's signals while they change it.
    connect(sdgCareKirokuPTNList, &QListWidget::itemSelectionChanged, this, [this] { sdgCareKirokuPTNListClick(); });
    connect(btnNewTime, &QPushButton::clicked, this, [this] { btnNewTimeClick(); });
}

// Gives 0 when the project, the context or the operation type can't be found. The column setup
// treats 0 like 1 and gives the usage-kind column no width.
int TfrmCareKirokuKomokuView::UsageKindCount() const
{
    const TZXUnyoProject* project = SelectedProject();
    const TFuncParam* context = gFuncParam;
    if (project == nullptr || context == nullptr || context->clMenu == nullptr)
        return 0;
    const TZXUnyoType* type = context->clMenu->UnyoTypeCtrl()->FindUnyoType(valueOf(project->UnyoTypeID()));
    return type != nullptr ? type->RiyoKbnList()->Count() : 0;
}

// First half of a pattern reload, with FillPatternList as the second once the reads have run. It
// notes the selected pattern's ID before it drops the pointer, since the pointer must not outlive
// the patterns being replaced. Without a range it adds no read and returns false, but the list and
// the selection are cleared all the same.
bool TfrmCareKirokuKomokuView::AddPatternsTo(TZXReadTogether& AReads)
{
    const TZXTantoRange* range = SelectedRange();
    FSelectedPatternID = FSelPattern != nullptr ? valueOf(FSelPattern->PTNID()) : 0;
    FSelPattern = nullptr;
    {
        const QSignalBlocker blocker(sdgCareKirokuPTNList);
        sdgCareKirokuPTNList->clear();
    }
    if (range == nullptr)
        return false;
    // The search keys have to be assigned before AddLoadTo, which adds the load for the range and
    // role they name.
    FPatterns->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    FPatterns->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    FPatterns->CRoleID()->Assign(FKomokuMaster->CRoleID());
    FPatterns->AddLoadTo(AReads);
    return true;
}

// Second half of the reload: lists the patterns that patternListed accepts for the range and finds
// the earlier selection again by its ID. If that pattern is no longer listed, FSelPattern stays
// null and the next LoadTimeListBefore empties the view.
void TfrmCareKirokuKomokuView::FillPatternList()
{
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr)
        return;
    // setCurrentItem below would otherwise run sdgCareKirokuPTNListClick and load the grid while
    // the list is still half filled. With the signals blocked this method starts no load itself,
    // so that is left to whoever calls it.
    const QSignalBlocker blocker(sdgCareKirokuPTNList);
    const carerecords::RangeProject project = rangeProjectOf(range);
    for (int index = 0; index < FPatterns->CareKirokuPTNList()->Count(); ++index) {
        TZBCareKirokuPTN* pattern = FPatterns->CareKirokuPTN(index);
        if (!carerecords::patternListed(*pattern, *FKomokuMaster, project))
            continue;
        auto* entry = new QListWidgetItem(pattern->PTNName()->Text(), sdgCareKirokuPTNList);
        // The entry carries a plain pointer and does not own the pattern. It has to be stored as
        // exactly TZBCareKirokuPTN*, because the click handler casts the void pointer straight
        // back to that type.
        entry->setData(Qt::UserRole, QVariant::fromValue<void*>(pattern));
        if (valueOf(pattern->PTNID()) == FSelectedPatternID) {
            sdgCareKirokuPTNList->setCurrentItem(entry);
            FSelPattern = pattern;
        }
    }
}

// Loading the grid runs LoadTimeListBefore, which builds rows, records and columns for the new
// pattern. The reference column can be selected after that and not before, as the earlier columns
// are replaced by the load.
void TfrmCareKirokuKomokuView::sdgCareKirokuPTNListClick()
{
    const QListWidgetItem* entry = sdgCareKirokuPTNList->currentItem();
    if (entry == nullptr)
        return;
    FSelPattern = static_cast<TZBCareKirokuPTN*>(entry->data(Qt::UserRole).value<void*>());
    lblKirokuTaisyoName->setText(FSelPattern->PTNName()->Text());
    sdgCareKirokuTimeList->ZXLoadFromClass();
    SelectReferenceColumn();
}

// ADays may be negative: -1 goes back one day. SelectReferenceColumn works on the columns as they
// stand when setDate returns, so the new date's columns have to be in place by then.
void TfrmCareKirokuKomokuView::btnNextDayClick(int ADays)
{
    HidePopups();
    // The columns cover the record date: a day on moves the date, at the same time of day.
    dtpKirokuDate->setDate(dtpKirokuDate->date().addDays(ADays));
    SelectReferenceColumn();
}

void TfrmCareKirokuKomokuView::btnNowClick()
{
    HidePopups();
    dtpKirokuDate->setDate(rtl::toQDate(rtl::today()));
    // The column of the current time, the first when none holds it, current and leftmost.
    const rtl::TDateTime now = rtl::now();
    // The first column is the fallback, and the search stops at the first column in list order
    // that holds the current time. The target stays null when there are no columns at all, and
    // then the selection is left alone.
    const TZBDipTime* target = FDipTimes->DipTimeList()->Count() > 0 ? FDipTimes->Column(0) : nullptr;
    for (int index = 0; index < FDipTimes->DipTimeList()->Count(); ++index)
        if (carerecords::columnHolds(*FDipTimes->Column(index), now)) {
            target = FDipTimes->Column(index);
            break;
        }
    if (target == nullptr)
        return;
    SelectTimeColumn(target);
    TZXStringDataGrid& grid = sdgCareKirokuTimeList->Grid();
    // Keeps the row that was current, so that the jump moves sideways and stays with the same
    // resident and item; row 0 is used when no cell is current.
    const int row = grid.currentIndex().isValid() ? grid.currentIndex().row() : 0;
    grid.scrollTo(grid.model()->index(row, kFixedCols + FDipTimes->DipTimeList()->IndexOf(target)),
                  QAbstractItemView::PositionAtTop);
}

// KijunDateTime is the record date with the clock time of the last load. For a load at 14:20 the
// column holding 14:20 is selected on whatever date is shown. If no column holds it, the current
// cell is not changed.
void TfrmCareKirokuKomokuView::SelectReferenceColumn()
{
    const rtl::TDateTime reference = FDipTimes->KijunDateTime()->GetDateTime();
    for (int index = 0; index < FDipTimes->DipTimeList()->Count(); ++index)
        if (carerecords::columnHolds(*FDipTimes->Column(index), reference)) {
            SelectTimeColumn(FDipTimes->Column(index));
            return;
        }
}

// The column is looked up by its pointer in the present list, so it must come from the list as it
// is now and not from before a rebuild. An unknown column is ignored.
void TfrmCareKirokuKomokuView::SelectTimeColumn(const TZBDipTime* AColumn)
{
    const int index = FDipTimes->DipTimeList()->IndexOf(AColumn);
    if (index < 0)
        return;
    TZXStringDataGrid& grid = sdgCareKirokuTimeList->Grid();
    const QModelIndex current = grid.currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    // A cell can be made current when there is at least one row. An empty grid has no cell to use,
    // so the whole column is selected there.
    if (grid.model()->rowCount() > 0)
        grid.setCurrentIndex(grid.model()->index(row, kFixedCols + index));
    else
        grid.selectColumn(kFixedCols + index);
    grid.scrollTo(grid.model()->index(row, kFixedCols + index));
}

// Runs ahead of each grid load and prepares its data in a fixed order: rows first, then the
// records of the residents in those rows, then the columns, which need the times found in the
// records. Does nothing while FSettingUp is set or the real-time button is off.
void TfrmCareKirokuKomokuView::LoadTimeListBefore()
{
    // Columns redrawn after a save keep the rows and records: the popup stays open.
    TZBCareKirokuView* view = View();
    if (FSettingUp || view == nullptr || !btnRealTime->isChecked())
        return;
    // A popup still open works on a row and record the reload frees: it closes first.
    HidePopups();
    const TZXTantoRange* range = SelectedRange();
    const TZXUnyoProject* project = SelectedProject();
    // Without a full selection the records, rows and columns are all emptied together, so nothing
    // of the previous choice stays on screen.
    if (range == nullptr || project == nullptr || FSelPattern == nullptr) {
        view->CareKirokuList()->Clear();
        FTimeRows->CKTaisyosyaKomokuList()->Clear();
        FDipTimes->DipTimeList()->Clear();
        sdgCareKirokuTimeList->SetZXColCount(kFixedCols);
        return;
    }
    // A TDateTime counts days in its whole part and the time of day in its fraction. floor leaves
    // midnight, to which encodeTime results can be added: date + encodeTime(23, 59, 0) is 23:59 of
    // the same day.
    const rtl::TDateTime date = std::floor(rtl::fromQDate(dtpKirokuDate->date()));
    FTimeRows->CKijunDate()->SetDate(date);
    FTimeRows->CUnyoGroupID()->Assign(range->UnyoGroupID());
    FTimeRows->CUnyoProjectID()->Assign(range->UnyoProjectID());
    FTimeRows->CUnyoTypeID()->Assign(project->UnyoTypeID());
    // Room group 0 means that no single group is chosen, and the rows then cover all the groups of
    // the range.
    const int roomGroup = GetSelRoomGroupID();
    FTimeRows->CRoomGroupList()->SetStrings(roomGroup != 0 ? QStringList{QString::number(roomGroup)}
                                                          : range->RoomGroupIDS()->Strings());
    // BuildRows works from the date, range, type and room groups assigned above, so it must come
    // after them. It takes its items from the chosen pattern.
    FTimeRows->BuildRows(true, *FSelPattern->CKPTNKomokuList());
    FTimeRows->SortRows(FSortKind);

    QStringList items;
    for (int index = 0; index < FSelPattern->CKPTNKomokuList()->Count(); ++index)
        items << FSelPattern->CKPTNKomoku(index)->CKKomokuID()->GetNumberText();
    // Resident IDs are strings and are quoted here, then joined with commas below: 0012 and 0034
    // become '0012','0034'. The item IDs above are numbers and go unquoted.
    QStringList residents;
    for (int index = 0; index < FTimeRows->RiyoRirekiList()->Count(); ++index)
        residents << QLatin1Char('\'') + FTimeRows->Line(index)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() +
                         QLatin1Char('\'');
    // Comes before the conditions that follow, as a reset after them would undo what they set.
    ResetRecordConditions();
    view->CUnyoID()->Assign(range->UnyoGroupID());
    view->CUnyoProjectID()->Assign(range->UnyoProjectID());
    view->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    view->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    view->CIsCopyToEditMember()->SetValue(true);
    view->CKirokuDate()->SetDate(date);
    view->CCKKomokuIDList()->SetStrings(items);
    view->CKirokuDateTimeRange()->From()->SetDateTime(date);
    view->CKirokuDateTimeRange()->To()->SetDateTime(date + rtl::encodeTime(23, 59, 0));
    view->CRiyosyaIDS()->SetText(residents.join(QLatin1Char(',')));
    // With no residents there is nothing to limit the load by, so it is skipped and the records of
    // the previous load are cleared instead.
    if (residents.isEmpty())
        view->CareKirokuList()->Clear();
    else {
        view->LoadFromDB();
        LoadPrevDayRecords();
    }

    // Records without a time are shown in their hour's plain column only.
    QStringList times;
    // Collects each distinct record time once. The text stops at the minute, so records at
    // 09:05:10 and 09:05:40 share one entry. Year first and zero-padded, the texts sort in time
    // order as plain strings: 09:05 comes before 10:30.
    for (int index = 0; index < view->CareKirokuList()->Count(); ++index) {
        const auto* record = zx::zx_cast<TZBCareKiroku>(view->CareKirokuList()->Items(index));
        if (record == nullptr || record->KirokuTime()->IsNull())
            continue;
        const QString text = rtl::formatDateTime(u"yyyy\"/\"mm\"/\"dd\" \"hh\":\"nn", record->GetKirokuDateTime());
        if (!times.contains(text))
            times << text;
    }
    times.sort();
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    rtl::decodeTime(rtl::now(), hour, minute, second, millisecond);
    // The column counts are relative to the reference hour and together span hours 0 to 23. At
    // 14:20 the reference is 14:20 on the record date, FrCnt is -14 and ToCnt is 9.
    // BuildColumnsWithTimes needs all three set before it runs.
    FDipTimes->KijunDateTime()->SetDateTime(date + rtl::encodeTime(hour, minute, 0));
    FDipTimes->FrCnt()->SetNumber(-hour);
    FDipTimes->ToCnt()->SetNumber(23 - hour);
    FDipTimes->BuildColumnsWithTimes(times);
    // The fixed columns count too: 26 time columns make a grid of 30.
    sdgCareKirokuTimeList->SetZXColCount(kFixedCols + FDipTimes->DipTimeList()->Count());
}

// Supplies text for the fixed columns. Time columns fall to the default and stay empty, because
// DrawTimeListCell paints them.
void TfrmCareKirokuKomokuView::TimeListCellText(int ACol, TObject* AObject, QString& AText) const
{
    const auto* row = zx::zx_cast<TZBCKTaisyosyaKomoku>(AObject);
    if (row == nullptr)
        return;
    const TZXTantoRange* range = SelectedRange();
    switch (ACol) {
    case 0:
        AText = IsRoomManagement() ? row->RoomName()->Text() : row->DispNO()->GetNumberText();
        return;
    case 1:
        // Rows without a display number leave the name blank, which keeps it from being repeated
        // down a resident's block.
        if (!row->DispNO()->IsNull())
            AText = carerecords::nameWithComment(*row->ZXOpenKey()->ZXRiyosyaID());
        return;
    case 2:
        AText = row->RiyoKbnRyakuName()->Text();
        return;
    case 3:
        // The name comes from the item master of the selected range's project. An item not found
        // there leaves the cell empty; otherwise any tally goes on a line of its own below the
        // name.
        if (range != nullptr)
            if (const TZBCKKomoku* item = FKomokuMaster->GetCKKomoku(valueOf(range->UnyoProjectID()),
                                                                     valueOf(row->CKKomoku()->CKKomokuID())))
            {
                AText = item->CKKomokuName()->Text();
                if (const QString tally = TallyText(item, row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), true);
                    !tally.isEmpty())
                    AText += QLatin1Char('\n') + tally;
            }
        return;
    default:
        return;
    }
}

// Paints one time cell from the bottom up: the background, then the text, the warning box, the
// marks, the badges and the recorder. The positions come from layoutTimeCell relative to the cell
// and are moved to its place in the grid while drawing.
void TfrmCareKirokuKomokuView::DrawTimeListCell(QPainter& APainter, int ACol, int ARow, const QRect& ARect,
                                                TObject* AObject)
{
    const auto* row = zx::zx_cast<TZBCKTaisyosyaKomoku>(AObject);
    const TZBDipTime* column = FDipTimes->Column(ACol - kFixedCols);
    TZBCareKirokuView* view = View();
    const TZXTantoRange* range = SelectedRange();
    if (row == nullptr || column == nullptr || view == nullptr || range == nullptr)
        return;
    if (carerecords::isCurrentTimeColumn(*column, rtl::fromQDate(dtpKirokuDate->date()), rtl::today(),
                                         FDipTimes->KijunDateTime()->GetDateTime()))
        APainter.fillRect(ARect, kCurrentTimeColour);
    const QString resident = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    const int itemID = valueOf(row->CKKomoku()->CKKomokuID());
    // A cell stands for one resident, one item and one time range, and shows the latest record in
    // that range even if there are several.
    const TZBCareKiroku* record =
        view->GetLatestKiroku(resident, itemID, column->DateTimeRange()->From()->GetDateTime(),
                              column->DateTimeRange()->To()->GetDateTime());
    const TZBCKKomoku* item = FKomokuMaster->GetCKKomoku(valueOf(range->UnyoProjectID()), itemID);
    // A record without a KirokuID is treated like an empty cell here: it gets no text, no marks
    // and no tooltip, though the list may hold it.
    const bool drawn = record != nullptr && item != nullptr && !record->KirokuID()->IsNull();
    // The note marked in the cell reads as the cell's tooltip; a cell without one has none.
    sdgCareKirokuTimeList->Grid().Grid().SetHintCell(ACol, ARow, drawn ? record->Tokki()->Text() : QString());
    if (!drawn)
        return;
    // An ID that matches no known level gives null just as a missing ID does, and the cell is then
    // laid out and drawn without a warning box.
    const TZBWarningLevel* level =
        record->WarningLevelID()->IsNull() ? nullptr : FWarningLevels->FindLevel(record->WarningLevelID()->Number());
    const TZXUnyoProject* project = SelectedProject();
    carerecords::TTimeCellInput input;
    input.Cell = ARect.size();
    input.Text = item->DispText(record, FUnits->Of(*item));
    input.HasWarning = level != nullptr;
    if (!record->Tokki()->Text().isEmpty())
        input.NoteMark = carerecords::markSize();
    if (record->CareKirokuImageList()->Count() > 0)
        input.PictureMark = carerecords::markSize();
    input.StateCount = record->StateList()->Count();
    input.ShowsRecorder = project != nullptr && valueOf(project->CareKirokuKirokusyaKbn()) == 1;
    input.Recorder = record->KirokusyaID()->IsNull() ? QString() : record->KirokusyaID()->SyokuinName();
    // Measures with the painter's current font, so the font has to be set before this point. The
    // width is kept at 1 or more for cells too narrow to leave room, and the 10000 gives wrapped
    // text all the height it needs. The lambda holds the painter by reference and must not be kept
    // beyond this call.
    input.TextHeight = [&APainter](const QString& AText, int AWidth) {
        return APainter.boundingRect(QRect(0, 0, std::max(1, AWidth), 10000), kCellTextFlags, AText).height();
    };
    const carerecords::TTimeCellLayout layout = carerecords::layoutTimeCell(input);
    const QPoint origin = ARect.topLeft();
    // The rectangle is extended downwards by 10000 so that text taller than its area is not cut
    // off at the rectangle's edge.
    if (!input.Text.isEmpty())
        APainter.drawText(layout.TextRect.translated(origin).adjusted(0, 0, 0, 10000), kCellTextFlags, input.Text);
    if (level != nullptr)
        carerecords::drawWarningBox(APainter, layout.WarningRect.translated(origin), *level);
    if (!layout.NoteRect.isEmpty())
        carerecords::drawNoteMark(APainter, layout.NoteRect.translated(origin));
    if (!layout.PictureRect.isEmpty())
        carerecords::drawPictureMark(APainter, layout.PictureRect.translated(origin));
    carerecords::drawStateBadges(APainter, ARect, layout.Badges.empty() ? 0 : layout.Badges.front().top() - 5,
                                 *record, *FStates);
    if (!layout.RecorderRect.isEmpty())
        APainter.drawText(layout.RecorderRect.translated(origin).adjusted(0, 0, 0, 10000), kCellTextFlags,
                          input.Recorder);
    // Rows only grow: a cell holding more than the row does makes it higher.
    TZXStringDataGrid& grid = sdgCareKirokuTimeList->Grid();
    // Changing the height during painting causes another paint. The strict comparison ends this:
    // once the row is as high as the layout, nothing is set again. For a layout of 60 a row of 40
    // grows to 60 and then stays. Rows with a negative height are left as they are.
    if (layout.Height > grid.RowHeights(ARow) && grid.RowHeights(ARow) >= 0)
        grid.SetRowHeights(ARow, layout.Height);
}

// Gives -1 when no cell is current or the cell has no time column behind it, and callers then
// stop. A column that starts at 09:25 gives 9, so timed and plain columns of one hour lead to the
// same menu.
int TfrmCareKirokuKomokuView::CurrentTimeColumnHour() const
{
    const QModelIndex current = sdgCareKirokuTimeList->Grid().currentIndex();
    const TZBDipTime* column = current.isValid() ? FDipTimes->Column(current.column() - kFixedCols) : nullptr;
    if (column == nullptr)
        return -1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    rtl::decodeTime(column->DateTimeRange()->From()->GetDateTime(), hour, minute, second, millisecond);
    return hour;
}

void TfrmCareKirokuKomokuView::btnNewTimeClick()
{
    const int hour = CurrentTimeColumnHour();
    if (hour < 0)
        return;
    // The menu is rebuilt at each opening because its entries depend on the hour. Clearing it also
    // removes the old actions along with their connections.
    popMenuTime->clear();
    for (const carerecords::TimeMenuEntry& entry : carerecords::timeMenuEntries(hour)) {
        QAction* action = popMenuTime->addAction(entry.Caption);
        // popup returns at once, and an action is triggered long after the loop and its entries
        // are gone. The lambda therefore takes its own copy of the number.
        const int minutes = entry.Minutes;
        connect(action, &QAction::triggered, this, [this, minutes] { TimeMenuClick(minutes); });
    }
    popMenuTime->popup(QCursor::pos() + QPoint(3, 3));
}

// Reads the hour again from the current column, so the choice applies to the column that is
// current when the entry is clicked.
void TfrmCareKirokuKomokuView::TimeMenuClick(int AMinutes)
{
    const int hour = CurrentTimeColumnHour();
    if (hour < 0)
        return;
    const carerecords::TimeMenuChoice choice =
        carerecords::chooseTimeColumn(*FDipTimes, rtl::fromQDate(dtpKirokuDate->date()), hour, AMinutes);
    if (choice.Column == nullptr)
        return;
    // The rows and records stay; the columns and their titles follow the time list.
    sdgCareKirokuTimeList->SetZXColCount(kFixedCols + FDipTimes->DipTimeList()->Count());
    // With FSettingUp set, LoadTimeListBefore returns at once and the grid just redraws. A full
    // load would rebuild the columns from the times of the records, losing a column that has none
    // yet and leaving choice.Column pointing at an old one. The former value is put back, not
    // false, in case a caller had already set it.
    const bool settingUp = FSettingUp;
    FSettingUp = true;
    sdgCareKirokuTimeList->ZXLoadFromClass();
    FSettingUp = settingUp;
    SelectTimeColumn(choice.Column);
}

// Finds the record behind the current cell with the same lookup as the drawing, but without its
// test for a KirokuID, so a record not yet saved can be returned. The result belongs to the view's
// list and must not be kept across a reload.
TZBCareKiroku* TfrmCareKirokuKomokuView::CurrentTimeListRecord() const
{
    const TZXStringDataGrid& grid = sdgCareKirokuTimeList->Grid();
    const auto* row = zx::zx_cast<TZBCKTaisyosyaKomoku>(sdgCareKirokuTimeList->GetRowObject(grid.Row()));
    const int index = grid.currentIndex().column() - kFixedCols;
    if (index < 0 || index >= FDipTimes->DipTimeList()->Count())
        return nullptr;
    const TZBDipTime* column = FDipTimes->Column(index);
    const TZBCareKirokuView* view = View();
    if (row == nullptr || column == nullptr || view == nullptr)
        return nullptr;
    return view->GetLatestKiroku(row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), valueOf(row->CKKomoku()->CKKomokuID()),
                                 column->DateTimeRange()->From()->GetDateTime(),
                                 column->DateTimeRange()->To()->GetDateTime());
}

// Opens the input for the clicked time cell, on the latest record in it or on a new one. The
// popups close first, because one still open could be working on a record that is discarded a few
// steps later.
void TfrmCareKirokuKomokuView::sdgCareKirokuTimeListZXCellMouseDown(int ACol, int ARow)
{
    HidePopups();
    if (ACol < kFixedCols)
        return;
    auto* row = zx::zx_cast<TZBCKTaisyosyaKomoku>(sdgCareKirokuTimeList->GetRowObject(ARow));
    const TZBDipTime* column = FDipTimes->Column(ACol - kFixedCols);
    TZBCareKirokuView* view = View();
    const TZXTantoRange* range = SelectedRange();
    if (row == nullptr || column == nullptr || view == nullptr || range == nullptr)
        return;
    const QString resident = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    FInitRiyosyaID = resident;
    // Must come before the lookup below, which could otherwise find a blank record left by an
    // earlier click and take it for the cell's record.
    carerecords::discardUnsavedKiroku(*view);
    const int itemID = valueOf(row->CKKomoku()->CKKomokuID());
    const TZBCKKomoku* item = FKomokuMaster->GetCKKomoku(valueOf(range->UnyoProjectID()), itemID);
    if (item == nullptr)
        return;
    const rtl::TDateTime from = column->DateTimeRange()->From()->GetDateTime();
    const bool timed = column->IsTimeSet()->Value();
    TZBCareKiroku* record = view->GetLatestKiroku(resident, itemID, from, column->DateTimeRange()->To()->GetDateTime());
    if (record == nullptr) {
        // The date is the column's day. A timed column also passes its time, 0925 for one at
        // 09:25, while an hour column passes an empty text, so that the record has no time until
        // one is entered.
        record = &carerecords::newRecordOf(*view, *item, *row->ZXOpenKey()->ZXRiyosyaID(), std::floor(from),
                                           timed ? rtl::formatDateTime(u"hhnn", from) : QString());
        record->KirokusyaID()->Assign(&FCurKirokusyaID);
        // Called after the recorder is assigned, so that the edit members are taken from the
        // finished starting state.
        record->CopyToEditMember();
    }
    FEditList->Clear();
    FEditList->AddRef(record);

    TZXStringDataGrid& grid = sdgCareKirokuTimeList->Grid();
    // The grid's title is its header: grid row n is the model's row n - 1.
    const QRect local = grid.visualRect(grid.model()->index(ARow - 1, ACol));
    // visualRect answers in viewport coordinates. The popups are placed on the screen, so the
    // corner is converted while the size stays the same.
    const QRect cell(grid.viewport()->mapToGlobal(local.topLeft()), local.size());
    // The callback keeps pointers to the record and the item, which are good until the records are
    // reloaded. This is why LoadTimeListBefore hides the popups before it loads.
    const auto changed = [this, record, item](QWidget*) { TimedRecordChanged(*record, *item); };
    TZXMultiGrid* multi = sdgCareKirokuTimeList;
    // Held as text and copied into the opener below, which may run after the column list has
    // changed.
    const QString columnTime = carerecords::columnDefaultTime(*column);
    // An empty time starts from the column's hour; the popup refuses a closed date or time.
    FCellOpeners = CellOpenersFor(*multi, *record, cell, changed, [this, record, columnTime] {
        if (record->KirokuTime()->IsNull() && !IsClosed(*record))
            record->KirokuTime()->SetTime(columnTime);
    });
    TZXInputLink link = InputLinkFor(*record, *item, cell, changed);
    SetCellButtons(link, *multi, FCellOpeners);
    // A timed column shows the record's own time on the button. An hour column shows its own
    // caption, as does a record without a time.
    link.Button3Caption = timed && !record->KirokuTime()->IsNull() ? record->KirokuTime()->Text()
                                                                     : carerecords::columnTimeCaption(*column);
    FInputForm->InputFormShow(&grid, link);
}

// Called when the popup reports a change: applies and saves it, then makes sure that the record's
// time has a column and moves there. The rows and records are not reloaded, so the popup can go on
// working on the same record.
void TfrmCareKirokuKomokuView::TimedRecordChanged(TZBCareKiroku& ARecord, const TZBCKKomoku& AItem)
{
    TZBCareKirokuView* view = View();
    if (view == nullptr)
        return;
    carerecords::TCellChangeContext context;
    context.Column = carerecords::TCellColumn::Value;
    // A null pointer tells the change logic that no fixed time is in force.
    context.FixedTime = IsTimeFixed() ? &FixedTime() : nullptr;
    context.UnyoProjectID = valueOf(view->CUnyoProjectID());
    context.CurKirokusyaID = &FCurKirokusyaID;
    context.Rules = FValueStates.get();
    context.Relations = FRelations.get();
    context.Targets = TZBTransTargets::FromHost();
    context.Warnings = FWarningManage.get();
    // A failed save keeps the record unsaved in the list; its column still follows.
    carerecords::applyChangeAndSave(ARecord, AItem, context);
    const TZBDipTime* column = nullptr;
    // A record without a time stays in its hour's plain column.
    if (!ARecord.KirokuTime()->IsNull()) {
        const rtl::TDateTime at = ARecord.GetKirokuDateTime();
        // An existing column is looked for first, so two records at 09:25 share one. A new column
        // is added when the time has none yet.
        column = FDipTimes->FindTimedColumn(at);
        if (column == nullptr)
            column = FDipTimes->AddTimedColumn(at);
    }
    // The count follows the list before the redraw, since a column may just have been added to it.
    sdgCareKirokuTimeList->SetZXColCount(kFixedCols + FDipTimes->DipTimeList()->Count());
    const bool settingUp = FSettingUp;
    // Holds back LoadTimeListBefore during the redraw. A full load would close the popup and free
    // the record it is editing, along with any input that could not be saved.
    FSettingUp = true;
    sdgCareKirokuTimeList->ZXLoadFromClass();
    FSettingUp = settingUp;
    if (column != nullptr)
        SelectTimeColumn(column);
}
