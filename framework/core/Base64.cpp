#include "framework/core/Base64.h"

#include "framework/core/ZXErrors.h"

namespace Base64 {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return u - u'A';
    if (u >= u'a' && u <= u'z')
        return u - u'a' + 26;
    if (u >= u'0' && u <= u'9')
        return u - u'0' + 52;
    if (u == u'+')
        return 62;
    if (u == u'/')
        return 63;
    return 61;
}

} // namespace

QString StreamToBase64(const QByteArray& Stream)
{
    QByteArray buffer = Stream;
    qsizetype padding = 0;
    while (buffer.size() < 3 || buffer.size() % 3 != 0) {
        buffer.append('\0');
        ++padding;
    }
    QString text;
    text.reserve(buffer.size() / 3 * 4);
    for (qsizetype i = 0; i < buffer.size(); i += 3) {
        const auto b1 = static_cast<unsigned char>(buffer[i]);
        const auto b2 = static_cast<unsigned char>(buffer[i + 1]);
        const auto b3 = static_cast<unsigned char>(buffer[i + 2]);
        text += QLatin1Char(alphabet[b1 >> 2]);
        text += QLatin1Char(alphabet[((b1 << 4) & 63) | (b2 >> 4)]);
        text += QLatin1Char(alphabet[((b2 << 2) & 63) | (b3 >> 6)]);
        text += QLatin1Char(alphabet[b3 & 63]);
    }
    for (qsizetype i = 0; i < padding; ++i)
        text[text.size() - 1 - i] = QLatin1Char('=');
    return text;
}

QByteArray Base64ToStream(const QString& Text)
{
    if (Text.size() < 4 || Text.size() % 4 != 0)
        throw zx::ConversionError(QStringLiteral("Base64ToStr: illegal input length!"));
    qsizetype padding = 0;
    while (padding < Text.size() && Text.at(Text.size() - 1 - padding) == QLatin1Char('='))
        ++padding;
    QByteArray bytes;
    bytes.reserve(Text.size() / 4 * 3);
    for (qsizetype i = 0; i < Text.size(); i += 4) {
        const int a = valueOf(Text.at(i));
        const int b = valueOf(Text.at(i + 1));
        const int c = valueOf(Text.at(i + 2));
        const int d = valueOf(Text.at(i + 3));
        bytes.append(static_cast<char>((a << 2) | (b >> 4)));
        bytes.append(static_cast<char>(((b << 4) | (c >> 2)) & 255));
        bytes.append(static_cast<char>(((c << 6) | d) & 255));
    }
    // More padding than bytes (a group of "=" alone) leaves nothing rather than a
    // negative length.
    bytes.truncate(padding >= bytes.size() ? 0 : bytes.size() - padding);
    return bytes;
}

} // namespace Base64
