#pragma once

// What a claim screen's save of a recipient's statement holds against the other
// workstations.
//
// The statement editor reads one recipient's statement of a month, the user corrects it
// and the save deletes its rows and writes the copy again. A statement rebuilt or saved
// by another workstation after the read would be undone by that save, so the screen
// notes the rows as stored when it reads them, and the save, in its transaction before
// anything is written, locks the rows of the main table and compares: rows changed (or
// made, where none were read) since are refused with the record guard's message and
// nothing is written. The rows have no update stamps: the version is the rows
// themselves, in every table the save writes.

#include "framework/core/ZXFieldType.h"

#include <QString>
#include <QStringList>

#include <memory>

class TZXRecordGuard;
struct THokenInfo;
struct TClaimKey;

namespace db {
class Database;
}

namespace claims {

class TClaimRowsGuard {
public:
    // A statement's rows in every table the statement editor's save writes.
    static std::unique_ptr<TClaimRowsGuard> Statement();
    // A benefit-management slip's rows (給付管理票情報) of the claim key's care-plan
    // office, of the slip kind of the key's form (2 for short stay, the visit kind of the
    // service month otherwise), as the slip screen's save writes them on the database.
    static std::unique_ptr<TClaimRowsGuard> Slip(db::Database& ADatabase);
    ~TClaimRowsGuard();
    TClaimRowsGuard(const TClaimRowsGuard&) = delete;
    TClaimRowsGuard& operator=(const TClaimRowsGuard&) = delete;

    // The rows of the key are read: notes them as stored. False (the failure shown)
    // when they cannot be read.
    bool Loaded(const THokenInfo& AHoken, const TClaimKey& AClaim);
    // Inside the save's transaction, before anything is written: false, with the
    // message shown, when another workstation changed, deleted or made the rows since
    // they were read, or they cannot be read.
    bool CheckBeforeSave();

private:
    // The key's seven columns, in the order of the claim key and the insured person:
    // claim month, service month, office, recipient, form, insured number, municipality.
    // The form's column holds what AFormValue gives of the claim key.
    using FormValue = int (*)(const TClaimKey&);
    TClaimRowsGuard(const QStringList& AKeyColumns, const QString& AMainTable, const QStringList& AOtherTables,
                    FormValue AFormValue);

    FormValue FFormValue;
    TZXNumber FSkNengetsu;
    TZXNumber FTeikyoYM;
    TZXNumber FJigyosyoCD;
    TZXText FRiyosyaID;
    TZXNumber FYosikiCD;
    TZXText FHiHokensyaNo;
    TZXNumber FSichosonCD;
    std::unique_ptr<TZXRecordGuard> FGuard;
};

} // namespace claims
