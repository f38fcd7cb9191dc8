#pragma once

// What the benchmarks that grow the demonstration database copy for each recipient they add.

#include <QString>

namespace benchsupport {

// False for a table whose rows are keyed by more than their recipient: an event is keyed by
// its group, day and number, so a recipient's event copied for another would repeat its key
// (the demonstration's recipients hold events of their own, which the grown months do not
// read).
inline bool copiedPerRecipient(const QString& ATable)
{
    return ATable.compare(QStringLiteral("GROUPWARE.REイベント記録"), Qt::CaseInsensitive) != 0;
}

} // namespace benchsupport
