/*
 * Drives the grid's cell editor through its three styles: typed text, a pick list and an ellipsis
 * button. The fixture fills a small grid and answers its events from members that count requests
 * and clicks and record choices. A test opens an editor with editCell, sends it keys or mouse
 * events, and compares the editor, the cell and those records. Events are sent synchronously, so
 * results can be read at once; only the end of an edit needs the event loop to run first.
 */
#include "framework/forms/controls/ZXInplaceEdit.h"
#include "framework/forms/controls/ZXStringDataGrid.h"

#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

namespace {

// A grid whose column 1 picks from a list and column 2 opens a picker
// through its ellipsis button; column 0 is typed.
class InplaceEditTest : public ::testing::Test {
protected:
    // The handlers set in SetUp capture the fixture and read its members when they are called, so
    // a test can still change pickItems before it opens the list.
    TZXStringDataGrid grid;
    // Two items share the letters "ap", so a search needs a third letter to tell them apart.
    // "banana" is also the starting text of cell (1, 1).
    QStringList pickItems{QStringLiteral("apple"), QStringLiteral("apricot"), QStringLiteral("banana"),
                          QStringLiteral("cherry")};
    // Counts how often the grid asks for items, which tells a list that was kept from one that was
    // filled again.
    int listRequests = 0;
    int buttonClicks = 0;
    // The texts chosen from the list, in order, before the handler replaces any value.
    QStringList pickups;

    void SetUp() override
    {
        grid.SetColCount(3);
        grid.SetRowCount(3);
        // Opens every column to editing, so the style alone decides whether a cell accepts typing.
        for (int col = 0; col < 3; ++col)
            grid.Grid().SetEditCol(col, true);
        grid.SetCells(1, 1, QStringLiteral("banana"));
        grid.OnZXGetEditStyle = [](int col, int, TEditStyle& style) {
            style = col == 1 ? esPickList : col == 2 ? esEllipsis : esSimple;
        };
        // Also checks that items are requested for cell (1, 1) alone, the one pick-list cell these
        // tests open.
        grid.OnZXGetPickListitems = [this](int col, int row, std::vector<TZXPickItem>& items) {
            ++listRequests;
            EXPECT_EQ(col, 1);
            EXPECT_EQ(row, 1);
            for (const QString& text : pickItems)
                items.push_back({text, nullptr});
        };
        grid.OnZXEditBtnClick = [this](TZXStringDataGrid& sender, int col, int row) {
            EXPECT_EQ(&sender, &grid);
            EXPECT_EQ(col, 2);
            EXPECT_EQ(row, 1);
            ++buttonClicks;
        };
        // Replaces the value for "cherry" only. For other items the value is left alone, so the
        // item's own text reaches the cell.
        grid.OnZXPickupSelect = [this](TZXStringDataGrid&, int, int, const QString& text, TObject*, QString& value) {
            pickups << text;
            if (text == QStringLiteral("cherry"))
                value = QStringLiteral("cherry (chosen)");
        };
        grid.resize(400, 200);
        // Shown, so that editors and the popup list get real positions on the screen.
        grid.show();
    }

    // Opens the editor of a cell and gives it the focus. It may return null: ASSERT cannot be used
    // in a function that returns a value, so each caller asserts on the result.
    TInplaceEditList* editCell(int col, int row)
    {
        grid.setFocus();
        // Grid rows count the heading as row 0 while the model starts at the first data row, so
        // cell (1, 1) is model row 0, column 1.
        grid.edit(grid.Grid().index(row - 1, col));
        TInplaceEditList* editor = grid.InplaceEditor();
        EXPECT_NE(editor, nullptr);
        if (editor)
            editor->setFocus();
        return editor;
    }

    // Delivers a key press directly to the target and returns once it is handled. No key release
    // follows.
    static void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &event);
    }
};

TEST_F(InplaceEditTest, EditStylesDecideWhetherTheCellCanBeTyped)
{
    struct Case {
        int col;
        TEditStyle style;
        bool readOnly;
    };
    // Only the simple style can be typed in. The other two are read-only, as their values come
    // from the list or the button.
    for (const Case& c : {Case{0, esSimple, false}, Case{1, esPickList, true}, Case{2, esEllipsis, true}}) {
        TInplaceEditList* editor = editCell(c.col, 1);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->EditStyle(), c.style) << c.col;
        EXPECT_EQ(editor->isReadOnly(), c.readOnly) << c.col;
        press(editor, Qt::Key_Escape);  // the grid ends the edit
        // Lets pending events run, so that the editor has really gone before it is asked for.
        QApplication::processEvents();
        EXPECT_EQ(grid.InplaceEditor(), nullptr) << "the edit ended";
    }
}

TEST_F(InplaceEditTest, AltDownOpensTheListEnterTakesTheChoiceEscapeLeavesIt)
{
    TInplaceEditList* editor = editCell(1, 1);
    ASSERT_NE(editor, nullptr);
    press(editor, Qt::Key_Down, Qt::AltModifier);
    // An ASSERT, because the current item of the list is used right after.
    ASSERT_TRUE(editor->ListVisible());
    EXPECT_EQ(listRequests, 1);
    EXPECT_EQ(editor->PickList()->currentItem()->text(), QStringLiteral("banana")) << "the cell's text is selected";

    // Keys are still sent to the editor, which hands them on while the list is open. From "banana"
    // one step down is "cherry".
    press(editor, Qt::Key_Down);  // goes to the open list
    EXPECT_EQ(editor->PickList()->currentItem()->text(), QStringLiteral("cherry"));
    // With the list open, Escape closes only the list. The editor stays and is used again below.
    press(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("banana"));
    EXPECT_TRUE(pickups.isEmpty());

    press(editor, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(listRequests, 1) << "a filled list is not asked again";
    // Row 3 is "cherry", the item whose value the handler replaces.
    editor->PickList()->setCurrentRow(3);
    press(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(pickups, QStringList{QStringLiteral("cherry")});
    EXPECT_EQ(editor->text(), QStringLiteral("cherry (chosen)")) << "the screen replaced the value";
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("cherry (chosen)"));

    // Alt+Up closes taking the selection; the item equal to the text changes nothing.
    editor->setText(QStringLiteral("apple"));
    press(editor, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(editor->PickList()->currentItem()->text(), QStringLiteral("apple"));
    // The selected "apple" equals the editor's text, so the handler is not called and the count
    // stays at the one earlier choice.
    press(editor, Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(pickups.size(), 1);
}

TEST_F(InplaceEditTest, AnEmptyPickListClosesWithoutAValueAndIsAskedAgain)
{
    // Emptied before the list is first opened, since the items are fetched at that moment.
    pickItems.clear();
    TInplaceEditList* editor = editCell(1, 1);
    ASSERT_NE(editor, nullptr);
    press(editor, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(editor->ListVisible());
    EXPECT_EQ(editor->PickList()->height(), 4);
    // There is no current item to take, so the cell keeps its text and the list closes.
    press(editor, Qt::Key_Return);
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("banana"));
    press(editor, Qt::Key_Down, Qt::AltModifier);
    // An empty list does not count as filled, so the second opening asks again and the count
    // reaches 2.
    EXPECT_EQ(listRequests, 2);
}

TEST_F(InplaceEditTest, TypingFindsItemsByTheirFirstLetters)
{
    TInplaceEditList* editor = editCell(1, 1);
    ASSERT_NE(editor, nullptr);
    editor->OpenList();
    TPopupListbox* list = editor->PickList();
    // The second argument is the time of the key. Keys 500 apart extend the search, so "a", "P"
    // and "r" become one prefix whatever their case, and lead to "apricot".
    list->SearchKey(u'a', 10000);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("apple"));
    list->SearchKey(u'P', 10500);
    list->SearchKey(u'r', 11000);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("apricot"));
    // Comes 2500 after the last key, long enough to drop the old letters. Otherwise the search
    // would be for "aprc".
    list->SearchKey(u'c', 13500);
    EXPECT_EQ(list->SearchText(), QStringLiteral("c")) << "after a pause the search starts afresh";
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("cherry"));
}

TEST_F(InplaceEditTest, DoubleClicksCycleThroughThePickListWithoutOpeningIt)
{
    TInplaceEditList* editor = editCell(1, 1);
    ASSERT_NE(editor, nullptr);
    QStringList seen;
    // Five double-clicks on four items show the wrap. The walk starts at the first item although
    // the cell holds "banana", and each step is written to the grid at once.
    for (int i = 0; i < 5; ++i) {
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), editor->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor, &click);
        seen << grid.Cells(1, 1);
    }
    EXPECT_EQ(seen, (QStringList{"apple", "apricot", "banana", "cherry", "apple"}));
    EXPECT_FALSE(editor->ListVisible());
}

TEST_F(InplaceEditTest, TheButtonsAnswerTheMouse)
{
    // Sends one left-button event. On a release Qt reports the buttons still held, so that state
    // is empty then, while the button that caused the event stays the left one.
    const auto mouse = [](QWidget* target, QEvent::Type type, const QPoint& at) {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    TInplaceEditList* pick = editCell(1, 1);
    ASSERT_NE(pick, nullptr);
    const QPoint button = pick->ButtonArea().center();
    mouse(pick, QEvent::MouseButtonPress, button);
    EXPECT_TRUE(pick->ListVisible()) << "a press on the drop-down button opens the list";
    mouse(pick, QEvent::MouseButtonRelease, button);
    // The list is still open after the release, so this press has to close it and not open it
    // again.
    mouse(pick, QEvent::MouseButtonPress, button);
    EXPECT_FALSE(pick->ListVisible()) << "a second press closes it";
    mouse(pick, QEvent::MouseButtonRelease, button);
    mouse(pick, QEvent::MouseButtonPress, QPoint(2, 2));
    EXPECT_FALSE(pick->ListVisible()) << "a press on the text opens nothing";
    // Ends the edit in column 1, so that column 2 gets an editor of its own.
    press(pick, Qt::Key_Escape);
    QApplication::processEvents();

    TInplaceEditList* ellipsis = editCell(2, 1);
    ASSERT_NE(ellipsis, nullptr);
    const QPoint dots = ellipsis->ButtonArea().center();
    // Unlike the drop-down button, which acts on the press, this one only goes down here and calls
    // its handler on release.
    mouse(ellipsis, QEvent::MouseButtonPress, dots);
    EXPECT_TRUE(ellipsis->ButtonPressed());
    EXPECT_EQ(buttonClicks, 0) << "the button fires when released";
    mouse(ellipsis, QEvent::MouseButtonRelease, dots);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_FALSE(ellipsis->ButtonPressed());
}

TEST_F(InplaceEditTest, AClickOnAnItemTakesItAndClosesTheList)
{
    TInplaceEditList* editor = editCell(1, 1);
    ASSERT_NE(editor, nullptr);
    editor->OpenList();
    TPopupListbox* list = editor->PickList();
    // visualItemRect is given in the viewport's coordinates, which is why the events below go to
    // the viewport and not to the list.
    const QPoint apricot = list->visualItemRect(list->item(1)).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(apricot), list->viewport()->mapToGlobal(QPointF(apricot)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &event);
    }
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("apricot"));
    EXPECT_EQ(pickups, QStringList{QStringLiteral("apricot")});
}

TEST_F(InplaceEditTest, CtrlEnterPressesTheEllipsisOnce)
{
    TInplaceEditList* editor = editCell(2, 1);
    ASSERT_NE(editor, nullptr);
    // The key carries a carriage return as its text. It must press the button once and leave
    // nothing in the cell.
    press(editor, Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(editor->text(), QString());
    press(editor, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(editor->text(), QString()) << "an ellipsis cell is not typed";
}

TEST_F(InplaceEditTest, AListNearTheBottomOfTheScreenOpensAbove)
{
    const QRect screen = grid.screen()->availableGeometry();
    // Puts the grid's top 60 above the lower edge of the usable screen, which leaves too little
    // room for the list below the cell.
    grid.move(screen.left() + 10, screen.bottom() - 60);
    TInplaceEditList* editor = editCell(1, 1);
    ASSERT_NE(editor, nullptr);
    editor->OpenList();
    // The bottom of a QRect is its last row, so the list may reach the editor's top row but not go
    // past it.
    EXPECT_LT(editor->PickList()->geometry().bottom(), editor->mapToGlobal(QPoint(0, 0)).y() + 1);

    // Closed before the move, so the next opening works out the position anew. With room below,
    // the list starts exactly at the editor's lower edge.
    editor->CloseList(false);
    grid.move(screen.left() + 10, screen.top() + 10);
    editor->OpenList();
    EXPECT_EQ(editor->PickList()->y(), editor->mapToGlobal(QPoint(0, editor->height())).y());
}

} // namespace

namespace {

TEST_F(InplaceEditTest, TheScreenRefusesTypedCharactersButNeverEditingKeys)
{
    // A cell of at most four characters, as a screen with a byte limit would refuse.
    QList<QStringList> asked;
    // Gets the text before the key and the character typed, and returns whether to accept it. For
    // "abcd" and "e" the sum is 5, so the key is refused.
    grid.OnZXKeyPress = [&](int col, int row, const QString& text, const QString& typed) {
        asked << QStringList{QString::number(col), QString::number(row), text, typed};
        return text.size() + typed.size() <= 4;
    };
    TInplaceEditList* editor = editCell(0, 1);
    ASSERT_NE(editor, nullptr);
    editor->clear();
    for (const QChar c : QStringLiteral("abcdef"))
        press(editor, Qt::Key_A + (c.unicode() - u'a'), Qt::NoModifier, QString(c));
    EXPECT_EQ(editor->text(), QStringLiteral("abcd"));
    // Six questions for six letters: the two refused ones were asked about as well. An ASSERT,
    // because front and back need entries.
    ASSERT_EQ(asked.size(), 6);
    EXPECT_EQ(asked.front(), (QStringList{"0", "1", "", "a"}));
    EXPECT_EQ(asked.back(), (QStringList{"0", "1", "abcd", "f"}));

    // Backspace and cursor keys are not asked about and work at the limit.
    press(editor, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    // Moves the cursor between "b" and "c". The "x" typed next goes there and makes four
    // characters, which the limit still allows.
    press(editor, Qt::Key_Left);
    EXPECT_EQ(editor->text(), QStringLiteral("abc"));
    EXPECT_EQ(asked.size(), 6);
    press(editor, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(editor->text(), QStringLiteral("abxc"));
}

} // namespace
