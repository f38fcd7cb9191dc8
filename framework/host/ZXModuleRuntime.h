#pragma once

// What one module file holds while it is loaded: its declared forms, its reference to
// the host context of the current call, its own application, class-type table,
// loader and printer (which draws its reports through the runtime's report runner),
// and the implementation of the exports every module offers
// (ZXModuleExports.h). TESSIVANE_MODULE (ZXModuleEntry.h) creates one runtime per
// module file when the file is loaded; the file's memory stays for the process, and
// the runtime forgets its callers when the host unloads the file (Released).

#include "framework/core/ZXClassType.h"
#include "framework/core/ZXData.h"

#include "platform/ui/Application.h"

#include <QWidget>

#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class QMetaObject;
class QWidget;
class TFuncParam;
class TTessivaneAppEx;
class TZXApplication;
class TZXInstallCtrl;
class TZXModule;
class TZXModuleObjects;
class TZXOpenKey;
class TZXPrinter;
class TZXReportDialogs;
class TZXReportRunner;
class TZXShowParam;
struct TZXStatementBuilders;

namespace ui {
class Form;
}

// One form of a module: its class, its data class and how the module creates it.
struct TZXFormEntry {
    const QMetaObject* FormClass = nullptr;
    TZXDataClass (*DataClass)() = nullptr; // none: the form works without a data object
    std::unique_ptr<ui::Form> (*Create)(ui::Application& AApplication) = nullptr;
    // False for a dialog the module shows itself by class (TZXApplication::ShowForm):
    // its place in the table gives no form number.
    bool Numbered = true;
};

// The entry of form class F with data class D (void: none).
template <class F, class D = void>
TZXFormEntry ZXForm()
{
    TZXFormEntry entry;
    entry.FormClass = &F::staticMetaObject;
    if constexpr (!std::is_void_v<D>)
        entry.DataClass = [] { return TZXDataClass::Of<D>(); };
    entry.Create = [](ui::Application& AApplication) -> std::unique_ptr<ui::Form> {
        return AApplication.createForm<F>();
    };
    return entry;
}

// The entry of a dialog class F with data class D that the module shows by class only.
template <class F, class D = void>
TZXFormEntry ZXDialog()
{
    TZXFormEntry entry = ZXForm<F, D>();
    entry.Numbered = false;
    return entry;
}

class TZXModuleRuntime {
public:
    // Chooses the report form class and data class of a report number.
    using TRepFormChooser = void (*)(TZXData* AData, TZXOpenKey* AKey, int AIndex, TZXDataClass* ADataClass,
                                     const QMetaObject** ARepFormClass);

    // The forms in form-number order: index 0 is the module's main screen.
    explicit TZXModuleRuntime(std::vector<TZXFormEntry> AForms);
    // The application object first, then the loader.
    ~TZXModuleRuntime();
    TZXModuleRuntime(const TZXModuleRuntime&) = delete;
    TZXModuleRuntime& operator=(const TZXModuleRuntime&) = delete;

    // --- the exports ---
    void GetFormClass(int AIndex, const QMetaObject** AFormClass, TZXDataClass* ADataClass) const;
    ui::Form* ZXFormCreate(TFuncParam* AFuncParam, const QMetaObject* AFormClass);
    int ZXFormShow(TZXShowParam* AShowParam);
    void ZXFormDestroy(ui::Form* AForm);
    void ZXPrintPreview(TFuncParam* AFuncParam, TZXPrinter* APrinter, bool APreview, TZXOpenKey* AKey,
                        TZXData* AData, int ACount, int AFormIndex, const QString& AModulePath);
    bool TessivaneApRun(TFuncParam* AFuncParam);

    // The host let the module file go (os::SharedLibrary::ReleasedExport). The file's
    // memory stays, so the runtime forgets here what it held for its callers: their
    // context and the module's copy of it, the sub-session, the statement builders
    // (bound to their database) and the screens' shared objects. Loaded again, the
    // module starts as a freshly loaded one, without a context that may be gone.
    void Released();

    // --- the module's objects ---
    // The host context of the current call; null before the first call.
    TFuncParam* FuncParam() const { return FFuncParam; }
    // True while the context is the module's own copy (ZXFormCreate with boOwnCopy).
    bool HasOwnCopy() const { return FOwnCopy != nullptr; }
    ui::Application& App() { return FApp; }
    TZXApplication& Application() { return *FApplication; }
    TZXModule& Module() { return *FModule; }
    TZXPrinter& Printer() { return *FPrinter; }
    // Prints or previews the module's report form of index AIndex for the data object
    // through the module's printer (whose runner tells a form it cannot make); false when
    // nothing ran.
    bool PrintForm(int AIndex, TZXData* ATarget, bool APreview);
    const TZXClassTypes& ClassTypes() const { return FClassTypes; }
    // "SUB" followed by the context's counter, taken at the last adoption.
    const QString& SubSessionName() const { return FSubSessionName; }
    const TZXInstallCtrl& InstallCtrl() const { return *FInstallCtrl; }
    // The module-wide text of the host context besides the sub-session name.
    QString& ContextText() { return FContextText; }

    // A form of one of the module's declared classes, created through the module's
    // application; null for a class the module does not declare.
    std::unique_ptr<ui::Form> CreateForm(const QMetaObject* AFormClass);

    // Binds the module to the host: the host's session made current and the
    // module's forms owned by the host's window; ReleaseHostWindow sets the
    // application handle back to 0.
    void OpenHostSession();
    void BindHostWindow();
    void ReleaseHostWindow();

    // Installed by the module entry when the module chooses its report forms itself.
    TRepFormChooser RepFormChooser = nullptr;
    // Installed by a module that may refuse to start: asked by TessivaneApRun
    // once the module runs against the host's context, before the main form is
    // made; false (after telling the user why) ends the start with false.
    std::function<bool()> StartCheck;
    // Installed by a module that chooses its start screen: asked by TessivaneApRun
    // after the start check and the module list, it gives the form number to show
    // (after telling the user why when it is not the main form). Without it the
    // main form (0) is shown.
    std::function<int()> StartForm;

    // Makes the context the module's (and the framework's current one). The exports
    // do this on entry; module code that runs outside an export call sets it here.
    void SetFuncParam(TFuncParam* AFuncParam);

    // Makes the module's context, statement builders and shared objects the
    // framework's current ones. Several modules share one framework, so whatever
    // enters a module does this first: every export (which gives the caller's
    // back when it returns) and every event that reaches one of the module's forms
    // or what they hold, so a module embedded beside another always runs against
    // its own recipient, staff member, sub-session, statements and shared lists.
    void MakeCurrent();
    // Whether the object is one of the module's forms or lies inside one, nearer
    // to it than to any other module's form.
    bool Holds(const QObject* AObject) const;

    // Closes the host's recipient quick view before the module shows something
    // modally (the quick view stays when it is the active form itself).
    void CloseQuickView();

private:
    class EventRouter;
    friend class TZXModuleEntry;

    void CopyClassTypes();
    // Makes the printer draw its reports through the runtime's report runner.
    void InstallReportRunner();
    // Takes the context (or, with AOwnCopyStep and the host asking for it, a copy of
    // its own), copies its class-type table, takes a sub-session name, opens the
    // host's session and binds the host's window.
    void AdoptContext(TFuncParam* AFuncParam, bool AOwnCopyStep);
    void MakeOwnCopy(TFuncParam& AHost);
    void FreeOwnCopy();

    std::vector<TZXFormEntry> FForms;
    TFuncParam* FFuncParam = nullptr;
    std::unique_ptr<TFuncParam> FOwnCopy;
    // The own copy's menu object: the copy points to it, the module owns it.
    std::unique_ptr<TTessivaneAppEx> FOwnCopyMenu;
    ui::Application FApp;
    std::unique_ptr<TZXInstallCtrl> FInstallCtrl;
    TZXClassTypes FClassTypes;
    QString FSubSessionName;
    QString FContextText;
    // The printer's report runner and the dialogs it asks: without them the
    // module's reports, also those another module prints through this one's
    // print export, would print nothing. Declared before the printer, which
    // holds a callback into the runner.
    std::unique_ptr<TZXReportDialogs> FReportDialogs;
    std::unique_ptr<TZXReportRunner> FReportRunner;
    std::unique_ptr<TZXPrinter> FPrinter;
    std::unique_ptr<TZXModule> FModule;
    std::unique_ptr<TZXApplication> FApplication;
    std::unique_ptr<TZXStatementBuilders> FBuilders;
    // The objects the module's screens share.
    std::unique_ptr<TZXModuleObjects> FObjects;
    std::unique_ptr<EventRouter> FEventRouter;
    // The own copy freed last, only compared: a caller's context that was this
    // copy is not given back after the copy went.
    const TFuncParam* FFreedCopy = nullptr;
};
