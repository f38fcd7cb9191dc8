#pragma once

// The office row of a claim month (RECEIPT.事業所情報 or its short-stay twin): the office's
// number, name, address, telephone and unit price as they stand when the claim is made, one
// row per claim month, service month and office that takes part in the month's claims (the
// claiming office, care-plan offices, the service offices of benefit-management slips).
//
// A master row counts for a service month when it starts on or before the month's last day
// and ends on or after its first day or has no end; among those the latest start wins.
// Everything runs on the caller's query inside the caller's transaction.

#include "platform/db/Value.h"

#include <QString>

struct TClaimRunContext;

namespace db {
class Query;
}

// The unit price (点数単価) of the row, the same from both writers: 単価分子 of the care-plan
// price row (social resource 600) of the office's newest structure row of the month that has
// such a price row; NULL without one.
//
// With a run context (see ClaimRunContext.h) the office's values of the month are read once
// per run, and a row the run wrote already is not written again.

// Writes the office's row of the months afresh from the masters (empty texts for an office
// without a master row); an office code below 1 names no office and writes nothing. False
// after showing M3025 on a database failure.
bool fSaveJigyosyoInfo(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay,
                       TClaimRunContext* run = nullptr);

// The office part of a claim: the office loaded once, its row written, its number and
// address handed out.
class TJigyosyoInfo {
public:
    bool Loaded = false;
    QString JigyosyoNo;   // 事業所番号
    QString Name;         // 事業所名
    QString PostalCode;   // 郵便番号
    QString Address1;     // 住所１
    QString Address2;     // 住所２
    QString Tel;          // ＴＥＬ
    int Tanka = 0;        // unit price (単価分子); 0 without a price row
    db::Value StoredTanka;  // the unit price as the office row stores it: NULL without a price row
    bool TokubetuTiiki = false;  // the office's agency of the resource has the special-area addition

    // Loads the office for the service month: the master row (false when there is none;
    // nothing is marked loaded), the unit price above, and the special-area flag of the
    // office's agencies of the resource. False after showing M3006 on a database failure.
    bool Load(db::Query& query, int teikyoYM, int sigenCD, int jigyosyoCD, TClaimRunContext* run = nullptr);
    // Deletes the office's row of the months (M3014 on a failure).
    bool Delete(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay,
                TClaimRunContext* run = nullptr);
    // Writes the loaded values as the office's row (deleting the old one first with
    // deleteFirst; a failed delete writes nothing). M3008 on a failure. With a run, the values
    // must be those loaded for the service month written: a row the run wrote already is left
    // as it is when deleteFirst is set.
    bool Insert(db::Query& query, bool deleteFirst, bool shortStay, int jigyosyoCD, int teikyoYM, int skNengetsu,
                TClaimRunContext* run = nullptr);
    // The office number and the address (住所１ followed by 住所２), loading the office
    // first when it is not loaded yet; false when the load fails (the outputs untouched).
    bool GetNoAddress(db::Query& query, int teikyoYM, int sigenCD, int jigyosyoCD, QString& jigyosyoNo,
                      QString& address);
};
