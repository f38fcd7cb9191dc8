// 請求書／入金情報 started from the administrator's demonstration menu on the installation's own
// data of each engine, with nothing added: the desk opens on the month of the day, is stepped
// to December 2026 and invoices the month's charges there; its lists follow the month it is
// stepped to, its service kinds are named by their office and kind, a preview without a
// selected row says why it shows nothing, the selected invoice previews with its lines named
// the same way, and choosing the months asks nothing to save on closing.

#include "calc/tests/DemonstrationHost.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"

#include "platform/report/PageModel.h"
#include "platform/report/PreviewWindow.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

class DemonstrationDesk : public calctest::DemonstrationHost {};

// Steps the month selector with its own buttons until it shows the month (yyyymm); the
// month it shows then.
int stepTo(TZXSelMonth& AMonth, int AYYYYMM)
{
    for (int step = 0; step < 24; ++step) {
        const int shown = rtl::toMonthKey(AMonth.ZXSelMonth());
        if (shown == AYYYYMM)
            return shown;
        (shown > AYYYYMM ? AMonth.PrevButton() : AMonth.NextButton())->click();
    }
    return rtl::toMonthKey(AMonth.ZXSelMonth());
}

QStringList column(const QTableWidget& AGrid, int AColumn)
{
    QStringList cells;
    for (int row = 0; row < AGrid.rowCount(); ++row)
        cells << (AGrid.item(row, AColumn) != nullptr ? AGrid.item(row, AColumn)->text() : QString());
    return cells;
}

QStringList items(const QComboBox& ACombo)
{
    QStringList texts;
    for (int index = 0; index < ACombo.count(); ++index)
        texts << ACombo.itemText(index);
    return texts;
}

// The titles of the open previews.
QStringList previewTitles()
{
    QStringList titles;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = dynamic_cast<report::PreviewWindow*>(window); preview != nullptr && preview->isVisible())
            titles << preview->windowTitle();
    return titles;
}

// The texts of the open preview's pages, the preview closed; empty when none is open.
QString previewedTexts()
{
    QStringList texts;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = dynamic_cast<report::PreviewWindow*>(window); preview != nullptr && preview->isVisible()) {
            for (const report::Page& page : preview->document().pages)
                page.forEachItem([&](const report::PageItem& item) {
                    if (item.isText())
                        texts << item.text();
                });
            preview->close();
        }
    return texts.join(u'|');
}

TEST_P(DemonstrationDesk, TheListsFollowTheMonthAndTheInvoiceShowsItsOfficesAndServiceKindsByName)
{
    const QString item = QStringLiteral("請求書／入金情報");
    auto* run = menuModuleEntry(item, QStringLiteral(CHARGEINVOICE_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    ASSERT_TRUE(signInForTask(1, 1, 50));

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList december;
    QStringList november;
    QStringList decemberAgain;
    QStringList kinds;
    QString unselected;
    QString previewed;
    QStringList beforeClosing;
    modal.queueAction([&](ui::Form& form) {
        // The module file holds its own copy of the screen's class: its controls are found
        // by name.
        auto* month = form.findChild<TZXSelMonth*>(QStringLiteral("slmSeikyuTaisyoiTuki"));
        auto* invoices = form.findChild<QTableWidget*>(QStringLiteral("sdgSeikyusyo"));
        auto* action = form.findChild<QComboBox*>(QStringLiteral("cmbSeikyuDataSyori"));
        auto* execute = form.findChild<QPushButton*>(QStringLiteral("btnSeikyuJikko"));
        auto* preview = form.findChild<QPushButton*>(QStringLiteral("btnPreview"));
        auto* close = form.findChild<QPushButton*>(QStringLiteral("btnClose"));
        auto* kind = form.findChild<QComboBox*>(QStringLiteral("cmbServiceSyurui"));
        ASSERT_TRUE(month && invoices && action && execute && preview && close && kind);
        ASSERT_EQ(stepTo(*month, 202612), 202612);
        // The month's charges invoiced: the due-date dialog answered with OK.
        action->setCurrentIndex(action->findData(QStringLiteral("1")));
        modal.queueAction([](ui::Form& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
        execute->click();
        december = column(*invoices, 2);
        kinds = items(*kind);
        ASSERT_EQ(stepTo(*month, 202611), 202611);
        november = column(*invoices, 2);
        ASSERT_EQ(stepTo(*month, 202612), 202612);
        decemberAgain = column(*invoices, 2);

        // Rows ticked, none selected: the preview says why it shows nothing.
        for (int row = 0; row < invoices->rowCount(); ++row)
            invoices->item(row, 0)->setCheckState(Qt::Checked);
        invoices->setCurrentCell(-1, -1);
        host->messages().clear();
        preview->click();
        unselected = host->messages().messages().empty() ? QString() : host->messages().lastMessage().text;
        EXPECT_EQ(previewedTexts(), QString()) << "nothing previewed";

        const int ito = static_cast<int>(column(*invoices, 2).indexOf(QStringLiteral("伊藤 正男")));
        ASSERT_GE(ito, 0);
        invoices->setCurrentCell(ito, 2);
        preview->click();
        // The window is named by the document it shows.
        EXPECT_EQ(previewTitles(), QStringList{QStringLiteral("請求書")});
        previewed = previewedTexts();

        host->messages().clear();
        close->click();
        for (const ui::Message& message : host->messages().messages())
            beforeClosing << message.text;
    });
    EXPECT_TRUE(run(&host->context()));
    // 0000004 伊藤 正男, 0000005 and 0000006 have charges in December; November has none.
    EXPECT_EQ(december.size(), 3) << qPrintable(december.join(u'\n'));
    EXPECT_TRUE(november.isEmpty()) << "the lists of November: " << qPrintable(november.join(u'\n'));
    EXPECT_EQ(decemberAgain, december);
    // Office 1 serves visit care and day service, office 2 short stay and the facility.
    for (const char* expected : {"デモ在宅ケアセンター（訪問介護）", "デモ在宅ケアセンター（通所介護）",
                                 "デモ特別養護老人ホーム（短期入所生活介護）", "デモ特別養護老人ホーム（介護福祉施設サービス）"})
        EXPECT_TRUE(kinds.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(kinds.join(u'\n'));
    EXPECT_EQ(unselected, QStringLiteral("利用者が選択されていません"));
    // 伊藤's invoice: visit care 5,736, the day service 7,125 and its meals 5,600.
    EXPECT_TRUE(previewed.contains(QStringLiteral("伊藤 正男"))) << qPrintable(previewed);
    for (const char* line : {"デモ在宅ケアセンター（訪問介護）", "デモ在宅ケアセンター（通所介護）"})
        EXPECT_TRUE(previewed.contains(QString::fromUtf8(line))) << line << "\n" << qPrintable(previewed);
    EXPECT_FALSE(previewed.contains(QStringLiteral("事業所 "))) << qPrintable(previewed);
    EXPECT_TRUE(beforeClosing.isEmpty()) << qPrintable(beforeClosing.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationDesk, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
