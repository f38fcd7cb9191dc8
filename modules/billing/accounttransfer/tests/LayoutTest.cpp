// Every screen and dialog of the account transfer as a person meets them on the test month
// of each engine, each page of each: the workflow screen through its five steps, the
// dialogs of the steps, the lines and a line, the transfer groups with their settings, the
// creditor account and its custom items, the contracts and a contract. No caption cut, no
// controls over each other or outside their window, and a title naming the screen.

#include "modules/billing/accounttransfer/tests/WorkflowWorld.h"

#include "modules/billing/accounttransfer/KofuriGroupScreens.h"
#include "modules/billing/accounttransfer/KofuriInfoScreens.h"
#include "modules/billing/accounttransfer/KofuriMeisaiScreens.h"
#include "modules/billing/accounttransfer/ZXMain1.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "platform/ui/Form.h"

#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace transfertest {
namespace {

// What the screens show on purpose.
const std::vector<layoutcheck::Allowed> kAllowed = {};

class TransferLayout : public zxtest::OnEngines<WorkflowWorld> {
protected:
    // The dialog the command opens is looked at, the inner action run on it (it may open
    // dialogs of its own), and the dialog cancelled unless the action ended it.
    void lookAt(const std::function<void()>& command, const std::function<void(ui::Form&)>& inner = {})
    {
        modal.queueAction([this, inner](ui::Form& dialog) {
            looked << QString::fromLatin1(dialog.metaObject()->className());
            expectWhole(dialog);
            chooseFirstRows(dialog);
            if (inner)
                inner(dialog);
            if (dialog.isVisible())
                dialog.setModalResult(ui::mrCancel);
        });
        command();
    }

    static void expectWhole(QWidget& window)
    {
        EXPECT_TRUE(window.isVisible()) << window.metaObject()->className() << " is looked at as shown";
        const QStringList faults = layoutcheck::LayoutChecker().faults(window, kAllowed);
        EXPECT_TRUE(faults.isEmpty()) << window.metaObject()->className() << ":\n"
                                      << qPrintable(faults.join(QLatin1Char('\n')));
    }

    // The first row of each list chosen, for the commands that work on a row.
    static void chooseFirstRows(QWidget& window)
    {
        for (QTableWidget* grid : window.findChildren<QTableWidget*>()) {
            if (grid->rowCount() > 0 && grid->currentRow() < 0)
                grid->setCurrentCell(0, 0);
        }
    }

    QStringList looked;
};

TEST_P(TransferLayout, EachScreenIsLaidOutWhole)
{
    withScreen([&](TfrmZXMain1& form) {
        looked << QString::fromLatin1(form.metaObject()->className());
        expectWhole(form);
        lookAt([&] { click(*form.lblTorikomi); });
        lookAt([&] { click(*form.lblTorikomiSelect); });
        takeIn(form);
        expectWhole(form);
        lookAt([&] { click(*form.lblOutPut); });
        output(form);
        lookAt([&] { click(*form.lblSyosaiInfo); },
               [&](ui::Form& list) { lookAt([&] { static_cast<TfrmZXMain2&>(list).btnEdit->click(); }); });
        readResults(form, {});
        confirm(form);
        expectWhole(form);
        lookAt([&] { click(*form.lblNyukinSyori); });
        lookAt([&] { click(*form.ZXLabel4); }, [&](ui::Form& contracts) {
            auto& screen = static_cast<TfrmZXMain6&>(contracts);
            lookAt([&] { screen.btnEdit->click(); });
            lookAt([&] { screen.btnRiyosyaKozaTuika->click(); });
        });
        lookAt([&] { form.lblKofuriGroup->click(); }, [&](ui::Form& groups) {
            lookAt([&] { static_cast<TfrmZXMain7&>(groups).btnEdit->click(); }, [&](ui::Form& shown) {
                auto& settings = static_cast<TfrmZXMain8&>(shown);
                lookAt([&] { settings.btnSeikyuGroupEdit->click(); });
                lookAt([&] { settings.btnKozaEdit->click(); }, [&](ui::Form& koza) {
                    lookAt([&] { static_cast<TfrmTorihikiKoza&>(koza).btnCustom->click(); }, [&](ui::Form& custom) {
                        lookAt([&] { static_cast<TfrmUserCustomList&>(custom).btnAdd->click(); });
                    });
                });
            });
        });
    });
    EXPECT_EQ(looked, (QStringList{QStringLiteral("TfrmZXMain1"), QStringLiteral("TfrmTorikomi"), QStringLiteral("TfrmZXMain4"),
                                   QStringLiteral("TfrmBaitaiOutput"), QStringLiteral("TfrmZXMain2"), QStringLiteral("TfrmZXMain3"),
                                   QStringLiteral("TfrmNyukinSyori"), QStringLiteral("TfrmZXMain6"),
                                   QStringLiteral("TfrmRiyosyaKozaSet"), QStringLiteral("TfrmZXMain5"), QStringLiteral("TfrmZXMain7"),
                                   QStringLiteral("TfrmZXMain8"), QStringLiteral("TfrmSeikyuGroup"), QStringLiteral("TfrmTorihikiKoza"),
                                   QStringLiteral("TfrmUserCustomList"), QStringLiteral("TfrmUserCustomSet")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, TransferLayout, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace transfertest
