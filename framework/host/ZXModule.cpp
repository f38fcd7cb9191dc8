#include "framework/host/ZXModule.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/FuncParam.h"
#include "framework/host/ZXApplication.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/ZXModuleRuntime.h"

#include "platform/ui/Form.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QFileInfo>

namespace {

// The stay-on-top form of the calling module gives way to the called module's
// screens while they are shown, and comes back on top afterwards.
class StayOnTopPause {
public:
    explicit StayOnTopPause(ui::Form* AForm)
        : FForm(AForm)
    {
        SetOnTop(false);
    }
    ~StayOnTopPause() { SetOnTop(true); }
    StayOnTopPause(const StayOnTopPause&) = delete;
    StayOnTopPause& operator=(const StayOnTopPause&) = delete;

private:
    void SetOnTop(bool AOn)
    {
        if (FForm == nullptr)
            return;
        const bool visible = FForm->isVisible();
        FForm->setWindowFlag(Qt::WindowStaysOnTopHint, AOn);
        if (visible)
            FForm->show();
    }
    ui::Form* FForm;
};

} // namespace

TZXLoadModuleInfo::TZXLoadModuleInfo()
    : FShowParam(std::make_unique<TZXShowParam>())
{
}

TZXLoadModuleInfo::~TZXLoadModuleInfo() = default;

TZXModule::TZXModule(TZXModuleRuntime& ARuntime)
    : FRuntime(ARuntime)
{
}

TZXModule::~TZXModule()
{
    while (IsActive())
        UnloadModule();
}

QString TZXModule::ResolveModuleFile(const QString& AName) const
{
    for (const QString& entry : ModuleFiles) {
        const QFileInfo file(entry);
        if (file.fileName().compare(AName, Qt::CaseInsensitive) == 0)
            return entry;
        if (file.completeBaseName().compare(AName, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return AName;
}

bool TZXModule::LoadModule(const QString& AName)
{
    const bool hasFolder = AName.contains(QLatin1Char('/')) || AName.contains(QLatin1Char('\\'));
    const QString path = hasFolder ? AName : ResolveModuleFile(AName);
    auto info = std::make_unique<TZXLoadModuleInfo>();
    if (!info->Handle.load(path))
        return false;
    TFuncParam* context = FRuntime.FuncParam();
    info->ShowParam()->FuncParam = context;
    info->Active = true;
    info->SavedModulePath = context != nullptr ? context->stModulePath : QString();
    FLoadedModules.push_back(std::move(info));
    if (context != nullptr)
        context->stModulePath = path;
    return true;
}

int TZXModule::ShowForm(int AFormIndex, int AValue, const TZXOpenKey* AKey)
{
    TZXLoadModuleInfo* current = LastModule();
    if (current == nullptr || !current->Active || current->ShowParam() == nullptr)
        return ui::mrCancel;
    TZXShowParam& showParam = *current->ShowParam();
    TZXDataClass dataClass;
    const QMetaObject* formClass = nullptr;
    GetFormClass(AFormIndex, &formClass, &dataClass);
    showParam.FormClass = formClass;
    showParam.DataClass = dataClass;
    if (AKey != nullptr)
        showParam.OpenKey()->Assign(AKey);
    showParam.ParamValue = AValue;

    ui::Application& application = FRuntime.App();
    QWidget* const handle = application.handle();

    int result = ui::mrCancel;
    if (auto* show = current->Handle.resolveFunction<zxexports::ZXFormShowFn>(zxexports::kZXFormShow)) {
        StayOnTopPause pause(FRuntime.Application().StayOnTopForm());
        result = show(&showParam);
    }
    TFuncParam* context = FRuntime.FuncParam();
    if (context != nullptr && context->clMasterLoader != nullptr && context->clMasterLoader->Changed)
        context->ReloadMasterInfo(context->clQuery4, context->clQuery5);

    application.setHandle(handle);
    ZXR().ZXBugfixedGridDrawCell();
    return result;
}

void TZXModule::UnloadModule()
{
    TZXLoadModuleInfo* current = LastModule();
    if (current == nullptr || !current->Active)
        return;
    TFuncParam* context = FRuntime.FuncParam();
    zxcommon::pSetApplication(&FRuntime.App(), context != nullptr ? context->clActiveScreen : nullptr);
    current->Handle.unload();
    current->Active = false;
    if (context != nullptr)
        context->stModulePath = current->SavedModulePath;
    FLoadedModules.pop_back();
}

TZXShowParam* TZXModule::GetShowParam() const
{
    TZXLoadModuleInfo* current = LastModule();
    return current != nullptr ? current->ShowParam() : nullptr;
}

void TZXModule::AddParamObject(TObject* AObject)
{
    if (IsActive())
        LastModule()->ShowParam()->ParamObjects.push_back(AObject);
}

void TZXModule::AddParamString(const QString& AText)
{
    if (IsActive())
        LastModule()->ShowParam()->ParamStrings.append(AText);
}

void TZXModule::GetFormClass(int AFormIndex, const QMetaObject** AFormClass, TZXDataClass* ADataClass) const
{
    if (!IsActive())
        return;
    *AFormClass = nullptr;
    *ADataClass = TZXDataClass();
    if (auto* formClass = LastModule()->Handle.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass))
        formClass(AFormIndex, AFormClass, ADataClass);
}

void TZXModule::LoadModuleList()
{
    ModuleFiles.clear();
    if (TFuncParam* context = FRuntime.FuncParam())
        ModuleFiles = context->clModuleFiles;
}

TZXLoadModuleInfo* TZXModule::LastModule() const
{
    return FLoadedModules.empty() ? nullptr : FLoadedModules.back().get();
}

bool TZXModule::IsActive() const
{
    const TZXLoadModuleInfo* last = LastModule();
    return last != nullptr && last->Active;
}
