// A record value copied or cleared as a whole keeps nothing of what it held before, in
// the value class in use and in any other it held a value in: a copy takes the
// source's value text and class, and a class the source never held a value in is
// empty afterwards; a cleared value is empty in every class.

#include "framework/system/ZXKirokuKomokuValue.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ValueCase {
    int component; // the input component choosing the value class
    const char* text;
    int otherComponent; // a class the copy's target held a value in before
    const char* otherText;
};

std::ostream& operator<<(std::ostream& out, const ValueCase& value)
{
    return out << "component " << value.component << " '" << value.text << "' over component "
               << value.otherComponent;
}

class KirokuKomokuValueCopyTest : public ::testing::TestWithParam<ValueCase> {};

void setValue(TZXKirokuKomokuValue& value, int component, const char* text)
{
    value.SetClassTypeName(component);
    value.SetValueText(QString::fromUtf8(text));
}

TEST_P(KirokuKomokuValueCopyTest, AssignTakesTheSourceAndLeavesNoOtherValue)
{
    const ValueCase& value = GetParam();
    TZXKirokuKomokuValue source;
    setValue(source, value.component, value.text);
    ASSERT_FALSE(source.IsValueNull());
    TZXKirokuKomokuValue target;
    setValue(target, value.otherComponent, value.otherText);
    ASSERT_FALSE(target.IsValueNull());

    target.Assign(&source);
    EXPECT_EQ(target.ClassTypeName()->Text(), source.ClassTypeName()->Text());
    EXPECT_EQ(target.ValueTextOf(1), source.ValueTextOf(1));
    EXPECT_FALSE(target.IsValueNull());
    target.SetClassTypeName(value.otherComponent);
    EXPECT_TRUE(target.IsValueNull()) << target.ValueTextOf(1).toStdString();
}

TEST_P(KirokuKomokuValueCopyTest, ClearEmptiesEveryClass)
{
    const ValueCase& value = GetParam();
    TZXKirokuKomokuValue held;
    setValue(held, value.otherComponent, value.otherText);
    setValue(held, value.component, value.text);
    held.Clear();
    EXPECT_TRUE(held.ClassTypeName()->Text().isEmpty());
    for (const int component : {value.component, value.otherComponent}) {
        held.SetClassTypeName(component);
        EXPECT_TRUE(held.IsValueNull()) << component << ": " << held.ValueTextOf(1).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, KirokuKomokuValueCopyTest,
                         ::testing::Values(ValueCase{1, "様子観察", 6, "2024/04/01"}, ValueCase{3, "12", 1, "良好"},
                                           ValueCase{4, "1.5", 3, "7"}, ValueCase{6, "2024/04/01", 4, "2.25"},
                                           ValueCase{7, "0930", 13, "1,3"}, ValueCase{13, "2,4", 7, "1015"},
                                           ValueCase{14, "7", 1, "記録"}));

} // namespace
