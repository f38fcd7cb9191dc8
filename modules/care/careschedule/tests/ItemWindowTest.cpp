// The record-item window and the cell popups, driven as a person would: the settings the
// window keeps, the keyword search, items hidden in the master, the drag it starts, the
// item master module that is not installed here, the duration and item popups of a line
// and the tree of classifications, items and values.

#include "modules/care/careschedule/CKKomokuSel.h"
#include "modules/care/careschedule/CellPopups.h"
#include "modules/care/careschedule/ZXSub7.h"
#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"
#include "modules/care/careschedule/tests/ScheduleFixture.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXMultiEdit.h"
#include "framework/forms/grid/ZXMultiGrid.h"

#include "platform/os/SystemSettings.h"
#include "platform/rtl/DateTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using careschedule::testing::kDay;

// A person picks the entry of the text.
void pick(QComboBox* ACombo, const QString& AText)
{
    // findText gives -1 for a text the combo does not hold. The assertion then leaves this helper
    // alone, not the test that called it, so the caller goes on with its combo unchanged.
    const int index = ACombo->findText(AText);
    ASSERT_GE(index, 0) << AText.toStdString();
    ACombo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user.
    // Without this line, code that listens for a person's choice would not run.
    emit ACombo->activated(index);
}

// The day the schedule stands on. A TDateTime counts in days, so theDay() + 7 is one week later
// and theDay() - 30 thirty days earlier.
TDateTime theDay()
{
    return rtl::fromQDate(QDate::fromString(QString::fromLatin1(kDay), QStringLiteral("yyyy/MM/dd")));
}

// Unit 10 starts with three items from the fixture that the tests count on: 1 is 水分, 2 is 入浴, and
// 3 is 体温, which is hidden. The window's settings are read back through the same key names it
// writes.
class ItemWindowTest : public zxtest::OnEngines<careschedule::testing::ScheduleFixture> {
protected:
    // The window for unit 10 on the day, shown; the module calls answered by AModule.
    std::unique_ptr<TfrmCKKomokuSel> open(TZXCareScheduleEnv::TRunModule AModule = {}, const QString& ARole = {})
    {
        // With no AModule given, RunItemMaster stays empty; tests that press the master or add
        // button hand in a function that answers in the module's place.
        TZXCareScheduleEnv env;
        env.RunItemMaster = std::move(AModule);
        auto window = std::make_unique<TfrmCKKomokuSel>(env);
        // The keys are group 1, unit 10, the role and the day, given before the window is shown.
        window->SetOpenKeys(1, 10, ARole, theDay());
        window->show();
        return window;
    }

    static QString setting(const char* AKey)
    {
        // The text "(absent)" keeps a setting that was not written apart from one written as an
        // empty text.
        const std::optional<QString> value =
            os::systemSettings().find(TfrmCKKomokuSel::kIniSection, QString::fromLatin1(AKey));
        return value.value_or(QStringLiteral("(absent)"));
    }

    // The keywords typed over what the edit held.
    static void typeSearch(TfrmCKKomokuSel& AWindow, const QString& AText)
    {
        // setText alone does not count as typing in Qt. The x gives Backspace something to delete,
        // so a real key edit takes place even when the new search text is empty.
        AWindow.edtSearchKeyWord->setFocus();
        AWindow.edtSearchKeyWord->setText(QStringLiteral("x"));
        QTest::keyClick(AWindow.edtSearchKeyWord, Qt::Key_Backspace);
        // Kanji and the full-width space have no key code of their own, so the whole text travels
        // in a single key event with Key_unknown.
        if (!AText.isEmpty())
            QTest::sendKeyEvent(QTest::Click, AWindow.edtSearchKeyWord, Qt::Key_unknown, AText, Qt::NoModifier);
    }
};

TEST_P(ItemWindowTest, WithoutSettingsTheRepeatMarkAndStayOnTopAreOnAndAreWrittenSo)
{
    // A value left behind by another test would make the defaults below meaningless, so the test
    // stops here unless the key is missing.
    ASSERT_EQ(setting("RepeatUmu"), QStringLiteral("(absent)"));
    auto window = open();
    EXPECT_TRUE(window->chkRepeat->isChecked());
    EXPECT_TRUE(window->spbFront->isChecked());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // "2" stands for on and "1" for off. Both values are in the settings as soon as the window has
    // opened, before anything is clicked.
    EXPECT_EQ(setting("RepeatUmu"), QStringLiteral("2"));
    EXPECT_EQ(setting("StayOnTop"), QStringLiteral("2"));

    window->chkRepeat->click();
    window->spbFront->click();
    EXPECT_EQ(setting("RepeatUmu"), QStringLiteral("1"));
    EXPECT_EQ(setting("StayOnTop"), QStringLiteral("1"));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The next window opens as this one was left.
    window.reset();
    // The reset above destroyed the first window. Assigning alone would build the second window
    // while the first was still alive.
    window = open();
    EXPECT_FALSE(window->chkRepeat->isChecked());
    EXPECT_FALSE(window->spbFront->isChecked());
}

TEST_P(ItemWindowTest, TheListShowsTheUnitsItemsWithoutTheHiddenOneAndTheRoleNarrowsIt)
{
    auto window = open();
    // 体温 is missing because it is hidden in the master and has no line on the day.
    EXPECT_EQ(window->ListedNames(), (QStringList{QStringLiteral("水分"), QStringLiteral("入浴")}));
    ASSERT_TRUE(window->RoleListVisible());
    EXPECT_EQ(window->cboRoleList->itemText(0), QStringLiteral("すべて"));
    // Each role entry carries the role's ID as its data, so the role is found by "1" and not by
    // its caption. Role 1 holds 水分 but not 入浴.
    window->cboRoleList->setCurrentIndex(window->cboRoleList->findData(QStringLiteral("1")));
    window->cboRoleListZXChange();
    EXPECT_EQ(window->ListedNames(), QStringList{QStringLiteral("水分")});
}

TEST_P(ItemWindowTest, ASearchWithTwoKeywordsListsOnlyItemsHoldingBoth)
{
    // The two new items overlap on purpose: 水分補給 holds both keywords, 補給食 just the second. Their
    // flag '1' lets them be listed, unlike 体温.
    run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 主体ID, 順位, "
                       "非表示フラグ) values (1, 10, 4, 100, '水分補給', 1, 4, '1')"));
    run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 主体ID, 順位, "
                       "非表示フラグ) values (1, 10, 5, 100, '補給食', 1, 5, '1')"));
    auto window = open();
    const struct {
        const char* keywords;
        QStringList listed;
    } cases[] = {
        {"水分", {QStringLiteral("水分"), QStringLiteral("水分補給")}},
        {"補給", {QStringLiteral("水分補給"), QStringLiteral("補給食")}},
        {"水分 補給", {QStringLiteral("水分補給")}},
        {"補給　水分", {QStringLiteral("水分補給")}},
        {"", {QStringLiteral("水分"), QStringLiteral("入浴"), QStringLiteral("水分補給"), QStringLiteral("補給食")}},
    };
    // One window goes through all the cases, so each search must replace the one before it; the
    // empty search comes last and has to lift the filter.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keywords);
        typeSearch(*window, QString::fromUtf8(c.keywords));
        EXPECT_EQ(window->ListedNames(), c.listed);
    }
}

TEST_P(ItemWindowTest, AHiddenItemStaysListedWhileItHasLinesOnTheDay)
{
    {
        // The inner block destroys this window before the pattern is added, so the next window
        // starts from the changed database.
        auto window = open();
        EXPECT_FALSE(window->ListedNames().contains(QStringLiteral("体温")));
    }
    // A weekly pattern for resident R1 and item 3, on weekday "3" (Wednesday), with 900 for 9:00
    // as both start and end.
    addWeekly(1, "R1", 3, "体温", "3", "900", "900");
    auto window = open();
    EXPECT_TRUE(window->ListedNames().contains(QStringLiteral("体温")));
    // Another day without the pattern's line... the pattern is valid every day from its
    // start, so the item stays on a later date as well.
    window->RefreshForDate(theDay() + 7);
    // Seven days on is a Wednesday again, so the pattern is in force and also has a line on that
    // date.
    EXPECT_TRUE(window->ListedNames().contains(QStringLiteral("体温")));
    // Before the pattern starts the hidden item is hidden again.
    window->RefreshForDate(theDay() - 30);
    // The same window is moved between dates, so the hidden items must be worked out anew at each
    // RefreshForDate and not just when it opens.
    EXPECT_FALSE(window->ListedNames().contains(QStringLiteral("体温")));
}

TEST_P(ItemWindowTest, TheDragCarriesTheSelectedItemTheRepeatMarkAndTheItemsName)
{
    auto window = open();
    ASSERT_TRUE(window->SelectItem(2));
    // DragSend is called directly, without a mouse drag, and returns the object a drop target
    // would read.
    TZXDragObject* drag = window->sdgCKKomokuList->DragSend(window->sdgCKKomokuList->Grid().viewport());
    ASSERT_NE(drag, nullptr);
    ASSERT_EQ(drag->Items.size(), 1u);
    // Items holds a more general type; the cast relies on this grid handing out its own item
    // objects.
    EXPECT_EQ(static_cast<TZBCKKomoku*>(drag->Items.front())->CKKomokuName()->Text(), QStringLiteral("入浴"));
    // The repeat mark travels as the same digits the settings use: "2" for on, which is the state
    // without settings, and "1" for off.
    EXPECT_EQ(drag->Strings, QStringList{QStringLiteral("2")});
    EXPECT_EQ(drag->Bitmap.width(), 100);
    window->chkRepeat->click();
    // The drag has to be started again after the click, since it is the new drag that carries the
    // changed mark.
    drag = window->sdgCKKomokuList->DragSend(window->sdgCKKomokuList->Grid().viewport());
    EXPECT_EQ(drag->Strings, QStringList{QStringLiteral("1")});
}

TEST_P(ItemWindowTest, WithoutTheItemMasterModuleBothButtonsChangeNothing)
{
    // An empty optional says that the module could not be run, which differs from a module that
    // ran and answered a number.
    auto window = open([](const TZXOpenKey&, const TZXModuleCall&, QStringList&) { return std::optional<int>(); });
    const QStringList before = window->ListedNames();
    for (QPushButton* button : {window->btnMaster, window->btnAdd}) {
        SCOPED_TRACE(button->text().toStdString());
        // Messages are cleared for each button, so the check below speaks of this click alone.
        host.messages().clear();
        button->click();
        EXPECT_TRUE(host.messages().messages().empty());
        EXPECT_EQ(window->ListedNames(), before);
    }
}

TEST_P(ItemWindowTest, AnItemAddedThroughTheModuleJoinsTheSelectedRoleAndIsSelected)
{
    // Declared before the window whose callback refers to it, so it is destroyed after the window.
    TZXModuleCall seen;
    // This function plays the item master module: it adds item 9 to the database, names it in
    // AResult and answers 1.
    auto window = open([&](const TZXOpenKey& AKey, const TZXModuleCall& ACall, QStringList& AResult) {
        seen = ACall;
        EXPECT_EQ(AKey.ZXUnyoProjectID()->Number(), 10);
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 主体ID, "
                                "順位, 非表示フラグ) values (1, 10, 9, 100, '排泄', 1, 9, '1')"));
        // The new item's ID goes back as text. It is the window's way to learn which item to put
        // in the role and select.
        AResult = QStringList{QStringLiteral("9")};
        return std::optional<int>(1);
    });
    // The role is chosen before the add button is pressed, because the new item joins the role
    // selected at that moment.
    window->cboRoleList->setCurrentIndex(window->cboRoleList->findData(QStringLiteral("1")));
    window->cboRoleListZXChange();
    window->btnAdd->click();
    // The add button asks for form 1 of the module, while the master button in the next test asks
    // for form 0.
    EXPECT_EQ(seen.FormIndex, 1);
    EXPECT_EQ(seen.ShowValue, 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.UG役割ケア記録項目 where 役割ID = 1 and ケア記録項目ID = 9")),
              QStringLiteral("1"));
    // 入浴 is still left out, so the list remains narrowed to role 1; 排泄 can appear just because its
    // link to the role was stored.
    EXPECT_EQ(window->ListedNames(), (QStringList{QStringLiteral("水分"), QStringLiteral("排泄")}));
    ASSERT_NE(window->SelectedItem(), nullptr);
    EXPECT_EQ(window->SelectedItem()->CKKomokuName()->Text(), QStringLiteral("排泄"));
}

TEST_P(ItemWindowTest, AChangedMasterIsReloadedAndTheScreenIsTold)
{
    int told = 0;
    auto window = open([&](const TZXOpenKey&, const TZXModuleCall& ACall, QStringList&) {
        EXPECT_EQ(ACall.FormIndex, 0);
        // The name is changed straight in the database, so the window can show 水分摂取 only after
        // reading the items again.
        host.run(QStringLiteral("update GROUPWARE.RCケア記録項目 set 名称 = '水分摂取' where ケア記録項目ID = 1"));
        return std::optional<int>(1);
    });
    // The hook is set after the window has opened, so the count of one belongs to the click on the
    // master button.
    window->OnMasterChanged = [&] { ++told; };
    window->btnMaster->click();
    EXPECT_EQ(window->ListedNames(), (QStringList{QStringLiteral("水分摂取"), QStringLiteral("入浴")}));
    EXPECT_EQ(told, 1);
}

// ---- the popups of a line --------------------------------------------------------------

class PopupTest : public zxtest::OnEngines<careschedule::testing::ScheduleFixture> {};

TEST_P(PopupTest, TheDurationPopupShowsTheDurationAndMovesTheEndTime)
{
    TZXCareScheduleExec line;
    // A reference into the line itself: the popup changes the line it is given as target, and the
    // checks on span see that change at once.
    TZXDateTimeRange& span = *line.ZXTimePattern()->TimeSpan();
    span.From()->SetDate(theDay());
    span.From()->Time()->SetTime(QStringLiteral("0900"));
    span.To()->SetDate(theDay());
    span.To()->Time()->SetTime(QStringLiteral("1030"));
    TZXShowParam param;
    // The popup gets plain pointers to line and param. Both are declared before it, so they
    // outlive it.
    param.ShowMode = smExisting;
    TfrmSetSyoyoTime popup;
    popup.ZXTarget = &line;
    popup.ZXShowParam = &param;
    popup.show();
    // From 9:00 to 10:30 gives "0130", hours and minutes, not a count of 90 minutes.
    EXPECT_EQ(popup.Duration().Time(), QStringLiteral("0130"));
    EXPECT_EQ(popup.edtSyoyoTime->Hour()->currentText(), QStringLiteral("01"));
    // A person picks 45 minutes, then clears the duration.
    pick(popup.edtSyoyoTime->Hour(), QStringLiteral("00"));
    // The hour was set to 00 first and the minute now goes from 30 to 45, so the end moves to 0900
    // + 0045 = 0945.
    pick(popup.edtSyoyoTime->Minute(), QStringLiteral("45"));
    EXPECT_EQ(span.To()->Time()->Time(), QStringLiteral("0945"));
    popup.edtSyoyoTime->ClearData();
    popup.edtSyoyoTime->RefreshFromData();
    // An empty duration puts the end back on the start, 0900; the end time is not left empty.
    EXPECT_EQ(span.To()->Time()->Time(), QStringLiteral("0900"));
}

TEST_P(PopupTest, TheItemPopupOffersTheShownItemsAndNamesTheLineAfterTheChoice)
{
    TZBCareKirokuM master;
    // Group and unit must stand in the key before LoadFromDB, which reads the items for them.
    master.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    master.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    ASSERT_TRUE(master.LoadFromDB());
    // The check runs on the loaded master for the single day. 体温 is hidden and has no line there,
    // so the popup does not offer it.
    ASSERT_TRUE(pCheckNotDispCKKomoku(master, 1, 10, theDay(), theDay()));
    TZXCareScheduleExec line;
    line.LinkCKKomokuID()->SetNumber(1);
    line.ScheduleItemName()->SetText(QStringLiteral("水分"));
    TZXShowParam param;
    param.ShowMode = smExisting;
    TfrmSetCKKomoku popup;
    popup.SetItemMaster(&master);
    popup.ZXTarget = &line;
    popup.ZXShowParam = &param;
    popup.show();
    QStringList offered;
    for (int index = 0; index < popup.cboKirokuKomoku->ItemCount(); ++index)
        offered << popup.cboKirokuKomoku->ItemText(index);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("水分"), QStringLiteral("入浴")}));
    EXPECT_EQ(popup.cboKirokuKomoku->GetSelText(), QStringLiteral("水分"));
    pick(popup.cboKirokuKomoku->GetComboBox(), QStringLiteral("入浴"));
    // Name and linked item ID have to change together; a line with one of them old would show one
    // item and record another.
    EXPECT_EQ(line.ScheduleItemName()->Text(), QStringLiteral("入浴"));
    EXPECT_EQ(line.LinkCKKomokuID()->Number(), 2);
}

TEST_P(PopupTest, TheTreeOffersItemsOrValuesAndAnswersTheChoice)
{
    // General item 200 brings the list values 1 and 2. It is inserted first, since the values and
    // care item 6 refer to it.
    run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数) values (200, 11, 1, 0)"));
    run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) "
                       "values (200, 1, '少量', 1)"));
    run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) "
                       "values (200, 2, '多量', 2)"));
    run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, ケア記録分類ID, "
                       "主体ID, 順位, 非表示フラグ) values (1, 10, 6, 200, '食事量', 1, 1, 6, '1')"));
    // The strings are group, unit, preselected item, preselected value and role. A pickValue of -1
    // means the item's own node. 食事量 has rank 6 but stands before 入浴, because the tree goes by
    // classification first; ■ marks the hidden 体温.
    const struct {
        const char* name;
        int mode;
        QStringList strings;
        QStringList items;
        QStringList values;
        int pickItem;
        int pickValue;
        const char* refused;
        QStringList result;
    } cases[] = {
        {"items", TfrmZXSub7::pmItem, {"1", "10", "6"},
         {QStringLiteral("□ 水分"), QStringLiteral("□ 食事量"), QStringLiteral("□ 入浴"), QStringLiteral("■ 体温")},
         {}, 1, -1, "記録項目を選択してください", {QStringLiteral("1")}},
        {"values of list items only", TfrmZXSub7::pmListValue, {"1", "10", "6", "2"},
         {QStringLiteral("□ 食事量")}, {QStringLiteral("少量"), QStringLiteral("多量")}, 6, 2,
         "記録値を選択してください", {QStringLiteral("6"), QStringLiteral("2")}},
        {"a role's items", TfrmZXSub7::pmItem, {"1", "10", "", "", "1"}, {QStringLiteral("□ 水分")}, {}, 1, -1,
         "記録項目を選択してください", {QStringLiteral("1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZXShowParam param;
        param.ShowMode = static_cast<quint8>(c.mode);
        param.ParamStrings = c.strings;
        TZXBasic target;
        TfrmZXSub7 tree;
        tree.ZXTarget = &target;
        tree.ZXShowParam = &param;
        // showModal does not return until the dialog closes, so the action is queued first and
        // runs while the tree is open.
        modal.queueAction([&](ui::Form&) {
            EXPECT_EQ(tree.NodeTexts(TfrmZXSub7::nlKomoku), c.items);
            EXPECT_EQ(tree.NodeTexts(TfrmZXSub7::nlValue), c.values);
            // The preselected node is the one of strings [2] and [3].
            if (!c.strings.value(2).isEmpty()) {
                // value(2) gives an empty text when the list is too short, where at(2) would not
                // be allowed. The first case expects node (6, -1), the second (6, 2); the role
                // case preselects nothing.
                EXPECT_EQ(tree.trvCKKomokuList->currentItem(),
                          tree.FindNode(c.strings.at(2).toInt(), c.strings.value(3).isEmpty() ? -1 : c.strings.at(3).toInt()));
            }
            host.messages().clear();
            // The top node is a classification, neither an item nor a value, so saving refuses it
            // with the mode's own message and the tree stays open for the second try.
            tree.trvCKKomokuList->setCurrentItem(tree.trvCKKomokuList->topLevelItem(0));
            tree.btnSave->click();
            ASSERT_FALSE(host.messages().messages().empty());
            EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(c.refused));
            tree.trvCKKomokuList->setCurrentItem(tree.FindNode(c.pickItem, c.pickValue));
            tree.btnSave->click();
        });
        EXPECT_EQ(tree.showModal(), ui::mrOk);
        // The answer goes to ParamStrings2, apart from the strings handed in: the item alone in
        // item mode, item and value in value mode.
        EXPECT_EQ(param.ParamStrings2, c.result);
    }
}

// The tests of both classes take the database engine as their parameter and run once for each
// engine listed here.
INSTANTIATE_TEST_SUITE_P(Engines, ItemWindowTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, PopupTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
