#pragma once

// The print form the module hands out for an information-provision letter (form 11): it
// prints nothing itself. Its print setting fills the template of the letter's layout and
// addressee with the letter writer and prints the workbook or shows it. A letter without
// template gets the base's message that the template is not found.

#include "framework/forms/reports/ZXRepBase.h"

class TfrmJyohoTeikyoDummyReport : public TfrmZXRepBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmJyohoTeikyoDummyReport(QObject* AParent = nullptr);

    void ZXReportSetPrintSetting(bool& ACancel);
};
