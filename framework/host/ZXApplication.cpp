/*
 * Creates the module's forms through the runtime, binds each to its data object and show
 * parameter, and shows it modally or as the one stay-on-top form. Forms hold plain pointers to
 * target and parameter, so much of the order here serves to destroy a form before what it points
 * to. Run is the entry path and needs SetFormClass first; ShowFormMode goes through ShowForm.
 */
#include "framework/host/ZXApplication.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/core/FuncParam.h"
#include "framework/host/ZXModuleRuntime.h"

#include "platform/ui/Form.h"

namespace {

// Keeps the module application's window handle across a modal showing, and runs
// the grid drawing fix afterwards. (The message hook needs no keeping: the form's
// hook ends with the form.)
class ApplicationStateKeeper {
public:
    explicit ApplicationStateKeeper(ui::Application& AApplication)
        : FApplication(AApplication)
        , FHandle(AApplication.handle())
    {
    }
    ~ApplicationStateKeeper()
    {
        // Puts back the handle read at construction, whatever the showing has set in between.
        FApplication.setHandle(FHandle);
        ZXR().ZXBugfixedGridDrawCell();
    }
    ApplicationStateKeeper(const ApplicationStateKeeper&) = delete;
    ApplicationStateKeeper& operator=(const ApplicationStateKeeper&) = delete;

private:
    ui::Application& FApplication;
    QWidget* FHandle;
};

// Hands over plain pointers without ownership, so both objects must outlive the form. A form not
// derived from TfrmZXBase is left unbound.
void Bind(ui::Form& AForm, TZXObject* ATarget, TZXShowParam* AShowParam)
{
    if (auto* base = qobject_cast<TfrmZXBase*>(&AForm)) {
        base->ZXTarget = ATarget;
        base->ZXShowParam = AShowParam;
    }
}

} // namespace

TZXApplication::TZXApplication(TZXModuleRuntime& ARuntime)
    : FRuntime(ARuntime)
{
}

TZXApplication::~TZXApplication()
{
    // Implicit member destruction would free FStayOnTopParam first, because it is declared last,
    // while the form still points to it.
    FreeStayOnTopForm();
}

void TZXApplication::SetFormClass(const QMetaObject* AFormClass, const TZXDataClass& ADataClass)
{
    FFormClass = AFormClass;
    FDataClass = ADataClass;
}

void TZXApplication::Run()
{
    if (FFormClass == nullptr || !FDataClass)
        return;
    FRuntime.OpenHostSession();
    TFuncParam* context = FRuntime.FuncParam();
    std::unique_ptr<TZXData> data = FDataClass.Create(nullptr);
    FModulePath = context != nullptr ? context->stModulePath : QString();
    // The class check guards the static_cast; data of another class gets no key from the context.
    if (context != nullptr && zx::isClassType(data.get(), u"TZXBasic"))
        context->SetShowParam(static_cast<TZXBasic*>(data.get())->ZXOpenKey());

    std::unique_ptr<ui::Form> form = FRuntime.CreateForm(FFormClass);
    if (form != nullptr) {
        FRuntime.CloseQuickView();
        auto showParam = std::make_unique<TZXShowParam>();
        showParam->ShowMode = smClearLoad;
        showParam->ParamValue = 0;
        Bind(*form, data.get(), showParam.get());
        form->showModal();
        // The form must go before showParam, which is declared later and would otherwise be
        // destroyed first at the end of this block, and before data below.
        form.reset();
    }
    data.reset();
    FRuntime.ReleaseHostWindow();
}

int TZXApplication::ShowForm(const QMetaObject* AFormClass, TZXObject* ATarget, TZXShowParam* AShowParam)
{
    // Declared before the form, so it is destroyed after it: the handle is restored once the form
    // is gone, also when no form could be created.
    ApplicationStateKeeper keeper(FRuntime.App());
    std::unique_ptr<ui::Form> form = FRuntime.CreateForm(AFormClass);
    if (form == nullptr)
        return ui::mrCancel;
    Bind(*form, ATarget, AShowParam);
    FRuntime.CloseQuickView();
    return form->showModal();
}

int TZXApplication::ShowFormMode(const QMetaObject* AFormClass, TZXObject* ATarget, quint8 AShowMode)
{
    // A local is enough, as ShowForm returns only after its form has been destroyed.
    TZXShowParam showParam;
    showParam.ShowMode = AShowMode;
    return ShowForm(AFormClass, ATarget, &showParam);
}

ui::Form* TZXApplication::ShowStayOnTopForm(const QMetaObject* AFormClass, TZXObject* ATarget,
                                            std::unique_ptr<TZXShowParam> AShowParam)
{
    if (FStayOnTopForm != nullptr) {
        auto* base = qobject_cast<TfrmZXBase*>(FStayOnTopForm.get());
        const bool sameClass = AFormClass != nullptr
            && QString::fromLatin1(FStayOnTopForm->metaObject()->className())
                       .compare(QString::fromLatin1(AFormClass->className()), Qt::CaseInsensitive) == 0;
        // A form not derived from TfrmZXBase counts as showing a null target, so it is reused only
        // for a null ATarget.
        const TZXObject* shownTarget = base != nullptr ? base->ZXTarget : nullptr;
        if (sameClass && shownTarget == ATarget) {
            FStayOnTopForm->show();
            FStayOnTopForm->raise();
            // Null is also the result when creation fails, so it does not tell whether a form is
            // open; StayOnTopForm does. A show parameter passed in is freed unused here.
            return nullptr;
        }
        // The old form goes before the new one is created, so a failed creation leaves no
        // stay-on-top form.
        FreeStayOnTopForm();
    }
    std::unique_ptr<ui::Form> form = FRuntime.CreateForm(AFormClass);
    if (form == nullptr)
        return nullptr;
    std::unique_ptr<TZXShowParam> showParam = AShowParam != nullptr ? std::move(AShowParam)
                                                                    : std::make_unique<TZXShowParam>();
    // Mode and stay-on-top flag are overwritten even in a parameter supplied by the caller.
    showParam->ShowMode = smExisting;
    showParam->StayOnTop = true;
    Bind(*form, ATarget, showParam.get());
    form->setWindowFlags(form->windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    form->show();
    FStayOnTopParam = std::move(showParam);
    FStayOnTopForm = std::move(form);
    return FStayOnTopForm.get();
}

void TZXApplication::FreeStayOnTopForm()
{
    // Form first, since it still points to the parameter.
    FStayOnTopForm.reset();
    FStayOnTopParam.reset();
}

ui::Form* TZXApplication::StayOnTopForm() const
{
    return FStayOnTopForm.get();
}
