// The plan and report entry screen, driven offscreen as a person would: which controls
// each document kind and layout version gives, the page it opens on, a new plan's kind,
// the print mode of each page, a save failing at any statement, and the module's
// form-class table.

#include "modules/nursing/nursingplans/HoumonDateSet.h"
#include "modules/nursing/nursingplans/JissekiGetParam.h"
#include "modules/nursing/nursingplans/KeikakuDummyReport.h"
#include "modules/nursing/nursingplans/JyohoTeikyo.h"
#include "modules/nursing/nursingplans/Keikakusyo.h"
#include "modules/nursing/nursingplans/tests/TestRuntime.h"

#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/tests/NursingFixture.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXCalender.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/textgrid/ZXVertGrid.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/office/CellReference.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/os/DocumentOpener.h"
#include "platform/os/SharedLibrary.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using namespace nursingtest;

// Most tests store plan 1 of one recipient for February 2026 with store(), then open the entry
// screen on it with withScreen(), which queues the test's steps and runs them while the form is
// shown modally. The steps work the real controls and compare three places: what the controls
// show, what the plan object holds and, after a save, what the database holds. Reopening the
// screen shows what was really stored. The previews go further and read back the workbook that
// would open, and two tests load the built module itself. Pictures of some pages are written below
// this folder.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/plans63b"));

// Chooses the entry of that text as a user picks it from the drop-down.
void choose(TZXComboBoxEdit* ACombo, const QString& AText)
{
    // Qt emits activated for a choice made by the user but not for setCurrentIndex, so it is
    // emitted by hand; without it, code listening to activated would not learn of the choice.
    QComboBox* combo = ACombo->GetComboBox();
    const int index = combo->findText(AText);
    // A missing entry ends this helper, not the calling test, which goes on with the old choice.
    ASSERT_GE(index, 0) << qPrintable(AText);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Holds what every screen test shares: the recipient's master row, the module runtime on the
// host's context and the modal service that plays the person. Changes a test makes to the context
// or to kikan must come before store() or withScreen(), which build their keys and forms from
// them.
class EntryScreenTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        // The base SetUp may have skipped this engine; its return does not end this function, and
        // there would be no database to insert into.
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                "values ('0000000042', '山田', '花子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ')"));
        runtime = std::make_unique<zxtest::ScopedModuleRuntime>(host.context());
    }

    void TearDown() override
    {
        // The runtime was built on the host's context, so it goes before the base class takes the
        // host down. After a skipped SetUp it is null, and the reset does nothing.
        runtime.reset();
        NursingHost::TearDown();
    }

    // Gives the key under which store() saves and withScreen() opens, so both mean the same plan:
    // the recipient, February 2026, history number 1 and, when kikan is not 0, the organisation.
    // The operation group and project are not set here; a test that needs them sets them on each
    // plan object.
    void keyOf(TZLKangoKeikakusyo& plan, const char* yosiki) const
    {
        TZXOpenKey& key = *plan.ZXOpenKey();
        if (kikan != 0)
            key.ZXKikanID()->SetKikanID(kikan);
        key.ZXRiyosyaID()->SetText(kRecipient);
        key.ZXMonthDate()->SetDate(ymd(2026, 2, 1));
        key.ZXRirekiNO()->SetNumber(1);
        plan.YosikiKbn->SetText(QString::fromUtf8(yosiki));
    }

    // Stores plan 1 of the recipient in February 2026 with that kind, version and report flag.
    // AAlso sets what else the test needs before the save.
    void store(const char* kind, const char* yosiki, bool report,
               const std::function<void(TZLKangoKeikakusyo&)>& AAlso = nullptr)
    {
        TZLKangoKeikakusyo plan;
        keyOf(plan, yosiki);
        // Cleared again so that the save gives the number itself. The check at the end expects 1,
        // so tests that store in a loop empty the plan table before each turn.
        plan.ZXOpenKey()->ZXRirekiNO()->Clear();
        plan.SyosikiKbn->SetText(QString::fromUtf8(kind));
        plan.SakuseiDate->SetDate(ymd(2026, 2, 2));
        // -1 is the number kept for the choice "自立", which needs no certification record and so
        // satisfies the required care need on a save.
        plan.NinteiNo->SetNumber(-1);
        plan.RihaMokuhyo->SetText(QStringLiteral("転倒せずに暮らす"));
        plan.Biko->SetText(QStringLiteral("元の備考"));
        // "2" opens with the consent given button checked; choosing no consent stores "1".
        plan.DouiUmu->SetText(QStringLiteral("2"));
        plan.DouiDate->SetDate(ymd(2026, 2, 2));
        plan.ZLKangoHokokusyo->HokokusyoUmu->SetValue(report);
        plan.ZLKangoHokokusyo->ByojyoKeika->SetText(QStringLiteral("安定している"));
        // One problem line for each stored plan. It lies in a table of its own, which is why loops
        // that store again empty that table as well.
        auto& problem = *zx::zx_cast<TZLMondaiten>(plan.MondaitenList->ZXAdd());
        problem.Mondaiten->SetText(QStringLiteral("転倒の危険"));
        problem.DateKbn->SetText(QStringLiteral("1"));
        // Runs after all the defaults, so a test can replace any of them as well as add to them.
        if (AAlso)
            AAlso(plan);
        ASSERT_TRUE(inTransaction([&] { return plan.SaveToDB(); }));
        ASSERT_EQ(plan.ZXOpenKey()->ZXRirekiNO()->Number(), 1);
    }

    // Opens the screen on plan 1 in the mode and with the string parameters given.
    void withScreen(quint8 mode, const char* yosiki, const QStringList& strings,
                    const std::function<void(TfrmKeikakusyo&, TZLKangoKeikakusyo&)>& action, int program = 0)
    {
        // This plan carries no more than its key and layout: for a stored plan the screen has to
        // read the rest itself, which is what the tests of opening rely on.
        TZLKangoKeikakusyo plan;
        keyOf(plan, yosiki);
        // A copy comes read from its source, as the desk's history hands it.
        if (mode == 3)
            EXPECT_TRUE(plan.LoadFromDB());
        TZXShowParam param;
        param.ShowMode = mode;
        param.ParamValue = program;
        param.ParamStrings = strings;
        TfrmKeikakusyo form;
        // The form gets plain pointers to the two locals above. They are declared before it and so
        // are destroyed after it.
        form.ZXTarget = &plan;
        form.ZXShowParam = &param;
        // Queued before showModal, because that call comes back once the form is closed; the
        // service runs the action in between.
        modal.queueAction([&](ui::Form&) {
            form.resize(1100, 760);
            action(form, plan);
            // Reached even when an ASSERT ends the action early, since that returns from the inner
            // function alone. Closing with cancel stores nothing: a test that wants a save clicks
            // the save button itself.
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    static void shot(QWidget& widget, const QString& name)
    {
        QDir().mkpath(kShots);
        EXPECT_TRUE(widget.grab().save(kShots + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // Whether the control shows once its page and tab are chosen: hidden neither itself
    // nor by a container up to the form (the pages of tab controls not counted).
    static bool shown(const QWidget* AWidget, const QWidget& AForm)
    {
        // isHidden asks for the control's own hidden state, not whether it is on the screen now. A
        // stacked widget hides the pages not in front, so a hidden page whose parent is such a
        // widget is passed over; any other hidden container makes the result false. The form
        // itself is not examined.
        for (const QWidget* w = AWidget; w != nullptr && w != &AForm; w = w->parentWidget())
            if (w->isHidden() && qobject_cast<const QStackedWidget*>(w->parentWidget()) == nullptr)
                return false;
        return true;
    }
    // Because shown() passes over pages of tab controls, a tab that was taken away needs this
    // separate question about the tab itself.
    static bool tabShown(QTabWidget* ATabs, QWidget* APage) { return ATabs->isTabVisible(ATabs->indexOf(APage)); }

    // The number of cells in one problem line tells whether the evaluation column is there: 3
    // without it, 4 with it.
    static int problemCells(TfrmKeikakusyo& form) { return form.vgtMondaiKadai->CellsPerLine(); }

    std::unique_ptr<zxtest::ScopedModuleRuntime> runtime;
    // The service organisation of the plans' key; 0 leaves it unset.
    int kikan = 0;

    // Previews plan 1 (layout 8) from the entry screen, with the consent section when
    // AConsent, with the plan template copied into AFolder as the module's folder; the
    // workbook that would open, empty when none or more than one would.
    QString previewPlan(const QString& AFolder, bool AConsent = false);
    ui::ScriptedModalService modal;
    // Declared after the service it installs, so it is destroyed first and the service is no
    // longer in use when it goes.
    ui::ScopedModalService modalScope{modal};
};

TEST_P(EntryScreenTest, TheEarliestLayoutHasTheOldMarksAndFormsAndNoEvaluationNorHygiene)
{
    for (const char* yosiki : {"", "1"}) {
        SCOPED_TRACE(yosiki);
        // The plan and its problems are emptied so that the next store() is given number 1 again.
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書"));
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書問題点"));
        store("1", yosiki, true);
        withScreen(smExisting, yosiki, {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo&) {
            form.pctrlKeikaku->setCurrentWidget(form.tabHokoku);
            EXPECT_TRUE(shown(form.pnlMarkOld, form));
            EXPECT_FALSE(shown(form.pnlMarkNew, form));
            // Among the old marks the document kind decides too: this care plan has the emergency
            // mark and not the one for two visits a day.
            EXPECT_TRUE(shown(form.spbOldKinkyu, form));
            EXPECT_FALSE(shown(form.spbOld2Kai, form));
            EXPECT_FALSE(shown(form.pnlHyoka, form));
            EXPECT_FALSE(tabShown(form.pagKeikaku, form.tabEisei));
            EXPECT_FALSE(tabShown(form.pagHokoku, form.tabEiseiH));
            EXPECT_EQ(form.lblYosikiKbn->text(), QStringLiteral("平成24年3月以前"));
            // Three cells a line, as this layout has no evaluation; the next layout gives four.
            EXPECT_EQ(problemCells(form), 3);
            EXPECT_EQ(form.CurrentMark(), form.spbOldHoumon);
            EXPECT_EQ(form.selKeikakusakuseisya->ZXCaption(), QStringLiteral("計画作成者"));
            // A single author here, hence also the caption without the ① that the layouts with two
            // authors use.
            EXPECT_FALSE(shown(form.selKeikakusakuseisya2, form));
            if (*yosiki == '\0')
                shot(form, QStringLiteral("entry-report-old-layout"));
        });
    }
}

TEST_P(EntryScreenTest, VersionTwoIsMatchedAsTextForTheMarksAndAsNumberForTheRest)
{
    const struct {
        const char* yosiki;
        bool specialMark;
        bool thirtyMinutes;
    } cases[] = {{"2", true, true}, {"02", false, false}};
    // Read as a number, "2" and "02" are the same version, so both turns expect the evaluation
    // panel, four problem cells and no hygiene tab. Read as text only "2" matches, so the special
    // and thirty-minute marks are missing for "02".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yosiki);
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書"));
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書問題点"));
        store("3", c.yosiki, true);
        withScreen(smExisting, c.yosiki, {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo&) {
            form.pctrlKeikaku->setCurrentWidget(form.tabHokoku);
            EXPECT_TRUE(shown(form.pnlMarkOld, form));
            EXPECT_EQ(shown(form.spbOldTokubetu, form), c.specialMark);
            EXPECT_EQ(shown(form.spbOld30Fun, form), c.thirtyMinutes);
            EXPECT_FALSE(shown(form.spbOldKinkyu, form));
            EXPECT_TRUE(shown(form.pnlHyoka, form));
            EXPECT_EQ(problemCells(form), 4);
            EXPECT_FALSE(tabShown(form.pagKeikaku, form.tabEisei));
            EXPECT_FALSE(shown(form.selKeikakusakuseisya2, form));
            // The goal's caption names nursing for this psychiatric plan.
            EXPECT_EQ(form.txtRihaMokuhyo->ZXCaption(), QStringLiteral("看護の目標"));
        });
    }
}

TEST_P(EntryScreenTest, APsychiatricLayoutEightPlanHasTheOccupationalTherapistMarkAndTheGafTab)
{
    store("3", "8", true);
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        EXPECT_EQ(plan.SyosikiKbn->Text(), QStringLiteral("3"));
        form.pctrlKeikaku->setCurrentWidget(form.tabHokoku);
        EXPECT_TRUE(shown(form.pnlMarkNew, form));
        EXPECT_FALSE(shown(form.pnlMarkOld, form));
        EXPECT_TRUE(shown(form.spbRigaku8, form));
        // The button's caption and the code it writes go together: for this kind and layout it is
        // the occupational therapist, and the code is "8".
        EXPECT_EQ(form.spbRigaku8->text(), QStringLiteral("◇：作業療法士"));
        EXPECT_EQ(form.ExtraMarkCode(), QStringLiteral("8"));
        // There are two thirty-minute buttons, and for this kind and layout the second stands in
        // for the first; a change to one of them must keep exactly one showing here.
        EXPECT_FALSE(shown(form.spb30Fun, form));
        EXPECT_TRUE(shown(form.spb30Fun8, form));
        EXPECT_TRUE(tabShown(form.pagHokoku, form.tabGaf));
        EXPECT_TRUE(tabShown(form.pagHokoku, form.tabJyohoTeikyo));
        EXPECT_TRUE(tabShown(form.pagHokoku, form.tabEiseiH));
        EXPECT_TRUE(shown(form.txtHoumonYoteiMemo, form));
        EXPECT_TRUE(shown(form.selHokokuSakuseisya2, form));
        EXPECT_EQ(form.selHokokuSakuseisya->ZXCaption(), QStringLiteral("①作成者"));
        EXPECT_EQ(form.lblShosikiKbn->text(), QStringLiteral("精神"));
        EXPECT_EQ(form.lblYosikiKbn->text(), QStringLiteral("令和2年4月版"));
        // The caption lists what the copy takes. Hygiene materials are named here, while the
        // layout 5 care plan's button names ① and ② alone.
        EXPECT_EQ(form.btnCopyHokoku->text(), QStringLiteral("前回の報告内容①、②、衛生材料等を複写"));
        shot(form, QStringLiteral("entry-report-new-layout"));

        // The report switched off: its tabs and second author go.
        form.chkHokokusyoUmu->CheckBox()->click();
        // The click reaches the plan object at once, without a save, and the screen follows it.
        EXPECT_FALSE(plan.ZLKangoHokokusyo->HokokusyoUmu->Value());
        EXPECT_FALSE(shown(form.pagHokoku, form));
        // The print button belongs to the page in front: with no report there is nothing to print
        // on the report page, while the plan page shows it again.
        EXPECT_FALSE(shown(form.btnPrint, form));
        form.pctrlKeikaku->setCurrentWidget(form.tabKeikaku);
        EXPECT_TRUE(shown(form.btnPrint, form));
        shot(form, QStringLiteral("entry-plan-new-layout"));
    });
}

TEST_P(EntryScreenTest, ACareLayoutFivePlanHasThePhysiotherapistMarkAndSecondAuthors)
{
    store("1", "5", true);
    withScreen(smExisting, "5", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo&) {
        EXPECT_TRUE(shown(form.spbRigaku, form));
        // The counterpart of the psychiatric layout 8 case: the same place in the row of marks,
        // but the care plan gets the physiotherapist button and not the other one.
        EXPECT_FALSE(shown(form.spbRigaku8, form));
        EXPECT_TRUE(shown(form.spbKinkyu, form));
        EXPECT_FALSE(shown(form.spb30Fun, form));
        EXPECT_TRUE(shown(form.selKeikakusakuseisya2, form));
        EXPECT_EQ(form.selKeikakusakuseisya->ZXCaption(), QStringLiteral("①計画作成者"));
        // Neither the information tab nor the GAF tab is offered for this care plan; both are
        // there for the psychiatric plan of layout 8.
        EXPECT_FALSE(tabShown(form.pagHokoku, form.tabJyohoTeikyo));
        EXPECT_FALSE(tabShown(form.pagHokoku, form.tabGaf));
        EXPECT_EQ(form.btnCopyHokoku->text(), QStringLiteral("前回の報告内容①、②を複写"));
        EXPECT_TRUE(shown(form.rbDouiAri, form));
        // Checked because store() saved the consent as "2"; the consent date field shows with it.
        EXPECT_TRUE(form.rbDouiAri->isChecked());
        EXPECT_TRUE(shown(form.dtpDouiDate, form));
    });
}

TEST_P(EntryScreenTest, TheFirstStringParameterChoosesThePageAndTab)
{
    store("2", "8", true);
    // "3" leads to the problems tab within the plan page, so it sets both the outer page and the
    // inner tab.
    withScreen(smExisting, "8", {QStringLiteral("3")}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo&) {
        EXPECT_EQ(form.pctrlKeikaku->currentWidget(), form.tabKeikaku);
        EXPECT_EQ(form.pagKeikaku->currentWidget(), form.tabMondai);
        shot(form, QStringLiteral("entry-problems"));
    });
    // "2" leads to the report page; which of its tabs is in front is left open here.
    withScreen(smExisting, "8", {QStringLiteral("2")}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo&) {
        EXPECT_EQ(form.pctrlKeikaku->currentWidget(), form.tabHokoku);
    });
}

TEST_P(EntryScreenTest, ANewPlanWithoutTheSystemKindIsACarePlanWithoutImportsOrRecords)
{
    // Set before the screen opens, because the new plan's kind and the offered imports are decided
    // from it while the form is being set up.
    host.context().inSystemKind = 0;
    withScreen(1, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        EXPECT_EQ(plan.SyosikiKbn->Text(), QStringLiteral("1"));
        EXPECT_EQ(form.cboSyosikiKbn->GetSelText(), QStringLiteral("介護"));
        // No instruction-document import; the visit actuals come from the monthly schedule.
        EXPECT_FALSE(shown(form.btnTorikomi, form));
        EXPECT_FALSE(shown(form.spbEdit, form));
        form.pctrlKeikaku->setCurrentWidget(form.tabHokoku);
        form.pagHokoku->setCurrentWidget(form.tabHoumonDate);
        // A new plan starts without a report, so the box is ticked first; the import button is
        // looked for once the report is switched on.
        form.chkHokokusyoUmu->CheckBox()->click();
        EXPECT_TRUE(shown(form.btnJissekiTorikomi, form));
        EXPECT_EQ(form.lblShosikiKbn->text(), QStringLiteral("介護"));
    });
}

TEST_P(EntryScreenTest, ASaveWithoutACareNeedChoiceIsRefusedAndWritesNothing)
{
    // No certification of the recipient: the new plan has none chosen, only "自立" is listed.
    withScreen(1, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        ASSERT_EQ(form.cbYokaigoJyoho->ItemCount(), 1);
        EXPECT_EQ(form.cbYokaigoJyoho->ItemText(0), QStringLiteral("自立"));
        // Below 0 means that nothing is chosen. The one entry listed is not taken for the person,
        // and that is what makes the save refuse.
        EXPECT_LT(form.cbYokaigoJyoho->ItemIndex(), 0);
        host.messages().clear();
        // Set to false before the click, so that the value read afterwards tells about this click
        // and no earlier one.
        form.ZXIsSaveExec = false;
        form.btnSave2->click();
        EXPECT_FALSE(form.ZXIsSaveExec);
        ASSERT_EQ(host.messages().messages().size(), 1u);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'要介護認定情報' の選択は必須です。"));
        // The refusal comes before anything is written: the plan table is still empty.
        EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書")), 0);

        QComboBox* combo = form.cbYokaigoJyoho->GetComboBox();
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        form.btnSave2->click();
        EXPECT_TRUE(form.ZXIsSaveExec);
        // Choosing the entry gives the plan the number -1, so the same click on save now goes
        // through.
        EXPECT_EQ(plan.NinteiNo->Number(), -1);
    });
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書")), 1);
    EXPECT_EQ(host.scalar(QStringLiteral("select 認定ＮＯ from KANGO.訪問看護計画書")).toInt(), -1);
}

TEST_P(EntryScreenTest, ANewPlanTakesTheCertificationValidInItsMonth)
{
    host.run(QStringLiteral("insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ) "
                            "values ('0000000042', to_date('2025/03/20', 'yyyy/mm/dd'), 1)"));
    // Two periods that meet at the end of March 2025. The plan's month, February 2026, lies in the
    // second, 1 April 2025 to 31 March 2027, so certification 2 is expected.
    for (const auto& [seq, from, to] : {std::tuple{1, "2024/04/01", "2025/03/31"}, std::tuple{2, "2025/04/01", "2027/03/31"}})
        host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 申請種別ＣＤ, "
                                "二次要介護区分ＣＤ, 有効期間開始, 有効期間終了) values ('0000000042', %1, "
                                "to_date('2025/03/20', 'yyyy/mm/dd'), 1, 4, to_date('%2', 'yyyy/mm/dd'), "
                                "to_date('%3', 'yyyy/mm/dd'))")
                     .arg(seq)
                     .arg(QLatin1String(from), QLatin1String(to)));
    withScreen(1, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        // Three entries: "自立" in front, then the two certifications, which puts certification 2 at
        // index 2.
        ASSERT_EQ(form.cbYokaigoJyoho->ItemCount(), 3);
        EXPECT_EQ(form.cbYokaigoJyoho->ItemText(0), QStringLiteral("自立"));
        // No status name is known for these certifications.
        EXPECT_EQ(form.cbYokaigoJyoho->ItemText(2), QStringLiteral("申請中"));
        EXPECT_EQ(plan.NinteiNo->Number(), 2);
        ASSERT_GE(form.cbYokaigoJyoho->ItemIndex(), 0);
        EXPECT_EQ(form.cbYokaigoJyoho->ItemIndex(), 2);
        // The certification found on opening counts as the choice, so the save goes through
        // without the person touching the list.
        form.btnSave2->click();
        EXPECT_TRUE(form.ZXIsSaveExec);
    });
    EXPECT_EQ(host.scalar(QStringLiteral("select 認定ＮＯ from KANGO.訪問看護計画書")).toInt(), 2);

    // A stored plan's care-need caption sets the certification valid at the end of its
    // month once Yes is answered.
    host.run(QStringLiteral("update KANGO.訪問看護計画書 set 認定ＮＯ = -1"));
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        EXPECT_EQ(plan.NinteiNo->Number(), -1);
        // The caption is a label, not a button, so the mouse release is sent to it directly.
        const auto clickCaption = [&form] {
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(form.cbYokaigoJyoho->CaptionLabel(), &release);
        };
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::No);
        clickCaption();
        EXPECT_EQ(plan.NinteiNo->Number(), -1);
        ASSERT_EQ(host.messages().messages().size(), 1u);
        // The question names the last day of the plan's month in the Japanese calendar: February
        // 2026 is the second month of 令和8年.
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("令和8年2月末時点に有効な要介護認定情報を設定しますか？"));
        // After No the plan keeps -1 and does not count as changed, so closing would not ask about
        // unsaved data.
        EXPECT_FALSE(form.ZXChanged());
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        clickCaption();
        // Yes finds certification 2, whose period holds 28 February 2026, and puts it into the
        // plan and the list together.
        EXPECT_EQ(plan.NinteiNo->Number(), 2);
        EXPECT_EQ(form.cbYokaigoJyoho->ItemIndex(), 2);
        EXPECT_TRUE(form.ZXChanged());
    });
}

TEST_P(EntryScreenTest, ChoosingAnInstitutionListsItsPhysiciansAndShowsTheStoredOne)
{
    // Institution 1 has two departments with one physician each, and both physicians have the code
    // 1, so the department code is needed to tell them apart. Institution 2 has one department
    // with one physician, code 5.
    const char* const rows[] = {
        "insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ) values ('病院', 1, '北病院', 'ｷﾀ')",
        "insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ) values ('病院', 2, '南医院', 'ﾐﾅﾐ')",
        "insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 1, 1, '内科')",
        "insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 1, 2, '外科')",
        "insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 2, 1, '小児科')",
        "insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) "
        "values ('病院', 1, 1, 1, '佐藤', '一郎', 'ｻﾄｳ')",
        "insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) "
        "values ('病院', 1, 2, 1, '鈴木', '次郎', 'ｽｽﾞｷ')",
        "insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) "
        "values ('病院', 2, 1, 5, '田中', '三郎', 'ﾀﾅｶ')",
    };
    for (const char* row : rows)
        host.run(QString::fromUtf8(row));
    store("1", "8", false);

    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        // Nothing stored: the blank, then both institutions; no physician listed.
        EXPECT_EQ(form.cboIryoKikan->ItemCount(), 3);
        EXPECT_EQ(form.cboSyujii->ItemCount(), 0);
        // The one physician of an institution is chosen at once.
        choose(form.cboIryoKikan, QStringLiteral("南医院"));
        // Two entries are the blank and the one physician. Choosing the institution has already
        // put its code, the department's and the physician's into the plan.
        ASSERT_EQ(form.cboSyujii->ItemCount(), 2);
        EXPECT_EQ(form.cboSyujii->GetSelText(), QStringLiteral("田中 三郎  【小児科】"));
        EXPECT_EQ(plan.IryouKikanCD->Number(), 2);
        EXPECT_EQ(plan.SinryoKamokuCD->Number(), 1);
        EXPECT_EQ(plan.SyujiiCD->Number(), 5);
        // Two physicians: none is chosen for the person, who chooses the surgeon.
        choose(form.cboIryoKikan, QStringLiteral("北病院"));
        ASSERT_EQ(form.cboSyujii->ItemCount(), 3);
        // Index 0 is the blank, so anything below 1 means that no physician is chosen.
        EXPECT_LT(form.cboSyujii->ItemIndex(), 1);
        choose(form.cboSyujii, QStringLiteral("鈴木 次郎  【外科】"));
        // The choice sets the department and the physician together: department 2 with physician 1
        // is the surgeon, while 1 with 1 would be the internist.
        EXPECT_EQ(plan.SinryoKamokuCD->Number(), 2);
        EXPECT_EQ(plan.SyujiiCD->Number(), 1);
        form.btnSave2->click();
        EXPECT_TRUE(form.ZXIsSaveExec);
    });
    // The three codes are read as one text in the order institution, department, physician; a
    // mix-up of two of them would show.
    EXPECT_EQ(host.scalar(QStringLiteral("select 医療機関ＣＤ || '/' || 診療科目ＣＤ || '/' || 主治医ＣＤ from KANGO.訪問看護計画書")),
              QStringLiteral("1/2/1"));

    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        // Reopened: the stored institution and physician are shown.
        EXPECT_EQ(form.cboIryoKikan->GetSelText(), QStringLiteral("北病院"));
        EXPECT_EQ(form.cboSyujii->GetSelText(), QStringLiteral("鈴木 次郎  【外科】"));
        // No institution: no physician, and the plan's physician cleared.
        choose(form.cboIryoKikan, form.cboIryoKikan->ItemText(0));
        EXPECT_EQ(form.cboSyujii->ItemCount(), 0);
        EXPECT_TRUE(plan.IryouKikanCD->IsNull());
        EXPECT_TRUE(plan.SinryoKamokuCD->IsNull());
        EXPECT_TRUE(plan.SyujiiCD->IsNull());
    });
}

// The detail text of a day's cell and a double-click on it.
QString cellText(TZXCalender& ACalender, int ADay)
{
    const QPoint cell = ACalender.CellOfDay(ADay);
    const TZXDaySet* set = ACalender.DaySet(cell.x(), cell.y());
    // The marker keeps a day that has no cell apart from a day whose cell is empty; tests that
    // expect an empty text would otherwise pass for a missing day.
    return set != nullptr ? set->DetailText : QStringLiteral("<no cell>");
}

void doubleClick(TZXCalender& ACalender, rtl::TDateTime ADate)
{
    // The double click takes no date and acts on the selected cell, so the day has to be selected
    // first.
    ACalender.SelectDate(ADate);
    ACalender.DoubleClickCell();
}

TEST_P(EntryScreenTest, ADoubleClickOnADayOfANewerLayoutAddsOrTakesAwayTheChosenMark)
{
    store("2", "8", true);
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        form.pctrlKeikaku->setCurrentWidget(form.tabHokoku);
        form.pagHokoku->setCurrentWidget(form.tabHoumonDate);
        TZXCalender& before = *form.calHoumonDate1;
        TZXCalender& target = *form.calHoumonDate2;
        // The month before on the left, the target month on the right.
        const QPoint first = before.CellOfDay(1);
        // Day 1 is looked up by its place in the grid and its date compared, which shows that the
        // left calendar is January and its cells carry full dates.
        EXPECT_EQ(before.DaySet(first.x(), first.y())->DateTime, ymd(2026, 1, 1));
        const QPoint last = target.CellOfDay(28);
        EXPECT_EQ(target.DaySet(last.x(), last.y())->DateTime, ymd(2026, 2, 28));
        EXPECT_NE(form.lblHoumonDate1->text(), form.lblHoumonDate2->text());
        EXPECT_EQ(form.CurrentMark(), form.spbHoumon);

        doubleClick(target, ymd(2026, 2, 10));
        EXPECT_EQ(cellText(target, 10), QStringLiteral("○"));
        // The chosen mark stays in force until another is clicked, so the double clicks below use
        // ◎ until the clear button is pressed.
        form.spb2Kai->click();
        doubleClick(target, ymd(2026, 2, 10));
        EXPECT_EQ(cellText(target, 10), QStringLiteral("○◎"));
        TZLHoumonDate* day = plan.ZLKangoHokokusyo->FindHoumonDateByValue(ymd(2026, 2, 10));
        ASSERT_NE(day, nullptr);
        // A day of this layout holds a list of marks: ○ is code 1 and ◎ code 4, and the cell shows
        // them side by side in that order.
        EXPECT_EQ(day->HoumonKbnList->Strings(), (QStringList{QStringLiteral("1"), QStringLiteral("4")}));
        // The same mark again takes it away.
        doubleClick(target, ymd(2026, 2, 10));
        EXPECT_EQ(cellText(target, 10), QStringLiteral("○"));
        // The mark chosen last, ◎, holds for both calendars, so 31 January gets it and not the ○
        // the screen began with.
        doubleClick(before, ymd(2026, 1, 31));
        EXPECT_EQ(cellText(before, 31), QStringLiteral("◎"));
        doubleClick(target, ymd(2026, 2, 11));
        // "クリア" takes the whole day away.
        form.spbClear->click();
        doubleClick(target, ymd(2026, 2, 10));
        EXPECT_EQ(cellText(target, 10), QString());
        // The clear button took away day 10 with its ○ and left its neighbour alone.
        EXPECT_EQ(cellText(target, 11), QStringLiteral("◎"));
        shot(form, QStringLiteral("report-visit-days"));
        form.btnSave2->click();
        EXPECT_TRUE(form.ZXIsSaveExec);
    });
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo&) {
        // A new form on a new plan object, so these texts come from the database and not from the
        // first screen.
        EXPECT_EQ(cellText(*form.calHoumonDate1, 31), QStringLiteral("◎"));
        EXPECT_EQ(cellText(*form.calHoumonDate2, 10), QString());
        EXPECT_EQ(cellText(*form.calHoumonDate2, 11), QStringLiteral("◎"));
        // Without the report nothing is marked.
        form.chkHokokusyoUmu->CheckBox()->click();
        doubleClick(*form.calHoumonDate2, ymd(2026, 2, 12));
        EXPECT_EQ(cellText(*form.calHoumonDate2, 12), QString());
    });
}

TEST_P(EntryScreenTest, ClearingAllVisitDaysAsksFirstAndEmptiesBothMonths)
{
    store("2", "8", true);
    // Counts the stored visit days directly, apart from the screen, so that the test can tell
    // clearing on the form from clearing in the database.
    const auto storedDays = [&] {
        return host.scalar(QStringLiteral("select count(*) from KANGO.訪問看護計画書訪問日 where ＩＤ番号 = '%1'")
                               .arg(kRecipient));
    };
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo&) {
        form.pctrlKeikaku->setCurrentWidget(form.tabHokoku);
        form.pagHokoku->setCurrentWidget(form.tabHoumonDate);
        doubleClick(*form.calHoumonDate1, ymd(2026, 1, 20));
        doubleClick(*form.calHoumonDate2, ymd(2026, 2, 10));
        form.btnSave2->click();
        EXPECT_TRUE(form.ZXIsSaveExec);
    });
    // One day in each month, so the clearing has something to take away in both calendars.
    ASSERT_EQ(storedDays(), QStringLiteral("2"));
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        form.pctrlKeikaku->setCurrentWidget(form.tabHokoku);
        form.pagHokoku->setCurrentWidget(form.tabHoumonDate);
        ASSERT_TRUE(shown(form.btnHoumonDayClear, form));
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.btnHoumonDayClear->click();
        EXPECT_EQ(host.messages().lastMessage().text,
                  QStringLiteral("現在設定されている訪問日をクリアします。よろしいですか？"));
        EXPECT_EQ(cellText(*form.calHoumonDate1, 20), QStringLiteral("○"));
        EXPECT_EQ(cellText(*form.calHoumonDate2, 10), QStringLiteral("○"));
        // After No both the marks and the unchanged state are kept.
        EXPECT_FALSE(form.ZXChanged());
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnHoumonDayClear->click();
        // No answer left over shows that the second click asked too and took the Yes.
        EXPECT_EQ(host.messages().pendingAnswers(), 0u);
        EXPECT_EQ(cellText(*form.calHoumonDate1, 20), QString());
        EXPECT_EQ(cellText(*form.calHoumonDate2, 10), QString());
        // The report's list is emptied, not just the texts of the cells; otherwise the save would
        // store the days again.
        EXPECT_EQ(plan.ZLKangoHokokusyo->HoumonDateList->Count(), 0);
        EXPECT_TRUE(form.ZXChanged());
        form.btnSave2->click();
        EXPECT_TRUE(form.ZXIsSaveExec);
    });
    EXPECT_EQ(storedDays(), QStringLiteral("0"));
}

TEST_P(EntryScreenTest, AnAuthorBringsTheQualificationOfTheStaffRecordAndAStoredPlanOpensAsStored)
{
    // Staff 7 has qualification 3 and staff 8 qualification 4. The tests below use these two
    // numbers to see from which record a qualification came.
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 資格ID) values (7, '佐藤', '一郎', 3)"));
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 資格ID) values (8, '鈴木', '次郎', 4)"));
    // Each author gets a different case: the plan's first has no qualification, its second has 9,
    // which is not the 4 of staff 8, the report's first has none, and the report's second is
    // missing altogether.
    store("1", "5", true, [](TZLKangoKeikakusyo& plan) {
        plan.SakuseisyaCD->SetNumber(7);
        plan.SakuseisyaSikakuID->Clear();
        plan.SakuseisyaCD2->SetNumber(8);
        plan.SakuseisyaSikakuID2->SetNumber(9);
        plan.ZLKangoHokokusyo->SakuseisyaCD->SetNumber(8);
        plan.ZLKangoHokokusyo->SakuseisyaSikakuID->Clear();
        plan.ZLKangoHokokusyo->SakuseisyaCD2->Clear();
        plan.ZLKangoHokokusyo->SakuseisyaSikakuID2->Clear();
    });
    // The stored plan opens as it was stored, its empty qualifications empty.
    withScreen(smExisting, "5", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        EXPECT_TRUE(plan.SakuseisyaSikakuID->IsNull());
        EXPECT_EQ(form.cboSakuseisyaSikakuID->GetSelText(), QString());
        EXPECT_EQ(plan.SakuseisyaSikakuID2->Number(), 9);
        EXPECT_EQ(form.cboSakuseisyaSikakuID2->GetSelText(), QStringLiteral("精神保健福祉士"));
        EXPECT_TRUE(plan.ZLKangoHokokusyo->SakuseisyaSikakuID->IsNull());
        // Filling an empty qualification on opening would count as a change; a stored plan must
        // open unchanged.
        EXPECT_FALSE(form.ZXChanged());
    });
    // The same stored plan opened as a copy, where the gaps are filled from the staff records.
    withScreen(3, "5", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        TZLKangoHokokusyo& report = *plan.ZLKangoHokokusyo;
        // On opening a copy: an empty qualification is taken from its author, a stored one
        // kept, none without an author.
        EXPECT_EQ(plan.SakuseisyaSikakuID->Number(), 3);
        EXPECT_EQ(form.cboSakuseisyaSikakuID->GetSelText(), QStringLiteral("看護師"));
        // 9 stays although staff 8 has 4 in the staff record: on opening a copy, a value already
        // there wins.
        EXPECT_EQ(plan.SakuseisyaSikakuID2->Number(), 9);
        EXPECT_EQ(report.SakuseisyaSikakuID->Number(), 4);
        EXPECT_TRUE(report.SakuseisyaSikakuID2->IsNull());

        // A changed author replaces even a stored qualification.
        const struct {
            TZXNumberEdit* author;
            TZXComboBoxEdit* qualificationEdit;
            TZXNumber* qualification;
            const char* typed;
            int expected;
            const char* name;
        } cases[] = {
            {form.selKeikakusakuseisya2, form.cboSakuseisyaSikakuID2, plan.SakuseisyaSikakuID2, "7", 3, "看護師"},
            {form.selKeikakusakuseisya, form.cboSakuseisyaSikakuID, plan.SakuseisyaSikakuID, "8", 4, "理学療法士"},
            {form.selHokokuSakuseisya, form.cboHokokuSakuseisyaSikakuID, report.SakuseisyaSikakuID, "7", 3, "看護師"},
            {form.selHokokuSakuseisya2, form.cboHokokuSakuseisyaSikakuID2, report.SakuseisyaSikakuID2, "8", 4,
             "理学療法士"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.author->objectName().toStdString());
            c.author->Edit()->selectAll();
            // Typed over the selected text, as a person would do it; the qualification follows the
            // typing, before any save.
            QTest::keyClicks(c.author->Edit(), QString::fromUtf8(c.typed));
            EXPECT_EQ(c.qualification->Number(), c.expected);
            EXPECT_EQ(c.qualificationEdit->GetSelText(), QString::fromUtf8(c.name));
        }
        // Emptying the author leaves the qualification as it was.
        form.selKeikakusakuseisya->Edit()->selectAll();
        QTest::keyClick(form.selKeikakusakuseisya->Edit(), Qt::Key_Delete);
        // 4 is what staff 8 brought in the loop above; with no author there is no staff record to
        // take another from.
        EXPECT_EQ(plan.SakuseisyaSikakuID->Number(), 4);
    });
}

// Each qualification is chosen by name and kept as the qualification's code; the blank
// choice leaves the author without one.
TEST_P(EntryScreenTest, AQualificationIsChosenByNameAndTheBlankChoiceLeavesNone)
{
    // One qualification on the plan and one on the report are stored, the other two left empty, so
    // the opening shows both cases.
    store("1", "8", true, [](TZLKangoKeikakusyo& plan) {
        plan.SakuseisyaSikakuID->SetNumber(3);
        plan.ZLKangoHokokusyo->SakuseisyaSikakuID2->SetNumber(9);
    });
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        TZLKangoHokokusyo& report = *plan.ZLKangoHokokusyo;
        EXPECT_EQ(form.cboSakuseisyaSikakuID->GetSelText(), QStringLiteral("看護師"));
        EXPECT_EQ(form.cboHokokuSakuseisyaSikakuID2->GetSelText(), QStringLiteral("精神保健福祉士"));
        // A qualification that was never set shows as an empty text, not as the blank choice's
        // wording.
        EXPECT_EQ(form.cboSakuseisyaSikakuID2->GetSelText(), QString());
        // Covers all four fields, two of them starting with a value and two without, and gives
        // each a code different from the one stored.
        const struct {
            TZXComboBoxEdit* edit;
            TZXNumber* stored;
            const char* name;
            int code;
        } cases[] = {
            {form.cboSakuseisyaSikakuID, plan.SakuseisyaSikakuID, "准看護師", 7},
            {form.cboSakuseisyaSikakuID2, plan.SakuseisyaSikakuID2, "保健師", 1},
            {form.cboHokokuSakuseisyaSikakuID, report.SakuseisyaSikakuID, "作業療法士", 5},
            {form.cboHokokuSakuseisyaSikakuID2, report.SakuseisyaSikakuID2, "言語聴覚士", 6},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.edit->objectName().toStdString());
            // The choice goes into the record as the screen saves.
            choose(c.edit, QString::fromUtf8(c.name));
            // Choosing changes the control; this call moves the choice into the record, as the
            // save does.
            c.edit->ZXSaveToClass();
            EXPECT_EQ(c.stored->Number(), c.code);
            choose(c.edit, QStringLiteral("(設定しない)"));
            c.edit->ZXSaveToClass();
            // The blank choice makes the number null rather than 0, so an author without a
            // qualification differs from every code.
            EXPECT_TRUE(c.stored->IsNull());
        }
        EXPECT_TRUE(form.ZXChanged());
    });
}

TEST_P(EntryScreenTest, TickingTheReportTakesTheAuthorsAndOthersBeingTypedOnThePlan)
{
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 資格ID) values (7, '佐藤', '一郎', 3)"));
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 資格ID) values (8, '鈴木', '次郎', 4)"));
    // The report is stored switched off, so ticking it below is its first use and the plan's
    // authors are taken over.
    store("1", "8", false, [](TZLKangoKeikakusyo& plan) {
        plan.SakuseisyaCD->SetNumber(7);
        plan.SakuseisyaSikakuID->SetNumber(3);
        plan.OtherTantosya->SetText(QStringLiteral("元の担当"));
    });
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        TZLKangoHokokusyo& report = *plan.ZLKangoHokokusyo;
        // Typed on the plan page and not yet saved.
        form.edtOtherTantosya->Edit()->setText(QStringLiteral("田中"));
        choose(form.cboSakuseisyaSikakuID, QStringLiteral("保健師"));
        form.selKeikakusakuseisya2->Edit()->selectAll();
        // Typing staff code 8 also brings qualification 4 of that staff member, which the report
        // is expected to take with the author.
        QTest::keyClicks(form.selKeikakusakuseisya2->Edit(), QStringLiteral("8"));
        form.pctrlKeikaku->setCurrentWidget(form.tabHokoku);
        form.chkHokokusyoUmu->CheckBox()->click();
        ASSERT_TRUE(report.HokokusyoUmu->Value());
        EXPECT_EQ(report.SakuseisyaCD->Number(), 7);
        EXPECT_EQ(report.OtherTantosya->Text(), QStringLiteral("田中"));
        EXPECT_EQ(form.edtHokokuOtherTantosya->Edit()->text(), QStringLiteral("田中"));
        // 1 is the qualification just chosen, not the stored 3: the controls are read before the
        // report is filled.
        EXPECT_EQ(report.SakuseisyaSikakuID->Number(), 1);
        EXPECT_EQ(report.SakuseisyaCD2->Number(), 8);
        EXPECT_EQ(report.SakuseisyaSikakuID2->Number(), 4);
        // What was typed on the plan stays there.
        EXPECT_EQ(form.edtOtherTantosya->Edit()->text(), QStringLiteral("田中"));
        // The takeover must not reload the plan page from older values; the new choice is still
        // showing.
        EXPECT_EQ(form.cboSakuseisyaSikakuID->GetSelText(), QStringLiteral("保健師"));
    });
}

TEST_P(EntryScreenTest, EachMemoOffersTheTemplatePhrasesOfItsKey)
{
    // A psychiatric plan of layout 8 has the visit plan memo and the hygiene texts too, so one
    // opening reaches all the memos of the table.
    store("3", "8", true);
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo&) {
        const struct {
            TZXMemoEdit* memo;
            const char* key;
        } cases[] = {{form.txtRihaMokuhyo, "ZL_KEIKAKU_RIHAMOKUHYO"},
                     {form.txtBiko, "ZL_KEIKAKU_BIKO"},
                     {form.txtHoumonYoteiMemo, "ZL_KEIKAKU_HOUMONYOTEI"},
                     {form.txtEiseiZairyoSyotiNaiyo, "ZL_KEIKAKU_EISEI1"},
                     {form.txtEiseiZairyoSyurui, "ZL_KEIKAKU_EISEI2"},
                     {form.txtEiseiZairyoHituyoryo, "ZL_KEIKAKU_EISEI3"},
                     {form.txtKeika, "ZL_HOKOKU_SYOJYO"},
                     {form.txtKangoNaiyo, "ZL_HOKOKU_KANGONAIYO"},
                     {form.txtKateiJyokyo, "ZL_HOKOKU_KATEI"},
                     {form.txtTokki, "ZL_HOKOKU_TOKKI"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.memo->objectName().toStdString());
            // The key decides which phrases a memo offers, so two keys exchanged would give the
            // wrong phrases without any error; each memo is therefore checked against its own.
            EXPECT_EQ(c.memo->ZXTKey, QString::fromLatin1(c.key));
            EXPECT_TRUE(c.memo->ZXTLink());
        }
    });
}

TEST_P(EntryScreenTest, ADoubleClickOnADayOfAnOldLayoutGivesItOneKind)
{
    store("1", "1", true);
    withScreen(smExisting, "1", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        TZXCalender& target = *form.calHoumonDate2;
        EXPECT_EQ(form.CurrentMark(), form.spbOldHoumon);
        doubleClick(target, ymd(2026, 2, 10));
        EXPECT_EQ(cellText(target, 10), QStringLiteral("○"));
        const QPoint cell = target.CellOfDay(10);
        // The first mark gives the cell a header beside its sign; here it is the name of the visit
        // kind.
        EXPECT_EQ(target.DaySet(cell.x(), cell.y())->HeaderText, QStringLiteral("訪問"));
        form.spbOldTokubetu->click();
        doubleClick(target, ymd(2026, 2, 10));
        // The second mark replaces the first. In layout 8 the same steps would have put both signs
        // side by side.
        EXPECT_EQ(cellText(target, 10), QStringLiteral("△"));
        // An old layout keeps its one kind in a field of the day, while the newer ones keep a
        // list.
        EXPECT_EQ(plan.ZLKangoHokokusyo->FindHoumonDateByValue(ymd(2026, 2, 10))->HoumonKbn->Text(), QStringLiteral("2"));
        doubleClick(target, ymd(2026, 2, 10));
        // The same mark a second time takes the visit away, as in the newer layouts.
        EXPECT_EQ(cellText(target, 10), QString());
    });
}

// The calendars' own add and edit commands edit a visit day in the visit-day dialog; from
// layout 3 on a day visited already is not added again. A double-click never opens it.
TEST_P(EntryScreenTest, TheCalendarCommandsEditAVisitDayInTheDialogAndANewerLayoutAddsNoDayTwice)
{
    const QString refused = QStringLiteral("すでに登録済みです。\r\n編集ボタンから変更してください。");
    // Layout 8 stands for the layouts that refuse a visited day on the screen, layout 1 for the
    // ones that leave it to the dialog.
    const struct {
        const char* yosiki;
        bool refusesVisitedDay;
    } cases[] = {{"8", true}, {"1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yosiki);
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書"));
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書問題点"));
        store("2", c.yosiki, true);
        withScreen(smExisting, c.yosiki, {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
            form.pctrlKeikaku->setCurrentWidget(form.tabHokoku);
            form.pagHokoku->setCurrentWidget(form.tabHoumonDate);
            TZXCalender& target = *form.calHoumonDate2;
            TZLKangoHokokusyo& report = *plan.ZLKangoHokokusyo;
            // A stored report holds a visit day for every day of both months, marked or not:
            // emptied, the days have none until they are marked.
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.btnHoumonDayClear->click();
            ASSERT_EQ(report.HoumonDateList->Count(), 0);
            // Marking by double-click shows no dialog (the modal service would refuse it).
            doubleClick(target, ymd(2026, 2, 10));
            ASSERT_NE(report.FindHoumonDateByValue(ymd(2026, 2, 10)), nullptr);
            EXPECT_EQ(modal.pendingAnswers(), 0u);

            // Add on the visited day.
            const std::size_t shownBefore = modal.shownForms().size();
            host.messages().clear();
            target.SelectDate(ymd(2026, 2, 10));
            if (c.refusesVisitedDay) {
                target.Button(cbNew)->click();
                ASSERT_EQ(host.messages().messages().size(), 1u);
                EXPECT_EQ(host.messages().lastMessage().text, refused);
                EXPECT_EQ(modal.shownForms().size(), shownBefore);
            } else {
                // The older layouts leave it to the dialog, which refuses the date itself.
                modal.queueAction([&](ui::Form& AForm) {
                    auto* dialog = dynamic_cast<TfrmHoumonDateSet*>(&AForm);
                    ASSERT_NE(dialog, nullptr);
                    dialog->btnSave->click();
                    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("訪問日のデータが既に登録されています。"));
                    // The refused save leaves the dialog open, so it has to be closed here for the
                    // click to come back.
                    AForm.setModalResult(ui::mrCancel);
                });
                target.Button(cbNew)->click();
                EXPECT_EQ(modal.shownForms().size(), shownBefore + 1);
            }
            // Either way the visited day is there once.
            EXPECT_EQ(report.HoumonDateList->Count(), 1);

            // Add on a free day: the dialog offers the document kind's visit kinds on that day.
            form.SetZXChanged(false);
            modal.queueAction([&](ui::Form& AForm) {
                auto* dialog = dynamic_cast<TfrmHoumonDateSet*>(&AForm);
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->caption(), QStringLiteral("訪問区分設定"));
                // Whole days are compared, so a time of day in the dialog's value would not
                // matter.
                EXPECT_EQ(int(dialog->dtHoumon->WorkDate().Date()), int(ymd(2026, 2, 12)));
                QStringList kinds;
                for (int i = 0; i < dialog->cboHoumonKbn->ItemCount(); ++i)
                    if (!dialog->cboHoumonKbn->ItemText(i).isEmpty())
                        kinds << dialog->cboHoumonKbn->ItemText(i);
                EXPECT_EQ(kinds, (QStringList{QStringLiteral("○　訪問日"), QStringLiteral("◎　１日に２回以上訪問"),
                                              QStringLiteral("□　長時間訪問看護加算を算定した日")}));
                // From layout 3 on the dialog is told the plan's document kind.
                ASSERT_NE(dialog->ZXShowParam, nullptr);
                // The newer layouts hand over one string, the plan's kind, and the older ones an
                // empty list. The dialog lists the same three visit kinds in both.
                EXPECT_EQ(dialog->ZXShowParam->ParamStrings,
                          c.refusesVisitedDay ? QStringList{plan.SyosikiKbn->Text()} : QStringList{});
                EXPECT_FALSE(plan.SyosikiKbn->Text().isEmpty());
                host.messages().clear();
                // The save closes the dialog itself, so this action sets no result; the new day is
                // in the report afterwards.
                dialog->btnSave->click();
                EXPECT_TRUE(host.messages().messages().empty());
            });
            target.SelectDate(ymd(2026, 2, 12));
            target.Button(cbNew)->click();
            // No action left over shows that the dialog was really opened by the click.
            EXPECT_EQ(modal.pendingAnswers(), 0u);
            EXPECT_EQ(report.HoumonDateList->Count(), 2);
            EXPECT_NE(report.FindHoumonDateByValue(ymd(2026, 2, 12)), nullptr);
            EXPECT_TRUE(form.ZXChanged());

            // Edit opens the dialog on the day's visit day; the screen does not refuse it.
            modal.queueAction([&](ui::Form& AForm) {
                auto* dialog = dynamic_cast<TfrmHoumonDateSet*>(&AForm);
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(int(dialog->dtHoumon->WorkDate().Date()), int(ymd(2026, 2, 10)));
                AForm.setModalResult(ui::mrCancel);
            });
            target.SelectDate(ymd(2026, 2, 10));
            host.messages().clear();
            target.Button(cbUpd)->click();
            EXPECT_EQ(modal.pendingAnswers(), 0u);
            EXPECT_TRUE(host.messages().messages().empty());
            // Cancelled, the edit neither adds nor removes a day: the marked tenth and the added
            // twelfth remain.
            EXPECT_EQ(report.HoumonDateList->Count(), 2);
        });
    }
}

TEST_P(EntryScreenTest, OpenedByKeyFromAnotherProgramTheStoredLayoutDecidesAndTheNumberChoosesThePage)
{
    store("3", "8", true);
    struct TCase {
        int program;
        bool reportPage;
    };
    // The two program numbers are given with no string parameter, so the page depends on the
    // number alone: 1 opens the plan and 2 the report.
    for (const TCase c : {TCase{1, false}, TCase{2, true}}) {
        SCOPED_TRACE(c.program);
        // The caller knows only the key, not the layout.
        withScreen(smExisting, "", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo&) {
            // The caption is that of the stored version 8, although the plan object handed over
            // does not name it; the tabs and fields follow it as well.
            EXPECT_EQ(form.lblYosikiKbn->text(), QStringLiteral("令和2年4月版"));
            EXPECT_TRUE(shown(form.txtHoumonYoteiMemo, form));
            EXPECT_TRUE(tabShown(form.pagHokoku, form.tabGaf));
            EXPECT_EQ(form.pctrlKeikaku->currentWidget() == form.tabHokoku, c.reportPage);
        }, c.program);
    }
}

TEST_P(EntryScreenTest, PrintingUsesTheModeOfThePageAndTheConsentChoice)
{
    store("2", "8", true);
    std::vector<int> modes;
    std::vector<int> kinds;
    // Takes the place of the real printing: nothing is printed, and each call leaves its mode and
    // kind behind, to be compared in order at the end.
    runtime->runtime().Printer().OnRun = [&](TZXPrinter& APrinter, int AKind, const QMetaObject*, TZXData* ATarget) {
        EXPECT_NE(zx::zx_cast<TZLKangoKeikakusyo>(ATarget), nullptr);
        modes.push_back(APrinter.RepKbn);
        kinds.push_back(AKind);
    };
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo&) {
        form.btnPrint->click();
        QComboBox* consent = form.cboDouiDisp->GetComboBox();
        const int index = consent->findText(QStringLiteral("同意欄を表示する"));
        ASSERT_GE(index, 0);
        consent->setCurrentIndex(index);
        emit consent->activated(index);
        form.btnPrint->click();
        form.pctrlKeikaku->setCurrentWidget(form.tabHokoku);
        // The consent choice belongs to the plan page and is out of reach on the report page, so
        // it cannot change the report's mode.
        EXPECT_FALSE(shown(form.cboDouiDisp, form));
        form.btnPrint->click();
        form.btnPreview2->click();
    });
    // In order: the plan without the consent section is 0, with it 1, and the report 2, first
    // printed and then previewed. The consent chosen before does not turn the report's 2 into
    // anything else.
    EXPECT_EQ(modes, (std::vector<int>{0, 1, 2, 2}));
    EXPECT_EQ(kinds, (std::vector<int>{TZXPrinter::rkPrint, TZXPrinter::rkPrint, TZXPrinter::rkPrint,
                                       TZXPrinter::rkPreview}));
}

TEST_P(EntryScreenTest, ASaveFailingAtAnyStatementLeavesTheStoredPlanAsItWas)
{
    store("2", "8", true);
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo&) {
        // Shows that the stored remark was loaded, so the text found at the end was put there by a
        // save.
        EXPECT_EQ(form.txtBiko->Memo()->toPlainText(), QStringLiteral("元の備考"));
        int attempt = 0;
        // The callback makes one attempt and tells whether the save went through. The remark gets
        // the attempt's number, so each try has new text to write.
        const int failures = db::testing::expectAtomic(host.database(), [&] {
            form.txtBiko->Memo()->setPlainText(QStringLiteral("変更後の備考 %1").arg(++attempt));
            form.rbDouiNasi->click();
            // Set to false on every attempt; a true left from an earlier one would pass for a
            // success.
            form.ZXIsSaveExec = false;
            form.btnSave2->click();
            return form.ZXIsSaveExec;
        });
        // A lower bound for the failed attempts, so the test does not pass when the save was
        // hardly interrupted.
        EXPECT_GE(failures, 3);
    });
    // The number at the end of the remark depends on how many attempts were needed, so the
    // beginning alone is compared.
    EXPECT_TRUE(host.scalar(QStringLiteral("select 備考 from KANGO.訪問看護計画書 where ＩＤ番号 = '0000000042'"))
                    .startsWith(QStringLiteral("変更後の備考")));
    EXPECT_EQ(host.scalar(QStringLiteral("select 同意有無 from KANGO.訪問看護計画書 where ＩＤ番号 = '0000000042'")),
              QStringLiteral("1"));
    // Still one problem line: the failed attempts and the final save have neither lost nor doubled
    // it.
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護計画書問題点")), 1);
}

// Stands for the person's dialogs and the desktop: no dialog is expected, and the
// workbooks that would open are only noted.
class NoDialogs : public TZXReportDialogs {
public:
    // The answers of a person who cancels; a report that did ask could then not go on.
    bool setUpPrinter(QPrinter&, int, QWidget*) override { return false; }
    QString textFileName(const QString&, QWidget*) override { return {}; }
    bool SaveFile(TZXSaveRequest&, QWidget*) override { return false; }
};

class NotingOpener : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& path) override
    {
        opened << path;
        // Tells the caller that the document was opened, so the preview ends as it does when a
        // program has taken the file.
        return true;
    }
    QStringList opened;
};

// Copies the template, names the folder as the module's, builds the runtime anew with a form table
// and a real report runner, and clicks the preview on plan 1. The plan must have been stored as a
// medical plan of layout 8, because the template's name is fixed to that.
QString EntryScreenTest::previewPlan(const QString& AFolder, bool AConsent)
{
    const QDir folder(AFolder);
    const QString name = AConsent ? QStringLiteral("医_訪問看護計画書_同意_R02.zxt") : QStringLiteral("医_訪問看護計画書_R02.zxt");
    // With no template copied there is nothing to preview; the empty result makes the caller's
    // check fail.
    if (!QFile::copy(QStringLiteral(PLAN_TEMPLATE_DIR "/") + name, folder.filePath(name)))
        return QString();
    // Only the folder of this path has a file in it, the template; no library is put there.
    host.context().stModulePath = folder.filePath(QStringLiteral("nursingplans.so"));
    // The old runtime is destroyed before the new one is built; assigning alone would have both on
    // the same context for a moment.
    runtime.reset();
    runtime = std::make_unique<zxtest::ScopedModuleRuntime>(
        host.context(), std::vector<TZXFormEntry>{{}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                                  TZXFormEntry{&TfrmKeikakuDummyReport::staticMetaObject, nullptr, nullptr}});
    NoDialogs dialogs;
    TZXReportRunner runner(dialogs);
    // From here on a print call runs the report for real rather than calling a test's function.
    runner.Install(runtime->runtime().Printer());
    NotingOpener opener;
    const os::ScopedDocumentOpener openerScope(opener);
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo&) {
        if (AConsent) {
            QComboBox* consent = form.cboDouiDisp->GetComboBox();
            const int index = consent->findText(QStringLiteral("同意欄を表示する"));
            ASSERT_GE(index, 0);
            consent->setCurrentIndex(index);
            emit consent->activated(index);
        }
        form.btnPreview2->click();
    });
    // Two opened workbooks are as wrong as none, so both give the empty result.
    return opener.opened.size() == 1 ? opener.opened.front() : QString();
}


TEST_P(EntryScreenTest, ThePreviewFillsThePlansTemplateFromTheModulesFolder)
{
    store("2", "8", true);
    QTemporaryDir folder;
    const QString workbook = previewPlan(folder.path());
    ASSERT_FALSE(workbook.isEmpty());
    // The workbook is named after the template with more behind it, so the beginning alone is
    // compared.
    EXPECT_TRUE(QFileInfo(workbook).fileName().startsWith(QStringLiteral("医_訪問看護計画書_R02"))) << workbook.toStdString();
    bool goal = false;
    // Every cell is searched, so moving the goal within the template would not break this test.
    for (const QStringList& row : office::testing::sheetAsRead(workbook))
        for (const QString& cell : row)
            goal = goal || cell.contains(QStringLiteral("転倒せずに暮らす"));
    EXPECT_TRUE(goal);
}

QString cellOf(const QList<QStringList>& ARows, const QString& AName)
{
    const auto address = office::parseCellAddress(AName);
    // Rows and cells that the sheet as read does not reach count as empty, as does an address that
    // cannot be parsed; a wrong address therefore shows as a failed comparison and not as a crash.
    if (!address || address->row >= ARows.size() || address->column >= ARows[address->row].size())
        return QString();
    return ARows[address->row][address->column];
}

// The cells of the sheet that contain the text.
QStringList cellsWith(const QList<QStringList>& ARows, const QString& AText)
{
    QStringList found;
    for (const QStringList& row : ARows)
        for (const QString& cell : row)
            if (cell.contains(AText))
                found << cell;
    return found;
}

TEST_P(EntryScreenTest, TheConsentLinesDateStartsWithTheEraTheSettingsName)
{
    store("2", "8", true);
    // Each turn gives the setting and the text expected in front of the date. For the setting "#"
    // it is 令和, the same as when that era is named.
    struct Case {
        const char* setting;
        QString printed;
    } const cases[] = {{"令和", QStringLiteral("令和")},
                       {"#", QStringLiteral("令和")},
                       {"", QStringLiteral("　　")}};
    for (const Case& c : cases) {
        TZXKankyoSet settings;
        settings.PrintDouiGengo->SetText(QString::fromUtf8(c.setting));
        host.context().clKankyoSet = &settings;
        QTemporaryDir folder;
        const QString workbook = previewPlan(folder.path(), true);
        // Taken back before the next check, which may end the test: the settings are local to this
        // turn and the context would keep pointing to them.
        host.context().clKankyoSet = nullptr;
        ASSERT_FALSE(workbook.isEmpty()) << c.setting;
        EXPECT_TRUE(QFileInfo(workbook).fileName().startsWith(QStringLiteral("医_訪問看護計画書_同意_R02")));
        const auto rows = office::testing::sheetAsRead(workbook);
        // Layout version 8 of a medical plan: the consent line's date in row 70.
        EXPECT_EQ(cellOf(rows, QStringLiteral("E70")), c.printed) << c.setting;
        // The stored plan has a consent date, 2 February 2026, yet the line keeps blanks for year,
        // month and day; the era is the one part filled in.
        EXPECT_EQ(cellOf(rows, QStringLiteral("H70")), QStringLiteral("年　　月　　日")) << c.setting;
    }
}

// The care-level shapes of the first sheet's drawing that are not hidden.
QStringList shownLevels(const QString& AWorkbook)
{
    // The workbook is a zip file, and the shapes of a sheet lie in a separate drawing part, which
    // reading the cells would not show.
    const QString drawing =
        QString::fromUtf8(office::testing::zipEntry(AWorkbook, QStringLiteral("xl/drawings/drawing1.xml")));
    // The writer may put the attributes in any order.
    static const QRegularExpression shape(QStringLiteral("<xdr:cNvPr\\b([^>]*)>"));
    static const QRegularExpression nameOf(QStringLiteral("\\bname=\"([^\"]*)\""));
    QStringList shown;
    for (auto it = shape.globalMatch(drawing); it.hasNext();) {
        const QString attributes = it.next().captured(1);
        const QString name = nameOf.match(attributes).captured(1);
        // Other shapes share the drawing, so the names choose the care levels: "自立" and those
        // beginning with "要". The template holds them all, and the print picks one by hiding the
        // rest.
        if ((name == QStringLiteral("自立") || name.startsWith(QStringLiteral("要"))) &&
            !attributes.contains(QStringLiteral("hidden=\"1\"")))
            shown << name;
    }
    return shown;
}

TEST_P(EntryScreenTest, ThePrintedPlanCarriesWhatTheMastersGive)
{
    // Born on 6 May 1940, which is 昭和15年: the sheet is to show 15, 05 and 06. In February 2026 the
    // age is 85, as the 86th birthday comes in May.
    host.run(QStringLiteral("update BASIC.要介護者マスタ set 生年月日 = to_date('1940/05/06','yyyy/mm/dd'), "
                            "住所１ = '東京都港区', 住所２ = '芝公園1-2' where ＩＤ番号 = '0000000042'"));
    host.run(QStringLiteral("insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 被保険者番号) "
                            "values ('0000000042', to_date('2025/03/20','yyyy/mm/dd'), '0000012345')"));
    // No end date, so the certification is open-ended. Its level is the code 4, which gets its
    // name from the code master below.
    host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 二次要介護区分ＣＤ, 有効期間開始, "
                            "有効期間終了) values ('0000000042', 1, to_date('2025/03/20','yyyy/mm/dd'), 4, "
                            "to_date('2025/04/01','yyyy/mm/dd'), null)"));
    host.run(QStringLiteral("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0010', '要介護状態区分')"));
    host.run(QStringLiteral("insert into BASIC.M各種コード (サービス機関ＣＤ, コード種別, コード, コード名称, 順位) "
                            "values (9999, '0010', '4', '要介護２', 4)"));
    // The corporation, number 7, to which office 5 in the next statement belongs; the print puts
    // both names into one cell.
    host.run(QStringLiteral("insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名, 事業者名カナ, 事業者区分) "
                            "values (7, '医療法人みどり会', 'ﾐﾄﾞﾘ', '1')"));
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所名カナ, 事業所番号, 事業者ＣＤ, 他自区分, "
                            "代表者, 作成日時) values (5, 'みどり訪問看護ステーション', 'ﾐﾄﾞﾘ', '1370100011', 7, '1', "
                            "'緑川一郎', to_date('2024/01/01','yyyy/mm/dd'))"));
    // Saved through its class and not with insert statements. The plans below refer to
    // institution, department and physician as number 1 each.
    TZBIryouKikanM institution;
    institution.IryouKikanBunrui->SetText(QStringLiteral("病院"));
    institution.IryouKikanName->SetText(QStringLiteral("県立中央病院"));
    institution.IryouKikanKana->SetText(QStringLiteral("ｹﾝﾘﾂ"));
    auto& department = *zx::zx_cast<TZBSinryouKamokuM>(institution.SinryoKamokuList->ZXAdd());
    department.SinryoKamoku->SetText(QStringLiteral("内科"));
    auto& physician = *zx::zx_cast<TZBSyujiiM>(department.SyujiiList->ZXAdd());
    physician.PersonName()->SetSei(QStringLiteral("佐藤"));
    physician.PersonName()->SetMei(QStringLiteral("太郎"));
    physician.PersonName()->SetSeiKana(QStringLiteral("ｻﾄｳ"));
    physician.PersonName()->SetMeiKana(QStringLiteral("ﾀﾛｳ"));
    ASSERT_TRUE(inTransaction([&] { return institution.SaveToDB(); }));

    // The host's masters know the organisation of the plans' key as one of office 5.
    TMasterInfo master;
    auto station = std::make_unique<TKikan>();
    station->KikanCD = 500;
    station->JigyosyoCD = 5;
    master.KikanList.push_back(std::move(station));
    TMasterLoader loader;
    loader.MasterInfo = &master;
    host.context().clMasterLoader = &loader;
    // Set before store() and withScreen(), whose keys take the organisation from it; with 0 the
    // plan would name no organisation and no office could be found.
    kikan = 500;

    // Institution 9 does not exist. The turn without the care level must stay last, since it
    // deletes the code from the master and nothing puts it back.
    const struct {
        const char* name;
        int institution;
        bool physicianShown;
        bool levelRegistered;
    } cases[] = {{"institution and physician found", 1, true, true},
                 {"institution missing", 9, false, true},
                 {"care level not in the code master", 1, true, false}};
    for (const auto& c : cases) {
        if (!c.levelRegistered)
            host.run(QStringLiteral("delete from BASIC.M各種コード where コード種別 = '0010'"));
        // Emptied so that the plan stored next is number 1 again, the one the preview opens.
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書問題点"));
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書"));
        store("2", "8", false, [&](TZLKangoKeikakusyo& plan) {
            plan.NinteiNo->SetNumber(1);
            plan.IryouKikanCD->SetNumber(c.institution);
            plan.SinryoKamokuCD->SetNumber(1);
            plan.SyujiiCD->SetNumber(1);
        });
        QTemporaryDir folder;
        const QString workbook = previewPlan(folder.path());
        ASSERT_FALSE(workbook.isEmpty()) << c.name;
        const auto rows = office::testing::sheetAsRead(workbook);
        // Exactly one cell holds the office's name, with the corporation's above it, separated by
        // a line break.
        EXPECT_EQ(cellsWith(rows, QStringLiteral("みどり訪問看護ステーション")),
                  QStringList{QStringLiteral("医療法人みどり会\nみどり訪問看護ステーション")})
            << c.name;
        EXPECT_EQ(cellsWith(rows, QStringLiteral("緑川")), QStringList{QStringLiteral("緑川一郎")}) << c.name;
        // The two address fields are joined without a space.
        EXPECT_EQ(cellOf(rows, QStringLiteral("H8")), QStringLiteral("東京都港区芝公園1-2")) << c.name;
        EXPECT_EQ(cellOf(rows, QStringLiteral("AZ4")), QStringLiteral("15")) << c.name;
        EXPECT_EQ(cellOf(rows, QStringLiteral("BD4")), QStringLiteral("05")) << c.name;
        EXPECT_EQ(cellOf(rows, QStringLiteral("BH4")), QStringLiteral("06")) << c.name;
        EXPECT_EQ(cellOf(rows, QStringLiteral("BL5")), QStringLiteral("85")) << c.name;
        // The title after the physician's name is used to find the cell, so a print without a
        // physician has to leave out the title as well.
        const QStringList physicianCells = cellsWith(rows, QStringLiteral("先生"));
        if (c.physicianShown) {
            ASSERT_EQ(physicianCells.size(), 1) << c.name;
            EXPECT_TRUE(physicianCells.front().startsWith(QStringLiteral("県立中央病院\n佐藤"))) << c.name
                << " " << physicianCells.front().toStdString();
        } else {
            EXPECT_TRUE(physicianCells.isEmpty()) << c.name;
            // With the institution missing, no name from another record may slip in, so the one
            // registered institution is looked for too.
            EXPECT_TRUE(cellsWith(rows, QStringLiteral("県立中央病院")).isEmpty()) << c.name;
        }
        // Certification 1 has care level code 4.
        EXPECT_EQ(shownLevels(workbook), c.levelRegistered ? QStringList{QStringLiteral("要介護２")} : QStringList())
            << c.name;
    }
    host.context().clMasterLoader = nullptr;
}

TEST(PlansModuleFile, TheFormTableGivesTheDeskTheEntryScreenAndThePrintForms)
{
    // The built library itself is loaded, so this also checks that its exported functions can be
    // found by name. It needs no database and runs once, not per engine.
    os::SharedLibrary module(QStringLiteral(NURSINGPLANS_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    ASSERT_NE(formClass, nullptr);
    ASSERT_NE(module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun), nullptr);
    // The position in the module's table is what callers use, so entries must keep their places: 0
    // to 2 are the screens, 10 and 11 the print forms. The gap between them, the place after the
    // last and a negative index have to give nothing.
    const struct {
        int index;
        const char* form;
        const char* data;
    } cases[] = {{0, "TfrmZXMain1", "TZLKangoMonitorListView"}, {1, "TfrmKeikakusyo", "TZLKangoKeikakusyo"},
                 {2, "TfrmJyohoTeikyo", "TZLKangoJyohoteikyo"}, {3, nullptr, nullptr}, {5, nullptr, nullptr}, {9, nullptr, nullptr},
                 {10, "TfrmKeikakuDummyReport", "TZLKangoKeikakusyo"},
                 {11, "TfrmJyohoTeikyoDummyReport", "TZLKangoJyohoteikyo"}, {12, nullptr, nullptr},
                 {-1, nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Both results start with a real class, so a null afterwards was set by the call and is
        // not left from before.
        const QMetaObject* form = &TfrmKeikakusyo::staticMetaObject;
        TZXDataClass data = TZXDataClass::Of<TZLKangoKeikakusyo>();
        formClass(c.index, &form, &data);
        if (c.form == nullptr) {
            EXPECT_EQ(form, nullptr);
            EXPECT_FALSE(data);
            continue;
        }
        ASSERT_NE(form, nullptr);
        EXPECT_STREQ(form->className(), c.form);
        ASSERT_TRUE(data);
        // The data class belongs to the entry too: each form is opened with the kind of record
        // named here.
        EXPECT_EQ(data.ClassName(), QString::fromLatin1(c.data));
    }
}

TEST_P(EntryScreenTest, TheHostStartsTheModuleOnItsDeskForTheCurrentKey)
{
    os::SharedLibrary module(QStringLiteral(NURSINGPLANS_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    ASSERT_NE(run, nullptr);
    QString shownClass;
    QStringList tabs;
    // Queued first, because the run call shows the desk modally and comes back when it is closed.
    modal.queueAction([&](ui::Form& form) {
        shownClass = QString::fromLatin1(form.metaObject()->className());
        if (auto* bar = form.findChild<QTabBar*>(QStringLiteral("tabKanaSheet")))
            for (int i = 0; i < bar->count(); ++i)
                tabs << bar->tabText(i);
        // Closed with its own button, as a person does it, and not by setting a result.
        form.findChild<QPushButton*>(QStringLiteral("spbClose"))->click();
    });
    EXPECT_TRUE(run(&host.context()));
    EXPECT_EQ(shownClass, QStringLiteral("TfrmZXMain1"));
    EXPECT_EQ(tabs.size(), 11);
    // value() gives an empty text when there are too few tabs, so a short list fails the
    // comparison without reading past the end.
    EXPECT_EQ(tabs.value(8), QStringLiteral("や行"));
}

TEST_P(EntryScreenTest, TheImportPeriodFollowsTheReportDate)
{
    store("2", "8", true, [](TZLKangoKeikakusyo& plan) { plan.ZLKangoHokokusyo->SakuseiDate->SetDate(ymd(2026, 2, 28)); });
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        // Dated on the month's last day: the whole month.
        EXPECT_EQ(plan.CJissekiDateRange->FrDate()->Date(), ymd(2026, 2, 1));
        // 28 February is the last day of that month in 2026, so the period starts on the 1st and
        // not on 29 January.
        EXPECT_EQ(plan.CJissekiDateRange->ToDate()->Date(), ymd(2026, 2, 28));
        plan.ZLKangoHokokusyo->SakuseiDate->SetDate(ymd(2026, 2, 15));
        // The new date was set in the record and not in the control; these two calls bring it into
        // the control and run what follows a changed date.
        form.cboHokokuSakuseiDate->ZXLoadFromClass();
        form.cboHokokuSakuseiDate->RefreshFromData();
        // A date within the month gives the month up to it: for 15 February the period runs from
        // 16 January to 15 February.
        EXPECT_EQ(plan.CJissekiDateRange->FrDate()->Date(), ymd(2026, 1, 16));
        EXPECT_EQ(plan.CJissekiDateRange->ToDate()->Date(), ymd(2026, 2, 15));
    });
}

TEST_P(EntryScreenTest, TheActualsImportAsksSourceAndPeriodOnACopyAndThenTakesTheVisitDays)
{
    // Organisation 501 is the office's visit-nursing agency; the home-care schedule has a
    // done visit on 10 February.
    host.loadSchema(QStringLiteral("HOMECARE"));
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ) values (900)"));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 保険給付区分, サービス分類区分) values (140, '8', '030')"));
    // Ties organisation 501 to resource 140 and office 900; the visit below names the same
    // resource and organisation, which is how the import can find it for this plan.
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (501, 140, 900)"));
    host.run(QStringLiteral("insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, "
                            "終了時間, サービス機関ＣＤ, 実施日付, 実施開始時間, 実施終了時間, 実施状況, 実施社会資源種類ＣＤ) "
                            "values ('0000000042', to_date('2026/02/10','yyyy/mm/dd'), 140, 10, 900, 1, 1000, 501, "
                            "to_date('2026/02/10','yyyy/mm/dd'), 900, 1000, '2', 10)"));
    TMasterInfo master;
    TMasterLoader loader;
    loader.MasterInfo = &master;
    host.context().clMasterLoader = &loader;
    // Set before the screen opens, as in the test of the new plan, where 0 is given.
    host.context().inSystemKind = 1;
    kikan = 501;
    store("2", "8", true, [](TZLKangoKeikakusyo& plan) {
        // The report's date gives the period the dialog first shows: 16 January to 15 February.
        plan.ZLKangoHokokusyo->SakuseiDate->SetDate(ymd(2026, 2, 15));
        auto& stale = *zx::zx_cast<TZLHoumonDate>(plan.ZLKangoHokokusyo->HoumonDateList->ZXAdd());
        // A mark on 20 February that the schedule does not know. It lies after the period's end,
        // so its going shows that the import replaces the whole list and not just the days of the
        // period.
        stale.SetHoumonDate(ymd(2026, 2, 20));
        stale.HoumonKbnList->Add(QStringLiteral("3"));
    });
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        form.pctrlKeikaku->setCurrentWidget(form.tabHokoku);
        form.pagHokoku->setCurrentWidget(form.tabHoumonDate);
        ASSERT_TRUE(shown(form.btnJissekiTorikomi, form));
        // The dialog shows the plan's period; closed, nothing changes.
        rtl::TDateTime from = 0;
        modal.queueAction([&](ui::Form& shown) {
            auto& dialog = dynamic_cast<TfrmJissekiGetParam&>(shown);
            from = zx::zx_cast<TZLKangoKeikakusyo>(dialog.ZXTarget)->CJissekiDateRange->FrDate()->Date();
            // Changes the start on the dialog's target. The plan still has 16 January after
            // closing, so the dialog works on a copy and closing it throws the change away.
            zx::zx_cast<TZLKangoKeikakusyo>(dialog.ZXTarget)->CJissekiDateRange->FrDate()->SetDate(ymd(2026, 2, 1));
            dialog.btnClose->click();
        });
        form.btnJissekiTorikomi->click();
        EXPECT_EQ(from, ymd(2026, 1, 16));
        EXPECT_EQ(plan.CJissekiDateRange->FrDate()->Date(), ymd(2026, 1, 16));
        EXPECT_EQ(cellText(*form.calHoumonDate2, 20), QStringLiteral("×"));
        EXPECT_FALSE(form.ZXChanged());

        // The schedule over 1 to 15 February: the day of the schedule marked, the stale one
        // gone, and a GAF score being typed stays, as the schedule gives none.
        form.pagHokoku->setCurrentWidget(form.tabGaf);
        form.dtpGafHanteiAtai->Edit()->selectAll();
        // Typed and not saved: the import has to take the controls into the record before it shows
        // the record again, or this score would be lost.
        QTest::keyClicks(form.dtpGafHanteiAtai->Edit(), QStringLiteral("35"));
        form.pagHokoku->setCurrentWidget(form.tabHoumonDate);
        modal.queueAction([&](ui::Form& shown) {
            auto& dialog = dynamic_cast<TfrmJissekiGetParam&>(shown);
            zx::zx_cast<TZLKangoKeikakusyo>(dialog.ZXTarget)->CJissekiDateRange->FrDate()->SetDate(ymd(2026, 2, 1));
            // Brings the changed start into the dialog's control, so that the control and the
            // dialog's record agree when the button is pressed.
            dialog.dtpJissekiDateRange->ZXLoadFromClass();
            // The second choice, index 1, is kept as "2" in the plan; it takes the days from the
            // schedule.
            dialog.ragJissekiGetKbn->SetItemIndex(1);
            dialog.ragJissekiGetKbn->ZXSaveToClass();
            dialog.btnSave->click();
        });
        form.btnJissekiTorikomi->click();
        EXPECT_EQ(plan.CJissekiGetKbn->Text(), QStringLiteral("2"));
        // Unlike after closing, the period confirmed in the dialog is now the plan's own.
        EXPECT_EQ(plan.CJissekiDateRange->FrDate()->Date(), ymd(2026, 2, 1));
        EXPECT_EQ(cellText(*form.calHoumonDate2, 10), QStringLiteral("○"));
        EXPECT_EQ(cellText(*form.calHoumonDate2, 20), QString());
        // One visit day is left, 10 February, the one done visit of the schedule.
        EXPECT_EQ(plan.ZLKangoHokokusyo->HoumonDateList->Count(), 1);
        EXPECT_EQ(form.dtpGafHanteiAtai->Edit()->text(), QStringLiteral("35"));
        // The score is in the record as well, not just in the field.
        EXPECT_EQ(plan.ZLKangoHokokusyo->GafHanteiAtai->Number(), 35);
        EXPECT_TRUE(form.ZXChanged());
        shot(form, QStringLiteral("entry-actuals-import"));
    });
    host.context().clMasterLoader = nullptr;
}

TEST_P(EntryScreenTest, ThePreviousReportIsCopiedKeepingTextsItLeavesEmpty)
{
    store("2", "8", true, [](TZLKangoKeikakusyo& plan) {
        plan.ZLKangoHokokusyo->ByojyoKeika->SetText(QStringLiteral("今月の経過"));
        plan.ZLKangoHokokusyo->KangoRihaNaiyo->SetText(QStringLiteral("今月の内容"));
    });
    // The report of January, stored second: the earlier month decides, not the number.
    TZLKangoKeikakusyo earlier;
    keyOf(earlier, "8");
    // The helper gave number 1 and February; both are replaced, so that this report is saved as a
    // plan of January with a number of its own.
    earlier.ZXOpenKey()->ZXRirekiNO()->Clear();
    earlier.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 1, 1));
    earlier.SyosikiKbn->SetText(QStringLiteral("2"));
    TZLKangoHokokusyo& report = *earlier.ZLKangoHokokusyo;
    report.HokokusyoUmu->SetValue(true);
    // January has a course and a home care text but no nursing text. This gives the three cases
    // below: replaced, kept and newly filled.
    report.ByojyoKeika->SetText(QStringLiteral("一月の経過"));
    report.KateiKaigoJyokyo->SetText(QStringLiteral("一月の介護"));
    report.EiseiZairyoUmu->SetText(QStringLiteral("2"));
    report.EiseiZairyoName->SetText(QStringLiteral("ガーゼ"));
    ASSERT_TRUE(inTransaction([&] { return earlier.SaveToDB(); }));

    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.btnCopyHokoku->click();
        // No leaves the report as it was.
        EXPECT_EQ(plan.ZLKangoHokokusyo->ByojyoKeika->Text(), QStringLiteral("今月の経過"));

        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnCopyHokoku->click();
        EXPECT_EQ(host.messages().lastMessage().text,
                  QStringLiteral("前回の報告内容①、②、衛生材料等を複写しますがよろしいですか？"));
        // A text that January has replaces this month's.
        EXPECT_EQ(form.txtKeika->GetDataText(), QStringLiteral("一月の経過"));
        // January's text is empty here, so this month's stays and is not wiped out.
        EXPECT_EQ(form.txtKangoNaiyo->GetDataText(), QStringLiteral("今月の内容"));
        EXPECT_EQ(form.txtKateiJyokyo->GetDataText(), QStringLiteral("一月の介護"));
        // The button names the hygiene materials for this layout, and they come along with the
        // texts.
        EXPECT_EQ(plan.ZLKangoHokokusyo->EiseiZairyoName->Text(), QStringLiteral("ガーゼ"));
        EXPECT_TRUE(form.ZXChanged());
    });
}

TEST_P(EntryScreenTest, ThePhysicianComesFromTheNewestInstructionWhenNoneHoldsTheMonth)
{
    // The operation group and project belong to the key under which the instructions are looked
    // for, and the key helper does not set them.
    store("2", "8", false, [](TZLKangoKeikakusyo& plan) {
        plan.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        plan.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(2);
    });
    // Neither period reaches February 2026. The first one stored ends later, on 31 December 2025,
    // so institution 2 is expected; going by the highest event number would give institution 1.
    for (const auto& [event, from, to, institution] :
         {std::tuple{1, ymd(2025, 10, 1), ymd(2025, 12, 31), "2"}, std::tuple{2, ymd(2025, 4, 1), ymd(2025, 9, 30), "1"}}) {
        TZLHKSijisyo document;
        eventKeyOf(*document.ZXOpenKey(), event);
        planstest::fillInstruction(document, skHKSijisyo, from, to, {}, QString::fromLatin1(institution));
        ASSERT_TRUE(inTransaction([&] { return document.SaveToDB(); }));
    }
    // Just institution 2 is registered, with its department and physician, so the lists can show a
    // name for the right choice.
    for (const char* row :
         {"insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ) values ('病院', 2, '南病院', 'ﾐﾅﾐ')",
          "insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 2, 1, '内科')",
          "insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) "
          "values ('病院', 2, 1, 1, '鈴木', '花子', 'ｽｽﾞｷ')"})
        host.run(QString::fromUtf8(row));
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        // The screen's plan is a new object, filled by the key helper alone, so the group and
        // project have to be set on it again.
        plan.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        plan.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(2);
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.btnTorikomi->click();
        EXPECT_TRUE(plan.IryouKikanCD->IsNull());
        // The question goes on after the blank line with text that is not compared here.
        EXPECT_TRUE(host.messages().lastMessage().text.startsWith(
            QStringLiteral("異動情報または訪問看護指示書から主治医の情報を取り込みますか？\r\n\r\n")));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnTorikomi->click();
        ASSERT_FALSE(plan.IryouKikanCD->IsNull());
        EXPECT_EQ(plan.IryouKikanCD->Number(), 2);
        // The physician comes with the institution, and both lists show the names at once, without
        // a save.
        EXPECT_EQ(plan.SyujiiCD->Number(), 1);
        EXPECT_EQ(form.cboIryoKikan->GetSelText(), QStringLiteral("南病院"));
        EXPECT_TRUE(form.cboSyujii->GetSelText().startsWith(QStringLiteral("鈴木")));
        EXPECT_TRUE(form.ZXChanged());
    });
}

TEST_P(EntryScreenTest, TheInstitutionCaptionSaysTheMasterRegistrationIsNotAvailableAndChangesNothing)
{
    host.run(QStringLiteral("insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ) "
                            "values ('病院', 2, '南病院', 'ﾐﾅﾐ')"));
    store("2", "8", false, [](TZLKangoKeikakusyo& plan) { plan.IryouKikanCD->SetNumber(2); });
    // An empty list of module files, set before the screen opens: no module for the registration
    // can be found in it.
    host.context().clModuleFiles = QStringList{};
    withScreen(smExisting, "8", {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo& plan) {
        ASSERT_EQ(form.cboIryoKikan->GetSelText(), QStringLiteral("南病院"));
        host.messages().clear();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        // The click is expected to bring no message and to leave the chosen institution and the
        // unchanged state as they are.
        QCoreApplication::sendEvent(form.cboIryoKikan->CaptionLabel(), &release);
        EXPECT_TRUE(host.messages().messages().empty());
        EXPECT_EQ(plan.IryouKikanCD->Number(), 2);
        EXPECT_EQ(form.cboIryoKikan->GetSelText(), QStringLiteral("南病院"));
        EXPECT_FALSE(form.ZXChanged());
    });
}

// Runs each TEST_P of the fixture once per database engine, including the one that follows: the
// place of this line does not matter to the test framework.
INSTANTIATE_TEST_SUITE_P(Engines, EntryScreenTest, db::testing::testEngines(), db::testing::engineTestName);


// A stored plan of each kind and layout, every page of it, as the desk opens it: no
// caption cut, no controls over each other or outside the window, a title naming it.
TEST_P(EntryScreenTest, EachKindAndLayoutIsLaidOutWhole)
{
    // Puts all faults of a window into one message, so that a failed turn lists every cut or
    // overlapping control and not just the first.
    const auto expectWhole = [](QWidget& AWindow, const QString& AWhat) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(AWindow);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(AWhat) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    // Covers the old marks, the evaluation without hygiene, the second authors and the newest
    // layout for both a care and a psychiatric plan, as each shows another set of controls in the
    // same places.
    const struct {
        const char* kind;
        const char* yosiki;
    } cases[] = {{"1", ""}, {"1", "1"}, {"3", "2"}, {"1", "5"}, {"1", "8"}, {"3", "8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.yosiki);
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書"));
        host.run(QStringLiteral("delete from KANGO.訪問看護計画書問題点"));
        store(c.kind, c.yosiki, true);
        withScreen(smExisting, c.yosiki, {}, [&](TfrmKeikakusyo& form, TZLKangoKeikakusyo&) {
            // Checked at the size the helper gives the window, 1100 by 760; controls that fit only
            // in a larger one would be reported.
            expectWhole(form, QString::fromUtf8(c.kind) + QLatin1Char('/') + QString::fromUtf8(c.yosiki));
        });
    }
}

} // namespace
