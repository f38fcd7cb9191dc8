/*
 * Checks the conversion between calendar dates and Japanese era dates in both directions, and the
 * lookup of eras by name, letter and number. A parameterized test runs over each change of era,
 * taking the last day of the old one and the first day of the new. The other tests cover the ends
 * of the era list, days that do not exist and years near the limits of int.
 */
#include "platform/rtl/JapaneseEra.h"

#include <gtest/gtest.h>

#include <limits>

using namespace rtl;

namespace {

// firstDay must be the day after lastDayOfPrevious, and previousYear is the old era's year on its
// last day. That is the calendar year minus the era's first year plus 1: 1989 - 1926 + 1 = 64 for
// 昭和.
struct EraBoundary {
    QDate lastDayOfPrevious;
    const char* previousEra;
    int previousYear;
    QDate firstDay;
    const char* era;
};

class EraBoundaries : public testing::TestWithParam<EraBoundary> {};

} // namespace

TEST_P(EraBoundaries, LastDayBelongsToTheOldEraAndFirstDayToTheNew)
{
    const EraBoundary& b = GetParam();
    const auto before = toEraDate(b.lastDayOfPrevious);
    // ASSERT ends the test here, since the next lines dereference the result.
    ASSERT_TRUE(before);
    EXPECT_EQ(before->era->name, QString::fromUtf8(b.previousEra));
    EXPECT_EQ(before->year, b.previousYear);

    const auto after = toEraDate(b.firstDay);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->era->name, QString::fromUtf8(b.era));
    // Year 1 starts on the era's first day, not on 1 January.
    EXPECT_EQ(after->year, 1);
    EXPECT_EQ(after->month, b.firstDay.month());
    EXPECT_EQ(after->day, b.firstDay.day());

    // Entering the same days back: the old era ends where the new one starts.
    const JapaneseEra* previous = eraByName(QString::fromUtf8(b.previousEra));
    const JapaneseEra* next = eraByName(QString::fromUtf8(b.era));
    ASSERT_TRUE(previous && next);
    EXPECT_EQ(fromEraDate(*previous, b.previousYear, b.lastDayOfPrevious.month(), b.lastDayOfPrevious.day()),
              b.lastDayOfPrevious);
    // The old era's year does not run on past the change: 平成31 with 1 May is no date, although
    // 平成31 with 30 April is.
    EXPECT_EQ(fromEraDate(*previous, b.previousYear, b.firstDay.month(), b.firstDay.day()), std::nullopt);
    EXPECT_EQ(fromEraDate(*next, 1, b.firstDay.month(), b.firstDay.day()), b.firstDay);
    // The same calendar year before the change does not belong to the new era: 令和1 with 30 April
    // is no date.
    EXPECT_EQ(fromEraDate(*next, 1, b.lastDayOfPrevious.month(), b.lastDayOfPrevious.day()), std::nullopt);
}

// One row for each change between neighbouring eras, so five eras need four rows. A new era needs
// a row here as well as new values in the list test below.
INSTANTIATE_TEST_SUITE_P(
    AllEras, EraBoundaries,
    testing::Values(EraBoundary{QDate(1912, 7, 29), "明治", 45, QDate(1912, 7, 30), "大正"},
                    EraBoundary{QDate(1926, 12, 24), "大正", 15, QDate(1926, 12, 25), "昭和"},
                    EraBoundary{QDate(1989, 1, 7), "昭和", 64, QDate(1989, 1, 8), "平成"},
                    EraBoundary{QDate(2019, 4, 30), "平成", 31, QDate(2019, 5, 1), "令和"}));

TEST(JapaneseEra, ListsTheFiveErasOldestFirst)
{
    const auto& eras = japaneseEras();
    // The size is asserted first because front and back need a list that is not empty.
    ASSERT_EQ(eras.size(), 5u);
    QString letters;
    for (const auto& era : eras)
        letters += era.letter;
    EXPECT_EQ(letters, "MTSHR");
    EXPECT_EQ(eras.front().firstDay, QDate(1868, 1, 1));
    EXPECT_EQ(eras.back().name, "令和");
    EXPECT_EQ(eras.back().shortName, "令");
}

TEST(JapaneseEra, NothingBeforeMeijiNorForInvalidDates)
{
    EXPECT_EQ(eraOf(QDate(1867, 12, 31)), nullptr);
    EXPECT_EQ(toEraDate(QDate(1867, 12, 31)), std::nullopt);
    // A default-constructed QDate is invalid and must give null rather than the oldest or newest
    // era.
    EXPECT_EQ(eraOf(QDate()), nullptr);
    const auto meiji1 = toEraDate(QDate(1868, 1, 1));
    ASSERT_TRUE(meiji1);
    EXPECT_EQ(meiji1->era->letter, 'M');
    EXPECT_EQ(meiji1->year, 1);
}

TEST(JapaneseEra, TheCurrentEraHasNoEnd)
{
    const auto date = toEraDate(QDate(2100, 12, 31));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->era->letter, 'R');
    // 2100 - 2019 + 1 = 82.
    EXPECT_EQ(date->year, 82);
}

TEST(JapaneseEra, RejectsDaysThatDoNotExist)
{
    const JapaneseEra& heisei = *eraByName("平成");
    // 平成12 is 1989 + 11 = 2000, a leap year; 平成11 is 1999, so 29 February is refused there.
    EXPECT_EQ(fromEraDate(heisei, 12, 2, 29), QDate(2000, 2, 29));
    EXPECT_EQ(fromEraDate(heisei, 11, 2, 29), std::nullopt);
    // Era years count from 1, so year 0 does not stand for the year before the era.
    EXPECT_EQ(fromEraDate(heisei, 0, 4, 1), std::nullopt);
    EXPECT_EQ(fromEraDate(heisei, 5, 13, 1), std::nullopt);
    EXPECT_EQ(fromEraDate(heisei, 5, 4, 31), std::nullopt);
}

TEST(JapaneseEra, YearsPastTheCalendarAreNoDate)
{
    const JapaneseEra& reiwa = *eraByName("令和");
    EXPECT_EQ(fromEraDate(reiwa, 100, 5, 1), QDate(2118, 5, 1));
    // 2019 plus this year minus 1 does not fit an int, so the sum must be checked before it is
    // used as a calendar year.
    EXPECT_EQ(fromEraDate(reiwa, std::numeric_limits<int>::max(), 1, 1), std::nullopt);
    // The last year the calendar counts, and the first beyond it.
    EXPECT_EQ(fromEraDate(reiwa, std::numeric_limits<int>::max() - 2018, 12, 31),
              QDate(std::numeric_limits<int>::max(), 12, 31));
    // 2018 + (max - 2017) is max + 1, one more than an int holds.
    EXPECT_EQ(fromEraDate(reiwa, std::numeric_limits<int>::max() - 2017, 1, 1), std::nullopt);
    EXPECT_EQ(fromEraDate(reiwa, std::numeric_limits<int>::min(), 1, 1), std::nullopt);
}

TEST(JapaneseEra, FindsErasByNameShortNameOrLetter)
{
    // The letter matches in either case. The match is otherwise on the whole key, so "平成 " with a
    // trailing blank finds nothing.
    for (const char* key : {"平成", "平", "H", "h"}) {
        const JapaneseEra* era = eraByName(QString::fromUtf8(key));
        ASSERT_NE(era, nullptr) << key;
        EXPECT_EQ(era->firstDay, QDate(1989, 1, 8)) << key;
    }
    EXPECT_EQ(eraByName("X"), nullptr);
    EXPECT_EQ(eraByName(""), nullptr);
    EXPECT_EQ(eraByName("平成 "), nullptr);
}

TEST(JapaneseEra, NumbersErasOneToFiveOldestFirst)
{
    EXPECT_EQ(eraNumber(*eraByName("明治")), 1);
    EXPECT_EQ(eraNumber(*eraByName("令和")), 5);
    EXPECT_EQ(eraByNumber(3)->name, "昭和");
    // Numbers outside 1 to 5 give null, so a caller must check before dereferencing.
    EXPECT_EQ(eraByNumber(0), nullptr);
    EXPECT_EQ(eraByNumber(6), nullptr);
    // A copy lies outside the list, so the number and the era's end must be found from its
    // contents, not from its address.
    const JapaneseEra copy = *eraByName("平成");
    EXPECT_EQ(eraNumber(copy), 4);
    EXPECT_EQ(fromEraDate(copy, 1, 1, 8), QDate(1989, 1, 8));
}
