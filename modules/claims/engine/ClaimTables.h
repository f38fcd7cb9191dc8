#pragma once

// What every claim-table operation shares: the short-stay twin of a table and the one way a
// database failure of a claim operation is shown.

#include <QString>

namespace db {
class EngineError;
}

namespace claims {

// "RECEIPT.<table>", or its short-stay twin "RECEIPT.短＿<table>" when the flag is set.
QString receiptTable(const QString& table, bool shortStay);

// Shows the failure through the message of the code (M3006 read, M3008 write, M3014 delete,
// M3025 a claim step) with the caption, "ORA-" and the native code of the error's last entry
// as five digits, and the table concerned.
void showClaimDatabaseError(const QString& messageCode, const QString& caption,
                            const db::EngineError& error, const QString& table);

// The caption claim calculation steps show their failures with.
QString claimCalcCaption();

} // namespace claims
