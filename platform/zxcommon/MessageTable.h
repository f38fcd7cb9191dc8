#pragma once

#include "platform/ui/MessageService.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace zxcommon {

// One entry of the message table: how the message of a code looks.
struct MessageTemplate {
    ui::MessageKind kind = ui::MessageKind::Information;
    ui::MessageButtons buttons = ui::MessageButtons::Ok;
    ui::MessageAnswer defaultAnswer = ui::MessageAnswer::Yes;
    // The lines; "{1}", "{2}" and "{3}" stand for the insertion texts.
    QStringList lines;
};

// The library's messages by code (resources/messages/messages.json, built into
// the program as a Qt resource).
class MessageTable {
public:
    // The table built into the program, read once.
    static const MessageTable& standard();

    // A table from its JSON text; nothing (and the reason) when it is malformed.
    static std::optional<MessageTable> fromJson(const QByteArray& json, QString* error = nullptr);

    const MessageTemplate* find(const QString& code) const;
    QStringList codes() const;

    // The message of the code with the insertion texts in place. A line holding
    // only insertions that are all empty is left out; line breaks inside a text
    // ("\r\n" or "\n") stay line breaks. An unknown code gives an information
    // message of the non-empty texts followed by the code.
    ui::Message compose(const QString& code, const QString& caption, const QString& text1,
                        const QString& text2, const QString& text3) const;

private:
    std::map<QString, MessageTemplate> m_entries;
};

} // namespace zxcommon
