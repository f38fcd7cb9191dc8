#pragma once

#include <QString>

class QWidget;

namespace ui {

// The icon of a message: what kind of news it is.
enum class MessageKind { Information, Warning, Error, Question };

// The buttons offered.
enum class MessageButtons { Ok, YesNo, YesNoCancel };

// The button the person pressed.
enum class MessageAnswer { Ok, Yes, No, Cancel };

// One message box or confirmation.
struct Message {
    MessageKind kind = MessageKind::Information;
    MessageButtons buttons = MessageButtons::Ok;
    QString caption;
    QString text;
    // The button that Enter presses; one the box does not have stands for its
    // first button (OK or Yes).
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
    // The window the box belongs to; none: the active window.
    QWidget* owner = nullptr;
    // The box stays above every other window, stay-on-top ones included.
    bool topMost = false;
};

// The default button of the message, one of its own buttons.
MessageAnswer defaultAnswerOf(const Message& message);

// True when the answer is one of the message's buttons.
bool isAnswerOf(const Message& message, MessageAnswer answer);

// Every message box and confirmation of the system goes through the one
// installed service, so that screens, programs without a screen and tests can
// each decide how a message reaches a person (or a test script).
class MessageService {
public:
    virtual ~MessageService() = default;

    // Shows the message and returns the button pressed (OK for a plain message).
    virtual MessageAnswer show(const Message& message) = 0;

    // The small "processing" window that stays open, without blocking, while
    // a long piece of work runs. Calls nest: the window closes with the last
    // hideBusy matching a showBusy.
    virtual void showBusy(const QString& text) = 0;
    virtual void hideBusy() = 0;

    // Shorthands for the common boxes.
    void information(const QString& caption, const QString& text);
    void warning(const QString& caption, const QString& text);
    void error(const QString& caption, const QString& text);
    // True when the answer is Yes.
    bool askYesNo(const QString& caption, const QString& text,
                  MessageKind kind = MessageKind::Question,
                  MessageAnswer defaultAnswer = MessageAnswer::Yes);
    MessageAnswer askYesNoCancel(const QString& caption, const QString& text,
                                 MessageKind kind = MessageKind::Question,
                                 MessageAnswer defaultAnswer = MessageAnswer::Yes);
};

// The service in use: the one installed last, or else a default one that shows
// Qt message boxes when the program has a screen and writes to the error
// stream (answering every question with its default button) when it has not.
MessageService& messageService();

// Installs the service for the whole process and returns the one it replaces
// (null for the default). The caller keeps the service alive while installed;
// ScopedMessageService does that for a scope.
MessageService* installMessageService(MessageService* service);

// Installs a service for the life of the object, then puts the previous one back.
class ScopedMessageService {
public:
    explicit ScopedMessageService(MessageService& service);
    ~ScopedMessageService();

    ScopedMessageService(const ScopedMessageService&) = delete;
    ScopedMessageService& operator=(const ScopedMessageService&) = delete;

private:
    MessageService* m_previous;
};

} // namespace ui
