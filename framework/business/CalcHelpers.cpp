/*
 * Cuts service codes into their parts and compares, rounds and pads values for the calculation
 * code. The numeric readers slice the code first and then convert, with 0 as the fallback.
 */
#include "framework/business/CalcHelpers.h"

#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/Strings.h"
#include "platform/zxcommon/ZXcommon.h"

#include <algorithm>

namespace {

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

int fStrCompare(const QString& a, const QString& b)
{
    int result = 0;
    if (isAscii(a) && isAscii(b)) {
        // ASCII texts compare the same as their bytes; no conversion on the hot path.
        result = QStringView(a).compare(QStringView(b), Qt::CaseSensitive);
    } else {
        const QByteArray left = rtl::toCp932(a).bytes;
        const QByteArray right = rtl::toCp932(b).bytes;
        // QByteArray compares its bytes unsigned.
        result = left.compare(right);
    }
    // The byte comparison may return any positive or negative number; callers get exactly 1, 0 or
    // -1.
    return result == 0 ? 0 : (result > 0 ? 1 : -1);
}

QString fGetServiceSyuruiCD(const QString& serviceCode)
{
    return serviceCode.left(2);
}

QString fGetServiceKomokuCD(const QString& serviceCode)
{
    return serviceCode.mid(2, 4);
}

int fGetServiceCode4(const QString& serviceCode)
{
    return rtl::toIntDef(serviceCode.left(4), 0);
}

int fGetServiceSyuruiNo(const QString& serviceCode)
{
    return rtl::toIntDef(fGetServiceSyuruiCD(serviceCode), 0);
}

qint64 fSisyaGonyu(double value)
{
    // Moves the value half a unit away from zero before the fraction is dropped: 2.5 becomes 3.0,
    // -2.5 becomes -3.0.
    return zxcommon::fUTrunc(value < 0 ? value - 0.5 : value + 0.5);
}

QString fGetIrohaChar(const QString& digit)
{
    static const QString iroha = QStringLiteral("ｲﾛﾊﾆﾎﾍﾄﾁﾘ");
    const int number = rtl::toIntDef(digit, 0);
    // The fallback 0 falls outside the range too, so non-numeric text never reaches the index
    // below.
    if (number < 1 || number > 9)
        return {};
    return iroha.at(number - 1);
}

QString fPadRight(const QString& text, QChar pad, int length)
{
    return rtl::padRightBytes(text, length, pad);
}
