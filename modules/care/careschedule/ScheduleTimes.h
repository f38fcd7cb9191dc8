#pragma once

// The times of a schedule line as its cells show them, and the duration a person
// enters for a line: the end follows the start by that many minutes.

#include <QString>

#include <optional>

class TZXDateTimeRange;
class TZXTime;

namespace careschedule {

// "9:05": whole hours without a leading zero, ":" and two-digit minutes; empty when the
// time is empty.
QString TimeCellText(const TZXTime& ATime);

// The minutes from the start to the end of a line's period; none when either time is
// empty. An end earlier than the start on the same date runs past midnight.
std::optional<int> DurationMinutes(const TZXDateTimeRange& ASpan);

// Minutes as a duration cell shows them: "1:30", "0:05".
QString DurationText(int AMinutes);

// The duration cell of a line: empty when either time is empty.
QString DurationCellText(const TZXDateTimeRange& ASpan);

// A duration entered for the line: without a start time nothing changes; no duration
// makes the end equal to the start; otherwise the end is the start plus the minutes,
// on the next date past midnight.
void ApplyDuration(TZXDateTimeRange& ASpan, std::optional<int> AMinutes);

} // namespace careschedule
