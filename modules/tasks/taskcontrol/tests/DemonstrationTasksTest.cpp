// タスク一覧 started from the administrator's demonstration menu as the host starts it, on
// the demonstration database of each engine with nothing added: the due-task list opens on
// the menu's business and lists the recipients of the user's range, with a column for each
// of the administrator's seeded task definitions: the end of 0000004's visiting-nursing
// instruction, and the review of 0000006's face sheet 180 days after it was written.

#include "calc/tests/DemonstrationHost.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

namespace {

// The first task's column: after the number, the room, the recipient and the usage kind.
constexpr int kTaskColumn = 5;

class DemonstrationTasks : public calctest::DemonstrationHost {
protected:
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(DemonstrationTasks, TheMenuItemOpensTheDueTaskListOnTheRecipients)
{
    auto* run = menuModuleEntry(QStringLiteral("タスク一覧"), QStringLiteral(TASKCONTROL_MODULE));
    ASSERT_NE(run, nullptr);
    // The host reads the signed-in administrator with the registries, and starts the item
    // under its task, whose settings hold the administrator's task definitions.
    ASSERT_TRUE(signInForTask(1, 1, 90));
    QString shownClass;
    QStringList names;
    QStringList titles;
    QStringList dues;
    modal.queueAction([&](ui::Form& form) {
        shownClass = QString::fromLatin1(form.metaObject()->className());
        if (auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgTaskRiyosyaList"))) {
            TZXStringDataGrid& grid = list->Grid();
            for (int col = kTaskColumn; col < grid.ColCount(); ++col)
                titles << grid.Cells(col, 0);
            for (int row = 1; row < grid.RowCount(); ++row) {
                names << grid.Cells(3, row);
                QStringList cells{grid.Cells(3, row)};
                for (int col = kTaskColumn; col < grid.ColCount(); ++col)
                    cells << grid.Cells(col, row);
                dues << cells.join(u'|');
            }
        }
        form.setModalResult(ui::mrCancel);
    });
    run(&host->context());
    QStringList told;
    for (const ui::Message& message : host->messages().messages())
        told << message.text;
    EXPECT_EQ(shownClass, QStringLiteral("TfrmTaskCtrl")) << qPrintable(told.join(u'\n'));
    // Every recipient of the installation, in the order of their kana names.
    EXPECT_EQ(names, (QStringList{QStringLiteral("伊藤 正男"), QStringLiteral("佐藤 一郎"), QStringLiteral("鈴木 トメ"),
                                  QStringLiteral("中村 ハル"), QStringLiteral("山田 花子"), QStringLiteral("渡辺 キヨ")}))
        << qPrintable(told.join(u'\n'));
    EXPECT_EQ(titles, (QStringList{QStringLiteral("指示書期限"), QStringLiteral("フェース見直し")}));
    // The instruction's end, 2027-03-31; the face sheet of 2026-04-01 plus 180 days; none
    // for the others.
    EXPECT_EQ(dues, (QStringList{QStringLiteral("伊藤 正男|令09.03.31|（なし）"), QStringLiteral("佐藤 一郎|（なし）|（なし）"),
                                 QStringLiteral("鈴木 トメ|（なし）|（なし）"), QStringLiteral("中村 ハル|（なし）|令08.09.28"),
                                 QStringLiteral("山田 花子|（なし）|（なし）"), QStringLiteral("渡辺 キヨ|（なし）|（なし）")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationTasks, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
