// The texts the care schedule shows of a line's times and of a repeat rule, and the
// duration a person enters moving the line's end.

#include "modules/care/careschedule/RepeatSet.h"
#include "modules/care/careschedule/ScheduleTimes.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXTimePattern.h"

#include "platform/rtl/DateTime.h"

#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A whole date at midnight; adding 1 gives the next date, which the cases use for spans over two
// days.
TDateTime day(int AYear, int AMonth, int ADay)
{
    return rtl::fromQDate(QDate(AYear, AMonth, ADay));
}

// Times are four digits without a colon. An empty text stands for a side without a time, though
// its date is still set.
void setSpan(TZXDateTimeRange& ASpan, const char* AFrom, const char* ATo, TDateTime AFromDay, TDateTime AToDay)
{
    ASpan.From()->SetDate(AFromDay);
    ASpan.From()->Time()->SetTime(QString::fromLatin1(AFrom));
    ASpan.To()->SetDate(AToDay);
    ASpan.To()->Time()->SetTime(QString::fromLatin1(ATo));
}

// A day is added only when the end lies before the start on the same date: 22:00 to 06:00 is -16 +
// 24 = 8 hours. With the end already dated the next day the result is again 8:00, not 32:00, and
// 08:00 to 18:00 the next day is 24 + 10 = 34 hours. Equal times give 0:00, not a full day.
TEST(ScheduleTimesTest, TheDurationCellShowsHoursAndTwoDigitMinutesAndNothingWithoutBothTimes)
{
    const TDateTime d = day(2026, 1, 7);
    const struct {
        const char* from;
        const char* to;
        TDateTime toDay;
        const char* text;
    } cases[] = {
        {"0900", "1030", d, "1:30"},
        {"0900", "0905", d, "0:05"},
        {"0900", "0900", d, "0:00"},
        {"2200", "0600", d, "8:00"},       // the end before the start on the date runs past midnight
        {"2200", "0600", d + 1, "8:00"},   // and so on the next date
        {"0800", "1800", d + 1, "34:00"},  // a period over two dates
        {"0900", "", d, ""},
        {"", "1000", d, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + "-" + c.to);
        TZXDateTimeRange span;
        setSpan(span, c.from, c.to, d, c.toDay);
        EXPECT_EQ(careschedule::DurationCellText(span), QString::fromLatin1(c.text));
    }
}

TEST(ScheduleTimesTest, TimeCellsDropTheLeadingZeroOfTheHour)
{
    // A new TZXTime holds no time and shows as empty text, not as 0:00.
    TZXTime time;
    EXPECT_EQ(careschedule::TimeCellText(time), QString());
    time.SetTime(QStringLiteral("0905"));
    EXPECT_EQ(careschedule::TimeCellText(time), QStringLiteral("9:05"));
    time.SetTime(QStringLiteral("2230"));
    EXPECT_EQ(careschedule::TimeCellText(time), QStringLiteral("22:30"));
}

// The new end is counted from the start, not from the old end: 0900 plus 90 minutes is 1030
// although the end stood at 0930. 2300 plus 120 minutes passes midnight, giving 0100 one date
// later. No entered value counts as zero minutes.
TEST(ScheduleTimesTest, AnEnteredDurationMovesTheEndFromTheStart)
{
    const TDateTime d = day(2026, 1, 7);
    const struct {
        const char* name;
        const char* from;
        const char* to;
        std::optional<int> minutes;
        const char* endTime;
        int endDayOffset;
    } cases[] = {
        {"ninety minutes", "0900", "0930", 90, "1030", 0},
        {"cleared: the end equals the start", "0900", "1030", std::nullopt, "0900", 0},
        {"past midnight on the next date", "2300", "2330", 120, "0100", 1},
        {"without a start nothing changes", "", "1030", 60, "1030", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZXDateTimeRange span;
        // Both sides begin on the same date, so an offset of 1 can only come from ApplyDuration.
        setSpan(span, c.from, c.to, d, d);
        careschedule::ApplyDuration(span, c.minutes);
        EXPECT_EQ(span.To()->Time()->Time(), QString::fromLatin1(c.endTime));
        EXPECT_EQ(span.To()->DateOnly(), d + c.endDayOffset);
        EXPECT_EQ(span.From()->Time()->Time(), QString::fromLatin1(c.from));
    }
}

// The kind decides which fields the text is made from. Weekday codes run from 1 for Monday to 7
// for Sunday; week 9 reads as the last one and day 99 as the month's end. Kind 8 without an
// interval shows only its label, and kind 10 gives an empty text.
TEST(RepeatDescriptionTest, EachKindIsDescribedAsThePatternListShowsIt)
{
    const struct {
        const char* kind;
        QStringList weekDays;
        int dayOfMonth;
        int nthWeek;
        const char* nthWeekDay;
        int dayInterval;
        int weekInterval;
        const char* weekIntervalDay;
        const char* text;
    } cases[] = {
        {"5", {"1", "3"}, -1, -1, "", -1, -1, "", "毎週: 月曜,水曜"},
        {"5", {"7"}, -1, -1, "", -1, -1, "", "毎週: 日曜"},
        {"6", {}, -1, 9, "5", -1, -1, "", "指定週: 最終金曜"},
        {"6", {}, -1, 2, "2", -1, -1, "", "指定週: 第2火曜"},
        {"7", {}, 99, -1, "", -1, -1, "", "毎月: 月末日"},
        {"7", {}, 15, -1, "", -1, -1, "", "毎月: 15日"},
        {"8", {}, -1, -1, "", 3, -1, "", "間隔日: 3日ごと"},
        {"8", {}, -1, -1, "", -1, -1, "", "間隔日: "},
        {"9", {}, -1, -1, "", -1, 2, "2", "間隔週: 2週ごと火曜"},
        {"10", {}, -1, -1, "", -1, -1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TZXTimePattern rule;
        rule.EntryKbn()->SetText(QString::fromLatin1(c.kind));
        rule.EntryWeekDays()->SetStrings(c.weekDays);
        // -1 in a row means the number is not set at all, so the rule keeps the state of a new
        // one; passing -1 on would test a different case. The text fields are set in each row,
        // even to an empty text.
        if (c.dayOfMonth >= 0)
            rule.EntryDayOfMonth()->SetNumber(c.dayOfMonth);
        if (c.nthWeek >= 0)
            rule.EntryNthWeek()->SetNumber(c.nthWeek);
        rule.EntryNthWeekDay()->SetText(QString::fromLatin1(c.nthWeekDay));
        if (c.dayInterval >= 0)
            rule.EntryDayInterval()->SetNumber(c.dayInterval);
        if (c.weekInterval >= 0)
            rule.EntryWeekInterval()->SetNumber(c.weekInterval);
        rule.EntryWeekIntervalDay()->SetText(QString::fromLatin1(c.weekIntervalDay));
        EXPECT_EQ(careschedule::RepeatDescription(rule), QString::fromUtf8(c.text));
    }
}

} // namespace
