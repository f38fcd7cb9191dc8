// The batch dialogs, driven offscreen as a person would: which options the creation and
// deletion dialog shows for its run, the change dialog's panels and edits following the
// kind and the ticks, the import period following the creation date, the two-month
// rule, the sources without the system-kind flag; and the desk's copy button running a
// batch creation for the ticked recipient.

#include "modules/nursing/nursingplans/IkkatuDialogs.h"
#include "modules/nursing/nursingplans/ZXMain1.h"
#include "modules/nursing/nursingplans/tests/TestRuntime.h"

#include "modules/nursing/common/tests/NursingFixture.h"
#include "modules/nursing/plans/ZLIkkatuSyori.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

// The pictures taken here have names beginning with batch-, which keeps them apart from those the
// history tests write to the same folder.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/plans68"));

// Picks an entry as a person would. Setting the index from code doesn't make a combo box emit
// activated, which Qt sends for a user's choice, so the signal is sent by hand for the dialog's
// reaction to run. A text not in the list stops before the index becomes -1, but leaves only this
// function.
void choose(TZXComboBoxEdit& ACombo, const QString& AText)
{
    QComboBox* combo = ACombo.GetComboBox();
    const int index = combo->findText(AText);
    ASSERT_GE(index, 0) << AText.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The dialogs work on the view's parameter set, so most tests fill that set, open one dialog
// through withDialog() and compare controls with parameters. The tests of the desk's buttons go
// through the main screen and queue their dialogs themselves.
class IkkatuDialogsTest : public zxtest::OnEngines<NursingHost> {
protected:
    // The view stands on March 2026. The expected periods and the "month before" of the copies all
    // follow from that. Master rows are not inserted here; the copy tests add the people and staff
    // they need.
    void SetUp() override
    {
        NursingHost::SetUp();
        if (IsSkipped())
            return;
        runtime = std::make_unique<zxtest::ScopedModuleRuntime>(host.context());
        keyOf(*view.ZXOpenKey());
        view.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 3, 1));
    }

    void TearDown() override
    {
        // As it was built on the host's context, the runtime is let go while the host still
        // stands.
        runtime.reset();
        NursingHost::TearDown();
    }

    // Shows the dialog on the list; the action works on it and ends it.
    template <class Dialog>
    int withDialog(const std::function<void(Dialog&)>& action)
    {
        // Queued before the dialog is shown. Capturing the action by reference holds because
        // ShowEditForm() returns only after the modal run, within this call. A dialog of another
        // class makes the cast throw.
        modal.queueAction([&](ui::Form& shown) { action(dynamic_cast<Dialog&>(shown)); });
        TZXShowParam param;
        param.ShowMode = smExisting;
        // The dialog is shown on the fixture's view, and its modal result is the return value. The
        // action has to end the dialog, either by setting a result or by a save that closes it.
        return zxrecords::ShowEditForm([] { return std::unique_ptr<TfrmZXBase>(std::make_unique<Dialog>()); }, &view,
                                       param);
    }

    static void shot(QWidget& widget, const QString& name)
    {
        QDir().mkpath(kShots);
        EXPECT_TRUE(widget.grab().save(kShots + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // One set belongs to the view and outlives the single dialog, so values left by one dialog are
    // there for the next. Loops that open several dialogs set the kind again before each.
    TZLParamSet& params() { return *view.CParamSet; }

    std::unique_ptr<zxtest::ScopedModuleRuntime> runtime;
    TZLKangoMonitorListView view;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

// The run "1" creates and "3" deletes; kind "0" stands for plans and "3" for letters. The layout
// choice shows for both kinds of creation, while the copy options need a creation of plans. The
// table holds one case for each side of both conditions.
TEST_P(IkkatuDialogsTest, TheCreationDialogShowsTheCopyOptionsOnlyForCreatedPlans)
{
    const struct {
        const char* syori;
        const char* kind;
        const char* caption;
        bool layout;
        bool copyOptions;
    } cases[] = {
        {"1", "0", "一括作成", true, true},
        {"1", "3", "一括作成", true, false},
        {"3", "0", "一括削除", false, false},
    };
    for (const auto& c : cases) {
        // The run and kind are set before the dialog opens, since it takes its caption and the
        // visible options from them.
        params().SyoriKbn->SetText(QString::fromLatin1(c.syori));
        params().TorikomiSyurui->SetText(QString::fromLatin1(c.kind));
        withDialog<TfrmIkkatuAddDel>([&](TfrmIkkatuAddDel& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption)) << c.syori << c.kind;
            EXPECT_EQ(dialog.cboYosikiKbn->isVisibleTo(&dialog), c.layout) << c.syori << c.kind;
            for (QWidget* option : std::initializer_list<QWidget*>{dialog.cboCopyKbn, dialog.cboSyosikiKbn,
                                                                   dialog.chkIsCopyHokokusyo, dialog.lblKeikaku1,
                                                                   dialog.lblKeikaku2})
                EXPECT_EQ(option->isVisibleTo(&dialog), c.copyOptions) << c.syori << c.kind;
            // Holds for the first case alone, so one picture is taken and not three.
            if (c.copyOptions)
                shot(dialog, QStringLiteral("batch-create"));
            dialog.setModalResult(ui::mrCancel);
        });
    }
    // Choosing letters in the dialog hides the options at once.
    params().SyoriKbn->SetText(QStringLiteral("1"));
    params().TorikomiSyurui->SetText(QStringLiteral("0"));
    withDialog<TfrmIkkatuAddDel>([&](TfrmIkkatuAddDel& dialog) {
        // The choice goes into the parameters as "3" while the dialog is open, without a save. The
        // copy options vanish at the same moment, and the layout stays because letters have
        // layouts too.
        choose(*dialog.cboTorikomiSyurui, QStringLiteral("情報提供書"));
        EXPECT_EQ(params().TorikomiSyurui->Text(), QStringLiteral("3"));
        EXPECT_FALSE(dialog.cboCopyKbn->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.cboYosikiKbn->isVisibleTo(&dialog));
        dialog.setModalResult(ui::mrCancel);
    });
}

// The remembered setting is "2" for ticked and "1" for not ticked. It is written before the dialog
// opens, so the tick found there can come only from the setting.
TEST_P(IkkatuDialogsTest, TheReportCopyTickIsRememberedPerUser)
{
    ZXR().ZXIniWrite(QStringLiteral("KANGO"), QStringLiteral("IsCopyHokokusyo"), QStringLiteral("2"));
    params().SyoriKbn->SetText(QStringLiteral("1"));
    params().TorikomiSyurui->SetText(QStringLiteral("0"));
    withDialog<TfrmIkkatuAddDel>([&](TfrmIkkatuAddDel& dialog) {
        EXPECT_TRUE(dialog.chkIsCopyHokokusyo->CheckBox()->isChecked());
        // One click must reach both the parameters and the remembered setting at once. Both are
        // read before the dialog ends with mrCancel, so keeping the tick doesn't depend on saving.
        dialog.chkIsCopyHokokusyo->CheckBox()->click();
        EXPECT_FALSE(params().IsCopyHokokusyo->Value());
        EXPECT_EQ(ZXR().ZXIniRead(QStringLiteral("KANGO"), QStringLiteral("IsCopyHokokusyo"), QString()),
                  QStringLiteral("1"));
        dialog.setModalResult(ui::mrCancel);
    });
}

// Kind "1" shows the plan panel and "2" the report panel. Within a panel an edit stays hidden
// until its tick is set, so a batch change offers input only for what is to be changed.
TEST_P(IkkatuDialogsTest, TheChangeDialogShowsThePanelOfTheKindAndTheEditsOfTheTicks)
{
    params().TorikomiSyurui->SetText(QStringLiteral("1"));
    withDialog<TfrmIkkatuUpd>([&](TfrmIkkatuUpd& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("一括変更"));
        EXPECT_TRUE(dialog.pnlKeikakusho->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.pnlHokokusho->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.dtpSakuseiDate1->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.btnSakuseisya1->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.btnSakuseisya1->NameLabel()->isVisibleTo(&dialog));
        // The button and the label with the author's name are two controls, so both are checked,
        // before and after the tick.
        dialog.chkSakuseisya1->CheckBox()->click();
        EXPECT_TRUE(dialog.btnSakuseisya1->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.btnSakuseisya1->NameLabel()->isVisibleTo(&dialog));
        // Consent has two steps: the tick shows the choice, and the date appears only once the
        // choice has the value "2".
        dialog.chkDoui->CheckBox()->click();
        EXPECT_TRUE(dialog.ragDouiUmu->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.dtpDouiDate->isVisibleTo(&dialog));
        // The value is put into the parameters and the control is then made to read and refresh
        // itself, which runs the same reaction as a choice on the screen.
        params().DouiUmu->SetText(QStringLiteral("2"));
        dialog.ragDouiUmu->ZXLoadFromClass();
        dialog.ragDouiUmu->RefreshFromData();
        EXPECT_TRUE(dialog.dtpDouiDate->isVisibleTo(&dialog));
        shot(dialog, QStringLiteral("batch-change-plan"));

        // Changing the kind swaps the panels in the open dialog. The plan panel's ticks were set
        // above, and its edits must still disappear with it.
        choose(*dialog.cboTorikomiSyurui, QStringLiteral("報告書"));
        EXPECT_FALSE(dialog.pnlKeikakusho->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.pnlHokokusho->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.chkNinteiTorikomi->isVisibleTo(&dialog));
        // Without the system-kind flag only the monthly schedule is offered.
        QStringList sources;
        for (int i = 0; i < dialog.cboJissekiGetKbn->GetComboBox()->count(); ++i)
            if (!dialog.cboJissekiGetKbn->GetComboBox()->itemText(i).isEmpty())
                sources << dialog.cboJissekiGetKbn->GetComboBox()->itemText(i);
        EXPECT_EQ(sources, QStringList{QStringLiteral("月間スケジュールから取り込み")});
        dialog.setModalResult(ui::mrCancel);
    });
}

// Goes through the report's import period in two parts: first the period that follows the tick and
// the creation date, then the question raised on saving a period that is too long.
TEST_P(IkkatuDialogsTest, TheImportPeriodFollowsTheCreationDateAndKeepsTheTwoMonthRule)
{
    params().TorikomiSyurui->SetText(QStringLiteral("2"));
    const int result = withDialog<TfrmIkkatuUpd>([&](TfrmIkkatuUpd& dialog) {
        // With the tick set and no creation date chosen yet, the period is the whole of the desk's
        // month, 1 to 31 March.
        dialog.chkGekkanTorikomi->CheckBox()->click();
        EXPECT_TRUE(dialog.dtpJissekiDateRange->isVisibleTo(&dialog));
        EXPECT_EQ(params().JissekiDateRange->FrDate()->Date(), ymd(2026, 3, 1));
        EXPECT_EQ(params().JissekiDateRange->ToDate()->Date(), ymd(2026, 3, 31));

        dialog.chkSakuseiDate1->CheckBox()->click();
        // 20 March gives the month ending on that day, from 21 February. 31 March gives 1 to 31
        // March, as February has no 31st to start after. 5 April lies outside the desk's month and
        // gives the whole of March again.
        for (const auto& [date, from, to] : {std::tuple{ymd(2026, 3, 20), ymd(2026, 2, 21), ymd(2026, 3, 20)},
                                             std::tuple{ymd(2026, 3, 31), ymd(2026, 3, 1), ymd(2026, 3, 31)},
                                             std::tuple{ymd(2026, 4, 5), ymd(2026, 3, 1), ymd(2026, 3, 31)}}) {
            // The date is set in the parameters and then loaded and refreshed in the edit, which
            // makes the dialog work out the period anew as it does after an entry.
            params().SakuseiDate->SetDate(date);
            dialog.dtpSakuseiDate1->ZXLoadFromClass();
            dialog.dtpSakuseiDate1->RefreshFromData();
            EXPECT_EQ(params().JissekiDateRange->FrDate()->Date(), from);
            EXPECT_EQ(params().JissekiDateRange->ToDate()->Date(), to);
        }
        shot(dialog, QStringLiteral("batch-change-report"));

        // 31 January to 31 March: asked, No keeps the dialog open unchanged.
        params().JissekiDateRange->FrDate()->SetDate(ymd(2026, 1, 31));
        dialog.dtpJissekiDateRange->ZXLoadFromClass();
        // Each click on save takes one queued answer, so the answers are queued one at a time
        // right before their click. After No the dialog must stay open for the second click.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        dialog.btnSave->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(params().JissekiDateRange->FrDate()->Date(), ymd(2026, 1, 31));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        // Yes shortens the period and closes the dialog, so the action sets no modal result of its
        // own.
        dialog.btnSave->click();
    });
    EXPECT_EQ(result, ui::mrOk);
    // The end stays at 31 March and the start moves from 31 January to 1 February, which leaves
    // two full months.
    EXPECT_EQ(params().JissekiDateRange->FrDate()->Date(), ymd(2026, 2, 1));
    // No answer is left over: the question came up both times and not just once.
    EXPECT_EQ(host.messages().pendingAnswers(), 0u);
}

// The period from 1 February to 31 March is the longest one allowed, the same that the shortening
// in the test before ends at. It must go through unchanged.
TEST_P(IkkatuDialogsTest, APeriodWithinTwoMonthsPassesWithoutAQuestion)
{
    params().TorikomiSyurui->SetText(QStringLiteral("2"));
    params().IsGekkanTorikomi->SetValue(true);
    params().JissekiDateRange->FrDate()->SetDate(ymd(2026, 2, 1));
    params().JissekiDateRange->ToDate()->SetDate(ymd(2026, 3, 31));
    host.messages().clear();
    // The action does nothing but click save, so mrOk can come only from the dialog closing
    // itself.
    const int result = withDialog<TfrmIkkatuUpd>([&](TfrmIkkatuUpd& dialog) { dialog.btnSave->click(); });
    EXPECT_EQ(result, ui::mrOk);
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_EQ(params().JissekiDateRange->FrDate()->Date(), ymd(2026, 2, 1));
}

// Follows the button from the refusal without a tick, through the creation dialog and the progress
// dialog, to the stored plan. The February plan has history number 1 and is the one to be copied
// into March.
TEST_P(IkkatuDialogsTest, TheCopyButtonCreatesThePlansOfTheTickedRecipientFromThePreviousMonth)
{
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('0000000042', '山田', '花子')"));
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (7, '佐藤', '一郎')"));
    TZLKangoKeikakusyo plan;
    keyOf(*plan.ZXOpenKey());
    plan.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 2, 1));
    plan.SyosikiKbn->SetText(QStringLiteral("1"));
    plan.SakuseisyaCD->SetNumber(7);
    plan.RihaMokuhyo->SetText(QStringLiteral("二月の目標"));
    ASSERT_TRUE(inTransaction([&] { return plan.SaveToDB(); }));
    auto& row = *zx::zx_cast<TZLKangoMonitor>(view.KangoMonitorList->ZXAdd());
    keyOf(*row.ZXOpenKey());
    row.PersonName->SetSei(QStringLiteral("山田"));
    // The staff member on duty is number 7, the one inserted into the master above and also the
    // author of the February plan.
    host.context().inSyokuinCD = 7;

    planstest::withMainScreen(view, modal, smNoLoad, [&](TfrmZXMain1& form) {
        host.messages().clear();
        form.spbKeikakusyoCopy->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("利用者を選択してください"));

        TZXStringDataGrid& grid = form.sdgRiyosyaList->Grid();
        // The model is used directly here, so the first recipient is row 0. Column 9 holds the
        // tick.
        const QPoint at = grid.visualRect(grid.model()->index(0, 9)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        // Two actions are queued before the click and are taken in the order the forms open: this
        // one meets the creation dialog, the next one the progress dialog.
        modal.queueAction([&](ui::Form& shown) {
            auto& dialog = dynamic_cast<TfrmIkkatuAddDel&>(shown);
            choose(*dialog.cboYosikiKbn, QStringLiteral("令和2年4月版"));
            choose(*dialog.cboCopyKbn, QStringLiteral("前月分の最新のみ複写"));
            dialog.btnSave->click();
        });
        // The run walks the ticked recipients in the progress dialog, each named in turn.
        QStringList labels;
        // The marks start at -1, a value no progress bar of the run gives, so a dialog without a
        // bar can't pass the checks below by chance.
        int barValue = -1;
        int barMaximum = -1;
        bool cancelShown = false;
        modal.queueAction([&](ui::Form& shown) {
            for (const QLabel* label : shown.findChildren<QLabel*>())
                labels << label->text();
            if (const auto* bar = shown.findChild<QProgressBar*>()) {
                barValue = bar->value();
                barMaximum = bar->maximum();
            }
            for (const QPushButton* button : shown.findChildren<QPushButton*>())
                cancelShown = cancelShown || (button->text() == QStringLiteral("ｷｬﾝｾﾙ") && button->isVisibleTo(&shown));
            shot(shown, QStringLiteral("batch-progress"));
            // The progress dialog has finished its run when the action looks at it, as the bar
            // standing at its maximum shows, and is then ended here.
            shown.setModalResult(ui::mrOk);
        });
        // Forms shown so far are counted, so that the check afterwards covers just the two that
        // the second click opens.
        const std::size_t before = modal.shownForms().size();
        // The run reloads the list afterwards: the row's name is taken now.
        const QString name = row.PersonName->GetFullName(0);
        ASSERT_FALSE(name.isEmpty());
        form.spbKeikakusyoCopy->click();
        ASSERT_EQ(modal.shownForms().size(), before + 2);
        EXPECT_EQ(modal.shownForms().back().caption, QStringLiteral("計画書／報告書（作成）"));
        EXPECT_TRUE(labels.contains(name)) << labels.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(barMaximum, 1);
        EXPECT_EQ(barValue, 1);
        EXPECT_TRUE(cancelShown);
        EXPECT_EQ(modal.pendingAnswers(), 0u);
    });
    // Number 2 follows February's number 1, layout 8 is what the choice 令和2年4月版 stores, and the
    // goal came over unchanged.
    EXPECT_EQ(host.scalar(QStringLiteral("select 履歴ＮＯ || ':' || 様式区分 || ':' || 看護リハビリ目標 from KANGO.訪問看護計画書 "
                                         "where 対象年月 = 202603")),
              QStringLiteral("2:8:二月の目標"));
}

// The copy button's batch run of several ticked recipients of one project: every history
// of the month before is copied, oldest first, under the numbers following each
// recipient's latest, with its problems; the run is told the rows it walks, so that it
// reads the plans to copy of the three in one statement, not one for each, and writes their
// copies together.
TEST_P(IkkatuDialogsTest, TheCopyButtonCopiesEveryHistoryOfTheTickedRecipientsReadingTheirPlansAtOnce)
{
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (7, '佐藤', '一郎')"));
    const QString second = QStringLiteral("0000000043");
    const QString third = QStringLiteral("0000000044");
    // The first recipient has two histories and the others one, so copying only the latest, or
    // numbering across recipients instead of within one, would give other results.
    const struct {
        QString id;
        const char* sei;
    } people[] = {{kRecipient, "山田"}, {second, "青木"}, {third, "上野"}};
    for (const auto& person : people)
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('%1', '%2', '花子')")
                     .arg(person.id, QString::fromUtf8(person.sei)));
    // Stores one February plan. Problem n is named after the goal and dated the nth, so problems
    // that were swapped, lost or given to the wrong plan can be recognised. With 0 the loop
    // doesn't run and the plan has no problems.
    const auto plan = [&](const QString& recipient, const QString& goal, int problems) {
        TZLKangoKeikakusyo p;
        keyOf(*p.ZXOpenKey(), recipient);
        p.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 2, 1));
        p.SyosikiKbn->SetText(QStringLiteral("1"));
        p.SakuseisyaCD->SetNumber(7);
        p.RihaMokuhyo->SetText(goal);
        for (int index = 1; index <= problems; ++index) {
            auto& problem = *zx::zx_cast<TZLMondaiten>(p.MondaitenList->ZXAdd());
            problem.Mondaiten->SetText(goal + QStringLiteral("の問題%1").arg(index));
            problem.Hiduke->SetDate(ymd(2026, 2, index));
        }
        ASSERT_TRUE(inTransaction([&] { return p.SaveToDB(); }));
    };
    plan(kRecipient, QStringLiteral("二月a"), 2);  // history 1
    plan(kRecipient, QStringLiteral("二月b"), 0);  // history 2
    plan(second, QStringLiteral("二月c"), 1);      // history 1
    plan(third, QStringLiteral("二月d"), 0);       // history 1
    for (const auto& person : people) {
        auto& row = *zx::zx_cast<TZLKangoMonitor>(view.KangoMonitorList->ZXAdd());
        keyOf(*row.ZXOpenKey(), person.id);
        row.PersonName->SetSei(QString::fromUtf8(person.sei));
    }
    host.context().inSyokuinCD = 7;

    int planReads = 0;
    int planInserts = 0;
    int problemInserts = 0;
    planstest::withMainScreen(view, modal, smNoLoad, [&](TfrmZXMain1& form) {
        TZXStringDataGrid& grid = form.sdgRiyosyaList->Grid();
        // Ticks the three rows one after another. The rows were added in the order of people, so
        // model rows 0 to 2 are the three recipients.
        for (int row = 0; row < 3; ++row)
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, 9)).center());
        modal.queueAction([&](ui::Form& shown) {
            auto& dialog = dynamic_cast<TfrmIkkatuAddDel&>(shown);
            choose(*dialog.cboYosikiKbn, QStringLiteral("令和2年4月版"));
            // This choice takes the older histories along as well. With the choice for the latest
            // alone, 二月a would not be copied.
            choose(*dialog.cboCopyKbn, QStringLiteral("前月分のすべての履歴を複写"));
            dialog.btnSave->click();
        });
        int barMaximum = -1;
        modal.queueAction([&](ui::Form& shown) {
            if (const auto* bar = shown.findChild<QProgressBar*>())
                barMaximum = bar->maximum();
            shown.setModalResult(ui::mrOk);
        });
        // The hook is set just before the click, so the statements of the fixture and of opening
        // the screen are not counted, and each count belongs to this one run.
        host.database().setStatementHook([&](const QString& sql) {
            // The plans to copy with their authors' names (the list read afterwards names others).
            planReads += sql.simplified().contains(QStringLiteral("from KANGO.訪問看護計画書 A , BASIC.職員マスタ B ,")) ? 1 : 0;
            // The opening bracket belongs to the match. Without it, an insert into 訪問看護計画書問題点
            // would count as a plan insert too, since that name starts with the plan table's name.
            planInserts += sql.startsWith(QStringLiteral("insert into KANGO.訪問看護計画書 (")) ? 1 : 0;
            problemInserts += sql.startsWith(QStringLiteral("insert into KANGO.訪問看護計画書問題点 (")) ? 1 : 0;
        });
        form.spbKeikakusyoCopy->click();
        // The hook holds references to this test's local counters, so it is removed as soon as the
        // run is over and before the counters go out of scope.
        host.database().setStatementHook({});
        // The bar counts recipients and not plans: three people, though four plans are copied.
        EXPECT_EQ(barMaximum, 3);
        EXPECT_EQ(modal.pendingAnswers(), 0u);
    });
    // Worked from the fixture: the first recipient's histories 1 and 2 become 3 and 4 of
    // March, the others' history 1 becomes 2; each copy takes the chosen layout (8).
    const struct {
        QString id;
        int history;
        const char* plan;      // 様式区分:書式区分:作成者ＣＤ:看護リハビリ目標
        const char* problems;  // 問題ＮＯ:問題点:日付, in their order
    } copies[] = {{kRecipient, 3, "8:1:7:二月a", "1:二月aの問題1:2026/02/01|2:二月aの問題2:2026/02/02"},
                  {kRecipient, 4, "8:1:7:二月b", ""},
                  {second, 2, "8:1:7:二月c", "1:二月cの問題1:2026/02/01"},
                  {third, 2, "8:1:7:二月d", ""}};
    // Two copies for the first recipient and one for each of the others make four plans. Their
    // problems number 2 + 0 + 1 + 0, which gives three.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書 where 対象年月 = 202603")),
              QStringLiteral("4"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書問題点 where 対象年月 = 202603")),
              QStringLiteral("3"));
    for (const auto& copy : copies) {
        // Names the recipient and history number in a failure message, since the same checks run
        // for four copies.
        SCOPED_TRACE(copy.id.toStdString() + ":" + std::to_string(copy.history));
        // Starts with a space because it is put straight after a table name. It serves the plan
        // query and both problem queries, as the problems are stored under the same key as their
        // plan.
        const QString where = QStringLiteral(" where 対象年月 = 202603 and ＩＤ番号 = '%1' and 履歴ＮＯ = %2").arg(copy.id).arg(copy.history);
        EXPECT_EQ(host.scalar(QStringLiteral("select 様式区分 || ':' || 書式区分 || ':' || 作成者ＣＤ || ':' || 看護リハビリ目標 "
                                             "from KANGO.訪問看護計画書") + where),
                  QString::fromUtf8(copy.plan));
        QStringList problems;
        // The problems are read one by one under the numbers 1 to the count, so the numbering must
        // have no gaps: a missing number would give an empty text and the joined list would
        // differ.
        const int count = host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書問題点") + where).toInt();
        for (int number = 1; number <= count; ++number)
            problems << host.scalar(QStringLiteral("select 問題ＮＯ || ':' || 問題点 || ':' || to_char(日付, 'yyyy/mm/dd') "
                                                   "from KANGO.訪問看護計画書問題点") + where +
                                    QStringLiteral(" and 問題ＮＯ = %1").arg(number));
        EXPECT_EQ(problems.join(QLatin1Char('|')), QString::fromUtf8(copy.problems));
    }
    // The February plans stay as they were.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書 where 対象年月 = 202602")),
              QStringLiteral("4"));
    // One read of the plans to copy for the three recipients of the project, and their copies
    // written together: one statement for the four plans, one for the three problems.
    EXPECT_EQ(planReads, 1);
    EXPECT_EQ(planInserts, 1);
    EXPECT_EQ(problemInserts, 1);
}

// The print entries act on ticked recipients who have the document asked for. The checks therefore
// go through no tick, a tick without the document, and a tick with it, where a question comes
// before printing.
TEST_P(IkkatuDialogsTest, ThePrintEntriesTakeTheTickedRecipientsWithTheDocumentAndAskFirst)
{
    // A recipient whose plan of the month has no report.
    auto& row = *zx::zx_cast<TZLKangoMonitor>(view.KangoMonitorList->ZXAdd());
    keyOf(*row.ZXOpenKey());
    row.PersonName->SetSei(QStringLiteral("山田"));
    // The row names a plan but no report. The same ticked recipient can therefore be used for both
    // the entry that finds nothing and the one that does.
    row.KeikakuSakuseiRirekiNO->SetNumber(1);
    planstest::withMainScreen(view, modal, smNoLoad, [&](TfrmZXMain1& form) {
        host.messages().clear();
        form.miPrintHokokusyo->trigger();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("利用者を選択してください"));

        TZXStringDataGrid& grid = form.sdgRiyosyaList->Grid();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(0, 9)).center());
        host.messages().clear();
        form.miPrintHokokusyo->trigger();
        // Exactly one message: when nothing can be printed, no question is asked before or after
        // it.
        ASSERT_EQ(host.messages().messages().size(), 1u);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("印刷するデータがありません"));

        host.messages().clear();
        // No ends the entry after the question. The single message and the used-up answer show
        // that nothing more was asked or reported.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.miPrintKeikakusyo_DoiAri->trigger();
        ASSERT_EQ(host.messages().messages().size(), 1u);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("計画書（同意欄あり）を印刷しますか？"));
        EXPECT_EQ(host.messages().pendingAnswers(), 0u);
    });
}

// Runs the TEST_P tests of this fixture once for each engine that testEngines() gives. The plain
// TEST below needs no database and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, IkkatuDialogsTest, db::testing::testEngines(), db::testing::engineTestName);

// Checks the period rule without a dialog, always against March 2026. A date within the month
// gives the month ending on it, so it starts the day after the same day of the month before: 1
// March gives 2 February to 1 March. A date in another month, such as 10 February, gives the whole
// of March.
TEST(IkkatuJissekiRange, TheCreationDateGivesTheMonthUpToItElseTheWholeMonth)
{
    const rtl::TDateTime march = ymd(2026, 3, 1);
    const struct {
        rtl::TDateTime date;
        rtl::TDateTime from;
        rtl::TDateTime to;
    } cases[] = {
        {ymd(2026, 3, 20), ymd(2026, 2, 21), ymd(2026, 3, 20)},
        {ymd(2026, 3, 31), ymd(2026, 3, 1), ymd(2026, 3, 31)},
        {ymd(2026, 3, 1), ymd(2026, 2, 2), ymd(2026, 3, 1)},
        {ymd(2026, 2, 10), ymd(2026, 3, 1), ymd(2026, 3, 31)},
        {0, ymd(2026, 3, 1), ymd(2026, 3, 31)},
    };
    for (const auto& c : cases) {
        TZXDate date;
        // A 0 in the table stands for no creation date. The date object is then left as
        // constructed, which is how an edit without an entry reaches the function.
        if (c.date != 0)
            date.SetDate(c.date);
        TZXDateRange period;
        pSetIkkatuJissekiRange(period, march, &date);
        EXPECT_EQ(period.FrDate()->Date(), c.from) << c.date;
        EXPECT_EQ(period.ToDate()->Date(), c.to) << c.date;
    }
}


// The creation, deletion and change dialogs of each document, as the desk opens them: no
// caption cut, no controls over each other or outside the window, a title naming each.
TEST_P(IkkatuDialogsTest, EachDialogOfEachDocumentIsLaidOutWhole)
{
    // Collects the layout faults of a window and prints them together with the name of the dialog,
    // since one test opens eight of them.
    const auto expectWhole = [](QWidget& AWindow, const QString& AWhat) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(AWindow);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(AWhat) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    // Creation and deletion are combined with three document kinds, which gives six dialogs.
    // Visible controls and captions differ between them, so a layout that fits one may not fit
    // another.
    for (const char* syori : {"1", "3"})
        for (const char* kind : {"0", "1", "3"}) {
            params().SyoriKbn->SetText(QString::fromLatin1(syori));
            params().TorikomiSyurui->SetText(QString::fromLatin1(kind));
            withDialog<TfrmIkkatuAddDel>([&](TfrmIkkatuAddDel& dialog) {
                expectWhole(dialog, QStringLiteral("add/delete %1 %2").arg(QLatin1String(syori), QLatin1String(kind)));
                dialog.setModalResult(ui::mrCancel);
            });
        }
    for (const char* kind : {"1", "2"}) {
        params().TorikomiSyurui->SetText(QString::fromLatin1(kind));
        // Each tick can uncover further edits, so all that the dialog offers at once are set
        // before the layout is judged. Visibility is tested at each step, so a tick uncovered by
        // an earlier click is set as well when its turn comes.
        withDialog<TfrmIkkatuUpd>([&](TfrmIkkatuUpd& dialog) {
            // Every edit the ticks offer, shown.
            for (QCheckBox* tick : dialog.findChildren<QCheckBox*>())
                if (tick->isVisibleTo(&dialog) && !tick->isChecked())
                    tick->click();
            expectWhole(dialog, QStringLiteral("change ") + QLatin1String(kind));
            dialog.setModalResult(ui::mrCancel);
        });
    }
}

} // namespace
