#pragma once

// What the report test module reports to the tests that print through it, through its
// export ReportProbe. The module has no form exports: a registry program naming it
// loads but cannot create a form.

#include <QString>

struct ReportProbeData {
    int prints = 0;      // ZXPrintPreview calls
    int oldPrints = 0;   // ZXPrintPreviewOLD calls
    bool preview = false;
    int formIndex = -1;
    int count = -1;      // the parameter number as passed
    QString modulePath;
    bool hadTarget = false;
    bool menuPrint = false;
    int setting1 = 0;
    int setting2 = 0;
    int repKbn = -1;     // the report variant of the printer handed over
    // The key printed for.
    int keyReport = 0;
    int keyGroup = 0;
    int keyProject = 0;
    int keyType = 0;
    int keyEventID = 0;
    QString keyRecipient;
    int keyKikan = 0;
    // The context's organisation during an older module's print.
    int contextKikan = 0;
};

using ReportProbeFn = ReportProbeData*();
