// The records II daily list started from the administrator's demonstration menu on the
// installation's own data of each engine, with nothing added: the context in the menu
// item's operation group and project, as the host starts it; on November 2026 the calendar
// lists 0000004's Monday visits, the 16th with both nurses, and no visit on a Tuesday.

#include "calc/tests/DemonstrationHost.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/controls/ZXCalender.h"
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

class DemonstrationRecords : public calctest::DemonstrationHost {
protected:
    DemonstrationRecords() : DemonstrationHost({calctest::DemonstrationDatabase::Month::Without, true}) {}
};

TEST_P(DemonstrationRecords, TheMenusModuleListsADaysVisitsOfTheMonth)
{
    const QString item = QStringLiteral("訪問看護記録書Ⅱ");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGRECORDS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString month;
    QStringList sixteenth;
    QStringList seventeenth;
    QStringList twentyThird;
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* calendar = form.findChild<TZXCalender*>(QStringLiteral("sdgHomonSyukeiCalender"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgRiyosyaList"));
        ASSERT_NE(selector, nullptr);
        ASSERT_NE(calendar, nullptr);
        ASSERT_NE(list, nullptr);
        // The list opens on the day: back to the demonstration month.
        month = showMonth(*selector, QStringLiteral("令和08年11月"));
        TZXStringDataGrid& grid = list->Grid();
        const auto listDay = [&](int ADay) {
            const QPoint cell = calendar->CellOfDay(ADay);
            calendar->PressCell(cell.x(), cell.y(), QPoint(1, 1));
            QStringList shown;
            for (int row = 1; row < grid.RowCount(); ++row)
                if (!grid.Cells(2, row).isEmpty())
                    shown << QStringList{grid.Cells(2, row), grid.Cells(3, row), grid.Cells(4, row), grid.Cells(5, row),
                                         grid.Cells(6, row), grid.Cells(7, row), grid.Cells(8, row), grid.Cells(9, row),
                                         grid.Cells(10, row)}
                                 .join(u'|');
            return shown;
        };
        sixteenth = listDay(16);
        seventeenth = listDay(17);
        twentyThird = listDay(23);
        form.findChild<QPushButton*>(QStringLiteral("spbClose"))->click();
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(month, QStringLiteral("令和08年11月"));
    // The recipient, the care insurance, the times, the duration, the travel, done, the
    // main and the second nurse.
    EXPECT_EQ(sixteenth, QStringList{QStringLiteral("伊藤 正男|介護|14:00|15:00|1:00|00:20|○|森 さくら|石井 裕子")});
    EXPECT_EQ(twentyThird, QStringList{QStringLiteral("伊藤 正男|介護|14:00|15:00|1:00|00:20|○|森 さくら|")});
    EXPECT_TRUE(seventeenth.isEmpty()) << "no visit on a Tuesday";
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationRecords, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
