// How the menu object starts programs: a registry program's form inside a container
// form, or a whole module through its entry point with the hand-off record written
// first.

#include "framework/system/TessivaneAppEx.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/core/FuncParam.h"
#include "framework/host/ZXContenaForm.h"
#include "framework/system/ZXHandOff.h"
#include "framework/host/ZXLoadProgram.h"
#include "framework/system/ZXProgramExports.h"
#include "framework/system/ZXProgramInstall.h"
#include "framework/system/ZXProgramStartSupport.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUpdateCtrl.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/db/Query.h"
#include "platform/os/ContainedPath.h"
#include "platform/os/RegistryStore.h"
#include "platform/os/SharedLibrary.h"
#include "platform/ui/Application.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace {

// The operation type of the common projects shared by every organisation.
constexpr int kCommonUnyoType = 10;
// The operation type of the programs delivered from outside the package.
constexpr int kOutsideUnyoType = 9999999;

// The name and program of a task; false when there is no such task.
bool readOutsideTask(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID, QString& AName, int& AProgramID)
{
    if (gFuncParam == nullptr || gFuncParam->clQuery1 == nullptr)
        return false;
    db::Query& query = *gFuncParam->clQuery1;
    query.close();
    query.setSql(QStringLiteral("select 運用業務名, プログラムID from GROUPWARE.UG運用業務 "
                                "where 運用グループID = :運用グループID and 運用事業ID = :運用事業ID "
                                "and 運用業務ID = :運用業務ID"));
    query.parameter(QStringLiteral("運用グループID")).setInteger(AUnyoGroupID);
    query.parameter(QStringLiteral("運用事業ID")).setInteger(AUnyoProjectID);
    query.parameter(QStringLiteral("運用業務ID")).setInteger(AUnyoGyomuID);
    if (!zx::DBOpenSQL(query))
        return false;
    const bool found = !query.eof() && !query.field(QStringLiteral("プログラムID")).isNull();
    if (found) {
        AName = query.field(QStringLiteral("運用業務名")).asText();
        AProgramID = static_cast<int>(query.field(QStringLiteral("プログラムID")).asInteger());
    }
    query.close();
    return found;
}

// The record a send entry is handed: the group and project run for and those of the
// record concerned; the caller adds what the entry sends.
TZXShowArgument sendArgument(int AUnyoGroupID, int AUnyoProjectID, int AEventUnyoGroupID, int AEventUnyoProjectID)
{
    TZXShowArgument argument;
    argument.UnyoGroupID = AUnyoGroupID;
    argument.UnyoProjectID = AUnyoProjectID;
    argument.EventUnyoGroupID = AEventUnyoGroupID;
    argument.EventUnyoProjectID = AEventUnyoProjectID;
    return argument;
}

// Puts the context's module path back when the run ends, however it ends.
class ModulePathRestore {
public:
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

// The organisation the host handed a started program, given back when the program ends:
// a module runs on the host's own context, and a screen that chooses its organisation
// writes it there; the next program started from the menu must not find it as the host's.
class OrganisationRestore {
public:
    explicit OrganisationRestore(TFuncParam& AContext)
        : FContext(AContext)
        , FKikanCD(AContext.inKikanCD)
        , FSocialResourceCD(AContext.inSocialResourceCD)
        , FKikanName(AContext.stKikanName)
        , FKikanExtra(AContext.inKikanExtra)
    {
    }
    ~OrganisationRestore()
    {
        FContext.inKikanCD = FKikanCD;
        FContext.inSocialResourceCD = FSocialResourceCD;
        FContext.stKikanName = FKikanName;
        FContext.inKikanExtra = FKikanExtra;
    }
    OrganisationRestore(const OrganisationRestore&) = delete;
    OrganisationRestore& operator=(const OrganisationRestore&) = delete;

private:
    TFuncParam& FContext;
    int FKikanCD;
    int FSocialResourceCD;
    QString FKikanName;
    int FKikanExtra;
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
        form->hide();
        ui::Application::processMessages();
        form->setParent(nullptr);
    }
    FormTakeOut(const FormTakeOut&) = delete;
    FormTakeOut& operator=(const FormTakeOut&) = delete;

private:
    TZXLoadProgram& FEntry;
};

} // namespace

namespace zx::programstart {

QString joinPath(const QString& ARoot, const QString& AFolder, const QString& AFile)
{
    // The names come from the registry rows: a module is never loaded from outside the root.
    if (!os::isRelativeFolder(AFolder) || !os::isPlainName(AFile))
        return QString();
    QString path = ARoot;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    if (!AFolder.isEmpty())
        path += AFolder + QLatin1Char('/');
    return path + AFile;
}

void writeAccessLog(TZXSecurityCtrl* ASecurity, const TZXUser* AUser, int AUnyoGroupID, int AUnyoProjectID,
                    int AUnyoGyomuID)
{
    if (ASecurity == nullptr)
        return;
    TZXAccessLog& log = *ASecurity->CurrentLog();
    log.LogKind = 1;
    log.OperationKind = okAccess;
    log.UserID()->SetNumber(AUser != nullptr && !AUser->UserID()->IsNull() ? AUser->UserID()->Number() : 0);
    log.UnyoGroupID()->SetNumber(AUnyoGroupID);
    log.UnyoProjectID()->SetNumber(AUnyoProjectID);
    log.UnyoGyomuID()->SetNumber(AUnyoGyomuID);
    log.Note()->Clear();
    ASecurity->WriteLog();
}

void waitForMasterLoad(const TFuncParam& AContext)
{
    if (AContext.clMasterLoader == nullptr || !AContext.clMasterLoader->Loading)
        return;
    zxcommon::fOpenLoading();
    while (AContext.clMasterLoader->Loading)
        ui::Application::processMessages();
    zxcommon::pCloseLoading();
}

void takeOverSystem(TFuncParam& AContext, const QString& AName, const QString& ASchema)
{
    AContext.stSystemName = AName;
    if (AContext.pSchemaNameRef != nullptr)
        *AContext.pSchemaNameRef = ASchema;
}

} // namespace zx::programstart

using zx::programstart::joinPath;
using zx::programstart::writeAccessLog;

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
    const bool sizeable = AForm->minimumSize() != AForm->maximumSize();
    if (sizeable)
        AForm->resize(qMin(AForm->width(), area.width()), qMin(AForm->height(), area.height()));
    AForm->move(area.left() + (area.width() - AForm->width()) / 2, area.top() + (area.height() - AForm->height()) / 2);
}

bool TTessivaneAppEx::FillProgramOf(TZXUserMenuItem& AItem)
{
    if (AItem.UnyoGroupID()->IsNull() || AItem.UnyoProjectID()->IsNull() || AItem.UnyoGyomuID()->IsNull())
        return false;
    if (!StartupLoaded())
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
    AItem.V_SubjectID()->Assign(program->SubjectID());
    AItem.V_TimeSpanID()->Assign(program->TimeSpanID());
    AItem.V_RiyosyaSelKeep()->Assign(program->RiyosyaSelKeep());
    AItem.V_ModuleFoulderName2()->Assign(program->ModuleFoulderName2());
    AItem.V_ModuleFileName2()->Assign(program->ModuleFileName2());
    return true;
}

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

int TTessivaneAppEx::RunEventRecProgram(const TZXOpenKey& AEventKey)
{
    TZXShowParam param;
    param.OpenKey()->Assign(&AEventKey);
    // An existing record opens for change, a key without an event for a new one.
    param.ShowMode = AEventKey.ZXEventID()->IsNull() ? smClearLoad : smExisting;
    return RunUnyoProgram(&param, AEventKey.ZXUnyoGroupID()->Number(), AEventKey.ZXUnyoGyomuID()->Number(),
                          AEventKey.ZXUnyoProjectID()->Number());
}

int TTessivaneAppEx::RunGyomu(TZXShowParam* ACallerParam, int AKikanCD, int AProgramID)
{
    if (!StartupLoaded())
        return ui::mrCancel;
    const TZXUnyoGroupCtrl* groups = UnyoGroupCtrl();
    int group = 0;
    int project = 0;
    bool found = false;
    if (AKikanCD == -1) {
        for (int g = 0; g < groups->UnyoGroupList()->Count(); ++g) {
            const auto* unyoGroup = static_cast<const TZXUnyoGroup*>(groups->UnyoGroupList()->Items(g));
            for (int p = 0; p < unyoGroup->UnyoProjectList()->Count(); ++p) {
                const auto* unyoProject = static_cast<const TZXUnyoProject*>(unyoGroup->UnyoProjectList()->Items(p));
                if (unyoProject->UnyoTypeID()->IsNull() || unyoProject->UnyoTypeID()->Number() != kCommonUnyoType)
                    continue;
                group = unyoGroup->UnyoGroupID()->Number();
                project = unyoProject->UnyoProjectID()->Number();
                found = true;
            }
        }
    } else {
        found = groups->GetUnyoIDByKikan(AKikanCD, group, project);
    }
    if (!found)
        return ui::mrCancel;
    bool isTask = false;
    const int task = groups->GetUnyoGyomuIDByProgram(group, project, AProgramID).toInt(&isTask);
    if (!isTask)
        return ui::mrCancel;
    TTessivaneAppEx* menu = gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu : this;
    return menu->RunUnyoProgram(ACallerParam, group, task, project);
}

int TTessivaneAppEx::RunProgramByKind(TZXShowParam* ACallerParam, int ATaskSelector, int AProgramKind)
{
    TFuncParam* context = gFuncParam;
    if (context == nullptr || !StartupLoaded())
        return ui::mrCancel;
    const TZXUnyoGroupCtrl* groups = UnyoGroupCtrl();
    const int group = context->inUnyoGroupID;
    const TZXUnyoProject* project = nullptr;
    const TZXUnyoGyomu* task = nullptr;
    if (ATaskSelector == -1) {
        const TZXUnyoGroup* unyoGroup = groups->FindUnyoGroup(group);
        for (int p = 0; unyoGroup != nullptr && p < unyoGroup->UnyoProjectList()->Count(); ++p) {
            const auto* candidate = static_cast<const TZXUnyoProject*>(unyoGroup->UnyoProjectList()->Items(p));
            if (candidate->UnyoTypeID()->IsNull() || candidate->UnyoTypeID()->Number() != kCommonUnyoType)
                continue;
            const TZXList& tasks = *candidate->UnyoGyomuList();
            if (tasks.Count() == 0)
                continue;
            project = candidate;
            task = static_cast<const TZXUnyoGyomu*>(tasks.Items(tasks.Count() - 1));
        }
    } else {
        project = groups->FindUnyoProject(group, context->inUnyoProjectID);
        task = project != nullptr ? project->FindUnyoGyomu(ATaskSelector) : nullptr;
    }
    if (task == nullptr || task->ProgramID()->IsNull() || project->UnyoTypeID()->IsNull())
        return ui::mrCancel;
    const TZXProgram* program =
        UnyoTypeCtrl()->FindProgram(project->UnyoTypeID()->Number(), task->ProgramID()->Number());
    if (program == nullptr)
        return ui::mrCancel;

    TZXUserMenuItem item;
    item.UnyoGroupID()->SetNumber(group);
    item.UnyoProjectID()->SetNumber(project->UnyoProjectID()->Number());
    item.UnyoGyomuID()->SetNumber(task->UnyoGyomuID()->Number());
    item.MenuType()->SetNumber(mtTask);
    item.MenuItemName()->Assign(program->ProgramName());
    item.V_UnyoTypeID()->SetNumber(project->UnyoTypeID()->Number());
    item.V_ProgramID()->SetNumber(program->ProgramID()->Number());
    const auto isKind = [AProgramKind](const TZXNumber& AKind) {
        return !AKind.IsNull() && AKind.Number() == AProgramKind;
    };
    if (isKind(*program->ProgramType())) {
        item.V_ProgramType()->Assign(program->ProgramType());
        item.V_FormID()->Assign(program->FormID());
        item.V_ParamNO()->Assign(program->ParamNO());
        item.V_ModuleFoulderName()->Assign(program->ModuleFoulderName());
        item.V_ModuleFileName()->Assign(program->ModuleFileName());
    } else if (isKind(*program->ProgramType2())) {
        item.V_ProgramType()->Assign(program->ProgramType2());
        item.V_FormID()->Assign(program->FormID2());
        item.V_ParamNO()->Assign(program->ParamNO2());
        item.V_ModuleFoulderName()->Assign(program->ModuleFoulderName2());
        item.V_ModuleFileName()->Assign(program->ModuleFileName2());
    } else {
        return ui::mrCancel;
    }
    return RunMenuItem(ACallerParam, &item);
}

bool TTessivaneAppEx::RunCustomSend(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID, int AEventUnyoGroupID,
                                    int AEventUnyoProjectID, rtl::TDateTime AEventDate, int AEventID)
{
    TZXShowArgument argument = sendArgument(AUnyoGroupID, AUnyoProjectID, AEventUnyoGroupID, AEventUnyoProjectID);
    argument.EventDate = AEventDate;
    argument.EventID = AEventID;
    return RunOutsideEntry(AUnyoGroupID, AUnyoProjectID, AUnyoGyomuID, zxexports::kZXCustomSend, argument);
}

bool TTessivaneAppEx::SendKangoKiroku2(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID, int AEventUnyoGroupID,
                                       int AEventUnyoProjectID, rtl::TDateTime AEventDate, int AEventID)
{
    TZXShowArgument argument = sendArgument(AUnyoGroupID, AUnyoProjectID, AEventUnyoGroupID, AEventUnyoProjectID);
    argument.EventDate = AEventDate;
    argument.EventID = AEventID;
    return RunOutsideEntry(kOutsideUnyoType, kOutsideUnyoType, AUnyoGyomuID, zxexports::kZXCustomSend, argument);
}

bool TTessivaneAppEx::SendRecipientToProgram(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID,
                                             const QString& ARiyosyaID, int AValue, int AShowMode)
{
    TZXShowArgument argument = sendArgument(AUnyoGroupID, AUnyoProjectID, AUnyoGroupID, AUnyoProjectID);
    argument.RiyosyaID = ARiyosyaID;
    argument.Value = AValue;
    argument.ShowMode = AShowMode;
    return RunOutsideEntry(kOutsideUnyoType, kOutsideUnyoType, AUnyoGyomuID, zxexports::kZXCustomSendRiyosya,
                           argument);
}

bool TTessivaneAppEx::RunOutsideEntry(int ATaskGroupID, int ATaskProjectID, int AUnyoGyomuID, const char* AEntry,
                                      TZXShowArgument& AArgument)
{
    writeAccessLog(SecurityCtrl(), User(), AArgument.UnyoGroupID, AArgument.UnyoProjectID, AUnyoGyomuID);
    // The project of the programs from outside the package cannot carry their
    // operation type in its row: the task is read by its IDs alone.
    QString taskName;
    int programID = 0;
    if (!readOutsideTask(ATaskGroupID, ATaskProjectID, AUnyoGyomuID, taskName, programID))
        return false;
    TZXProgram program;
    program.CUnyoTypeID()->SetNumber(kOutsideUnyoType);
    program.ProgramID()->SetNumber(programID);
    program.HeaderOnly = true;
    program.LoadFromDB();

    const QString root = ModuleRootPath();
    os::RegistryStore registry;
    TZXProgramInstaller installer(registry, ServerNO);
    if (installer.IsUpdateRequired(program))
        installer.DownloadProgram(program, root, true);

    TFuncParam* context = gFuncParam;
    if (context != nullptr)
        zx::programstart::waitForMasterLoad(*context);
    const QString folder = program.ModuleFoulderName()->Text();
    const QString file = program.ModuleFileName()->Text();
    os::SharedLibrary module(joinPath(root, folder, file));
    auto* send = module.isLoaded() ? module.resolveFunction<zxexports::ZXCustomSendFn>(AEntry) : nullptr;
    if (send == nullptr || context == nullptr) {
        ZXR().MError(QStringLiteral("「") + taskName
                     + QStringLiteral("」の起動に失敗しました。\r\nご迷惑をお掛けして申し訳ございません。\r\n"
                                      "大変お手数ですが下記開発元にお問い合わせください。\r\n\r\n")
                     + program.GetProgramInfoText());
        return false;
    }

    AArgument.Application = context->clApplication;
    AArgument.Screen = context->clActiveScreen;
    AArgument.Sessions = context->clSessions;
    AArgument.Session = context->clSession;
    AArgument.Database = context->clDatabase;
    AArgument.Query1 = context->clQuery1;
    AArgument.Query2 = context->clQuery2;
    AArgument.UnyoGyomuID = AUnyoGyomuID;
    AArgument.ProgramFolder = context->stProgramDir + folder;
    AArgument.ModuleFileName = file;
    bool sent = false;
    {
        // The program leaves the context's module path as it found it.
        const ModulePathRestore path(context, context->stModulePath);
        sent = send(&AArgument);
        gFuncParam = context;
        context->ZXCloseDB();
    }
    module.unload();
    return sent;
}

void TTessivaneAppEx::AddLoadProgram(TZXLoadProgram* AEntry)
{
    FLoadPrograms.push_back(AEntry);
}

void TTessivaneAppEx::RemoveLoadProgram(const TZXLoadProgram* AEntry)
{
    FLoadPrograms.erase(std::remove(FLoadPrograms.begin(), FLoadPrograms.end(), AEntry), FLoadPrograms.end());
}

TZXLoadProgram* TTessivaneAppEx::FindLoadProgram(const TZXUserMenuItem& AItem) const
{
    const auto number = [](const TZXNumber* ANumber) { return ANumber->IsNull() ? 0 : ANumber->Number(); };
    for (TZXLoadProgram* entry : FLoadPrograms) {
        if (entry->UnyoGroupID() == number(AItem.UnyoGroupID()) && entry->UnyoProjectID() == number(AItem.UnyoProjectID())
            && entry->UnyoGyomuID() == number(AItem.UnyoGyomuID()))
            return entry;
    }
    return nullptr;
}

void TTessivaneAppEx::ActivateLoadedForms()
{
    const TZXUser* user = User();
    if (user == nullptr)
        return;
    // A copy: an activated screen may start or end programs of its own.
    const std::vector<TZXLoadProgram*> entries = FLoadPrograms;
    for (TZXLoadProgram* entry : entries) {
        if (std::find(FLoadPrograms.begin(), FLoadPrograms.end(), entry) == FLoadPrograms.end())
            continue;
        const TZXUserMenuItem* item =
            user->FindMenuItemByTask(entry->UnyoGroupID(), entry->UnyoProjectID(), entry->UnyoGyomuID());
        if (item == nullptr || FindLoadProgram(*item) != entry)
            continue;
        if (auto* base = qobject_cast<TfrmZXBase*>(entry->Form()))
            base->ZXActivate();
    }
}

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

        const ModulePathRestore path(context, AMenuItem->V_ModuleFileName()->Text());
        CloseQuickView();
        result = container.showModal();

        if (ACallerParam != nullptr) {
            ACallerParam->ParamStrings2 = entry.OwnShowParam()->ParamStrings2;
            ACallerParam->ParamObjects2.insert(ACallerParam->ParamObjects2.end(),
                                               entry.OwnShowParam()->ParamObjects2.begin(),
                                               entry.OwnShowParam()->ParamObjects2.end());
        }
    }
    ActivateLoadedForms();
    entry.DestroyForm();
    entry.FreeModule();
    return result;
}

void TTessivaneAppEx::assignProjectOfOrganisation(TFuncParam& AContext)
{
    const TZXKikanID& kikan = *FOpenKey->ZXKikanID();
    if (kikan.IsNull() || !WaitStartupLoad())
        return;
    int group = 0;
    int project = 0;
    if (!UnyoGroupCtrl()->GetUnyoIDByKikan(kikan.KikanID(), group, project))
        return;
    FOpenKey->ZXUnyoGroupID()->SetNumber(group);
    FOpenKey->ZXUnyoProjectID()->SetNumber(project);
    AContext.inUnyoGroupID = group;
    AContext.inUnyoProjectID = project;
}

void TTessivaneAppEx::copyRecipientAndOrganisation(TFuncParam& AContext) const
{
    // The stored (padded) form: the started module looks its recipient up by it.
    AContext.stRiyosyaID = FOpenKey->ZXRiyosyaID()->RiyosyaID();
    AContext.stRiyosyaName = FOpenKey->ZXRiyosyaID()->RiyosyaName();
    AContext.inRirekiNO = FOpenKey->ZXRirekiNO()->Number();
    const TZXKikanID& kikan = *FOpenKey->ZXKikanID();
    if (kikan.IsNull())
        return;
    AContext.inKikanCD = kikan.KikanID();
    AContext.inSocialResourceCD = kikan.SigenCD();
    AContext.stKikanName = kikan.KikanName();
    AContext.inKikanExtra = kikan.JigyosyoCD();
}

bool TTessivaneAppEx::RunProgram(const QString& AModulePath, const QString& ACaption, int ASystemCD,
                                 const QString& AEntryPoint, const TZXHandOffSource& AHandOff)
{
    TFuncParam* context = gFuncParam;
    if (context == nullptr)
        return false;
    CloseQuickView();
    assignProjectOfOrganisation(*context);
    zx::programstart::waitForMasterLoad(*context);
    const QString handOffFile = zx::makeHandOffFile(*context, AHandOff);
    os::SharedLibrary module(AModulePath);
    using EntryFn = bool(TFuncParam*);
    auto* entry = module.isLoaded() ? module.resolveFunction<EntryFn>(AEntryPoint.toLatin1().constData()) : nullptr;
    if (entry == nullptr)
        return false;

    FUpdateCtrl->CheckMasterUpdate(*context);
    copyRecipientAndOrganisation(*context);
    const OrganisationRestore organisation(*context);
    const QString savedTitle = context->stSavedTitle;
    const QString savedHandOff = context->stHandOffKey;
    context->stSavedTitle = ACaption;
    context->RestoreCurrentText();
    QString systemName;
    QString schema;
    if (GetSystemName(ASystemCD, systemName, schema))
        zx::programstart::takeOverSystem(*context, systemName, schema);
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
        const QFileInfo handOff(handOffFile);
        QDir folder = handOff.absoluteDir();
        for (const QString& name : folder.entryList({QStringLiteral("ZX_*.tmp")}, QDir::Files))
            folder.remove(name);
    }
    return true;
}
