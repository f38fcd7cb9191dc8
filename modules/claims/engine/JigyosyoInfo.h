#pragma once

// The office row of a claim month (RECEIPT.事業所情報 or its short-stay twin): the office's
// number, name, address, telephone and unit price as they stand when the claim is made, one
// row per claim month, service month and office that takes part in the month's claims (the
// claiming office, care-plan offices, the service offices of benefit-management slips).
//
// A master row counts for a service month when it starts on or before the month's last day
// and ends on or after its first day or has no end; among those the latest start wins.
// Everything runs on the caller's query inside the caller's transaction.

#include <QString>

namespace db {
class Query;
}

// Writes the office's row of the months afresh from the masters. The unit price is that of
// care-plan offices (social resource 600) for the structure class and code of the office's
// newest structure row of the month (class and code 0 without one); NULL without a price.
// False after showing M3025 on a database failure.
bool fSaveJigyosyoInfo(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay);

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
    int Tanka = 0;        // unit price (単価分子)
    bool TokubetuTiiki = false;  // the office's agency of the resource has the special-area addition

    // Loads the office for the service month: the master row (false when there is none;
    // nothing is marked loaded), the unit price of the newest structure row of the office
    // that has a matching care-plan price row of the month (0 without one), and the
    // special-area flag of the office's agencies of the resource. False after showing M3006
    // on a database failure.
    bool Load(db::Query& query, int teikyoYM, int sigenCD, int jigyosyoCD);
    // Deletes the office's row of the months (M3014 on a failure).
    bool Delete(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay);
    // Writes the loaded values as the office's row (deleting the old one first with
    // deleteFirst; a failed delete writes nothing). M3008 on a failure.
    bool Insert(db::Query& query, bool deleteFirst, bool shortStay, int jigyosyoCD, int teikyoYM, int skNengetsu);
    // The office number and the address (住所１ followed by 住所２), loading the office
    // first when it is not loaded yet; false when the load fails (the outputs untouched).
    bool GetNoAddress(db::Query& query, int teikyoYM, int sigenCD, int jigyosyoCD, QString& jigyosyoNo,
                      QString& address);
};
