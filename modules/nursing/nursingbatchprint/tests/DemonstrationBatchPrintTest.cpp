// The batch print started from the administrator's demonstration menu on the installation's
// own data of each engine, with nothing added: the context in the menu item's operation
// group and project, as the host starts it, at office 1's nursing organisation; on November
// 2026 its tabs list the month's physician with the plan to send and 0000004's plan, and
// each tab's ticked documents print without asking, each on the module's report printer.

#include "calc/tests/DemonstrationHost.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"
#include "modules/nursing/nursingbatchprint/tests/BatchPrintFixture.h"

#include "platform/office/tests/LibreOffice.h"
#include "platform/report/tests/Poppler.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DemonstrationBatchPrint : public calctest::DemonstrationHost {
protected:
    DemonstrationBatchPrint() : DemonstrationHost({calctest::DemonstrationDatabase::Month::Without, true}) {}
};

TEST_P(DemonstrationBatchPrint, TheMenusModuleListsTheMonthsDocuments)
{
    const QString item = QStringLiteral("一括印刷");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGBATCHPRINT_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    // The nursing organisation of office 1, which the host's organisation choice names.
    host->context().inKikanCD = 106;

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString month;
    QStringList physicians;
    QStringList recipients;
    const auto cells = [](TZXMultiGrid& AGrid, std::initializer_list<int> ACols) {
        QStringList shown;
        TZXStringDataGrid& grid = AGrid.Grid();
        for (int row = 1; row < grid.RowCount(); ++row) {
            QStringList line;
            for (int col : ACols)
                line << grid.Cells(col, row);
            if (!line.join(QString()).isEmpty())
                shown << line.join(u'|');
        }
        return shown;
    };
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* physicianList = form.findChild<TZXMultiGrid*>(QStringLiteral("grdSyujiiList"));
        auto* recipientList = form.findChild<TZXMultiGrid*>(QStringLiteral("grdRiyosyaList"));
        ASSERT_NE(selector, nullptr);
        ASSERT_NE(physicianList, nullptr);
        ASSERT_NE(recipientList, nullptr);
        month = showMonth(*selector, QStringLiteral("令和08年11月"));
        physicians = cells(*physicianList, {1, 2, 3, 4, 5});
        recipients = cells(*recipientList, {1, 2, 3, 4, 5, 6, 7});
        form.findChild<QPushButton*>(QStringLiteral("spbClose"))->click();
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(month, QStringLiteral("令和08年11月"));
    // The institution, department and physician, the reports of the month before and the
    // plans of the month.
    EXPECT_EQ(physicians, QStringList{QStringLiteral("北総合病院|内科|青木 誠|0件 |1件 ")});
    // The recipient, its plan of the care insurance with its date and author.
    EXPECT_EQ(recipients, QStringList{QStringLiteral("0000004|伊藤 正男|イトウ マサオ|1|介護|令08.11.02|森さくら")});
}

// Opened from the menu straight after the log-in of the administrator, who is no staff
// member, with no organisation named by the host: the screen opens on the nursing station
// the user last worked at, which the user's settings keep, and lists its documents of the
// month.
TEST_P(DemonstrationBatchPrint, OpenedFirstAfterTheLogInItListsTheDocumentsOfTheStationTheUserLastWorkedAt)
{
    const QString item = QStringLiteral("一括印刷");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGBATCHPRINT_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(signInForTask(1, 1, 82));
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    host->context().inSyokuinCD = 0;
    ASSERT_EQ(host->context().inKikanCD, 0);

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString office;
    QStringList physicians;
    QStringList recipients;
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* physicianList = form.findChild<TZXMultiGrid*>(QStringLiteral("grdSyujiiList"));
        auto* recipientList = form.findChild<TZXMultiGrid*>(QStringLiteral("grdRiyosyaList"));
        ASSERT_TRUE(selector != nullptr && physicianList != nullptr && recipientList != nullptr);
        office = form.findChild<QLabel*>(QStringLiteral("lblJigyosyo"))->text();
        showMonth(*selector, QStringLiteral("令和08年11月"));
        for (int row = 1; row < physicianList->Grid().RowCount(); ++row)
            if (!physicianList->Grid().Cells(1, row).isEmpty())
                physicians << QStringList{physicianList->Grid().Cells(1, row), physicianList->Grid().Cells(3, row),
                                          physicianList->Grid().Cells(5, row)}
                                  .join(u'|');
        for (int row = 1; row < recipientList->Grid().RowCount(); ++row)
            if (!recipientList->Grid().Cells(1, row).isEmpty())
                recipients << QStringList{recipientList->Grid().Cells(1, row), recipientList->Grid().Cells(5, row)}.join(u'|');
        form.findChild<QPushButton*>(QStringLiteral("spbClose"))->click();
    });
    EXPECT_TRUE(run(&host->context())) << qPrintable(shown());
    EXPECT_EQ(office, QStringLiteral("デモ在宅ケアセンター"));
    EXPECT_EQ(physicians, QStringList{QStringLiteral("北総合病院|青木 誠|1件 ")});
    EXPECT_EQ(recipients, QStringList{QStringLiteral("0000004|介護")});
}

// The menu's module run as a person would: the month chosen, a tab's rows ticked, 印刷 and
// its question answered; the module prints without asking on the report printer, here the
// system's printers replaced by one printing into PDF files, which are read back.
TEST_P(DemonstrationBatchPrint, TheMenusModulePrintsEachTabsTickedDocumentsOnTheReportPrinter)
{
    const QString item = QStringLiteral("一括印刷");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGBATCHPRINT_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    host->context().inKikanCD = 106;
    // The templates lie beside the module's file, where the build places them.

    const struct {
        const char* tab;
        const char* grid;
        const char* button;
    } tabs[] = {{"tsRiyosyaMuke", "grdRiyosyaList", "btnPrintRiyosya"},
                {"tsSyujiiMuke", "grdSyujiiList", "btnPrintSyujii"}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        QTemporaryDir folder;
        batchprinttest::PdfPrinters printers(folder.path());
        ui::ScriptedModalService modal;
        const ui::ScopedModalService scope(modal);
        host->messages().clear();
        modal.queueAction([&](ui::Form& form) {
            auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
            auto* pages = form.findChild<QTabWidget*>(QStringLiteral("pgCtrlIkkatu"));
            auto* page = form.findChild<QWidget*>(QString::fromLatin1(t.tab));
            auto* grid = form.findChild<TZXMultiGrid*>(QString::fromLatin1(t.grid));
            auto* print = form.findChild<QPushButton*>(QString::fromLatin1(t.button));
            ASSERT_NE(selector, nullptr);
            ASSERT_NE(pages, nullptr);
            ASSERT_NE(page, nullptr);
            ASSERT_NE(grid, nullptr);
            ASSERT_NE(print, nullptr);
            EXPECT_EQ(showMonth(*selector, QStringLiteral("令和08年11月")), QStringLiteral("令和08年11月"));
            pages->setCurrentWidget(page);
            grid->CheckAll(grid->GetCheckCol(-2));
            host->messages().queueAnswer(ui::MessageAnswer::Yes);
            // The progress runs to its end.
            modal.queueAction([](ui::Form& progress) {
                const QDeadlineTimer deadline(60000);
                while (progress.modalResult() == ui::mrNone && !deadline.hasExpired())
                    QApplication::processEvents();
            });
            print->click();
            form.findChild<QPushButton*>(QStringLiteral("spbClose"))->click();
        });
        EXPECT_TRUE(run(&host->context()));
        QStringList told;
        for (const ui::Message& message : host->messages().messages())
            told << message.text;
        EXPECT_EQ(told.join(u'\n'), QStringLiteral("印刷しますか？"));
        // The tab's one document of the month, one job.
        ASSERT_EQ(printers.Jobs, 1);
        ASSERT_TRUE(QFile::exists(printers.Files().front()));
        const QString printed = office::testing::pdfText(printers.Files().front());
        EXPECT_TRUE(printed.contains(QStringLiteral("訪問看護計画書"))) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("伊藤"))) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("正男"))) << printed.toStdString();
    }
}

// With no printer the print dialog is asked once for the run, and the run prints into the
// PDF file chosen there.
TEST_P(DemonstrationBatchPrint, APrintFromTheMenusModuleWithoutAPrinterGoesToThePdfFileChosenInThePrintDialog)
{
    const QString item = QStringLiteral("一括印刷");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGBATCHPRINT_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    host->context().inKikanCD = 106;
    batchprinttest::PdfPrinters none;
    QTemporaryDir pdfs;
    const QString chosen = pdfs.filePath(QStringLiteral("一括印刷.pdf"));
    report::testing::PdfFileDialog dialog(chosen);
    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    host->messages().clear();
    modal.queueAction([&](ui::Form& form) {
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("cboNengetu"));
        auto* grid = form.findChild<TZXMultiGrid*>(QStringLiteral("grdRiyosyaList"));
        ASSERT_NE(selector, nullptr);
        ASSERT_NE(grid, nullptr);
        showMonth(*selector, QStringLiteral("令和08年11月"));
        form.findChild<QTabWidget*>(QStringLiteral("pgCtrlIkkatu"))
            ->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("tsRiyosyaMuke")));
        grid->CheckAll(grid->GetCheckCol(-2));
        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        modal.queueAction([](ui::Form& progress) {
            const QDeadlineTimer deadline(60000);
            while (progress.modalResult() == ui::mrNone && !deadline.hasExpired())
                QApplication::processEvents();
        });
        form.findChild<QPushButton*>(QStringLiteral("btnPrintRiyosya"))->click();
        form.findChild<QPushButton*>(QStringLiteral("spbClose"))->click();
    });
    EXPECT_TRUE(run(&host->context()));
    QStringList told;
    for (const ui::Message& message : host->messages().messages())
        told << message.text;
    EXPECT_EQ(told.join(u'\n'), QStringLiteral("印刷しますか？"));
    EXPECT_EQ(dialog.Asked, 1);
    EXPECT_EQ(none.Jobs, 0);
    EXPECT_GT(report::testing::pdfPageCount(chosen), 0);
    EXPECT_FALSE(report::testing::pdfText(chosen, 1, 1).trimmed().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationBatchPrint, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
