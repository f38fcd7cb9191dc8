// The cell-input popup over a record grid: every item kind edited through its editor,
// pads and buttons as a person would, the value handed back to the record and to the
// grid's cell, keys going back to the grid, the closing deadline, refusals, the standard
// value, list search, and the time and temperature buttons.

#include "framework/forms/textgrid/ZXInputForm.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/forms/ZXResource.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/edits/tests/EditTestSupport.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/StringDataGrid.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/host/tests/TestHost.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTime>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// An entry of a choice list. Name is a borrowed UTF-8 pointer and must stay valid until addItem
// has copied the text into a QString.
struct Entry {
    int ID;
    const char* Name;
};

// A care-record grid as the record screens have it: one column per item, one record
// row; a cell opens the popup, the popup's change writes the item's display text into
// the cell, and a key handed back moves to the next column and opens the popup there.
class RecordGrid {
public:
    // With no fixed column and one fixed row, column c belongs to the item at index c, row 0 holds
    // the item names and row 1 is the record. The grid is shown because linkOf works out screen
    // positions from it.
    RecordGrid()
        : popup(environment())
    {
        grid.SetFixedCols(0);
        grid.SetFixedRows(1);
        grid.SetColCount(1);
        grid.SetRowCount(2);
        grid.resize(900, 200);
        grid.show();
    }

    // Adds a definition to the view together with its column. The ID comes from the count after
    // the add, so the first item gets 101 and sits in column 0; linkOf relies on this with 101 +
    // col. The returned definition can still be changed before open is called.
    TZXHanyoKomoku* addItem(int component, int kirokusu = 1, const std::vector<Entry>& entries = {})
    {
        auto* item = static_cast<TZXHanyoKomoku*>(view.HanyoKomokuList()->ZXAdd());
        const int id = view.HanyoKomokuList()->Count();
        item->HanyoKomokuID()->SetNumber(100 + id);
        item->ComponentID()->SetNumber(component);
        item->KirokusuKbn()->SetNumber(kirokusu);
        item->MaxPrecision()->SetNumber(1);
        item->HanyoKomokuName()->SetText(QStringLiteral("項目%1").arg(id));
        for (const Entry& e : entries) {
            auto* entry = static_cast<TZXHanyoKomokuListNaiyo*>(item->HanyoKomokuListNaiyoList()->ZXAdd());
            entry->HanyoKomokuListID()->SetNumber(e.ID);
            entry->HanyoKomokuListName()->SetText(QString::fromUtf8(e.Name));
        }
        // The column has to exist before its heading is written, so the grid grows first.
        grid.SetColCount(id);
        grid.SetCells(id - 1, 0, item->HanyoKomokuName()->Text());
        return item;
    }

    // The link of a column's cell; the record item of column c is 10 + c.
    TZXInputLink linkOf(int col)
    {
        TZXInputLink link;
        // visualRect is relative to the viewport, so both the corner and the rectangle go through
        // the viewport's mapToGlobal. The popup places itself in screen coordinates.
        const QRect cell = grid.visualRect(grid.model()->index(1, col));
        const QPoint bottomRight = grid.viewport()->mapToGlobal(cell.bottomRight());
        link.Left = bottomRight.x();
        link.Top = bottomRight.y();
        link.CellRect = QRect(grid.viewport()->mapToGlobal(cell.topLeft()), cell.size());
        link.HanyoKomokuID = 101 + col;
        link.KomokuID = 10 + col;
        link.HanyoKomokuView = &view;
        link.ValueList = &values;
        link.SimekiriKeys.KirokuTime = recordTime;
        link.StandardValue = standard;
        // True means refused. A test turns refusal on by setting the text and off by clearing it;
        // the callback reads the member at each call, so this works while the popup is open.
        link.OnCheck = [this](QWidget*, TZXKirokuKomokuValue*, void*, QString& message) {
            message = refusal;
            return !refusal.isEmpty();
        };
        // col is captured by value, so a change is written to the cell this link was made for even
        // if the grid's current cell is another one. The EXPECT_EQ ties the callback to this grid;
        // a test that opens the popup over another widget has to replace it.
        link.OnChanged = [this, col](QWidget* AGrid) {
            EXPECT_EQ(AGrid, &grid);
            ++changes;
            grid.SetCells(col, 1, view.HanyoKomoku(col)->DispText(popup.KirokuKomokuValue()));
        };
        // Whatever the key, the grid moves one column to the right and opens the popup there, from
        // inside the popup's own callback. In the last column the key is just recorded. A test
        // that expects the popup to stay put after a handed-back key must therefore have no column
        // to the right.
        link.OnKey = [this, col](QWidget*, TZXKirokuKomokuValue*, int& key, Qt::KeyboardModifiers) {
            keysHandedBack.append(key);
            if (col + 1 < grid.ColCount()) {
                grid.SetCurrentCell(col + 1, 1);
                open(col + 1);
            }
        };
        return link;
    }

    // The cell becomes current first, as when a person selects it, and then the popup gets a fresh
    // link. Calling it again for the same column reopens the popup on the same stored value.
    void open(int col)
    {
        grid.SetCurrentCell(col, 1);
        popup.InputFormShow(&grid, linkOf(col));
    }

    // Finds a value by its record item number, 10 for column 0 and 11 for column 1. The result is
    // null as long as the popup has made no value for that column.
    TZXKirokuKomokuValue* valueOf(int komokuID) const
    {
        for (int i = 0; i < values.Count(); ++i) {
            auto* value = static_cast<TZXKirokuKomokuValue*>(values.Items(i));
            if (value->KomokuID()->Number() == komokuID)
                return value;
        }
        return nullptr;
    }

    // The closing check reads closed at the time of the call, so a test can close the record while
    // the popup is open. The fixed work area keeps the popup's position independent of the screen
    // the tests run on.
    TZXInputFormEnv environment()
    {
        TZXInputFormEnv env;
        env.IsClosed = [this](const TZXSimekiriKeys&) { return closed; };
        env.WorkArea = [] { return QRect(0, 0, 1920, 1080); };
        return env;
    }

    // The order of these members matters: the popup is declared after the grid, the view and the
    // values it is linked to, so it is destroyed before them. The flags behind it are reached
    // through lambdas that read them when called.
    TStringDataGrid grid;
    TZXHanyoKomokuView view;
    TZXKirokuKomokuValueList values;
    TfrmInputForm popup;
    bool closed = false;
    QString recordTime;
    QString refusal;
    // Borrowed: the test that sets it keeps the value alive while the popup uses it. Null means
    // the item has no standard value.
    TZXKirokuKomokuValue* standard = nullptr;
    int changes = 0;
    QList<int> keysHandedBack;
};

// Looks for a visible button by caption. Visibility is part of the test because a hidden panel may
// hold a button with the same caption. When none is found the test is marked failed, and an
// unconnected button is returned so that the caller's click() still has an object to work on.
QPushButton* buttonOf(QWidget* parent, const QString& caption)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == caption && button->isVisible())
            return button;
    ADD_FAILURE() << "no visible button " << caption.toStdString();
    static QPushButton none;
    return &none;
}

// Sends the whole text as one key event, which suits Japanese text that has no key of its own. The
// editor sees a single input rather than one per character, unlike with QTest::keyClicks.
void typeText(QWidget* target, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text, Qt::NoModifier);
}

// The host with its era master, made before any popup: the era edit reads the eras once.
struct EraHost {
    // The body runs after the host member has been built, so the era master is created in a
    // running host.
    EraHost() { edits_testing::createEraMaster(host); }
    testhost::TestHost host;
};

class InputFormTest : public ::testing::Test {
protected:
    // Members are built in this order: the host with its eras, the reference to it, and then the
    // grid with its popup. Moving records up would build the popup before the eras can be read.
    EraHost eras;
    testhost::TestHost& host = eras.host;
    RecordGrid records;
};

// ---- each kind --------------------------------------------------------------------------------

TEST_F(InputFormTest, EveryKindIsEditedAndHandedBackToTheCellAndTheRecord)
{
    // One kind of item: enter acts on the open popup as a person would, cell is the text the grid
    // must then show, and stored reads the part of the value this kind writes. The two texts may
    // differ: a choice shows 不良 in the cell and stores its ID 9.
    struct Case {
        const char* name;
        int component;
        int kirokusu;
        std::vector<Entry> entries;
        std::function<void(TfrmInputForm&)> enter;
        const char* cell;
        std::function<QString(const TZXKirokuKomokuValue&)> stored;
        const char* expectedStored;
    };
    // The IDs 7 to 9 differ from the positions 1 to 3, so storing a position instead of an ID
    // would fail the choice cases.
    const std::vector<Entry> moods{{7, "良好"}, {8, "普通"}, {9, "不良"}};
    const Case cases[] = {
        {"text", 1, 1, {}, [](TfrmInputForm& p) {
             typeText(static_cast<TZXTextEdit*>(p.FirstEditor())->Edit(), QStringLiteral("食欲あり"));
         },
         "食欲あり", [](const TZXKirokuKomokuValue& v) { return v.ValueText()->Text(); }, "食欲あり"},
        {"memo with a line break by Alt+Enter", 2, 1, {}, [](TfrmInputForm& p) {
             // Alt+Enter has to put a line break into the text, which then reaches the record and
             // the cell as "ab\nc".
             QPlainTextEdit* memo = static_cast<TZXMemoEdit*>(p.FirstEditor())->Memo();
             QTest::keyClicks(memo, "ab");
             QTest::keyClick(memo, Qt::Key_Return, Qt::AltModifier);
             QTest::keyClicks(memo, "c");
         },
         "ab\nc", [](const TZXKirokuKomokuValue& v) { return v.ValueText()->Text(); }, "ab\nc"},
        {"number by the pad", 3, 1, {}, [](TfrmInputForm& p) {
             buttonOf(&p, "7")->click();
             buttonOf(&p, "2")->click();
         },
         "72", [](const TZXKirokuKomokuValue& v) { return v.ValueNumber()->GetNumberText(); }, "72"},
        {"two numbers, Enter moves to the second", 3, 2, {}, [](TfrmInputForm& p) {
             // Three pad keys fill the first number with 130. Enter in the first editor moves to
             // the second, so 8 and 5 make 85 there. The cell joins both with a space.
             buttonOf(&p, "1")->click();
             buttonOf(&p, "3")->click();
             buttonOf(&p, "0")->click();
             QTest::keyClick(static_cast<TZXNumberEdit*>(p.FirstEditor())->Edit(), Qt::Key_Return);
             buttonOf(&p, "8")->click();
             buttonOf(&p, "5")->click();
         },
         "130 85",
         [](const TZXKirokuKomokuValue& v) { return v.ValueNumber()->GetNumberText() + "/" + v.ValueNumber2()->GetNumberText(); },
         "130/85"},
        {"decimal by the pad", 4, 1, {}, [](TfrmInputForm& p) {
             // The pad's point key carries the caption ・, yet the stored figure is the ordinary
             // 62.5.
             for (const char* key : {"6", "2", "・", "5"})
                 buttonOf(&p, QString::fromUtf8(key))->click();
         },
         "62.5", [](const TZXKirokuKomokuValue& v) { return QString::number(v.ValueFloat()->Value()); }, "62.5"},
        {"check", 5, 1, {}, [](TfrmInputForm& p) {
             static_cast<TZXCheckBoxEdit*>(p.FirstEditor())->CheckBox()->click();
         },
         "○", [](const TZXKirokuKomokuValue& v) { return QString::number(v.ValueBoolean()->Value()); }, "1"},
        {"date in era form", 6, 1, {}, [](TfrmInputForm& p) {
             // The era is reached with the arrow keys, upward or downward depending on where the
             // box starts. Each key has to move the index, since the loops end when the era is
             // reached. Year 6 of 令和 is 2018 + 6 = 2024, so the cell shows 令06.04.01 and the
             // record holds 2024/04/01.
             auto* date = static_cast<TZXWarekiEdit*>(p.FirstEditor());
             const int era = date->Era()->findText(QStringLiteral("令和"));
             ASSERT_GE(era, 0);
             while (date->Era()->currentIndex() < era)
                 QTest::keyClick(date->Era(), Qt::Key_Down);
             while (date->Era()->currentIndex() > era)
                 QTest::keyClick(date->Era(), Qt::Key_Up);
             QTest::keyClicks(date->Year(), "6");
             QTest::keyClicks(date->Month(), "4");
             QTest::keyClicks(date->Day(), "1");
         },
         "令06.04.01", [](const TZXKirokuKomokuValue& v) { return v.ValueDate()->GetValueText(); }, "2024/04/01"},
        {"time by its buttons", 7, 1, {}, [](TfrmInputForm& p) {
             // Typing 9 gives the hour, 10分 sets the minutes to 10, and ＋ adds one minute. The
             // record keeps four digits, 0911, and the cell shows 09:11.
             typeText(p.findChild<QWidget*>("edtHour")->findChild<QLineEdit*>(), "9");
             buttonOf(&p, QStringLiteral("10分"))->click();
             buttonOf(&p, QStringLiteral("＋"))->click();
         },
         "09:11", [](const TZXKirokuKomokuValue& v) { return v.ValueTime()->Time(); }, "0911"},
        {"time range", 10, 1, {}, [](TfrmInputForm& p) {
             // The four parts are filled in the order from-hour, from-minute, to-hour, to-minute.
             // Each is cleared first so that the typed digits stand alone in it.
             auto* range = static_cast<TZXTimeRangeEdit*>(p.FirstEditor());
             for (auto [part, text] : {std::pair{range->FromEdit()->Hour(), "10"}, std::pair{range->FromEdit()->Minute(), "00"},
                                       std::pair{range->ToEdit()->Hour(), "11"}, std::pair{range->ToEdit()->Minute(), "30"}}) {
                 part->lineEdit()->clear();
                 QTest::keyClicks(part->lineEdit(), text);
             }
         },
         "10:00-11:30", [](const TZXKirokuKomokuValue& v) { return v.ValueTimeRange()->GetText(); }, "10:00-11:30"},
        {"choice list by typed position", 11, 1, moods, [](TfrmInputForm& p) {
             // With the search by position set below, the key 3 picks the third entry, whose ID 9
             // is stored.
             QTest::keyClick(static_cast<TZXComboBoxEdit*>(p.FirstEditor())->GetComboBox(), Qt::Key_3);
         },
         "不良", [](const TZXKirokuKomokuValue& v) { return v.ValueText()->Text(); }, "9"},
        {"check list", 13, 1, moods, [](TfrmInputForm& p) {
             // Ticking positions 0 and 2 stores the IDs as "7,9", while the cell lists the names.
             auto* list = static_cast<TZXClbEdit*>(p.FirstEditor());
             list->ClickCheck(0);
             list->ClickCheck(2);
         },
         "良好,不良", [](const TZXKirokuKomokuValue& v) { return v.ValueStrings()->CommaText(); }, "7,9"},
        {"temperature by its buttons", 15, 1, {}, [](TfrmInputForm& p) {
             buttonOf(&p, "37")->click();
             p.findChild<QPushButton*>("btnDigit2")->click();
         },
         "37.2", [](const TZXKirokuKomokuValue& v) { return QString::number(v.ValueFloat()->Value()); }, "37.2"},
        {"ratio pair by Space and Enter", 16, 2, {}, [](TfrmInputForm& p) {
             // The first Space on an empty box picks 10割 and the second steps on to 9割. Enter
             // moves to the other box, where a single Space leaves 10割. The stored texts are
             // therefore 9 and 10.
             QComboBox* first = static_cast<TZXComboBoxEdit*>(p.FirstEditor())->GetComboBox();
             QTest::keyClick(first, Qt::Key_Space);
             QTest::keyClick(first, Qt::Key_Space);
             QTest::keyClick(first, Qt::Key_Return);
             QTest::keyClick(static_cast<TZXComboBoxEdit*>(p.SecondEditor())->GetComboBox(), Qt::Key_Space);
         },
         "A: 9割  B: 10割", [](const TZXKirokuKomokuValue& v) { return v.ValueText()->Text() + "/" + v.ValueText2()->Text(); },
         "9/10"},
        {"choice with a note", 17, 1, moods, [](TfrmInputForm& p) {
             // Down from no choice lands on the first entry, ID 7. The note goes into the second
             // text of the same value, and the cell puts it in brackets after the name.
             QTest::keyClick(static_cast<TZXComboBoxEdit*>(p.FirstEditor())->GetComboBox(), Qt::Key_Down);
             typeText(static_cast<TZXMemoEdit*>(p.SecondEditor())->Memo(), QStringLiteral("朝のみ"));
         },
         "良好(朝のみ)", [](const TZXKirokuKomokuValue& v) { return v.ValueText()->Text() + "/" + v.ValueText2()->Text(); },
         "7/朝のみ"},
        {"choice list of the master", 18, 1, moods, [](TfrmInputForm& p) {
             QTest::keyClick(static_cast<TZXComboBoxEdit*>(p.FirstEditor())->GetComboBox(), Qt::Key_2);
         },
         "普通", [](const TZXKirokuKomokuValue& v) { return v.ValueText()->Text(); }, "8"},
    };
    // Each case gets its own grid and popup, so no value or editor state carries over from the
    // kind before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordGrid grid;
        TZXHanyoKomoku* item = grid.addItem(c.component, c.kirokusu, c.entries);
        // Search setting 1 makes a typed digit match the number of the entry's position, which the
        // cases that press 3 and 2 depend on. It is set before open.
        item->SearchKbn()->SetNumber(1);
        item->KirokuKomokuName1()->SetText("A");
        item->KirokuKomokuName2()->SetText("B");
        // The captions A and B would belong to the cell text, as the ratio case shows, but the
        // number cases expect bare figures such as "130 85". The comma joins both calls into the
        // one statement governed by the if.
        if (c.component == 3)
            item->KirokuKomokuName1()->Clear(), item->KirokuKomokuName2()->Clear();
        grid.open(0);
        ASSERT_TRUE(grid.popup.isVisible());
        ASSERT_NE(grid.popup.Panel(), nullptr);
        EXPECT_TRUE(grid.popup.Panel()->isVisible());
        c.enter(grid.popup);
        const TZXKirokuKomokuValue* value = grid.valueOf(10);
        ASSERT_NE(value, nullptr);
        // Opening makes the value and the input goes into it; a second value would mean that the
        // popup lost track of the first.
        EXPECT_EQ(grid.values.Count(), 1);
        EXPECT_EQ(c.stored(*value), QString::fromUtf8(c.expectedStored));
        EXPECT_EQ(grid.grid.Cells(0, 1), QString::fromUtf8(c.cell));
        EXPECT_GT(grid.changes, 0);
    }
}

TEST_F(InputFormTest, PanelsAndSizesFollowTheKind)
{
    // Width comes before height here. The two rows for component 3 differ in the record count
    // alone: the panel keeps its size either way, and just the second editor appears or goes.
    const struct {
        int component;
        int kirokusu;
        const char* panel;
        int width;
        int height;
        bool secondNumber;
    } cases[] = {
        {1, 1, "pnlText", 316, 28, false},   {2, 1, "pnlMemo", 286, 100, false},
        {3, 1, "pnlNumber", 207, 160, false}, {3, 2, "pnlNumber", 207, 160, true},
        {7, 1, "pnlTime2", 207, 217, false},  {16, 2, "pnlWariai", 292, 66, false},
        {17, 1, "pnlRadioGroup", 245, 99, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        RecordGrid grid;
        grid.addItem(c.component, c.kirokusu);
        grid.open(0);
        ASSERT_NE(grid.popup.Panel(), nullptr);
        EXPECT_EQ(grid.popup.Panel()->objectName(), QLatin1String(c.panel));
        EXPECT_EQ(grid.popup.width(), c.width);
        EXPECT_EQ(grid.popup.height(), c.height);
        if (c.component == 3) {
            QWidget* second = grid.popup.findChild<QWidget*>("edtNumValue2");
            EXPECT_EQ(second->isVisible(), c.secondNumber);
            EXPECT_EQ(grid.popup.SecondEditor() != nullptr, c.secondNumber);
        }
    }
}

TEST_F(InputFormTest, NoDefinitionOrNoEditorLeavesNothingToEnter)
{
    // Component 14 has a definition but no editor panel, which covers the second half of the test.
    records.addItem(14);
    TZXInputLink link = records.linkOf(0);
    // No definition carries ID 999. The popup must stay hidden and must not add a value for a cell
    // it cannot edit.
    link.HanyoKomokuID = 999;
    records.popup.InputFormShow(&records.grid, link);
    EXPECT_FALSE(records.popup.isVisible());
    EXPECT_EQ(records.values.Count(), 0);
    records.open(0);
    EXPECT_EQ(records.popup.Panel(), nullptr);
    EXPECT_EQ(records.popup.FirstEditor(), nullptr);
}

TEST_F(InputFormTest, ANewValueTakesItsItemMasterEntry)
{
    records.addItem(1);
    TZXInputLink link = records.linkOf(0);
    // The entry gives item 10 the code 1010 and the attribute 4, which the new value has to take
    // over.
    link.KomokuInitList = {{10, 1010, 4}};
    records.popup.InputFormShow(&records.grid, link);
    const TZXKirokuKomokuValue* value = records.valueOf(10);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->KirokuKomokuCD()->Number(), 1010);
    EXPECT_EQ(value->ZokuseiID()->Number(), 4);
    // This link has no item master entries, yet the value made before must be found again instead
    // of a second one being added.
    records.open(0);
    EXPECT_EQ(records.values.Count(), 1);
}

// ---- keys back to the grid ---------------------------------------------------------------------

TEST_F(InputFormTest, EnterMovesTheGridToTheNextCellAndThePopupFollows)
{
    // Three kinds in a row make the popup change its editor with each step. FirstEditor() has to
    // be asked for again after each Enter, and the cast has to match the kind now shown.
    records.addItem(1);
    records.addItem(3);
    records.addItem(11, 1, {{1, "有"}, {2, "無"}});
    records.open(0);
    typeText(static_cast<TZXTextEdit*>(records.popup.FirstEditor())->Edit(), QStringLiteral("良"));
    QTest::keyClick(static_cast<TZXTextEdit*>(records.popup.FirstEditor())->Edit(), Qt::Key_Return);
    EXPECT_EQ(records.grid.Col(), 1);
    EXPECT_EQ(records.popup.ComponentID(), 3);
    buttonOf(&records.popup, "4")->click();
    QTest::keyClick(static_cast<TZXNumberEdit*>(records.popup.FirstEditor())->Edit(), Qt::Key_Return);
    EXPECT_EQ(records.grid.Col(), 2);
    QComboBox* list = static_cast<TZXComboBoxEdit*>(records.popup.FirstEditor())->GetComboBox();
    // The first Space chooses 有 and the second moves on to 無. The list uses Space itself, so the
    // grid receives just the two Enter keys from the cells before.
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(records.grid.Cells(0, 1), QStringLiteral("良"));
    EXPECT_EQ(records.grid.Cells(1, 1), QStringLiteral("4"));
    EXPECT_EQ(records.grid.Cells(2, 1), QStringLiteral("無"));
    EXPECT_EQ(records.keysHandedBack, (QList<int>{Qt::Key_Return, Qt::Key_Return}));
    EXPECT_EQ(records.values.Count(), 3);
}

TEST_F(InputFormTest, FunctionKeysMoveBetweenTheTwoEditorsThenGoToTheGrid)
{
    records.addItem(3, 2);
    records.addItem(1);
    records.open(0);
    // This edit receives each function key of the number item, even while the second number is
    // current. What a key does thus follows CurrentNumEditor() and not the widget it arrives at.
    QWidget* first = static_cast<TZXNumberEdit*>(records.popup.FirstEditor())->Edit();
    QTest::keyClick(first, Qt::Key_F18);
    EXPECT_EQ(records.popup.CurrentNumEditor(), 2);
    // The pad writes to the current number, so 5 goes to the second and the first stays null.
    buttonOf(&records.popup, "5")->click();
    EXPECT_EQ(records.valueOf(10)->ValueNumber2()->Number(), 5);
    EXPECT_TRUE(records.valueOf(10)->ValueNumber()->IsNull());
    QTest::keyClick(first, Qt::Key_F17);
    EXPECT_EQ(records.popup.CurrentNumEditor(), 1);
    // With the first number already current, F17 has nowhere to go inside the popup and is handed
    // to the grid. RecordGrid answers any key by moving right, which is why the text item is open
    // next.
    QTest::keyClick(first, Qt::Key_F17);
    EXPECT_EQ(records.keysHandedBack, QList<int>{Qt::Key_F17});
    EXPECT_EQ(records.popup.ComponentID(), 1);
    // F24 closes the popup from the editor.
    QTest::keyClick(static_cast<TZXTextEdit*>(records.popup.FirstEditor())->Edit(), Qt::Key_F24);
    EXPECT_FALSE(records.popup.isVisible());
}

TEST_F(InputFormTest, MemoKeysLeaveTheMemoOnlyAtItsEdges)
{
    records.addItem(2);
    records.addItem(1);
    records.open(0);
    // After "xy" the cursor stands at the end. Left moves it between the letters and the first
    // Right brings it back, both inside the memo. The second Right finds no text left to pass and
    // goes to the grid.
    QPlainTextEdit* memo = static_cast<TZXMemoEdit*>(records.popup.FirstEditor())->Memo();
    QTest::keyClicks(memo, "xy");
    QTest::keyClick(memo, Qt::Key_Left);
    EXPECT_TRUE(records.keysHandedBack.isEmpty());
    QTest::keyClick(memo, Qt::Key_Right);
    EXPECT_TRUE(records.keysHandedBack.isEmpty());
    QTest::keyClick(memo, Qt::Key_Right);
    EXPECT_EQ(records.keysHandedBack, QList<int>{Qt::Key_Right});
    // The popup has moved on to the next column by now, and the memo's text must have stayed with
    // item 10.
    EXPECT_EQ(records.valueOf(10)->ValueText()->Text(), QStringLiteral("xy"));
}

// ---- closing, refusal, standard value ---------------------------------------------------------------

TEST_F(InputFormTest, AClosedRecordCannotBeOpenedOrChanged)
{
    // The message depends on the record time: without one it speaks of the day, with one it speaks
    // of the date and time.
    const struct {
        const char* time;
        const char* message;
    } cases[] = {{"", "この日は締め切られているため変更できません"}, {"0930", "この日時は締め切られているため変更できません"}};
    for (const auto& c : cases) {
        RecordGrid grid;
        grid.addItem(1);
        grid.closed = true;
        grid.recordTime = QString::fromLatin1(c.time);
        grid.open(0);
        EXPECT_FALSE(grid.popup.isVisible());
        EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(c.message));
        // The editor has been set up although the popup stays hidden, and it must be disabled.
        EXPECT_FALSE(grid.popup.FirstEditor()->ZXEnabled());
    }

    // Closed while open: the change is taken back.
    records.addItem(3);
    // The 3 is accepted while the record is open. After closing, the 4 is refused and the number
    // ends up null, in the record and in the editor: it does not go back to the 3.
    records.open(0);
    buttonOf(&records.popup, "3")->click();
    records.closed = true;
    buttonOf(&records.popup, "4")->click();
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("この日時は締め切られています"));
    EXPECT_TRUE(records.valueOf(10)->ValueNumber()->IsNull());
    EXPECT_TRUE(static_cast<TZXNumberEdit*>(records.popup.FirstEditor())->Edit()->text().isEmpty());
}

TEST_F(InputFormTest, ARefusedChangeLeavesTheValueAsItWas)
{
    records.addItem(1);
    records.addItem(15);
    records.open(0);
    QLineEdit* edit = static_cast<TZXTextEdit*>(records.popup.FirstEditor())->Edit();
    // The first text is accepted and becomes the state to return to. The refused one has to vanish
    // from both the record and the editor, so that they still agree.
    typeText(edit, QStringLiteral("可"));
    records.refusal = QStringLiteral("入力できません");
    typeText(edit, QStringLiteral("否"));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("入力できません"));
    EXPECT_EQ(records.valueOf(10)->ValueText()->Text(), QStringLiteral("可"));
    EXPECT_EQ(edit->text(), QStringLiteral("可"));

    // The refusal is lifted so that 38.1 can be entered as the starting value.
    records.refusal.clear();
    records.open(1);
    buttonOf(&records.popup, "38")->click();
    records.popup.findChild<QPushButton*>("btnDigit1")->click();
    records.refusal = QStringLiteral("入力できません");
    // The button changes the whole part before the change is refused, so the shown whole part has
    // to go back to 38 together with the record.
    buttonOf(&records.popup, "39")->click();
    EXPECT_DOUBLE_EQ(records.valueOf(11)->ValueFloat()->Value(), 38.1);
    EXPECT_EQ(records.popup.TaionSeisu(), QStringLiteral("38"));
}

TEST_F(InputFormTest, TheStandardValueShowsWhenSetAndSpaceAppliesItToAnEmptyValue)
{
    records.addItem(3);
    TZXKirokuKomokuValue standard;
    // The standard value needs the class of the number kind, or its ValueNumber() would not be the
    // part that is read. While that number is null, the button is hidden and the popup keeps the
    // panel's own height of 160.
    standard.SetClassTypeName(3);
    records.standard = &standard;
    records.open(0);
    EXPECT_FALSE(records.popup.DefaultValueButton()->isVisible());
    EXPECT_EQ(records.popup.height(), 160);

    standard.ValueNumber()->SetNumber(60);
    // The standard value changed while the popup was showing, so the cell is opened again before
    // the button is expected.
    records.open(0);
    ASSERT_TRUE(records.popup.DefaultValueButton()->isVisible());
    EXPECT_EQ(records.popup.DefaultValueButton()->text(), QStringLiteral("【標準値】  60"));
    EXPECT_EQ(records.popup.DefaultValueButton()->width(), 207 - 5);
    QLineEdit* edit = static_cast<TZXNumberEdit*>(records.popup.FirstEditor())->Edit();
    QTest::keyClick(edit, Qt::Key_Space);
    EXPECT_EQ(records.valueOf(10)->ValueNumber()->Number(), 60);
    EXPECT_EQ(records.grid.Cells(0, 1), QStringLiteral("60"));
    // Space on an empty value applies the standard value without asking.
    EXPECT_TRUE(host.messages().messages().empty());
    // Not on a value that is there already.
    buttonOf(&records.popup, "1")->click();
    QTest::keyClick(edit, Qt::Key_Space);
    // The pad added 1 to the figure 60, giving 601. Space then finds a value and must leave it
    // alone.
    EXPECT_EQ(records.valueOf(10)->ValueNumber()->Number(), 601);
}

// ---- pads, buttons and lists --------------------------------------------------------------------------

TEST(InputFormHours, HourButtonsCountDownFromTheCurrentHour)
{
    // The arguments are the current hour, how many hours back to begin, and how many captions to
    // give. Counting down from 1 passes 0 and goes on with 23.
    EXPECT_EQ(TfrmInputForm::hourCaptions(1, 0, 6), (QStringList{"1時", "0時", "23時", "22時", "21時", "20時"}));
    QStringList rest;
    // Beginning six hours back from 1 gives 19, and 18 captions lead down to 2. With the six
    // above, each hour of the day appears once.
    for (int hour = 19; hour >= 2; --hour)
        rest.append(QString::number(hour) + QStringLiteral("時"));
    EXPECT_EQ(TfrmInputForm::hourCaptions(1, 6, 18), rest);
}

TEST_F(InputFormTest, TimeButtonsWrapRoundTheDayAndHourButtonsShowTheLastHours)
{
    records.addItem(7);
    const struct {
        const char* start;
        int step;
        const char* expected;
    } cases[] = {{"2359", 1, "0000"}, {"0000", -1, "2359"}, {"0959", 1, "1000"}};
    for (const auto& c : cases) {
        // Clearing the list removes the value the popup worked on, so the cell is opened before
        // KirokuKomokuValue() is used again.
        records.values.Clear();
        records.open(0);
        records.popup.KirokuKomokuValue()->ValueTime()->SetTime(QString::fromLatin1(c.start));
        // The start time was written directly into the value. Opening again loads it into the hour
        // and minute editors, from which the step buttons count.
        records.open(0);
        buttonOf(&records.popup, c.step > 0 ? QStringLiteral("＋") : QStringLiteral("－"))->click();
        EXPECT_EQ(records.popup.KirokuKomokuValue()->ValueTime()->Time(), QString::fromLatin1(c.expected)) << c.start;
    }
    // The clock may pass the full hour between these calls. The captions are compared just when
    // the hour is the same before and after they were read.
    const int hour = QTime::currentTime().hour();
    const QStringList buttons = records.popup.HourButtonCaptions();
    if (QTime::currentTime().hour() == hour) {
        EXPECT_EQ(buttons, TfrmInputForm::hourCaptions(hour, 0, 6));
        EXPECT_EQ(records.popup.HourOthersCaptions(), TfrmInputForm::hourCaptions(hour, 6, 18));
    }
    records.popup.HourOthersMenu()->actions().at(0)->trigger();
    // The first entry of the other hours is six hours back. Adding 24 before the last remainder
    // keeps the result from going negative: at 3 o'clock, -3 becomes 21.
    EXPECT_EQ(records.popup.Hour(), QString::number(((hour - 6) % 24 + 24) % 24));
    buttonOf(&records.popup, QStringLiteral("クリア"))->click();
    EXPECT_TRUE(records.popup.KirokuKomokuValue()->ValueTime()->IsNull());
    EXPECT_TRUE(records.popup.Hour().isEmpty());
}

TEST_F(InputFormTest, ChoiceEntriesWithAResourceShowItsPicture)
{
    // Four cases side by side: no resource, a resource with a picture, an ID without a resource
    // behind it, and an ID whose entry is not marked as having one.
    TZXHanyoKomoku* item = records.addItem(11, 1, {{1, "なし"}, {2, "杖"}, {3, "消えた絵"}, {4, "印だけ"}});
    const auto entry = [item](int index) {
        return static_cast<TZXHanyoKomokuListNaiyo*>(item->HanyoKomokuListNaiyoList()->Items(index));
    };
    entry(1)->ResourceUmu()->SetValue(true);
    entry(1)->ResourceID()->SetNumber(5);
    entry(2)->ResourceUmu()->SetValue(true);
    entry(2)->ResourceID()->SetNumber(9); // no such resource
    entry(3)->ResourceID()->SetNumber(5); // not marked as having one
    QPixmap cane(21, 21);
    cane.fill(Qt::darkGreen);
    QList<int> asked;
    // The lookup is replaced before open, so that the list is built with it. It records each ID
    // asked for and answers an unknown one with a null pixmap.
    records.popup.Env().ResourcePicture = [&](int id) {
        asked.append(id);
        return id == 5 ? cane : QPixmap();
    };
    records.open(0);
    auto* list = static_cast<TZXComboBoxEdit*>(records.popup.FirstEditor());
    // A picture gives its entry one bitmap with the picture's own width of 21.
    const TZXItemDrawOptions with = list->ItemDrawOptions(1);
    EXPECT_EQ(with.BitmapCount, 1);
    EXPECT_EQ(with.BitmapWidth, 21);
    EXPECT_EQ(with.BitmapAlign, 0);
    EXPECT_EQ(with.Bitmap1.toImage(), cane.toImage());
    for (int index : {0, 2, 3}) {
        const TZXItemDrawOptions without = list->ItemDrawOptions(index);
        EXPECT_EQ(without.BitmapCount, 0) << index;
        EXPECT_TRUE(without.Bitmap1.isNull()) << index;
    }
    // The entry without an ID must not cause a lookup for 0. The 9 was looked up and gave nothing,
    // so that entry is drawn like one without a picture.
    EXPECT_FALSE(asked.contains(0));
    EXPECT_TRUE(asked.contains(9));
    // The captions stay the entries' names.
    EXPECT_EQ(list->ItemText(1), QStringLiteral("杖"));
}

TEST_F(InputFormTest, TheOtherHoursButtonOpensItsMenu)
{
    records.addItem(7);
    records.open(0);
    ASSERT_FALSE(records.popup.HourOthersMenu()->isVisible());
    // click() has to return while the menu is open: a menu run in its own event loop would hold
    // the test here until someone closed it.
    buttonOf(&records.popup, QStringLiteral("その他時間"))->click();
    EXPECT_TRUE(records.popup.HourOthersMenu()->isVisible());
    // The six latest hours have buttons of their own, which leaves 24 - 6 = 18 for the menu.
    EXPECT_EQ(records.popup.HourOthersMenu()->actions().size(), 18);
    records.popup.HourOthersMenu()->hide();
}

TEST_F(InputFormTest, TemperatureOpensOnThirtySixAndClearingTheDigitClearsTheValue)
{
    records.addItem(15);
    records.open(0);
    // 36 is offered as the whole part while the decimal digit stays empty. One digit button is
    // then enough to make a full temperature.
    EXPECT_EQ(records.popup.TaionSeisu(), QStringLiteral("36"));
    EXPECT_TRUE(records.popup.TaionSyosu().isEmpty());
    records.popup.findChild<QPushButton*>("btnDigit5")->click();
    EXPECT_DOUBLE_EQ(records.valueOf(10)->ValueFloat()->Value(), 36.5);
    EXPECT_EQ(records.grid.Cells(0, 1), QStringLiteral("36.5"));
    // The line edit inside the digit editor is fetched once and used again after the cell is
    // reopened, so the popup has to keep its editors from one opening to the next.
    QLineEdit* digits = records.popup.findChild<QWidget*>("edtTaion_Syosu")->findChild<QLineEdit*>();
    QTest::keyClick(digits, Qt::Key_Backspace);
    // The whole part is still there, but without its digit the record holds no temperature.
    EXPECT_TRUE(records.valueOf(10)->ValueFloat()->IsNull());
    records.open(0);
    QTest::keyClick(digits, Qt::Key_8);
    // Opening again splits the stored 36.8 back into 36 and 8.
    records.open(0);
    EXPECT_EQ(records.popup.TaionSeisu(), QStringLiteral("36"));
    EXPECT_EQ(records.popup.TaionSyosu(), QStringLiteral("8"));
}

TEST_F(InputFormTest, TypedCharactersSearchTheListFromTheCurrentEntryAndWrap)
{
    std::vector<Entry> entries;
    std::vector<std::string> names;
    // All names are made before the next loop takes their c_str(). Taking the pointers in this
    // loop would leave them dangling whenever push_back moves the strings.
    for (int i = 1; i <= 35; ++i)
        names.push_back("entry" + std::to_string(i));
    for (int i = 1; i <= 35; ++i)
        entries.push_back({i, names[static_cast<std::size_t>(i - 1)].c_str()});
    TZXHanyoKomoku* item = records.addItem(11, 1, entries);
    item->SearchKbn()->SetNumber(1);
    records.open(0);
    auto* list = static_cast<TZXComboBoxEdit*>(records.popup.FirstEditor());
    // Under search setting 1 the caption carries the position number in front of the name.
    EXPECT_EQ(list->ItemText(2), QStringLiteral("【3】  entry3"));
    QList<int> chosen;
    // Each 3 goes on from the current entry to the next number that begins with 3: from 3 to 30,
    // then up to 35, and on the eighth key round to 3 again. The 13 and 23 are passed over, as
    // they do not begin with it.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(list->GetComboBox(), Qt::Key_3);
        chosen.append(records.valueOf(10)->ValueText()->Text().toInt());
    }
    EXPECT_EQ(chosen, (QList<int>{3, 30, 31, 32, 33, 34, 35, 3}));

    // Setting 2 finds the character anywhere. From entry 3 the next one containing a 2 is 12,
    // where a search from the start of the number would have gone to 20.
    item->SearchKbn()->SetNumber(2);
    records.open(0);
    QTest::keyClick(list->GetComboBox(), Qt::Key_2);
    EXPECT_EQ(records.valueOf(10)->ValueText()->Text(), QStringLiteral("12"));
}

TEST_F(InputFormTest, DeleteAsksAndClearsTheKindsValue)
{
    records.addItem(1);
    records.open(0);
    QLineEdit* edit = static_cast<TZXTextEdit*>(records.popup.FirstEditor())->Edit();
    typeText(edit, QStringLiteral("あり"));
    // The answer has to be queued before the key is sent, because the question is asked and
    // answered while the key is handled.
    host.messages().queueAnswer(ui::MessageAnswer::No);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(records.valueOf(10)->ValueText()->Text(), QStringLiteral("あり"));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("クリアしますか？"));
    // After Yes, the record, the editor and the cell must all be empty.
    EXPECT_TRUE(records.valueOf(10)->ValueText()->IsNull());
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(records.grid.Cells(0, 1).isEmpty());
}

TEST_F(InputFormTest, CallerButtonsShowByCaptionAndCallTheirCommands)
{
    records.addItem(1);
    TZXInputLink link = records.linkOf(0);
    QStringList calls;
    int userData = 5;
    // The popup passes this pointer through to the command untouched. It points to a local
    // variable, which outlives the clicks below.
    link.UserData = &userData;
    link.Button1Caption = QStringLiteral("履歴");
    link.Button3Caption = QStringLiteral("詳細");
    link.OnButton1 = [&calls](QWidget*, TZXKirokuKomokuValue* value) { calls.append("1:" + value->KomokuID()->Text()); };
    link.OnButton3 = [&calls](QWidget*, QAbstractButton* button, TZXKirokuKomokuValue*, void* data) {
        calls.append("3:" + button->text() + ":" + QString::number(*static_cast<int*>(data)));
    };
    records.popup.InputFormShow(&records.grid, link);
    // FormButton counts from 0, so 0 belongs to Button1Caption. The second button has no caption
    // and stays hidden.
    EXPECT_TRUE(records.popup.FormButton(0)->isVisible());
    EXPECT_FALSE(records.popup.FormButton(1)->isVisible());
    // The text panel is 28 high and the row of caller buttons adds 30.
    EXPECT_EQ(records.popup.height(), 28 + 30);
    records.popup.FormButton(0)->click();
    records.popup.FormButton(2)->click();
    EXPECT_EQ(calls, (QStringList{"1:10", "3:詳細:5"}));
}

// ---- the item master of a choice list -----------------------------------------------------------

TEST_F(InputFormTest, TheMasterCommandsTakeTheDefinitionAndTheEntryTheItemMasterHandsBack)
{
    TZXHanyoKomoku* item = records.addItem(18, 1, {{7, "良好"}, {8, "普通"}, {9, "不良"}});
    // The caller's definition is a separate copy of the one in the view. Both have to receive the
    // new entry, or the list and the caller would disagree about it.
    TZXHanyoKomoku caller;
    caller.Assign(item);
    TZXInputLink link = records.linkOf(0);
    link.CallerHanyoKomoku = &caller;
    struct Sent {
        QString module;
        int form, mode, showMode, entries;
        QStringList texts;
    };
    std::vector<Sent> sent;
    // The lambda below holds result, ids and addEntry by reference. Each later step changes them
    // to give the next call another answer.
    int result = 1;
    QStringList ids;
    bool addEntry = true;
    // Stands in for the item master: it notes what it was sent and then fills in the reply. With
    // addEntry set, it hands back a copy of the definition with an entry of ID 10 added.
    records.popup.Env().HanyoMaster = [&](TZXHanyoMasterCall& call) {
        sent.push_back({call.Module, call.FormIndex, call.Mode, call.ShowMode,
                        call.HanyoKomoku->HanyoKomokuListNaiyoList()->Count(), call.Texts});
        call.Loaded = true;
        call.Result = result;
        call.IDs = ids;
        if (addEntry) {
            call.Returned = std::make_unique<TZXHanyoKomoku>();
            call.Returned->Assign(call.HanyoKomoku);
            auto* entry = static_cast<TZXHanyoKomokuListNaiyo*>(call.Returned->HanyoKomokuListNaiyoList()->ZXAdd());
            entry->HanyoKomokuListID()->SetNumber(10);
            entry->HanyoKomokuListName()->SetText(QStringLiteral("最良"));
        }
    };
    records.popup.InputFormShow(&records.grid, link);
    auto* list = static_cast<TZXComboBoxEdit*>(records.popup.FirstEditor());
    ASSERT_NE(records.popup.findChild<QPushButton*>(QStringLiteral("btnHanyoMaster")), nullptr);
    ASSERT_EQ(records.popup.HanyoMasterMenu()->actions().size(), 2);
    EXPECT_EQ(records.popup.HanyoMasterMenu()->actions()[0]->text(), QStringLiteral("新規追加"));

    // Added and confirmed: the new entry is in the definitions and chosen.
    ids = {QStringLiteral("10")};
    // The reply is confirmed with result 1 and names ID 10. The entry has to reach the view's
    // definition, the caller's definition and the shown list, and only then can it be chosen and
    // displayed by its name.
    records.popup.HanyoMasterMenu()->actions()[0]->trigger();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].module.endsWith(QStringLiteral("日常業務支援/ZB99950"))) << sent[0].module.toStdString();
    EXPECT_EQ(sent[0].form, 1);
    EXPECT_EQ(sent[0].mode, 1);
    EXPECT_EQ(sent[0].showMode, 1);
    EXPECT_EQ(sent[0].entries, 3);
    EXPECT_TRUE(sent[0].texts.isEmpty());
    EXPECT_EQ(item->HanyoKomokuListNaiyoList()->Count(), 4);
    EXPECT_EQ(caller.HanyoKomokuListNaiyoList()->Count(), 4);
    EXPECT_EQ(list->ItemCount(), 4);
    EXPECT_EQ(records.valueOf(10)->ValueText()->Text(), QStringLiteral("10"));
    EXPECT_EQ(records.grid.Cells(0, 1), QStringLiteral("最良"));

    // Added but not confirmed: nothing is taken.
    result = 2;
    ids = {QStringLiteral("8")};
    // The reply still holds a definition with another entry and the ID 8, but result 2 means not
    // confirmed. The count stays at 4 and the choice stays at 10.
    records.popup.miAddMasterClick();
    EXPECT_EQ(item->HanyoKomokuListNaiyoList()->Count(), 4);
    EXPECT_EQ(records.valueOf(10)->ValueText()->Text(), QStringLiteral("10"));

    // Managed: the current entry goes along, and what comes back is taken whatever the answer.
    addEntry = false;
    // The result is still 2, yet the returned 8 is chosen: the managing command does not look at
    // the confirmation as the adding command does. The current choice 10 goes along as text.
    records.popup.HanyoMasterMenu()->actions()[1]->trigger();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].form, 2);
    EXPECT_EQ(sent[2].mode, 0);
    EXPECT_EQ(sent[2].showMode, 2);
    EXPECT_EQ(sent[2].texts, QStringList{QStringLiteral("10")});
    EXPECT_EQ(records.valueOf(10)->ValueText()->Text(), QStringLiteral("8"));
    EXPECT_EQ(records.grid.Cells(0, 1), QStringLiteral("普通"));
}

TEST_F(InputFormTest, TheMasterCommandsDoNothingOnAClosedRecordOrWithoutTheModule)
{
    records.addItem(18, 1, {{7, "良好"}});
    int calls = 0;
    records.popup.Env().HanyoMaster = [&calls](TZXHanyoMasterCall& call) {
        ++calls;
        // IDs are filled in although nothing was loaded, so the test shows that the popup ignores
        // a reply without Loaded.
        call.Loaded = false; // the module file is not there
        call.IDs = {QStringLiteral("7")};
    };
    records.open(0);
    records.popup.miDispMasterClick();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(records.valueOf(10)->ValueText()->IsNull());
    EXPECT_EQ(records.changes, 0);

    // On a closed record both commands must stop before the item master is called, which the
    // unchanged count shows.
    records.closed = true;
    records.open(0);
    records.popup.miAddMasterClick();
    records.popup.miDispMasterClick();
    EXPECT_EQ(calls, 1);
}

// ---- the memo in a multi grid's cell --------------------------------------------------------------

TEST_F(InputFormTest, AChangedMemoGivesTheMultiGridsRowItsDefaultHeightBack)
{
    // Two data rows under the heading row. Row 2 is made current, and both rows are given three
    // times the normal height, so a reset of the wrong row would be seen.
    TZXList rows{nullptr, TZXDataClass::Of<TZXKirokuKomokuValue>()};
    rows.ZXAdd();
    rows.ZXAdd();
    TZXMultiGrid multi;
    multi.SetZXColCount(2);
    multi.LinkList(&rows);
    multi.ZXLoadFromClass();
    multi.show();
    TZXStringDataGrid& inner = multi.Grid();
    inner.SetRow(2);
    const int normal = inner.DefaultRowHeight();
    inner.SetRowHeights(1, normal * 3);
    inner.SetRowHeights(2, normal * 3);

    records.addItem(1);
    records.addItem(2);
    // The text item goes first: had the memo already reset the row, the check that a text leaves
    // it alone would say nothing.
    for (int col : {0, 1}) {
        TZXInputLink link = records.linkOf(col);
        // The link's own callback expects RecordGrid's grid as the sender. The popup is opened
        // over the multi grid here, so the callback is replaced.
        link.OnChanged = [](QWidget*) {};
        records.popup.InputFormShow(&multi, link);
        typeText(col == 0 ? static_cast<QWidget*>(static_cast<TZXTextEdit*>(records.popup.FirstEditor())->Edit())
                          : static_cast<TZXMemoEdit*>(records.popup.FirstEditor())->Memo(),
                 QStringLiteral("夜間良眠"));
        // A one-line text leaves the rows as they are; the memo restores the current one.
        EXPECT_EQ(inner.RowHeights(2), col == 0 ? normal * 3 : normal) << col;
        EXPECT_EQ(inner.RowHeights(1), normal * 3) << col;
    }
}

// ---- what a tap or a key reaches ---------------------------------------------------------------

TEST_F(InputFormTest, TappingTheSecondNumberMakesThePadWriteThere)
{
    records.addItem(3, 2);
    records.open(0);
    // A mouse click gives an editor the focus just when its window is active, so the test waits
    // for that before clicking.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&records.popup));
    auto* first = static_cast<TZXNumberEdit*>(records.popup.FirstEditor());
    auto* second = static_cast<TZXNumberEdit*>(records.popup.SecondEditor());
    ASSERT_NE(second, nullptr);
    buttonOf(&records.popup, "1")->click();
    buttonOf(&records.popup, "2")->click();
    // The click alone has to redirect the pad. The 8 and 0 then make 80 in the second number while
    // the first keeps 12.
    QTest::mouseClick(second->Edit(), Qt::LeftButton);
    EXPECT_EQ(records.popup.CurrentNumEditor(), 2);
    buttonOf(&records.popup, "8")->click();
    buttonOf(&records.popup, "0")->click();
    EXPECT_EQ(records.valueOf(10)->ValueNumber()->Number(), 12);
    EXPECT_EQ(records.valueOf(10)->ValueNumber2()->Number(), 80);
    QTest::mouseClick(first->Edit(), Qt::LeftButton);
    EXPECT_EQ(records.popup.CurrentNumEditor(), 1);
    // Back in the first number, the pad goes on from the figure there: 12 becomes 123.
    buttonOf(&records.popup, "3")->click();
    EXPECT_EQ(records.valueOf(10)->ValueNumber()->Number(), 123);
    EXPECT_EQ(records.valueOf(10)->ValueNumber2()->Number(), 80);
}

TEST_F(InputFormTest, TemperatureOpensWithTheDecimalDigitToType)
{
    records.addItem(15);
    records.open(0);
    QWidget* digits = records.popup.findChild<QWidget*>("edtTaion_Syosu");
    // The focus lies on a widget inside the digit editor, hence the isAncestorOf check instead of
    // a comparison.
    QWidget* focused = records.popup.focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(digits->isAncestorOf(focused));
    // 2 stands for the decimal digit and 1 for the whole part. The 7 typed next completes the
    // offered 36 to 36.7.
    EXPECT_EQ(records.popup.CurrentTaion(), 2);
    QTest::keyClick(focused, Qt::Key_7);
    EXPECT_DOUBLE_EQ(records.valueOf(10)->ValueFloat()->Value(), 36.7);
    // F17 goes to the whole part.
    QTest::keyClick(focused, Qt::Key_F17);
    EXPECT_EQ(records.popup.CurrentTaion(), 1);
    EXPECT_TRUE(records.keysHandedBack.isEmpty());
}

TEST_F(InputFormTest, SpaceOnTheCheckListsPopupAppliesTheStandardValue)
{
    records.addItem(13, 1, {{7, "良好"}, {8, "普通"}, {9, "不良"}});
    TZXKirokuKomokuValue standard;
    standard.SetClassTypeName(13);
    // The standard value is held as entry IDs, so "8" ticks 普通.
    standard.ValueStrings()->SetCommaText(QStringLiteral("8"));
    records.standard = &standard;
    records.open(0);
    // For a check list the popup itself keeps the focus. Space therefore reaches the popup and
    // applies the standard value.
    EXPECT_EQ(records.popup.focusWidget(), &records.popup);
    QTest::keyClick(&records.popup, Qt::Key_Space);
    EXPECT_EQ(records.valueOf(10)->ValueStrings()->CommaText(), QStringLiteral("8"));
    EXPECT_EQ(records.grid.Cells(0, 1), QStringLiteral("普通"));
}

TEST_F(InputFormTest, ACellWithoutItsDefinitionClosesThePopupOfThePreviousCell)
{
    records.addItem(1);
    records.addItem(1);
    records.open(0);
    ASSERT_TRUE(records.popup.isVisible());
    // The popup is still open on the first cell. Left open, it would go on writing to that cell
    // while the grid stands on another one.
    TZXInputLink link = records.linkOf(1);
    link.HanyoKomokuID = 999;
    records.popup.InputFormShow(&records.grid, link);
    EXPECT_FALSE(records.popup.isVisible());
}

// A key that would turn the figure on the pad into no number is not taken: the record
// keeps the figure the pad shows.
TEST_F(InputFormTest, APadKeyThatMakesNoNumberIsNotTaken)
{
    // Each row ends in, or contains, a key that must have no effect. In the second row, "1", "・",
    // "・", "2" gives 1.2: the second point is dropped and the 2 after it still counts. In the
    // third the figure stops at ten digits.
    const struct {
        const char* name;
        int component;
        std::vector<const char*> keys;
        const char* shown;
        const char* stored;
    } cases[] = {
        {"a second decimal point", 4, {"6", "2", "・", "5", "・"}, "62.5", "62.5"},
        {"a point after a point", 4, {"1", "・", "・", "2"}, "1.2", "1.2"},
        {"an eleventh digit", 3, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"}, "1234567890", "1234567890"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordGrid grid;
        grid.addItem(c.component);
        grid.open(0);
        for (const char* key : c.keys)
            buttonOf(&grid.popup, QString::fromUtf8(key))->click();
        const TZXKirokuKomokuValue* value = grid.valueOf(10);
        // The decimal kind uses a text editor and the number kind a number editor, so the cast has
        // to follow the component.
        QLineEdit* edit = c.component == 4 ? static_cast<TZXTextEdit*>(grid.popup.FirstEditor())->Edit()
                                           : static_cast<TZXNumberEdit*>(grid.popup.FirstEditor())->Edit();
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
        const QString stored = c.component == 4 ? QString::number(value->ValueFloat()->Value())
                                                : value->ValueNumber()->GetNumberText();
        EXPECT_FALSE(c.component == 4 ? value->ValueFloat()->IsNull() : value->ValueNumber()->IsNull());
        EXPECT_EQ(stored, QString::fromUtf8(c.stored));
    }
}

TEST_F(InputFormTest, DatesChosenInTheirPickersReachTheRecord)
{
    records.addItem(8);
    records.addItem(9);
    records.open(0);
    auto* when = static_cast<TZXDateTimeEdit*>(records.popup.FirstEditor());
    // The box is clicked just when it is not ticked, because a click on a ticked box would take
    // the tick away.
    if (!when->CheckBox()->isChecked())
        when->CheckBox()->click();
    when->Picker()->setDate(QDate(2024, 6, 1));
    QComboBox* hour = when->TimeEdit()->Hour();
    hour->setCurrentIndex(hour->findText(QStringLiteral("14")));
    // setCurrentIndex does not emit activated, which QComboBox sends for a choice made by the
    // user, so the signal is emitted by hand. The minutes were not chosen and come out as 00.
    emit hour->activated(hour->currentIndex());
    EXPECT_EQ(records.valueOf(10)->ValueDateTime()->GetValueText(), QStringLiteral("2024/06/01 14:00:00"));
    records.open(1);
    auto* range = static_cast<TZXDateRangeEdit*>(records.popup.FirstEditor());
    range->FromEdit()->Picker()->setDate(QDate(2024, 4, 1));
    range->ToEdit()->Picker()->setDate(QDate(2024, 4, 30));
    // Both ends of the range are kept in one text, joined by a comma.
    EXPECT_EQ(records.valueOf(11)->ValueTextOf(1), QStringLiteral("2024/04/01,2024/04/30"));
}

TEST_F(InputFormTest, EveryPanelsCloseImageClosesThePopupAndGivesTheGridTheFocus)
{
    // The numbers 1 to 18 without 14, which has no panel and therefore no close image.
    for (const int component : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18}) {
        SCOPED_TRACE(component);
        RecordGrid grid;
        grid.addItem(component, 1, {{7, "良好"}});
        grid.open(0);
        ASSERT_TRUE(grid.popup.isVisible());
        QToolButton* close = grid.popup.Panel()->findChild<QToolButton*>(QStringLiteral("imgClose"));
        ASSERT_NE(close, nullptr);
        // QRect::right() is the last column inside the rectangle, so a button flush with the
        // panel's edge ends at width - 1.
        EXPECT_TRUE(close->isVisible());
        // In the panel's top right corner, clear of what its layout holds.
        EXPECT_EQ(close->geometry().right(), grid.popup.Panel()->width() - 1);
        for (QWidget* child : grid.popup.Panel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Children that are windows of their own, such as menus, are left out, since their
            // geometry is not measured inside the panel.
            if (child != close && child->isVisible() && !child->isWindow()) {
                EXPECT_FALSE(child->geometry().intersects(close->geometry())) << child->metaObject()->className();
            }
        }
        close->click();
        EXPECT_FALSE(grid.popup.isVisible());
        // focusWidget() of the window names the widget that has or will get the focus, so this
        // holds even when the window is not active.
        EXPECT_EQ(grid.grid.window()->focusWidget(), &grid.grid);
    }
}

TEST_F(InputFormTest, ThePopupOpensLeftOfOrAboveACellAtTheWorkAreasEdge)
{
    records.addItem(1);
    TZXInputLink link = records.linkOf(0);
    // The work area ends at 1920 and 1080. To the right, 1900 + 316 would pass the edge, so the
    // popup goes left of the cell, 100 wide, to 1484. Below, 1070 + 28 passes it too, so the popup
    // goes above the cell, 20 high, to 1022.
    link.Left = 1900;
    link.Top = 1070;
    link.CellRect = QRect(1800, 1050, 100, 20);
    records.popup.InputFormShow(&records.grid, link);
    EXPECT_EQ(records.popup.pos(), QPoint(1900 - 316 - 100, 1070 - 28 - 20));
}

TEST_F(InputFormTest, ScreenshotOfThePopupOverARecordGrid)
{
    records.addItem(1);
    records.addItem(15);
    records.grid.SetCells(0, 1, QStringLiteral("食欲あり"));
    records.open(1);
    buttonOf(&records.popup, "37")->click();
    records.popup.findChild<QPushButton*>("btnDigit4")->click();
    const QString folder = qEnvironmentVariable("TESSIVANE_SCREENSHOTS");
    // GTEST_SKIP leaves the test at this point when the variable is empty, so the lines below run
    // just with a folder given.
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSIVANE_SCREENSHOTS names no folder for the picture";
    // The popup hangs below its cell and may reach past the grid's 200 pixels, so the picture is
    // made at least 400 high.
    QPixmap picture(records.grid.size().expandedTo(QSize(600, 400)));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    records.grid.render(&painter);
    // The popup is a window with a screen position. Converted to the grid's coordinates, it is
    // drawn where it stands over the cell.
    const QPoint at = records.grid.mapFromGlobal(records.popup.pos());
    records.popup.render(&painter, at);
    painter.end();
    ASSERT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("input-popup.png"))));
    EXPECT_EQ(records.grid.Cells(1, 1), QStringLiteral("37.4"));
}

} // namespace

// ---- the recorder, on both engines --------------------------------------------------------------

#include "framework/core/tests/HostEngineTest.h"

namespace {

// Runs the recorder tests in a host on one database engine, with the staff table filled. The
// engine comes from the test parameter.
class RecorderFixture : public zxtest::HostOnEngine {
protected:
    explicit RecorderFixture(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip inside the base SetUp returns from that function alone, so it is checked here
        // before the database is used.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        for (const auto& [table, column, type] :
             {std::tuple{"BASIC.職員マスタ", "連携用職員番号", "VARCHAR2(20 CHAR)"},
              std::tuple{"BASIC.要介護者マスタ", "連携CD", "NUMBER(10)"}}) {
            // Asks for the column first and adds it if the query throws, so SetUp works with and
            // without the column in the loaded schema.
            try {
                host.scalar(QStringLiteral("select count(%1) from %2").arg(QString::fromUtf8(column), QString::fromUtf8(table)));
            } catch (const std::exception&) {
                host.run(QStringLiteral("ALTER TABLE %1 ADD (%2 %3)")
                             .arg(QString::fromUtf8(table), QString::fromUtf8(column), QString::fromUtf8(type)));
            }
        }
        // Eleven working staff members of the own office, one retired, one of another office.
        for (int code = 1; code <= 13; ++code)
            host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員姓カナ, 職員名カナ, 退職有無, 自他区分) "
                                    "values (%1, '職員%1', '名', 'ｼｮｸｲﾝ%2', 'ﾒｲ', '%3', '%4')")
                         .arg(code)
                         .arg(code, 2, 10, QLatin1Char('0'))
                         .arg(code == 12 ? QStringLiteral("有") : QStringLiteral("無"))
                         .arg(code == 13 ? QStringLiteral("2") : QStringLiteral("1")));
    }
};

using RecorderTest = zxtest::OnEngines<RecorderFixture>;

TEST_P(RecorderTest, TheRecorderMenuListsTheWorkingStaffAndSetsOrClearsTheRecorder)
{
    TZXInputFormEnv env;
    env.IsClosed = [](const TZXSimekiriKeys&) { return false; };
    // The recorder row belongs to group 1 and project 2 here, which the link below names. Changing
    // the project to 3 later hides it.
    env.KirokusyaUsed = [](int group, int project) { return group == 1 && project == 2; };
    env.WorkArea = [] { return QRect(0, 0, 1920, 1080); };
    TStringDataGrid grid;
    TZXHanyoKomokuView view;
    auto* item = static_cast<TZXHanyoKomoku*>(view.HanyoKomokuList()->ZXAdd());
    item->HanyoKomokuID()->SetNumber(1);
    item->ComponentID()->SetNumber(1);
    TZXKirokuKomokuValueList values;
    TZXSyokuinID recorder;
    TZXSyokuinID marked;
    marked.SetSyokuinID(3);
    marked.SetSyokuinName(QStringLiteral("職員3 名"));
    int changes = 0;
    TZXInputLink link;
    link.HanyoKomokuID = 1;
    link.KomokuID = 5;
    link.HanyoKomokuView = &view;
    link.ValueList = &values;
    link.SimekiriKeys.TUnyoGroupID = 1;
    link.SimekiriKeys.TUnyoProjectID = 2;
    link.Kirokusya = &recorder;
    link.KirokusyaMark = &marked;
    link.OnChanged = [&changes](QWidget*) { ++changes; };
    TfrmInputForm popup(env);
    popup.InputFormShow(&grid, link);
    ASSERT_TRUE(popup.KirokusyaButton()->isVisible());
    EXPECT_EQ(popup.height(), 28 + 28);
    // Opening took over the marked staff member as recorder because none was set. This did not go
    // through OnChanged: the count is 1 after the first choice from the menu.
    EXPECT_EQ(recorder.SyokuinID(), 3);
    EXPECT_EQ(popup.KirokusyaButton()->text(), QStringLiteral("職員3 名"));

    QStringList top;
    QStringList checked;
    QMenu* more = nullptr;
    // Separators are written as "-" so that their places are compared too. The one action with a
    // menu of its own holds the staff beyond the ninth.
    for (QAction* action : popup.KirokusyaMenu()->actions()) {
        top.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->isChecked())
            checked.append(action->text());
        if (action->menu() != nullptr)
            more = action->menu();
    }
    QStringList expectedTop;
    for (int code = 1; code <= 9; ++code)
        expectedTop.append(QStringLiteral("職員%1 名").arg(code));
    expectedTop << "⇒10名以上はこちら" << "-" << "職員一覧から選択" << "-" << "クリア";
    EXPECT_EQ(top, expectedTop);
    EXPECT_EQ(checked, QStringList{"職員3 名"});
    ASSERT_NE(more, nullptr);
    QStringList rest;
    for (const QAction* action : more->actions())
        rest.append(action->text());
    // Of the 13 staff members, 12 is retired and 13 belongs to another office. That leaves 11:
    // nine in the menu itself and these two below it.
    EXPECT_EQ(rest, (QStringList{"職員10 名", "職員11 名"}));

    more->actions().at(1)->trigger();
    EXPECT_EQ(recorder.SyokuinID(), 11);
    EXPECT_EQ(recorder.SyokuinName(), QStringLiteral("職員11 名"));
    EXPECT_EQ(popup.KirokusyaButton()->text(), QStringLiteral("職員11 名"));
    EXPECT_EQ(changes, 1);
    // The last action clears the recorder, and the button then shows its text for nobody set.
    popup.KirokusyaMenu()->actions().last()->trigger();
    EXPECT_TRUE(recorder.IsNull());
    EXPECT_EQ(popup.KirokusyaButton()->text(), QStringLiteral("(未設定)"));
    EXPECT_EQ(changes, 2);

    // The staff list of the other module: its filter is remembered when it changed, its
    // first staff member becomes the recorder.
    QStringList savedFilter;
    popup.Env().StaffFilter = [] { return QStringList{"1", "2"}; };
    popup.Env().SetStaffFilter = [&savedFilter](const QStringList& filter) { savedFilter = filter; };
    QStringList sent;
    // Stands in for the staff list. It notes the filter it was sent and the group in the key, then
    // answers with a changed filter and a chosen person.
    popup.Env().StaffSelection = [&sent](TZXSelectionCall& call) {
        sent = call.Texts;
        sent.append(QString::number(call.Key->ZXUnyoGroupID()->Number()));
        call.Loaded = true;
        call.Result = 1;
        call.Texts2 = {"1", "4"};
        call.Chosen = std::make_unique<TZXPerson>();
        call.Chosen->ZXOpenKey()->ZXSyokuinID()->SetSyokuinID(7);
        call.Chosen->PersonName()->SetSei(QStringLiteral("職員7"));
        call.Chosen->PersonName()->SetMei(QStringLiteral("名"));
    };
    // The action is looked up again by its text rather than by a pointer from before, as the menu
    // may have been built anew after the recorder changed.
    QAction* staffList = nullptr;
    for (QAction* action : popup.KirokusyaMenu()->actions())
        if (action->text() == QStringLiteral("職員一覧から選択"))
            staffList = action;
    ASSERT_NE(staffList, nullptr);
    staffList->trigger();
    // The remembered filter "1", "2" followed by group 1 from the link's keys.
    EXPECT_EQ(sent, (QStringList{"1", "2", "1"}));
    // The returned filter differs from the one sent, so it is handed on to be remembered.
    EXPECT_EQ(savedFilter, (QStringList{"1", "4"}));
    EXPECT_EQ(recorder.SyokuinID(), 7);
    EXPECT_EQ(popup.KirokusyaButton()->text(), QStringLiteral("職員7 名"));
    EXPECT_EQ(changes, 3);

    // Without the recorder in the project the row stays hidden.
    link.SimekiriKeys.TUnyoProjectID = 3;
    popup.InputFormShow(&grid, link);
    EXPECT_FALSE(popup.KirokusyaButton()->isVisible());
    EXPECT_EQ(popup.height(), 28);
}

TEST_P(RecorderTest, TheRecorderButtonOpensTheMenuBuiltAfresh)
{
    TZXInputFormEnv env;
    env.IsClosed = [](const TZXSimekiriKeys&) { return false; };
    env.KirokusyaUsed = [](int, int) { return true; };
    env.WorkArea = [] { return QRect(0, 0, 1920, 1080); };
    TStringDataGrid grid;
    TZXHanyoKomokuView view;
    auto* item = static_cast<TZXHanyoKomoku*>(view.HanyoKomokuList()->ZXAdd());
    item->HanyoKomokuID()->SetNumber(1);
    item->ComponentID()->SetNumber(1);
    TZXKirokuKomokuValueList values;
    TZXSyokuinID recorder;
    TZXSyokuinID marked;
    // Just the ID is set, no name: the menu entry's name has to come from the staff table.
    marked.SetSyokuinID(3);
    TZXInputLink link;
    link.HanyoKomokuID = 1;
    link.KomokuID = 5;
    link.HanyoKomokuView = &view;
    link.ValueList = &values;
    link.Kirokusya = &recorder;
    link.KirokusyaMark = &marked;
    link.OnChanged = [](QWidget*) {};
    TfrmInputForm popup(env);
    popup.InputFormShow(&grid, link);
    ASSERT_TRUE(popup.KirokusyaButton()->isVisible());
    // Reads the menu when called and keeps no actions, so it can be used before and after the menu
    // is rebuilt.
    const auto ticked = [&popup] {
        QStringList names;
        for (const QAction* action : popup.KirokusyaMenu()->actions())
            if (action->isChecked())
                names.append(action->text());
        return names;
    };
    EXPECT_EQ(ticked(), QStringList{"職員3 名"});
    // The marked staff member changed meanwhile: the button's menu shows it.
    marked.SetSyokuinID(5);
    ASSERT_FALSE(popup.KirokusyaMenu()->isVisible());
    popup.KirokusyaButton()->click();
    EXPECT_TRUE(popup.KirokusyaMenu()->isVisible());
    EXPECT_EQ(ticked(), QStringList{"職員5 名"});
    popup.KirokusyaMenu()->hide();
}

TEST_P(RecorderTest, TheHostsResourcesGiveTheChoicePictures)
{
    QImage image(21, 21, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    TZXResource resource;
    resource.ResourceName->SetText(QStringLiteral("杖"));
    // The picture is stored as JPEG bytes, which do not keep colours exactly. The colour checks
    // below therefore allow a difference of 12.
    resource.Picture()->LoadFromBytes(jpeg);
    ASSERT_TRUE(resource.SaveToDB());
    // The ID is read after SaveToDB, when the resource has been stored.
    const int id = resource.ResourceID->Number();
    TZXResource empty;
    empty.ResourceName->SetText(QStringLiteral("絵なし"));
    ASSERT_TRUE(empty.SaveToDB());

    TZXInputFormEnv env = TZXInputFormEnv::FromHost();
    ASSERT_TRUE(env.ResourcePicture);
    const QPixmap picture = env.ResourcePicture(id);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(21, 21));
    const QColor middle = picture.toImage().pixelColor(10, 10);
    EXPECT_NEAR(middle.red(), 200, 12);
    EXPECT_NEAR(middle.green(), 30, 12);
    EXPECT_NEAR(middle.blue(), 30, 12);
    // A resource without a picture and an ID that was not saved here both give a null pixmap
    // rather than an error.
    EXPECT_TRUE(env.ResourcePicture(empty.ResourceID->Number()).isNull());
    EXPECT_TRUE(env.ResourcePicture(id + 100).isNull());
}

// Runs each RecorderTest once for each engine that testEngines() gives.
INSTANTIATE_TEST_SUITE_P(Engines, RecorderTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
