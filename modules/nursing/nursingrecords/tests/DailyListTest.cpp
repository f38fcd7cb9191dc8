// The daily visit list driven offscreen as a person would: opened from the module file,
// the calendar's per-day counts, a day's rows with their marks, times and durations, the
// start-time order with planned times, a keyboard move, the month change and a click on
// the same day, and what new, update and copy hand over to the entry screen.

#include "modules/nursing/nursingrecords/KangoKiroku2Entry.h"
#include "modules/nursing/nursingrecords/nursingrecordsD05.h"

#include "modules/nursing/records/ZLKangoKiroku2View.h"
#include "modules/nursing/records/tests/RecordsFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXCalender.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/ModuleFileChecks.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserRange.h"

#include "platform/os/SharedLibrary.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace recordstest;

// Only the path is set here; the folder is made by the test that saves a picture into it.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/nrec65"));

// What the entry screen was given.
struct THandOver {
    // Stays false when no entry screen opened, so tests assert it before reading the other
    // members, which then still hold their defaults.
    bool shown = false;
    QStringList strings;
    // Not owned. It is used for comparing identity, and is also null when the screen was given an
    // empty object list.
    const TObject* record = nullptr;
    QString recipient;
    // -1 means the entry screen came without a show parameter, or did not open.
    int mode = -1;
};

// Runs the daily list form against a real database, once for each engine. SetUp saves five visits
// of May 2024 and prepares the view's key and options; withScreen then opens the form on that view
// and runs the test's action while the form is modal. Buttons that open the entry screen start a
// second modal inside the first, which captureEntry must have prepared beforehand. The view lives
// as long as the test, so choices made in one screen are still in it when the same test opens
// another.
class DailyListTest : public zxtest::OnEngines<RecordsHost> {
protected:
    void SetUp() override
    {
        RecordsHost::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // code below would go on without a usable host.
        if (IsSkipped())
            return;
        // The list comes first and the entry screen second, the same positions 0 and 1 that the
        // module's own form table is expected to have.
        std::vector<TZXFormEntry> forms;
        forms.push_back(ZXForm<TfrmHomonKirokuMain, TZLKangoKiroku2View>());
        forms.push_back(ZXForm<TfrmKangoKiroku2, TZLKangoKiroku2Rireki>());
        runtime = std::make_unique<TZXModuleRuntime>(std::move(forms));
        zxtest::SetModuleRuntime(runtime.get());
        runtime->SetFuncParam(&host.context());
        // The 10th: an unplanned visit without a planned range from 9:00 to 19:00, a done
        // one planned 10:00-11:00 and done 10:30-10:30. The 3rd: a cancelled one. The
        // 17th: one planned at 8:00 (actual 12:00) and one planned at 10:00 done at 9:00.
        add(1, 10, "4", "", "", "0900", "1900");
        add(2, 10, "2", "1000", "1100", "1030", "1030", kRecipient2);
        add(3, 3, "3", "1000", "1100", "1000", "1100");
        add(4, 17, "1", "0800", "0900", "1200", "1300");
        add(5, 17, "2", "1000", "1100", "0900", "1000", kRecipient2);
        // The key is filled first and then widened: clearing the recipient lets the list show the
        // visits of both recipients. Reference day 10 becomes the day the screen opens on, "1"
        // starts the calendar with its counts by status, and "2" is the order by start time.
        view.OpenKeyAssign(nullptr);
        keyOf(*view.ZXOpenKey(), QString(), 0);
        view.ZXOpenKey()->ZXRiyosyaID()->Clear();
        view.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 5, 1));
        view.CKijyunDate->SetDate(ymd(2024, 5, 10));
        view.CDispCalender->SetText(QStringLiteral("1"));
        view.COrder->SetText(QStringLiteral("2"));
    }

    void TearDown() override
    {
        // The registered pointer is withdrawn before the runtime is destroyed, so that nobody can
        // reach a dead runtime. The base goes last because the runtime was given the host's
        // context. After a skipped SetUp the runtime is still null, and resetting it does no harm.
        zxtest::SetModuleRuntime(nullptr);
        runtime.reset();
        RecordsHost::TearDown();
    }

    // Saves one visit on a day of May 2024. Times are four digits such as "0900", and an empty
    // string stands for no time. A failed save ends this helper but not the caller, which goes on
    // with the visit absent.
    void add(int eventID, int day, const char* status, const char* planFrom, const char* planTo, const char* from,
             const char* to, const QString& recipient = nursingtest::kRecipient)
    {
        auto r = record(eventID, ymd(2024, 5, day), QString::fromUtf8(status), recipient);
        // Emptied first, so that a visit added with empty planned times keeps no planned range
        // from record().
        r->HomonTimeRangeY->Clear();
        r->HomonTimeRangeY->FrTime()->SetTime(QString::fromUtf8(planFrom));
        r->HomonTimeRangeY->ToTime()->SetTime(QString::fromUtf8(planTo));
        r->HomonTimeRange->FrTime()->SetTime(QString::fromUtf8(from));
        r->HomonTimeRange->ToTime()->SetTime(QString::fromUtf8(to));
        ASSERT_TRUE(save(*r));
    }

    // Opens the list on the shared view and runs the action inside it. The action has to be queued
    // before showModal, which does not return until the form has a result. A failed ASSERT in the
    // action leaves just the action, so the form is still closed afterwards. Form and parameter
    // are locals, so nothing may keep a pointer to them.
    void withScreen(const std::function<void(TfrmHomonKirokuMain&)>& action, const QStringList& strings = {})
    {
        TZXShowParam param;
        param.ParamStrings = strings;
        TfrmHomonKirokuMain form;
        form.ZXTarget = &view;
        form.ZXShowParam = &param;
        modal.queueAction([&](ui::Form&) {
            form.resize(1180, 760);
            action(form);
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // The cells of the list's rows, column by column, each row "a|b|c".
    static QStringList rows(TfrmHomonKirokuMain& form, std::initializer_list<int> cols)
    {
        QStringList listed;
        TZXStringDataGrid& grid = form.sdgRiyosyaList->Grid();
        for (int r = 1; r < grid.RowCount(); ++r) {
            // Row 0 holds the headings, and a row without a recipient's name is no visit. Skipping
            // it makes the size of the result the number of visits, 0 for an empty list.
            if (grid.Cells(2, r).isEmpty())
                continue;
            QStringList cells;
            for (int c : cols)
                cells << grid.Cells(c, r);
            listed << cells.join(QLatin1Char('|'));
        }
        return listed;
    }

    static QString names(TfrmHomonKirokuMain& form) { return rows(form, {2}).join(QLatin1Char(',')); }

    static void pressDay(TfrmHomonKirokuMain& form, int day)
    {
        // The cell is looked up in the month the calendar shows at that moment, so the same day
        // number means another date after a month change.
        const QPoint cell = form.sdgHomonSyukeiCalender->CellOfDay(day);
        form.sdgHomonSyukeiCalender->PressCell(cell.x(), cell.y(), QPoint(1, 1));
    }

    static QString dayText(TfrmHomonKirokuMain& form, int day)
    {
        const QPoint cell = form.sdgHomonSyukeiCalender->CellOfDay(day);
        const TZXDaySet* set = form.sdgHomonSyukeiCalender->DaySet(cell.x(), cell.y());
        // The fallback text keeps a missing cell apart from a day without visits, whose text is
        // empty.
        return set != nullptr ? set->DetailText : QStringLiteral("(no cell)");
    }

    static void chooseSort(TfrmHomonKirokuMain& form, const QString& caption)
    {
        QComboBox* combo = form.cboSort->GetComboBox();
        const int index = combo->findText(caption);
        ASSERT_GE(index, 0);
        combo->setCurrentIndex(index);
        // Qt sends activated for a user's choice but not for setCurrentIndex, so it is emitted by
        // hand to reach the form's handler.
        emit combo->activated(index);
    }

    // Call this before the click that opens the entry screen, since the click does not return
    // until that screen is closed. The hand-over is captured by reference and must outlive the
    // screen.
    void captureEntry(THandOver& AHandOver)
    {
        modal.queueAction([&AHandOver](ui::Form& entry) {
            auto& base = static_cast<TfrmZXBase&>(entry);
            AHandOver.shown = true;
            AHandOver.mode = base.ZXShowParam != nullptr ? base.ZXShowParam->ShowMode : -1;
            if (base.ZXShowParam != nullptr) {
                AHandOver.strings = base.ZXShowParam->ParamStrings;
                AHandOver.record = base.ZXShowParam->ParamObjects.empty() ? nullptr : base.ZXShowParam->ParamObjects.front();
            }
            // The recipient is read while the screen is open; with a target of another class it
            // stays empty.
            if (auto* history = zx::zx_cast<TZLKangoKiroku2Rireki>(base.ZXTarget))
                AHandOver.recipient = history->ZXOpenKey()->ZXRiyosyaID()->Text();
            entry.setModalResult(ui::mrCancel);
        });
    }

    std::unique_ptr<TZXModuleRuntime> runtime;
    TZLKangoKiroku2View view;
    ui::ScriptedModalService modal;
    // Declared after the service it refers to, so it is destroyed before it.
    ui::ScopedModalService modalScope{modal};
};

TEST_P(DailyListTest, TheDayListsItsVisitsWithMarksTimesAndDurations)
{
    withScreen([&](TfrmHomonKirokuMain& form) {
        EXPECT_EQ(form.sdgRiyosyaList->Grid().Cells(3, 0), QStringLiteral("給付\r\n区分"));
        // No time choice yet: planned times are shown.
        EXPECT_EQ(form.rgTimeKbn->ItemIndex(), -1);
        // The unplanned visit shows blank times and no duration although it lasted from 9:00 to
        // 19:00, because planned times are on view. The planned 10:00 to 11:00 gives 1:00.
        EXPECT_EQ(rows(form, {2, 3, 4, 5, 6, 8, 9}),
                  (QStringList{"山田 花子|介護||||外|看護 花子", "青木 太郎|介護|10:00|11:00|1:00|○|看護 花子"}));
        form.rgTimeKbn->SetItemIndex(1);
        // With actual times, 9:00 to 19:00 gives 10:00, while the visit that starts and ends at
        // 10:30 has a blank duration instead of 0:00.
        EXPECT_EQ(rows(form, {2, 4, 5, 6}), (QStringList{"山田 花子|09:00|19:00|10:00", "青木 太郎|10:30|10:30|"}));
        QDir().mkpath(kShots);
        EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/daily-list.png")));
    });
}

TEST_P(DailyListTest, TheCalendarCountsEachDayInTheChosenMode)
{
    // Inserted before the screen opens, so that the calendar's first load already finds the
    // holiday.
    host.run(QStringLiteral("insert into BASIC.休日マスタ (日付, 名称) values (to_date('2024/05/03','yyyy/mm/dd'), '憲法記念日')"));
    withScreen([&](TfrmHomonKirokuMain& form) {
        const auto holiday = [&form](int day) {
            const QPoint cell = form.sdgHomonSyukeiCalender->CellOfDay(day);
            return form.sdgHomonSyukeiCalender->DaySet(cell.x(), cell.y())->BackGroundText;
        };
        EXPECT_EQ(holiday(3), QStringLiteral("憲法記念日"));
        EXPECT_EQ(holiday(10), QString());
        EXPECT_TRUE(form.pnlBottom->isVisibleTo(&form)) << "standing alone, the bottom bar shows";
        // The done visit counts as planned and as done; the unplanned one counts under the last
        // heading alone.
        EXPECT_EQ(dayText(form, 10), QStringLiteral("予: 1\r\nキ: 0\r\n実: 1\r\n外: 1"));
        // A cancelled visit still counts as planned, next to its count as cancelled.
        EXPECT_EQ(dayText(form, 3), QStringLiteral("予: 1\r\nキ: 1\r\n実: 0\r\n外: 0"));
        EXPECT_EQ(dayText(form, 4), QString()) << "a day without visits";
        for (QRadioButton* button : form.ragDispCalender->findChildren<QRadioButton*>())
            if (button->text() == QStringLiteral("累計（予定）"))
                button->click();
        // Planned basis: the unplanned visit of the 10th counts nothing; each recipient is
        // a person on the first day visited.
        EXPECT_EQ(dayText(form, 10), QStringLiteral("日回:1\r\n日実:1\r\n累回:2\r\n累実:2"));
        // The lines are the day's visits, the day's new recipients, and both as running totals.
        // Planned visits are one on the 3rd, one on the 10th and two on the 17th, so the total
        // goes 1, 2, 4. Both recipients were met by the 10th, hence 0 new ones here and a total of
        // 2.
        EXPECT_EQ(dayText(form, 17), QStringLiteral("日回:2\r\n日実:0\r\n累回:4\r\n累実:2"));
    });
}

TEST_P(DailyListTest, TheStartOrderWithPlannedTimesListsByPlannedStartAndAKeyMoveKeepsTheActualOrder)
{
    withScreen([&](TfrmHomonKirokuMain& form) {
        pressDay(form, 17);
        // Actual starts are 9:00 and 12:00, planned ones 10:00 and 8:00 for the same two visits,
        // so the two orders are opposite and the names tell which one was used.
        EXPECT_EQ(names(form), QStringLiteral("青木 太郎,山田 花子")) << "no time choice: by the actual start";
        form.rgTimeKbn->SetItemIndex(0);
        EXPECT_EQ(names(form), QStringLiteral("山田 花子,青木 太郎")) << "planned times: by the planned start";
        EXPECT_EQ(form.cboSort->GetComboBox()->currentText(), QStringLiteral("開始時間"));
        // Sorting by planned start is not stored as an order of its own: the view still holds the
        // code for start time.
        EXPECT_EQ(view.COrder->Text(), QStringLiteral("2"));

        // A week up with the arrow key and back: the list follows the day, by actual start.
        form.sdgHomonSyukeiCalender->Grid().setFocus();
        // One row of the calendar is a week, so the key moves from the 17th to the 10th.
        QTest::keyClick(&form.sdgHomonSyukeiCalender->Grid(), Qt::Key_Up);
        EXPECT_EQ(form.KijyunDate(), ymd(2024, 5, 10));
        QTest::keyClick(&form.sdgHomonSyukeiCalender->Grid(), Qt::Key_Down);
        EXPECT_EQ(form.KijyunDate(), ymd(2024, 5, 17));
        // The time choice is still on planned times, yet the reload after a key move sorts by
        // actual start.
        EXPECT_EQ(names(form), QStringLiteral("青木 太郎,山田 花子"));

        chooseSort(form, QStringLiteral("フリガナ"));
        EXPECT_EQ(names(form), QStringLiteral("青木 太郎,山田 花子"));
    });
}

TEST_P(DailyListTest, AClickOnTheSameDayReloadsOnlyAfterAMonthChange)
{
    withScreen([&](TfrmHomonKirokuMain& form) {
        EXPECT_EQ(rows(form, {2}).size(), 2);
        // Saved behind the open screen, so the list can show this third visit only by reading the
        // day again.
        add(6, 10, "2", "1400", "1500", "1400", "1500");
        pressDay(form, 10);
        EXPECT_EQ(rows(form, {2}).size(), 2) << "the day handled last is not read again";
        // Runs the month handler directly with the month unchanged. That is enough to make the
        // next press on the 10th read the day again.
        form.cboNengetuZXChange();
        pressDay(form, 10);
        EXPECT_EQ(rows(form, {2}).size(), 3);
    });
}

TEST_P(DailyListTest, NewUpdateAndCopyHandTheDayTheRecordOrTheRecipientOver)
{
    withScreen([&](TfrmHomonKirokuMain& form) {
        THandOver fresh;
        captureEntry(fresh);
        form.spbAddYoteiGai->click();
        ASSERT_TRUE(fresh.shown);
        EXPECT_EQ(fresh.mode, 2);
        // The first string is the reference day. The last one is "1" for a new visit, whereas
        // update and copy leave that position empty.
        EXPECT_EQ(fresh.strings, (QStringList{"2024/05/10", "1", "", "", "1"}));
        EXPECT_EQ(fresh.record, nullptr);
        EXPECT_EQ(fresh.recipient, QString());

        form.sdgRiyosyaList->SetZXSelClass(0, view.FindKiroku2(1, ymd(2024, 5, 10), 2));
        TObject* selected = form.sdgRiyosyaList->GetZXSelClass();
        ASSERT_NE(selected, nullptr);
        THandOver update;
        captureEntry(update);
        form.spbEdit->click();
        ASSERT_TRUE(update.shown);
        // value(4) also gives an empty string for a shorter list, so either form of hand-over
        // passes.
        EXPECT_EQ(update.strings.value(4), QString());
        // Update passes the very object selected in the list, not a duplicate of it.
        EXPECT_EQ(update.record, selected);
        EXPECT_EQ(update.recipient.left(10), kRecipient2);
        // The record is selected again after the entry screen.
        ASSERT_NE(form.sdgRiyosyaList->GetZXSelClass(), nullptr);
        // Checked by event number and not against the earlier pointer, which a reload of the list
        // need not keep.
        EXPECT_EQ(zx::zx_cast<TZLKangoKiroku2>(form.sdgRiyosyaList->GetZXSelClass())->ZXOpenKey()->ZXEventID()->Number(), 2);

        THandOver copy;
        captureEntry(copy);
        form.spbCopy->click();
        ASSERT_TRUE(copy.shown);
        // Copy hands over the recipient without the source record, so the entry screen does not
        // get the existing visit to edit.
        EXPECT_EQ(copy.record, nullptr);
        EXPECT_EQ(copy.recipient.left(10), kRecipient2);
        EXPECT_EQ(copy.strings.value(4), QString());
    });
}

TEST_P(DailyListTest, TheProjectChoiceListsTheUsersNursingProjectsAndReloadsOnAChoice)
{
    // The user is in charge of group 1's nursing project 2 and home-help project 5, and
    // of group 3's nursing project 4.
    TTessivaneAppEx menu;
    const struct {
        int group;
        const char* groupName;
        int project;
        const char* projectName;
        int type;
    } projects[] = {{1, "本部", 2, "訪問看護", 70}, {1, "本部", 5, "訪問介護", 60}, {3, "第二", 4, "第二ステーション", 70}};
    auto user = std::make_unique<TZXUser>();
    for (const auto& p : projects) {
        // Group 1 occurs twice in the table: its second row finds the group made by the first and
        // adds a project to it.
        TZXUnyoGroup* group = menu.UnyoGroupCtrl()->FindUnyoGroup(p.group);
        if (group == nullptr) {
            group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
            group->UnyoGroupID()->SetNumber(p.group);
            group->UnyoGroupName()->SetText(QString::fromUtf8(p.groupName));
        }
        auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(p.project);
        project->UnyoProjectName()->SetText(QString::fromUtf8(p.projectName));
        project->UnyoTypeID()->SetNumber(p.type);
        // The user is put in charge of all three projects, so the home-help one is missing from
        // the choice because of its type and not for want of a range.
        auto* range = static_cast<TZXTantoRange*>(user->TantoRangeList()->ZXAdd());
        range->UnyoGroupID()->SetNumber(p.group);
        range->UnyoProjectID()->SetNumber(p.project);
    }
    // The ranges have to be in place by now, as the move leaves the local pointer empty.
    menu.SetUser(std::move(user));
    TTessivaneAppEx* previous = host.context().clMenu;
    host.context().clMenu = &menu;
    withScreen([&](TfrmHomonKirokuMain& form) {
        QComboBox* combo = form.cboUnyoProject->GetComboBox();
        QStringList items;
        for (int index = 0; index < combo->count(); ++index)
            items << combo->itemText(index);
        EXPECT_EQ(items, (QStringList{"本部->訪問看護", "第二->第二ステーション"}));
        EXPECT_EQ(combo->currentText(), QStringLiteral("本部->訪問看護"));
        EXPECT_EQ(rows(form, {2}).size(), 2);

        combo->setCurrentIndex(1);
        emit combo->activated(1);
        // The choice is written into the view's key as group and project together, and the reload
        // then searches with that key.
        EXPECT_EQ(view.ZXOpenKey()->ZXUnyoGroupID()->Number(), 3);
        EXPECT_EQ(view.ZXOpenKey()->ZXUnyoProjectID()->Number(), 4);
        EXPECT_EQ(rows(form, {2}).size(), 0) << "no visits in that project";
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        EXPECT_EQ(rows(form, {2}).size(), 2);
    });
    // The menu is a local object, so the context must get its old pointer back before this
    // function ends.
    host.context().clMenu = previous;
}

TEST_P(DailyListTest, EmbeddedWithTheFirstStringOneTheBottomBarIsHidden)
{
    // isVisibleTo asks whether the bar would show along with its form, so the answer does not
    // depend on the form being on a display.
    withScreen([&](TfrmHomonKirokuMain& form) { EXPECT_FALSE(form.pnlBottom->isVisibleTo(&form)); }, {QStringLiteral("1")});
    withScreen([&](TfrmHomonKirokuMain& form) { EXPECT_TRUE(form.pnlBottom->isVisibleTo(&form)); }, {QStringLiteral("2")});
}

TEST_P(DailyListTest, TheHostStartsTheModuleOnItsDailyList)
{
    // The row of nulls expects no form at index 2, which fixes the end of the table as well as its
    // order.
    testhost::expectFormTable(QStringLiteral(NURSINGRECORDS_MODULE),
                              {{0, "TfrmHomonKirokuMain", "TZLKangoKiroku2View"},
                               {1, "TfrmKangoKiroku2", "TZLKangoKiroku2Rireki"},
                               {2, nullptr, nullptr}});
    EXPECT_EQ(testhost::mainFormOfStart(QStringLiteral(NURSINGRECORDS_MODULE), host.context(), modal, QStringLiteral("spbClose")),
              QStringLiteral("TfrmHomonKirokuMain"));
}

// The parameterised tests above run through this line, once per engine, with the engine's name in
// the test name.
INSTANTIATE_TEST_SUITE_P(Engines, DailyListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
