/*
 * Turns a JSON table of message templates into messages ready to show. The built-in table is
 * loaded from the program's resources on first use and shared from then on; parsing converts the
 * entries one by one and gives up the whole table at the first bad one. Composing looks up the
 * code, fills the insertion texts into the template's lines and joins what remains with "\n". A
 * code without an entry still yields a message.
 */
#include "platform/zxcommon/MessageTable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <stdexcept>

namespace zxcommon {
namespace {

const QString resourcePath = QStringLiteral(":/messages/messages.json");

// Compares exactly, letter case included. A missing JSON key arrives as an empty word, which
// matches no entry and so gives nothing.
template <class Value>
std::optional<Value> lookUp(const QString& word, std::initializer_list<std::pair<const char*, Value>> table)
{
    for (const auto& [name, value] : table) {
        if (word == QLatin1String(name))
            return value;
    }
    return std::nullopt;
}

std::optional<MessageTemplate> templateFromJson(const QJsonObject& json, QString& error)
{
    MessageTemplate entry;
    const auto kind = lookUp<ui::MessageKind>(json.value(QStringLiteral("kind")).toString(),
                                              {{"information", ui::MessageKind::Information},
                                               {"warning", ui::MessageKind::Warning},
                                               {"error", ui::MessageKind::Error},
                                               {"question", ui::MessageKind::Question}});
    const auto buttons = lookUp<ui::MessageButtons>(json.value(QStringLiteral("buttons")).toString(),
                                                    {{"ok", ui::MessageButtons::Ok},
                                                     {"yesno", ui::MessageButtons::YesNo},
                                                     {"yesnocancel", ui::MessageButtons::YesNoCancel}});
    // Unlike kind and buttons, which must be present, a default that is missing or not a string
    // counts as "yes". A string outside the list is still an error.
    const auto defaultAnswer = lookUp<ui::MessageAnswer>(
        json.value(QStringLiteral("default")).toString(QStringLiteral("yes")),
        {{"yes", ui::MessageAnswer::Yes}, {"no", ui::MessageAnswer::No}, {"cancel", ui::MessageAnswer::Cancel}});
    if (!kind || !buttons || !defaultAnswer) {
        error = QStringLiteral("unknown kind, buttons or default");
        return std::nullopt;
    }
    entry.kind = *kind;
    entry.buttons = *buttons;
    entry.defaultAnswer = *defaultAnswer;
    // A "text" that is not an array reads as an empty one, so a plain string is refused as "no
    // text". An empty string inside the array counts as a line.
    const QJsonArray lines = json.value(QStringLiteral("text")).toArray();
    for (const QJsonValue& line : lines)
        entry.lines.append(line.toString());
    if (entry.lines.isEmpty()) {
        error = QStringLiteral("no text");
        return std::nullopt;
    }
    return entry;
}

QString normalisedLineBreaks(QString text)
{
    // The pair must go first: replacing single "\r" before it would turn "a\r\nb" into "a\n\nb",
    // with a blank line between.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Captures the digit. Since only 1 to 3 match, the index taken from it stays within the three
// texts, and "{4}" remains ordinary text.
const QRegularExpression& insertionPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\{([123])\\}"));
    return pattern;
}

// The line with the insertions in place; nothing when the line holds only
// insertions and they are all empty.
std::optional<QString> filledLine(const QString& line, const std::array<QString, 3>& texts)
{
    // Copies the stretch before each placeholder, then its text, and the tail after the loop:
    // "{1}: {2}" with "A" and "B" grows from "A" to "A: B". The matches run over the template
    // line, not the result, so a "{2}" inside an inserted text is shown as it is.
    QString filled;
    qsizetype copiedUpTo = 0;
    bool anyInsertionText = false;
    auto match = insertionPattern().globalMatch(line);
    while (match.hasNext()) {
        const QRegularExpressionMatch found = match.next();
        const QString& text = texts[found.captured(1).toInt() - 1];
        filled += line.mid(copiedUpTo, found.capturedStart() - copiedUpTo) + text;
        copiedUpTo = found.capturedEnd();
        anyInsertionText = anyInsertionText || !text.isEmpty();
    }
    filled += line.mid(copiedUpTo);
    // With empty texts "{1} {2}" is dropped, while "No. {1}" stays because of its own words. The
    // second condition keeps a blank line without placeholders, which a template may use as
    // spacing.
    const bool onlyInsertions = QString(line).remove(insertionPattern()).trimmed().isEmpty()
                                && line.contains(insertionPattern());
    if (onlyInsertions && !anyInsertionText)
        return std::nullopt;
    return filled;
}

} // namespace

const MessageTable& MessageTable::standard()
{
    // Initialised by the first call, also when several threads arrive together. If loading throws,
    // the table stays uninitialised and the next call tries again.
    static const MessageTable table = [] {
        QFile file(resourcePath);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("the message table is missing from the program's resources");
        QString error;
        std::optional<MessageTable> loaded = fromJson(file.readAll(), &error);
        if (!loaded)
            throw std::runtime_error("the message table is malformed: " + error.toStdString());
        return std::move(*loaded);
    }();
    return table;
}

std::optional<MessageTable> MessageTable::fromJson(const QByteArray& json, QString* error)
{
    // Doubles as the failure flag: once it is filled the loop ends, and the caller's error text is
    // written only on failure.
    QString reason;
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    MessageTable table;
    if (parseError.error != QJsonParseError::NoError) {
        reason = parseError.errorString();
    } else {
        // A document that is not an object, or has no "messages" object, comes out empty here and
        // is reported as "no messages".
        const QJsonObject messages = document.object().value(QStringLiteral("messages")).toObject();
        for (auto it = messages.begin(); it != messages.end() && reason.isEmpty(); ++it) {
            QString entryError;
            if (const auto entry = templateFromJson(it.value().toObject(), entryError))
                table.m_entries.emplace(it.key(), *entry);
            else
                reason = it.key() + QStringLiteral(": ") + entryError;
        }
        if (reason.isEmpty() && table.m_entries.empty())
            reason = QStringLiteral("no messages");
    }
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return std::nullopt;
    }
    return table;
}

// The code is trimmed and upper-cased, so " e01 " finds "E01". Keys are stored as the JSON spells
// them, so they must be in upper case to be found. The pointer leads into the table and is valid
// as long as the table is.
const MessageTemplate* MessageTable::find(const QString& code) const
{
    const auto found = m_entries.find(code.trimmed().toUpper());
    return found == m_entries.end() ? nullptr : &found->second;
}

QStringList MessageTable::codes() const
{
    QStringList codes;
    // The map gives the codes in ascending order, not in the order of the JSON text.
    for (const auto& entry : m_entries)
        codes.append(entry.first);
    return codes;
}

ui::Message MessageTable::compose(const QString& code, const QString& caption, const QString& text1,
                                  const QString& text2, const QString& text3) const
{
    // Done before filling, so the composed text breaks its lines with "\n" alone, whichever form a
    // caller passes.
    const std::array<QString, 3> texts = {normalisedLineBreaks(text1), normalisedLineBreaks(text2),
                                          normalisedLineBreaks(text3)};
    ui::Message message;
    message.caption = caption;
    QStringList lines;
    if (const MessageTemplate* entry = find(code)) {
        message.kind = entry->kind;
        message.buttons = entry->buttons;
        message.defaultAnswer = entry->defaultAnswer;
        for (const QString& line : entry->lines) {
            if (const auto filled = filledLine(line, texts))
                lines.append(*filled);
        }
    } else {
        message.kind = ui::MessageKind::Information;
        message.buttons = ui::MessageButtons::Ok;
        message.defaultAnswer = ui::MessageAnswer::Ok;
        for (const QString& text : texts) {
            if (!text.isEmpty())
                lines.append(text);
        }
        // Shows the code as the caller passed it, not trimmed or upper-cased. For "X9" with the
        // texts "a", "" and "b", the message has the lines "a", "b" and this one.
        lines.append(QStringLiteral("（メッセージ番号 %1）").arg(code));
    }
    message.text = lines.join(QLatin1Char('\n'));
    return message;
}

} // namespace zxcommon
