#pragma once

#include "platform/ui/MessageService.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace ui {

// A question reached a scripted service that had no answer for it, or the
// answer queued for it is not one of its buttons.
class UnexpectedQuestion : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The message service of tests: records every message shown and answers
// questions from a queue. A question with an empty queue (or with an answer it
// has no button for) throws UnexpectedQuestion, so that a test can never pass
// on an answer nobody chose.
class ScriptedMessageService : public MessageService {
public:
    // Answers for the next questions, in order.
    void queueAnswer(MessageAnswer answer);
    void queueAnswers(std::initializer_list<MessageAnswer> answers);

    MessageAnswer show(const Message& message) override;
    void showBusy(const QString& text) override;
    void hideBusy() override;

    // Every message shown so far, questions included, in order.
    const std::vector<Message>& messages() const { return m_messages; }
    // The last message; throws std::logic_error when none was shown.
    const Message& lastMessage() const;
    // Answers queued and not used yet.
    std::size_t pendingAnswers() const { return m_answers.size(); }

    // The busy window: how often it was opened, and whether it is open now.
    int busyShownCount() const { return m_busyShownCount; }
    bool busyVisible() const { return m_busyDepth > 0; }
    const QString& lastBusyText() const { return m_lastBusyText; }

    // Forgets the messages shown and the answers queued.
    void clear();

private:
    std::vector<Message> m_messages;
    std::deque<MessageAnswer> m_answers;
    int m_busyDepth = 0;
    int m_busyShownCount = 0;
    QString m_lastBusyText;
};

} // namespace ui
