#pragma once

// The print form the module hands out for a plan (form 10). It prints nothing itself:
// its print setting cancels the report, writes the plan into the workbook of its
// layout, saves that workbook in the user's output folder, and then prints its pages
// 1 and 2 (print) or opens it in the desktop's spreadsheet program (preview). Every
// run starts from a fresh copy of the installed template, so one plan's values never
// reach another's workbook, and nothing is written beside the template.

#include "framework/forms/reports/ZXRepBase.h"

#include <QString>

class TZBRihaKeikakuAssess;

class TfrmRihaKeikakuuDammyRep : public TfrmZXRepBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRihaKeikakuuDammyRep(QObject* AParent = nullptr);

    // Always cancels the report; then produces the workbook as above.
    void ZXReportSetPrintSetting(bool& ACancel);

    // The template of the plan's layout, relative to the program folder.
    static QString TemplateName(const TZBRihaKeikakuAssess& APlan);
    // The workbook the last run saved; empty when it saved none.
    const QString& SavedWorkbook() const { return FSavedWorkbook; }

private:
    QString FSavedWorkbook;
};
