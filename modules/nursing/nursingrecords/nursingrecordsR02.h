#pragma once

// The report form the module hands out for a nursing record II when its workbook is
// chosen in place of the printed form: it prints nothing itself. Its print setting
// picks the template by the printer's call option and the record, fills it with the
// record's workbook writer and prints the workbook (print mode) or shows it (preview).

#include "framework/forms/reports/ZXRepBase.h"

#include <QString>

class TfrmKiroku2DammyRep : public TfrmZXRepBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKiroku2DammyRep(QObject* AParent = nullptr);

    void ZXReportSetPrintSetting(bool& ACancel);

    // The path of the template the last run opened; empty when none was opened.
    const QString& TemplatePath() const { return FTemplatePath; }

private:
    QString FTemplatePath;
};
