/*
 * Checks the reading and writing of delimited text and lines, and the list types built on strings.
 * The free functions are tested as pairs, since what a join writes a split with the same format
 * must read back. The list tests cover name=value items, sorting, the policy for duplicates and
 * value copies, with comparison ignoring case unless it is switched on. The last tests attach
 * objects to items: one list type only points to them, the other owns them, and a counter of
 * destroyed objects shows when each one ends.
 */
#include "platform/rtl/StringList.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace rtl;

namespace {

// Reads the literals as UTF-8, so Japanese items compare correctly.
QStringList list(std::initializer_list<const char*> items)
{
    QStringList result;
    for (const char* item : items)
        result.append(QString::fromUtf8(item));
    return result;
}

} // namespace

TEST(CommaText, WritesQuotesOnlyWhereReadingNeedsThem)
{
    struct Case { QStringList items; const char* expected; };
    // A list of one empty item is written as a pair of quotes, because an empty text already
    // stands for the empty list. Among several items an empty one needs no quotes, as the commas
    // show its place. The full-width blank does not separate items and so stays unquoted.
    const Case cases[] = {
        {{}, ""},
        {list({""}), R"("")"},
        {list({"a", "b"}), "a,b"},
        {list({"a b"}), R"("a b")"},
        {list({"a,b"}), R"("a,b")"},
        {list({"say \"hi\""}), R"("say ""hi""")"},
        {list({"a", "", "b"}), "a,,b"},
        {list({"", "a"}), ",a"},
        {list({"a", ""}), "a,"},
        {list({"tab\there"}), "\"tab\there\""},
        {list({"介護", "保険"}), "介護,保険"},
        {list({"全角　空白"}), "全角　空白"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joinCommaText(c.items), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(CommaText, ReadsItemsSeparatedByCommasOrBlanks)
{
    struct Case { const char* text; QStringList expected; };
    // A comma with blanks around it is one separator, but two commas enclose an empty item even
    // with a blank between them. A closing quote ends its item, so "ab"cd gives two items, and a
    // quote left open runs to the end of the text.
    const Case cases[] = {
        {"", {}},
        {"a,b", list({"a", "b"})},
        {"a b", list({"a", "b"})},
        {"a\tb", list({"a", "b"})},
        {"  a , b  ", list({"a", "b"})},
        {R"("a b",c)", list({"a b", "c"})},
        {R"("a,b")", list({"a,b"})},
        {R"("say ""hi""")", list({"say \"hi\""})},
        {"a,,b", list({"a", "", "b"})},
        {"a, ,b", list({"a", "", "b"})},
        {"a,", list({"a", ""})},
        {",a", list({"", "a"})},
        {R"("")", list({""})},
        {R"("ab"cd,e)", list({"ab", "cd", "e"})},
        {R"("open)", list({"open"})},
        {"1,11,12", list({"1", "11", "12"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitCommaText(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(CommaText, RoundTripsAnyList)
{
    // These items hold what the format itself uses: quotes, commas, blanks at either end, line
    // breaks and empty texts. Written without quotes, " lead" would lose its blank on reading.
    const QStringList lists[] = {
        list({"a b", "", "\"", ",", " lead", "trail ", "x"}),
        list({""}),
        list({"", ""}),
        list({"\"\""}),
        list({"  "}),
        list({"改行\r\nあり", "a\"b,c d"}),
    };
    for (const QStringList& items : lists)
        EXPECT_EQ(splitCommaText(joinCommaText(items)), items) << joinCommaText(items).toStdString();
}

TEST(DelimitedText, UsesTheChosenDelimiterAndQuote)
{
    // The members are the delimiter, the quote and the strict flag. With the flag off, blanks
    // separate items here too.
    const DelimitedFormat semicolons{u';', u'\'', false};
    EXPECT_EQ(joinDelimited(list({"a;b", "c", "it's"}), semicolons), "'a;b';c;'it''s'");
    EXPECT_EQ(splitDelimited(u"'a;b';c;'it''s'", semicolons), list({"a;b", "c", "it's"}));
    // The comma is ordinary text once another delimiter is chosen.
    EXPECT_EQ(splitDelimited(u"a,b;c", semicolons), list({"a,b", "c"}));
}

TEST(DelimitedText, StrictDelimiterKeepsBlanksInsideItems)
{
    const DelimitedFormat strict{u',', u'"', true};
    // In strict mode only the delimiter separates, so the blanks around c belong to the item. The
    // same text without it, in the next expectation, splits into four items.
    EXPECT_EQ(splitDelimited(u"a b, c ,d", strict), list({"a b", " c ", "d"}));
    EXPECT_EQ(splitDelimited(u"a b, c ,d", DelimitedFormat{}), list({"a", "b", "c", "d"}));
    // Blanks need no quotes here, since strict reading keeps them; the delimiter inside an item
    // still does.
    EXPECT_EQ(joinDelimited(list({"a b", " c "}), strict), "a b, c ");
    EXPECT_EQ(joinDelimited(list({"a,b"}), strict), R"("a,b")");
}

TEST(Lines, SplitAtAnyLineEndAndJoinWithCrLf)
{
    EXPECT_EQ(splitLines(u"a\r\nb\nc\rd"), list({"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines(u"a\r\n"), list({"a"}));
    // A line end closes a line instead of opening another, so the last CR LF adds no item, while
    // the one before it closes an empty line.
    EXPECT_EQ(splitLines(u"a\r\n\r\n"), list({"a", ""}));
    EXPECT_EQ(splitLines(u""), QStringList());
    EXPECT_EQ(joinLines(list({"a", "b"})), "a\r\nb\r\n");
}

TEST(StringList, NameValueItems)
{
    StringList values;
    values.setText(u"KEY=1\r\nName=山田\r\nnovalue\r\nexpr=a=b");
    EXPECT_EQ(values.nameAt(0), "KEY");
    EXPECT_EQ(values.valueAt(1), "山田");
    EXPECT_EQ(values.nameAt(2), "");
    EXPECT_EQ(values.valueAt(2), "");
    // The name ends at the first =, so the value may contain more of them.
    EXPECT_EQ(values.value(u"expr"), "a=b");
    EXPECT_EQ(values.value(u"key"), "1");  // names compare without case by default
    // An item without = has no name, so its text cannot be found as one.
    EXPECT_EQ(values.indexOfName(u"novalue"), -1);

    values.setValue(u"KEY", "2");
    EXPECT_EQ(values.at(0), "KEY=2");
    values.setValue(u"New", "x");
    EXPECT_EQ(values.at(4), "New=x");
    // Setting an empty value removes the item, which takes the count from 5 back to 4. For a name
    // that is absent it adds nothing.
    values.setValue(u"Name", "");
    EXPECT_EQ(values.indexOfName(u"Name"), -1);
    EXPECT_EQ(values.count(), 4);
    values.setValue(u"absent", "");
    EXPECT_EQ(values.count(), 4);

    values.setCaseSensitive(true);
    EXPECT_EQ(values.value(u"key"), "");
    EXPECT_EQ(values.value(u"KEY"), "2");
}

TEST(StringList, SortedListSetsValuesInPlace)
{
    StringList values;
    values.setSorted(true);
    values.setValue(u"b", "1");
    values.setValue(u"a", "2");
    // b is found by its name and replaced, so the list does not gain a second b item although it
    // is sorted.
    values.setValue(u"b", "3");
    EXPECT_EQ(values.strings(), list({"a=2", "b=3"}));
}

TEST(StringList, DuplicatesPolicyOfASortedList)
{
    // Both policies answer 1 for different reasons. Ignore returns the place of the b already
    // there and drops B; Accept inserts B at that place, in front of the equal b.
    struct Case { Duplicates policy; QStringList expected; int indexOfAddedB; };
    const Case cases[] = {
        {Duplicates::Ignore, list({"a", "b", "c"}), 1},
        {Duplicates::Accept, list({"a", "B", "b", "c"}), 1},
    };
    for (const Case& c : cases) {
        StringList items;
        items.setSorted(true);
        items.setDuplicates(c.policy);
        items.add("b");
        items.add("a");
        EXPECT_EQ(items.add("B"), c.indexOfAddedB);
        items.add("c");
        EXPECT_EQ(items.strings(), c.expected);
    }

    StringList strict;
    strict.setSorted(true);
    strict.setDuplicates(Duplicates::Error);
    strict.add("b");
    strict.add("a");
    EXPECT_THROW(strict.add("B"), StringListError);
    // The refused item must leave the list as it was.
    EXPECT_EQ(strict.strings(), list({"a", "b"}));

    StringList unsorted;
    unsorted.setDuplicates(Duplicates::Error);
    unsorted.add("a");
    // The policy has no effect on an unsorted list, not even Error.
    unsorted.add("a");
    EXPECT_EQ(unsorted.count(), 2);
}

TEST(StringList, SortsWithOrWithoutCase)
{
    StringList items{"b", "B", "a", "A"};
    items.setCaseSensitive(true);
    items.sort();
    // With case, items are ordered by character code, which puts capitals first.
    EXPECT_EQ(items.strings(), list({"A", "B", "a", "b"}));

    StringList insensitive{"b", "B", "a", "A"};
    insensitive.sort();
    // Without case, a and A are equal and keep the order they were added in.
    EXPECT_EQ(insensitive.strings(), list({"a", "A", "b", "B"}));
}

TEST(StringList, SortedListFindsByBinarySearchAndRefusesPositionalChanges)
{
    StringList ids;
    ids.setSorted(true);
    ids.setCommaText(u"30,4,100,4,7");
    // The order is that of text, not of numbers, so 100 comes before 30. The second 4 is dropped
    // without the policy being set, so ignoring duplicates is the default.
    EXPECT_EQ(ids.strings(), list({"100", "30", "4", "7"}));
    EXPECT_EQ(ids.indexOf(u"4"), 2);
    EXPECT_EQ(ids.indexOf(u"5"), -1);
    EXPECT_FALSE(ids.contains(u"1"));
    // A place chosen by the caller could break the order that the binary search relies on, so both
    // calls throw until sorting is switched off.
    EXPECT_THROW(ids.insert(0, "0"), StringListError);
    EXPECT_THROW(ids.set(0, "0"), StringListError);

    ids.setSorted(false);
    ids.insert(0, "0");
    EXPECT_EQ(ids.at(0), "0");
}

TEST(StringList, IndexErrorsAreReported)
{
    StringList items{"a"};
    EXPECT_THROW(items.at(1), StringListError);
    EXPECT_THROW(items.removeAt(-1), StringListError);
    EXPECT_THROW(items.insert(2, "x"), StringListError);
    // An index equal to the count is valid for insert and appends; for at it is already outside.
    items.insert(1, "b");
    EXPECT_EQ(items.commaText(), "a,b");
}

TEST(StringList, IsAValueType)
{
    StringList original{"a", "b"};
    StringList copy = original;
    copy.add("c");
    copy.set(0, "z");
    EXPECT_EQ(original.strings(), list({"a", "b"}));
    EXPECT_EQ(copy.strings(), list({"z", "b", "c"}));
}

TEST(StringList, PointsToObjectsItDoesNotOwn)
{
    int one = 1, two = 2;
    ObjectStringList<int> items;
    items.addObject("one", &one);
    items.addObject("two", &two);
    items.add("none");
    EXPECT_EQ(items.objectAt(1), &two);
    EXPECT_EQ(items.objectAt(2), nullptr);
    EXPECT_EQ(items.indexOfObject(&two), 1);

    ObjectStringList<int> copy = items;
    copy.removeAt(0);
    // Removing an item from the copy leaves the object alive and the first list unchanged, because
    // only the pointer goes.
    EXPECT_EQ(*copy.objectAt(0), 2);
    EXPECT_EQ(items.objectAt(0), &one);
}

namespace {

// Counts its destructions in the caller's variable, which must outlive the object.
struct Tracked {
    explicit Tracked(int& destroyed) : destroyed(destroyed) {}
    ~Tracked() { ++destroyed; }
    int& destroyed;
};

} // namespace

TEST(StringList, OwningListDestroysTheObjectsOfItsItems)
{
    // Two owning copies would both destroy the same objects, so copying is ruled out at compile
    // time; the pointing list stays copyable.
    static_assert(!std::is_copy_constructible_v<OwningStringList<Tracked>>);
    static_assert(std::is_copy_constructible_v<ObjectStringList<Tracked>>);

    int destroyed = 0;
    {
        OwningStringList<Tracked> items;
        items.setSorted(true);
        items.addObject("c", std::make_unique<Tracked>(destroyed));
        items.addObject("a", std::make_unique<Tracked>(destroyed));
        // The raw pointer is kept only to compare addresses after the list has taken ownership.
        Tracked* b = new Tracked(destroyed);
        items.addObject("b", std::unique_ptr<Tracked>(b));
        EXPECT_EQ(items.objectAt(1), b);  // the object moved with its text

        // The items are a, b, c. Removing a destroys its object, replacing the object of b
        // destroys the second, and taking that of c destroys nothing until the caller resets it.
        items.removeAt(0);
        EXPECT_EQ(destroyed, 1);
        items.setObject(0, std::make_unique<Tracked>(destroyed));
        EXPECT_EQ(destroyed, 2);

        std::unique_ptr<Tracked> taken = items.takeObject(1);
        EXPECT_EQ(items.objectAt(1), nullptr);
        EXPECT_EQ(destroyed, 2);
        taken.reset();
        EXPECT_EQ(destroyed, 3);

        OwningStringList<Tracked> moved = std::move(items);
        // The item c still counts, although its object was taken.
        EXPECT_EQ(moved.count(), 2);
    }
    // Only the replacement object of b was left, and it ends once with the moved list.
    EXPECT_EQ(destroyed, 4);
}
