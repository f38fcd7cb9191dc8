/*
 * Plays the person at modal forms: showModal records the form, takes the next queued answer and
 * either sets a result directly or runs an action on the shown form. The result ends up both in
 * the record and in the return value.
 */
#include "platform/ui/ScriptedModalService.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace ui {
namespace {

QString classNameOf(const Form& form)
{
    // typeid looks through the reference to the form's actual class, not the declared Form.
    const char* mangled = typeid(form).name();
    int status = 0;
    // The demangler allocates its result with malloc, so free has to release it; if it fails, the
    // mangled name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
}

std::string describe(const ShownForm& shown)
{
    return shown.className.toStdString() + " \"" + shown.caption.toStdString() + "\"";
}

} // namespace

void ScriptedModalService::queueResult(int result)
{
    m_answers.emplace_back(result);
}

void ScriptedModalService::queueAction(FormAction action)
{
    m_answers.emplace_back(std::move(action));
}

int ScriptedModalService::showModal(Form& form)
{
    m_shown.push_back({classNameOf(form), form.objectName(), form.caption(), mrNone});
    // An index, because an action that opens another form comes back into showModal and may make
    // the vector reallocate.
    const std::size_t index = m_shown.size() - 1;
    if (m_answers.empty())
        throw UnexpectedForm("a form nobody queued an answer for: " + describe(m_shown[index]));
    // Taken off the queue before the action runs, so a form opened by the action gets the next
    // answer.
    auto answer = std::move(m_answers.front());
    m_answers.pop_front();

    int result = mrNone;
    if (const int* given = std::get_if<int>(&answer)) {
        form.setModalResult(*given);
        result = *given;
    } else {
        ModalShowing showing(form);
        Application::processMessages();
        std::get<FormAction>(answer)(form);
        Application::processMessages();
        if (!showing.ended())
            throw UnexpectedForm("the form is still open after the test acted on it: "
                                 + describe(m_shown[index]));
        result = showing.finish();
    }
    m_shown[index].result = result;
    return result;
}

void ScriptedModalService::clear()
{
    m_shown.clear();
    m_answers.clear();
}

} // namespace ui
