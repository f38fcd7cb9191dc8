#pragma once

// The billing month of the engine's tests with its invoices made, and a printer whose
// reports are laid out by the report runner: every run is noted (preview or print, the
// form, the document's title and recipient) and printed runs go into numbered PDF files.

#include "modules/billing/engine/tests/BillingWorld.h"

#include "modules/billing/printing/ZUBatchPrint.h"

#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"

#include "platform/ui/ScriptedModalService.h"

#include <QStringList>
#include <QTemporaryDir>

namespace batchtest {

class NoDialogs : public TZXReportDialogs {
public:
    bool setUpPrinter(QPrinter&, int, QWidget*) override { return true; }
    QString textFileName(const QString&, QWidget*) override { return {}; }
    bool SaveFile(TZXSaveRequest&, QWidget*) override { return false; }
};

// The printer of the tests: runs through a report runner, notes each run and prints
// into <folder>/<n>.pdf.
class RecordingPrinter {
public:
    RecordingPrinter();

    TZXPrinter printer;
    NoDialogs dialogs;
    TZXReportRunner runner{dialogs};
    QTemporaryDir folder;
    // "print TfrmZXRepALSeikyusyoTate 請求書 山田 太郎" per run.
    QStringList runs;
    // Every page text of every run, in order.
    QStringList texts;
    bool previewsPrint = false;  // previews go into a PDF file too
    bool printsFail = false;     // printed runs go into a folder that is not there
    int files = 0;
    QString lastFile() const;
};

class BatchWorld : public billingtest::BillingWorld {
protected:
    explicit BatchWorld(db::EngineKind engine) : BillingWorld(engine) {}

    void SetUp() override;

    // A batch of the fixture's group and month printing on the recording printer.
    std::unique_ptr<TZUBatchPrint> batch();

    RecordingPrinter recorder;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

// Waits until the progress dialog closed itself after its walk.
void waitForTheDialogToClose(ui::Form& form);

} // namespace batchtest
