// The multi grid bound to a list: column sets, rows, display texts, remembered
// widths, load and save through the events, check columns, editing with the
// column's input rules, and selection by mouse and keyboard.

#include "framework/forms/grid/tests/MultiGridFixture.h"

#include "framework/core/ZXChangeStatusCtrl.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXUser.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXComponentSetting.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXGridExport.h"
#include "framework/forms/controls/ZXInplaceEdit.h"
#include "framework/forms/grid/ZXExtractDialog.h"
#include "framework/forms/grid/ZXMultiGridDelegate.h"
#include "platform/os/SystemSettings.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

using gridtest::GridTest;

// Members are built in the order they stand: the host first, because the fixture object takes it,
// then the references into that object. Destruction runs the other way, so the grid and its list
// are gone before the host. Cell coordinates in these tests are column first, then row, and row 0
// is the title row, so the object at list index i stands in row i + 1.
class MultiGrid : public ::testing::Test
{
protected:
    testhost::TestHost host;
    GridTest t{host};
    TZXMultiGrid &grid = t.grid;
    TZXStringDataGrid &inner = t.grid.Grid();
};

// Three staff give four grid rows, because the title counts as one. Row 2 therefore holds the
// list's item 1, and both the title row and the row just past the last one answer null when asked
// for their object.
TEST_F(MultiGrid, BindsTheListWithItsColumnSets)
{
    t.add(QStringLiteral("S1"), QStringLiteral("青木"), QStringLiteral("A"), QStringLiteral("1"));
    t.add(QStringLiteral("S2"), QStringLiteral("井上"), QStringLiteral("B"), QStringLiteral("2"));
    t.add(QStringLiteral("S3"), QStringLiteral("上田"), QStringLiteral("A"), QStringLiteral("1"));
    t.bindStandard();
    QStringList events;
    // Each event notes how many objects the rows hold when it fires: 0 before the load and 3 after
    // it. This pins the before-event to the time ahead of the filling and the after-event to the
    // time when the rows can already be read.
    grid.OnLoadClassBefore = [&](TZXMultiGrid &) {
        events << QStringLiteral("before:") + QString::number(grid.RowObjectCount());
    };
    grid.OnLoadClassAfter = [&](TZXMultiGrid &) {
        events << QStringLiteral("after:") + QString::number(grid.RowObjectCount());
    };
    grid.ZXLoadFromClass();

    EXPECT_EQ(events, QStringList({QStringLiteral("before:0"), QStringLiteral("after:3")}));
    ASSERT_EQ(grid.RowObjectCount(), 3);
    EXPECT_EQ(inner.RowCount(), 4);
    EXPECT_EQ(grid.GetRowObject(2), t.list.Items(1));
    EXPECT_EQ(grid.GetRowObject(0), nullptr);
    EXPECT_EQ(grid.GetRowObject(4), nullptr);
    // Titles: the row-number and sex columns take their own, a check column none.
    EXPECT_EQ(inner.Cells(0, 0), QStringLiteral("No."));
    EXPECT_EQ(inner.Cells(1, 0), QStringLiteral("氏名"));
    EXPECT_EQ(inner.Cells(3, 0), QStringLiteral("性別"));
    EXPECT_EQ(inner.Cells(4, 0), QString());
    EXPECT_EQ(grid.ColSet(0)->Align, alCenter);
    EXPECT_EQ(inner.columnWidth(1), 120);
    // Cells and what a person reads in them.
    EXPECT_EQ(inner.Cells(1, 2), QStringLiteral("井上"));
    // The display text is not the cell's raw value. The sex column holds the codes 1 and 2 and
    // reads 男 and 女, while row 0 of the same column gives its title back untranslated.
    EXPECT_EQ(grid.GetDisplayText(0, 3), QStringLiteral("3"));
    EXPECT_EQ(grid.GetDisplayText(3, 1), QStringLiteral("男"));
    EXPECT_EQ(grid.GetDisplayText(3, 2), QStringLiteral("女"));
    EXPECT_EQ(grid.GetDisplayText(3, 0), QStringLiteral("性別"));
    EXPECT_EQ(grid.GetDisplayText(4, 1), QString());
    // The -2 is no real column index. It lets a caller reach the check column without knowing its
    // position, and here it lands on column 4, whose unchecked cell read as empty a line earlier.
    grid.CheckAll(-2);
    EXPECT_EQ(grid.GetDisplayText(4, 1), QStringLiteral("ﾚ"));
}

TEST_F(MultiGrid, InsertAtTheTopNumbersTheRowsFromTheEnd)
{
    for (const char *name : {"一", "二", "三"})
        t.add(QString::fromUtf8(name), QString::fromUtf8(name));
    t.bindStandard();
    // The insert position has to be set ahead of the load, since the rows are numbered while they
    // are filled. With three objects the top row shows 3 and the bottom one 1, the reverse of the
    // usual count.
    grid.ZXInsertPos = ipFirst;
    grid.ZXLoadFromClass();
    EXPECT_EQ(inner.Cells(0, 1), QStringLiteral("3"));
    EXPECT_EQ(inner.Cells(0, 2), QStringLiteral("2"));
    EXPECT_EQ(inner.Cells(0, 3), QStringLiteral("1"));
}

TEST_F(MultiGrid, AnEmptyListLeavesOneHiddenRowAndFailsTheRequiredCheck)
{
    t.bindStandard();
    grid.ZXLoadFromClass();
    EXPECT_EQ(grid.RowObjectCount(), 0);
    // The grid keeps one data row even when there is nothing to show: title plus placeholder makes
    // 2. The placeholder has height -1 and no object, so use RowObjectCount, not RowCount, to
    // learn whether there are records.
    EXPECT_EQ(inner.RowCount(), 2);
    EXPECT_EQ(inner.RowHeights(1), -1);
    EXPECT_EQ(grid.GetZXSelClass(), nullptr);

    // The argument decides only whether the user is told. Both calls return false for the empty
    // grid, but with true the message list stays empty and with false exactly one message appears.
    EXPECT_FALSE(grid.CheckNull(true));
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_FALSE(grid.CheckNull(false));
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'職員' の選択は必須です。"));

    t.add(QStringLiteral("S1"), QStringLiteral("青木"));
    grid.ZXLoadFromClass();
    EXPECT_TRUE(grid.CheckNull(false));
    EXPECT_EQ(inner.RowHeights(1), inner.DefaultRowHeight()); // the hidden row is reused
}

TEST_F(MultiGrid, TheScreenHidesObjectsAndStoresEveryCell)
{
    t.add(QStringLiteral("S1"), QStringLiteral("青木"));
    t.add(QStringLiteral("S2"), QStringLiteral("退職者"));
    t.add(QStringLiteral("S3"), QStringLiteral("上田"));
    t.bindStandard();
    // The handler is asked about each object of the list during the load. An object it refuses
    // stays in the list but gets no row, so from there on row and list index drift apart: 上田 is
    // list item 2 but stands in row 2, not row 3.
    grid.OnZXSetVisible = [](TZXStringDataGrid &, TObject *object, bool &visible) {
        visible = static_cast<TZTStaff *>(object)->Name->GetValueText() != QStringLiteral("退職者");
    };
    grid.ZXLoadFromClass();
    EXPECT_EQ(gridtest::shownNames(grid), QStringList({QStringLiteral("青木"), QStringLiteral("上田")}));

    QStringList saved;
    QStringList order;
    grid.OnSaveClassBefore = [&](TZXMultiGrid &) { order << QStringLiteral("before"); };
    grid.OnSaveClassAfter = [&](TZXMultiGrid &) { order << QStringLiteral("after"); };
    // The save hands over each cell of a shown row together with that row's object. The handler
    // writes back only the name and merely records the other columns, so the count of calls can be
    // checked apart from their effect.
    grid.OnZXSaveToClass = [&](TObject *object, int col, const QString &cell) {
        if (col == 1)
            static_cast<TZTStaff *>(object)->Name->SetText(cell);
        saved << QString::number(col);
    };
    // Row 2 is 上田, as the hidden 退職者 takes no row. If the save paired rows with list indexes
    // instead of row objects, this text would end up in item 1.
    inner.SetCells(1, 2, QStringLiteral("上田（旧姓）"));
    grid.ZXSaveToClass();
    EXPECT_EQ(gridtest::text(static_cast<TZTStaff *>(t.list.Items(2))->Name), QStringLiteral("上田（旧姓）"));
    // Two shown rows times five columns gives 10 calls. The hidden object contributes none;
    // otherwise there would be 15.
    EXPECT_EQ(saved.size(), 2 * 5);
    EXPECT_EQ(order, QStringList({QStringLiteral("before"), QStringLiteral("after")}));

    // Without rows nothing is stored and the after-event stays silent.
    order.clear();
    grid.OnZXSetVisible = [](TZXStringDataGrid &, TObject *, bool &visible) { visible = false; };
    grid.ZXLoadFromClass();
    grid.ZXSaveToClass();
    EXPECT_EQ(order, QStringList({QStringLiteral("before")}));
}

TEST_F(MultiGrid, ColumnWidthsSizedByTheUserAreRemembered)
{
    // Widths live in a settings file that outlasts a single grid. It is removed here so that
    // earlier entries cannot decide the result, and removed again at the end so that these widths
    // do not reach other tests.
    QFile::remove(os::systemSettingsPath());
    t.add(QStringLiteral("S1"), QStringLiteral("青木"));
    t.bindStandard();
    grid.ZXFixedCols = 1;
    grid.SetZXColSizing(true);
    grid.ZXLoadFromClass();
    // Resizing the header section has the same effect as the user dragging the column border. The
    // new width is stored at once, with no save call in between.
    inner.horizontalHeader()->resizeSection(2, 97);
    const QString stored = ZXCompoReadString(ZXR().OSGetModuleName(), &grid, {}, {});
    // The stored text is a comma-separated list whose position is the column index, so column 2 is
    // entry 2. QStringList::value gives an empty string for a missing entry, which makes a short
    // list fail the comparison instead of stopping the run.
    EXPECT_EQ(stored.split(u',').value(2), QStringLiteral("97"));

    // Another grid of the same name: the widths come back, not for fixed columns,
    // and an entry that is no number leaves its column as the screen set it.
    ZXCompoWriteString(ZXR().OSGetModuleName(), &grid, {}, {}, QStringLiteral("33,44,abc,55"));
    // The second argument is false because the fixture's first grid has already made the staff
    // tables in this database, and they may be made only once.
    GridTest other(host, false);
    other.add(QStringLiteral("S1"), QStringLiteral("青木"));
    other.bindStandard();
    other.grid.ZXFixedCols = 1;
    other.grid.SetZXColSizing(true);
    other.grid.ZXLoadFromClass();
    // The header's default size is what a column keeps when no width is applied to it. Of the
    // entries 33, 44, abc and 55, only 44 and 55 take effect, in columns 1 and 3: column 0 is
    // fixed, abc is no number and column 4 has no entry.
    const int defaultWidth = other.grid.Grid().horizontalHeader()->defaultSectionSize();
    EXPECT_EQ(other.grid.Grid().columnWidth(0), defaultWidth);
    EXPECT_EQ(other.grid.Grid().columnWidth(1), 44);
    EXPECT_EQ(other.grid.Grid().columnWidth(2), defaultWidth);
    EXPECT_EQ(other.grid.Grid().columnWidth(3), 55);
    EXPECT_EQ(other.grid.Grid().columnWidth(4), defaultWidth); // the list was shorter

    // Without sizing nothing is read.
    GridTest plain(host, false);
    plain.add(QStringLiteral("S1"), QStringLiteral("青木"));
    plain.bindStandard();
    plain.grid.ZXLoadFromClass();
    // The settings still hold 44 for column 1 at this point. The 120 is the width the standard
    // column set gives, which shows that the stored list was left alone.
    EXPECT_EQ(plain.grid.Grid().columnWidth(1), 120);
    QFile::remove(os::systemSettingsPath());
}

TEST_F(MultiGrid, CheckColumnsCountListAndToggleFromTheTitle)
{
    t.add(QStringLiteral("S1"), QStringLiteral("青木"));
    t.add(QStringLiteral("S2"), QStringLiteral("井上"));
    t.add(QStringLiteral("S3"), QStringLiteral("上田"));
    grid.SetZXColCount(2);
    // This column handler sets nothing, so neither of the two columns becomes a check column. The
    // lookup then hands the -2 back unchanged and the count is 0, so a caller can tell "no such
    // column" by a negative result.
    grid.OnZXColSet = [](TZXStringDataGrid &, int, TZXColSet &) {};
    grid.LinkList(&t.list);
    grid.ZXLoadFromClass();
    EXPECT_EQ(grid.GetCheckCol(-2), -2);
    EXPECT_EQ(grid.GetCheckCount(-2), 0);

    t.bindStandard();
    // The handler has to be in place before the load, which calls it for the cells. Through its
    // last argument it sets the check state, here true only for column 4 of S2, hence a count of 1
    // and a list holding just item 1.
    grid.OnZXCellSet = [](TZXStringDataGrid &, int col, int, TObject *object, QString &, bool &checked) {
        checked = col == 4 && static_cast<TZTStaff *>(object)->Code->GetValueText() == QStringLiteral("S2");
    };
    grid.ZXLoadFromClass();
    EXPECT_EQ(grid.GetCheckCol(-2), 4);
    EXPECT_EQ(grid.GetCheckCol(-1), 4);
    EXPECT_EQ(grid.GetCheckCount(-2), 1);
    EXPECT_EQ(grid.GetCheckList(-2), std::vector<TObject *>({t.list.Items(1)}));

    int fired = 0;
    // Starts as a real object on purpose. The null expected after the title click can then only
    // come from the handler having been called with null.
    TObject *firedWith = t.list.Items(0);
    grid.OnZXCellCheckAfter = [&](Qt::MouseButton, int, int, TObject *object, bool) {
        ++fired;
        firedWith = object;
    };
    // Row 0 of the check column acts on the whole column. Three rows become checked but the
    // after-event fires once, without an object, so a handler must be ready for null and must not
    // count on one call for each row.
    grid.CellMouseDown(4, 0, Qt::LeftButton); // the title checks every row at once
    EXPECT_EQ(grid.GetCheckCount(4), 3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedWith, nullptr);
    // A click on a checked cell unchecks it. Row 3 is item 2, which leaves items 0 and 1, listed
    // in row order.
    grid.CellMouseDown(4, 3, Qt::LeftButton);
    EXPECT_EQ(grid.GetCheckList(4), std::vector<TObject *>({t.list.Items(0), t.list.Items(1)}));
    grid.UncheckAll(4);
    EXPECT_EQ(grid.GetCheckCount(4), 0);
    EXPECT_TRUE(inner.Cells(4, 0).isEmpty());
}

// A grid on a shown screen, so that real key and mouse events reach it.
class ShownGrid : public MultiGrid
{
protected:
    // Binds the columns but does not load. A test that needs rows first sets its handlers and then
    // calls ZXLoadFromClass, because column sets and cell texts are asked for during the load.
    void SetUp() override
    {
        // All four start in group A, with codes S1 to S4. Item i is named 職員 followed by i + 1,
        // which is also its row number, so 職員2 is item 1 in row 2.
        for (int i = 1; i <= 4; ++i)
            t.add(QStringLiteral("S%1").arg(i), QStringLiteral("職員%1").arg(i), QStringLiteral("A"));
        t.bindStandard();
        grid.resize(600, 300);
        grid.show();
        // Focus, visibility and mouse positions mean something only once the window is on the
        // screen. A fatal failure in SetUp makes GoogleTest skip the test body, so no events are
        // sent to a grid that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    // Gives a point in viewport coordinates, as the mouse functions expect with the viewport as
    // their target. The model counts data rows from 0 and has no title row, hence row - 1; the
    // function is meant for rows from 1 up.
    QPoint cellCentre(int col, int row) const
    {
        return inner.visualRect(inner.model()->index(row - 1, col)).center();
    }
    // Starts the in-place editor on a cell and types into it.
    TInplaceEditList *typeInto(int col, int row, const QString &keys)
    {
        inner.setFocus();
        // F2 edits the current cell, so the wanted cell has to be made current and the grid has to
        // have the focus before the key is sent.
        inner.setCurrentIndex(inner.model()->index(row - 1, col));
        QTest::keyClick(&inner, Qt::Key_F2);
        TInplaceEditList *editor = inner.InplaceEditor();
        if (editor == nullptr)
            return nullptr;
        // The old text is emptied first. Otherwise it would use up part of the length limit, and
        // the editor's content would not show what became of the typed characters alone.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        // Typed one character at a time as a keyboard (or an input method) delivers them.
        for (QChar c : keys) {
            // The character travels as the event's text under an unknown key code, so digits,
            // signs and kana all go the same way. sendEvent delivers at once, so the editor has
            // dealt with each character before the next arrives.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &release);
        }
        return editor;
    }
};

// One typing run: the column's rules, the characters sent one by one, and the text that must
// remain in the editor and later in the cell.
struct TypingCase
{
    quint8 inputType;
    // The limit counts bytes, not characters: a full-width kana takes two and a half-width one
    // takes one. Zero means no limit.
    int maxLength;
    QString typed;
    QString kept;
};

TEST_F(ShownGrid, TypedTextFollowsTheColumnsInputTypeAndByteLimit)
{
    // With 4 digits allowed, 12a345 loses the a and then the 5, leaving 1234. Sign and point do
    // not use up the limit: -1x234 with limit 3 keeps -123, and -12.3456 with limit 5 keeps five
    // digits, -12.345. In five bytes あいう keeps two characters, since the third would make six,
    // while ｱｲｳｴｵｶ keeps five. Without a limit 9-9.9 loses only what is not a digit.
    const TypingCase cases[] = {
        {itDigits, 4, QStringLiteral("12a345"), QStringLiteral("1234")},
        {itDigitsMinus, 3, QStringLiteral("-1x234"), QStringLiteral("-123")},
        {itDigits, 0, QStringLiteral("9-9.9"), QStringLiteral("999")},
        {itAny, 5, QStringLiteral("あいう"), QStringLiteral("あい")},
        {itAny, 5, QStringLiteral("ｱｲｳｴｵｶ"), QStringLiteral("ｱｲｳｴｵ")},
        {itDigitsMinusPoint, 5, QStringLiteral("-12.3456"), QStringLiteral("-12.345")},
    };
    for (const TypingCase &c : cases) {
        grid.OnZXColSet = [&c](TZXStringDataGrid &, int col, TZXColSet &set) {
            if (col == 2) {
                set.Editable = true;
                set.InputType = c.inputType;
                set.MaxLength = c.maxLength;
            }
        };
        // Column sets are read during the load, so each case needs a fresh one for its input type
        // and limit to count.
        grid.ZXLoadFromClass();
        TInplaceEditList *editor = typeInto(2, 2, c.typed);
        ASSERT_NE(editor, nullptr) << c.typed.toStdString();
        EXPECT_EQ(editor->text(), c.kept) << c.typed.toStdString();
        // Return ends the edit and puts the text into the cell. Checking the cell as well as the
        // editor shows that nothing is cut or added on the way.
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(inner.Cells(2, 2), c.kept) << c.typed.toStdString();
    }
}

TEST_F(ShownGrid, TheScreenSeesEveryEditAndTheRowIsRefilledFromItsObject)
{
    grid.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) {
        if (col == 1) {
            set.Editable = true;
            set.Title = QStringLiteral("氏名");
        }
    };
    // Column 2 shows the length of the name, a value worked out from the object and never typed.
    // It can change only if the row is filled again from its object after the edit.
    grid.OnZXCellSet = [](TZXStringDataGrid &, int col, int, TObject *object, QString &cell, bool &) {
        auto *staff = static_cast<TZTStaff *>(object);
        if (col == 1)
            cell = staff->Name->GetValueText();
        else if (col == 2)
            cell = QString::number(staff->Name->GetValueText().size());
    };
    QString offered;
    // The handler gets the cell's text before the editor shows it and may replace it. The copy is
    // taken before the trimming, so it still has the blanks on both sides.
    grid.OnZXCellEditBefore = [&](TZXMultiGrid &, int, int, TObject *, QString &value) {
        offered = value;
        value = value.trimmed();
    };
    // Writing the name into the object here is what makes the refill right. Without it the row
    // would be filled from the old name and the typed text would be lost.
    grid.OnZXCellEditAfter = [](TZXMultiGrid &, int, int, TObject *object, QString &cell, bool &) {
        static_cast<TZTStaff *>(object)->Name->SetText(cell);
    };
    t.list.Data(2)->Clear();
    // The padded name has 6 characters, so the length column begins at 6. After ab is typed it
    // must read 2, which is checked at the end.
    static_cast<TZTStaff *>(t.list.Items(2))->Name->SetText(QStringLiteral("  空白  "));
    grid.ZXLoadFromClass();
    TInplaceEditList *editor = typeInto(1, 3, QStringLiteral("ab"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(offered, QStringLiteral("  空白  "));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(gridtest::text(static_cast<TZTStaff *>(t.list.Items(2))->Name), QStringLiteral("ab"));
    EXPECT_EQ(inner.Cells(2, 3), QStringLiteral("2")); // the other column followed the object
}

TEST_F(ShownGrid, MouseAndKeysSelectRowsInNormalMode)
{
    std::vector<TObject *> assigned;
    grid.OnZXSelectAssign = [&](TZXMultiGrid &, int, TObject *object) { assigned.push_back(object); };
    grid.ZXLoadFromClass();
    // The load selects the first row by itself and reports that once. A screen therefore gets its
    // first object without any click.
    ASSERT_EQ(assigned, std::vector<TObject *>({t.list.Items(0)}));
    QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, cellCentre(1, 3));
    EXPECT_EQ(grid.GetZXSelClass(), t.list.Items(2));
    EXPECT_EQ(assigned.back(), t.list.Items(2));
    QTest::keyClick(&inner, Qt::Key_Down);
    EXPECT_EQ(assigned.back(), t.list.Items(3));
    // The current row is row 4 here, reached by the Down key. All rows fit on one page, so PageUp
    // goes straight to row 1, and the selection follows the keys just as it follows the mouse.
    QTest::keyClick(&inner, Qt::Key_PageUp);
    EXPECT_EQ(grid.GetZXSelClass(), t.list.Items(0));
    EXPECT_EQ(assigned.back(), t.list.Items(0));
}

TEST_F(ShownGrid, InDoubleClickModeOnlyADoubleClickSelects)
{
    // In this mode the current row and the selected object are two different things. A single
    // click moves only the current row, so code that needs the chosen record has to ask for
    // GetZXSelClass and not for the grid's row.
    grid.ZXSelectRowMode = srmDblClick;
    grid.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) {
        if (col == 0)
            set.ColKind = ckSelMark;
        if (col == 1)
            set.Title = QStringLiteral("氏名");
    };
    std::vector<TObject *> assigned;
    grid.OnZXSelectAssign = [&](TZXMultiGrid &, int, TObject *object) { assigned.push_back(object); };
    grid.ZXLoadFromClass();
    EXPECT_EQ(grid.GetZXSelClass(), t.list.Items(0));
    // The count is taken after the load, whose own selection may already have been reported.
    // Comparing with it shows that the single click reports nothing further.
    const size_t before = assigned.size();
    QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, cellCentre(1, 3));
    EXPECT_EQ(inner.Row(), 3);                        // the current row moved
    EXPECT_EQ(grid.GetZXSelClass(), t.list.Items(0)); // the selection did not
    EXPECT_EQ(assigned.size(), before);
    QTest::mouseDClick(inner.viewport(), Qt::LeftButton, {}, cellCentre(1, 3));
    EXPECT_EQ(grid.GetZXSelClass(), t.list.Items(2));
    // The mark moves with the selection: row 3 gets it and row 1, selected by the load, loses it.
    // An edit state of 1 means a row is selected but not being edited.
    EXPECT_EQ(inner.Cells(0, 3), kSelectedMark);
    EXPECT_EQ(inner.Cells(0, 1), QString());
    EXPECT_EQ(grid.GetEditState(), 1);
}

TEST_F(ShownGrid, TheDeleteKeyDeletesOnlyWithTheDeleteButton)
{
    grid.ZXLoadFromClass();
    inner.setFocus();
    // Delete acts on the current row, here 職員2. Its name is the one missing from the shown rows at
    // the end.
    inner.SetRow(2);
    // Without mbDel in the set the key does nothing at all: no record goes and no question is
    // asked.
    grid.SetZXMultiButtons(TZXMultiButtons{mbNew, mbUpd});
    QTest::keyClick(&inner, Qt::Key_Delete);
    EXPECT_EQ(t.list.Count(), 4);
    EXPECT_TRUE(host.messages().messages().empty());

    grid.SetZXMultiButtons(TZXMultiButtons{mbNew, mbUpd, mbDel});
    // The answer is queued before the key is pressed, because the question comes up and is
    // answered while the key is still being handled.
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::keyClick(&inner, Qt::Key_Delete);
    EXPECT_EQ(t.list.Count(), 3);
    EXPECT_EQ(gridtest::shownNames(grid),
              QStringList({QStringLiteral("職員1"), QStringLiteral("職員3"), QStringLiteral("職員4")}));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("削除しますか？"));
}

TEST_F(ShownGrid, EachRecordButtonIsShownOnlyWhenItIsInTheSet)
{
    const TZXMultiButton all[] = {mbNew, mbUpd, mbCopy, mbDel, mbUp, mbDown};
    const struct {
        TZXMultiButtons set;
        std::vector<TZXMultiButton> shown;
    } cases[] = {
        {TZXMultiButtons{}, {}},
        {TZXMultiButtons{mbNew}, {mbNew}},
        {TZXMultiButtons{mbUpd, mbCopy}, {mbUpd, mbCopy}},
        {TZXMultiButtons{mbNew, mbUpd, mbDel}, {mbNew, mbUpd, mbDel}},
        {TZXMultiButtons{mbUp, mbDown}, {mbUp, mbDown}},
    };
    // The sets follow each other without a reset between them. A button shown by one case must
    // therefore disappear in the next, so hiding is checked as well as showing.
    for (const auto &c : cases) {
        grid.SetZXMultiButtons(c.set);
        for (const TZXMultiButton button : all) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), button) != c.shown.end();
            // isVisible is true only when the window itself is shown too, which is why this needs
            // the grid on a shown screen.
            EXPECT_EQ(grid.Button(button)->isVisible(), expected) << "button " << int(button);
            EXPECT_EQ(grid.ZXMultiButtons().testFlag(button), expected) << "button " << int(button);
        }
    }
}

// Where the record buttons stand, in the grid's body (the room right of its caption): in a column right of the
// grid 4 pixels away, 4 apart and 10 after delete; in a row 4 pixels below it, delete to new
// from the right edge and up and down from the left, or all from the left with 10 more
// between the groups; on the panel itself 3 pixels below a grid shortened by the button
// height and 6 (twice the border width with a border). Buttons outside the set leave no gap.
TEST_F(ShownGrid, TheRecordButtonsStandWhereTheAlignmentPutsThem)
{
    const TZXMultiButtons all{mbNew, mbUpd, mbCopy, mbDel, mbUp, mbDown};
    struct Place {
        TZXMultiButton button;
        int x;
        int y;
    };
    // Expected places are written relative to the body's width and height, measured once
    // beforehand. The places need not list each button of the set; some cases check only a few.
    struct Case {
        const char *name;
        TZXMultiGrid::TButtonAlign align;
        bool onOwner;
        // On the panel with no border the grid loses 25 + 6 = 31 pixels and the buttons stand 3
        // below it, at h - 28. With a border of 2 it loses 25 + 2 * 2 = 29, which puts them at h -
        // 26. The border also moves the right-hand group 2 pixels inwards, from w - 75 to w - 77,
        // but mbDown stays at 79.
        int border;
        TZXMultiButtons buttons;
        QSize grid;  // the grid's size in the body
        std::vector<Place> places;
    };
    // Lets waiting layout and resize events run first, so that the width and height measured next
    // are the final ones.
    QApplication::processEvents();
    const int w = inner.parentWidget()->width();
    const int h = inner.parentWidget()->height();
    ASSERT_GT(w, 400);
    ASSERT_GT(h, 200);
    // A button is 75 by 25. In the right column the steps are 25 + 4 = 29, and after delete 87 +
    // 25 + 10 = 122; the grid gives up 75 + 4 = 79. In a row the steps are 75 + 4 = 79, and from
    // the left up follows delete at 237 + 79 + 10 = 326. With copy missing, delete moves up to 79
    // and up to 79 + 79 + 10 = 168.
    const Case cases[] = {
        {"right", TZXMultiGrid::baRight, false, 0, all, {w - 79, h},
         {{mbNew, w - 75, 0}, {mbUpd, w - 75, 29}, {mbCopy, w - 75, 58}, {mbDel, w - 75, 87}, {mbUp, w - 75, 122},
          {mbDown, w - 75, 151}}},
        {"right, some", TZXMultiGrid::baRight, false, 0, {mbNew, mbDel, mbDown}, {w - 79, h},
         {{mbNew, w - 75, 0}, {mbDel, w - 75, 29}, {mbDown, w - 75, 64}}},
        {"bottom", TZXMultiGrid::baBottom, false, 0, all, {w, h - 29},
         {{mbDel, w - 75, h - 25}, {mbCopy, w - 154, h - 25}, {mbUpd, w - 233, h - 25}, {mbNew, w - 312, h - 25},
          {mbUp, 0, h - 25}, {mbDown, 79, h - 25}}},
        {"bottom left", TZXMultiGrid::baBottomLeft, false, 0, all, {w, h - 29},
         {{mbNew, 0, h - 25}, {mbUpd, 79, h - 25}, {mbCopy, 158, h - 25}, {mbDel, 237, h - 25}, {mbUp, 326, h - 25},
          {mbDown, 405, h - 25}}},
        {"bottom left, no copy", TZXMultiGrid::baBottomLeft, false, 0, {mbNew, mbDel, mbUp}, {w, h - 29},
         {{mbNew, 0, h - 25}, {mbDel, 79, h - 25}, {mbUp, 168, h - 25}}},
        {"bottom on the panel", TZXMultiGrid::baBottom, true, 0, all, {w, h - 31},
         {{mbDel, w - 75, h - 28}, {mbNew, w - 312, h - 28}, {mbUp, 0, h - 28}}},
        {"bottom on the panel with a border", TZXMultiGrid::baBottom, true, 2, all, {w, h - 29},
         {{mbDel, w - 77, h - 26}, {mbNew, w - 314, h - 26}, {mbDown, 79, h - 26}}},
        {"no buttons", TZXMultiGrid::baRight, false, 0, TZXMultiButtons{}, {w, h}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets alignment, owner, border and buttons anew, so nothing carries over from
        // the case before it.
        grid.SetZXButtonAlign(c.align);
        grid.SetZXBtnOnOwner(c.onOwner);
        grid.SetBorderWidth(c.border);
        grid.SetZXMultiButtons(c.buttons);
        QApplication::processEvents();
        const QRect body = inner.geometry();
        // The places hold only while the body keeps the size they were worked out from, so a
        // change here ends the test before it reports misleading positions.
        ASSERT_EQ(inner.parentWidget()->size(), QSize(w, h));
        EXPECT_EQ(body.topLeft(), QPoint(0, 0));
        EXPECT_EQ(body.size(), c.grid);
        for (const Place &place : c.places) {
            SCOPED_TRACE(int(place.button));
            const QPushButton *button = grid.Button(place.button);
            // Buttons and inner grid share one parent, with the buttons on the panel or not. Their
            // geometries are thus in the same coordinates and can be compared directly.
            EXPECT_EQ(button->parentWidget(), inner.parentWidget());
            EXPECT_TRUE(button->isVisible());
            EXPECT_EQ(button->geometry(), QRect(place.x, place.y, 75, 25));
        }
    }
    // The button size: a negative one is ignored.
    grid.SetZXButtonAlign(TZXMultiGrid::baRight);
    grid.SetZXBtnOnOwner(false);
    grid.SetBorderWidth(0);
    grid.SetZXMultiButtons(all);
    grid.SetZXBtnWidth(90);
    grid.SetZXBtnHeight(-5);
    QApplication::processEvents();
    // With a width of 90 the column begins at w - 90 and the grid ends 4 pixels before it, at w -
    // 94. The top of the second button is still 25 + 4 = 29, which shows that the height of -5
    // changed nothing.
    EXPECT_EQ(grid.Button(mbUpd)->geometry(), QRect(w - 90, 29, 90, 25));
    EXPECT_EQ(inner.width(), w - 94);
}

// The grid on a screen: being edited, it keeps the record buttons from running
// until the edit is given up.
class TfrmStaffList : public TfrmZXBase
{
public:
    TfrmStaffList()
    {
        // The form is the Qt parent of the grid and the layout and deletes both, so the tests use
        // the pointer but never free it. The record buttons and the change flag work through the
        // form the grid sits on.
        grid = new TZXMultiGrid(this);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(grid);
    }
    TZXMultiGrid *grid;
};

TEST_F(MultiGrid, AnEditedRowIsGuardedUntilTheEditIsGivenUp)
{
    // A local form is destroyed at the end of the test body, before the fixture's members. The
    // grid is thus gone before the list it is linked to.
    TfrmStaffList form;
    t.add(QStringLiteral("S1"), QStringLiteral("青木"));
    t.add(QStringLiteral("S2"), QStringLiteral("井上"));
    TZXMultiGrid &g = *form.grid;
    g.SetZXColCount(2);
    g.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) {
        if (col == 0)
            set.ColKind = ckSelMark;
    };
    g.OnZXSelectAssign = [](TZXMultiGrid &, int, TObject *) {};
    g.LinkList(&t.list);
    g.ZXLoadFromClass();
    EXPECT_EQ(g.GetEditState(), 1);

    // The refresh turns the selected row into an edited one. The edit state goes from 1 to 2, the
    // mark column shows the editing mark, and the form counts as changed.
    g.RefreshFromData(); // a dependent edit changed
    EXPECT_EQ(g.GetEditState(), 2);
    EXPECT_EQ(g.Grid().Cells(0, 1), kEditingMark);
    EXPECT_TRUE(form.ZXChanged());

    // With No the button does nothing: no record is added, no form is opened and the row stays in
    // editing. No is also the default answer, so a hasty Return keeps the edit.
    host.messages().queueAnswer(ui::MessageAnswer::No);
    g.Button(mbNew)->click();
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(
        host.messages().lastMessage().text,
        QStringLiteral(
            "編集中のため、この操作を行うことができません。\r\n編集中の状態を取り消してよろしいですか？"));
    EXPECT_EQ(host.messages().lastMessage().defaultAnswer, ui::MessageAnswer::No);
    EXPECT_EQ(t.list.Count(), 2); // nothing ran
    EXPECT_EQ(g.GetEditState(), 2);
    EXPECT_TRUE(t.modal.shownForms().empty());

    // Yes gives up the edit but uses up the click, so delete does not run and both records remain.
    // The state returns to 1 and the form's change flag is cleared; the user has to press the
    // button again to delete.
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    g.Button(mbDel)->click();
    EXPECT_EQ(t.list.Count(), 2); // still nothing ran: the form was opened again
    EXPECT_EQ(g.GetEditState(), 1);
    EXPECT_FALSE(form.ZXChanged());
}

TEST_F(MultiGrid, GivingUpAnEditReleasesTheLockOfTheFormsRecipient)
{
    host.loadSchema(QStringLiteral("BASIC"));
    host.loadSchema(QStringLiteral("GROUPWARE"));
    host.run(QStringLiteral("insert into BASIC.ＺＸ汎用排他制御 (排他制御ＮＯ) values (2)"));
    host.run(QStringLiteral("insert into BASIC.ＺＸ汎用排他制御 (排他制御ＮＯ) values (3)"));
    host.run(QStringLiteral("insert into GROUPWARE.SCサーバー情報 (自サーバー名, 排他制御レベル) values ('srv', '1')"));
    host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (101, 'yamada', '山田花子')"));
    // The menu works on the same database as the host, so the lock it takes can be counted through
    // the host's queries.
    TTessivaneAppEx menu(TTessivaneAppEx::SameDatabaseAs(host.database()));
    ASSERT_TRUE(menu.SystemCtrl()->ServerInfo()->LoadFromDB());
    TZXRiyosyaID recipient;
    recipient.SetRiyosyaID(QStringLiteral("0000000042"));
    ASSERT_TRUE(menu.SystemCtrl()->LockRiyosyaGyomu(1, 2, 3, 101, recipient.Text()));
    const QString locks = QStringLiteral("select count(*) from GROUPWARE.SC利用者業務排他");
    // Makes sure that a lock really exists. Without this, the final count of 0 would also come out
    // if none had ever been taken.
    ASSERT_EQ(host.scalar(locks), QStringLiteral("1"));

    TfrmStaffList form;
    TZXBasic target;
    // The open key repeats the values the lock was taken with: group 1, project 2, business 3,
    // user 101 and the same recipient. The grid reaches the lock through the form's target, so a
    // key that differs would not name this lock.
    TZXOpenKey &key = *target.ZXOpenKey();
    key.ZXSubjectID()->SetNumber(1);
    key.ZXUnyoGroupID()->SetNumber(1);
    key.ZXUnyoProjectID()->SetNumber(2);
    key.ZXUnyoGyomuID()->SetNumber(3);
    key.ZXUserID()->SetNumber(101);
    key.ZXRiyosyaID()->Assign(&recipient);
    form.ZXTarget = &target;
    t.add(QStringLiteral("S1"), QStringLiteral("青木"));
    TZXMultiGrid &g = *form.grid;
    g.SetZXColCount(2);
    g.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) {
        if (col == 0)
            set.ColKind = ckSelMark;
    };
    g.OnZXSelectAssign = [](TZXMultiGrid &, int, TObject *) {};
    g.LinkList(&t.list);
    g.ZXLoadFromClass();
    g.RefreshFromData();

    // The context gets the address of a local object. It is set only for the two clicks and
    // cleared again before the expectations, so that it does not outlive the menu.
    host.context().clMenu = &menu;
    host.messages().queueAnswer(ui::MessageAnswer::No);
    g.Button(mbNew)->click();
    // The count is read between the two clicks, after No and before Yes releases the lock, and is
    // compared only after the context has been cleared.
    const QString kept = host.scalar(locks);
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    g.Button(mbNew)->click();
    host.context().clMenu = nullptr;
    EXPECT_EQ(kept, QStringLiteral("1")) << "kept while the edit goes on";
    EXPECT_EQ(host.scalar(locks), QStringLiteral("0"));
}

TEST_F(MultiGrid, TheChangeStatusPanelFollowsTheSelectedRow)
{
    TfrmStaffList form;
    t.add(QStringLiteral("S1"), QStringLiteral("青木"));
    TZXMultiGrid &g = *form.grid;
    // The panel is a local object with the form as its parent. Being declared after the form it is
    // destroyed first and takes itself off the form's children; the other way round the form would
    // delete an object it does not own.
    TZXChangeStatusCtrl panel(&form);
    g.SetZXColCount(2);
    g.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) {
        if (col == 0)
            set.ColKind = ckSelMark;
    };
    g.OnZXSelectAssign = [](TZXMultiGrid &, int, TObject *) {};
    g.SetZXChangeStatusCtrl(&panel);
    g.LinkList(&t.list);
    g.ZXLoadFromClass();
    EXPECT_EQ(g.ChangeStatus(), 1);
    EXPECT_EQ(panel.Caption(), QStringLiteral("参照"));

    // A refresh of an existing record gives status 3 and the caption 変更. The same refresh on a
    // record marked as new data, further down, gives 新規, so the caption depends on the record's
    // own status as well as on the edit.
    g.RefreshFromData();
    EXPECT_EQ(g.ChangeStatus(), 3);
    EXPECT_EQ(panel.Caption(), QStringLiteral("変更"));

    t.list.Data(0)->SetDataStatus(dsNewData);
    g.RefreshFromData();
    EXPECT_EQ(panel.Caption(), QStringLiteral("新規"));

    // The reset ends the editing without a reload, and the panel goes back to 参照.
    g.ZXChangeReset();
    EXPECT_EQ(panel.Caption(), QStringLiteral("参照"));
    t.list.Clear();
    g.ZXLoadFromClass();
    EXPECT_EQ(g.ChangeStatus(), 0);
    // The form is never shown, so isVisible would be false in any case. isHidden tells whether the
    // panel itself was hidden, which happens when no row is left and the status is 0.
    EXPECT_TRUE(panel.isHidden());
}

} // namespace

namespace {

// Has no fields of its own, because the test looks only at what the grid hands to the base class:
// the target object and the show parameter.
class TfrmStaffMemo : public TfrmZXBase
{
public:
    TfrmStaffMemo() { setObjectName(QStringLiteral("frmStaffMemo")); }
};

TEST_F(ShownGrid, ThePopupEditFormOpensAndClosesByClicksOnItsCell)
{
    int made = 0;
    grid.OnZXColSet = [&made](TZXStringDataGrid &, int col, TZXColSet &set) {
        if (col == 2)
            set.EditFormClass = [&made] {
                ++made;
                return std::make_unique<TfrmStaffMemo>();
            };
    };
    grid.ZXLoadFromClass();
    // Clicks a cell and tells whether a popup is open afterwards, so each expectation below reads
    // as the state after that click.
    const auto click = [this](int col, int row) {
        QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, cellCentre(col, row));
        return grid.PopupEditForm() != nullptr;
    };
    EXPECT_TRUE(click(2, 2)); // opens
    EXPECT_EQ(grid.PopupEditForm()->ZXTarget, t.list.Items(1));
    EXPECT_EQ(gridtest::text(static_cast<TZTStaff *>(t.list.Items(1))->Name),
              QStringLiteral("職員2")); // not cleared
    EXPECT_FALSE(click(2, 2));          // closes
    EXPECT_TRUE(click(2, 2));           // opens again
    EXPECT_FALSE(click(2, 2));          // closes
    EXPECT_FALSE(click(2, 3));          // another cell opens nothing now
    EXPECT_TRUE(click(2, 3));           // but a second click on it does
    EXPECT_EQ(grid.PopupEditForm()->ZXTarget, t.list.Items(2));
    EXPECT_FALSE(click(1, 3)); // a column without a form closes it
    // Three of the clicks above opened a form: the first and the third on row 2, and the second on
    // row 3. Closing never calls the factory.
    EXPECT_EQ(made, 3);

    // A screen may cancel the form for a cell, and hands the form what it needs besides
    // the selected object through the show parameter.
    grid.OnZXEditFormShowBefore = [this](TZXMultiGrid &, int col, int row, TZXColSet &, TObject *,
                                         TZXEditFormClass &, TZXShowParam &param, bool &cancel) {
        cancel = row == 4;
        param.ParamObjects.push_back(t.list.Items(0));
        param.ParamStrings = {QString::number(col), QString::number(row)};
    };
    // Clicked twice, because a first click on another cell may open nothing anyway, as row 3
    // showed. The second one shows that it is the cancel that keeps the form away, and the
    // unchanged counter that the factory was not even called.
    EXPECT_FALSE(click(2, 4));
    EXPECT_FALSE(click(2, 4));
    EXPECT_EQ(made, 3);
    ASSERT_TRUE(click(2, 2));
    const TZXShowParam *given = grid.PopupEditForm()->ZXShowParam;
    // The parameter arrives with the mode for an existing record and with what the handler filled
    // in, here column 2 and row 2 as text. The extra object, item 0, does not replace the target,
    // which remains the clicked row's item 1.
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->ShowMode, smExisting);
    EXPECT_EQ(given->ParamObjects, std::vector<TObject *>{t.list.Items(0)});
    EXPECT_EQ(given->ParamStrings, (QStringList{QStringLiteral("2"), QStringLiteral("2")}));
    EXPECT_EQ(grid.PopupEditForm()->ZXTarget, t.list.Items(1));

    // Showing the form changes nothing; a change in it is the grid's change.
    int changes = 0;
    grid.OnZXChange = [&changes](TZXCustomEdit *, TZXObject *) { ++changes; };
    grid.PopupEditForm()->ZXChangedClear();
    EXPECT_EQ(changes, 0);
    grid.PopupEditForm()->ZXChange(nullptr, 0);
    EXPECT_EQ(changes, 1);
}

} // namespace

namespace {

TEST_F(MultiGrid, ReloadKeepRowStaysOnTheSameRowOrTheLastThatRemains)
{
    for (int i = 1; i <= 4; ++i)
        t.add(QStringLiteral("S%1").arg(i), QStringLiteral("職員%1").arg(i));
    t.bindStandard();
    grid.ZXLoadFromClass();
    inner.SetRow(3);
    grid.ReloadKeepRow();
    EXPECT_EQ(inner.Row(), 3);
    // The higher index goes first; deleting item 2 first would move the last one down to 2. The
    // grid itself is not told and still has its four rows, so row 4 can be made current before the
    // reload.
    t.list.Delete(3);
    t.list.Delete(2);
    inner.SetRow(4);
    grid.ReloadKeepRow();
    EXPECT_EQ(grid.RowObjectCount(), 2);
    // Row 4 no longer exists after the reload, so the row is held to the last one that does, row
    // 2.
    EXPECT_EQ(inner.Row(), 2);
}

} // namespace

namespace {

TEST_F(ShownGrid, TheScreenHearsClicksDoubleClicksAndKeys)
{
    grid.OnZXSaveToClass = [](TObject *object, int col, const QString &cell) {
        if (col == 2)
            static_cast<TZTStaff *>(object)->Group->SetText(cell);
    };
    // A click on the group cell moves the staff member to group B.
    grid.OnZXCellMouseDown = [this](Qt::MouseButton, int col, int row, TObject *, bool &changed) {
        changed = col == 2;
        if (changed)
            inner.SetCells(col, row, QStringLiteral("B"));
    };
    grid.ZXLoadFromClass();
    QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, cellCentre(2, 2));
    EXPECT_EQ(gridtest::text(static_cast<TZTStaff *>(t.list.Items(1))->Group), QStringLiteral("B"));
    QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, cellCentre(1, 3));
    EXPECT_EQ(gridtest::text(static_cast<TZTStaff *>(t.list.Items(2))->Group), QStringLiteral("A"));

    // A double-click runs the edit button only when the screen says so.
    int edits = 0;
    // Counts the edit button's runs and cancels each one, so that no edit form opens. The event
    // comes before the action, which is enough to see that the button was run.
    grid.OnZXBtnClickBefore = [&](TZXMultiGrid &, TZXMultiButton button, TObject *, TZXShowParam &,
                                  bool &cancel) {
        edits += button == mbUpd;
        cancel = true;
    };
    bool goOn = false;
    TObject *doubleClicked = nullptr;
    // The flag is read through a reference, so the same handler first declines and later asks for
    // the edit. The clicked object is passed in both cases.
    grid.OnZXCellDblClick = [&](int, int, TObject *object, bool &changed) {
        doubleClicked = object;
        changed = goOn;
    };
    QTest::mouseDClick(inner.viewport(), Qt::LeftButton, {}, cellCentre(1, 3));
    EXPECT_EQ(doubleClicked, t.list.Items(2));
    EXPECT_EQ(edits, 0);
    goOn = true;
    QTest::mouseDClick(inner.viewport(), Qt::LeftButton, {}, cellCentre(1, 3));
    EXPECT_EQ(edits, 1);

    // A key the screen takes does nothing more: Delete deletes nothing then.
    grid.OnZXKeyDown = [](TZXMultiGrid &, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Delete)
            key = 0;
    };
    inner.setFocus();
    QTest::keyClick(&inner, Qt::Key_Delete);
    EXPECT_EQ(t.list.Count(), 4);
    EXPECT_TRUE(host.messages().messages().empty());
}

} // namespace

namespace {

// A grid on a screen whose cells are edited in place: column 0 marks the selected row,
// column 1 (the name) is typed, column 2 (the group) is chosen from a pick list.
class EditedOnAScreen : public MultiGrid
{
protected:
    // Unlike the shown grid's SetUp, this one also loads, so the tests begin with filled rows.
    // Handlers for columns and cells must be set before that load, while the edit handler can
    // still be replaced afterwards.
    void SetUp() override
    {
        t.add(QStringLiteral("S1"), QStringLiteral("青木"), QStringLiteral("A班"));
        t.add(QStringLiteral("S2"), QStringLiteral("井上"), QStringLiteral("A班"));
        g.SetZXColCount(3);
        g.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) {
            if (col == 0)
                set.ColKind = ckSelMark;
            set.Editable = col >= 1;
            if (col == 2)
                set.EditStyle = esPickList;
        };
        g.OnZXCellSet = [](TZXStringDataGrid &, int col, int, TObject *object, QString &cell, bool &) {
            auto *staff = static_cast<TZTStaff *>(object);
            if (col == 1)
                cell = staff->Name->GetValueText();
            else if (col == 2)
                cell = staff->Group->GetValueText();
        };
        // The mirror of the cell handler above: column 1 is the name and column 2 the group in
        // both. If the two disagreed, a load followed by a save would move values into the wrong
        // field.
        g.OnZXSaveToClass = [](TObject *object, int col, const QString &cell) {
            auto *staff = static_cast<TZTStaff *>(object);
            if (col == 1)
                staff->Name->SetText(cell);
            else if (col == 2)
                staff->Group->SetText(cell);
        };
        // The second part of a pick item is an object to go with the text. These choices are plain
        // texts, so it is null.
        g.OnZXGetPickUpList = [](TZXMultiGrid &, int, int, TObject *, std::vector<TZXPickItem> &items) {
            items = {{QStringLiteral("A班"), nullptr}, {QStringLiteral("B班"), nullptr}};
        };
        g.OnZXSelectAssign = [](TZXMultiGrid &, int, TObject *) {};
        g.ZXNextEdit = neNone;
        g.LinkList(&t.list);
        g.ZXLoadFromClass();
        form.resize(600, 300);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Opens the editor directly through the view instead of by F2 and returns it still open. As
    // elsewhere, row counts the title, so the model gets row - 1.
    TInplaceEditList *editCell(int col, int row)
    {
        TZXStringDataGrid &cells = g.Grid();
        cells.setFocus();
        cells.setCurrentIndex(cells.model()->index(row - 1, col));
        cells.edit(cells.model()->index(row - 1, col));
        return cells.InplaceEditor();
    }
    TZTStaff *staff(int index) const { return static_cast<TZTStaff *>(t.list.Items(index)); }

    // The form must stand before the reference below, which is taken from its grid. Both are
    // destroyed before the base fixture's list, so the grid never outlives the records it is
    // linked to.
    TfrmStaffList form;
    TZXMultiGrid &g = *form.grid;
};

TEST_F(EditedOnAScreen, AValueChosenFromThePickListMarksTheRowAndTheScreenChanged)
{
    TInplaceEditList *editor = editCell(2, 1);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->EditStyle(), esPickList);
    editor->OpenList();
    ASSERT_NE(editor->PickList(), nullptr);
    // The pick list counts from 0, so entry 1 is B班. Closing the list with true accepts that entry
    // and puts it into the cell.
    editor->PickList()->setCurrentRow(1);
    editor->CloseList(true);
    EXPECT_EQ(g.Grid().Cells(2, 1), QStringLiteral("B班"));
    // The choice is an edit as typing is: the row is being edited and the screen asks
    // before it closes.
    EXPECT_EQ(g.GetEditState(), 2);
    EXPECT_TRUE(form.ZXChanged());
    g.ZXSaveToClass();
    EXPECT_EQ(gridtest::text(staff(0)->Group), QStringLiteral("B班"));
}

TEST_F(EditedOnAScreen, TheScreensOwnTextOfAnEditStaysWhenTheEditEnds)
{
    // The screen keeps names in full-width capitals and writes them into the cell itself.
    g.OnZXCellEditAfter = [](TZXMultiGrid &AGrid, int col, int row, TObject *, QString &cell, bool &changed) {
        if (col != 1)
            return;
        cell = cell.toUpper();
        changed = false;
        AGrid.Grid().SetCells(col, row, cell);
    };
    TInplaceEditList *editor = editCell(1, 2);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("ab"));
    EXPECT_EQ(g.Grid().Cells(1, 2), QStringLiteral("AB"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets whatever the closing editor has queued run first, so that a late write of the typed
    // text would show up in the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(g.Grid().Cells(1, 2), QStringLiteral("AB"));
    g.ZXSaveToClass();
    EXPECT_EQ(gridtest::text(staff(1)->Name), QStringLiteral("AB"));
}

TEST_F(EditedOnAScreen, TypedTextReachesItsObjectWhenAnotherRowIsClickedDuringTheEdit)
{
    TInplaceEditList *editor = editCell(1, 2);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("zz"));
    // Another row is clicked while the editor is open.
    const QModelIndex other = g.Grid().model()->index(0, 2);
    QTest::mouseClick(g.Grid().viewport(), Qt::LeftButton, {}, g.Grid().visualRect(other).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(g.Grid().Cells(1, 2), QStringLiteral("zz"));
    g.ZXSaveToClass();
    // The text belongs to the row where the typing began. If it were stored by the row that is
    // current after the click, 青木 would become zz.
    EXPECT_EQ(gridtest::text(staff(0)->Name), QStringLiteral("青木"));
    EXPECT_EQ(gridtest::text(staff(1)->Name), QStringLiteral("zz"));
}

} // namespace

namespace {

// The export menu writes what a person reads in the grid, not the codes behind it.
TEST_F(MultiGrid, ExportsWriteTheTextsAPersonReads)
{
    t.add(QStringLiteral("S1"), QStringLiteral("青木"), QStringLiteral("A"), QStringLiteral("1"));
    t.add(QStringLiteral("S2"), QStringLiteral("井上"), QStringLiteral("B"), QStringLiteral("2"));
    t.bindStandard();
    grid.ZXLoadFromClass();
    // Checking the whole column marks its title cell too, and clearing one row's cell afterwards
    // leaves that mark. This is why the title line ends in ﾚ while the second record's check
    // column is empty and gives two commas in a row.
    grid.CheckAll(4);
    inner.SetCells(4, 2, QString()); // the second row unchecked again
    // Columns: row number, name, group, sex, check; every cell is followed by the comma.
    EXPECT_EQ(ZXGridExport::DelimitedText(inner.Grid(), u','),
              QStringLiteral("No.,氏名,班,性別,ﾚ,\r\n"
                             "1,青木,A,男,ﾚ,\r\n"
                             "2,井上,B,女,,\r\n"));
}

} // namespace

namespace {

TEST_F(ShownGrid, SelectionEditingRowHeightsAndTheExportMenuFollowTheirSettings)
{
    grid.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) { set.Editable = col == 1; };
    grid.ZXLoadFromClass();
    // Tells whether F2 opens an editor on the cell. An editor that exists but is not visible
    // counts as closed, and one that did open is ended with Return, so the next call does not find
    // it still open.
    const auto editorOpensOn = [&](int col, int row) {
        inner.setFocus();
        inner.setCurrentIndex(inner.model()->index(row - 1, col));
        QTest::keyClick(&inner, Qt::Key_F2);
        TInplaceEditList *editor = inner.InplaceEditor();
        const bool open = editor != nullptr && editor->isVisible();
        if (open)
            QTest::keyClick(editor, Qt::Key_Return);
        return open;
    };
    EXPECT_TRUE(editorOpensOn(1, 2));
    // A range selection replaces the editing.
    grid.SetZXRangeSelect(true);
    EXPECT_FALSE(editorOpensOn(1, 3));
    grid.SetZXRangeSelect(false);
    EXPECT_TRUE(editorOpensOn(1, 3));

    // Without row selection a click selects the one cell.
    QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, cellCentre(2, 2));
    // With row selection on, a click selects a cell in each column of the row, so the count equals
    // the number of columns. With it off the same click gives 1.
    EXPECT_EQ(inner.selectionModel()->selectedIndexes().size(), inner.ColCount());
    grid.SetZXRowSelect(false);
    QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, cellCentre(2, 3));
    EXPECT_EQ(inner.selectionModel()->selectedIndexes().size(), 1);

    // Row heights, kept through a reload.
    grid.SetZXRowHeight(31);
    grid.SetZXRowFixedHeight(40);
    EXPECT_EQ(inner.RowHeights(2), 31);
    grid.ZXLoadFromClass();
    EXPECT_EQ(inner.RowHeights(1), 31);
    EXPECT_EQ(inner.RowHeights(4), 31);
    EXPECT_EQ(inner.RowHeights(0), 40);

    // The export menu opens on a right click only while it is enabled.
    const auto menuOpensOnRightClick = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, cellCentre(1, 1), inner.viewport()->mapToGlobal(cellCentre(1, 1)));
        QApplication::sendEvent(inner.viewport(), &event);
        const bool shown = inner.ZXPopupMenu()->isVisible();
        // The menu stays open after the event returns. Left open, it would still be visible at the
        // next call and would hide the effect of the setting.
        inner.ZXPopupMenu()->hide();
        return shown;
    };
    EXPECT_TRUE(menuOpensOnRightClick());
    grid.SetZXPopupEnabled(false);
    EXPECT_FALSE(menuOpensOnRightClick());
    grid.SetZXPopupEnabled(true);
    EXPECT_TRUE(menuOpensOnRightClick());
}

} // namespace

namespace {

TEST_F(MultiGrid, AnAddedRowShowsItsObjectAndTheFirstTakesTheHiddenRow)
{
    t.bindStandard();
    grid.ZXLoadFromClass();
    // The row keeps a pointer to the added object, as GetRowObject shows, and the grid's list does
    // not take it in. The caller therefore keeps the object alive for as long as its row exists;
    // the load at the end drops both rows.
    TZTStaff extra;
    extra.Name->SetText(QStringLiteral("臨時"));
    grid.AddRow(&extra);
    ASSERT_EQ(grid.RowObjectCount(), 1);
    // Title plus one row: the placeholder of the empty grid is given its normal height again and
    // filled, so nothing is appended. The second object finds no placeholder and makes the count
    // 3.
    EXPECT_EQ(inner.RowCount(), 2);
    EXPECT_EQ(inner.RowHeights(1), inner.DefaultRowHeight());
    EXPECT_EQ(inner.Cells(1, 1), QStringLiteral("臨時"));
    EXPECT_EQ(grid.GetRowObject(1), &extra);
    EXPECT_EQ(grid.GetRowLevel(1), 0);
    TZTStaff second;
    second.Name->SetText(QStringLiteral("応援"));
    grid.AddRow(&second);
    EXPECT_EQ(inner.RowCount(), 3);
    EXPECT_EQ(inner.Cells(1, 2), QStringLiteral("応援"));
    EXPECT_EQ(inner.Cells(0, 2), QStringLiteral("2"));
    EXPECT_EQ(t.list.Count(), 0); // the list is the screen's
    grid.ZXLoadFromClass();       // a load shows the list again
    EXPECT_EQ(grid.RowObjectCount(), 0);
}

} // namespace

namespace {

// A grid switched off (a screen that only shows its records) takes no typing either.
TEST_F(ShownGrid, ADisabledGridEditsNoCell)
{
    grid.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) { set.Editable = col == 1; };
    grid.ZXLoadFromClass();
    grid.SetZXEnabled(false);
    // Column 1 is editable by its column set, so the missing editor is due to the switch alone.
    // Turning the grid on again makes the same cell editable without a reload.
    EXPECT_EQ(typeInto(1, 2, QStringLiteral("x")), nullptr);
    EXPECT_EQ(inner.Cells(1, 2), QStringLiteral("職員2"));
    grid.SetZXEnabled(true);
    TInplaceEditList *editor = typeInto(1, 2, QStringLiteral("x"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(inner.Cells(1, 2), QStringLiteral("x"));
}

} // namespace

namespace {

// With ZXBtnSaveCheck a changed screen is asked whether to save before a record button
// (but delete) runs or before another row is selected, also by narrowing the rows with
// the column filter; a cancelled question leaves everything as it was.
TEST_F(MultiGrid, TheSaveCheckAsksBeforeAnotherRowIsSelected)
{
    TfrmStaffList form;
    form.ZXFormSet->SetZXFormTypes({ftChangeMsg});
    t.add(QStringLiteral("S1"), QStringLiteral("青木"), QStringLiteral("A"));
    t.add(QStringLiteral("S2"), QStringLiteral("井上"), QStringLiteral("B"));
    TZXMultiGrid &g = *form.grid;
    g.ZXBtnSaveCheck = true;
    g.SetZXColCount(2);
    g.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) {
        if (col == 0)
            set.ColKind = ckSelMark;
        set.Title = col == 1 ? QStringLiteral("班") : QString();
    };
    g.OnZXCellSet = [](TZXStringDataGrid &, int col, int, TObject *object, QString &cell, bool &) {
        if (col == 1)
            cell = static_cast<TZTStaff *>(object)->Group->GetValueText();
    };
    int assigned = 0;
    g.OnZXSelectAssign = [&](TZXMultiGrid &, int, TObject *) { ++assigned; };
    int befores = 0;
    // Cancels each button so that none goes on to its action. The counter only shows whether a
    // click got past the save question, which comes first.
    g.OnZXBtnClickBefore = [&](TZXMultiGrid &, TZXMultiButton, TObject *, TZXShowParam &, bool &cancel) {
        ++befores;
        cancel = true;
    };
    g.LinkList(&t.list);
    g.ZXLoadFromClass();
    // Marks the form as changed and clears the counters and messages, so that each part below
    // counts only its own. The load has already selected a row, so the selection counter would not
    // start at 0 otherwise.
    const auto changeTheScreen = [&] {
        form.SetZXChanged(true);
        assigned = befores = 0;
        host.messages().clear();
    };

    changeTheScreen();
    host.messages().queueAnswer(ui::MessageAnswer::Cancel);
    g.Button(mbNew)->click();
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("内容が変更されています。\n")));
    EXPECT_EQ(befores, 0);
    EXPECT_TRUE(form.ZXChanged());

    changeTheScreen();
    host.messages().queueAnswer(ui::MessageAnswer::Cancel);
    // Row 1 is selected after the load, so this click asks for a different row. Cancel stops it
    // before the new object is assigned, and the form keeps its change.
    g.CellMouseDown(1, 2, Qt::LeftButton);
    EXPECT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(assigned, 0);
    EXPECT_TRUE(form.ZXChanged());

    changeTheScreen();
    host.messages().queueAnswer(ui::MessageAnswer::Cancel);
    g.CellDblClick(1, 0); // the title of the group column: the filter
    EXPECT_EQ(host.messages().messages().size(), 1u);
    EXPECT_TRUE(t.modal.shownForms().empty()) << "no filter dialog while the question was cancelled";
    EXPECT_EQ(assigned, 0);
    EXPECT_TRUE(form.ZXChanged());

    // Not saving goes on: the filter opens, narrows the rows and selects one.
    changeTheScreen();
    host.messages().queueAnswer(ui::MessageAnswer::No);
    // The dialog is modal, so what to do in it has to be queued before the double-click that opens
    // it. The cast is to a reference and throws if some other form comes up, which fails the test.
    t.modal.queueAction([](ui::Form &dialog) {
        auto &filter = dynamic_cast<TZXExtractDialog &>(dialog);
        filter.clbSearchList->item(1)->setCheckState(Qt::Checked); // B
        filter.btnOK->click();
    });
    g.CellDblClick(1, 0);
    EXPECT_EQ(t.modal.shownForms().size(), 1u);
    EXPECT_EQ(g.RowObjectCount(), 1);
    // The filter narrows only the rows. S2 is the one row left, yet it is still item 1 of the full
    // list, and it becomes the selected object because the row selected before is no longer shown.
    EXPECT_EQ(g.GetZXSelClass(), t.list.Items(1));
    EXPECT_GT(assigned, 0);
    // Answering No gives up the change, so the flag is cleared and the next click will not ask
    // again.
    EXPECT_FALSE(form.ZXChanged());
}

} // namespace
