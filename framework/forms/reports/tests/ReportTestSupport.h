#pragma once

// What the report-base tests share besides the sample forms: dialogs answered
// by the test, the message service of a test, and the texts of a page.

#include "SampleReportForms.h"

#include "framework/forms/reports/ZXReportSet.h"
#include "platform/report/PageModel.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace reporttest {

// Dialog answers a test sets.
class TScriptedDialogs : public TZXReportDialogs {
public:
    std::function<bool(QPrinter&)> PrinterSetup;
    QString TextFile;
    std::function<bool(TZXSaveRequest&)> Save;
    std::vector<TZXSaveRequest> SaveRequests;

    bool setUpPrinter(QPrinter& printer, int pageCount, QWidget* parent) override;
    QString textFileName(const QString& suggestedName, QWidget* parent) override;
    bool SaveFile(TZXSaveRequest& ARequest, QWidget* AParent) override;

    // The printer the person picks in the printer setup (the machine has none).
    QString Chosen;
    QString ChosenPrinterName(const QPrinter&) const override { return Chosen; }
};

// Installs a scripted message service for the scope of a test.
class TMessageScope {
public:
    TMessageScope();
    ~TMessageScope();
    ui::ScriptedMessageService Messages;

private:
    ui::MessageService* FPrevious;
};

// The texts of the page's items that belong to the named printable.
QStringList textsNamed(const report::Page& APage, const QString& AName);

} // namespace reporttest
