// The per-type charge screens as a person meets them on the billing month of each engine
// (the month's service types, a type's recipients, a recipient's charge lines) and the
// statement choice: no caption cut, no controls over each other or outside their window,
// and a title naming the screen.

#include "modules/billing/chargebytype/RyoyohiSel.h"
#include "modules/billing/chargebytype/SyuruiSeikyu.h"
#include "modules/billing/chargebytype/SyuruiSeikyuScreens.h"
#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"
#include "modules/billing/engine/tests/BillingWorld.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/forms/tests/LayoutCheck.h"

#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

namespace {

using billingtest::kMonth;

// What the screens show on purpose.
const std::vector<layoutcheck::Allowed> kAllowed = {};

class ChargeByTypeLayout : public zxtest::OnEngines<billingtest::BillingWorld> {
protected:
    // A record opens after a look at the recipient's medical-treatment statements, which
    // the nursing schema holds.
    void SetUp() override
    {
        BillingWorld::SetUp();
        if (!IsSkipped())
            host.loadSchema(QStringLiteral("KANGO"));
    }

    void expectWhole(QWidget& window)
    {
        looked << QString::fromLatin1(window.metaObject()->className());
        EXPECT_TRUE(window.isVisible()) << window.metaObject()->className() << " is looked at as shown";
        const QStringList faults = layoutcheck::LayoutChecker().faults(window, kAllowed);
        EXPECT_TRUE(faults.isEmpty()) << window.metaObject()->className() << ":\n"
                                      << qPrintable(faults.join(QLatin1Char('\n')));
    }

    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    QStringList looked;
};

TEST_P(ChargeByTypeLayout, EachScreenIsLaidOutWhole)
{
    TZUSyuruiSeikyuListView view;
    view.CSeikyuGroupNO->SetNumber(billingtest::kGroup);
    view.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
    view.CSeikyuTaisyoTuki->SetIsNull(false);
    TZXShowParam param;
    TfrmServiceSyuruiSel form;
    form.ZXTarget = &view;
    form.ZXShowParam = &param;
    modal.queueAction([&](ui::Form& window) {
        expectWhole(window);
        modal.queueAction([&](ui::Form& shown) {
            expectWhole(shown);
            modal.queueAction([&](ui::Form& record) {
                expectWhole(record);
                record.setModalResult(ui::mrCancel);
            });
            static_cast<TfrmSyuruiSeikyuRList&>(shown).ShowKanri(0);
            shown.setModalResult(ui::mrCancel);
        });
        form.ShowRiyosyaList(0);
        window.setModalResult(ui::mrCancel);
    });
    form.showModal();

    TZURyoyohiMeisaiListView statements;
    auto& statement = *zx::zx_cast<TZURyoyohiMeisai>(statements.RyoyohiMeisaiList->ZXAdd());
    statement.TeikyoTuki->SetAsYYYYMM(kMonth);
    statement.TeikyoTuki->SetIsNull(false);
    statement.MeisaiNO->SetNumber(123456789);
    statement.HokenSyubetu->SetText(QStringLiteral("3"));
    statement.Heiyo->SetText(QStringLiteral("3"));
    statement.HihokenSyubetu->SetText(QStringLiteral("4"));
    TZXShowParam choice;
    choice.ParamStrings = {QStringLiteral("山田 太郎"), QStringLiteral("令和2年3月"), QStringLiteral("10,000")};
    TfrmRyoyohiSel dialog;
    dialog.Open(statements, choice);
    modal.queueAction([&](ui::Form& shown) {
        expectWhole(shown);
        shown.setModalResult(ui::mrCancel);
    });
    dialog.showModal();
    EXPECT_EQ(looked, (QStringList{QStringLiteral("TfrmServiceSyuruiSel"), QStringLiteral("TfrmSyuruiSeikyuRList"),
                                   QStringLiteral("TfrmZXMainC"), QStringLiteral("TfrmRyoyohiSel")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, ChargeByTypeLayout, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
