/*
 * Tests a progress bar that walks a list of objects and calls a handler for each, and the modal
 * dialog built around such bars. The handler steers the walk through its reference arguments: a
 * status to advance, hold or stop, and a child list to be walked by a second bar. The dialog tests
 * run once per database engine, and their handler writes one row per object, so a cancelled walk
 * can be checked against the caller's transaction. As Execute is modal, an action queued
 * beforehand runs the event loop until the dialog closes.
 */
#include "framework/forms/controls/ZXProgress.h"

#include "framework/core/ZXObject.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>

#include <memory>
#include <vector>

namespace {

// An object of a batch: just a number.
class Item : public TZXObject {
public:
    explicit Item(int number) : number(number) {}
    void Clear() override { number = 0; }
    void Assign(const TZXObject*) override {}
    int number;
};

// Owns the objects, while the run list gets plain pointers to them. The pointers stay valid as the
// vector grows, because each object is allocated on its own. Batch(3, 11) makes the numbers 11, 12
// and 13.
struct Batch {
    std::vector<std::unique_ptr<Item>> items;
    TZXRunList list;
    explicit Batch(int count, int first = 1)
    {
        for (int i = 0; i < count; ++i) {
            items.push_back(std::make_unique<Item>(first + i));
            list << items.back().get();
        }
    }
};

// Null gives 0, so an object without a parent shows up as "<0" in the recorded walks.
int numberOf(const TZXObject* object)
{
    return object ? static_cast<const Item*>(object)->number : 0;
}

// A bar with its labels, as a screen lays one out.
struct BarOnScreen {
    QWidget screen;
    TZXProgressBar bar{&screen};
    QLabel message{&screen};
    QLabel counter{&screen};
    QStringList countersSeen;
    BarOnScreen()
    {
        bar.ZXLabelMsg = &message;
        bar.ZXLabelProgress = &counter;
        // Records the counter before the first object is handled, so it is the first entry of
        // countersSeen in each run.
        bar.OnZXRunBefore = [this](TZXProgressBar&) { countersSeen << counter.text(); };
    }
};

TEST(ProgressBarTest, CountersFollowTheWalkAndTheStatus)
{
    struct Case {
        const char* what;
        TZXRunningStatus status;
        // Counted from 1, as positions are; this leaves 0 free to mean that no position stops.
        int stopAt;  // the position that answers stop; 0 for none
        QStringList counters;
        int calls;
        int position;
    };
    // Counters are seen before the walk, at each call and after the end. Within a call only
    // finished objects count, so the second call shows "1 / 3". The text ends at "3 / 3" even
    // after hold or stop, while the bar's value stays at 0 or 1.
    const std::vector<Case> cases{
        {"advance", rsAdvance, 0, {"0 / 3", "0 / 3", "1 / 3", "2 / 3", "3 / 3"}, 3, 3},
        {"hold", rsHold, 0, {"0 / 3", "0 / 3", "0 / 3", "0 / 3", "3 / 3"}, 3, 0},
        {"stop at the second", rsAdvance, 2, {"0 / 3", "0 / 3", "1 / 3", "3 / 3"}, 2, 1},
    };
    for (const Case& c : cases) {
        Batch batch(3);
        BarOnScreen onScreen;
        int calls = 0;
        bool after = false;
        onScreen.bar.OnZXRunning = [&](TZXProgressBar&, int level, const TZXRunList* list, TZXObject* parent,
                                       TZXObject* object, int position, const TZXRunList*&, QLabel*& message,
                                       TZXRunningStatus& status) {
            ++calls;
            onScreen.countersSeen << onScreen.counter.text();
            EXPECT_EQ(level, 1);
            EXPECT_EQ(list, &batch.list);
            EXPECT_EQ(parent, nullptr);
            // Batch numbers its objects from 1, so an object's number has to equal the position
            // reported for it.
            EXPECT_EQ(numberOf(object), position);
            message->setText(QStringLiteral("処理中 %1").arg(position));
            status = position == c.stopAt ? rsStop : c.status;
        };
        onScreen.bar.OnZXRunAfter = [&](TZXProgressBar&) { after = true; };
        onScreen.bar.SetRunList(&batch.list);
        // A stop asked for by the handler still counts as a completed run, so all three cases
        // return true.
        EXPECT_TRUE(onScreen.bar.Run()) << c.what;
        onScreen.countersSeen << onScreen.counter.text();
        EXPECT_EQ(onScreen.countersSeen, c.counters) << c.what;
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(onScreen.bar.value(), c.position) << c.what;
        EXPECT_TRUE(after) << c.what;
    }
}

TEST(ProgressBarTest, WithoutAListNothingIsWalked)
{
    TZXProgressBar bar;
    bool called = false;
    bar.OnZXRunBefore = [&](TZXProgressBar&) { called = true; };
    EXPECT_FALSE(bar.Run());
    EXPECT_FALSE(called);
}

TEST(ProgressBarTest, AChildListIsWalkedWholeBeforeTheNextParent)
{
    Batch parents(2);
    // Numbered from 11, so children cannot be mistaken for parents in the recorded walk.
    Batch children(3, 11);
    BarOnScreen main;
    BarOnScreen child;
    main.bar.ZXChildProgressBar = &child.bar;
    QStringList walk;
    // Both bars share this handler and are told apart by address. Only the main bar supplies a
    // child list. An entry such as "2:11<1" reads as level 2, object 11, parent 1.
    const TZXRunningEvent running = [&](TZXProgressBar& bar, int level, const TZXRunList*, TZXObject* parent,
                                        TZXObject* object, int, const TZXRunList*& childList, QLabel*&,
                                        TZXRunningStatus&) {
        walk << QStringLiteral("%1:%2<%3").arg(level).arg(numberOf(object)).arg(numberOf(parent));
        if (&bar == &main.bar)
            childList = &children.list;
    };
    main.bar.OnZXRunning = running;
    child.bar.OnZXRunning = running;
    main.bar.SetRunList(&parents.list);
    EXPECT_TRUE(main.bar.Run());
    EXPECT_EQ(walk, (QStringList{"1:1<0", "2:11<1", "2:12<1", "2:13<1", "1:2<0", "2:11<2", "2:12<2", "2:13<2"}));
    // The child bar runs once for each parent and is back at zero before the second run.
    EXPECT_EQ(child.countersSeen, (QStringList{"0 / 3", "0 / 3"}));
    EXPECT_EQ(child.counter.text(), QStringLiteral("3 / 3"));
    EXPECT_EQ(main.bar.value(), 2);
}

// Runs the event loop until the dialog closes itself, in place of a person
// watching it.
void waitForTheDialogToClose(ui::Form& form)
{
    // Ten seconds at most, so a dialog that never closes lets the test go on and fail instead of
    // hanging.
    const QDeadlineTimer deadline(10000);
    while (form.modalResult() == ui::mrNone && !deadline.hasExpired())
        ui::Application::processMessages();
}

class ProgressDialogTest : public db::testing::EngineTest {
protected:
    ui::ScriptedMessageService messages;
    // Each scoped object is declared after the service it installs, so it is withdrawn before that
    // service is destroyed.
    ui::ScopedMessageService scopedMessages{messages};
    ui::ScriptedModalService forms;
    ui::ScopedModalService scopedForms{forms};

    // A dialog whose work writes one row per object; at position cancelAt
    // the person presses cancel while the object is handled.
    bool runBatch(TZXProgressDialog& dialog, int cancelAt, int& handled)
    {
        // Lives until Execute returns, which covers the whole walk. The dialog holds only a
        // pointer to the list.
        Batch batch(5);
        dialog.SetRunList(&batch.list);
        dialog.OnZXRunning = [&](TZXProgressBar&, int, const TZXRunList*, TZXObject*, TZXObject* object, int position,
                                 const TZXRunList*&, QLabel*& message, TZXRunningStatus&) {
            // Uses the test's own connection, so the row belongs to whatever transaction the
            // caller has open.
            db::Query insert(database());
            insert.setSql(QStringLiteral("insert into WORK_DONE (NO) values (:NO)"));
            insert.parameter(QStringLiteral("NO")).setInteger(numberOf(object));
            insert.execute();
            message->setText(QStringLiteral("利用者 %1 を作成しています").arg(numberOf(object)));
            ++handled;
            if (position == 1) {
                const QImage picture = ui::grabImage(*dialog.Form());
                EXPECT_FALSE(picture.isNull());
                if (qEnvironmentVariableIsSet("TESSIVANE_SCREENSHOT_DIR"))
                    picture.save(QDir(qEnvironmentVariable("TESSIVANE_SCREENSHOT_DIR")).filePath(QStringLiteral("progress.png")));
            }
            // Queued, so the click arrives only after this handler has returned. The current
            // object is finished first: cancelling at 2 leaves two rows, not one.
            if (position == cancelAt)
                QMetaObject::invokeMethod(dialog.CancelButton(), "click", Qt::QueuedConnection);
        };
        // Has to be queued before Execute, which does not return until the dialog has closed.
        forms.queueAction([](ui::Form& form) { waitForTheDialogToClose(form); });
        return dialog.Execute();
    }

    int rows()
    {
        db::Query count(database());
        count.setSql(QStringLiteral("select count(*) as N from WORK_DONE"));
        count.open();
        return int(count.field(QStringLiteral("N")).asInteger());
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip in the base SetUp only leaves that function, so without this check the table
        // would be created on an engine that is not available.
        if (IsSkipped())
            return;
        db::Query create(database());
        create.setSql(QStringLiteral("create table WORK_DONE (NO number(5))"));
        create.execute();
    }
};

TEST_P(ProgressDialogTest, CancelledHalfWayTheCallersTransactionDecides)
{
    // The rollback pass comes first and leaves the table empty, so the commit pass can expect
    // exactly its own 2 rows.
    for (const bool keep : {false, true}) {
        database().startTransaction();
        TZXProgressDialog dialog;
        dialog.Title = QStringLiteral("一括作成");
        int handled = 0;
        EXPECT_FALSE(runBatch(dialog, 2, handled)) << "a cancelled walk reports it";
        EXPECT_EQ(handled, 2) << "the walk stops before the next object";
        EXPECT_EQ(forms.shownForms().back().caption, QStringLiteral("一括作成"));
        if (keep)
            database().commit();
        else
            database().rollback();
        EXPECT_EQ(rows(), keep ? 2 : 0);
    }
}

TEST_P(ProgressDialogTest, TheCancelQuestionCanLetTheWalkGoOn)
{
    for (const auto answer : {ui::MessageAnswer::No, ui::MessageAnswer::Yes}) {
        TZXProgressDialog dialog;
        dialog.ZXCancelMsg = true;
        // Queued before the run, because the question comes up in the middle of the walk. "No"
        // lets all 5 objects through, "Yes" stops after the third.
        messages.queueAnswer(answer);
        int handled = 0;
        const bool done = runBatch(dialog, 3, handled);
        EXPECT_EQ(done, answer == ui::MessageAnswer::No);
        EXPECT_EQ(handled, answer == ui::MessageAnswer::No ? 5 : 3);
        EXPECT_EQ(messages.lastMessage().text,
                  QStringLiteral("キャンセルしてもよろしいですか？\r\n処理を継続する場合は「いいえ」を押下してください"));
        // The one queued answer has been used, so the question really was asked.
        EXPECT_EQ(messages.pendingAnswers(), 0u);
    }
}

TEST_P(ProgressDialogTest, ADialogWithoutAListClosesWithTrue)
{
    TZXProgressDialog dialog;
    forms.queueAction([](ui::Form& form) { waitForTheDialogToClose(form); });
    EXPECT_TRUE(dialog.Execute());
    // The form exists only while Execute runs.
    EXPECT_EQ(dialog.Form(), nullptr);
}

TEST_P(ProgressDialogTest, TwoBarsWalkEachObjectsChildListBeforeTheNext)
{
    Batch parents(2);
    Batch children(3, 11);
    TZXProgressDialog dialog;
    // Adds the second bar, which walks the list that the handler supplies at level 1.
    dialog.ZXDouble = true;
    dialog.SetRunList(&parents.list);
    QStringList walk;
    dialog.OnZXRunning = [&](TZXProgressBar&, int level, const TZXRunList*, TZXObject* parent, TZXObject* object,
                             int, const TZXRunList*& childList, QLabel*&, TZXRunningStatus&) {
        walk << QStringLiteral("%1:%2<%3").arg(level).arg(numberOf(object)).arg(numberOf(parent));
        if (level == 1)
            childList = &children.list;
    };
    QStringList counters;
    dialog.OnZXRunAfter = [&](TZXProgressBar& bar) {
        counters << QStringLiteral("%1:%2").arg(bar.Level()).arg(bar.value());
    };
    forms.queueAction([](ui::Form& form) { waitForTheDialogToClose(form); });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(walk, (QStringList{"1:1<0", "2:11<1", "2:12<1", "2:13<1", "1:2<0", "2:11<2", "2:12<2", "2:13<2"}));
    // The child bar finishes once for each parent, at 3 each time, and the main bar ends last at
    // 2.
    EXPECT_EQ(counters, (QStringList{"2:3", "2:3", "1:2"}));
}

// Parameterised tests run only when instantiated. This runs each of them once for every engine
// listed.
INSTANTIATE_TEST_SUITE_P(Engines, ProgressDialogTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
