#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

using namespace rtl;

TEST(DateTime, CountsDaysFromTheEpoch)
{
    EXPECT_DOUBLE_EQ(encodeDate(1899, 12, 30), 0.0);
    EXPECT_DOUBLE_EQ(encodeDate(1900, 1, 1), 2.0);
    EXPECT_DOUBLE_EQ(encodeDate(2024, 2, 29), 45351.0);
    EXPECT_DOUBLE_EQ(encodeDate(1899, 12, 29), -1.0);
}

TEST(DateTime, RoundTripsDateAndTimeToTheMillisecond)
{
    const TDateTime value = encodeDateTime(2019, 4, 30, 23, 59, 59, 999);
    int y, m, d, hh, mm, ss, ms;
    decodeDate(value, y, m, d);
    decodeTime(value, hh, mm, ss, ms);
    EXPECT_EQ((std::array{y, m, d, hh, mm, ss, ms}), (std::array{2019, 4, 30, 23, 59, 59, 999}));
    EXPECT_EQ(toQDateTime(value), QDateTime(QDate(2019, 4, 30), QTime(23, 59, 59, 999)));
}

TEST(DateTime, NegativeValuesCountTheTimeForwards)
{
    const TDateTime value = -1.25; // 1899-12-29 06:00
    EXPECT_EQ(toQDateTime(value), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_DOUBLE_EQ(fromQDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), value);
}
