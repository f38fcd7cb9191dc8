/*
 * Checks how a value object converts between edit text, typed members and stored columns, with the
 * component number choosing the value class and a count of one or two choosing how many values are
 * used. Text enters through SetValueText, ValueToDBValue fills the stored columns, DBValueToValue
 * reads them back, and ValueTextOf or GetValueText renders the result. The class has to be set
 * before those conversions, because they act on the member it selects. Tables cover ordinary
 * input, while separate tests pin down null, malformed and unmapped cases. Each test builds its
 * own objects, so no state passes between tests.
 */
#include "framework/system/ZXKirokuKomokuValue.h"

#include "framework/core/DateFormatting.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Builds a value ready for conversion: the component number fixes the class name and the count
// field becomes 2 for a pair or 1 for a single value. Both matter, since the same text "A,B" is
// split under a count of 2 but kept whole under 1. The caller owns the result.
std::unique_ptr<TZXKirokuKomokuValue> valueOf(int componentID, bool twoValues = false)
{
    auto value = std::make_unique<TZXKirokuKomokuValue>();
    value->SetClassTypeName(componentID);
    value->KirokusuKbn()->SetNumber(twoValues ? 2 : 1);
    return value;
}

TEST(KirokuKomokuValue, ClassTypeNameFollowsTheComponentKind)
{
    // Several component numbers share one class, for example 4 and 15 both give TZXFloat. Numbers
    // without a class, including zero and negatives, must give an empty name.
    const struct {
        int component;
        const char* className;
    } cases[] = {
        {1, "TZXText"},      {2, "TZXText"},      {3, "TZXNumber"},     {4, "TZXFloat"},       {5, "TZXBoolean"},
        {6, "TZXDate"},      {7, "TZXTime"},      {8, "TZXDateTime"},   {9, "TZXDateRange"},   {10, "TZXTimeRange"},
        {11, "TZXText"},     {12, "TZXText"},     {13, "TStringList"},  {14, "TZXSyokuinID"},  {15, "TZXFloat"},
        {16, "TZXText"},     {17, "TZXText"},     {18, "TZXText"},      {19, ""},              {22, ""},
        {25, ""},            {0, ""},             {-1, ""},
    };
    for (const auto& c : cases) {
        TZXKirokuKomokuValue value;
        // Seeding a leftover name makes the empty-name rows meaningful: they pass only if
        // SetClassTypeName overwrites the old name, not if it merely skips unmapped numbers.
        value.ClassTypeName()->SetText(QStringLiteral("stale"));
        value.SetClassTypeName(c.component);
        EXPECT_EQ(value.ClassTypeName()->Text(), QString::fromUtf8(c.className)) << c.component;
    }
}

// Every kind: a text goes into the typed members, comes out as the same value text,
// is stored in the stored form, and a fresh value loaded from that stored form shows
// the same text again.
TEST(KirokuKomokuValue, EveryKindRoundTripsThroughTextAndStoredForm)
{
    // A nullopt means the stored number must be null, which differs from 0: empty text for
    // component 3 stores null, while "abc" stores 0. An empty expected text only checks what
    // Text() returns. Pairs split at the first comma, so "A,B,C" with two values stores "A" and
    // "B,C", and ",80" stores a null first number and 80 second. Input may also be normalised on
    // entry, as "930" becomes "09:30".
    const struct {
        int component;
        bool two;
        const char* input;
        const char* valueText;  // selector 1
        const char* dbText;     // stored first text
        std::optional<double> dbNum;
        const char* dbText2;
        std::optional<double> dbNum2;
    } cases[] = {
        {1, false, "熱あり,咳", "熱あり,咳", "熱あり,咳", std::nullopt, "", std::nullopt},
        {1, true, "A,B,C", "A,B,C", "A", std::nullopt, "B,C", std::nullopt},
        {3, false, "37", "37", "", 37.0, "", std::nullopt},
        {3, false, "", "", "", std::nullopt, "", std::nullopt},
        {3, false, "abc", "0", "", 0.0, "", std::nullopt},
        {3, true, "120,80", "120,80", "", 120.0, "", 80.0},
        {3, true, ",80", ",80", "", std::nullopt, "", 80.0},
        {4, false, "36.5", "37", "", 36.5, "", std::nullopt},  // shows with 0 decimals
        {5, false, "2", "2", "2", std::nullopt, "", std::nullopt},
        {5, false, "1", "1", "1", std::nullopt, "", std::nullopt},
        {5, false, "x", "1", "1", std::nullopt, "", std::nullopt},
        {6, false, "2024/04/01", "2024/04/01", "2024/04/01", std::nullopt, "", std::nullopt},
        {6, false, "", "", "", std::nullopt, "", std::nullopt},
        {7, false, "09:30", "09:30", "09:30", std::nullopt, "", std::nullopt},
        {7, false, "930", "09:30", "09:30", std::nullopt, "", std::nullopt},
        {8, false, "2024/04/01 9:05", "2024/04/01 9:05:00", "2024/04/01 9:05:00", std::nullopt, "", std::nullopt},
        {9, false, "2024/04/01,2024/04/30", "2024/04/01,2024/04/30", "2024/04/01,2024/04/30", std::nullopt, "",
         std::nullopt},
        {9, false, "2024/04/01,", "2024/04/01,", "2024/04/01,", std::nullopt, "", std::nullopt},
        {9, false, ",", ",", ",", std::nullopt, "", std::nullopt},
        {10, false, "0930,1745", "0930,1745", "0930,1745", std::nullopt, "", std::nullopt},
        {13, false, "3,1,12", "3,1,12", "3,1,12", std::nullopt, "", std::nullopt},
        {14, false, "105", "105", "105", std::nullopt, "", std::nullopt},
        {14, false, "abc", "-1", "-1", std::nullopt, "", std::nullopt},
        {14, false, "", "", "", std::nullopt, "", std::nullopt},
    };
    for (const auto& c : cases) {
        // Adds the component, the pair flag and the input to any failure inside this iteration,
        // since the assertions below don't name the row themselves.
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.component).arg(c.two).arg(QString::fromUtf8(c.input)).toStdString());
        auto value = valueOf(c.component, c.two);
        value->SetValueText(QString::fromUtf8(c.input));
        // The shown text can be coarser than the value held: 36.5 shows as "37", yet the stored
        // number checked below must still be 36.5.
        EXPECT_EQ(value->ValueTextOf(1), QString::fromUtf8(c.valueText));
        value->ValueToDBValue();
        EXPECT_EQ(value->ValueDBText()->Text(), QString::fromUtf8(c.dbText));
        EXPECT_EQ(value->ValueDBText2()->Text(), QString::fromUtf8(c.dbText2));
        EXPECT_EQ(value->ValueDBNum()->IsNull(), !c.dbNum.has_value());
        // The optional is read only when it holds a number, because dereferencing an empty one is
        // undefined. The null check above already covers the other rows.
        if (c.dbNum) {
            EXPECT_DOUBLE_EQ(value->ValueDBNum()->Value(), *c.dbNum);
        }
        EXPECT_EQ(value->ValueDBNum2()->IsNull(), !c.dbNum2.has_value());
        if (c.dbNum2) {
            EXPECT_DOUBLE_EQ(value->ValueDBNum2()->Value(), *c.dbNum2);
        }

        // The copied columns carry neither class nor count, so the fresh object needs the same two
        // settings before loading. All four columns are assigned before DBValueToValue runs,
        // because a pair takes its second half from the second columns.
        auto loaded = valueOf(c.component, c.two);
        loaded->ValueDBText()->Assign(value->ValueDBText());
        loaded->ValueDBText2()->Assign(value->ValueDBText2());
        loaded->ValueDBNum()->Assign(value->ValueDBNum());
        loaded->ValueDBNum2()->Assign(value->ValueDBNum2());
        loaded->DBValueToValue();
        // Compared with the first object's text and not with the raw input, because input such as
        // "abc" for component 14 has already become "-1".
        EXPECT_EQ(loaded->ValueTextOf(1), value->ValueTextOf(1));
        EXPECT_EQ(loaded->IsValueNull(), value->IsValueNull());
    }
}

TEST(KirokuKomokuValue, SelectorPicksEitherOfTwoValues)
{
    // Selector 1 joins both values with a comma, 2 gives the first and 3 the second. With a single
    // value, selector 3 falls back to the first, so component 3 gives "7" and not "8". Selectors 0
    // and 4 write nothing.
    const struct {
        int component;
        bool two;
        int selector;
        const char* expected;
    } cases[] = {
        {1, true, 1, "A,B"}, {1, true, 2, "A"}, {1, true, 3, "B"}, {1, true, 4, "unchanged"},
        {3, true, 1, "7,8"}, {3, true, 2, "7"}, {3, true, 3, "8"}, {3, true, 0, "unchanged"},
        {1, false, 3, "A"},  {3, false, 3, "7"},
    };
    for (const auto& c : cases) {
        auto value = valueOf(c.component, c.two);
        // Text and number members are all filled in each case, so the output also proves that the
        // class picks the source: component 3 must print 7 and never "A".
        value->ValueText()->SetText(QStringLiteral("A"));
        value->ValueText2()->SetText(QStringLiteral("B"));
        value->ValueNumber()->SetNumber(7);
        value->ValueNumber2()->SetNumber(8);
        // A non-empty starting string separates "left alone" from "set to empty", which a blank
        // string could not show.
        QString text = QStringLiteral("unchanged");
        value->GetValueText(c.selector, text);
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.component << " " << c.two << " " << c.selector;
    }
}

TEST(KirokuKomokuValue, OneValueTextKeepsItsCommas)
{
    // With a count of 1 a comma is ordinary text, so the whole string goes to the first member and
    // the second stays null.
    auto value = valueOf(1, false);
    value->SetValueText(QStringLiteral("A,B,C"));
    EXPECT_EQ(value->ValueText()->Text(), QStringLiteral("A,B,C"));
    EXPECT_TRUE(value->ValueText2()->IsNull());
}

TEST(KirokuKomokuValue, TwoValueTextsWithoutCommaChangeNothing)
{
    // Components 9 and 10 are ranges and need a comma of their own accord, whatever the count.
    for (int component : {1, 3, 9, 10}) {
        auto value = valueOf(component, true);
        value->SetValueText(component == 9    ? QStringLiteral("2024/04/01,2024/04/30")
                            : component == 10 ? QStringLiteral("0930,1745")
                                              : QStringLiteral("5,6"));
        const QString before = value->ValueTextOf(1);
        // "2024" would be a valid number for component 3, yet without a comma it must not replace
        // even the first half: "5,6" stays "5,6".
        value->SetValueText(QStringLiteral("2024"));
        EXPECT_EQ(value->ValueTextOf(1), before) << component;
    }
}

TEST(KirokuKomokuValue, StoredNumbersRoundHalfAwayFromZero)
{
    // Loading turns a stored double into an integer. 2.5 gives 3 and -2.5 gives -3, which rules
    // out both truncation (2 and -2) and rounding half to even (2 and -2). -0.4 gives 0.
    const struct {
        double stored;
        int expected;
    } cases[] = {{2.5, 3}, {-2.5, -3}, {2.49999, 2}, {-0.4, 0}, {7.0, 7}};
    for (const auto& c : cases) {
        auto value = valueOf(3);
        value->ValueDBNum()->SetValue(c.stored);
        value->DBValueToValue();
        EXPECT_FALSE(value->ValueNumber()->IsNull());
        EXPECT_EQ(value->ValueNumber()->Number(), c.expected) << c.stored;
    }
    auto empty = valueOf(3);
    // The 9 is put in first so that the null afterwards shows that loading an empty column clears
    // the old number.
    empty->ValueNumber()->SetNumber(9);
    empty->DBValueToValue();
    EXPECT_TRUE(empty->ValueNumber()->IsNull());
    EXPECT_TRUE(empty->IsValueNull());
}

TEST(KirokuKomokuValue, EmptyTextNullsDatesAndStaffButLeavesTime)
{
    auto time = valueOf(7);
    time->SetValueText(QStringLiteral("08:15"));
    // Empty text is ignored for a time, so the earlier 08:15 survives. The kinds in the loop below
    // treat the same input as a request to clear.
    time->SetValueText(QString());
    EXPECT_EQ(time->ValueTextOf(1), QStringLiteral("08:15"));

    for (int component : {6, 8, 14}) {
        auto value = valueOf(component);
        // Component 8 accepts a date with no time part, so one literal serves both 6 and 8.
        value->SetValueText(component == 14 ? QStringLiteral("12") : QStringLiteral("2024/05/06"));
        // Confirms that a value was really set; without this, the null check after clearing could
        // pass on a value that had never been filled.
        ASSERT_FALSE(value->IsValueNull()) << component;
        value->SetValueText(QString());
        EXPECT_TRUE(value->IsValueNull()) << component;
        EXPECT_EQ(value->ValueTextOf(1), QString()) << component;
    }
}

TEST(KirokuKomokuValue, TimeRangeTextWithColonsLeavesBothTimes)
{
    auto value = valueOf(10);
    value->SetValueText(QStringLiteral("0930,1745"));
    // A time range takes its ends as four digits without colons, unlike the single time of
    // component 7, which accepts "09:30". Text in the other form leaves both earlier ends in
    // place.
    value->SetValueText(QStringLiteral("09:30,17:45"));
    EXPECT_EQ(value->ValueTimeRange()->FrTime()->Time(), QStringLiteral("0930"));
    EXPECT_EQ(value->ValueTimeRange()->ToTime()->Time(), QStringLiteral("1745"));
}

TEST(KirokuKomokuValue, NullTestsFollowTheValueClass)
{
    auto check = valueOf(5);
    EXPECT_TRUE(check->IsValueNull());
    check->SetValueText(QStringLiteral("2"));
    EXPECT_FALSE(check->IsValueNull());

    auto two = valueOf(1, true);
    // In a pair, one filled half is enough to be non-null, even when the first is empty.
    two->SetValueText(QStringLiteral(",B"));
    EXPECT_FALSE(two->IsValueNull());
    auto one = valueOf(1, false);
    // With a count of 1 the second member is not consulted, so text there does not make the value
    // non-null.
    one->ValueText2()->SetText(QStringLiteral("B"));
    EXPECT_TRUE(one->IsValueNull());

    auto range = valueOf(9);
    // A lone comma means two empty ends, which counts as null; filling either end changes that.
    range->SetValueText(QStringLiteral(","));
    EXPECT_TRUE(range->IsValueNull());
    range->SetValueText(QStringLiteral(",2024/04/30"));
    EXPECT_FALSE(range->IsValueNull());

    // No class has been set here, and such a value reports non-null even though nothing was
    // entered. Callers can't take a non-null answer as proof of content.
    TZXKirokuKomokuValue unknown;
    EXPECT_FALSE(unknown.IsValueNull());
}

TEST(KirokuKomokuValue, UnknownClassChangesNothing)
{
    TZXKirokuKomokuValue value;
    // Component 22 maps to the empty class name, so there is no typed member for text or stored
    // columns to go to or come from.
    value.SetClassTypeName(22);
    value.ValueDBText()->SetText(QStringLiteral("東京都"));
    value.ValueDBNum()->SetValue(4);
    value.ValueText()->SetText(QStringLiteral("keep"));
    value.SetValueText(QStringLiteral("other"));
    value.DBValueToValue();
    EXPECT_EQ(value.ValueText()->Text(), QStringLiteral("keep"));
    QString text = QStringLiteral("as it was");
    value.GetValueText(1, text);
    EXPECT_EQ(text, QStringLiteral("as it was"));
    // Saving is the exception: the first stored text and number are cleared before any class is
    // considered. Loading such a record and saving it therefore empties "東京都" and 4.
    value.ValueToDBValue();
    EXPECT_TRUE(value.ValueDBText()->IsNull());
    EXPECT_TRUE(value.ValueDBNum()->IsNull());
}

TEST(KirokuKomokuValue, OneValueSaveKeepsTheSecondStoredValues)
{
    auto value = valueOf(3, false);
    // The second columns belong to pairs, so a one-value save leaves "old" and 4.25 untouched. The
    // first columns are both reset, which is why "stale" disappears although a number is saved.
    value->ValueDBText2()->SetText(QStringLiteral("old"));
    value->ValueDBNum2()->SetValue(4.25);
    value->ValueDBText()->SetText(QStringLiteral("stale"));
    value->SetValueText(QStringLiteral("12"));
    value->ValueToDBValue();
    EXPECT_TRUE(value->ValueDBText()->IsNull());
    EXPECT_DOUBLE_EQ(value->ValueDBNum()->Value(), 12.0);
    EXPECT_EQ(value->ValueDBText2()->Text(), QStringLiteral("old"));
    EXPECT_DOUBLE_EQ(value->ValueDBNum2()->Value(), 4.25);
}

// Stored texts written by other programs or damaged by hand load as an empty value of
// their kind (or as the Part's fallback), never as an exception out of the load.
TEST(KirokuKomokuValue, MalformedStoredTextsLoadWithoutFailing)
{
    // The outcome depends on the kind. Ranges judge each end separately: "2024/02/30" is no real
    // date and drops out, while the valid end remains and keeps the range non-null. Component 14
    // falls back to -1, which counts as a value, and an unclosed quote is dropped while its text
    // is kept.
    const struct {
        int component;
        const char* stored;
        const char* shown;
        bool null;
    } cases[] = {
        {6, "2024/13/45", "", true},
        {6, "昨日", "", true},
        {8, "not a time", "", true},
        {9, "2024/02/30,2024/03/01", ",2024/03/01", false},
        {9, "xx,yy", ",", true},
        {7, "25:99", "", true},
        {7, "ab", "", true},
        {10, "9999,0800", ",0800", false},
        {14, "十二", "-1", false},
        {13, "\"unclosed", "unclosed", false},
    };
    for (const auto& c : cases) {
        auto value = valueOf(c.component);
        value->ValueDBText()->SetText(QString::fromUtf8(c.stored));
        EXPECT_NO_THROW(value->DBValueToValue()) << c.stored;
        EXPECT_EQ(value->ValueTextOf(1), QString::fromUtf8(c.shown)) << c.stored;
        EXPECT_EQ(value->IsValueNull(), c.null) << c.stored;
    }
    auto decimal = valueOf(4);
    decimal->SetValueText(QStringLiteral("1.5"));
    // For component 4, unreadable text nulls the earlier 1.5, whereas component 3 turns the same
    // "abc" into 0.
    EXPECT_NO_THROW(decimal->SetValueText(QStringLiteral("abc")));
    EXPECT_TRUE(decimal->IsValueNull());
}

TEST(KirokuKomokuValue, ClearAndAssignReachEveryTypedMemberButNotTheStoredForm)
{
    // Members are filled directly, regardless of the class, because copying and clearing must
    // cover them all and not just the one the class selects.
    auto source = valueOf(1, true);
    source->ValueText()->SetText(QStringLiteral("a"));
    source->ValueText2()->SetText(QStringLiteral("b"));
    source->ValueNumber()->SetNumber(1);
    source->ValueNumber2()->SetNumber(2);
    source->ValueFloat()->SetValue(1.5);
    source->ValueBoolean()->SetValue(true);
    source->ValueDate()->SetDate(zx::textToDate(u"2024/04/01"));
    source->ValueTime()->SetTime(QStringLiteral("0815"));
    source->ValueDateTime()->SetValueText(QStringLiteral("2024/04/01 8:15"));
    // An open range, with a start and no end, so the copy is tested with one end empty.
    source->ValueDateRange()->SetValueText(QStringLiteral("2024/04/01,"));
    source->ValueTimeRange()->SetValueText(QStringLiteral("0800,0900"));
    source->ValueStrings()->Add(QStringLiteral("1"));
    source->ValueSyokuinID()->SetSyokuinID(5);

    // The target gets a different class, a different count and its own stored text, so the checks
    // below can tell what ValueAssign leaves alone: the class stays TZXNumber and the stored text
    // stays "db".
    auto target = valueOf(3, false);
    target->ValueDBText()->SetText(QStringLiteral("db"));
    target->ValueAssign(source.get());
    EXPECT_EQ(target->ValueText()->Text(), QStringLiteral("a"));
    EXPECT_EQ(target->ValueText2()->Text(), QStringLiteral("b"));
    EXPECT_EQ(target->ValueNumber2()->Number(), 2);
    EXPECT_DOUBLE_EQ(target->ValueFloat()->Value(), 1.5);
    EXPECT_TRUE(target->ValueBoolean()->Value());
    EXPECT_EQ(target->ValueDate()->GetValueText(), QStringLiteral("2024/04/01"));
    EXPECT_EQ(target->ValueTime()->Time(), QStringLiteral("0815"));
    EXPECT_FALSE(target->ValueDateTime()->IsNull());
    EXPECT_FALSE(target->ValueDateRange()->FrDate()->IsNull());
    EXPECT_EQ(target->ValueTimeRange()->GetValueText(), QStringLiteral("0800,0900"));
    EXPECT_EQ(target->ValueStrings()->Count(), 1);
    EXPECT_EQ(target->ValueSyokuinID()->SyokuinID(), 5);
    EXPECT_EQ(target->ClassTypeName()->Text(), QStringLiteral("TZXNumber"));
    EXPECT_EQ(target->ValueDBText()->Text(), QStringLiteral("db"));

    // Clearing runs after the copy so that the members start out filled; on a fresh object these
    // checks would prove little. Two members have no null check here: a cleared boolean reads
    // false and a cleared list has a count of 0.
    target->ValueClear();
    EXPECT_TRUE(target->ValueText()->IsNull());
    EXPECT_TRUE(target->ValueText2()->IsNull());
    EXPECT_TRUE(target->ValueNumber()->IsNull());
    EXPECT_TRUE(target->ValueNumber2()->IsNull());
    EXPECT_TRUE(target->ValueFloat()->IsNull());
    EXPECT_FALSE(target->ValueBoolean()->Value());
    EXPECT_TRUE(target->ValueDate()->IsNull());
    EXPECT_TRUE(target->ValueTime()->IsNull());
    EXPECT_TRUE(target->ValueDateTime()->IsNull());
    EXPECT_TRUE(target->ValueDateRange()->IsNull());
    EXPECT_TRUE(target->ValueTimeRange()->IsNull());
    EXPECT_EQ(target->ValueStrings()->Count(), 0);
    EXPECT_TRUE(target->ValueSyokuinID()->IsNull());
    EXPECT_EQ(target->ValueDBText()->Text(), QStringLiteral("db"));
    EXPECT_EQ(target->ClassTypeName()->Text(), QStringLiteral("TZXNumber"));
}

} // namespace
