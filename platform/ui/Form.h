#pragma once

#include "platform/ui/MessageHook.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QEventLoop;

namespace ui {

class Application;

// Modal results. A form shown modally stays open until a result other than
// mrNone is set and the form agrees to close.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

// What closing a form does: hide it, or nothing (the form stays open).
enum class CloseAction { None, Hide };

// A window of the system (screen or dialog) with the behaviour the screens are
// written against:
// - shown modally through the one modal hook (ModalService), ended by setting
//   a modal result; closing a modal form gives mrCancel;
// - its events in a fixed order: show, activate, ... close query, close, hide;
// - key preview: the form sees a key before the control that has the focus
//   and may consume it;
// - focus moves to the next or previous control in tab order on request;
// - a window is placed for the size it is shown with: one placed before its
//   showing, while its layout had not yet given it its size, keeps the centre
//   of that place; and a window the program places stays on the available
//   geometry of its screen once its show handlers have run.
// A form without a parent is a window; with a parent it is embedded in it (a
// form shown inside a container) and cannot be shown modally.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // The caption in the title bar, shown exactly as given.
    QString caption() const;
    void setCaption(const QString& caption);

    // The application the form was created through (none when made directly).
    Application* application() const;

    // The form's message hook on its application (nothing without one): it
    // replaces the form's previous hook and takes the application's events
    // while it is the application's newest hook. It ends with the form; a hook
    // that calls into a descendant's members is released by that descendant's
    // destructor first.
    void setMessageHook(MessageHook hook);
    void releaseMessageHook() { m_messageHook.reset(); }

    // Shows the form modally through the installed modal service and returns
    // its modal result. A form that is visible already, disabled or embedded
    // cannot be shown modally: std::logic_error.
    int showModal();

    // True while the form is shown modally.
    bool isModal() const { return m_modal; }

    // Setting a result other than mrNone while the form is shown modally ends
    // the showing once the current event has been handled (the code after the
    // assignment still runs first), provided the form agrees to close; a
    // refusal resets the result to mrNone.
    int modalResult() const { return m_modalResult; }
    void setModalResult(int result);

    // With key preview on, doKeyDown and doKeyPress see every key pressed in
    // the form before the control that has the focus.
    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on);

    // The control inside the form that has (or, with the form inactive, will
    // get) the focus; none when no control has it.
    QWidget* activeControl() const;
    void setActiveControl(QWidget* control);

    // Moves the focus from the control to the next (or previous) control in tab
    // order that takes the focus by Tab, is visible and enabled and is not
    // skipped; wraps around the form. False when no control but the given one
    // qualifies (the focus then stays). Without a control, starts at the form.
    using ControlFilter = std::function<bool(QWidget* control)>;
    bool selectNext(QWidget* control, bool forward, const ControlFilter& skip = {});

protected:
    // The form's events. Show and hide come with every showing (also an
    // embedded form's, when its container shows it); activate and deactivate
    // when the window becomes and stops being the active one.
    virtual void doShow() {}
    virtual void doActivate() {}
    virtual void doDeactivate() {}
    virtual void doHide() {}
    // Asked before the form closes; false keeps it open.
    virtual bool doCloseQuery() { return true; }
    // The form closes; CloseAction::None keeps it open.
    virtual void doClose(CloseAction& action) {}

    // Key preview. key is the Qt key code (the keypad's Enter arrives as
    // Qt::Key_Return); shift holds Shift, Ctrl and Alt. Return true to consume
    // the key: the control never sees it, and no character follows.
    virtual bool doKeyDown(int key, Qt::KeyboardModifiers shift) { return false; }
    // The character a key not consumed by doKeyDown types. True consumes it.
    virtual bool doKeyPress(QChar key) { return false; }

    // The close box of the window was pressed. By default the form closes as
    // by close() (a modal form with mrCancel). This runs inside the window's
    // own close, where Qt ignores close(): an override ends the form by its
    // modal result or hide().
    virtual void windowCloseCommand();

    bool event(QEvent* event) override;
    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc that no control took presses the dialog's キャンセル button, when it has one.
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class Application;
    friend class ModalShowing;

    void setApplication(Application* application);

    // The modal showing, driven by ModalShowing.
    void beginModal();
    void endModal();
    void queueModalResultCheck();
    void checkModalResult();
    // Close query and close event; false when the form stays open.
    bool agreesToClose();
    // The same for a modal form, where a failing handler is reported.
    bool closeModal();

    bool previewKey(QWidget* receiver, QKeyEvent* event);
    // After the show handlers: the window on the screen, for its final size.
    void settlePlace();
    // Before the native window is made ahead of the showing: the size the showing gives
    // (its layout's), a place given for the earlier size keeping its centre.
    void takeShowingSize();

    QPointer<Application> m_application;
    int m_modalResult = mrNone;
    bool m_modal = false;
    bool m_modalEnded = false;
    bool m_modalCheckQueued = false;
    QEventLoop* m_modalLoop = nullptr;
    Qt::WindowModality m_modalityBefore = Qt::NonModal;
    bool m_keyPreview = false;
    // The place the program gave the window before showing it (none when it
    // gave none), for the size the window had then.
    std::optional<QRect> m_placedBeforeShow;
    MessageHookRegistration m_messageHook;
};

// The form that is the active window; none when the active window is not a
// form (or there is none).
Form* activeForm();

} // namespace ui
