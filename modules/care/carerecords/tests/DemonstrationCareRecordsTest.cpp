// The care records started from the administrator's demonstration menu on the
// installation's own data of each engine, with nothing added: the host's masters and the
// signed-in user are read from the database as the log-in reads them, and the module runs
// in the menu item's operation group, project and task. On a day of the demonstration month
// the standard view offers the project's seeded items and lists 0000006, who moved into 201
// on 2026-04-01; a value tapped on the pad for her is stored at once.

#include "modules/care/carerecords/CareKirokuKomokuView.h"
#include "modules/care/common/TimeSetForm.h"

#include "calc/tests/DemonstrationHost.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"

#include "platform/report/PreviewWindow.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Adds nothing to the shared host fixture. The suite needs a name of its own because the TEST_P
// cases and the instantiation at the end of the file are tied together by it.
class DemonstrationCareRecords : public calctest::DemonstrationHost {};

// Goes through the grid's own row numbers, where data starts at 1 below the heading row 0. A row
// without a row object is left out, so blank lines don't count as residents. The clicks in the
// tests go through the model instead, which has no heading row and starts at 0.
QStringList gridColumn(TZXMultiGrid& AGrid, int ACol)
{
    QStringList texts;
    for (int r = 1; r < AGrid.Grid().RowCount(); ++r)
        if (AGrid.GetRowObject(r) != nullptr)
            texts << AGrid.Grid().Cells(ACol, r);
    return texts;
}

// Gives "column 0|column 1" for the top-level entries in the order shown, for example "食事・水分|水分".
// Children of an entry would not appear.
QStringList itemRows(const QTreeWidget& AList)
{
    QStringList rows;
    for (int i = 0; i < AList.topLevelItemCount(); ++i)
        rows << AList.topLevelItem(i)->text(0) + QLatin1Char('|') + AList.topLevelItem(i)->text(1);
    return rows;
}

TEST_P(DemonstrationCareRecords, TheMenusModuleListsTheResidentOnANovemberDayAndStoresAValueTappedForHer)
{
    auto* run = menuModuleEntry(QStringLiteral("ケア記録"), QStringLiteral(CARERECORDS_MODULE));
    ASSERT_NE(run, nullptr);

    // Has to come before the module is run, since the module is handed the host's context and
    // works for the user and task signed in there.
    ASSERT_TRUE(signInForTask(1, 1, 70));

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    // What the screen shows is copied into these variables from inside the action, because the
    // screen belongs to the run of the module and the checks are made after that run has returned.
    QString range;
    QStringList items;
    QStringList names;
    QStringList values;
    QStringList times;
    // Only queued here; it is carried out once the module shows its screen modally, inside the
    // call of run further down. A failed ASSERT in it leaves the lambda alone, so the test body
    // still goes on to its own checks with whatever was collected until then.
    modal.queueAction([&](ui::Form& shown) {
        // The module file holds its own copy of the screen's class: its controls are found
        // by name, its popups among the application's windows.
        auto* role = shown.findChild<QComboBox*>(QStringLiteral("cboRole"));
        auto* day = shown.findChild<QDateEdit*>(QStringLiteral("dtpKirokuDate"));
        auto* itemList = shown.findChild<QTreeWidget*>(QStringLiteral("sdgCKKomokuList"));
        auto* residents = shown.findChild<TZXMultiGrid*>(QStringLiteral("sdgCareKirokuRiyosyaList"));
        auto* fixedTime = shown.findChild<QPushButton*>(QStringLiteral("btnFixedTime"));
        ASSERT_NE(role, nullptr);
        ASSERT_NE(day, nullptr);
        ASSERT_NE(itemList, nullptr);
        ASSERT_NE(residents, nullptr);
        ASSERT_NE(fixedTime, nullptr);
        // The click on the value cell goes by the cell's place on the screen, so the screen gets a
        // definite size instead of the one it happens to open with.
        shown.resize(1180, 760);
        range = role->currentText();
        // The date comes before the reading of items and residents, as both are wanted for this
        // day. On 2026-11-02 the resident who moved in on 2026-04-01 has to be in the list.
        day->setDate(QDate(2026, 11, 2));
        items = itemRows(*itemList);
        const QList<QTreeWidgetItem*> water =
            itemList->findItems(QStringLiteral("水分"), Qt::MatchExactly, TfrmCareKirokuKomokuView::klName);
        // Besides checking the list, this protects front() on the next line, which must not be
        // called on an empty result.
        ASSERT_EQ(water.size(), 1);
        // The grid records values for the current item, so the item is chosen before the residents
        // are read and before the cell is tapped.
        itemList->setCurrentItem(water.front());
        names = gridColumn(*residents, TfrmCareKirokuKomokuView::colName);
        // With one resident listed, the first model row clicked below can only be hers.
        ASSERT_EQ(names.size(), 1);

        // At the fixed time 10:00, 200 tapped on the value cell's pad.
        fixedTime->click();
        auto* timeSet = shownWindow<TfrmTimeSet>();
        ASSERT_NE(timeSet, nullptr);
        // The hour is passed to the popup's handler directly. It comes back as 10:00 in the grid's
        // time column and as 1000 in the stored row.
        timeSet->btnHour1Click(10);
        timeSet->imgCloseClick();
        TZXStringDataGrid& grid = residents->Grid();
        // visualRect answers in the coordinates of the viewport, which is why the click is sent to
        // the viewport and not to the grid itself. The validity check keeps a click from being
        // aimed at the centre of an empty rectangle.
        const QRect cell = grid.visualRect(grid.model()->index(0, TfrmCareKirokuKomokuView::colValue));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        auto* pad = shownWindow<TfrmInputForm>();
        ASSERT_NE(pad, nullptr);
        // Each digit's button is looked up again by its caption. Hidden buttons are among the
        // children found too, so a match has to be visible; otherwise the click could go to a
        // button the user can't see.
        for (const QString& key : {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0")}) {
            QPushButton* button = nullptr;
            for (QPushButton* candidate : pad->findChildren<QPushButton*>())
                if (candidate->text() == key && candidate->isVisible())
                    button = candidate;
            ASSERT_NE(button, nullptr) << key.toStdString();
            button->click();
        }
        // Read while the screen is still open, as the grid is a child of it. The value must
        // already be in the grid without any confirming step after the last digit.
        values = gridColumn(*residents, TfrmCareKirokuKomokuView::colValue);
        times = gridColumn(*residents, TfrmCareKirokuKomokuView::colTime);
        // Ends the modal run with a cancel, so the row expected in the database has to come from
        // the tapping and not from an accepting close.
        shown.setModalResult(ui::mrCancel);
    });
    // The queued action runs inside this call. The entry reports success although the screen was
    // left with cancel.
    EXPECT_TRUE(run(&host->context()));
    // Nothing went wrong on the way: no message was shown.
    for (const ui::Message& message : host->messages().messages())
        ADD_FAILURE() << message.text.toStdString();
    EXPECT_EQ(range, QStringLiteral("本部 -> 共通"));
    EXPECT_EQ(items, (QStringList{QStringLiteral("バイタル|体温"), QStringLiteral("食事・水分|水分")}));
    EXPECT_EQ(names, QStringList{QStringLiteral("中村 ハル")});
    EXPECT_EQ(values, QStringList{QStringLiteral("200")});
    EXPECT_EQ(times, QStringList{QStringLiteral("10:00")});
    // Stored in the item's project for 0000006 on the day, by the signed-in staff member.
    EXPECT_EQ(rows(QStringLiteral("select 運用ID || '|' || 運用事業ID || '|' || 利用者ID || '|' || to_char(記録日, 'yyyy/mm/dd')"
                                  " || '|' || ケア記録項目ID || '|' || 記録時間 || '|' || 記録値NUM || '|' || 記録者ID"
                                  " from GROUPWARE.RCケア記録")),
              QStringList{QStringLiteral("1|1|0000006********|2026/11/02|2|1000|200|1")});
}

// The popups as a person uses them over the running module, through their windows: the
// fixed time's hour typed, then the value's digits and decimal point typed on the keyboard
// or pressed on the value popup's own pad. Each case on a day of its own.
TEST_P(DemonstrationCareRecords, ValuesTypedOrPressedInThePopupOverTheModuleAreStored)
{
    auto* run = menuModuleEntry(QStringLiteral("ケア記録"), QStringLiteral(CARERECORDS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(signInForTask(1, 1, 70));

    // A case fills either typed or pressed. Both input loops run for each case, and the one whose
    // field is empty does nothing.
    const struct {
        const char* item;
        int day;
        int hour;
        const char* typed;
        // Captions of the pad's buttons, pressed in turn. The decimal point's button is labelled
        // "・", so 3, 6, ・, 5 must give 36.5, the same as typing "36.5".
        std::vector<const char*> pressed;
    } cases[] = {
        {"体温", 2, 9, "36.5", {}},
        {"体温", 3, 8, "", {"3", "6", "・", "5"}},
        {"水分", 4, 10, "", {"2", "0", "0"}},
        {"水分", 5, 11, "150", {}},
    };
    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList values;
    modal.queueAction([&](ui::Form& shown) {
        auto* day = shown.findChild<QDateEdit*>(QStringLiteral("dtpKirokuDate"));
        auto* itemList = shown.findChild<QTreeWidget*>(QStringLiteral("sdgCKKomokuList"));
        auto* residents = shown.findChild<TZXMultiGrid*>(QStringLiteral("sdgCareKirokuRiyosyaList"));
        auto* fixedTime = shown.findChild<QPushButton*>(QStringLiteral("btnFixedTime"));
        ASSERT_TRUE(day != nullptr && itemList != nullptr && residents != nullptr && fixedTime != nullptr);
        shown.resize(1180, 760);
        // The four cases share one open screen, so each has to leave the popups closed for the
        // next. A separate day keeps the record of one case from showing up in the grid of
        // another.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.day);
            day->setDate(QDate(2026, 11, c.day));
            const QList<QTreeWidgetItem*> item =
                itemList->findItems(QString::fromUtf8(c.item), Qt::MatchExactly, TfrmCareKirokuKomokuView::klName);
            ASSERT_EQ(item.size(), 1);
            itemList->setCurrentItem(item.front());
            // The fixed time's hour typed in its popup, over what it held: a fixed time is
            // let go by the first press, the next opens the popup on it.
            if (fixedTime->text().endsWith(QStringLiteral(" (固定)"))) {
                fixedTime->click();
                EXPECT_EQ(fixedTime->text(), QStringLiteral("(固定しない)"));
            }
            fixedTime->click();
            auto* timeSet = shownWindow<TfrmTimeSet>();
            ASSERT_NE(timeSet, nullptr);
            // The window handle exists only once the popup has a native window. Keys are sent to
            // that window and not to a chosen field, so they arrive wherever the popup has put its
            // focus, as they would for a user.
            ASSERT_NE(timeSet->windowHandle(), nullptr);
            // Selects the hour already in the field so that typing replaces it. Without this the 8
            // of the second case could be joined to a 9 left by the first.
            QTest::keyClick(timeSet->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            for (const char key : QByteArray::number(c.hour))
                QTest::keyClick(timeSet->windowHandle(), key);
            // Closes the popup before the cell is clicked, so that the typed hour is in force when
            // the value is entered.
            timeSet->imgCloseClick();
            TZXStringDataGrid& grid = residents->Grid();
            const QRect cell = grid.visualRect(grid.model()->index(0, TfrmCareKirokuKomokuView::colValue));
            ASSERT_TRUE(cell.isValid());
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
            auto* pad = shownWindow<TfrmInputForm>();
            ASSERT_NE(pad, nullptr);
            QWindow* window = pad->windowHandle();
            ASSERT_NE(window, nullptr);
            // Walks the text up to its closing zero; for an empty text no key is sent.
            for (const char* key = c.typed; *key != '\0'; ++key)
                QTest::keyClick(window, *key);
            for (const char* caption : c.pressed) {
                QPushButton* button = nullptr;
                for (QPushButton* candidate : pad->findChildren<QPushButton*>())
                    if (candidate->text() == QString::fromUtf8(caption) && candidate->isVisible())
                        button = candidate;
                ASSERT_NE(button, nullptr) << caption;
                // A real mouse click on the popup's window, unlike the click() call in the first
                // test. The button's centre is therefore converted to the popup's coordinates;
                // mapTo needs the popup to be a parent of the button, and the search among its
                // children sees to that.
                QTest::mouseClick(window, Qt::LeftButton, {}, button->mapTo(pad, button->rect().center()));
            }
            // Taken before the popup is hidden, so the value must reach the grid as it is entered.
            // Each case adds one text, as one resident is listed.
            values << gridColumn(*residents, TfrmCareKirokuKomokuView::colValue);
            // Hidden so that the next round finds the popup its own click opens.
            pad->InputFormHide();
        }
        shown.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    for (const ui::Message& message : host->messages().messages())
        ADD_FAILURE() << message.text.toStdString();
    EXPECT_EQ(values, (QStringList{QStringLiteral("36.5"), QStringLiteral("36.5"), QStringLiteral("200"),
                                   QStringLiteral("150")}));
    // Ordering by the date gives the rows in the order of the cases. The hours typed as 9 and 8
    // are stored as 900 and 800, without a leading zero, and the typed and the pressed temperature
    // are both stored as 36.5.
    EXPECT_EQ(rows(QStringLiteral("select to_char(記録日, 'dd') || '|' || ケア記録項目ID || '|' || 記録時間 || '|' || 記録値NUM"
                                  " from GROUPWARE.RCケア記録 order by 記録日")),
              (QStringList{QStringLiteral("02|1|900|36.5"), QStringLiteral("03|1|800|36.5"),
                           QStringLiteral("04|2|1000|200"), QStringLiteral("05|2|1100|150")}));
}

// The 帳票 menu as a person uses it: a value typed for 0000006 on a day of the demonstration
// month, then 帳票, which offers the project's day list; chosen, it previews her value.
TEST_P(DemonstrationCareRecords, TheReportMenuOffersTheDayListWhichPreviewsTheValueTyped)
{
    auto* run = menuModuleEntry(QStringLiteral("ケア記録"), QStringLiteral(CARERECORDS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(signInForTask(1, 1, 70));

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList offered;
    QStringList texts;
    modal.queueAction([&](ui::Form& shown) {
        auto* day = shown.findChild<QDateEdit*>(QStringLiteral("dtpKirokuDate"));
        auto* itemList = shown.findChild<QTreeWidget*>(QStringLiteral("sdgCKKomokuList"));
        auto* residents = shown.findChild<TZXMultiGrid*>(QStringLiteral("sdgCareKirokuRiyosyaList"));
        auto* reports = shown.findChild<QPushButton*>(QStringLiteral("btnPreview2"));
        ASSERT_TRUE(day != nullptr && itemList != nullptr && residents != nullptr && reports != nullptr);
        shown.resize(1180, 760);
        day->setDate(QDate(2026, 11, 2));
        const QList<QTreeWidgetItem*> water =
            itemList->findItems(QStringLiteral("水分"), Qt::MatchExactly, TfrmCareKirokuKomokuView::klName);
        ASSERT_EQ(water.size(), 1);
        itemList->setCurrentItem(water.front());
        TZXStringDataGrid& grid = residents->Grid();
        const QRect cell = grid.visualRect(grid.model()->index(0, TfrmCareKirokuKomokuView::colValue));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        auto* pad = shownWindow<TfrmInputForm>();
        ASSERT_NE(pad, nullptr);
        for (const char key : {'2', '0', '0'})
            QTest::keyClick(pad->windowHandle(), key);
        // The value is complete and its popup is gone before the report is asked for.
        pad->InputFormHide();
        // The click has to return with the menu still open, since the menu is then searched for
        // among the application's windows. A menu that waited for a choice inside the click would
        // hold the test here.
        reports->click();
        QAction* dayList = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(window); menu != nullptr && menu->isVisible())
                for (QAction* action : menu->actions())
                    if (action->isVisible()) {
                        // Collects the visible entries in full, so that the check after the run
                        // also fails on an entry that should not be offered.
                        offered << action->text();
                        if (action->text() == QStringLiteral("ケア記録一覧"))
                            dayList = action;
                    }
        ASSERT_NE(dayList, nullptr) << qPrintable(offered.join(u'|'));
        // Chooses the entry without the mouse. The preview must be open when this returns, as it
        // is looked for straight away.
        dayList->trigger();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* preview = dynamic_cast<report::PreviewWindow*>(window); preview && preview->isVisible()) {
                // The preview is read from its document, not from the screen, so texts on pages
                // that are not displayed are found as well.
                for (const report::Page& page : preview->document().pages)
                    page.forEachItem([&](const report::PageItem& item) {
                        if (item.isText())
                            texts << item.text();
                    });
                // The search goes over the windows of the whole application, so a preview left
                // open could be taken for that of a later run.
                preview->close();
            }
        shown.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host->context()));
    for (const ui::Message& message : host->messages().messages())
        ADD_FAILURE() << message.text.toStdString();
    EXPECT_EQ(offered, QStringList{QStringLiteral("ケア記録一覧")});
    // Stops here when nothing was collected, which tells a missing preview apart from a preview
    // without the value.
    ASSERT_FALSE(texts.isEmpty()) << "the day list was not previewed";
    // The texts are joined with a bar between them, so a match can't be pieced together from the
    // end of one text and the start of the next.
    for (const char* text : {"中村 ハル", "200"})
        EXPECT_TRUE(texts.join(u'|').contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(texts.join(u'|'));
}

// Runs the tests above once for each engine delivered by testEngines, with the engine's name in
// the name of the test.
INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationCareRecords, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
