#include "framework/host/ZXLoadProgram.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/core/FuncParam.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/ui/Form.h"

#include <QCoreApplication>

namespace {

// Optional: lets a module prepare itself with the host context before its form exists.
using ZXFormPrepareFn = void(TFuncParam* AFuncParam);
constexpr char kZXFormPrepare[] = "ZXFormPrepare";

int numberOf(const TZXNumber* number)
{
    return number->IsNull() ? 0 : number->Number();
}

void assignWhenSet(TZXNumber& ATarget, const TZXNumber& AValue)
{
    if (!AValue.IsNull())
        ATarget.Assign(&AValue);
}

} // namespace

TZXLoadProgram::TZXLoadProgram(TTessivaneAppEx& AOwner, TZXUserMenuItem& AItem, TZXShowParam* ACallerParam,
                               const QString& AModulePath)
    : FOwner(AOwner)
    , FItem(AItem)
    , FCallerParam(ACallerParam)
    , FOwnParam(std::make_unique<TZXShowParam>())
    , FModulePath(AModulePath)
{
    FOwner.AddLoadProgram(this);
}

TZXLoadProgram::~TZXLoadProgram()
{
    FOwner.RemoveLoadProgram(this);
    DestroyForm();
    FreeModule();
}

int TZXLoadProgram::UnyoGroupID() const { return numberOf(FItem.UnyoGroupID()); }
int TZXLoadProgram::UnyoProjectID() const { return numberOf(FItem.UnyoProjectID()); }
int TZXLoadProgram::UnyoGyomuID() const { return numberOf(FItem.UnyoGyomuID()); }
int TZXLoadProgram::UnyoTypeID() const { return numberOf(FItem.V_UnyoTypeID()); }
int TZXLoadProgram::ProgramID() const { return numberOf(FItem.V_ProgramID()); }

bool TZXLoadProgram::LoadModule()
{
    const bool loaded = FLibrary.load(FModulePath);
    QCoreApplication::processEvents();
    if (!loaded)
        FState = lpNotLoaded;
    return loaded;
}

bool TZXLoadProgram::CreateForm(TFuncParam* AContext)
{
    if (!FLibrary.isLoaded())
        return false;
    if (auto* prepare = FLibrary.resolveFunction<ZXFormPrepareFn>(kZXFormPrepare))
        prepare(AContext);
    auto* getFormClass = FLibrary.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    if (getFormClass != nullptr)
        getFormClass(numberOf(FItem.V_FormID()), &FFormClass, &FDataClass);
    auto* create = FLibrary.resolveFunction<zxexports::ZXFormCreateFn>(zxexports::kZXFormCreate);
    FOwnParam->FuncParam = AContext;
    if (getFormClass != nullptr && create != nullptr && FFormClass != nullptr)
        FForm = create(AContext, FFormClass);
    FState = getFormClass != nullptr && create != nullptr ? lpFormReady : lpNoEntries;
    QCoreApplication::processEvents();
    return FState == lpFormReady;
}

void TZXLoadProgram::ShowForm(TShowMode AMode, QWidget* AParent)
{
    if (FForm == nullptr)
        return;
    TZXShowParam& param = *FOwnParam;
    param.FormClass = FFormClass;
    param.DataClass = FDataClass;
    param.ParamValue = FCallerParam != nullptr ? FCallerParam->ParamValue : numberOf(FItem.V_ParamNO());
    if (FCallerParam != nullptr) {
        param.ParamStrings = FCallerParam->ParamStrings;
        param.ParamObjects = FCallerParam->ParamObjects;
        param.ShowMode = FCallerParam->ShowMode;
    }
    TZXOpenKey& key = *param.OpenKey();
    // The record the caller opens the program for; the program's own values follow.
    if (FCallerParam != nullptr) {
        key.Assign(FCallerParam->OpenKey());
    } else {
        // Without a calling form the program opens for the application's current
        // record: the screen that started it set the recipient and the event there.
        const TZXOpenKey& current = *FOwner.ZXOpenKey();
        key.ZXRiyosyaID()->Assign(current.ZXRiyosyaID());
        key.ZXEventDate()->Assign(current.ZXEventDate());
        key.ZXEventID()->Assign(current.ZXEventID());
    }
    if (const TZXUser* user = FOwner.User()) {
        key.ZXUserID()->Assign(user->UserID());
        key.ZXSyokuinID()->Assign(user->SyokuinID());
    }
    key.ZXUnyoTypeID()->Assign(FItem.V_UnyoTypeID());
    key.ZXProgramID()->Assign(FItem.V_ProgramID());
    key.ZXUnyoGroupID()->Assign(FItem.UnyoGroupID());
    key.ZXUnyoProjectID()->Assign(FItem.UnyoProjectID());
    key.ZXUnyoGyomuID()->Assign(FItem.UnyoGyomuID());
    // What the item knows of the program's subject, time span and history; an item
    // that knows nothing of one leaves what the caller or the application gave.
    assignWhenSet(*key.ZXSubjectID(), *FItem.V_SubjectID());
    assignWhenSet(*key.ZXTimeSpanID(), *FItem.V_TimeSpanID());
    assignWhenSet(*key.ZXRirekiNO(), *FItem.V_RirekiNO());

    if (auto* base = qobject_cast<TfrmZXBase*>(FForm)) {
        base->ZXShowParam = &param;
        if (FDataClass) {
            FData = FDataClass.Create(nullptr);
            base->ZXTarget = FData.get();
            if (base->IsBasicTarget())
                static_cast<TZXBasic*>(FData.get())->ZXOpenKey()->Assign(&key);
        }
    }
    switch (AMode) {
    case smEmbed:
        FForm->setParent(AParent);
        FForm->setWindowFlags(Qt::Widget);
        FForm->setAutoFillBackground(true);
        {
            QPalette palette = FForm->palette();
            palette.setColor(QPalette::Window, QColor(0xF0, 0xF8, 0xFF));
            FForm->setPalette(palette);
        }
        FForm->move(0, 0);
        break;
    case smModal:
        FForm->showModal();
        break;
    case smModeless:
        FForm->show();
        break;
    }
}

void TZXLoadProgram::DestroyForm()
{
    if (FState != lpFormReady || FForm == nullptr) {
        FData.reset();
        return;
    }
    FState = lpIdle;
    if (auto* base = qobject_cast<TfrmZXBase*>(FForm)) {
        base->ZXTarget = nullptr;
        base->ZXShowParam = nullptr;
    }
    FData.reset();
    ui::Form* form = FForm;
    FForm = nullptr;
    if (auto* destroy = FLibrary.resolveFunction<zxexports::ZXFormDestroyFn>(zxexports::kZXFormDestroy))
        destroy(form);
}

void TZXLoadProgram::FreeModule()
{
    FLibrary.unload();
}
