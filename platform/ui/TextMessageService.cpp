/*
 * Carries on the message dialogue as text: show writes the message and, for a question, finds the
 * answer in one of three ways. An input stream is read line by line, a fixed answer is fitted to
 * the buttons on offer, and with neither the default button counts. Each constructor sets up one
 * of these ways, and the output is flushed before control goes back to the caller or waits for
 * input.
 */
#include "platform/ui/TextMessageService.h"

#include <istream>
#include <ostream>
#include <string>

namespace ui {
namespace {

const char* kindLabel(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return "情報";
    case MessageKind::Warning:
        return "警告";
    case MessageKind::Error:
        return "エラー";
    case MessageKind::Question:
        return "確認";
    }
    // Reached only by a value outside the enumeration; without a default case, compilers can warn
    // when a new kind has no label.
    return "";
}

const char* answerLabel(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return "OK";
    case MessageAnswer::Yes:
        return "はい(y)";
    case MessageAnswer::No:
        return "いいえ(n)";
    case MessageAnswer::Cancel:
        return "キャンセル(c)";
    }
    return "";
}

// Trims and lowers the line first, so " YES " counts as "yes". It knows nothing of the question:
// the caller must check that the answer is one of its buttons. There is no word for Ok, so typing
// "ok" asks again.
std::optional<MessageAnswer> parseAnswer(const QString& line)
{
    const QString word = line.trimmed().toLower();
    if (word == QLatin1String("y") || word == QLatin1String("yes") || word == QStringLiteral("はい"))
        return MessageAnswer::Yes;
    if (word == QLatin1String("n") || word == QLatin1String("no") || word == QStringLiteral("いいえ"))
        return MessageAnswer::No;
    if (word == QLatin1String("c") || word == QLatin1String("cancel")
        || word == QStringLiteral("キャンセル"))
        return MessageAnswer::Cancel;
    return std::nullopt;
}

// The answer of a question no one is there to answer: the one that starts
// nothing and gives nothing up.
MessageAnswer refusalOf(const Message& message)
{
    return isAnswerOf(message, MessageAnswer::Cancel) ? MessageAnswer::Cancel : MessageAnswer::No;
}

// A yes/no question with No as its default gives "[はい(y) / いいえ(n)  既定: いいえ(n)] > ".
void writePrompt(std::ostream& out, const Message& message)
{
    out << "[" << answerLabel(MessageAnswer::Yes) << " / " << answerLabel(MessageAnswer::No);
    if (message.buttons == MessageButtons::YesNoCancel)
        out << " / " << answerLabel(MessageAnswer::Cancel);
    out << "  既定: " << answerLabel(defaultAnswerOf(message)) << "] > ";
}

} // namespace

TextMessageService::TextMessageService(std::ostream& out)
    : m_out(out)
{
}

TextMessageService::TextMessageService(std::ostream& out, std::istream& in)
    : m_out(out)
    , m_in(&in)
{
}

TextMessageService::TextMessageService(std::ostream& out, MessageAnswer fixedAnswer)
    : m_out(out)
    , m_fixedAnswer(fixedAnswer)
{
}

MessageAnswer TextMessageService::show(const Message& message)
{
    m_out << "[" << kindLabel(message.kind) << "] " << message.caption.toStdString() << "\n"
          << message.text.toStdString() << "\n";
    if (message.buttons == MessageButtons::Ok) {
        m_out.flush();
        return MessageAnswer::Ok;
    }
    if (m_in)
        return readAnswer(message);
    // Nobody types here, yet the prompt and the chosen answer are written as if someone had, so
    // the output shows what was asked and what was decided.
    const MessageAnswer answer = m_fixedAnswer ? fixedAnswerFor(message) : defaultAnswerOf(message);
    writePrompt(m_out, message);
    m_out << answerLabel(answer) << "\n";
    m_out.flush();
    return answer;
}

MessageAnswer TextMessageService::readAnswer(const Message& message)
{
    for (;;) {
        writePrompt(m_out, message);
        m_out.flush();
        std::string line;
        // Fails only when nothing more can be read; a last line without a line break still counts
        // as an answer. Returning here also keeps the loop from asking forever on an exhausted
        // stream.
        if (!std::getline(*m_in, line)) {
            const MessageAnswer answer = refusalOf(message);
            m_out << "（入力の終わり） " << answerLabel(answer) << "\n";
            m_out.flush();
            return answer;
        }
        const QString text = QString::fromStdString(line);
        // Tested before parsing, since parseAnswer would take an empty line for an unknown word
        // and the question would be asked again.
        if (text.trimmed().isEmpty())
            return defaultAnswerOf(message);
        if (const auto answer = parseAnswer(text); answer && isAnswerOf(message, *answer))
            return *answer;
    }
}

// Needs m_fixedAnswer to be set, which show checks first. A fixed Cancel on a yes/no question
// becomes No, even where the default is Yes, so a refusal never turns into consent.
MessageAnswer TextMessageService::fixedAnswerFor(const Message& message) const
{
    if (isAnswerOf(message, *m_fixedAnswer))
        return *m_fixedAnswer;
    if (*m_fixedAnswer == MessageAnswer::Cancel)
        return MessageAnswer::No;
    return defaultAnswerOf(message);
}

void TextMessageService::showBusy(const QString& text)
{
    // Only the outermost call writes; the text of a nested one is dropped.
    if (m_busyDepth++ == 0) {
        m_out << "[処理中] " << text.toStdString() << "\n";
        m_out.flush();
    }
}

void TextMessageService::hideBusy()
{
    // A surplus call is ignored. Were the depth to reach -1, the next showBusy would not see 0 and
    // would write nothing.
    if (m_busyDepth > 0)
        --m_busyDepth;
}

} // namespace ui
