#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;

namespace ui {

class Application;

// An application's message hook (Application::installMessageHook): called with
// the receiver of a window-system event and the event; true when it has
// handled the event.
using MessageHook = std::function<bool(QObject* receiver, QEvent* event)>;

// The hold on one installed message hook (Application::installMessageHook):
// the hook takes events until the registration is reset, replaced or
// destroyed. Ending it after the application is gone does nothing.
class MessageHookRegistration {
public:
    MessageHookRegistration() = default;
    ~MessageHookRegistration() { reset(); }
    MessageHookRegistration(MessageHookRegistration&& other) noexcept;
    MessageHookRegistration& operator=(MessageHookRegistration&& other) noexcept;
    MessageHookRegistration(const MessageHookRegistration&) = delete;
    MessageHookRegistration& operator=(const MessageHookRegistration&) = delete;

    // Takes the hook out of its application.
    void reset();
    bool isActive() const { return !m_application.isNull(); }

private:
    friend class Application;
    MessageHookRegistration(Application& application, quint64 id);

    QPointer<Application> m_application;
    quint64 m_id = 0;
};

} // namespace ui
