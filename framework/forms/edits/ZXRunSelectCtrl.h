#pragma once

// The "処理メニュー" button of list screens: a menu of the processing commands the
// screen registers, run through the screen's event or over the rows checked in the
// owner grid one by one, optionally inside transactions on the host database (one
// around the whole command, or one per row).

#include "framework/core/ZXCodeMaster.h"
#include "framework/forms/controls/ZXProgress.h"

#include <QList>
#include <QToolButton>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class TZXList;

// One command: code and caption, and how it runs.
class TZXRunSelectCodeName : public TZXCodeName {
public:
    using TZXCodeName::TZXCodeName;
    // With an owner grid: run over its checked rows one by one.
    quint8 ProgressFlag = 0;
    // 0 no transaction, 1 one around the command, 2 one per row.
    quint8 TransactionKind = 0;
    // 0 none; 1 the menu entry needs a checked row; 2 running needs a checked row.
    quint8 CheckRequirement = 0;
};

// The grid whose checked rows a command runs over.
class TZXRunSelectGrid {
public:
    virtual ~TZXRunSelectGrid() = default;
    virtual int GetCheckCount(int ACheckNO) const = 0;
    // The objects of the checked rows, in row order.
    virtual QList<TObject*> GetCheckList(int ACheckNO) const = 0;
    // The row showing the object is drawn afresh.
    virtual void RefreshRow(TObject* AObject) = 0;
};

class TZXRunSelectCtrl;

// Before the menu opens (or a command runs by its code): the screen may set up the
// progress dialog or cancel.
using TZXRSCtrlClickBeforeEvent =
    std::function<void(TZXRunSelectCtrl* Sender, TZXProgressDialog* AZXProgressDialog, bool& ACancel)>;
// Before a command runs; Sender is the menu entry.
using TZXRSCtrlRunBeforeEvent = std::function<void(QObject* Sender, TZXRunSelectCodeName* RunObject,
                                                   TZXProgressDialog* AZXProgressDialog, bool& ACancel)>;
// A command run by the screen itself.
using TZXRSCtrlRunEvent = std::function<void(QObject* Sender, TZXRunSelectCodeName* RunObject, bool& ACancel)>;
// One object walked by the progress dialog, with the dialog's own arguments: the bar,
// the level (2 on the second bar), the list walked and its parent object (on the
// second bar), the object and its position; the handler may give the object's child
// list, write the message label and stop the walk.
using TZXRSCtrlRunningEvent =
    std::function<void(TZXProgressBar& Sender, TZXRunSelectCodeName* RunObject, int Level, const TZXRunList* ParentList,
                       TZXObject* ParentObject, TZXObject* CurObject, int Position, const TZXRunList*& ChildList,
                       QLabel*& lblMsg, TZXRunningStatus& RunningStatus)>;
// A menu entry made for a command; the screen may drop it.
using TZXMenuItemSetEvent = std::function<void(TZXRunSelectCtrl* Sender, QAction* AMenuItem,
                                               TZXRunSelectCodeName* RunObject, bool& ACancel)>;

class TZXRunSelectCtrl : public QToolButton {
    Q_OBJECT
public:
    using TRunAfterEvent = std::function<void(QObject* Sender)>;

    explicit TZXRunSelectCtrl(QWidget* AParent = nullptr);
    ~TZXRunSelectCtrl() override;

    // Appends a command; the caption "-" is a separator.
    TZXRunSelectCodeName* AddItem(const QString& ACode, const QString& ACaption, quint8 AProgressFlag,
                                  quint8 ACheckRequirement, quint8 ATransactionKind);
    TZXRunSelectCodeName* FindCommand(const QString& ACode) const;
    // Removes every command, for a screen that rebuilds its list.
    void Clear();

    TZXRunSelectGrid* ZXOwnerMultiGrid = nullptr;
    int ZXGridCheckNO = 0;
    TZXRSCtrlClickBeforeEvent OnZXClickBefore;
    TZXRSCtrlRunBeforeEvent OnZXRunBefore;
    TRunAfterEvent OnZXRunAfter;
    TZXRSCtrlRunningEvent OnZXRunning;
    TZXRSCtrlRunEvent OnZXRun;
    TZXMenuItemSetEvent OnZXMenuItemSet;

    // Fires OnZXRun for the command of the code (none when absent) and answers not
    // cancelled; true without the event. Nothing else runs.
    bool ZXRun(const QString& ACode);
    // Runs the command of the code as if chosen from the menu.
    void ZXRunByCode(const QString& ACode);
    // Builds the menu afresh; false when OnZXClickBefore cancelled.
    bool BuildMenu();
    QMenu* Menu() const { return FMenu.get(); }
    // The dialog that walks the checked rows of a command with the progress flag;
    // screens may set its look before a run.
    TZXProgressDialog* ProgressDialog() const { return FProgressDialog.get(); }

private:
    void ShowMenu();
    void RunCommand(QObject* ASender, TZXRunSelectCodeName* ACommand);
    // Runs the command over the grid's checked rows in the progress dialog; true
    // when the dialog closed with OK (not cancelled).
    bool RunRows(TZXRunSelectCodeName* ACommand);
    bool HasCheckedRow() const;

    std::unique_ptr<TZXList> FCommands;
    std::unique_ptr<QMenu> FMenu;
    std::unique_ptr<TZXProgressDialog> FProgressDialog;
};
