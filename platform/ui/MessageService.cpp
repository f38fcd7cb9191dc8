/*
 * Routes messages to one process-wide service held in an atomic pointer, where null selects a
 * default built on first use. The shorthands fill in a Message and hand it to the virtual show, so
 * an implementation handles them all in one place. A scoped installation remembers the pointer it
 * replaced and writes it back at its end.
 */
#include "platform/ui/MessageService.h"

#include "platform/ui/QtMessageService.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMessageService.h"

#include <atomic>
#include <iostream>

namespace ui {
namespace {

std::atomic<MessageService*> installedService{nullptr};

MessageService& defaultService()
{
    // The screen is checked on each call, and a static is built only when its branch is first
    // reached, so a program without a screen never constructs the Qt service.
    if (hasScreen()) {
        static QtMessageService screenService;
        return screenService;
    }
    static TextMessageService streamService(std::cerr);
    return streamService;
}

Message makeMessage(MessageKind kind, MessageButtons buttons, const QString& caption,
                    const QString& text, MessageAnswer defaultAnswer)
{
    // The owner and topMost fields keep their defaults, so shorthand messages belong to the active
    // window.
    Message message;
    message.kind = kind;
    message.buttons = buttons;
    message.caption = caption;
    message.text = text;
    message.defaultAnswer = defaultAnswer;
    return message;
}

} // namespace

MessageAnswer defaultAnswerOf(const Message& message)
{
    // A YesNo message whose default is Ok fails this test, since Ok is not among its buttons, and
    // falls through to Yes.
    if (isAnswerOf(message, message.defaultAnswer))
        return message.defaultAnswer;
    return message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
}

bool isAnswerOf(const Message& message, MessageAnswer answer)
{
    switch (message.buttons) {
    case MessageButtons::Ok:
        return answer == MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No
               || answer == MessageAnswer::Cancel;
    }
    return false;
}

void MessageService::information(const QString& caption, const QString& text)
{
    show(makeMessage(MessageKind::Information, MessageButtons::Ok, caption, text, MessageAnswer::Ok));
}

void MessageService::warning(const QString& caption, const QString& text)
{
    show(makeMessage(MessageKind::Warning, MessageButtons::Ok, caption, text, MessageAnswer::Ok));
}

void MessageService::error(const QString& caption, const QString& text)
{
    show(makeMessage(MessageKind::Error, MessageButtons::Ok, caption, text, MessageAnswer::Ok));
}

bool MessageService::askYesNo(const QString& caption, const QString& text, MessageKind kind,
                              MessageAnswer defaultAnswer)
{
    // Only Yes gives true; whatever else show returns counts as a refusal.
    return show(makeMessage(kind, MessageButtons::YesNo, caption, text, defaultAnswer))
           == MessageAnswer::Yes;
}

MessageAnswer MessageService::askYesNoCancel(const QString& caption, const QString& text,
                                             MessageKind kind, MessageAnswer defaultAnswer)
{
    return show(makeMessage(kind, MessageButtons::YesNoCancel, caption, text, defaultAnswer));
}

MessageService& messageService()
{
    if (MessageService* service = installedService.load())
        return *service;
    return defaultService();
}

MessageService* installMessageService(MessageService* service)
{
    return installedService.exchange(service);
}

ScopedMessageService::ScopedMessageService(MessageService& service)
    : m_previous(installMessageService(&service))
{
}

ScopedMessageService::~ScopedMessageService()
{
    // Scopes must end in reverse order. With A installed and then B, ending B restores A and
    // ending A restores the default; ending A first would let B's end reinstall A after its scope.
    installMessageService(m_previous);
}

} // namespace ui
