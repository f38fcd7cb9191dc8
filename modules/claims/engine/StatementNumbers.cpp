#include "modules/claims/engine/StatementNumbers.h"

#include "calc/DecimalText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace claims {

namespace {

bool isSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// A whole decimal number with an optional sign, blanks around it allowed; nothing else.
bool parseWhole(QStringView text, qint64& value)
{
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isSpace(text[i].unicode()))
        ++i;
    while (end > i && isSpace(text[end - 1].unicode()))
        --end;
    bool negative = false;
    if (i < end && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == end)
        return false;
    quint64 magnitude = 0;
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    for (; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        const quint64 digit = quint64(c - u'0');
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    value = negative ? qint64(0 - magnitude) : qint64(magnitude);
    return true;
}

} // namespace

qint64 readIntOr(const QString& text, qint64 fallback)
{
    // The common texts: empty, or a few digits with an optional minus.
    const qsizetype size = text.size();
    if (size == 0)
        return fallback;
    if (size <= 18) {
        const QChar* data = text.constData();
        const bool negative = data[0] == u'-';
        qsizetype i = negative ? 1 : 0;
        qint64 digits = 0;
        for (; i < size; ++i) {
            const char16_t c = data[i].unicode();
            if (c < u'0' || c > u'9')
                break;
            digits = digits * 10 + (c - u'0');
        }
        if (i == size && size > (negative ? 1 : 0))
            return negative ? -digits : digits;
    }
    qint64 value = 0;
    return parseWhole(text, value) ? value : fallback;
}

void setNum(QString& target, qint64 value)
{
    const carecalc::DecimalText digits(value);
    const QStringView view = digits.view();
    if (target == view)
        return;
    target.resize(view.size());
    std::copy(view.begin(), view.end(), target.data());
}

qint64 readInt(const QString& text)
{
    return readIntOr(text, 0);
}

qint64 readStrictInt(const QString& text)
{
    qint64 value = 0;
    if (!parseWhole(text, value))
        throw StatementNumberError("'" + text.toStdString() + "' is not a valid integer value");
    return value;
}

bool isBlank(const QString& text)
{
    for (const QChar c : text) {
        if (c > u' ')
            return false;
    }
    return true;
}

qint64 percentOfRate(qint64 amount, double percent)
{
    // The rate as a whole number of millionths of a percent, taken from its 15-digit text:
    // 12.5 becomes 12500000 exactly, and the product stays in integers.
    const QString text = QString::number(percent, 'g', 15);
    const double scaled = std::round(text.toDouble() * 1000000.0);
    const qint64 micros = qint64(scaled);
    // amount × micros / 100 000 000, truncated toward zero; split to keep within 64 bits.
    const qint64 whole = micros / 1000000;
    const qint64 fraction = micros % 1000000;
    const qint64 hundredths = amount * whole * 1000000 + amount * fraction;
    return hundredths / 100000000;
}

} // namespace claims
