// The usage records started from the administrator's demonstration menu on the installation's
// own data of each engine, with nothing added: the screen offers the office whose short stay
// takes the municipality's programme, and the import of the quarter of the demonstration
// month (October to December 2026) takes in 0000005's stay of November from the performed
// schedule, each day at the basic price with transport.

#include "calc/tests/DemonstrationHost.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DemonstrationQuarter : public calctest::DemonstrationHost {
protected:
    DemonstrationQuarter() : DemonstrationHost({calctest::DemonstrationDatabase::Month::WithDemonstrationMonth, false}) {}
};

void choose(TZXComboBoxEditA& ACombo, const QString& AText)
{
    QComboBox* combo = ACombo.GetComboBox();
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(AText);
    ASSERT_GE(index, 0) << AText.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

TEST_P(DemonstrationQuarter, TheMenusModuleImportsTheStayOfTheDemonstrationMonth)
{
    auto* run = menuModuleEntry(QStringLiteral("ショートステイ利用実績"), QStringLiteral(SHORTSTAYRECORDS_MODULE));
    ASSERT_NE(run, nullptr);

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString office;
    QStringList shown;
    modal.queueAction([&](ui::Form& form) {
        auto* offices = form.findChild<TZXComboBoxEditA*>(QStringLiteral("cboJigyosyo"));
        auto* quarters = form.findChild<TZXComboBoxEditA*>(QStringLiteral("cboSihankiKbn"));
        auto* commands = form.findChild<TZXRunSelectCtrl*>(QStringLiteral("runSelCtrl"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("grdRiyosyaList"));
        ASSERT_TRUE(offices != nullptr && quarters != nullptr && commands != nullptr && list != nullptr);
        office = offices->GetSelText();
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
                shown << grid.Cells(1, row) + QLatin1Char('|') + grid.Cells(3, row).trimmed() + QLatin1Char('|')
                             + grid.Cells(4, row).trimmed();
        form.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    });
    EXPECT_TRUE(run(&host->context()));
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

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationQuarter, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
