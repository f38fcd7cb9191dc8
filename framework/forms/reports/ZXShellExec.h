#pragma once

// The outside-program runner of a form: starts a program with its arguments
// and waits for it to end while the screens stay responsive, or hands a
// document to the desktop's program for it without waiting. A program is
// always started directly with its arguments as a list, never through a
// command interpreter, so no argument can change what is run.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class TShellExec : public QObject {
    Q_OBJECT
public:
    // How the started program's window is asked to show, and which of the
    // requested position and size apply. The desktop's window manager places
    // the windows here: the requests are kept for the callers that set them.
    enum TCmdShow { cmHide, cmMin, cmShow, cmShowMax, cmShowMin, cmShowNormal };
    enum TShowInfo { siDefault, siPosOnly, siSizeOnly, siPosSize };

    using TNotifyEvent = std::function<void(TShellExec& Sender)>;

    // Runs only when the owner is a form: a screen or a report form.
    explicit TShellExec(QObject* AOwner);
    ~TShellExec() override;

    // True while a run is in progress.
    bool OnRun() const { return FOnRun; }

    // The program's arguments, one per entry; changeable during a run.
    QStringList Params;

    // The program or document; stored trimmed, and replaced only by a text
    // that differs ignoring case. Ignored during a run, as are the settings
    // below up to FindApp.
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& AValue);
    TCmdShow CmdShow() const { return FCmdShow; }
    void SetCmdShow(TCmdShow AValue);
    TShowInfo ShowInfo() const { return FShowInfo; }
    void SetShowInfo(TShowInfo AValue);
    // Position and size accept -9999 to 9999; another value changes nothing.
    int PosX() const { return FPosX; }
    void SetPosX(int AValue);
    int PosY() const { return FPosY; }
    void SetPosY(int AValue);
    int SizeX() const { return FSizeX; }
    void SetSizeX(int AValue);
    int SizeY() const { return FSizeY; }
    void SetSizeY(int AValue);
    // Looks for the program the desktop has for the file first.
    bool FindApp() const { return FFindApp; }
    void SetFindApp(bool AValue);

    // The interval in milliseconds at which OnWaiting is called while the
    // program runs; read when a run starts.
    int WaitTimeout = 1;
    TNotifyEvent OnWaiting;

    // Runs FileName. A program (an executable file, or one found on the
    // search path) is started with Params and waited for, the events of the
    // screens going on meanwhile: true when it ran and ended normally. Any
    // other file is handed to the desktop's program for it and not waited
    // for: false. Refused (false, nothing started) during a run and without
    // an owner form. The runner may be destroyed from OnWaiting: the run then
    // still waits for the program and returns false.
    bool Execute();

private:
    // The program to start for FileName; empty for a document.
    QString ProgramPath() const;
    bool StartProcess();

    QObject* FOwnerForm = nullptr;
    bool FOnRun = false;
    QString FFileName;
    TCmdShow FCmdShow = cmHide;
    TShowInfo FShowInfo = siDefault;
    int FPosX = 0;
    int FPosY = 0;
    int FSizeX = 0;
    int FSizeY = 0;
    bool FFindApp = false;
};
