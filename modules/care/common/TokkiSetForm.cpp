/*
 * Binds a memo directly to the caller's note object, so each accepted edit is saved into it at
 * once and then reported through the link's OnChange. TokkiFormShow stores the link, note and
 * record that the other methods work on, so it has to run before them. Key presses in the memo
 * pass through eventFilter to MemoKey, which either leaves them to the memo or hands them to the
 * grid. Two flags shape the flow: FReloading keeps programmatic loads from counting as typing, and
 * FWarning keeps the popup open while a message or the viewer takes the focus. The picture viewer
 * reports back through callbacks set in the constructor.
 */
#include "modules/care/common/TokkiSetForm.h"

#include "modules/care/common/PopupFrame.h"

#include "modules/care/common/PictureForm.h"
#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/textgrid/ZXInputForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QVBoxLayout>

TfrmTokkiSet::TfrmTokkiSet(TZBTokkiSetEnv AEnv, QWidget* AParent)
    : QWidget(AParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FEnv(std::move(AEnv)),
      FViewer(std::make_unique<TfrmAnotherForm>())
{
    setObjectName(QStringLiteral("frmTokkiSet"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("特記事項"), this));
    top->addStretch();
    FImageButton = popupframe::commandButton(this, QStringLiteral("画像"), QStringLiteral("btnImage"),
                                             [this] { btnImageClick(); });
    top->addWidget(FImageButton);
    auto* close = popupframe::commandButton(this, QStringLiteral("×"), QStringLiteral("imgClose"),
                                          [this] { imgCloseClick(); });
    top->addWidget(close);
    layout->addLayout(top);

    FMemo = new TZXMemoEdit(this);
    FMemo->setObjectName(QStringLiteral("edtTokki"));
    FMemo->SetZXWordWrap(true);
    FMemo->ZXTKey = QStringLiteral("ZV_CAREKIROKU_TOKKI");
    FMemo->ZXTCount = 10;
    FMemo->ZXTLength = 50;
    FMemo->ZXTAction = taAdd;
    FMemo->ZXTPosition = tpRightTop;
    FMemo->SetZXTLink(true);
    FMemo->setMinimumSize(320, 120);
    // The key filter sits on the inner text edit because that widget receives the key presses.
    FMemo->Memo()->installEventFilter(this);
    FMemo->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { NoteChanged(); };
    layout->addWidget(FMemo, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("※改行は[Alt]キーを押したまま[Enter]キーを押します"), this));
    bottom->addStretch();
    auto* clear = popupframe::commandButton(this, QStringLiteral("クリア"), QStringLiteral("btnClearMemo"),
                                            [this] { btnClearMemoClick(); });
    bottom->addWidget(clear);
    layout->addLayout(bottom);
    // The current picture's position, kept for the viewer; not shown in the popup.
    FImageCounter = new QLabel(this);
    FImageCounter->setObjectName(QStringLiteral("lblImageCnt"));
    FImageCounter->hide();
    adjustSize();

    // The viewer calls back into the popup, so paging or deleting there keeps the popup's position
    // and counter in step, and the deadline is asked afresh through IsClosed.
    FViewer->OnPositionChanged = [this](int APosition) { ShowImage(APosition); };
    FViewer->OnDeleted = [this](int ARemaining) { PicturesChanged(ARemaining); };
    FViewer->OnIsClosed = [this] { return IsClosed(); };
}

// Defaulted here rather than in the header, where TfrmAnotherForm is only declared: unique_ptr
// needs the complete type to delete the viewer.
TfrmTokkiSet::~TfrmTokkiSet() = default;

void TfrmTokkiSet::paintEvent(QPaintEvent* AEvent)
{
    Q_UNUSED(AEvent);
    // The panel's light blue (stored $FFD8B0).
    QPainter painter(this);
    painter.fillRect(rect(), QColor(176, 216, 255));
}

void TfrmTokkiSet::Warn(const QString& AText)
{
    // The message takes the activation away from the popup; without the flag changeEvent would
    // hide it while the message is up.
    FWarning = true;
    ZXR().MWarning(AText);
    FWarning = false;
}

bool TfrmTokkiSet::IsClosed() const
{
    // Works on a copy of the link's keys and reads the record's time at each call, so a time
    // changed since the popup opened is judged by its present value. Without a time the key gets
    // an empty text, and without an IsClosed callback nothing counts as closed.
    TZXSimekiriKeys keys = FLink.SimekiriKeys;
    keys.KirokuTime = FLink.KirokuTime != nullptr ? FLink.KirokuTime->Time() : QString();
    return FEnv.IsClosed && FEnv.IsClosed(keys);
}

void TfrmTokkiSet::TokkiFormShow(QWidget* AGrid, TZXText* ANote, const TZBLockLinkTokki& ALink, bool AModeless)
{
    FGrid = AGrid;
    FLink = ALink;
    FNote = ANote;
    // Null for any record that is not a care record; the picture methods then do nothing, while
    // the note stays editable.
    FRecord = dynamic_cast<TZBCareKiroku*>(ALink.KirokuObject);
    FImagePosition = 0;
    const bool pictures = FRecord != nullptr && FRecord->CareKirokuImageList()->Count() > 0;
    FImageButton->setVisible(pictures);
    if (pictures)
        ShowImage(0);
    // The memo is bound to the new note before it loads, and the flag keeps a change reported by
    // the load from reaching NoteChanged, which would save and notify the grid for text nobody
    // typed.
    FReloading = true;
    FMemo->SetZXObject(FNote);
    FMemo->ZXLoadFromClass();
    FReloading = false;

    // Showing or hiding the picture button changes the layout, so the size is settled before the
    // popup is placed.
    adjustSize();
    popupframe::placeBeside(*this, FEnv.WorkArea, FLink.Left, FLink.Top, FLink.AnchorRect);

    const bool closed = IsClosed();
    FMemo->setEnabled(!closed);
    // A closed record ends here, before show(); a popup still open from an earlier call is hidden
    // as well.
    if (closed) {
        const bool timed = FLink.KirokuTime != nullptr && !FLink.KirokuTime->IsNull();
        Warn(timed ? QStringLiteral("この日時は締め切られているため変更できません")
                   : QStringLiteral("この日は締め切られているため変更できません"));
        TokkiFormHide();
        return;
    }
    FMemo->ZXTeikeiKeyWord = FLink.TeikeiKeyWord;
    // Set before show() because Qt ignores a change of modality while a window is visible.
    setWindowModality(AModeless ? Qt::NonModal : Qt::ApplicationModal);
    TfrmInputForm::StayWithWindowOf(*this, FGrid);
    show();
    raise();
    activateWindow();
    FMemo->Memo()->setFocus();
}

void TfrmTokkiSet::TokkiFormHide()
{
    // The viewer shows the record of this opening: it never outlives it.
    if (FViewer->isVisible())
        FViewer->close();
    hide();
}

void TfrmTokkiSet::imgCloseClick()
{
    TokkiFormHide();
    // FGrid is a QPointer, so it turns null if the grid is destroyed while the popup is open.
    if (FGrid != nullptr)
        FGrid->setFocus();
}

void TfrmTokkiSet::NoteChanged()
{
    if (FReloading || FNote == nullptr)
        return;
    if (IsClosed()) {
        // The typing is undone: the note keeps the text it had before the keystroke (the
        // one last handed to the grid), never an emptied one that a later save would store.
        Warn(QStringLiteral("この日時は締め切られています"));
        FReloading = true;
        FMemo->ZXLoadFromClass();
        FReloading = false;
        return;
    }
    // The note is saved before OnChange, so the grid already finds the new text when it redraws.
    FMemo->ZXSaveToClass();
    if (FLink.OnChange)
        FLink.OnChange(FGrid);
}

void TfrmTokkiSet::btnClearMemoClick()
{
    if (FNote == nullptr || IsClosed())
        return;
    FWarning = true;
    const bool yes = ZXR().MClearCheck();
    FWarning = false;
    if (!yes)
        return;
    // The note is emptied directly and the memo reloaded under FReloading, so NoteChanged stays
    // out of it and OnChange is called here, once.
    FNote->SetText(QString());
    FReloading = true;
    FMemo->ZXLoadFromClass();
    FReloading = false;
    if (FLink.OnChange)
        FLink.OnChange(FGrid);
}

QString TfrmTokkiSet::ImageCounter() const
{
    return FImageCounter->text();
}

void TfrmTokkiSet::ShowImage(int AIndex)
{
    // An index outside the list leaves both the current position and the counter as they were.
    if (FRecord == nullptr || AIndex < 0 || AIndex >= FRecord->CareKirokuImageList()->Count())
        return;
    FImagePosition = AIndex;
    carerecords::pictureOf(*FRecord, AIndex); // read now, shown by the viewer
    FImageCounter->setText(carerecords::pictureCounter(AIndex, FRecord->CareKirokuImageList()->Count()));
}

void TfrmTokkiSet::btnImageClick()
{
    if (FRecord == nullptr || FRecord->CareKirokuImageList()->Count() == 0)
        return;
    // Placed on the first opening only; later ones leave the viewer where it is. With the popup's
    // right edge at 800, its top at 10 and a viewer 400 wide, the corner is (815, -5), so the
    // viewer moves to x 415 and y 0, the top being held at 0 or below on the screen.
    if (!FViewerPlaced) {
        // Its top-right corner 15 pixels right of and above the popup's.
        const QPoint corner = geometry().topRight() + QPoint(15, -15);
        FViewer->move(corner.x() - FViewer->width(), std::max(0, corner.y()));
        FViewerPlaced = true;
    }
    FWarning = true; // the viewer takes the focus without closing the popup
    FViewer->ShowFor(FRecord, FImagePosition, IsClosed());
    FWarning = false;
}

void TfrmTokkiSet::btnDeletePictureClick()
{
    if (FRecord == nullptr || IsClosed())
        return;
    FWarning = true;
    const bool deleted = carerecords::deletePicture(*FRecord, FImagePosition);
    FWarning = false;
    if (deleted)
        PicturesChanged(FRecord->CareKirokuImageList()->Count());
}

void TfrmTokkiSet::PicturesChanged(int ARemaining)
{
    // When the last picture of the list is deleted, the position steps back: at position 2 with 2
    // left, min(2, 1) shows picture 1. With none left there is nothing to open, so the button
    // goes.
    if (ARemaining > 0)
        ShowImage(std::min(FImagePosition, ARemaining - 1));
    else
        FImageButton->hide();
    FReloading = true;
    FMemo->ZXLoadFromClass();
    FReloading = false;
}

// The key goes by reference so that the grid's handler can change it; MemoKey's default case reads
// it back, and 0 there means the handler used it up.
void TfrmTokkiSet::HandKey(int& AKey, Qt::KeyboardModifiers AShift)
{
    if (FLink.OnKeyDown)
        FLink.OnKeyDown(FGrid, FLink.KirokuObject, AKey, AShift);
}

// Returns true when the memo should process the key itself and false when eventFilter must swallow
// it. Arrow keys move the caret until it reaches the end of the text in that direction, then go to
// the grid.
bool TfrmTokkiSet::MemoKey(int AKey, Qt::KeyboardModifiers AShift)
{
    QPlainTextEdit& memo = *FMemo->Memo();
    // textCursor() returns a copy, so the trial move for Up and Down below does not shift the
    // visible caret.
    QTextCursor probe = memo.textCursor();
    int key = AKey;
    switch (AKey) {
    case Qt::Key_Left:
        if (probe.position() == 0) {
            HandKey(key, AShift);
            return false;
        }
        return true;
    case Qt::Key_Right:
        if (probe.atEnd()) {
            HandKey(key, AShift);
            return false;
        }
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // On the first (last) line the caret cannot go further up (down).
        if (!probe.movePosition(AKey == Qt::Key_Up ? QTextCursor::Up : QTextCursor::Down)) {
            HandKey(key, AShift);
            return false;
        }
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return true;
    case Qt::Key_F23:
    case Qt::Key_F24:
        imgCloseClick();
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The comparison is exact: Alt together with another modifier counts as a plain Enter.
        if (AShift == Qt::AltModifier) {
            memo.textCursor().insertText(QStringLiteral("\n"));
            return false;
        }
        // A line break only with Alt: Enter goes to the grid.
        HandKey(key, AShift);
        return false;
    default:
        HandKey(key, AShift);
        return key != 0;
    }
}

bool TfrmTokkiSet::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FMemo->Memo() && AEvent->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(AEvent);
        // Returning true from an event filter stops the event, so the memo never sees a key that
        // MemoKey has dealt with.
        if (!MemoKey(keyEvent->key(), keyEvent->modifiers()))
            return true;
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

void TfrmTokkiSet::changeEvent(QEvent* AEvent)
{
    QWidget::changeEvent(AEvent);
    // Leaving the popup closes it, except while its own message, an open Qt popup such as a menu,
    // or the picture viewer holds the focus.
    if (AEvent->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && !FWarning &&
        QApplication::activePopupWidget() == nullptr && !FViewer->isVisible())
        TokkiFormHide();
}
