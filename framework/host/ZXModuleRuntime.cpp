/*
 * Runs one module's side of the host contract: each export switches the framework's global
 * pointers to this module, binds the host's session and window as far as it needs them, then
 * shows, creates, destroys or prints. Context, statement builders and shared objects are global to
 * the process, so a scope object saves the caller's on entry and puts them back on return. Forms
 * outlive the export that created them, so an application-wide event filter makes the module
 * current again when an event reaches one of them. A context is either borrowed from the host or a
 * private copy, whose address has to leave the globals before it is freed.
 */
#include "framework/host/ZXModuleRuntime.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXModuleObjects.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "framework/host/ZXApplication.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/ZXModuleLoad.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXRepBase.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXPrintAccessLog.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/os/SharedLibrary.h"
#include "platform/ui/Form.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Sets the module application's handle back to 0 when the export returns, however
// it returns.
class HostWindowRelease {
public:
    explicit HostWindowRelease(TZXModuleRuntime& ARuntime)
        : FRuntime(ARuntime)
    {
    }
    ~HostWindowRelease() { FRuntime.ReleaseHostWindow(); }
    HostWindowRelease(const HostWindowRelease&) = delete;
    HostWindowRelease& operator=(const HostWindowRelease&) = delete;

private:
    TZXModuleRuntime& FRuntime;
};

// The class test goes by name, and the static_cast relies on it; an object of another class gives
// null, which callers take as having no open key to fill.
TZXBasic* AsBasic(TObject* AObject)
{
    return zx::isClassType(AObject, u"TZXBasic") ? static_cast<TZXBasic*>(AObject) : nullptr;
}

// The property by which a form names the runtime of the module that made it.
constexpr const char* kRuntimeProperty = "tessivaneModuleRuntime";

} // namespace

// Entering a module through an export: the module's context and builders become
// current, and the caller's come back when the export returns.
class TZXModuleEntry {
public:
    // The setters return the pointer they replace, so passing null here is how the caller's
    // builders and objects are read. All three are saved before MakeCurrent overwrites them.
    explicit TZXModuleEntry(TZXModuleRuntime& ARuntime)
        : FRuntime(ARuntime)
        , FPreviousContext(gFuncParam)
        , FPreviousBuilders(ZXSetCurrentStatementBuilders(nullptr))
        , FPreviousObjects(ZXSetCurrentModuleObjects(nullptr))
    {
        // Forgets a copy freed during an earlier call: a later context could be allocated at the
        // same address and would then be mistaken for it in the destructor.
        FRuntime.FFreedCopy = nullptr;
        FRuntime.MakeCurrent();
    }
    ~TZXModuleEntry()
    {
        // The caller's context may have been this module's own copy, for instance after one of its
        // forms handled an event. If ZXFormDestroy freed that copy meanwhile, the saved pointer
        // dangles, so null is put back instead.
        gFuncParam = FPreviousContext == FRuntime.FFreedCopy ? nullptr : FPreviousContext;
        ZXSetCurrentStatementBuilders(FPreviousBuilders);
        ZXSetCurrentModuleObjects(FPreviousObjects);
    }
    TZXModuleEntry(const TZXModuleEntry&) = delete;
    TZXModuleEntry& operator=(const TZXModuleEntry&) = delete;

private:
    TZXModuleRuntime& FRuntime;
    TFuncParam* FPreviousContext;
    TZXStatementBuilders* FPreviousBuilders;
    TZXModuleObjects* FPreviousObjects;
};

// Watches every event of the application and makes the module current when the
// event is for something the module holds.
class TZXModuleRuntime::EventRouter : public QObject {
public:
    explicit EventRouter(TZXModuleRuntime& ARuntime)
        : FRuntime(ARuntime)
    {
    }

    // Returning false lets the event go on to its receiver. Nothing is put back afterwards: the
    // module stays current until another entry or event switches the globals.
    bool eventFilter(QObject* AWatched, QEvent*) override
    {
        if (FRuntime.Holds(AWatched))
            FRuntime.MakeCurrent();
        return false;
    }

private:
    TZXModuleRuntime& FRuntime;
};

// Members are built in the order the class declares them, so the dialogs exist before the runner
// that refers to them. TZXModule and TZXApplication get a runtime whose builders and shared
// objects are still null, so their constructors must not use those.
TZXModuleRuntime::TZXModuleRuntime(std::vector<TZXFormEntry> AForms)
    : FForms(std::move(AForms))
    , FInstallCtrl(std::make_unique<TZXInstallCtrl>())
    , FReportDialogs(std::make_unique<TZXQtReportDialogs>())
    , FReportRunner(std::make_unique<TZXReportRunner>(*FReportDialogs))
    , FPrinter(std::make_unique<TZXPrinter>())
    , FModule(std::make_unique<TZXModule>(*this))
    , FApplication(std::make_unique<TZXApplication>(*this))
    , FBuilders(std::make_unique<TZXStatementBuilders>())
    , FObjects(std::make_unique<TZXModuleObjects>())
{
    InstallReportRunner();
    ZXModuleLoad();
    FClassTypes.Fill();
}

void TZXModuleRuntime::InstallReportRunner()
{
    // Has to precede the wrapping below, which moves out the OnRun handler the printer has by then
    // and calls it from the new one.
    FReportRunner->Install(*FPrinter);
    // The forms read the module, organisation and staff member of the call that prints.
    FPrinter->OnRun = [this, run = std::move(FPrinter->OnRun)](TZXPrinter& APrinter, int AKind,
                                                               const QMetaObject* AFormClass, TZXData* ATarget) {
        // Taken anew for each run, because the runtime serves calls with different contexts over
        // its life.
        if (FFuncParam != nullptr)
            FReportRunner->Environment = TZXReportEnvironment::FromHost(*FFuncParam);
        run(APrinter, AKind, AFormClass, ATarget);
    };
    // Each print and preview of the module leaves its row in the host's access log.
    FReportRunner->OnAccessLog = [this](int AOperation, const TZXData* ATarget) {
        if (FFuncParam != nullptr)
            zx::writePrintAccessLog(*FFuncParam, AOperation, ATarget);
    };
}

TZXModuleRuntime::~TZXModuleRuntime()
{
    // Goes first: destroying a QObject removes it as an event filter, so no event can call
    // MakeCurrent on a runtime that is already partly taken down.
    FEventRouter.reset();
    // The framework's own builders take over from the module's when these are current.
    if (TZXStatementBuilders* current = ZXSetCurrentStatementBuilders(nullptr); current != FBuilders.get())
        ZXSetCurrentStatementBuilders(current);
    // Same swap as for the builders: null goes in, and the old pointer goes back when it belongs
    // to someone else. The framework is thus not left pointing at the objects deleted next.
    if (TZXModuleObjects* current = ZXSetCurrentModuleObjects(nullptr); current != FObjects.get())
        ZXSetCurrentModuleObjects(current);
    FObjects.reset();
    FApplication.reset();
    FModule.reset();
    if (FOwnCopy != nullptr && gFuncParam == FOwnCopy.get())
        gFuncParam = nullptr;
    // The copy goes before its menu because it holds a plain pointer to it. Members not reset here
    // follow in reverse order of declaration, which destroys the printer before the runner it
    // calls back into.
    FOwnCopy.reset();
    FOwnCopyMenu.reset();
}

// Unlike the destructor this leaves a usable runtime: the declared forms, printer, loader and
// class-type table stay, while everything tied to a caller is dropped or replaced.
void TZXModuleRuntime::Released()
{
    // What the module showed of its own goes with it.
    FApplication->FreeStayOnTopForm();
    FEventRouter.reset();
    if (TZXStatementBuilders* current = ZXSetCurrentStatementBuilders(nullptr); current != FBuilders.get())
        ZXSetCurrentStatementBuilders(current);
    if (TZXModuleObjects* current = ZXSetCurrentModuleObjects(nullptr); current != FObjects.get())
        ZXSetCurrentModuleObjects(current);
    // Replaced with new ones rather than left null, since the next MakeCurrent hands these
    // pointers to the framework. The old ones were detached just above.
    FObjects = std::make_unique<TZXModuleObjects>();
    FBuilders = std::make_unique<TZXStatementBuilders>();
    if (FOwnCopy != nullptr && gFuncParam == FOwnCopy.get())
        gFuncParam = nullptr;
    FOwnCopy.reset();
    FOwnCopyMenu.reset();
    // With no context held, the next ZXFormCreate adopts the one it is given instead of reusing
    // the old one.
    FFuncParam = nullptr;
    FFreedCopy = nullptr;
    FSubSessionName.clear();
    FContextText.clear();
    ReleaseHostWindow();
}

// ---- the module's objects ------------------------------------------------------------

std::unique_ptr<ui::Form> TZXModuleRuntime::CreateForm(const QMetaObject* AFormClass)
{
    // The search goes by meta-object address and the first matching entry wins. Dialogs without a
    // form number are found here too, although GetFormClass does not give them out.
    for (const TZXFormEntry& entry : FForms) {
        if (entry.FormClass != AFormClass || AFormClass == nullptr)
            continue;
        // A print form's entry names its class for the printer; the module makes no screen of it.
        if (entry.Create == nullptr)
            return nullptr;
        std::unique_ptr<ui::Form> form = entry.Create(FApp);
        if (form != nullptr) {
            // The runtime's address is stored as a plain number, and Holds just compares it, so a
            // mark is not followed as a pointer.
            form->setProperty(kRuntimeProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
            QCoreApplication* application = QCoreApplication::instance();
            // The filter is installed with the first form made, not at load time, when there may
            // be no application object yet. Qt requires a filter and the object it watches to live
            // in the same thread; if that does not hold, the next form created tries again.
            if (FEventRouter == nullptr && application != nullptr
                && application->thread() == QThread::currentThread()) {
                FEventRouter = std::make_unique<EventRouter>(*this);
                application->installEventFilter(FEventRouter.get());
            }
        }
        return form;
    }
    return nullptr;
}

// Climbs the parents to the nearest marked form, and that one decides. With a form of module B
// embedded in a form of module A, a button in B's form gives true for B and false for A. Forms
// without a mark are passed over.
bool TZXModuleRuntime::Holds(const QObject* AObject) const
{
    for (const QObject* object = AObject; object != nullptr; object = object->parent()) {
        if (qobject_cast<const ui::Form*>(object) == nullptr)
            continue;
        const QVariant runtime = object->property(kRuntimeProperty);
        if (runtime.isValid())
            return runtime.value<quintptr>() == reinterpret_cast<quintptr>(this);
    }
    return false;
}

// Before the first call there is no context, and gFuncParam then keeps the caller's value; the
// builders and shared objects are switched in either case.
void TZXModuleRuntime::MakeCurrent()
{
    if (FFuncParam != nullptr)
        gFuncParam = FFuncParam;
    ZXSetCurrentStatementBuilders(FBuilders.get());
    ZXSetCurrentModuleObjects(FObjects.get());
}

// The session is looked up by name and added when the list lacks it, so repeated calls find the
// same one. Without a list or session in the context, the current sessions stay as they are.
void TZXModuleRuntime::OpenHostSession()
{
    if (FFuncParam == nullptr || FFuncParam->clSessions == nullptr || FFuncParam->clSession == nullptr)
        return;
    db::SessionList& sessions = *FFuncParam->clSessions;
    const QString name = FFuncParam->clSession->name();
    db::Session* session = sessions.findSession(name);
    if (session == nullptr)
        session = &sessions.addSession(name);
    SetCurrentSessions(&sessions, session);
}

// A missing context, or an application object that is not a ui::Application, gives a null handle,
// which also clears one left from an earlier call.
void TZXModuleRuntime::BindHostWindow()
{
    auto* host = FFuncParam != nullptr ? qobject_cast<ui::Application*>(FFuncParam->clApplication) : nullptr;
    FApp.setHandle(host != nullptr ? host->handle() : nullptr);
}

void TZXModuleRuntime::ReleaseHostWindow()
{
    FApp.setHandle(nullptr);
}

// Stores the pointer without taking ownership, so the context must live as long as the module may
// use it. Null is accepted and clears both places.
void TZXModuleRuntime::SetFuncParam(TFuncParam* AFuncParam)
{
    FFuncParam = AFuncParam;
    gFuncParam = AFuncParam;
}

void TZXModuleRuntime::CopyClassTypes()
{
    if (FFuncParam != nullptr && FFuncParam->clClassTypes != nullptr)
        FClassTypes.AssignFrom(*FFuncParam->clClassTypes);
}

// ZXFormCreate asks for the copy step and ZXFormShow does not: a modal form ends within the call,
// while an embedded one stays beside the host.
void TZXModuleRuntime::AdoptContext(TFuncParam* AFuncParam, bool AOwnCopyStep)
{
    if (AOwnCopyStep && AFuncParam != nullptr && AFuncParam->boOwnCopy)
        MakeOwnCopy(*AFuncParam);
    else
        SetFuncParam(AFuncParam);
    if (FFuncParam == nullptr)
        return;
    CopyClassTypes();
    // Raised before the name is read, because the name contains the counter.
    FFuncParam->IncSubSessionCount();
    FSubSessionName = FFuncParam->GetSubSessionName();
    OpenHostSession();
    BindHostWindow();
}

// Sessions, queries, database and class types are copied as pointers and remain the host's; texts
// and numbers become independent. If the host then moves to another recipient, the copy keeps the
// old stRiyosyaID but still reads over the host's connection.
void TZXModuleRuntime::MakeOwnCopy(TFuncParam& AHost)
{
    auto copy = std::make_unique<THostFuncParam>();
    copy->boOwnCopy = AHost.boOwnCopy;
    copy->clApplication = AHost.clApplication;
    copy->clActiveScreen = AHost.clActiveScreen;
    copy->clSessions = AHost.clSessions;
    copy->clSession = AHost.clSession;
    copy->clDatabase = AHost.clDatabase;
    copy->clQuery1 = AHost.clQuery1;
    copy->clQuery2 = AHost.clQuery2;
    copy->clQuery3 = AHost.clQuery3;
    copy->clQuery4 = AHost.clQuery4;
    copy->clQuery5 = AHost.clQuery5;
    copy->clQuery6 = AHost.clQuery6;
    copy->clQuery7 = AHost.clQuery7;
    copy->clClassQuery = AHost.clClassQuery;
    copy->inSystemKind = AHost.inSystemKind;
    copy->inContextFlags = AHost.inContextFlags;
    copy->stRiyosyaID = AHost.stRiyosyaID;
    copy->stRiyosyaName = AHost.stRiyosyaName;
    copy->inSyokuinCD = AHost.inSyokuinCD;
    copy->stSyokuinName = AHost.stSyokuinName;
    copy->inKikanCD = AHost.inKikanCD;
    copy->inRirekiNO = AHost.inRirekiNO;
    copy->stKikanName = AHost.stKikanName;
    copy->stProgramDir = AHost.stProgramDir;
    copy->stContextText = AHost.stContextText;
    copy->clClassTypes = AHost.clClassTypes;
    copy->reDBConnectInfo.stBDE_DATABASENAME = AHost.clQuery1 != nullptr && AHost.clQuery1->database() != nullptr
                                                   ? AHost.clQuery1->database()->name()
                                                   : AHost.reDBConnectInfo.stBDE_DATABASENAME;
    // The request counts for one adoption. The copy took the flag over before this line, so its
    // own stays true.
    AHost.boOwnCopy = false;

    // The copy's own menu object, so that group, state and user lookups of the module
    // are scoped as the host's are: the system control and the host's current user
    // loaded on the host's connection.
    auto menu = std::make_unique<TTessivaneAppEx>();
    copy->clMenu = menu.get();
    FOwnCopy = std::move(copy);
    FOwnCopyMenu = std::move(menu);
    // The copy has to be current before the loads below, because the data types read through
    // services that work on the current context.
    SetFuncParam(FOwnCopy.get());
    MakeCurrent();
    FOwnCopyMenu->SystemCtrl()->ServerInfo()->LoadFromDB();
    const TZXUser* hostUser = AHost.clMenu != nullptr ? AHost.clMenu->User() : nullptr;
    if (hostUser != nullptr && !hostUser->UserID()->IsNull()) {
        // A separate user object is loaded from the ID, since the copy's menu takes ownership of
        // the one it is given and the host's must stay with the host.
        auto user = std::make_unique<TZXUser>();
        user->UserID()->Assign(hostUser->UserID());
        user->LoadFromDB();
        FOwnCopyMenu->SetUser(std::move(user));
    }
}

void TZXModuleRuntime::FreeOwnCopy()
{
    // Noted before the copy goes, so that the entry object of the running export can recognise the
    // address and not restore it.
    FFreedCopy = FOwnCopy.get();
    if (gFuncParam == FOwnCopy.get())
        gFuncParam = nullptr;
    FOwnCopy.reset();
    FOwnCopyMenu.reset();
    FFuncParam = nullptr;
}

void TZXModuleRuntime::CloseQuickView()
{
    if (FFuncParam != nullptr && FFuncParam->clMenu != nullptr)
        FFuncParam->clMenu->CloseQuickView();
}

// ---- the exports -----------------------------------------------------------------------

void TZXModuleRuntime::GetFormClass(int AIndex, const QMetaObject** AFormClass, TZXDataClass* ADataClass) const
{
    // Both results are cleared first, so each early return below leaves a null form class and an
    // empty data class. Either pointer may be null when the caller does not want that result.
    if (AFormClass != nullptr)
        *AFormClass = nullptr;
    if (ADataClass != nullptr)
        *ADataClass = TZXDataClass();
    if (AIndex < 0 || AIndex >= static_cast<int>(FForms.size()))
        return;
    const TZXFormEntry& entry = FForms[static_cast<std::size_t>(AIndex)];
    // A dialog keeps its place in the count but yields nothing: with a dialog at index 2, number 2
    // gives null and the next form is still number 3.
    if (!entry.Numbered)
        return;
    if (AFormClass != nullptr)
        *AFormClass = entry.FormClass;
    if (ADataClass != nullptr && entry.DataClass != nullptr)
        *ADataClass = entry.DataClass();
}

int TZXModuleRuntime::ZXFormShow(TZXShowParam* AShowParam)
{
    const TZXModuleEntry entry(*this);
    if (AShowParam == nullptr || AShowParam->FuncParam == nullptr)
        return ui::mrCancel;
    AdoptContext(AShowParam->FuncParam, false);
    // Declared after the entry object and so destroyed before it: the window handle is cleared
    // while the module is still current, then the caller's pointers return.
    const HostWindowRelease release(*this);
    CloseQuickView();

    std::unique_ptr<ui::Form> form = CreateForm(AShowParam->FormClass);
    if (form == nullptr)
        return ui::mrCancel;
    FModule->LoadModuleList();
    std::unique_ptr<TZXData> data;
    if (AShowParam->DataClass)
        data = AShowParam->DataClass.Create(nullptr);

    auto* base = qobject_cast<TfrmZXBase*>(form.get());
    if (base != nullptr) {
        // Target and show parameter are set before the access hook runs, so the hook can judge by
        // the data object and its key.
        base->ZXTarget = data.get();
        base->ZXShowParam = AShowParam;
        if (base->IsBasicTarget())
            static_cast<TZXBasic*>(data.get())->ZXOpenKey()->Assign(AShowParam->OpenKey());
        if (base->ZXFormSet->OnCanAccess) {
            bool cancel = false;
            base->ZXFormSet->OnCanAccess(zotFormOpen, cancel);
            if (cancel) {
                // The form is destroyed before the data object it points to. Leaving this to the
                // end of the scope would reverse the order, because data is declared after form;
                // the normal way out below does the same.
                form.reset();
                data.reset();
                return ui::mrCancel;
            }
        }
    }
    const int result = form->showModal();
    form.reset();
    data.reset();
    return result;
}

// A module that already holds a context keeps it, and AFuncParam then goes unused. The window
// handle stays bound after the return because the form lives on; ZXFormDestroy clears it.
// Ownership passes to the caller, and an undeclared class gives null.
ui::Form* TZXModuleRuntime::ZXFormCreate(TFuncParam* AFuncParam, const QMetaObject* AFormClass)
{
    const TZXModuleEntry entry(*this);
    if (FFuncParam == nullptr)
        AdoptContext(AFuncParam, true);
    else
        gFuncParam = FFuncParam;
    std::unique_ptr<ui::Form> form = CreateForm(AFormClass);
    FModule->LoadModuleList();
    return form.release();
}

// An own copy is freed before the form, so the form's destructor then runs without a module
// context and must not count on one. A host context that was borrowed stays set for the next call.
void TZXModuleRuntime::ZXFormDestroy(ui::Form* AForm)
{
    const TZXModuleEntry entry(*this);
    if (FOwnCopy != nullptr)
        FreeOwnCopy();
    std::unique_ptr<ui::Form> form(AForm);
    form.reset();
    ReleaseHostWindow();
}

// Report forms share the numbering of the screens; an unknown number reaches the printer as a null
// class. There is no entry object here, so the module must already be current.
bool TZXModuleRuntime::PrintForm(int AIndex, TZXData* ATarget, bool APreview)
{
    const QMetaObject* form = nullptr;
    GetFormClass(AIndex, &form, nullptr);
    return APreview ? FPrinter->RepPreview(form, ATarget) : FPrinter->RepPrint(form, ATarget);
}

void TZXModuleRuntime::ZXPrintPreview(TFuncParam* AFuncParam, TZXPrinter* APrinter, bool APreview, TZXOpenKey* AKey,
                                      TZXData* AData, int ACount, int AFormIndex, const QString& AModulePath)
{
    const TZXModuleEntry entry(*this);
    SetFuncParam(AFuncParam);
    CopyClassTypes();
    OpenHostSession();
    BindHostWindow();
    const HostWindowRelease release(*this);
    if (FFuncParam != nullptr)
        FFuncParam->stModulePath = AModulePath;

    // The path may name another module: its file supplies the form and data classes, while this
    // runtime's printer does the printing. If it cannot be loaded, the call ends with nothing
    // printed.
    os::SharedLibrary library;
    if (!library.load(AModulePath))
        return;
    // The caller's settings come first: the module may choose the form by the report
    // variant the caller hands over.
    if (APrinter != nullptr)
        FPrinter->AssignSettings(*APrinter, ACount);
    else
        FPrinter->Copies = ACount;
    TZXDataClass dataClass;
    const QMetaObject* repFormClass = nullptr;
    // The optional chooser wins over the plain form table. Note that the two exports take their
    // results in opposite order: data class first here, form class first in GetFormClass.
    if (auto* chooser = library.resolveFunction<zxexports::GetRepFormClassFn>(zxexports::kGetRepFormClass))
        chooser(AData, AKey, AFormIndex, &dataClass, &repFormClass);
    else if (auto* formClass = library.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass))
        formClass(AFormIndex, &repFormClass, &dataClass);

    // A data object made here comes from the loaded file: it goes before the file.
    std::unique_ptr<TZXData> created;
    TZXData* target = AData;
    if (AData != nullptr) {
        if (TZXBasic* basic = AsBasic(AData); basic != nullptr && AKey != nullptr) {
            // A data object from the caller keeps its own key except for the four report
            // identifiers; one created below has no key yet and takes over the whole of AKey.
            TZXOpenKey& key = *basic->ZXOpenKey();
            key.ZXUnyoReportID()->Assign(AKey->ZXUnyoReportID());
            key.ZXUnyoGroupID()->Assign(AKey->ZXUnyoGroupID());
            key.ZXUnyoProjectID()->Assign(AKey->ZXUnyoProjectID());
            key.ZXUnyoTypeID()->Assign(AKey->ZXUnyoTypeID());
        }
        FPrinter->DataSupplied = true;
    } else {
        if (dataClass)
            created = dataClass.Create(nullptr);
        if (TZXBasic* basic = AsBasic(created.get()); basic != nullptr && AKey != nullptr)
            basic->ZXOpenKey()->Assign(AKey);
        FPrinter->DataSupplied = false;
        target = created.get();
    }
    if (APreview)
        FPrinter->RepPreview(repFormClass, target);
    else
        FPrinter->RepPrint(repFormClass, target);
    // The printer outlives this call, so the flag is put back for prints that come later by
    // another way, such as PrintForm.
    FPrinter->DataSupplied = false;
    created.reset();
    library.unload();
}

// The context is set directly, without AdoptContext, so a start takes no sub-session name and
// makes no own copy. False means that StartCheck refused; otherwise true follows once Run has
// returned.
bool TZXModuleRuntime::TessivaneApRun(TFuncParam* AFuncParam)
{
    const TZXModuleEntry entry(*this);
    SetFuncParam(AFuncParam);
    BindHostWindow();
    if (StartCheck && !StartCheck()) {
        ReleaseHostWindow();
        return false;
    }
    FModule->LoadModuleList();
    const QMetaObject* formClass = nullptr;
    TZXDataClass dataClass;
    // The number from StartForm goes through the same checks as a host's request, so one that is
    // out of range or belongs to a dialog hands the application a null form class.
    GetFormClass(StartForm ? StartForm() : 0, &formClass, &dataClass);
    FApplication->SetFormClass(formClass, dataClass);
    FApplication->Run();
    ReleaseHostWindow();
    return true;
}
