// The date family of the update program's routine object: what this
// generation adds to the framework's.

#include "updater/ZXRoutine.h"

#include "platform/rtl/JapaneseEra.h"

#include <QString>

#include <cmath>
#include <cstdlib>

namespace updater {

namespace {

// The date as the number yyyymmdd.
qint64 dateKey(const QDate& date)
{
    return qint64(date.year()) * 10000 + date.month() * 100 + date.day();
}

} // namespace

bool TZXRoutine::DInMonthRange(TDateTime MonthDate, TDateTime DateTime) const
{
    return DateTime >= DGetFirstDate(MonthDate) && DateTime <= DGetLastDate(MonthDate);
}

bool TZXRoutine::DIsBirthDay(TDateTime BirthDate, TDateTime ADate) const
{
    return DGetMonth(BirthDate) == DGetMonth(ADate) && DGetDay(BirthDate) == DGetDay(ADate);
}

bool TZXRoutine::DSeirekiCheck(int yyyy, int mm, int dd) const
{
    return mm >= 1 && mm <= 12 && dd >= 1 && dd <= rtl::daysInMonth(yyyy, mm);
}

bool TZXRoutine::DWarekiCheck(const QString& ggg, int ee, int mm, int dd) const
{
    // The eras of the system's calendar, each up to the day before the next one
    // begins (昭和 ends on 1989-01-07, 平成 on 2019-04-30); the last has no end.
    const std::vector<rtl::JapaneseEra>& eras = rtl::japaneseEras();
    for (std::size_t index = 0; index < eras.size(); ++index) {
        if (ggg != eras[index].name)
            continue;
        const qint64 date = qint64(eras[index].firstDay.year() + ee - 1) * 10000 + qint64(mm) * 100 + dd;
        const qint64 last = index + 1 < eras.size() ? dateKey(eras[index + 1].firstDay.addDays(-1)) : 99999999;
        return date >= dateKey(eras[index].firstDay) && date <= last;
    }
    return false;
}

TDateTime TZXRoutine::DGetSimeFirstDateEx(int ASimeYYYYMM, int ASimebi) const
{
    TDateTime from = 0;
    TDateTime to = 0;
    DGetSimeKikanEx(ASimeYYYYMM, ASimebi, from, to);
    return from;
}

int TZXRoutine::DMinutesBetween(TDateTime ANow, TDateTime AThen) const
{
    const qint64 milliseconds = std::llround(std::fabs(ANow - AThen) * 86400000.0);
    return int(milliseconds / 60000);
}

bool TZXRoutine::DIsDuplicateDateTime(TDateTime AStartDateTime1, TDateTime AEndDateTime1, TDateTime AStartDateTime2,
                                      TDateTime AEndDateTime2) const
{
    return AStartDateTime1 <= AEndDateTime2 && AStartDateTime2 <= AEndDateTime1;
}

} // namespace updater
