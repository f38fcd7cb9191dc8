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

#define REPORT_PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

ReportProbeData probe;

void recordKey(const TZXOpenKey* key)
{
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
    if (APrinter != nullptr) {
        probe.menuPrint = APrinter->MenuPrint;
        probe.setting1 = APrinter->VertMargin->Number();
        probe.setting2 = APrinter->HorzMargin->Number();
    }
    recordKey(AKey);
}

REPORT_PROBE_EXPORT void ZXPrintPreviewOLD(TFuncParam* AFuncParam, bool APreview, int AFormIndex, TZXOpenKey* AKey,
                                           int AParamNO)
{
    ++probe.oldPrints;
    probe.preview = APreview;
    probe.formIndex = AFormIndex;
    probe.count = AParamNO;
    probe.contextKikan = AFuncParam != nullptr ? AFuncParam->inKikanCD : 0;
    recordKey(AKey);
}

REPORT_PROBE_EXPORT bool ZXCustomSendKangoKiroku2ApRun(TZXShowArgument* AArgument)
{
    QFile file(QDir(AArgument->ProgramFolder).filePath(QStringLiteral("sent.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << AArgument->UnyoGroupID << ' ' << AArgument->UnyoProjectID << ' ' << AArgument->UnyoGyomuID << ' '
        << AArgument->ModuleFileName << ' ' << AArgument->EventDate << ' ' << AArgument->EventID << ' '
        << AArgument->EventUnyoGroupID << ' ' << AArgument->EventUnyoProjectID << ' '
        << (AArgument->Database != nullptr && AArgument->Query1 != nullptr ? "db" : "nodb");
    return true;
}

REPORT_PROBE_EXPORT bool ZXCustomSendRiyosyaApRun(TZXShowArgument* AArgument)
{
    QFile file(QDir(AArgument->ProgramFolder).filePath(QStringLiteral("recipient-sent.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << AArgument->UnyoGroupID << ' ' << AArgument->UnyoProjectID << ' ' << AArgument->UnyoGyomuID << ' '
        << AArgument->ModuleFileName << ' ' << AArgument->RiyosyaID << ' ' << AArgument->Value << ' '
        << AArgument->ShowMode << ' ' << AArgument->EventUnyoGroupID << ' ' << AArgument->EventUnyoProjectID << ' '
        << (AArgument->Database != nullptr && AArgument->Query1 != nullptr ? "db" : "nodb");
    return true;
}
