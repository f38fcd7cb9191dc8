// The face sheet started from the administrator's demonstration menu on the installation's
// own data of each engine, with nothing added: the context is in the menu item's operation
// group and project, as the host starts it, with 0000006 as the host's current recipient.
// The screen lists the resident's seeded version with the task's seeded items, and 新規
// then 登録 stores a second version that closes the first one the day before.

#include "modules/care/facesheet/FaceSheetForm.h"
#include "modules/care/facesheet/ZVComRep.h"
#include "modules/care/facesheetdata/ZBFaceEnv.h"
#include "modules/care/facesheetdata/ZVFaceSheet.h"

#include "calc/tests/DemonstrationHost.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/textgrid/tests/QuickMenuChoice.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXProgramHost.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DemonstrationFaceSheet : public calctest::DemonstrationHost {};

TEST_P(DemonstrationFaceSheet, TheMenusModuleShowsTheResidentsSheetAndStoresANewVersion)
{
    const QString item = QStringLiteral("フェースシート");
    auto* run = menuModuleEntry(item, QStringLiteral(FACESHEET_MODULE));
    ASSERT_NE(run, nullptr);

    const testhost::SignedIn signedIn(*host, 10, 1);
    TZXUnyoGroupCtrl& groups = *host->context().clMenu->UnyoGroupCtrl();
    groups.LoadAllDetail()->SetValue(true);
    ASSERT_TRUE(groups.LoadFromDB());
    // The task's newest settings version is the seeded one, as the host reads it.
    ASSERT_EQ(groups.GetLatestEnvVersion(1, 1, 73), QStringLiteral("1"));
    host->context().inUnyoGroupID = 1;
    host->context().inUnyoProjectID = 1;
    // The menu's key names the item's task, as the host's start of a menu item sets it.
    host->context().clMenu->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    host->context().clMenu->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    host->context().clMenu->ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(73);
    host->context().stRiyosyaID = QStringLiteral("0000006********");
    host->context().stRiyosyaName = QStringLiteral("中村 ハル");

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList versions;
    QStringList shown;
    QStringList told;
    modal.queueAction([&](ui::Form& form) {
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgRirekiList"));
        auto* values = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgKirokuValueList"));
        auto* idoDate = form.findChild<TZXDateEdit*>(QStringLiteral("dtIdoDate"));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(values, nullptr);
        ASSERT_NE(idoDate, nullptr);
        for (int r = 1; r < list->Grid().RowCount(); ++r)
            versions << list->Grid().Cells(1, r);
        for (int r = 1; r < values->Grid().RowCount(); ++r)
            shown << QStringLiteral("%1|%2|%3")
                         .arg(values->Grid().Cells(TfrmFaceSheet::vcBunrui, r), values->Grid().Cells(TfrmFaceSheet::vcKomoku, r),
                              values->Grid().Cells(TfrmFaceSheet::vcValue, r));
        QPushButton* save = nullptr;
        for (QPushButton* button : form.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("登録"))
                save = button;
        ASSERT_NE(save, nullptr);
        list->BtnClick(mbNew);
        idoDate->CalendarSelect(rtl::encodeDate(2026, 11, 1));
        host->messages().clear();
        host->messages().queueAnswer(ui::MessageAnswer::Yes); // 登録しますか？
        save->click();
        for (const ui::Message& message : host->messages().messages())
            told << message.text;
        host->messages().queueAnswer(ui::MessageAnswer::No);
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(versions, QStringList{QStringLiteral("令08.04.01")});
    EXPECT_EQ(shown, (QStringList{QStringLiteral("家族|家族構成|長男夫婦と別居。入所前は独居"),
                                  QStringLiteral("家族|キーパーソン|長男 中村 一郎（デモ市在住）"),
                                  QStringLiteral("生活|趣味|俳句、ラジオ体操")}));
    EXPECT_EQ(told, QStringList{QStringLiteral("登録しますか？")});
    // The new version from November 1st takes the items of the first one, which ends the
    // day before; both are 0000006's, in the item's project and task.
    EXPECT_EQ(rows(QStringLiteral("select to_char(H.異動日, 'yyyy/mm/dd') || '|' || E.運用グループID || '|' || E.運用事業ID"
                                  " || '|' || E.運用業務ID || '|' || E.利用者ID"
                                  " from BASIC.RK記録履歴 H, GROUPWARE.REイベント記録 E where E.運用グループID = H.運用ID"
                                  " and E.イベント日 = H.イベント日 and E.イベントID = H.イベントID order by H.異動日")),
              (QStringList{QStringLiteral("2026/04/01|1|1|73|0000006********"),
                           QStringLiteral("2026/11/01|1|1|73|0000006********")}));
    EXPECT_EQ(rows(QStringLiteral("select to_char(適用開始日, 'yyyy/mm/dd') || '|' || nvl(to_char(適用終了日, 'yyyy/mm/dd'), '-')"
                                  " || '|' || count(*) from BASIC.RK区分別記録 group by 適用開始日, 適用終了日"
                                  " order by 適用開始日")),
              (QStringList{QStringLiteral("2026/04/01|2026/10/31|3"), QStringLiteral("2026/11/01|-|3")}));
}

// Started from the menu, the host names no current recipient: the person chooses the
// resident from the selector's quick menu, and the screen shows her sheet.
TEST_P(DemonstrationFaceSheet, TheQuickMenuChoosesTheResidentAndTheScreenShowsHerSheet)
{
    const QString item = QStringLiteral("フェースシート");
    auto* run = menuModuleEntry(item, QStringLiteral(FACESHEET_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    const QStringList key = enterItemsProject(item).split(u'|');
    ASSERT_TRUE(signInForTask(key.at(0).toInt(), key.at(1).toInt(), 73));
    ASSERT_TRUE(host->context().stRiyosyaID.isEmpty());

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList before;
    QStringList versions;
    QString shown;
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXRiyosyaSel2*>(QStringLiteral("slRiyosya"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgRirekiList"));
        ASSERT_NE(selector, nullptr);
        ASSERT_NE(list, nullptr);
        for (int r = 1; r <= list->RowObjectCount(); ++r)
            before << list->Grid().Cells(1, r);
        EXPECT_TRUE(textgridtest::chooseFromQuickMenu(*selector, {QStringLiteral("な行"), QStringLiteral("な"),
                                                                  QStringLiteral("中村 ハル")}));
        shown = selector->NameEdit()->text();
        for (int r = 1; r <= list->RowObjectCount(); ++r)
            versions << list->Grid().Cells(1, r);
        // The search's selection screen is a module of another delivery.
        host->messages().clear();
        selector->SearchButton()->click();
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_TRUE(before.isEmpty());
    EXPECT_EQ(shown, QStringLiteral("中村 ハル　 [0000006]"));
    EXPECT_EQ(versions, QStringList{QStringLiteral("令08.04.01")});
    // Chosen from the quick menu outside the integrated system: the screen's recipient, not the host's.
    EXPECT_TRUE(host->context().stRiyosyaID.isEmpty());
    ASSERT_EQ(host->messages().messages().size(), 1U);
    EXPECT_EQ(host->messages().messages().front().text,
              QStringLiteral("利用者選択画面を開けません。\nモジュール「ZB010」がこのシステムにありません。"));
}

// The seeded sheet of 0000006 printed on the installation's own settings (none stored):
// every section is chosen, and those with data print: her basic data and the sheet's items.
TEST_P(DemonstrationFaceSheet, TheSeededSheetPrintsHerBasicDataAndItsItems)
{
    ASSERT_TRUE(signInForTask(1, 1, 73));
    TZVFaceSheetView view;
    TZXOpenKey& key = *view.ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(1);
    key.ZXUnyoProjectID()->SetNumber(1);
    key.ZXUnyoGyomuID()->SetNumber(73);
    key.ZXUnyoTypeID()->SetNumber(10);
    key.ZXRiyosyaID()->SetText(QStringLiteral("0000006********"));
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.KirokuKbnBetuKirokuList()->Count(), 1);
    // The version as the screen selects it: on the host of its task.
    TZXProgramHost programHost(*host->context().clMenu, 1, 1, 73);
    TZVKirokuKbnBetuKiroku& version = *view.Kiroku(0);
    version.SetHost(&programHost);
    ASSERT_TRUE(version.LoadFromDB());
    ASSERT_TRUE(version.CreateLoadByKey(TZXDataClass::Of<TZBFaceEnv>()));

    // The screen hands its version in as it stands.
    zxtest::ScopedModuleRuntime module(host->context());
    module.runtime().Printer().DataSupplied = true;
    TZXQtReportDialogs dialogs;
    TZXReportRunner runner(dialogs);
    TZXPrinter printer;
    runner.Install(printer);
    QTemporaryDir folder;
    runner.Settings.OutputFileName = folder.filePath(QStringLiteral("face.pdf"));
    printer.RepPrint(&TfrmComRep::staticMetaObject, &version);
    ASSERT_TRUE(QFile::exists(runner.Settings.OutputFileName));
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), runner.Settings.OutputFileName, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const char* word : {"作成日:令和8年4月1日", "<基本情報>", "中村 ハル 様", "女", "96歳", "<フェース>", "長男夫婦と別居",
                             "キーパーソン", "俳句、ラジオ体操"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    // The classification 家族 prints once for its two items (and 家族構成 holds the word too).
    EXPECT_EQ(text.count(QStringLiteral("家族")), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationFaceSheet, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
