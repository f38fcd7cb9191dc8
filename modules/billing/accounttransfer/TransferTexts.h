#pragma once

// Texts of a transfer line that the line list, the line dialog and the printed lists
// show alike.

#include <QString>

namespace accounttransfer {

// The customer number as the media file carries it: 20 characters, the stored number
// trimmed and zero-filled on the left; for format "3", the consignor code
// trimmed and zero-filled to 10 followed by characters 11 to 20 of the number.
QString kokyakuNumText(const QString& format, const QString& itakusyaCD, const QString& kokyakuNum);

// The amount with thousands separators ("12,345").
QString amountText(qint64 amount);

} // namespace accounttransfer
