// The batch issue screen driven as a person would, offscreen: the group and month it
// opens on, invoices, receipts and sets issued with their copies, the list previews,
// the screen opened by a caller over its own selection, the fixed month set and cleared,
// and the module refusing to start without a billing group.

#include "BatchPrintWorld.h"

#include "modules/billing/engine/tests/MemoryMonthStore.h"
#include "modules/billing/chargebatchprint/BatchPrintScreen.h"
#include "modules/billing/printing/PrintDlg.h"
#include "modules/billing/engine/ZUSeikyusyoView.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFixedMonthStore.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXStringList.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/host/ZXModuleExports.h"

#include "platform/os/SharedLibrary.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/report/tests/Poppler.h"
#include "platform/ui/Grab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace batchtest;
using billingtest::kMonth;
using ui::MessageAnswer;

const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/engine58"));

class BatchScreenTest : public zxtest::OnEngines<BatchWorld> {
protected:
    void SetUp() override
    {
        BatchWorld::SetUp();
        if (IsSkipped())
            return;
        fixed.SetAsYYYYMM(kMonth);
        fixed.SetIsNull(false);
    }

    // Opens the screen with the show parameter and lets the action act; the screen is
    // then closed.
    void withScreen(TZXShowParam& param, const std::function<void(TfrmBatchPrint&)>& action)
    {
        TZUBatchPrint data;
        TfrmBatchPrint form;
        form.ZXTarget = &data;
        form.ZXShowParam = &param;
        form.SetPrinter(&recorder.printer);
        form.SetFixedMonthStore(std::make_unique<billingtest::MemoryMonthStore>(fixed, &storeFails));
        modal.queueAction([&](ui::Form&) {
            action(form);
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // Answers the print-settings dialog with "はい", waits for the progress dialog and
    // answers the issue-state question.
    void confirmPrint(MessageAnswer issued)
    {
        modal.queueAction([](ui::Form& form) { static_cast<TfrmPrintDlg&>(form).btnYes->click(); });
        modal.queueAction([](ui::Form& form) { waitForTheDialogToClose(form); });
        host.messages().queueAnswer(issued);
    }

    QString states(const QString& columns, const QString& table = QStringLiteral("RYOKIN.K請求管理"))
    {
        QStringList values;
        for (const char* id : {"1", "2"})
            values << scalar(QStringLiteral("select %1 from %2 where ＩＤ番号 like '%3*%'").arg(columns, table, QLatin1String(id)));
        return values.join(QLatin1Char('/'));
    }

    static void shot(QWidget& widget, const QString& name)
    {
        QDir().mkpath(kShots);
        const QImage picture = ui::grabImage(widget);
        EXPECT_FALSE(picture.isNull());
        picture.save(QDir(kShots).filePath(name + QStringLiteral(".png")));
    }

    TZXDate fixed;
    bool storeFails = false;
};

TEST_P(BatchScreenTest, FromTheMenuInvoicesReceiptsAndCopiesIssueForTheChosenMonth)
{
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 7000, billingtest::ymd(2020, 3, 25)));
    TZXShowParam param;
    withScreen(param, [&](TfrmBatchPrint& form) {
        EXPECT_EQ(form.BatchPrint()->CSeikyuGroupNO->Number(), billingtest::kGroup);
        EXPECT_EQ(form.BatchPrint()->CSeikyuTaisyoTuki->AsYYYYMM(), kMonth) << "the fixed month";
        ASSERT_EQ(form.cmbSeikyuGroup->ItemCount(), 1);
        EXPECT_TRUE(form.cmbSeikyuGroup->ItemText(0).startsWith(QStringLiteral("□ "))) << qPrintable(form.cmbSeikyuGroup->ItemText(0));
        form.resize(1000, 640);
        shot(form, QStringLiteral("batch-issue"));

        // Invoices in ID order with their copies behind them.
        form.cboSyuturyokuJyun->SetItemIndex(1);
        form.chkSeikyusyoHikaeSet->CheckBox()->setChecked(true);
        confirmPrint(MessageAnswer::Yes);
        form.btnSeikyusyo->click();
        EXPECT_EQ(recorder.runs, (QStringList{QStringLiteral("print TfrmZXRepALSeikyusyoTate 1 1"),
                                              QStringLiteral("print TfrmZXRepALSeikyusyoTate 1控 1"),
                                              QStringLiteral("print TfrmZXRepALSeikyusyoTate 1 2"),
                                              QStringLiteral("print TfrmZXRepALSeikyusyoTate 1控 2")}));
        EXPECT_EQ(states(QStringLiteral("請求書発行区分 || 請求書控印刷区分")), QStringLiteral("22/22"));

        // Nothing is left to issue.
        recorder.runs.clear();
        form.btnSeikyusyo->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("対象者がいません"));
        form.lblSeikyusyo->Click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("対象者はいません"));
        EXPECT_TRUE(recorder.runs.isEmpty());

        // The payment's receipt; the set row's check box does nothing for the copies.
        form.chkRyosyusyoHikaeSet->CheckBox()->setChecked(true);
        form.chkSeikyusyoRyosyusyoHikaeSet->CheckBox()->setChecked(true);
        confirmPrint(MessageAnswer::Yes);
        form.btnRyosyusyo->click();
        EXPECT_EQ(recorder.runs, (QStringList{QStringLiteral("print TfrmZXRepALSeikyusyoTate 3 1"),
                                              QStringLiteral("print TfrmZXRepALSeikyusyoTate 3控 1")}));
        EXPECT_EQ(scalar(QStringLiteral("select 領収書発行区分 || 領収書控印刷区分 from RYOKIN.N入金管理請求書別")), QStringLiteral("22"));

        // Copies of a set: invoices and receipts whose copies are not yet printed.
        host.run(QStringLiteral("update RYOKIN.K請求管理 set 請求書控印刷区分 = '1' where ＩＤ番号 like '2*%'"));
        recorder.runs.clear();
        confirmPrint(MessageAnswer::Yes);
        form.btnSeikyusyoRyosyusyoHikae->click();
        EXPECT_EQ(recorder.runs, QStringList{QStringLiteral("print TfrmZXRepALSeikyusyoTate 1控 2")});
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("請求書〔控〕または領収書〔控〕を印刷済み状態としてよろしいですか？"));
        EXPECT_EQ(states(QStringLiteral("請求書控印刷区分")), QStringLiteral("2/2"));
    });
}

TEST_P(BatchScreenTest, TheTargetListLinkPreviewsWhatWouldPrint)
{
    recorder.previewsPrint = true;
    TZXShowParam param;
    withScreen(param, [&](TfrmBatchPrint& form) {
        form.lblSeikyusyoRyosyusyo->Click();
        EXPECT_EQ(recorder.runs, QStringList{QStringLiteral("preview TfrmZXRepALTaisyoList")});
        const QString text = report::testing::pdfText(recorder.lastFile(), 1, 1);
        EXPECT_TRUE(text.contains(QStringLiteral("山田 太郎"))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral("13,500円")));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from RYOKIN.K請求管理 where 請求書発行区分 = '2'")), QStringLiteral("0"))
            << "a look at the list issues nothing";
    });
}

TEST_P(BatchScreenTest, OpenedByACallerTheGroupAndMonthAreLockedAndOnlyItsUnissuedInvoicesIssue)
{
    ASSERT_TRUE(invoice(kMonth, QStringLiteral("2"))->UpdateSeikyusyoHakko(TZXDate(), QStringLiteral("2")));
    TZUSeikyusyoView selection;
    selection.CSeikyuGroupNO->SetNumber(billingtest::kGroup);
    selection.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
    selection.CSeikyuTaisyoTuki->SetIsNull(false);
    ASSERT_TRUE(selection.LoadFromDB());
    ASSERT_EQ(selection.SeikyusyoList->Count(), 2);
    TZXShowParam param;
    param.ShowMode = 2;
    param.ParamStrings = {QStringLiteral("1"), QStringLiteral("202003"), QStringLiteral("1")};
    param.ParamObjects = {selection.SeikyusyoList};
    fixed.SetAsYYYYMM(202101);
    withScreen(param, [&](TfrmBatchPrint& form) {
        EXPECT_EQ(form.CallKbn(), 1);
        EXPECT_FALSE(form.cmbSeikyuGroup->ZXEnabled());
        EXPECT_FALSE(form.slmSeikyuTaisyoiTuki->ZXEnabled());
        EXPECT_EQ(form.BatchPrint()->CSeikyuTaisyoTuki->AsYYYYMM(), kMonth) << "the caller's month, not the fixed one";
        EXPECT_TRUE(form.btnSeikyusyo->isEnabled());
        for (QWidget* disabled : std::initializer_list<QWidget*>{form.btnRyosyusyo, form.btnRyosyusyoHikae, form.lblRyosyusyo,
                                                                 form.btnSeikyusyoRyosyusyo, form.btnSeikyusyoRyosyusyoHikae,
                                                                 form.lblSeikyusyoRyosyusyoHikae})
            EXPECT_FALSE(disabled->isEnabled()) << qPrintable(disabled->objectName());
        EXPECT_FALSE(form.chkRyosyusyoHikaeSet->ZXEnabled());
        confirmPrint(MessageAnswer::Yes);
        form.btnSeikyusyo->click();
        EXPECT_EQ(recorder.runs, QStringList{QStringLiteral("print TfrmZXRepALSeikyusyoTate 1 1")});
        EXPECT_EQ(states(QStringLiteral("請求書発行区分")), QStringLiteral("2/2"));
    });
}

TEST_P(BatchScreenTest, TheFixedMonthIsSetAndClearedWithItsQuestion)
{
    TZXShowParam param;
    withScreen(param, [&](TfrmBatchPrint& form) {
        const struct {
            MessageAnswer answer;
            bool asked;
            bool fixedAfter;
        } steps[] = {
            {MessageAnswer::No, true, true},    // fixed on this month: asked, kept on No
            {MessageAnswer::Yes, true, false},  // released on Yes
            {MessageAnswer::Yes, false, true},  // not fixed: fixed without a question
        };
        for (const auto& step : steps) {
            host.messages().clear();
            if (step.asked)
                host.messages().queueAnswer(step.answer);
            form.lblTukiKotei->Click();
            EXPECT_EQ(host.messages().messages().size(), step.asked ? 1u : 0u);
            if (step.asked) {
                EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("選択月の固定を解除しますか？"));
            }
            EXPECT_EQ(!fixed.IsNull(), step.fixedAfter);
            if (step.fixedAfter) {
                EXPECT_EQ(fixed.AsYYYYMM(), kMonth);
            }
        }
        storeFails = true;
        host.messages().queueAnswer(MessageAnswer::Yes);
        form.lblTukiKotei->Click();
        EXPECT_EQ(fixed.AsYYYYMM(), kMonth) << "a failed save keeps the month fixed";
    });
}

TEST_P(BatchScreenTest, AMonthBeforeTheGroupsPeriodMovesToItsStart)
{
    fixed.SetAsYYYYMM(201801);
    TZXShowParam param;
    withScreen(param, [&](TfrmBatchPrint& form) {
        EXPECT_EQ(form.BatchPrint()->CSeikyuTaisyoTuki->AsYYYYMM(), 201904);
        EXPECT_TRUE(form.cmbSeikyuGroup->ItemText(0).startsWith(QStringLiteral("□ ")));
    });
}

TEST_P(BatchScreenTest, InTheIntegratedSystemOnlyTheUsersGroupsAreListedAndTheLastOneIsTakenAgain)
{
    host.run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 表示順) "
                            "values (2, '別館', 201904, 2)"));
    host.run(QStringLiteral("insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月) values (2, 20, 2001, 201904)"));
    host.context().inSystemKind = 1;
    testhost::SignedIn signedIn(host, 1, 1);
    gFuncParam->clMenu->User()->RangeJigyosyoList()->Add(QStringLiteral("20"));
    ZXR().ZXIniWrite(QStringLiteral("Ryokin"), QStringLiteral("DefaultSeikyuGroup"), QStringLiteral("2"));
    TZXShowParam param;
    withScreen(param, [&](TfrmBatchPrint& form) {
        EXPECT_EQ(form.BatchPrint()->CSeikyuGroupNO->Number(), 2) << "the group chosen last";
        ASSERT_EQ(form.cmbSeikyuGroup->ItemCount(), 1) << "group 1 holds none of the user's offices";
        EXPECT_TRUE(form.cmbSeikyuGroup->ItemText(0).contains(QStringLiteral("別館")));
    });
    gFuncParam->clMenu->User()->RangeJigyosyoList()->Add(QStringLiteral("10"));
    withScreen(param, [&](TfrmBatchPrint& form) {
        EXPECT_EQ(form.cmbSeikyuGroup->ItemCount(), 2);
        form.cmbSeikyuGroup->SetItemIndex(0);
        form.cmbSeikyuGroupZXChange();
    });
    EXPECT_EQ(ZXR().ZXIniRead(QStringLiteral("Ryokin"), QStringLiteral("DefaultSeikyuGroup"), QString()), QStringLiteral("1"));
    host.context().inSystemKind = 0;
}

TEST_P(BatchScreenTest, ChoosingTheGroupAndTheMonthLeavesNothingToSaveOnClosing)
{
    host.run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 表示順) "
                            "values (2, '別館', 201904, 2)"));
    TZXShowParam param;
    withScreen(param, [&](TfrmBatchPrint& form) {
        QComboBox* groups = form.cmbSeikyuGroup->GetComboBox();
        ASSERT_EQ(groups->count(), 2);
        // As a person chooses: the item activated, then the month before.
        groups->setCurrentIndex(1);
        emit groups->activated(1);
        EXPECT_EQ(form.BatchPrint()->CSeikyuGroupNO->Number(), 2);
        const int month = form.BatchPrint()->CSeikyuTaisyoTuki->AsYYYYMM();
        form.slmSeikyuTaisyoiTuki->PrevButton()->click();
        EXPECT_LT(form.BatchPrint()->CSeikyuTaisyoTuki->AsYYYYMM(), month);
        host.messages().clear();
        form.btnClose->click();
        EXPECT_TRUE(host.messages().messages().empty()) << "no question to save on closing";
        EXPECT_EQ(form.modalResult(), ui::mrCancel) << "closed at once";
    });
}

TEST_P(BatchScreenTest, WithoutABillingGroupTheScreenDoesNotOpen)
{
    host.run(QStringLiteral("delete from RYOKIN.G請求管理グループ"));
    TZUBatchPrint data;
    TfrmBatchPrint form;
    TZXShowParam param;
    form.ZXTarget = &data;
    form.ZXShowParam = &param;
    form.SetFixedMonthStore(std::make_unique<billingtest::MemoryMonthStore>(fixed, &storeFails));
    modal.queueAction([](ui::Form& shown) { waitForTheDialogToClose(shown); });
    EXPECT_EQ(form.showModal(), 2);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("請求グループの登録を行って下さい。"));
}

TEST_P(BatchScreenTest, TheModuleFileShowsItsScreenAndRefusesWithoutABillingGroup)
{
    os::SharedLibrary module(QStringLiteral(CHARGEBATCHPRINT_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    ASSERT_NE(formClass, nullptr);
    const QMetaObject* form = nullptr;
    TZXDataClass data;
    formClass(0, &form, &data);
    ASSERT_NE(form, nullptr);
    EXPECT_STREQ(form->className(), "TfrmBatchPrint");
    EXPECT_EQ(data.ClassName(), QStringLiteral("TZUBatchPrint"));
    formClass(1, &form, &data);
    EXPECT_EQ(form, nullptr);
    EXPECT_FALSE(data);

    // Started by the host: the screen opens on the group; without a group it says so
    // and closes.
    auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    ASSERT_NE(run, nullptr);
    QString caption;
    int groups = -1;
    modal.queueAction([&](ui::Form& shown) {
        caption = shown.objectName();
        groups = shown.findChild<TZXComboBoxEdit*>(QStringLiteral("cmbSeikyuGroup"))->ItemCount();
        shown.setModalResult(ui::mrCancel);
    });
    run(&host.context());
    EXPECT_EQ(caption, QStringLiteral("frmBatchPrint"));
    EXPECT_EQ(groups, 1);
    host.run(QStringLiteral("delete from RYOKIN.G請求管理グループ"));
    modal.queueAction([](ui::Form& shown) { waitForTheDialogToClose(shown); });
    run(&host.context());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("請求グループの登録を行って下さい。"));
}

INSTANTIATE_TEST_SUITE_P(Engines, BatchScreenTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

TEST_P(BatchScreenTest, OpenedByACallerTheCopiesOfIssuedDocumentsPrintWhoseCopiesAreNotYetPrinted)
{
    // Invoice 1 issued with its copy not printed, invoice 2 issued with its copy printed:
    // in copies mode the issue state does not matter, only the copy's.
    ASSERT_TRUE(invoice(kMonth, QStringLiteral("1"))->UpdateSeikyusyoHakko(TZXDate(), QStringLiteral("2")));
    ASSERT_TRUE(invoice(kMonth, QStringLiteral("2"))->UpdateSeikyusyoHakko(TZXDate(), QStringLiteral("2")));
    ASSERT_TRUE(invoice(kMonth, QStringLiteral("2"))->UpdateSeikyusyoHikaePrintKbn(QStringLiteral("2")));
    TZUSeikyusyoView selection;
    selection.CSeikyuGroupNO->SetNumber(billingtest::kGroup);
    selection.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
    selection.CSeikyuTaisyoTuki->SetIsNull(false);
    ASSERT_TRUE(selection.LoadFromDB());
    ASSERT_EQ(selection.SeikyusyoList->Count(), 2);
    TZXShowParam param;
    param.ShowMode = 2;
    param.ParamStrings = {QStringLiteral("1"), QStringLiteral("202003"), QStringLiteral("1")};
    param.ParamObjects = {selection.SeikyusyoList};
    withScreen(param, [&](TfrmBatchPrint& form) {
        confirmPrint(MessageAnswer::Yes);
        form.btnSeikyusyoHikae->click();
        EXPECT_EQ(recorder.runs, QStringList{QStringLiteral("print TfrmZXRepALSeikyusyoTate 1控 1")});
        EXPECT_EQ(states(QStringLiteral("請求書発行区分 || 請求書控印刷区分")), QStringLiteral("22/22"));
    });
}

TEST_P(BatchScreenTest, OpenedByACallerTheCopyOfAnIssuedReceiptPrints)
{
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 7000, billingtest::ymd(2020, 3, 25)));
    TZUNyukinKanrView payments;
    payments.CSeikyuGroupNO->SetNumber(billingtest::kGroup);
    payments.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
    payments.CSeikyuTaisyoTuki->SetIsNull(false);
    ASSERT_TRUE(payments.LoadFromDB());
    ASSERT_EQ(payments.NyukinKanriList->Count(), 1);
    ASSERT_TRUE(payments.Nyukin(0)->UpdateRyosyusyoHakko(TZXDate(), QStringLiteral("2")));
    ASSERT_TRUE(payments.LoadFromDB());
    TZXShowParam param;
    param.ShowMode = 2;
    param.ParamStrings = {QStringLiteral("1"), QStringLiteral("202003"), QStringLiteral("2")};
    param.ParamObjects = {payments.NyukinKanriList};
    withScreen(param, [&](TfrmBatchPrint& form) {
        // Issued already: the issue button finds nothing, the copy button prints its copy.
        form.btnRyosyusyo->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("対象者がいません"));
        confirmPrint(MessageAnswer::Yes);
        form.btnRyosyusyoHikae->click();
        EXPECT_EQ(recorder.runs, QStringList{QStringLiteral("print TfrmZXRepALSeikyusyoTate 3控 1")});
        EXPECT_EQ(scalar(QStringLiteral("select 領収書発行区分 || 領収書控印刷区分 from RYOKIN.N入金管理請求書別")), QStringLiteral("22"));
    });
}

