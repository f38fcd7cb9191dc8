#include "platform/zxcommon/ZXcommon.h"

#include "platform/rtl/KanaWidth.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zxcommon {
namespace {

const QChar idFiller = QLatin1Char('*');

// The ID without the "*" filler on its right.
QString withoutFiller(const QString& text)
{
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == idFiller)
        --length;
    return text.left(length);
}

} // namespace

bool fZeroPadding(const QString& width, qint64 number, QString& text)
{
    bool ok = false;
    const int digits = width.trimmed().toInt(&ok);
    text = fZeroPadding(number, ok ? digits : 0);
    return ok;
}

QString fZeroPadding(qint64 number, int width)
{
    // The magnitude as unsigned, so that the smallest qint64 has digits too.
    const quint64 magnitude = number < 0 ? 0 - static_cast<quint64>(number) : static_cast<quint64>(number);
    const QString digits = QString::number(magnitude).rightJustified(width, QLatin1Char('0'));
    return number < 0 ? QLatin1Char('-') + digits : digits;
}

qint64 fUTrunc(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double limit = 9.2e18;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    // A value within a few units of its last binary place of a whole number is
    // that number: 1.15 * 100 gives 114.99999999999999, which is 115 yen. The
    // allowance never grows beyond a millionth, so a real fraction stays one.
    const double nearest = std::round(value);
    const double lastPlace = std::nextafter(std::fabs(value), HUGE_VAL) - std::fabs(value);
    const double tolerance = std::min(1e-6, std::max(1e-9, 16 * lastPlace));
    if (std::fabs(value - nearest) <= tolerance)
        return static_cast<qint64>(nearest);
    return static_cast<qint64>(std::trunc(value));
}

QString fChrKeyGet(const QString& text, int width)
{
    return withoutFiller(text).leftJustified(width, idFiller);
}

void fChrKeyGet(const QString& text, int width, QString& id)
{
    id = fChrKeyGet(text, width);
}

QString fChrKeyPut(const QString& id)
{
    return withoutFiller(id);
}

void fChrKeyPut(const QString& id, QString& key)
{
    key = fChrKeyPut(id);
}

QString fToHanKana(const QString& text)
{
    return rtl::toHalfWidth(text);
}

void fToHanKana(const QString& text, QString& halfWidth)
{
    halfWidth = fToHanKana(text);
}

} // namespace zxcommon
