// The date family of the update program's routine object: what this
// generation adds to the framework's.

#include "updater/ZXRoutine.h"

#include <QString>

#include <cmath>
#include <cstdlib>

namespace updater {

namespace {

// An era of the era check: its first and last day as yyyymmdd.
struct EraSpan {
    const char16_t* name;
    int firstYear;
    int first;
    int last;
};

// The eras the check knows; the last has no end.
constexpr EraSpan checkedEras[] = {
    {u"明治", 1868, 18680908, 19120704},
    {u"大正", 1912, 19120703, 19261224},
    {u"昭和", 1926, 19261225, 19890106},
    {u"平成", 1989, 19890107, 99999999},
};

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
    for (const EraSpan& era : checkedEras) {
        if (ggg != QStringView(era.name))
            continue;
        const qint64 date = qint64(era.firstYear + ee - 1) * 10000 + qint64(mm) * 100 + dd;
        return date >= era.first && date <= era.last;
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
