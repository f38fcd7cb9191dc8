/*
 * Checks the functions that tie a grid cell to its stored value, without opening a popup: finding
 * or making the value, choosing the panel of a component, placing the popup and writing pad input.
 * itemOf and addValue build definitions and values with just the fields these functions are tested
 * on. The expected panel sizes and positions are plain numbers, so a changed layout has to be
 * changed here too.
 */
#include "framework/forms/textgrid/InputFormBinding.h"

#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"

#include <gtest/gtest.h>

namespace {

using textgrid::KomokuInit;

std::unique_ptr<TZXHanyoKomoku> itemOf(int component, int kirokusu)
{
    auto item = std::make_unique<TZXHanyoKomoku>();
    item->ComponentID()->SetNumber(component);
    item->KirokusuKbn()->SetNumber(kirokusu);
    return item;
}

TZXKirokuKomokuValue* addValue(TZXKirokuKomokuValueList& list, int komoku, int zokusei)
{
    auto* value = static_cast<TZXKirokuKomokuValue*>(list.ZXAdd());
    value->KomokuID()->SetNumber(komoku);
    value->ZokuseiID()->SetNumber(zokusei);
    return value;
}

// An empty attribute text takes the first value of the item, while "2" has to match ZokuseiID.
// Finding a value also stamps it with the definition's KirokusuKbn and the class name of its
// component, here TZXNumber for component 3.
TEST(InputFormBinding, TheCellsValueIsFoundOrMadeOnce)
{
    TZXKirokuKomokuValueList values;
    TZXKirokuKomokuValue* first = addValue(values, 5, 1);
    TZXKirokuKomokuValue* second = addValue(values, 5, 2);
    const auto blood = itemOf(3, 2);
    const std::vector<KomokuInit> init{{7, 700, 3}};

    EXPECT_EQ(textgrid::findOrAddValue(values, *blood, 5, QString(), init), first);
    EXPECT_EQ(textgrid::findOrAddValue(values, *blood, 5, QStringLiteral("2"), init), second);
    EXPECT_EQ(second->KirokusuKbn()->Number(), 2);
    EXPECT_EQ(second->ClassTypeName()->Text(), QStringLiteral("TZXNumber"));

    // Item 7 has no value yet, so a third one is made. The entry {7, 700, 3} supplies its code 700
    // and attribute 3.
    TZXKirokuKomokuValue* made = textgrid::findOrAddValue(values, *itemOf(7, 1), 7, QString(), init);
    ASSERT_EQ(values.Count(), 3);
    EXPECT_EQ(made->KirokuKomokuCD()->Number(), 700);
    EXPECT_EQ(made->ZokuseiID()->Number(), 3);
    EXPECT_EQ(made->ClassTypeName()->Text(), QStringLiteral("TZXTime"));

    // Item 9 has no entry in init: the value is still made, but its code stays null. The same call
    // again must return this value and leave the count at 4.
    TZXKirokuKomokuValue* bare = textgrid::findOrAddValue(values, *itemOf(1, 1), 9, QString(), init);
    EXPECT_EQ(values.Count(), 4);
    EXPECT_TRUE(bare->KirokuKomokuCD()->IsNull());
    EXPECT_EQ(textgrid::findOrAddValue(values, *itemOf(1, 1), 9, QString(), init), bare);
    EXPECT_EQ(values.Count(), 4);
}

// A cell of one attribute that has no item-master entry, or whose entry names another
// attribute, is made once: the next opening finds the value made before.
TEST(InputFormBinding, ACellOfAnAttributeIsMadeOnce)
{
    // Both cases ask for attribute 3 of item 5. The second offers an entry for attribute 1, which
    // must not override the attribute asked for.
    const struct {
        const char* name;
        std::vector<KomokuInit> init;
    } cases[] = {{"no entry", {}}, {"an entry of another attribute", {{5, 500, 1}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZXKirokuKomokuValueList values;
        const auto item = itemOf(1, 1);
        TZXKirokuKomokuValue* made = textgrid::findOrAddValue(values, *item, 5, QStringLiteral("3"), c.init);
        EXPECT_EQ(made->ZokuseiID()->Number(), 3);
        EXPECT_EQ(textgrid::findOrAddValue(values, *item, 5, QStringLiteral("3"), c.init), made);
        EXPECT_EQ(values.Count(), 1);
    }
}

TEST(InputFormBinding, PanelsOfTheComponents)
{
    const struct {
        int component;
        const char* panel;
        int height, width;
    } cases[] = {
        {1, "pnlText", 28, 316},      {3, "pnlNumber", 160, 207},         {7, "pnlTime2", 217, 207},
        {13, "pnlCheckListBox", 177, 285}, {15, "pnlTaion", 204, 207},   {17, "pnlRadioGroup", 99, 245},
        {18, "pnlRadioGroupMaster", 41, 433},
    };
    for (const auto& c : cases) {
        const auto panel = textgrid::editorPanelOf(c.component);
        ASSERT_TRUE(panel.has_value()) << c.component;
        EXPECT_STREQ(panel->Name, c.panel);
        EXPECT_EQ(panel->Height, c.height);
        EXPECT_EQ(panel->Width, c.width);
    }
    // 14 lies between valid component numbers and still has no panel.
    for (int none : {0, 14, 19, 25})
        EXPECT_FALSE(textgrid::editorPanelOf(none).has_value()) << none;
}

TEST(InputFormBinding, PopupStaysInsideTheWorkArea)
{
    const QRect work(0, 0, 1024, 768);
    const QSize popup(200, 150);
    const struct {
        const char* name;
        QRect cell;
        QPoint expected;
    } cases[] = {
        {"beside the cell", QRect(100, 100, 80, 20), QPoint(180, 120)},
        {"left of the cell at the right edge", QRect(900, 100, 80, 20), QPoint(700, 120)},
        {"above the cell at the bottom", QRect(100, 700, 80, 20), QPoint(180, 550)},
        {"never above the top", QRect(100, 0, 80, 760), QPoint(180, 0)},
    };
    for (const auto& c : cases) {
        // QRect::right() is left + width - 1, hence the + 1: the cell at 100 with width 80 gives x
        // = 180. At the right edge 980 + 200 passes 1024, so x becomes 980 - 80 - 200 = 700.
        const QPoint at(c.cell.right() + 1, c.cell.bottom() + 1);
        EXPECT_EQ(textgrid::popupPosition(at, popup, c.cell, work), c.expected) << c.name;
    }
}

TEST(InputFormBinding, PadsIntoTheRecordValue)
{
    TZXKirokuKomokuValue value;
    // The class is set before each group because IsValueNull has to know which kind of value to
    // look at.
    value.SetClassTypeName(15);
    textgrid::setTemperature(value, QStringLiteral("36"), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(value.ValueFloat()->Value(), 36.5);
    EXPECT_FALSE(value.IsValueNull());
    // A whole part without its decimal digit is no temperature, so the earlier 36.5 is cleared.
    textgrid::setTemperature(value, QStringLiteral("36"), QString());
    EXPECT_TRUE(value.IsValueNull());

    value.SetClassTypeName(7);
    textgrid::setTimeFromButtons(value, QStringLiteral("9"), QStringLiteral("5"));
    EXPECT_EQ(value.ValueTime()->Time(), QStringLiteral("0905"));
    textgrid::setTimeFromButtons(value, QString(), QStringLiteral("5"));
    EXPECT_TRUE(value.ValueTime()->IsNull());

    value.SetClassTypeName(4);
    EXPECT_TRUE(textgrid::setDecimalPadText(value, QStringLiteral("12.25")));
    EXPECT_DOUBLE_EQ(value.ValueFloat()->Value(), 12.25);
    // Text that is no number returns false and keeps 12.25, whereas empty text is accepted and
    // clears the value.
    EXPECT_FALSE(textgrid::setDecimalPadText(value, QStringLiteral("1..2")));
    EXPECT_DOUBLE_EQ(value.ValueFloat()->Value(), 12.25);
    EXPECT_TRUE(textgrid::setDecimalPadText(value, QString()));
    EXPECT_TRUE(value.ValueFloat()->IsNull());
}

} // namespace
