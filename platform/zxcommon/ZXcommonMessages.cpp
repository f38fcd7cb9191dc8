/*
 * Shows message boxes and the loading window for the module in charge. pSetApplication records the
 * module's application and screen, ownerWindow derives the owner of a message from them, and
 * fMsgBox composes the message, shows it and translates the answer into a code. The loading calls
 * share a counter and must be paired, since the window goes away only with the last close.
 */
#include "platform/zxcommon/ZXcommon.h"

#include "platform/os/SystemSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageService.h"
#include "platform/zxcommon/MessageTable.h"

#include <QPointer>
#include <QWidget>

namespace zxcommon {
namespace {

// What the library remembers of the module in charge: whose windows its own
// windows belong to, and how often the loading window was asked for.
struct LibraryState {
    // QPointer does not own its object and turns null when the object is destroyed, so a later
    // message finds no owner instead of a dangling one.
    QPointer<QObject> application;
    QPointer<QObject> screen;
    int loadingDepth = 0;
};

LibraryState& state()
{
    static LibraryState libraryState;
    return libraryState;
}

QString systemTitle()
{
    const QString configured =
        os::systemSettings().value(QStringLiteral("Install"), QStringLiteral("SystemName"));
    return configured.isEmpty() ? QStringLiteral("Tessivane") : configured;
}

// The screen comes before the application, and window() climbs from a nested widget to its
// top-level window. Null means the message has no owner.
QWidget* ownerWindow()
{
    if (auto* window = qobject_cast<QWidget*>(state().screen.data()))
        return window->window();
    QObject* application = state().application.data();
    if (auto* window = qobject_cast<QWidget*>(application))
        return window->window();
    // The application object of the form layer names its window by handle.
    if (auto* formApplication = qobject_cast<ui::Application*>(application))
        return formApplication->handle() ? formApplication->handle()->window() : nullptr;
    return nullptr;
}

int answerCode(ui::MessageAnswer answer)
{
    switch (answer) {
    case ui::MessageAnswer::Ok:
        return AnswerOk;
    case ui::MessageAnswer::Yes:
        return AnswerYes;
    case ui::MessageAnswer::No:
        return AnswerNo;
    case ui::MessageAnswer::Cancel:
        return AnswerCancel;
    }
    // Reached only by a value outside the enumeration, which counts as a cancel.
    return AnswerCancel;
}

} // namespace

int fMsgBox(const QString& code, const QString& caption, const QString& text1, const QString& text2,
            const QString& text3)
{
    ui::Message message = MessageTable::standard().compose(
        code, caption.isEmpty() ? systemTitle() : caption, text1, text2, text3);
    message.owner = ownerWindow();
    return answerCode(ui::messageService().show(message));
}

bool fOpenLoading()
{
    // Only the step from 0 to 1 shows the window: after two opens and one close the depth is 1 and
    // it stays up.
    if (state().loadingDepth++ == 0)
        ui::messageService().showBusy(QStringLiteral("処理中です。しばらくお待ちください。"));
    return true;
}

void pCloseLoading()
{
    // A surplus close is ignored; were the depth to fall to -1, the next open would not show the
    // window.
    if (state().loadingDepth == 0)
        return;
    if (--state().loadingDepth == 0)
        ui::messageService().hideBusy();
}

void pSetApplication(QObject* application, QObject* screen)
{
    state().application = application;
    state().screen = screen;
}

// The loading depth is left alone, so an open loading window still needs its closes.
void pClearApplication()
{
    state().application = nullptr;
    state().screen = nullptr;
}

QObject* currentApplication()
{
    return state().application.data();
}

QObject* currentScreen()
{
    return state().screen.data();
}

} // namespace zxcommon
