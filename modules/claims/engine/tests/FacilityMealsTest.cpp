// The meal lines of a facility's days and the programmes that pay the standard meal charge.

#include "modules/claims/engine/FacilityMeals.h"

#include <gtest/gtest.h>

namespace {

TEST(FacilityMeals, RunsOfEqualCodeAndUnitsMerged)
{
    // In day order: a unit value that changed in the month makes a line of its own.
    const auto lines = fMergeSyokuji({{QStringLiteral("501112"), QStringLiteral("特別"), 2300},
                                      {QStringLiteral("501111"), QStringLiteral("基本"), 2120},
                                      {QStringLiteral("501112"), QStringLiteral("特別"), 2300},
                                      {QStringLiteral("501111"), QStringLiteral("基本"), 2150},
                                      {QStringLiteral("501111"), QStringLiteral("基本"), 2120}});
    ASSERT_EQ(lines.size(), 3u);
    const std::tuple<const char*, const char*, const char*, const char*> expected[] = {
        {"501111", "2120", "2", "4240"}, {"501111", "2150", "1", "2150"}, {"501112", "2300", "2", "4600"}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& [code, units, days, serviceUnits] = expected[i];
        EXPECT_EQ(lines[i]->ServiceCode, QLatin1String(code)) << i;
        EXPECT_EQ(lines[i]->Tensu, QLatin1String(units)) << i;
        EXPECT_EQ(lines[i]->Nissu, QLatin1String(days)) << i;
        EXPECT_EQ(lines[i]->ServiceTensu, QLatin1String(serviceUnits)) << i;
    }
    EXPECT_TRUE(fMergeSyokuji({}).empty());
}

TEST(FacilityMeals, ProgrammesThatPayTheStandardCharge)
{
    for (int law : {10, 11, 21, 56, 57})
        EXPECT_FALSE(isSyokujiKohi(100, law)) << law;
    EXPECT_TRUE(isSyokujiKohi(100, 12));
    EXPECT_TRUE(isSyokujiKohi(1, 25));
    EXPECT_FALSE(isSyokujiKohi(0, 12));
}

} // namespace
