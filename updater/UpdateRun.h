#pragma once

#include "updater/BDECtrlA.h"
#include "updater/RevisionItems.h"
#include "updater/ZXLink.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

// The update run: it checks that the database has the patch level the
// revision needs, runs the revision's scripts in one transaction with their
// skip rules, and installs the calculation library built for the database's
// build, keeping a dated backup of the one it replaces. Nothing changes unless
// everything succeeds, with one exception the person is told about: when the
// revision is committed but the new library cannot be put in place, the old
// library stays and the scripts stay applied.
namespace updater {

// What the run shows while it works (the window or the terminal).
class TRunDisplay {
public:
    virtual ~TRunDisplay() = default;
    virtual void LogClear() = 0;
    virtual void LogAdd(const QString& ALine) = 0;
    // Scripts done of all scripts.
    virtual void ScriptProgress(int APosition, int AMaximum) = 0;
    // Statements done of the current script.
    virtual void StatementProgress(int APosition, int AMaximum) = 0;
    // While running, the person can neither start another run nor close.
    virtual void SetRunning(bool ARunning) = 0;
    // Lets the screen keep up.
    virtual void ProcessMessages() = 0;
};

enum class TRunOutcome {
    Refused,        // nothing was started (no connection, wrong version, no answer Yes, ...)
    RolledBack,     // started and rolled back: nothing changed
    LibraryFailed,  // scripts committed, the old library stays in place
    Applied,        // scripts committed and library installed
};

// The lowest database build the revision applies to, and the patch marker of
// the previous revision that must be there.
inline constexpr int MinimumBuildNumber = 59;

class TUpdateController {
public:
    TUpdateController(TFuncParam& AFuncParam, const TRevisionItems& AItems);
    ~TUpdateController();

    // Finds the installation folder, the alias and its net service name. When
    // the configuration file cannot be read the error is shown and all three
    // stay empty (a run is then refused); false then. Where no configuration
    // file is registered, the connection is the installation's configured
    // database instead (ConfiguredDatabaseOfNewInstallation); settings that
    // name no usable database are shown as an error, false then.
    bool Initialize();
    // Connects the main connection to the net service name; the warning
    // "データベースへの接続に失敗しました。" and false when that fails.
    bool Connect();
    // Takes the alias the person entered (the current one when the box was
    // cancelled) and connects to its database.
    void ChangeAlias(const QString& AAnswer);
    // Closes the main connection.
    void Close();

    // The update run. While it runs the display is told everything.
    TRunOutcome Apply(TRunDisplay& ADisplay);

    const TBDECtrl& BDECtrl() const { return FBDECtrl; }
    // The label texts: "#" until filled.
    const QString& ConnectInfoText() const { return FConnectInfoText; }
    const QString& InstallRootText() const { return FInstallRootText; }
    // The build number read by the last run; -1 before.
    int BuildNumber() const { return FBuildNumber; }

    // The day of the backup folder (today's local date unless set).
    void SetToday(QDate AToday) { FToday = AToday; }
    // The file name the library is installed under.
    void SetLibraryFileName(const QString& AName) { FLibraryFileName = AName; }

private:
    bool PassesGate();
    QString ConnectInfo() const;

    TFuncParam& FFuncParam;
    const TRevisionItems& FItems;
    TBDECtrl FBDECtrl;
    // The installation's configured database, when no configuration file
    // names the connection.
    std::optional<db::ConnectionParameters> FConfiguredDatabase;
    QString FConnectInfoText = QStringLiteral("#");
    QString FInstallRootText = QStringLiteral("#");
    int FBuildNumber = -1;
    QDate FToday;
    QString FLibraryFileName;
};

} // namespace updater
