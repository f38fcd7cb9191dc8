// The user-charge module files started from the host on the demonstration database of each
// engine, with nothing added to it: each finds the installation's billing group and opens
// its main screen in place of asking for a billing group; the account transfer opens on its
// workflow screen, the transfer group being there too; the month's charges are invoiced.

#include "calc/tests/TestSupport.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"
#include "modules/billing/engine/ZUSeikyusyo.h"
#include "modules/billing/engine/ZUSeikyusyoView.h"

#include "platform/os/SharedLibrary.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kNoBillingGroup = QStringLiteral("請求グループの登録を行って下さい。");

class DemonstrationStart : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        demo = std::make_unique<calctest::DemonstrationDatabase>(GetParam());
        if (!demo->unavailableReason().isEmpty())
            GTEST_SKIP() << qPrintable(demo->unavailableReason());
        ASSERT_TRUE(demo->creationError().isEmpty()) << qPrintable(demo->creationError());
        host = std::make_unique<testhost::TestHost>(demo->database().parameters());
    }

    void TearDown() override
    {
        host.reset();
        demo.reset();
    }

    // Starts the module file as the host's menu does: its result, the class of the first form
    // it showed (closed at once) and the texts it told.
    bool start(const QString& file, QString& shown, QStringList& told)
    {
        os::SharedLibrary module(file);
        EXPECT_TRUE(module.isLoaded()) << module.errorText().toStdString();
        auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
        EXPECT_NE(run, nullptr);
        if (run == nullptr)
            return false;
        ui::ScriptedModalService modal;
        const ui::ScopedModalService scope(modal);
        modal.queueAction([](ui::Form& form) { form.setModalResult(ui::mrCancel); });
        host->messages().clear();
        const bool result = run(&host->context());
        if (!modal.shownForms().empty())
            shown = modal.shownForms().front().className;
        for (const ui::Message& message : host->messages().messages())
            told << message.text;
        return result;
    }

    std::unique_ptr<calctest::DemonstrationDatabase> demo;
    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(DemonstrationStart, EveryChargeModuleOpensItsMainScreenOnTheInstallationsBillingGroup)
{
    const struct {
        const char* file;
        const char* mainForm;
    } modules[] = {{CHARGEINVOICE_MODULE, "TfrmZXMainA"},
                   {CHARGEBYTYPE_MODULE, "TfrmServiceSyuruiSel"},
                   {CHARGETOTALS_MODULE, "TfrmZXMain1"},
                   {CHARGEBATCHPRINT_MODULE, "TfrmBatchPrint"},
                   {ACCOUNTTRANSFER_MODULE, "TfrmZXMain1"}};
    for (const auto& m : modules) {
        SCOPED_TRACE(m.file);
        QString shown;
        QStringList told;
        start(QString::fromUtf8(m.file), shown, told);
        EXPECT_FALSE(told.contains(kNoBillingGroup)) << qPrintable(told.join(u'\n'));
        EXPECT_EQ(shown, QString::fromLatin1(m.mainForm)) << qPrintable(told.join(u'\n'));
    }
}

// The month's per-type charges are there to be invoiced: the desk's invoice creation of
// December 2026 makes one invoice a recipient, billing the whole of each one's charges.
TEST_P(DemonstrationStart, TheDeskInvoicesTheMonthsCharges)
{
    TZUSeikyusyoView view;
    view.CSeikyuGroupNO->SetNumber(1);
    view.CSeikyuTaisyoTuki->SetAsYYYYMM(202612);
    view.CSeikyuTaisyoTuki->SetIsNull(false);
    auto targets = TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZUSeikyusyo>());
    ASSERT_TRUE(view.LoadSeikyuTaisyosya(*targets, QStringLiteral("2"), QStringLiteral("1")));
    ASSERT_EQ(targets->Count(), 3);
    TZXDate due;
    due.SetDate(rtl::encodeDate(2026, 12, 28));
    const TZXDate none;
    for (int index = 0; index < targets->Count(); ++index)
        EXPECT_TRUE(zx::zx_cast<TZUSeikyusyo>(targets->Items(index))
                        ->CreateSeikyusyo(due, none, QStringLiteral("0"), QStringLiteral("1"), none));
    // 0000004: visit care 5,736, day service 7,125 and its meals 5,600; 0000005: short stay
    // 5,156, meals 7,225, stay 4,575; 0000006: the facility 26,226, meals 43,350, stay 27,450.
    EXPECT_EQ(db::testing::rows(demo->database(), QStringLiteral("select ＩＤ番号, 請求ＮＯ, 請求額 from RYOKIN.K請求管理"
                                                                 " where 請求処理対象年月 = 202612 order by 1")),
              (QStringList{QStringLiteral("0000004********|1|18461"), QStringLiteral("0000005********|1|16956"),
                           QStringLiteral("0000006********|1|97026")}));
    EXPECT_EQ(db::testing::rows(demo->database(), QStringLiteral("select count(*) from RYOKIN.S種類別請求管理"
                                                                 " where 請求処理対象年月 = 202612 and 請求ＮＯ = 1")),
              QStringList{QStringLiteral("4")});
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationStart, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
