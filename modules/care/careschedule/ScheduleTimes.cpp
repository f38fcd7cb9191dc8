/*
 * Converts between the start and end of a line and the duration shown in its cell. Reading treats
 * an empty time as no duration, and writing sets the end from the start, so the start itself never
 * changes.
 */
#include "modules/care/careschedule/ScheduleTimes.h"

#include "framework/core/ZXDateTypes.h"

namespace careschedule {

namespace {

constexpr int kDayMinutes = 24 * 60;

} // namespace

QString TimeCellText(const TZXTime& ATime)
{
    return ATime.IsNull() ? QString() : ATime.ShortText();
}

std::optional<int> DurationMinutes(const TZXDateTimeRange& ASpan)
{
    const TZXTime& from = *ASpan.From()->Time();
    const TZXTime& to = *ASpan.To()->Time();
    if (from.IsNull() || to.IsNull())
        return std::nullopt;
    // Times alone give a negative result past midnight: 23:00 to 1:00 is 60 - 1380 = -1320. A
    // next-day date on the end adds 1440 and makes it 120; with equal dates the correction below
    // does the same.
    int minutes = to.ValueMin() - from.ValueMin();
    if (!ASpan.From()->IsNull() && !ASpan.To()->IsNull())
        minutes += static_cast<int>(ASpan.To()->DateOnly() - ASpan.From()->DateOnly()) * kDayMinutes;
    if (minutes < 0)
        minutes += kDayMinutes;
    return minutes;
}

QString DurationText(int AMinutes)
{
    // Hours are not wrapped at a day: 65 gives 1:05 and 1500 gives 25:00.
    return QStringLiteral("%1:%2").arg(AMinutes / 60).arg(AMinutes % 60, 2, 10, QLatin1Char('0'));
}

QString DurationCellText(const TZXDateTimeRange& ASpan)
{
    const std::optional<int> minutes = DurationMinutes(ASpan);
    return minutes ? DurationText(*minutes) : QString();
}

void ApplyDuration(TZXDateTimeRange& ASpan, std::optional<int> AMinutes)
{
    const TZXDateTime& from = *ASpan.From();
    if (from.Time()->IsNull())
        return;
    TZXDateTime& to = *ASpan.To();
    if (!AMinutes) {
        to.Assign(&from);
        return;
    }
    // 22:30 plus 180 minutes is 1350 + 180 = 1530; the division by 1440 moves the date on by 1,
    // and the remainder 90 becomes 1:30.
    const int end = from.Time()->ValueMin() + *AMinutes;
    to.SetDate(from.DateOnly() + end / kDayMinutes);
    to.Time()->SetValueMin(end % kDayMinutes);
}

} // namespace careschedule
