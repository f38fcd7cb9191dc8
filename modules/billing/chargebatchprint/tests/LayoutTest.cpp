// The batch issue screen as a person meets it on the billing month of each engine, opened
// from the menu and by a caller over its own selection, with the print settings and the
// progress of an issue: no caption cut, no controls over each other or outside their
// window, and a title naming the screen.

#include "BatchPrintWorld.h"

#include "modules/billing/chargebatchprint/BatchPrintScreen.h"
#include "modules/billing/engine/ZUSeikyusyoView.h"
#include "modules/billing/engine/tests/MemoryMonthStore.h"
#include "modules/billing/printing/PrintDlg.h"

#include "framework/core/ZXStringList.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "platform/ui/Form.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace batchtest;
using billingtest::kMonth;

// What the screens show on purpose.
const std::vector<layoutcheck::Allowed> kAllowed = {};

class BatchLayout : public zxtest::OnEngines<BatchWorld> {
protected:
    void SetUp() override
    {
        BatchWorld::SetUp();
        if (IsSkipped())
            return;
        fixed.SetAsYYYYMM(kMonth);
        fixed.SetIsNull(false);
    }

    void expectWhole(QWidget& window)
    {
        looked << QString::fromLatin1(window.metaObject()->className());
        EXPECT_TRUE(window.isVisible()) << window.metaObject()->className() << " is looked at as shown";
        const QStringList faults = layoutcheck::LayoutChecker().faults(window, kAllowed);
        EXPECT_TRUE(faults.isEmpty()) << window.metaObject()->className() << ":\n"
                                      << qPrintable(faults.join(QLatin1Char('\n')));
    }

    // The screen looked at, then an issue of invoices with its print settings and its
    // progress looked at on the way.
    void lookAtScreen(TZXShowParam& param)
    {
        TZUBatchPrint data;
        TfrmBatchPrint form;
        form.ZXTarget = &data;
        form.ZXShowParam = &param;
        form.SetPrinter(&recorder.printer);
        form.SetFixedMonthStore(std::make_unique<billingtest::MemoryMonthStore>(fixed, nullptr));
        modal.queueAction([&](ui::Form& window) {
            expectWhole(window);
            modal.queueAction([&](ui::Form& settings) {
                expectWhole(settings);
                static_cast<TfrmPrintDlg&>(settings).btnYes->click();
            });
            modal.queueAction([&](ui::Form& progress) {
                expectWhole(progress);
                waitForTheDialogToClose(progress);
            });
            host.messages().queueAnswer(ui::MessageAnswer::No);
            form.btnSeikyusyo->click();
            window.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    TZXDate fixed;
    QStringList looked;
};

TEST_P(BatchLayout, FromTheMenuTheScreenAndItsDialogsAreLaidOutWhole)
{
    TZXShowParam param;
    lookAtScreen(param);
    ASSERT_EQ(looked.size(), 3);
    EXPECT_EQ(looked.mid(0, 2), (QStringList{QStringLiteral("TfrmBatchPrint"), QStringLiteral("TfrmPrintDlg")}));
}

TEST_P(BatchLayout, OpenedByACallerTheScreenIsLaidOutWhole)
{
    TZUSeikyusyoView selection;
    selection.CSeikyuGroupNO->SetNumber(billingtest::kGroup);
    selection.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
    selection.CSeikyuTaisyoTuki->SetIsNull(false);
    ASSERT_TRUE(selection.LoadFromDB());
    TZXShowParam param;
    param.ShowMode = 2;
    param.ParamStrings = {QStringLiteral("1"), QStringLiteral("202003"), QStringLiteral("1")};
    param.ParamObjects = {selection.SeikyusyoList};
    lookAtScreen(param);
    EXPECT_EQ(looked.size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, BatchLayout, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
