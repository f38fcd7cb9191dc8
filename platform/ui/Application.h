#pragma once

#include "platform/ui/MessageHook.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace ui {

class Form;

// An application object: the host program has one, and each module one of its
// own. Its window handle is the window its forms belong to (a module sets it to
// the host's while it runs and clears it afterwards); its title is the caption
// of the messages it shows; forms created through it are its components.
class Application : public QObject {
    Q_OBJECT

public:
    explicit Application(QObject* parent = nullptr);
    ~Application() override;

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The window this application's forms belong to: a form shown modally
    // stays above it. None (the handle 0): the forms are windows of their own.
    QWidget* handle() const { return m_handle; }
    void setHandle(QWidget* window) { m_handle = window; }

    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    const QIcon& icon() const { return m_icon; }
    void setIcon(const QIcon& icon) { m_icon = icon; }

    // A message hook sees every event the window system delivers (input,
    // activation, paint requests), once each, before any control does; it
    // returns true when it has handled the event, which then goes no further.
    // Events sent by the program itself do not pass it.
    //
    // Hooks are installed, never copied: each lives as long as the
    // registration it was installed with, and with several installed the
    // newest one still registered takes the events. Whoever a hook calls into
    // holds its registration and ends it before it ends itself, so that no
    // event reaches what is gone, and ending one hook gives the events back to
    // the one installed before it.
    using MessageHook = ui::MessageHook;
    [[nodiscard]] MessageHookRegistration installMessageHook(MessageHook hook);
    bool hasMessageHook() const { return !m_messageHooks.empty(); }
    // The current hook's answer to the event; false without a hook.
    bool runMessageHook(QObject* receiver, QEvent* event);

    // Creates a form through this application: the form belongs to it (its
    // modal showings stay above the application's window) and is counted among
    // its forms until it is destroyed. The caller owns the form.
    template <class F, class... Args>
    std::unique_ptr<F> createForm(Args&&... args)
    {
        auto form = std::make_unique<F>(std::forward<Args>(args)...);
        adopt(*form);
        return form;
    }

    // The forms created through this application that still exist, oldest first.
    std::vector<Form*> forms() const;

    // Handles the events waiting now (input, timers, paint requests) and
    // returns; long work calls it to keep the screens alive.
    static void processMessages();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MessageHookRegistration;
    struct InstalledHook {
        quint64 id;
        std::shared_ptr<const MessageHook> hook;
    };

    void adopt(Form& form);
    void removeMessageHook(quint64 id);

    QPointer<QWidget> m_handle;
    QString m_title;
    QIcon m_icon;
    std::vector<InstalledHook> m_messageHooks; // oldest first
    quint64 m_lastHookId = 0;
    std::vector<QPointer<Form>> m_forms;
};

} // namespace ui
