#pragma once

// The print form the module hands out for a plan (form 10): it prints nothing itself.
// Its print setting picks, by the printer's call option, the plan (0), the plan with its
// consent section (1) or the report stored with the plan (2), fills that document's
// template with its writer and prints the workbook or shows it.

#include "framework/forms/reports/ZXRepBase.h"

class TfrmKeikakuDummyReport : public TfrmZXRepBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKeikakuDummyReport(QObject* AParent = nullptr);

    void ZXReportSetPrintSetting(bool& ACancel);
};
