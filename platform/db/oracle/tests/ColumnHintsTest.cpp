/*
 * Checks how columnHintsFor places date hints when stars hide the real number of columns. Each
 * case is translated for SQLite first, so the hints come from a real parse rather than from
 * hand-made lists.
 */
#include "platform/db/oracle/Translator.h"

#include <gtest/gtest.h>

#include <vector>

namespace db::oracle {
namespace {

constexpr ColumnHint U = ColumnHint::Unknown;
constexpr ColumnHint D = ColumnHint::Date;

// One statement, the number of columns its result is said to have, and the hint expected for each
// of them.
struct HintCase {
    const char* name;
    const char* sql;
    int columnCount;
    std::vector<ColumnHint> hints;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in its messages
// instead of the raw bytes.
void PrintTo(const HintCase& hintCase, std::ostream* out)
{
    *out << hintCase.name;
}

class ColumnHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(ColumnHints, PlaceTheKnownItemsAroundTheStars)
{
    const HintCase& c = GetParam();
    const Translation translation = Translator(TargetEngine::SQLite).translate(QString::fromUtf8(c.sql));
    EXPECT_EQ(columnHintsFor(translation, c.columnCount), c.hints);
}

// In StarOfNoColumns the two items fill both columns, leaving none for the star. In
// FarFewerColumns four items follow the star but there are 2 columns, so nothing is placed. The
// names become parts of test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnHints,
    ::testing::Values(
        HintCase{"NoStar", "select 1 a, sysdate b from t", 2, {U, D}},
        HintCase{"ItemsAfterTheStar", "select t.*, 1 a, sysdate b from t", 4, {U, U, U, D}},
        HintCase{"ItemsAroundTheStar", "select sysdate a, t.*, sysdate b from t", 4, {D, U, U, D}},
        HintCase{"StarOfNoColumns", "select sysdate a, t.*, sysdate b from t", 2, {D, D}},
        // A result with fewer columns than the items besides the stars is not
        // the statement's: what cannot be placed stays Unknown, and nothing
        // is placed outside the result.
        HintCase{"FewerColumnsThanTheItemsAfterTheStar", "select t.*, 1 a, sysdate b from t", 1, {U}},
        HintCase{"FewerColumnsThanTheItemsAroundTheStar", "select 1 a, t.*, sysdate b from t", 1, {U}},
        HintCase{"FarFewerColumns", "select t.*, sysdate a, sysdate b, sysdate c, sysdate d from t", 2, {U, U}},
        HintCase{"NoColumns", "select t.*, 1 a, sysdate b from t", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace db::oracle
