// The module's application object: forms shown for the module's own use, with the
// application's state kept across them, and the one stay-on-top form.

#include "TestModules.h"

#include "framework/core/ZXDesignInf.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/host/ZXApplication.h"
#include "framework/host/ZXModuleRuntime.h"

#include <QEvent>
#include <QPointer>

namespace testmodules {
namespace {

// A screen that remembers the show parameter it was shown with.
class TfrmLocal : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmLocal(QWidget* parent = nullptr)
        : TfrmZXBase(parent)
    {
        ZXFormSet->SetZXFormTypes({});
    }
};

// Adds nothing but its own meta-object. The stay-on-top test needs a second class with the same
// behaviour to ask for another form on an unchanged target.
class TfrmOtherLocal : public TfrmLocal {
    Q_OBJECT
public:
    using TfrmLocal::TfrmLocal;
};

class ApplicationTest : public ModuleTest {
protected:
    // The runtime works on the test's context from here on. The destructor detaches it first,
    // while the runtime member still exists.
    ApplicationTest() { runtime.SetFuncParam(&context); }
    ~ApplicationTest() override { runtime.SetFuncParam(nullptr); }

    TZXModuleRuntime runtime{std::vector<TZXFormEntry>{ZXForm<TfrmLocal, TZXMemoDlgInf>(), ZXForm<TfrmOtherLocal>()}};
    // Refers into runtime, so it has to stay declared after it.
    TZXApplication& application = runtime.Application();
    TZXMemoDlgInf target;
};

TEST_F(ApplicationTest, ShowFormModeShowsWithANewParameterAndKeepsTheApplicationsState)
{
    QWidget window;
    runtime.App().setHandle(&window);
    QEvent* lastSeen = nullptr;
    // The registration lives to the end of the test, so this hook is still installed when an event
    // is sent after the form has closed.
    const ui::MessageHookRegistration hook = runtime.App().installMessageHook([&](QObject*, QEvent* event) {
        lastSeen = event;
        return false;
    });
    quint8 modeSeen = 0;
    TZXObject* targetSeen = nullptr;
    // Queued before ShowFormMode, because the action runs while that call shows the form. The
    // values are copied out here since the form is looked at in no other place.
    modal.queueAction([&](ui::Form& form) {
        auto& local = static_cast<TfrmLocal&>(form);
        modeSeen = local.ZXShowParam->ShowMode;
        targetSeen = local.ZXTarget;
        runtime.App().setHandle(nullptr); // a screen may change it while it runs
        form.setModalResult(ui::mrOk);
    });
    EXPECT_EQ(application.ShowFormMode(&TfrmLocal::staticMetaObject, &target, smViewOnly), ui::mrOk);
    EXPECT_EQ(modeSeen, smViewOnly);
    EXPECT_EQ(targetSeen, &target);
    EXPECT_EQ(runtime.App().handle(), &window);
    // The form's own hook went with the form: the hook installed before takes the events again.
    QEvent event(QEvent::MouseMove);
    runtime.App().runMessageHook(&window, &event);
    EXPECT_EQ(lastSeen, &event);
    runtime.App().setHandle(nullptr);
}

TEST_F(ApplicationTest, RunWithoutClassesShowsNothing)
{
    // The form class is given but the data class is empty, and Run then has nothing to show.
    application.SetFormClass(&TfrmLocal::staticMetaObject, TZXDataClass());
    application.Run();
    EXPECT_TRUE(modal.shownForms().empty());
}

TEST_F(ApplicationTest, RunShowsTheFormForANewObjectKeyedFromTheContext)
{
    context.stModulePath = QStringLiteral("/modules/ZXLocal.so");
    QString recipient;
    modal.queueAction([&](ui::Form& form) {
        auto& local = static_cast<TfrmLocal&>(form);
        recipient = static_cast<TZXBasic*>(local.ZXTarget)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D();
        form.setModalResult(ui::mrCancel);
    });
    application.SetFormClass(&TfrmLocal::staticMetaObject, TZXDataClass::Of<TZXMemoDlgInf>());
    // Run returns once the queued action has set a modal result, so the recipient read from the
    // form's key is there to compare.
    application.Run();
    EXPECT_EQ(recipient, QStringLiteral("R0001"));
    EXPECT_EQ(application.ModulePath(), QStringLiteral("/modules/ZXLocal.so"));
}

TEST_F(ApplicationTest, TheSameStayOnTopFormIsShownAgainAndAnotherReplacesIt)
{
    auto given = std::make_unique<TZXShowParam>();
    // The parameter is moved into the application below. This plain pointer is read only while the
    // first form is still the one shown.
    TZXShowParam* givenParam = given.get();
    // A QPointer turns null when its form is deleted, which is how the replacements further down
    // are seen to free the old form.
    QPointer<ui::Form> first = application.ShowStayOnTopForm(&TfrmLocal::staticMetaObject, &target, std::move(given));
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(givenParam->ShowMode, smExisting);
    EXPECT_TRUE(givenParam->StayOnTop);

    first->hide();
    // The same class and the same target: the hidden form comes back and the call returns null, as
    // no new form was made.
    EXPECT_EQ(application.ShowStayOnTopForm(&TfrmLocal::staticMetaObject, &target, nullptr), nullptr);
    EXPECT_TRUE(first->isVisible()); // shown again
    EXPECT_EQ(application.StayOnTopForm(), first.data());

    TZXMemoDlgInf otherTarget;
    // The class is unchanged and the target differs, which is enough for a new form. The next call
    // keeps this target and changes the class, so each half of the comparison is tested alone.
    QPointer<ui::Form> second = application.ShowStayOnTopForm(&TfrmLocal::staticMetaObject, &otherTarget, nullptr);
    EXPECT_TRUE(first.isNull()); // the old one was freed
    ASSERT_FALSE(second.isNull());
    QPointer<ui::Form> third = application.ShowStayOnTopForm(&TfrmOtherLocal::staticMetaObject, &otherTarget, nullptr);
    EXPECT_TRUE(second.isNull());
    ASSERT_FALSE(third.isNull());
    application.FreeStayOnTopForm();
    EXPECT_TRUE(third.isNull());
    EXPECT_EQ(application.StayOnTopForm(), nullptr);
}

} // namespace
} // namespace testmodules

#include "ApplicationTest.moc"
