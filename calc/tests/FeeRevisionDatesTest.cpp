/*
 * Runs each fee-revision predicate with plain yyyymm integers and checks where its answer changes
 * from false to true. Every row of the Revisions table goes through two parameterized tests, one
 * around the threshold and one with values that are no months at all. Two plain tests then call
 * predicates directly for the revisions whose claim month breaks the usual pattern and for month
 * numbers 13 and 0. The tests share nothing but the constant table, so they can run in any order.
 */
#include "calc/FeeRevisionDates.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The fee-revision predicates at their boundary months: the month before the
// threshold, the threshold month and the month after it.

namespace {

// The months are yyyymm integers. The name also becomes the test's name, so it must be unique in
// the table and made of letters, digits and underscores.
struct Revision {
    const char* name;
    bool (*predicate)(int);
    int monthBefore;
    int threshold;
    int monthAfter;
};

// All three months are written out because a yyyymm value cannot be stepped by plain arithmetic
// over a year's end: the month before 201501 is 201412, while 201501 - 1 would give 201500.
const Revision Revisions[] = {
    {"fChkSinTeikyo", fChkSinTeikyo, 200112, 200201, 200202},
    {"fChkSinSeikyu", fChkSinSeikyu, 200201, 200202, 200203},
    {"fChkSinTeikyo2003", fChkSinTeikyo2003, 200303, 200304, 200305},
    {"fChkSinSeikyu2003", fChkSinSeikyu2003, 200304, 200305, 200306},
    {"fChkSinTeikyo200510", fChkSinTeikyo200510, 200509, 200510, 200511},
    {"fChkSinSeikyu200510", fChkSinSeikyu200510, 200510, 200511, 200512},
    {"fChkSinTeikyo200604", fChkSinTeikyo200604, 200603, 200604, 200605},
    {"fChkSinSeikyu200604", fChkSinSeikyu200604, 200604, 200605, 200606},
    {"fChkSinTeikyo200804", fChkSinTeikyo200804, 200803, 200804, 200805},
    {"fChkSinSeikyu200804", fChkSinSeikyu200804, 200804, 200805, 200806},
    {"fChkSinTeikyo200805", fChkSinTeikyo200805, 200804, 200805, 200806},
    {"fChkSinSeikyu200805", fChkSinSeikyu200805, 200805, 200806, 200807},
    {"fChkSinTeikyo200904", fChkSinTeikyo200904, 200903, 200904, 200905},
    {"fChkSinSeikyu200904", fChkSinSeikyu200904, 200904, 200905, 200906},
    {"fChkSinTeikyo201204", fChkSinTeikyo201204, 201203, 201204, 201205},
    {"fChkSinSeikyu201204", fChkSinSeikyu201204, 201204, 201205, 201206},
    {"fChkSinTeikyo201404", fChkSinTeikyo201404, 201403, 201404, 201405},
    {"fChkSinSeikyu201404", fChkSinSeikyu201404, 201404, 201405, 201406},
    {"fChkSinTeikyo201501", fChkSinTeikyo201501, 201412, 201501, 201502},
    {"fChkSinSeikyu201501", fChkSinSeikyu201501, 201501, 201502, 201503},
    {"fChkSinTeikyo201504", fChkSinTeikyo201504, 201503, 201504, 201505},
    {"fChkSinSeikyu201504", fChkSinSeikyu201504, 201504, 201505, 201506},
    {"fChkSinTeikyo201804", fChkSinTeikyo201804, 201803, 201804, 201805},
    {"fChkSinSeikyu201804", fChkSinSeikyu201804, 201804, 201805, 201806},
    {"fChkSinTeikyo201905", fChkSinTeikyo201905, 201904, 201905, 201906},
    {"fChkSinSeikyu201905", fChkSinSeikyu201905, 201903, 201904, 201905},
    {"fChkSinTeikyo201910", fChkSinTeikyo201910, 201909, 201910, 201911},
    {"fChkSinSeikyu201910", fChkSinSeikyu201910, 201908, 201909, 201910},
    {"fChkSinTeikyo202004", fChkSinTeikyo202004, 202003, 202004, 202005},
    {"fChkSinSeikyu202004", fChkSinSeikyu202004, 202003, 202004, 202005},
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Revision;
// without it a failure would print the row as raw bytes.
void PrintTo(const Revision& revision, std::ostream* out)
{
    *out << revision.name;
}

class FeeRevisionBoundary : public ::testing::TestWithParam<Revision> {};

TEST_P(FeeRevisionBoundary, TurnsTrueAtItsThresholdMonth)
{
    const Revision& revision = GetParam();
    EXPECT_FALSE(revision.predicate(revision.monthBefore)) << revision.monthBefore;
    EXPECT_TRUE(revision.predicate(revision.threshold)) << revision.threshold;
    EXPECT_TRUE(revision.predicate(revision.monthAfter)) << revision.monthAfter;
}

TEST_P(FeeRevisionBoundary, ComparesPlainIntegersWithoutCheckingTheMonth)
{
    const Revision& revision = GetParam();
    // With a single "at or above the threshold" comparison, 0 and the negative values fall below
    // and 999999 above, and no input is rejected.
    EXPECT_FALSE(revision.predicate(0));
    EXPECT_FALSE(revision.predicate(-1));
    EXPECT_FALSE(revision.predicate(-revision.threshold));
    EXPECT_TRUE(revision.predicate(999999));
}

INSTANTIATE_TEST_SUITE_P(EveryRevision, FeeRevisionBoundary, ::testing::ValuesIn(Revisions),
                         [](const ::testing::TestParamInfo<Revision>& info) {
                             return std::string(info.param.name);
                         });

// The claim-month thresholds of the last three revisions do not follow the
// service month by one month.
TEST(FeeRevisionDates, TheLastRevisionsAreClaimedFromTheirOwnMonths)
{
    // April 2019 already counts for the claim predicate but not for the service predicate, whose
    // threshold is 201905; the pair for 201910 differs in the same way at 201909.
    EXPECT_TRUE(fChkSinSeikyu201905(201904));
    EXPECT_FALSE(fChkSinTeikyo201905(201904));
    EXPECT_TRUE(fChkSinSeikyu201910(201909));
    EXPECT_FALSE(fChkSinTeikyo201910(201909));
}

TEST(FeeRevisionDates, AMonthNumberOf13ComparesLikeAnyOtherValue)
{
    // 201113 is above 201112 yet still below 201204, so it is false; 200513 is above 200510, so it
    // is true.
    EXPECT_FALSE(fChkSinTeikyo201204(201113));
    EXPECT_TRUE(fChkSinTeikyo200510(200513));
    EXPECT_FALSE(fChkSinTeikyo200604(200600)); // "month 0" of 2006 lies below 200604
}

} // namespace
