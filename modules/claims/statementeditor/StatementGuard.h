#pragma once

// What the statement editor's save holds against the other workstations.
//
// The editor reads one recipient's statement of a month, the user corrects it and the
// save deletes the statement's rows and writes the copy again. A statement rebuilt or
// saved by another workstation after the read would be undone by that save, so the
// editor notes the statement's rows as stored when it reads them, and the save, in its
// transaction before anything is written, locks the statement's recipient row and
// compares: a statement changed (or made, where none was read) since is refused with
// the record guard's message and nothing written. The rows have no update stamps: the
// version is the rows themselves, in every table a statement save writes.

#include "framework/core/ZXFieldType.h"

#include <memory>

class TZXRecordGuard;
struct THokenInfo;
struct TClaimKey;

namespace statementeditor {

class TStatementGuard {
public:
    TStatementGuard();
    ~TStatementGuard();
    TStatementGuard(const TStatementGuard&) = delete;
    TStatementGuard& operator=(const TStatementGuard&) = delete;

    // The statement of the key is read: notes its rows as stored. False (the failure
    // shown) when they cannot be read.
    bool Loaded(const THokenInfo& AHoken, const TClaimKey& AClaim);
    // Inside the save's transaction, before the statement is written: false, with the
    // message shown, when another workstation changed, deleted or made the statement
    // since it was read, or its rows cannot be read.
    bool CheckBeforeSave();

private:
    TZXNumber FSkNengetsu;
    TZXNumber FTeikyoYM;
    TZXNumber FJigyosyoCD;
    TZXText FRiyosyaID;
    TZXNumber FYosikiCD;
    TZXText FHiHokensyaNo;
    TZXNumber FSichosonCD;
    std::unique_ptr<TZXRecordGuard> FGuard;
};

} // namespace statementeditor
