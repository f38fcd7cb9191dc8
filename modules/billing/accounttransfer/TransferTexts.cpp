/*
 * Builds the display texts of a transfer line by zero-filling codes on the left and grouping
 * amounts in thousands.
 */
#include "modules/billing/accounttransfer/TransferTexts.h"

#include "platform/rtl/Strings.h"

namespace accounttransfer {

namespace {

QString zeroFilled(const QString& text, int width)
{
    return text.trimmed().rightJustified(width, QLatin1Char('0'));
}

} // namespace

QString kokyakuNumText(const QString& format, const QString& itakusyaCD, const QString& kokyakuNum)
{
    const QString number = zeroFilled(kokyakuNum, 20);
    if (format != QLatin1String("3"))
        return number;
    // Consignor 123 with number 45 gives 0000000123 followed by 0000000045.
    return zeroFilled(zeroFilled(itakusyaCD, 10) + number.mid(10, 10), 20);
}

QString amountText(qint64 amount)
{
    return rtl::formatNumber(u"#,##0", amount);
}

} // namespace accounttransfer
