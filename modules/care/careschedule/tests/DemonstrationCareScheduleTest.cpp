// The care schedule started from the administrator's demonstration menu on the
// installation's own data of each engine, with nothing added: the host's masters and the
// signed-in user are read from the database as the log-in reads them, and the module runs
// in the menu item's operation group, project and task. On a day of the demonstration month
// 0000006's day shows the lines of her seeded repeating patterns, and a value tapped for one
// of them is recorded as its care record.

#include "modules/care/careschedule/ZXMain1.h"
#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"

#include "calc/tests/DemonstrationHost.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/forms/textgrid/tests/QuickMenuChoice.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"

#include "platform/report/PreviewWindow.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

class DemonstrationCareSchedule : public calctest::DemonstrationHost {};

TEST_P(DemonstrationCareSchedule, TheMenusModuleShowsTheResidentsPatternsOnANovemberDayAndRecordsAValueOfOne)
{
    auto* run = menuModuleEntry(QStringLiteral("ケアスケジュール"), QStringLiteral(CARESCHEDULE_MODULE));
    ASSERT_NE(run, nullptr);

    ASSERT_TRUE(signInForTask(1, 1, 72));

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString unit;
    QString recorderName;
    QStringList lines;
    QString shownValue;
    modal.queueAction([&](ui::Form& shown) {
        // The module file holds its own copy of the screen's class: its controls are found
        // by name, its popups among the application's windows.
        auto* units = shown.findChild<QComboBox*>(QStringLiteral("cboUnyoProject"));
        auto* day = shown.findChild<TZXDateEdit*>(QStringLiteral("dtpKijuynDate"));
        auto* schedule = shown.findChild<TZXMultiGrid*>(QStringLiteral("sdgCareScheduleDayList"));
        ASSERT_NE(units, nullptr);
        ASSERT_NE(day, nullptr);
        ASSERT_NE(schedule, nullptr);
        shown.resize(1180, 760);
        unit = units->currentText();
        if (auto* recorder = shown.findChild<TZXSyokuinSel*>(QStringLiteral("selKirokusyaID")))
            recorderName = recorder->NameLabel()->text();
        day->CalendarSelect(rtl::encodeDate(2026, 11, 2));
        TZXStringDataGrid& grid = schedule->Grid();
        int water = 0;
        for (int row = 1; row < grid.RowCount(); ++row) {
            const auto* line = dynamic_cast<const TZXCareScheduleExec*>(schedule->GetRowObject(row));
            if (line == nullptr)
                continue;
            lines << line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() + QLatin1Char('|') +
                         grid.Cells(TfrmZXMain1::colStartTime, row) + QLatin1Char('|') +
                         grid.Cells(TfrmZXMain1::colKomoku, row);
            if (line->ScheduleItemName()->Text() == QStringLiteral("水分"))
                water = row;
        }
        ASSERT_GT(water, 0);
        const QRect cell = grid.visualRect(grid.model()->index(water - 1, TfrmZXMain1::colValue));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        auto* pad = shownWindow<TfrmInputForm>();
        ASSERT_NE(pad, nullptr);
        for (const QString& key : {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0")}) {
            QPushButton* button = nullptr;
            for (QPushButton* candidate : pad->findChildren<QPushButton*>())
                if (candidate->text() == key && candidate->isVisible())
                    button = candidate;
            ASSERT_NE(button, nullptr) << key.toStdString();
            button->click();
        }
        pad->InputFormHide();
        shownValue = grid.Cells(TfrmZXMain1::colValue, water);
        shown.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    // Nothing went wrong on the way: no message was shown.
    for (const ui::Message& message : host->messages().messages())
        ADD_FAILURE() << message.text.toStdString();
    EXPECT_EQ(unit, QStringLiteral("本部 -> 共通業務"));
    // The screen's recorder is the signed-in staff member, by the name the staff master holds.
    EXPECT_EQ(recorderName, QStringLiteral("高橋 恵子"));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("0000006********|9:00|体温"), QStringLiteral("0000006********|10:00|水分")}));
    EXPECT_EQ(shownValue, QStringLiteral("200"));
    // The record of the line's item for 0000006 on the day, at the line's time, by the
    // signed-in staff member; the day's occurrence of pattern 2 is stored with its link to it.
    EXPECT_EQ(rows(QStringLiteral("select 運用ID || '|' || 運用事業ID || '|' || 利用者ID || '|' || to_char(記録日, 'yyyy/mm/dd')"
                                  " || '|' || ケア記録項目ID || '|' || 記録時間 || '|' || 記録値NUM || '|' || 記録者ID"
                                  " from GROUPWARE.RCケア記録")),
              QStringList{QStringLiteral("1|1|0000006********|2026/11/02|2|1000|200|1")});
    EXPECT_EQ(rows(QStringLiteral("select パターンID || '|' || to_char(開始日, 'yyyy/mm/dd') || '|' || 開始時刻 || '|'"
                                  " || to_char(連携記録日, 'yyyy/mm/dd') from GROUPWARE.CSJスケジュールEDIT where 連携記録ID is not null")),
              QStringList{QStringLiteral("2|2026/11/02|1000|2026/11/02")});
}

// The value popup over the running module, used through its window: 36.5 typed for the
// 体温 line, 200 pressed on the popup's own pad for the 水分 line.
TEST_P(DemonstrationCareSchedule, ValuesTypedOrPressedInThePopupOverTheModuleAreStored)
{
    auto* run = menuModuleEntry(QStringLiteral("ケアスケジュール"), QStringLiteral(CARESCHEDULE_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(signInForTask(1, 1, 72));

    const struct {
        const char* item;
        const char* typed;
        std::vector<const char*> pressed;
    } cases[] = {
        {"体温", "36.5", {}},
        {"水分", "", {"2", "0", "0"}},
    };
    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList shownValues;
    modal.queueAction([&](ui::Form& shown) {
        auto* day = shown.findChild<TZXDateEdit*>(QStringLiteral("dtpKijuynDate"));
        auto* schedule = shown.findChild<TZXMultiGrid*>(QStringLiteral("sdgCareScheduleDayList"));
        ASSERT_TRUE(day != nullptr && schedule != nullptr);
        shown.resize(1180, 760);
        day->CalendarSelect(rtl::encodeDate(2026, 11, 2));
        TZXStringDataGrid& grid = schedule->Grid();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.item);
            int at = 0;
            for (int row = 1; row < grid.RowCount(); ++row)
                if (const auto* line = dynamic_cast<const TZXCareScheduleExec*>(schedule->GetRowObject(row));
                    line != nullptr && line->ScheduleItemName()->Text() == QString::fromUtf8(c.item))
                    at = row;
            ASSERT_GT(at, 0);
            const QRect cell = grid.visualRect(grid.model()->index(at - 1, TfrmZXMain1::colValue));
            ASSERT_TRUE(cell.isValid());
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
            auto* pad = shownWindow<TfrmInputForm>();
            ASSERT_NE(pad, nullptr);
            QWindow* window = pad->windowHandle();
            ASSERT_NE(window, nullptr);
            for (const char* key = c.typed; *key != '\0'; ++key)
                QTest::keyClick(window, *key);
            for (const char* caption : c.pressed) {
                QPushButton* button = nullptr;
                for (QPushButton* candidate : pad->findChildren<QPushButton*>())
                    if (candidate->text() == QString::fromUtf8(caption) && candidate->isVisible())
                        button = candidate;
                ASSERT_NE(button, nullptr) << caption;
                QTest::mouseClick(window, Qt::LeftButton, {}, button->mapTo(pad, button->rect().center()));
            }
            pad->InputFormHide();
            shownValues << grid.Cells(TfrmZXMain1::colValue, at);
        }
        shown.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    for (const ui::Message& message : host->messages().messages())
        ADD_FAILURE() << message.text.toStdString();
    EXPECT_EQ(shownValues, (QStringList{QStringLiteral("36.5"), QStringLiteral("200")}));
    EXPECT_EQ(rows(QStringLiteral("select ケア記録項目ID || '|' || 記録時間 || '|' || 記録値NUM from GROUPWARE.RCケア記録"
                                  " order by ケア記録項目ID")),
              (QStringList{QStringLiteral("1|900|36.5"), QStringLiteral("2|1000|200")}));
}

// The resident's record list of the process menu, as a person reaches it: a value tapped for
// 0000006's 水分 line on a day of the demonstration month, 【帳票】利用者記録 and the
// dialog's プレビュー, which opens her list, the value in it, over the screen.
TEST_P(DemonstrationCareSchedule, TheResidentsRecordListOfTheProcessMenuPreviewsTheValueTapped)
{
    auto* run = menuModuleEntry(QStringLiteral("ケアスケジュール"), QStringLiteral(CARESCHEDULE_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(signInForTask(1, 1, 72));

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList texts;
    modal.queueAction([&](ui::Form& shown) {
        auto* day = shown.findChild<TZXDateEdit*>(QStringLiteral("dtpKijuynDate"));
        auto* schedule = shown.findChild<TZXMultiGrid*>(QStringLiteral("sdgCareScheduleDayList"));
        auto* runMenu = shown.findChild<QPushButton*>(QStringLiteral("spbRunSelectCtrl"));
        ASSERT_TRUE(day != nullptr && schedule != nullptr && runMenu != nullptr && runMenu->menu() != nullptr);
        shown.resize(1180, 760);
        day->CalendarSelect(rtl::encodeDate(2026, 11, 2));
        TZXStringDataGrid& grid = schedule->Grid();
        int water = 0;
        for (int row = 1; row < grid.RowCount(); ++row)
            if (const auto* line = dynamic_cast<const TZXCareScheduleExec*>(schedule->GetRowObject(row));
                line != nullptr && line->ScheduleItemName()->Text() == QStringLiteral("水分"))
                water = row;
        ASSERT_GT(water, 0);
        const QRect cell = grid.visualRect(grid.model()->index(water - 1, TfrmZXMain1::colValue));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        auto* pad = shownWindow<TfrmInputForm>();
        ASSERT_NE(pad, nullptr);
        for (const char key : {'2', '0', '0'})
            QTest::keyClick(pad->windowHandle(), key);
        pad->InputFormHide();
        QAction* list = nullptr;
        for (QAction* action : runMenu->menu()->actions())
            if (action->text() == QStringLiteral("【帳票】利用者記録"))
                list = action;
        ASSERT_NE(list, nullptr);
        list->trigger();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* preview = dynamic_cast<report::PreviewWindow*>(window); preview && preview->isVisible()) {
                for (const report::Page& page : preview->document().pages)
                    page.forEachItem([&](const report::PageItem& item) {
                        if (item.isText())
                            texts << item.text();
                    });
                preview->close();
            }
        shown.setModalResult(ui::mrCancel);
    });
    modal.queueAction([&](ui::Form& dialog) {
        auto* preview = dialog.findChild<QPushButton*>(QStringLiteral("btnPreview2"));
        ASSERT_NE(preview, nullptr);
        preview->click();
    });
    EXPECT_TRUE(run(&host->context()));
    for (const ui::Message& message : host->messages().messages())
        ADD_FAILURE() << message.text.toStdString();
    ASSERT_FALSE(texts.isEmpty()) << "the resident's record list was not previewed";
    // Her list of the period from three months back, with the value at the line's time.
    for (const char* text : {"中村 ハル 様", "令08.11.02", "10:00", "水分:  200"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(texts.join(u'|'));
}

// 管理 on 0000006's line opens the repeat-pattern list of the module file loaded again from
// the program folder, on her two patterns; the person then chooses another resident in the
// list's selector, whose list is empty, and her again, whose two patterns come back.
TEST_P(DemonstrationCareSchedule, ThePatternListOfManagementFollowsTheResidentChosenInItsSelector)
{
    auto* run = menuModuleEntry(QStringLiteral("ケアスケジュール"), QStringLiteral(CARESCHEDULE_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(signInForTask(1, 1, 72));
    // The program folder holds the module file where the screen looks for it again.
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("日常業務支援")));
    ASSERT_TRUE(QFile::link(QStringLiteral(CARESCHEDULE_MODULE),
                            QDir(program.path()).filePath(QStringLiteral("日常業務支援/careschedule.so"))));
    host->context().stProgramDir = program.path() + u'/';

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    const auto listed = [](ui::Form& AList) {
        QStringList names;
        auto* grid = AList.findChild<TZXMultiGrid*>(QStringLiteral("sdgSchedulePatternList"));
        if (grid == nullptr)
            return QStringList{QStringLiteral("no list")};
        for (int row = 1; row <= grid->RowObjectCount(); ++row)
            if (grid->Grid().RowHeights(row) > 0)
                names << grid->Grid().Cells(1, row);
        return names;
    };
    bool listShown = false;
    QStringList first, other, back;
    QString otherName;
    modal.queueAction([&](ui::Form& shown) {
        auto* day = shown.findChild<TZXDateEdit*>(QStringLiteral("dtpKijuynDate"));
        auto* schedule = shown.findChild<TZXMultiGrid*>(QStringLiteral("sdgCareScheduleDayList"));
        auto* manage = shown.findChild<QPushButton*>(QStringLiteral("spbPatternCtrl"));
        ASSERT_TRUE(day != nullptr && schedule != nullptr && manage != nullptr);
        day->CalendarSelect(rtl::encodeDate(2026, 11, 2));
        int line = 0;
        for (int row = 1; row <= schedule->RowObjectCount() && line == 0; ++row)
            if (const auto* exec = dynamic_cast<const TZXCareScheduleExec*>(schedule->GetRowObject(row));
                exec != nullptr && exec->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == QStringLiteral("0000006********"))
                line = row;
        ASSERT_GT(line, 0);
        schedule->Grid().SetRow(line);
        modal.queueAction([&](ui::Form& list) {
            listShown = true;
            first = listed(list);
            auto* selector = list.findChild<TZXRiyosyaSel2*>(QStringLiteral("slRiyosya"));
            ASSERT_NE(selector, nullptr) << "the pattern list has no resident selector";
            // Another resident in use, from the first kana row that has one.
            ASSERT_TRUE(selector->BuildMenu());
            QAction* someone = nullptr;
            for (QAction* row : selector->Menu()->actions())
                if (row->menu() != nullptr && row->isEnabled() && someone == nullptr)
                    for (QAction* kana : row->menu()->actions())
                        if (kana->menu() != nullptr && kana->isVisible() && someone == nullptr)
                            for (QAction* person : kana->menu()->actions())
                                if (person->text() != QStringLiteral("中村 ハル") && someone == nullptr &&
                                    row->text() != QStringLiteral("最近選択した利用者"))
                                    someone = person;
            ASSERT_NE(someone, nullptr) << "no other resident in the quick menu";
            otherName = someone->text();
            someone->trigger();
            other = listed(list);
            ASSERT_TRUE(textgridtest::chooseFromQuickMenu(
                *selector, {QStringLiteral("な行"), QStringLiteral("な"), QStringLiteral("中村 ハル")}));
            back = listed(list);
            list.setModalResult(ui::mrCancel);
        });
        manage->click();
        shown.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    for (const ui::Message& message : host->messages().messages())
        ADD_FAILURE() << message.text.toStdString();
    ASSERT_TRUE(listShown) << "管理 showed no pattern list";
    EXPECT_EQ(first, (QStringList{QStringLiteral("体温"), QStringLiteral("水分")}));
    EXPECT_TRUE(other.isEmpty()) << otherName.toStdString() << ": " << other.join(u',').toStdString();
    EXPECT_EQ(back, (QStringList{QStringLiteral("体温"), QStringLiteral("水分")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationCareSchedule, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
