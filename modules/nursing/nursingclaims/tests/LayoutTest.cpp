// Every form and dialog of the nursing claims shown offscreen at the size it opens with,
// each page of each: no caption cut, no controls over each other or outside their window,
// and a title naming the screen.

#include "modules/nursing/nursingclaims/NursingClaimsForms.h"
#include "modules/nursing/nursingclaims/nursingclaimsD00.h"
#include "modules/nursing/nursingclaims/nursingclaimsD01.h"

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/tests/ClaimsFixture.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/tests/EditTestSupport.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace claimstest;

// Office code shared by the row SetUp inserts into 事業所マスタ and by the views and claims keyed to an
// office; they have to agree for the forms to find the office.
constexpr int kOffice = 10;

// What the forms show on purpose.
const std::vector<layoutcheck::Allowed> kAllowed = {};

// Runs each layout check on every test engine. A test fills the target and parameters a form
// expects, then look() shows the form and has it checked.
class LayoutTest : public zxtest::OnEngines<ClaimsHost> {
protected:
    void SetUp() override
    {
        ClaimsHost::SetUp();
        // The base SetUp returns normally even when it skips, so the skip has to be tested here
        // before the host is used.
        if (IsSkipped())
            return;
        runtime = std::make_unique<TZXModuleRuntime>(NursingClaimsForms());
        zxtest::SetModuleRuntime(runtime.get());
        runtime->SetFuncParam(&host.context());
        edits_testing::fillEraMaster(host);
        addRecipient(nursingtest::kRecipient, QStringLiteral("相川"), QStringLiteral("一"), QStringLiteral("ｱｲｶﾜ"),
                     QStringLiteral("ﾊｼﾞﾒ"));
        host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名, 他自区分) "
                                "values (%1, '4012345678', '青空事業所', '1')")
                     .arg(kOffice));
    }

    void TearDown() override
    {
        // The registered pointer is cleared before the runtime is destroyed, so nothing can reach
        // a dead runtime; the host goes last because the runtime was given its context.
        zxtest::SetModuleRuntime(nullptr);
        runtime.reset();
        ClaimsHost::TearDown();
    }

    // Shows the form modally on its data and looks at each of its pages.
    template <class Form>
    void look(TZXObject& data, TZXShowParam& param)
    {
        Form form;
        form.ZXTarget = &data;
        form.ZXShowParam = &param;
        bool shown = false;
        // Queued before showModal(), which does not return until the form has a modal result. The
        // queued action does the checking and then sets that result.
        modal.queueAction([&](ui::Form& window) {
            shown = true;
            const QStringList faults = layoutcheck::LayoutChecker().faults(window, kAllowed);
            EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
            window.setModalResult(ui::mrCancel);
        });
        form.showModal();
        // The checks live inside the queued action, so a form that never opened would otherwise
        // pass with no check made.
        EXPECT_TRUE(shown) << Form::staticMetaObject.className();
    }

    std::unique_ptr<TZXModuleRuntime> runtime;
    ui::ScriptedModalService modal;
    // Declared after modal, so it is built after the service it refers to and destroyed before it.
    ui::ScopedModalService modalScope{modal};
};

TEST_P(LayoutTest, TheTargetList)
{
    TZLRyoyohiSeikyuKanriView view;
    view.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202412));
    view.CJigyosyoID->SetNumber(kOffice);
    TZXShowParam param;
    look<TfrmSeikyuTaisyosyaList>(view, param);
}

TEST_P(LayoutTest, TheClaimEntryOfEachServiceMonthKind)
{
    // The pages change with the service month: before and after April 2018 and 2024.
    for (const int month : {201705, 201905, 202412}) {
        SCOPED_TRACE(month);
        TZLRyoyohiSeikyuKanri claim;
        // The claim month is the month after the service month, so service in 201705 is claimed in
        // 201706.
        keyOf(claim, rtl::addMonthsToKey(month, 1), kOffice, nursingtest::kRecipient, month);
        claim.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("相川 一"));
        claim.SeikyuKbn->SetNumber(1);
        claim.HokenSyurui1->SetText(QStringLiteral("1"));
        claim.HokenSyurui2->SetText(QStringLiteral("1"));
        claim.HonninKazokuKbn->SetText(QStringLiteral("1"));
        TZXShowParam param;
        param.ShowMode = 1;
        look<TfrmRyoyohiSeikyuEntry>(claim, param);
    }
}

TEST_P(LayoutTest, TheDetailLineDialog)
{
    TZLRyoyohiSeikyuKanri owner;
    owner.TaisyoNentuki->SetDate(monthOf(202412));
    TZLRyoyohiMeisai line;
    TZXShowParam param;
    // The date lies in the service month set on the owner, December 2024, so line and claim agree.
    param.ParamStrings = QStringList{QStringLiteral("2024/12/01")};
    param.ParamObjects = {&owner};
    look<TfrmRyoyohiMeisaientry>(line, param);
}

TEST_P(LayoutTest, TheAddingDialog)
{
    TZLRyoyohiSeikyuKanriView chosen;
    chosen.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202412));
    chosen.CJigyosyoID->SetNumber(kOffice);
    TZXShowParam param;
    look<TfrmAddMeisaisyo>(chosen, param);
}

INSTANTIATE_TEST_SUITE_P(Engines, LayoutTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
