// The rehabilitation plans started from the administrator's demonstration menu on the
// installation's own data of each engine, with nothing added: the signed-in administrator's
// menu object loads the installation's operation groups, the context is in the menu item's
// operation group and project, as the host starts it, with 0000006 as the host's current
// recipient; 新規 then 登録 stores 0000006's plan as an event of that project.

#include "calc/tests/DemonstrationHost.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/tests/QuickMenuChoice.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"

#include "platform/os/DocumentOpener.h"
#include "platform/report/PreviewWindow.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DemonstrationPlan : public calctest::DemonstrationHost {};

TEST_P(DemonstrationPlan, TheMenusModuleRegistersANewPlanOfTheCurrentRecipient)
{
    const QString item = QStringLiteral("リハビリテーション計画書");
    auto* run = menuModuleEntry(item, QStringLiteral(REHABPLAN_MODULE));
    ASSERT_NE(run, nullptr);

    const testhost::SignedIn signedIn(*host, 10, 1);
    TZXUnyoGroupCtrl& groups = *host->context().clMenu->UnyoGroupCtrl();
    groups.LoadAllDetail()->SetValue(true);
    ASSERT_TRUE(groups.LoadFromDB());
    // The item's group and project, which the host's menu hands to the module it starts.
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    host->context().stRiyosyaID = QStringLiteral("0000006********");
    host->context().stRiyosyaName = QStringLiteral("中村 ハル");

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList told;
    modal.queueAction([&](ui::Form& form) {
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgRirekiList"));
        ASSERT_NE(list, nullptr);
        QPushButton* save = nullptr;
        for (QPushButton* button : form.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("登録"))
                save = button;
        ASSERT_NE(save, nullptr);
        list->BtnClick(mbNew);
        host->messages().clear();
        host->messages().queueAnswer(ui::MessageAnswer::Yes); // 登録しますか？
        save->click();
        for (const ui::Message& message : host->messages().messages())
            told << message.text;
        host->messages().queueAnswer(ui::MessageAnswer::No);
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(told.size(), 1) << qPrintable(told.join(u'\n'));
    // The plan and its event, in the item's project, for the current recipient.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from DAY.リハビリ計画書アセス")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(rows(QStringLiteral("select E.運用グループID || '|' || E.運用事業ID || '|' || E.利用者ID"
                                  " from GROUPWARE.REイベント記録 E, DAY.リハビリ計画書アセス P"
                                  " where P.運用グループID = E.運用グループID and P.イベント日 = E.イベント日"
                                  " and P.イベントID = E.イベントID")),
              QStringList{QStringLiteral("1|1|0000006********")});
}

// Started from the menu, the host names no current recipient: the person chooses the
// resident from the selector's quick menu, and 新規 then 登録 store her plan.
TEST_P(DemonstrationPlan, TheQuickMenuChoosesTheResidentWhosePlanIsThenRegistered)
{
    const QString item = QStringLiteral("リハビリテーション計画書");
    auto* run = menuModuleEntry(item, QStringLiteral(REHABPLAN_MODULE));
    ASSERT_NE(run, nullptr);

    const testhost::SignedIn signedIn(*host, 10, 1);
    TZXUnyoGroupCtrl& groups = *host->context().clMenu->UnyoGroupCtrl();
    groups.LoadAllDetail()->SetValue(true);
    ASSERT_TRUE(groups.LoadFromDB());
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    ASSERT_TRUE(host->context().stRiyosyaID.isEmpty());

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString shown;
    QStringList told;
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXRiyosyaSel2*>(QStringLiteral("slRiyosya"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgRirekiList"));
        ASSERT_NE(selector, nullptr);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(textgridtest::chooseFromQuickMenu(*selector, {QStringLiteral("な行"), QStringLiteral("な"),
                                                                  QStringLiteral("中村 ハル")}));
        shown = selector->NameEdit()->text();
        QPushButton* save = nullptr;
        for (QPushButton* button : form.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("登録"))
                save = button;
        ASSERT_NE(save, nullptr);
        list->BtnClick(mbNew);
        host->messages().clear();
        host->messages().queueAnswer(ui::MessageAnswer::Yes); // 登録しますか？
        save->click();
        for (const ui::Message& message : host->messages().messages())
            told << message.text;
        host->messages().queueAnswer(ui::MessageAnswer::No);
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(shown, QStringLiteral("中村 ハル　 [0000006]"));
    // Chosen from the quick menu outside the integrated system: the screen's recipient, not the host's.
    EXPECT_TRUE(host->context().stRiyosyaID.isEmpty());
    EXPECT_EQ(told.size(), 1) << qPrintable(told.join(u'\n'));
    EXPECT_EQ(rows(QStringLiteral("select E.運用グループID || '|' || E.運用事業ID || '|' || E.利用者ID"
                                  " from GROUPWARE.REイベント記録 E, DAY.リハビリ計画書アセス P"
                                  " where P.運用グループID = E.運用グループID and P.イベント日 = E.イベント日"
                                  " and P.イベントID = E.イベントID")),
              QStringList{QStringLiteral("1|1|0000006********")});
}

// A desktop without a spreadsheet program: nothing opens the workbook.
class NoSpreadsheet : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& path) override
    {
        asked << path;
        return false;
    }
    QStringList asked;
};

// ﾌﾟﾚﾋﾞｭｰ of a plan registered for the resident chosen from the quick menu, on a desktop that
// has no spreadsheet program: the plan's workbook pages show in a preview window over the
// screen, with her name, instead of nothing at all.
TEST_P(DemonstrationPlan, ThePreviewWithoutASpreadsheetProgramShowsTheWorkbooksPagesOverTheScreen)
{
    const QString item = QStringLiteral("リハビリテーション計画書");
    auto* run = menuModuleEntry(item, QStringLiteral(REHABPLAN_MODULE));
    ASSERT_NE(run, nullptr);
    const testhost::SignedIn signedIn(*host, 10, 1);
    TZXUnyoGroupCtrl& groups = *host->context().clMenu->UnyoGroupCtrl();
    groups.LoadAllDetail()->SetValue(true);
    ASSERT_TRUE(groups.LoadFromDB());
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));

    // The program folder holds the template areas, with the module files in its modules/.
    QDir program = QFileInfo(QStringLiteral(REHABPLAN_MODULE)).dir();
    program.cdUp();
    host->context().stProgramDir = program.absolutePath() + u'/';
    NoSpreadsheet desktop;
    const os::ScopedDocumentOpener opener(desktop);
    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList texts;
    bool overScreen = false;
    QStringList told;
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXRiyosyaSel2*>(QStringLiteral("slRiyosya"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgRirekiList"));
        ASSERT_TRUE(selector != nullptr && list != nullptr);
        ASSERT_TRUE(textgridtest::chooseFromQuickMenu(*selector, {QStringLiteral("な行"), QStringLiteral("な"),
                                                                  QStringLiteral("中村 ハル")}));
        QPushButton* save = nullptr;
        QPushButton* preview = nullptr;
        for (QPushButton* button : form.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("登録"))
                save = button;
            if (button->text() == QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"))
                preview = button;
        }
        ASSERT_TRUE(save != nullptr && preview != nullptr);
        list->BtnClick(mbNew);
        host->messages().clear();
        host->messages().queueAnswer(ui::MessageAnswer::Yes); // 登録しますか？
        save->click();
        preview->click();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = dynamic_cast<report::PreviewWindow*>(window); shown && shown->isVisible()) {
                overScreen = shown->parentWidget() != nullptr && shown->parentWidget()->window() == form.window();
                for (const report::Page& page : shown->document().pages)
                    page.forEachItem([&](const report::PageItem& pageItem) {
                        if (pageItem.isText())
                            texts << pageItem.text();
                    });
                shown->close();
            }
        for (const ui::Message& message : host->messages().messages())
            told << message.text;
        host->messages().queueAnswer(ui::MessageAnswer::No);
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(desktop.asked.size(), 1);
    EXPECT_EQ(told.size(), 1) << qPrintable(told.join(u'\n')); // only 登録しますか？
    ASSERT_FALSE(texts.isEmpty()) << "no preview was shown";
    EXPECT_TRUE(overScreen);
    EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("中村"))) << qPrintable(texts.join(u'|'));
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationPlan, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
