#pragma once

// The host's menu object, as far as the framework uses it: the signed-in user, the
// operation-type registry, the operation-group controller and the user list, and the
// ways programs are started from the menus: a registry program's screen in a
// container, one form of a module file through the module loader, a whole module
// through its entry point, a registry report through its report module, a program's
// environment screen and the send entry of a program from outside the package.
//
// The constructor creates the three controllers and starts the start-up thread, which
// loads them on a database connection of its own (the user interface goes on meanwhile
// on the host's connection), in this order: the registry with every type's details, the
// operation groups with every group's content, the user list. The first step that fails
// ends the load. The thread owns the controllers until the load ends and then hands
// them over, together with the outcome, through a one-shot channel; nothing is shared
// between the two threads before that. The first caller of an accessor or of
// WaitStartupLoad waits for the hand-over. All members are for the user-interface
// thread.
//
// A menu object made without a connection opener, or with the host's start-up skip
// flag, has no start-up thread: its controllers start empty and whoever holds it loads
// what it needs on the user-interface thread (a module's own copy of the host context
// does so).

#include "framework/core/ZXClass.h"

#include "platform/rtl/DateTime.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <QString>

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace db {
class Database;
} // namespace db

class TFuncParam;
class TfrmZXBase;
class TZXList;
class TZXLoadProgram;
class TZXMenuItem_Old;
class TZXModuleRuntime;
class TZXOpenKey;
class TZXSecurityCtrl;
class TZXSystemCtrl;
class TZXUpdateCtrl;
class TZXUnyoGroupCtrl;
class TZXUnyoTypeCtrl;
class TZXShowParam;
class TZXUser;
class TZXUserCtrl;
class TZXUnyoReport;
class TZXUserMenuItem;
struct TZXHandOffSource;
struct TZXShowArgument;

class TTessivaneAppEx : public TObject {
    ZX_CLASS(TTessivaneAppEx)
public:
    // Opens the start-up thread's own connection; called on that thread.
    using TConnectionOpener = std::function<std::unique_ptr<db::Database>()>;

    // With AStartupSkip (the host's start-up skip flag) there is no start-up thread, as
    // for a menu object made without a connection opener.
    explicit TTessivaneAppEx(TConnectionOpener AOpenConnection, bool AStartupSkip = false);
    // Without start-up thread: the controllers are there at once, empty.
    TTessivaneAppEx();
    // Waits for the start-up thread.
    ~TTessivaneAppEx() override;

    // A connection opener for a second connection to the database of ADatabase (same
    // name and connection parameters).
    static TConnectionOpener SameDatabaseAs(const db::Database& ADatabase);

    TZXUser* User() const { return FUser.get(); }
    void SetUser(std::unique_ptr<TZXUser> AUser);
    // The access rights' log writer.
    TZXSecurityCtrl* SecurityCtrl() const { return FSecurityCtrl.get(); }
    // Whether the current user may do the operation kind (5 access, 6 add, 7 change,
    // 8 delete, 9 print, 10 preview) on the task; a refusal warns with the right's name
    // and the task's menu path. Without a current user nothing is allowed.
    bool CheckAccessRight(int AOperationKind, int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID);

    // The exclusive-control object: server information, recipient locks, numbering.
    TZXSystemCtrl* SystemCtrl() const { return FSystemCtrl.get(); }
    // When this object last took over a change of the calculation masters: a program
    // start checks it first (TZXUpdateCtrl::CheckMasterUpdate).
    TZXUpdateCtrl* UpdateCtrl() const { return FUpdateCtrl.get(); }

    // The recipient quick view the host has open, or none (also once it was closed
    // or destroyed elsewhere). The host owns it.
    QWidget* QuickViewForm() const { return FQuickViewForm.data(); }
    void SetQuickViewForm(QWidget* AForm) { FQuickViewForm = AForm; }
    // Closes the quick view before something is shown modally, unless the quick view
    // itself is the active form.
    void CloseQuickView();

    // --- the application object ---
    // Whether the host asked for no start-up load.
    bool StartupSkip() const { return FStartupSkip; }

    // The key programs are started for: recipient, staff member, service
    // organisation, operation group and project, the record concerned.
    TZXOpenKey* ZXOpenKey() const { return FOpenKey.get(); }
    // The host's old-style menu items (TZXMenuItem_Old), filled by the host.
    TZXList* MenuItemList_Old() const { return FMenuItemList_Old.get(); }
    // The first old-style item that starts the module file of that name (folder
    // left out, letter case and extension optional); none when no item does.
    TZXMenuItem_Old* FindMenuItem_Old(const QString& AFileName) const;
    // The installation's server number: selects the per-server registry key of
    // programs delivered from outside the package. Set by the host.
    QString ServerNO;
    // The picture of the host's main-screen background. Set by the host.
    QPixmap BackGroundPic;
    // The install-information file name. Set by the host.
    QString InstallInfFile;
    // Set by the host when the installation has the system-information table:
    // only then does a form shown by module file name take the system name and
    // schema of its old-style item.
    bool SystemTableFlag = false;
    // The name and schema of a system code: 800 is "その他" in "OPTIONS" without a
    // lookup; 23 and 26 take the row of system 20, sequence 30, with "システム"
    // after its name; any other code the row of that code, sequence 1 (of several
    // rows the last). False, both left as they were, when there is no row or the read
    // failed (the failure shown by the database routine).
    bool GetSystemName(int ASystemCD, QString& AName, QString& ASchema) const;
    // GetSystemName, for an installation with the system-information table only
    // (SystemTableFlag); without it only code 800 is known.
    bool GetSystemInfo(int ASystemCD, QString& ASchema, QString& AName) const;

    // Shows form number AFormIndex of a module file through the module loader,
    // modally, for a copy of the key (this month as its month and date range): the
    // calculation masters reloaded first when they changed, the key's recipient (in
    // its stored, padded form), staff member, organisation and operation project
    // copied into the host
    // context, the title and system of the file's old-style item taken over, and
    // the masters reloaded afterwards when the module changed them. The form's
    // modal result; 2 when the module showed nothing; 0, after the warning
    // "モジュールをロードできませんでした", when the file does not load.
    int ExecModule(const TZXOpenKey* AOpenKey, const QString& AModuleFileName, int AFormIndex, int AShowValue);

    // --- program start ---
    // The folder below which the registry's module folders lie: the current host
    // context's program folder.
    static QString ModuleRootPath();
    // Runs the menu item's program: the access check (refused: a warning, result 2,
    // nothing loaded), its module loaded and its form created through the module's
    // exports, an access-log row, the form shown in a container form modally, the
    // outputs handed to the caller's parameter (may be null), then the form destroyed
    // and the module unloaded. The container's modal result; 2 when nothing was shown.
    int RunMenuItem(TZXShowParam* ACallerParam, TZXUserMenuItem* AMenuItem);
    // Runs the registry program of the task as a menu item built from the registry;
    // 2 without a message when the project, the task or its program is missing.
    int RunUnyoProgram(TZXShowParam* ACallerParam, int AUnyoGroupID, int AUnyoGyomuID, int AUnyoProjectID);
    // Runs one of the programs of an operation task of the host context's operation
    // group with the caller's parameter: with ATaskSelector -1 the task is the last task
    // of the group's common projects (operation type 10) in project and task order,
    // otherwise the task of that ID in the context's group and project. Of the task's
    // registry program the first module whose program kind is AProgramKind (the main
    // module, then the second one) is shown, as RunMenuItem shows a menu item. The
    // program's result; 2 without a message when there is no such task or module.
    int RunProgramByKind(TZXShowParam* ACallerParam, int ATaskSelector, int AProgramKind);
    // Runs the program of the project serving the organisation (-1: the last
    // common project, operation type 10, over all groups) whose task has the
    // program ID, through the host context's menu object; 2 when there is none.
    int RunGyomu(TZXShowParam* ACallerParam, int AKikanCD, int AProgramID);
    // Opens the environment screen of the key's registry program for the key (the
    // application's key stands in for it meanwhile). True when the screen was
    // confirmed: the form (may be null) then hears of the stored environment
    // through OnProgramEnvChange.
    bool EditProgramEnv(const TZXOpenKey& ATargetKey, TfrmZXBase* AForm);
    // The per-user counterpart: runs the per-user settings module of the key's
    // registry program for the key; when it returns 1, the user's stored environment
    // is read again and its XML text handed to the form (may be null) through
    // OnProgramEnvChange. False when the program is missing or the module did not
    // return 1.
    bool SetProgramEnv(const TZXOpenKey& AEnvKey, TfrmZXBase* AForm);
    // Opens the registry program of the event record the key names (group, project,
    // task, the recipient, and the event date and ID when the record exists) for that
    // record, after the access check. The program's result; 2 when refused or when the
    // task or its program is missing.
    int RunEventRecProgram(const TZXOpenKey& AEventKey);
    // Prints or previews the registry report of the operation report through the
    // report module's print entry, for the form's data object's key (without a
    // form: the report's own key, printing counted as started from a menu). A
    // form's OnPrintPreviewBefore chooses the object to print (none: nothing is
    // printed); OnPrintAfter or OnPreviewAfter follows. Nothing happens when the
    // report is not in the registry or its module does not load.
    void PrintReport(bool APreview, TfrmZXBase* AForm, const TZXUnyoReport& AReport);
    // Runs the send entry of the task's program delivered from outside the package
    // (operation type 9999999) for the record concerned, installing the program
    // first when its update number changed. An access-log row is written first.
    // False when the task is missing, and after an error naming the program when
    // its module or entry is missing; otherwise the entry's answer.
    bool RunCustomSend(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID, int AEventUnyoGroupID,
                       int AEventUnyoProjectID, rtl::TDateTime AEventDate, int AEventID);
    // Hands a saved nursing record II to the send entry of the task's program delivered
    // from outside the package (the task of the fixed project 9999999 of group 9999999),
    // with the caller's operation group and project as the group and project run for,
    // and the record's group, project, event date and event ID, as RunCustomSend runs
    // its send entry. False when the task is missing and after the error naming the
    // program; otherwise the entry's answer.
    bool SendKangoKiroku2(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID, int AEventUnyoGroupID,
                          int AEventUnyoProjectID, rtl::TDateTime AEventDate, int AEventID);
    // Runs the recipient-send entry of the task's program delivered from outside the
    // package (the task of the fixed project 9999999 of group 9999999) for the recipient,
    // with the caller's operation group and project, the value and the show mode, as
    // RunCustomSend runs its send entry: an access-log row first, the program installed
    // when its update number changed, an error naming the program when its module or
    // entry is missing. False then and when the task is missing; otherwise the entry's
    // answer.
    bool SendRecipientToProgram(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID, const QString& ARiyosyaID,
                                int AValue, int AShowMode);
    // The programs being shown from the menus, the innermost last; the entries add
    // and remove themselves.
    void AddLoadProgram(TZXLoadProgram* AEntry);
    void RemoveLoadProgram(const TZXLoadProgram* AEntry);
    // The entry showing the task of the menu item, or none.
    TZXLoadProgram* FindLoadProgram(const TZXUserMenuItem& AItem) const;
    // Fires the activation of the screen of every program still shown from one of the
    // current user's menu items: a program that ended may have changed what they show.
    void ActivateLoadedForms();
    // Fills the item's program values (type, program, kind, form, value, module
    // folder and file) from the registry; false when the task or its program is
    // missing.
    bool FillProgramOf(TZXUserMenuItem& AItem);
    // A sizeable form kept inside the desktop work area and centred in it.
    static void AdjustFormSize(QWidget* AForm);
    // Runs a whole module through its named entry point with the current host
    // context: the hand-off record written first (its file name in the context's
    // stHandOffKey while the module runs), the calculation masters reloaded when
    // they changed, the context's module path and title set for the module and put
    // back afterwards, the hand-off files of the folder removed. The context also takes
    // the recipient (in its stored, padded form) and organisation of the application's
    // key, the operation project serving that organisation, and the name and schema of
    // the system ASystemCD (GetSystemName; kept as they were when it has none). False,
    // without a message, when the file does not load or lacks the entry point.
    bool RunProgram(const QString& AModulePath, const QString& ACaption, int ASystemCD, const QString& AEntryPoint,
                    const TZXHandOffSource& AHandOff);

    // Waits for the start-up load. False when it failed; AErrorMsg then holds why.
    bool WaitStartupLoad(QString* AErrorMsg = nullptr);
    // Waits for the start-up load; a failed one is shown as an error with its reason,
    // and the caller starts nothing. Every way of starting a program asks it first.
    bool StartupLoaded();
    // The loaded controllers, after waiting for the hand-over. A failed start-up load
    // raises zx::Error with its message.
    TZXUnyoTypeCtrl* UnyoTypeCtrl();
    TZXUnyoGroupCtrl* UnyoGroupCtrl();
    TZXUserCtrl* UserCtrl();

    // What the start-up thread loads and hands over.
    struct TStartupControllers {
        std::unique_ptr<TZXUnyoTypeCtrl> UnyoTypeCtrl;
        std::unique_ptr<TZXUnyoGroupCtrl> UnyoGroupCtrl;
        std::unique_ptr<TZXUserCtrl> UserCtrl;

        TStartupControllers();
        TStartupControllers(TStartupControllers&&) noexcept;
        TStartupControllers& operator=(TStartupControllers&&) noexcept;
        ~TStartupControllers();
    };

private:
    // The common part of the two send entries: an access-log row for the argument's
    // group and project and the task, the task (of ATaskGroupID and ATaskProjectID)
    // read, its program installed, loaded and its entry AEntry called with the
    // argument, which takes the host's connection, the task and the program's place.
    bool RunOutsideEntry(int ATaskGroupID, int ATaskProjectID, int AUnyoGyomuID, const char* AEntry,
                         TZXShowArgument& AArgument);

    // The menu object's own module side: the module loader ExecModule shows forms
    // through and the printer object reports are printed with; made at first use.
    TZXModuleRuntime& LoaderRuntime();

    // Waits for the hand-over and answers the loaded controllers; raises the load's
    // failure.
    const TStartupControllers& Loaded();
    void TakeOver();

    std::unique_ptr<TZXUser> FUser;
    std::unique_ptr<TZXSystemCtrl> FSystemCtrl;
    std::unique_ptr<TZXSecurityCtrl> FSecurityCtrl;
    std::unique_ptr<TZXUpdateCtrl> FUpdateCtrl;
    // RunProgram's part of the application's key: the operation project serving the key's
    // organisation (the key and the context take it when one is found), and the recipient
    // and, when set, the organisation the started module works for.
    void assignProjectOfOrganisation(TFuncParam& AContext);
    void copyRecipientAndOrganisation(TFuncParam& AContext) const;

    std::unique_ptr<TZXOpenKey> FOpenKey;
    std::unique_ptr<TZXList> FMenuItemList_Old;
    // The runtime stands on the host floor, which makes and frees it.
    struct TLoaderRuntimeDeleter {
        void operator()(TZXModuleRuntime* ARuntime) const;
    };
    std::unique_ptr<TZXModuleRuntime, TLoaderRuntimeDeleter> FLoaderRuntime;
    QPointer<QWidget> FQuickViewForm;
    std::vector<TZXLoadProgram*> FLoadPrograms;
    std::future<TStartupControllers> FLoadedFuture;
    std::thread FStartupThread;
    bool FStartupSkip = false;
    bool FHandedOver = false;
    bool FLoadSucceeded = false;
    TStartupControllers FControllers;
    QString FStartupError;
};
