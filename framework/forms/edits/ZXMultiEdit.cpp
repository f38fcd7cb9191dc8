/*
 * Lays out a data-bound edit as a grid of caption, body and trailing text, and passes its input on
 * to the linked value and the form. A change of an inner control enters at LinkData, which drops
 * it while the edit loads; DoZXChange then saves, calls handlers and tells the form, the control
 * owner and the dependents, in that order. Mouse events of wired inner controls pass through
 * eventFilter, which arms a drag on the press and starts it on a later move. The sender's drag
 * object stays with the sending edit, and the receiving edit finds it through the parent chain of
 * the drag's source.
 */
#include "framework/forms/edits/ZXMultiEdit.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {

// The colour on the screen: system colours through the desktop scheme.
QColor toQColor(TColor AColor)
{
    // Red is in the lowest byte and blue in the third, the reverse of the usual RRGGBB order. The
    // RGB value 0xFF8000 thus gives red 0, green 128 and blue 255.
    const TColor rgb = GraphUtil::ColorToRGB(AColor);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The link look of a caption.
constexpr TColor linkColor = 0xFF8000;

} // namespace

// Builds the fixed frame that descendants fill through AddInner. The caption and the trailing text
// start hidden and appear once they get a text. The event filter on the caption is what brings its
// clicks to LabelClick.
TZXCustomEdit::TZXCustomEdit(QWidget* AParent) : QFrame(AParent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    FGrid = new QGridLayout(this);
    FGrid->setContentsMargins(0, 0, 0, 0);
    FGrid->setHorizontalSpacing(5);
    FGrid->setVerticalSpacing(5);
    FLabel = new QLabel(this);
    FLabel->setObjectName(QStringLiteral("lblCaption"));
    FLabel->setAttribute(Qt::WA_TranslucentBackground);
    FLabel->installEventFilter(this);
    FLabel->hide();
    FBodyWidget = new QWidget(this);
    FBodyWidget->setObjectName(QStringLiteral("pnlBody"));
    FBody = new QHBoxLayout(FBodyWidget);
    FBody->setContentsMargins(0, 0, 0, 0);
    FBody->setSpacing(5);
    FTrailing = new QLabel(this);
    FTrailing->setObjectName(QStringLiteral("lblCaptionB"));
    FTrailing->hide();
    SetLabelPosition();
}

TZXCustomEdit::~TZXCustomEdit() = default;

// ---- caption label --------------------------------------------------------------

void TZXCustomEdit::SetZXCaption(const QString& Value)
{
    if (Value == FZXCaption)
        return;
    FZXCaption = Value;
    if (Value.isEmpty()) {
        FLabel->clear();
        FLabel->hide();
    } else {
        FLabel->setText(Value + QLatin1Char(':'));
        FLabel->show();
    }
    // A caption set to the same text returns above, so the layout is redone just for a real
    // change.
    SetLabelPosition();
}

void TZXCustomEdit::SetZXLabelLeft(int Value)
{
    if (Value == FZXLabelLeft)
        return;
    FZXLabelLeft = Value;
    SetLabelPosition();
}

void TZXCustomEdit::SetZXLabelAlign(TLabelAlign Value)
{
    if (Value == FZXLabelAlign)
        return;
    FZXLabelAlign = Value;
    SetLabelPosition();
}

QFont TZXCustomEdit::ZXLabelFont() const
{
    return FLabel->font();
}

void TZXCustomEdit::SetZXLabelFont(const QFont& Value)
{
    FLabel->setFont(Value);
    FTrailing->setFont(Value);
}

// Works in two passes, since the widest caption must be known before any edit can be moved. Edits
// nested at any depth in the container take part; those with the caption on top or without one are
// left out. With a widest caption of 80 pixels and a spacing of 5, each gets the offset -85, from
// which SetLabelPosition takes the spacing off again and gives the label 80.
void TZXCustomEdit::AlignLabels(QWidget& AContainer)
{
    std::vector<TZXCustomEdit*> beside;
    int widest = 0;
    for (TZXCustomEdit* edit : AContainer.findChildren<TZXCustomEdit*>()) {
        if (edit->FZXLabelAlign == laTop || edit->FZXCaption.isEmpty())
            continue;
        beside.push_back(edit);
        widest = std::max(widest, edit->FLabel->sizeHint().width());
    }
    for (TZXCustomEdit* edit : beside)
        edit->SetZXLabelLeft(-(widest + edit->FGrid->horizontalSpacing()));
}

void TZXCustomEdit::SetLabelPosition()
{
    // The three widgets leave their old cells first, because the two alignments use different
    // cells for the body and the trailing text.
    FGrid->removeWidget(FLabel);
    FGrid->removeWidget(FBodyWidget);
    FGrid->removeWidget(FTrailing);
    // The stretch goes to the column that holds the body: 0 under a caption on top, 1 beside it.
    // Both columns are set each time, as the grid remembers the stretch from the previous
    // alignment.
    FGrid->setColumnStretch(0, FZXLabelAlign == laTop ? 1 : 0);
    FGrid->setColumnStretch(1, FZXLabelAlign == laTop ? 0 : 1);
    if (FZXLabelAlign == laTop) {
        FLabel->setMinimumWidth(0);
        FGrid->addWidget(FLabel, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
        FGrid->addWidget(FBodyWidget, 1, 0);
        FGrid->addWidget(FTrailing, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        // The label keeps the room its offset gives it left of the inputs.
        FLabel->setMinimumWidth(FZXLabelLeft < 0 ? -FZXLabelLeft - FGrid->horizontalSpacing() : 0);
        FGrid->addWidget(FLabel, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
        FGrid->addWidget(FBodyWidget, 0, 1);
        FGrid->addWidget(FTrailing, 0, 2, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void TZXCustomEdit::SetTrailingText(const QString& AText)
{
    FTrailing->setText(AText);
    FTrailing->setVisible(!AText.isEmpty());
}

// The flag is stored even when FNoLabelLink keeps the link look away; eventFilter tests both
// before it treats a release as a click. Switching off restores the normal text colour and cursor,
// so calling it again with the same value does no harm.
void TZXCustomEdit::SetZXLabelClick(bool Value)
{
    FZXLabelClick = Value;
    QFont font = FLabel->font();
    QPalette palette = FLabel->palette();
    if (Value && !FNoLabelLink) {
        palette.setColor(QPalette::WindowText, toQColor(linkColor));
        font.setUnderline(true);
        FLabel->setCursor(Qt::PointingHandCursor);
    } else {
        palette.setColor(QPalette::WindowText, toQColor(clWindowText));
        font.setUnderline(false);
        FLabel->unsetCursor();
    }
    FLabel->setFont(font);
    FLabel->setPalette(palette);
}

// Serves two kinds of watched objects: the caption, for link clicks, and the controls given to
// WireDrag, for drags. Events that neither start a drag nor click the link go on to the control,
// so a press still places the cursor or selects a row.
bool TZXCustomEdit::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched != FLabel && AWatched->isWidgetType()) {
        auto* control = static_cast<QWidget*>(AWatched);
        if (AEvent->type() == QEvent::MouseButtonPress) {
            auto* press = static_cast<QMouseEvent*>(AEvent);
            // The start point is stored only when a drag was armed; the distance in the move
            // branch is measured from it, in the control's own coordinates.
            if (DragMouseDown(control, press->button()))
                FDragStart = press->position().toPoint();
        } else if (AEvent->type() == QEvent::MouseButtonRelease) {
            FDragArmed = false;
        } else if (AEvent->type() == QEvent::MouseMove && FDragArmed) {
            const QPoint at = static_cast<QMouseEvent*>(AEvent)->position().toPoint();
            if ((at - FDragStart).manhattanLength() >= QApplication::startDragDistance()) {
                // Disarmed before the drag starts, so that further moves cannot start a second one
                // from the same press.
                FDragArmed = false;
                if (TZXDragObject* object = DragSend(control)) {
                    auto* drag = new QDrag(control);
                    auto* data = new QMimeData;
                    // The payload is empty on purpose of the format: the receiver reads the
                    // sender's TZXDragObject, which DragObjectOf finds from the drag's source
                    // widget.
                    data->setData(QStringLiteral("application/x-tessivane-edit-drag"), QByteArray());
                    drag->setMimeData(data);
                    if (!object->Bitmap.isNull()) {
                        drag->setPixmap(object->Bitmap);
                        drag->setHotSpot(QPoint(object->HotSpotX, object->HotSpotY));
                    }
                    drag->exec(Qt::CopyAction | Qt::MoveAction);
                    // exec returns when the drag is over. Without a target it ended nowhere, and
                    // the sender hears of it with the position at which the drag set off, not the
                    // one where the button was released.
                    if (drag->target() == nullptr)
                        DragSendStop(at.x(), at.y());
                }
                return true;
            }
        }
    }
    if (AWatched == FLabel && AEvent->type() == QEvent::MouseButtonRelease && FZXLabelClick && !FNoLabelLink
        && static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
        LabelClick(FLabel);
        return true;
    }
    return QFrame::eventFilter(AWatched, AEvent);
}

void TZXCustomEdit::LabelClick(QObject*)
{
    // Saved first, so that the handler finds the current input in the linked value. That value is
    // null for an unlinked edit, and the handler has to expect this.
    ZXSaveToClass();
    if (OnZXLabelClick)
        OnZXLabelClick(this, FZXObject);
    ZXSetFocus();
}

// ---- inner controls and states ----------------------------------------------------

void TZXCustomEdit::AddInner(QWidget* AControl)
{
    // A part that is an edit itself takes the room it needs, no more.
    if (qobject_cast<TZXCustomEdit*>(AControl) != nullptr)
        AControl->setSizePolicy(QSizePolicy::Maximum, AControl->sizePolicy().verticalPolicy());
    AControl->setParent(FBodyWidget);
    FBody->addWidget(AControl);
}

// Looks at direct children only, so the inside of a composed control is not listed. Parts that are
// edits are left out because they keep their own state; SetZXEnabled and SetZXControlOwner walk
// them separately.
QList<QWidget*> TZXCustomEdit::InnerControls() const
{
    QList<QWidget*> controls;
    for (QWidget* child : FBodyWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<TZXCustomEdit*>(child) == nullptr)
            controls.append(child);
    return controls;
}

// The order of the tests matters: labels leave before their focus policy is touched, and the text
// controls and lists leave before setEnabled would grey them out. A list thus loses its focus
// policy while disabled but still reacts to the mouse.
void TZXCustomEdit::ApplyEnabled(QWidget* AControl, bool AValue)
{
    if (qobject_cast<QLabel*>(AControl) != nullptr)
        return;
    AControl->setFocusPolicy(AValue ? Qt::StrongFocus : Qt::NoFocus);
    if (auto* edit = qobject_cast<QLineEdit*>(AControl)) {
        // A disabled edit stays readable and selectable.
        edit->setReadOnly(!AValue);
        return;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(AControl)) {
        memo->setReadOnly(!AValue);
        return;
    }
    if (auto* memo = qobject_cast<QTextEdit*>(AControl)) {
        memo->setReadOnly(!AValue);
        return;
    }
    // List boxes scroll also while their edit is disabled.
    if (qobject_cast<QAbstractItemView*>(AControl) != nullptr)
        return;
    AControl->setEnabled(AValue);
}

// Parts get the state through their own SetZXEnabled, so that overrides and their own colours
// apply. A control added later is not brought into line by AddInner; it takes part from the next
// change of the state on.
void TZXCustomEdit::SetZXEnabled(bool Value)
{
    if (Value == FZXEnabled)
        return;
    FZXEnabled = Value;
    for (TZXCustomEdit* part : FBodyWidget->findChildren<TZXCustomEdit*>(Qt::FindDirectChildrenOnly))
        part->SetZXEnabled(Value);
    for (QWidget* control : InnerControls())
        ApplyEnabled(control, Value);
    SetEditColor(Value ? FZXEnableColor1 : FZXEnableColor2);
}

void TZXCustomEdit::SetZXVisible(bool Value)
{
    // Compared with the edit's own flag, not with isVisible(), which is also false while a parent
    // is hidden.
    if (Value == FZXVisible)
        return;
    FZXVisible = Value;
    setVisible(Value);
}

void TZXCustomEdit::SetZXEnableColor(int AIndex, TColor AValue)
{
    (AIndex == 0 ? FZXEnableColor1 : FZXEnableColor2) = AValue;
    SetEditColor(FZXEnabled ? FZXEnableColor1 : FZXEnableColor2);
}

// The Base role is the background of input fields. Labels keep their palette, and parts that are
// edits are not reached, since they colour themselves.
void TZXCustomEdit::SetEditColor(TColor AColor)
{
    const QColor color = toQColor(AColor);
    for (QWidget* control : InnerControls()) {
        if (qobject_cast<QLabel*>(control) != nullptr)
            continue;
        QPalette palette = control->palette();
        palette.setColor(QPalette::Base, color);
        control->setPalette(palette);
    }
}

// The parts take the same owner because each raises its own notification: DoZXChange looks at the
// owner of the edit that changed, and a part without one would report to the form directly.
void TZXCustomEdit::SetZXControlOwner(TZXCustomEdit* Value)
{
    if (Value == FZXControlOwner)
        return;
    for (TZXCustomEdit* part : FBodyWidget->findChildren<TZXCustomEdit*>(Qt::FindDirectChildrenOnly))
        part->SetZXControlOwner(Value);
    FZXControlOwner = Value;
}

// Null and the edit itself are ignored; the latter would make DoZXChange call itself without end.
// An edit added twice is told twice.
void TZXCustomEdit::AddDependent(TZXCustomEdit* AEdit)
{
    if (AEdit != nullptr && AEdit != this)
        FDependents.emplace_back(AEdit);
}

// ---- the linked value ---------------------------------------------------------------

QString TZXCustomEdit::GetDataText() const
{
    if (FZXObject == nullptr)
        return QString();
    if (const auto* text = dynamic_cast<const TZXText*>(FZXObject))
        return text->Text();
    if (const auto* number = dynamic_cast<const TZXNumber*>(FZXObject))
        return number->GetNumberText();
    if (const auto* date = dynamic_cast<const TZXDate*>(FZXObject))
        return date->IsNull() ? QString() : ZXR().DDateToStr(date->Date());
    if (const auto* flag = dynamic_cast<const TZXBoolean*>(FZXObject))
        return flag->Value() ? QStringLiteral("2") : QStringLiteral("1");
    if (const auto* time = dynamic_cast<const TZXTime*>(FZXObject))
        return time->IsNull() ? QString() : QString::number(time->ValueMin());
    return QString();
}

// Counterpart of GetDataText, with the same texts per kind. An empty text makes a date null but
// leaves a time as it was, and a time text that is no integer becomes 0: "90" gives 90 minutes,
// "abc" gives 0. For a flag, everything other than "2" counts as false.
void TZXCustomEdit::SetDataText(const QString& Value)
{
    if (FZXObject == nullptr)
        return;
    if (auto* text = dynamic_cast<TZXText*>(FZXObject)) {
        text->SetText(Value);
    } else if (auto* number = dynamic_cast<TZXNumber*>(FZXObject)) {
        number->SetNumberText(Value);
    } else if (auto* date = dynamic_cast<TZXDate*>(FZXObject)) {
        if (Value.isEmpty())
            date->SetIsNull(true);
        else
            date->SetDate(ZXR().DStrToDate(Value));
    } else if (auto* flag = dynamic_cast<TZXBoolean*>(FZXObject)) {
        flag->SetValue(Value == QLatin1String("2"));
    } else if (auto* time = dynamic_cast<TZXTime*>(FZXObject)) {
        if (!Value.isEmpty()) {
            bool ok = false;
            const int minutes = Value.toInt(&ok);
            time->SetValueMin(ok ? minutes : 0);
        }
    }
}

// "12" gives 12, while an empty text or "12.5" gives -1. A stored -1 looks the same as no integer,
// so callers can tell them apart only by the text.
int TZXCustomEdit::GetDataInt() const
{
    bool ok = false;
    const int value = GetDataText().toInt(&ok);
    return ok ? value : -1;
}

void TZXCustomEdit::ClearData()
{
    if (FZXObject == nullptr)
        return;
    FZXObject->Clear();
    ZXLoadFromClass();
}

// Drops the pointer and frees nothing, as the edit does not own the value through it. From then on
// GetDataText gives an empty text, and SetDataText, ClearData and AssignEdit do nothing.
void TZXCustomEdit::UnlinkData()
{
    FZXObject = nullptr;
}

void TZXCustomEdit::AssignEdit(TZXCustomEdit* AEdit)
{
    if (FZXObject == nullptr || AEdit == nullptr)
        return;
    // The other edit writes its input back first; otherwise a text still being typed there would
    // not be copied.
    AEdit->ZXSaveToClass();
    FZXObject->Assign(AEdit->GetData());
    ZXLoadFromClass();
}

void TZXCustomEdit::RefreshFromData()
{
    DoZXChange(this, FZXObject);
}

// ---- checks -------------------------------------------------------------------------

bool TZXCustomEdit::ZXAutoCheck()
{
    if (FZXAutoChecks.testFlag(acNull) && !CheckNull(false))
        return false;
    if (FZXAutoChecks.testFlag(acInvalid) && !CheckInvalid(false))
        return false;
    if (FZXAutoChecks.testFlag(acMaxLength) && !CheckMaxLength(false))
        return false;
    return true;
}

// The base checks all pass, so a flag in ZXAutoChecks takes effect where a descendant overrides
// the matching check.
bool TZXCustomEdit::CheckNull(bool)
{
    return true;
}

bool TZXCustomEdit::CheckInvalid(bool)
{
    return true;
}

bool TZXCustomEdit::CheckMaxLength(bool)
{
    return true;
}

// ---- focus ----------------------------------------------------------------------------

void TZXCustomEdit::ZXSetFocus()
{
    QWidget* target = nullptr;
    for (QWidget* control : InnerControls()) {
        // isHidden() is true only for a control hidden itself. isVisible() would also rule out
        // controls on a tab page at the back, which the loop below is there to bring forward.
        if (!control->isEnabled() || control->isHidden() || control->focusPolicy() == Qt::NoFocus)
            continue;
        if (target == nullptr || control->y() < target->y()
            || (control->y() == target->y() && control->x() < target->x()))
            target = control;
    }
    if (target == nullptr) {
        const auto parts = FBodyWidget->findChildren<TZXCustomEdit*>(Qt::FindDirectChildrenOnly);
        if (!parts.isEmpty())
            parts.first()->ZXSetFocus();
        return;
    }
    // Every tab page around the control comes to the front.
    for (QWidget* w = target; w != nullptr; w = w->parentWidget()) {
        // A tab widget keeps its pages in an inner stacked widget, so w is a page when its parent
        // is such a stack and its grandparent the tab widget. Stacked widgets used on their own
        // are left as they are.
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (stack != nullptr && qobject_cast<QTabWidget*>(stack->parentWidget()) != nullptr)
            static_cast<QTabWidget*>(stack->parentWidget())->setCurrentWidget(w);
    }
    target->setFocus();
}

// ---- change notification --------------------------------------------------------------

TfrmZXBase* TZXCustomEdit::OwnerForm() const
{
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* form = qobject_cast<TfrmZXBase*>(w))
            return form;
    return nullptr;
}

// The search ends at the first form, so an edit on a form embedded in another edit does not count
// as a part of that edit.
TZXCustomEdit* TZXCustomEdit::OwnerEdit() const
{
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* edit = qobject_cast<TZXCustomEdit*>(w))
            return edit;
        if (qobject_cast<TfrmZXBase*>(w) != nullptr)
            return nullptr;
    }
    return nullptr;
}

void TZXCustomEdit::LinkData(QObject*)
{
    if (Loading())
        return;
    DoZXChange(this, FZXObject);
}

// Everything is read from AEdit, not from this, so the call means the same on whichever edit it is
// made. A refused save check ends it before anything is saved or anyone is told.
void TZXCustomEdit::DoZXChange(TZXCustomEdit* AEdit, TZXObject* AValue)
{
    TfrmZXBase* form = AEdit->OwnerForm();
    if (TZXRoutine::IsClassType(AEdit, u"TZXDateEdit") && AEdit->ZXFormLinks().testFlag(flSaveCheck)
        && form != nullptr && !form->ZXSaveCheck()) {
        // The person kept the changes: the input is undone.
        AEdit->ZXLoadFromClass();
        return;
    }
    TZXCustomEdit* ownerEdit = AEdit->OwnerEdit();
    // Saving comes before the handlers, so that they read the new value. It is enough that the
    // nearest enclosing edit asks for it; a range edit need not set the flag on its parts.
    if (AEdit->ZXChangingSave() || (ownerEdit != nullptr && ownerEdit->ZXChangingSave()))
        AEdit->ZXSaveToClass();
    // Runs from the edit outwards through those it lies in, and each handler gets the edit that
    // changed as its sender, not the enclosing one.
    for (TZXCustomEdit* edit = AEdit; edit != nullptr; edit = edit->OwnerEdit())
        if (edit->OnZXChange)
            edit->OnZXChange(AEdit, AValue);
    // An edit with a control owner does not report to the form here. The owner's own notification,
    // raised below, does so with the owner's links and group number.
    if (form != nullptr && AEdit->ZXControlOwner() == nullptr && AEdit->ZXFormLinks().testFlag(flChange))
        form->ZXChange(AEdit, AEdit->ZXGroupChangeNO());
    if (form != nullptr && AEdit->ZXFormLinks().testFlag(flOpen)
        && !TZXRoutine::IsClassType(AEdit, u"TZXCustomTextEdit")) {
        form->ZXOpen();
        // Follows the reopening, because the step above may just have marked the form changed for
        // this same input.
        form->ZXChangedClear();
    }
    if (TZXCustomEdit* owner = AEdit->ZXControlOwner())
        owner->RefreshFromData();
    // The weak pointers turn null when a dependent is destroyed, so an edit may be deleted without
    // being taken off the list.
    for (const QPointer<TZXCustomEdit>& dependent : AEdit->FDependents)
        if (dependent)
            dependent->RefreshFromData();
}

// ---- edits loaded by this one --------------------------------------------------------

namespace {

// Runs the action on the edits of the form that name AOwner itself as control owner. An edit that
// lies on no form has none, and nothing happens.
template <class Action>
void forOwnedEdits(const TZXCustomEdit& AOwner, Action AAction)
{
    TfrmZXBase* form = AOwner.OwnerForm();
    if (form == nullptr)
        return;
    for (TZXCustomEdit* edit : form->ZXEditList())
        if (edit->ZXControlOwner() == &AOwner)
            AAction(*edit);
}

} // namespace

void TZXCustomEdit::ChildLinkClear()
{
    forOwnedEdits(*this, [](TZXCustomEdit& edit) { edit.UnlinkData(); });
}

void TZXCustomEdit::ChildEnabledSet(bool AValue)
{
    forOwnedEdits(*this, [AValue](TZXCustomEdit& edit) { edit.SetZXEnabled(AValue); });
}

void TZXCustomEdit::ChildLoadFromClass()
{
    // List edits first, so that the edits that read their choice see it.
    forOwnedEdits(*this, [](TZXCustomEdit& edit) {
        if (TZXRoutine::IsClassType(&edit, u"TZXListEdit"))
            edit.ZXLoadFromClass();
    });
    // List edits load a second time here, so their loading must give the same result when
    // repeated.
    forOwnedEdits(*this, [](TZXCustomEdit& edit) { edit.ZXLoadFromClass(); });
}

// ---- files dropped from the desktop ----------------------------------------------------

// ---- dragging between edits ------------------------------------------------------------

void TZXDragObject::Reset()
{
    CenterHotSpot = true;
    HotSpotX = 0;
    HotSpotY = 0;
    DragData = nullptr;
    Image = QPixmap();
    Bitmap = QPixmap();
    Items.clear();
    Strings.clear();
}

void TZXCustomEdit::SetZXDragDirection(TZXDragDirection Value)
{
    FZXDragDirection = Value;
    // Drops are switched on here but not off again, because files from the desktop come in through
    // the same switch. An edit that is no drop target still refuses other edits, in DragOverCheck.
    if (Value == ddTo || Value == ddFromTo)
        setAcceptDrops(true);
}

void TZXCustomEdit::WireDrag(QWidget* AInner)
{
    AInner->installEventFilter(this);
}

bool TZXCustomEdit::DragMouseDown(QWidget* ASender, Qt::MouseButton AButton)
{
    // Each press starts unarmed, so nothing is left over from an earlier one. A pending skip is
    // used up by the next press, whichever button it is.
    FDragArmed = false;
    if (FSkipDrag) {
        FSkipDrag = false;
        return false;
    }
    if (AButton != Qt::LeftButton || ASender == nullptr || !(FZXDragDirection == ddFrom || FZXDragDirection == ddFromTo))
        return false;
    FDragArmed = true;
    return true;
}

// The object stays the property of the edit and is valid until the next drag refills it, so the
// receiver and DragSendStop can still read it.
TZXDragObject* TZXCustomEdit::DragSend(QWidget* ASender)
{
    if (!(FZXDragDirection == ddFrom || FZXDragDirection == ddFromTo))
        return nullptr;
    if (!FDragObject)
        FDragObject = std::make_unique<TZXDragObject>();
    FDragObject->Reset();
    FDragObject->Control = ASender;
    if (OnZXDragSend)
        OnZXDragSend(this, *FDragObject);
    // Taken over after the handler, which draws into Image. A 64 by 32 picture gets the hot spot
    // 32, 16; a handler that sets its own must also clear CenterHotSpot, or it is overwritten
    // here. Without a picture both are 0.
    FDragObject->Bitmap = FDragObject->Image;
    if (FDragObject->CenterHotSpot) {
        FDragObject->HotSpotX = FDragObject->Bitmap.width() / 2;
        FDragObject->HotSpotY = FDragObject->Bitmap.height() / 2;
    }
    return FDragObject.get();
}

void TZXCustomEdit::DragSendStop(int X, int Y)
{
    if (OnZXDragSendStop && FDragObject)
        OnZXDragSendStop(this, X, Y, *FDragObject);
}

// The nearest edit up the parent chain counts. In an edit made of parts, a control must therefore
// be wired by the part it lies in, or another edit's object is found. The result is null for an
// edit that has not sent a drag yet.
TZXDragObject* TZXCustomEdit::DragObjectOf(QObject* ASource)
{
    for (QObject* o = ASource; o != nullptr; o = o->parent())
        if (auto* edit = qobject_cast<TZXCustomEdit*>(o))
            return edit->DragObject();
    return nullptr;
}

namespace {

// The edit a dragged control belongs to, else the control itself.
QObject* dragSourceOf(QObject* ASource)
{
    for (QObject* o = ASource; o != nullptr; o = o->parent())
        if (qobject_cast<TZXCustomEdit*>(o) != nullptr)
            return o;
    return ASource;
}

} // namespace

bool TZXCustomEdit::DragOverCheck(QObject* ASource, int X, int Y)
{
    // The handler starts from true and can only be asked by a drop target; without a handler,
    // every source inside the application is accepted. It runs on entering and again on each move,
    // so it should be quick.
    bool accept = FZXDragDirection == ddTo || FZXDragDirection == ddFromTo;
    if (accept && OnZXDragOver)
        OnZXDragOver(this, dragSourceOf(ASource), X, Y, accept, DragObjectOf(ASource));
    return accept;
}

void TZXCustomEdit::DragRecieve(QObject* ASource, int X, int Y)
{
    if ((FZXDragDirection == ddTo || FZXDragDirection == ddFromTo) && OnZXDragRecieve)
        OnZXDragRecieve(this, dragSourceOf(ASource), X, Y, DragObjectOf(ASource));
}

// ---- drops ------------------------------------------------------------------------------

void TZXCustomEdit::dragEnterEvent(QDragEnterEvent* AEvent)
{
    // Qt gives a source only for drags that began in this application; a null source means the
    // drag comes from outside.
    if (AEvent->source() != nullptr) {
        const QPoint at = AEvent->position().toPoint();
        if (DragOverCheck(AEvent->source(), at.x(), at.y()))
            AEvent->acceptProposedAction();
        return;
    }
    if (AEvent->mimeData()->hasUrls())
        AEvent->acceptProposedAction();
}

void TZXCustomEdit::dragMoveEvent(QDragMoveEvent* AEvent)
{
    if (AEvent->source() == nullptr) {
        // Outside drags were already judged by their URLs on entering, so no position is refused
        // here.
        AEvent->acceptProposedAction();
        return;
    }
    const QPoint at = AEvent->position().toPoint();
    if (DragOverCheck(AEvent->source(), at.x(), at.y()))
        AEvent->acceptProposedAction();
    else
        AEvent->ignore();
}

void TZXCustomEdit::dropEvent(QDropEvent* AEvent)
{
    if (AEvent->source() != nullptr) {
        const QPoint at = AEvent->position().toPoint();
        AEvent->acceptProposedAction();
        DragRecieve(AEvent->source(), at.x(), at.y());
        return;
    }
    QStringList files;
    for (const QUrl& url : AEvent->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        QString path = url.toLocalFile();
        // A link stands for the file it points to.
        const QFileInfo info(path);
        if (info.isSymLink())
            path = info.symLinkTarget();
        files.append(path);
    }
    // Web addresses were skipped above. If no local file is left, the event is not accepted and
    // the list from the previous drop stays.
    if (files.isEmpty())
        return;
    // Stored before the handler runs, so that DragAcceptFiles gives the same list during and after
    // it.
    FDragAcceptFiles = files;
    AEvent->acceptProposedAction();
    if (OnZXDragAccept) {
        const QPoint at = AEvent->position().toPoint();
        OnZXDragAccept(this, at.x(), at.y(), FDragAcceptFiles);
    }
}
