/*
 * Drives a month calendar widget over a list of schedule records, through its own methods, its
 * button clicks and synthetic mouse events. Scripted message and modal services answer the
 * questions and forms it opens, so each answer must be queued before the click that needs it. The
 * first fixture works on records in memory, its subclass adds an edit form, and the last one runs
 * the buttons against a database table with injected faults. In all of them the month date and the
 * list are assigned first and then loaded, since the load fills the cells that the checks read
 * back.
 */
#include "framework/forms/controls/ZXCalender.h"

#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/core/FuncParam.h"
#include "framework/host/tests/TestHost.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/ScriptedModalService.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include <map>

namespace {

using rtl::encodeDate;

// Schedule records told apart by a name.
class Schedule {
public:
    TZXTimeList list;
    // Keyed by address, so it tells whether a record in the list is the same object as before and
    // not just an equal one.
    std::map<const TZXTimeData*, QString> names;

    TZXTimeData* add(const QString& name, rtl::TDateTime date)
    {
        auto* entry = zx::zx_cast<TZXTimeData>(list.ZXAdd());
        entry->ZXTimePattern()->PatternKbn = 2;
        entry->ZXTimePattern()->BaseDate()->SetDate(date);
        names[entry] = name;
        return entry;
    }
    QString nameOf(const TZXTimeData* entry) const
    {
        const auto found = names.find(entry);
        return found == names.end() ? QStringLiteral("<none>") : found->second;
    }
};

class CalenderTest : public ::testing::Test {
protected:
    ui::ScriptedMessageService messages;
    // Built from messages, so it has to stay declared after it: members are initialised in
    // declaration order.
    ui::ScopedMessageService scopedMessages{messages};
    TZXCalender calender;
    Schedule schedule;
    TZXDate month;

    void SetUp() override { calender.resize(749, 546); }

    // The day matters as well as the month: the cell of the month date becomes the selected one,
    // which the buttons then act on. No form factory is passed, so tests that load this way run
    // without an edit form.
    void showMonth(int year, int monthNumber, int day = 1)
    {
        month.SetDate(encodeDate(year, monthNumber, day));
        calender.ZXAssign(&month, &schedule.list);
        calender.ZXLoadFromClass();
    }
    // Cells are points with the column in x and the row in y; row 0 holds the weekday titles, so
    // the first week is row 1.
    QPoint cellOf(int day) const { return calender.CellOfDay(day); }
    TZXDaySet* daySetOf(int day) const { return calender.DaySet(cellOf(day).x(), cellOf(day).y()); }
    // Presses the centre of the cell's page box by calling the calendar directly, without a mouse
    // event. The box is looked up on each press.
    void pressPageBox(int day)
    {
        const QPoint cell = cellOf(day);
        calender.PressCell(cell.x(), cell.y(), calender.PageRectOf(cell.x(), cell.y()).center());
    }
};

TEST_F(CalenderTest, DaysFallIntoTheirWeekdayColumns)
{
    struct Case {
        const char* what;
        TZXWeekDay start;
        int year, month;
        QPoint firstDay, lastDay;
    };
    // The cell follows from the first day's column: column + day - 1, divided by 7, gives the week
    // and the remainder the column. October 2023 starts on a Sunday, column 6 in weeks from
    // Monday, so day 31 gives 36 = 5 * 7 + 1, which is column 1 in row 6. With weeks from Sunday
    // the same day gives 30 = 4 * 7 + 2, column 2 in row 5.
    const std::vector<Case> cases{
        {"month starting on the first column", wdMon, 2024, 1, {0, 1}, {2, 5}},
        {"31 days from the last column", wdMon, 2023, 10, {6, 1}, {1, 6}},
        {"weeks from Sunday", wdSun, 2023, 10, {0, 1}, {2, 5}},
    };
    for (const Case& c : cases) {
        // Set before the month is loaded, and for every case, because one calendar serves them all
        // and would otherwise keep the previous start day.
        calender.SetZXStartWeekDay(c.start);
        showMonth(c.year, c.month);
        const int last = rtl::daysInMonth(c.year, c.month);
        EXPECT_EQ(cellOf(1), c.firstDay) << c.what;
        EXPECT_EQ(cellOf(last), c.lastDay) << c.what;
        EXPECT_EQ(calender.DayOfCell(c.firstDay.x(), c.firstDay.y()), 1) << c.what;
        EXPECT_EQ(calender.DayOfCell(c.lastDay.x(), c.lastDay.y()), last) << c.what;
        EXPECT_EQ(daySetOf(1)->DateTime, encodeDate(c.year, c.month, 1)) << c.what;
        // The last day never falls in the last column in these cases, so the cell to its right is
        // inside the grid but belongs to no day of the month.
        EXPECT_EQ(calender.DayOfCell(c.lastDay.x() + 1, c.lastDay.y()), -1) << c.what;
    }
    // Sunday first: the header colours follow the columns' weekdays.
    EXPECT_EQ(calender.Grid().Cells(0, 0), QStringLiteral("日"));
    // These checks rely on the last case having left the calendar on weeks from Sunday: column 0
    // is Sunday, column 6 Saturday, and column 3, Wednesday, stands for the ordinary weekdays.
    EXPECT_EQ(calender.Grid().Cells(6, 0), QStringLiteral("土"));
    EXPECT_EQ(calender.Grid().Grid().GetFixColorCol(0), calender.ZXCellColorSet().FixSunDay);
    EXPECT_EQ(calender.Grid().Grid().GetFixColorCol(6), calender.ZXCellColorSet().FixSaturday);
    EXPECT_EQ(calender.Grid().Grid().GetFixColorCol(3), calender.ZXCellColorSet().FixNormal);
}

// The 10th gets three records with other days' records added in between, the 15th gets one visible
// and one hidden, and one record lies in February. Paging therefore has to pick by day and keep
// the order in which records were added.
TEST_F(CalenderTest, ScheduleRecordsShowInTheirDaysAndPageThrough)
{
    schedule.add(QStringLiteral("訪問A"), encodeDate(2024, 1, 10));
    schedule.add(QStringLiteral("他の月"), encodeDate(2024, 2, 10));
    schedule.add(QStringLiteral("訪問B"), encodeDate(2024, 1, 10));
    schedule.add(QStringLiteral("通院"), encodeDate(2024, 1, 15));
    schedule.add(QStringLiteral("隠す"), encodeDate(2024, 1, 15));
    schedule.add(QStringLiteral("訪問C"), encodeDate(2024, 1, 10));
    calender.OnZXSetVisible = [&](TZXStringDataGrid&, TZXTimeData* record, bool& visible) {
        visible = schedule.nameOf(record) != QStringLiteral("隠す");
    };
    // Counts handler calls to show that loading asks once per day and not once per record: January
    // gives 31 although the 10th alone has three records.
    int daySets = 0;
    // Both handlers are set before showMonth, as the load is what calls them. The texts are passed
    // by reference, and what is written here ends up in the day set, as the detail and background
    // checks below show.
    calender.OnZXDaySet = [&](TZXStringDataGrid&, rtl::TDateTime, int day, TZXWeekDay, int, int, TZXTimeData* record,
                              QString& header, QString& background, QString& detail, QString& footer, QString&) {
        ++daySets;
        if (record)
            detail = schedule.nameOf(record);
        // The 20th has no record, so this shows that an empty day can carry a background text too.
        if (day == 20 && background.isEmpty())
            background = QStringLiteral("休");
        header = QStringLiteral("%1日").arg(day);
        footer = QString();
    };
    showMonth(2024, 1, 10);
    EXPECT_EQ(daySets, 31);
    EXPECT_EQ(calender.CurrentCell(), cellOf(10)) << "the month date's cell is selected";

    // The pointer is kept across the page turns: turning a page changes the record and texts
    // inside the same day set.
    TZXDaySet* tenth = daySetOf(10);
    EXPECT_EQ(schedule.nameOf(tenth->ZXTimeData), QStringLiteral("訪問A"));
    EXPECT_EQ(tenth->DetailText, QStringLiteral("訪問A"));
    EXPECT_EQ(calender.PageTextOf(tenth->ZXTimeData), QStringLiteral("1/3"));
    // Three presses on three records go to the second, the third and back round to the first.
    for (const char* expected : {"2/3", "3/3", "1/3"}) {
        pressPageBox(10);
        EXPECT_EQ(calender.PageTextOf(tenth->ZXTimeData), QString::fromLatin1(expected));
        // The detail text comes from the handler, so its match with the new record shows that a
        // page turn calls the handler again.
        EXPECT_EQ(tenth->DetailText, schedule.nameOf(tenth->ZXTimeData));
    }

    // The hand shows over a page box with pages to turn, and only there.
    const auto cursorAt = [&](const QPoint& at) {
        // A move with no button held, at a viewport position. sendEvent delivers it before
        // returning, so the cursor can be read straight afterwards.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), calender.Grid().viewport()->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(calender.Grid().viewport(), &move);
        return calender.Grid().viewport()->cursor().shape();
    };
    EXPECT_EQ(cursorAt(calender.PageRectOf(cellOf(10).x(), cellOf(10).y()).center()), Qt::PointingHandCursor);
    // The 15th has two records, but one is hidden; with a single page left there is nothing to
    // turn and the arrow stays.
    EXPECT_EQ(cursorAt(calender.PageRectOf(cellOf(15).x(), cellOf(15).y()).center()), Qt::ArrowCursor);
    // Five pixels up and left of the box is outside it, so the cursor has to change back from the
    // hand.
    EXPECT_EQ(cursorAt(calender.PageRectOf(cellOf(10).x(), cellOf(10).y()).topLeft() - QPoint(5, 5)),
              Qt::ArrowCursor);

    TZXDaySet* fifteenth = daySetOf(15);
    EXPECT_EQ(schedule.nameOf(fifteenth->ZXTimeData), QStringLiteral("通院"));
    EXPECT_EQ(calender.CountOf(fifteenth->DateTime), 1) << "a hidden record is not counted";
    EXPECT_EQ(calender.PageTextOf(fifteenth->ZXTimeData), QString()) << "one record shows no page text";
    // With one visible record the press must leave it in place and must not turn to the hidden
    // one.
    pressPageBox(15);
    EXPECT_EQ(schedule.nameOf(fifteenth->ZXTimeData), QStringLiteral("通院"));

    EXPECT_EQ(daySetOf(11)->ZXTimeData, nullptr);
    EXPECT_EQ(daySetOf(20)->BackGroundText, QStringLiteral("休"));
    EXPECT_EQ(calender.Grid().Grid().GetHintCell(cellOf(10).x(), cellOf(10).y()), QString());

    const QImage picture = ui::grabImage(calender);
    EXPECT_FALSE(picture.isNull());
    if (qEnvironmentVariableIsSet("TESSIVANE_SCREENSHOT_DIR"))
        picture.save(QDir(qEnvironmentVariable("TESSIVANE_SCREENSHOT_DIR")).filePath(QStringLiteral("calender.png")));
}

// The assigned month date outranks a month set directly: after August 2020 is set, the calendar
// still reports April 2019, given as the first of the month, while the selection stays on the
// 30th.
TEST_F(CalenderTest, TheLinkedMonthDateDecidesTheMonthShown)
{
    showMonth(2019, 4, 30);
    calender.SetZXSelMonth(encodeDate(2020, 8, 1));
    EXPECT_EQ(calender.ZXSelMonth(), encodeDate(2019, 4, 1));
    EXPECT_EQ(calender.CurrentCell(), cellOf(30));

    // Hooked up after the load, so only calls caused by the move are counted. The check asks for
    // at least one and leaves the exact number open.
    int refreshed = 0;
    calender.OnZXDaySet = [&](TZXStringDataGrid&, rtl::TDateTime, int, TZXWeekDay, int, int, TZXTimeData*, QString&,
                              QString&, QString&, QString&, QString&) { ++refreshed; };
    calender.MoveToDate(encodeDate(2019, 4, 3));
    EXPECT_EQ(calender.CurrentCell(), cellOf(3));
    EXPECT_GE(refreshed, 1);
}

TEST_F(CalenderTest, OnlyTheButtonsAskedForAreShown)
{
    // QWidget::isVisible is true only when the widget and its ancestors are shown, so without this
    // the first two checks would fail.
    calender.show();
    EXPECT_TRUE(calender.Button(cbNew)->isVisible());
    EXPECT_TRUE(calender.Button(cbDel)->isVisible());
    calender.SetZXCalenderButtons({cbDel});
    EXPECT_FALSE(calender.Button(cbNew)->isVisible());
    EXPECT_TRUE(calender.Button(cbDel)->isVisible());
    calender.SetZXButtonAlign(baBottom);
    EXPECT_GT(calender.Button(cbDel)->y(), calender.Grid().geometry().bottom()) << "below the calendar";
    // Moving the buttons must not bring back those left out of the set.
    EXPECT_FALSE(calender.Button(cbUpd)->isVisible());
}

TEST_F(CalenderTest, NewAndDeleteChangeTheListAndTheCell)
{
    schedule.add(QStringLiteral("一"), encodeDate(2024, 1, 10));
    schedule.add(QStringLiteral("二"), encodeDate(2024, 1, 10));
    showMonth(2024, 1, 10);

    // Delete one of two: the cell shows the other.
    messages.queueAnswer(ui::MessageAnswer::Yes);
    calender.Button(cbDel)->click();
    EXPECT_EQ(schedule.list.Count(), 1);
    // The selection is still on the 10th, whose first record is gone, so the cell moves on to the
    // remaining one without a reload by the test.
    EXPECT_EQ(schedule.nameOf(daySetOf(10)->ZXTimeData), QStringLiteral("二"));
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("削除しますか？"));

    // No: nothing changes.
    messages.queueAnswer(ui::MessageAnswer::No);
    calender.Button(cbDel)->click();
    EXPECT_EQ(schedule.list.Count(), 1);

    // Delete the only one: the cell shows none.
    messages.queueAnswer(ui::MessageAnswer::Yes);
    calender.Button(cbDel)->click();
    EXPECT_EQ(schedule.list.Count(), 0);
    EXPECT_EQ(daySetOf(10)->ZXTimeData, nullptr);
    // The message count is taken first so that the silent check can be told from the one below,
    // which returns the same false but also shows a message built from the caption.
    const std::size_t shown = messages.messages().size();
    EXPECT_FALSE(calender.CheckNull(true));
    EXPECT_EQ(messages.messages().size(), shown) << "a silent check says nothing";
    calender.ZXCaption = QStringLiteral("訪問予定");
    EXPECT_FALSE(calender.CheckNull(false));
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("'訪問予定' の選択は必須です。"));

    // New without an edit form: an empty record for the current day at once.
    int after = 0;
    calender.OnZXBtnClickAfter = [&](TZXButton&, TZXCalenderButton kind, TZXTimeData*, TZXShowParam&, bool& changed) {
        EXPECT_EQ(kind, cbNew);
        EXPECT_TRUE(changed);
        ++after;
    };
    // The deletions left the 10th selected, so the new record gets that date. The handler sees the
    // change flag already set.
    calender.Button(cbNew)->click();
    ASSERT_EQ(schedule.list.Count(), 1);
    EXPECT_EQ(schedule.list.TimeData(0)->EntryDate(), encodeDate(2024, 1, 10));
    EXPECT_EQ(daySetOf(10)->ZXTimeData, schedule.list.TimeData(0));
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(calender.CheckNull(true));
}


// The form the buttons open; the test plays the person through the modal service.
class TfrmVisitEdit : public TfrmZXBase {
public:
    TfrmVisitEdit() { setObjectName(QStringLiteral("frmVisitEdit")); }
};

// Adds an edit form to the fixture. Each opening notes the show mode and the size of the list the
// form was given, and each finished button action notes its kind and whether it changed anything,
// so a test can compare whole sequences.
class CalenderFormTest : public CalenderTest {
protected:
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    std::vector<quint8> modes;
    std::vector<int> listSizes;
    std::vector<std::pair<TZXCalenderButton, bool>> after;
    // Zero leaves the record's date alone. The value is read when the form is shown and not when
    // the answer is queued, and it stays in force until a test sets it again.
    rtl::TDateTime moveTo = 0;

    void SetUp() override
    {
        // The base class must run first for the widget's size. The assignment is repeated here
        // instead of using showMonth, which has no way to pass the form factory.
        CalenderTest::SetUp();
        schedule.add(QStringLiteral("一"), encodeDate(2024, 1, 10));
        schedule.add(QStringLiteral("二"), encodeDate(2024, 1, 10));
        calender.OnZXBtnClickAfter = [this](TZXButton&, TZXCalenderButton kind, TZXTimeData*, TZXShowParam&, bool& changed) {
            after.emplace_back(kind, changed);
        };
        month.SetDate(encodeDate(2024, 1, 10));
        // The factory hands over ownership of the form it makes. The return type has to be the
        // base pointer, so the derived one is converted explicitly.
        calender.ZXAssign(&month, &schedule.list, [this] {
            auto form = std::make_unique<TfrmVisitEdit>();
            return std::unique_ptr<TfrmZXBase>(std::move(form));
        });
        calender.ZXLoadFromClass();
    }
    // What the shown form was given, read when the modal service ends it.
    void answer(int result)
    {
        modal.queueAction([this, result](ui::Form& form) {
            // The cast is unchecked and holds because the factory above makes no other kind of
            // form.
            auto& edit = static_cast<TfrmVisitEdit&>(form);
            modes.push_back(edit.ZXShowParam->ShowMode);
            listSizes.push_back(edit.ZXShowParam->RecordList->Count());
            // The person moves the record to another day when asked to.
            if (moveTo != 0)
                zx::zx_cast<TZXTimeData>(edit.ZXTarget)->ZXTimePattern()->BaseDate()->SetDate(moveTo);
            // Comes after the edit, as a person would change the record first and then close the
            // form.
            form.setModalResult(result);
        });
    }
    QString shownOn(int day) const { return schedule.nameOf(daySetOf(day)->ZXTimeData); }
};

TEST_F(CalenderFormTest, EditMovesTheRecordToItsNewDayAndTheCellShowsTheNext)
{
    ASSERT_EQ(shownOn(10), QStringLiteral("一"));
    moveTo = encodeDate(2024, 1, 12);
    answer(ui::mrOk);
    calender.Button(cbUpd)->click();
    EXPECT_EQ(modes, std::vector<quint8>({2}));
    EXPECT_EQ(listSizes, std::vector<int>({1})) << "the form's list leaves the edited record out";
    EXPECT_EQ(schedule.list.Count(), 2);
    // The first record now lies on the 12th, so the 10th shows its second one.
    EXPECT_EQ(shownOn(10), QStringLiteral("二"));
    // Names go by address, so this shows that the edit was written into the original record, still
    // at index 0, and that no new object replaced it.
    EXPECT_EQ(schedule.nameOf(schedule.list.TimeData(0)), QStringLiteral("一"));
    EXPECT_EQ(schedule.list.TimeData(0)->EntryDate(), encodeDate(2024, 1, 12));
    EXPECT_EQ(after, (std::vector<std::pair<TZXCalenderButton, bool>>{{cbUpd, true}}));

    // Cancelled: the record stays as it was, the after-event says unchanged.
    moveTo = encodeDate(2024, 1, 20);
    answer(ui::mrCancel);
    calender.Button(cbUpd)->click();
    EXPECT_EQ(shownOn(10), QStringLiteral("二"));
    // The form did set the 20th on its target before cancelling. That the list still holds the
    // 10th shows that the form edits a working copy.
    EXPECT_EQ(schedule.list.TimeData(1)->EntryDate(), encodeDate(2024, 1, 10));
    EXPECT_EQ(after.back(), std::make_pair(cbUpd, false));
}

TEST_F(CalenderFormTest, CopyAddsANewRecordAndKeepsTheOriginal)
{
    moveTo = encodeDate(2024, 1, 11);
    answer(ui::mrOk);
    calender.Button(cbCopy)->click();
    EXPECT_EQ(modes, std::vector<quint8>({3}));
    EXPECT_EQ(listSizes, std::vector<int>({2})) << "the copied record stays in the form's list";
    // The copy goes to the end of the list, so indexes 0 and 1 are still the originals with their
    // old date, and index 2 is the new record with the date set in the form.
    ASSERT_EQ(schedule.list.Count(), 3);
    EXPECT_EQ(schedule.list.TimeData(0)->EntryDate(), encodeDate(2024, 1, 10));
    EXPECT_EQ(schedule.list.TimeData(1)->EntryDate(), encodeDate(2024, 1, 10));
    TZXTimeData* copy = schedule.list.TimeData(2);
    EXPECT_EQ(copy->EntryDate(), encodeDate(2024, 1, 11));
    EXPECT_EQ(copy->DataStatus(), dsNewData);
    EXPECT_EQ(after, (std::vector<std::pair<TZXCalenderButton, bool>>{{cbCopy, true}}));

    // Cancelled: nothing is added.
    answer(ui::mrCancel);
    // The move to the 11th is still in force here, so the cancelled copy was changed as well
    // before it was dropped.
    calender.Button(cbCopy)->click();
    EXPECT_EQ(schedule.list.Count(), 3);
    EXPECT_EQ(after.back(), std::make_pair(cbCopy, false));
}

// Show mode 2 is expected on the 10th, which has a record, and mode 1 on the empty 15th. No move
// date is set, so the new record must take its day from the selected cell.
TEST_F(CalenderFormTest, ADoubleClickEditsTheRecordOrAddsOneOnAnEmptyDay)
{
    answer(ui::mrOk);
    calender.DoubleClickCell();
    EXPECT_EQ(modes, std::vector<quint8>({2}));

    calender.SelectDate(encodeDate(2024, 1, 15));
    answer(ui::mrOk);
    calender.DoubleClickCell();
    EXPECT_EQ(modes, std::vector<quint8>({2, 1}));
    ASSERT_EQ(schedule.list.Count(), 3);
    EXPECT_EQ(daySetOf(15)->ZXTimeData, schedule.list.TimeData(2));

    // Without the edit button a record's double-click does nothing; a screen's
    // handler can stop every double-click.
    calender.SetZXCalenderButtons({cbNew, cbDel});
    calender.SelectDate(encodeDate(2024, 1, 10));
    calender.DoubleClickCell();
    // The edit button is put back so that only the handler's cancel can stop the next
    // double-click.
    calender.SetZXCalenderButtons({cbNew, cbUpd, cbCopy, cbDel});
    calender.OnZXGridDblClick = [](TZXStringDataGrid&, bool& cancel) { cancel = true; };
    calender.DoubleClickCell();
    // Two forms in all, the ones from the first two double-clicks; no answer was queued for the
    // later ones.
    EXPECT_EQ(modal.shownForms().size(), 2u);
}

// Differs from the New button, which without a form adds a record at once.
TEST_F(CalenderTest, WithoutAnEditFormADoubleClickDoesNothing)
{
    schedule.add(QStringLiteral("一"), encodeDate(2024, 1, 10));
    showMonth(2024, 1, 10);
    calender.DoubleClickCell();
    EXPECT_EQ(schedule.list.Count(), 1);
}

} // namespace

// ---- the buttons' database work ------------------------------------------------


// A visit stored as one row per day: saving replaces the day's row.
class TCalenderVisit : public TZXTimeData {
    ZX_CLASS(TCalenderVisit)
public:
    explicit TCalenderVisit(TObject* AOwner = nullptr) : TZXTimeData(AOwner) {}

    // Always two statements, and no transaction of its own: the tests below count on both, failing
    // each in turn and expecting the caller to undo the first when the second fails. The first
    // save of a day simply deletes no row. The day is the record's current one, so after a move
    // the row of the old day is left alone.
    bool SaveToDB() override
    {
        db::Query remove(*gFuncParam->clDatabase);
        remove.setSql(QStringLiteral("delete from VISIT_DAYS where DAY_NO = :DAY_NO"));
        remove.parameter(QStringLiteral("DAY_NO")).setInteger(dayNumber());
        remove.execute();
        db::Query insert(*gFuncParam->clDatabase);
        insert.setSql(QStringLiteral("insert into VISIT_DAYS (DAY_NO, NOTE) values (:DAY_NO, :NOTE)"));
        insert.parameter(QStringLiteral("DAY_NO")).setInteger(dayNumber());
        insert.parameter(QStringLiteral("NOTE")).setText(QStringLiteral("訪問"));
        insert.execute();
        return true;
    }
    // True only when exactly one row went; a day without a row gives false.
    bool DeleteDB() override
    {
        db::Query remove(*gFuncParam->clDatabase);
        remove.setSql(QStringLiteral("delete from VISIT_DAYS where DAY_NO = :DAY_NO"));
        remove.parameter(QStringLiteral("DAY_NO")).setInteger(dayNumber());
        return remove.execute() == 1;
    }

private:
    // The date as a number of the form year, month, day: 10 January 2024 becomes 20240110, which
    // fits the eight digits of DAY_NO.
    int dayNumber() const { return rtl::toDayKey(EntryDate()); }
};

ZX_REGISTER_CLASS(TCalenderVisit, TZXTimeData)

namespace {

class CalenderDatabaseTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        // Made before anything else, as it supplies the database. When the engine is not available
        // the skip leaves SetUp here, and the test body is not run.
        host = std::make_unique<testhost::TestHost>(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        host->run(QStringLiteral("create table VISIT_DAYS (DAY_NO number(8) not null, NOTE varchar2(20))"));
        // The list is told its record class, so the records the New button adds are visits with
        // the database methods above.
        list = std::make_unique<TZXTimeList>(nullptr, TZXDataClass::Of<TCalenderVisit>());
        month.SetDate(encodeDate(2024, 1, 10));
        calender.ZXAssign(&month, list.get());
        // Switches on saving and deleting in the database for the buttons.
        calender.ZXGridTypes = {TZXCalender::gtDBSave, TZXCalender::gtDBDelete};
        calender.ZXLoadFromClass();
    }
    int rows() { return host->scalar(QStringLiteral("select count(*) from VISIT_DAYS")).toInt(); }

    // Members are destroyed in reverse order, so the calendar goes first, then the date and the
    // list it was given, and the host last.
    std::unique_ptr<testhost::TestHost> host;
    std::unique_ptr<TZXTimeList> list;
    TZXDate month;
    TZXCalender calender;
};

TEST_P(CalenderDatabaseTest, NewAndDeleteWriteInTransactionsOfTheirOwn)
{
    int changes = 0;
    calender.OnZXBtnClickAfter = [&](TZXButton&, TZXCalenderButton, TZXTimeData*, TZXShowParam&, bool& changed) {
        changes += changed ? 1 : 0;
    };
    // The action is run again after each injected failure, so it compares with a count taken at
    // the start of each run. A run counts as successful only if the after-event reported a change.
    const int failures = db::testing::expectAtomic(host->database(), [&] {
        const int before = changes;
        calender.Button(cbNew)->click();
        return changes > before;
    });
    EXPECT_EQ(failures, 2) << "the save's two statements each failed once";
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(host->scalar(QStringLiteral("select DAY_NO from VISIT_DAYS")), QStringLiteral("20240110"));

    // Deleting asks with No as the default and removes the row.
    host->messages().queueAnswer(ui::MessageAnswer::No);
    calender.Button(cbDel)->click();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(host->messages().lastMessage().defaultAnswer, ui::MessageAnswer::No);
    const int recordsBefore = list->Count();
    host->messages().queueAnswer(ui::MessageAnswer::Yes);
    {
        // Fails the first statement, the only one a deletion has. The block ends the fault's scope
        // before the next click, which must succeed.
        db::testing::FaultInjector fault(host->database(), 1);
        calender.Button(cbDel)->click();
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_EQ(rows(), 1) << "a failed delete changes nothing";
    EXPECT_EQ(list->Count(), recordsBefore) << "and keeps the record";
    host->messages().queueAnswer(ui::MessageAnswer::Yes);
    calender.Button(cbDel)->click();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(list->Count(), recordsBefore - 1);
    EXPECT_FALSE(host->database().inTransaction());
}

TEST_P(CalenderDatabaseTest, AFailedEditSaveLeavesTheRecordAndItsRow)
{
    calender.Button(cbNew)->click();
    ASSERT_EQ(rows(), 1);
    TZXTimeData* record = list->TimeData(0);
    // Stands in for an edit form by moving the working record. It is set after the New click, so
    // the record is first saved on the 10th.
    calender.OnZXBtnClickBefore = [](TZXButton&, TZXCalenderButton, TZXTimeData* working, TZXShowParam&, bool&) {
        working->ZXTimePattern()->BaseDate()->SetDate(encodeDate(2024, 1, 11));
    };
    {
        // The second statement is the insert, so the failure comes when the delete has already
        // run.
        db::testing::FaultInjector fault(host->database(), 2);
        calender.Button(cbUpd)->click();
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_EQ(record->EntryDate(), encodeDate(2024, 1, 10)) << "the record keeps its day";
    EXPECT_EQ(host->scalar(QStringLiteral("select DAY_NO from VISIT_DAYS")), QStringLiteral("20240110"));
    EXPECT_FALSE(host->database().inTransaction());

    // The same edit without the fault. It reaches the record through the pointer taken earlier,
    // since an edit keeps the object.
    calender.Button(cbUpd)->click();
    EXPECT_EQ(record->EntryDate(), encodeDate(2024, 1, 11));
    // Saving on the 11th does not remove the row of the 10th, so the highest day is asked for to
    // find the new one.
    EXPECT_EQ(host->scalar(QStringLiteral("select max(DAY_NO) from VISIT_DAYS")), QStringLiteral("20240111"));
}

// Runs each database test once for every engine in the list, with the engine in the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, CalenderDatabaseTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
