#pragma once

#include "platform/ui/ModalService.h"

#include <QString>

#include <deque>
#include <functional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace ui {

// A form reached a scripted service that had no answer for it, or a form a
// test acted on was still open afterwards.
class UnexpectedForm : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// One modal showing, as the scripted service saw it.
struct ShownForm {
    QString className;   // the form's C++ class, "TfrmRKP00200"
    QString objectName;  // its component name
    QString caption;
    int result = 0;      // the modal result returned; 0 until answered
};

// The modal service of tests: records every form shown and answers from a
// queue, in order. A form with an empty queue throws UnexpectedForm, so that a
// test can never pass on an answer nobody chose.
class ScriptedModalService : public ModalService {
public:
    // The next form is not shown at all: it gets the result as its modal
    // result, as if the person had ended it so.
    void queueResult(int result);

    // The next form is shown modally (its show and activate events run), the
    // action then works on it in place of a person (fills controls, clicks
    // buttons) and must end it with a modal result the form accepts; a form
    // still open afterwards is hidden again and throws UnexpectedForm.
    using FormAction = std::function<void(Form& form)>;
    void queueAction(FormAction action);

    int showModal(Form& form) override;

    // Every form shown so far, in order.
    const std::vector<ShownForm>& shownForms() const { return m_shown; }
    // Answers queued and not used yet.
    std::size_t pendingAnswers() const { return m_answers.size(); }

    // Forgets the forms shown and the answers queued.
    void clear();

private:
    std::vector<ShownForm> m_shown;
    std::deque<std::variant<int, FormAction>> m_answers;
};

} // namespace ui
