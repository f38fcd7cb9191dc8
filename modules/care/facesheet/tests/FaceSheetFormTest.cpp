// The face-sheet screen driven as a person would, offscreen, on each engine: the
// version the open key names (else the newest) chosen on opening, New prefilling from
// the previous version with the items still set, Delete refused below the first row,
// Clear then close without saving leaving the database as it was, the circulation
// button shown only for a task that uses circulation, the resident chosen in the
// selector, and the note and value popups moved from cell to cell by the keys.

#include "modules/care/facesheet/FaceSheetForm.h"
#include "modules/care/facesheet/FaceSheetForms.h"
#include "modules/care/facesheet/UnyoGyomuSel.h"

#include "modules/care/common/TokkiSetForm.h"

#include "modules/care/facesheetdata/ZBFaceEnv.h"
#include "modules/care/facesheetdata/ZVFaceSheet.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "framework/host/workflow/ZXWorkFlowForm.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/core/ZXPerson.h"
#include "framework/host/HostCoreServices.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXSyubetuEnv.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXWorkFlowCtrlA.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/zxcommon/ZXcommon.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// keyOf puts this ID into each key it fills, and saveVersion uses it by default. The selector test
// inserts a resident master row with the same ten digits, so the two must stay equal for the name
// to be found.
const QString kResident = QStringLiteral("0000000007");
// Pictures of the screen go here for a person to look at. The tests call mkpath before saving, as
// saving a pixmap does not create the folder.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/fs73b"));

// Fixture for the screen on one engine: a small menu tree in memory (group 1, project 2, task 3),
// rows written through the data classes, and scripted services that answer dialogs and messages. A
// test stores versions and items first, then hands withScreen an action that runs while the screen
// is modal. Answers are queued before the call that asks for them, because the question is
// answered inside that call.
class FaceSheetFormTest : public zxtest::OnEngines<zxtest::HostOnEngine> {
protected:
    void SetUp() override
    {
        // The base brings up the engine's host. A skip inside it returns from the base method
        // alone, so this method has to look for it and leave as well, before it touches the
        // database.
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        // The former services are kept so that TearDown can put them back; the installed ones are
        // a member and die with the fixture.
        previousServices = zx::installCoreServices(&services);
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // The general-purpose item that storeItems refers to: each item it stores carries
        // HanyoKomokuID 1 and so needs this row.
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID) values (1, '文章', 1)"));
        // The tree exists in memory only, and its numbers must be the ones keyOf writes: group 1,
        // project 2, task 3. With other numbers the screen's key would name a task that the menu
        // does not hold.
        auto* group = zx::zx_cast<TZXUnyoGroup>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
        auto* unit = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
        unit->UnyoGroupID()->SetNumber(1);
        unit->UnyoProjectID()->SetNumber(2);
        // Kept in a member because tests change this task later: they add settings versions and
        // set its circulation flags and program.
        task = zx::zx_cast<TZXUnyoGyomu>(unit->UnyoGyomuList()->ZXAdd());
        task->UnyoGyomuID()->SetNumber(3);
        menu.SetUser(std::make_unique<TZXUser>());
        // The context now points to a member of the fixture, which is why TearDown sets the
        // pointer back to null.
        host.context().clMenu = &menu;
    }

    void TearDown() override
    {
        // TearDown also runs after a SetUp that left early, when no services were installed and
        // previousServices is still null. The host's availability decides whether there is
        // anything to undo.
        if (host.available()) {
            host.context().clMenu = nullptr;
            zx::installCoreServices(previousServices);
        }
    }

    // Fills the parts of a key that name task, resident and user. Event date, event ID and
    // settings version are left as they are, so callers that need them set them afterwards.
    static void keyOf(TZXOpenKey& key, int project = 2)
    {
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(project);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXSubjectID()->SetNumber(skRecipient);
        key.ZXRiyosyaID()->SetText(kResident);
        key.ZXUserID()->SetNumber(9);
    }

    // A saved version with text values of the items (item ID, text).
    void saveVersion(int eventID, rtl::TDateTime idoDate, std::initializer_list<std::pair<int, const char*>> values,
                     int project = 2, const QString& resident = kResident)
    {
        // Stores one version as the data classes do it, without the screen. The event date is the
        // same for each version, so the event ID tells them apart, while idoDate is the change
        // date that the screen lists.
        TZVFaceSheet sheet;
        keyOf(*sheet.ZXOpenKey(), project);
        // Must come after keyOf, which has just written kResident into the same field.
        sheet.ZXOpenKey()->ZXRiyosyaID()->SetText(resident);
        // withScreen writes this same date when it asks for a version by its event ID; a different
        // date in one of the two places would make the keyed version impossible to find.
        sheet.ZXOpenKey()->ZXEventDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        sheet.ZXOpenKey()->ZXEventID()->SetNumber(eventID);
        sheet.IdoDate()->SetDate(idoDate);
        sheet.LoadPrevEventRec(TZXDataClass::Of<TZVKirokuKbnBetuKiroku>(), QString());
        for (const auto& [komoku, text] : values) {
            auto& value = *zx::zx_cast<TZVKirokuKbnBetuKirokuValue>(sheet.KirokuKbnBetuKirokuValueList()->ZXAdd());
            value.KomokuID()->SetNumber(komoku);
            value.KirokuKomokuCD()->SetNumber(1);
            value.SetClassTypeName(1);
            value.SetValueText(QString::fromUtf8(text));
        }
        // A failed ASSERT leaves this helper alone, not the calling test, which goes on with the
        // failure recorded. The helper must return void for ASSERT to compile.
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return sheet.SaveToDB(); }));
    }

    // The task's face-sheet items: item IDs of general-purpose item 1.
    void storeItems(std::initializer_list<std::pair<int, const char*>> items, TZXUnyoGyomu* owner = nullptr,
                    int project = 2)
    {
        // Writes the items as settings version 1 of the given project's task, then tells the menu
        // tree about that version. Both halves are needed: the stored settings hold the items, and
        // the entry in the tree names the version to read.
        TZBFaceEnv env;
        keyOf(*env.ZXOpenKey(), project);
        env.ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
        // Loading comes first although nothing may be stored yet: the load still succeeds, and the
        // items are added to what it leaves in the object.
        ASSERT_TRUE(env.LoadFromDB());
        for (const auto& [komoku, name] : items) {
            auto& item = *zx::zx_cast<TZXSyubetuHanyoKomoku>(env.SyubetuHanyoKomokuList()->ZXAdd());
            item.SyubetuID()->SetNumber(TZBFaceEnv::kFaceSyubetuID);
            item.KomokuID()->SetNumber(komoku);
            item.HanyoKomokuID()->SetNumber(1);
            item.KomokuName()->SetText(QString::fromUtf8(name));
        }
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return env.SaveToDB(); }));
        // The host knows the task's newest settings version.
        auto* version = zx::zx_cast<TZXBasic>((owner != nullptr ? owner : task)->GyomuEnvVersionList()->ZXAdd());
        // A null owner stands for the fixture's own task, whatever project was given. The call
        // with project 5 and no owner therefore adds its entry to the task of project 2 as well.
        ASSERT_NE(version, nullptr);
        // Has to be the number used as the settings version in the key above, since this entry is
        // how the stored settings are named.
        version->ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
    }

    // The rows of a table as one text, to compare whole states.
    QString rows(const QString& sql) { return host.scalar(sql); }
    // Number of stored values and the greatest text among them in one string, such as "2:独居" for
    // the texts 独居 and 将棋. An empty table gives "0:-", because max yields null there and nvl
    // replaces it.
    QString valueRows()
    {
        return rows(QStringLiteral("select count(*) || ':' || nvl(max(記録値TEXT), '-') from BASIC.RK区分別記録"));
    }

    // Shows the screen on the view; the action works on it and ends it.
    void withScreen(const std::function<void(TfrmFaceSheet&)>& action, int eventID = 0)
    {
        // Done for each screen because the view is a member and one test may open several screens
        // on it. An eventID of 0 does not clear an event left by an earlier call, so in the
        // opening test the case without a key comes first.
        keyOf(*view.ZXOpenKey());
        if (eventID > 0) {
            view.ZXOpenKey()->ZXEventDate()->SetDate(rtl::encodeDate(2024, 4, 1));
            view.ZXOpenKey()->ZXEventID()->SetNumber(eventID);
        }
        // The form lives for this call only, while the view outlives it. What a later withScreen
        // call finds must therefore come from the database or the view.
        TfrmFaceSheet form;
        form.ZXTarget = &view;
        // Queued before showModal, which runs the action in place of waiting for a person.
        modal.queueAction([&](ui::Form&) {
            action(form);
            // An action that saved or closed the screen has already set a result, and that one is
            // kept. Otherwise the screen is cancelled, also when a failed ASSERT returned early
            // from the action, so that the modal call ends.
            if (form.modalResult() == ui::mrNone)
                form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // The listed change dates from top to bottom, for example "令06.07.01 令06.04.01". Row 0 is the
    // heading, so reading starts at row 1.
    static QString dates(TfrmFaceSheet& form)
    {
        TZXStringDataGrid& grid = form.sdgRirekiList->Grid();
        QStringList texts;
        for (int r = 1; r < grid.RowCount(); ++r)
            texts << grid.Cells(1, r);
        return texts.join(QLatin1Char(' '));
    }

    // The version's values in list order as item, text and a mark when the period of validity has
    // an end date: "1=独居(closed)" for a closed one, "1=独居" for an open one. A version without
    // values gives an empty string.
    static QString values(const TZVKirokuKbnBetuKiroku& version)
    {
        QStringList texts;
        for (int i = 0; i < version.KirokuKbnBetuKirokuValueList()->Count(); ++i) {
            const TZVKirokuKbnBetuKirokuValue* value = version.Value(i);
            texts << QStringLiteral("%1=%2%3")
                         .arg(value->KomokuID()->Number())
                         .arg(value->ValueText()->Text())
                         .arg(value->TekiyoKikan()->ToDate()->IsNull() ? QString() : QStringLiteral("(closed)"));
        }
        return texts.join(QLatin1Char(' '));
    }

    HostCoreServices services;
    // Stays null until SetUp has installed the fixture's own services.
    zx::CoreServices* previousServices = nullptr;
    TTessivaneAppEx menu;
    TZXUnyoGyomu* task = nullptr;
    // Shared by the screens of one test. Tests may change its key while the screen is open, as the
    // screen works on this object and not on a copy.
    TZVFaceSheetView view;
    ui::ScriptedModalService modal;
    // Declared after the service it installs, so it is destroyed first and the service is no
    // longer in use when it goes. The message pair below follows the same order.
    ui::ScopedModalService modalScope{modal};
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService messageScope{messages};
};

// An event ID in the open key picks that version. With no ID, or with one that is not in the list,
// the choice falls on the version with the latest change date.
TEST_P(FaceSheetFormTest, OpeningChoosesTheKeyedVersionElseTheNewest)
{
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    saveVersion(2, rtl::encodeDate(2024, 7, 1), {{1, "長女と同居"}});
    const struct {
        const char* name;
        int eventID;  // 0: none in the open key
        const char* chosen;
    } cases[] = {{"no key", 0, "長女と同居"}, {"the older version", 1, "独居"}, {"a version not listed", 9, "長女と同居"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        withScreen(
            [&](TfrmFaceSheet& form) {
                // Sorted newest first: July 1st, 2024 is year 6 of Reiwa and shows as 令06.07.01.
                EXPECT_EQ(dates(form), QStringLiteral("令06.07.01 令06.04.01"));
                ASSERT_NE(form.SelectedVersion(), nullptr);
                // Only the text is compared. From "1=独居(closed)" the part after the first equals
                // sign is "独居(closed)", and removing the mark leaves 独居, so the case does not
                // depend on whether the version has been closed.
                EXPECT_EQ(values(*form.SelectedVersion()).section(QLatin1Char('='), 1).remove(QStringLiteral("(closed)")),
                          QString::fromUtf8(c.chosen));
                if (c.eventID == 0) {
                    QDir().mkpath(kShots);
                    EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/facesheet-screen.png")));
                }
            },
            c.eventID);
    }
}

// Deleting the newest version reopens the one before it, so only the first row may go. The refusal
// comes before the confirmation, which is why a single message is expected for row 2.
TEST_P(FaceSheetFormTest, DeleteIsRefusedBelowTheNewestVersion)
{
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    saveVersion(2, rtl::encodeDate(2024, 7, 1), {{1, "長女と同居"}});
    withScreen([&](TfrmFaceSheet& form) {
        form.sdgRirekiList->Grid().SetRow(2);
        form.sdgRirekiList->BtnClick(mbDel);
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, QStringLiteral("最新の情報以外は削除できません。"));
        EXPECT_EQ(dates(form), QStringLiteral("令06.07.01 令06.04.01"));
        // The first row goes on to the confirmation; declined, nothing goes.
        messages.queueAnswer(ui::MessageAnswer::No);
        form.sdgRirekiList->Grid().SetRow(1);
        form.sdgRirekiList->BtnClick(mbDel);
        // The messages were not cleared in between: the first is the refusal, the second the
        // confirmation that was answered with No.
        EXPECT_EQ(messages.messages().size(), 2u);
    });
    // One event record per saved version: neither the refused nor the declined deletion reached
    // the database.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from GROUPWARE.REイベント記録")), QStringLiteral("2"));
}

// New copies the values of the version before it, as far as their items still belong to the task.
// With no earlier version there is nothing to copy, and the new one starts without values.
TEST_P(FaceSheetFormTest, NewStartsEmptyWithoutEarlierVersionsAndElseFromThePreviousOne)
{
    // Has to run before saveVersion below, as it needs a resident without any version. The screen
    // is cancelled, so the version made here is not stored.
    withScreen([&](TfrmFaceSheet& form) {
        EXPECT_EQ(form.SelectedVersion(), nullptr);
        form.sdgRirekiList->BtnClick(mbNew);
        ASSERT_NE(form.SelectedVersion(), nullptr);
        EXPECT_EQ(values(*form.SelectedVersion()), QString());
    });

    // Item 2 was taken out of the task's face-sheet items after the version was written.
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}, {2, "将棋"}});
    // Item 1 is in both the version and the settings, item 2 in the version alone, item 3 in the
    // settings alone. The copy keeps item 1 and drops item 2, while item 3 gets a row without a
    // value.
    storeItems({{1, "家族構成"}, {3, "食事"}});
    withScreen([&](TfrmFaceSheet& form) {
        form.sdgRirekiList->BtnClick(mbNew);
        TZVKirokuKbnBetuKiroku* version = form.SelectedVersion();
        ASSERT_NE(version, nullptr);
        // The new version stands in the list at once, above the stored one, although it has not
        // been saved.
        EXPECT_EQ(form.sdgRirekiList->RowObjectCount(), 2);
        EXPECT_EQ(form.sdgRirekiList->RowOf(version), 1);
        EXPECT_EQ(values(*version), QStringLiteral("1=独居"));
        // The rows come from the task's items and not from the values: two items give two rows,
        // though the version has one value.
        EXPECT_EQ(form.sdgKirokuValueList->RowObjectCount(), 2);
        EXPECT_EQ(form.sdgKirokuValueList->Grid().Cells(form.vcKomoku, 1), QStringLiteral("家族構成"));
        EXPECT_EQ(form.sdgKirokuValueList->Grid().Cells(form.vcValue, 1), QStringLiteral("独居"));
        // storeItems sets no classification on its items, and the grid shows this text in place of
        // a classification name.
        EXPECT_EQ(form.sdgKirokuValueList->Grid().Cells(form.vcBunrui, 1), QStringLiteral("(未設定)"));
        QDir().mkpath(kShots);
        EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/facesheet-new.png")));
    });
}

// The task's settings changed while the screen is open: the chosen version takes them and
// the value grid shows their items; without a chosen version nothing changes.
TEST_P(FaceSheetFormTest, AChangedTaskEnvironmentReplacesTheChosenVersionsItems)
{
    storeItems({{1, "家族構成"}});
    // The changed settings as the host hands them on: the stored text of another project's.
    storeItems({{1, "家族構成"}, {2, "趣味"}}, nullptr, 5);
    // Saving the settings under project 5 is a way to get a real settings text without touching
    // those of project 2, which the screen itself reads.
    const QString changed = rows(QStringLiteral("select 環境XMLデータ from GROUPWARE.UG運用業務XML where 運用事業ID = 5"));
    // Without this check a text lacking the second item would show up only later, as a wrong row
    // count on the screen.
    ASSERT_TRUE(changed.contains(QStringLiteral("趣味"))) << qPrintable(changed);
    withScreen([&](TfrmFaceSheet& form) {
        ASSERT_EQ(form.SelectedVersion(), nullptr);
        form.ZXFormSet->OnProgramEnvChange(changed);
        EXPECT_EQ(form.sdgKirokuValueList->RowObjectCount(), 0);
    });
    // Stored only now, as the first screen had to open without a version to choose.
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    withScreen([&](TfrmFaceSheet& form) {
        ASSERT_NE(form.SelectedVersion(), nullptr);
        ASSERT_EQ(form.sdgKirokuValueList->RowObjectCount(), 1);
        ASSERT_TRUE(form.ZXFormSet->OnProgramEnvChange);
        form.ZXFormSet->OnProgramEnvChange(changed);
        EXPECT_EQ(form.sdgKirokuValueList->RowObjectCount(), 2);
        EXPECT_EQ(form.sdgKirokuValueList->Grid().Cells(form.vcKomoku, 2), QStringLiteral("趣味"));
        // The items were replaced but the value was not: 独居 still stands beside item 1.
        EXPECT_EQ(form.sdgKirokuValueList->Grid().Cells(form.vcValue, 1), QStringLiteral("独居"));
    });
}

// Rows of one classification read as one "分類" cell: the line under a classification cell
// is drawn only where the next row's classification differs; the other columns keep theirs.
TEST_P(FaceSheetFormTest, RowsOfOneClassificationShareOneClassificationCell)
{
    {
        // Written by hand and not through storeItems, which sets no classifications. Items refer
        // to a classification by its ID, so the names are added to the kind first.
        TZBFaceEnv env;
        keyOf(*env.ZXOpenKey());
        env.ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
        ASSERT_TRUE(env.LoadFromDB());
        // The loaded settings already hold a kind, even with nothing stored for the task, and the
        // classifications are added beneath it.
        auto& kind = *zx::zx_cast<TZXSyubetu>(env.SyubetuList()->Items(0));
        for (const auto& [id, name] : {std::pair{1, "家族"}, std::pair{2, "生活"}}) {
            auto& bunrui = *zx::zx_cast<TZXSyubetuBurnui>(kind.SyubetuBunruiList()->ZXAdd());
            bunrui.BunruiID()->SetNumber(id);
            bunrui.BunruiName()->SetText(QString::fromUtf8(name));
        }
        const struct {
            int komoku;
            int bunrui;
            const char* name;
        } items[] = {{1, 1, "家族構成"}, {2, 1, "キーパーソン"}, {3, 2, "趣味"}};
        for (const auto& entry : items) {
            auto& item = *zx::zx_cast<TZXSyubetuHanyoKomoku>(env.SyubetuHanyoKomokuList()->ZXAdd());
            item.SyubetuID()->SetNumber(TZBFaceEnv::kFaceSyubetuID);
            item.KomokuID()->SetNumber(entry.komoku);
            item.BunruiID()->SetNumber(entry.bunrui);
            item.HanyoKomokuID()->SetNumber(1);
            item.KomokuName()->SetText(QString::fromUtf8(entry.name));
        }
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return env.SaveToDB(); }));
        // The same step as at the end of storeItems: the menu tree has to name settings version 1
        // for the screen to read it.
        zx::zx_cast<TZXBasic>(task->GyomuEnvVersionList()->ZXAdd())->ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
    }
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    withScreen([&](TfrmFaceSheet& form) {
        TZXStringDataGrid& grid = form.sdgKirokuValueList->Grid();
        // Three rows for three items, although the version has a value for the first one only.
        ASSERT_EQ(form.sdgKirokuValueList->RowObjectCount(), 3);
        EXPECT_EQ(grid.Cells(form.vcBunrui, 2), QStringLiteral("家族"));
        // The cells need their real size and position before the picture is taken, so the form is
        // shown and its pending events are handled first.
        form.resize(900, 600);
        form.show();
        QApplication::processEvents();
        const QImage image = grid.viewport()->grab().toImage();
        const QColor base = grid.palette().color(QPalette::Base);
        // Whether the cell's bottom line differs from the cell's background somewhere.
        const auto lined = [&](int col, int row) {
            // Grid rows count the heading as row 0 and model rows do not: grid row 1 is model row
            // 0.
            const QRect cell = grid.visualRect(grid.model()->index(row - 1, col));
            // One pixel is left out at each side, so that a vertical line at the cell's edge is
            // not taken for the line below it. A single pixel that differs from the background is
            // enough.
            for (int x = cell.left() + 1; x < cell.right() - 1; ++x)
                if (QColor(image.pixel(x, cell.bottom())) != base)
                    return true;
            return false;
        };
        const struct {
            int col;
            int row;
            bool lined;
        } cases[] = {
            {TfrmFaceSheet::vcBunrui, 1, false},  // 家族 continues below
            {TfrmFaceSheet::vcBunrui, 2, true},   // 生活 follows
            {TfrmFaceSheet::vcKomoku, 1, true},   // the items stay apart
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.col << "/" << c.row);
            EXPECT_EQ(lined(c.col, c.row), c.lined);
        }
        QDir().mkpath(kShots);
        EXPECT_TRUE(grid.viewport()->grab().save(kShots + QStringLiteral("/facesheet-classification.png")));
    });
}

// Follows the end date of the values through both steps. The previous version ends the day before
// the new change date, and it loses that end date when the newer version is deleted.
TEST_P(FaceSheetFormTest, SavingANewVersionClosesThePreviousOneAndDeletingItOpensItAgain)
{
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    storeItems({{1, "家族構成"}});
    // Count and latest end date in one string. max leaves out nulls, so with one closed and one
    // open value the closed one's date appears, and "-" means that no value has an end date.
    const auto ends = [this] {
        return rows(QStringLiteral("select count(*) || ':' || nvl(to_char(max(適用終了日), 'yyyy/mm/dd'), '-') from "
                                   "BASIC.RK区分別記録"));
    };
    withScreen([&](TfrmFaceSheet& form) {
        form.sdgRirekiList->BtnClick(mbNew);
        TZVKirokuKbnBetuKiroku* version = form.SelectedVersion();
        ASSERT_NE(version, nullptr);
        // With the change date on October 1st the version before it has to end on September 30th,
        // which is the date checked after saving.
        form.dtIdoDate->CalendarSelect(rtl::encodeDate(2024, 10, 1));
        EXPECT_TRUE(form.ZXChanged());
        EXPECT_FALSE(form.dtIdoDate->DateText()->isHidden()) << "the era text is what the edit shows";
        EXPECT_EQ(form.dtIdoDate->DateText()->text(), QStringLiteral("令和6年10月1日"));
        // Queued before the save, because the question is asked and answered within btnSaveClick.
        messages.queueAnswer(ui::MessageAnswer::Yes);  // 登録しますか？
        form.btnSaveClick();
        EXPECT_EQ(messages.messages().front().text, QStringLiteral("登録しますか？"));
    });
    EXPECT_EQ(rows(QStringLiteral("select count(*) from BASIC.RK記録履歴")), QStringLiteral("2"));
    // Two values: the one from April now ends on 2024/09/30, and the new version's copy has no end
    // date.
    EXPECT_EQ(ends(), QStringLiteral("2:2024/09/30"));

    messages.clear();
    withScreen([&](TfrmFaceSheet& form) {
        // A new screen on the same view: the saved version is listed beside the old one, and row 1
        // is the newest, the one that may be deleted.
        ASSERT_EQ(form.sdgRirekiList->RowObjectCount(), 2);
        form.sdgRirekiList->Grid().SetRow(1);
        messages.queueAnswer(ui::MessageAnswer::Yes);  // the deletion's confirmation
        form.sdgRirekiList->BtnClick(mbDel);
        EXPECT_EQ(dates(form), QStringLiteral("令06.04.01"));
    });
    EXPECT_EQ(rows(QStringLiteral("select count(*) from BASIC.RK記録履歴")), QStringLiteral("1"));
    // One value is left and its end date is null again, so the first version is once more valid
    // without end.
    EXPECT_EQ(ends(), QStringLiteral("1:-"));
}

// Row 1 is 家族構成 with the value 独居, row 2 is 食事 without a value. The value column lies left of the
// note column, and the keys cross from one popup to the other or to the next row. The steps build
// on each other, so their order matters.
TEST_P(FaceSheetFormTest, ANoteIsTypedInTheNotePopupAndTheKeysMoveThePopupsBetweenCells)
{
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    storeItems({{1, "家族構成"}, {3, "食事"}});
    withScreen([&](TfrmFaceSheet& form) {
        TZVKirokuKbnBetuKiroku* version = form.SelectedVersion();
        ASSERT_NE(version, nullptr);
        ASSERT_EQ(form.sdgKirokuValueList->RowObjectCount(), 2);
        // 食事 has no value yet: its note cell makes one and opens the note popup on it.
        form.sdgKirokuValueList->CellMouseDown(form.vcTokki, 2, Qt::LeftButton);
        ASSERT_NE(form.TokkiForm(), nullptr);
        ASSERT_TRUE(form.TokkiForm()->isVisible());
        // One editor serves the notes of all rows: the pointer stays valid while the keys move the
        // popup, and the text in it shows which row it stands on.
        QPlainTextEdit* memo = form.TokkiForm()->Memo()->Memo();
        memo->insertPlainText(QStringLiteral("刻み食"));
        const TZVKirokuKbnBetuKirokuValue* added = version->GetKirokuValue(3);
        // The typed text reaches the version at once, without leaving the popup. The value for
        // item 3 did not exist before and was made when the cell was pressed.
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->Tokki()->Text(), QStringLiteral("刻み食"));
        EXPECT_EQ(added->KirokuKomokuCD()->Number(), 1);
        EXPECT_TRUE(form.ZXChanged());
        EXPECT_EQ(form.sdgKirokuValueList->GetDisplayText(form.vcTokki, 2), QStringLiteral("刻み食"));
        // The value 独居 and the one just made. Typing must not add another for the same item.
        EXPECT_EQ(version->KirokuKbnBetuKirokuValueList()->Count(), 2);
        QDir().mkpath(kShots);
        EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/facesheet-note-screen.png")));
        EXPECT_TRUE(form.TokkiForm()->grab().save(kShots + QStringLiteral("/facesheet-note-popup.png")));

        // Up on the first line: the note popup of the row above, on that row's note.
        QTest::keyClick(memo, Qt::Key_Up);
        ASSERT_TRUE(form.TokkiForm()->isVisible());
        // An empty editor shows that the popup has changed rows: row 2 has a note by now and row 1
        // has none.
        EXPECT_TRUE(memo->toPlainText().isEmpty());
        memo->insertPlainText(QStringLiteral("週末に来訪"));
        EXPECT_EQ(version->GetKirokuValue(1)->Tokki()->Text(), QStringLiteral("週末に来訪"));
        // Writing in row 1 must not change the note of the row the popup came from.
        EXPECT_EQ(version->GetKirokuValue(3)->Tokki()->Text(), QStringLiteral("刻み食"));
        // Right at the end stays in the last column; Down goes back to 食事.
        QTest::keyClick(memo, Qt::Key_Right);
        // The note is the last column, so Right has no cell to go to and the popup stays on the
        // same note.
        ASSERT_TRUE(form.TokkiForm()->isVisible());
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("週末に来訪"));
        QTest::keyClick(memo, Qt::Key_Down);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("刻み食"));
        // Enter leaves the note for the value of the next row: past the last row, nothing opens.
        QTest::keyClick(memo, Qt::Key_Return);
        // Enter goes from a note to the value of the next row. Row 2 is the last one, so the note
        // popup closes and no value popup opens.
        EXPECT_FALSE(form.TokkiForm()->isVisible());
        EXPECT_TRUE(form.InputForm() == nullptr || !form.InputForm()->isVisible());
        // Left at the start of the note opens the value popup of the same row.
        form.sdgKirokuValueList->CellMouseDown(form.vcTokki, 1, Qt::LeftButton);
        // Left changes cells only from the start of the text; elsewhere it moves the cursor within
        // the note.
        memo->moveCursor(QTextCursor::Start);
        QTest::keyClick(memo, Qt::Key_Left);
        EXPECT_FALSE(form.TokkiForm()->isVisible());
        ASSERT_NE(form.InputForm(), nullptr);
        EXPECT_TRUE(form.InputForm()->isVisible());
        EXPECT_EQ(form.InputForm()->KirokuKomokuValue(), version->GetKirokuValue(1));
        // Enter in the value goes on to the note of the same row, Shift+Enter back to the value.
        QTest::keyClick(static_cast<TZXTextEdit*>(form.InputForm()->FirstEditor())->Edit(), Qt::Key_Return);
        // The two popups take turns: opening one closes the other, here and in the steps that
        // follow.
        EXPECT_FALSE(form.InputForm()->isVisible());
        ASSERT_TRUE(form.TokkiForm()->isVisible());
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("週末に来訪"));
        QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_FALSE(form.TokkiForm()->isVisible());
        EXPECT_TRUE(form.InputForm()->isVisible());
        EXPECT_EQ(form.InputForm()->KirokuKomokuValue(), version->GetKirokuValue(1));
        // A value cell opens the value popup and closes the note popup.
        form.sdgKirokuValueList->CellMouseDown(form.vcTokki, 2, Qt::LeftButton);
        EXPECT_FALSE(form.InputForm()->isVisible());
        form.sdgKirokuValueList->CellMouseDown(form.vcValue, 1, Qt::LeftButton);
        EXPECT_TRUE(form.InputForm()->isVisible());
        EXPECT_FALSE(form.TokkiForm()->isVisible());
        EXPECT_EQ(form.InputForm()->KirokuKomokuValue(), version->GetKirokuValue(1));
        form.InputForm()->InputFormHide();
    });
    // Nothing was saved.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from BASIC.RK区分別記録 where 特記事項 is not null")), QStringLiteral("0"));
}

// A choice in the selector changes the resident in the view's key and lists that resident's
// versions. Two versions for the first resident and one for the second make the change visible in
// the row count.
TEST_P(FaceSheetFormTest, TheResidentSelectorShowsTheResidentAndAnotherChoiceReopensOnTheirVersions)
{
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                            "values ('0000000007', '山田', '花子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ')"));
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                            "values ('0000000008', '川村', '次郎', 'ｶﾜﾑﾗ', 'ｼﾞﾛｳ')"));
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    saveVersion(2, rtl::encodeDate(2024, 5, 1), {{1, "同居"}});
    // Stored under the ID as a choice stores it.
    saveVersion(3, rtl::encodeDate(2023, 9, 1), {{1, "施設"}}, 2, zxcommon::fChrKeyGet(QStringLiteral("0000000008"), 15));
    storeItems({{1, "家族構成"}});
    withScreen([&](TfrmFaceSheet& form) {
        EXPECT_TRUE(form.slRiyosya->NameEdit()->text().contains(QStringLiteral("山田"))) << form.slRiyosya->NameEdit()->text().toStdString();
        EXPECT_EQ(form.sdgRirekiList->RowObjectCount(), 2);
        // Stands in for the selection screen. It reports that the screen was loaded and confirmed,
        // and passes ownership of the chosen person to the call.
        form.slRiyosya->SelectionScreen = [](TZXSelectionCall& ACall) {
            ACall.Loaded = true;
            ACall.Result = 1;
            ACall.Chosen = std::make_unique<TZXPerson>();
            ACall.Chosen->ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000000008"));
        };
        form.slRiyosya->SearchClick();
        // The choice gave ten digits, but the key holds the ID as fChrKeyGet returns it for a
        // length of 15. Version 3 was saved under that form, and under the plain ten digits it
        // would not be listed.
        EXPECT_EQ(form.View()->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), zxcommon::fChrKeyGet(QStringLiteral("0000000008"), 15));
        ASSERT_EQ(form.sdgRirekiList->RowObjectCount(), 1);
        ASSERT_NE(form.SelectedVersion(), nullptr);
        // Both checks are needed: one row shows that the old list is gone, and event ID 3 shows
        // that the row belongs to the new resident.
        EXPECT_EQ(form.SelectedVersion()->ZXOpenKey()->ZXEventID()->Number(), 3);
        EXPECT_EQ(form.sdgKirokuValueList->GetDisplayText(form.vcValue, 1), QStringLiteral("施設"));
    });
}

TEST_P(FaceSheetFormTest, TheRegistrationStatusShowsTheVersionsAndAChoiceChangesIt)
{
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    // Gives the single stored event a registration status of 2, which the box shows as 仮登録.
    host.run(QStringLiteral("update GROUPWARE.REイベント記録 set 登録状況 = 2"));
    withScreen([&](TfrmFaceSheet& form) {
        ASSERT_NE(form.SelectedVersion(), nullptr);
        EXPECT_EQ(form.cboRegistStateEdit->currentText(), QStringLiteral("仮登録"));
        // Filling the box from the version must not count as an edit.
        EXPECT_FALSE(form.ZXChanged());
        // Setting the index in code does not send activated, which Qt keeps for a person's choice,
        // so the test sends it. Index 0 stands for status 1.
        form.cboRegistStateEdit->setCurrentIndex(0);
        emit form.cboRegistStateEdit->activated(0);
        EXPECT_EQ(form.SelectedVersion()->TourokuJyokyo()->Number(), 1);
        EXPECT_TRUE(form.ZXChanged());
    });
}

TEST_P(FaceSheetFormTest, ThePreviewPrintsTheChosenVersionOnTheModulesPrintForm)
{
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    saveVersion(2, rtl::encodeDate(2024, 7, 1), {{1, "長女と同居"}});
    // The runtime is given the module's own forms and offers the printer that the preview uses.
    zxtest::ScopedModuleRuntime runtime(host.context(), FaceSheetForms());
    TZXPrinter& printer = runtime.runtime().Printer();
    printer.ChangeDefault = false;
    QStringList runs;
    // The version goes to the print as it stands on the screen (edits not saved included):
    // handed in, not to be read again.
    printer.OnRun = [&](TZXPrinter& APrinter, int, const QMetaObject* AForm, TZXData* ATarget) {
        // Notes what each print run gets, without printing: the form's class, the change date of
        // the version handed over, and whether the data counts as supplied at that moment. A
        // target of another type would show as "-".
        const auto* version = zx::zx_cast<TZVKirokuKbnBetuKiroku>(ATarget);
        runs << QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(AForm != nullptr ? AForm->className() : "-"),
                                               version != nullptr ? version->IdoDate()->WarekiShortString() : QStringLiteral("-"),
                                               APrinter.DataSupplied ? QStringLiteral("handed-in") : QStringLiteral("by-key"));
    };
    withScreen([&](TfrmFaceSheet& form) {
        form.btnPreviewClick();
        form.sdgRirekiList->Grid().SetRow(2);
        // Moving the row is not enough for the preview; the version has to be selected before it
        // is the one printed.
        form.sdgRirekiList->SelectCurrentRow();
        form.btnPreviewClick();
    });
    EXPECT_EQ(runs.join(QLatin1Char(',')),
              QStringLiteral("TfrmComRep 令06.07.01 handed-in,TfrmComRep 令06.04.01 handed-in"));
    // The mark holds for the preview's own run and is taken back afterwards, so that a later print
    // by key is not treated as one with supplied data.
    EXPECT_FALSE(printer.DataSupplied);
}

// Clear works on the version in memory. The rows are compared before and after, as closing without
// saving must not pass the removal on to the database.
TEST_P(FaceSheetFormTest, ClearingThenClosingWithoutSavingLeavesTheDatabaseAsItWas)
{
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}, {2, "将棋"}});
    const QString before = valueRows();
    withScreen([&](TfrmFaceSheet& form) {
        // Clearing asks for confirmation first; without the Yes the values would stay.
        messages.queueAnswer(ui::MessageAnswer::Yes);
        form.spbClearClick();
        ASSERT_NE(form.SelectedVersion(), nullptr);
        EXPECT_EQ(form.SelectedVersion()->KirokuKbnBetuKirokuValueList()->Count(), 0);
        EXPECT_TRUE(form.ZXChanged());
        // Closing asks whether to save; the person says no.
        messages.queueAnswer(ui::MessageAnswer::No);
        form.btnCloseClick();
    });
    EXPECT_EQ(valueRows(), before);
    // Pins the state at the start: with an empty table the comparison above would hold without
    // proving anything.
    EXPECT_EQ(before, QStringLiteral("2:独居"));
}

TEST_P(FaceSheetFormTest, OverwritingFromAnotherProjectCopiesMatchingValuesOrSaysThereWasNothing)
{
    // Project 5 keeps the same kind of task ("FACE") for the resident.
    auto* type = zx::zx_cast<TZXUnyoType>(menu.UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
    // Type 30, program 40 and the identifier FACE tie the two projects' tasks together. They are
    // set in the menu tree and again in the tables below, with the same numbers in both.
    type->UnyoTypeID()->SetNumber(30);
    zx::zx_cast<TZXProgram>(type->ProgramList()->ZXAdd())->ProgramID()->SetNumber(40);
    auto* group = zx::zx_cast<TZXUnyoGroup>(menu.UnyoGroupCtrl()->UnyoGroupList()->Items(0));
    auto* own = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->Items(0));
    own->UnyoTypeID()->SetNumber(30);
    task->ProgramID()->SetNumber(40);
    task->UnyoGyomuUID()->SetText(QStringLiteral("FACE"));
    auto* other = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
    other->UnyoGroupID()->SetNumber(1);
    other->UnyoProjectID()->SetNumber(5);
    other->UnyoTypeID()->SetNumber(30);
    auto* otherTask = zx::zx_cast<TZXUnyoGyomu>(other->UnyoGyomuList()->ZXAdd());
    otherTask->UnyoGyomuID()->SetNumber(3);
    otherTask->ProgramID()->SetNumber(40);
    host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ略名) values (1, '法人')"));
    for (const int p : {2, 5}) {
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, 運用事業略名) "
                                "values (1, %1, 30, '事業%1')").arg(p));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務識別子, "
                                "運用業務名, プログラムID) values (1, %1, 3, 'FACE', 'フェース%1', 40)").arg(p));
    }
    // The projects number their items differently: 家族構成 is item 1 here and item 7 there. A copy
    // has to match them by name, and 特技 has no partner among this task's items.
    storeItems({{1, "家族構成"}, {2, "趣味"}});
    storeItems({{7, "家族構成"}, {8, "特技"}}, otherTask, 5);
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});

    const struct {
        const char* name;
        int komoku;  // the other project's item with a value
        const char* message;  // none: copied
        const char* shown;    // 家族構成's value afterwards
    } cases[] = {{"no matching item", 8, "複写する対象データがありませんでした", "独居"},
                 {"a matching item", 7, nullptr, "長女と同居"}};
    // Counts on from 10, so the cases use events 11 and 12 and neither meets event 1 of the own
    // project or the event of the case before.
    int event = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the other project's event from the case before, so that row 1 of the dialog is
        // the version saved for this case.
        host.run(QStringLiteral("delete from GROUPWARE.REイベント記録 where 運用事業ID = 5"));
        saveVersion(++event, rtl::encodeDate(2024, 5, 1), {{c.komoku, "長女と同居"}}, 5);
        messages.clear();
        withScreen([&](TfrmFaceSheet& form) {
            // Queued inside the screen's action, because the click below opens a second modal
            // dialog on top of the first. The cast to a reference throws if some other dialog
            // appears.
            modal.queueAction([](ui::Form& dialog) {
                auto& pick = dynamic_cast<TfrmUnyoGyomuSel&>(dialog);
                pick.sdgEventRecList->Grid().SetRow(1);
                pick.sdgEventRecList->SelectCurrentRow();
                pick.spbSave->click();
            });
            form.btnUnyoProjectSelClick();
            if (c.message != nullptr) {
                ASSERT_EQ(messages.messages().size(), 1u);
                EXPECT_EQ(messages.messages()[0].text, QString::fromUtf8(c.message));
            } else {
                // A successful copy shows no message; the changed mark tells the person that the
                // screen has something to save.
                EXPECT_TRUE(messages.messages().empty());
                EXPECT_TRUE(form.ZXChanged());
            }
            // Without a match the own value 独居 must stay. With item 7 filled, its text replaces
            // the one of item 1.
            EXPECT_EQ(form.sdgKirokuValueList->Grid().Cells(form.vcValue, 1), QString::fromUtf8(c.shown));
        });
    }
}

// The panel needs both flags: the task uses circulation and is allowed to. The four cases go
// through each combination, and just the last one shows it.
TEST_P(FaceSheetFormTest, TheCirculationButtonShowsOnlyForATaskThatUsesCirculation)
{
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    const struct {
        bool uses;
        bool allowed;
        bool shown;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.uses << c.allowed);
        task->WorkFlowSiyoKbn()->SetValue(c.uses);
        task->CanWorkFlow()->SetValue(c.allowed);
        withScreen([&](TfrmFaceSheet& form) {
            // Asks whether the panel would show if the form did, so the answer depends on the
            // panel's own state and not on whether the form is on the screen.
            EXPECT_EQ(form.pnlWorkFlow->isVisibleTo(&form), c.shown);
            EXPECT_EQ(form.spbWorkFlowProgress->text(), QStringLiteral("回覧"));
        });
    }
}

// The resident is taken from the key after opening, so a version is still selected. The buttons
// must therefore look at the key and not at the selection.
TEST_P(FaceSheetFormTest, WithoutAResidentTheButtonsWarnAndChangeNothing)
{
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    withScreen([&](TfrmFaceSheet& form) {
        view.ZXOpenKey()->ZXRiyosyaID()->Clear();
        form.spbClearClick();
        form.btnUnyoProjectSelClick();
        form.spbEditClick();
        ASSERT_EQ(messages.messages().size(), 3u);
        for (const auto& message : messages.messages())
            EXPECT_EQ(message.text, QStringLiteral("利用者を選択してください"));
        ASSERT_NE(form.SelectedVersion(), nullptr);
        // The version kept its value: the clear stopped at the warning and never reached its
        // confirmation.
        EXPECT_EQ(form.SelectedVersion()->KirokuKbnBetuKirokuValueList()->Count(), 1);
    });
}

// A screen the host opened for no resident, without a module runtime behind it: each
// button a person can press says that a resident is wanted and starts nothing.
TEST_P(FaceSheetFormTest, OpenedWithoutAResidentEveryButtonAsksForOneAndStartsNothing)
{
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    // A snapshot of the whole database, since a new version or a copy could write to several
    // tables.
    const QStringList before = db::testing::databaseSnapshot(host.database());
    keyOf(*view.ZXOpenKey());
    // Done by hand and not through withScreen, which would write the resident into the key again.
    view.ZXOpenKey()->ZXRiyosyaID()->Clear();
    TfrmFaceSheet form;
    form.ZXTarget = &view;
    modal.queueAction([&](ui::Form&) {
        // The face sheet itself is already among the shown forms, so the count is taken here and
        // must not grow with any of the presses.
        const std::size_t shown = modal.shownForms().size();
        const struct {
            const char* name;
            std::function<void()> press;
        } buttons[] = {
            {"利用者を編集", [&] { form.spbEdit->click(); }},
            {"他運用事業から上書き", [&] { form.btnUnyoProjectSel->click(); }},
            {"すべての設定値をクリア", [&] { form.spbClear->click(); }},
            {"new version", [&] { form.sdgRirekiList->BtnClick(mbNew); }},
        };
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.name);
            messages.clear();
            b.press();
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.lastMessage().text, QStringLiteral("利用者を選択してください"));
            EXPECT_EQ(modal.shownForms().size(), shown);
        }
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
}

// The two cases differ in the program folder alone. With the module there, its form opens and
// reports the call it received; with an empty folder nothing opens and no message appears.
TEST_P(FaceSheetFormTest, EditingTheResidentStartsTheRecipientEditWhenItIsInstalled)
{
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    zxtest::ScopedModuleRuntime runtime(host.context(), FaceSheetForms());
    QTemporaryDir empty;
    struct Case {
        QString programDir;
        bool installed;
    };
    const Case cases[] = {{QStringLiteral(TESSIVANE_TEST_PROGRAM_DIR), true}, {empty.path(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programDir.toStdString());
        host.context().stProgramDir = c.programDir;
        withScreen([&](TfrmFaceSheet& form) {
            QString riyosya = view.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
            // The ID in a key may be filled up with asterisks, and the called module receives it
            // without them.
            riyosya.remove(QLatin1Char('*'));
            ASSERT_FALSE(riyosya.isEmpty());
            QString call;
            if (c.installed)
                modal.queueAction([&](ui::Form& shown) {
                    call = shown.findChild<QLabel*>(QStringLiteral("lblCall"))->text();
                    shown.setModalResult(ui::mrOk);
                });
            // Counted before the press, with the face sheet included. In the case without the
            // module the number must stay the same.
            const std::size_t before = modal.shownForms().size();
            messages.clear();
            form.spbEditClick();
            EXPECT_TRUE(messages.messages().empty());
            if (c.installed)
                EXPECT_EQ(call, QStringLiteral("form1 value=0 mode=2 riyosya=%1 title=%2 strings= objects=0")
                                    .arg(riyosya, host.context().stTitle));
            else
                EXPECT_EQ(modal.shownForms().size(), before);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, FaceSheetFormTest, db::testing::testEngines(), db::testing::engineTestName);


// The circulation dialog as the 回覧 button shows it: on the module's runtime, with a copy
// of the chosen version's circulation keyed like the version and the change date first.
// The test answers it: the approvers given get the approval kinds of the case, then the
// dialog's save (its result 1) or its close.
class FaceSheetCirculationTest : public FaceSheetFormTest {
protected:
    // Queues the answer for the next dialog, so it is called before the button is clicked. The
    // kinds are copied because the action runs later; the version is held by reference and must
    // still exist then.
    void answerCirculation(TZVKirokuKbnBetuKiroku& version, bool has, const std::vector<int>& kinds, bool confirm)
    {
        modal.queueAction([this, &version, has, kinds, confirm](ui::Form& shown) {
            auto* dialog = dynamic_cast<TfrmWorkFlowForm*>(&shown);
            ASSERT_NE(dialog, nullptr) << shown.metaObject()->className();
            TZXWorkFlow* flow = dialog->WorkFlow();
            ASSERT_NE(flow, nullptr);
            EXPECT_NE(flow, version.WorkFlow()) << "the dialog edits a copy";
            // The copy has to carry the version's event, or the circulation could not be stored
            // with that version afterwards.
            EXPECT_EQ(flow->ZXOpenKey()->ZXEventID()->Number(), version.ZXOpenKey()->ZXEventID()->Number());
            EXPECT_EQ(flow->ZXOpenKey()->ZXEventDate()->Date(), version.ZXOpenKey()->ZXEventDate()->Date());
            ASSERT_NE(dialog->ZXShowParam, nullptr);
            EXPECT_EQ(dialog->ZXShowParam->ShowMode, 2);
            // The change date of the versions these tests save.
            EXPECT_EQ(dialog->ZXShowParam->ParamStrings.value(0), QStringLiteral("2024/04/01"));
            // A click toggles the box, so it is pressed only when its state differs from the
            // wanted one.
            if (dialog->chkExecWorkFlow->CheckBox()->isChecked() != has)
                dialog->chkExecWorkFlow->CheckBox()->click();
            // The approvers get the user IDs 101, 102 and so on, a different one for each.
            int user = 100;
            for (const int kind : kinds) {
                auto* state = zx::zx_cast<TZXWorkFlowApprovalState>(flow->ApprovalStateList()->ZXAdd());
                state->ApprovalUserID()->SetNumber(++user);
                state->ApprovalKbn()->SetNumber(kind);
            }
            auto* button = dialog->findChild<QPushButton*>(confirm ? QStringLiteral("btnSave") : QStringLiteral("btnClose"));
            ASSERT_NE(button, nullptr);
            // Closing asks only after a change. An answer queued without a question would stay in
            // the queue and be taken by a later one, such as the confirmation of a save.
            if (!confirm && dialog->ZXChanged())
                messages.queueAnswer(ui::MessageAnswer::No);  // 内容が変更されています。設定しますか？
            button->click();
        });
    }

    // Counts the approvers of the whole table, which is enough here as the test stores a single
    // version.
    int approvers() { return rows(QStringLiteral("select count(*) from GROUPWARE.WF電子回覧承認状況")).toInt(); }
};

// The share is approved approvers over all approvers, and only kind 3 counts as approved. Without
// approvers there is no share, and the caption stays plain.
TEST_P(FaceSheetCirculationTest, TheCaptionGivesTheShareOfApprovedApproversRoundedHalfAwayFromZero)
{
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    zxtest::ScopedModuleRuntime runtime(host.context(), FaceSheetForms());
    // The halves check the rounding: 1 of 8 is 12.5 and must give 13, where rounding to the even
    // number would give 12. 3 of 8 is 37.5 and gives 38, and 2 of 3 is 66.7 and gives 67.
    const struct {
        const char* name;
        bool has;
        std::vector<int> kinds;  // 1 not approved, 2 checking, 3 approved
        const char* caption;
    } cases[] = {{"no circulation", false, {}, "回覧"},
                 {"a circulation without approvers", true, {}, "回覧"},
                 {"one approved", true, {3}, "回覧(100%)"},
                 {"none approved yet", true, {1, 2}, "回覧(0%)"},
                 {"one of two", true, {3, 2}, "回覧(50%)"},
                 {"one of three", true, {3, 1, 1}, "回覧(33%)"},
                 {"two of three", true, {3, 1, 3}, "回覧(67%)"},
                 {"one of eight: 12.5", true, {3, 1, 1, 1, 1, 1, 1, 1}, "回覧(13%)"},
                 {"three of eight: 37.5", true, {3, 3, 2, 3, 1, 1, 1, 1}, "回覧(38%)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens its own screen and leaves it without saving, so the approvers of one
        // case do not reach the next.
        withScreen([&](TfrmFaceSheet& form) {
            TZVKirokuKbnBetuKiroku* version = form.SelectedVersion();
            ASSERT_NE(version, nullptr);
            answerCirculation(*version, c.has, c.kinds, true);
            QTest::mouseClick(form.spbWorkFlowProgress, Qt::LeftButton);
            EXPECT_EQ(form.spbWorkFlowProgress->text(), QString::fromUtf8(c.caption));
            EXPECT_EQ(version->WorkFlow()->ApprovalStateList()->Count(), c.has ? int(c.kinds.size()) : 0);
            EXPECT_TRUE(form.ZXChanged()) << "the circulation is saved with the version";
        });
    }
}

// The dialog edits a copy, which goes back to the version on confirmation and is written when the
// version is saved. The test checks each stage: closed, confirmed, saved, and closed again on a
// stored circulation.
TEST_P(FaceSheetCirculationTest, AConfirmedCirculationIsSavedWithTheVersionAndAClosedOneChangesNothing)
{
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    zxtest::ScopedModuleRuntime runtime(host.context(), FaceSheetForms());
    withScreen([&](TfrmFaceSheet& form) {
        TZVKirokuKbnBetuKiroku* version = form.SelectedVersion();
        ASSERT_NE(version, nullptr);
        answerCirculation(*version, true, {3, 1}, false);
        QTest::mouseClick(form.spbWorkFlowProgress, Qt::LeftButton);
        EXPECT_EQ(form.spbWorkFlowProgress->text(), QStringLiteral("回覧"));
        // The box was ticked and two approvers were added in the dialog, and none of that may
        // reach the version after closing.
        EXPECT_FALSE(version->WorkFlow()->HasWorkFlow()->Value());
        EXPECT_EQ(version->WorkFlow()->ApprovalStateList()->Count(), 0);
        EXPECT_FALSE(form.ZXChanged());

        answerCirculation(*version, true, {3, 1}, true);
        QTest::mouseClick(form.spbWorkFlowProgress, Qt::LeftButton);
        EXPECT_EQ(form.spbWorkFlowProgress->text(), QStringLiteral("回覧(50%)"));
        EXPECT_EQ(approvers(), 0) << "nothing is written before the version is saved";
        messages.queueAnswer(ui::MessageAnswer::Yes);  // 登録しますか？
        form.btnSaveClick();
    });
    EXPECT_EQ(approvers(), 2);
    // Of the stored kinds 3 and 1, one is an approval, which agrees with the 50% in the caption.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from GROUPWARE.WF電子回覧承認状況 where 承認区分 = 3")),
              QStringLiteral("1"));

    // Opened again, the version's circulation gives the caption; cancelling it keeps it.
    withScreen([&](TfrmFaceSheet& form) {
        EXPECT_EQ(form.spbWorkFlowProgress->text(), QStringLiteral("回覧(50%)"));
        TZVKirokuKbnBetuKiroku* version = form.SelectedVersion();
        ASSERT_NE(version, nullptr);
        // Adds a third, approved approver to the copy. Had it reached the version, the caption
        // would read 67% and the list would hold three.
        answerCirculation(*version, true, {3}, false);
        QTest::mouseClick(form.spbWorkFlowProgress, Qt::LeftButton);
        EXPECT_EQ(form.spbWorkFlowProgress->text(), QStringLiteral("回覧(50%)"));
        EXPECT_EQ(version->WorkFlow()->ApprovalStateList()->Count(), 2);
    });
}

// A circulation belongs to a version, so without a selected one the button gives the warning. No
// action is queued for a dialog, as none may open.
TEST_P(FaceSheetCirculationTest, WithoutAVersionTheButtonWarnsAndShowsNoDialog)
{
    zxtest::ScopedModuleRuntime runtime(host.context(), FaceSheetForms());
    withScreen([&](TfrmFaceSheet& form) {
        ASSERT_EQ(form.SelectedVersion(), nullptr);
        QTest::mouseClick(form.spbWorkFlowProgress, Qt::LeftButton);
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, QStringLiteral("履歴を選択してください"));
        EXPECT_FALSE(form.ZXChanged());
    });
}

// The derived fixture is a suite of its own and needs its own list of engines. The tests written
// for the base fixture are not run again under it.
INSTANTIATE_TEST_SUITE_P(Engines, FaceSheetCirculationTest, db::testing::testEngines(), db::testing::engineTestName);


// The screen as a person meets it on a version with items and a circulation in use, its
// value and note popups, and the circulation dialog: no caption cut, no controls over each
// other or outside their window, a title naming each window.
TEST_P(FaceSheetCirculationTest, TheScreenItsPopupsAndTheCirculationDialogAreLaidOutWhole)
{
    // What the windows show on purpose: the cell popups are frameless, beside their cell,
    // with no title bar to name them.
    constexpr const char* kFrameless = "a frameless popup beside its cell shows no title";
    // Each exception names class, object and kind of finding, so the popups are excused for the
    // missing title alone and any other fault in them is still reported.
    const std::vector<layoutcheck::Allowed> allowed = {
        {"TfrmInputForm", "frmInputForm", layoutcheck::FindingKind::NoTitle, kFrameless},
        {"TfrmTokkiSet", "frmTokkiSet", layoutcheck::FindingKind::NoTitle, kFrameless}};
    // Takes any window and gives all its faults in one message, with a label that tells which of
    // the four windows they belong to.
    const auto expectWhole = [&](QWidget& window, const QString& what) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(window, allowed);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(what) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    // Both flags are set so that the circulation panel is shown and its layout is checked along
    // with the rest.
    task->WorkFlowSiyoKbn()->SetValue(true);
    task->CanWorkFlow()->SetValue(true);
    saveVersion(1, rtl::encodeDate(2024, 4, 1), {{1, "独居"}});
    storeItems({{1, "家族構成"}, {3, "食事"}});
    zxtest::ScopedModuleRuntime runtime(host.context(), FaceSheetForms());
    withScreen([&](TfrmFaceSheet& form) {
        TZVKirokuKbnBetuKiroku* version = form.SelectedVersion();
        ASSERT_NE(version, nullptr);
        ASSERT_EQ(form.sdgKirokuValueList->RowObjectCount(), 2);
        expectWhole(form, QStringLiteral("face sheet"));
        form.sdgKirokuValueList->CellMouseDown(form.vcValue, 1, Qt::LeftButton);
        ASSERT_NE(form.InputForm(), nullptr);
        ASSERT_TRUE(form.InputForm()->isVisible());
        expectWhole(*form.InputForm(), QStringLiteral("value popup"));
        // Hidden before the next popup is opened, so that each one is checked by itself.
        form.InputForm()->hide();
        form.sdgKirokuValueList->CellMouseDown(form.vcTokki, 1, Qt::LeftButton);
        ASSERT_NE(form.TokkiForm(), nullptr);
        ASSERT_TRUE(form.TokkiForm()->isVisible());
        expectWhole(*form.TokkiForm(), QStringLiteral("note popup"));
        form.TokkiForm()->hide();
        // The dialog's layout is checked inside the queued action. If no dialog opened, that check
        // would not run at all, and this flag makes the test fail in that case.
        bool shown = false;
        modal.queueAction([&](ui::Form& dialog) {
            shown = true;
            expectWhole(dialog, QStringLiteral("circulation"));
            dialog.setModalResult(ui::mrCancel);
        });
        QTest::mouseClick(form.spbWorkFlowProgress, Qt::LeftButton);
        EXPECT_TRUE(shown);
    });
}

} // namespace
