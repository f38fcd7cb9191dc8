/*
 * Turns a list of texts into one comma text and back. The two directions are a pair: whatever
 * CommaText quotes, SetCommaText must unquote by the same rules, so a change to one needs the
 * matching change to the other.
 */
#include "framework/core/ZXStringList.h"

ZX_REGISTER_CLASS(TStringList, TObject)

namespace {

constexpr QChar quote = QLatin1Char('"');
constexpr QChar delimiter = QLatin1Char(',');

bool isBlankOrControl(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 0x20;
}

bool needsQuotes(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() <= 0x20 || c == quote || c == delimiter)
            return true;
    }
    return false;
}

} // namespace

QString TStringList::CommaText() const
{
    // A lone empty text is written as two quotes, because an empty comma text reads back as a list
    // without items.
    if (strings_.size() == 1 && strings_.first().isEmpty())
        return QStringLiteral("\"\"");
    QStringList parts;
    parts.reserve(strings_.size());
    for (const QString& text : strings_) {
        if (needsQuotes(text)) {
            QString quoted = text;
            // Quotes inside an item are doubled before the outer pair is added: a"b becomes
            // "a""b".
            quoted.replace(quote, QStringLiteral("\"\""));
            parts.append(quote + quoted + quote);
        } else {
            parts.append(text);
        }
    }
    return parts.join(delimiter);
}

void TStringList::SetCommaText(QStringView text)
{
    strings_.clear();
    qsizetype p = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (p < n && isBlankOrControl(text.at(p)))
            ++p;
    };
    skipBlanks();
    while (p < n) {
        QString item;
        if (text.at(p) == quote) {
            ++p;
            while (p < n) {
                if (text.at(p) == quote) {
                    // Two quotes in a row are one quote of the item; a single one ends it. An item
                    // whose closing quote is absent runs to the end of the text.
                    if (p + 1 < n && text.at(p + 1) == quote) {
                        item += quote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text.at(p++);
            }
        } else {
            const qsizetype start = p;
            while (p < n && text.at(p).unicode() > 0x20 && text.at(p) != delimiter)
                ++p;
            item = text.mid(start, p - start).toString();
        }
        strings_.append(item);
        skipBlanks();
        if (p < n && text.at(p) == delimiter) {
            // A comma at the very end stands for one more, empty item: "a," gives "a" and an empty
            // text.
            if (p + 1 == n)
                strings_.append(QString());
            // Passes one comma and the blanks after it, but not a second comma, so "a,,b" gives
            // three items with an empty one in the middle.
            do {
                ++p;
            } while (p < n && isBlankOrControl(text.at(p)));
        }
    }
}
