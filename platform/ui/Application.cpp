#include "platform/ui/Application.h"

#include "platform/ui/Form.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace ui {

Application::Application(QObject* parent)
    : QObject(parent)
{
}

Application::~Application() = default;

void Application::setMessageHook(MessageHook hook)
{
    const bool hadHook = static_cast<bool>(m_messageHook);
    m_messageHook = std::move(hook);
    if (!QCoreApplication::instance())
        return;
    if (m_messageHook && !hadHook)
        QCoreApplication::instance()->installEventFilter(this);
    else if (!m_messageHook && hadHook)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    // What the window system delivers reaches the window first; the controls
    // then get events of their own (a mouse event per control it passes on
    // to), so taking the window's delivery sees every message once.
    if (m_messageHook && watched->isWindowType() && event->spontaneous())
        return m_messageHook(watched, event);
    return false;
}

void Application::adopt(Form& form)
{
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
