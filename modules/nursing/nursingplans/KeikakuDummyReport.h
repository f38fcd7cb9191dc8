#pragma once

// The print form the module hands out for a plan (form 10): it prints nothing itself.
// Its print setting picks, by the printer's call option, the plan (0), the plan with its
// consent section (1) or the report stored with the plan (2), fills that document's
// template with its writer and prints the workbook or shows it.

#include "modules/nursing/plans/ZLKeikakuExcelRep.h"

#include "framework/forms/reports/ZXRepBase.h"

#include <QString>

#include <memory>

class TFuncParam;
class TZLKangoKeikakusyo;

// The writer of a plan's document by call option (0 the plan, 1 the plan with its consent
// section, 2 the report stored with the plan) and the name of its template; the consent
// section's era text is the one the context's settings give. No writer for another option.
struct TPlanSheet {
    std::unique_ptr<TZLPlanSheetRep> Writer;
    QString TemplateName;
};
TPlanSheet fPlanSheet(int ACallOption, const TZLKangoKeikakusyo& APlan, TFuncParam* AContext);

class TfrmKeikakuDummyReport : public TfrmZXRepBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKeikakuDummyReport(QObject* AParent = nullptr);

    void ZXReportSetPrintSetting(bool& ACancel);
};
