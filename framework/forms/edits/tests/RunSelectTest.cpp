// The processing-menu button: its menu, the commands that need checked rows, and the
// transactions around a command and around each row.

#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/host/tests/TestHost.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// A grid of five rows, some of them checked.
class TCheckedRows : public TZXRunSelectGrid {
public:
    // The grid owns its rows here and hands out plain pointers. The checked flags run parallel to
    // the rows by index, so both vectors must keep the same length.
    std::vector<std::unique_ptr<TZXCodeName>> rows;
    std::vector<bool> checked;
    // Collects the rows the control asks to redraw, in order, so that a test can count them.
    std::vector<TObject*> refreshed;
    // The rows get the codes 1 to 5 and start unchecked, so a test that needs checked rows has to
    // tick them itself.
    TCheckedRows()
    {
        for (int i = 1; i <= 5; ++i) {
            rows.push_back(std::make_unique<TZXCodeName>());
            rows.back()->Code()->SetText(QString::number(i));
            checked.push_back(false);
        }
    }
    int GetCheckCount(int) const override { return static_cast<int>(std::count(checked.begin(), checked.end(), true)); }
    // Returns the checked rows in grid order, which is the order in which a command walks them.
    QList<TObject*> GetCheckList(int) const override
    {
        QList<TObject*> list;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (checked[i])
                list.append(rows[i].get());
        return list;
    }
    void RefreshRow(TObject* AObject) override { refreshed.push_back(AObject); }
};

// Gives each separator a visible mark, so that merged or dropped ones show up when the lists are
// compared.
QStringList menuTexts(const QMenu& AMenu)
{
    QStringList texts;
    for (const QAction* action : AMenu.actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Six entries go in and four come out: the leading separator stays, the two in the middle become
// one and the last is dropped because no command follows it.
TEST(RunSelectTest, RunsOfSeparatorsShowAsOneAndNeverEndTheMenu)
{
    testhost::TestHost host;
    TZXRunSelectCtrl control;
    EXPECT_EQ(control.text(), QStringLiteral("処理メニュー"));
    for (const char* caption : {"-", "A", "-", "-", "B", "-"})
        control.AddItem(QString::fromLatin1(caption), QString::fromLatin1(caption), 0, 0, 0);
    ASSERT_TRUE(control.BuildMenu());
    EXPECT_EQ(menuTexts(*control.Menu()),
              (QStringList{QStringLiteral("|"), QStringLiteral("A"), QStringLiteral("|"), QStringLiteral("B")}));
}

// The 1 in the AddItem call marks a command that needs checked rows. The menu greys it while there
// are none, and running it by code is stopped too, with a message in place of the run.
TEST(RunSelectTest, ACommandNeedingCheckedRowsIsGreyedAndNotRunByCode)
{
    testhost::TestHost host;
    TCheckedRows grid;
    TZXRunSelectCtrl control;
    control.ZXOwnerMultiGrid = &grid;
    control.AddItem(QStringLiteral("P"), QStringLiteral("印刷"), 0, 1, 0);
    int runs = 0;
    control.OnZXRun = [&runs](QObject*, TZXRunSelectCodeName*, bool&) { ++runs; };
    control.BuildMenu();
    EXPECT_FALSE(control.Menu()->actions().at(0)->isEnabled());
    control.ZXRunByCode(QStringLiteral("P"));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("処理対象をチェックしてください"));

    grid.checked[1] = true;
    // Whether an entry is enabled is decided when the menu is built, so ticking a row needs a new
    // build before the entry can be triggered.
    control.BuildMenu();
    EXPECT_TRUE(control.Menu()->actions().at(0)->isEnabled());
    control.Menu()->actions().at(0)->trigger();
    EXPECT_EQ(runs, 1);
}

// The result is true unless a handler sets cancel. Having no handler therefore counts as success.
TEST(RunSelectTest, RunWithoutItsEventSucceedsAndACancelIsReported)
{
    testhost::TestHost host;
    TZXRunSelectCtrl control;
    control.AddItem(QStringLiteral("X"), QStringLiteral("実行"), 0, 0, 0);
    EXPECT_TRUE(control.ZXRun(QStringLiteral("X")));
    control.OnZXRun = [](QObject*, TZXRunSelectCodeName* command, bool& cancel) {
        // The null check lets the handler be called without a command. With the code missing,
        // cancel stays false and ZXRun returns true.
        cancel = command != nullptr && command->Code()->Text() == QLatin1String("X");
    };
    EXPECT_FALSE(control.ZXRun(QStringLiteral("X")));
    EXPECT_TRUE(control.ZXRun(QStringLiteral("missing")));
}

// Each row handled writes a line into DONE, so counting the lines after a run tells which
// transactions were kept and which were rolled back.
class RunSelectTransactionTest : public ::testing::Test {
protected:
    // All five rows start checked; a test that wants fewer replaces the flags.
    RunSelectTransactionTest()
    {
        host.run(QStringLiteral("create table DONE (CODE varchar2(5 char))"));
        control.ZXOwnerMultiGrid = &grid;
        for (std::size_t i = 0; i < grid.checked.size(); ++i)
            grid.checked[i] = true;
    }

    // The progress dialog is shown and watched until it closes itself, as a person
    // would leave it; its title is kept.
    void watchTheDialog()
    {
        // The action must be queued before the command starts, because it runs while the dialog is
        // open. One call serves one dialog, so a second run needs a second call.
        forms.queueAction([this](ui::Form& form) {
            dialogTitle = form.windowTitle();
            // The ten seconds end the wait if the dialog never closes. Handling events inside the
            // loop lets the dialog's work and queued calls go on while it is open.
            const QDeadlineTimer deadline(10000);
            while (form.modalResult() == ui::mrNone && !deadline.hasExpired())
                ui::Application::processMessages();
        });
    }
    // Writes one line for the row; stops at the row whose code is given.
    void writeRowsStoppingAt(const QString& AStopCode)
    {
        // The line is written before the stop is set, so the stopping row has something to lose.
        // Whether that line stays depends on the transaction mode of the command. The stop code is
        // captured by value because the handler outlives this call.
        control.OnZXRunning = [this, AStopCode](TZXProgressBar&, TZXRunSelectCodeName*, int, const TZXRunList*,
                                                TZXObject*, TZXObject* row, int, const TZXRunList*&, QLabel*&,
                                                TZXRunningStatus& status) {
            const QString code = static_cast<TZXCodeName*>(row)->Code()->Text();
            host.run(QStringLiteral("insert into DONE (CODE) values ('%1')").arg(code));
            if (code == AStopCode)
                status = rsStop;
        };
    }
    QString done() { return host.scalar(QStringLiteral("select count(*) from DONE")); }

    // The order matters: scopedForms refers to forms, which has to exist first, and control is
    // destroyed before the grid it points to.
    testhost::TestHost host;
    ui::ScriptedModalService forms;
    ui::ScopedModalService scopedForms{forms};
    QString dialogTitle;
    TCheckedRows grid;
    TZXRunSelectCtrl control;
};

// The last number, 2, asks for one transaction per row. Rows 1 and 2 are committed, row 3 writes
// its line and is rolled back by the stop, and rows 4 and 5 are never reached, which leaves two
// lines.
TEST_F(RunSelectTransactionTest, OneTransactionPerRowKeepsTheRowsBeforeTheStop)
{
    control.AddItem(QStringLiteral("R"), QStringLiteral("一括処理"), 1, 2, 2);
    writeRowsStoppingAt(QStringLiteral("3"));
    watchTheDialog();
    control.ZXRunByCode(QStringLiteral("R"));
    EXPECT_EQ(dialogTitle, QStringLiteral("[データ処理] 一括処理"));
    EXPECT_EQ(done(), QStringLiteral("2"));
    EXPECT_EQ(grid.refreshed.size(), 3u) << "the stopped row is drawn afresh too";
    EXPECT_FALSE(host.database().inTransaction());
}

// The last number, 1, puts the whole command into one transaction, and how the dialog closes
// decides its fate. A stop at row 3 keeps all three lines, including the one of the stopping row.
TEST_F(RunSelectTransactionTest, OneTransactionAroundTheCommandFollowsTheDialogsResult)
{
    control.AddItem(QStringLiteral("R"), QStringLiteral("一括処理"), 1, 2, 1);
    // A stop ends the walk; the dialog still closes with OK, so what was written stays.
    writeRowsStoppingAt(QStringLiteral("3"));
    watchTheDialog();
    control.ZXRunByCode(QStringLiteral("R"));
    EXPECT_EQ(done(), QStringLiteral("3"));

    // Cancelled by the person half way: nothing of the run stays.
    control.OnZXRunning = [this](TZXProgressBar&, TZXRunSelectCodeName*, int, const TZXRunList*, TZXObject*,
                                 TZXObject* row, int position, const TZXRunList*&, QLabel*& message,
                                 TZXRunningStatus&) {
        host.run(QStringLiteral("insert into DONE (CODE) values ('%1')").arg(static_cast<TZXCodeName*>(row)->Code()->Text()));
        if (message != nullptr)
            message->setText(QStringLiteral("%1 件目").arg(position));
        if (position == 2)
            QMetaObject::invokeMethod(
                &control, [this] { control.ProgressDialog()->CancelClick(); }, Qt::QueuedConnection);
    };
    watchTheDialog();
    control.ZXRunByCode(QStringLiteral("R"));
    // The count is still the 3 of the first run: every line of the cancelled run has been rolled
    // back.
    EXPECT_EQ(done(), QStringLiteral("3"));
    EXPECT_FALSE(host.database().inTransaction());
}

// Row 1 is committed before row 2 writes its line and throws. That line is rolled back, the
// exception still reaches the caller of ZXRunByCode, and the single line of row 1 remains.
TEST_F(RunSelectTransactionTest, ARowThatThrowsLeavesNothingOfItsTransaction)
{
    control.AddItem(QStringLiteral("R"), QStringLiteral("一括処理"), 1, 0, 2);
    control.OnZXRunning = [this](TZXProgressBar&, TZXRunSelectCodeName*, int, const TZXRunList*, TZXObject*,
                                 TZXObject* row, int, const TZXRunList*&, QLabel*&, TZXRunningStatus&) {
        host.run(QStringLiteral("insert into DONE (CODE) values ('x')"));
        if (static_cast<TZXCodeName*>(row)->Code()->Text() == QLatin1String("2"))
            throw std::runtime_error("row failed");
    };
    watchTheDialog();
    EXPECT_THROW(control.ZXRunByCode(QStringLiteral("R")), std::runtime_error);
    EXPECT_EQ(done(), QStringLiteral("1"));
    EXPECT_FALSE(host.database().inTransaction());
}


// Two handlers can prepare or refuse a command: one before the menu or a run by code, the other
// just before the run. Both get the dialog the control itself holds, so settings made there carry
// over into the run.
TEST_F(RunSelectTransactionTest, TheScreenSetsUpTheDialogBeforeTheMenuAndBeforeTheRun)
{
    control.AddItem(QStringLiteral("R"), QStringLiteral("一括処理"), 1, 0, 0);
    std::vector<TZXProgressDialog*> seen;
    bool cancelClick = true;
    // The flags are captured by reference, so the test can let each stage through later without
    // setting new handlers.
    control.OnZXClickBefore = [&](TZXRunSelectCtrl* sender, TZXProgressDialog* dialog, bool& cancel) {
        EXPECT_EQ(sender, &control);
        seen.push_back(dialog);
        cancel = cancelClick;
    };
    bool cancelRun = true;
    control.OnZXRunBefore = [&](QObject*, TZXRunSelectCodeName* command, TZXProgressDialog* dialog, bool& cancel) {
        EXPECT_EQ(command->Code()->Text(), QStringLiteral("R"));
        seen.push_back(dialog);
        // The title is set here to show that the run overwrites it, while ZXDouble survives.
        dialog->Title = QStringLiteral("ignored: the run names the dialog itself");
        dialog->ZXDouble = true;
        cancel = cancelRun;
    };
    int rows = 0;
    control.OnZXRunning = [&](TZXProgressBar&, TZXRunSelectCodeName*, int, const TZXRunList*, TZXObject*, TZXObject*,
                              int, const TZXRunList*&, QLabel*&, TZXRunningStatus&) { ++rows; };
    // Cancelled before the menu: no menu and nothing run.
    EXPECT_FALSE(control.BuildMenu());
    control.ZXRunByCode(QStringLiteral("R"));
    // Two entries, one from building the menu and one from running by code: the refusal at the
    // first stage keeps the second handler from being called.
    EXPECT_EQ(seen, std::vector<TZXProgressDialog*>({control.ProgressDialog(), control.ProgressDialog()}));
    EXPECT_EQ(rows, 0);
    // Cancelled before the run.
    cancelClick = false;
    control.ZXRunByCode(QStringLiteral("R"));
    // This run passed the first handler and was refused by the second, so it added two entries to
    // the earlier two. No dialog opened, which is why nothing was queued for it.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.back(), control.ProgressDialog());
    EXPECT_EQ(rows, 0);
    // Let through: the dialog runs as the screen set it up.
    cancelRun = false;
    watchTheDialog();
    control.ZXRunByCode(QStringLiteral("R"));
    EXPECT_EQ(rows, 5);
    EXPECT_TRUE(control.ProgressDialog()->ZXDouble);
    EXPECT_EQ(dialogTitle, QStringLiteral("[データ処理] 一括処理"));
}

// A row may return a list of children, which are then walked on a second level before the next row
// starts. Every object, child or row, has its own transaction.
TEST_F(RunSelectTransactionTest, EachRowMayHandItsChildrenToTheSecondBar)
{
    control.AddItem(QStringLiteral("R"), QStringLiteral("一括処理"), 1, 0, 2);
    // Owns the children, while the list passed to the run holds plain pointers. Both live in the
    // test body and so outlast the run.
    std::vector<std::unique_ptr<TZXCodeName>> kids;
    TZXRunList children;
    for (const char* code : {"a", "b"}) {
        kids.push_back(std::make_unique<TZXCodeName>());
        kids.back()->Code()->SetText(QString::fromLatin1(code));
        children.append(kids.back().get());
    }
    control.OnZXRunBefore = [](QObject*, TZXRunSelectCodeName*, TZXProgressDialog* dialog, bool&) {
        dialog->ZXDouble = true;
    };
    QStringList walk;
    control.OnZXRunning = [&](TZXProgressBar& bar, TZXRunSelectCodeName* command, int level, const TZXRunList* list,
                              TZXObject* parent, TZXObject* object, int position, const TZXRunList*& childList,
                              QLabel*& message, TZXRunningStatus& status) {
        EXPECT_EQ(command->Code()->Text(), QStringLiteral("R"));
        EXPECT_EQ(bar.Level(), level);
        const QString code = static_cast<TZXCodeName*>(object)->Code()->Text();
        const QString parentCode = parent != nullptr ? static_cast<TZXCodeName*>(parent)->Code()->Text() : QString();
        // One entry reads level:code<parent@position. For example 2:b<1@2 is child b of row 1,
        // second in its list; a row of the grid has no parent, so that place stays empty.
        walk << QStringLiteral("%1:%2<%3@%4").arg(level).arg(code, parentCode).arg(position);
        // On the second level the handler is given the very list that was handed over, not a copy.
        if (level == 2) {
            EXPECT_EQ(list, &children);
        }
        host.run(QStringLiteral("insert into DONE (CODE) values ('%1')").arg(code));
        if (message != nullptr)
            message->setText(code);
        // The level check comes first because the child codes a and b convert to 0 and would
        // otherwise pass the test and be given children of their own.
        if (level == 1 && code.toInt() <= 2)
            childList = &children;
        // The second child of the second row fails: only its own line goes.
        if (parentCode == QLatin1String("2") && code == QLatin1String("b"))
            status = rsStop;
    };
    // Two checked rows keep the walk short; the flags still number five to match the rows.
    grid.checked = {true, true, false, false, false};
    watchTheDialog();
    control.ZXRunByCode(QStringLiteral("R"));
    // Each row comes before its own children, and positions start again at 1 for the children of
    // row 2.
    EXPECT_EQ(walk, (QStringList{"1:1<@1", "2:a<1@1", "2:b<1@2", "1:2<@2", "2:a<2@1", "2:b<2@2"}));
    // Six objects each write a line and the last one is rolled back by its stop. Row 2 itself
    // keeps its line, because its transaction does not include its children.
    EXPECT_EQ(done(), QStringLiteral("5"));
    EXPECT_FALSE(host.database().inTransaction());
}

} // namespace
