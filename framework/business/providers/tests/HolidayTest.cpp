// The holiday master: holidays found by year, month and period at the boundaries,
// looked up by date, and saved a year at a time.

#include "framework/business/providers/ZBHoliday.h"
#include "framework/business/providers/tests/ProvidersFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace providerstest;

// Runs every test on each engine of the instantiation at the end, against a table that SetUp fills
// with six holidays: one in 2023, four in 2024 and one in 2025. The row counts the tests expect
// are worked out from these six, so a row added here changes them.
class HolidayTest : public zxtest::OnEngines<ProvidersHost> {
protected:
    void SetUp() override
    {
        ProvidersHost::SetUp();
        // A skip in the base SetUp only returns from that function; without this check the inserts
        // would still run.
        if (IsSkipped())
            return;
        // 2023/12/31 and 2025/01/01 lie just outside 2024, and 03/31 is the last day of its month,
        // so a filter that is one day off shows up in the results.
        const struct {
            const char* date;
            const char* name;
        } rows[] = {{"2023/12/31", "大晦日"}, {"2024/01/01", "元日"},   {"2024/03/20", "春分の日"},
                    {"2024/03/31", "年度末"}, {"2024/04/29", "昭和の日"}, {"2025/01/01", "元日"}};
        for (const auto& row : rows)
            host.run(QStringLiteral("insert into BASIC.休日マスタ (日付, 名称) values (to_date('%1', 'yyyy/mm/dd'), '%2')")
                         .arg(QString::fromUtf8(row.date), QString::fromUtf8(row.name)));
    }

    // Gives month/day in list order, without year or padding, so a comparison checks the order as
    // well as the rows: "12/31,1/1" is right for a period over the new year.
    static QString dates(const TZBHolidayViewList& list)
    {
        QStringList texts;
        for (int index = 0; index < list.HolidayList->Count(); ++index) {
            const TZBHoliday& holiday = *list.Holiday(index);
            texts << QStringLiteral("%1/%2").arg(holiday.HolidayMM->Number()).arg(holiday.HolidayDD->Number());
        }
        return texts.join(QLatin1Char(','));
    }

    bool saveYear(TZBHolidayViewList& list) { return inTransaction([&] { return list.SaveToDB(); }); }
};

TEST_P(HolidayTest, HolidaysAreSelectedByYearMonthAndPeriodWithInclusiveEnds)
{
    // The filters narrow each other: March 2024 gives 3/20 and 3/31, and with a period from 3/21
    // only 3/31 is left.
    const struct {
        const char* name;
        int year;            // 0: not set
        TDateTime month;     // 0: not set
        TDateTime from, to;  // 0: not set
        const char* expected;
    } cases[] = {
        {"a year", 2024, 0, 0, 0, "1/1,3/20,3/31,4/29"},
        {"a month by any of its days", 0, ymd(2024, 3, 15), 0, 0, "3/20,3/31"},
        {"a year and a month", 2024, ymd(2024, 3, 1), 0, 0, "3/20,3/31"},
        {"a month of another year", 2024, ymd(2023, 12, 31), 0, 0, ""},
        {"a period holds both ends", 0, 0, ymd(2024, 3, 20), ymd(2024, 4, 29), "3/20,3/31,4/29"},
        {"a period just inside both ends", 0, 0, ymd(2024, 3, 21), ymd(2024, 4, 28), "3/31"},
        {"a period across the new year", 0, 0, ymd(2023, 12, 31), ymd(2024, 1, 1), "12/31,1/1"},
        {"a period with one end only is no filter", 2025, 0, ymd(2024, 3, 21), 0, "1/1"},
        {"a month and a period", 0, ymd(2024, 3, 1), ymd(2024, 3, 21), ymd(2024, 12, 31), "3/31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case, so that no key set by the case before still filters.
        TZBHolidayViewList list;
        // A 0 leaves the key untouched instead of storing 0 in it, so the case runs with that
        // filter really unset.
        if (c.year != 0)
            list.CSeireki->SetNumber(c.year);
        if (c.month != 0)
            list.CMonthDate->SetDate(c.month);
        if (c.from != 0)
            list.CDateRange->FrDate()->SetDate(c.from);
        if (c.to != 0)
            list.CDateRange->ToDate()->SetDate(c.to);
        ASSERT_TRUE(list.LoadFromDB());
        EXPECT_EQ(dates(list), QString::fromUtf8(c.expected));
    }
}

TEST_P(HolidayTest, AHolidayIsFoundByItsDateOnly)
{
    TZBHolidayViewList list;
    // Only 2024 is loaded, although the table also holds 2023/12/31, one of the dates asked for
    // below.
    list.CSeireki->SetNumber(2024);
    ASSERT_TRUE(list.LoadFromDB());
    const struct {
        TDateTime date;
        const char* name;
    } cases[] = {{ymd(2024, 3, 19), ""},
                 {ymd(2024, 3, 20), "春分の日"},
                 {ymd(2024, 3, 20) + 0.75, "春分の日"},
                 {ymd(2024, 3, 21), ""},
                 {ymd(2023, 12, 31), ""},
                 {ymd(2024, 1, 1), "元日"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(rtl::toQDate(c.date).toString(Qt::ISODate).toStdString());
        // The date with 0.75 added is 18:00 of the same day; the time of day must not matter to
        // the lookup.
        EXPECT_EQ(list.GetHolidayName(c.date), QString::fromUtf8(c.name));
        EXPECT_EQ(list.IsHoliday(c.date), *c.name != '\0');
    }
}

TEST_P(HolidayTest, AYearIsSavedByReplacingItsRowsFromMonthAndDay)
{
    // The year as the screen has it: loaded, then its list entered anew.
    TZBHolidayViewList list;
    list.CSeireki->SetNumber(2025);
    ASSERT_TRUE(list.LoadFromDB());
    // Empties the list in memory only; the stored 2025/01/01 goes when the save replaces the year.
    list.HolidayList->Clear();
    auto* holiday = zx::zx_cast<TZBHoliday>(list.HolidayList->ZXAdd());
    // A date of another year and day, set before the month and day: the row must still be stored
    // as 2025/5/3, from the list's year and the two numbers.
    holiday->SetHolidayDate(ymd(2019, 1, 1));
    holiday->HolidayMM->SetNumber(5);
    holiday->HolidayDD->SetNumber(3);
    holiday->HolidayName->SetText(QStringLiteral("憲法記念日"));
    auto* second = zx::zx_cast<TZBHoliday>(list.HolidayList->ZXAdd());
    second->HolidayMM->SetNumber(12);
    second->HolidayDD->SetNumber(31);
    second->HolidayName->SetText(QStringLiteral("大晦日"));
    // The expected 5 is one deletion, two inserts and two reads by the guard, so a further holiday
    // in this list would raise it by one insert.
    const int failures = db::testing::expectAtomic(host.database(), [&] { return saveYear(list); });
    EXPECT_EQ(failures, 5) << "the year's deletion and two inserts; the guard's reads of the year before and at the commit";

    // A new list, so that the check sees what was stored and not what the saved list still holds.
    TZBHolidayViewList year;
    year.CSeireki->SetNumber(2025);
    ASSERT_TRUE(year.LoadFromDB());
    EXPECT_EQ(dates(year), QStringLiteral("5/3,12/31")) << "the month and day, not the pattern's date";
    EXPECT_EQ(year.GetHolidayName(ymd(2025, 5, 3)), QStringLiteral("憲法記念日"));
    // Six rows, less the one of 2025, plus the two entered.
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.休日マスタ")), 7) << "other years untouched";

    TZBHolidayViewList empty;
    empty.CSeireki->SetNumber(2024);
    ASSERT_TRUE(empty.LoadFromDB());
    empty.HolidayList->Clear();
    ASSERT_TRUE(saveYear(empty));
    empty.CSeireki->SetNumber(2024);
    ASSERT_TRUE(empty.LoadFromDB());
    EXPECT_EQ(empty.HolidayList->Count(), 0) << "an empty list leaves the year without holidays";
    // Seven rows less the four of 2024: 2023/12/31, 2025/5/3 and 2025/12/31 remain.
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.休日マスタ")), 3);
}

// A year read by one of its months is saved back over that month only: the year's other
// holidays stay.
TEST_P(HolidayTest, AMonthReadAndSavedKeepsTheYearsOtherHolidays)
{
    TZBHolidayViewList march;
    march.CSeireki->SetNumber(2024);
    march.CMonthDate->SetDate(ymd(2024, 3, 1));
    ASSERT_TRUE(march.LoadFromDB());
    // Asserted, because the deletion by index below relies on 3/31 being the second entry.
    ASSERT_EQ(dates(march), QStringLiteral("3/20,3/31"));
    march.HolidayList->Delete(1);
    ASSERT_TRUE(saveYear(march));

    // Read back without the month key, so that the holidays outside March are seen too.
    TZBHolidayViewList year;
    year.CSeireki->SetNumber(2024);
    ASSERT_TRUE(year.LoadFromDB());
    EXPECT_EQ(dates(year), QStringLiteral("1/1,3/20,4/29")) << "only March's removed day is gone";
}

TEST_P(HolidayTest, ADayThatIsNoDateOfTheYearEndsTheSaveAndTheOldRowsStay)
{
    TZBHolidayViewList list;
    list.CSeireki->SetNumber(2025);
    ASSERT_TRUE(list.LoadFromDB());
    list.HolidayList->Clear();
    auto* holiday = zx::zx_cast<TZBHoliday>(list.HolidayList->ZXAdd());
    // February 29 exists in 2024 but not in 2025, so the day is wrong only together with the
    // list's year.
    holiday->HolidayMM->SetNumber(2);
    holiday->HolidayDD->SetNumber(29);
    // Drops earlier messages, so that the single one expected below comes from this save.
    host.messages().clear();
    EXPECT_FALSE(saveYear(list));
    // The one row is the 2025/01/01 from SetUp: the failed save must not leave the year emptied.
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.休日マスタ where to_char(日付, 'yyyy') = '2025'")), 1);
    // Asserted, since front() on an empty container is undefined.
    ASSERT_EQ(host.messages().messages().size(), 1u) << "the failure is told";
    EXPECT_EQ(host.messages().messages().front().text, QStringLiteral("日付の引数が正しくありません（2025/2/29）"));

    TZBHolidayViewList noYear;
    EXPECT_FALSE(saveYear(noYear)) << "a year must be given";
    // All six rows from SetUp are still there after both refused saves.
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.休日マスタ")), 6);
}

INSTANTIATE_TEST_SUITE_P(Engines, HolidayTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
