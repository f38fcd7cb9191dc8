/*
 * Selects the process-wide modal service and drives a form's modal showing through the form's
 * private state. ModalShowing begins the showing, runLoop waits in a nested event loop that the
 * form can reach through m_modalLoop, and finish ends the showing before reading the result.
 */
#include "platform/ui/ModalService.h"

#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"

#include <QEventLoop>

#include <atomic>
#include <iostream>

namespace ui {
namespace {

std::atomic<ModalService*> installedService{nullptr};

// Without a screen nobody can answer a form: waiting would hang the program.
class HeadlessModalService : public ModalService {
public:
    int showModal(Form& form) override
    {
        std::cerr << "[画面なし] \"" << form.caption().toStdString()
                  << "\" は表示できないため取り消しました。\n";
        form.setModalResult(mrCancel);
        return mrCancel;
    }
};

ModalService& defaultService()
{
    if (hasScreen()) {
        static QtModalService screenService;
        return screenService;
    }
    static HeadlessModalService headlessService;
    return headlessService;
}

} // namespace

ModalService& modalService()
{
    if (ModalService* service = installedService.load())
        return *service;
    return defaultService();
}

ModalService* installModalService(ModalService* service)
{
    return installedService.exchange(service);
}

ScopedModalService::ScopedModalService(ModalService& service)
    : m_previous(installModalService(&service))
{
}

ScopedModalService::~ScopedModalService()
{
    installModalService(m_previous);
}

ModalShowing::ModalShowing(Form& form)
    : m_form(form)
{
    m_form.beginModal();
}

ModalShowing::~ModalShowing()
{
    if (!m_finished)
        m_form.endModal();
}

bool ModalShowing::ended() const
{
    return m_form.m_modalEnded;
}

void ModalShowing::runLoop()
{
    // A showing that ended before this call must not start a loop, as it would wait for a result
    // already given.
    if (ended())
        return;
    QEventLoop loop;
    // The loop lives on this stack frame, so the form's pointer is cleared as soon as exec
    // returns.
    m_form.m_modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    m_form.m_modalLoop = nullptr;
    if (!ended()) {
        // The loop ended without a result: the application is quitting.
        m_form.m_modalResult = mrCancel;
        m_form.m_modalEnded = true;
    }
}

int ModalShowing::finish()
{
    if (!m_finished) {
        // Set before endModal so that the destructor does not call it again.
        m_finished = true;
        m_form.endModal();
    }
    return m_form.modalResult();
}

int QtModalService::showModal(Form& form)
{
    ModalShowing showing(form);
    showing.runLoop();
    return showing.finish();
}

} // namespace ui
