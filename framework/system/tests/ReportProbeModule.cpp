// A module built only for the printing and sending tests: the print entries of the
// report modules and the send entry of a program delivered from outside the package.
// The send entries write what they were handed into the program's folder, as the copy
// installed there is a module of its own.

#include "ReportProbe.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/system/ZXProgramExports.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

// C linkage keeps each export's plain name in the symbol table, so that it can be looked up by
// that name. The visibility attribute keeps it there even when the module is built with hidden
// symbols.
#define REPORT_PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// One record for the whole module. The two print entries write into it and ReportProbe hands out
// its address. The counters add up over the calls, while the other fields hold what the last print
// wrote; the send entries leave it alone and report through files.
ReportProbeData probe;

void recordKey(const TZXOpenKey* key)
{
    // A null key leaves the key fields of an earlier print as they were.
    if (key == nullptr)
        return;
    probe.keyReport = key->ZXUnyoReportID()->Number();
    probe.keyGroup = key->ZXUnyoGroupID()->Number();
    probe.keyProject = key->ZXUnyoProjectID()->Number();
    probe.keyType = key->ZXUnyoTypeID()->Number();
    probe.keyEventID = key->ZXEventID()->Number();
    probe.keyRecipient = key->ZXRiyosyaID()->RiyosyaID_D();
    probe.keyKikan = key->ZXKikanID()->KikanID();
}

QString connected(const TZXShowArgument& AArgument)
{
    // One missing object, database or query, is enough for "nodb".
    return AArgument.Database != nullptr && AArgument.Query1 != nullptr ? QStringLiteral("db") : QStringLiteral("nodb");
}

// What a send entry was handed, as one line in a file of the program's folder.
bool writeSent(const TZXShowArgument& AArgument, const char* AFile, const QString& ALine)
{
    QFile file(QDir(AArgument.ProgramFolder).filePath(QString::fromLatin1(AFile)));
    // Truncating means that the file holds the last send only. A file that cannot be opened makes
    // the send entry itself return false.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The temporary stream flushes when the statement ends, before the file closes.
    QTextStream(&file) << ALine;
    return true;
}

} // namespace

REPORT_PROBE_EXPORT ReportProbeData* ReportProbe()
{
    return &probe;
}

REPORT_PROBE_EXPORT void ZXPrintPreview(TFuncParam*, TZXPrinter* APrinter, bool APreview, TZXOpenKey* AKey,
                                        TZXData* AData, int ACount, int AFormIndex, const QString& AModulePath)
{
    ++probe.prints;
    probe.preview = APreview;
    probe.formIndex = AFormIndex;
    probe.count = ACount;
    probe.modulePath = AModulePath;
    probe.hadTarget = AData != nullptr;
    // Without a printer the margins, the variant and the menu flag keep their earlier values.
    if (APrinter != nullptr) {
        probe.menuPrint = APrinter->MenuPrint;
        probe.setting1 = APrinter->VertMargin->Number();
        probe.setting2 = APrinter->HorzMargin->Number();
        probe.repKbn = APrinter->RepKbn;
    }
    recordKey(AKey);
}

// This entry is handed no printer, target or module path, so those fields still show the last
// ZXPrintPreview call.
REPORT_PROBE_EXPORT void ZXPrintPreviewOLD(TFuncParam* AFuncParam, bool APreview, int AFormIndex, TZXOpenKey* AKey,
                                           int AParamNO)
{
    ++probe.oldPrints;
    probe.preview = APreview;
    probe.formIndex = AFormIndex;
    probe.count = AParamNO;
    // 0 stands both for a missing context and for a context whose organisation is 0.
    probe.contextKikan = AFuncParam != nullptr ? AFuncParam->inKikanCD : 0;
    recordKey(AKey);
}

REPORT_PROBE_EXPORT bool ZXCustomSendKangoKiroku2ApRun(TZXShowArgument* AArgument)
{
    // Each arg call fills the lowest marker still open, so the order of the calls is the order of
    // the fields in the line.
    return writeSent(*AArgument, "sent.txt",
                     QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                         .arg(AArgument->UnyoGroupID)
                         .arg(AArgument->UnyoProjectID)
                         .arg(AArgument->UnyoGyomuID)
                         .arg(AArgument->ModuleFileName)
                         .arg(AArgument->EventDate)
                         .arg(AArgument->EventID)
                         .arg(AArgument->EventUnyoGroupID)
                         .arg(AArgument->EventUnyoProjectID)
                         .arg(connected(*AArgument)));
}

REPORT_PROBE_EXPORT bool ZXCustomSendRiyosyaApRun(TZXShowArgument* AArgument)
{
    // A file name of its own keeps this result beside that of the other send entry. The arg call
    // with two strings fills %4 and %5 together, which makes ten fields from nine calls.
    return writeSent(*AArgument, "recipient-sent.txt",
                     QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
                         .arg(AArgument->UnyoGroupID)
                         .arg(AArgument->UnyoProjectID)
                         .arg(AArgument->UnyoGyomuID)
                         .arg(AArgument->ModuleFileName, AArgument->RiyosyaID)
                         .arg(AArgument->Value)
                         .arg(AArgument->ShowMode)
                         .arg(AArgument->EventUnyoGroupID)
                         .arg(AArgument->EventUnyoProjectID)
                         .arg(connected(*AArgument)));
}
