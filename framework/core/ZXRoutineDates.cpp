// The date (D) and time-text (T) routines of the routine object, and the era
// date text of the claim forms.

#include "framework/core/DateFormatting.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXRoutine.h"
#include "platform/db/Query.h"

#include <QStringList>

#include <cmath>

namespace {

struct YearMonthDay {
    int year = 0;
    int month = 0;
    int day = 0;
};

YearMonthDay split(TDateTime value)
{
    YearMonthDay parts;
    rtl::decodeDate(value, parts.year, parts.month, parts.day);
    return parts;
}

TDateTime wholeDay(TDateTime value)
{
    return std::trunc(value);
}

// The first day of the month of a month key.
TDateTime monthOfKey(int yyyymm)
{
    const std::optional<TDateTime> first = rtl::fromMonthKey(yyyymm);
    if (!first)
        throw zx::ConversionError(QStringLiteral("'%1' は正しい年月ではありません").arg(yyyymm));
    return *first;
}

QString twoDigits(const QString& text)
{
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}

// The eras a master that cannot be read stands for, newest first: the current era too, or
// no date of today could be chosen.
const QString fallbackEraNames = QStringLiteral("令和,平成,昭和,大正,明治");

} // namespace

QString fGetWarekiDateText(TDateTime ADate)
{
    QString era, year, month, day;
    if (!zxcommon::fDateTimeToWareki(ADate, era, year, month, day))
        return {};
    return era + twoDigits(year) + QStringLiteral("年") + twoDigits(month) + QStringLiteral("月") + twoDigits(day)
           + QStringLiteral("日");
}

TDateTime TZXRoutine::DGetFirstDate(TDateTime DateTime) const
{
    return rtl::firstDayOfMonth(DateTime);
}

TDateTime TZXRoutine::DGetLastDate(TDateTime DateTime) const
{
    return rtl::lastDayOfMonth(DateTime);
}

int TZXRoutine::DGetEndOfMonth(TDateTime DateTime) const
{
    return rtl::daysInMonth(DateTime);
}

int TZXRoutine::DGetDay(TDateTime DateTime) const
{
    return split(DateTime).day;
}

int TZXRoutine::DGetMonth(TDateTime DateTime) const
{
    return split(DateTime).month;
}

TZXWeekDay TZXRoutine::DGetWeekDay(TDateTime DateTime) const
{
    // rtl counts Sunday 1 to Saturday 7; the framework Monday 0 to Sunday 6.
    return static_cast<TZXWeekDay>((rtl::dayOfWeek(DateTime) + 5) % 7);
}

TZXWeekDay TZXRoutine::DGetFirstWeekDay(TDateTime DateTime) const
{
    return DGetWeekDay(DGetFirstDate(DateTime));
}

TDateTime TZXRoutine::DGetNextWeekDay(TZXWeekDay AZXWeekDay, TDateTime ADateTime) const
{
    int days = (static_cast<int>(AZXWeekDay) - static_cast<int>(DGetWeekDay(ADateTime)) + 7) % 7;
    if (days == 0)
        days = 7;
    return ADateTime + days;
}

TDateTime TZXRoutine::DSetDate(TDateTime DateTime, int& ADay) const
{
    const YearMonthDay parts = split(DateTime);
    const int length = rtl::daysInMonth(parts.year, parts.month);
    if (ADay > length)
        ADay = length;
    if (ADay <= 0)
        ADay = 1;
    return rtl::encodeDate(parts.year, parts.month, ADay);
}

bool TZXRoutine::DInMonthRange(TDateTime MonthDate, TDateTime DateTime) const
{
    const TDateTime day = wholeDay(DateTime);
    return day >= DGetFirstDate(MonthDate) && day <= DGetLastDate(MonthDate);
}

int TZXRoutine::DGetDayCnt(TDateTime AFrDate, TDateTime AToDate) const
{
    return static_cast<int>(wholeDay(AToDate) - wholeDay(AFrDate)) + 1;
}

QString TZXRoutine::DFormatString(TDateTime ADateTime, const QString& AFormat) const
{
    return zx::formatDateTime(AFormat, ADateTime);
}

QString TZXRoutine::DWarekiString(TDateTime DateTime) const
{
    return DFormatString(DateTime, QStringLiteral("gge\"年\"m\"月\"d\"日\""));
}

QString TZXRoutine::DWarekiMonthString(TDateTime DateTime) const
{
    return DFormatString(DateTime, QStringLiteral("gge\"年\"m\"月\""));
}

QString TZXRoutine::DWarekiShortString(TDateTime DateTime) const
{
    return DFormatString(DateTime, ZXC().DShortDateFormat());
}

QString TZXRoutine::DWeekDayShortString(TDateTime DateTime) const
{
    return DFormatString(DateTime, ZXC().DShortWeekDayFormat());
}

QString TZXRoutine::DDateTimeToStr(TDateTime DateTime) const
{
    return DFormatString(DateTime, ZXC().DShortDateTimeFormat());
}

QString TZXRoutine::DDateToStr(TDateTime DateTime) const
{
    return zx::dateToText(DateTime);
}

TDateTime TZXRoutine::DStrToDate(const QString& Str) const
{
    return zx::textToDate(Str);
}

int TZXRoutine::DGetYYYYMM(TDateTime ADateTime) const
{
    return rtl::toMonthKey(ADateTime);
}

int TZXRoutine::DGetYYYY(TDateTime ADateTime) const
{
    return split(ADateTime).year;
}

int TZXRoutine::DGetYYYYMMDD(TDateTime ADateTime) const
{
    return rtl::toDayKey(ADateTime);
}

int TZXRoutine::DGetAge(TDateTime BirthDate, TDateTime SiteiDate) const
{
    const YearMonthDay birth = split(BirthDate);
    const YearMonthDay at = split(SiteiDate);
    int age = at.year - birth.year;
    if (at.month < birth.month || (at.month == birth.month && at.day < birth.day))
        --age;
    return age;
}

int TZXRoutine::DGetDateDiff(TZXDateDiff ADateDiff, TDateTime ADate1, TDateTime ADate2) const
{
    const YearMonthDay first = split(ADate1);
    const YearMonthDay last = split(ADate2);
    const bool lastIsFirstOfMonthToEnd = first.day == 1 && last.day == rtl::daysInMonth(last.year, last.month);

    switch (ADateDiff) {
    case ddD:
        return static_cast<int>(wholeDay(ADate2) - wholeDay(ADate1));
    case ddM:
        return (last.year * 12 + last.month) - (first.year * 12 + first.month);
    case ddY:
        return DGetAge(ADate1, ADate2 + 1);
    case ddYM: {
        const bool sameMonth = first.year == last.year && first.month == last.month;
        int lastMonth = last.month;
        if (!sameMonth && lastMonth < first.month)
            lastMonth += 12;
        int months = 0;
        if (lastIsFirstOfMonthToEnd) {
            months = lastMonth - first.month + 1;
        } else {
            months = lastMonth - first.month;
            if (last.day < first.day - 1)
                --months;
        }
        // The same month a year or more later, ended before its day: the months
        // run round the year (15 April to 10 April of the next year is 11 months).
        if (months < 0 && last.year > first.year)
            months += 12;
        return months == 12 ? 0 : months;
    }
    case ddYMD:
        if (lastIsFirstOfMonthToEnd || first.day == last.day + 1)
            return 0;
        if (last.day >= first.day)
            return last.day - first.day + 1;
        return rtl::daysInMonth(first.year, first.month) + last.day - first.day + 1;
    }
    return 0;
}

QString TZXRoutine::DKeikaKikanString(TDateTime AFrDate, TDateTime AToDate, const QString& AKugiri) const
{
    QStringList parts;
    if (const int years = DGetDateDiff(ddY, AFrDate, AToDate); years > 0)
        parts << QString::number(years) + QStringLiteral("年");
    if (const int months = DGetDateDiff(ddYM, AFrDate, AToDate); months > 0)
        parts << QString::number(months) + QStringLiteral("ヶ月");
    if (const int days = DGetDateDiff(ddYMD, AFrDate, AToDate); days > 0)
        parts << QString::number(days) + QStringLiteral("日");
    return parts.join(AKugiri);
}

void TZXRoutine::DGetSimeKikan(int ASimeYYYYMM, int ASimebi, TDateTime& ASimeFr, TDateTime& ASimeTo) const
{
    const TDateTime first = monthOfKey(ASimeYYYYMM);
    if (ASimebi != 99 && DGetEndOfMonth(first) >= ASimebi) {
        int dayBefore = ASimebi;
        int day = ASimebi;
        ASimeFr = DSetDate(rtl::incMonth(first, -1), dayBefore) + 1;
        ASimeTo = DSetDate(first, day);
    } else {
        ASimeFr = first;
        ASimeTo = DGetLastDate(first);
    }
}

void TZXRoutine::DGetSimeKikanEx(int ASimeYYYYMM, int ASimebi, TDateTime& ASimeFr, TDateTime& ASimeTo) const
{
    const TDateTime first = monthOfKey(ASimeYYYYMM);
    if (ASimebi != 99 && DGetEndOfMonth(first) >= ASimebi) {
        int day = ASimebi;
        int dayAfter = ASimebi;
        ASimeFr = DSetDate(first, day) + 1;
        ASimeTo = DSetDate(rtl::incMonth(first, 1), dayAfter);
    } else {
        ASimeFr = first;
        ASimeTo = DGetLastDate(first);
    }
}

TDateTime TZXRoutine::DGetSimeToDateEx(int ASimeYYYYMM, int ASimebi) const
{
    TDateTime from = 0;
    TDateTime to = 0;
    DGetSimeKikanEx(ASimeYYYYMM, ASimebi, from, to);
    return to;
}

int TZXRoutine::DGetSimeDayCntEx(int ASimeYYYYMM, int ASimebi) const
{
    TDateTime from = 0;
    TDateTime to = 0;
    DGetSimeKikanEx(ASimeYYYYMM, ASimebi, from, to);
    return DGetDayCnt(from, to);
}

QString TZXRoutine::DGetGengoCommaText(db::Query& AQuery)
{
    if (!FGengoList.isEmpty())
        return FGengoList;
    try {
        AQuery.close();
        AQuery.setSql(QStringLiteral("select 名称 from BASIC.元号マスタ order by 開始年月日 desc"));
        AQuery.open();
        QStringList names;
        for (; !AQuery.eof(); AQuery.next())
            names << AQuery.field(QStringLiteral("名称")).asText();
        FGengoList = names.join(QLatin1Char(','));
    } catch (const std::exception&) {
        FGengoList = fallbackEraNames;
    }
    AQuery.close();
    return FGengoList;
}

QString TZXRoutine::TMinToTimeText(int Min) const
{
    return QString::number(Min / 60) + QLatin1Char(':') + QStringLiteral("%1").arg(Min % 60, 2, 10, QLatin1Char('0'));
}
