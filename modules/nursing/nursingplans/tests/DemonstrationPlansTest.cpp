// The plans desk started from the administrator's demonstration menu on the installation's
// own data of each engine, with nothing added: the context in the menu item's operation
// group and project, as the host starts it, at the demonstration station's organisation;
// on November 2026 the desk lists the office's recipients of the month, 0000004 with the
// month's plan and report.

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

class DemonstrationPlans : public calctest::DemonstrationHost {
protected:
    DemonstrationPlans() : DemonstrationHost({calctest::DemonstrationDatabase::Month::Without, true}) {}
};

TEST_P(DemonstrationPlans, TheMenusModuleListsTheMonthsRecipientWithPlanAndReport)
{
    const QString item = QStringLiteral("訪問看護計画書・報告書");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGPLANS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    // The nursing organisation of office 1, which the host's organisation choice names.
    host->context().inKikanCD = 106;

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString month;
    QStringList listed;
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgRiyosyaList"));
        ASSERT_NE(selector, nullptr);
        ASSERT_NE(list, nullptr);
        // The desk opens on the month of the day: back to the demonstration month.
        month = showMonth(*selector, QStringLiteral("令和08年11月"));
        TZXStringDataGrid& grid = list->Grid();
        for (int row = 1; row < grid.RowCount(); ++row)
            if (!grid.Cells(1, row).isEmpty())
                listed << QStringList{grid.Cells(1, row), grid.Cells(4, row), grid.Cells(5, row), grid.Cells(7, row)}.join(u'|');
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(month, QStringLiteral("令和08年11月"));
    // The office's recipients of the month in kana order: the name, the plan's physician,
    // the plan of the care insurance with its date and author, the report with its date
    // and author; the others have no documents of the month.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("伊藤 正男|北総合病院\r\n青木 誠|【介護】 令08.11.02\r\n森さくら|令08.11.30\r\n森さくら"),
                                   QStringLiteral("佐藤 一郎|||"), QStringLiteral("山田 花子|||"), QStringLiteral("渡辺 キヨ|||")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationPlans, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
