/*
 * Stands in for a person at the message boxes: show records each message, then takes the answer to
 * a question from the front of the queue. Plain OK messages leave the queue untouched.
 */
#include "platform/ui/ScriptedMessageService.h"

namespace ui {
namespace {

std::string describe(const Message& message)
{
    return "caption \"" + message.caption.toStdString() + "\", text \""
           + message.text.toStdString() + "\"";
}

} // namespace

void ScriptedMessageService::queueAnswer(MessageAnswer answer)
{
    m_answers.push_back(answer);
}

void ScriptedMessageService::queueAnswers(std::initializer_list<MessageAnswer> answers)
{
    m_answers.insert(m_answers.end(), answers.begin(), answers.end());
}

MessageAnswer ScriptedMessageService::show(const Message& message)
{
    // Recorded before the checks, so a question that throws can still be read through lastMessage.
    m_messages.push_back(message);
    if (message.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (m_answers.empty())
        throw UnexpectedQuestion("a question nobody queued an answer for: " + describe(message));
    const MessageAnswer answer = m_answers.front();
    if (!isAnswerOf(message, answer))
        throw UnexpectedQuestion("the queued answer is not a button of the question: "
                                 + describe(message));
    // Taken off only once accepted: an answer that does not fit stays queued.
    m_answers.pop_front();
    return answer;
}

void ScriptedMessageService::showBusy(const QString& text)
{
    // Nested calls count as one opening, but each replaces the last text.
    if (m_busyDepth++ == 0)
        ++m_busyShownCount;
    m_lastBusyText = text;
}

void ScriptedMessageService::hideBusy()
{
    if (m_busyDepth > 0)
        --m_busyDepth;
}

// The reference lasts only until the next show or clear, as both change the vector.
const Message& ScriptedMessageService::lastMessage() const
{
    if (m_messages.empty())
        throw std::logic_error("no message was shown");
    return m_messages.back();
}

void ScriptedMessageService::clear()
{
    m_messages.clear();
    m_answers.clear();
}

} // namespace ui
