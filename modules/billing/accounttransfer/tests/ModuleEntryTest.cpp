// The module file: its start-screen table and its start from the host, which refuses
// without a billing group and opens on the transfer-group list without a transfer group.

#include "modules/billing/accounttransfer/KofuriForms.h"
#include "modules/billing/transfer/tests/TransferWorld.h"

#include "framework/core/ZXData.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/ModuleFileChecks.h"

#include "platform/os/SharedLibrary.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QMetaObject>

#include <gtest/gtest.h>

namespace transfertest {
namespace {

// Both texts are compared for equality, so the wording and the \r\n breaks must match the module's
// messages exactly.
const QString kNoBillingGroup = QStringLiteral("請求グループの登録を行って下さい。");
const QString kNoTransferGroup = QStringLiteral("口座振替グループが登録されていません\r\n口座振替グループを登録後、再度、本画面を起動してください");

TEST(AccountTransferModuleTest, TheStartScreenTableHoldsTheWorkflowScreenAndTheGroupListOnly)
{
    // Numbers 0 and 1 give a form class with its view class. Number 2, just past the last entry,
    // and the negative -1 must both give null names.
    testhost::expectFormTable(QStringLiteral(ACCOUNTTRANSFER_MODULE),
                              {{0, "TfrmZXMain1", "TZUKofuriView"},
                               {1, "TfrmZXMain7", "TZUKofuriGroupView"},
                               {2, nullptr, nullptr},
                               {-1, nullptr, nullptr}});
}

class ModuleStartTest : public zxtest::OnEngines<TransferWorld> {
protected:
    // Starts the module from the host: its result, and the class of every form it showed
    // (each closed at once).
    bool start(QStringList& shown)
    {
        // Declared before the modal service and its scope, so it is destroyed after them when
        // start returns.
        os::SharedLibrary module(QStringLiteral(ACCOUNTTRANSFER_MODULE));
        EXPECT_TRUE(module.isLoaded()) << module.errorText().toStdString();
        auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
        EXPECT_NE(run, nullptr);
        // EXPECT_NE only records the failure and carries on, so this return is what keeps a null
        // pointer from being called.
        if (run == nullptr)
            return false;
        ui::ScriptedModalService modal;
        const ui::ScopedModalService scope(modal);
        // The action has to be queued before the run, since a form is shown modally inside it. One
        // action is queued, enough for one form.
        modal.queueAction([](ui::Form& form) { form.setModalResult(ui::mrCancel); });
        // A test may call start more than once on the same host. Without clearing, the count of
        // exactly one message would fail on the second pass.
        host.messages().clear();
        const bool result = run(&host.context());
        // Names are appended to the caller's list, so each call needs a fresh one.
        for (const ui::ShownForm& form : modal.shownForms())
            shown << form.className;
        return result;
    }
    void dropTransferGroups()
    {
        for (const char* table : {"M口座振替取引先口座", "M口座振替請求Ｇ", "M口座振替グループ"})
            host.run(QStringLiteral("delete from RYOKIN.%1").arg(QString::fromUtf8(table)));
    }
};

TEST_P(ModuleStartTest, WithoutABillingGroupTheModuleRefusesWhetherOrNotATransferGroupExists)
{
    host.run(QStringLiteral("delete from RYOKIN.G所属サービス種類"));
    host.run(QStringLiteral("delete from RYOKIN.G請求管理グループ"));
    // The pass with transfer groups has to come first, because dropping them is not undone within
    // the test.
    for (const bool transferGroups : {true, false}) {
        SCOPED_TRACE(transferGroups);
        if (!transferGroups)
            dropTransferGroups();
        QStringList shown;
        EXPECT_FALSE(start(shown));
        EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char(',')).toStdString();
        // In the second pass both kinds of group are missing, yet one message is expected, the one
        // about the billing group. The assertion also guards the lastMessage call below.
        ASSERT_EQ(host.messages().messages().size(), 1U);
        EXPECT_EQ(host.messages().lastMessage().text, kNoBillingGroup);
    }
}

TEST_P(ModuleStartTest, WithoutATransferGroupTheGroupListOpensInsteadOfTheWorkflowScreen)
{
    dropTransferGroups();
    QStringList shown;
    EXPECT_TRUE(start(shown));
    // Stops the test here if there is no message, as front() on an empty container is undefined.
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().messages().front().text, kNoTransferGroup);
    EXPECT_EQ(shown, QStringList{QStringLiteral("TfrmZXMain7")});
}

TEST_P(ModuleStartTest, WithBothTheWorkflowScreenOpens)
{
    QStringList shown;
    EXPECT_TRUE(start(shown));
    EXPECT_EQ(shown, QStringList{QStringLiteral("TfrmZXMain1")});
    // Other messages are tolerated here; only the one about the missing transfer group is ruled
    // out.
    for (const auto& message : host.messages().messages())
        EXPECT_NE(message.text, kNoTransferGroup);
}

INSTANTIATE_TEST_SUITE_P(Engines, ModuleStartTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace transfertest
