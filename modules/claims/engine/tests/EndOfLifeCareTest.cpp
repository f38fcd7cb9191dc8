// The days of the end-of-life care addition by tier and when the addition applies.

#include "modules/claims/engine/EndOfLifeCare.h"

#include <gtest/gtest.h>

namespace {

rtl::TDateTime d(int y, int m, int day)
{
    return rtl::encodeDate(y, m, day);
}

TMitoriInfo died(rtl::TDateTime start, rtl::TDateTime death)
{
    TMitoriInfo info;
    info.Santei = true;
    info.KaisiDate = start;
    info.SiboDate = death;
    return info;
}

struct DaysCase {
    const char* name;
    rtl::TDateTime start;
    rtl::TDateTime exit;
    rtl::TDateTime death;
    int earlier;  // the 3rd to the 29th day before the death
    int twoDays;  // the two days before
    int dayOf;    // the day of death
};

TEST(EndOfLifeDays, ByTier)
{
    const DaysCase cases[] = {
        {"DeathAndExitOnTheTenth", d(2024, 4, 1), d(2024, 4, 10), d(2024, 4, 10), 7, 2, 1},
        // The 12th of March to the 10th of April is the window: from the 20th of March on.
        {"StartInThePreviousMonth", d(2024, 3, 20), d(2024, 4, 10), d(2024, 4, 10), 19, 2, 1},
        {"StartBeforeTheWindow", d(2024, 1, 1), d(2024, 4, 10), d(2024, 4, 10), 27, 2, 1},
        // Out on the 8th: the 9th and the day of death are not the facility's.
        {"ExitBeforeTheDeath", d(2024, 4, 1), d(2024, 4, 8), d(2024, 4, 10), 7, 1, 0},
        {"StartOnTheDayBefore", d(2024, 4, 9), d(2024, 4, 10), d(2024, 4, 10), 0, 1, 1},
    };
    for (const DaysCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<rtl::TDateTime> end = fMitoriEnd(died(c.start, c.death), c.exit, 202404);
        ASSERT_TRUE(end.has_value());
        const std::array<int, 4> days = fCountMitoriDays(c.start, *end, c.death);
        EXPECT_EQ(days[mtEarlierDays], c.earlier);
        EXPECT_EQ(days[mtTwoDaysBefore], c.twoDays);
        EXPECT_EQ(days[mtDayOfDeath], c.dayOf);
    }
}

TEST(EndOfLifeDays, NotApplying)
{
    const TMitoriInfo info = died(d(2024, 4, 1), d(2024, 4, 10));
    EXPECT_FALSE(fMitoriEnd(info, d(2024, 4, 11), 202404)) << "an exit after the death";
    EXPECT_FALSE(fMitoriEnd(info, -1, 202404)) << "no exit";
    EXPECT_FALSE(fMitoriEnd(info, d(2024, 4, 10), 202405)) << "a death outside the service month";
    TMitoriInfo notClaimed = info;
    notClaimed.Santei = false;
    EXPECT_FALSE(fMitoriEnd(notClaimed, d(2024, 4, 10), 202404));
    TMitoriInfo noDeath = info;
    noDeath.SiboDate = -1;
    EXPECT_FALSE(fMitoriEnd(noDeath, d(2024, 4, 10), 202404));
    // Without a start date no day is counted.
    const std::array<int, 4> days = fCountMitoriDays(-1, d(2024, 4, 10), d(2024, 4, 10));
    EXPECT_EQ(days[mtEarlierDays] + days[mtTwoDaysBefore] + days[mtDayOfDeath], 0);
}

TEST(EndOfLifeRemarks, ByFacility)
{
    TMitoriInfo info = died(d(2024, 4, 1), d(2024, 4, 10));
    info.SiboTime = QStringLiteral("13:05");
    info.SiboBasyo = QStringLiteral("居室");
    EXPECT_EQ(fMitoriTekiyo(500, info), QStringLiteral("13:05/居室"));
    EXPECT_EQ(fMitoriTekiyo(2500, info), QStringLiteral("13:05/居室"));
    for (int sigenCD : {400, 410, 510, 2410})
        EXPECT_EQ(fMitoriTekiyo(sigenCD, info), QStringLiteral("20240410")) << sigenCD;
    info.SiboTime.clear();
    EXPECT_EQ(fMitoriTekiyo(500, info), QStringLiteral("/居室"));
    info.SiboBasyo.clear();
    EXPECT_TRUE(fMitoriTekiyo(500, info).isEmpty());
}

TEST(EndOfLifeStaffing, ClassOfTheResource)
{
    EXPECT_EQ(fMitoriTaiseiKbn(400), 450);
    EXPECT_EQ(fMitoriTaiseiKbn(410), 450);
    EXPECT_EQ(fMitoriTaiseiKbn(2410), 450);
    EXPECT_EQ(fMitoriTaiseiKbn(500), 45);
    EXPECT_EQ(fMitoriTaiseiKbn(2500), 45);
    EXPECT_EQ(fMitoriTaiseiKbn(510), 600);
    EXPECT_FALSE(isMitoriResource(520));
    EXPECT_TRUE(isMitoriResource(2500));
}

} // namespace
