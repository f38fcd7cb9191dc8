// How the menu object starts programs: a registry program's form inside a container
// form, or a whole module through its entry point with the hand-off record written
// first.

#include "framework/system/TessivaneAppEx.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/host/FuncParam.h"
#include "framework/system/ZXContenaForm.h"
#include "framework/system/ZXHandOff.h"
#include "framework/system/ZXLoadProgram.h"
#include "framework/system/ZXSystemCtrl.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUpdateCtrl.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/os/SharedLibrary.h"
#include "platform/ui/Application.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>

namespace {

// Puts the context's module path back when the run ends, however it ends.
class ModulePathRestore {
public:
    // Both the context's path and the string it points to, when there is one, are switched; a null
    // context makes the object do nothing. Runs may nest: each object holds the path found at its
    // own start, so they unwind in reverse order.
    ModulePathRestore(TFuncParam* AContext, const QString& APath)
        : FContext(AContext)
    {
        if (FContext == nullptr)
            return;
        FSaved = FContext->stModulePath;
        FContext->stModulePath = APath;
        if (FContext->pModulePathRef != nullptr)
            *FContext->pModulePathRef = APath;
    }
    ~ModulePathRestore()
    {
        if (FContext == nullptr)
            return;
        FContext->stModulePath = FSaved;
        if (FContext->pModulePathRef != nullptr)
            *FContext->pModulePathRef = FSaved;
    }
    ModulePathRestore(const ModulePathRestore&) = delete;
    ModulePathRestore& operator=(const ModulePathRestore&) = delete;

private:
    TFuncParam* FContext;
    QString FSaved;
};

// Takes the program's form out of its container when the showing ends.
class FormTakeOut {
public:
    explicit FormTakeOut(TZXLoadProgram& AEntry)
        : FEntry(AEntry)
    {
    }
    ~FormTakeOut()
    {
        ui::Form* form = FEntry.Form();
        if (form == nullptr)
            return;
        // The form is hidden and pending messages are processed while it still has its parent.
        // Cutting the parent then keeps the container, which in Qt deletes its children, from
        // deleting a form the module must destroy.
        form->hide();
        ui::Application::processMessages();
        form->setParent(nullptr);
    }
    FormTakeOut(const FormTakeOut&) = delete;
    FormTakeOut& operator=(const FormTakeOut&) = delete;

private:
    TZXLoadProgram& FEntry;
};

// Root C:/app, folder sub and file x.dll give C:/app/sub/x.dll; an empty folder gives
// C:/app/x.dll, and an empty root leaves the path relative.
QString joinPath(const QString& root, const QString& folder, const QString& file)
{
    QString path = root;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    if (!folder.isEmpty())
        path += folder + QLatin1Char('/');
    return path + file;
}

void writeAccessLog(TZXSecurityCtrl* security, const TZXUser* user, int group, int project, int task)
{
    if (security == nullptr)
        return;
    // The row belongs to the security control, so its fields are set or cleared here rather than
    // taken as blank. Without a user the ID is 0.
    TZXAccessLog& log = *security->CurrentLog();
    log.LogKind = 1;
    log.OperationKind = okAccess;
    log.UserID()->SetNumber(user != nullptr && !user->UserID()->IsNull() ? user->UserID()->Number() : 0);
    log.UnyoGroupID()->SetNumber(group);
    log.UnyoProjectID()->SetNumber(project);
    log.UnyoGyomuID()->SetNumber(task);
    log.Note()->Clear();
    security->WriteLog();
}

} // namespace

QString TTessivaneAppEx::ModuleRootPath()
{
    return gFuncParam != nullptr ? gFuncParam->stProgramDir : QString();
}

void TTessivaneAppEx::AdjustFormSize(QWidget* AForm)
{
    if (AForm == nullptr)
        return;
    const QScreen* screen = AForm->screen() != nullptr ? AForm->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    // Equal minimum and maximum sizes mark a form of fixed size, which is moved but not resized.
    const bool sizeable = AForm->minimumSize() != AForm->maximumSize();
    if (sizeable)
        AForm->resize(qMin(AForm->width(), area.width()), qMin(AForm->height(), area.height()));
    // Centres the form in the area left free by task bars: 800 wide in 1920 gives a left offset of
    // 560. A fixed form wider than the area gets a negative offset, 2000 giving -40, and overhangs
    // both sides alike.
    AForm->move(area.left() + (area.width() - AForm->width()) / 2, area.top() + (area.height() - AForm->height()) / 2);
}

// Goes from the item's group and project to the project, from its task to the program ID, and from
// the project's type and that ID to the registry entry. The item is changed only after all lookups
// have succeeded, so false leaves it as it was.
bool TTessivaneAppEx::FillProgramOf(TZXUserMenuItem& AItem)
{
    if (AItem.UnyoGroupID()->IsNull() || AItem.UnyoProjectID()->IsNull() || AItem.UnyoGyomuID()->IsNull())
        return false;
    const TZXUnyoProject* project =
        UnyoGroupCtrl()->FindUnyoProject(AItem.UnyoGroupID()->Number(), AItem.UnyoProjectID()->Number());
    if (project == nullptr)
        return false;
    const TZXUnyoGyomu* task = project->FindUnyoGyomu(AItem.UnyoGyomuID()->Number());
    if (task == nullptr || task->ProgramID()->IsNull() || project->UnyoTypeID()->IsNull())
        return false;
    const TZXProgram* program =
        UnyoTypeCtrl()->FindProgram(project->UnyoTypeID()->Number(), task->ProgramID()->Number());
    if (program == nullptr)
        return false;
    if (AItem.MenuItemName()->IsNull())
        AItem.MenuItemName()->Assign(program->ProgramName());
    AItem.V_UnyoTypeID()->SetNumber(project->UnyoTypeID()->Number());
    AItem.V_ProgramID()->SetNumber(program->ProgramID()->Number());
    AItem.V_ProgramType()->Assign(program->ProgramType());
    AItem.V_FormID()->Assign(program->FormID());
    AItem.V_ParamNO()->Assign(program->ParamNO());
    AItem.V_ModuleFoulderName()->Assign(program->ModuleFoulderName());
    AItem.V_ModuleFileName()->Assign(program->ModuleFileName());
    return true;
}

// The arguments come as group, task, project, not in the group, project, task order used elsewhere
// here. A temporary item carries them through FillProgramOf; a task without a program ends like a
// refused one, with mrCancel.
int TTessivaneAppEx::RunUnyoProgram(TZXShowParam* ACallerParam, int AUnyoGroupID, int AUnyoGyomuID,
                                    int AUnyoProjectID)
{
    TZXUserMenuItem item;
    item.UnyoGroupID()->SetNumber(AUnyoGroupID);
    item.UnyoProjectID()->SetNumber(AUnyoProjectID);
    item.UnyoGyomuID()->SetNumber(AUnyoGyomuID);
    item.MenuType()->SetNumber(mtTask);
    if (!FillProgramOf(item))
        return ui::mrCancel;
    return RunMenuItem(ACallerParam, &item);
}

// Expects the item's V_ fields to be filled, as FillProgramOf does, since the module path is built
// from them. The form comes from the module, is shown modally in a container, taken out again and
// destroyed before the module goes.
int TTessivaneAppEx::RunMenuItem(TZXShowParam* ACallerParam, TZXUserMenuItem* AMenuItem)
{
    if (AMenuItem == nullptr)
        return ui::mrCancel;
    const int group = AMenuItem->UnyoGroupID()->Number();
    const int project = AMenuItem->UnyoProjectID()->Number();
    const int task = AMenuItem->UnyoGyomuID()->Number();
    if (!CheckAccessRight(okAccess, group, project, task))
        return ui::mrCancel;

    TFuncParam* context = gFuncParam;
    TZXLoadProgram entry(*this, *AMenuItem, ACallerParam,
                         joinPath(ModuleRootPath(), AMenuItem->V_ModuleFoulderName()->Text(),
                                  AMenuItem->V_ModuleFileName()->Text()));
    // A failed load does not end the run: the log row is written and the container shown all the
    // same, so entry.Form() has to be tested for null from here on.
    if (entry.LoadModule())
        entry.CreateForm(context);
    writeAccessLog(SecurityCtrl(), User(), group, project, task);

    int result = ui::mrCancel;
    {
        TfrmContenaForm container(entry);
        // The form is the module's: it leaves the container before the container
        // goes, however the showing ends, and the module destroys it.
        const FormTakeOut takeOut(entry);
        if (auto* base = qobject_cast<TfrmZXBase*>(entry.Form()); base != nullptr && base->ZXFormSet->OnSetFormMenu)
            base->ZXFormSet->OnSetFormMenu(container.rscFormMenu);
        const bool formMenu = container.rscFormMenu->BuildMenu() && !container.rscFormMenu->Menu()->actions().isEmpty();
        container.pnlFormMenu->setVisible(formMenu);
        container.pnlTitle->setVisible(formMenu);
        if (formMenu)
            container.lblTitle->setText(AMenuItem->MenuItemName()->Text());
        container.setCaption(AMenuItem->MenuItemName()->Text());
        if (const ui::Form* form = entry.Form())
            container.resize(form->size());

        // Declared last, so the old path is back before the form is taken out and the container
        // destroyed.
        const ModulePathRestore path(context, AMenuItem->V_ModuleFileName()->Text());
        CloseQuickView();
        result = container.showModal();

        // Results for the caller: the strings replace its ParamStrings2, while the objects are
        // added behind those it already has.
        if (ACallerParam != nullptr) {
            ACallerParam->ParamStrings2 = entry.OwnShowParam()->ParamStrings2;
            ACallerParam->ParamObjects2.insert(ACallerParam->ParamObjects2.end(),
                                               entry.OwnShowParam()->ParamObjects2.begin(),
                                               entry.OwnShowParam()->ParamObjects2.end());
        }
    }
    // The form's code lives in the module, so the form has to be destroyed before the module is
    // unloaded.
    entry.DestroyForm();
    entry.FreeModule();
    return result;
}

// False means the entry point was not called: no context, no module or no such function. True says
// only that it was, as its own result is not passed on.
bool TTessivaneAppEx::RunProgram(const QString& AModulePath, const QString& ACaption, const QString& AEntryPoint,
                                 const TZXHandOffSource& AHandOff)
{
    TFuncParam* context = gFuncParam;
    if (context == nullptr)
        return false;
    const QString handOffFile = zx::makeHandOffFile(*context, AHandOff);
    os::SharedLibrary module(AModulePath);
    using EntryFn = bool(TFuncParam*);
    auto* entry = module.isLoaded() ? module.resolveFunction<EntryFn>(AEntryPoint.toLatin1().constData()) : nullptr;
    if (entry == nullptr)
        return false;

    FUpdateCtrl->CheckMasterUpdate(*context);
    // The caller's title and hand-off key are kept and put back afterwards, so a start from within
    // another program returns to that program's values.
    const QString savedTitle = context->stSavedTitle;
    const QString savedHandOff = context->stHandOffKey;
    context->stSavedTitle = ACaption;
    context->RestoreCurrentText();
    context->stHandOffKey = handOffFile;
    {
        const ModulePathRestore path(context, AModulePath);
        entry(context);
        gFuncParam = context;
        context->ZXCloseDB();
    }
    module.unload();
    context->stHandOffKey = savedHandOff;
    context->stSavedTitle = savedTitle;
    context->RestoreCurrentText();
    if (!handOffFile.isEmpty()) {
        // Clears all ZX_*.tmp files in that folder, not just the one made above, so no file that
        // must outlive the run may carry such a name there.
        const QFileInfo handOff(handOffFile);
        QDir folder = handOff.absoluteDir();
        for (const QString& name : folder.entryList({QStringLiteral("ZX_*.tmp")}, QDir::Files))
            folder.remove(name);
    }
    return true;
}
