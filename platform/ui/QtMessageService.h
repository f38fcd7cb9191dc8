#pragma once

#include "platform/ui/MessageService.h"

#include <memory>

class QObject;
class QWidget;

namespace ui {

// Messages as Qt message boxes, modal over their owner window; the busy window
// as a small window that stays on top without blocking the screens. Create the service
// on the user-interface thread. Calls from other threads are carried out on that thread:
// a plain message is shown there later and answered OK at once, a question waits for
// its answer.
class QtMessageService : public MessageService {
public:
    QtMessageService();
    ~QtMessageService() override;

    MessageAnswer show(const Message& message) override;
    void showBusy(const QString& text) override;
    void hideBusy() override;

private:
    std::unique_ptr<QObject> m_userInterface;
    std::unique_ptr<QWidget> m_busyWindow;
    int m_busyDepth = 0;
};

} // namespace ui
