// The room-group view of the care-record main screen: the entries of a care-record
// schedule (a time and an item each) recorded for the chosen room group, each room group
// keeping records of its own.

#include "modules/care/carerecords/CareKirokuKomokuView.h"
#include "modules/care/carerecords/CellChange.h"
#include "modules/care/carerecords/RecordCommands.h"
#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/carerecords/ScheduleRows.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuSchedule.h"
#include "modules/care/reports/CareListRecords.h"

#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/system/ZXUserRange.h"
#include "platform/rtl/DateTime.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// Builds a grid whose rows are the entries in FRoomGroupEntries, while most cells show records
// held by View(); RecordOfEntry joins the two whenever a cell is filled, drawn or clicked.
// ShowRoomGroupView reads the schedules, cboScheduleRoomGroupZXChange takes the entries of the
// chosen one, and loading the grid runs LoadRoomGroupRecordsBefore to read the records. A click
// finds or makes a record and opens a popup, whose callback ends in RoomGroupRecordChanged to save
// it. Those callbacks keep a bare pointer to the record, so HidePopups has to run before entries
// or records are replaced.
void TfrmCareKirokuKomokuView::BuildRoomGroupView()
{
    pnlRoomGroupView = new QWidget(pnlGrids);
    pnlRoomGroupView->setObjectName(QStringLiteral("pnlRoomGroupView"));
    auto* layout = new QVBoxLayout(pnlRoomGroupView);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("ｽｹｼﾞｭｰﾙ"), pnlRoomGroupView));
    cboScheduleRoomGroup = new QComboBox(pnlRoomGroupView);
    cboScheduleRoomGroup->setObjectName(QStringLiteral("cboScheduleRoomGroup"));
    cboScheduleRoomGroup->setMinimumWidth(200);
    header->addWidget(cboScheduleRoomGroup);
    header->addStretch(1);
    layout->addLayout(header);
    // The grid is given the bare pointer of FRoomGroupEntries as its row source, so later code
    // clears and refills that list and does not put another in its place.
    sdgCareKirokuRoomGroup = carerecords::makeRecordGrid(pnlRoomGroupView, QStringLiteral("sdgCareKirokuRoomGroup"),
                                                         RoomGroupColCount, 2, FRoomGroupEntries.get());
    layout->addWidget(sdgCareKirokuRoomGroup, 1);
    pnlGrids->addWidget(pnlRoomGroupView);
    // EntryTime and RecordOfEntry look up their time slots in this list. A slot missing from it
    // gives a blank time and no record, on the schedule page of the side panel as well, which also
    // uses EntryTime.
    FTimeInfo->LoadFromDB();

    sdgCareKirokuRoomGroup->OnLoadClassBefore = [this](TZXMultiGrid&) { LoadRoomGroupRecordsBefore(); };
    // The table is indexed by the column number, so its lines must stay in the order of the rc
    // constants. The widths given there for the warning and recorder columns are replaced below,
    // after setRecordColumn has set the column up.
    sdgCareKirokuRoomGroup->OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        static const carerecords::TRecordColumn columns[RoomGroupColCount] = {
            {"時間", 50, true},         {"記録項目", 70, false},    {"！", 20, true},
            {"記録値", 140, true},      {"特記事項等", 160, false}, {"状態 (転送先)", 90, false},
            {"記録者", 0, false}};
        if (ACol < 0 || ACol >= RoomGroupColCount)
            return;
        carerecords::setRecordColumn(ASet, columns[ACol]);
        if (ACol == rcWarning)
            ASet.Width = carerecords::warningColumnWidth(*FWarningLevels);
        if (ACol == rcKirokusya)
            ASet.Width = carerecords::kirokusyaColumnWidth(SelectedProject());
        // These two columns are painted by OnZXCustomDraw below, which handles just this pair;
        // another column made ckCustom needs a branch there too.
        if (ACol == rcTokki || ACol == rcState)
            ASet.ColKind = ckCustom;
    };
    // Decides row by row whether an entry is shown. The facts about its item are gathered here and
    // the rule itself is in roomGroupRowShown; a row object that is not a schedule entry is hidden
    // outright.
    sdgCareKirokuRoomGroup->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* entry = zx::zx_cast<TZBCKScheduleKiroku>(AObject);
        if (entry == nullptr) {
            AVisible = false;
            return;
        }
        const TZXTantoRange* range = SelectedRange();
        const TZBCKKomoku* item = ItemOfEntry(*entry);
        carerecords::TScheduleEntryItem shown;
        shown.Found = item != nullptr;
        shown.SubjectID = item != nullptr ? ZXNumberOf(item->SubjectID()) : 0;
        shown.Hidden = item != nullptr && item->V_IsNotDisp()->Value();
        // The item was looked up by project and item number alone, so the user group is compared
        // here as well: an item of group 1 under a range of group 2 gives false. The null checks
        // come first because the comparisons read both pointers.
        const bool ofRange = range != nullptr && item != nullptr &&
                             ZXNumberOf(item->ZXOpenKey()->ZXUnyoGroupID()) == ZXNumberOf(range->UnyoGroupID()) &&
                             ZXNumberOf(item->ZXOpenKey()->ZXUnyoProjectID()) == ZXNumberOf(range->UnyoProjectID());
        AVisible = carerecords::roomGroupRowShown(shown, range != nullptr, ofRange);
    };
    sdgCareKirokuRoomGroup->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText,
                                                 bool&) { RoomGroupCellText(ACol, AObject, AText); };
    // Puts the warning mark on top of the cell once it is drawn. A record without a level, or with
    // a level that FindLevel does not know, gets no mark.
    sdgCareKirokuRoomGroup->OnZXAfterDraw = [this](TZXMultiGrid&, TZXStringDataGrid&, QPainter& ACanvas, int ACol,
                                                   int, const QRect& ARect, TObject* AObject) {
        const auto* entry = zx::zx_cast<TZBCKScheduleKiroku>(AObject);
        const TZBCareKiroku* record = entry != nullptr ? RecordOfEntry(*entry) : nullptr;
        if (ACol == rcWarning && record != nullptr && !record->WarningLevelID()->IsNull())
            if (const TZBWarningLevel* level = FWarningLevels->FindLevel(record->WarningLevelID()->Number()))
                carerecords::drawWarningMark(ACanvas, ARect, *level);
    };
    sdgCareKirokuRoomGroup->OnZXCustomDraw = [this](TZXMultiGrid&, TZXStringDataGrid& AGrid, QPainter& ACanvas,
                                                    int ACol, int, const QRect& ARect, TObject* AObject) {
        const auto* entry = zx::zx_cast<TZBCKScheduleKiroku>(AObject);
        const TZBCareKiroku* record = entry != nullptr ? RecordOfEntry(*entry) : nullptr;
        // An entry not yet recorded has nothing to paint, so its note and state cells stay empty.
        if (record == nullptr)
            return;
        ACanvas.setFont(AGrid.font());
        ACanvas.setPen(AGrid.palette().color(QPalette::Text));
        if (ACol == rcState)
            carerecords::drawStateMarks(ACanvas, ARect, *record, *FStates);
        else if (ACol == rcTokki)
            carerecords::drawNote(ACanvas, ARect, record->Tokki()->Text(), record->CareKirokuImageList()->Count() > 0);
    };
    // The right button is left out here, so it neither opens a popup nor makes a record. The row's
    // object is not passed on; the handler fetches it again from the row number.
    sdgCareKirokuRoomGroup->OnZXCellMouseDown = [this](Qt::MouseButton AButton, int ACol, int ARow, TObject*, bool&) {
        if (AButton != Qt::RightButton)
            sdgCareKirokuRoomGroupZXCellMouseDown(ACol, ARow);
    };
    // QComboBox emits activated just for a choice made by the user. Code that sets the index
    // itself has to call cboScheduleRoomGroupZXChange afterwards, as ShowRoomGroupView does.
    connect(cboScheduleRoomGroup, &QComboBox::activated, this, [this] { cboScheduleRoomGroupZXChange(); });
}

// Brings the page to the front, then reads the schedules of the selected range. While FSettingUp
// is set or no range is selected, the page is switched but the combo box and the entries stay as
// they were.
void TfrmCareKirokuKomokuView::ShowRoomGroupView()
{
    pnlGrids->setCurrentWidget(pnlRoomGroupView);
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr || FSettingUp)
        return;
    // The schedules of the range's project; the one chosen before stays chosen.
    const int chosen = cboScheduleRoomGroup->currentIndex() >= 0 ? cboScheduleRoomGroup->currentData().toInt() : -1;
    // The grid's rows are entries of the schedules about to be read again.
    HidePopups();
    FRoomGroupEntries->Clear();
    FSchedules->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    FSchedules->CUnyoProjectID()->Assign(range->UnyoProjectID());
    FSchedules->CRoleID()->SetIsNull(true);
    FSchedules->LoadFromDB();
    {
        const QSignalBlocker blocker(cboScheduleRoomGroup);
        cboScheduleRoomGroup->clear();
        for (int index = 0; index < FSchedules->CKScheduleList()->Count(); ++index) {
            const TZBCKSchedule* schedule = FSchedules->CKSchedule(index);
            // The chosen schedule is later looked up by the range's project together with its ID,
            // so a schedule of another project is not offered.
            if (ZXNumberOf(schedule->ZXOpenKey()->ZXUnyoProjectID()) != ZXNumberOf(range->UnyoProjectID()))
                continue;
            cboScheduleRoomGroup->addItem(schedule->ScheduleName()->Text(), ZXNumberOf(schedule->ScheduleID()));
        }
        // The choice is restored by schedule ID and not by position. With schedules 4, 7 and 9 and
        // 7 chosen before, index 1 is set; if 7 is gone, findData gives -1 and index 0 is set; an
        // empty box gets -1.
        const int again = cboScheduleRoomGroup->findData(chosen);
        cboScheduleRoomGroup->setCurrentIndex(again >= 0 ? again : cboScheduleRoomGroup->count() > 0 ? 0 : -1);
    }
    cboScheduleRoomGroupZXChange();
}

// Rebuilds the rows from the chosen schedule and the selected room group. Without a range, a
// choice in the box or a matching schedule, the entry list stays empty and the grid is loaded with
// no rows.
void TfrmCareKirokuKomokuView::cboScheduleRoomGroupZXChange()
{
    HidePopups();
    const TZXTantoRange* range = SelectedRange();
    FRoomGroupEntries->Clear();
    const TZBCKSchedule* schedule =
        range == nullptr || cboScheduleRoomGroup->currentIndex() < 0
            ? nullptr
            : FindScheduleByKey(*FSchedules, ZXNumberOf(range->UnyoGroupID()), ZXNumberOf(range->UnyoProjectID()),
                                cboScheduleRoomGroup->currentData().toInt());
    for (int index = 0; schedule != nullptr && index < schedule->CKScheduleKirokuList()->Count(); ++index)
        FRoomGroupEntries->AddRef(schedule->CKScheduleKiroku(index));
    const int roomGroup = GetSelRoomGroupID();
    // Without a room group there is nothing to record.
    sdgCareKirokuRoomGroup->setEnabled(roomGroup != 0);
    cboScheduleRoomGroup->setEnabled(roomGroup != 0);
    if (roomGroup == 0)
        lblKirokuTaisyoName->setText(QStringLiteral("(未選択)"));
    else if (const QListWidgetItem* entry = lstRoomGroup->currentItem())
        lblKirokuTaisyoName->setText(entry->text());
    // Loading comes last because it runs LoadRoomGroupRecordsBefore and then asks for rows and
    // texts, which need the new entries in place.
    sdgCareKirokuRoomGroup->ZXLoadFromClass();
}

// Fills View() with the records of one room group on one day, just before the grid builds its
// rows. Popups are hidden even when the method then returns early.
void TfrmCareKirokuKomokuView::LoadRoomGroupRecordsBefore()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    const TZXTantoRange* range = SelectedRange();
    // The records in View() are left alone during set-up and while the room-group button is not
    // checked, so a load of this grid cannot replace them for another view.
    if (FSettingUp || view == nullptr || !btnRoomGroup->isChecked())
        return;
    // The reset has to come before the conditions below are set, or it would undo them.
    ResetRecordConditions();
    const int roomGroup = GetSelRoomGroupID();
    // Emptying the list keeps the records of the group selected before from staying behind when
    // there is no longer a range or a group.
    if (range == nullptr || roomGroup == 0) {
        view->CareKirokuList()->Clear();
        return;
    }
    view->CUnyoID()->Assign(range->UnyoGroupID());
    view->CUnyoProjectID()->Assign(range->UnyoProjectID());
    view->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    view->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    view->CIsCopyToEditMember()->SetValue(true);
    // The floor keeps the whole day of the date number, so 45000.25 would become 45000. New
    // records take their date from this same condition.
    view->CKirokuDate()->SetDate(std::floor(rtl::fromQDate(dtpKirokuDate->date())));
    view->CRoomGroupID()->SetNumber(roomGroup);
    view->CSubjectID()->SetNumber(2);
    view->LoadFromDB();
}

// Looks the item up under the project of the selected range. The result is null without a range or
// when the master does not have the item, and callers must allow for both.
const TZBCKKomoku* TfrmCareKirokuKomokuView::ItemOfEntry(const TZBCKScheduleKiroku& AEntry) const
{
    const TZXTantoRange* range = SelectedRange();
    return range != nullptr ? FKomokuMaster->GetCKKomoku(ZXNumberOf(range->UnyoProjectID()), ZXNumberOf(AEntry.CKKomokuID()))
                            : nullptr;
}

// Gives the slot's time as display text, or an empty text for an unknown slot. Callers that need
// the time for a record strip the colon from it.
QString TfrmCareKirokuKomokuView::EntryTime(const TZBCKScheduleKiroku& AEntry) const
{
    const TZBTimeInfo* slot = FindTimeInfo(*FTimeInfo, ZXNumberOf(AEntry.TimeID()));
    return slot != nullptr ? slot->Time()->Text() : QString();
}

// Finds the record by room group, item and time value, not by the entry's own ID. Two entries with
// the same item and the same time therefore lead to the same record. Null means no view, slot or
// room group, or nothing recorded yet.
TZBCareKiroku* TfrmCareKirokuKomokuView::RecordOfEntry(const TZBCKScheduleKiroku& AEntry) const
{
    const TZBCareKirokuView* view = View();
    const TZBTimeInfo* slot = FindTimeInfo(*FTimeInfo, ZXNumberOf(AEntry.TimeID()));
    const int roomGroup = GetSelRoomGroupID();
    if (view == nullptr || slot == nullptr || roomGroup == 0)
        return nullptr;
    // A slot without a time is searched for as -1, which keeps it apart from midnight at 0.
    return view->FindRoomGroupKiroku(roomGroup, ZXNumberOf(AEntry.CKKomokuID()),
                                     slot->Time()->IsNull() ? -1 : slot->Time()->Value());
}

// Time and item come from the entry, so they are filled in before anything is recorded. The other
// columns need a record, and without one AText is left as it was passed in.
void TfrmCareKirokuKomokuView::RoomGroupCellText(int ACol, TObject* AObject, QString& AText) const
{
    const auto* entry = zx::zx_cast<TZBCKScheduleKiroku>(AObject);
    if (entry == nullptr)
        return;
    const TZBCKKomoku* item = ItemOfEntry(*entry);
    if (ACol == rcTime) {
        AText = EntryTime(*entry);
        return;
    }
    if (ACol == rcKomoku) {
        AText = item != nullptr ? item->CKKomokuName()->Text() : QString();
        return;
    }
    const TZBCareKiroku* record = RecordOfEntry(*entry);
    if (record == nullptr)
        return;
    static const struct {
        int col;
        TRecordField field;
    } fields[] = {{rcWarning, TRecordField::Warning}, {rcValue, TRecordField::Value},
                  {rcTokki, TRecordField::Tokki},     {rcState, TRecordField::State},
                  {rcKirokusya, TRecordField::Kirokusya}};
    for (const auto& each : fields)
        if (each.col == ACol)
            AText = RecordFieldText(each.field, *record, item);
}

// Opens the popup for the clicked cell, making a record first when the entry has none. The time
// and item columns lie before rcWarning and do not react.
void TfrmCareKirokuKomokuView::sdgCareKirokuRoomGroupZXCellMouseDown(int ACol, int ARow)
{
    HidePopups();
    if (ACol < rcWarning)
        return;
    auto* entry = zx::zx_cast<TZBCKScheduleKiroku>(sdgCareKirokuRoomGroup->GetRowObject(ARow));
    TZBCareKirokuView* view = View();
    const int roomGroup = GetSelRoomGroupID();
    const TZBCKKomoku* item = entry != nullptr ? ItemOfEntry(*entry) : nullptr;
    // Records belong to a room group: without one nothing is made or opened.
    if (entry == nullptr || view == nullptr || item == nullptr || roomGroup == 0)
        return;
    TZBCareKiroku* record = RecordOfEntry(*entry);
    TZXStringDataGrid& grid = sdgCareKirokuRoomGroup->Grid();
    // ARow is one ahead of the model's row, so ARow 3 is model row 2. The rectangle is then moved
    // to screen coordinates, in which the popups are placed.
    const QRect local = grid.visualRect(grid.model()->index(ARow - 1, ACol));
    const QRect cell(grid.viewport()->mapToGlobal(local.topLeft()), local.size());
    // A warning is set just on a record that already exists; this column returns before the code
    // that would make one.
    if (ACol == rcWarning) {
        if (record != nullptr && FWarningLevels->WarningLevelList()->Count() > 0)
            ShowWarningLevelFor(*record, cell, [this, record] { RoomGroupRecordChanged(*record, rcWarning); });
        return;
    }
    carerecords::discardUnsavedKiroku(*view);
    // The record found above may be one of those just discarded, so its pointer must not be used
    // again and the search is repeated.
    record = RecordOfEntry(*entry);
    if (record == nullptr) {
        // The person ID is left empty because the record belongs to a room group, set right after.
        // The time is passed without its colon, so 09:30 becomes 0930.
        record = &carerecords::newRecordOf(*view, *item, TZXRiyosyaID(), view->CKirokuDate()->Date(),
                                           EntryTime(*entry).remove(QLatin1Char(':')));
        record->RoomGroupID()->SetNumber(roomGroup);
        record->KirokusyaID()->Assign(&FCurKirokusyaID);
        // Loaded records are prepared for editing through CIsCopyToEditMember, but a record made
        // here did not pass through that load. The call follows the room group and recorder so
        // that both are set when it copies.
        record->CopyToEditMember();
    }
    FEditList->Clear();
    FEditList->AddRef(record);
    // The clicked column is captured along with the record, because RoomGroupRecordChanged picks
    // the kind of change from it.
    const auto changed = [this, record, ACol](QWidget*) { RoomGroupRecordChanged(*record, ACol); };
    switch (ACol) {
    case rcValue:
    case rcKirokusya: {
        TZXInputLink link = InputLinkFor(*record, *item, cell, changed);
        // A room group has no standard value, and the popup knows the item from the master.
        link.StandardValue = nullptr;
        link.CallerHanyoKomoku = nullptr;
        // The buttons of every record grid: the transfer where states exist, the note, the time.
        FCellOpeners = CellOpenersFor(*sdgCareKirokuRoomGroup, *record, cell, changed);
        SetCellButtons(link, *sdgCareKirokuRoomGroup, FCellOpeners);
        link.Button3Caption = record->KirokuTime()->IsNull() ? QStringLiteral("(なし)") : record->KirokuTime()->Text();
        ShowInputOrRecorder(grid, link, ACol == rcKirokusya);
        return;
    }
    case rcTokki:
        FTokkiSet->TokkiFormShow(&grid, record->Tokki(), TokkiLinkFor(*record, cell, changed), true);
        return;
    case rcState:
        // The transfer popup needs at least one state to choose from and a record that is not
        // closed; otherwise the click opens nothing.
        if (FStates->StateList()->Count() > 0 && !IsClosed(*record)) {
            TZXTransLink link = TransLinkFor(*record, cell, changed);
            link.RoomGroupID = roomGroup;
            FTransSet->TransFormShow(&grid, link);
        }
        return;
    default:
        return;
    }
}

// Applies and saves a change reported by a popup. If the item can no longer be found or no room
// group is selected, it returns without saving.
void TfrmCareKirokuKomokuView::RoomGroupRecordChanged(TZBCareKiroku& ARecord, int AColumn)
{
    TZBCareKirokuView* view = View();
    // The project is taken from the conditions the records were read with, not from the range
    // selected now, so the item fits the record.
    const TZBCKKomoku* item = view != nullptr
                                  ? FKomokuMaster->GetCKKomoku(ZXNumberOf(view->CUnyoProjectID()),
                                                               ZXNumberOf(ARecord.CKKomokuID()))
                                  : nullptr;
    if (item == nullptr || GetSelRoomGroupID() == 0)
        return;
    carerecords::TCellChangeContext context;
    // Value and warning changes are told apart; note, state and recorder all go in as Other.
    context.Column = AColumn == rcValue     ? carerecords::TCellColumn::Value
                     : AColumn == rcWarning ? carerecords::TCellColumn::Warning
                                            : carerecords::TCellColumn::Other;
    context.UnyoProjectID = ZXNumberOf(view->CUnyoProjectID());
    context.CurKirokusyaID = &FCurKirokusyaID;
    context.Rules = FValueStates.get();
    context.Relations = FRelations.get();
    context.Targets = TZBTransTargets::FromHost();
    context.Warnings = FWarningManage.get();
    carerecords::applyChangeAndSave(ARecord, *item, context);
    // Loading the grid again with ZXLoadFromClass would hide the popups and read the records anew
    // while the calling popup may still be using ARecord, so the rows are just refreshed.
    sdgCareKirokuRoomGroup->RefreshAllRows();
}
