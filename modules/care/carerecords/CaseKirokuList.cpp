/*
 * Shows the case records of a view in a grid and lets the user add, correct, copy and delete them.
 * The grid's callbacks take their texts and widths from the free functions at the top, which need
 * no widget. New, correct and copy work on a separate note that goes through the entry form, and a
 * save there rereads the list; clicks in the warning and state columns change the list's own
 * record through popups and store it at once. Popups may point into those records, so they are
 * hidden before the list is read again.
 */
#include "modules/care/carerecords/CaseKirokuList.h"

#include "modules/care/carerecords/CaseKirokuSetForm.h"
#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/common/TransSetForm.h"
#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXUpdateInfo.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXInputForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringList>
#include <QVBoxLayout>

#include <utility>

namespace carerecords {

namespace {

// Fixed layout of one column. Title holds UTF-8 bytes and is converted when the grid asks for the
// column.
struct TColumn {
    const char* Title;
    int Width;
    TMyAlign Align;
};

// Indexed by the column constants, so the entries must stay in the same order as those constants.
const TColumn kColumns[clCaseColCount] = {
    {"日付", 70, alCenter},   {"時間", 40, alCenter},   {"", 25, alCenter},      {"！", 20, alCenter},
    {"利用者名", 0, alLeft}, {"内容", 235, alLeft},    {"記録者", 100, alLeft}, {"状態 (転送先)", 85, alLeft},
};

QString timeText(const TZBCaseKiroku& ARecord)
{
    const QString time = ARecord.ZXTimeRange()->FrTime()->Time();
    // "0930" becomes "09:30". Text that is not four characters long, the empty time included,
    // gives an empty cell.
    return time.size() == 4 ? time.left(2) + QLatin1Char(':') + time.mid(2) : QString();
}

// The nurse mark: a white card with a red cross, 14 pixels square.
constexpr int kNurseMarkSize = 14;

void drawNurseMark(QPainter& APainter, const QPoint& ATopLeft)
{
    // The two bars of the cross are 8 by 2 pixels and start 3 pixels in, which leaves a margin of
    // 3 on each side of the 14 pixels.
    const QRect mark(ATopLeft, QSize(kNurseMarkSize, kNurseMarkSize));
    APainter.save();
    APainter.setPen(QColor(0xC0, 0x30, 0x50));
    APainter.setBrush(QColor(0xFF, 0xF0, 0xF4));
    // The outline is drawn one pixel past the rectangle's width and height, so the rectangle is
    // made smaller by one to stay within the mark.
    APainter.drawRoundedRect(mark.adjusted(0, 0, -1, -1), 2, 2);
    APainter.fillRect(QRect(mark.left() + 6, mark.top() + 3, 2, 8), QColor(0xD0, 0x20, 0x40));
    APainter.fillRect(QRect(mark.left() + 3, mark.top() + 6, 8, 2), QColor(0xD0, 0x20, 0x40));
    APainter.restore();
}

// Gives a cell's full text without regard to the row above; caseListCellText calls it for both
// rows and blanks the repeats.
QString ownText(int ACol, const TZBCaseKiroku& ARecord, const TCaseListMasters& AMasters)
{
    switch (ACol) {
    case clDate:
        return ARecord.ZXOpenKey()->ZXDate()->GetDispValue();
    case clTime:
        return timeText(ARecord);
    case clNight:
        // The range is tested first because it may be missing, and isNightShiftTime takes it by
        // reference.
        return AMasters.NightShift != nullptr && isNightShiftTime(*AMasters.NightShift, *ARecord.ZXTimeRange()->FrTime())
            ? QStringLiteral("夜")
            : QString();
    case clWarning: {
        // No level list, no level on the note and a level unknown to the list end the same way,
        // with an empty cell.
        const TZBWarningLevel* level = AMasters.WarningLevels == nullptr || ARecord.WarningLevelID()->IsNull()
            ? nullptr
            : AMasters.WarningLevels->FindLevel(ARecord.WarningLevelID()->Number());
        return level == nullptr ? QString() : level->WarningLevelName()->Text();
    }
    case clName: {
        const QString& name = ARecord.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
        // The ID decides, not the name, so a note without a resident is labelled even if a name is
        // present.
        return ARecord.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().isEmpty() ? QStringLiteral("(指定なし)") : name;
    }
    case clNaiyo:
        return ARecord.Naiyo()->Text();
    case clKirokusya:
        return ARecord.KirokusyaID()->SyokuinName();
    case clState: {
        QStringList names;
        for (int index = 0; index < ARecord.StateList()->Count(); ++index) {
            const auto* state = static_cast<const TZXState*>(ARecord.StateList()->Items(index));
            // The name stored with the note is the fallback. A state with the same number in the
            // master list replaces it, so a renamed state shows its present name.
            QString name = state->StateName()->Text();
            if (AMasters.States != nullptr)
                for (int known = 0; known < AMasters.States->StateList()->Count(); ++known)
                    if (AMasters.States->State(known)->StateID()->Number() == state->StateID()->Number())
                        name = AMasters.States->State(known)->StateName()->Text();
            names << name;
        }
        return names.join(QLatin1Char(','));
    }
    default:
        return QString();
    }
}

} // namespace

int caseListColWidth(int ACol, const TCaseListMasters& AMasters)
{
    // Guards the table lookup at the end of the function, which has no range check of its own.
    if (ACol < 0 || ACol >= clCaseColCount)
        return 0;
    // A column whose master data is missing takes no space: the night mark without a shift range,
    // and the warning mark below without levels.
    if (ACol == clNight && AMasters.NightShift == nullptr)
        return 0;
    if (ACol == clWarning && (AMasters.WarningLevels == nullptr || AMasters.WarningLevels->WarningLevelList()->Count() == 0))
        return 0;
    return kColumns[ACol].Width;
}

QString caseListCellText(int ACol, const TZBCaseKiroku& ARecord, const TZBCaseKiroku* APrevious,
                         const TCaseListMasters& AMasters)
{
    const QString text = ownText(ACol, ARecord, AMasters);
    const bool alwaysShown = ACol == clWarning || ACol == clKirokusya || ACol == clState;
    // The first row has no previous record and so shows its full text.
    if (alwaysShown || APrevious == nullptr || text.isEmpty())
        return text;
    // The date and time are one heading: a time repeats only within the same date.
    const bool sameDate = ownText(clDate, *APrevious, AMasters) == ownText(clDate, ARecord, AMasters);
    // Two notes at 09:30 on one day show date and time once. If the second is from the next day,
    // both its date and its 09:30 appear.
    if (ACol == clTime && !sameDate)
        return text;
    // The comparison is between displayed texts and reaches just one row up, so a value that
    // returns after a different one is shown again.
    return ownText(ACol, *APrevious, AMasters) == text ? QString() : text;
}

QString caseListClosedMessage(const TZBCaseKiroku& ARecord)
{
    // A note without a time gets the wording for the day, one with a time the wording for date and
    // time.
    return ARecord.ZXTimeRange()->FrTime()->Time().isEmpty() ? QStringLiteral("この日は締め切られているため変更できません")
                                                             : QStringLiteral("この日時は締め切られているため変更できません");
}

bool caseListNurseMark(const TZBCaseKiroku& ARecord, const TZXUserCtrl* AUsers)
{
    // The mark depends on the user who created the note, who may differ from the recorder whose
    // name stands beside it.
    const TZXUserID* creator = ARecord.UpdateInfoEx()->SakuseisyaID();
    if (AUsers == nullptr || creator->IsNull())
        return false;
    const TZXUser* user = AUsers->GetUser(creator->Number());
    // A creator who is not in the user list, or has no icon, gets no mark.
    return user != nullptr && !user->IconID()->IsNull() && user->IconID()->Number() == 1;
}

} // namespace carerecords

using namespace carerecords;

TCaseKirokuListPanel::TCaseKirokuListPanel(TZBCaseKirokuView& AView, TEnv AEnv, TCaseListMasters AMasters,
                                           QWidget* AParent)
    : QWidget(AParent), FView(AView), FEnv(std::move(AEnv)), FMasters(AMasters)
{
    setObjectName(QStringLiteral("pnlCaseKiroku"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    sdgCaseKirokuList = new TZXMultiGrid(this);
    sdgCaseKirokuList->setObjectName(QStringLiteral("sdgCaseKirokuList"));
    layout->addWidget(sdgCaseKirokuList, 1);
    auto* buttons = new QHBoxLayout;
    // The buttons get the panel as parent, so Qt deletes them with it. The object names allow them
    // to be found from outside.
    const auto button = [this, buttons](const char* AName, const char* AText) {
        auto* made = new QPushButton(QString::fromUtf8(AText), this);
        made->setObjectName(QString::fromUtf8(AName));
        made->setFixedWidth(80);
        buttons->addWidget(made);
        return made;
    };
    btnNew = button("btnNew", "新規");
    btnUpdate = button("btnUpdate", "修正");
    btnCopy = button("btnCopy", "複写");
    btnDelete = button("btnDelete", "削除");
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdateClick(); });
    connect(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    // Called last because it configures the grid created above.
    SetUpGrid();
}

TCaseKirokuListPanel::~TCaseKirokuListPanel()
{
    // The transfer popup comes from the environment and can outlive the panel, while its refresh
    // callback holds this panel and one of its records.
    HideTransfer();
}

void TCaseKirokuListPanel::HideTransfer()
{
    if (!FEnv.TransSet.isNull())
        FEnv.TransSet->TransFormHide();
}

// Start of each entry, modal or quick. The popup closes first, so that it cannot change a record
// while a note based on the list is being edited.
std::unique_ptr<TZBCaseKiroku> TCaseKirokuListPanel::StartEditing()
{
    HideTransfer();
    return std::make_unique<TZBCaseKiroku>();
}

std::unique_ptr<TZBCaseKiroku> TCaseKirokuListPanel::NewNote()
{
    std::unique_ptr<TZBCaseKiroku> note = StartEditing();
    // The screen's recorder as it is now: each care record or note saved since the list
    // was set up may have made another one current.
    TZXSyokuinID recorder;
    if (FEnv.CurKirokusya != nullptr)
        recorder.Assign(FEnv.CurKirokusya);
    else
        recorder.SetNumber(FEnv.RecorderID);
    // The clock can be supplied by the environment; without one the current time is used.
    prepareNewCaseKiroku(*note, FView, recorder, FEnv.SingleDay, FEnv.CaseDate, FEnv.Now ? FEnv.Now() : rtl::now());
    // These replace the group and project that prepareNewCaseKiroku took from the view's key. The
    // note is then stored under the same keys that the closing check uses.
    note->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(FEnv.Keys.UnyoGroupID);
    note->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(FEnv.Keys.UnyoProjectID);
    return note;
}

void TCaseKirokuListPanel::SetUpGrid()
{
    TZXMultiGrid& grid = *sdgCaseKirokuList;
    grid.SetZXColCount(clCaseColCount);
    grid.ZXFixedCols = 2;
    grid.ZXAutoNumber = false;
    grid.SetZXColSizing(true);
    grid.SetZXMultiButtons(TZXMultiButtons{});
    grid.Grid().verticalHeader()->setDefaultSectionSize(24);
    grid.OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        if (ACol < 0 || ACol >= clCaseColCount)
            return;
        ASet.Title = QString::fromUtf8(kColumns[ACol].Title);
        ASet.Width = caseListColWidth(ACol, FMasters);
        ASet.Align = kColumns[ACol].Align;
        // Depends on the order of the column constants: the columns up to the warning mark have
        // centred titles.
        if (ACol <= clWarning)
            ASet.TitleAlign = alCenter;
        // The recorder is drawn beside the nurse mark, the states as their marks; the
        // texts stay the cells' texts.
        if (ACol == clKirokusya || ACol == clState)
            ASet.ColKind = ckCustom;
    };
    grid.OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        const auto* record = zx::zx_cast<TZBCaseKiroku>(AObject);
        if (record == nullptr)
            return;
        // The previous record comes from the view's list, not from the grid. Index 0, or a record
        // not found (-1), has no previous one and shows its full text.
        const int index = FView.CaseKirokuList()->IndexOf(record);
        const TZBCaseKiroku* previous = index > 0 ? FView.CaseKiroku(index - 1) : nullptr;
        AText = caseListCellText(ACol, *record, previous, FMasters);
    };
    grid.OnZXAfterDraw = [this](TZXMultiGrid&, TZXStringDataGrid& AGrid, QPainter& ACanvas, int ACol, int,
                                const QRect& ARect, TObject* AObject) {
        const auto* record = zx::zx_cast<TZBCaseKiroku>(AObject);
        if (record == nullptr)
            return;
        if (ACol == clDate) {
            // The records of one day form one block.
            const auto* next = zx::zx_cast<TZBCaseKiroku>(sdgCaseKirokuList->GetNextRowObject(AObject));
            // Paints the cell's bottom line in the background colour when the next row has the
            // same date. The width is one less so that the vertical line at the right stays.
            if (next != nullptr && next->ZXOpenKey()->ZXDate()->Date() == record->ZXOpenKey()->ZXDate()->Date())
                ACanvas.fillRect(QRect(ARect.left(), ARect.bottom(), ARect.width() - 1, 1), AGrid.palette().base());
        } else if (ACol == clWarning && FMasters.WarningLevels != nullptr && !record->WarningLevelID()->IsNull()) {
            // A level number missing from the list draws nothing, just as the cell text is empty
            // for it.
            if (const TZBWarningLevel* level = FMasters.WarningLevels->FindLevel(record->WarningLevelID()->Number()))
                drawWarningMark(ACanvas, ARect.adjusted(0, 1, 0, 0), *level);
        } else if (ACol == clKirokusya) {
            DrawRecorder(ACanvas, ARect, *record);
        } else if (ACol == clState && FMasters.States != nullptr) {
            drawStateMarks(ACanvas, ARect, *record->StateList(), *FMasters.States);
        }
    };
    grid.OnZXCellDblClick = [this](int ACol, int, TObject*, bool&) {
        // A click in these two columns is already handled at mouse down, where it may open a
        // popup, so a double click there does not open the entry as well.
        if (ACol != clWarning && ACol != clState)
            btnUpdateClick();
    };
    grid.OnZXCellMouseDown = [this](Qt::MouseButton AButton, int ACol, int ARow, TObject*, bool&) {
        sdgCaseKirokuListZXCellMouseDown(AButton, ACol, ARow);
    };
    // Row heights follow the number of states, so they are set again after each load.
    grid.OnLoadClassAfter = [this](TZXMultiGrid&) { FitRowHeights(); };
    // Linked after the callbacks are in place, so that whatever the grid does with the list
    // already uses them.
    grid.LinkList(FView.CaseKirokuList());
}

bool TCaseKirokuListPanel::Reload()
{
    // The popups hold parts of the notes about to be read again.
    HideTransfer();
    if (FEnv.HidePopups)
        FEnv.HidePopups();
    const bool loaded = FView.LoadFromDB();
    // Done after a failed read too, so that the rows match what the view holds now. Record
    // pointers taken from the grid before a reload must not be used after it.
    sdgCaseKirokuList->ZXLoadFromClass();
    return loaded;
}

TZBCaseKiroku* TCaseKirokuListPanel::Current() const
{
    // The result is null when no case record is selected, and the callers test for that. It points
    // into the list and is good until the next Reload.
    return zx::zx_cast<TZBCaseKiroku>(sdgCaseKirokuList->GetZXSelClass());
}

TZXSimekiriKeys TCaseKirokuListPanel::ClosingKeys(const TZBCaseKiroku& ARecord) const
{
    QString roomGroup;
    TZBCaseKiroku::GetRoomGroupID(ARecord, FEnv.Keys.UnyoGroupID, FEnv.Keys.UnyoProjectID, roomGroup,
                                  ARecord.ZXOpenKey()->ZXDate()->Date());
    // Built by the saver, so the list and the entry form ask about closing with the same keys.
    return TCaseKirokuSaver(FEnv.Keys, FEnv.IsClosed).ClosingKeys(ARecord, roomGroup);
}

bool TCaseKirokuListPanel::MayChange(const TZBCaseKiroku& ARecord) const
{
    // Without a closing callback changes are allowed. A refusal shows its message here, so callers
    // just return, and they test for a selected note first.
    if (!FEnv.IsClosed || !FEnv.IsClosed(ClosingKeys(ARecord)))
        return true;
    ZXR().MWarning(caseListClosedMessage(ARecord));
    return false;
}

std::unique_ptr<TfrmCaseKirokuSet> TCaseKirokuListPanel::MakeEntryForm() const
{
    const TZXStateView* states = FMasters.States;
    // The lambda keeps the pointer to the state list, not the panel. That list has to live as long
    // as the form, which for the quick entry lasts beyond this call.
    auto form = std::make_unique<TfrmCaseKirokuSet>(TCaseKirokuSaver(FEnv.Keys, FEnv.IsClosed), [states](int AStateID) {
        if (states != nullptr)
            for (int index = 0; index < states->StateList()->Count(); ++index)
                if (states->State(index)->StateID()->Number() == AStateID)
                    return states->State(index)->StateName()->Text();
        return QString();
    });
    form->SetTransfer(FEnv.TransSet, FMasters.States, FMasters.Relations);
    return form;
}

void TCaseKirokuListPanel::OpenEntry(TfrmCaseKirokuSet& AForm, TZBCaseKiroku& ARecord, int AShowMode, bool AQuick)
{
    TfrmCaseKirokuSet::TShowParams params;
    // The group list may be missing. caseEntryParamStrings then falls back to group 1 and project
    // 1, and no version lookup is supplied.
    TZXUnyoGroupCtrl* groups = gFuncParam != nullptr ? gFuncParam->UnyoGroupCtrl() : nullptr;
    params.ParamStrings = caseEntryParamStrings(groups, FEnv.Keys.UnyoGyomuID);
    params.RecorderCopy = FEnv.CurKirokusya;
    if (groups != nullptr)
        params.LatestEnvVersion = [groups](int AGroup, int AProject, int ATask) {
            return groups->GetLatestEnvVersion(AGroup, AProject, ATask);
        };
    AForm.Open(&ARecord, AShowMode, AQuick, params);
}

// Owns the note for the length of the dialog. Since it is not the list's own record, closing
// without a save leaves the list as it was and needs no reload.
void TCaseKirokuListPanel::EditModally(std::unique_ptr<TZBCaseKiroku> ARecord, int AShowMode)
{
    const std::unique_ptr<TfrmCaseKirokuSet> form = MakeEntryForm();
    bool saved = false;
    form->OnSaved = [&saved] { saved = true; };
    OpenEntry(*form, *ARecord, AShowMode, false);
    // Marks a modal entry as open. The button handlers and the quick entry test it and refuse to
    // start another one.
    FEntry = form.get();
    // The transfer popup may still show the note, which ends with this call.
    const auto shown = qScopeGuard([this] {
        FEntry = nullptr;
        HideTransfer();
    });
    // Returns when the dialog is closed; by then OnSaved has set the flag if something was stored.
    form->showModal();
    if (!saved)
        return;
    Reload();
    if (OnChanged)
        OnChanged();
}

void TCaseKirokuListPanel::btnNewClick()
{
    if (FEntry != nullptr)
        return;
    EditModally(NewNote(), TfrmCaseKirokuSet::smNew);
}

void TCaseKirokuListPanel::OpenQuickEntry()
{
    if (FEntry != nullptr)
        return;
    // The note being typed stays: the entry only comes to the front.
    if (FQuickEntry && FQuickEntry->isVisible() && FQuickEntry->IsChanged()) {
        FQuickEntry->raise();
        FQuickEntry->activateWindow();
        return;
    }
    // A note chosen in the list whose day or time is closed refuses the quick entry too.
    if (const TZBCaseKiroku* current = Current(); current != nullptr && !MayChange(*current))
        return;
    // The form is made once and reused for later quick entries, so its save callback is connected
    // just this once.
    if (!FQuickEntry) {
        FQuickEntry = MakeEntryForm();
        FQuickEntry->OnSaved = [this] {
            Reload();
            if (OnChanged)
                OnChanged();
        };
    }
    // The note shown so far lives until the entry has taken the new one.
    const std::unique_ptr<TZBCaseKiroku> before = std::exchange(FQuickRecord, NewNote());
    OpenEntry(*FQuickEntry, *FQuickRecord, TfrmCaseKirokuSet::smNew, true);
    FQuickEntry->show();
    FQuickEntry->raise();
}

bool TCaseKirokuListPanel::CloseQuickEntry()
{
    // Its own close asks whether a changed note is saved first.
    return !FQuickEntry || !FQuickEntry->isVisible() || FQuickEntry->close();
}

void TCaseKirokuListPanel::btnUpdateClick()
{
    const TZBCaseKiroku* current = Current();
    // MayChange comes last because it can show a message, which would be out of place with no note
    // selected or another entry open.
    if (FEntry != nullptr || current == nullptr || !MayChange(*current))
        return;
    std::unique_ptr<TZBCaseKiroku> note = StartEditing();
    // StartEditing hides the popup but does not reload, so the selected record is still there to
    // be copied.
    note->Assign(current);
    EditModally(std::move(note), TfrmCaseKirokuSet::smUpdate);
}

void TCaseKirokuListPanel::btnCopyClick()
{
    const TZBCaseKiroku* current = Current();
    // The original is not changed, so its closing is not tested here. The copy's own date and time
    // are checked when the saver stores it.
    if (FEntry != nullptr || current == nullptr)
        return;
    std::unique_ptr<TZBCaseKiroku> note = StartEditing();
    note->Assign(current);
    // The dialog's copy mode drops the transfer keys.
    EditModally(std::move(note), TfrmCaseKirokuSet::smCopy);
}

void TCaseKirokuListPanel::btnDeleteClick()
{
    TZBCaseKiroku* current = Current();
    // The closing check precedes the confirmation, so the user is not asked about deleting a note
    // that is closed.
    if (FEntry != nullptr || current == nullptr || !MayChange(*current) || !ZXR().MDelCheck())
        return;
    zxrecords::RunInTransaction([current] { return current->DeleteRecord() && !ZXS().Error(); });
    // Runs after a failed deletion as well, so the list shows what is stored. The selected record
    // must not be used from here on.
    Reload();
    if (OnChanged)
        OnChanged();
}

void TCaseKirokuListPanel::DrawRecorder(QPainter& ACanvas, const QRect& ARect, const TZBCaseKiroku& ARecord) const
{
    int left = ARect.left() + 4;
    if (caseListNurseMark(ARecord, FMasters.Users)) {
        drawNurseMark(ACanvas, ARect.topLeft() + QPoint(2, 2));
        // With the mark the name starts 20 pixels from the cell's left edge (2 + 14 + 4), without
        // it 4 pixels.
        left = ARect.left() + 2 + kNurseMarkSize + 4;
    }
    const QString name = ARecord.KirokusyaID()->SyokuinName();
    // Without a name the cell still keeps the nurse mark drawn above.
    if (name.isEmpty())
        return;
    ACanvas.save();
    ACanvas.setPen(sdgCaseKirokuList->Grid().palette().color(QPalette::Text));
    // The rectangle is 1000 pixels wide instead of the cell's width, so the layout of a long name
    // does not depend on the column.
    ACanvas.drawText(QRect(left, ARect.top() + 5, 1000, ARect.height() - 5), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     name);
    ACanvas.restore();
}

void TCaseKirokuListPanel::FitRowHeights()
{
    TZXStringDataGrid& table = sdgCaseKirokuList->Grid();
    for (int row = 1; row <= sdgCaseKirokuList->RowObjectCount(); ++row)
        if (const auto* record = zx::zx_cast<TZBCaseKiroku>(sdgCaseKirokuList->GetRowObject(row)))
            table.setRowHeight(row - 1, stateRowHeight(24, record->StateList()->Count()));
}

QRect TCaseKirokuListPanel::CellOnScreen(int ACol, int ARow) const
{
    // The grid's title is its header: grid row n is the model's row n - 1.
    const TZXStringDataGrid& table = sdgCaseKirokuList->Grid();
    const QRect local = table.visualRect(table.model()->index(ARow - 1, ACol));
    // The cell's rectangle is relative to the viewport and is mapped to screen coordinates, which
    // the popups are placed by. Grid row 3, for example, is looked up as model row 2.
    return {table.viewport()->mapToGlobal(local.topLeft()), local.size()};
}

void TCaseKirokuListPanel::sdgCaseKirokuListZXCellMouseDown(Qt::MouseButton AButton, int ACol, int ARow)
{
    if (AButton == Qt::RightButton)
        return;
    auto* record = zx::zx_cast<TZBCaseKiroku>(sdgCaseKirokuList->GetRowObject(ARow));
    if (record == nullptr)
        return;
    if (ACol == clWarning) {
        if (FEnv.ShowWarningLevel && FMasters.WarningLevels != nullptr &&
            FMasters.WarningLevels->WarningLevelList()->Count() > 0)
            FEnv.ShowWarningLevel(record->WarningLevelID(), CellOnScreen(ACol, ARow),
                                  [this, record] { sdgCaseKirokuListZXChange(*record); });
        return;
    }
    // Without the transfer popup or known states there is nothing to choose, so the click does
    // nothing.
    if (ACol != clState || FEnv.TransSet.isNull() || FMasters.States == nullptr ||
        FMasters.States->StateList()->Count() == 0)
        return;
    const QString roomGroup = FEnv.RoomGroupText ? FEnv.RoomGroupText(*record) : QString();
    // A closed note's states and destinations stay as they are.
    if (FEnv.IsClosed && FEnv.IsClosed(TCaseKirokuSaver(FEnv.Keys, FEnv.IsClosed).ClosingKeys(*record, roomGroup)))
        return;
    const QRect cell = CellOnScreen(ACol, ARow);
    TZXTransLink link;
    link.Bind(*record);
    link.States = FMasters.States;
    link.Relations = FMasters.Relations;
    // Empty or non-numeric text gives 0 here.
    link.RoomGroupID = roomGroup.toInt();
    link.Modeless = true;
    // The popup's corner is set to the lower left of the cell, and the cell's rectangle goes along
    // with it.
    link.Top = cell.bottom();
    link.Left = cell.left();
    link.CellRect = cell;
    // Runs at a later change in the popup, after this method has returned, so it captures the
    // record pointer and not the local variables.
    link.OnRefresh = [this, record](QWidget*) { sdgCaseKirokuListZXChange(*record); };
    FEnv.TransSet->TransFormShow(&sdgCaseKirokuList->Grid(), link);
}

bool TCaseKirokuListPanel::sdgCaseKirokuListZXChange(TZBCaseKiroku& ARecord)
{
    if (zxrecords::RunInTransaction([&ARecord] { return ARecord.SaveToDB() && !ZXS().Error(); })) {
        // The row alone is redrawn, without rereading the list, so the selection and the other
        // record pointers stay valid. Heights are fitted again because the number of states may
        // have changed.
        sdgCaseKirokuList->RefreshRow(&ARecord);
        FitRowHeights();
        return true;
    }
    // The database's failure was shown; what was stored stays and the grid shows it again.
    Reload();
    return false;
}
