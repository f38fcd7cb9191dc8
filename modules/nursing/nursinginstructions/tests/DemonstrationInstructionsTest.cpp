// The instructions started from the administrator's demonstration menu on the installation's
// own data of each engine, with nothing added: the context in the menu item's operation group
// and project, as the host starts it, with the host's current recipient 0000004; the screen
// lists 0000004's visiting-nursing instruction of October 2026 to March 2027.

#include "calc/tests/DemonstrationHost.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"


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

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationInstructions, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
