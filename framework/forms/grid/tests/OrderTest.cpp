// Sorting, the column filter, grouping and nesting over a few thousand rows.

#include "framework/forms/grid/tests/MultiGridFixture.h"

#include "framework/forms/grid/ZXExtractDialog.h"
#include "framework/forms/grid/ZXMultiGridDelegate.h"

#include <QListWidget>

#include <QPushButton>

namespace {

using gridtest::GridTest;
using gridtest::shownNames;

// Must stay a multiple of 12, because the tests expect exact quarters (750 rows per group) and
// thirds (1000 rows of one sex). Some expected texts spell the figures out, such as "750件",
// "3000件" and "C03000", so they have to change along with this number.
constexpr int kRows = 3000;
// The last entry is the blank group: every fourth object has no group text, which gives the filter
// an empty value to list, count and choose.
const QStringList kGroups{QStringLiteral("訪問"), QStringLiteral("通所"), QStringLiteral("施設"), QString()};

// Fills one list for all the sorting, filter and grouping tests. Object i gets code 3000 - i,
// group i % 4 and sex "2" when i % 3 is 0, so object 0 is C03000, 訪問, "2" and object 2999 is
// C00001 with a blank group. As 4 and 3 share no factor, every group occurs with both sexes.
class Ordering : public ::testing::Test
{
protected:
    Ordering()
    {
        // Codes run backwards so that a sort has work to do.
        for (int i = 0; i < kRows; ++i)
            t.add(QStringLiteral("C%1").arg(kRows - i, 5, 10, QChar(u'0')), QStringLiteral("名%1").arg(i),
                  kGroups[i % kGroups.size()], i % 3 == 0 ? QStringLiteral("2") : QStringLiteral("1"));
        t.bindStandard();
    }
    // The cast is unchecked, so this may only be given objects from a staff list or from rows
    // loaded out of one.
    static QString code(const TObject *object)
    {
        return static_cast<const TZTStaff *>(object)->Code->GetValueText();
    }

    // The order of these members matters: t is built from host, and grid is a reference into t.
    testhost::TestHost host;
    GridTest t{host};
    TZXMultiGrid &grid = t.grid;
};

// The argument of ZXListSort decides whether the rows are reloaded after the list is sorted; the
// test checks the list and the rows separately to tell the two apart.
TEST_F(Ordering, SortingOrdersTheListAndTheRows)
{
    grid.ZXLoadFromClass();
    grid.ZXListSort(true); // no comparison: nothing moves
    EXPECT_EQ(code(grid.GetRowObject(1)), QStringLiteral("C03000"));

    int compared = 0;
    // The handler reports the order through the sign of compare. Codes are padded with zeros to
    // five digits, so comparing them as text gives numeric order: C00002 comes before C00010.
    grid.OnZXSortCompare = [&](TZXMultiGrid &sender, TObject *a, TObject *b, int &compare) {
        EXPECT_EQ(&sender, &grid);
        ++compared;
        compare = QString::compare(code(a), code(b));
    };
    // With false only the list is reordered. The rows go on showing their earlier objects until
    // something loads them again.
    grid.ZXListSort(false);
    EXPECT_GT(compared, kRows);
    EXPECT_EQ(code(t.list.Items(0)), QStringLiteral("C00001"));
    EXPECT_EQ(code(grid.GetRowObject(1)), QStringLiteral("C03000")); // not reloaded yet
    grid.ZXListSort(true);
    // Row 0 holds the titles, so objects start at row 1, and after an ascending sort row n must
    // show code n.
    for (int row = 1; row <= kRows; ++row)
        ASSERT_EQ(code(grid.GetRowObject(row)), QStringLiteral("C%1").arg(row, 5, 10, QChar(u'0')));
    // Column 0 holds the running number, which follows the position of the row and not the object:
    // the last row shows 3000.
    EXPECT_EQ(grid.Grid().Cells(0, kRows), QString::number(kRows));

    // With automatic sorting every load sorts first.
    grid.OnZXSortCompare = [&](TZXMultiGrid &, TObject *a, TObject *b, int &compare) {
        // The arguments are swapped to sort downwards. The list is in ascending order at this
        // point, so C03000 can reach row 1 only if the load itself sorts.
        compare = QString::compare(code(b), code(a));
    };
    grid.ZXAutoSort = true;
    grid.ZXLoadFromClass();
    EXPECT_EQ(code(grid.GetRowObject(1)), QStringLiteral("C03000"));
}

// Follows one filter, then a second on top of it, then none, and checks after each step which rows
// remain and which values are offered.
TEST_F(Ordering, AColumnFilterNarrowsTheRowsAndClearingItShowsAllAgain)
{
    grid.ZXLoadFromClass();
    // Each entry pairs a cell text with the number of rows that show it, sorted by text.
    const auto groups = grid.ExtractValues(2);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0], std::make_pair(QString(), kRows / 4)); // the empty value sorts first
    const auto sexes = grid.ExtractValues(3);
    ASSERT_EQ(sexes.size(), 2u);
    // The values are the displayed texts, not the stored codes: sex "2" is listed as 女, and i % 3
    // == 0 holds for 1000 of the 3000 objects.
    EXPECT_EQ(sexes[0], std::make_pair(QStringLiteral("女"), kRows / 3));

    grid.ApplyExtract(2, {QStringLiteral("訪問")});
    EXPECT_EQ(grid.RowObjectCount(), kRows / 4);
    for (int row = 1; row <= grid.RowObjectCount(); ++row)
        ASSERT_EQ(grid.Grid().Cells(2, row), QStringLiteral("訪問"));
    EXPECT_EQ(grid.Grid().Cells(1, 0), QStringLiteral("氏名")); // columns kept
    EXPECT_NE(grid.GetZXSelClass(), nullptr);

    // The next column's values come from the remaining rows only.
    const auto remaining = grid.ExtractValues(3);
    int total = 0;
    for (const auto &value : remaining)
        total += value.second;
    // The counts add up to 750, not 3000, because rows already removed by the filter on column 2
    // are no longer counted.
    EXPECT_EQ(total, kRows / 4);
    // The two filters are combined. Of the 750 objects with i % 4 == 0, the 250 where i is also a
    // multiple of 3 drop out, which leaves 500.
    grid.ApplyExtract(3, {QStringLiteral("男")});
    for (int row = 1; row <= grid.RowObjectCount(); ++row) {
        ASSERT_EQ(grid.Grid().Cells(2, row), QStringLiteral("訪問"));
        ASSERT_EQ(grid.GetDisplayText(3, row), QStringLiteral("男"));
    }
    const int narrowed = grid.RowObjectCount();
    EXPECT_GT(narrowed, 0);
    EXPECT_LT(narrowed, kRows / 4);

    // Choosing only the empty value keeps the rows whose text is empty.
    grid.ApplyExtract(2, {});
    // An empty choice lifts the filters of all columns, not just that of column 2. Had the one on
    // column 3 stayed, 2000 rows would be left.
    EXPECT_EQ(grid.RowObjectCount(), kRows);
    EXPECT_TRUE(grid.ColSet(3)->ExtractList.isEmpty()); // every filter went
    // A list holding one empty text is a real choice, unlike the empty list above, which clears
    // the filters.
    grid.ApplyExtract(2, {QString()});
    EXPECT_EQ(grid.RowObjectCount(), kRows / 4);
    EXPECT_TRUE(grid.Grid().Cells(2, 1).isEmpty());
}

TEST_F(Ordering, DoubleClickingATitleOpensTheFilterDialogOfItsColumn)
{
    grid.ZXLoadFromClass();
    QStringList items;
    // The action has to be queued before the double click, since it operates the dialog while
    // CellDblClick is still running. The cast to a reference throws if some other form is opened.
    t.modal.queueAction([&](ui::Form &form) {
        auto &dialog = dynamic_cast<TZXExtractDialog &>(form);
        EXPECT_EQ(dialog.caption(), QStringLiteral("列内容の抽出条件を選択"));
        for (int i = 0; i < dialog.clbSearchList->count(); ++i)
            items << dialog.clbSearchList->item(i)->text();
        // With no filter set the dialog opens with nothing checked, so inverting checks all four
        // items. Unchecking items 0 and 2 then leaves 施設 and 通所.
        dialog.InvertChecks();                                       // all checked
        dialog.clbSearchList->item(0)->setCheckState(Qt::Unchecked); // not the blank
        dialog.clbSearchList->item(2)->setCheckState(Qt::Unchecked); // nor 訪問
        dialog.btnOK->click();
    });
    // Row 0 is the title row; the double click there is what opens the dialog for column 2.
    grid.CellDblClick(2, 0);
    // Sorted by their text, the blank first.
    EXPECT_EQ(items, QStringList({QStringLiteral("（ 空 白 ）  （750件）"), QStringLiteral("施設  （750件）"),
                                  QStringLiteral("訪問  （750件）"), QStringLiteral("通所  （750件）")}));
    EXPECT_EQ(grid.RowObjectCount(), kRows / 2);
    EXPECT_EQ(grid.ColSet(2)->ExtractList, QStringList({QStringLiteral("施設"), QStringLiteral("通所")}));
    // The title's hint repeats the chosen items with their counts, one per line, so a user can see
    // what the column is filtered by.
    EXPECT_EQ(grid.Grid().Grid().GetHintCell(2, 0), QStringLiteral("施設  （750件）\r\n通所  （750件）"));

    // The dialog opens with the column's choice checked; cancelling changes nothing.
    t.modal.queueAction([&](ui::Form &form) {
        auto &dialog = dynamic_cast<TZXExtractDialog &>(form);
        EXPECT_EQ(dialog.CheckedValues(), QStringList({QStringLiteral("施設"), QStringLiteral("通所")}));
        // Everything is unchecked before cancelling, so a dialog that applied its state anyway
        // would change the row count below.
        dialog.CheckAll(false);
        dialog.btnCancel->click();
    });
    grid.CellDblClick(2, 0);
    EXPECT_EQ(grid.RowObjectCount(), kRows / 2);

    // A check column's title opens nothing (an unexpected form would throw).
    grid.CellDblClick(4, 0);
    // Still the two dialogs from column 2, so the double click on column 4 added none.
    EXPECT_EQ(t.modal.shownForms().size(), 2u);
}

TEST_F(Ordering, WithoutCellTextsTheFilterOffersOneBlankItem)
{
    // Without this handler no cell gets a text, so all 3000 rows fall under the single blank
    // value.
    grid.OnZXCellSet = nullptr;
    grid.ZXLoadFromClass();
    t.modal.queueAction([](ui::Form &form) {
        auto &dialog = dynamic_cast<TZXExtractDialog &>(form);
        ASSERT_EQ(dialog.clbSearchList->count(), 1);
        EXPECT_EQ(dialog.clbSearchList->item(0)->text(), QStringLiteral("（ 空 白 ）  （3000件）"));
        dialog.btnCancel->click();
    });
    grid.CellDblClick(1, 0);
    EXPECT_EQ(t.modal.shownForms().size(), 1u);
}

TEST_F(Ordering, GroupingShowsTheFirstObjectOfEachKey)
{
    // Objects whose key lists are equal share one row. The handler appends the parts of the key,
    // here group and sex.
    grid.OnGroupKeySet = [](TZXStringDataGrid &, TObject *object, QStringList &key) {
        auto *staff = static_cast<TZTStaff *>(object);
        key << staff->Group->GetValueText() << staff->Sex->GetValueText();
    };
    grid.ZXLoadFromClass();
    // Four groups by two sexes, each first met in list order.
    ASSERT_EQ(grid.RowObjectCount(), 8);
    EXPECT_EQ(grid.GetRowObject(1), t.list.Items(0));
    // Objects 0 and 1 differ in group, so both open a new row. The first repeated key comes with
    // object 5, which has the group and sex of object 1.
    EXPECT_EQ(grid.GetRowObject(2), t.list.Items(1));

    grid.ZXGroupKeyCloning = true;
    grid.ZXLoadFromClass();
    ASSERT_EQ(grid.RowObjectCount(), 8);
    EXPECT_NE(grid.GetRowObject(1), t.list.Items(0)); // a copy is shown
    EXPECT_EQ(shownNames(grid).front(), QStringLiteral("名0"));
    // A cloned row object is not a member of the list, so looking it up there gives -1 even though
    // it shows the same name as the first object.
    EXPECT_EQ(t.list.IndexOf(grid.GetRowObject(1)), -1);
}

// The two objects with key A are not neighbours. The third must still join the first row; grouping
// only adjacent objects would show three rows.
TEST_F(Ordering, GroupingWithKeysABAShowsTwoRows)
{
    GridTest small(host, false);
    small.add(QStringLiteral("1"), QStringLiteral("一"), QStringLiteral("A"));
    small.add(QStringLiteral("2"), QStringLiteral("二"), QStringLiteral("B"));
    small.add(QStringLiteral("3"), QStringLiteral("三"), QStringLiteral("A"));
    small.bindStandard();
    small.grid.OnGroupKeySet = [](TZXStringDataGrid &, TObject *object, QStringList &key) {
        key << static_cast<TZTStaff *>(object)->Group->GetValueText();
    };
    small.grid.ZXLoadFromClass();
    EXPECT_EQ(shownNames(small.grid), QStringList({QStringLiteral("一"), QStringLiteral("二")}));
}

// Each top-level staff member has two children, and the first child one grandchild.
class Nesting : public ::testing::Test
{
protected:
    Nesting()
    {
        for (int i = 0; i < 3; ++i)
            t.add(QStringLiteral("P%1").arg(i), QStringLiteral("親%1").arg(i));
        // The children start out as copies of the three parents. Renaming them below leaves the
        // parents' names alone, which the tests rely on when they expect 親0.
        children.AssignList(&t.list);
        for (int i = 0; i < 3; ++i) {
            auto *first = static_cast<TZTStaff *>(children.Items(i));
            first->Name->SetText(QStringLiteral("子%1a").arg(i));
        }
        // Appends 子0b, 孫0, 子1b, 孫1 and so on behind the three first children. For parent n the
        // second child is therefore at 3 + 2n and the grandchild at 4 + 2n, the positions the nest
        // handler computes.
        for (int i = 0; i < 3; ++i) {
            auto *second = static_cast<TZTStaff *>(children.ZXAdd());
            second->Name->SetText(QStringLiteral("子%1b").arg(i));
            auto *grand = static_cast<TZTStaff *>(children.ZXAdd());
            grand->Name->SetText(QStringLiteral("孫%1").arg(i));
        }
        t.bindStandard();
        grid.ZXNestCol = 1;
        // The handler is given an object with its level, counted from 1, and appends the objects
        // one level below. For parent 1 it adds children 1 and 5, and for child 1 it adds the
        // grandchild at 6. Adding nothing ends the branch.
        grid.OnNestSet = [this](int level, TObject *object, std::vector<TObject *> &next) {
            const int parent = t.list.IndexOf(object);
            if (level == 1 && parent >= 0) {
                next.push_back(children.Items(parent));
                next.push_back(children.Items(3 + 2 * parent));
            } else if (level == 2) {
                const int child = children.IndexOf(object);
                // Only the first three entries are first children. Second children have index 3 or
                // higher and get no grandchild.
                if (child >= 0 && child < 3)
                    next.push_back(children.Items(4 + 2 * child));
            }
        };
    }
    // Element 0 stands for row 1, because the title row is left out.
    std::vector<bool> hidden() const
    {
        std::vector<bool> rows;
        for (int row = 1; row <= grid.RowObjectCount(); ++row)
            rows.push_back(grid.RowHidden(row));
        return rows;
    }

    testhost::TestHost host;
    GridTest t{host};
    TZXMultiGrid &grid = t.grid;
    TZXList children{nullptr, TZXDataClass::Of<TZTStaff>()};
};

TEST_F(Nesting, ChildrenFollowTheirParentsCollapsedByDefault)
{
    grid.ZXLoadFromClass();
    // 親0 子0a 孫0 子0b, then the same for 1 and 2.
    ASSERT_EQ(grid.RowObjectCount(), 12);
    EXPECT_EQ(shownNames(grid).mid(0, 4), QStringList({QStringLiteral("親0"), QStringLiteral("子0a"),
                                                       QStringLiteral("孫0"), QStringLiteral("子0b")}));
    EXPECT_EQ(grid.GetRowLevel(1), 1);
    EXPECT_EQ(grid.GetRowLevel(3), 3);
    // Row 3 is 孫0: its direct parent is 子0a in row 2 and its top-level ancestor 親0 in row 1. A
    // top-level row has no parent but counts as its own top.
    EXPECT_EQ(grid.GetParentRowObject(3), grid.GetRowObject(2));
    EXPECT_EQ(grid.GetParentTopRowObject(3), grid.GetRowObject(1));
    EXPECT_EQ(grid.GetParentTopRowObject(1), grid.GetRowObject(1));
    EXPECT_EQ(grid.GetParentRowObject(1), nullptr);
    EXPECT_EQ(hidden(),
              std::vector<bool>({false, true, true, true, false, true, true, true, false, true, true, true}));

    // One click on the nest cell shows the children; the collapsed grandchild stays hidden.
    grid.CellMouseDown(1, 1, Qt::LeftButton);
    EXPECT_EQ(grid.GetRowSet(1)->NestState, 2);
    EXPECT_EQ(hidden(), std::vector<bool>(
                            {false, false, true, false, false, true, true, true, false, true, true, true}));
    // Opens 子0a, which brings 孫0 into view. Collapsing row 1 afterwards hides the whole branch,
    // but 子0a remembers that it is open.
    grid.ExpandRow(2);
    EXPECT_FALSE(grid.RowHidden(3));
    grid.CollapseRow(1);
    EXPECT_EQ(hidden(),
              std::vector<bool>({false, true, true, true, false, true, true, true, false, true, true, true}));
    grid.ExpandRow(1); // the grandchild's parent is open now
    EXPECT_FALSE(grid.RowHidden(3));
}

TEST_F(Nesting, OpenByDefaultShowsEveryRowAndAChildNeverPassesItsParent)
{
    // Set before loading, because the load gives the rows their initial open or closed state.
    grid.ZXNestDefAction = naOpen;
    grid.ZXLoadFromClass();
    EXPECT_EQ(hidden(), std::vector<bool>(12, false));

    grid.Grid().SetRow(2); // 子0a, just below its parent
    grid.Button(mbUp)->click();
    EXPECT_EQ(shownNames(grid)[1], QStringLiteral("子0a"));
    grid.Grid().SetRow(1); // a top-level row cannot move up either
    grid.Button(mbUp)->click();
    EXPECT_EQ(shownNames(grid)[0], QStringLiteral("親0"));
    grid.Grid().SetRow(4); // 子0b may pass 孫0: rows of a lower level stand above it
    grid.Button(mbUp)->click();
    // 子0b has moved up by one row, from row 4 to row 3, so it now stands at index 2 of the names,
    // ahead of 孫0.
    EXPECT_EQ(shownNames(grid)[2], QStringLiteral("子0b"));
}

} // namespace
