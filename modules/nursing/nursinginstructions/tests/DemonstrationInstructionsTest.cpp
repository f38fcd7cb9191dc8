// The instructions started from the administrator's demonstration menu on the installation's
// own data of each engine, with nothing added: the context in the menu item's operation group
// and project, as the host starts it, with the host's current recipient 0000004; the screen
// lists 0000004's visiting-nursing instruction of October 2026 to March 2027.

#include "calc/tests/DemonstrationHost.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/tests/QuickMenuChoice.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DemonstrationInstructions : public calctest::DemonstrationHost {
protected:
    DemonstrationInstructions() : DemonstrationHost({calctest::DemonstrationDatabase::Month::Without, true}) {}
};

TEST_P(DemonstrationInstructions, TheMenusModuleListsTheRecipientsInstruction)
{
    const QString item = QStringLiteral("訪問看護指示書");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGINSTRUCTIONS_MODULE));
    ASSERT_NE(run, nullptr);

    // The item's group and project, which the host's menu hands to the module it starts.
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    host->context().stRiyosyaID = QStringLiteral("0000004********");
    host->context().stRiyosyaName = QStringLiteral("伊藤 正男");

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList listed;
    modal.queueAction([&](ui::Form& form) {
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgHKSijisyoList"));
        ASSERT_NE(list, nullptr);
        TZXStringDataGrid& grid = list->Grid();
        for (int row = 1; row <= list->RowObjectCount(); ++row)
            listed << grid.Cells(0, row) + u' ' + grid.Cells(1, row);
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    // Its kind's mark and its period.
    EXPECT_EQ(listed, QStringList{QStringLiteral("指 令08.10.01～令09.03.31")});
}

// Started from the menu, the host names no current recipient: no document and no kind's
// tabs show until the person chooses the recipient from the selector's quick menu; then
// his instruction is listed and only its kind's tabs show.
TEST_P(DemonstrationInstructions, TheQuickMenuChoosesTheRecipientAndOnlyHisInstructionsKindShows)
{
    const QString item = QStringLiteral("訪問看護指示書");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGINSTRUCTIONS_MODULE));
    ASSERT_NE(run, nullptr);
    const QStringList key = enterItemsProject(item).split(u'|');
    ASSERT_EQ(key.size(), 2);
    ASSERT_TRUE(signInForTask(key.at(0).toInt(), key.at(1).toInt(), 69));
    ASSERT_TRUE(host->context().stRiyosyaID.isEmpty());

    const auto shownKinds = [](const ui::Form& AForm) {
        QStringList kinds;
        for (int kind = 1; kind <= 5; ++kind)
            if (const auto* tabs = AForm.findChild<QTabWidget*>(QStringLiteral("pctrlD%1").arg(kind));
                tabs != nullptr && tabs->isVisibleTo(&AForm))
                kinds << QString::number(kind);
        return kinds;
    };
    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList kindsBefore;
    QStringList kindsAfter;
    QStringList listed;
    QString shown;
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXRiyosyaSel2*>(QStringLiteral("selRiyosya"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgHKSijisyoList"));
        ASSERT_NE(selector, nullptr);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->RowObjectCount(), 0);
        kindsBefore = shownKinds(form);
        ASSERT_TRUE(textgridtest::chooseFromQuickMenu(*selector, {QStringLiteral("あ行"), QStringLiteral("い"),
                                                                  QStringLiteral("伊藤 正男")}));
        shown = selector->NameEdit()->text();
        for (int row = 1; row <= list->RowObjectCount(); ++row)
            listed << list->Grid().Cells(0, row) + u' ' + list->Grid().Cells(1, row);
        kindsAfter = shownKinds(form);
        host->messages().clear();
        selector->SearchButton()->click();
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_TRUE(kindsBefore.isEmpty()) << qPrintable(kindsBefore.join(u','));
    EXPECT_EQ(shown, QStringLiteral("伊藤 正男　 [0000004]"));
    EXPECT_EQ(listed, QStringList{QStringLiteral("指 令08.10.01～令09.03.31")});
    EXPECT_EQ(kindsAfter, QStringList{QStringLiteral("1")});
    // Chosen from the quick menu outside the integrated system: the screen's recipient, not the host's.
    EXPECT_TRUE(host->context().stRiyosyaID.isEmpty());
    ASSERT_EQ(host->messages().messages().size(), 1U);
    EXPECT_EQ(host->messages().messages().front().text,
              QStringLiteral("利用者選択画面を開けません。\nモジュール「ZB010」がこのシステムにありません。"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationInstructions, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
