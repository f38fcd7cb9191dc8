// The cell popups every record grid of the care-record main screen shares: the field
// texts of a record, the openers of a cell's time, note and destination popups, the value
// popup's buttons, and the keys the popups hand back to their grid.

#include "modules/care/carerecords/CareKirokuKomokuView.h"
#include "modules/care/carerecords/PopupKeys.h"
#include "modules/care/carerecords/RecordCommands.h"
#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/common/TransSetForm.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/common/TimeSetForm.h"
#include "modules/care/common/TokkiSetForm.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/reports/CareListRecords.h"

#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXState.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXInputForm.h"

// Gives an empty string wherever there is nothing to show: no warning level on the record, a level
// ID that FWarningLevels does not find, or a Value field without an item.
QString TfrmCareKirokuKomokuView::RecordFieldText(TRecordField AField, const TZBCareKiroku& ARecord,
                                                  const TZBCKKomoku* AItem) const
{
    switch (AField) {
    case TRecordField::Warning:
        if (const TZBWarningLevel* level = ARecord.WarningLevelID()->IsNull()
                                               ? nullptr
                                               : FWarningLevels->FindLevel(ARecord.WarningLevelID()->Number()))
            return level->WarningLevelName()->Text();
        return QString();
    case TRecordField::Time:
        return ARecord.KirokuTime()->Text();
    case TRecordField::Value:
        // The item formats the value itself and needs its units for that, so both come from the
        // item and not from the record.
        return AItem != nullptr ? AItem->DispText(&ARecord, FUnits->Of(*AItem)) : QString();
    case TRecordField::Tokki:
        return ARecord.Tokki()->Text();
    case TRecordField::State:
        return carerecords::stateNames(ARecord, *FStates);
    case TRecordField::Kirokusya:
        return ARecord.KirokusyaID()->SyokuinName();
    }
    return QString();
}

// The same input form serves both uses. For the recorder selection the staff are narrowed first,
// so that the selection opens on the narrowed list.
void TfrmCareKirokuKomokuView::ShowInputOrRecorder(TZXStringDataGrid& AGrid, const TZXInputLink& ALink, bool ARecorder)
{
    if (ARecorder) {
        NarrowStaffToRole();
        FInputForm->KirokusyaSelShow(&AGrid, ALink);
    } else {
        FInputForm->InputFormShow(&AGrid, ALink);
    }
}

TfrmCareKirokuKomokuView::TCellOpeners
TfrmCareKirokuKomokuView::CellOpenersFor(TZXMultiGrid& AGrid, TZBCareKiroku& ARecord, const QRect& ACell,
                                         const std::function<void(QWidget*)>& AChanged,
                                         const std::function<void()>& ABeforeTime)
{
    TZXMultiGrid* multi = &AGrid;
    TZBCareKiroku* record = &ARecord;
    TCellOpeners openers;
    openers.Time = [this, multi, record, ACell, AChanged, ABeforeTime] {
        HidePopups();
        // This optional step runs before the link is built, so the link is made from the record as
        // the step leaves it.
        if (ABeforeTime)
            ABeforeTime();
        TZXTimeLink link = TimeLinkFor(*record, ACell, AChanged);
        link.OnKeyDown = [this, multi](QWidget*, void*, int& AKey, Qt::KeyboardModifiers AShift) {
            PopupKeyDown(*multi, AKey, AShift, carerecords::TCellPopup::Time);
        };
        FTimeSet->TimeFormShow(&multi->Grid(), link);
    };
    openers.Tokki = [this, multi, record, ACell, AChanged] {
        HidePopups();
        TZBLockLinkTokki link = TokkiLinkFor(*record, ACell, AChanged);
        link.OnKeyDown = [this, multi](QWidget*, TObject*, int& AKey, Qt::KeyboardModifiers AShift) {
            PopupKeyDown(*multi, AKey, AShift, carerecords::TCellPopup::Tokki);
        };
        FTokkiSet->TokkiFormShow(&multi->Grid(), record->Tokki(), link, true);
    };
    openers.Trans = [this, multi, record, ACell, AChanged] {
        HidePopups();
        // Without states there is nothing to forward to, and the call ends with the popups closed.
        if (FStates->StateList()->Count() == 0)
            return;
        // A closed record gets a warning instead of the popup; the message depends on whether the
        // record has a time.
        if (IsClosed(*record)) {
            ZXR().MWarning(carerecords::closedMessage(carerecords::TRecordAction::Change, !record->KirokuTime()->IsNull()));
            return;
        }
        TZXTransLink link = TransLinkFor(*record, ACell, AChanged);
        link.OnKey = [this, multi](QWidget*, TObject*, int& AKey) {
            // This popup's key event carries no modifiers, so a held Shift has no effect on the
            // step to the next cell.
            PopupKeyDown(*multi, AKey, Qt::NoModifier, carerecords::TCellPopup::Trans);
        };
        FTransSet->TransFormShow(&multi->Grid(), link);
    };
    return openers;
}

// The buttons call the openers without testing them, so Time and Tokki must be filled, and Trans
// too when there are states. Each button keeps its own copy, which stays valid after AOpeners is
// gone.
void TfrmCareKirokuKomokuView::SetCellButtons(TZXInputLink& ALink, TZXMultiGrid& AGrid, const TCellOpeners& AOpeners)
{
    // With states the first button forwards the record, the second opens its note.
    if (FStates->StateList()->Count() > 0) {
        ALink.Button1Caption = QStringLiteral("転送");
        ALink.OnButton1 = [AOpeners](QWidget*, TZXKirokuKomokuValue*) { AOpeners.Trans(); };
        ALink.Button2Caption = QStringLiteral("特記");
        ALink.OnButton2 = [AOpeners](QWidget*, TZXKirokuKomokuValue*) { AOpeners.Tokki(); };
    } else {
        ALink.Button1Caption = QStringLiteral("特記");
        ALink.OnButton1 = [AOpeners](QWidget*, TZXKirokuKomokuValue*) { AOpeners.Tokki(); };
    }
    // The third button opens the time popup with or without states.
    ALink.OnButton3 = [AOpeners](QWidget*, QAbstractButton*, TZXKirokuKomokuValue*, void*) { AOpeners.Time(); };
    TZXMultiGrid* multi = &AGrid;
    ALink.OnKey = [this, multi](QWidget*, TZXKirokuKomokuValue*, int& AKey, Qt::KeyboardModifiers AShift) {
        PopupKeyDown(*multi, AKey, AShift, carerecords::TCellPopup::Input);
    };
}

// Receives the keys of all the cell popups; AFrom tells which one sent the key, and only NextPopup
// uses it. Keys without an action go back unchanged for the popup to handle.
void TfrmCareKirokuKomokuView::PopupKeyDown(TZXMultiGrid& AGrid, int& AKey, Qt::KeyboardModifiers AShift,
                                            carerecords::TCellPopup AFrom)
{
    const carerecords::TPopupKeyAction action = carerecords::popupKeyAction(AKey);
    if (action == carerecords::TPopupKeyAction::None)
        return;
    // The key is saved before it is cleared, because arrowCell still needs to know which arrow was
    // pressed. Clearing it marks it as used, even if the grid turns out to have no current cell.
    const int key = AKey;
    AKey = 0;
    TZXStringDataGrid& grid = AGrid.Grid();
    const QModelIndex current = grid.currentIndex();
    if (!current.isValid())
        return;
    // Grid rows count the title: the model's row n is grid row n + 1.
    const QPoint at(current.column(), current.row() + 1);
    carerecords::TGridShape shape;
    shape.ColCount = grid.model()->columnCount();
    shape.RowCount = AGrid.RowObjectCount();
    shape.FixedCols = AGrid.ZXFixedCols;
    // Hidden or zero-width columns, hidden rows and rows without a record object are passed over
    // when looking for the next cell.
    shape.IsEntryCell = [&AGrid, &grid](int ACol, int ARow) {
        return !grid.isColumnHidden(ACol) && grid.columnWidth(ACol) > 0 && !AGrid.RowHidden(ARow) &&
               AGrid.GetRowObject(ARow) != nullptr;
    };
    // Makes the cell current and then acts as a left click on it, so moving by key takes the same
    // path as the mouse. Cell (3, 1) becomes model row 0, column 3.
    const auto clickAt = [&AGrid, &grid](QPoint ACell) {
        grid.setCurrentIndex(grid.model()->index(ACell.y() - 1, ACell.x()));
        AGrid.CellMouseDown(ACell.x(), ACell.y(), Qt::LeftButton);
    };
    switch (action) {
    case carerecords::TPopupKeyAction::NewRecord:
        btnNewDataClick();
        // Adding a record can move the current cell, so it is read again here; the position taken
        // above may be out of date.
        if (const QModelIndex now = grid.currentIndex(); now.isValid())
            clickAt(QPoint(now.column(), now.row() + 1));
        return;
    case carerecords::TPopupKeyAction::NextCell: {
        HidePopups();
        const std::optional<QPoint> next =
            carerecords::nextEntryCell(shape, at, AShift.testFlag(Qt::ShiftModifier));
        // After the last cell the popup stays closed.
        if (next)
            clickAt(*next);
        return;
    }
    case carerecords::TPopupKeyAction::Move:
        HidePopups();
        // The key decides the direction, and the resulting cell is clicked even if it is the one
        // already current.
        clickAt(carerecords::arrowCell(shape, at, key));
        return;
    case carerecords::TPopupKeyAction::NextPopup: {
        // An opener may cause FCellOpeners to be replaced while it runs; the local copy keeps the
        // running function alive. An empty opener does nothing and leaves the present popup open.
        const TCellOpeners openers = FCellOpeners;
        switch (carerecords::nextPopup(AFrom)) {
        case carerecords::TCellPopup::Time:
            if (openers.Time)
                openers.Time();
            return;
        case carerecords::TCellPopup::Tokki:
            if (openers.Tokki)
                openers.Tokki();
            return;
        case carerecords::TCellPopup::Trans:
            if (openers.Trans)
                openers.Trans();
            return;
        // The remaining popup is the value input, which has no opener of its own; clicking the
        // same cell again brings it up.
        default:
            HidePopups();
            clickAt(at);
            return;
        }
    }
    case carerecords::TPopupKeyAction::None:
        return;
    }
}
