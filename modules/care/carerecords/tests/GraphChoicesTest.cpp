// The record-history screen's choices: the eight display periods and the dates they
// cover, what a double click on the "表示" and "ｸﾞﾗﾌ" columns does to the shown and
// charted items, the role filter, and the choices kept per responsibility range in
// the user's settings and found again after a reload on both engines.

#include "modules/care/carerecords/GraphChoices.h"
#include "modules/care/carerecords/GraphPeriod.h"

#include "framework/core/tests/HostEngineTest.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"

#include <gtest/gtest.h>

namespace {

using carerecords::GraphChoices;

// The tests climb through three layers: free functions that turn a period code into a first and
// last date and hold no state, a GraphChoices object whose toggles change its shown, charted and
// saved lists in memory, and store and restore, which pass those lists through a TZXUserConfig.
// The database test at the end sends the same config through a save and a load, on each engine
// that testEngines() lists. Lists are compared with their order, so the order of the toggles in a
// test is part of what it checks.
TEST(GraphPeriod, TheEightCodesCoverTheirDates)
{
    // Day counts include the base day: "3" goes back two days to 8 March and "30" goes back 29,
    // through the leap day, to 10 February. "90" goes back 89 days and so crosses the year end.
    const QDate base(2024, 3, 10);
    // Every row is given these two dates, but only "RANGE" may use them; the other codes must work
    // from the base alone.
    const QDate from(2023, 12, 30), to(2024, 1, 2);
    struct Case {
        const char* code;
        QDate first;
        QDate last;
    };
    const Case cases[] = {
        {"1", base, base},
        {"3", QDate(2024, 3, 8), base},
        {"7", QDate(2024, 3, 4), base},
        {"30", QDate(2024, 2, 10), base},
        {"90", QDate(2023, 12, 12), base},
        {"YYYYMM", QDate(2024, 3, 1), QDate(2024, 3, 31)},
        {"YYYY", QDate(2024, 1, 1), QDate(2024, 12, 31)},
        {"RANGE", from, to},
    };
    // Stops the test on a size mismatch, because the loop indexes both lists with one counter.
    ASSERT_EQ(carerecords::graphPeriodCodes().size(), std::size(cases));
    for (size_t index = 0; index < std::size(cases); ++index) {
        const Case& c = cases[index];
        SCOPED_TRACE(c.code);
        EXPECT_EQ(carerecords::graphPeriodCodes()[index].code, QString::fromUtf8(c.code)) << "combo order";
        const auto period = carerecords::graphPeriod(QString::fromUtf8(c.code), base, from, to);
        // An assertion rather than an expectation: the lines after it dereference the optional,
        // which is undefined when it is empty.
        ASSERT_TRUE(period.has_value());
        EXPECT_EQ(period->first, c.first);
        EXPECT_EQ(period->second, c.last);
    }
    // A leap February as the month.
    EXPECT_EQ(carerecords::graphPeriod(QStringLiteral("YYYYMM"), QDate(2024, 2, 10), {}, {})->second,
              QDate(2024, 2, 29));
}

TEST(GraphPeriod, TextsAndBaseControlsFollowTheCode)
{
    using carerecords::GraphBaseControl;
    const auto* month = carerecords::findGraphPeriodCode(QStringLiteral("YYYYMM"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text, QStringLiteral("月間"));
    EXPECT_EQ(month->base, GraphBaseControl::Month);
    EXPECT_EQ(carerecords::findGraphPeriodCode(QStringLiteral("YYYY"))->base, GraphBaseControl::Year);
    EXPECT_EQ(carerecords::findGraphPeriodCode(QStringLiteral("RANGE"))->text, QStringLiteral("期間指定"));
    EXPECT_EQ(carerecords::findGraphPeriodCode(QStringLiteral("90"))->base, GraphBaseControl::Date);
    // "2" looks like a day count, but a code is found only if it is in the list; otherwise the
    // lookup answers null.
    EXPECT_EQ(carerecords::findGraphPeriodCode(QStringLiteral("2")), nullptr);
}

TEST(GraphPeriod, UnknownCodesAndBadRangesGiveNoPeriod)
{
    const QDate base(2024, 3, 10);
    // A number outside the list is not read as a count of days, so "14" gives no period even with
    // a good base date.
    EXPECT_FALSE(carerecords::graphPeriod(QStringLiteral("14"), base, {}, {}).has_value());
    EXPECT_FALSE(carerecords::graphPeriod(QStringLiteral("3"), QDate(), {}, {}).has_value());
    // A range that ends before it starts is refused, not swapped round.
    EXPECT_FALSE(
        carerecords::graphPeriod(QStringLiteral("RANGE"), base, QDate(2024, 3, 2), QDate(2024, 3, 1)).has_value());
    // A range needs both ends; a null end date does not mean "until the base date".
    EXPECT_FALSE(carerecords::graphPeriod(QStringLiteral("RANGE"), base, QDate(2024, 3, 2), QDate()).has_value());
}

TEST(GraphChoices, ShowingChartsUntilTwoAreCharted)
{
    GraphChoices choices;
    // The second argument says whether the item can be charted. Showing such an item also charts
    // it while a place is free.
    choices.toggleDisplay(QStringLiteral("5"), true);
    choices.toggleDisplay(QStringLiteral("6"), false); // a text item is shown, never charted
    choices.toggleDisplay(QStringLiteral("7"), true);
    choices.toggleDisplay(QStringLiteral("8"), true); // two are charted already
    EXPECT_EQ(choices.display(), QStringList({"5", "6", "7", "8"}));
    EXPECT_EQ(choices.graph(), QStringList({"5", "7"}));
    EXPECT_EQ(choices.saved(), choices.display());

    // Hiding a charted item takes it off the chart too.
    choices.toggleDisplay(QStringLiteral("5"), true);
    EXPECT_EQ(choices.display(), QStringList({"6", "7", "8"}));
    // The freed place is not filled: "8" was left off the chart when it was shown and stays off,
    // while "7" moves up to first.
    EXPECT_EQ(choices.graph(), QStringList({"7"}));
    EXPECT_EQ(choices.saved(), QStringList({"6", "7", "8"}));
}

TEST(GraphChoices, AThirdGraphItemReplacesTheSecond)
{
    GraphChoices choices;
    choices.toggleGraph(QStringLiteral("1"));
    choices.toggleGraph(QStringLiteral("2"));
    // With both places taken, only the second one changes hands: 1, 2 becomes 1, 3. This differs
    // from toggleDisplay, which leaves a full chart as it is.
    choices.toggleGraph(QStringLiteral("3"));
    EXPECT_EQ(choices.graph(), QStringList({"1", "3"})) << "the first keeps the left axis";
    // Charting shows the item; the replaced one stays shown.
    EXPECT_EQ(choices.display(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(choices.saved(), QStringList({"1", "2", "3"}));

    // Uncharting leaves the item shown.
    choices.toggleGraph(QStringLiteral("1"));
    // With the first item gone, "3" moves from second to first place.
    EXPECT_EQ(choices.graph(), QStringList({"3"}));
    EXPECT_TRUE(choices.isDisplayed(QStringLiteral("1")));
}

TEST(GraphChoices, ARoleFilterNarrowsTheShownItemsButNotTheStoredOnes)
{
    GraphChoices choices;
    for (const char* id : {"1", "2", "3"})
        choices.toggleDisplay(QString::fromUtf8(id), false);
    // The predicate answers true for an item that may stay. "2" leaves the shown list but remains
    // in the saved one, from which it can come back.
    choices.applyRoleFilter([](const QString& id) { return id != QStringLiteral("2"); });
    EXPECT_EQ(choices.display(), QStringList({"1", "3"}));
    EXPECT_EQ(choices.saved(), QStringList({"1", "2", "3"}));
    // An empty function lifts the filter, and "2" returns to its old place between the others.
    choices.applyRoleFilter({});
    EXPECT_EQ(choices.display(), QStringList({"1", "2", "3"}));

    // Here true means drop, the opposite sense of the role filter's predicate.
    choices.dropDisplayed([](const QString& id) { return id == QStringLiteral("3"); });
    EXPECT_EQ(choices.display(), QStringList({"1", "2"}));
    EXPECT_EQ(choices.saved(), QStringList({"1", "2", "3"})) << "kept until the settings are written again";
}

TEST(GraphChoices, EachRangeKeepsItsOwnChoices)
{
    TZXUserConfig config;
    GraphChoices first;
    first.toggleDisplay(QStringLiteral("4"), true);
    first.toggleDisplay(QStringLiteral("9"), false);
    first.store(config, 1, 2);
    carerecords::storeGraphPeriod(config, 1, 2, QStringLiteral("30"));
    GraphChoices second;
    second.toggleGraph(QStringLiteral("11"));
    second.store(config, 1, 3);
    first.store(config, 1, 2); // a second write reuses the entry
    // Entries are found by both numbers together: (1, 2) and (1, 3) make two, and the repeated
    // store of (1, 2) adds no third.
    ASSERT_EQ(config.RoleCKList()->Count(), 2);

    // One object is restored several times on purpose: each restore has to replace the lists of
    // the one before, not add to them.
    GraphChoices back;
    QString period;
    ASSERT_TRUE(back.restore(config, 1, 2, &period));
    EXPECT_EQ(back.display(), QStringList({"4", "9"}));
    EXPECT_EQ(back.graph(), QStringList({"4"}));
    EXPECT_EQ(period, QStringLiteral("30"));
    ASSERT_TRUE(back.restore(config, 1, 3, &period));
    EXPECT_EQ(back.graph(), QStringList({"11"}));
    // The string still held "30" from the previous restore. No period was stored for (1, 3), so
    // restore has to clear it.
    EXPECT_TRUE(period.isEmpty());
    // A range without an entry answers false and also empties the lists, so the choices of the
    // last range do not linger. The period argument may be left out.
    EXPECT_FALSE(back.restore(config, 2, 2));
    EXPECT_TRUE(back.display().isEmpty());
    EXPECT_TRUE(back.graph().isEmpty());
}

class GraphSettingsDatabaseTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be checked
        // here before the host is used.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("GROUPWARE"));
    }
};

TEST_P(GraphSettingsDatabaseTest, TheChoicesComeBackWhenTheScreenOpensAgain)
{
    {
        // The inner block destroys this user and its config before the reading half starts, so
        // what is read below can only come from the database.
        TZXUser user;
        user.UserID()->SetNumber(77);
        user.UserName()->SetText(QStringLiteral("u77"));
        ASSERT_TRUE(fTransSaveToDB(&user));
        TZXUserConfig& config = *user.UserConfig();
        GraphChoices choices;
        choices.toggleDisplay(QStringLiteral("12"), true);
        choices.toggleDisplay(QStringLiteral("13"), true);
        choices.toggleDisplay(QStringLiteral("14"), false);
        choices.store(config, 3, 4);
        carerecords::storeGraphPeriod(config, 3, 4, QStringLiteral("YYYYMM"));
        // store and storeGraphPeriod change only the config object; this save is what writes the
        // choices out.
        ASSERT_TRUE(fTransSaveToDB(&config));
    }
    TZXUser user;
    // The ID is the only thing this fresh user shares with the one saved above, so the settings
    // must be found by it.
    user.UserID()->SetNumber(77);
    ASSERT_TRUE(user.UserConfig()->LoadFromDB());
    GraphChoices back;
    QString period;
    ASSERT_TRUE(back.restore(*user.UserConfig(), 3, 4, &period));
    EXPECT_EQ(back.display(), QStringList({"12", "13", "14"}));
    EXPECT_EQ(back.graph(), QStringList({"12", "13"}));
    EXPECT_EQ(period, QStringLiteral("YYYYMM"));
    EXPECT_FALSE(back.restore(*user.UserConfig(), 3, 5));
}

INSTANTIATE_TEST_SUITE_P(Engines, GraphSettingsDatabaseTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
