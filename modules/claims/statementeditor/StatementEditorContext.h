#pragma once

// What the claim modules hand the statement editor when they create it: the host database
// its save runs on (in one transaction), the host context, the care master of the opening
// screen, the record writers of the claim data check, and the print dispatcher its preview
// and print commands call. The opener owns them all; they outlive the editor.

class TCsvRecordWriters;
class TFuncParam;
class TMasterInfo;
class TStatementPrinter;
class TZXModule;

namespace db {
class Database;
}

struct TStatementEditorContext {
    db::Database& Database;
    TFuncParam& Host;
    TMasterInfo& Master;
    TCsvRecordWriters& Writers;
    TStatementPrinter& Printer;
    TZXModule* Modules = nullptr;
};
