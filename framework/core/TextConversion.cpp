#include "framework/core/TextConversion.h"

#include "framework/core/ZXErrors.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zx {

namespace {

bool isBlank(QChar c)
{
    return c.unicode() <= 0x20;
}

// A finite value as 15 significant decimal digits and the power of ten of the first.
struct DecimalDigits {
    bool negative = false;
    QString digits; // exactly 15 digits, the first not zero unless the value is zero
    int exponent = 0;
};

DecimalDigits decimalDigits(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    DecimalDigits result;
    const char* p = buffer;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    for (; *p != 'e' && *p != '\0'; ++p) {
        if (*p >= '0' && *p <= '9')
            result.digits.append(QLatin1Char(*p));
    }
    if (*p == 'e')
        result.exponent = std::atoi(p + 1);
    return result;
}

// A value that is the double nearest to a decimal of at most 15 significant digits and
// a few decimals (the amounts, measurements and counts the system stores): that decimal
// as a whole number of units of its last decimal place, and the number of decimals,
// the fewest that give the value.
struct ShortDecimal {
    qint64 units = 0;
    int decimals = 0;
};

// Such a decimal is its own 15-digit rounding: the value lies within half a binary unit
// of it, far inside half a unit of the 15th digit, so the 15 digits of the value are the
// decimal's and they read back as the value. Zero, values beyond 15 integer digits and
// anything else are left to the general path (nullopt).
std::optional<ShortDecimal> shortDecimal(double value)
{
    constexpr double kLimit = 1e15; // below it every whole number has at most 15 digits
    constexpr int kMaxDecimals = 8;
    if (!(std::fabs(value) < kLimit) || value == 0.0)
        return std::nullopt;
    double scale = 1.0;
    for (int decimals = 0; decimals <= kMaxDecimals; ++decimals, scale *= 10.0) {
        const double units = std::nearbyint(value * scale);
        if (!(std::fabs(units) < kLimit))
            return std::nullopt;
        // Whole numbers and powers of ten below 2^53 are exact, and a division rounds
        // its exact quotient: equal means the value is that decimal's nearest double.
        if (units / scale == value)
            return ShortDecimal{static_cast<qint64>(units), decimals};
    }
    return std::nullopt;
}

QString groupThousands(const QString& integerDigits)
{
    QString grouped;
    const qsizetype length = integerDigits.size();
    for (qsizetype i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0)
            grouped.append(QLatin1Char(','));
        grouped.append(integerDigits.at(i));
    }
    return grouped;
}

} // namespace

QString trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin).toString();
}

std::optional<int> parseInteger(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && text.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == QLatin1Char('0')
               && (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    if (i >= n)
        return std::nullopt;
    quint64 magnitude = 0;
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    for (; i < n; ++i) {
        const int digit = QChar(text.at(i)).digitValue();
        const char16_t c = text.at(i).unicode();
        int value = -1;
        if (c < 128) {
            if (digit >= 0)
                value = digit;
            else if (base == 16 && c >= u'a' && c <= u'f')
                value = c - u'a' + 10;
            else if (base == 16 && c >= u'A' && c <= u'F')
                value = c - u'A' + 10;
        }
        if (value < 0 || value >= base)
            return std::nullopt;
        magnitude = magnitude * base + value;
        if (magnitude > limit)
            return std::nullopt;
    }
    if (base == 16) {
        const quint32 bits = static_cast<quint32>(magnitude);
        return static_cast<int>(negative ? 0u - bits : bits);
    }
    return negative ? static_cast<int>(-static_cast<qint64>(magnitude)) : static_cast<int>(magnitude);
}

int strToIntDef(QStringView text, int defaultValue)
{
    return parseInteger(text).value_or(defaultValue);
}

int strToInt(QStringView text)
{
    const std::optional<int> value = parseInteger(text);
    if (!value)
        throw ConversionError(QStringLiteral("'%1' は有効な整数値ではありません").arg(text));
    return *value;
}

std::optional<double> parseFloat(QStringView text)
{
    const QString trimmed = trimBlanks(text);
    qsizetype i = 0;
    const qsizetype n = trimmed.size();
    auto isDigit = [&](qsizetype at) {
        return at < n && trimmed.at(at) >= QLatin1Char('0') && trimmed.at(at) <= QLatin1Char('9');
    };
    if (i < n && (trimmed.at(i) == QLatin1Char('+') || trimmed.at(i) == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (isDigit(i)) {
        ++i;
        ++digits;
    }
    if (i < n && trimmed.at(i) == QLatin1Char('.')) {
        ++i;
        while (isDigit(i)) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (trimmed.at(i) == QLatin1Char('e') || trimmed.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < n && (trimmed.at(i) == QLatin1Char('+') || trimmed.at(i) == QLatin1Char('-')))
            ++i;
        if (!isDigit(i))
            return std::nullopt;
        while (isDigit(i))
            ++i;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double strToFloatDef(QStringView text, double defaultValue)
{
    const std::optional<double> value = parseFloat(text);
    return value ? roundToSignificant15(*value) : defaultValue;
}

double strToCurrency(QStringView text)
{
    const std::optional<double> value = parseFloat(text);
    if (!value)
        throw ConversionError(QStringLiteral("'%1' は正しい浮動小数点数値ではありません").arg(text));
    return std::nearbyint(*value * 10000.0) / 10000.0;
}

double roundToSignificant15(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    if (shortDecimal(value))
        return value;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return std::strtod(buffer, nullptr);
}

QString formatFixed(double value, int decimals, bool thousandsSeparators)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NAN") : (value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
    if (decimals < 0)
        decimals = 0;
    const DecimalDigits d = decimalDigits(value);
    // The digits as an integer count of units of the last kept decimal place.
    const int kept = d.exponent + 1 + decimals; // digits before the rounding position
    QString units;
    if (kept >= d.digits.size()) {
        units = d.digits + QString(kept - d.digits.size(), QLatin1Char('0'));
    } else if (kept >= 0) {
        units = d.digits.left(kept);
        if (d.digits.at(kept) >= QLatin1Char('5')) {
            // Round half away from zero: add one unit, carrying leftwards.
            qsizetype i = units.size() - 1;
            for (; i >= 0; --i) {
                if (units.at(i) == QLatin1Char('9')) {
                    units[i] = QLatin1Char('0');
                } else {
                    units[i] = QChar(units.at(i).unicode() + 1);
                    break;
                }
            }
            if (i < 0)
                units.prepend(QLatin1Char('1'));
        }
    }
    if (units.size() < decimals + 1)
        units = QString(decimals + 1 - units.size(), QLatin1Char('0')) + units;
    QString integerPart = units.left(units.size() - decimals);
    const QString fraction = units.right(decimals);
    while (integerPart.size() > 1 && integerPart.at(0) == QLatin1Char('0'))
        integerPart.remove(0, 1);
    const bool allZero = units.count(QLatin1Char('0')) == units.size();
    QString result = thousandsSeparators ? groupThousands(integerPart) : integerPart;
    if (decimals > 0)
        result += QLatin1Char('.') + fraction;
    if (d.negative && !allZero)
        result.prepend(QLatin1Char('-'));
    return result;
}

QString floatToText(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NAN") : (value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
    if (value == 0.0)
        return QStringLiteral("0");
    if (const std::optional<ShortDecimal> shortValue = shortDecimal(value)) {
        // The digits of the units with the point before the last decimals: the
        // general path's text, whose digits are the decimal's with the trailing zeros
        // of its fraction dropped (the fewest decimals leave none).
        const qint64 units = shortValue->units;
        const QString digits = QString::number(units < 0 ? -units : units);
        const int integerDigits = static_cast<int>(digits.size()) - shortValue->decimals;
        if (integerDigits >= -3) {
            QString result;
            if (units < 0)
                result += QLatin1Char('-');
            if (shortValue->decimals == 0)
                result += digits;
            else if (integerDigits <= 0)
                result += QStringLiteral("0.") + QString(-integerDigits, QLatin1Char('0')) + digits;
            else {
                result += QStringView(digits).left(integerDigits);
                result += QLatin1Char('.');
                result += QStringView(digits).mid(integerDigits);
            }
            return result;
        }
    }
    const DecimalDigits d = decimalDigits(value);
    QString digits = d.digits;
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    QString result;
    const int integerDigits = d.exponent + 1;
    if (integerDigits <= 15 && integerDigits >= -3) {
        if (integerDigits <= 0) {
            result = QStringLiteral("0.") + QString(-integerDigits, QLatin1Char('0')) + digits;
        } else if (integerDigits >= digits.size()) {
            result = digits + QString(integerDigits - digits.size(), QLatin1Char('0'));
        } else {
            result = digits.left(integerDigits) + QLatin1Char('.') + digits.mid(integerDigits);
        }
    } else {
        result = digits.left(1);
        if (digits.size() > 1)
            result += QLatin1Char('.') + digits.mid(1);
        result += QLatin1Char('E') + QString::number(d.exponent);
    }
    if (d.negative)
        result.prepend(QLatin1Char('-'));
    return result;
}

double floatTextValue(double value)
{
    // The text of a short decimal is the decimal, which reads back as the value
    // (negative zero reads back as zero).
    if (value == 0.0)
        return 0.0;
    if (shortDecimal(value))
        return value;
    return strToFloatDef(floatToText(value), 0);
}

QString intToMoneyText(qint64 value)
{
    const bool negative = value < 0;
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    QString result = groupThousands(QString::number(magnitude));
    if (negative)
        result.prepend(QLatin1Char('-'));
    return result;
}

QString takeBefore(QStringView separator, QString& input)
{
    const qsizetype at = separator.isEmpty() ? -1 : input.indexOf(separator);
    if (at < 0) {
        QString all = input;
        input.clear();
        return all;
    }
    QString before = input.left(at);
    input.remove(0, at + 1);
    return before;
}

void separateAt(QStringView separator, QStringView text, QString& before, QString& after)
{
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    if (at < 0) {
        before = text.toString();
        after.clear();
        return;
    }
    before = text.left(at).toString();
    after = text.mid(at + separator.size()).toString();
}

} // namespace zx

namespace zx {

int shiftJisByteLength(QStringView text)
{
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        bytes += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
    }
    return bytes;
}

QString padRightToBytes(QStringView text, QChar fill, int bytes)
{
    QString result = text.toString();
    const int missing = bytes - shiftJisByteLength(text);
    if (missing > 0)
        result += QString(missing, fill);
    return result;
}

} // namespace zx
