// The billing desk as a person meets it on the billing month of each engine, at the size it
// opens with: its invoice, payment and balance pages, and the dialogs of its actions (the
// due dates of a creation, a bulk change of invoices and of payments, the renumbering, a
// payment's entry) with an invoice's and a payment's detail. No caption cut, no controls
// over each other or outside their window, and a title naming the screen.

#include "modules/billing/chargeinvoice/SeikyuMainScreen.h"
#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"
#include "modules/billing/engine/tests/BillingWorld.h"
#include "modules/billing/engine/tests/MemoryMonthStore.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/tests/LayoutCheck.h"

#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using billingtest::kMonth;

// What the desk shows on purpose.
const std::vector<layoutcheck::Allowed> kAllowed = {};

class DeskLayout : public zxtest::OnEngines<billingtest::BillingWorld> {
protected:
    void expectWhole(QWidget& window)
    {
        looked << QString::fromLatin1(window.metaObject()->className());
        EXPECT_TRUE(window.isVisible()) << window.metaObject()->className() << " is looked at as shown";
        const QStringList faults = layoutcheck::LayoutChecker().faults(window, kAllowed);
        EXPECT_TRUE(faults.isEmpty()) << window.metaObject()->className() << ":\n"
                                      << qPrintable(faults.join(QLatin1Char('\n')));
    }

    // The dialog the command opens, looked at and cancelled.
    void lookAt(const std::function<void()>& command)
    {
        modal.queueAction([this](ui::Form& dialog) {
            expectWhole(dialog);
            dialog.setModalResult(ui::mrCancel);
        });
        command();
    }

    // The desk's action of the code chosen, its rows ticked from the choice on (a choice
    // clears the ticks), and run by its button.
    static void run(QComboBox& actions, QPushButton& button, const char* code, QTableWidget* grid = nullptr, int row = 0)
    {
        const int index = actions.findData(QLatin1String(code));
        ASSERT_GE(index, 0) << code;
        actions.setCurrentIndex(index);
        if (grid != nullptr)
            TfrmZXMainA::SetChecked(*grid, row, true);
        button.click();
    }

    // The row whose recipient column holds the name.
    static int rowOf(const QTableWidget& grid, const QString& name)
    {
        for (int row = 0; row < grid.rowCount(); ++row) {
            if (grid.item(row, 2) != nullptr && grid.item(row, 2)->text() == name)
                return row;
        }
        return 0;
    }

    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    QStringList looked;
};

TEST_P(DeskLayout, TheDeskAndItsDialogsAreLaidOutWhole)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 7000, billingtest::ymd(2020, 3, 25)));
    TZXDate fixed;
    fixed.SetAsYYYYMM(kMonth);
    fixed.SetIsNull(false);
    TZUDispSeikyuRyosyu data;
    TZXShowParam param;
    TfrmZXMainA form;
    form.ZXTarget = &data;
    form.ZXShowParam = &param;
    form.SetFixedMonthStore(std::make_unique<billingtest::MemoryMonthStore>(fixed));
    modal.queueAction([&](ui::Form& window) {
        expectWhole(window);
        ASSERT_GT(form.sdgSeikyusyo->rowCount(), 0);
        lookAt([&] { run(*form.cmbSeikyuDataSyori, *form.btnSeikyuJikko, "1"); });
        lookAt([&] {
            run(*form.cmbSeikyuDataSyori, *form.btnSeikyuJikko, "4", form.sdgSeikyusyo,
                rowOf(*form.sdgSeikyusyo, QStringLiteral("鈴木 花子")));
        });
        lookAt([&] { run(*form.cmbSeikyuDataSyori, *form.btnSeikyuJikko, "7"); });
        form.sdgSeikyusyo->setCurrentCell(0, 2);
        lookAt([&] { form.btnSeikyusyoEdit->click(); });

        form.pcSeikyuRyosyu->setCurrentIndex(1);
        ASSERT_GT(form.sdgNyukinList->rowCount(), 0);
        lookAt([&] { run(*form.cmbRyosyuDataSyori, *form.btnRyosyuJikko, "1"); });
        lookAt([&] { run(*form.cmbRyosyuDataSyori, *form.btnRyosyuJikko, "2", form.sdgNyukinList); });
        form.sdgNyukinList->setCurrentCell(0, 2);
        lookAt([&] { form.btnNyukinEdit->click(); });
        window.setModalResult(ui::mrCancel);
    });
    form.showModal();
    EXPECT_EQ(looked.join(QLatin1Char(',')).toStdString(), (QStringList{QStringLiteral("TfrmZXMainA"), QStringLiteral("TfrmKijituSettei"),
                                   QStringLiteral("TfrmSeikyuSaiSettei"), QStringLiteral("TfrmZXSeikyusyoNOSet"),
                                   QStringLiteral("TfrmZXMainB"), QStringLiteral("TfrmZXMainE"),
                                   QStringLiteral("TfrmRyosyuSaiSettei"), QStringLiteral("TfrmZXMainD")}
                                      .join(QLatin1Char(','))
                                      .toStdString()));
}

INSTANTIATE_TEST_SUITE_P(Engines, DeskLayout, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
