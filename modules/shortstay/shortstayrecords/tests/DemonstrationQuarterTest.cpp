// The usage records started from the administrator's demonstration menu on the installation's
// own data of each engine, with nothing added: the screen offers the office whose short stay
// takes the municipality's programme, and the import of the quarter of the demonstration
// month (October to December 2026) takes in 0000005's stay of November from the performed
// schedule, each day at the basic price with transport.

#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"
#include "modules/shortstay/common/ZORiyoJissekiExcelRep.h"

#include "calc/tests/DemonstrationHost.h"
#include "framework/business/providers/ZBJigyosya.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"

#include "framework/forms/tests/LayoutCheck.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/office/SheetRenderer.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

void choose(TZXComboBoxEditA& ACombo, const QString& AText)
{
    QComboBox* combo = ACombo.GetComboBox();
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(AText);
    ASSERT_GE(index, 0) << AText.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

class DemonstrationQuarter : public calctest::DemonstrationHost {
protected:
    DemonstrationQuarter() : DemonstrationHost({calctest::DemonstrationDatabase::Month::WithDemonstrationMonth, false}) {}

    // The menu's module started, the quarter of the demonstration month chosen and imported
    // (the question answered Yes), the office offered, the list's rows as shown and the
    // price labels beside the marking buttons.
    struct Imported {
        QString office;
        QStringList shown;
        QStringList prices;
    };

    Imported importTheQuarter(zxexports::TessivaneApRunFn* ARun)
    {
        ui::ScriptedModalService modal;
        const ui::ScopedModalService scope(modal);
        Imported imported;
        modal.queueAction([&](ui::Form& form) {
            auto* offices = form.findChild<TZXComboBoxEditA*>(QStringLiteral("cboJigyosyo"));
            auto* quarters = form.findChild<TZXComboBoxEditA*>(QStringLiteral("cboSihankiKbn"));
            auto* commands = form.findChild<TZXRunSelectCtrl*>(QStringLiteral("runSelCtrl"));
            auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("grdRiyosyaList"));
            ASSERT_TRUE(offices != nullptr && quarters != nullptr && commands != nullptr && list != nullptr);
            imported.office = offices->GetSelText();
            // The quarter of the demonstration month, in the fiscal year 2026.
            auto* years = form.findChild<TZXComboBoxEditA*>(QStringLiteral("cboKikan"));
            ASSERT_NE(years, nullptr);
            choose(*years, QStringLiteral("令和08年度"));
            choose(*quarters, QStringLiteral("第３四半期（10月～12月）"));
            host->messages().queueAnswer(ui::MessageAnswer::Yes);
            commands->ZXRunByCode(QStringLiteral("5"));
            TZXStringDataGrid& grid = list->Grid();
            for (int row = 1; row < grid.RowCount(); ++row)
                if (!grid.Cells(1, row).isEmpty())
                    imported.shown << grid.Cells(1, row) + QLatin1Char('|') + grid.Cells(3, row).trimmed() + QLatin1Char('|')
                                          + grid.Cells(4, row).trimmed();
            for (const char* name : {"ZXLabel18", "ZXLabel21", "ZXLabel22"})
                if (auto* label = form.findChild<QLabel*>(QString::fromLatin1(name)); label != nullptr)
                    imported.prices << label->text();
            form.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
        });
        EXPECT_TRUE(ARun(&host->context()));
        return imported;
    }
};

TEST_P(DemonstrationQuarter, TheMenusModuleImportsTheStayOfTheDemonstrationMonth)
{
    auto* run = menuModuleEntry(QStringLiteral("ショートステイ利用実績"), QStringLiteral(SHORTSTAYRECORDS_MODULE));
    ASSERT_NE(run, nullptr);
    const Imported imported = importTheQuarter(run);
    const QString& office = imported.office;
    const QStringList& shown = imported.shown;
    EXPECT_EQ(office, QStringLiteral("デモ特別養護老人ホーム 1370100029"));
    // The five days, each counted at the basic price and with transport.
    EXPECT_EQ(shown, QStringList{QStringLiteral("渡辺 キヨ|5|5")});
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号, to_char(日付, 'YYYY/MM/DD'), サービス利用区分, 送迎利用有無 from OPTIONS.ＳＳ利用実績"
                                  " where 事業所ＣＤ = 2 and 事業区分 = '1' and 年 = 2026 and 四半期区分 = 3 order by 日付")),
              (QStringList{QStringLiteral("0000005********|2026/11/16|1|2"), QStringLiteral("0000005********|2026/11/17|1|2"),
                           QStringLiteral("0000005********|2026/11/18|1|2"), QStringLiteral("0000005********|2026/11/19|1|2"),
                           QStringLiteral("0000005********|2026/11/20|1|2")}));
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号 from OPTIONS.ＳＳ利用者登録情報 where 事業所ＣＤ = 2 and 年 = 2026"
                                  " and 四半期区分 = 3")),
              QStringList{QStringLiteral("0000005********")});
}

// The usage results list of the imported quarter, written from the shipped template and read
// back by LibreOffice: office 2's calculation-item master pays 3,000 a day at the basic rate,
// 4,500 at the welfare rate and 500 a transport, and the list and the screen price by it.
TEST_P(DemonstrationQuarter, TheListAndTheScreenOfTheImportedQuarterPriceByTheOfficesMaster)
{
    auto* run = menuModuleEntry(QStringLiteral("ショートステイ利用実績"), QStringLiteral(SHORTSTAYRECORDS_MODULE));
    ASSERT_NE(run, nullptr);
    const Imported imported = importTheQuarter(run);
    ASSERT_EQ(imported.shown, QStringList{QStringLiteral("渡辺 キヨ|5|5")});
    // The screen names the same prices beside its marking buttons.
    EXPECT_EQ(imported.prices, (QStringList{QStringLiteral("市への請求額   3,000円/日"), QStringLiteral("市への請求額   4,500円/日"),
                                            QStringLiteral("市への請求額     500円/回")}));

    QTemporaryDir templates;
    QTemporaryDir work;
    const QString name = RiyoJissekiItiranTemplateName();
    const QString templatePath = QDir(templates.path()).filePath(name);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESSIVANE_SOURCE_TREE "/resources/templates/ショートステイ/") + name, templatePath));
    TZOJissekiKakuninhyo set;
    set.CJigyosyoCD()->SetNumber(2);
    set.CJigyoKbn()->SetText(QStringLiteral("1"));
    set.CNendo()->SetNumber(2026);
    set.CSihankiKbn()->SetText(QStringLiteral("3"));
    ASSERT_TRUE(set.LoadFromDB());
    TZBJigyosyoListView offices;
    TZORiyoJissekiExcelRep writer(offices);
    writer.Quiet = true;
    writer.TemplateOpen(templatePath, work.path(), &set);
    ASSERT_NE(writer.WorkBook(), nullptr);
    const QString filled = QDir(work.path()).filePath(QStringLiteral("filled.xlsx"));
    ASSERT_TRUE(writer.WorkBook()->saveAs(filled));
    const QList<QStringList> sheet = office::testing::sheetAsRead(filled);
    const auto at = [&sheet](int ARow, int AColumn) {
        return ARow <= sheet.size() && AColumn <= sheet[ARow - 1].size() ? sheet[ARow - 1][AColumn - 1].trimmed()
                                                                         : QString();
    };
    // The unit prices of the header (AJ6, AK6, AL6).
    EXPECT_EQ(QStringList({at(6, 36), at(6, 37), at(6, 38)}),
              (QStringList{QStringLiteral("3000円"), QStringLiteral("4500円"), QStringLiteral("500円")}));
    // November, the quarter's second month, of the one block: five days at the basic rate
    // with transport, 5 × 3,000 + 5 × 500.
    EXPECT_EQ(QStringList({at(10, 36), at(10, 38), at(10, 39)}),
              (QStringList{QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("17,500 円")}));
    // The totals below the block, each count times its price.
    EXPECT_EQ(QStringList({at(14, 36), at(14, 38), at(13, 39)}),
              (QStringList{QStringLiteral("15,000 円"), QStringLiteral("2,500 円"), QStringLiteral("17,500 円")}));

    // The day of the output in the top right corner, in era year, month and day, is printed
    // whole on the page the preview and the printer show.
    const QString today = rtl::formatDateTime(u"gge\"年\"m\"月\"d\"日\"", rtl::today());
    const report::Document pages = office::SheetRenderer(*writer.WorkBook()).renderSheet(0);
    ASSERT_FALSE(pages.pages.empty());
    QStringList corner;
    pages.pages.front().forEachItem([&](const report::PageItem& AItem) {
        if (AItem.isText() && AItem.name == QStringLiteral("AM3"))
            corner << AItem.text();
    });
    EXPECT_EQ(corner, QStringList{today});
}

// On the smallest screen the system runs on, the screen of the imported quarter with its
// recipient chosen fits, its close button wholly in view: the body scrolls instead.
TEST_P(DemonstrationQuarter, TheScreenFitsTheSmallestScreenWithItsCloseButtonInView)
{
    auto* run = menuModuleEntry(QStringLiteral("ショートステイ利用実績"), QStringLiteral(SHORTSTAYRECORDS_MODULE));
    ASSERT_NE(run, nullptr);
    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QStringList faults;
    QSize size;
    bool closeInView = false;
    modal.queueAction([&](ui::Form& form) {
        auto* years = form.findChild<TZXComboBoxEditA*>(QStringLiteral("cboKikan"));
        auto* quarters = form.findChild<TZXComboBoxEditA*>(QStringLiteral("cboSihankiKbn"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("grdRiyosyaList"));
        auto* close = form.findChild<QPushButton*>(QStringLiteral("btnClose"));
        ASSERT_TRUE(years != nullptr && quarters != nullptr && list != nullptr && close != nullptr);
        choose(*years, QStringLiteral("令和08年度"));
        choose(*quarters, QStringLiteral("第３四半期（10月～12月）"));
        form.show();
        faults = layoutcheck::LayoutChecker().fitFaults(form);
        size = form.size();
        const QRect inForm(close->mapTo(&form, QPoint(0, 0)), close->size());
        closeInView = close->isVisible() && QRect(QPoint(0, 0), form.size()).contains(inForm);
        close->click();
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
    EXPECT_LE(size.width(), layoutcheck::LayoutChecker::smallestScreen().width());
    EXPECT_TRUE(closeInView);
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationQuarter, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
