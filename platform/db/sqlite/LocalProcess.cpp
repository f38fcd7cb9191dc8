#include "platform/db/sqlite/LocalProcess.h"

#include <QDateTime>
#include <QFile>
#include <QString>

#include <unistd.h>

namespace db::sqlite {

namespace {

// Seconds since the epoch at which the machine booted.
std::optional<qint64> bootTime()
{
    // Files of /proc have no size: they are read whole, never line by line.
    QFile file(QStringLiteral("/proc/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("btime "))
            return line.mid(6).trimmed().toLongLong();
    }
    return std::nullopt;
}

// Seconds since the epoch at which the process started; nothing when it
// cannot be read.
std::optional<qint64> processStartTime(const QByteArray& stat)
{
    // The fields after the command name, which is in parentheses and may
    // itself contain blanks and parentheses.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // Field 22 of the whole line (start time in clock ticks after boot) is the
    // 20th after the command name.
    constexpr int StartTimeField = 19;
    if (fields.size() <= StartTimeField)
        return std::nullopt;
    const std::optional<qint64> boot = bootTime();
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (!boot || ticksPerSecond <= 0)
        return std::nullopt;
    return *boot + fields[StartTimeField].toLongLong() / ticksPerSecond;
}

} // namespace

bool hasLocalProcessEnded(qint64 processId, std::optional<rtl::TDateTime> registeredAt)
{
    if (processId <= 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return !QFile::exists(QStringLiteral("/proc/%1").arg(processId));
    if (!registeredAt)
        return false;
    const std::optional<qint64> started = processStartTime(stat.readAll());
    if (!started)
        return false;
    const qint64 registered = rtl::toQDateTime(*registeredAt).toSecsSinceEpoch();
    // A second of slack for the rounding of both times.
    return *started > registered + 1;
}

} // namespace db::sqlite
