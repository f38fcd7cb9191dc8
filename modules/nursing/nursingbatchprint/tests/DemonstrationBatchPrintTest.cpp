// The batch print started from the administrator's demonstration menu on the installation's
// own data of each engine, with nothing added: the context in the menu item's operation
// group and project, as the host starts it, at office 1's nursing organisation; on November
// 2026 its tabs list the month's physician with the plan to send and 0000004's plan.

#include "calc/tests/DemonstrationHost.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class DemonstrationBatchPrint : public calctest::DemonstrationHost {
protected:
    DemonstrationBatchPrint() : DemonstrationHost({calctest::DemonstrationDatabase::Month::Without, true}) {}
};

TEST_P(DemonstrationBatchPrint, TheMenusModuleListsTheMonthsDocuments)
{
    const QString item = QStringLiteral("一括印刷");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGBATCHPRINT_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    // The nursing organisation of office 1, which the host's organisation choice names.
    host->context().inKikanCD = 106;

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString month;
    QStringList physicians;
    QStringList recipients;
    const auto cells = [](TZXMultiGrid& AGrid, std::initializer_list<int> ACols) {
        QStringList shown;
        TZXStringDataGrid& grid = AGrid.Grid();
        for (int row = 1; row < grid.RowCount(); ++row) {
            QStringList line;
            for (int col : ACols)
                line << grid.Cells(col, row);
            if (!line.join(QString()).isEmpty())
                shown << line.join(u'|');
        }
        return shown;
    };
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* physicianList = form.findChild<TZXMultiGrid*>(QStringLiteral("grdSyujiiList"));
        auto* recipientList = form.findChild<TZXMultiGrid*>(QStringLiteral("grdRiyosyaList"));
        ASSERT_NE(selector, nullptr);
        ASSERT_NE(physicianList, nullptr);
        ASSERT_NE(recipientList, nullptr);
        month = showMonth(*selector, QStringLiteral("令和08年11月"));
        physicians = cells(*physicianList, {1, 2, 3, 4, 5});
        recipients = cells(*recipientList, {1, 2, 3, 4, 5, 6, 7});
        form.findChild<QPushButton*>(QStringLiteral("spbClose"))->click();
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(month, QStringLiteral("令和08年11月"));
    // The institution, department and physician, the reports of the month before and the
    // plans of the month.
    EXPECT_EQ(physicians, QStringList{QStringLiteral("北総合病院|内科|青木 誠|0件 |1件 ")});
    // The recipient, its plan of the care insurance with its date and author.
    EXPECT_EQ(recipients, QStringList{QStringLiteral("0000004|伊藤 正男|イトウ マサオ|1|介護|令08.11.02|森さくら")});
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationBatchPrint, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
