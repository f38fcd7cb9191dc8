#include "modules/claims/engine/StatementNumbers.h"

#include <cmath>

namespace claims {

qint64 readIntOr(const QString& text, qint64 fallback)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : fallback;
}

qint64 readInt(const QString& text)
{
    return readIntOr(text, 0);
}

qint64 readStrictInt(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok)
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
