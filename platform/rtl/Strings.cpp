/*
 * Cuts, searches and trims text by 1-based positions, and turns text into numbers. The conversions
 * have two layers: the internal parsers return an empty optional for a text they reject, and the
 * thin public functions turn that into the caller's default or a ConversionError. Both variants of
 * a conversion share one parser, so they accept exactly the same texts. No state is kept between
 * calls.
 */
#include "platform/rtl/Strings.h"

#include "platform/rtl/ConversionError.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace rtl {

namespace {

bool isTrimmed(QChar c)
{
    return c.unicode() <= 0x20;
}

bool isDigit(QChar c)
{
    // Only ASCII digits count, so a full-width "１" is refused and the parsers can narrow a matched
    // character to char without loss.
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// An integer text as described in the header, within [minimum, maximum]. Hexadecimal digits
// give the bit pattern of the type, so "$FFFFFFFF" is -1 for a 32-bit integer.
std::optional<qint64> parseInteger(QStringView text, qint64 minimum, qint64 maximum, int bits)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && text[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // Nothing is left after the sign or prefix: "", "-", "$" and "0x" end here. A lone "0" does
    // not, because the "0x" test needs a second character.
    if (i == text.size())
        return std::nullopt;

    if (hex) {
        quint64 value = 0;
        const quint64 limit = bits == 64 ? std::numeric_limits<quint64>::max() : (quint64(1) << bits) - 1;
        for (; i < text.size(); ++i) {
            const int digit = hexValue(text[i]);
            // Once value exceeds limit >> 4, the shift would push bits out of the type. For 32
            // bits that bound is $0FFFFFFF, so "$FFFFFFFF" passes and a ninth significant digit
            // fails, while leading zeros cost nothing.
            if (digit < 0 || value > (limit >> 4))
                return std::nullopt;
            value = value << 4 | static_cast<quint64>(digit);
        }
        // Going through qint32 copies the sign bit upwards: "$80000000" is -2147483648 with 32
        // bits but 2147483648 with 64.
        const qint64 result = bits == 64 ? static_cast<qint64>(value)
                                         : static_cast<qint64>(static_cast<qint32>(static_cast<quint32>(value)));
        if (!negative)
            return result;
        // The minimum has no positive counterpart, so "-$80000000" is refused for 32 bits, and for
        // 64 bits the negation below would overflow. Other patterns are negated as signed values:
        // "-$FFFFFFFF" gives 1.
        if (result == minimum)
            return std::nullopt;
        return -result;
    }

    // Accumulate negatively so that the most negative value fits.
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        const int digit = text[i].unicode() - u'0';
        // Tested before multiplying, so the product cannot overflow. With the 32-bit minimum and
        // value at -214748364, digit 8 gives the bound -214748364 and passes; digit 9 gives
        // -214748363 and fails.
        if (value < (minimum + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // Catches the one magnitude that fits only with a minus sign, such as "2147483648", before
        // value is negated.
        if (value < -maximum)
            return std::nullopt;
        value = -value;
    }
    if (value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

std::optional<double> parseFloat(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;

    // The checked characters are collected for std::from_chars, which ignores the locale but
    // accepts no leading "+", so a plus sign is dropped here.
    std::string ascii;
    ascii.reserve(static_cast<size_t>(end - begin));
    qsizetype i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            ascii += '-';
        ++i;
    }
    int mantissaDigits = 0;
    for (; i < end && isDigit(text[i]); ++i, ++mantissaDigits)
        ascii += static_cast<char>(text[i].unicode());
    if (i < end && text[i] == u'.') {
        ascii += '.';
        for (++i; i < end && isDigit(text[i]); ++i, ++mantissaDigits)
            ascii += static_cast<char>(text[i].unicode());
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass and "." fails.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-'))
            ascii += static_cast<char>(text[i++].unicode());
        int exponentDigits = 0;
        for (; i < end && isDigit(text[i]); ++i, ++exponentDigits)
            ascii += static_cast<char>(text[i].unicode());
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;

    double value = 0;
    const auto [ptr, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // The syntax is already checked, but a value too large for a double, such as "1E400", still
    // fails here.
    if (error != std::errc() || ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

// Never returns, so callers may dereference their optional right after the check.
[[noreturn]] void raiseNotInteger(QStringView text)
{
    throw ConversionError(QStringLiteral("'%1' は有効な整数値ではありません").arg(text));
}

} // namespace

QString copy(QStringView text, qsizetype index, qsizetype count)
{
    // Raising the index leaves count alone: index -1 with count 2 gives the first two characters.
    if (index < 1)
        index = 1;
    if (count <= 0 || index > text.size())
        return QString();
    // Here index lies within the text, so the remainder is at least 1 and no sum with a huge count
    // can overflow. "abcde" from 4 with count 10 takes min(10, 2) characters, "de".
    return text.mid(index - 1, std::min(count, text.size() - index + 1)).toString();
}

qsizetype pos(QStringView sub, QStringView text, qsizetype offset)
{
    // Unlike copy, an offset below 1 is not raised to 1. Passed on, it would become a negative
    // start, which Qt counts from the end of the text.
    if (sub.isEmpty() || offset < 1 || offset > text.size())
        return 0;
    // indexOf gives -1 for no match, which the + 1 turns into 0.
    return text.indexOf(sub, offset - 1) + 1;
}

QString trim(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    // Stops at begin, so a text of blanks alone gives an empty result.
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

QString trimLeft(QStringView text)
{
    qsizetype begin = 0;
    while (begin < text.size() && isTrimmed(text[begin]))
        ++begin;
    return text.mid(begin).toString();
}

QString trimRight(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && isTrimmed(text[end - 1]))
        --end;
    return text.left(end).toString();
}

int toIntDef(QStringView text, int defaultValue)
{
    // The bit count must match the limits, as it decides how hexadecimal digits get their sign. A
    // number outside the limits gives the default too.
    const auto value = parseInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 32);
    return value ? static_cast<int>(*value) : defaultValue;
}

qint64 toInt64Def(QStringView text, qint64 defaultValue)
{
    return parseInteger(text, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 64)
        .value_or(defaultValue);
}

double toFloatDef(QStringView text, double defaultValue)
{
    return parseFloat(text).value_or(defaultValue);
}

int toInt(QStringView text)
{
    const auto value = parseInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 32);
    if (!value)
        raiseNotInteger(text);
    return static_cast<int>(*value);
}

qint64 toInt64(QStringView text)
{
    const auto value = parseInteger(text, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 64);
    if (!value)
        raiseNotInteger(text);
    return *value;
}

double toFloat(QStringView text)
{
    const auto value = parseFloat(text);
    if (!value)
        throw ConversionError(QStringLiteral("'%1' は有効な浮動小数点数値ではありません").arg(text));
    return *value;
}

} // namespace rtl
