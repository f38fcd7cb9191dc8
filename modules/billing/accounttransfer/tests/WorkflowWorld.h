#pragma once

// The workflow screen on the account transfer's test month: billing group 1's invoices of
// March 2020 (山田 太郎 10,000 yen, 鈴木 花子 3,500 yen) made as the billing desk makes
// them, both recipients contracted from their bank accounts with creditor account 1
// (みずほ本店, format "1"); creditor account 2 is the group's post-office account. The
// screen opens on March 2020 through the test's own module runtime, offscreen, with the
// modal forms and messages answered by the test.

#include "modules/billing/accounttransfer/tests/TestRuntime.h"
#include "modules/billing/transfer/tests/TransferWorld.h"

#include "platform/os/IniFile.h"
#include "platform/ui/ScriptedModalService.h"

#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>

class QWidget;
class TfrmZXMain1;
class TZXLabel;

namespace transfertest {

class WorkflowWorld : public TransferWorld {
protected:
    explicit WorkflowWorld(db::EngineKind engine) : TransferWorld(engine) {}

    void SetUp() override;
    void TearDown() override;

    // The screen opened on the month with the first account's row selected; the action
    // runs while it is shown, then it closes.
    void withScreen(const std::function<void(TfrmZXMain1&)>& action);
    // A click on a step command as a person makes it (nothing happens on a disabled one).
    static void click(QWidget& AWidget);
    // Renders the widget to shots/transfer60a/<name>.png in the test process's own folder.
    static void shot(QWidget& AWidget, const QString& AName);

    // The steps with their dialogs answered: each asserts that the command went through.
    void takeIn(TfrmZXMain1& form, const char* sinkiCode = "1");
    void output(TfrmZXMain1& form);
    // The returned file made from the written one, the media rows of the map failed with
    // their codes (the rest debited), then read.
    void readResults(TfrmZXMain1& form, const std::map<int, char>& failed);
    void confirm(TfrmZXMain1& form);
    void post(TfrmZXMain1& form);

    // The text of the last message shown; empty when none was.
    QString lastText();
    // The media file the output wrote.
    QString mediaPath() const;
    // The returned file: the codes at byte 112 of the data records by media row, and the
    // trailer's results as the bank counts them from those codes.
    static QByteArray returned(const QByteArray& sent, const std::map<int, char>& failed, const std::map<int, int>& amounts);
    // The invoices' transfer states and the payments, as text.
    QString billingState();
    // The progress of the stored run of the creditor account ("-" without a run).
    QString progressOf(int torihikiKoza = 1);

    std::unique_ptr<ScopedRuntime> runtime;
    ui::ScriptedModalService modal;
    std::unique_ptr<ui::ScopedModalService> modalScope;
    QTemporaryDir folder;
    TZXDate fixedMonth;
    // The organisation the screen is opened for; none when 0.
    int openKikan = 0;
};

} // namespace transfertest
