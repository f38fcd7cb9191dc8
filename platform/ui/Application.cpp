/*
 * Routes window system events to the newest installed message hook and keeps track of the forms
 * made through the application. The object filters the events of the whole QCoreApplication, but
 * only while at least one hook is installed. A registration carries the id of its hook and removes
 * it through a plain pointer, so it has to be reset before the application object goes.
 */
#include "platform/ui/Application.h"

#include "platform/ui/Form.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <utility>

namespace ui {

Application::Application(QObject* parent)
    : QObject(parent)
{
}

Application::~Application() = default;

MessageHookRegistration::MessageHookRegistration(Application& application, quint64 id)
    : m_application(&application)
    , m_id(id)
{
}

// The source is left with no application and id 0, so resetting it later cannot remove the hook
// that moved here.
MessageHookRegistration::MessageHookRegistration(MessageHookRegistration&& other) noexcept
    : m_application(std::exchange(other.m_application, nullptr))
    , m_id(std::exchange(other.m_id, 0))
{
}

MessageHookRegistration& MessageHookRegistration::operator=(MessageHookRegistration&& other) noexcept
{
    if (this != &other) {
        // The hook held so far ends before the other is taken over; without the self check, moving
        // onto itself would end its own hook.
        reset();
        m_application = std::exchange(other.m_application, nullptr);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void MessageHookRegistration::reset()
{
    // The pointer is cleared before the call, which makes a second reset do nothing.
    if (Application* application = std::exchange(m_application, nullptr))
        application->removeMessageHook(m_id);
    m_id = 0;
}

MessageHookRegistration Application::installMessageHook(MessageHook hook)
{
    if (!hook)
        return {};
    // Read before the push, since only the change from none to one installs the filter.
    const bool hadHook = hasMessageHook();
    // Ids start at 1 and are not reused when a hook goes.
    m_messageHooks.push_back({++m_lastHookId, std::make_shared<const MessageHook>(std::move(hook))});
    if (!hadHook && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    return MessageHookRegistration(*this, m_lastHookId);
}

void Application::removeMessageHook(quint64 id)
{
    // Hooks may end in any order: with 1 and 2 installed, removing 1 leaves 2 answering, while
    // removing 2 hands the events back to 1.
    std::erase_if(m_messageHooks, [id](const InstalledHook& installed) { return installed.id == id; });
    if (!hasMessageHook() && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool Application::runMessageHook(QObject* receiver, QEvent* event)
{
    if (m_messageHooks.empty())
        return false;
    // The hook is kept for the call: what it does may end its own registration.
    const std::shared_ptr<const MessageHook> hook = m_messageHooks.back().hook;
    return (*hook)(receiver, event);
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    // What the window system delivers reaches the window first; the controls
    // then get events of their own (a mouse event per control it passes on
    // to), so taking the window's delivery sees every message once.
    if (watched->isWindowType() && event->spontaneous())
        return runMessageHook(watched, event);
    return false;
}

void Application::adopt(Form& form)
{
    // Destroyed forms leave null pointers behind; clearing them here keeps the list from growing
    // with each form ever created.
    std::erase_if(m_forms, [](const QPointer<Form>& known) { return known.isNull(); });
    form.setApplication(this);
    m_forms.emplace_back(&form);
}

std::vector<Form*> Application::forms() const
{
    std::vector<Form*> alive;
    for (const QPointer<Form>& form : m_forms) {
        if (form)
            alive.push_back(form.data());
    }
    return alive;
}

void Application::processMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace ui
