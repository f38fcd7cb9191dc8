// The library's per-call state: each scope sets its piece and puts back what it found, also
// when the call it guards ends with an exception.

#include "calc/CalcCallState.h"
#include "calc/MonthlyCalculation.h"
#include "calc/tests/SummaryTestMaster.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using carecalc::ExpansionScope;
using carecalc::NoClearTimeScope;

// The check between the two closing braces is the telling one: a scope that simply set the flag to
// false on its way out would pass inside the inner block and fail there.
TEST(NoClearTimeFlag, NestedScopesPutBackWhatTheyFound)
{
    EXPECT_FALSE(carecalc::isNoClearTime());
    {
        const NoClearTimeScope outer;
        {
            const NoClearTimeScope inner;
            EXPECT_TRUE(carecalc::isNoClearTime());
        }
        // The inner scope ending does not clear the flag the outer call still needs.
        EXPECT_TRUE(carecalc::isNoClearTime());
    }
    EXPECT_FALSE(carecalc::isNoClearTime());
}

// The throw comes from the unit-calculation callback, so the line must get that far in the
// calculation. If it did not, nothing would be thrown and EXPECT_THROW would fail.
TEST(NoClearTimeFlag, IsClearedWhenTheCalculationThrows)
{
    calctest::SummaryMaster masters;
    TRiyosyaInfo recipient;
    TOwnedList<TTimeData> lines;
    auto line = std::make_unique<TTimeData>();
    line->Date = calctest::june(3);
    line->SigenCD = 110;
    line->SyukeiTaisyo = 1;
    lines.push_back(std::move(line));
    // Starts false, so the later EXPECT_TRUE proves both that the callback ran and that the flag
    // was set at that moment.
    bool flagWhenThrown = false;
    TSanteiLinks links;
    links.CalcTensu = [&](TRiyosyaInfo&, TMasterInfo&, TTimeData&, TOwnedList<TTokuchiService>&) -> bool {
        flagWhenThrown = fIsNoClearTime();
        throw std::runtime_error("unit calculation failed");
    };

    EXPECT_THROW(fCalcSantei_NoClearTime(recipient, masters.master, nullptr, lines, calctest::june(1), links),
                 std::runtime_error);
    EXPECT_TRUE(flagWhenThrown);
    EXPECT_FALSE(fIsNoClearTime());
}

TEST(ExpansionState, ExistsOnlyInsideAScope)
{
    EXPECT_FALSE(carecalc::isExpansionActive());
    EXPECT_THROW(carecalc::expansionState(), std::logic_error);
    {
        // PatternPosition gives the zero-based place of a kind in this order: kind 3 stands first
        // and gives 0, kind 4 stands last and gives 4, and kind 6 is absent and gives -1.
        const ExpansionScope scope({3, 1, 2, 5, 4});
        ASSERT_TRUE(carecalc::isExpansionActive());
        EXPECT_EQ(carecalc::expansionState().PatternPosition(3), 0);
        EXPECT_EQ(carecalc::expansionState().PatternPosition(4), 4);
        EXPECT_EQ(carecalc::expansionState().PatternPosition(6), -1);
    }
    EXPECT_FALSE(carecalc::isExpansionActive());
}

TEST(ExpansionState, AnInnerScopeGivesTheOuterStateBackUntouched)
{
    const ExpansionScope outer({1, 2, 3, 4, 5});
    carecalc::expansionState().GendoList.push_back({QStringLiteral("116101"), 1, 2});
    {
        // The reversed order tells the two states apart: kind 5 is at position 0 here, while kind
        // 1 is at position 0 in the outer scope.
        const ExpansionScope inner({5, 4, 3, 2, 1});
        EXPECT_TRUE(carecalc::expansionState().GendoList.empty());
        EXPECT_EQ(carecalc::expansionState().PatternPosition(5), 0);
        carecalc::expansionState().GendoList.push_back({QStringLiteral("119999"), 3, 1});
    }
    const auto& state = carecalc::expansionState();
    EXPECT_EQ(state.PatternPosition(1), 0);
    // Asserted rather than expected, because front() on an empty list is undefined. A size of 2
    // would mean that the inner entry had leaked out.
    ASSERT_EQ(state.GendoList.size(), 1u);
    EXPECT_EQ(state.GendoList.front().ServiceCode, QStringLiteral("116101"));
    EXPECT_EQ(state.GendoList.front().Counter, 2);
}

TEST(ExpansionState, IsGoneAfterAnExceptionLeavesTheScope)
{
    // The scope is destroyed during unwinding, before the handler is entered, so the state must
    // already be gone when the check after the block runs.
    try {
        const ExpansionScope scope({1, 2, 3, 4, 5});
        throw std::runtime_error("failed mid-expansion");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(carecalc::isExpansionActive());
}

} // namespace
