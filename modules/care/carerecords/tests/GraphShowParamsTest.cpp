// The record-history screen's show parameters: which strings are applied, when the
// period is a given range, and what the chart command hands over.

#include "modules/care/carerecords/GraphShowParams.h"

#include "framework/system/ZXUserRange.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversion between a list of show strings and GraphShowParams in both directions. A
// table of cases feeds readGraphShowParams a list and a flag and compares the resulting fields;
// the second test builds a list with graphShowStrings and reads it back. Position carries the
// meaning in that list: 0 group, 1 project, 3 resident, 4 and 5 the period, 6 the mark to apply, 7
// the role. Both functions must therefore keep to the same order.
struct ReadCase {
    const char* name;
    QStringList strings;
    int flag;
    bool apply;
    int group;
    int project;
    QString resident;
    bool hasRole;
    QString role;
    bool periodGiven;
    QDate from;
    QDate to;
};

TEST(GraphShowParams, ReadsTheStringsOnlyWhenTheyAreToBeApplied)
{
    // Cutting this list tests the two optional ends: mid(0, 7) keeps the mark and drops the role,
    // mid(0, 6) drops the mark as well, so nothing but a period can be read.
    const QStringList full{"1", "10", "", "R1", "2024/03/01", "2024/03/09", "1", "5"};
    // The flag works apart from the mark: with flag 1 and six strings the IDs stay 0, yet both
    // dates are read. An end that is no date gives a null QDate while periodGiven stays true.
    const ReadCase cases[] = {
        {"all eight applied", full, 0, true, 1, 10, "R1", true, "5", false, {}, {}},
        {"seven: no role", full.mid(0, 7), 0, true, 1, 10, "R1", false, "", false, {}, {}},
        {"not marked to apply", QStringList{"1", "10", "", "R1", "", "", "", "5"}, 0, false, 0, 0, "", false, "",
         false, {}, {}},
        {"too few strings", full.mid(0, 6), 0, false, 0, 0, "", false, "", false, {}, {}},
        {"a given period", full, 1, true, 1, 10, "R1", true, "5", true, {2024, 3, 1}, {2024, 3, 9}},
        {"a given period not applied", full.mid(0, 6), 1, false, 0, 0, "", false, "", true, {2024, 3, 1},
         {2024, 3, 9}},
        {"an unreadable end", QStringList{"1", "10", "", "R1", "2024/03/01", "3月9日", "1"}, 1, true, 1, 10, "R1",
         false, "", true, {2024, 3, 1}, {}},
    };
    for (const ReadCase& c : cases) {
        const carerecords::GraphShowParams params = carerecords::readGraphShowParams(c.strings, c.flag);
        EXPECT_EQ(params.apply, c.apply) << c.name;
        EXPECT_EQ(params.unyoGroupID, c.group) << c.name;
        EXPECT_EQ(params.unyoProjectID, c.project) << c.name;
        EXPECT_EQ(params.riyosyaID, c.resident) << c.name;
        EXPECT_EQ(params.hasRole, c.hasRole) << c.name;
        EXPECT_EQ(params.roleID, c.role) << c.name;
        EXPECT_EQ(params.periodGiven, c.periodGiven) << c.name;
        EXPECT_EQ(params.from, c.from) << c.name;
        EXPECT_EQ(params.to, c.to) << c.name;
    }
}

TEST(GraphShowParams, TheChartCommandHandsOverTheRangeResidentAndRole)
{
    TZXTantoRange range;
    range.UnyoGroupID()->SetNumber(2);
    range.UnyoProjectID()->SetNumber(20);
    const QStringList strings = carerecords::graphShowStrings(&range, QStringLiteral("R9"), QStringLiteral("3"));
    EXPECT_EQ(strings, (QStringList{"2", "20", "", "R9", "", "", "1", "3"}));
    // Read back, it opens the same range and resident and keeps the stored period.
    const carerecords::GraphShowParams params = carerecords::readGraphShowParams(strings, 0);
    EXPECT_TRUE(params.apply);
    EXPECT_EQ(params.unyoProjectID, 20);
    EXPECT_EQ(params.riyosyaID, QStringLiteral("R9"));
    EXPECT_FALSE(params.periodGiven);
    // Without a range the group and project are left empty, but the mark "1" is still written.
    EXPECT_EQ(carerecords::graphShowStrings(nullptr, QString(), QString()),
              (QStringList{"", "", "", "", "", "", "1", ""}));
}

} // namespace
