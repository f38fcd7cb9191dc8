// タスク一覧 started from the administrator's demonstration menu as the host starts it, on
// the demonstration database of each engine with nothing added: the due-task list opens on
// the menu's business and lists the recipients of the user's range. The installation stores
// no task definitions of its own, so the list has no task's column to show.

#include "calc/tests/DemonstrationHost.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

namespace {

class DemonstrationTasks : public calctest::DemonstrationHost {
protected:
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(DemonstrationTasks, TheMenuItemOpensTheDueTaskListOnTheRecipients)
{
    auto* run = menuModuleEntry(QStringLiteral("タスク一覧"), QStringLiteral(TASKCONTROL_MODULE));
    ASSERT_NE(run, nullptr);
    QString shownClass;
    QStringList names;
    modal.queueAction([&](ui::Form& form) {
        shownClass = QString::fromLatin1(form.metaObject()->className());
        if (auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgTaskRiyosyaList"))) {
            for (int row = 1; row < list->Grid().RowCount(); ++row)
                names << list->Grid().Cells(3, row);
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
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationTasks, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
