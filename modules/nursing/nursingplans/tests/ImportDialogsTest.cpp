// The report import's period dialog and the desk's two import entries, driven offscreen as
// a person would: the sources of the installation, the GAF note after layout 7, the
// two-month rule; the entries leaving out recipients without the document, the letter
// import asking first and counting every letter of the month, the report import asking
// the period of the whole month and storing the visit days it took.

#include "modules/nursing/nursingplans/JissekiGetParam.h"
#include "modules/nursing/nursingplans/ZXMain1.h"
#include "modules/nursing/nursingplans/tests/TestRuntime.h"

#include "modules/nursing/common/tests/NursingFixture.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

// Scratch folder that shot writes into. Being a namespace-scope object it is initialised without
// any fixture, so it can't depend on the host or the database.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/plans68"));

// Saves what the widget currently draws as a PNG under the given name. A failed save is only an
// EXPECT, so the test that asked for the picture carries on.
void shot(QWidget& AWidget, const QString& AName)
{
    // QPixmap::save creates no directories, so the folder has to exist first. mkpath also succeeds
    // when it is already there, and a real failure shows up in the save below.
    QDir().mkpath(kShots);
    EXPECT_TRUE(AWidget.grab().save(kShots + QLatin1Char('/') + AName + QStringLiteral(".png")));
}

// Button captions in child order, hidden buttons included. Callers compare the whole list, so a
// missing, extra or reordered source fails the test.
QStringList sourcesOf(const TZXRadioGroupEditA& AEdit)
{
    QStringList texts;
    for (const QRadioButton* button : AEdit.GetRadioGroup()->findChildren<QRadioButton*>())
        texts << button->text();
    return texts;
}

// Runs each test once per database engine. The view plays the desk's list and is filled by addRow,
// while modal answers each form shown from a queue: an action must be queued before the call that
// opens its form, because that call returns only after the form has ended.
class ImportDialogsTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be checked here
        // before the database is touched.
        if (IsSkipped())
            return;
        // The documents' lists join the recipient master.
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('0000000042', '山田', '花子')"));
        // Built on the host's context, hence after the base SetUp; TearDown releases it before the
        // base takes the host down.
        runtime = std::make_unique<zxtest::ScopedModuleRuntime>(host.context());
        keyOf(*view.ZXOpenKey());
        // March 2026 is the month of the desk and also of the letters and the plan the tests save,
        // so the import entries find them under the same key.
        view.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 3, 1));
    }

    void TearDown() override
    {
        // The letter test points this at a loader on its own stack, which is gone by now. Clearing
        // it first keeps the rest of the teardown from following a dangling pointer.
        host.context().clMasterLoader = nullptr;
        runtime.reset();
        NursingHost::TearDown();
    }

    // Shows the period dialog on the plan; the action works on it and ends it.
    int withDialog(TZLKangoKeikakusyo& APlan, const std::function<void(TfrmJissekiGetParam&)>& AAction)
    {
        // Capturing AAction by reference is sound because ShowEditForm below runs the dialog to
        // its end before returning. The reference cast throws if some other form is shown.
        modal.queueAction([&](ui::Form& shown) { AAction(dynamic_cast<TfrmJissekiGetParam&>(shown)); });
        TZXShowParam param;
        param.ShowMode = smExisting;
        return zxrecords::ShowEditForm(
            [] { return std::unique_ptr<TfrmZXBase>(std::make_unique<TfrmJissekiGetParam>()); }, &APlan, param);
    }

    // Writes the period into the plan, not the dialog, so it has to be called before withDialog.
    // After a save the tests read the adjusted period back from the same plan.
    static void setPeriod(TZLKangoKeikakusyo& APlan, rtl::TDateTime AFrom, rtl::TDateTime ATo)
    {
        APlan.CJissekiDateRange->FrDate()->SetDate(AFrom);
        APlan.CJissekiDateRange->ToDate()->SetDate(ATo);
    }

    // The desk's row of the recipient with its month's documents.
    TZLKangoMonitor& addRow(bool APlanWithReport, bool ALetter)
    {
        // The list in the view holds the row and the caller gets a reference to it. Both flags
        // false gives a recipient without any document, which the import entries refuse.
        auto& row = *zx::zx_cast<TZLKangoMonitor>(view.KangoMonitorList->ZXAdd());
        keyOf(*row.ZXOpenKey());
        row.PersonName->SetSei(QStringLiteral("山田"));
        row.PersonName->SetMei(QStringLiteral("花子"));
        if (APlanWithReport) {
            row.KeikakuSakuseiRirekiNO->SetNumber(1);
            row.HoukokuSakuseiUmu->SetValue(true);
        }
        // Only letter 1 is named here, yet the letter import also updates letter 2 of the same
        // month.
        if (ALetter)
            row.JyohoTeikyoSakuseiRirekiNO->SetNumber(1);
        return row;
    }

    // Clicks the centre of column 9 in the first row, so it serves tests with a single recipient.
    // visualRect is in viewport coordinates, which is why the click goes to the viewport. The
    // column is fixed by number: moving the grid's columns means changing it here.
    static void tick(TfrmZXMain1& AForm)
    {
        TZXStringDataGrid& grid = AForm.sdgRiyosyaList->Grid();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(0, 9)).center());
    }

    std::unique_ptr<zxtest::ScopedModuleRuntime> runtime;
    TZLKangoMonitorListView view;
    ui::ScriptedModalService modal;
    // Declared after modal, so it is destroyed first and the scripted service outlives its
    // registration.
    ui::ScopedModalService modalScope{modal};
};

TEST_P(ImportDialogsTest, TheDialogOffersTheInstallationsSourcesAndTheGafNoteAfterLayoutSeven)
{
    // The system kind decides whether the records II source is offered, and the layout decides the
    // GAF note. Each case changes one of the two against the first, so a failure points at the
    // rule that broke.
    const struct {
        const char* name;
        int systemKind;
        const char* layout;
        QStringList sources;
        bool gaf;
    } cases[] = {
        {"records II and schedule, layout 8", 1, "8", {"訪問記録（記録書Ⅱ）から取り込み", "月間スケジュールから取り込み"}, true},
        {"layout 7 has no GAF note", 1, "7", {"訪問記録（記録書Ⅱ）から取り込み", "月間スケジュールから取り込み"}, false},
        {"without the system kind only the schedule", 0, "8", {"月間スケジュールから取り込み"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the dialog is created, since it is the context the dialog's sources depend
        // on. A fresh plan per case keeps one layout from carrying over to the next.
        host.context().inSystemKind = c.systemKind;
        TZLKangoKeikakusyo plan;
        plan.YosikiKbn->SetText(QString::fromLatin1(c.layout));
        setPeriod(plan, ymd(2026, 3, 1), ymd(2026, 3, 31));
        withDialog(plan, [&](TfrmJissekiGetParam& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("訪問実績取り込み"));
            EXPECT_EQ(dialog.btnSave->text(), QStringLiteral("取込"));
            EXPECT_EQ(sourcesOf(*dialog.ragJissekiGetKbn), c.sources);
            // isVisibleTo asks about the label relative to the dialog, so the answer doesn't
            // depend on the window really being on screen.
            EXPECT_EQ(dialog.lblGAF->isVisibleTo(&dialog), c.gaf);
            dialog.btnClose->click();
        });
    }
}

TEST_P(ImportDialogsTest, APeriodOverTwoMonthsIsOfferedFromTheFirstOfThePreviousMonth)
{
    host.context().inSystemKind = 1;
    TZLKangoKeikakusyo plan;
    plan.YosikiKbn->SetText(QStringLiteral("8"));
    // 1 to 31 March passes without a question, the first source chosen.
    setPeriod(plan, ymd(2026, 3, 1), ymd(2026, 3, 31));
    // Empties the log so that the check below speaks only of messages from this save.
    host.messages().clear();
    EXPECT_EQ(withDialog(plan, [&](TfrmJissekiGetParam& dialog) {
                  shot(dialog, QStringLiteral("report-import-dialog"));
                  dialog.btnSave->click();
              }),
              ui::mrOk);
    EXPECT_TRUE(host.messages().messages().empty());
    // No source was picked in the action, so the code 1 comes from the dialog's own preselection.
    EXPECT_EQ(plan.CJissekiGetKbn->Text(), QStringLiteral("1"));
    EXPECT_EQ(plan.CJissekiDateRange->FrDate()->Date(), ymd(2026, 3, 1));

    // 15 January to 31 March: asked; No keeps the dialog open unchanged, Yes starts on 1 February.
    setPeriod(plan, ymd(2026, 1, 15), ymd(2026, 3, 31));
    const int result = withDialog(plan, [&](TfrmJissekiGetParam& dialog) {
        // The question is asked inside the click, so its answer must be queued beforehand. No
        // leaves the dialog open, which lets the same action press save a second time.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        dialog.btnSave->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(plan.CJissekiDateRange->FrDate()->Date(), ymd(2026, 1, 15));
        EXPECT_TRUE(host.messages().lastMessage().text.startsWith(
            QStringLiteral("取込み期間が２ヶ月を超えて設定されているため取込めません。")));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        dialog.btnSave->click();
    });
    // With an end of 31 March the two months are February and March, so the start moves from 15
    // January to 1 February and the end stays. The dialog then closes as saved.
    EXPECT_EQ(result, ui::mrOk);
    EXPECT_EQ(plan.CJissekiDateRange->FrDate()->Date(), ymd(2026, 2, 1));
    EXPECT_EQ(plan.CJissekiDateRange->ToDate()->Date(), ymd(2026, 3, 31));
    // Nothing left in the queue shows that both answers were used up, one by each click.
    EXPECT_EQ(host.messages().pendingAnswers(), 0u);
}

TEST_P(ImportDialogsTest, TheImportEntriesLeaveOutRecipientsWithoutTheDocument)
{
    addRow(false, false);
    planstest::withMainScreen(view, modal, smNoLoad, [&](TfrmZXMain1& form) {
        EXPECT_EQ(form.miSetJyohoTeikyosyoHomonCnt->text(), QStringLiteral("【取込】情報提供書　訪問日数／回数の取込"));
        EXPECT_EQ(form.miSetHokokusyoJissekiDate->text(), QStringLiteral("【取込】報告書　訪問日の実績取込"));
        host.messages().clear();
        // Triggered before any row is ticked, so the entry stops at the selection check. After
        // tick the same entry gets as far as looking for the document.
        form.miSetHokokusyoJissekiDate->trigger();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("利用者を選択してください"));
        tick(form);
        for (QAction* entry : {form.miSetJyohoTeikyosyoHomonCnt, form.miSetHokokusyoJissekiDate}) {
            host.messages().clear();
            // shownForms keeps counting over the whole test, so the number before the trigger is
            // the baseline. An equal number afterwards proves that neither a period dialog nor a
            // progress was opened.
            const std::size_t shown = modal.shownForms().size();
            entry->trigger();
            ASSERT_EQ(host.messages().messages().size(), 1u);
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("対象データがありません"));
            EXPECT_EQ(modal.shownForms().size(), shown);
        }
    });
}

// The four print entries walk the recipients in the progress, titled by the document
// and naming each recipient as the imports do.
TEST_P(ImportDialogsTest, ThePrintEntriesNameTheirDocumentAndEachRecipientInTheProgress)
{
    addRow(true, true);
    planstest::withMainScreen(view, modal, smNoLoad, [&](TfrmZXMain1& form) {
        tick(form);
        const struct {
            QAction* entry;
            const char* title;
        } cases[] = {{form.miPrintKeikakusyo_DoiNasi, "【印刷】計画書（同意欄なし）"},
                     {form.miPrintKeikakusyo_DoiAri, "【印刷】計画書（同意欄あり）"},
                     {form.miPrintHokokusyo, "【印刷】報告書"},
                     {form.miPrintJyohoTeikyosyo, "【印刷】情報提供書"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.title);
            QStringList labels;
            // Runs while the progress is shown and copies the label texts, because the form can't
            // be relied on after the trigger returns. Setting the modal result ends the progress.
            modal.queueAction([&](ui::Form& shown) {
                for (const QLabel* label : shown.findChildren<QLabel*>())
                    labels << label->text();
                shown.setModalResult(ui::mrOk);
            });
            host.messages().clear();
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            const std::size_t shown = modal.shownForms().size();
            c.entry->trigger();
            // Fatal, because the caption check reads the last shown form, which would be an
            // earlier one if the entry had opened none. Inside the lambda it leaves only the
            // lambda, not the test.
            ASSERT_EQ(modal.shownForms().size(), shown + 1);
            EXPECT_EQ(modal.shownForms().back().caption, QString::fromUtf8(c.title));
            EXPECT_TRUE(labels.contains(QStringLiteral("山田 花子様のデータ処理を行っています")))
                << labels.join(QLatin1Char('|')).toStdString();
        }
    });
}

TEST_P(ImportDialogsTest, TheLetterImportAsksFirstAndCountsEveryLetterOfTheMonth)
{
    // The context points to the loader and the loader to the master, so both must live until the
    // main screen is closed.
    TMasterInfo master;
    TMasterLoader loader;
    loader.MasterInfo = &master;
    host.context().clMasterLoader = &loader;
    // Two letters for the same recipient and month, differing only in addressee. The counts 5 and
    // 7 are set so that an overwrite can be told from an untouched letter.
    for (int addressee : {1, 4}) {
        TZLKangoJyohoteikyo letter;
        keyOf(*letter.ZXOpenKey());
        letter.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 3, 1));
        letter.JyohoTeikyoSakiKbn->SetText(QString::number(addressee));
        letter.HoumonNissu->SetNumber(5);
        letter.HoumonKaisu->SetNumber(7);
        ASSERT_TRUE(inTransaction([&] { return letter.SaveToDB(); }));
    }
    // Folds the letters into one string of history number, days and visits, ordered by history
    // number, such as 1:5:7,2:5:7. The dash stands for null, which keeps a cleared count apart
    // from a stored 0.
    const auto counts = [&] {
        return host.scalar(QStringLiteral("select listagg(履歴ＮＯ || ':' || coalesce(to_char(訪問日数), '-') || ':' || "
                                          "coalesce(to_char(訪問回数), '-'), ',') within group (order by 履歴ＮＯ) "
                                          "from KANGO.訪問看護情報提供書"));
    };
    addRow(false, true);
    planstest::withMainScreen(view, modal, smNoLoad, [&](TfrmZXMain1& form) {
        tick(form);
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.miSetJyohoTeikyosyoHomonCnt->trigger();
        EXPECT_EQ(host.messages().lastMessage().text,
                  QStringLiteral("情報提供書の訪問日数/回数を取込ますか？\r\n\r\n※すでに設定済みの場合は上書きされます"));
        // Answering No must leave the stored counts of both letters as they were saved.
        EXPECT_EQ(counts(), QStringLiteral("1:5:7,2:5:7"));

        QStringList labels;
        // Queued only after the refused run, since that one opens no progress and would leave the
        // action waiting.
        modal.queueAction([&](ui::Form& shown) {
            for (const QLabel* label : shown.findChildren<QLabel*>())
                labels << label->text();
            shown.setModalResult(ui::mrOk);
        });
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.miSetJyohoTeikyosyoHomonCnt->trigger();
        EXPECT_EQ(modal.shownForms().back().caption, QStringLiteral("【取込】情報提供書"));
        EXPECT_TRUE(labels.contains(QStringLiteral("山田 花子様のデータ処理を行っています")))
            << labels.join(QLatin1Char('|')).toStdString();
    });
    // The office has no nursing agency: both counts cleared, the visits of the municipality too.
    EXPECT_EQ(counts(), QStringLiteral("1:0:-,2:0:-"));
}

TEST_P(ImportDialogsTest, TheReportImportAsksThePeriodOfTheMonthAndStoresTheVisitDaysItTook)
{
    host.context().inSystemKind = 1;
    TZLKangoKeikakusyo plan;
    keyOf(*plan.ZXOpenKey());
    plan.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 3, 1));
    plan.UnyoGroupID->SetNumber(1);
    plan.UnyoProjectID->SetNumber(2);
    plan.SyosikiKbn->SetText(QStringLiteral("2"));
    plan.YosikiKbn->SetText(QStringLiteral("8"));
    // The plan carries a report with one visit day, 9 March, giving the import something to
    // replace.
    plan.ZLKangoHokokusyo->HokokusyoUmu->SetValue(true);
    auto& day = *zx::zx_cast<TZLHoumonDate>(plan.ZLKangoHokokusyo->HoumonDateList->ZXAdd());
    day.SetHoumonDate(ymd(2026, 3, 9));
    day.HoumonKbnList->Add(QStringLiteral("1"));
    // The import works on what the database holds, not on this object, so the test can't go on
    // without the save.
    ASSERT_TRUE(inTransaction([&] { return plan.SaveToDB(); }));
    // Counts the whole table, which is enough because this plan is the only one saved; the check
    // for 1 below confirms that starting point.
    const auto days = [&] { return count(QStringLiteral("KANGO.訪問看護計画書訪問日")); };
    ASSERT_EQ(days(), 1);
    addRow(true, false);
    planstest::withMainScreen(view, modal, smNoLoad, [&](TfrmZXMain1& form) {
        tick(form);
        // Closed: nothing imported.
        modal.queueAction([&](ui::Form& shown) { dynamic_cast<TfrmJissekiGetParam&>(shown).btnClose->click(); });
        form.miSetHokokusyoJissekiDate->trigger();
        EXPECT_EQ(days(), 1);

        // Filled by the action while the dialog is open and checked after the trigger, so nothing
        // of the dialog or its plan is needed later.
        rtl::TDateTime from = 0;
        rtl::TDateTime to = 0;
        bool gaf = false;
        modal.queueAction([&](ui::Form& shown) {
            auto& dialog = dynamic_cast<TfrmJissekiGetParam&>(shown);
            // This is the plan the entry itself put into the dialog, not the local one. Its period
            // therefore shows what the entry proposes, and the GAF note shows that layout 8 came
            // back from the database.
            auto* shownPlan = zx::zx_cast<TZLKangoKeikakusyo>(dialog.ZXTarget);
            ASSERT_NE(shownPlan, nullptr);
            from = shownPlan->CJissekiDateRange->FrDate()->Date();
            to = shownPlan->CJissekiDateRange->ToDate()->Date();
            gaf = dialog.lblGAF->isVisibleTo(&dialog);
            // Index 0 is the records II source, as the system kind is 1. ZXSaveToClass carries the
            // choice from the control into the plan before the save.
            dialog.ragJissekiGetKbn->SetItemIndex(0);
            dialog.ragJissekiGetKbn->ZXSaveToClass();
            dialog.btnSave->click();
        });
        // Actions are taken in the order they were queued: the first serves the period dialog,
        // this one the progress that follows it.
        modal.queueAction([&](ui::Form& shown) { shown.setModalResult(ui::mrOk); });
        form.miSetHokokusyoJissekiDate->trigger();
        EXPECT_EQ(from, ymd(2026, 3, 1));
        EXPECT_EQ(to, ymd(2026, 3, 31));
        EXPECT_TRUE(gaf);
        EXPECT_EQ(modal.shownForms().back().caption, QStringLiteral("【取込】報告書"));
    });
    // The records II of the month hold no visit: the report's visit days are taken afresh, empty.
    EXPECT_EQ(days(), 0);
}

// GoogleTest expands the suite when the run starts, so the test defined below this line is run on
// each engine as well.
INSTANTIATE_TEST_SUITE_P(Engines, ImportDialogsTest, db::testing::testEngines(), db::testing::engineTestName);


// The import dialog of each layout: no caption cut, no controls over each other or
// outside the window, a title naming it.
TEST_P(ImportDialogsTest, TheDialogOfEachLayoutIsLaidOutWhole)
{
    // Lists each fault on its own line after the window's name, so one failure shows everything
    // wrong with that layout.
    const auto expectWhole = [](QWidget& AWindow, const QString& AWhat) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(AWindow);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(AWhat) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    // With this system kind both sources are offered, so the layout is checked with the longer
    // list of buttons.
    host.context().inSystemKind = 1;
    // Layout 8 shows the GAF note and layout 7 doesn't, so both arrangements of the dialog are
    // measured.
    for (const char* layout : {"7", "8"}) {
        TZLKangoKeikakusyo plan;
        plan.YosikiKbn->SetText(QString::fromLatin1(layout));
        setPeriod(plan, ymd(2026, 3, 1), ymd(2026, 3, 31));
        // The check runs inside the action because the dialog exists and is laid out only while it
        // is shown.
        withDialog(plan, [&](TfrmJissekiGetParam& dialog) {
            expectWhole(dialog, QStringLiteral("import ") + QLatin1String(layout));
            dialog.btnClose->click();
        });
    }
}

} // namespace
