// The charge totals' menu screen as a person meets it on the closing month of each engine,
// at the size it opens with, on the charge basis and on the category basis (which shows its
// own controls): no caption cut, no controls over each other or outside the window, and a
// title naming the screen.

#include "modules/billing/chargetotals/PrintMenu.h"
#include "modules/billing/chargetotals/tests/ReportFixture.h"

#include "framework/forms/ZXComponentSetting.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "platform/ui/ScriptedModalService.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using namespace chargetest;

// What the screen shows on purpose.
const std::vector<layoutcheck::Allowed> kAllowed = {};

class TotalsLayout : public zxtest::OnEngines<ReportFixture> {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        if (IsSkipped())
            return;
        world->seedStandardMonth();
        host.run(QStringLiteral("insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月) "
                                "values (%1, %2, %3, 201904)")
                     .arg(kGroupNO)
                     .arg(kOffice)
                     .arg(kResource));
        // The screen's first run: nothing kept from an earlier one.
        for (const char* control : {"cboNarabiJyun", "cboSyuturyokuHouhou", "cboRyokinType", "cmbCategory",
                                    "cboHokenNaiGaiSplit", "cboReportType", "cboMeisaiSyokei", "chkTeikyoTukiSyokei"})
            ZXSysIniWriteString(QStringLiteral("ComponentSet"), QStringLiteral("chargetotals.frmZXMain1.") + QLatin1String(control),
                                QString());
    }

    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(TotalsLayout, TheMenuOfEachBasisIsLaidOutWhole)
{
    TfrmZXMain1 form;
    form.SetCsvFolder(folder.path());
    form.SetWorkBase(folder.path());
    TZXShowParam param;
    param.ParamStrings = {QString::number(kGroupNO), QStringLiteral("2020/04/01")};
    form.ZXShowParam = &param;
    bool shown = false;
    modal.queueAction([&](ui::Form& window) {
        shown = true;
        const auto expectWhole = [&](const char* basis) {
            EXPECT_TRUE(window.isVisible());
            const QStringList faults = layoutcheck::LayoutChecker().faults(window, kAllowed);
            EXPECT_TRUE(faults.isEmpty()) << basis << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
        };
        expectWhole("the charge basis");
        form.cboRyokinType->setCurrentIndex(1);
        for (int index = 0; index < form.cmbCategory->count(); ++index) {
            form.cmbCategory->setCurrentIndex(index);
            expectWhole(qPrintable(QStringLiteral("the category ") + form.cmbCategory->currentText()));
        }
        form.btnClose->click();
    });
    form.showModal();
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Engines, TotalsLayout, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
