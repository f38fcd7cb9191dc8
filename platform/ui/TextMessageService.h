#pragma once

#include "platform/ui/MessageService.h"

#include <iosfwd>
#include <optional>

namespace ui {

// Messages for programs without a screen: each message is written to a stream
// (UTF-8) with its kind and caption; questions are answered from an input
// stream, or with a fixed answer, or with their default button.
class TextMessageService : public MessageService {
public:
    // Answers every question with its default button.
    explicit TextMessageService(std::ostream& out);

    // Reads an answer line for every question: "y", "yes" or "はい"; "n", "no"
    // or "いいえ"; "c", "cancel" or "キャンセル" (any letter case). An empty line
    // gives the default button. At the end of the input no one is there to
    // answer: the question is refused (Cancel where it offers Cancel, else No),
    // whatever its default button. Anything else, or a button the question
    // does not have, asks again.
    TextMessageService(std::ostream& out, std::istream& in);

    // Answers every question with the given answer; a question without that
    // button gets No (for Cancel) or its default button.
    TextMessageService(std::ostream& out, MessageAnswer fixedAnswer);

    MessageAnswer show(const Message& message) override;
    void showBusy(const QString& text) override;
    void hideBusy() override;

private:
    MessageAnswer readAnswer(const Message& message);
    MessageAnswer fixedAnswerFor(const Message& message) const;

    std::ostream& m_out;
    std::istream* m_in = nullptr;
    std::optional<MessageAnswer> m_fixedAnswer;
    int m_busyDepth = 0;
};

} // namespace ui
