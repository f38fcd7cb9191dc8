#include "platform/ui/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalService.h"
#include "platform/ui/Screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QWindow>

#include <stdexcept>

namespace ui {
namespace {

const QLatin1String titlePlaceholder("[*]");
const QLatin1String escapedTitlePlaceholder("[*][*]");

} // namespace

Form::Form(QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::Window)
{
}

Form::~Form() = default;

Application* Form::application() const
{
    return m_application;
}

void Form::setApplication(Application* application)
{
    m_application = application;
}

void Form::setMessageHook(MessageHook hook)
{
    m_messageHook.reset();
    if (m_application != nullptr)
        m_messageHook = m_application->installMessageHook(std::move(hook));
}

QString Form::caption() const
{
    QString title = windowTitle();
    title.replace(escapedTitlePlaceholder, titlePlaceholder);
    return title;
}

void Form::setCaption(const QString& caption)
{
    // Qt reads "[*]" in a window title as the modified mark; a caption shows it as it is.
    QString title = caption;
    title.replace(titlePlaceholder, escapedTitlePlaceholder);
    setWindowTitle(title);
}

int Form::showModal()
{
    if (!isWindow())
        throw std::logic_error("a form embedded in a container cannot be shown modally");
    if (isVisible() || m_modal)
        throw std::logic_error("a visible form cannot be shown modally");
    if (!isEnabled())
        throw std::logic_error("a disabled form cannot be shown modally");
    return modalService().showModal(*this);
}

void Form::setModalResult(int result)
{
    m_modalResult = result;
    if (m_modal && !m_modalEnded && result != mrNone)
        queueModalResultCheck();
}

void Form::setKeyPreview(bool on)
{
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

QWidget* Form::activeControl() const
{
    QWidget* control = focusWidget();
    return control && control != this && isAncestorOf(control) ? control : nullptr;
}

void Form::setActiveControl(QWidget* control)
{
    if (control && isAncestorOf(control))
        control->setFocus(Qt::OtherFocusReason);
}

bool Form::selectNext(QWidget* control, bool forward, const ControlFilter& skip)
{
    QWidget* const start = control ? control : this;
    QWidget* candidate = start;
    for (;;) {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (!candidate || candidate == start)
            return false;
        if (candidate == this || !isAncestorOf(candidate))
            continue;
        // A control that hands its focus to another (the edit inside a spin box)
        // is reached through that one.
        if (!(candidate->focusPolicy() & Qt::TabFocus) || candidate->focusProxy())
            continue;
        if (!candidate->isVisible() || !candidate->isEnabled())
            continue;
        if (skip && skip(candidate))
            continue;
        candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
}

void Form::windowCloseCommand()
{
    // Runs inside the window's own close, where Qt ignores a further close():
    // the form closes itself here.
    if (m_modal) {
        if (!m_modalEnded)
            setModalResult(mrCancel);
        return;
    }
    if (agreesToClose())
        hide();
}

bool Form::agreesToClose()
{
    if (!doCloseQuery())
        return false;
    CloseAction action = CloseAction::Hide;
    doClose(action);
    return action != CloseAction::None;
}

bool Form::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        doActivate();
        break;
    case QEvent::WindowDeactivate:
        doDeactivate();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Form::setVisible(bool visible)
{
    m_placedBeforeShow.reset();
    if (visible && isWindow() && isHidden() && testAttribute(Qt::WA_Moved))
        m_placedBeforeShow = geometry();
    QWidget::setVisible(visible);
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window restored by the window system is no new showing.
    if (event->spontaneous())
        return;
    if (m_placedBeforeShow && m_placedBeforeShow->size() != size()) {
        // Showing gave the window the size of its layout: it keeps the centre
        // of the place it was given for its earlier size.
        QRect placed(QPoint(), size());
        placed.moveCenter(m_placedBeforeShow->center());
        move(placed.topLeft() - (geometry().topLeft() - pos()));  // a window moves by its frame
    }
    m_placedBeforeShow.reset();
    doShow();
    settlePlace();
}

void Form::settlePlace()
{
    // Show handlers may fill the window and move it; what the layout makes of
    // that is its final size, which the window takes before the window system
    // places it: a window that grew after being placed could stand partly below
    // the screen. A window nobody placed opens over its caller, as a dialog does.
    if (!isWindow() || !isVisible())
        return;
    if (QLayout* windowLayout = layout())
        windowLayout->activate();
    if (testAttribute(Qt::WA_Moved))
        keepOnScreen(*this);
    else
        centreOverCaller(*this);
}

void Form::takeShowingSize()
{
    if (testAttribute(Qt::WA_WState_Created) || testAttribute(Qt::WA_Resized))
        return;
    const QRect before = geometry();
    const bool placed = testAttribute(Qt::WA_Moved);
    // Sized as the showing sizes it: with the style's fonts and margins.
    ensurePolished();
    adjustSize();
    // Still unsized by the program: the showing sizes it by its layout again.
    setAttribute(Qt::WA_Resized, false);
    if (placed && before.size() != size()) {
        QRect kept(QPoint(), size());
        kept.moveCenter(before.center());
        move(kept.topLeft() - (geometry().topLeft() - pos()));  // a window moves by its frame
    }
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        doHide();
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (event->spontaneous()) {
        windowCloseCommand();
        return;
    }
    if (m_modal) {
        if (!m_modalEnded)
            setModalResult(mrCancel);
        return;
    }
    if (agreesToClose())
        event->accept();
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (m_keyPreview && event->type() == QEvent::KeyPress) {
        if (auto* receiver = qobject_cast<QWidget*>(watched))
            return previewKey(receiver, static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (m_modal && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
            QString caption = button->text();
            caption.remove(u'&');
            if (button->isVisibleTo(this) && button->isEnabled() && caption.startsWith(QStringLiteral("キャンセル"))) {
                button->click();
                event->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

bool Form::previewKey(QWidget* receiver, QKeyEvent* event)
{
    // A key goes first to the control with the focus (to the window when none
    // has it) and then, when that control ignores it, on to its parents: the
    // form previews it at the first of these deliveries only.
    QWidget* focus = QApplication::focusWidget();
    const bool focusInForm = focus && (focus == this || isAncestorOf(focus));
    QWidget* firstReceiver = focusInForm ? focus : (isWindow() ? this : nullptr);
    if (receiver != firstReceiver)
        return false;

    int key = event->key();
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    else if (key == Qt::Key_Backtab)
        key = Qt::Key_Tab;
    const Qt::KeyboardModifiers shift =
        event->modifiers()
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (doKeyDown(key, shift))
        return true;
    const QString text = event->text();
    return text.size() == 1 && doKeyPress(text.front());
}

void Form::beginModal()
{
    m_modal = true;
    m_modalEnded = false;
    m_modalResult = mrNone;
    m_modalityBefore = windowModality();
    setWindowModality(Qt::ApplicationModal);

    // The form stays above the window its application belongs to, or else the
    // window that was active when it opened.
    QWidget* owner = m_application ? m_application->handle() : nullptr;
    if (!owner)
        owner = QApplication::activeWindow();
    if (owner && owner->window() != this) {
        // The native window is made at the size the form shows with: made at the size
        // every new window starts with (640 × 480), it is mapped so, and the window system's
        // report of that size, coming while the show handlers run, resizes the form.
        takeShowingSize();
        winId();
        if (QWindow* ownerWindow = owner->window()->windowHandle())
            windowHandle()->setTransientParent(ownerWindow);
    }
    show();
}

void Form::endModal()
{
    hide();
    if (QWindow* window = windowHandle())
        window->setTransientParent(nullptr);
    setWindowModality(m_modalityBefore);
    m_modal = false;
    m_modalLoop = nullptr;
}

void Form::queueModalResultCheck()
{
    if (m_modalCheckQueued)
        return;
    m_modalCheckQueued = true;
    QMetaObject::invokeMethod(this, [this] { checkModalResult(); }, Qt::QueuedConnection);
}

void Form::checkModalResult()
{
    m_modalCheckQueued = false;
    if (!m_modal || m_modalEnded || m_modalResult == mrNone)
        return;
    if (!closeModal()) {
        m_modalResult = mrNone;
        return;
    }
    m_modalEnded = true;
    if (m_modalLoop)
        m_modalLoop->exit();
}

bool Form::closeModal()
{
    // Runs from the event loop, where an exception must not pass: like any
    // failed handler, it is reported and the form stays open.
    try {
        return agreesToClose();
    } catch (const std::exception& error) {
        messageService().error(caption(), QString::fromUtf8(error.what()));
        return false;
    }
}

Form* activeForm()
{
    return qobject_cast<Form*>(QApplication::activeWindow());
}

} // namespace ui
