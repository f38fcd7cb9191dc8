/*
 * Edits a record's states and derives its transfer destinations from them. A caller fills a
 * TZXTransLink, with Bind for the record's parts, and passes it to TransFormShow, which lays out
 * the states that the relations use for the record's project. Clicks and keys end in ToggleCell,
 * which changes the record's own state list, recolours the grid and has RebuildDestinations work
 * out the destinations anew before the grid is told through OnRefresh. The link holds plain
 * pointers into the record and the views, so these must outlive the time the popup works with
 * them. Methods that edit the record's lists first check IsBound, or rely on a caller that did.
 */
#include "modules/care/common/TransSetForm.h"

#include "modules/care/common/PopupFrame.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXStateRelation.h"
#include "framework/forms/textgrid/ZXInputForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Stored $E6E6FF: a selected state.
const QColor kSelected(255, 230, 230);
constexpr int kColumns = 3;

// The IDs as decimal text, the form in which TZXStateRelation::Matches takes them; IsCellSelected
// compares in the same form.
QStringList stateIDsOf(const TZXList& states)
{
    QStringList ids;
    for (int index = 0; index < states.Count(); ++index)
        ids << QString::number(ZXNumberOf(zx::zx_cast<TZXState>(states.Items(index))->StateID()));
    return ids;
}

} // namespace

namespace {

// Care records and case records keep their states and destinations alike.
template <class TRecord>
void bindParts(TZXTransLink& ALink, TRecord& ARecord, const TZXRiyosyaID* AResident)
{
    // Pointers are stored, not copies, so what the popup changes is changed in the record at once.
    // Display settings such as position and callbacks are left for the caller to fill.
    ALink.Record = &ARecord;
    ALink.OpenKey = ARecord.ZXOpenKey();
    ALink.StateList = ARecord.StateList();
    ALink.FrTransInfo = ARecord.FrTransInfo();
    ALink.TransKobetu = ARecord.TransKobetu();
    ALink.Riyosya = AResident;
}

} // namespace

void TZXTransLink::Bind(TZBCareKiroku& ARecord)
{
    bindParts(*this, ARecord, ARecord.Riyosya());
}

void TZXTransLink::Bind(TZBCaseKiroku& ARecord)
{
    // A case record's resident is taken from its key, where a care record supplies it directly.
    bindParts(*this, ARecord, ARecord.ZXOpenKey()->ZXRiyosyaID());
}

TZBTransSetEnv TZBTransSetEnv::FromHost()
{
    TZBTransSetEnv env;
    env.SubjectOf = TZBTransTargets::FromHost().SubjectOf;
    // Builds the text from the outside in and stops at the first part not found: "A -> B -> C"
    // with all three names, "A -> B" without the task, "A" without the project. A null or unknown
    // group gives an empty text.
    env.DestinationText = [](const TZXToTrans& ADestination) {
        const TZXOpenKey& key = *ADestination.ZXOpenKey();
        if (key.ZXUnyoGroupID()->IsNull())
            return QString();
        // Looked up on each call, not when the environment is built, so gFuncParam may still be
        // null at that time.
        TZXUnyoGroupCtrl* groups = gFuncParam != nullptr ? gFuncParam->UnyoGroupCtrl() : nullptr;
        const TZXUnyoGroup* group = groups != nullptr ? groups->FindUnyoGroup(key.ZXUnyoGroupID()->Number()) : nullptr;
        if (group == nullptr)
            return QString();
        QString text = group->UnyoGroupRyakuName()->Text();
        const TZXUnyoProject* project =
            groups->FindUnyoProject(key.ZXUnyoGroupID()->Number(), ZXNumberOf(key.ZXUnyoProjectID()));
        if (project != nullptr) {
            text += QStringLiteral(" -> ") + project->UnyoProjectRyakuName()->Text();
            // The task is searched within its project, so it can be named only when the project
            // was found.
            if (const TZXUnyoGyomu* task = project->FindUnyoGyomu(ZXNumberOf(key.ZXUnyoGyomuID())))
                text += QStringLiteral(" -> ") + task->UnyoGyomuName()->Text();
        }
        return text;
    };
    return env;
}

TfrmTransSet::TfrmTransSet(TZBTransSetEnv AEnv, QWidget* AParent)
    : QWidget(AParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FEnv(std::move(AEnv))
{
    setObjectName(QStringLiteral("frmTransSet"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("状態"), this));
    top->addStretch();
    auto* clear = popupframe::commandButton(this, QStringLiteral("クリア"), QStringLiteral("btnClear"),
                                          [this] { btnClearClick(); });
    top->addWidget(clear);
    auto* close = popupframe::commandButton(this, QStringLiteral("×"), QStringLiteral("imgClose"),
                                          [this] { imgCloseClick(); });
    top->addWidget(close);
    layout->addLayout(top);

    FStates = new QTableWidget(this);
    FStates->setObjectName(QStringLiteral("sdgStateList"));
    FStates->horizontalHeader()->hide();
    FStates->verticalHeader()->hide();
    FStates->horizontalHeader()->setDefaultSectionSize(90);
    FStates->verticalHeader()->setDefaultSectionSize(30);
    FStates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FStates->setSelectionMode(QAbstractItemView::SingleSelection);
    FStates->setWordWrap(true);
    // Puts StateKey ahead of the table's own key handling, which would otherwise use the digits
    // and Space itself.
    FStates->installEventFilter(this);
    connect(FStates, &QTableWidget::cellClicked, this, [this](int row, int column) { ToggleCell(row, column); });
    layout->addWidget(FStates);

    layout->addWidget(new QLabel(QStringLiteral("業務名"), this));
    FDestinations = new QListWidget(this);
    FDestinations->setObjectName(QStringLiteral("sdgTensoSaki"));
    FDestinations->setFixedWidth(250);
    FDestinations->setFixedHeight(24 * 4);
    layout->addWidget(FDestinations);

    FKobetu = new QCheckBox(QStringLiteral("個別に変更する"), this);
    FKobetu->setObjectName(QStringLiteral("chkKobetu"));
    FKobetu->hide();
    connect(FKobetu, &QCheckBox::toggled, this, [this](bool AChecked) {
        // Stops when no record value is bound or when the box already agrees with it, so the grid
        // is refreshed only for a real change.
        if (FLink.TransKobetu == nullptr || FLink.TransKobetu->Value() == AChecked)
            return;
        FLink.TransKobetu->SetValue(AChecked);
        if (FLink.OnRefresh)
            FLink.OnRefresh(FGrid);
    });
}

void TfrmTransSet::paintEvent(QPaintEvent* AEvent)
{
    Q_UNUSED(AEvent);
    // The panel's light blue (stored $FFD8B0).
    QPainter painter(this);
    painter.fillRect(rect(), QColor(176, 216, 255));
}

// Cells carry their state as an untyped pointer into the caller's state view. Null comes back for
// a position outside the grid and for the unfilled cells that end the last row.
const TZXState* TfrmTransSet::StateAt(int ARow, int AColumn) const
{
    const QTableWidgetItem* cell = FStates->item(ARow, AColumn);
    return cell != nullptr ? static_cast<const TZXState*>(cell->data(Qt::UserRole).value<const void*>()) : nullptr;
}

bool TfrmTransSet::IsCellSelected(int ARow, int AColumn) const
{
    // Read from the record's list at each call rather than from the cell, so the answer holds
    // after any change to the list.
    const TZXState* state = StateAt(ARow, AColumn);
    return state != nullptr && FLink.IsBound() &&
           stateIDsOf(*FLink.StateList).contains(QString::number(ZXNumberOf(state->StateID())));
}

void TfrmTransSet::TransFormShow(QWidget* AGrid, const TZXTransLink& ALink)
{
    FGrid = AGrid;
    FLink = ALink;
    FStates->clear();
    std::vector<const TZXState*> offered;
    // Project 0 is used for the lookup when the link is not bound.
    const int project = FLink.IsBound() ? ZXNumberOf(FLink.OpenKey->ZXUnyoProjectID()) : 0;
    // The relations decide which states are offered, so without them, or without the states, the
    // grid stays empty.
    if (FLink.States != nullptr && FLink.Relations != nullptr) {
        for (int index = 0; index < FLink.States->StateList()->Count(); ++index) {
            const TZXState* state = FLink.States->State(index);
            if (FLink.Relations->IsStateUsed(project, ZXNumberOf(state->StateID())))
                offered.push_back(state);
        }
    }
    const int count = static_cast<int>(offered.size());
    // Rows are rounded up: 7 states give 3 columns and (7 + 2) / 3 = 3 rows, the last with one
    // filled cell. Fewer than three states narrow the grid to that many columns, all in one row.
    FStates->setColumnCount(std::min(kColumns, count));
    FStates->setRowCount((count + kColumns - 1) / kColumns);
    for (int index = 0; index < count; ++index) {
        // Numbers start at 1 so that they match the digit keys read in StateKey: index 4 is shown
        // as 5 and lies at row 1, column 1.
        auto* cell = new QTableWidgetItem(QStringLiteral("【%1】%2").arg(index + 1).arg(offered[index]->StateName()->Text()));
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setData(Qt::UserRole, QVariant::fromValue(static_cast<const void*>(offered[index])));
        FStates->setItem(index / kColumns, index % kColumns, cell);
    }
    // Sized from the header's 90 by 30 cells plus 4 pixels: 3 columns and 3 rows give 274 by 94.
    // The height allows for at least one row even when no state is offered.
    FStates->setFixedSize(90 * FStates->columnCount() + 4, 30 * std::max(1, FStates->rowCount()) + 4);
    Recolour();
    LoadDestinations();
    {
        // Loading the box is not the user's change, so its toggled handler is kept from running.
        const QSignalBlocker quiet(FKobetu);
        FKobetu->setChecked(FLink.TransKobetu != nullptr && FLink.TransKobetu->Value());
    }
    // The grid's new fixed size changes the layout, so the popup is resized before it is placed.
    adjustSize();

    popupframe::placeBeside(*this, FEnv.WorkArea, FLink.Left, FLink.Top, FLink.CellRect);
    // Set before show() because Qt ignores a change of modality while a window is visible.
    setWindowModality(FLink.Modeless ? Qt::NonModal : Qt::ApplicationModal);
    TfrmInputForm::StayWithWindowOf(*this, FGrid);
    show();
    raise();
    activateWindow();
    FStates->setFocus();
    if (FStates->rowCount() > 0)
        FStates->setCurrentCell(0, 0);
}

void TfrmTransSet::TransFormHide()
{
    hide();
}

void TfrmTransSet::imgCloseClick()
{
    TransFormHide();
}

void TfrmTransSet::Recolour()
{
    for (int row = 0; row < FStates->rowCount(); ++row)
        for (int column = 0; column < FStates->columnCount(); ++column)
            if (QTableWidgetItem* cell = FStates->item(row, column))
                cell->setBackground(IsCellSelected(row, column) ? kSelected : QColor(Qt::white));
}

void TfrmTransSet::LoadDestinations()
{
    // Cleared before the check, so an unbound link shows an empty list and not the lines of the
    // previous record.
    FDestinations->clear();
    if (!FLink.IsBound())
        return;
    const TZXList& list = *FLink.FrTransInfo->ToTransList();
    for (int index = 0; index < list.Count(); ++index) {
        const auto& destination = *zx::zx_cast<TZXToTrans>(list.Items(index));
        FDestinations->addItem(FEnv.DestinationText ? FEnv.DestinationText(destination) : QString());
    }
}

// Needs a bound link, which ToggleCell checks before calling. The list is built from nothing each
// time, so destinations that came from a state now switched off disappear, and with no state left
// the list stays empty.
void TfrmTransSet::RebuildDestinations()
{
    TZXFrTransInfo& info = *FLink.FrTransInfo;
    info.ToTransList()->Clear();
    const QStringList states = stateIDsOf(*FLink.StateList);
    if (!states.isEmpty() && FLink.Relations != nullptr) {
        TZBTransTargets targets;
        targets.SubjectOf = FEnv.SubjectOf;
        targets.RoomGroupID = FLink.RoomGroupID;
        // Stands in when the link names no resident; declared outside the loops because the
        // reference below may point to it throughout.
        const TZXRiyosyaID noResident;
        const TZXRiyosyaID& resident = FLink.Riyosya != nullptr ? *FLink.Riyosya : noResident;
        const int project = ZXNumberOf(FLink.OpenKey->ZXUnyoProjectID());
        for (int index = 0; index < FLink.Relations->StateRelationList()->Count(); ++index) {
            const TZXStateRelation& relation = *FLink.Relations->StateRelation(index);
            // A relation counts only if it belongs to the record's project and its condition
            // matches the chosen states.
            if (ZXNumberOf(relation.ZXOpenKey()->ZXUnyoProjectID()) != project || !relation.Matches(states))
                continue;
            for (int task = 0; task < relation.RelationGyomuList()->Count(); ++task) {
                const TZXRelationGyomu& target = *relation.RelationGyomu(task);
                const QString kind = target.TransGyomuKbnID()->IsNull() ? QString() : target.TransGyomuKbnID()->GetNumberText();
                // Several matching relations can name the same target. One already listed with the
                // same group, project, task and kind is not added again.
                if (!info.FindToTrans(ZXNumberOf(target.TransUnyoGroupID()), ZXNumberOf(target.TransUnyoProjectID()),
                                      ZXNumberOf(target.TransUnyoGyomuID()), kind))
                    carerecords::AddDestination(info, resident, target, targets);
            }
        }
    }
    LoadDestinations();
    // Called last, so the grid reads the finished states and destinations.
    if (FLink.OnRefresh)
        FLink.OnRefresh(FGrid);
}

void TfrmTransSet::ToggleCell(int ARow, int AColumn)
{
    const TZXState* state = StateAt(ARow, AColumn);
    if (state == nullptr || !FLink.IsBound())
        return;
    TZXList& list = *FLink.StateList;
    // States are matched by ID, not by address, because the record's list holds copies made with
    // Assign.
    const int id = ZXNumberOf(state->StateID());
    bool removed = false;
    // Runs backwards so that a deletion does not shift entries still to be visited; if the list
    // holds the state twice, both go.
    for (int index = list.Count() - 1; index >= 0; --index) {
        if (ZXNumberOf(zx::zx_cast<TZXState>(list.Items(index))->StateID()) == id) {
            list.Delete(index);
            removed = true;
        }
    }
    // Nothing removed means the state was off, so it is switched on by adding a copy of it.
    if (!removed)
        zx::zx_cast<TZXState>(list.ZXAdd())->Assign(state);
    Recolour();
    RebuildDestinations();
}

void TfrmTransSet::btnClearClick()
{
    if (!FLink.IsBound())
        return;
    // States and destinations are emptied together, since the destinations follow from the states.
    // No question is asked here; the Delete key asks before it calls this.
    FLink.StateList->Clear();
    FLink.FrTransInfo->ToTransList()->Clear();
    LoadDestinations();
    Recolour();
    if (FLink.OnRefresh)
        FLink.OnRefresh(FGrid);
}

// Returns true to let the table process the key and false to have eventFilter swallow it.
bool TfrmTransSet::StateKey(int AKey)
{
    const int row = FStates->currentRow();
    const int column = FStates->currentColumn();
    // At the border an arrow key leaves the popup's grid and goes to the caller's. In an empty
    // grid the current row and column are -1, so each arrow counts as being at the border.
    const bool edge = (AKey == Qt::Key_Left && column <= 0) || (AKey == Qt::Key_Up && row <= 0) ||
                      (AKey == Qt::Key_Right && column >= FStates->columnCount() - 1) ||
                      (AKey == Qt::Key_Down && row >= FStates->rowCount() - 1);
    int key = AKey;
    switch (AKey) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (edge) {
            if (FLink.OnKey)
                FLink.OnKey(FGrid, FLink.Record, key);
            return false;
        }
        return true;
    case Qt::Key_F23:
    case Qt::Key_F24:
        imgCloseClick();
        return false;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return true;
    default:
        break;
    }
    // The caller sees the remaining keys first, including Space, Delete and the digits that the
    // popup then acts on.
    if (FLink.OnKey)
        FLink.OnKey(FGrid, FLink.Record, key);
    if (AKey == Qt::Key_Space) {
        ToggleCell(row, column);
        return false;
    }
    if (AKey == Qt::Key_Delete) {
        // The question takes the activation away; the flag keeps changeEvent from hiding the popup
        // before it is answered.
        FAsking = true;
        const bool yes = ZXR().MClearCheck();
        FAsking = false;
        if (yes)
            btnClearClick();
        return false;
    }
    if (AKey >= Qt::Key_1 && AKey <= Qt::Key_9) {
        // Digit 5 gives row 4 / 3 = 1 and column 4 % 3 = 1. A digit beyond the offered states
        // reaches a cell without a state, which ToggleCell ignores. States from the tenth on are
        // reached by click or Space.
        const int digit = AKey - Qt::Key_0;
        ToggleCell((digit - 1) / kColumns, (digit - 1) % kColumns);
        return false;
    }
    return true;
}

bool TfrmTransSet::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FStates && AEvent->type() == QEvent::KeyPress) {
        // Returning true stops the event before the table sees it.
        if (!StateKey(static_cast<QKeyEvent*>(AEvent)->key()))
            return true;
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

void TfrmTransSet::changeEvent(QEvent* AEvent)
{
    QWidget::changeEvent(AEvent);
    // The popup closes once another window becomes active, unless its own question or an open Qt
    // popup took the focus.
    if (AEvent->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && !FAsking &&
        QApplication::activePopupWidget() == nullptr)
        TransFormHide();
}
