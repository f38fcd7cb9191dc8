// The workflow screen driven as a person would, offscreen: a month's transfer through
// the five steps and back, the refusals of each step, and a failure at any statement of
// a step leaving the tables as they were.

#include "modules/billing/accounttransfer/tests/WorkflowWorld.h"

#include "modules/billing/accounttransfer/KofuriDialogs.h"
#include "modules/billing/accounttransfer/StepCellDelegate.h"
#include "modules/billing/accounttransfer/ZXMain1.h"

#include "modules/billing/transfer/ZUKofuri.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXSelMonth.h"

#include "platform/rtl/DateTime.h"

#include "platform/testing/FaultInjector.h"
#include "platform/ui/Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace transfertest {
namespace {

using ui::MessageAnswer;

// The helpers here read the open screen and change nothing: each takes the form by const
// reference. They give plain strings and numbers, so that a failed comparison shows what the
// screen held. The steps themselves (takeIn, output, readResults, confirm, post) and the database
// behind host are inherited from the world, and row 0 of the grid is the bank account that the
// step helpers work on.
class WorkflowTest : public zxtest::OnEngines<WorkflowWorld> {
protected:
    static QString cell(const TfrmZXMain1& form, int column, int row = 0)
    {
        const QTableWidgetItem* item = form.sdgSeikyuGroupKoza->item(row, column);
        return item != nullptr ? item->text() : QStringLiteral("<none>");
    }
    // The lines a cell draws, "|"-joined, and the index of its first red line (-1 none).
    static QString drawn(const TfrmZXMain1& form, int column, int row = 0)
    {
        const QTableWidgetItem* item = form.sdgSeikyuGroupKoza->item(row, column);
        return item != nullptr ? item->data(accounttransfer::kDrawnLinesRole).toStringList().join(u'|') : QStringLiteral("<none>");
    }
    // Unlike the two readers above, this one needs a cell that has an item, since it uses the
    // pointer without asking.
    static int redFrom(const TfrmZXMain1& form, int column, int row = 0)
    {
        // An unset role has to be told apart from a stored 0: toInt() on an invalid QVariant gives
        // 0 as well, which would read as "red from the first line".
        const QVariant value = form.sdgSeikyuGroupKoza->item(row, column)->data(accounttransfer::kDrawnRedFromRole);
        return value.isValid() ? value.toInt() : -1;
    }
    // The visible next-step marker (1 to 5), 0 for none.
    static int nextMarker(const TfrmZXMain1& form)
    {
        // The array counts from 0 and the steps from 1, so the marker at index 2 gives 3.
        // isHidden() asks for the widget's own state, which does not depend on whether its parents
        // are on view. The first marker found wins; the loop does not look for a second.
        for (int step = 0; step < 5; ++step)
            if (!form.shpNextSyori[step]->isHidden())
                return step + 1;
        return 0;
    }
    // The enabled step commands by name.
    static QStringList enabledCommands(const TfrmZXMain1& form)
    {
        // The names come out in the order of this list, which follows the steps with each undo
        // after its command. The tests compare the result as a whole QStringList, so moving an
        // entry here breaks their expected lists.
        QStringList names;
        for (const TZXLabel* label : {form.lblTorikomi, form.lblTorikomiSelect, form.lblTorikomiTorikesi, form.lblOutPut,
                                      form.lblOutPutTorikesi, form.lblKekkaSet, form.lblSeijyoKekkaSet, form.lblKekkaSetTorikesi,
                                      form.lblKakutei, form.lblKakuteiTorikesi, form.lblNyukinSyori, form.lblNyukinTorikesi})
            if (label->isEnabled())
                names << label->objectName();
        return names;
    }
};

// One run goes up through all stored progress codes and down again on the same open screen. While
// payments are part of the group the next-step marker has the same number as the stored code: 2
// after taking in, 3 after the media, 4 after the results, 5 after the confirmation. At 6 nothing
// is left to do and the marker is 0.
TEST_P(WorkflowTest, AMonthIsDrivenThroughTheFiveStepsAndUndoneInReverse)
{
    // Taken before the screen opens and compared after it has closed, so that anything opening,
    // stepping, undoing or closing leaves behind in the billing state counts as a difference.
    const QString before = billingState();
    withScreen([&](TfrmZXMain1& form) {
        ASSERT_EQ(form.cboKofuriGroup->count(), 1);
        EXPECT_EQ(form.cboKofuriGroup->currentText(), QStringLiteral("本部"));
        ASSERT_EQ(form.sdgSeikyuGroupKoza->rowCount(), 2);
        // The two rows are the accounts of the one transfer group. What follows looks at row 0;
        // the post-office row only has to be there.
        EXPECT_EQ(cell(form, 1, 0), QStringLiteral("みずほ本店 (現在の契約件数：2件)"));
        EXPECT_EQ(cell(form, 1, 1), QStringLiteral("郵便局"));
        EXPECT_FALSE(form.sdgSeikyuGroupKoza->isColumnHidden(6));
        EXPECT_EQ(form.lblSakuseiKbnName->text(), QStringLiteral("出力形式: ") + GetSakuseiKbnFullName(QStringLiteral("1")));
        EXPECT_EQ(enabledCommands(form), (QStringList{QStringLiteral("lblTorikomi"), QStringLiteral("lblTorikomiSelect")}));
        EXPECT_EQ(nextMarker(form), 1);
        shot(form, QStringLiteral("workflow-1-nothing-taken-in"));

        takeIn(form);
        EXPECT_EQ(progressOf(), QStringLiteral("2"));
        // The two lines are 3,500 and 10,000 yen, together 13,500. Only the start of the text is
        // compared, up to the bracket; the rest of the cell is left open.
        EXPECT_TRUE(cell(form, 2).startsWith(QStringLiteral("2件/13,500円  (")));
        EXPECT_EQ(nextMarker(form), 2);
        // Taking in stays enabled after the first time, next to its undo, so more lines can be
        // fetched until the file is written.
        EXPECT_EQ(enabledCommands(form), (QStringList{QStringLiteral("lblTorikomi"), QStringLiteral("lblTorikomiSelect"),
                                                      QStringLiteral("lblTorikomiTorikesi"), QStringLiteral("lblOutPut")}));
        // Taking in marks the invoices too, not just the run and its lines: both carry state "1"
        // from here on.
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from RYOKIN.K請求管理 where 口振処理状態 = '1'")), QStringLiteral("2"));
        shot(form, QStringLiteral("workflow-2-taken-in"));

        output(form);
        EXPECT_EQ(progressOf(), QStringLiteral("3"));
        EXPECT_TRUE(QFile::exists(mediaPath()));
        EXPECT_TRUE(cell(form, 3).startsWith(QStringLiteral("2件/13,500円  (")));
        EXPECT_EQ(nextMarker(form), 3);
        EXPECT_FALSE(form.pnlFurikaeKaisu1->isHidden());
        EXPECT_EQ(form.lblOutPutTani->text(), QStringLiteral("集約しない"));
        shot(form, QStringLiteral("workflow-3-media-written"));

        // 山田's row (the second media row) comes back failed with code "1".
        readResults(form, {{2, '1'}});
        EXPECT_EQ(progressOf(), QStringLiteral("4"));
        EXPECT_EQ(cell(form, 4), QStringLiteral("振替済：1件/3500円  振替不能：1件/10000円"));
        EXPECT_EQ(nextMarker(form), 4);
        EXPECT_TRUE(form.lblKofuriDataKekkaItiran->isEnabled());
        shot(form, QStringLiteral("workflow-4-results-set"));

        confirm(form);
        EXPECT_EQ(progressOf(), QStringLiteral("5"));
        EXPECT_EQ(cell(form, 5), QStringLiteral("確定済 "));
        EXPECT_FALSE(form.imgKakuteiZumi->isHidden());
        EXPECT_EQ(nextMarker(form), 5);
        // State and result code are read as one string. 山田's failed invoice gives "31", state 3
        // with the failure code 1 from the media row; 鈴木's debited one below gives "20", state 2
        // with code 0.
        EXPECT_EQ(host.scalar(QStringLiteral("select 口振処理状態 || 口振結果コード from RYOKIN.K請求管理 where ＩＤ番号 like '1*%'")),
                  QStringLiteral("31"));
        EXPECT_EQ(host.scalar(QStringLiteral("select 口振処理状態 || 口振結果コード from RYOKIN.K請求管理 where ＩＤ番号 like '2*%'")),
                  QStringLiteral("20"));
        shot(form, QStringLiteral("workflow-5-confirmed"));

        post(form);
        EXPECT_EQ(progressOf(), QStringLiteral("6"));
        // Only 鈴木's debited 3,500 yen becomes a payment, marked as the transfer's.
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) || '/' || sum(入金額) || '/' || max(口振作成区分) || '/' || max(口振処理年月) "
                                             "from RYOKIN.N入金管理")),
                  QStringLiteral("1/3500/2/202003"));
        EXPECT_EQ(host.scalar(QStringLiteral("select 入金処理年月 from RYOKIN.F口座振替 where 取引先口座ＣＤ = 1")), QStringLiteral("202003"));
        EXPECT_EQ(cell(form, 6), QStringLiteral("入金済 (入金処理年月：令和2年3月)"));
        EXPECT_EQ(nextMarker(form), 0);
        EXPECT_FALSE(form.lblEnd->isHidden());
        EXPECT_FALSE(form.lblNyukinSimeTuki->isHidden());
        EXPECT_EQ(enabledCommands(form), (QStringList{QStringLiteral("lblNyukinTorikesi")}));
        shot(form, QStringLiteral("workflow-6-payments-posted"));

        // Back step by step.
        host.messages().queueAnswer(MessageAnswer::Yes);
        // The undo asks before it acts and the question is answered while the click runs, so the
        // answer has to be queued ahead of the click. The same holds for the four undos below; the
        // check for pending answers at the end shows that no queued one was left over.
        click(*form.lblNyukinTorikesi);
        EXPECT_EQ(progressOf(), QStringLiteral("5"));
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from RYOKIN.N入金管理")), QStringLiteral("0"));
        EXPECT_EQ(cell(form, 6), QString());

        host.messages().queueAnswer(MessageAnswer::Yes);
        click(*form.lblKakuteiTorikesi);
        EXPECT_EQ(progressOf(), QStringLiteral("4"));
        EXPECT_EQ(cell(form, 5), QStringLiteral("未確定 "));
        EXPECT_TRUE(form.imgKakuteiZumi->isHidden());

        host.messages().queueAnswer(MessageAnswer::Yes);
        click(*form.lblKekkaSetTorikesi);
        EXPECT_EQ(progressOf(), QStringLiteral("3"));
        EXPECT_EQ(cell(form, 4), QString());
        // Undoing the results has to reset the code of each line as well as the progress. A line
        // keeping its "1" would still count as failed when results are set again.
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from RYOKIN.F口座振替明細 where 振替結果コード <> '0'")), QStringLiteral("0"));

        host.messages().queueAnswer(MessageAnswer::Yes);
        click(*form.lblOutPutTorikesi);
        EXPECT_EQ(progressOf(), QStringLiteral("2"));
        EXPECT_EQ(cell(form, 3), QString());
        // The written file stays.
        EXPECT_TRUE(QFile::exists(mediaPath()));

        host.messages().queueAnswer(MessageAnswer::Yes);
        click(*form.lblTorikomiTorikesi);
        EXPECT_EQ(progressOf(), QStringLiteral("-"));
        EXPECT_EQ(cell(form, 2), QString());
        EXPECT_EQ(nextMarker(form), 1);
    });
    // The progress reading "-" is not enough: the invoices' marks and the other billing rows must
    // match the first reading too.
    EXPECT_EQ(billingState(), before);
    EXPECT_EQ(host.messages().pendingAnswers(), 0U);
}

// The refusals of the steps: each shows its message and changes nothing.
TEST_P(WorkflowTest, TheAccountGridDrawsEachStepsLinesWithTheFailuresInRed)
{
    withScreen([&](TfrmZXMain1& form) {
        // The same cell reads "みずほ本店 (現在の契約件数：2件)" as text, while the drawn form breaks it into
        // two lines. The blanks at the end of drawn lines belong to the expected value.
        EXPECT_EQ(drawn(form, 1, 0), QStringLiteral("みずほ本店|[現在の契約数] 2件 "));
        EXPECT_EQ(drawn(form, 3), QString());
        takeIn(form);
        // Split again because the first line is a time that differs from run to run: it must
        // merely not be empty, and the count and amount after it are compared exactly.
        const QStringList taken = drawn(form, 2).split(u'|');
        ASSERT_EQ(taken.size(), 3) << qPrintable(drawn(form, 2));
        EXPECT_FALSE(taken[0].isEmpty()) << "the time taken in";
        EXPECT_EQ(taken.mid(1), (QStringList{QStringLiteral("2件 "), QStringLiteral("13500円 ")}));
        output(form);
        const QStringList written = drawn(form, 3).split(u'|');
        ASSERT_EQ(written.size(), 2) << qPrintable(drawn(form, 3));
        EXPECT_FALSE(written[0].isEmpty()) << "the time written";
        EXPECT_EQ(written[1], GetSakuseiKbnTitle(QStringLiteral("1")));
        readResults(form, {{2, '1'}});
        EXPECT_EQ(drawn(form, 4), QStringLiteral("[振替済]|1件 3500円 |[振替不能]|1件 10000円 "));
        // The lines count from 0: "[振替済]" is 0, its figures 1, "[振替不能]" 2. Red from 2 on therefore
        // covers the failures' heading and their figures and leaves the debited ones alone.
        EXPECT_EQ(redFrom(form, 4), 2);
        confirm(form);
        post(form);
        // The middle line is empty, hence the two bars. "令02.03" is March of Reiwa 2, which is
        // 2020, the month the payments were posted in.
        EXPECT_EQ(drawn(form, 6), QStringLiteral("入金済||(令02.03)"));
        EXPECT_GE(form.sdgSeikyuGroupKoza->rowHeight(0), 80) << "room for the drawn lines";
    });
}

TEST_P(WorkflowTest, EachStepRefusesOutOfItsStateWithItsMessageAndChangesNothing)
{
    // Preparing and commanding are two functions because the tables are read between them: what
    // prepare changes belongs to the starting point, what command changes is a failure. The
    // message is the beginning of the expected text, so a long one can be cut short.
    struct Case {
        const char* name;
        // Brings the run where the case starts.
        std::function<void(TfrmZXMain1&)> prepare;
        // The command, with its answers.
        std::function<void(TfrmZXMain1&)> command;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no selected row", [](TfrmZXMain1& form) { form.sdgSeikyuGroupKoza->setCurrentCell(-1, -1); },
         [](TfrmZXMain1& form) { click(*form.lblTorikomi); }, "取引先口座を選択してください"},
        {"a later month with lines",
         [this](TfrmZXMain1& form) {
             // April 2020 is the month after the one on the screen. The row goes straight into the
             // table, past the screen, so the form has to be reloaded before the command is given.
             host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 口振進捗状況, "
                                          "振替結果状態, 振替結果確定区分) values (202004, 1, 1, '2', '1', '1')"));
             form.Reload();
         },
         [](TfrmZXMain1& form) { click(*form.lblTorikomi); }, "次月以降にデータが存在します。\r\n次月以降のデータを削除してください"},
        {"result input already set",
         [this](TfrmZXMain1& form) {
             takeIn(form);
             output(form);
             readResults(form, {});
         },
         [this](TfrmZXMain1& form) {
             // The question counts as a refusal here because it is answered No: the results
             // already set must stay as they are.
             host.messages().queueAnswer(MessageAnswer::No);
             click(*form.lblKekkaSet);
         },
         "すでに振替結果が設定済みです。\r\n上書きしますか？"},
        {"all normal on a set result",
         [this](TfrmZXMain1& form) {
             takeIn(form);
             output(form);
             readResults(form, {{1, '1'}});
         },
         [](TfrmZXMain1& form) { click(*form.lblSeijyoKekkaSet); }, "すでに振替結果が設定済みのためこの処理を実行できません"},
        {"a payment pass with every line filtered out",
         [this](TfrmZXMain1& form) {
             takeIn(form);
             output(form);
             // Both media rows come back failed, with codes 1 and 2, so the confirmed run holds no
             // debited line from which a payment could be made.
             readResults(form, {{1, '1'}, {2, '2'}});
             confirm(form);
         },
         [](TfrmZXMain1& form) { click(*form.lblNyukinSyori); }, "未入金のデータはありません"},
        {"a negative merged amount",
         [this](TfrmZXMain1& form) {
             // The amount of 鈴木's line is changed after the take-in, so the run itself is in order
             // and the refusal has to come from the output step.
             takeIn(form);
             host.run(QStringLiteral("update RYOKIN.F口座振替明細 set 引落金額 = -500 where ＩＤ番号 like '2*%'"));
         },
         [this](TfrmZXMain1& form) {
             // The dialog is modal, so the click on the output command does not return until it is
             // closed. What is to be done in it must be queued first. The cast to a reference
             // throws if another dialog opens, so the wrong one cannot pass unnoticed.
             modal.queueAction([this](ui::Form& dialog) {
                 auto& baitai = dynamic_cast<TfrmBaitaiOutput&>(dialog);
                 baitai.edtFileSyuturyokuSaki->setText(folder.path());
                 baitai.edtFileName->setText(QStringLiteral("KOFURI.TXT"));
                 baitai.chkHikiotosiDate->setChecked(true);
                 baitai.btnSave->click();
             });
             click(*form.lblOutPut);
         },
         "口座振替データにマイナスの金額が存在するため"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each starts by clearing what the one before left: the
        // lines, then the runs, then the transfer columns of the invoices. The written file goes
        // as well, because an existing file brings up a question of its own on output.
        host.run(QStringLiteral("delete from RYOKIN.F口座振替明細"));
        host.run(QStringLiteral("delete from RYOKIN.F口座振替"));
        host.run(QStringLiteral("update RYOKIN.K請求管理 set 口振処理状態 = null, 口振結果コード = null, 口振処理年月 = null, 口座振替グループＮＯ = null"));
        QFile::remove(mediaPath());
        withScreen([&](TfrmZXMain1& form) {
            c.prepare(form);
            // Read after prepare, and the messages are emptied just below for the same reason: the
            // first message and any change in the tables then come from the command alone.
            const QStringList tables = db::testing::databaseSnapshot(host.database());
            const QString progress = progressOf();
            host.messages().clear();
            c.command(form);
            EXPECT_FALSE(form.LastCommandDone());
            ASSERT_FALSE(host.messages().messages().empty());
            EXPECT_TRUE(host.messages().messages().front().text.startsWith(QString::fromUtf8(c.message)))
                << host.messages().messages().front().text.toStdString();
            EXPECT_EQ(db::testing::databaseSnapshot(host.database()), tables);
            EXPECT_EQ(progressOf(), progress);
            // Where a case queues an answer, the question must really have been asked; an unused
            // No would show up here.
            EXPECT_EQ(host.messages().pendingAnswers(), 0U);
        });
    }
}

// A step command goes by the run as stored, not as the grid last showed it: when another
// workstation moved the run on meanwhile, the command changes nothing and the row shows the
// run as it is now. Without this a run whose file was written took new lines in or was
// deleted by the import undo, and the media and result commands set a run back.
TEST_P(WorkflowTest, AStepCommandOnARunMovedOnElsewhereChangesNothingAndShowsTheRunAsStored)
{
    // The command is a pointer to a member of the form because the table is built before any form
    // exists. It becomes a label once the screen is open, through form.*c.command.
    struct Case {
        const char* name;
        std::function<void(TfrmZXMain1&)> prepare;
        // The progress and result state another workstation stored meanwhile.
        const char* storedProgress;
        const char* storedKekka;
        TZXLabel* TfrmZXMain1::*command;
    };
    const std::vector<Case> cases = {
        {"taking in on a run whose file was written", [this](TfrmZXMain1& form) { takeIn(form); }, "3", "1",
         &TfrmZXMain1::lblTorikomi},
        {"choosing lines of a run whose file was written", [this](TfrmZXMain1& form) { takeIn(form); }, "3", "1",
         &TfrmZXMain1::lblTorikomiSelect},
        {"import undo of a run whose file was written", [this](TfrmZXMain1& form) { takeIn(form); }, "3", "1",
         &TfrmZXMain1::lblTorikomiTorikesi},
        {"media undo of a run with results", [this](TfrmZXMain1& form) { takeIn(form); output(form); }, "4", "2",
         &TfrmZXMain1::lblOutPutTorikesi},
        {"all debited on a confirmed run", [this](TfrmZXMain1& form) { takeIn(form); output(form); }, "5", "1",
         &TfrmZXMain1::lblSeijyoKekkaSet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.run(QStringLiteral("delete from RYOKIN.F口座振替明細"));
        host.run(QStringLiteral("delete from RYOKIN.F口座振替"));
        host.run(QStringLiteral("update RYOKIN.K請求管理 set 口振処理状態 = null, 口振結果コード = null, 口振処理年月 = null, 口座振替グループＮＯ = null"));
        QFile::remove(mediaPath());
        withScreen([&](TfrmZXMain1& form) {
            c.prepare(form);
            // This plays the other workstation: the run is changed in the table and the form is
            // deliberately not reloaded, so the grid still shows the state that prepare left.
            host.run(QStringLiteral("update RYOKIN.F口座振替 set 口振進捗状況 = '%1', 振替結果状態 = '%2' where 取引先口座ＣＤ = 1")
                         .arg(QString::fromUtf8(c.storedProgress), QString::fromUtf8(c.storedKekka)));
            TZXLabel& command = *(form.*c.command);
            // The case proves something only if the command still looks available. Were the label
            // disabled already, the click would change nothing whatever the step does with the
            // stored run.
            ASSERT_TRUE(command.isEnabled());
            const QStringList tables = db::testing::databaseSnapshot(host.database());
            host.messages().clear();
            // Yes is ready for up to two questions, so a step that did go by the outdated grid
            // would carry on and change the tables instead of stopping at its question. Answers
            // may be left over, so they are not counted here.
            host.messages().queueAnswers({MessageAnswer::Yes, MessageAnswer::Yes});
            const std::size_t dialogs = modal.shownForms().size();
            click(command);
            // No dialog of the step opens either.
            EXPECT_EQ(modal.shownForms().size(), dialogs);
            EXPECT_FALSE(form.LastCommandDone());
            EXPECT_EQ(db::testing::databaseSnapshot(host.database()), tables);
            EXPECT_EQ(progressOf(), QString::fromUtf8(c.storedProgress));
            // The run held by the view must have been read again, not just refused: it shows the
            // stored progress, and the command is disabled to match.
            EXPECT_EQ(form.View()->Kofuri(0)->KofuriSincyokuJyokyo->Text(), QString::fromUtf8(c.storedProgress));
            EXPECT_FALSE(command.isEnabled());
        });
    }
}

// Each step in turn with its 1st, 2nd, ... statement failing: the tables stay as they were
// until the step goes through.
TEST_P(WorkflowTest, AFailureAtAnyStatementOfAStepLeavesTheTablesAsBefore)
{
    withScreen([&](TfrmZXMain1& form) {
        // The command with its Nth statement failing, N = 1, 2, ...: until the fault falls
        // after the commit (on the rows read again) or is not reached, every failed run
        // leaves the tables as they were.
        const auto atomic = [&](const char* name, const std::function<void()>& answer, TZXLabel* command) {
            SCOPED_TRACE(name);
            int failures = 0;
            // The bound is there to end the loop if a step never gets through. Normally it ends
            // earlier: with six statements up to the commit, tries 1 to 6 fail and the seventh
            // succeeds, giving six failures.
            for (qint64 statement = 1; statement < 500; ++statement) {
                const QStringList before = db::testing::databaseSnapshot(host.database());
                bool fired = false;
                {
                    // The injector lives just for this block, so that the snapshot and the reload
                    // further down run without a fault. Whether it fired must be asked before the
                    // block ends.
                    const db::testing::FaultInjector fault(host.database(), statement);
                    host.messages().clear();
                    modal.clear();
                    // Queued anew for each try, since a failing run may have used up its answers
                    // and dialog actions, or stopped before reaching them.
                    answer();
                    click(*command);
                    fired = fault.fired();
                }
                // Two ways out: the step ran fewer statements than the fault was set to, or it
                // reported success although the fault fired, which means its changes were already
                // stored. Comparing with the old tables would be wrong in both cases.
                if (!fired || form.LastCommandDone())
                    break;
                ++failures;
                const QStringList after = db::testing::databaseSnapshot(host.database());
                if (after != before) {
                    QStringList changed;
                    // Lists the rows that are new or altered. A row that was deleted is in the
                    // earlier snapshot only, so it makes the comparison fail without being named.
                    for (const QString& line : after)
                        if (!before.contains(line))
                            changed << line;
                    ADD_FAILURE() << "statement " << statement << " left the tables changed: " << changed.join(QLatin1Char('\n')).toStdString();
                    break;
                }
                // The next try has to start from the stored run, not from what the failed one may
                // have left in the form's objects.
                form.Reload();
            }
            EXPECT_TRUE(form.LastCommandDone());
            // At least two statements must have failed on the way. Otherwise the step could pass
            // without its rollback having been put to the test after a first change.
            EXPECT_GT(failures, 1);
            // The row as stored, whether or not the last run read it again.
            form.Reload();
        };
        const auto torikomiDialog = [&] {
            modal.queueAction([](ui::Form& dialog) {
                auto& torikomi = dynamic_cast<TfrmTorikomi&>(dialog);
                // The entry is chosen by its stored value "1", not by its position, so the order
                // of the list does not matter.
                torikomi.cboSinkiCode->setCurrentIndex(torikomi.cboSinkiCode->findData(QStringLiteral("1")));
                torikomi.btnSave->click();
            });
        };
        const auto yes = [&] { host.messages().queueAnswers({MessageAnswer::Yes, MessageAnswer::Yes}); };
        atomic("take in", torikomiDialog, form.lblTorikomi);
        EXPECT_EQ(progressOf(), QStringLiteral("2"));
        output(form);
        host.messages().clear();
        // Undoing the file brings the run back to 2, which is where the output step tried next has
        // to start.
        atomic("media undo", yes, form.lblOutPutTorikesi);
        EXPECT_EQ(progressOf(), QStringLiteral("2"));
        atomic(
            "media output",
            [&] {
                modal.queueAction([&](ui::Form& dialog) {
                    auto& baitai = dynamic_cast<TfrmBaitaiOutput&>(dialog);
                    baitai.edtFileSyuturyokuSaki->setText(folder.path());
                    baitai.edtFileName->setText(QStringLiteral("KOFURI2.TXT"));
                    baitai.chkHikiotosiDate->setChecked(true);
                    baitai.btnSave->click();
                });
                // A rollback does not take back a file on disk. A try that failed after writing
                // leaves KOFURI2.TXT behind, and the next one is then asked about it; the Yes is
                // queued just for that case.
                if (QFile::exists(QDir(folder.path()).filePath(QStringLiteral("KOFURI2.TXT"))))
                    host.messages().queueAnswer(MessageAnswer::Yes);
            },
            form.lblOutPut);
        EXPECT_EQ(progressOf(), QStringLiteral("3"));
        atomic("all normal", yes, form.lblSeijyoKekkaSet);
        EXPECT_EQ(progressOf(), QStringLiteral("4"));
        atomic("confirmation", yes, form.lblKakutei);
        EXPECT_EQ(progressOf(), QStringLiteral("5"));
        atomic(
            "payments",
            [&] { modal.queueAction([](ui::Form& dialog) { dynamic_cast<TfrmNyukinSyori&>(dialog).btnSave->click(); }); },
            form.lblNyukinSyori);
        EXPECT_EQ(progressOf(), QStringLiteral("6"));
        atomic("payments undone", yes, form.lblNyukinTorikesi);
        EXPECT_EQ(progressOf(), QStringLiteral("5"));
        // The last undos follow in reverse order, since each needs the state the one before it
        // restored. Only the end is checked: "-", as before the first take-in.
        atomic("confirmation undone", yes, form.lblKakuteiTorikesi);
        atomic("results undone", yes, form.lblKekkaSetTorikesi);
        atomic("media undone", yes, form.lblOutPutTorikesi);
        atomic("take-in undone", yes, form.lblTorikomiTorikesi);
        EXPECT_EQ(progressOf(), QStringLiteral("-"));
    });
}

TEST_P(WorkflowTest, AGroupWhoseBillingGroupsPostNoPaymentsHasNoPaymentStepAndEndsAtTheConfirmation)
{
    // With this setting on the billing groups the run is finished at progress 5. The same code
    // that shows marker 5 for a group with payments shows no marker here, and the end sign appears
    // one step earlier.
    host.run(QStringLiteral("update RYOKIN.G請求管理グループ set 入金処理 = '1'"));
    withScreen([&](TfrmZXMain1& form) {
        EXPECT_TRUE(form.sdgSeikyuGroupKoza->isColumnHidden(6));
        // The element type is spelled out because the list mixes labels and an image, from which
        // no common pointer type could be deduced.
        for (const QWidget* payment : std::initializer_list<const QWidget*>{form.lblNyukinSyori, form.lblNyukinTorikesi, form.lbl5NyukinSyori,
                                                                            form.imgRyosyusyo})
            EXPECT_TRUE(payment->isHidden()) << payment->objectName().toStdString();
        takeIn(form);
        output(form);
        host.messages().queueAnswer(MessageAnswer::Yes);
        click(*form.lblSeijyoKekkaSet);
        EXPECT_EQ(progressOf(), QStringLiteral("4"));
        EXPECT_TRUE(form.lblEnd->isHidden());
        confirm(form);
        EXPECT_EQ(progressOf(), QStringLiteral("5"));
        EXPECT_FALSE(form.lblEnd->isHidden());
        EXPECT_EQ(nextMarker(form), 0);
        shot(form, QStringLiteral("workflow-5-confirmed-without-payments"));
    });
}

TEST_P(WorkflowTest, InAMonthNoGroupCoversEveryCommandAsksForARow)
{
    // The group is kept from April 2019 on.
    fixedMonth.SetAsYYYYMM(201903);
    // March 2019 is one month too early for the group, so the screen opens with neither a group
    // nor an account. The month is set beforehand because the screen takes it up on opening.
    withScreen([&](TfrmZXMain1& form) {
        EXPECT_EQ(form.cboKofuriGroup->count(), 0);
        EXPECT_EQ(form.sdgSeikyuGroupKoza->rowCount(), 0);
        for (TZXLabel* command : {form.lblTorikomi, form.lblTorikomiSelect, form.lblTorikomiTorikesi, form.lblOutPut, form.lblOutPutTorikesi,
                                  form.lblKekkaSet, form.lblSeijyoKekkaSet, form.lblKekkaSetTorikesi, form.lblKakutei,
                                  form.lblKakuteiTorikesi, form.lblNyukinSyori, form.lblNyukinTorikesi, form.lblManualKekka,
                                  form.lblSyosaiInfo, form.ZXLabel4, form.lblKofuriDataItiran, form.imgSeikyusyo}) {
            SCOPED_TRACE(command->objectName().toStdString());
            // Emptied for each command, so that exactly one message must come from this click: a
            // command that stays silent fails as well as one that goes on to a second message.
            host.messages().clear();
            click(*command);
            ASSERT_EQ(host.messages().messages().size(), 1U);
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("取引先口座を選択してください"));
        }
    });
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from RYOKIN.F口座振替")), QStringLiteral("0"));
}

TEST_P(WorkflowTest, InvoicesAndReceiptsOpenTheBillingDeskOnTheMonthAndItsTab)
{
    // The desk is found through the module files named here, so the list has to be set before the
    // screen asks for it.
    host.context().clModuleFiles = QStringList{QStringLiteral(CHARGEINVOICE_MODULE), QStringLiteral(CHARGEBATCHPRINT_MODULE)};
    const struct {
        const char* name;
        bool receipts;
        int tab;
    } cases[] = {{"invoices", false, 0}, {"receipts", true, 1}};
    withScreen([&](TfrmZXMain1& form) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            QString shown;
            int month = 0;
            int tab = -1;
            // The desk is looked at while it is open, and the values are carried out in the
            // variables above. Their starting values match no case: if the tab control is not
            // found, tab stays -1 and cannot be taken for the invoices' tab 0. The month is put
            // together as 2020 * 100 + 3 = 202003.
            modal.queueAction([&](ui::Form& desk) {
                // A copy of our own: the desk's name lives in its module file, unloaded afterwards.
                shown = QString::fromUtf8(desk.objectName().toUtf8());
                if (const auto* selector = desk.findChild<TZXSelMonth*>(QStringLiteral("slmSeikyuTaisyoiTuki")))
                    month = QDate(rtl::toQDate(selector->ZXSelMonth())).year() * 100 + rtl::toQDate(selector->ZXSelMonth()).month();
                if (const auto* tabs = desk.findChild<QTabWidget*>(QStringLiteral("pcSeikyuRyosyu")))
                    tab = tabs->currentIndex();
                desk.setModalResult(ui::mrCancel);
            });
            click(c.receipts ? *form.imgRyosyusyo : *form.imgSeikyusyo);
            EXPECT_EQ(shown, QStringLiteral("frmZXMainA"));
            EXPECT_EQ(month, kMonth);
            EXPECT_EQ(tab, c.tab);
        }
    });
}

// A payment pass meeting an invoice paid meanwhile: skipped on 【はい】, the unpaid part
// posted on 【はい】 where the debit exceeds it, and the whole pass rolled back otherwise.
TEST_P(WorkflowTest, ThePaymentPassAsksAboutInvoicesPaidMeanwhileAndRollsBackWhenCancelled)
{
    // The last field is the number and sum of the payments the pass made. With 1,000 of 3,500 yen
    // already paid, Yes posts the remaining 2,500 ("1/2500") and No passes the invoice over.
    // Progress 6 means the pass went through, even with nothing posted; 5 means it was rolled
    // back.
    const struct {
        const char* name;
        int paidBefore;
        MessageAnswer answer;
        const char* question;
        const char* progress;
        const char* transferPayments;
    } cases[] = {
        {"fully paid, passed over", 3500, MessageAnswer::Yes, "当該利用者の入金処理は全額入金済みのため行えません", "6", "0/0"},
        {"fully paid, all cancelled", 3500, MessageAnswer::No, "当該利用者の入金処理は全額入金済みのため行えません", "5", "0/0"},
        {"partly paid, the unpaid part", 1000, MessageAnswer::Yes, "当該利用者の入金処理は引落金額が未収額を超えているため行えません", "6", "1/2500"},
        {"partly paid, passed over", 1000, MessageAnswer::No, "当該利用者の入金処理は引落金額が未収額を超えているため行えません", "6", "0/0"},
        {"partly paid, all cancelled", 1000, MessageAnswer::Cancel, "当該利用者の入金処理は引落金額が未収額を超えているため行えません", "5", "0/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.run(QStringLiteral("delete from RYOKIN.F口座振替明細"));
        host.run(QStringLiteral("delete from RYOKIN.F口座振替"));
        host.run(QStringLiteral("delete from RYOKIN.N入金管理明細"));
        host.run(QStringLiteral("delete from RYOKIN.N入金管理請求書別"));
        host.run(QStringLiteral("delete from RYOKIN.N入金管理"));
        // The paid amount goes back to 0 together with the deleted payments. Otherwise 鈴木's
        // invoice would still count as paid in the next case.
        host.run(QStringLiteral("update RYOKIN.K請求管理 set 領収金額 = 0, 口振処理状態 = null"));
        QFile::remove(mediaPath());
        withScreen([&](TfrmZXMain1& form) {
            takeIn(form);
            output(form);
            // 山田 fails; 鈴木's 3,500 yen is debited.
            readResults(form, {{2, '1'}});
            confirm(form);
            auto suzuki = invoice(kMonth, QStringLiteral("2"));
            // The payment is made after the confirmation and before the pass, so the run was in
            // order up to here. It is part of the snapshot below: a rollback must keep it.
            ASSERT_TRUE(pay(*suzuki, c.paidBefore, billingtest::ymd(2020, 3, 20)));
            const QStringList before = db::testing::databaseSnapshot(host.database());
            host.messages().clear();
            host.messages().queueAnswer(c.answer);
            modal.queueAction([](ui::Form& dialog) { dynamic_cast<TfrmNyukinSyori&>(dialog).btnSave->click(); });
            click(*form.lblNyukinSyori);
            EXPECT_EQ(host.messages().pendingAnswers(), 0U);
            ASSERT_FALSE(host.messages().messages().empty());
            EXPECT_TRUE(host.messages().messages().front().text.startsWith(QString::fromUtf8(c.question)));
            EXPECT_TRUE(host.messages().messages().front().text.contains(QStringLiteral("  【利用者名】    鈴木 花子")));
            EXPECT_EQ(progressOf(), QLatin1String(c.progress));
            // The filter leaves out the payment made by hand above. nvl turns the sum over no
            // rows, which is null, into 0, so that nothing posted reads "0/0".
            EXPECT_EQ(host.scalar(QStringLiteral("select count(*) || '/' || nvl(sum(入金額), 0) from RYOKIN.N入金管理 where 口振作成区分 = '2'")),
                      QLatin1String(c.transferPayments));
            if (QLatin1String(c.progress) == QLatin1String("5")) {
                EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
            }
        });
    }
}

TEST_P(WorkflowTest, TheScreenOpensOnTheGroupServingTheOrganisationItWasOpenedFor)
{
    // A second billing group serving office 20 (organisation 90), collected by transfer group 2.
    host.run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 表示順, 入金処理) "
                            "values (2, '別館', 201904, 2, '2')"));
    // The chain to be followed: organisation 90 stands for office 20 with resource 2001, these
    // belong to billing group 2, and transfer group 2 collects that group. Should one link be
    // missing, the organisation leads to no transfer group.
    host.run(QStringLiteral("insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月) values (2, 20, 2001, 201904)"));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ) values (90, 20, 2001)"));
    host.run(QStringLiteral("insert into RYOKIN.M口座振替グループ (口座振替グループＮＯ, 口座振替グループ名, 管理開始月, 契約口座重複登録区分, 当月不能分取込区分) "
                            "values (2, '別部', 201904, '1', '1')"));
    host.run(QStringLiteral("insert into RYOKIN.M口座振替請求Ｇ (口座振替グループＮＯ, 請求管理グループＮＯ, 管理開始月) values (2, 2, 201904)"));
    const struct {
        const char* name;
        int kikan;
        const char* group;
        // The new group has no creditor account, so 0 rows show that its own accounts are listed
        // and not the two of "本部".
        int accounts;
    } cases[] = {{"opened for the organisation", 90, "別部", 0}, {"opened for none", 0, "本部", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the screen opens, as the group is chosen on opening.
        openKikan = c.kikan;
        withScreen([&](TfrmZXMain1& form) {
            EXPECT_EQ(form.cboKofuriGroup->count(), 2);
            EXPECT_EQ(form.cboKofuriGroup->currentText(), QString::fromUtf8(c.group));
            EXPECT_EQ(form.sdgSeikyuGroupKoza->rowCount(), c.accounts);
        });
    }
}

TEST_P(WorkflowTest, TheMonthMovesTheRunsAndTheFixedMonthIsReleasedAfterTheQuestion)
{
    withScreen([&](TfrmZXMain1& form) {
        takeIn(form);
        EXPECT_FALSE(cell(form, 2).isEmpty());
        // Moving to April keeps both accounts in the grid but empties their step cells, since a
        // run belongs to one month. Going back must show the March run again from the tables.
        form.slmSeikyuTaisyoTuki->NextButton()->click();
        EXPECT_EQ(form.View()->CKofuriSyoriNentuki->AsYYYYMM(), 202004);
        ASSERT_EQ(form.sdgSeikyuGroupKoza->rowCount(), 2);
        EXPECT_EQ(cell(form, 2), QString());
        EXPECT_EQ(nextMarker(form), 1);
        form.slmSeikyuTaisyoTuki->PrevButton()->click();
        EXPECT_EQ(form.View()->CKofuriSyoriNentuki->AsYYYYMM(), kMonth);
        EXPECT_TRUE(cell(form, 2).startsWith(QStringLiteral("2件/13,500円")));

        // The screen's month is the fixed one: the click asks before releasing it.
        host.messages().queueAnswer(MessageAnswer::No);
        click(*form.lblTukiKotei);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("選択月の固定を解除しますか？"));
        EXPECT_FALSE(fixedMonth.IsNull());
        host.messages().queueAnswer(MessageAnswer::Yes);
        click(*form.lblTukiKotei);
        EXPECT_TRUE(fixedMonth.IsNull());
        // Clicked again, the screen's month is fixed without a question.
        click(*form.lblTukiKotei);
        // The click works both ways: it releases a fixed month after a Yes, and with none fixed it
        // takes over the month on the screen.
        EXPECT_EQ(fixedMonth.AsYYYYMM(), kMonth);
    });
    EXPECT_EQ(host.messages().pendingAnswers(), 0U);
}

// Parameterised tests do not run until they are instantiated; this gives each of them one run per
// engine, named after it.
INSTANTIATE_TEST_SUITE_P(Engines, WorkflowTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace transfertest
