// The date routines: month bounds, weekdays, ages and periods, closing-day
// periods, era texts and the era list of the era master.

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXRoutine.h"
#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A TDateTime counts days, so this value is midnight and the tests add a fraction for the time of
// day: + 0.75 is 18:00, + 0.5 is noon.
TDateTime date(int year, int month, int day)
{
    return rtl::encodeDate(year, month, day);
}

// Shows the calendar day alone. A time of day left in a result is invisible in this text, so a
// check that needs midnight compares the TDateTime values themselves.
QString text(TDateTime value)
{
    return rtl::formatDateTime(u"yyyy/mm/dd", value);
}

// GoogleTest builds a new fixture for each test, so nothing a routine keeps reaches the next test.
class RoutineDatesTest : public ::testing::Test {
protected:
    TZXRoutine routine;
};

TEST_F(RoutineDatesTest, MonthBoundsAtLeapYearsAndYearEnds)
{
    struct Case {
        TDateTime day;
        const char* first;
        const char* last;
        int length;
    };
    // 2000 is a leap year because 400 divides it; 1900 is none because 100 divides it and 400 does
    // not. The days with a fraction must give the same bounds as their midnight.
    const Case cases[] = {
        {date(2024, 2, 10), "2024/02/01", "2024/02/29", 29},
        {date(2024, 2, 29) + 0.75, "2024/02/01", "2024/02/29", 29},
        {date(2023, 2, 28), "2023/02/01", "2023/02/28", 28},
        {date(2000, 2, 1), "2000/02/01", "2000/02/29", 29},
        {date(1900, 2, 15), "1900/02/01", "1900/02/28", 28},
        {date(2024, 12, 31) + 0.5, "2024/12/01", "2024/12/31", 31},
        {date(2025, 1, 1), "2025/01/01", "2025/01/31", 31},
        {date(2024, 4, 30), "2024/04/01", "2024/04/30", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.day).toStdString());
        EXPECT_EQ(text(routine.DGetFirstDate(c.day)), QString::fromLatin1(c.first));
        // Compared as a value, unlike the first day above: 2024/02/29 18:00 must give 2024/02/29
        // 00:00, with no time carried over.
        EXPECT_EQ(routine.DGetLastDate(c.day), rtl::parseDate(QString::fromLatin1(c.last))) << "at midnight";
        EXPECT_EQ(routine.DGetEndOfMonth(c.day), c.length);
    }
    EXPECT_EQ(routine.DGetDay(date(2024, 2, 29) + 0.9), 29);
    EXPECT_EQ(routine.DGetMonth(date(2024, 12, 31)), 12);
    // 0.99 of a day is 23:45 on 31 December. The number is year * 100 + month, so rounding up to
    // the next day would show as 202501.
    EXPECT_EQ(routine.DGetYYYYMM(date(2024, 12, 31) + 0.99), 202412);
    EXPECT_EQ(routine.DGetYYYY(date(2025, 1, 1)), 2025);
    EXPECT_EQ(routine.DGetYYYYMMDD(date(2024, 2, 29)), 20240229);
}

TEST_F(RoutineDatesTest, SettingADayKeepsItWithinTheMonthAndTellsTheCaller)
{
    // The day is passed by reference and comes back as the day really used, so it is set again
    // before each call. Here 31 does not exist in April: the result is 30 April and the variable
    // then holds 30.
    int day = 31;
    EXPECT_EQ(routine.DSetDate(date(2024, 4, 10), day), date(2024, 4, 30));
    EXPECT_EQ(day, 30);
    day = 30;
    EXPECT_EQ(routine.DSetDate(date(2024, 2, 1), day), date(2024, 2, 29));
    EXPECT_EQ(day, 29);
    day = 29;
    EXPECT_EQ(routine.DSetDate(date(2023, 2, 1), day), date(2023, 2, 28));
    EXPECT_EQ(day, 28);
    // The lower end is held too: 0 is raised to 1, not carried back into April.
    day = 0;
    EXPECT_EQ(routine.DSetDate(date(2024, 5, 20), day), date(2024, 5, 1));
    EXPECT_EQ(day, 1);
    day = 15;
    EXPECT_EQ(routine.DSetDate(date(2024, 5, 20) + 0.5, day), date(2024, 5, 15)) << "the time of day goes";
}

TEST_F(RoutineDatesTest, WeekdaysCountFromMondayAndTheNextOneIsAlwaysLater)
{
    EXPECT_EQ(routine.DGetWeekDay(date(2024, 4, 1)), wdMon);
    EXPECT_EQ(routine.DGetWeekDay(date(2024, 3, 31)), wdSun);
    EXPECT_EQ(routine.DGetWeekDay(date(2024, 3, 30)), wdSat);
    EXPECT_EQ(routine.DGetFirstWeekDay(date(2024, 2, 29)), wdThu); // 2024-02-01

    // The given day itself never counts: from Monday 1 April the next Monday is 8 April, a full
    // week on. Another weekday is one to six days ahead, as Sunday 7 April is.
    EXPECT_EQ(routine.DGetNextWeekDay(wdMon, date(2024, 4, 1)), date(2024, 4, 8));
    EXPECT_EQ(routine.DGetNextWeekDay(wdSun, date(2024, 4, 1)), date(2024, 4, 7));
    EXPECT_EQ(routine.DGetNextWeekDay(wdTue, date(2024, 4, 1)), date(2024, 4, 2));
    EXPECT_EQ(routine.DGetNextWeekDay(wdMon, date(2024, 12, 31)), date(2025, 1, 6));
}

TEST_F(RoutineDatesTest, MonthRangeCountsTheWholeLastDay)
{
    // Both days must lie in one calendar month. An upper bound at midnight of 30 April would
    // wrongly leave out 18:00 on that day.
    const TDateTime april = date(2024, 4, 15);
    EXPECT_TRUE(routine.DInMonthRange(april, date(2024, 4, 1)));
    EXPECT_TRUE(routine.DInMonthRange(april, date(2024, 4, 30)));
    EXPECT_TRUE(routine.DInMonthRange(april, date(2024, 4, 30) + 0.75)) << "evening of the last day";
    EXPECT_FALSE(routine.DInMonthRange(april, date(2024, 5, 1)));
    EXPECT_FALSE(routine.DInMonthRange(april, date(2024, 3, 31) + 0.99));
}

TEST_F(RoutineDatesTest, DayCountsIncludeBothEnds)
{
    // The count is the difference of the calendar days plus one, with the times ignored. From noon
    // on 31 December to midnight of 1 January only half a day passes, yet two days are touched.
    EXPECT_EQ(routine.DGetDayCnt(date(2024, 4, 1), date(2024, 4, 1) + 0.9), 1);
    EXPECT_EQ(routine.DGetDayCnt(date(2023, 12, 31) + 0.5, date(2024, 1, 1)), 2);
    EXPECT_EQ(routine.DGetDayCnt(date(2024, 2, 1), date(2024, 2, 29)), 29);
    EXPECT_EQ(routine.DGetDayCnt(date(2023, 2, 1), date(2023, 3, 1)), 29);
}

TEST_F(RoutineDatesTest, AgesAreCompletedOnTheBirthday)
{
    struct Case {
        TDateTime birth;
        TDateTime at;
        int age;
    };
    // The age is the difference of the years, less one while the birthday is still to come: 2024 -
    // 1940 = 84, but 83 on 31 March. It changes on the birthday and not on the day before, so a
    // birth on 2 April still gives 83 on 1 April. A birth on 29 February completes its year on 1
    // March where the year has no such day.
    const Case cases[] = {
        {date(1940, 4, 1), date(2024, 4, 1), 84},
        {date(1940, 4, 1), date(2024, 3, 31), 83},
        {date(1940, 4, 2), date(2024, 4, 1), 83},
        {date(1940, 12, 31), date(2025, 1, 1), 84},
        {date(1944, 2, 29), date(2023, 2, 28), 78}, // no 29 February that year
        {date(1944, 2, 29), date(2023, 3, 1), 79},
        {date(1944, 2, 29), date(2024, 2, 29), 80},
    };
    for (const Case& c : cases)
        EXPECT_EQ(routine.DGetAge(c.birth, c.at), c.age) << text(c.birth).toStdString() << " at " << text(c.at).toStdString();
}

TEST_F(RoutineDatesTest, PeriodsInDaysMonthsAndYears)
{
    // Unlike DGetDayCnt, this difference leaves one end out: 28 February to 1 March 2024 is 2,
    // where the count of days would be 3. The time of day is ignored.
    EXPECT_EQ(routine.DGetDateDiff(ddD, date(2024, 2, 28) + 0.9, date(2024, 3, 1)), 2);
    // Months are counted by the calendar month alone, not by the days passed: 31 December to 1
    // January is already 1. An earlier end gives a negative number, as March 2024 back to November
    // 2023 gives -4.
    EXPECT_EQ(routine.DGetDateDiff(ddM, date(2024, 1, 31), date(2024, 3, 1)), 2);
    EXPECT_EQ(routine.DGetDateDiff(ddM, date(2024, 12, 31), date(2025, 1, 1)), 1);
    EXPECT_EQ(routine.DGetDateDiff(ddM, date(2024, 3, 1), date(2023, 11, 30)), -4);
    // Years are complete years with the last day included: 1 April to 31 March is a full one, and
    // a start on 2 April falls a day short.
    EXPECT_EQ(routine.DGetDateDiff(ddY, date(2000, 4, 1), date(2001, 3, 31)), 1);
    EXPECT_EQ(routine.DGetDateDiff(ddY, date(2000, 4, 2), date(2001, 3, 31)), 0);

    struct Case {
        TDateTime from;
        TDateTime to;
        int years, months, days;
        const char* elapsed;
    };
    // Each row splits one period, last day included, into full years, the months left over and the
    // days left over. For 2020/04/01 to 2023/06/15, three years end on 31 March 2023, two months
    // on 31 May, and 15 days remain. In the row from 20 November to 5 February the days are 11
    // (the 20th to the 30th of November) + 5 = 16, although January, where they really begin, has
    // 31 days.
    const Case cases[] = {
        {date(2020, 4, 1), date(2023, 6, 15), 3, 2, 15, "3年・2ヶ月・15日"},
        {date(2020, 2, 1), date(2021, 1, 31), 1, 0, 0, "1年"},
        {date(2024, 4, 15), date(2024, 5, 14), 0, 1, 0, "1ヶ月"},
        {date(2024, 1, 10), date(2024, 1, 20), 0, 0, 11, "11日"},
        // Days beyond the months count the length of the starting month.
        {date(2024, 11, 20), date(2025, 2, 5), 0, 2, 16, "2ヶ月・16日"},
        {date(2024, 2, 1), date(2024, 2, 29), 0, 1, 0, "1ヶ月"},
        // The same month a year later, ended before the day it started on.
        {date(2020, 4, 15), date(2021, 4, 10), 0, 11, 26, "11ヶ月・26日"},
        {date(2024, 4, 15), date(2024, 4, 14), 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.from).toStdString() + " - " + text(c.to).toStdString());
        EXPECT_EQ(routine.DGetDateDiff(ddY, c.from, c.to), c.years);
        EXPECT_EQ(routine.DGetDateDiff(ddYM, c.from, c.to), c.months);
        EXPECT_EQ(routine.DGetDateDiff(ddYMD, c.from, c.to), c.days);
        // A part that is zero is left out together with its separator, so a full year reads 1年
        // alone and a period that ends before it starts gives an empty text.
        EXPECT_EQ(routine.DKeikaKikanString(c.from, c.to, QStringLiteral("・")), QString::fromUtf8(c.elapsed));
    }
}

TEST_F(RoutineDatesTest, ClosingDayPeriodsAtMonthAndYearEnds)
{
    struct Case {
        int month;
        int closingDay;
        const char* endingFrom;  // the period ending on the closing day
        const char* endingTo;
        const char* startingFrom; // the period starting after it
        const char* startingTo;
    };
    // For closing day 20 in April 2021 the ending period runs from the day after the March closing
    // to 20 April, and the starting one from 21 April to the May closing. Closing day 99 stands
    // for the end of the month and gives the calendar month for both. With 30 in March 2021,
    // February closes on its 28th, so the ending period starts on 1 March.
    const Case cases[] = {
        {202104, 99, "2021/04/01", "2021/04/30", "2021/04/01", "2021/04/30"},
        {202104, 20, "2021/03/21", "2021/04/20", "2021/04/21", "2021/05/20"},
        {202101, 20, "2020/12/21", "2021/01/20", "2021/01/21", "2021/02/20"},
        {202112, 25, "2021/11/26", "2021/12/25", "2021/12/26", "2022/01/25"},
        // A closing day beyond the other month's length is lowered for that month only.
        {202103, 30, "2021/03/01", "2021/03/30", "2021/03/31", "2021/04/30"},
        {202101, 30, "2020/12/31", "2021/01/30", "2021/01/31", "2021/02/28"},
        {202401, 30, "2023/12/31", "2024/01/30", "2024/01/31", "2024/02/29"},
        {202402, 29, "2024/01/30", "2024/02/29", "2024/03/01", "2024/03/29"},
        // A month shorter than the closing day is the calendar month.
        {202402, 30, "2024/02/01", "2024/02/29", "2024/02/01", "2024/02/29"},
        {202302, 29, "2023/02/01", "2023/02/28", "2023/02/01", "2023/02/28"},
        {202104, 31, "2021/04/01", "2021/04/30", "2021/04/01", "2021/04/30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + " closing " + std::to_string(c.closingDay));
        TDateTime from = 0;
        TDateTime to = 0;
        routine.DGetSimeKikan(c.month, c.closingDay, from, to);
        EXPECT_EQ(text(from), QString::fromLatin1(c.endingFrom));
        EXPECT_EQ(text(to), QString::fromLatin1(c.endingTo));
        routine.DGetSimeKikanEx(c.month, c.closingDay, from, to);
        EXPECT_EQ(text(from), QString::fromLatin1(c.startingFrom));
        EXPECT_EQ(text(to), QString::fromLatin1(c.startingTo));
        // Here the variable still holds the end that DGetSimeKikanEx set, so these two checks must
        // stay after that call and not after DGetSimeKikan.
        EXPECT_EQ(routine.DGetSimeToDateEx(c.month, c.closingDay), to);
        // Both ends belong to the period: 21 April to 20 May is a difference of 29 and a length of
        // 30.
        EXPECT_EQ(routine.DGetSimeDayCntEx(c.month, c.closingDay), static_cast<int>(to - from) + 1);
    }
    // The same closing day gives another length in a leap year: 31 January to 28 February is 29
    // days, to 29 February 30.
    EXPECT_EQ(routine.DGetSimeDayCntEx(202101, 30), 29);
    EXPECT_EQ(routine.DGetSimeDayCntEx(202401, 30), 30);

    TDateTime from = 0;
    TDateTime to = 0;
    // An impossible month is refused with an exception, also with closing day 99, where no day has
    // to be worked out.
    EXPECT_THROW(routine.DGetSimeKikan(202113, 20, from, to), zx::ConversionError);
    EXPECT_THROW(routine.DGetSimeKikanEx(0, 99, from, to), zx::ConversionError);
}

TEST_F(RoutineDatesTest, EraTextsAroundEraChanges)
{
    struct Case {
        TDateTime day;
        const char* padded;  // the forms' fixed-width text
        const char* plain;   // gge"年"m"月"d"日"
    };
    // The rows stand on both sides of each change of era. The era year is the calendar year less
    // the year the era began, plus one: 1989 - 1926 + 1 = 64 on 7 January, and the next day is
    // year 1 of the new era.
    const Case cases[] = {
        {date(1912, 7, 29), "明治45年07月29日", "明治45年7月29日"},
        {date(1912, 7, 30), "大正01年07月30日", "大正1年7月30日"},
        {date(1926, 12, 24), "大正15年12月24日", "大正15年12月24日"},
        {date(1926, 12, 25), "昭和01年12月25日", "昭和1年12月25日"},
        {date(1989, 1, 7), "昭和64年01月07日", "昭和64年1月7日"},
        {date(1989, 1, 8), "平成01年01月08日", "平成1年1月8日"},
        {date(2019, 4, 30) + 0.99, "平成31年04月30日", "平成31年4月30日"},
        {date(2019, 5, 1), "令和01年05月01日", "令和1年5月1日"},
        {date(2023, 4, 1), "令和05年04月01日", "令和5年4月1日"},
    };
    for (const Case& c : cases) {
        const QString padded = fGetWarekiDateText(c.day);
        EXPECT_EQ(padded, QString::fromUtf8(c.padded));
        EXPECT_EQ(routine.DWarekiString(c.day), QString::fromUtf8(c.plain));
        // The forms cut the era name, year, month and day by byte positions.
        EXPECT_EQ(rtl::midBytes(padded, 1, 4) + rtl::midBytes(padded, 5, 2) + rtl::midBytes(padded, 9, 2)
                      + rtl::midBytes(padded, 13, 2),
                  QString::fromUtf8(c.padded).remove(u'年').remove(u'月').remove(u'日'));
    }
    EXPECT_EQ(fGetWarekiDateText(date(1867, 12, 31)), QString()) << "before the first era";
    EXPECT_EQ(routine.DWarekiMonthString(date(2019, 5, 31)), QStringLiteral("令和1年5月"));
}

TEST_F(RoutineDatesTest, DateTextsInTheFixedAndTheConfiguredForms)
{
    EXPECT_EQ(routine.DDateToStr(date(2024, 4, 1) + 0.5), QStringLiteral("2024/04/01"));
    EXPECT_EQ(routine.DStrToDate(QStringLiteral("2024/2/29")), date(2024, 2, 29));
    // A day that does not exist is an error; it does not roll over to 1 March.
    EXPECT_THROW(routine.DStrToDate(QStringLiteral("2023/2/29")), zx::ConversionError);
    EXPECT_THROW(routine.DStrToDate(QStringLiteral("令和6年")), zx::ConversionError);
    // The quoted parts are taken as they stand, and aaa gives the short name of the weekday.
    EXPECT_EQ(routine.DFormatString(date(2024, 4, 1), QStringLiteral("yyyy\"年\"m\"月\"d\"日(\"aaa\")\"")),
              QStringLiteral("2024年4月1日(月)"));
    // The expected text is built from the configured format, so the check holds whatever that
    // format is.
    EXPECT_EQ(routine.DWarekiShortString(date(2024, 4, 1)), routine.DFormatString(date(2024, 4, 1), ZXC().DShortDateFormat()));
    EXPECT_EQ(routine.DWeekDayShortString(date(2024, 4, 1)), QStringLiteral("1(月)"));
    // Only the minutes are padded to two digits; the hours are not.
    EXPECT_EQ(routine.TMinToTimeText(90), QStringLiteral("1:30"));
    EXPECT_EQ(routine.TMinToTimeText(5), QStringLiteral("0:05"));
    EXPECT_EQ(routine.TMinToTimeText(600), QStringLiteral("10:00"));
}

// ---- the era master ---------------------------------------------------------------------

class EraMasterTest : public db::testing::EngineTest {
protected:
    // Runs on a query of its own, so the one a test hands to the routine is touched by the routine
    // alone.
    void run(const QString& sql)
    {
        db::Query query(database());
        query.setSql(sql);
        query.execute();
    }
    // Called by the tests that need the table and not in the set-up, because one test depends on
    // its absence.
    void createMaster()
    {
        run(QStringLiteral("create table BASIC.元号マスタ (名称 varchar2(10 char) not null, 開始年月日 date not null)"));
    }
    void addEra(const char* name, const char* firstDay)
    {
        // to_date gets no format here, so the day must be written in the form the connection reads
        // by default; the callers pass yyyy/mm/dd.
        run(QStringLiteral("insert into BASIC.元号マスタ (名称, 開始年月日) values ('%1', to_date('%2'))")
                .arg(QString::fromUtf8(name), QString::fromLatin1(firstDay)));
    }

    TZXRoutine routine;
};

TEST_P(EraMasterTest, EraNamesComeNewestFirstAndAreKept)
{
    createMaster();
    // The eras go in out of order, so the order of the result can only come from their first days.
    addEra("明治", "1868/01/01");
    addEra("令和", "2019/05/01");
    addEra("昭和", "1926/12/25");
    addEra("平成", "1989/01/08");
    addEra("大正", "1912/07/30");

    db::Query query(database());
    EXPECT_EQ(routine.DGetGengoCommaText(query), QStringLiteral("令和,平成,昭和,大正,明治"));
    // The query belongs to the caller and comes back closed.
    EXPECT_FALSE(query.isActive());

    // With the row gone, a second read would lose 令和; the unchanged text shows that the first
    // result was kept.
    run(QStringLiteral("delete from BASIC.元号マスタ where 名称 = '令和'"));
    EXPECT_EQ(routine.DGetGengoCommaText(query), QStringLiteral("令和,平成,昭和,大正,明治")) << "read once";
}

TEST_P(EraMasterTest, AMasterThatCannotBeReadGivesTheFiveErasWithTheCurrentOne)
{
    // The table was not created, so the read fails. The caller gets the built-in list instead of
    // an exception, and the query is closed here too.
    db::Query query(database());
    EXPECT_EQ(routine.DGetGengoCommaText(query), QStringLiteral("令和,平成,昭和,大正,明治"));
    EXPECT_FALSE(query.isActive());
}

TEST_P(EraMasterTest, AnEmptyMasterIsReadAgainNextTime)
{
    createMaster();
    db::Query query(database());
    // An empty table is no failed read: the result is empty, without the built-in list, and it is
    // not kept, so the era added next is found.
    EXPECT_EQ(routine.DGetGengoCommaText(query), QString());
    addEra("令和", "2019/05/01");
    EXPECT_EQ(routine.DGetGengoCommaText(query), QStringLiteral("令和"));
}

// The TEST_P bodies run only through this line, once for each engine it lists.
INSTANTIATE_TEST_SUITE_P(Engines, EraMasterTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
