#pragma once

// The host context: the one object the host program hands to every module call. It
// carries what a module needs of its surroundings: the current recipient, staff
// member and service organisation, the titles and module paths, the host's database
// connection with its session and shared queries, and the host's objects that the
// framework reaches through it. The host creates, fills and owns it, together with
// every component it refers to; a module keeps it in gFuncParam for the call and
// never frees it. The host makes it as THostFuncParam (framework/host), which installs
// the host's link to the menu and master objects above this floor (TFuncParamHost).

#include "framework/core/ZXClass.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QObject;
class QTimer;
class QWidget;
class TFuncParamHost;
class TZXKikanID;
class TZXOpenKey;

// The host's objects that the context only refers to; their classes belong to the
// calculation library, the environment settings, the class-type table and the menu.
class TMasterInfo;
class TZXClassTypes;
class TZXKankyoSet;
class QEvent;
class TZXUnyoGroupCtrl;
class TTessivaneAppEx;
class TZXHelpSetList;

namespace ui {
class Form;
} // namespace ui

namespace db {
class Database;
class Query;
class Session;
class SessionList;
} // namespace db

// The host's calculation-master holder.
struct TMasterLoader {
    bool Loading = false;               // the host is still loading the masters
    bool Changed = false;               // a module changed master data
    TMasterInfo* MasterInfo = nullptr;  // the host's master object
    // The calculation library's master reload, set by the host that links the library.
    std::function<void(db::Query& AQueryA, db::Query& AQueryB, TMasterInfo& AMasterInfo)> Reload;
};

// How the host reached its database.
struct TDBConnectInfo {
    QString stLOGIN_USERNAME;
    QString stLOGIN_PASSWORD;
    QString stBDE_DATABASENAME; // the name modules bind their data components to
    QString stORA_TNSNAME;
};

class TFuncParam : public TObject {
    ZX_CLASS(TFuncParam)
public:
    // Reads the Oracle client version (key ORAVER of section Install of
    // "ZXInstall.inf"); 0 when the file or the key is missing.
    TFuncParam();
    ~TFuncParam() override;

    // --- Sessions ----------------------------------------------------------------------

    // Remembers the module's current session list and default session and makes the
    // host's current, so that a table object opened next finds the host's database by
    // name. endSession puts the remembered pair back; it follows every StartSession.
    void StartSession();
    void endSession();

    // Rolls back an open transaction of the host connection, then closes the six
    // shared queries.
    void ZXCloseDB();

    // True when the system-information table (stSystemTable in schema BASIC) has a row
    // for the system code and sequence number; false also when it cannot be read
    // (after the database routine's message).
    bool IsSystemUse(db::Query* AQuery, int ASystemCD, int ASeqNO);
    // The same with a failed read told apart: nothing after it (its message shown), and
    // nothing without a query.
    std::optional<bool> SystemUse(db::Query* AQuery, int ASystemCD, int ASeqNO);

    // The file name of stModulePath without folder and extension.
    QString GetModuleName() const;

    void IncSubSessionCount() { ++inSubSessionCount; }
    // "SUB" followed by the counter.
    QString GetSubSessionName() const;

    // stTitle takes back stSavedTitle.
    void RestoreCurrentText() { stTitle = stSavedTitle; }

    // --- The host's objects above this floor -----------------------------------------
    // The calls that reach the menu object clMenu or the master object of
    // clMasterLoader go through the host's link. A context made without it (a plain
    // TFuncParam) answers them as the host's context does while it has no such object,
    // and refuses them with std::logic_error once it has one.

    // Installs the host's link; the context owns it.
    void SetHost(std::unique_ptr<TFuncParamHost> AHost);

    // Reloads the master object of clMasterLoader with the two queries, then clears
    // its Changed flag; nothing without a holder.
    void ReloadMasterInfo(db::Query* AQueryA, db::Query* AQueryB);
    // Hands the environment settings the calculation reads to the host's master object;
    // nothing without a master object.
    void ApplyKankyoSetToMasters(const TZXKankyoSet& ASettings);

    // The signed-in user: the current user of the menu object clMenu, which the host
    // sets at log-in; -1 when there is no menu object or no user.
    int LoginUserID() const;
    // The menu object's operation groups and projects; nullptr without a menu object.
    TZXUnyoGroupCtrl* UnyoGroupCtrl();

    // Fills the key from the context: recipient, staff member, organisation (with its
    // names and codes from the database), this month and its days, operation group and
    // project, history number, and from the menu object the signed-in user and the task
    // of the menu item in that group and project. Nothing for no key.
    void SetShowParam(TZXOpenKey* AKey);
    // Fills the organisation's name, provider, office and social-resource codes from
    // the database; nothing without clQuery1. A failed read (after the database
    // routine's message) leaves the ID as it was.
    void GetOfficeInfo(TZXKikanID* AKikanID);

    // --- Business-level settings --------------------------------------------------------
    // Each lookup closes the shared query it is given, uses it and closes it again; a
    // select that fails (after the database routine's message) counts as no row.

    // Where the facility charge details of the office come from for the month
    // (yyyymm): "1", "2" or "3". The organisation row's own choice, else "2" or "3" by
    // whether the office has an agency of the resource with staffing class 20 when
    // system 30 is in use, else "1"; a month before the row's start month gives "2".
    // False, with the result empty, after a failed read (its message shown) or without a
    // query: a source that could not be read is none of the three. The staffing read
    // is the master object's and goes through the host's link.
    bool GetSisetuMeisaiSyutoku(db::Query* AQuery, int AJigyosyoCD, QString& AResult, int AMonth, int ASigenCD);
    // Where the special-item details come from: "1" or "2". The organisation row's own
    // choice, else "2" when the system that serves the resource (30 for the resources
    // 500, 510, 520, 530, 2500 and for every resource when inSystemKind is not 0,
    // otherwise 40) is in use, else "1"; a month before the row's start month gives "1".
    // False, with the result empty, after a failed read (its message shown) or without a
    // query.
    bool GetTokuteiMeisaiSyutoku(db::Query* AQuery, int AJigyosyoCD, QString& AResult, int AMonth, int ASigenCD);
    // The era text of consent lines: the current user's own setting when it has one,
    // else the general one, else two full-width blanks; "#" gives today's era name.
    void LoadDouiGengoPrint(QString& AText);
    // For support: one tab-separated line per named component of the form, each
    // followed by the lines of its own named components (an unnamed component is left
    // out with everything inside it), after a header line; empty when there is none.
    void ComponentListText(const QString& AModuleName, const QObject* AForm, QString& AText) const;

    // --- Main forms of the claim modules ------------------------------------------------

    // Caption "[system] - title", the first tab of every page control, tab order by
    // position, centred in the work area; the background image imgZXBackground takes
    // the host's background picture (white without one) and goes to the back; the help
    // button; the host's message hook.
    void SetCaptionAndHelp(ui::Form* AForm);
    // The same for the newer main forms: a caption of "#" becomes "[system] - title"
    // (the title alone without a system name); the background is white without
    // environment settings or with the staff member's background style "2", otherwise
    // light green.
    void SetMainFormLook(ui::Form* AForm);
    // Applies this form's help topics of the running module and shows the form's
    // spbHelp exactly when it has one.
    void SetHelpButton(ui::Form* AForm);

    // --- Idle timer ------------------------------------------------------------------
    // After KeepAliveTime milliseconds ([Network] of the settings file) without input
    // the idle form is shown, at every interval until input arrives; counted input
    // closes it and starts the interval anew.

    // (Re)starts the count from the settings file; off without an idle form or with
    // an interval of 0 (or no number).
    void IdleTimerStart();
    // Reacts to one input message of the window system: key down (256), left and
    // right button down (513, 516) and wheel (522) restart the count; a mouse move
    // (512) restarts it only when the cursor left the remembered position.
    void IdleTimerReset(int AMessage, QPoint ACursorPos);
    void IdleTimerReset(int AMessage);
    // The same for an event of the screens: the message an input event stands for
    // (key press, mouse move, button press, wheel); other events count for nothing.
    void IdleTimerInput(const QEvent& AEvent);
    // The timer's event: shows the idle form (not modally) while the count runs.
    void IdleTimerTick();
    // Hands the idle form to the context, which owns it from then on.
    void SetIdleForm(std::unique_ptr<QWidget> AForm);

    // --- Fields ----------------------------------------------------------------------
    // (All references are the host's; the context frees none of them.)

    db::SessionList* clSaveSessions = nullptr; // the module's own pair, saved by StartSession
    db::Session* clSaveSession = nullptr;
    int inSubSessionCount = 0;
    QObject* clApplication = nullptr;  // the host's application object
    QObject* clActiveScreen = nullptr; // the screen object of the module that is active
    TZXClassTypes* clClassTypes = nullptr;
    TMasterLoader* clMasterLoader = nullptr;
    QString stHandOffKey;
    QString stRiyosyaID;
    QString stRiyosyaName;
    int inSyokuinCD = 0;
    QString stSyokuinName;
    int inKikanCD = 0;
    int inRirekiNO = 0;
    QString stKikanName;
    QString stModulePath;
    QString* pModulePathRef = nullptr;
    QString stProgramDir;
    QString stContextText;
    TDBConnectInfo reDBConnectInfo;
    // Hands the host's connection to the modules: the session list with the session the
    // database belongs to, the database (its name is the one modules bind to) and the
    // shared queries in the order clQuery1 to clQuery7, clClassQuery.
    void SetHostConnection(db::SessionList& ASessions, db::Session& ASession, db::Database& ADatabase,
                           const std::array<db::Query*, 8>& AQueries);
    db::Database* clDatabase = nullptr;
    db::SessionList* clSessions = nullptr;
    db::Session* clSession = nullptr;
    db::Query* clQuery1 = nullptr;
    db::Query* clQuery2 = nullptr;
    db::Query* clQuery3 = nullptr;
    db::Query* clQuery4 = nullptr;
    db::Query* clQuery5 = nullptr;
    db::Query* clQuery6 = nullptr;
    db::Query* clQuery7 = nullptr;
    db::Query* clClassQuery = nullptr;
    QString stSystemTable;
    int inSocialResourceCD = 0;
    int inKikanExtra = 0;
    int inUnyoGroupID = 0;
    int inUnyoProjectID = 0;
    QString stSystemName;
    QString* pSchemaNameRef = nullptr;
    QString stTitle;
    QString stSavedTitle;
    QStringList clModuleFiles; // full paths of the module files the host knows
    int inOracleVersion = 0;
    TZXKankyoSet* clKankyoSet = nullptr;
    // The help-topic store: created and freed with the context.
    std::unique_ptr<TZXHelpSetList> clHelpSetList;
    // The host image whose picture older main forms take as their background.
    QLabel* clBackgroundImage = nullptr;
    bool boOwnCopy = false;
    int inSystemKind = 0;
    TTessivaneAppEx* clMenu = nullptr;
    int inContextFlags = 0;

    std::unique_ptr<QTimer> clIdleTimer; // created disabled with the context
    std::unique_ptr<QWidget> clIdleForm;
    bool boIdleActive = false;
    QPoint ptIdleCursor;

private:
    // The host's link; throws std::logic_error without one.
    const TFuncParamHost& RequireHost() const;

    std::unique_ptr<TFuncParamHost> FHost;
};

// The host context of the current module call; set by the module's exports, never
// freed by the module.
extern TFuncParam* gFuncParam;

// The module's current session list and default session: where a table object looks
// its database up by name. None until the module or StartSession sets them.
db::SessionList* CurrentSessions();
db::Session* CurrentSession();
void SetCurrentSessions(db::SessionList* ASessions, db::Session* ASession);
