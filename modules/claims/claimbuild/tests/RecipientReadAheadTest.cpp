// The recipients a creation run reads ahead, on both engines: each recipient read once while
// its rows are held, a read taking only recipients not held yet, and the oldest rows going
// when the most reads are held.

#include "ClaimBuildFixture.h"

#include "modules/claims/claimbuild/RecipientReadAhead.h"

#include "calc/RecipientLoader.h"
#include "framework/business/CalcRecords.h"
#include "platform/zxcommon/ZXcommon.h"

#include <gtest/gtest.h>

namespace {

using claimbuildtest::ClaimBuildTest;

class RecipientReadAheadTest : public ClaimBuildTest {
protected:
    static TListRiyoSya entry(int number)
    {
        TListRiyoSya listed;
        listed.RiyosyaID = QString::number(number).rightJustified(7, QLatin1Char('0'));
        return listed;
    }

    // The statements Cover runs for the entry.
    int statementsOf(TRecipientReadAhead& readAhead, const std::vector<TListRiyoSya>& entries, std::size_t index)
    {
        int statements = 0;
        database().setStatementHook([&](const QString&) { ++statements; });
        EXPECT_TRUE(readAhead.Cover(entries, index));
        database().setStatementHook({});
        return statements;
    }

    // Whether the rows held for the recipient serve its load without a statement.
    static bool served(const TRecipientReadAhead& readAhead, int number)
    {
        const carecalc::RecipientMonthBatch* rows = readAhead.Holding(entry(number).RiyosyaID);
        TRiyosyaInfo recipient;
        return rows != nullptr
               && rows->serves(zxcommon::fChrKeyGet(entry(number).RiyosyaID, 15), recipient, june);
    }

    static inline const rtl::TDateTime june = rtl::encodeDate(2024, 6, 1);
};

TEST_P(RecipientReadAheadTest, EachRecipientIsReadOnceWhileItsRowsAreHeld)
{
    // Reads of two recipients, two reads held: 1 is listed twice, so that the first read takes
    // 1 and 2; the second takes 3 and 4, passing over 2, which is held; 5 comes when the reads
    // of 1 and 2 and of 3 and 4 are held.
    TRecipientReadAhead readAhead(database(), june, 2, 2);
    const std::vector<TListRiyoSya> entries = {entry(1), entry(1), entry(2), entry(3), entry(2),
                                               entry(4), entry(1), entry(5)};
    struct Step {
        std::size_t index;
        bool reads;
        std::vector<int> held;
        std::vector<int> notHeld;
    };
    const Step steps[] = {
        {0, true, {1, 2}, {3, 4, 5}},
        {1, false, {1, 2}, {3}},
        {2, false, {1, 2}, {3}},
        {3, true, {1, 2, 3, 4}, {5}},
        {4, false, {1, 2, 3, 4}, {5}},
        {5, false, {1, 2, 3, 4}, {5}},
        {6, false, {1, 2, 3, 4}, {5}},
        // The oldest read goes.
        {7, true, {3, 4, 5}, {1, 2}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "entry " << step.index);
        const int statements = statementsOf(readAhead, entries, step.index);
        EXPECT_EQ(statements > 0, step.reads) << statements;
        for (int number : step.held)
            EXPECT_NE(readAhead.Holding(entry(number).RiyosyaID), nullptr) << number;
        for (int number : step.notHeld)
            EXPECT_EQ(readAhead.Holding(entry(number).RiyosyaID), nullptr) << number;
    }
    // Recipients of one read share its rows; the stored recipients are served from them.
    EXPECT_EQ(readAhead.Holding(entry(3).RiyosyaID), readAhead.Holding(entry(4).RiyosyaID));
    EXPECT_NE(readAhead.Holding(entry(3).RiyosyaID), readAhead.Holding(entry(5).RiyosyaID));
    EXPECT_TRUE(served(readAhead, 3));

    // A recipient whose rows went is read again, the oldest held read going in its place.
    const std::vector<TListRiyoSya> again = {entry(1)};
    EXPECT_GT(statementsOf(readAhead, again, 0), 0);
    EXPECT_TRUE(served(readAhead, 1));
    EXPECT_EQ(readAhead.Holding(entry(3).RiyosyaID), nullptr);
    EXPECT_NE(readAhead.Holding(entry(5).RiyosyaID), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecipientReadAheadTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
