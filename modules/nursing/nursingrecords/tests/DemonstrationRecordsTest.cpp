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
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QTabWidget>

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
        // Every time, name and mark of the day's visits is shown whole.
        const QStringList cut = layoutcheck::LayoutChecker().readingFaults(form);
        EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(u'\n'));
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

// Opened with no choice of the calendar's content kept, the calendar counts each day's
// visits of the demonstration month: 0000004's Monday visits, planned and done, and
// nothing on the other days.
TEST_P(DemonstrationRecords, TheCalendarMarksTheMonthsVisitDaysWithTheirCounts)
{
    const QString item = QStringLiteral("訪問看護記録書Ⅱ");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGRECORDS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList marked;
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* calendar = form.findChild<TZXCalender*>(QStringLiteral("sdgHomonSyukeiCalender"));
        ASSERT_TRUE(selector != nullptr && calendar != nullptr);
        showMonth(*selector, QStringLiteral("令和08年11月"));
        for (int day = 1; day <= 30; ++day) {
            const QPoint cell = calendar->CellOfDay(day);
            const TZXDaySet* set = calendar->DaySet(cell.x(), cell.y());
            if (set != nullptr && !set->DetailText.isEmpty())
                marked << QString::number(day) + u'|' + QString(set->DetailText).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        }
        form.findChild<QPushButton*>(QStringLiteral("spbClose"))->click();
    });
    EXPECT_TRUE(run(&host->context())) << qPrintable(shown());
    const QString once = QStringLiteral("予: 1 キ: 0 実: 1 外: 0");
    EXPECT_EQ(marked, (QStringList{QStringLiteral("2|") + once, QStringLiteral("9|") + once, QStringLiteral("16|") + once,
                                   QStringLiteral("23|") + once, QStringLiteral("30|") + once}));
}

// A record opened from the day's list and closed again, nothing touched, closes without
// asking whether to save; the list closes as quietly.
TEST_P(DemonstrationRecords, ARecordOpenedAndClosedUntouchedAsksNothing)
{
    const QString item = QStringLiteral("訪問看護記録書Ⅱ");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGRECORDS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString opened;
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* calendar = form.findChild<TZXCalender*>(QStringLiteral("sdgHomonSyukeiCalender"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgRiyosyaList"));
        ASSERT_NE(selector, nullptr);
        ASSERT_NE(calendar, nullptr);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(showMonth(*selector, QStringLiteral("令和08年11月")), QStringLiteral("令和08年11月"));
        const QPoint cell = calendar->CellOfDay(16);
        calendar->PressCell(cell.x(), cell.y(), QPoint(1, 1));
        list->SelectRow(1, true);
        ASSERT_NE(list->GetZXSelClass(), nullptr);
        modal.queueAction([&](ui::Form& entry) {
            opened = entry.windowTitle();
            QCoreApplication::processEvents();
            // Every page looked at, and each of the recipient's records in the history chosen
            // in turn, the first one again at the end.
            for (QTabWidget* pages : entry.findChildren<QTabWidget*>()) {
                const int shown = pages->currentIndex();
                for (int page = 0; page < pages->count(); ++page)
                    pages->setCurrentIndex(page);
                pages->setCurrentIndex(shown);
            }
            if (auto* history = entry.findChild<TZXMultiGrid*>(QStringLiteral("sdgRirekiList"))) {
                TZXStringDataGrid& rows = history->Grid();
                for (int row = rows.RowCount() - 1; row >= 1; --row) {
                    const QRect cell = rows.visualRect(rows.model()->index(row - 1, 1));
                    if (cell.isValid())
                        QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, cell.center());
                }
            }
            auto* close = entry.findChild<QPushButton*>(QStringLiteral("spbClose"));
            ASSERT_NE(close, nullptr);
            // Should it ask, it is told not to save, so that the test ends and shows what was asked.
            host->messages().queueAnswer(ui::MessageAnswer::No);
            close->click();
            if (entry.isVisible())
                entry.setModalResult(ui::mrCancel);
        });
        auto* edit = form.findChild<QAbstractButton*>(QStringLiteral("spbEdit"));
        ASSERT_NE(edit, nullptr);
        edit->click();
        form.findChild<QPushButton*>(QStringLiteral("spbClose"))->click();
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(opened, QStringLiteral("訪問看護記録書Ⅱ"));
    EXPECT_EQ(host->messages().pendingAnswers(), 1u);
    for (const ui::Message& message : host->messages().messages())
        ADD_FAILURE() << message.text.toStdString();
}

// What narrows or orders the day's list, and the rows ticked for its run menu, change no
// record: the list closes without asking whether to save.
TEST_P(DemonstrationRecords, NarrowingTheListAndTickingRowsLeaveNothingToSave)
{
    const QString item = QStringLiteral("訪問看護記録書Ⅱ");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGRECORDS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* calendar = form.findChild<TZXCalender*>(QStringLiteral("sdgHomonSyukeiCalender"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgRiyosyaList"));
        auto* sort = form.findChild<QWidget*>(QStringLiteral("cboSort"));
        auto* kana = form.findChild<QWidget*>(QStringLiteral("edtRiyosyaKana"));
        ASSERT_TRUE(selector && calendar && list && sort && kana);
        ASSERT_EQ(showMonth(*selector, QStringLiteral("令和08年11月")), QStringLiteral("令和08年11月"));
        const QPoint day = calendar->CellOfDay(16);
        calendar->PressCell(day.x(), day.y(), QPoint(1, 1));
        // The order, and a kana typed and taken back.
        QComboBox* order = sort->findChild<QComboBox*>();
        ASSERT_NE(order, nullptr);
        order->setCurrentIndex(1);
        QLineEdit* typed = kana->findChild<QLineEdit*>();
        ASSERT_NE(typed, nullptr);
        typed->setFocus();
        QTest::sendKeyEvent(QTest::Click, typed, Qt::Key_unknown, QStringLiteral("ｲ"), Qt::NoModifier);
        QTest::keyClick(typed, Qt::Key_Backspace);
        QTest::keyClick(typed, Qt::Key_Tab);
        // The first visit ticked for the run menu, as a person ticks it.
        TZXStringDataGrid& grid = list->Grid();
        const QRect check = grid.visualRect(grid.model()->index(0, 0));
        ASSERT_TRUE(check.isValid());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, check.center());
        ASSERT_FALSE(grid.Cells(0, 1).isEmpty()) << "ticked";
        // Should it ask, it is told not to save, so that the test ends and shows what was asked.
        host->messages().queueAnswer(ui::MessageAnswer::No);
        form.findChild<QPushButton*>(QStringLiteral("spbClose"))->click();
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(host->messages().pendingAnswers(), 1u);
    for (const ui::Message& message : host->messages().messages())
        ADD_FAILURE() << message.text.toStdString();
}

// Opened with no order kept from before, the list's order shows its first choice, the
// recipients' reading, and not an empty box.
TEST_P(DemonstrationRecords, TheSortChoiceOpensOnTheRecipientsReading)
{
    const QString item = QStringLiteral("訪問看護記録書Ⅱ");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGRECORDS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    bool ran = false;
    const ShownChoice sort = choiceOfShownForm(*run, QStringLiteral("cboSort"), ran);
    EXPECT_TRUE(ran) << qPrintable(shown());
    EXPECT_EQ(sort.items, (QStringList{QStringLiteral("フリガナ"), QStringLiteral("開始時間"), QStringLiteral("主訪問者"),
                                       QStringLiteral("更新日時")}));
    EXPECT_EQ(sort.current, QStringLiteral("フリガナ"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationRecords, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
