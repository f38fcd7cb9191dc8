#pragma once

// The entry points the menu object looks up in module files besides those every
// module exports (framework/host/ZXModuleExports.h): the older report modules' print
// entry, and the send entries of a program delivered from outside the package with the
// record they are handed.

#include "platform/rtl/DateTime.h"

#include <QString>

class QObject;
class TFuncParam;
class TZXOpenKey;

namespace db {
class Database;
class Query;
class Session;
class SessionList;
} // namespace db

// What the send entry of a program from outside the package is handed: the host's
// application, screen and connection, the task being run, where the program lies and
// the record it concerns.
struct TZXShowArgument {
    QObject* Application = nullptr;
    QObject* Screen = nullptr;
    db::SessionList* Sessions = nullptr;
    db::Session* Session = nullptr;
    db::Database* Database = nullptr;
    db::Query* Query1 = nullptr;
    db::Query* Query2 = nullptr;
    int UnyoGroupID = 0;
    int UnyoProjectID = 0;
    int UnyoGyomuID = 0;
    // The host's program folder followed by the program's folder.
    QString ProgramFolder;
    // The program's module file.
    QString ModuleFileName;
    // The record concerned.
    rtl::TDateTime EventDate = 0;
    int EventID = 0;
    // The operation group and project of the record concerned.
    int EventUnyoGroupID = 0;
    int EventUnyoProjectID = 0;
    // The recipient-send entry's: the recipient concerned, the caller's value and its
    // show mode.
    QString RiyosyaID;
    int Value = 0;
    int ShowMode = 0;
};

namespace zxexports {

// An older report module: prints (APreview false) or previews report number
// AFormIndex for the key; AParamNO is the registry's parameter number.
using ZXPrintPreviewOLDFn = void(TFuncParam* AFuncParam, bool APreview, int AFormIndex, TZXOpenKey* AKey,
                                 int AParamNO);
// The send entry of a program from outside the package; true when it sent.
using ZXCustomSendFn = bool(TZXShowArgument* AArgument);

inline constexpr char kZXPrintPreviewOLD[] = "ZXPrintPreviewOLD";
inline constexpr char kZXCustomSend[] = "ZXCustomSendKangoKiroku2ApRun";
// The recipient-send entry: the same record, for a recipient rather than a record.
inline constexpr char kZXCustomSendRiyosya[] = "ZXCustomSendRiyosyaApRun";

} // namespace zxexports
