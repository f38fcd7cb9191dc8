// The care schedule's module file and main screen, driven offscreen as a person would:
// the form table, the residents' lines of the day, items dragged in from the item window
// (a one-off line at once, or the repeat dialog), the bulk setting of a start time, the
// deletion of repeating and one-off lines, clearing a line, the selectors each unit shows.

#include "modules/care/careschedule/CKKomokuSel.h"
#include "modules/care/careschedule/RepeatSet.h"
#include "modules/care/careschedule/ZXMain1.h"
#include "modules/care/careschedule/ZXSub5.h"
#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"
#include "modules/care/careschedule/tests/ScheduleFixture.h"
#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "modules/care/careschedule/CellPopups.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXComposites.h"
#include "modules/care/common/TokkiSetForm.h"
#include "modules/care/common/TransSetForm.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXTimePattern.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "modules/care/careschedule/lists/CareJissekiPrint.h"
#include "framework/host/ZXModuleExports.h"

#include "platform/os/SharedLibrary.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/FaultInjector.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "platform/testing/QtPrinters.h"
#include "platform/testing/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using careschedule::testing::kDay;

// Folder for the pictures the tests take. It need not exist beforehand, as shot() creates it.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/csch72c"));

// The day is 2026/01/07, a Wednesday. The weekday digit "3" in the patterns and the dates spelled
// out in the SQL below depend on it.
TDateTime theDay()
{
    return rtl::fromQDate(QDate::fromString(QString::fromLatin1(kDay), QStringLiteral("yyyy/MM/dd")));
}

// A plain TEST without an engine parameter, since the form table needs no database.
TEST(CareScheduleModuleFile, TheFormTableGivesTheScheduleAndThePatternList)
{
    // The module is loaded at run time from the path in the CARESCHEDULE_MODULE macro, and its
    // functions are looked up by name as a host program would do.
    os::SharedLibrary module(QStringLiteral(CARESCHEDULE_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    ASSERT_NE(formClass, nullptr);
    // This checks that the entry point is exported; it is not called here.
    EXPECT_NE(module.resolveFunction<void (*)()>(zxexports::kTessivaneApRun), nullptr);
    // Indexes 0 and 1 have a form. 2 and 10 lie past the end and -1 before the start, and all
    // three must give neither form nor data class.
    const struct {
        int index;
        const char* form;
    } cases[] = {{0, "TfrmZXMain1"}, {1, "TfrmZXSub5"}, {2, nullptr}, {10, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Both results start out filled, so a function that leaves them untouched for an unknown
        // index fails the null checks below.
        const QMetaObject* form = &TfrmZXMain1::staticMetaObject;
        TZXDataClass data = TZXDataClass::Of<TZXCareScheduleCtrl>();
        formClass(c.index, &form, &data);
        if (c.form == nullptr) {
            EXPECT_EQ(form, nullptr);
            EXPECT_FALSE(data);
            continue;
        }
        ASSERT_NE(form, nullptr);
        // Class names are compared, not addresses, because a separately loaded module may hold its
        // own copy of a class's meta object.
        EXPECT_STREQ(form->className(), c.form);
        EXPECT_EQ(data.ClassName(), QStringLiteral("TZXCareScheduleCtrl"));
    }
}

class MainScreenTest : public zxtest::OnEngines<careschedule::testing::ScheduleFixture> {
protected:
    // The screen on the day, shown modally, the action run while it is open.
    void withScreen(const std::function<void(TfrmZXMain1&)>& AAction)
    {
        // Builds the schedule, the parameters and the screen anew for each call. Lines a test
        // wants to see must be in the database before it calls withScreen, unless the test makes
        // the screen read the day again.
        TZXCareScheduleCtrl ctrl;
        ctrl.ZXOpenKey()->ZXUserID()->SetNumber(10);
        ctrl.CDate()->SetDate(theDay());
        TZXShowParam param;
        param.ShowMode = smExisting;
        TfrmZXMain1 form;
        // Fixed answers for the time popup: nothing is closed and the clock stands at 9:00, so the
        // outcome does not depend on when the tests run.
        TZBTimeSetEnv timeEnv;
        timeEnv.IsClosed = [](const TZXSimekiriKeys&) { return false; };
        timeEnv.Now = [] { return QTime(9, 0); };
        // The env comes from the fixture's member, so a test that answers a module call fills it
        // in before calling withScreen.
        form.SetEnv(env, timeEnv);
        form.ZXTarget = &ctrl;
        form.ZXShowParam = &param;
        // The action is queued before showModal, which blocks until the screen closes. Dialogs
        // opened from within the action need actions of their own, queued in the order in which
        // the dialogs appear.
        modal.queueAction([&](ui::Form&) {
            form.resize(1180, 760);
            // A failed ASSERT inside AAction returns just from that function, so the next line
            // still closes the screen and the test does not hang.
            AAction(form);
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // The residents' names of the lines and the items, row by row.
    static QStringList lines(TfrmZXMain1& AForm)
    {
        // Each entry reads name|start|item, such as "青木 花子|10:00|水分". A resident without a line of
        // the day gives "上田 花子||". Rows count from 1.
        QStringList texts;
        for (int row = 1; row <= AForm.sdgCareScheduleDayList->RowObjectCount(); ++row)
            if (const TZXCareScheduleExec* line = AForm.LineAt(row))
                texts << AForm.CellText(TfrmZXMain1::colName, *line) + QLatin1Char('|') +
                             AForm.CellText(TfrmZXMain1::colStartTime, *line) + QLatin1Char('|') +
                             AForm.CellText(TfrmZXMain1::colKomoku, *line);
        return texts;
    }

    static int rowOf(TfrmZXMain1& AForm, const char* AResident, const char* AItem = "")
    {
        // The first fitting row wins. With the item left out, the search is for a line whose item
        // name is empty, that is a resident's blank line.
        for (int row = 1; row <= AForm.sdgCareScheduleDayList->RowObjectCount(); ++row)
            if (const TZXCareScheduleExec* line = AForm.LineAt(row);
                line != nullptr && line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == careschedule::testing::residentID(AResident) &&
                line->ScheduleItemName()->Text() == QString::fromUtf8(AItem))
                return row;
        // 0 means not found. It is also the number dropOn uses for the title row, so callers check
        // for a row above 0 before they use it.
        return 0;
    }

    // The item window opened from the screen, the item selected and its drag begun.
    static void startDrag(TfrmZXMain1& AForm, int AItem, bool ARepeat)
    {
        // Opens the item window from the screen itself, so that the window belongs to the schedule
        // on which the drop will land.
        AForm.spbCKKomokuAdd->click();
        TfrmCKKomokuSel* window = AForm.SelectionWindow();
        ASSERT_NE(window, nullptr);
        // click() toggles, so it is used just when the mark differs. The mark may come from the
        // settings and cannot be taken as known.
        if (window->chkRepeat->isChecked() != ARepeat)
            window->chkRepeat->click();
        ASSERT_TRUE(window->SelectItem(AItem));
        // This starts the drag that dropOn later completes; dropOn passes no item of its own, so
        // startDrag has to come first.
        ASSERT_NE(window->sdgCKKomokuList->DragSend(window->sdgCKKomokuList->Grid().viewport()), nullptr);
    }

    // A drop on the grid's cell, as Qt delivers it to the grid.
    static void dropOn(TfrmZXMain1& AForm, int ACol, int ARow)
    {
        // ACol counts from 0 and ARow from 1, with 0 for the title row. Positions are mapped to
        // the outer multi grid, because that widget receives the events.
        TZXMultiGrid& multi = *AForm.sdgCareScheduleDayList;
        TZXStringDataGrid& grid = multi.Grid();
        QPoint at;
        if (ARow == 0) {
            // The title row belongs to the header and not to the model, so its point is taken from
            // the column's section, 5 pixels in from the edge.
            at = grid.horizontalHeader()->mapTo(&multi, QPoint(grid.horizontalHeader()->sectionViewportPosition(ACol) + 5, 5));
        } else {
            // Row 1 on the screen is row 0 in the model.
            const QRect cell = grid.visualRect(grid.model()->index(ARow - 1, ACol));
            ASSERT_TRUE(cell.isValid());
            at = grid.viewport()->mapTo(&multi, cell.center());
        }
        QMimeData data;
        // The payload is empty: the format name marks the drag as one of the program's own, and
        // the item comes from the drag begun in startDrag.
        data.setData(QStringLiteral("application/x-tessivane-edit-drag"), QByteArray());
        // Qt hands a drop to the widget that accepted the drag's entry.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&multi, &enter);
        ASSERT_TRUE(enter.isAccepted());
        // sendEvent delivers at once and returns after handling, so the events may live on the
        // stack. If the drop opens a dialog, this call lasts until that dialog has closed.
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&multi, &drop);
    }

    // 井上's one-off 水分 from 9:00 to 9:30 on the day, recorded as 150, selected on the
    // screen; the action gets the screen, the line and its row.
    void withRecordedLine(const std::function<void(TfrmZXMain1&, TZXCareScheduleExec&, int)>& AAction)
    {
        // The pattern goes in first because the stored line names it as pattern 1.
        addOneOff(1, "R2", 1, "水分", "900", "930");
        addStoredLine(1, 1, "900", "930", 1, "150", "2026/01/01");
        withScreen([&](TfrmZXMain1& form) {
            const int row = rowOf(form, "R2", "水分");
            ASSERT_GT(row, 0);
            // The row is selected before the action starts, so the line handed over is also the
            // one the screen's own handlers work on.
            form.sdgCareScheduleDayList->Grid().SetRow(row);
            ASSERT_NE(form.SelectedLine(), nullptr);
            AAction(form, *form.SelectedLine(), row);
        });
    }

    // The value popup's pad buttons pressed in order, as a person taps them.
    static void tapPad(TfrmZXMain1& AForm, const QStringList& AKeys)
    {
        for (const QString& key : AKeys) {
            // The buttons are searched again for each key. Hidden buttons are found too, so
            // visibility is checked; a label that is missing or hidden stops the tapping.
            QPushButton* pad = nullptr;
            for (QPushButton* button : AForm.InputForm()->findChildren<QPushButton*>())
                if (button->text() == key && button->isVisible())
                    pad = button;
            ASSERT_NE(pad, nullptr) << key.toStdString();
            pad->click();
        }
    }

    static void clickCell(TfrmZXMain1& AForm, int ACol, int ARow)
    {
        // Rows count from 1 as in LineAt. The click goes to the viewport, since visualRect gives
        // its positions in the viewport's coordinates.
        TZXStringDataGrid& grid = AForm.sdgCareScheduleDayList->Grid();
        const QRect rect = grid.visualRect(grid.model()->index(ARow - 1, ACol));
        ASSERT_TRUE(rect.isValid());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, rect.center());
    }

    // The message a progress dialog shows for the object it handled last.
    static QString progressMessage(ui::Form& ADialog)
    {
        // The label is known by "様の", which follows the resident's name in the message. An empty
        // result means that no line has been named yet, and the cancel test waits on that.
        for (const QLabel* label : ADialog.findChildren<QLabel*>())
            if (label->text().contains(QStringLiteral("様の")))
                return label->text();
        return QString();
    }

    static void shot(QWidget& AWidget, const QString& AName)
    {
        // Saving a picture does not create folders, so the path is made first; mkpath also
        // succeeds when it is already there.
        QDir().mkpath(kShots);
        EXPECT_TRUE(AWidget.grab().save(kShots + QLatin1Char('/') + AName + QStringLiteral(".png")));
    }

    // Handed to the screen by withScreen. It stays as the default unless the test sets a callback
    // in it.
    TZXCareScheduleEnv env;
};

TEST_P(MainScreenTest, TheDayListsEveryResidentWithTheirLinesInRoomOrder)
{
    // The 14:00 line is stored before the 10:00 one, so the order expected below comes from the
    // times and not from the order of insertion.
    addWeekly(1, "R1", 2, "入浴", "3", "1400", "1500");
    addWeekly(2, "R1", 1, "水分", "1,3", "1000", "1000");
    addWeekly(3, "R2", 1, "水分", "2", "1000", "1000");  // Tuesdays only
    withScreen([&](TfrmZXMain1& form) {
        // The expected order depends on the schedule being sorted by room, so that mode is checked
        // first.
        EXPECT_TRUE(form.IsRoomMode());
        // Room order: room group 東 (青木 and 上田 in 101), then 西 (井上).
        EXPECT_EQ(lines(form), (QStringList{QStringLiteral("青木 花子|10:00|水分"), QStringLiteral("青木 花子|14:00|入浴"),
                                            QStringLiteral("上田 花子||"), QStringLiteral("井上 花子||")}));
        const int row = rowOf(form, "R1", "入浴");
        ASSERT_GT(row, 0);
        // 14:00 to 15:00 is shown as a duration of 1:00.
        EXPECT_EQ(form.CellText(TfrmZXMain1::colSyoyoTime, *form.LineAt(row)), QStringLiteral("1:00"));
        EXPECT_EQ(form.CellText(TfrmZXMain1::colRoom, *form.LineAt(row)), QStringLiteral("101号"));

        // The record-item filter shows only the lines of the chosen item.
        const int bath = form.cboKirokuKomoku->GetComboBox()->findText(QStringLiteral("入浴"));
        ASSERT_GE(bath, 0);
        form.cboKirokuKomoku->GetComboBox()->setCurrentIndex(bath);
        // Changing the index alone does not count as a person's choice in Qt; the signal is sent
        // by hand so that the filter is applied.
        emit form.cboKirokuKomoku->GetComboBox()->activated(bath);
        QStringList shown;
        for (int r = 1; r <= form.sdgCareScheduleDayList->RowObjectCount(); ++r)
            shown << form.LineAt(r)->ScheduleItemName()->Text();
        // The filter also takes away the blank lines of residents who have nothing planned, so one
        // row is left of four.
        EXPECT_EQ(shown, QStringList{QStringLiteral("入浴")});
    });
}

TEST_P(MainScreenTest, TheFloorOffersItsRoomGroupsAndARoomGroupNarrowsTheResidents)
{
    withScreen([&](TfrmZXMain1& form) {
        ASSERT_FALSE(form.pnlFloor->isHidden());
        // Reads the groups from entry 1 on, past the entry that stands before them. It is called
        // again after the floor changes, because the offer is rebuilt.
        const auto offered = [&] {
            QStringList names;
            for (int i = 1; i < form.cboRoomGroup->count(); ++i)
                names << form.cboRoomGroup->itemText(i);
            return names;
        };
        EXPECT_EQ(offered(), (QStringList{QStringLiteral("東"), QStringLiteral("西")}));
        const int floor = form.cboFloor->findText(QStringLiteral("2階"));
        ASSERT_GE(floor, 0);
        form.cboFloor->setCurrentIndex(floor);
        emit form.cboFloor->activated(floor);
        EXPECT_EQ(offered(), QStringList{QStringLiteral("西")});
        // Entry 1 is now 西; before the floor was chosen it was 東. The order of the two choices
        // therefore matters.
        form.cboRoomGroup->setCurrentIndex(1);
        emit form.cboRoomGroup->activated(1);
        EXPECT_EQ(lines(form), QStringList{QStringLiteral("井上 花子||")});
    });
}

TEST_P(MainScreenTest, TheRoleAndRoomSelectorsShowOnlyWhereTheUnitHasThem)
{
    // Unit 10 has both roles and rooms, units 11 and 12 have neither. Unit 10 goes first, so the
    // later cases show that the selectors are taken away again.
    const struct {
        int project;
        bool roles;
        bool rooms;
    } cases[] = {{10, true, true}, {11, false, false}, {12, false, false}};
    withScreen([&](TfrmZXMain1& form) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.project);
            // The entries carry group and unit as one text, "1,10" for unit 10 of group 1.
            form.cboUnyoProject->setCurrentIndex(form.cboUnyoProject->findData(QStringLiteral("1,%1").arg(c.project)));
            form.cboUnyoProjectZXChange(true);
            // isHidden asks about the panel itself. isVisible would also depend on whether its
            // parents are shown.
            EXPECT_EQ(!form.pnlRoleList->isHidden(), c.roles);
            EXPECT_EQ(!form.pnlFloor->isHidden(), c.rooms);
            EXPECT_EQ(!form.pnlRoomGroup->isHidden(), c.rooms);
        }
    });
}

TEST_P(MainScreenTest, ADropOnTheTitleRowOrTheFirstColumnDoesNothing)
{
    withScreen([&](TfrmZXMain1& form) {
        // The whole database is compared, so a row written to any table would be noticed, not just
        // one in the pattern table.
        const QStringList before = db::testing::databaseSnapshot(host.database());
        // Without the repeat mark a drop that was taken would be stored at once, which the
        // comparison below would show.
        startDrag(form, 1, false);
        const int row = rowOf(form, "R2");
        ASSERT_GT(row, 0);
        dropOn(form, TfrmZXMain1::colKomoku, 0);
        // The second drop lands on a proper line of R2, so it is the column alone that makes it do
        // nothing.
        dropOn(form, TfrmZXMain1::colCheck, row);
        EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
        EXPECT_TRUE(modal.shownForms().size() == 1);  // the screen itself, no dialog
        EXPECT_EQ(form.CellText(TfrmZXMain1::colKomoku, *form.LineAt(row)), QString());
    });
}

// The item window can show another business unit's items: one of them dropped on this
// unit's line names an item of its own unit, which this unit's number would not mean, and
// is not taken.
TEST_P(MainScreenTest, AnItemOfAnotherUnitDroppedOnTheScheduleIsNotTaken)
{
    // The item of unit 11 gets number 1, the same as 水分 in unit 10. A drop that went by the number
    // alone would plan 水分 for the resident.
    run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 主体ID, 順位, "
                       "非表示フラグ) values (1, 11, 1, 100, '送迎', 1, 1, '1')"));
    withScreen([&](TfrmZXMain1& form) {
        form.spbCKKomokuAdd->click();
        TfrmCKKomokuSel* window = form.SelectionWindow();
        ASSERT_NE(window, nullptr);
        // The mark is switched off so that a drop that was taken would store a line at once
        // instead of asking in a dialog.
        if (window->chkRepeat->isChecked())
            window->chkRepeat->click();
        // The unit's entry is found by its caption, which names the group and then the unit.
        const int day = window->cboUnyoProject->findText(QStringLiteral("本部 -> デイ"));
        ASSERT_GE(day, 0);
        window->cboUnyoProject->setCurrentIndex(day);
        emit window->cboUnyoProject->activated(day);
        ASSERT_EQ(window->ListedNames(), QStringList{QStringLiteral("送迎")});
        ASSERT_TRUE(window->SelectItem(1));
        ASSERT_NE(window->sdgCKKomokuList->DragSend(window->sdgCKKomokuList->Grid().viewport()), nullptr);
        const int row = rowOf(form, "R2");
        ASSERT_GT(row, 0);
        dropOn(form, TfrmZXMain1::colKomoku, row);
        // No pattern was added in this test, so a count of 0 means that the drop stored nothing.
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT")), 0);
        EXPECT_EQ(rowOf(form, "R2", "送迎"), 0);
        // Number 1 means 水分 in this unit; this is the line a mix-up of the two units would
        // produce.
        EXPECT_EQ(rowOf(form, "R2", "水分"), 0);
    });
}

TEST_P(MainScreenTest, ADropWithoutTheRepeatMarkStoresAOneOffLineAtOnce)
{
    withScreen([&](TfrmZXMain1& form) {
        startDrag(form, 2, false);
        const int row = rowOf(form, "R2");
        ASSERT_GT(row, 0);
        dropOn(form, TfrmZXMain1::colKomoku, row);
        // Resident IDs are stored filled up with asterisks, so the SQL spells them out in full.
        // 繰返有無 is '1' for a one-off line and '2' for a repeating one.
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT"),
                        QStringLiteral("利用者ID = 'R2*************' and 繰返有無 = '1' and 連携ケア記録項目ID = 2")),
                  1);
        EXPECT_GT(rowOf(form, "R2", "入浴"), 0);
        // The line dropped on stays selected. R2 had one blank line and the new one takes its
        // place, so the row number still holds.
        EXPECT_EQ(form.SelectedLine(), form.LineAt(row));
    });
}

// A drop on a planned line without an item gives that line's pattern the item: no second
// pattern is stored for the resident.
TEST_P(MainScreenTest, ADropOnAnEmptyPlannedLineGivesItsPatternTheItem)
{
    // Pattern 5 is a one-off line at 9:00 on the day, with start and end date equal and no item
    // linked to it.
    run(QStringLiteral("insert into GROUPWARE.CSJスケジュールPT (運用グループID, 運用事業ID, パターン日, パターンID, 利用者ID, "
                       "繰返有無, 適用開始日, 適用終了日, 適用開始時刻) values (1, 10, TO_DATE('2026/01/01', 'YYYY/MM/DD'), 5, "
                       "'R2*************', '1', TO_DATE('2026/01/07', 'YYYY/MM/DD'), TO_DATE('2026/01/07', 'YYYY/MM/DD'), 900)"));
    withScreen([&](TfrmZXMain1& form) {
        const int row = rowOf(form, "R2");
        ASSERT_GT(row, 0);
        // Shows that the row found is the planned line. A resident's blank line also has an empty
        // item name but has no pattern ID.
        ASSERT_FALSE(form.LineAt(row)->PatternID()->IsNull());
        startDrag(form, 2, false);
        dropOn(form, TfrmZXMain1::colKomoku, row);
        // One pattern for the resident means that the drop changed pattern 5 and did not add
        // another.
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT"), QStringLiteral("利用者ID = 'R2*************'")), 1);
        // The item is filled in while ID, one-off mark and start time 900 stay as they were.
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT"),
                        QStringLiteral("パターンID = 5 and 連携ケア記録項目ID = 2 and 繰返有無 = '1' and 適用開始時刻 = 900")),
                  1);
        const int line = rowOf(form, "R2", "入浴");
        ASSERT_GT(line, 0);
        EXPECT_EQ(form.CellText(TfrmZXMain1::colStartTime, *form.LineAt(line)), QStringLiteral("9:00"));
    });
}

TEST_P(MainScreenTest, ADropWithTheRepeatMarkOnAWednesdayOpensTheRepeatDialogOnWednesday)
{
    withScreen([&](TfrmZXMain1& form) {
        // Taken before the drag begins, so the last check covers opening the dialog as well as
        // cancelling it.
        const QStringList before = db::testing::databaseSnapshot(host.database());
        startDrag(form, 1, true);
        const int row = rowOf(form, "R3");
        ASSERT_GT(row, 0);
        QStringList weekDays;
        QString kind;
        QString item;
        // The action is queued before the drop, because dropOn does not return until the dialog
        // has closed. What it reads is copied out to be checked afterwards, when the dialog is
        // gone.
        modal.queueAction([&](ui::Form& dialog) {
            // The cast is to a reference, so a dialog of another class throws here and is not
            // mistaken for the repeat dialog.
            auto& repeat = dynamic_cast<TfrmRepeatSet&>(dialog);
            auto* pattern = zx::zx_cast<TZXCareSchedulePattern>(repeat.ZXTarget);
            ASSERT_NE(pattern, nullptr);
            weekDays = pattern->ZXTimePattern()->EntryWeekDays()->Strings();
            kind = pattern->ZXTimePattern()->EntryKbn()->Text();
            item = repeat.lblCKKomokuName->text();
            EXPECT_TRUE(repeat.clbYobiList->Checked(2));  // 水曜
            // Exactly one day is marked. The list counts from 0 and the pattern's digits from 1,
            // so Wednesday is entry 2 here and "3" in the pattern.
            EXPECT_EQ(repeat.clbYobiList->GetCheckedCount(), 1);
            EXPECT_EQ(repeat.slRiyosya->text().isEmpty(), false);
            shot(repeat, QStringLiteral("repeat-dialog"));
            dialog.setModalResult(ui::mrCancel);
        });
        dropOn(form, TfrmZXMain1::colKomoku, row);
        EXPECT_EQ(weekDays, QStringList{QStringLiteral("3")});
        // The next test finds the same kind '5' and weekday '3' in the stored row, so what the
        // dialog starts with is what a plain save keeps.
        EXPECT_EQ(kind, QStringLiteral("5"));
        EXPECT_EQ(item, QStringLiteral("水分"));
        // Cancelling must leave no trace: the pattern shown in the dialog has not been stored when
        // it opens.
        EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
    });
}

TEST_P(MainScreenTest, TheRepeatDialogSavedFromADropAddsTheRepeatingLine)
{
    withScreen([&](TfrmZXMain1& form) {
        startDrag(form, 1, true);
        const int row = rowOf(form, "R3");
        modal.queueAction([&](ui::Form& dialog) {
            auto& repeat = dynamic_cast<TfrmRepeatSet&>(dialog);
            // The start time alone is filled in; the end stays empty, which the check on 適用終了時刻
            // relies on.
            repeat.cboTimeRange->FromEdit()->Hour()->setCurrentText(QStringLiteral("10"));
            repeat.cboTimeRange->FromEdit()->Minute()->setCurrentText(QStringLiteral("00"));
            // The answer has to be waiting before the save button is clicked, since the question
            // comes up during the click.
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            // A successful save closes the dialog by itself, so no modal result is set here.
            repeat.spbSave->click();
        });
        dropOn(form, TfrmZXMain1::colKomoku, row);
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT"),
                        QStringLiteral("利用者ID = 'R3*************' and 繰返有無 = '2' and 繰返タイミング = '5' and 繰返曜日S = '3'")),
                  1);
        // Times are stored as numbers of hours and minutes, so 10:00 is 1000.
        EXPECT_EQ(scalar(QStringLiteral("select 適用開始時刻 from GROUPWARE.CSJスケジュールPT where 利用者ID = 'R3*************'")).toInt(), 1000);
        // A single time: no end time is stored.
        EXPECT_EQ(scalar(QStringLiteral("select 適用終了時刻 from GROUPWARE.CSJスケジュールPT where 利用者ID = 'R3*************'")), QString());
        const int line = rowOf(form, "R3", "水分");
        ASSERT_GT(line, 0);
        EXPECT_TRUE(form.LineAt(line)->IsRepeat());
    });
}

TEST_P(MainScreenTest, TheItemWindowBesideTheDaySchedule)
{
    // Two weekly lines and a one-off line fill the schedule, so the pictures show both kinds.
    addWeekly(1, "R1", 2, "入浴", "3", "1400", "1500");
    addWeekly(2, "R1", 1, "水分", "1,3", "1000", "1000");
    addOneOff(3, "R2", 1, "水分", "900", "930");
    withScreen([&](TfrmZXMain1& form) {
        form.spbCKKomokuAdd->click();
        TfrmCKKomokuSel* window = form.SelectionWindow();
        ASSERT_NE(window, nullptr);
        // The pictures are meant to be looked at. The test itself checks just that they could be
        // taken and saved.
        shot(form, QStringLiteral("day-schedule"));
        shot(*window, QStringLiteral("item-window"));
        // The two side by side, as a person sees them.
        QImage both(form.width() + window->width(), std::max(form.height(), window->height()), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and the two windows differ in height, so the part
        // beside the lower one would show rubbish without the fill.
        both.fill(Qt::white);
        QPainter painter(&both);
        painter.drawPixmap(0, 0, form.grab());
        painter.drawPixmap(form.width(), 0, window->grab());
        // The painter has to let go of the image before it is saved.
        painter.end();
        QDir().mkpath(kShots);
        EXPECT_TRUE(both.save(kShots + QStringLiteral("/day-schedule-with-items.png")));
    });
}

TEST_P(MainScreenTest, BulkSettingAStartTimeFillsOnlyTheLinesBelowWithoutOne)
{
    // In room order the lines stand as R1, R3, R2: the source with 8:00, a line without a start,
    // and one that already has 11:00.
    addOneOff(1, "R1", 1, "水分", "800", nullptr);
    addOneOff(2, "R3", 2, "入浴", nullptr, nullptr);
    addOneOff(3, "R2", 2, "入浴", "1100", nullptr);
    withScreen([&](TfrmZXMain1& form) {
        const int source = rowOf(form, "R1", "水分");
        ASSERT_EQ(source, 1);
        // The click makes the start cell the current one and opens the time popup. The popup is
        // closed again, leaving the cell as the source of the bulk set.
        clickCell(form, TfrmZXMain1::colStartTime, source);
        form.TimeSet()->TimeFormHide();
        // Answers the question asked before the run starts.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        // The lines go through the progress dialog, the last one named on it.
        QString message;
        // The action runs in the progress dialog: it reads the message and then closes the dialog.
        modal.queueAction([&](ui::Form& dialog) {
            message = progressMessage(dialog);
            dialog.setModalResult(ui::mrOk);
        });
        form.spbRunSelectCtrlZXRun(TfrmZXMain1::kRunBulkSet);
        ASSERT_FALSE(modal.shownForms().empty());
        EXPECT_EQ(modal.shownForms().back().caption, QStringLiteral("一括設定"));
        // The last line named is that of R2, although its time is kept. Lines that need no change
        // pass through the run as well.
        EXPECT_EQ(message, QStringLiteral("井上 花子様のデータ処理を行っています"));
        // Pattern 2 had no start and gets 800 from the source; pattern 3 keeps its own 1100.
        EXPECT_EQ(scalar(QStringLiteral("select 適用開始時刻 from GROUPWARE.CSJスケジュールPT where パターンID = 2")).toInt(), 800);
        EXPECT_EQ(scalar(QStringLiteral("select 適用開始時刻 from GROUPWARE.CSJスケジュールPT where パターンID = 3")).toInt(), 1100);
        // The row on the screen must follow the database, and shows 800 as 8:00.
        EXPECT_EQ(form.CellText(TfrmZXMain1::colStartTime, *form.LineAt(rowOf(form, "R3", "入浴"))), QStringLiteral("8:00"));
    });
}

// The states copied down take the source's destinations along, each one about the line
// it now belongs to: its resident and room group, with no event written there yet.
TEST_P(MainScreenTest, BulkSettingTheStatesGivesEachLineDestinationsOfItsOwnResident)
{
    // R1 is the source; the lines of R3 and R2 below it belong to other residents and have no
    // states yet.
    addOneOff(1, "R1", 1, "水分", "800", nullptr);
    addOneOff(2, "R3", 2, "入浴", nullptr, nullptr);
    addOneOff(3, "R2", 1, "水分", nullptr, nullptr);
    withScreen([&](TfrmZXMain1& form) {
        const int source = rowOf(form, "R1", "水分");
        ASSERT_EQ(source, 1);
        // The source line's note went to R1's task and to a room group, and an event
        // was written for it there.
        TZBCareKiroku& record = *form.LineAt(source)->CareKiroku();
        // The state and the destinations are put into the source line's record in memory and are
        // not saved, so just the copies reach the tables.
        static_cast<TZXState*>(record.StateList()->ZXAdd())->StateID()->SetNumber(1);
        // Subject 1 is the resident's own task, in unit 20, and subject 2 a room group, in unit
        // 21. The two cases carry different keys over to the copies.
        const struct {
            int subject;
            int project;
        } sent[] = {{1, 20}, {2, 21}};
        for (const auto& d : sent) {
            auto* destination = zx::zx_cast<TZXToTrans>(record.FrTransInfo()->ToTransList()->ZXAdd());
            TZXOpenKey& key = *destination->ZXOpenKey();
            destination->TransKey()->SetNumber(d.subject);
            key.ZXUnyoGroupID()->SetNumber(1);
            key.ZXUnyoProjectID()->SetNumber(d.project);
            key.ZXUnyoGyomuID()->SetNumber(5);
            key.ZXSubjectID()->SetNumber(d.subject);
            // A destination names either the resident or a room group, depending on its subject.
            // R1 and group 99 are values that belong to the source and must not turn up in the
            // copies.
            if (d.subject == 1)
                key.ZXRiyosyaID()->SetRiyosyaID(careschedule::testing::residentID("R1"));
            else
                destination->RoomGroupID()->SetNumber(99);
            // Event date, event ID and SEQ say that something was already written for the source.
            // A copy that kept them would point to the event of another resident.
            key.ZXEventDate()->SetDate(theDay());
            key.ZXEventID()->SetNumber(7);
            destination->SEQ()->SetNumber(3);
        }
        TZXStringDataGrid& grid = form.sdgCareScheduleDayList->Grid();
        // The cell is made current without a click, because a click on a state cell can open the
        // transfers popup.
        grid.setCurrentIndex(grid.model()->index(source - 1, TfrmZXMain1::colState));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        modal.queueAction([](ui::Form& dialog) { dialog.setModalResult(ui::mrOk); });
        form.spbRunSelectCtrlZXRun(TfrmZXMain1::kRunBulkSet);

        // Joins each record with its destinations through the five source keys. Further conditions
        // are added to the end, and the select list is put in front.
        const QString joined = QStringLiteral(
            " from GROUPWARE.RCケア記録 r, GROUPWARE.RC転送先 t where t.転送元記録区分 = 1 and t.転送元運用ID = r.運用ID "
            "and t.転送元運用事業ID = r.運用事業ID and t.転送元ユーザーID = r.ユーザーID and t.転送元記録日 = r.記録日 "
            "and t.転送元記録ID = r.記録ID");
        // Two lines below the source with two destinations each make 4.
        EXPECT_EQ(scalar(QStringLiteral("select count(*)") + joined).toInt(), 4);
        const struct {
            const char* resident;
            const char* item;
        } below[] = {{"R3", "入浴"}, {"R2", "水分"}};
        for (const auto& b : below) {
            SCOPED_TRACE(b.resident);
            const QString id = careschedule::testing::residentID(b.resident);
            const TZXCareScheduleExec& line = *form.LineAt(rowOf(form, b.resident, b.item));
            // The same ID is asked for on both sides: the record's resident and the resident the
            // destination names must agree.
            EXPECT_EQ(scalar(QStringLiteral("select count(*)") + joined +
                             QStringLiteral(" and r.利用者ID = '%1' and t.転送先主体ID = 1 and t.転送先利用者ID = '%1'").arg(id))
                          .toInt(),
                      1);
            // nvl turns a missing room group into 0, so the comparison works with numbers for a
            // line without a group too.
            EXPECT_EQ(scalar(QStringLiteral("select nvl(t.転送先居室グループID, 0)") + joined +
                             QStringLiteral(" and r.利用者ID = '%1' and t.転送先主体ID = 2").arg(id))
                          .toInt(),
                      ZXNumberOf(line.RoomGroupID()));
        }
        // One condition covers all three event columns, and a single filled one would be counted.
        EXPECT_EQ(scalar(QStringLiteral("select count(*)") + joined +
                         QStringLiteral(" and (t.転送先イベント日 is not null or t.転送先イベントID is not null "
                                        "or t.転送先SEQ is not null)"))
                      .toInt(),
                  0);
        // No destination anywhere still names R1, the resident of the source.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RC転送先 where 転送先利用者ID = '%1'")
                             .arg(careschedule::testing::residentID("R1")))
                      .toInt(),
                  0);
    });
}

TEST_P(MainScreenTest, BulkSettingRefusesTheFixedColumnsAndAnEmptySource)
{
    // The line has neither a start time nor a note, so it offers nothing to copy in those two
    // columns.
    addOneOff(1, "R1", 1, "水分", nullptr, nullptr);
    withScreen([&](TfrmZXMain1& form) {
        // The name column is refused as such, whereas the start and note columns are refused
        // because the source cell is empty. The two reasons have different messages.
        const struct {
            int col;
            const char* message;
        } cases[] = {{TfrmZXMain1::colName, "選択したセルでは実行できません。"},
                     {TfrmZXMain1::colStartTime, "値を設定してください"},
                     {TfrmZXMain1::colTokki, "値を設定してください"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.col);
            TZXStringDataGrid& grid = form.sdgCareScheduleDayList->Grid();
            // Model row 0 is the line of R1. The cell is set as current directly, so no popup
            // opens over it.
            grid.setCurrentIndex(grid.model()->index(0, c.col));
            // Two of the cases expect the same text; without clearing, the second could pass on
            // the message of the first.
            host.messages().clear();
            form.spbRunSelectCtrlZXRun(TfrmZXMain1::kRunBulkSet);
            EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(c.message));
        }
    });
}

TEST_P(MainScreenTest, ARepeatingLineWhosePatternHasARecordedLineCannotBeDeleted)
{
    addWeekly(1, "R1", 1, "水分", "2,3", "1000", "1000");
    addStoredLine(1, 1, "1000", "1000", 1, "200");
    withScreen([&](TfrmZXMain1& form) {
        const QStringList before = db::testing::databaseSnapshot(host.database());
        // btnDeleteDataClick works on the selected line, so the row is selected first.
        form.sdgCareScheduleDayList->Grid().SetRow(rowOf(form, "R1", "水分"));
        ASSERT_NE(form.SelectedLine(), nullptr);
        form.btnDeleteDataClick();
        // No answer is queued: the refusal comes as a message, without the question whether to
        // delete one line or the whole pattern.
        EXPECT_EQ(host.messages().lastMessage().text,
                  QStringLiteral("選択されたスケジュールは繰返し設定となっており\n実施データが設定されていため削除できません。\n"
                                 "不要な場合は繰り返しパターンの管理画面より\n繰り返し期間の終了日を設定して下さい。"));
        EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
    });
}

TEST_P(MainScreenTest, ARepeatingLineIsDeletedAloneOrWithItsPatternAsAnswered)
{
    // Yes keeps the pattern and marks this one line as deleted, No removes the pattern and needs
    // no mark, and Cancel changes nothing.
    const struct {
        const char* name;
        ui::MessageAnswer answer;
        int patterns;
        int deletedLines;
    } cases[] = {{"only this line", ui::MessageAnswer::Yes, 1, 1},
                 {"the whole pattern", ui::MessageAnswer::No, 0, 0},
                 {"cancelled", ui::MessageAnswer::Cancel, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so what the case before left behind is removed and the
        // counts start from one pattern.
        run(QStringLiteral("delete from GROUPWARE.CSJスケジュールPT"));
        run(QStringLiteral("delete from GROUPWARE.CSJスケジュールEDIT"));
        addWeekly(1, "R1", 1, "水分", "3", "1000", "1000");
        withScreen([&](TfrmZXMain1& form) {
            form.sdgCareScheduleDayList->Grid().SetRow(rowOf(form, "R1", "水分"));
            host.messages().queueAnswer(c.answer);
            form.btnDeleteDataClick();
            EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT")), c.patterns);
            // Deleting a single line of a repeating pattern is itself a stored row, with 削除フラグ
            // '2'. Without it the pattern would bring the line back when the day is read.
            EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールEDIT"), QStringLiteral("削除フラグ = '2'")), c.deletedLines);
            // The line leaves the screen for both Yes and No, and stays just for Cancel.
            EXPECT_EQ(rowOf(form, "R1", "水分") > 0, c.answer == ui::MessageAnswer::Cancel);
        });
    }
}

TEST_P(MainScreenTest, ClearingStartEndAndItemDeletesTheCareRecordAndThePatternRows)
{
    withRecordedLine([&](TfrmZXMain1& form, TZXCareScheduleExec& line, int) {
        EXPECT_EQ(form.CellText(TfrmZXMain1::colValue, line), QStringLiteral("150"));
        // Start, end and item are emptied in the line, and the grid's change handler is then
        // called as after an edit in a cell. It takes all three to count as clearing the line.
        line.ZXTimePattern()->TimeSpan()->From()->Time()->Clear();
        line.ZXTimePattern()->TimeSpan()->To()->Time()->Clear();
        line.LinkCKKomokuID()->SetIsNull(true);
        form.sdgCareScheduleDayListZXChange();
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT")), 0);
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールEDIT")), 0);
        // The recorded 150 goes as well, so no care record is left without a line.
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.RCケア記録")), 0);
        // The line object is still there but has lost its pattern ID, so a later edit would count
        // as a first one.
        EXPECT_TRUE(line.PatternID()->IsNull());
    });
}

TEST_P(MainScreenTest, ANewLineIsAddedForTheSelectedResidentAndSelected)
{
    withScreen([&](TfrmZXMain1& form) {
        // The row selected tells the new button which resident the line is for.
        form.sdgCareScheduleDayList->Grid().SetRow(rowOf(form, "R2"));
        form.btnNewDataClick();
        // The new line is stored as a one-off pattern at once, before an item or a time has been
        // entered.
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT"), QStringLiteral("利用者ID = 'R2*************' and 繰返有無 = '1'")), 1);
        ASSERT_NE(form.SelectedLine(), nullptr);
        EXPECT_EQ(form.SelectedLine()->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), careschedule::testing::residentID("R2"));
        EXPECT_FALSE(form.SelectedLine()->PatternID()->IsNull());
    });
}

TEST_P(MainScreenTest, ThePatternListIsOpenedForTheSelectedResidentAndItsChangeReloads)
{
    TZXModuleCall seen;
    // Plays the pattern list: it adds a weekly pattern for R3 on Wednesdays at 13:00 and answers
    // that something changed. It is set before withScreen, which passes env on to the screen.
    env.RunPatternList = [&](const TZXOpenKey& AKey, const TZXModuleCall& ACall, QStringList& AResult) {
        seen = ACall;
        EXPECT_EQ(AKey.ZXUnyoProjectID()->Number(), 10);
        host.run(QStringLiteral("insert into GROUPWARE.CSJスケジュールPT (運用グループID, 運用事業ID, パターン日, パターンID, スケジュール名, "
                                "利用者ID, 繰返有無, 適用開始日, 適用開始時刻, 繰返タイミング, 繰返曜日S, 連携ケア記録項目ID) values "
                                "(1, 10, TO_DATE('2026/01/01', 'YYYY/MM/DD'), 7, '水分', 'R3*************', '2', "
                                "TO_DATE('2026/01/01', 'YYYY/MM/DD'), 1300, '5', '3', 1)"));
        AResult = QStringList{QStringLiteral("1")};
        return std::optional<int>(1);
    };
    withScreen([&](TfrmZXMain1& form) {
        form.sdgCareScheduleDayList->Grid().SetRow(rowOf(form, "R3"));
        form.spbPatternCtrlClick();
        // Form 1 is the pattern list of the module's form table; the resident's ID is handed over
        // as its string.
        EXPECT_EQ(seen.FormIndex, 1);
        EXPECT_EQ(seen.Strings, QStringList{careschedule::testing::residentID("R3")});
        ASSERT_EQ(seen.Objects.size(), 1u);
        // The pattern was written behind the screen's back, so the line can appear only if the day
        // was read again.
        EXPECT_GT(rowOf(form, "R3", "水分"), 0);
        // After reading again, the selection returns to the same resident.
        EXPECT_EQ(form.SelectedLine(), form.LineAt(rowOf(form, "R3", "水分")));
    });
}

// The screen's recorder is chosen in its selector: a click on the name opens the staff
// selection (another module's screen, answered here as a person would answer it) and the
// value then typed is recorded with the staff member chosen; after the clear button the
// next value is recorded without a recorder.
TEST_P(MainScreenTest, TheRecorderChosenInTheSelectorRecordsTheValuesTypedAfter)
{
    // Two lines, one to be recorded with the recorder chosen and the other after the recorder has
    // been cleared.
    addOneOff(1, "R1", 1, "水分", "900", "930");
    addOneOff(2, "R2", 1, "水分", "1000", "1030");
    // Staff member 7 is put into the master before the screen opens, since the selector shows the
    // name found there.
    run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (7, '佐藤', '一郎')"));
    withScreen([&](TfrmZXMain1& form) {
        // The selector is found by its object name, so renaming the widget breaks this test.
        auto* selector = form.findChild<TZXSyokuinSel*>(QStringLiteral("selKirokusyaID"));
        ASSERT_NE(selector, nullptr) << "the screen has no recorder selector";
        // It opens on the signed-in staff member, named as the staff master holds her.
        EXPECT_EQ(form.Kirokusya().SyokuinID(), 7);
        EXPECT_EQ(selector->NameLabel()->text(), QStringLiteral("佐藤 一郎"));
        QString module;
        // Answers in place of the staff selection: Loaded says that the screen could be opened,
        // Result 1 that somebody was chosen, and Chosen hands the person over.
        selector->SelectionScreen = [&](TZXSelectionCall& ACall) {
            module = ACall.Module;
            ACall.Loaded = true;
            ACall.Result = 1;
            auto chosen = std::make_unique<TZXPerson>();
            // Staff member 8 is not added to the master by this test; the name shown below comes
            // with the chosen person.
            chosen->ZXOpenKey()->ZXSyokuinID()->SetSyokuinID(8);
            chosen->PersonName()->SetSei(QStringLiteral("鈴木"));
            chosen->PersonName()->SetMei(QStringLiteral("次郎"));
            ACall.Chosen = std::move(chosen);
        };
        QTest::mouseClick(selector->NameLabel(), Qt::LeftButton);
        // The module name is filled by the callback alone, so a text here proves that the click
        // asked for the selection screen.
        EXPECT_FALSE(module.isEmpty());
        EXPECT_EQ(selector->NameLabel()->text(), QStringLiteral("鈴木 次郎"));
        const int first = rowOf(form, "R1", "水分");
        ASSERT_GT(first, 0);
        clickCell(form, TfrmZXMain1::colValue, first);
        ASSERT_NE(form.InputForm(), nullptr);
        tapPad(form, {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("0")});
        // The value is looked up in the table after the popup has been hidden; the taps alone are
        // not taken as proof of a stored record.
        form.InputForm()->InputFormHide();
        EXPECT_EQ(scalar(QStringLiteral("select 記録者ID from GROUPWARE.RCケア記録 where 利用者ID = 'R1*************'")),
                  QStringLiteral("8"));
        EXPECT_EQ(form.CellText(TfrmZXMain1::colKirokusya, *form.LineAt(rowOf(form, "R1", "水分"))),
                  QStringLiteral("鈴木 次郎"));

        // The clear button asks before it clears, so the answer is queued ahead of the click.
        host.messages().queueAnswer(ui::MessageAnswer::Yes); // クリアしますか？
        selector->Button()->click();
        EXPECT_EQ(selector->NameLabel()->text(), QString::fromUtf16(TZXSyokuinSel::NotChosen));
        const int second = rowOf(form, "R2", "水分");
        ASSERT_GT(second, 0);
        clickCell(form, TfrmZXMain1::colValue, second);
        tapPad(form, {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0")});
        form.InputForm()->InputFormHide();
        // This shows that the record exists. An empty recorder in the next check therefore means a
        // null column and not a missing row.
        EXPECT_EQ(scalar(QStringLiteral("select 記録値NUM from GROUPWARE.RCケア記録 where 利用者ID = 'R2*************'")).toDouble(),
                  200.0);
        EXPECT_EQ(scalar(QStringLiteral("select 記録者ID from GROUPWARE.RCケア記録 where 利用者ID = 'R2*************'")),
                  QString());
    });
}

// The value popup offers the resident's standard value of the item valid on the screen's day;
// pressing it records that value. One that ended before the day is not offered.
TEST_P(MainScreenTest, TheValuePopupOffersTheResidentsStandardValueOfTheDay)
{
    // R2 will have a standard value for item 1, while R1 has a line of the same item but no such
    // value.
    addOneOff(1, "R2", 1, "水分", "900", "930");
    addOneOff(2, "R1", 1, "水分", "1000", "1030");
    // Her basic information of April 2025 holds the value in force since January; an older one
    // (its own event) held one that ended before the day.
    run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, "
                       "業務区分ID) values (1, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 202, 'R2*************', 10, 1)"));
    // The first entry holds 180, in force from 2026/01/01 with no end. The second holds 999 and
    // ended on 2025/12/31, a week before the screen's day.
    for (const char* value : {"2025/04/01', 102, '2026/01/01', null, 180", "2024/04/01', 202, '2024/04/01', '2025/12/31', 999"}) {
        // Each entry splits into event date, event ID, start, end and value. The first part is
        // 2025/04/01' with its closing quote, which the SQL below counts on.
        QStringList parts = QString::fromUtf8(value).split(QStringLiteral(", "));
        // Start and end become TO_DATE calls, except for the word null, which must reach the SQL
        // as it is.
        for (int index : {2, 3})
            if (parts[index] != QLatin1String("null"))
                parts[index] = QStringLiteral("TO_DATE(%1, 'YYYY/MM/DD')").arg(parts[index]);
        // The text has an opening quote before %1 but no closing one, because the date part brings
        // its own.
        run(QStringLiteral("insert into BASIC.RK介護基本履歴 values (1, TO_DATE('%1, 'YYYY/MM/DD'), %2)").arg(parts[0], parts[1]));
        run(QStringLiteral("insert into BASIC.RK介護基本 (運用ID, イベント日, イベントID, ケア記録項目ID, 汎用項目ID, 適用開始日, "
                           "適用終了日, 記録数区分, 記録値NUM) values (1, TO_DATE('%1, 'YYYY/MM/DD'), %2, 1, 100, %3, %4, 1, %5)")
                .arg(parts[0], parts[1], parts[2], parts[3], parts[4]));
    }
    // The return type is written out because the lambda returns a button in one place and nullptr
    // in another, from which no common type could be deduced.
    const auto standardButton = [](TfrmZXMain1& AForm) -> QPushButton* {
        for (QPushButton* button : AForm.InputForm()->findChildren<QPushButton*>())
            if (button->text().startsWith(QStringLiteral("【標準値】")))
                return button;
        return nullptr;
    };
    withScreen([&](TfrmZXMain1& form) {
        clickCell(form, TfrmZXMain1::colValue, rowOf(form, "R2", "水分"));
        ASSERT_NE(form.InputForm(), nullptr);
        QPushButton* standard = standardButton(form);
        ASSERT_NE(standard, nullptr);
        EXPECT_TRUE(standard->isVisible());
        // The text must hold the current value, 180, and not the 999 that has run out.
        EXPECT_TRUE(standard->text().contains(QStringLiteral("180"))) << standard->text().toStdString();
        // A press on the button enters the value in place of the number pad.
        standard->click();
        form.InputForm()->InputFormHide();
        EXPECT_EQ(scalar(QStringLiteral("select 記録値NUM from GROUPWARE.RCケア記録 where 利用者ID = 'R2*************'")).toDouble(),
                  180.0);
        // Her neighbour has no standard value: none is offered.
        clickCell(form, TfrmZXMain1::colValue, rowOf(form, "R1", "水分"));
        standard = standardButton(form);
        // The popup is used again for the next line, so the button may still exist from the first
        // one. Missing or hidden are both right; visible is not.
        EXPECT_TRUE(standard == nullptr || !standard->isVisible());
        form.InputForm()->InputFormHide();
    });
}

TEST_P(MainScreenTest, AValueTypedInTheValuePopupIsRecordedWithTheScreensRecorder)
{
    addOneOff(1, "R2", 1, "水分", "900", "930");
    withScreen([&](TfrmZXMain1& form) {
        // Sets the recorder directly, without the selector, so this test does not depend on the
        // staff master.
        form.SetKirokusya(7, QStringLiteral("佐藤 一郎"));
        const int row = rowOf(form, "R2", "水分");
        ASSERT_GT(row, 0);
        clickCell(form, TfrmZXMain1::colValue, row);
        ASSERT_NE(form.InputForm(), nullptr);
        ASSERT_TRUE(form.InputForm()->isVisible());
        tapPad(form, {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0")});
        // Hiding the popup ends the entry, and the database is read after that.
        form.InputForm()->InputFormHide();
        EXPECT_EQ(scalar(QStringLiteral("select 記録値NUM from GROUPWARE.RCケア記録 where 利用者ID = 'R2*************'")).toDouble(), 200.0);
        EXPECT_EQ(scalar(QStringLiteral("select 記録者ID from GROUPWARE.RCケア記録 where 利用者ID = 'R2*************'")), QStringLiteral("7"));
        // The line gets a stored occurrence that points to the new care record, one row for the
        // one value typed.
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールEDIT"), QStringLiteral("連携記録ID is not null")), 1);
        EXPECT_EQ(form.CellText(TfrmZXMain1::colValue, *form.LineAt(rowOf(form, "R2", "水分"))), QStringLiteral("200"));
        // A line without a record item opens no value popup.
        form.InputForm()->InputFormHide();
        // R3 has just a blank line, and without an item there is nothing to say what kind of value
        // to ask for.
        clickCell(form, TfrmZXMain1::colValue, rowOf(form, "R3"));
        EXPECT_FALSE(form.InputForm()->isVisible());
    });
}

TEST_P(MainScreenTest, ThePerformanceListsOpenTheirDialogForTheUnitAndTheChosenRole)
{
    // The month list is opened without a role and the year list with role 1, so a role left over
    // or lost between the two runs would show.
    const struct {
        QString code;
        int mode;
        bool role;
    } cases[] = {{TfrmZXMain1::kRunMonthList, 1, false}, {TfrmZXMain1::kRunYearList, 2, true}};
    withScreen([&](TfrmZXMain1& form) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.mode);
            // Entry 0 stands for all roles; the other choice is found by the role's ID.
            form.cboRoleList->setCurrentIndex(c.role ? form.cboRoleList->findData(QStringLiteral("1")) : 0);
            form.cboRoleListZXChange(true);
            // -1 is not a mode of either list, so a dialog that did not open cannot pass the
            // check.
            int mode = -1;
            QStringList strings;
            QString unit;
            modal.queueAction([&](ui::Form& dialog) {
                auto& print = dynamic_cast<TfrmCareJissekiPrint&>(dialog);
                mode = print.ZXShowParam->ShowMode;
                strings = print.ZXShowParam->ParamStrings;
                // The unit is read from the key of the target the dialog was given, as text.
                unit = zx::zx_cast<TZXBasic>(print.ZXTarget)->ZXOpenKey()->ZXUnyoProjectID()->GetValueText();
                dialog.setModalResult(ui::mrCancel);
            });
            form.spbRunSelectCtrlZXRun(c.code);
            EXPECT_EQ(mode, c.mode);
            // Without a role the list of strings is empty; it does not hold an empty text.
            EXPECT_EQ(strings, c.role ? QStringList{QStringLiteral("1")} : QStringList());
            EXPECT_EQ(unit, QStringLiteral("10"));
        }
    });
}

TEST_P(MainScreenTest, TheResidentRecordListIsPreviewedForTheSelectedAndPrintedForTheCheckedResidents)
{
    // Registers report 22 with unit 10 under the unit's own number 44, in the menu the screen
    // reads.
    auto* report = static_cast<TZXUnyoReport*>(menu->UnyoGroupCtrl()->FindUnyoProject(1, 10)->UnyoReportList()->ZXAdd());
    report->UnyoReportID()->SetNumber(44);
    report->ReportID()->SetNumber(22);
    TZXPrinter printer;
    QStringList printed;
    // Takes the place of the real run. Each report becomes one line of text: kind, form class,
    // strings, period and the unit's report number.
    printer.OnRun = [&](TZXPrinter& APrinter, int AKind, const QMetaObject* AForm, TZXData* ATarget) {
        // The period is the second of three parameters. The size is checked first, so a run with
        // other parameters gives "no period" and does not read past the list.
        const auto* period = APrinter.ParamList.size() == 3 ? zx::zx_cast<TZXDateRange>(APrinter.ParamList.at(1)) : nullptr;
        printed << QStringLiteral("%1 %2 [%3] %4 %5")
                       .arg(AKind)
                       .arg(QString::fromLatin1(AForm->className()))
                       .arg(APrinter.ParamStrings.join(QLatin1Char('|')))
                       .arg(period != nullptr ? period->FrDate()->GetValueText() + QStringLiteral("-") + period->ToDate()->GetValueText()
                                              : QStringLiteral("no period"))
                       .arg(zx::zx_cast<TZXBasic>(ATarget)->ZXOpenKey()->ZXUnyoReportID()->GetValueText());
    };
    // One made-up printer name keeps the test apart from the printers set up on the machine.
    printer.PrinterNames = [] { return QStringList{QStringLiteral("PDF")}; };
    printer.SystemDefaultPrinter = [] { return QStringLiteral("PDF"); };
    printer.ChangeDefault = false;
    // Kind 1 is a preview and 0 a print. Report 22 was registered above, so its lines end in 44,
    // while the line that begins with 21 ends in nothing. PERIOD is filled in later.
    const struct {
        const char* name;
        QString code;
        bool preview;
        QStringList expected;
    } cases[] = {
        {"preview of every record", TfrmZXMain1::kRunRiyosyaList, true,
         {QStringLiteral("1 TfrmRepCareAndCaseKirokuList [21|R2*************|3|||||1] PERIOD ")}},
        {"print of the special notes", TfrmZXMain1::kRunRiyosyaTokkiList, false,
         {QStringLiteral("0 TfrmRepCareAndCaseKirokuList [22|R1*************|3|||||1] PERIOD 44"),
          QStringLiteral("0 TfrmRepCareAndCaseKirokuList [22|R3*************|3|||||1] PERIOD 44")}},
    };
    withScreen([&](TfrmZXMain1& form) {
        form.SetPrinter(&printer);
        form.cboRoleList->setCurrentIndex(form.cboRoleList->findData(QStringLiteral("1")));
        form.cboRoleListZXChange(true);
        // 青木 and 上田 checked, 井上 selected.
        for (const char* resident : {"R1", "R3"})
            form.sdgCareScheduleDayList->CellMouseDown(TfrmZXMain1::colCheck, rowOf(form, resident), Qt::LeftButton);
        // R2 is selected but not checked, R1 and R3 are checked but not selected. The two ways of
        // choosing residents cannot be taken for each other.
        form.sdgCareScheduleDayList->Grid().SetRow(rowOf(form, "R2"));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            printed.clear();
            QString shownPeriod;
            // The first dialog to come up is the period dialog. Its period is remembered here,
            // before the report starts.
            modal.queueAction([&](ui::Form& dialog) {
                auto& period = dynamic_cast<TfrmRiyosyaKirokuPrint&>(dialog);
                // The dialog's own period goes to the list.
                shownPeriod = period.DateRange()->FrDate()->GetValueText() + QStringLiteral("-") +
                              period.DateRange()->ToDate()->GetValueText();
                // The one handler serves both buttons; true asks for the preview and false for the
                // print.
                period.btnPreview2Click(c.preview);
            });
            // Printing goes through the progress dialog titled with the run item; preview does not.
            QString progressCaption;
            // Queued second, since the progress dialog comes up after the period dialog. In the
            // preview case no dialog would use it and it would be left in the queue.
            if (!c.preview)
                modal.queueAction([&](ui::Form& dialog) {
                    progressCaption = dialog.caption();
                    dialog.setModalResult(ui::mrOk);
                });
            form.spbRunSelectCtrlZXRun(c.code);
            EXPECT_EQ(progressCaption, c.preview ? QString() : QStringLiteral("【帳票】利用者記録（特記）"));
            // An action still waiting would mean that an expected dialog did not open.
            EXPECT_EQ(modal.pendingAnswers(), 0u);
            // A text that starts with the dash would mean that the dialog had no start date, and
            // the comparison below would then compare two empty dates.
            EXPECT_FALSE(shownPeriod.startsWith(QLatin1Char('-')));
            // The cases are const, so the period is put into a copy.
            QStringList expected = c.expected;
            expected.replaceInStrings(QStringLiteral("PERIOD"), shownPeriod);
            EXPECT_EQ(printed, expected);
        }
    });
}

TEST_P(MainScreenTest, AValueBringsTheStatesTheUnitsRulesGiveItAndTheStateCellOpensTheTransfers)
{
    // States 1 and 2 are what the rule below refers to with '1,2'.
    run(QStringLiteral("insert into GROUPWARE.RC状態 values (1, '発熱', 1)"));
    run(QStringLiteral("insert into GROUPWARE.RC状態 values (2, '転倒', 2)"));
    // The unit's rule for item 1: the value 250 gives the record the states 1 and 2.
    run(QStringLiteral("insert into GROUPWARE.RCケア記録自動転送 values (1, 10, 1, 1, '250', 250, '1,2', 1)"));
    addOneOff(1, "R2", 1, "水分", "900", "930");
    withScreen([&](TfrmZXMain1& form) {
        const int row = rowOf(form, "R2", "水分");
        ASSERT_GT(row, 0);
        clickCell(form, TfrmZXMain1::colValue, row);
        ASSERT_TRUE(form.InputForm()->isVisible());
        // Exactly the value of the rule is typed.
        tapPad(form, {QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("0")});
        form.InputForm()->InputFormHide();
        // The row is looked up again, because storing the value may have changed the rows.
        const int stored = rowOf(form, "R2", "水分");
        // The names appear in the cell joined by a comma, while the table holds one row for each
        // state.
        EXPECT_EQ(form.CellText(TfrmZXMain1::colState, *form.LineAt(stored)), QStringLiteral("発熱,転倒"));
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.RCケア記録状態")), 2);
        // The line has states now, so a click on the state cell opens the transfers.
        clickCell(form, TfrmZXMain1::colState, stored);
        ASSERT_NE(form.TransSet(), nullptr);
        EXPECT_TRUE(form.TransSet()->isVisible());
        form.TransSet()->TransFormHide();
    });
}

// Every edit of a line stores the line and its care record in one transaction: a failure
// at any statement leaves both as they were and the row as it was shown.
TEST_P(MainScreenTest, ACellEditFailingAtAnyStatementLeavesTheLineAndItsRecordAsBefore)
{
    withRecordedLine([&](TfrmZXMain1& form, TZXCareScheduleExec& line, int row) {
        const QString shownBefore = form.sdgCareScheduleDayList->Grid().Cells(TfrmZXMain1::colTokki, row);
        int failures = 0;
        // Attempt n makes statement n of the edit fail. The loop ends at the first attempt in
        // which no fault was reached, so an edit of 5 statements fails 5 times and succeeds at the
        // sixth.
        for (qint64 statement = 1;; ++statement) {
            // Taken anew before each attempt, and outside the injector's block, so that its own
            // queries are not counted.
            const QStringList before = db::testing::databaseSnapshot(host.database());
            const QString keys = line.PatternID()->GetValueText() + QLatin1Char('/') + line.ScheduleID()->GetValueText();
            // The note is set again for every attempt, so each one starts as a fresh edit of the
            // same text.
            line.CareKiroku()->Tokki()->SetText(QStringLiteral("むせあり"));
            bool fired = false;
            {
                // The injector lives in this block alone. It must be gone before the snapshot
                // below queries the database, so its answer is saved in fired.
                db::testing::FaultInjector fault(host.database(), statement);
                form.sdgCareScheduleDayListZXChange();
                fired = fault.fired();
            }
            // The attempt without a fault has stored the note, so it leaves before the checks for
            // an unchanged state.
            if (!fired)
                break;
            ++failures;
            SCOPED_TRACE(statement);
            EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
            // The keys in memory must go back too. A line that kept an ID from a cancelled
            // transaction would refer to a row that does not exist.
            EXPECT_EQ(line.PatternID()->GetValueText() + QLatin1Char('/') + line.ScheduleID()->GetValueText(), keys);
            EXPECT_EQ(form.sdgCareScheduleDayList->Grid().Cells(TfrmZXMain1::colTokki, row), shownBefore);
        }
        // At least three statements have to fail in turn; fewer would mean that the loop had not
        // covered a write of both line and record.
        EXPECT_GT(failures, 2);
        EXPECT_EQ(scalar(QStringLiteral("select 特記事項 from GROUPWARE.RCケア記録")), QStringLiteral("むせあり"));
        EXPECT_EQ(form.sdgCareScheduleDayList->Grid().Cells(TfrmZXMain1::colTokki, row), QStringLiteral("むせあり"));
    });
}

// A line without a pattern row (a resident's empty line) gets its one-off pattern and its
// occurrence in the same transaction.
TEST_P(MainScreenTest, AFirstEditOfAnEmptyLineIsStoredWholeOrNotAtAll)
{
    withScreen([&](TfrmZXMain1& form) {
        const int row = rowOf(form, "R3");
        ASSERT_GT(row, 0);
        form.sdgCareScheduleDayList->Grid().SetRow(row);
        TZXCareScheduleExec& line = *form.SelectedLine();
        // The starting point is a line that has not been stored, so the edit has to create both of
        // its rows.
        ASSERT_TRUE(line.PatternID()->IsNull());
        line.ZXTimePattern()->TimeSpan()->From()->Time()->SetTime(QStringLiteral("1500"));
        // The edit is tried with faults, and the function says whether it went through. It goes by
        // the pattern ID, which must therefore be empty again after a failed attempt.
        const int failures = db::testing::expectAtomic(host.database(), [&] {
            form.sdgCareScheduleDayListZXChange();
            return !line.PatternID()->IsNull();
        });
        EXPECT_GT(failures, 1);
        // One row in each table also shows that the failed attempts left no patterns or
        // occurrences behind.
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT"), QStringLiteral("利用者ID = 'R3*************'")), 1);
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールEDIT")), 1);
    });
}

// A time given to a resident's empty row is stored on the day: the line comes back at
// that time when the day is read again.
TEST_P(MainScreenTest, ATimeGivenToAnEmptyRowIsStoredOnTheDayAndComesBack)
{
    withScreen([&](TfrmZXMain1& form) {
        const int row = rowOf(form, "R3");
        ASSERT_GT(row, 0);
        form.sdgCareScheduleDayList->Grid().SetRow(row);
        TZXCareScheduleExec& line = *form.SelectedLine();
        // The time is set in the line and the change handler called, as after an edit in the cell.
        line.ZXTimePattern()->TimeSpan()->From()->Time()->SetTime(QStringLiteral("1500"));
        form.sdgCareScheduleDayListZXChange();
        // Joins the dates and the time into one text, so a single comparison covers them. The line
        // starts, ends and was expanded on the same day, at 1500.
        EXPECT_EQ(scalar(QStringLiteral("select to_char(開始日, 'YYYY/MM/DD') || '|' || to_char(終了日, 'YYYY/MM/DD') || '|' || "
                                        "to_char(自動展開日, 'YYYY/MM/DD') || '|' || 開始時刻 from GROUPWARE.CSJスケジュールEDIT")),
                  QStringLiteral("2026/01/07|2026/01/07|2026/01/07|1500"));
        // The pattern covers just this one day and carries the one-off mark '1'.
        EXPECT_EQ(scalar(QStringLiteral("select to_char(適用開始日, 'YYYY/MM/DD') || '|' || to_char(適用終了日, 'YYYY/MM/DD') || '|' || "
                                        "繰返有無 from GROUPWARE.CSJスケジュールPT where 利用者ID = 'R3*************'")),
                  QStringLiteral("2026/01/07|2026/01/07|1"));
        // Going to the next day and back makes the screen read the day from the database, so what
        // follows is not the line still held in memory.
        form.dtpKijuynDate->CalendarSelect(rtl::encodeDate(2026, 1, 8));
        form.dtpKijuynDate->CalendarSelect(theDay());
        QStringList shown;
        for (int r = 1; r <= form.sdgCareScheduleDayList->RowObjectCount(); ++r)
            if (const TZXCareScheduleExec* each = form.LineAt(r);
                each != nullptr && each->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == careschedule::testing::residentID("R3"))
                shown << form.CellText(TfrmZXMain1::colStartTime, *each);
        // A single entry: once the resident has a line, the blank row is no longer shown beside
        // it.
        EXPECT_EQ(shown, QStringList{QStringLiteral("15:00")});
    });
}

// The item and duration cells' popups store the line as they change it: another item
// chosen for 井上's one-off line, then a duration of 45 minutes.
TEST_P(MainScreenTest, TheItemAndDurationPopupsStoreTheLineTheyChange)
{
    addOneOff(1, "R2", 1, "水分", "900", "930");
    withScreen([&](TfrmZXMain1& form) {
        // Not const, because the row is looked up again under the new item name. The lambda below
        // refers to it and so clicks the new row.
        int row = rowOf(form, "R2", "水分");
        ASSERT_GT(row, 0);
        // The grid's own popups open on a click on the cell that is already current. The first
        // click may just select the cell, and the second is made if no popup is showing.
        const auto open = [&](int ACol) {
            clickCell(form, ACol, row);
            if (form.sdgCareScheduleDayList->PopupEditForm() == nullptr ||
                !form.sdgCareScheduleDayList->PopupEditForm()->isVisible())
                clickCell(form, ACol, row);
            return form.sdgCareScheduleDayList->PopupEditForm();
        };
        auto* item = dynamic_cast<TfrmSetCKKomoku*>(open(TfrmZXMain1::colKomoku));
        ASSERT_NE(item, nullptr);
        QComboBox* combo = item->cboKirokuKomoku->GetComboBox();
        const int bath = combo->findText(QStringLiteral("入浴"));
        ASSERT_GE(bath, 0);
        combo->setCurrentIndex(bath);
        emit combo->activated(bath);
        // The popup is closed before the database is read.
        form.sdgCareScheduleDayList->ClosePopupEditForm();
        EXPECT_EQ(scalar(QStringLiteral("select 連携ケア記録項目ID from GROUPWARE.CSJスケジュールPT where パターンID = 1")),
                  QStringLiteral("2"));
        // The line now carries the new item, so it can no longer be found as 水分.
        row = rowOf(form, "R2", "入浴");
        ASSERT_GT(row, 0);
        auto* duration = dynamic_cast<TfrmSetSyoyoTime*>(open(TfrmZXMain1::colSyoyoTime));
        ASSERT_NE(duration, nullptr);
        // The hour is picked before the minute. The start of 9:00 stays, so 45 minutes move the
        // end from 930 to 945.
        for (const auto& [combo2, text] : {std::pair{duration->edtSyoyoTime->Hour(), "00"},
                                            std::pair{duration->edtSyoyoTime->Minute(), "45"}}) {
            const int at = combo2->findText(QString::fromLatin1(text));
            ASSERT_GE(at, 0);
            combo2->setCurrentIndex(at);
            emit combo2->activated(at);
        }
        form.sdgCareScheduleDayList->ClosePopupEditForm();
        EXPECT_EQ(scalar(QStringLiteral("select 適用終了時刻 from GROUPWARE.CSJスケジュールPT where パターンID = 1")),
                  QStringLiteral("945"));
    });
}

// A cancel during the bulk set asks first: "yes" ends the run after the line in hand,
// "no" lets it fill every line.
TEST_P(MainScreenTest, CancellingTheBulkSetAsksAndStopsAfterTheLineInHand)
{
    // There are three lines below the source. Yes to the cancel question leaves one of them
    // filled, No lets the run fill all three.
    const struct {
        ui::MessageAnswer answer;
        int filled;
    } cases[] = {{ui::MessageAnswer::Yes, 1}, {ui::MessageAnswer::No, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // The cases share one database, so the lines the first case filled are removed before the
        // second.
        run(QStringLiteral("delete from GROUPWARE.CSJスケジュールEDIT"));
        run(QStringLiteral("delete from GROUPWARE.CSJスケジュールPT"));
        addOneOff(1, "R1", 1, "水分", "800", nullptr);
        addOneOff(2, "R3", 2, "入浴", nullptr, nullptr);
        addOneOff(3, "R2", 2, "入浴", nullptr, nullptr);
        addOneOff(4, "R2", 1, "水分", nullptr, nullptr);
        withScreen([&](TfrmZXMain1& form) {
            ASSERT_EQ(rowOf(form, "R1", "水分"), 1);
            // Makes the start cell of the source the current one; the time popup it opens is
            // closed again.
            clickCell(form, TfrmZXMain1::colStartTime, 1);
            form.TimeSet()->TimeFormHide();
            // Answers are used in the order they were queued: the first starts the bulk set, the
            // second belongs to the question asked on cancel.
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            host.messages().queueAnswer(c.answer);
            // The person presses cancel while the first line below is in hand.
            bool pressed = false;
            QTimer press;
            // With an interval of 0 the timer fires whenever events are processed, and so gets its
            // turn while the bulk set is running.
            press.setInterval(0);
            QObject::connect(&press, &QTimer::timeout, [&] {
                // The message stays empty until a line has been named, so the press waits until
                // the first line is in hand.
                if (pressed || form.dlgProgress->Form() == nullptr ||
                    progressMessage(*form.dlgProgress->Form()).isEmpty())
                    return;
                // Set before the click, since the click brings up a question and events handled
                // meanwhile could fire the timer again.
                pressed = true;
                form.dlgProgress->CancelButton()->click();
            });
            press.start();
            modal.queueAction([&](ui::Form& dialog) { dialog.setModalResult(ui::mrOk); });
            form.spbRunSelectCtrlZXRun(TfrmZXMain1::kRunBulkSet);
            press.stop();
            // Without this check, the No case would reach its three lines even if cancel had not
            // been pressed.
            EXPECT_TRUE(pressed);
            EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("キャンセルしてもよろしいですか？")));
            // Pattern 1 is the source and has 800 from the start, so it is left out of the count.
            EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT"), QStringLiteral("パターンID <> 1 and 適用開始時刻 = 800")),
                      c.filled);
        });
    }
}

// The keys a cell popup hands back move to the next cell's popup, or stay at the grid's
// edge, as a person types them in the time popup.
TEST_P(MainScreenTest, KeysInTheTimePopupMoveToTheNextCellsPopup)
{
    addOneOff(1, "R1", 1, "水分", "800", "830");
    addOneOff(2, "R3", 1, "水分", "900", "930");
    enum TPopup { pNone, pTime, pInput };
    const struct {
        const char* name;
        int col;
        int row;
        bool inHour;
        Qt::Key key;
        Qt::KeyboardModifiers shift;
        int toCol;
        int toRow;
        TPopup popup;
    } cases[] = {
        {"enter in the start's minute", TfrmZXMain1::colStartTime, 1, false, Qt::Key_Return, {}, TfrmZXMain1::colEndTime, 1,
         pTime},
        {"shift enter in the end's hour", TfrmZXMain1::colEndTime, 1, true, Qt::Key_Return, Qt::ShiftModifier,
         TfrmZXMain1::colStartTime, 1, pTime},
        {"enter in the end's minute", TfrmZXMain1::colEndTime, 1, false, Qt::Key_Return, {}, TfrmZXMain1::colValue, 1,
         pInput},
        {"down", TfrmZXMain1::colStartTime, 1, false, Qt::Key_Down, {}, TfrmZXMain1::colStartTime, 2, pTime},
        {"up on the first line", TfrmZXMain1::colStartTime, 1, false, Qt::Key_Up, {}, TfrmZXMain1::colStartTime, 1, pTime},
        {"left at the first editable column", TfrmZXMain1::colStartTime, 2, false, Qt::Key_Left, {},
         TfrmZXMain1::colStartTime, 2, pTime},
        {"right to the duration", TfrmZXMain1::colEndTime, 2, false, Qt::Key_Right, {}, TfrmZXMain1::colSyoyoTime, 2,
         pNone},
    };
    withScreen([&](TfrmZXMain1& form) {
        ASSERT_EQ(rowOf(form, "R3", "水分"), 2);
        TZXStringDataGrid& grid = form.sdgCareScheduleDayList->Grid();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Each case opens the time popup afresh on its own cell, so it does not depend on
            // where the case before ended.
            clickCell(form, c.col, c.row);
            ASSERT_TRUE(form.TimeSet()->isVisible());
            QLineEdit* edit = c.inHour ? form.TimeSet()->HourEdit() : form.TimeSet()->MinuteEdit();
            edit->setFocus();
            QTest::keyClick(edit, c.key, c.shift);
            // Lets events posted by the key run before the current cell is looked at.
            QCoreApplication::processEvents();
            EXPECT_EQ(grid.currentIndex().column(), c.toCol);
            // The model counts rows from 0 and the cases from 1.
            EXPECT_EQ(grid.currentIndex().row() + 1, c.toRow);
            EXPECT_EQ(form.TimeSet()->isVisible(), c.popup == pTime);
            // The value popup may not have been created yet, so the pointer is checked before it
            // is asked.
            EXPECT_EQ(form.InputForm() != nullptr && form.InputForm()->isVisible(), c.popup == pInput);
            // Popups are hidden after each case, so that one left open does not count for the
            // next.
            form.TimeSet()->TimeFormHide();
            if (form.InputForm() != nullptr)
                form.InputForm()->InputFormHide();
        }
        // The keypad's plus adds a line for the resident.
        clickCell(form, TfrmZXMain1::colStartTime, 2);
        // The keypad modifier tells this plus apart from the one on the main keys.
        QTest::keyClick(form.TimeSet()->MinuteEdit(), Qt::Key_Plus, Qt::KeypadModifier);
        QCoreApplication::processEvents();
        EXPECT_FALSE(form.TimeSet()->isVisible());
        // R3 had one line and now has two; the plus stored the new one at once.
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.CSJスケジュールPT"), QStringLiteral("利用者ID = 'R3*************'")), 2);
        ASSERT_NE(form.SelectedLine(), nullptr);
        EXPECT_EQ(form.SelectedLine()->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), careschedule::testing::residentID("R3"));
        // The new line is ready for its start time to be entered.
        EXPECT_EQ(grid.currentIndex().column(), TfrmZXMain1::colStartTime);
    });
}

// Columns 0-3 run on over a resident's lines: the border below them is left out between
// two lines of one resident and drawn under the resident's last line; the other columns
// keep theirs.
TEST_P(MainScreenTest, TheFirstFourColumnsRunOnOverAResidentsLines)
{
    // Both lines belong to R1 and fall on the day, so they stand directly one under the other as
    // rows 1 and 2, by time.
    addWeekly(1, "R1", 2, "入浴", "3", "1400", "1500");
    addWeekly(2, "R1", 1, "水分", "3", "1000", "1000");
    withScreen([&](TfrmZXMain1& form) {
        ASSERT_EQ(rowOf(form, "R1", "水分"), 1);
        ASSERT_EQ(rowOf(form, "R1", "入浴"), 2);
        TZXStringDataGrid& grid = form.sdgCareScheduleDayList->Grid();
        // Nothing selected: no highlight over the cells.
        grid.setCurrentIndex(grid.model()->index(3, TfrmZXMain1::colKirokusya));
        // The viewport alone is grabbed, so that the positions visualRect gives are also the
        // positions in the image.
        const QImage image = grid.viewport()->grab().toImage();
        shot(form, QStringLiteral("day-grouped"));
        // The colour of the grid's lines. The test looks for exactly this colour, so a change of
        // the grid's pen has to be made here too.
        const QColor pen(0xFF, 0xCB, 0xB3);
        // Counts pixels of the pen colour in the lowest row of the cell. The first and last pixels
        // are left out, because the upright lines between columns would count there.
        const auto bottomHasGridLine = [&](int ACol, int ARow) {
            const QRect cell = grid.visualRect(grid.model()->index(ARow - 1, ACol));
            int pixels = 0;
            for (int x = cell.left() + 1; x < cell.right(); ++x)
                if (QColor(image.pixel(x, cell.bottom())) == pen)
                    ++pixels;
            return pixels > 0;
        };
        // Row 1 has a second line of R1 below it, so its first columns show no border, but start
        // and item do. Row 2 is the last line of R1 and row 3 the single line of R3, so both are
        // closed off.
        const struct {
            int col;
            int row;
            bool line;
        } cases[] = {{TfrmZXMain1::colCheck, 1, false},     {TfrmZXMain1::colRoom, 1, false},
                     {TfrmZXMain1::colName, 1, false},      {TfrmZXMain1::colStartTime, 1, true},
                     {TfrmZXMain1::colKomoku, 1, true},     {TfrmZXMain1::colCheck, 2, true},
                     {TfrmZXMain1::colName, 2, true},       {TfrmZXMain1::colName, 3, true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.col).arg(c.row).toStdString());
            EXPECT_EQ(bottomHasGridLine(c.col, c.row), c.line);
        }
    });
}

// GoogleTest applies this to every test of the class, including one defined further down, so the
// layout test below runs on the engines too.
INSTANTIATE_TEST_SUITE_P(Engines, MainScreenTest, db::testing::testEngines(), db::testing::engineTestName);


// The day schedule as a person meets it with a line of the day: the screen, its item
// window, the popup of each cell of the line, and the dialogs of the run menu's lists.
// No caption cut, no controls over each other or outside their window, a title naming
// each screen.
TEST_P(MainScreenTest, EachWindowAndPopupIsLaidOutWhole)
{
    // What the windows show on purpose: the cell popups are frameless, beside their cell,
    // with no title bar to name them.
    constexpr const char* kFrameless = "a frameless popup beside its cell shows no title";
    // An entry names the class, the object, the kind of finding and the reason. Just the missing
    // title is let through; a cut caption or an overlap in the same popup is still reported.
    const std::vector<layoutcheck::Allowed> allowed = {
        {"TfrmTimeSet", "frmTimeSet", layoutcheck::FindingKind::NoTitle, kFrameless},
        {"TfrmInputForm", "frmInputForm", layoutcheck::FindingKind::NoTitle, kFrameless},
        {"TfrmTokkiSet", "frmTokkiSet", layoutcheck::FindingKind::NoTitle, kFrameless},
        {"TfrmTransSet", "frmTransSet", layoutcheck::FindingKind::NoTitle, kFrameless},
        {"TfrmSetSyoyoTime", "frmSetSyoyoTime", layoutcheck::FindingKind::NoTitle, kFrameless},
        {"TfrmSetCKKomoku", "frmSetCKKomoku", layoutcheck::FindingKind::NoTitle, kFrameless}};
    // Checks one window and lists what was found under the window's name, as the failure alone
    // would not say which window was meant.
    const auto expectWhole = [&](QWidget& AWindow, const QString& AWhat) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(AWindow, allowed);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(AWhat) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    // The two states and the rule for the value 250 are needed for the transfers popup near the
    // end of the test.
    run(QStringLiteral("insert into GROUPWARE.RC状態 values (1, '発熱', 1)"));
    run(QStringLiteral("insert into GROUPWARE.RC状態 values (2, '転倒', 2)"));
    run(QStringLiteral("insert into GROUPWARE.RCケア記録自動転送 values (1, 10, 1, 1, '250', 250, '1,2', 1)"));
    addOneOff(1, "R2", 1, "水分", "900", "930");
    withScreen([&](TfrmZXMain1& form) {
        const int row = rowOf(form, "R2", "水分");
        ASSERT_GT(row, 0);
        form.sdgCareScheduleDayList->Grid().SetRow(row);
        expectWhole(form, QStringLiteral("day schedule"));
        form.spbCKKomokuAdd->click();
        ASSERT_NE(form.SelectionWindow(), nullptr);
        expectWhole(*form.SelectionWindow(), QStringLiteral("item window"));
        // Closed before the cells are clicked, since the window can stay on top of the schedule.
        form.SelectionWindow()->close();
        // The popups are given as functions, because a popup may not exist until its cell is
        // clicked, and the duration and item popups come from the same call.
        const struct {
            int col;
            std::function<QWidget*()> popup;
        } cells[] = {
            {TfrmZXMain1::colStartTime, [&]() -> QWidget* { return form.TimeSet(); }},
            {TfrmZXMain1::colSyoyoTime, [&]() -> QWidget* { return form.sdgCareScheduleDayList->PopupEditForm(); }},
            {TfrmZXMain1::colKomoku, [&]() -> QWidget* { return form.sdgCareScheduleDayList->PopupEditForm(); }},
            {TfrmZXMain1::colValue, [&]() -> QWidget* { return form.InputForm(); }},
            {TfrmZXMain1::colTokki, [&]() -> QWidget* { return form.TokkiSet(); }},
        };
        for (const auto& cell : cells) {
            SCOPED_TRACE(cell.col);
            // The grid's own popups open on a press on the cell already current.
            clickCell(form, cell.col, row);
            // The popup is asked for again after each click, since the first click may just have
            // selected the cell.
            if (cell.popup() == nullptr || !cell.popup()->isVisible())
                clickCell(form, cell.col, row);
            QWidget* popup = cell.popup();
            ASSERT_NE(popup, nullptr);
            ASSERT_TRUE(popup->isVisible());
            expectWhole(*popup, QString::fromLatin1(popup->metaObject()->className()));
            // Hidden before the next cell, so that the visibility check there speaks of that
            // cell's own popup.
            popup->hide();
        }
        form.sdgCareScheduleDayList->ClosePopupEditForm();
        // A value its rules give states to: the state cell opens the transfers.
        clickCell(form, TfrmZXMain1::colValue, row);
        ASSERT_TRUE(form.InputForm()->isVisible());
        // 250 is the value of the rule inserted above, so the line gets its states here.
        tapPad(form, {QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("0")});
        form.InputForm()->InputFormHide();
        // The value has been stored in between, so the row is looked up again.
        const int stored = rowOf(form, "R2", "水分");
        clickCell(form, TfrmZXMain1::colState, stored);
        ASSERT_NE(form.TransSet(), nullptr);
        ASSERT_TRUE(form.TransSet()->isVisible());
        expectWhole(*form.TransSet(), QStringLiteral("transfers"));
        form.TransSet()->TransFormHide();
        for (const QString& code : {TfrmZXMain1::kRunMonthList, TfrmZXMain1::kRunYearList, TfrmZXMain1::kRunRiyosyaList}) {
            SCOPED_TRACE(code.toStdString());
            // The layout is checked inside the queued action. Without this flag, a dialog that did
            // not open would go unnoticed.
            bool shown = false;
            modal.queueAction([&](ui::Form& dialog) {
                shown = true;
                expectWhole(dialog, QString::fromLatin1(dialog.metaObject()->className()));
                // Cancelling closes the dialog after the check, so no list is run.
                dialog.setModalResult(ui::mrCancel);
            });
            form.spbRunSelectCtrlZXRun(code);
            EXPECT_TRUE(shown);
        }
    });
}

} // namespace
