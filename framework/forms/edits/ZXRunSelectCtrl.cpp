/*
 * Shows a menu of registered commands and runs the chosen one, either through the screen's OnZXRun
 * or row by row in a progress dialog. Menu choices and ZXRunByCode meet in RunCommand, which
 * checks for rows, asks OnZXRunBefore, opens the transaction, runs, ends the transaction and then
 * fires OnZXRunAfter. The command's flags decide which of these steps apply. Menu entries hold
 * plain pointers to the commands in FCommands, so the menu must not outlive them.
 */
#include "framework/forms/edits/ZXRunSelectCtrl.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Database.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>

#include <exception>

namespace {

const QString noRowChecked = QStringLiteral("処理対象をチェックしてください");

// Null when there is no gFuncParam; commands then run without a transaction.
db::Database* hostDatabase()
{
    return gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr;
}

// A transaction on the host database for as long as it lives: rolled back unless
// committed.
class CommandTransaction {
public:
    // When switched off, or without a host database, FDatabase stays null and the constructor,
    // Finish and destructor do nothing.
    explicit CommandTransaction(bool AOn) : FDatabase(AOn ? hostDatabase() : nullptr)
    {
        if (FDatabase != nullptr)
            FDatabase->startTransaction();
    }
    ~CommandTransaction()
    {
        // Reached with an open transaction when Finish was skipped, by an exception or an early
        // return. After Finish the transaction is already closed and nothing happens here.
        if (FDatabase != nullptr && FDatabase->inTransaction())
            FDatabase->rollback();
    }
    void Finish(bool ACommit)
    {
        if (FDatabase == nullptr || !FDatabase->inTransaction())
            return;
        if (ACommit)
            FDatabase->commit();
        else
            FDatabase->rollback();
    }
    // A copy would end the same transaction a second time from its own destructor.
    CommandTransaction(const CommandTransaction&) = delete;
    CommandTransaction& operator=(const CommandTransaction&) = delete;

private:
    db::Database* FDatabase;
};

} // namespace

TZXRunSelectCtrl::TZXRunSelectCtrl(QWidget* AParent)
    : QToolButton(AParent)
    , FCommands(std::make_unique<TZXList>())
    , FMenu(std::make_unique<QMenu>())
    , FProgressDialog(std::make_unique<TZXProgressDialog>())
{
    setObjectName(QStringLiteral("rscMenu"));
    setText(QStringLiteral("処理メニュー"));
    setCursor(Qt::PointingHandCursor);
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, [this] { ShowMenu(); });
}

// Defined here because the header only forward-declares TZXList and QMenu, and unique_ptr needs
// the complete types to delete them.
TZXRunSelectCtrl::~TZXRunSelectCtrl() = default;

TZXRunSelectCodeName* TZXRunSelectCtrl::AddItem(const QString& ACode, const QString& ACaption, quint8 AProgressFlag,
                                                quint8 ACheckRequirement, quint8 ATransactionKind)
{
    auto command = std::make_unique<TZXRunSelectCodeName>();
    command->Code()->SetText(ACode);
    command->Name()->SetText(ACaption);
    command->ProgressFlag = AProgressFlag;
    command->CheckRequirement = ACheckRequirement;
    command->TransactionKind = ATransactionKind;
    // Taken before the move empties the unique_ptr. The list holds the command from then on, so
    // the returned pointer must not be used after Clear.
    TZXRunSelectCodeName* added = command.get();
    FCommands->Add(std::move(command));
    return added;
}

void TZXRunSelectCtrl::Clear()
{
    // The entries' handlers capture command pointers, so the entries go before the commands they
    // point to.
    FMenu->clear();
    FCommands->Clear();
}

TZXRunSelectCodeName* TZXRunSelectCtrl::FindCommand(const QString& ACode) const
{
    // With duplicate codes the command added first is found.
    for (int i = 0; i < FCommands->Count(); ++i) {
        auto* command = static_cast<TZXRunSelectCodeName*>(FCommands->Items(i));
        if (command->Code()->Text() == ACode)
            return command;
    }
    return nullptr;
}

bool TZXRunSelectCtrl::HasCheckedRow() const
{
    return ZXOwnerMultiGrid != nullptr && ZXOwnerMultiGrid->GetCheckCount(ZXGridCheckNO) > 0;
}

bool TZXRunSelectCtrl::ZXRun(const QString& ACode)
{
    if (!OnZXRun)
        return true;
    bool cancel = false;
    OnZXRun(this, FindCommand(ACode), cancel);
    return !cancel;
}

bool TZXRunSelectCtrl::BuildMenu()
{
    // Asked before the old entries are cleared: a cancel leaves the menu as it was, and commands
    // the handler adds or removes already count in the loop below.
    if (OnZXClickBefore) {
        bool cancel = false;
        OnZXClickBefore(this, FProgressDialog.get(), cancel);
        if (cancel)
            return false;
    }
    FMenu->clear();
    bool afterSeparator = false;
    QAction* last = nullptr;
    for (int i = 0; i < FCommands->Count(); ++i) {
        auto* command = static_cast<TZXRunSelectCodeName*>(FCommands->Items(i));
        // For captions A, -, -, B the second separator is skipped and the menu shows A, -, B.
        const bool separator = command->Name()->Text() == QLatin1String("-");
        // A run of separators shows as one.
        if (separator && afterSeparator)
            continue;
        afterSeparator = separator;
        QAction* item = separator ? new QAction(FMenu.get()) : new QAction(command->Name()->Text(), FMenu.get());
        item->setSeparator(separator);
        if (!separator) {
            connect(item, &QAction::triggered, this, [this, item, command] { RunCommand(item, command); });
            // Decided while the menu is built, from the rows checked at that moment. Requirement 2
            // leaves the entry enabled and is tested in RunCommand instead.
            if (ZXOwnerMultiGrid != nullptr && command->CheckRequirement == 1)
                item->setEnabled(HasCheckedRow());
        }
        // Comes after the enabled state is set, so the handler can still overrule it.
        if (OnZXMenuItemSet) {
            bool cancel = false;
            OnZXMenuItemSet(this, item, command, cancel);
            if (cancel) {
                delete item;
                continue;
            }
        }
        FMenu->addAction(item);
        last = item;
    }
    // The menu never ends with a separator.
    if (last != nullptr && last->isSeparator()) {
        FMenu->removeAction(last);
        delete last;
    }
    return true;
}

void TZXRunSelectCtrl::ShowMenu()
{
    if (BuildMenu())
        FMenu->popup(QCursor::pos() + QPoint(3, 3));
}

void TZXRunSelectCtrl::ZXRunByCode(const QString& ACode)
{
    TZXRunSelectCodeName* command = FindCommand(ACode);
    if (command == nullptr)
        return;
    // This path does not go through BuildMenu, so it asks OnZXClickBefore itself.
    if (OnZXClickBefore) {
        bool cancel = false;
        OnZXClickBefore(this, FProgressDialog.get(), cancel);
        if (cancel)
            return;
    }
    // From the menu, requirement 1 shows as a disabled entry; with no entry to disable, it is
    // tested here. Requirement 2 is left to RunCommand.
    if (ZXOwnerMultiGrid != nullptr && command->CheckRequirement == 1 && !HasCheckedRow()) {
        ZXR().MInformation(noRowChecked);
        return;
    }
    // Stands in for the menu entry as the sender. It lives only until this method returns, so
    // handlers must not keep the pointer.
    QAction entry(command->Name()->Text());
    RunCommand(&entry, command);
}

void TZXRunSelectCtrl::RunCommand(QObject* ASender, TZXRunSelectCodeName* ACommand)
{
    if (ZXOwnerMultiGrid != nullptr && ACommand->CheckRequirement == 2 && !HasCheckedRow()) {
        ZXR().MInformation(noRowChecked);
        return;
    }
    // Comes before the transaction opens, so a cancel here has nothing to undo.
    if (OnZXRunBefore) {
        bool cancel = false;
        OnZXRunBefore(ASender, ACommand, FProgressDialog.get(), cancel);
        if (cancel)
            return;
    }
    // Covers the whole command for kind 1; kind 2 opens its own transactions in RunRows. An
    // exception from the run unwinds through this object and rolls back.
    CommandTransaction transaction(ACommand->TransactionKind == 1);
    bool ok = false;
    // Without an owner grid the progress flag has no effect and the command goes to OnZXRun.
    if (ZXOwnerMultiGrid != nullptr && ACommand->ProgressFlag != 0) {
        ok = RunRows(ACommand);
    } else if (OnZXRun) {
        bool cancel = false;
        OnZXRun(ASender, ACommand, cancel);
        ok = !cancel;
    }
    // The transaction ends before OnZXRunAfter, so that handler sees the final data. It is also
    // called after a cancelled run, but not when the run throws.
    transaction.Finish(ok);
    if (OnZXRunAfter)
        OnZXRunAfter(ASender);
}

bool TZXRunSelectCtrl::RunRows(TZXRunSelectCodeName* ACommand)
{
    TZXRunList rows;
    for (TObject* row : ZXOwnerMultiGrid->GetCheckList(ZXGridCheckNO))
        rows.append(zx::zx_cast<TZXObject>(row));
    TZXProgressDialog& dialog = *FProgressDialog;
    dialog.Title = QStringLiteral("[データ処理] ") + ACommand->Name()->Text();
    dialog.SetRunList(&rows);
    // A row's failure must not leave through the dialog's event loop: it stops the
    // walk, and is raised again once the dialog has closed.
    std::exception_ptr failure;
    // The dialog outlives this call while the handler refers to local variables, so the handler
    // and the row list are both detached after Execute.
    dialog.OnZXRunning = [&](TZXProgressBar& bar, int level, const TZXRunList* list, TZXObject* parent,
                             TZXObject* object, int position, const TZXRunList*& childList, QLabel*& label,
                             TZXRunningStatus& status) {
        // For kind 2 each call has its own transaction: if the third row stops the walk, the first
        // two stay committed.
        CommandTransaction transaction(ACommand->TransactionKind == 2);
        try {
            if (OnZXRunning)
                OnZXRunning(bar, ACommand, level, list, parent, object, position, childList, label, status);
        } catch (...) {
            failure = std::current_exception();
            status = rsStop;
            return; // the transaction rolls back
        }
        transaction.Finish(status != rsStop);
        // Redrawn after the transaction has ended, also when the handler stopped the walk, but not
        // after an exception.
        ZXOwnerMultiGrid->RefreshRow(object);
    };
    const bool ok = dialog.Execute();
    dialog.OnZXRunning = nullptr;
    dialog.SetRunList(nullptr);
    // Passes on through RunCommand, where a transaction of kind 1 is rolled back.
    if (failure)
        std::rethrow_exception(failure);
    return ok;
}
