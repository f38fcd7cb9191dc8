// The item view's commands: new and deleted records, the fixed time, saving and cancelling,
// the processing menu's settings of every cell, the care basic information and the graph.

#include "modules/care/carerecords/CareKirokuKomokuView.h"

#include "modules/care/common/CareKirokuDefult.h"
#include "modules/care/carerecords/CaseKirokuList.h"
#include "modules/care/carerecords/CasePeriod.h"
#include "modules/care/carerecords/CellChange.h"
#include "modules/care/carerecords/DefaultValueDialog.h"
#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/carerecords/GraphShowParams.h"
#include "modules/care/carerecords/GridHoverFocus.h"
#include "modules/care/carerecords/KirokuGaiForm.h"
#include "modules/care/carerecords/KomokuViewHost.h"
#include "modules/care/carerecords/RecordCommands.h"
#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/carerecords/RecordHistoryForm.h"
#include "modules/care/carerecords/RecordHistoryModuleForm.h"
#include "modules/care/carerecords/RoleCombo.h"
#include "modules/care/carerecords/SideLists.h"
#include "modules/care/carerecords/WarningLevelForm.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/carerecords/WorkbookDispatch.h"
#include "modules/care/common/TokkiSetForm.h"
#include "modules/care/common/TransSetForm.h"
#include "modules/care/common/ValueState.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuPTN.h"
#include "modules/care/common/ZBCareKirokuSchedule.h"
#include "modules/care/common/ZBCaseKiroku.h"
#include "modules/care/reports/CareKirokuDayList.h"
#include "modules/care/reports/CareKirokuKikanList.h"
#include "modules/care/reports/CareKirokuMonthList.h"
#include "modules/care/reports/CareListRecords.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"

#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/forms/textgrid/ZXStateRelation.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/system/ZXUnyoRole.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserRange.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// The program a resident's care basic information is kept with, by the operation type of
// the project; 0 for a type that keeps none.
int kaigoKihonProgramID(int AUnyoTypeID)
{
    // The result is matched against the ProgramID of the project's UnyoGyomuList entries in
    // memKaigoKihonClick, so an operation type without a case here cannot open its care basic
    // information. Type 30 gives 10 and types 90 and 100 both give 8; a type such as 50 gives 0,
    // on which the caller returns without starting anything.
    switch (AUnyoTypeID) {
    case 30:
        return 10;
    case 90:
    case 100:
        return 8;
    default:
        return 0;
    }
}

} // namespace

// Adds an empty line for the selected resident in the standard view, or for the selected item in
// the per-resident view; in the other views only the popups are hidden. No record is made here: in
// the standard view sdgCareKirokuRiyosyaListZXCellMouseDown creates one when a cell of the new
// line is pressed.
void TfrmCareKirokuKomokuView::btnNewDataClick()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    if (view == nullptr)
        return;
    // The closing check of the line to be added: the day, at the selected line's time.
    const auto mayAdd = [this, view](const TZXTime* ATime) {
        // Only the date and time are filled in, because they are all that SimekiriKeys reads from
        // a record; the other closing keys come from the view and the form. With no time given,
        // the probe's time stays null and the message is chosen for a whole day.
        TZBCareKiroku probe;
        probe.KirokuDate()->Assign(view->CKirokuDate());
        if (ATime != nullptr)
            probe.KirokuTime()->Assign(ATime);
        if (!IsClosed(probe))
            return true;
        ZXR().MWarning(carerecords::closedMessage(carerecords::TRecordAction::Add, !probe.KirokuTime()->IsNull()));
        return false;
    };
    // The new line has no record until a cell gets one: the grid is refilled from the
    // rows as they stand, without reloading the records.
    const auto redraw = [this](TZXMultiGrid& AGrid, TObject* AAdded) {
        // The flag's earlier value is put back rather than false, so a call made while the form is
        // already setting up does not end that state early. The other commands fill their grids
        // without this flag.
        const bool settingUp = FSettingUp;
        FSettingUp = true;
        AGrid.ZXLoadFromClass();
        FSettingUp = settingUp;
        if (AAdded != nullptr)
            AGrid.SetZXSelClass(0, AAdded);
    };
    if (tbtnKaiso->isChecked()) {
        auto* row = zx::zx_cast<TZBDispRiyosya>(sdgCareKirokuRiyosyaList->GetRowObject(sdgCareKirokuRiyosyaList->Grid().Row()));
        if (row == nullptr || FSelKomoku == nullptr || !mayAdd(row->KirokuTime()))
            return;
        // The selected line only names the resident. The new line is built from that resident's
        // last branch row, so with branches 1 to 3 and branch 1 selected it is branch 3 that goes
        // to AddBranchRow.
        const QString riyosyaID = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        TZBDispRiyosya* last = FRiyosyaRows->LastBranchRow(riyosyaID);
        if (last == nullptr)
            return;
        TZBDispRiyosya* added = FRiyosyaRows->AddBranchRow(*last, ZXNumberOf(view->CUnyoID()), riyosyaID,
                                                           ZXNumberOf(view->ZXOpenKey()->ZXUserID()),
                                                           ZXNumberOf(view->CUnyoProjectID()));
        redraw(*sdgCareKirokuRiyosyaList, added);
    } else if (tbtnRiyosyaList->isChecked()) {
        auto* row = zx::zx_cast<TZBDispCKKomoku>(sdgCareKirokuList->GetRowObject(sdgCareKirokuList->Grid().Row()));
        // The copy of the item's line has no time: the day is checked.
        if (row == nullptr || FSelRiyosya == nullptr || !mayAdd(nullptr))
            return;
        // As with residents above, the selected line supplies just the item's ID and the item's
        // last branch row is the one copied from.
        const int itemID = ZXNumberOf(row->CKKomokuID());
        TZBDispCKKomoku* last = FKomokuRows->LastBranchRow(itemID);
        if (last == nullptr)
            return;
        TZBDispCKKomoku* added = FKomokuRows->AddBranchRow(*last, ZXNumberOf(view->CUnyoID()), itemID,
                                                           ZXNumberOf(view->ZXOpenKey()->ZXUserID()),
                                                           ZXNumberOf(view->CUnyoProjectID()));
        redraw(*sdgCareKirokuList, added);
    }
}

// Works in three stages: the checked view decides the grid and the record, a closed record is
// refused with a message, and a deleted one is followed by a redraw. A line without a record ends
// the command silently.
void TfrmCareKirokuKomokuView::btnDeleteDataClick()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    if (view == nullptr)
        return;
    // The record of the current view's selected cell: the row's record in the standard,
    // per-resident and room-group views, the latest of the cell's span in real time.
    TZXMultiGrid* grid = nullptr;
    TZBCareKiroku* record = nullptr;
    TObject* timeRow = nullptr;
    if (tbtnKaiso->isChecked()) {
        grid = sdgCareKirokuRiyosyaList;
        // A line added by btnNewDataClick that has not been given a record yet yields null here,
        // so there is nothing to delete and the line stays.
        if (const auto* row = zx::zx_cast<TZBDispRiyosya>(grid->GetRowObject(grid->Grid().Row())))
            record = carerecords::recordOf(*row, *view);
    } else if (tbtnRiyosyaList->isChecked()) {
        grid = sdgCareKirokuList;
        if (const auto* row = zx::zx_cast<TZBDispCKKomoku>(grid->GetRowObject(grid->Grid().Row()));
            row != nullptr && FSelRiyosya != nullptr)
            record = RecordOfKomokuRow(*row);
    } else if (btnRealTime->isChecked()) {
        grid = sdgCareKirokuTimeList;
        // Besides naming the row to redraw, this pointer marks the real-time view for the end of
        // the method: it stays null in the other views, which then refill their whole grid.
        timeRow = grid->GetRowObject(grid->Grid().Row());
        record = CurrentTimeListRecord();
    } else if (btnRoomGroup->isChecked()) {
        grid = sdgCareKirokuRoomGroup;
        if (const auto* entry = zx::zx_cast<TZBCKScheduleKiroku>(grid->GetRowObject(grid->Grid().Row())))
            record = RecordOfEntry(*entry);
    }
    if (record == nullptr)
        return;
    if (IsClosed(*record)) {
        ZXR().MWarning(carerecords::closedMessage(carerecords::TRecordAction::Delete, !record->KirokuTime()->IsNull()));
        return;
    }
    // On false the grid is left as it is, since the record is still there. After true the record
    // pointer is not used again; only the grid and the row object are.
    if (!carerecords::deleteCareKiroku(*view, *record))
        return;
    // The real-time view keeps its columns: only the row is drawn again.
    if (timeRow != nullptr)
        grid->RefreshRow(timeRow);
    else
        grid->ZXLoadFromClass();
}

void TfrmCareKirokuKomokuView::btnFixedTimeClick()
{
    HidePopups();
    // The button toggles: a fixed time is let go at once, without the popup.
    if (FIsTimeFixed) {
        // Letting go clears the flag but not FFixedTime, so the time last fixed is still there
        // when the button is pressed again.
        FIsTimeFixed = false;
        btnFixedTime->setText(QStringLiteral("(固定しない)"));
        return;
    }
    // A time kept from before counts as fixed again as soon as the popup opens. If 10:00 was fixed
    // and then let go, the next press sets the flag to true with 10:00 and offers it for editing;
    // on the first use, with a null time, the flag stays false until the popup hides.
    FIsTimeFixed = !FFixedTime.IsNull();
    TZXTimeLink link;
    link.EditTime = &FFixedTime;
    const QRect anchor(btnFixedTime->mapToGlobal(QPoint(0, 0)), btnFixedTime->size());
    link.AnchorRect = anchor;
    link.Top = anchor.bottom();
    link.Left = anchor.left();
    // The final state is settled on hiding: the popup edits FFixedTime directly, so a time that
    // was cleared there gives a null value, and both the flag and the caption go back to unfixed.
    link.OnHide = [this](QWidget*) {
        FIsTimeFixed = !FFixedTime.IsNull();
        btnFixedTime->setText(FIsTimeFixed ? FFixedTime.Text() + QStringLiteral(" (固定)")
                                           : QStringLiteral("(固定しない)"));
    };
    FTimeSet->TimeFormShow(btnFixedTime, link);
}

// Saves the changed records of the whole view, not just the lines the current grid shows: the loop
// covers CareKirokuList and skips an edit status of 0. RefreshCol counts columns without the fixed
// ones, hence the subtraction below; with one fixed column, grid column 4 would be passed as 3.
void TfrmCareKirokuKomokuView::btnOKClick()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    if (view == nullptr || !ZXR().MQuestion(QStringLiteral("登録しますか？")))
        return;
    // A failed save is shown by the framework and leaves that record marked changed, so
    // that what was entered is not taken for stored; the others are still saved.
    for (int index = view->CareKirokuList()->Count() - 1; index >= 0; --index)
        if (TZBCareKiroku* record = view->CareKiroku(index); record->GetEditStatus() != 0)
            carerecords::saveCareKiroku(*record);
    // The value column of the current view's grid is drawn again; the real-time view
    // loads its grid again.
    if (btnRealTime->isChecked())
        sdgCareKirokuTimeList->ZXLoadFromClass();
    else if (tbtnRiyosyaList->isChecked())
        sdgCareKirokuList->RefreshCol(kcValue - sdgCareKirokuList->ZXFixedCols);
    else if (btnRoomGroup->isChecked())
        sdgCareKirokuRoomGroup->RefreshCol(rcValue - sdgCareKirokuRoomGroup->ZXFixedCols);
    else
        sdgCareKirokuRiyosyaList->RefreshCol(colValue - sdgCareKirokuRiyosyaList->ZXFixedCols);
}

// Opens the dialog for the selected range and the date in the date box. Without a selected range
// there is no group or project to load for, so nothing opens.
void TfrmCareKirokuKomokuView::btnKirokuGaiClick()
{
    HidePopups();
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr)
        return;
    const int group = ZXNumberOf(range->UnyoGroupID());
    const int project = ZXNumberOf(range->UnyoProjectID());
    // The unit names and the categories the dialog names the records' items by.
    TZBKakusyuMeisyoM names;
    // The condition has to be set before LoadFromDB, which reads by it; the same goes for the
    // group and project keys of the categories below.
    names._CKubun->SetText(QStringLiteral("単位"));
    names.LoadFromDB();
    TZBCareKirokuBunruiView bunrui;
    bunrui.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
    bunrui.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
    bunrui.LoadFromDB();
    TZXShowParam param;
    param.ShowMode = 2;
    // The dialog receives these by position: group, project, then the date with slashes, for
    // example 2, 5 and 2020/04/01. Changing the order here means changing the reader as well.
    param.ParamStrings = {QString::number(group), QString::number(project),
                          dtpKirokuDate->date().toString(QStringLiteral("yyyy/MM/dd"))};
    // These are plain pointers, two of them to local objects. That holds because showModal returns
    // only after the dialog is closed, while names, bunrui and param are still alive.
    param.ParamObjects = {&names, FKomokuMaster.get(), &bunrui};
    TfrmKirokuGai dialog(FStates.get());
    dialog.ZXShowParam = &param;
    dialog.showModal();
}

// Drops what was entered by refilling the grid. Unlike the redraw in btnNewDataClick, FSettingUp
// is not raised here, as the refill is meant to bring the records back and not just draw the rows
// as they stand.
void TfrmCareKirokuKomokuView::btnCancelClick()
{
    HidePopups();
    if (View() == nullptr || !ZXR().MQuestion(QStringLiteral("設定した内容をｷｬﾝｾﾙしますか？")))
        return;
    // The current view's records as stored.
    if (tbtnRiyosyaList->isChecked())
        sdgCareKirokuList->ZXLoadFromClass();
    else if (btnRoomGroup->isChecked())
        sdgCareKirokuRoomGroup->ZXLoadFromClass();
    else
        sdgCareKirokuRiyosyaList->ZXLoadFromClass();
}

// Fits the menu to the current view and cell, and so has to run each time before the menu is
// shown. Outside the standard and per-resident views just the warning management entry remains
// visible.
void TfrmCareKirokuKomokuView::UpdateSyorMenu()
{
    const bool standard = tbtnKaiso->isChecked();
    const bool perResident = tbtnRiyosyaList->isChecked();
    for (QAction* action : popMenu->actions())
        action->setVisible(standard || perResident || action == memWarningCtrl);
    // Copying down is offered in both views but works in the standard view's grid only.
    const int col = sdgCareKirokuRiyosyaList->Grid().currentIndex().column();
    // The three columns are the ones memAllCellSetClick can copy. With no current cell the column
    // is -1, which matches none of them, so the entry is disabled.
    memAllCellSet->setEnabled(standard && (col == colTime || col == colValue || col == colKirokusya));
}

void TfrmCareKirokuKomokuView::spbSyorMenuClick()
{
    UpdateSyorMenu();
    popMenu->popup(QCursor::pos() + QPoint(3, 3));
}

// Gives the standard values to many records at once: to the residents for the selected item in the
// standard view, or to the items of the selected resident in the per-resident view. The
// preconditions are tested before the question is asked, so the user is not questioned for
// nothing.
void TfrmCareKirokuKomokuView::spbDefaultAllSetClick()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    const bool standard = tbtnKaiso->isChecked() && FSelKomoku != nullptr;
    const bool perResident = tbtnRiyosyaList->isChecked() && FSelRiyosya != nullptr;
    if (view == nullptr || (!standard && !perResident))
        return;
    // Asked first: whether to go on, and the time and recorder the values are given.
    const TZXUnyoProject* project = SelectedProject();
    TfrmMsgDlgDefaulValueSet question;
    question.ZXFormSetInitialize(
        {project != nullptr ? project->CareKirokuKirokusyaKbn()->GetNumberText() : QString(),
         FCurKirokusyaID.IsNull() ? QString() : QString::number(FCurKirokusyaID.SyokuinID())});
    if (question.showModal() != ui::mrOk)
        return;
    // The answers come by position: time, recorder ID, recorder name. A missing or empty entry
    // gives an empty text, and an empty ID becomes 0 through toInt.
    const QStringList answers = question.Results();
    carerecords::TStandardValueOptions options;
    // The closing test is passed as a function taking the record and a time, because the time a
    // record is about to be given can differ from the one it holds.
    options.IsClosed = ClosedAt();
    options.RoomGroupID = GetSelRoomGroupID();
    options.Time = answers.value(0);
    options.KirokusyaID = answers.value(1).toInt();
    options.KirokusyaName = answers.value(2);
    if (perResident) {
        ApplyResidentStandardValues(options);
        return;
    }
    options.ScheduleTime = ScheduleTime();
    carerecords::applyStandardValues(*FRiyosyaRows, *view, *FSelKomoku, *FDefults, options);
    RefreshRecordGrid();
}

// Clears the values of one resident's items or of one item's residents, depending on the view. The
// closing test goes along with each call, and the grid is refilled afterwards since many rows can
// change.
void TfrmCareKirokuKomokuView::spbAllClearClick()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    if (view != nullptr && tbtnRiyosyaList->isChecked()) {
        if (FSelRiyosya == nullptr)
            return;
        // The rows know nothing of the view's records or of what is displayed, so the form lends
        // its own lookup, visibility and closing tests. These functions capture this and are used
        // during the call.
        carerecords::deleteAllItemValues(
            *FKomokuRows, *view, [this](const TZBDispCKKomoku& ARow) { return RecordOfKomokuRow(ARow); },
            [this](const TZBDispCKKomoku& ARow) { return KomokuRowShown(ARow); },
            [this](const TZBCareKiroku& ARecord) { return IsClosed(ARecord); });
        sdgCareKirokuList->ZXLoadFromClass();
        return;
    }
    if (view == nullptr || FSelKomoku == nullptr || !tbtnKaiso->isChecked())
        return;
    carerecords::deleteAllValues(*FRiyosyaRows, *view, GetSelRoomGroupID(),
                                 [this](const TZBCareKiroku& ARecord) { return IsClosed(ARecord); });
    sdgCareKirokuRiyosyaList->ZXLoadFromClass();
}

// Copies the current cell's column down from the selected line. View and column are tested again
// here and not left to UpdateSyorMenu, which only controls how the menu looks.
void TfrmCareKirokuKomokuView::memAllCellSetClick()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    const QModelIndex current = sdgCareKirokuRiyosyaList->Grid().currentIndex();
    if (view == nullptr || FSelKomoku == nullptr || !current.isValid() || !tbtnKaiso->isChecked())
        return;
    carerecords::TCopyColumn column = carerecords::TCopyColumn::Value;
    if (current.column() == colTime)
        column = carerecords::TCopyColumn::Time;
    else if (current.column() == colKirokusya)
        column = carerecords::TCopyColumn::Recorder;
    else if (current.column() != colValue)
        return;
    // copyDown works on positions in the row list, not in the grid, so the row object is looked up
    // there. A grid row whose object is not in the list gives a negative index and ends the
    // command.
    const auto* selected = sdgCareKirokuRiyosyaList->GetRowObject(sdgCareKirokuRiyosyaList->Grid().Row());
    const int index = FRiyosyaRows->DispCKRiyosyaList()->IndexOf(selected);
    if (index < 0)
        return;
    carerecords::copyDown(*FRiyosyaRows, *view, *FSelKomoku, index, column, ClosedAt());
    RefreshRecordGrid();
}

void TfrmCareKirokuKomokuView::memKaigoKihonClick()
{
    HidePopups();
    const TZXTantoRange* range = SelectedRange();
    const TZXUnyoProject* project = SelectedProject();
    TZBCareKirokuView* view = View();
    if (range == nullptr || project == nullptr || view == nullptr)
        return;
    // The resident of the view's selected row; the other views leave the host's as it is.
    const TZXRiyosyaID* resident = nullptr;
    if (tbtnKaiso->isChecked()) {
        if (const auto* row = zx::zx_cast<TZBDispRiyosya>(
                sdgCareKirokuRiyosyaList->GetRowObject(sdgCareKirokuRiyosyaList->Grid().Row())))
            resident = row->ZXOpenKey()->ZXRiyosyaID();
    } else if (tbtnRiyosyaList->isChecked()) {
        if (FSelRiyosya != nullptr)
            resident = FSelRiyosya->ZXOpenKey()->ZXRiyosyaID();
    } else if (btnRealTime->isChecked()) {
        if (const auto* row = zx::zx_cast<TZBCKTaisyosyaKomoku>(
                sdgCareKirokuTimeList->GetRowObject(sdgCareKirokuTimeList->Grid().Row())))
            resident = row->ZXOpenKey()->ZXRiyosyaID();
    }
    // The room-group view goes on without a resident, and the host keeps the one it has. In the
    // three views named here a missing resident stops the command, or the program would open for
    // whoever the host last had.
    const bool needsResident = tbtnKaiso->isChecked() || tbtnRiyosyaList->isChecked() || btnRealTime->isChecked();
    if (needsResident && resident == nullptr)
        return;
    const int programID = kaigoKihonProgramID(ZXNumberOf(project->UnyoTypeID()));
    if (programID == 0)
        return;
    // The first entry with the wanted program wins. No match, or a match whose ID is null, leaves
    // -1, and the program is still started with that value.
    int gyomuID = -1;
    for (int index = 0; index < project->UnyoGyomuList()->Count(); ++index) {
        const auto* gyomu = static_cast<const TZXUnyoGyomu*>(project->UnyoGyomuList()->Items(index));
        if (ZXNumberOf(gyomu->ProgramID()) == programID) {
            gyomuID = gyomu->UnyoGyomuID()->IsNull() ? -1 : gyomu->UnyoGyomuID()->Number();
            break;
        }
    }
    // The resident is handed over through the host's open key, not as an argument, so it has to be
    // assigned before the program is run.
    if (resident != nullptr && gFuncParam != nullptr && gFuncParam->clMenu != nullptr)
        gFuncParam->clMenu->ZXOpenKey()->ZXRiyosyaID()->Assign(resident);
    if (Env.RunUnyoProgram)
        Env.RunUnyoProgram(ZXNumberOf(range->UnyoGroupID()), gyomuID, ZXNumberOf(range->UnyoProjectID()));
    // The standard values may have changed there.
    FDefults->CKijunDate()->Assign(view->CKirokuDate());
    FDefults->LoadFromDB();
    RefreshRecordGrid();
}

void TfrmCareKirokuKomokuView::memWarningCtrlClick()
{
    HidePopups();
    // Warning management is a module of another delivery: without it nothing happens.
    if (!Env.RunWarningModule || !Env.RunWarningModule(*FWarningLevels->ZXOpenKey()))
        return;
    // Both lists are read again before the grid is filled, because DrawCellMarks finds a record's
    // mark in FWarningLevels and RecordChanged hands FWarningManage to the warning check.
    FWarningLevels->LoadFromDB();
    FWarningManage->LoadFromDB();
    sdgCareKirokuRiyosyaList->ZXLoadFromClass();
}

void TfrmCareKirokuKomokuView::spdGraphDispClick()
{
    HidePopups();
    if (carerecords::hostContext() == nullptr || carerecords::userConfig() == nullptr)
        return;
    // The resident of the current view's resident grid; none in the room-group view.
    QString residentID;
    // The views hold different row types, and each is taken as a TZBRiyoRireki because only the
    // resident's ID is needed. A row of another type or no selection leaves null and so an empty
    // ID, with which the graph still opens.
    const TZBRiyoRireki* resident = nullptr;
    if (tbtnKaiso->isChecked())
        resident = zx::zx_cast<TZBRiyoRireki>(sdgCareKirokuRiyosyaList->GetRowObject(sdgCareKirokuRiyosyaList->Grid().Row()));
    else if (tbtnRiyosyaList->isChecked() || btnCaseKiroku->isChecked())
        resident = FSelRiyosya;
    else if (btnRealTime->isChecked())
        resident = zx::zx_cast<TZBRiyoRireki>(sdgCareKirokuTimeList->GetRowObject(sdgCareKirokuTimeList->Grid().Row()));
    if (resident != nullptr)
        residentID = resident->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    // The parameter is a member and not a local as in btnKirokuGaiClick: the graph screen stays
    // open after this method returns and keeps the pointer given below.
    FGraphShowParam->ShowMode = smExisting;
    FGraphShowParam->ParamStrings =
        carerecords::graphShowStrings(SelectedRange(), residentID, cboRoleList->currentData().toString());
    // The module's general-purpose item list goes along with the parameter.
    FGraphShowParam->ParamObjects = {FHanyoKomoku.get()};
    // One screen, kept while this one lives, shown beside it on this screen's records.
    if (FGraph == nullptr)
        FGraph = std::make_unique<TfrmGraph>();
    // Target and parameter are set on each call, not just on creation, so pressing the button
    // again points the kept screen at the view, resident and role selected now.
    FGraph->ZXTarget = View();
    FGraph->ZXShowParam = FGraphShowParam.get();
    FGraph->SetPrinter(&Printer());
    FGraph->ShowBeside(this);
}
