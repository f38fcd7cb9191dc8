// The item view's record grid: what each cell shows, the popups a press on a cell opens,
// the warning levels and transfers of a record, and the marks drawn over cells.

#include "modules/care/carerecords/CareKirokuKomokuView.h"

#include "modules/care/common/CareKirokuDefult.h"
#include "modules/care/carerecords/CaseKirokuList.h"
#include "modules/care/carerecords/CasePeriod.h"
#include "modules/care/carerecords/CellChange.h"
#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/carerecords/GraphShowParams.h"
#include "modules/care/carerecords/GridHoverFocus.h"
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
#include "framework/core/ZXReadTogether.h"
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

#include <QComboBox>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

// Takes the grid's row number, where row 0 is the title and the lines start at 1. Null means no
// resident line at that row, no view, or a line that has no record yet; callers have to expect all
// three.
TZBCareKiroku* TfrmCareKirokuKomokuView::RecordOfRow(int ARow) const
{
    const auto* row = zx::zx_cast<TZBDispRiyosya>(sdgCareKirokuRiyosyaList->GetRowObject(ARow));
    TZBCareKirokuView* view = View();
    return row != nullptr && view != nullptr ? carerecords::recordOf(*row, *view) : nullptr;
}

// Numbers the residents as shown by counting the first lines up to and including ARow. With shown
// lines A1, A2 and B1, a hidden C1 and a shown D1, D1 gets 3: A2 is a further branch and C1 is
// hidden. The list is walked from the start on each call.
int TfrmCareKirokuKomokuView::ResidentNumber(const TZBDispRiyosya& ARow) const
{
    int number = 0;
    const TZXList& rows = *FRiyosyaRows->DispCKRiyosyaList();
    for (int index = 0; index < rows.Count(); ++index) {
        const TZBDispRiyosya* row = FRiyosyaRows->Row(index);
        if (row->EdaNo()->Number() <= 1 && RowShown(*row))
            ++number;
        if (row == &ARow)
            break;
    }
    return number;
}

// Answers in two steps: the first switch handles columns that belong to the resident and need no
// record, the second those read from the record. AText is left untouched when there is nothing to
// show, such as the room and name on a resident's further lines.
void TfrmCareKirokuKomokuView::CellText(int ACol, TObject* AObject, QString& AText) const
{
    const auto* row = zx::zx_cast<TZBDispRiyosya>(AObject);
    TZBCareKirokuView* view = View();
    if (row == nullptr || view == nullptr)
        return;
    const TZBCareKiroku* record = carerecords::recordOf(*row, *view);
    switch (ACol) {
    case colRoom:
        // Room and name appear on the first line only, so that several lines read as one resident.
        // Where rooms are not managed, the column shows the running number instead.
        if (row->EdaNo()->Number() <= 1)
            AText = IsRoomManagement() ? row->RoomName()->Text() : QString::number(ResidentNumber(*row));
        return;
    case colName:
        if (row->EdaNo()->Number() <= 1) {
            AText = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
            // The tally becomes a second text line in the same cell. FitRowHeights tests the same
            // two conditions, first line and non-empty tally, to make the row tall enough, so the
            // two places have to change together.
            if (const QString tally = TallyText(*row); !tally.isEmpty())
                AText += QLatin1Char('\n') + tally;
        }
        return;
    case colRiyoKbn:
        AText = row->RiyoKbnRyakuName()->Text();
        return;
    case colStandard:
        // The standard value belongs to the resident and the item and not to a record, so it shows
        // on lines that are still empty too.
        if (FSelKomoku != nullptr)
            if (const TZVKaigoKihonJyoho* standard = FDefults->FindDefult(row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(),
                                                                          ZXNumberOf(FSelKomoku->CKKomokuID())))
                AText = FSelKomoku->DispText(standard, FUnits->Of(*FSelKomoku));
        return;
    default:
        break;
    }
    if (record == nullptr)
        return;
    switch (ACol) {
    case colTime:
        AText = RecordFieldText(TRecordField::Time, *record, FSelKomoku);
        break;
    case colValue:
        // Without a selected item there is no format to apply, so the record's own first value is
        // shown as text.
        AText = FSelKomoku != nullptr ? RecordFieldText(TRecordField::Value, *record, FSelKomoku) : record->ValueTextOf(1);
        break;
    case colTokki:
        AText = RecordFieldText(TRecordField::Tokki, *record, FSelKomoku);
        break;
    case colState:
        AText = RecordFieldText(TRecordField::State, *record, FSelKomoku);
        break;
    case colKirokusya:
        AText = RecordFieldText(TRecordField::Kirokusya, *record, FSelKomoku);
        break;
    case colWarning:
        AText = RecordFieldText(TRecordField::Warning, *record, FSelKomoku);
        break;
    default:
        break;
    }
}

QString TfrmCareKirokuKomokuView::TallyText(const TZBDispRiyosya& ARow) const
{
    return TallyText(FSelKomoku, ARow.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), false);
}

// Builds the bracketed tally for one resident and item, for example kind 2, range 2 and a tally of
// 3 give (前日:3回). An empty result means the item has no tally, and callers test for that before
// reserving a line.
QString TfrmCareKirokuKomokuView::TallyText(const TZBCKKomoku* AItem, const QString& ARiyosyaID, bool AGrouped) const
{
    const TZXHanyoKomoku* general = AItem != nullptr ? AItem->HanyoKomoku() : nullptr;
    TZBCareKirokuView* view = View();
    if (general == nullptr || view == nullptr || general->SyukeiKbn()->IsNull())
        return QString();
    const int kind = general->SyukeiKbn()->Number();
    const int range = ZXNumberOf(general->SyukeiHani());
    const QString tally = view->GetSyukeiText(ZXNumberOf(view->CUnyoProjectID()), ARiyosyaID,
                                              view->CKirokuDate()->Date(), *AItem, kind, range);
    QString text = QStringLiteral("(");
    if (range == 2)
        text += QStringLiteral("前日:");
    // Kind 1 is an amount and takes the item's unit, with the number passed through
    // SStrToMoneyText when AGrouped is set; kinds 2 and 3 are counts and take 回.
    if (kind == 1)
        text += (AGrouped ? ZXR().SStrToMoneyText(tally) : tally) + FUnits->Of(*AItem);
    else if (kind == 2 || kind == 3)
        text += tally + QStringLiteral("回");
    return text + QLatin1Char(')');
}

// Sets the host's staff filter from the selected role. Each early return leaves the filter as it
// was; it is not cleared when no role is chosen or the role has no affiliation.
void TfrmCareKirokuKomokuView::NarrowStaffToRole()
{
    const TZXTantoRange* range = SelectedRange();
    const QString roleID = cboRoleList->currentIndex() >= 0 ? cboRoleList->currentData().toString() : QString();
    if (range == nullptr || roleID.isEmpty())
        return;
    const TZXUnyoRole* role =
        FRoles->GetRole(ZXNumberOf(range->UnyoGroupID()), ZXNumberOf(range->UnyoProjectID()), roleID.toInt());
    if (role == nullptr || role->SyokuinSyozokuID()->IsNull())
        return;
    // The staff choice starts from the staff of the role's affiliation in the group.
    const QStringList filter{range->UnyoGroupID()->GetNumberText(), role->SyokuinSyozokuID()->GetNumberText()};
    const TZXInputFormEnv env = TZXInputFormEnv::FromHost();
    // The filter is written only when it differs from the present one. A host that does not
    // provide both functions is passed over.
    if (env.StaffFilter && env.SetStaffFilter && env.StaffFilter() != filter)
        env.SetStaffFilter(filter);
}

// Tells whether the next line belongs to the same resident, by comparing neighbours in the row
// list. This relies on a resident's lines standing together; the last line and a row not in the
// list give false.
bool TfrmCareKirokuKomokuView::ContinuesBelow(const TObject* ARow) const
{
    const TZXList& rows = *FRiyosyaRows->DispCKRiyosyaList();
    const int index = rows.IndexOf(ARow);
    if (index < 0 || index + 1 >= rows.Count())
        return false;
    return FRiyosyaRows->Row(index)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() ==
           FRiyosyaRows->Row(index + 1)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
}

bool TfrmCareKirokuKomokuView::RowShown(const TZBDispRiyosya& ARow) const
{
    // A selected room group of 0 means no narrowing. Otherwise a row of another group is hidden,
    // even when it is the wanted resident's.
    if (const int roomGroup = GetSelRoomGroupID(); roomGroup != 0 && ZXNumberOf(ARow.RoomGroupID()) != roomGroup)
        return false;
    if (ParamFlag() != 1)
        return true;
    // Opened by another module for one resident: that resident's rows only.
    const QStringList strings = ZXShowParam->ParamStrings;
    // The resident is the third string, so fewer than three strings hide all rows instead of
    // showing everyone.
    if (strings.size() < 3)
        return false;
    // The ID goes through TZXRiyosyaID so that both sides of the comparison are in the form that
    // class gives them, and not one raw and one converted.
    TZXRiyosyaID wanted;
    wanted.SetRiyosyaID(strings.at(2));
    return ARow.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == wanted.RiyosyaID();
}

// Gathers the keys by which the host decides whether a record is closed. The view is used without
// a test, so callers have to make sure of one first, as the commands and the cell press do. The
// result is a snapshot: a time changed later is not in it.
TZXSimekiriKeys TfrmCareKirokuKomokuView::SimekiriKeys(const TZBCareKiroku& ARecord) const
{
    TZXSimekiriKeys keys;
    const TZBCareKirokuView* view = View();
    keys.TUnyoGroupID = ZXNumberOf(view->CUnyoID());
    // The T keys carry the project the screen was opened with and the F keys the project of the
    // view, and the two can differ.
    keys.TUnyoProjectID = FOpenProjectID;
    keys.TUnyoGyomuID = ZXNumberOf(view->ZXOpenKey()->ZXUnyoGyomuID());
    const int roomGroup = PopupRoomGroupID();
    // No room group is passed as an empty text and not as 0.
    keys.Text = roomGroup != 0 ? QString::number(roomGroup) : QString();
    keys.FUnyoGroupID = ZXNumberOf(view->CUnyoID());
    keys.FUnyoProjectID = ZXNumberOf(view->CUnyoProjectID());
    keys.KirokuDate = ARecord.KirokuDate()->Date();
    keys.KirokuTime = ARecord.KirokuTime()->Time();
    return keys;
}

// Without a host function for it nothing counts as closed, so the records can then be edited
// throughout.
bool TfrmCareKirokuKomokuView::IsClosed(const TZBCareKiroku& ARecord) const
{
    return FEnv.IsClosed && FEnv.IsClosed(SimekiriKeys(ARecord));
}

// Same test as IsClosed, but with a time given by the caller. The bulk commands need it because
// they ask about a time before it is written to the record. The function holds this and must not
// outlive the form.
std::function<bool(const TZBCareKiroku&, const QString&)> TfrmCareKirokuKomokuView::ClosedAt() const
{
    return [this](const TZBCareKiroku& ARecord, const QString& ATime) {
        if (!FEnv.IsClosed)
            return false;
        TZXSimekiriKeys keys = SimekiriKeys(ARecord);
        keys.KirokuTime = ATime;
        return FEnv.IsClosed(keys);
    };
}

// Called first by the commands and by a cell press, because an open popup still refers to the
// record it was opened for. Each pointer is tested since a popup may not exist, and only visible
// ones are hidden.
void TfrmCareKirokuKomokuView::HidePopups()
{
    if (FTimeSet && FTimeSet->isVisible())
        FTimeSet->TimeFormHide();
    if (FTokkiSet && FTokkiSet->isVisible())
        FTokkiSet->TokkiFormHide();
    if (FInputForm && FInputForm->isVisible())
        FInputForm->InputFormHide();
    if (FTransSet && FTransSet->isVisible())
        FTransSet->TransFormHide();
    if (FWarningLevelForm && FWarningLevelForm->isVisible())
        FWarningLevelForm->hide();
}

// Opens the popup that edits the pressed cell, creating the line's record first if there is none.
// The input popup's buttons call this method again with another column, so the popup is closed and
// the record looked up afresh each time.
void TfrmCareKirokuKomokuView::sdgCareKirokuRiyosyaListZXCellMouseDown(int ACol, int ARow)
{
    HidePopups();
    if (ACol != colWarning && ACol != colTime && ACol != colValue && ACol != colTokki && ACol != colState &&
        ACol != colKirokusya)
        return;
    auto* row = zx::zx_cast<TZBDispRiyosya>(sdgCareKirokuRiyosyaList->GetRowObject(ARow));
    TZBCareKirokuView* view = View();
    if (row == nullptr || view == nullptr || FSelKomoku == nullptr)
        return;
    FInitRiyosyaID = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    // Discarding comes before the lookup: the other way round, record could point to one that has
    // just been thrown away.
    carerecords::discardUnsavedKiroku(*view);
    TZBCareKiroku* record = carerecords::recordOf(*row, *view);
    TZXStringDataGrid& grid = sdgCareKirokuRiyosyaList->Grid();
    // The grid's title is its header: grid row n is the model's row n - 1.
    const QRect local = grid.visualRect(grid.model()->index(ARow - 1, ACol));
    // visualRect answers in viewport coordinates, so it is the viewport that maps them to the
    // screen; mapping by the grid itself would be off by the header.
    const QRect cell(grid.viewport()->mapToGlobal(local.topLeft()), local.size());
    if (ACol == colWarning) {
        // A level is set on a record only: an empty line opens nothing.
        if (record != nullptr && FWarningLevels->WarningLevelList()->Count() > 0)
            ShowWarningLevel(*row, *record, cell);
        return;
    }
    // The current recorder is assigned before CopyToEditMember, so that the copy already includes
    // it.
    if (record == nullptr) {
        record = &carerecords::newRecordFor(*row, *view, *FSelKomoku, ScheduleTime());
        record->KirokusyaID()->Assign(&FCurKirokusyaID);
        record->CopyToEditMember();
    }
    // The list is emptied first so that it refers to this one record only; InputLinkFor passes it
    // to the popup as the values to edit.
    FEditList->Clear();
    FEditList->AddRef(record);
    const bool hasStates = FStates->StateList()->Count() > 0;

    // The handler runs after this method has returned, so row and record are captured as pointers
    // to the objects and not to locals. Both have to exist for as long as the popup can report a
    // change.
    const auto changed = [this, row, record, ACol](QWidget*) { RecordChanged(*row, *record, ACol); };

    switch (ACol) {
    case colTime:
        FTimeSet->TimeFormShow(&grid, TimeLinkFor(*record, cell, changed));
        break;
    case colValue:
    case colKirokusya: {
        // Value and recorder share one link and differ only in the last argument of
        // ShowInputOrRecorder.
        TZXInputLink link = InputLinkFor(*record, *FSelKomoku, cell, changed);
        const auto openTokki = [this, ARow](QWidget*, TZXKirokuKomokuValue*) {
            sdgCareKirokuRiyosyaListZXCellMouseDown(colTokki, ARow);
        };
        // Forwarding is offered only where states exist. The note button then moves to second
        // place; without states it takes the first, so there is no gap.
        if (hasStates) {
            link.Button1Caption = QStringLiteral("転送");
            link.OnButton1 = [this, ARow](QWidget*, TZXKirokuKomokuValue*) {
                sdgCareKirokuRiyosyaListZXCellMouseDown(colState, ARow);
            };
            link.Button2Caption = QStringLiteral("特記");
            link.OnButton2 = openTokki;
        } else {
            link.Button1Caption = QStringLiteral("特記");
            link.OnButton1 = openTokki;
        }
        link.Button3Caption = record->KirokuTime()->IsNull() ? QStringLiteral("(なし)") : record->KirokuTime()->Text();
        link.OnButton3 = [this, ARow](QWidget*, QAbstractButton*, TZXKirokuKomokuValue*, void*) {
            sdgCareKirokuRiyosyaListZXCellMouseDown(colTime, ARow);
        };
        ShowInputOrRecorder(grid, link, ACol == colKirokusya);
        break;
    }
    case colTokki:
        FTokkiSet->TokkiFormShow(&grid, record->Tokki(), TokkiLinkFor(*record, cell, changed), true);
        break;
    case colState:
        // A closed record's states stay as they are; without states nothing is forwarded.
        if (hasStates && !IsClosed(*record))
            ShowTransSet(*row, *record, cell);
        break;
    default:
        break;
    }
}

// Collects what the input popup needs for one record and item. The popup works on the record
// through the pointers in the link, so the record has to outlive it.
TZXInputLink TfrmCareKirokuKomokuView::InputLinkFor(TZBCareKiroku& ARecord, const TZBCKKomoku& AItem, const QRect& ACell,
                                                   const std::function<void(QWidget*)>& AChanged)
{
    TZXInputLink link;
    link.OnChanged = AChanged;
    link.Top = ACell.bottom();
    link.Left = ACell.right();
    link.CellRect = ACell;
    link.HanyoKomokuID = ZXNumberOf(AItem.HanyoKomoku()->HanyoKomokuID());
    link.KomokuID = ZXNumberOf(AItem.CKKomokuID());
    link.HanyoKomokuView = FHanyoKomoku.get();
    link.ValueList = FEditList.get();
    link.SimekiriKeys = SimekiriKeys(ARecord);
    link.StandardValue = FDefults->FindDefult(ARecord.Riyosya()->RiyosyaID(), ZXNumberOf(AItem.CKKomokuID()));
    link.CallerHanyoKomoku = AItem.HanyoKomoku();
    link.Kirokusya = ARecord.KirokusyaID();
    link.KirokusyaMark = &FCurKirokusyaID;
    // Without any defined level the link's warning fields stay at their defaults, matching the
    // cell press, which opens no level popup in that case either.
    if (FWarningLevels->WarningLevelList()->Count() > 0) {
        link.WarningLevel = ARecord.WarningLevelID();
        link.WarningLevelList = FWarningLevels->WarningLevelList();
    }
    return link;
}

TZXTimeLink TfrmCareKirokuKomokuView::TimeLinkFor(TZBCareKiroku& ARecord, const QRect& ACell,
                                                 const std::function<void(QWidget*)>& AChanged) const
{
    TZXTimeLink link;
    // The popup writes straight into the record's time. AChanged is set for changing and hiding
    // alike, so it can run more than once for one edit and has to bear that.
    link.EditTime = ARecord.KirokuTime();
    link.OnChange = AChanged;
    // The button commands tell the final time only when the popup hides.
    link.OnHide = AChanged;
    link.SimekiriKeys = SimekiriKeys(ARecord);
    link.KirokuTime = ARecord.KirokuTime();
    link.Top = ACell.bottom();
    link.Left = ACell.left();
    link.AnchorRect = ACell;
    return link;
}

TZBLockLinkTokki TfrmCareKirokuKomokuView::TokkiLinkFor(TZBCareKiroku& ARecord, const QRect& ACell,
                                                       const std::function<void(QWidget*)>& AChanged) const
{
    TZBLockLinkTokki link;
    link.SimekiriKeys = SimekiriKeys(ARecord);
    link.KirokuTime = ARecord.KirokuTime();
    link.Top = ACell.bottom();
    link.Left = ACell.left();
    link.AnchorRect = ACell;
    // The whole record goes along besides the note text, which TokkiFormShow is given separately.
    link.KirokuObject = &ARecord;
    link.OnChange = AChanged;
    return link;
}

// Common end of each edit in the standard grid: the popups change the record, then this applies
// the rules that follow from the column and redraws the line. Without a selected item there are no
// rules to apply and nothing is redrawn.
void TfrmCareKirokuKomokuView::RecordChanged(TZBDispRiyosya& ARow, TZBCareKiroku& ARecord, int AColumn)
{
    if (FSelKomoku == nullptr)
        return;
    carerecords::TCellChangeContext context;
    context.Column = AColumn == colTime      ? carerecords::TCellColumn::Time
                     : AColumn == colValue   ? carerecords::TCellColumn::Value
                     : AColumn == colWarning ? carerecords::TCellColumn::Warning
                                             : carerecords::TCellColumn::Other;
    // A null pointer tells recordChanged that no time is fixed. The flag decides and not the time
    // itself, since FFixedTime keeps its value after being let go.
    context.FixedTime = FIsTimeFixed ? &FFixedTime : nullptr;
    context.UnyoProjectID = ZXNumberOf(View()->CUnyoProjectID());
    context.CurKirokusyaID = &FCurKirokusyaID;
    context.Rules = FValueStates.get();
    context.Relations = FRelations.get();
    context.Targets = TZBTransTargets::FromHost();
    context.Warnings = FWarningManage.get();
    carerecords::recordChanged(ARow, ARecord, *FSelKomoku, context);
    sdgCareKirokuRiyosyaList->RefreshRow(&ARow);
    // A changed note or list of states can need another height, so the rows are measured again
    // after each change.
    FitRowHeights();
}

void TfrmCareKirokuKomokuView::ShowWarningLevel(TZBDispRiyosya& ARow, TZBCareKiroku& ARecord, const QRect& ACell)
{
    ShowWarningLevelFor(ARecord, ACell, [this, &ARow, &ARecord] { RecordChanged(ARow, ARecord, colWarning); });
}

void TfrmCareKirokuKomokuView::ShowWarningLevelFor(TZBCareKiroku& ARecord, const QRect& ACell,
                                                   const std::function<void()>& AChanged)
{
    ShowWarningLevelFor(ARecord.WarningLevelID(), ACell, AChanged);
}

// Works on a bare number field, so it can serve a level that is not held in a record; the two
// methods above narrow down to it.
void TfrmCareKirokuKomokuView::ShowWarningLevelFor(TZXNumber* AWarningLevelID, const QRect& ACell,
                                                   const std::function<void()>& AChanged)
{
    // The old handler is taken off before binding, so that a change raised while the new level is
    // set cannot reach the previously edited record.
    FWarningLevelForm->OnChange = nullptr;
    FWarningLevelForm->Bind(FWarningLevels.get(), AWarningLevelID);
    FWarningLevelForm->OnChange = AChanged;
    // Below the cell, held inside the work area as the other popups are.
    QPoint position(ACell.left(), ACell.bottom() + 1);
    const QScreen* screen = QGuiApplication::screenAt(ACell.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        const QSize size = FWarningLevelForm->size();
        // Past the right edge it ends at the cell's right edge instead.
        if (position.x() + size.width() > area.right())
            position.rx() -= size.width() - ACell.width();
        // With a work area ending at 1039 and a cell from 1000 to 1023, a form 150 high would
        // start at 1024 and not fit. Taking off 150 and the cell's height of 24 gives 850, so it
        // ends just above the cell. The next step keeps the top edge visible when there is no room
        // above either.
        if (position.y() + size.height() > area.bottom())
            position.ry() -= size.height() + ACell.height();
        position.setY(std::max(position.y(), area.top()));
    }
    FWarningLevelForm->move(position);
    FWarningLevelForm->show();
    FWarningLevelForm->raise();
}

// The captured references name the row and the record themselves, which have to stay alive until
// the popup is hidden.
void TfrmCareKirokuKomokuView::ShowTransSet(TZBDispRiyosya& ARow, TZBCareKiroku& ARecord, const QRect& ACell)
{
    FTransSet->TransFormShow(&sdgCareKirokuRiyosyaList->Grid(),
                             TransLinkFor(ARecord, ACell, [this, &ARow, &ARecord](QWidget*) {
                                 RecordChanged(ARow, ARecord, colState);
                             }));
}

TZXTransLink TfrmCareKirokuKomokuView::TransLinkFor(TZBCareKiroku& ARecord, const QRect& ACell,
                                                   const std::function<void(QWidget*)>& AChanged) const
{
    TZXTransLink link;
    link.States = FStates.get();
    link.Relations = FRelations.get();
    link.Bind(ARecord);
    link.RoomGroupID = PopupRoomGroupID();
    // The popup does not block, so its result cannot be read after the call; changes come back
    // through OnRefresh.
    link.Modeless = true;
    link.Top = ACell.bottom();
    link.Left = ACell.left();
    link.CellRect = ACell;
    link.OnRefresh = AChanged;
    return link;
}

// Adds the loads for the selected range to AReads, so that they can be read together with the
// caller's others. Keys and conditions are set before each AddLoadTo, which takes the load as it
// is set up at that moment.
void TfrmCareKirokuKomokuView::AddRulesAndWarningsTo(TZXReadTogether& AReads)
{
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr)
        return;
    // The first range of an opening is mostly of the open key's group and project, for
    // which they were just read.
    const int group = ZXNumberOf(range->UnyoGroupID());
    // What was read at opening is reused only if its keys match. If opened for group 2 and project
    // 5, a first range of 2 and 5 skips both loads, while 2 and 6 reads them again.
    const bool readAtOpening = FRulesReadAtOpening && ZXNumberOf(FRelations->ZXOpenKey()->ZXUnyoGroupID()) == group &&
                               ZXNumberOf(FRelations->ZXOpenKey()->ZXUnyoProjectID()) == ZXNumberOf(range->UnyoProjectID()) &&
                               ZXNumberOf(FValueStates->ZXOpenKey()->ZXUnyoGroupID()) == group &&
                               FValueStates->CUnyoProjectID()->IsNull();
    // The flag is dropped whatever the outcome, so the shortcut serves the first range only and
    // later ones are read anew.
    FRulesReadAtOpening = false;
    if (!readAtOpening) {
        FRelations->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
        FRelations->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
        FRelations->AddLoadTo(AReads);
        FValueStates->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
        // The project is left null on purpose: the value rules are read for the group, and the
        // test above expects this same state.
        FValueStates->CUnyoProjectID()->SetIsNull(true);
        FValueStates->AddLoadTo(AReads);
    }
    for (TZXBasic* warnings : std::initializer_list<TZXBasic*>{FWarningLevels.get(), FWarningManage.get()}) {
        warnings->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
        warnings->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    }
    FWarningLevels->AddLoadTo(AReads);
    FWarningManage->CIsLoadDetail()->SetValue(true);
    FWarningManage->AddLoadTo(AReads);
}

void TfrmCareKirokuKomokuView::FitRowHeights()
{
    TZXStringDataGrid& grid = sdgCareKirokuRiyosyaList->Grid();
    const int height = grid.DefaultRowHeight();
    // A name with its tally takes two lines.
    const int twoLines = 2 * grid.fontMetrics().lineSpacing() + 6;
    // Row 0 is the title, so the lines start at 1. The tallest need wins among the states, the
    // name with its tally and the note with its images; with a line spacing of 15 the name needs 2
    // * 15 + 6 = 36.
    for (int row = 1; row < grid.RowCount(); ++row) {
        const TZBCareKiroku* record = RecordOfRow(row);
        const int states = record != nullptr ? record->StateList()->Count() : 0;
        int needed = carerecords::stateRowHeight(height, states);
        if (const auto* display = zx::zx_cast<TZBDispRiyosya>(sdgCareKirokuRiyosyaList->GetRowObject(row));
            display != nullptr && display->EdaNo()->Number() <= 1 && !TallyText(*display).isEmpty())
            needed = std::max(needed, twoLines);
        if (record != nullptr)
            needed = std::max(needed, carerecords::noteHeight(grid.fontMetrics(), grid.columnWidth(colTokki),
                                                              record->Tokki()->Text(),
                                                              record->CareKirokuImageList()->Count() > 0));
        // A negative height is left alone, and a height is set only when it differs, which spares
        // the grid needless layout work.
        if (grid.RowHeights(row) >= 0 && grid.RowHeights(row) != needed)
            grid.SetRowHeights(row, needed);
    }
}

void TfrmCareKirokuKomokuView::DrawCellMarks(QPainter& APainter, int ACol, const QRect& ARect, TObject* AObject) const
{
    const auto* row = zx::zx_cast<TZBDispRiyosya>(AObject);
    TZBCareKirokuView* view = View();
    if (row == nullptr || view == nullptr)
        return;
    const TZBCareKiroku* record = carerecords::recordOf(*row, *view);
    if (record == nullptr)
        return;
    if (ACol == colWarning && !record->WarningLevelID()->IsNull()) {
        // A level that is no longer in the list is not found, and the cell then simply has no
        // mark.
        if (const TZBWarningLevel* level = FWarningLevels->FindLevel(record->WarningLevelID()->Number()))
            carerecords::drawWarningMark(APainter, ARect, *level);
    } else if (ACol == colState) {
        carerecords::drawStateMarks(APainter, ARect, *record, *FStates);
    } else if (ACol == colTokki) {
        // The text and image flag are the same ones FitRowHeights gives to noteHeight; if one side
        // changed alone, the note would no longer fit its row.
        carerecords::drawNote(APainter, ARect, record->Tokki()->Text(), record->CareKirokuImageList()->Count() > 0);
    }
}
