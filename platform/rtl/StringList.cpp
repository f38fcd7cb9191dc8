/*
 * Turns delimited text and line text into lists of strings and back. splitDelimited moves one
 * position over the text, shared with its blank-skipping lambda and with extractQuoted, which
 * advances it past a quoted item. joinDelimited asks needsQuotes which items must be quoted so
 * that they are not split on reading. The comma-text functions are the same pair with the default
 * format, while the line functions work without quoting.
 */
#include "platform/rtl/StringList.h"

namespace rtl {

namespace {

bool isBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 0x20;
}

// The text up to its first NUL: the lists have always ended a text there.
QStringView untilNul(QStringView text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

// The quoted item starting at position p (on the opening quote); p ends after the closing
// quote, or at the end when there is none.
QString extractQuoted(QStringView text, qsizetype& p, QChar quote)
{
    QString item;
    ++p;
    while (p < text.size()) {
        if (text[p] == quote) {
            // The doubled quote must be tested before the closing one, or "a""b" would end after a
            // instead of giving a"b.
            if (p + 1 < text.size() && text[p + 1] == quote) {
                item += quote;
                p += 2;
                continue;
            }
            ++p;
            return item;
        }
        item += text[p++];
    }
    return item;
}

bool needsQuotes(const QString& item, const DelimitedFormat& format)
{
    for (const QChar c : item) {
        if (c == format.quote || c == format.delimiter || c.unicode() == 0
            || (!format.strictDelimiter && c.unicode() <= 0x20))
            return true;
    }
    return false;
}

} // namespace

QStringList splitDelimited(QStringView whole, const DelimitedFormat& format)
{
    const QStringView text = untilNul(whole);
    const bool strict = format.strictDelimiter;
    QStringList items;
    qsizetype p = 0;
    auto skipBlanks = [&] {
        if (!strict) {
            while (p < text.size() && isBlank(text[p]))
                ++p;
        }
    };

    skipBlanks();
    while (p < text.size()) {
        // A quote has this meaning only where an item starts; in ab"c it is ordinary text.
        if (text[p] == format.quote) {
            items.append(extractQuoted(text, p, format.quote));
        } else {
            const qsizetype start = p;
            // May stop at once: in ",a" the item starts on the delimiter, so an empty item is
            // added before a.
            while (p < text.size() && (strict || !isBlank(text[p])) && text[p] != format.delimiter)
                ++p;
            items.append(text.mid(start, p - start).toString());
        }
        skipBlanks();
        if (p < text.size() && text[p] == format.delimiter) {
            // The loop ends after this delimiter, so the empty item behind it must be added here:
            // "a," gives two items.
            if (p + 1 == text.size())
                items.append(QString());
            ++p;
            skipBlanks();
        }
    }
    return items;
}

QString joinDelimited(const QStringList& items, const DelimitedFormat& format)
{
    // Written as nothing, this list would be read back as one with no items.
    if (items.size() == 1 && items.front().isEmpty())
        return QString(2, format.quote);
    const QString quote(format.quote);
    const QString doubledQuote(2, format.quote);
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += format.delimiter;
        const QString& item = items[i];
        if (needsQuotes(item, format))
            text += quote + QString(item).replace(quote, doubledQuote) + quote;
        else
            text += item;
    }
    return text;
}

QStringList splitCommaText(QStringView text)
{
    return splitDelimited(text, DelimitedFormat{});
}

QString joinCommaText(const QStringList& items)
{
    return joinDelimited(items, DelimitedFormat{});
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype p = 0;
    while (p < text.size()) {
        const qsizetype start = p;
        while (p < text.size() && text[p] != u'\r' && text[p] != u'\n')
            ++p;
        lines.append(text.mid(start, p - start).toString());
        // Taking CR and then LF makes CR LF one ending, while LF CR counts as two and yields an
        // empty line between.
        if (p < text.size() && text[p] == u'\r')
            ++p;
        if (p < text.size() && text[p] == u'\n')
            ++p;
    }
    return lines;
}

QString joinLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace rtl
