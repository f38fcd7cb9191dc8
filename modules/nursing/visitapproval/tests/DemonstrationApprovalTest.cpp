// 訪問記録承認 started from the administrator's demonstration menu on the installation's own
// data of each engine, with nothing added: the signed-in administrator's managed staff are
// the office's two nurses, in charge of the menu item's project. On a Monday of November
// 2026 the screen lists both with the day's visits as main visitor (the 16th: 森 さくら's
// visit, 石井 裕子 only second visitor), none on a Tuesday; a double click on the approval
// cell approves 森 さくら's day and stores it.

#include "modules/nursing/visitapproval/visitapprovalD01.h"

#include "calc/tests/DemonstrationHost.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DemonstrationApproval : public calctest::DemonstrationHost {};

// The listed staff, "name|sex|planned|done|cancelled|unplanned|remark|approval|login" a row.
QStringList listed(TZXStringDataGrid& AGrid)
{
    QStringList shown;
    for (int row = 1; row < AGrid.RowCount(); ++row) {
        if (AGrid.Cells(2, row).isEmpty())
            continue;
        QStringList cells;
        for (int col = 2; col < TfrmZXMain1::kColCount; ++col)
            cells << AGrid.Cells(col, row);
        shown << cells.join(u'|');
    }
    return shown;
}

TEST_P(DemonstrationApproval, TheMenusModuleListsTheManagedNursesDayAndApprovesOne)
{
    const QString item = QStringLiteral("訪問記録承認");
    auto* run = menuModuleEntry(item, QStringLiteral(VISITAPPROVAL_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    ASSERT_TRUE(signInForTask(1, 1, 81));

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList sixteenth;
    QStringList seventeenth;
    QString approvalShown;
    QString storedOnScreen;
    modal.queueAction([&](ui::Form& form) {
        // The module file holds its own copy of the screen's class: its controls are found
        // by name.
        auto* day = form.findChild<TZXDateEdit*>(QStringLiteral("dtpTeikyoDate"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgRiyosyaList"));
        ASSERT_NE(day, nullptr);
        ASSERT_NE(list, nullptr);
        TZXStringDataGrid& grid = list->Grid();
        day->CalendarSelect(rtl::encodeDate(2026, 11, 17));
        seventeenth = listed(grid);
        day->CalendarSelect(rtl::encodeDate(2026, 11, 16));
        sixteenth = listed(grid);

        int mori = -1;
        for (int row = 1; row < grid.RowCount(); ++row)
            if (grid.Cells(2, row) == QStringLiteral("森 さくら"))
                mori = row;
        ASSERT_GT(mori, 0);
        const QRect cell = grid.visualRect(grid.model()->index(mori - 1, TfrmZXMain1::kColSyonin));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        approvalShown = grid.Cells(TfrmZXMain1::kColSyonin, mori);
        storedOnScreen = rows(QStringLiteral("select 職員ID || '|' || 承認区分 || '|' || 承認前区分 from KANGO.HK職員別訪問記録"))
                             .join(u'\n');
        auto* close = form.findChild<QPushButton*>(QStringLiteral("spbClose"));
        ASSERT_NE(close, nullptr);
        close->click();
    });
    EXPECT_TRUE(run(&host->context()));
    // Nothing went wrong on the way, and no question about unregistered staff was asked.
    for (const ui::Message& message : host->messages().messages())
        ADD_FAILURE() << message.text.toStdString();
    // In the order of the managed-staff list; the counts are those as main visitor; the
    // nurses have never logged in.
    EXPECT_EQ(sixteenth, (QStringList{QStringLiteral("森 さくら|2|1|1|0|0|||ログアウト"),
                                      QStringLiteral("石井 裕子|2|0|0|0|0|||ログアウト")}));
    EXPECT_EQ(seventeenth, (QStringList{QStringLiteral("森 さくら|2|0|0|0|0|||ログアウト"),
                                        QStringLiteral("石井 裕子|2|0|0|0|0|||ログアウト")}))
        << "no visit on a Tuesday";
    EXPECT_EQ(approvalShown, QStringLiteral("承認"));
    EXPECT_EQ(storedOnScreen, QStringLiteral("61|3|1")) << "saved when approved";
    // The day approved, with the state before it, in the menu item's group and project.
    EXPECT_EQ(rows(QStringLiteral("select 運用グループID || '|' || 運用事業ID || '|' || 職員ID || '|' || to_char(日付, 'yyyy/mm/dd')"
                                  " || '|' || 承認区分 || '|' || 承認前区分 from KANGO.HK職員別訪問記録")),
              QStringList{QStringLiteral("1|1|61|2026/11/16|3|1")});
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationApproval, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
