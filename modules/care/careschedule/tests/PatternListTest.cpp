// The repeat dialog and the pattern list: a single time stored without an end, a pattern
// without a record item refused, the patterns of a resident listed with their rules and
// stored-line counts (one-off patterns never), and a pattern deleted after the question
// its stored lines call for.

#include "modules/care/careschedule/RepeatSet.h"
#include "modules/care/careschedule/ZXSub5.h"
#include "modules/care/careschedule/ZXSub7.h"
#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"
#include "modules/care/careschedule/tests/ScheduleFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXTimePattern.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/forms/textgrid/tests/QuickMenuChoice.h"
#include "framework/core/FuncParam.h"

#include "platform/rtl/DateTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using careschedule::testing::kDay;

// Parses the fixture's day with the pattern yyyy/MM/dd, so rule start dates and the lists' period
// begin on the day the fixture itself uses. If kDay took another format, fromString would give an
// invalid QDate and the tests here would lose their common day.
TDateTime theDay()
{
    return rtl::fromQDate(QDate::fromString(QString::fromLatin1(kDay), QStringLiteral("yyyy/MM/dd")));
}

// Each TEST_P on this class runs once per database engine given at the end of the file. The tests
// work by driving the real dialog: withDialog queues an action, the modal loop runs it, and the
// database is read after the dialog has closed.
class RepeatDialogTest : public zxtest::OnEngines<careschedule::testing::ScheduleFixture> {
protected:
    // A new weekly pattern of 上田 for Wednesdays from the day, as a drop makes it.
    void prepare(TZXCareSchedulePattern& APattern, bool AWithItem)
    {
        APattern.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        APattern.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        APattern.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R3"));  // padded to R3*************
        // Left out, the item id stays null, which the dialog shows as （未選択） and refuses to save.
        // Item 2 is the one shown as 入浴.
        if (AWithItem)
            APattern.LinkCKKomokuID()->SetNumber(2);
        // A reference to the pattern's own rule, so the settings below land in APattern itself. No
        // time is set here; a test that needs one enters it in the dialog.
        TZXTimePattern& rule = *APattern.ZXTimePattern();
        // Kind 5 is the weekly rule, the one that brings pnlWeekSet forward. Weekdays are counted
        // from Monday as 1, so the 3 on the next line is Wednesday.
        rule.EntryKbn()->SetText(QStringLiteral("5"));
        rule.EntryWeekDays()->SetStrings({QStringLiteral("3")});
        rule.EntryStartDate()->SetDate(theDay());
    }

    // The dialog on the pattern, the action run while it is open; its result.
    int withDialog(TZXCareSchedulePattern& APattern, const std::function<void(TfrmRepeatSet&)>& AAction)
    {
        // The dialog keeps plain pointers to param and to the caller's pattern. Both outlive it
        // because showModal returns only after the dialog has closed, and the caller can then read
        // what the dialog wrote into its pattern.
        TZXShowParam param;
        param.ShowMode = smExisting;
        TfrmRepeatSet dialog;
        dialog.ZXTarget = &APattern;
        dialog.ZXShowParam = &param;
        // Queued before showModal, since that call blocks until the dialog closes. AAction
        // therefore has to end the dialog itself, either by a save that succeeds or by setting a
        // modal result. It gets the dialog under its own type, so the form handed in is ignored.
        modal.queueAction([&](ui::Form&) { AAction(dialog); });
        return dialog.showModal();
    }

    // Enters the time through the edit's own hour and minute boxes, so the stored value comes from
    // the controls and not from a pattern filled in behind them.
    static void setTime(TZXTimeEdit& AEdit, const char* AHour, const char* AMinute)
    {
        AEdit.Hour()->setCurrentText(QString::fromLatin1(AHour));
        AEdit.Minute()->setCurrentText(QString::fromLatin1(AMinute));
    }
};

TEST_P(RepeatDialogTest, ATimeWithoutRangeIsStoredWithoutAnEndTimeAndARangeWithIt)
{
    // storedEnd is what the end column must read back as: an empty text when only one time is
    // given, and 1130 for 11:30, hours times 100 plus minutes.
    const struct {
        const char* name;
        bool range;
        const char* storedEnd;
    } cases[] = {{"single time", false, ""}, {"range", true, "1130"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one database, and the selects at the end have no where clause. They are
        // clear only while the table holds just the row saved in this pass.
        run(QStringLiteral("delete from GROUPWARE.CSJスケジュールPT"));
        // A new object for each pass, so that the times and the saved state of the first case
        // don't reach the second.
        TZXCareSchedulePattern pattern;
        prepare(pattern, true);
        host.messages().clear();
        const int result = withDialog(pattern, [&](TfrmRepeatSet& dialog) {
            EXPECT_EQ(dialog.lblCKKomokuName->text(), QStringLiteral("入浴"));
            EXPECT_EQ(dialog.pnlPatterns->currentWidget(), dialog.pnlWeekSet);
            // The pattern comes without times, so the dialog must open with the range unticked and
            // the end edit hidden.
            EXPECT_FALSE(dialog.chkTimeRange->isChecked());
            EXPECT_TRUE(dialog.cboTimeRange->ToEdit()->isHidden());
            // click() emits clicked as well as toggled, as a person's press does; setChecked would
            // emit toggled alone.
            if (c.range)
                dialog.chkTimeRange->click();
            // isHidden tells whether the edit itself was hidden, whatever the state of the panels
            // around it, so it follows the tick box alone.
            EXPECT_EQ(dialog.cboTimeRange->ToEdit()->isHidden(), !c.range);
            setTime(*dialog.cboTimeRange->FromEdit(), "10", "30");
            if (c.range)
                setTime(*dialog.cboTimeRange->ToEdit(), "11", "30");
            // The answer must be waiting before the click, because the question is put and
            // answered while click() is still running.
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            dialog.spbSave->click();
        });
        // The action sets no modal result here, so mrOk shows that the save itself closed the
        // dialog.
        EXPECT_EQ(result, ui::mrOk);
        EXPECT_EQ(scalar(QStringLiteral("select 適用開始時刻 from GROUPWARE.CSJスケジュールPT")).toInt(), 1030);
        EXPECT_EQ(scalar(QStringLiteral("select 適用終了時刻 from GROUPWARE.CSJスケジュールPT")), QString::fromLatin1(c.storedEnd));
        // A pattern saved from this dialog carries 2 in 繰返有無; the test of a new pattern further
        // down filters on the same value.
        EXPECT_EQ(scalar(QStringLiteral("select 繰返有無 from GROUPWARE.CSJスケジュールPT")), QStringLiteral("2"));
        EXPECT_EQ(scalar(QStringLiteral("select 連携ケア記録項目ID from GROUPWARE.CSJスケジュールPT")), QStringLiteral("2"));
    }
}

TEST_P(RepeatDialogTest, APatternWithoutARecordItemIsRefusedAndNothingIsSaved)
{
    TZXCareSchedulePattern pattern;
    prepare(pattern, false);
    withDialog(pattern, [&](TfrmRepeatSet& dialog) {
        EXPECT_EQ(dialog.lblCKKomokuName->text(), QStringLiteral("（未選択）"));
        dialog.spbSave->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("記録項目が未設定です"));
        // A refused save must leave the dialog open with the person's input still in it. That is
        // why the action has to close it on the next line, or showModal would not return.
        EXPECT_TRUE(dialog.isVisible());
        dialog.setModalResult(ui::mrCancel);
    });
    // Counts the whole table, with no delete beforehand: it relies on the test starting without
    // patterns.
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT")), 0);
}

TEST_P(RepeatDialogTest, TheItemIsChosenFromTheTreeAndClearedWithClear)
{
    TZXCareSchedulePattern pattern;
    prepare(pattern, false);
    withDialog(pattern, [&](TfrmRepeatSet& dialog) {
        // The tree opens modally inside the click below, so its action is queued first. It runs
        // nested in the outer action, and click() comes back only when the tree has closed.
        modal.queueAction([&](ui::Form& form) {
            // A cast to a reference throws bad_cast if some other form comes up, so the steps
            // below can't run on the wrong window.
            auto& tree = dynamic_cast<TfrmZXSub7&>(form);
            tree.trvCKKomokuList->setCurrentItem(tree.FindNode(1));
            tree.btnSave->click();
        });
        dialog.btnCKKomokuSel->click();
        EXPECT_EQ(dialog.lblCKKomokuName->text(), QStringLiteral("水分"));
        // One choice has to reach three places: the label, the linked item id and the pattern's
        // item name. Checking the label alone would miss a choice that is shown but not kept.
        EXPECT_EQ(pattern.LinkCKKomokuID()->Number(), 1);
        EXPECT_EQ(pattern.ScheduleItemName()->Text(), QStringLiteral("水分"));
        dialog.btnServiceClear->click();
        EXPECT_EQ(dialog.lblCKKomokuName->text(), QStringLiteral("（未選択）"));
        // Cleared means null, not 0; it is the same state as a pattern that never had an item.
        EXPECT_TRUE(pattern.LinkCKKomokuID()->IsNull());
        // Queued before the result is set, so that a question raised on closing finds its answer
        // waiting.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        dialog.setModalResult(ui::mrCancel);
    });
}

TEST_P(RepeatDialogTest, EachRuleKindBringsItsPanelForward)
{
    const struct {
        const char* kind;
        const char* panel;
    } cases[] = {{"5", "pnlWeekSet"}, {"7", "pnlSiteiBi"}, {"6", "pnlSiteiYobi"}, {"8", "pnlIntervalD"},
                 {"9", "pnlIntervalW"}};
    TZXCareSchedulePattern pattern;
    prepare(pattern, true);
    withDialog(pattern, [&](TfrmRepeatSet& dialog) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.kind);
            // The kind is written straight into the pattern, past the radio group, so the change
            // handler is called by hand to make the dialog follow. With 7, for example, pnlSiteiBi
            // must then be in front.
            pattern.ZXTimePattern()->EntryKbn()->SetText(QString::fromLatin1(c.kind));
            dialog.ragPatternKbnZXChange();
            // The stack is checked by object name, then the edits of all five panels: those on the
            // front panel enabled, those on the other four disabled. Only direct children are
            // looked at, so parts nested inside a compound edit don't count as edits of their own.
            EXPECT_EQ(dialog.pnlPatterns->currentWidget()->objectName(), QString::fromLatin1(c.panel));
            // Only the chosen kind's edits can be used.
            for (QWidget* page : {dialog.pnlWeekSet, dialog.pnlSiteiBi, dialog.pnlSiteiYobi, dialog.pnlIntervalD,
                                  dialog.pnlIntervalW})
                for (TZXCustomEdit* edit : page->findChildren<TZXCustomEdit*>(QString(), Qt::FindDirectChildrenOnly))
                    EXPECT_EQ(edit->ZXEnabled(), page->objectName() == QString::fromLatin1(c.panel));
        }
        host.messages().queueAnswer(ui::MessageAnswer::No);
        dialog.setModalResult(ui::mrCancel);
    });
}

// What a person would see wrong in a window shown here: a caption cut, controls over each
// other or outside their window, no title.
void expectWhole(QWidget& AWindow, const QString& AWhat)
{
    // An empty list is a pass. Otherwise the failure names the window through AWhat and gives each
    // fault a line of its own, which matters because one test checks several windows and kinds in
    // turn.
    const QStringList faults = layoutcheck::LayoutChecker().faults(AWindow);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(AWhat) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
}

// The repeat dialog with each rule kind's panel forward, and the item tree it opens.
TEST_P(RepeatDialogTest, EachRuleKindAndTheItemTreeAreLaidOutWhole)
{
    TZXCareSchedulePattern pattern;
    prepare(pattern, true);
    withDialog(pattern, [&](TfrmRepeatSet& dialog) {
        // One dialog goes through the five kinds, so the layout is also checked after switching
        // from one panel to another and not just as first opened.
        for (const char* kind : {"5", "7", "6", "8", "9"}) {
            pattern.ZXTimePattern()->EntryKbn()->SetText(QString::fromLatin1(kind));
            dialog.ragPatternKbnZXChange();
            expectWhole(dialog, QStringLiteral("repeat dialog, kind ") + QString::fromLatin1(kind));
        }
        // Without this flag a button that opened nothing would leave the queued check unrun, and
        // the test would pass without having looked at the tree.
        bool treeShown = false;
        modal.queueAction([&](ui::Form& form) {
            treeShown = true;
            expectWhole(form, QStringLiteral("item tree"));
            // The tree has to be closed here, or the click that opened it would never return.
            form.setModalResult(ui::mrCancel);
        });
        dialog.btnCKKomokuSel->click();
        EXPECT_TRUE(treeShown);
        host.messages().queueAnswer(ui::MessageAnswer::No);
        dialog.setModalResult(ui::mrCancel);
    });
}

// These tests drive the list the same way: rows are seeded, withList opens the list and runs an
// action on it, and the outcome is read from the grid, the tables and the strings the list hands
// back.
class PatternListTest : public zxtest::OnEngines<careschedule::testing::ScheduleFixture> {
protected:
    // The list of 青木's patterns from the day, the action run while it is open; the
    // result strings.
    QStringList withList(const std::function<void(TfrmZXSub5&)>& AAction)
    {
        // The controller gives the list its group and project, 1 and 10, the same pair prepare
        // uses for a single pattern.
        TZXCareScheduleCtrl ctrl;
        ctrl.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        ctrl.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        TZXDateRange period;
        period.FrDate()->SetDate(theDay());
        TZXShowParam param;
        param.ShowMode = smExisting;
        // The call's inputs go in through param: the period as an object, with only its start set,
        // and the resident as a string. The list's answer comes back in ParamStrings2.
        param.ParamObjects = {&period};
        param.ParamStrings = {QStringLiteral("R1")};
        TfrmZXSub5 list;
        list.ZXTarget = &ctrl;
        list.ZXShowParam = &param;
        modal.queueAction([&](ui::Form&) {
            AAction(list);
            // Closes the list once the action is done. A failed ASSERT inside the action leaves
            // only that lambda, so this line is still reached and showModal returns.
            list.setModalResult(ui::mrCancel);
        });
        list.showModal();
        // Read after the list has closed. A change that was stored gives the one string 1; a
        // deletion answered with No gives an empty list.
        return param.ParamStrings2;
    }

    // Turns the visible grid into one text per pattern, so tests compare what a person sees. A
    // weekly pattern reads like 水分|毎週: 月曜,水曜|10:00～10:30|, then further columns, with the number
    // of stored lines last.
    static QStringList rows(TfrmZXSub5& AList)
    {
        QStringList texts;
        TZXMultiGrid& grid = *AList.sdgSchedulePatternList;
        // Pattern rows are counted from 1 and the upper bound belongs to them, hence the <=. With
        // no patterns the loop doesn't run and the result is empty.
        for (int row = 1; row <= grid.RowObjectCount(); ++row) {
            // A row without height can't be seen and is left out, so a hidden row doesn't count as
            // listed.
            if (grid.Grid().RowHeights(row) <= 0)
                continue;
            QStringList cells;
            for (int col = TfrmZXSub5::colName; col < TfrmZXSub5::ColCount; ++col)
                cells << grid.Grid().Cells(col, row);
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }
};

TEST_P(PatternListTest, TheResidentsRepeatingPatternsAreListedWithTheirRulesAndStoredLines)
{
    // Weekdays go in as numbers and must be listed as names, 1,3 becoming 月曜,水曜. A null end time
    // makes a single time, listed as 14:00 and not as a range.
    addWeekly(1, "R1", 1, "水分", "1,3", "1000", "1030");
    addWeekly(2, "R1", 2, "入浴", "3", "1400", nullptr);
    // This one-off and the next row, which belongs to R2, are there to be left out: four patterns
    // are seeded and two may be listed.
    addOneOff(3, "R1", 1, "水分", "900", nullptr);
    addWeekly(4, "R2", 1, "水分", "3", "1000", nullptr);
    // The only stored line belongs to pattern 1, so its row must end in 1 and that of pattern 2 in
    // 0.
    addStoredLine(1, 1, "1000", "1030", 1, nullptr);
    withList([&](TfrmZXSub5& list) {
        const QStringList shown = rows(list);
        // Stops before at(0) and at(1), which must not be called on a shorter list; the message
        // shows the rows that did come up.
        ASSERT_EQ(shown.size(), 2) << shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(shown.at(0).startsWith(QStringLiteral("水分|毎週: 月曜,水曜|10:00～10:30|"))) << shown.at(0).toStdString();
        EXPECT_TRUE(shown.at(0).endsWith(QStringLiteral("|1")));
        EXPECT_TRUE(shown.at(1).startsWith(QStringLiteral("入浴|毎週: 水曜|14:00|"))) << shown.at(1).toStdString();
        EXPECT_TRUE(shown.at(1).endsWith(QStringLiteral("|0")));
    });
}

TEST_P(PatternListTest, DeletingAPatternWithStoredLinesAsksTheirQuestionAndNoKeepsIt)
{
    addWeekly(1, "R1", 1, "水分", "3", "1000", nullptr);
    addStoredLine(1, 1, "1000", nullptr, 1, nullptr);
    addWeekly(2, "R1", 2, "入浴", "3", "1400", nullptr);
    // The cases build on each other, so their order counts. They start from two patterns and one
    // stored line. No leaves 2 and 1; Yes removes the first pattern with its line, leaving 1 and
    // 0. The other pattern has then moved up to row 1, has no stored lines and gets the plain
    // question.
    const struct {
        const char* name;
        int row;
        ui::MessageAnswer answer;
        const char* question;
        int patternsLeft;
        int linesLeft;
        QStringList result;
    } cases[] = {
        {"stored lines, no", 1, ui::MessageAnswer::No, "展開後保存されたデータが存在しますが\r\n削除してよろしいですか？", 2, 1, {}},
        {"stored lines, yes", 1, ui::MessageAnswer::Yes, "展開後保存されたデータが存在しますが\r\n削除してよろしいですか？", 1, 0,
         {QStringLiteral("1")}},
        {"no stored lines, yes", 1, ui::MessageAnswer::Yes, "削除しますか？", 0, 0, {QStringLiteral("1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList result = withList([&](TfrmZXSub5& list) {
            // The delete button works on the current row, so the row is chosen first.
            list.sdgSchedulePatternList->Grid().SetRow(c.row);
            host.messages().queueAnswer(c.answer);
            list.sdgSchedulePatternList->BtnClick(mbDel);
            EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(c.question));
            // Checked while the list is still open: the grid must follow the deletion at once. The
            // tables are counted after it has closed.
            EXPECT_EQ(rows(list).size(), c.patternsLeft);
        });
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT")), c.patternsLeft);
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールEDIT")), c.linesLeft);
        EXPECT_EQ(result, c.result);
    }
}

TEST_P(PatternListTest, ANewPatternIsTheListedResidentsAndItsSaveIsReported)
{
    const QStringList result = withList([&](TfrmZXSub5& list) {
        // The new button opens the repeat dialog modally, so the dialog's action is queued before
        // BtnClick is called at the end of the outer one.
        modal.queueAction([&](ui::Form& form) {
            auto& dialog = dynamic_cast<TfrmRepeatSet&>(form);
            // The dialog's target is the pattern the list made for it; the checks below show what
            // the list filled in before the dialog came up: resident, project and a weekly rule.
            auto* pattern = zx::zx_cast<TZXCareSchedulePattern>(dialog.ZXTarget);
            ASSERT_NE(pattern, nullptr);
            EXPECT_EQ(pattern->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), careschedule::testing::residentID("R1"));
            EXPECT_EQ(pattern->ZXOpenKey()->ZXUnyoProjectID()->Number(), 10);
            EXPECT_EQ(dialog.pnlPatterns->currentWidget(), dialog.pnlWeekSet);
            pattern->LinkCKKomokuID()->SetNumber(1);
            pattern->ZXTimePattern()->EntryStartDate()->SetDate(theDay());
            // The start date was set in the pattern, past the edit. Loading the edit again keeps
            // the two alike before the save.
            dialog.dtpStartDate->ZXLoadFromClass();
            // The check list counts from 0 and the stored weekdays from 1, so index 4 is saved as
            // 5, the value the count at the end looks for.
            dialog.clbYobiList->ClickCheck(4);  // 金曜
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            dialog.spbSave->click();
        });
        list.sdgSchedulePatternList->BtnClick(mbNew);
        EXPECT_EQ(rows(list).size(), 1);
    });
    EXPECT_EQ(result, QStringList{QStringLiteral("1")});
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT"),
                    QStringLiteral("利用者ID = 'R1*************' and 繰返有無 = '2' and 繰返曜日S = '5'")),
              1);
}

// Opened without a resident (no line chosen on the schedule), the list takes no new pattern
// until a resident is chosen: a pattern of nobody would never show.
TEST_P(PatternListTest, WithoutAResidentNoNewPatternIsTaken)
{
    // Built by hand because withList always opens the list for R1 and hands back only the result
    // strings.
    TZXCareScheduleCtrl ctrl;
    ctrl.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    ctrl.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    TZXDateRange period;
    period.FrDate()->SetDate(theDay());
    TZXShowParam param;
    param.ShowMode = smExisting;
    param.ParamObjects = {&period};
    // The resident's place in the list is still there but holds no value, so the list reads an
    // empty resident and not a missing parameter.
    param.ParamStrings = {QString()};
    TfrmZXSub5 list;
    list.ZXTarget = &ctrl;
    list.ZXShowParam = &param;
    modal.queueAction([&](ui::Form&) {
        // Cleared so that the last message can only come from the press of the new button.
        host.messages().clear();
        list.sdgSchedulePatternList->BtnClick(mbNew);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'利用者' の選択は必須です。"));
        list.setModalResult(ui::mrCancel);
    });
    list.showModal();
    // Only the list itself was shown: no repeat dialog.
    EXPECT_EQ(modal.shownForms().size(), 1u);
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT")), 0);
    EXPECT_TRUE(param.ParamStrings2.isEmpty());
}

// A copy is stored as a pattern of its own beside the one it was copied from; an update
// rewrites the pattern's own row.
TEST_P(PatternListTest, ACopyIsANewPatternAndAnUpdateRewritesItsOwnRow)
{
    const struct {
        const char* name;
        TZXMultiButton button;
        int patterns;
    } cases[] = {{"copy", mbCopy, 2}, {"update", mbUpd, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the one seeded pattern; otherwise the update would find the
        // copy of the first pass as well.
        run(QStringLiteral("delete from GROUPWARE.CSJスケジュールPT"));
        addWeekly(1, "R1", 1, "水分", "1,3", "1000", "1030");
        const QStringList result = withList([&](TfrmZXSub5& list) {
            list.sdgSchedulePatternList->Grid().SetRow(1);
            modal.queueAction([&](ui::Form& form) {
                auto& dialog = dynamic_cast<TfrmRepeatSet&>(form);
                // ClickCheck adds Friday to the days already ticked, so 1,3 becomes 1,3,5. That
                // difference tells the changed row from the untouched one.
                dialog.clbYobiList->ClickCheck(4); // 金曜
                host.messages().queueAnswer(ui::MessageAnswer::Yes);
                dialog.spbSave->click();
            });
            list.sdgSchedulePatternList->BtnClick(c.button);
        });
        EXPECT_EQ(result, QStringList{QStringLiteral("1")});
        // The copy is expected under today's パターン日, while the seeded row keeps its fixed one; the
        // date is therefore what separates the two rows.
        const QString today = rtl::toQDate(rtl::today()).toString(QStringLiteral("yyyy/MM/dd"));
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT")), c.patterns);
        // Looks up the seeded row by id and date. After a copy it must still hold 1,3; after an
        // update the same row must hold 1,3,5.
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT"),
                        QStringLiteral("パターンID = 1 and パターン日 = TO_DATE('2026/01/01', 'YYYY/MM/DD') and 繰返曜日S = '%1'")
                            .arg(c.button == mbCopy ? QStringLiteral("1,3") : QStringLiteral("1,3,5"))),
                  1);
        if (c.button == mbCopy) {
            // The copy must also bring along what wasn't touched in the dialog: the resident, the
            // start time 1000 and the item 1.
            EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT"),
                            QStringLiteral("パターン日 = TO_DATE('%1', 'YYYY/MM/DD') and 利用者ID = 'R1*************' "
                                           "and 繰返曜日S = '1,3,5' and 適用開始時刻 = 1000 and 連携ケア記録項目ID = 1")
                                .arg(today)),
                      1);
        }
    }
}

// The list opened for 青木 follows the resident a person chooses in its selector's quick
// menu: 井上's pattern is listed instead of 青木's, and a new pattern is hers. In the
// integrated system the menu lists the unit's residents, outside it the organisation's.
TEST_P(PatternListTest, TheResidentChosenInTheSelectorsQuickMenuHasHerPatternsListed)
{
    addWeekly(1, "R1", 1, "水分", "1,3", "1000", "1030");
    addWeekly(2, "R2", 2, "入浴", "5", "1400", nullptr);
    for (const int systemKind : {0, 1}) {
        SCOPED_TRACE(systemKind);
        host.context().inSystemKind = systemKind;
        // Removes just the pattern the previous pass saved. The two seeded ones share the fixed
        // パターン日 and stay for the second pass.
        run(QStringLiteral("delete from GROUPWARE.CSJスケジュールPT where パターン日 <> TO_DATE('2026/01/01', 'YYYY/MM/DD')"));
        // Filled inside the action and checked after the list has closed, when the system kind has
        // been put back.
        QStringList before, after;
        QString shown;
        const QStringList result = withList([&](TfrmZXSub5& list) {
            auto* selector = list.findChild<TZXRiyosyaSel2*>(QStringLiteral("slRiyosya"));
            ASSERT_NE(selector, nullptr) << "the list has no resident selector";
            EXPECT_EQ(selector->NameEdit()->text(), QStringLiteral("青木 花子　 [R1]"));
            before = rows(list);
            // The path through the menu goes from the kana row to the single kana and then to the
            // name. A step that can't be found ends the action here, before a new pattern is made.
            ASSERT_TRUE(textgridtest::chooseFromQuickMenu(
                *selector, {QStringLiteral("あ行"), QStringLiteral("い"), QStringLiteral("井上 花子")}));
            shown = selector->NameEdit()->text();
            after = rows(list);
            modal.queueAction([&](ui::Form& form) {
                auto& dialog = dynamic_cast<TfrmRepeatSet&>(form);
                auto* pattern = zx::zx_cast<TZXCareSchedulePattern>(dialog.ZXTarget);
                ASSERT_NE(pattern, nullptr);
                pattern->LinkCKKomokuID()->SetNumber(1);
                pattern->ZXTimePattern()->EntryStartDate()->SetDate(theDay());
                dialog.dtpStartDate->ZXLoadFromClass();
                dialog.clbYobiList->ClickCheck(0); // 月曜
                host.messages().queueAnswer(ui::MessageAnswer::Yes);
                dialog.spbSave->click();
            });
            list.sdgSchedulePatternList->BtnClick(mbNew);
        });
        // Put back before the first ASSERT below, since a failing one leaves the test at once and
        // would skip a later reset.
        host.context().inSystemKind = 0;
        ASSERT_EQ(before.size(), 1);
        EXPECT_TRUE(before.at(0).startsWith(QStringLiteral("水分|毎週: 月曜,水曜|"))) << before.at(0).toStdString();
        EXPECT_EQ(shown, QStringLiteral("井上 花子　 [R2]"));
        ASSERT_EQ(after.size(), 1);
        EXPECT_TRUE(after.at(0).startsWith(QStringLiteral("入浴|毎週: 金曜|14:00|"))) << after.at(0).toStdString();
        EXPECT_EQ(result, QStringList{QStringLiteral("1")});
        // The list was opened for R1, yet the new pattern must be stored for R2: the selector's
        // choice counts, not the opening parameter. Index 0 in the check list is Monday, stored as
        // 1.
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT"),
                        QStringLiteral("パターン日 <> TO_DATE('2026/01/01', 'YYYY/MM/DD') and 利用者ID = 'R2*************' "
                                       "and 繰返曜日S = '1'")),
                  1);
    }
}

// Googletest applies an instantiation to every TEST_P of the suite, wherever it stands, so the
// layout test below this point also runs on each engine.
INSTANTIATE_TEST_SUITE_P(Engines, RepeatDialogTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, PatternListTest, db::testing::testEngines(), db::testing::engineTestName);


TEST_P(PatternListTest, TheListIsLaidOutWhole)
{
    // The two patterns and the stored line fill the grid with both kinds of time, a range and a
    // single one, so the layout is checked with real text in the rows and not on an empty list.
    addWeekly(1, "R1", 1, "水分", "1,3", "1000", "1030");
    addWeekly(2, "R1", 2, "入浴", "3", "1400", nullptr);
    addStoredLine(1, 1, "1000", "1030", 1, nullptr);
    withList([&](TfrmZXSub5& list) { expectWhole(list, QStringLiteral("pattern list")); });
}

} // namespace
